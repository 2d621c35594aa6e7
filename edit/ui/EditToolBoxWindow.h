#pragma once
// "Edit Tool Box" (Form41): the 27 edit, measuring and group operations on typed atom numbers.
// Created by "Open Edit Tool Box" (one at a time, its menu item disabled while it is open) and
// freed when it closes. The window mirrors an EditToolBoxState and forwards the user's choices
// to the rules of edit/EditToolBox.h.
#include <QWidget>

#include <array>
#include <functional>

#include "edit/EditToolBox.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

struct Workspace;

class TForm41 : public QWidget {
    Q_OBJECT
public:
    // afterStep runs after every step the box runs (the other tool windows follow the model).
    TForm41(Workspace& ws, std::function<void(const std::function<void()>&)> runStep,
            std::function<void()> afterStep, QWidget* owner = nullptr);
    // A box still open when the program ends keeps its place too.
    ~TForm41() override;

    QButtonGroup* RadioGroup1 = nullptr;
    std::array<QRadioButton*, kToolBoxItems> Items{};
    std::array<QLineEdit*, 4> Edit{};        // Edit1 to Edit4
    std::array<QLabel*, 4> AtomLabel{};      // "Atom1" to "Atom4"
    QPushButton* Button1 = nullptr;          // "Reset Radio Buttons"
    QPushButton* Button2 = nullptr;          // "Execute"
    std::array<QRadioButton*, 6> RadioButton{};  // "View Along"

    EditToolBoxState& State() { return box_; }
    // The controls from the state, without running the selection handler.
    void ShowState();
    // The selection set from outside (the main menu's resets): no handler runs.
    void SetItemIndex(int index);

    void RadioGroup1Click(int index);
    void Button1Click();
    void Button2Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Run(const std::function<void()>& step);
    // F41Top and F41Left, in memory and in "Vexel.ini".
    void StorePosition();
    Workspace& ws_;
    std::function<void(const std::function<void()>&)> runStep_;
    std::function<void()> afterStep_;
    EditToolBoxState box_;
    bool closed_ = false;
};

}  // namespace vexel
