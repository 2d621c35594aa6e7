/*
 * Checks the loading of MOPAC normal modes on output text built here for a range of column
 * layouts, on kept real outputs and on a fresh run of mopac. For the built texts the same formulas
 * feed the writer and the expectations, so a value taken from a wrong column or row shows up as a
 * mismatch. Each load goes through a ResultsWorld, whose log, molecule, vibration data and menu
 * are then inspected. The tests of unreadable output damage the first of the built texts and work
 * out the expected message from the damaged text itself.
 */
#include "results/MopacNormalModes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Fixture of the tests that load output files; MopacVersionMarks passes its lines in memory and
// does without it.
class MopacModeLoading : public test::InOwnFolder {};

// The loader gets no path argument, so the path has to be queued as the answer to the open prompt
// before the load starts.
void LoadMopacModesFrom(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadMopacNormalModes(rc);
}

// These three values fit the decimals they are printed with (one for frequencies, four for the
// others), so the text loses nothing and the tests can compare to within 1e-9.
double MopacFreq(int m) { return 100.0 + 10.5 * m; }
// Runs from -0.08 to 0.08. As 5 and 17 share no factor, up to 17 modes all differ within one row:
// modes 0, 1 and 2 of the first x row give -0.08, -0.03 and 0.02. A layout with more modes would
// repeat values there and could hide a shifted column.
double MopacDisp(int m, int a, int axis) { return ((m * 5 + a * 3 + axis) % 17 - 8) / 100.0; }
double MopacDipole(int m) { return 0.1234 + m; }

// Text right-aligned in the 1-based columns [start, start + width - 1] of line.
void PutAt(std::string& line, int start, int width, const std::string& text) {
    // The 1-based last column equals the 0-based index just past the field, so the text ends
    // there: start 14, width 4 and "C" give end 17 and write index 16. Text longer than width runs
    // over the columns to its left, and text longer than end would make the subtraction wrap.
    const size_t end = static_cast<size_t>(start + width - 1);
    if (line.size() < end) line.resize(end, ' ');
    line.replace(end - text.size(), text.size(), text);
}

// One column layout as a MOPAC generation prints it.
struct PrintedLayout {
    const char* Name;
    const char* Banner;       // a line near the top of the output
    int FullRoot;             // length of a full block's ROOT line
    int PartialRoot[7];       // for 1, 2, ... columns
    // Modes in a full block; the last block holds what remains.
    int C;
    bool FrequencyRightBelow;  // MOPAC 6: frequency line right below the ROOT line
    // Fs + Fd * k is the 1-based first column of the field of mode k of a block and Fw its width.
    // MOPAC 6 with 10, 12, 11 has fields at columns 10 to 20, 22 to 32 and so on. Ds, Dd and Dw
    // work the same way.
    int Fs, Fd, Fw;           // frequency fields
    int Ds, Dd, Dw;           // displacement fields
    int Modes;
    bool AtomicNumbers = false;  // MOPAC 6 names the element by its number
    bool WideGeometry = false;   // MOPAC2002 Version 1.5
};

// Both arrays list the same elements in the same order, as either may name atom a through a % 3.
const char* const kSymbols[] = {"C", "O", "H"};
const int kNumbers[] = {6, 8, 1};

std::string MopacOutputText(const PrintedLayout& L, int atoms = 3) {
    std::string t = std::string(L.Banner) + "\n\n";
    t += "          ORIENTATION OF MOLECULE IN FORCE CALCULATION\n\n"
         "    NO.       ATOM         X         Y         Z\n\n";
    for (int a = 0; a < atoms; ++a) {
        std::string l = Format("%6d", a + 1);
        if (L.AtomicNumbers)
            PutAt(l, 14, 4, IntToStr(kNumbers[a % 3]));
        else
            PutAt(l, 14, 4, kSymbols[a % 3]);
        const int w = L.WideGeometry ? 11 : 9, step = L.WideGeometry ? 12 : 10;
        // Atom 2 lands at x = 1.4 and z = 1.4 - 0.6 = 0.8, the numbers ExpectPrintedLayoutRead
        // looks for; change them together.
        for (int axis = 0; axis < 3; ++axis) PutAt(l, 22 + step * axis, w, Format("%.4f", 0.7 * a - 0.3 * axis));
        t += l + "\n";
    }
    t += "\n\n           NORMAL COORDINATE ANALYSIS (Total motion = 1 Angstrom)\n\n";
    for (int first = 0; first < L.Modes; first += L.C) {
        // With 11 modes and C = 8 the first pass prints 8 columns, the second 3, so the second
        // ROOT line takes its length from PartialRoot[2].
        const int cols = std::min(L.C, L.Modes - first);
        std::string root = "   Root No.";
        // The length is made of trailing blanks alone, so trimming this line would erase what
        // tells one layout from another.
        root.resize(static_cast<size_t>(cols == L.C ? L.FullRoot : L.PartialRoot[cols - 1]), ' ');
        t += root + "\n\n";
        if (!L.FrequencyRightBelow) t += "                 1 A1      1 B2\n\n";
        std::string f;
        for (int k = 0; k < cols; ++k) PutAt(f, L.Fs + L.Fd * k, L.Fw, Format("%.1f", MopacFreq(first + k)));
        t += f + "\n  \n";
        for (int a = 0; a < atoms; ++a)
            for (int axis = 0; axis < 3; ++axis) {
                std::string row = Format("%6d", 3 * a + axis + 1);
                for (int k = 0; k < cols; ++k)
                    PutAt(row, L.Ds + L.Dd * k, L.Dw, Format("%.4f", MopacDisp(first + k, a, axis)));
                t += row + "\n";
            }
        t += "\n1\n";  // a page break between blocks
    }
    // Another ROOT line stands under this heading, so a reader that ran on past the first section
    // would meet a block that is none of the L.Modes.
    t += "           MASS-WEIGHTED COORDINATE ANALYSIS (NORMAL COORDINATES)\n\n   Root No.       1\n\n";
    t += "          DESCRIPTION OF VIBRATIONS\n\n";
    // Mode 2 is not described; a number past the modes is passed over.
    for (int n = 1; n <= L.Modes + 1; ++n) {
        if (n == 2) continue;
        t += Format(" VIBRATION %4d    1A1      ATOM PAIR        ENERGY CONTRIBUTION    RADIAL\n", n);
        // The same frequency in every description, and none that MopacFreq gives: a loader that
        // took VibFreq from here instead of from the mode blocks would fail the comparison.
        t += " FREQ.      1397.86        O  1 --  H  3          +50.1% ( 56.9%)     9.7%\n";
        // Vibration numbers are 1-based, mode indices 0-based, hence n - 1. Label, blank and value
        // fill 19 characters, the length DescriptionWithoutValue overwrites.
        t += Format(" T-DIPOLE %9.4f", MopacDipole(n - 1)) + "        O  1 --  H  2          +49.9% ( 56.8%)     9.5%\n\n";
    }
    t += " == MOPAC DONE ==\n";
    return t;
}

// Every mode count leaves a partial last block, from one column (17 = 8 + 8 + 1) to five (13 = 8 +
// 5), so both ROOT lengths are tried in each layout. The first entry also serves as the text to be
// damaged, and the cuts made there fit its columns.
const PrintedLayout kPrinted[] = {
    {"MOPAC 22", " **                              MOPAC v22.0.6                                **", 89,
     {19, 29, 39, 49, 59, 69, 79}, 8, false, 13, 10, 10, 13, 10, 10, 11},
    {"MOPAC2016", " **                                MOPAC2016                                  **", 89,
     {19, 29, 39, 49, 59, 69, 79}, 8, false, 13, 10, 10, 13, 10, 10, 11},
    {"MOPAC2012", " MOPAC2012 (Version: 13.084L)", 89, {19, 29, 39, 49, 59, 69, 79}, 8, false, 13, 10, 10, 13, 10, 10,
     17},
    {"wide MOPAC2007", " MOPAC2007 7.101L", 89, {19, 29, 39, 49, 59, 69, 79}, 8, false, 13, 10, 10, 13, 10, 10, 11},
    {"narrow MOPAC2007", " MOPAC2007 7.001W", 72, {16, 24, 32, 40, 48, 56, 64}, 8, false, 12, 8, 7, 11, 8, 8, 13},
    {"MOPAC 6", " MOPAC Ver.6.00", 77, {17, 29, 41, 53, 65, 0, 0}, 6, true, 10, 12, 11, 11, 12, 10, 14, true},
    {"MOPAC 93 of Fujitsu", " MOPAC 93.00 (c) Fujitsu, Inc.", 72, {16, 24, 32, 40, 48, 56, 64}, 8, false, 12, 8, 7, 11, 8,
     8, 11},
    {"Fujitsu", " MOPAC2000 Version 1.0 Fujitsu", 73, {17, 25, 33, 41, 49, 57, 65}, 8, false, 13, 8, 7, 12, 8, 8,
     10},
    {"MOPAC2002 of Fujitsu", " MOPAC2002 Version 1.5 Fujitsu", 73, {17, 25, 33, 41, 49, 57, 65}, 8, false, 13, 8, 7,
     12, 8, 8, 9, false, true},
};

// A failed ASSERT returns from this function only, so the caller still goes on to the next layout;
// the trace names the one that failed.
void ExpectPrintedLayoutRead(const PrintedLayout& L) {
    SCOPED_TRACE(L.Name);
    const std::string path = test::WriteTempFile("force.out", MopacOutputText(L));
    ResultsWorld w;
    LoadMopacModesFrom(w, path);
    ASSERT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done"));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_NEAR(w.mol.InputX[2], 1.4, 1e-9);
    EXPECT_NEAR(w.mol.InputZ[2], 0.8, 1e-9);
    const VibrationData& v = w.results.vib;
    const size_t n = static_cast<size_t>(L.Modes);
    // The sizes are asserted rather than expected because the loop below indexes by L.Modes.
    ASSERT_EQ(v.VibFreq.size(), n);
    ASSERT_EQ(v.VibIRInt.size(), n);
    EXPECT_TRUE(v.VibRamanAct.empty());
    EXPECT_TRUE(v.VibVCDRot.empty());
    ASSERT_EQ(v.VibDispX.size(), n);
    for (int m = 0; m < L.Modes; ++m) {
        const size_t i = static_cast<size_t>(m);
        EXPECT_NEAR(v.VibFreq[i], MopacFreq(m), 1e-9) << m;
        // Vibration 2 has no description in the text, so mode index 1 must keep an intensity of 0
        // while its neighbours get theirs.
        EXPECT_NEAR(v.VibIRInt[i], m == 1 ? 0.0 : MopacDipole(m), 1e-9) << m;
        ASSERT_EQ(v.VibDispX[i].size(), 3u);
        for (size_t a = 0; a < 3; ++a) {
            EXPECT_NEAR(v.VibDispX[i][a], MopacDisp(m, static_cast<int>(a), 0), 1e-9) << m << " " << a;
            EXPECT_NEAR(v.VibDispY[i][a], MopacDisp(m, static_cast<int>(a), 1), 1e-9) << m << " " << a;
            EXPECT_NEAR(v.VibDispZ[i][a], MopacDisp(m, static_cast<int>(a), 2), 1e-9) << m << " " << a;
        }
    }
    // MopacOutputText describes one vibration too many, and that must be logged exactly once
    // without adding a mode.
    EXPECT_EQ(test::CountEntries(w.log, "### Vibration " + IntToStr(L.Modes + 1) + " lies outside the modes 1 to " +
                                            IntToStr(L.Modes) + "; it is passed over."),
              1);
    EXPECT_TRUE(v.VibExcludesRotTrans);
    EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
    EXPECT_FALSE(w.menu.MOProperties.Enabled);
}

TEST_F(MopacModeLoading, EveryColumnLayoutGivesEveryModeAndItsIntensity) {
    for (const PrintedLayout& L : kPrinted) ExpectPrintedLayoutRead(L);
}

TEST(MopacVersionMarks, FirstHitDecidesAndTheTopLinesAddTheirMark) {
    struct Case {
        std::vector<std::string> Lines;
        bool Found;
        MopacLayout Layout;
        const char* Logged;
    };
    // The first two cases hold the same two names in opposite order, which shows that the earlier
    // line wins. The fourth finds no mark and falls back to MOPAC 93. The fifth is logged as
    // Fujitsu and still gets the Mopac93 layout here.
    const Case cases[] = {
        {{" MOPAC2009 9.03", " MOPAC2016"}, true, MopacLayout::Mopac2009, "--- MOPAC2009"},
        {{" MOPAC2016", " MOPAC2009"}, true, MopacLayout::Mopac2016, "--- MOPAC2016, v22 or later"},
        {{" MOPAC v22.1.0"}, true, MopacLayout::Mopac2016, "--- MOPAC2016, v22 or later"},
        {{" MOPAC 93.00", "", "", "", "", "", " nothing else"}, false, MopacLayout::Mopac93, "--- MOPAC93"},
        {{" MOPAC 93 (c) Fujitsu"}, true, MopacLayout::Mopac93, "--- MOPAC Fujitsu"},
        {{" MOPAC Ver.6.00", " MOPAC 93"}, true, MopacLayout::Mopac6, "--- MOPAC Ver.6"},
    };
    for (const Case& c : cases) {
        TStringList lines;
        for (const std::string& l : c.Lines) lines.Add(l);
        Log log;
        const MopacVersion v = RecogniseMopacVersion(lines, log);
        EXPECT_EQ(v.Found, c.Found) << c.Lines[0];
        EXPECT_TRUE(log.Contains(c.Logged)) << c.Lines[0];
        // Starts from a layout that no case expects, so a call that left it untouched would fail.
        MopacLayout layout = MopacLayout::Fujitsu;
        ASSERT_TRUE(ChooseMopacLayout(v, {"", "", "", "", ""}, layout));
        EXPECT_EQ(layout, c.Layout) << c.Lines[0];
    }
}

// Outputs whose section cannot be read whole are refused: nothing of them is taken, so the
// previous model, its modes and the viewer item stay, and the Worksheet names the line of the
// output where reading stopped. An output without a mode section gives its geometry and no viewer.
struct BrokenOutputCase {
    // Break turns a good output into the damaged one, and Says derives the message from that
    // result, so line numbers follow when MopacOutputText changes.
    const char* Name;
    std::string (*Break)(std::string);
    std::string (*Says)(const std::string& broken);  // the reason; nullptr: no line to name
};

// The 1-based line of the output that holds position pos.
std::string LineAt(const std::string& t, size_t pos) {
    // Counts the line breaks before pos. A pos on a line break still belongs to the line it ends,
    // so callers that search for "\n..." add 1.
    return IntToStr(1 + static_cast<int64_t>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(pos), '\n')));
}

// In the first layout a row of the three-column block takes 43 characters with its line break, and
// 14 more stand between the last row and the heading word. Going back 120 therefore removes rows 8
// and 9 and the last 20 characters of row 7.
std::string CutInPartialBlock(std::string t) { return t.substr(0, t.find("MASS-WEIGHTED") - 120); }
std::string TextInRow(std::string t) {
    // Row 9 (the z row of the third atom) of the last block.
    const size_t p = t.rfind("\n     9 ");
    // p is the line break, so p + 7 is column 7 of the row. The stars fall on columns 10 to 15,
    // three of them inside the first field, which covers 13 to 22.
    return t.replace(p + 7, 10, "   ****** ");
}
std::string DescriptionWithoutValue(std::string t) {
    // The first match belongs to vibration 1, the number NoValueSays expects.
    const size_t p = t.find(" T-DIPOLE");
    return t.replace(p, 19, " T-DIPOLE *********");  // a value too wide for its field
}
std::string DescriptionAtTheEnd(std::string t) {
    return t.substr(0, t.find(" == MOPAC DONE")) + " VIBRATION    3    1A1\n";
}
std::string WithoutModeSection(std::string t) { return t.substr(0, t.find("           NORMAL COORDINATE")); }

std::string CutBlockSays(const std::string& t) {
    // The cut text ends before the mass-weighted section, so the last ROOT line is that of the
    // partial block.
    return "the mode block whose ROOT line is line " + LineAt(t, t.rfind("   Root No.")) +
           " runs past the end of its section.";
}
std::string TextInRowSays(const std::string& t) {
    return "line " + LineAt(t, t.rfind("\n     9 ") + 1) + " of the mode section: ";
}
std::string NoValueSays(const std::string& t) {
    return "the description of vibration 1 holds no value in line " + LineAt(t, t.find(" T-DIPOLE")) + ": ";
}
std::string DescriptionAtTheEndSays(const std::string& t) {
    // Vibration 3 is also described in full further up; searching from the end finds the appended
    // line.
    return "the description of vibration 3 of line " + LineAt(t, t.rfind(" VIBRATION    3")) +
           " runs past the end of the output.";
}

TEST_F(MopacModeLoading, UnreadableSectionsKeepThePreviousModelAndModes) {
    const BrokenOutputCase cases[] = {{"output cut inside the partial block", CutInPartialBlock, CutBlockSays},
                                      {"text in a displacement field", TextInRow, TextInRowSays},
                                      {"a description without its value", DescriptionWithoutValue, NoValueSays},
                                      {"a description cut at the end", DescriptionAtTheEnd, DescriptionAtTheEndSays},
                                      {"no mode section", WithoutModeSection, nullptr}};
    for (const BrokenOutputCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string broken = c.Break(MopacOutputText(kPrinted[0]));
        const std::string path = test::WriteTempFile("broken.out", broken);
        ResultsWorld w;
        test::GiveEarlierModes(w);
        // Taken after the earlier modes are in place, so the later comparison covers them too.
        const test::WorldState before = test::StateOf(w);
        LoadMopacModesFrom(w, path);
        // Holds for both branches: without a mode section the geometry is replaced and the viewer
        // item goes off, yet the earlier modes stay in the results.
        test::ExpectEarlierModes(w);
        if (c.Says) {
            EXPECT_TRUE(w.log.Contains("##### The normal modes cannot be read: " + c.Says(broken))) << w.log.Text();
            EXPECT_TRUE(w.log.Contains("##### The previous model and its normal modes are kept."));
            EXPECT_EQ(w.log.Entries().size(), 2u) << "the refusal alone: " << w.log.Text();
            EXPECT_TRUE(test::StateOf(w) == before) << "a refused output changes nothing";
            EXPECT_FALSE(w.log.Contains("Warning: Loaded file does NOT contain Frequencies."));
            EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
            EXPECT_EQ(w.mol.MaxAtmNum, 0);  // the model before the load
        } else {
            EXPECT_TRUE(w.session.DialogDirChanged);  // the closing steps ran
            EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Frequencies."));
            EXPECT_FALSE(w.menu.NormalModeViewer1.Enabled);
            EXPECT_EQ(w.mol.MaxAtmNum, 3);  // the output's geometry
        }
    }
}

struct RealForceRun {
    const char* File;
    int Atoms;
    std::vector<double> Freq;  // the first modes
    std::vector<std::pair<int, double>> Ir;  // mode index, value
};

TEST_F(MopacModeLoading, KeptForceOutputsOfMopac2016And22) {
    const RealForceRun runs[] = {
        {"mopac-22/h2co_pm7_force_let.out", 4, {1103.1, 1160.2, 1371.2, 1824.9, 2632.9, 2676.2},
         {{0, 0.2201}, {1, 0.2231}, {2, 0.1163}, {3, 1.7042}, {4, 0.2141}, {5, 0.2120}}},
        {"mopac-2016/h2o-force.out", 3, {1397.9, 2809.4, 2857.2}, {{0, 0.5294}, {1, 1.2584}, {2, 0.3915}}},
        {"mopac-22/benzene_pm3_force.out", 12, {}, {{5, 0.8039}, {0, 0.0}}},
    };
    for (const RealForceRun& r : runs) {
        SCOPED_TRACE(r.File);
        const std::string path = test::RealOutput(r.File);
        if (path.empty()) GTEST_SKIP() << "real output " << r.File << " not found beside the project; skipped";
        ResultsWorld w;
        LoadMopacModesFrom(w, path);
        ASSERT_EQ(w.mol.MaxAtmNum, r.Atoms);
        const VibrationData& v = w.results.vib;
        // A non-linear molecule of N atoms has 3N - 6 vibrations: 6 for the 4 atoms of h2co, 30
        // for the 12 of benzene.
        const size_t n = static_cast<size_t>(3 * r.Atoms - 6);
        ASSERT_EQ(v.VibFreq.size(), n);
        ASSERT_EQ(v.VibIRInt.size(), n);
        for (size_t m = 0; m < r.Freq.size(); ++m) EXPECT_DOUBLE_EQ(v.VibFreq[m], r.Freq[m]) << m;
        for (const auto& [m, ir] : r.Ir) EXPECT_DOUBLE_EQ(v.VibIRInt[static_cast<size_t>(m)], ir) << m;
        ASSERT_EQ(v.VibDispX[0].size(), static_cast<size_t>(r.Atoms));
    }
}

TEST_F(MopacModeLoading, H2coModeDisplacementsAsPrinted) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "mopac-22/h2co_pm7_force_let.out");
    ResultsWorld w;
    LoadMopacModesFrom(w, path);
    const VibrationData& v = w.results.vib;
    ASSERT_EQ(v.VibDispX.size(), 6u);
    // Indices are mode, then atom, both 0-based: this is y of the first atom in the first mode.
    EXPECT_DOUBLE_EQ(v.VibDispY[0][0], -0.0950);
    EXPECT_DOUBLE_EQ(v.VibDispX[3][0], 0.3697);
    EXPECT_DOUBLE_EQ(v.VibDispZ[5][3], 0.0);
    EXPECT_DOUBLE_EQ(v.VibDispY[5][3], 0.4113);
    EXPECT_TRUE(w.log.Contains("--- MOPAC2016, v22 or later"));
}

// The "FREQUENCY" and "TRANSITION DIPOLE" of every described vibration of an output.
struct DescribedMode {
    int Number;
    double Frequency, Dipole;
};
// Reads by words instead of columns, so it does not depend on the column layouts the loader uses
// and can serve as a check on it.
std::vector<DescribedMode> DescribedModes(const std::string& path) {
    TStringList f;
    f.LoadFromFile(path);
    std::vector<DescribedMode> modes;
    // The bound keeps the two lines below the heading within the text.
    for (int i = 0; i + 2 < f.Count(); ++i) {
        if (f[i].rfind(" VIBRATION", 0) != 0) continue;
        std::istringstream vib(f[i]), freq(f[i + 1]), dip(f[i + 2]);
        std::string label, label2;
        DescribedMode d{};
        vib >> label >> d.Number;
        freq >> label >> d.Frequency;
        dip >> label >> label2 >> d.Dipole;
        // label was overwritten by the last stream and now holds the first word of the dipole
        // line. EXPECT is needed here, as a fatal ASSERT cannot be used in a function that returns
        // a value.
        EXPECT_EQ(label + " " + label2, "TRANSITION DIPOLE");
        modes.push_back(d);
    }
    return modes;
}

TEST_F(MopacModeLoading, RealMopacForceRunMatchesItsDescriptions) {
    if (!ProgramAvailable("mopac")) GTEST_SKIP() << "mopac is not installed (Debian package mopac); skipped";
    const std::string dir = test::TempDir();
    std::string why;
    // The three hydrogens are 120 degrees apart on a circle of radius 1.01 (-0.505 = 1.01 cos
    // 120), 0.35 below the nitrogen, so the start is a pyramid and not a flat molecule.
    const std::string out = test::RunRealMopac(dir, "nh3",
                                               "PM7 FORCE LET\nammonia\n\n"
                                               "N     0.000000 1   0.000000 1   0.000000 1\n"
                                               "H     1.010000 1   0.000000 1  -0.350000 1\n"
                                               "H    -0.505000 1   0.874700 1  -0.350000 1\n"
                                               "H    -0.505000 1  -0.874700 1  -0.350000 1\n",
                                               why);
    ASSERT_FALSE(out.empty()) << why;
    ResultsWorld w;
    LoadMopacModesFrom(w, out);
    ASSERT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done")) << w.log.Text();
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    const VibrationData& v = w.results.vib;
    ASSERT_EQ(v.VibFreq.size(), 6u);
    const std::vector<DescribedMode> described = DescribedModes(out);
    // With no descriptions found the loop would compare nothing and the test would pass.
    ASSERT_FALSE(described.empty());
    for (const DescribedMode& d : described) {
        // A number that could not be read is 0 and becomes a huge index here, which the next check
        // stops before any access.
        const size_t m = static_cast<size_t>(d.Number - 1);
        ASSERT_LT(m, v.VibFreq.size());
        // The mode blocks give one decimal, so rounding may shift a value by up to 0.05: 1397.86
        // appears there as 1397.9.
        EXPECT_NEAR(v.VibFreq[m], d.Frequency, 0.05) << d.Number;
        EXPECT_DOUBLE_EQ(v.VibIRInt[m], d.Dipole) << d.Number;
    }
}

}  // namespace
}  // namespace vexel
