#pragma once
// "3D Lissajous Curve Parameters" (Form141): opened with the Lissajous motion of the main view;
// edits its three frequencies, two phases and time step, halts and resumes it, saves the
// parameters to "Lissajous.ini", and ends the motion when it closes.
#include <QWidget>

#include <array>
#include <functional>

#include "app/LissajousParameters.h"

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

struct Workspace;

struct LissajousWindowContext {
    Workspace& ws;
    // Runs a step with the menu mirrors up to date and the menu shown after it; an exception
    // goes to the exception handler. Empty: the step runs as it is.
    std::function<void(const std::function<void()>&)> RunStep;
};

class TForm141 : public QWidget {
    Q_OBJECT
public:
    explicit TForm141(LissajousWindowContext context, QWidget* owner = nullptr);

    // Frequencies 1 to 3, phases 2 and 3, time step (there is no ScrollBar4 or Edit4).
    QScrollBar* ScrollBar1 = nullptr;
    QScrollBar* ScrollBar2 = nullptr;
    QScrollBar* ScrollBar3 = nullptr;
    QScrollBar* ScrollBar5 = nullptr;
    QScrollBar* ScrollBar6 = nullptr;
    QScrollBar* ScrollBar7 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* Button1 = nullptr;  // "Apply New Parameters"
    QPushButton* Button2 = nullptr;  // "Close"
    QPushButton* Button3 = nullptr;  // "Default Setting"
    QPushButton* Button4 = nullptr;  // "Save Setting"
    QPushButton* Button5 = nullptr;  // "Halt" / "Run"

    // The opener's part: the current parameters onto the bars, the bars' values into the boxes,
    // "Apply New Parameters" and "Save Setting" disabled.
    void ShowParameters();

    // The change rule of the bar of index bar (0 .. 5 in the order above).
    void ScrollBarChange(int bar, int position);
    void EditChange();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

protected:
    // FormClose: every way of closing ends the motion.
    void closeEvent(QCloseEvent* event) override;

private:
    bool Run(const std::function<void()>& step);
    LissajousTexts BoxTexts() const;

    LissajousWindowContext ctx_;
    std::array<QScrollBar*, kLissajousBarCount> bars_{};
    std::array<QLineEdit*, kLissajousBarCount> edits_{};
};

}  // namespace vexel
