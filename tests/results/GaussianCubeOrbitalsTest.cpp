/*
 * Checks the load of Gaussian orbital cubes from the open dialog to the stored grid. Cube texts
 * are written to temporary files and handed over as the answer to a scripted dialog; grid, model,
 * menu, log and caption are then read back from the ResultsWorld that the load worked on. Tests of
 * refused, short and oversized files first load a small cube, then demand that its model and grid
 * remain. The index line parser is called directly, and the last test follows an orbital load with
 * a density load into the same grid object.
 */
#include "results/GaussianCubeOrbitals.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GaussianCubeLayout.h"
#include "results/PunchCubeOrbitals.h"
#include "results/PunchDensityGrids.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CubeFixtureValue;
using test::GaussianCube;
using test::GaussianCubeContent;
using test::ResultsWorld;

class GaussianCubeLoading : public test::InOwnFolder {};

// The answer has to be queued before the loader runs, because the loader takes its path from the
// open dialog. An empty path plays a cancelled dialog.
void LoadCubeFile(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadGaussianCubeMO(rc);
}

// A model and an orbital grid of an earlier load, to show what a refused file keeps.
void LoadEarlierCube(ResultsWorld& w) {
    GaussianCubeContent s;
    s.Orbitals = {1};
    s.Atoms = {{6, 0, 0, 0}, {8, 0, 0, 2.1}};
    // Two atoms and 2 x 2 x 2 points with one orbital, 8 values, unlike the fixture's 3 atoms and
    // 2 x 3 x 7 points, so that anything taken over from a later file shows.
    s.nx = s.ny = s.nz = 2;
    LoadCubeFile(w, test::WriteTempFile("earlier.cube", GaussianCube(s)));
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    ASSERT_EQ(w.results.cube.CubeValues.size(), 8u);
}

// Looks at the header field nxcube and at OrbitalFrame separately: the grid keeps the two apart,
// and a half-finished load could change one and leave the other.
void ExpectEarlierCubeKept(const ResultsWorld& w) {
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");
    const CubeGrid& g = w.results.cube;
    EXPECT_EQ(g.CubeMOList, std::vector<int>{1});
    EXPECT_EQ(g.nxcube, 2);
    EXPECT_EQ(g.OrbitalFrame.nx, 2);
    EXPECT_EQ(g.CubeValues.size(), 8u);
    EXPECT_TRUE(CubeOrbitalsReady(g));
}

TEST_F(GaussianCubeLoading, ReadsTheGridTheAtomsAndTheOrbitalsOfEachPoint) {
    GaussianCubeContent s;
    s.Orbitals = {5, 6};
    s.Atoms.push_back({0, 3, 3, 3});   // atomic number 0 and 87 have no symbol
    s.Atoms.push_back({87, -3, 3, 3});
    // Both line ends must give the same result, so a carriage return may not count as part of a
    // line when its length is checked against the layout.
    for (const char* eol : {"\n", "\r\n"}) {
        s.Eol = eol;
        ResultsWorld w;
        w.menu.Verbose1.Checked = true;
        const std::string path = test::WriteTempFile("mo.cube", GaussianCube(s));
        LoadCubeFile(w, path);
        const CubeGrid& g = w.results.cube;
        EXPECT_EQ(g.CubeMOList, (std::vector<int>{5, 6}));
        EXPECT_EQ(g.CubeMOCount, 2);
        EXPECT_EQ(g.nxcube, 2);
        EXPECT_EQ(g.nycube, 3);
        EXPECT_EQ(g.nzcube, 7);
        EXPECT_DOUBLE_EQ(g.CubeOriginY, -2.5);
        EXPECT_DOUBLE_EQ(g.CubeStepZ, 0.3);
        EXPECT_TRUE(SameFrame(g.OrbitalFrame, CubeFrameOf(g)));
        ASSERT_TRUE(CubeOrbitalsReady(g));
        // nz x nMO = 14: two full lines and one of two values a column.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 7; ++k)
                    for (int m = 0; m < 2; ++m)
                        ASSERT_DOUBLE_EQ(g.CubeValues[CubeValueIndex(g, i, j, k, m)], CubeFixtureValue(i, j, k, m));
        ASSERT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"O", "H", "H", "X", "X"}));
        ASSERT_EQ(w.mol.InputZ.size(), 5u);
        // The file gives Bohr and the model keeps Angstrom: z of the oxygen is 0.22 Bohr, about
        // 0.1164 Angstrom.
        EXPECT_DOUBLE_EQ(w.mol.InputZ[0], 0.22 * kBohrToAngstrom);
        EXPECT_DOUBLE_EQ(w.mol.InputY[1], 1.43 * kBohrToAngstrom);
        EXPECT_TRUE(w.mol.HasInputCoords);
        EXPECT_TRUE(w.menu.CUBEMOViewer1.Enabled);
        EXPECT_TRUE(w.menu.MOProperties.Enabled);
        EXPECT_TRUE(w.session.DialogDirChanged);
        const auto& log = w.log.Entries();
        // Gives the place of the first entry equal to the line, or log.size() if there is none.
        // The chain of strict comparisons below therefore proves order and presence at once, its
        // last link being measured against log.size().
        const auto at = [&log](const std::string& line) {
            return std::find(log.begin(), log.end(), line) - log.begin();
        };
        EXPECT_LT(at("---------New Gaussian Cube for Molecular Orbitals --------"), at("na: 5"));
        EXPECT_LT(at("na: 5"), at("nzcube : 7"));
        EXPECT_LT(at("nzcube : 7"), at("Extracting Gaussian Cube MO ..."));
        EXPECT_LT(at("Extracting Gaussian Cube MO ..."), at("Please wait. It may take a while."));
        EXPECT_LT(at("Please wait. It may take a while."), at("Extraction of CUBE MO : Done"));
        EXPECT_LT(at("Extraction of CUBE MO : Done"), static_cast<std::ptrdiff_t>(log.size()));
        EXPECT_EQ(w.results.gaussian.CurrDirGaussianScr, ExtractFilePath(path));
    }
}

TEST_F(GaussianCubeLoading, TheDialogStartsInTheCubeFolderOrInGaussianBase) {
    struct Case {
        const char* what;
        bool folderExists;
    } cases[] = {{"last cube folder", true}, {"no such folder", false}};
    for (const Case& c : cases) {
        ResultsWorld w;
        w.settings.GaussianBase = "/gaussian/base";
        // The loader prefers the saved cube folder and falls back to GaussianBase if that folder
        // does not exist. The empty path then cancels, so what is left to check is the recorded
        // dialog options.
        w.settings.CurrDirGaussianScr = c.folderExists ? test::TempDir() : "/no/such/folder";
        LoadCubeFile(w, "");
        ASSERT_EQ(w.prompts.History().size(), 1u) << c.what;
        const FileDialogOptions& o = w.prompts.History()[0].Options;
        EXPECT_EQ(o.Title, "Load new Gaussian Cube for Molecular Orbitals");
        EXPECT_EQ(o.InitialDir, c.folderExists ? test::TempDir() : "/gaussian/base") << c.what;
        EXPECT_EQ(o.FilterIndex, 13);
        EXPECT_TRUE(w.log.Entries().empty()) << c.what;  // a cancelled dialog logs nothing
        EXPECT_FALSE(w.menu.CUBEMOViewer1.Enabled);
    }
}

// Counts written negative, a fifth field on line 3, and the same file loaded twice all give the
// same grid.
TEST_F(GaussianCubeLoading, SignsAndTheFifthFieldDoNotChangeTheGrid) {
    GaussianCubeContent plain;
    plain.Orbitals = {3, 4, 7};
    ResultsWorld reference;
    LoadCubeFile(reference, test::WriteTempFile("plain.cube", GaussianCube(plain)));
    ASSERT_TRUE(CubeOrbitalsReady(reference.results.cube));
    struct Case {
        const char* what;
        bool fifth, negative, twice;
    } cases[] = {{"fifth field", true, false, false}, {"negative counts", false, true, false},
                 {"loaded twice", false, false, true}};
    for (const Case& c : cases) {
        GaussianCubeContent s = plain;
        s.FifthField = c.fifth;
        s.NegativePoints = c.negative;
        const std::string path = test::WriteTempFile("variant.cube", GaussianCube(s));
        ResultsWorld w;
        LoadCubeFile(w, path);
        // The second load has to replace the first. Were it to append, the orbital list would read
        // 3, 4, 7, 3, 4, 7 and the values would double in number.
        if (c.twice) LoadCubeFile(w, path);
        const CubeGrid& g = w.results.cube;
        const CubeGrid& r = reference.results.cube;
        EXPECT_TRUE(SameFrame(g.OrbitalFrame, r.OrbitalFrame)) << c.what;
        EXPECT_EQ(g.CubeMOList, r.CubeMOList) << c.what;
        EXPECT_EQ(g.CubeValues, r.CubeValues) << c.what;
        EXPECT_EQ(w.mol.AtomX, reference.mol.AtomX) << c.what;
        EXPECT_EQ(w.mol.ExtractedPdb.Lines(), reference.mol.ExtractedPdb.Lines()) << c.what;
    }
}

// What is not an orbital cube in the Gaussian layout is refused, and the model and grid of the
// earlier load stay.
TEST_F(GaussianCubeLoading, OtherLayoutsAreRefusedAndKeepModelAndGrid) {
    GaussianCubeContent density;
    density.Orbitals.clear();
    std::string axisBlank = GaussianCube(GaussianCubeContent{});
    axisBlank.insert(axisBlank.find('\n', axisBlank.find('\n', axisBlank.find('\n', axisBlank.find('\n') + 1) + 1) + 1), " ");
    struct Case {
        const char* what;
        std::string text;
        const char* why;  // the line below the refusal names the line that is not as expected
    } cases[] = {
        {"a density cube", GaussianCube(density),
         "##### Line 10, after the 3 atom lines, holds grid values where an orbital cube has its orbital index line"},
        {"an axis line with a trailing blank", axisBlank,
         "##### Line 4 is 42 characters long where the orbital cube layout has 41 (a point count and an axis)."},
        {"six lines", " t\n c\n    1   -2.000000   -2.500000   -3.000000\n    2    0.200000    0.000000    0.000000\n"
                      "    2    0.000000    0.200000    0.000000\n    2    0.000000    0.000000    0.200000\n",
         "##### The file has fewer than seven lines."},
        {"a text file", "one\ntwo\nthree\n", "##### The file has fewer than seven lines."},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        LoadEarlierCube(w);
        w.log.Clear();
        LoadCubeFile(w, test::WriteTempFile("other.cube", c.text));
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file does NOT contain Gaussian Cube MO.")) << c.what;
        // A result of 0 from rfind with position 0 means the entry starts with the expected text;
        // npos means it does not.
        EXPECT_EQ(test::EntryAfter(w.log, "Warning: Loaded file does NOT contain Gaussian Cube MO.").rfind(c.why, 0), 0u)
            << c.what << ": " << test::EntryAfter(w.log, "Warning: Loaded file does NOT contain Gaussian Cube MO.");
        EXPECT_FALSE(w.log.Contains("na: 3")) << c.what;
        // The earlier load enabled this item, so the refusal turned it off, though the grid stays.
        // A file that is in the layout but short or broken leaves the item as it was, as
        // ShortOrBrokenFilesKeepModelAndGrid checks.
        EXPECT_FALSE(w.menu.CUBEMOViewer1.Enabled) << c.what;
        ExpectEarlierCubeKept(w);
    }
    ResultsWorld missing;
    LoadCubeFile(missing, test::TempDir() + "/none.cube");
    EXPECT_TRUE(missing.log.Contains("Warning: File does not exist : Gaussian Cube for MO"));
    EXPECT_TRUE(missing.log.Contains("Warning: Loaded file does NOT contain Gaussian Cube MO."));
}

// The index lines by their declared count: c + 1 fields ten a line, no more and no fewer.
TEST(GaussianCubeIndex, ReadsTheDeclaredCountOfOrbitalNumbers) {
    // The count itself takes a field: ten orbitals make 11 fields, 10 on the first line and 1 on
    // the second, and twelve make 13, split 10 and 3. A negative orbital number is accepted, a
    // negative count is not. NotCube stands for lines that cannot be an index of the declared
    // count, CutShort for lines that run out before the count is met.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        CubeShape shape;
        std::vector<int> orbitals;
        int indexLines;
    } cases[] = {
        {"two orbitals", {"    2    5    6", "value"}, CubeShape::OrbitalCube, {5, 6}, 1},
        {"trailing blanks", {"    2    5    6   ", "value"}, CubeShape::OrbitalCube, {5, 6}, 1},
        {"ten orbitals on two lines",
         {"   10    1    2    3    4    5    6    7    8    9", "   10", "value"},
         CubeShape::OrbitalCube,
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         2},
        {"twelve orbitals", {"   12    1    2    3    4    5    6    7    8    9", "   10   11   12"},
         CubeShape::OrbitalCube, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 2},
        {"beta orbitals", {"    1   -5"}, CubeShape::OrbitalCube, {-5}, 1},
        {"more numbers than declared", {"    2    5    6    7"}, CubeShape::NotCube, {}, 0},
        {"fewer numbers than declared", {"    3    5    6"}, CubeShape::NotCube, {}, 0},
        {"no orbital", {"    0"}, CubeShape::NotCube, {}, 0},
        {"a negative count", {"   -2    5    6"}, CubeShape::NotCube, {}, 0},
        {"a value line", {" 1.00000E-03  2.00000E-03"}, CubeShape::NotCube, {}, 0},
        {"a field that is no number", {"    2    5  x.6"}, CubeShape::NotCube, {}, 0},
        {"the second line missing", {"   10    1    2    3    4    5    6    7    8    9"}, CubeShape::CutShort, {}, 0},
    };
    for (const Case& c : cases) {
        TextLines lines;
        for (const std::string& l : c.lines) lines.Add(l);
        // Values no case expects, put in beforehand: unless the answer is OrbitalCube, both
        // outputs must come back untouched, and problem must say why.
        std::vector<int> orbitals = {99};
        int indexLines = -1;
        std::string problem;
        EXPECT_EQ(ReadCubeOrbitalIndex(lines, 0, orbitals, indexLines, problem), c.shape) << c.what;
        if (c.shape == CubeShape::OrbitalCube) {
            EXPECT_EQ(orbitals, c.orbitals) << c.what;
            EXPECT_EQ(indexLines, c.indexLines) << c.what;
        } else {
            EXPECT_EQ(orbitals, std::vector<int>{99}) << c.what;
            EXPECT_EQ(indexLines, -1) << c.what;
            EXPECT_FALSE(problem.empty()) << c.what;
        }
    }
}

// Columns of fewer than four values give value lines shorter than the index lines may be: the
// index is found by its count, not by line lengths.
TEST_F(GaussianCubeLoading, ShortColumnsAreValuesNotIndexLines) {
    // A column of 3 values is 3 x 13 = 39 characters wide, less than the 50 of a full index line
    // with ten fields of 5; with 4 values, 52, it would be longer. The cases have 1, 2, 3 and 3
    // values a column.
    struct Case {
        int nz;
        std::vector<int> orbitals;
    } cases[] = {{1, {7}}, {1, {7, 8}}, {3, {7}}, {1, {7, 8, 9}}};
    for (const Case& c : cases) {
        GaussianCubeContent s;
        s.nz = c.nz;
        s.Orbitals = c.orbitals;
        ResultsWorld w;
        LoadCubeFile(w, test::WriteTempFile("short-columns.cube", GaussianCube(s)));
        const CubeGrid& g = w.results.cube;
        ASSERT_TRUE(CubeOrbitalsReady(g)) << c.nz << " x " << c.orbitals.size();
        EXPECT_EQ(g.CubeMOList, c.orbitals);
        const int m = static_cast<int>(c.orbitals.size()) - 1;
        // The last value in the file: x = 1, y = 2, the top z and the last orbital. If an index
        // line had been taken for values, or the reverse, this one would be off or absent.
        EXPECT_DOUBLE_EQ(g.CubeValues[CubeValueIndex(g, 1, 2, c.nz - 1, m)], CubeFixtureValue(1, 2, c.nz - 1, m));
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
    }
}

// A file that ends early or holds a field that is no number is read to the end before the model
// changes: the earlier model and grid stay.
TEST_F(GaussianCubeLoading, ShortOrBrokenFilesKeepModelAndGrid) {
    GaussianCubeContent s;
    s.Orbitals = {5, 6};
    const std::string good = GaussianCube(s);
    const auto withoutLastLines = [&good](int n) {
        std::string t = good;
        for (int i = 0; i <= n; ++i) t.erase(t.find_last_of('\n', t.size() - 2) + 1);
        return t;
    };
    std::string brokenValue = good;
    brokenValue.replace(brokenValue.rfind("E-"), 2, "X-");
    std::string brokenAtom = good;
    brokenAtom.replace(brokenAtom.find("    1    1.000000"), 5, "    ?");
    // Seven z points with two orbitals make 14 values a column, so the last line holds 14 - 12 = 2
    // values of 13 characters and its line end, 27 in all. Cutting 20 leaves 7, inside the first
    // field; cutting 4 leaves 23, inside the second. The line is still there, so the message names
    // a value and not a truncated file.
    struct Case {
        const char* what;
        std::string text;
        const char* line;  // the Worksheet line that says why
    } cases[] = {
        {"one line short", withoutLastLines(1), "*** Warning : CUBE data may be truncated. ***"},
        {"half a column short", withoutLastLines(2), "*** Warning : CUBE data may be truncated. ***"},
        {"the last line cut inside its first field", good.substr(0, good.size() - 20), "##### Value 1 of line"},
        {"the last line cut inside its last field", good.substr(0, good.size() - 4), "##### Value 2 of line"},
        {"cut inside the atoms", good.substr(0, good.find("    1    1.000000")),
         "*** Warning : CUBE data may be truncated. ***"},
        {"a value that is no number", brokenValue, "##### Value "},
        {"an atom that is no number", brokenAtom, "##### Atom line 8 of the cube file"},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        LoadEarlierCube(w);
        w.menu.CUBEMOViewer1.Enabled = true;
        w.log.Clear();
        LoadCubeFile(w, test::WriteTempFile("short.cube", c.text));
        bool said = false;
        for (const std::string& e : w.log.Entries()) said = said || e.rfind(c.line, 0) == 0;
        EXPECT_TRUE(said) << c.what;
        EXPECT_TRUE(w.log.Contains("##### The orbital grid is not read; the model and the previous grid are kept."))
            << c.what;
        EXPECT_FALSE(w.log.Contains("Extraction of CUBE MO : Done")) << c.what;
        EXPECT_TRUE(w.menu.CUBEMOViewer1.Enabled) << c.what;
        // The caption still names the earlier file: the name of the new one may not go up before
        // its values are read in full.
        EXPECT_NE(w.caption.find("earlier.cube"), std::string::npos) << c.what;
        ExpectEarlierCubeKept(w);
    }
}

// Point counts are multiplied in 64 bits and checked before anything is allocated.
TEST_F(GaussianCubeLoading, HugeGridsAreRefusedBeforeAllocating) {
    // 46341 x 46341 is 2147488281, just past the 2147483647 of a signed 32-bit int, so a product
    // in 32 bits would overflow. The last case stays below that limit with 400 million points, but
    // two orbitals make 800 million doubles, 6.4 billion bytes, so the orbital count has to enter
    // the check.
    struct Case {
        int nx, ny, nz;
        std::vector<int> orbitals;
    } cases[] = {{99999, 99999, 99999, {1}}, {46341, 46341, 1, {1}}, {2000, 2000, 100, {1, 2}}};
    for (const Case& c : cases) {
        GaussianCubeContent s;
        s.Orbitals = c.orbitals;
        s.nx = s.ny = s.nz = 1;  // only the header tells the sizes
        std::string text = GaussianCube(s);
        // Overwrites the five-character count at the start of a line, counted from zero: 3, 4 and
        // 5 are the three axis lines. The width has to stay 5 for the layout, and 99999 is the
        // largest count that fits.
        const auto setCount = [&text](int line, int count) {
            size_t at = 0;
            for (int i = 0; i < line; ++i) at = text.find('\n', at) + 1;
            text.replace(at, 5, Format("%5d", count));
        };
        setCount(3, c.nx);
        setCount(4, c.ny);
        setCount(5, c.nz);
        ResultsWorld w;
        LoadEarlierCube(w);
        LoadCubeFile(w, test::WriteTempFile("huge.cube", text));
        bool said = false;
        for (const std::string& e : w.log.Entries()) said = said || e.find("is too large to be held") != std::string::npos;
        EXPECT_TRUE(said) << c.nx << " x " << c.ny << " x " << c.nz;
        ExpectEarlierCubeKept(w);
    }
}

// The orbital values are addressed through the frame they were read in, whatever grid a later
// density load leaves in the header fields: for the Gaussian cube and the punch $CUBE roads.
TEST_F(GaussianCubeLoading, OrbitalsKeepTheirFrameAcrossADensityLoad) {
    const std::string punchData =
        " $DATA\nwater\nC1       0\nO           8.0      0.0000000000      0.0000000000      0.1164000000\n"
        "   STO     3\n\nH           1.0      0.0000000000      0.7568000000     -0.4710000000\n   STO     3\n\n"
        "H           1.0      0.0000000000     -0.7568000000     -0.4710000000\n   STO     3\n\n $END\n";
    GaussianCubeContent s;
    s.Orbitals = {4, 5, 6};
    s.nx = 4;
    s.ny = 3;
    s.nz = 40;
    struct Case {
        const char* what;
        std::string file;
        void (*load)(ResultsContext&);
    } cases[] = {
        {"Gaussian cube", GaussianCube(s), LoadGaussianCubeMO},
        {"punch $CUBE", punchData + test::OrbitalCubeGroup({4, 5, 6}, 4, 3, 40, test::CubeWater()),
         LoadNewGAMESSPunchpunforCubeMOClick},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        w.prompts.AnswerOpen(test::WriteTempFile("mo.cube", c.file));
        ResultsContext rc = w.Rc();
        c.load(rc);
        ASSERT_EQ(w.results.cube.OrbitalFrame.nz, 40) << c.what;
        w.prompts.AnswerOpen(
            test::WriteTempFile("d.dat", test::TitledCubeGroup("ELECTRON DENSITY", 3, 3, 7, test::CubeWater())));
        LoadNewGAMESSPunchpunforElDensElPot1Click(rc);
        const CubeGrid& g = w.results.cube;
        ASSERT_TRUE(g.ElDensReady) << c.what;
        ASSERT_EQ(g.nzcube, 7) << c.what;
        EXPECT_EQ(g.OrbitalFrame.nz, 40) << c.what;
        ASSERT_TRUE(CubeOrbitalsReady(g)) << c.what;
        for (int m = 0; m < 3; ++m) {
            // Points outside the density grid. In file order (3, 2, 39) is point (3 x 3 + 2) x 40
            // + 39 = 479, the last of 480; with the header's nz of 7 it would come out as 11 x 7 +
            // 39 = 116. In (1, 0, 7) z lies one past the density's last index, 6.
            EXPECT_DOUBLE_EQ(g.CubeValues[CubeValueIndex(g, 3, 2, 39, m)], CubeFixtureValue(3, 2, 39, m)) << c.what;
            EXPECT_DOUBLE_EQ(g.CubeValues[CubeValueIndex(g, 1, 0, 7, m)], CubeFixtureValue(1, 0, 7, m)) << c.what;
        }
    }
}

}  // namespace
}  // namespace vexel
