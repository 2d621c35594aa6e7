/*
 * Parses the fixed-column head of a cube grid: an atom count with the origin, three axis lines,
 * then one line per atom. The layout supplies the column positions and the source name for
 * messages, so one template serves each format and both line containers. ReadCubeHeader must
 * succeed first, because ReadCubeAtoms relies on its line number and its check that the atom lines
 * exist. SetCubeGeometry then copies the accepted frame into the grid.
 */
#include "results/CubeHeader.h"

#include <cmath>

#include "model/Elements.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

// Line indices count from 0 in the code and from 1 in messages.
std::string LineNo(int i) { return IntToStr(int64_t{i} + 1); }

bool IntField(std::string_view l, const int (&c)[2], int& v) { return TryStrToInt(Field(l, c[0], c[1]), v); }
bool FloatField(std::string_view l, const int (&c)[2], double& v) { return TryStrToFloat(Field(l, c[0], c[1]), v); }

// A count of the header: the sign dropped where the layout says so (five columns at most, so
// the absolute value cannot overflow).
bool CountField(std::string_view l, const CubeHeaderLayout& layout, int& v) {
    if (!IntField(l, layout.Count, v)) return false;
    if (layout.SignDropped && v < 0) v = -v;
    return true;
}

template <typename Lines>
bool ReadHeaderOf(const Lines& lines, int line, const CubeHeaderLayout& layout, CubeHeader& header,
                  std::string& problem) {
    const std::string of = std::string(" of the ") + layout.Source;
    // Four lines are needed, so the index line + 3 must still lie inside the text.
    if (line < 0 || line + 3 >= lines.Count()) {
        problem = std::string("The ") + layout.Source + " ends inside its header.";
        return false;
    }
    // Filled locally and copied out at the end, so the caller's header stays unchanged on failure.
    CubeHeader h;
    h.Line = line;
    const std::string_view c = lines[line];
    // A count can still be negative here when the layout keeps signs; it is then refused.
    if (!CountField(c, layout, h.AtomCount) || h.AtomCount < 0 || !FloatField(c, layout.Origin[0], h.Origin[0]) ||
        !FloatField(c, layout.Origin[1], h.Origin[1]) || !FloatField(c, layout.Origin[2], h.Origin[2])) {
        problem = "Line " + LineNo(line) + of + " does not hold the atom count and the grid origin.";
        return false;
    }
    // "nan" and "inf" read as numbers, but place every grid point nowhere.
    if (!std::isfinite(h.Origin[0]) || !std::isfinite(h.Origin[1]) || !std::isfinite(h.Origin[2])) {
        problem = "Line " + LineNo(line) + of + " holds a grid origin that is not a finite number.";
        return false;
    }
    // Axis a has its own line, from which the count and a single step are read; the line's other
    // step components are not looked at.
    for (int a = 0; a < 3; ++a) {
        const std::string_view l = lines[line + 1 + a];
        if (!CountField(l, layout, h.Points[a]) || h.Points[a] < 1 || !FloatField(l, layout.Step[a], h.Step[a])) {
            problem = "Line " + LineNo(line + 1 + a) + of + " does not hold a point count and a step.";
            return false;
        }
        if (!std::isfinite(h.Step[a])) {
            problem = "Line " + LineNo(line + 1 + a) + of + " holds a step that is not a finite number.";
            return false;
        }
    }
    // Subtracting from the line count avoids an overflow that adding a huge atom count could
    // cause. A header at index 0 of a 12-line text leaves room for 8 atoms.
    if (h.AtomCount > lines.Count() - h.Line - 4) {
        problem = std::string("The ") + layout.Source + " ends inside its " + IntToStr(h.AtomCount) + " atom lines.";
        return false;
    }
    header = h;
    return true;
}

template <typename Lines>
bool ReadAtomsOf(const Lines& lines, const CubeHeader& header, const CubeHeaderLayout& layout,
                 std::vector<RoadAtom>& atoms, std::string& problem) {
    std::vector<RoadAtom> out;
    // A negative count cast to size_t would ask for an enormous reservation.
    out.reserve(static_cast<size_t>(header.AtomCount > 0 ? header.AtomCount : 0));
    for (int n = 0; n < header.AtomCount; ++n) {
        // Atoms follow the four header lines: with the header at index 2, the first atom is at
        // index 6. The index is not checked again, so lines must be the text the header was read
        // from.
        const int i = header.Line + 4 + n;
        const std::string_view l = lines[i];
        int z = 0;
        double x = 0, y = 0, w = 0;
        if (!IntField(l, layout.AtomNumber, z) || !FloatField(l, layout.AtomXYZ[0], x) ||
            !FloatField(l, layout.AtomXYZ[1], y) || !FloatField(l, layout.AtomXYZ[2], w)) {
            problem = "Atom line " + LineNo(i) + " of the " + layout.Source +
                      " is not an atomic number with coordinates.";
            return false;
        }
        // Atoms are stored in angstrom, whereas the header's origin and steps stay as read.
        out.push_back({AtomicNumberToAtomName(z), x * kBohrToAngstrom, y * kBohrToAngstrom, w * kBohrToAngstrom});
    }
    // Reached only when every atom line parsed, so a failure leaves the caller's atoms as they
    // were.
    atoms = std::move(out);
    return true;
}

}  // namespace

bool ReadCubeHeader(const TStringList& lines, int line, const CubeHeaderLayout& layout, CubeHeader& header,
                    std::string& problem) {
    return ReadHeaderOf(lines, line, layout, header, problem);
}
bool ReadCubeHeader(const TextLines& lines, int line, const CubeHeaderLayout& layout, CubeHeader& header,
                    std::string& problem) {
    return ReadHeaderOf(lines, line, layout, header, problem);
}

bool ReadCubeAtoms(const TStringList& lines, const CubeHeader& header, const CubeHeaderLayout& layout,
                   std::vector<RoadAtom>& atoms, std::string& problem) {
    return ReadAtomsOf(lines, header, layout, atoms, problem);
}
bool ReadCubeAtoms(const TextLines& lines, const CubeHeader& header, const CubeHeaderLayout& layout,
                   std::vector<RoadAtom>& atoms, std::string& problem) {
    return ReadAtomsOf(lines, header, layout, atoms, problem);
}

// Changes only the nine frame fields. The value arrays and their own recorded frames stay, so a
// loader that fills an array must also record its frame. The product of the counts is not bounded
// here; CubeSizeFits tests that.
void SetCubeGeometry(CubeGrid& grid, const CubeHeader& h) {
    grid.nxcube = h.Points[0];
    grid.nycube = h.Points[1];
    grid.nzcube = h.Points[2];
    grid.CubeOriginX = h.Origin[0];
    grid.CubeOriginY = h.Origin[1];
    grid.CubeOriginZ = h.Origin[2];
    grid.CubeStepX = h.Step[0];
    grid.CubeStepY = h.Step[1];
    grid.CubeStepZ = h.Step[2];
}

}  // namespace vexel
