#pragma once
// The arithmetic and the state changes of the "View Point Controller" window: the orientation
// that looks at the model from a given point, the readout of the current orientation that
// every frame writes into the window, and the lock that freezes the view point. No window code.
#include <array>
#include <string>

#include "app/ViewState.h"

namespace vexel {

class MainMenuModel;
struct Settings;

// The coordinate bars: view point coordinate = position / 10, -20.0 .. 20.0.
constexpr int kViewPointBarMin = -200, kViewPointBarMax = 200, kViewPointBarScale = 10;
// The position a typed coordinate moves its bar to: Round(10 x value), ties to even, held in
// the bar's range.
int ViewPointBarPosition(double value);
// What a coordinate bar's box shows for a position.
std::string ViewPointBoxText(int position);

// The turn that carries the direction of (s1, s2, s3) onto +z, towards the eye: by arccos(s3/|s|)
// about (s2, -s1, 0). A point on the z axis (the origin included) gives (1, 0, 0, 0).
TQuaternion ViewPointQuaternion(double s1, double s2, double s3);

// ApplyNewViewPoint without the redraw: stores the orientation and rebuilds both matrices. A
// point with a coordinate that is not finite leaves the orientation as it was; returns false then.
bool ApplyNewViewPoint(ViewState& v, double s1, double s2, double s3);

// The texts of Edit5 .. Edit27, each "%3.4f": the angle 2 arccos(w) of the orientation, its x,
// y, z, the matrix elements 2, 6, 10 (the view point on the unit sphere) and all sixteen
// elements in storage order.
constexpr int kReadoutFirstEdit = 5, kReadoutLastEdit = 27;
constexpr int kReadoutCount = kReadoutLastEdit - kReadoutFirstEdit + 1;
std::array<std::string, kReadoutCount> ViewPointReadout(const ViewState& v);

// "Lock View Point", step 1 of every click: every spin stops and its item is unchecked.
void StopSpinning(ViewState& v);
// Step 2 (now checked): "Auto Zoom" is saved into tmpAutoZoom, switched off and its item
// disabled; the lock is set.
void LockViewPointOn(ViewState& v, Settings& s, MainMenuModel& items, bool& tmpAutoZoom);
// Step 3 (now unchecked), also when a locked controller closes: "Auto Zoom" comes back and its
// item is enabled; the lock is cleared.
void LockViewPointOff(ViewState& v, Settings& s, MainMenuModel& items, bool tmpAutoZoom);

}  // namespace vexel
