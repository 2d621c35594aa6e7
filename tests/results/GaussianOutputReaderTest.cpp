/*
 * Checks the Gaussian reader by loading outputs into a ResultsWorld and then looking at the model,
 * the result lists, the log entries and the step files on disk. One group of tests loads real
 * outputs and pins known counts and energies; the other builds small outputs from the text
 * helpers, writes them to a temporary file and loads that. Both groups pass through
 * LoadGaussianOutput, while the dialog tests call LoadNewGaussianClick instead. The step files and
 * OptResultsList.txt lie in the folder given by OptResultsDir, which does not belong to a world,
 * so a test must read them after its own load and before the next one.
 */
#include "results/GaussianOutputReader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/OptResultsFiles.h"
#include "tests/results/ResultsWorld.h"
#include "tests/results/GaussianTables.h"

namespace vexel {
namespace {

using test::CountEntries;
using test::ResultsWorld;

// The reader gets no path argument: it takes the file from the model's CurrentFileName, so that
// has to be set before LoadGaussian runs. The world is changed in place, and loading twice into
// the same one shows what a second load keeps or replaces.
void LoadGaussianOutput(ResultsWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadGaussian(rc);
}

// ---- Small outputs in the layout Gaussian prints ----

using test::GaussianAtom;

// Oxygen first, then two hydrogens mirrored in y. Tests rely on this order: index 1 is the
// hydrogen with y = +0.763, and its printed form comes before the negative one in a table.
const std::vector<GaussianAtom> kWater = {{8, 0, 0, 0.119}, {1, 0, 0.763, -0.477}, {1, 0, -0.763, -0.477}};

// With closed set to false the table lacks its closing line, as in an output cut off in the
// middle. The gaussian94 flag picks the older column layout, so it has to agree with the version
// in the banner.
std::string Table(const char* header, const std::vector<GaussianAtom>& atoms, bool gaussian94 = false, bool closed = true) {
    return test::GaussianGeometryTable(header, atoms, gaussian94, closed);
}

// The number fields are 20 characters wide for version 09 and later and 11 for older ones. A
// reader that cuts by column finds the values only if it has recognised the version first, which
// is what the g09 flag lets a test check.
std::string Dipole(double x, double y, double z, double t, bool g09) {
    std::string d = " Dipole moment (field-independent basis, Debye):\n";
    d += g09 ? Format("    X=%20.4f    Y=%20.4f    Z=%20.4f  Tot=%20.4f\n", x, y, z, t)
             : Format("    X=%11.4f    Y=%11.4f    Z=%11.4f  Tot=%11.4f\n", x, y, z, t);
    return d;
}

std::string Banner(const char* version) {
    return std::string(" Entering Link 1 = /g/l1.exe PID=      7719.\n ") + version +
           "  AM64L-G09RevD.01 24-Apr-2013\n";
}

// Zero or a negative count gives an empty string, so a caller that has already passed its target
// line gets no padding and no error.
std::string Padding(int lines) {
    std::string p;
    for (int i = 0; i < lines; ++i) p += " filler\n";
    return p;
}

// Counts line ends. For text that ends with a line end this is also the zero-based index of the
// next line to be added, which is how the link line test uses it.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class GaussianReading : public test::InOwnFolder {};

// ---- Real outputs ----

TEST_F(GaussianReading, EveryRealLogOpensWithAModel) {
    const std::string dir = test::RealOutput("gaussian-09");
    // Without the real outputs the test counts as skipped, not as passed or failed.
    if (dir.empty()) GTEST_SKIP() << "real outputs of gaussian-09 not found; skipped";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".out" && ext != ".log") continue;
        ++files;
        ResultsWorld w;
        LoadGaussianOutput(w, entry.path().string());
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(w.log.Contains("---------New Gaussian Output for Optimized Geometry--------")) << name;
        EXPECT_TRUE(w.results.gaussian.IsGaussian09Plus) << name;
        EXPECT_GT(w.mol.MaxAtmNum, 0) << name;
        EXPECT_FALSE(w.log.Contains("MaxAtmNum = 0 : There is no atom!")) << name;
        EXPECT_FALSE(w.results.gamess.FinalEnergyList.Empty()) << name;
        EXPECT_EQ(w.results.gaussian.CurrDirGaussian, ExtractFilePath(entry.path().string())) << name;
        EXPECT_TRUE(w.mol.HasInputCoords) << name;
        // The precise coordinates are kept beside the model, one per atom; a different size would
        // mean that the two come from different geometries.
        EXPECT_EQ(w.session.GaussPreciseX.size(), static_cast<size_t>(w.mol.MaxAtmNum)) << name;
        EXPECT_TRUE(w.session.DialogDirChanged) << name;
    }
    // Keeps the test from passing on a folder with few or no matching files, where the loop would
    // check next to nothing.
    EXPECT_GT(files, 20);
}

TEST_F(GaussianReading, RealOutputsGiveTheirStepsAndAtoms) {
    struct Case {
        const char* File;
        int Steps, Atoms;
    };
    const Case cases[] = {
        {"gaussian-09/dvb_gopt.out", 5, 20},     {"gaussian-09/dvb_scan_relaxed.log", 61, 20},
        {"gaussian-09/dvb_bomd.out", 38, 20},    {"gaussian-09/Mo4OCl4-sp.log", 1, 6},
        {"gaussian-09/Trp_polar.log", 1, 27},    {"gaussian-09/dvb_un_sp.log", 1, 20},
        {"gaussian-09/water_mp2.log", 1, 3},
    };
    for (const Case& c : cases) {
        const std::string path = test::RealOutput(c.File);
        // The skip leaves the whole test, not just this case, so the cases after a missing file
        // are not run either.
        if (path.empty()) GTEST_SKIP() << c.File << " not found; skipped";
        ResultsWorld w;
        LoadGaussianOutput(w, path);
        EXPECT_EQ(w.session.OptGeomLineList.Count(), c.Steps) << c.File;
        EXPECT_EQ(w.mol.MaxAtmNum, c.Atoms) << c.File;
        // The list on disk must agree with the step list in memory: one file name per step. It is
        // read inside the loop because the next case loads another output.
        TStringList list;
        list.LoadFromFile(OptResultsDir() + "OptResultsList.txt");
        EXPECT_EQ(list.Count(), c.Steps) << c.File;
    }
}

TEST_F(GaussianReading, OptimisationOfDivinylbenzene) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_gopt.out");
    ResultsWorld w;
    LoadGaussianOutput(w, path);
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_EQ(w.mol.BondCount, 20);
    EXPECT_EQ(CountEntries(w.log, "Stationary point found! : Line 2987"), 2);
    EXPECT_TRUE(w.log.Contains("Input orientation: Line 3091"));
    EXPECT_TRUE(w.log.Contains("### Gaussian Coordinate System : Input Orientation"));
    EXPECT_TRUE(w.log.Contains("* Retrieving intermediate geometry 5 ..."));
    EXPECT_FALSE(w.log.Contains(" Stationary point was NOT found."));
    const GamessResults& g = w.results.gamess;
    EXPECT_EQ(g.FinalEnergyList[0], "-382.294280335");
    EXPECT_EQ(g.MaxGradList[0], "0.050449057");
    EXPECT_EQ(g.RMSGradList[0], "0.015082283");
    // Gradients and energies are parallel lists, so entry i of both has to belong to the same
    // step.
    EXPECT_EQ(g.MaxGradList.Count(), g.FinalEnergyList.Count());
    EXPECT_GT(g.FinalEnergyMax, g.FinalEnergyMin);
    // The model is the last step file.
    TStringList list, last;
    list.LoadFromFile(OptResultsDir() + "OptResultsList.txt");
    ASSERT_EQ(list.Count(), 5);
    EXPECT_EQ(list[0], "dvb_gopt_Opt_1.pdb");
    last.LoadFromFile(OptResultsDir() + "dvb_gopt_Opt_5.pdb");
    EXPECT_EQ(last.Text(), w.mol.PdbBuffer.Text());
    EXPECT_EQ(last[0].substr(0, 14), "HETATM    1  C");
    // A single point's dipole of zero: no length, both angles 90.
    EXPECT_TRUE(w.session.DipoleReady);
    EXPECT_TRUE(w.menu.ShowDipoleMoment1.Enabled);
    // A zero vector has no direction, so the angles need a fixed value instead of the result of a
    // division by zero length.
    EXPECT_DOUBLE_EQ(w.results.gaussian.Dipole.Length, 0);
    EXPECT_NEAR(w.results.gaussian.Dipole.Theta, 90, 1e-9);
    EXPECT_NEAR(w.results.gaussian.Dipole.Phi, 90, 1e-9);
    EXPECT_TRUE(w.log.Contains("Total : 0 Debye"));
}

TEST_F(GaussianReading, TrajectoryWithoutStationaryPointSaysSo) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_bomd.out");
    ResultsWorld w;
    LoadGaussianOutput(w, path);
    EXPECT_EQ(w.session.OptGeomLineList.Count(), 38);
    EXPECT_EQ(CountEntries(w.log, " Stationary point was NOT found."), 1);
    // The row has 38 stars, the same number as the steps expected above.
    EXPECT_TRUE(w.log.Contains(std::string(38, '*')));
}

TEST_F(GaussianReading, MetalComplexAndMp2Energy) {
    VEXEL_REQUIRE_REAL_OUTPUT(mo, "gaussian-09/Mo4OCl4-sp.log");
    VEXEL_REQUIRE_REAL_OUTPUT(water, "gaussian-09/water_mp2.log");
    ResultsWorld w;
    LoadGaussianOutput(w, mo);
    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_EQ(w.mol.AtomSymbol[0], "Mo");
    // Four chlorines, one oxygen and the molybdenum at index 0 account for all six atoms, so no
    // symbol of two letters was cut to one.
    EXPECT_EQ(std::count(w.mol.AtomSymbol.begin(), w.mol.AtomSymbol.end(), "Cl"), 4);
    EXPECT_EQ(std::count(w.mol.AtomSymbol.begin(), w.mol.AtomSymbol.end(), "O"), 1);
    ResultsWorld m;
    LoadGaussianOutput(m, water);
    ASSERT_EQ(m.results.gamess.MP2EnergyList.Count(), 1);
    // The text is compared as well as the number: the list holds a plain decimal with all its
    // digits, which the conversion in the next check can read.
    EXPECT_EQ(m.results.gamess.MP2EnergyList[0], "-75.002282127785");
    EXPECT_NEAR(StrToFloat(m.results.gamess.MP2EnergyList[0]), -75.002282127785, 1e-12);
}

TEST_F(GaussianReading, SinglePointWithOnlyInputOrientationLoadsThatBlock) {
    VEXEL_REQUIRE_REAL_OUTPUT(trp, "gaussian-09/Trp_polar.log");
    ResultsWorld w;
    LoadGaussianOutput(w, trp);
    EXPECT_EQ(w.mol.MaxAtmNum, 27);
    EXPECT_TRUE(w.log.Contains("*** No Input orientation"));
    EXPECT_TRUE(w.log.Contains("* Retrieving initial geometry ..."));
}

// ---- Fixtures ----

TEST_F(GaussianReading, VersionDecidesColumnsAndFlags) {
    // Plus and Old are not opposites: versions 03 and 98 have both flags false. The last case is
    // written in lower case, so the version must be recognised whatever its case.
    struct Case {
        const char* Version;
        bool Plus, Old;
    };
    const Case cases[] = {{"Gaussian 16:", true, false}, {"Gaussian 09:", true, false}, {"Gaussian 03:", false, false},
                          {"Gaussian 98:", false, false}, {"Gaussian 94:", false, true}, {"gaussian 90:", false, true}};
    for (const Case& c : cases) {
        // The table layout follows Old and the dipole widths follow Plus, so a wrongly set flag
        // would also show up as wrong coordinates or dipole values. The total fits the components:
        // the root of 0.01 + 0.04 + 2.25 is about 1.52.
        const std::string text = Banner(c.Version) + Table("Input orientation:", kWater, c.Old) +
                                 Table("Standard orientation:", kWater, c.Old) + Dipole(0.1, -0.2, 1.5, 1.52, c.Plus) +
                                 " SCF Done:  E(RHF) =  -76.0107465     A.U. after   10 cycles\n";
        ResultsWorld w;
        LoadGaussianOutput(w, test::WriteTempFile("version.log", text));
        EXPECT_EQ(w.results.gaussian.IsGaussian09Plus, c.Plus) << c.Version;
        EXPECT_EQ(w.results.gaussian.IsGaussian90or94, c.Old) << c.Version;
        EXPECT_EQ(w.log.Contains("### Gaussian 90 and 94 are not fully supported. ###"), c.Old) << c.Version;
        ASSERT_EQ(w.mol.MaxAtmNum, 3) << c.Version;
        EXPECT_EQ(w.mol.BondCount, 2) << c.Version;
        EXPECT_DOUBLE_EQ(w.session.GaussPreciseY[1], 0.763) << c.Version;
        EXPECT_DOUBLE_EQ(w.results.gaussian.Dipole.Y, -0.2) << c.Version;
        EXPECT_DOUBLE_EQ(w.results.gaussian.Dipole.Total, 1.52) << c.Version;
        // The negative Y component has to survive into the sign of the angle.
        EXPECT_LT(w.results.gaussian.Dipole.Phi, 0) << c.Version;
        EXPECT_TRUE(w.log.Contains("Y : -0.2")) << c.Version;
    }
}

TEST_F(GaussianReading, NotAGaussianOutputEmptiesTheCountsAndRestoresTheCaption) {
    ResultsWorld w;
    // Caption and atom count get values beforehand, so the checks can tell a restored caption and
    // a cleared count from ones that were never touched.
    w.mol.CaptionFileName = "before.pdb";
    w.mol.MaxAtmNum = 4;
    LoadGaussianOutput(w, test::WriteTempFile("plain.log", "just some text\nwith no program line\n"));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Gaussian Output!"));
    EXPECT_TRUE(w.log.Contains("Warning: There is no optimized geometry!"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_NE(w.caption.find("     ...before.pdb"), std::string::npos);
    // The flag is set even though nothing was loaded.
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(GaussianReading, MissingFileAndCancelledDialog) {
    ResultsWorld w;
    LoadGaussianOutput(w, test::TempDir() + "/nowhere.log");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : Gaussian Output"));
    ResultsWorld c;
    // An empty answer stands for a cancelled dialog. Cancelling writes no log entry and leaves the
    // Gaussian folder empty, yet DialogDirChanged is still set.
    c.prompts.AnswerOpen("");
    ResultsContext rc = c.Rc();
    LoadNewGaussianClick(rc);
    EXPECT_TRUE(c.log.Entries().empty());
    EXPECT_TRUE(c.session.DialogDirChanged);
    EXPECT_EQ(c.results.gaussian.CurrDirGaussian, "");
}

TEST_F(GaussianReading, DialogStartsInTheLastGaussianFolderWhenItExists) {
    for (const bool exists : {true, false}) {
        ResultsWorld w;
        w.settings.CurrDirGaussian = exists ? test::TempDir() : test::TempDir() + "/gone";
        w.prompts.AnswerOpen("");
        ResultsContext rc = w.Rc();
        LoadNewGaussianClick(rc);
        ASSERT_EQ(w.prompts.History().size(), 1u);
        EXPECT_EQ(w.prompts.History()[0].Options.Title, "Load new Gaussian Output File for Optimized Geometry");
        // A remembered folder that no longer exists is not handed to the dialog; the initial
        // folder is then empty.
        EXPECT_EQ(w.prompts.History()[0].Options.InitialDir, exists ? test::TempDir() : "") << exists;
    }
}

TEST_F(GaussianReading, LinkLineBeyondEightyDropsTheNextStep) {
    // Three "Input orientation:" blocks: the last entry is dropped, then an "Entering Link 1"
    // line at index 80 deletes nothing and one at 81 deletes the step after it.
    for (int index : {80, 81}) {
        std::string text = Banner("Gaussian 09:");
        text += Padding(10);
        text += Table("Input orientation:", kWater);
        text += Table("Input orientation:", kWater);
        // Fills up so that the link line lands exactly at the wanted index. This holds only while
        // the text before it is shorter than that index.
        text += Padding(index - LineCount(text));
        text += " Entering Link 1 = /g/l1.exe PID=      7720.\n";
        text += Table("Input orientation:", kWater);
        text += Table("Input orientation:", kWater);
        ResultsWorld w;
        LoadGaussianOutput(w, test::WriteTempFile("links.log", text));
        // Four tables are written. Dropping the last leaves 3 steps, and at index 81 the link line
        // takes away one more, leaving 2.
        EXPECT_EQ(w.session.OptGeomLineList.Count(), index == 80 ? 3 : 2) << index;
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
    }
}

TEST_F(GaussianReading, StandardOrientationOfASinglePoint) {
    // The same water moved by 1 along x, so an x of 1 in the loaded model proves that it came from
    // the Standard table and not from the Input one, where x is 0.
    const std::vector<GaussianAtom> shifted = {{8, 1, 0, 0.119}, {1, 1, 0.763, -0.477}, {1, 1, -0.763, -0.477}};
    const std::string text =
        Banner("Gaussian 09:") + Table("Input orientation:", kWater) + Table("Standard orientation:", shifted);
    ResultsWorld w;
    LoadGaussianOutput(w, test::WriteTempFile("sp.log", text));
    EXPECT_TRUE(w.log.Contains("*** No Input orientation"));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_DOUBLE_EQ(w.session.GaussPreciseX[0], 1);
    // The Standard orientation chosen in the menu, but the output prints only one Input block:
    // the reader turns to Input orientation and that lone block becomes the one step.
    ResultsWorld s;
    // The two menu items hold separate flags, so both are set to keep exactly one of them checked.
    s.menu.GaussianOutputCoordinate1.Checked = false;
    s.menu.GaussianOutputCoordinate2.Checked = true;
    LoadGaussianOutput(s, test::WriteTempFile("input-only.log", Banner("Gaussian 09:") + Table("Input orientation:", kWater)));
    EXPECT_TRUE(s.log.Contains("*** No Input orientation"));
    EXPECT_TRUE(s.log.Contains("*** The only geometry of the output is read : Line 2"));
    EXPECT_EQ(s.mol.MaxAtmNum, 3);
    EXPECT_TRUE(s.log.Contains("### Gaussian Coordinate System : Input Orientation"));
}

TEST_F(GaussianReading, TableWithoutClosingLineEndsAtTheEndOfTheFile) {
    // The last atom row is also the last line of the file, so the reader has to stop at the end of
    // the text and still keep all three atoms.
    const std::string text = Banner("Gaussian 09:") + Table("Input orientation:", kWater, false, false);
    ResultsWorld w;
    LoadGaussianOutput(w, test::WriteTempFile("cut.log", text));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains("Warning: The geometry table of Line 2 has no closing line; it is read up to the end of the output."));
}

TEST_F(GaussianReading, FieldThatIsNoNumberKeepsModelAndStepFiles) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_gopt.out");
    ResultsWorld w;
    // The good load comes first, so there is a model with 20 atoms and a set of step files that
    // the failed load could destroy.
    LoadGaussianOutput(w, path);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    const std::string text = Table("Input orientation:", kWater) + Table("Input orientation:", kWater);
    std::string bad = Banner("Gaussian 09:") + text;
    // Replaces the first match, the y of the first hydrogen in the first of three tables. The new
    // text is also 8 characters long, so the columns stay in place and only the number is
    // unreadable. As the last table is dropped and the second one is sound, this shows that a bad
    // earlier step is enough to refuse the whole load.
    bad.replace(bad.find("0.763000"), 8, "0.76x000");
    LoadGaussianOutput(w, test::WriteTempFile("bad.log", bad + Table("Input orientation:", kWater)));
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
    // The old step files must outlive the failed load, so they may not be cleared before the new
    // tables have been read.
    EXPECT_TRUE(FileExists(OptResultsDir() + "dvb_gopt_Opt_5.pdb"));
    EXPECT_EQ(w.session.GaussPreciseX.size(), 20u);
}

TEST_F(GaussianReading, EnergiesGradientsAndTheirRanges) {
    std::string text = Banner("Gaussian 09:");
    text += " SCF Done:  E(RHF) =  -76.0107465     A.U. after   10 cycles\n";
    // The exponent is written with D. The value -0.75002282127785D+02 means a shift by two places,
    // giving the -75.002282127785 expected in the log.
    text += " E2 =    -0.3795333648D-01 EUMP2 =    -0.75002282127785D+02\n";
    text += Table("Input orientation:", kWater);
    text += " Cartesian Forces:  Max     0.050449057 RMS     0.015082283\n";
    text += Table("Standard orientation:", kWater);
    ResultsWorld w;
    w.menu.Verbose1.Checked = true;
    // These values could not come from the energy in the text, so finding them again proves that a
    // single entry leaves the range alone.
    w.results.gamess.FinalEnergyMax = 7;
    w.results.gamess.FinalEnergyMin = 3;
    LoadGaussianOutput(w, test::WriteTempFile("one.log", text));
    const GamessResults& g = w.results.gamess;
    ASSERT_EQ(g.FinalEnergyList.Count(), 1);
    EXPECT_EQ(g.FinalEnergyList[0], "-76.0107465");
    EXPECT_DOUBLE_EQ(g.FinalEnergyMax, 7);  // one entry: the range stays
    EXPECT_DOUBLE_EQ(g.FinalEnergyMin, 3);
    EXPECT_TRUE(w.log.Contains("EUMP2 = -75.002282127785"));
    EXPECT_EQ(g.MaxGradList[0], "0.050449057");
    // Semi-empirical energies and the MCSCF fallback.
    std::string semi = Banner("Gaussian 03:") + " Energy=   -0.123456789 NIter=  10.\n" +
                       " Energy=   -0.223456789 NIter=  11.\n" + Table("Input orientation:", kWater) +
                       Table("Input orientation:", kWater);
    ResultsWorld s;
    LoadGaussianOutput(s, test::WriteTempFile("semi.log", semi));
    ASSERT_EQ(s.results.gamess.FinalEnergyList.Count(), 2);
    // Two entries are enough to set the range, and the lower energy, here the second one, becomes
    // the minimum.
    EXPECT_DOUBLE_EQ(s.results.gamess.FinalEnergyMin, -0.223456789);
    // There is no "SCF Done" line here, so the energy has to come from the E= field of the
    // iteration line that stands before the final messages.
    std::string mcscf = Banner("Gaussian 09:") + " ITN=  9 MaxIt= 64 E=    -75.9835 DE=-1.1D-08 Acc= 1.0D-08\n" +
                        " ... Do an extra-iteration for final printing.\n MCSCF converged.\n" +
                        Table("Input orientation:", kWater) + Table("Standard orientation:", kWater);
    ResultsWorld m;
    LoadGaussianOutput(m, test::WriteTempFile("mcscf.log", mcscf));
    ASSERT_EQ(m.results.gamess.FinalEnergyList.Count(), 1);
    EXPECT_EQ(m.results.gamess.FinalEnergyList[0], "-75.9835");
}

TEST_F(GaussianReading, DipoleOnlyFromTheLastDipoleBlock) {
    std::string text = Banner("Gaussian 09:") + Table("Input orientation:", kWater) + Table("Standard orientation:", kWater);
    text += Dipole(1, 2, 3, 3.74, true);
    // The last block has no components. The complete one before it must not be used in its place,
    // since its values would then pass for the final dipole.
    text += " Dipole moment (field-independent basis, Debye):\n  no components on this line\n";
    ResultsWorld w;
    LoadGaussianOutput(w, test::WriteTempFile("dip.log", text));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_FALSE(w.session.DipoleReady);
    EXPECT_FALSE(w.log.Contains("*** Dipole moment ***"));
}

TEST_F(GaussianReading, OldStepFilesGoOnlyByTheirOwnPattern) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_gopt.out");
    const std::string dir = OptResultsDir();
    // Nothing has been loaded yet, so the folder has to be made before files can be put into it.
    ForceDirectories(dir);
    const std::string outside = test::TempDir() + "/precious.pdb";
    test::WriteTempFile(outside, "keep\n");
    test::WriteTempFile(dir + "notes.txt", "keep\n");
    test::WriteTempFile(dir + "old_Opt_1.pdb", "old\n");
    // This list names the step files of an earlier load. Only its first entry has the form of a
    // step file; the others are a plain note, a relative path leading out of the folder and an
    // absolute path. Being listed must not be enough to get a file deleted.
    test::WriteTempFile(dir + "OptResultsList.txt", "old_Opt_1.pdb\nnotes.txt\n../../precious.pdb\n" + outside + "\n");
    ResultsWorld w;
    LoadGaussianOutput(w, path);
    EXPECT_FALSE(FileExists(dir + "old_Opt_1.pdb"));
    EXPECT_TRUE(FileExists(dir + "notes.txt"));
    EXPECT_TRUE(FileExists(outside));
}

}  // namespace
}  // namespace vexel
