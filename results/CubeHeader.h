#pragma once
// The header of a punched $CUBE group: a line with the atom count and the grid origin, three
// axis lines with their point counts and steps, then one line per atom. Two column layouts
// are written: the older one with five-column counts, and the one of the groups that name
// their data on the second line after "$CUBE" (four-column counts, wider origin fields),
// which the orbital groups use.
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "results/CubeGrid.h"
#include "results/StructureRoad.h"

namespace vexel {

struct CubeHeaderLayout {
    int Count[2];        // atom count and point counts
    int Origin[3][2];    // origin x, y, z on the count line
    int Step[3][2];      // the step of axis a on axis line a
    int AtomNumber[2];   // atomic number of an atom line
    int AtomXYZ[3][2];   // its x, y, z
    // Counts written negative stand for the same counts (Gaussian writes the atom count of an
    // orbital cube negative); otherwise a negative count is refused.
    bool SignDropped;
    const char* Source;  // what the problems name: "$CUBE group", "cube file"
};

inline constexpr CubeHeaderLayout kCubeLayoutTitled{{1, 5},
                                                    {{6, 17}, {18, 29}, {30, 41}},
                                                    {{6, 17}, {18, 29}, {30, 41}},
                                                    {1, 5},
                                                    {{18, 29}, {30, 41}, {42, 53}},
                                                    false,
                                                    "$CUBE group"};
inline constexpr CubeHeaderLayout kCubeLayoutNamed{{1, 4},
                                                   {{5, 17}, {18, 30}, {31, 43}},
                                                   {{5, 15}, {16, 26}, {27, 37}},
                                                   {1, 4},
                                                   {{15, 27}, {28, 40}, {41, 53}},
                                                   false,
                                                   "$CUBE group"};

struct CubeHeader {
    int Line = 0;  // the count line
    int AtomCount = 0;
    int Points[3] = {0, 0, 0};
    double Origin[3] = {0, 0, 0};  // bohr
    double Step[3] = {0, 0, 0};    // bohr
    // The line of the first value: after the axis lines and the atom lines.
    int FirstValueLine() const { return Line + 4 + AtomCount; }
};

// Reads the count line `line` and the three axis lines below it. False (problem says why, with
// the line) for a field that is not a number, an origin or a step that is not finite ("nan",
// "inf"), a count below 1 (no atom counts as 0 and is allowed), or lines beyond the end of the
// file.
bool ReadCubeHeader(const TStringList& lines, int line, const CubeHeaderLayout& layout, CubeHeader& header,
                    std::string& problem);
bool ReadCubeHeader(const TextLines& lines, int line, const CubeHeaderLayout& layout, CubeHeader& header,
                    std::string& problem);

// The atoms of the header (elements from their atomic numbers, bohr turned into Angstrom).
bool ReadCubeAtoms(const TStringList& lines, const CubeHeader& header, const CubeHeaderLayout& layout,
                   std::vector<RoadAtom>& atoms, std::string& problem);
bool ReadCubeAtoms(const TextLines& lines, const CubeHeader& header, const CubeHeaderLayout& layout,
                   std::vector<RoadAtom>& atoms, std::string& problem);

// The grid geometry of the header into the cube grid variables.
void SetCubeGeometry(CubeGrid& grid, const CubeHeader& header);

}  // namespace vexel
