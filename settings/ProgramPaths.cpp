/*
 * Takes program paths apart and joins them again purely as text; the file system is consulted only
 * through the fileExists callback of FindProgramInFolder. A "/" anywhere in a path or folder
 * selects the Unix style, otherwise the Windows rules apply. The folder and name functions of a
 * pair search for the same last delimiter, so both cut a path at the same point. No state is kept
 * between calls, so their order is free.
 */
#include "settings/ProgramPaths.h"

#include "platform/Text.h"

namespace vexel {
namespace {

// Index (0-based) of the last character of s found in delims, npos when none.
size_t LastDelimiter(std::string_view delims, std::string_view s) {
    return s.find_last_of(delims);
}

// The folder part: up to the delimiter at i, which is dropped unless the character before it
// is itself a delimiter (a root such as "C:\" or "/") or it is the first character.
std::string FolderUpTo(std::string_view s, size_t i, std::string_view delims) {
    if (i == std::string_view::npos) return "";
    size_t n = i + 1;
    // A colon is kept as well: "C:a.exe" gives "C:". In "C:\a.exe" i is 2 and follows the colon,
    // so "C:\" stays whole, while "C:\gamess\a.exe" has i = 9 and gives "C:\gamess".
    if (i > 0 && s[i] != ':' && delims.find(s[i - 1]) == std::string_view::npos) n = i;
    return std::string(s.substr(0, n));
}

}  // namespace

std::string WindowsExtractFileDir(std::string_view path) {
    return FolderUpTo(path, LastDelimiter("\\:", path), "\\:");
}

std::string WindowsExtractFileName(std::string_view path) {
    const size_t i = LastDelimiter("\\:", path);
    return std::string(i == std::string_view::npos ? path : path.substr(i + 1));
}

std::string My_ExtractFileDir(std::string_view path) {
    if (path.find('/') == std::string_view::npos) return WindowsExtractFileDir(path);
    std::string dir = FolderUpTo(path, LastDelimiter("/\\", path), "/\\");
    for (char& c : dir)
        if (c == '\\') c = '/';
    return dir;
}

std::string My_ExtractFileName(std::string_view path) {
    if (path.find('/') == std::string_view::npos) return WindowsExtractFileName(path);
    // The "/" found above guarantees a delimiter, so i is never npos here.
    const size_t i = LastDelimiter("/\\", path);
    return std::string(path.substr(i + 1));
}

bool HasDriveLetter(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return false;
    const char c = path[0];
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string ExtractFileDrive(std::string_view path) {
    if (HasDriveLetter(path)) return std::string(path.substr(0, 2));
    // UNC: "\\server\share" up to the separator after the share name.
    if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
        size_t seps = 0;
        size_t i = 2;
        for (; i < path.size(); ++i) {
            // The first separator ends the server name and the second the share: "\\srv\share\x"
            // stops at i = 11. Without a second one the whole path is the drive.
            if (path[i] == '\\' && ++seps == 2) break;
        }
        if (seps >= 1) return std::string(path.substr(0, i));
    }
    return "";
}

std::string StripEnclosingQuotes(std::string_view text) {
    if (!text.empty() && text.front() == '"' && text.back() == '"') {
        if (text.size() < 2) return "";
        return std::string(text.substr(1, text.size() - 2));
    }
    return std::string(text);
}

std::string ProgramPath(std::string_view folder, std::string_view fileName) {
    const bool unix = folder.find('/') != std::string_view::npos;
    std::string full(folder);
    if (full.empty() || (full.back() != '\\' && full.back() != '/')) full += unix ? '/' : '\\';
    full += fileName;
    return full;
}

std::string LinuxProgramName(std::string_view windowsName) {
    std::string name(windowsName);
    // The size test leaves a name that is just ".exe" unshortened.
    if (name.size() > 4 && LowerCase(name.substr(name.size() - 4)) == ".exe") name.resize(name.size() - 4);
    return LowerCase(name);
}

std::string FindProgramInFolder(std::string_view folder, std::string_view name,
                                const std::function<bool(const std::string&)>& fileExists) {
    // An empty name would otherwise probe the folder itself.
    if (name.empty()) return "";
    // "MOPAC2016.exe" in "/opt/mopac" is tried as "/opt/mopac/mopac2016" first, then as
    // "/opt/mopac/MOPAC2016.exe".
    const std::string linuxPath = ProgramPath(folder, LinuxProgramName(name));
    if (fileExists(linuxPath)) return linuxPath;
    const std::string given = ProgramPath(folder, name);
    return fileExists(given) ? given : "";
}

std::string GamessScratchFolder(std::string_view gamessFolder, std::string_view userscr) {
    if (!userscr.empty() && userscr[0] == '/') return std::string(userscr);
    // An empty userscr yields the GAMESS folder itself, ending in a separator.
    return ProgramPath(gamessFolder, userscr);
}

bool IsRootFolder(std::string_view folder) { return folder.size() < 4; }

bool ContainsText(std::string_view text, std::string_view needle) {
    return Pos(UpperCase(needle), UpperCase(text)) > 0;
}

}  // namespace vexel
