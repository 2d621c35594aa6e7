/*
 * Turns level energies into rows and draws them as pixel strokes or as PostScript.
 * MakeLevelDiagram must run first, with MaxEV, MinEV and a positive fac set: it fills the rows,
 * the sideways offsets and the reference rows that both drawings read. Rows count downwards from
 * MaxEV at row 0; the pixel drawing shifts them by offY, the PostScript one turns them over.
 */
#include "results/LevelDiagram.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"

namespace vexel {

namespace {

constexpr int kBlack = 0x000000, kRed = 0xFF0000, kBlue = 0x0000FF, kLime = 0x00FF00, kAqua = 0x00FFFF;

// The offsets of a group of one to four levels, in list order.
const int32_t* GroupOffsets(size_t size) {
    // A level line covers 50 columns, so the offsets keep a group's lines apart: -30 and 30 leave
    // 10 columns free, four levels 6 or 7. The size must be 1 to 4; entry 0 of bySize only fills
    // the place.
    static const int32_t one[] = {0}, two[] = {-30, 30}, three[] = {-55, 0, 55}, four[] = {-85, -28, 28, 85};
    static const int32_t* const bySize[] = {one, one, two, three, four};
    return bySize[size];
}

int32_t Clamped(int64_t row) { return static_cast<int32_t>(std::clamp(row, -kLevelRowLimit, kLevelRowLimit)); }

// A dash row of the box, or nothing when it lies outside.
bool InBox(int64_t y) { return y >= 0 && y < kLevelBoxHeight; }

void Dashes(PixelDrawing& p, int64_t row, int count, int step, int length, int color) {
    if (!InBox(row)) return;
    const int y = static_cast<int>(row);
    for (int k = 0; k < count; ++k) {
        const int x = step * k + 1;
        if (length == 1)
            p.Polyline(color).Points.push_back({x, y});
        else
            p.Line(x, y, x + length - 1, y, color);
    }
}

std::string Num(int64_t v) { return IntToStr(v); }

// "x   y  moveto" or "x   y  lineto".
std::string PathLine(int64_t x, int64_t y, const char* op) { return Num(x) + "   " + Num(y) + "  " + op; }

}  // namespace

int32_t LevelRow(double hartree, double fac) {
    const double v = hartree * fac;
    if (std::isnan(v)) return 0;
    return Clamped(Round(v));
}

std::vector<int32_t> LevelOffsets(const std::vector<double>& e) {
    std::vector<int32_t> off(e.size(), 0);
    size_t i = 0;
    while (i < e.size()) {
        // Neighbours are compared, so a chain of small steps is one group even if its ends lie
        // further apart. The list is taken as ascending: a step down is negative and counts as
        // close. A fifth close level starts a new group: five equal levels get -85, -28, 28, 85
        // and 0.
        size_t n = 1;
        while (n < 4 && i + n < e.size() && e[i + n] - e[i + n - 1] < kDegenerateLevels) ++n;
        const int32_t* o = GroupOffsets(n);
        for (size_t k = 0; k < n; ++k) off[i + k] = o[k];
        i += n;
    }
    return off;
}

bool MakeLevelDiagram(LevelDiagram& d, const std::vector<double>& e) {
    // d stays as it was, MOLevelsOK included.
    if (e.empty()) return false;
    d.Levels.assign(e.size(), 0);
    for (size_t i = 0; i < e.size(); ++i) d.Levels[i] = LevelRow(d.MaxEV - e[i], d.fac);
    d.offX = LevelOffsets(e);
    d.ZeroLevel = LevelRow(d.MaxEV, d.fac);
    d.MinLevel = LevelRow(d.MaxEV - d.MinEV, d.fac);
    d.MaxLevel = 0;
    d.MOLevelsOK = true;
    return true;
}

PixelDrawing LevelDiagramPixels(const LevelDiagram& d, const std::vector<double>& e, int selected, int background) {
    PixelDrawing p;
    p.Width = kLevelBoxWidth;
    p.Height = kLevelBoxHeight;
    p.Background = background;
    if (!d.MOLevelsOK) return p;
    // The shortest length bounds the loop, so a list of another length than the diagram's is not
    // read past its end.
    const size_t n = std::min({e.size(), d.Levels.size(), d.offX.size()});
    p.Strokes.reserve(n + 300);
    for (size_t i = 0; i < n; ++i) {
        // Added in 64 bits and narrowed only once the row is known to lie in the box.
        const int64_t y = int64_t{d.Levels[i]} + d.offY;
        if (InBox(y)) p.Line(d.offX[i] + 70, static_cast<int>(y), d.offX[i] + 119, static_cast<int>(y), kBlack);
    }
    // selected counts from 1; 0 or a number past the list marks nothing. The red marks flank the
    // middle position, columns 70 to 119, whatever the level's own offset.
    if (selected >= 1 && static_cast<size_t>(selected) <= n) {
        const int64_t y = int64_t{d.Levels[static_cast<size_t>(selected) - 1]} + d.offY;
        if (InBox(y)) {
            p.Line(3, static_cast<int>(y), 64, static_cast<int>(y), kRed);
            p.Line(125, static_cast<int>(y), 186, static_cast<int>(y), kRed);
        }
    }
    Dashes(p, int64_t{d.ZeroLevel} + d.offY, 93, 3, 1, kBlue);
    Dashes(p, int64_t{d.MinLevel} + d.offY, 56, 5, 2, kLime);
    Dashes(p, int64_t{d.MaxLevel} + d.offY, 56, 5, 2, kAqua);
    return p;
}

std::string PostScriptString(std::string_view text) {
    static const char digits[] = "01234567";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c >= 0x7F) {
            // Three octal digits each time, so that a digit following in the text is not read as
            // part of the code: byte 0xE9 becomes \351.
            out += '\\';
            out += digits[c >> 6];
            out += digits[(c >> 3) & 7];
            out += digits[c & 7];
        } else {
            out += ch;
        }
    }
    return out;
}

TStringList LevelDiagramPostScript(const LevelDiagram& d, const std::vector<double>& e, std::string_view bottomText,
                                   std::string_view topText, std::string_view programVersion) {
    TStringList ps;
    ps.Add("%! " + std::string(programVersion));
    ps.Add("gsave");
    ps.Add("/Times-Roman findfont");
    ps.Add("12 scalefont setfont");
    ps.Add("");
    const int64_t minLevel = d.MinLevel;
    const size_t n = std::min({e.size(), d.Levels.size(), d.offX.size()});
    for (size_t i = 0; i < n; ++i) {
        // PostScript y grows upwards, so the row is subtracted: with MinLevel 300, row 120 lands
        // at 380 and MinEV itself at 200.
        const int64_t y = minLevel - d.Levels[i] + 200;
        ps.Add(PathLine(d.offX[i] + 120, y, "moveto") + "     " + PathLine(d.offX[i] + 170, y, "lineto"));
    }
    ps.Add("     ");
    const int64_t yz = minLevel - d.ZeroLevel + 200;
    for (int k = 0; k <= 92; ++k) {
        ps.Add(PathLine(3 * k + 1, yz, "moveto"));
        ps.Add(PathLine(3 * k + 2, yz, "lineto"));
    }
    // show writes at the current point, here the end of the last dash at x = 278, so a label must
    // follow its own dashes.
    ps.Add("( 0.0) show");
    const auto rangeDashes = [&](int64_t y) {
        for (int k = 0; k <= 55; ++k) {
            ps.Add(PathLine(5 * k + 1, y, "moveto"));
            ps.Add(PathLine(5 * k + 3, y, "lineto"));
        }
    };
    rangeDashes(200);
    ps.Add("( " + PostScriptString(bottomText) + ") show");
    rangeDashes(minLevel - d.MaxLevel + 200);
    ps.Add("( " + PostScriptString(topText) + ") show");
    ps.Add("stroke");
    ps.Add("showpage");
    ps.Add("grestore");
    return ps;
}

}  // namespace vexel
