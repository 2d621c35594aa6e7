// The hand-made fragmentation of the FMO 5.4 panel: the shared commands over the 5.4 version
// row, whose ".def" layout, ".nbf" strictness and partner rows differ from the 5.5 panel's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "edit/EditContext.h"
#include "edit/PickReceivers.h"
#include "fmo/FmoInputWriter.h"
#include "fmo/FmoVersion.h"
#include "fmo/FragmentDefinitionFile.h"
#include "fmo/FragmentFileCommands.h"
#include "fmo/FragmentationEngine.h"
#include "fmo/ManualFractioningPoints.h"
#include "fmo/NonBondedPointFile.h"
#include "fmo/ResidueSequenceFile.h"
#include "model/PdbLoader.h"
#include "platform/StringList.h"
#include "platform/Version.h"
#include "tests/fmo/FmoReferenceInput.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/PeptideChain.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace fmo54_hand {

namespace fs = std::filesystem;

// Returned by reference because its Definition pointer and its address are used directly by the
// tests and the panels.
const FmoVersionTraits& V54() { return FmoVersionRow(FmoGeneration::Fmo54); }
const FmoVersionTraits& V55() { return FmoVersionRow(FmoGeneration::Fmo55); }

std::vector<std::string> LinesOf(const std::string& text) {
    TStringList l;
    l.SetText(text);
    return l.Lines();
}

// ProgramVersion is appended here as well, so a new program version does not upset the comparison
// with the first line of a written file.
std::string Header() { return std::string("FMO fragment definition file for FMO 5.2 or later created by ") + ProgramVersion; }

// Two fragments of a six-atom model, one pair, in the layout of a panel.
FmoState TwoFragments() {
    // One cut, 2 to 3, makes two fragments, so the per-fragment lists have two entries each. The
    // serials stay within 6, the limit that the readers below are given.
    FmoState fmo;
    fmo.FMOBND_List.Add("         2         3");
    fmo.FMO_Charge = {0, -1};
    fmo.FMO_Subsystem = {1, 2};
    fmo.FMO_FragName = {"Ala1", "Ser-100-Gly"};  // a long name: its row is split at blanks
    fmo.FMO_FragLayer = {1, 2};
    fmo.FMO_ActiveFrag = {0, 1};
    fmo.FMO_ActiveAtom = {4, 5};
    return fmo;
}

// Writes the same two fragments with whichever layout is passed, so two texts from here can differ
// only by their layout.
std::string TextIn(const DefinitionFlavour& layout) {
    Log log;
    return FragmentDefinitionText(TwoFragments(), {}, log, nullptr, layout);
}

TEST(Fmo54DefinitionLayout, The54FileHasNoSubsystemsAndTheSameHeader) {
    const std::string text54 = TextIn(*V54().Definition), text55 = TextIn(DefinitionLayout(V55()));
    EXPECT_EQ(text54.find("[Fragment Subsystem]"), std::string::npos);
    EXPECT_NE(text55.find("[Fragment Subsystem]"), std::string::npos);
    EXPECT_EQ(LinesOf(text54)[0], Header());
    EXPECT_EQ(LinesOf(text55)[0], Header());
    // The rest is line for line the 5.5 file without its subsystem section.
    std::string without = text55;
    // The two subsystems of TwoFragments take five columns each, and the blank line that closes
    // the section belongs to it. It must go too, or the remaining text would have one line too
    // many.
    const std::string section = "[Fragment Subsystem] : format 10I5\r\n    1    2\r\n\r\n";
    // If the section were not found, find would return npos and erase would throw
    // std::out_of_range, so the test fails and does not compare an unchanged text.
    without.erase(without.find(section), section.size());
    EXPECT_EQ(text54, without);
}

// The 5.5 panel refuses the 5.4 file (DefinitionAcrossPanels).
TEST(Fmo54DefinitionLayout, EachLayoutReadsTheFilesItTakes) {
    // The writer and the reader are separate fields so that a file of one version can be read with
    // the layout of another.
    struct Case {
        const char* what;
        const DefinitionFlavour& writer;
        const DefinitionFlavour& reader;
        std::vector<int32_t> subsystems;
    };
    const DefinitionFlavour& l54 = *V54().Definition;
    const DefinitionFlavour& l55 = DefinitionLayout(V55());
    const std::vector<Case> cases = {
        {"5.4 on 5.4", l54, l54, {}},
        {"5.5 on 5.4: the subsystems are passed over", l55, l54, {}},
        {"5.5 on 5.5", l55, l55, {1, 2}},
    };
    const FmoState fmo = TwoFragments();
    for (const Case& c : cases) {
        FragmentDefinitionValues v;
        // Each case writes the text, splits it into lines and reads it back with 6 as the highest
        // serial. The long name "Ser-100-Gly" must survive this, although it is wider than ten
        // columns.
        ASSERT_EQ(ReadFragmentDefinition(LinesOf(TextIn(c.writer)), 6, v, c.reader), DefinitionRead::Read) << c.what;
        EXPECT_EQ(v.Pairs, (std::vector<std::pair<int32_t, int32_t>>{{2, 3}})) << c.what;
        EXPECT_EQ(v.Charge, fmo.FMO_Charge) << c.what;
        // Only the subsystems depend on the reader. A 5.5 file on 5.4 gives none, while its name,
        // layer and active sections, which come after the subsystems or around them, must still be
        // found.
        EXPECT_EQ(v.Subsystem, c.subsystems) << c.what;
        EXPECT_EQ(v.Name, fmo.FMO_FragName) << c.what;
        EXPECT_EQ(v.Layer, fmo.FMO_FragLayer) << c.what;
        EXPECT_EQ(v.ActiveFrag, fmo.FMO_ActiveFrag) << c.what;
        EXPECT_EQ(v.ActiveAtom, fmo.FMO_ActiveAtom) << c.what;
    }
}

TEST(Fmo54DefinitionLayout, HeaderEmptyFileAndEndOfFileByLayout) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        DefinitionRead on55, on54;
        std::vector<int32_t> activeAtoms54;
    };
    // A section has to be closed by a blank line. Pairs that run to the last line are RanPastEnd
    // for 5.5 and Invalid for 5.4. An unknown header stops 5.5 at once, while 5.4 goes on to look
    // for active atoms; an unreadable one, "x", makes even that Invalid. Serial 7 exceeds the
    // limit of 6 and is refused by both.
    const std::vector<Case> cases = {
        {"empty file", {}, DefinitionRead::RanPastEnd, DefinitionRead::Invalid, {}},
        {"ELG header",
         {"ELG fragment definition file created by X", "[Bond Fractioning Point]", "         1         2", "",
          "[Active Atom]", "    3", ""},
         DefinitionRead::RanPastEnd, DefinitionRead::ActiveAtomsOnly, {3}},  // 5.5: the name section runs off
        {"other header, active atoms",
         {"something else", "[Active Atom] : format 10I5", "    4    5", ""},
         DefinitionRead::NotADefinition, DefinitionRead::ActiveAtomsOnly, {4, 5}},
        {"other header, no active atoms", {"something else", "    4"}, DefinitionRead::NotADefinition,
         DefinitionRead::ActiveAtomsOnly, {}},
        {"other header, a bad active atom", {"something else", "[Active Atom]", "    x", ""},
         DefinitionRead::NotADefinition, DefinitionRead::Invalid, {}},
        {"pairs up to the last line", {Header(), "[Bond Fractioning Point]", "         1         2"},
         DefinitionRead::RanPastEnd, DefinitionRead::Invalid, {}},
        {"active atoms up to the last line",
         {Header(), "[Bond Fractioning Point]", "", "[Fragment Charge]", "    0", "", "[Fragment Name]", "      Ala1",
          "", "[Fragment Layer]", "    1", "", "[Active Fragment]", "    0", "", "[Active Atom]", "    1"},
         DefinitionRead::Invalid, DefinitionRead::Invalid, {}},  // names without subsystems: not a 5.5 file
        {"a serial past the model", {Header(), "[Bond Fractioning Point]", "         1         7", ""},
         DefinitionRead::Invalid, DefinitionRead::Invalid, {}},
        {"no pair heading", {Header(), "[Fragment Charge]", "    0", ""}, DefinitionRead::Invalid,
         DefinitionRead::Invalid, {}},
    };
    for (const Case& c : cases) {
        FragmentDefinitionValues v;
        EXPECT_EQ(ReadFragmentDefinition(c.lines, 6, v, DefinitionLayout(V55())), c.on55) << c.what;
        // The 5.4 reader comes second on the same v, so the active atoms checked next are those
        // that it left there.
        EXPECT_EQ(ReadFragmentDefinition(c.lines, 6, v, *V54().Definition), c.on54) << c.what;
        if (c.on54 == DefinitionRead::ActiveAtomsOnly) {
            EXPECT_EQ(v.ActiveAtom, c.activeAtoms54) << c.what;
        }
    }
}

TEST(Fmo54NonBondedFile, StrictReadingRefusesWhatTheLenientOneAccepts) {
    // The first line identifies the file. In the cases below a different one gives
    // NotANonBondedFile with either way of reading.
    const std::string head = "FMO Non-Bonded Fragment Definition file created by X";
    const std::string heading = "[Non-Bonded Fractioning Point] : format 2I10";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        NonBondedRead lenient, strict;
    };
    // Lenient reading is content with the first line and usable rows. Strict reading also wants
    // the section heading and a line after the last row, so the heading alone or rows up to the
    // end are Invalid. A row is 2I10, two fields in 20 columns, so "C-N" after them disturbs
    // neither.
    const std::vector<Case> cases = {
        {"whole file", {head, heading, "         1         4", "", "[End of Definition]"}, NonBondedRead::Read,
         NonBondedRead::Read},
        {"no heading", {head, "         1         4", ""}, NonBondedRead::Read, NonBondedRead::Invalid},
        {"rows to the end of the file", {head, heading, "         1         4"}, NonBondedRead::Read,
         NonBondedRead::Invalid},
        {"heading on the last line", {head, heading}, NonBondedRead::Read, NonBondedRead::Invalid},
        {"a serial of MaxAtmNum + 1", {head, heading, "         1         7", ""}, NonBondedRead::Invalid,
         NonBondedRead::Invalid},
        {"empty file", {}, NonBondedRead::NotANonBondedFile, NonBondedRead::Invalid},
        {"another file", {"something", heading, ""}, NonBondedRead::NotANonBondedFile,
         NonBondedRead::NotANonBondedFile},
        {"text after column 20", {head, heading, "         1         4  C-N", ""}, NonBondedRead::Read,
         NonBondedRead::Read},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int32_t, int32_t>> pairs;
        // The last argument chooses between lenient and strict. Both calls share pairs, which is
        // no matter here because only the status is compared.
        EXPECT_EQ(ReadNonBondedPoints(c.lines, 6, pairs, false), c.lenient) << c.what;
        EXPECT_EQ(ReadNonBondedPoints(c.lines, 6, pairs, true), c.strict) << c.what;
    }
}

// ---- The panels ----

class Fmo54Panel : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    // C1-C2-N3-C4(-O5)-H6: one molecule, the reset asks nothing.
    void SetUp() override {
        FmoWorld::SetUp();
        BondedAtoms({"C", "C", "N", "C", "O", "H"}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {4, 6}});
    }
    // The new panel is built first and the old one destroyed when the pointer is assigned, so a
    // reference from an earlier call must not be used after this one. The model and fmo are not
    // rebuilt and keep what the earlier panel did to them.
    FmoPanel& PanelOf(const FmoVersionTraits& v) {
        FmoPanelEnv env = Env();
        env.version = &v;
        env.engine = &engine;
        env.picks = &picks;
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    // Binary mode keeps the CR LF pairs as written on any platform. An empty list gives a file of
    // zero bytes, which the "empty" case needs. The stream closes as the function returns, so the
    // caller can open the path at once.
    static std::string Write(const std::string& name, const std::vector<std::string>& lines) {
        std::ofstream out(name, std::ios::binary);
        for (const std::string& l : lines) out << l << "\r\n";
        return (fs::current_path() / name).string();
    }
    // Looks through the whole list of messages, for cases where the expected one need not be the
    // last.
    bool Shown(const std::string& text) {
        const auto m = Messages();
        return std::find(m.begin(), m.end(), text) != m.end();
    }
};

constexpr const char* kInvalidFormat = "Warning : Invalid format was found. Please check the loaded file.";

// A damaged ".nbf" (empty, without its heading, its rows running to the end of the file) is
// refused with the message and a reset on the older panels; the 5.5 panel reads what it holds.
TEST_F(Fmo54Panel, AFailedNbfReadShowsTheMessageAndResetsTheOlderPanels) {
    const std::string head = "FMO Non-Bonded Fragment Definition file created by X";
    const std::string heading = "[Non-Bonded Fractioning Point] : format 2I10";
    struct File {
        const char* what;
        std::vector<std::string> lines;
    };
    const File files[] = {
        {"empty", {}},
        {"no heading", {head, "         1         4", ""}},
        {"rows to the end of the file", {head, heading, "         1         4"}},
    };
    // Four versions with three files each make twelve passes. Each one builds its panel and resets
    // it, so the damage of one file does not reach the next.
    for (FmoGeneration g : {FmoGeneration::Fmo54, FmoGeneration::Fmo53, FmoGeneration::Fmo41, FmoGeneration::Fmo55})
        for (const File& f : files) {
            const FmoVersionTraits& v = FmoVersionRow(g);
            SCOPED_TRACE(std::string(v.Version) + ", " + f.what);
            PanelOf(v);
            Click("Button7");
            w.mol.FP_Mark[0] = "A";  // a mark the reset takes back
            // Messages pile up over the passes, so the test counts how many this load adds: one on
            // a strict panel and none on 5.5.
            const size_t shown = Messages().size();
            w.prompts.AnswerOpen(Write("points.nbf", f.lines));
            // The command is called directly and not through Button18, so it does not matter here
            // whether that button is enabled right after a reset.
            LoadNonBondedFile(*panel, engine);
            const bool strict = g != FmoGeneration::Fmo55;
            EXPECT_EQ(v.StrictNonBondedFile, strict);
            EXPECT_EQ(Messages().size(), shown + (strict ? 1 : 0));
            // EXPECT does not stop the test, so the count is looked at again before back() is
            // used; otherwise back() could show an older message or meet an empty list.
            if (strict && Messages().size() > shown) {
                EXPECT_EQ(Messages().back(), kInvalidFormat);
                EXPECT_EQ(w.mol.FP_Mark[0], "");
                EXPECT_TRUE(panel->Work.NonBondedFPList.Empty());
            }
        }
}

TEST_F(Fmo54Panel, NbfRowsAreStoredNormalisedAndOnceOn54) {
    FmoPanel& p = PanelOf(V54());
    Click("Button7");
    const std::string file = Write("points.nbf", {"FMO Non-Bonded Fragment Definition file created by X",
                                                  "[Non-Bonded Fractioning Point] : format 2I10",
                                                  "         1         4  C-N", "", "[End of Definition]"});
    for (int load = 0; load < 2; ++load) {
        w.prompts.AnswerOpen(file);
        Click("Button18");
    }
    // The row in the file ends in "C-N", but the stored one equals NonBondedRow(1, 4): it is
    // written anew from the two serials. This also lets the second load recognise the pair and add
    // nothing.
    EXPECT_EQ(p.Work.NonBondedFPList, TStringList{NonBondedRow(1, 4)});
    EXPECT_EQ(fmo.FMOBND_List, TStringList{NonBondedRow(1, 4)});
    EXPECT_EQ(p.Work.Paired1, TStringList{"1"});
    // Non-bonded points alone do not open Button3, whereas loading a definition with a bonded pair
    // does.
    EXPECT_FALSE(M().Enabled("Button3"));
}

TEST_F(Fmo54Panel, DefinitionLoadKeepsSubsystemsAndRefusesARunOff) {
    FmoPanel& p = PanelOf(V54());
    Click("Button7");
    // These subsystems are in no file used here. The 5.5 file has {1, 2}, so finding {7, 7} after
    // the load shows that its section was not taken.
    fmo.preFMO_Subsystem = {7, 7};
    // A 5.5 file: its subsystems are not taken.
    w.prompts.AnswerOpen(Write("five.def", LinesOf(TextIn(DefinitionLayout(V55())))));
    Click("Button5");
    EXPECT_EQ(fmo.preFMO_Subsystem, (std::vector<int32_t>{7, 7}));
    EXPECT_EQ(fmo.preFMO_Charge, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(fmo.preFMO_FragName, (std::vector<std::string>{"Ala1", "Ser-100-Gly"}));
    // Index 1 is atom 2, the first of the pair 2 and 3, and "A" is the mark of the detached atom.
    EXPECT_EQ(w.mol.FP_Mark[1], "A");
    EXPECT_TRUE(M().Enabled("Button3"));
    // Loaded again: the pair is there once.
    w.prompts.AnswerOpen(fs::current_path().string() + "/five.def");
    Click("Button5");
    EXPECT_EQ(p.Work.Paired1.Count(), 1);
    // A file whose last section meets the end of the file: the message and a fresh reset.
    const size_t shown = Messages().size();
    w.prompts.AnswerOpen(Write("cut.def", {Header(), "[Bond Fractioning Point]", "         1         2"}));
    Click("Button5");
    ASSERT_EQ(Messages().size(), shown + 1);
    EXPECT_EQ(Messages().back(), kInvalidFormat);
    EXPECT_TRUE(p.Work.Paired1.Empty());
    // The refusal throws away the charges of the good file loaded before, not just those of the
    // damaged one.
    EXPECT_TRUE(fmo.preFMO_Charge.empty());
    EXPECT_EQ(w.mol.FP_Mark[1], "");
    // Of an unidentified file only the active atoms are taken.
    fmo.preFMO_Charge = {3};
    w.prompts.AnswerOpen(Write("other.def", {"not a definition", "[Active Atom]", "    2    3", ""}));
    Click("Button5");
    EXPECT_EQ(fmo.preFMO_ActiveAtom, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(fmo.preFMO_Charge, std::vector<int32_t>{3});
    EXPECT_TRUE(p.Work.Paired1.Empty());
}

// An atom that is the BAA of one pair and the BDA of a later one: both loaders mark every BDA
// first and every BAA after, so the atom ends "B" whatever the order of the rows.
TEST_F(Fmo54Panel, AnAtomInTwoPairsOfAFileEndsAsTheirBaa) {
    // The rows are 3-2 and 2-4. Marking the detached atoms first sets 3 and 2 to "A"; the second
    // pass then sets 2 and 4 to "B". Marking row by row would end with atom 2 as "A", because the
    // second row would overwrite the first.
    FmoState listed;
    listed.FMOBND_List.Add(NonBondedRow(3, 2));
    listed.FMOBND_List.Add(NonBondedRow(2, 4));
    listed.FMO_Charge = {0, 0, 0};
    listed.FMO_FragName = {"a", "b", "c"};
    listed.FMO_FragLayer = {1, 1, 1};
    listed.FMO_ActiveFrag = {0, 0, 0};
    Log log;
    const std::string def = FragmentDefinitionText(listed, {}, log, nullptr, DefinitionLayout(V54()));
    TStringList rows;
    rows.Add(NonBondedRow(3, 2));
    rows.Add(NonBondedRow(2, 4));
    struct Case {
        const char* button;
        std::string file;
    };
    // The same two pairs go through both loaders, once as a definition and once as non-bonded
    // points, and must give the same marks.
    for (const Case& c : {Case{"Button5", Write("chain.def", LinesOf(def))},
                          Case{"Button18", Write("chain.nbf", LinesOf(NonBondedPointText(rows)))}}) {
        PanelOf(V54());
        Click("Button7");
        // The name is made a std::string first because == between two `const char*` would compare
        // addresses and not text.
        if (std::string(c.button) == "Button18") {
            Click("Button14");  // "Skip", then one fragment: the non-bonded files open
            Click("Button3");
        }
        ASSERT_TRUE(M().Enabled(c.button)) << c.button;
        w.prompts.AnswerOpen(c.file);
        Click(c.button);
        // FP_Mark counts from 0, so index 2 is atom 3, index 1 is atom 2 and index 3 is atom 4.
        EXPECT_EQ(w.mol.FP_Mark[2], "A") << c.button;
        EXPECT_EQ(w.mol.FP_Mark[1], "B") << c.button;
        EXPECT_EQ(w.mol.FP_Mark[3], "B") << c.button;
        // Paired1 keeps the detached atom of each row in file order. Atom 2 is therefore listed
        // even though its mark says "B": the lists, not the marks, tell which pairs exist.
        EXPECT_EQ(panel->Work.Paired1, (TStringList{"3", "2"})) << c.button;
    }
}

// "Define" of a three-partner carbon next to a defined point: the older panels show the reason
// of the sp3-carbon test, which comes after the neighbour test; 5.5 stops at the neighbour test.
TEST_F(Fmo54Panel, TheSp3CarbonReasonReplacesTheNeighbourReasonBefore55) {
    const std::string head = "WARNING: Specified fractioning points are invalid.\r\n";
    const std::string sp3 = head + "Bond Detached Atom should be sp3 carbon.";
    const std::string neighbour = head + "There should not be a bond between already defined point.\r\n\r\nExpert Mode "
                                         "will allow you to make unusual definition, \r\nlike (A)-B-(C)-D, where (A) and "
                                         "(C) are BDA.";
    struct Case {
        const FmoVersionTraits* v;
        const std::string& reason;
    };
    // The reason is held by reference; both strings are locals of the test and outlive the loop.
    // The reset in each pass takes back the marks of the version before.
    for (const Case& c : {Case{&V54(), sp3}, Case{&FmoVersionRow(FmoGeneration::Fmo53), sp3}, Case{&V55(), neighbour}}) {
        PanelOf(*c.v);
        Click("Button7");
        // N3 (no hybrid orbitals of its own, but a BDA all the same) - C2.
        M().SetText("Edit3", "3");
        M().SetText("Edit4", "2");
        Click("Button10");
        ASSERT_EQ(w.mol.FP_Mark[2], "A") << c.v->Version;
        // C4 has three partners and is bonded to N3.
        M().SetText("Edit3", "4");
        M().SetText("Edit4", "5");
        Click("Button10");
        // Atom 4 fails both tests: it is bonded to atom 3, which is already "A", and it has the
        // three partners 3, 5 and 6. A panel that carries on after the first failure shows the
        // later reason, and one that stops shows the first.
        EXPECT_EQ(Messages().back(), c.reason) << c.v->Version;
        EXPECT_EQ(w.mol.FP_Mark[3], "") << c.v->Version;
    }
}

TEST_F(Fmo54Panel, DiffuseFunctionsChooseAfoWhichOpensTheInitialPointTools) {
    for (const char* list : {"ComboBox28", "ComboBox33"}) {
        PanelOf(V54());
        // The list is enabled by hand because the test is about the choice made in it, not about
        // what normally opens it.
        M().SetEnabled(list, true);
        ASSERT_EQ(M().ItemIndex("RadioGroup5"), 0);
        ASSERT_GE(M().IndexOfItem(list, "Heavy Atoms"), 0) << list;
        M().SetItemIndex(list, M().IndexOfItem(list, "Heavy Atoms"));
        // Item 0 is already selected at this point, so item 1 is chosen first; going back to 0 is
        // then a real change for the panel to turn down.
        M().UserSelectItem("RadioGroup5", 1);
        M().UserSelectItem("RadioGroup5", 0);  // "HOP" clicked: the diffuse functions keep "AFO"
        EXPECT_EQ(M().ItemIndex("RadioGroup5"), 1) << list;
        EXPECT_TRUE(M().Checked("CheckBox10")) << list;
        for (const char* c : {"Button24", "Button22", "Button23", "ComboBox19"}) EXPECT_TRUE(M().Enabled(c)) << c;
    }
}

// A carbon with eight partners: its eighth stands in ConRec row 8, which 5.4, 5.3 and 4.1 read and
// 5.5 does not.
class Fmo54PartnerRows : public FmoWorld {
protected:
    void SetUp() override {
        FmoWorld::SetUp();
        std::vector<std::string> symbols = {"C"};
        std::vector<std::pair<int32_t, int32_t>> bonds;
        // Atom 1 is bonded to atoms 2 to 9, so partner number k has serial k + 1. The eighth is
        // atom 9, which the ASSERT below looks for in row 8 of column 0, the column of atom 1.
        for (int32_t s = 2; s <= 9; ++s) symbols.push_back("C"), bonds.push_back({1, s});
        BondedAtoms(symbols, bonds);
        ASSERT_EQ(w.mol.ConRec[8][0], 9);
    }
    FragmentationLists work;
    // The environment refers to work and does not copy it, so a test empties the lists by
    // assigning to work. The number of partner rows and the expert rule both come from the version
    // row, which makes v the only difference between cases.
    ManualPointEnv EnvOf(const FmoVersionTraits& v) {
        return ManualPointEnv{.f = Frag(),
                              .work = work,
                              .log = w.log,
                              .prompts = w.prompts,
                              .ExpertLiftsNeighbourRuleOnly = v.ExpertLiftsNeighbourRuleOnly,
                              .Rows = v.PartnerRows};
    }
};

TEST_F(Fmo54PartnerRows, TheEighthPartnerCountsOnAllButThe55Panel) {
    struct Case {
        const FmoVersionTraits& v;
        bool defined;
    };
    const FmoVersionTraits& v53 = FmoVersionRow(FmoGeneration::Fmo53);
    const FmoVersionTraits& v41 = FmoVersionRow(FmoGeneration::Fmo41);
    const Case cases[] = {{V54(), true}, {v53, true}, {v41, true}, {V55(), false}};
    for (const Case& c : cases) {
        // The marks are cleared before each call because a successful definition marks both atoms,
        // and the following call would then meet points that are already defined.
        w.mol.FP_Mark.assign(9, "");
        work = FragmentationLists{};
        ManualPointEnv env = EnvOf(c.v);
        env.ExpertMode = true;  // the sp3 test does not apply to a carbon of eight partners
        EXPECT_EQ(ManualDefineFP(env, "1", "9").Defined, c.defined) << c.v.Version;
        w.mol.FP_Mark.assign(9, "");
        // The opposite answer is expected here. A panel that reads row 8 sees the bond from 1 to 9
        // and refuses it as non-bonded, while 5.5 does not see it and accepts the pair.
        EXPECT_EQ(DefineNonBondedFP(env, "1", "9").Defined, !c.defined) << c.v.Version;
    }
    // "Undefine" of a pair at row 7: 5.5 reads rows 1 to 6 only.
    for (const Case& c : cases) {
        w.mol.FP_Mark.assign(9, "");
        w.mol.FP_Mark[0] = "A";
        // Index 7 is atom 8, the seventh partner of atom 1. Marks and lists are filled in by hand
        // as if the pair had been defined, because 5.5 could not define it itself.
        w.mol.FP_Mark[7] = "B";
        work = FragmentationLists{};
        work.Paired1.Add("1");
        work.Paired2.Add("8");
        ManualPointEnv env = EnvOf(c.v);
        // The same flag serves as the expected result: the versions that find partner 8 also find
        // partner 7, and 5.5, which ends at row 6, finds neither.
        EXPECT_EQ(ManualUndefineFP(env, "1", "8").Undefined, c.defined) << c.v.Version;
    }
}

TEST_F(Fmo54Panel, ResidueSequenceFilesOfOtherLengthsAreRefusedWithoutTouchingTheModel) {
    w.mol.PDB_ResName = {"ALA", "ALA", "ALA", "GLY", "GLY", "GLY"};
    const std::vector<std::string> names = w.mol.PDB_ResName;
    struct Case {
        const char* line;
        bool loads;
    };
    // The length decides. The first line has 15 characters and loads; with one blank fewer it has
    // 14, with one trailing blank 16, and both are refused although the words are the same.
    const std::vector<Case> cases = {{"   12  ALA    1", true}, {"   12 ALA    1", false}, {"   12  ALA    1 ", false}};
    for (const FmoVersionTraits* v : {&V54(), &V55()}) {
        for (const Case& c : cases) {
            PanelOf(*v);
            Click("Button7");
            w.prompts.AnswerOpen(Write("seq.rsq", {c.line}));
            Click("Button20");
            EXPECT_EQ(panel->Work.RsqLoaded, c.loads) << v->Version << " [" << c.line << "]";
            EXPECT_EQ(M().Text("Label31"), c.loads ? "seq.rsq" : "none");
            if (c.loads) {
                EXPECT_EQ(fmo.RsqResName, std::vector<std::string>{"ALA"});
            } else {
                EXPECT_EQ(Messages().back(), kRsqFormatMessage);
            }
            // This holds for a good file too: its names go to fmo.RsqResName, and those of the
            // model stay as they were.
            EXPECT_EQ(w.mol.PDB_ResName, names);
        }
    }
}

TEST_F(Fmo54Panel, WaterForEfpSwitchesTheButtonAndPcm) {
    PanelOf(V54());
    const std::string water = Write("water.pdb", {
        "HETATM    1  O   HOH A   1       0.000   0.000   0.000  1.00  0.00           O",
        "HETATM    2  H1  HOH A   1       0.957   0.000   0.000  1.00  0.00           H",
        "HETATM    3  H2  HOH A   1      -0.240   0.927   0.000  1.00  0.00           H",
    });
    w.prompts.AnswerOpen(water);
    LoadWaterForEfp(*panel);
    EXPECT_EQ(M().Text("Button21"), "Reset Water for EFP");
    EXPECT_EQ(M().Text("Label35"), "water.pdb");
    EXPECT_FALSE(M().Enabled("CheckBox8"));
    // The same command undoes the load when water is already there. It needs no file for that, so
    // no answer to an open prompt is prepared.
    LoadWaterForEfp(*panel);
    EXPECT_EQ(M().Text("Button21"), "Load Water for EFP");
    EXPECT_TRUE(M().Enabled("CheckBox8"));
}

TEST_F(Fmo54Panel, FormaldehydesAmongTheWatersKeepTheCaption) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/2form8wat.pdb");
    PanelOf(V54());
    w.prompts.AnswerOpen(pdb);
    LoadWaterForEfp(*panel);
    EXPECT_TRUE(Shown("Warning : There is at least one atom other than O or H."));
    // Eight waters of three atoms and two formaldehydes of four make 32. The warning does not drop
    // the other atoms or empty the list; it just leaves the button's caption as it was.
    EXPECT_EQ(panel->EFPWaterList.Count(), 32);
    EXPECT_EQ(M().Text("Button21"), "Load Water for EFP");
}


// A bond clicked in the main view, " by clicking " set to "Bond", reaches the 5.4 panel through
// its own receiver and becomes a cut at once.
class Fmo54BondPick : public FmoWorld {
protected:
    FmoFragmentationEngine engine;
    EditState edit;
    Chain ch = Chain::Build("AAA");

    void SetUp() override {
        FmoWorld::SetUp();
        BondedAtoms(ch.symbols, ch.bonds);
        Molecule& mol = w.mol;
        // Two parallel lists hold the bonds, the lower serial in the first and the higher in the
        // second. The position in them, counted from 1, is the number of the bond that a click
        // delivers.
        mol.BondList.assign(2, {});
        for (auto [a, b] : ch.bonds) {
            mol.BondList[0].push_back(std::min(a, b));
            mol.BondList[1].push_back(std::max(a, b));
        }
        mol.BondCount = static_cast<int32_t>(ch.bonds.size());
        FmoPanelEnv base = Env();
        // The fragmentation is given the FPPickEnabled of edit.picks, so the flag that the panel
        // turns on is the one in the edit state passed to FeedPickReceivers. With the flag of the
        // base environment the two would not be connected.
        panel = std::make_unique<FmoPanel>(FmoPanelEnv{
            .frag = FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, edit.picks.FPPickEnabled},
            .settings = base.settings,
            .menu = base.menu,
            .log = base.log,
            .prompts = base.prompts,
            .winPos = base.winPos,
            .place = base.place,
            .Paint = base.Paint,
            .engine = &engine,
            .version = &V54()});
        // This fixture does not go through the menu command, so the version setting, the receiver
        // in picks and the state of the menu item are set by hand.
        w.settings.FMOVersion = "5.4";
        edit.picks.Form154 = panel.get();
        w.menu.FMOInput1.Enabled = false;
        Click("Button7");
        ASSERT_TRUE(edit.picks.FPPickEnabled);
    }
    // The order of a and b does not matter, as the stored bonds are sorted by serial. Numbers
    // start at 1, which leaves 0 free to mean that there is no such bond.
    uint32_t BondNumber(int32_t a, int32_t b) const {
        for (size_t k = 0; k < w.mol.BondList[0].size(); ++k)
            if (w.mol.BondList[0][k] == std::min(a, b) && w.mol.BondList[1][k] == std::max(a, b))
                return static_cast<uint32_t>(k + 1);
        return 0;
    }
};

TEST_F(Fmo54BondPick, AClickedBondBecomesACut) {
    M().UserSelectItem("RadioGroup4", M().IndexOfItem("RadioGroup4", "Bond"));
    ASSERT_FALSE(pickAtoms);
    const int32_t ca = ch.ca[1], c = ch.c[1];
    uint32_t p = BondNumber(c, ca);
    ASSERT_NE(p, 0u);
    EditContext ctx{w.Context(), edit};
    // With pickAtoms off, p is taken as a bond number and not as an atom serial.
    FeedPickReceivers(ctx, p, pickAtoms);
    // The click names a bond but no direction. The alpha carbon must come out as "A" and the
    // carbonyl carbon as "B", although the bond was looked up with the carbonyl carbon first.
    EXPECT_EQ(w.mol.FP_Mark[static_cast<size_t>(ca - 1)], "A");
    EXPECT_EQ(w.mol.FP_Mark[static_cast<size_t>(c - 1)], "B");
    EXPECT_EQ(panel->Work.Paired1, TStringList{std::to_string(ca)});
    EXPECT_TRUE(M().Enabled("Button3"));
}

// ---- Crambin ----

std::set<std::pair<int, int>> BondPairs(const TStringList& list) {
    // Reads the first two numbers of each line and skips a line that does not have them. A set
    // ignores the order of rows, their spacing and any text after the serials, but keeps
    // direction: 2-3 and 3-2 are different pairs.
    std::set<std::pair<int, int>> bonds;
    for (const std::string& line : list) {
        std::istringstream f(line);
        int a = 0, b = 0;
        if (f >> a >> b) bonds.insert({a, b});
    }
    return bonds;
}

class Fmo54Crambin : public Fmo54Panel {
protected:
    void SetUp() override {
        Fmo54Panel::SetUp();
        VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
        // The six-atom molecule made by Fmo54Panel::SetUp is thrown away here, so the protein is
        // loaded into an empty one.
        w.mol = Molecule{};
        std::ofstream("crambin.pdb") << WithoutTer(pdb);
        w.mol.CurrentFileName = "crambin.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        ASSERT_GT(w.mol.MaxAtmNum, 600);
    }
    // Reset, detach at the N-terminus, "Peptide", "Find Group Member ...".
    void Fragment(const FmoVersionTraits& v) {
        PanelOf(v);
        Click("Button7");
        // The option has to be set before Button4, since it affects the cuts which that button
        // makes.
        M().UserSetChecked("CheckBox7", true);
        Click("Button4");
        Click("Button3");
    }
    // An ASSERT in a helper leaves only the helper, not the test that called it. If no file was
    // written, the test goes on to its next step and fails there as well.
    void SaveAs(const std::string& name) {
        w.prompts.AnswerSave((fs::current_path() / name).string());
        Click("Button6");
        ASSERT_TRUE(fs::exists(name));
    }
    void ResetAndLoad(const std::string& name) {
        Click("Button7");
        w.prompts.AnswerOpen((fs::current_path() / name).string());
        Click("Button5");
        // Loading must have enabled Button3, because the click after it builds the fragments from
        // the loaded pairs.
        ASSERT_TRUE(M().Enabled("Button3"));
        Click("Button3");
    }
};

TEST_F(Fmo54Crambin, ASavedDefinitionReloadsWithItsEditedValues) {
    VEXEL_REQUIRE_REAL_OUTPUT(reference, "gamess-fmo-5.5/1crn-fmo.inp");
    Fragment(V54());
    ASSERT_EQ(w.session.NumFrag, 43);
    // Both values are changed after the fragments are built and before saving. Cutting the peptide
    // would not produce "Edited", so after the reset it can only have come from the file.
    fmo.FMO_Charge[2] = 2;
    fmo.FMO_FragName[3] = "Edited";
    SaveAs("crambin.def");
    ResetAndLoad("crambin.def");
    ASSERT_EQ(w.session.NumFrag, 43);
    // The cuts are compared with the reference input as sets, so a different order of the lines is
    // not taken for a difference.
    EXPECT_EQ(BondPairs(fmo.FMOBND_List), ReferenceBonds(reference));
    EXPECT_EQ(fmo.FMO_Charge[2], 2);
    EXPECT_EQ(fmo.FMO_FragName[3], "Edited");
    std::ifstream in("crambin.def");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("[Fragment Subsystem]"), std::string::npos);
}

TEST_F(Fmo54Crambin, The55FileGivesThe54PanelTheSameFragments) {
    Fragment(V55());
    // The number of fragments and the cuts are copied now, because the 5.4 panel works on the same
    // session and fmo and will overwrite them.
    const int frags = w.session.NumFrag;
    ASSERT_GT(frags, 0);
    const auto bonds = BondPairs(fmo.FMOBND_List);
    // An edited charge stands for the values carried by the file. Building the fragments again
    // after the load must not replace it with a computed one.
    fmo.FMO_Charge[0] = -3;
    SaveAs("crambin55.def");
    // The new panel takes over the model with the marks of 5.5 still on it. ResetAndLoad begins
    // with the reset, so the result rests on the file and not on those leftovers.
    PanelOf(V54());
    ResetAndLoad("crambin55.def");
    EXPECT_EQ(w.session.NumFrag, frags);
    EXPECT_EQ(BondPairs(fmo.FMOBND_List), bonds);
    EXPECT_EQ(fmo.FMO_Charge[0], -3);
}

}  // namespace fmo54_hand
}  // namespace vexel::test
