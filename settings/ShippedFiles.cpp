/*
 * Looks for a shipped file in a fixed order of folders and returns the first path that exists; a
 * brush pattern in the program folder comes before them all.
 */
#include "settings/ShippedFiles.h"

#include "platform/Paths.h"

#ifndef VEXEL_SHARE_DIR
#define VEXEL_SHARE_DIR "share"
#endif

namespace vexel {

std::vector<std::string> ShippedFileFolders(const std::string& exePath) {
    std::vector<std::string> folders;
    const std::string exeDir = ExtractFilePath(exePath);
    // "/usr/bin/vexel" gives "/usr/bin/../share/vexel/".
    if (!exeDir.empty()) folders.push_back(exeDir + "../share/vexel/");
    folders.push_back(IncludeTrailingPathDelimiter(VEXEL_SHARE_DIR));
    return folders;
}

std::string ShippedFilePath(std::string_view name, const std::string& exePath) {
    const std::vector<std::string> folders = ShippedFileFolders(exePath);
    for (const std::string& folder : folders) {
        const std::string path = folder + std::string(name);
        if (FileExists(path)) return path;
    }
    // The share folder is added unconditionally, so the list has at least one entry and back() is
    // valid.
    return folders.back() + std::string(name);
}

std::string BrushPatternPath(const std::string& programDir, int n, const std::string& exePath) {
    const std::string name = "Brush_BMP/BM-" + std::to_string(n) + ".bmp";
    const std::string own = programDir + name;
    if (!programDir.empty() && FileExists(own)) return own;
    return ShippedFilePath(name, exePath);
}

}  // namespace vexel
