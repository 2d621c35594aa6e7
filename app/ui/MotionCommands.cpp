#include "app/ui/CommandGroups.h"

#include <QAction>
#include <QColor>
#include <QPointer>
#include <QScrollBar>

#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/Worksheet.h"
#include "edit/ui/LissajousWindow.h"
#include "edit/ui/ViewPointController.h"

namespace vexel {

namespace {

// The Worksheet's background in orthographic projection (cream) and in perspective (white).
const QColor kOrthographicWorksheet(0xFF, 0xFB, 0xF0);
const QColor kPerspectiveWorksheet(Qt::white);

// The tool windows of this group, owned by the main window; a closed window reads as null.
class MotionTools : public QObject {
public:
    explicit MotionTools(TMainForm& form) : QObject(&form), form_(form) {}

    void ViewAlong3DLissajousCurve1Click();
    void ViewController1Click();
    void OrthographicProjection1Click();
    void AutoZoom1Click();
    void ShowHydrogenBonds1Click();
    void SkipHydrogenBondDetection1Click();

private:
    std::function<void(const std::function<void()>&)> Runner() {
        return [form = &form_](const std::function<void()>& step) { form->RunStep(step); };
    }

    TMainForm& form_;
    QPointer<TForm141> form141_;
    QPointer<TForm84> form84_;
};

void MotionTools::ViewAlong3DLissajousCurve1Click() {
    Workspace& ws = form_.workspace();
    if (ws.viewState.LockViewPoint) return;
    if (form141_) {
        form141_->raise();
        return;
    }
    // Stops a spin, disables "Spin About" and this item, and starts the motion.
    form_.RunStep([this] { form_.View->ViewAlong3DLissajousCurve1Click(); });
    form141_ = new TForm141(LissajousWindowContext{ws, Runner()}, &form_);
    form141_->ShowParameters();
    form141_->show();
}

void MotionTools::ViewController1Click() {
    Workspace& ws = form_.workspace();
    if (form84_) {
        form84_->raise();
        return;
    }
    MainViewPanel* view = form_.View;
    ViewPointControllerContext context{ws, view->ScrollBar1, view->ScrollBar2, view->ScrollBar3, Runner(),
                                       [this] {
                                           if (form141_) form141_->close();
                                       }};
    form84_ = new TForm84(std::move(context), &form_);
    form84_->show();
    form_.RunStep([&ws] {
        ws.viewState.ViewControllerOpen = true;
        ws.menuItems["ViewController1"].Enabled = false;
    });
    // The boxes are filled by the next frame, now that the controller counts as open.
    ws.view.FormPaint();
}

void MotionTools::OrthographicProjection1Click() {
    const bool checked = form_.workspace().menuItems["OrthographicProjection1"].Checked;
    if (form_.Form2) form_.Form2->SetBackground(checked ? kOrthographicWorksheet : kPerspectiveWorksheet);
    form_.RunStep([this, checked] { form_.View->OrthographicProjection1Click(checked); });
}

void MotionTools::AutoZoom1Click() {
    Settings& s = form_.workspace().settings;
    form_.RunStep([&s] { s.AutoZoom = !s.AutoZoom; });
}

void MotionTools::ShowHydrogenBonds1Click() {
    // The check mark itself is the switch of the hydrogen-bond lines.
    form_.workspace().view.FormPaint();
}

void MotionTools::SkipHydrogenBondDetection1Click() {
    MenuState& menu = form_.workspace().menu;
    form_.RunStep([&menu] { menu.ShowHydrogenBonds1.Checked = !menu.SkipHydrogenBondDetection1.Checked; });
}

}  // namespace

void BindMotionCommands(TMainForm& form) {
    auto* tools = new MotionTools(form);
    auto bind = [&form, tools](const char* name, void (MotionTools::*command)()) {
        form.Bind(name, [tools, command] { (tools->*command)(); });
    };
    bind("ViewAlong3DLissajousCurve1", &MotionTools::ViewAlong3DLissajousCurve1Click);
    bind("ViewController1", &MotionTools::ViewController1Click);
    // Replaces the view's own binding: the projection also colours the Worksheet.
    bind("OrthographicProjection1", &MotionTools::OrthographicProjection1Click);
    bind("AutoZoom1", &MotionTools::AutoZoom1Click);
    bind("ShowHydrogenBonds1", &MotionTools::ShowHydrogenBonds1Click);
    bind("SkipHydrogenBondDetection1", &MotionTools::SkipHydrogenBondDetection1Click);
}

}  // namespace vexel
