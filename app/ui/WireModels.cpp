// The wire models and the trapezoidal quads.
#include "app/ui/SceneRenderer.h"

namespace vexel {

void DrawWireFamily(SceneContext& sc) { (void)sc; }

void DrawWireDraggingLines(SceneContext& sc) { (void)sc; }

}  // namespace vexel
