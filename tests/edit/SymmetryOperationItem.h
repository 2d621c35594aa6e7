#pragma once
// The item of the symmetry operation list that has a caption.
#include <gtest/gtest.h>

#include <string>

#include "edit/SymmetryOperations.h"

namespace vexel::test {

inline int Item(const std::string& caption) {
    const auto& c = SymmetryOperationCaptions();
    for (size_t i = 0; i < c.size(); ++i)
        if (c[i] == caption) return static_cast<int>(i);
    ADD_FAILURE() << "no operation " << caption;
    return -1;
}

}  // namespace vexel::test
