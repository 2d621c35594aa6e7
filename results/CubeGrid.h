#pragma once
// The grid of the last cube read (a Gaussian cube file or a GAMESS punch file's $CUBE groups):
// its point counts, origin and axis steps, the orbital values on it, and the density and
// potential grids with the flags of what this load holds. The arrays are flat; CubeIndex and
// CubeValueIndex give the place of point (i, j, k) in the x-outermost, z-innermost order of
// the files (CubeIndex in the frame of nxcube .. CubeStepZ, CubeValueIndex in OrbitalFrame).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "results/AtomSites.h"
#include "results/GridFrame.h"

namespace vexel {

struct CubeGrid {
    int32_t nxcube = 0, nycube = 0, nzcube = 0;
    double CubeOriginX = 0, CubeOriginY = 0, CubeOriginZ = 0;  // bohr
    double CubeStepX = 0, CubeStepY = 0, CubeStepZ = 0;        // bohr; point (i, j, k) at origin + (i, j, k) x step

    // Orbital values [x][y][z][orbital], the orbital index following CubeMOList (negative
    // numbers for beta orbitals); CubeMOCount values per grid point.
    std::vector<int> CubeMOList;
    int32_t CubeMOCount = 0;
    std::vector<double> CubeValues;
    // The frame the orbital values were read in, set by every orbital load. A later density or
    // potential load moves nxcube .. CubeStepZ to its own grid and leaves the orbitals alone, so
    // CubeValues is only ever addressed through this frame.
    GridFrame OrbitalFrame;
    // The atoms of the file the orbitals were read from.
    AtomSites CubeAtoms;

    // Density and potential [x][y][z]; empty when the last load held no such group.
    std::vector<double> DisplayDensityGrid, ElPotGrid;
    bool ElDensReady = false, ElPotReady = false;
    int32_t ElDensMONumber = 0;  // 0: the total density, not that of one orbital
    double ElDensMin = 0, ElDensMax = 0, ElPotMin = 0, ElPotMax = 0;

    // Who filled DisplayDensityGrid last, and the frame each grid was filled in (nx 0: not
    // recorded). A later load may leave another frame in nxcube .. CubeStepZ (the $CUBE orbital
    // reader keeps the density and potential of an earlier load): a grid is only ever read
    // through its own frame.
    enum class DensitySource : int8_t { Cube, FirstEngine, SecondEngine };
    DensitySource DisplayDensitySource = DensitySource::Cube;
    GridFrame DensityFrame, PotentialFrame;
    bool operator==(const CubeGrid&) const = default;
};

// The point counts, origin and steps of from, leaving to's values alone.
inline void CopyCubeFrame(CubeGrid& to, const CubeGrid& from) {
    to.nxcube = from.nxcube;
    to.nycube = from.nycube;
    to.nzcube = from.nzcube;
    to.CubeOriginX = from.CubeOriginX;
    to.CubeOriginY = from.CubeOriginY;
    to.CubeOriginZ = from.CubeOriginZ;
    to.CubeStepX = from.CubeStepX;
    to.CubeStepY = from.CubeStepY;
    to.CubeStepZ = from.CubeStepZ;
}

// No density and no potential: both grids given back, their flags, extremes and frames cleared.
// The orbital values and the frame of the last cube stay.
inline void EmptyDensityGrids(CubeGrid& g) {
    std::vector<double>().swap(g.DisplayDensityGrid);
    std::vector<double>().swap(g.ElPotGrid);
    g.ElDensReady = g.ElPotReady = false;
    g.ElDensMONumber = 0;
    g.ElDensMin = g.ElDensMax = g.ElPotMin = g.ElPotMax = 0;
    g.DisplayDensitySource = CubeGrid::DensitySource::Cube;
    g.DensityFrame = g.PotentialFrame = GridFrame{};
}

// No orbitals: the values, the list, their frame and atoms given back. The density and
// potential grids stay.
inline void EmptyCubeOrbitals(CubeGrid& g) {
    std::vector<double>().swap(g.CubeValues);
    std::vector<int>().swap(g.CubeMOList);
    g.CubeMOCount = 0;
    g.OrbitalFrame = GridFrame{};
    g.CubeAtoms = AtomSites{};
}

// The frame of nxcube .. CubeStepZ, in bohr.
inline GridFrame CubeFrameOf(const CubeGrid& g) {
    GridFrame f;
    f.nx = g.nxcube;
    f.ny = g.nycube;
    f.nz = g.nzcube;
    f.OriginX = g.CubeOriginX;
    f.OriginY = g.CubeOriginY;
    f.OriginZ = g.CubeOriginZ;
    f.StepX = g.CubeStepX;
    f.StepY = g.CubeStepY;
    f.StepZ = g.CubeStepZ;
    f.Scale = kBohrToAngstrom;
    return f;
}

inline size_t CubeIndex(const CubeGrid& g, int i, int j, int k) {
    return (static_cast<size_t>(i) * static_cast<size_t>(g.nycube) + static_cast<size_t>(j)) *
               static_cast<size_t>(g.nzcube) +
           static_cast<size_t>(k);
}

// The place of orbital `orbital` at point (i, j, k) of OrbitalFrame in CubeValues.
inline size_t CubeValueIndex(const CubeGrid& g, int i, int j, int k, int orbital) {
    const GridFrame& f = g.OrbitalFrame;
    const size_t point = (static_cast<size_t>(i) * static_cast<size_t>(f.ny) + static_cast<size_t>(j)) *
                             static_cast<size_t>(f.nz) +
                         static_cast<size_t>(k);
    return point * static_cast<size_t>(g.CubeMOCount) + static_cast<size_t>(orbital);
}

// Whether CubeValues holds CubeMOCount orbitals on every point of OrbitalFrame (and at least one):
// what a reader of the orbitals checks first.
inline bool CubeOrbitalsReady(const CubeGrid& g) {
    return g.OrbitalFrame.nx > 0 && g.OrbitalFrame.ny > 0 && g.OrbitalFrame.nz > 0 && g.CubeMOCount > 0 &&
           g.CubeMOList.size() == static_cast<size_t>(g.CubeMOCount) &&
           g.CubeValues.size() ==
               static_cast<size_t>(g.OrbitalFrame.PointCount()) * static_cast<size_t>(g.CubeMOCount);
}

}  // namespace vexel
