// The panel's "Nucleotide", "Saccharide", "Skip" and manual definition buttons through the
// fragmentation engine, with the boxes filled through the pick interface of the main view.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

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

// A model of recognised residues without any hydrogen atom (a PDB entry as published): every
// automatic cut finds nothing and says why right after its count, naming the tool that adds the
// hydrogens of the residues' kind. One hydrogen, or residues the builder did not recognise,
// and it says nothing.
TEST_F(FragmentationPanelCutsTest, CutsOfAModelWithoutHydrogensNameTheToolThatAddsThem) {
    const std::string protein =
        "### The model has no hydrogen atom: add them with FMO > PDB Utilities > Add Hydrogen Atoms to Protein "
        "PDB by ATOM Record, then load the file written.";
    const std::string nucleic =
        "### The model has no hydrogen atom: add them with FMO > PDB Utilities > Add Hydrogen Atoms to Nucleic "
        "Acid PDB by ATOM Record, then load the file written.";
    // Gly-Gly without hydrogens: N CA C O N CA C O OXT.
    Chain heavy;
    heavy.symbols = {"N", "C", "C", "O", "N", "C", "C", "O", "O"};
    heavy.bonds = {{1, 2}, {2, 3}, {3, 4}, {3, 5}, {5, 6}, {6, 7}, {7, 8}, {7, 9}};
    Chain withH = heavy;
    withH.Bond(1, withH.Add("H"));
    struct Case {
        const char* what;
        const Chain* chain;
        std::vector<ResidueType> recognised;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"amino acids", &heavy, {GLY}, {protein}},
        {"nucleotides", &heavy, {AMP, TMP}, {nucleic}},
        {"both", &heavy, {ALA, CMP}, {protein, nucleic}},
        {"unknown residues only", &heavy, {UnknownResidue}, {}},
        {"no residues", &heavy, {}, {}},
        {"one hydrogen", &withH, {GLY}, {}},
    };
    for (const Case& c : cases)
        for (const char* button : {"Button4", "Button1", "Button13"}) {
            SCOPED_TRACE(std::string(c.what) + " " + button);
            w.log.Clear();
            EnginePanel(*c.chain);
            w.mol.ResidueTypeCount.fill(0);
            for (ResidueType t : c.recognised) ++w.mol.ResidueTypeCount[t];
            Click(button);
            const std::vector<std::string> lines = w.log.Lines();
            const auto found = std::find(lines.begin(), lines.end(), "*** 0 Fractioning Point : Found");
            ASSERT_NE(found, lines.end());
            const auto after = static_cast<std::ptrdiff_t>(c.lines.size());
            ASSERT_GT(lines.end() - found, after + 1);
            EXPECT_EQ(std::vector<std::string>(found + 1, found + 1 + after), c.lines);
            EXPECT_EQ(found[after + 1].rfind("Automatic Definition", 0), 0u);
            EXPECT_TRUE(M().Enabled("Button3"));
        }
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
