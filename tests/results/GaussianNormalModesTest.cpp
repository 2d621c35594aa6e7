/*
 * Checks the reading of normal modes from Gaussian logs, mainly with synthetic logs whose numbers
 * follow from the mode, atom and axis. A ModeLog describes a layout, ModeLogText prints it, and
 * the load's results are compared with the same formulas that filled the text, so generator and
 * check cannot drift apart. The refusal tests damage such a text by one edit and load it over
 * earlier modes to see what stays. The last two tests use real outputs and take their reference
 * from a second source: a formatted checkpoint file, or the more precise table in the same log.
 */
#include "results/GaussianNormalModes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/Format.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "tests/results/GaussianTables.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class GaussianModeLoading : public test::InOwnFolder {};

// The answer has to be queued before the load, because the load asks the prompt for its file.
void LoadGaussianModesFrom(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianNormalModes(rc);
}

// The values a written log holds for mode m and atom a.
double FreqOfMode(int m) { return m == 0 ? 52.788 : 100.0 * m + 3.1416; }
// These formulas have at most four decimals, the number ValueLine prints, so a value survives the
// trip through text and can be compared within 1e-9. A formula with more decimals would fail for
// rounding alone.
double IrOfMode(int m) { return 0.3826 + 0.1 * m; }
double RamanOfMode(int m) { return 2.6866 + m; }
double VcdOfMode(int m) { return -1.2345 - m; }
// Gives whole hundredths from -0.09 to 0.09, which the two-decimal columns print without loss.
// Neighbouring axes, atoms and modes differ, so a shifted column or row shows up: mode 1, atom 2,
// axis 0 gives (7 + 6 + 0) % 19 - 9 = 4, thus 0.04.
double DispOfMode(int m, int a, int axis) { return ((m * 7 + a * 3 + axis) % 19 - 9) / 100.0; }

// The defaults describe a Gaussian 09 log of three atoms and seven modes, and a case changes just
// what sets it apart. Banner and Wide are independent here: a case for an older generation has to
// set both, or the text mixes one version mark with the other's columns.
struct ModeLog {
    const char* Banner = " Gaussian 09:  ES64L-G09RevD.01 24-Apr-2013";
    const char* Orientation = "Standard orientation:";
    bool Wide = true;            // Gaussian 09/16: values one place wider, "Atom  AN"
    // Affects the geometry table alone; the mode columns still follow Wide.
    bool Gaussian94Table = false;
    bool Raman = false, Vcd = false;
    bool HighPrecisionFirst = false;  // freq=hpmodes: its table runs into the standard one
    int Modes = 7, Atoms = 3;
    double FirstFreq = 0;             // a value other than 0 replaces mode 0's frequency
    // Written only as the count in the notice line, with 0 leaving the line out. It does not turn
    // any frequency negative; FirstFreq does that for mode 0.
    int Imaginary = 0;
};

// The first value ends in column 27 in the wide layout (15 + 12) and in column 26 in the narrow
// one (15 + 1 + 10). Later values are 23 wide in both, so the whole narrow line sits one place to
// the left.
std::string ValueLine(const char* label, bool wide, const std::vector<double>& v) {
    std::string l = label;  // 15 characters up to the "--"
    for (size_t k = 0; k < v.size(); ++k)
        l += wide ? Format(k == 0 ? "%12.4f" : "%23.4f", v[k]) : Format(k == 0 ? " %10.4f" : "%23.4f", v[k]);
    return l + "\n";
}

// Prints the parts in this order: banner, geometry, imaginary notice, the optional precise table,
// the standard table and the thermochemistry heading. Atom 0 is a carbon and the others are
// hydrogens, which the text edits further down rely on when they search for a row by its atom
// number and atomic number.
std::string ModeLogText(const ModeLog& c) {
    std::vector<test::GaussianAtom> atoms;
    for (int a = 0; a < c.Atoms; ++a) atoms.push_back({a == 0 ? 6 : 1, 0.1 + a, 1.25 * a, -0.5 * a});
    std::string t = " Entering Gaussian System\n" + std::string(c.Banner) + "\n";
    t += test::GaussianGeometryTable(c.Orientation, atoms, c.Gaussian94Table);
    if (c.Imaginary > 0)
        t += Format(" ******%5d imaginary frequencies (negative Signs) ******\n", c.Imaginary);
    const char* head = " Harmonic frequencies (cm**-1), IR intensities (KM/Mole), Raman scattering\n"
                       " activities (A**4/AMU), depolarization ratios for plane and unpolarized\n"
                       " and normal coordinates:\n";
    auto freq = [&](int m) { return m == 0 && c.FirstFreq != 0 ? c.FirstFreq : FreqOfMode(m); };
    // The precise table comes under the same heading as the standard one but has five modes a
    // block, three dashes in its labels and a row for each atom and axis. A reader that stops at
    // the first heading meets the wrong layout.
    if (c.HighPrecisionFirst) {
        t += head;
        for (int b = 0; b * 5 < c.Modes; ++b) {
            std::string f = "       Frequencies ---", ir = "    IR Intensities ---";
            for (int m = 5 * b; m < std::min(c.Modes, 5 * b + 5); ++m) {
                f += Format("%11.4f", freq(m));
                ir += Format("%11.4f", IrOfMode(m));
            }
            t += f + "\n" + ir + "\n Coord Atom Element:\n";
            for (int a = 0; a < c.Atoms; ++a)
                for (int axis = 0; axis < 3; ++axis) {
                    // The three numbers and the gap fill columns 1 to 23, so the values of mode k
                    // of a block stand in columns 24 + 10k to 33 + 10k.
                    std::string row = Format("%4d%6d%6d       ", axis + 1, a + 1, a == 0 ? 6 : 1);
                    for (int m = 5 * b; m < std::min(c.Modes, 5 * b + 5); ++m)
                        row += Format("%10.5f", DispOfMode(m, a, axis));
                    t += row + "\n";
                }
        }
    }
    t += head;
    // Three modes a block, the last one holding the rest: seven modes give blocks of 3, 3 and 1.
    for (int b = 0; 3 * b < c.Modes; ++b) {
        std::vector<double> f, ir, raman, vcd;
        for (int m = 3 * b; m < std::min(c.Modes, 3 * b + 3); ++m) {
            f.push_back(freq(m));
            ir.push_back(IrOfMode(m));
            raman.push_back(RamanOfMode(m));
            vcd.push_back(VcdOfMode(m));
        }
        t += "                      1                      2                      3\n";
        t += ValueLine(" Frequencies --", c.Wide, f);
        // The reduced masses and force constants repeat the frequencies as filler. They keep the
        // intensity line at its usual distance, and no check looks at them.
        t += ValueLine(" Red. masses --", c.Wide, f);
        t += ValueLine(" Frc consts  --", c.Wide, f);
        t += ValueLine(" IR Inten    --", c.Wide, ir);
        if (c.Raman) t += ValueLine(" Raman Activ --", c.Wide, raman);
        if (c.Vcd) t += ValueLine(" Rot. str.   --", c.Wide, vcd);
        t += c.Wide ? "  Atom  AN      X      Y      Z        X      Y      Z        X      Y      Z\n"
                    : "  Atom AN      X      Y      Z        X      Y      Z        X      Y      Z\n";
        for (int a = 0; a < c.Atoms; ++a) {
            // The atom columns take 10 places in the wide layout and 8 in the narrow one; each
            // mode then adds 9 + 7 + 7 = 23 places.
            std::string row = c.Wide ? Format("%6d%4d", a + 1, a == 0 ? 6 : 1) : Format("%4d%4d", a + 1, a == 0 ? 6 : 1);
            for (int m = 3 * b; m < std::min(c.Modes, 3 * b + 3); ++m)
                row += Format("%9.2f%7.2f%7.2f", DispOfMode(m, a, 0), DispOfMode(m, a, 1), DispOfMode(m, a, 2));
            t += row + "\n";
        }
    }
    t += "\n - Thermochemistry -\n";
    return t;
}

struct ModeLogCase {
    const char* Name;
    ModeLog Log;
    const char* Expected;  // a Worksheet line the load writes
};

// A failed ASSERT leaves this function only, so the remaining cases still run. The size checks
// come before the loops because the loops index the stored vectors directly.
void ExpectEveryValueOfEveryMode(const ModeLogCase& c) {
    SCOPED_TRACE(c.Name);
    const std::string path = test::WriteTempFile("freq.log", ModeLogText(c.Log));
    ResultsWorld w;
    LoadGaussianModesFrom(w, path);
    EXPECT_TRUE(w.log.Contains(c.Expected)) << c.Name;
    ASSERT_TRUE(w.log.Contains("Extraction of Normal Mode Vibrations : Done")) << c.Name;
    const VibrationData& v = w.results.vib;
    const size_t n = static_cast<size_t>(c.Log.Modes);
    ASSERT_EQ(v.VibFreq.size(), n);
    ASSERT_EQ(v.VibIRInt.size(), n);
    // A quantity the log does not print has to leave an empty vector, not a row of zeros.
    EXPECT_EQ(v.VibRamanAct.size(), c.Log.Raman ? n : 0u);
    EXPECT_EQ(v.VibVCDRot.size(), c.Log.Vcd ? n : 0u);
    ASSERT_EQ(w.mol.MaxAtmNum, c.Log.Atoms);
    ASSERT_EQ(v.VibDispX.size(), n);
    for (int m = 0; m < c.Log.Modes; ++m) {
        const size_t i = static_cast<size_t>(m);
        EXPECT_NEAR(v.VibFreq[i], m == 0 && c.Log.FirstFreq != 0 ? c.Log.FirstFreq : FreqOfMode(m), 1e-9) << m;
        EXPECT_NEAR(v.VibIRInt[i], IrOfMode(m), 1e-9) << m;
        if (c.Log.Raman) {
            EXPECT_NEAR(v.VibRamanAct[i], RamanOfMode(m), 1e-9) << m;
        }
        if (c.Log.Vcd) {
            EXPECT_NEAR(v.VibVCDRot[i], VcdOfMode(m), 1e-9) << m;
        }
        ASSERT_EQ(v.VibDispX[i].size(), static_cast<size_t>(c.Log.Atoms));
        for (int a = 0; a < c.Log.Atoms; ++a) {
            const size_t k = static_cast<size_t>(a);
            EXPECT_NEAR(v.VibDispX[i][k], DispOfMode(m, a, 0), 1e-9) << m << " " << a;
            EXPECT_NEAR(v.VibDispY[i][k], DispOfMode(m, a, 1), 1e-9) << m << " " << a;
            EXPECT_NEAR(v.VibDispZ[i][k], DispOfMode(m, a, 2), 1e-9) << m << " " << a;
        }
    }
    EXPECT_TRUE(v.VibExcludesRotTrans);
    EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
    EXPECT_FALSE(w.menu.MOProperties.Enabled);
    EXPECT_TRUE(w.session.DialogDirChanged);
}

ModeLog Gaussian03() {
    ModeLog l;
    l.Banner = " Gaussian 03:  IA32L-G03RevD.01 13-Oct-2005";
    l.Wide = false;
    l.Modes = 4;
    return l;
}
ModeLog Gaussian94() {
    ModeLog l = Gaussian03();
    l.Banner = " Gaussian 94:  IBM-RS6000-G94RevE.2 21-Jan-1997";
    l.Gaussian94Table = true;
    return l;
}
ModeLog WithRaman() {
    ModeLog l;
    l.Raman = true;
    l.Modes = 9;
    return l;
}
ModeLog Gaussian16Vcd() {
    ModeLog l;
    l.Banner = " Gaussian 16:  ES64L-G16RevA.03 25-Dec-2016";
    l.Vcd = true;
    l.Modes = 5;
    return l;
}
ModeLog OneImaginary() {
    ModeLog l;
    l.FirstFreq = -152.3091;
    l.Imaginary = 1;
    return l;
}
// All twelve frequencies in this log are positive, so the expected eleven can come only from the
// notice line and not from counting negative values.
ModeLog ElevenImaginary() {
    ModeLog l;
    l.Modes = 12;
    l.Imaginary = 11;
    return l;
}
ModeLog NoSymm() {
    ModeLog l;
    l.Orientation = "Input orientation:";
    return l;
}
// Eight modes make blocks of 5 and 3 in the precise table but 3, 3 and 2 in the standard one.
// Taking modes from both tables would break the check for eight frequencies.
ModeLog HighPrecision() {
    ModeLog l;
    l.HighPrecisionFirst = true;
    l.Modes = 8;
    return l;
}

TEST_F(GaussianModeLoading, ColumnsOfEveryGenerationGiveEveryValueOfEveryMode) {
    // The mode counts leave last blocks of one (7 and 4 modes), two (5 and 8) and three (9 and
    // 12), so both full and partial final blocks are read.
    const ModeLogCase cases[] = {
        ModeLogCase{"Gaussian 09, seven modes: the last block holds one", ModeLog{}, "OptGeo.Count : 3"},
        ModeLogCase{"Gaussian 03 columns and \"Atom AN\"", Gaussian03(), "parsing Gaussian output ..."},
        ModeLogCase{"Gaussian 94", Gaussian94(), "### Gaussian 90 and 94 are not fully supported. ###"},
        ModeLogCase{"Raman activities", WithRaman(), "applying optimized geometry ..."},
        ModeLogCase{"Gaussian 16 with rotational strengths", Gaussian16Vcd(), "OptGeo.Count : 3"},
        ModeLogCase{"one imaginary frequency", OneImaginary(),
                    " ******    1 imaginary frequency (negative Sign) ******"},
        ModeLogCase{"eleven imaginary frequencies", ElevenImaginary(),
                    " ******   11 imaginary frequencies (negative Signs) ******"},
        ModeLogCase{"NoSymm: the input orientation", NoSymm(), "Probably, the calculation was performed with NoSymm."},
        ModeLogCase{"freq=hpmodes: the standard table after the precise one", HighPrecision(),
                    "Extraction of Normal Mode Vibrations : Done"}};
    for (const ModeLogCase& c : cases) ExpectEveryValueOfEveryMode(c);
}

// Logs whose mode table cannot be read whole are refused: nothing of them is taken, so the
// previous model, its modes and the viewer item stay. A log without a frequency section gives
// its geometry and no viewer.
struct BrokenLogCase {
    const char* Name;
    std::string (*Break)(std::string);
    // False for a log that is taken although it brings no modes.
    bool Refused;
};

// The search from the end finds atom 2 in the last block, so the text stops after one of that
// block's three atom rows while the blocks before it stay whole.
std::string CutInLastBlock(std::string t) { return t.substr(0, t.rfind("     2   1")); }
// Changes the header of the first block only, and swaps ten characters for ten so that nothing
// else moves.
std::string WithoutDisplacementHeader(std::string t) {
    const size_t p = t.find("  Atom  AN");
    return t.replace(p, 10, "  Atoms   ");
}
// Overwrites places 12 to 15 of the last atom row, counted from 0. The X field fills places 10 to
// 18 and holds 0.01 there (mode 6, atom 2: 48 % 19 - 9 = 1), so it becomes "****.01", which is no
// number.
std::string TextInDisplacement(std::string t) {
    const size_t p = t.rfind("     3   1");
    return t.replace(p + 12, 4, "****");
}
// Leaves the first block one intensity for its three modes. The remaining value is mode 0's own
// and stands in its proper column, so only the missing two are wrong.
std::string ShortIrLine(std::string t) {
    const size_t p = t.find(" IR Inten    --");
    const size_t e = t.find('\n', p);
    return t.replace(p, e - p, " IR Inten    --      0.3826");
}
std::string WithoutFrequencies(std::string t) { return t.substr(0, t.find(" Harmonic frequencies")); }

// Runs both outcomes over the same starting state. The earlier modes must survive either way; what
// differs is the model, the viewer item, the open viewer and the VibExcludesRotTrans flag.
void ExpectPreviousModesKept(const BrokenLogCase& c) {
    SCOPED_TRACE(c.Name);
    const std::string path = test::WriteTempFile("broken.log", c.Break(ModeLogText(ModeLog{})));
    ResultsWorld w;
    VibrationData& v = w.results.vib;
    test::GiveEarlierModes(w);
    // Set beforehand so that the two outcomes can be told apart: a refused log leaves it true, a
    // taken log without modes clears it.
    v.VibExcludesRotTrans = true;
    // The viewer of the earlier modes is open: a taken log closes it, a refused one leaves it.
    v.VibViewerOpen = true;
    int closed = 0;
    w.results.hooks.CloseForm21 = [&closed] { ++closed; };
    LoadGaussianModesFrom(w, path);
    test::ExpectEarlierModes(w);
    EXPECT_EQ(closed, c.Refused ? 0 : 1);
    EXPECT_TRUE(w.session.DialogDirChanged);
    if (c.Refused) {
        EXPECT_TRUE(v.VibExcludesRotTrans);
        EXPECT_TRUE(w.menu.NormalModeViewer1.Enabled);
        EXPECT_TRUE(w.log.Contains("##### The previous model and its normal modes are kept."));
        // A refusal must not be reported as a log without frequencies, since that message belongs
        // to the taken log.
        EXPECT_FALSE(w.log.Contains("Warning: Loaded file does NOT contain Frequencies."));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);  // the model before the load
    } else {
        EXPECT_FALSE(v.VibExcludesRotTrans);
        EXPECT_FALSE(w.menu.NormalModeViewer1.Enabled);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Frequencies."));
        EXPECT_EQ(w.mol.MaxAtmNum, 3);  // the log's geometry
    }
}

TEST_F(GaussianModeLoading, UnreadableTablesKeepThePreviousModelAndModes) {
    const BrokenLogCase cases[] = {{"log cut inside the last block", CutInLastBlock, true},
                                   {"no displacement header", WithoutDisplacementHeader, true},
                                   {"text in a displacement field", TextInDisplacement, true},
                                   {"an intensity line short of values", ShortIrLine, true},
                                   {"no frequency section", WithoutFrequencies, false}};
    for (const BrokenLogCase& c : cases) ExpectPreviousModesKept(c);
}

TEST_F(GaussianModeLoading, CancelAndMissingFileOfferNoViewer) {
    struct Case {
        std::string Answer;
        bool Warned;
    };
    for (const Case& c : {Case{"", false}, Case{test::TempDir() + "/none.log", true}}) {
        ResultsWorld w;
        // Switched on first, as otherwise the check that the load switches it off would pass
        // without the load doing anything.
        w.menu.NormalModeViewer1.Enabled = true;
        LoadGaussianModesFrom(w, c.Answer);
        EXPECT_EQ(w.log.Contains("Warning: File does not exist : Gaussian Output for Normal Mode Vibration"), c.Warned);
        EXPECT_EQ(w.log.Contains("Warning: Loaded file does NOT contain Frequencies."), c.Warned);
        EXPECT_FALSE(w.menu.NormalModeViewer1.Enabled);
        EXPECT_TRUE(w.session.DialogDirChanged);
        // A cancelled prompt writes nothing at all to the log, while a missing file gives both
        // warnings.
        if (!c.Warned) {
            EXPECT_TRUE(w.log.Entries().empty());
        }
    }
}

// "Current cartesian coordinates" of a formatted checkpoint file, in bohr.
std::vector<double> FchkCoordinates(const std::string& path) {
    TStringList f;
    f.LoadFromFile(path);
    std::vector<double> values;
    for (int i = 0; i < f.Count(); ++i) {
        // Comparing at position 0 accepts the heading only at the start of a line.
        if (f[i].rfind("Current cartesian coordinates", 0) != 0) continue;
        const int n = StrToInt(Trim(f[i].substr(f[i].find("N=") + 2)));
        // The count after "N=" ends the reading, not the next heading. It is tested between lines,
        // and each line is cut into fields of 16 characters: a full line of 80 gives five values,
        // so 60 values take twelve lines. Without the heading the result is empty, which the
        // caller's size check catches.
        for (int k = i + 1; static_cast<int>(values.size()) < n && k < f.Count(); ++k)
            for (size_t p = 0; p < f[k].size(); p += 16) values.push_back(StrToFloat(Trim(f[k].substr(p, 16))));
        break;
    }
    return values;
}

TEST_F(GaussianModeLoading, RamanRunOfGaussian09) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_raman.out");
    VEXEL_REQUIRE_REAL_OUTPUT(fchk, "fchk-gaussian-09/dvb_raman.fchk");
    ResultsWorld w;
    LoadGaussianModesFrom(w, path);
    const VibrationData& v = w.results.vib;
    ASSERT_EQ(v.VibFreq.size(), 54u);
    ASSERT_EQ(v.VibRamanAct.size(), 54u);
    EXPECT_TRUE(v.VibVCDRot.empty());
    struct Mode {
        size_t M;
        double Freq, Ir, Raman;
    };
    // Modes 0 and 2 have infrared intensity and no Raman activity, and mode 1 the reverse, so
    // exchanging the two lines of a block would fail here.
    for (const Mode& e : {Mode{0, 52.7880, 0.0323, 0.0}, Mode{1, 83.9368, 0.0, 2.6866}, Mode{2, 148.1570, 0.3826, 0.0}}) {
        EXPECT_DOUBLE_EQ(v.VibFreq[e.M], e.Freq) << e.M;
        EXPECT_DOUBLE_EQ(v.VibIRInt[e.M], e.Ir) << e.M;
        EXPECT_DOUBLE_EQ(v.VibRamanAct[e.M], e.Raman) << e.M;
    }
    EXPECT_DOUBLE_EQ(v.VibFreq[53], 3549.7034);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_DOUBLE_EQ(v.VibDispX[0][0], 0.0);
    EXPECT_DOUBLE_EQ(v.VibDispY[0][0], 0.0);
    EXPECT_DOUBLE_EQ(v.VibDispZ[0][0], 0.08);
    const std::vector<double> bohr = FchkCoordinates(fchk);
    // Three coordinates for each of 20 atoms, stored atom by atom, which makes 3 * a the X of atom
    // a. The factor below turns bohr into angstrom.
    ASSERT_EQ(bohr.size(), 60u);
    EXPECT_NEAR(w.mol.InputX[0], 0.26948, 1e-5);
    for (size_t a = 0; a < 20; ++a) {
        EXPECT_NEAR(w.mol.InputX[a], bohr[3 * a] * 0.529177249, 1e-5) << a;
        EXPECT_NEAR(w.mol.InputY[a], bohr[3 * a + 1] * 0.529177249, 1e-5) << a;
        EXPECT_NEAR(w.mol.InputZ[a], bohr[3 * a + 2] * 0.529177249, 1e-5) << a;
    }
}

TEST_F(GaussianModeLoading, HighPrecisionRunReadsTheStandardTable) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_ir.out");
    ResultsWorld w;
    LoadGaussianModesFrom(w, path);
    const VibrationData& v = w.results.vib;
    ASSERT_EQ(v.VibFreq.size(), 54u);
    EXPECT_DOUBLE_EQ(v.VibFreq[0], 52.7882);
    EXPECT_TRUE(v.VibRamanAct.empty());
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    // The high-precision table of the same run: five modes a block, a row per atom and axis.
    const TStringList& lines = w.results.gaussian.GaussianOutLines;
    int block = 0, compared = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        if (!ContainsNoCase(lines[i], "Coord Atom Element:")) continue;
        // 20 atoms times 3 axes give 60 rows under each heading.
        for (int r = i + 1; r <= i + 60; ++r) {
            const std::string& row = lines[r];
            const int axis = StrToInt(Field(row, 1, 4)) - 1;
            const size_t atom = static_cast<size_t>(StrToInt(Field(row, 5, 10)) - 1);
            // The row's length tells how many modes the block holds. The 54 modes fill ten blocks
            // of five and leave four, whose rows end in column 63, so k = 4, needing column 73, is
            // not read.
            for (int k = 0; 33 + 10 * k <= static_cast<int>(row.size()); ++k) {
                const size_t m = static_cast<size_t>(5 * block + k);
                const double precise = StrToFloat(Field(row, 24 + 10 * k, 33 + 10 * k));
                const auto& disp = axis == 0 ? v.VibDispX : axis == 1 ? v.VibDispY : v.VibDispZ;
                // The stored values have two decimals and the precise ones five, so rounding alone
                // may part them by up to 0.005; the tiny addition absorbs floating-point error at
                // that limit.
                EXPECT_NEAR(disp[m][atom], precise, 0.005 + 1e-12) << "mode " << m + 1 << " atom " << atom + 1;
                ++compared;
            }
        }
        ++block;
    }
    // Proves that the comparison ran over the whole table. Had no heading been found, the loop
    // above would have passed without checking anything.
    EXPECT_EQ(compared, 54 * 60);
}

}  // namespace
}  // namespace vexel
