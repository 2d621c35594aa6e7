#pragma once
// The "Normal Mode of Vibration Viewer" (TForm21) without its widgets: the mode, frame count and
// displacement factor, the animation frames, continuous or frame-by-frame play, the arrows, and
// the buttons that open the frame capture and the spectrum window (which the window layer makes).
#include <functional>
#include <string>

#include "platform/ControlModel.h"
#include "results/NormalModeFrames.h"
#include "results/NormalModeLaunchers.h"
#include "results/ResultsContext.h"

namespace vexel {

// What the viewer reaches outside its own controls.
struct NormalModeViewerEnv {
    ResultsContext rc;  // the model, the animation state of the session, the modes, the menu
    std::function<void(const AnimationFrames&)> SetArrows = {};  // the view's displacement arrows
    std::function<void(bool)> SetShowDisplacementVector = {};
    std::function<void()> StartAnimation = {};        // the view's idle passes
    std::function<void()> EnableEditButtons = {};
    std::function<void()> OpenSpectrum = {};          // Button5
    // Button6: the screenshot window in the normal-mode capture, with its folder.
    std::function<void(const std::string&)> OpenCapture = {};
};

class NormalModeViewerForm {
public:
    // The controls as NormalModeViewer1Click sets them from the preset.
    NormalModeViewerForm(NormalModeViewerEnv env, const NormalModeViewerPreset& preset);
    NormalModeViewerForm(const NormalModeViewerForm&) = delete;
    NormalModeViewerForm& operator=(const NormalModeViewerForm&) = delete;

    // The screenshot window closed while it captured normal-mode frames.
    void VibCaptureClosed();
    // The window closes by any route (its close box, "Close", a new load): the animation and
    // capture state are reset and the menu items come back. Runs once.
    void FormClose();
    // The spectrum window closed: its button is usable again.
    void SpectrumClosed();

    NormalModeViewerEnv env;
    ControlModel Controls;
    int VibMode = 1;          // the mode of the computed frames
    double VibAmplitude = 1;  // the displacement factor
    bool Closed = false;      // FormClose has run; the window goes
    bool CloseRequested = false;  // "Close" was pressed

private:
    void ShowMode(int mode);  // Edit3, Edit4, Edit5, Edit7 of a 1-based mode
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Paint();
    // The middle frame of the computed frames.
    int MiddleFrame() const;
};

}  // namespace vexel
