// Loading an FMO output of hundreds of megabytes into its lines: the file is mapped (no copy of
// its bytes), then split as TStringList splits it (CR LF, LF or a lone CR end a line; a leading
// byte-order mark is dropped).
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "fmo/FmoOutputStages.h"

namespace vexel {

namespace {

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
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= 0) {
        ::close(fd);
        return lines.TryLoadFromFile(path);
    }
    const size_t size = static_cast<size_t>(st.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);
    if (map == MAP_FAILED) return lines.TryLoadFromFile(path);
#ifdef MADV_SEQUENTIAL
    ::madvise(map, size, MADV_SEQUENTIAL);
#endif
    std::string_view text(static_cast<const char*>(map), size);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Split(text, lines.Lines());
    ::munmap(map, size);
    return true;
}

}  // namespace vexel
