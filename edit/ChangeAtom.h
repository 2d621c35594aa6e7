#pragma once
// The rules of the Change Atom window (TForm13): the atom ChangeAtomIndex gets the element of
// the checked button (or the symbol typed beside "X") in place, with that element's radii and
// colour; the structure text is rewritten as edit HETATM and CONECT records and the change
// cannot be undone. The state is ctx.edit.changeAtom; the window mirrors it.
#include <string>

#include "edit/EditContext.h"

namespace vexel {

// The captions of RadioButton1 to RadioButton12.
inline constexpr const char* kChangeAtomButtons[12] = {"H", "C", "N", "O", "Si", "P", "S", "F", "Cl", "Br", "I", "X"};

// RadioButton1Click to RadioButton11Click (button 1 to 11) empty the symbol box; "X" (12) only
// checks itself.
void Form13RadioButtonClick(EditContext& ctx, int button);

// The symbol Apply gives: the checked caption, or for "X" the typed text without surrounding
// blanks ("X" when empty). Empty when no button is checked.
std::string ChangeAtomNewSymbol(const ChangeAtomState& state);

// "Apply". Refused with a message, the model unchanged and the window left open: an atom that is
// not in the model, a symbol that is not one or two non-blank characters, a record that would
// not keep its columns.
void Form13Button1Click(EditContext& ctx);
// "Cancel": the pick mode ends, the box is emptied, the window hides.
void Form13Button2Click(EditContext& ctx);
// A rebuild of the model: the atom the window was opened for may be another atom now; it hides.
void ChangeAtomModelRebuilt(EditContext& ctx);

}  // namespace vexel
