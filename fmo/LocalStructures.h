#pragma once
// The four local structures of the FMO tools: which atoms form each (by atom number, by
// partition-analysis segment or by FMO fragment), and the "Local Structure Definer" (TForm105)
// that edits them and the display options of the main view and the viewers.
//
// Most of what the definer works on lives elsewhere and is reached by reference:
//  - SessionState: the define mode (LSByFragment, LSBySegment), the atom pairs LSFromAtom /
//    LSToAtom, the open flags LSV1Shown ... LSV4Shown, the boxes LSVBox, SegMem<n>,
//    PA_SegMembers, the maps AtomFragIndex and AtomSegment, and the display flags;
//  - Molecule: FragMem<n> and FMO_Frag;
//  - the view's ShowLocalBox and ShowFractioningPointBox and the main window's TransparentColor;
//  - EditState: LocalStructureDefinerOpen and the form105 mirror of the edit mode.
// LocalStructureSelection holds only what is kept nowhere else.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "edit/EditState.h"
#include "fmo/FmoResultSet.h"
#include "fmo/FmoState.h"
#include "fmo/PolarizableBuffer.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

class FmoPanel;

struct LocalStructureSelection {
    // LSV<n>_FromFrag ... LSV<n>_ToSeg of local structure n are entry n - 1.
    std::array<int32_t, 4> LSV_FromFrag{0, 0, 0, 0}, LSV_ToFrag{0, 0, 0, 0};
    std::array<int32_t, 4> LSV_FromSeg{0, 0, 0, 0}, LSV_ToSeg{0, 0, 0, 0};
    bool LsvShowNumericLabels = false;
    int32_t MessageCounter = 0;  // refused define-mode switches while the definer exists
    double tmpR = 0, tmpG = 0, tmpB = 0;  // the background "White Background" replaced
};

// Everything the definer's rules reach.
struct LocalStructureEnv {
    LocalStructureSelection& ls;
    FmoFragmentation frag;  // fmo, mol, session
    const FmoResultSet& results;  // PA_Seg, PA_SegName
    EditState& edit;
    const MenuState& menu;  // Elg2, the edit and measuring items
    bool& ShowLocalBox;
    bool& ShowFractioningPointBox;
    RGBA& TransparentColor;
    Log& log;
    Prompts& prompts;
    // Viewer n (1-based) re-centred on local structure n, when it is open.
    std::function<void(int)> MoveSelectedAtomsToCenter = {};
    std::function<void()> Paint = {};             // TMainForm.FormPaint
    std::function<void()> ResetEditButtons = {};  // TMainForm.ResetEditButtons
    // The "Execute" button of "Simple Optimization of FMO Fragment" (Form150), when it exists.
    std::function<void(bool)> SetOptimizerExecute = {};
    std::function<bool()> GamessExists = {};
    // The open FMO control panel of the FMOVersion in use, or null (none open, or a version
    // whose panel is not built).
    std::function<FmoPanel*()> OpenPanel = {};
    SessionState& session() const { return frag.session; }
    Molecule& mol() const { return frag.mol; }
};

// ---- Membership ----

// The one rule that every changer of a fragment or segment range runs: mem becomes MaxAtmNum
// zeros, then 1 for every member of the lists from..to (1-based, bounds included). Lists beyond
// those given and members outside 1..maxAtmNum are skipped.
void RebuildMembership(std::vector<int32_t>& mem, int32_t maxAtmNum, const std::vector<std::vector<int32_t>>& lists,
                       int32_t from, int32_t to);

// The first list (1-based, in list order) holding each atom, 0 for none; `count` lists at most.
std::vector<int> GroupIndexOfAtoms(int32_t maxAtmNum, const std::vector<std::vector<int32_t>>& lists, int count);

// Whether atom i (0-based) belongs to local structure n (0-based) as the viewers and the save
// see it: in the member array of the mode, or in the atom range.
bool InAtomRange(const SessionState& s, int n, int64_t serial);

// The hydrogen's bonded partner (row 1 of its own ConRec column), 0 for an unbonded atom.
int32_t AttachedPartner(const Molecule& mol, int32_t serial);

// ---- The definer ----

class LocalStructureDefiner {
public:
    explicit LocalStructureDefiner(LocalStructureEnv env);
    LocalStructureDefiner(const LocalStructureDefiner&) = delete;
    LocalStructureDefiner& operator=(const LocalStructureDefiner&) = delete;

    LocalStructureEnv env;
    ControlModel Controls;
    FddWork fdd;
    bool Closed = false;
};

// The range combo boxes of local structure n (1-based): atoms, fragments or segments.
std::string AtomFromBox(int n);
std::string AtomToBox(int n);
std::string FragFromBox(int n);
std::string FragToBox(int n);
std::string SyncBox(int n);

// FormCreate, steps 2 to 10 (the window adopts the screen's resolution itself).
void Form105Create(LocalStructureDefiner& d);
// What the opener does after creating it: the flags it sets.
void Form105Opened(LocalStructureDefiner& d);
// The opener's last step: viewer n's atom range boxes usable, and in the segment mode the range
// pair of viewers 2 to 4.
void EnableViewerRanges(LocalStructureDefiner& d, int n);
// FormClose, steps 2 to 4 (the window writes its position and closes the viewers itself before).
void Form105Closed(LocalStructureDefiner& d);

void Reset_FragMem_1234(LocalStructureDefiner& d);
void Reset_SegMem_1234(LocalStructureDefiner& d);
void ResetComboBox1_8(LocalStructureDefiner& d);

// The handlers (bound to the controls by the constructor; exposed for the callers that run
// them directly).
void AtomRangeChange(LocalStructureDefiner& d, int box);  // ComboBox1Change ... ComboBox8Change
void FragRangeChange(LocalStructureDefiner& d, int box);  // ComboBox9Change ... ComboBox16Change
void RadioGroup1Click(LocalStructureDefiner& d);
void CheckBox2Click(LocalStructureDefiner& d);
// "White Background": the one rule that changes settings.
void CheckBox12Click(LocalStructureDefiner& d, Settings& settings);

// The " Edit and Measure Molecule " controls follow the edit mode mirror (form105).
void MirrorEditGroup(LocalStructureDefiner& d);
// Label18 at creation: the first checked edit or measuring item, "-----------" for none; the
// atom boxes that mode reads.
void NameEditMode(EditState& edit, const MenuState& menu);

// The rainbow palette count and bond shrinkage of a combo box text, or false when not a number.
bool ParseRainbowCount(const std::string& text, int& count);

}  // namespace vexel
