/*
 * Carries the window from opening to closing: it prepares the model, takes fractioning points by
 * hand, divides the molecule into units and clears up at the end. ElgInitStep comes first and
 * empties the lists that the cuts fill; ElgFindUnitMember turns the collected points into pairs
 * and then fragments; ElgFormClose removes the marks and gives the menu items back. A reload of
 * the model empties the lists again, after which ElgInitStep must be run anew. The commands share
 * FmoState, the working lists and the enabled state of the controls, which tells the user which
 * step may follow.
 */
#include "elg/ElgFragmentationEngine.h"

#include <exception>
#include <string>
#include <vector>

#include "fmo/BondFractioning.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/ManualFractioningPoints.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

const char* const kElgResetAfterLoad =
    "### Elongation Method Input : the model was loaded again. Please click \"Reset and Initialize\".";

namespace {

DomainSearchEnv SearchEnv(ElgWindow& w) {
    return DomainSearchEnv{.log = w.env.log,
                           .prompts = w.env.prompts,
                           .verbose = w.env.menu.Verbose1.Checked,
                           .Paint = w.env.Paint,
                           .ProcessMessages = w.env.ProcessMessages};
}

void Redraw(ElgWindow& w) {
    if (w.env.Paint) w.env.Paint();
}

// The controls of step 1 of "Find Unit Member", and those step 3 turns on again.
const std::initializer_list<std::string_view> kRunDisables = {"Button1", "Button7",  "Button8", "Button9",
                                                              "Button10", "Button2", "Button3", "Button4",
                                                              "Button11", "Edit1",   "Edit2"};
// Button11 is not among these, so a run leaves it off until a later ElgInitStep turns it on again.
const std::initializer_list<std::string_view> kRunEnables = {"Button1", "Button7", "Button3", "Button8",
                                                             "Button2", "Button4", "Edit1",   "Edit2",
                                                             "Button9", "Button10"};

void StepsOff(ControlModel& m) {
    for (const std::string& c : kElgStepControls) m.SetEnabled(c, false);
    m.SetEnabled("Label23", false);
}

}  // namespace

void ElgInitStep(ElgWindow& w) {
    ControlModel& m = w.Controls;
    FmoState& fmo = w.fmo();
    FragmentationLists& work = w.Lists.Work;
    // 1.
    m.SetText("Edit1", "");
    m.SetText("Edit2", "");
    // Off first, so that a model refused in step 3 leaves them off.
    StepsOff(m);
    // 2.
    if (w.env.ShowFractioningPointBox) *w.env.ShowFractioningPointBox = true;
    if (w.env.ShowLocalBox) *w.env.ShowLocalBox = true;
    work.InvalidIFPFound = false;
    // 3. A model without atoms is refused here and nothing is enabled.
    FmoFragmentation f = w.env.frag;
    const bool searched = FindInitialFragment(f, w.Lists.Domains, SearchEnv(w));
    // The flag in Domains counts only after a search that ran; a refused model reports no invalid
    // point.
    work.InvalidIFPFound = searched && w.Lists.Domains.InvalidIFPFound;
    // 4.
    fmo.AlphaC.Clear();
    fmo.AmideN.Clear();
    fmo.ResidueList.Clear();
    work.UnsupportedBDAList.Clear();
    Redraw(w);
    // 5.
    if (searched && !work.InvalidIFPFound) {
        m.SetEnabled({"Button7", "Button8", "Button9", "Button10", "Button2", "Button3", "Button4", "Edit1", "Edit2",
                      "Button11"},
                     true);
        w.env.frag.FPPickEnabled = true;
    }
    // 6.
    m.SetEnabled({"Button5", "Button6", "Button12"}, false);
    fmo.preFMO_Charge.clear();
    fmo.preFMO_FragName.clear();
    fmo.preFMO_FragLayer.clear();
    fmo.preFMO_ActiveFrag.clear();
    fmo.preFMO_ActiveAtom.clear();
    fmo.FMO_TwoLayer = false;
    // 7.
    work.Paired1.Clear();
    work.Paired2.Clear();
    // With an invalid initial point step 5 was passed over, and Button7 is then the one control
    // this function turns on.
    if (searched) m.SetEnabled("Button7", true);
    work.NonBondedFPList.Clear();
    // 8.
    RemoveHydrogenInitialPoints(w.env.frag.mol, w.env.log);
    // 9.
    Redraw(w);
    work.ContiguousBDA.Clear();
}

// Makes no cut and leaves marks and lists alone; it just lets the user go on to ElgFindUnitMember.
void ElgSkip(ElgWindow& w) { w.Controls.SetEnabled("Button5", true); }

void ElgManualPoint(ElgWindow& w, ElgPointCommand command) {
    ControlModel& m = w.Controls;
    ManualPointEnv env{.f = w.env.frag,
                       .work = w.Lists.Work,
                       .log = w.env.log,
                       .prompts = w.env.prompts,
                       .ExpertMode = false,
                       .Hop = false,
                       .Elongation = true,
                       .AllowContiguousFP = w.Lists.AllowContiguousFP,
                       .Paint = w.env.Paint};
    // Local copies: Define may replace them with "0" while the two edits keep the user's text. If
    // one holds abc and the other 5, both become "0"; an empty text beside a valid number is
    // passed on as it is.
    std::string bda = m.Text("Edit1"), baa = m.Text("Edit2");
    ManualPointOutcome r;
    switch (command) {
    case ElgPointCommand::Define:
        // Text that is not a number is refused with the range reason rather than thrown.
        if (int32_t v = 0; (!bda.empty() && !TryStrToInt(bda, v)) || (!baa.empty() && !TryStrToInt(baa, v)))
            bda = baa = "0";
        r = ManualDefineFP(env, bda, baa);
        break;
    case ElgPointCommand::Undefine:
        r = ManualUndefineFP(env, bda, baa);
        break;
    case ElgPointCommand::Exchange:
        r = ExchangeFP(env, bda, baa);
        // Exchange alone writes the two texts back to the edits, whatever the outcome.
        m.SetText("Edit1", bda);
        m.SetText("Edit2", baa);
        break;
    }
    // A new point makes the units found before out of date, so Button6 waits for the next
    // ElgFindUnitMember.
    if (r.Defined) {
        m.SetEnabled("Button6", false);
        m.SetEnabled("Button3", true);
    }
}

void ElgFindUnitMember(ElgWindow& w) {
    ControlModel& m = w.Controls;
    Log& log = w.env.log;
    FmoFragmentation f = w.env.frag;
    // 1.
    w.Running = true;
    m.SetEnabled(kRunDisables, false);
    w.env.frag.FPPickEnabled = false;
    // 2. Either half may throw; the window must come back whatever happens.
    const DomainSearchEnv env = SearchEnv(w);
    // Stays false if the pairing throws, so no fragments are defined from unfinished pairs.
    bool paired = false;
    try {
        paired = ExecuteBondFactioning(f, w.Lists.Work, w.Lists.Domains, env);
    } catch (const std::exception& e) {
        log.Add("*** Bond Fraction was not completed. *** " + std::string(e.what()));
        w.env.prompts.Message("*** Bond Fraction was not completed. ***");
    }
    if (paired) {
        try {
            DefineFMOFragment(f, w.Lists.Work, w.Lists.Domains, env);
            CheckIntrafragment(f, log);
        } catch (const std::exception&) {
            log.Add("*** Definition was not completed. ***");
            w.env.prompts.Message("WARNING : Definition of FMO Fragment was not completed.");
        }
    }
    // 3.
    m.SetEnabled(kRunEnables, true);
    w.env.frag.FPPickEnabled = true;
    // 4.
    if (f.session.NumFrag >= 1) m.SetEnabled({"Button6", "Label23", "Button12"}, true);
    // 5. An open renumbering window gets the numbers that make each unit serial.
    if (f.session.NumFrag >= 1 && f.session.FillForm63) {
        // Atoms are listed unit after unit: a unit of atoms 1 and 4 followed by one of 2 and 3
        // gives 1, 4, 2, 3, so atom 4 takes the second place.
        std::vector<int32_t> order;
        for (int i = 0; i < UsableFragmentCount(f); ++i)
            for (int32_t serial : FragmentMembers(f, i)) order.push_back(serial);
        if (f.session.FillForm63(order)) w.env.prompts.Message(kReassignReminder);
    }
    w.Running = false;
    Redraw(w);
}

ElgWindow* Elg2Click(ElgWindows& windows, ElgWindowEnv env) {
    // Asked before FMOPanelOpen, which this window sets itself: the other way round, a second
    // click would be refused instead of giving back the open window.
    if (windows.Open()) {
        env.menu.Elg2.Enabled = false;
        return windows.Form166.get();
    }
    // The panel and this window would share FP_Mark, and either close would wipe the other's cut.
    if (env.frag.FMOPanelOpen) {
        env.prompts.Message(
            "The FMO control panel is open.\r\nPlease close it before opening \"Elongation Method Input\":\r\n"
            "both work on the same fractioning points.");
        return nullptr;
    }
    windows.Form166 = std::make_unique<ElgWindow>(std::move(env));
    // env was moved from above, so everything after this goes through w.env.
    ElgWindow& w = *windows.Form166;
    w.env.frag.FMOPanelOpen = true;
    w.env.menu.Elg2.Enabled = false;
    w.env.menu.FMOInput1.Enabled = false;
    w.env.frag.session.ElgInputOpen = true;
    return &w;
}

bool ElgFormClose(ElgWindow& w) {
    // A second close does nothing, so it cannot disturb menu items or fragment data that another
    // window has taken over since.
    if (w.Closed) return true;
    // The search is given ProcessMessages, so a close request can arrive during a run; refusing it
    // keeps the window and its lists in place until the run ends. On false the caller must keep
    // the window.
    if (w.Running) return false;
    FmoFragmentation& f = w.env.frag;
    // 1., 2.
    ClearFractioningMarks(f.mol);
    Redraw(w);
    // 3. to 5.
    ClearFragmentationOnClose(f);
    w.env.menu.Elg2.Enabled = true;
    w.env.menu.FMOInput1.Enabled = true;
    // 6.
    f.session.ElgInputOpen = false;
    w.Closed = true;
    return true;
}

void ElgModelReloaded(ElgWindow& w) {
    if (w.Closed) return;
    w.env.menu.FMOInput1.Enabled = false;
    w.env.menu.Elg2.Enabled = false;
    ControlModel& m = w.Controls;
    StepsOff(m);
    m.SetEnabled({"Button1", "Button13", "Edit1", "Edit2"}, true);
    m.SetText("Edit1", "");
    m.SetText("Edit2", "");
    // The one value carried over; everything else in the workspace belongs to the former model and
    // is replaced.
    const bool contiguous = w.Lists.AllowContiguousFP;
    w.Lists = ElgWorkspace{};
    w.Lists.AllowContiguousFP = contiguous;
    FmoState& fmo = w.fmo();
    // These lists live in FmoState, so replacing the workspace does not empty them.
    for (TStringList* l : {&fmo.List_InitA, &fmo.List_InitB, &fmo.List_A, &fmo.List_B}) l->Clear();
    w.env.frag.FPPickEnabled = false;
    w.env.log.Add(kElgResetAfterLoad);
}

}  // namespace vexel
