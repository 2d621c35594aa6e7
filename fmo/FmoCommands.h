#pragma once
// The FMO menu's commands that belong to the control panel: the version choice, the opening of
// the FMO 5.5 control panel (refused while the model holds a dummy atom of a TER record), its
// closing, and the neighbouring-fragment command's check.
#include <functional>
#include <memory>
#include <string>

#include "fmo/FmoPanelModel.h"
#include "fmo/FragmentationEngine.h"
#include "model/ModelContext.h"

namespace vexel {

// The open control panel, of whichever version; empty while none is open. Its fragmentation engine (the domains of
// the last reset) serves every panel opened.
struct FmoWindows {
    std::unique_ptr<FmoPanel> Form156;
    FmoFragmentationEngine Engine;
    // Set by the local structure tools; the panels' environments call the first two (see
    // FmoPanelEnv), a fragment job takes the third (FragmentJob::RefreshLocalStructureViewers).
    std::function<void()> ResetLocalStructureFragments, ShowLocalBoxes, RefreshLocalStructureViewers;
    // Set by "Find Neighboring Fragments": closes the finder when it is open.
    std::function<void()> CloseNeighboringFragments;
    FmoWindows();
    ~FmoWindows();
    FmoWindows(const FmoWindows&) = delete;
    FmoWindows& operator=(const FmoWindows&) = delete;
};

// The four version items: FMOVersion and the caption of FMOInput1 ("FMO 5.3 (Gamess) Control
// Panel"). The choice is not written to any file.
void SelectFMOVersion(Settings& settings, MenuState& menu, const std::string& version);

// The entry of the pick receivers that a panel of that version registers as (Form140, Form103, Form154, Form156).
FmoPickPanel*& PanelSlot(PickReceivers& picks, const FmoVersionTraits& version);

// The message of a dummy atom (1-based number) that the panel refuses to open on.
std::string DummyAtomMessage(int32_t atom);

// FMOInput1Click. A panel opened without an engine of its own gets windows.Engine. With no
// molecule nothing happens; with a dummy atom "Du" the first one is
// named in a message and nothing opens. Otherwise edit modes end, the panel is created at its
// place with the comment, node, core and memory fields filled (and "Simple Hessian Update" for
// more than 500 atoms), FMOPanelOpen is set and FMOInput1 disabled. Returns the panel, which
// windows.Form156 holds; null when none opened. The version setting chooses the panel's row
// once (FmoVersionForSetting): "4.1", "5.3" and "5.4" their panels, any other text the 5.5
// one. A panel already open stays the only one.
FmoPanel* FMOInput1Click(ModelContext& ctx, FmoWindows& windows, FmoPanelEnv env);

// FormClose: the place into "WinPos.ini", the neighbouring-fragment window closed, every
// fractioning mark emptied, the main view redrawn, the fragment definition cleared, the menu
// items and flags reset; the panel is marked closed (the window then goes).
void FormClose(FmoPanel& p);

// FindNeighboringFragments1Click without its window: with no fragment, "No FMO fragment" and
// false; true when the window may open.
bool CheckNeighboringFragments(const FmoFragmentation& f, Prompts& prompts);

}  // namespace vexel
