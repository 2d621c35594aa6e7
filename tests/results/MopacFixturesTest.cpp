// The MOPAC readers on small outputs of our own: the generations we have no output of (MOPAC 6,
// MOPAC 93, MOPAC2002), the narrow eigenvector layout, and broken or cut-short outputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/DipoleMoment.h"
#include "results/Mopac6Eigenvectors.h"
#include "results/MopacAtomNames.h"
#include "results/MopacEigenvectors.h"
#include "results/MopacOrbitalSetup.h"
#include "results/MopacOutputReader.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class MopacFixtures : public test::InOwnFolder {};

// Text right-aligned in the 1-based columns [start, start + width - 1] of line.
void PutRight(std::string& line, int start, int width, const std::string& text) {
    // The last column counted from 1 equals the end offset counted from 0. With start 13 and width
    // 10 the end is 22, and "-5.4714" fills offsets 15 to 21.
    const size_t end = static_cast<size_t>(start + width - 1);
    // The line is only ever lengthened here, so fields can be written in any order without losing
    // earlier ones.
    if (line.size() < end) line.resize(end, ' ');
    // A text wider than its field spills to the left over whatever stands there, and one longer
    // than the end column makes the subtraction wrap and replace throw.
    line.replace(end - text.size(), text.size(), text);
}

// The last line gets its newline too, so joined pieces can be appended to one another without
// running two lines together.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string t;
    for (const std::string& l : lines) t += l + "\n";
    return t;
}

// Takes the same route as a real load: the text is written to a file first, and the loader finds
// it through CurrentFileName.
void LoadFixture(ResultsWorld& w, const std::string& text, const std::string& name = "fixture.out") {
    w.mol.CurrentFileName = test::WriteTempFile(name, text);
    ResultsContext rc = w.Rc();
    LoadMopacOptimizedGeometry(rc);
}

struct FixtureAtom {
    const char* Symbol;
    double X, Y, Z;
};
// The coordinates have at most four decimals, so printing them with four or nine loses nothing and
// the tests can compare for equality. Oxygen's z of 0.25 shows whether the third column was really
// read.
const FixtureAtom kFixtureCO[] = {{"C", -5.4714, -0.4877, 0.0}, {"O", -4.2965, -0.2991, 0.25}};

// The remainder lies in 0 to 18, so values run from -0.9 to 0.9 in steps of 0.1 and survive four
// or five printed decimals. Row 1, function 2 gives 13 - 9 = 4, hence 0.4. The pattern repeats
// after 19 rows.
double FixtureCoef(int row, int ao) { return ((row * 7 + ao * 3) % 19 - 9) / 10.0; }
// Each row has an energy of its own, starting at -30.0, -27.5, -25.0, so a row stored in the wrong
// place shows up in the comparison.
double FixtureEnergy(int row) { return -30.0 + 2.5 * row; }
// Four functions for each of two atoms, in atom order. Every label is exactly ten characters long,
// which the column positions in the block builders rely on.
const char* const kAoLabels[] = {"S   C    1", "Px  C    1", "Py  C    1", "Pz  C    1",
                                 "S   O    2", "Px  O    2", "Py  O    2", "Pz  O    2"};

// ---- MOPAC2007 and later ----

// The eigenvector blocks of n orbitals (numbered from first) over aos rows, eight to a block,
// in the wide (10-character) or narrow (8-character) layout.
std::vector<std::string> EigenBlocks(bool wide, int first, int n, int aos, int rowOffset = 0) {
    // Columns count from 1. A wide row has two blanks and a ten-character label, so its values
    // start at column 13; a narrow row has the label alone, so they start at 11.
    const int step = wide ? 10 : 8, value = wide ? 13 : 11, label = wide ? 13 : 12, number = wide ? 16 : 13;
    std::vector<std::string> out;
    for (int b = 0; b * 8 < n; ++b) {
        // The last block takes what is left: 20 orbitals give blocks of 8, 8 and 4.
        const int cols = std::min(8, n - 8 * b);
        std::string head = "   Root No.", labels, energies;
        for (int k = 0; k < cols; ++k) {
            const int r = 8 * b + k;
            PutRight(head, number + step * k, 4, IntToStr(first + r));
            // The symmetry label counts from 1 whatever the first orbital number is: orbital 3 of
            // a set that starts at 3 is labelled "1 a1".
            PutRight(labels, label + step * k, step - 1, IntToStr(r + 1) + " a1");
            PutRight(energies, value + step * k, step, Format("%.3f", FixtureEnergy(r + rowOffset)));
        }
        out.insert(out.end(), {head, "", labels, "", energies, "  "});
        for (int a = 0; a < aos; ++a) {
            std::string row = wide ? "  " + std::string(kAoLabels[a % 8]) : std::string(kAoLabels[a % 8]);
            for (int k = 0; k < cols; ++k) PutRight(row, value + step * k, step, Format("%.4f", FixtureCoef(8 * b + k + rowOffset, a)));
            out.push_back(row);
        }
        // With these two blank lines a block of eight AO rows takes 6 + 8 + 2 = 16 lines, a length
        // the cut fixture further down depends on.
        out.insert(out.end(), {"", ""});
    }
    return out;
}

// A MOPAC2016 output of carbon monoxide: the final block without header, the dipole block, the
// eigenvectors (when given) and the end mark.
std::string Mopac2016Output(const std::vector<std::string>& eigen = {}, const std::string& keywords = " PM7 CHARGE=0",
                            bool done = true) {
    std::vector<std::string> l = {
        " *******************************************************************************",
        " ** Site#: 6541         For non-commercial use only     Version 16.093M 64BITS**",
        " ** Cite this program as: MOPAC2016, Version: 16.093M, James J. P. Stewart,   **",
        "",
        "                              PM7 CALCULATION RESULTS",
        keywords,
        "          FINAL HEAT OF FORMATION =         13.25835 KCAL/MOL",
        "",
        "                             CARTESIAN COORDINATES",
        "",
    };
    // Nine decimals and fixed widths; the test of an unreadable coordinate searches for one of
    // these numbers exactly as printed here.
    for (int i = 0; i < 2; ++i)
        l.push_back(Format("%4d%5s%19.9f%16.9f%16.9f", i + 1, kFixtureCO[i].Symbol, kFixtureCO[i].X, kFixtureCO[i].Y, kFixtureCO[i].Z));
    l.insert(l.end(), {"", "", " DIPOLE           X         Y         Z       TOTAL",
                       " POINT-CHG.    -0.859    -0.138     0.000     0.870",
                       " HYBRID         1.790     0.287     0.000     1.813",
                       " SUM            0.931     0.150     0.000     0.943", ""});
    while (l.size() < 40) l.push_back("");
    if (!eigen.empty()) {
        l.push_back("                EIGENVECTORS  ");
        l.insert(l.end(), {"", ""});
        l.insert(l.end(), eigen.begin(), eigen.end());
    }
    l.push_back(" TOTAL JOB TIME:             0.02 SECONDS");
    // Leaving out this mark while keeping the job time gives the abnormally ended job that
    // EndingsOfALoad checks.
    if (done) l.push_back(" == MOPAC DONE ==");
    return JoinLines(l);
}

// Feeds the parser directly, without geometry or charge. The counts cover a full block, shorter
// single blocks and 20 orbitals in three blocks, so that joining blocks and a short last block are
// both exercised.
TEST_F(MopacFixtures, BothLayoutsOfTheLaterGenerationsReadEveryBlock) {
    const struct {
        bool Wide;
        int Orbitals;
    } cases[] = {{true, 8}, {true, 7}, {true, 3}, {false, 8}, {false, 4}, {false, 20}, {true, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("%s %d", c.Wide ? "wide" : "narrow", c.Orbitals));
        std::vector<std::string> l(40, "");
        l.push_back("                EIGENVECTORS  ");
        // Numbering starts at 3, so an orbital's number and its row differ; 20 orbitals end at
        // number 22.
        const std::vector<std::string> blocks = EigenBlocks(c.Wide, 3, c.Orbitals, 8);
        l.insert(l.end(), blocks.begin(), blocks.end());
        TStringList lines;
        for (const std::string& s : l) lines.Add(s);
        OrbitalSet set;
        std::string problem;
        Log log;
        // The parser reports its reason through problem, which is shown if the section is refused;
        // the assertion also guards the indexing below.
        ASSERT_TRUE(ParseMopacEigenvectors(lines, set, problem, log)) << problem;
        EXPECT_FALSE(set.IsUHF);
        EXPECT_EQ(set.NumMO, c.Orbitals);
        EXPECT_EQ(set.MopacFirstMO, 3);
        EXPECT_EQ(set.MopacLastMO, 2 + c.Orbitals);
        ASSERT_EQ(set.MOCoef.size(), static_cast<size_t>(c.Orbitals));
        // Row r runs on across blocks: in the 20-orbital cases row 8 is the first column of the
        // second block.
        for (int r = 0; r < c.Orbitals; ++r) {
            EXPECT_DOUBLE_EQ(set.MOEnergy[static_cast<size_t>(r)], FixtureEnergy(r));
            EXPECT_EQ(set.MOSymmetry[static_cast<size_t>(r)], IntToStr(r + 1) + " a1");
            for (int a = 0; a < 8; ++a) EXPECT_DOUBLE_EQ(set.MOCoef[static_cast<size_t>(r)][static_cast<size_t>(a)], FixtureCoef(r, a));
        }
    }
}

TEST_F(MopacFixtures, UnusableSectionsTakeTheNoOrbitalPath) {
    const std::vector<std::string> good = EigenBlocks(true, 1, 8, 8);
    // The second block ends the file after three of its eight rows.
    const std::vector<std::string> two = EigenBlocks(true, 1, 16, 8);
    // The first 16 lines are the whole first block; the 9 that follow are the six heading lines
    // and three AO rows of the second.
    const std::vector<std::string> cut(two.begin(), two.begin() + 16 + 9);
    std::vector<std::string> bad = good;
    // Index 8 is the third AO row. The new text blanks the last two digits of the first value,
    // which still reads as -0.30, and turns the second field into "x.yz0.4000".
    bad[8].replace(20, 6, "  x.yz");  // a coefficient that is no number
    std::vector<std::string> unlabelled = good;
    // Indices 6 to 13 are the eight AO rows. The twelve characters of indent and label give way to
    // a bare number, while the values stay in their columns.
    for (size_t i = 6; i < 14; ++i) unlabelled[i].replace(0, 12, "           1");
    const struct {
        const char* Name;
        std::vector<std::string> Eigen;
        const char* Reason;  // "" when no section is found at all
        bool AtEnd;          // the section ends the file
    } cases[] = {
        {"no eigenvectors", {}, "", false},
        {"force constants, no orbital labels", unlabelled, "", false},
        {"a block past the end", cut, "### The eigenvectors cannot be read: the block of line ", true},
        {"a field that is no number", bad, "### The eigenvectors cannot be read: line ", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        // Both starting values differ from what a plain default might give: 77 must survive the
        // load, and the enabled menu entry must be switched off by it.
        w.results.orbitals.NumMO = 77;
        w.menu.MolecularOrbitalViewer1.Enabled = true;
        std::string text = Mopac2016Output(c.AtEnd ? std::vector<std::string>{} : c.Eigen);
        // The cut section goes after the complete output, end mark included, so that the file
        // really stops inside the second block.
        if (c.AtEnd) text += JoinLines({"                EIGENVECTORS  ", ""}) + JoinLines(c.Eigen);
        LoadFixture(w, text);
        EXPECT_EQ(w.mol.MaxAtmNum, 2);
        EXPECT_TRUE(w.log.Contains("*** No Molecular Orbital or Fail to Read ***"));
        EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
        EXPECT_EQ(w.results.orbitals.NumMO, 77);
        // An empty reason means that no section was recognised, so the general message above is
        // all that is expected.
        if (*c.Reason) {
            bool found = false;
            // A position of 0 means the entry starts with the reason; the line number that follows
            // it in the log is not compared here.
            for (const std::string& e : w.log.Entries()) found |= e.rfind(c.Reason, 0) == 0;
            EXPECT_TRUE(found) << w.log.Text();
        }
    }
}

TEST_F(MopacFixtures, ChargeSpinAndMethodOfTheOrbitalSet) {
    const struct {
        const char* Keywords;
        int Charge;
        bool Uhf;
        bool Read;
    } cases[] = {
        {" PM7 CHARGE=-10 uhf-like title", -10, false, true},  // "uhf" in a title is no UHF run
        {" PM7 charge=+1", 1, false, true},
        {" PM7 CHARGE=", 0, false, false},                    // no integer: no orbitals
        {" PM7", 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Keywords);
        ResultsWorld w;
        LoadFixture(w, Mopac2016Output(EigenBlocks(true, 1, 8, 8), c.Keywords));
        EXPECT_EQ(w.results.orbitals.MopacMOSet, c.Read);
        // A refused set leaves nothing to compare, so the remaining checks are for the readable
        // charges.
        if (!c.Read) continue;
        EXPECT_EQ(w.results.mopac.MopacCharge, c.Charge);
        EXPECT_EQ(w.results.orbitals.IsUHF, c.Uhf);
        // Carbon and oxygen bring 4 + 6 = 10 valence electrons; a charge of -10 raises that to 20
        // and +1 lowers it to 9.
        EXPECT_EQ(w.results.orbitals.NumElectron, 10 - c.Charge);
        // The charge is logged just when it is not zero, so the comparison also demands silence
        // for a neutral molecule.
        EXPECT_EQ(w.log.Contains("CHARGE= " + IntToStr(c.Charge)), c.Charge != 0);
        EXPECT_EQ(w.results.orbitals.BasisSet, "PM3");  // PM7 has no exponents of its own here
    }
}

TEST_F(MopacFixtures, MethodLineChoosesTheExponents) {
    // The line "RHF CALCULATION" names no method and must be passed over to reach PM6 in the line
    // after it. PM6-D3H4 counts as PM6, while RM1 and a text without a method line both give PM3.
    const struct {
        std::vector<std::string> Lines;
        const char* Basis;
    } cases[] = {
        {{"                              AM1 CALCULATION RESULTS"}, "AM1"},
        {{"                              MNDO CALCULATION RESULTS"}, "MNDO"},
        {{"      RHF CALCULATION, NO. OF DOUBLY OCCUPIED LEVELS = 6", "   PM6-D3H4 CALCULATION RESULTS"}, "PM6"},
        {{"                              PM3 CALCULATION"}, "PM3"},
        {{"                              RM1 CALCULATION RESULTS"}, "PM3"},
        {{" no method line"}, "PM3"},
    };
    for (const auto& c : cases) {
        TStringList lines;
        for (const std::string& l : c.Lines) lines.Add(l);
        EXPECT_EQ(MopacMethodOf(lines, MopacLastJob(lines)), c.Basis) << c.Lines.back();
    }
}

TEST_F(MopacFixtures, BrokenOutputsNeverReadPastTheirEnd) {
    // The geometry block ends the file: a job cut while it wrote the block, which holds no
    // formula line to measure it by. Refused, the previous model kept.
    {
        ResultsWorld w;
        w.mol.MaxAtmNum = 5;
        LoadFixture(w, " MOPAC2016 Version 16.093M\n == MOPAC DONE ==\n          CARTESIAN COORDINATES\n\n"
                "   1    C        0.000000000     0.000000000     0.000000000\n"
                "   2    O        1.130000000     0.000000000     0.000000000");
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_TRUE(w.log.Contains("##### The geometry of the output cannot be read: the output ends inside the "
                                   "coordinate block of line 3 after 2 atoms"))
            << w.log.Text();
        EXPECT_FALSE(w.session.DipoleReady);
        EXPECT_EQ(w.prompts.Messages().size(), 0u);
    }
    // A dipole heading in the last line: no dipole.
    {
        ResultsWorld w;
        // The output already holds a complete dipole block, so this also shows that the earlier
        // block does not stand in for the cut heading at the end.
        LoadFixture(w, Mopac2016Output() + " DIPOLE           X         Y         Z       TOTAL\n");
        EXPECT_EQ(w.mol.MaxAtmNum, 2);
        EXPECT_FALSE(w.session.DipoleReady);
    }
    // A block head among the last lines: no orbitals.
    {
        ResultsWorld w;
        // Just the job time and the end mark follow this head, so there are no energies or AO rows
        // to read.
        LoadFixture(w, Mopac2016Output({"   Root No.       1         2"}));
        EXPECT_TRUE(w.log.Contains("*** No Molecular Orbital or Fail to Read ***"));
    }
    // An empty file and a title in the first line.
    for (const char* text : {"", "          CARTESIAN COORDINATES\n == MOPAC DONE ==\n MOPAC\n"}) {
        ResultsWorld w;
        w.mol.MaxAtmNum = 5;
        LoadFixture(w, text);
        // Here the old model is cleared to zero atoms, unlike the broken coordinate block above,
        // which leaves the five in place.
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
    }
}

TEST_F(MopacFixtures, EndingsOfALoad) {
    // Abnormal end: the message box, the reported values, and no molecule.
    {
        ResultsWorld w;
        w.mol.MaxAtmNum = 5;
        w.mol.BondCount = 4;
        // The last argument drops the end mark; the coordinates in the text are complete, yet no
        // molecule may be built from them.
        LoadFixture(w, Mopac2016Output({}, " PM7", false));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
        EXPECT_EQ(w.mol.BondCount, 0);
        // The count must be checked before the first message is indexed.
        ASSERT_EQ(w.prompts.Messages().size(), 1u);
        EXPECT_EQ(w.prompts.Messages()[0],
                  "*** Calculation was abnormally terminated. ***\r\nTOTAL JOB TIME:             0.02 SECONDS");
        EXPECT_TRUE(w.log.Contains("          FINAL HEAT OF FORMATION =         13.25835 KCAL/MOL"));
        EXPECT_FALSE(w.results.mopac.ModelBuilt);
    }
    // Missing file: the model stays.
    {
        ResultsWorld w;
        w.mol.MaxAtmNum = 5;
        // The file is never written, so the load has to stop before it changes the model.
        w.mol.CurrentFileName = test::TempDir() + "/none.out";
        ResultsContext rc = w.Rc();
        LoadMopacOptimizedGeometry(rc);
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_TRUE(w.log.Contains("Warning: File does not exist : MOPAC Output for Optimized Geometry"));
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
    // A coordinate that is no number: the previous model stays.
    {
        ResultsWorld w;
        w.mol.MaxAtmNum = 5;
        std::string text = Mopac2016Output();
        // Old and new text are both twelve characters long, so the columns stay put and the letter
        // is the only thing wrong with the line.
        text.replace(text.find("-4.296500000"), 12, "-4.29x500000");
        LoadFixture(w, text);
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
    }
    // Loaded by the job window: Save is offered; the dipole and its arrow.
    {
        ResultsWorld w;
        w.session.MopacJobLaunched = true;
        LoadFixture(w, Mopac2016Output());
        EXPECT_TRUE(w.menu.Save.Enabled);
        EXPECT_TRUE(w.session.DipoleReady);
        // The expected values are those of the SUM line, 0.931 and 0.943, not the point-charge or
        // hybrid parts printed above it.
        EXPECT_DOUBLE_EQ(w.results.mopac.Dipole.X, 0.931);
        EXPECT_DOUBLE_EQ(w.results.mopac.Dipole.Total, 0.943);
        EXPECT_TRUE(w.log.Contains("dX : 0.931"));
        EXPECT_TRUE(w.log.Contains("--- MOPAC2016 Ver.16"));
        EXPECT_DOUBLE_EQ(w.mol.InputZ[1], 0.25);
    }
}

TEST_F(MopacFixtures, DipoleArrowAngles) {
    // Angles are in degrees. Along z there is no direction in the xy plane and Phi is set to 90; a
    // zero vector gets 90 for both angles instead of an undefined result.
    const struct {
        double X, Y, Z, Theta, Phi;
    } cases[] = {{0, 0, 2.5, 0, 90}, {1, -1, 0, 90, -45}, {0, 0, 0, 90, 90}};
    for (const auto& c : cases) {
        DipoleMoment d;
        // An origin off zero shows that the arrow's end is origin plus dipole: with X = 1 the end
        // lies at 2.
        d.OriginX = 1;
        d.X = c.X;
        d.Y = c.Y;
        d.Z = c.Z;
        CompleteDipoleArrow(d);
        EXPECT_NEAR(d.Theta, c.Theta, 1e-9);
        EXPECT_NEAR(d.Phi, c.Phi, 1e-9);
        EXPECT_DOUBLE_EQ(d.EndX, c.X + 1);
    }
}

// ---- The banner and the older generations ----

TEST_F(MopacFixtures, VersionMarksOfTheFirstLines) {
    // Version and program name may stand on different lines: "Version 14.208M" on the second and
    // "MOPAC2012" on the third are logged together as "MOPAC2012 Ver.14". Fixed marks the
    // generations read by fixed columns: MOPAC 6, MOPAC 93 and MOPAC2002.
    const struct {
        std::vector<std::string> Lines;
        const char* Logged;
        bool Fixed;
    } cases[] = {
        {{" **", " ** Site#: 6541   Version 12.151M **", " MOPAC2012"}, "--- MOPAC2012 Ver.12", false},
        {{" **", " ** Site#: 6541   Version 14.208M 64BITS**", " MOPAC2012"}, "--- MOPAC2012 Ver.14", false},
        {{" **", " ** Version 17.130L **", " MOPAC2016"}, "--- MOPAC2016 Ver.17", false},
        {{" **", " **", " **     MOPAC v22.0.6   **"}, "--- MOPAC v22.0.6", false},
        {{" MOPAC Fujitsu"}, "--- MOPAC Fujitsu", false},
        {{" MOPAC Ver.6.00"}, "--- MOPAC Ver.6", true},
        {{" x", " MOPAC 93 (c) Fujitsu"}, "--- MOPAC93", true},
        {{" MOPAC2002 Version 1.5"}, "--- MOPAC2002 Ver.1.5", true},
    };
    for (const auto& c : cases) {
        TStringList lines;
        for (const std::string& l : c.Lines) lines.Add(l);
        Log log;
        const MopacGeneration g = RecogniseMopacGeneration(lines, log);
        EXPECT_TRUE(g.Found);
        EXPECT_TRUE(log.Contains(c.Logged)) << c.Logged << "\n" << log.Text();
        EXPECT_EQ(g.FixedColumns(), c.Fixed) << c.Logged;
    }
}

// An output of an older generation whose atom lines put the symbol and x, y, z at fixed columns.
std::string FixedColumnOutput(const char* banner, int symbolStart, int xs, int w, int gap, int length,
                              bool header = true) {
    std::vector<std::string> l = {banner, "", "          CARTESIAN COORDINATES", ""};
    if (header) l.insert(l.end(), {"    NO.       ATOM         X         Y         Z", ""});
    for (int i = 0; i < 2; ++i) {
        std::string line = Format("%6d", i + 1);
        // The symbol field is two columns wide and right-aligned, so with a start of 13 a
        // one-letter symbol stands in column 14.
        PutRight(line, symbolStart, 2, kFixtureCO[i].Symbol);
        for (int k = 0; k < 3; ++k) {
            const double v = k == 0 ? kFixtureCO[i].X : k == 1 ? kFixtureCO[i].Y : kFixtureCO[i].Z;
            // Fields start w + gap columns apart: the MOPAC2002 case has them at 22, 34 and 46,
            // each 11 wide with one column between.
            PutRight(line, xs + (w + gap) * k, w, Format("%.4f", v));
        }
        // This pads a short line but also cuts a long one. Fields that end at column 61 lose most
        // of the z field when the length is 55.
        line.resize(static_cast<size_t>(length), ' ');
        l.push_back(line);
    }
    l.insert(l.end(), {"", " == MOPAC DONE =="});
    return JoinLines(l);
}

TEST_F(MopacFixtures, FixedColumnGenerationsReadTheirOwnColumns) {
    // The three MOPAC 6 layouts differ in starting column and line length. The case of no layout
    // has the columns of layout C but a length of 55 instead of 61, and must be refused.
    const struct {
        const char* Name;
        const char* Banner;
        int SymbolStart, Xs, Width, Gap, Length;
        bool Loaded;
    } cases[] = {
        {"MOPAC 6 layout A", " MOPAC Ver.6", 13, 31, 10, 0, 60, true},
        {"MOPAC 6 layout B", " MOPAC Ver.6", 13, 21, 10, 0, 50, true},
        {"MOPAC 6 layout C", " MOPAC Ver.6", 13, 32, 10, 0, 61, true},
        {"MOPAC 6 of no layout", " MOPAC Ver.6", 13, 32, 10, 0, 55, false},
        {"MOPAC 93", " MOPAC 93", 13, 32, 10, 0, 61, true},
        {"MOPAC2002", " MOPAC2002 Version 1.5", 13, 22, 11, 1, 60, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResultsWorld w;
        LoadFixture(w, FixedColumnOutput(c.Banner, c.SymbolStart, c.Xs, c.Width, c.Gap, c.Length));
        if (!c.Loaded) {
            EXPECT_TRUE(w.log.Contains("*** No optimized geometry found ***"));
            // A refused geometry has no atoms to compare, so the case ends with its message.
            continue;
        }
        ASSERT_EQ(w.mol.MaxAtmNum, 2);
        EXPECT_EQ(w.mol.AtomSymbol[1], "O");
        EXPECT_DOUBLE_EQ(w.mol.InputX[0], -5.4714);
        EXPECT_DOUBLE_EQ(w.mol.InputZ[1], 0.25);
        // None of these prints its eigenvectors in a form the later readers know.
        if (std::string(c.Name).rfind("MOPAC 6", 0) != 0) {
            EXPECT_EQ(w.prompts.Messages(),
                      std::vector<std::string>{"For MO coefficients, MOPAC6, MOPAC2007, MOPAC2009 and MOPAC2012 are exclusively loaded."});
        }
    }
}

// ---- MOPAC 6 eigenvectors ----

// Blocks of six orbitals in 12-character columns over 8 rows; a page break ("1") and a line of
// two blanks interrupt the first block's rows.
std::vector<std::string> Mopac6Blocks(int n, int rowOffset) {
    std::vector<std::string> out;
    for (int b = 0; b * 6 < n; ++b) {
        // Eight orbitals, the number used by the tests, make one block of six and one of two.
        const int cols = std::min(6, n - 6 * b);
        std::string head = " ROOT NO.", energies;
        for (int k = 0; k < cols; ++k) {
            PutRight(head, 13 + 12 * k, 5, IntToStr(6 * b + k + 1));
            // The energy field covers columns 9 to 20 and the coefficient field below it 11 to 20,
            // so the two line up on the right.
            PutRight(energies, 9 + 12 * k, 12, Format("%.5f", FixtureEnergy(6 * b + k + rowOffset)));
        }
        // Five lines stand before the first AO row and none holds symmetry labels, which is why
        // the tests expect "---" for each orbital.
        out.insert(out.end(), {head, "", energies, "", ""});
        for (int a = 0; a < 8; ++a) {
            std::string row = std::string(kAoLabels[a]).substr(0, 10);
            for (int k = 0; k < cols; ++k) PutRight(row, 11 + 12 * k, 10, Format("%.5f", FixtureCoef(6 * b + k + rowOffset, a)));
            out.push_back(row);
            // The page break follows the third AO row and the two-blank line the fifth, so the
            // reader must carry on twice within one block to collect all eight rows.
            if (b == 0 && a == 2) out.push_back("1");
            if (b == 0 && a == 4) out.push_back("  ");
        }
        out.insert(out.end(), {"", ""});
    }
    return out;
}

std::string Mopac6Output(bool uhf) {
    std::vector<std::string> l;
    std::string text = FixedColumnOutput(" MOPAC Ver.6", 13, 31, 10, 0, 60);
    // Everything from the end mark on is removed, so that the eigenvectors come before the single
    // end mark added at the bottom.
    text.erase(text.find(" == MOPAC DONE =="));
    for (int i = 0; i < 40; ++i) l.push_back("");
    l.push_back("                              MNDO CALCULATION RESULTS");
    l.push_back(uhf ? "          ALPHA EIGENVECTORS" : "          EIGENVECTORS");
    l.insert(l.end(), {"", ""});
    const std::vector<std::string> alpha = Mopac6Blocks(8, 0);
    l.insert(l.end(), alpha.begin(), alpha.end());
    if (uhf) {
        l.insert(l.end(), {"          BETA EIGENVECTORS", "", ""});
        // The offset gives the beta set the values of rows 8 to 15; its first energy is -10.0, not
        // -30.0, so swapped or repeated spins are noticed.
        const std::vector<std::string> beta = Mopac6Blocks(8, 8);
        l.insert(l.end(), beta.begin(), beta.end());
    }
    l.insert(l.end(), {"", " == MOPAC DONE =="});
    return text + JoinLines(l);
}

TEST_F(MopacFixtures, Mopac6EigenvectorsOfBothSpinsAcrossPageBreaks) {
    for (bool uhf : {false, true}) {
        SCOPED_TRACE(uhf ? "UHF" : "RHF");
        ResultsWorld w;
        // Verbose mode makes the load write the trimmed lists that are read at the end of the
        // test.
        w.menu.Verbose1.Checked = true;
        LoadFixture(w, Mopac6Output(uhf));
        ASSERT_EQ(w.mol.MaxAtmNum, 2);
        const OrbitalSet& set = w.results.orbitals;
        ASSERT_TRUE(set.MopacMOSet) << w.log.Text();
        EXPECT_EQ(set.IsUHF, uhf);
        EXPECT_EQ(set.NumMO, 8);
        EXPECT_EQ(set.MopacFirstMO, 1);
        EXPECT_EQ(set.MopacLastMO, 8);
        EXPECT_EQ(set.BasisSet, "MNDO");
        EXPECT_EQ(set.NumElectron, 10);
        // Carbon and oxygen have four functions each, matching the eight AO rows; a warning here
        // would mean that rows were lost or added at the page break.
        EXPECT_FALSE(w.log.Contains("is not equal to that of basis functions."));
        const int rows = uhf ? 16 : 8;
        ASSERT_EQ(set.MOCoef.size(), static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            // One formula covers both spins because beta rows follow alpha rows without a gap: row
            // 8 is the first beta orbital.
            EXPECT_DOUBLE_EQ(set.MOEnergy[static_cast<size_t>(r)], FixtureEnergy(r));
            EXPECT_EQ(set.MOSymmetry[static_cast<size_t>(r)], "---");
            ASSERT_EQ(set.MOCoef[static_cast<size_t>(r)].size(), 8u);
            for (int a = 0; a < 8; ++a) EXPECT_DOUBLE_EQ(set.MOCoef[static_cast<size_t>(r)][static_cast<size_t>(a)], FixtureCoef(r, a));
        }
        EXPECT_EQ(set.BasisAtomList.Lines(), (std::vector<std::string>{"C", "O"}));
        EXPECT_TRUE(w.menu.MolecularOrbitalViewer1.Enabled);
        // The trimmed section of the verbose mode, without the page break.
        TStringList trimmed;
        // The file is opened by a bare name, so it must be in the current folder of the test.
        trimmed.LoadFromFile("TrimMOList.txt");
        EXPECT_EQ(trimmed.IndexOf("1"), -1);
        EXPECT_TRUE(FileExists("TrimMOList2.txt"));
    }
}

// A MOPAC 6 section read from its trimmed copy still names the output's own line when a block
// cannot be read.
TEST_F(MopacFixtures, Mopac6SectionsThatCannotBeReadNameTheirLine) {
    const struct {
        const char* Name;
        bool Uhf;
        const char* From;  // the first line holding it is damaged
        const char* To;
        const char* Says;  // followed by the 1-based line of the damaged text
    } cases[] = {
        {"a coefficient that is no number", false, "Py  C    1", "Py  C    1   x.yz", "a coefficient in line "},
        {"an energy that is no number", false, "   -30.00000", "   -3x.00000", "an orbital energy in line "},
        {"a beta block head lost", true, "BETA EIGENVECTORS", nullptr, "the beta set of line "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text = Mopac6Output(c.Uhf);
        const size_t at = text.find(c.From);
        ASSERT_NE(at, std::string::npos);
        // Counting the newlines before the match and adding 1 gives the line number in the full
        // output, which the message must use although the reader works on a trimmed copy.
        const std::string line = IntToStr(1 + static_cast<int64_t>(std::count(text.begin(), text.begin() +
                                                                                   static_cast<std::ptrdiff_t>(at), '\n')));
        if (c.To) {
            // As many characters are overwritten as the new text has, so the line keeps its
            // length. The label row grows over part of its first value, turning -0.30000 into
            // x.yz000.
            text.replace(at, std::strlen(c.To), c.To);
        } else {
            // The beta set's second block head: its "ROOT NO." no longer reads as one.
            const size_t second = text.find(" ROOT NO.", text.find(" ROOT NO.", at) + 1);
            text.replace(second, 9, " XOOT NO.");
        }
        ResultsWorld w;
        LoadFixture(w, text);
        ASSERT_EQ(w.mol.MaxAtmNum, 2);
        bool named = false;
        // The line number is joined to the wording, so a message that names the right problem but
        // a line of the trimmed copy does not count.
        for (const std::string& e : w.log.Entries()) named |= e.find(std::string(c.Says) + line) != std::string::npos;
        EXPECT_TRUE(named) << "line " << line << "\n" << w.log.Text();
        EXPECT_FALSE(w.results.orbitals.MopacMOSet);
    }
}

TEST_F(MopacFixtures, TrimmingKeepsTwoBlanksNextToAShortLine) {
    TStringList lines;
    for (const char* l : {"  S   C  1     0.50000", "  ", "  Px  C  1     0.10000", "1", "  ", "  Py  C  1  0.2",
                          "short", "  ", "  Pz  C  1     0.30000"})
        lines.Add(l);
    // The range includes its last index. The blanks between two long rows go, as do the "1" and
    // the blanks after it; the blanks that follow "short" stay.
    const std::vector<std::string> t = TrimMopac6Section(lines, 0, lines.Count() - 1);
    EXPECT_EQ(t, (std::vector<std::string>{"  S   C  1     0.50000", "  Px  C  1     0.10000", "  Py  C  1  0.2",
                                           "short", "  ", "  Pz  C  1     0.30000"}));
}

// ---- Atom names ----

TEST_F(MopacFixtures, ValenceElectronsOfTheTable) {
    // Symbols are accepted as "CL" or "Cl" but not "cl" or "cL", and a leading blank is not
    // trimmed. An unknown symbol gives -1, which cannot be confused with an electron count.
    const struct {
        const char* Symbol;
        int Electrons;
    } cases[] = {{"H", 1}, {"CL", 7}, {"Cl", 7}, {"cl", -1}, {"cL", -1}, {"Ne", 6}, {"XE", 6}, {"He", 2},
                 {"Zn", 2}, {"Hg", 2}, {"Au", 11}, {"La", 3}, {"Lu", 3}, {"Ce", -1}, {"Po", -1},
                 {"Du", -1}, {"X", -1}, {"C1", -1}, {" C", -1}, {"Fe", 8}, {"Pt", 10}, {"W", 6}};
    for (const auto& c : cases) EXPECT_EQ(MopacValenceElectrons(c.Symbol), c.Electrons) << c.Symbol;

    Molecule water;
    water.MaxAtmNum = 3;
    water.AtomSymbol = {"O", "H", "H"};
    Log log;
    // The flag starts out true, so the check below shows that a molecule of known atoms clears it.
    bool unrecognized = true;
    for (int charge : {0, 1, -1}) EXPECT_EQ(RecognizeMopacAtomName(water, charge, unrecognized, log), 8 - charge);
    EXPECT_FALSE(unrecognized);
    water.AtomSymbol = {"O", "Du", "Du"};
    // Unknown atoms add nothing: the sum is oxygen's 6, not 6 - 1 - 1 = 4 as it would be if the
    // table's -1 were added.
    EXPECT_EQ(RecognizeMopacAtomName(water, 0, unrecognized, log), 6);
    EXPECT_TRUE(unrecognized);
    // The message is repeated for each unknown atom, not given once per symbol.
    EXPECT_EQ(test::CountEntries(log, "*** Unrecognizable atom name [Du] was found! ***"), 2);
    Molecule none;
    // With no atoms the sum is 0 and the charge of 2 is still subtracted; the flag left true by
    // the call before must be cleared again.
    EXPECT_EQ(RecognizeMopacAtomName(none, 2, unrecognized, log), -2);
    EXPECT_FALSE(unrecognized);

    Molecule m;
    m.MaxAtmNum = 4;
    m.AtomSymbol = {"O", "H", "CL", "Cl"};
    // "CL" and "Cl" are one element here: the list keeps it once, in capitals, and is sorted by
    // symbol instead of following the atom order.
    EXPECT_EQ(MopacBasisAtoms(m).Lines(), (std::vector<std::string>{"CL", "H", "O"}));
}

}  // namespace
}  // namespace vexel
