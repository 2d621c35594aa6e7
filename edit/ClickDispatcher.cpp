/*
 * Turns one pick number into the action of the checked mode. DispatchClick offers the pick to the
 * receivers, reduces what is left to an atom number or 0, and passes that through the two-,
 * three-, four- and one-atom stages in turn. The multi-atom stages share SelectedAtom1 to
 * SelectedAtom4, so each has to leave the slots alone when another stage's mode is collecting
 * picks. The click that completes a selection either acts at once or prepares the edit, fills the
 * panel state and calls Form17SetUp; then the slots are emptied for the next selection.
 */
#include "edit/ClickDispatcher.h"

#include "edit/AddHydrogen.h"
#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "edit/PickReceivers.h"
#include "model/ConRecColumns.h"
#include "model/LoadServices.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Exclusive bound, tested before the cast to int32_t: pick 999999 can still be an atom, while
// 1000000 counts as no atom however large the model is.
constexpr uint32_t kAtomPickBound = 1000000;

void ClearSlots(EditState& e) { e.SelectedAtom1 = e.SelectedAtom2 = e.SelectedAtom3 = e.SelectedAtom4 = 0; }

bool Distinct(int32_t a, int32_t b, int32_t c) { return a != b && a != c && b != c; }

double ModelDistance(const Molecule& mol, int32_t a, int32_t b) {
    return Length(ModelPosition(mol, b) - ModelPosition(mol, a));
}

// The length row enabled at 0, the angle row off; and the reverse.
void LengthRow(AnglePanelState& p) {
    // The two rows exclude each other. The idle row's box is emptied too, so no value of an
    // earlier mode stays visible in it.
    p.ScrollBar1Enabled = false;
    p.Edit1.clear();
    p.ScrollBar2Enabled = true;
    p.ScrollBar2Position = 0;
}

void AngleRow(AnglePanelState& p) {
    p.ScrollBar2Enabled = false;
    p.Edit2.clear();
    p.ScrollBar1Enabled = true;
    p.ScrollBar1Position = 0;
}

// Writes atom1 and atom2 and leaves atom3 and atom4 as an earlier mode set them, so a two-atom
// operation must not rely on those.
void TwoAtomPanel(EditContext& ctx, int32_t a, int32_t b) {
    AnglePanelState& p = ctx.edit.panel;
    p.atom1 = a;
    p.atom2 = b;
}

// The length row of the two-atom edits, seeded with the distance of the atoms.
void LengthPanel(EditContext& ctx, int32_t a, int32_t b) {
    TwoAtomPanel(ctx, a, b);
    AnglePanelState& p = ctx.edit.panel;
    LengthRow(p);
    // In the length modes currentValue is a distance and Edit3 shows the same number; in the angle
    // modes it is in radians and Edit3 shows degrees.
    p.currentValue = ModelDistance(ctx.mol, a, b);
    p.Edit3 = FloatToStr(p.currentValue);
}

// Seeds the panel with the angle a-b-c, b being the middle atom. lineForCoincidentThird decides
// about the log line alone; the panel is filled the same way with either value.
void ThreeAtomPanel(EditContext& ctx, int32_t a, int32_t b, int32_t c, bool lineForCoincidentThird) {
    AnglePanelState& p = ctx.edit.panel;
    p.atom1 = a;
    p.atom2 = b;
    p.atom3 = c;
    AngleRow(p);
    bool zeroSecondArm = false;
    p.currentValue = BondAngleRadians(ModelPosition(ctx.mol, a), ModelPosition(ctx.mol, b), ModelPosition(ctx.mol, c),
                                      &zeroSecondArm);
    // The stage has already refused equal atom numbers, so this concerns two different atoms that
    // lie at the same place.
    if (zeroSecondArm && lineForCoincidentThird) ctx.log.Add("SelectedAtom3 = SelectedAtom2");
    // The conversion is for display: a right angle is kept as about 1.5708 in currentValue and
    // shown as 90.
    p.Edit3 = FloatToStr(Degrees(p.currentValue));
}

}  // namespace

// The first click fills slot 1 and the second acts. With MakeBond checked, picks 5 and 8 store 5,
// then call MakeBond for 5 and 8 and empty both slots.
void TwoAtomStage(EditContext& ctx, int32_t p) {
    EditState& e = ctx.edit;
    const MenuState& m = ctx.menu;
    const bool lsv = ctx.session.LSV1Shown;
    const bool any = m.InteratomicDistance1.Checked || m.MakeBond.Checked || m.DeleteBond.Checked ||
                     m.MoveGroupAlongBond1.Checked || m.RotateGroupAroundBond1.Checked || m.ModifyBondLength1.Checked;
    if (e.SelectedAtom1 == 0) {
        // An empty click stores 0, which leaves the slot empty, so the next click still counts as
        // the first.
        if (any) e.SelectedAtom1 = p;
        return;
    }
    // Two filled slots here belong to a three- or four-atom mode that is collecting its picks;
    // they must pass through untouched.
    if (e.SelectedAtom2 != 0) return;
    const int32_t a = e.SelectedAtom1;
    if (m.InteratomicDistance1.Checked) {
        e.SelectedAtom2 = p;
        if (p != 0) InteratomicDistanceReadout(ctx, a, p);
    } else if (m.MakeBond.Checked && !lsv) {
        e.SelectedAtom2 = p;
        MakeBond(ctx, a, p);
        MakeOneMolecule(ctx);
    } else if (m.DeleteBond.Checked && !lsv) {
        e.SelectedAtom2 = p;
        DeleteBond(ctx, a, p);
        MakeOneMolecule(ctx);
    } else if (m.MoveGroupAlongBond1.Checked && !lsv) {
        e.SelectedAtom2 = p;
        if (p != 0 && p != a) {
            PrepareMoveGroupAlongBond(ctx, a, p);
            LengthPanel(ctx, a, p);
            // Edit2 starts at 0.0 to match the scroll bar at 0, while Edit3 keeps the measured
            // distance that LengthPanel put there.
            e.panel.Edit2 = "0.0";
            Form17SetUp(ctx, PanelOperation::MoveGroupAlongBond);
        }
    } else if (m.RotateGroupAroundBond1.Checked && !lsv) {
        e.SelectedAtom2 = p;
        if (p != 0 && p != a) {
            PrepareRotateGroupAroundBond(ctx, a, p);
            // The flag is read after the preparation. When it is set, the panel is neither filled
            // nor set up, and the selection still ends below.
            if (!e.group.IsCyclicGroup) {
                TwoAtomPanel(ctx, a, p);
                AngleRow(e.panel);
                e.panel.Edit1 = "0.0";
                e.panel.Edit3.clear();
                Form17SetUp(ctx, PanelOperation::RotateGroupAroundBond);
            }
        }
        // Cleared after the test above, whatever its outcome, so that the flag does not carry over
        // into the next selection.
        e.group.IsCyclicGroup = false;
    } else if (m.ModifyBondLength1.Checked && !lsv) {
        e.SelectedAtom2 = p;
        if (p != 0 && p != a) {
            PrepareModifyBondLength(ctx, a, p);
            LengthPanel(ctx, a, p);
            Form17SetUp(ctx, PanelOperation::ModifyBondLength);
        }
    } else {
        return;  // no branch acts: the picks stay
    }
    // Reached also when the second pick was empty or repeated the first atom: the selection is
    // dropped and the next click starts a new one.
    e.SelectedAtom1 = e.SelectedAtom2 = 0;
}

// Works as the two-atom stage with one more slot. For the first two clicks of its modes
// TwoAtomStage has already returned without touching the slots.
void ThreeAtomStage(EditContext& ctx, int32_t p) {
    EditState& e = ctx.edit;
    const MenuState& m = ctx.menu;
    const bool lsv = ctx.session.LSV1Shown;
    const bool any = m.BondAngle1.Checked || m.MoveGroupwithAngleChange1.Checked || m.ModifyBondAngle1.Checked;
    if (e.SelectedAtom1 == 0) {
        if (any) e.SelectedAtom1 = p;
        return;
    }
    if (e.SelectedAtom2 == 0) {
        if (any) e.SelectedAtom2 = p;
        return;
    }
    if (e.SelectedAtom3 != 0) return;
    const int32_t a = e.SelectedAtom1, b = e.SelectedAtom2;
    // Repeats are judged here, not when the slots are filled. Picks 4, 4, 7 fill both slots with
    // 4; the third click then does nothing except empty the selection.
    const bool acts = p != 0 && Distinct(a, b, p);
    if (m.BondAngle1.Checked && !lsv) {
        if (acts) BondAngleReadout(ctx, a, b, p);
    } else if (m.MoveGroupwithAngleChange1.Checked && !lsv) {
        // The refused third click empties the selection as in the sister modes, so the mode
        // never waits for a click it cannot take.
        if (acts) {
            PrepareMoveGroupWithAngleChange(ctx, a, b, p);
            ThreeAtomPanel(ctx, a, b, p, true);
            e.panel.Edit1 = "0.0";
            Form17SetUp(ctx, PanelOperation::MoveGroupWithAngleChange);
        }
    } else if (m.ModifyBondAngle1.Checked && !lsv) {
        if (acts) {
            PrepareModifyBondAngle(ctx, a, b, p);
            ThreeAtomPanel(ctx, a, b, p, false);
            Form17SetUp(ctx, PanelOperation::ModifyBondAngle);
        }
    } else {
        // The third click of a four-atom mode leaves here with slots 1 and 2 intact, and
        // FourAtomStage then stores it in slot 3. Falling through to the reset would make a fourth
        // pick unreachable.
        return;
    }
    e.SelectedAtom1 = e.SelectedAtom2 = e.SelectedAtom3 = 0;
}

void FourAtomStage(EditContext& ctx, int32_t p) {
    EditState& e = ctx.edit;
    const MenuState& m = ctx.menu;
    const bool lsv = ctx.session.LSV1Shown;
    const bool any = m.DihedralAngle1.Checked || m.AlignFourAtoms1.Checked || m.ModifyDihedralAngle.Checked;
    // Puts the pick into the first empty slot and ends the click. Only a click that finds all
    // three slots filled gets past the loop, as the fourth pick.
    for (int32_t* slot : {&e.SelectedAtom1, &e.SelectedAtom2, &e.SelectedAtom3})
        if (*slot == 0) {
            if (any) *slot = p;
            return;
        }
    if (e.SelectedAtom4 != 0) return;
    const int32_t a = e.SelectedAtom1, b = e.SelectedAtom2, c = e.SelectedAtom3;
    // The triples together cover all six pairs of the four atoms. Picks 1, 2, 3, 2 fail in the
    // second call, where b and p are both 2.
    const bool acts = p != 0 && Distinct(a, b, c) && Distinct(a, b, p) && Distinct(a, c, p) && Distinct(b, c, p);
    if (m.DihedralAngle1.Checked && !lsv) {
        if (acts) DihedralAngleReadout(ctx, a, b, c, p);
    } else if (m.AlignFourAtoms1.Checked) {
        if (acts) {
            AlignFourAtoms(ctx, a, b, c, p);
            // Only the coordinate sources are dropped; MakeOneMolecule is not called here, unlike
            // after the bond edits.
            ClearCoordinateSources(ctx);
        }
    } else if (m.ModifyDihedralAngle.Checked && !lsv) {
        if (acts) {
            PrepareModifyDihedralAngle(ctx, a, b, c, p);
            AnglePanelState& panel = e.panel;
            panel.atom1 = a;
            panel.atom2 = b;
            panel.atom3 = c;
            panel.atom4 = p;
            AngleRow(panel);
            const Molecule& mol = ctx.mol;
            panel.currentValue = UnsignedDihedralRadians(ModelPosition(mol, a), ModelPosition(mol, b),
                                                         ModelPosition(mol, c), ModelPosition(mol, p));
            panel.Edit3 = FloatToStr(Degrees(panel.currentValue));
            Form17SetUp(ctx, PanelOperation::ModifyDihedralAngle);
        }
    } else {
        return;
    }
    // As in the other stages, a refused last click also ends the selection.
    ClearSlots(e);
}

namespace {

// Clicking the atom of the last move again, or clicking after a finished move, shows the window
// and keeps its values. Otherwise the step, total and boxes restart from zero, and
// MoveAtomLastIndex is not changed here.
void MoveAtomClick(EditContext& ctx, int32_t p) {
    MoveAtomState& w = ctx.edit.moveAtom;
    w.MoveAtomIndex = p;
    if (p == w.MoveAtomLastIndex || w.MoveAtomFinished) {
        w.MoveAtomLastIndex = p;
        w.MoveAtomFinished = false;
        if (ctx.edit.windows.ShowMoveAtom) ctx.edit.windows.ShowMoveAtom();
        ctx.menu.ShowCoordinateAxis1.Checked = true;
        return;
    }
    // Another atom while a move is under way: the window starts again from this atom.
    w.MoveAtomStep = w.MoveAtomTotal = w.MoveAtomLastPos = {0, 0, 0};
    w.ScrollBarPosition = {0, 0, 0};
    w.EditText = {"0.0", "0.0", "0.0"};
}

// An unset builder is skipped, but the model reset follows either way. The pick is handed on as it
// is, so a builder can receive 0.
void Substituent(EditContext& ctx, const std::function<void(int32_t)>& builder, int32_t p) {
    if (builder) builder(p);
    ModelChangeReset(ctx);
}

// The button number selects the family and the kind within it: button 5 gives aldopyranosyl kind
// 5, button 11 ketofuranosyl kind 3 (11 - 8), button 13 aldofuranosyl kind 1 (13 - 12). With 0
// nothing is added.
void GlycosylClick(EditContext& ctx, int32_t p) {
    const EditWindows& w = ctx.edit.windows;
    const int k = w.CheckedGlycosylButton ? w.CheckedGlycosylButton() : 0;
    if (k >= 1 && k <= 8 && w.AddAldopyranosylSubstituent) w.AddAldopyranosylSubstituent(p, k);
    else if (k >= 9 && k <= 12 && w.AddKetofuranosylSubstituent) w.AddKetofuranosylSubstituent(p, k - 8);
    else if (k >= 13 && k <= 16 && w.AddAldofuranosylSubstituent) w.AddAldofuranosylSubstituent(p, k - 12);
    ModelChangeReset(ctx);
}

void DeleteAtomClick(EditContext& ctx, int32_t p) {
    // Atom numbers start at 1 and the arrays at 0. The caller has excluded p = 0, which would
    // index before the first element.
    if (ctx.mol.AtomSymbol[static_cast<size_t>(p - 1)] == "Du") {
        ctx.prompts.Message(
            "Dummy atom cannot be deleted as usual atoms.\r\nTo delete it, save as (HETATM/CONECT) format PDB "
            "file\r\nand reload the file.\r\n\r\nOr use FMO menu > PDB Utilities > Delete TER Record...");
        // Leaves before ModelChangeReset, so a refused dummy atom costs neither the coordinate
        // sources nor the pivot.
        return;
    }
    // An atom without a ConRec column of its own has no connection record to take apart and goes
    // the other way.
    if (OwnConRecColumn(ctx.mol, p) >= 0)
        DeleteAtom(ctx, p);
    else
        DeleteIsolatedAtom(ctx, p);
    ModelChangeReset(ctx);
    if (ctx.session.SafetyMode) ResetEditButtons(ctx);
}

// The caller passes empty clicks on to this mode, so the test for 0 has to come first: the symbol
// lookup after it indexes p - 1.
void AddHydrogenClick(EditContext& ctx, int32_t p) {
    // The guard reads the atom's own column: the eighth slot is filled when it has eight bonds.
    if (p == 0 || ctx.mol.AtomSymbol[static_cast<size_t>(p - 1)] == "H" || OwnConRecEntry(ctx.mol, p, 8) != 0) return;
    AddHydrogenToAtom(ctx, p);
    ModelChangeReset(ctx);
    if (ctx.session.SafetyMode) ResetEditButtons(ctx);
}

}  // namespace

void OneAtomStage(EditContext& ctx, int32_t p) {
    // No one-atom edit runs while LSV1 is shown or while the FindCloselyLocatedAtoms1 entry is
    // disabled. Past this gate the first checked mode in the chain takes the click and the rest
    // are not looked at.
    if (ctx.session.LSV1Shown || !ctx.menu.FindCloselyLocatedAtoms1.Enabled) return;
    const MenuState& m = ctx.menu;
    const EditWindows& w = ctx.edit.windows;
    const bool atom = p != 0;
    if (m.MoveAtom.Checked) {
        if (atom) MoveAtomClick(ctx, p);
    } else if (m.AddMethyl.Checked) {
        Substituent(ctx, w.AddCH3Substituent, p);
    } else if (m.AddSP2.Checked) {
        Substituent(ctx, w.AddCH2Substituent, p);
    } else if (m.AddSP1.Checked) {
        Substituent(ctx, w.AddCHSubstituent, p);
    } else if (m.AddPhenyl.Checked) {
        Substituent(ctx, w.AddPhenylSubstituent, p);
    } else if (m.AddGlycosyl.Checked) {
        GlycosylClick(ctx, p);
    } else if (m.AddOH.Checked) {
        Substituent(ctx, w.AddOHSubstituent, p);
    } else if (m.AddFormyl.Checked) {
        Substituent(ctx, w.AddCHOSubstituent, p);
    } else if (m.AddNH2.Checked) {
        Substituent(ctx, w.AddNH2Substituent, p);
    } else if (m.UserDefined1.Checked) {
        if (w.UserDefinedSubstituentClick) w.UserDefinedSubstituentClick(p);
    } else if (m.DeleteAtom.Checked) {
        if (atom) DeleteAtomClick(ctx, p);
    } else if (m.ChangeAtom.Checked) {
        if (atom) {
            if (w.ShowChangeAtom) w.ShowChangeAtom();
            PrepareChangeAtom(ctx, p);
            // Written last, so whatever showing the window and PrepareChangeAtom do to the state,
            // the atom just picked is the one left in it.
            ctx.edit.changeAtom.ChangeAtomIndex = p;
        }
    } else if (m.AddHydrogen.Checked) {
        AddHydrogenClick(ctx, p);
    }
}

void DispatchClick(EditContext& ctx, uint32_t pickedItem) { DispatchClick(ctx, pickedItem, true); }

void DispatchClick(EditContext& ctx, uint32_t pickedItem, bool pickAtoms) {
    EditState& e = ctx.edit;
    // The pick is kept in the shared state and read back from there after the receivers have run,
    // so a change they make to it counts for the stages.
    e.PickedItem = pickedItem;
    // 2 to 5: the tools that take picks first.
    FeedPickReceivers(ctx, e.PickedItem, pickAtoms);
    // From here on the pick is an atom of the model or nothing: a number outside 1 to MaxAtmNum
    // (a bond number, a stale pick) does nothing.
    const uint32_t q = e.PickedItem;
    // With 20 atoms in the model, pick 20 gives p = 20 and pick 21 gives 0. An empty pick still
    // runs through the stages, where it can end a selection that waits for its last atom.
    const int32_t p =
        q >= 1 && q < kAtomPickBound && IsModelAtom(ctx.mol, static_cast<int64_t>(q)) ? static_cast<int32_t>(q) : 0;
    if (p != 0 && ctx.menu.ShowSelectedAtomNumber1.Checked) ctx.log.Add("Selected Atom : #" + IntToStr(p));  // 6
    e.LastPickedAtom = p;                                                                                  // 7
    // The stages run on the same slots one after another. One that acts empties them, so the
    // stages after it meet an empty selection in the same click.
    TwoAtomStage(ctx, p);                                                                                  // 8
    ThreeAtomStage(ctx, p);                                                                                // 9
    FourAtomStage(ctx, p);                                                                                 // 10
    OneAtomStage(ctx, p);                                                                                  // 11
    // The pick is used up; leaving it would let a later reader of PickedItem take the same click
    // again.
    e.PickedItem = 0;                                                                                      // 12
}

}  // namespace vexel
