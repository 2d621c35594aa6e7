#pragma once
// "Adjust Position/Tilting Angles" (Form18): moves and turns the second molecule (the whole
// model when there is one molecule) by scroll bars, about a pivot that moves with it; "Apply"
// keeps the result, "Cancel" puts every moved atom back.
#include <QWidget>

#include <array>
#include <functional>

#include "model/SecondMoleculeMotion.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

struct Workspace;

class TForm18 : public QWidget {
    Q_OBJECT
public:
    using StepRunner = std::function<void(const std::function<void()>&)>;
    // Runs FormCreate: the coordinates to restore are saved, CheckBox3 follows the menu item.
    TForm18(Workspace& ws, StepRunner runStep, QWidget* owner = nullptr);

    std::array<QScrollBar*, 6> ScrollBars{};  // ScrollBar1 .. ScrollBar6
    std::array<QLineEdit*, 6> Edits{};        // Edit1 .. Edit6
    std::array<QRadioButton*, 6> RadioButtons{};
    QComboBox* ComboBox1 = nullptr;           // "Range"
    QCheckBox* CheckBox2 = nullptr;           // "Fine Adjustment"
    QCheckBox* CheckBox3 = nullptr;           // "Different Colors for Two Molecules"
    QPushButton* Button1 = nullptr;           // "Apply"
    QPushButton* Button2 = nullptr;           // "Cancel"

    void ScrollBarChange(int bar, int position);  // bar 1 .. 6
    void ComboBox1Change(int index);
    void RadioButtonClick(int button);            // 1 .. 6
    void CheckBox3Click(bool checked);
    void Button1Click();
    void Button2Click();
    // The close a new model asks for (ResetProperties): the atoms belong to another model, so
    // nothing of the old one is compared or reset.
    void CloseForNewModel();

protected:
    // FormClose.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowBoxes(int bar);
    ModelContext Ctx();

    Workspace& ws_;
    StepRunner runStep_;
    std::array<double, 6> lastPosition_{};
    SavedSecondCoordinates saved_;
    bool finished_ = false;  // "Apply" or "Cancel" ran
    bool closed_ = false;
};

}  // namespace vexel
