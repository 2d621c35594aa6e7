#pragma once
// Fixed-column fields of the FMO output tables: 1-based character ranges, trimmed before they
// are converted, "." as the decimal point. A table of millions of rows is converted in place,
// without copying its fields; anything the quick path does not take goes through the
// platform's conversion, which also gives the error of a field that is no number.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Text.h"

namespace vexel::fmofield {

// Characters a to b (1-based, both included), cut short at the end of the line.
inline std::string_view Cols(std::string_view line, int a, int b) {
    const size_t from = static_cast<size_t>(a - 1);
    if (from >= line.size() || b < a) return {};
    const size_t to = std::min(line.size(), static_cast<size_t>(b));
    return line.substr(from, to - from);
}

inline std::string_view TrimView(std::string_view s) {
    size_t i = 0, e = s.size();
    while (i < e && static_cast<unsigned char>(s[i]) <= ' ') ++i;
    while (e > i && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(i, e - i);
}

// The row ends before the field's first character.
inline bool Missing(std::string_view line, int a) { return line.size() < static_cast<size_t>(a); }

// The field, untrimmed, is exactly count asterisks.
inline bool Stars(std::string_view line, int a, int b, size_t count) {
    const std::string_view f = Cols(line, a, b);
    return f.size() == count && f.find_first_not_of('*') == std::string_view::npos;
}

// A plain decimal of at most 15 digits ("-12.345"): the digits as an integer divided by a
// power of ten, both exact, so the quotient is the correctly rounded value. False for any
// other text.
inline bool PlainDecimal(std::string_view t, double& out) {
    static constexpr double kPow10[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    size_t i = 0;
    const bool negative = !t.empty() && t[0] == '-';
    if (negative) ++i;
    int64_t mantissa = 0;
    int digits = 0, decimals = -1;
    for (; i < t.size(); ++i) {
        const char ch = t[i];
        if (ch >= '0' && ch <= '9') {
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + (ch - '0');
            if (decimals >= 0) ++decimals;
        } else if (ch == '.' && decimals < 0) {
            decimals = 0;
        } else {
            return false;
        }
    }
    if (digits == 0) return false;
    const double v = static_cast<double>(mantissa) / kPow10[decimals < 0 ? 0 : decimals];
    out = negative ? -v : v;
    return true;
}

inline double Number(std::string_view text) {
    const std::string_view t = TrimView(text);
    double quick = 0;
    if (PlainDecimal(t, quick)) return quick;
    if (!t.empty() && (t[0] == '-' || t[0] == '.' || (t[0] >= '0' && t[0] <= '9'))) {
        double v = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
    }
    return StrToFloat(t);
}

inline int32_t Integer(std::string_view text) {
    const std::string_view t = TrimView(text);
    if (!t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'))) {
        int32_t v = 0;
        const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
        if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
    }
    return StrToInt(t);
}

inline double NumberAt(std::string_view line, int a, int b) { return Number(Cols(line, a, b)); }
inline int32_t IntegerAt(std::string_view line, int a, int b) { return Integer(Cols(line, a, b)); }

// A field whose asterisks stand for an overflow value.
inline double Sentinel(std::string_view line, int a, int b, size_t stars, double overflow) {
    return Stars(line, a, b, stars) ? overflow : NumberAt(line, a, b);
}

// A field that may also be missing at the end of a short row; both give 0.0.
inline double Optional(std::string_view line, int a, int b, size_t stars) {
    if (Missing(line, a) || Stars(line, a, b, stars)) return 0.0;
    return NumberAt(line, a, b);
}

}  // namespace vexel::fmofield
