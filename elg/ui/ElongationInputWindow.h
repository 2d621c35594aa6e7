#pragma once
// The "Elongation Method Input" window (Form166): the core window (elg/ElgInputWindow.h) in
// widgets. Every change the user makes goes to the core, whose rules and steps run there; the
// widgets then show the outcome. The window stays while "Find Unit Member" runs.
#include <QWidget>

#include <functional>
#include <string>

#include "elg/ElgInputWindow.h"

class QPushButton;

namespace vexel {

class ControlModelWidgets;

struct ElongationWindowContext {
    ElgWindows& windows;                // holds the core window
    std::function<void()> MenuChanged;  // the main window shows the menu states the window set
    std::function<void(const std::string&)> ReportException;
};

class TForm166 : public QWidget {
    Q_OBJECT
public:
    TForm166(ElongationWindowContext context, QWidget* parent);
    ~TForm166() override;

    // The core window; null once the window has closed.
    ElgWindow* Core() const { return core_; }
    // Shows the core's state in every widget.
    void Sync();

    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr,
                *Button6 = nullptr, *Button10 = nullptr, *Button13 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handle(const std::function<void(ControlModel&)>& action);

    ElongationWindowContext ctx_;
    ElgWindow* core_ = nullptr;
    ControlModelWidgets* widgets_ = nullptr;
};

}  // namespace vexel
