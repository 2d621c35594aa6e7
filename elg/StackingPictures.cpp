#include "elg/StackingPictures.h"

#include <cmath>
#include <numbers>
#include <string>

namespace vexel {

namespace {

constexpr int kBlack = 0x000000, kGrey = 0x808080;

// A ring of the given radius, as a closed polyline.
void Circle(PixelDrawing& d, int cx, int cy, int r, int color) {
    PixelStroke& s = d.Polyline(color);
    for (int k = 0; k <= 32; ++k) {
        const double a = 2 * std::numbers::pi * k / 32;
        s.Points.push_back({cx + static_cast<int>(std::lround(r * std::cos(a))),
                            cy + static_cast<int>(std::lround(r * std::sin(a)))});
    }
}

// A horizontal arrow or a vertical one, its head at (x1, y1).
void Arrow(PixelDrawing& d, int x0, int y0, int x1, int y1) {
    d.Line(x0, y0, x1, y1, kBlack);
    if (y0 == y1) {
        const int back = x1 > x0 ? -6 : 6;
        d.Line(x1, y1, x1 + back, y1 - 4, kBlack);
        d.Line(x1, y1, x1 + back, y1 + 4, kBlack);
    } else {
        const int back = y1 > y0 ? -6 : 6;
        d.Line(x1, y1, x1 - 4, y1 + back, kBlack);
        d.Line(x1, y1, x1 + 4, y1 + back, kBlack);
    }
}

// A bond left open where a cap was taken off: a short wave from the atom outward, along x.
void WavyBond(PixelDrawing& d, int x0, int y, int x1, int color) {
    PixelStroke& s = d.Polyline(color);
    const int step = x1 > x0 ? 1 : -1;
    for (int x = x0; x != x1 + step; x += step) {
        const double phase = 2 * std::numbers::pi * (x - x0) / 8.0;
        s.Points.push_back({x, y + static_cast<int>(std::lround(3 * std::sin(phase)))});
    }
}

// The element letter centred on its atom; drawn after the bonds, its white cell hides their
// ends.
void Element(PixelDrawing& d, int cx, int cy, const char* symbol, int color = kBlack) {
    d.Text(cx - 4, cy - 7, symbol, color);
}

// A cap on the left (dir -1, the frozen side) or the right (dir +1, the active side) of the atom
// at (x, y): kind 1 a bond to a ringed hydrogen length away, kind 2 the wavy bond left where the
// cap was taken off, from gap to gap + wave away; 0 nothing.
void CapBond(PixelDrawing& d, int x, int y, int dir, int kind, int length, int radius, int gap, int wave) {
    const int color = dir < 0 ? kFrozenCapBlue : kActiveCapRed;
    if (kind == 1) {
        d.Line(x + dir * length, y, x, y, kBlack);
        Circle(d, x + dir * length, y, radius, color);
        Element(d, x + dir * length, y, "H", color);
    } else if (kind == 2) {
        WavyBond(d, x + dir * gap, y, x + dir * (gap + wave), color);
    }
}

// A small atom number at the upper right of its atom.
void Number(PixelDrawing& d, int cx, int cy, const std::string& number, int color = kBlack) {
    d.Text(cx + 6, cy - 16, number, color).FontHeight = 9;
}

// A carbon with one hydrogen above and one below it.
struct Methylene {
    int x, y;
};

void MethyleneBonds(PixelDrawing& d, Methylene c) {
    d.Line(c.x, c.y, c.x, c.y - 24, kBlack);
    d.Line(c.x, c.y, c.x, c.y + 24, kBlack);
}

void MethyleneAtoms(PixelDrawing& d, Methylene c) {
    Element(d, c.x, c.y, "C");
    Element(d, c.x, c.y - 24, "H");
    Element(d, c.x, c.y + 24, "H");
}

// The numbers 1 .. 6 of the unit's carbons 1 and 4 and their hydrogens.
void UnitNumbers(PixelDrawing& d, Methylene c1, Methylene c4) {
    Number(d, c1.x, c1.y, "1");
    Number(d, c1.x, c1.y - 24, "2");
    Number(d, c1.x, c1.y + 24, "3");
    Number(d, c4.x, c4.y, "4");
    Number(d, c4.x, c4.y - 24, "5");
    Number(d, c4.x, c4.y + 24, "6");
}

// A white picture of this size in a grey frame.
PixelDrawing FramedPicture(int width, int height) {
    PixelDrawing d;
    d.Width = width;
    d.Height = height;
    d.Background = 0xFFFFFF;
    d.Frame(0, 0, width, height, kGrey);
    return d;
}

}  // namespace

PixelDrawing ClipUnitExamplePicture() {
    PixelDrawing d = FramedPicture(ClipUnitExample::Width, ClipUnitExample::Height);

    // The chain H - Ca - C7 - C1 - C4 - C8 - Cb - H: Ca and Cb belong to the neighbouring units.
    const int y = 62;
    const int hLeft = 64, hRight = 352;
    const Methylene ca{98, y}, c1{186, y}, c4{230, y}, cb{318, y};
    const int c7 = 142, c8 = 274;
    d.Line(hLeft, y, hRight, y, kBlack);
    for (Methylene c : {ca, c1, c4, cb}) MethyleneBonds(d, c);
    // The unit, atoms 1 to 6, in a dashed box.
    for (int x = 166; x < 252; x += 6) {
        d.Line(x, 18, x + 3, 18, kGrey);
        d.Line(x, 104, x + 3, 104, kGrey);
    }
    for (int yy = 18; yy < 104; yy += 6) {
        d.Line(166, yy, 166, yy + 3, kGrey);
        d.Line(251, yy, 251, yy + 3, kGrey);
    }
    Circle(d, c7, y, 9, kFrozenCapBlue);
    Circle(d, c8, y, 9, kActiveCapRed);
    // Leaders from the reference atoms' captions.
    d.Line(54, y, 58, y, kGrey);            // Atom (3): the terminal hydrogen
    d.Line(92, 28, 96, 32, kGrey);          // Atom (2): a hydrogen on Atom (1)
    d.Line(ca.x, 100, ca.x, 94, kGrey);     // Atom (1): the frozen-side image of atom 1
    Element(d, hLeft, y, "H");
    Element(d, hRight, y, "H");
    for (Methylene c : {ca, c1, c4, cb}) MethyleneAtoms(d, c);
    Element(d, c7, y, "C", kFrozenCapBlue);
    Element(d, c8, y, "C", kActiveCapRed);
    UnitNumbers(d, c1, c4);
    Number(d, c7, y, "7", kFrozenCapBlue);
    Number(d, c8, y, "8", kActiveCapRed);
    d.Text(c8 - 10, y + 12, "(H)", kActiveCapRed);  // the frozen side's is a caption of the window
    d.Text(6, y - 7, "Atom (3)");
    d.Text(44, 14, "Atom (2)");
    d.Text(ca.x - 22, 100, "Atom (1)");
    d.Text(193, 106, "unit", kGrey);

    // The capped unit: 7 and 8 now hydrogens, at the capping bond length.
    Arrow(d, 372, y, 402, y);
    const Methylene u1{454, y}, u4{498, y};
    const int h7 = 414, h8 = 538;
    d.Line(h7, y, h8, y, kBlack);
    MethyleneBonds(d, u1);
    MethyleneBonds(d, u4);
    Circle(d, h7, y, 9, kFrozenCapBlue);
    Circle(d, h8, y, 9, kActiveCapRed);
    MethyleneAtoms(d, u1);
    MethyleneAtoms(d, u4);
    Element(d, h7, y, "H", kFrozenCapBlue);
    Element(d, h8, y, "H", kActiveCapRed);
    UnitNumbers(d, u1, u4);
    Number(d, h7, y, "7", kFrozenCapBlue);
    Number(d, h8, y, "8", kActiveCapRed);

    // The oligomer made of n units.
    Arrow(d, 476, 108, 476, 134);
    d.Text(426, 140, "H-( unit )");
    d.Text(481, 148, "n").FontHeight = 9;
    d.Text(488, 140, "-H");

    // The legend circles; the window writes what they mean beside them.
    Circle(d, 14, ClipUnitExample::FrozenLegend.y + 7, 7, kFrozenCapBlue);
    Circle(d, 14, ClipUnitExample::ActiveLegend.y + 7, 7, kActiveCapRed);
    return d;
}

namespace {

// The ethane unit of the RemH = 2 example, small: C1 at x, C4 at x + 26.
void SmallEthane(PixelDrawing& d, int x, int y, int leftCap, int rightCap, const char* rightNumber) {
    // leftCap, rightCap: 0 none, 1 a circled hydrogen, 2 a wavy bond.
    const int c1 = x, c4 = x + 26;
    d.Line(c1, y, c4, y, kBlack);
    for (int c : {c1, c4}) {
        d.Line(c, y, c, y - 20, kBlack);
        d.Line(c, y, c, y + 20, kBlack);
    }
    CapBond(d, c1, y, -1, leftCap, 20, 9, 5, 9);
    CapBond(d, c4, y, +1, rightCap, 20, 9, 5, 9);
    for (int c : {c1, c4}) {
        Element(d, c, y, "C");
        Element(d, c, y - 20, "H");
        Element(d, c, y + 20, "H");
    }
    if (leftCap == 1) d.Text(c1 - 23, y + 10, "7", kFrozenCapBlue).FontHeight = 9;
    if (rightCap == 1) d.Text(c4 + 17, y + 10, rightNumber, kActiveCapRed).FontHeight = 9;
    d.Text(c1 - 10, y - 16, "1").FontHeight = 9;
    d.Text(c1 - 4, y - 38, "2").FontHeight = 9;
    d.Text(c1 - 4, y + 28, "3").FontHeight = 9;
    d.Text(c4 + 6, y - 16, "4").FontHeight = 9;
    d.Text(c4 + 4, y - 38, "5").FontHeight = 9;
    d.Text(c4 + 4, y + 28, "6").FontHeight = 9;
}

// The unit of the RemH = 4 example: a box with rounded corners and two caps on each side.
void SmallUnitBox(PixelDrawing& d, int x, int y, int width, int leftCaps, int rightCaps, bool numbered,
                  const char* rightUpper, const char* rightLower) {
    // Caps: 0 none, 1 circled hydrogens, 2 wavy bonds. The upper caps are n-3 (left) and n-1
    // (right), the lower ones n-2 and n: n-3 faces n-1 and n-2 faces n.
    const int top = y - 24, bottom = y + 24, left = x, right = x + width;
    PixelStroke& box = d.Polyline(kBlack);
    box.Points = {{left + 4, top},     {right - 4, top},    {right, top + 4}, {right, bottom - 4},
                  {right - 4, bottom}, {left + 4, bottom}, {left, bottom - 4}, {left, top + 4},
                  {left + 4, top}};
    for (int cy : {y - 13, y + 13}) {
        CapBond(d, left, cy, -1, leftCaps, 16, 8, 1, 8);
        CapBond(d, right, cy, +1, rightCaps, 16, 8, 1, 8);
    }
    d.Text(left + width / 2 - 10, y - 7, "unit", kGrey);
    if (!numbered) return;
    if (leftCaps == 1) {
        d.Text(left - 32, y - 36, "n-3", kFrozenCapBlue).FontHeight = 9;
        d.Text(left - 32, y + 24, "n-2", kFrozenCapBlue).FontHeight = 9;
    }
    if (rightCaps == 1) {
        d.Text(right + 10, y - 36, rightUpper, kActiveCapRed).FontHeight = 9;
        d.Text(right + 10, y + 24, rightLower, kActiveCapRed).FontHeight = 9;
    }
}

}  // namespace

PixelDrawing StackingExamplePicture(int remH) {
    PixelDrawing d = FramedPicture(StackingExample::Width, StackingExample::Height);
    const int y = 64;
    if (remH == 2) {
        SmallEthane(d, 40, y, 1, 1, "8");
        Arrow(d, 110, y, 134, y);
        SmallEthane(d, 170, y, 1, 2, "");   // U0: H8 taken off
        SmallEthane(d, 236, y, 2, 2, "");   // UM: both taken off
        SmallEthane(d, 302, y, 2, 1, "7");  // UL: H7 taken off, H8 now atom 7
        d.Text(176, 120, "U0");
        d.Text(242, 120, "UM");
        d.Text(308, 120, "UL");
    } else {
        SmallUnitBox(d, 40, y, 50, 1, 1, true, "n-1", "n");
        Arrow(d, 124, y, 144, y);
        SmallUnitBox(d, 176, y, 30, 1, 2, false, "", "");       // U0: the red caps taken off
        SmallUnitBox(d, 236, y, 30, 2, 2, false, "", "");       // UM: all four taken off
        SmallUnitBox(d, 296, y, 30, 2, 1, true, "n-3", "n-2");  // UL: the blue caps taken off
        d.Text(183, 120, "U0");
        d.Text(243, 120, "UM");
        d.Text(303, 120, "UL");
    }
    return d;
}

}  // namespace vexel
