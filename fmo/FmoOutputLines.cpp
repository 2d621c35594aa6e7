// Loading an FMO output of hundreds of megabytes into its lines: the bytes are read into one
// block from the system (no clearing pass, few page faults), then split as TStringList splits
// them (CR LF, LF or a lone CR end a line; a leading byte-order mark is dropped).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "fmo/FmoOutputStages.h"

namespace vexel {

namespace {

struct Block {
    void* p = nullptr;
    size_t bytes = 0;
    ~Block() { FreeZeroedBlock(p, bytes); }
};

void Split(std::string_view text, std::vector<std::string>& lines) {
    lines.clear();
    if (text.empty()) return;
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char* p = begin;
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* stop = lf ? lf : end;
        while (const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(stop - p)))) {
            lines.emplace_back(p, cr);
            p = cr + 1;
            if (lf && p == lf) break;
        }
        if (!lf) {
            if (p < end) lines.emplace_back(p, end);
            break;
        }
        if (p < lf || lf == begin || lf[-1] != '\r') lines.emplace_back(p, lf);
        p = lf + 1;
    }
}

}  // namespace

bool LoadOutputLines(const std::string& path, TStringList& lines) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return lines.TryLoadFromFile(path);
    }
    Block block;
    block.bytes = static_cast<size_t>(st.st_size) + 1;
    block.p = AllocateZeroedBlock(block.bytes);
    char* data = static_cast<char*>(block.p);
    size_t used = 0;
    bool ok = true;
    while (used < block.bytes) {
        const ssize_t n = ::read(fd, data + used, block.bytes - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    // A file that grew while it was read is read the ordinary way.
    if (!ok || used == block.bytes) return lines.TryLoadFromFile(path);
    std::string_view text(data, used);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Split(text, lines.Lines());
    return true;
}

}  // namespace vexel
