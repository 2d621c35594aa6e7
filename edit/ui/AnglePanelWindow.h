#pragma once
// "Angle / Length Modification Panel" (Form17): the two sliders that carry out a prepared group
// move step by step, with Apply and Cancel. Created hidden at start-up and never freed; Apply,
// Cancel and the close box hide it. The window only mirrors ctx.edit.panel and forwards the
// user's changes to the panel's rules (edit/GroupMoves.h).
#include <QWidget>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace vexel {

struct Workspace;

class TForm17 : public QWidget {
    Q_OBJECT
public:
    // runStep runs a step with the menu mirrors up to date and shows the menu afterwards (the
    // Undo item follows Apply); empty: the step runs as it is.
    TForm17(Workspace& ws, std::function<void(const std::function<void()>&)> runStep, QWidget* owner = nullptr);

    QCheckBox* CheckBox1 = nullptr;   // "Fine adjustment"
    QScrollBar* ScrollBar1 = nullptr; // angle bar, -180 to 180
    QLineEdit* Edit1 = nullptr;       // angle Differentials, degrees
    QScrollBar* ScrollBar2 = nullptr; // length bar, -100 to 100
    QLineEdit* Edit2 = nullptr;       // length Differentials, Angstrom
    QLineEdit* Edit3 = nullptr;       // "Current Value"
    QPushButton* Button1 = nullptr;   // "Apply"
    QPushButton* Button2 = nullptr;   // "Cancel"

    // The controls from the panel state, without running their change rules.
    void ShowState();

    void ScrollBar1Change();
    void ScrollBar2Change();
    void CheckBox1Click();
    void Button1Click();
    void Button2Click();

protected:
    // Closing by the close box keeps the move, as Apply does.
    void closeEvent(QCloseEvent* event) override;

private:
    void Run(const std::function<void()>& step);

    Workspace& ws_;
    std::function<void(const std::function<void()>&)> runStep_;
};

}  // namespace vexel
