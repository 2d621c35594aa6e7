// From a PDB entry without hydrogens to an FMO fragmentation, through the menu commands alone:
// hydrogens added, the panel's refusal of the TER dummy atom, the tool it names, the load and
// the cut into fragments.
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>

#include "biopolymer/ui/HydrogenAdderWindows.h"
#include "biopolymer/ui/PdbFileToolWindows.h"
#include "fmo/ui/ControlPanel55.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "tests/support/TestData.h"
#include "tests/ui/FmoPanelButtons.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class HydrogenToFmoRoad : public StartedMainWindow {
protected:
    // Opens a PDB file tool from its menu item and presses its button with the file to read
    // and the name to save under; the tool's window is gone afterwards.
    void RunFileTool(const char* item, const char* window, const std::string& input, const std::string& output) {
        ASSERT_TRUE(ItemEnabled(item)) << item;
        form->ItemClicked(item);
        QPointer<TPdbFileToolForm> w = Window<TPdbFileToolForm>(window);
        ASSERT_TRUE(w) << window;
        prompts.AnswerOpen(input);
        prompts.AnswerSave(output);
        w->Button1->click();
        ProcessDeletes();
        EXPECT_FALSE(w) << window;
        ASSERT_TRUE(FileExists(output)) << ws().log.Text();
    }
    void LoadNewPdb(const std::string& path) {
        prompts.AnswerOpen(path);
        form->ItemClicked("New1");
    }
};

TEST_F(HydrogenToFmoRoad, CrambinWithHydrogensAndTheTerSerialDeletedIsCutIntoFortyThreeFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(crambin, "gamess-fmo-5.5/1crn.pdb");
    const std::string withH = GetCurrentDir() + "/1crn_H.pdb";
    RunFileTool("AddHydrogenAtomstoPDBData1", "Form112", crambin, withH);

    // The file as the adder writes it carries a TER serial: the panel refuses its dummy atom
    // and names the tool that mends it.
    LoadNewPdb(withH);
    ASSERT_EQ(ws().mol.MaxAtmNum, 643);
    Item("FMOInput1")->trigger();
    EXPECT_EQ(Window<TForm156>("Form156"), nullptr);
    ASSERT_FALSE(prompts.Messages().empty());
    EXPECT_EQ(prompts.Messages().back().rfind("Atom #643 exists as dummy atom.", 0), 0u) << prompts.Messages().back();
    EXPECT_NE(prompts.Messages().back().find("Or use FMO menu > PDB Utilities > Delete TER Record..."),
              std::string::npos);

    const std::string mended = GetCurrentDir() + "/1crn_H_R.pdb";
    RunFileTool("DeleteTERrecordserialnumberandRenumber1", "Form136", withH, mended);
    LoadNewPdb(mended);
    ASSERT_EQ(ws().mol.MaxAtmNum, 642) << ws().log.Text();
    EXPECT_FALSE(ws().log.Contains("##### Invalid PDB #####"));
    EXPECT_EQ(ws().mol.ResSeqPDB.Count(), 46);
    for (int i = 0; i < ws().mol.MaxAtmNum; ++i) ASSERT_NE(ws().mol.AtomSymbol[i], "Du") << i;

    Item("FMOInput1")->trigger();
    TForm156* w = Window<TForm156>("Form156");
    ASSERT_NE(w, nullptr) << (prompts.Messages().empty() ? "" : prompts.Messages().back());
    CutCrambinFromThePanelButtons(w, ws());
    EXPECT_TRUE(ws().log.Contains("*** Number of Fragment :  43"));
    EXPECT_TRUE(w->Button8->isEnabled());
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
