/*
 * Checks the text records made from a list of atoms, the model built from them, and the scanner
 * that finds marker words in output lines. AppendRoadStructure writes atom lines and CONECT lines
 * into a text list; when that list is the molecule's PdbBuffer, BuildRoadModel turns it into atoms
 * and bonds. The scanner tests compare bit masks, one bit for each marker, and require a scan over
 * joined sets to agree with scanning each set alone.
 */
#include "results/StructureRoad.h"

#include <gtest/gtest.h>

#include <cmath>

#include "results/MarkerScan.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Keeps the order of the text, so the first entry belongs to the first atom that has a bond.
std::vector<std::string> Conects(const TStringList& text) {
    std::vector<std::string> out;
    for (const std::string& l : text)
        if (l.rfind("CONECT", 0) == 0) out.push_back(l);
    return out;
}

TEST(StructureRoad, AtomLineColumns) {
    // Record name, serial, symbol and blanks fill 30 columns (6 + 5 + 3 + 16), then three
    // coordinates of eight follow, 54 in all.
    EXPECT_EQ(RoadAtomLine(1, {"C", 1.5, -2.25, 0}), "HETATM    1  C" + std::string(16, ' ') + "   1.500  -2.250   0.000");
    EXPECT_EQ(RoadAtomLine(12, {"CL", 0, 0, 0}).substr(6, 8), "   12 CL");
    // A coordinate too wide for its field widens the line; nothing is cut.
    EXPECT_GT(RoadAtomLine(1, {"C", 10000, 0, 0}).size(), 54u);
}

struct PairCase {
    const char* A;
    const char* B;
    double D;
    bool Bonded;
};

// The two atoms lie on the x axis at the given distance. A bond is written from both ends, so a
// bonded pair yields two CONECT lines and an unbonded pair none.
TEST(StructureRoad, BondPerceptionByTheDistanceRule) {
    const PairCase cases[] = {
        {"H", "H", 0.74, false},  // two hydrogens never
        {"C", "H", 1.6, false},   // below BondCriterion but not below HX_Max
        {"C", "H", 1.0, true},
        {"C", "C", 2.1, false},   // strict comparison
        {"S", "S", 2.3, true},    // the long-bond list
        {"C", "C", 2.3, false},
        {"H1", "C", 1.6, true},   // only the exact label "H" is hydrogen
    };
    Settings settings;
    for (const PairCase& c : cases) {
        TStringList text;
        AppendRoadStructure({{c.A, 0, 0, 0}, {c.B, c.D, 0, 0}}, settings, text);
        const auto conect = Conects(text);
        EXPECT_EQ(conect.size(), c.Bonded ? 2u : 0u) << c.A << "-" << c.B << " at " << c.D;
        if (c.Bonded) {
            EXPECT_EQ(conect[0], "CONECT    1    2");
            EXPECT_EQ(conect[1], "CONECT    2    1");
        }
    }
}

TEST(StructureRoad, AllPartnersStandOnOneLine) {
    // A sulphur with ten close carbons around it: every partner on its line.
    std::vector<RoadAtom> atoms{{"S", 0, 0, 0}};
    // Ten carbons stand 36 degrees apart, every second one raised by 0.9, which puts them 1.8 or
    // about 2.01 from the sulphur, within its bonding distance.
    for (int i = 0; i < 10; ++i) atoms.push_back({"C", 1.8 * std::cos(i * 0.6283), 1.8 * std::sin(i * 0.6283), 0.9 * (i % 2)});
    TStringList text;
    AppendRoadStructure(atoms, Settings{}, text);
    const auto conect = Conects(text);
    ASSERT_FALSE(conect.empty());
    // Six characters for "CONECT" and eleven serials of five: the sulphur itself and its ten
    // partners.
    EXPECT_EQ(conect[0].size(), 6u + 5u * 11u);
}

// 9999.000 and -999.000 just fill a field of eight characters, while 10000.000 needs nine. The
// message counts atoms from 1, so the second one is "Atom #2".
TEST(StructureRoad, WideValuesAreRefused) {
    std::string problem;
    EXPECT_TRUE(RoadAtomsFit({{"C", 9999.0, -999.0, 0}}, problem));
    EXPECT_FALSE(RoadAtomsFit({{"C", 0, 0, 0}, {"C", 10000.0, 0, 0}}, problem));
    EXPECT_NE(problem.find("Atom #2"), std::string::npos);
    EXPECT_FALSE(RoadAtomsFit({{"CLX1", 0, 0, 0}}, problem));
}

TEST(StructureRoad, BuildKeepsTheReadersExactCoordinates) {
    ResultsWorld w;
    w.menu.AutoCentering.Checked = true;
    w.session.HessGroupReady = true;
    w.session.HasGamessPreciseCoords = true;
    w.session.GamessPreciseX = {0, 0.96};
    w.session.GamessPreciseY = {0, 0};
    w.session.GamessPreciseZ = {0, 0};
    // BuildRoadModel works on the text in PdbBuffer, so the structure must be written there first.
    // The exact coordinates set above hold one entry for each of its two atoms.
    AppendRoadStructure({{"O", 0, 0, 0}, {"H", 0.96, 0, 0}}, w.settings, w.mol.PdbBuffer);
    ModelContext ctx = w.Context();
    EXPECT_TRUE(BuildRoadModel(ctx));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.BondCount, 1);
    // The build keeps the exact coordinates, but it clears the Hessian group flag and switches
    // automatic centring off.
    EXPECT_TRUE(w.session.HasGamessPreciseCoords);
    EXPECT_FALSE(w.session.HessGroupReady);
    EXPECT_FALSE(w.menu.AutoCentering.Checked);
    EXPECT_TRUE(w.log.Contains("*** Auto Centering : OFF ***"));
}

TEST(StructureRoad, NoAtomKeepsTheArrays) {
    ResultsWorld w;
    ModelContext ctx = w.Context();
    // PdbBuffer is still empty, so the build finds no atom, reports it and returns false.
    EXPECT_FALSE(BuildRoadModel(ctx));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom!"));
}

TEST(MarkerScan, FindsEveryMarkerWithoutRegardToCase) {
    MarkerSet set({"FINAL", "ENERGY IS", "E=", "Fragment Molecular Orbital", "IS"});
    // Bit i stands for marker i of the list. FINAL, ENERGY IS and IS are bits 0, 1 and 4;
    // overlapping markers are both found.
    EXPECT_EQ(set.Scan(" final r-b3lyp energy is  -1.0"), 0b10011u);
    EXPECT_EQ(set.Scan("NSERCH:  E= 1"), 0b00100u);
    EXPECT_EQ(set.Scan("the FRAGMENT MOLECULAR ORBITAL method"), 0b01000u);
    EXPECT_EQ(set.Scan(""), 0u);
    EXPECT_EQ(set.Scan("FINA"), 0u);
    EXPECT_TRUE(ContainsNoCase("Execution of Firefly begun", "FIREFLY"));
    EXPECT_FALSE(ContainsNoCase("Fire fly", "FIREFLY"));
    // Columns count from 1 and the last one is included, and blanks are trimmed. A start beyond
    // the end of the text gives an empty string.
    EXPECT_EQ(Field("  ab  cd", 1, 4), "ab");
    EXPECT_EQ(Field("abc", 5, 9), "");
}

TEST(MarkerScan, JoinedSetsFindWhatEachSetFinds) {
    // Overlapping sets (a marker in both, one inside another's), as the FMO and GAMESS sets are.
    const MarkerSet a({"EXECUTION OF GAMESS BEGUN", "E=", "NSERCH:", "Ecorr", "IFG", "DeltaQ"});
    const MarkerSet b({"EXECUTION OF GAMESS BEGUN", "FINAL", "ENERGY IS", "E(MP2)=", "CORR", "STEP CPU"});
    // Markers stand at the start, at the end and behind 15, 16 or 38 other characters. "FINA" and
    // "E(MP2" are markers cut short at the end of the line and must not be found.
    const std::vector<std::string> table = {
        "",
        "E",
        "E=",
        " NSERCH:   3  E=   -1.5",
        " execution of gamess begun",
        " EXECUTION OF GAMESS BEGUN",
        "corr/uncorr Ecorr",
        "                                                                 ifg",
        "      1.0      2.0      3.0      4.0      5.0      6.0      7.0  E(MP2)=",
        " STEP CPU TIME =     0.62 TOTAL CPU TIME =       1490.5 (     24.8 MIN)",
        "    IFG  DELTAQ  final energy IS",
        "1234567890123456E=",
        "123456789012345E=",
        "12345678901234567890123456789012345678final",
        "FINA",
        "E(MP2",
    };
    // Every line alone, and all of them together as one load marks them (batches of four lines
    // of different lengths side by side, stretches of marked lines and of unmarked numbers).
    for (const std::string& line : table) {
        // Each joined set writes to a word of its own, in the order in which the sets are given.
        uint64_t both[2] = {};
        uint64_t* outs[2] = {&both[0], &both[1]};
        const std::string_view view = line;
        MarkerSet::Joined({&a, &b}).ScanBatchWords(&view, outs, 1);
        EXPECT_EQ(both[0], a.Scan(line)) << line;
        EXPECT_EQ(both[1], b.Scan(line)) << line;
    }
    TextLines lines;
    for (int copy = 0; copy < 150; ++copy) {
        for (const std::string& line : table) lines.Add(line);
        // Copies 0, 50 and 100 are each followed by 2000 lines of plain numbers, which gives long
        // stretches without a marker between the marked ones.
        if (copy % 50 == 0)
            for (int k = 0; k < 2000; ++k) lines.Add("   1.25   -3.5   " + std::to_string(k));
    }
    LineMarks ofA, ofB;
    MarkLineRange(lines, 0, lines.Count(), {{&a, &ofA}, {&b, &ofB}});
    ASSERT_EQ(ofA.Count(), lines.Count());
    ASSERT_EQ(ofB.Count(), lines.Count());
    for (int i = 0; i < lines.Count(); ++i) {
        EXPECT_EQ(ofA.Bits(i), a.Scan(lines[i])) << lines[i];
        EXPECT_EQ(ofB.Bits(i), b.Scan(lines[i])) << lines[i];
    }
    // Joining the same sets again must return the same object, not build a second one.
    EXPECT_EQ(&MarkerSet::Joined({&a, &b}), &MarkerSet::Joined({&a, &b}));
    EXPECT_EQ(MarkerSet::Joined({&a, &b}).Words(), 2u);
    EXPECT_EQ(a.Scan(" NSERCH:   3  E=   -1.5"), 0b110u);
    EXPECT_EQ(b.Scan("    IFG  DELTAQ  final energy IS"), 0b110u);
    // CORR is bit 4 and is set once, however often the word occurs in the line.
    EXPECT_EQ(b.Scan("corr/uncorr Ecorr"), 0b10000u);
}

}  // namespace
}  // namespace vexel
