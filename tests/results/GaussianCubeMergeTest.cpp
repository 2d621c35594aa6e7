// The merge of a list of Gaussian cube files into one orbital grid.
#include "results/GaussianCubeOrbitals.h"

#include <gtest/gtest.h>

#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CubeFixtureValue;
using test::GaussianCube;
using test::GaussianCubeContent;
using test::ResultsWorld;
using test::CountEntries;

class GaussianCubeMerge : public test::InOwnFolder {};

// Builds the context from the world for this one call. The grid, model, menu and log that the
// merge changes belong to w, so the caller can check them there after the context is gone.
CubeMergeResult MergeCubes(ResultsWorld& w, const std::vector<std::string>& paths) {
    ResultsContext rc = w.Rc();
    return GaussCubeMO_Multi(rc, paths);
}

// A one-grid cube of the given orbitals whose values are scaled, to tell the files apart.
std::string MergeEntry(const std::string& name, std::vector<int> orbitals, double scale = 1) {
    // The fixture's grid and atoms stay at their defaults, so entries made here share one frame
    // and differ in orbital numbers and scale only.
    GaussianCubeContent s;
    s.Orbitals = std::move(orbitals);
    s.Scale = scale;
    return test::WriteTempFile(name, GaussianCube(s));
}

TEST_F(GaussianCubeMerge, EntriesFollowEachOtherOnTheOrbitalAxis) {
    const std::string a = MergeEntry("a.cube", {5}, 1), b = MergeEntry("b.cube", {6, 7}, -1),
                      c = MergeEntry("c.cube", {9}, 2);
    // Orbitals, scales and slots run in parallel, one element per slot of the merged orbital axis.
    // In the three-file case slot 2, counted from zero, is orbital 7: it comes from b.cube, so its
    // scale is -1, and it is the second orbital of that file, so its slot value is 1.
    struct Case {
        const char* what;
        std::vector<std::string> paths;
        std::vector<int> orbitals;
        std::vector<double> scales;  // of each orbital slot
        std::vector<int> slots;      // the file orbital of each slot
    } cases[] = {
        {"two files", {a, c}, {5, 9}, {1, 2}, {0, 0}},
        {"three files of 1, 2 and 1 orbitals", {a, b, c}, {5, 6, 7, 9}, {1, -1, -1, 2}, {0, 0, 1, 0}},
        {"the same file twice", {a, a}, {5, 5}, {1, 1}, {0, 0}},
        {"a missing entry is skipped", {a, test::TempDir() + "/none.cube", c}, {5, 9}, {1, 2}, {0, 0}},
        {"one file", {b}, {6, 7}, {-1, -1}, {0, 1}},
    };
    for (const Case& k : cases) {
        ResultsWorld w;
        const CubeMergeResult r = MergeCubes(w, k.paths);
        EXPECT_FALSE(r.Failed) << k.what;
        EXPECT_EQ(r.Entry, -1) << k.what;
        const CubeGrid& g = w.results.cube;
        EXPECT_EQ(g.CubeMOList, k.orbitals) << k.what;
        ASSERT_TRUE(CubeOrbitalsReady(g)) << k.what;
        // Checks six points for each slot: both x planes, the row y = 2 and z = 0, 3 and 6. The
        // expected value is computed from the orbital's place in its own file and that file's
        // scale, so a swap of files or orbitals shows up as a wrong number.
        for (int m = 0; m < static_cast<int>(k.orbitals.size()); ++m)
            for (int i = 0; i < 2; ++i)
                for (int kz = 0; kz < 7; kz += 3)
                    ASSERT_DOUBLE_EQ(g.CubeValues[CubeValueIndex(g, i, 2, kz, m)],
                                     CubeFixtureValue(i, 2, kz, k.slots[m], k.scales[m]))
                        << k.what << " orbital slot " << m;
        EXPECT_EQ(g.nzcube, 7) << k.what;
        EXPECT_TRUE(SameFrame(g.OrbitalFrame, CubeFrameOf(g))) << k.what;
        EXPECT_EQ(w.mol.MaxAtmNum, 3) << k.what;
        // Differs from the load of a single file, which leaves this flag true.
        EXPECT_FALSE(w.mol.HasInputCoords) << k.what;
        EXPECT_TRUE(w.menu.CUBEMOViewer1.Enabled) << k.what;
        EXPECT_TRUE(w.menu.MOProperties.Enabled) << k.what;
        EXPECT_EQ(CountEntries(w.log, "Extraction of CUBE MO : Done"), r.Merged) << k.what;
        EXPECT_EQ(w.results.gaussian.CurrDirGaussianScr.empty(), k.paths.back().find("none") != std::string::npos)
            << k.what;
    }
    ResultsWorld w;
    MergeCubes(w, {a, test::TempDir() + "/none.cube", c});
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : Gaussian Cube for MO"));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian Cube MO."));
    EXPECT_TRUE(w.log.Contains("Loading a.cube"));
}

// The first entry that does not fit the list stops the merge with its box; what was merged
// before it stays, and nothing of the refused file enters the grid.
TEST_F(GaussianCubeMerge, RefusalsNameTheirEntryAndKeepWhatWasMerged) {
    const std::string first = MergeEntry("first.cube", {5});
    GaussianCubeContent s;
    s.Orbitals = {6};
    // Each copy departs from a fitting entry in one property, so the box that comes back can be
    // tied to that property. The copies are taken after orbital 6 is set and before any of the
    // changes.
    GaussianCubeContent moreAtoms = s, origin = s, points = s, step = s, density = s;
    moreAtoms.Atoms.push_back({1, 3, 3, 3});
    // Turns -2.500000 into -2.499999, the smallest step that six decimals can show, so origins
    // have to match to the last written digit.
    origin.Origin[1] += 1e-6;
    points.ny = 4;
    step.Step[2] = 0.31;
    density.Orbitals.clear();
    std::string trailing = GaussianCube(s);
    // The search starts at the oxygen line and takes the line end after it. The layout has 5
    // characters for the atomic number and four fields of 12, 5 + 48 = 53, so the added blank
    // makes 54.
    trailing.insert(trailing.find('\n', trailing.find("    8    8.000000")), " ");  // the first atom line
    struct Case {
        const char* what;
        std::string text;
        const char* box;
        const char* why = "";  // the Worksheet line of a file not in the layout
    } cases[] = {
        {"three lines", "a\nb\nc\n", kCubeMergeSizeBox, "##### The file has fewer than seven lines."},
        {"an atom line with a trailing blank", trailing, kCubeMergeNoCubeBox,
         "##### Line 7 is 54 characters long where the orbital cube layout has 53 (the first atom)."},
        {"a density cube", GaussianCube(density), kCubeMergeNoCubeBox,
         "##### Line 10, after the 3 atom lines, holds grid values where an orbital cube has its orbital index line "
         "(the orbital count and the orbital numbers)."},
        {"another atom count", GaussianCube(moreAtoms), kCubeMergeAtomsBox},
        {"an origin in the sixth decimal", GaussianCube(origin), kCubeMergeOriginBox},
        {"another point count", GaussianCube(points), kCubeMergePointsBox},
        {"another step", GaussianCube(step), kCubeMergeStepBox},
    };
    // Would fit the list, but stands behind the refused entry, so its loading line must not appear
    // in the log.
    const std::string after = MergeEntry("after.cube", {7});
    for (const Case& c : cases) {
        ResultsWorld w;
        const std::string refused = test::WriteTempFile("refused.cube", c.text);
        const CubeMergeResult r = MergeCubes(w, {first, refused, after});
        EXPECT_TRUE(r.Failed) << c.what;
        EXPECT_EQ(r.Entry, 1) << c.what;
        EXPECT_EQ(r.Box, c.box) << c.what;
        if (*c.why) {
            EXPECT_EQ(test::EntryAfter(w.log, "---------New Gaussian Cube for Molecular Orbitals --------"), std::string(c.why)) << c.what;
        }
        EXPECT_EQ(r.Merged, 1) << c.what;
        const CubeGrid& g = w.results.cube;
        EXPECT_EQ(g.CubeMOList, std::vector<int>{5}) << c.what;
        ASSERT_TRUE(CubeOrbitalsReady(g)) << c.what;
        EXPECT_DOUBLE_EQ(g.CubeOriginY, -2.5) << c.what;  // not the refused file's
        EXPECT_DOUBLE_EQ(g.CubeStepZ, 0.3) << c.what;
        EXPECT_EQ(g.nycube, 3) << c.what;
        EXPECT_TRUE(w.menu.CUBEMOViewer1.Enabled) << c.what;
        EXPECT_FALSE(w.log.Contains("Loading after.cube")) << c.what;
        EXPECT_EQ(w.mol.MaxAtmNum, 3) << c.what;
    }
}

// A short or broken entry changes nothing: a short one is skipped, a broken one ends the merge.
TEST_F(GaussianCubeMerge, ShortOrBrokenEntriesTakeNoOrbital) {
    const std::string first = MergeEntry("first.cube", {5});
    GaussianCubeContent s;
    s.Orbitals = {6};
    // Three atoms like the other entries, so the atom count does not get the file refused; the
    // carbon marks it, since the other files hold oxygen and hydrogen.
    s.Atoms = {{6, 0, 0, 0}, {8, 0, 0, 2.1}, {1, 0, 2, 0}};
    const std::string good = GaussianCube(s);
    std::string broken = good;
    broken.replace(broken.rfind("E-"), 2, "Q-");
    const std::string last = MergeEntry("last.cube", {7});
    struct Case {
        const char* what;
        std::string text;
        const char* line;
        bool failed;
        std::vector<int> orbitals;
    } cases[] = {
        {"one line short", good.substr(0, good.find_last_of('\n', good.size() - 2) + 1),
         "*** Warning : CUBE data may be truncated. ***", false, {5, 7}},
        {"cut in the index line", good.substr(0, good.find("    1    6")), "*** Warning : CUBE data may be truncated. ***",
         false, {5, 7}},
        {"a value that is no number", broken, "##### Value ", true, {5}},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        const CubeMergeResult r = MergeCubes(w, {first, test::WriteTempFile("bad.cube", c.text), last});
        EXPECT_EQ(r.Failed, c.failed) << c.what;
        // -1 for a short entry, since the merge goes on to last.cube and ends well; 1 for the
        // broken one, which stops it. Neither fills the box; the reason is in the log.
        EXPECT_EQ(r.Entry, c.failed ? 1 : -1) << c.what;
        EXPECT_TRUE(r.Box.empty()) << c.what;
        EXPECT_EQ(w.results.cube.CubeMOList, c.orbitals) << c.what;
        bool said = false;
        for (const std::string& e : w.log.Entries()) said = said || e.rfind(c.line, 0) == 0;
        EXPECT_TRUE(said) << c.what;
        // The carbon monoxide of the bad entry never became the model.
        for (const std::string& sym : w.mol.AtomSymbol) EXPECT_NE(sym, "C") << c.what;
        ASSERT_TRUE(CubeOrbitalsReady(w.results.cube)) << c.what;
    }
}

TEST_F(GaussianCubeMerge, MergingNothingKeepsTheGrid) {
    ResultsWorld w;
    // A hand-made grid of one point and one orbital, whose sizes agree: 1 x 1 x 1 points times 1
    // orbital gives the single value.
    w.results.cube.CubeMOList = {3};
    w.results.cube.CubeMOCount = 1;
    w.results.cube.CubeValues = {0.5};
    w.results.cube.OrbitalFrame.nx = w.results.cube.OrbitalFrame.ny = w.results.cube.OrbitalFrame.nz = 1;
    for (const std::vector<std::string>& paths :
         {std::vector<std::string>{}, std::vector<std::string>{test::TempDir() + "/none.cube"}}) {
        // Both lists run on the same world, so the second starts from the grid the first one had
        // to leave alone. Merging nothing is no failure.
        const CubeMergeResult r = MergeCubes(w, paths);
        EXPECT_FALSE(r.Failed);
        EXPECT_EQ(r.Merged, 0);
        EXPECT_EQ(w.results.cube.CubeMOList, std::vector<int>{3});
        EXPECT_EQ(w.results.cube.CubeValues, std::vector<double>{0.5});
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
}

}  // namespace
}  // namespace vexel
