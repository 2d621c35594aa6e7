#pragma once
// A list of text lines: loaded from files with CR LF,
// LF or CR line ends, saved whole with CR LF or LF.
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

enum class LineBreak { CRLF, LF };

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}

    int Count() const { return static_cast<int>(lines_.size()); }
    bool Empty() const { return lines_.empty(); }
    std::string& operator[](int i) { return lines_.at(static_cast<size_t>(i)); }
    const std::string& operator[](int i) const { return lines_.at(static_cast<size_t>(i)); }

    // Appends a line and returns its index.
    int Add(std::string line);
    void Insert(int index, std::string line);
    void Delete(int index);
    void Clear() { lines_.clear(); }
    void AddStrings(const TStringList& other);
    void Assign(const TStringList& other) { lines_ = other.lines_; }
    void Exchange(int a, int b);

    // Index of the first line equal to s, -1 when none; letter case is ignored unless
    // CaseSensitive is set.
    int IndexOf(std::string_view s) const;
    // Sorts the lines, ignoring letter case unless CaseSensitive is set; equal lines keep
    // their order.
    void Sort();

    // Every line followed by a CR LF (or LF); assigning splits at CR LF, LF or lone CR, and a
    // final line break does not start another line.
    std::string Text(LineBreak lb = LineBreak::CRLF) const;
    void SetText(std::string_view text);

    // Reads the file's bytes (a leading UTF-8 byte-order mark is dropped); throws EFOpenError.
    void LoadFromFile(const std::string& path);
    // The same, answering false (the list left as it was) when the file cannot be read.
    bool TryLoadFromFile(const std::string& path);
    // Writes the whole list at once through a temporary file; throws EFCreateError.
    void SaveToFile(const std::string& path, LineBreak lb = LineBreak::CRLF) const;

    bool CaseSensitive = false;

    std::vector<std::string>& Lines() { return lines_; }
    const std::vector<std::string>& Lines() const { return lines_; }
    auto begin() { return lines_.begin(); }
    auto end() { return lines_.end(); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    bool operator==(const TStringList& o) const { return lines_ == o.lines_; }

private:
    std::vector<std::string> lines_;
};

}  // namespace vexel
