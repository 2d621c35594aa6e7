#pragma once
// "TINKER-AMBER/CHARMM/OPLSAAL Input File Maker" and "Gaussian/AMBER Utility for Polypeptide":
// the two windows that type polypeptides. Their runs are core steps (biopolymer/
// TinkerInputMaker.h, biopolymer/GaussianAmberUtility.h) over options read from the controls.
#include <QWidget>

#include <functional>

#include "app/ui/ToolWindowContext.h"
#include "biopolymer/GaussianAmberUtility.h"
#include "biopolymer/TinkerInputMaker.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

// Runs a step the way the main window runs its commands (menu marks mirrored, errors reported).
using StepRunner = std::function<void(const std::function<void()>&)>;

// What both windows share: the close that enables their menu item again.
class TTypingForm : public QWidget {
    Q_OBJECT
protected:
    TTypingForm(ToolWindowContext context, StepRunner runStep, QWidget* parent, const char* objectName,
                const char* caption, Qt::WindowFlags extra);
    void RunStep(const std::function<void()>& step);
    void closeEvent(QCloseEvent* event) override;

    ToolWindowContext ctx_;
    StepRunner runStep_;

private:
    bool closed_ = false;
};

// The TINKER input file maker.
class TForm60 : public TTypingForm {
    Q_OBJECT
public:
    TForm60(ToolWindowContext context, StepRunner runStep, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;  // PDB1
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit2 = nullptr;  // PDB2
    QPushButton* Button2 = nullptr;
    QLabel* Label7 = nullptr;
    QRadioButton* RadioGroup1[3] = {};  // " Force Fields "
    QLineEdit* Edit3 = nullptr;         // base name
    QRadioButton* RadioGroup2[3] = {};  // the optimiser
    QCheckBox* CheckBox1 = nullptr;     // "Freeze Non-Hydrogen Atom"
    QPushButton* Button3 = nullptr;     // the writer
    QPushButton* Button4 = nullptr;     // "Close"

    void Button1Click();
    void Button2Click();
    void Edit1Change();
    void RadioGroup1Click(int index);
    void Button3Click();

    // The last run's per-atom results.
    const TinkerInputResult& Result() const { return result_; }

private:
    TinkerInputOptions Options() const;
    bool PDB1exists = false, PDB2exists = false;
    TinkerInputResult result_;
};

// The Gaussian/AMBER utility.
class TForm143 : public TTypingForm {
    Q_OBJECT
public:
    TForm143(ToolWindowContext context, StepRunner runStep, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;      // the PDB file
    QPushButton* Button1 = nullptr;  // "Browse"
    QLineEdit* Edit2 = nullptr;      // the output's base name
    QPushButton* Button2 = nullptr;  // the run
    QPushButton* Button3 = nullptr;  // "Close"

    void Button1Click();
    void Button2Click();

    const GaussianAmberResult& Result() const { return result_; }

private:
    GaussianAmberResult result_;
};

}  // namespace vexel
