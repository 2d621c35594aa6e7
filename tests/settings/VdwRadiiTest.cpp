/*
 * Radii are looked up by exact spelling: "Cl" and "CL" both match, while "cl", "c", the empty
 * symbol and unlisted elements take vdw_X.
 */
#include "settings/VdwRadii.h"

#include <gtest/gtest.h>

namespace vexel {
namespace {

TEST(VdwRadii, LookupBySymbol) {
    Settings s;
    s.vdw_Cl = 1.75;
    s.vdw_X = 2.0;
    struct Case {
        const char* Symbol;
        double Radius;
    };
    for (const Case& c : {Case{"H", 1.2}, Case{"C", 1.7}, Case{"Cl", 1.75}, Case{"CL", 1.75}, Case{"cl", 2.0}, Case{"cL", 2.0},
                          Case{"Du", 2.0}, Case{"Fe", 2.0}, Case{"c", 2.0}, Case{"X", 2.0}, Case{"", 2.0}, Case{"ZN", 1.39}})
        EXPECT_DOUBLE_EQ(VdwRadius(s, c.Symbol), c.Radius) << c.Symbol;
    // A changed fallback must show at the next lookup.
    s.vdw_X = 3.0;
    EXPECT_DOUBLE_EQ(VdwRadius(s, "Du"), 3.0);
}

}  // namespace
}  // namespace vexel
