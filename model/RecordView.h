#pragma once
// Fixed-column fields of structure-text records read in place: the same cuts as Copy and Trim,
// as views into the line, for the loops that only compare or convert them (a protein has tens
// of thousands of records, and a string per field is most of the cost of reading one).
// A view lives as long as the line it was cut from.
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Text.h"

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

// The record name of a line: columns 1-6, a line shorter than that read as padded with blanks.
// Many tools strip trailing blanks and write "TER" for "TER   ", "END" for "END   ".
class RecordName6 {
public:
    explicit RecordName6(std::string_view line) {
        for (size_t i = 0; i < 6; ++i) c_[i] = i < line.size() ? line[i] : ' ';
    }
    std::string_view View() const { return {c_, 6}; }
    friend bool operator==(const RecordName6& r, std::string_view name) { return r.View() == name; }

private:
    char c_[6];
};

// Whether the record name (columns 1-6, padded with blanks) is the six characters of name
// ("ATOM  ", "TER   ").
inline bool RecordIs(std::string_view line, std::string_view name) { return RecordName6(line) == name; }

namespace record_view_detail {
// Plain digits after leading blanks and an optional minus sign, at most nine of them.
inline bool PlainInteger(std::string_view t, int32_t& value) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    const bool negative = !t.empty() && t.front() == '-';
    if (negative) t.remove_prefix(1);
    if (t.empty() || t.size() > 9) return false;
    int32_t v = 0;
    for (const char c : t) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    value = negative ? -v : v;
    return true;
}
}  // namespace record_view_detail

// StrToInt(field) for a field of columns: plain digits (after blanks, with a minus sign) are
// read here, every other form goes to StrToInt, with its errors.
inline int32_t FieldToInt(std::string_view field) {
    int32_t value;
    return record_view_detail::PlainInteger(field, value) ? value : StrToInt(field);
}

// TryStrToInt(field, value) the same way.
inline bool TryFieldToInt(std::string_view field, int32_t& value) {
    return record_view_detail::PlainInteger(field, value) || TryStrToInt(field, value);
}

// StrToFloat(field) for a coordinate field: "-12.345" (digits on both sides of the point, at
// most 15 of them) is the whole number of thousandths divided by 1000, which is the correctly
// rounded value that StrToFloat gives too; every other form goes to StrToFloat, with its errors.
inline double FieldToFloat(std::string_view field) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::string_view t = field;
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    const bool negative = !t.empty() && t.front() == '-';
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) t.remove_prefix(1);
    const size_t point = t.find('.');
    if (point == std::string_view::npos || point == 0 || point + 1 >= t.size() || t.size() > 16) return StrToFloat(field);
    int64_t whole = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (i == point) continue;
        const char c = t[i];
        if (c < '0' || c > '9') return StrToFloat(field);
        whole = whole * 10 + (c - '0');
    }
    const double value = static_cast<double>(whole) / kPowers[t.size() - point - 1];
    return negative ? -value : value;
}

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
