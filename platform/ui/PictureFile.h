#pragma once
// Pictures the user saves (screenshots, numbered frames, chart and map pictures): encoded in
// memory first and written whole through a temporary file, so a save that fails half way (a full
// disk, a file-size limit) leaves an earlier picture of the name as it was and no cut file.
#include <QImage>

#include <string>

namespace vexel {

// Writes img as PNG or bitmap (by asPNG, whatever the name's extension); false on failure, with
// the reason in error when given.
bool SavePicture(const QImage& img, const std::string& path, bool asPNG, std::string* error = nullptr);

}  // namespace vexel
