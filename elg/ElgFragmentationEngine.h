#pragma once
// The steps of the "Elongation Method Input" window over the fragmentation engine it shares
// with the FMO control panel (domain search, pairing, member walk, INDAT texts, charges,
// electron check, manual points): "Reset and Initialize", "Skip", "Define", "Undefine",
// "Exchange", "Find Unit Member"; and the window's opening, closing and what a new load does to
// it. The differences from the panel are the engine's elongation variant (FragmentationLists::
// Elongation, ManualPointEnv::Elongation) and the window's own step rules here.
#include <string>

#include "elg/ElgInputWindow.h"

namespace vexel {

// InitStep: the domains and initial pairs found again, every list and mark of an earlier cut
// thrown away, the fractioning steps enabled when the search found valid initial points. A
// model without atoms is refused by the search and enables nothing.
void ElgInitStep(ElgWindow& w);
// "Skip": the unit definition may run without automatic fractioning points.
void ElgSkip(ElgWindow& w);

enum class ElgPointCommand { Define, Undefine, Exchange };
// "Define", "Undefine" and "Exchange" on the atom numbers of Edit1 (BDA) and Edit2 (BAA), with
// the window's "Allow Contiguous FP". A defined pair disables "Make ELG Input" and enables
// "Undefine".
void ElgManualPoint(ElgWindow& w, ElgPointCommand command);

// "Find Unit Member": the pairing, then the unit definition and the check of cut bonds inside
// one unit. The steps are disabled while it runs and enabled again however it ends; an
// exception out of either half is reported. With units, "Make ELG Input", "Save As Def File"
// and Label23 are enabled.
void ElgFindUnitMember(ElgWindow& w);

// Elg2Click: refused while a fragmentation window (the FMO control panel) owns the state;
// otherwise the window opens, FMOPanelOpen and ElgInputOpen are set, and Elg2 and FMOInput1 are
// disabled. Returns the window (windows.Form166), or null when refused. An open window stays
// the only one.
ElgWindow* Elg2Click(ElgWindows& windows, ElgWindowEnv env);

// FormClose: refused (false) while "Find Unit Member" runs. Otherwise every mark and
// fractioning list emptied, NumFrag 0, Elg2 and FMOInput1 enabled, the flags cleared; FMO_Indat
// and FMOBND_List stay.
bool ElgFormClose(ElgWindow& w);

// A new model (a load, or the renumbering of the reassign window) while the window is open:
// its lists named atoms of the old model, so it returns to "opened" (steps off, lists emptied,
// a Worksheet line asking for a reset), and FMOInput1 stays disabled.
void ElgModelReloaded(ElgWindow& w);

// The Worksheet line of ElgModelReloaded.
extern const char* const kElgResetAfterLoad;

}  // namespace vexel
