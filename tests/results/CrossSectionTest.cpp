// The slab of the cross-section controller and its GNUPLOT export: corners and orientation
// against rotation matrices, the walk over the grid, the texts written, and real GNUPLOT runs
// on psi4's water density.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>

#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "results/CrossSectionExport.h"
#include "results/CrossSectionSlab.h"
#include "results/GaussianCubeOrbitals.h"
#include "results/ViewerLaunchers.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using Mat = std::array<double, 9>;
// Factor from degrees, the step of the turn bars, to radians, which the turn matrices and the
// slab's angles use.
constexpr double kDeg = std::numbers::pi / 180;

// Matrices are stored row by row, so entry (i, j) sits at 3 * i + j. In a product acting on column
// vectors the right factor turns first, so Mul(TurnY, TurnX) means x before y.
Mat Mul(const Mat& a, const Mat& b) {
    Mat r{};
    // The sum over k is added into r, which works only because r{} starts at zero.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k) r[static_cast<size_t>(3 * i + j)] += a[static_cast<size_t>(3 * i + k)] * b[static_cast<size_t>(3 * k + j)];
    return r;
}
// For a rotation the transpose is also the inverse. The tests use this to get the slab's stored
// matrix from the turn of its corners, since the two run in opposite directions.
Mat Transposed(const Mat& a) { return {a[0], a[3], a[6], a[1], a[4], a[7], a[2], a[5], a[8]}; }
// The corners' turns: right-handed about x and z; about y, x turns towards z.
Mat TurnX(double d) { return {1, 0, 0, 0, std::cos(d), -std::sin(d), 0, std::sin(d), std::cos(d)}; }
// At 90 degrees this takes the x axis (1, 0, 0) to (0, 0, 1), where a right-handed turn would give
// (0, 0, -1). Swapping the signs of the sines would break the y cases below.
Mat TurnY(double d) { return {std::cos(d), 0, -std::sin(d), 0, 1, 0, std::sin(d), 0, std::cos(d)}; }
const Mat kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

// The entries are compared with a tolerance because the slab reaches its orientation through many
// small steps, each with its own rounding.
void ExpectMatrix(const Mat& a, const Mat& b, const char* what) {
    for (size_t i = 0; i < 9; ++i) EXPECT_NEAR(a[i], b[i], 1e-12) << what << " entry " << i;
}

// The corners are R times the unturned table, shifted by the centre.
void ExpectCorners(const CrossSectionSlab& s, const Mat& R, const char* what) {
    // The unturned table is made again from the slab's present edge and thickness, so the check
    // also holds after a size has changed.
    std::array<double, 8> x{}, y{}, z{};
    SlabCorners(s.CrossSectionEdgeLength, s.CrossSectionThickness, x, y, z);
    for (size_t v = 0; v < 8; ++v) {
        // Row-major matrix times column vector: the turned corner, still relative to the centre.
        const double e[3] = {R[0] * x[v] + R[1] * y[v] + R[2] * z[v], R[3] * x[v] + R[4] * y[v] + R[5] * z[v],
                             R[6] * x[v] + R[7] * y[v] + R[8] * z[v]};
        // The centre is added after the turn. If the code turned about the origin instead, a slab
        // moved away from it would fail here.
        EXPECT_NEAR(s.CrossSectionVertexX[v], e[0] + s.CrossSectionCenterX, 1e-12) << what << " corner " << v;
        EXPECT_NEAR(s.CrossSectionVertexY[v], e[1] + s.CrossSectionCenterY, 1e-12) << what << " corner " << v;
        EXPECT_NEAR(s.CrossSectionVertexZ[v], e[2] + s.CrossSectionCenterZ, 1e-12) << what << " corner " << v;
    }
}

// A slab over two points, (0, 0, 0) and (1, 0, 0.5). Its centre starts at 0 and not at their
// middle: MovesResetAndRanges still finds CenterX at 0 without any move in x that took effect.
CrossSectionSlab OpenSlab() {
    CrossSectionSlab s;
    OpenCrossSection(s, {0.0, 1.0}, {0.0, 0.0}, {0.0, 0.5});
    return s;
}

// Steps a turn bar one position at a time, as the user drags it.
void Drag(CrossSectionSlab& s, CrossSectionBars& b, int axis, int from, int to, bool fine) {
    // The position changes before the call, so the handler sees the positions after "from" up to
    // and including "to": 0 to 30 gives thirty calls with 1 to 30, and 30 to 0 gives thirty calls
    // with 29 to 0. Equal ends make no call.
    for (int p = from; p != to;) {
        p += to > from ? 1 : -1;
        TurnCrossSection(s, b, axis, p, fine);
    }
}

// Runs drags and exports in turn on one slab. After each drag the corners are compared with a
// product of plain turn matrices, and after ComposePendingTurn the stored matrix is compared with
// the transpose of that product.
TEST(CrossSectionSlab, TurnsAndExportsKeepTheCornersAndTheMatrixTogether) {
    CrossSectionSlab s = OpenSlab();
    CrossSectionBars b;
    // A coarse step of a move bar is 0.01, so position 150 puts the centre at 1.5.
    MoveCrossSection(s, b, 0, 150, false);  // the centre away from the origin: turns are about it
    EXPECT_DOUBLE_EQ(s.CrossSectionCenterX, 1.5);
    // x 30 degrees, export
    Drag(s, b, 0, 0, 30, false);
    Mat R = TurnX(30 * kDeg);
    ExpectCorners(s, R, "x 30");
    // The drags turn the corners at once, while the matrix is compared only after this call, which
    // takes the turn made since the last one into CrossSectionRotation.
    ComposePendingTurn(s, b);
    ExpectMatrix(s.CrossSectionRotation, Transposed(R), "M after x 30");
    // y 10 degrees, x back to 0, export
    Drag(s, b, 1, 0, 10, false);
    // The x bar goes back after the y turn, so this is a new turn by -30 degrees about x and not
    // an undoing of the first one.
    Drag(s, b, 0, 30, 0, false);
    // Read from the right: x by 30, y by 10, x by -30. Turns about different axes do not commute,
    // so the two x turns do not cancel and the slab stays tilted though the x bar is at 0.
    R = Mul(TurnX(-30 * kDeg), Mul(TurnY(10 * kDeg), TurnX(30 * kDeg)));
    ExpectCorners(s, R, "y 10, x back");
    ComposePendingTurn(s, b);
    ExpectMatrix(s.CrossSectionRotation, Transposed(R), "M after y 10, x back");
    // A matrix times its transpose is the identity only while it is orthogonal, so composing twice
    // has brought in no stretch or skew.
    ExpectMatrix(Mul(s.CrossSectionRotation, Transposed(s.CrossSectionRotation)), kIdentity, "M Mt");
    // Compared exactly: thirty steps up and thirty down must leave no rounding remainder in the
    // angle.
    EXPECT_EQ(s.CrossSectionAngleX, 0);

    // 10 steps, "Fine Adjustment", 10 more: 11 degrees.
    CrossSectionSlab f = OpenSlab();
    CrossSectionBars fb;
    Drag(f, fb, 0, 0, 10, false);
    // A fine step is a tenth of a coarse one, and the bar goes on from position 10: 10 * 1 + 10 *
    // 0.1 = 11 degrees. Reading the end position alone would give 20 or 2.
    Drag(f, fb, 0, 10, 20, true);
    EXPECT_NEAR(f.CrossSectionAngleX, 11 * kDeg, 1e-12);
    ExpectCorners(f, TurnX(11 * kDeg), "11 degrees");
    ComposePendingTurn(f, fb);
    ExpectMatrix(f.CrossSectionRotation, Transposed(TurnX(11 * kDeg)), "M of 11 degrees");
}

TEST(CrossSectionSlab, MovesResetAndRanges) {
    CrossSectionSlab s = OpenSlab();
    CrossSectionBars b;
    // The handlers return the text to show beside the bar: position 37 at 0.01 a step is "0.37".
    EXPECT_EQ(MoveCrossSection(s, b, 2, 37, false), "0.37");
    // Only the change of position counts, at the step now in force: 0.37 + (40 - 37) * 0.001 =
    // 0.373.
    EXPECT_EQ(MoveCrossSection(s, b, 2, 40, true), "0.373");
    // Back to the start: below 0.001 in size becomes exactly 0.
    EXPECT_EQ(MoveCrossSection(s, b, 2, 37, true), "0.37");
    EXPECT_EQ(MoveCrossSection(s, b, 2, 0, false), "0");
    EXPECT_EQ(s.CrossSectionCenterZ, 0);
    // One jump to 45 instead of single steps; it gives the slab a turn that the edge change below
    // has to undo.
    EXPECT_EQ(TurnCrossSection(s, b, 2, 45, false), "45");
    // While resetting, the bars' handlers do nothing.
    b.isResetting = true;
    // An empty text marks the ignored call, and the centre check below shows that position 500
    // left no trace.
    EXPECT_EQ(MoveCrossSection(s, b, 0, 500, false), "");
    b.isResetting = false;
    EXPECT_EQ(s.CrossSectionCenterX, 0);
    // The edge bar counts in tenths, so 62 is 6.2. Setting the edge also drops the turn: the
    // matrix, the z angle and the bars' remembered axis return to their starting state, or the
    // corners and the matrix would no longer agree.
    EXPECT_EQ(SetCrossSectionEdge(s, b, 62), "6.2");
    EXPECT_EQ(s.CrossSectionRotation, kIdentity);
    EXPECT_EQ(s.CrossSectionAngleZ, 0);
    EXPECT_TRUE(b.prevAxis.empty());
    ExpectCorners(s, kIdentity, "after the edge");
    // The thickness bar counts in hundredths: 7 is 0.07.
    EXPECT_EQ(SetCrossSectionThickness(s, b, 7), "0.07");
    EXPECT_EQ(SetCrossSectionTransparency(s, 0), "0");
    EXPECT_EQ(s.CrossSectionAlpha, 1);
    // Opacity is one minus the transparency: 0.9 leaves an alpha of 0.1, and position 0 above
    // gives exactly 1.
    EXPECT_EQ(SetCrossSectionTransparency(s, 9), "0.9");
    EXPECT_NEAR(s.CrossSectionAlpha, 0.1, 1e-15);
    // The bounds in item order. The ninth item has the bound 0, the same answer an index of -1
    // gets below.
    const int bounds[] = {1000, 2000, 3000, 4000, 5000, 10000, 20000, 30000, 0};
    for (int item = 0; item < 9; ++item) EXPECT_EQ(CrossSectionRangeBound(item), bounds[item]);
    EXPECT_EQ(CrossSectionRangeBound(-1), 0);
    const std::array<double, 4> minusZ{0, 0, 1, 0};
    EXPECT_EQ(CrossSectionViewQuaternion(5), minusZ);
    CloseCrossSection(s);
    EXPECT_FALSE(s.ShowCrossSection);
}

// A grid in Angstrom whose values name their point (i * 10000 + j * 100 + k).
struct OwnGrid {
    // GridOf leaves grid.Values unset: a pointer stored here would still refer to the original's
    // vector once the struct is copied. Walk sets it for its own call.
    std::vector<double> values;
    SlabGrid grid;
};
// Fills the values with k running fastest, the order the walk expects. Value 20201 is the point i
// = 2, j = 2, k = 1; the numbers stay unique while j and k are below 100.
OwnGrid GridOf(int nx, int ny, int nz, double ox, double oy, double oz, double step) {
    OwnGrid g;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j)
            for (int k = 0; k < nz; ++k) g.values.push_back(i * 10000 + j * 100 + k);
    // The last number is the factor from the frame's unit to Angstrom: 1.0 here, kBohrToAngstrom
    // for a frame in Bohr.
    g.grid.Frame = GridFrame{nx, ny, nz, ox, oy, oz, step, step, step, 1.0};
    g.grid.What = "density";
    return g;
}

// An unturned slab made without the bars. Both e and t are measured from the centre to a face, so
// SlabOf(2, 0.25) spans -2 to 2 in x and y and -0.25 to 0.25 in z.
CrossSectionSlab SlabOf(double e, double t, double cx = 0, double cy = 0, double cz = 0) {
    CrossSectionSlab s;
    s.CrossSectionEdgeLength = e;
    s.CrossSectionThickness = t;
    SlabCorners(e, t, s.CrossSectionVertexX, s.CrossSectionVertexY, s.CrossSectionVertexZ);
    // Corners and centre have to move together: the walk reads only the corners, while
    // ContourDataLines subtracts the centre.
    for (size_t v = 0; v < 8; ++v) {
        s.CrossSectionVertexX[v] += cx;
        s.CrossSectionVertexY[v] += cy;
        s.CrossSectionVertexZ[v] += cz;
    }
    s.CrossSectionCenterX = cx;
    s.CrossSectionCenterY = cy;
    s.CrossSectionCenterZ = cz;
    return s;
}

std::vector<SlabPoint> Walk(const OwnGrid& g, const CrossSectionSlab& s) {
    // A copy, so that the pointer set next refers to the vector of the grid passed in, which
    // outlives the call.
    SlabGrid grid = g.grid;
    grid.Values = &g.values;
    return FindCubeDataInCrossSec(grid, SlabFacesOf(s.CrossSectionVertexX, s.CrossSectionVertexY, s.CrossSectionVertexZ));
}

TEST(CrossSectionExport, TheWalkTakesThePointsInsideAndOnTheFaces) {
    // Faces of the unturned slab point into it.
    const CrossSectionSlab unturned = SlabOf(2, 0.25);
    const SlabFaces f = SlabFacesOf(unturned.CrossSectionVertexX, unturned.CrossSectionVertexY,
                                    unturned.CrossSectionVertexZ);
    // The face order the code keeps: the pair across z, then x, then y. The first face is the one
    // at +z, whose inward normal points to -z.
    const double inward[6][3] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, {0, 1, 0}};
    // Only the sign is compared, so the normals may have any length; zero and negative components
    // both count as not positive.
    for (size_t n = 0; n < 6; ++n)
        for (size_t c = 0; c < 3; ++c)
            EXPECT_EQ(f.Normal[n][c] > 0, inward[n][c] > 0) << "face " << n + 1 << " component " << c;
    // Steps of a quarter: the faces z = +-0.25 and x, y = +-2 hold grid points, which count.
    const OwnGrid g = GridOf(21, 21, 5, -2.5, -2.5, -0.5, 0.25);
    const std::vector<SlabPoint> p = Walk(g, unturned);
    // In x and y the indices 2 to 18 lie between -2 and 2, which is 17 points; in z the indices 1
    // to 3 make 3. Quarters are exact in binary, so points on a face are met without rounding.
    ASSERT_EQ(p.size(), 17u * 17u * 3u);
    EXPECT_EQ(p.front().X, -2);
    EXPECT_EQ(p.front().Z, -0.25);
    // The first point is i = 2, j = 2, k = 1, value 20201; the last is i = 18, j = 18, k = 3,
    // value 181803.
    EXPECT_EQ(p.front().Value, 2 * 10000 + 2 * 100 + 1);  // walk order: i outermost
    EXPECT_EQ(p.back().Value, 18 * 10000 + 18 * 100 + 3);
    // A slab outside the grid, or a frame that is no number, finds nothing.
    EXPECT_TRUE(Walk(g, SlabOf(2, 0.25, 0, 0, 50)).empty());
    OwnGrid nan = g;
    // Comparisons with NaN are false, so a walk that merely rejected points found outside would
    // accept the whole grid. The empty result rules that out.
    nan.grid.Frame.OriginX = std::nan("");
    EXPECT_TRUE(Walk(nan, unturned).empty());
}

TEST(CrossSectionExport, LinesAroundTheCentreAndTheWireWithoutIt) {
    CrossSectionSlab s = SlabOf(1, 0.1, 10, 0, 0);
    // The stored matrix of a slab turned by 90 degrees about x: it takes (x, y, z) to (x, z, -y),
    // so the first two results are the coordinates in the plane of the slab.
    s.CrossSectionRotation = Transposed(TurnX(90 * kDeg));
    s.CrossSectionAtomX = {10, 11};
    s.CrossSectionAtomY = {1, 2};
    s.CrossSectionAtomZ = {3, 4};
    // The centre (10, 0, 0) comes off first: (10.5, 0, 0.25) becomes (0.5, 0, 0.25), which the
    // matrix takes to 0.5 and 0.25 in the plane. The value 1.5 follows unchanged.
    const TStringList data = ContourDataLines({{10.5, 0, 0.25, 1.5}}, s);
    ASSERT_EQ(data.Count(), 1);
    EXPECT_EQ(data[0], Format("%15.6f  %15.6f  %15.6f", 0.5, 0.25, 1.5));
    // Three fields of 15 characters and two gaps of 2 make 49.
    EXPECT_EQ(data[0].size(), 49u);
    // Bond 2 names atom 3, beyond the copy: skipped.
    const std::vector<std::vector<int32_t>> bonds = {{1, 2}, {2, 3}};
    // Starts at -1 so that a count that is not written cannot pass for a result.
    int skipped = -1;
    const TStringList wire = WireModelLines(s, bonds, 2, &skipped);
    EXPECT_EQ(skipped, 1);
    // The atoms are turned but not shifted: (10, 1, 3) gives 10 and 3, where taking off the centre
    // would give 0 and 3. The blank line ends the bond, since GNUPLOT breaks a line there.
    const std::vector<std::string> expected = {"# Wire Model for GNUPLOT", "#1",
                                               Format("%15.6f  %15.6f", 10.0, 3.0),
                                               Format("%15.6f  %15.6f", 11.0, 4.0), ""};
    for (size_t l = 0; l < expected.size(); ++l) {
        // Stops before a list that is too short is read past its end.
        ASSERT_LT(static_cast<int>(l), wire.Count());
        EXPECT_EQ(wire[static_cast<int>(l)], expected[l]) << "line " << l;
    }
    // The skipped bond leaves nothing behind, not even its "#2" line.
    EXPECT_EQ(wire.Count(), 5);
}

TEST(CrossSectionExport, OptionsAndNamesThatCouldRunCommandsAreRefused) {
    struct Case {
        ContourOptions o;
        const char* box;  // the word the message names, null when accepted
    };
    // Starts from the default options and changes one field, so a refusal can only come from that
    // field.
    const auto with = [](auto change) {
        ContourOptions o;
        change(o);
        return o;
    };
    // The texts go into script lines as they are. A double quote would end the quoted file name, a
    // line break would start a new command, and the comma in "1.5,1" would add an argument to "set
    // view". An empty base name and a negative scale are accepted.
    const Case cases[] = {
        {ContourOptions{}, nullptr},
        {with([](ContourOptions& o) { o.BaseName = ""; }), nullptr},
        {with([](ContourOptions& o) { o.BaseName = "x\"; system \"touch y"; }), "base file name"},
        {with([](ContourOptions& o) { o.BaseName = "../up"; }), "base file name"},
        {with([](ContourOptions& o) { o.BaseName = "a`b`"; }), "base file name"},
        {with([](ContourOptions& o) { o.Levels = "40\nsystem 'rm x'"; }), "ComboBox2"},
        {with([](ContourOptions& o) { o.Order = "2.5"; }), "ComboBox3"},
        {with([](ContourOptions& o) { o.Dgrid3d = ""; }), "ComboBox4"},
        {with([](ContourOptions& o) { o.ViewScale = "1.5,1"; }), "ComboBox5"},
        {with([](ContourOptions& o) { o.ViewScale = "-0.5"; }), nullptr},
    };
    for (const Case& c : cases) {
        // An empty string means accepted; otherwise the message must name the box the user has to
        // correct.
        const std::string problem = ContourOptionsProblem(c.o);
        if (!c.box) {
            EXPECT_EQ(problem, "") << c.o.BaseName;
        } else {
            EXPECT_NE(problem.find(c.box), std::string::npos) << problem;
        }
    }
}

TEST(CrossSectionExport, ScriptsAndRunnersAsWritten) {
    ContourOptions o;
    // Untouched options, so the lines below also fix the defaults: 40 levels, order 10, a 20,20
    // grid, scale 1.5 and the base name Vexel.
    const TStringList plot = ContourScriptLines(o, "Vexel 27.6.1.64");
    EXPECT_EQ(plot[0], "#*** GNUPLOT commands generated by Vexel 27.6.1.64 ***");
    EXPECT_EQ(plot[2], "set cntrparam levels 40");
    EXPECT_EQ(plot[4], "set cntrparam order 10");
    EXPECT_EQ(plot[5], "set dgrid3d 20,20");
    EXPECT_EQ(plot[8], "set view 0,0,1.5");
    EXPECT_EQ(plot[11], "splot \"Vexel.dat\" using 1:2:3 with lines");
    EXPECT_EQ(plot[13], "pause -1 \"The result will be saved as PostScript file, Vexel.ps\"");
    // Counted from the end, as the output commands close the script whatever stands before them.
    EXPECT_EQ(plot[plot.Count() - 3], "set output 'Vexel.ps'");
    EXPECT_EQ(plot[plot.Count() - 1], "replot");
    EXPECT_EQ(plot.IndexOf("set pm3d at b"), -1);
    o.Pm3d = true;
    const TStringList pm3d = ContourScriptLines(o, "V");
    // The three colour lines go in at index 8 and push the rest down, so "splot" moves from 11 to
    // 14.
    EXPECT_EQ(pm3d[8], "set pm3d at b");
    EXPECT_EQ(pm3d[9], "set palette defined (-2 \"blue\", 0 \"white\", 2 \"red\")");
    EXPECT_EQ(pm3d[10], "unset colorbox");
    o.BaseName = "";
    EXPECT_EQ(ContourScriptLines(o, "V")[14], "splot \".dat\" using 1:2:3 with lines");
    // Fresh options, because o now carries the colour setting and an empty name.
    const TStringList wire = WireScriptLines(ContourOptions{}, "V");
    EXPECT_EQ(wire[9], "plot \"Vexel_Wire.dat\" with lines");
    EXPECT_EQ(wire[13], "set output 'Vexel_Wire.ps'");

    const TStringList bat = GnuplotBatchLines("C:\\gnuplot\\bin", "wgnuplot.exe");
    ASSERT_EQ(bat.Count(), 3);
    // The drive comes first: in a batch file a plain "cd" to a folder on another drive does not
    // change the current drive.
    EXPECT_EQ(bat[0], "C:");
    EXPECT_EQ(bat[1], "cd \"C:\\gnuplot\\bin\"");
    EXPECT_EQ(bat[2], "\"C:\\gnuplot\\bin\\wgnuplot.exe\" Vexel.plt");
    const TStringList sh = GnuplotShellLines("/tmp/it's/", "/opt/gnu plot/gnuplot");
    // A single quote cannot stand inside single quotes in a shell, so the text is closed, an
    // escaped quote added and the text opened again. "exit 1" keeps GNUPLOT from starting in the
    // wrong folder.
    EXPECT_EQ(sh[1], "cd '/tmp/it'\\''s/' || exit 1");
    // "-persist" leaves the plot window open after GNUPLOT itself has ended.
    EXPECT_EQ(sh[2], "'/opt/gnu plot/gnuplot' -persist Vexel.plt");

    // With GNUPLOT in /usr/bin the files go to a Gnuplot folder under the program's own; another
    // Linux base is used itself, with a slash added. With the Linux mode off, the program's folder
    // is used again.
    EXPECT_EQ(GnuplotWorkFolder(true, "/usr/bin", "/home/u/.vexel/"), "/home/u/.vexel/Gnuplot/");
    EXPECT_EQ(GnuplotWorkFolder(true, "/home/u/gp", "/p/"), "/home/u/gp/");
    EXPECT_EQ(GnuplotWorkFolder(false, "C:\\gnuplot\\bin", "/p/"), "/p/Gnuplot/");
}

TEST(CrossSectionExport, TheGridOfTheOpenCubeViewerElseTheDensity) {
    CubeGrid cube;
    // Two points and two orbitals need the four values below; the orbitals of one point stand side
    // by side.
    cube.OrbitalFrame = GridFrame{2, 1, 1, 0, 0, 0, 1, 1, 1, kBohrToAngstrom};
    cube.CubeMOCount = 2;
    cube.CubeMOList = {4, 5};
    cube.CubeValues = {1, 2, 3, 4};
    std::string problem;
    SlabGrid g = ChooseSlabGrid(cube, true, 1, problem);
    ASSERT_TRUE(g.Values);
    // Index 1 is the second orbital: starting at 1 with a stride of 2 reads the values 2 and 4.
    EXPECT_EQ(g.Offset, 1u);
    EXPECT_EQ(g.Stride, 2u);
    // Viewer closed, or an index outside the list, and no density: nothing to cut.
    for (const auto& [open, index] : {std::pair{false, 0}, std::pair{true, 2}, std::pair{true, -1}}) {
        // Cleared in each pass, so that a message left by the pass before cannot satisfy the
        // check.
        problem.clear();
        EXPECT_FALSE(ChooseSlabGrid(cube, open, index, problem).Values);
        EXPECT_FALSE(problem.empty());
    }
    // The density on its own frame (an engine box in Angstrom), not the cube header's.
    cube.ElDensReady = true;
    cube.DisplayDensityGrid = {7, 8, 9};
    cube.DensityFrame = GridFrame{3, 1, 1, -1, 0, 0, 1, 1, 1, 1.0};
    // Differs on purpose from the density's 3 points, so taking the size from the header would
    // show.
    cube.nxcube = 40;
    g = ChooseSlabGrid(cube, false, 0, problem);
    ASSERT_TRUE(g.Values);
    // The same address, not equal contents: the slab grid only points into the cube, which must
    // outlive it.
    EXPECT_EQ(g.Values, &cube.DisplayDensityGrid);
    EXPECT_TRUE(SameFrame(g.Frame, cube.DensityFrame));
    // A density whose values do not fill its frame is not cut.
    cube.DisplayDensityGrid.pop_back();
    // Two values are left for three points, and the walk would read past the end.
    EXPECT_FALSE(ChooseSlabGrid(cube, false, 0, problem).Values);
}

class CrossSectionGnuplot : public test::InOwnFolder {};

// The raw psi4 density of plane k of its grid.
std::vector<double> RawPlane(const std::string& path, int nx, int ny, int nz, int k) {
    std::ifstream in(path);
    std::string line;
    // The nine lines before the values in a cube file of water: two of comment, one with atom
    // count and origin, three axes and three atoms.
    for (int i = 0; i < 9; ++i) std::getline(in, line);
    std::vector<double> plane;
    std::string token;
    // z runs fastest in a cube file, so value q belongs to plane q % nz. A file that ends early
    // gives a shorter plane, which the caller's size check catches.
    for (int q = 0; q < nx * ny * nz && in >> token; ++q)
        if (q % nz == k) plane.push_back(std::strtod(token.c_str(), nullptr));
    return plane;
}

struct GnuplotRun {
    test::ResultsWorld w;
    CrossSectionExportRequest r;
    CrossSectionSlab slab;
    std::string base;
};

// GnuplotBase: a folder of the test with a link "gnuplot" to the real program.
bool PrepareGnuplot(GnuplotRun& run) {
    // Leaves before the request is filled, so a test that needs the real program has to skip when
    // this is false.
    if (!ProgramAvailable("/usr/bin/gnuplot")) return false;
    run.base = test::TempDir() + "/gnuplot";
    ForceDirectories(run.base);
    // The link makes a base folder that the test can write to; with /usr/bin itself the files
    // would go to the program's folder instead.
    std::string link = run.base + "/gnuplot";
    ProcessOptions ln{"ln", {"-sf", "/usr/bin/gnuplot", link}, "", "", "", false, {}};
    RunProcess(ln);
    // The text terminal lets GNUPLOT plot without a display. The setting stays for the rest of the
    // test process.
    setenv("GNUTERM", "dumb", 1);
    run.r.GnuplotBase = run.base;
    run.r.GnuplotExeName = "gnuplot";
    run.r.ProgramDir = test::TempDir() + "/home/";
    run.r.ProgramVersion = "Vexel 27.6.1.64";
    return true;
}

TEST_F(CrossSectionGnuplot, OnePlaneOfThePsi4DensityThroughRealGnuplot) {
    VEXEL_REQUIRE_REAL_OUTPUT(relaid, "psi4-1.3.2/water-density.gaussian-layout.cube");
    VEXEL_REQUIRE_REAL_OUTPUT(raw, "psi4-1.3.2/water-density.cube");
    GnuplotRun run;
    if (!PrepareGnuplot(run)) GTEST_SKIP() << "gnuplot not installed; skipped";
    run.w.prompts.AnswerOpen(relaid);
    ResultsContext rc = run.w.Rc();
    LoadGaussianCubeDensity(rc);
    const CubeGrid& cube = run.w.results.cube;
    ASSERT_TRUE(cube.ElDensReady);
    const int k = 12;
    const double zk = cube.DensityFrame.Z(k);
    // Edge over the whole grid, thickness under half a step.
    run.slab = SlabOf(10, 0.05, 0.3, -0.2, zk);
    // The wire model is drawn from the slab's own copy of the atoms, so it has to be filled here.
    run.slab.CrossSectionAtomX = run.w.mol.AtomX;
    run.slab.CrossSectionAtomY = run.w.mol.AtomY;
    run.slab.CrossSectionAtomZ = run.w.mol.AtomZ;
    int waits = 0;
    const CrossSectionExportResult res = CrossSectionExport(run.r, run.slab, cube, run.w.mol.BondList,
                                                            run.w.mol.BondCount, run.w.log, run.w.prompts,
                                                            [&waits] { ++waits; });
    ASSERT_TRUE(res.Written) << run.w.log.Text();
    EXPECT_TRUE(res.Ran);
    EXPECT_EQ(res.ExitCode, 0) << run.w.log.Text();
    EXPECT_EQ(res.Folder, run.base + "/");
    for (const char* f : {"Vexel.dat", "Vexel_Wire.dat", "Vexel.plt", "Vexel_Wire.plt", "Vexel.sh"})
        EXPECT_TRUE(FileExists(run.base + "/" + f)) << f;
    // rfind with position 0 asks whether the file begins with this text, as a PostScript file
    // does.
    EXPECT_EQ(ReadFileBytes(run.base + "/Vexel.ps").rfind("%!PS-Adobe", 0), 0u);
    EXPECT_EQ(ReadFileBytes(run.base + "/Vexel.plt").find('\r'), std::string::npos);  // LF for gnuplot here
    const std::string wire = ReadFileBytes(run.base + "/Vexel_Wire.dat");
    EXPECT_NE(wire.find("#2\n"), std::string::npos);  // water's two bonds
    // GNUPLOT's own statistics of the data: one record a point of the plane, its extremes.
    const std::string stats = test::TempDir() + "/stats.txt";
    // GNUPLOT reads the data file itself, so this checks that the text is valid for it and not
    // only that it looks right. Column 3 holds the density.
    ProcessOptions st{"/usr/bin/gnuplot",
                      {"-e", "stats \"Vexel.dat\" using 3 nooutput; print STATS_records, STATS_min, STATS_max"},
                      run.base, "", stats, true, {}};
    ASSERT_EQ(RunProcess(st).ExitCode, 0);
    std::istringstream s(ReadFileBytes(stats));
    double records = 0, lo = 0, hi = 0;
    s >> records >> lo >> hi;
    const std::vector<double> plane = RawPlane(raw, cube.nxcube, cube.nycube, cube.nzcube, k);
    ASSERT_EQ(plane.size(), static_cast<size_t>(cube.nxcube * cube.nycube));
    EXPECT_EQ(records, cube.nxcube * cube.nycube);
    // The data file has six decimals, so a value may differ from the raw one by half a unit of the
    // last place, 5e-7.
    EXPECT_NEAR(lo, *std::min_element(plane.begin(), plane.end()), 5e-7);
    EXPECT_NEAR(hi, *std::max_element(plane.begin(), plane.end()), 5e-7);

    // "order" 1, which GNUPLOT refuses: its exit code is logged; a second export replaces the files.
    run.r.Options.Order = "1";
    const CrossSectionExportResult bad = CrossSectionExport(run.r, run.slab, cube, run.w.mol.BondList,
                                                            run.w.mol.BondCount, run.w.log, run.w.prompts);
    EXPECT_TRUE(bad.Ran);
    // Ran says that the process was started, not that it succeeded; failure shows only in the exit
    // code.
    EXPECT_NE(bad.ExitCode, 0);
    EXPECT_TRUE(run.w.log.Contains("### GNUPLOT ended with exit code " + IntToStr(bad.ExitCode) + "."));
    EXPECT_FALSE(FileExists(run.base + "/Vexel.ps"));  // the earlier picture is not left as this one's
}

TEST_F(CrossSectionGnuplot, RefusalsWriteNothing) {
    GnuplotRun run;
    PrepareGnuplot(run);
    CubeGrid cube;
    cube.ElDensReady = true;
    cube.DensityFrame = GridFrame{5, 4, 1, -2, -1, 0, 1, 1, 1, 1.0};
    cube.DisplayDensityGrid.assign(20, 0.5);
    // Takes x from -2 to 2, five points, and all four rows of y from -1 to 2: 5 * 4 = 20, the
    // smallest number accepted.
    run.slab = SlabOf(2, 0.1, 0, 0.5, 0);  // exactly 20 points
    run.r.GnuplotBase = test::TempDir() + "/plain";
    // A GnuplotBase that cannot be written is reported before the first file.
    WriteFileAtomically(test::TempDir() + "/afile", "x");
    // A path below an ordinary file, so the folder cannot be created whatever rights the test runs
    // with.
    run.r.GnuplotBase = test::TempDir() + "/afile/sub";
    CrossSectionExportResult res =
        CrossSectionExport(run.r, run.slab, cube, {}, 0, run.w.log, run.w.prompts);
    EXPECT_FALSE(res.Written);
    ASSERT_EQ(run.w.prompts.Messages().size(), 1u);
    EXPECT_NE(run.w.prompts.Messages()[0].find("cannot be written"), std::string::npos);
    // Fewer than 20 points: the message, nothing written.
    run.r.GnuplotBase = test::TempDir() + "/few";
    // With 1.5 only x = -1, 0 and 1 are inside. The four rows remain, two of them on the faces,
    // which gives 12 points.
    res = CrossSectionExport(run.r, SlabOf(1.5, 0.1, 0, 0.5, 0), cube, {}, 0, run.w.log, run.w.prompts);
    EXPECT_FALSE(res.Written);
    EXPECT_EQ(run.w.prompts.Messages().back(), kTooFewPointsBox);
    // The points are counted before the folder is created, so a refusal leaves no empty folder.
    EXPECT_FALSE(DirectoryExists(run.r.GnuplotBase));
    // A typed name that would reach the script: refused first.
    run.r.Options.BaseName = "a'b";
    res = CrossSectionExport(run.r, run.slab, cube, {}, 0, run.w.log, run.w.prompts);
    EXPECT_FALSE(res.Written);
    // The Linux-WINE mode off: the Windows files in the program's folder, not run.
    run.r.Options.BaseName = "Vexel";
    run.r.Linux = false;
    run.r.GnuplotBase = "C:\\gnuplot\\bin";
    run.r.GnuplotExeName = "wgnuplot.exe";
    res = CrossSectionExport(run.r, run.slab, cube, {}, 0, run.w.log, run.w.prompts);
    EXPECT_TRUE(res.Written);
    // Written and Ran are separate: the files can be complete although nothing was started.
    EXPECT_FALSE(res.Ran);
    EXPECT_EQ(res.Folder, run.r.ProgramDir + "Gnuplot/");
    // The batch file has CR LF line ends, unlike the script for Linux above, and goes to a folder
    // other than the one it changes to.
    EXPECT_EQ(ReadFileBytes(res.Folder + "Vexel.bat"),
              "C:\r\ncd \"C:\\gnuplot\\bin\"\r\n\"C:\\gnuplot\\bin\\wgnuplot.exe\" Vexel.plt\r\n");
    EXPECT_NE(run.w.prompts.Messages().back().find("not run here"), std::string::npos);
}

}  // namespace
}  // namespace vexel
