#include "model/LoadServices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Text.h"

namespace vexel {

namespace {

// Cells of a grid as wide as the distance looked for; far-off coordinates are clamped, which
// only puts more atoms into the outer cells (the distance itself is always checked).
int64_t CellIndex(double v, double cell) {
    const double c = std::floor(v / cell);
    return static_cast<int64_t>(std::clamp(c, -1048575.0, 1048575.0));
}

uint64_t CellKey(int64_t x, int64_t y, int64_t z) {
    return (static_cast<uint64_t>(x + 1048576) << 42) | (static_cast<uint64_t>(y + 1048576) << 21) |
           static_cast<uint64_t>(z + 1048576);
}

// The first pair (i, j), i < j, in the order of the pair loop over atom indices; false when none.
bool FirstClosePair(const Molecule& mol, double nearMiss, int& first, int& second) {
    if (!(nearMiss > 0)) return false;
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                               mol.AtomZ.size(), mol.AtomSymbol.size()});
    std::unordered_map<uint64_t, std::vector<int>> cells;
    cells.reserve(n);
    std::vector<int64_t> cx(n), cy(n), cz(n);
    std::vector<bool> usable(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (mol.AtomSymbol[i] == "Du") continue;
        if (!std::isfinite(mol.AtomX[i]) || !std::isfinite(mol.AtomY[i]) || !std::isfinite(mol.AtomZ[i])) continue;
        usable[i] = true;
        cx[i] = CellIndex(mol.AtomX[i], nearMiss);
        cy[i] = CellIndex(mol.AtomY[i], nearMiss);
        cz[i] = CellIndex(mol.AtomZ[i], nearMiss);
        cells[CellKey(cx[i], cy[i], cz[i])].push_back(static_cast<int>(i));
    }
    const double limit = nearMiss * nearMiss;
    for (size_t i = 0; i < n; ++i) {
        if (!usable[i]) continue;
        int best = -1;
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dz = -1; dz <= 1; ++dz) {
                    const auto it = cells.find(CellKey(cx[i] + dx, cy[i] + dy, cz[i] + dz));
                    if (it == cells.end()) continue;
                    for (int j : it->second) {
                        if (j <= static_cast<int>(i) || (best >= 0 && j >= best)) continue;
                        const double ddx = mol.AtomX[i] - mol.AtomX[static_cast<size_t>(j)];
                        const double ddy = mol.AtomY[i] - mol.AtomY[static_cast<size_t>(j)];
                        const double ddz = mol.AtomZ[i] - mol.AtomZ[static_cast<size_t>(j)];
                        if (ddx * ddx + ddy * ddy + ddz * ddz < limit) best = j;
                    }
                }
        if (best >= 0) {
            first = static_cast<int>(i) + 1;
            second = best + 1;
            return true;
        }
    }
    return false;
}

// The 1-based neighbour-table column of the first hydrogen with at least two partners, 0 for none.
int FirstHydrogenWithTwoBonds(const Molecule& mol) {
    if (mol.ConRec.size() < 3) return 0;
    const size_t columns = std::min(mol.ConRec[0].size(), mol.ConRec[2].size());
    for (size_t c = 0; c < columns; ++c) {
        if (mol.ConRec[2][c] == 0) continue;
        const int32_t serial = mol.ConRec[0][c];
        if (serial < 1 || static_cast<size_t>(serial) > mol.AtomSymbol.size()) continue;
        if (mol.AtomSymbol[static_cast<size_t>(serial - 1)] == "H") return static_cast<int>(c) + 1;
    }
    return 0;
}

}  // namespace

void CheckInteratomicDistance(ModelContext& ctx) {
    SessionState& s = ctx.session;
    s.SmallDistanceFound = false;
    ctx.log.Add("Checking Interatomic Distances...");
    int i = 0, j = 0;
    const bool found = FirstClosePair(ctx.mol, ctx.settings.NearMissLength, i, j);
    ctx.log.Add("Done.");
    if (found) {
        if (s.SetForm123Atoms) s.SetForm123Atoms(i, j);
        s.SmallDistanceFound = true;
        ctx.log.Add("### Small Interatomic Distance Encountered! ###");
        ctx.log.Add("Check atoms #" + IntToStr(i) + " and #" + IntToStr(j) + ". (at least)");
    }
    if (const int c = FirstHydrogenWithTwoBonds(ctx.mol); c > 0) {
        s.HWithTwoBondsFound = true;
        s.HWithTwoBondsAtom = c;
        ctx.log.Add("### Hydrogen atom #" + IntToStr(c) + " has two bonds. ###");
        ctx.log.Add("Check atom #" + IntToStr(c) + ".");
    }
}

void ResetEditButtons(ModelContext& ctx) {
    MenuState& m = ctx.menu;
    for (MenuItemState* item : {&m.MoveAtom, &m.DeleteAtom, &m.ChangeAtom, &m.AddHydrogen, &m.MakeBond, &m.DeleteBond,
                                &m.ModifyDihedralAngle, &m.AddMethyl, &m.AddSP2, &m.AddSP1, &m.AddPhenyl, &m.AddOH,
                                &m.AddGlycosyl, &m.AddNH2, &m.AlignFourAtoms1})
        item->Checked = false;
    if (!ctx.session.AddingUserSubstituent) m.UserDefined1.Checked = false;
    ctx.session.EditModeOn = false;
}

void CheckExternalPrograms(ModelContext& ctx) {
    // The items of TINKER, MSMS and MOPAC also depend on their program folders; they join
    // here when the job runners arrive.
    ctx.menu.InvokeMolekel1.Enabled = ctx.mol.MaxAtmNum > 0;
}

void CloseLSV(ModelContext& ctx) {
    if (ctx.view.CloseLSV) ctx.view.CloseLSV();
    SessionState& s = ctx.session;
    s.LSV1Shown = s.LSV2Shown = s.LSV3Shown = s.LSV4Shown = false;
}

void SetStickRadii(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const size_t n = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomRadius.size());
    for (size_t i = 0; i < n; ++i) mol.AtomRadius[i] = ctx.settings.StickRadius;
}

void SetCPKRadii(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomRadius.size(),
                               mol.AtomCPKRadius.size()});
    for (size_t i = 0; i < n; ++i) mol.AtomRadius[i] = mol.AtomCPKRadius[i];
}

void ResetEarlierResults(ModelContext& ctx) {
    SessionState& s = ctx.session;
    s.HasGamessPreciseCoords = false;
    ctx.mol.HasInputCoords = false;
    s.FromUTChemOutput = false;
    s.IfreezList.Clear();
    s.irest = "0";
    s.HessGroup.Clear();
    s.HessGroupReady = false;
    s.VecGroup.Clear();
    s.VecGroupReady = false;
    s.PivotX = s.PivotY = s.PivotZ = 0;
    s.SecondTiltX = s.SecondTiltY = s.SecondTiltZ = 0;
    s.SecondShiftStep[0] = s.SecondShiftStep[1] = s.SecondShiftStep[2] = 0;
    s.SecondTiltStepX = s.SecondTiltStepY = s.SecondTiltStepZ = 0;
    std::vector<double>().swap(s.GaussPreciseX);
    std::vector<double>().swap(s.GaussPreciseY);
    std::vector<double>().swap(s.GaussPreciseZ);
}

}  // namespace vexel
