// The output readers of the main menu ask for their file in the shared open dialog, on the
// entry of its filter list that names their kind, so the rest of the list ("All files" among
// it) stays offered.
#include <string>
#include <vector>

#include <QAction>

#include <gtest/gtest.h>

#include "model/OpenDialogFilter.h"
#include "platform/Prompts.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class ReaderOpenDialogs : public StartedMainWindow {};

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
        {"LoadMSMSvert1", "Load new MSMS Vertex File for SES", 2, "All files ( *.* )"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QAction* item = Item(c.item);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        const size_t asked = prompts.History().size();
        prompts.AnswerOpen("");  // cancelled: nothing is read
        item->trigger();
        ASSERT_EQ(prompts.History().size(), asked + 1);
        const ScriptedPrompts::Asked& a = prompts.History().back();
        EXPECT_EQ(a.Kind, "OpenFile");
        EXPECT_EQ(a.Options.Title, c.title);
        EXPECT_EQ(a.Options.Filter, kOpenDialog1Filter);
        EXPECT_EQ(a.Options.FilterIndex, c.filterIndex);
        const std::vector<FileFilter> entries = ParseFileFilter(a.Options.Filter);
        if (entries.size() < 25u) {
            ADD_FAILURE() << "the dialog offers " << entries.size() << " entries";
            continue;
        }
        EXPECT_EQ(entries[static_cast<size_t>(c.filterIndex - 1)].Description, c.entry);
        EXPECT_EQ(entries[1].Description, "All files ( *.* )");
    }
}

}  // namespace
}  // namespace vexel::test
