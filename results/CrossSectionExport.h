#pragma once
// "Extract and Show As Contour Map" of the Cross Section Controller: the grid points inside the
// slab as a two-dimensional data set for GNUPLOT, a wire model of the molecule in the slab's
// plane, the contour and wire scripts, and the script that runs GNUPLOT on the contour script.
// The walk and the texts are plain functions; CrossSectionExport writes the five files and runs
// GNUPLOT.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "results/CrossSectionSlab.h"
#include "results/CubeGrid.h"
#include "results/GridFrame.h"

namespace vexel {

// The six faces of the slab, each a base corner and a normal pointing into the slab (for the
// unturned slab z = +T, z = -T, x = -E, x = +E, y = +E, y = -E).
struct SlabFaces {
    std::array<std::array<double, 3>, 6> Base{}, Normal{};
};
SlabFaces SlabFacesOf(const std::array<double, 8>& x, const std::array<double, 8>& y, const std::array<double, 8>& z);

// One grid point inside the slab, with its model position in Angstrom.
struct SlabPoint {
    double X = 0, Y = 0, Z = 0;
    double Value = 0;
};

// The grid an export cuts: values [x][y][z] every Stride entries from Offset (an orbital of
// CubeValues, or the density) on Frame.
struct SlabGrid {
    const std::vector<double>* Values = nullptr;
    GridFrame Frame;
    size_t Stride = 1, Offset = 0;
    const char* What = "";  // "orbital" or "density", for the Worksheet
};

// The grid of the export: the orbital CubeMOIndex of the cube orbital viewer while that viewer
// is open and its grid is whole; else the density while ElDensReady, on the frame it was filled
// in. Values null (problem says why) when neither is there.
SlabGrid ChooseSlabGrid(const CubeGrid& cube, bool cubeViewerOpen, int32_t cubeMOIndex, std::string& problem);

// Every grid point inside the slab, i outermost, k innermost: a point on a face counts as
// inside, a comparison with a NaN as outside. The normals are computed once; each point costs
// at most six dot products, stopping at the first face that fails.
std::vector<SlabPoint> FindCubeDataInCrossSec(const SlabGrid& grid, const SlabFaces& faces);

// The fewest points a contour plot is made of.
inline constexpr size_t kMinContourPoints = 20;
inline constexpr const char* kTooFewPointsBox =
    "The number of cube data in the cross section\r\nis too small ( < 20 ) to generate a contour plot.\r\n"
    "Please set the cross section properly.";

// The contour data: (u, v, w) = M (p - C), "%15.6f  %15.6f  %15.6f" of u, v and the value.
TStringList ContourDataLines(const std::vector<SlabPoint>& points, const CrossSectionSlab& slab);
// The wire model: the atom copy turned by M (no centre subtracted), one block a bond. Bonds
// naming an atom beyond the copy are skipped and counted in *skipped.
TStringList WireModelLines(const CrossSectionSlab& slab, const std::vector<std::vector<int32_t>>& bondList,
                           int32_t bondCount, int* skipped);

// The texts of the option boxes, as the contour script takes them.
struct ContourOptions {
    std::string BaseName = "Vexel";  // Edit10
    std::string Levels = "40";       // ComboBox2: cntrparam levels
    std::string Order = "10";        // ComboBox3: cntrparam order
    std::string Dgrid3d = "20";      // ComboBox4
    std::string ViewScale = "1.5";   // ComboBox5: view scale_z
    bool Pm3d = false;               // CheckBox2: "set  pm3d  at  b"
};
// The refusal of a base name or an option text that could reach outside its folder or run
// commands through GNUPLOT (a quote, a backquote, a line break), or empty when all are plain.
// The base name may be empty (".dat"); the three counts are whole numbers, the scale a plain
// decimal.
std::string ContourOptionsProblem(const ContourOptions& o);

TStringList ContourScriptLines(const ContourOptions& o, const std::string& programVersion);
TStringList WireScriptLines(const ContourOptions& o, const std::string& programVersion);
// The Windows batch file: the drive of GnuplotBase\GnuplotExeName, "cd" into GnuplotBase and
// GNUPLOT on "Vexel.plt".
TStringList GnuplotBatchLines(const std::string& gnuplotBase, const std::string& gnuplotExeName);
// Its steps as a bash script: into the folder of the files, then GNUPLOT on "Vexel.plt",
// keeping its window once the script's "pause" returns.
TStringList GnuplotShellLines(const std::string& folder, const std::string& gnuplotPath);

// The folder the export writes into: GnuplotBase, or ProgramDir + "Gnuplot/" when GnuplotBase is
// a system folder (where the program is installed, such as /usr/bin) or when the Linux-WINE
// mode is off (the files are then made for a Windows machine). Ends with "/".
std::string GnuplotWorkFolder(bool linux, const std::string& gnuplotBase, const std::string& programDir);

struct CrossSectionExportRequest {
    ContourOptions Options;
    bool Linux = true;
    std::string GnuplotBase, GnuplotExeName, ProgramDir, ProgramVersion;
    bool CubeViewerOpen = false;
    int32_t CubeMOIndex = 0;
};

// What an export did.
struct CrossSectionExportResult {
    bool Written = false;  // the five files are there
    bool Ran = false;      // GNUPLOT was started
    int ExitCode = -1;
    std::string Folder;
};

// The whole export after the pending turn was composed: checks, walk, the five files (written
// whole, replacing earlier ones), and in the Linux-WINE mode the run of "Vexel.sh" by
// /bin/bash in the folder, waiting with whileWaiting called meanwhile. Refusals go to a message
// box, the rest to the Worksheet.
CrossSectionExportResult CrossSectionExport(const CrossSectionExportRequest& request, const CrossSectionSlab& slab,
                                            const CubeGrid& cube, const std::vector<std::vector<int32_t>>& bondList,
                                            int32_t bondCount, Log& log, Prompts& prompts,
                                            const std::function<void()>& whileWaiting = {});

}  // namespace vexel
