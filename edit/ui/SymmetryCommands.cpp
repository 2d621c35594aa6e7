// The main-menu commands of the symmetry and alignment tools: the four outside symmetrizer runs,
// the one-by-one symmetry window, the axis/plane window and Save As Substituent.
#include <QCoreApplication>
#include <QPointer>

#include <memory>

#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "edit/Symmetrizer.h"
#include "edit/UserSubstituent.h"
#include "edit/ui/AxisPlaneWindow.h"
#include "edit/ui/SymmetryOperationWindow.h"

namespace vexel {

// Connects the symmetry menu items to their actions. The handlers keep references to the form and
// its workspace, so both must outlive the bindings.
void BindSymmetryCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto runStep = [&form](const std::function<void()>& step) { form.RunStep(step); };
    for (const SymmetrizerItem& item : SymmetrizerItems()) {
        // Copied out so that the handler holds its own value and does not depend on the item after
        // the loop.
        const double tolerance = item.Tolerance;
        form.Bind(item.Name, [&form, &ws, tolerance] {
            form.RunStep([&ws, tolerance] {
                // Set in the same step, ahead of the run, so each menu item works with its own
                // tolerance.
                ws.session.SymmetrizerTolerance = tolerance;
                ModelContext ctx = ws.Context();
                ImposePointGroupSymmetry(ctx, [] { QCoreApplication::processEvents(); });
            });
        });
    }
    // Copies of the handler share this one pointer. It turns null when the window is deleted, so
    // the next command opens a new window, while an existing one is only raised.
    auto symmetry = std::make_shared<QPointer<TForm171>>();
    form.Bind("OnebyOneforSymmetryElement1", [&form, &ws, symmetry, runStep] {
        if (*symmetry) {
            (*symmetry)->raise();
            return;
        }
        *symmetry = OpenSymmetryOperationWindow(SymmetryWindowContext{ws, runStep}, &form);
    });
    // Guarded in the same way as the window above, with a pointer of its own, so both windows can
    // be open together.
    auto axisPlane = std::make_shared<QPointer<TForm172>>();
    form.Bind("bySettingSpecifiedAtomstoAxis1", [&form, &ws, axisPlane, runStep] {
        if (*axisPlane) {
            (*axisPlane)->raise();
            return;
        }
        *axisPlane = OpenAxisPlaneWindow(AxisPlaneWindowContext{ws, runStep}, &form);
    });
    form.Bind("Substituent1", [&form] { form.RunModelStep(Substituent1Click); });
    // The mode whose click attaches the substituent.
    BindEditModeItem(form, ModeItem::UserDefined1);
    // The context is built anew at each click rather than kept from binding time.
    ws.edit.windows.UserDefinedSubstituentClick = [&ws](int32_t p) {
        EditContext ctx = ws.EditCtx();
        AttachUserSubstituent(ctx, p);
    };
}

}  // namespace vexel
