// The main-menu commands of the edit tool windows: "Open Edit Tool Box", the Move Atom and Change
// Atom modes with their windows (made hidden at start-up), and the "Replace H with" items with
// the substituent builders and the Glycosyl Set window.
#include <QPointer>

#include <memory>

#include "app/Workspace.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "edit/SubstituentAttachment.h"
#include "edit/ui/EditToolBoxWindow.h"
#include "edit/ui/GlycosylSetWindow.h"
#include "edit/ui/OneAtomWindows.h"

namespace vexel {

namespace {

struct EditToolWindows {
    QPointer<TForm19> moveAtom;
    QPointer<TForm13> changeAtom;
    QPointer<TForm41> toolBox;
    QPointer<TForm30> glycosylSet;

    // The windows show the state the last step left.
    void Mirror() const {
        if (moveAtom) moveAtom->ShowState();
        if (changeAtom) changeAtom->ShowState();
    }
};

void ShowOnTop(QWidget* w) {
    w->show();
    w->raise();
}

}  // namespace

void BindEditToolCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    auto windows = std::make_shared<EditToolWindows>();
    StepRunner runStep = [&form](const std::function<void()>& step) { form.RunStep(step); };
    windows->moveAtom = new TForm19(ws, runStep, &form);
    windows->changeAtom = new TForm13(ws, runStep, &form);

    EditWindows& hooks = ws.edit.windows;
    // The callers change the state after they show a window; it mirrors it once the step is over.
    hooks.ShowMoveAtom = [windows] {
        if (!windows->moveAtom) return;
        windows->moveAtom->ShowState();
        ShowOnTop(windows->moveAtom);
    };
    hooks.HideMoveAtom = [windows] {
        if (windows->moveAtom) windows->moveAtom->hide();
    };
    hooks.ShowChangeAtom = [windows] {
        if (windows->changeAtom) ShowOnTop(windows->changeAtom);
    };
    hooks.HideChangeAtom = [windows] {
        if (windows->changeAtom) windows->changeAtom->hide();
    };
    hooks.ShowGlycosylSet = [windows, &form, runStep, &ws] {
        if (windows->glycosylSet) return;
        windows->glycosylSet = new TForm30(ws, runStep, &form);
        ShowOnTop(windows->glycosylSet);
    };
    hooks.CloseGlycosylSet = [windows] {
        if (windows->glycosylSet) windows->glycosylSet->close();
    };
    hooks.CheckedGlycosylButton = [windows] { return windows->glycosylSet ? windows->glycosylSet->CheckedButton() : 0; };
    InstallSubstituentBuilders(hooks, [&ws] { return ws.EditCtx(); });

    for (ModeItem item : {ModeItem::MoveAtom, ModeItem::ChangeAtom, ModeItem::AddMethyl, ModeItem::AddSP2,
                          ModeItem::AddSP1, ModeItem::AddPhenyl, ModeItem::AddGlycosyl, ModeItem::AddOH,
                          ModeItem::AddFormyl, ModeItem::AddNH2})
        BindEditModeItem(form, item);

    // A click may have started, moved or ended a move and opened Change Atom on a new atom.
    if (ws.FormClick) {
        std::function<void()> click = ws.FormClick;
        ws.FormClick = [click, windows] {
            click();
            windows->Mirror();
        };
    }

    form.Bind("ShowEditToolBox1", [&form, &ws, windows, runStep] {
        if (windows->toolBox) {
            ShowOnTop(windows->toolBox);
            return;
        }
        auto* box = new TForm41(ws, runStep, [windows] { windows->Mirror(); }, &form);
        windows->toolBox = box;
        box->move(ws.settings.F41Left, ws.settings.F41Top);
        QPointer<TForm41> guard(box);
        form.RunStep([&ws, box, guard] {
            // Atom numbers are drawn while the box is open.
            ws.viewState.ShowAtomNumber = true;
            ws.viewState.ShowAtomNumber1.Checked = true;
            ws.session.SetEditToolBoxIndex = [guard](int index) {
                if (guard) guard->SetItemIndex(index);
            };
            // The operation of the checked mode item among the first 18, as if the user had chosen it.
            int index = -1;
            for (int k = 0; k < 18 && index < 0; ++k)
                if (ModeItemState(ws.menu, static_cast<ModeItem>(k)).Checked) index = k;
            if (index >= 0) {
                EditContext ctx = ws.EditCtx();
                Form41RadioGroup1Click(ctx, box->State(), index);
            }
            ws.menu.ShowEditToolBox1.Enabled = false;
            if (ws.view.FormPaint) ws.view.FormPaint();
        });
        box->ShowState();
        ShowOnTop(box);
    });
}

}  // namespace vexel
