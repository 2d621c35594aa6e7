#pragma once
// What the whole-model geometry commands keep between runs: the results of the last principal-
// axes transformation and quaternion fit (the Worksheet shows them, tests read them), the flags
// the geometry report shares with the geometry loader window, and the state of the completion
// of missing hydrogens. The Workspace owns one GeometryState.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "edit/EditContext.h"

namespace vexel {

using Matrix3 = std::array<std::array<double, 3>, 3>;
using Matrix4 = std::array<std::array<double, 4>, 4>;

// The last principal-axes transformation: the inertia tensor (amu x Angstrom^2, off-diagonal
// elements as negative product sums), its eigenvalues and eigenvectors (column k belongs to
// diagonal element k), and the turn T applied (row k is eigenvector k).
struct InertiaState {
    double Ixx = 0, Iyy = 0, Izz = 0, Ixy = 0, Ixz = 0, Iyz = 0;
    double Alpha = 0, Beta = 0, Gamma = 0;
    Matrix3 InertiaEigenvectors{};
    Matrix3 PrincipalAxesMatrix{};
    bool operator==(const InertiaState&) const = default;
};

// The last quaternion fit: the 4 x 4 matrix diagonalised, the product of the Jacobi rotations,
// the rotation of the second molecule and the deviation left.
struct QuaternionFitState {
    Matrix4 PP{};
    Matrix4 TTT{};
    Matrix3 RR{};
    double RMSD = 0;
    bool operator==(const QuaternionFitState&) const = default;
};

struct GeometryState {
    InertiaState inertia;
    QuaternionFitState fit;

    // ---- Geometry report, shared with the geometry loader window ----
    bool DumpDiffByConnectivity = false;  // false: pairing by proximity, true: by atom order
    bool OneFileGeomInfo = false;         // the one-molecule layout
    bool TwoFileComparison = false;

    // ---- Completion of missing hydrogens ----
    bool HetatmOnlyForMissingH = false;    // set by the window before each run
    std::vector<int32_t> NumMissH;         // per atom of the last run: hydrogens missing, 0 to 3
    std::vector<std::string> AtomConfig;   // per atom: "SP", "SP2", "SP3", "UNKNOWN" or ""
    TConnectivity OrderedConRec;           // 9 rows; column k describes the atom of serial k + 1
    // The orientation of a water's hydrogen pair is the one random choice of the completion.
    std::mt19937 WaterTurns{std::random_device{}()};
    bool operator==(const GeometryState&) const = default;
};

// What a geometry command works on: the edit context and the geometry state.
struct GeometryContext : EditContext {
    GeometryState& geometry;
};

}  // namespace vexel
