// The stick model with a dotted or marbled molecular surface, and the isosurfaces.
#include "app/ui/SceneRenderer.h"

namespace vexel {

// Until the surfaces are drawn, the sticks alone.
void DrawStickWithSurface(SceneContext& sc) { DrawSphereAndCylinderModel(sc); }

}  // namespace vexel
