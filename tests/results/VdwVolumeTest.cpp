/*
 * Checks the van der Waals volume of small models against closed formulas and against the text
 * written to the log. VolumeOf builds a model from atom and CONECT lines and runs ComputeVdwVolume
 * on its context, returning the result while the log stays in the ModelWorld for the test to
 * search. The expected values rest on one rule: overlap is taken off for bonded pairs, and atoms
 * without a bond count as whole spheres and raise a warning.
 */
#include "results/VdwVolume.h"

#include <gtest/gtest.h>

#include <cmath>

#include "settings/VdwRadii.h"
#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::ModelWorld;

// The closed-form volume of the union of two spheres d apart.
double UnionOfTwoSpheres(double r1, double r2, double d) {
    const double v = 4 * M_PI / 3 * (r1 * r1 * r1 + r2 * r2 * r2);
    // Spheres that touch or stand apart share nothing, and the lens formula below must not be used
    // for them.
    if (d >= r1 + r2) return v;
    // Holds for spheres that cross, so d must be above zero and neither sphere may lie inside the
    // other. For two radii of 1.7 at 1.54 the spheres sum to 41.159 and the lens is 7.554, leaving
    // 33.605.
    const double lens = M_PI * (r1 + r2 - d) * (r1 + r2 - d) *
                        (d * d + 2 * d * r2 - 3 * r2 * r2 + 2 * d * r1 + 6 * r1 * r2 - 3 * r1 * r1) / (12 * d);
    return v - lens;
}

// Atoms at their places, bonded as the CONECT lines say.
VdwVolumeResult VolumeOf(ModelWorld& w, const std::vector<std::string>& lines) {
    test::Build(w, lines);
    ModelContext ctx = w.Context();
    return ComputeVdwVolume(ctx);
}

// The number is left-justified in ten columns, so zero is followed by five spaces before the unit,
// and a search for the line must include them.
std::string VolumeLine(double v) { return "Van der Waals Volume :  " + Format("%-10.3f", v) + "Ang**3"; }

TEST(VdwVolume, DiatomicsAreTheUnionOfTwoSpheres) {
    struct Case {
        const char *A, *B;
        double D;
    };
    for (const Case& c : {Case{"C", "C", 1.54}, Case{"C", "C", 1.2}, Case{"C", "H", 1.09}, Case{"O", "H", 0.96},
                          Case{"N", "N", 1.1}, Case{"C", "Cl", 1.78}, Case{"S", "S", 2.05}}) {
        ModelWorld w;
        // The bond is given from both ends. The radii on the expected side come from the same
        // settings as the computation, so the test checks geometry and not the radius table.
        const VdwVolumeResult r =
            VolumeOf(w, {test::Short(1, c.A, 0, 0, 0), test::Short(2, c.B, c.D, 0, 0), test::Conect({1, 2}), test::Conect({2, 1})});
        SCOPED_TRACE(std::string(c.A) + c.B);
        ASSERT_TRUE(r.Computed);
        EXPECT_NEAR(r.Volume, UnionOfTwoSpheres(VdwRadius(w.settings, c.A), VdwRadius(w.settings, c.B), c.D), 1e-9);
        EXPECT_FALSE(r.IsolatedAtom);
    }
}

// The figures of the description: one hydrogen, two unbonded hydrogens, ethane's C-C.
TEST(VdwVolume, FiguresAndTheIsolatedAtomWarning) {
    struct Case {
        std::vector<std::string> Lines;
        const char* Volume;
        bool Isolated;
    };
    // One hydrogen of radius 1.2 gives 4/3 pi 1.728 = 7.238. Two of them 0.74 apart overlap
    // heavily, yet give exactly twice that, because no bond joins them.
    const std::vector<Case> cases = {
        {{test::Short(1, "H", 0, 0, 0)}, "7.238     ", true},
        {{test::Short(1, "H", 0, 0, 0), test::Short(2, "H", 0.74, 0, 0)}, "14.476    ", true},
        {{test::Short(1, "C", 0, 0, 0), test::Short(2, "C", 1.54, 0, 0), test::Conect({1, 2}), test::Conect({2, 1})},
         "33.605    ", false},
    };
    for (const Case& c : cases) {
        ModelWorld w;
        const VdwVolumeResult r = VolumeOf(w, c.Lines);
        EXPECT_TRUE(w.log.Contains(std::string("Van der Waals Volume :  ") + c.Volume + "Ang**3")) << c.Volume;
        EXPECT_EQ(r.IsolatedAtom, c.Isolated);
        EXPECT_EQ(w.log.Contains("********** There is an isolated atom. **********"), c.Isolated);
    }
}

// A TER record's dummy atom takes vdw_X and, having no bond, raises the warning.
TEST(VdwVolume, TerDummyTakesTheDefaultRadius) {
    ModelWorld w;
    // Set to a value unlike carbon's 1.7, so the dummy's share of the sum can be told apart. With
    // no bond between the two, the expected volume is a plain sum of spheres.
    w.settings.vdw_X = 2.5;
    const VdwVolumeResult r = VolumeOf(w, {test::Atom(1, " CA ", "GLY", 'A', 1, 1, 2, 3), test::Ter(2, "GLY", 'A', 1)});
    ASSERT_EQ(w.mol.AtomSymbol[1], "Du");
    EXPECT_NEAR(r.Volume, 4 * M_PI / 3 * (1.7 * 1.7 * 1.7 + 2.5 * 2.5 * 2.5), 1e-9);
    EXPECT_TRUE(r.IsolatedAtom);
    EXPECT_TRUE(w.log.Contains("total volume is overestimated in such a case."));
}

// Two bonded atoms at one point have no cap plane: their serials are named, no volume logged.
TEST(VdwVolume, BondedAtomsAtOnePointGiveNoVolume) {
    ModelWorld w;
    // The bond 1-2 has length 1 and is ordinary; the pair 2-3 at distance 0 is enough to stop the
    // whole computation.
    const VdwVolumeResult r = VolumeOf(w, {test::Short(1, "O", 0, 0, 0), test::Short(2, "C", 1, 0, 0), test::Short(3, "C", 1, 0, 0),
                                           test::Conect({1, 2}), test::Conect({2, 1, 3}), test::Conect({3, 2})});
    EXPECT_FALSE(r.Computed);
    EXPECT_TRUE(w.log.Contains("Warning: Atoms #2 and #3 are bonded and stand at one point"));
    for (const std::string& e : w.log.Entries()) EXPECT_EQ(e.find("Van der Waals Volume"), std::string::npos) << e;
}

TEST(VdwVolume, EmptyModelAndPreciseCoordinates) {
    ModelWorld w;
    ModelContext ctx = w.Context();
    const VdwVolumeResult empty = ComputeVdwVolume(ctx);
    // An empty model counts as computed with volume 0, unlike coincident bonded atoms, which leave
    // Computed false.
    EXPECT_TRUE(empty.Computed);
    EXPECT_EQ(empty.Volume, 0);
    EXPECT_TRUE(w.log.Contains(VolumeLine(0)));
    EXPECT_FALSE(w.log.Contains("********** There is an isolated atom. **********"));
    // The unrounded coordinates of a reader come before the model's three decimals.
    ModelWorld p;
    test::Build(p, {test::Short(1, "C", 0, 0, 0), test::Short(2, "C", 1.5, 0, 0), test::Conect({1, 2}), test::Conect({2, 1})});
    // The model was built with 1.5, and these arrays hold one entry per atom. The extra 0.0004
    // changes the volume by about 0.003, far above the 1e-9 tolerance, so using the rounded
    // coordinate would fail.
    p.mol.InputX = {0, 1.5004};
    p.mol.InputY = {0, 0};
    p.mol.InputZ = {0, 0};
    p.mol.HasInputCoords = true;
    ModelContext pc = p.Context();
    EXPECT_NEAR(ComputeVdwVolume(pc).Volume, UnionOfTwoSpheres(1.7, 1.7, 1.5004), 1e-9);
}

}  // namespace
}  // namespace vexel
