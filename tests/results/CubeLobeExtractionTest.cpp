// The lobes of one cube orbital: the shells, the scan order, the mesh bounds, the stored sets
// and the refusals.
#include "results/CubeLobeExtraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <tuple>

#include "platform/Exceptions.h"
#include "results/GaussianCubeOrbitals.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

// An orbital grid of nx x ny x nz points with `orbitals` values per point, all zero.
CubeGrid LobeTestGrid(int nx, int ny, int nz, int orbitals, double step = 1.0, double origin = 0.0) {
    CubeGrid g;
    g.nxcube = nx;
    g.nycube = ny;
    g.nzcube = nz;
    g.CubeOriginX = g.CubeOriginY = g.CubeOriginZ = origin;
    g.CubeStepX = g.CubeStepY = g.CubeStepZ = step;
    // CubeFrameOf works from the grid itself, so the counts, origin and steps above have to be set
    // before this call. The tests later read point coordinates back through this frame.
    g.OrbitalFrame = CubeFrameOf(g);
    g.CubeMOCount = orbitals;
    // The list holds orbital numbers from 1 up, while a request names an orbital by its position
    // from 0: with two orbitals, position 1 is number 2 and position 2 is already beyond the list.
    for (int m = 0; m < orbitals; ++m) g.CubeMOList.push_back(m + 1);
    // The cast comes first so that the whole product is computed in size_t rather than int. The
    // size has to match the frame times the orbital count, or the extraction answers NoGrid.
    g.CubeValues.assign(static_cast<size_t>(nx) * ny * nz * orbitals, 0.0);
    return g;
}

// Returns a reference into CubeValues, so a test can assign through it; it is good only until that
// vector is resized or replaced. Going through CubeValueIndex keeps the storage order out of the
// tests.
double& LobeValue(CubeGrid& g, int i, int j, int k, int m = 0) { return g.CubeValues[CubeValueIndex(g, i, j, k, m)]; }

// f and t bound the shells in units of the orbital value, and c is the longest mesh segment in
// Angstrom, although grid steps are in bohr. Slot numbers start at 1, so the default 0 stores the
// lobes in no slot.
CubeLobeRequest LobeRequest(double f, double t, double c, int orbital = 0, int slot = 0) {
    CubeLobeRequest r;
    r.IsoValue = f;
    r.Thickness = t;
    r.MeshCriterion = c;
    r.Orbital = orbital;
    r.LobeSlotIndex = slot;
    return r;
}

CubeLobeHooks LobeHooks(bool mesh) {
    CubeLobeHooks h;
    // The flag is captured by value because the hook is called after this function has returned.
    h.MeshWanted = [mesh] { return mesh; };
    return h;
}

// Keeps one session and one set of slots across several calls of Run, so a test can check what a
// later extraction replaces and what it leaves from the earlier one. A fresh LobeRun starts with
// nothing stored.
struct LobeRun {
    SessionState s;
    LobeSlots slots;
    CubeLobeResult Run(const CubeGrid& g, const CubeLobeRequest& r, const CubeLobeHooks& h) {
        return ExtractCubeMOGrid4IsoSurface(g, r, h, s, slots);
    }
};

// The positive shell is f < v < f + t and the negative one is the same range mirrored through
// zero. With f = -0.01 and t = 0.02 both become -0.01 to 0.01, so v = 0 lies in both and must be
// counted once, as positive. A zero or negative thickness leaves no value strictly between the
// bounds, and a NaN fails each comparison.
TEST(CubeLobeShells, BoundsAreStrictAndAPointInBothShellsIsPositive) {
    struct Case {
        const char* what;
        double f, t, v;
        int pos, neg;
    } cases[] = {
        {"inside the positive shell", 0.006, 0.003, 0.007, 1, 0},
        {"at f", 0.006, 0.003, 0.006, 0, 0},
        {"at f + t", 0.006, 0.003, 0.006 + 0.003, 0, 0},
        {"inside the negative shell", 0.006, 0.003, -0.007, 0, 1},
        {"at -f", 0.006, 0.003, -0.006, 0, 0},
        {"at -(f + t)", 0.006, 0.003, -(0.006 + 0.003), 0, 0},
        {"zero thickness", 0.006, 0.0, 0.006, 0, 0},
        {"negative thickness", 0.006, -0.001, 0.0055, 0, 0},
        {"negative f: in both shells, positive only", -0.01, 0.02, 0.0, 1, 0},
        {"not a number", 0.006, 0.003, std::nan(""), 0, 0},
    };
    for (const Case& c : cases) {
        CubeGrid g = LobeTestGrid(1, 1, 1, 1);
        LobeValue(g, 0, 0, 0) = c.v;
        LobeRun run;
        run.Run(g, LobeRequest(c.f, c.t, 0.4), LobeHooks(false));
        EXPECT_EQ(static_cast<int>(run.s.MOPosDotX.size()), c.pos) << c.what;
        EXPECT_EQ(static_cast<int>(run.s.MONegDotX.size()), c.neg) << c.what;
        // The lobes count as ready even when no point fell in a shell: an empty result is still a
        // completed run.
        EXPECT_TRUE(run.s.MOLobesReady) << c.what;
    }
}

TEST(CubeLobeShells, PointsStandInScanOrderInAngstromOfTheChosenOrbital) {
    // Two points per axis from -1.0 bohr in steps of 0.5 give -1.0 and -0.5 bohr, stored as about
    // -0.529 and -0.265 Angstrom. The nonzero origin shows that it is added before the conversion.
    CubeGrid g = LobeTestGrid(2, 2, 2, 2, 0.5, -1.0);
    // Orbital 1 (the second) is inside the shell everywhere, orbital 0 nowhere.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k) LobeValue(g, i, j, k, 1) = 0.007;
    LobeRun run;
    run.Run(g, LobeRequest(0.006, 0.003, 0.4, 1), LobeHooks(false));
    ASSERT_EQ(run.s.MOPosDotX.size(), 8u);
    size_t n = 0;
    // Here n runs along with the loops, k fastest, so a change in scan order would fail even if
    // the same eight points were found.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (int k = 0; k < 2; ++k, ++n) {
                EXPECT_DOUBLE_EQ(run.s.MOPosDotX[n], (i * 0.5 - 1.0) * 0.529177249) << n;
                EXPECT_DOUBLE_EQ(run.s.MOPosDotY[n], (j * 0.5 - 1.0) * 0.529177249) << n;
                EXPECT_DOUBLE_EQ(run.s.MOPosDotZ[n], (k * 0.5 - 1.0) * 0.529177249) << n;
            }
    // The same grid with the other orbital, whose values are all zero, finds nothing. This fails
    // if the orbital position is ignored when a value is looked up.
    LobeRun other;
    other.Run(g, LobeRequest(0.006, 0.003, 0.4, 0), LobeHooks(false));
    EXPECT_TRUE(other.s.MOPosDotX.empty());
    EXPECT_EQ(run.s.MOLobesSource, kCubeLobesSource);
}

// n points in a row along z, 0.2 Angstrom apart, all in the positive shell.
CubeGrid LobeRow(int n) {
    // The step is divided by the bohr length because the grid is in bohr while mesh distances are
    // measured in Angstrom; the points then stand at 0, 0.2, 0.4 and so on.
    CubeGrid g = LobeTestGrid(1, 1, n, 1, 0.2 / 0.529177249);
    for (int k = 0; k < n; ++k) LobeValue(g, 0, 0, k) = 0.007;
    return g;
}

// A pair is joined when 0.17 squared < d squared < c squared. For d = 0.2 and c = 0.4 that is
// 0.0289 < 0.04 < 0.16, one segment. Squaring drops the sign of c, and c = 0 leaves no distance
// that could pass.
TEST(CubeLobeMesh, SquaredBoundsAreStrictAndTheCriterionActsByItsSize) {
    // Two points; the step is chosen so that the pair lies near a bound.
    const double lower = 0.17 / 0.529177249;
    struct Case {
        const char* what;
        double step;  // bohr
        double c;     // NaN: the exact distance of the pair
        int segments;
    } cases[] = {
        {"inside", 0.2 / 0.529177249, 0.4, 1},
        {"just below the lower bound", std::nextafter(lower, 0.0) * (1 - 1e-12), 0.4, 0},
        {"just above the lower bound", lower * (1 + 1e-12), 0.4, 1},
        {"squared distance equal to c squared", 0.3 / 0.529177249, std::nan(""), 0},
        {"negative criterion acts as its size", 0.2 / 0.529177249, -0.4, 1},
        {"criterion zero", 0.2 / 0.529177249, 0.0, 0},
    };
    for (const Case& c : cases) {
        CubeGrid g = LobeTestGrid(1, 1, 2, 1, c.step);
        LobeValue(g, 0, 0, 0) = LobeValue(g, 0, 0, 1) = 0.007;
        // The criterion is taken from the frame's own coordinates so that both squares come from
        // the same double. A typed 0.3 could differ in the last bits and land on either side of
        // the strict bound.
        const double exact = g.OrbitalFrame.Z(1) - g.OrbitalFrame.Z(0);
        LobeRun run;
        const CubeLobeResult r = run.Run(g, LobeRequest(0.006, 0.003, std::isnan(c.c) ? exact : c.c), LobeHooks(true));
        // A mesh without segments still counts as built; MeshBuilt tells that the step ran, not
        // that it joined anything.
        EXPECT_TRUE(r.MeshBuilt) << c.what;
        EXPECT_EQ(run.s.MOPosMeshCount, c.segments) << c.what;
    }
}

TEST(CubeLobeMesh, SegmentsFollowThePairLoopOrder) {
    CubeGrid g = LobeRow(4);
    LobeRun run;
    // Points 0 and 3 are 0.6 apart, and 0.36 is above 0.25, so five of the six pairs remain.
    run.Run(g, LobeRequest(0.006, 0.003, 0.5), LobeHooks(true));
    // Pairs 0.2 and 0.4 apart: (0,1) (0,2) (1,2) (1,3) (2,3).
    const std::vector<std::pair<int, int>> expected{{0, 1}, {0, 2}, {1, 2}, {1, 3}, {2, 3}};
    ASSERT_EQ(run.s.MOPosMeshCount, 5);
    for (size_t s = 0; s < expected.size(); ++s) {
        // Index 0 of the mesh array holds the start of each segment and index 1 its end. Comparing
        // z is enough, since the row has one x and one y.
        EXPECT_DOUBLE_EQ(run.s.MOPosMeshZ[0][s], run.s.MOPosDotZ[static_cast<size_t>(expected[s].first)]) << s;
        EXPECT_DOUBLE_EQ(run.s.MOPosMeshZ[1][s], run.s.MOPosDotZ[static_cast<size_t>(expected[s].second)]) << s;
    }
    EXPECT_TRUE(run.s.ShowMOMesh);
    EXPECT_TRUE(run.s.MOMeshOfDots);
}

// The limit lies between 99 and 100 segments: 100 points give 99 and the warning, 101 points give
// 100 and none. The negative phase is empty throughout, so one phase with enough segments is
// sufficient to avoid the message.
TEST(CubeLobeMesh, TooFewSegmentsInBothPhasesGiveTheWarning) {
    struct Case {
        int positivePoints;
        bool warned;
    } cases[] = {{0, true}, {100, true}, {101, false}};
    for (const Case& c : cases) {
        CubeGrid g = LobeRow(c.positivePoints > 0 ? c.positivePoints : 1);
        // A row needs at least one point, so the case without positive points clears the value of
        // a one-point row instead.
        if (c.positivePoints == 0) LobeValue(g, 0, 0, 0) = 0;
        LobeRun run;
        // Neighbours only: n points give n - 1 segments.
        const CubeLobeResult r = run.Run(g, LobeRequest(0.006, 0.003, 0.3), LobeHooks(true));
        EXPECT_EQ(r.Message == kCubeMeshTooFewBox, c.warned) << c.positivePoints;
        EXPECT_TRUE(run.s.MOLobesReady);
    }
}

TEST(CubeLobeMesh, BeyondTheSegmentCapTheMeshIsRefusedAndTheLastOneKept) {
    CubeGrid g = LobeRow(4);
    LobeRun run;
    run.Run(g, LobeRequest(0.006, 0.003, 0.5), LobeHooks(true));
    ASSERT_EQ(run.s.MOPosMeshCount, 5);
    CubeLobeHooks h = LobeHooks(true);
    h.MaxMeshSegments = 2;
    // Three points give the pairs 0.2, 0.2 and 0.4 apart, three segments against a cap of two.
    const CubeLobeResult r = run.Run(LobeRow(3), LobeRequest(0.006, 0.003, 0.5), h);
    EXPECT_TRUE(r.MeshRefused);
    EXPECT_FALSE(r.MeshBuilt);
    EXPECT_FALSE(r.Message.empty());
    EXPECT_EQ(run.s.MOPosMeshCount, 5);
    EXPECT_EQ(run.s.MOPosDotX.size(), 3u);
    // The points are now the three new ones while the mesh is still that of the earlier four, so
    // the flag has to say that the two no longer belong together.
    EXPECT_FALSE(run.s.MOMeshOfDots);
}

TEST(CubeLobeSlots, TheSlotTakesPointsAlwaysAndTheMeshOnlyWhenBuilt) {
    struct Case {
        const char* what;
        int slot;
        bool mesh;
        bool slotChanged, slotMeshChanged;
    } cases[] = {
        {"slot 3 with mesh", 3, true, true, true},
        {"slot 3 without mesh", 3, false, true, false},
        {"slot 0", 0, true, false, false},
        {"slot 21", 21, true, false, false},
        {"slot -1", -1, true, false, false},
    };
    for (const Case& c : cases) {
        LobeRun run;
        // An earlier run left a mesh of 5 segments on 4 points in the current set and slot 3.
        run.Run(LobeRow(4), LobeRequest(0.006, 0.003, 0.5, 0, 3), LobeHooks(true));
        run.Run(LobeRow(2), LobeRequest(0.006, 0.003, 0.5, 0, c.slot), LobeHooks(c.mesh));
        // Slot 3 of the request is element 2 of the array. Cases that name another slot must leave
        // it with the 4 points and 5 segments of the first run.
        const LobeSet& after = run.slots.LobeSlot[2];
        EXPECT_EQ(after.MOPosDotX.size(), c.slotChanged ? 2u : 4u) << c.what;
        EXPECT_EQ(after.MOPosMeshCount, c.slotMeshChanged ? 1 : 5) << c.what;
        // The current set follows the mesh flag alone, whatever the slot number. Without a mesh
        // the old 5 segments stay beside the 2 new points, here and in slot 3.
        EXPECT_EQ(run.s.MOPosMeshCount, c.mesh ? 1 : 5) << c.what;
        // A slot number out of range must be dropped, not wrapped or clamped onto some other slot.
        for (size_t k = 0; k < run.slots.LobeSlot.size(); ++k)
            if (k != 2) {
                EXPECT_TRUE(run.slots.LobeSlot[k].MOPosDotX.empty()) << c.what << k;
            }
        if (c.slotMeshChanged) {
            const LobeSet current = LobeSetOfSession(run.s);
            EXPECT_EQ(after.MOPosMeshZ, current.MOPosMeshZ) << c.what;
            EXPECT_EQ(after.MOPosDotZ, current.MOPosDotZ) << c.what;
        }
    }
}

TEST(CubeLobeRefusals, NoOrbitalOrNoGridChangesNothing) {
    struct Case {
        const char* what;
        int orbital;
        bool brokenGrid;
        CubeLobeOutcome outcome;
    } cases[] = {
        {"no orbital chosen", -1, false, CubeLobeOutcome::NoOrbital},
        {"beyond the list", 2, false, CubeLobeOutcome::NoOrbital},
        {"values that do not fill the frame", 0, true, CubeLobeOutcome::NoGrid},
    };
    for (const Case& c : cases) {
        CubeGrid g = LobeTestGrid(2, 2, 2, 2);
        LobeValue(g, 0, 0, 0) = 0.007;
        // One value short, 15 instead of 16, is enough for the grid to be refused.
        if (c.brokenGrid) g.CubeValues.pop_back();
        LobeRun run;
        // A marker value: had the run cleared or refilled the session before refusing, the 9.0
        // would be gone.
        run.s.MOPosDotX = {9.0};
        const CubeLobeResult r = run.Run(g, LobeRequest(0.006, 0.003, 0.4, c.orbital, 1), LobeHooks(true));
        EXPECT_EQ(r.Outcome, c.outcome) << c.what;
        EXPECT_FALSE(r.Message.empty()) << c.what;
        EXPECT_FALSE(run.s.MOLobesReady) << c.what;
        EXPECT_EQ(run.s.MOPosDotX, std::vector<double>{9.0}) << c.what;
        EXPECT_TRUE(run.slots.LobeSlot[0].MOPosDotX.empty()) << c.what;
    }
}

TEST(CubeLobeRefusals, AnEmptyGridGivesEmptyLobesAndTheWarning) {
    // No points and no values agree with each other, so this is a completed run and not NoGrid;
    // the warning comes from the mesh having no segments.
    CubeGrid g;
    g.CubeMOCount = 1;
    g.CubeMOList = {1};
    LobeRun run;
    const CubeLobeResult r = run.Run(g, LobeRequest(0.006, 0.003, 0.4), LobeHooks(true));
    EXPECT_EQ(r.Outcome, CubeLobeOutcome::Done);
    EXPECT_EQ(r.Message, kCubeMeshTooFewBox);
    EXPECT_TRUE(run.s.MOLobesReady);
    EXPECT_EQ(run.s.MOPosMeshCount, 0);
}

TEST(CubeLobeRequestTexts, ATextThatIsNotANumberThrowsBeforeAnythingChanges) {
    struct Case {
        const char *f, *t, *c;
        bool throws;
    } cases[] = {
        {"0.006", "0.003", "0.4", false},
        {"x", "0.003", "0.4", true},
        {"0.006", "", "0.4", true},
        {"0.006", "0.003", "0,4", true},
    };
    for (const Case& c : cases) {
        if (c.throws) {
            // A decimal comma and an empty text are refused just like letters. The reader gets
            // neither session nor slots, so a throw here leaves both as they were.
            EXPECT_THROW(ReadCubeLobeRequest(c.f, c.t, c.c, 0, 0), EConvertError) << c.f << c.t << c.c;
        } else {
            EXPECT_DOUBLE_EQ(ReadCubeLobeRequest(c.f, c.t, c.c, 0, 0).MeshCriterion, 0.4);
        }
    }
}

TEST(CubeLobePump, TheScanPumpsByTimeNotByPoint) {
    // A clock that moves on 10 ms at every reading: the pacer reads it once per row of z and
    // once after each pump.
    struct Case {
        int nx, ny;
        int pumps;
    } cases[] = {{1, 1, 0}, {1, 4, 0}, {1, 5, 1}, {2, 10, 4}};
    for (const Case& c : cases) {
        CubeGrid g = LobeTestGrid(c.nx, c.ny, 50, 1);
        // The time sits behind a shared pointer so that copies of the Clock hook all advance the
        // same clock.
        auto t = std::make_shared<std::chrono::steady_clock::time_point>();
        CubeLobeHooks h = LobeHooks(false);
        int pumps = 0;
        h.Pump = [&pumps] { ++pumps; };
        h.Clock = [t] {
            *t += std::chrono::milliseconds(10);
            return *t;
        };
        LobeRun run;
        run.Run(g, LobeRequest(0.006, 0.003, 0.4), h);
        // Four rows are 200 points and bring no pump, the fifth brings the first one, and twenty
        // rows bring four.
        EXPECT_EQ(pumps, c.pumps) << c.nx << "x" << c.ny;
    }
}

TEST(CubeLobePump, ALoadDuringThePumpStopsTheRunWithNothingChanged) {
    CubeGrid g = LobeTestGrid(2, 10, 4, 1);
    // This point is inside the shell from the start, so it would show up in the session if points
    // were stored there as they are found.
    LobeValue(g, 0, 0, 0) = 0.007;
    auto t = std::make_shared<std::chrono::steady_clock::time_point>();
    CubeLobeHooks h = LobeHooks(true);
    h.Clock = [t] {
        *t += std::chrono::milliseconds(60);
        return *t;
    };
    h.Pump = [&g] {
        CubeGrid fresh = LobeTestGrid(3, 3, 3, 1);
        // The assignment goes into the very object the running extraction refers to: 80 values
        // become 27 in the middle of the scan, and indexes made for the old size no longer hold.
        g = std::move(fresh);
    };
    LobeRun run;
    const CubeLobeResult r = run.Run(g, LobeRequest(0.006, 0.003, 0.4, 0, 1), h);
    EXPECT_EQ(r.Outcome, CubeLobeOutcome::GridChanged);
    EXPECT_FALSE(run.s.MOLobesReady);
    EXPECT_TRUE(run.s.MOPosDotX.empty());
    EXPECT_TRUE(run.slots.LobeSlot[0].MOPosDotX.empty());
}

TEST(CubeLobeRealData, TheOutOfPlaneOrbitalOfWaterIsMirroredThroughTheMolecularPlane) {
    const std::string path = test::RealOutput("psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube");
    if (path.empty()) GTEST_SKIP() << "psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube is not there";
    test::ResultsWorld w;
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianCubeMO(rc);
    const CubeGrid& g = w.results.cube;
    ASSERT_TRUE(CubeOrbitalsReady(g));
    ASSERT_EQ(g.CubeMOList, (std::vector<int>{5, 6}));
    // The molecule lies in the yz plane: orbital 5 (1b1) changes sign through x = 0.
    const GridFrame& f = g.OrbitalFrame;
    // The middle of the x axis has to be at 0, otherwise a point's mirror image need not be a grid
    // point and the comparison below would mean nothing.
    if (std::fabs(f.OriginX + (f.nx - 1) * f.StepX / 2) > 1e-9) GTEST_SKIP() << "the grid is not symmetric about x = 0";
    LobeRun run;
    run.Run(g, LobeRequest(0.006, 0.003, 0.4, 0), LobeHooks(true));
    // Guards against passing on empty lobes, where the equal counts below would hold trivially.
    ASSERT_GT(run.s.MOPosDotX.size(), 100u);
    ASSERT_EQ(run.s.MOPosDotX.size(), run.s.MONegDotX.size());
    // Coordinates are rounded to a millionth of an Angstrom, because a point and its mirror image
    // may differ in the last bits and exact doubles would not match in a set.
    auto key = [](double x, double y, double z) {
        return std::make_tuple(std::llround(x * 1e6), std::llround(y * 1e6), std::llround(z * 1e6));
    };
    std::set<std::tuple<long long, long long, long long>> negative;
    for (size_t n = 0; n < run.s.MONegDotX.size(); ++n)
        negative.insert(key(run.s.MONegDotX[n], run.s.MONegDotY[n], run.s.MONegDotZ[n]));
    size_t mirrored = 0;
    for (size_t n = 0; n < run.s.MOPosDotX.size(); ++n)
        mirrored += negative.count(key(-run.s.MOPosDotX[n], run.s.MOPosDotY[n], run.s.MOPosDotZ[n]));
    EXPECT_EQ(mirrored, run.s.MOPosDotX.size());
    // Mirroring keeps distances, so both phases must join the same number of pairs.
    EXPECT_EQ(run.s.MOPosMeshCount, run.s.MONegMeshCount);
    EXPECT_GT(run.s.MOPosMeshCount, 100);
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

// Every orbital load tells the open viewer that CubeMOList was replaced; a refused one does not.
TEST(CubeOrbitalsReplacedHook, OrbitalLoadsCallItOnSuccessOnly) {
    test::GaussianCubeContent content;
    content.Orbitals = {5, 6};
    const std::string good = test::WriteTempFile("hook-good.cube", test::GaussianCube(content));
    const std::string bad = test::WriteTempFile("hook-bad.cube", "not a cube\n");
    struct Case {
        const char* what;
        bool merge;
        std::string path;
        int calls;
    } cases[] = {
        {"single file", false, good, 1},
        {"single file refused", false, bad, 0},
        {"merge", true, good, 1},
        {"merge refused", true, bad, 0},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that nothing loaded by one case is there in the next.
        test::ResultsWorld w;
        int calls = 0;
        w.results.hooks.CubeOrbitalsReplaced = [&calls] { ++calls; };
        ResultsContext rc = w.Rc();
        if (c.merge) {
            GaussCubeMO_Multi(rc, {c.path});
        } else {
            // The menu loader takes no path and asks for the file, so the answer has to be in
            // place before the call; the merge gets its paths directly.
            w.prompts.AnswerOpen(c.path);
            LoadGaussianCubeMO(rc);
        }
        EXPECT_EQ(calls, c.calls) << c.what;
    }
}

}  // namespace
}  // namespace vexel
