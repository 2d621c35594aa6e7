#pragma once
// The one cell renderer of the FMO 2-D maps: the cells of a rectangle of a map, at a pitch of ps
// pixels (ps - 1 filled, the last pixel silver as the grid), from the core's level indices into
// a QImage of that rectangle only. The map, the partially extracted map and their PA and FA
// twins paint through it, each with its own source.
#include <QImage>
#include <QRect>

#include <array>
#include <cstdint>

#include "fmo/FmoChartColors.h"
#include "fmo/MapLevels.h"

namespace vexel {

// The 15 colours of the level indices (ARGB), from the chart colours.
std::array<uint32_t, 15> MapPalette(const FmoChartColors& colors);

// The map's geometry: the fragments of its first column and row, how many columns and rows it
// has, the pitch.
struct MapGrid {
    int FromCol = 0, FromRow = 0, Cols = 0, Rows = 0, ps = 4;
};

// The pixels of area (in map coordinates) into an image of area's size: silver, then the
// filled part of every cell that area touches.
QImage RenderMapCells(const MapSource& s, const std::array<uint32_t, 15>& palette, const MapGrid& g,
                      const QRect& area);

}  // namespace vexel
