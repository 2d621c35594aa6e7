#include "mogrid/BasisFamilies.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "mogrid/MiniFamily.h"
#include "mogrid/SemiEmpirical.h"

namespace vexel {

namespace {

// The STO-3G shell types: base exponents for a Slater exponent of 1 (largest first) and the
// fixed contraction coefficients, c1 belonging to the largest exponent.
enum StoShell { k1s, k2sp, k3sp, k3d, k4sp, k4d, k5sp, kStoShells };

struct StoShellType {
    ShellKind kind;
    std::array<double, 3> base;
    std::array<double, 3> coef;   // s part, or the whole shell for d
    std::array<double, 3> coefP;  // p part of an sp shell
};

const std::array<StoShellType, kStoShells>& StoShellTypes() {
    static const std::array<StoShellType, kStoShells> types = {{
        {ShellKind::S, {2.227660584, 0.4057711562, 0.1098175104}, {0.154329, 0.5353281, 0.4446345}, {}},
        {ShellKind::SP, {0.9942027296, 0.2310313333, 0.07513856}, {-0.09996723, 0.3995128, 0.7001155},
         {0.1559163, 0.6076837, 0.3919574}},
        {ShellKind::SP, {0.4828540806, 0.1347150629, 0.05272656258}, {-0.2196204, 0.2255954, 0.9003984},
         {0.0105876, 0.595167, 0.462001}},
        {ShellKind::D, {0.522911218, 0.163959588, 0.0638663}, {0.1686596, 0.5847985, 0.405678}, {}},
        {ShellKind::SP, {0.246458141, 0.0909585536, 0.0401682564}, {-0.3088441, 0.01960641, 1.131034},
         {-0.1215469, 0.5715228, 0.5498949}},
        {ShellKind::D, {0.177771721, 0.0804064737, 0.0394985543}, {0.2308553, 0.6042409, 0.2595769}, {}},
        {ShellKind::SP, {0.134901001, 0.0726361002, 0.0320846001}, {-0.3842625, -0.1972562, 1.375495},
         {-0.3481694, 0.6290327, 0.6662838}},
    }};
    return types;
}

// Slater exponents of H to Xe per shell type, in the order 1s, 2sp, 3sp, 3d, 4sp, 4d, 5sp;
// 0 where the element has no such shell.
constexpr int kStoLastElement = 54;
constexpr double kSlater[kStoLastElement][kStoShells] = {
    {1.24, 0, 0, 0, 0, 0, 0},                        // H
    {1.69, 0, 0, 0, 0, 0, 0},                        // He
    {2.69, 0.80, 0, 0, 0, 0, 0},                     // Li
    {3.68, 1.15, 0, 0, 0, 0, 0},                     // Be
    {4.68, 1.50, 0, 0, 0, 0, 0},                     // B
    {5.67, 1.72, 0, 0, 0, 0, 0},                     // C
    {6.67, 1.95, 0, 0, 0, 0, 0},                     // N
    {7.66, 2.25, 0, 0, 0, 0, 0},                     // O
    {8.65, 2.55, 0, 0, 0, 0, 0},                     // F
    {9.64, 2.88, 0, 0, 0, 0, 0},                     // Ne
    {10.61, 3.48, 1.21, 0, 0, 0, 0},                 // Na
    {11.59, 3.90, 1.28, 0, 0, 0, 0},                 // Mg
    {12.56, 4.36, 1.39, 0, 0, 0, 0},                 // Al
    {13.53, 4.83, 1.55, 0, 0, 0, 0},                 // Si
    {14.50, 5.31, 1.74, 0, 0, 0, 0},                 // P
    {15.47, 5.79, 1.93, 0, 0, 0, 0},                 // S
    {16.43, 6.26, 2.14, 0, 0, 0, 0},                 // Cl
    {17.40, 6.74, 2.33, 0, 0, 0, 0},                 // Ar
    {18.61, 7.26, 2.75, 0, 1.43, 0, 0},              // K
    {19.58, 7.74, 3.01, 0, 1.36, 0, 0},              // Ca
    {20.56, 8.22, 3.21, 2.33, 1.16, 0, 0},           // Sc
    {21.54, 8.70, 3.44, 2.68, 1.21, 0, 0},           // Ti
    {22.53, 9.18, 3.67, 2.70, 1.25, 0, 0},           // V
    {23.52, 9.66, 3.89, 3.23, 1.29, 0, 0},           // Cr
    {24.50, 10.13, 4.11, 3.49, 1.32, 0, 0},          // Mn
    {25.49, 10.61, 4.33, 3.71, 1.36, 0, 0},          // Fe
    {26.47, 11.09, 4.55, 3.94, 1.40, 0, 0},          // Co
    {27.46, 11.56, 4.76, 4.16, 1.43, 0, 0},          // Ni
    {28.44, 12.04, 4.98, 4.38, 1.46, 0, 0},          // Cu
    {29.43, 12.52, 5.19, 4.61, 1.50, 0, 0},          // Zn
    {30.42, 12.99, 5.26, 5.26, 1.80, 0, 0},          // Ga
    {31.40, 13.47, 5.58, 5.58, 2.00, 0, 0},          // Ge
    {32.39, 13.94, 5.90, 5.90, 2.12, 0, 0},          // As
    {33.37, 14.40, 6.22, 6.22, 2.22, 0, 0},          // Se
    {34.36, 14.87, 6.54, 6.54, 2.38, 0, 0},          // Br
    {35.34, 15.34, 6.86, 6.86, 2.54, 0, 0},          // Kr
    {36.32, 15.81, 7.18, 7.18, 3.02, 0, 1.90},       // Rb
    {37.31, 16.28, 7.49, 7.49, 3.16, 0, 1.80},       // Sr
    {38.29, 16.72, 7.97, 3.29, 3.29, 3.46, 1.24},    // Y
    {39.27, 17.19, 8.21, 3.48, 3.48, 3.00, 1.29},    // Zr
    {40.26, 17.66, 8.51, 3.67, 3.67, 2.92, 1.35},    // Nb
    {41.24, 18.12, 8.82, 3.87, 3.87, 2.99, 1.40},    // Mo
    {42.22, 18.59, 9.14, 4.05, 4.05, 3.12, 1.45},    // Tc
    {43.21, 19.05, 9.45, 4.24, 4.24, 3.26, 1.49},    // Ru
    {44.19, 19.51, 9.77, 4.41, 4.41, 3.42, 1.53},    // Rh
    {45.17, 19.97, 10.09, 4.59, 4.59, 3.58, 1.57},   // Pd
    {46.15, 20.43, 10.41, 4.76, 4.76, 3.74, 1.60},   // Ag
    {47.14, 20.88, 10.74, 4.93, 4.93, 3.96, 1.63},   // Cd
    {48.12, 21.33, 11.08, 11.08, 4.65, 4.65, 2.05},  // In
    {49.10, 21.79, 11.39, 11.39, 4.89, 4.89, 2.15},  // Sn
    {50.08, 22.25, 11.71, 11.71, 5.12, 5.12, 2.20},  // Sb
    {51.07, 22.71, 12.03, 12.03, 5.36, 5.36, 2.28},  // Te
    {52.05, 23.17, 12.35, 12.35, 5.59, 5.59, 2.42},  // I
    {53.03, 23.63, 12.66, 12.66, 5.82, 5.82, 2.57},  // Xe
};

// A value to seven significant digits, as the exponents are kept: each is the base exponent times
// the square of the Slater exponent, so rounded.
double SevenDigits(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", v);
    return std::strtod(text, nullptr);
}

ContractedShell StoShellOf(int z, StoShell s) {
    const StoShellType& type = StoShellTypes()[s];
    const double zeta = kSlater[z - 1][s];
    ContractedShell shell;
    shell.kind = type.kind;
    for (int k = 0; k < 3; ++k) shell.exponents.push_back(SevenDigits(zeta * zeta * type.base[static_cast<size_t>(k)]));
    shell.coef.assign(type.coef.begin(), type.coef.end());
    if (type.kind == ShellKind::SP) shell.coefP.assign(type.coefP.begin(), type.coefP.end());
    return shell;
}

// The shells of one element in the column order of its orbital vectors: 1s, 2sp, 3sp, 3d, 4sp,
// 4d, 5sp, each where the element has it.
std::vector<ContractedShell> StoElement(int z) {
    std::vector<ContractedShell> shells;
    for (int s = 0; s < kStoShells; ++s)
        if (kSlater[z - 1][s] > 0) shells.push_back(StoShellOf(z, static_cast<StoShell>(s)));
    return shells;
}

ContractedShell Shell(ShellKind kind, std::vector<double> exponents, std::vector<double> coef,
                      std::vector<double> coefP = {}) {
    ContractedShell s;
    s.kind = kind;
    s.exponents = std::move(exponents);
    s.coef = std::move(coef);
    s.coefP = std::move(coefP);
    return s;
}

// 3-21G for the four elements it is carried for: the core, then the inner and the outer part
// of the split valence shell as shells of their own, as GAMESS orders their columns.
std::vector<ContractedShell> N21Element(int z) {
    switch (z) {
        case 1:
            return {Shell(ShellKind::S, {5.447178, 0.8245472}, {0.156284978695, 0.90469087667}),
                    Shell(ShellKind::S, {0.1831916}, {1.0})};
        case 6:
            return {Shell(ShellKind::S, {172.256, 25.9109, 5.53335}, {0.061766907377, 0.358794042852, 0.700713083689}),
                    Shell(ShellKind::SP, {3.66498, 0.770545}, {-0.395895162119, 1.215834355681},
                          {0.236459946619, 0.860618805716}),
                    Shell(ShellKind::SP, {0.195857}, {1.0}, {1.0})};
        case 7:
            return {Shell(ShellKind::S, {242.766, 36.4851, 7.81449}, {0.059865700508, 0.352955002994, 0.706513005993}),
                    Shell(ShellKind::SP, {5.42522, 1.14915}, {-0.41330007743, 1.224417266851},
                          {0.237972016222, 0.858953058551}),
                    Shell(ShellKind::SP, {0.283205}, {1.0}, {1.0})};
        case 8:
            return {Shell(ShellKind::S, {322.037, 48.4308, 10.4206}, {0.059239393389, 0.351499960776, 0.707657921031}),
                    Shell(ShellKind::SP, {7.40294, 1.5762}, {-0.40445358319, 1.221561761397},
                          {0.244586106967, 0.853955373466}),
                    Shell(ShellKind::SP, {0.373684}, {1.0}, {1.0})};
        default: return {};
    }
}

constexpr int kLastElement = 118;

struct FamilyData {
    std::vector<std::vector<ContractedShell>> shells;  // index z, 0 unused
    std::vector<int32_t> columns;
};

FamilyData BuildFamily(BasisFamily family) {
    FamilyData d;
    d.shells.resize(kLastElement + 1);
    d.columns.assign(kLastElement + 1, 0);
    for (int z = 1; z <= kLastElement; ++z) {
        if (family == BasisFamily::STO3G && z <= kStoLastElement) d.shells[static_cast<size_t>(z)] = StoElement(z);
        if (family == BasisFamily::N21) d.shells[static_cast<size_t>(z)] = N21Element(z);
        if (family == BasisFamily::MINI) d.shells[static_cast<size_t>(z)] = MiniElementShells(z);
        for (const ContractedShell& s : d.shells[static_cast<size_t>(z)])
            d.columns[static_cast<size_t>(z)] += ColumnCount(s.kind);
    }
    return d;
}

// Built once, on first use.
const FamilyData& Family(BasisFamily family) {
    static const FamilyData sto = BuildFamily(BasisFamily::STO3G);
    static const FamilyData n21 = BuildFamily(BasisFamily::N21);
    static const FamilyData mini = BuildFamily(BasisFamily::MINI);
    static const FamilyData none = BuildFamily(BasisFamily::None);
    switch (family) {
        case BasisFamily::STO3G: return sto;
        case BasisFamily::N21: return n21;
        case BasisFamily::MINI: return mini;
        default: return none;
    }
}

}  // namespace

bool IsSemiEmpiricalFamily(BasisFamily f) {
    return f == BasisFamily::MNDO || f == BasisFamily::AM1 || f == BasisFamily::PM3 || f == BasisFamily::PM6;
}

std::string FamilyName(BasisFamily family) {
    switch (family) {
        case BasisFamily::None: return "";
        case BasisFamily::STO3G: return "STO-3G";
        case BasisFamily::N21: return "3-21G";
        case BasisFamily::MINI: return "MINI";
        case BasisFamily::MNDO: return "MNDO";
        case BasisFamily::AM1: return "AM1";
        case BasisFamily::PM3: return "PM3";
        case BasisFamily::PM6: return "PM6";
    }
    return "";
}

const std::vector<ContractedShell>& FamilyShells(BasisFamily family, int z) {
    static const std::vector<ContractedShell> nothing;
    if (z < 1 || z > kLastElement) return nothing;
    return Family(family).shells[static_cast<size_t>(z)];
}

int32_t FamilyColumnCount(BasisFamily family, int z) {
    if (z < 1 || z > kLastElement) return 0;
    if (IsSemiEmpiricalFamily(family)) return SemiEmpiricalColumnCount(family, z);
    return Family(family).columns[static_cast<size_t>(z)];
}

}  // namespace vexel
