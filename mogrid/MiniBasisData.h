#pragma once
// The MINI basis set (three-Gaussian minimal basis; the scaled set of the published tables,
// seven significant digits) for hydrogen to radon: per element its contracted shells in building
// order (1s, 2s, 2p, 3s, 3p, 3d, 4s, 4p, 4d, 4f, 5s, 5p, 5d, 6s, 6p, as far as the element has
// them). Coefficients belong to normalised Cartesian primitives and are kept as published, signs
// included; no row is renormalised. A row is a set of (exponent, coefficient) pairs.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vexel {

struct MiniShellRow {
    int8_t z = 0;                        // element, 1 (H) to 86 (Rn)
    char shell[3] = {};                  // "1s" ... "6p"
    int8_t primitives = 3;               // 3, or 4 for the 4f shell of La to Yb
    std::array<double, 4> exponents{};   // bohr^-2, in the published order (largest first from Cs on)
    std::array<double, 4> coefficients{};
};

// Every row, elements in ascending order, each element's rows in building order.
std::span<const MiniShellRow> MiniShellRows();

// The rows of element z in building order; empty for an element without MINI data (z < 1, z > 86).
std::span<const MiniShellRow> MiniElementRows(int z);

// The row of element z and shell ("4f"), or nullptr when the element has no such shell.
const MiniShellRow* MiniShellRowOf(int z, std::string_view shell);

}  // namespace vexel
