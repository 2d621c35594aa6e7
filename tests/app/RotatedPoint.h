#pragma once
// A point turned by a view matrix, for the tests of the view's turns.
#include <array>

#include "app/ViewState.h"

namespace vexel::test {

inline std::array<double, 3> Rotate(const TRotmat& m, double x, double y, double z) {
    const auto r = MatApply(m, x, y, z, 0);
    return {r[0], r[1], r[2]};
}

}  // namespace vexel::test
