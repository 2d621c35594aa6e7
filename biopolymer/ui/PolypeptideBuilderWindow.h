#pragma once
// "Polypeptide Builder" (Form29): the core sequence window (biopolymer/PeptideSequence.h) in
// widgets; its "Build", "Minimize" and "Optimize" run TINKER (biopolymer/TinkerBuildJob.h).
#include <array>

#include "biopolymer/PeptideSequence.h"
#include "biopolymer/ui/TinkerBuilderWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QScrollBar;

namespace vexel {

class TForm29 : public TinkerBuilderWindowOf<PeptideSequence> {
    Q_OBJECT
public:
    // The opener's steps: the header row, the force field in Edit5.
    TForm29(Workspace& ws, StepRunner runStep, QWidget* owner);
    ~TForm29() override;

    // Button1 .. Button36 by number; null for numbers the window does not have.
    std::array<QPushButton*, 37> Buttons{};
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;

protected:
    // The cells of entries are edited by hand.
    void CellEdited(int col, int row, const std::string& text) override { core_->SetCell(col, row, text); }
};

}  // namespace vexel
