// The MOPAC output roads, the GAMESS NMR road, the IRC data road, the GAMESS relaxed-scan road, the
// GAMESS MD trajectory road, the SIMOMM Bulk Model road and the UTChem atom-file road in the table
// of damaged outputs: the optimised geometry with its orbitals, the normal modes, the GAMESS
// shielding tensors, the first point of an IRC path, the points of a scan and of a trajectory, the
// Bulk Model block and the atoms of a UTChem file.
#include <filesystem>

#include "results/ui/NormalModeViewerWindow.h"
#include "tests/ui/WholeStateLoads.h"

namespace vexel::test {
namespace {

using T = WholeStateLoad;

constexpr const char* kGeometryItem = "LoadMOPACOutputforOptimizedGeometry1";
constexpr const char* kModesItem = "LoadMOPACOutputforNormalModeVib1";
constexpr const char* kGamessNmrItem = "LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1";
constexpr const char* kIrcItem = "LoadNewGAMESSIRCdatairc1";
constexpr const char* kScanItem = "LoadNewPCGAMESSOutputoutforPESScan1";
constexpr const char* kMdItem = "GamessMDxyztrj1";
constexpr const char* kSimommItem = "LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1";
constexpr const char* kUTChemItem = "LoadUTChemOutputatom1";

// The normal-mode viewer and its IR spectrum on the modes of a force run, read through the
// modes item: a load on the geometry road, which the open viewer does not disable, leaves them.
std::function<void(T&)> ModeViewerAndSpectrum(const char* output) {
    // The returned step is run after the row's first load and before the damaged one. The pointer
    // is captured, so the argument has to be a literal, as in the row that uses it.
    return [output](T& t) {
        // The row names the same force run here as for its first output, so the modes belong to
        // the model already on show. The modes have to be read before the viewer is opened on
        // them.
        T::MenuItem(kModesItem)(t, T::FileOf(output));
        T::Triggering({"NormalModeViewer1"})(t);
        // findChild searches the children of the main form, so this works only while the viewer is
        // created as a child of that form. It returns null if the item above opened nothing.
        TForm21* viewer = t.form->findChild<TForm21*>();
        // Later lines use the pointer, so the step stops here if it is null. An ASSERT leaves only
        // this lambda; the failure itself is recorded for the test.
        ASSERT_NE(viewer, nullptr);
        // Qt ignores click() on a disabled button, so without this check a disabled Button5 would
        // show up only as a missing spectrum window below.
        ASSERT_TRUE(viewer->Button5->isEnabled());
        viewer->Button5->click();
        // The spectrum has to be open before the damaged load, or the row would not show that a
        // refusal leaves it alone.
        ASSERT_NE(viewer->SpectrumWindow(), nullptr);
    };
}

// The MD trajectory road writes its point files beside the trajectory: a file of the project's
// fixtures is read from a copy in the test's own folder.
std::function<void(T&, const std::string&)> MdTrajectoryItem() {
    // The road is given a path for the first load and another for the damaged one, and the two are
    // treated differently by where they lie.
    return [](T& t, const std::string& path) {
        std::string file = path;
        // rfind with position 0 looks only at the start of the path, so this asks whether the file
        // lies outside the test's folder. The damaged copy is already inside it and is loaded
        // where it stands.
        if (path.rfind(TempDir(), 0) != 0) {
            // copy_file does not create missing folders, so this must come first. It does no harm
            // if the folder is already there.
            std::filesystem::create_directories(TempDir() + "/first");
            // Only the file name is kept, so water_md.trj becomes TempDir() +
            // "/first/water_md.trj". The separate folder keeps it from colliding with the damaged
            // copy, and the point files of the two loads are not mixed.
            file = TempDir() + "/first/" + std::filesystem::path(path).filename().string();
            // Without overwrite_existing, copy_file throws when a copy from an earlier run is
            // still in the folder.
            std::filesystem::copy_file(path, file, std::filesystem::copy_options::overwrite_existing);
        }
        T::MenuItem(kMdItem)(t, file);
    };
}

// A load that is taken: its Worksheet exactly, then what else it takes.
std::function<void(T&)> Takes(std::string worksheet, std::function<void(T&)> more) {
    // Both arguments are moved into the closure, so the check owns its text and its follow-up and
    // can run long after the table was built. An empty follow-up is not allowed: calling it would
    // throw std::bad_function_call.
    return [worksheet = std::move(worksheet), more = std::move(more)](T& t) {
        // The whole worksheet is compared, not a part of it, so added or missing lines fail the
        // row. EXPECT lets the follow-up run even then, and a failure shows the state of the model
        // as well.
        EXPECT_EQ(t.ws().log.Text(), worksheet);
        more(t);
    };
}

// These lines belong to benzene_pm6_ef_vectors.out alone, with its MOPAC version and heat of
// formation; the rows that expect them all load that file. They come before any verdict on the
// output, so a cut or an edit used with them must lie below the heat of formation.
constexpr const char* kGeometryOpening =
    "--------- New MOPAC Output for Optimized Geometry --------\n--- MOPAC v22.0.6\nparsing MOPAC output ...\n"
    "          FINAL HEAT OF FORMATION =         24.19140 KCAL/MOL =     101.21681 KJ/MOL\n";
// The same sentence is expected in the worksheet and in the message box, so a change of wording is
// made once. The GAMESS row on the geometry road spells it out again and has to follow.
constexpr const char* kAbnormal = "*** Calculation was abnormally terminated. ***";

// A MOPAC output without its end line: the model is emptied, its last line told.
std::function<void(T&)> AbnormallyTerminated(const std::string& lastLine) {
    // The lambda copies lastLine, since the parameter is a reference to a temporary that is gone
    // when the check runs. The expected line is the last one the cut left: the fifth atom for 162
    // lines, a row of eigenvector coefficients for 200.
    return Takes(std::string(kGeometryOpening) + kAbnormal + "\n" + lastLine + "\n", [lastLine](T& t) {
        // Zero atoms sets this case apart from a refusal, which would leave the four atoms of
        // formaldehyde in place.
        EXPECT_EQ(t.ws().mol.MaxAtmNum, 0);
        // back() on an empty list is undefined, so the check stops here if no message was shown.
        ASSERT_FALSE(t.prompts.Messages().empty());
        // The message box separates its two lines with a carriage return and line feed, the
        // worksheet with a line feed only. Only the latest message is looked at; earlier ones may
        // be there.
        EXPECT_EQ(t.prompts.Messages().back(), kAbnormal + std::string("\r\n") + lastLine);
    });
}

// Benzene of a whole geometry block, whose eigenvectors cannot be read: the model is taken, and
// the orbitals of the output before stay behind the disabled viewer item.
std::function<void(T&)> BenzeneWithoutOrbitals(const char* why) {
    return Takes(std::string(kGeometryOpening) +
                     "applying optimized geometry ...\nparsing new atom coordinates...\n12 bonds  :   12 atoms\n"
                     "Hydrogen Bond Detection : Skipped\nDone\nSafety Mode is OFF\n*** Dipole Moments ***\n"
                     " Point (in Angstrom)\n X : 0\n Y : 0\n Z : 0\n--------------------------------\n"
                     "dX : 0\ndY : 0\ndZ : 0\nTotal : 0 Debye\nEigenvectors : Line 178\n" +
                     why +
                     "\n\n*** No Molecular Orbital or Fail to Read ***\n"
                     "*** In the latter case, try to load the MOPAC output.\n",
                 [](T& t) {
                     // Twelve atoms show that benzene replaced the formaldehyde of the first
                     // output, although its orbitals failed.
                     EXPECT_EQ(t.ws().mol.MaxAtmNum, 12);
                     // The MOPAC copy of the coordinates must follow the new model and not stay
                     // with the orbitals at four atoms.
                     EXPECT_EQ(t.ws().results.mopac.MopacX.size(), 12u);
                     // The model now has twelve atoms and the stored orbitals four, so the item
                     // that would draw them has to be off.
                     EXPECT_FALSE(t.ws().menu.MolecularOrbitalViewer1.Enabled);
                     EXPECT_EQ(t.ws().results.orbitals.MoleculeAtoms.size(), 4u) << "formaldehyde's orbitals stay";
                 });
}

// A file the normal-mode road finds no modes in: the model and its modes stay, the viewer item
// is off.
std::function<void(T&)> NoFrequencies(std::string worksheet) {
    // The worksheet differs between the two rows that use this check, since an optimisation gets
    // as far as being parsed and a GAMESS output does not. What is left of the state is the same.
    return Takes(std::move(worksheet), [](T& t) {
        // Four atoms are those of the formaldehyde loaded first; benzene from the optimisation row
        // would give twelve.
        EXPECT_EQ(t.ws().mol.MaxAtmNum, 4);
        // A nonlinear molecule of 4 atoms has 3 * 4 - 6 = 6 vibrations, so the list is still the
        // complete one of the first output.
        EXPECT_EQ(t.ws().results.vib.VibFreq.size(), 6u);
        // The item is off even though the modes are still stored, so the modes and the item have
        // to be checked separately.
        EXPECT_FALSE(t.ws().menu.NormalModeViewer1.Enabled);
    });
}

constexpr const char* kLastJobCut =
    "##### The geometry of the output cannot be read: the output ends inside its last job (line 243), before its \"== "
    "MOPAC DONE ==\" line\n##### The previous model is kept.\n";

// A row with a refusal text expects the load to be rejected; one with an empty text is taken and
// has its own check, mostly built with Takes. A ninth entry is a step run before the damaged load.
// Paths beginning with "own:" name the project's own fixtures, the others the outputs of the named
// programs. Line numbers in the messages refer to the file after the damage, so an edit to a
// fixture above the damaged line means new numbers in both the damage and the message.
std::vector<LoadRow> MopacRows() {
    return {
        // The geometry road, with the normal-mode viewer and spectrum of the output before open.
        {"MOPAC output of two jobs cut inside the last block", T::MenuItem(kGeometryItem),
         "mopac-22/h2co_pm7_force_let.out", "mopac-2016/h2o.out", {.Lines = 176, .After = "mopac-2016/benzene.out"},
         kLastJobCut, {}, {}, ModeViewerAndSpectrum("mopac-22/h2co_pm7_force_let.out")},
        {"MOPAC output of two jobs cut inside the last block, from the command line", T::CommandLine(),
         "mopac-22/h2co_pm7_ef_vectors.out", "mopac-2016/h2o.out", {.Lines = 176, .After = "mopac-2016/benzene.out"},
         kLastJobCut},
        {"MOPAC output with a coordinate of its last block that is no number", T::MenuItem(kGeometryItem),
         "mopac-22/h2co_pm7_ef_vectors.out", "mopac-22/benzene_pm6_ef_vectors.out",
         {.Edits = {{159, "1.210803950", "1.21x803950"}}},
         "##### The geometry of the output cannot be read: line 159 gives no atom: \"2    C        1.21x803950     "
         "0.699394554    -0.000000000\"\n##### The previous model is kept.\n"},
        {"MOPAC output with a row of its last block doubled", T::MenuItem(kGeometryItem),
         "mopac-22/h2co_pm7_ef_vectors.out", "mopac-22/benzene_pm6_ef_vectors.out", {.Doubled = {160}},
         "##### The geometry of the output cannot be read: the coordinate block of line 156 holds 13 atoms where the "
         "output's empirical formula has 12\n##### The previous model is kept.\n"},
        // Taken: an output without its end line empties the model; eigenvectors that cannot be
        // read leave the model of the output without orbitals.
        {"MOPAC output cut inside its last block", T::MenuItem(kGeometryItem), "mopac-22/h2co_pm7_ef_vectors.out",
         "mopac-22/benzene_pm6_ef_vectors.out", {.Lines = 162}, "", {},
         AbnormallyTerminated("5    C       -1.210827548    -0.699453919    -0.000000000")},
        {"MOPAC output cut inside its eigenvectors", T::MenuItem(kGeometryItem), "mopac-22/h2co_pm7_ef_vectors.out",
         "mopac-22/benzene_pm6_ef_vectors.out", {.Lines = 200}, "", {},
         AbnormallyTerminated("S   C    4    0.2150   -0.0000    0.0704    0.0008   -0.0000   -0.0114   -0.0001    "
                              "0.0000")},
        {"MOPAC output with an eigenvector coefficient that is no number", T::MenuItem(kGeometryItem),
         "mopac-22/h2co_pm7_ef_vectors.out", "mopac-22/benzene_pm6_ef_vectors.out",
         {.Edits = {{190, "-0.2240", "-0.2x40"}}}, "", {},
         BenzeneWithoutOrbitals("### The eigenvectors cannot be read: line 190 holds no coefficient in column 1.")},
        {"MOPAC output with an eigenvector row doubled", T::MenuItem(kGeometryItem), "mopac-22/h2co_pm7_ef_vectors.out",
         "mopac-22/benzene_pm6_ef_vectors.out", {.Doubled = {192}}, "", {},
         BenzeneWithoutOrbitals("### The eigenvectors cannot be read: line 257 holds no coefficient in column 1.")},
        {"GAMESS output on the MOPAC geometry road", T::MenuItem(kGeometryItem), "mopac-22/h2co_pm7_ef_vectors.out",
         "gamess-us-2017/water_mp2.out", {}, "", {},
         Takes("--------- New MOPAC Output for Optimized Geometry --------\nparsing MOPAC output ...\n"
               "*** Calculation was abnormally terminated. ***\n0.100u 0.000s 0:03.26 3.0%\t0+0k 0+24io 0pf+0w\n",
               [](T& t) { EXPECT_EQ(t.ws().mol.MaxAtmNum, 0); })},
        // The normal-mode road.
        {"MOPAC normal modes of two jobs cut inside the last one", T::MenuItem(kModesItem),
         "mopac-22/h2co_pm7_force_let.out", "mopac-22/h2co_pm7_force_let.out",
         {.Lines = 200, .After = "mopac-22/benzene_pm3_force.out"},
         "##### The normal modes cannot be read: the output ends inside its last job (line 763), before its \"== MOPAC "
         "DONE ==\" line.\n##### The previous model and its normal modes are kept.\n"},
        {"MOPAC normal modes cut after the first block", T::MenuItem(kModesItem), "mopac-22/h2co_pm7_force_let.out",
         "mopac-22/benzene_pm3_force.out", {.Lines = 257},
         "##### The normal modes cannot be read: The output ends inside the normal coordinate analysis of line 213 "
         "after 8 modes in complete blocks; the section that follows it is missing.\n##### The previous model and its "
         "normal modes are kept.\n"},
        {"MOPAC normal modes cut inside a block", T::MenuItem(kModesItem), "mopac-22/h2co_pm7_force_let.out",
         "mopac-22/benzene_pm3_force.out", {.Lines = 240},
         "##### The normal modes cannot be read: the mode block whose ROOT line is line 216 runs past the end of its "
         "section.\n##### The previous model and its normal modes are kept.\n"},
        {"MOPAC normal modes cut inside the geometry of the force calculation", T::MenuItem(kModesItem),
         "mopac-22/h2co_pm7_force_let.out", "mopac-22/benzene_pm3_force.out", {.Lines = 124},
         "##### The geometry of the output cannot be read: the geometry block of line 115 runs to the end of the "
         "output.\n##### The previous model and its normal modes are kept.\n"},
        {"MOPAC normal modes with a coordinate that is no number", T::MenuItem(kModesItem),
         "mopac-22/h2co_pm7_force_let.out", "mopac-22/benzene_pm3_force.out", {.Edits = {{120, ".", "x"}}},
         "##### The geometry of the output cannot be read: line 120 of the geometry block: '0x6985' is not a valid "
         "floating point value\n##### The previous model and its normal modes are kept.\n"},
        {"MOPAC normal modes with a displacement that is no number", T::MenuItem(kModesItem),
         "mopac-22/h2co_pm7_force_let.out", "mopac-22/benzene_pm3_force.out", {.Edits = {{222, ".", "x"}}},
         "##### The normal modes cannot be read: line 222 of the mode section: '0x0000' is not a valid floating point "
         "value\n##### The previous model and its normal modes are kept.\n"},
        {"MOPAC normal modes with an IR intensity that is no number", T::MenuItem(kModesItem),
         "mopac-22/h2co_pm7_force_let.out", "mopac-22/benzene_pm3_force.out", {.Edits = {{600, "0.8039", "0.8x39"}}},
         "##### The normal modes cannot be read: the description of vibration 6 holds no value in line 600: \" "
         "TRANSITION DIPOLE   0.8x39         C  1 -- H  7         +16.1% ( 50.7%)      0.0%\"\n##### The previous "
         "model and its normal modes are kept.\n"},
        {"MOPAC normal modes with a geometry row doubled", T::MenuItem(kModesItem), "mopac-22/h2co_pm7_force_let.out",
         "mopac-22/benzene_pm3_force.out", {.Doubled = {121}},
         "##### The normal modes cannot be read: the mode block whose ROOT line is line 349 runs past the end of its "
         "section.\n##### The previous model and its normal modes are kept.\n"},
        {"MOPAC normal modes with a displacement row doubled", T::MenuItem(kModesItem),
         "mopac-22/h2co_pm7_force_let.out", "mopac-22/benzene_pm3_force.out", {.Doubled = {230}},
         "##### The normal modes cannot be read: the mode block whose ROOT line is line 216 holds more than the 36 "
         "rows of its 12 atoms (line 258).\n##### The previous model and its normal modes are kept.\n"},
        // Taken: a file without the geometry of a force calculation leaves the model and modes.
        {"MOPAC optimisation on the normal-mode road", T::MenuItem(kModesItem), "mopac-22/h2co_pm7_force_let.out",
         "mopac-22/benzene_pm6_ef_vectors.out", {}, "", {},
         NoFrequencies("---------New MOPAC Output for Normal Mode Vibration --------\n--- MOPAC2016, v22 or later\n"
                       "parsing MOPAC output ...\n##### The output holds no geometry of a force calculation.\n"
                       "Warning: Loaded file does NOT contain Frequencies.\n")},
        {"GAMESS output on the MOPAC normal-mode road", T::MenuItem(kModesItem), "mopac-22/h2co_pm7_force_let.out",
         "gamess-us-2017/water_mp2.out", {}, "", {},
         NoFrequencies("---------New MOPAC Output for Normal Mode Vibration --------\nWarning: No harmonic frequency\n"
                       "Warning: Loaded file does NOT contain Frequencies.\n")},
        // The GAMESS NMR road: methane, then a damaged water.
        {"GAMESS NMR output with a coordinate that is no number", T::MenuItem(kGamessNmrItem),
         "own:results/methane_nmr.out", "own:results/water_nmr.out", {.Edits = {{11, "1.4300000000", "1.43x0000000"}}},
         "Warning: Line 11 of the coordinate block is no atom line; the output is not loaded.\n##### The previous "
         "model is kept.\n"},
        {"GAMESS NMR output with a coordinate row doubled", T::MenuItem(kGamessNmrItem), "own:results/methane_nmr.out",
         "own:results/water_nmr.out", {.Doubled = {11}},
         "Warning: The shielding table after line 18 holds fewer than the 4 atoms of the model; no shielding is "
         "stored.\n##### The previous model is kept.\n"},
        {"GAMESS NMR output cut inside its shielding table", T::MenuItem(kGamessNmrItem), "own:results/methane_nmr.out",
         "own:results/water_nmr.out", {.Lines = 37},
         "Warning: The shielding table after line 17 holds fewer than the 3 atoms of the model; no shielding is "
         "stored.\n##### The previous model is kept.\n"},
        {"Gaussian NMR log on the GAMESS NMR road", T::MenuItem(kGamessNmrItem), "own:results/methane_nmr.out",
         "gaussian-09/dvb_nmr.log", {}, "", {},
         Takes("---New WinGamess Output for NMR Shielding Tensor ---\nWarning: Loaded file is not a GAMESS Output!\n"
               "Warning: There is no NMR shielding tensor!\n",
               [](T& t) {
                   // Methane's five atoms are still there: a log of another program is reported
                   // with warnings, but the model is not emptied.
                   EXPECT_EQ(t.ws().mol.MaxAtmNum, 5);
                   // Four shieldings match the four hydrogens of methane, so the stored tensors
                   // have stayed with their model.
                   EXPECT_EQ(t.ws().results.nmr.NmrShieldH.size(), 4u);
               })},
        // The IRC data road.
        {"GAMESS IRC data cut inside its first point", T::MenuItem(kIrcItem), "own:results/water_path.irc",
         "own:results/water_path.irc", {.Lines = 5},
         "MaxAtmNum = 0 : There is no atom.\n##### The IRC data file cannot be loaded: its first point, the packet of "
         "line 2, is not whole.\n##### The previous model is kept.\n"},
        {"GAMESS IRC data with a coordinate of its first point that is no number", T::MenuItem(kIrcItem),
         "own:results/water_path.irc", "own:results/water_path.irc",
         {.Edits = {{6, "1.8141369490", "1.81x1369490"}}},
         "##### The IRC data file cannot be loaded: '1.81x1369490' is not a valid floating point value\n##### The "
         "previous model is kept.\n"},
        {"GAMESS IRC data with a row of its first point doubled", T::MenuItem(kIrcItem), "own:results/water_path.irc",
         "own:results/water_path.irc", {.Doubled = {6}},
         "##### The IRC data file cannot be loaded: the point of line 13 holds 3 atoms where the first holds 4.\n"
         "##### The previous model is kept.\n"},
        {"GAMESS output on the IRC data road", T::MenuItem(kIrcItem), "own:results/water_path.irc",
         "gamess-us-2017/water_mp2.out", {}, "", {},
         Takes("------------------New GAMESS IRC Data------------------\nWarning: Loaded file does not contain IRC "
               "data!\n",
               [](T& t) {
                   // The three atoms of the water path loaded first remain, although this load
                   // ends in a warning and not in a refusal.
                   EXPECT_EQ(t.ws().mol.MaxAtmNum, 3);
                   // The path has three points. Its count has to survive together with the model,
                   // or the two would describe different loads.
                   EXPECT_EQ(t.ws().results.irc.IrcPointCount, 3);
               })},
        // The GAMESS relaxed-scan road.
        {"GAMESS scan cut inside the geometry of its second point", T::MenuItem(kScanItem),
         "own:results/water_scan.out", "own:results/water_scan.out", {.Lines = 64},
         "##### The geometry of the output cannot be read: The output ends inside the geometry of scan point 2, the "
         "block of line 63, after 2 atoms.\n##### The previous model is kept.\n"},
        {"GAMESS scan cut after the heading of its second point", T::MenuItem(kScanItem),
         "own:results/water_scan.out", "own:results/water_scan.out", {.Lines = 60}, "", {},
         Takes("---Extracting Opt. Geom. from Relaxed PES Scan Output ---\n FINAL ENERGY IS      -76.2000000000 "
               "AFTER   4 ITERATIONS\n\n*** Firefly Output ***\n*** Equilibrium Geometry Located *** : Line 44\n"
               "*** Equilibrium Geometry Located *** : Line 56\n... but there is no coordinate.\n"
               "Serial numbers are not serial in PDB file.\nLargest Serial Number : 1\n     Real Atom Number : 0\n"
               "MaxAtmNum = 0 : There is no atom!\n",
               [](T& t) {
                   // Two located geometries were announced but the second has no coordinates, and
                   // the model ends up empty and not back at the first point.
                   EXPECT_EQ(t.ws().mol.MaxAtmNum, 0);
                   // The list of scan lines must be emptied along with the model; entries left
                   // from the first scan would refer to points that are no longer loaded.
                   EXPECT_EQ(t.ws().session.PesScanLines.Count(), 0);
               })},
        {"GAMESS scan with a coordinate of its second point that is no number", T::MenuItem(kScanItem),
         "own:results/water_scan.out", "own:results/water_scan.out", {.Edits = {{64, "1.0600000000", "1.06x0000000"}}},
         "##### The geometry of the output cannot be read: '1.06x0000000' is not a valid floating point value\n"
         "##### The previous model is kept.\n"},
        {"GAMESS scan with a row of its second point doubled", T::MenuItem(kScanItem), "own:results/water_scan.out",
         "own:results/water_scan.out", {.Doubled = {64}},
         "##### The geometry of the output cannot be read: The geometry of scan point 2, the block of line 63, holds 4 "
         "atoms where the first point holds 3.\n##### The previous model is kept.\n"},
        {"Gaussian log on the GAMESS scan road", T::MenuItem(kScanItem), "own:results/water_scan.out",
         "gaussian-09/dvb_sp.out", {}, "", {},
         Takes("---Extracting Opt. Geom. from Relaxed PES Scan Output ---\n*** GAMESS (US) Output***\nWarning: Loaded "
               "file is not a GAMESS Output!\nWarning: There is no optimized geometry!\n",
               [](T& t) { EXPECT_EQ(t.ws().mol.MaxAtmNum, 3); })},
        // The GAMESS MD trajectory road.
        {"GAMESS MD trajectory cut inside a point", MdTrajectoryItem(), "own:results/water_md.trj",
         "own:results/water_md.trj", {.Lines = 24},
         "Warning: The MD trajectory has 5 energy lines, but its 24 lines do not hold 5 blocks of 5 lines."
         "\nWarning: Loaded file does NOT contain Gamess MD Trajectory.\n##### The previous model is kept.\n"},
        {"GAMESS MD trajectory with a coordinate that is no number", MdTrajectoryItem(), "own:results/water_md.trj",
         "own:results/water_md.trj", {.Edits = {{14, "1.20000000", "1.2x000000"}}},
         "Warning: Line 14 of the MD trajectory is not an atom line with three coordinates."
         "\nWarning: Loaded file does NOT contain Gamess MD Trajectory.\n##### The previous model is kept.\n"},
        {"GAMESS MD trajectory with an atom row doubled", MdTrajectoryItem(), "own:results/water_md.trj",
         "own:results/water_md.trj", {.Doubled = {14}},
         "Warning: Line 17 of the MD trajectory is not the energy line of a point (\"P=\", \"K=\")."
         "\nWarning: Loaded file does NOT contain Gamess MD Trajectory.\n##### The previous model is kept.\n"},
        {"GAMESS output on the MD trajectory road", MdTrajectoryItem(), "own:results/water_md.trj",
         "gamess-us-2017/water_mp2.out", {}, "", {},
         Takes("---------New Gamess MD Trajectory --------\nWarning: Loaded file does NOT contain Gamess MD "
               "Trajectory.\n",
               [](T& t) {
                   // The water of the first trajectory stays on show after the foreign file.
                   EXPECT_EQ(t.ws().mol.MaxAtmNum, 3);
                   // Only the viewer item changes: it is switched off while the model remains,
                   // much as NoFrequencies expects on the normal-mode road.
                   EXPECT_FALSE(t.ws().menu.GamessMDTrajectoryViewer1.Enabled);
               })},
        // The SIMOMM Bulk Model road.
        {"SIMOMM output cut inside its Bulk Model block", T::MenuItem(kSimommItem), "own:results/water_simomm.out",
         "own:results/water_simomm.out", {.Lines = 7},
         "Warning: The output ends inside the Bulk Model block of line 3 after 2 of its 3 atoms; the previous model is "
         "kept.\n"},
        {"SIMOMM output with a Bulk Model coordinate that is no number", T::MenuItem(kSimommItem),
         "own:results/water_simomm.out", "own:results/water_simomm.out", {.Edits = {{7, "0.763000", "0.7x3000"}}},
         "Warning: The Bulk Model of the SIMOMM output could not be read: line 7 of the block of line 3 is no atom "
         "line with three coordinates.\n##### The previous model is kept.\n"},
        {"SIMOMM output with a Bulk Model row doubled", T::MenuItem(kSimommItem), "own:results/water_simomm.out",
         "own:results/water_simomm.out", {.Doubled = {7}},
         "Warning: The Bulk Model block of line 3 counts 3 atoms but an atom line follows them (line 9).\n"
         "##### The previous model is kept.\n"},
        {"Gaussian log on the SIMOMM road", T::MenuItem(kSimommItem), "own:results/water_simomm.out",
         "gaussian-09/dvb_sp.out", {}, "", {},
         Takes("----------------New WinGamess Output File---------------\nWarning: There is no data.\n"
               "Warning: Loaded file is not WinGamess/SIMOMM Output File!\n",
               [](T& t) { EXPECT_EQ(t.ws().mol.MaxAtmNum, 0); })},
        // The UTChem atom-file road.
        {"UTChem atom file with a coordinate that is no number", T::MenuItem(kUTChemItem), "own:results/water.fullatom",
         "own:results/water.fullatom", {.Edits = {{3, "0.763239", "0.7x3239"}}},
         "##### A coordinate of the UTChem file is no number: '0.7x3239' is not a valid floating point value\n"
         "##### The previous model is kept.\n"},
        {"UTChem atom file with a row cut short", T::MenuItem(kUTChemItem), "own:results/water.fullatom",
         "own:results/water.fullatom", {.Edits = {{3, "  -0.477047    1.0078", ""}}},
         "Warning: Loaded file is not an UTChem ( *.atom ) file!\n##### The previous model is kept.\n"},
        {"GAMESS output on the UTChem road", T::MenuItem(kUTChemItem), "own:results/water.fullatom",
         "gamess-us-2017/water_mp2.out", {},
         "Warning: Loaded file is not an UTChem ( *.atom ) file!\n##### The previous model is kept.\n"},
        {"UTChem full-atom file cut after its second atom", T::MenuItem(kUTChemItem), "own:results/water.fullatom",
         "own:results/water.fullatom", {.Lines = 3}, "", {},
         // Without its "#" line it reads as an *.atom file, whose units are asked after the load.
         Takes("---------------------New UTChem FullAtom File-----------------------\nparsing new atom coordinates...\n"
               "1 bond   :   2 atoms\nHydrogen Bond Detection : Skipped\nDone\nSafety Mode is OFF\n",
               [](T& t) {
                   // Three lines are left of the file, the last two of them atoms, so a model of
                   // two atoms is taken and not refused.
                   EXPECT_EQ(t.ws().mol.MaxAtmNum, 2);
                   // As in AbnormallyTerminated, this guards the back() below against an empty
                   // list.
                   ASSERT_FALSE(t.prompts.Messages().empty());
                   // rfind at position 0 returns 0 only if the message begins with this sentence.
                   // What follows it, the question about the units, is left unchecked.
                   EXPECT_EQ(t.prompts.Messages().back().rfind("This is an UTChem *.atom file.", 0), 0u);
               })},
    };
}

// The prefix has to differ from that of other tables that feed WholeStateLoad. The rows are built
// when GoogleTest registers its tests, before a test has run, so the table holds callables and
// fixture names and no state of a window.
INSTANTIATE_TEST_SUITE_P(Mopac, WholeStateLoad, ::testing::ValuesIn(MopacRows()), RowName);

}  // namespace
}  // namespace vexel
