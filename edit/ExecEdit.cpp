/*
 * Runs the operation whose main-menu mode item is checked on atom numbers typed as text.
 * Form121Execute and Form105Execute each turn the fields into numbers, take the atom count from
 * the checked mode and hand over to the dispatcher for that count. The dispatchers look at the
 * checked item again, then edit the model directly, write a measurement, or pass the job on
 * through a temporary tool box state. Their bool result, where they have one, decides between
 * Searched and Done.
 */
#include "edit/ExecEdit.h"

#include <algorithm>
#include <cmath>

#include "edit/AddHydrogen.h"
#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "edit/EditModes.h"
#include "edit/EditToolBox.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "edit/MoveAtom.h"
#include "model/ConRecColumns.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"

namespace vexel {

namespace {

struct ModeEntry {
    ModeItem Item;
    int Atoms;
};

// The modes in the order of the dispatch table.
constexpr ModeEntry kModes[] = {
    {ModeItem::DeleteAtom, 1},           {ModeItem::AddHydrogen, 1},
    {ModeItem::ChangeAtom, 1},           {ModeItem::MoveAtom, 1},
    {ModeItem::MakeBond, 2},             {ModeItem::DeleteBond, 2},
    {ModeItem::MoveGroupAlongBond1, 2},  {ModeItem::RotateGroupAroundBond1, 2},
    {ModeItem::ModifyBondLength1, 2},    {ModeItem::InteratomicDistance1, 2},
    {ModeItem::BondAngle1, 3},           {ModeItem::MoveGroupwithAngleChange1, 3},
    {ModeItem::ModifyBondAngle1, 3},     {ModeItem::DihedralAngle1, 4},
    {ModeItem::ModifyDihedralAngle, 4},
};

bool Checked(const EditContext& ctx, ModeItem item) { return ModeItemState(ctx.menu, item).Checked; }

// The group set-ups and measurements the Edit Tool Box runs for the same operation.
void AsToolBox(EditContext& ctx, ToolBoxItem item, int32_t a1, int32_t a2, int32_t a3 = 0, int32_t a4 = 0) {
    // The state lives only for this call, so whatever the tool box functions store in it is
    // dropped on return.
    EditToolBoxState box;
    box.ItemIndex = static_cast<int>(item);
    const int n = ToolBoxItemAtoms(box.ItemIndex);
    // There is no branch for one atom: such an item would end in the four-atom call, so pass only
    // items that need two to four.
    if (n == 2)
        Form41ExecEdit2(ctx, box, a1, a2);
    else if (n == 3)
        Form41ExecEdit3(ctx, box, a1, a2, a3);
    else
        Form41ExecEdit4(ctx, box, a1, a2, a3, a4);
}

// A bond edit rewrites the coordinates in the text's columns: the exact sources no longer apply.
// The atoms keep their numbers, so the freeze list and the restart stay.
void BondEditReset(EditContext& ctx) {
    ctx.session.HasGamessPreciseCoords = false;
    ctx.mol.HasInputCoords = false;
    ctx.session.FromUTChemOutput = false;
    MakeOneMolecule(ctx);
}

const char* const kDummyAtom =
    "Dummy atom cannot be deleted as usual atoms.\r\nTo delete it, save as (HETATM/CONECT) format PDB "
    "file\r\nand reload the file.\r\n\r\nOr use FMO menu > PDB Utilities > Delete TER Record...";

// The atom of the model at `p` with `symbol` (the rewritten text keeps three decimals), else 0.
int32_t AtomAt(const Molecule& mol, const Vec3& p, const std::string& symbol) {
    const size_t n = std::min({static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomX.size(), mol.AtomY.size(),
                               mol.AtomZ.size(), mol.AtomSymbol.size()});
    // Each axis may be off by 0.001, because rounding to three decimals shifts a value by up to
    // 0.0005: 1.23449 becomes 1.234 and still matches. If two atoms of the same symbol share the
    // place, the lower number wins.
    for (size_t i = 0; i < n; ++i)
        if (mol.AtomSymbol[i] == symbol && std::fabs(mol.AtomX[i] - p.x) <= 1e-3 &&
            std::fabs(mol.AtomY[i] - p.y) <= 1e-3 && std::fabs(mol.AtomZ[i] - p.z) <= 1e-3)
            return static_cast<int32_t>(i + 1);
    return 0;
}

}  // namespace

int CheckedExecEditAtoms(const MenuState& menu) {
    // Should several mode items be checked, the first one in table order fixes the atom count. 0
    // means that none of these modes is on.
    for (const ModeEntry& m : kModes)
        if (ModeItemState(menu, m.Item).Checked) return m.Atoms;
    return 0;
}

// Only the fields the mode needs are read, so leftover text in the others does no harm.
// `reference` may be null; otherwise it is updated in place when the edit changes the number of
// atoms.
ExecEditOutcome Form121Execute(EditContext& ctx, const std::array<std::string, 4>& boxes, int32_t* reference) {
    const int atoms = CheckedExecEditAtoms(ctx.menu);
    if (atoms == 0) return ExecEditOutcome::NoMode;
    std::array<int32_t, 4> a{0, 0, 0, 0};
    bool valid = true;
    for (int k = 0; k < atoms; ++k) {
        const size_t i = static_cast<size_t>(k);
        int32_t n = 0;
        // After the first bad field the && chain converts nothing more and the later numbers stay
        // 0. That cannot hide an error, since valid is already false and nothing is dispatched.
        valid = valid && TryStrToInt(Trim(boxes[i]), n) && IsModelAtom(ctx.mol, n);
        a[i] = n;
        for (size_t j = 0; j < i; ++j) valid = valid && a[j] != a[i];
    }
    if (!valid) {
        ctx.prompts.Message(atoms == 1 ? "The specified atom number is invalid."
                                            : "At least, one of the specified atom number is invalid.");
        return ExecEditOutcome::Refused;
    }
    // The reference atom before the edit, to be found again after it.
    const bool followReference = reference && IsModelAtom(ctx.mol, *reference);
    // Position and symbol are copied now because an edit may renumber the atoms and replace the
    // arrays; they identify the atom afterwards, when its number may not.
    const Vec3 refPosition = followReference ? ModelPosition(ctx.mol, *reference) : Vec3{};
    const std::string refSymbol = followReference ? ctx.mol.AtomSymbol[static_cast<size_t>(*reference - 1)] : "";
    const int32_t before = ctx.mol.MaxAtmNum;
    bool search = false;
    switch (atoms) {
        case 1: search = Form121ExecEdit1(ctx, a[0]); break;
        case 2: search = Form121ExecEdit2(ctx, a[0], a[1]); break;
        case 3: Form105ExecEdit3(ctx, a[0], a[1], a[2]); break;
        default: Form105ExecEdit4(ctx, a[0], a[1], a[2], a[3]); break;
    }
    // An unchanged atom count is taken to mean unchanged numbers. If a deletion moves reference
    // atom 7 to number 6, the search returns 6. If atom 7 was itself the one deleted from a model
    // of 7, nothing is found and the number is limited to the new count, 6; an emptied model gives
    // 0.
    if (followReference && ctx.mol.MaxAtmNum != before) {
        const int32_t found = AtomAt(ctx.mol, refPosition, refSymbol);
        *reference = found != 0 ? found : std::min(*reference, std::max(ctx.mol.MaxAtmNum, 0));
    }
    return search ? ExecEditOutcome::Searched : ExecEditOutcome::Done;
}

// True comes back only after a deletion. An added hydrogen gives false although the model has
// grown, so a caller that must know about it has to compare atom counts, as Form105Execute does.
bool Form121ExecEdit1(EditContext& ctx, int32_t a) {
    if (!IsModelAtom(ctx.mol, a)) return false;
    // This is a reference into the model's own array, so don't read it after an edit that may
    // rebuild that array.
    const std::string& symbol = ctx.mol.AtomSymbol[static_cast<size_t>(a - 1)];
    if (Checked(ctx, ModeItem::DeleteAtom)) {
        // A dummy atom stands for a TER record, as with a click.
        if (symbol == "Du") {
            ctx.prompts.Message(kDummyAtom);
            return false;
        }
        if (OwnConRecColumn(ctx.mol, a) >= 0)
            DeleteAtom(ctx, a);
        else
            DeleteIsolatedAtom(ctx, a);
        ModelChangeReset(ctx);
        return true;
    }
    if (Checked(ctx, ModeItem::AddHydrogen)) {
        // A hydrogen, or an atom whose entry 8 is not zero, is left as it is without a message,
        // and the reset is skipped too.
        if (symbol != "H" && OwnConRecEntry(ctx.mol, a, 8) == 0) {
            AddHydrogenToAtom(ctx, a);
            ModelChangeReset(ctx);
        }
        return false;
    }
    if (Checked(ctx, ModeItem::ChangeAtom)) {
        if (ctx.edit.windows.ShowChangeAtom) ctx.edit.windows.ShowChangeAtom();
        PrepareChangeAtom(ctx, a);
        ctx.edit.changeAtom.ChangeAtomIndex = a;
        return false;
    }
    // A move still under way keeps its atom where it was moved to before the new one starts.
    if (Checked(ctx, ModeItem::MoveAtom)) StartMoveAtom(ctx, a);
    return false;
}

// True is returned only for making or deleting a bond, the two modes that go through
// BondEditReset. Measuring and the group set-ups return false. Bad or equal numbers are dropped
// silently, so a caller that wants a message must check them first.
bool Form121ExecEdit2(EditContext& ctx, int32_t a1, int32_t a2) {
    if (!IsModelAtom(ctx.mol, a1) || !IsModelAtom(ctx.mol, a2) || a1 == a2) return false;
    if (Checked(ctx, ModeItem::InteratomicDistance1)) {
        ToolBoxDistanceLine(ctx, a1, a2);
    } else if (Checked(ctx, ModeItem::MakeBond)) {
        MakeBond(ctx, a1, a2);
        BondEditReset(ctx);
        return true;
    } else if (Checked(ctx, ModeItem::DeleteBond)) {
        DeleteBond(ctx, a1, a2);
        BondEditReset(ctx);
        return true;
    } else if (Checked(ctx, ModeItem::MoveGroupAlongBond1)) {
        AsToolBox(ctx, ToolBoxItem::MoveGroupAlongBond, a1, a2);
    } else if (Checked(ctx, ModeItem::RotateGroupAroundBond1)) {
        AsToolBox(ctx, ToolBoxItem::RotateGroupAroundBond, a1, a2);
    } else if (Checked(ctx, ModeItem::ModifyBondLength1)) {
        AsToolBox(ctx, ToolBoxItem::ModifyBondLength, a1, a2);
    }
    return false;
}

void Form105ExecEdit3(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3) {
    for (int32_t n : {a1, a2, a3})
        if (!IsModelAtom(ctx.mol, n)) return;
    if (a1 == a2 || a1 == a3 || a2 == a3) return;
    if (Checked(ctx, ModeItem::BondAngle1))
        ToolBoxAngleLine(ctx, a1, a2, a3);
    else if (Checked(ctx, ModeItem::MoveGroupwithAngleChange1))
        AsToolBox(ctx, ToolBoxItem::MoveGroupWithAngleChange, a1, a2, a3);
    else if (Checked(ctx, ModeItem::ModifyBondAngle1))
        AsToolBox(ctx, ToolBoxItem::ModifyBondAngle, a1, a2, a3);
}

void Form105ExecEdit4(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const std::array<int32_t, 4> a{a1, a2, a3, a4};
    // Each number is compared with those before it, which covers all six pairs.
    for (size_t i = 0; i < 4; ++i) {
        if (!IsModelAtom(ctx.mol, a[i])) return;
        for (size_t j = 0; j < i; ++j)
            if (a[i] == a[j]) return;
    }
    // While LSByFragment is set, the dihedral change is not started and no message appears here;
    // the callers still return Done.
    if (Checked(ctx, ModeItem::DihedralAngle1))
        ToolBoxDihedralLine(ctx, a1, a2, a3, a4);
    else if (Checked(ctx, ModeItem::ModifyDihedralAngle) && !ctx.session.LSByFragment)
        AsToolBox(ctx, ToolBoxItem::ModifyDihedralAngle, a1, a2, a3, a4);
}

// Stricter on text than Form121Execute: all four fields are converted before the mode is looked
// at, so "x" in the fourth field refuses even a one-atom mode. An empty field counts as 0. Only a
// conversion error shows a message; numbers outside the model or repeated ones are refused
// silently.
ExecEditOutcome Form105Execute(EditContext& ctx, const std::array<std::string, 4>& boxes, const Form105Hooks& hooks) {
    std::array<int32_t, 4> a{0, 0, 0, 0};
    try {
        for (size_t k = 0; k < 4; ++k) {
            const std::string text = Trim(boxes[k]);
            a[k] = text.empty() ? 0 : StrToInt(text);
        }
    } catch (const EConvertError& e) {
        ctx.prompts.Message(e.what());
        return ExecEditOutcome::Refused;
    }
    const int atoms = CheckedExecEditAtoms(ctx.menu);
    if (atoms == 0) return ExecEditOutcome::NoMode;
    for (size_t k = 0; k < static_cast<size_t>(atoms); ++k) {
        if (!IsModelAtom(ctx.mol, a[k])) return ExecEditOutcome::Refused;
        for (size_t j = 0; j < k; ++j)
            if (a[j] == a[k]) return ExecEditOutcome::Refused;
    }
    auto refresh = [&hooks] {
        if (hooks.RefreshLSV) hooks.RefreshLSV();
    };
    switch (atoms) {
        case 1: {
            // The count and the mode are read before the edit, so the test after it compares with
            // the state the edit started from.
            const int32_t before = ctx.mol.MaxAtmNum;
            const bool atomEdit = Checked(ctx, ModeItem::DeleteAtom) || Checked(ctx, ModeItem::AddHydrogen);
            Form121ExecEdit1(ctx, a[0]);
            // The count shows whether the edit took place: a hydrogen added to 10 atoms gives 11
            // and Searched, while a refused dummy atom leaves the count alone and gives Done, with
            // no list touched.
            if (!atomEdit || ctx.mol.MaxAtmNum == before) return ExecEditOutcome::Done;
            // AfterAtomEdit: the coordinate sources went with the edit; the lists follow the count.
            if (hooks.ResetComboBox1_8) hooks.ResetComboBox1_8();
            refresh();
            return ExecEditOutcome::Searched;
        }
        case 2: {
            const bool measure = Checked(ctx, ModeItem::InteratomicDistance1);
            const bool changed = Form121ExecEdit2(ctx, a[0], a[1]);
            // Every two-atom mode except the distance refreshes the view, including group set-ups
            // for which `changed` is false.
            if (!measure) refresh();
            return changed ? ExecEditOutcome::Searched : ExecEditOutcome::Done;
        }
        // Modes of three and four atoms call neither hook and end as Done.
        case 3: Form105ExecEdit3(ctx, a[0], a[1], a[2]); break;
        default: Form105ExecEdit4(ctx, a[0], a[1], a[2], a[3]); break;
    }
    return ExecEditOutcome::Done;
}

}  // namespace vexel
