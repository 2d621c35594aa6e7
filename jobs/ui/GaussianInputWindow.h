#pragma once
// The "Gaussian Input" window (Form36) and its helpers in widgets: the core windows of
// jobs/GaussianInput.h and jobs/GaussianRouteEditors.h. The batch job script window (Form125),
// the route presets (Form58) and the multi-step editor (Form59) belong to it and go with it.
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

#include "jobs/GaussianInput.h"

class QPlainTextEdit;
class QPushButton;

namespace vexel {

class ControlModelWidgets;
class TForm36;

// What the windows need of the main window: a step run with the menu mirrors and the exception
// handler, and the note that the window has closed.
struct GaussianWindowContext {
    std::function<void(const std::function<void()>&)> RunStep;
    std::function<void()> Closed;
};

// "Batch Job Script for Gaussian": only hides when closed.
class TForm125 : public QWidget {
    Q_OBJECT
public:
    TForm125(GaussianInputForm& core, TForm36* owner);
    void Sync();
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* Button2 = nullptr;

private:
    ControlModelWidgets* widgets_ = nullptr;
};

// "User-defined Gaussian Route Sections".
class TForm58 : public QWidget {
    Q_OBJECT
public:
    TForm58(RoutePresetsForm& core, TForm36* owner);
    void Sync();
    RoutePresetsForm& Core() { return core_; }
    QPushButton* Button1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    RoutePresetsForm& core_;
    TForm36* owner_;
    ControlModelWidgets* widgets_ = nullptr;
};

// "Additional Keywords / Multi-Step Jobs Editor".
class TForm59 : public QWidget {
    Q_OBJECT
public:
    TForm59(MultiStepEditorForm& core, TForm36* owner);
    void Sync();
    MultiStepEditorForm& Core() { return core_; }
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr, *Button5 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MultiStepEditorForm& core_;
    TForm36* owner_;
    ControlModelWidgets* widgets_ = nullptr;
};

class TForm36 : public QWidget {
    Q_OBJECT
public:
    TForm36(std::unique_ptr<GaussianInputForm> core, GaussianWindowContext context, QWidget* owner);
    ~TForm36() override;
    GaussianInputForm& Core() { return *core_; }

    // Shows the state of this window and of its helpers; a closed core closes the window.
    void SyncAll();
    // Runs what the user did in one of the windows, then shows the outcome.
    void Handle(const std::function<void()>& action);

    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button5 = nullptr, *Button6 = nullptr;
    QPushButton *Button13 = nullptr, *Button20 = nullptr, *Button21 = nullptr, *Button22 = nullptr, *Button23 = nullptr;
    QPushButton *Button24 = nullptr, *Button25 = nullptr;
    QPointer<TForm125> Form125;
    QPointer<TForm58> Form58;
    QPointer<TForm59> Form59;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::unique_ptr<GaussianInputForm> core_;
    GaussianWindowContext context_;
    ControlModelWidgets* widgets_ = nullptr;
    bool done_ = false;
};

}  // namespace vexel
