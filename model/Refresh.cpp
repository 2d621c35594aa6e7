#include "model/Refresh.h"

#include "model/LoadServices.h"
#include "model/PdbExtraction.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The text holds something to extract. A text whose first line is empty but whose later lines
// hold records is an edit too: skipping it would quietly rebuild the old model.
bool HasText(const TStringList& text) {
    for (const std::string& line : text)
        if (!Trim(line).empty()) return true;
    return false;
}

}  // namespace

void Refresh(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    if (ctx.session.HighlightSpecifiedAtoms) {
        if (ctx.session.CloseForm49) ctx.session.CloseForm49();
        ctx.session.HighlightSpecifiedAtoms = false;
    }
    ctx.menu.PickOutSpecifiedAtom1.Enabled = true;

    if (HasText(mol.EditedPdbText))
        ExtractStructureText(ctx, mol.EditedPdbText);
    else
        mol.PdbBuffer.Assign(mol.EditedPdbText);
    if (mol.MaxAtmNum != 0) {
        ResetArrays(mol, ctx.menu);
        BuildStructureFromText(ctx);
    } else {
        ctx.log.Add("MaxAtmNum = 0 : Refresh was not performed.");
    }
    if (mol.StickMode)
        SetStickRadii(ctx);
    else if (mol.CPKMode)
        SetCPKRadii(ctx);
    if (ctx.menu.Verbose1.Checked) ctx.log.Add("Refresh current structure.");
}

}  // namespace vexel
