#pragma once
// One basis-function component on the positive octant around its own nucleus: node [i][j][k]
// (k innermost) lies i, j and k grid steps along +x, +y and +z. The other seven octants follow
// by mirror symmetry, so a table is computed once per element and run and stamped at every atom.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vexel {

struct OctantTable {
    int32_t n = 0;            // nodes per axis (GPPA)
    std::vector<double> v;    // n * n * n values, bohr^-3/2

    size_t Index(int32_t i, int32_t j, int32_t k) const {
        return (static_cast<size_t>(i) * static_cast<size_t>(n) + static_cast<size_t>(j)) * static_cast<size_t>(n) +
               static_cast<size_t>(k);
    }
    double At(int32_t i, int32_t j, int32_t k) const { return v[Index(i, j, k)]; }
};

// The powers of a Cartesian component along x, y and z; they decide the sign of each mirror
// image and on which planes the component is absent.
struct Powers {
    int8_t x = 0, y = 0, z = 0;
    bool operator==(const Powers&) const = default;
};

// The tables of one element in column order, with the powers of each column.
struct ElementTables {
    std::vector<OctantTable> tables;
    std::vector<Powers> powers;

    // One shell's tables with the powers of its components (a component without powers is even).
    void Add(std::vector<OctantTable> shell, const std::vector<Powers>& components) {
        for (size_t n = 0; n < shell.size(); ++n) {
            tables.push_back(std::move(shell[n]));
            powers.push_back(n < components.size() ? components[n] : Powers{});
        }
    }
};

}  // namespace vexel
