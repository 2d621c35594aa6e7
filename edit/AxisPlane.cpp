/*
 * Moves the whole model rigidly so that chosen atoms come to lie at the origin, on an axis or in a
 * coordinate plane. OpenAxisPlane fills the working copy in AxisPlaneState, the list handlers
 * record the choices and switch the buttons, and the three operations change the copy and pass it
 * to WriteAndReloadAligned, which makes it the current model. The copy lives on between
 * operations, so RotateIntoPlane builds on what AlignAlongAxis left: its turn leaves atoms #1 and
 * #2 in place only if they already lie on the axis.
 */
#include "edit/AxisPlane.h"

#include <cmath>

#include "model/FreeXyzFiles.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

namespace {

using Rows = double[3][3];

// Multiplies each position, taken as a column vector, by m. The old x, y and z are read first
// because all three results need them.
void Turn(AxisPlaneState& s, const Rows& m) {
    for (size_t i = 0; i < s.tmpX.size(); ++i) {
        const double x = s.tmpX[i], y = s.tmpY[i], z = s.tmpZ[i];
        s.tmpX[i] = m[0][0] * x + m[0][1] * y + m[0][2] * z;
        s.tmpY[i] = m[1][0] * x + m[1][1] * y + m[1][2] * z;
        s.tmpZ[i] = m[2][0] * x + m[2][1] * y + m[2][2] * z;
    }
}

// Serials are 1-based, so the initial 0 of Ref1 to Ref3 fails here. Testing ref >= 1 first keeps a
// negative number from becoming a huge size_t.
bool InCopy(const AxisPlaneState& s, int32_t ref) {
    return ref >= 1 && static_cast<size_t>(ref) <= s.tmpX.size();
}

// The working copy still describes the model on show (atom count and symbols).
bool CopyMatchesModel(const ModelContext& ctx, const AxisPlaneState& s) {
    // Compares lengths only; a negative MaxAtmNum counts as 0.
    return static_cast<size_t>(std::max(ctx.mol.MaxAtmNum, 0)) == s.tmpX.size() && s.Symbols.size() == s.tmpX.size();
}

std::string PlaneOf(const AxisPlaneState& s) {
    if (s.ComboBox5Index < 0 || static_cast<size_t>(s.ComboBox5Index) >= s.ComboBox5Items.size()) return "";
    return s.ComboBox5Items[static_cast<size_t>(s.ComboBox5Index)];
}

// Falls back from the input value to the model value for this one atom, and gives null when
// neither array reaches index i, so the caller must test the pointer.
const double* PreciseOr(const std::vector<double>& input, const std::vector<double>& model, bool precise, size_t i) {
    return precise && i < input.size() ? &input[i] : i < model.size() ? &model[i] : nullptr;
}

}  // namespace

bool IsPlainBaseName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name[0] != '.' &&
           name.find('\0') == std::string::npos;
}

void OpenAxisPlane(const ModelContext& ctx, AxisPlaneState& s) {
    const Molecule& mol = ctx.mol;
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // The input coordinates are used only if all three arrays cover the n atoms, so the copy never
    // mixes the two sources.
    const bool precise = mol.HasInputCoords && mol.InputX.size() >= n && mol.InputY.size() >= n && mol.InputZ.size() >= n;
    s.tmpX.assign(n, 0);
    s.tmpY.assign(n, 0);
    s.tmpZ.assign(n, 0);
    s.Symbols.assign(n, "");
    for (size_t i = 0; i < n; ++i) {
        s.tmpX[i] = precise ? mol.InputX[i] : i < mol.AtomX.size() ? mol.AtomX[i] : 0;
        s.tmpY[i] = precise ? mol.InputY[i] : i < mol.AtomY.size() ? mol.AtomY[i] : 0;
        s.tmpZ[i] = precise ? mol.InputZ[i] : i < mol.AtomZ.size() ? mol.AtomZ[i] : 0;
        s.Symbols[i] = i < mol.AtomSymbol.size() ? mol.AtomSymbol[i] : "";
    }
    // A current file "water.pdb" gives "water_aligned".
    s.Edit1 = ChangeFileExt(ExtractFileName(mol.CurrentFileName), "") + "_aligned";
}

void CheckParams(AxisPlaneState& s) {
    // Aligning needs two atoms and an axis; the midpoint shift needs just the two atoms.
    s.Button1Enabled = s.ComboBox1Index >= 0 && s.ComboBox2Index >= 0 && s.ComboBox3Index >= 0;
    s.Button4Enabled = s.ComboBox1Index >= 0 && s.ComboBox2Index >= 0;
}

void CheckParams2(AxisPlaneState& s) { s.Button3Enabled = s.ComboBox4Index >= 0 && s.ComboBox5Index >= 0; }

// A new atom #1, atom #2 or axis outdates the plane choice, so the lists close until
// AlignAlongAxis opens them again. Nothing happens unless Button3Enabled is set, and the call
// itself clears it.
void ResetParams2(AxisPlaneState& s) {
    if (!s.Button3Enabled) return;
    s.ComboBox4Index = s.ComboBox5Index = -1;
    s.ComboBox4Enabled = s.ComboBox5Enabled = s.Button3Enabled = false;
}

void AxisPlaneAtomChanged(ModelContext& ctx, AxisPlaneState& s, int which, const std::string& text) {
    int32_t atom = 0;
    if (!TryStrToInt(Trim(text), atom) || atom < 1 || atom > ctx.mol.MaxAtmNum) {
        ctx.log.Add("### \"" + text + "\" is not an atom number of the model (1 to " + IntToStr(ctx.mol.MaxAtmNum) +
                    ") ###");
        return;
    }
    if (which == 1) s.Ref1 = atom;
    if (which == 2) s.Ref2 = atom;
    // Atom #3 has no part in the alignment, so choosing it leaves the plane lists open and only
    // updates Button3.
    if (which == 3) {
        s.Ref3 = atom;
        CheckParams2(s);
        return;
    }
    CheckParams(s);
    ResetParams2(s);
}

void AxisPlaneAxisChanged(AxisPlaneState& s) {
    // For each axis, the two planes that contain it. RotateIntoPlane compares these exact strings,
    // so a spelling changed here must change there too.
    static const std::vector<std::vector<std::string>> planes{{"XY", "ZX"}, {"XY", "YZ"}, {"YZ", "ZX"}};
    if (s.ComboBox3Index >= 0 && s.ComboBox3Index <= 2) {
        s.ComboBox5Items = planes[static_cast<size_t>(s.ComboBox3Index)];
        // The old index would point at a different plane in the new list.
        s.ComboBox5Index = -1;
    }
    CheckParams(s);
    ResetParams2(s);
}

void AxisPlanePlaneChanged(AxisPlaneState& s) { CheckParams2(s); }

void AlignAlongAxis(ModelContext& ctx, AxisPlaneState& s) {
    if (!InCopy(s, s.Ref1) || !InCopy(s, s.Ref2) || s.ComboBox3Index < 0 || s.ComboBox3Index > 2) return;
    if (!CopyMatchesModel(ctx, s)) {
        ctx.log.Add("### The model has changed since the window opened: close it and open it again ###");
        return;
    }
    const size_t a = static_cast<size_t>(s.Ref1 - 1), b = static_cast<size_t>(s.Ref2 - 1);
    // The origin is copied before the loop, which sets atom #1 itself to zero on the way.
    const double ox = s.tmpX[a], oy = s.tmpY[a], oz = s.tmpZ[a];
    for (size_t i = 0; i < s.tmpX.size(); ++i) {
        s.tmpX[i] -= ox;
        s.tmpY[i] -= oy;
        s.tmpZ[i] -= oz;
    }
    // Pass 0 brings atom #2 onto +Z by turning about the cross product of its position and the
    // target. Later passes carry it from axis to axis, +X, +Y, +Z, +X, +Y, so it ends on +Y.
    const double axes[3][3] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}};  // +Z, +X, +Y
    for (int pass = 0; pass < 6; ++pass) {
        const double* A = axes[pass % 3];
        const double px = s.tmpX[b], py = s.tmpY[b], pz = s.tmpZ[b];
        const double length = std::sqrt(px * px + py * py + pz * pz);
        // After pass 0 atom #2 lies on an axis perpendicular to the next target, so the cosine is
        // taken as 0 and the angle is 90 degrees. In pass 0, atom #2 at (0, 3, 4) has length 5 and
        // cosine 0.8, about 36.87 degrees.
        const double theta = std::acos((pass % 3 == 0 ? pz : 0.0) / length);
        ctx.log.Add("theta_deg : " + FloatToStr(theta * 180 / 3.141592653589793));
        double n1 = py * A[2] - pz * A[1], n2 = pz * A[0] - px * A[2], n3 = px * A[1] - py * A[0];
        const double norm = std::sqrt(n1 * n1 + n2 * n2 + n3 * n3);
        ctx.log.Add("norm : " + FloatToStr(norm));
        // The cross product vanishes when atom #2 is already on the Z axis, and there is no
        // turning axis to normalize. From -Z the next pass still brings it onto +X.
        if (norm == 0) continue;
        n1 /= norm, n2 /= norm, n3 /= norm;
        const double c = std::cos(theta), sn = std::sin(theta), v = 1 - c;
        // Rotation by theta about the unit vector n. For (0, 3, 4), n is (1, 0, 0), c is 0.8 and
        // sn is 0.6: y becomes 2.4 - 2.4 = 0 and z becomes 1.8 + 3.2 = 5.
        const Rows m = {{n1 * n1 * v + c, n1 * n2 * v - n3 * sn, n1 * n3 * v + n2 * sn},
                        {n1 * n2 * v + n3 * sn, n2 * n2 * v + c, n2 * n3 * v - n1 * sn},
                        {n1 * n3 * v - n2 * sn, n2 * n3 * v + n1 * sn, n3 * n3 * v + c}};
        Turn(s, m);
    }
    // Takes atom #2 from +Y to the chosen axis, indexed like ComboBox3: x' = y for X, no change
    // for Y, z' = y for Z. Changing the number of passes would invalidate this table.
    static const Rows finalTurn[3] = {{{0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
                                      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                      {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}};
    Turn(s, finalTurn[s.ComboBox3Index]);
    WriteAndReloadAligned(ctx, s);
    // The result of the write is not consulted: the copy is aligned by now even if the base name
    // was refused.
    s.ComboBox4Enabled = s.ComboBox5Enabled = true;
}

void RotateIntoPlane(ModelContext& ctx, AxisPlaneState& s) {
    const std::string plane = PlaneOf(s);
    if (!InCopy(s, s.Ref3) || s.ComboBox3Index < 0 || s.ComboBox3Index > 2 || plane.empty()) return;
    if (!CopyMatchesModel(ctx, s)) {
        ctx.log.Add("### The model has changed since the window opened: close it and open it again ###");
        return;
    }
    const size_t k = static_cast<size_t>(s.Ref3 - 1);
    const double x = s.tmpX[k], y = s.tmpY[k], z = s.tmpZ[k];
    const char axis = "XYZ"[s.ComboBox3Index];
    // r is the distance of atom #3 from the chosen axis, and c and sn are the cosine and sine of
    // the turn. Dividing by r below needs it to be finite and clear of zero; the negated
    // comparison also catches NaN.
    double r = 0, c = 0, sn = 0;
    if (axis == 'X') r = std::sqrt(y * y + z * z);
    if (axis == 'Y') r = std::sqrt(z * z + x * x);
    if (axis == 'Z') r = std::sqrt(x * x + y * y);
    // Off the axis by no more than rounding: the plane of the turn would be chosen by noise.
    if (!(r > 1e-6) || !std::isfinite(r)) {
        ctx.log.Add("### Atom #" + IntToStr(s.Ref3) + " lies on the " + std::string(1, axis) +
                    "-axis: it cannot be turned into a plane. Choose another atom #3. ###");
        return;
    }
    // Each case zeroes the coordinate perpendicular to the plane and puts atom #3 on the positive
    // side. Axis X, plane XY, atom at (1, 3, 4): r = 5, c = 0.6, sn = -0.8, so y becomes 1.8 + 3.2
    // = 5 and z becomes -2.4 + 2.4 = 0.
    if (axis == 'X' && plane == "XY") c = y / r, sn = -z / r;
    else if (axis == 'X') c = z / r, sn = y / r;
    else if (axis == 'Y' && plane == "XY") c = x / r, sn = z / r;
    else if (axis == 'Y') c = z / r, sn = -x / r;
    else if (plane == "YZ") c = y / r, sn = x / r;
    else c = x / r, sn = -y / r;
    ctx.log.Add("Cos(phi) : " + FloatToStr(c));
    ctx.log.Add("Sin(phi) : " + FloatToStr(sn));
    for (size_t i = 0; i < s.tmpX.size(); ++i) {
        double &px = s.tmpX[i], &py = s.tmpY[i], &pz = s.tmpZ[i];
        // px, py and pz are references into the copy, so the old values are saved before the first
        // is overwritten.
        const double ax = px, ay = py, az = pz;
        if (axis == 'X') py = c * ay - sn * az, pz = sn * ay + c * az;
        if (axis == 'Y') px = c * ax + sn * az, pz = -sn * ax + c * az;
        if (axis == 'Z') px = c * ax - sn * ay, py = sn * ax + c * ay;
    }
    WriteAndReloadAligned(ctx, s);
}

void MidpointToOrigin(ModelContext& ctx, AxisPlaneState& s) {
    if (!InCopy(s, s.Ref1) || !InCopy(s, s.Ref2)) return;
    if (!CopyMatchesModel(ctx, s)) {
        ctx.log.Add("### The model has changed since the window opened: close it and open it again ###");
        return;
    }
    const Molecule& mol = ctx.mol;
    const size_t a = static_cast<size_t>(s.Ref1 - 1), b = static_cast<size_t>(s.Ref2 - 1);
    const bool precise = mol.HasInputCoords;
    const double* ax = PreciseOr(mol.InputX, mol.AtomX, precise, a);
    const double* ay = PreciseOr(mol.InputY, mol.AtomY, precise, a);
    const double* az = PreciseOr(mol.InputZ, mol.AtomZ, precise, a);
    const double* bx = PreciseOr(mol.InputX, mol.AtomX, precise, b);
    const double* by = PreciseOr(mol.InputY, mol.AtomY, precise, b);
    const double* bz = PreciseOr(mol.InputZ, mol.AtomZ, precise, b);
    if (!ax || !ay || !az || !bx || !by || !bz) return;
    // The midpoint comes from the model but is subtracted from the working copy, so both must hold
    // the same coordinates. With x values 1 and 4, mx is 2.5 and the atoms move to -1.5 and 1.5.
    const double mx = (*ax + *bx) / 2, my = (*ay + *by) / 2, mz = (*az + *bz) / 2;
    for (size_t i = 0; i < s.tmpX.size(); ++i) {
        s.tmpX[i] -= mx;
        s.tmpY[i] -= my;
        s.tmpZ[i] -= mz;
    }
    WriteAndReloadAligned(ctx, s);
}

bool WriteAndReloadAligned(ModelContext& ctx, AxisPlaneState& s) {
    if (!IsPlainBaseName(s.Edit1)) {
        ctx.log.Add("### The base name \"" + s.Edit1 +
                    "\" cannot name a file: it must not be empty, hold \"/\" or start with a dot. ###");
        return false;
    }
    if (!CopyMatchesModel(ctx, s)) return false;
    Molecule& mol = ctx.mol;
    mol.FileBuffer.Clear();
    for (size_t i = 0; i < s.tmpX.size(); ++i)
        mol.FileBuffer.Add(Format("%3s%17.10f%17.10f%17.10f", s.Symbols[i], s.tmpX[i], s.tmpY[i], s.tmpZ[i]));
    const std::string path = IncludeTrailingPathDelimiter(GetCurrentDir()) + s.Edit1 + ".xyz";
    mol.FileBuffer.SaveToFile(path);
    // Set only after the save, so a save that throws leaves the old file name in place.
    mol.CurrentFileName = path;
    // The flag marks this load as coming from an alignment. It is cleared on both ways out, since
    // a flag left set would also mark the next ordinary load.
    ctx.session.applyingAlignedCoordinates = true;
    try {
        LoadFFXYZ(ctx);
    } catch (...) {
        ctx.session.applyingAlignedCoordinates = false;
        throw;
    }
    ctx.session.applyingAlignedCoordinates = false;
    // The working copy keeps what the operations made; the symbols follow the reloaded model.
    return true;
}

}  // namespace vexel
