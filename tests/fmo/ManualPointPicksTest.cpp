// Manual fractioning points from clicks in the main view: the click dispatcher's pick step fills
// the open panel's BDA and BAA boxes (atoms) or defines the picked bond at once (bonds), and
// the panel's Define, Exchange and Undefine buttons work on what the picks left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "edit/EditContext.h"
#include "edit/PickReceivers.h"
#include "fmo/FragmentationEngine.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/NucleicSugarChains.h"

namespace vexel::test {
namespace {

class ManualPointPicks : public FmoWorld {
protected:
    FmoFragmentationEngine engine;
    EditState edit;
    Nucleotides ch = Nucleotides::Build(2);

    void SetUp() override {
        FmoWorld::SetUp();
        Atoms(ch.symbols);
        const auto n = ch.symbols.size();
        std::vector<std::vector<int32_t>> partners(n + 1);
        Molecule& mol = w.mol;
        mol.BondList.assign(2, {});
        for (auto [a, b] : ch.bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
            mol.BondList[0].push_back(std::min(a, b));
            mol.BondList[1].push_back(std::max(a, b));
        }
        mol.BondCount = static_cast<int32_t>(ch.bonds.size());
        mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            std::sort(partners[s].begin(), partners[s].end());
            mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
        // The panel as the FMO menu opens it: registered for picks, its menu item disabled.
        FmoPanelEnv base = Env();
        panel = std::make_unique<FmoPanel>(FmoPanelEnv{
            .frag = FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, edit.picks.FPPickEnabled},
            .settings = base.settings,
            .menu = base.menu,
            .log = base.log,
            .prompts = base.prompts,
            .winPos = base.winPos,
            .place = base.place,
            .Paint = base.Paint,
            .engine = &engine});
        edit.picks.Form156 = panel.get();
        w.menu.FMOInput1.Enabled = false;
        Click("Button7");
        ASSERT_TRUE(edit.picks.FPPickEnabled);
    }
    // A click in the main view on atom or bond p; returns what the later dispatcher steps see.
    uint32_t ClickView(uint32_t p) {
        EditContext ctx{w.Context(), edit};
        FeedPickReceivers(ctx, p, pickAtoms);
        return p;
    }
    uint32_t BondNumber(int32_t a, int32_t b) const {
        for (size_t k = 0; k < w.mol.BondList[0].size(); ++k)
            if (w.mol.BondList[0][k] == std::min(a, b) && w.mol.BondList[1][k] == std::max(a, b))
                return static_cast<uint32_t>(k + 1);
        return 0;
    }
    bool Logged(const std::string& line) const { return w.log.Contains(line); }
    std::string Mark(int32_t s) const { return w.mol.FP_Mark[static_cast<size_t>(s - 1)]; }
    static std::string S(int32_t s) { return std::to_string(s); }
};

TEST_F(ManualPointPicks, AtomPicksFillTheBoxesAndTheButtonsDefineExchangeAndUndefine) {
    const int32_t c5 = ch.c5[1], c4 = ch.c5[1] + 3, o5 = ch.o5[1];
    ASSERT_EQ(w.mol.AtomSymbol[static_cast<size_t>(c4 - 1)], "C");
    EXPECT_EQ(ClickView(static_cast<uint32_t>(c5)), static_cast<uint32_t>(c5));  // an atom pick goes on
    EXPECT_EQ(M().Text("Edit3"), S(c5));
    EXPECT_EQ(M().Text("Edit4"), "");
    ClickView(static_cast<uint32_t>(c4));
    EXPECT_EQ(M().Text("Edit4"), S(c4));
    EXPECT_TRUE(Logged("Selected Atom : #" + S(c4)));
    EXPECT_TRUE(Mark(c5).empty());  // nothing is defined by the clicks themselves
    Click("Button10");
    EXPECT_TRUE(Logged("New Fractioning Points : " + S(c5) + " - " + S(c4)));
    EXPECT_EQ(Mark(c5), "A");
    Click("Button15");
    EXPECT_EQ(M().Text("Edit3"), S(c4));
    EXPECT_EQ(Mark(c4), "A");
    EXPECT_EQ(Mark(c5), "B");
    EXPECT_EQ(panel->Work.Paired1, TStringList{S(c4)});
    // A third click begins a new pair; typed back, the boxes undefine the exchanged pair.
    ClickView(static_cast<uint32_t>(o5));
    EXPECT_EQ(M().Text("Edit3"), S(o5));
    EXPECT_EQ(M().Text("Edit4"), "");
    M().UserSetText("Edit3", S(c4));
    M().UserSetText("Edit4", S(c5));
    Click("Button11");
    EXPECT_TRUE(Logged("Undefined Fractioning Points : " + S(c4) + " - " + S(c5)));
    EXPECT_TRUE(Mark(c4).empty() && Mark(c5).empty());
    EXPECT_TRUE(panel->Work.Paired1.Empty() && panel->Work.Paired2.Empty());
}

TEST_F(ManualPointPicks, BondPicksDefineAtOnceAndAreConsumed) {
    const int32_t c5 = ch.c5[1], c4 = ch.c5[1] + 3, o5 = ch.o5[1];
    M().UserSelectItem("RadioGroup4", 1);  // " by clicking " : "Bond"
    ASSERT_FALSE(pickAtoms);
    // A C-O bond: the carbon detaches, whichever end it is.
    EXPECT_EQ(ClickView(BondNumber(o5, c5)), 0u);
    EXPECT_EQ(M().Text("Edit3"), S(c5));
    EXPECT_EQ(M().Text("Edit4"), S(o5));
    EXPECT_EQ(Mark(c5), "A");
    EXPECT_EQ(Mark(o5), "B");
    EXPECT_TRUE(M().Enabled("Button3"));
    // The same bond again undefines it.
    ClickView(BondNumber(o5, c5));
    EXPECT_TRUE(Logged("Undefined Fractioning Points : " + S(c5) + " - " + S(o5)));
    EXPECT_TRUE(Mark(c5).empty());
    // Two sp3 carbons: the lower serial detaches.
    ClickView(BondNumber(c4, c5));
    EXPECT_EQ(Mark(c5), "A");
    EXPECT_EQ(Mark(c4), "B");
    // A refused bond is silent while bonds are picked: a C-H bond of the new BDA.
    const int32_t h = c5 + 1;
    ASSERT_EQ(w.mol.AtomSymbol[static_cast<size_t>(h - 1)], "H");
    const size_t shown = Messages().size();
    ClickView(BondNumber(c5, h));
    EXPECT_EQ(Messages().size(), shown);
    EXPECT_TRUE(Mark(h).empty());
    EXPECT_EQ(panel->Work.Paired1, TStringList{S(c5)});
}

}  // namespace
}  // namespace vexel::test
