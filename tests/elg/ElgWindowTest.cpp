// The "Elongation Method Input" window through its buttons: opening and closing with the menu,
// the reset with its domains, the manual points, "Find Unit Member" and a new load while open.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWindow.h"
#include "fmo/ManualFractioningPoints.h"
#include "tests/elg/ElgWorld.h"
#include "tests/fmo/PeptideChain.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

class ElgWindowTest : public ElgWorld {
protected:
    void FourWaters() { LoadFile(OwnFixture("elg/four-waters.pdb")); }
    // The chain A-A-A; ca, c, n, cb of the middle residue.
    Chain ch = Chain::Build("AAA");
    int32_t ca = 0, c = 0, n = 0, cb = 0;
    void Peptide(std::vector<int32_t> columns = {}) {
        Build(ch.symbols, ch.bonds, std::move(columns));
        ca = ch.ca[1];
        c = ch.c[1];
        n = ch.n[1];
        cb = ca + 3;
        ASSERT_EQ(w.mol.AtomSymbol[static_cast<size_t>(cb - 1)], "C");
    }
    static std::string S(int32_t v) { return std::to_string(v); }
    // The chain, reset, with the point (ca, c) of its middle residue defined by hand.
    void MiddlePointDefined() {
        Peptide();
        Open();
        Click("Button1");
        Type(S(ca), S(c));
        Click("Button2");
        ASSERT_EQ(Mark(ca), "A");
    }
};

TEST_F(ElgWindowTest, OpeningTakesTheStateAndClosingGivesItBack) {
    FourWaters();
    w.menu.Elg2.Enabled = w.menu.FMOInput1.Enabled = true;
    ElgWindow& win = Open();
    EXPECT_EQ(win.Caption, "Elongation Method Input");
    EXPECT_EQ(M().Text("Edit3"), "ELG: four-waters.pdb");
    EXPECT_FALSE(w.menu.Elg2.Enabled);
    EXPECT_FALSE(w.menu.FMOInput1.Enabled);
    EXPECT_TRUE(w.session.ElgInputOpen);
    EXPECT_TRUE(panelOpen);
    for (const std::string& step : kElgStepControls) EXPECT_FALSE(M().Enabled(step)) << step;
    EXPECT_TRUE(M().Enabled("Button1") && M().Enabled("Button13"));

    Click("Button1");
    Click("Button10");
    Click("Button5");
    ASSERT_EQ(w.session.NumFrag, 4);
    fmo.FMOBND_List.Add("         5         6");
    Click("Button13");
    EXPECT_TRUE(win.Closed);
    EXPECT_TRUE(w.menu.Elg2.Enabled);
    EXPECT_TRUE(w.menu.FMOInput1.Enabled);
    EXPECT_FALSE(w.session.ElgInputOpen || panelOpen || pickEnabled);
    EXPECT_TRUE(pickAtoms);
    EXPECT_EQ(w.session.NumFrag, 0);
    EXPECT_TRUE(w.mol.FMO_Frag.empty());
    EXPECT_TRUE(fmo.List_InitA.Empty() && fmo.List_InitB.Empty());
    for (int32_t s = 1; s <= 12; ++s) EXPECT_TRUE(Mark(s).empty() && w.mol.IFP_Mark[size_t(s - 1)].empty());
    // The unit texts and the cut bonds survive the close.
    EXPECT_EQ(fmo.FMO_Indat.size(), 4u);
    EXPECT_EQ(fmo.FMOBND_List.Count(), 1);
}

TEST_F(ElgWindowTest, RefusedWhileTheFmoPanelOwnsTheFractioningPoints) {
    FourWaters();
    panelOpen = true;
    EXPECT_EQ(Elg2Click(windows, Env()), nullptr);
    EXPECT_FALSE(windows.Open());
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_NE(w.prompts.Messages()[0].find("FMO control panel is open"), std::string::npos);
    EXPECT_FALSE(w.session.ElgInputOpen);
}

TEST_F(ElgWindowTest, ResetFindsTheFourWatersInTextOrderAndSkipMakesOneUnitEach) {
    FourWaters();
    Open();
    Click("Button1");
    EXPECT_EQ(fmo.List_InitA.Lines(), (std::vector<std::string>{"1", "4", "10"}));
    EXPECT_EQ(fmo.List_InitB.Lines(), (std::vector<std::string>{"4", "10", "7"}));
    EXPECT_TRUE(showFpBox && showLocalBox && pickEnabled);
    for (const char* on : {"Button7", "Button8", "Button9", "Button10", "Button2", "Button3", "Button4", "Button11"})
        EXPECT_TRUE(M().Enabled(on)) << on;
    for (const char* off : {"Button5", "Button6", "Button12"}) EXPECT_FALSE(M().Enabled(off)) << off;
    Click("Button10");
    EXPECT_TRUE(M().Enabled("Button5"));
    Click("Button5");
    EXPECT_TRUE(Logged("### No Fractioning Point Defined ###"));
    EXPECT_TRUE(Logged("*** Number of Fragment :  4"));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"HOH1", "HOH2", "HOH3", "HOH4"}));
    EXPECT_EQ(Units(), (std::multiset<std::set<int32_t>>{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}}));
    for (const char* on : {"Button6", "Label23", "Button12", "Button1", "Button2", "Button3"})
        EXPECT_TRUE(M().Enabled(on)) << on;
    EXPECT_FALSE(M().Enabled("Button11"));  // "Load Def File" waits for the next reset
}

TEST_F(ElgWindowTest, ModelWithoutAtomsIsRefusedByTheReset) {
    w.mol = Molecule{};
    Open();
    Click("Button1");
    for (const std::string& step : kElgStepControls) EXPECT_FALSE(M().Enabled(step)) << step;
    EXPECT_TRUE(M().Enabled("Button1"));
}

TEST_F(ElgWindowTest, UnitSizeOneHasNoGlycineToCombine) {
    FourWaters();
    Open();
    M().UserSelectItem("RadioGroup1", 1);
    EXPECT_TRUE(M().Enabled("CheckBox7"));
    EXPECT_FALSE(M().Checked("CheckBox7"));
    M().UserClick("CheckBox7");
    M().UserSelectItem("RadioGroup1", 0);
    EXPECT_FALSE(M().Enabled("CheckBox7") || M().Checked("CheckBox7"));
}

// The checks of "Define" as one table: the pair, "Allow Contiguous FP", what happens.
TEST_F(ElgWindowTest, DefineChecksThePairUnderBothContiguousRules) {
    const std::string head = "WARNING: Specified fractioning points are invalid.\r\n";
    const std::string hint = "If you want to set contiguous fractioning point,\r\nplease check the box \"Allow Contiguous FP\"";
    struct Case {
        const char* name;
        bool contiguous;
        int bda, baa;  // 1: ca, 2: c, 3: n, 4: cb, 5: an H of the first N, 6: the first N, 0: as bda
        bool defined;
        std::string message;  // the last message shown ("" none)
        bool unsupported;     // recorded as an unsupported BDA element
    };
    const std::vector<Case> cases = {
        {"sp3 carbon", false, 1, 2, true, "", false},
        {"same atom", false, 1, 0, false, head + "For fractioning points, p1 and p2,\r\np1 <> p2, 0< p1, 0 < p2, p1 < MaxAtomNumber and p2 < MaxAtomNumber", false},
        {"not bonded", false, 2, 4, false, head, false},
        {"sp2 carbon", false, 2, 1, false, head + "Bond Detached Atom should be sp3 carbon.", false},
        {"sp2 carbon, contiguous", true, 2, 1, true, "", false},
        {"nitrogen", false, 3, 1, true, hint, true},
        {"nitrogen, contiguous", true, 3, 1, true, "", true},
        {"one bond, contiguous", true, 5, 6, false, head + "Bond Detached Atom should be sp3 carbon.", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        w.prompts = ScriptedPrompts{};
        Peptide();
        windows = ElgWindows{};
        panelOpen = false;
        Open();
        Click("Button1");
        if (k.contiguous) M().UserClick("CheckBox9");
        const int32_t hN = ch.n[0] + 2;  // an H of the N-terminal nitrogen
        ASSERT_EQ(w.mol.AtomSymbol[size_t(hN - 1)], "H");
        const auto atom = [&](int i) {
            return i == 1 ? ca : i == 2 ? c : i == 3 ? n : i == 4 ? cb : i == 5 ? hN : ch.n[0];
        };
        const int32_t a = atom(k.bda), b = k.baa == 0 ? a : atom(k.baa);
        Type(S(a), S(b));
        M().SetEnabled("Button6", true);
        Click("Button2");
        EXPECT_EQ(Mark(a) == "A" && Mark(b) == "B", k.defined);
        EXPECT_EQ(Logged("New Fractioning Points : " + S(a) + " - " + S(b)), k.defined);
        EXPECT_EQ(M().Enabled("Button6"), !k.defined);
        const auto shown = w.prompts.Messages();
        EXPECT_EQ(shown.empty() ? "" : shown.back(), k.message);
        EXPECT_EQ(windows.Form166->Lists.Work.UnsupportedBDAList.IndexOf(S(a)) >= 0, k.unsupported);
        EXPECT_EQ(!w.mol.FP_Element[size_t(a - 1)].empty(), k.unsupported);
    }
}

TEST_F(ElgWindowTest, ContiguousPointsNeedTheBox) {
    MiddlePointDefined();
    Type(S(cb), S(ca));
    Click("Button2");
    EXPECT_EQ(w.prompts.Messages().back(),
              "WARNING: Specified fractioning points are invalid.\r\nIf you want to set contiguous fractioning "
              "point,\r\nplease check the box \"Allow Contiguous FP\"");
    // With the box the neighbour rule is lifted; an atom already marked still refuses.
    M().UserClick("CheckBox9");
    Click("Button2");
    EXPECT_EQ(w.prompts.Messages().back(),
              "WARNING: Specified fractioning points are invalid.\r\nOne of the two atoms is already defined as "
              "fractioning point.");
    EXPECT_EQ(Mark(cb), "");
}

// A pair that two rules refuse is reported by the later one: an sp2 carbon next to a point
// hears about its hybridisation, not about "Allow Contiguous FP".
TEST_F(ElgWindowTest, TheLastRuleThatRefusesAPairGivesTheReason) {
    MiddlePointDefined();
    const int32_t next = ch.n[2];
    Type(S(c), S(next));
    Click("Button2");
    EXPECT_EQ(w.prompts.Messages().back(),
              "WARNING: Specified fractioning points are invalid.\r\nBond Detached Atom should be sp3 carbon.");
    EXPECT_EQ(Mark(next), "");
    EXPECT_EQ(Mark(c), "B");
}

TEST_F(ElgWindowTest, UndefineAndExchange) {
    Peptide();
    ElgWindow& win = Open();
    Click("Button1");
    Type(S(ca), S(c));
    Click("Button2");
    // Not a pair: nothing changes and the Worksheet says why.
    Type(S(n), S(ca));
    Click("Button3");
    EXPECT_EQ(Mark(ca), "A");
    EXPECT_EQ(win.Lists.Work.Paired1.Count(), 1);
    // Exchange with the box: the pair defined the other way round.
    M().UserClick("CheckBox9");
    Type(S(ca), S(c));
    Click("Button4");
    EXPECT_EQ(M().Text("Edit1"), S(c));
    EXPECT_EQ(M().Text("Edit2"), S(ca));
    EXPECT_EQ(Mark(c), "A");
    EXPECT_EQ(Mark(ca), "B");
    EXPECT_EQ(win.Lists.Work.Paired1.Lines(), std::vector<std::string>{S(c)});
    // A reversed pair is undefined too.
    Type(S(ca), S(c));
    Click("Button3");
    EXPECT_EQ(Mark(c), "");
    EXPECT_TRUE(win.Lists.Work.Paired1.Empty() && win.Lists.Work.Paired2.Empty());
    // Errors of the boxes.
    Type("x", S(c));
    Click("Button3");
    EXPECT_EQ(w.prompts.Messages().back(), "Invalid fractioning points were specified.");
    Type(S(c), S(cb));
    Click("Button3");
    EXPECT_EQ(w.prompts.Messages().back(), "Specified atoms are NOT connected each other.");
    Type("7x", S(c));
    Click("Button2");  // not a number: the range reason, no exception
    EXPECT_NE(w.prompts.Messages().back().find("p1 <> p2"), std::string::npos);
}

TEST_F(ElgWindowTest, CutPeptideGivesUnitsNamedFragWithoutResidueNames) {
    Peptide();
    Open();
    Click("Button1");
    fmo.AlphaC.Add(S(ca));
    fmo.ResidueList.Add("Ala");
    Type(S(ca), S(c));
    Click("Button2");
    Click("Button5");
    ASSERT_EQ(w.session.NumFrag, 2);
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"Frag1", "Frag2"}));
    EXPECT_EQ(fmo.FMOBND_List.Lines(), std::vector<std::string>{FmoBondLine(ca, c)});
    EXPECT_TRUE(fmo.FMO_MolfrgStr.empty());
    EXPECT_TRUE(fmo.FMO_IndatP.empty());
}

// The neighbour table read by serial: its columns in reverse order give the same units.
TEST_F(ElgWindowTest, NeighboursAreFoundBySerialNotByColumn) {
    std::vector<int32_t> reversed;
    for (int32_t s = static_cast<int32_t>(ch.symbols.size()); s >= 1; --s) reversed.push_back(s);
    Peptide(reversed);
    Open();
    Click("Button1");
    Type(S(ca), S(c));
    Click("Button2");
    ASSERT_EQ(Mark(ca), "A");
    Click("Button5");
    ASSERT_EQ(w.session.NumFrag, 2);
    const auto units = Units();
    EXPECT_TRUE(units.begin()->count(ca) + std::next(units.begin())->count(ca) == 1);
    EXPECT_FALSE(Logged("WARNING :  Atom #1 is missing in FMO_Frag."));
}

// A pair listed twice (two definition-file lines) is never its own pseudo pair, so its cut holds.
TEST_F(ElgWindowTest, PairListedTwiceIsNotItsOwnPseudoPair) {
    Peptide();
    ElgWindow& win = Open();
    Click("Button1");
    Type(S(ca), S(c));
    Click("Button2");
    win.Lists.Work.Paired1.Add(S(ca));
    win.Lists.Work.Paired2.Add(S(c));
    Click("Button5");
    EXPECT_TRUE(win.Lists.Work.PseudoPair1.Empty());
    EXPECT_EQ(w.session.NumFrag, 2);
}

// A BDA without a marked neighbour keeps List_A and List_B parallel with the placeholder, and its
// 10-character line is reported.
TEST_F(ElgWindowTest, BdaWithoutPartnerHoldsThePlaceholder) {
    Peptide();
    Open();
    Click("Button1");
    w.mol.FP_Mark[size_t(ca - 1)] = "A";
    w.mol.FP_Mark[size_t(ch.ca[2] + 3 - 1)] = "B";  // a carbon far from ca
    Click("Button10");
    Click("Button5");
    EXPECT_TRUE(Logged("### WARNING : Invalid Bond Fractioning Point Found."));
    ASSERT_EQ(fmo.FMOBND_List.Count(), 1);
    EXPECT_EQ(fmo.FMOBND_List[0].size(), 10u);
    EXPECT_NE(fmo.List_B.IndexOf("0"), -1);
}

// Lanthanum counts its 57 electrons: LaH3 is even and not reported.
TEST_F(ElgWindowTest, EveryElementCountsItsElectrons) {
    Build({"La", "H", "H", "H"}, {{1, 2}, {1, 3}, {1, 4}});
    Open();
    Click("Button1");
    Click("Button10");
    Click("Button5");
    ASSERT_EQ(w.session.NumFrag, 1);
    EXPECT_FALSE(w.log.Contains("### There is discrepancy between Electrons and Charge. ###"));
    EXPECT_EQ(windows.Form166->Lists.Work.FragElectrons.Lines(), std::vector<std::string>{"60"});
}

// The user answers any message by an exception once: the window comes back all the same.
class ThrowingPrompts : public ScriptedPrompts {
public:
    void Message(const std::string& text) override {
        if (!thrown_) {
            thrown_ = true;
            throw std::runtime_error("the message box failed");
        }
        ScriptedPrompts::Message(text);
    }

private:
    bool thrown_ = false;
};

TEST_F(ElgWindowTest, AnExceptionOfTheBondFractioningLeavesTheWindowUsable) {
    Peptide();
    ThrowingPrompts prompts;
    ElgWindowEnv env = Env();
    ElgWindowEnv e{.frag = env.frag, .settings = env.settings, .menu = env.menu, .log = env.log, .prompts = prompts};
    ElgWindow* win = Elg2Click(windows, std::move(e));
    ASSERT_NE(win, nullptr);
    Click("Button1");
    // Two BDAs and one BAA: "Bond Fraction was not completed." is the message that throws.
    w.mol.FP_Mark[size_t(ca - 1)] = "A";
    w.mol.FP_Mark[size_t(c - 1)] = "B";
    w.mol.FP_Mark[size_t(ch.ca[2] - 1)] = "A";
    Click("Button10");
    ASSERT_NO_THROW(Click("Button5"));
    EXPECT_TRUE(w.log.Contains("*** Bond Fraction was not completed. *** the message box failed"));
    EXPECT_FALSE(win->Running);
    for (const char* on : {"Button1", "Button7", "Button2", "Button3", "Button4", "Button10", "Edit1", "Edit2"})
        EXPECT_TRUE(M().Enabled(on)) << on;
    EXPECT_TRUE(pickEnabled);
}

TEST_F(ElgWindowTest, CloseIsRefusedWhileFindUnitMemberRuns) {
    FourWaters();
    ElgWindow& win = Open();
    win.Running = true;
    EXPECT_FALSE(ElgFormClose(win));
    EXPECT_FALSE(win.Closed);
    EXPECT_TRUE(w.session.ElgInputOpen);
    win.Running = false;
    EXPECT_TRUE(ElgFormClose(win));
}

TEST_F(ElgWindowTest, ANewLoadReturnsTheWindowToOpened) {
    FourWaters();
    ElgWindow& win = Open();
    Click("Button1");
    Click("Button10");
    Click("Button5");
    ASSERT_TRUE(M().Enabled("Button6"));
    FourWaters();  // the load enables FMOInput1 again
    EXPECT_TRUE(w.menu.FMOInput1.Enabled);
    ElgModelReloaded(win);
    EXPECT_FALSE(w.menu.FMOInput1.Enabled);
    for (const std::string& step : kElgStepControls) EXPECT_FALSE(M().Enabled(step)) << step;
    EXPECT_TRUE(M().Enabled("Button1"));
    EXPECT_TRUE(win.Lists.Domains.DomList.empty());
    EXPECT_TRUE(win.Lists.Work.Elongation);
    EXPECT_TRUE(fmo.List_InitA.Empty());
    EXPECT_TRUE(Logged(kElgResetAfterLoad));
}

}  // namespace
}  // namespace vexel::test
