// The chain and residue filters of the protein views, alone and opened from the main menu.
#include "edit/ui/ProteinViewFilters.h"

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/WireModelRules.h"
#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::EnsureApp;
using test::ProcessDeletes;

// Tests the chain window on a workspace of its own, without a main window; repaints and menu
// changes are merely counted.
class ChainFilterWindow : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        ws.view.FormPaint = [this] { ++paints; };
        // The item's state is kept twice, in the menu mirror and in menuItems. Both start
        // disabled, as while the window is open from the menu, so the close test can see each of
        // them change.
        ws.menu.WireColoredbyChainIDOptions1.Enabled = false;
        ws.menuItems["WireColoredbyChainIDOptions1"].Enabled = false;
        form = new TForm20(ws, [this] { ++menuChanges; });
    }
    // A window that has closed and deleted itself leaves a null pointer here, which is harmless to
    // delete.
    void TearDown() override { delete form.data(); }

    Workspace ws;
    int paints = 0, menuChanges = 0;
    QPointer<TForm20> form;
};

TEST_F(ChainFilterWindow, BoxesFollowTheFlagsOfTheirColours) {
    ws.session.ShowChain[ShowOrangeChain] = false;
    ws.session.ShowChain[ShowMossChain] = false;
    // The window was built in SetUp, before these flags were cleared, so its boxes have to be set
    // again.
    form->SetBoxesFromFlags();
    EXPECT_TRUE(form->CheckBox2->isChecked());   // "Yellow"
    EXPECT_FALSE(form->CheckBox3->isChecked());  // "Orange"
    EXPECT_FALSE(form->CheckBox9->isChecked());  // "Moss"
    EXPECT_EQ(form->CheckBox3->text(), "Orange");
    EXPECT_FALSE(ws.session.ShowChain[ShowOrangeChain]);  // setting the boxes changes no flag
}

TEST_F(ChainFilterWindow, EachBoxWritesItsFlagAndRedraws) {
    struct Case {
        // A pointer to member names the box without needing a window; it is applied to the
        // fixture's form below.
        QCheckBox* TForm20::*Box;
        ChainFlag Flag;
    };
    for (const Case& c : {Case{&TForm20::CheckBox1, ShowRedChain}, Case{&TForm20::CheckBox2, ShowYellowChain},
                          Case{&TForm20::CheckBox3, ShowOrangeChain}, Case{&TForm20::CheckBox8, ShowGrayChain},
                          Case{&TForm20::CheckBox10, ShowWhiteChain}}) {
        SCOPED_TRACE(c.Flag);
        const int before = paints;
        (form->*c.Box)->click();
        EXPECT_FALSE(ws.session.ShowChain[c.Flag]);
        EXPECT_EQ(paints, before + 1);
        int cleared = 0;
        // Counts the flags that are off while this one box is unchecked. A count of 1 shows that
        // the click touched no other flag, which holds only if all flags were on before.
        for (bool shown : ws.session.ShowChain) cleared += !shown;
        (form->*c.Box)->click();
        // The second click restores the flag, so the next round again starts with all flags on.
        EXPECT_TRUE(ws.session.ShowChain[c.Flag]);
        EXPECT_EQ(cleared, 1);
    }
}

TEST_F(ChainFilterWindow, CloseEnablesTheMenuItemAgainAndReleasesTheWindow) {
    form->show();
    form->Button1->click();
    EXPECT_TRUE(ws.menu.WireColoredbyChainIDOptions1.Enabled);
    EXPECT_TRUE(ws.menuItems["WireColoredbyChainIDOptions1"].Enabled);
    // One call for the close, although two copies of the state have changed.
    EXPECT_EQ(menuChanges, 1);
    ProcessDeletes();
    EXPECT_TRUE(form.isNull());
}

// Tests the residue window on a small hand-made model of four residues, one of them with an
// unknown code.
class ResidueFilterWindow : public ::testing::Test {
protected:
    void SetUp() override {
        EnsureApp();
        ws.view.FormPaint = [this] { ++paints; };
        Molecule& m = ws.mol;
        // The lists and the arrays below run in step, one entry per residue: index 2 is "3" in
        // both lists and 'K' in the codes.
        for (int r = 0; r < 4; ++r) {
            m.TQVertexList2.Add(std::to_string(r + 1));
            m.TQVertexList3.Add(std::to_string(r + 1));
        }
        m.TQResCode = {'G', 'A', 'K', 'B'};  // "B" is no residue code
        m.TQColor.assign(4, RGBA{0.5f, 0.5f, 0.5f, 1});
        m.TQResShown.assign(4, true);
        // Closing this window only hides it, as a later test shows, so an owning pointer is enough
        // and no QPointer is needed.
        form = std::make_unique<TForm128>(ws);
    }
    std::vector<bool> Shown() const { return ws.mol.TQResShown; }

    Workspace ws;
    int paints = 0;
    std::unique_ptr<TForm128> form;
};

TEST_F(ResidueFilterWindow, ResidueBoxHidesItsQuadsAndIsKeptForTheBuilder) {
    EXPECT_EQ(form->CheckBox1->text(), "Gly");
    EXPECT_EQ(form->CheckBox21->text(), "Xaa");
    form->CheckBox1->click();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, true}));
    // The kept checks count from 0 and the boxes from 1, so CheckBox1 belongs to entry 0.
    EXPECT_FALSE(ws.session.TQRepresentationChecks[0]);
    EXPECT_EQ(paints, 1);
    // An unknown code is rewritten to "O" in black, and follows "Xaa".
    EXPECT_EQ(ws.mol.TQResCode[3], 'O');
    // The grey set in SetUp is gone, alpha included: (0.5, 0.5, 0.5, 1) has become four zeros.
    EXPECT_EQ(ws.mol.TQColor[3], (RGBA{0, 0, 0, 0}));
    form->CheckBox21->click();
    // Entry 3, the former 'B', is hidden now; entry 0 stays hidden because "Gly" is still
    // unchecked.
    EXPECT_EQ(Shown(), (std::vector<bool>{false, true, true, false}));
}

TEST_F(ResidueFilterWindow, GroupButtonUnchecksItsGroupFirstThenChecksItAgain) {
    // The text tells what the next click will do, and so also which state the group is in.
    EXPECT_EQ(form->Button3->text(), "Uncheck");
    form->Button3->click();  // basic residues: Lys, Arg, His
    EXPECT_EQ(form->Button3->text(), "Check");
    EXPECT_FALSE(form->CheckBox16->isChecked());
    EXPECT_FALSE(form->CheckBox18->isChecked());
    // CheckBox15 lies just outside the group and must keep its check.
    EXPECT_TRUE(form->CheckBox15->isChecked());
    // Of the three basic residues the model has just Lys, the 'K' at index 2, so a single entry is
    // hidden.
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, true}));
    // All three boxes count, even the two whose residues do not occur in the model.
    EXPECT_EQ(paints, 3);  // once per changed box
    form->Button3->click();
    EXPECT_EQ(form->Button3->text(), "Uncheck");
    EXPECT_TRUE(form->CheckBox17->isChecked());
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true}));
    for (bool c : ws.session.TQRepresentationChecks) EXPECT_TRUE(c);
}

TEST_F(ResidueFilterWindow, BoxesStartFromTheKeptChecks) {
    ws.session.TQRepresentationChecks[1] = false;
    // A second window on the same workspace reads the kept checks as it is built, so a choice
    // outlives the window in which it was made.
    TForm128 again(ws);
    EXPECT_FALSE(again.CheckBox2->isChecked());
    EXPECT_TRUE(again.CheckBox1->isChecked());
    // Filling the boxes must not act like clicks, which would repaint the view.
    EXPECT_EQ(paints, 0);
}

// The two filters opened from the main menu.
class ProteinFilterCommands : public test::StartedMainWindow {
protected:
    // Item states set from outside a command reach the mirrors too, as a command's would.
    void Set(const char* item, bool MenuItemState::*field, bool value) {
        Workspace& ws = form->workspace();
        ws.menuItems[item].*field = value;
        // The order matters: the state is written first, then copied to the mirrors, and the form
        // is told last, when all of them agree.
        ws.menuItems.Push(ws.menu, ws.programMenu, ws.viewState);
        form->MenuChanged();
    }
    void Enable(const char* item) { Set(item, &MenuItemState::Enabled, true); }
};

TEST_F(ProteinFilterCommands, QuaternaryStructureVisibilityDisablesItsItemWhileOpen) {
    Workspace& ws = form->workspace();
    Enable("WireColoredbyChainIDOptions1");
    // Cleared before the window opens, to show that a new window takes its boxes from the flags.
    ws.session.ShowChain[ShowBlueChain] = false;
    form->ItemClicked("WireColoredbyChainIDOptions1");
    TForm20* f = form->findChild<TForm20*>("Form20");
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->CheckBox6->isChecked());  // "Blue"
    EXPECT_FALSE(ws.menuItems["WireColoredbyChainIDOptions1"].Enabled);
    f->close();
    // The closed window is deleted later, not at once; without this step the search below could
    // still find it.
    ProcessDeletes();
    EXPECT_TRUE(ws.menuItems["WireColoredbyChainIDOptions1"].Enabled);
    // Nothing found means that the window was deleted and not just hidden, unlike the residue
    // window.
    EXPECT_EQ(form->findChild<TForm20*>("Form20"), nullptr);
    // A fresh window after the close.
    form->ItemClicked("WireColoredbyChainIDOptions1");
    EXPECT_NE(form->findChild<TForm20*>("Form20"), nullptr);
}

TEST_F(ProteinFilterCommands, TrapezoidalQuadSwitchesToTheWireFamilyAndShowsTheResidueWindow) {
    Workspace& ws = form->workspace();
    TForm128* f = form->findChild<TForm128*>("Form128");
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->isVisible());  // created hidden at start-up
    // Wire1 and Stick1 are checked beforehand so that the command has something to clear.
    Set("Wire1", &MenuItemState::Checked, true);
    Set("Stick1", &MenuItemState::Checked, true);
    Enable("TrapezoidalQuad1");
    // The view is redrawn by the command itself, not at the next mouse move.
    int paints = 0;
    // The old callback is copied into the lambda before the assignment replaces it, so previous()
    // runs the main window's own painting and does not call itself.
    ws.view.FormPaint = [&paints, previous = ws.view.FormPaint] {
        ++paints;
        if (previous) previous();
    };
    form->ItemClicked("TrapezoidalQuad1");
    EXPECT_GT(paints, 0);
    EXPECT_TRUE(ws.menuItems["TrapezoidalQuad1"].Checked);
    EXPECT_FALSE(ws.menuItems["BallAndStick1"].Checked);
    EXPECT_FALSE(ws.menuItems["Wire1"].Checked);
    EXPECT_FALSE(ws.menuItems["Stick1"].Checked);
    EXPECT_TRUE(ws.mol.WireMode);
    EXPECT_FALSE(ws.mol.BallAndStickMode);
    EXPECT_TRUE(f->isVisible());
    // Closing only hides it; unchecking the item does not bring it back.
    f->close();
    ProcessDeletes();
    // The same pointer as at the start: the window lived through the close.
    ASSERT_EQ(form->findChild<TForm128*>("Form128"), f);
    form->ItemClicked("TrapezoidalQuad1");
    EXPECT_FALSE(ws.menuItems["TrapezoidalQuad1"].Checked);
    // The second click unchecks the item, and the window must stay hidden.
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ProteinFilterCommands, SecondaryStructureItemsCheckThemselves) {
    Workspace& ws = form->workspace();
    Enable("SecondaryStructureVisibility1");
    Enable("ShowBetaTurnGreen1");
    // Shows that Enable reached the real menu action and not just the stored state; without that,
    // the trigger below would prove nothing.
    ASSERT_TRUE(form->Item("ShowBetaTurnGreen1")->isEnabled());
    form->Item("ShowBetaTurnGreen1")->trigger();
    EXPECT_FALSE(ws.menuItems["ShowBetaTurnGreen1"].Checked);
    // This item was not triggered and is still checked, so switching one item leaves the other
    // alone.
    EXPECT_TRUE(ws.menuItems["ShowBackbonewhite1"].Checked);
}

}  // namespace
}  // namespace vexel
