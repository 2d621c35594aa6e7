#pragma once
// The level diagram of an orbital level window without its widgets: the layout (a row per
// level, degenerate levels side by side in groups of up to four), the picture of the paint box
// and the PostScript page, as pure functions of the diagram state and the level list.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/PixelDrawing.h"
#include "platform/StringList.h"

namespace vexel {

constexpr int kLevelBoxWidth = 190;   // the paint box
constexpr int kLevelBoxHeight = 550;
// Rows are computed in 64 bits and kept within this bound, so that a narrow range at a large
// expansion (core levels near -700 hartree at 1000 x 100) neither wraps the rows nor the page's
// integers; the page stays unscaled within it.
constexpr int64_t kLevelRowLimit = 1000000000;
// Levels closer than this (hartree) are drawn side by side.
constexpr double kDegenerateLevels = 1e-4;

struct LevelDiagram {
    double MaxEV = 0, MinEV = 0;  // hartree: top and bottom of the displayed range
    double fac = 0;               // pixels per hartree
    std::vector<int32_t> Levels;  // pixel row of each level, downwards from the row of MaxEV
    std::vector<int32_t> offX;    // horizontal offset of each level's line
    int32_t offY = 0;             // vertical shift of the screen drawing
    bool MOLevelsOK = false;      // a diagram has been built
    int32_t ZeroLevel = 0, MinLevel = 0, MaxLevel = 0;
};

// The pixel row of an energy distance: Round(hartree x fac), ties to even, within the limit.
int32_t LevelRow(double hartree, double fac);

// The offsets of the levels in list order: runs of neighbours closer than kDegenerateLevels
// (signed difference, next minus previous) form groups of at most four.
std::vector<int32_t> LevelOffsets(const std::vector<double>& energies);

// MakeLevelDiagram's layout: rows, offsets, the three dashed rows, MOLevelsOK. An empty list
// leaves the diagram as it was and returns false.
bool MakeLevelDiagram(LevelDiagram& d, const std::vector<double>& energies);

// PaintBox1Paint: black level lines, the red mark of orbital `selected` (1-based, drawn only
// within 1..N), blue zero dashes, lime bottom and aqua top dashes, on the window's background.
// The points are the pixels drawn: a line is drawn without its end point, so a
// line given as x0 to x1 ends at x1 - 1. Lines outside the box are left out.
PixelDrawing LevelDiagramPixels(const LevelDiagram& d, const std::vector<double>& energies, int selected,
                                int background);

// A PostScript string literal's content: "(", ")" and "\" escaped, control and non-ASCII
// bytes as octal escapes, so that the text is shown and never run.
std::string PostScriptString(std::string_view text);

// "Save As PS"'s page, line by line: the level lines and the three dashed lines in one path,
// stroked once, with the labels "0.0", bottomText and topText right of the dashes.
TStringList LevelDiagramPostScript(const LevelDiagram& d, const std::vector<double>& energies,
                                   std::string_view bottomText, std::string_view topText,
                                   std::string_view programVersion);

}  // namespace vexel
