/*
 * Two windows that add hydrogens to a PDB file, one for proteins and one for nucleic acids. The
 * base form supplies the button and calls Execute with the input path. The protein window keeps
 * its options in a control model: clicks change the model, the check boxes are synchronised from
 * it, and Execute reads the options from the model, not from the widgets.
 */
#include "biopolymer/ui/HydrogenAdderWindows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/ProteinHydrogenForm.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

TForm112::TForm112(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form112", "Add Hydrogen Atoms to Protein PDB") {
    // Must come first, because the captions of the check boxes below are read from the model by
    // control name.
    AddProteinHydrogenControls(model_);
    auto* label = new QLabel("Added hydrogens will be written in ATOM  record format.", this);
    label->setObjectName("Label1");
    root_->addWidget(label);
    for (int k = 0; k < 10; ++k) {
        const std::string name = "CheckBox" + std::to_string(k + 1);
        CheckBoxes[k] = new QCheckBox(QString::fromLatin1(model_.Text(name).c_str()), this);
        CheckBoxes[k]->setObjectName(QString::fromStdString(name));
    }
    root_->addWidget(CheckBoxes[0]);
    root_->addWidget(CheckBoxes[1]);
    // Each protonation box beside its "Ask One by One" box, on Panel1 to Panel4.
    for (int p = 0; p < 4; ++p) {
        auto* panel = new QGroupBox(this);
        panel->setObjectName(QString("Panel%1").arg(p + 1));
        auto* h = new QHBoxLayout(panel);
        // Panel p pairs boxes 2+2p and 3+2p: p = 0 takes CheckBox3 and CheckBox4, p = 3 takes
        // CheckBox9 and CheckBox10.
        h->addWidget(CheckBoxes[2 + 2 * p]);
        h->addWidget(CheckBoxes[3 + 2 * p]);
        root_->addWidget(panel);
    }
    widgets_ = new ControlModelWidgets(
        this, [this] { return &model_; },
        [this](const std::function<void(ControlModel&)>& action) {
            action(model_);
            // One action may alter several controls through the model's rules, so all bound boxes
            // are refreshed.
            widgets_->Sync();
        });
    for (int k = 0; k < 10; ++k) widgets_->Bind("CheckBox" + std::to_string(k + 1), CheckBoxes[k]);
    widgets_->Sync();
    AddButton("Load New PDB and Execute");
}

void TForm112::Execute(const std::string& inputPath) {
    AddHydrogenByATOMRecord(inputPath, ReadProteinHydrogenOptions(model_), *ctx_.ws.prompts, ctx_.ws.log);
}

TForm124::TForm124(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form124", "Add Hydrogen Atoms to Nucleic Acid PDB") {
    auto* label = new QLabel("Added hydrogens will be written in ATOM record format.", this);
    label->setObjectName("Label1");
    root_->addWidget(label);
    // The selector matches the object name given to the base, so the colour applies to the window
    // itself and not to its child widgets.
    setStyleSheet("QWidget#Form124 { background-color: #fffbf0; }");
    AddButton("Load New PDB and Execute");
}

void TForm124::Execute(const std::string& inputPath) {
    AddHydrogenByATOMRecord4Nuc(inputPath, *ctx_.ws.prompts, ctx_.ws.log);
}

}  // namespace vexel
