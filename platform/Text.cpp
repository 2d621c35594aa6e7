#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/Format.h"

namespace vexel {

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Integer text: leading spaces, a sign, then decimal digits or
// a hex form ("$1A", "0x1A", "x1A"), and nothing after. Decimal values must fit the signed range
// of `bits`; hex values may use the whole unsigned range and read as two's complement, so
// "$FFFFFFFF" is -1 for a 32-bit result.
bool ParseInteger(std::string_view s, int bits, int64_t& result) {
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    bool hex = false;
    if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    }
    if (i == s.size()) return false;

    const uint64_t signedMax = bits == 32 ? uint64_t{INT32_MAX} : uint64_t{INT64_MAX};
    uint64_t magnitude = 0;
    if (hex) {
        const uint64_t unsignedMax = bits == 32 ? uint64_t{UINT32_MAX} : UINT64_MAX;
        for (; i < s.size(); ++i) {
            const int digit = HexDigitValue(s[i]);
            if (digit < 0) return false;
            if (magnitude > (unsignedMax >> 4)) return false;
            magnitude = (magnitude << 4) | static_cast<uint64_t>(digit);
        }
        int64_t value = bits == 32 ? static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(magnitude)))
                                   : static_cast<int64_t>(magnitude);
        // Negating the most negative pattern keeps it, as two's complement arithmetic does.
        if (negative) value = static_cast<int64_t>(0 - static_cast<uint64_t>(value));
        if (bits == 32) value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(value)));
        result = value;
        return true;
    }

    const uint64_t limit = negative ? signedMax + 1 : signedMax;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c < '0' || c > '9') return false;
        const auto digit = static_cast<uint64_t>(c - '0');
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    result = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

[[noreturn]] void ThrowNotInteger(std::string_view s) {
    throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
}

[[noreturn]] void ThrowNotFloat(std::string_view s) {
    throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
    return true;
}

// The decimal exponent of the leading nonzero digit of an already checked number text (digits,
// optional point and fraction, optional exponent), saturated so that huge exponents cannot
// overflow. Tells an overflow from an underflow when from_chars reports the value out of range.
int64_t LeadingDigitExponent(std::string_view t) {
    int64_t position = 0;  // exponent of the digit being looked at, before the written exponent
    size_t i = 0;
    int64_t intDigits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++intDigits;
        ++i;
    }
    // Leading zeros of the integer part do not count.
    size_t z = 0;
    while (z < static_cast<size_t>(intDigits) && t[z] == '0') ++z;
    if (z < static_cast<size_t>(intDigits)) {
        position = intDigits - static_cast<int64_t>(z) - 1;
    } else {
        position = -1;
        if (i < t.size() && t[i] == '.') {
            ++i;
            while (i < t.size() && t[i] == '0') {
                --position;
                ++i;
            }
        }
    }
    size_t e = t.find_first_of("eE");
    int64_t exponent = 0;
    if (e != std::string_view::npos) {
        size_t j = e + 1;
        bool negative = false;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) negative = t[j++] == '-';
        for (; j < t.size(); ++j) {
            exponent = exponent * 10 + (t[j] - '0');
            if (exponent > 1000000) break;
        }
        if (negative) exponent = -exponent;
    }
    return position + exponent;
}

// The unsigned decimal number form: digits with an optional point and fraction (at least one
// digit in all), then an optional exponent with sign and at least one digit.
bool IsDecimalNumber(std::string_view t) {
    size_t i = 0;
    size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) return false;
    }
    return i == t.size();
}

bool ParseFloat(std::string_view s, double& result) {
    size_t begin = 0;
    size_t end = s.size();
    while (begin < end && s[begin] == ' ') ++begin;
    while (end > begin && s[end - 1] == ' ') --end;
    std::string_view t = s.substr(begin, end - begin);
    if (t.empty()) return false;

    if (EqualsIgnoringCase(t, "NAN")) {
        result = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoringCase(t, "INF") || EqualsIgnoringCase(t, "+INF")) {
        result = std::numeric_limits<double>::infinity();
        return true;
    }
    if (EqualsIgnoringCase(t, "-INF")) {
        result = -std::numeric_limits<double>::infinity();
        return true;
    }

    bool negative = false;
    if (t.front() == '+' || t.front() == '-') {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // from_chars would also take "inf", "nan" and hex forms; only the decimal form is ours.
    if (!IsDecimalNumber(t)) return false;

    double value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (ptr != t.data() + t.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Too large is an error; too small reads as zero.
        if (LeadingDigitExponent(t) > 0) return false;
        value = 0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (std::isinf(value)) return false;
    result = negative ? -value : value;
    return true;
}

// Clamps to the int64 range; NaN gives 0.
int64_t ClampToInt64(double integral) {
    if (std::isnan(integral)) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (integral >= kTwoTo63) return INT64_MAX;
    if (integral < -kTwoTo63) return INT64_MIN;
    return static_cast<int64_t>(integral);
}

}  // namespace

std::string Copy(std::string_view s, int64_t index, int64_t count) {
    if (index < 1) index = 1;
    const auto size = static_cast<int64_t>(s.size());
    if (index > size || count < 1) return std::string();
    const int64_t available = size - index + 1;
    if (count > available) count = available;
    return std::string(s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count)));
}

int Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

int PosEx(std::string_view sub, std::string_view s, int offset) {
    if (sub.empty() || offset < 1 || static_cast<size_t>(offset) > s.size()) return 0;
    const size_t found = s.find(sub, static_cast<size_t>(offset - 1));
    return found == std::string_view::npos ? 0 : static_cast<int>(found + 1);
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

std::string TrimLeft(std::string_view s) {
    size_t begin = 0;
    while (begin < s.size() && IsBlankOrControl(s[begin])) ++begin;
    return std::string(s.substr(begin));
}

std::string TrimRight(std::string_view s) {
    size_t end = s.size();
    while (end > 0 && IsBlankOrControl(s[end - 1])) --end;
    return std::string(s.substr(0, end));
}

std::string UpperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AsciiUpper(c);
    return out;
}

std::string LowerCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = AsciiLower(c);
    return out;
}

// Letters compare by their upper-case forms, so '_' sorts after the letters.
int CompareText(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const int ca = static_cast<unsigned char>(AsciiUpper(a[i]));
        const int cb = static_cast<unsigned char>(AsciiUpper(b[i]));
        if (ca != cb) return ca - cb;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) { return EqualsIgnoringCase(a, b); }

std::string IntToStr(int64_t value) {
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

int32_t StrToInt(std::string_view s) {
    int64_t value = 0;
    if (!ParseInteger(s, 32, value)) ThrowNotInteger(s);
    return static_cast<int32_t>(value);
}

int64_t StrToInt64(std::string_view s) {
    int64_t value = 0;
    if (!ParseInteger(s, 64, value)) ThrowNotInteger(s);
    return value;
}

int32_t StrToIntDef(std::string_view s, int32_t def) {
    int64_t value = 0;
    return ParseInteger(s, 32, value) ? static_cast<int32_t>(value) : def;
}

bool TryStrToInt(std::string_view s, int32_t& value) {
    int64_t parsed = 0;
    if (!ParseInteger(s, 32, parsed)) return false;
    value = static_cast<int32_t>(parsed);
    return true;
}

double StrToFloat(std::string_view s) {
    double value = 0;
    if (!ParseFloat(s, value)) ThrowNotFloat(s);
    return value;
}

double StrToFloatDef(std::string_view s, double def) {
    double value = 0;
    return ParseFloat(s, value) ? value : def;
}

bool TryStrToFloat(std::string_view s, double& value) {
    double parsed = 0;
    if (!ParseFloat(s, parsed)) return false;
    value = parsed;
    return true;
}

std::string FloatToStr(double value) {
    std::string out;
    AppendGeneralFloat(out, value, 15);
    return out;
}

int64_t Round(double value) { return ClampToInt64(std::nearbyint(value)); }

int64_t Trunc(double value) { return ClampToInt64(std::trunc(value)); }

char32_t WindowsAnsiCodePoint(unsigned char code) {
    static constexpr char32_t kHigh[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 0x88
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 0x98
    };
    return code >= 0x80 && code <= 0x9F ? kHigh[code - 0x80] : char32_t(code);
}

}  // namespace vexel
