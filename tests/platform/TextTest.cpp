/*
 * Checks the string and number helpers against tables that pair an input with its wanted result:
 * cutting, searching, trimming, case, parsing, printing, rounding and the mapping of code-page
 * bytes. Most tests walk their table in one loop and name the row with SCOPED_TRACE, so a failed
 * row is reported and the rest still run. The number parsers come in a throwing, a Try and a Def
 * form, and each row of their tables goes through all three, so that they accept and reject the
 * same text. The locale test changes a setting of the whole process and puts it back when it ends.
 */
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Format.h"

namespace vexel {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The index counts from 1 and a start below 1 is moved up to 1 without shortening the count: index
// -5 with count 2 still gives "ab", not an empty string. A count past the end stops at the end.
// The rows with INT64_MAX and INT64_MIN need an end that is not worked out as a plain index +
// count, which would overflow.
TEST(Copy, IsOneBasedAndClamped) {
    struct Case {
        const char* s;
        int64_t index;
        int64_t count;
        const char* want;
    };
    const std::vector<Case> cases = {
        {"abcdef", 1, 3, "abc"},     {"abcdef", 2, 2, "bc"},      {"abcdef", 4, 100, "def"},
        {"abcdef", 6, 1, "f"},       {"abcdef", 7, 1, ""},        {"abcdef", 100, 5, ""},
        {"abcdef", 0, 2, "ab"},      {"abcdef", -5, 2, "ab"},     {"abcdef", 2, 0, ""},
        {"abcdef", 2, -1, ""},       {"", 1, 1, ""},              {"abcdef", 1, INT64_MAX, "abcdef"},
        {"abcdef", INT64_MIN, 1, "a"}, {"abcdef", INT64_MAX, INT64_MAX, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.s) + " " + std::to_string(c.index) + " " + std::to_string(c.count));
        EXPECT_EQ(Copy(c.s, c.index, c.count), c.want);
    }
}

TEST(Copy, KeepsEmbeddedNulAndHighBytes) {
    // The length is given because a string built from the bare literal would end at the NUL and
    // hold only "a". Bytes 2 to 4 are then the NUL, the b and 0xE9.
    const std::string s("a\0b\xE9", 4);
    EXPECT_EQ(Copy(s, 2, 3), std::string("\0b\xE9", 3));
}

// The result counts from 1, which leaves 0 free to mean not found. An empty sub is never found,
// not even in an empty text, whereas std::string::find reports it at the start.
TEST(Pos, FindsFirstOccurrenceOrZero) {
    struct Case {
        const char* sub;
        const char* s;
        int want;
    };
    const std::vector<Case> cases = {
        {"b", "abcb", 2}, {"cb", "abcb", 3}, {"abcb", "abcb", 1}, {"x", "abcb", 0},
        {"", "abcb", 0},  {"", "", 0},       {"a", "", 0},        {"abcbc", "abcb", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub) + " in " + c.s);
        EXPECT_EQ(Pos(c.sub, c.s), c.want);
    }
}

// The result counts from the start of the text, not from the offset: "b" in "abcb" from 3 gives 4.
// An offset below 1 finds nothing and is not clamped as Copy does. A match must begin at the
// offset or later, so "cb" from 4 gives 0 although it stands at 3.
TEST(PosEx, SearchesFromOffset) {
    struct Case {
        const char* sub;
        const char* s;
        int offset;
        int want;
    };
    const std::vector<Case> cases = {
        {"b", "abcb", 1, 2}, {"b", "abcb", 2, 2}, {"b", "abcb", 3, 4}, {"b", "abcb", 4, 4},
        {"b", "abcb", 5, 0}, {"b", "abcb", 0, 0}, {"b", "abcb", -1, 0}, {"", "abcb", 1, 0},
        {"cb", "abcb", 4, 0}, {"a", "", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sub) + " in " + c.s + " from " + std::to_string(c.offset));
        EXPECT_EQ(PosEx(c.sub, c.s, c.offset), c.want);
    }
}

TEST(Trim, DropsBytesUpToBlankAtTheEnds) {
    struct Case {
        // The texts are std::string and not const char* because one row holds NUL bytes, which
        // must be trimmed like blanks and would otherwise end the text early.
        std::string s;
        std::string both;
        std::string left;
        std::string right;
    };
    // Bytes 0x00 to 0x20 go, and higher ones stay. The rows with 0xA0, 0xE9 and 0xFF hold only if
    // bytes are compared as unsigned: as signed chars they are negative, fall below the blank and
    // would be cut off.
    const std::vector<Case> cases = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\r\na\r\n", "a", "a\r\n", "\t\r\na"},
        {std::string("\0x\0", 3), "x", std::string("x\0", 2), std::string("\0x", 2)},
        {"\x01\x1F z \x7F", "z \x7F", "z \x7F", "\x01\x1F z \x7F"},  // DEL is above blank
        {"\xA0\xE9z\xE9\xA0", "\xA0\xE9z\xE9\xA0", "\xA0\xE9z\xE9\xA0", "\xA0\xE9z\xE9\xA0"},
        {" \xFF ", "\xFF", "\xFF ", " \xFF"},
        {"   ", "", "", ""},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.s + "]");
        EXPECT_EQ(Trim(c.s), c.both);
        EXPECT_EQ(TrimLeft(c.s), c.left);
        EXPECT_EQ(TrimRight(c.s), c.right);
    }
}

TEST(CaseChange, TouchesAsciiLettersOnly) {
    struct Case {
        const char* s;
        const char* upper;
        const char* lower;
    };
    // Bytes from 0x80 up must come through untouched, so the conversion cannot follow a locale's
    // own idea of letters. The row of neighbours catches a range that is one too wide at either
    // end: @ and [ enclose A to Z, the backquote and { enclose a to z.
    const std::vector<Case> cases = {
        {"aZ09_-", "AZ09_-", "az09_-"},
        {"\xE9\xC9x", "\xE9\xC9X", "\xE9\xC9x"},  // Latin-1 letters stay as they are
        {"@[`{", "@[`{", "@[`{"},                 // the neighbours of the letter ranges
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(UpperCase(c.s), c.upper);
        EXPECT_EQ(LowerCase(c.s), c.lower);
    }
}

TEST(CompareText, IgnoresAsciiCase) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    // Folding to upper case decides the order of the signs between the two letter ranges: '_' is
    // 0x5F, above 'A' (0x41) but below 'a' (0x61), so folding to lower case would turn that row's
    // sign round. 0xE9 and 0xC9 are not folded, so they differ.
    const std::vector<Case> cases = {
        {"abc", "ABC", 0},  {"abc", "abd", -1}, {"ABD", "abc", 1}, {"ab", "abc", -1},
        {"abc", "ab", 1},   {"", "", 0},        {"", "a", -1},
        {"_", "a", 1},  // letters compare as upper case, which sorts below '_'
        {"\xE9", "\xC9", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        const int got = CompareText(c.a, c.b);
        // Reduces the result to -1, 0 or 1, since only its sign is promised here and not its size.
        EXPECT_EQ((got > 0) - (got < 0), c.sign);
        EXPECT_EQ(SameText(c.a, c.b), c.sign == 0);
    }
}

TEST(IntToStr, WritesDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    EXPECT_EQ(IntToStr(INT64_MAX), "9223372036854775807");
    // The lowest value has no positive counterpart in 64 bits, so it cannot be written by negating
    // it first.
    EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

TEST(StrToInt, ReadsDecimalAndHexForms) {
    struct Case {
        const char* s;
        int32_t want;
    };
    // Leading blanks, then one sign, then decimal digits or a hex prefix: $, 0x or x in either
    // case. Hex may fill all 32 bits and is taken as the bit pattern, so $FFFFFFFF is -1, while
    // decimal stops at 2147483647. Leading zeros do not count towards the width, as the twelve
    // digits of $000000000001 show.
    const std::vector<Case> cases = {
        {"0", 0},
        {"12", 12},
        {" 12", 12},
        {"   -12", -12},
        {"+5", 5},
        {"-0", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"$1A", 26},
        {"$1a", 26},
        {"0x1a", 26},
        {"0X1A", 26},
        {"x1A", 26},
        {"X1a", 26},
        {"-$1A", -26},
        {"+0x10", 16},
        {"$7FFFFFFF", INT32_MAX},
        {"$FFFFFFFF", -1},  // hex spans the 32-bit pattern
        {"$80000000", INT32_MIN},
        {"$000000000001", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(StrToInt(c.s), c.want);
        // No row wants 99, so a call that returns true without storing its result is noticed, and
        // so is a Def form that falls back to its default.
        int32_t value = 99;
        EXPECT_TRUE(TryStrToInt(c.s, value));
        EXPECT_EQ(value, c.want);
        EXPECT_EQ(StrToIntDef(c.s, 99), c.want);
    }
}

TEST(StrToInt, RejectsEverythingElse) {
    // Blanks are allowed in front only, and a tab is no blank here. $100000000 needs 33 bits and
    // is refused, not cut down to 32. The last text has a NUL after the digit: it must count as a
    // wrong character, not as the end of the text.
    const std::vector<std::string> cases = {
        "",     "   ",        "12 ",         "1.0",        "1e3",  "--1",  "+-1", "- 1",
        "+",    "-",          "$",           "0x",         "x",    "$G",   "0x1G", "12a",
        "\t12", "2147483648", "-2147483649", "$100000000", "1,000", "\xB9", "0$1",
        std::string("1\0", 2),
    };
    for (const std::string& s : cases) {
        SCOPED_TRACE("[" + s + "]");
        // Caught by hand because the message is checked too; EXPECT_THROW looks only at the type.
        try {
            StrToInt(s);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            // what() is a C string, so a NUL in the text ends the message there.
            EXPECT_EQ(std::string(e.what()), ("'" + s + "' is not a valid integer value").c_str());
        }
        int32_t value = 99;
        EXPECT_FALSE(TryStrToInt(s, value));
        // A failed read leaves the caller's variable as it was, so a default may be stored there
        // beforehand.
        EXPECT_EQ(value, 99);
        EXPECT_EQ(StrToIntDef(s, -3), -3);
    }
}

TEST(StrToInt64, HasTheWiderRange) {
    EXPECT_EQ(StrToInt64("2147483648"), 2147483648LL);
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    // The same text is -1 for StrToInt, where it fills all 32 bits; here it fills only half of 64
    // and stays positive. Sixteen F digits are needed to reach -1.
    EXPECT_EQ(StrToInt64("$FFFFFFFF"), 4294967295LL);
    EXPECT_EQ(StrToInt64("$FFFFFFFFFFFFFFFF"), -1);
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_THROW(StrToInt64("-9223372036854775809"), EConvertError);
    EXPECT_THROW(StrToInt64("$10000000000000000"), EConvertError);
    EXPECT_THROW(StrToInt64("99999999999999999999999"), EConvertError);
}

TEST(StrToFloat, ReadsDecimalNumbers) {
    struct Case {
        const char* s;
        double want;
    };
    // The values are compared exactly, so the reader must give the very double the compiler makes
    // of the same literal. Unlike StrToInt, it takes blanks after the number as well. A number too
    // small for a double reads as zero, whereas one too large is refused, as the rejecting test
    // below shows with 1e400.
    const std::vector<Case> cases = {
        {"0", 0.0},
        {"1.5", 1.5},
        {"-1.5", -1.5},
        {"+1.5", 1.5},
        {" 1.5 ", 1.5},
        {"   -2", -2.0},
        {".5", 0.5},
        {"5.", 5.0},
        {"-.5", -0.5},
        {"1e5", 1e5},
        {"1E5", 1e5},
        {"1.5e-3", 1.5e-3},
        {"-2.5E+2", -250.0},
        {"0.1", 0.1},
        {"123456789012345678", 123456789012345678.0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9406564584124654e-324", 5e-324},  // a denormal
        {"1e-400", 0.0},                      // too small reads as zero
        {"0000.0001", 1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(StrToFloat(c.s), c.want);
        double value = 99;
        EXPECT_TRUE(TryStrToFloat(c.s, value));
        EXPECT_EQ(value, c.want);
        EXPECT_EQ(StrToFloatDef(c.s, 99), c.want);
    }
    // -0.0 == 0.0 holds, so only signbit can tell that the minus survived, also when the number
    // shrinks to zero.
    EXPECT_TRUE(std::signbit(StrToFloat("-0")));
    EXPECT_TRUE(std::signbit(StrToFloat("-1e-400")));
}

TEST(StrToFloat, ReadsNanAndInfinityInAnyCase) {
    // NaN is equal to nothing, itself included, so EXPECT_EQ cannot be used here.
    EXPECT_TRUE(std::isnan(StrToFloat("NAN")));
    EXPECT_TRUE(std::isnan(StrToFloat("nan")));
    EXPECT_TRUE(std::isnan(StrToFloat(" NaN ")));
    EXPECT_EQ(StrToFloat("INF"), kInf);
    EXPECT_EQ(StrToFloat("inf"), kInf);
    EXPECT_EQ(StrToFloat("+Inf"), kInf);
    EXPECT_EQ(StrToFloat("-INF"), -kInf);
    EXPECT_EQ(StrToFloat("-inf"), -kInf);
}

TEST(StrToFloat, RejectsEverythingElse) {
    // Some of these are forms the C library's strtod accepts: 0x10, 0X1P3, infinity, -nan and a
    // leading tab. Passing text straight to it would therefore break this test. A D exponent and a
    // decimal comma are refused too, and 1 with 400 zeros is too large although it has no
    // exponent.
    const std::vector<std::string> cases = {
        "1d5",  "1D5",  "1,5",      "",     "  ",        "****", "1e",  "e5",   "--1",
        "0x10", "0X1P3", "1e+",     ".",    "-.",        "+",    "1.5x", "1 5", "1..5",
        "1e5.", "\t1",  "infinity", "-nan", "+-1",       "1e400", "-1e400",
        "1" + std::string(400, '0'), "$10", std::string("1\0", 2),
    };
    for (const std::string& s : cases) {
        SCOPED_TRACE("[" + s + "]");
        try {
            StrToFloat(s);
            ADD_FAILURE() << "no exception";
        } catch (const EConvertError& e) {
            // what() is a C string, so a NUL in the text ends the message there.
            EXPECT_EQ(std::string(e.what()), ("'" + s + "' is not a valid floating point value").c_str());
        }
        double value = 99;
        EXPECT_FALSE(TryStrToFloat(s, value));
        EXPECT_EQ(value, 99);
        EXPECT_EQ(StrToFloatDef(s, -3), -3);
    }
}

TEST(FloatToStr, WritesFifteenSignificantDigits) {
    struct Case {
        double value;
        const char* want;
    };
    // Trailing zeros are dropped, and a zero loses its sign. Plain notation serves from 0.0001 up
    // to below 1E15, the E form outside that, with no plus sign or padding in the exponent. The
    // form is chosen after rounding to 15 digits: 999999999999999.9 becomes 1E15, not sixteen
    // plain digits. Rounding also hides binary noise, so 0.1 + 0.2 prints as 0.3.
    const std::vector<Case> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1.0, "1"},
        {100.0, "100"},
        {-1.5, "-1.5"},
        {123.456, "123.456"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {-2.0 / 3.0, "-0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {-0.00001, "-1E-5"},
        {0.000015, "1.5E-5"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e20, "1.5E20"},
        {999999999999999.9, "1E15"},       // rounds up into the next decade
        {0.000099999999999999999, "0.0001"},  // likewise across the lower boundary
        {123456789012345678.0, "1.23456789012346E17"},
        {1e100, "1E100"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {5e-324, "4.94065645841247E-324"},
        {2.2250738585072014e-308, "2.2250738585072E-308"},
        {0.5, "0.5"},
        {1234567890.125, "1234567890.125"},
        {0.1234567890123456, "0.123456789012346"},
        {kNaN, "NAN"},
        {kInf, "INF"},
        {-kInf, "-INF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FloatToStr(c.value), c.want);
    }
}

TEST(FloatToStr, RoundsExactTiesAwayFromZero) {
    struct Case {
        double value;
        const char* want;
    };
    // A half is exact in binary, so 100000000000000.5 lies precisely between two 15-digit results
    // and the rule for ties decides. The row ending in 1.5 gives 2 under either rule; the one
    // ending in 0.5 tells them apart.
    const std::vector<Case> cases = {
        {100000000000000.5, "100000000000001"},  // exact tie; to-even would give ...000
        {-100000000000000.5, "-100000000000001"},
        {100000000000001.5, "100000000000002"},
        {1000000000000005.0, "1.00000000000001E15"},  // exact tie at the 16th digit
        {0.5000000000000005, "0.500000000000001"},    // no tie: nearest of 0.50000000000000055...
        {0.3000000000000000444, "0.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        EXPECT_EQ(FloatToStr(c.value), c.want);
    }
}

TEST(Round, TiesGoToEven) {
    struct Case {
        double value;
        int64_t round;
        int64_t trunc;
    };
    // Values next to a tie must not be taken for one: 2.4999999999999996 goes to 2 and
    // 2.5000000000000004 to 3. Out of range, both functions stop at the nearest limit, and NaN
    // gives 0; a bare cast to int64_t would be undefined there, so the range has to be tested
    // first. 9223372036854774784 is the largest double below 2^63, as doubles of that size are
    // 1024 apart.
    const std::vector<Case> cases = {
        {0.5, 0, 0},
        {1.5, 2, 1},
        {2.5, 2, 2},
        {3.5, 4, 3},
        {-0.5, 0, 0},
        {-1.5, -2, -1},
        {-2.5, -2, -2},
        {2.4999999999999996, 2, 2},
        {2.5000000000000004, 3, 2},
        {-2.7, -3, -2},
        {1e18, 1000000000000000000LL, 1000000000000000000LL},
        {9.2233720368547748e18, 9223372036854774784LL, 9223372036854774784LL},
        {9.2233720368547758e18, INT64_MAX, INT64_MAX},  // 2^63 is out of range
        {-9.2233720368547758e18, INT64_MIN, INT64_MIN},
        {1e300, INT64_MAX, INT64_MAX},
        {-1e300, INT64_MIN, INT64_MIN},
        {kInf, INT64_MAX, INT64_MAX},
        {-kInf, INT64_MIN, INT64_MIN},
        {kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        // With 15 digits, the rows for 2.5 and its two close neighbours all show "2.5" here; the
        // wanted values in the failure message tell them apart.
        SCOPED_TRACE(FloatToStr(c.value));
        EXPECT_EQ(Round(c.value), c.round);
        EXPECT_EQ(Trunc(c.value), c.trunc);
    }
}

// Label glyphs are looked up by the byte's character in the Windows ANSI code page, not by
// Latin-1: a file's euro sign, dashes and quotes are bytes 0x80 to 0x9F there.
TEST(WindowsAnsiCodePoint, MapsTheBytesOfTheWindowsCodePage) {
    struct Case {
        unsigned char code;
        char32_t unicode;
    };
    const std::vector<Case> cases = {
        {0x41, U'A'},    {0x7F, 0x7F},    {0xA0, 0xA0},    {0xB0, 0xB0},    {0xE9, 0xE9},    {0xFF, 0xFF},
        // the euro sign, quotes, dashes, ellipsis, bullet, trade mark and the letters of the page
        {0x80, 0x20AC},  {0x82, 0x201A},  {0x83, 0x0192},  {0x84, 0x201E},  {0x85, 0x2026},  {0x8A, 0x0160},
        {0x8C, 0x0152},  {0x8E, 0x017D},  {0x91, 0x2018},  {0x92, 0x2019},  {0x93, 0x201C},  {0x94, 0x201D},
        {0x95, 0x2022},  {0x96, 0x2013},  {0x97, 0x2014},  {0x98, 0x02DC},  {0x99, 0x2122},  {0x9A, 0x0161},
        {0x9C, 0x0153},  {0x9E, 0x017E},  {0x9F, 0x0178},
        // unassigned in the page: kept as they are
        {0x81, 0x81},    {0x8D, 0x8D},    {0x8F, 0x8F},    {0x90, 0x90},    {0x9D, 0x9D},
    };
    for (const Case& c : cases) {
        // Cast to int so that the trace shows a number and not the raw byte.
        SCOPED_TRACE(int(c.code));
        EXPECT_EQ(WindowsAnsiCodePoint(c.code), c.unicode);
    }
    // Outside 0x80 to 0x9F the page is Latin-1.
    for (int code = 0; code < 0x100; ++code) {
        // These bytes are left to the table above, since for many of them the character is not the
        // byte's own value: 0x80 is U+20AC.
        if (code >= 0x80 && code <= 0x9F) continue;
        EXPECT_EQ(WindowsAnsiCodePoint(static_cast<unsigned char>(code)), char32_t(code)) << code;
    }
}

// Qt sets the user's locale; numbers must still use ".".
TEST(Locale, NumbersKeepThePointUnderACommaLocale) {
    // Systems spell locale names differently and may have none of these. setlocale returns null
    // and changes nothing for a name it does not know, so the first that works is both found and
    // set by the loop.
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "fr_FR.utf8"};
    const char* chosen = nullptr;
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    if (!chosen) GTEST_SKIP() << "no locale with a decimal comma is installed; skipped";
    // Puts the locale back however the test is left, an exception included. The tests share one
    // process, so a comma locale left behind would reach those that run later. It is declared
    // after the skip, where no locale has been changed yet.
    struct RestoreC {
        ~RestoreC() { std::setlocale(LC_ALL, "C"); }
    } restore;
    EXPECT_EQ(FloatToStr(1.5), "1.5");
    EXPECT_EQ(FloatToStr(1.5e-7), "1.5E-7");
    // The comma from %n is the thousands separator, and it too must not follow the locale: German
    // habits would write 1.234,50.
    EXPECT_EQ(Format("%8.3f|%e|%g|%n", 1.5, 1.5, 1.5, 1234.5), "   1.500|1.50000000000000E+000|1.5|1,234.50");
    EXPECT_EQ(StrToFloat("1.5"), 1.5);
    // The comma stays refused even while the C library itself would read it as the decimal sign.
    EXPECT_THROW(StrToFloat("1,5"), EConvertError);
}

}  // namespace
}  // namespace vexel
