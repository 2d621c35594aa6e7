/*
 * Builds and splits "/"-separated path strings and wraps the file-system calls that go with them.
 * The splitting and extension functions work on the text alone and never look at the disk. The
 * functions that do touch it report a failure as false or as an empty string. ProgramDir joins the
 * two halves: it takes a folder from the environment, gives it its trailing slash and has it
 * created.
 */
#include "platform/Paths.h"

#include <pwd.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace vexel {

namespace {

// An empty HOME counts as unset. The password database is asked next, and the current folder is
// the last resort.
std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

std::string ProgramDir() {
    // Read every time: tests point it at a folder of their own.
    const char* home = std::getenv("VEXEL_HOME");
    std::string dir = home && *home ? std::string(home) : HomeDir() + "/.local/share/vexel/";
    dir = IncludeTrailingPathDelimiter(dir);
    // The result is not checked: the path comes back even when the folder could not be made, and
    // the caller's first file operation shows it.
    ForceDirectories(dir);
    return dir;
}

std::string IncludeTrailingPathDelimiter(std::string_view dir) {
    std::string result(dir);
    if (result.empty() || result.back() != '/') result += '/';
    return result;
}

// Takes off one slash only: "a//" becomes "a/", and "/" becomes "".
std::string ExcludeTrailingPathDelimiter(std::string_view dir) {
    std::string result(dir);
    if (!result.empty() && result.back() == '/') result.pop_back();
    return result;
}

std::string ExtractFilePath(std::string_view path) {
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string ExtractFileDir(std::string_view path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return std::string();
    // The root keeps its slash, and so does a doubled one.
    size_t end = slash + 1;
    // "/a/b" gives "/a". For "/a" the slash is at 0, so end stays 1 and the result is "/". "a//b"
    // keeps "a//".
    if (slash > 0 && path[slash - 1] != '/') end = slash;
    return std::string(path.substr(0, end));
}

std::string ExtractFileName(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFileExt(std::string_view path) {
    // The extension starts at the last dot of the name part; a name that is all extension
    // (".bashrc") is all extension.
    const size_t at = path.find_last_of("./");
    // The search stops at a slash too, so in "v1.2/name" it finds the slash and the dot of the
    // folder makes no extension.
    if (at == std::string_view::npos || path[at] != '.') return std::string();
    return std::string(path.substr(at));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    const size_t at = path.find_last_of("./");
    // Without an extension the whole path is kept: "v1.2/name" with ".pdb" gives "v1.2/name.pdb".
    const size_t keep = at == std::string_view::npos || path[at] != '.' ? path.size() : at;
    std::string result(path.substr(0, keep));
    result += ext;
    return result;
}

std::string ToSlashes(std::string_view path) {
    std::string result(path);
    for (char& c : result)
        if (c == '\\') c = '/';
    return result;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    // stat follows symbolic links, so a link counts as what it points to. Anything that is not a
    // folder passes, devices and pipes included.
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    if (DirectoryExists(dir)) return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(dir), ec);
    // The disk decides, not ec, so a folder that another process made in the meantime counts as
    // success.
    return DirectoryExists(dir);
}

bool DeleteFile(const std::string& path) { return !path.empty() && ::unlink(path.c_str()) == 0; }

// An existing target file is replaced in one step. A move to another file system fails, since
// rename does not copy.
bool RenameFile(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && ::rename(from.c_str(), to.c_str()) == 0;
}

std::string GetCurrentDir() {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? std::string() : cwd.string();
}

bool SetCurrentDir(const std::string& dir) { return !dir.empty() && ::chdir(dir.c_str()) == 0; }

}  // namespace vexel
