#pragma once
// Fixed-column fields of structure-text records read in place: the same cuts as Copy and Trim,
// as views into the line, for the loops that only compare or convert them (a protein has tens
// of thousands of records, and a string per field is most of the cost of reading one).
// A view lives as long as the line it was cut from.
#include <cstdint>
#include <string_view>

namespace vexel {

// Copy(s, index, count) as a view: 1-based, an index below 1 counts as 1, cut at the end.
inline std::string_view Columns(std::string_view s, int64_t index, int64_t count) {
    if (index < 1) index = 1;
    const auto size = static_cast<int64_t>(s.size());
    if (index > size || count < 1) return {};
    const int64_t available = size - index + 1;
    if (count > available) count = available;
    return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

// Trim(s) as a view: every character at or below the blank goes from both ends.
inline std::string_view Trimmed(std::string_view s) {
    size_t begin = 0, end = s.size();
    while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
    while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
    return s.substr(begin, end - begin);
}

// TrimRight(s) as a view.
inline std::string_view TrimmedRight(std::string_view s) {
    size_t end = s.size();
    while (end > 0 && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
    return s.substr(0, end);
}

// Whether columns 1-6 are exactly the six characters of name ("ATOM  ", "TER   ").
inline bool RecordIs(std::string_view line, std::string_view name) { return line.substr(0, 6) == name; }

}  // namespace vexel
