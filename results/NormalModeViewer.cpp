/*
 * Runs the normal-mode viewer: a table of named controls whose handlers drive the animation held
 * in the session. Moving a slider changes the texts and blocks Button1; Button3 computes the
 * frames and unlocks the playback controls, then Button1 and Button2 start and stop by setting
 * AnimationOn and AnimFrameIndex. Button6 starts a capture run over the same frames. Closing goes
 * through FormClose, which resets the shared session and menu state, while SpectrumClosed and
 * VibCaptureClosed give back the buttons their windows had taken.
 */
#include "results/NormalModeViewer.h"

#include "platform/Paths.h"
#include "platform/Text.h"

namespace vexel {

NormalModeViewerForm::NormalModeViewerForm(NormalModeViewerEnv e, const NormalModeViewerPreset& p)
    : env(std::move(e)) {
    ControlModel& m = Controls;
    m.Add("ScrollBar1", ScrollBarOf(p.ScrollBar1Min, p.ScrollBar1Max, p.ScrollBar1Position));
    m.Add("Edit1", ControlOf(ControlKind::Edit, p.Edit1));
    // Position p stands for 2p + 1 frames, so 2 to 200 gives 5 to 401 frames, an odd count with a
    // true middle frame.
    m.Add("ScrollBar2", ScrollBarOf(2, 200, p.ScrollBar2Position));
    m.Add("Edit2", ControlOf(ControlKind::Edit, p.Edit2));
    // Tenths of the amplitude: position 10 matches the text "1", and the range is 0.1 to 10.
    m.Add("ScrollBar3", ScrollBarOf(1, 100, 10, 5));
    m.Add("Edit6", ControlOf(ControlKind::Edit, "1"));
    m.Add("Edit3", ControlOf(ControlKind::Edit, p.Edit3));
    m.Add("Edit4", ControlOf(ControlKind::Edit, p.Edit4));
    m.Add("Edit5", ControlOf(ControlKind::Edit, p.Edit5));
    m.Add("Edit7", ControlOf(ControlKind::Edit, p.Edit7));
    m.Add("Label7", ControlOf(ControlKind::Label, p.Label7));
    m.Add("Label9", ControlOf(ControlKind::Label, p.Label9));
    m.Add("Button3", ControlOf(ControlKind::Button, "Calculate animation frames"));
    m.Add("Button1", ControlOf(ControlKind::Button, "Start / Shift Frame", false));
    m.Add("Button2", ControlOf(ControlKind::Button, "Stop", false));
    m.Add("CheckBox1", ControlOf(ControlKind::CheckBox, "Stop frame by frame"));
    m.Add("Label13", ControlOf(ControlKind::Label, "Frame #", false));
    m.Add("Edit8", ControlOf(ControlKind::Edit, "", false));
    m.Add("Label14", ControlOf(ControlKind::Label, "Relative frame position", false));
    m.Add("Edit9", ControlOf(ControlKind::Edit, "", false));
    m.Add("CheckBox2", ControlOf(ControlKind::CheckBox, "Display the Displacement Vector", false));
    m.Add("Button6", ControlOf(ControlKind::Button, "Capture All the Frames and Save as Graphics Files", false));
    m.Add("Button5", ControlOf(ControlKind::Button, "Open ( IR / Raman / VCD ) Spectrum Window", p.Button5Enabled));
    m.Add("Button4", ControlOf(ControlKind::Button, "Close"));
    m.Add("Edit10", ControlOf(ControlKind::Edit));
    VibAmplitude = p.VibAmplitude;

    m.OnChange("ScrollBar1", [this] {
        const int mode = Controls.Position("ScrollBar1");
        Controls.SetText("Edit1", IntToStr(mode));
        ShowMode(mode);
        // The session still holds the frames of the earlier request, so starting is blocked until
        // Button3 computes them for the new mode. The other two sliders do the same.
        Controls.SetEnabled("Button1", false);
    });
    m.OnChange("ScrollBar2", [this] {
        Controls.SetText("Edit2", IntToStr(2 * Controls.Position("ScrollBar2") + 1));
        Controls.SetEnabled("Button1", false);
    });
    m.OnChange("ScrollBar3", [this] {
        VibAmplitude = Controls.Position("ScrollBar3") / 10.0;
        Controls.SetText("Edit6", FloatToStr(VibAmplitude));
        Controls.SetEnabled("Button1", false);
    });
    m.OnClick("Button1", [this] { Button1Click(); });
    m.OnClick("Button2", [this] { Button2Click(); });
    m.OnClick("Button3", [this] { Button3Click(); });
    m.OnClick("Button4", [this] { Button4Click(); });
    m.OnClick("Button5", [this] { Button5Click(); });
    m.OnClick("Button6", [this] { Button6Click(); });
    m.OnClick("CheckBox1", [this] {
        const bool on = Controls.Checked("CheckBox1");
        Controls.SetEnabled({"Label13", "Edit8", "Label14", "Edit9"}, on);
        env.rc.model.session.StopFrameByFrame = on;
    });
    m.OnClick("CheckBox2", [this] {
        if (env.SetShowDisplacementVector) env.SetShowDisplacementVector(Controls.Checked("CheckBox2"));
        Paint();
    });
}

void NormalModeViewerForm::Paint() { env.rc.model.Paint(); }

void NormalModeViewerForm::ShowMode(int mode) {
    const VibrationData& v = env.rc.results.vib;
    const size_t i = static_cast<size_t>(mode - 1);
    if (mode < 1) return;
    // A list too short for this mode keeps its old text, so "not available" from the preset stays
    // while the slider moves.
    if (i < v.VibFreq.size()) Controls.SetText("Edit3", FloatToStr(v.VibFreq[i]));
    if (i < v.VibIRInt.size()) Controls.SetText("Edit4", FloatToStr(v.VibIRInt[i]));
    if (i < v.VibRamanAct.size()) Controls.SetText("Edit5", FloatToStr(v.VibRamanAct[i]));
    if (i < v.VibVCDRot.size()) Controls.SetText("Edit7", FloatToStr(v.VibVCDRot[i]));
}

int NormalModeViewerForm::MiddleFrame() const {
    const int n = env.rc.model.session.VibFrameCount;
    // Matches the middle index H in MakeAnimationFrames, where the displacement factor is 0: 15
    // frames give 7, the model at rest.
    return n > 0 ? (n - 1) / 2 : 0;
}

void NormalModeViewerForm::Button3Click() {
    AnimationRequest r;
    r.VibMode = Controls.Position("ScrollBar1");
    r.VibFrameCount = 2 * Controls.Position("ScrollBar2") + 1;
    r.VibAmplitude = VibAmplitude;
    AnimationFrames arrows;
    if (!CalculateAnimationFrames(env.rc, r, arrows)) return;
    // Kept apart from the slider, which may move on; Edit10 shows the mode the frames belong to.
    VibMode = r.VibMode;
    Controls.SetEnabled({"Button1", "Button2", "CheckBox2", "Button6"}, true);
    // The new frame count may be smaller than the old index, so the index restarts at 0.
    env.rc.model.session.AnimFrameIndex = 0;
    Controls.SetText("Edit10", IntToStr(VibMode));
    if (env.SetArrows) env.SetArrows(arrows);
    Paint();
}

void NormalModeViewerForm::Button1Click() {
    SessionState& s = env.rc.model.session;
    if (Controls.Checked("CheckBox1")) {
        StepAnimationFrame(s.AnimFrameIndex, s.VibAnimationBackward, s.VibFrameCount);
        Controls.SetText("Edit8", IntToStr(s.AnimFrameIndex + 1));
        // Position relative to the middle frame: with 15 frames, index 0 shows -7, index 7 shows 0
        // and index 14 shows 7, while Edit8 counts from 1.
        Controls.SetText("Edit9", IntToStr(s.AnimFrameIndex - (s.VibFrameCount + 1) / 2 + 1));
    } else {
        // The middle of the frames computed, which the frames slider no longer tells once it moved.
        s.AnimFrameIndex = MiddleFrame();
    }
    s.AnimationOn = true;
    if (env.StartAnimation) env.StartAnimation();
    Paint();
}

void NormalModeViewerForm::Button2Click() {
    SessionState& s = env.rc.model.session;
    // Stop stays usable after the frames slider moved: the index must stay inside the frames.
    s.AnimFrameIndex = MiddleFrame();
    s.AnimationOn = false;
    Paint();
}

void NormalModeViewerForm::Button4Click() {
    if (env.EnableEditButtons) env.EnableEditButtons();
    env.rc.model.session.AnimationOn = false;
    env.rc.model.menu.NormalModeViewer1.Enabled = true;
    Paint();
    CloseRequested = true;
    // FormClose repeats some of these resets and does the rest; its Closed flag makes any later
    // call return at once.
    FormClose();
}

void NormalModeViewerForm::Button5Click() {
    Controls.SetEnabled("Button5", false);
    if (env.OpenSpectrum) env.OpenSpectrum();
}

void NormalModeViewerForm::SpectrumClosed() {
    if (!Closed) Controls.SetEnabled("Button5", true);
}

void NormalModeViewerForm::Button6Click() {
    SessionState& s = env.rc.model.session;
    s.CaptureVibFrames = true;
    // For a file named water.out and the text 3 in Edit1 this ends in water_Mode-3.
    const std::string folder = ChangeFileExt(env.rc.model.mol.CurrentFileName, "") + "_Mode-" + Controls.Text("Edit1");
    if (env.OpenCapture) env.OpenCapture(folder);
    Controls.SetEnabled("Button6", false);
    Controls.SetChecked("CheckBox1", true);
    Controls.SetEnabled("Button1", false);
    s.AnimationOn = true;
    // The run starts at frame 0 rather than the middle, so stepping forward covers each frame.
    s.AnimFrameIndex = 0;
    if (env.StartAnimation) env.StartAnimation();
}

void NormalModeViewerForm::VibCaptureClosed() {
    // Cleared before the Closed test, so the flag drops even when the viewer is already gone.
    env.rc.model.session.CaptureVibFrames = false;
    if (Closed) return;
    Controls.SetEnabled({"Button1", "Button6"}, true);
    Controls.SetChecked("CheckBox1", false);
}

void NormalModeViewerForm::FormClose() {
    if (Closed) return;
    // Set before the callbacks below, so a call that comes back here through them returns at once.
    Closed = true;
    SessionState& s = env.rc.model.session;
    s.CaptureVibFrames = false;
    if (env.SetShowDisplacementVector) env.SetShowDisplacementVector(false);
    if (env.EnableEditButtons) env.EnableEditButtons();
    s.AnimationOn = false;
    s.AnimFrameIndex = 0;
    s.StopFrameByFrame = false;
    MenuState& m = env.rc.model.menu;
    // Undoes OpenNormalModeViewer: both menu items become usable again and VibViewerOpen drops, so
    // the viewer can be opened anew.
    m.NormalModeViewer1.Enabled = true;
    m.LoadMOPACOutputforNormalModeVib1.Enabled = true;
    env.rc.results.vib.VibViewerOpen = false;
    Paint();
}

}  // namespace vexel
