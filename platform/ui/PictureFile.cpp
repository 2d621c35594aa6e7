/*
 * Checks the picture and its name, encodes it into memory as PNG or BMP and hands over the
 * finished bytes, each failing step returning false before the next.
 */
#include "platform/ui/PictureFile.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/FileIO.h"

namespace vexel {

bool SavePicture(const QImage& img, const std::string& path, bool asPNG, std::string* error) {
    if (img.isNull() || path.empty()) {
        if (error) *error = "no picture to save as " + path;
        return false;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !img.save(&buffer, asPNG ? "PNG" : "BMP")) {
        if (error) *error = "the picture could not be encoded for " + path;
        return false;
    }
    buffer.close();
    // Encoded pictures contain zero bytes, so the length is passed explicitly.
    return WriteFileAtomically(path, std::string(bytes.constData(), size_t(bytes.size())), error);
}

}  // namespace vexel
