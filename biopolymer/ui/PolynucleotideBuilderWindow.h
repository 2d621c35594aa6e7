#pragma once
// "Polynucleotide Builder" (Form32): the core strand window (biopolymer/NucleotideSequence.h)
// in widgets; its table is not edited by hand.
#include <array>
#include <memory>

#include "biopolymer/NucleotideSequence.h"
#include "biopolymer/ui/TinkerBuilderWindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vexel {

class TForm32 : public TinkerBuilderWindow {
    Q_OBJECT
public:
    TForm32(Workspace& ws, StepRunner runStep, QWidget* owner);
    ~TForm32() override;
    NucleotideSequence& Core() { return *core_; }

    // Button1 .. Button14 by number.
    std::array<QPushButton*, 15> Buttons{};
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;

protected:
    ControlModel& Controls() override { return core_->Controls; }
    bool CoreRunning() const override { return core_->Running; }
    bool CoreClosed() const override { return core_->Closed; }
    int RowCount() const override { return static_cast<int>(core_->Rows.size()); }
    std::string Cell(int col, int row) const override;
    int TopRow() const override { return core_->TopRow; }
    void FormClose() override;

private:
    std::unique_ptr<NucleotideSequence> core_;
};

}  // namespace vexel
