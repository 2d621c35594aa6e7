// The fragment count a pair table claims (the I field of its last row) against the rows it has:
// a damaged last row that claims twelve thousand fragments in a table of two rows is refused
// before any n-by-n table or dump is made, while one of few pairs among many fragments is still
// read. A table that stops inside a row is refused for that, not for its claim.
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/fmo/FmoReaderWorld.h"
#include "tests/fmo/FixedColumns.h"

namespace vexel::test {
namespace {

// A row of the current PIEDA layout for the pair (i, j).
std::string Row(int i, int j) {
    std::string l;
    Put(l, 1, 5, IntToStr(i));
    Put(l, 6, 10, IntToStr(j));
    Put(l, 11, 13, "C1");
    Put(l, 14, 16, "0");
    Put(l, 17, 23, "1.50");
    Put(l, 24, 31, "0.0100");
    const char* terms[] = {"-5.500", "0.500", "-5.000", "-4.000", "1.000", "-1.500", "-0.700"};
    const int cols[][2] = {{32, 41}, {42, 50}, {51, 60}, {61, 70}, {71, 79}, {80, 88}, {89, 97}};
    for (int k = 0; k < 7; ++k) Put(l, cols[k][0], cols[k][1], terms[k]);
    return l;
}

std::string TableOf(const std::vector<std::pair<int, int>>& pairs) {
    std::string t = "    I    J DL  Z    R   Q(I->J)  EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix    Edisp\n"
                    " ----\n";
    for (const auto& [i, j] : pairs) t += Row(i, j) + "\n";
    return t + "\n";
}

class FmoPairTableClaims : public FmoReaderWorld {
protected:
    void ReadText(const std::string& text) {
        const std::string out = WriteTempFile("run.out", text);
        WriteTempFile("run.inp", "");
        Read(out);
    }
};

TEST_F(FmoPairTableClaims, ALastRowBeyondTheRowsIsRefusedBeforeAnyTable) {
    ReadText(FmoOutput(TableOf({{2, 1}, {12000, 1}})));
    EXPECT_TRUE(Logged("Warning : The last row of the pair table names fragment 12000, more than its 2 rows can "
                       "describe; it is not read."));
    EXPECT_EQ(res.PIEDA_NumFrag, 0);
    EXPECT_TRUE(res.PIEDA_Tot.Empty());
    EXPECT_FALSE(res.PairTableReadLast);
    EXPECT_FALSE(FileExists("PIEDA_Tot.txt"));
}

TEST_F(FmoPairTableClaims, ATableOfFewRowsIsWeighedByItsLastRowOnly) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> pairs;
        int fragments;  // 0: refused as a table that stops inside a row
    };
    const Case cases[] = {
        {"complete", {{2, 1}, {3, 1}, {3, 2}}, 3},
        {"stopping in the pairs of the last fragment", {{2, 1}, {3, 1}, {3, 2}, {4, 1}}, 0},
        {"one pair", {{2, 1}}, 2},
        {"a few pairs of many fragments", {{3, 1}, {300, 299}}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        res = FmoResultSet{};
        w.log.Clear();
        ReadText(FmoOutput(TableOf(c.pairs)));
        EXPECT_FALSE(LoggedContaining("rows can describe"));
        if (c.fragments == 0) {
            EXPECT_TRUE(LoggedContaining("inside row 4 after 1 of its 3 pairs; the table is not read."));
            EXPECT_FALSE(res.PairTableReadLast);
            continue;
        }
        EXPECT_EQ(res.PIEDA_NumFrag, c.fragments);
        ASSERT_EQ(res.PIEDA_Tot.Rows(), c.fragments);
        const auto [i, j] = c.pairs.back();
        EXPECT_DOUBLE_EQ(res.PIEDA_Tot[i - 1][j - 1], -5.0);
        EXPECT_TRUE(res.PairTableReadLast);
    }
}

}  // namespace
}  // namespace vexel::test
