// A protein PDB file from loading to the fragments, through the panel's buttons as the user
// presses them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fmo/FmoCommands.h"
#include "model/PdbLoader.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/FmoReferenceInput.h"

namespace vexel::test {
namespace {

class FragmentationRoad : public FmoWorld {
protected:
    FmoWindows windows;
    int shown = 0;

    // The file's text without its TER records (the panel refuses a model with a TER dummy).
    FmoPanel* LoadAndOpen(const std::string& text) {
        w.mol = Molecule{};
        std::ofstream("crambin.pdb") << text;
        w.mol.CurrentFileName = "crambin.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        FmoPanelEnv env = Env();
        env.picks = &picks;
        env.ShowFragments = [this] { ++shown; };
        ModelContext open = w.Context();
        return FMOInput1Click(open, windows, std::move(env));
    }
};

TEST_F(FragmentationRoad, CrambinFromTheButtonsToFortyThreeFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    FmoPanel* p = LoadAndOpen(WithoutTer(path));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    p->Controls.UserClick("Button7");
    ASSERT_TRUE(p->Controls.Enabled("Button4"));
    p->Controls.UserClick("Button4");
    EXPECT_TRUE(w.log.Contains("*** 45 Fractioning Points : Found"));
    ASSERT_TRUE(p->Controls.Enabled("Button3"));
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.session.NumFrag, 43);
    EXPECT_TRUE(w.log.Contains("*** Number of Fragment :  43"));
    EXPECT_TRUE(w.log.Contains("Find Group Member and Charge in Each Fragment : Done"));
    EXPECT_FALSE(w.log.Contains("is missing in FMO_Frag."));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(p->Controls.Enabled("Button8"));
    int charged = 0;
    for (int32_t q : fmo.FMO_Charge) charged += q != 0;
    EXPECT_EQ(charged, 3);
    EXPECT_EQ(fmo.FMO_Charge[9], 1);
    EXPECT_EQ(fmo.FMO_Charge[16], 1);
    EXPECT_EQ(fmo.FMO_Charge[42], -1);
}

}  // namespace
}  // namespace vexel::test
