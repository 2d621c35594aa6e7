/*
 * Drives the point mutation window from its menu item to a saved PDB file, then reads that file
 * back through the loader. The open and save answers are queued in prompts before the click that
 * asks for them, so the order of those lines matters. Choices in the two combo boxes feed the
 * proposed file name, and the saved file is judged by its atom lines.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "biopolymer/PointMutationLoader.h"
#include "biopolymer/ui/PointMutationWindow.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

class PointMutationWindowTest : public test::StartedMainWindow {};

// Crambin: 46 residues listed; THR 2 to TRP turned 60 degrees saves 1crn-addH_T2W.pdb, which
// the loader takes back with a complete TRP. The model and its file name are not touched.
TEST_F(PointMutationWindowTest, CrambinThreonineTwoToTryptophanIsSavedAndLoadsBack) {
    const std::string crn = test::RealOutput("gamess-fmo-5.5/1crn-addH.pdb");
    if (crn.empty()) GTEST_SKIP() << "gamess-fmo-5.5/1crn-addH.pdb not found beside the project; skipped";
    const std::string fileBefore = ws().mol.CurrentFileName;
    ASSERT_TRUE(ItemEnabled("PointMutation1"));
    form->ItemClicked("PointMutation1");
    auto* w = Window<TForm119>("Form119");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("PointMutation1"));
    EXPECT_EQ(w->windowTitle().toStdString(), "Point Mutation");
    EXPECT_FALSE(w->Button2->isEnabled());
    EXPECT_FALSE(w->ComboBox1->isEnabled());
    EXPECT_FALSE(w->ComboBox2->isEditable());
    EXPECT_EQ(w->ComboBox2->count(), 20);
    EXPECT_FALSE(w->CheckBox3->isChecked());
    EXPECT_TRUE(w->CheckBox4->isChecked() && w->CheckBox5->isChecked() && w->CheckBox6->isChecked());

    prompts.AnswerOpen(crn);
    w->Button1->click();
    ASSERT_TRUE(w->isAcceptable) << ws().log.Text();
    EXPECT_EQ(w->ComboBox1->count(), 46);
    EXPECT_TRUE(w->Button2->isEnabled() && w->ComboBox1->isEnabled() && w->ComboBox2->isEnabled());
    // The name joins the file's base name, the old residue's letter, its number and the new
    // letter: T1A is THR 1 to ALA, the pair selected right after loading.
    EXPECT_EQ(w->Edit1->text().toStdString(), "1crn-addH_T1A");
    EXPECT_EQ(w->TL, " ALA     1    ");

    w->ComboBox1->setCurrentIndex(1);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it
    // by hand. Index 1 is residue 2.
    emit w->ComboBox1->activated(1);
    w->ComboBox2->setCurrentIndex(w->ComboBox2->findText("TRP"));
    emit w->ComboBox2->activated(w->ComboBox2->currentIndex());
    EXPECT_EQ(w->Edit1->text().toStdString(), "1crn-addH_T2W");
    EXPECT_EQ(w->mut, "W");
    w->ScrollBar1->setValue(60);
    EXPECT_EQ(w->RotNANB, 60);
    EXPECT_EQ(w->Edit2->text().toStdString(), "60");

    const std::string out = GetCurrentDir() + "/1crn-addH_T2W.pdb";
    prompts.AnswerSave(out);
    w->Button2->click();
    EXPECT_EQ(prompts.History().back().Options.FileName, "1crn-addH_T2W");
    EXPECT_EQ(ws().log.Entries().back(), "*** Point Mutation : Done");
    EXPECT_TRUE(w->Button1->isEnabled() && w->Button2->isEnabled());
    EXPECT_EQ(ws().mol.CurrentFileName, fileBefore);

    const PointMutationLoad back = CheckPointMutationFile(out);
    ASSERT_TRUE(back.isAcceptable);
    EXPECT_EQ(back.ResList[1], "TRP     2 ");
    int trp = 0;
    // Only lines that begin with ATOM and carry the key of residue 2 count. A TRP residue inside a
    // chain has 11 C, 10 H, 2 N and 1 O, which makes 24.
    for (const std::string& l : back.WholePDB) trp += l.rfind("ATOM", 0) == 0 && ResidueKey(l) == "TRP     2 " ? 1 : 0;
    EXPECT_EQ(trp, 24);

    // QPointer turns null once the window is deleted, while w would dangle after ProcessDeletes.
    QPointer<TForm119> p = w;
    w->close();
    ProcessDeletes();
    EXPECT_FALSE(p);
    EXPECT_TRUE(ItemEnabled("PointMutation1"));
}

}  // namespace
}  // namespace vexel
