#pragma once
// The state of editing by clicks that is not the model itself: the atoms picked so far, the
// pending group edit with its frame, the Angle / Length Modification Panel, the one-atom tool
// windows, and the hooks to the windows that show them. The Workspace owns one EditState.
//
// Values that live elsewhere and are not repeated here: EditModeOn, SafetyMode, PivotX/Y/Z and
// UndoPivotX/Y/Z (SessionState); FirstMaxAtmNum, UndoFirstMaxAtmNum, UndoBuffer and
// GroupMemberList (Molecule); the check marks of the mode items (MenuState).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "edit/PickReceivers.h"
#include "platform/Hook.h"
#include "platform/StringList.h"

namespace vexel {

// The frame of a group move: the bond axis turned onto +y (thetaG, phiG and thetaGSign), and
// for the angle edits the turn about that axis that brings the third atom into the y-z plane
// (kappaG, kappaGSign). Angles in radians, signs -1 or +1.
struct GroupFrame {
    double thetaG = 0, phiG = 0, kappaG = 0;
    double thetaGSign = 1, kappaGSign = 1;
    bool operator==(const GroupFrame&) const = default;
};

// The group edit that a set-up routine has prepared and the panel carries out. The moving atoms
// are Molecule::GroupMemberList (shared with the structure builder's side-chain walk, which is
// why a rebuild drops the pending group).
struct PendingGroup {
    TStringList NonGroupMemberList;  // fixed atoms, text order ("10" before "2")
    GroupFrame Frame;                // thetaG, phiG, kappaG, thetaGSign, kappaGSign
    bool IsCyclicGroup = false;
    bool IsCyclicGroup4Invert = false;
    bool operator==(const PendingGroup&) const = default;
};

// Which operation the panel carries out; chosen when it is set up and kept until Apply, Cancel
// or a rebuild ends it (the menu marks may change meanwhile).
enum class PanelOperation {
    None,
    MoveGroupAlongBond,        // length row, group on atom2's side with atom2
    ModifyBondLength,          // length row, atom2 alone
    RotateGroupAroundBond,     // angle row, turn about atom1 -> atom2, pivot atom1
    RotateSelectedGroup,       // the same for the Edit Tool Box's "Rot. Selected G."
    MoveGroupWithAngleChange,  // angle row, turn in the plane atom1-atom2-atom3, pivot atom2
    ModifyBondAngle,           // the same with atom3 alone
    ModifyDihedralAngle,       // angle row, turn about atom2 -> atom3, pivot atom2
};

// The Angle / Length Modification Panel (TForm17) as the dispatcher sets it up and the window
// shows it. The window mirrors these values; its rules live in core (GroupMoves.h).
struct AnglePanelState {
    // The operation's atoms and value: a length in Angstrom or an angle in radians.
    int32_t atom1 = 0, atom2 = 0, atom3 = 0, atom4 = 0;
    double currentValue = 0;

    // Controls.
    bool CheckBox1 = false;  // "Fine adjustment"
    bool ScrollBar1Enabled = false;
    int ScrollBar1Position = 0;  // angle bar, -180 to 180
    std::string Edit1 = "0";     // angle Differentials, degrees
    bool ScrollBar2Enabled = true;
    int ScrollBar2Position = 0;  // length bar, -100 to 100
    std::string Edit2 = "0";     // length Differentials, Angstrom
    std::string Edit3;           // "Current Value"
    bool Visible = false;

    // Captured at set-up, so that the steps and Cancel act on what was prepared.
    PanelOperation Operation = PanelOperation::None;
    std::array<int32_t, 4> Atoms{0, 0, 0, 0};  // atom1..atom4 as set up
    int32_t PivotAtom = 0;              // atom1 or atom2
    GroupFrame Frame;                   // copy of the pending frame
    std::vector<int32_t> Group;         // 1-based atom numbers of GroupMemberList
    bool AtomsMoved = false;            // a step has moved atoms since set-up

    // Running totals between steps (zero when idle).
    int GroupMoveLastPos = 0;
    std::array<double, 3> GroupMoveTotalShift{0, 0, 0};
    double GroupMoveTotalAngle = 0;
    double GroupMoveTotalLength = 0;
    double GroupRotationAngle = 0;
    bool operator==(const AnglePanelState&) const = default;
};

// The text and atom boxes of an " Edit and Measure Molecule " group (Local Structure Definer
// Label18/Edit3..Edit6/Button3, Closely Located Atoms Label8/Edit2..Edit5), which mirror the
// checked mode.
struct ModeMirror {
    std::string Label = "-----------";
    std::array<bool, 4> AtomBoxEnabled{false, false, false, false};
    bool ExecuteEnabled = true;  // Button3 of the Local Structure Definer only
    bool operator==(const ModeMirror&) const = default;
};

// The Move Atom window's (TForm19) unit variables that the dispatcher writes.
struct MoveAtomState {
    int32_t MoveAtomIndex = 0;
    int32_t MoveAtomLastIndex = 0;
    bool MoveAtomFinished = true;
    std::array<double, 3> MoveAtomStep{0, 0, 0};
    std::array<double, 3> MoveAtomTotal{0, 0, 0};
    std::array<double, 3> MoveAtomLastPos{0, 0, 0};
    std::array<int, 3> ScrollBarPosition{0, 0, 0};
    std::array<std::string, 3> EditText{"0.0", "0.0", "0.0"};
    bool AtomMoved = false;  // a step has moved the atom since the move began
    bool operator==(const MoveAtomState&) const = default;
};

// The Change Atom window's (TForm13) choice: RadioButton1..RadioButton12 as 1..12, the symbol
// box Edit1, and the atom its Apply changes.
struct ChangeAtomState {
    int CheckedRadioButton = 0;
    std::string Edit1;
    int32_t ChangeAtomIndex = 0;
    bool operator==(const ChangeAtomState&) const = default;
};

// The coordinates the view shows for a PES scan point (X/Y/Z are null while no point is shown).
struct ShownPoint {
    const std::vector<double>* X = nullptr;
    const std::vector<double>* Y = nullptr;
    const std::vector<double>* Z = nullptr;
};

// The windows the edit core opens, fills or closes. The window layer sets them; each may be
// empty (tests, or a window not built yet), and then nothing is shown.
struct EditWindows {
    Hook<void()> ShowAnglePanel, HideAnglePanel;  // Form17, after its state changed
    Hook<void()> ShowMoveAtom, HideMoveAtom;      // Form19
    Hook<void()> ShowChangeAtom, HideChangeAtom;  // Form13
    Hook<void()> ShowGlycosylSet;                 // Form30, created on first use
    Hook<void()> CloseGlycosylSet;                // Form30, by the Edit Tool Box
    Hook<int()> CheckedGlycosylButton;            // Form30: 1..16, 0 for none
    Hook<ShownPoint()> ShownPesPoint;             // the PES scan viewer's point shown
    // The substituent builders (n: the hydrogen replaced); the glycosyl builders take the sugar.
    Hook<void(int32_t)> AddCH3Substituent, AddCH2Substituent, AddCHSubstituent, AddPhenylSubstituent,
        AddOHSubstituent, AddCHOSubstituent, AddNH2Substituent;
    Hook<void(int32_t, int)> AddAldopyranosylSubstituent, AddKetofuranosylSubstituent,
        AddAldofuranosylSubstituent;
    Hook<void(int32_t)> UserDefinedSubstituentClick;  // the user-defined substituent sequence
    // Local structure viewer 1 takes a new copy of the model (Change Atom, Move Atom and the
    // Angle / Length Modification Panel after a change); the caller repaints.
    Hook<void()> RefreshLocalStructureViewer1;
    // The " Edit and Measure Molecule " groups of the Local Structure Definer and of the Closely
    // Located Atoms window show their mirror (form105, form121) as soon as a mode handler wrote it.
    Hook<void()> ShowDefinerMode, ShowCloselyLocatedMode;
    // The open "Closely Located Atoms" window searches again (its FindCLA), after the tool
    // windows moved or changed atoms it may have listed.
    Hook<void()> FindCloselyLocatedAtoms;
    bool operator==(const EditWindows&) const = default;
};

struct EditState {
    // ---- Picks ----
    uint32_t PickedItem = 0;    // the pick of the click under way, 0 between clicks
    int32_t LastPickedAtom = 0; // the pick of the last click
    int32_t SelectedAtom1 = 0, SelectedAtom2 = 0, SelectedAtom3 = 0, SelectedAtom4 = 0;

    // ---- Pending group edit and its panel ----
    PendingGroup group;
    AnglePanelState panel;

    // ---- One-atom windows ----
    MoveAtomState moveAtom;
    ChangeAtomState changeAtom;

    // ---- Mirrors of the mode in the two tool windows ----
    bool LocalStructureDefinerOpen = false;
    ModeMirror form105;  // Local Structure Definer
    ModeMirror form121;  // Closely Located Atoms
    bool GlycosylSetShown = false;
    std::string GlycosylAnomer;

    EditWindows windows;
    // The tools that take picks before the edit modes (fractioning points of an open FMO panel,
    // Reassign Atom Numbers, the ONIOM and SIMOMM layer windows).
    PickReceivers picks;
    bool operator==(const EditState&) const = default;
};

}  // namespace vexel
