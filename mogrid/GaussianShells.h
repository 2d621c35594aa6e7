#pragma once
// Contracted Cartesian Gaussian shells and their octant tables. A shell of any primitive count
// becomes one table per Cartesian component, in the column order of the program's orbital
// vectors: s; x, y, z; xx, yy, zz, xy, xz, yz; xxx, yyy, zzz, xxy, xxz, xyy, yyz, xzz, yzz, xyz.
// An sp shell gives s, x, y, z. Each primitive is normalised by itself and the contraction is
// stored as given (never renormalised).
#include <cstdint>
#include <vector>

#include "mogrid/OctantTable.h"

namespace vexel {

enum class ShellKind : int8_t { S, P, SP, D, F };

struct ContractedShell {
    ShellKind kind = ShellKind::S;
    std::vector<double> exponents;  // bohr^-2
    std::vector<double> coef;       // coefficients of the s part (S, SP) or of the whole shell (P, D, F)
    std::vector<double> coefP;      // coefficients of the p part of an SP shell; empty otherwise
};

// The components of a kind, in column order.
std::vector<Powers> ComponentsOf(ShellKind kind);
// The number of orbital-vector columns (tables) of a shell.
int32_t ColumnCount(ShellKind kind);

// Normalisation of one Cartesian primitive of exponent a (bohr^-2) with the given powers:
// s (2a/pi)^(3/4), p (128 a^5/pi^3)^(1/4), xx (2048 a^7/(9 pi^3))^(1/4), xy (2048 a^7/pi^3)^(1/4),
// and the f kinds xxx, xxy, xyz.
double PrimitiveNorm(double a, Powers p);

// The tables of one shell, one per component in column order, gppa nodes per axis at a spacing
// of gr Angstrom (offsets turned into bohr by 0.529177249). One exponential per node and
// primitive serves every table of the shell.
std::vector<OctantTable> BuildShellTables(const ContractedShell& shell, int32_t gppa, double gr);

}  // namespace vexel
