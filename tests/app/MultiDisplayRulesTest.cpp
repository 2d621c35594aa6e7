// The rules of the orbital multi-display windows: names, lobe style, projection, camera and the
// click that copies a stored lobe set into the main view.
#include <gtest/gtest.h>

#include <cmath>

#include "app/MultiDisplayRules.h"

namespace vexel {
namespace {

// The number in both names is k + 63, so window 1 is 64 and window 20 is 83.
TEST(MultiDisplayNames, WindowKIsClassNumberSixtyThreePlusK) {
    const struct {
        int k;
        const char *cls, *form;
    } cases[] = {{1, "TForm64", "Form64"}, {2, "TForm65", "Form65"}, {20, "TForm83", "Form83"}};
    for (const auto& c : cases) {
        EXPECT_EQ(MultiDisplayClassName(c.k), c.cls);
        EXPECT_EQ(MultiDisplayFormName(c.k), c.form);
    }
}

// The table runs through the flag combinations that matter: marbles win even when all three flags
// are set, and points are also the fallback when none is. MOPointSize2 never changes the style.
TEST(MultiDisplayLobeStyles, MarblesWinOverMeshAndMeshOverPoints) {
    const struct {
        bool marble, mesh, size2;
        MultiDisplayLobeStyle style;
    } cases[] = {
        {true, false, false, MultiDisplayLobeStyle::Marbles}, {true, true, true, MultiDisplayLobeStyle::Marbles},
        {false, true, false, MultiDisplayLobeStyle::Mesh},    {false, true, true, MultiDisplayLobeStyle::Mesh},
        {false, false, true, MultiDisplayLobeStyle::Points},  {false, false, false, MultiDisplayLobeStyle::Points},
    };
    for (const auto& c : cases) {
        SessionState s;
        s.ShowMOMarble = c.marble;
        s.ShowMOMesh = c.mesh;
        s.MOPointSize2 = c.size2;
        EXPECT_EQ(LobeStyleOf(s), c.style) << c.marble << c.mesh << c.size2;
    }
}

// Where a model point lands in a client of w x h pixels.
void Place(const TRotmat& projection, const TRotmat& modelView, int w, int h, double x, double y, double z,
           double& wx, double& wy) {
    double depth;
    // A fatal assertion may stand only in a function returning void, which is why the results come
    // back through references. On failure it leaves just this helper, and the caller goes on.
    ASSERT_TRUE(ProjectToWindow(projection, modelView, w, h, x, y, z, wx, wy, depth));
}

TEST(MultiDisplayProjections, OrthographicBoxIgnoresTheAspect) {
    // a = |EyeZdiff + 2|: the box edge x = a lands on the client's right edge whatever its shape.
    const struct {
        double eyeZdiff;
        int w, h;
    } cases[] = {{0, 192, 175}, {0, 180, 100}, {-5, 180, 100}, {3, 100, 180}};
    for (const auto& c : cases) {
        // Half the width of the box: 2 for an eyeZdiff of 0, 3 for -5 and 5 for 3.
        const double a = std::fabs(c.eyeZdiff + 2);
        const TRotmat p = MultiDisplayProjection(true, c.eyeZdiff, c.w, c.h);
        const TRotmat mv = MultiDisplayModelView(IdentityMatrix(), c.eyeZdiff);
        double wx, wy;
        // Window y runs downwards, so the corner (a, a) lands at the right end of row 0 and (-a,
        // -a) at the left end of row h. Client shapes such as 180 x 100 would break this if the
        // aspect entered the matrix.
        Place(p, mv, c.w, c.h, a, a, 0, wx, wy);
        EXPECT_NEAR(wx, c.w, 1e-9) << c.eyeZdiff << " " << c.w;
        EXPECT_NEAR(wy, 0, 1e-9);
        Place(p, mv, c.w, c.h, -a, -a, 0, wx, wy);
        EXPECT_NEAR(wx, 0, 1e-9);
        EXPECT_NEAR(wy, c.h, 1e-9);
    }
}

TEST(MultiDisplayProjections, PerspectiveIsFortyFiveDegreesWithTheClientsAspect) {
    const struct {
        int w, h;
        double aspect;
    } cases[] = {{192, 175, 192.0 / 175}, {180, 100, 1.8}, {0, 0, 1}, {100, 0, 1}};
    // A client without height, as in the last two cases, counts as square, which avoids a division
    // by zero.
    for (const auto& c : cases) {
        const TRotmat p = MultiDisplayProjection(false, 0, c.w, c.h);
        // The cotangent of half the opening angle, about 2.414. The vertical scale is f itself and
        // the horizontal one f / aspect, so a client of 180 x 100 gives about 1.341.
        const double f = 1 / std::tan(22.5 * std::acos(-1.0) / 180);
        EXPECT_NEAR(p[5], f, 1e-12);
        EXPECT_NEAR(p[0], f / c.aspect, 1e-12) << c.w << "x" << c.h;
        // This element carries -z into w, which makes the later division by w shrink distant
        // points.
        EXPECT_EQ(p[11], -1);
        for (double v : p) EXPECT_TRUE(std::isfinite(v));
    }
    // A zero box never gives a NaN.
    for (double v : MultiDisplayProjection(true, -2, 10, 10)) EXPECT_TRUE(std::isfinite(v));
}

TEST(MultiDisplayCamera, EyeSitsFiveAboveTheLookAtPointAndTheRotationFollows) {
    const struct {
        double eyeZdiff;
        double z;  // a model point on the axis
        double eyeDepth;
    } cases[] = {{-5, -5, -5}, {-5, 0, 0}, {0, 0, -5}, {10, 10, -5}};
    for (const auto& c : cases) {
        // The depth in eye space is z - eyeZdiff - 5. For eyeZdiff -5, a point at -5 comes out at
        // -5 and a point at 0 lies exactly at the eye, with depth 0.
        const auto e = MatApply(MultiDisplayModelView(IdentityMatrix(), c.eyeZdiff), 0, 0, c.z);
        EXPECT_NEAR(e[2], c.eyeDepth, 1e-12) << c.eyeZdiff;
    }
    // Half a turn about y puts +x on the left.
    TRotmat turn = IdentityMatrix();
    // Negating the x and z diagonal elements is a rotation by 180 degrees about y; negating only
    // one would be a mirror image.
    turn[0] = -1;
    turn[10] = -1;
    const auto e = MatApply(MultiDisplayModelView(turn, 0), 1, 0, 0);
    EXPECT_NEAR(e[0], -1, 1e-12);
}

// Builds a slot whose values all follow from base, so a test can tell where a copied number came
// from. The positive and negative lobes differ in length, which would reveal a count used for the
// wrong one.
LobeSet SampleSlot(double base) {
    LobeSet l;
    l.MOPosDotX = {base, base + 1};
    l.MOPosDotY = {0, 0};
    l.MOPosDotZ = {1, 2};
    l.MONegDotX = {-base};
    l.MONegDotY = {0};
    l.MONegDotZ = {3};
    // The two rows are the two ends of a segment: column i of row 0 and of row 1 belong together.
    for (int r = 0; r < 2; ++r) {
        l.MOPosMeshX[r] = {base + r, base + 2 + r, 99};  // a third entry beyond the count
        l.MOPosMeshY[r] = {0, 0, 99};
        l.MOPosMeshZ[r] = {0, 0, 99};
        l.MONegMeshX[r] = {-base};
        l.MONegMeshY[r] = {0};
        l.MONegMeshZ[r] = {0};
    }
    // One less than the row length, so the entry 99 is stored but does not belong to the mesh.
    l.MOPosMeshCount = 2;
    l.MONegMeshCount = 1;
    return l;
}

TEST(MultiDisplayClick, BringsBackExactlyTheSlotsPointsAndSegments) {
    LobeSlots slots;
    // Windows count from 1 and slots from 0, so window 3 below reads slot 2.
    slots.LobeSlot[2] = SampleSlot(3);
    SessionState s;
    // Longer than the list that replaces it, so leftovers of the earlier orbital would show in the
    // comparison.
    s.MOPosDotX = {7, 7, 7, 7};  // another orbital shown before
    s.MOPosMeshCount = 9;
    s.MOLobesReady = false;
    s.ShowMOMesh = true;
    CopyLobeSlotToMainView(slots, 3, s);
    EXPECT_EQ(s.MOPosDotX, (std::vector<double>{3, 4}));
    EXPECT_EQ(s.MOPosDotZ, (std::vector<double>{1, 2}));
    EXPECT_EQ(s.MONegDotX, (std::vector<double>{-3}));
    EXPECT_EQ(s.MOPosMeshCount, 2);
    EXPECT_EQ(s.MONegMeshCount, 1);
    // With base 3 the starts are 3 and 5 and the ends 4 and 6. The 99 beyond the count is dropped,
    // so the rows shrink to the count.
    EXPECT_EQ(s.MOPosMeshX[0], (std::vector<double>{3, 5}));
    EXPECT_EQ(s.MOPosMeshX[1], (std::vector<double>{4, 6}));
    EXPECT_EQ(s.MONegMeshX[1], (std::vector<double>{-3}));
    // The flags are the main view's own.
    EXPECT_FALSE(s.MOLobesReady);
    EXPECT_TRUE(s.ShowMOMesh);
}

TEST(MultiDisplayClick, CountsBeyondTheRowsAndSlotsOutsideTheRangeAreSafe) {
    const struct {
        int k;
        int32_t posCount;
        int32_t expectCount;
    } cases[] = {{1, 2, 2}, {1, 50, 3}, {1, -4, 0}, {0, 2, 9}, {21, 2, 9}};
    for (const auto& c : cases) {
        LobeSlots slots;
        slots.LobeSlot[0] = SampleSlot(1);
        slots.LobeSlot[0].MOPosMeshCount = c.posCount;
        SessionState s;
        s.MOPosMeshCount = 9;
        CopyLobeSlotToMainView(slots, c.k, s);
        EXPECT_EQ(s.MOPosMeshCount, c.expectCount) << c.k << " " << c.posCount;
        // For a valid window the stored count and the row length have to agree, since code that
        // draws by the count would otherwise run past the row.
        if (c.k == 1) {
            EXPECT_EQ(s.MOPosMeshX[0].size(), size_t(c.expectCount));
        }
    }
}

TEST(MultiDisplayClick, AnEmptySlotEmptiesTheMainViewsLobes) {
    LobeSlots slots;
    SessionState s;
    s.MOPosDotX = {1};
    s.MONegMeshCount = 4;
    // Window 20 is the last valid one and its slot was never filled. Unlike a number outside the
    // range it is still copied, so the earlier lobes disappear.
    CopyLobeSlotToMainView(slots, 20, s);
    EXPECT_TRUE(s.MOPosDotX.empty());
    EXPECT_EQ(s.MONegMeshCount, 0);
}

}  // namespace
}  // namespace vexel
