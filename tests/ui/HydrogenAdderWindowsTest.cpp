/*
 * Opens the two windows that add hydrogens to PDB files from the main window's menu, runs them and
 * checks what they save. The answers to the file dialogs and questions are queued in the scripted
 * prompts before the button is pressed, because the run asks for them while the click is still
 * being handled. A finished run has deleted its window and enabled the menu item again, and its
 * result is judged by the number of ATOM lines in the output file.
 */
#include <QCheckBox>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "biopolymer/ui/HydrogenAdderWindows.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

class HydrogenAdderWindowsTest : public test::StartedMainWindow {
protected:
    // The checks are EXPECT because ASSERT cannot be used in a function that returns a value. A
    // missing window therefore comes back as null, and the caller must assert on it before use.
    template <class W>
    W* Open(const char* item, const char* window) {
        EXPECT_TRUE(ItemEnabled(item)) << item;
        form->ItemClicked(item);
        W* w = Window<W>(window);
        EXPECT_NE(w, nullptr) << window;
        EXPECT_FALSE(ItemEnabled(item)) << item;
        return w;
    }

    // Presses the button; the run leaves the window closed and the item enabled again.
    void Run(TPdbFileToolForm* w, const char* item) {
        // The QPointer turns null when the window is destroyed, which happens in ProcessDeletes
        // and not in the click itself.
        QPointer<TPdbFileToolForm> p = w;
        w->Button1->click();
        ProcessDeletes();
        EXPECT_FALSE(p);
        EXPECT_TRUE(ItemEnabled(item));
    }

    // Counts the lines that start with "ATOM" and two blanks, so HETATM and TER lines are left
    // out. A missing file gives -1, which cannot be mistaken for a file without atoms.
    int SavedAtoms(const std::string& path) {
        if (!FileExists(path)) return -1;
        TStringList l;
        l.LoadFromFile(path);
        int n = 0;
        for (const std::string& s : l) n += s.rfind("ATOM  ", 0) == 0 ? 1 : 0;
        return n;
    }
};

// The boxes mirror the model: unchecking "Protonate His" clears and greys its "Ask One by One";
// the marks reach the run, whose questions name the residues.
TEST_F(HydrogenAdderWindowsTest, ProteinWindowBindsItsOptionsAndRunsOnce) {
    auto* w = Open<TForm112>("AddHydrogenAtomstoPDBData1", "Form112");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Add Hydrogen Atoms to Protein PDB");
    EXPECT_EQ(w->Button1->text().toStdString(), "Load New PDB and Execute");
    EXPECT_TRUE(w->CheckBoxes[0]->isChecked());
    EXPECT_FALSE(w->CheckBoxes[3]->isEnabled());
    w->CheckBoxes[5]->click();  // CheckBox6: ask per HIS
    EXPECT_TRUE(w->Model().Checked("CheckBox6"));
    w->CheckBoxes[4]->click();  // CheckBox5 off
    EXPECT_FALSE(w->CheckBoxes[5]->isChecked());
    EXPECT_FALSE(w->CheckBoxes[5]->isEnabled());
    // Checking the parent box again enables "Ask One by One" but does not check it, so it needs
    // its own click.
    w->CheckBoxes[4]->click();
    w->CheckBoxes[5]->click();
    const std::string tii = test::RealOutput("pdb/1tii.pdb");
    if (tii.empty()) GTEST_SKIP() << "pdb/1tii.pdb not found beside the project; skipped";
    prompts.AnswerOpen(tii);
    // One answer for each question the run is expected to ask; the count of four is checked below.
    for (int k = 0; k < 4; ++k) prompts.AnswerQuestion(true);
    const std::string out = GetCurrentDir() + "/1tii_H.pdb";
    prompts.AnswerSave(out);
    Run(w, "AddHydrogenAtomstoPDBData1");
    int questions = 0;
    for (const auto& a : prompts.History())
        if (a.Kind == "Question") {
            ++questions;
            EXPECT_EQ(a.Text.rfind("Would you like to protonate HIS #", 0), 0u) << a.Text;
        }
    EXPECT_EQ(questions, 4);
    EXPECT_EQ(SavedAtoms(out), 5469 + 5339);
}

TEST_F(HydrogenAdderWindowsTest, NucleicAcidWindowSavesTheTrinucleotideWithItsHydrogens) {
    auto* w = Open<TForm124>("AddHydrogenAtomstoNucleicAcidPDBbyATOMRecord1", "Form124");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Add Hydrogen Atoms to Nucleic Acid PDB");
    prompts.AnswerOpen(test::OwnFixture("biopolymer/1bna_A1-3.pdb"));
    const std::string out = GetCurrentDir() + "/dna_H.pdb";
    prompts.AnswerSave(out);
    Run(w, "AddHydrogenAtomstoNucleicAcidPDBbyATOMRecord1");
    EXPECT_EQ(SavedAtoms(out), 57 + 35);
    EXPECT_EQ(ws().log.Entries().back(), "Done.");
}

}  // namespace
}  // namespace vexel
