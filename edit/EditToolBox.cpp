/*
 * Carries out the operations of the Edit Tool Box. A radio click stores the choice, marks the
 * matching mode item and opens as many atom fields as the operation needs; Execute reads and
 * checks those fields and dispatches by their number to one of four routines. These either edit
 * the model at once, write a measurement to the log, or prepare a pending group and open the Angle
 * / Length Modification Panel. The group walks leave their result in the shared
 * Molecule::GroupMemberList, so it has to be copied before the next walk. The inversion works on
 * copied coordinates and reaches the model only through a saved file that is loaded again.
 */
#include "edit/EditToolBox.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "edit/AddHydrogen.h"
#include "edit/AtomBondEdits.h"
#include "edit/EditCycle.h"
#include "edit/EditModes.h"
#include "edit/GroupMoves.h"
#include "edit/Measuring.h"
#include "edit/MoveAtom.h"
#include "edit/SubstituentAttachment.h"
#include "model/ConRecColumns.h"
#include "model/FreeXyzFiles.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

// The position is the item index. The first 25 must follow the order of ModeItem, because the
// radio click casts the index to it; the last two have no mode item.
const std::array<const char*, kToolBoxItems> kToolBoxCaptions = {
    "Move Atom",       "Delete Atom",      "Change Atom",      "Add Hydrogen",      "Make Bond",
    "Delete Bond",     "Move Gr. along ...", "Move Gr. with ... ", "Rotate Group ...", "CH3",
    "C(sp2)H2",        "C(sp)H",           "Phenyl",           "Glycosyl",          "OH",
    "Formyl (CHO)",    "NH2",              "User Defined",     "Align Four Atom",   "Mod. B. Length",
    "Mod. B. Angle",   "Mod. D. Angle",    "Int. Atomic Dist.", "Bond Angle",       "Dihedral Angle",
    "Rot. Selected G.", "Invert Config.",
};

namespace {

// Number of atom fields per item, in the order of the captions: index 7 ("Move Gr. with ... ")
// needs 3, index 18 ("Align Four Atom") needs 4. It also selects which of the four Exec routines
// runs.
constexpr std::array<int, kToolBoxItems> kAtoms = {1, 1, 1, 1, 2, 2, 2, 3, 2, 1, 1, 1, 1, 1,
                                                   1, 1, 1, 1, 4, 2, 3, 4, 2, 3, 4, 3, 3};

ToolBoxItem Item(const EditToolBoxState& box) { return static_cast<ToolBoxItem>(box.ItemIndex); }

// Atom numbers count from 1 and the arrays from 0. There is no range check here, so n must have
// passed IsModelAtom.
const std::string& Symbol(const Molecule& mol, int32_t n) { return mol.AtomSymbol[static_cast<size_t>(n - 1)]; }

// ---- The panel set-ups (Form17) ----

void LengthRow(AnglePanelState& p) {
    // The row not in use is disabled and its text emptied, and the active bar goes to 0, the
    // middle of its -100 to 100 range. Edit2 is left to the caller.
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

// The defaults write 0 over a third and fourth atom that an earlier operation may have left in the
// panel.
void SetPanelAtoms(AnglePanelState& p, int32_t a1, int32_t a2, int32_t a3 = 0, int32_t a4 = 0) {
    p.atom1 = a1;
    p.atom2 = a2;
    p.atom3 = a3;
    p.atom4 = a4;
}

// Fills the panel for an operation on a length. The caller's Prepare routine must have run before,
// and Form17SetUp comes last because the panel captures its atoms, frame and group at set-up.
void LengthPanel(EditContext& ctx, int32_t a1, int32_t a2, bool zeroDifferentials, PanelOperation op) {
    AnglePanelState& p = ctx.edit.panel;
    SetPanelAtoms(p, a1, a2);
    LengthRow(p);
    p.currentValue = Length(ModelPosition(ctx.mol, a1) - ModelPosition(ctx.mol, a2));
    p.Edit3 = FloatToStr(p.currentValue);
    if (zeroDifferentials) p.Edit2 = "0.0";
    Form17SetUp(ctx, op);
}

// The angle a1-a2-a3 at a2 in radians, as the Bond Angle measurement takes it; `coincident` is
// set when a1 stands on a2.
double AngleAt(const Molecule& mol, int32_t a1, int32_t a2, int32_t a3, bool* coincident) {
    // The atoms are passed in reverse, which leaves the angle unchanged but makes a1 the second
    // arm, the one whose zero length is reported. Different atom numbers can still share one
    // position, so this case does occur.
    return BondAngleRadians(ModelPosition(mol, a3), ModelPosition(mol, a2), ModelPosition(mol, a1), coincident);
}

void AnglePanel(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3, bool moveGroup) {
    AnglePanelState& p = ctx.edit.panel;
    SetPanelAtoms(p, a1, a2, a3);
    AngleRow(p);
    bool coincident = false;
    p.currentValue = AngleAt(ctx.mol, a1, a2, a3, &coincident);
    if (coincident && moveGroup) ctx.log.Add("SelectedAtom3 = SelectedAtom2");
    // The panel keeps radians in currentValue and displays degrees: 1.5708 appears as about 90.
    p.Edit3 = FloatToStr(Degrees(p.currentValue));
    if (moveGroup) p.Edit1 = "0.0";
    Form17SetUp(ctx, moveGroup ? PanelOperation::MoveGroupWithAngleChange : PanelOperation::ModifyBondAngle);
}

// The bond rotations: the panel opens only when the walk met no ring.
void RotationPanel(EditContext& ctx, int32_t a1, int32_t a2, PanelOperation op) {
    // In a ring, the atoms beyond a2 are also bonded back to a1's side, so turning them about the
    // bond would tear the ring apart.
    if (!ctx.edit.group.IsCyclicGroup) {
        AnglePanelState& p = ctx.edit.panel;
        SetPanelAtoms(p, a1, a2);
        AngleRow(p);
        p.Edit1 = "0.0";
        p.Edit3.clear();
        Form17SetUp(ctx, op);
    }
    // Cleared on both paths, so the result of this walk does not keep the panel closed for a later
    // rotation.
    ctx.edit.group.IsCyclicGroup = false;
}

// ---- Reading the fields ----

// The number of a needed field, or 0 for an empty field or text that is not a whole number.
int32_t FieldNumber(const std::string& text) {
    int32_t n = 0;
    // The 0 needs no special treatment by the caller: it names no atom, so IsModelAtom refuses it.
    return TryStrToInt(Trim(text), n) ? n : 0;
}

// The neighbours of the centre in rows 1 to 4 of its own column that are neither a nor c, an
// empty slot giving 0.
std::vector<int32_t> OtherNeighbours(const Molecule& mol, int32_t centre, int32_t a, int32_t c) {
    std::vector<int32_t> list;
    // For a centre bonded to 5, 8, 9 and 12 with a = 5 and c = 8 the result is 9, 12; without the
    // bond to 12 it is 9, 0. If a or c is not a neighbour the list is longer, and the callers use
    // its first two entries.
    for (int row = 1; row <= 4; ++row) {
        const int32_t p = OwnConRecEntry(mol, centre, row);
        if (p != a && p != c) list.push_back(p);
    }
    return list;
}

// The branch of the centre through t: the atoms beyond t and t itself.
void Branch(EditContext& ctx, int32_t centre, int32_t t, TStringList& into) {
    // Emptied first, so that a missing neighbour (t = 0) yields an empty branch instead of the
    // previous walk's atoms. In that case no walk runs and IsCyclicGroup keeps its earlier value.
    ctx.mol.GroupMemberList.Clear();
    if (t != 0) {
        FindGroupMember(ctx, centre, t);
        ctx.mol.GroupMemberList.Add(IntToStr(t));
    }
    into.Assign(ctx.mol.GroupMemberList);
}

// ---- The inversion ----

struct Coordinates {
    // Entry i belongs to atom i + 1. The three vectors must be equally long, since the loops take
    // their count from x.
    std::vector<double> x, y, z;
};

// The verbose file of one stage: one line per atom, symbol and coordinates.
TStringList XyzLines(const Molecule& mol, const Coordinates& c) {
    // Atom lines alone, in model order and without a count or title line before them.
    TStringList lines;
    for (size_t i = 0; i < c.x.size(); ++i)
        lines.Add(Format("%3s%17.10f%17.10f%17.10f", mol.AtomSymbol[i], c.x[i], c.y[i], c.z[i]));
    return lines;
}

void SaveVerbose(EditContext& ctx, const std::string& name, const TStringList& lines) {
    // These stage files are a trace for the Verbose setting. A failed write goes to the log and
    // does not stop the inversion.
    if (!ctx.menu.Verbose1.Checked) return;
    try {
        lines.SaveToFile(name);
    } catch (const Exception& e) {
        ctx.log.Add(e.what());
    }
}

// The turns of the inversion, each stage as the description names it.
bool Reflect(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3, Coordinates& c) {
    // The model is only read here; the mirrored positions are built in c, so a false return leaves
    // the molecule as it was.
    const Molecule& mol = ctx.mol;
    const size_t n = static_cast<size_t>(mol.MaxAtmNum);
    c.x.assign(mol.AtomX.begin(), mol.AtomX.begin() + static_cast<std::ptrdiff_t>(n));
    c.y.assign(mol.AtomY.begin(), mol.AtomY.begin() + static_cast<std::ptrdiff_t>(n));
    c.z.assign(mol.AtomZ.begin(), mol.AtomZ.begin() + static_cast<std::ptrdiff_t>(n));
    SaveVerbose(ctx, "tmp0.xyz", XyzLines(mol, c));
    const Vec3 origin = ModelPosition(mol, a1);
    // The plane must be defined: Atom2 off Atom1, and Atom3 off the line of the two.
    const Vec3 v0 = ModelPosition(mol, a2) - origin, w0 = ModelPosition(mol, a3) - origin;
    // The cross product's length is |v0| |w0| sin(angle), so this refuses a sine of at most 1e-9
    // whatever the distances are. Atom3 standing on Atom1 gives 0 and is refused too.
    if (Length(v0) == 0 || Length(Cross(v0, w0)) <= 1e-9 * Length(v0) * std::max(Length(w0), 1e-300)) return false;
    for (size_t i = 0; i < n; ++i) {
        // With Atom1 at the origin, both turns and the reflection leave it in place.
        c.x[i] -= origin.x;
        c.y[i] -= origin.y;
        c.z[i] -= origin.z;
    }
    SaveVerbose(ctx, "tmp1.xyz", XyzLines(mol, c));
    // First turn: Atom2 onto the +z axis, about n = v x (0, 0, 1).
    const size_t i2 = static_cast<size_t>(a2 - 1), i3 = static_cast<size_t>(a3 - 1);
    const Vec3 v{c.x[i2], c.y[i2], c.z[i2]};
    // For v = (1, 0, 0) the axis is (0, -1, 0) and the angle 90 degrees, which carries v to (0, 0,
    // 1).
    Vec3 axis{v.y, -v.x, 0};
    const double axisLength = Length(axis);
    // A zero axis means that Atom2 already lies on the z axis, and there is nothing to normalise.
    // Pointing along -z is just as good, because the mirror plane y = 0 contains the whole z axis.
    const bool turned = axisLength != 0;
    double cs = 1, sn = 0;
    // Rotation matrix about an axis k through the origin, for cosine co and sine si. k must have
    // length 1, otherwise the molecule would be distorted.
    auto turn = [&c, n](const Vec3& k, double co, double si) {
        const double t = 1 - co;
        for (size_t i = 0; i < n; ++i) {
            // The old values are copied first because each new coordinate depends on all three of
            // them.
            const double x = c.x[i], y = c.y[i], z = c.z[i];
            c.x[i] = (k.x * k.x * t + co) * x + (k.x * k.y * t - k.z * si) * y + (k.x * k.z * t + k.y * si) * z;
            c.y[i] = (k.x * k.y * t + k.z * si) * x + (k.y * k.y * t + co) * y + (k.y * k.z * t - k.x * si) * z;
            c.z[i] = (k.x * k.z * t - k.y * si) * x + (k.y * k.z * t + k.x * si) * y + (k.z * k.z * t + co) * z;
        }
    };
    if (turned) {
        axis = (1 / axisLength) * axis;
        const double alpha = ArcCosClamped(v.z / Length(v));
        cs = std::cos(alpha);
        sn = std::sin(alpha);
        turn(axis, cs, sn);
        SaveVerbose(ctx, "align-12.xyz", XyzLines(mol, c));
    }
    // Second turn, about z: Atom3 into the half plane y = 0, x > 0.
    const double rho = std::sqrt(c.x[i3] * c.x[i3] + c.y[i3] * c.y[i3]);
    // Atom3 on the z axis has no direction about it, and the next line would divide by zero.
    if (rho == 0) return false;
    // Turns by minus the angle at which Atom3 stands: for x = 3, y = 4, rho is 5, cb 0.6 and sb
    // -0.8, and turnZ moves it to x = 5, y = 0.
    const double cb = c.x[i3] / rho, sb = -c.y[i3] / rho;
    auto turnZ = [&c, n](double co, double si) {
        for (size_t i = 0; i < n; ++i) {
            const double x = c.x[i], y = c.y[i];
            c.x[i] = x * co - y * si;
            c.y[i] = x * si + y * co;
        }
    };
    turnZ(cb, sb);
    SaveVerbose(ctx, "align-123.xyz", XyzLines(mol, c));
    // The reflection through the plane y = 0, and the turns undone.
    for (size_t i = 0; i < n; ++i) c.y[i] = -c.y[i];
    SaveVerbose(ctx, "align-123-inverted.xyz", XyzLines(mol, c));
    // The negated sine gives the inverse turn, and the turns are undone in reverse order, the one
    // about z first. Atom1, Atom2 and Atom3 lie in the mirror plane, so they return to their own
    // places apart from rounding.
    turnZ(cb, -sb);
    SaveVerbose(ctx, "align-123-inverted_rev1.xyz", XyzLines(mol, c));
    // Skipped when the first turn was skipped, because axis was then never normalised.
    if (turned) turn(axis, cs, -sn);
    SaveVerbose(ctx, "align-123-inverted_rev2.xyz", XyzLines(mol, c));
    for (size_t i = 0; i < n; ++i) {
        c.x[i] += origin.x;
        c.y[i] += origin.y;
        c.z[i] += origin.z;
    }
    SaveVerbose(ctx, "align-123-inverted_rev3.xyz", XyzLines(mol, c));
    return true;
}

// The base name of the current file without folder and extension.
std::string FileStem(const std::string& path) {
    std::string name = path;
    // The folder goes first, so a dot in a folder name cannot cut the file name. Only the last
    // extension is dropped: "data/mol.v2.log" gives "mol.v2", while ".xyz" gives an empty stem,
    // which the inversion refuses.
    const size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos) name = name.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name = name.substr(0, dot);
    return name;
}

const char* kPlaneUndefined =
    "Atom1, Atom2 and Atom3 must not lie on one line (or on one place): the plane of the inversion is undefined.\r\n"
    "The configuration was not inverted.";

}  // namespace

// An index outside the table counts as one atom. With nothing chosen (-1), Execute thus reads one
// field and goes to Form41ExecEdit1, which returns at once.
int ToolBoxItemAtoms(int index) { return index >= 0 && index < kToolBoxItems ? kAtoms[static_cast<size_t>(index)] : 1; }

void Form41Reset1234(EditToolBoxState& box) {
    for (std::string& e : box.Edit) e.clear();
    box.EditEnabled = {false, false, false, false};
}

void Form41EnableFields(EditToolBoxState& box, int count) {
    for (int k = 0; k < 4; ++k) box.EditEnabled[static_cast<size_t>(k)] = k < count;
}

void Form41ResetCheckedMenu(EditContext& ctx) {
    // Covers all 25 items, measuring ones included, because the radio choice of the box spans all
    // the submenus.
    for (int k = 0; k < kModeItems; ++k) ModeItemState(ctx.menu, static_cast<ModeItem>(k)).Checked = false;
}

void Form41RadioGroup1Click(EditContext& ctx, EditToolBoxState& box, int index) {
    // An invalid index leaves the previous choice, fields and marks untouched.
    if (index < 0 || index >= kToolBoxItems) return;
    box.ItemIndex = index;
    // 1
    Form41Reset1234(box);
    Form41ResetCheckedMenu(ctx);
    const ToolBoxItem item = Item(box);
    // 2
    if (item != ToolBoxItem::Glycosyl && ctx.edit.GlycosylSetShown) {
        // The glycosyl window belongs to that one item, so choosing another closes it; clearing
        // the flag lets the next choice of Glycosyl open it again.
        if (ctx.edit.windows.CloseGlycosylSet) ctx.edit.windows.CloseGlycosylSet();
        ctx.edit.GlycosylSetShown = false;
    }
    // 5: Align Four Atoms needs an appended second molecule.
    if (item == ToolBoxItem::AlignFourAtoms && !ctx.menu.AlignFourAtoms1.Enabled) {
        ctx.prompts.Message("To use this function, load and append another molecule\r\nas the second one from File menu.");
        // The item stays selected in the box, but with no mode marked and all fields empty and
        // disabled, so Execute would find no valid atoms.
        return;
    }
    // 3, 6
    if (index < kModeItems) ModeItemState(ctx.menu, static_cast<ModeItem>(index)).Checked = true;
    if (index >= static_cast<int>(ToolBoxItem::MakeBond) && index <= static_cast<int>(ToolBoxItem::RotateGroupAroundBond))
        ResetSelectedAtom1234(ctx);
    Form41EnableFields(box, ToolBoxItemAtoms(index));
    // 4
    if (item == ToolBoxItem::Glycosyl) OpenGlycosylSet(ctx);
}

void Form41Button1Click(EditContext& ctx, EditToolBoxState& box) {
    box.ItemIndex = -1;
    Form41ResetCheckedMenu(ctx);
    Form41Reset1234(box);
}

void Form41Button2Click(EditContext& ctx, EditToolBoxState& box) {
    // 1
    box.Button2Enabled = false;
    box.Atom1 = box.Atom2 = box.Atom3 = box.Atom4 = 0;
    // 2, 3: only the fields the operation needs.
    const int count = ToolBoxItemAtoms(box.ItemIndex);
    std::array<int32_t, 4> atoms{0, 0, 0, 0};
    for (int k = 0; k < count; ++k) atoms[static_cast<size_t>(k)] = FieldNumber(box.Edit[static_cast<size_t>(k)]);
    box.Atom1 = atoms[0];
    box.Atom2 = atoms[1];
    box.Atom3 = atoms[2];
    box.Atom4 = atoms[3];
    bool valid = true;
    for (int k = 0; k < count; ++k) valid = valid && IsModelAtom(ctx.mol, atoms[static_cast<size_t>(k)]);
    // Compares each pair once: for three atoms 1-2, 1-3 and 2-3. The same number twice would leave
    // a bond or angle without a direction.
    for (int k = 0; k < count; ++k)
        for (int j = k + 1; j < count; ++j) valid = valid && atoms[static_cast<size_t>(k)] != atoms[static_cast<size_t>(j)];
    // 4, 5
    if (!valid)
        ctx.prompts.Message(count == 1 ? "The specified atom number is invalid."
                                       : "At least, one of the specified atom number is invalid.");
    else if (count == 1)
        Form41ExecEdit1(ctx, box, atoms[0]);
    else if (count == 2)
        Form41ExecEdit2(ctx, box, atoms[0], atoms[1]);
    else if (count == 3)
        Form41ExecEdit3(ctx, box, atoms[0], atoms[1], atoms[2]);
    else
        Form41ExecEdit4(ctx, box, atoms[0], atoms[1], atoms[2], atoms[3]);
    // 6
    box.Button2Enabled = true;
    // The item and the enabled fields are kept, so the same operation can be repeated by typing
    // new numbers.
    for (std::string& e : box.Edit) e.clear();
    ctx.Paint();
}

void Form41ExecEdit1(EditContext& ctx, EditToolBoxState& box, int32_t a) {
    if (!IsModelAtom(ctx.mol, a) || box.ItemIndex < 0) return;
    const ToolBoxItem item = Item(box);
    // The substituents wait while a local structure or the closely located atoms are shown.
    const bool substituentsFree = !ctx.session.LSV1Shown && ctx.menu.FindCloselyLocatedAtoms1.Enabled;
    // Shared frame of the substituent items: nothing happens while they have to wait, and the
    // reset follows the attachment.
    auto substituent = [&](void (*op)(EditContext&, int32_t)) {
        if (!substituentsFree) return;
        op(ctx, a);
        ModelChangeReset(ctx);
    };
    switch (item) {
        case ToolBoxItem::MoveAtom: StartMoveAtom(ctx, a); break;
        case ToolBoxItem::DeleteAtom:
            // A negative column means that the connectivity table has no column for this atom, so
            // the version for an isolated atom takes it.
            if (OwnConRecColumn(ctx.mol, a) >= 0)
                DeleteAtom(ctx, a);
            else
                DeleteIsolatedAtom(ctx, a);
            // Comes after the edit, because the undo copy records FirstMaxAtmNum and the pivot,
            // which this reset puts to 0.
            ModelChangeReset(ctx);
            break;
        case ToolBoxItem::ChangeAtom:
            if (ctx.edit.windows.ShowChangeAtom) ctx.edit.windows.ShowChangeAtom();
            PrepareChangeAtom(ctx, a);
            // Nothing is changed yet; the window's Apply uses this index to find the atom.
            ctx.edit.changeAtom.ChangeAtomIndex = a;
            break;
        case ToolBoxItem::AddHydrogen:
            // The guard reads the atom's own column: the eighth slot is filled when it has eight bonds.
            if (Symbol(ctx.mol, a) != "H" && OwnConRecEntry(ctx.mol, a, 8) == 0) {
                AddHydrogenToAtom(ctx, a);
                ModelChangeReset(ctx);
            }
            break;
        case ToolBoxItem::CH3: substituent(AddCH3Substituent); break;
        case ToolBoxItem::CH2: substituent(AddCH2Substituent); break;
        case ToolBoxItem::CH: substituent(AddCHSubstituent); break;
        case ToolBoxItem::Phenyl: substituent(AddPhenylSubstituent); break;
        case ToolBoxItem::Glycosyl: substituent(AddGlycosylFromSet); break;
        case ToolBoxItem::OH: substituent(AddOHSubstituent); break;
        case ToolBoxItem::Formyl: substituent(AddCHOSubstituent); break;
        case ToolBoxItem::NH2: substituent(AddNH2Substituent); break;
        case ToolBoxItem::UserDefined:
            if (substituentsFree && ctx.edit.windows.UserDefinedSubstituentClick)
                ctx.edit.windows.UserDefinedSubstituentClick(a);
            break;
        default: break;
    }
}

void Form41ExecEdit2(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2) {
    if (!IsModelAtom(ctx.mol, a1) || !IsModelAtom(ctx.mol, a2) || a1 == a2) return;
    switch (Item(box)) {
        case ToolBoxItem::MakeBond:
            MakeBond(ctx, a1, a2);
            // Bond edits do only step 4 of the reset here; the coordinate-source flags, IfreezList
            // and the restart are not touched by this call.
            MakeOneMolecule(ctx);
            break;
        case ToolBoxItem::DeleteBond:
            DeleteBond(ctx, a1, a2);
            MakeOneMolecule(ctx);
            break;
        case ToolBoxItem::MoveGroupAlongBond:
            // The panel opens even when the walk met a ring: the group is then the second atom.
            PrepareMoveGroupAlongBond(ctx, a1, a2);
            LengthPanel(ctx, a1, a2, true, PanelOperation::MoveGroupAlongBond);
            break;
        case ToolBoxItem::RotateGroupAroundBond:
            // The walk has to come first, because RotationPanel decides by the IsCyclicGroup it
            // leaves.
            PrepareRotateGroupAroundBond(ctx, a1, a2);
            RotationPanel(ctx, a1, a2, PanelOperation::RotateGroupAroundBond);
            break;
        case ToolBoxItem::ModifyBondLength:
            PrepareModifyBondLength(ctx, a1, a2);
            LengthPanel(ctx, a1, a2, false, PanelOperation::ModifyBondLength);
            break;
        case ToolBoxItem::InteratomicDistance: ToolBoxDistanceLine(ctx, a1, a2); break;
        default: break;
    }
}

void Form41ExecEdit3(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2, int32_t a3) {
    for (int32_t n : {a1, a2, a3})
        if (!IsModelAtom(ctx.mol, n)) return;
    switch (Item(box)) {
        case ToolBoxItem::MoveGroupWithAngleChange:
            PrepareMoveGroupWithAngleChange(ctx, a1, a2, a3);
            AnglePanel(ctx, a1, a2, a3, true);
            break;
        case ToolBoxItem::ModifyBondAngle:
            PrepareModifyBondAngle(ctx, a1, a2, a3);
            AnglePanel(ctx, a1, a2, a3, false);
            break;
        case ToolBoxItem::BondAngle: ToolBoxAngleLine(ctx, a1, a2, a3); break;
        case ToolBoxItem::RotateSelectedGroup: Form41RotateSelectedGroup(ctx, box, a1, a2, a3); break;
        case ToolBoxItem::InvertConfig:
            // Form41InvertConfig takes its atoms from the box, so the arguments are stored there
            // before the call.
            box.Atom1 = a1;
            box.Atom2 = a2;
            box.Atom3 = a3;
            Form41InvertConfig(ctx, box);
            break;
        default: break;
    }
}

void Form41ExecEdit4(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    for (int32_t n : {a1, a2, a3, a4})
        if (!IsModelAtom(ctx.mol, n)) return;
    const Molecule& mol = ctx.mol;
    switch (Item(box)) {
        case ToolBoxItem::AlignFourAtoms:
            AlignFourAtoms(ctx, a1, a2, a3, a4);
            // Step 4 is left out, so this call keeps FirstMaxAtmNum, the boundary between the
            // first and the appended molecule.
            ClearCoordinateSources(ctx);
            break;
        case ToolBoxItem::ModifyDihedralAngle: {
            PrepareModifyDihedralAngle(ctx, a1, a2, a3, a4);
            AnglePanelState& p = ctx.edit.panel;
            SetPanelAtoms(p, a1, a2, a3, a4);
            AngleRow(p);
            // The panel starts from the unsigned angle: a dihedral of -60 degrees is shown as 60
            // here, while the measurement in ToolBoxDihedralLine logs -60.
            p.currentValue = UnsignedDihedralRadians(ModelPosition(mol, a1), ModelPosition(mol, a2),
                                                     ModelPosition(mol, a3), ModelPosition(mol, a4));
            p.Edit3 = FloatToStr(Degrees(p.currentValue));
            Form17SetUp(ctx, PanelOperation::ModifyDihedralAngle);
            break;
        }
        case ToolBoxItem::DihedralAngle: ToolBoxDihedralLine(ctx, a1, a2, a3, a4); break;
        default: break;
    }
}

void ToolBoxDistanceLine(EditContext& ctx, int32_t a1, int32_t a2) {
    const double d = Length(ModelPosition(ctx.mol, a1) - ModelPosition(ctx.mol, a2));
    ctx.log.Add("Interatomic Distance #" + IntToStr(a1) + " - #" + IntToStr(a2) + " = " + Format("%3.4f", d) +
                " Angstrom");
}

void ToolBoxAngleLine(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3) {
    bool coincident = false;
    const double angle = AngleAt(ctx.mol, a1, a2, a3, &coincident);
    if (coincident) ctx.log.Add("SelectedAtom3 = SelectedAtom2");
    ctx.log.Add("Bond Angle #" + IntToStr(a1) + " - #" + IntToStr(a2) + " - #" + IntToStr(a3) + " = " +
                Format("%3.4f", Degrees(angle)) + " degrees");
}

void ToolBoxDihedralLine(EditContext& ctx, int32_t a1, int32_t a2, int32_t a3, int32_t a4) {
    const Molecule& mol = ctx.mol;
    const double phi = SignedDihedralRadians(ModelPosition(mol, a1), ModelPosition(mol, a2), ModelPosition(mol, a3),
                                             ModelPosition(mol, a4));
    ctx.log.Add("Dihedral Angle #" + IntToStr(a1) + " - #" + IntToStr(a2) + " - #" + IntToStr(a3) + " - #" +
                IntToStr(a4) + " = " + Format("%4.4f", Degrees(phi)) + " degrees");
}

void Form41RotateSelectedGroup(EditContext& ctx, EditToolBoxState& box, int32_t a1, int32_t a2, int32_t a3) {
    // The moving group is found by subtraction. With Atom2 bonded to 1, 3, 4 and 5 and nothing
    // further attached, Atom1 = 1 and Atom3 = 3 give G1 = 3, 4, 5, G2 = 4 and G3 = 5, which leaves
    // atom 3 to turn.
    PendingGroup& g = ctx.edit.group;
    // 1
    for (TStringList* list : {&box.G1, &box.G2, &box.G3, &box.G4}) list->Clear();
    // 2: everything on Atom2's side. Each walk starts its own ring test; a ring met by any of them
    // keeps the panel closed.
    if (Symbol(ctx.mol, a1) != "H")
        FindGroupMember(ctx, a1, a2);
    else
        SetGroupToAllOtherAtoms(ctx, a1, a2);
    bool cyclic = g.IsCyclicGroup;
    // Must be copied now, since Branch empties the shared list.
    box.G1.Assign(ctx.mol.GroupMemberList);
    // 3, 4: the two other branches of Atom2.
    const std::vector<int32_t> others = OtherNeighbours(ctx.mol, a2, a1, a3);
    Branch(ctx, a2, others.size() > 0 ? others[0] : 0, box.G2);
    cyclic = cyclic || g.IsCyclicGroup;
    Branch(ctx, a2, others.size() > 1 ? others[1] : 0, box.G3);
    cyclic = cyclic || g.IsCyclicGroup;
    // 5: what remains is the Atom3 branch with everything beyond it.
    std::set<std::string> drop(box.G2.begin(), box.G2.end());
    // Members are compared as text, which works because the lists hold plain atom numbers.
    drop.insert(box.G3.begin(), box.G3.end());
    // The shared list is refilled last because it, and not G1, names the moving atoms of the
    // pending group.
    ctx.mol.GroupMemberList.Clear();
    for (const std::string& s : box.G1)
        if (!drop.count(s)) ctx.mol.GroupMemberList.Add(s);
    // 6
    CalcGroupAngles2(ctx, a1, a2);
    // Puts back the combined result of the three walks, which RotationPanel tests and then clears.
    g.IsCyclicGroup = cyclic;
    RotationPanel(ctx, a1, a2, PanelOperation::RotateSelectedGroup);
}

void Form41InvertConfig(EditContext& ctx, EditToolBoxState& box) {
    Molecule& mol = ctx.mol;
    const int32_t a1 = box.Atom1, a2 = box.Atom2, a3 = box.Atom3;
    if (!IsModelAtom(mol, a1) || !IsModelAtom(mol, a2) || !IsModelAtom(mol, a3)) return;
    const std::string stem = FileStem(mol.CurrentFileName);
    // Checked before anything else is done, because the result can only reach the model through a
    // file of this name.
    if (stem.empty()) {
        ctx.prompts.Message("The inverted structure is saved under the name of the current file, which has none.\r\n"
                            "Save the structure first; the configuration was not inverted.");
        return;
    }
    // 1
    for (TStringList* list : {&box.G1, &box.G2, &box.G3}) list->Clear();
    PendingGroup& g = ctx.edit.group;
    // Starts at false, so a ring found by an earlier inversion cannot affect this one.
    g.IsCyclicGroup4Invert = false;
    // 2
    if (Symbol(mol, a1) != "H")
        FindGroupMember4Invert(ctx, a1, a2, a3);
    else
        SetGroupToAllOtherAtoms(ctx, a1, a2);
    box.G1.Assign(mol.GroupMemberList);
    SaveVerbose(ctx, "G1.txt", box.G1);
    // 3
    const std::vector<int32_t> others = OtherNeighbours(mol, a2, a1, a3);
    for (size_t k = 0; k < 2; ++k) {
        TStringList& into = k == 0 ? box.G2 : box.G3;
        const int32_t t = others.size() > k ? others[k] : 0;
        // When the first walk met a ring, the separate branches are not needed: the mirrored
        // positions are then taken for the whole of G1.
        if (t != 0 && !g.IsCyclicGroup4Invert)
            Branch(ctx, a2, t, into);
        else
            into.Clear();
        // Branch uses the ordinary walk, which may set this flag; no panel opens here that would
        // clear it.
        g.IsCyclicGroup = false;
        SaveVerbose(ctx, k == 0 ? "G2.txt" : "G3.txt", into);
    }
    // 4 to 8
    box.Ref1 = a1;
    box.Ref2 = a2;
    box.Ref3 = a3;
    Coordinates c;
    // Mirrors all atoms in a copy; which of them take their new positions is decided below. On
    // failure neither the model nor the result file has been written.
    if (!Reflect(ctx, a1, a2, a3, c)) {
        ctx.prompts.Message(kPlaneUndefined);
        return;
    }
    // 9
    std::vector<double> x(mol.AtomX.begin(), mol.AtomX.begin() + mol.MaxAtmNum);
    std::vector<double> y(mol.AtomY.begin(), mol.AtomY.begin() + mol.MaxAtmNum);
    std::vector<double> z(mol.AtomZ.begin(), mol.AtomZ.begin() + mol.MaxAtmNum);
    // Starts from the present coordinates and replaces those of the listed atoms. Text that is not
    // a valid atom number is skipped, which keeps the index inside the arrays.
    auto take = [&](const TStringList& list) {
        for (const std::string& s : list) {
            int32_t n = 0;
            if (!TryStrToInt(s, n) || !IsModelAtom(mol, n)) continue;
            const size_t i = static_cast<size_t>(n - 1);
            x[i] = c.x[i];
            y[i] = c.y[i];
            z[i] = c.z[i];
        }
    };
    // Without a ring, the two branches of Atom2 outside the plane change sides while Atom1, Atom2
    // and the Atom3 branch stay, which is enough to invert a tetrahedral centre.
    if (g.IsCyclicGroup4Invert) {
        take(box.G1);
    } else {
        take(box.G2);
        take(box.G3);
    }
    // 10: the result file, named after the current file, in the working folder.
    TStringList lines = XyzLines(mol, {x, y, z});
    SaveVerbose(ctx, "align-123-inverted_rev4.xyz", lines);
    const std::string name = stem + ".xyz";
    std::error_code ec;
    // With the error code, a failed test counts as "does not exist" instead of throwing. Answering
    // no ends the operation with the model and the existing file unchanged.
    if (std::filesystem::exists(name, ec) && !ctx.prompts.YesNo(name + " already exists. Overwrite?")) return;
    try {
        // A failed save returns before CurrentFileName changes, so the model keeps its old name
        // and coordinates.
        lines.SaveToFile(name);
    } catch (const Exception& e) {
        ctx.prompts.Message(std::string(e.what()) + "\r\nThe configuration was not inverted.");
        return;
    }
    // Set before the load, because LoadFFXYZ is given no file name of its own. The name has no
    // folder, so the file is looked up in the working folder where it was just saved.
    mol.CurrentFileName = name;
    LoadFFXYZ(ctx);
}

}  // namespace vexel
