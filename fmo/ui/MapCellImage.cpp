/*
 * Paints just the cells that a requested rectangle touches. The rectangle's edges become column
 * and row ranges, the map source fills a row-by-row buffer with one level index per visible cell,
 * and a palette made beforehand turns each index into pixels. Whatever is not painted keeps the
 * silver background and shows as grid or empty space.
 */
#include "fmo/ui/MapCellImage.h"

#include <algorithm>
#include <vector>

namespace vexel {

std::array<uint32_t, 15> MapPalette(const FmoChartColors& colors) {
    std::array<uint32_t, 15> p{};
    for (int k = 0; k < kLevelColors; ++k)
        p[static_cast<size_t>(k)] = 0xFF000000u | static_cast<uint32_t>(RgbOfTColor(colors.Levels[static_cast<size_t>(k)]));
    p[kLevelSilver] = 0xFF000000u | kSilverRgb;
    p[kLevelWhite] = 0xFF000000u | kWhiteRgb;
    return p;
}

QImage RenderMapCells(const MapSource& s, const std::array<uint32_t, 15>& palette, const MapGrid& g,
                      const QRect& area) {
    QImage img(area.size(), QImage::Format_RGB32);
    if (img.isNull()) return img;
    img.fill(QColor(0xC0, 0xC0, 0xC0));
    // A pitch of 1 leaves no pixel to fill, so the image stays silver.
    const int ps = std::max(g.ps, 1), pw = ps - 1;
    if (pw <= 0 || g.Cols <= 0 || g.Rows <= 0) return img;
    // QRect's right edge is inclusive. With ps 4, left 10 and width 20, right is 29 and columns 2
    // to 7 are read; column 2 starts at -2 in the image, so one filled pixel of it remains.
    const int c0 = std::max(area.left() / ps, 0), c1 = std::min(area.right() / ps, g.Cols - 1);
    const int r0 = std::max(area.top() / ps, 0), r1 = std::min(area.bottom() / ps, g.Rows - 1);
    if (c0 > c1 || r0 > r1) return img;
    const int cols = c1 - c0 + 1, rows = r1 - r0 + 1;
    std::vector<uint8_t> levels(static_cast<size_t>(cols) * static_cast<size_t>(rows));
    FillLevelIndices(s, g.FromCol + c0, cols, g.FromRow + r0, rows, levels.data());
    const int w = img.width(), h = img.height();
    for (int r = 0; r < rows; ++r) {
        const int y0 = std::max((r0 + r) * ps - area.top(), 0), y1 = std::min((r0 + r) * ps + pw - area.top(), h);
        const uint8_t* line = levels.data() + static_cast<size_t>(r) * static_cast<size_t>(cols);
        for (int y = y0; y < y1; ++y) {
            auto* px = reinterpret_cast<uint32_t*>(img.scanLine(y));
            for (int c = 0; c < cols; ++c) {
                const uint8_t level = line[c];
                if (level == kLevelSilver) continue;
                const uint32_t colour = palette[level];
                const int x0 = std::max((c0 + c) * ps - area.left(), 0);
                const int x1 = std::min((c0 + c) * ps + pw - area.left(), w);
                for (int x = x0; x < x1; ++x) px[x] = colour;
            }
        }
    }
    return img;
}

}  // namespace vexel
