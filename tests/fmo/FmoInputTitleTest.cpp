// The title line of $DATA on every panel version: it starts as the model's file name, and a
// control character in that name becomes a blank, so the input is the one the name with blanks
// gives (a line break would start a line of its own: "x<LF>touch y.pdb").
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fmo/FmoCommands.h"
#include "fmo/FmoInputWriter.h"
#include "tests/fmo/FmoInputWorld.h"
#include "tests/support/ControlCharacterNames.h"

namespace vexel::test {
namespace {

class FmoInputTitleNames : public FmoInputWorld {
protected:
    // The input of two fragments, written on the panel of the version opened from the menu.
    std::vector<std::string> InputOf(const char* version, const std::string& fileName) {
        TwoFragments("C");
        w.mol.CurrentFileName = "/data/pdb/" + fileName;
        w.settings.FMOVersion = version;
        windows.Form156.reset();
        ModelContext ctx = w.Context();
        FmoPanelEnv env = Env();
        env.picks = &picks;
        FmoPanel* p = FMOInput1Click(ctx, windows, std::move(env));
        if (!p) {
            ADD_FAILURE() << "no panel";
            return {};
        }
        ControlModel& m = p->Controls;
        m.SetItemIndex("ComboBox5", m.IndexOfItem("ComboBox5", "STO-3G"));
        const FmoInputText t = BuildFmoInput(*p);
        EXPECT_TRUE(t.Ok) << t.Refusal;
        return t.Lines;
    }
    FmoWindows windows;
};

TEST_F(FmoInputTitleNames, ControlCharactersOfTheFileNameBecomeBlanksInTheTitle) {
    for (const char* version : {"5.5", "5.4", "5.3", "4.1"}) {
        for (const ControlCharacterName& c : ControlCharacterNames()) {
            SCOPED_TRACE(std::string(version) + " " + testing::PrintToString(c.name));
            const std::vector<std::string> blanked = InputOf(version, c.blanked);
            const auto data = std::find(blanked.begin(), blanked.end(), " $DATA");
            ASSERT_TRUE(data != blanked.end() && data + 1 != blanked.end());
            EXPECT_EQ(data[1], " FMO calculation : " + c.blanked);
            EXPECT_EQ(InputOf(version, c.name), blanked);
        }
    }
}

}  // namespace
}  // namespace vexel::test
