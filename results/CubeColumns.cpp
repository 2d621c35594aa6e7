/*
 * Reads fixed-width grid values into one flat array. Both ReadCubeColumns overloads run the same
 * template, which checks the sizes, then the line count, and only then allocates and parses.
 * Values gather in a local vector that replaces the caller's at the very end, so a failed read
 * leaves no partial grid. CubeSizeFits applies the same limit to a grid given as separate factors.
 */
#include "results/CubeColumns.h"

#include <string_view>

#include "platform/Text.h"
#include "results/FixedFloat.h"

namespace vexel {

int64_t CubeColumnLines(int64_t columns, int64_t perColumn, const CubeColumnLayout& layout) {
    const int64_t per = layout.FieldsPerLine;
    // Rounds up within each column, because a column never shares its last line: 80 values at 6 a
    // line take 14 lines, the last holding 2. FieldsPerLine must be at least 1.
    return columns * ((perColumn + per - 1) / per);
}

bool CubeSizeFits(int64_t nx, int64_t ny, int64_t nz, int64_t perPoint, std::string& problem) {
    if (nx < 1 || ny < 1 || nz < 1 || perPoint < 1) {
        problem = "The grid has no points (" + IntToStr(nx) + " x " + IntToStr(ny) + " x " + IntToStr(nz) + ").";
        return false;
    }
    // Each factor is checked before the next multiplication, so the product cannot overflow.
    int64_t n = nx;
    for (int64_t f : {ny, nz, perPoint}) {
        // For positive integers this is the same as n * f exceeding the limit. With 1000 x 1000 x
        // 300, n is 1000000 and the limit over 300 is 894784, so the grid is refused.
        if (n > kMaxCubeValues / f) {
            problem = "The grid of " + IntToStr(nx) + " x " + IntToStr(ny) + " x " + IntToStr(nz) +
                      " points is too large to be held.";
            return false;
        }
        n *= f;
    }
    return true;
}

namespace {

template <typename Lines>
bool ReadColumnsOf(const Lines& lines, int first, int64_t columns, int64_t perColumn, std::vector<double>& out,
                   std::string& problem, const CubeColumnLayout& layout, int* next) {
    // Dividing instead of multiplying keeps the test itself from overflowing, and bounds the
    // product used for the allocation below.
    if (columns < 1 || perColumn < 1 || columns > kMaxCubeValues / perColumn) {
        problem = "The grid size is out of range.";
        return false;
    }
    const int64_t needed = CubeColumnLines(columns, perColumn, layout);
    // Negative when first lies past the end; the message then shows 0.
    const int64_t available = first < 0 ? 0 : static_cast<int64_t>(lines.Count()) - first;
    if (first < 0 || needed > available) {
        problem = "The grid needs " + IntToStr(needed) + " value lines from line " + IntToStr(int64_t{first} + 1) +
                  ", but the file holds " + IntToStr(available < 0 ? 0 : available) + ".";
        return false;
    }
    std::vector<double> values(static_cast<size_t>(columns * perColumn));
    const size_t width = static_cast<size_t>(layout.FieldWidth);
    const int64_t perLine = layout.FieldsPerLine;
    size_t v = 0;
    int line = first;
    for (int64_t c = 0; c < columns; ++c) {
        // The line advances after every pass, including the last of a column, so the next column
        // starts on a fresh line.
        for (int64_t done = 0; done < perColumn; ++line) {
            const std::string_view l = lines[line];
            // A column of 80 takes 6 values thirteen times and then 2; anything after those 2 on
            // the line is ignored.
            const int64_t take = perColumn - done < perLine ? perColumn - done : perLine;
            for (int64_t f = 0; f < take; ++f) {
                const size_t at = static_cast<size_t>(f) * width;
                // A field starting past the end becomes empty, since substr would throw there.
                const std::string_view field = at < l.size() ? l.substr(at, width) : std::string_view();
                // Without this test a number that lost its last digits could still parse, as a
                // different value.
                if (layout.FullFields && field.size() < width) {
                    problem = "Value " + IntToStr(f + 1) + " of line " + IntToStr(int64_t{line} + 1) + " is cut short.";
                    return false;
                }
                if (!FieldToFloat(field, values[v])) {
                    problem = "Value " + IntToStr(f + 1) + " of line " + IntToStr(int64_t{line} + 1) +
                              " is not a number: \"" + std::string(field) + "\".";
                    return false;
                }
                ++v;
            }
            done += take;
        }
    }
    out = std::move(values);
    if (next) *next = line;
    return true;
}

}  // namespace

bool ReadCubeColumns(const TStringList& lines, int first, int64_t columns, int64_t perColumn,
                     std::vector<double>& out, std::string& problem, const CubeColumnLayout& layout, int* next) {
    return ReadColumnsOf(lines, first, columns, perColumn, out, problem, layout, next);
}

bool ReadCubeColumns(const TextLines& lines, int first, int64_t columns, int64_t perColumn,
                     std::vector<double>& out, std::string& problem, const CubeColumnLayout& layout, int* next) {
    return ReadColumnsOf(lines, first, columns, perColumn, out, problem, layout, next);
}

}  // namespace vexel
