#pragma once
// The ELG result windows of the main menu "ELG": "Compare ELG / Conv Output" (Form174),
// "Visualize Local DOS" (Form179) and "Visualize Local Normal Mode of Vibration" (Form180). Each
// shows its core (elg/ElgComparison.h, elg/LocalDosWindow.h, elg/LocalVibration.h) in widgets;
// what the user does runs there as a step of the main window, and the widgets then show the
// outcome. Closing a window gives its menu item back.
#include <QWidget>

#include <functional>
#include <memory>

#include "elg/ElgComparison.h"
#include "elg/LocalDosWindow.h"
#include "elg/LocalVibration.h"

class QCheckBox;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace vexel {

class ControlModelWidgets;
class TMainForm;

// The common part: the core's controls in widgets, each action a step of the main window.
class ElgResultWindow : public QWidget {
    Q_OBJECT
public:
    ElgResultWindow(TMainForm& form, const char* objectName, const char* caption);
    ~ElgResultWindow() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // The core's controls; null once the window has closed.
    virtual ControlModel* Controls() = 0;
    virtual bool CoreClosed() const = 0;
    virtual void CloseCore() = 0;
    // After the widgets showed the model.
    virtual void Synced() {}
    void Bind(const char* name, QWidget* widget);
    void Handle(const std::function<void(ControlModel&)>& action);
    void Sync();

    TMainForm& form_;
    ControlModelWidgets* widgets_ = nullptr;
    bool done_ = false;
};

// A window over a core of type C, which has Controls, Closed and FormClose.
template <class C>
class ElgCoreWindow : public ElgResultWindow {
public:
    using ElgResultWindow::ElgResultWindow;
    C& Core() { return *core_; }

protected:
    ControlModel* Controls() override { return done_ || !core_ ? nullptr : &core_->Controls; }
    bool CoreClosed() const override { return core_->Closed; }
    void CloseCore() override { core_->FormClose(); }
    std::unique_ptr<C> core_;
};

class TForm174 : public ElgCoreWindow<ElgComparisonForm> {
    Q_OBJECT
public:
    explicit TForm174(TMainForm& form);

    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QTableWidget* StringGrid1 = nullptr;

protected:
    void Synced() override;
};

class TForm179 : public ElgCoreWindow<LocalDosForm> {
    Q_OBJECT
public:
    explicit TForm179(TMainForm& form);
    // The main window read a new unit table.
    void UnitsChanged();

    QWidget* PaintBox1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr;

protected:
    void Synced() override;
};

class TForm180 : public ElgCoreWindow<LocalVibrationForm> {
    Q_OBJECT
public:
    explicit TForm180(TMainForm& form);

    QPushButton* Button1 = nullptr;
};

// The three menu items and the unit table's way to the open LDOS window
// (elg/ui/ElgResultCommands.cpp).
void BindElgResultCommands(TMainForm& form);

}  // namespace vexel
