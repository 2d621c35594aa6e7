// The main-menu commands of the second-molecule positioning window (Form18), the renumbering
// window (Form63), the Z-matrix editor (Form173) and the closely located atoms windows (Form121
// with its viewer Form122).
#include <QCheckBox>
#include <QPointer>

#include <memory>
#include <vector>

#include "app/Workspace.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "edit/EditModes.h"
#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "edit/ui/PositionTiltWindow.h"
#include "edit/ui/RenumberingWindow.h"
#include "edit/ui/ZMatrixEditorWindow.h"
#include "model/LoadServices.h"

namespace vexel {

namespace {

struct PositioningTableWindows {
    QPointer<TForm18> form18;
    QPointer<TForm63> form63;
    QPointer<TForm173> form173;
    QPointer<TForm121> form121;
    QPointer<TForm122> form122;  // made hidden at start-up, kept for the whole run
};

void ShowOnTop(QWidget* w) {
    w->show();
    w->raise();
}

}  // namespace

void BindPositioningTableCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto windows = std::make_shared<PositioningTableWindows>();
    TForm18::StepRunner runStep = [&form](const std::function<void()>& step) { form.RunStep(step); };

    // ---- Form18 ----
    auto createForm18 = [windows, &form, &ws, runStep] {
        if (windows->form18) {
            ShowOnTop(windows->form18);
            return;
        }
        windows->form18 = new TForm18(ws, runStep, &form);
        ShowOnTop(windows->form18);
    };
    // The appending road checks the axes and disables the item itself.
    ws.session.ShowForm18 = createForm18;
    ws.session.CloseForm18 = [windows] {
        if (windows->form18) windows->form18->CloseForNewModel();
    };
    ws.session.SetForm18CheckBox3 = [windows](bool checked) {
        if (windows->form18) windows->form18->CheckBox3->setChecked(checked);
    };
    form.Bind("AdjustRelativeDistance1", [&form, &ws, createForm18] {
        form.RunStep([&ws] { ws.menu.ShowCoordinateAxis1.Checked = true; });
        createForm18();
        form.RunStep([&ws] {
            ws.menu.AdjustRelativeDistance1.Enabled = false;
            if (ws.view.FormPaint) ws.view.FormPaint();
        });
    });

    // ---- Form63 ----
    // The preparation of both openers: the menu item and the elongation input's "Make Atom
    // Numbering in Each Unit Serial". False when the window is open already.
    auto openForm63 = [&form, &ws, windows, runStep]() -> bool {
        if (windows->form63) {
            ShowOnTop(windows->form63);
            return false;
        }
        form.RunStep([&ws] {
            ModelContext m = ws.Context();
            ResetEditButtons(m);
            EditContext e = ws.EditCtx();
            ResetMeasurementButtons(e);
            ws.menuItems["Atom1"].Enabled = false;
            ws.menuItems["ReplaceHwith1"].Enabled = false;
        });
        // The Edit Tool Box closes while atoms are renumbered by clicks.
        if (QWidget* box = form.findChild<QWidget*>("Form41"); box && box->isVisible()) box->close();
        windows->form63 = new TForm63(ws, runStep, &form);
        form.RunStep([&ws] {
            ws.viewState.ShowAtomNumber1.Checked = true;
            ws.viewState.ShowAtomNumber = true;
            ws.menuItems["ReassignAtomNumbers"].Enabled = false;
            if (ws.view.FormPaint) ws.view.FormPaint();
        });
        ShowOnTop(windows->form63);
        return true;
    };
    ws.session.ShowForm63 = openForm63;
    ws.session.CloseForm63 = [windows] {
        if (windows->form63) windows->form63->close();
    };
    ws.session.FillForm63 = [windows](const std::vector<int32_t>& order) {
        if (!windows->form63) return false;
        windows->form63->FillNewNumbers(order);
        return true;
    };
    form.Bind("ReassignAtomNumbers", [&form, &ws, openForm63] {
        if (!openForm63()) return;
        // An open elongation input numbers the atoms of each unit serially meanwhile.
        form.RunStep([&ws, &form] { MarkElongationSerialNumbering(ws, &form, true); });
    });

    // ---- Form121 and its viewer Form122 ----
    windows->form122 = new TForm122(ws, &form);
    windows->form122->hide();
    ws.edit.windows.ShowCloselyLocatedMode = [windows] {
        if (windows->form121) windows->form121->ShowModeMirror();
    };
    // The window lists pairs of the model it searched: a new model closes it, after the local
    // structure windows (its menu item is disabled exactly while it is open).
    ws.view.CloseLSV = [windows, &ws, former = ws.view.CloseLSV] {
        if (former) former();
        if (!ws.menu.FindCloselyLocatedAtoms1.Enabled && windows->form121) windows->form121->close();
    };
    ws.edit.windows.FindCloselyLocatedAtoms = [windows] {
        if (windows->form121) windows->form121->SearchAgain();
    };
    form.Bind("FindCloselyLocatedAtoms1", [&form, &ws, windows, runStep] {
        if (ws.mol.MaxAtmNum == 0 || !windows->form122) return;
        if (windows->form121) {
            ShowOnTop(windows->form121);
            return;
        }
        windows->form121 = new TForm121(ws, runStep, windows->form122, &form);
        ShowOnTop(windows->form121);
        form.RunStep([&ws] {
            ws.menu.FindCloselyLocatedAtoms1.Enabled = false;
            ModelContext m = ws.Context();
            ResetEditButtons(m);
        });
    });

    // ---- Form173 ----
    ws.session.CloseForm173 = [windows] {
        if (windows->form173) windows->form173->close();
    };
    form.Bind("ZMatrixEditor1", [&form, &ws, windows, runStep] {
        if (windows->form173) {
            ShowOnTop(windows->form173);
            return;
        }
        if (ws.mol.MaxAtmNum < 3) {
            form.RunStep([&ws] { ws.log.Add("### There is no need to use Z-Matrix Editor"); });
            return;
        }
        windows->form173 = new TForm173(ws, runStep, &form);
        ShowOnTop(windows->form173);
        form.RunStep([&ws] {
            ws.menu.ZMatrixEditor1.Enabled = false;
            ws.viewState.ShowAtomNumber1.Checked = true;
            ws.viewState.ShowAtomNumber = true;
            if (ws.view.FormPaint) ws.view.FormPaint();
        });
    });
}

}  // namespace vexel
