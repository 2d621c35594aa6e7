/*
 * Sets up small models by hand, runs DetectHydrogenBonds on them and checks the report, the bond
 * table, the menu state and the log. SetModel has to come first, since the detection finds the
 * donor of a hydrogen through the bonds in ConRec. The report starts with eight header lines, so a
 * count of 9 means one bond, and ReportLines cuts the header off for comparison. A plain scan over
 * all atoms serves as the reference for a large random model. The last tests save the report
 * through queued prompt answers.
 */
#include "model/HydrogenBonds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

using test::ModelWorld;

// Coordinates default to the origin, which is enough for models that only need a symbol.
struct Atom {
    std::string Symbol;
    double X = 0, Y = 0, Z = 0;
};

// The model as phase 4 leaves it: atoms numbered from 1, and ConRec with one column per bonded
// atom in ascending order, partners ascending.
void SetModel(ModelWorld& w, const std::vector<Atom>& atoms, const std::vector<std::pair<int, int>>& bonds) {
    Molecule& m = w.mol;
    m.MaxAtmNum = static_cast<int32_t>(atoms.size());
    m.AtomSymbol.clear();
    m.AtomX.clear();
    m.AtomY.clear();
    m.AtomZ.clear();
    for (const Atom& a : atoms) {
        m.AtomSymbol.push_back(a.Symbol);
        m.AtomX.push_back(a.X);
        m.AtomY.push_back(a.Y);
        m.AtomZ.push_back(a.Z);
    }
    // One entry more than there are atoms, because atoms are numbered from 1 and entry 0 stays
    // unused.
    std::vector<std::vector<int>> partners(atoms.size() + 1);
    // Each bond is entered from both ends, so either atom can be looked up in row 0 and finds the
    // other as its partner.
    for (auto [a, b] : bonds) {
        partners[static_cast<size_t>(a)].push_back(b);
        partners[static_cast<size_t>(b)].push_back(a);
    }
    // Row 0 holds the atom number and rows 1 to 8 its partners, so a ninth partner would not fit
    // and is left out below.
    SizeTable(m.ConRec, 9, atoms.size());
    size_t column = 0;
    for (size_t k = 1; k <= atoms.size(); ++k) {
        // An atom without bonds gets no column, so a column index is not an atom index: if atom 1
        // is unbonded, column 0 may belong to atom 2.
        if (partners[k].empty()) continue;
        std::sort(partners[k].begin(), partners[k].end());
        m.ConRec[0][column] = static_cast<int32_t>(k);
        for (size_t r = 0; r < partners[k].size() && r < 8; ++r) m.ConRec[r + 1][column] = partners[k][r];
        ++column;
    }
}

std::vector<std::string> ReportLines(const Molecule& m) {
    // The min keeps the start iterator inside the list when it has fewer than eight lines; the
    // result is then empty.
    return std::vector<std::string>(m.HBondList.Lines().begin() + std::min(8, m.HBondList.Count()), m.HBondList.Lines().end());
}

TEST(HydrogenBondDetection, ReportHasEightHeaderLinesWithTheCriteria) {
    ModelWorld w;
    SetModel(w, {{"C"}}, {});
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    const std::vector<std::string> expected = {
        "***** Hydrogen Bond List created by Vexel 27.6.1.64 *****",
        "",
        "Bond Criterion for X-H :  1.5 Angstroms",
        "       H-Bond Criterion:  2.5 Angstroms",
        " H-Bond Angle Criterion:  90 degrees",
        "",
        " X1----------H -  -  -  -X2        H-Bond Length(H-X2)    Angle(X1-H-X2)",
        std::string(73, '='),
    };
    EXPECT_EQ(w.mol.HBondList.Lines(), expected);
    EXPECT_EQ(w.mol.NumHydrogen, 0);
    // Row 0 is for the hydrogens and rows 1 to 7 for their acceptors. The rows exist even without
    // a hydrogen, but have no columns.
    ASSERT_EQ(w.mol.HBondTable.size(), 8u);
    EXPECT_TRUE(w.mol.HBondTable[0].empty());
    EXPECT_FALSE(w.menu.DumpHydrogenBonds1.Enabled);
    EXPECT_TRUE(w.log.Contains("parsing hydrogen bonds..."));
}

TEST(HydrogenBondDetection, WaterPairGivesOneReportLineAndTableEntry) {
    ModelWorld w;
    // O1-H2 ... O3, bent by a few degrees
    SetModel(w, {{"O", 0, 0, 0}, {"H", 0.96, 0, 0}, {"O", 2.9, 0.3, 0}, {"H", 3.2, 1.2, 0}, {"H", 3.5, -0.5, 0}},
             {{1, 2}, {3, 4}, {3, 5}});
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    // From H2 at (0.96, 0) to O3 at (2.9, 0.3) the steps are 1.94 and 0.3, so d is about 1.963.
    const double d = std::sqrt(1.94 * 1.94 + 0.09);
    const double cosine = (-0.96 * 1.94) / (0.96 * d);
    // The sine is derived from the cosine as sqrt((1+c)(1-c)), and atan2 then gives an angle from
    // 0 to 180 degrees, here about 171.2.
    const double angle = std::atan2(std::sqrt((1 + cosine) * (1 - cosine)), cosine) * 180 / 3.141592653589793;
    EXPECT_EQ(ReportLines(w.mol), std::vector<std::string>{Format("%2s%5d%5s%2s%5d%5s%2s%5d%5s%15.6f%18.6f", "O", 1, "  -  ",
                                                                  "H", 2, "  -  ", "O", 3, "     ", d, angle)});
    // The field widths add up to 69: three atoms with 12 characters each, then 15 for the length
    // and 18 for the angle.
    EXPECT_EQ(ReportLines(w.mol)[0].size(), 69u);
    EXPECT_EQ(w.mol.NumHydrogen, 3);
    // These numbers count from 0, while row 0 of HBondTable counts the same atoms from 1 as 2, 4
    // and 5.
    EXPECT_EQ(w.mol.HydrogenList.Lines(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(w.mol.HBondTable[0], (std::vector<int32_t>{2, 4, 5}));
    // A zero means no acceptor. H4 and H5 get none: their own oxygen is nearer than 1.5, and O1 is
    // farther away than 2.5.
    EXPECT_EQ(w.mol.HBondTable[1], (std::vector<int32_t>{3, 0, 0}));
    EXPECT_TRUE(w.menu.DumpHydrogenBonds1.Enabled);
    EXPECT_EQ(w.mol.HBondSerialList.Lines(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
}

// H at the origin, its donor O at (-1, 0, 0); the acceptor's place decides.
TEST(HydrogenBondDetection, DistanceAndAngleThresholds) {
    struct Case {
        const char* title;
        double x, y;
        bool bonded;
    };
    // A bond needs 1.5 < distance <= 2.5 and an angle above 90 degrees, so only the upper distance
    // limit is itself accepted. An acceptor at (0, 2) gives exactly 90 and fails, one at (0.001,
    // 2) gives about 90.03 and passes, and one at (-0.5, 2) gives about 76.
    const std::vector<Case> cases = {
        {"at HX_Max: rejected", 1.5, 0, false},
        {"just beyond HX_Max", 1.5000001, 0, true},
        {"at H_BondCriterion: accepted (linear, 180 degrees)", 2.5, 0, true},
        {"beyond H_BondCriterion", 2.5000001, 0, false},
        {"at the angle criterion (90 degrees): rejected", 0, 2.0, false},
        {"just above the angle criterion", 0.001, 2.0, true},
        {"below the angle criterion", -0.5, 2.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ModelWorld w;
        SetModel(w, {{"O", -1, 0, 0}, {"H", 0, 0, 0}, {"N", c.x, c.y, 0}}, {{1, 2}});
        auto ctx = w.Context();
        DetectHydrogenBonds(ctx);
        EXPECT_EQ(w.mol.HBondTable[1][0], c.bonded ? 3 : 0);
        EXPECT_EQ(w.mol.HBondList.Count(), c.bonded ? 9 : 8);
    }
}

TEST(HydrogenBondDetection, LinearBondWhoseCosineRoundsBelowMinusOneIsReported) {
    ModelWorld w;
    // Donor, hydrogen and acceptor on one line; rounding puts the computed cosine below -1.
    const Atom d{"O", 0.38399999999999995, -1.804, 0.35150000000000003};
    const Atom h{"H", 0.82699999999999996, -2.242, 1.141};
    const Atom a{"N", 1.7130000000000001, -3.1179999999999999, 2.7199999999999998};
    const double vdx = d.X - h.X, vdy = d.Y - h.Y, vdz = d.Z - h.Z, vax = a.X - h.X, vay = a.Y - h.Y, vaz = a.Z - h.Z;
    const double cosine = (vdx * vax + vdy * vay + vdz * vaz) /
                          (std::sqrt(vax * vax + vay * vay + vaz * vaz) * std::sqrt(vdx * vdx + vdy * vdy + vdz * vdz));
    // Guards the premise: without a cosine below -1 the test would prove nothing. Such a value
    // makes (1+c)(1-c) negative, its root is NaN, and a comparison of NaN with the angle criterion
    // is false, so the straightest bond would be lost.
    ASSERT_LT(cosine, -1.0);
    SetModel(w, {d, h, a}, {{1, 2}});
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    ASSERT_EQ(w.mol.HBondList.Count(), 9);
    EXPECT_EQ(w.mol.HBondTable[1][0], 3);
    // With the cosine limited to -1 the sine is 0, and the angle is exactly 180.
    EXPECT_EQ(w.mol.HBondAngleList[0], "180");
}

TEST(HydrogenBondDetection, UnbondedHydrogenDoesNotStopTheOthers) {
    ModelWorld w;
    SetModel(w, {{"H", 9, 9, 9}, {"O", 0, 0, 0}, {"H", 1, 0, 0}, {"O", 3, 0, 0}}, {{2, 3}});
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    EXPECT_EQ(w.mol.NumHydrogen, 2);
    // The unbonded hydrogen still takes a column, with 0 as its acceptor. The columns therefore
    // follow the hydrogens, not the bonds that were found.
    EXPECT_EQ(w.mol.HBondTable[0], (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(w.mol.HBondTable[1], (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(w.mol.HBondList.Count(), 9);
    EXPECT_FALSE(w.log.Contains("Execution of hydrogen bond detection has been interrupted."));
    EXPECT_TRUE(w.log.Contains("hydrogen atom(s) without a bond (first: atom #1)"));
}

TEST(HydrogenBondDetection, OnlyListedSymbolsTakePart) {
    struct Case {
        const char* donor;
        const char* acceptor;
        bool bonded;
    };
    // Sulfur counts as an acceptor but not as a donor. Symbols are compared with their case, so
    // "o" fails, while the halogens are accepted in both spellings used here, as "CL" and "Cl".
    const std::vector<Case> cases = {
        {"O", "S", true},  {"S", "O", false}, {"C", "O", false}, {"o", "O", false}, {"O", "o", false},
        {"N", "CL", true}, {"Cl", "Br", true}, {"F", "I", true}, {"BR", "F", true}, {"O", "Se", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.donor) + "-H..." + c.acceptor);
        ModelWorld w;
        // The acceptor sits 2 angstroms from the hydrogen, in line with the donor. Distance and
        // angle always pass, and only the symbols decide.
        SetModel(w, {{c.donor, -1, 0, 0}, {"H", 0, 0, 0}, {c.acceptor, 2, 0, 0}}, {{1, 2}});
        auto ctx = w.Context();
        DetectHydrogenBonds(ctx);
        EXPECT_EQ(w.mol.HBondTable[0][0], 2);  // the hydrogen keeps its number in any case
        EXPECT_EQ(w.mol.HBondTable[1][0], c.bonded ? 3 : 0);
    }
}

TEST(HydrogenBondDetection, KeepsTheSevenLowestNumberedOfNineAcceptors) {
    ModelWorld w;
    std::vector<Atom> atoms = {{"O", -1, 0, 0}, {"H", 0, 0, 0}};
    for (int k = 0; k < 9; ++k) {
        // The angles run from -0.6 to 0.6 in steps of 0.15. All nine oxygens end up between 1.96
        // and 2 angstroms from the hydrogen and well above 90 degrees, so each one qualifies.
        const double a = (k - 4) * 0.15;  // spread on a cap around +x
        atoms.push_back({"O", 2 * std::cos(a), 2 * std::sin(a) * (k % 2 ? 1 : -1) * 0.5, 2 * std::sin(a) * 0.8});
    }
    SetModel(w, atoms, {{1, 2}});
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    std::vector<int32_t> kept;
    for (int r = 1; r < 8; ++r) kept.push_back(w.mol.HBondTable[static_cast<size_t>(r)][0]);
    // The choice goes by atom number and not by distance: atom 11 is as near as atom 3, yet 10 and
    // 11 are dropped.
    EXPECT_EQ(kept, (std::vector<int32_t>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(w.mol.HBondList.Count(), 8 + 7);
    EXPECT_EQ(w.mol.FileBuffer.Count(), 9);  // the acceptors found for the hydrogen
}

TEST(HydrogenBondDetection, NotesTerDummyAtomsBeforeParsing) {
    ModelWorld w;
    SetModel(w, {{"C"}, {"Du"}, {"C"}, {"Du"}}, {});
    // SetModel does not fill this count, so it is set here to match the two "Du" atoms.
    w.mol.NumTER = 2;
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    const std::vector<std::string> expected = {
        std::string(48, '#'),
        "Number of TER Record: 2",
        "TER record exists as dummy atom #2",
        "TER record exists as dummy atom #4",
        std::string(48, '='),
        "If you save this structure as HETATM/CONECT format PDB,",
        "TER record dummy atom is automatically deleted.",
        "Then the saved PDB file will be reloaded.",
        std::string(48, '#'),
        "parsing hydrogen bonds...",
    };
    EXPECT_EQ(w.log.Lines(), expected);
}

TEST(HydrogenBondDetection, EndsWithPhaseLineZoomScrollBarAndRedraw) {
    ModelWorld w;
    SetModel(w, {{"C"}}, {});
    // The phase line depends on this switch: the TER test above leaves it alone and expects a log
    // without that line.
    w.menu.Verbose1.Checked = true;
    // A fraction shows that the zoom is rounded and written back, so the scroll bar and EyeZdiff
    // both end at 13.
    w.session.EyeZdiff = 12.6;
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    EXPECT_EQ(w.log.Lines().back(), "Phase 5: Done");
    EXPECT_EQ(w.session.ScrollBar1Position, 13);
    EXPECT_EQ(w.session.EyeZdiff, 13);
    EXPECT_GE(w.paints, 1);
}

// The described scan over every hydrogen-atom pair, for comparison with the cell grid.
std::vector<std::string> ReportByFullScan(const Molecule& m, const Settings& s) {
    std::vector<std::string> lines;
    // O and N are enough here, because the random model contains no other donors or acceptors.
    const auto donor = [](const std::string& x) { return x == "O" || x == "N"; };
    for (int h = 0; h < m.MaxAtmNum; ++h) {
        if (m.AtomSymbol[h] != "H") continue;
        int d = -1;
        for (size_t c = 0; c < m.ConRec[0].size(); ++c)
            if (m.ConRec[0][c] == h + 1) d = m.ConRec[1][c] - 1;
        // The scan reads only the first partner of the hydrogen. One without a bond keeps d at -1
        // and is skipped, which also protects the index into AtomSymbol.
        if (d < 0 || !donor(m.AtomSymbol[d])) continue;
        int n = 0;
        // Ascending atom numbers together with the limit of 7 keep the lowest-numbered acceptors,
        // and give the lines the order in which they are compared.
        for (int j = 0; j < m.MaxAtmNum && n < 7; ++j) {
            if (!donor(m.AtomSymbol[j])) continue;
            const double ax = m.AtomX[j] - m.AtomX[h], ay = m.AtomY[j] - m.AtomY[h], az = m.AtomZ[j] - m.AtomZ[h];
            const double dx = m.AtomX[d] - m.AtomX[h], dy = m.AtomY[d] - m.AtomY[h], dz = m.AtomZ[d] - m.AtomZ[h];
            const double dha = std::sqrt(ax * ax + ay * ay + az * az), dhd = std::sqrt(dx * dx + dy * dy + dz * dz);
            const double c = std::clamp((dx * ax + dy * ay + dz * az) / (dha * dhd), -1.0, 1.0);
            const double theta = std::atan2(std::sqrt((1 + c) * (1 - c)), c) * 180 / 3.141592653589793;
            // The lower distance limit also removes the donor itself, which this loop meets as a
            // candidate at a distance of about 1.
            if (dha > s.HX_Max && dha <= s.H_BondCriterion && theta > s.H_BondAngleCriterion) {
                // The values go to text and back before they are formatted. The reports are
                // compared character by character, so the rounding must agree down to the sixth
                // decimal.
                lines.push_back(Format("%2s%5d%5s%2s%5d%5s%2s%5d%5s%15.6f%18.6f", m.AtomSymbol[d], d + 1, "  -  ", "H", h + 1,
                                       "  -  ", m.AtomSymbol[j], j + 1, "     ", StrToFloat(FloatToStr(dha)),
                                       StrToFloat(FloatToStr(theta))));
                ++n;
            }
        }
    }
    return lines;
}

TEST(HydrogenBondDetection, CellGridFindsWhatTheFullScanFinds) {
    ModelWorld w;
    // The fixed seed repeats the same model on each run with the same standard library, so a
    // mismatch can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(0, 25), unit(-1, 1);
    std::vector<Atom> atoms;
    std::vector<std::pair<int, int>> bonds;
    for (int k = 0; k < 1500; ++k) {  // O-H and N-H groups at random
        const Atom x{k % 3 ? "O" : "N", place(random), place(random), place(random)};
        double ux = unit(random), uy = unit(random), uz = unit(random);
        // The small addend prevents a division by zero for a zero vector, and leaves the bond
        // length at practically 1.
        const double n = std::sqrt(ux * ux + uy * uy + uz * uz) + 1e-9;
        atoms.push_back(x);
        // A hydrogen may lie up to 1 angstrom outside the 0 to 25 box, so the grid also has to
        // cope with negative coordinates.
        atoms.push_back({"H", x.X + ux / n, x.Y + uy / n, x.Z + uz / n});
        // Group k has its heavy atom at number 2k+1 and its hydrogen at 2k+2: k = 0 gives atoms 1
        // and 2.
        bonds.push_back({2 * k + 1, 2 * k + 2});
    }
    SetModel(w, atoms, bonds);
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    const std::vector<std::string> expected = ReportByFullScan(w.mol, w.settings);
    // Two empty reports would be equal as well, so this makes sure that there is something to
    // compare.
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(ReportLines(w.mol), expected);
}

class HydrogenBondListSave : public test::InOwnFolder {};

TEST_F(HydrogenBondListSave, AsksForATextFileAndWritesTheReport) {
    ModelWorld w;
    SetModel(w, {{"O", -1, 0, 0}, {"H", 0, 0, 0}, {"O", 2, 0, 0}}, {{1, 2}});
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    w.prompts.AnswerSave("hbonds.txt");
    DumpHydrogenBonds1Click(ctx);
    ASSERT_EQ(w.prompts.History().size(), 1u);
    const auto& asked = w.prompts.History()[0];
    EXPECT_EQ(asked.Kind, "SaveFile");
    EXPECT_EQ(asked.Options.Title, "Save Hydrogen Bond List");
    // The filter index counts from 1, so 2 is the text entry that at(1) reads below.
    EXPECT_EQ(asked.Options.FilterIndex, 2);
    EXPECT_EQ(asked.Options.FileName, "");
    EXPECT_EQ(ParseFileFilter(asked.Options.Filter).at(1).Description, "Text file ( *.txt )");
    TStringList saved;
    saved.LoadFromFile("hbonds.txt");
    // The file holds the whole list, with the eight header lines in front of the single bond.
    EXPECT_EQ(saved, w.mol.HBondList);
    EXPECT_EQ(saved.Count(), 9);
}

TEST_F(HydrogenBondListSave, CancelAndNoWriteNothing) {
    ModelWorld w;
    SetModel(w, {{"C"}}, {});
    auto ctx = w.Context();
    DetectHydrogenBonds(ctx);
    w.prompts.AnswerSave("");
    SaveHydrogenBondList(ctx);
    EXPECT_FALSE(FileExists("hbonds.txt"));

    test::WriteTempFile("old.txt", "keep\n");
    const std::string path = GetCurrentDir() + "/old.txt";
    w.prompts.AnswerSave(path);
    // Two answers are queued because two questions follow: the path first, then whether to
    // overwrite the file.
    w.prompts.AnswerNo();
    SaveHydrogenBondList(ctx);
    EXPECT_EQ(w.prompts.History().back().Text, "old.txt already exists. Overwrite?");
    TStringList kept;
    kept.LoadFromFile(path);
    EXPECT_EQ(kept.Lines(), std::vector<std::string>{"keep"});

    w.prompts.AnswerSave(path);
    w.prompts.AnswerYes();
    SaveHydrogenBondList(ctx);
    kept.LoadFromFile(path);
    // The old "keep" line is gone and only the header remains, so the file was replaced and not
    // extended.
    EXPECT_EQ(kept.Count(), 8);
}

TEST_F(HydrogenBondListSave, DumpWithoutModelAsksNothing) {
    ModelWorld w;
    auto ctx = w.Context();
    DumpHydrogenBonds1Click(ctx);
    EXPECT_TRUE(w.prompts.History().empty());
}

}  // namespace
}  // namespace vexel
