#pragma once
// The Slater-type valence shells of the semi-empirical methods MNDO, AM1, PM3 and PM6: one
// exponent per method, element and shell, and the octant tables of a normalised Slater function
// N r^(n-1) exp(-zeta r) times the real spherical harmonic. The d shell is pure, in the order
// d1 = x2 - y2, d2 = xz, d3 = 3z2 - r2, d4 = yz, d5 = xy, as MOPAC orders its d columns.
#include <cstdint>
#include <vector>

#include "mogrid/BasisFamilies.h"
#include "mogrid/OctantTable.h"

namespace vexel {

enum class SlaterKind : int8_t { S, P, D };

struct SlaterShell {
    SlaterKind kind = SlaterKind::S;
    int n = 1;          // principal quantum number of the radial factor
    double zeta = 0;    // bohr^-1
};

// The shells of element z (1 = H) under method (MNDO, AM1, PM3 or PM6) in column order s, p, d;
// empty when the method has no exponents for the element.
std::vector<SlaterShell> SlaterShells(BasisFamily method, int z);

// The components of a kind in column order, as powers that give each one its mirror parity and
// the planes on which it vanishes (x2 - y2 and 3z2 - r2 are even in every axis).
std::vector<Powers> SlaterComponents(SlaterKind kind);
int32_t SlaterColumnCount(SlaterKind kind);

// (2 zeta)^(n + 1/2) / sqrt((2n)!) times the harmonic's constant, per component.
std::vector<double> SlaterNorms(const SlaterShell& shell);

// The tables of one shell, one per component, gppa nodes per axis at gr Angstrom (offsets turned
// into bohr by 0.529177249). One exponential per node serves every component of the shell.
std::vector<OctantTable> BuildSlaterShellTables(const SlaterShell& shell, int32_t gppa, double gr);

}  // namespace vexel
