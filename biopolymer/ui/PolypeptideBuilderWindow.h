#pragma once
// "Polypeptide Builder" (Form29): the core sequence window (biopolymer/PeptideSequence.h) in
// widgets; its "Build", "Minimize" and "Optimize" run TINKER (biopolymer/TinkerBuildJob.h).
#include <array>
#include <memory>

#include "biopolymer/PeptideSequence.h"
#include "biopolymer/ui/TinkerBuilderWindow.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace vexel {

class TForm29 : public TinkerBuilderWindow {
    Q_OBJECT
public:
    // The opener's steps: the header row, the force field in Edit5.
    TForm29(Workspace& ws, StepRunner runStep, QWidget* owner);
    ~TForm29() override;
    PeptideSequence& Core() { return *core_; }

    // Button1 .. Button36 by number (no Button37); null for numbers the window does not have.
    std::array<QPushButton*, 37> Buttons{};
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    QScrollBar *ScrollBar1 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr;
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;

protected:
    ControlModel& Controls() override { return core_->Controls; }
    bool CoreRunning() const override { return core_->Running; }
    bool CoreClosed() const override { return core_->Closed; }
    int RowCount() const override { return static_cast<int>(core_->Rows.size()); }
    std::string Cell(int col, int row) const override;
    int TopRow() const override { return core_->TopRow; }
    void CellEdited(int col, int row, const std::string& text) override { core_->SetCell(col, row, text); }
    void FormClose() override;

private:
    std::unique_ptr<PeptideSequence> core_;
};

}  // namespace vexel
