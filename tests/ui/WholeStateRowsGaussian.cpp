// The Gaussian output roads in the table of damaged outputs: the geometry road (menu and command
// line), the normal modes, the NMR shieldings, the formatted checkpoint geometry and the level
// window that hands its output to the geometry road.
#include "platform/Paths.h"
#include "platform/Version.h"
#include "tests/ui/WholeStateLoads.h"

namespace vexel::test {
namespace {

using T = WholeStateLoad;

// Both rows checked by NoCheckpointGeometry use this name, while the two checkpoint rows with
// damaged coordinates spell the same string out. A renamed menu item therefore has to be changed
// in three places here.
constexpr const char* kCheckpointGeometryItem = "LoadGaussianFormattedCheckpointforGeometry1";
// This is the first output of both rows that NoCheckpointGeometry checks. The check of the
// settings folder for a missing file relies on it too, so the rows and the check must go on naming
// the same file.
constexpr const char* kFirstCheckpoint = "fchk-gaussian-09/dvb_sp.fchk";

// The name chosen in the damaged folder names a checkpoint that holds no geometry (there), or no
// file: it is answered as the path and trajectory checkpoints answer it, with the separator for a
// file that is there and the warning, the caption back on the model on show, and the chosen name
// kept (for a file that is there its folder and its lines as well). Nothing else changes.
std::function<void(T&)> NoCheckpointGeometry(const char* chosen, bool there) {
    // The check runs long after the table is built, so both arguments are captured by value. For
    // chosen that copies only the pointer, which is enough for a string literal but would dangle
    // for a temporary string's c_str().
    return [chosen, there](T& t) {
        // TempDir() is asked for here, when the check runs, and not while the rows are being
        // built. The name must match the one the row loads: OtherFileOfRun turns
        // "/damaged/dvb_gopt.fchk" into "/damaged/gone.fchk", so that row passes "gone.fchk".
        const std::string path = TempDir() + "/damaged/" + chosen;
        // The comparison is exact, so a line left over from the first load or an extra warning
        // fails it. The std::string around the conditional is needed because two plain literals
        // cannot be joined with +.
        EXPECT_EQ(t.ws().log.Text(),
                  std::string(there ? "---------New Gaussian Formatted Checkpoint for Geometry --------\n" : "") +
                      "Warning: Loaded file does NOT contain Gaussian Geometry.\n");
        // The state is taken once, after the load, and everything below is compared with this one
        // copy.
        const WholeState after = WholeStateOf(*t.form);
        // The expected state starts as a copy of the state before the load, and only the parts
        // that may change are then overwritten. A part not assigned below must therefore come
        // through the load unchanged.
        WholeState expected = t.Before();
        // The chosen name is expected even when no such file exists: the road records the choice,
        // not the success of reading it.
        expected.mol.CurrentFileName = path;
        // CaptionFileName still comes from the state before the load, so the caption names the
        // model on show while CurrentFileName already names the rejected file. The two differ on
        // purpose.
        expected.caption = std::string(ProgramVersion) + "     ..." + expected.mol.CaptionFileName;
        // The window descriptions quote captions, so the old one has to be swapped there as well.
        // Searching with both quotes matches a whole caption and not the start of a longer one; at
        // + 1 steps over the opening quote, and the replaced length leaves the closing one.
        // Entries without the old caption stay as they are.
        for (std::string& w : expected.windows)
            if (const size_t at = w.find("\"" + t.Before().caption + "\""); at != std::string::npos)
                w.replace(at + 1, t.Before().caption.size(), expected.caption);
        // The folder the command hands to the settings: the chosen file's, none for no file.
        expected.results.gaussian.CurrDirGaussianScr = there ? ExtractFilePath(path) : "";
        if (there) expected.results.GaussianFchkText.LoadFromFile(path);
        // The worksheet has to differ from the one before the load, and its text was already
        // compared exactly above. Copying it, and its shown form below, from the result takes both
        // out of the whole-state comparison.
        expected.worksheet = after.worksheet;
        expected.worksheetShown = after.worksheetShown;
        // On a failure PartsThatDiffer adds the parts that changed, which a bare comparison of two
        // such large states would not tell.
        EXPECT_TRUE(after == expected) << "changed: " << PartsThatDiffer(expected, after);
        // This and the caption check repeat parts of the comparison above, because EXPECT_EQ
        // prints both values when they differ.
        EXPECT_EQ(after.mol.CurrentFileName, path);
        EXPECT_EQ(after.caption, expected.caption);
        // The settings and the results part ways for a missing file. The results get an empty
        // folder, as set above, but the settings keep the folder of the first checkpoint; for a
        // file that is there both hold the folder of the damaged one.
        EXPECT_EQ(t.ws().settings.CurrDirGaussianScr, ExtractFilePath(there ? path : T::FileOf(kFirstCheckpoint)));
    };
}

// The first output through one road, the damaged one through another: the copies a Gaussian
// output leaves (GaussPreciseX/Y/Z) must come through a refusal on any road whole.
std::function<void(WholeStateLoad&, const std::string&)> GaussianThen(const char* item) {
    // The same callable serves both loads of a row and has to tell them apart by the path alone.
    // Like chosen above, item is kept as a pointer and must be a literal.
    return [item](WholeStateLoad& t, const std::string& path) {
        // Damaged outputs lie in a folder named damaged, so this part of the path marks the second
        // load. If that folder were renamed, both loads would go through LoadNewGaussian and the
        // refusal on the other road would no longer be tested.
        const bool damaged = path.find("/damaged/") != std::string::npos;
        T::MenuItem(damaged ? item : "LoadNewGaussian")(t, path);
    };
}

std::vector<LoadRow> GaussianRows() {
    return {
        // The geometry road.
        {"Gaussian optimisation cut inside a later input orientation", T::MenuItem("LoadNewGaussian"),
         "gaussian-09/dvb_sp.out", "gaussian-09/dvb_gopt.out", {.Lines = 1030}, "", {}, [](WholeStateLoad& t) {
             // The step cut is not one: the steps before it are taken, and the cut is named.
             EXPECT_EQ(t.ws().mol.MaxAtmNum, 20);
             EXPECT_TRUE(t.ws().log.Contains("Warning: The output does not end normally (it holds no \"Normal "
                                              "termination\" line); the model is the geometry of line 320."))
                 << t.ws().log.Text();
         }},
        {"Gaussian optimisation with a coordinate that is no number", T::MenuItem("LoadNewGaussian"),
         "gaussian-09/dvb_sp.out", "gaussian-09/dvb_gopt.out", {.Edits = {{1023, "2.105061", "2.10x061"}}},
         "##### The geometry of the output cannot be read: Line 1023, in the geometry table of line 1016: '2.10x061' is not a valid floating point "
         "value\n##### The previous model is kept.\n"},
        {"Gaussian optimisation with an atom row doubled", T::MenuItem("LoadNewGaussian"), "gaussian-09/dvb_sp.out",
         "gaussian-09/dvb_gopt.out", {.Doubled = {2545}},
         "##### The geometry of the output cannot be read: The geometry table of line 2534 holds 21 rows where its job has 20 atoms "
         "(NAtoms=).\n##### The previous model is kept.\n"},
        {"Gaussian relaxed scan cut inside a step, with the summary of an optimisation open",
         T::MenuItem("LoadNewGaussian"), "gaussian-09/dvb_gopt.out", "gaussian-09/dvb_scan_relaxed.log",
         {.Lines = 1130}, "##### The geometry of the output cannot be read: The output ends inside the geometry table of line 1117 after 9 of its 20 atoms.\n##### The previous model is kept.\n", {}, {}, T::Triggering({"SummarizeEnergyChangesDuring1"})},
        {"Gaussian relaxed scan cut inside a step, from the command line", T::CommandLine(), "gaussian-09/dvb_gopt.out",
         "gaussian-09/dvb_scan_relaxed.log", {.Lines = 1130}, "##### The geometry of the output cannot be read: The output ends inside the geometry table of line 1117 after 9 of its 20 atoms.\n##### The previous model is kept.\n"},
        {"Gaussian BOMD output cut inside the header of its only geometry table", T::MenuItem("LoadNewGaussian"),
         "gaussian-09/dvb_gopt.out", "gaussian-09/dvb_bomd.out", {.Lines = 176},
         "##### The geometry of the output cannot be read: The output ends inside the geometry table of line 174 after "
         "0 rows.\n##### The previous model is kept.\n"},
        {"Gaussian geometry road given a GAMESS output", T::MenuItem("LoadNewGaussian"), "gaussian-09/dvb_sp.out",
         "gamess-us-2017/dvb_sp.out", {}, "",
         {}, [](WholeStateLoad& t) {
             // A file of another program empties the model, and its caption goes back.
             EXPECT_EQ(t.ws().mol.MaxAtmNum, 0);
             // Unlike a damaged Gaussian output, a foreign file is not refused: no line says that
             // the previous model is kept, and the atom count above is 0. Both warnings must
             // appear, in this order, under the heading of the road.
             EXPECT_EQ(t.ws().log.Text(),
                       "---------New Gaussian Output for Optimized Geometry--------\nWarning: Loaded file is not a "
                       "Gaussian Output!\nWarning: There is no optimized geometry!\n");
         }},
        // The normal modes.
        {"Gaussian frequencies cut inside the normal modes", T::MenuItem("GaussianNormalModeVibViewer1"),
         "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out", {.Lines = 800},
         "##### The normal modes cannot be read: the frequency section has no \"Frequencies --\" line.\n##### The previous model and its normal modes are kept.\n"},
        {"Gaussian frequencies with a displacement that is no number", T::MenuItem("GaussianNormalModeVibViewer1"),
         "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out", {.Edits = {{1524, "0.08", "0.x8"}}},
         "##### The normal modes cannot be read: line 1524 of the normal modes: '0.x8' is not a valid floating point "
         "value\n##### The previous model and its normal modes are kept.\n"},
        {"Gaussian frequencies with an atom row of the orientation doubled",
         T::MenuItem("GaussianNormalModeVibViewer1"), "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out",
         {.Doubled = {360}},
         "##### The geometry of the output cannot be read: The geometry table of line 349 holds 21 rows where its job has 20 atoms (NAtoms=).\n##### The previous model and its normal modes are kept.\n"},
        {"Gaussian frequencies cut inside the orientation, with the viewer of the modes before open",
         T::MenuItem("GaussianNormalModeVibViewer1"), "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out",
         {.Lines = 360}, "##### The geometry of the output cannot be read: The output ends inside the geometry table of line 349 after 7 of its 20 atoms.\n##### The previous model and its normal modes are kept.\n", {}, {},
         T::Triggering({"NormalModeViewer1"})},
        {"Gaussian frequencies cut at the first frequency line", T::MenuItem("GaussianNormalModeVibViewer1"),
         "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out", {.Lines = 1519},
         "##### The normal modes cannot be read: The output ends inside the frequency table of line 1519 after 0 modes; "
         "the empty line that closes the table is missing.\n##### The previous model and its normal modes are kept.\n"},
        // The NMR shieldings.
        {"Gaussian NMR with a coordinate that is no number", T::MenuItem("LoadGaussianOutputforNMRShieldingTensor1"),
         "gaussian-09/dvb_nmr.log", "gaussian-09/dvb_nmr.log",
         {.Edits = {{156, "-0.495133", "-0.x95133"}, {243, "-0.026053", "-0.x26053"}}},
         "Warning: Line 243 of the orientation table is no atom line; the output is not loaded.\n##### The previous model is kept.\n"},
        {"Gaussian NMR cut inside the shielding tensors", T::MenuItem("LoadGaussianOutputforNMRShieldingTensor1"),
         "gaussian-09/dvb_nmr.log", "gaussian-09/dvb_nmr.log", {.Lines = 600},
         "Warning: The shielding table after line 536 holds fewer than the 20 atoms of the model; no shielding is "
         "stored.\n##### The previous model is kept.\n"},
        // The formatted checkpoint geometry.
        {"Gaussian checkpoint cut inside its coordinates", T::MenuItem("LoadGaussianFormattedCheckpointforGeometry1"),
         "fchk-gaussian-09/dvb_sp.fchk", "fchk-gaussian-09/dvb_gopt.fchk", {.Lines = 30},
         "The checkpoint file ends inside a real array.\n##### The previous model is kept.\n"},
        {"Gaussian checkpoint with a coordinate that is no number",
         T::MenuItem("LoadGaussianFormattedCheckpointforGeometry1"), "fchk-gaussian-09/dvb_sp.fchk",
         "fchk-gaussian-09/dvb_gopt.fchk", {.Edits = {{28, "8.63659068E-01", "8.6x659068E-01"}}},
         "Line 28 of the checkpoint file holds a value that is not a number.\n##### The previous model is kept.\n"},
        {"Gaussian checkpoint without coordinates", T::MenuItem(kCheckpointGeometryItem), kFirstCheckpoint,
         "fchk-gaussian-09/dvb_gopt.fchk", {.Edits = {{26, "Current cartesian", "Initial cartesian"}}}, "", {},
         NoCheckpointGeometry("dvb_gopt.fchk", true)},
        {"Gaussian checkpoint that is not there",
         T::OtherFileOfRun("/damaged/dvb_gopt.fchk", "/damaged/gone.fchk", T::MenuItem(kCheckpointGeometryItem)),
         kFirstCheckpoint, "fchk-gaussian-09/dvb_gopt.fchk", {}, "", {}, NoCheckpointGeometry("gone.fchk", false)},
        // The level window and the geometry road it hands its output to: one load.
        {"Gaussian level window given an output whose geometry is no number",
         T::LevelWindow("GaussianMOLevelsGraphicalViewer1", "Button1"), "gaussian-09/dvb_sp.out",
         "gaussian-09/Mo4OCl4-sp.log", {.Edits = {{129, "1.741504", "1.74x504"}, {159, "1.985379", "1.98x379"}}},
         "##### The geometry of the output cannot be read: Line 159, in the geometry table of line 153: '1.98x379' is not a valid floating point "
         "value\n##### The previous model is kept.\n"},
        {"Gaussian level window given an output cut inside its eigenvalues",
         T::LevelWindow("GaussianMOLevelsGraphicalViewer1", "Button1"), "gaussian-09/dvb_sp.out",
         "gaussian-09/Mo4OCl4-sp.log", {.Lines = 3304},
         "##### The output ends inside the eigenvalue summary of line 3300 after 25 levels; the levels shown before are "
         "kept.\n##### The previous model is kept.\n"},
        {"Gaussian level window given an output cut before the eigenvalues of its population analysis",
         T::LevelWindow("GaussianMOLevelsGraphicalViewer1", "Button1"), "gaussian-09/dvb_sp.out",
         "gaussian-09/dvb_sp.out", {.Lines = 3828},
         "##### The output ends after the population analysis of line 3821, before its eigenvalues; the levels shown "
         "before are kept.\n##### The previous model is kept.\n"},
        {"Gaussian beta level window given an output cut before the eigenvalues of its population analysis",
         T::BetaLevelWindow("Button1"), "gaussian-09/dvb_un_sp.log", "gaussian-09/dvb_sp.out", {.Lines = 3828},
         "##### The output ends after the population analysis of line 3821, before its eigenvalues; the levels shown "
         "before are kept.\n##### The previous model is kept.\n"},
        // The copies of a Gaussian output through a refusal on a road of another program.
        {"Gaussian output, then a GAMESS optimisation cut inside a geometry", GaussianThen("LoadNewGamessOutput"),
         "gaussian-09/dvb_sp.out", "gamess-us-2017/dvb_gopt_a.out", {.Lines = 2117},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 2, the block of line "
         "2112, after 3 of its 10 atoms.\n##### The previous model is kept.\n"},
    };
}

// Each row becomes a parameter of the WholeStateLoad tests. GoogleTest wants parameter names that
// are unique and made of letters, digits and underscores, so two rows must not end up with the
// same RowName. The prefix keeps these instances apart from those of other tables on the same
// fixture.
INSTANTIATE_TEST_SUITE_P(Gaussian, WholeStateLoad, ::testing::ValuesIn(GaussianRows()), RowName);

}  // namespace
}  // namespace vexel::test
