#include "model/ConectTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::Bonds;
using test::Build;
using test::Column;
using test::Conect;
using test::ModelWorld;
using test::Short;

// n carbons 5 Angstrom apart along x: far enough that no distance rule bonds them.
std::vector<std::string> Carbons(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back(Short(i, "C", 5.0 * i, 0, 0));
    return lines;
}

std::vector<std::string> With(std::vector<std::string> lines, const std::vector<std::string>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

struct ConectTable : ::testing::Test {
    ModelWorld w;
    void SetUp() override { w.settings.AllowedIsolatedAtoms = 1000; }
};

TEST_F(ConectTable, SinglePartnerRecordsAreMergedPerAtomWithPartnersAscending) {
    Build(w, With(Carbons(4), {Conect({3, 1}), Conect({1, 3}), Conect({1, 2}), Conect({2, 1}), Conect({1, 4}),
                               Conect({4, 1})}));
    EXPECT_EQ(w.mol.InputConect, (TStringList{"CONECT    1    2    3    4", "CONECT    2    1", "CONECT    3    1",
                                              "CONECT    4    1"}));
    const TStringList singleForm = w.mol.ConectLines;

    ModelWorld multi;
    multi.settings.AllowedIsolatedAtoms = 1000;
    Build(multi, With(Carbons(4), {Conect({1, 4, 2, 3}), Conect({2, 1}), Conect({3, 1}), Conect({4, 1})}));
    EXPECT_EQ(multi.mol.ConectLines, singleForm);  // the same bonds in the other record form
    EXPECT_EQ(Bonds(multi.mol), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {1, 4}}));
}

TEST_F(ConectTable, OneRecordWithASecondPartnerSwitchesToOneLinePerRecord) {
    Build(w, With(Carbons(4), {Conect({1, 2}), Conect({1, 3, 4}), Conect({2, 1})}));
    EXPECT_EQ(w.mol.InputConect, (TStringList{"CONECT    1    2", "CONECT    1    3    4", "CONECT    2    1"}));
    EXPECT_EQ(w.mol.ConectLines[0], "CONECT    1    2    3    4");  // joined by phase 3
}

TEST_F(ConectTable, MoreThanEightOnePartnerRecordsOfAnAtomGiveSeveralLinesThatPhase3Joins) {
    std::vector<std::string> lines = Carbons(11);
    for (int p = 11; p >= 2; --p) lines.push_back(Conect({1, p}));
    Build(w, lines);
    ASSERT_EQ(w.mol.InputConect.Count(), 2);
    EXPECT_EQ(w.mol.InputConect[0], "CONECT    1    2    3    4    5    6    7    8    9");
    EXPECT_EQ(w.mol.InputConect[1], "CONECT    1   10   11");
    EXPECT_EQ(w.mol.ConectLines[0], "CONECT    1    2    3    4    5    6    7    8    9   10   11");
    // The neighbour table keeps eight partners; atom 1 is the lower end of every bond.
    EXPECT_EQ(Column(w.mol, 0), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(w.mol.BondCount, 8);
}

TEST_F(ConectTable, PartnersAfterColumn56AreIgnored) {
    std::string line = Conect({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});  // ten partners: the tenth in 57-61
    Build(w, With(Carbons(11), {line}));
    EXPECT_EQ(w.mol.InputConect[0], "CONECT    1    2    3    4    5    6    7    8    9   10");
}

TEST_F(ConectTable, RegularLineJoinsRepeatsAndDropsZeros) {
    w.mol.ConectLines = TStringList{"CONECT    5    7    6    7", "CONECT    5    0    4", "CONECT    6    5"};
    ModelContext ctx = w.Context();
    MakeRegularConect(ctx);
    EXPECT_EQ(w.mol.ConectLines, (TStringList{"CONECT    5    4    6    7", "CONECT    6    5"}));
}

TEST_F(ConectTable, ABadFieldLeavesOnlyItsOwnLineUnregularised) {
    w.mol.ConectLines = TStringList{"CONECT    1    3    2", "CONECT    2   ab    1", "CONECT    3    1    1"};
    ModelContext ctx = w.Context();
    MakeRegularConect(ctx);
    EXPECT_EQ(w.mol.ConectLines, (TStringList{"CONECT    1    2    3", "CONECT    2   ab    1", "CONECT    3    1"}));
}

TEST_F(ConectTable, BlankFirstFieldIsAnEmptySlot) {
    // One line per record: columns 12-16 are blank but a later partner is named.
    Build(w, With(Carbons(3), {"CONECT    1         2    3", Conect({2, 1}), Conect({3, 1})}));
    EXPECT_EQ(w.mol.ConectLines[0], "CONECT    1    2    3");
    EXPECT_EQ(w.mol.BondCount, 2);
}

TEST_F(ConectTable, TemplateLinesOfAbsentAtomsNeverReachTheList) {
    w.mol.ResidueConect = TStringList{"CONECT    0    1", "CONECT    2    1"};
    w.mol.InputConect = TStringList{"CONECT    1    2"};
    CombineConectLines(w.mol);
    EXPECT_EQ(w.mol.ConectLines, (TStringList{"CONECT    1    2", "CONECT    2    1"}));
}

TEST_F(ConectTable, CombinedLinesTakeTheOrderOfTheListSort) {
    // The joined list is ordered as the list sort orders the three lists one after another:
    // letter case ignored, equal lines in the order of their lists, whether each list came in
    // order or not. Lines equal but for case ("x", "X") show which list's line comes first.
    struct Case {
        TStringList conect, residue, input;
    };
    const Case cases[] = {
        {{"CONECT    1    2 x", "CONECT    3    4 x"}, {"CONECT    1    2 X", "CONECT    2    1 X"},
         {"conect    1    2 x", "CONECT    4    3 X"}},
        {{"CONECT    3    4 x", "CONECT    1    2 x"}, {"CONECT    1    2 X"}, {"conect    1    2 X"}},
        {{}, {"CONECT    2    1 r", "CONECT    5    1 r"}, {"CONECT    1    2 i", "CONECT    2    1 i"}},
        {{"CONECT    2    1 a"}, {}, {"CONECT    1    2 i", "CONECT    2    1 i", "CONECT    1    9 i"}},
    };
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Lines of few letters, in both cases, of every length about the sixteen bytes the order
    // looks at first (NUL bytes among them, which read like a line's end there), in runs in
    // order and out of it: a fixed seed.
    std::mt19937 random(89);
    const std::string letters = std::string("Cc Oo12", 7) + '\0';
    auto line = [&] {
        std::string l(static_cast<size_t>(random() % 21), ' ');
        for (char& ch : l) ch = letters[random() % letters.size()];
        return l;
    };
    for (int k = 0; k < 40; ++k) {
        Case c;
        for (TStringList* list : {&c.conect, &c.residue, &c.input}) {
            const int n = static_cast<int>(random() % 30);
            for (int i = 0; i < n; ++i) list->Add(line());
            if (random() % 2) list->Sort();
        }
        all.push_back(c);
    }
    for (const Case& c : all) {
        TStringList expected = c.conect;
        expected.AddStrings(c.residue);
        expected.AddStrings(c.input);
        expected.Sort();
        w.mol.ConectLines = c.conect;
        w.mol.ResidueConect = c.residue;
        w.mol.InputConect = c.input;
        CombineConectLines(w.mol);
        EXPECT_EQ(w.mol.ConectLines, expected) << c.conect.Count() << " " << c.residue.Count();
        EXPECT_EQ(w.mol.InputConect, c.input);
    }
}

TEST_F(ConectTable, BondListIsOrderedAndTakesEachBondFromItsLowerSerial) {
    // Atom 3 names 1 only from its own line: no bond. The others name each other.
    Build(w, With(Carbons(5), {Conect({1, 5, 2}), Conect({2, 1, 4}), Conect({3, 1}), Conect({4, 2}), Conect({5, 1})}));
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}, {1, 5}, {2, 4}}));
    EXPECT_DOUBLE_EQ(w.mol.BondLength[1], 20);
}

TEST_F(ConectTable, TerDummyAtomsHaveNoColumnAndAreReported) {
    // Two chains of two atoms joined by CONECT records; the TER records become dummy atoms 3 and 6.
    using test::Atom;
    Build(w, {Atom(1, " C1 ", "LIG", 'A', 1, 0, 0, 0), Atom(2, " C2 ", "LIG", 'A', 1, 1.5, 0, 0),
              test::Ter(3, "LIG", 'A', 1), Atom(4, " C1 ", "LIG", 'B', 1, 9, 0, 0),
              Atom(5, " C2 ", "LIG", 'B', 1, 10.5, 0, 0), test::Ter(6, "LIG", 'B', 1), Conect({1, 2}), Conect({2, 1}),
              Conect({4, 5}), Conect({5, 4})});
    const Molecule& m = w.mol;
    ASSERT_EQ(m.MaxAtmNum, 6);
    EXPECT_EQ(Column(m, 0), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Column(m, 1), (std::vector<int>{2, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Column(m, 2), (std::vector<int>{4, 5, 0, 0, 0, 0, 0, 0, 0}));  // one place lower than its index
    EXPECT_EQ(Column(m, 3), (std::vector<int>{5, 4, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Column(m, 4), std::vector<int>(9, 0));
    EXPECT_EQ(Column(m, 5), std::vector<int>(9, 0));
    EXPECT_TRUE(w.log.Contains("No bond to atom #3"));
    EXPECT_TRUE(w.log.Contains("No bond to atom #6"));
    EXPECT_TRUE(w.log.Contains("--- 2 Quaternary Structures were found ---"));
    EXPECT_TRUE(w.log.Contains("2 bonds  :   6 atoms"));
    EXPECT_EQ(m.TerBondIndex, (std::vector<int32_t>{0, 1}));  // the last bond before each TER
}

TEST_F(ConectTable, PartnersThatNameNoAtomAreNeverUsed) {
    test::BuildExtracted(w, With(Carbons(3), {Conect({1, 2, 99}), Conect({2, 1}), Conect({77, 1})}));
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}}));
    EXPECT_EQ(Column(w.mol, 0), (std::vector<int>{1, 2, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(w.log.Contains("### 1 CONECT record(s) of atoms that do not exist were ignored."));
    EXPECT_TRUE(w.log.Contains("### CONECT records name atoms that do not exist: 0 line(s) and 1 partner(s) ignored."));
}

TEST_F(ConectTable, RepeatedSerialsAreReportedAndBondsGoToTheFirstAtom) {
    // Serials 1, 1, 2 in a text that reached the builder as it stands.
    test::BuildExtracted(w, {Short(1, "C", 0, 0, 0), Short(1, "C", 50, 0, 0), Short(2, "C", 3, 0, 0), Conect({1, 2}), Conect({2, 1})});
    ASSERT_EQ(w.mol.BondCount, 1);
    EXPECT_DOUBLE_EQ(w.mol.BondLength[0], 3);  // measured from the first atom numbered 1
    EXPECT_TRUE(w.log.Contains(
        "### 1 atom(s) repeat the serial number of an earlier atom (first: #1). Bonds naming such a serial go to its "
        "first atom."));
}

TEST_F(ConectTable, DrawingAnglesOfBonds) {
    struct Case {
        double x, y, z, theta, phi;
    };
    const Case cases[] = {{0, 0, 1.5, 0, 90}, {0, 0, -1.5, 180, 90}, {0, 0, 0, 90, 90},
                          {1.5, 0, 0, 90, 0}, {0, -1.5, 0, 90, -90}, {-1, 0, 0, 90, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z));
        ModelWorld v;
        Build(v, {Short(1, "C", 0, 0, 0), Short(2, "C", c.x, c.y, c.z), Conect({1, 2}), Conect({2, 1})});
        ASSERT_EQ(v.mol.BondCount, 1);
        EXPECT_NEAR(v.mol.BondAngles[0][0], c.theta, 1e-9);
        EXPECT_NEAR(v.mol.BondAngles[1][0], c.phi, 1e-9);
        EXPECT_NEAR(v.mol.BondLength[0], std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z), 1e-12);
    }
}

TEST(BondSummary, LinesAndTheirSingularForms) {
    struct Case {
        int bonds, atoms;
        const char* line;
    };
    const Case cases[] = {{12, 10, "12 bonds  :   10 atoms"}, {1, 2, "1 bond   :   2 atoms"},
                          {0, 1, "0 bond   :   1 atom"},     {0, 3, "0 bond   :   3 atoms"},
                          {1, 1, "1 bond   :   1 atoms"}};
    for (const Case& c : cases) EXPECT_EQ(BondSummaryLine(c.bonds, c.atoms), c.line);
}

TEST(NoBondMessages, AreLimitedByAllowedIsolatedAtoms) {
    struct Case {
        int allowed, isolated;
        int lines;
        bool suppressed, completed;
    };
    const Case cases[] = {{20, 25, 20, true, true}, {20, 20, 20, true, true}, {20, 19, 19, false, false},
                          {0, 0, 0, false, true},   {3, 1, 1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("allowed " + std::to_string(c.allowed) + ", isolated " + std::to_string(c.isolated));
        ModelWorld w;
        w.settings.AllowedIsolatedAtoms = c.allowed;
        std::vector<std::string> lines = Carbons(c.isolated);
        lines.push_back(Short(c.isolated + 1, "C", -100, 0, 0));  // one bonded pair besides
        lines.push_back(Short(c.isolated + 2, "C", -101.5, 0, 0));
        lines.push_back(Conect({c.isolated + 1, c.isolated + 2}));
        lines.push_back(Conect({c.isolated + 2, c.isolated + 1}));
        Build(w, lines);
        size_t noBond = 0;
        for (const auto& e : w.log.Entries()) noBond += e.rfind("No bond to atom #", 0) == 0;
        // The isolated carbons are too far apart to bond, so the completion changes nothing
        // and the model is not rebuilt (which would report them once more).
        EXPECT_EQ(noBond, static_cast<size_t>(c.lines));
        EXPECT_EQ(w.log.Contains("*** Further \"No bond to atom\" messages are suppressed."), c.suppressed);
        EXPECT_EQ(w.log.Contains("Making bond to isolated atom..."), c.completed);
        EXPECT_EQ(w.session.MissingBondsCompleted, c.completed ? 1 : 0);
    }
}

TEST_F(ConectTable, NoSearchForUnbondedAtomsWhileAPathViewerSteps) {
    w.settings.AllowedIsolatedAtoms = 1;
    w.mol.PathViewerActive = true;
    Build(w, Carbons(3));
    EXPECT_FALSE(w.log.Contains("No bond to atom #1"));
    EXPECT_EQ(w.session.MissingBondsCompleted, 0);
    EXPECT_FALSE(w.log.Contains("0 bond   :   3 atoms"));
}

TEST_F(ConectTable, Phase4RedrawsUnlessSomethingElseWill) {
    struct Case {
        bool showHBonds, lsv1, suppress;
        int paints;  // phase 4, then the driver's own redraw of a skipped phase 5
    };
    const Case cases[] = {{false, false, false, 2}, {true, false, false, 1}, {false, true, false, 1},
                          {false, false, true, 1}};
    for (const Case& c : cases) {
        ModelWorld v;
        v.menu.ShowHydrogenBonds1.Checked = c.showHBonds;
        v.session.LSV1Shown = c.lsv1;
        v.session.SuppressBuildRepaint = c.suppress;
        Build(v, {Short(1, "C", 0, 0, 0)});
        EXPECT_EQ(v.paints, c.paints);
    }
}

TEST_F(ConectTable, SecondaryStructureRangesGetTheLastMatchingBonds) {
    w.mol.HelixStartSerial = {1};
    w.mol.HelixEndSerial = {3};
    w.mol.HelixStartBond = {-1};
    w.mol.HelixEndBond = {-1};
    Build(w, With(Carbons(3), {Conect({1, 2, 3}), Conect({2, 1, 3}), Conect({3, 1, 2})}));
    ASSERT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}, {2, 3}}));
    EXPECT_EQ(w.mol.HelixStartBond[0], 1);
    EXPECT_EQ(w.mol.HelixEndBond[0], 2);
}

}  // namespace
}  // namespace vexel
