/*
 * Turns the model in memory into PDB text and carries the Save As command from its checks to the
 * reload. SaveAsPDBClick has PdbAtomsFit test the atoms, asks for a name, saves the lines that
 * MakePdbText builds and loads the result. The test and the text both bound their loops with
 * WrittenAtomCount, skip the symbol "Du" and can read positions through AtomPosition, so what was
 * tested is what is written. A change to one of these choices must be made on both sides.
 */
#include "model/PdbWriter.h"

#include <algorithm>

#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "model/SaveDialogFilter.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The coordinates of atom i: the animation frame on show when there is one for it.
void AtomPosition(const ModelContext& ctx, size_t i, double& x, double& y, double& z) {
    const Molecule& mol = ctx.mol;
    x = mol.AtomX[i];
    y = mol.AtomY[i];
    z = mol.AtomZ[i];
    const SessionState& s = ctx.session;
    if (!s.AnimationOn || s.AnimFrameIndex < 0) return;
    const size_t f = static_cast<size_t>(s.AnimFrameIndex);
    // The frame supplies all three coordinates or none: if one axis is too short for this frame or
    // atom, the model's values set above stay, so axes from two sources never mix.
    if (f < s.AnimFrameX.size() && f < s.AnimFrameY.size() && f < s.AnimFrameZ.size() && i < s.AnimFrameX[f].size() &&
        i < s.AnimFrameY[f].size() && i < s.AnimFrameZ[f].size()) {
        x = s.AnimFrameX[f][i];
        y = s.AnimFrameY[f][i];
        z = s.AnimFrameZ[f][i];
    }
}

// The smallest of the atom count and the array lengths, so an index below it is valid in each of
// these arrays. A negative MaxAtmNum is raised to 0 before the cast, which would otherwise make it
// huge. With MaxAtmNum 12 and ten entries in AtomX the result is at most 10.
size_t WrittenAtomCount(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(), mol.AtomSerial.size(),
                     mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
}

}  // namespace

std::string PdbColumnsProblem(size_t index, int serial, const std::string& symbol, double x, double y, double z) {
    std::string reason;
    // The serial is tested first because FitsShortAtomLine rejects a bad serial too; with that
    // ruled out, its false can only mean a coordinate, including one that is not finite.
    if (serial < 0 || serial > kMaxShortLineAtoms)
        reason = "its serial does not fit five columns (at most " + IntToStr(kMaxShortLineAtoms) + ").";
    else if (!FitsShortAtomLine(serial, x, y, z))
        reason = "a coordinate lies outside -999.999 to 9999.999 Angstrom.";
    else if (symbol.size() > 3)
        reason = "its element \"" + symbol + "\" is longer than three characters.";
    if (reason.empty()) return reason;
    return "Atom #" + IntToStr(static_cast<int64_t>(index) + 1) + " (serial " + IntToStr(serial) +
           ") does not fit the columns of a PDB file: " + reason + " The file is not written.";
}

bool PdbAtomsFit(const ModelContext& ctx, bool frameOnShow, std::string& refusal) {
    const Molecule& mol = ctx.mol;
    const size_t atoms = WrittenAtomCount(mol);
    for (size_t i = 0; i < atoms; ++i) {
        // A dummy atom does not reach the file, so a value of its own that is too wide must not
        // refuse the save.
        if (mol.AtomSymbol[i] == "Du") continue;
        double x = mol.AtomX[i], y = mol.AtomY[i], z = mol.AtomZ[i];
        if (frameOnShow) AtomPosition(ctx, i, x, y, z);
        refusal = PdbColumnsProblem(i, mol.AtomSerial[i], mol.AtomSymbol[i], x, y, z);
        if (!refusal.empty()) return false;
    }
    // With no atom to test, refusal has not been touched, so a caller must go by the return value.
    return true;
}

std::string PdbHetatmLine(int serial, const std::string& symbol, double x, double y, double z) {
    // The widths are minimums: a longer value pushes the later fields to the right, which is why
    // PdbColumnsProblem has to pass first. The serial ends in column 11 and x starts in column 31.
    // The line has 78 characters, or 79 with a three-character symbol, whose second copy has
    // nothing after it to shift.
    return Format("%6s%5d%3s%3s%3s%2s%4s%4s%8.3f%8.3f%8.3f%6s%6s%10s%2s", "HETATM", serial, symbol, "", "LIG", " A",
                  "   1", "", x, y, z, "  1.00", "  0.00", "", symbol);
}

TStringList MakePdbText(const ModelContext& ctx, bool& droppedDummy) {
    const Molecule& mol = ctx.mol;
    TStringList lines;
    droppedDummy = false;
    const size_t atoms = WrittenAtomCount(mol);
    for (size_t i = 0; i < atoms; ++i) {
        if (mol.AtomSymbol[i] == "Du") {
            droppedDummy = true;
            continue;
        }
        double x, y, z;
        AtomPosition(ctx, i, x, y, z);
        lines.Add(PdbHetatmLine(mol.AtomSerial[i], mol.AtomSymbol[i], x, y, z));
    }
    if (mol.MaxAtmNum >= 2 && mol.ConRec.size() >= 9) {
        const size_t columns = std::min(static_cast<size_t>(mol.MaxAtmNum), mol.ConRec[0].size());
        for (size_t c = 0; c < columns; ++c) {
            std::string line;
            // Zero marks an empty cell and is left out. A column of 5, 1, 7 and then zeros becomes
            // "CONECT    5    1    7"; a column of zeros adds no line.
            if (mol.ConRec[0][c] != 0) line = "CONECT" + Format("%5d", mol.ConRec[0][c]);
            for (size_t row = 1; row <= 8; ++row) {
                if (c >= mol.ConRec[row].size()) continue;
                if (mol.ConRec[row][c] != 0) line += Format("%5d", mol.ConRec[row][c]);
            }
            if (!line.empty()) lines.Add(std::move(line));
        }
    }
    lines.Add("END");
    return lines;
}

void SaveAsPDBClick(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    if (ctx.session.LSByFragment || ctx.session.LSBySegment) {
        ctx.prompts.Message("Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
        return;
    }
    // A value wider than its columns would shift the later ones: the file would not read back,
    // and the reload that follows the save would empty the model.
    std::string refusal;
    // The frame on show is tested because MakePdbText writes it; the model's own coordinates could
    // fit where the frame's do not.
    if (!PdbAtomsFit(ctx, true, refusal)) {
        ctx.prompts.Message(refusal);
        return;
    }
    FileDialogOptions options;
    options.FileName = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "");
    options.Title = "Save As PDB";
    options.InitialDir = mol.CurrentFileDir;
    options.Filter = kSaveDialog1Filter;
    options.FilterIndex = kSaveFilterPdb;
    options.DefaultExt = "pdb";
    const FileDialogResult result = ctx.prompts.SaveFile(options);
    if (!result.Accepted) return;
    const std::string fileName = result.FileName;
    if (fileName.empty()) return;
    // The chosen name becomes the current file only once it is written, so a declined
    // overwrite (or a failed write) cannot point a later Save at the file the user kept.
    if (FileExists(fileName) && !ctx.prompts.YesNo(ExtractFileName(fileName) + " already exists. Overwrite?"))
        return;

    bool droppedDummy = false;
    const TStringList lines = MakePdbText(ctx, droppedDummy);
    lines.SaveToFile(fileName, LineBreak::CRLF);
    // LoadPDB below is given nothing but ctx, so the new name has to be stored there before that
    // call.
    mol.CurrentFileName = fileName;
    mol.CurrDirPDB = ExtractFilePath(fileName);

    SetCaptionFromFileName(ctx, mol.CurrentFileName);
    ctx.menu.Save.Enabled = true;
    if (droppedDummy) {
        ctx.log.Add(std::string(61, '#'));
        ctx.log.Add("TER record (dummy atom) was deleted during Save As procedure.");
        ctx.log.Add("And the saved file will be automatically reloaded.");
        ctx.log.Add(std::string(61, '#'));
    }
    LoadPDB(ctx);
}

}  // namespace vexel
