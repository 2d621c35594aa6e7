/*
 * Carries out the button steps of the symmetry window on a shared state and the current model.
 * Applying an operation copies the coordinates, pairs atoms with their images, writes the lists as
 * files and, if every atom found a partner, stores a separate snapshot of operation, coordinates
 * and unique atoms. Symmetrizing works from that snapshot and writes a new structure file, which
 * the last step loads as the current model. The enabled flags and HaveUnique carry the required
 * order from one step to the next, and files go to the folder that is current at the time of the
 * call.
 */
#include "edit/SymmetryTool.h"

#include "edit/AxisPlane.h"
#include "model/FreeXyzFiles.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The current folder is asked for on each call, so a change of folder between two steps also
// changes where the later one reads or writes.
std::string InCurrentFolder(const std::string& name) { return IncludeTrailingPathDelimiter(GetCurrentDir()) + name; }

void SaveNumbers(const std::vector<int32_t>& atoms, const std::string& name) {
    TStringList list;
    for (int32_t a : atoms) list.Add(IntToStr(a));
    list.SaveToFile(InCurrentFolder(name));
}

// Logs the reason for a refusal itself, so callers can simply return.
bool CheckBaseName(ModelContext& ctx, const std::string& name) {
    if (IsPlainBaseName(name)) return true;
    ctx.log.Add("### The base name \"" + name +
                "\" cannot name a file: it must not be empty, hold \"/\" or start with a dot. ###");
    return false;
}

}  // namespace

void OpenSymmetryTool(ModelContext& ctx, SymmetryToolState& s) {
    ctx.session.SymmetrizerTolerance = 0.1;
    // A model file "water.xyz" gives the base name "water_", to which SymmetrizeClick later
    // appends a tag such as "C2".
    s.BaseName = ChangeFileExt(ExtractFileName(ctx.mol.CurrentFileName), "") + "_";
    ctx.session.applyingSymmetrizedCoordinates = false;
    ctx.session.SymmetryToolOpen = true;
}

void SymmetryApply(ModelContext& ctx, SymmetryToolState& s, int operationItem, int angleItem, int tdAxis) {
    const Molecule& mol = ctx.mol;
    // Switched off first, so that each early return below leaves Symmetrize disabled. HaveUnique
    // and the snapshot of an earlier valid Apply are left alone.
    s.Button5Enabled = false;
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // The input coordinates are used just when all three arrays cover every atom, so that one
    // structure never mixes the two sources.
    const bool precise = mol.HasInputCoords && mol.InputX.size() >= n && mol.InputY.size() >= n && mol.InputZ.size() >= n;
    s.tmpX.assign(n, 0);
    s.tmpY.assign(n, 0);
    s.tmpZ.assign(n, 0);
    s.Symbols.assign(n, "");
    // Atoms beyond the model's arrays keep the zero coordinates and empty symbol assigned above.
    for (size_t i = 0; i < n && i < mol.AtomX.size(); ++i) {
        s.tmpX[i] = precise ? mol.InputX[i] : mol.AtomX[i];
        s.tmpY[i] = precise ? mol.InputY[i] : mol.AtomY[i];
        s.tmpZ[i] = precise ? mol.InputZ[i] : mol.AtomZ[i];
        s.Symbols[i] = i < mol.AtomSymbol.size() ? mol.AtomSymbol[i] : "";
    }
    // Returns before s.Applied is replaced, so a missing choice leaves the last operation in
    // place.
    if (operationItem < 0 || SymmetryOperationCode(operationItem) == 0) return;
    // 1, 2
    s.Applied = MakeSymmetryOperation(operationItem, angleItem, tdAxis);
    if (!s.Applied.Implemented) {
        ctx.log.Add("### Not Yet Implemented ###");
        return;
    }
    // 4, 5
    PairSymmetryImages(s.Applied, s.tmpX, s.tmpY, s.tmpZ, ctx.session.SymmetrizerTolerance, s.Pairing);
    // 3, 6
    TStringList linked, nearPair;
    // Both files are written before the validity test, so the images and pairs can be inspected
    // for a failed operation too. A missing partner is 0 here but "XXX" in the grid.
    for (size_t i = 0; i < n; ++i) {
        linked.Add(SymmetryXyzLine(s.Symbols[i], s.Pairing.tX[i], s.Pairing.tY[i], s.Pairing.tZ[i]));
        nearPair.Add(Format("%5d%5d", static_cast<int32_t>(i + 1), s.Pairing.Partner[i]));
    }
    linked.SaveToFile(InCurrentFolder("Sim_SymmetryLinked.xyz"));
    nearPair.SaveToFile(InCurrentFolder("Sim_NearPair.txt"));
    // 7
    s.Grid.resize(1);
    for (size_t i = 0; i < n; ++i)
        s.Grid.push_back({IntToStr(static_cast<int64_t>(i + 1)),
                          s.Pairing.Partner[i] == 0 ? std::string("XXX") : IntToStr(s.Pairing.Partner[i]),
                          Format("%7.5f", s.Pairing.Deviation[i])});
    // 8
    if (!s.Pairing.Valid()) {
        ctx.log.Add("### WARNING: Invalid Symmetry Operation ###");
        ctx.log.Add("There is no symmetrically related atom for Atom #" + IntToStr(s.Pairing.FirstWithoutPartner));
        ctx.log.Add("Check out the atom and/or increase <<Tolerance of Error>>");
        return;
    }
    ctx.log.Add("*** Valid Symmetry Operation");
    ctx.log.Add("Next, finding symmetry unique atoms ...");
    // FindUniqueAtoms
    FindUniqueAtoms(s.Pairing.Partner, s.Applied.Order, s.Unique);
    SaveNumbers(s.Unique.NPself, "Sim_NearPair_self.txt");
    ctx.log.Add("Done");
    SaveNumbers(s.Unique.NotUnique, "Sim_SymmetryNotUnique_Atoms.txt");
    SaveNumbers(s.Unique.SU, "Sim_SymmetryUnique_Atoms.txt");
    // The snapshot is taken once pairing has succeeded. A later Apply that fails overwrites
    // Applied, Pairing and the tmp arrays, and without these copies the unique atoms would no
    // longer match their operation and coordinates.
    s.HaveUnique = true;
    s.UniqueOperation = s.Applied;
    s.uX = s.tmpX;
    s.uY = s.tmpY;
    s.uZ = s.tmpZ;
    s.uSymbols = s.Symbols;
    s.Button5Enabled = s.Button4Enabled = true;
}

void SaveSymmetryUniqueAtoms(ModelContext& ctx, SymmetryToolState& s) {
    if (!s.HaveUnique || !CheckBaseName(ctx, s.BaseName)) return;
    const Molecule& mol = ctx.mol;
    TStringList lines;
    // Coordinates come from the model's arrays, not from the snapshot, so the numbers in SU must
    // still fit the loaded model; those past its end are skipped.
    for (int32_t u : s.Unique.SU) {
        const size_t i = static_cast<size_t>(u - 1);
        if (i >= mol.AtomX.size() || i >= mol.AtomSymbol.size()) continue;
        lines.Add(SymmetryXyzLine(mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]));
    }
    lines.SaveToFile(InCurrentFolder(s.BaseName + "_unique.xyz"));
}

void SymmetrizeClick(ModelContext& ctx, SymmetryToolState& s) {
    if (!s.HaveUnique || !CheckBaseName(ctx, s.BaseName)) return;
    const std::vector<SymmetrizedAtom> atoms =
        SymmetrizeAtoms(s.UniqueOperation, s.Unique, s.uSymbols, s.uX, s.uY, s.uZ);
    // Disabled even when the result is refused below. After a success, a second run would append
    // the tag again and turn "water_C2" into "water_C2C2".
    s.Button5Enabled = s.Button2Enabled = false;
    // The orbit lengths must add up to the model's atom count. Unclosed chains are tested as well,
    // because overlapping orbits could reach the right total by chance.
    if (static_cast<int64_t>(atoms.size()) != ctx.mol.MaxAtmNum || !s.Unique.Unclosed.empty()) {
        ctx.log.Add("### WARNING: The symmetrized structure would hold " + IntToStr(static_cast<int64_t>(atoms.size())) +
                    " atoms, the model holds " + IntToStr(ctx.mol.MaxAtmNum) + ". ###");
        if (!s.Unique.Unclosed.empty())
            ctx.log.Add("The partners of Atom #" + IntToStr(s.Unique.Unclosed.front()) +
                        " do not come back to it: check the tolerance of deviation.");
        ctx.log.Add("The symmetrized coordinates were not saved.");
        return;
    }
    // 1: the name carries the tag of the operation that was applied.
    s.BaseName += s.UniqueOperation.Tag;
    // 2, 3
    TStringList lines;
    for (const SymmetrizedAtom& a : atoms) lines.Add(SymmetryXyzLine(a.Symbol, a.x, a.y, a.z));
    lines.SaveToFile(InCurrentFolder(s.BaseName + ".xyz"));
    // 4
    ctx.log.Add("Symmetrized coordinates are saved.");
    s.Button6Enabled = true;
}

void ApplySymmetrizedCoordinates(ModelContext& ctx, SymmetryToolState& s) {
    if (!s.Button6Enabled || !CheckBaseName(ctx, s.BaseName)) return;
    SessionState& session = ctx.session;
    // The flag marks the session for the duration of the load and must be cleared on both ways
    // out, hence the catch that rethrows.
    session.applyingSymmetrizedCoordinates = true;
    // Set before the call because LoadFFXYZ receives no file name of its own, just the context.
    ctx.mol.CurrentFileName = InCurrentFolder(s.BaseName + ".xyz");
    try {
        LoadFFXYZ(ctx);
    } catch (...) {
        session.applyingSymmetrizedCoordinates = false;
        throw;
    }
    session.applyingSymmetrizedCoordinates = false;
    // Reached after a successful load; if loading throws, the button stays enabled and the step
    // can be repeated.
    s.Button6Enabled = false;
}

}  // namespace vexel
