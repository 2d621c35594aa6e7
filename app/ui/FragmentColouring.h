#pragma once
// The model coloured by FMO fragment or partition-analysis segment instead of by element: the
// rainbow fragments, the rainbow segments and the coloured fragment model (first set wins).
namespace vexel {

struct SceneContext;
struct Workspace;

// Whether one of the three colourings is on.
bool FragmentColouringOn(const Workspace& ws);
// The sphere-and-cylinder form and the plain-wire form of the colouring that is on.
void DrawFragmentColouredSolids(SceneContext& sc);
void DrawFragmentColouredWire(SceneContext& sc);

}  // namespace vexel
