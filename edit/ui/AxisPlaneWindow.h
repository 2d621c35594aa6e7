#pragma once
// "Set Specified Atoms to Axis / Plane" (Form172): the window of Utilities > Move Whole Molecule
// > "by Setting Specified Atoms to Axis / Plane". It mirrors AxisPlaneState; its buttons run the
// core steps, each of which writes and reloads the model.
#include <QWidget>

#include <functional>

#include "edit/AxisPlane.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexel {

struct Workspace;

struct AxisPlaneWindowContext {
    Workspace& ws;
    std::function<void(const std::function<void()>&)> RunStep;
};

class TForm172 : public QWidget {
    Q_OBJECT
public:
    explicit TForm172(AxisPlaneWindowContext context, QWidget* owner = nullptr);

    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr,
              *ComboBox5 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;
    QLineEdit* Edit1 = nullptr;

    void Button1Click();
    void Button3Click();
    void Button4Click();
    AxisPlaneState& State() { return state_; }
    // Closes the window from inside a core step (a load of another model).
    void CloseFromCore();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void AtomChosen(int which, QComboBox* box);
    void Mirror();
    void Run(const std::function<void(ModelContext&)>& step);

    AxisPlaneWindowContext ctx_;
    AxisPlaneState state_;
    bool fromCore_ = false;
};

// TMainForm.bySettingSpecifiedAtomstoAxis1Click: opens the window and disables the item.
TForm172* OpenAxisPlaneWindow(AxisPlaneWindowContext context, QWidget* owner);

}  // namespace vexel
