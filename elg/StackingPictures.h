#pragma once
// The example pictures of the two stacked-model windows: how a unit must be numbered before it
// is clipped and stacked. They are drawings of our own in whole pixels (y downward), so the
// windows paint them unchanged and tests read what they show.
#include "platform/PixelDrawing.h"

namespace vexel {

// Colours of the two halves of the caps: blue the side that bonds to the previous unit (the
// frozen side), red the side that bonds to the next one (the active side).
inline constexpr int kFrozenCapBlue = 0x0000FF, kActiveCapRed = 0xFF0000;

// Where the windows put the captions that refer to a picture, in the picture's pixels.
struct PictureSpot {
    int x = 0, y = 0;
};

// "Clip Unit and Make Model by Unit Stacking": a chain of CH2 groups whose unit is atoms 1 to 6
// (carbons 1 and 4 with hydrogens 2, 3, 5, 6), the neighbouring carbons 7 (frozen side, on
// atom 1) and 8 (active side, on atom 4) that become the capping hydrogens, the reference
// atoms (1) to (3), and arrows to the capped unit and to the oligomer H-(unit)n-H.
struct ClipUnitExample {
    static constexpr int Width = 584, Height = 196;
    // The captions the window lays over the picture: "e.g." at the top left, "(H)" under the
    // frozen-side cap, and the two legend lines right of the blue and the red circle.
    static constexpr PictureSpot ForExample{6, 4};
    static constexpr PictureSpot UnderFrozenCap{132, 73};
    static constexpr PictureSpot FrozenLegend{26, 150};
    static constexpr PictureSpot ActiveLegend{26, 172};
};
PixelDrawing ClipUnitExamplePicture();

// "Make Model by Unit Stacking": the unit with RemH = 2 (ethane, H7 on C1 circled blue, H8 on C4
// circled red) or RemH = 4 (a unit box with the caps n-3, n-2 blue and n-1, n red), an arrow,
// and the three parts U0, UM and UL, the removed caps drawn as wavy bonds in their colour.
struct StackingExample {
    static constexpr int Width = 360, Height = 150;
};
PixelDrawing StackingExamplePicture(int remH);

}  // namespace vexel
