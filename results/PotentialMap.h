#pragma once
// The electrostatic potential painted onto the molecular surface: each vertex takes the value
// of the potential grid at the lower corner of the cell it lies in, the value picks one of ten
// colour bands between the lowest and the highest value, and vertices closer than 0.4 Angstrom
// are joined by segments that shade from one band colour to the other.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "results/IsoSurface.h"
#include "settings/AtomProperties.h"

namespace vexel {

// The band limits: neg1 .. neg4 from MinPot upwards, pos1 .. pos4 below MaxPot.
struct PotentialBands {
    double neg1 = 0, neg2 = 0, neg3 = 0, neg4 = 0, pos1 = 0, pos2 = 0, pos3 = 0, pos4 = 0;
};
PotentialBands BandsOf(double minPot, double maxPot);

// The band of a potential (1 to 10), 0 when it fits none (exactly 0 while some value is
// positive), tested in table order.
int BandOf(double p, const PotentialBands& b);
// The colour of a band; band 0 is (0, 0, 0, 0).
RGBA BandColor(int band);

// The index a (0 <= a <= n - 2) of the cell with node a < x < node a + 1 along one axis of the
// frame (0: x, 1: y, 2: z), the lowest that fits; -1 when the coordinate lies outside the axis
// or on a node.
int CellIndex(const GridFrame& frame, int axis, double x);

// Everything a mapping produces.
struct SurfacePotentialMap {
    double MaxPot = 0, MinPot = 0;
    std::vector<RGBA> SesEdgeColorTable;              // one per vertex
    std::array<std::vector<double>, 2> SesEdgeX, SesEdgeY, SesEdgeZ;
    std::array<std::vector<int>, 2> SesEdgeColorIndex;  // the vertex at each end
    int32_t SesEdgeCount() const { return static_cast<int32_t>(SesEdgeX[0].size()); }
    // When some vertex has no cell: the vertices that found one on each axis.
    bool Mapped = false;
    bool TooManySegments = false;  // every vertex found its cell, the segments did not fit
    int32_t FoundX = 0, FoundY = 0, FoundZ = 0;
};

// Maps the potential grid (laid out as frame says; the caller has checked them with
// FrameFitsGrid) onto the vertices. Mapped is false when some vertex lies outside the grid or
// on one of its planes, or when the segments would exceed kMaxMeshSegments.
SurfacePotentialMap MapPotentialOntoVertices(const std::vector<double>& x, const std::vector<double>& y,
                                             const std::vector<double>& z, const std::vector<double>& potential,
                                             const GridFrame& frame);

// The segment rule of the map: d < 0.4 Angstrom, no lower bound.
constexpr double kSurfaceMeshMax = 0.4;

}  // namespace vexel
