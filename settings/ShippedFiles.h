#pragma once
// The files shipped with the program (share/ of the source tree): the default preferences, and
// later pictures and brush patterns, which the program copies into its program folder.
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

// The folders searched, in order: "share/vexel/" beside the "bin/" folder of the executable (an
// installed program; nothing when exePath is empty), then the share folder of the source tree the
// program was built from (a program run from its build tree, and the tests). Each ends with "/".
std::vector<std::string> ShippedFileFolders(const std::string& exePath);

// The file in the first of those folders that holds it; the source tree's path when none does, so
// that a failed read names a place.
std::string ShippedFilePath(std::string_view name, const std::string& exePath);

// The brush pattern "BM-<n>.bmp" of the charts: the one in the program folder's "Brush_BMP"
// (which the user may replace), else the shipped one.
std::string BrushPatternPath(const std::string& programDir, int n, const std::string& exePath);

}  // namespace vexel
