/*
 * Each test opens a tool window through its menu item, queues the answers that the file dialogs
 * will take, presses the window's button, and then reads the log, the proposed name or the written
 * file. Open remembers the menu item in item_, and Run relies on it, so Open has to come first.
 * Dialog answers must be queued before Run, because the click carries the whole job through. Run
 * ends with the window destroyed, so a test reads its controls beforehand. TerRecordFinder is the
 * exception: it works straight from the menu click.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "biopolymer/ui/PdbFileToolWindows.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

class PdbFileToolWindowsTest : public test::StartedMainWindow {
protected:
    void SetUp() override {
        // The base SetUp has to come first, since ws() and form are used right after it.
        StartedMainWindow::SetUp();
        // A made-up name for the shown model, so that Run notices a tool that replaces it with the
        // name of the file it processed.
        ws().mol.CurrentFileName = "/models/shown.pdb";
        caption_ = form->windowTitle().toStdString();
    }

    // Opens the tool by its menu item; the item is greyed while the window is open.
    template <class W>
    W* Open(const char* item, const char* window) {
        EXPECT_TRUE(ItemEnabled(item)) << item;
        form->ItemClicked(item);
        W* w = Window<W>(window);
        EXPECT_NE(w, nullptr) << window;
        EXPECT_FALSE(ItemEnabled(item)) << item;
        item_ = item;
        return w;
    }

    // Presses the button of the open window and checks that the run leaves the window closed,
    // the item enabled, and the shown model, its file name and the caption as they were.
    void Run(TPdbFileToolForm* w) {
        // QPointer turns null when its object is destroyed. ProcessDeletes lets a deferred
        // deletion happen before the check; after it, w must not be used.
        QPointer<TPdbFileToolForm> p = w;
        w->Button1->click();
        ProcessDeletes();
        EXPECT_FALSE(p);
        EXPECT_TRUE(ItemEnabled(item_.c_str()));
        EXPECT_EQ(ws().mol.CurrentFileName, "/models/shown.pdb");
        EXPECT_EQ(form->windowTitle().toStdString(), caption_);
    }

    // Writes the lines to a file in the current directory and returns its full path, ready to be
    // queued as the answer to an open dialog.
    std::string Input(const std::string& name, const std::vector<std::string>& lines) {
        TStringList l;
        for (const std::string& s : lines) l.Add(s);
        const std::string path = GetCurrentDir() + "/" + name;
        l.SaveToFile(path);
        return path;
    }

    // Searches the prompts from the newest back, so the latest save dialog counts; the result is
    // empty if none was shown.
    std::string ProposedName() const {
        for (auto it = prompts.History().rbegin(); it != prompts.History().rend(); ++it)
            if (it->Kind == "SaveFile") return it->Options.FileName;
        return "";
    }

    std::string caption_, item_;
};

// Variants A and B of the same atom, CD1 of residue 327: deleting one alternate location leaves a
// single line.
const std::vector<std::string> kAltLocVariants = {
    "ATOM     18  CD1ATYR A 327      16.886  14.518  -8.371",
    "ATOM     19  CD1BTYR A 327      14.840  15.316  -5.413",
};

TEST_F(PdbFileToolWindowsTest, DeleteAlternateLocationWindowSavesTheFirstVariants) {
    auto* w = Open<TForm115>("DeleteAlternateLocationAtomVariantinPDB1", "Form115");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Delete Alternate Location in PDB");
    prompts.AnswerOpen(Input("alt.pdb", kAltLocVariants));
    prompts.AnswerSave(GetCurrentDir() + "/alt_D.pdb");
    Run(w);
    EXPECT_EQ(ProposedName(), "alt_D.pdb");
    EXPECT_TRUE(ws().log.Contains("1 alternate location has been deleted."));
    TStringList out;
    out.LoadFromFile(GetCurrentDir() + "/alt_D.pdb");
    EXPECT_EQ(out.Count(), 1);
}

TEST_F(PdbFileToolWindowsTest, NameFieldConverterWindowTakesTheDirectionFromItsRadioGroup) {
    auto* w = Open<TForm116>("RepairWrongAtomNameField", "Form116");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->RadioGroup1ItemIndex(), 0);
    w->RadioGroup1Items[1]->setChecked(true);
    prompts.AnswerOpen(Input("v2.pdb", {"ATOM    104 1HG2 THR A   8"}));
    // An empty answer cancels the save dialog. The name had been proposed by then, and the
    // conversion direction logged, so both can still be checked.
    prompts.AnswerSave("");
    Run(w);
    EXPECT_EQ(ProposedName(), "v2_C.pdb");
    EXPECT_TRUE(ws().log.Contains("Version Up : PDB Ver.2 ---> PDB Ver.3"));
    EXPECT_EQ(ws().log.Entries().back(), "Canceled.");
}

TEST_F(PdbFileToolWindowsTest, TranslateWindowOffsetsFollowRangeAndBars) {
    auto* w = Open<TForm129>("TranslatetoCenter1", "Form129");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->ComboBox1->currentText(), "10");
    EXPECT_EQ(w->Edit1->text(), "0");
    // With the range at 10 a bar step is a whole unit, so position 4 is an offset of 4.
    w->ScrollBar2->setValue(4);
    EXPECT_EQ(w->TranslateOffsetY, 4);
    w->ComboBox1->setCurrentIndex(0);  // "1": tenths of an Angstrom, and every bar back at 0
    EXPECT_EQ(w->TranslateOffsetY, 0);
    EXPECT_EQ(w->ScrollBar1->maximum(), 10);
    w->ComboBox1->setEditText("abc");  // not an integer: the handler reports it, the bars stay
    EXPECT_EQ(w->ScrollBar1->maximum(), 10);
    EXPECT_TRUE(ws().log.Contains("### "));
    w->ComboBox1->setEditText("1");
    // In the range "1" a step is a tenth: position 3 gives 0.3. The proposed name carries all
    // three offsets, and its second is 0 because the range change cleared the earlier 4.
    w->ScrollBar1->setValue(3);
    EXPECT_EQ(w->Edit1->text(), "0.3");
    prompts.AnswerOpen(Input("t.pdb", {"ATOM      1  N   ALA A   1       1.000   2.000   3.000"}));
    prompts.AnswerSave("");
    Run(w);
    EXPECT_EQ(ProposedName(), "t_T_0.3_0_0.pdb");
}

TEST_F(PdbFileToolWindowsTest, XleapWindowProposesItsSuffix) {
    auto* w = Open<TForm130>("PDBAtomNameFieldConverterforXleapAMBER1", "Form130");
    ASSERT_TRUE(w);
    prompts.AnswerOpen(Input("x.pdb", {"ATOM      5 1HB  LEU A   1"}));
    prompts.AnswerSave(GetCurrentDir() + "/x_CX.pdb");
    Run(w);
    EXPECT_EQ(ProposedName(), "x_CX.pdb");
    TStringList out;
    out.LoadFromFile(GetCurrentDir() + "/x_CX.pdb");
    EXPECT_EQ(out[0], "ATOM      5 2HB  LEU A   1");
}

// No save answer is queued. The names are put together from the input's stem, the suffix typed and
// a number: "ens", "_K" and 1 give ens_K1.pdb.
TEST_F(PdbFileToolWindowsTest, ExtractModelWindowUsesItsSuffixWithoutASaveDialog) {
    auto* w = Open<TForm135>("ExtractMODEL1", "Form135");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Edit1->text(), "_M");
    w->Edit1->setText("_K");
    prompts.AnswerOpen(Input("ens.pdb", {"MODEL        1", "ATOM", "ENDMDL", "MODEL        2", "ATOM", "ENDMDL"}));
    Run(w);
    EXPECT_TRUE(FileExists(GetCurrentDir() + "/ens_K1.pdb"));
    EXPECT_TRUE(FileExists(GetCurrentDir() + "/ens_K2.pdb"));
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

TEST_F(PdbFileToolWindowsTest, TerWindowRenumbersOnlyWhenChecked) {
    auto* w = Open<TForm136>("DeleteTERrecordserialnumberandRenumber1", "Form136");
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->CheckBox1->isChecked());
    EXPECT_EQ(w->Edit1->text(), "_R");
    w->CheckBox1->setChecked(false);
    w->Edit1->setText("_Q");
    prompts.AnswerOpen(Input("p.pdb", {"ATOM      5  N   ALA A   1", "TER       6      ALA A   1"}));
    prompts.AnswerSave(GetCurrentDir() + "/p_Q.pdb");
    Run(w);
    EXPECT_EQ(ProposedName(), "p_Q.pdb");
    TStringList out;
    out.LoadFromFile(GetCurrentDir() + "/p_Q.pdb");
    EXPECT_EQ(out[0], "ATOM      5  N   ALA A   1");
    // The TER line loses its serial number and residue, keeping the six-column record name; the
    // atom's serial 5 stays, as renumbering is off.
    EXPECT_EQ(out[1], "TER   ");
}

TEST_F(PdbFileToolWindowsTest, SerialWindowCancelledOpenEndsSilently) {
    auto* w = Open<TForm139>("MakeSerialNumberSerial1", "Form139");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Edit1->text(), "_S");
    // Counted once the window is open, so that only lines logged by the run itself would make a
    // difference. A cancelled open logs nothing, unlike a cancelled save, which logs "Canceled.".
    const size_t before = ws().log.Entries().size();
    prompts.AnswerOpen("");
    Run(w);
    EXPECT_EQ(ws().log.Entries().size(), before);
}

TEST_F(PdbFileToolWindowsTest, TerRecordFinderListsTheDummyAtoms) {
    ws().mol.MaxAtmNum = 2;
    // The dummy atom is the second entry, and the message counts atoms from one, hence #2.
    ws().mol.AtomSymbol = {"C", "Du"};
    form->ItemClicked("ShowTERRecord1");
    EXPECT_TRUE(ws().log.Contains("TER record exists as dummy atom #2"));
}

}  // namespace
}  // namespace vexel
