#include "platform/TextLines.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "platform/FileIO.h"
#include "platform/StringList.h"

namespace vexel {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr std::string_view::size_type npos = std::string_view::npos;
size_t gPiece = size_t{4} << 20;
std::function<void()> gBetweenPieces;
// Buffers at least this large get an anonymous block of their own (which the allocator would give
// them too), faulted in piece by piece, and are read by a thread of their own.
constexpr size_t kOwnBlockFrom = size_t{32} << 20;

std::string Megabytes(size_t bytes) { return std::to_string((bytes + 500000) / 1000000) + " MB"; }

std::string TooLarge(size_t bytes) { return "The file (" + Megabytes(bytes) + ") does not fit into the memory available."; }

// A file whose size is not known ahead, to its end.
bool ReadAll(int fd, std::string& out) {
    out.clear();
    out.resize(65536);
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

TextLines::FileBytes::FileBytes(size_t size) : size_(size) {
    if (size >= kOwnBlockFrom) {
        if (size > AvailableMemory()) return;
        // Not advised for huge pages: where the system has to compact its memory to find them,
        // faulting them in stalls the read for longer than the larger pages save afterwards.
        void* p = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) return;
        data_ = static_cast<char*>(p);
        mapped_ = true;
        return;
    }
    // Not zeroed: the reads fill every byte.
    data_ = static_cast<char*>(std::malloc(size > 0 ? size : 1));
}

bool TextLines::FileBytes::FaultIn(size_t from, size_t bytes) {
#ifdef MADV_POPULATE_WRITE
    if (mapped_ && ::madvise(data_ + from, bytes, MADV_POPULATE_WRITE) != 0 && errno == ENOMEM) return false;
#else
    (void)from;
    (void)bytes;
#endif
    return true;
}

TextLines::FileBytes& TextLines::FileBytes::operator=(FileBytes&& o) noexcept {
    if (this == &o) return *this;
    Free();
    data_ = std::exchange(o.data_, nullptr);
    size_ = std::exchange(o.size_, 0);
    mapped_ = std::exchange(o.mapped_, false);
    return *this;
}

void TextLines::FileBytes::Free() {
    if (mapped_)
        ::munmap(data_, size_);
    else
        std::free(data_);
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

void TextLines::ReadInPiecesOf(size_t bytes, std::function<void()> betweenPieces) {
    gPiece = std::max<size_t>(bytes, 1);
    gBetweenPieces = std::move(betweenPieces);
}

TextLines::TextLines(const TStringList& lines) { *this = lines; }

TextLines::TextLines(std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) Add(l);
}

TextLines::TextLines(const TextLines& o) { *this = o; }

TextLines::TextLines(TextLines&& o) noexcept { *this = std::move(o); }

TextLines& TextLines::operator=(const TextLines& o) {
    if (this == &o) return *this;
    Clear();
    if (o.read_) {
        read_ = o.read_;
        text_ = o.text_;
        size_ = o.size_;
    } else {
        owned_.assign(o.text_ ? o.text_ : "", o.size_);
        text_ = owned_.data();
        size_ = owned_.size();
    }
    start32_ = o.start32_;
    start64_ = o.start64_;
    lines_ = o.lines_;
    return *this;
}

TextLines& TextLines::operator=(TextLines&& o) noexcept {
    if (this == &o) return *this;
    Clear();
    const bool readText = o.read_ != nullptr;
    owned_ = std::move(o.owned_);
    read_ = std::move(o.read_);
    text_ = readText ? o.text_ : owned_.data();
    size_ = o.size_;
    start32_ = std::move(o.start32_);
    start64_ = std::move(o.start64_);
    lines_ = o.lines_;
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

TextLines::~TextLines() = default;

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

void TextLines::Clear() {
    read_.reset();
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

void TextLines::StartIndex() {
    start32_.clear();
    start64_.clear();
    lines_ = 0;
    // Output lines are rarely shorter than this; the reserve is address space, taken only as used.
    start32_.reserve(size_ / 24 + 16);
    PushStart(0);
}

void TextLines::IndexUpTo(Split& at, size_t have, bool all) {
    const char* const t = text_;
    const size_t n = size_;
    auto find = [t](char ch, size_t from, size_t below) {
        const void* hit = from < below ? std::memchr(t + from, ch, below - from) : nullptr;
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - t) : npos;
    };
    while (at.lineStart < have) {
        if (at.lf == npos || at.lf < at.lineStart) {
            at.lf = find('\n', std::max(at.lineStart, at.lfSearchedTo), have);
            if (at.lf == npos) at.lfSearchedTo = have;
        }
        // A CR is looked for only up to the next LF, so the search never runs far ahead of the
        // lines.
        const size_t limit = at.lf == npos ? have : at.lf;
        const size_t cr = find('\r', std::max(at.lineStart, at.crSearchedTo), limit);
        if (cr == npos) at.crSearchedTo = limit;
        const size_t end = cr != npos ? cr : at.lf;
        if (end == npos) {
            if (!all) return;  // the line goes on in bytes still to come
            ++lines_;  // a last line without a line end
            at.lineStart = have;
            break;
        }
        // A CR at the end of what has come may be the first half of a CR LF.
        if (!all && t[end] == '\r' && end + 1 == have) return;
        size_t next = end + 1;
        if (t[end] == '\r' && next < have && t[next] == '\n') ++next;
        ++lines_;
        at.lineStart = next;
        if (next < n) PushStart(next);
    }
}

void TextLines::Index() {
    StartIndex();
    if (size_ == 0) return;
    Split at;
    IndexUpTo(at, size_, true);
    PushStart(size_);
}

bool TextLines::ReadFile(int fd, size_t size, const RangeVisitor& visit, std::string* why) {
    Clear();
    auto fileBytes = std::make_shared<FileBytes>(size);
    FileBytes& block = *fileBytes;
    read_ = fileBytes;
    char* const bytes = block.Data();
    if (!bytes) {
        if (why) *why = TooLarge(size);
        return false;
    }
    text_ = bytes;
    size_ = size;
    StartIndex();

    // One thread reads the file into place, piece by piece, while this one splits and marks the
    // pieces that have come: the kernel's work for a large file (clearing the fresh pages, copying
    // the bytes) runs beside the splitting instead of before it.
    struct Arrival {
        std::mutex m;
        std::condition_variable cv;
        size_t have = 0;
        bool failed = false;
        std::string why;
    } arrival;
    auto fail = [&arrival](std::string reason) {
        const std::lock_guard<std::mutex> lock(arrival.m);
        arrival.failed = true;
        arrival.why = std::move(reason);
        arrival.cv.notify_one();
    };
    std::atomic<bool> stop{false};
    auto readAll = [&] {
        size_t have = 0;
        while (have < size && !stop) {
            const size_t piece = std::min(gPiece, size - have);
            if (!block.FaultIn(have, piece)) return fail(TooLarge(size));
            size_t got = 0;
            while (got < piece) {
                const ssize_t n = ::read(fd, bytes + have + got, piece - got);
                if (n < 0 && errno == EINTR) continue;
                if (n < 0) return fail("The file cannot be read: " + std::string(std::strerror(errno)) + ".");
                if (n == 0) return fail("The file became shorter while it was read (a job still writing or replacing it?).");
                got += static_cast<size_t>(n);
            }
            have += got;
            {
                const std::lock_guard<std::mutex> lock(arrival.m);
                arrival.have = have;
            }
            arrival.cv.notify_one();
            if (gBetweenPieces && have < size) gBetweenPieces();
        }
    };
    // A small file is read whole first: a thread would cost more than it saves.
    std::thread reader;
    if (size >= kOwnBlockFrom)
        reader = std::thread(readAll);
    else
        readAll();
    struct Join {
        std::atomic<bool>& stop;
        std::thread& reader;
        ~Join() {
            stop = true;
            if (reader.joinable()) reader.join();
        }
    } join{stop, reader};

    Split at;
    size_t done = 0, skip = 0;
    bool markKnown = false;
    int told = 0;
    while (done < size) {
        size_t have;
        {
            // What has come is split and told before a failure of the read is: the lines told
            // are always the file's own.
            std::unique_lock<std::mutex> lock(arrival.m);
            arrival.cv.wait(lock, [&] { return arrival.failed || arrival.have > done; });
            if (arrival.have == done) {
                // The reader has stopped: its failure is the last it does.
                if (why) *why = arrival.why;
                Clear();
                return false;
            }
            // A piece at a time, however far the read has run ahead: it is split and marked while
            // fresh in the cache, and the marking's buffers stay the size of a piece.
            have = std::min(arrival.have, done + gPiece);
        }
        done = have;
        if (!markKnown) {
            // The byte-order mark is known once three bytes are in (or the file is shorter).
            if (have < std::min(size, kBom.size())) continue;
            markKnown = true;
            if (std::string_view(bytes, std::min(have, kBom.size())) == kBom) {
                skip = kBom.size();
                text_ = bytes + skip;
                size_ = size - skip;
            }
        }
        const bool all = have == size;
        IndexUpTo(at, have - skip, all);
        if (all && size_ > 0) PushStart(size_);
        if (visit && static_cast<int>(lines_) > told) {
            visit(told, static_cast<int>(lines_));
            told = static_cast<int>(lines_);
        }
    }
    return true;
}

void TextLines::Own(std::string bytes) {
    Clear();
    owned_ = std::move(bytes);
    size_t skip = std::string_view(owned_).substr(0, 3) == kBom ? 3 : 0;
    if (skip) owned_.erase(0, skip);
    text_ = owned_.data();
    size_ = owned_.size();
}

bool TextLines::TryLoadFromFile(const std::string& path, const RangeVisitor& visit, std::string* why) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
#ifdef POSIX_FADV_SEQUENTIAL
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
#endif
        const bool ok = ReadFile(fd, static_cast<size_t>(st.st_size), visit, why);
        ::close(fd);
        return ok;
    }
    // A file whose size is not known ahead (a pipe, a file of /proc), or an empty one.
    std::string bytes;
    const bool ok = ReadAll(fd, bytes);
    ::close(fd);
    if (!ok) return false;
    Own(std::move(bytes));
    Index();
    if (visit && lines_ > 0) visit(0, static_cast<int>(lines_));
    return true;
}

void TextLines::SetText(std::string_view text) {
    Own(std::string(text));
    Index();
}

int TextLines::Add(std::string_view line) {
    // Bytes read from a file (perhaps another copy's too) or not our own are copied first.
    if (read_ || (text_ && text_ != owned_.data())) {
        std::string own(text_ ? text_ : "", size_);
        read_.reset();
        owned_ = std::move(own);
        text_ = owned_.data();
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
    for (int i = std::max(0, from); i < last; ++i) visit(i, (*this)[i]);
}

std::vector<std::string> TextLines::ToVector() const {
    std::vector<std::string> out;
    out.reserve(lines_);
    for (std::string_view l : *this) out.emplace_back(l);
    return out;
}

}  // namespace vexel
