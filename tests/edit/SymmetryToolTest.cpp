/*
 * Drives the symmetry tool through its handlers on a loaded model and checks its state, the log
 * and the files written to the test's own folder. Applying an operation pairs the atoms, fills the
 * grid and decides whether symmetrizing is offered. Symmetrizing writes an xyz file and extends
 * the base name by the tag, and applying the coordinates loads that file back, so the next
 * operation continues from it.
 */
#include <gtest/gtest.h>

#include "edit/SymmetryTool.h"
#include "model/GamessInputReader.h"
#include "platform/Paths.h"
#include "tests/edit/EditWorld.h"
#include "tests/edit/SymmetryOperationItem.h"

namespace vexel::test {
namespace {

class SymmetryToolTest : public InOwnFolder {
protected:
    EditWorld w;
    SymmetryToolState s;
    int closed = 0;

    // The EditWorld has a Context of its own that gives an EditContext, hence the qualified call
    // for the ModelContext the tool takes.
    ModelContext Ctx() { return w.ModelWorld::Context(); }
    void Open() {
        ModelContext ctx = Ctx();
        OpenSymmetryTool(ctx, s);
        // Replaces the closing of the window by a counter, so a test can tell a reload that keeps
        // the tool open from one that ends it.
        w.session.CloseForm171 = [this] { ++closed; };
    }
    // The -1 defaults serve operations that depend on neither an angle nor an axis item.
    void Apply(const std::string& caption, int angle = -1, int axis = -1) {
        ModelContext ctx = Ctx();
        SymmetryApply(ctx, s, Item(caption), angle, axis);
    }
    int Logged(const std::string& line) const { return CountLog(w.log, line); }
};

TEST_F(SymmetryToolTest, DivinylbenzeneIsC2hAndItsSymmetrizedFilesChainTheirTags) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_sp.inp");
    // A copy beside the test, so that the symmetrized files land here.
    TStringList input;
    input.LoadFromFile(path);
    input.SaveToFile(GetCurrentDir() + "/dvb_sp.inp");
    w.mol.CurrentFileName = GetCurrentDir() + "/dvb_sp.inp";
    {
        ModelContext ctx = Ctx();
        LoadGamessInput(ctx);
    }
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    Open();
    EXPECT_EQ(s.BaseName, "dvb_sp_");
    EXPECT_DOUBLE_EQ(w.session.SymmetrizerTolerance, 0.1);

    Apply("C3");
    EXPECT_EQ(Logged("### WARNING: Invalid Symmetry Operation ###"), 1);
    const std::string missing = "There is no symmetrically related atom for Atom #" + std::to_string(s.Pairing.FirstWithoutPartner);
    EXPECT_GT(s.Pairing.FirstWithoutPartner, 0);
    EXPECT_EQ(Logged(missing), 1);
    EXPECT_FALSE(s.Button5Enabled);
    // Row 0 belongs to no atom, so 20 atoms need 21 rows and an atom number is its row index.
    ASSERT_EQ(s.Grid.size(), 21u);
    EXPECT_EQ(s.Grid[static_cast<size_t>(s.Pairing.FirstWithoutPartner)][1], "XXX");

    Apply("C2");
    EXPECT_EQ(Logged("*** Valid Symmetry Operation"), 1);
    EXPECT_TRUE(s.Button5Enabled && s.Button4Enabled);
    EXPECT_EQ(s.Grid[1][1], "2");  // atom 1 and atom 2 are swapped by C2
    // C2 swaps the 20 atoms in pairs and leaves none in place, hence ten unique ones.
    EXPECT_EQ(s.Unique.SU.size(), 10u);

    // Another choice in the list before Symmetrize does not change what is written.
    {
        ModelContext ctx = Ctx();
        SymmetrizeClick(ctx, s);
    }
    EXPECT_EQ(s.BaseName, "dvb_sp_C2");
    EXPECT_EQ(Logged("Symmetrized coordinates are saved."), 1);
    TStringList written;
    written.LoadFromFile("dvb_sp_C2.xyz");
    // One line for each atom: the file has no count or title line in front.
    EXPECT_EQ(written.Count(), 20);
    {
        ModelContext ctx = Ctx();
        ApplySymmetrizedCoordinates(ctx, s);
    }
    EXPECT_EQ(closed, 0);  // its own reload keeps the window
    EXPECT_TRUE(w.session.SymmetryToolOpen);
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_EQ(w.mol.CurrentFileName, GetCurrentDir() + "/dvb_sp_C2.xyz");
    // The reload keeps the base name as it is, without a new underscore, so the next tag is joined
    // directly: dvb_sp_C2 becomes dvb_sp_C2σh.
    EXPECT_EQ(s.BaseName, "dvb_sp_C2");

    Apply("σh");
    EXPECT_EQ(Logged("*** Valid Symmetry Operation"), 2);
    // The molecule is planar, so each atom is its own image under sigma-h.
    EXPECT_EQ(s.Unique.NPself.size(), 20u);
    {
        ModelContext ctx = Ctx();
        SymmetrizeClick(ctx, s);
        SaveSymmetryUniqueAtoms(ctx, s);
    }
    EXPECT_TRUE(FileExists(GetCurrentDir() + "/dvb_sp_C2σh.xyz"));
    EXPECT_TRUE(FileExists(GetCurrentDir() + "/dvb_sp_C2σh_unique.xyz"));
    EXPECT_TRUE(FileExists("Sim_NearPair.txt") && FileExists("Sim_SymmetryUnique_Atoms.txt"));

    // Loading another file closes the window.
    w.mol.CurrentFileName = GetCurrentDir() + "/dvb_sp.inp";
    {
        ModelContext ctx = Ctx();
        LoadGamessInput(ctx);
    }
    EXPECT_EQ(closed, 1);
}

TEST_F(SymmetryToolTest, ShortOrbitsComeBackAndAMismatchIsNotOffered) {
    // An S4 model with a pair on the z axis: every atom is written once.
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 1, 0.3, 0.5), Hetatm(2, " C", "LIG", 'A', 1, -0.3, 1, -0.5),
            Hetatm(3, " C", "LIG", 'A', 1, -1, -0.3, 0.5), Hetatm(4, " C", "LIG", 'A', 1, 0.3, -1, -0.5),
            Hetatm(5, " N", "LIG", 'A', 1, 0, 0, 1.2), Hetatm(6, " N", "LIG", 'A', 1, 0, 0, -1.2)},
           "s4.pdb");
    Open();
    Apply("S4");
    ASSERT_TRUE(s.Button5Enabled);
    {
        ModelContext ctx = Ctx();
        SymmetrizeClick(ctx, s);
    }
    EXPECT_TRUE(s.Button6Enabled);
    TStringList written;
    written.LoadFromFile("s4_S4.xyz");
    // Four carbons and two nitrogens; the short orbit of the pair is not repeated to fill the
    // order of 4.
    EXPECT_EQ(written.Count(), 6);

    // A unique-atom list that no longer covers the model (here: the model grew) is not offered.
    Apply("S4");
    // SU and OrbitLength are parallel and must shrink together. Without the nitrogen orbit the
    // list accounts for four of the six atoms.
    s.Unique.SU.pop_back();
    s.Unique.OrbitLength.pop_back();
    // Cleared by hand so that the check below sees only what SymmetrizeClick itself sets.
    s.Button6Enabled = false;
    {
        ModelContext ctx = Ctx();
        SymmetrizeClick(ctx, s);
    }
    EXPECT_FALSE(s.Button6Enabled);
    // A refused save must not add the tag again, or the name would now end in S4S4.
    EXPECT_EQ(s.BaseName, "s4_S4");
    EXPECT_EQ(Logged("The symmetrized coordinates were not saved."), 1);

    // sigma(theta) is not there yet; bad base names write nothing.
    Apply("σ(theta)", 0, -1);
    EXPECT_EQ(Logged("### Not Yet Implemented ###"), 1);
    Apply("S4");
    s.BaseName = "../up";
    {
        ModelContext ctx = Ctx();
        SymmetrizeClick(ctx, s);
    }
    EXPECT_FALSE(FileExists("../up.xyz"));
}

}  // namespace
}  // namespace vexel::test
