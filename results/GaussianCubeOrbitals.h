#pragma once
// Orbitals from Gaussian cube files: "Tools" > "Load Gaussian" > "Cube for MO(s) ( in Single
// File Mode )" (one file of one or more orbitals), and the merge of a list of one-orbital
// files on one grid behind "Cubes for MOs ( in Multi File Drag-and-Drop Mode )". Both read a
// file whole (header, atoms, index lines and every value) before anything changes, so a file
// that is short or broken leaves the model and the grid as they were.
#include <string>
#include <vector>

#include "platform/TextLines.h"
#include "results/CubeHeader.h"
#include "results/ResultsContext.h"
#include "results/StructureRoad.h"

namespace vexel {

// What a reader makes of a cube file.
enum class CubeFault {
    None,
    TooShort,   // fewer than seven lines
    NotCube,    // not the layout of an orbital cube (another layout, no index line, index lines
                // that disagree with their count)
    CutShort,   // the file ends before the header, the index lines or the values are complete
    Broken,     // a field that is not a number, a grid that cannot be held
};

// Where the readers differ.
struct OrbitalCubeOptions {
    bool TestCountLine = true;  // line 3 must be 41 or 46 characters (the single-file loader)
    // A plain cube (density, potential): recognised by this word in its title line (any letter
    // case), or by line 2 beginning with SecondLineStart (cubegen puts the job's own title on
    // line 1 and a fixed text on line 2); no orbital index line, one value a grid point. Null
    // for an orbital cube.
    const char* TitleKeyword = nullptr;
    const char* SecondLineStart = nullptr;
};

// The header part of an orbital cube: counts with their signs dropped, lengths in bohr.
struct OrbitalCubeHeader {
    std::string Title;  // line 1
    CubeHeader Header;
    std::vector<RoadAtom> Atoms;  // elements and Angstrom coordinates, in file order
    std::vector<int> Orbitals;    // the orbital numbers of the index lines
    int FirstValueLine = 0;       // 0-based
};

// Values a grid point holds: one per orbital, or one in a plain cube.
int64_t ValuesPerPoint(const OrbitalCubeHeader& header);

// Recognition, header, atoms and index lines, and the size check of the grid (every count
// taken in 64 bits). On failure problem says why and header is untouched.
CubeFault ReadOrbitalCubeHeader(const TextLines& lines, const OrbitalCubeOptions& options, OrbitalCubeHeader& header,
                                std::string& problem);

// Every value of the grid of the header, [x][y][z][orbital]; values untouched on failure.
CubeFault ReadOrbitalCubeValues(const TextLines& lines, const OrbitalCubeHeader& header, std::vector<double>& values,
                                std::string& problem);

// The grid frame of a header, in bohr.
GridFrame CubeFrameOfHeader(const CubeHeader& header);

// The menu commands: each asks for its file (starting in CurrDirGaussianScr when it exists, else
// in GaussianBase), reads it whole, and only then replaces the model and its grid.
void LoadGaussianCubeMO(ResultsContext& rc);
// A density cube (title holding "Density", or line 2 beginning "Electron density from") into
// DisplayDensityGrid; the potential's flag is cleared.
void LoadGaussianCubeDensity(ResultsContext& rc);
// A potential cube (title holding "Potential", or line 2 beginning "Electrostatic potential
// from") into ElPotGrid, rescaled when the title holds
// "FFSES"; the grid is also written to "ElPotGrid.txt" beside the cube. The density's flag is
// cleared.
void LoadGaussianCubePotential(ResultsContext& rc);

// The potential grid as text, beside the cube file it was read from.
inline constexpr const char* kElPotGridFileName = "ElPotGrid.txt";
// Its text: one value a line, as plain number text (15 significant digits), LF line ends.
std::string ElPotGridText(const std::vector<double>& values);

// The logarithmic scale of a potential cube whose title holds "FFSES", positive and negative
// values apart: with p the smallest positive value below 1 (else 1) and P = -log10 p, v > 0
// becomes (P + log10 v) / P; with q the negative value nearest 0 above -1 (else -1) and
// N = log10(-q), v < 0 becomes (N - log10(-v)) / (-N); 0 stays. A P or N of 0 divides by 1.
void RescaleFFSES(std::vector<double>& values);

// The message boxes of the merge.
inline constexpr const char* kCubeMergeSizeBox = "--- WARNING ---\r\nFile size is zero. Check the highlighted file.";
inline constexpr const char* kCubeMergeNoCubeBox = "--- WARNING ---\r\nNo cube MO in the highlighted file.";
inline constexpr const char* kCubeMergeAtomsBox =
    "WARNING : Highlighted cube file has different atom number.\r\nTry to load one cube file, instead of multi cube "
    "files.";
inline constexpr const char* kCubeMergeOriginBox =
    "WARNING : Highlighted cube file has different initial point.\r\nTry to load one cube file, instead of multi cube "
    "files.\r\n\r\nCubeGen in G09 may create cube files with different initial point";
inline constexpr const char* kCubeMergePointsBox =
    "WARNING : Highlighted cube file has different number of points.\r\nTry to load one cube file, instead of multi "
    "cube files.\r\n\r\nCubeGen in G09 may create cube files with different number of points.";
inline constexpr const char* kCubeMergeStepBox =
    "WARNING : Highlighted cube file has different step-size.\r\nTry to load one cube file, instead of multi cube "
    "files.";

// How a merge ended.
struct CubeMergeResult {
    bool Failed = false;  // an entry stopped the merge: the list window stays open
    int Entry = -1;       // that entry (0-based, to highlight), -1 when none did
    std::string Box;      // its message box; empty for a broken file, which the Worksheet names
    int Merged = 0;       // entries whose orbitals were taken
};

// The merge of "Load All": the entries in list order, each a cube of the same atom count and
// grid (origin and steps compared exactly) as the first one merged. Each merged entry rebuilds
// the model from its atoms; a missing, unreadable, cut-short or atom-less entry is skipped
// with its Worksheet line and takes no orbital. A refusal (size, layout, atom count, origin,
// point count, step) or a broken entry ends the loop. The orbitals of the entries merged
// before the end become CubeGrid's in one layout; when none was merged the grid stays as it was.
CubeMergeResult GaussCubeMO_Multi(ResultsContext& rc, const std::vector<std::string>& paths);

}  // namespace vexel
