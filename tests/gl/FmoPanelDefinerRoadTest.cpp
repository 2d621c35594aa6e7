// The FMO 5.5 panel and an open Local Structure Definer through the main window: the panel's
// reset shows the local and fractioning-point boxes in the definer at once, and a new fragment
// definition refills the definer's fragment lists as soon as it ends.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "fmo/ui/ControlPanel55.h"
#include "fmo/ui/LocalStructureDefinerWindow.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class FmoPanelAndDefiner : public MainWindowFixture {};

// Every FMO version's panel, since the panels share the fragmentation and its hooks.
TEST_F(FmoPanelAndDefiner, TheOpenDefinerFollowsTheResetAndEachNewDefinition) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    Start();
    form->resize(900, 700);
    form->show();
    std::ifstream in(pdb, std::ios::binary);
    std::string withoutTer, line;
    while (std::getline(in, line))
        if (line.rfind("TER", 0) != 0) withoutTer += line + "\n";
    const std::string crambin = WriteTempFile("1crn-noTER.pdb", withoutTer);
    struct Version {
        const char* item;
        const char* panel;
    };
    for (const Version& v : {Version{"UseFMO55GUI1", "Form156"}, Version{"UseFMO54GUI1", "Form154"},
                             Version{"UseFMO53GUI1", "Form103"}, Version{"UseFMO41GUI1", "Form140"}}) {
        SCOPED_TRACE(v.panel);
        Item(v.item)->trigger();
        // A new load closes the local structure windows of the last round.
        form->CommandLineWakeUp(crambin);
        ASSERT_EQ(ws().mol.MaxAtmNum, 643);
        ASSERT_FALSE(ws().edit.LocalStructureDefinerOpen);
        Item("FMOInput1")->trigger();
        TForm156* panel = Window<TForm156>(v.panel);
        ASSERT_NE(panel, nullptr);
        panel->Button7->click();
        panel->Button4->click();
        ASSERT_TRUE(panel->Button3->isEnabled());
        panel->Button3->click();
        PumpEvents();
        // 43 fragments on the 5.5 panel, 42 on the older ones.
        const int first = ws().session.NumFrag;
        ASSERT_GE(first, 42);

        // "Local Structure Viewers > # 1" opens the definer beside the first viewer.
        ASSERT_TRUE(ItemEnabled("LocalStructureViewer1"));
        Item("LocalStructureViewer1")->trigger();
        PumpEvents();
        TForm105* definer = Window<TForm105>("Form105");
        ASSERT_NE(definer, nullptr);
        ASSERT_TRUE(ws().edit.LocalStructureDefinerOpen);
        auto* fragments = definer->findChild<QComboBox*>("ComboBox9");
        auto* localBox = definer->findChild<QCheckBox*>("CheckBox8");
        ASSERT_NE(fragments, nullptr);
        ASSERT_NE(localBox, nullptr);
        EXPECT_EQ(fragments->count(), first);

        // The user hides the local box in the definer; the panel's reset shows it again.
        ASSERT_TRUE(localBox->isEnabled());
        if (localBox->isChecked()) localBox->click();
        ASSERT_FALSE(ws().viewState.ShowLocalBox);
        panel->Button7->click();
        PumpEvents();
        EXPECT_TRUE(ws().viewState.ShowLocalBox);
        EXPECT_TRUE(ws().viewState.ShowFractioningPointBox);
        EXPECT_TRUE(localBox->isChecked());

        // Two residues a fragment: the definer lists the new fragments once the run ends.
        panel->RadioGroup2->Buttons[1]->click();
        panel->Button4->click();
        ASSERT_TRUE(panel->Button3->isEnabled());
        panel->Button3->click();
        PumpEvents();
        const int count = ws().session.NumFrag;
        ASSERT_GT(count, 0);
        ASSERT_LT(count, first);
        EXPECT_EQ(fragments->count(), count);
        EXPECT_EQ(fragments->itemText(count - 1).toStdString(), std::to_string(count));
        EXPECT_EQ(fragments->currentText().toStdString(), "1");
        panel->close();
        ProcessDeletes();
        ASSERT_EQ(Window<TForm156>(v.panel), nullptr);
    }
}

}  // namespace
}  // namespace vexel::test
