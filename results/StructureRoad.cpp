/*
 * Turns a list of labelled coordinates into HETATM and CONECT text, and that text into the current
 * model. AppendRoadStructure writes without checking, so RoadAtomsFit has to pass first.
 * BuildRoadModel then extracts, builds and resets through the shared ModelContext. Because the
 * atom lines carry only three decimals, the unrounded values travel separately through
 * CopyRoadCoordinates. FinishRoad closes a load, and EndWithoutFrequencies leads into it.
 */
#include "results/StructureRoad.h"

#include "model/DistanceBonds.h"
#include "model/LoadServices.h"
#include "model/PdbExtraction.h"
#include "model/ReaderLoadEnding.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "model/StructureText.h"
#include "model/UndoAndReset.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

// The widths 6, 5, 3 and 16 put 30 columns before x, so x, y and z land in columns 31 to 38, 39 to
// 46 and 47 to 54. A width is only a minimum: a four-character label would push all three
// coordinates one column to the right.
std::string RoadAtomLine(int serial, const RoadAtom& atom) {
    return Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", serial, atom.Label, "", atom.X, atom.Y, atom.Z);
}

bool RoadAtomsFit(const std::vector<RoadAtom>& atoms, std::string& problem) {
    if (atoms.size() > static_cast<size_t>(kMaxShortLineAtoms)) {
        problem = "Warning: The output has more than " + IntToStr(kMaxShortLineAtoms) + " atoms.";
        return false;
    }
    // The serial tested is index + 1, the same number AppendRoadStructure will print. An empty
    // list passes, and problem is written only on failure.
    for (size_t i = 0; i < atoms.size(); ++i) {
        const RoadAtom& a = atoms[i];
        if (a.Label.size() > 3 || !FitsShortAtomLine(static_cast<int>(i) + 1, a.X, a.Y, a.Z)) {
            problem = "Warning: Atom #" + IntToStr(static_cast<int64_t>(i) + 1) +
                      " of the output has a label longer than 3 characters or a coordinate beyond -999.999 to 9999.999.";
            return false;
        }
    }
    return true;
}

void AppendRoadStructure(const std::vector<RoadAtom>& atoms, const Settings& settings, TStringList& text) {
    std::vector<BondAtom> bondAtoms;
    bondAtoms.reserve(atoms.size());
    for (size_t i = 0; i < atoms.size(); ++i) {
        text.Add(RoadAtomLine(static_cast<int>(i) + 1, atoms[i]));
        bondAtoms.push_back(BondAtom{atoms[i].Label, atoms[i].X, atoms[i].Y, atoms[i].Z});
    }
    // Every partner stands on the atom's line, however many there are.
    const auto partners = DistanceBondPartners(bondAtoms, settings, atoms.size() + 1);
    // Index a stands for serial a + 1, the number given to the atom's HETATM line above, so the
    // CONECT lines refer to the right atoms only while both loops count alike.
    for (size_t a = 0; a < partners.size(); ++a)
        if (!partners[a].empty()) text.Add(ConectLine(static_cast<int>(a + 1), partners[a]));
}

void CopyRoadCoordinates(const std::vector<RoadAtom>& atoms, std::vector<double>& x, std::vector<double>& y,
                         std::vector<double>& z) {
    x.resize(atoms.size());
    y.resize(atoms.size());
    z.resize(atoms.size());
    for (size_t a = 0; a < atoms.size(); ++a) {
        x[a] = atoms[a].X;
        y[a] = atoms[a].Y;
        z[a] = atoms[a].Z;
    }
}

namespace {

// Step 6's resets of a new model, without the drop of the unrounded coordinates that the
// structure files' ending does: the reader has set them for exactly this geometry.
void ResetForRoadModel(ModelContext& ctx) {
    SessionState& s = ctx.session;
    ctx.menu.AlignFourAtoms1.Checked = false;
    ctx.menu.Save.Enabled = false;
    s.HessGroup.Clear();
    s.HessGroupReady = false;
    s.VecGroup.Clear();
    s.VecGroupReady = false;
    s.PivotX = s.PivotY = s.PivotZ = 0;
    s.SecondTiltX = s.SecondTiltY = s.SecondTiltZ = 0;
    s.SecondShiftStep[0] = s.SecondShiftStep[1] = s.SecondShiftStep[2] = 0;
    s.SecondTiltStepX = s.SecondTiltStepY = s.SecondTiltStepZ = 0;
    // Swapping with an empty temporary releases the storage, which clear() would keep.
    std::vector<double>().swap(s.GaussPreciseX);
    std::vector<double>().swap(s.GaussPreciseY);
    std::vector<double>().swap(s.GaussPreciseZ);
    s.FromUTChemOutput = false;
    s.IfreezList.Clear();
    s.RestartDropped = true;
}

}  // namespace

// False means either that the text held no atom or that the build ended with an empty model; only
// the second case has gone through the resets at the end.
bool BuildRoadModel(ModelContext& ctx, const char* noAtomMessage) {
    Molecule& mol = ctx.mol;
    // 1
    mol.NumATOM = mol.NumTER = mol.NumHETATM = mol.NumCONECT = 0;
    mol.FirstMaxAtmNum = mol.FirstMaxBond = mol.SecondMaxAtmNum = mol.SecondMaxBond = 0;
    // 2
    if (ctx.menu.AutoCentering.Checked) {
        ctx.menu.AutoCentering.Checked = false;
        ctx.log.Add("*** Auto Centering : OFF ***");
    }
    // 3, 4
    mol.SequentialResidues = false;
    mol.EditedPdbText.Clear();
    mol.UndoBuffer.Clear();
    // 5
    ExtractPDBdata(ctx);
    // 6
    if (mol.MaxAtmNum == 0) {
        ctx.log.Add(noAtomMessage);
        return false;
    }
    CloseLSV(ctx);
    ResetArrays(mol, ctx.menu);
    // A conversion error is reported and runs on into the resets below, so it ends as an empty
    // model with a return of false. Any other exception empties the same fields but is passed on
    // to the caller, and the resets are skipped.
    try {
        BuildStructureFromText(ctx);
    } catch (const EConvertError&) {
        ctx.prompts.Message(kInvalidFormatMessage);
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
    } catch (...) {
        mol.ExtractedPdb.Clear();
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        throw;
    }
    ResetProperties(ctx);
    ResetEditButtons(ctx);
    ResetForRoadModel(ctx);
    return mol.MaxAtmNum > 0;
}

void FinishRoad(ModelContext& ctx) {
    ctx.session.DialogDirChanged = true;
    CheckExternalPrograms(ctx);
    // Every load ends here, taken or refused: a model emptied for a file of another program, or
    // put back after a refusal, is drawn at once rather than at the window's next repaint.
    ctx.Paint();
}

void EndWithoutFrequencies(ModelContext& ctx, const std::string& name, const std::string& previousName) {
    ctx.menu.NormalModeViewer1.Enabled = false;
    // An empty name means no file was chosen: there is nothing to warn about and the caption
    // stays, but the viewer item is still disabled and the view redrawn.
    if (!name.empty()) {
        ctx.log.Add("Warning: Loaded file does NOT contain Frequencies.");
        CaptionBackTo(ctx, previousName);
    }
    FinishRoad(ctx);
}

}  // namespace vexel
