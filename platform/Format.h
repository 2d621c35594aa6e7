#pragma once
// Format with these specifiers:
//   "%" [index ":"] ["-"] [width] ["." precision] type
// with the types d (integer; precision = least digits), u, x (upper-case hex), f (fixed;
// precision 2 when none is given), e (scientific with precision significant digits, 15 when
// none is given, written "-1.23456789012345E-005": "E", a sign and at least three digits),
// g (general, 15 significant digits), n (fixed with "," thousands separators), s (text;
// precision = most characters) and "%%". Width and precision may be "*", taken from the
// arguments. The decimal separator is always ".", whatever the user's locale. Values exactly
// halfway between two results are rounded away from zero. A specifier without an argument or
// with an argument of the wrong kind throws EConvertError.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Exceptions.h"

namespace vexel {

class FormatArg {
public:
    enum class Kind { Integer, Unsigned, Float, Text };

    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T> &&
                                            !std::is_same_v<T, char> && !std::is_same_v<T, bool>,
                                        int> = 0>
    FormatArg(T v) : kind_(Kind::Integer), i_(v) {}
    template <class T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T> &&
                                            !std::is_same_v<T, bool>,
                                        int> = 0>
    FormatArg(T v) : kind_(Kind::Unsigned), u_(v) {}
    FormatArg(float v) : kind_(Kind::Float), f_(v) {}
    FormatArg(double v) : kind_(Kind::Float), f_(v) {}
    FormatArg(long double v) : kind_(Kind::Float), f_(static_cast<double>(v)) {}
    FormatArg(char c) : kind_(Kind::Text), s_(&c_, 1), c_(c) {}
    FormatArg(const char* s) : kind_(Kind::Text), s_(s ? s : "") {}
    FormatArg(std::string_view s) : kind_(Kind::Text), s_(s) {}
    FormatArg(const std::string& s) : kind_(Kind::Text), s_(s) {}
    FormatArg(bool) = delete;
    FormatArg(const FormatArg& o) : kind_(o.kind_), i_(o.i_), u_(o.u_), f_(o.f_), s_(o.s_), c_(o.c_) {
        if (o.s_.data() == &o.c_) s_ = std::string_view(&c_, 1);
    }
    FormatArg& operator=(const FormatArg&) = delete;

    Kind kind() const { return kind_; }
    int64_t integer() const { return i_; }
    uint64_t unsignedValue() const { return u_; }
    double floating() const { return f_; }
    std::string_view text() const { return s_; }

private:
    Kind kind_;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    double f_ = 0;
    std::string_view s_;
    char c_ = 0;
};

std::string FormatArgs(std::string_view format, const FormatArg* args, size_t count);

// Appends value as "%.<precision>g" writes it; FloatToStr is precision 15.
void AppendGeneralFloat(std::string& out, double value, int precision);

// value as the picture "0.00000E+00" writes it with `decimals` digits after the point: one
// digit before it, a signed exponent of at least two digits ("1.23456E-03", "-4.50000E+12").
std::string FormatFloatExponent(double value, int decimals);

template <class... A>
std::string Format(std::string_view format, const A&... args) {
    if constexpr (sizeof...(A) == 0) {
        return FormatArgs(format, nullptr, 0);
    } else {
        const FormatArg list[] = {FormatArg(args)...};
        return FormatArgs(format, list, sizeof...(A));
    }
}

}  // namespace vexel
