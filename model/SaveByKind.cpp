/*
 * Saves the model over the file it came from. SaveClick picks the form from the extension, has the
 * whole text built in memory, and opens the file for writing only when that succeeded. A refusal
 * therefore ends in a message while the old file keeps its content.
 */
#include "model/SaveByKind.h"

#include <algorithm>

#include "model/CartesianCoordinateFiles.h"
#include "model/CoordinateFileSteps.h"
#include "model/FreeXyzFiles.h"
#include "model/LoadServices.h"
#include "model/PdbWriter.h"
#include "model/VccFiles.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

SaveForm SaveFormOfExtension(const std::string& ext) {
    if (ext == ".pdb" || ext == ".PDB") return SaveForm::Pdb;
    if (ext == ".cc2" || ext == ".CC2") return SaveForm::CC2;
    if (ext == ".xyz" || ext == ".XYZ") return SaveForm::Xyz;
    if (ext == ".vcc" || ext == ".VCC") return SaveForm::Vcc;
    return SaveForm::None;
}

TStringList MakeSavePdbText(const ModelContext& ctx) {
    const Molecule& mol = ctx.mol;
    TStringList lines;
    // The atom count is also limited by AtomSerial, because the loop reads a serial for each atom.
    const size_t n = std::min(UsableAtomCount(mol), mol.AtomSerial.size());
    for (size_t i = 0; i < n; ++i) {
        if (mol.AtomSymbol[i] == "Du") continue;
        lines.Add(PdbHetatmLine(mol.AtomSerial[i], mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]));
    }
    // Row 0 of ConRec holds the atom that owns the column and rows 1 to 8 its partners, so nine
    // rows are needed before the table can be read.
    if (mol.MaxAtmNum > 1 && mol.ConRec.size() >= 9) {
        const size_t columns = static_cast<size_t>(mol.MaxAtmNum);
        for (size_t c = 0; c < columns; ++c) {
            std::string line;
            const int owner = c < mol.ConRec[0].size() ? mol.ConRec[0][c] : 0;
            if (owner != 0) {
                line = "CONECT" + Format("%5d", owner);
                // Zero partners are left out, not written as 0: owner 12 with partners 11, 0 and
                // 13 gives "CONECT   12   11   13".
                for (size_t row = 1; row <= 8; ++row)
                    if (c < mol.ConRec[row].size() && mol.ConRec[row][c] != 0)
                        line += Format("%5d", mol.ConRec[row][c]);
            }
            lines.Add(std::move(line));
        }
    }
    lines.Add("END");
    return lines;
}

void SaveClick(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const std::string name = mol.CurrentFileName;
    if (!FileExists(name)) return;
    const std::string ext = ExtractFileExt(name);
    const SaveForm form = SaveFormOfExtension(ext);
    if (form == SaveForm::None) {
        // No form is known for it: the file the user opened stays as it is.
        ctx.prompts.Message("Save cannot write \"" + ExtractFileName(name) +
                            "\": its extension names no format to save in. Please use Save As.");
        return;
    }
    if (mol.MaxAtmNum <= 0) {
        // After a rejected load the current file is the rejected one: it is not replaced by nothing.
        ctx.prompts.Message("There is no atom to save.");
        return;
    }
    CheckInteratomicDistance(ctx);

    TStringList lines;
    std::string refusal;
    bool made = true;
    // Each branch reports through made and leaves its reason in refusal. A new form must do the
    // same, since the shared code below decides from made alone whether the file is replaced.
    switch (form) {
        case SaveForm::Pdb:
            made = PdbAtomsFit(ctx, false, refusal);
            if (made) lines = MakeSavePdbText(ctx);
            break;
        case SaveForm::CC2: made = MakeCC2Text(ctx, lines, refusal); break;
        // Save looks only at GAMESS' coordinates, the exact ones read and the model's own.
        case SaveForm::Xyz: made = MakeWebLabXyzText(ctx, XyzPrincipalAxes::Ignored, lines, refusal); break;
        case SaveForm::Vcc: made = MakeVccText(ctx, name, lines, refusal); break;
        // SaveForm::None has already returned above; the case keeps the switch complete.
        case SaveForm::None: return;
    }
    if (!made) {
        ctx.prompts.Message(refusal);
        return;
    }
    lines.SaveToFile(name, LineBreak::CRLF);
}

}  // namespace vexel
