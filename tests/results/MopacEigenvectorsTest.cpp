/*
 * Sends real MOPAC outputs through the geometry loader and checks what arrives in the orbital set,
 * the log, the menu and the preset handed to the orbital viewer. A test names the file in a fresh
 * ResultsWorld, loads it, then reads the results from that same world, so the load has to come
 * before the checks. Expected values come partly from tables and partly from the output's own
 * printed lines. The last test damages lines of such outputs and expects the orbitals to be
 * refused while the geometry still loads.
 */
#include "results/MopacEigenvectors.h"

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MopacOutputReader.h"
#include "results/ViewerLaunchers.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class MopacOrbitals : public test::InOwnFolder {};

// The path travels through CurrentFileName, not as an argument, so it must be set before the load;
// the outcome is left in w.
void LoadOrbitalOutput(ResultsWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadMopacOptimizedGeometry(rc);
}

// The number after the "=" of the first line that holds text, as the output prints it.
double PrintedValue(const std::string& path, const std::string& text) {
    TStringList lines;
    lines.LoadFromFile(path);
    for (const std::string& l : lines) {
        // The match ignores case and the first hit wins, so the text must be specific enough not
        // to occur earlier in the output.
        if (!ContainsNoCase(l, text)) continue;
        // Without a "=" in the line, find gives npos and npos + 1 wraps to 0, so the whole line
        // would go on to the conversion.
        std::string rest = Trim(l.substr(l.find('=') + 1));
        // Cutting at the first blank keeps the first of several numbers: a line that prints HOMO
        // and LUMO energies after one "=" yields the HOMO's.
        return StrToFloat(rest.substr(0, rest.find(' ')));
    }
    // This records a failure but does not leave the test, so the caller goes on comparing with the
    // 0 returned below.
    ADD_FAILURE() << text << " not in " << path;
    return 0;
}

// The window of printed orbitals, the basis, the occupied levels and the HOMO energy, against
// the output's own lines.
TEST_F(MopacOrbitals, RealVectorsGiveTheWindowTheHomoAndItsEnergy) {
    // First and Last are orbital numbers as printed, not row indices: 7 to 22 means 16 rows of
    // coefficients. The PM7 output is expected to report the PM3 basis.
    const struct {
        const char* File;
        int First, Last, Aos;
        const char* Basis;
        const char* Occupied;  // the output's count of occupied levels (alpha for UHF)
        const char* HomoEnergy;
    } cases[] = {
        {"mopac-22/benzene_am1_vectors.out", 7, 22, 30, "AM1", "NO. OF DOUBLY OCCUPIED LEVELS", "HOMO LUMO ENERGIES (EV)"},
        {"mopac-22/benzene_mndo_vectors.out", 7, 22, 30, "MNDO", "NO. OF DOUBLY OCCUPIED LEVELS", "HOMO LUMO ENERGIES (EV)"},
        {"mopac-22/sicl4_pm6_vectors.out", 8, 23, 45, "PM6", "NO. OF DOUBLY OCCUPIED LEVELS", "HOMO LUMO ENERGIES (EV)"},
        {"mopac-22/h2co_pm7_ef_vectors.out", 1, 10, 10, "PM3", "NO. OF DOUBLY OCCUPIED LEVELS", "HOMO LUMO ENERGIES (EV)"},
        {"mopac-22/benzene_pm6_ef_vectors.out", 7, 22, 30, "PM6", "NO. OF DOUBLY OCCUPIED LEVELS", "HOMO LUMO ENERGIES (EV)"},
        {"mopac-22/h2co_pm6_uhf_cation.out", 1, 10, 10, "PM6", "NO. OF ALPHA ELECTRONS", "ALPHA SOMO LUMO (EV)"},
    };
    int ran = 0;
    for (const auto& c : cases) {
        const std::string out = test::RealOutput(c.File);
        // A missing output is passed over, not failed; ran then tells whether at least one case
        // was really checked.
        if (out.empty()) continue;
        ++ran;
        SCOPED_TRACE(c.File);
        ResultsWorld w;
        LoadOrbitalOutput(w, out);
        const OrbitalSet& set = w.results.orbitals;
        // This must stop the test when no set was read, because MOCoef[0] is indexed further down.
        ASSERT_TRUE(set.MopacMOSet);
        EXPECT_EQ(set.MopacFirstMO, c.First);
        EXPECT_EQ(set.MopacLastMO, c.Last);
        EXPECT_EQ(set.NumMO, c.Last - c.First + 1);
        // A UHF set keeps alpha and beta rows in one array, so ten printed orbitals give 20 rows.
        EXPECT_EQ(set.MOCoef.size(), static_cast<size_t>(set.IsUHF ? 2 * set.NumMO : set.NumMO));
        EXPECT_EQ(set.MOCoef[0].size(), static_cast<size_t>(c.Aos));
        EXPECT_EQ(set.BasisSet, c.Basis);
        const int homo = HomoIndexOf(set.NumElectron);
        EXPECT_EQ(homo, static_cast<int>(PrintedValue(out, c.Occupied)));
        // Rows count from the first printed orbital. For the AM1 benzene output the HOMO is 15 and
        // the window starts at 7, so its energy lies in row 8.
        EXPECT_DOUBLE_EQ(set.MOEnergy[static_cast<size_t>(homo - set.MopacFirstMO)], PrintedValue(out, c.HomoEnergy));
        EXPECT_TRUE(w.menu.MolecularOrbitalViewer1.Enabled);
        EXPECT_TRUE(w.log.Contains("Molecular Orbitals from #" + IntToStr(c.First) + " to #" + IntToStr(c.Last) +
                                   " have been found."));
        EXPECT_TRUE(w.log.Contains("Use $VEC/Molecular Orbital Viewer to visualize them."));
    }
    if (ran == 0) GTEST_SKIP() << "no MOPAC 22 output beside the project (../shared/testdata); skipped";
}

// What the $VEC viewer will be handed: orbital numbers First..Last, energies in eV, the beta
// rows from NumMO on, the HOMO from NumElectron.
TEST_F(MopacOrbitals, UhfSetHandsTheViewerItsAlphaAndBetaRows) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-22/h2co_pm6_uhf_cation.out");
    ResultsWorld w;
    LoadOrbitalOutput(w, out);
    OrbitalSet& set = w.results.orbitals;
    ASSERT_TRUE(set.IsUHF);
    EXPECT_TRUE(w.log.Contains("Beta orbitals of UHF calculation have also been read."));
    EXPECT_TRUE(w.log.Contains("CHARGE= 1"));
    EXPECT_EQ(w.results.mopac.MopacCharge, 1);
    // Carbon, oxygen and two hydrogens bring 4 + 6 + 1 + 1 = 12 valence electrons, and the charge
    // of +1 takes one away.
    EXPECT_EQ(set.NumElectron, 11);
    ASSERT_EQ(set.MOEnergy.size(), 20u);
    // The beta SOMO (orbital 5) lies at row NumMO + 5 - First.
    EXPECT_DOUBLE_EQ(set.MOEnergy[static_cast<size_t>(set.NumMO + 5 - set.MopacFirstMO)], -22.261);
    // A negative orbital number asks for the beta orbital: -5 gives row 10 + 5 - 1 = 14.
    EXPECT_EQ(OrbitalRow(set, -5), set.NumMO + 5 - set.MopacFirstMO);
    EXPECT_EQ(set.MOSymmetry[0], "1 a1");
    EXPECT_EQ(set.BasisAtomList.Lines(), (std::vector<std::string>{"C", "H", "O"}));

    OrbitalViewerPreset shown;
    // The callback receives the preset in place of a viewer window; it is copied into shown so
    // that it can be checked after the call.
    ASSERT_TRUE(LaunchOrbitalViewer(set, OrbitalViewerKind::Vec, w.menu, w.log,
                                    [&](const OrbitalViewerPreset& p) { shown = p; }));
    EXPECT_EQ(shown.ScrollBar1.Min, 1);
    // The bar spans both spins: with orbitals 1 to 10 the maximum is 2 * 10 - 1 + 1 = 20.
    EXPECT_EQ(shown.ScrollBar1.Max, 2 * set.MopacLastMO - set.MopacFirstMO + 1);
    // Eleven electrons put six in alpha and five in beta levels, so the highest occupied alpha
    // orbital is number 6.
    EXPECT_EQ(shown.HomoIndex, 6);
    EXPECT_EQ(shown.Label4, "cf. Alpha SOMO: #6");
    EXPECT_TRUE(shown.Label6eV);
    EXPECT_EQ(shown.Edit4, FloatToStr(-20.406));
}

TEST_F(MopacOrbitals, ClosedShellWindowStartsTheViewerAtTheHomo) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-22/benzene_am1_vectors.out");
    ResultsWorld w;
    LoadOrbitalOutput(w, out);
    OrbitalViewerPreset shown;
    ASSERT_TRUE(LaunchOrbitalViewer(w.results.orbitals, OrbitalViewerKind::Vec, w.menu, w.log,
                                    [&](const OrbitalViewerPreset& p) { shown = p; }));
    // For a closed shell the bar runs over the printed orbital numbers themselves, 7 to 22, with
    // no second range for beta.
    EXPECT_EQ(shown.ScrollBar1.Min, 7);
    EXPECT_EQ(shown.ScrollBar1.Max, 22);
    EXPECT_EQ(shown.Label4, "cf. HOMO: #15");
    EXPECT_EQ(shown.Edit4, "-9.659");
    // Loading enables this menu entry, as the window test checks; a successful launch has to
    // disable it again.
    EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
}

// MOPAC 22 itself, run in the test's folder: its core of xenon leaves six valence electrons,
// so XeF2 has ten doubly occupied levels.
TEST_F(MopacOrbitals, RealRunOfXenonDifluorideGivesItsOccupiedLevels) {
    if (!ProgramAvailable("mopac")) GTEST_SKIP() << "mopac is not installed (Debian package mopac); skipped";
    const std::string dir = test::TempDir();
    std::string why;
    const std::string out = test::RunRealMopac(dir, "xef2",
                                               "PM6 1SCF VECTORS\nxenon difluoride\n\n"
                                               "Xe 0.0 1 0.0 1 0.0 1\nF 1.98 1 0.0 1 0.0 1\nF -1.98 1 0.0 1 0.0 1\n",
                                               why);
    ASSERT_FALSE(out.empty()) << why;
    ResultsWorld w;
    LoadOrbitalOutput(w, out);
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    ASSERT_TRUE(w.results.orbitals.MopacMOSet);
    // Six electrons of xenon and seven of each fluorine make 20, hence HOMO number 10.
    EXPECT_EQ(w.results.orbitals.NumElectron, 20);
    EXPECT_EQ(HomoIndexOf(w.results.orbitals.NumElectron),
              static_cast<int>(PrintedValue(out, "NO. OF DOUBLY OCCUPIED LEVELS")));
    EXPECT_EQ(w.results.orbitals.BasisSet, "PM6");
}

// Real outputs with one line damaged: the orbitals are refused, and the Worksheet names the line
// of the output where reading stopped.
TEST_F(MopacOrbitals, UnreadableRealSectionsNameTheirLine) {
    VEXEL_REQUIRE_REAL_OUTPUT(benzene, "mopac-22/benzene_am1_vectors.out");
    VEXEL_REQUIRE_REAL_OUTPUT(cation, "mopac-22/h2co_pm6_uhf_cation.out");
    VEXEL_REQUIRE_REAL_OUTPUT(h2co, "mopac-22/h2co_pm7_ef_vectors.out");
    VEXEL_REQUIRE_REAL_OUTPUT(force, "mopac-2016/h2o-force.out");
    // benzene: "EIGENVECTORS" at line 154, block heads at lines 157 and 195, their first AO rows
    // at lines 163 and 201 (30 each); the cation: "ALPHA EIGENVECTORS" at line 134, "BETA
    // EIGENVECTORS" at line 173, its second head line 194; h2co: heads at lines 151 and 169, 10 AO
    // rows each; h2o-force: no orbitals, but a force-constant block of 9 numbered rows from line 160.
    const struct {
        const char* Name;
        const std::string* File;
        std::vector<std::pair<int, std::string>> Lines;  // 1-based line, its new text ("+" appends)
        const char* Says;
    } cases[] = {
        {"an orbital number that is no number", &benzene,
         {{157, "   Root No.       x         8         9        10        11        12        13        14"}},
         "### The orbital numbers of the eigenvector block of line 157 cannot be read."},
        {"AO rows of no known length", &benzene, {{163, "+  "}, {201, "+  "}},
         "### No eigenvector block from line 157 on has rows of a known length."},
        {"a beta block head lost", &cation, {{194, "   Xoot No.       9        10"}},
         "### The eigenvectors cannot be read: the beta set of line 173 prints fewer blocks than the alpha set."},
        {"an AO row blanked inside the first block", &benzene, {{168, ""}},
         "### The eigenvectors cannot be read: the block of line 157 (8 orbitals) stops at line 168 after 5 AO "
         "rows, yet line 169 holds an AO row of no block."},
        {"the first block head lost", &benzene, {{157, ""}},
         "### The eigenvectors cannot be read: line 163 holds an AO row before the first block head, line 195."},
        {"the last block head lost", &h2co, {{169, ""}},
         "### The eigenvectors cannot be read: the block of line 151 (8 orbitals) stops at line 167 after 10 AO "
         "rows, yet line 175 holds an AO row of no block."},
        {"the alpha heading lost", &cation, {{134, ""}},
         "### The eigenvectors cannot be read: the beta set of line 173 has no alpha set before it."},
        {"a force-constant row whose number became a letter", &force,
         {{160, "           x   -0.3161   -0.3834    0.5927"}}, "*** No Molecular Orbital or Fail to Read ***"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList lines;
        lines.LoadFromFile(*c.File);
        // The table counts lines from 1 and the list from 0. An empty new text is allowed: text[0]
        // is then the terminating null character, so the line is replaced by a blank one.
        for (const auto& [line, text] : c.Lines)
            lines[line - 1] = text[0] == '+' ? lines[line - 1] + text.substr(1) : text;
        ResultsWorld w;
        // A marker for the previous orbital set; finding 77 again after the load shows that the
        // refused section did not overwrite it.
        w.results.orbitals.NumMO = 77;
        LoadOrbitalOutput(w, test::WriteTempFile("damaged.out", lines.Text()));
        // The damage touches the orbital part, so the atoms must still load; otherwise the
        // messages checked below would prove nothing.
        ASSERT_GT(w.mol.MaxAtmNum, 0) << w.log.Text();
        EXPECT_TRUE(w.log.Contains(c.Says)) << w.log.Text();
        // The general message is expected in addition to the one that names the line, so both must
        // reach the log.
        EXPECT_TRUE(w.log.Contains("*** No Molecular Orbital or Fail to Read ***"));
        EXPECT_EQ(w.results.orbitals.NumMO, 77);
    }
}

}  // namespace
}  // namespace vexel
