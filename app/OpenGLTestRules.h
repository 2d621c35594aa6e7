#pragma once
// The input rules of the OpenGL test window: its drag turns the main view's orientation, its
// zoom bar and wheel move the zoom. No window code here.
namespace vexel {

struct Settings;
struct ViewState;

// A mouse move over the test window: the main view's trackball rule for the left button (Alt
// turns nothing here). Returns false under the view point lock, when nothing happens.
bool GLTestMouseMove(ViewState& v, const Settings& s, bool leftButton, bool shift, bool alt, int x, int y);

// The zoom bar position the test window keeps: negative positions are held at 0 in orthographic
// projection.
int GLTestZoomPosition(int position, bool orthographic);

// Half the side of the orthographic box, |zoom + 2|, never 0 (a box of no size draws nothing).
double GLTestOrthoHalfSize(double zoom);

}  // namespace vexel
