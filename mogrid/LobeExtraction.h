#pragma once
// The lobe set of one orbital grid: nodes with iso < v < iso + thick are points of the positive
// lobe, nodes with -(iso + thick) < v < -iso of the negative one (a node in both bands is
// positive only), in scan order (x index outermost). The mesh joins points of one lobe whose
// squared distance (dx dx + dy dy) + dz dz lies strictly between (1.7 GR)^2 and (m/10 GR)^2.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/SessionState.h"
#include "results/GridFrame.h"
#include "results/IsoSurface.h"

namespace vexel {

struct Lobes {
    PointCloud positive, negative;
};

// One scan of the grid for both lobes; pump is called once per x slab (may be empty).
Lobes ScanLobes(const std::vector<double>& grid, const GridFrame& frame, double iso, double thick,
                const std::function<void()>& pump);

// The mesh of one lobe for a grid spacing gr and a mesh criterion m (20 to 30). False, with no
// mesh, when it would exceed kMaxMeshSegments.
bool LobeMesh(const PointCloud& points, double gr, int32_t meshCriterion, MeshRows& mesh);
// The same with another cap on the segments.
bool LobeMesh(const PointCloud& points, double gr, int32_t meshCriterion, MeshRows& mesh, size_t maxSegments);

// Puts the dots of both lobes into the main view's lobe set and sets MOLobesReady (the mesh
// arrays stay as they are, no longer marked as the mesh of these dots).
void PublishLobeDots(SessionState& s, Lobes&& lobes);
// Puts the two meshes into the lobe set, marks them as the mesh of the dots and sets ShowMOMesh.
void PublishLobeMesh(SessionState& s, MeshRows&& positive, MeshRows&& negative);

}  // namespace vexel
