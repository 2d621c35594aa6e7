#pragma once
// Fixed-column fields of structure-text records read in place: the same cuts as Copy and Trim,
// as views into the line, for the loops that only compare or convert them (a protein has tens
// of thousands of records, and a string per field is most of the cost of reading one).
// A view lives as long as the line it was cut from.
#include <charconv>
#include <cstdint>
#include <string>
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

// Format("%5d", value) appended: right-aligned in five columns, wider when it needs more.
inline void AppendFiveColumns(std::string& out, int32_t value) {
    char digits[16];
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
    const size_t length = static_cast<size_t>(end - digits);
    (void)ec;  // sixteen characters hold every 32-bit value
    if (length < 5) out.append(5 - length, ' ');
    out.append(digits, length);
}

// CompareText(a, b) < 0 (ASCII letter case ignored), the order of TStringList::Sort; bytes
// that are equal are passed over without changing their case.
inline bool LessIgnoringCase(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    auto upper = [](char c) { return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); };
    for (size_t i = 0; i < n; ++i) {
        if (a[i] == b[i]) continue;
        const unsigned char ca = upper(a[i]), cb = upper(b[i]);
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}

}  // namespace vexel
