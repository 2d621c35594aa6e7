// The output readers of the main menu and the Browse buttons of the tool windows ask for their
// file in the shared open dialog, on the entry of its filter list that names their kind, so the
// rest of the list ("All files" among it) stays offered.
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "biopolymer/ui/ContactWaterWindows.h"
#include "fmo/ui/OutputDifferenceWindow.h"
#include "model/OpenDialogFilter.h"
#include "platform/Prompts.h"
#include "results/ui/LevelWindows.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class ReaderOpenDialogs : public StartedMainWindow {
protected:
    // Cancels the dialog that `ask` opens and checks its title and its entry of the shared list.
    void ExpectAskedOnEntry(const std::function<void()>& ask, const char* title, int filterIndex, const char* entry) {
        const size_t asked = prompts.History().size();
        prompts.AnswerOpen("");  // cancelled: nothing is read
        ask();
        ASSERT_EQ(prompts.History().size(), asked + 1);
        const ScriptedPrompts::Asked& a = prompts.History().back();
        EXPECT_EQ(a.Kind, "OpenFile");
        EXPECT_EQ(a.Options.Title, title);
        EXPECT_EQ(a.Options.Filter, kOpenDialog1Filter);
        EXPECT_EQ(a.Options.FilterIndex, filterIndex);
        const std::vector<FileFilter> entries = ParseFileFilter(a.Options.Filter);
        ASSERT_EQ(entries.size(), 25u) << "the dialog offers " << entries.size() << " entries";
        EXPECT_EQ(entries[static_cast<size_t>(filterIndex - 1)].Description, entry);
        EXPECT_EQ(entries[1].Description, "All files ( *.* )");
    }
};

TEST_F(ReaderOpenDialogs, EachReaderAsksOnItsEntryOfTheSharedList) {
    struct Case {
        const char* item;
        const char* title;
        int filterIndex;
        const char* entry;
    };
    const std::vector<Case> cases = {
        {"LoadNewGaussian", "Load new Gaussian Output File for Optimized Geometry", 6, "Gaussian output ( *.out/*.log )"},
        {"LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1", "Load new WinGamess Output (*.out) File", 4,
         "Gamess output ( *out/*.log )"},
        {"LoadUTChemOutputatom1", "Load new UTChem ( *.fullatom ) File", 17, "UTChem fullatom ( *.fullatom )"},
        {"LoadMOPACOutputforOptimizedGeometry1", "Load new MOPAC Output File for Optimized Geometry", 14,
         "MOPAC output ( *.out )"},
        {"LoadNewGAMESSPunchpunforCubeMO", "Load new GAMESS Punch File for $CUBE/Molecular Orbitals", 5,
         "Gamess punch ( *.pun )"},
        {"GaussianNormalModeVibViewer1", "Load new Gaussian Output for Normal Mode Vibration", 6,
         "Gaussian output ( *.out/*.log )"},
        {"LoadMOPACOutputforNormalModeVib1", "Load new MOPAC Output for Normal Mode Vibration", 14,
         "MOPAC output ( *.out )"},
        {"LoadFMOoutputout1", "Load new GAMESS FMO Output for PIEDA", 4, "Gamess output ( *out/*.log )"},
        {"LoadMSMSvert1", "Load new MSMS Vertex File for SES", 2, "All files ( *.* )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = Item(c.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        ExpectAskedOnEntry([item] { item->trigger(); }, c.title, c.filterIndex, c.entry);
    }
}

TEST_F(ReaderOpenDialogs, TheLevelWindowsLoadButtonsAskOnTheirProgramsEntry) {
    struct Case {
        const char* item;
        const char* form;
        const char* gamessTitle;
    };
    const std::vector<Case> cases = {
        {"GaussianMOLevelsGraphicalViewer1", "Form40", "Load new GAMESS Output for MO Eigenvalues"},
        {"GAMESSGaussianMOLevelsGraphicalViewerBeta1", "Form88", "Load new GAMESS Output for Beta MO Eigenvalues"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.form);
        Item(c.item)->trigger();
        auto* w = Window<LevelWindow>(c.form);
        ASSERT_NE(w, nullptr);
        ExpectAskedOnEntry([w] { w->Button1->click(); }, "Load new Gaussian Output for MO Eigenvalues", 6,
                           "Gaussian output ( *.out/*.log )");
        ExpectAskedOnEntry([w] { w->Button3->click(); }, c.gamessTitle, 4, "Gamess output ( *out/*.log )");
        EXPECT_FALSE(w->ScrollBar1->isEnabled());  // a cancelled dialog loads nothing
    }
}

// The output difference window's two "Brows" ask for GAMESS outputs on the same entry, and only
// a path they bring makes the window ready.
TEST_F(ReaderOpenDialogs, TheDifferenceWindowBrowsesOnTheGamessOutputEntry) {
    Item("MakeFMODifferenceFile1")->trigger();
    auto* w = Window<TForm120>("Form120");
    ASSERT_NE(w, nullptr);
    ExpectAskedOnEntry([w] { w->Button3->click(); }, "FMO1", 4, "Gamess output ( *out/*.log )");
    ExpectAskedOnEntry([w] { w->Button4->click(); }, "FMO2", 4, "Gamess output ( *out/*.log )");
    EXPECT_TRUE(w->Edit1->text().isEmpty());  // a cancelled dialog leaves the path as it was
    EXPECT_FALSE(w->Button1->isEnabled());
    w->close();
}

// "Find Contacting Waters": both "Browse" ask for a PDB file on the PDB entry of the shared list.
TEST_F(ReaderOpenDialogs, TheContactingWaterWindowBrowsesOnThePdbEntry) {
    Item("FindContactingWater1")->trigger();
    auto* w = Window<TForm131>("Form131");
    ASSERT_NE(w, nullptr);
    w->Edit1->setText("kept.pdb");
    ExpectAskedOnEntry([w] { w->Button1->click(); }, "PDB1 (Other than Water)", 1, "PDB files ( *.pdb/*.ent )");
    ExpectAskedOnEntry([w] { w->Button2->click(); }, "PDB2 (Water)", 1, "PDB files ( *.pdb/*.ent )");
    EXPECT_EQ(w->Edit1->text(), "kept.pdb");  // a cancelled dialog leaves the path as it was
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    w->close();
}

}  // namespace
}  // namespace vexel::test
