/*
 * Checks the reader of number columns from cube files and the size check on grids. AddColumn
 * builds text in the files' layout, with six fields of 13 characters a line and a new line for
 * each column, and ReadCubeColumns reads it back from a given first line. A refused read must
 * return false with a message and leave the output vector as it was.
 */
#include "results/CubeColumns.h"

#include <gtest/gtest.h>

#include "tests/results/CubeFixtures.h"

namespace vexel {
namespace {

// One column of n values, six 13-character fields a line, value v at position p = p + 0.5.
void AddColumn(TStringList& lines, int n, double base) {
    std::string line;
    for (int p = 0; p < n; ++p) {
        line += test::FortranE("%13.5E", base + p + 0.5);
        // The line is closed after six values or at the end of the column, so the next column
        // cannot share it.
        if ((p + 1) % 6 == 0 || p + 1 == n) {
            lines.Add(line);
            line.clear();
        }
    }
}

TEST(CubeColumns, ColumnsStartOnNewLinesAndKeepFileOrder) {
    TStringList lines{"header"};
    AddColumn(lines, 41, 0);    // 6 full lines and one of five values
    AddColumn(lines, 41, 100);
    ASSERT_EQ(lines.Count(), 1 + 2 * 7);
    std::vector<double> v;
    std::string problem;
    int next = 0;
    ASSERT_TRUE(ReadCubeColumns(lines, 1, 2, 41, v, problem, {}, &next)) << problem;
    ASSERT_EQ(v.size(), 82u);
    EXPECT_DOUBLE_EQ(v[0], 0.5);
    EXPECT_DOUBLE_EQ(v[40], 40.5);
    EXPECT_DOUBLE_EQ(v[41], 100.5);
    // The line after the data: 1 header and 2 * 7 value lines.
    EXPECT_EQ(next, 15);
    // 41 values need 7 lines, since the last, short line counts in full.
    EXPECT_EQ(CubeColumnLines(41 * 41, 41), 41 * 41 * 7);
    EXPECT_EQ(CubeColumnLines(1600, 120), 1600 * 20);  // three orbitals of 40 points: 20 full lines
}

TEST(CubeColumns, RefusesWhatTheFileDoesNotHoldAndLeavesTheOutputAlone) {
    TStringList lines;
    AddColumn(lines, 12, 0);
    AddColumn(lines, 12, 0);
    lines.Add("  1.00000E+00  x.00000E+00");
    const std::vector<double> before{7};
    struct Case {
        const char* what;
        int first;
        int64_t columns, perColumn;
        const char* problem;
    };
    const Case cases[] = {
        {"a column more than the file holds", 0, 3, 12, "needs 6 value lines"},
        {"a field that is no number", 4, 1, 2, "not a number"},
        {"a start beyond the end", 9, 1, 1, "needs 1 value lines"},
        {"no values at all", 0, 0, 12, "out of range"},
        {"an absurd size", 0, int64_t{1} << 40, 1 << 20, "out of range"},
    };
    for (const Case& c : cases) {
        // Begins with a value of its own, so that clearing or partly filling the output would be
        // noticed.
        std::vector<double> v = before;
        std::string problem;
        EXPECT_FALSE(ReadCubeColumns(lines, c.first, c.columns, c.perColumn, v, problem)) << c.what;
        EXPECT_EQ(v, before) << c.what;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << c.what << ": " << problem;
    }
}

TEST(CubeColumns, ShortLastLineGivesEmptyFieldsThatAreRefused) {
    TStringList lines{"  1.00000E+00  2.00000E+00"};
    std::vector<double> v;
    std::string problem;
    // The line holds two fields, so the third is empty and must not be read as 0.
    EXPECT_FALSE(ReadCubeColumns(lines, 0, 1, 3, v, problem));
    EXPECT_TRUE(ReadCubeColumns(lines, 0, 1, 2, v, problem)) << problem;
}

TEST(CubeColumns, SizeCheckRefusesEmptyAndHugeGrids) {
    std::string problem;
    EXPECT_TRUE(CubeSizeFits(100, 100, 100, 1, problem));
    EXPECT_FALSE(CubeSizeFits(0, 100, 100, 1, problem));
    EXPECT_FALSE(CubeSizeFits(100, -3, 100, 1, problem));
    // About 10^15 points, far more than a 32-bit product could hold.
    EXPECT_FALSE(CubeSizeFits(99999, 99999, 99999, 1, problem));
    EXPECT_NE(problem.find("too large"), std::string::npos);
}

}  // namespace
}  // namespace vexel
