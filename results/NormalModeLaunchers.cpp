/*
 * Connects the menu commands for normal modes and MOPAC outputs to readers and a viewer window
 * that are reached through hooks. A reader command runs its hook, after a file dialog for the
 * optimized geometry and the reaction path. OpenNormalModeViewer passes the first mode's values to
 * the window as a preset. CalculateAnimationFrames puts the computed frames into the session,
 * while the arrows go back to the caller.
 */
#include "results/NormalModeLaunchers.h"

#include <utility>

#include "model/OpenDialogFilter.h"
#include "model/PendingLoad.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The readers live in the window layer, which fills their hooks at start-up.
void RunHook(const std::function<void()>& hook) {
    // Calling an empty std::function throws, so a hook that is not filled is passed over.
    if (hook) hook();
}

// The MOPAC output dialog: the shared open dialog in the MOPAC folder, on its "MOPAC output"
// entry (the rest of the list, "All files" among it, stays offered).
void AskMopacOutput(ResultsContext& rc, const std::string& title) {
    ModelContext& ctx = rc.model;
    FileDialogOptions options;
    options.FileName = "";
    options.Title = title;
    options.InitialDir = ctx.settings.MOPACBase;
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterMopacOutput;
    const FileDialogResult result = ctx.prompts.OpenFile(options);
    // Cancel empties CurrentFileName, and the callers still run their hook afterwards, so an empty
    // name is what a reader finds then.
    ctx.mol.CurrentFileName = result.Accepted ? result.FileName : std::string();
}

}  // namespace

NormalModeViewerPreset MakeNormalModeViewerPreset(const VibrationData& vib) {
    NormalModeViewerPreset p;
    const int modes = static_cast<int>(vib.VibFreq.size());
    p.ScrollBar1Max = modes > 0 ? modes : 1;
    if (modes > 0) {
        p.Edit3 = FloatToStr(vib.VibFreq[0]);
        // Each list is tested by itself, since frequencies may come without intensities. Only
        // infrared data enable the spectrum button here; without them Edit4 stays empty.
        if (!vib.VibIRInt.empty()) {
            p.Edit4 = FloatToStr(vib.VibIRInt[0]);
            p.Button5Enabled = true;
        }
        p.Edit5 = vib.VibRamanAct.empty() ? "not available" : FloatToStr(vib.VibRamanAct[0]);
    } else {
        p.Edit3 = "No data";
    }
    if (vib.VibExcludesRotTrans) {
        p.Label7 = "(KM/Mole)";
        p.Label9 = "--- Rotations and translations are excluded. ---";
    }
    p.Edit7 = vib.VibVCDRot.empty() ? "not available" : FloatToStr(vib.VibVCDRot[0]);
    return p;
}

void OpenNormalModeViewer(ResultsContext& rc) {
    // Leaves before VibViewerOpen and the menu items change; otherwise a missing window would
    // leave both items disabled with nothing to close.
    if (!rc.results.hooks.ShowForm21) return;  // filled at start-up
    rc.results.hooks.ShowForm21(MakeNormalModeViewerPreset(rc.results.vib));
    rc.results.vib.VibViewerOpen = true;
    rc.model.menu.NormalModeViewer1.Enabled = false;
    rc.model.menu.LoadMOPACOutputforNormalModeVib1.Enabled = false;
}

bool CalculateAnimationFrames(ResultsContext& rc, const AnimationRequest& request, AnimationFrames& arrows) {
    AnimationFrames f;
    std::string problem;
    if (!MakeAnimationFrames(rc.model.mol, rc.results.vib, request, f, problem)) {
        rc.log().Add(problem);
        return false;
    }
    SessionState& s = rc.model.session;
    s.AnimFrameX = std::move(f.AnimFrameX);
    s.AnimFrameY = std::move(f.AnimFrameY);
    s.AnimFrameZ = std::move(f.AnimFrameZ);
    s.VibFrameBondLength = std::move(f.VibFrameBondLength);
    s.VibFrameBondAngles = std::move(f.VibFrameBondAngles);
    // Stored together with the arrays, because stepping and the middle frame are worked out from
    // this count and could index past the arrays if it differed.
    s.VibFrameCount = request.VibFrameCount;
    // Clears what the caller passed in; the frame members then stay empty, since those went to the
    // session.
    arrows = AnimationFrames{};
    arrows.ModeArrowAngles = std::move(f.ModeArrowAngles);
    arrows.VibArrowLength = std::move(f.VibArrowLength);
    arrows.VibArrowEndX = std::move(f.VibArrowEndX);
    arrows.VibArrowEndY = std::move(f.VibArrowEndY);
    arrows.VibArrowEndZ = std::move(f.VibArrowEndZ);
    return true;
}

// The reader closes the open viewer once it takes its log.
void GaussianNormalModeVibViewer1Click(ResultsContext& rc) {
    RunHook(rc.results.hooks.LoadGaussianNormalModes);
}

void LoadMOPACOutputforNormalModeVib1Click(ResultsContext& rc) {
    RunHook(rc.results.hooks.LoadMopacNormalModes);
}

void LoadMOPACOutputforOptimizedGeometry1Click(ResultsContext& rc) {
    // The file chosen becomes CurrentFileName only if the load takes it.
    PendingLoad load(rc.model);
    // load must already exist here, because the dialog overwrites CurrentFileName at once; it
    // lives until the hook has returned.
    AskMopacOutput(rc, "Load new MOPAC Output File for Optimized Geometry");
    rc.model.session.MopacJobLaunched = false;
    RunHook(rc.model.session.LoadMopacOptimizedGeometry);
}

void LoadMOPACOutputforReactionPath1Click(ResultsContext& rc) {
    AskMopacOutput(rc, "Load new MOPAC Output File for Reaction Path");
    if (rc.results.hooks.LoadMopacReactionPath) rc.results.hooks.LoadMopacReactionPath();
}

}  // namespace vexel
