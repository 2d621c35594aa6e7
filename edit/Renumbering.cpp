#include "edit/Renumbering.h"

#include <algorithm>

#include "model/ConRecColumns.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr int32_t kLargestSerial = 99999;  // "%5d"

bool CoordinateFits(double v) { return v >= -999.999 && v <= 9999.999; }

size_t Atoms(const Molecule& mol) {
    return std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size(), mol.AtomX.size(),
                     mol.AtomY.size(), mol.AtomZ.size(), mol.AtomSerial.size()});
}

}  // namespace

std::vector<std::string> NewNumberList(const std::vector<std::string>& newColumn, int32_t hitCounter) {
    std::vector<std::string> list;
    list.reserve(newColumn.size());
    int32_t next = hitCounter;
    for (const std::string& cell : newColumn) list.push_back(Trim(cell).empty() ? IntToStr(++next) : Trim(cell));
    return list;
}

RenumberPlan PlanRenumbering(const std::vector<std::string>& list, int32_t n) {
    RenumberPlan plan;
    if (n < 1 || list.size() != static_cast<size_t>(n)) {
        plan.Error = "The table of new numbers does not match the " + IntToStr(std::max(n, 0)) +
                     " atoms of the model. Nothing was renumbered.";
        return plan;
    }
    std::vector<int32_t> newOf(static_cast<size_t>(n)), oldOf(static_cast<size_t>(n), 0);
    int32_t twice = 0, firstOwner = 0, secondOwner = 0;
    for (int32_t row = 1; row <= n; ++row) {
        const std::string& text = list[static_cast<size_t>(row - 1)];
        int32_t v = 0;
        if (!TryStrToInt(Trim(text), v) || v < 1 || v > n) {
            plan.Error = "Atom #" + IntToStr(row) + ": the new number \"" + text + "\" is not a number from 1 to " +
                         IntToStr(n) + ". Nothing was renumbered.";
            return plan;
        }
        int32_t& owner = oldOf[static_cast<size_t>(v - 1)];
        if (owner != 0 && twice == 0) twice = v, firstOwner = owner, secondOwner = row;
        if (owner == 0) owner = row;
        newOf[static_cast<size_t>(row - 1)] = v;
    }
    int32_t missing = 0;
    for (int32_t e = 1; e <= n && missing == 0; ++e)
        if (oldOf[static_cast<size_t>(e - 1)] == 0) missing = e;
    if (twice != 0 || missing != 0) {
        // With n entries a number given twice leaves another one out, and the other way round.
        plan.Error = "The new number " + IntToStr(twice) + " is given twice (atoms #" + IntToStr(firstOwner) +
                     " and #" + IntToStr(secondOwner) + ") and the new number " + IntToStr(missing) +
                     " to no atom. Nothing was renumbered.";
        return plan;
    }
    plan.Ok = true;
    plan.NewOf = std::move(newOf);
    plan.OldOf = std::move(oldOf);
    return plan;
}

bool ReassignedPdbLines(const Molecule& mol, const RenumberPlan& plan, TStringList& lines, std::string& error) {
    const size_t n = Atoms(mol);
    if (!plan.Ok || plan.NewOf.size() != n || plan.OldOf.size() != n) {
        error = "The table of new numbers does not match the model. Nothing was renumbered.";
        return false;
    }
    if (n > static_cast<size_t>(kLargestSerial)) {
        error = "Atom numbers above 99999 do not fit the PDB columns. Nothing was renumbered.";
        return false;
    }
    lines.Clear();
    lines.Lines().reserve(2 * n);
    for (size_t e = 1; e <= n; ++e) {
        const size_t m = static_cast<size_t>(plan.OldOf[e - 1] - 1);
        if (!CoordinateFits(mol.AtomX[m]) || !CoordinateFits(mol.AtomY[m]) || !CoordinateFits(mol.AtomZ[m])) {
            error = "The coordinates of atom #" + IntToStr(static_cast<int>(m + 1)) +
                    " do not fit the PDB columns. Nothing was renumbered.";
            return false;
        }
        lines.Add(Format("%6s%5d%3s%16s%8.3f%8.3f%8.3f", "HETATM", static_cast<int>(e), mol.AtomSymbol[m].c_str(), "",
                         mol.AtomX[m], mol.AtomY[m], mol.AtomZ[m]));
    }
    for (size_t g = 1; g <= n; ++g) {
        std::string line = Format("%6s%5d", "CONECT", plan.NewOf[g - 1]);
        // The partners are serials; after a load they run 1 .. n like the atom numbers.
        for (int32_t partner : OwnPartners(mol, mol.AtomSerial[g - 1]))
            if (partner >= 1 && static_cast<size_t>(partner) <= n)
                line += Format("%5d", plan.NewOf[static_cast<size_t>(partner - 1)]);
        lines.Add(std::move(line));
    }
    return true;
}

bool ReassignAtomNumbers(ModelContext& ctx, const std::vector<std::string>& newColumn, int32_t hitCounter) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const int32_t n = mol.MaxAtmNum;
    const RenumberPlan plan = PlanRenumbering(NewNumberList(newColumn, hitCounter), n);
    TStringList lines;
    std::string error = plan.Error;
    if (!plan.Ok || !ReassignedPdbLines(mol, plan, lines, error)) {
        ctx.prompts.Message(error);
        return false;
    }

    // 2. The source of full-precision coordinates, put into the new order.
    const bool input = mol.HasInputCoords && mol.InputX.size() >= static_cast<size_t>(n) &&
                       mol.InputY.size() >= static_cast<size_t>(n) && mol.InputZ.size() >= static_cast<size_t>(n);
    const bool gamess = !input && s.HasGamessPreciseCoords && s.GamessPreciseX.size() >= static_cast<size_t>(n) &&
                        s.GamessPreciseY.size() >= static_cast<size_t>(n) &&
                        s.GamessPreciseZ.size() >= static_cast<size_t>(n);
    std::vector<double> px, py, pz;
    if (input || gamess) {
        const std::vector<double>& sx = input ? mol.InputX : s.GamessPreciseX;
        const std::vector<double>& sy = input ? mol.InputY : s.GamessPreciseY;
        const std::vector<double>& sz = input ? mol.InputZ : s.GamessPreciseZ;
        px.resize(static_cast<size_t>(n)), py.resize(static_cast<size_t>(n)), pz.resize(static_cast<size_t>(n));
        for (size_t e = 0; e < static_cast<size_t>(n); ++e) {
            const size_t m = static_cast<size_t>(plan.OldOf[e] - 1);
            px[e] = sx[m], py[e] = sy[m], pz[e] = sz[m];
        }
    }

    // 5. A file that cannot be written leaves the model as it was (the exception says why).
    lines.SaveToFile("Reassigned.pdb");

    // 6, 7.
    const std::string oldName = mol.CurrentFileName;
    mol.CurrentFileName = "Reassigned.pdb";
    LoadPDB(ctx);
    if ((input || gamess) && mol.MaxAtmNum == n) {
        if (input) {
            mol.InputX = std::move(px), mol.InputY = std::move(py), mol.InputZ = std::move(pz);
            mol.HasInputCoords = true;
        } else {
            s.GamessPreciseX = std::move(px), s.GamessPreciseY = std::move(py), s.GamessPreciseZ = std::move(pz);
            s.HasGamessPreciseCoords = true;
        }
    }
    // 8.
    mol.CurrentFileName = oldName;
    SetCaptionFromFileName(ctx, oldName);
    ctx.log.Add("*** Atom Numbers were reassigned ***");
    return mol.MaxAtmNum == n;
}

}  // namespace vexel
