/*
 * Pins the text that a printf-like formatter produces, first through tables of format, arguments
 * and expected output, then through random doubles. Most tables pass through one helper that hands
 * the formatter a pointer and a count, while a few tests call the variadic template or the
 * exponent formatter directly. The random tests compare fixed and scientific output with reference
 * strings built by slow decimal arithmetic on the digits of each double. Both references share the
 * same expansion and digit-rounding helpers, so a change to either helper moves both tests. The
 * samples come from a fixed seed and are the same on each run.
 */
#include "platform/Format.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vexel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* format;
    std::vector<FormatArg> args;
    std::string want;
};

// Feeds each row to FormatArgs as pointer plus count, so a row without arguments passes a count of
// zero and possibly a null pointer.
void ExpectFormats(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The assertion below sits on one source line for all rows, so the trace is what tells
        // which row failed.
        SCOPED_TRACE(std::string(c.format) + " -> [" + c.want + "]");
        EXPECT_EQ(FormatArgs(c.format, c.args.data(), c.args.size()), c.want);
    }
}

// Percent signs pair up from the left: in "a%%%s" the first two print one "%" and the third starts
// the "%s". A pair takes no argument, so "%%d" prints "%d" from an empty list.
TEST(Format, LiteralTextAndPercent) {
    ExpectFormats({
        {"", {}, ""},
        {"plain text", {}, "plain text"},
        {"%%", {}, "%"},
        {"100%% of %d", {5}, "100% of 5"},
        {"%%d", {}, "%d"},
        {"a%%%s", {"b"}, "a%b"},
    });
}

// Width pads the finished text, sign included, while precision sets a minimum digit count without
// the sign: "%6.3d" of -7 becomes "-007" and then gets two spaces. Neither cuts off digits. Under
// %u and %x the int -1 wraps at 32 bits to 4294967295, but -5000000000 does not fit there and
// wraps at 64 bits, giving 2^64 - 5000000000 = 18446744068709551616.
TEST(Format, Integers) {
    ExpectFormats({
        {"%d", {0}, "0"},
        {"%d", {-42}, "-42"},
        {"%5d", {42}, "   42"},
        {"%5d", {-42}, "  -42"},
        {"%5d", {123456}, "123456"},
        {"%-5d|", {42}, "42   |"},
        {"%10d", {int64_t{-1234567890123}}, "-1234567890123"},
        {"%10d", {2147483647}, "2147483647"},
        {"%.3d", {-7}, "-007"},
        {"%.3d", {7}, "007"},
        {"%.3d", {1234}, "1234"},
        {"%6.3d", {-7}, "  -007"},
        {"%-6.3d|", {7}, "007   |"},
        {"%.0d", {0}, "0"},
        {"%d", {INT64_MIN}, "-9223372036854775808"},
        {"%d", {UINT64_MAX}, "18446744073709551615"},
        {"%d", {uint8_t{200}}, "200"},
        {"%d", {int8_t{-100}}, "-100"},
        {"%u", {42}, "42"},
        {"%u", {-1}, "4294967295"},
        {"%u", {int64_t{-5000000000}}, "18446744068709551616"},
        {"%u", {UINT64_MAX}, "18446744073709551615"},
        {"%.4u", {5u}, "0005"},
        {"%x", {255}, "FF"},
        {"%x", {0}, "0"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%x", {INT32_MIN}, "80000000"},
        {"%x", {int64_t{-5000000000}}, "FFFFFFFED5FA0E00"},
        {"%x", {int64_t{0x123456789A}}, "123456789A"},
        {"%x", {UINT64_MAX}, "FFFFFFFFFFFFFFFF"},
        {"%.4x", {10}, "000A"},
        {"%6x", {0xabc}, "   ABC"},
        {"%06x", {0xFF}, "    FF"},  // no zero flag: "06" is the width
        {"%.6x", {0xFF}, "0000FF"},
        {"%D %U %X", {5, 6, 0xab}, "5 6 AB"},
    });
}

// Without a precision two decimals are printed. The row with 0.49999999999999994 holds the largest
// double below one half: adding 0.5 to it in floating point already yields 1, so rounding by
// adding a half and truncating would print "1" here.
TEST(Format, Fixed) {
    ExpectFormats({
        {"%f", {1.0}, "1.00"},
        {"%5f", {5.0}, " 5.00"},
        {"%10f", {-1.5}, "     -1.50"},
        {"%8.3f", {1.23456}, "   1.235"},
        {"%8.3f", {-12.3456}, " -12.346"},
        {"%8.3f", {-0.0004}, "  -0.000"},  // a negative value keeps its sign
        {"%8.3f", {-0.0}, "   0.000"},     // minus zero does not
        {"%17.10f", {3.14159265358979}, "     3.1415926536"},
        {"%17.10f", {-1234.5}, " -1234.5000000000"},
        {"%12.5f", {-123.456789}, "  -123.45679"},
        {"%12.5f", {0.0}, "     0.00000"},
        {"%3.4f", {12.5}, "12.5000"},  // wider than the width
        {"%-8.2f|", {3.14159}, "3.14    |"},
        {"%.0f", {0.49999999999999994}, "0"},
        {"%.0f", {1234.0}, "1234"},
        {"%f", {1e20}, "100000000000000000000.00"},
        {"%.2f", {1e-300}, "0.00"},
        {"%F", {2.0}, "2.00"},
        {"%.1f", {3}, "3.0"},  // integer arguments are taken as floats
        {"%.1f", {7u}, "7.0"},
        {"%.1f", {1.5f}, "1.5"},
        {"%.25f", {0.5}, "0.500000000000000000"},  // at most 18 decimals
    });
}

// Ties such as 0.125, 2.5 and 12250 are exact in binary, so rounding half to even would give 0.12,
// 2 and 1.22E+004 and fail. For %e and %g the precision counts significant digits, which is why
// 12250 at three digits is a tie. A carry out of the top digit raises the exponent, as in 9.5 at
// one digit giving 1E+001.
TEST(Format, DecimalRoundingSendsExactTiesAwayFromZero) {
    ExpectFormats({
        {"%.2f", {0.125}, "0.13"},
        {"%.2f", {-0.125}, "-0.13"},
        {"%.2f", {0.375}, "0.38"},
        {"%.0f", {0.5}, "1"},
        {"%.0f", {2.5}, "3"},
        {"%.0f", {-2.5}, "-3"},
        {"%.0f", {3.5}, "4"},
        {"%.1f", {0.25}, "0.3"},
        {"%.1f", {99.25}, "99.3"},
        {"%.0f", {9.5}, "10"},     // the bump carries into a new digit
        {"%.0f", {999.5}, "1000"},
        {"%.1f", {-9.95}, "-9.9"},  // 9.95 is 9.9499999... in binary: no tie
        {"%.2f", {1.005}, "1.00"},  // 1.00499999...
        {"%.2f", {9.995}, "9.99"},
        {"%.3f", {2.0625}, "2.063"},
        {"%.4f", {1.00005}, "1.0001"},  // 1.0000500000000001...: above the tie
        {"%.3e", {12345.0}, "1.23E+004"},
        {"%.3e", {12250.0}, "1.23E+004"},
        {"%.3e", {-12250.0}, "-1.23E+004"},
        {"%.2e", {0.125}, "1.3E-001"},
        {"%.1e", {25.0}, "3E+001"},
        {"%.1e", {9.5}, "1E+001"},
        {"%.2g", {0.125}, "0.13"},
        {"%.3g", {2.5e-7}, "2.5E-7"},
        {"%.1g", {2.5}, "3"},
        {"%.1g", {9.5}, "1E1"},
        {"%.0n", {2.5}, "3"},
    });
}

// The precision is the number of significant digits, not decimals, so "%.3e" prints two decimals,
// and 0 acts like 1. The default is 15 digits, and the exponent has a sign and at least three
// digits. The literal 5e-324 stands for the smallest subnormal double, whose exact value begins
// 4.94, hence that text.
TEST(Format, Scientific) {
    ExpectFormats({
        {"%e", {-0.0000123456789012345}, "-1.23456789012345E-005"},
        {"%e", {1.0}, "1.00000000000000E+000"},
        {"%e", {0.0}, "0.00000000000000E+000"},
        {"%e", {-0.0}, "0.00000000000000E+000"},
        {"%e", {1e100}, "1.00000000000000E+100"},
        {"%.3e", {1.7976931348623157e308}, "1.80E+308"},
        {"%.3e", {5e-324}, "4.94E-324"},
        {"%.3e", {0.001}, "1.00E-003"},
        {"%.2e", {9.96}, "1.0E+001"},
        {"%.1e", {7.0}, "7E+000"},
        {"%.0e", {7.0}, "7E+000"},
        {"%12.3e", {1.5}, "   1.50E+000"},
        {"%-12.3e|", {1.5}, "1.50E+000   |"},
        {"%E", {2.0}, "2.00000000000000E+000"},
        {"%.3e", {100}, "1.00E+002"},
        {"%.30e", {0.1}, "1.00000000000000006E-001"},  // at most 18 digits of 0.10000000000000000555...
    });
}

// Here the count means digits after the point, unlike the precision of %e. With five decimals,
// 0.9999996 is 9.999996E-01, which rounds up to ten and must be renormalized to 1.00000E+00.
TEST(Format, FloatExponentPictureKeepsTwoExponentDigitsUnlessAThirdIsNeeded) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    for (const Case& c : std::initializer_list<Case>{{0.0, 5, "0.00000E+00"},
                                                     {1.234564e-3, 5, "1.23456E-03"},
                                                     {0.9999996, 5, "1.00000E+00"},
                                                     {-45e10, 5, "-4.50000E+11"},
                                                     {2.5e-120, 5, "2.50000E-120"},
                                                     {7.0, 0, "7E+00"}})
        EXPECT_EQ(FormatFloatExponent(c.value, c.decimals), c.text) << c.value;
}

// Trailing zeros are dropped, and the exponent has neither plus sign nor padding. Plain notation
// holds while the integer part fits the precision, 15 digits by default: 1e14 has 15 digits and is
// written out, 1e15 has 16 and turns into "1E15". On the small side 0.0001 stays plain and 1e-5
// does not.
TEST(Format, General) {
    ExpectFormats({
        {"%g", {0.0}, "0"},
        {"%g", {-0.0}, "0"},
        {"%g", {100.0}, "100"},
        {"%g", {0.1}, "0.1"},
        {"%g", {-1.5}, "-1.5"},
        {"%g", {1e-5}, "1E-5"},
        {"%g", {0.0001}, "0.0001"},
        {"%g", {1.5e20}, "1.5E20"},
        {"%g", {1e15}, "1E15"},
        {"%g", {1e14}, "100000000000000"},
        {"%g", {1.0 / 3.0}, "0.333333333333333"},
        {"%G", {1e-100}, "1E-100"},
        {"%.3g", {123.0}, "123"},
        {"%.3g", {1234.0}, "1.23E3"},
        {"%.3g", {0.0001234}, "0.000123"},
        {"%8.3g", {3.14159}, "    3.14"},
        {"%g", {12}, "12"},
    });
}

// Separators have to be placed after rounding, since the carry can create a new group: 999.5 at no
// decimals becomes 1000 and then "1,000". They count towards the width, so the eight characters of
// "1,234.50" get four spaces in a field of 12.
TEST(Format, Thousands) {
    ExpectFormats({
        {"%n", {0.5}, "0.50"},
        {"%n", {123.0}, "123.00"},
        {"%n", {1234.5}, "1,234.50"},
        {"%.1n", {1234567.25}, "1,234,567.3"},
        {"%n", {-1234567.891}, "-1,234,567.89"},
        {"%.0n", {123456.0}, "123,456"},
        {"%.0n", {999.5}, "1,000"},
        {"%.0n", {-999999.5}, "-1,000,000"},
        {"%12n", {1234.5}, "    1,234.50"},
        {"%-12n|", {1234.5}, "1,234.50    |"},
        {"%.2n", {-0.001}, "-0.00"},
        {"%N", {1e6}, "1,000,000.00"},
    });
}

// Width and left alignment still apply to these words, while the precision has no effect on them.
// Infinity keeps its minus sign.
TEST(Format, NanAndInfinity) {
    ExpectFormats({
        {"%f", {kNaN}, "NAN"},
        {"%6f", {kInf}, "   INF"},
        {"%8.3f", {-kInf}, "    -INF"},
        {"%-6e|", {-kInf}, "-INF  |"},
        {"%e", {kNaN}, "NAN"},
        {"%g", {kNaN}, "NAN"},
        {"%g", {kInf}, "INF"},
        {"%n", {-kInf}, "-INF"},
    });
}

TEST(Format, Text) {
    const std::string owned = "owned";
    // The explicit length keeps the "b"; building from the literal alone would stop at the NUL and
    // leave just "a".
    const std::string withNul("a\0b", 3);
    const std::string_view view = "view";
    // Precision truncates before width pads: "%5.2s" cuts "abc" to "ab" and then adds three
    // spaces. A null C string prints as empty text, and an embedded NUL does not end a std::string
    // argument.
    ExpectFormats({
        {"%s", {"abc"}, "abc"},
        {"%s", {owned}, "owned"},
        {"%s", {view}, "view"},
        {"%s", {'x'}, "x"},
        {"%s", {withNul}, withNul},
        {"%s", {""}, ""},
        {"%s", {static_cast<const char*>(nullptr)}, ""},
        {"%-3s|", {"a"}, "a  |"},
        {"%-3s|", {"abcd"}, "abcd|"},
        {"%6s", {"C"}, "     C"},
        {"%.2s", {"abc"}, "ab"},
        {"%.0s", {"abc"}, ""},
        {"%.5s", {"abc"}, "abc"},
        {"%5.2s", {"abc"}, "   ab"},
        {"%-5.2s|", {"abc"}, "ab   |"},
        {"%S", {"up"}, "up"},
        {"[%s|%s]", {"", ""}, "[|]"},
    });
}

// An index also moves the position for what follows: after "%1:s" a plain "%s" takes argument 2,
// and "%2:d %0:d %d" prints arguments 2, 0 and 1. A star takes its number from the list ahead of
// the value, so "%*.*f" uses up width, precision and value in that order.
TEST(Format, IndexAndStar) {
    ExpectFormats({
        {"%1:s %0:s", {"a", "b"}, "b a"},
        {"%1:s %s", {"a", "b", "c"}, "b c"},
        {"%0:s%0:s", {"a"}, "aa"},
        {"%2:d %0:d %d", {1, 2, 3}, "3 1 2"},
        {"%1:-4d|", {1, 2}, "2   |"},
        {"%1:6.2f", {1, 2.5}, "  2.50"},
        {"%*d", {5, 42}, "   42"},
        {"%-*d|", {4, 7}, "7   |"},
        {"%*d", {-5, 42}, "42"},  // a negative width counts as none
        {"%.*f", {3, 1.0}, "1.000"},
        {"%*.*f", {8, 2, 3.14159}, "    3.14"},
        {"%*s", {3u, "a"}, "  a"},
        {"%.*s", {2, "abc"}, "ab"},
        {"%.f", {2.5}, "3"},  // a point without digits is precision 0
        {"%d %s %.2f %x", {1, "x", 2.0, 255}, "1 x 2.00 FF"},
    });
}

// Goes through the variadic template, so the conversion of each C++ type to an argument is tested
// along with the text. The value 1.25f is an exact tie and prints as 1.3.
TEST(Format, TemplateTakesEveryArgumentType) {
    const std::string s = "str";
    EXPECT_EQ(Format("%s|%s|%s|%s", s, "lit", 'c', std::string_view("sv")), "str|lit|c|sv");
    EXPECT_EQ(Format("%d %d %d %d", short{-3}, 4L, 5LL, int8_t{6}), "-3 4 5 6");
    EXPECT_EQ(Format("%u %u %d", 7u, size_t{8}, uint16_t{9}), "7 8 9");
    EXPECT_EQ(Format("%.1f %.1f %.1f", 1.25f, 2.5, 3.5L), "1.3 2.5 3.5");
    EXPECT_EQ(Format("no args"), "no args");
    EXPECT_EQ(Format("%4d%4d%4d", 1, 2, 3), "   1   2   3");
}

// Integers are accepted by %f, but floats are rejected by %d, %u and %x, and numbers by %s. An
// argument counts as missing once the position runs past the list: "%1:s %s" with two arguments
// asks for index 2, and "%*d" with one argument spends it on the width.
TEST(Format, ArgumentErrorsThrowConvertError) {
    struct ErrorCase {
        const char* format;
        std::vector<FormatArg> args;
        bool missing;  // else invalid
    };
    const std::vector<ErrorCase> cases = {
        {"%d", {1.5}, false},
        {"%x", {1.5}, false},
        {"%u", {"1"}, false},
        {"%d", {"12"}, false},
        {"%d", {'1'}, false},
        {"%f", {"1.5"}, false},
        {"%e", {'x'}, false},
        {"%s", {1}, false},
        {"%s", {1.5}, false},
        {"%s", {2u}, false},
        {"%q", {1}, false},
        {"%c", {'x'}, false},
        {"%ld", {1}, false},
        {"abc%", {}, false},
        {"%5", {1}, false},
        {"%-", {1}, false},
        {"%1:", {1, 2}, false},
        {"%.", {1.0}, false},
        {"%*d", {"x", 1}, false},
        {"%.*f", {1.5, 1.0}, false},
        {"%d", {}, true},
        {"%s", {}, true},
        {"%d %d", {1}, true},
        {"%2:d", {1, 2}, true},
        {"%*d", {5}, true},
        {"%1:s %s", {"a", "b"}, true},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.format);
        const std::string want = c.missing
                                     ? "No argument for format '" + std::string(c.format) + "'"
                                     : "Format '" + std::string(c.format) + "' invalid or incompatible with argument";
        try {
            FormatArgs(c.format, c.args.data(), c.args.size());
            // Reached when the call above returns normally. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            EXPECT_EQ(std::string(e.what()), want);
        }
    }
}

// ---- Rounding against the exact decimal expansion ------------------------------------------

// |x| written out exactly: every double has at most 1074 decimals.
std::string ExactExpansion(double x) {
    std::string buf(1500, '\0');
    // With 1100 decimals nothing is rounded and the text has a point. The longest result is 309
    // integer digits, the point and 1100 decimals, 1410 characters, which fits the buffer. The
    // value must be finite, because the callers split the text at the point.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(x), std::chars_format::fixed, 1100);
    buf.resize(static_cast<size_t>(r.ptr - buf.data()));
    return buf;
}

// Rounds a digit string at `keep` digits by the next digit alone: "5" and above goes up, which
// is away from zero for an exact tie as well. True when the carry adds a digit in front.
bool RoundDigits(std::string& digits, size_t keep) {
    // The deciding digit has to be read before the resize drops it. For 0.125 at two decimals the
    // digits start "0125" and keep is 3, so the "5" turns "012" into "013".
    const bool up = keep < digits.size() && digits[keep] >= '5';
    digits.resize(keep);
    if (!up) return false;
    for (size_t i = keep; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    // Reached when all kept digits were nines: "995" at two digits becomes "00" and then "100",
    // one digit longer than keep.
    digits.insert(digits.begin(), '1');
    return true;
}

// Looks at the value before rounding, so -0.0004 keeps its minus even when it prints as zero,
// while minus zero gets none.
std::string Sign(double x) { return std::signbit(x) && x != 0 ? "-" : ""; }

std::string ReferenceFixed(double x, int decimals) {
    const std::string exact = ExactExpansion(x);
    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1);
    size_t integerDigits = point;
    // The index of the point equals the number of integer digits, and a carry adds one: 9.996 at
    // two decimals becomes "1000" with two integer digits, so the point lands in "10.00".
    if (RoundDigits(digits, point + static_cast<size_t>(decimals))) ++integerDigits;
    if (decimals > 0) digits.insert(integerDigits, ".");
    return Sign(x) + digits;
}

std::string ReferenceScientific(double x, int significant) {
    const std::string exact = ExactExpansion(x);
    const size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1);
    // Needs a nonzero x; for zero there is no such digit and the position would be npos.
    const size_t first = digits.find_first_not_of('0');
    // For 1234.5 the point is at 4 and the first digit at 0, giving 3; for 0.125 both are at 1,
    // giving -1.
    int exponent = static_cast<int>(point) - static_cast<int>(first) - 1;
    digits.erase(0, first);
    if (RoundDigits(digits, static_cast<size_t>(significant))) {
        // After a carry the string is one digit too long and ends in zero. For 9.96 at two digits,
        // "100" is cut to "10" and the exponent rises to 1.
        digits.pop_back();
        ++exponent;
    }
    std::string out = Sign(x) + digits.substr(0, 1);
    if (significant > 1) out += "." + digits.substr(1);
    std::string e = std::to_string(std::abs(exponent));
    while (e.size() < 3) e.insert(e.begin(), '0');
    return out + "E" + (exponent < 0 ? "-" : "+") + e;
}

std::vector<double> RoundingSamples() {
    // The standard fixes the output sequence of this engine for a given seed, whereas the library
    // distributions may differ between implementations; plain remainders keep the samples the same
    // everywhere.
    std::mt19937_64 rng(20240611);
    std::vector<double> values;
    for (int i = 0; i < 3000; ++i) {
        // Dyadic values: many are exact ties at a few decimals or significant digits.
        const auto numerator = static_cast<double>(static_cast<int64_t>(rng() % 2000001) - 1000000);
        // Dividing by a power of two up to 2^13 is exact here, so 1 with a shift of 3 gives
        // precisely 0.125, a tie at two decimals.
        values.push_back(std::ldexp(numerator, -static_cast<int>(rng() % 14)));
        // Short decimals: near ties that are not exact.
        values.push_back(numerator / std::pow(10.0, static_cast<double>(rng() % 7)));
        // Any finite double.
        double any = 0;
        // Random bit patterns spread over the whole exponent range, subnormals included. NaN and
        // infinity are drawn again because the exact expansion needs a finite value.
        do any = std::bit_cast<double>(rng());
        while (!std::isfinite(any));
        values.push_back(any);
    }
    return values;
}

TEST(FormatRounding, FixedMatchesTheExactExpansion) {
    for (const double x : RoundingSamples()) {
        if (std::fabs(x) > 1e30) continue;  // long integer parts add nothing here
        for (int decimals = 0; decimals <= 6; ++decimals) {
            const std::string got = Format("%.*f", decimals, x);
            if (got != ReferenceFixed(x, decimals)) {
                // Seventeen significant digits identify a double uniquely, so the printed value
                // can be used to reproduce the failure.
                ADD_FAILURE() << "value " << Format("%.17e", x) << " with " << decimals << " decimals: " << got
                              << " vs " << ReferenceFixed(x, decimals);
                // Stops at the first mismatch, since one rounding error could otherwise flood the
                // log with thousands of failures.
                return;
            }
        }
    }
}

TEST(FormatRounding, ScientificMatchesTheExactExpansion) {
    for (const double x : RoundingSamples()) {
        // The scientific reference looks for a leading nonzero digit, which zero lacks.
        if (x == 0) continue;
        // Odd counts from 1 to 17 stay below the 18 digits at which %e stops, beyond which the
        // reference would print more digits than the formatter.
        for (int significant = 1; significant <= 17; significant += 2) {
            const std::string got = Format("%.*e", significant, x);
            if (got != ReferenceScientific(x, significant)) {
                ADD_FAILURE() << "value " << Format("%.17e", x) << " with " << significant << " digits: " << got
                              << " vs " << ReferenceScientific(x, significant);
                return;
            }
        }
    }
}

}  // namespace
}  // namespace vexel
