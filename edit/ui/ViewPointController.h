#pragma once
// "View Point Controller" (Form84): sets the main view's orientation from a view point typed or
// dialled in, drives its zoom, shows the orientation that every frame writes into it, and locks
// the view point so that nothing else turns or zooms the main view.
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <array>
#include <functional>

#include "app/ViewPointControl.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace vexel {

struct Workspace;

struct ViewPointControllerContext {
    Workspace& ws;
    // The main window's zoom bar and its two rotation bars.
    QPointer<QScrollBar> ZoomBar, HorizontalBar, VerticalBar;
    // Runs a step with the menu mirrors up to date and the menu shown after it; an exception
    // goes to the exception handler. Empty: the step runs as it is.
    std::function<void(const std::function<void()>&)> RunStep;
    // Closes the "3D Lissajous Curve Parameters" window; may be empty.
    std::function<void()> CloseLissajousWindow;
};

class TForm84 : public QWidget {
    Q_OBJECT
public:
    // Runs FormCreate: the zoom bar takes the main window's, and the view turns to (1, 1, 1).
    explicit TForm84(ViewPointControllerContext context, QWidget* owner = nullptr);

    double S1 = 0, S2 = 0, S3 = 0;  // the view point
    bool tmpAutoZoom = false;       // "Auto Zoom" while the view point is locked

    QScrollBar* ScrollBar1 = nullptr;  // X
    QScrollBar* ScrollBar2 = nullptr;  // Y
    QScrollBar* ScrollBar3 = nullptr;  // Z
    QScrollBar* ScrollBar4 = nullptr;  // Zoom
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;  // the zoom, read only
    // Edit5 .. Edit27, the readout written by every frame: index 0 is Edit5.
    std::array<QLineEdit*, kReadoutCount> ReadoutEdits{};
    QLineEdit* Edit(int number) const;  // Edit1 .. Edit27 by number, nullptr for another
    QPushButton* Button1 = nullptr;  // "Default Setting"
    QPushButton* Button2 = nullptr;  // "Set"
    QCheckBox* CheckBox1 = nullptr;  // "Lock View Point"

    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void ScrollBar3Change(int position);
    void ScrollBar4Change(int position);
    void Button1Click();
    void Button2Click();
    void CheckBox1Click(bool checked);
    void SetS1();
    void SetS2();
    void SetS3();
    // The view point (S1, S2, S3) onto the main view, then a redraw.
    void ApplyNewViewPoint();

    // What the frame writes into Edit5 .. Edit27.
    void ShowReadout();
    // The main window's zoom bar moved.
    void FollowZoom(int position);

protected:
    // FormClose.
    void closeEvent(QCloseEvent* event) override;

private:
    bool Run(const std::function<void()>& step);
    void CoordinateBarChange(QLineEdit* box, int position);
    void SetS(double& s, QLineEdit* box, QScrollBar* bar);
    void EnableControls(bool enabled);

    ViewPointControllerContext ctx_;
    bool closed_ = false;
};

}  // namespace vexel
