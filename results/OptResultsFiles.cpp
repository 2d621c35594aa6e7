/*
 * Names, writes and deletes the numbered step files of an optimisation, with a list file as the
 * link between runs. WriteStepFiles saves the names it used, and DeleteListedStepFiles later reads
 * them back, so the deletion has to run before a new list replaces the old one or the earlier
 * files stay behind unnamed. OptStepFileName and IsOptStepFileName share one name pattern: a
 * change to the first alone would make the second skip such files. The folder argument is joined
 * to names by plain concatenation, so it must end with a slash.
 */
#include "results/OptResultsFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/Exceptions.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace fs = std::filesystem;

std::string OptResultsDir() { return ProgramDir() + "PDB/OptResults/"; }

std::string OptStepFileName(const std::string& base, int n) { return base + "_Opt_" + IntToStr(n) + ".pdb"; }

bool IsOptStepFileName(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.find("..") != std::string::npos) return false;
    for (unsigned char c : name)
        if (c < ' ' || c == 127) return false;
    const std::string suffix = ".pdb";
    if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    const std::string stem = name.substr(0, name.size() - suffix.size());
    // Steps back over the trailing digits. For "water_Opt_12.pdb" the stem has 12 characters and d
    // stops at 10, so the tag is compared at position 5.
    size_t d = stem.size();
    while (d > 0 && stem[d - 1] >= '0' && stem[d - 1] <= '9') --d;
    if (d == stem.size()) return false;  // no digits
    const std::string tag = "_Opt_";
    // This also keeps d - tag.size() below from wrapping around, as both are unsigned.
    if (d < tag.size() + 1) return false;  // the base must not be empty
    return stem.compare(d - tag.size(), tag.size(), tag) == 0;
}

int DeleteListedStepFiles(const std::string& dir) {
    const std::string listPath = dir + "OptResultsList.txt";
    if (!FileExists(listPath)) return 0;
    TStringList list;
    if (!list.TryLoadFromFile(listPath)) return 0;
    int deleted = 0;
    for (const std::string& line : list) {
        if (!IsOptStepFileName(line)) continue;
        std::error_code ec;
        const fs::path path = fs::path(dir) / line;
        // Looks at the entry itself, so a link to a regular file counts as a link and is skipped.
        // A file already gone is skipped too.
        const fs::file_status st = fs::symlink_status(path, ec);
        if (ec || !fs::is_regular_file(st)) continue;
        if (fs::remove(path, ec) && !ec) ++deleted;
    }
    return deleted;
}

namespace {

// One step file, written whole in one call. An optimisation of thousands of steps writes as many
// files, so they are not written through a temporary file each (twice the folder operations);
// a file whose write fails is removed, so no half file is left behind.
bool WriteStepFile(const std::string& path, const std::string& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const char* p = bytes.data();
    size_t left = bytes.size();
    bool ok = true;
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        // An interrupted call wrote nothing and is repeated. A short write only advances p, and a
        // result of 0 counts as failure so the loop cannot spin.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    // close stands first so that it runs even after a failed write; its own error also makes the
    // file count as failed.
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(path.c_str());
    return ok;
}

}  // namespace

void WriteStepFiles(const std::string& dir, const std::string& base, const std::vector<TStringList>& steps, Log& log) {
    ForceDirectories(dir);
    TStringList list;
    for (size_t i = 0; i < steps.size(); ++i) {
        const std::string name = OptStepFileName(base, static_cast<int>(i) + 1);
        if (!WriteStepFile(dir + name, steps[i].Text(LineBreak::CRLF))) log.Add("Warning: " + name + " cannot be written.");
        // The name is listed even when its write failed, so entry i of the list stays step i + 1.
        list.Add(name);
    }
    try {
        list.SaveToFile(dir + "OptResultsList.txt");
    } catch (const EFCreateError&) {
        log.Add("Warning: OptResultsList.txt cannot be written.");
    }
}

}  // namespace vexel
