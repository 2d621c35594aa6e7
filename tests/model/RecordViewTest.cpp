#include <gtest/gtest.h>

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

TEST(RecordView, RecordNameIsTheExactSixColumns) {
    EXPECT_TRUE(RecordIs("ATOM      1", "ATOM  "));
    EXPECT_TRUE(RecordIs("TER   ", "TER   "));
    EXPECT_FALSE(RecordIs("TER", "TER   "));   // shorter than six columns
    EXPECT_FALSE(RecordIs("atom      1", "ATOM  "));
    EXPECT_FALSE(RecordIs("", "ATOM  "));
}

TEST(RecordView, FiveColumnNumbersAsFormat) {
    for (const int32_t v : {0, 1, -1, 42, 9999, 99999, 100000, -9999, -10000, 2147483647, -2147483647 - 1}) {
        std::string out = "CONECT";
        AppendFiveColumns(out, v);
        EXPECT_EQ(out, "CONECT" + Format("%5d", v)) << v;
    }
}

// The sort order of the structure text: CompareText's, letter case ignored, whatever byte
// differs first.
TEST(RecordView, CaseIgnoringOrderAsCompareText) {
    const std::vector<std::string> words = {"",       "a",       "A",      "ab",   "aB",     "Ab",      "b",
                                            "_",      "[",       "`",      "{",    "ATOM  ", "atom  1", "ATOM  2",
                                            "\xE9",   "\xC9",    "z",      "Z",    "1",      " ",       "CONECT    1",
                                            "CONECT", "conect2", "\x7f",   "~"};
    for (const std::string& a : words)
        for (const std::string& b : words)
            EXPECT_EQ(LessIgnoringCase(a, b), CompareText(a, b) < 0) << '"' << a << "\" \"" << b << '"';
}

}  // namespace
}  // namespace vexel::test
