// The panel's "Nucleotide", "Saccharide", "Skip" and manual definition buttons through the
// fragmentation engine, with the boxes filled through the pick interface of the main view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fmo/FragmentationEngine.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/NucleicSugarChains.h"

namespace vexel::test {
namespace {

class FragmentationPanelCutsTest : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    FmoPanel& EnginePanel(const Chain& ch) {
        Atoms(ch.symbols);
        const auto n = ch.symbols.size();
        std::vector<std::vector<int32_t>> partners(n + 1);
        for (auto [a, b] : ch.bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        w.mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            std::sort(partners[s].begin(), partners[s].end());
            w.mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                w.mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
        FmoPanelEnv env = Env();
        env.engine = &engine;
        panel = std::make_unique<FmoPanel>(std::move(env));
        Click("Button7");
        return *panel;
    }
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string Mark(int32_t s) const { return w.mol.FP_Mark[static_cast<size_t>(s - 1)]; }
};

TEST_F(FragmentationPanelCutsTest, NucleotideButtonCutsAndEnablesTheDefinitionRun) {
    const Nucleotides ch = Nucleotides::Build(2);
    EnginePanel(ch);
    ASSERT_TRUE(M().Enabled("Button1"));
    M().UserSetChecked("CheckBox25", true);
    Click("Button1");
    EXPECT_TRUE(Logged("*** 1 Fractioning Point : Found"));
    EXPECT_EQ(Mark(ch.c3[0]), "A");
    EXPECT_EQ(Mark(ch.o3[0]), "B");
    EXPECT_TRUE(M().Enabled("Button3"));
    for (const char* b : {"Button4", "Button1", "Button13", "Button14"}) EXPECT_TRUE(M().Enabled(b)) << b;
    Click("Button3");
    EXPECT_EQ(w.session.NumFrag, 2);
}

TEST_F(FragmentationPanelCutsTest, SaccharideAndSkip) {
    const Disaccharide ch = Disaccharide::Build();
    EnginePanel(ch);
    ASSERT_FALSE(M().Enabled("Button3"));
    Click("Button14");
    EXPECT_TRUE(M().Enabled("Button3"));
    Click("Button13");
    EXPECT_EQ(Mark(ch.anomeric), "A");
    EXPECT_EQ(Mark(ch.glycosidic), "B");
    EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polysaccharide"));
}

// The main view fills the boxes and runs the definition through the panel's pick interface;
// Undefine and Exchange read the same boxes.
TEST_F(FragmentationPanelCutsTest, PicksDefineUndefineAndExchange) {
    const Nucleotides ch = Nucleotides::Build(2);
    FmoPanel& p = EnginePanel(ch);
    FmoPickPanel& pick = p;
    const int32_t c5 = ch.c5[1], c4 = ch.c5[1] + 3;
    pick.SetBdaText(std::to_string(c5));
    pick.SetBaaText(std::to_string(c4));
    pick.ManualDefineFP();
    EXPECT_TRUE(Logged("New Fractioning Points : " + std::to_string(c5) + " - " + std::to_string(c4)));
    EXPECT_TRUE(M().Enabled("Button3"));
    EXPECT_FALSE(M().Enabled("Button6"));
    Click("Button15");
    EXPECT_EQ(pick.BdaText(), std::to_string(c4));
    EXPECT_EQ(Mark(c4), "A");
    EXPECT_EQ(Mark(c5), "B");
    Click("Button11");
    EXPECT_TRUE(Logged("Undefined Fractioning Points : " + std::to_string(c4) + " - " + std::to_string(c5)));
    EXPECT_EQ(Mark(c4), "");
    EXPECT_TRUE(p.Work.Paired1.Empty());
}

}  // namespace
}  // namespace vexel::test
