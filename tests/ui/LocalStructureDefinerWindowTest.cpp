// The "Local Structure Definer" window mirrors its control model and forwards what the user does.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "fmo/ui/LocalStructureTools.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// Builds the window straight on a workspace and its control model, with no main window. The tests
// act on the widgets, then read the model's effects in the workspace, the log and the prompts, and
// the model's answers back on the widgets.
class DefinerWindow : public ::testing::Test {
protected:
    void SetUp() override {
        test::EnsureApp();
        ws.prompts = &prompts;
        // The atom count and the per-atom arrays have to agree. 1000 atoms also make the length of
        // the range boxes easy to check.
        ws.mol.MaxAtmNum = 1000;
        ws.mol.AtomX.assign(1000, 0);
        ws.mol.AtomY.assign(1000, 0);
        ws.mol.AtomZ.assign(1000, 0);
        ws.mol.AtomSymbol.assign(1000, "C");
        // Three fragments over atoms 1 to 5. NumFrag repeats the number of lists and has to be
        // changed together with them.
        ws.mol.FMO_Frag = {{1, 2}, {3}, {4, 5}};
        ws.session.NumFrag = 3;
        owner = std::make_unique<QWidget>();
        tools = new LocalStructureTools(LocalStructureToolsHost{ws, owner.get(), {}, {}});
        ws.session.LSV1Shown = true;  // as the opener leaves it
        // The model gets its surroundings field by field from the workspace and the tools, so what
        // it changes can be read directly in ws.
        core = std::make_unique<LocalStructureDefiner>(LocalStructureEnv{
            .ls = tools->ls,
            .frag = ws.FmoCtx(),
            .results = ws.fmoResults,
            .edit = ws.edit,
            .menu = ws.menu,
            .ShowLocalBox = ws.viewState.ShowLocalBox,
            .ShowFractioningPointBox = ws.viewState.ShowFractioningPointBox,
            .TransparentColor = ws.globals.TransparentColor,
            .log = ws.log,
            .prompts = prompts});
        // The model is set up, and viewer 1 opened, before the window is built on it, so that the
        // window has a finished state to show. Viewer 2 stays closed, which keeps its boxes
        // disabled.
        Form105Create(*core);
        EnableViewerRanges(*core, 1);
        window = new TForm105(*tools, *core, owner.get());
    }
    template <class W>
    W* Find(const char* name) {
        // Finds a widget by object name and type. A miss is recorded as a failure but null is
        // still returned, so the test goes on; check the pointer first where a crash would hide
        // the cause.
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Members are destroyed in reverse order, so the workspace, declared first, outlives the model
    // and the widgets that refer to it.
    Workspace ws;
    ScriptedPrompts prompts;
    std::unique_ptr<QWidget> owner;
    LocalStructureTools* tools = nullptr;
    std::unique_ptr<LocalStructureDefiner> core;
    TForm105* window = nullptr;
};

TEST_F(DefinerWindow, RangeBoxesListEveryAtomAndForwardTheChoice) {
    QComboBox* from = Find<QComboBox>("ComboBox1");
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->count(), 1000);
    EXPECT_EQ(from->itemText(999).toStdString(), "1000");
    EXPECT_TRUE(from->isEnabled());
    EXPECT_FALSE(Find<QComboBox>("ComboBox3")->isEnabled());  // viewer 2 is closed
    from->setCurrentIndex(41);
    // setCurrentIndex() does not emit activated(), which Qt keeps for the user's own choice, so
    // the signal is sent by hand. Index 41 is atom 42, since the list starts at atom 1, and entry
    // 0 of LSFromAtom belongs to viewer 1. The end box follows to 42.
    emit from->activated(41);
    EXPECT_EQ(ws.session.LSFromAtom[0], 42);
    EXPECT_EQ(Find<QComboBox>("ComboBox2")->currentText().toStdString(), "42");
}

TEST_F(DefinerWindow, ModeSwitchShowsTheFragmentBoxes) {
    std::vector<QRadioButton*> modes;
    for (QRadioButton* r : window->findChildren<QRadioButton*>()) modes.push_back(r);
    ASSERT_EQ(modes.size(), 3u);
    // The buttons are taken by position among the children, and the third is the fragment mode.
    // Adding a radio button or changing their order breaks this index.
    modes[2]->click();
    EXPECT_TRUE(ws.session.LSByFragment);
    QComboBox* frag = Find<QComboBox>("ComboBox9");
    EXPECT_TRUE(frag->isEnabled());
    EXPECT_EQ(frag->count(), 3);
    EXPECT_EQ(frag->currentText().toStdString(), "1");
    EXPECT_FALSE(Find<QComboBox>("ComboBox1")->isEnabled());
    EXPECT_EQ(Find<QLabel>("Label8")->text().toStdString(), "From Frag #");
    EXPECT_FALSE(Find<QCheckBox>("CheckBox1")->isEnabled());
}

// No partition analysis was read: the segment mode is refused, from atom mode and from fragment
// mode, and the window stands in atom mode whole, as "by Atom Number" shows.
TEST_F(DefinerWindow, ARefusedSegmentModeLeavesTheWholeWindowInAtomMode) {
    // The second road begins in the state the first one left, which has to be atom mode again. It
    // passes through fragment mode, so what that mode changed must be undone as well.
    const std::vector<std::vector<const char*>> roads = {{"by Partition Analysis Segment"},
                                                         {"by FMO Fragment / ELG Unit", "by Partition Analysis Segment"}};
    for (const auto& road : roads) {
        SCOPED_TRACE(road.size());
        for (const char* item : road)
            for (QRadioButton* r : window->findChildren<QRadioButton*>())
                if (r->text() == item) r->click();
        EXPECT_EQ(prompts.Messages().back(), "<<< NO PA Segment is defined. >>>");
        // Comparing the two conditions for each button proves that the atom button is checked and
        // also that no other one is.
        for (QRadioButton* r : window->findChildren<QRadioButton*>())
            EXPECT_EQ(r->isChecked(), r->text() == "by Atom Number") << r->text().toStdString();
        EXPECT_FALSE(ws.session.LSByFragment);
        EXPECT_FALSE(ws.session.LSBySegment);
        EXPECT_EQ(Find<QLabel>("Label13")->text().toStdString(), "Fragment Name");
        EXPECT_EQ(Find<QLabel>("Label8")->text().toStdString(), "From Frag #");
        EXPECT_EQ(Find<QLabel>("Label9")->text().toStdString(), "To Frag #");
        for (const char* box : {"ComboBox1", "ComboBox2"}) EXPECT_TRUE(Find<QComboBox>(box)->isEnabled()) << box;
        EXPECT_FALSE(Find<QComboBox>("ComboBox3")->isEnabled());  // viewer 2 is closed
        EXPECT_FALSE(Find<QComboBox>("ComboBox9")->isEnabled());
        for (const char* fdd : {"Edit10", "Edit11"}) EXPECT_TRUE(Find<QLineEdit>(fdd)->isEnabled()) << fdd;
        for (const char* fdd : {"Button8", "Button9", "Button10"})
            EXPECT_TRUE(Find<QPushButton>(fdd)->isEnabled()) << fdd;
        EXPECT_TRUE(Find<QScrollBar>("ScrollBar2")->isEnabled());
        EXPECT_TRUE(Find<QCheckBox>("CheckBox1")->isEnabled());
    }
}

TEST_F(DefinerWindow, FragmentEditsAndTheShellSlidersRunFromTheWidgets) {
    // One entry per fragment of SetUp(), as the fragment edits work on these arrays by fragment.
    ws.fmo.FMO_Charge.assign(3, 0);
    ws.fmo.FMO_FragName = {"A", "B", "C"};
    ws.fmo.FMO_FragLayer.assign(3, 1);
    ws.fmo.FMO_ActiveFrag.assign(3, 0);
    for (QRadioButton* r : window->findChildren<QRadioButton*>())
        if (r->text() == "by FMO Fragment / ELG Unit") r->click();
    QLineEdit* charge = Find<QLineEdit>("Edit1");
    QPushButton* modify = Find<QPushButton>("Button1");
    ASSERT_TRUE(charge && modify);
    EXPECT_EQ(modify->text().toStdString(), "Modify Fragment Charge");
    ASSERT_TRUE(modify->isEnabled());
    charge->setText("-1");
    // setText() does not emit textEdited(), so the signal a typing user would cause is sent by
    // hand. The edit goes to the fragment chosen in the box, the first one, hence index 0.
    emit charge->textEdited("-1");
    modify->click();
    EXPECT_EQ(ws.fmo.FMO_Charge[0], -1);
    EXPECT_EQ(ws.log.Lines().back(), "Fragment  #1 : Charge was Modified");
    QScrollBar* minD = Find<QScrollBar>("ScrollBar2");
    ASSERT_NE(minD, nullptr);
    EXPECT_EQ(minD->value(), 39);
    // A page of either shell slider is one angstrom.
    EXPECT_EQ(minD->pageStep(), 10);
    EXPECT_EQ(Find<QScrollBar>("ScrollBar3")->pageStep(), 10);
    // Ten steps are one angstrom, so 58 steps are 5.8; the box reads 6.8 because the bar's scale
    // is shifted by 1. Moving the bar also changes what Button10 offers.
    minD->setValue(58);
    EXPECT_EQ(Find<QLineEdit>("Edit11")->text().toStdString(), "6.8");
    EXPECT_EQ(Find<QPushButton>("Button10")->text().toStdString(), "Set Polarizable Buffer");
}

}  // namespace
}  // namespace vexel
