#pragma once
// The " Edit and Measure Molecule " group of the Closely Located Atoms window: "Execute" runs the
// checked main-menu mode on the atom numbers typed into its four boxes. The one- and two-atom
// modes are this window's own (Form121ExecEdit1/2); the three- and four-atom modes are those the
// local structure definer shares (Form105ExecEdit3/4), which use no state of that window.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "edit/EditContext.h"

namespace vexel {

// The number of atom boxes Execute reads for the first checked of the modes the group runs (0:
// none of them is checked).
int CheckedExecEditAtoms(const MenuState& menu);

// What Execute did.
enum class ExecEditOutcome {
    NoMode,    // no mode of the group checked: nothing ran
    Refused,   // a needed box empty, not a whole number, outside 1..MaxAtmNum or repeated: message shown
    Done,      // the mode ran
    Searched,  // the mode ran and changed the atoms or bonds: the search is to run again
};

// Button4Click's dispatch on the boxes' texts (Atom1 to Atom4). Only the boxes the checked mode
// needs are read; a refusal names no atom and runs nothing. `reference`, when given, is the
// window's reference atom (0 for none): an edit that renumbers the atoms leaves it naming the same
// atom under its new number, or, when that atom went, the atom that now bears the old number
// (clamped to MaxAtmNum).
ExecEditOutcome Form121Execute(EditContext& ctx, const std::array<std::string, 4>& boxes,
                               int32_t* reference = nullptr);

// The modes on atoms already checked against the model. Form121ExecEdit1/2 return true when the
// search is to run again ("Delete Atom", "Make Bond", "Delete Bond").
bool Form121ExecEdit1(EditContext& ctx, int32_t atom1);
bool Form121ExecEdit2(EditContext& ctx, int32_t atom1, int32_t atom2);
// The Local Structure Definer's own steps after an edit: its atom lists follow the atom count,
// its open viewers take a new copy of the model. Each may be empty.
struct Form105Hooks {
    std::function<void()> ResetComboBox1_8, RefreshLSV;
};

// The definer's Button3Click on its four boxes: an empty box counts as 0; a box that holds no
// whole number shows the conversion message and runs nothing; a needed atom outside
// 1..MaxAtmNum, or repeated, runs nothing without a word. After an atom deleted or a hydrogen
// added the atom lists are rebuilt and the viewers refreshed; after a bond edit or a group
// panel prepared, the viewers.
ExecEditOutcome Form105Execute(EditContext& ctx, const std::array<std::string, 4>& boxes, const Form105Hooks& hooks);

void Form105ExecEdit3(EditContext& ctx, int32_t atom1, int32_t atom2, int32_t atom3);
// The dihedral panel opens only while the local structures are not defined by fragment.
void Form105ExecEdit4(EditContext& ctx, int32_t atom1, int32_t atom2, int32_t atom3, int32_t atom4);

}  // namespace vexel
