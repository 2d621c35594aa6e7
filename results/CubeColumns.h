#pragma once
// The value part of a cube grid as GAMESS punch files and Gaussian cube files write it: the
// grid is walked x outermost, then y, then z (then the values of one point, such as several
// orbitals); every (x, y) column starts on a new line and holds its values in fixed fields,
// several a line, the last line of a column holding the remainder.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "platform/TextLines.h"

namespace vexel {

struct CubeColumnLayout {
    int FieldWidth = 13;    // characters per value
    int FieldsPerLine = 6;  // values on a full line
    // Every field fills its width (right-aligned numbers): a shorter one is a line cut short,
    // not a number with fewer digits.
    bool FullFields = false;
};

// The most values one grid may hold (2 GB of doubles); a header asking for more is refused.
inline constexpr int64_t kMaxCubeValues = int64_t{1} << 28;

// Lines that `columns` columns of `perColumn` values take.
int64_t CubeColumnLines(int64_t columns, int64_t perColumn, const CubeColumnLayout& layout = {});

// Reads `columns` columns of `perColumn` values each, from line `first` on, into out (resized
// to columns x perColumn, in file order). Before anything is allocated the sizes are checked
// against kMaxCubeValues and against the lines the file holds; a field that is not a number
// stops the read. On failure out is left as it was and problem says why (with the line
// number, counted from 1). On success *next (when given) is the line after the last column.
bool ReadCubeColumns(const TStringList& lines, int first, int64_t columns, int64_t perColumn,
                     std::vector<double>& out, std::string& problem, const CubeColumnLayout& layout = {},
                     int* next = nullptr);
bool ReadCubeColumns(const TextLines& lines, int first, int64_t columns, int64_t perColumn,
                     std::vector<double>& out, std::string& problem, const CubeColumnLayout& layout = {},
                     int* next = nullptr);

// Whether a grid of nx x ny x nz points with `perPoint` values each may be allocated: every
// count at least 1 and the product within kMaxCubeValues. Otherwise problem says why.
bool CubeSizeFits(int64_t nx, int64_t ny, int64_t nz, int64_t perPoint, std::string& problem);

}  // namespace vexel
