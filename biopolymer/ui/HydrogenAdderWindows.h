#pragma once
// "Add Hydrogen Atoms to Protein PDB" and "Add Hydrogen Atoms to Nucleic Acid PDB": one-run
// windows of the PDB file tools whose button loads a new PDB file, adds its hydrogens and
// closes the window.
#include "biopolymer/ui/PdbFileToolWindows.h"
#include "platform/ControlModel.h"

class QCheckBox;

namespace vexel {

class ControlModelWidgets;

// The protein adder's options, with the "Ask One by One" rules in its control model.
class TForm112 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm112(ToolWindowContext context, QWidget* parent = nullptr);
    QCheckBox* CheckBoxes[10] = {};  // CheckBox1 to CheckBox10
    ControlModel& Model() { return model_; }

protected:
    void Execute(const std::string& inputPath) override;
    bool DisablesButton() const override { return true; }
    const char* WorkingCaption() const override { return "Working..."; }

private:
    ControlModel model_;
    ControlModelWidgets* widgets_ = nullptr;
};

class TForm124 : public TPdbFileToolForm {
    Q_OBJECT
public:
    TForm124(ToolWindowContext context, QWidget* parent = nullptr);

protected:
    void Execute(const std::string& inputPath) override;
    bool DisablesButton() const override { return true; }
    const char* WorkingCaption() const override { return "Working..."; }
};

}  // namespace vexel
