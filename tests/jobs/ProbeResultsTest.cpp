/*
 * Checks the way from the output files of a probe series to colours. The readers pull values out
 * of NBO and NEDA output and report trouble through flags or a problem text. NormalizeNbo scales
 * its values to levels from 0 to 10 and NormalizeNeda to levels from -5.01 to 5.01, and these are
 * the ranges that the colour functions divide into bins. The rest covers the colours kept in an
 * ini file, stale outputs in a series folder and the file of probe points.
 */
#include "jobs/ProbeResults.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/TextLines.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// A failed load is reported with EXPECT because the ASSERT macros cannot be used in a function
// that returns a value.
TextLines Load(const std::string& relative) {
    TextLines l;
    EXPECT_TRUE(l.TryLoadFromFile(test::OwnFixture(relative))) << relative;
    return l;
}

TEST(NboOutput, LastStericLineAndBothDonorAcceptorBlocksInOnePass) {
    const NboOutputValues v = ReadNboOutput(Load("jobs/paa/nbo/1.out"));
    EXPECT_TRUE(v.Problem.empty()) << v.Problem;
    EXPECT_TRUE(v.HasSteric);
    EXPECT_EQ(v.StericText, "12.500");  // the last of two
    EXPECT_DOUBLE_EQ(v.Steric, 12.5);
    EXPECT_DOUBLE_EQ(v.DA12, 2.0);      // CR stripped: the block lines are 80 characters
    EXPECT_DOUBLE_EQ(v.DA21, 0.5);
    const NboOutputValues empty = ReadNboOutput(Load("jobs/paa/nbo/2.out"));
    // A heading without block lines sets the flag with a sum of zero. That differs from 3.out,
    // where no heading is found and the flag stays false.
    EXPECT_TRUE(empty.HasDA12);
    EXPECT_DOUBLE_EQ(empty.DA12, 0);  // a heading followed at once by another line
    const NboOutputValues none = ReadNboOutput(Load("jobs/paa/nbo/3.out"));
    EXPECT_FALSE(none.HasSteric || none.HasDA12 || none.HasDA21);
}

TEST(NboOutput, BlockEndsAtTheFirstLineOfAnotherLengthAndBadFieldsAreNamed) {
    // The value sits in a field of ten characters after 54 others, and 16 more bring the line to
    // the 80 that mark it as part of the block.
    const std::string row = std::string(54, ' ') + "      1.50" + std::string(16, ' ');
    ASSERT_EQ(row.size(), 80u);
    // The second line has 81 characters and ends the block, so the third is not added and the sum
    // stays 1.5 instead of 3.
    EXPECT_DOUBLE_EQ(ReadNboOutput(TextLines{" FROM UNIT  1 TO UNIT  2", row, row + " ", row}).DA12, 1.5);
    const NboOutputValues bad = ReadNboOutput(TextLines{" from unit  1 to unit  2", std::string(54, ' ') + "       abc" + std::string(16, ' ')});
    // Lines are counted from 1 with the heading as the first. The lower-case heading is recognised
    // too, or the bad field would go unnoticed.
    EXPECT_NE(bad.Problem.find("line 2"), std::string::npos) << bad.Problem;
}

TEST(NedaOutput, TermsFlagsAndOverflowMarks) {
    struct Case {
        const char* file;
        bool usable, united, broken, invalid, cutShort, tooLarge;
        double e;
    };
    // Among these files, 2.out is the one that sets a warning flag and stays usable: a term too
    // large for its field does not spoil the total.
    for (const Case& c : {Case{"1.out", true, false, false, false, false, false, -4.25},
                          Case{"2.out", true, false, false, false, false, true, 2.5},
                          Case{"3.out", false, true, false, false, false, false, 0},
                          Case{"4.out", false, false, true, false, false, false, 0},
                          Case{"5.out", false, false, false, true, false, false, 0},
                          Case{"6.out", false, false, false, false, true, false, 0}}) {
        const NedaOutputTerms t = ReadNedaOutput(Load(std::string("jobs/paa/neda/") + c.file));
        SCOPED_TRACE(c.file);
        EXPECT_TRUE(t.Problem.empty()) << t.Problem;
        EXPECT_EQ(t.Usable(), c.usable);
        EXPECT_EQ(t.United, c.united);
        EXPECT_EQ(t.Broken, c.broken);
        EXPECT_EQ(t.Invalid, c.invalid);
        EXPECT_EQ(t.CutShort, c.cutShort);
        EXPECT_EQ(t.TooLarge, c.tooLarge);
        if (c.usable) {
            EXPECT_DOUBLE_EQ(t.Terms[10], c.e);
        }
    }
    const NedaOutputTerms one = ReadNedaOutput(Load("jobs/paa/neda/1.out"));  // the last summary counts
    const std::array<double, kNedaTerms> expected{-1.5, -3.25, -0.5, -2.0, 0.75, 0.25, -3.75, 1.0, 0.5, 0.25, -4.25};
    for (int i = 0; i < kNedaTerms; ++i) EXPECT_DOUBLE_EQ(one.Terms[static_cast<size_t>(i)], expected[static_cast<size_t>(i)]) << i;
    const NedaOutputTerms stars = ReadNedaOutput(Load("jobs/paa/neda/2.out"));
    // A field filled with overflow marks is read as zero, while the other terms keep their values.
    EXPECT_DOUBLE_EQ(stars.Terms[3], 0);  // XC
    EXPECT_DOUBLE_EQ(stars.Terms[8], 0);  // SE1
}

TEST(NboNormalisation, StericMinimumFromTheFirstValueDonorAcceptorFromZero) {
    EXPECT_EQ(NormalizeNbo({5, 10, 0}, true), (std::vector<double>{5, 10, 0}));
    // Steric values are scaled between their minimum and maximum, so 2 and 4 become 0 and 10.
    // Donor-acceptor values are scaled from zero, so the same pair becomes 2 / 4 * 10 = 5 and 10.
    // Equal steric values have no range to divide by and become 0.
    EXPECT_EQ(NormalizeNbo({2, 4}, true), (std::vector<double>{0, 10}));
    EXPECT_EQ(NormalizeNbo({2, 4}, false), (std::vector<double>{5, 10}));
    EXPECT_EQ(NormalizeNbo({3, 3, 3}, true), (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(NormalizeNbo({}, true).empty());
}

TEST(NboColours, BinsOfTheLegend) {
    struct Case {
        double level;
        RGBA colour;
    };
    // Levels outside 0 to 10 and NaN fall back to white, the colour of level 0. The upper end is
    // included: 10 shares the bin of 9.
    for (const Case& c : {Case{0, {1, 1, 1, 1}}, Case{0.5, {0, 0.15f, 0.88f, 1}}, Case{1, {0.57f, 0.57f, 0.9f, 1}},
                          Case{4.99, {0, 1, 0, 1}}, Case{8, {0.95f, 0.24f, 0, 1}}, Case{9, {1, 0, 1, 1}},
                          Case{10, {1, 0, 1, 1}}, Case{10.5, {1, 1, 1, 1}}, Case{-1, {1, 1, 1, 1}},
                          Case{std::nan(""), {1, 1, 1, 1}}})
        EXPECT_EQ(NboLevelColour(c.level), c.colour) << c.level;
    // The bytes 0x00, 0x26 and 0xE0 are 0, 38 and 224; divided by 255 they give the 0, 0.15 and
    // 0.88 expected for level 0.5 above.
    EXPECT_EQ(NboPanelColour(1), 0x0026E0);
}

TEST(NedaNormalisation, SidesApartAndEqualValuesAtTheEnds) {
    ProbeAnalysisResults r;
    // Each sign is scaled by itself to a width of 5 and then moved 0.01 away from zero: 1 gives (1
    // - 1) / (3 - 1) * 5 + 0.01 = 0.01, and 3 gives 5.01. The shift keeps the smallest value of a
    // side distinct from a true zero, which stays 0.
    const std::vector<double> l = NormalizeNeda({1, 3, 0, -2, -4}, r);
    EXPECT_DOUBLE_EQ(l[0], 0.01);
    EXPECT_DOUBLE_EQ(l[1], 5.01);
    EXPECT_DOUBLE_EQ(l[2], 0);
    EXPECT_DOUBLE_EQ(l[3], -0.01);
    EXPECT_DOUBLE_EQ(l[4], -5.01);
    EXPECT_DOUBLE_EQ(r.pmax, 3);
    EXPECT_DOUBLE_EQ(r.nmax, -4);
    const std::vector<double> equal = NormalizeNeda({2, 2, -1, -1}, r);
    // With no range on a side, its values go to the outer end, which avoids a division by zero.
    EXPECT_EQ(equal, (std::vector<double>{5.01, 5.01, -5.01, -5.01}));
    EXPECT_DOUBLE_EQ(r.pdd, 0);
    // The result object is reused on purpose: it still holds the negative limits of the call
    // before, and input without negative values must reset them to 0.
    NormalizeNeda({1, 2}, r);
    EXPECT_DOUBLE_EQ(r.nmax, 0);
    EXPECT_DOUBLE_EQ(r.nmin, 0);
}

TEST(NedaColours, LevelTable) {
    struct Case {
        double level;
        bool united;
        int n;
    };
    // The numbers start at 1, so number 12 belongs to index 11 of the colour array. NaN and levels
    // beyond the ends get number 6, the same as zero.
    for (const Case& c : {Case{-5.01, false, 1}, Case{-4, false, 2}, Case{-1, false, 5}, Case{0, false, 6},
                          Case{0.01, false, 7}, Case{4, false, 10}, Case{5.01, false, 11}, Case{0, true, 12},
                          Case{std::numeric_limits<double>::quiet_NaN(), false, 6}, Case{7, false, 6}})
        EXPECT_EQ(NedaColourNumber(c.level, c.united), c.n) << c.level;
}

class NedaColourIni : public test::InOwnFolder {};

TEST_F(NedaColourIni, MissingKeysTakeTheDefaultsAndOnlyTheLowBytesCount) {
    TIniFile ini(test::TempDir() + "/NBONEDA.ini");
    // 263 is 0x107, whose low byte is 7. Green and blue have no key and default to 255; red takes
    // the lowest byte of the packed colour.
    ini.WriteInteger("Color3", "ncl3_R", 256 + 7);
    const NedaColours c = ReadNedaColours(ini);
    EXPECT_EQ(c[2], 7 | (255 << 8) | (255 << 16));
    EXPECT_EQ(c[0], DefaultNedaColours()[0]);
    NedaColours changed = c;
    changed[11] = 0x123456;
    WriteNedaColours(ini, changed);
    EXPECT_EQ(ReadNedaColours(TIniFile(test::TempDir() + "/NBONEDA.ini")), changed);
    EXPECT_EQ(NedaColourRGBA(0x0000FF), (RGBA{1, 0, 0, 1}));
}

class ProbeSeriesReading : public test::InOwnFolder {};

TEST_F(ProbeSeriesReading, OutputOlderThanItsInputCountsAsMissing) {
    const std::string dir = test::TempDir();
    test::WriteTempFile(dir + "/1.out", " Total steric exchange energy:      1.000\n");
    test::WriteTempFile(dir + "/2.out", " Total steric exchange energy:      2.000\n");
    test::WriteTempFile(dir + "/2.gjf", "newer input");
    // The time is set relative to the input's own, so the order does not depend on how fast the
    // files were written or on the clock's resolution.
    std::filesystem::last_write_time(dir + "/2.out", std::filesystem::last_write_time(dir + "/2.gjf") - std::chrono::hours(1));
    Log log;
    const ProbeSeriesRead r = ReadProbeSeries(dir, 3, true, log);
    EXPECT_TRUE(r.Problem.empty());
    // Point 1 counts although it has no input to compare with, point 2 is stale and point 3 has no
    // output.
    EXPECT_EQ(r.Present, (std::vector<char>{1, 0, 0}));
    EXPECT_TRUE(log.Contains("### 2.out is older than 2.gjf (an earlier series): it counts as missing."));
    EXPECT_TRUE(std::filesystem::exists(dir + "/2.out"));
}

TEST_F(ProbeSeriesReading, ProbePointFileNamesTheBadLine) {
    const std::string path = test::WriteTempFile("Vexel.ver", "    0.000     0.000     2.000\r\n    0.000       abc     3.000\r\n");
    std::vector<ProbePoint> points{{9, 9, 9}};
    std::string problem;
    EXPECT_FALSE(ReadProbePointFile(path, points, problem));
    EXPECT_NE(problem.find("line 2"), std::string::npos) << problem;
    EXPECT_EQ(points.size(), 1u);
    ASSERT_TRUE(ReadProbePointFile(test::OwnFixture("jobs/paa/nbo/Vexel.ver"), points, problem));
    ASSERT_EQ(points.size(), 4u);
    EXPECT_DOUBLE_EQ(points[3].z, 5);
}

}  // namespace
}  // namespace vexel
