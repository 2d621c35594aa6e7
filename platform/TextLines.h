#pragma once
// The lines of a text file, read once and kept as one buffer: outputs of outside programs run to
// hundreds of megabytes, and one string per line would cost several times the file. Lines are
// split as TStringList splits them (CR LF, LF or a lone CR ends a line, a final line end starts
// no further line, a leading UTF-8 byte-order mark is dropped) and are handed out as views into
// the buffer, valid until the list is changed or cleared.
//
// A file is read, never mapped: the outputs users open are often those of jobs still running or
// being run again, and a mapped file cut short under its readers would end the program (SIGBUS)
// at the next look at a line past the new end. The buffer is the file as it was read, whatever
// happens to the file afterwards.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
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
    // Whether the text ends without a line end: a file cut in the middle of its last line (a job
    // still writing it). Lines added one by one always end.
    bool EndsInsideALine() const { return size_ > 0 && text_[size_ - 1] != '\n' && text_[size_ - 1] != '\r'; }
    // The lines that hold their whole text: all but a last line the file ends inside.
    int WholeLineCount() const { return Count() - (EndsInsideALine() ? 1 : 0); }
    // The line without its line end; std::out_of_range for an index outside the list.
    std::string_view operator[](int i) const;
    void Clear();

    // Reads the file's lines; false (the list left as it was) when it cannot be opened, and false
    // (the list empty) when it fails part-way: a read error, a file larger than the memory
    // available, or one that became shorter while it was read (a job rewriting its output: what
    // was read is then no one version of it). A file that grows meanwhile is read as far as it
    // reached when it was opened. visit, when given, is told of the lines in order as the load
    // reads them: each range [first, end) of lines is readable when it is told. why, when given,
    // gets a sentence for the user when the load fails part-way.
    using RangeVisitor = std::function<void(int first, int end)>;
    bool TryLoadFromFile(const std::string& path, const RangeVisitor& visit = {}, std::string* why = nullptr);
    // The lines of text, as a file of these bytes gives them.
    void SetText(std::string_view text);
    // Appends one line (which should hold no line end) and returns its index.
    int Add(std::string_view line);

    // Every line of [from, to) in order.
    using Visitor = std::function<void(int index, std::string_view line)>;
    void Scan(int from, int to, const Visitor& visit) const;
    void Scan(const Visitor& visit) const { Scan(0, Count(), visit); }

    std::vector<std::string> ToVector() const;

    // The same lines: the same bytes split the same way.
    bool operator==(const TextLines& o) const {
        return lines_ == o.lines_ && std::string_view(text_, size_) == std::string_view(o.text_, o.size_);
    }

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

    // A file is read and split in pieces of this many bytes, each told to the visitor while it
    // is fresh in the cache (4 MiB unless set). Tests set it low to end pieces inside lines and
    // line ends, and act between two pieces as another program would (cut the file short).
    static void ReadInPiecesOf(size_t bytes, std::function<void()> betweenPieces = {});

private:
    // The bytes of a file as read. A large one is a block of memory of its own (anonymous),
    // faulted in a piece at a time by the reading thread ahead of the read into it; it is refused
    // (nothing allocated) when the system cannot give that much memory, and the read fails when
    // a piece cannot be faulted in after all.
    class FileBytes {
    public:
        FileBytes() = default;
        explicit FileBytes(size_t size);
        FileBytes(FileBytes&& o) noexcept { *this = std::move(o); }
        FileBytes& operator=(FileBytes&& o) noexcept;
        ~FileBytes() { Free(); }
        char* Data() const { return data_; }
        bool Allocated() const { return data_ != nullptr; }
        // Faults in bytes from `from` on, before they are read into; false when the memory is not
        // there after all.
        bool FaultIn(size_t from, size_t bytes);

    private:
        void Free();
        char* data_ = nullptr;
        size_t size_ = 0;
        bool mapped_ = false;
    };
    // Where a split of bytes still arriving stands: the start of the line not yet ended, and how
    // far the searches for the next LF and CR have found none.
    struct Split {
        size_t lineStart = 0, lf = std::string_view::npos, lfSearchedTo = 0, crSearchedTo = 0;
    };

    const char* text_ = nullptr;  // the bytes (owned_ or read_), the byte-order mark skipped
    size_t size_ = 0;
    std::string owned_;
    // The bytes of a file read, shared by the copies of the list: they never change once read
    // (Add copies the text into owned_ first), so a copy of a large output costs its line index.
    std::shared_ptr<const FileBytes> read_;
    // Where each line starts, and one more entry: the end of the text. 32-bit offsets while the
    // text is below 4 GiB.
    std::vector<uint32_t> start32_;
    std::vector<uint64_t> start64_;
    size_t lines_ = 0;

    size_t Start(size_t i) const { return start64_.empty() ? start32_[i] : start64_[i]; }
    void PushStart(size_t offset);
    void StartIndex();
    // Indexes the lines that end within the first `have` bytes of text_ (of size_ in all); with
    // `all`, the bytes end there and so does the last line.
    void IndexUpTo(Split& at, size_t have, bool all);
    // Splits the whole of text_ into lines.
    void Index();
    bool ReadFile(int fd, size_t size, const RangeVisitor& visit, std::string* why);
    void Own(std::string bytes);
};

}  // namespace vexel
