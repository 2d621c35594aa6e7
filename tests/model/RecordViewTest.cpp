/*
 * Checks the helpers that cut and read fixed-column record lines. For the most part the general
 * text functions serve as the reference: both are run on the same awkward inputs and must give the
 * same value or the same error. The record name test instead states its results outright. The
 * tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/RecordView.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel::test {
namespace {

// The in-place cuts give exactly what the string helpers give, at every edge of the line.
TEST(RecordView, ColumnsAndTrimsCutAsCopyAndTrim) {
    struct Cut {
        std::string line;
        int64_t index, count;
    };
    // Positions count from 1. The ATOM line has 26 characters, so a cut at 22 of length 6 runs one
    // past the end, 26 is the last character, 27 lies just behind it and 40 far behind it. The
    // other rows cover an empty line, a start at or below zero, a count of zero or less, and
    // control characters at the ends for the trims.
    const std::vector<Cut> cuts = {
        {"ATOM      1  N   GLY A   1", 1, 6},  {"ATOM      1  N   GLY A   1", 7, 5}, {"ATOM      1  N   GLY A   1", 22, 6},
        {"ATOM      1  N   GLY A   1", 26, 8}, {"ATOM      1  N   GLY A   1", 27, 3}, {"ATOM      1  N   GLY A   1", 40, 8},
        {"TER", 1, 6},                         {"", 1, 6},                          {"CONECT", 0, 3},
        {"CONECT", -5, 20},                    {"CONECT", 3, 0},                    {"CONECT", 3, -1},
        {" \t x \r\n", 1, 7},                  {"\x01\x02 ab\x7f", 1, 7},           {"     ", 1, 5},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.line + " @" + std::to_string(c.index) + "," + std::to_string(c.count));
        const std::string copied = Copy(c.line, c.index, c.count);
        EXPECT_EQ(Columns(c.line, c.index, c.count), copied);
        EXPECT_EQ(Trimmed(Columns(c.line, c.index, c.count)), Trim(copied));
        EXPECT_EQ(TrimmedRight(Columns(c.line, c.index, c.count)), TrimRight(copied));
    }
}

TEST(RecordView, RecordNameIsTheSixColumnsPaddedWithBlanks) {
    // The second argument is always six characters long, and a shorter line counts as padded with
    // blanks: "TER" equals "TER   ", while "TE" and "TERM" do not. Letter case matters.
    EXPECT_TRUE(RecordIs("ATOM      1", "ATOM  "));
    EXPECT_TRUE(RecordIs("TER   ", "TER   "));
    EXPECT_TRUE(RecordIs("TER", "TER   "));   // trailing blanks stripped by another tool
    EXPECT_TRUE(RecordIs("END", "END   "));
    EXPECT_FALSE(RecordIs("TE", "TER   "));
    EXPECT_FALSE(RecordIs("TERM", "TER   "));
    EXPECT_FALSE(RecordIs("TER", "TERM  "));
    EXPECT_FALSE(RecordIs("atom      1", "ATOM  "));
    EXPECT_FALSE(RecordIs("", "ATOM  "));
    EXPECT_EQ(RecordName6("TER").View(), "TER   ");
    EXPECT_EQ(RecordName6("HETATM    1").View(), "HETATM");
}

TEST(RecordView, FiveColumnNumbersAsFormat) {
    // 99999 and -9999 just fill the five columns; 100000 and -10000 are wider, and as with %5d all
    // their digits are written. The smallest value is spelled as a subtraction because 2147483648
    // does not fit a 32-bit int.
    for (const int32_t v : {0, 1, -1, 42, 9999, 99999, 100000, -9999, -10000, 2147483647, -2147483647 - 1}) {
        std::string out = "CONECT";
        AppendFiveColumns(out, v);
        EXPECT_EQ(out, "CONECT" + Format("%5d", v)) << v;
    }
}

// Numbers are read as StrToInt and StrToFloat read them, errors included, whichever way.
TEST(RecordView, FieldNumbersAsTheTextConversions) {
    for (const std::string field : {"1", "   12", "-7", "  -42", "0", "-0", "999999999", "2147483647", "-2147483648",
                                    "2147483648", "12 ", " 1 2", "+5", "$1A", "0x1A", "", "   ", "-", "1.5", "a1",
                                    "0000000012", "\t3"}) {
        SCOPED_TRACE('"' + field + '"');
        int32_t expected = 0, got = 0;
        // The list does not say which fields are valid; TryStrToInt decides, and both field
        // readers have to agree with it, the throwing one by raising EConvertError.
        const bool ok = TryStrToInt(field, expected);
        EXPECT_EQ(TryFieldToInt(field, got), ok);
        if (ok) {
            EXPECT_EQ(got, expected);
            EXPECT_EQ(FieldToInt(field), expected);
        } else {
            EXPECT_THROW(FieldToInt(field), EConvertError);
        }
    }
    // The long numbers are there for rounding. The digits of 9007199254.740993 without the point
    // make 2^53 + 1, which a double cannot hold, so collecting digits and scaling them afterwards
    // could end on a different double.
    for (const std::string field : {"12.345", "-12.345", "  -0.000", "0.001", "-999.999", "1234.567", "+1.5",
                                    " 3.25 ", "123456789.012345", "1234567890.123456", "0.1", "-0.3", "17",
                                    "1.", ".5", "1e3", "-1.5E-2", "NAN", "inf", "", "1.2.3", "12a.5", "1 .5",
                                    "9007199254.740993", "0.000000000000001"}) {
        SCOPED_TRACE('"' + field + '"');
        double expected = 0;
        if (TryStrToFloat(field, expected)) {
            const double got = FieldToFloat(field);
            // NaN is not equal to itself, so it needs a check of its own.
            if (std::isnan(expected)) {
                EXPECT_TRUE(std::isnan(got));
            } else {
                EXPECT_EQ(got, expected);
                // 0.0 and -0.0 compare equal, so the sign of a field such as "-0.000" has to be
                // compared separately.
                EXPECT_EQ(std::signbit(got), std::signbit(expected)) << got;
            }
        } else {
            EXPECT_THROW(FieldToFloat(field), EConvertError);
        }
    }
}

// The sort order of the structure text: CompareText's, letter case ignored, whatever byte
// differs first.
TEST(RecordView, CaseIgnoringOrderAsCompareText) {
    // "[", "_" and "`" lie between "Z" and "a" in ASCII, so folding letters to upper or to lower
    // case orders them differently against letters. The last bytes above 0x7f test values that are
    // negative where char is signed.
    const std::vector<std::string> words = {"",       "a",       "A",      "ab",   "aB",     "Ab",      "b",
                                            "_",      "[",       "`",      "{",    "ATOM  ", "atom  1", "ATOM  2",
                                            "\xE9",   "\xC9",    "z",      "Z",    "1",      " ",       "CONECT    1",
                                            "CONECT", "conect2", "\x7f",   "~"};
    // Every ordered pair is compared, each word with itself too, where neither may come first; a
    // sort relies on that.
    for (const std::string& a : words)
        for (const std::string& b : words)
            EXPECT_EQ(LessIgnoringCase(a, b), CompareText(a, b) < 0) << '"' << a << "\" \"" << b << '"';
}

}  // namespace
}  // namespace vexel::test
