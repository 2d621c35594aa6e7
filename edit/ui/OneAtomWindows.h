#pragma once
// "Move Atom" (Form19) and "Change Atom" (Form13): created hidden at start-up and never freed;
// Apply, Cancel and the close box hide them. Each mirrors its state in ctx.edit (moveAtom,
// changeAtom) and forwards the user's changes to the rules of edit/MoveAtom.h and
// edit/ChangeAtom.h. Both stay on top and have a fixed border with only the close box.
#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

struct Workspace;
using StepRunner = std::function<void(const std::function<void()>&)>;

// The six "View along" buttons of the edit tool windows: "X axis" to "-Z axis".
void ViewAlongButton(Workspace& ws, int button);

class TForm19 : public QWidget {
    Q_OBJECT
public:
    TForm19(Workspace& ws, StepRunner runStep, QWidget* owner = nullptr);

    std::array<QScrollBar*, 3> ScrollBar{};  // ScrollBar1 to ScrollBar3: x, y, z, -200 to 200
    std::array<QLineEdit*, 3> Edit{};        // Edit1 to Edit3: the totals
    QPushButton* Button1 = nullptr;          // "Apply"
    QPushButton* Button2 = nullptr;          // "Cancel"
    std::array<QRadioButton*, 6> RadioButton{};  // "X axis" ... "-Z axis"

    // The controls from the state, without running their change rules.
    void ShowState();
    void ScrollBarChange(int axis);
    void Button1Click();
    void Button2Click();

private:
    void Run(const std::function<void()>& step);
    Workspace& ws_;
    StepRunner runStep_;
};

class TForm13 : public QWidget {
    Q_OBJECT
public:
    TForm13(Workspace& ws, StepRunner runStep, QWidget* owner = nullptr);

    std::array<QRadioButton*, 12> RadioButton{};  // "H" ... "I", "X"
    QLineEdit* Edit1 = nullptr;                   // the symbol of "X"
    QPushButton* Button1 = nullptr;               // "Apply"
    QPushButton* Button2 = nullptr;               // "Cancel"

    void ShowState();
    void RadioButtonClick(int button);
    void Button1Click();
    void Button2Click();

private:
    void Run(const std::function<void()>& step);
    Workspace& ws_;
    StepRunner runStep_;
};

}  // namespace vexel
