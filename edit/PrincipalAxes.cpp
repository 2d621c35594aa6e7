/*
 * Moves the model into the frame of its principal axes of inertia. The atoms get isotope masses,
 * the centre of mass goes to the origin, and the inertia tensor of the shifted atoms is
 * diagonalized by Jacobi rotations; the eigenvectors then become the rows of the matrix that turns
 * the atoms and the exact coordinate sets. The steps hand over through ctx.geometry.inertia: the
 * six tensor elements must be filled before JacobiDiagonalize3 runs, which leaves the eigenvalues
 * and eigenvectors there. A model without mass is refused before anything moves, one with equal
 * eigenvalues after the shift, which is then taken back.
 */
#include "edit/PrincipalAxes.h"

#include <cctype>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "edit/ExactCoordinates.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Format.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Masses of single isotopes, not averages over the natural mixture: Cl is 34.968853, not about
// 35.45. Keys are spelled with a capital first and a small second letter, which is the form
// IsotopeMass builds before it looks here.
const std::unordered_map<std::string, double>& MassTable() {
    static const std::unordered_map<std::string, double> table = {
        {"H", 1.007825},     {"He", 4.002603},    {"Li", 7.016005},    {"Be", 9.012183},    {"B", 11.009305},
        {"C", 12},           {"N", 14.003074},    {"O", 15.994915},    {"F", 18.998403},    {"Ne", 19.992439},
        {"Na", 22.98977},    {"Mg", 23.985045},   {"Al", 26.981538},   {"Si", 27.976928},   {"P", 30.973763},
        {"S", 31.972072},    {"Cl", 34.968853},   {"Ar", 39.962383},   {"K", 38.963708},    {"Ca", 39.962591},
        {"Sc", 44.955914},   {"Ti", 47.947947},   {"V", 50.943963},    {"Cr", 51.94051},    {"Mn", 54.938046},
        {"Fe", 55.934939},   {"Co", 58.933198},   {"Ni", 57.935347},   {"Cu", 62.929599},   {"Zn", 63.929145},
        {"Ga", 68.925581},   {"Ge", 73.921179},   {"As", 74.921596},   {"Se", 79.916521},   {"Br", 78.918336},
        {"Kr", 83.911506},   {"Rb", 84.9118},     {"Sr", 87.905625},   {"Y", 88.905856},    {"Zr", 89.904708},
        {"Nb", 92.906378},   {"Mo", 97.905405},   {"Tc", 98},          {"Ru", 101.904348},  {"Rh", 102.905503},
        {"Pd", 105.903475},  {"Ag", 106.905095},  {"Cd", 113.903361},  {"In", 114.903875},  {"Sn", 119.902199},
        {"Sb", 120.903824},  {"Te", 129.906229},  {"I", 126.904477},   {"Xe", 131.904148},  {"Cs", 132.905433},
        {"Ba", 137.905236},  {"La", 138.906355},  {"Ce", 139.905442},  {"Pr", 140.907657},  {"Nd", 141.907731},
        {"Pm", 145},         {"Sm", 151.919741},  {"Eu", 152.921243},  {"Gd", 157.924111},  {"Tb", 158.92535},
        {"Dy", 163.929183},  {"Ho", 164.930332},  {"Er", 165.930305},  {"Tm", 168.934225},  {"Yb", 173.938873},
        {"Lu", 174.940785},  {"Hf", 179.946561},  {"Ta", 180.948014},  {"W", 183.950953},   {"Re", 186.955765},
        {"Os", 191.961487},  {"Ir", 192.962942},  {"Pt", 194.964785},  {"Au", 196.96656},   {"Hg", 201.970632},
        {"Tl", 204.97441},   {"Pb", 207.976641},  {"Bi", 208.980388},  {"Po", 209},         {"At", 210},
        {"Rn", 222},
    };
    return table;
}

// The mass in the sums: the table value through the atomic mass unit (1e-27 kg) and the
// Avogadro number (1e23), in that order.
double SumMass(const std::string& symbol) { return IsotopeMass(symbol) / 1.6605402 * 10 / 6.0221367; }

std::string Num(double v) { return FloatToStr(v); }

// Writes the first n atoms in the coordinates they have at the moment of the call, so the two
// calls in TransformToPrincipalAxes record the model before and after the shift to the centre of
// mass.
void WritePositions(GeometryContext& ctx, const std::string& name, size_t n) {
    const Molecule& mol = ctx.mol;
    TStringList lines;
    for (size_t i = 0; i < n; ++i)
        lines.Add(Format("%-3s%2s%17.10f%17.10f%17.10f", mol.AtomSymbol[i], std::string("  "), mol.AtomX[i],
                         mol.AtomY[i], mol.AtomZ[i]));
    // A work file for the user to look at: one that cannot be written does not stop the turn.
    SaveVerboseText(ctx, lines, name);
}

// Expansion along the first row. The caller needs just the sign, which tells a rotation from a
// reflection.
double Determinant(const Matrix3& t) {
    return t[0][0] * (t[1][1] * t[2][2] - t[1][2] * t[2][1]) - t[0][1] * (t[1][0] * t[2][2] - t[1][2] * t[2][0]) +
           t[0][2] * (t[1][0] * t[2][1] - t[1][1] * t[2][0]);
}

// Rows of T and the eigenvalues, logged as the transformation checks them.
void LogOrthogonality(GeometryContext& ctx, const Matrix3& t) {
    ctx.log.Add("----------------------------");
    ctx.log.Add("checking T^-1*T = E");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // The inverse of an orthogonal matrix is its transpose, so the product of rows i and j
            // should come out as 1 for i = j and as 0 otherwise, up to rounding. The values are
            // logged and decide nothing.
            const double dot = t[i][0] * t[j][0] + t[i][1] * t[j][1] + t[i][2] * t[j][2];
            ctx.log.Add("T^-1*T[" + IntToStr(i) + "," + IntToStr(j) + "] : " + Num(dot));
        }
    ctx.log.Add("");
}

// Works out T * I * transpose(T) from the tensor still held in the inertia state, which the Jacobi
// routine leaves unchanged because it rotates a copy. Off-diagonal values near zero confirm that T
// fits the tensor. T enters twice, so a change of sign of the whole matrix does not show here.
void LogDiagonalized(GeometryContext& ctx, const Matrix3& t) {
    const InertiaState& in = ctx.geometry.inertia;
    const Matrix3 I = {{{in.Ixx, in.Ixy, in.Ixz}, {in.Ixy, in.Iyy, in.Iyz}, {in.Ixz, in.Iyz, in.Izz}}};
    Matrix3 d{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                for (int l = 0; l < 3; ++l) d[i][j] += t[i][k] * I[k][l] * t[j][l];
    ctx.log.Add("  ");
    ctx.log.Add("=== Diagonalized Inertia Tensor ===");
    ctx.log.Add("(values are in amu*Angstrom**2)");
    ctx.log.Add("Ixx : " + Num(d[0][0]));
    ctx.log.Add("Iyy : " + Num(d[1][1]));
    ctx.log.Add("Izz : " + Num(d[2][2]));
    ctx.log.Add("Ixy : " + Num(d[0][1]));
    ctx.log.Add("Ixz : " + Num(d[0][2]));
    ctx.log.Add("Iyz : " + Num(d[1][2]));
}

// Logs the matrix as it was applied, after any change of sign; row i holds the x, y and z
// components of the new axis i + 1.
void LogTurn(GeometryContext& ctx, const Matrix3& t) {
    static const char* const names[3][3] = {{"V1x", "V1y", "V1z"}, {"V2x", "V2y", "V2z"}, {"V3x", "V3y", "V3z"}};
    ctx.log.Add("---------------------------------");
    ctx.log.Add("Similarity Transformation Matrix");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ctx.log.Add(std::string(names[i][j]) + " : " + Num(t[i][j]));
    ctx.log.Add("---------------------------------");
    ctx.log.Add("Transformation of Principal Axes of Inertia Moment :  done");
}

}  // namespace

// The first letter must be a capital, while the second may be in either case: "CL" is looked up as
// "Cl", but "cl", "C1" and an empty symbol give 0. An element absent from the table gives 0 too,
// so such an atom has no weight in the centre of mass or the tensor.
double IsotopeMass(const std::string& symbol) {
    std::string key;
    if (symbol.size() == 1 && std::isupper(static_cast<unsigned char>(symbol[0]))) {
        key = symbol;
    } else if (symbol.size() == 2 && std::isupper(static_cast<unsigned char>(symbol[0])) &&
               std::isalpha(static_cast<unsigned char>(symbol[1]))) {
        key = {symbol[0], static_cast<char>(std::tolower(static_cast<unsigned char>(symbol[1])))};
    } else {
        return 0;
    }
    const auto& table = MassTable();
    const auto it = table.find(key);
    return it == table.end() ? 0 : it->second;
}

// Each pass turns the plane of the largest off-diagonal element so that this element vanishes, and
// gathers the rotations in V. The eigenvalues are not sorted: Alpha, Beta and Gamma stay in the
// order in which they end up on the diagonal, matching columns 0, 1 and 2 of V.
void JacobiDiagonalize3(GeometryContext& ctx) {
    InertiaState& in = ctx.geometry.inertia;
    Matrix3 A = {{{in.Ixx, in.Ixy, in.Ixz}, {in.Ixy, in.Iyy, in.Iyz}, {in.Ixz, in.Iyz, in.Izz}}};
    Matrix3 V = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    int p = 0, q = 1;
    static const int pairs[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (int pass = 0; pass < 500; ++pass) {
        // A is symmetric, so the three elements above the diagonal are enough for the search. When
        // all of them are zero, p and q keep their former values, which is why they start as a
        // valid pair.
        double largest = 0;
        for (const auto& pair : pairs) {
            const double v = std::fabs(A[pair[0]][pair[1]]);
            if (v > largest) {
                largest = v;
                p = pair[0];
                q = pair[1];
            }
        }
        ctx.log.Add("p : " + IntToStr(p) + "  q: " + IntToStr(q));
        ctx.log.Add("max of off-diagonal element : " + Num(largest));
        // With this R the new element is A[p][q] * cos(2 theta) - (A[p][p] - A[q][q]) / 2 * sin(2
        // theta), which is zero for tan(2 theta) = 2 * A[p][q] / (A[p][p] - A[q][q]). For diagonal
        // values 4 and 1 with 2 between them, theta is about 0.4636 and the diagonal becomes 5 and
        // 0.
        double theta;
        // Equal diagonal elements would make the quotient divide by zero; its limit is a turn of
        // 45 degrees, with the sign of A[p][q]. Diagonal values 2 and 2 with 1 between them become
        // 3 and 1.
        if (std::fabs(A[p][p] - A[q][q]) < 1e-11)
            theta = A[p][q] < 0 ? -3.141592653589793 / 4 : 3.141592653589793 / 4;
        else
            theta = std::atan(2 * A[p][q] / (A[p][p] - A[q][q])) / 2;
        ctx.log.Add("theta : " + Num(theta));
        Matrix3 R = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        const double c = std::cos(theta), s = std::sin(theta);
        R[p][p] = c;
        R[p][q] = -s;
        R[q][p] = s;
        R[q][q] = c;
        Matrix3 VR{}, AR{}, RtAR{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) {
                    VR[i][j] += V[i][k] * R[k][j];
                    AR[i][j] += A[i][k] * R[k][j];
                }
        // R[k][i] reads R transposed, so this is transpose(R) * A * R, which keeps A symmetric and
        // its eigenvalues unchanged.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) RtAR[i][j] += R[k][i] * AR[k][j];
        // Multiplying each new rotation on the right keeps the eigenvectors in the columns of V;
        // the caller has to transpose it to get a matrix that acts on positions.
        V = VR;
        A = RtAR;
        // The test uses the largest element found before this pass's rotation, so the final, tiny
        // rotation is still included in both A and V.
        if (largest < 1e-11) break;
    }
    ctx.log.Add("   ");
    ctx.log.Add("A[0,0] : " + Num(A[0][0]));
    ctx.log.Add("A[1,1] : " + Num(A[1][1]));
    ctx.log.Add("A[2,2] : " + Num(A[2][2]));
    ctx.log.Add("A[0,1] : " + Num(A[0][1]));
    ctx.log.Add("A[0,2] : " + Num(A[0][2]));
    ctx.log.Add("A[1,2] : " + Num(A[1][2]));
    ctx.log.Add("   ");
    for (int k = 0; k < 3; ++k) {
        if (k > 0) ctx.log.Add("------------------");
        // The first index is the component and the second the eigenvector, so each block of three
        // lines is one column of V.
        for (int i = 0; i < 3; ++i) ctx.log.Add("EV[" + IntToStr(i) + "," + IntToStr(k) + "] : " + Num(V[i][k]));
    }
    in.InertiaEigenvectors = V;
    in.Alpha = A[0][0];
    in.Beta = A[1][1];
    in.Gamma = A[2][2];
}

void TransformToPrincipalAxes(GeometryContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    InertiaState& in = ctx.geometry.inertia;
    const size_t n = ModelAtomCount(mol);
    if (n == 0) return;

    // 2: the masses. A model of which no atom weighs anything has no centre of mass.
    std::vector<double> m(n);
    double M = 0;
    // The two constants multiply to almost exactly 10, so SumMass leaves a table mass practically
    // unchanged: carbon still counts as 12, and the tensor comes out in amu*Angstrom**2.
    for (size_t i = 0; i < n; ++i) M += m[i] = SumMass(mol.AtomSymbol[i]);
    if (!(M > 0)) {
        ctx.log.Add("*** No atom of the model has a mass (no element of the isotope table). ***");
        ctx.log.Add("Transformation of principal axes are NOT performed!");
        return;
    }

    // 1: what a refusal puts back. The structure text is not touched: a rebuild from the text
    // would drop every move made since it was written.
    const std::vector<double> savedX = mol.AtomX, savedY = mol.AtomY, savedZ = mol.AtomZ;
    const double savedPivot[3] = {s.PivotX, s.PivotY, s.PivotZ};
    EndPrincipalAxesCopy(ctx);
    // The undo copy, once the command goes ahead: the structure text from before it, with the
    // first molecule and the pivot of that moment, so that Undo takes back the turn and nothing
    // before it. A refusal keeps the copy of the edit before. The Undo item is left as it is.
    auto takeUndoCopy = [&] {
        mol.UndoBuffer.Assign(mol.ExtractedPdb);
        mol.UndoFirstMaxAtmNum = mol.FirstMaxAtmNum;
        // The saved values are needed because the session's pivot has already been shifted by the
        // time this runs.
        s.UndoPivotX = savedPivot[0];
        s.UndoPivotY = savedPivot[1];
        s.UndoPivotZ = savedPivot[2];
    };

    // The input coordinates are used only if all three lists cover every model atom; otherwise the
    // model's own coordinates are the starting point, so the two sources never mix within one
    // model.
    const bool fromInput = mol.HasInputCoords && mol.InputX.size() >= n && mol.InputY.size() >= n &&
                           mol.InputZ.size() >= n;
    double sx = 0, sy = 0, sz = 0;
    for (size_t i = 0; i < n; ++i) {
        if (fromInput) {
            mol.AtomX[i] = mol.InputX[i];
            mol.AtomY[i] = mol.InputY[i];
            mol.AtomZ[i] = mol.InputZ[i];
        }
        sx += m[i] * mol.AtomX[i];
        sy += m[i] * mol.AtomY[i];
        sz += m[i] * mol.AtomZ[i];
    }
    // 3
    WritePositions(ctx, "PAT_1.xyz", n);

    // 4
    double c[3];
    // A single atom is its own centre, taken directly instead of as sx / M, which could round
    // differently. In this case the pivot stays where it is.
    if (n < 2) {
        c[0] = mol.AtomX[0];
        c[1] = mol.AtomY[0];
        c[2] = mol.AtomZ[0];
    } else {
        c[0] = sx / M;
        c[1] = sy / M;
        c[2] = sz / M;
        // The pivot takes the same shift as the atoms and so keeps its place relative to them.
        s.PivotX -= c[0];
        s.PivotY -= c[1];
        s.PivotZ -= c[2];
    }
    for (size_t i = 0; i < n; ++i) {
        mol.AtomX[i] -= c[0];
        mol.AtomY[i] -= c[1];
        mol.AtomZ[i] -= c[2];
    }
    if (n < 2) mol.AtomX[0] = mol.AtomY[0] = mol.AtomZ[0] = 0;

    // 5
    in.Ixx = in.Iyy = in.Izz = in.Ixy = in.Ixz = in.Iyz = 0;
    for (size_t i = 0; i < n; ++i) {
        if (mol.AtomSymbol[i] == "Du") continue;
        const double x = mol.AtomX[i], y = mol.AtomY[i], z = mol.AtomZ[i];
        // Diagonal elements take the squared distance from the axis, the others the negative
        // product. A mass m at (1, 2, 0) adds 4m to Ixx, m to Iyy and 5m to Izz, and takes 2m from
        // Ixy.
        in.Ixx += m[i] * (y * y + z * z);
        in.Iyy += m[i] * (x * x + z * z);
        in.Izz += m[i] * (x * x + y * y);
        in.Ixy -= m[i] * x * y;
        in.Ixz -= m[i] * x * z;
        in.Iyz -= m[i] * y * z;
    }
    // 6, 7
    WritePositions(ctx, "PAT_2.xyz", n);
    ctx.log.Add("   ");
    ctx.log.Add("=== Initial Inertia Tensor ===");
    ctx.log.Add("Ixx: " + Num(in.Ixx));
    ctx.log.Add("Iyy: " + Num(in.Iyy));
    ctx.log.Add("Izz: " + Num(in.Izz));
    ctx.log.Add("Ixy: " + Num(in.Ixy));
    ctx.log.Add("Ixz: " + Num(in.Ixz));
    ctx.log.Add("Iyz: " + Num(in.Iyz));

    Matrix3 T = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // The comparison is exact, so even a tiny rounding remainder leads to the Jacobi branch. Equal
    // moments are not refused here, because nothing is turned: a single atom, with all moments
    // zero, passes this way.
    if (in.Ixy == 0 && in.Ixz == 0 && in.Iyz == 0) {
        // 8: shifted, not turned.
        ctx.log.Add("*** Inertia Tensor is already diagonalized!");
        takeUndoCopy();
        in.Alpha = in.Ixx;
        in.Beta = in.Iyy;
        in.Gamma = in.Izz;
        in.InertiaEigenvectors = T;
        in.PrincipalAxesMatrix = T;
        ctx.Paint();
    } else {
        // 9
        ctx.log.Add("   ");
        ctx.log.Add("Finding Eigenvalues and Eigenvectors by Jacobi Method");
        JacobiDiagonalize3(ctx);
        ctx.log.Add("  ");
        ctx.log.Add("*** Eigen values of Inertia Tensor ***");
        ctx.log.Add("Alpha = " + Num(in.Alpha));
        ctx.log.Add("Beta = " + Num(in.Beta));
        ctx.log.Add("Gamma = " + Num(in.Gamma));
        // 10: no unique axes. The coordinates and the pivot go back to what they were.
        if (in.Alpha == in.Beta || in.Alpha == in.Gamma || in.Beta == in.Gamma) {
            // Only exactly equal eigenvalues count as degenerate; two that differ in their last
            // digit still go on to the turn.
            ctx.log.Add("Eigen values of Inertia Tensor are in degenerate.");
            ctx.log.Add("Transformation of principal axes are NOT performed!");
            // The inertia state keeps the tensor and eigenvalues of this attempt, but
            // PrincipalAxesMatrix is not set, and neither the undo copy nor the input coordinates
            // have been touched yet.
            mol.AtomX = savedX;
            mol.AtomY = savedY;
            mol.AtomZ = savedZ;
            s.PivotX = savedPivot[0];
            s.PivotY = savedPivot[1];
            s.PivotZ = savedPivot[2];
            ctx.Paint();
            return;
        }
        takeUndoCopy();
        // 11
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i) T[k][i] = in.InertiaEigenvectors[i][k];
        // T now has the eigenvectors as its rows, so T times a position gives the components of
        // that position along the new axes.
        LogOrthogonality(ctx, T);
        if (Determinant(T) > 0) {
            ctx.log.Add("Det(T) > 0 : Right-hand System");
        } else {
            // A reflection would turn a chiral molecule into its mirror image. Negating all nine
            // elements flips the sign of a 3 by 3 determinant, and a negated eigenvector is still
            // an eigenvector, so the axes remain valid.
            ctx.log.Add("Det(T) < 0 : Left-hand System");
            for (auto& row : T)
                for (double& v : row) v = -v;
            ctx.log.Add("T(i,j) => -T(i,j) to keep the molecular configuration.");
        }
        LogDiagonalized(ctx, T);
        in.PrincipalAxesMatrix = T;
        // 12
        for (size_t i = 0; i < n; ++i) {
            // All three old values are read first, because each new coordinate depends on them and
            // the atom is overwritten in place.
            const double x = mol.AtomX[i], y = mol.AtomY[i], z = mol.AtomZ[i];
            mol.AtomX[i] = T[0][0] * x + T[0][1] * y + T[0][2] * z;
            mol.AtomY[i] = T[1][0] * x + T[1][1] * y + T[1][2] * z;
            mol.AtomZ[i] = T[2][0] * x + T[2][1] * y + T[2][2] * z;
        }
        LogTurn(ctx, T);
        // The bonds follow after the last atom has been turned, so that no bond joins a turned end
        // to an unturned one.
        RecomputeBondGeometry(ctx);
    }

    // The exact sets follow: the input coordinates were where the command started, so they now
    // are the model's turned coordinates; any other set takes the same shift and turn.
    if (fromInput) {
        // Only the n model atoms are copied, so longer input lists are cut to n entries.
        mol.InputX.assign(mol.AtomX.begin(), mol.AtomX.begin() + static_cast<std::ptrdiff_t>(n));
        mol.InputY.assign(mol.AtomY.begin(), mol.AtomY.begin() + static_cast<std::ptrdiff_t>(n));
        mol.InputZ.assign(mol.AtomZ.begin(), mol.AtomZ.begin() + static_cast<std::ptrdiff_t>(n));
    }
    const bool inputFollowed = fromInput;
    MoveExactCoordinates(ctx, [&](CoordinateSet& set) {
        // This set already holds the turned coordinates; going on would shift and turn it a second
        // time. It is recognised by the address of its X list.
        if (inputFollowed && &set.X == &mol.InputX) return;
        for (size_t i = 0; i < set.X.size() && i < set.Y.size() && i < set.Z.size(); ++i) {
            // Here c is the centre taken off the atoms, and T is still the identity when the
            // tensor was already diagonal, so the same formula covers a shift alone.
            const double x = set.X[i] - c[0], y = set.Y[i] - c[1], z = set.Z[i] - c[2];
            set.X[i] = T[0][0] * x + T[0][1] * y + T[0][2] * z;
            set.Y[i] = T[1][0] * x + T[1][1] * y + T[1][2] * z;
            set.Z[i] = T[2][0] * x + T[2][1] * y + T[2][2] * z;
        }
    });

    // 13
    s.PrincipalAxesX.assign(mol.AtomX.begin(), mol.AtomX.begin() + static_cast<std::ptrdiff_t>(n));
    s.PrincipalAxesY.assign(mol.AtomY.begin(), mol.AtomY.begin() + static_cast<std::ptrdiff_t>(n));
    s.PrincipalAxesZ.assign(mol.AtomZ.begin(), mol.AtomZ.begin() + static_cast<std::ptrdiff_t>(n));
    // Set last, once the stored coordinates are complete. Both the shifted and the turned model
    // get here, while every refusal returns earlier.
    s.PrincipalAxesDone = true;
}

void ToPrincipalAxesClick(GeometryContext& ctx) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    TransformToPrincipalAxes(ctx);
}

}  // namespace vexel
