/*
 * Carries out the Change Atom window: a radio button or typed text gives the new symbol, and
 * Form13Button1Click puts it on the picked atom. That handler does its checks before the first
 * change to the model, then rebuilds the colours, radii and record text that depend on the
 * symbols, and finally refreshes the views.
 */
#include "edit/ChangeAtom.h"

#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "model/LoadServices.h"
#include "platform/Text.h"

namespace vexel {

namespace {

void Hide(EditContext& ctx) {
    if (ctx.edit.windows.HideChangeAtom) ctx.edit.windows.HideChangeAtom();
}

// One or two characters, none of them blank or a control character: a longer symbol would push
// the coordinates of its record out of their columns.
bool IsShortSymbol(const std::string& s) {
    if (s.empty() || s.size() > 2) return false;
    // Read as unsigned, bytes above 127 do not turn negative and fail the test as control
    // characters.
    for (unsigned char c : s)
        if (c <= ' ') return false;
    return true;
}

}  // namespace

void Form13RadioButtonClick(EditContext& ctx, int button) {
    if (button < 1 || button > 12) return;
    ctx.edit.changeAtom.CheckedRadioButton = button;
    // Button 12 goes with the typed symbol, so it alone keeps the text.
    if (button <= 11) ctx.edit.changeAtom.Edit1.clear();
}

std::string ChangeAtomNewSymbol(const ChangeAtomState& state) {
    const int b = state.CheckedRadioButton;
    if (b < 1 || b > 12) return "";
    if (b <= 11) return kChangeAtomButtons[b - 1];
    const std::string typed = Trim(state.Edit1);
    return typed.empty() ? "X" : typed;
}

void Form13Button1Click(EditContext& ctx) {
    ChangeAtomState& state = ctx.edit.changeAtom;
    Molecule& mol = ctx.mol;
    const int32_t a = state.ChangeAtomIndex;
    if (!IsModelAtom(mol, a)) {
        ctx.prompts.Message("The atom to change is not in the model. Pick it again.");
        return;
    }
    // 1
    const std::string symbol = ChangeAtomNewSymbol(state);
    if (!IsShortSymbol(symbol)) {
        ctx.prompts.Message("Specify an element symbol of one or two characters.");
        return;
    }
    // Step 4 rewrites every record: each must keep its columns.
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    if (mol.AtomSerial.size() < n) return;
    for (size_t i = 0; i < n; ++i) {
        // A trial run with the new symbol already in place of the old one, so a refusal leaves the
        // model untouched.
        const std::string& s = static_cast<int32_t>(i) == a - 1 ? symbol : mol.AtomSymbol[i];
        if (!FitsEditRecord(mol.AtomSerial[i], s, mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i])) {
            RefuseEditRecord(ctx, i + 1);
            return;
        }
    }
    // 2, 3
    mol.AtomSymbol[static_cast<size_t>(a - 1)] = symbol;
    // Must follow the symbol change, since radii and colour are looked up by element.
    ReassignAtomRadiiAndColors(ctx);
    // 4
    mol.ExtractedPdb.Clear();
    for (size_t i = 0; i < n; ++i)
        mol.ExtractedPdb.Add(EditHetatmRecord(mol.AtomSerial[i], mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i],
                                              mol.AtomZ[i]));
    // The records were cleared above, so the bond lines are added back from their own list.
    for (const std::string& line : mol.AtomConectLines)
        if (!line.empty()) mol.ExtractedPdb.Add(line);
    // 5
    if (mol.StickMode)
        SetStickRadii(ctx);
    else if (mol.CPKMode)
        SetCPKRadii(ctx);
    // 6, 7
    state.Edit1.clear();
    ctx.menu.Undo1.Caption = "Undo";
    ctx.menu.Undo1.Enabled = false;
    // The undo copy is dropped along with its menu entry, so this change cannot be undone.
    mol.UndoBuffer.Clear();
    // 8, 9
    ModelChangeReset(ctx);
    RefreshLocalStructureViewer1(ctx);
    ctx.Paint();
    SearchCloselyLocatedAtomsAgain(ctx);
    Hide(ctx);
}

void Form13Button2Click(EditContext& ctx) {
    ctx.menu.ChangeAtom.Checked = false;
    ctx.edit.changeAtom.Edit1.clear();
    Hide(ctx);
}

void ChangeAtomModelRebuilt(EditContext& ctx) {
    // Serials may have shifted in the rebuilt model; 0 is no serial, so an atom has to be picked
    // again.
    ctx.edit.changeAtom.ChangeAtomIndex = 0;
    Hide(ctx);
}

}  // namespace vexel
