// "Save As Def File" and "Load Def File" of the elongation window: the written layout, the
// reading rules and their limits, and what a load may enable.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "elg/ElgDefinitionFile.h"
#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWindow.h"
#include "fmo/FragmentDefinitionFile.h"
#include "platform/Format.h"
#include "platform/Version.h"
#include "tests/elg/ElgPolymers.h"
#include "tests/elg/ElgWorld.h"

namespace vexel::test {
namespace {

// Checks the elongation window's fragment definition text in both directions: what is written from
// bond pairs and charges, and what a loaded text leaves behind. Each test starts on a new
// four-alanine chain with the window open and Button1 clicked, because the pairs in the texts are
// atom serials of that chain. Loads go through a real file whose name is queued as the dialog's
// answer before the click; the results are read from the work lists, the pending charges, the atom
// marks and the buttons. The writing tests fill the fmo lists directly and compare the text line
// by line.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

// Built from ProgramVersion, so the expected text follows a version change. The load tests reuse
// it as a first line the reader accepts.
std::string Header() { return std::string("ELG fragment definition file created by ") + ProgramVersion; }

class ElgDefinitionFile : public ElgWorld {
protected:
    // The chain has 43 atoms numbered in build order. Residue 1 takes 1 to 12: N 1, CA 2, its
    // hydrogen 3, the N hydrogens 4 to 6, CB 7 with 8 to 10, C 11 and O 12. A change in that order
    // shifts the serials hard-coded below.
    void SetUp() override {
        ElgWorld::SetUp();
        const Peptide p = Peptide::Build("AAAA", false, false);
        Build(p.symbols, p.bonds);
        Open();
        Click("Button1");
    }
    FragmentationLists& Work() { return windows.Form166->Lists.Work; }
    // Binary mode keeps the \r\n of the text as given, and the temporary stream closes the file at
    // the end of its statement, before the click reads it. The answer has to be queued before the
    // click, which opens the dialog.
    void Load(const std::string& text, const std::string& name = "cut.def") {
        std::ofstream(name, std::ios::binary) << text;
        w.prompts.AnswerOpen(name);
        Click("Button11");
    }
};

// Charges are numbered from 0, so the wrap after ten fields shows in the values: 11 charges give a
// full row and then "   10", while exactly 10 give one row and no empty second one.
TEST_F(ElgDefinitionFile, WrittenWithPairsAndChargesOnly) {
    struct Case {
        int units;
        bool active;
        std::vector<std::string> chargeLines;
        int blanksBeforeEnd;
    };
    const std::vector<Case> cases = {
        {11, false, {"    0    1    2    3    4    5    6    7    8    9", "   10"}, 2},
        {10, true, {"    0    1    2    3    4    5    6    7    8    9"}, 1},
        {0, false, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        fmo.FMO_Charge.clear();
        for (int q = 0; q < c.units; ++q) fmo.FMO_Charge.push_back(q);
        fmo.FMO_ActiveAtom = c.active ? std::vector<int32_t>{3} : std::vector<int32_t>{};
        // Subsystems are set in each case and an active atom in one, yet the expected lines hold
        // no section for either; that is how the pairs-and-charges-only layout is proved.
        fmo.FMO_Subsystem = {1, 1};
        fmo.FMOBND_List.Clear();
        fmo.FMOBND_List.Add("        12        15");
        std::vector<std::string> expected = {Header(), kDefinitionRuler, "[Bond Fractioning Point] : format 2I10",
                                             "        12        15", "", "[Fragment Charge] : format 10I5"};
        expected.insert(expected.end(), c.chargeLines.begin(), c.chargeLines.end());
        for (int b = 0; b < c.blanksBeforeEnd; ++b) expected.push_back("");
        expected.push_back("[End of Definition]");
        const std::string text = FragmentDefinitionText(fmo, Work().NonBondedFPList, w.log, nullptr, kElgDefinition);
        EXPECT_EQ(Split(text), expected);
        // Split drops a trailing \r, so the comparison above would also pass with bare \n. This
        // pins the header line's end to \r\n.
        EXPECT_EQ(text.find("\r\n"), Header().size());
    }
}

TEST_F(ElgDefinitionFile, SaveAsksTheElgDialogAndLeavesOutBadBondLines) {
    w.mol.CurrentFileName = TempDir() + "/chain.pdb";
    fmo.FMOBND_List.Clear();
    fmo.FMOBND_List.Add("         5         7");
    fmo.FMOBND_List.Add("  too short");
    fmo.FMO_Charge = {1, 0};
    w.prompts.AnswerSave(TempDir() + "/chain.def");
    ElgSaveDefFile(*windows.Form166);
    const auto& asked = w.prompts.History().back();
    EXPECT_EQ(asked.Text, "Save As ELG Fractioning Point Definition File");
    EXPECT_EQ(asked.Options.FilterIndex, 14);
    EXPECT_EQ(asked.Options.FileName, "chain");
    EXPECT_EQ(asked.Options.InitialDir, TempDir());
    std::ifstream in(TempDir() + "/chain.def", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const auto lines = Split(s.str());
    // Guards the indexing below; a short file would otherwise be read past its end.
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[3], "         5         7");
    EXPECT_EQ(lines[4], "");
    EXPECT_TRUE(Logged("### WARNING : Invalid Bond Fractioning Point Found."));
    EXPECT_TRUE(Logged("### Check the FMOBND_List.txt"));
    // Cancel writes nothing and asks nothing more.
    w.prompts.AnswerSave("");
    ElgSaveDefFile(*windows.Form166);
    // Zero pending answers shows that the empty reply was really consumed, so the dialog did open
    // the second time.
    EXPECT_EQ(w.prompts.PendingAnswers(), 0u);
}

// Files in the written layout, and the reader's limits.
TEST_F(ElgDefinitionFile, ReadingRules) {
    const std::string ruler = std::string(kDefinitionRuler) + "\r\n";
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> paired1, paired2;
        std::vector<int32_t> charges;
        bool invalid;
    };
    // In the second case ten fields of five plus two trailing spaces make 52 characters: that row
    // is dropped whole, but reading goes on, giving 1, -1, 2. A missing final line break loses
    // neither a pair nor a charge. Serial 9999 is beyond the 43 atoms, and 0x9 is refused rather
    // than read as hexadecimal.
    const std::vector<Case> cases = {
        {"own layout, eleven charges",
         Header() + "\r\n" + ruler + "[Bond Fractioning Point] : format 2I10\r\n         2         9\r\n\r\n"
             "[Fragment Charge] : format 10I5\r\n    0    1    2    3    4    5    6    7    8    9\r\n   10\r\n\r\n\r\n"
             "[End of Definition]\r\n",
         {"2"}, {"9"}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, false},
        {"other-case header, a 52-character charge line skipped",
         "fmo FRAGMENT definition file\r\n" + ruler + "[BOND FRACTIONING POINT]\r\n         2         9\r\n\r\n"
             "[fragment charge]\r\n    1   -1\r\n    0    0    0    0    0    0    0    0    0    0  \r\n    2\r\n\r\n",
         {"2"}, {"9"}, {1, -1, 2}, false},
        {"ends right after its last pair", Header() + "\r\n" + ruler + "[Bond Fractioning Point]\r\n         2         9",
         {"2"}, {"9"}, {}, false},
        {"ends right after its last charge",
         Header() + "\r\n" + ruler + "[Bond Fractioning Point]\r\n         2         9\r\n\r\n[Fragment Charge]\r\n    1",
         {"2"}, {"9"}, {1}, false},
        {"atom outside the model", Header() + "\r\n" + ruler + "[Bond Fractioning Point]\r\n         2      9999\r\n\r\n",
         {}, {}, {}, true},
        {"a pair field that is no number", Header() + "\r\n" + ruler + "[Bond Fractioning Point]\r\n         2       0x9\r\n",
         {}, {}, {}, true},
        {"no bond section", Header() + "\r\n" + ruler + "[Fragment Charge]\r\n    1\r\n", {}, {}, {}, true},
        {"empty file", "", {}, {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pairs from the previous case would otherwise stay in the work lists, since loads add to
        // them.
        Click("Button1");
        // New prompts per case, so that Shown cannot find the warning of an earlier one.
        w.prompts = ScriptedPrompts{};
        Load(c.text);
        EXPECT_EQ(Work().Paired1.Lines(), c.paired1);
        EXPECT_EQ(Work().Paired2.Lines(), c.paired2);
        // Loaded charges are expected in preFMO_Charge, not in the FMO_Charge list that the
        // writing tests fill.
        EXPECT_EQ(fmo.preFMO_Charge, c.charges);
        EXPECT_EQ(Shown("Warning : Invalid format was found. Please check the loaded file."), c.invalid);
        // A reset follows an invalid file; a read one enables the definition run, never the save.
        EXPECT_EQ(M().Enabled("Button5"), !c.invalid);
        EXPECT_FALSE(M().Enabled("Button12"));
        if (!c.invalid) {
            // The first field of a pair is the BDA, marked "A", and the second the BAA, marked
            // "B".
            EXPECT_EQ(Mark(2), "A");
            EXPECT_EQ(Mark(9), "B");
        } else {
            EXPECT_EQ(Mark(2), "");
        }
    }
    // The prompts were replaced in each round, so this is the first question of the last case.
    const auto& asked = w.prompts.History().front();
    EXPECT_EQ(asked.Text, "Load ELG Fractioning Point Definition File");
    EXPECT_EQ(asked.Options.FilterIndex, 20);
}

TEST_F(ElgDefinitionFile, MissingFileAndForeignFile) {
    w.prompts.AnswerOpen("");
    Click("Button11");
    EXPECT_TRUE(Shown("Warning: Specify Fragment Definition File."));
    // The bond section is well formed, so only the first line can be the reason that no pair is
    // taken. Unlike an invalid file, this one ends with Button5 enabled.
    Load("Some other text\r\n[Bond Fractioning Point]\r\n         2         9\r\n");
    EXPECT_TRUE(Work().Paired1.Empty());
    EXPECT_EQ(Mark(2), "");
    EXPECT_TRUE(M().Enabled("Button5"));
}

// A second load adds no pair again and names an unsupported BDA once; an atom that is a BDA in
// one pair and a BAA in a later one ends "B".
TEST_F(ElgDefinitionFile, LoadedTwiceKeepsOneCopyOfEachPair) {
    // The pairs below rely on these serials: atom 1 is an unsupported BDA, atom 7 a carbon.
    ASSERT_EQ(SymbolOf(w.mol, 1), "N");
    ASSERT_EQ(SymbolOf(w.mol, 7), "C");
    const std::string text = Header() + "\r\n" + kDefinitionRuler +
                             "\r\n[Bond Fractioning Point]\r\n         1         2\r\n         7         1\r\n\r\n";
    Load(text);
    EXPECT_TRUE(Logged("### Unsupported element for BDA is found in def file. ###"));
    // No reset in between, so the lists still hold the first load's entries and a repeated pair
    // would show up as a third and fourth line.
    Load(text);
    EXPECT_EQ(Work().Paired1.Lines(), (std::vector<std::string>{"1", "7"}));
    EXPECT_EQ(Work().Paired2.Lines(), (std::vector<std::string>{"2", "1"}));
    EXPECT_EQ(Work().UnsupportedBDAList.Lines(), std::vector<std::string>{"1"});
    EXPECT_EQ(Mark(1), "B");
    // FP_Element is indexed by serial minus one, so entry 0 belongs to atom 1.
    EXPECT_EQ(w.mol.FP_Element[0], "N");
}

TEST_F(ElgDefinitionFile, TwoUnsupportedBdasGiveThePluralLine) {
    // Atom 1 is the N-terminal nitrogen, the carbonyl oxygen of residue 1 is an O.
    int32_t o = 0;
    // The lowest-numbered oxygen is atom 12, and the carbonyl carbon was added just before it, so
    // o - 1 is its bonded partner 11. The second pair is then 12 and 11, in the same ten-wide
    // fields as the first.
    for (int32_t s = 1; s <= w.mol.MaxAtmNum && o == 0; ++s)
        if (SymbolOf(w.mol, s) == "O") o = s;
    Load(Header() + "\r\n" + kDefinitionRuler + "\r\n[Bond Fractioning Point]\r\n         1         2\r\n" +
         Format("%10d%10d", o, o - 1) + "\r\n\r\n");
    EXPECT_TRUE(Logged("### Unsupported elements for BDA are found in def file. ###"));
    EXPECT_EQ(Work().UnsupportedBDAList.Count(), 2);
}

}  // namespace
}  // namespace vexel::test
