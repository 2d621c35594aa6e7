#include "biopolymer/BackbonePresets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexel {
namespace {

// The standard secondary-structure backbone angles of the textbooks (phi, psi).
TEST(BackbonePresets, HelixAndStrandPresetsHaveThePublishedAngles) {
    struct Case {
        const char* caption;
        int item;
        bool strand;
        int phi, psi;
    };
    const std::vector<Case> cases = {
        {"Alpha Helix (3.6/13)", 0, false, -57, -47},
        {"310-Helix (3.0/10)", 1, false, -49, -26},
        {"Antiparallel Beta", 0, true, -139, 135},
        {"Parallel Beta", 1, true, -119, 113},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const BackboneAngles a = c.strand ? StrandPreset(c.item) : HelixPreset(c.item);
        EXPECT_EQ(a.Phi, c.phi);
        EXPECT_EQ(a.Psi, c.psi);
        EXPECT_EQ(std::string(c.strand ? kStrandPresets[static_cast<size_t>(c.item)].Caption
                                       : kHelixPresets[static_cast<size_t>(c.item)].Caption),
                  c.caption);
    }
    // The builder's own omegas: trans for the helices, -178 for the two beta strands.
    EXPECT_EQ(HelixPreset(0).Omega, 180);
    EXPECT_EQ(StrandPreset(0).Omega, -178);
    EXPECT_EQ(StrandPreset(1).Omega, -178);
    EXPECT_EQ(StrandPreset(2), (BackboneAngles{-135, -135, 180}));
}

// Types I and II of the turn literature (residues i+1 and i+2), and their mirror forms I' and II'.
TEST(BackbonePresets, BetaTurnsHaveThePublishedAnglesAndTheirMirrorForms) {
    struct Case {
        const char* type;
        int item;
        bool third, inverse;
        BackboneAngles angles;
    };
    const std::vector<Case> cases = {
        {"I, i+1", 0, false, false, {-60, -30, 180}},  {"I, i+2", 0, true, false, {-90, 0, 180}},
        {"II, i+1", 1, false, false, {-60, 120, 180}}, {"II, i+2", 1, true, false, {80, 0, 180}},
        {"I', i+1", 0, false, true, {60, 30, 180}},    {"I', i+2", 0, true, true, {90, 0, 180}},
        {"II', i+1", 1, false, true, {60, -120, 180}}, {"II', i+2", 1, true, true, {-80, 0, 180}},
        // Only I, II, III and V have a mirror form; the cis turns put omega 0 before the third residue.
        {"VIa", 4, false, true, {-60, 120, 0}},        {"VIa, i+2", 4, true, false, {-90, 0, 180}},
        {"VIb", 5, false, false, {-120, 120, 0}},      {"VIII, i+2 inverse", 6, true, true, {-120, 120, 180}},
        // No type chosen: the last row, "Type VIII".
        {"none", -1, false, false, {-60, -30, 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(BetaTurnPreset(c.item, c.third, c.inverse), c.angles);
    }
    // Every mirror form that exists negates both angles of the residue.
    for (int item = 0; item < 4; ++item) {
        for (bool third : {false, true}) {
            const BackboneAngles a = BetaTurnPreset(item, third, false), m = BetaTurnPreset(item, third, true);
            EXPECT_EQ(m.Phi, -a.Phi);
            EXPECT_EQ(m.Psi, -a.Psi);
        }
    }
}

TEST(BackbonePresets, NoItemSelectedTakesTheLastRow) {
    EXPECT_EQ(HelixPreset(-1), (BackboneAngles{57, 47, 180}));
    EXPECT_EQ(HelixPreset(8), (BackboneAngles{57, 47, 180}));
    EXPECT_EQ(StrandPreset(-1), (BackboneAngles{-180, 180, 180}));
}

}  // namespace
}  // namespace vexel
