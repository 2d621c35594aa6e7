// The definer's fragment property edits and its " FMO / FDD " group: value lines, layers, the
// open panel's high-layer controls, active fragments, the shell sliders and the buffer.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "fmo/FmoInputParser.h"
#include "fmo/FmoPanelModel.h"
#include "fmo/FragmentProperties.h"
#include "fmo/LocalStructures.h"
#include "fmo/PolarizableBuffer.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Fixture with a small made-up molecule and a definer working on it. The usual order is Model,
// then OpenPanel if the panel matters, then Definer, ChooseFragment and Edit. The definer, the
// panel and direct calls all get their fragmentation from Frag, so a change made through one of
// them shows in the shared fmo, w.mol and w.session.
class FragmentProperties : public InOwnFolder {
protected:
    // n carbons on the x axis, atom a at x = a; fragments of `size` consecutive atoms.
    void Model(int n, int size) {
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
        std::vector<std::vector<int32_t>> frags;
        // The last fragment takes what is left: Model(3, 2) gives {1, 2} and {3}, and Model(24, 6)
        // ends with atoms 19 to 24.
        for (int a = 1; a <= n; a += size) {
            frags.emplace_back();
            for (int b = a; b < a + size && b <= n; ++b) frags.back().push_back(b);
        }
        Fragments(frags);
    }
    // Replaces the whole fragmentation and brings the per-fragment lists to the same length,
    // because they are indexed by fragment number less 1. Defaults are charge 0, subsystem 1,
    // names Frag1, Frag2 and so on, layer 1 and not active.
    void Fragments(std::vector<std::vector<int32_t>> members) {
        // The count is taken before members is moved from on the next line.
        w.session.NumFrag = static_cast<int>(members.size());
        w.mol.FMO_Frag = std::move(members);
        const size_t n = w.mol.FMO_Frag.size();
        fmo.FMO_Charge.assign(n, 0);
        fmo.FMO_Subsystem.assign(n, 1);
        fmo.FMO_FragName.clear();
        for (size_t f = 0; f < n; ++f) fmo.FMO_FragName.push_back("Frag" + std::to_string(f + 1));
        fmo.FMO_FragLayer.assign(n, 1);
        fmo.FMO_ActiveFrag.assign(n, 0);
    }
    // Makes a new definer in place of an earlier one, so tests that loop over cases call it again
    // to get the controls back to their starting values. The model and fmo are not reset here;
    // Model or Fragments does that.
    LocalStructureDefiner& Definer() {
        definer = std::make_unique<LocalStructureDefiner>(LocalStructureEnv{
            .ls = ls,
            .frag = Frag(),
            .results = results,
            .edit = edit,
            .menu = w.menu,
            .ShowLocalBox = localBox,
            .ShowFractioningPointBox = fpBox,
            .TransparentColor = transparent,
            .log = w.log,
            .prompts = w.prompts,
            .Paint = [this] { ++paints; },
            .OpenPanel = [this] { return panel.get(); }});
        // Creates the form's starting state; the fragment is chosen after it, so that fragment 1
        // is the selection a test starts from.
        Form105Create(*definer);
        ChooseFragment(1);
        return *definer;
    }
    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled}; }
    // Gives the definer a real panel to act on. Without this call panel stays null, and that is
    // what the definer's OpenPanel callback returns.
    void OpenPanel() {
        // The ini file must exist first, because the panel's environment is built from *winPos.
        winPos = std::make_unique<TIniFile>(TempDir() + "/WinPos.ini");
        panel = std::make_unique<FmoPanel>(FmoPanelEnv{.frag = Frag(),
                                                       .settings = w.settings,
                                                       .menu = w.menu,
                                                       .log = w.log,
                                                       .prompts = w.prompts,
                                                       .winPos = *winPos,
                                                       .place = FmoPanelPlace{},
                                                       .Paint = [] {}});
    }
    // Valid only after Definer, as it dereferences the pointer.
    ControlModel& M() { return definer->Controls; }
    // ComboBox9 set from code, as the definer's fragment mode leaves it (its rule not run).
    void ChooseFragment(int f) {
        // The list is filled before the index is set, so that entry f - 1 exists.
        M().SetNumberedItems("ComboBox9", w.session.NumFrag);
        M().SetItemIndex("ComboBox9", f - 1);
    }
    // Types and clicks as a user would, so the button's handler runs with the text just entered.
    // It works on whichever fragment ComboBox9 shows.
    void Edit(const char* box, const char* button, const std::string& text) {
        M().SetText(box, text);
        M().UserClick(button);
    }

    ModelWorld w;
    FmoState fmo;
    FmoResultSet results;
    EditState edit;
    LocalStructureSelection ls;
    bool panelOpen = true, pickAtoms = true, pickEnabled = false, localBox = false, fpBox = false;
    RGBA transparent{0, 0, 0, 1};
    // Members are destroyed in reverse order: the definer goes before the panel, the panel before
    // its ini file, and the state they work on last. Keep this order when adding members.
    std::unique_ptr<TIniFile> winPos;
    std::unique_ptr<FmoPanel> panel;
    std::unique_ptr<LocalStructureDefiner> definer;
    // Counts the definer's repaint requests; the panel has an empty Paint of its own.
    int paints = 0;
};

// ---- Charge, subsystem, name ----

TEST_F(FragmentProperties, ChargeLinesHoldTenValuesAndNoFinalComma) {
    struct Case {
        int fragments;
        std::vector<std::string> lines;
    };
    // Ten fragments fill one line exactly and must not leave a comma or an empty second line. With
    // eleven, the full line ends in a comma and the remaining value stands alone. Each value is
    // three characters wide.
    const std::vector<Case> cases = {
        {10, {"  0,  0, -1,  0,  0,  0,  0,  0,  0,  0"}},
        {11, {"  0,  0, -1,  0,  0,  0,  0,  0,  0,  0,", "  0"}},
    };
    for (const Case& c : cases) {
        Model(c.fragments, 1);
        Definer();
        ChooseFragment(3);
        // The blanks around the number are dropped; the value goes to fragment 3, third in the
        // line.
        Edit("Edit1", "Button1", " -1 ");
        EXPECT_EQ(fmo.FMO_IchargStr, c.lines) << c.fragments;
        EXPECT_EQ(w.log.Lines().back(), "Fragment  #3 : Charge was Modified");
    }
}

TEST_F(FragmentProperties, ChargeThatIsNoWholeNumberChangesNothing) {
    Model(4, 1);
    Definer();
    // A marker: if the lines were rebuilt in spite of the bad value, this text would be gone.
    fmo.FMO_IchargStr = {"old"};
    for (const char* text : {"2.0", "1 $END", "x"}) {
        M().SetText("Edit1", text);
        // The handler is called directly, so the conversion error can be caught here. "2.0" fails
        // too: the whole text must be an integer.
        EXPECT_THROW(Button1Click(*definer), EConvertError) << text;
    }
    Edit("Edit1", "Button1", "  ");  // blank: nothing at all
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{0, 0, 0, 0}));
    EXPECT_EQ(fmo.FMO_IchargStr, std::vector<std::string>{"old"});
    EXPECT_TRUE(w.log.Lines().empty());
}

TEST_F(FragmentProperties, SubsystemGoesIntoTheMolfrgLines) {
    Model(3, 1);
    Definer();
    ChooseFragment(2);
    Edit("Edit12", "Button4", "2");
    // The line is built from the values of all fragments, so the two unchanged ones appear with
    // their default 1.
    EXPECT_EQ(fmo.FMO_MolfrgStr, std::vector<std::string>{"  1,  2,  1"});
    EXPECT_EQ(w.log.Lines().back(), "Fragment  #2 : Fragment Subsystem was Modified");
}

TEST_F(FragmentProperties, NamesArePaddedFivePerLineAndKeptWhole) {
    Model(6, 1);
    Definer();
    ChooseFragment(2);
    Edit("Edit2", "Button2", "LIG");
    ASSERT_EQ(fmo.FMO_FrgnamStr.size(), 2u);
    // Names are right-aligned in ten characters and joined by commas. Five fill a line, and the
    // comma at its end says that the sixth follows.
    EXPECT_EQ(fmo.FMO_FrgnamStr[0], "     Frag1,       LIG,     Frag3,     Frag4,     Frag5,");
    EXPECT_EQ(fmo.FMO_FrgnamStr[1], "     Frag6");
    EXPECT_EQ(w.log.Lines().back(), "Fragment  #2 : Name was Modified");
    Edit("Edit2", "Button2", "A:0002TYRxx");  // a colon and eleven characters stay
    EXPECT_EQ(fmo.FMO_FragName[1], "A:0002TYRxx");
    // The first name takes ten characters and a comma, so the second starts at 11. Ten is a
    // minimum width: the eleven characters stay whole and make 12 with the comma.
    EXPECT_EQ(fmo.FMO_FrgnamStr[0].substr(11, 12), "A:0002TYRxx,");
}

TEST_F(FragmentProperties, NamesThatWouldSplitTheGroupAreRefused) {
    Model(2, 1);
    Definer();
    // Blank, comma, dollar, equals, exclamation mark and tab each have a meaning, or act as a
    // separator, in the input group. One such character anywhere refuses the name, with one
    // message per try.
    for (const char* name : {"A B", "A,B", "$END", "X=1", "A!", "A\tB"}) {
        Edit("Edit2", "Button2", name);
        EXPECT_EQ(fmo.FMO_FragName[0], "Frag1") << name;
    }
    EXPECT_EQ(w.prompts.Messages().size(), 6u);
    EXPECT_TRUE(w.log.Lines().empty());
}

// ---- Layers ----

TEST_F(FragmentProperties, OnlyLayerOneOrTwoIsTaken) {
    Model(3, 2);
    Definer();
    // "12" starts with a valid digit but is refused, so the whole text is compared. Each refusal
    // puts 1 back into the box and leaves layers and log alone.
    for (const char* text : {"3", "0", "x", "", "12"}) {
        Edit("Edit7", "Button6", text);
        EXPECT_EQ(M().Text("Edit7"), "1") << text;
    }
    EXPECT_EQ(w.prompts.Messages(), std::vector<std::string>(5, "Layer number should be 1 or 2."));
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(w.log.Lines().empty());
    ChooseFragment(2);
    Edit("Edit7", "Button6", "2 ");
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(fmo.FMO_TwoLayer);
    // Model(3, 2) puts atom 3 alone into fragment 2, so only the last atom changes. The atom list
    // is derived from the fragment layers and has to be rebuilt with them.
    EXPECT_EQ(fmo.FMO_AtomLayer, (std::vector<std::string>{"1", "1", "2"}));
    EXPECT_EQ(fmo.FMO_LayerStr, std::vector<std::string>{"  1,  2"});
    EXPECT_EQ(w.log.Lines().back(), "Fragment  #2 : Layer was Modified");
}

TEST_F(FragmentProperties, LayersDriveTheOpenPanelsHighLayerControls) {
    Model(4, 1);
    OpenPanel();
    Definer();
    ControlModel& p = panel->Controls;
    // Checked by hand so that the step to two layers has something to clear.
    p.SetChecked("CheckBox2", true);
    ChooseFragment(3);
    Edit("Edit7", "Button6", "2");
    EXPECT_FALSE(p.Checked("CheckBox2"));
    for (const char* box : {"ComboBox13", "ComboBox14", "ComboBox33", "ComboBox16", "ComboBox23", "ComboBox24"})
        EXPECT_TRUE(p.Enabled(box)) << box;
    // The only layer-2 fragment back to 1 (the layer step alone: the panel's DFTB check that
    // "Modify Fragment Layer" runs after it has rules of its own for PIEDA).
    Edit("Edit7", "Button6", "1");
    p.SetChecked("CheckBox2", true);
    // Written straight into the list, so that the layer step can run without the button. This
    // first pass to two layers enables the boxes again; without it the second pass would have
    // nothing to switch off.
    fmo.FMO_FragLayer[2] = 2;
    ModifyFragmentLayer(*definer);
    // The pass to two layers has cleared the box, so it is checked again before the way back to
    // one layer is tried.
    p.SetChecked("CheckBox2", true);
    fmo.FMO_FragLayer[2] = 1;
    ModifyFragmentLayer(*definer);
    EXPECT_FALSE(fmo.FMO_TwoLayer);
    EXPECT_EQ(fmo.FMO_AtomLayer, std::vector<std::string>(4, "1"));
    EXPECT_TRUE(p.Checked("CheckBox2"));  // PIEDA keeps its state
    for (const char* box : {"ComboBox13", "ComboBox14", "ComboBox33", "ComboBox16", "ComboBox23", "ComboBox24"})
        EXPECT_FALSE(p.Enabled(box)) << box;
}

// ---- Active fragments ----

TEST_F(FragmentProperties, MakingFragmentFourActiveListsItAndItsAtoms) {
    Model(24, 6);
    Definer();
    fmo.FMO_FragLayer.assign(4, 1);
    ChooseFragment(4);
    // Fragment 4 of 24 atoms in sixes holds atoms 19 to 24. The active atoms are written five to a
    // line, each five wide, so 24 goes to a second line behind a comma.
    Edit("Edit9", "Button8", "1");
    EXPECT_EQ(fmo.FMO_IactfgStr, std::vector<std::string>{"    4"});
    EXPECT_EQ(fmo.FMO_ActiveAtom, (std::vector<int32_t>{19, 20, 21, 22, 23, 24}));
    EXPECT_EQ(fmo.FMO_IactatStr, (std::vector<std::string>{"   19,   20,   21,   22,   23,", "   24"}));
    EXPECT_EQ(w.log.Lines().back(), "Fragment  #4 : Active Frag was Modified");
    // An active fragment alone turns the two-layer state on, even though every fragment is still
    // in layer 1.
    EXPECT_TRUE(fmo.FMO_TwoLayer);
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{1, 1, 1, 1}));  // layers are not changed here
    // The last active fragment switched off: nothing is listed any more, nothing logged.
    const size_t lines = w.log.Lines().size();
    Edit("Edit9", "Button8", "0");
    EXPECT_TRUE(fmo.FMO_IactfgStr.empty());
    EXPECT_TRUE(fmo.FMO_ActiveAtom.empty());
    EXPECT_TRUE(fmo.FMO_IactatStr.empty());
    EXPECT_EQ(w.log.Lines().size(), lines);
}

TEST_F(FragmentProperties, ActiveFlagOtherThanZeroOrOneIsRefused) {
    Model(2, 1);
    Definer();
    Edit("Edit9", "Button8", "2");
    EXPECT_EQ(w.prompts.Messages(), std::vector<std::string>{"Active Fragment should be 0 or 1."});
    // The box goes back to the flag the fragment still has.
    EXPECT_EQ(M().Text("Edit9"), "0");
    EXPECT_EQ(fmo.FMO_ActiveFrag, (std::vector<int32_t>{0, 0}));
}

TEST_F(FragmentProperties, AllActiveFragmentsGoHighAndTheOthersLow) {
    Model(6, 1);
    Definer();
    fmo.FMO_ActiveFrag = {0, 1, 0, 0, 1, 0};
    // Fragments 1 and 3 are high without being active. They must come out low, which shows that
    // the layers are set anew from the active flags and not just raised.
    fmo.FMO_FragLayer = {2, 1, 2, 1, 1, 1};
    ChooseFragment(2);
    M().UserClick("Button9");
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{1, 2, 1, 1, 2, 1}));
    EXPECT_TRUE(fmo.FMO_TwoLayer);
    EXPECT_EQ(w.log.Lines().back(), "Set fragment layer of all the active fragment to high.");
    // The chosen fragment, 2, is also the selection afterwards, and the two boxes below show its
    // new layer and its flag.
    EXPECT_EQ(ls.LSV_FromFrag[0], 2);
    EXPECT_EQ(M().Text("Edit7"), "2");
    EXPECT_EQ(M().Text("Edit9"), "1");
}

// ---- The shell sliders ----

TEST_F(FragmentProperties, ShellSlidersKeepTheirGap) {
    struct Case {
        const char* bar;
        int position;
        const char* minD;
        const char* maxD;
    };
    // Positions are tenths of an ångström on a scale from 0 to 10, and the two distances stay at
    // least 1 apart. Moving the minimum to 5.8 pushes the maximum from 6.2 to 6.8. A maximum of
    // 0.5 would need a minimum below 0, so the pair stops at 0 and 1; a minimum of 9.5 stops at 9
    // and 10. A maximum of 7 leaves 3.9 alone.
    const Case cases[] = {
        {"ScrollBar2", 58, "5.8", "6.8"},
        {"ScrollBar3", 5, "0", "1"},
        {"ScrollBar2", 95, "9", "10"},
        {"ScrollBar3", 70, "3.9", "7"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, since the expected values start from 3.9 and 6.2 and not from
        // where the last case left the sliders.
        Model(2, 1);
        Definer();
        EXPECT_EQ(M().Text("Edit10"), "3.9");
        EXPECT_EQ(M().Text("Edit11"), "6.2");
        M().UserSetPosition(c.bar, c.position);
        EXPECT_EQ(M().Text("Edit10"), c.minD) << c.bar << " " << c.position;
        EXPECT_EQ(M().Text("Edit11"), c.maxD) << c.bar << " " << c.position;
        // The distances used by the buffer must follow both sliders, also the one that was pushed
        // and not dragged.
        EXPECT_DOUBLE_EQ(definer->fdd.MinD, M().Position("ScrollBar2") / 10.0);
        EXPECT_DOUBLE_EQ(definer->fdd.MaxD, M().Position("ScrollBar3") / 10.0);
    }
}

// ---- The buffer ----

class PolarizableBufferTest : public FragmentProperties {
protected:
    // Fragment 1: atom 1 at the origin (active). Fragment 2: two atoms at 4.0 and 6.0 Å on x.
    // Fragment 3: one atom at exactly 3.9 Å on y and one at 5 Å. Fragment 4: at exactly 6.2 Å
    // on z and 5 Å. Fragment 5: one atom 2.5 Å away on -x, across a cut bond from atom 1.
    // Fragment 6: 30 Å away, across a cut bond from atom 1 too.
    void SetUp() override {
        FragmentProperties::SetUp();
        // Atoms 1 to 9 in order. With the starting shell of 3.9 to 6.2 Å around atom 1, atom 8 is
        // too near and atom 9 too far, so only a cut bond can bring in their fragments.
        const double xyz[][3] = {{0, 0, 0}, {4, 0, 0}, {6, 0, 0}, {0, 3.9, 0}, {0, 5, 0},
                                 {0, 0, 6.2}, {0, 0, 5}, {-2.5, 0, 0}, {30, 30, 30}};
        Molecule& mol = w.mol;
        mol.MaxAtmNum = 9;
        mol.AtomX.clear();
        mol.AtomY.clear();
        mol.AtomZ.clear();
        for (const auto& p : xyz) {
            mol.AtomX.push_back(p[0]);
            mol.AtomY.push_back(p[1]);
            mol.AtomZ.push_back(p[2]);
        }
        mol.AtomSymbol.assign(9, "C");
        mol.FP_Mark.assign(9, "");
        Fragments({{1}, {2, 3}, {4, 5}, {6, 7}, {8}, {9}});
        // The one active fragment, from which the distances are measured.
        fmo.FMO_ActiveFrag[0] = 1;
    }
    // Enters a cut bond as the fragmentation does: a line with the two atom numbers, each ten
    // wide, and the marks A on the first atom and B on the second. The buffer follows a line only
    // when both marks fit, so a test can add a bare line to get one that is ignored.
    void Cut(int32_t bda, int32_t baa) {
        char line[32];
        std::snprintf(line, sizeof line, "%10d%10d", bda, baa);
        fmo.FMOBND_List.Add(line);
        w.mol.FP_Mark[static_cast<size_t>(bda - 1)] = "A";
        w.mol.FP_Mark[static_cast<size_t>(baa - 1)] = "B";
    }
};

TEST_F(PolarizableBufferTest, ShellTakesFragmentsStrictlyInside) {
    Definer();
    M().UserClick("Button10");
    // Fragment 2 lies inside; 3 and 4 touch a radius exactly; 5 and 6 are not cut off.
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{2, 2, 1, 1, 1, 1}));
    // Marks what the shell added, indexed from 0; the active fragment itself is not marked.
    EXPECT_EQ(definer->fdd.Selected, (std::vector<uint8_t>{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(fmo.FMO_AtomLayer, (std::vector<std::string>{"2", "2", "2", "1", "1", "1", "1", "1", "1"}));
    EXPECT_EQ(fmo.NFMem, std::vector<uint8_t>(9, 0));
    EXPECT_TRUE(fmo.FMO_TwoLayer);  // the layer rebuild ends the buffer
    EXPECT_TRUE(M().Enabled("Button10"));
    EXPECT_TRUE(w.log.Lines().empty());
}

TEST_F(PolarizableBufferTest, CutBondsBringTheirFragmentsWhateverTheDistance) {
    Cut(1, 8);
    fmo.FMOBND_List.Add("         9         1");  // atom 9 carries no mark
    Definer();
    M().UserClick("Button10");
    // Fragment 2 comes from the shell and fragment 5 across the bond from atom 1 to atom 8, though
    // it is nearer than the minimum distance. Fragment 6 stays low, as its line has no matching
    // marks.
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{2, 2, 1, 1, 2, 1}));
    // NearFrag holds positions counted from 0, so 4 is fragment 5.
    EXPECT_EQ(definer->fdd.NearFrag.Lines(), std::vector<std::string>{"4"});
    // A list left from another fragmentation counts only where the marks agree.
    w.mol.FP_Mark[8] = "A";
    w.mol.FP_Mark[0] = "B";
    M().UserClick("Button10");
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{2, 2, 1, 1, 1, 2}));
}

TEST_F(PolarizableBufferTest, RunningAgainStartsFromTheActiveFlags) {
    Definer();
    M().UserClick("Button10");
    ASSERT_EQ(fmo.FMO_FragLayer[1], 2);
    M().UserSetPosition("ScrollBar3", 55);  // 5.5 Å: fragment 2's atom at 6 Å now lies outside
    M().UserClick("Button10");
    // Fragment 2 was high after the first run and is low now, so earlier results are not carried
    // over. Its atom at 4 Å is still inside, but one atom outside is enough to leave the fragment
    // out.
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{2, 1, 1, 1, 1, 1}));
    fmo.FMO_ActiveFrag[0] = 0;  // nothing active: every fragment low
    M().UserClick("Button10");
    EXPECT_EQ(fmo.FMO_FragLayer, std::vector<int32_t>(6, 1));
    EXPECT_FALSE(fmo.FMO_TwoLayer);
}

// 5awl: the fragments across the cut bonds of each fragment are its partners at R = 0.00 in the
// pair table of the output.
TEST_F(FragmentProperties, CutBondPartnersAreThePairsAtZeroDistance) {
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmo.inp");
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmo.out");
    // Starts from an empty molecule, so that what the parser stores is all there is.
    w.mol = Molecule{};
    w.mol.CurrentFileName = inp;
    w.session.FmoInputLines.LoadFromFile(inp);
    ModelContext ctx = w.Context();
    FmoFragmentation frag = Frag();
    ParseFMOInput(ctx, frag, false);
    ASSERT_EQ(w.session.NumFrag, 22);
    {  // FMOBND_List from $fmobnd, as the fragmentation writes it
        std::ifstream in(inp);
        bool inside = false;
        for (std::string line; std::getline(in, line);) {
            if (Trim(line) == "$fmobnd") {
                inside = true;
                continue;
            }
            std::istringstream f(line);
            int a = 0, b = 0;
            if (!inside) continue;
            // The first atom of a cut bond is written with a minus sign in the input, so the group
            // ends at the first line without two numbers or with a first number that is not
            // negative. Further columns are not read.
            if (!(f >> a >> b) || a >= 0) break;
            char text[32];
            // The sign is dropped: the list holds plain atom numbers, as in Cut.
            std::snprintf(text, sizeof text, "%10d%10d", -a, b);
            fmo.FMOBND_List.Add(text);
        }
    }
    std::set<std::pair<int, int>> bonded;  // (I, J) at R = 0.00, both ways
    {
        std::ifstream in(out);
        bool table = false;
        for (std::string line; std::getline(in, line);) {
            // The header must stand at the start of the line. Rows are read from below the dashes
            // until one no longer has the five leading columns.
            if (line.find("    I    J DL  Z    R") == 0) {
                table = true;
                std::getline(in, line);  // the dashes
                continue;
            }
            if (!table) continue;
            std::istringstream f(line);
            int i = 0, j = 0, z = 0;
            std::string dl, r;
            if (!(f >> i >> j >> dl >> z >> r)) break;
            // Compared as text, so only a distance printed as exactly 0.00 counts, with no
            // tolerance to choose.
            if (r == "0.00") {
                bonded.emplace(i, j);
                bonded.emplace(j, i);
            }
        }
    }
    // Each cut bond must give one pair, stored both ways. This also stops the test if either file
    // was read only in part; two empty sets would otherwise agree below.
    ASSERT_EQ(bonded.size(), 2 * fmo.FMOBND_List.Count());
    for (int f = 1; f <= 22; ++f) {
        fmo.FMO_ActiveFrag.assign(22, 0);
        // One active fragment at a time, so that whatever is found across a cut bond belongs to
        // fragment f.
        fmo.FMO_ActiveFrag[static_cast<size_t>(f - 1)] = 1;
        FddWork work;
        // Called without the definer, with a fresh FddWork for each fragment, so no partners are
        // left from the one before.
        SetPolarizableBuffer(frag, work);
        std::set<int> across, expected;
        // The positions count from 0 and the pair table from 1, hence the + 1. Sets make the order
        // of discovery irrelevant.
        for (const std::string& k : work.NearFrag.Lines()) across.insert(StrToInt(k) + 1);
        for (const auto& [i, j] : bonded)
            if (i == f) expected.insert(j);
        EXPECT_EQ(across, expected) << "fragment " << f;
    }
}

}  // namespace
}  // namespace vexel::test
