#include "app/ui/FragmentColouring.h"

#include "app/ui/SceneRenderer.h"

namespace vexel {

bool FragmentColouringOn(const Workspace& ws) {
    (void)ws;
    return false;
}

void DrawFragmentColouredSolids(SceneContext& sc) { (void)sc; }

void DrawFragmentColouredWire(SceneContext& sc) { (void)sc; }

}  // namespace vexel
