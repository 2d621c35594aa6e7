/*
 * Writes the molecule and the groups carried over from earlier punch files. AddDataGroup puts the
 * title and symmetry line first, then either copies the Z-matrix or writes the atoms from the most
 * precise coordinates at hand. AddHessGroup and AddVecGroup decide whether their group is needed
 * and leave the copying to AddPunchedGroup. Problems do not stop the writing: unknown symbols go
 * to the log, and a missing group gives a warning.
 */
#include "jobs/GamessInputData.h"

#include <algorithm>

#include "jobs/GamessOptionRules.h"
#include "jobs/OrbitalCounts.h"
#include "model/Elements.h"
#include "platform/Format.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"

namespace vexel {

std::string DataTitleLine(const std::string& fileName) {
    // The tail is kept because a path ends in the file's own name: a name of 75 characters is cut
    // to start at position 15.
    const std::string_view name = fileName;
    return "*** " + BlankControlCharacters(name.substr(name.size() > 60 ? name.size() - 60 : 0)) + " ***";
}

std::string SymmetryLine(const std::string& group, const std::string& naxis) {
    return IsAxisGroup(group) ? group + "  " + naxis : group + "  0";
}

int NuclearCharge(const std::string& symbol) {
    const int z = AtomNameToAtomicNumber(symbol);
    return z >= 1 && z <= 86 ? z : 0;
}

void AddDataGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    // The atoms of a SIMOMM job go into $TINXYZ instead, through AddSimommGroups.
    if (v.Simomm) return;
    const Molecule& mol = src.mol;
    out.Add(" $DATA");
    out.Add(DataTitleLine(mol.CurrentFileName));
    out.Add(SymmetryLine(v.GamessGroup, v.GamessNaxis));
    // For groups other than C1, GAMESS reads a line with the master frame next; a blank one
    // selects the default frame.
    if (v.GamessGroup != "C1") out.Add("   ");
    if (src.jobs.ZMatrixApplied) {
        out.AddStrings(src.jobs.ZMatrixLines);
        out.Add(" $END");
        return;
    }
    const bool saveAs = src.Mode == GamessWriteMode::SaveAs;
    const SessionState& s = src.session;
    // The shortest array limits the loop. A negative count is raised to 0 before it can turn into
    // a huge size_t in the comparison.
    const size_t n = std::min({static_cast<size_t>(std::max<int32_t>(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(),
                               mol.AtomX.size(), mol.AtomY.size(), mol.AtomZ.size()});
    // A source counts only if all three arrays cover every atom. Falling back for the whole
    // molecule keeps coordinates of different sources from being mixed.
    const bool exact = mol.HasInputCoords && mol.InputX.size() >= n && mol.InputY.size() >= n && mol.InputZ.size() >= n;
    const bool precise = s.HasGamessPreciseCoords && s.GamessPreciseX.size() >= n && s.GamessPreciseY.size() >= n &&
                         s.GamessPreciseZ.size() >= n;
    for (size_t i = 0; i < n; ++i) {
        const std::string& symbol = mol.AtomSymbol[i];
        const int charge = NuclearCharge(symbol);
        if (charge == 0) src.log.Add(UnrecognizedAtomLine(symbol));
        // Saved under a chosen name, every unrecognised atom is left out; for a run, only dummies.
        const bool leftOut = saveAs ? charge == 0 : symbol == "Du";
        if (!saveAs && symbol == "Du") src.log.Add("Du is a dummy atom and is NOT included in the input.");
        if (leftOut) continue;
        const double q = charge;
        // The input coordinates come first, then the precise GAMESS ones, both with ten decimals;
        // the model's own coordinates are the last resort, with three.
        if (exact)
            out.Add(Format("  %-3s%4.1f%15.10f%15.10f%15.10f", symbol, q, mol.InputX[i], mol.InputY[i], mol.InputZ[i]));
        else if (precise)
            out.Add(Format("  %-3s%4.1f%15.10f%15.10f%15.10f", symbol, q, s.GamessPreciseX[i], s.GamessPreciseY[i],
                           s.GamessPreciseZ[i]));
        else
            out.Add(Format("  %-3s%4.1f%8.3f%8.3f%8.3f", symbol, q, mol.AtomX[i], mol.AtomY[i], mol.AtomZ[i]));
    }
    out.Add(" $END");
}

namespace {

void AddPunchedGroup(const TStringList& group, bool ready, const char* warning, const GamessInputSources& src,
                     TStringList& out) {
    // A group is written only as it was read whole; a stale list after a failed retrieval is not.
    if (!ready || group.Empty()) {
        src.prompts.Message(warning);
        return;
    }
    out.AddStrings(group);
}

}  // namespace

void AddHessGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    // An IRC run needs the Hessian whatever hess says; other runs need it only for READ.
    if (v.runtyp != "IRC" && v.hess != "READ") return;
    AddPunchedGroup(src.session.HessGroup, src.session.HessGroupReady,
                    "Warning: $HESS group data is required, but no data.", src, out);
}

void AddVecGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    if (v.guess != "MOREAD") return;
    AddPunchedGroup(src.session.VecGroup, src.session.VecGroupReady,
                    "Warning: $VEC group data is required, but no data.", src, out);
}

}  // namespace vexel
