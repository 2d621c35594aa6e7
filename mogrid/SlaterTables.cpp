/*
 * Evaluates normalised Slater functions on the octant grid around a nucleus. SlaterShells picks an
 * element's shells from a constant table by method; for each shell BuildSlaterShellTables takes
 * its factors from SlaterNorms and fills one table per component, while SlaterComponents supplies
 * the powers that decide the mirror signs. These last three share one component order per shell
 * kind: px, py, pz for p and x2-y2, xz, z2, yz, xy for d. Tables and powers are paired by
 * position, so a change of order in one must be made in all three.
 */
#include "mogrid/SlaterTables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "results/GridFrame.h"

namespace vexel {

namespace {

// One row per element and shell: the principal quantum number and the exponent (bohr^-1) under
// MNDO, AM1, PM3 and PM6, 0 where the method has none. Under PM6 a noble gas's s shell is that of
// the next shell (Ne 3s, Ar 4s, Kr 5s, Xe 6s); the d shells of As and Br are 4d, those of Sb and
// I 5d. Only PM6 has d functions. The PM6 4p of Fe (6.002246) and 5s of I (4.498653) are those
// MOPAC computes with; the values 1.0 and 7.001013 (PM3's) found elsewhere would misplace the
// lobes of MOPAC's own coefficients.
struct SlaterRow {
    int z;
    SlaterKind kind;
    // Belongs to the shell, not the element: iron has 4s and 4p but 3d. One value serves all four
    // methods of the row; a method that needed another n would take a row of its own, with 0 in
    // the other columns.
    int n;
    // Indexed by MethodColumn, so the order here and the numbers returned there must change
    // together.
    double zeta[4];  // MNDO, AM1, PM3, PM6
};

constexpr SlaterKind S = SlaterKind::S, P = SlaterKind::P, D = SlaterKind::D;

// Within an element the rows must stand as s, p, d, because SlaterShells keeps this order and it
// becomes the column order of the orbital vector. The order of the elements does not matter to the
// lookup. Elements 58 to 70 and those above 83 have no rows and so get no shells. The elements
// with a D row are the 37 that ContainsDOrbital lists; adding or removing one here without the
// other would make the column count and the tables disagree.
constexpr SlaterRow kRows[] = {
    {1, S, 1, {1.331967, 1.188078, 0.967807, 1.268641}},   // H
    {2, S, 1, {0, 0, 0, 3.313204}},                        // He
    {2, P, 2, {0, 0, 0, 3.657133}},
    {3, S, 2, {0, 0, 0, 0.981041}},                        // Li
    {3, P, 2, {0, 0, 0, 2.953445}},
    {4, S, 2, {0, 0, 0.877439, 1.212539}},                 // Be
    {4, P, 2, {0, 0, 1.508755, 1.276487}},
    {5, S, 2, {1.506801, 1.611709, 0, 1.634174}},          // B
    {5, P, 2, {1.506801, 1.555385, 0, 1.479195}},
    {6, S, 2, {1.787537, 1.808665, 1.565085, 2.047558}},   // C
    {6, P, 2, {1.787537, 1.685116, 1.842345, 1.702841}},
    {7, S, 2, {2.255614, 2.31541, 2.028094, 2.380406}},    // N
    {7, P, 2, {2.255614, 2.15794, 2.313728, 1.999246}},
    {8, S, 2, {2.699905, 3.108032, 3.796544, 5.421751}},   // O
    {8, P, 2, {2.699905, 2.524039, 2.389402, 2.27096}},
    {9, S, 2, {2.848487, 3.770082, 4.708555, 6.043849}},   // F
    {9, P, 2, {2.848487, 2.49467, 2.491178, 2.906722}},
    {10, S, 3, {0, 0, 0, 6.000148}},                       // Ne
    {10, P, 2, {0, 0, 0, 3.834528}},
    {11, S, 3, {0, 0, 0, 0.686327}},                       // Na
    {11, P, 3, {0, 0, 0, 0.950068}},
    {12, S, 3, {0, 0, 0, 1.31083}},                        // Mg
    {12, P, 3, {0, 0, 0, 1.388897}},
    {13, S, 3, {1.444161, 1.516593, 1.702888, 2.364264}},  // Al
    {13, P, 3, {1.444161, 1.306347, 1.073629, 1.749102}},
    {13, D, 3, {0, 0, 0, 1.269384}},
    {14, S, 3, {1.315986, 1.830697, 1.635075, 1.752741}},  // Si
    {14, P, 3, {1.709943, 1.284953, 1.313088, 1.198413}},
    {14, D, 3, {0, 0, 0, 2.128593}},
    {15, S, 3, {2.10872, 1.98128, 2.017563, 2.158033}},    // P
    {15, P, 3, {1.78581, 1.87515, 1.504732, 1.805343}},
    {15, D, 3, {0, 0, 0, 1.230358}},
    {16, S, 3, {2.312962, 2.366515, 1.891185, 2.192844}},  // S
    {16, P, 3, {2.009146, 1.667263, 1.658972, 1.841078}},
    {16, D, 3, {0, 0, 0, 3.109401}},
    {17, S, 3, {3.784645, 3.631376, 2.24621, 2.63705}},    // Cl
    {17, P, 3, {2.036263, 2.076799, 2.15101, 2.118146}},
    {17, D, 3, {0, 0, 0, 1.324033}},
    {18, S, 4, {0, 0, 0, 6.000272}},                       // Ar
    {18, P, 3, {0, 0, 0, 5.94917}},
    {19, S, 4, {0, 0, 0, 6.000478}},                       // K
    {19, P, 4, {0, 0, 0, 1.127503}},
    {20, S, 4, {0, 0, 0, 1.528258}},                       // Ca
    {20, P, 4, {0, 0, 0, 2.060094}},
    {21, S, 4, {0, 0, 0, 1.402469}},                       // Sc
    {21, P, 4, {0, 0, 0, 1.345196}},
    {21, D, 3, {0, 0, 0, 1.859012}},
    {22, S, 4, {0, 0, 0, 5.324777}},                       // Ti
    {22, P, 4, {0, 0, 0, 1.164068}},
    {22, D, 3, {0, 0, 0, 1.41828}},
    {23, S, 4, {0, 0, 0, 1.97433}},                        // V
    {23, P, 4, {0, 0, 0, 1.063106}},
    {23, D, 3, {0, 0, 0, 1.394806}},
    {24, S, 4, {0, 0, 0, 3.28346}},                        // Cr
    {24, P, 4, {0, 0, 0, 1.029394}},
    {24, D, 3, {0, 0, 0, 1.623119}},
    {25, S, 4, {0, 0, 0, 2.13168}},                        // Mn
    {25, P, 4, {0, 0, 0, 1.52588}},
    {25, D, 3, {0, 0, 0, 2.6078}},
    {26, S, 4, {0, 0, 0, 1.47915}},                        // Fe
    {26, P, 4, {0, 0, 0, 6.002246}},
    {26, D, 3, {0, 0, 0, 1.080747}},
    {27, S, 4, {0, 0, 0, 1.166613}},                       // Co
    {27, P, 4, {0, 0, 0, 3.0}},
    {27, D, 3, {0, 0, 0, 1.860218}},
    {28, S, 4, {0, 0, 0, 1.591828}},                       // Ni
    {28, P, 4, {0, 0, 0, 2.304739}},
    {28, D, 3, {0, 0, 0, 2.514761}},
    {29, S, 4, {0, 0, 0, 1.669096}},                       // Cu
    {29, P, 4, {0, 0, 0, 3.0}},
    {29, D, 3, {0, 0, 0, 2.73499}},
    {30, S, 4, {2.047359, 1.954299, 1.819989, 1.512875}},  // Zn
    {30, P, 4, {1.460946, 1.372365, 1.506922, 1.789482}},
    {31, S, 4, {0, 0, 1.84704, 2.339067}},                 // Ga
    {31, P, 4, {0, 0, 0.839411, 1.729592}},
    {32, S, 4, {1.29318, 1.219631, 2.237353, 2.546073}},   // Ge
    {32, P, 4, {2.020564, 1.982794, 1.592432, 1.70913}},
    {33, S, 4, {0, 0, 2.636177, 2.926171}},                // As
    {33, P, 4, {0, 0, 1.703889, 1.765191}},
    {33, D, 4, {0, 0, 0, 1.392142}},
    {34, S, 4, {0, 0, 2.828051, 2.512366}},                // Se
    {34, P, 4, {0, 0, 1.732536, 2.007576}},
    {35, S, 4, {3.854302, 3.064133, 5.348457, 4.670684}},  // Br
    {35, P, 4, {2.199209, 2.038333, 2.12759, 2.035626}},
    {35, D, 4, {0, 0, 0, 1.521031}},
    {36, S, 5, {0, 0, 0, 1.312248}},                       // Kr
    {36, P, 4, {0, 0, 0, 4.491371}},
    {37, S, 5, {0, 0, 0, 5.510145}},                       // Rb
    {37, P, 5, {0, 0, 0, 1.33517}},
    {38, S, 5, {0, 0, 0, 2.197303}},                       // Sr
    {38, P, 5, {0, 0, 0, 1.730137}},
    {39, S, 5, {0, 0, 0, 0.593368}},                       // Y
    {39, P, 5, {0, 0, 0, 1.490422}},
    {39, D, 4, {0, 0, 0, 1.650893}},
    {40, S, 5, {0, 0, 0, 1.69259}},                        // Zr
    {40, P, 5, {0, 0, 0, 1.694916}},
    {40, D, 4, {0, 0, 0, 1.567392}},
    {41, S, 5, {0, 0, 0, 2.355562}},                       // Nb
    {41, P, 5, {0, 0, 0, 1.386907}},
    {41, D, 4, {0, 0, 0, 1.977324}},
    {42, S, 5, {0, 0, 0, 1.060429}},                       // Mo
    {42, P, 5, {0, 0, 0, 1.350412}},
    {42, D, 4, {0, 0, 0, 1.827152}},
    {43, S, 5, {0, 0, 0, 1.956245}},                       // Tc
    {43, P, 5, {0, 0, 0, 6.006299}},
    {43, D, 4, {0, 0, 0, 1.76736}},
    {44, S, 5, {0, 0, 0, 1.459195}},                       // Ru
    {44, P, 5, {0, 0, 0, 5.537201}},
    {44, D, 4, {0, 0, 0, 2.093164}},
    {45, S, 5, {0, 0, 0, 1.324919}},                       // Rh
    {45, P, 5, {0, 0, 0, 4.306111}},
    {45, D, 4, {0, 0, 0, 2.901406}},
    {46, S, 5, {0, 0, 0, 1.658503}},                       // Pd
    {46, P, 5, {0, 0, 0, 1.156718}},
    {46, D, 4, {0, 0, 0, 2.219861}},
    {47, S, 5, {0, 0, 0, 1.994004}},                       // Ag
    {47, P, 5, {0, 0, 0, 0.681817}},
    {47, D, 4, {0, 0, 0, 6.007328}},
    {48, S, 5, {0, 0, 1.679351, 1.384108}},                // Cd
    {48, P, 5, {0, 0, 2.066412, 1.957413}},
    {49, S, 5, {0, 0, 2.016116, 2.023087}},                // In
    {49, P, 5, {0, 0, 1.44535, 2.106618}},
    {50, S, 5, {2.08038, 0, 2.373328, 2.383941}},          // Sn
    {50, P, 5, {1.937106, 0, 1.638233, 2.057908}},
    {51, S, 5, {0, 0, 2.343039, 2.391178}},                // Sb
    {51, P, 5, {0, 0, 1.899992, 1.773006}},
    {51, D, 5, {0, 0, 0, 2.46559}},
    {52, S, 5, {0, 0, 4.165492, 2.769862}},                // Te
    {52, P, 5, {0, 0, 1.647555, 1.731319}},
    {53, S, 5, {2.272961, 2.102858, 7.001013, 4.498653}},  // I
    {53, P, 5, {2.169498, 2.161153, 2.454354, 1.917072}},
    {53, D, 5, {0, 0, 0, 1.875175}},
    {54, S, 6, {0, 0, 0, 2.759787}},                       // Xe
    {54, P, 5, {0, 0, 0, 1.977446}},
    {55, S, 6, {0, 0, 0, 5.956008}},                       // Cs
    {55, P, 6, {0, 0, 0, 1.619485}},
    {56, S, 6, {0, 0, 0, 1.395379}},                       // Ba
    {56, P, 6, {0, 0, 0, 1.430139}},
    {57, S, 6, {0, 0, 0, 2.67378}},                        // La
    {57, P, 6, {0, 0, 0, 1.248192}},
    {57, D, 5, {0, 0, 0, 1.688562}},
    {71, S, 6, {0, 0, 0, 5.471741}},                       // Lu
    {71, P, 6, {0, 0, 0, 1.712296}},
    {71, D, 5, {0, 0, 0, 2.225892}},
    {72, S, 6, {0, 0, 0, 3.085344}},                       // Hf
    {72, P, 6, {0, 0, 0, 1.575819}},
    {72, D, 5, {0, 0, 0, 1.84084}},
    {73, S, 6, {0, 0, 0, 4.578087}},                       // Ta
    {73, P, 6, {0, 0, 0, 4.841244}},
    {73, D, 5, {0, 0, 0, 1.838249}},
    {74, S, 6, {0, 0, 0, 2.66456}},                        // W
    {74, P, 6, {0, 0, 0, 1.62401}},
    {74, D, 5, {0, 0, 0, 1.7944}},
    {75, S, 6, {0, 0, 0, 2.411839}},                       // Re
    {75, P, 6, {0, 0, 0, 1.815351}},
    {75, D, 5, {0, 0, 0, 2.522766}},
    {76, S, 6, {0, 0, 0, 3.031}},                          // Os
    {76, P, 6, {0, 0, 0, 1.59396}},
    {76, D, 5, {0, 0, 0, 1.77557}},
    {77, S, 6, {0, 0, 0, 1.500907}},                       // Ir
    {77, P, 6, {0, 0, 0, 4.106373}},
    {77, D, 5, {0, 0, 0, 2.676047}},
    {78, S, 6, {0, 0, 0, 2.301264}},                       // Pt
    {78, P, 6, {0, 0, 0, 1.662404}},
    {78, D, 5, {0, 0, 0, 3.168852}},
    {79, S, 6, {0, 0, 0, 1.814169}},                       // Au
    {79, P, 6, {0, 0, 0, 1.618657}},
    {79, D, 5, {0, 0, 0, 5.053167}},
    {80, S, 6, {2.218184, 2.036413, 1.476885, 2.104896}},  // Hg
    {80, P, 6, {2.065038, 1.955766, 2.479951, 1.516293}},
    {81, S, 6, {0, 0, 6.867921, 3.335883}},                // Tl
    {81, P, 6, {0, 0, 1.969445, 1.766141}},
    {82, S, 6, {2.498286, 0, 3.141289, 2.368901}},         // Pb
    {82, P, 6, {2.082071, 0, 1.892418, 1.685246}},
    {83, S, 6, {0, 0, 4.916451, 3.702377}},                // Bi
    {83, P, 6, {0, 0, 1.934935, 1.872327}},
};

// Index into SlaterRow::zeta. The -1 for other families must be caught before it is used as an
// index, as SlaterShells does.
int MethodColumn(BasisFamily method) {
    switch (method) {
        case BasisFamily::MNDO: return 0;
        case BasisFamily::AM1: return 1;
        case BasisFamily::PM3: return 2;
        case BasisFamily::PM6: return 3;
        default: return -1;
    }
}

// Power by repeated multiplication. For n = 0 the loop does not run and the result is 1 even at x
// = 0, which gives a 1s function its full height at the nucleus.
double IntPower(double x, int n) {
    double v = 1.0;
    for (int i = 0; i < n; ++i) v *= x;
    return v;
}

// Worked in double, which holds the values needed here exactly: the largest n in the table is 6,
// and 12! is 479001600. 0 and 1 both give 1.
double Factorial(int n) {
    double v = 1.0;
    for (int k = 2; k <= n; ++k) v *= k;
    return v;
}

// The degree l of the harmonic's polynomial. A kind other than S and P counts as 2, so a new kind
// needs its own case here.
int AngularMomentum(SlaterKind kind) { return kind == SlaterKind::S ? 0 : kind == SlaterKind::P ? 1 : 2; }

}  // namespace

std::vector<SlaterShell> SlaterShells(BasisFamily method, int z) {
    std::vector<SlaterShell> shells;
    const int column = MethodColumn(method);
    if (column < 0) return shells;
    // The exponent test drops shells the method lacks. Aluminium (z = 13) under AM1 gives 3s with
    // 1.516593 and 3p with 1.306347, and its 3d row holds 0 there; under PM6 all three rows pass.
    for (const SlaterRow& row : kRows)
        if (row.z == z && row.zeta[column] > 0) shells.push_back(SlaterShell{row.kind, row.n, row.zeta[column]});
    return shells;
}

// Only two things are read from these powers when stamping: whether each is odd, which flips the
// sign of the mirror image, and whether it is positive, which drops the component where that
// offset is 0.
std::vector<Powers> SlaterComponents(SlaterKind kind) {
    switch (kind) {
        case SlaterKind::S: return {Powers{0, 0, 0}};
        case SlaterKind::P: return {Powers{1, 0, 0}, Powers{0, 1, 0}, Powers{0, 0, 1}};
        case SlaterKind::D:
            // x2-y2 and z2 are even along every axis and get zero powers, not 2. A positive power
            // would drop them at offset 0, where they need not vanish: at x = 0 the first is -y2,
            // and at z = 0 the second is -(x2 + y2).
            return {Powers{0, 0, 0}, Powers{1, 0, 1}, Powers{0, 0, 0}, Powers{0, 1, 1}, Powers{1, 1, 0}};
    }
    return {};
}

// Gives 1, 3 or 5 for s, p or d; d counts the five pure functions, not six Cartesian ones.
int32_t SlaterColumnCount(SlaterKind kind) { return static_cast<int32_t>(SlaterComponents(kind).size()); }

std::vector<double> SlaterNorms(const SlaterShell& shell) {
    // Normalises r^(n-1) exp(-zeta r): the integral of its square times r^2 is (2n)! / (2
    // zeta)^(2n+1), and this is the inverse square root. Hydrogen under MNDO (n = 1, zeta =
    // 1.331967) gives about 3.074, and the s factor below brings it to about 0.867, the value of
    // the function at the nucleus.
    const double radial = std::pow(2.0 * shell.zeta, shell.n + 0.5) / std::sqrt(Factorial(2 * shell.n));
    switch (shell.kind) {
        case SlaterKind::S: return {radial * std::sqrt(1.0 / (4.0 * std::numbers::pi))};
        case SlaterKind::P: {
            // The angular factor belongs to x/r, y/r and z/r. The division by r is not done here;
            // it is taken out of the radial power when the table is built.
            const double p = radial * std::sqrt(3.0 / (4.0 * std::numbers::pi));
            return {p, p, p};
        }
        case SlaterKind::D: {
            // Shared by xz, yz and xy. The x2-y2 factor is half of this one, and 3z2-r2 has its
            // own, so that each of the five has unit norm over the sphere.
            const double mixed = radial * std::sqrt(15.0 / (4.0 * std::numbers::pi));
            return {radial * std::sqrt(15.0 / (16.0 * std::numbers::pi)), mixed, radial * std::sqrt(5.0 / (16.0 * std::numbers::pi)), mixed,
                    mixed};
        }
    }
    return {};
}

// The spacing gr is in Angstrom and the exponent in bohr^-1. Each table holds gppa nodes per axis
// starting at the nucleus itself, so with 16 nodes the last lies 15 steps out and a table has 4096
// values.
std::vector<OctantTable> BuildSlaterShellTables(const SlaterShell& shell, int32_t gppa, double gr) {
    const std::vector<double> norm = SlaterNorms(shell);
    const size_t comps = norm.size();
    // A negative count is held to 0 before the casts to size_t below, which would otherwise turn
    // it into a huge size.
    const int32_t n = std::max<int32_t>(gppa, 0);
    std::vector<OctantTable> tables(comps);
    for (OctantTable& t : tables) t.n = n;
    // The caller still gets one table per component, each with n = 0 and no values, so the pairing
    // with the powers holds.
    if (n == 0) return tables;
    const size_t nodes = static_cast<size_t>(n) * static_cast<size_t>(n) * static_cast<size_t>(n);
    for (OctantTable& t : tables) t.v.assign(nodes, 0.0);

    std::vector<double> axis(static_cast<size_t>(n));
    // Offsets are converted to bohr once for all three axes. At a spacing of 0.125 Angstrom, i = 8
    // is 1 Angstrom, about 1.89 bohr.
    for (int32_t i = 0; i < n; ++i) axis[static_cast<size_t>(i)] = gr * i / kBohrToAngstrom;
    // The powers of r left over once the harmonic's polynomial has taken l of them.
    const int extra = shell.n - 1 - AngularMomentum(shell.kind);

    // Runs on through all three loops and equals OctantTable::Index(i, j, k) only while k is
    // innermost and i outermost. With n = 16, node (1, 2, 3) is 256 + 32 + 3 = 291.
    size_t at = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double x = axis[static_cast<size_t>(i)];
        for (int32_t j = 0; j < n; ++j) {
            const double y = axis[static_cast<size_t>(j)];
            for (int32_t k = 0; k < n; ++k, ++at) {
                const double z = axis[static_cast<size_t>(k)];
                const double r2 = x * x + y * y + z * z;
                const double r = std::sqrt(r2);
                // Leaving the harmonic as a polynomial avoids dividing by r, which is 0 at the
                // first node. There the exponential is 1, so a 1s function keeps its norm as
                // value, while an s shell of higher n is 0.
                const double radial = IntPower(r, extra) * std::exp(-shell.zeta * r);
                switch (shell.kind) {
                    case SlaterKind::S: tables[0].v[at] = norm[0] * radial; break;
                    case SlaterKind::P:
                        tables[0].v[at] = norm[0] * x * radial;
                        tables[1].v[at] = norm[1] * y * radial;
                        tables[2].v[at] = norm[2] * z * radial;
                        break;
                    case SlaterKind::D:
                        tables[0].v[at] = norm[0] * (x * x - y * y) * radial;
                        tables[1].v[at] = norm[1] * x * z * radial;
                        // Uses r2 and not r, so the value is -(x2 + y2) on the plane z = 0 and 2
                        // z2 on the z axis, each times norm and radial part.
                        tables[2].v[at] = norm[2] * (3.0 * z * z - r2) * radial;
                        tables[3].v[at] = norm[3] * y * z * radial;
                        tables[4].v[at] = norm[4] * x * y * radial;
                        break;
                }
            }
        }
    }
    return tables;
}

}  // namespace vexel
