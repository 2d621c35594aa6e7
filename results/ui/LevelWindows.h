#pragma once
// The orbital level windows "Alpha MO Levels" (TForm40) and "Beta MO Levels" (TForm88): one
// window class over the core LevelForm, each variant named as the program names it.
#include <QWidget>

#include <functional>
#include <memory>

#include "results/LevelForm.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

struct Workspace;
class ControlModelWidgets;

struct LevelWindowHooks {
    std::function<void()> LoadGaussian, LoadGAMESS;       // the main window's readers
    std::function<void(const std::string&)> Report;        // the exception handler
    std::function<void()> Closed;                          // once, when the window closes
    // Runs what the user did as a step of the main window (menu mirrors, exception handler).
    std::function<void(const std::function<void()>&)> RunStep;
};

class LevelWindow : public QWidget {
    Q_OBJECT
public:
    LevelWindow(const LevelVariant& variant, Workspace& ws, LevelWindowHooks hooks, QWidget* owner);
    ~LevelWindow() override;

    LevelForm& Core() { return *core_; }

    QLabel *Label4 = nullptr, *Label7 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Synced();
    void Button2Click();

    Workspace& ws_;
    std::unique_ptr<LevelForm> core_;
    ControlModelWidgets* widgets_ = nullptr;
    LevelWindowHooks hooks_;
    bool done_ = false;
};

// Alpha (or closed-shell) orbitals.
class TForm40 : public LevelWindow {
    Q_OBJECT
public:
    TForm40(Workspace& ws, LevelWindowHooks hooks, QWidget* owner);
};

// Beta orbitals.
class TForm88 : public LevelWindow {
    Q_OBJECT
public:
    TForm88(Workspace& ws, LevelWindowHooks hooks, QWidget* owner);
};

}  // namespace vexel
