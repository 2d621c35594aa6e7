// The file dialogs of the job windows (MOPAC, UTChem, Gaussian utilities, SSH settings) and of the
// "Closely Located Atoms" window ask in the main window's shared dialog, on the entry of its
// filter list that names their kind, so the rest of the list ("All files" among it) stays offered.
#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "jobs/ui/GaussianUtilitiesWindow.h"
#include "jobs/ui/MopacInputWindow.h"
#include "jobs/ui/SshConnectionWindow.h"
#include "jobs/ui/UTChemInputWindow.h"
#include "model/OpenDialogFilter.h"
#include "model/SaveDialogFilter.h"
#include "model/StructureText.h"
#include "platform/Prompts.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class JobAndToolDialogs : public StartedMainWindow {
protected:
    // Water, and an oxygen 2 Angstrom away for the search to find.
    void LoadModel() {
        // The coordinates are stored by column, so atom i is x[i], y[i], z[i]; atom 4 at (0, 0, 2)
        // lies 2 Angstrom from the oxygen at the origin.
        std::string text;
        const char* sym[4] = {"O", "H", "H", "O"};
        const double x[4] = {0, 0.957, -0.24, 0}, y[4] = {0, 0, 0.927, 0}, z[4] = {0, 0, 0, 2};
        for (int i = 0; i < 4; ++i) text += ShortAtomLine(i + 1, sym[i], x[i], y[i], z[i]) + "\n";
        // The bonds are written from both ends: atom 1 lists 2 and 3, and these two list 1. Atom 4
        // has no CONECT line.
        text += ConectLine(1, {2, 3}) + "\n" + ConectLine(2, {1}) + "\n" + ConectLine(3, {1}) + "\n";
        form->CommandLineWakeUp(WriteTempFile("water.pdb", text));
        ASSERT_EQ(ws().mol.MaxAtmNum, 4);
    }
};

// Runs a table of cases, each of which makes one window ask for a file, and compares the recorded
// request with the shared filter list. The order of the table matters: some cases work on a window
// that an earlier one opened, so they cannot be moved or run alone.
TEST_F(JobAndToolDialogs, EachDialogAsksOnItsEntryOfTheSharedList) {
    LoadModel();
    ws().settings.SCRATCH = TempDir();
    TForm121* cla = nullptr;
    TForm42* ssh = nullptr;
    struct Case {
        const char* what;
        std::function<void()> ask;  // opens the window if needed and presses the button
        const char* kind;
        const char* title;
        // Counts from 1, so the matching entry of the parsed list is at filterIndex - 1.
        int filterIndex;
        const char* entry;
    };
    // The lambdas capture by reference, so the window pointers set in one case are seen by the
    // later ones. A failed ASSERT inside a lambda leaves only that lambda; the loop below then
    // stops the test if no dialog was asked for.
    const std::vector<Case> cases = {
        {"Save As MOPAC Input",
         [&] {
             Item("MOPAC")->trigger();
             auto* w = Window<TForm61>("Form61");
             ASSERT_NE(w, nullptr);
             w->Button4->click();
             w->Button2->click();
         },
         "SaveFile", "Save As MOPAC input file", kSaveFilterMopacInput, "MOPAC input file ( *.dat )"},
        {"Save As UTChem Input",
         [&] {
             Item("UTChem1")->trigger();
             auto* w = Window<TForm54>("Form54");
             ASSERT_NE(w, nullptr);
             w->Button2->click();
             w->Button3->click();
         },
         "SaveFile", "Save As UTChem input file", kSaveFilterUTChemInput, "UTChem input file ( *.ut )"},
        {"Load Checkpoint",
         [&] {
             Item("GaussianUtilities1")->trigger();
             auto* w = Window<TForm37>("Form37");
             ASSERT_NE(w, nullptr);
             w->Button3->click();
         },
         "OpenFile", "Load Gaussian check file", kOpenFilterGaussianCheck, "Gaussian check ( *.chk )"},
        {"Load Formatted Checkpoint",
         [&] {
             // Takes the window that the checkpoint case left open, and closes it when done.
             auto* w = Window<TForm37>("Form37");
             ASSERT_NE(w, nullptr);
             w->Button4->click();
             w->close();
         },
         "OpenFile", "Load Gaussian formatted check file", kOpenFilterFormattedCheck,
         "Gaussian formatted check ( *.fch )"},
        {"Closely Located Atoms picture as PNG",
         [&] {
             form->ItemClicked("FindCloselyLocatedAtoms1");
             cla = form->findChild<TForm121*>();
             ASSERT_NE(cla, nullptr);
             cla->Button1->click();
             ASSERT_TRUE(cla->Button5->isEnabled());
             // The picture format is chosen first; Button5 then opens the save dialog for it, here
             // and in the bitmap case.
             cla->PngButton->click();
             cla->Button5->click();
         },
         "SaveFile", "Save As PNG", kSaveFilterPng, "PNG file ( *.png )"},
        {"Closely Located Atoms picture as bitmap",
         [&] {
             ASSERT_NE(cla, nullptr);
             cla->BitmapButton->click();
             cla->Button5->click();
         },
         "SaveFile", "Save As Bitmap", kSaveFilterBitmap, "Bitmap file ( *.bmp )"},
        {"Save Closely Located Atoms As PDB",
         [&] {
             ASSERT_NE(cla, nullptr);
             ASSERT_TRUE(cla->Button6->isEnabled());
             cla->Button6->click();
             cla->close();
         },
         "SaveFile", "Save Closely Located Atoms As PDB", kSaveFilterPdb, "PDB file ( *.pdb )"},
        {"Private Key File",
         [&] {
             // No menu item opens the settings window; its opener is called as the program would.
             ssh = ShowSshConnectionWindow(
                 SshConnectionEnv{ws().remoteServer, ws().settings, *ws().ini.SettingsIni, prompts}, form.get());
             ASSERT_NE(ssh, nullptr);
             ssh->Button2->click();
             ssh->Button4->click();
         },
         "OpenFile", "Specify Private Key File for SSH Authentication", kOpenFilterAllFiles, "All files ( *.* )"},
    };
    // The kind of a case decides three things: which queue gets the answer, which shared filter is
    // expected and which text the second entry must have.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool save = std::string(c.kind) == "SaveFile";
        // Cancelled: nothing is written or chosen.
        if (save)
            prompts.AnswerSave("");
        else
            prompts.AnswerOpen("");
        // The history grows over the whole table, so the size before the step shows that this step
        // asked exactly once.
        const size_t asked = prompts.History().size();
        c.ask();
        ProcessDeletes();
        ASSERT_EQ(prompts.History().size(), asked + 1);
        const ScriptedPrompts::Asked& a = prompts.History().back();
        EXPECT_EQ(a.Kind, c.kind);
        EXPECT_EQ(a.Options.Title, c.title);
        EXPECT_EQ(a.Options.Filter, save ? kSaveDialog1Filter : kOpenDialog1Filter);
        EXPECT_EQ(a.Options.FilterIndex, c.filterIndex);
        const std::vector<FileFilter> entries = ParseFileFilter(a.Options.Filter);
        // Guards the two lookups below, since ADD_FAILURE does not leave the loop body. With
        // filterIndex 1 the list must have at least two entries, which makes both entries[0] and
        // entries[1] valid.
        if (entries.size() <= static_cast<size_t>(c.filterIndex)) {
            ADD_FAILURE() << "the dialog offers " << entries.size() << " entries";
            continue;
        }
        EXPECT_EQ(entries[static_cast<size_t>(c.filterIndex - 1)].Description, c.entry);
        // The second entry belongs to the shared list whatever the case asks for, so a dialog that
        // offered only its own kind would fail here.
        EXPECT_EQ(entries[1].Description, save ? "Text file ( *.txt )" : "All files ( *.* )");
    }
    // An answer left over would mean that a dialog of the other kind, or none, was opened.
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

}  // namespace
}  // namespace vexel::test
