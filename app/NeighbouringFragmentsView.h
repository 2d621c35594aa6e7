#pragma once
// The core of the "Neighboring FMO Fragments Viewer" (TForm138) over the local-structure viewer
// core: the draw list of the finder's snapshot in the fixed colours, the viewer's own
// orientation and its trackball step, and its zoom of -400 to 400. No window or OpenGL code.
#include <cstdint>
#include <vector>

#include "app/LocalStructureView.h"
#include "app/ViewState.h"
#include "fmo/NeighbouringFragmentsSnapshot.h"
#include "settings/Settings.h"

namespace vexel {

// What the viewer keeps of its own; the zoom is the scroll bar's position.
struct NFViewState {
    TQuaternion NFViewQuaternion{1, 0, 0, 0};
    TRotmat NFViewRotation = IdentityMatrix();
    TRotmat NFViewInverseRotation = IdentityMatrix();  // of the conjugate, for the labels
    double NFViewZoom = 0;
    int MouseX = 0, MouseY = 0;  // MousePos
};

// Drawscene's content: the shown atoms still marked in NFMem (red for the reference, else yellow
// for the chosen neighbour, else the element colour) and every bond with a marked end
// ((0.9, 0, 0.8) between fractioning marks "A" and "B", else red or yellow by either end, else
// Bond_Color), with the serials as labels when showNL.
LocalStructureDrawList BuildNFDrawList(const NeighbouringFragmentsSnapshot& shot, const std::vector<uint8_t>& NFMem,
                                       const Settings& settings, bool showNL);

// FormMouseMove: with the left button (and no Alt) a step of 10 degrees about the viewing axis
// with Shift, else a turn by 2d degrees about (dy, dx, 0) / d; the pointer is stored on every
// move. Returns false under "Lock View Point", when nothing happens.
bool NFViewMouseMove(NFViewState& v, bool lockViewPoint, bool left, bool shift, bool alt, int x, int y);

// The camera at (0, 0, zoom + 5) looking at (0, 0, zoom), then the viewer's rotation.
TRotmat NFViewModelView(const NFViewState& v);

// ScrollBar1Change: the position kept in -400 .. 400, and not below 0 in orthographic projection.
int NFZoomPosition(int position, bool orthographic);
// A wheel step (+1 down, -1 up), or the old position under "Lock View Point".
int NFWheelPosition(int position, int step, bool orthographic, bool lockViewPoint);

}  // namespace vexel
