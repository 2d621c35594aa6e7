#pragma once
// The rules of the picture captures that need no window: frame file names and their zero
// prefix, the stepping of the normal-mode animation between frames, and the rotation capture
// that the idle pass drives.
#include <string>

#include "model/SaveDialogFilter.h"
#include "results/NormalModeFrames.h"  // StepAnimationFrame

namespace vexel {

struct Settings;
struct ViewState;

// Decimal digits of n (n >= 0); 1 for 0.
int DecimalDigits(int n);
// The zeros that make frame n as wide as the largest frame number of its sequence: only for
// largest numbers of two to four digits, and only for numbers narrower than that.
std::string ZeroPrefix(int largest, int n);
// ".png" or ".bmp".
std::string PictureExtension(bool asPNG);
// folder + "/" + zero prefix + n + extension.
std::string FrameFileName(const std::string& folder, int largest, int n, bool asPNG);
// A PIEDA chart picture: the chart position without prefix.
std::string ChartFrameFileName(const std::string& folder, int position, bool asPNG);

// The largest frame number of each sequence.
int VibCaptureLargestFrame(int vibFrameCount);    // 2 x VibFrameCount - 2
int RotCaptureLargestFrame(int rotCaptureFrames);  // RotCaptureFrames - 1
int OptCaptureLargestFrame(int geometryCount);     // the count (numbered from 1)
// Frames of one back-and-forth cycle: 2 x VibFrameCount - 1, none for no frame.
int VibCaptureFrameTotal(int vibFrameCount);

// The entries of the two picture formats in the shared save dialog's filter list.
constexpr int kBitmapFilterIndex = 8;
constexpr int kPngFilterIndex = 12;
std::string ScreenshotDialogTitle(bool asPNG);  // "Save As PNG" / "Save As Bitmap"
// The question before a screenshot replaces a file.
std::string OverwriteQuestion(const std::string& fileName);

// ---- Rotation capture ----

// The spin rate that turns the view exactly once in the given number of idle passes: the spin
// turns by SpinRate / 10 radians per pass.
double OneTurnSpinRate(int frames);
// "Capture and Save" while the view spins: count from 0, keep the spin rate, spin one turn in
// frames passes. A count of 0 or less leaves the rate; the next pass ends the capture.
void StartRotationCapture(ViewState& v, Settings& s, int frames);
// Whether this idle pass saves a frame (numbered RotCaptureCount): a capture runs, the view
// spins and frames are missing.
bool RotationCaptureDue(const ViewState& v);
// The end of an idle pass of a spinning view: a saved frame is counted; when all are saved the
// capture ends and the spin rate of before comes back. A failed save ends it too.
void FinishRotationCapturePass(ViewState& v, Settings& s, bool frameSaved, bool saveFailed = false);

}  // namespace vexel
