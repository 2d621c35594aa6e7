#pragma once
// The edit cycle that every structure edit follows: the one-level undo copy with the "Undo -- "
// caption, the new structure text in edit HETATM records and CONECT lines, and the rebuild
// through Refresh; with the resets around an edit and the guards every routine shares.
#include <cstdint>
#include <string>
#include <vector>

#include "edit/EditContext.h"

namespace vexel {

// Serial n names an atom of the model (1 to MaxAtmNum, with its per-atom arrays present).
bool IsModelAtom(const Molecule& mol, int64_t n);

// Steps 1 and 2 of the edit cycle: ExtractedPdb into UndoBuffer with FirstMaxAtmNum and the
// pivot, and the Undo item enabled with the caption "Undo -- " + operation.
void TakeUndoCopy(EditContext& ctx, const std::string& operation);

// The edit HETATM record "%6s%5d%3s%16s%8.3f%8.3f%8.3f" and the edit CONECT line ("CONECT", the
// serial and the partners, each "%5d", at most eight partners).
std::string EditHetatmRecord(int32_t serial, const std::string& symbol, double x, double y, double z);
std::string EditConectLine(int32_t serial, const std::vector<int32_t>& partners);

// Whether an edit HETATM record of these values keeps its columns (a serial above 99,999, a
// symbol of more than three characters or a coordinate outside the "%8.3f" range would widen
// the line and shift the later fields, and the rebuild would read other numbers).
bool FitsEditRecord(int32_t serial, const std::string& symbol, double x, double y, double z);

// Checks every atom the new text will hold (atoms 0 to count - 1 of the arrays, numbered from 1);
// on the first that does not fit, shows a message naming it and returns false. The caller then
// leaves the model (and the undo copy) as they were.
bool CheckEditRecords(EditContext& ctx, size_t count);
// The message of that refusal, naming the atom (1-based, as the model numbers it now).
void RefuseEditRecord(EditContext& ctx, size_t atom);

// EditedPdbText := the edit HETATM records of atoms 0 to count - 1 (serial = index + 1), then the
// given CONECT lines; then Refresh.
void WriteEditTextAndRefresh(EditContext& ctx, size_t count, const std::vector<std::string>& conectLines);

// The model-change reset after a one-atom edit: the coordinate-source flags cleared, IfreezList
// emptied, the restart dropped (irest "0", steps 1 to 3), and FirstMaxAtmNum and the pivot 0 (step 4).
void ClearCoordinateSources(EditContext& ctx);  // steps 1 to 3
void MakeOneMolecule(EditContext& ctx);         // step 4
void ModelChangeReset(EditContext& ctx);        // all four

// Every rebuild of the model (edit, undo, load) ends the pending group edit: its lists and frame
// describe atoms that may no longer exist, so the panel stops without moving anything. A move of
// Move Atom ends too, and Change Atom hides.
void DropPendingGroup(EditContext& ctx);

// After an edit tool window changed the model: local structure viewer 1, when open, takes a new
// copy (the caller repaints).
void RefreshLocalStructureViewer1(EditContext& ctx);
// While the "Closely Located Atoms" window is open (its menu item disabled), it searches again,
// so its list and viewer follow an atom moved or changed by the tool windows.
void SearchCloselyLocatedAtomsAgain(EditContext& ctx);

}  // namespace vexel
