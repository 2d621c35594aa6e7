#pragma once
// "Polynucleotide Builder" (Form32): the core strand window (biopolymer/NucleotideSequence.h)
// in widgets; its table is not edited by hand.
#include <array>

#include "biopolymer/NucleotideSequence.h"
#include "biopolymer/ui/TinkerBuilderWindow.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace vexel {

class TForm32 : public TinkerBuilderWindowOf<NucleotideSequence> {
    Q_OBJECT
public:
    TForm32(Workspace& ws, StepRunner runStep, QWidget* owner);
    ~TForm32() override;

    // Button1 .. Button14 by number.
    std::array<QPushButton*, 15> Buttons{};
    QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr;
};

}  // namespace vexel
