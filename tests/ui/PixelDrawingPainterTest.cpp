// The painter of core pictures: boxes, patterns, frames and texts at the pixels the core gives,
// in the order of the strokes they follow.
#include "platform/ui/PixelDrawingPainter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

QImage Painted(const PixelDrawing& d) {
    QImage img(d.Width, d.Height, QImage::Format_RGB32);
    QPainter p(&img);
    PaintPixelDrawing(p, d);
    return img;
}

unsigned Rgb(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFFu; }

TEST(PixelDrawingPainter, BoxesPatternsFramesAndTextsLandOnTheirPixels) {
    test::EnsureApp();
    PixelDrawing d;
    d.Width = 120;
    d.Height = 80;
    PixelPattern stripes;
    for (int k = 0; k < 64; ++k) stripes.Pixels[k] = (k % 8) < 4 ? 0x00FF00 : 0xFFFFFF;
    d.Patterns.push_back(stripes);
    d.Line(0, 40, 119, 40, 0x123456);
    // A box given bottom-up covers x 11 .. 19, y 30 .. 39, outlined in black.
    d.Box(11, 40, 20, 30, 0xFF0000);
    d.Box(31, 10, 47, 26, 0xFF0000, 0);
    d.Frame(60, 10, 70, 20, 0xC0C0C0);
    PixelShape& up = d.Text(90, 70, "GLY12");
    up.Upward = true;
    up.Bold = true;
    up.FontHeight = 10;
    d.Line(0, 35, 119, 35, 0x0000FF);  // after the boxes: drawn over them
    const QImage img = Painted(d);
    EXPECT_EQ(Rgb(img, 15, 32), 0xFF0000u);
    EXPECT_EQ(Rgb(img, 11, 32), 0x000000u);  // outline
    EXPECT_EQ(Rgb(img, 19, 32), 0x000000u);
    EXPECT_EQ(Rgb(img, 20, 32), 0xFFFFFFu);
    EXPECT_EQ(Rgb(img, 15, 40), 0x123456u);  // the box ends before its second corner
    EXPECT_EQ(Rgb(img, 15, 35), 0x0000FFu);
    // The pattern repeats from the picture's origin: x 32 .. 35 green, 36 .. 39 white.
    EXPECT_EQ(Rgb(img, 33, 15), 0x00FF00u);
    EXPECT_EQ(Rgb(img, 37, 15), 0xFFFFFFu);
    EXPECT_EQ(Rgb(img, 41, 15), 0x00FF00u);
    EXPECT_EQ(Rgb(img, 60, 15), 0xC0C0C0u);
    EXPECT_EQ(Rgb(img, 65, 15), 0xFFFFFFu);
    // The upward name runs up from (90, 70) over the strip to its right.
    int inside = 0, outside = 0;
    for (int y = 0; y < 80; ++y)
        for (int x = 75; x < 120; ++x) {
            if (Rgb(img, x, y) != 0x000000u) continue;
            (x >= 90 && x < 102 && y < 70 && y > 20 ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace vexel
