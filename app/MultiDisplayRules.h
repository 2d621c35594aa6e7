#pragma once
// The rules of the twenty orbital multi-display windows: each follows the main view's rotation,
// zoom, projection and lobe style, but with a camera and projection of its own, and a click on
// one copies its stored lobe set into the main view.
#include <string>

#include "app/ViewState.h"
#include "model/SessionState.h"
#include "results/LobeSlots.h"

namespace vexel {

// The class number of window k (1 to 20) is 63 + k: TForm64 to TForm83, held as Form64 to Form83.
std::string MultiDisplayClassName(int k);
std::string MultiDisplayFormName(int k);

// How a window draws its lobes, by the main view's style flags: marbles win over the mesh, the
// mesh over points.
enum class MultiDisplayLobeStyle { Marbles, Mesh, Points };
MultiDisplayLobeStyle LobeStyleOf(const SessionState& s);
// The mesh's lines are the phase colours at this opacity over what lies behind them, so that
// lines crowded together show the colour deeper than a lone line.
inline constexpr float kMultiDisplayMeshAlpha = 0.7f;

// The projection of a client of width x height pixels: orthographic -a..a in x and y (no
// correction for the aspect) and -500..500 in z with a = |EyeZdiff + 2|, or a perspective of
// 45 degrees, near 0.1, far 500, whatever the main view uses. A zero-sized client or a = 0
// gives a usable matrix, never a NaN.
TRotmat MultiDisplayProjection(bool orthographic, double eyeZdiff, int width, int height);

// The camera at (0, 0, 5 + EyeZdiff) looking at (0, 0, EyeZdiff), up +y (no translation of the
// main view), then the main view's rotation.
TRotmat MultiDisplayModelView(const TRotmat& rotation, double eyeZdiff);

// The click on window k: the segment counts, the mesh rows (the entries below each count) and
// the points of slot k become the main view's current lobe set. A count beyond what its rows
// hold is cut to them, so the main view never reads past a row. The ready flag and the style
// flags stay. A k outside 1..20 does nothing.
void CopyLobeSlotToMainView(const LobeSlots& lobes, int k, SessionState& s);

}  // namespace vexel
