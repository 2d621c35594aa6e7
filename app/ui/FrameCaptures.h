#pragma once
// The capture routines of the main window: a screenshot under a chosen name and the numbered
// frames of the normal-mode cycle, the spinning molecule, the optimisation history and the
// PIEDA chart. The main view renders each picture at once into its framebuffer, which holds
// exactly the area between the view's scroll bars.
#include <QImage>

#include <functional>
#include <string>

#include "platform/ui/PictureFile.h"

namespace vexel {

struct Workspace;
class MainGLView;
class MainViewPanel;

// The main view as drawn from the current state; a null image when it cannot be read.
QImage GrabMainView(MainGLView& view);

enum class FrameResult { Saved, NotCopied, SaveFailed };

// CaptureScreen: the save dialog (PNG or bitmap filter by asPNG), the overwrite question for an
// existing file, the save. A failed save goes to the exception handler.
void CaptureScreen(Workspace& ws, MainGLView& view);
// VibMolCapture: one back-and-forth cycle of the normal-mode animation into CaptureFolder,
// stepping AnimFrameIndex between frames and letting the window process its messages. Stops
// at the first failed save (reported) or when the view goes away. Returns the frames saved.
int VibMolCapture(Workspace& ws, MainViewPanel& panel);
// RotMolCapture: frame RotCaptureCount of the rotation capture.
FrameResult RotMolCapture(Workspace& ws, MainGLView& view);
// OptMolCapture: frame CaptureFrameNumber of the optimisation history.
FrameResult OptMolCapture(Workspace& ws, MainGLView& view);

// The PIEDA chart as the capture sees it: the number of reference-fragment positions, the
// step to one of them (the chart redraws) and the picture of its paint box.
struct ChartCaptureSource {
    std::function<int()> PositionCount;
    std::function<void(int)> SetPosition;
    std::function<QImage()> Grab;
};
// PIEDACapture: one picture per chart position 1 to the count, named by the position.
int PIEDACapture(Workspace& ws, const ChartCaptureSource& chart);

}  // namespace vexel
