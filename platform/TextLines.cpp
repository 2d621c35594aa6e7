#include "platform/TextLines.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "platform/StringList.h"

namespace vexel {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
// How far a pass over a mapping runs before it gives the pages behind it back.
constexpr size_t kReleaseStep = size_t{32} << 20;
size_t gMapFrom = size_t{64} << 20;
// Mappings at least this large give their pages back behind a pass; smaller ones stay whole,
// as their readers look at their lines many times.
constexpr size_t kReleaseFrom = size_t{256} << 20;

bool ReadAll(int fd, size_t sizeHint, std::string& out) {
    out.clear();
    out.resize(sizeHint > 0 ? sizeHint : 65536);
    size_t have = 0;
    for (;;) {
        if (have == out.size()) out.resize(out.size() * 2);
        const ssize_t got = ::read(fd, out.data() + have, out.size() - have);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) break;
        have += static_cast<size_t>(got);
    }
    out.resize(have);
    return true;
}

}  // namespace

void TextLines::MapFilesFrom(size_t bytes) { gMapFrom = bytes; }

TextLines::TextLines(const TStringList& lines) { *this = lines; }

TextLines::TextLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) Add(l);
}

TextLines::TextLines(const TextLines& o) { *this = o; }

TextLines::TextLines(TextLines&& o) noexcept { *this = std::move(o); }

TextLines& TextLines::operator=(const TextLines& o) {
    if (this == &o) return *this;
    Clear();
    owned_.assign(o.text_ ? o.text_ : "", o.size_);
    text_ = owned_.data();
    size_ = owned_.size();
    start32_ = o.start32_;
    start64_ = o.start64_;
    lines_ = o.lines_;
    return *this;
}

TextLines& TextLines::operator=(TextLines&& o) noexcept {
    if (this == &o) return *this;
    Clear();
    const bool ownedText = o.map_ == nullptr;
    owned_ = std::move(o.owned_);
    map_ = o.map_;
    mapSize_ = o.mapSize_;
    text_ = ownedText ? owned_.data() : o.text_;
    size_ = o.size_;
    start32_ = std::move(o.start32_);
    start64_ = std::move(o.start64_);
    lines_ = o.lines_;
    o.map_ = nullptr;
    o.mapSize_ = 0;
    o.text_ = nullptr;
    o.size_ = 0;
    o.lines_ = 0;
    o.owned_.clear();
    o.start32_.clear();
    o.start64_.clear();
    return *this;
}

TextLines& TextLines::operator=(const TStringList& lines) {
    Clear();
    size_t bytes = 0;
    for (const std::string& l : lines) bytes += l.size() + 1;
    owned_.reserve(bytes);
    start32_.reserve(static_cast<size_t>(lines.Count()) + 1);
    for (const std::string& l : lines) Add(l);
    return *this;
}

TextLines::~TextLines() { Unmap(); }

std::string_view TextLines::operator[](int i) const {
    if (i < 0 || static_cast<size_t>(i) >= lines_)
        throw std::out_of_range("List index out of bounds (" + std::to_string(i) + ")");
    const size_t s = Start(static_cast<size_t>(i));
    size_t e = Start(static_cast<size_t>(i) + 1);
    // Every line but a last one without a line end ends in CR, LF or CR LF; the text of a line
    // holds neither character.
    if (e > s && text_[e - 1] == '\n') {
        --e;
        if (e > s && text_[e - 1] == '\r') --e;
    } else if (e > s && text_[e - 1] == '\r') {
        --e;
    }
    return {text_ + s, e - s};
}

void TextLines::Unmap() {
    if (map_) ::munmap(map_, mapSize_);
    map_ = nullptr;
    mapSize_ = 0;
}

void TextLines::Clear() {
    Unmap();
    owned_.clear();
    owned_.shrink_to_fit();
    text_ = nullptr;
    size_ = 0;
    lines_ = 0;
    start32_.clear();
    start32_.shrink_to_fit();
    start64_.clear();
    start64_.shrink_to_fit();
}

void TextLines::PushStart(size_t offset) {
    if (start64_.empty() && offset > UINT32_MAX) {
        start64_.assign(start32_.begin(), start32_.end());
        start32_.clear();
        start32_.shrink_to_fit();
    }
    if (start64_.empty())
        start32_.push_back(static_cast<uint32_t>(offset));
    else
        start64_.push_back(offset);
}

void TextLines::Release(size_t from, size_t below) const {
    if (!map_ || mapSize_ < kReleaseFrom) return;
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    const size_t head = static_cast<size_t>(text_ - static_cast<const char*>(map_));
    const size_t first = (head + from) / page * page, upTo = (head + below) / page * page;
    if (upTo > first) ::madvise(static_cast<char*>(map_) + first, upTo - first, MADV_DONTNEED);
}

void TextLines::ReleaseBefore(int line) const {
    if (!map_ || line <= 0) return;
    Release(0, Start(std::min(static_cast<size_t>(line), lines_)));
}

void TextLines::Index(const RangeVisitor& visit) {
    start32_.clear();
    start64_.clear();
    lines_ = 0;
    const char* const t = text_;
    const size_t n = size_;
    constexpr size_t npos = std::string_view::npos;
    auto find = [t, n](char ch, size_t from) {
        const void* hit = std::memchr(t + from, ch, n - from);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - t) : npos;
    };
    if (n == 0) {
        PushStart(0);
        return;
    }
    // Output lines are rarely shorter than this; the reserve is address space, taken only as used.
    start32_.reserve(n / 24 + 16);
    PushStart(0);
    // A mapping is read ahead chunk by chunk: one call maps a chunk's pages, where touching them
    // would fault them in a few at a time.
    size_t populatedTo = 0;
    auto populate = [&](size_t at) {
#ifdef MADV_POPULATE_READ
        if (!map_ || at + kReleaseStep / 2 < populatedTo || populatedTo >= n) return;
        const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
        const size_t head = static_cast<size_t>(text_ - static_cast<const char*>(map_));
        const size_t from = (head + populatedTo) / page * page;
        const size_t to = std::min(mapSize_, head + populatedTo + kReleaseStep);
        if (to > from) ::madvise(static_cast<char*>(map_) + from, to - from, MADV_POPULATE_READ);
        populatedTo = to - head;
#else
        (void)at;
#endif
    };
    populate(0);
    size_t lf = find('\n', 0), lineStart = 0, releasedAt = 0, toldFrom = 0;
    // The lines indexed since the last report, told before their pages are given back.
    auto tell = [&] {
        if (visit && lines_ > toldFrom) visit(static_cast<int>(toldFrom), static_cast<int>(lines_));
        toldFrom = lines_;
    };
    while (lineStart < n) {
        if (lf < lineStart) lf = find('\n', lineStart);
        // A CR is looked for only up to the next LF, so the search never runs far ahead of the
        // lines (which would touch the whole of a mapping at once).
        const size_t limit = lf == npos ? n : lf;
        const void* crHit = std::memchr(t + lineStart, '\r', limit - lineStart);
        const size_t end = crHit ? static_cast<size_t>(static_cast<const char*>(crHit) - t) : lf;
        if (end == npos) {
            ++lines_;  // a last line without a line end
            break;
        }
        size_t next = end + 1;
        if (t[end] == '\r' && next < n && t[next] == '\n') ++next;
        ++lines_;
        lineStart = next;
        if (next < n) PushStart(next);
        populate(lineStart);
        if (lineStart - releasedAt >= kReleaseStep) {
            tell();  // the last line told ends where the next line's start says
            Release(releasedAt, lineStart);
            releasedAt = lineStart;
        }
    }
    PushStart(n);
    tell();
    Release(releasedAt, n + 1);
}

void TextLines::Own(std::string bytes) {
    Clear();
    owned_ = std::move(bytes);
    size_t skip = std::string_view(owned_).substr(0, 3) == kBom ? 3 : 0;
    if (skip) owned_.erase(0, skip);
    text_ = owned_.data();
    size_ = owned_.size();
}

bool TextLines::TryLoadFromFile(const std::string& path, const RangeVisitor& visit) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    const size_t size = S_ISREG(st.st_mode) && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    if (size > 0 && size >= gMapFrom) {
        void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            ::close(fd);
            Clear();
            map_ = map;
            mapSize_ = size;
            std::string_view text(static_cast<const char*>(map), size);
            const size_t skip = text.substr(0, 3) == kBom ? 3 : 0;
            text_ = text.data() + skip;
            size_ = size - skip;
#ifdef MADV_SEQUENTIAL
            ::madvise(map_, mapSize_, MADV_SEQUENTIAL);
#endif
            Index(visit);
#ifdef MADV_NORMAL
            ::madvise(map_, mapSize_, MADV_NORMAL);
#endif
            return true;
        }
    }
    std::string bytes;
    const bool ok = ReadAll(fd, size, bytes);
    ::close(fd);
    if (!ok) return false;
    Own(std::move(bytes));
    Index(visit);
    return true;
}

void TextLines::SetText(std::string_view text) {
    Own(std::string(text));
    Index({});
}

int TextLines::Add(std::string_view line) {
    if (map_ || (text_ && text_ != owned_.data())) {
        TextLines copy(*this);
        *this = std::move(copy);
    }
    if (!start64_.empty()) start64_.pop_back();
    else if (!start32_.empty()) start32_.pop_back();
    // A last line without a line end gets one (a lone CR becomes CR LF, still one line end), so
    // that the new line cannot join the one before it.
    if (lines_ > 0 && !owned_.empty() && owned_.back() != '\n') owned_ += '\n';
    PushStart(owned_.size());
    owned_.append(line);
    owned_ += '\n';
    PushStart(owned_.size());
    text_ = owned_.data();
    size_ = owned_.size();
    return static_cast<int>(lines_++);
}

void TextLines::Scan(int from, int to, const Visitor& visit) const {
    const int last = std::min(to, Count());
    size_t releasedAt = 0;
    for (int i = std::max(0, from); i < last; ++i) {
        visit(i, (*this)[i]);
        if (map_) {
            const size_t at = Start(static_cast<size_t>(i));
            if (at - releasedAt >= kReleaseStep) {
                Release(releasedAt, at);
                releasedAt = at;
            }
        }
    }
}

std::vector<std::string> TextLines::ToVector() const {
    std::vector<std::string> out;
    out.reserve(lines_);
    for (std::string_view l : *this) out.emplace_back(l);
    return out;
}

}  // namespace vexel
