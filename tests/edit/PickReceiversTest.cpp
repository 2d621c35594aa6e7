#include <gtest/gtest.h>

#include "edit/ClickDispatcher.h"
#include "edit/PickReceivers.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// An FMO panel's two boxes and its button.
struct FakePanel : FmoPickPanel {
    std::string bda, baa;
    std::vector<std::pair<std::string, std::string>> defined;  // the boxes at each ManualDefineFP
    std::string BdaText() const override { return bda; }
    std::string BaaText() const override { return baa; }
    void SetBdaText(const std::string& t) override { bda = t; }
    void SetBaaText(const std::string& t) override { baa = t; }
    void ManualDefineFP() override { defined.emplace_back(bda, baa); }
};

struct FakeReassign : ReassignPickWindow {
    std::vector<std::string> column;  // column 1, header included
    int32_t hits = 0;
    bool button = false, combo = true;
    explicit FakeReassign(int32_t atoms, int32_t startFrom) : column(static_cast<size_t>(atoms) + 1), hits(startFrom - 1) {
        column[0] = " New";
    }
    int32_t RowCount() const override { return static_cast<int32_t>(column.size()); }
    std::string NewNumber(int32_t row) const override { return column[static_cast<size_t>(row)]; }
    void SetNewNumber(int32_t row, const std::string& t) override { column[static_cast<size_t>(row)] = t; }
    int32_t HitCounter() const override { return hits; }
    void SetHitCounter(int32_t v) override { hits = v; }
    void SetButton1Enabled(bool e) override { button = e; }
    void SetComboBox1Enabled(bool e) override { combo = e; }
};

struct FakeLayers : LayerPickWindow {
    bool mode = true;
    LayerChoice choice = LayerChoice::None;
    bool LayerMode() const override { return mode; }
    LayerChoice CheckedLayer() const override { return choice; }
};

// A lone oxygen first, so that every bonded atom's neighbour-table column sits one place before
// its serial; then C2-C3-N4-C5-C6 with hydrogens 7 to 15. C2 has two partners, C3 and C5 and C6
// four each.
std::vector<std::string> Chain() {
    std::vector<std::string> l = {
        Hetatm(1, " O", "HOH", 'B', 9, 20, 20, 20), Hetatm(2, " C", "LIG", 'A', 1, 0, 0, 0),
        Hetatm(3, " C", "LIG", 'A', 1, 1.5, 0, 0),  Hetatm(4, " N", "LIG", 'A', 1, 3.0, 0, 0),
        Hetatm(5, " C", "LIG", 'A', 1, 4.5, 0, 0),  Hetatm(6, " C", "LIG", 'A', 1, 6.0, 0, 0)};
    const double hx[] = {0, 1.5, 1.5, 3.0, 4.5, 4.5, 6.0, 6.0, 6.6};
    const double hy[] = {1.0, 1.0, -1.0, 1.0, 1.0, -1.0, 1.0, -1.0, 0};
    for (int i = 0; i < 9; ++i) l.push_back(Hetatm(7 + i, " H", "LIG", 'A', 1, hx[i], hy[i], 0.5));
    for (const auto& c : std::vector<std::vector<int>>{{2, 3, 7},        {3, 2, 4, 8, 9}, {4, 3, 5, 10},
                                                       {5, 4, 6, 11, 12}, {6, 5, 13, 14, 15}, {7, 2},
                                                       {8, 3},           {9, 3},          {10, 4},
                                                       {11, 5},          {12, 5},         {13, 6},
                                                       {14, 6},          {15, 6}})
        l.push_back(Conect(c));
    return l;
}

class PickReceiversTest : public InOwnFolder {
protected:
    EditWorld w;
    FakePanel panel41, panel53, panel54, panel55;

    void SetUp() override {
        InOwnFolder::SetUp();
        w.Load(Chain());
        ASSERT_EQ(w.mol.MaxAtmNum, 15);
        PickReceivers& r = w.edit.picks;
        r.Form140 = &panel41;
        r.Form103 = &panel53;
        r.Form154 = &panel54;
        r.Form156 = &panel55;
        r.FPPickEnabled = true;
        w.menu.FMOInput1.Enabled = false;  // a panel is open
        w.settings.FMOVersion = "5.5";
        w.menu.ShowSelectedAtomNumber1.Checked = false;
    }
    void Click(uint32_t p, bool pickAtoms = true) {
        EditContext ctx = w.Context();
        DispatchClick(ctx, p, pickAtoms);
    }
    uint32_t BondNumber(int32_t a, int32_t b) const {
        for (size_t k = 0; k < static_cast<size_t>(w.mol.BondCount); ++k)
            if (w.mol.BondList[0][k] == std::min(a, b) && w.mol.BondList[1][k] == std::max(a, b))
                return static_cast<uint32_t>(k + 1);
        ADD_FAILURE() << "no bond " << a << "-" << b;
        return 0;
    }
    int Logged(const std::string& line) const { return CountLog(w.log, line); }
};

TEST_F(PickReceiversTest, AtomClicksFillTheBoxesAsPairsAndGoOn) {
    w.menu.InteratomicDistance1.Checked = true;
    Click(10);
    EXPECT_EQ(std::make_pair(panel55.bda, panel55.baa), std::make_pair(std::string("10"), std::string("")));
    EXPECT_EQ(Logged("Selected Atom : #10"), 1);  // written without ShowSelectedAtomNumber1
    EXPECT_EQ(w.edit.SelectedAtom1, 10);          // the click went on to the measuring mode
    Click(11);
    EXPECT_EQ(std::make_pair(panel55.bda, panel55.baa), std::make_pair(std::string("10"), std::string("11")));
    Click(12);
    EXPECT_EQ(std::make_pair(panel55.bda, panel55.baa), std::make_pair(std::string("12"), std::string("")));
    EXPECT_EQ(w.edit.LastPickedAtom, 12);
    EXPECT_TRUE(panel55.defined.empty());
    EXPECT_TRUE(panel41.bda.empty() && panel53.bda.empty() && panel54.bda.empty());

    // A BAA typed by hand with the BDA box empty stays as it is.
    panel55.bda.clear();
    panel55.baa = "7";
    Click(3);
    EXPECT_EQ(std::make_pair(panel55.bda, panel55.baa), std::make_pair(std::string(""), std::string("7")));
}

// The FMO command opens one panel at a time, the one its version names and the 5.5 panel for any
// other text, and registers it in its slot and as the open panel: that panel takes the picks,
// even after the version setting changed under it.
TEST_F(PickReceiversTest, TheVersionChoosesThePanel) {
    struct Case {
        std::string opened;
        FakePanel* panel;
        FmoPickPanel* PickReceivers::*slot;
        std::string setting;
    };
    const Case cases[] = {
        {"4.1", &panel41, &PickReceivers::Form140, "4.1"}, {"5.3", &panel53, &PickReceivers::Form103, "5.3"},
        {"5.4", &panel54, &PickReceivers::Form154, "5.4"}, {"5.5", &panel55, &PickReceivers::Form156, "5.5"},
        {"5.6", &panel55, &PickReceivers::Form156, "5.6"}, {" 5.5", &panel55, &PickReceivers::Form156, " 5.5"},
        {"", &panel55, &PickReceivers::Form156, ""},       {"5.3", &panel53, &PickReceivers::Form103, "4.1"},
    };
    PickReceivers& r = w.edit.picks;
    for (const Case& c : cases) {
        SCOPED_TRACE("opened as [" + c.opened + "], FMOVersion [" + c.setting + "]");
        for (FakePanel* p : {&panel41, &panel53, &panel54, &panel55}) *p = FakePanel{};
        r.Form140 = r.Form103 = r.Form154 = r.Form156 = nullptr;
        r.*c.slot = r.OpenFmoPanel = c.panel;
        w.settings.FMOVersion = c.setting;
        Click(5);
        Click(BondNumber(5, 6), false);
        for (FakePanel* p : {&panel41, &panel53, &panel54, &panel55}) {
            const bool mine = p == c.panel;
            EXPECT_EQ(p->bda, mine ? "5" : "");
            EXPECT_EQ(p->baa, mine ? "6" : "");
            EXPECT_EQ(p->defined.size(), mine ? 1u : 0u);
        }
        EXPECT_EQ(w.edit.LastPickedAtom, 0);  // the bond was consumed
        // An atom click goes on past the panel.
        Click(9);
        EXPECT_EQ(w.edit.LastPickedAtom, 9);
        EXPECT_EQ(c.panel->bda, "9");
    }
}

TEST_F(PickReceiversTest, ABondClickDefinesThePointAtOnceWithTheCarbonDetached) {
    struct Case {
        int32_t a, b;
        const char *bda, *baa;
    } cases[] = {
        {3, 4, "3", "4"},  // C-N, carbon the lower number
        {4, 5, "5", "4"},  // N-C, carbon the higher number
        {5, 6, "5", "6"},  // C-C, four partners each: the lower number
        {2, 3, "3", "2"},  // C-C, only the higher-numbered carbon has three or more partners
        {4, 10, "4", "10"},  // neither a carbon: the lower number
    };
    w.menu.InteratomicDistance1.Checked = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "-" + std::to_string(c.b));
        panel55 = FakePanel{};
        panel55.bda = "1";  // whatever the boxes held
        Click(BondNumber(c.a, c.b), false);
        ASSERT_EQ(panel55.defined.size(), 1u);
        EXPECT_EQ(panel55.defined[0], std::make_pair(std::string(c.bda), std::string(c.baa)));
        EXPECT_EQ(w.edit.SelectedAtom1, 0);  // the bond click never reaches the measuring mode
        EXPECT_EQ(w.edit.LastPickedAtom, 0);
    }
    EXPECT_EQ(Logged("Selected Atom : #3"), 0);
}

TEST_F(PickReceiversTest, NoPanelOpenOrPickingOffLeavesTheBoxes) {
    w.edit.picks.FPPickEnabled = false;
    Click(10);
    Click(BondNumber(3, 4), false);
    w.edit.picks.FPPickEnabled = true;
    w.menu.FMOInput1.Enabled = true;  // the panel is closed
    Click(11);
    EXPECT_TRUE(panel55.bda.empty() && panel55.baa.empty() && panel55.defined.empty());
    EXPECT_EQ(Logged("Selected Atom : #10") + Logged("Selected Atom : #11"), 0);
    // A bond number that names no bond, and a click on nothing, define nothing.
    w.menu.FMOInput1.Enabled = false;
    Click(999, false);
    Click(0, false);
    EXPECT_TRUE(panel55.defined.empty());
}

TEST_F(PickReceiversTest, ReassignGivesEachAtomOneNewNumber) {
    FakeReassign form63(w.mol.MaxAtmNum, 1);
    w.edit.picks.Form63 = &form63;
    w.menu.FMOInput1.Enabled = true;
    Click(0);  // nothing hit: no cell, nothing enabled
    EXPECT_FALSE(form63.button);
    for (uint32_t p : {5u, 3u, 5u}) Click(p);
    EXPECT_EQ(form63.column[5], "1");
    EXPECT_EQ(form63.column[3], "2");
    EXPECT_EQ(form63.column[0], " New");
    EXPECT_EQ(form63.hits, 2);
    EXPECT_TRUE(form63.button);
    EXPECT_FALSE(form63.combo);
    // A number outside the grid, or a bond picked while bonds are named, fills nothing.
    Click(16);
    Click(4, false);
    EXPECT_EQ(form63.hits, 2);
    EXPECT_TRUE(form63.column[4].empty());
}

TEST_F(PickReceiversTest, LayerWindowsSetThePickedAtomsLayer) {
    FakeLayers oniom, simomm;
    w.edit.picks.Form48 = &oniom;
    w.edit.picks.Form101 = &simomm;
    w.menu.FMOInput1.Enabled = true;
    struct Case {
        LayerChoice choice;
        const char *oniom, *simomm;  // the layers of atom 4 afterwards (SIMOMM starts at "H")
    } cases[] = {{LayerChoice::None, "L", "H"},
                 {LayerChoice::High, "H", "H"},
                 {LayerChoice::Medium, "M", "H"},
                 {LayerChoice::Low, "L", "L"}};
    for (const Case& c : cases) {
        w.mol.ONIOMLayer[3] = "X";
        w.mol.SimommLayer[3] = "H";
        oniom.choice = simomm.choice = c.choice;
        Click(4);
        EXPECT_EQ(w.mol.ONIOMLayer[3], c.oniom);
        EXPECT_EQ(w.mol.SimommLayer[3], c.simomm);
    }
    oniom.mode = simomm.mode = false;
    oniom.choice = simomm.choice = LayerChoice::High;
    Click(5);
    EXPECT_EQ(w.mol.ONIOMLayer[4], "L");
    EXPECT_EQ(w.mol.SimommLayer[4], "L");
}

}  // namespace
}  // namespace vexel::test
