#include "platform/Format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vexel {

namespace {

// A double carries no more than this many meaningful decimals; larger precisions are cut to it.
constexpr int kMaxFloatDigits = 18;
// Widths and precisions read from the format saturate here rather than overflow.
constexpr int kMaxCount = 999999999;

// Room for the fixed form of the largest double (309 integer digits) with kMaxFloatDigits
// decimals, a carry digit, a sign and the thousands separators of the "n" type.
constexpr size_t kFloatBufferSize = 512;

[[noreturn]] void ThrowInvalid(std::string_view format) {
    throw EConvertError("Format '" + std::string(format) + "' invalid or incompatible with argument");
}

[[noreturn]] void ThrowMissing(std::string_view format) {
    throw EConvertError("No argument for format '" + std::string(format) + "'");
}

// ---- Decimal rounding with exact ties away from zero -------------------------------------
//
// std::to_chars rounds the exact binary value correctly but sends exact ties to the even
// digit. A tie can be recognised from the bits alone, so only the rare exact tie costs more
// than the to_chars call: the digit string is then bumped by one unit when to_chars went down.

// |a| = mantissa * 2^exponent with an odd mantissa (a finite and nonzero).
struct OddBinary {
    uint64_t mantissa;
    int exponent;
};

OddBinary Decompose(double a) {
    const auto bits = std::bit_cast<uint64_t>(a);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
        mantissa |= uint64_t{1} << 52;
        exponent = biased - 1075;
    }
    const int zeros = std::countr_zero(mantissa);
    return {mantissa >> zeros, exponent + zeros};
}

// Whether |a| * 10^k is exactly N + 1/2 for an integer N; then lastDigit is N mod 10.
// With |a| = m * 2^e (m odd), 2 * |a| * 10^k = T must be an odd integer:
//   k >= 0: T = m * 5^k * 2^(e + k + 1), odd exactly when e = -(k + 1);
//   k < 0:  T = (m / 5^-k) * 2^(e + k + 1), odd exactly when 5^-k divides m and e = -k - 1.
bool HalfwayAt(double a, int k, int& lastDigit) {
    if (a == 0) return false;
    const OddBinary b = Decompose(a);
    uint64_t t20 = 0;  // T mod 20
    if (k >= 0) {
        if (b.exponent != -(k + 1)) return false;
        t20 = (b.mantissa % 20) * (k == 0 ? 1 : 5) % 20;  // 5^k mod 20 is 5 for every k >= 1
    } else {
        const int j = -k;
        if (j > 22 || b.exponent != j - 1) return false;  // 5^23 exceeds every 53-bit mantissa
        uint64_t power = 1;
        for (int i = 0; i < j; ++i) power *= 5;
        if (b.mantissa % power != 0) return false;
        t20 = (b.mantissa / power) % 20;
    }
    lastDigit = static_cast<int>((t20 - 1) / 2);
    return true;
}

// Adds one unit in the last place of a digit string (a '.' in it is stepped over); true when the
// carry runs out of the front, leaving all zeros.
bool IncrementDigits(char* begin, char* end) {
    for (char* p = end; p != begin;) {
        --p;
        if (*p == '.') continue;
        if (*p != '9') {
            ++*p;
            return false;
        }
        *p = '0';
    }
    return true;
}

// |a| (finite) with `decimals` places, in a buffer of kFloatBufferSize. Written from buf + 2 so
// that a carry digit and a sign still fit in front; returns the start, end is set past the last
// character.
char* FixedDigits(char* buf, double a, int decimals, char*& end) {
    char* first = buf + 2;
    const auto result = std::to_chars(first, buf + kFloatBufferSize, a, std::chars_format::fixed, decimals);
    end = result.ptr;
    int lastDigit = 0;
    if (HalfwayAt(a, decimals, lastDigit) && end[-1] - '0' == lastDigit) {
        if (IncrementDigits(first, end)) *--first = '1';
    }
    return first;
}

// The first `count` significant digits of |a| (finite) and the decimal exponent of the first.
struct SignificantDigits {
    char digits[kMaxFloatDigits];
    int count;
    int exponent;
};

void RoundToSignificant(double a, int count, SignificantDigits& out) {
    out.count = count;
    out.exponent = 0;
    if (a == 0) {
        std::memset(out.digits, '0', static_cast<size_t>(count));
        return;
    }
    char buf[48];
    // "d.ddde-xx", or "de+xx" for a single digit.
    const auto result = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, count - 1);
    const char* p = buf;
    char* d = out.digits;
    *d++ = *p++;
    if (*p == '.') {
        ++p;
        while (*p != 'e') *d++ = *p++;
    }
    ++p;
    const bool negative = *p++ == '-';
    int exponent = 0;
    while (p < result.ptr) exponent = exponent * 10 + (*p++ - '0');
    out.exponent = negative ? -exponent : exponent;

    int lastDigit = 0;
    if (HalfwayAt(a, count - 1 - out.exponent, lastDigit) && out.digits[count - 1] - '0' == lastDigit) {
        if (IncrementDigits(out.digits, out.digits + count)) {
            out.digits[0] = '1';
            ++out.exponent;
        }
    }
}

// ---- Float texts ---------------------------------------------------------------------------

// NaN and the infinities, which every float type writes the same way; nullptr for other values.
const char* SpecialFloatText(double x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    return nullptr;
}

// A minus sign for every negative value except zero itself, so a small negative value that
// rounds to zero keeps its sign ("-0.000") while minus zero prints as zero.
bool WritesMinus(double x) { return std::signbit(x) && x != 0; }

char* WriteExponent(char* p, int exponent, bool padded) {
    if (exponent < 0) {
        *p++ = '-';
        exponent = -exponent;
    } else if (padded) {
        *p++ = '+';
    }
    if (padded) {
        if (exponent < 100) *p++ = '0';
        if (exponent < 10) *p++ = '0';
    }
    return std::to_chars(p, p + 8, exponent).ptr;
}

// "e": "-1.23456789012345E-005".
std::string_view ScientificText(char* buf, double x, int precision) {
    if (const char* special = SpecialFloatText(x)) return special;
    SignificantDigits sig;
    RoundToSignificant(std::fabs(x), precision, sig);
    char* p = buf;
    if (WritesMinus(x)) *p++ = '-';
    *p++ = sig.digits[0];
    if (sig.count > 1) {
        *p++ = '.';
        std::memcpy(p, sig.digits + 1, static_cast<size_t>(sig.count - 1));
        p += sig.count - 1;
    }
    *p++ = 'E';
    p = WriteExponent(p, sig.exponent, true);
    return {buf, static_cast<size_t>(p - buf)};
}

// "g" and FloatToStr: no trailing zeros, plain while -4 <= exponent < precision.
std::string_view GeneralText(char* buf, double x, int precision) {
    if (const char* special = SpecialFloatText(x)) return special;
    if (x == 0) return "0";
    SignificantDigits sig;
    RoundToSignificant(std::fabs(x), precision, sig);
    int count = sig.count;
    while (count > 1 && sig.digits[count - 1] == '0') --count;
    const int exponent = sig.exponent;

    char* p = buf;
    if (WritesMinus(x)) *p++ = '-';
    if (exponent < -4 || exponent >= precision) {
        *p++ = sig.digits[0];
        if (count > 1) {
            *p++ = '.';
            std::memcpy(p, sig.digits + 1, static_cast<size_t>(count - 1));
            p += count - 1;
        }
        *p++ = 'E';
        p = WriteExponent(p, exponent, false);
    } else if (exponent < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -exponent - 1; ++i) *p++ = '0';
        std::memcpy(p, sig.digits, static_cast<size_t>(count));
        p += count;
    } else {
        const int integerDigits = exponent + 1;
        for (int i = 0; i < integerDigits; ++i) *p++ = i < count ? sig.digits[i] : '0';
        if (count > integerDigits) {
            *p++ = '.';
            std::memcpy(p, sig.digits + integerDigits, static_cast<size_t>(count - integerDigits));
            p += count - integerDigits;
        }
    }
    return {buf, static_cast<size_t>(p - buf)};
}

// "f", and "n" with "," between groups of three integer digits.
std::string_view FixedText(char* buf, double x, int decimals, bool thousands) {
    if (const char* special = SpecialFloatText(x)) return special;
    const bool minus = WritesMinus(x);
    char* end = nullptr;
    if (!thousands) {
        // FixedDigits leaves room for the sign.
        char* text = FixedDigits(buf, std::fabs(x), decimals, end);
        if (minus) *--text = '-';
        return {text, static_cast<size_t>(end - text)};
    }
    char digits[kFloatBufferSize];
    const char* first = FixedDigits(digits, std::fabs(x), decimals, end);
    const char* point = static_cast<const char*>(std::memchr(first, '.', static_cast<size_t>(end - first)));
    if (!point) point = end;
    char* p = buf;
    if (minus) *p++ = '-';
    for (const char* q = first; q < point; ++q) {
        const auto left = point - q;
        if (q != first && left % 3 == 0) *p++ = ',';
        *p++ = *q;
    }
    const auto rest = static_cast<size_t>(end - point);
    std::memcpy(p, point, rest);
    p += rest;
    return {buf, static_cast<size_t>(p - buf)};
}

// ---- Fields ----------------------------------------------------------------------------------

void AppendField(std::string& out, std::string_view sign, size_t zeros, std::string_view body, int width,
                 bool left) {
    const size_t length = sign.size() + zeros + body.size();
    const size_t pad = width > 0 && static_cast<size_t>(width) > length ? static_cast<size_t>(width) - length : 0;
    if (!left && pad) out.append(pad, ' ');
    out.append(sign);
    if (zeros) out.append(zeros, '0');
    out.append(body);
    if (left && pad) out.append(pad, ' ');
}

struct Conversion {
    bool left = false;
    int width = -1;
    int precision = -1;
};

void AppendInteger(std::string& out, const Conversion& conv, bool negative, uint64_t magnitude, int base) {
    char buf[24];
    const auto result = std::to_chars(buf, buf + sizeof buf, magnitude, base);
    if (base == 16)
        for (char* p = buf; p < result.ptr; ++p)
            if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
    const std::string_view digits(buf, static_cast<size_t>(result.ptr - buf));
    const size_t zeros =
        conv.precision > 0 && static_cast<size_t>(conv.precision) > digits.size()
            ? static_cast<size_t>(conv.precision) - digits.size()
            : 0;
    AppendField(out, negative ? "-" : "", zeros, digits, conv.width, conv.left);
}

bool FitsInt32(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The bit pattern shown for a negative Integer under "u" and "x": 32-bit when the
// value fits an Integer, else 64-bit.
uint64_t UnsignedPattern(int64_t v) {
    return FitsInt32(v) ? static_cast<uint32_t>(static_cast<int32_t>(v)) : static_cast<uint64_t>(v);
}

double FloatValue(const FormatArg& arg, std::string_view format) {
    switch (arg.kind()) {
        case FormatArg::Kind::Float: return arg.floating();
        case FormatArg::Kind::Integer: return static_cast<double>(arg.integer());
        case FormatArg::Kind::Unsigned: return static_cast<double>(arg.unsignedValue());
        case FormatArg::Kind::Text: break;
    }
    ThrowInvalid(format);
}

int ClampedPrecision(int precision, int byDefault, int lowest) {
    if (precision < 0) return byDefault;
    if (precision < lowest) return lowest;
    return precision > kMaxFloatDigits ? kMaxFloatDigits : precision;
}

class Formatter {
public:
    Formatter(std::string_view format, const FormatArg* args, size_t count)
        : format_(format), args_(args), count_(count) {}

    std::string Run() {
        std::string out;
        out.reserve(format_.size() + 16 * count_);
        const char* p = format_.data();
        const char* const end = p + format_.size();
        while (p < end) {
            const auto* percent = static_cast<const char*>(std::memchr(p, '%', static_cast<size_t>(end - p)));
            if (!percent) {
                out.append(p, end);
                break;
            }
            out.append(p, percent);
            p = percent + 1;
            if (p < end && *p == '%') {
                out += '%';
                ++p;
                continue;
            }
            p = Specifier(out, p, end);
        }
        return out;
    }

private:
    const FormatArg& NextArg() {
        if (next_ >= count_) ThrowMissing(format_);
        return args_[next_++];
    }

    // Digits or "*" (an Integer argument); false when neither is there.
    bool ReadCount(const char*& p, const char* end, int& value) {
        if (p < end && *p == '*') {
            ++p;
            const FormatArg& arg = NextArg();
            if (arg.kind() == FormatArg::Kind::Integer) {
                const int64_t v = arg.integer();
                value = v > kMaxCount ? kMaxCount : v < -kMaxCount ? -kMaxCount : static_cast<int>(v);
            } else if (arg.kind() == FormatArg::Kind::Unsigned) {
                const uint64_t v = arg.unsignedValue();
                value = v > uint64_t{kMaxCount} ? kMaxCount : static_cast<int>(v);
            } else {
                ThrowInvalid(format_);
            }
            return true;
        }
        if (p >= end || *p < '0' || *p > '9') return false;
        value = 0;
        for (; p < end && *p >= '0' && *p <= '9'; ++p) {
            value = value * 10 + (*p - '0');
            if (value > kMaxCount) value = kMaxCount;
        }
        return true;
    }

    // Reads one specifier after its "%" and appends its field; returns the position after it.
    const char* Specifier(std::string& out, const char* p, const char* end) {
        Conversion conv;
        int number = 0;
        bool hasNumber = ReadCount(p, end, number);
        if (hasNumber && p < end && *p == ':') {
            if (number < 0) ThrowInvalid(format_);
            next_ = static_cast<size_t>(number);
            ++p;
            hasNumber = false;
        }
        if (!hasNumber) {
            if (p < end && *p == '-') {
                conv.left = true;
                ++p;
            }
            hasNumber = ReadCount(p, end, number);
        }
        if (hasNumber) conv.width = number < 0 ? -1 : number;
        if (p < end && *p == '.') {
            ++p;
            if (!ReadCount(p, end, conv.precision)) conv.precision = 0;
            if (conv.precision < 0) conv.precision = -1;
        }
        if (p >= end) ThrowInvalid(format_);
        const char type = *p++;
        switch (type) {
            case 'd': case 'D': Decimal(out, conv); break;
            case 'u': case 'U': UnsignedDecimal(out, conv); break;
            case 'x': case 'X': Hex(out, conv); break;
            case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'n': case 'N':
                Float(out, conv, type);
                break;
            case 's': case 'S': Text(out, conv); break;
            default: ThrowInvalid(format_);
        }
        return p;
    }

    void Decimal(std::string& out, const Conversion& conv) {
        const FormatArg& arg = NextArg();
        if (arg.kind() == FormatArg::Kind::Integer) {
            const int64_t v = arg.integer();
            AppendInteger(out, conv, v < 0, v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v), 10);
        } else if (arg.kind() == FormatArg::Kind::Unsigned) {
            AppendInteger(out, conv, false, arg.unsignedValue(), 10);
        } else {
            ThrowInvalid(format_);
        }
    }

    void UnsignedDecimal(std::string& out, const Conversion& conv) {
        AppendInteger(out, conv, false, UnsignedArg(), 10);
    }

    void Hex(std::string& out, const Conversion& conv) { AppendInteger(out, conv, false, UnsignedArg(), 16); }

    uint64_t UnsignedArg() {
        const FormatArg& arg = NextArg();
        if (arg.kind() == FormatArg::Kind::Integer) return UnsignedPattern(arg.integer());
        if (arg.kind() == FormatArg::Kind::Unsigned) return arg.unsignedValue();
        ThrowInvalid(format_);
    }

    void Float(std::string& out, const Conversion& conv, char type) {
        const double x = FloatValue(NextArg(), format_);
        char buf[kFloatBufferSize];
        std::string_view text;
        switch (type) {
            case 'f': case 'F': text = FixedText(buf, x, ClampedPrecision(conv.precision, 2, 0), false); break;
            case 'n': case 'N': text = FixedText(buf, x, ClampedPrecision(conv.precision, 2, 0), true); break;
            case 'e': case 'E': text = ScientificText(buf, x, ClampedPrecision(conv.precision, 15, 1)); break;
            default: text = GeneralText(buf, x, ClampedPrecision(conv.precision, 15, 1)); break;
        }
        AppendField(out, "", 0, text, conv.width, conv.left);
    }

    void Text(std::string& out, const Conversion& conv) {
        const FormatArg& arg = NextArg();
        if (arg.kind() != FormatArg::Kind::Text) ThrowInvalid(format_);
        std::string_view text = arg.text();
        if (conv.precision >= 0 && static_cast<size_t>(conv.precision) < text.size())
            text = text.substr(0, static_cast<size_t>(conv.precision));
        AppendField(out, "", 0, text, conv.width, conv.left);
    }

    std::string_view format_;
    const FormatArg* args_;
    size_t count_;
    size_t next_ = 0;
};

}  // namespace

std::string FormatArgs(std::string_view format, const FormatArg* args, size_t count) {
    return Formatter(format, args, count).Run();
}

void AppendGeneralFloat(std::string& out, double value, int precision) {
    char buf[kFloatBufferSize];
    out.append(GeneralText(buf, value, ClampedPrecision(precision, 15, 1)));
}

std::string FormatFloatExponent(double value, int decimals) {
    std::string text = Format("%." + std::to_string(std::max(decimals, 0) + 1) + "e", value);
    // "%e" pads the exponent to three digits; the picture keeps two unless a third is needed.
    const size_t e = text.find('E');
    if (e == std::string::npos || e + 2 >= text.size()) return text;
    size_t first = e + 2;
    while (text.size() - first > 2 && text[first] == '0') ++first;
    text.erase(e + 2, first - (e + 2));
    return text;
}

}  // namespace vexel
