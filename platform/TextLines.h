#pragma once
// The lines of a text file, read once and kept as one buffer: outputs of outside programs run to
// hundreds of megabytes, and one string per line would cost several times the file. Lines are
// split as TStringList splits them (CR LF, LF or a lone CR ends a line, a final line end starts
// no further line, a leading UTF-8 byte-order mark is dropped) and are handed out as views into
// the buffer, valid until the list is changed or cleared.
//
// A large file is mapped instead of copied; a pass over all its lines (Scan, and the visit of a
// load) gives the pages it has passed back as it goes, so that the process does not hold the
// whole file: a later look at a line reads it again from the page cache.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

class TStringList;

class TextLines {
public:
    TextLines() = default;
    // A copy of the list's lines (for small lists: tests, and callers that hold a TStringList).
    explicit TextLines(const TStringList& lines);
    TextLines(std::initializer_list<std::string_view> lines);
    TextLines(const TextLines& o);
    TextLines(TextLines&& o) noexcept;
    TextLines& operator=(const TextLines& o);
    TextLines& operator=(TextLines&& o) noexcept;
    TextLines& operator=(const TStringList& lines);
    ~TextLines();

    int Count() const { return static_cast<int>(lines_); }
    bool Empty() const { return lines_ == 0; }
    // The line without its line end; std::out_of_range for an index outside the list.
    std::string_view operator[](int i) const;
    void Clear();

    // Reads the file's lines; false (the list left as it was) when it cannot be read. visit, when
    // given, is told of the lines in order as the load passes over them: each range [first, end)
    // of lines is readable when it is told (a mapping gives the range's pages back only after).
    using RangeVisitor = std::function<void(int first, int end)>;
    bool TryLoadFromFile(const std::string& path, const RangeVisitor& visit = {});
    // The lines of text, as a file of these bytes gives them.
    void SetText(std::string_view text);
    // Appends one line (which should hold no line end) and returns its index.
    int Add(std::string_view line);

    // Every line of [from, to) in order; the pages of a mapped file are given back behind.
    using Visitor = std::function<void(int index, std::string_view line)>;
    void Scan(int from, int to, const Visitor& visit) const;
    void Scan(const Visitor& visit) const { Scan(0, Count(), visit); }
    // Gives back the pages of a mapped file that lie wholly before the line (nothing for a file
    // held in memory): for long passes over part of a large file.
    void ReleaseBefore(int line) const;
    // Whether the lines are a mapping of a large file (whose passes give pages back).
    bool Mapped() const { return map_ != nullptr; }

    std::vector<std::string> ToVector() const;

    class const_iterator {
    public:
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        const_iterator(const TextLines* l, int i) : l_(l), i_(i) {}
        std::string_view operator*() const { return (*l_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        const TextLines* l_;
        int i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, Count()}; }

    // Files at least this large are mapped rather than read into memory (64 MB unless set;
    // tests set it low to take the mapped road with small files).
    static void MapFilesFrom(size_t bytes);

private:
    const char* text_ = nullptr;  // the bytes (owned_ or the mapping), the byte-order mark skipped
    size_t size_ = 0;
    std::string owned_;
    void* map_ = nullptr;
    size_t mapSize_ = 0;
    // Where each line starts, and one more entry: the end of the text. 32-bit offsets while the
    // text is below 4 GiB.
    std::vector<uint32_t> start32_;
    std::vector<uint64_t> start64_;
    size_t lines_ = 0;

    size_t Start(size_t i) const { return start64_.empty() ? start32_[i] : start64_[i]; }
    void PushStart(size_t offset);
    void Unmap();
    // Splits text_ into lines, visiting each; for a mapping, pages are released behind.
    void Index(const RangeVisitor& visit);
    // Gives back the whole pages of the text's bytes [from, below).
    void Release(size_t from, size_t below) const;
    void Own(std::string bytes);
};

}  // namespace vexel
