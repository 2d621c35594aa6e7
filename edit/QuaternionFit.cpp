/*
 * Superposes the second half of the atom list onto the first as a rigid body and measures how far
 * apart the paired atoms stay. The fit centres both molecules, builds a symmetric 4x4 matrix from
 * sums and differences of the paired coordinates, and diagonalises it by repeated Jacobi
 * rotations. The eigenvector of the smallest eigenvalue is the unit quaternion of the best
 * rotation, which turns the second molecule before it is put on the first centre. The matrices and
 * the RMSD are kept in ctx.geometry.fit, so PP and TTT must be set up before JacobiDiagonalize4
 * runs.
 */
#include "edit/QuaternionFit.h"

#include <cmath>
#include <string>
#include <vector>

#include "edit/ExactCoordinates.h"
#include "model/SecondMoleculeMotion.h"
#include "platform/Text.h"

namespace vexel {

namespace {

std::string Num(double v) { return FloatToStr(v); }

void LogPP(GeometryContext& ctx) {
    const Matrix4& PP = ctx.geometry.fit.PP;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) ctx.log.Add("PP[" + IntToStr(i) + "," + IntToStr(j) + "] : " + Num(PP[i][j]));
}

// The largest absolute off-diagonal element; the first of equal ones wins.
double PivotSearch(const Matrix4& PP, int& p, int& q) {
    // Only the upper triangle is read, as PP is symmetric, so p < q holds on return. A NaN at
    // [0][1] stays in maxi because comparisons with it are false; a NaN elsewhere is passed over,
    // which is why the caller also asks AllFinite.
    double maxi = std::fabs(PP[0][1]);
    p = 0;
    q = 1;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (std::fabs(PP[i][j]) > maxi) {
                maxi = std::fabs(PP[i][j]);
                p = i;
                q = j;
            }
    return maxi;
}

bool AllFinite(const Matrix4& m) {
    for (const auto& row : m)
        for (double v : row)
            if (!std::isfinite(v)) return false;
    return true;
}

struct Point {
    double x, y, z;
};

// The plain mean of the positions: each atom counts the same whatever its element, so this is not
// the centre of mass. count must be above 0.
Point Centre(const Molecule& mol, size_t from, size_t count) {
    Point c{0, 0, 0};
    for (size_t i = from; i < from + count; ++i) {
        c.x += mol.AtomX[i];
        c.y += mol.AtomY[i];
        c.z += mol.AtomZ[i];
    }
    c.x /= static_cast<double>(count);
    c.y /= static_cast<double>(count);
    c.z /= static_cast<double>(count);
    return c;
}

}  // namespace

bool HasTwoMoleculesOfOneSize(const Molecule& mol) {
    const int32_t n1 = mol.FirstMaxAtmNum;
    // The split must be exact: 12 atoms in the first molecule need MaxAtmNum 24. The test n1 > 0
    // also keeps the divisions by n1 in the callers defined.
    return n1 > 0 && mol.MaxAtmNum == 2 * n1 && ModelAtomCount(mol) == static_cast<size_t>(mol.MaxAtmNum);
}

double PairedRmsd(const Molecule& mol) {
    if (!HasTwoMoleculesOfOneSize(mol)) return 0;
    const size_t n1 = static_cast<size_t>(mol.FirstMaxAtmNum);
    double sum = 0;
    for (size_t i = 0; i < n1; ++i) {
        const double dx = mol.AtomX[i] - mol.AtomX[n1 + i], dy = mol.AtomY[i] - mol.AtomY[n1 + i],
                     dz = mol.AtomZ[i] - mol.AtomZ[n1 + i];
        sum += dx * dx + dy * dy + dz * dz;
    }
    return std::sqrt(sum / static_cast<double>(n1));
}

// Forms R^T * PP * R, which zeroes PP[p][q] and keeps the eigenvalues, and multiplies TTT by the
// same R so that its columns turn into the eigenvectors. p and q must differ.
void JacobiDiagonalize4(GeometryContext& ctx, int p, int q) {
    QuaternionFitState& f = ctx.geometry.fit;
    ctx.log.Add("Eliminating off-diagonal element : [" + IntToStr(p) + ", " + IntToStr(q) + "]");
    const double b = (f.PP[p][p] - f.PP[q][q]) / 2;
    const double a = -f.PP[p][q];
    const double r = std::sqrt(b * b + a * a);
    // u is the cosine of twice the turning angle, and c and s follow from the half-angle formulas.
    // With PP[p][p] = 7, PP[q][q] = 1 and PP[p][q] = -4, b = 3, a = 4, r = 5 and u = 0.6, so c =
    // 0.894 and s = 0.447; the two diagonal elements become 9 and -1. If r is 0 there is nothing
    // to remove, and u = 1 makes R the identity.
    const double u = r > 0 ? std::fabs(b) / r : 1;
    const double c = std::sqrt((1 + u) / 2);
    double s = std::sqrt((1 - u) / 2);
    // The angle has the sign of a / b; with the other sign the element would not vanish.
    if (!(b * a >= 0)) s = -s;
    Matrix4 R = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    R[p][p] = c;
    R[p][q] = s;
    R[q][p] = -s;
    R[q][q] = c;
    // The products go into temporaries because PP and TTT are still being read while they are
    // formed.
    Matrix4 PR{}, RtPR{}, TR{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) {
                PR[i][j] += f.PP[i][k] * R[k][j];
                TR[i][j] += f.TTT[i][k] * R[k][j];
            }
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) RtPR[i][j] += R[k][i] * PR[k][j];
    f.PP = RtPR;
    f.TTT = TR;
}

void RmsFitByQuaternion(GeometryContext& ctx) {
    Molecule& mol = ctx.mol;
    QuaternionFitState& f = ctx.geometry.fit;
    // 1
    if (!HasTwoMoleculesOfOneSize(mol)) return;
    const size_t n1 = static_cast<size_t>(mol.FirstMaxAtmNum);
    // 2, 3, 4
    ctx.log.Add("");
    ctx.log.Add("*** RMS Fit by Quaternion Method ***");
    const Point cow1 = Centre(mol, 0, n1);
    ctx.log.Add("cow1_x :" + Num(cow1.x));
    ctx.log.Add("cow1_y :" + Num(cow1.y));
    ctx.log.Add("cow1_z :" + Num(cow1.z));
    const Point cow2 = Centre(mol, n1, n1);
    ctx.log.Add("cow2_x :" + Num(cow2.x));
    ctx.log.Add("cow2_y :" + Num(cow2.y));
    ctx.log.Add("cow2_z :" + Num(cow2.z));
    std::vector<Point> X2(n1);
    // 5
    f.PP = Matrix4{};
    for (size_t i = 0; i < n1; ++i) {
        const Point x1{mol.AtomX[i] - cow1.x, mol.AtomY[i] - cow1.y, mol.AtomZ[i] - cow1.z};
        const Point x2{mol.AtomX[n1 + i] - cow2.x, mol.AtomY[n1 + i] - cow2.y, mol.AtomZ[n1 + i] - cow2.z};
        // The centred position is kept because the model coordinates are overwritten one component
        // at a time later, while each new component needs all three old ones.
        X2[i] = x2;
        const double Px = x2.x + x1.x, Py = x2.y + x1.y, Pz = x2.z + x1.z;
        const double Mx = x1.x - x2.x, My = x1.y - x2.y, Mz = x1.z - x2.z;
        // For a unit quaternion v, v^T * PP * v is the summed squared distance of the pairs after
        // that rotation. PP[0][0] is the case without a turn, PP[1][1] the half turn about x,
        // where y and z change sign and sums replace differences.
        f.PP[0][0] += Mx * Mx + My * My + Mz * Mz;
        f.PP[0][1] += Pz * My - Py * Mz;
        f.PP[0][2] += Px * Mz - Pz * Mx;
        f.PP[0][3] += Py * Mx - Px * My;
        f.PP[1][1] += Mx * Mx + Py * Py + Pz * Pz;
        f.PP[1][2] += Mx * My - Px * Py;
        f.PP[1][3] += Mx * Mz - Px * Pz;
        f.PP[2][2] += Px * Px + My * My + Pz * Pz;
        f.PP[2][3] += My * Mz - Py * Pz;
        f.PP[3][3] += Px * Px + Py * Py + Mz * Mz;
    }
    // Only the upper triangle was summed, but the Jacobi products read the full matrix.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < i; ++j) f.PP[i][j] = f.PP[j][i];
    // Dividing by the number of pairs makes the eigenvalues mean squared distances, so eps means
    // the same for small and large molecules.
    for (auto& row : f.PP)
        for (double& v : row) v /= static_cast<double>(n1);
    // 6
    ctx.log.Add("Symmetric matrix to be diagonalized");
    LogPP(ctx);
    // 7, 8
    f.TTT = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};
    int p = 0, q = 1;
    double maxi = PivotSearch(f.PP, p, q);
    double eps = 1e-6;
    // One rotation can bring back elements zeroed earlier, so the pivot is searched anew each
    // time. At most 201 rotations run, with eps loosened in steps from 1E-6 to 1E-3.
    for (int counter = 0; maxi > eps && counter <= 200; ++counter) {
        if (counter == 50 || counter == 100 || counter == 150) {
            eps *= 10;
            const char* what = counter == 50    ? "eps increased by 10 times to "
                               : counter == 100 ? "eps increased by 100 times to "
                                                : "eps increased by 1000 times to ";
            ctx.log.Add(std::string(51, '-'));
            ctx.log.Add("initial eps : 1E-6");
            ctx.log.Add(what + Num(eps));
            ctx.log.Add(std::string(51, '-'));
        }
        JacobiDiagonalize4(ctx, p, q);
        // This is the size of the element just removed, not of the next pivot.
        ctx.log.Add("maxi : " + Num(maxi));
        maxi = PivotSearch(f.PP, p, q);
    }
    // 9: a matrix that is no number (coordinates whose squares overflow) counts as not
    // converged too, so that it never moves the second molecule to nowhere.
    if (!(maxi <= eps) || !AllFinite(f.PP)) {
        ctx.log.Add("### Matrix Diagonalization --- NOT converged! ###");
        ctx.log.Add("The last PP : ");
        LogPP(ctx);
        // Leaves before RR, RMSD or a coordinate is written; PP and TTT keep their last state.
        return;
    }
    // 10.1, 10.2, 10.3
    ctx.log.Add("### Diagonalized Symmetric Matrix ###");
    LogPP(ctx);
    ctx.log.Add("### Eigenvalues ###");
    for (int k = 0; k < 4; ++k) ctx.log.Add(Num(f.PP[k][k]));
    // The smallest eigenvalue is the least mean squared distance that a rotation can reach. It
    // cannot be negative in exact arithmetic, so fabs only evens out rounding around 0 in a
    // perfect fit.
    int k = 0;
    for (int i = 1; i < 4; ++i)
        if (std::fabs(f.PP[i][i]) < std::fabs(f.PP[k][k])) k = i;
    ctx.log.Add("The smallest eigenvalue :  " + Num(f.PP[k][k]));
    ctx.log.Add("and its associated eigen vector :");
    for (int i = 0; i < 4; ++i)
        ctx.log.Add("TTT[" + IntToStr(i) + ", " + IntToStr(k) + "] : " + Num(f.TTT[i][k]));
    const double q0 = f.TTT[0][k], q1 = f.TTT[1][k], q2 = f.TTT[2][k], q3 = f.TTT[3][k];
    // 10.4, 10.5
    Matrix3& RR = f.RR;
    // The diagonal terms use q0^2 + q1^2 + q2^2 + q3^2 = 1, which holds because TTT is a product
    // of rotations.
    RR[0] = {2 * q0 * q0 + 2 * q1 * q1 - 1, 2 * (q1 * q2 - q0 * q3), 2 * (q1 * q3 + q0 * q2)};
    RR[1] = {2 * (q1 * q2 + q0 * q3), 2 * q0 * q0 + 2 * q2 * q2 - 1, 2 * (q2 * q3 - q0 * q1)};
    RR[2] = {2 * (q1 * q3 - q0 * q2), 2 * (q2 * q3 + q0 * q1), 2 * q0 * q0 + 2 * q3 * q3 - 1};
    ctx.log.Add("### Rotation Matrix ###");
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ctx.log.Add("RR[" + IntToStr(i) + "," + IntToStr(j) + "] : " + Num(RR[i][j]));
    // A unit quaternion gives a proper rotation, so the logged value should be 1 up to rounding;
    // mirror images are therefore not brought into coincidence.
    const double det = RR[0][0] * (RR[1][1] * RR[2][2] - RR[1][2] * RR[2][1]) -
                       RR[0][1] * (RR[1][0] * RR[2][2] - RR[1][2] * RR[2][0]) +
                       RR[0][2] * (RR[1][0] * RR[2][1] - RR[1][1] * RR[2][0]);
    ctx.log.Add("det(RR) = " + Num(det));
    // 10.6
    for (size_t i = 0; i < n1; ++i) {
        const Point& x = X2[i];
        mol.AtomX[n1 + i] = RR[0][0] * x.x + RR[0][1] * x.y + RR[0][2] * x.z + cow1.x;
        mol.AtomY[n1 + i] = RR[1][0] * x.x + RR[1][1] * x.y + RR[1][2] * x.z + cow1.y;
        mol.AtomZ[n1 + i] = RR[2][0] * x.x + RR[2][1] * x.y + RR[2][2] * x.z + cow1.z;
    }
    ctx.log.Add("The 2nd molecule has been rotated to minimize RMSD.");
    // 10.7
    f.RMSD = PairedRmsd(mol);
    ctx.log.Add("### RMSD : " + Num(f.RMSD));
    // The second molecule moved alone: no exact set describes the model any more.
    DropExactCoordinates(ctx);
    EndPrincipalAxesCopy(ctx);
    // 10.8
    Recalc2ndMolecule(ctx);
    ctx.Paint();
}

void LeastSquaresFit1Click(GeometryContext& ctx) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    RmsFitByQuaternion(ctx);
}

void CalculateRMSD1Click(GeometryContext& ctx) {
    // Without this test the 0 that PairedRmsd returns for unsuitable models would be logged like a
    // perfect match.
    if (ctx.mol.MaxAtmNum <= 0 || !HasTwoMoleculesOfOneSize(ctx.mol)) return;
    ctx.log.Add("### RMSD : " + Num(PairedRmsd(ctx.mol)));
}

}  // namespace vexel
