// The orbital level readers of Gaussian and GAMESS outputs, checked against the figures that
// formchk printed from the same checkpoints and against the counts the outputs print, and the
// level window's core: its readers' hand-over, range boxes, sliders and "Save As PS".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Text.h"
#include "results/GamessOutputLoader.h"
#include "results/GaussianOutputReader.h"
#include "results/LevelForm.h"
#include "results/LevelReaders.h"
#include "tests/results/ResultsWorld.h"

namespace vexel::test {

namespace {

// A real array or integer of a formatted checkpoint file, by its label.
std::vector<double> FchkReals(const std::string& path, const std::string& label) {
    std::ifstream in(path);
    std::string line;
    std::vector<double> values;
    while (std::getline(in, line)) {
        if (line.rfind(label, 0) != 0) continue;
        const size_t n = static_cast<size_t>(std::stoi(line.substr(line.find("N=") + 2)));
        double v = 0;
        while (values.size() < n && in >> v) values.push_back(v);
        break;
    }
    return values;
}

int FchkInteger(const std::string& path, const std::string& label) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(label, 0) == 0) return std::stoi(line.substr(49));
    return -1;
}

struct LevelWorld : ResultsWorld {
    std::vector<std::string> reports;
    LevelForm Form(const LevelVariant& v, std::function<void()> mainReader = {}) {
        LevelFormEnv env{[this] { return Rc(); }, settings};
        env.Report = [this](const std::string& m) { reports.push_back(m); };
        env.LoadGaussian = env.LoadGAMESS = std::move(mainReader);
        return LevelForm(v, std::move(env));
    }
};

// Loads the output through the window's button and returns the levels it shows.
const std::vector<double>& LoadThrough(LevelWorld& w, LevelForm& f, const std::string& path, bool gamess) {
    w.prompts.AnswerOpen(path);
    if (gamess)
        f.Controls.UserClick("Button3");
    else
        f.Controls.UserClick("Button1");
    return f.Levels();
}

// The energies printed under a set header, read by their orbital numbers and blank-separated
// tokens (not by the reader's columns): the line after each line of orbital numbers 1, 6, 11...
std::vector<double> PrintedSetEnergies(const std::string& path, const std::string& header, size_t count) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line) && line.find(header) == std::string::npos) {}
    std::vector<double> energies;
    while (energies.size() < count && std::getline(in, line)) {
        std::istringstream numbers(line);
        size_t first = 0;
        if (!(numbers >> first) || first != energies.size() + 1) continue;
        size_t n = 1, k = 0;
        while (numbers >> k) n += k == first + n;
        if (!numbers.eof() || !std::getline(in, line)) continue;
        std::istringstream values(line);
        double v = 0;
        for (size_t i = 0; i < n && values >> v; ++i) energies.push_back(v);
    }
    return energies;
}

const LevelVariant& VariantOf(LevelSpin s) { return s == LevelSpin::Alpha ? AlphaLevelVariant() : BetaLevelVariant(); }

}  // namespace

TEST(GaussianLevelReader, MatchesTheCheckpointsOrbitalEnergies) {
    struct Case {
        const char* output;
        const char* fchk;
        LevelSpin spin;
    } cases[] = {
        {"gaussian-09/dvb_sp.out", "fchk-gaussian-09/dvb_sp.fchk", LevelSpin::Alpha},
        {"gaussian-09/dvb_un_sp.log", "fchk-gaussian-09/dvb_un_sp.fchk", LevelSpin::Alpha},
        {"gaussian-09/dvb_un_sp.log", "fchk-gaussian-09/dvb_un_sp.fchk", LevelSpin::Beta},
        {"gaussian-09/C_bigbasis.out", "fchk-gaussian-09/C_bigbasis.fchk", LevelSpin::Alpha},
        {"gaussian-09/Mo4OCl4-sp.log", "fchk-gaussian-09/Mo4OCl4-sp.fchk", LevelSpin::Alpha},
    };
    for (const Case& c : cases) {
        const std::string out = RealOutput(c.output), fchk = RealOutput(c.fchk);
        if (out.empty() || fchk.empty()) {
            GTEST_SKIP() << "shared test data absent";
        }
        const bool alpha = c.spin == LevelSpin::Alpha;
        const std::vector<double> expected = FchkReals(fchk, alpha ? "Alpha Orbital Energies" : "Beta Orbital Energies");
        const int electrons = FchkInteger(fchk, alpha ? "Number of alpha electrons" : "Number of beta electrons");
        LevelWorld w;
        LevelForm f = w.Form(VariantOf(c.spin));
        const std::vector<double>& levels = LoadThrough(w, f, out, false);
        ASSERT_EQ(levels.size(), expected.size()) << c.output;
        for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], expected[i], 1e-5) << c.output << " #" << i + 1;
        EXPECT_EQ(f.Controls.Position("ScrollBar1"), electrons) << c.output;
        EXPECT_EQ(f.Edit2Hint, "HOMO: #" + IntToStr(electrons));
        EXPECT_EQ(f.Controls.Text("Edit1"), FloatToStr(levels[static_cast<size_t>(electrons) - 1]));
        EXPECT_EQ(CountEntries(w.log, alpha ? "Extraction of Gaussian MO Eigenvalues : Done"
                                            : "Extraction of Gaussian Beta MO Eigenvalues : Done"), 1);
        // The main window's reader took the lines read here and built the model.
        EXPECT_GT(w.mol.MaxAtmNum, 0) << c.output;
        EXPECT_FALSE(w.results.gaussian.LinesReadAhead);
        EXPECT_TRUE(w.results.gaussian.IsGaussian09Plus);
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
}

TEST(GaussianLevelReader, TheBetaWindowShowsTheAlphaLevelsOfAClosedShellOutput) {
    const std::string out = RealOutput("gaussian-09/dvb_sp.out");
    if (out.empty()) {
        GTEST_SKIP() << "shared test data absent";
    }
    LevelWorld w;
    LevelForm alpha = w.Form(AlphaLevelVariant()), beta = w.Form(BetaLevelVariant());
    const std::vector<double> a = LoadThrough(w, alpha, out, false);
    const std::vector<double>& b = LoadThrough(w, beta, out, false);
    EXPECT_EQ(a, b);
    EXPECT_EQ(CountEntries(w.log, "WARNING : No Beta MO Eigen Values found."), 1);
    EXPECT_EQ(CountEntries(w.log, "But I try to find Alpha MO eigen values instead of Beta ones."), 1);
    EXPECT_EQ(beta.Controls.Position("ScrollBar1"), 35);
}

TEST(GaussianLevelReader, AHighSpinRunKeepsEachSpinsLevelsInItsOwnWindow) {
    // Nine spins up on nine basis functions: every alpha orbital is occupied, so the alpha
    // occupied lines are followed directly by the beta summary. As written, the run has no beta
    // electron (beta virtual lines only); rewritten, the first beta line holds five occupied values.
    const std::string fixture = ReadFileBytes(OwnFixture("results/h9_highspin.log"));
    std::string withBetaOccupied = fixture;
    withBetaOccupied.replace(withBetaOccupied.find("  Beta virt."), 12, "  Beta  occ.");
    const std::vector<double> alphaOccupied = {-0.61245, -0.43518, -0.43518, -0.08806, -0.08806,
                                               -0.04375, -0.04375, -0.01962, -0.01962};
    const std::vector<double> betaValues = {0.12218, 0.26410, 0.26410, 0.55177, 0.55177,
                                            0.80934, 0.80934, 0.96011, 0.96011};
    struct Case {
        const char* name;
        const std::string& text;
        int betaHomo;  // 0: no HOMO
        const char* betaHint;
    } cases[] = {
        {"no beta electron", fixture, 0, "HOMO: none"},
        {"five beta electrons", withBetaOccupied, 5, "HOMO: #5"},
    };
    for (const Case& c : cases) {
        LevelWorld w;
        const std::string path = WriteTempFile("highspin.log", c.text);
        LevelForm alpha = w.Form(AlphaLevelVariant()), beta = w.Form(BetaLevelVariant());
        EXPECT_EQ(LoadThrough(w, alpha, path, false), alphaOccupied) << c.name;
        EXPECT_EQ(alpha.Controls.Position("ScrollBar1"), 9) << c.name;
        EXPECT_EQ(alpha.Edit2Hint, "HOMO: #9") << c.name;
        EXPECT_EQ(alpha.Controls.Text("Edit1"), "-0.01962") << c.name;
        EXPECT_EQ(LoadThrough(w, beta, path, false), betaValues) << c.name;
        EXPECT_EQ(beta.Controls.Position("ScrollBar1"), std::max(c.betaHomo, 1)) << c.name;
        EXPECT_EQ(beta.Edit2Hint, c.betaHint) << c.name;
        EXPECT_EQ(CountEntries(w.log, "WARNING : No Beta MO Eigen Values found."), 0) << c.name;
        EXPECT_EQ(CountEntries(w.log, "Extraction of Gaussian Beta MO Eigenvalues : Done"), 1) << c.name;
        // Both loads handed the output to the main reader: the ring of nine hydrogens is the model.
        EXPECT_EQ(w.mol.MaxAtmNum, 9) << c.name;
    }
}

TEST(GaussianLevelReader, ReadsTheLastSummaryByItsColumnsAndLineLengths) {
    // Two population analyses; 12 occupied values (the last line of two, length 48) and 3 virtual.
    const auto row = [](const char* label, std::vector<const char*> v) {
        std::string l = label;
        for (const char* x : v) l += Format("%10s", x);
        return l;
    };
    TStringList lines;
    lines.Add(" Gaussian 16:  ES64L-G16RevC.01");
    lines.Add(" Population analysis using the SCF density.");
    lines.Add(row(" Alpha  occ. eigenvalues -- ", {"-9.0"}));
    lines.Add(row(" Alpha virt. eigenvalues -- ", {"9.0"}));
    lines.Add(" Population analysis using the SCF density.");
    lines.Add(row(" Alpha  occ. eigenvalues -- ", {"-0.9", "-0.8", "-0.7", "-0.6", "-0.5"}));
    lines.Add(row(" Alpha  occ. eigenvalues -- ", {"-0.45", "-0.44", "-0.43", "-0.42", "-0.41"}));
    lines.Add(row(" Alpha  occ. eigenvalues -- ", {"-0.30", "-0.31"}));
    lines.Add(row(" Alpha virt. eigenvalues -- ", {"0.1", "0.3", "0.2"}));
    lines.Add("     Molecular Orbital Coefficients:");
    Log log;
    GaussianLevelRead r = ReadGaussianLevels(lines, LevelSpin::Alpha, log);
    ASSERT_TRUE(r.Load);
    EXPECT_TRUE(r.Gaussian09Plus);
    EXPECT_EQ(r.Load->Homo, 12);
    EXPECT_EQ(r.Load->Levels.size(), 15u);
    EXPECT_DOUBLE_EQ(r.Load->Levels.front(), -0.9);
    EXPECT_DOUBLE_EQ(r.Load->Levels[11], -0.30);  // sorted: -0.31 before -0.30
    EXPECT_DOUBLE_EQ(r.Load->Levels.back(), 0.3);
    // A last line of another length (trailing blanks) holds no values by the rule.
    lines[8] += " ";
    r = ReadGaussianLevels(lines, LevelSpin::Alpha, log);
    ASSERT_TRUE(r.Load);
    EXPECT_EQ(r.Load->Levels.size(), 12u);
    // A field that is no number stops the load.
    lines[6] = (row(" Alpha  occ. eigenvalues -- ", {"-0.45", "*******", "-0.43", "-0.42", "-0.41"}));
    EXPECT_THROW(ReadGaussianLevels(lines, LevelSpin::Alpha, log), EConvertError);
    // Not a Gaussian output: nothing found.
    lines[0] = " Some other program";
    r = ReadGaussianLevels(lines, LevelSpin::Alpha, log);
    EXPECT_FALSE(r.Found);
    EXPECT_FALSE(r.Load);
}

TEST(GamessLevelReader, ReadsEachSetOfUnrestrictedRunsOfBothPrograms) {
    struct Case {
        const char* output;
        LevelSpin spin;
        double first;  // the first energy printed under the set header
        int homo;
    } cases[] = {
        {"gamess-us-2017/dvb_un_sp.out", LevelSpin::Alpha, -10.2496, 35},
        {"gamess-us-2017/dvb_un_sp.out", LevelSpin::Beta, -10.2466, 34},
        {"firefly-8.0/dvb_un_sp.out", LevelSpin::Beta, -11.2955, 34},
        {"gamess-us-2017/dvb_sp.out", LevelSpin::Alpha, -10.0162, 35},
        {"firefly-8.0/dvb_sp.out", LevelSpin::Alpha, 0, 35},
        {"gamess-us-2017/MoOCl4-sp.out", LevelSpin::Alpha, 0, 26},
    };
    for (const Case& c : cases) {
        const std::string out = RealOutput(c.output);
        if (out.empty()) {
            GTEST_SKIP() << "shared test data absent";
        }
        LevelWorld w;
        LevelForm f = w.Form(VariantOf(c.spin));
        const std::vector<double>& levels = LoadThrough(w, f, out, true);
        ASSERT_FALSE(levels.empty()) << c.output;
        if (c.first != 0) {
            EXPECT_DOUBLE_EQ(levels.front(), c.first) << c.output;
        }
        EXPECT_EQ(f.Controls.Position("ScrollBar1"), c.homo) << c.output;
        EXPECT_EQ(CountEntries(w.log, "Extraction of GAMESS MO Eigenvalues : Done"), 1) << c.output;
        EXPECT_FALSE(w.results.gamess.LinesReadAhead);
        EXPECT_GT(w.mol.MaxAtmNum, 0) << c.output;
    }
}

TEST(GamessLevelReader, TheAlphaWindowOfAnUnrestrictedRunShowsTheAlphaSet) {
    for (const char* relative : {"gamess-us-2017/dvb_un_sp.out", "firefly-8.0/dvb_un_sp.out"}) {
        const std::string out = RealOutput(relative);
        if (out.empty()) {
            GTEST_SKIP() << "shared test data absent";
        }
        LevelWorld w;
        LevelForm alpha = w.Form(AlphaLevelVariant()), beta = w.Form(BetaLevelVariant());
        const std::vector<double> a = LoadThrough(w, alpha, out, true);
        // The level reader's own counts and flag (the main reader that follows may set them again).
        EXPECT_TRUE(w.results.orbitals.IsUHF) << relative;
        EXPECT_EQ(w.results.orbitals.NumOccAlpha, 35) << relative;
        EXPECT_EQ(w.results.orbitals.NumOccBeta, 34) << relative;
        const std::vector<double>& b = LoadThrough(w, beta, out, true);
        ASSERT_EQ(a.size(), 60u) << relative;
        EXPECT_EQ(a, PrintedSetEnergies(out, "----- ALPHA SET -----", 60)) << relative;
        EXPECT_EQ(b, PrintedSetEnergies(out, "----- BETA SET -----", 60)) << relative;
        EXPECT_NE(a, b) << relative;
        EXPECT_EQ(alpha.Controls.Position("ScrollBar1"), 35) << relative;
        EXPECT_EQ(beta.Controls.Position("ScrollBar1"), 34) << relative;
        EXPECT_EQ(w.results.levels.BetaMOEnergy.size(), w.results.levels.BetaMOSymmetry.size()) << relative;
    }
}

TEST(LevelReaders, TheMainReaderTakesTheLinesAlreadyRead) {
    for (const bool gamess : {true, false}) {
        const std::string real = RealOutput(gamess ? "gamess-us-2017/dvb_sp.out" : "gaussian-09/dvb_sp.out");
        if (real.empty()) {
            GTEST_SKIP() << "shared test data absent";
        }
        const std::string path = WriteTempFile(gamess ? "copy.out" : "copy.log", ReadFileBytes(real));
        LevelWorld w;
        // The file is replaced before the main reader runs: a reader that read it again would
        // find no output there and empty the model.
        LevelForm f = w.Form(AlphaLevelVariant(), [&] {
            WriteTempFile(path, "no output\n");
            ResultsContext rc = w.Rc();
            if (gamess)
                LoadGAMESS(rc);
            else
                LoadGaussian(rc);
        });
        LoadThrough(w, f, path, gamess);
        EXPECT_EQ(w.mol.MaxAtmNum, 20) << gamess;
        EXPECT_EQ(ReadFileBytes(path), "no output\n");
    }
}

TEST(GamessLevelReader, ACancelOrAFailedLoadKeepsTheLoadedOrbitals) {
    LevelWorld w;
    OrbitalSet& set = w.results.orbitals;
    set.MOEnergy = {-1, -0.5, 0.2};
    set.MOSymmetry = {"A", "A", "B"};
    set.NumElectron = 4;
    set.NumOccAlpha = 2;
    set.NumBasisFunc = 3;
    w.results.levels.AlphaLevelEnergy = {-1, -0.5, 0.2};
    LevelForm f = w.Form(AlphaLevelVariant());
    const auto unchanged = [&] {
        EXPECT_EQ(set.MOEnergy, (std::vector<double>{-1, -0.5, 0.2}));
        EXPECT_EQ(set.MOSymmetry.size(), 3u);
        EXPECT_EQ(set.NumElectron, 4);
        EXPECT_EQ(set.NumOccAlpha, 2);
        EXPECT_EQ(set.NumBasisFunc, 3);
        EXPECT_EQ(w.results.levels.AlphaLevelEnergy.size(), 3u);
    };
    LoadThrough(w, f, "", true);
    unchanged();
    // A GAMESS output whose counts are no numbers ends silently.
    std::string text = " EXECUTION OF GAMESS BEGUN\n";
    for (int i = 0; i < 40; ++i) text += " filler\n";
    text += " NUMBER OF ELECTRONS                          =   xx\n          EIGENVECTORS\n";
    LoadThrough(w, f, WriteTempFile("bad.out", text), true);
    unchanged();
    EXPECT_EQ(CountEntries(w.log, "Extraction of GAMESS MO Eigenvalues : Done"), 0);
    // Not a GAMESS output at all: both warnings, the file name put back.
    f.Controls.SetText("Edit3", "before.out");
    LoadThrough(w, f, WriteTempFile("other.txt", std::string(40, '\n') + "nothing here\n"), true);
    unchanged();
    EXPECT_EQ(CountEntries(w.log, "Warning: Loaded file is not a GAMESS Output!"), 1);
    EXPECT_EQ(CountEntries(w.log, "Warning: There is no MO data!"), 1);
    EXPECT_EQ(f.Controls.Text("Edit3"), "before.out");
}

TEST(GamessLevelReader, AnEcpMovesTheHomoDownByTheRemovedPairs) {
    // NUMBER OF OCCUPIED ORBITALS (ALPHA) = 9 with 10, 9 removed electrons.
    struct Case {
        int removed;
        LevelSpin spin;
        int homo;
    } cases[] = {{10, LevelSpin::Alpha, 4}, {9, LevelSpin::Alpha, 4}, {9, LevelSpin::Beta, 5}, {0, LevelSpin::Alpha, 9}};
    for (const Case& c : cases) {
        TextLines lines;
        lines.Add(" EXECUTION OF GAMESS BEGUN");
        for (int i = 0; i < 40; ++i) lines.Add("");
        if (c.removed) lines.Add(Format(" THE ECP RUN REMOVES %4d CORE ELECTRONS", c.removed));
        lines.Add(" NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =    2");
        lines.Add(" NUMBER OF OCCUPIED ORBITALS (ALPHA)          =    9");
        lines.Add(" NUMBER OF OCCUPIED ORBITALS (BETA )          =    9");
        lines.Add("          EIGENVECTORS");
        lines.Add("          ------------");
        lines.Add("");
        for (int b = 0; b < 3; ++b) {
            lines.Add("                      1          2          3          4          5");
            lines.Add("                   -1.0000    -0.9000    -0.8000    -0.7000    -0.6000");
            lines.Add("                     A          A          A          A          A   ");
            lines.Add("    1  H  1  S    0.1        0.1        0.1        0.1        0.1");
            lines.Add("    2  H  2  S    0.1        0.1        0.1        0.1        0.1");
            lines.Add("");
        }
        lines.Add(" ...... END OF RHF CALCULATION ......");
        const OutputMarks marks = MarkOutput(lines);
        const LineMarks lm = GamessLevelMarkers().ScanLines(lines);
        Log log;
        const GamessLevelRead r = ReadGamessLevels(lines, marks, lm, c.spin, 0, false, log);
        ASSERT_EQ(r.Ended, GamessLevelRead::End::Loaded) << c.removed;
        EXPECT_EQ(r.Load.Levels.size(), 15u);
        EXPECT_EQ(r.Load.Homo, c.homo) << c.removed;
    }
}

// Blocks of a GAMESS orbital section: orbitals first .. first + count - 1, five a block, each
// block its orbital numbers, energies, labels, one row per basis function and a blank line.
void AddOrbitalBlocks(TextLines& lines, int first, int count, int basisFunctions, double lowest) {
    for (int b = 0; b < count; b += 5) {
        const int k = std::min(5, count - b);
        std::string numbers(15, ' '), energies(15, ' '), labels(15, ' ');
        for (int i = 0; i < k; ++i) {
            numbers += Format("%11d", first + b + i);
            energies += Format("%11.4f", lowest + 0.01 * (b + i));
            labels += "      A    ";
        }
        lines.Add(numbers);
        lines.Add(energies);
        lines.Add(labels);
        for (int row = 1; row <= basisFunctions; ++row) {
            std::string l = Format("%5d  H%3d  S  ", row, row);
            for (int i = 0; i < k; ++i) l += Format("%11.6f", 0.1);
            lines.Add(l);
        }
        lines.Add("");
    }
}

void AddSection(TextLines& lines, const char* title, const char* spinSet) {
    if (spinSet) {
        lines.Add(std::string("  ----- ") + spinSet + " SET ----- ");
        lines.Add("");
    }
    const std::string dashes(std::string_view(title).size(), '-');
    lines.Add("          " + dashes);
    lines.Add(std::string("          ") + title);
    lines.Add("          " + dashes);
    lines.Add("");
}

TextLines CountedOutput(int basisFunctions, int alpha, int beta, int coreElectrons) {
    TextLines lines;
    lines.Add(" EXECUTION OF GAMESS BEGUN");
    for (int i = 0; i < 40; ++i) lines.Add("");
    if (coreElectrons)
        lines.Add(Format(" THE ECP RUN REMOVES %4d CORE ELECTRONS, AND THE SAME NUMBER OF PROTONS.", coreElectrons));
    lines.Add(Format(" NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS =%5d", basisFunctions));
    lines.Add(Format(" NUMBER OF ELECTRONS                          =%5d", alpha + beta));
    lines.Add(Format(" NUMBER OF OCCUPIED ORBITALS (ALPHA)          =%5d", alpha));
    lines.Add(Format(" NUMBER OF OCCUPIED ORBITALS (BETA )          =%5d", beta));
    return lines;
}

// The HOMO of an output that prints fewer orbitals than it occupies: the core electrons of its
// core potential are taken off first, a section that starts at a later orbital counts from
// there, and a HOMO that is not printed gets no mark.
TEST(GamessLevelReader, TheHomoAmongFewerPrintedLevels) {
    struct Case {
        const char* name;
        TextLines lines;
        LevelSpin spin;
        size_t levels;
        int homo;
    };
    std::vector<Case> cases;
    // A UHF run with a core potential that removes 36 electrons (87 and 86 occupied), 79
    // orbitals of each spin printed.
    const auto unrestricted = [](int printed) {
        TextLines l = CountedOutput(90, 87, 86, 36);
        AddSection(l, "EIGENVECTORS", "ALPHA");
        AddOrbitalBlocks(l, 1, printed, 90, -3.0);
        AddSection(l, "EIGENVECTORS", "BETA");
        AddOrbitalBlocks(l, 1, printed, 90, -2.9);
        l.Add(" ...... END OF UHF CALCULATION ......");
        return l;
    };
    cases.push_back({"UHF, core potential, alpha", unrestricted(79), LevelSpin::Alpha, 79, 69});
    cases.push_back({"UHF, core potential, beta", unrestricted(79), LevelSpin::Beta, 79, 68});
    cases.push_back({"UHF, core potential, HOMO not printed", unrestricted(60), LevelSpin::Alpha, 60, 0});
    // A correlated run whose last section prints orbitals 14 to 21 of a run with 20 occupied.
    const auto fromFourteen = [](int occupied) {
        TextLines l = CountedOutput(30, occupied, occupied, 0);
        AddSection(l, "EIGENVECTORS", nullptr);
        AddOrbitalBlocks(l, 14, 8, 30, -0.9);
        l.Add(" ...... END OF CCSD CALCULATION ......");
        return l;
    };
    cases.push_back({"section from orbital 14", fromFourteen(20), LevelSpin::Alpha, 8, 7});
    cases.push_back({"section from orbital 14, HOMO below it", fromFourteen(10), LevelSpin::Alpha, 8, 0});
    for (const Case& c : cases) {
        const OutputMarks marks = MarkOutput(c.lines);
        const LineMarks lm = GamessLevelMarkers().ScanLines(c.lines);
        Log log;
        const GamessLevelRead r = ReadGamessLevels(c.lines, marks, lm, c.spin, 0, false, log);
        ASSERT_EQ(r.Ended, GamessLevelRead::End::Loaded) << c.name;
        EXPECT_EQ(r.Load.Levels.size(), c.levels) << c.name;
        EXPECT_EQ(r.Load.Homo, c.homo) << c.name;
    }
    // Through the window: the slider on the HOMO, or on the lowest level with no HOMO named.
    for (const int occupied : {20, 10}) {
        TextLines l = fromFourteen(occupied);
        std::string text;
        for (std::string_view line : l) text += std::string(line) + "\n";
        LevelWorld w;
        LevelForm f = w.Form(AlphaLevelVariant());
        LoadThrough(w, f, WriteTempFile("ccsd.out", text), true);
        EXPECT_EQ(f.Controls.Position("ScrollBar1"), occupied == 20 ? 7 : 1);
        EXPECT_EQ(f.Edit2Hint, occupied == 20 ? "HOMO: #7" : "HOMO: none");
    }
}

// An orbital section that runs into the end of the file gives a part of the levels: the window
// keeps the levels it shows, names the cut in one line and hands nothing to the main reader.
// Both layouts: an EIGENVECTORS section, and the sets of an unrestricted run under one
// MOLECULAR ORBITALS title, each headed "**** ALPHA SET ****" or "**** BETA SET ****".
TEST(GamessLevelReader, ASectionEndingWithTheFileKeepsTheLevelsShown) {
    const auto text = [](const TextLines& l, size_t keep, bool midLine) {
        std::string t;
        for (int i = 0; i < static_cast<int>(keep) && i < l.Count(); ++i) {
            std::string line(l[i]);
            if (midLine && i + 1 == static_cast<int>(keep)) line.resize(line.size() / 2);
            t += line + (midLine && i + 1 == static_cast<int>(keep) ? "" : "\n");
        }
        return t;
    };
    // Twelve orbitals of twelve basis functions: blocks of 16 lines, the third of two orbitals.
    TextLines restricted = CountedOutput(12, 3, 3, 0);
    AddSection(restricted, "EIGENVECTORS", nullptr);
    const size_t rFirst = static_cast<size_t>(restricted.Count());
    AddOrbitalBlocks(restricted, 1, 12, 12, -1.0);
    restricted.Add(" ...... END OF RHF CALCULATION ......");
    TextLines stars = CountedOutput(12, 4, 3, 0);
    for (const char* l : {"          ------------------", "          MOLECULAR ORBITALS", "          ------------------", "",
                          " **** ALPHA SET ****", ""})
        stars.Add(l);
    const size_t sFirst = static_cast<size_t>(stars.Count());
    AddOrbitalBlocks(stars, 1, 12, 12, -1.0);
    stars.Add(" **** BETA SET ****");
    stars.Add("");
    AddOrbitalBlocks(stars, 1, 12, 12, -0.9);
    stars.Add(" PROPERTY VALUES FOR THE UHF   SELF-CONSISTENT FIELD WAVEFUNCTION");
    struct Case {
        const char* what;
        const TextLines* lines;
        size_t keep;
        bool midLine;
        int read;  // orbitals in the blocks before the end
    };
    const Case cases[] = {
        {"inside the second block", &restricted, rFirst + 16 + 8, false, 10},
        {"right after the second block", &restricted, rFirst + 32, false, 10},
        {"in the middle of a row of the third block", &restricted, rFirst + 32 + 6, true, 12},
        {"alpha set, right after its second block", &stars, sFirst + 32, false, 10},
        {"alpha set, in the middle of its second block's energies", &stars, sFirst + 16 + 2, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelWorld w;
        w.results.levels.AlphaLevelEnergy = {-2, -1, 0.5};
        bool handedOver = false;
        LevelForm f = w.Form(AlphaLevelVariant(), [&handedOver] { handedOver = true; });
        f.Controls.SetText("Edit3", "before.out");
        LoadThrough(w, f, WriteTempFile("cut.out", text(*c.lines, c.keep, c.midLine)), true);
        const int first = static_cast<int>(c.lines == &restricted ? rFirst : sFirst) + 2;
        EXPECT_EQ(CountEntries(w.log, "##### The orbital energies from line " + std::to_string(first) +
                                          " end with the file after " + std::to_string(c.read) +
                                          " orbitals (the output counts 12 basis functions); the previous levels "
                                          "are kept."),
                  1)
            << w.log.Text();
        EXPECT_EQ(w.results.levels.AlphaLevelEnergy, (std::vector<double>{-2, -1, 0.5}));
        EXPECT_EQ(CountEntries(w.log, "Extraction of GAMESS MO Eigenvalues : Done"), 0);
        EXPECT_FALSE(handedOver);
        EXPECT_EQ(f.Controls.Text("Edit3"), "before.out");
    }
    // The whole outputs read every level.
    for (const TextLines* l : {&restricted, &stars}) {
        LevelWorld w;
        LevelForm f = w.Form(AlphaLevelVariant(), [] {});
        LoadThrough(w, f, WriteTempFile("whole.out", text(*l, static_cast<size_t>(l->Count()), false)), true);
        EXPECT_EQ(w.results.levels.AlphaLevelEnergy.size(), 12u) << w.log.Text();
        EXPECT_EQ(CountEntries(w.log, "Extraction of GAMESS MO Eigenvalues : Done"), 1);
    }
}

TEST(LevelWindow, RangeBoxesSetTheScaleAndRefuseWhatCannotBeDrawn) {
    LevelWorld w;
    w.results.levels.AlphaLevelEnergy = {-2.5, -0.5, 0.25};
    LevelForm f = w.Form(AlphaLevelVariant());
    ControlModel& m = f.Controls;
    // Before any load of this window the boxes already work on the variant's list.
    m.UserSelectItem("ComboBox1", m.IndexOfItem("ComboBox1", "-2.0"));
    EXPECT_DOUBLE_EQ(f.Diagram.MinEV, -2);
    EXPECT_DOUBLE_EQ(f.Diagram.fac, 250);  // the window's top starts at 0
    m.UserSelectItem("ComboBox2", m.IndexOfItem("ComboBox2", "1.0"));
    EXPECT_DOUBLE_EQ(f.Diagram.fac, 500.0 / 3);
    m.UserSelectItem("ComboBox1", m.IndexOfItem("ComboBox1", "Min"));
    EXPECT_DOUBLE_EQ(f.Diagram.MinEV, -2.5);
    EXPECT_DOUBLE_EQ(f.Diagram.fac, 500.0 / 3.5);
    EXPECT_TRUE(f.Diagram.MOLevelsOK);
    EXPECT_TRUE(m.Enabled("Button4"));
    const LevelDiagram before = f.Diagram;
    struct Typed {
        const char* text;
    } refused[] = {{"1.0"}, {"abc"}, {"1.0) show ("}, {"INF"}, {"1\n"}};
    for (const Typed& t : refused) {
        m.UserSetText("ComboBox1", t.text);
        EXPECT_EQ(f.Diagram.MinEV, before.MinEV) << t.text;
        EXPECT_EQ(f.Diagram.fac, before.fac) << t.text;
        EXPECT_EQ(f.Diagram.Levels, before.Levels) << t.text;
        EXPECT_EQ(f.BottomText, "Min") << t.text;
    }
    // Texts that are no numbers go to the exception handler; the others are refused in a box.
    EXPECT_EQ(w.reports.size(), 2u);
    EXPECT_EQ(w.prompts.Messages().size(), 3u);
    // The page carries the text in force, not the refused one left in the box.
    w.prompts.AnswerSave(TempDir() + "/MOLevels.ps");
    m.UserClick("Button4");
    const std::string page = ReadFileBytes(TempDir() + "/MOLevels.ps");
    EXPECT_NE(page.find("( Min) show\r\n"), std::string::npos);
    EXPECT_NE(page.find("( 1.0) show\r\n"), std::string::npos);
    EXPECT_EQ(page.find("show ("), std::string::npos);
}

TEST(LevelWindow, SlidersAndCheckBoxesFollowTheWindowsRules) {
    LevelWorld w;
    w.results.levels.AlphaLevelEnergy = {-0.5, -0.3, 0.1};
    LevelForm f = w.Form(AlphaLevelVariant());
    ControlModel& m = f.Controls;
    m.UserSelectItem("ComboBox1", 9);  // -1.0
    m.UserSelectItem("ComboBox2", 10); // 1.0
    m.UserSetChecked("CheckBox1", true);
    m.UserSetChecked("CheckBox2", true);
    EXPECT_FALSE(m.Checked("CheckBox1"));
    EXPECT_DOUBLE_EQ(f.Diagram.fac, 250);  // the factor waits for the slider
    m.UserSetPosition("ScrollBar2", 600);
    EXPECT_DOUBLE_EQ(f.Diagram.fac, 30000);
    EXPECT_EQ(m.Text("Edit4"), "600");
    m.UserSetPosition("ScrollBar3", -40);
    EXPECT_EQ(f.Diagram.offY, -40);
    EXPECT_EQ(m.Text("Edit5"), "-40");
    m.SetRange("ScrollBar1", 1, 3);
    m.UserSetPosition("ScrollBar1", 1);
    EXPECT_EQ(m.Text("Edit1"), "-0.5");
    EXPECT_EQ(m.Text("Edit2"), "1");
}

TEST(LevelWindow, SaveAsPostScriptAsksBeforeOverwriting) {
    LevelWorld w;
    w.results.levels.AlphaLevelEnergy = {-0.5};
    LevelForm f = w.Form(AlphaLevelVariant());
    f.Controls.UserSelectItem("ComboBox1", 9);
    f.Controls.UserSelectItem("ComboBox2", 10);
    const std::string path = WriteTempFile("MOLevels.ps", "old");
    w.prompts.AnswerSave(path);
    w.prompts.AnswerNo();
    f.Controls.UserClick("Button4");
    EXPECT_EQ(ReadFileBytes(path), "old");
    w.prompts.AnswerSave(path);
    w.prompts.AnswerYes();
    f.Controls.UserClick("Button4");
    EXPECT_EQ(ReadFileBytes(path).rfind("%! Vexel", 0), 0u);
    const auto& asked = w.prompts.History();
    EXPECT_EQ(asked.front().Options.FileName, "MOLevels");
    EXPECT_EQ(asked.front().Options.Title, "Save MO Levels Diagram As PostScript File");
    EXPECT_EQ(asked.front().Options.FilterIndex, 11);
    EXPECT_EQ(asked[1].Text, "MOLevels.ps already exists. Overwrite?");
}

}  // namespace vexel::test
