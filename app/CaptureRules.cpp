/*
 * Builds the file names of captured frames and steps a rotation capture whose state lives in
 * ViewState. StartRotationCapture comes first; each idle pass then asks RotationCaptureDue and
 * reports the outcome to FinishRotationCapturePass. That last call advances the frame number and
 * finally gives SpinRate its old value back.
 */
#include "app/CaptureRules.h"

#include "app/ViewState.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace vexel {

namespace {
constexpr double kPi = 3.141592653589793238462643383279502884;
}

int DecimalDigits(int n) {
    int digits = 1;
    // Widened before the sign change, because negating the smallest int would overflow.
    for (long long v = n < 0 ? -(long long)n : n; v >= 10; v /= 10) ++digits;
    return digits;
}

std::string ZeroPrefix(int largest, int n) {
    if (largest < 0 || n < 0) return "";
    const int width = DecimalDigits(largest);
    const int digits = DecimalDigits(n);
    // With largest 18, frame 7 gets one zero ("07") and frame 12 none.
    if (width < 2 || width > 4 || digits >= width) return "";
    return std::string(size_t(width - digits), '0');
}

std::string PictureExtension(bool asPNG) { return asPNG ? ".png" : ".bmp"; }

std::string FrameFileName(const std::string& folder, int largest, int n, bool asPNG) {
    return folder + "/" + ZeroPrefix(largest, n) + IntToStr(n) + PictureExtension(asPNG);
}

std::string ChartFrameFileName(const std::string& folder, int position, bool asPNG) {
    return folder + "/" + IntToStr(position) + PictureExtension(asPNG);
}

// Ten frames are numbered 0 to 18, which makes 19 pictures.
int VibCaptureLargestFrame(int vibFrameCount) { return 2 * vibFrameCount - 2; }
int RotCaptureLargestFrame(int rotCaptureFrames) { return rotCaptureFrames - 1; }
int OptCaptureLargestFrame(int geometryCount) { return geometryCount; }
int VibCaptureFrameTotal(int vibFrameCount) { return vibFrameCount > 0 ? 2 * vibFrameCount - 1 : 0; }

std::string ScreenshotDialogTitle(bool asPNG) { return asPNG ? "Save As PNG" : "Save As Bitmap"; }

std::string OverwriteQuestion(const std::string& fileName) {
    return ExtractFileName(fileName) + " already exists. Overwrite?";
}

// ---- Rotation capture ----

double OneTurnSpinRate(int frames) {
    // The orientation is (cos(SpinAngle / 20), sin(SpinAngle / 20) axis): one turn is an
    // advance of 20 pi.
    return frames > 0 ? 20 * kPi / frames : 0;
}

void StartRotationCapture(ViewState& v, Settings& s, int frames) {
    v.RotCaptureFrames = frames;
    v.RotCaptureCount = 0;
    v.SavedSpinRate = s.SpinRate;
    // For 36 frames the rate is about 1.745, or 10 degrees per pass. The old rate must be stored
    // before this line.
    if (frames > 0) s.SpinRate = OneTurnSpinRate(frames);
    v.RotCaptureActive = true;
}

bool RotationCaptureDue(const ViewState& v) {
    return v.Spinning && v.RotCaptureActive && v.RotCaptureCount < v.RotCaptureFrames;
}

void FinishRotationCapturePass(ViewState& v, Settings& s, bool frameSaved, bool saveFailed) {
    if (!v.Spinning || !v.RotCaptureActive) return;
    if (frameSaved && v.RotCaptureCount < v.RotCaptureFrames) ++v.RotCaptureCount;
    // Tested after counting, so the pass that saves the last frame also ends the capture.
    if (saveFailed || v.RotCaptureCount >= v.RotCaptureFrames) {
        v.RotCaptureActive = false;
        s.SpinRate = v.SavedSpinRate;
    }
}

}  // namespace vexel
