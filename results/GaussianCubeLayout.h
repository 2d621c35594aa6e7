#pragma once
// The Gaussian cube file as the orbital readers take it: two title lines, the atom count with
// the grid origin, three axis lines, one line per atom, then (in an orbital cube) the orbital
// index lines: the orbital count and the orbital numbers in five-column fields, ten a line;
// then the values, 13 characters a field, six a line, every (x, y) column on lines of its own.
// All lengths are taken as bohr, whatever the sign of a count.
#include <string>
#include <vector>

#include "platform/TextLines.h"
#include "results/CubeHeader.h"

namespace vexel {

// Counts in columns 1-5 (written negative for the atom count of an orbital cube), the origin
// and the diagonal step of each axis line in twelve columns from column 6, the atomic number in
// columns 4-5 of an atom line and its coordinates from column 18.
inline constexpr CubeHeaderLayout kCubeLayoutGaussian{{1, 5},
                                                      {{6, 17}, {18, 29}, {30, 41}},
                                                      {{6, 17}, {18, 29}, {30, 41}},
                                                      {4, 5},
                                                      {{18, 29}, {30, 41}, {42, 53}},
                                                      true,
                                                      "cube file"};

inline constexpr int kCubeCountLine = 2;  // line 3: the atom count and the origin
inline constexpr int kCubeIndexFieldWidth = 5;
inline constexpr int kCubeIndexFieldsPerLine = 10;

// What the recognition rule makes of a file.
enum class CubeShape {
    OrbitalCube,  // the layout of an orbital cube (its fields are read later)
    TooShort,     // fewer than seven lines
    NotCube,      // line lengths of another layout
    NoIndexLine,  // a cube whose line after the atoms is a value line (density, potential)
    CutShort,     // the file ends inside its atom lines or right after them
};

// The recognition rule: at least seven lines; line 3 of 41 or 46 characters (only when
// testCountLine: the list of the merge does not test it); lines 4 to 6 of 41 characters and
// line 7 of 53 (line ends not counted, trailing blanks counted); and no "." in the first five
// characters of the line after the atoms, which is a value line in a density or potential cube.
CubeShape RecogniseOrbitalCube(const TextLines& lines, bool testCountLine);

// Which line of a file the recognition rule refuses departs from the orbital cube layout, as a
// sentence for the Worksheet: the line after the atoms when it holds values where the orbital
// index line stands (a density or potential cube, or a writer that leaves the index out), else
// the first line whose length is not the layout's. Empty when the rule takes the file.
std::string OrbitalCubeMismatch(const TextLines& lines, bool testCountLine);

// The orbital index lines from line `first` (0-based): the declared count c in columns 1-5 and
// then the c orbital numbers, c + 1 fields in all, ten a line, each line holding exactly the
// fields that remain (up to ten) and nothing after them but blanks. OrbitalCube when read;
// NotCube for c below 1, a field that is no whole number or a line that holds more or fewer
// fields than c asks for; CutShort when the file ends first. Otherwise problem says why and
// orbitals and indexLines are untouched.
CubeShape ReadCubeOrbitalIndex(const TextLines& lines, int first, std::vector<int>& orbitals, int& indexLines,
                               std::string& problem);

}  // namespace vexel
