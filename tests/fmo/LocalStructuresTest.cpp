// The local structure definer: ranges, define modes, memberships, display options, and "Save LS
// as PDB".
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fmo/FmoInputParser.h"
#include "fmo/LocalStructurePdb.h"
#include "fmo/LocalStructures.h"
#include "model/ConRecColumns.h"
#include "platform/Exceptions.h"
#include "platform/StringList.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Wires a LocalStructureDefiner to state owned by the fixture. The tests act through the control
// model as a user would and then read the session, the membership arrays or the saved file, so the
// effects of the handlers are seen without any window.
class LocalStructures : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        Carbons(10);
    }

    // A model of n carbons on the x axis, atom a at x = a.
    void Carbons(int n) {
        // The per-atom arrays are indexed from 0 while serials start at 1, and all are resized
        // together to match MaxAtmNum. No bonds are set up here; tests that need them fill ConRec
        // themselves.
        Molecule& mol = w.mol;
        mol.MaxAtmNum = n;
        mol.AtomSymbol.assign(static_cast<size_t>(n), "C");
        mol.AtomSerial.clear();
        mol.AtomX.clear();
        for (int i = 0; i < n; ++i) {
            mol.AtomSerial.push_back(i + 1);
            mol.AtomX.push_back(i + 1);
        }
        mol.AtomY.assign(static_cast<size_t>(n), 0);
        mol.AtomZ.assign(static_cast<size_t>(n), 0);
        mol.FP_Mark.assign(static_cast<size_t>(n), "");
        mol.CurrentFileName = TempDir() + "/prot.pdb";
        mol.CurrentFileDir = TempDir();
    }
    // Fragments of the given members; NumFrag follows.
    void Fragments(std::vector<std::vector<int32_t>> members) {
        // The count is taken before the lists are moved away, since a moved-from vector need not
        // keep its size.
        w.session.NumFrag = static_cast<int>(members.size());
        w.mol.FMO_Frag = std::move(members);
        fmo.FMO_Charge.assign(w.mol.FMO_Frag.size(), 0);
        fmo.FMO_FragName.clear();
        for (size_t f = 0; f < w.mol.FMO_Frag.size(); ++f) fmo.FMO_FragName.push_back("Frag" + std::to_string(f + 1));
        fmo.FMO_FragLayer.assign(w.mol.FMO_Frag.size(), 1);
        fmo.FMO_ActiveFrag.assign(w.mol.FMO_Frag.size(), 0);
    }
    // Also fills PA_Seg with one entry per atom, because a switch to segment mode is refused while
    // that array is empty.
    void Segments(std::vector<std::vector<int32_t>> members) {
        w.session.PA_NumSeg = static_cast<int>(members.size());
        w.session.PA_SegMembers = std::move(members);
        results.PA_Seg.assign(static_cast<size_t>(w.mol.MaxAtmNum), 1);
        results.PA_SegName.clear();
        for (size_t s = 0; s < w.session.PA_SegMembers.size(); ++s) results.PA_SegName.push_back("Seg" + std::to_string(s + 1));
    }
    // Call this after Fragments or Segments, because creation fills the boxes from the lists
    // present at that moment. A further call replaces the definer and its controls, which ends the
    // use of any earlier reference, while the session and the model keep their contents.
    LocalStructureDefiner& Definer() {
        bool& panelOpen = panel;
        definer = std::make_unique<LocalStructureDefiner>(LocalStructureEnv{
            .ls = ls,
            .frag = FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled},
            .results = results,
            .edit = edit,
            .menu = w.menu,
            .ShowLocalBox = localBox,
            .ShowFractioningPointBox = fpBox,
            .TransparentColor = transparent,
            .log = w.log,
            .prompts = w.prompts,
            .MoveSelectedAtomsToCenter = [this](int n) { centred.push_back(n); },
            .Paint = [this] { ++paints; }});
        Form105Create(*definer);
        return *definer;
    }
    // Needs a definer, so Definer() has to come first in a test.
    ControlModel& M() { return definer->Controls; }
    // n runs from 1 to 4. The shown flag is set before the ranges are enabled, because the boxes
    // of a closed viewer stay disabled.
    void Open(int n) {
        bool* flags[4] = {&w.session.LSV1Shown, &w.session.LSV2Shown, &w.session.LSV3Shown, &w.session.LSV4Shown};
        *flags[n - 1] = true;
        EnableViewerRanges(*definer, n);
    }
    // Takes a 1-based item so that it equals the atom, fragment or segment number shown: atom 5 is
    // index 4. Calls on RadioGroup1 bypass this helper and use the raw index, where 0 is atoms, 1
    // segments and 2 fragments.
    void Choose(const std::string& box, int item) { M().UserSelectItem(box, item - 1); }
    // Enters free text, which unlike Choose need not match an item of the box.
    void Type(const std::string& box, const std::string& text) { M().UserSetText(box, text); }
    // Turns a membership array of flags into 1-based atom numbers in ascending order: flags 0, 1,
    // 1 give atoms 2 and 3.
    std::vector<int32_t> Members(const std::vector<int32_t>& mem) {
        std::vector<int32_t> out;
        for (size_t i = 0; i < mem.size(); ++i)
            if (mem[i] == 1) out.push_back(static_cast<int32_t>(i + 1));
        return out;
    }

    ModelWorld w;
    FmoState fmo;
    FmoResultSet results;
    EditState edit;
    LocalStructureSelection ls;
    bool panel = false, pickAtoms = true, pickEnabled = false, localBox = false, fpBox = false;
    RGBA transparent{0, 0, 0, 1};
    // Declared after the model, session and display state it works on, so that it is destroyed
    // before them.
    std::unique_ptr<LocalStructureDefiner> definer;
    // Holds the viewer number passed on each centring request, in call order.
    std::vector<int> centred;
    int paints = 0;
};

// ---- Atom ranges ----

TEST_F(LocalStructures, SyncedAtomRangeIsOneAtomAndFollowsEitherBox) {
    Definer();
    Open(1);
    Choose("ComboBox1", 5);
    EXPECT_EQ(M().Text("ComboBox2"), "5");
    EXPECT_EQ(w.session.LSFromAtom[0], 5);
    EXPECT_EQ(w.session.LSToAtom[0], 5);
    Choose("ComboBox2", 3);
    EXPECT_EQ(M().Text("ComboBox1"), "3");
    EXPECT_EQ(w.session.LSFromAtom[0], 3);
    EXPECT_EQ(w.session.LSToAtom[0], 3);
    // Each choice centres and paints once; updating the partner box must not run the handler a
    // second time.
    EXPECT_EQ(centred, (std::vector<int>{1, 1}));
    EXPECT_EQ(paints, 2);
}

TEST_F(LocalStructures, UnsyncedRangeIsOrderedWhileTheBoxesKeepTheirText) {
    Definer();
    Open(2);
    // CheckBox4 is the sync switch of viewer 2. With it off, choosing 9 and then 4 stores the
    // range as 4 to 9, so users of the session can rely on from not exceeding to.
    M().UserSetChecked("CheckBox4", false);
    Choose("ComboBox3", 9);
    Choose("ComboBox4", 4);
    EXPECT_EQ(w.session.LSFromAtom[1], 4);
    EXPECT_EQ(w.session.LSToAtom[1], 9);
    EXPECT_EQ(M().Text("ComboBox3"), "9");
    EXPECT_EQ(M().Text("ComboBox4"), "4");
}

TEST_F(LocalStructures, RangeTextThatIsNoItemChangesNothing) {
    Definer();
    Open(1);
    // The model has ten atoms, so "0" and "11" lie just outside the items on either side, and
    // "12a" begins with digits without being a number. The range keeps its starting value of atom
    // 1.
    for (const char* text : {"12a", "0", "11", "-3", "", "../x"}) {
        SCOPED_TRACE(text);
        const int before = paints;
        Type("ComboBox1", text);
        EXPECT_EQ(w.session.LSFromAtom[0], 1);
        EXPECT_EQ(w.session.LSToAtom[0], 1);
        EXPECT_EQ(paints, before);
    }
}

TEST_F(LocalStructures, UnsyncedPartnerWithoutNumberStopsAfterTheValueRead) {
    Definer();
    Open(1);
    M().UserSetChecked("CheckBox2", false);
    // The box just chosen is read and stored first, so from becomes 7 before the partner's "x"
    // ends the handling.
    M().ShowText("ComboBox2", "x");
    Choose("ComboBox1", 7);
    EXPECT_EQ(w.session.LSFromAtom[0], 7);
    EXPECT_EQ(w.session.LSToAtom[0], 1);  // not ordered, nothing repainted
    EXPECT_EQ(paints, 0);
}

// ---- Define modes and memberships ----

TEST_F(LocalStructures, FragmentModeMarksFragmentOneEverywhereAndKeepsTheRanges) {
    Fragments({{1, 2}, {3, 4, 5}, {6, 7}, {8, 9, 10}});
    Definer();
    Open(1);
    // The switch resets all four structures to fragment 1, whether or not their viewers are open.
    // It rebuilds the membership flags and the box texts but leaves the stored range numbers at 0,
    // so those numbers do not tell what is marked.
    M().UserSelectItem("RadioGroup1", 2);
    EXPECT_TRUE(w.session.LSByFragment);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(M().Text(FragFromBox(n)), "1");
        EXPECT_EQ(Members(w.mol.FragMem[static_cast<size_t>(n - 1)]), (std::vector<int32_t>{1, 2})) << n;
        EXPECT_EQ(ls.LSV_FromFrag[static_cast<size_t>(n - 1)], 0);
    }
    EXPECT_TRUE(M().Enabled("ComboBox9"));
    EXPECT_FALSE(M().Enabled("ComboBox11"));  // viewer 2 is closed
    EXPECT_FALSE(M().Enabled("ComboBox1"));
    EXPECT_EQ(M().Text("Edit2"), "Frag1");
}

// A viewer opened after the define mode was chosen: its atom pair is usable, its range pair only
// for viewers 2 to 4 in the segment mode.
TEST_F(LocalStructures, AViewerOpenedLaterGetsItsRangePairOnlyInSegmentModeFromViewerTwoOn) {
    Fragments({{1, 2}, {3, 4, 5}, {6, 7}, {8, 9, 10}});
    Segments({{1, 2, 3}, {4, 5}, {6, 7, 8, 9, 10}});
    const struct {
        int item;  // 1 segments, 2 fragments
        int viewer;
        bool rangePair;
    } cases[] = {{1, 1, false}, {1, 2, true},  {1, 3, true},  {1, 4, true},
                 {2, 1, false}, {2, 2, false}, {2, 3, false}, {2, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.item == 1 ? "segments" : "fragments") + ", viewer " + std::to_string(c.viewer));
        // The session outlives the definer of the previous case, so its viewer flags are cleared
        // before a new one is created.
        w.session.LSV1Shown = w.session.LSV2Shown = w.session.LSV3Shown = w.session.LSV4Shown = false;
        Definer();
        M().UserSelectItem("RadioGroup1", c.item);
        ASSERT_TRUE(c.item == 1 ? w.session.LSBySegment : w.session.LSByFragment);
        // With all viewers closed the mode switch must enable no range box; otherwise the checks
        // after Open would not show what opening did.
        for (int n = 1; n <= 4; ++n) ASSERT_FALSE(M().Enabled(FragFromBox(n))) << n;
        Open(c.viewer);
        EXPECT_TRUE(M().Enabled(AtomFromBox(c.viewer)));
        EXPECT_TRUE(M().Enabled(AtomToBox(c.viewer)));
        EXPECT_EQ(M().Enabled(FragFromBox(c.viewer)), c.rangePair);
        EXPECT_EQ(M().Enabled(FragToBox(c.viewer)), c.rangePair);
    }
}

// Fragments 2 to 3 cover atoms 3 to 7. Moving the lower end to 3 narrows the range to one
// fragment, and atoms 3 to 5 must lose their flags, so the membership is rebuilt and not added to.
// Viewer 1 keeps its own atoms throughout.
TEST_F(LocalStructures, FragmentRangeRebuildsOnlyItsMembership) {
    Fragments({{1, 2}, {3, 4, 5}, {6, 7}, {8, 9, 10}});
    Definer();
    Open(2);
    M().UserSelectItem("RadioGroup1", 2);
    M().UserSetChecked("CheckBox4", false);
    Choose("ComboBox11", 2);
    Choose("ComboBox12", 3);
    EXPECT_EQ(Members(w.mol.FragMem[1]), (std::vector<int32_t>{3, 4, 5, 6, 7}));
    EXPECT_EQ(Members(w.mol.FragMem[0]), (std::vector<int32_t>{1, 2}));
    Choose("ComboBox11", 3);
    EXPECT_EQ(Members(w.mol.FragMem[1]), (std::vector<int32_t>{6, 7}));
    EXPECT_EQ(ls.LSV_FromFrag[1], 3);
    EXPECT_EQ(ls.LSV_ToFrag[1], 3);
    EXPECT_EQ(centred.back(), 2);
}

// The panel's close empties FMO_Frag while the boxes still list its fragments.
TEST_F(LocalStructures, StaleFragmentsAndForeignMembersAreSkipped) {
    // Fragment 2 names atom 40 of a ten-atom model and the number -1. Both would index outside the
    // membership array, so they are passed over and atom 3 alone is marked.
    Fragments({{1, 2}, {3, 40, -1}, {6, 7}});
    Definer();
    Open(1);
    M().UserSelectItem("RadioGroup1", 2);
    Choose("ComboBox9", 2);
    EXPECT_EQ(Members(w.mol.FragMem[0]), (std::vector<int32_t>{3}));
    // The box still offers fragment 3 after this. Choosing it yields no members, while the array
    // keeps one flag per atom.
    w.mol.FMO_Frag.clear();
    Choose("ComboBox9", 3);
    EXPECT_TRUE(Members(w.mol.FragMem[0]).empty());
    EXPECT_EQ(w.mol.FragMem[0].size(), 10u);
}

// Segment mode needs a count and a filled PA_Seg, fragment mode a count and a filled FMO_Frag. The
// log line names just the conditions that failed: two segments with an empty PA_Seg report the
// length alone.
TEST_F(LocalStructures, RefusedSwitchesWarnThreeTimesThenFallBackSilently) {
    struct Case {
        int item;
        int numFrag, numSeg;
        bool lists;
        std::string message, warning;
    };
    const Case cases[] = {
        {1, 0, 0, false, "<<< NO PA Segment is defined. >>>", "Warning : PA_NumSeg= 0 and Length(PA_Seg)=0"},
        {1, 0, 2, false, "<<< NO PA Segment is defined. >>>", "Warning : Length(PA_Seg)=0"},
        {2, 0, 0, false, "<<< NO FMO fragment is defined. >>>\r\n\r\nFind group member in each fragment.",
         "Warning : NumFrag= 0 and Length(FMO_Frag)=0"},
        {2, 0, 0, true, "<<< NO FMO fragment is defined. >>>\r\n\r\nFind group member in each fragment.",
         "Warning : NumFrag=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        // Prompts and log are emptied so that the counts below belong to one case.
        w.prompts = ScriptedPrompts{};
        w.log.Clear();
        w.session.NumFrag = c.numFrag;
        w.session.PA_NumSeg = c.numSeg;
        w.mol.FMO_Frag.assign(c.lists ? 1 : 0, {1});
        results.PA_Seg.clear();
        Definer();
        // The first three refusals show a message and log a warning; the fourth still returns the
        // radio group to atoms but says nothing. The counter ends at 4 in each case although ls is
        // shared, so creating the definer starts it over.
        for (int attempt = 1; attempt <= 4; ++attempt) {
            M().UserSelectItem("RadioGroup1", c.item);
            EXPECT_EQ(M().ItemIndex("RadioGroup1"), 0);
            EXPECT_FALSE(w.session.LSByFragment || w.session.LSBySegment);
        }
        EXPECT_EQ(w.prompts.Messages(), std::vector<std::string>(3, c.message));
        ASSERT_EQ(w.log.Entries().size(), 3u);
        EXPECT_EQ(w.log.Entries()[0], c.warning);
        EXPECT_EQ(ls.MessageCounter, 4);
    }
}

TEST_F(LocalStructures, SyncedSegmentRangeShowsTheSegmentName) {
    Segments({{1, 2}, {3}, {4, 5}, {6, 7, 8}, {9, 10}});
    Definer();
    Open(1);
    M().UserSelectItem("RadioGroup1", 1);
    ASSERT_TRUE(w.session.LSBySegment);
    EXPECT_EQ(M().Text("Label8"), "From Seg #");
    // ComboBox10 is the upper end of viewer 1's range. In sync the lower end follows it, so the
    // range is segment 4 alone and its name can be shown.
    Choose("ComboBox10", 4);
    EXPECT_EQ(M().Text("ComboBox9"), "4");
    EXPECT_EQ(M().Text("Edit2"), "Seg4");
    EXPECT_EQ(Members(w.session.SegMem[0]), (std::vector<int32_t>{6, 7, 8}));
    // The attached hydrogens option is not offered in segment mode.
    EXPECT_FALSE(M().Enabled("CheckBox1"));
}

TEST_F(LocalStructures, SyncOfViewerOneEnablesTheFragmentEditsOnlyInFragmentMode) {
    Fragments({{1, 2}, {3, 4}});
    Definer();
    Open(1);
    // The box starts checked, so it is cleared first to make the next line a real change that runs
    // the handler.
    M().UserSetChecked("CheckBox2", false);
    M().UserSetChecked("CheckBox2", true);
    EXPECT_FALSE(M().Enabled("Button1"));  // atom mode
    M().UserSelectItem("RadioGroup1", 2);
    M().UserSetChecked("CheckBox2", false);
    M().UserSetChecked("CheckBox2", true);
    for (const char* b : {"Button1", "Button2", "Button6"}) EXPECT_TRUE(M().Enabled(b)) << b;
    M().UserSetChecked("CheckBox2", false);
    for (const char* b : {"Button1", "Button2", "Button6"}) EXPECT_FALSE(M().Enabled(b)) << b;
}

// ---- The maps and the resets ----

TEST_F(LocalStructures, GroupIndexTakesTheFirstListAndSkipsForeignMembers) {
    // Atom 2 stands in the first two lists and keeps index 1. Members 99 and 0 are outside the six
    // atoms and are skipped, and atoms 4 and 5, which no list names, stay 0.
    const std::vector<int> index = GroupIndexOfAtoms(6, {{1, 2}, {2, 3, 99}, {0, 6}}, 3);
    EXPECT_EQ(index, (std::vector<int>{1, 1, 2, 0, 0, 3}));
    EXPECT_EQ(GroupIndexOfAtoms(3, {{1}, {2}}, 5), (std::vector<int>{1, 2, 0}));  // count beyond the lists
    // The count also limits the search: with 1, the second list is ignored and atom 2 stays 0.
    EXPECT_EQ(GroupIndexOfAtoms(3, {{1}, {2}}, 1), (std::vector<int>{1, 0, 0}));
}

TEST_F(LocalStructures, ResetAfterANewDefinitionRenumbersTheRainbow) {
    Fragments({{1, 2}, {3, 4}});
    Definer();
    EXPECT_EQ(w.session.AtomFragIndex[2], 2);
    Fragments({{3, 4}, {1, 2}, {5}});
    // Replacing the lists does not by itself touch the index map, the boxes or the memberships;
    // this reset brings them in line. Atom 3 moves from fragment 2 to 1, and viewer 4 now marks
    // atoms 3 and 4 because they form the new fragment 1.
    Reset_FragMem_1234(*definer);
    EXPECT_EQ(w.session.AtomFragIndex[2], 1);
    EXPECT_EQ(w.session.AtomFragIndex[4], 3);
    EXPECT_EQ(M().ItemCount("ComboBox16"), 3);
    EXPECT_EQ(Members(w.mol.FragMem[3]), (std::vector<int32_t>{3, 4}));
}

// ---- Display options ----

TEST_F(LocalStructures, DisplayOptionsWriteTheirVariables) {
    Fragments({{1, 2}, {3, 4}});
    Definer();
    // Opening the form switches on both boxes and the numeric labels, which the fixture starts
    // with off for the boxes.
    Form105Opened(*definer);
    EXPECT_TRUE(localBox && fpBox && ls.LsvShowNumericLabels);
    M().UserSetChecked("CheckBox8", false);
    EXPECT_FALSE(localBox);
    // One check box drives three values: the alpha, the bond shrinkage and the flag for
    // transparent unselected atoms.
    M().UserSetChecked("CheckBox10", true);
    EXPECT_FLOAT_EQ(transparent[3], 0.3f);
    EXPECT_DOUBLE_EQ(w.session.LSBondShrinkageFactor, 0.4);
    EXPECT_TRUE(w.session.LSTransparentUnselected);
    M().UserSetChecked("CheckBox7", true);
    // The colour parts go up to 255 here while alpha stays between 0 and 1, so the entries of this
    // array do not share one scale.
    EXPECT_EQ(transparent[0], 255.0f);
    // The scroll position counts hundredths, so 100 gives an alpha of 1.
    M().UserSetPosition("ScrollBar1", 100);
    EXPECT_EQ(M().Text("Edit8"), "1");
    EXPECT_FLOAT_EQ(transparent[3], 1.0f);
    // The rainbow count: 2..16 taken, others ignored, text that is no number raises.
    for (const char* text : {"1", "17"}) {
        Type("ComboBox20", text);
        EXPECT_EQ(w.session.RainbowFragmentColors, 7) << text;
    }
    // One count serves both rainbows: the checks before this read the fragment colours and the
    // next one reads the segment colours.
    Type("ComboBox20", "3");
    EXPECT_EQ(w.session.RainbowSegmentColors, 3);
    EXPECT_THROW(Type("ComboBox20", "x"), EConvertError);
    // The rainbow box only in fragment or segment mode, and cleared by every switch.
    Open(1);
    M().UserSelectItem("RadioGroup1", 2);
    M().UserSetChecked("CheckBox11", true);
    EXPECT_TRUE(w.session.RainbowFragment);
    M().UserSelectItem("RadioGroup1", 0);
    EXPECT_FALSE(w.session.RainbowFragment);
    EXPECT_FALSE(M().Checked("CheckBox11"));
    EXPECT_FALSE(M().Enabled("CheckBox11"));
}

TEST_F(LocalStructures, WhiteBackgroundRestoresTheColourItReplaced) {
    Definer();
    // Three different parts, so that a restore which mixed up the channels would be noticed.
    w.settings.BG_Red = 0.1, w.settings.BG_Green = 0.2, w.settings.BG_Blue = 0.3;
    M().UserSetChecked("CheckBox12", true);
    // The handler takes the settings as an argument, so the test calls it itself after changing
    // the box. Checking must remember the old colour before overwriting it with white, and
    // clearing puts it back.
    CheckBox12Click(*definer, w.settings);
    EXPECT_EQ(w.settings.BG_Green, 1.0);
    M().UserSetChecked("CheckBox12", false);
    CheckBox12Click(*definer, w.settings);
    EXPECT_EQ(w.settings.BG_Red, 0.1);
    EXPECT_EQ(w.settings.BG_Green, 0.2);
    EXPECT_EQ(w.settings.BG_Blue, 0.3);
}

TEST_F(LocalStructures, ClosingEndsTheDisplayStatesButKeepsTheBoxes) {
    Definer();
    Form105Opened(*definer);
    w.session.RainbowSegment = w.session.LSShowAttachedH = w.session.LSTransparentUnselected = true;
    Form105Closed(*definer);
    EXPECT_FALSE(edit.LocalStructureDefinerOpen);
    EXPECT_FALSE(w.session.RainbowSegment || w.session.LSShowAttachedH || w.session.LSTransparentUnselected);
    // The box outlines are left as they were when the form closes.
    EXPECT_TRUE(localBox);
}

// ---- Attached hydrogens ----

// Atom 2 has no bonds, so the neighbour table has no column for it: the columns of atoms 3 and
// 4 sit at positions 2 and 3.
TEST_F(LocalStructures, AttachedPartnerIsTheHydrogensOwnColumn) {
    Carbons(4);
    w.mol.AtomSymbol[3] = "H";
    w.mol.ConRec.assign(9, std::vector<int32_t>(3, 0));
    // Row 0 names the atom of each column and the rows below hold its partners, with 0 for none.
    // Using the atom number less one as the column would read atom 3's entry for atom 2 and report
    // a partner for an unbonded atom.
    w.mol.ConRec[0] = {1, 3, 4};
    w.mol.ConRec[1] = {3, 1, 1};
    w.mol.ConRec[2] = {0, 4, 0};
    // The column index is built from row 0, so it has to follow the filling of the table.
    IndexConRecColumns(w.mol);
    EXPECT_EQ(AttachedPartner(w.mol, 4), 1);
    EXPECT_EQ(AttachedPartner(w.mol, 3), 1);
    EXPECT_EQ(AttachedPartner(w.mol, 2), 0);  // unbonded: no partner
}

// ---- Save LS as PDB ----

class LocalStructureSave : public LocalStructures {
protected:
    // Saves through a scripted dialog and returns the lines of the file. The proposed name is
    // checked without its extension, apart from the answered path, since it is the name that tells
    // which ranges are saved.
    std::vector<std::string> Save(const std::string& expectedName) {
        const std::string path = TempDir() + "/" + expectedName + ".pdb";
        w.prompts.AnswerSave(path);
        SaveLocalStructuresAsPdb(*definer);
        std::string proposed;
        for (const ScriptedPrompts::Asked& a : w.prompts.History())
            if (a.Kind == "SaveFile") proposed = a.Options.FileName;
        EXPECT_EQ(proposed, expectedName);
        std::vector<std::string> lines;
        // Read as binary with a trailing carriage return removed, so the comparison works for
        // either line ending.
        std::ifstream in(path, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        // The save button must be usable again once the save has ended.
        EXPECT_TRUE(M().Enabled("Button7"));
        return lines;
    }
    // A PDB record keeps the serial in columns 7 to 11, which is offset 6 and length 5 here.
    static std::vector<int> Serials(const std::vector<std::string>& lines) {
        std::vector<int> out;
        for (const std::string& l : lines)
            if (l.rfind("HETATM", 0) == 0) out.push_back(std::stoi(l.substr(6, 5)));
        return out;
    }
    // Needs the ten-atom model. Partners are packed from row 1: atom 5 has 4 and then 6, while
    // atom 1 has no predecessor and gets 2 in row 1, leaving no gap.
    void Bonds() {  // a chain 1-2-...-10
        w.mol.ConRec.assign(9, std::vector<int32_t>(10, 0));
        for (int i = 0; i < 10; ++i) {
            w.mol.ConRec[0][static_cast<size_t>(i)] = i + 1;
            int row = 1;
            if (i > 0) w.mol.ConRec[static_cast<size_t>(row++)][static_cast<size_t>(i)] = i;
            if (i < 9) w.mol.ConRec[static_cast<size_t>(row)][static_cast<size_t>(i)] = i + 2;
        }
        IndexConRecColumns(w.mol);
    }
};

TEST_F(LocalStructureSave, FragmentsOfTheOpenViewersInAtomOrderThenTheirBonds) {
    Bonds();
    Fragments({{1}, {2, 3}, {4}, {5}, {6, 7}, {8}});
    Definer();
    Open(1);
    Open(3);
    M().UserSelectItem("RadioGroup1", 2);
    Choose("ComboBox9", 2);
    M().UserSetChecked("CheckBox5", false);
    Choose("ComboBox13", 4);
    Choose("ComboBox14", 6);
    // Viewer 1 contributes fragment 2 and viewer 3 fragments 4 to 6, each as a part of the name.
    // The closed viewers add neither atoms nor name parts.
    const std::vector<std::string> lines = Save("prot_LS_2_4-6");
    EXPECT_EQ(Serials(lines), (std::vector<int>{2, 3, 5, 6, 7, 8}));
    // Six atoms, six bond records and END.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "HETATM    2  C                   2.000   0.000   0.000");
    EXPECT_EQ(lines[6], "CONECT    2    1    3");  // partners outside the structure too
    EXPECT_EQ(lines.back(), "END");
}

// The resets mark fragment 1 in all four structures: viewer 2 alone shows it and saves it.
TEST_F(LocalStructureSave, ViewerTwoAloneOnFragmentOneSavesIt) {
    Fragments({{1, 2}, {3}});
    Definer();
    Open(2);
    M().UserSelectItem("RadioGroup1", 2);
    EXPECT_EQ(Serials(Save("prot_LS_1")), (std::vector<int>{1, 2}));
}

TEST_F(LocalStructureSave, SegmentModeSavesTheSegmentMembers) {
    Segments({{1, 2}, {5, 6}});
    Definer();
    Open(1);
    M().UserSelectItem("RadioGroup1", 1);
    Choose("ComboBox9", 2);
    EXPECT_EQ(Serials(Save("prot_LS_2")), (std::vector<int>{5, 6}));
}

TEST_F(LocalStructureSave, AttachedHydrogensFollowTheRangeWithTheirBondsLast) {
    Bonds();
    w.mol.AtomSymbol[0] = "H";  // bonded to 2
    w.mol.AtomSymbol[9] = "H";  // bonded to 9
    Definer();
    Open(1);
    M().UserSetChecked("CheckBox2", false);
    Choose("ComboBox1", 3);
    Choose("ComboBox2", 5);
    M().UserSetChecked("CheckBox1", true);
    // Widening the range to 2 brings in atom 1, the hydrogen on atom 2. Atom 10 is a hydrogen too,
    // but its partner 9 lies outside 2 to 5, so it is not saved.
    Choose("ComboBox1", 2);
    const std::vector<std::string> lines = Save("prot_LS_2-5+H");
    EXPECT_EQ(Serials(lines), (std::vector<int>{2, 3, 4, 5, 1}));
    // Five atom lines come first, so index 9 is the fifth and last bond record, that of the
    // appended hydrogen.
    EXPECT_EQ(lines[9], "CONECT    1    2");
}

TEST_F(LocalStructureSave, TypedTextNeverReachesTheName) {
    Definer();
    Open(1);
    Choose("ComboBox1", 4);
    // The refused text stays out of the stored range, and the name is built from that range, which
    // is still atom 4.
    Type("ComboBox1", "../x");
    Save("prot_LS_4");
}

TEST_F(LocalStructureSave, DummyAtomsAreLeftOutAndTheModelIsUnchanged) {
    // The dummy is atom 9, outside the saved range of atom 2, and its removal is logged all the
    // same. It must not reach the model, so the atom count stays 10.
    w.mol.AtomSymbol[8] = "Du";
    Definer();
    Open(1);
    Choose("ComboBox1", 2);
    Save("prot_LS_2");
    const std::vector<std::string> log = w.log.Entries();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "TER record (dummy atom) was deleted during Save As procedure.");
    EXPECT_EQ(log[2], "The model is unchanged.");
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
}

TEST_F(LocalStructureSave, ValuesTooWideForTheirColumnsRefuseTheFile) {
    // With three decimals this takes ten characters, but a PDB coordinate field has eight. Writing
    // it would shift the fields after it, so no file is left behind and one message is shown.
    w.mol.AtomX[1] = 123456.0;
    Definer();
    Open(1);
    Choose("ComboBox1", 2);
    const std::string path = TempDir() + "/wide.pdb";
    w.prompts.AnswerSave(path);
    SaveLocalStructuresAsPdb(*definer);
    EXPECT_FALSE(std::filesystem::exists(path));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_TRUE(M().Enabled("Button7"));
}

TEST_F(LocalStructureSave, NoViewerOpenWritesOnlyEnd) {
    Definer();
    EXPECT_EQ(Save("prot_LS_"), (std::vector<std::string>{"END"}));
}

// ---- Crambin: the fragments of an independent tool's input ----

std::vector<std::vector<int32_t>> IndatOf(const std::string& path) {
    std::ifstream in(path);
    std::string line, text;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.find("indat(1)=") != std::string::npos) {
            inside = true;
            text += line.substr(line.find('=') + 1) + " ";
            continue;
        }
        if (inside && line.find('=') != std::string::npos) break;
        if (inside && line.find('$') != std::string::npos) break;
        if (inside) text += line + " ";
    }
    std::istringstream fields(text);
    std::vector<std::vector<int32_t>> frags;
    std::vector<int32_t> cur;
    int32_t last = 0;
    int v = 0;
    fields >> v;  // the leading 0 of the INDAT form
    while (fields >> v) {
        // A zero closes the fragment, so a list without a final zero would be dropped.
        if (v == 0) {
            frags.push_back(cur);
            cur.clear();
        } else if (v < 0) {
            // A negative number closes a range begun by the number before it: 3 followed by -6
            // gives 3, 4, 5, 6. The start is already in the list, hence last + 1.
            for (int32_t a = last + 1; a <= -v; ++a) cur.push_back(a);
        } else {
            cur.push_back(v);
            last = v;
        }
    }
    return frags;
}

TEST_F(LocalStructureSave, CrambinFragmentsAndTheirSaveMatchTheInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    // Drops the ten carbons of the set-up, so that the atom count below comes from the input
    // alone.
    w.mol = Molecule{};
    w.mol.CurrentFileName = path;
    w.session.FmoInputLines.LoadFromFile(path);
    ModelContext ctx = w.Context();
    FmoFragmentation frag{fmo, w.mol, w.session, panel, pickAtoms, pickEnabled};
    ParseFMOInput(ctx, frag, false);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    const std::vector<std::vector<int32_t>> indat = IndatOf(path);
    ASSERT_EQ(indat.size(), 43u);
    Definer();
    Open(1);
    M().UserSelectItem("RadioGroup1", 2);
    for (int f : {1, 3, 17, 43}) {
        Choose("ComboBox9", f);
        std::vector<int32_t> expected = indat[static_cast<size_t>(f - 1)];
        // The input may list atoms in another order, while Members returns them ascending.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Members(w.mol.FragMem[0]), expected) << "fragment " << f;
    }
    Choose("ComboBox9", 3);
    // These numbers are written out by hand and so check fragment 3 without relying on IndatOf.
    for (int32_t a : {542, 543, 554, 555, 558, 563}) EXPECT_EQ(w.mol.FragMem[0][static_cast<size_t>(a - 1)], 1) << a;
    // Fragment 2 in viewer 1, fragments 4 to 6 in viewer 2.
    Choose("ComboBox9", 2);
    Open(2);
    M().UserSetChecked("CheckBox4", false);
    Choose("ComboBox11", 4);
    Choose("ComboBox12", 6);
    const std::string out = TempDir() + "/crn_ls.pdb";
    w.prompts.AnswerSave(out);
    SaveLocalStructuresAsPdb(*definer);
    std::set<int32_t> expected;
    for (int f : {2, 4, 5, 6}) expected.insert(indat[static_cast<size_t>(f - 1)].begin(), indat[static_cast<size_t>(f - 1)].end());
    // The coordinates of $FMOXYZ, to three decimals.
    std::map<int, std::array<double, 3>> xyz;
    {
        std::ifstream in(path);
        std::string line;
        bool inside = false;
        while (std::getline(in, line)) {
            if (line.find("$fmoxyz") != std::string::npos) {
                inside = true;
                continue;
            }
            if (inside && line.find("$end") != std::string::npos) break;
            if (!inside) continue;
            std::istringstream f(line);
            int n = 0;
            std::string sym;
            std::array<double, 3> p{};
            // A line that does not parse as number, symbol and three coordinates is skipped.
            if (f >> n >> sym >> p[0] >> p[1] >> p[2]) xyz[n] = p;
        }
    }
    std::set<int32_t> saved;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("HETATM", 0) != 0) continue;
        const int serial = std::stoi(line.substr(6, 5));
        saved.insert(serial);
        // The coordinates stand in three adjoining fields of eight characters from offset 30.
        // Rounding to three decimals can move a value by 0.0005; the extra 1e-9 absorbs
        // floating-point error.
        for (int k = 0; k < 3; ++k)
            EXPECT_NEAR(std::stod(line.substr(30 + 8 * static_cast<size_t>(k), 8)), xyz[serial][static_cast<size_t>(k)], 0.0005 + 1e-9)
                << serial;
    }
    // Comparing whole sets catches missing atoms as well as surplus ones.
    EXPECT_EQ(saved, expected);
}

}  // namespace
}  // namespace vexel::test
