// "Load Def. File" of every FMO panel on the definition file of every panel: the layouts a
// panel takes load, the others end with the invalid-format message and the panel's reset.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fmo/FmoVersion.h"
#include "fmo/FragmentDefinitionFile.h"
#include "fmo/FragmentationEngine.h"
#include "platform/FileIO.h"
#include "platform/Log.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefinitionInvalidFormat = "Warning : Invalid format was found. Please check the loaded file.";

class DefinitionAcrossPanels : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    // C1-C2-N3-C4(-O5)-H6: one molecule, the reset asks nothing.
    void SetUp() override {
        FmoWorld::SetUp();
        BondedAtoms({"C", "C", "N", "C", "O", "H"}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}});
    }

    // Two fragments cut at C2-N3, the second in layer 2, as the panel of `writer` saves them.
    static std::string SavedBy(FmoGeneration writer) {
        FmoState saved;
        saved.FMOBND_List.Add("         2         3");
        saved.FMO_Charge = {0, -1};
        saved.FMO_Subsystem = {1, 2};
        saved.FMO_FragName = {"Ala1", "Gly2"};
        saved.FMO_FragLayer = {1, 2};
        saved.FMO_ActiveFrag = {0, 1};
        saved.FMO_ActiveAtom = {4, 5};
        Log log;
        const std::string path = (fs::current_path() / "saved.def").string();
        EXPECT_TRUE(WriteFileAtomically(
            path, FragmentDefinitionText(saved, {}, log, nullptr, DefinitionLayout(FmoVersionRow(writer)))));
        return path;
    }
};

TEST_F(DefinitionAcrossPanels, EachPanelLoadsTheLayoutsItsVersionTakesAndRefusesTheOthers) {
    using G = FmoGeneration;
    const struct {
        G panel, file;
        bool loads;
    } cases[] = {
        // The 5.5 panel reads subsystems: the older layouts, which have none, are not its own.
        {G::Fmo55, G::Fmo55, true},  {G::Fmo55, G::Fmo54, false}, {G::Fmo55, G::Fmo53, false},
        {G::Fmo55, G::Fmo41, false},
        // 5.4 and 5.3 pass over the subsystems of a 5.5 file; a 4.1 file lacks their active sections.
        {G::Fmo54, G::Fmo55, true},  {G::Fmo54, G::Fmo54, true},  {G::Fmo54, G::Fmo53, true},
        {G::Fmo54, G::Fmo41, false}, {G::Fmo53, G::Fmo55, true},  {G::Fmo53, G::Fmo54, true},
        {G::Fmo53, G::Fmo53, true},  {G::Fmo53, G::Fmo41, false},
        // 4.1 reads its four sections from every panel's file.
        {G::Fmo41, G::Fmo55, true},  {G::Fmo41, G::Fmo54, true},  {G::Fmo41, G::Fmo53, true},
        {G::Fmo41, G::Fmo41, true},
    };
    for (const auto& c : cases) {
        const FmoVersionTraits& panelRow = FmoVersionRow(c.panel);
        SCOPED_TRACE(std::string(panelRow.Version) + " panel, " + FmoVersionRow(c.file).Version + " file");
        fmo = FmoState{};
        VersionPanel(panelRow, engine);
        Click("Button7");
        ASSERT_TRUE(M().Enabled("Button5"));
        const size_t shown = Messages().size();
        w.prompts.AnswerOpen(SavedBy(c.file));
        Click("Button5");
        if (!c.loads) {
            ASSERT_EQ(Messages().size(), shown + 1);
            EXPECT_EQ(Messages().back(), kDefinitionInvalidFormat);
            EXPECT_EQ(w.mol.FP_Mark[1], "");
            EXPECT_EQ(w.mol.FP_Mark[2], "");
            EXPECT_TRUE(panel->Work.Paired1.Empty());
            EXPECT_TRUE(fmo.preFMO_Charge.empty());
            EXPECT_TRUE(fmo.preFMO_FragName.empty());
            EXPECT_FALSE(fmo.FMO_TwoLayer);
            continue;
        }
        EXPECT_EQ(Messages().size(), shown);
        EXPECT_EQ(w.mol.FP_Mark[1], "A");
        EXPECT_EQ(w.mol.FP_Mark[2], "B");
        EXPECT_EQ(panel->Work.Paired1, TStringList{"2"});
        EXPECT_EQ(panel->Work.Paired2, TStringList{"3"});
        EXPECT_TRUE(M().Enabled("Button3"));
        EXPECT_EQ(fmo.preFMO_Charge, (std::vector<int32_t>{0, -1}));
        EXPECT_EQ(fmo.preFMO_FragName, (std::vector<std::string>{"Ala1", "Gly2"}));
        EXPECT_EQ(fmo.preFMO_FragLayer, (std::vector<int32_t>{1, 2}));
        EXPECT_TRUE(fmo.FMO_TwoLayer);
        EXPECT_FALSE(M().Checked("CheckBox2"));
        // Only the 5.5 panel takes subsystems, and only from a file that has them.
        const std::vector<int32_t> subsystems =
            c.panel == G::Fmo55 && c.file == G::Fmo55 ? std::vector<int32_t>{1, 2} : std::vector<int32_t>{};
        EXPECT_EQ(fmo.preFMO_Subsystem, subsystems);
    }
}

}  // namespace
}  // namespace vexel::test
