/*
 * Checks a loaded model for suspicious contacts and puts menus, viewers, radii and leftovers of
 * earlier calculations back to a known state. The functions keep nothing of their own: they read
 * and write the shared model, session and menu state, so their effect lasts until other code
 * changes it. Hooks in the session and the view may be unset, so each is tested before it is
 * called.
 */
#include "model/LoadServices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/StructureFaults.h"
#include "platform/Text.h"

namespace vexel {

void CheckInteratomicDistance(ModelContext& ctx) { CheckInteratomicDistance(ctx.mol, ctx.settings, ctx.session, ctx.log); }

void CheckInteratomicDistance(const Molecule& mol, const Settings& settings, SessionState& s, Log& log) {
    s.SmallDistanceFound = false;
    log.Add("Checking Interatomic Distances...");
    const std::vector<AtomPair> pairs = FindClosePairs(mol, settings.NearMissLength, 1);
    log.Add("Done.");
    if (!pairs.empty()) {
        // Only the first pair is reported, hence the "(at least)" in the log: more may exist. The
        // optional hook receives the same two atom numbers.
        const int i = pairs[0].First, j = pairs[0].Second;
        if (s.SetForm123Atoms) s.SetForm123Atoms(i, j);
        s.SmallDistanceFound = true;
        log.Add("### Small Interatomic Distance Encountered! ###");
        log.Add("Check atoms #" + IntToStr(i) + " and #" + IntToStr(j) + ". (at least)");
    }
    if (const std::vector<int32_t> h = FindHydrogensWithTwoBonds(mol, 1); !h.empty()) {
        const int32_t c = h[0];
        s.HWithTwoBondsFound = true;
        s.HWithTwoBondsAtom = c;
        log.Add("### Hydrogen atom #" + IntToStr(c) + " has two bonds. ###");
        log.Add("Check atom #" + IntToStr(c) + ".");
    }
}

void ResetEditButtons(ModelContext& ctx) {
    MenuState& m = ctx.menu;
    // While a user substituent is being placed, its menu item and the tool box selection must
    // survive the reset; the other edit modes end regardless.
    const bool placing = ctx.session.AddingUserSubstituent;
    for (MenuItemState* item : {&m.MoveAtom, &m.DeleteAtom, &m.ChangeAtom, &m.AddHydrogen, &m.MakeBond, &m.DeleteBond,
                                &m.MoveGroupAlongBond1, &m.MoveGroupwithAngleChange1, &m.RotateGroupAroundBond1,
                                &m.AddMethyl, &m.AddSP2, &m.AddSP1, &m.AddPhenyl, &m.AddGlycosyl, &m.AddOH,
                                &m.AddFormyl, &m.AddNH2})
        item->Checked = false;
    if (!placing) m.UserDefined1.Checked = false;
    for (MenuItemState* item : {&m.AlignFourAtoms1, &m.ModifyBondLength1, &m.ModifyBondAngle1, &m.ModifyDihedralAngle})
        item->Checked = false;
    // The Edit Tool Box exists while its menu item is disabled.
    if (!m.ShowEditToolBox1.Enabled && ctx.session.SetEditToolBoxIndex && !placing)
        ctx.session.SetEditToolBoxIndex(-1);
    ctx.session.EditModeOn = false;
}

void CheckExternalPrograms(ModelContext& ctx) {
    // The hook replaces the whole check, so the fallback below runs only when none is set.
    if (ctx.session.CheckExternalPrograms) {
        ctx.session.CheckExternalPrograms();
        return;
    }
    ctx.menu.InvokeMolekel1.Enabled = ctx.mol.MaxAtmNum > 0;
}

void CloseLSV(ModelContext& ctx) {
    if (ctx.view.CloseLSV) ctx.view.CloseLSV();
    SessionState& s = ctx.session;
    s.LSV1Shown = s.LSV2Shown = s.LSV3Shown = s.LSV4Shown = false;
}

void SetStickRadii(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    // MaxAtmNum is raised to at least 0 before the cast, since a negative number would become a
    // huge size_t. The array's own size bounds it as well.
    const size_t n = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomRadius.size());
    for (size_t i = 0; i < n; ++i) mol.AtomRadius[i] = ctx.settings.StickRadius;
}

void SetCPKRadii(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    // Reads one array and writes another, so the shorter of the two also limits the loop; radii
    // past it keep their values.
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
    // Makes ApplyGamessInputOptions set irest to "0", so that the new model does not restart the
    // old job.
    s.RestartDropped = true;
    s.HessGroup.Clear();
    s.HessGroupReady = false;
    s.VecGroup.Clear();
    s.VecGroupReady = false;
    s.PivotX = s.PivotY = s.PivotZ = 0;
    s.SecondTiltX = s.SecondTiltY = s.SecondTiltZ = 0;
    s.SecondShiftStep[0] = s.SecondShiftStep[1] = s.SecondShiftStep[2] = 0;
    s.SecondTiltStepX = s.SecondTiltStepY = s.SecondTiltStepZ = 0;
    // Swapping with an empty vector releases the memory, whereas clear() would keep the capacity
    // of a large earlier model.
    std::vector<double>().swap(s.GaussPreciseX);
    std::vector<double>().swap(s.GaussPreciseY);
    std::vector<double>().swap(s.GaussPreciseZ);
}

}  // namespace vexel
