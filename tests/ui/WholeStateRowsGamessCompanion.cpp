// The GAMESS companion roads in the table of damaged outputs: the punch file of normal modes with
// the output beside it, the $VEC punch with its output, the $CUBE punches, the GAMESS level
// windows that hand their output to the main reader, and the orbitals of an output.
#include "tests/ui/WholeStateLoads.h"

#include <gtest/gtest.h>

namespace vexel::test {
namespace {

using T = WholeStateLoad;

// The closing line shared by the refusals built with Refusal(). It ends in a newline because the
// Worksheet is compared whole.
constexpr const char* kKept = "##### The previous model is kept.\n";

// Adds the newline between the message and the closing line, so the texts passed in must not end
// with one.
std::string Refusal(const std::string& lines) { return lines + "\n" + kKept; }

// The punch of normal modes, given the punch of the run whichever of its files is damaged.
std::vector<LoadRow> PunchModeRows() {
    // The menu item always needs the .dat file. A damaged ".../dvb_ir.out" is turned into
    // ".../dvb_ir.dat" in the same folder, and a damaged .dat passes unchanged. A row that damages
    // the output must therefore list the punch among the files copied beside it.
    const auto punch = T::OtherFileOfRun(".out", ".dat", T::MenuItem("LoadNewGAMESSPunch"));
    // The refusal strings are static because the rows keep only their c_str(), which is read when
    // the tests run, long after this function has returned. The counts fit 3N(N + 1) lines, plus N
    // / 5 rounded up, plus 1: 20 atoms give 1260 + 4 + 1 = 1265, the block of this punch, while 21
    // atoms give 1386 + 5 + 1 = 1392. One atom row too many is thus enough for a refusal.
    static const std::string doubled = Refusal(
        "##### Normal modes not read: the normal-mode block has 1265 lines where 21 atoms need 1392.");
    static const std::string cutAtoms = Refusal(
        "##### Normal modes not read: the normal-mode block has 1265 lines where 7 atoms need 171.");
    static const std::string cut = Refusal("##### Normal modes not read: the punch file holds no complete normal-mode block.");
    // This text does not quote the bad field, unlike the one for a coordinate below, so the two
    // cannot share a pattern.
    static const std::string field = Refusal("##### Normal modes not read: a field of the normal-mode block is no number.");
    static const std::string coordinate = Refusal(
        "##### The punch file cannot be loaded: '2.67x3873767' is not a valid floating point value");
    // The row with this text uses the plain menu item and not punch: the swap of .out for .dat
    // would ask for a Gaussian .dat file that is not there.
    static const std::string other = Refusal("Warning: Loaded file does not contain normal mode of vibration data!");
    // Here the punch is whole and no file is copied beside it. What the row leaves out is the
    // output that would give the atoms.
    static const std::string none = Refusal("MaxAtmNum = 0 : There is no atom.");
    return {
        {"Punch normal modes beside their output with an atom row doubled", punch, "gamess-us-2017/dvb_ir.dat",
         "gamess-us-2017/dvb_ir.out", {.Doubled = {140, 164, 169}}, doubled.c_str(), {"gamess-us-2017/dvb_ir.dat"}},
        {"Punch normal modes beside their output with an atom row doubled, the viewer open", punch,
         "gamess-us-2017/dvb_ir.dat", "gamess-us-2017/dvb_ir.out", {.Doubled = {169}}, doubled.c_str(),
         {"gamess-us-2017/dvb_ir.dat"}, {}, T::Triggering({"NormalModeViewer1"})},
        {"Punch normal modes beside their output cut inside its atom block", punch, "gamess-us-2017/dvb_ir.dat",
         "gamess-us-2017/dvb_ir.out", {.Lines = 175}, cutAtoms.c_str(), {"gamess-us-2017/dvb_ir.dat"}},
        {"Punch normal modes cut inside the mode block", punch, "gamess-us-2017/dvb_ir.dat", "gamess-us-2017/dvb_ir.dat",
         {.Lines = 2000}, cut.c_str(), {"gamess-us-2017/dvb_ir.out"}},
        {"Punch normal modes with a displacement that is no number", punch, "gamess-us-2017/dvb_ir.dat",
         "gamess-us-2017/dvb_ir.dat", {.Edits = {{1599, "5.023253693E-02", "5.02x253693E-02"}}}, field.c_str(),
         {"gamess-us-2017/dvb_ir.out"}},
        {"Punch normal modes beside their output with a coordinate that is no number", punch,
         "gamess-us-2017/dvb_ir.dat", "gamess-us-2017/dvb_ir.out", {.Edits = {{169, "2.6723873767", "2.67x3873767"}}},
         coordinate.c_str(), {"gamess-us-2017/dvb_ir.dat"}},
        {"Punch normal modes of a molecule with symmetry, without the output that holds its atoms", punch,
         "gamess-us-2017/dvb_ir.dat", "gamess-us-2017/dvb_ir.dat", {}, none.c_str()},
        {"Punch normal modes given an output of another program", T::MenuItem("LoadNewGAMESSPunch"), "gamess-us-2017/dvb_ir.dat",
         "gaussian-09/dvb_ir.out", {}, other.c_str()},
    };
}

// ValuesIn copies the rows, but a copied row still points to the same texts; the static strings
// above keep those pointers valid.
INSTANTIATE_TEST_SUITE_P(GamessPunchModes, WholeStateLoad, ::testing::ValuesIn(PunchModeRows()), RowName);

// The GAMESS level window: its levels and the main reader it hands the output to are one load.
std::vector<LoadRow> LevelWindowRows() {
    // One click on Button3 starts both readers, so a fault found by either must leave the levels
    // and the model as they were. The unrestricted row goes through the beta window, which has a
    // button of the same name.
    const auto levels = T::LevelWindow("GaussianMOLevelsGraphicalViewer1", "Button3");
    return {
        {"GAMESS level window, output with a coordinate that is no number", levels, "gamess-us-2017/dvb_sp.out",
         "gamess-us-2017/water_mp2.out", {.Edits = {{127, "0.0000000000", "x.0000000000"}}},
         "##### The geometry of the output cannot be read: Line 127, in geometry step 1 of the output: 'x.0000000000' is "
         "not a valid floating point value\n##### The previous model is kept.\n"},
        {"GAMESS level window, output with geometry rows doubled", levels, "gamess-us-2017/dvb_sp.out",
         "gamess-us-2017/C_bigbasis.out", {.Doubled = {109, 111, 117, 118, 125}},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 1, the block of line 128, "
         "after 0 of its 1 atoms.\n##### The previous model is kept.\n"},
        {"GAMESS level window, optimisation cut inside a later geometry", levels, "gamess-us-2017/dvb_sp.out",
         "gamess-us-2017/dvb_gopt_a.out", {.Lines = 2117},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 2, the block of line "
         "2112, after 3 of its 10 atoms.\n##### The previous model is kept.\n"},
        {"GAMESS level window, output cut inside its orbital energies", levels, "gamess-us-2017/dvb_sp.out",
         "gamess-us-2017/water_mp2.out", {.Lines = 356},
         "##### The orbital energies from line 352 end with the file after 5 orbitals (the output counts 7 basis "
         "functions); the previous levels are kept.\n##### The previous model is kept.\n"},
        {"GAMESS beta level window, unrestricted output with a coordinate that is no number",
         T::BetaLevelWindow("Button3"), "firefly-8.0/dvb_un_sp.out", "gamess-us-2017/dvb_un_sp.out",
         {.Edits = {{150, "1.6621107573", "1.66x1107573"}}},
         "##### The geometry of the output cannot be read: Line 150, in geometry step 1 of the output: '1.66x1107573' "
         "is not a valid floating point value\n##### The previous model is kept.\n"},
        {"GAMESS level window, output of another program", levels, "gamess-us-2017/dvb_sp.out", "gaussian-09/dvb_sp.out",
         {}, "Warning: Loaded file is not a GAMESS Output!\nWarning: There is no MO data!\n##### The previous model is kept.\n"},
    };
}

// Like the other tables here, this one has its own prefix, so a run can be filtered to the level
// windows alone.
INSTANTIATE_TEST_SUITE_P(GamessLevelWindow, WholeStateLoad, ::testing::ValuesIn(LevelWindowRows()), RowName);

// The punch of $VEC orbitals, given the punch of the run whichever of its files is damaged.
std::vector<LoadRow> VecPunchRows() {
    // As for the normal modes, the road is always handed the .dat file. The row of another program
    // goes round this swap with the plain menu item, as its .out has to reach the reader.
    const auto vec = T::OtherFileOfRun(".out", ".dat", T::MenuItem("LoadNewGAMESSPunchpunforMolecularOrbitals1"));
    return {
        {"Vec punch beside an output whose geometry block stops at an emptied atom row", vec,
         "gamess-us-2017/water_mp2.dat", "gamess-us-2017/dvb_sp.out",
         {.Edits = {{150, " C           6.0    -1.6903153450       -2.0537513083        0.0000000000", ""}}},
         "##### The geometry block of line 144 of the output stops at the empty line 150 with 4 of its 20 atoms; the "
         "model is not changed.\n##### The previous model is kept.\n", {"gamess-us-2017/dvb_sp.dat"}},
        {"Vec punch cut inside its result block", vec, "gamess-us-2017/water_mp2.dat", "gamess-us-2017/dvb_gopt_a.dat",
         {.Lines = 3600},
         "##### The punch file ends inside its result block of line 3593; the model is not changed.\n##### The previous "
         "model is kept.\n"},
        {"Vec punch with a coordinate of its data group that is no number", vec, "gamess-us-2017/water_mp2.dat",
         "gamess-us-2017/dvb_sp.dat", {.Edits = {{5, "-1.4141666009", "-1.41x1666009"}}},
         "##### The punch file cannot be loaded: '-1.41x1666009' is not a valid floating point value\n##### The previous "
         "model is kept.\n"},
        // The group is read once the model is the punch's: a cut group empties the orbital set.
        {"Vec punch cut inside its orbitals, its output beside", vec, "gamess-us-2017/water_mp2.dat",
         "gamess-us-2017/dvb_sp.dat", {.Lines = 45}, "", {"gamess-us-2017/dvb_sp.out"},
         [](WholeStateLoad& t) {
             // The 20 atoms are those of the new run and not of the water loaded first, which
             // shows that the model was replaced although the orbitals failed.
             EXPECT_EQ(t.ws().mol.MaxAtmNum, 20);
             // The count, the coefficients and the menu item have to change together. Orbitals of
             // the water left beside 20 new atoms would belong to no model on show.
             EXPECT_EQ(t.ws().results.orbitals.NumMO, 0);
             EXPECT_TRUE(t.ws().results.orbitals.MOCoef.empty());
             // The punch orbitals have a viewer item of their own; those read from an output use
             // GAMESSMOViewer1.
             EXPECT_FALSE(t.ws().menu.MolecularOrbitalViewer1.Enabled);
             EXPECT_TRUE(t.ws().log.Contains("##### The orbitals are not read; the orbital set is emptied."))
                 << t.ws().log.Text();
         }},
        {"Vec punch given an output of another program", T::MenuItem("LoadNewGAMESSPunchpunforMolecularOrbitals1"),
         "gamess-us-2017/water_mp2.dat", "gaussian-09/dvb_sp.out", {},
         "Warning: Loaded file does not contain MO data!\n##### The previous model is kept.\n"},
    };
}

// The rows hold literals only, so unlike the normal-mode table this one needs no static strings.
INSTANTIATE_TEST_SUITE_P(GamessVecPunch, WholeStateLoad, ::testing::ValuesIn(VecPunchRows()), RowName);

// The $CUBE punches (no shared run wrote one: our own water groups).
std::vector<LoadRow> CubePunchRows() {
    // Each kind of punch has its own menu item and its own wording: "The orbital grid is" and "the
    // previous grid" here, "The grids are" and "the previous grids" for the density, so the texts
    // are not shared.
    const auto orbitals = T::MenuItem("LoadNewGAMESSPunchpunforCubeMO");
    const auto grids = T::MenuItem("LoadNewGAMESSPunchpunforElDensElPot1");
    return {
        {"Orbital cube punch cut inside its grid", orbitals, "own:results/water_cube_orbitals.dat",
         "own:results/water_cube_orbitals.dat", {.Lines = 24},
         "##### The grid needs 8 value lines from line 21, but the file holds 4.\n##### The orbital grid is not read; the "
         "model and the previous grid are kept.\n##### The previous model is kept.\n"},
        {"Orbital cube punch with a value that is no number", orbitals, "own:results/water_cube_orbitals.dat",
         "own:results/water_cube_orbitals.dat", {.Edits = {{21, "1.00025E+00", "1.00x25E+00"}}},
         "##### Value 2 of line 21 is not a number: \"  1.00x25E+00\".\n##### The orbital grid is not read; the model "
         "and the previous grid are kept.\n##### The previous model is kept.\n"},
        {"Orbital cube punch given an output of another program", orbitals, "own:results/water_cube_orbitals.dat",
         "gaussian-09/dvb_sp.out", {}, "Warning: Loaded file does not contain $CUBE MO data!\n##### The previous model is kept.\n"},
        {"Density cube punch cut inside its grids", grids, "own:results/water_cube_grids.dat",
         "own:results/water_cube_grids.dat", {.Lines = 53},
         "##### The grid needs 18 value lines from line 40, but the file holds 14.\n##### The grids are not read; the "
         "model and the previous grids are kept.\n##### The previous model is kept.\n"},
        {"Density cube punch with a value that is no number", grids, "own:results/water_cube_grids.dat",
         "own:results/water_cube_grids.dat", {.Edits = {{11, "1.25000E-03", "1.25x00E-03"}}},
         "##### Value 2 of line 11 is not a number: \"  1.25x00E-03\".\n##### The grids are not read; the model and the "
         "previous grids are kept.\n##### The previous model is kept.\n"},
        {"Density cube punch given an output of another program", grids, "own:results/water_cube_grids.dat",
         "gaussian-09/dvb_sp.out", {},
         "Warning: Loaded file does not contain\nElectron Density or Electrostatic Potential data!\n##### The previous "
         "model is kept.\n"},
    };
}

INSTANTIATE_TEST_SUITE_P(GamessCubePunch, WholeStateLoad, ::testing::ValuesIn(CubePunchRows()), RowName);

// The orbitals of a GAMESS output: a section that cannot be read is no verdict on the geometry.
// The load is taken, and the orbital set is emptied with the viewer item, so that no orbitals of
// the output before stay beside the new model.
void ExpectTakenWithoutOrbitals(WholeStateLoad& t, const char* why) {
    // 20 atoms is the count of the new output; the water loaded before has fewer, so a model that
    // was kept would fail here.
    EXPECT_EQ(t.ws().mol.MaxAtmNum, 20);
    // The damaged copy lies under a folder named "damaged", so this part of the path shows that
    // the model on show came from the copy and not from the shared file.
    EXPECT_NE(t.ws().mol.CurrentFileName.find("/damaged/"), std::string::npos) << t.ws().mol.CurrentFileName;
    const OrbitalSet& o = t.ws().results.orbitals;
    // Count, coefficients and energies are looked at one by one, since a reader that stops halfway
    // could clear one and leave another filled.
    EXPECT_EQ(o.NumMO, 0);
    EXPECT_TRUE(o.MOCoef.empty());
    EXPECT_TRUE(o.MOEnergy.empty());
    // An item left enabled would open the viewer on an empty set.
    EXPECT_FALSE(t.ws().menu.GAMESSMOViewer1.Enabled);
    // Only the opening words are passed in, so the rest of the message may change without breaking
    // the row.
    EXPECT_TRUE(t.ws().log.Contains(why)) << t.ws().log.Text();
    // The message that reports success must be absent, or the Worksheet would contradict the
    // emptied set.
    EXPECT_FALSE(t.ws().log.Contains("Extraction of Eigenvectors : Done"));
}

// The table sets the two outcomes of one road side by side: damage in the geometry refuses the
// whole load and must leave the open viewer alone, while damage in the orbital section costs only
// the orbitals. The taken rows therefore give an empty refusal and a Check.
std::vector<LoadRow> OutputOrbitalRows() {
    const auto output = T::MenuItem("LoadNewGamessOutput");
    return {
        {"GAMESS optimisation cut inside a geometry, with the orbital viewer of the output before open", output,
         "gamess-us-2017/dvb_sp.out", "gamess-us-2017/dvb_gopt_a.out", {.Lines = 2117},
         "##### The geometry of the output cannot be read: The output ends inside geometry step 2, the block of line "
         "2112, after 3 of its 10 atoms.\n##### The previous model is kept.\n",
         {}, {}, T::Triggering({"GAMESSMOViewer1"})},
        {"GAMESS output cut inside its orbital section", output, "gamess-us-2017/water_mp2.out",
         "gamess-us-2017/dvb_sp.out", {.Lines = 1900}, "", {},
         [](WholeStateLoad& t) { ExpectTakenWithoutOrbitals(t, "##### The orbital section"); }},
        {"GAMESS output with an orbital coefficient that is no number", output, "gamess-us-2017/water_mp2.out",
         "gamess-us-2017/dvb_sp.out", {.Edits = {{1868, "0.699297", "0.69x297"}}}, "", {},
         [](WholeStateLoad& t) { ExpectTakenWithoutOrbitals(t, "##### A coefficient of"); }},
    };
}

// The lambdas in these rows capture nothing and get the fixture as an argument, so they can be
// built at registration and run later.
INSTANTIATE_TEST_SUITE_P(GamessOutputOrbitals, WholeStateLoad, ::testing::ValuesIn(OutputOrbitalRows()), RowName);

}  // namespace
}  // namespace vexel::test
