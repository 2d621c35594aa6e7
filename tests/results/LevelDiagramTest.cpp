// The level diagram: degenerate groups, rows, the paint box's pixels and the PostScript page,
// which Ghostscript renders where it is installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/FileIO.h"
#include "platform/Process.h"
#include "results/LevelDiagram.h"
#include "tests/support/TestData.h"

namespace vexel::test {

namespace {

// Sets the range and the factor by hand, so that a layout test does not depend on the range boxes.
// The factor is in pixels per hartree.
LevelDiagram RangeDiagram(double min, double max, double fac) {
    LevelDiagram d;
    d.MinEV = min;
    d.MaxEV = max;
    d.fac = fac;
    return d;
}

// The worked example: range -1 to 1 at 250 pixels per hartree, one level at -0.5.
LevelDiagram WorkedExample(const std::vector<double>& e) {
    LevelDiagram d = RangeDiagram(-1, 1, 250);
    // A fatal ASSERT compiles only in a function returning void, so this helper records a failure
    // and still returns the diagram.
    EXPECT_TRUE(MakeLevelDiagram(d, e));
    return d;
}

// Matches only strokes of exactly two points, in the given direction; the same line drawn from b
// to a does not count.
bool HasLine(const PixelDrawing& p, int color, PixelPoint a, PixelPoint b) {
    for (const PixelStroke& s : p.Strokes)
        if (s.Color == color && s.Points.size() == 2 && s.Points[0] == a && s.Points[1] == b) return true;
    return false;
}

// Counts whole strokes, so each dash of a dashed line counts as one.
int StrokesOf(const PixelDrawing& p, int color) {
    int n = 0;
    for (const PixelStroke& s : p.Strokes) n += s.Color == color;
    return n;
}

// A rendered page in gray levels, row 0 at the top.
struct GrayPage {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;
    // Looks at a square of 2 * reach + 1 pixels a side, so a thin line that lands one pixel off
    // still counts. Places outside the page are skipped, which allows probes right at the edge.
    bool DarkNear(int x, int row, int reach = 1) const {
        for (int dy = -reach; dy <= reach; ++dy)
            for (int dx = -reach; dx <= reach; ++dx) {
                const int xx = x + dx, yy = row + dy;
                if (xx >= 0 && yy >= 0 && xx < Width && yy < Height && Pixels[static_cast<size_t>(yy * Width + xx)] < 128)
                    return true;
            }
        return false;
    }
    // The box is half open: x1 and y1 are not included. It is clamped to the page, so a box that
    // lies outside gives 0.
    int DarkInBox(int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(y0, 0); y < std::min(y1, Height); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, Width); ++x) n += Pixels[static_cast<size_t>(y * Width + x)] < 128;
        return n;
    }
};

// Renders the page with Ghostscript at 72 dpi on a letter page; false when gs is not there.
bool RenderPage(const TStringList& page, GrayPage& out) {
    const std::string ps = TempDir() + "/page.ps", pgm = TempDir() + "/page.pgm";
    page.SaveToFile(ps);
    ProcessOptions o;
    o.Program = "gs";
    // At 72 dpi one PostScript point is one pixel, so page coordinates can be compared with pixels
    // directly: x stays as it is and y counts from the bottom.
    o.Arguments = {"-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pgmraw", "-r72", "-g612x792",
                   "-sOutputFile=" + pgm, ps};
    const ProcessResult r = RunProcess(o);
    // Only a program that could not be started counts as absent. A gs that runs and fails is
    // reported by the exit code check below.
    if (!r.Started) return false;
    EXPECT_EQ(r.ExitCode, 0);
    std::ifstream in(pgm, std::ios::binary);
    // "P5", comment lines, width, height, maximum, one blank, the bytes.
    std::string magic, word;
    std::vector<int> numbers;
    in >> magic;
    // The count is tested before the read: a fourth extraction would swallow pixel bytes as if
    // they were text.
    while (numbers.size() < 3 && in >> word) {
        // The token may be only the first word of a comment, so the rest of its line is dropped
        // too.
        if (word[0] == '#') {
            std::getline(in, word);
            continue;
        }
        numbers.push_back(std::stoi(word));
    }
    // Exactly one byte separates the header from the pixels. Skipping all white space here could
    // eat pixels whose values happen to be blanks or line ends.
    in.get();
    if (numbers.size() == 3) {
        out.Width = numbers[0];
        out.Height = numbers[1];
    }
    // The stream buffer iterator hands over raw bytes, where >> would skip those that look like
    // white space.
    out.Pixels.assign(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(magic, "P5");
    EXPECT_EQ(out.Width, 612);
    EXPECT_EQ(out.Height, 792);
    EXPECT_EQ(out.Pixels.size(), static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height));
    if (out.Pixels.size() != static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height)) out.Pixels.assign(612 * 792, 0);
    out.Width = 612;
    out.Height = 792;
    return true;
}

}  // namespace

// Offsets are the horizontal shifts of the level lines, centred on 0 for each group of up to four.
// The pair in descending order shows that the difference is signed: a level 0.3 below its
// predecessor still joins the group.
TEST(LevelDiagramLayout, GroupsDegenerateLevelsSideBySide) {
    const double a = -0.5, b = -0.4;
    struct Case {
        const char* name;
        std::vector<double> energies;
        std::vector<int32_t> offsets;
    } cases[] = {
        {"one level", {a}, {0}},
        {"a pair", {a, a + 5e-5}, {-30, 30}},
        {"a pair in descending order", {a, a - 0.3}, {-30, 30}},
        {"three then a higher one", {a, a, a, b}, {-55, 0, 55, 0}},
        {"five equal: a fifth starts a group", {a, a, a, a, a}, {-85, -28, 28, 85, 0}},
        {"two degenerate pairs", {a, a, b, b}, {-30, 30, -30, 30}},
        {"x a a a y z", {-0.9, a, a, a, -0.2, 0.1}, {0, -55, 0, 55, 0, 0}},
        {"the limit is exclusive", {a, a + 1e-4 + 1e-9}, {0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(LevelOffsets(c.energies), c.offsets) << c.name;
}

// A row is (MaxEV - energy) * fac, counted downwards from the top of the range: (1 + 0.5) * 250 =
// 375, and energy zero lies at row 250.
TEST(LevelDiagramLayout, RowsOfTheWorkedExample) {
    const LevelDiagram d = WorkedExample({-0.5});
    EXPECT_EQ(d.Levels, std::vector<int32_t>{375});
    EXPECT_EQ(d.ZeroLevel, 250);
    EXPECT_EQ(d.MinLevel, 500);
    EXPECT_EQ(d.MaxLevel, 0);
    EXPECT_TRUE(d.MOLevelsOK);
    // Rounding ties to even, a level above the top gets a negative row.
    LevelDiagram t = RangeDiagram(-1, 1, 1);
    // The unrounded rows are 2.5, 1.5 and -1.5. Ties to even make them 2, 2 and -2, where rounding
    // halves away from zero would give 3 for the first.
    ASSERT_TRUE(MakeLevelDiagram(t, {-1.5, -0.5, 2.5}));
    EXPECT_EQ(t.Levels, (std::vector<int32_t>{2, 2, -2}));
    LevelDiagram empty;
    // With no levels the layout reports failure and the diagram stays marked as not ready.
    EXPECT_FALSE(MakeLevelDiagram(empty, {}));
    EXPECT_FALSE(empty.MOLevelsOK);
}

TEST(LevelDiagramLayout, RowsOfCoreLevelsAtTheLargestExpansionStayBounded) {
    // 1000 x 100 over a range of 0.002 hartree: 5e7 pixels per hartree, a level 700 hartree down.
    LevelDiagram d = RangeDiagram(-0.001, 0.001, 1000 * 100 / 0.002);
    // The core level would be at about 3.5e10 pixels, more than an int32_t holds, so its row stops
    // at the limit. The other one is 0.0015 * 5e7 = 75000.
    ASSERT_TRUE(MakeLevelDiagram(d, {-700.0, -0.0005}));
    EXPECT_EQ(d.Levels[0], kLevelRowLimit);
    EXPECT_EQ(d.Levels[1], 75000);
    const TStringList page = LevelDiagramPostScript(d, {-700.0, -0.0005}, "-0.001", "0.001", "V");
    // Unscaled: the core level far below the page, written as a number the page can hold.
    EXPECT_EQ(page[5], "120   " + std::to_string(100000 - kLevelRowLimit + 200) + "  moveto     170   " +
                           std::to_string(100000 - kLevelRowLimit + 200) + "  lineto");
}

TEST(LevelDiagramPixels, DrawsTheLevelsTheMarkAndTheDashes) {
    LevelDiagram d = WorkedExample({-0.5, -0.2, -0.2});
    // The vertical offset is added to every row checked below: level 375 is drawn at 385, the pair
    // at 300 at 310, and the range ends 0 and 500 at 10 and 510.
    d.offY = 10;
    const PixelDrawing p = LevelDiagramPixels(d, {-0.5, -0.2, -0.2}, 1, 0xFFFBF0);
    EXPECT_EQ(p.Width, 190);
    EXPECT_EQ(p.Height, 550);
    EXPECT_EQ(p.Background, 0xFFFBF0);
    // The end point is left out: a line from 70 to 120 ends at 119.
    EXPECT_TRUE(HasLine(p, 0x000000, {70, 385}, {119, 385}));
    // The pair at -0.2 uses the offsets -30 and 30, which move the line from 70 to 40 and to 100.
    EXPECT_TRUE(HasLine(p, 0x000000, {40, 310}, {89, 310}));
    EXPECT_TRUE(HasLine(p, 0x000000, {100, 310}, {149, 310}));
    // The mark for level 1 is two lines in the level's own row, one on each side of it, leaving
    // the level line itself uncovered.
    EXPECT_TRUE(HasLine(p, 0xFF0000, {3, 385}, {64, 385}));
    EXPECT_TRUE(HasLine(p, 0xFF0000, {125, 385}, {186, 385}));
    // The zero line has 93 dashes and each end of the range 56. The PostScript page uses the same
    // numbers, with two lines of text per dash.
    EXPECT_EQ(StrokesOf(p, 0x0000FF), 93);
    EXPECT_EQ(StrokesOf(p, 0x00FF00), 56);
    EXPECT_EQ(StrokesOf(p, 0x00FFFF), 56);
    EXPECT_TRUE(HasLine(p, 0x00FF00, {1, 510}, {2, 510}));
    EXPECT_TRUE(HasLine(p, 0x00FFFF, {276, 10}, {277, 10}));
    // No mark outside 1..N, nothing at all before the first layout.
    EXPECT_EQ(StrokesOf(LevelDiagramPixels(d, {-0.5, -0.2, -0.2}, 100, 0xFFFFFF), 0xFF0000), 0);
    EXPECT_TRUE(LevelDiagramPixels(LevelDiagram{}, {-0.5}, 1, 0xFFFFFF).Strokes.empty());
}

TEST(LevelDiagramPostScript, WritesTheWorkedExampleLineByLine) {
    const LevelDiagram d = WorkedExample({-0.5});
    const TStringList page = LevelDiagramPostScript(d, {-0.5}, "-1.0", "1.0", "Vexel 27.6.1.64");
    // In page order: five header lines, one level, a separator, 93 zero dashes of two lines and
    // their label, 56 dashes and a label for the minimum, the same for the maximum, and three
    // closing lines. The indices below follow from this sum.
    ASSERT_EQ(page.Count(), 5 + 1 + 1 + 186 + 1 + 112 + 1 + 112 + 1 + 3);
    EXPECT_EQ(page[0], "%! Vexel 27.6.1.64");
    EXPECT_EQ(page[1], "gsave");
    EXPECT_EQ(page[3], "12 scalefont setfont");
    EXPECT_EQ(page[4], "");
    // PostScript y grows upwards, so the row is turned round and raised by a margin of 200: 500 -
    // 375 + 200 = 325. The zero line comes to 450, the minimum to 200 and the maximum to 700.
    EXPECT_EQ(page[5], "120   325  moveto     170   325  lineto");
    EXPECT_EQ(page[6], "     ");
    EXPECT_EQ(page[7], "1   450  moveto");
    EXPECT_EQ(page[8], "2   450  lineto");
    // No moveto precedes the label: show starts at the current point, the end of the last dash.
    EXPECT_EQ(page[193], "( 0.0) show");
    EXPECT_EQ(page[194], "1   200  moveto");
    EXPECT_EQ(page[195], "3   200  lineto");
    EXPECT_EQ(page[306], "( -1.0) show");
    EXPECT_EQ(page[418], "278   700  lineto");
    EXPECT_EQ(page[419], "( 1.0) show");
    EXPECT_EQ(page[420], "stroke");
    EXPECT_EQ(page[422], "grestore");
}

// Parentheses and the backslash get a backslash; the line feed and the byte above ASCII become
// three octal digits, such as 0xE9 = 351 octal.
TEST(LevelDiagramPostScript, EscapesEveryStringItShows) {
    struct Case {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"Min", "Min"},
        {"1.0) show (", "1.0\\) show \\("},
        {"a\\b", "a\\\\b"},
        {"x\ny", "x\\012y"},
        {"\xE9", "\\351"},
    };
    for (const Case& c : cases) EXPECT_EQ(PostScriptString(c.text), c.escaped) << c.text;
}

TEST(LevelDiagramPostScript, GhostscriptRendersThePageWhereTheLinesAre) {
    const LevelDiagram d = WorkedExample({-0.5});
    GrayPage g;
    if (!RenderPage(LevelDiagramPostScript(d, {-0.5}, "-1.0", "1.0", "Vexel 27.6.1.64"), g))
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    // Turns a height on the page into a pixel row, since row 0 is at the top: y 325 is row 467.
    const auto row = [](int y) { return 792 - y; };
    for (int x : {125, 145, 165}) EXPECT_TRUE(g.DarkNear(x, row(325))) << "level line at x " << x;
    // The level line runs from 120 to 170, so the pixels around x 100 must stay white.
    EXPECT_FALSE(g.DarkNear(100, row(325), 2));
    for (int x : {2, 140, 275}) EXPECT_TRUE(g.DarkNear(x, row(450))) << "zero dash at x " << x;
    for (int y : {200, 700}) {
        EXPECT_TRUE(g.DarkNear(3, row(y))) << "range dash at y " << y;
        EXPECT_TRUE(g.DarkNear(270, row(y))) << "range dash at y " << y;
        // The dashes end at x 278, so dark pixels from 279 on can only belong to the label.
        EXPECT_GT(g.DarkInBox(279, row(y) - 12, 320, row(y) + 4), 0) << "label right of the dashes at y " << y;
    }
    EXPECT_GT(g.DarkInBox(279, row(450) - 12, 320, row(450) + 4), 0);
    // Nothing far from these places.
    EXPECT_EQ(g.DarkInBox(0, 0, 612, row(700) - 14), 0);
    EXPECT_EQ(g.DarkInBox(0, row(200) + 3, 612, 792), 0);
    EXPECT_EQ(g.DarkInBox(330, 0, 612, 792), 0);
    EXPECT_EQ(g.DarkInBox(0, row(700) + 3, 612, row(450) - 14), 0);
    // Between the zero line and the level, only the strip left of x 115 is checked, before the
    // level line begins at 120.
    EXPECT_EQ(g.DarkInBox(0, row(450) + 3, 115, row(325) - 2), 0);
}

TEST(LevelDiagramPostScript, ARangeTextWithAParenthesisIsShownAndRunsNothing) {
    const LevelDiagram d = WorkedExample({-0.5});
    // Unescaped, this would draw a thick diagonal across the page.
    const std::string hostile = "1.0) show 0 0 moveto 612 792 lineto 40 setlinewidth stroke (";
    GrayPage g;
    if (!RenderPage(LevelDiagramPostScript(d, {-0.5}, "-1.0", hostile, "Vexel 27.6.1.64"), g))
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    // The diagonal would start at the lower left corner; the box ends at y 150, below the dashes
    // at 200.
    EXPECT_EQ(g.DarkInBox(0, 792 - 150, 60, 792), 0);      // the diagonal's start
    // This box lies above y 716, clear of the long label at 700, which may reach this far to the
    // right.
    EXPECT_EQ(g.DarkInBox(400, 0, 612, 792 - 716), 0);     // and its end
    EXPECT_GT(g.DarkInBox(279, 792 - 712, 612, 792 - 696), 0);  // the text, shown
}

}  // namespace vexel::test
