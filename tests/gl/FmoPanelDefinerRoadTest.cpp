// The FMO panels and an open Local Structure Definer through the main window: the panel's
// reset shows the local and fractioning-point boxes in the definer at once, a new fragment
// definition refills the definer's fragment lists as soon as it ends, and the definer's layer and
// active-fragment edits reach the panel's high-layer options.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "fmo/ui/ControlPanel55.h"
#include "fmo/ui/LocalStructureDefinerWindow.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class FmoPanelAndDefiner : public MainWindowFixture {
protected:
    // The main window on screen, and crambin without its TER records (the panels refuse dummy
    // atoms) as a file of the test.
    std::string StartWithCrambin(const std::string& pdb) {
        Start();
        form->resize(900, 700);
        form->show();
        return WriteTempFile("1crn-noTER.pdb", WithoutTerLines(pdb));
    }

    // The version's panel opened on the loaded crambin, its fragments defined one residue each.
    TForm156* PanelWithFragments(const char* versionItem, const char* panelName, const std::string& crambin) {
        Item(versionItem)->trigger();
        // A new load closes the local structure windows of the last round.
        form->CommandLineWakeUp(crambin);
        EXPECT_EQ(ws().mol.MaxAtmNum, 643);
        EXPECT_FALSE(ws().edit.LocalStructureDefinerOpen);
        Item("FMOInput1")->trigger();
        TForm156* panel = Window<TForm156>(panelName);
        if (!panel) return nullptr;
        panel->Button7->click();
        panel->Button4->click();
        EXPECT_TRUE(panel->Button3->isEnabled());
        panel->Button3->click();
        PumpEvents();
        return panel;
    }

    // "Local Structure Viewers > # 1", which opens the definer beside the first viewer.
    TForm105* OpenDefiner() {
        EXPECT_TRUE(ItemEnabled("LocalStructureViewer1"));
        Item("LocalStructureViewer1")->trigger();
        PumpEvents();
        return Window<TForm105>("Form105");
    }
};

// Types into a box as the user does.
void Type(QLineEdit* edit, const char* text) {
    edit->setText(text);
    emit edit->textEdited(text);
}

// Every FMO version's panel, since the panels share the fragmentation and its hooks.
TEST_F(FmoPanelAndDefiner, TheOpenDefinerFollowsTheResetAndEachNewDefinition) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    const std::string crambin = StartWithCrambin(pdb);
    struct Version {
        const char* item;
        const char* panel;
    };
    for (const Version& v : {Version{"UseFMO55GUI1", "Form156"}, Version{"UseFMO54GUI1", "Form154"},
                             Version{"UseFMO53GUI1", "Form103"}, Version{"UseFMO41GUI1", "Form140"}}) {
        SCOPED_TRACE(v.panel);
        TForm156* panel = PanelWithFragments(v.item, v.panel, crambin);
        ASSERT_NE(panel, nullptr);
        // 43 fragments on the 5.5 panel, 42 on the older ones.
        const int first = ws().session.NumFrag;
        ASSERT_GE(first, 42);

        TForm105* definer = OpenDefiner();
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

// "Modify Fragment Layer" and "Modify Active Fragment" in the definer, with the panel of the
// version in use open: a second layer unchecks the panel's PIEDA box and opens its high-layer
// group, whose DFTB restrictions the layer edit applies again; a single layer closes the group.
// The 4.1 panel has no high layer: its options stay as they were.
TEST_F(FmoPanelAndDefiner, LayerAndActiveEditsReachTheOpenPanelsHighLayer) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    const std::string crambin = StartWithCrambin(pdb);
    struct Version {
        const char* item;
        const char* panel;
        bool highLayer;
    };
    for (const Version& v : {Version{"UseFMO55GUI1", "Form156", true}, Version{"UseFMO54GUI1", "Form154", true},
                             Version{"UseFMO53GUI1", "Form103", true}, Version{"UseFMO41GUI1", "Form140", false}}) {
        SCOPED_TRACE(v.panel);
        TForm156* panel = PanelWithFragments(v.item, v.panel, crambin);
        ASSERT_NE(panel, nullptr);
        ASSERT_GE(ws().session.NumFrag, 42);
        panel->CheckBox1->click();  // "Show FMO Input Options"
        QComboBox* const high[] = {panel->ComboBox13, panel->ComboBox14, panel->ComboBox33,
                                   panel->ComboBox16, panel->ComboBox23, panel->ComboBox24};
        const auto enabled = [&high] {
            std::vector<bool> states;
            for (QComboBox* box : high) states.push_back(box->isEnabled());
            return states;
        };
        // PIEDA asked for, with a DFTB parameter set.
        if (!panel->CheckBox2->isChecked()) panel->CheckBox2->click();
        ASSERT_TRUE(panel->CheckBox2->isChecked());
        if (v.highLayer) {
            ASSERT_GE(panel->ComboBox34->count(), 2);
            panel->ComboBox34->setCurrentIndex(1);
            emit panel->ComboBox34->activated(1);
        }
        PumpEvents();
        ASSERT_TRUE(panel->CheckBox2->isChecked());
        const std::vector<bool> before = enabled();

        TForm105* definer = OpenDefiner();
        ASSERT_NE(definer, nullptr);
        for (QRadioButton* r : definer->findChildren<QRadioButton*>())
            if (r->text() == "by FMO Fragment / ELG Unit") r->click();
        ASSERT_TRUE(ws().session.LSByFragment);
        auto* layer = definer->findChild<QLineEdit*>("Edit7");
        auto* modifyLayer = definer->findChild<QPushButton*>("Button6");
        auto* active = definer->findChild<QLineEdit*>("Edit9");
        auto* modifyActive = definer->findChild<QPushButton*>("Button8");
        ASSERT_TRUE(layer && modifyLayer && active && modifyActive);
        ASSERT_TRUE(modifyLayer->isEnabled());

        // Fragment 1 into the high layer.
        Type(layer, "2");
        modifyLayer->click();
        PumpEvents();
        EXPECT_TRUE(ws().fmo.FMO_TwoLayer);
        EXPECT_EQ(ws().log.Lines().back(), "Fragment  #1 : Layer was Modified");
        if (!v.highLayer) {
            EXPECT_TRUE(panel->CheckBox2->isChecked());
            EXPECT_EQ(enabled(), before);
            panel->close();
            ProcessDeletes();
            continue;
        }
        EXPECT_FALSE(panel->CheckBox2->isChecked());
        // The high basis set is open; DFTB keeps the high method choices at RHF and "None".
        EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false, false, false, false}));
        EXPECT_EQ(panel->ComboBox13->currentText().toStdString(), "RHF");

        // Back to one layer: the group closes.
        Type(layer, "1");
        modifyLayer->click();
        PumpEvents();
        EXPECT_FALSE(ws().fmo.FMO_TwoLayer);
        EXPECT_EQ(enabled(), std::vector<bool>(6, false));

        // Without DFTB, an active fragment opens the whole group and unchecks PIEDA again.
        ASSERT_TRUE(ChooseListItem(panel->ComboBox34, "None"));
        PumpEvents();
        panel->CheckBox2->click();
        ASSERT_TRUE(panel->CheckBox2->isChecked());
        Type(active, "1");
        modifyActive->click();
        PumpEvents();
        EXPECT_EQ(ws().log.Lines().back(), "Fragment  #1 : Active Frag was Modified");
        EXPECT_FALSE(panel->CheckBox2->isChecked());
        EXPECT_EQ(enabled(), std::vector<bool>(6, true));
        panel->close();
        ProcessDeletes();
        ASSERT_EQ(Window<TForm156>(v.panel), nullptr);
    }
}

}  // namespace
}  // namespace vexel::test
