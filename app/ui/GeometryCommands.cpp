/*
 * Binds the geometry menu commands to edit and report functions. Two helpers wrap a plain function
 * so that triggering its command passes through the form's RunStep and builds a context from the
 * workspace there. The snaps, mirrors and enantiomer conversion get a further guard against an
 * empty model. The missing-hydrogen command opens a window instead, and hands it a way back to
 * RunStep.
 */
#include "app/ui/CommandGroups.h"

#include <QPointer>

#include <string>

#include "app/ui/MainForm.h"
#include "edit/GeometryReport.h"
#include "edit/MissingBonds.h"
#include "edit/PrincipalAxes.h"
#include "edit/QuaternionFit.h"
#include "edit/WholeModelMoves.h"
#include "edit/ui/MissingHydrogenWindow.h"

namespace vexel {

namespace {

// The context is created inside the step, so it comes from the workspace when the command runs,
// not when it is bound. The form is captured by reference and must outlive the binding.
void Edit(TMainForm& form, const std::string& name, void (*step)(EditContext&)) {
    form.Bind(name, [&form, step] {
        form.RunStep([&form, step] {
            EditContext ctx = form.workspace().EditCtx();
            step(ctx);
        });
    });
}

void Geometry(TMainForm& form, const std::string& name, void (*step)(GeometryContext&)) {
    form.Bind(name, [&form, step] {
        form.RunStep([&form, step] {
            GeometryContext ctx = form.workspace().GeometryCtx();
            step(ctx);
        });
    });
}

// The snaps and mirrors do nothing without atoms, as their menu items promise.
template <void (*Step)(EditContext&)>
void WithAtoms(EditContext& ctx) {
    // The step is a template argument, so the guarded version is still a plain function without
    // captures and fits Edit's function pointer.
    if (ctx.mol.MaxAtmNum > 0) Step(ctx);
}

}  // namespace

void BindGeometryCommands(TMainForm& form) {
    Edit(form, "Movetocenter1", Movetocenter1Click);
    Edit(form, "Movespecifiedatomtocenter1", Movespecifiedatomtocenter1Click);
    Edit(form, "ConverttoEnantiomer1", WithAtoms<ConvertToEnantiomer>);
    Edit(form, "ReflectioninYZPlanemirrorimage1", WithAtoms<ReflectInYZPlane>);
    Edit(form, "ReflectioninZXPlanemirrorimage1", WithAtoms<ReflectInZXPlane>);
    Edit(form, "AdjusttoXYPlane", WithAtoms<SnapToXYPlane>);
    Edit(form, "AdjusttoXZPlane", WithAtoms<SnapToXZPlane>);
    Edit(form, "AdjusttoYZPlanesigmavplane1", WithAtoms<SnapToYZPlane>);
    Edit(form, "AdjusttoXAxisprincipalrotationaxis1", WithAtoms<SnapToZAxis>);
    Edit(form, "AdjusttoYXLine1", WithAtoms<SnapToYXLine>);
    Geometry(form, "ToPrincipalAxes", ToPrincipalAxesClick);
    Edit(form, "CompleteMissingBonds1", CompleteMissingBonds1Click);
    Edit(form, "DeleteTooCloseAtoms1", DeleteTooCloseAtoms1Click);
    Geometry(form, "LeastSquaresFit1", LeastSquaresFit1Click);
    Geometry(form, "CalculateRMSD1", CalculateRMSD1Click);
    Geometry(form, "DumpDiff1", DumpDiff1Click);
    Geometry(form, "DumpDiff2", DumpDiff2Click);
    Geometry(form, "Dump", DumpClick);
    // The window is freed when it closes; its menu item stays disabled while it is open.
    auto window = std::make_shared<QPointer<TForm114>>();
    form.Bind("CompleteMissingH1", [&form, window] {
        // The QPointer turns null when the window is destroyed. The shared pointer keeps it alive
        // between invocations, after this function has returned.
        if (*window) {
            (*window)->raise();
            return;
        }
        *window = OpenMissingHydrogenWindow(
            MissingHydrogenWindowContext{form.workspace(), [&form](const std::function<void()>& step) { form.RunStep(step); }},
            &form);
    });
}

}  // namespace vexel
