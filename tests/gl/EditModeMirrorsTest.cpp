// A mode chosen in the main menu shows at once in the " Edit and Measure Molecule " groups of the
// open Local Structure Definer and Closely Located Atoms windows: no repaint, activation or pointer
// entry of the window comes between the menu click and what the user reads.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "fmo/ui/LocalStructureTools.h"
#include "model/StructureText.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class EditModeMirrors : public test::MainWindowFixture {
protected:
    void SetUp() override {
        test::MainWindowFixture::SetUp();
        Start();
        form->resize(900, 700);
        form->show();
        // Four atoms in a chain, enough for every mode.
        std::string text;
        for (int i = 0; i < 4; ++i) text += ShortAtomLine(i + 1, "C", 1.5 * i, 0.2 * (i % 2), 0) + "\n";
        text += ConectLine(1, {2}) + "\n" + ConectLine(2, {1, 3}) + "\n" + ConectLine(3, {2, 4}) + "\n" +
                ConectLine(4, {3}) + "\n";
        form->CommandLineWakeUp(test::WriteTempFile("chain.pdb", text));
        ASSERT_EQ(ws().mol.MaxAtmNum, 4);
        Item("LocalStructureViewer1")->trigger();
        Item("FindCloselyLocatedAtoms1")->trigger();
        test::PumpEvents();
        auto* tools = static_cast<LocalStructureTools*>(form->findChild<QObject*>("LocalStructureTools"));
        ASSERT_NE(tools, nullptr);
        definer = tools->DefinerWindow();
        ASSERT_NE(definer, nullptr);
        const auto found = form->findChildren<TForm121*>();
        ASSERT_EQ(found.size(), 1u);
        closeby = found[0];
    }

    // What each window shows: its mode text and which of its four atom boxes are enabled.
    struct Shown {
        std::string label;
        std::array<bool, 4> boxes;
        bool operator==(const Shown&) const = default;
        friend void PrintTo(const Shown& s, std::ostream* os) {
            *os << '"' << s.label << "\" boxes";
            for (bool b : s.boxes) *os << (b ? " on" : " off");
        }
    };
    Shown Definer() const {
        Shown s{definer->findChild<QLabel*>("Label18")->text().toStdString(), {}};
        for (int k = 0; k < 4; ++k)
            s.boxes[static_cast<size_t>(k)] =
                definer->findChild<QLineEdit*>(QString("Edit%1").arg(k + 3))->isEnabled();
        return s;
    }
    Shown CloselyLocated() const {
        return {closeby->Label8->text().toStdString(),
                {closeby->Edit2->isEnabled(), closeby->Edit3->isEnabled(), closeby->Edit4->isEnabled(),
                 closeby->Edit5->isEnabled()}};
    }
    bool DefinerExecuteEnabled() const { return definer->findChild<QPushButton*>("Button3")->isEnabled(); }

    QWidget* definer = nullptr;
    TForm121* closeby = nullptr;
};

// Each row is one menu click, read at once in both windows (Align Four Atoms leaves the Closely
// Located Atoms window alone, and is chosen here with its item made available as an appended
// second molecule makes it).
TEST_F(EditModeMirrors, MenuClickShowsTheModeInBothWindowsAtOnce) {
    // As the definer opens with no mode: the text of no mode with every box usable.
    const Shown none{"-----------", {false, false, false, false}};
    ASSERT_EQ(Definer(), (Shown{"-----------", {true, true, true, true}}));
    struct Case {
        const char* item;
        Shown definer;
        Shown closeby;
        bool execute;
    };
    const Case cases[] = {
        {"MakeBond", {"Make Bond", {true, true, false, false}}, {"Make Bond", {true, true, false, false}}, true},
        // Same text as the definer's opening, other boxes: still shown.
        {"AddMethyl", none, none, true},
        {"ModifyDihedralAngle",
         {"Modify Dihedral Angle", {true, true, true, true}},
         {"Modify Dihedral Angle", {true, true, true, true}},
         true},
        {"BondAngle1",
         {"Measure Bond Angle", {true, true, true, false}},
         {"Measure Bond Angle", {true, true, true, false}},
         true},
        {"BondAngle1", none, none, false},  // turned off: Execute goes with it
        {"MoveAtom", {"Move Atom", {true, false, false, false}}, {"Move Atom", {true, false, false, false}}, false},
        {"MoveAtom", {"Move Atom", {true, false, false, false}}, {"Move Atom", {true, false, false, false}}, false},
        {"DeleteBond", {"Delete Bond", {true, true, false, false}}, {"Delete Bond", {true, true, false, false}}, false},
        {"AlignFourAtoms1", none, {"Delete Bond", {true, true, false, false}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (std::string(c.item) == "AlignFourAtoms1") {
            ws().menu.AlignFourAtoms1.Enabled = true;
            form->MenuChanged();
        }
        Item(c.item)->trigger();
        EXPECT_EQ(Definer(), c.definer);
        EXPECT_EQ(CloselyLocated(), c.closeby);
        EXPECT_EQ(DefinerExecuteEnabled(), c.execute);
    }
}

// The Closely Located Atoms window opens anew with no mode named, whatever it showed when it was
// last closed (its opening ends every edit mode).
TEST_F(EditModeMirrors, CloselyLocatedAtomsWindowOpensWithNoMode) {
    Item("MakeBond")->trigger();
    ASSERT_EQ(CloselyLocated().label, "Make Bond");
    closeby->close();
    test::ProcessDeletes();
    ASSERT_TRUE(ItemEnabled("FindCloselyLocatedAtoms1"));
    EXPECT_FALSE(ws().menu.MakeBond.Checked);
    Item("FindCloselyLocatedAtoms1")->trigger();
    const auto found = form->findChildren<TForm121*>();
    ASSERT_EQ(found.size(), 1u);
    closeby = found[0];
    EXPECT_EQ(CloselyLocated(), (Shown{"-----------", {false, false, false, false}}));
}

}  // namespace
}  // namespace vexel
