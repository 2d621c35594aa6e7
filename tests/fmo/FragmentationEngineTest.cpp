// The panel's "Reset and Find Initial Fractioning Points" and "Peptide" buttons through the
// fragmentation engine.
#include "fmo/FragmentationEngine.h"

#include <algorithm>

#include "model/GamessInputReader.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

class FragmentationEngineTest : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    // Call it once the model is in place: Button7 searches the atoms and bonds that w.mol then
    // holds. The panel gets the fixture's own engine, so a click runs the real fragmentation.
    FmoPanel& EnginePanel() {
        FmoPanelEnv env = Env();
        env.engine = &engine;
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    // Fills the neighbour table from serial pairs. Row 0 holds the serials of bonded atoms, rows 1
    // to 8 their partners, padded with 0. Bonds 1-2 and 1-3 give row 0 = 1 2 3, row 1 = 2 1 1 and
    // row 2 = 3 0 0. MaxAtmNum must be set first, since it sizes the partner lists.
    void Bonds(const std::vector<std::pair<int, int>>& bonds) {
        const auto n = static_cast<size_t>(w.mol.MaxAtmNum);
        std::vector<std::vector<int32_t>> partners(n + 1);
        for (auto [a, b] : bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        w.mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            // An unbonded atom gets no column, so a column's position need not be its serial minus
            // one.
            if (partners[s].empty()) continue;
            w.mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                w.mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
    }
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(FragmentationEngineTest, ResetEnablesTheCutsAndForgetsTheEarlierFragmentation) {
    Atoms({"O", "H", "H", "O", "H", "H"});
    // Two waters with no bond between them form two separate domains, hence the NumFrag of 2
    // below.
    Bonds({{1, 2}, {1, 3}, {4, 5}, {4, 6}});
    FmoPanel& p = EnginePanel();
    // Leftovers of an earlier fragmentation, planted so that the checks after the click can tell
    // clearing from never having been set.
    w.mol.FP_Mark[1] = "A";
    fmo.preFMO_Charge = {1};
    p.Work.Paired1.Add("3");
    M().SetText("Label31", "seq.rsq");
    Click("Button7");
    EXPECT_EQ(w.session.NumFrag, 2);
    EXPECT_EQ(w.mol.FP_Mark[1], "");
    EXPECT_TRUE(fmo.preFMO_Charge.empty());
    EXPECT_TRUE(p.Work.Paired1.Empty());
    EXPECT_EQ(M().Text("Label31"), "none");
    for (const char* b : {"Button4", "Button1", "Button13", "Button14", "Button10", "Button5", "CheckBox7", "Button7"})
        EXPECT_TRUE(M().Enabled(b)) << b;
    for (const char* b : {"Button3", "Button8", "Button6", "Button16"}) EXPECT_FALSE(M().Enabled(b)) << b;
    EXPECT_TRUE(picks.FPPickEnabled);
    EXPECT_TRUE(Logged("Reset and Find Initial Fractioning Points : Done"));
}

TEST_F(FragmentationEngineTest, InvalidPointLeavesOnlyTheManualDomainTools) {
    Atoms({"C", "C", "C", "O", "O"});
    // Atoms 1, 2 and 3 close a ring through atom 1, where the search starts when there is no
    // hydrogen, and that makes the point invalid.
    Bonds({{1, 2}, {2, 3}, {3, 1}, {4, 5}});
    FmoPanel& p = EnginePanel();
    Click("Button7");
    EXPECT_TRUE(p.Work.InvalidIFPFound);
    EXPECT_FALSE(M().Enabled("Button4"));
    for (const char* b : {"Button22", "Button23", "Button24", "ComboBox19", "Button7"})
        EXPECT_TRUE(M().Enabled(b)) << b;
    EXPECT_FALSE(picks.FPPickEnabled);
}

TEST_F(FragmentationEngineTest, EmptyModelIsRefusedWithoutEnablingTheCuts) {
    Atoms({});
    EnginePanel();
    Click("Button7");
    EXPECT_FALSE(M().Enabled("Button4"));
    EXPECT_TRUE(M().Enabled("Button7"));
}

TEST_F(FragmentationEngineTest, CrambinFromTheButtons) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    // The loader takes its path from the molecule, so this comes before the load.
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadGamessInput(ctx);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    EnginePanel();
    Click("Button7");
    ASSERT_TRUE(M().Enabled("Button4"));
    M().UserSetChecked("CheckBox7", true);
    Click("Button4");
    EXPECT_TRUE(Logged("*** 45 Fractioning Points : Found"));
    EXPECT_TRUE(M().Enabled("Button3"));
    EXPECT_FALSE(M().Enabled("CheckBox7"));  // the standard cut leaves it off until a reset
    // Only one atom of each cut bond carries "A", its partner "B", so this count equals the number
    // of points.
    EXPECT_EQ(std::count(w.mol.FP_Mark.begin(), w.mol.FP_Mark.end(), "A"), 45);
}

}  // namespace
}  // namespace vexel::test
