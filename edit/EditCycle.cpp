/*
 * Holds the steps that edits share: keeping the undo copy, checking and writing records, resetting
 * state tied to the old model, and telling dependent windows. An edit that rewrites the structure
 * takes the undo copy while ExtractedPdb is still unchanged, checks its atoms with
 * CheckEditRecords and then calls WriteEditTextAndRefresh. The writer does no checking of its own,
 * so that order matters.
 */
#include "edit/EditCycle.h"

#include <algorithm>

#include "edit/ChangeAtom.h"
#include "edit/GroupMoves.h"
#include "edit/MoveAtom.h"
#include "model/ReaderLoadEnding.h"
#include "model/Refresh.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

// Takes 64 bits so that wide pick numbers compare without wrapping. The array lengths are tested
// as well as MaxAtmNum, so callers may index symbol, position and serial at n - 1.
bool IsModelAtom(const Molecule& mol, int64_t n) {
    if (n < 1 || n > mol.MaxAtmNum) return false;
    const size_t i = static_cast<size_t>(n - 1);
    return i < mol.AtomSymbol.size() && i < mol.AtomX.size() && i < mol.AtomY.size() && i < mol.AtomZ.size() &&
           i < mol.AtomSerial.size();
}

// There is one undo level: another call overwrites the text, the atom count and the pivot kept
// before.
void TakeUndoCopy(EditContext& ctx, const std::string& operation) {
    Molecule& mol = ctx.mol;
    mol.UndoBuffer.Assign(mol.ExtractedPdb);
    mol.UndoFirstMaxAtmNum = mol.FirstMaxAtmNum;
    ctx.session.UndoPivotX = ctx.session.PivotX;
    ctx.session.UndoPivotY = ctx.session.PivotY;
    ctx.session.UndoPivotZ = ctx.session.PivotZ;
    ctx.menu.Undo1.Enabled = true;
    ctx.menu.Undo1.Caption = "Undo -- " + operation;
}

std::string EditHetatmRecord(int32_t serial, const std::string& symbol, double x, double y, double z) {
    // The fields before x fill 6 + 5 + 3 + 16 = 30 columns, which puts the coordinates in columns
    // 31 to 54.
    return Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", std::string("HETATM"), serial, symbol, std::string(), x, y, z);
}

std::string EditConectLine(int32_t serial, const std::vector<int32_t>& partners) {
    std::string line = "CONECT" + Format("%5d", serial);
    int written = 0;
    for (int32_t p : partners) {
        // Empty slots are skipped and do not count towards the limit of eight. Serial 2 with
        // partners 3, 0, 7 gives a line naming 2, 3 and 7.
        if (p == 0) continue;
        if (++written > 8) break;
        line += Format("%5d", p);
    }
    return line;
}

bool FitsEditRecord(int32_t serial, const std::string& symbol, double x, double y, double z) {
    // The symbol field is three wide; a longer symbol would push the coordinates out of their
    // columns.
    return symbol.size() <= 3 && FitsShortAtomLine(serial, x, y, z);
}

bool CheckEditRecords(EditContext& ctx, size_t count) {
    const Molecule& mol = ctx.mol;
    // Tested first because the loop below indexes these arrays up to count.
    if (std::min({mol.AtomSymbol.size(), mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()}) < count) {
        ctx.prompts.Message("The structure is incomplete; the edit was not performed.");
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        // Atoms past kMaxShortLineAtoms share the number just above it, which keeps the cast in
        // range. The message still names the real position, i + 1.
        const int32_t serial = i < kMaxShortLineAtoms ? static_cast<int32_t>(i) + 1 : kMaxShortLineAtoms + 1;
        if (FitsEditRecord(serial, mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i])) continue;
        RefuseEditRecord(ctx, i + 1);
        return false;
    }
    return true;
}

void RefuseEditRecord(EditContext& ctx, size_t atom) {
    ctx.prompts.Message("Atom #" + IntToStr(static_cast<int64_t>(atom)) +
                        " cannot be written as a PDB atom record (more than 99999 atoms, a symbol wider than " +
                        "three characters, or a coordinate outside -999.999 to 9999.999 Angstrom).\r\n" +
                        "The edit was not performed.");
}

// Atoms are numbered 1 to count by position, so conectLines must already use those numbers and not
// the old serials. The text has to be complete before Refresh is called.
void WriteEditTextAndRefresh(EditContext& ctx, size_t count, const std::vector<std::string>& conectLines) {
    Molecule& mol = ctx.mol;
    mol.EditedPdbText.Clear();
    for (size_t i = 0; i < count; ++i)
        mol.EditedPdbText.Add(EditHetatmRecord(static_cast<int32_t>(i) + 1, mol.AtomSymbol[i], mol.AtomX[i],
                                               mol.AtomY[i], mol.AtomZ[i]));
    for (const std::string& line : conectLines) mol.EditedPdbText.Add(line);
    Refresh(ctx);
}

// Coordinates remembered from another source no longer match the model after an edit, so the flags
// that refer to them are cleared.
void ClearCoordinateSources(EditContext& ctx) {
    ctx.session.HasGamessPreciseCoords = false;
    ctx.mol.HasInputCoords = false;
    ctx.session.FromUTChemOutput = false;
    ctx.session.IfreezList.Clear();
    ctx.session.RestartDropped = true;
}

void MakeOneMolecule(EditContext& ctx) {
    ctx.mol.FirstMaxAtmNum = 0;
    ctx.session.PivotX = ctx.session.PivotY = ctx.session.PivotZ = 0;
}

void ModelChangeReset(EditContext& ctx) {
    ClearCoordinateSources(ctx);
    MakeOneMolecule(ctx);
}

void RefreshLocalStructureViewer1(EditContext& ctx) {
    if (ctx.session.LSV1Shown && ctx.edit.windows.RefreshLocalStructureViewer1) ctx.edit.windows.RefreshLocalStructureViewer1();
}

// The disabled menu entry is the sign that a search has to be repeated after a change.
void SearchCloselyLocatedAtomsAgain(EditContext& ctx) {
    if (!ctx.menu.FindCloselyLocatedAtoms1.Enabled && ctx.edit.windows.FindCloselyLocatedAtoms)
        ctx.edit.windows.FindCloselyLocatedAtoms();
}

// The pending group refers to atoms by the numbering of the old model, so its members, frame and
// cyclic flags are emptied before the windows are told.
void DropPendingGroup(EditContext& ctx) {
    PendingGroup& g = ctx.edit.group;
    g.NonGroupMemberList.Clear();
    g.Frame = GroupFrame{};
    g.IsCyclicGroup = false;
    g.IsCyclicGroup4Invert = false;
    Form17ModelRebuilt(ctx);
    // The one-atom windows name atoms of the old model.
    MoveAtomModelRebuilt(ctx);
    ChangeAtomModelRebuilt(ctx);
}

}  // namespace vexel
