/*
 * Runs the missing-hydrogen completion from a small window and keeps one menu item in step with
 * that window. OpenMissingHydrogenWindow turns away a model without atoms, disables the
 * CompleteMissingH1 item, then creates and shows the form. Execute copies the check box into the
 * workspace, runs the completion on a GeometryContext made for that step and closes the window;
 * closeEvent then enables the item, as it does for the close box. Each change to the workspace
 * goes through RunToEnd with the context's RunStep.
 */
#include "edit/ui/MissingHydrogenWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "edit/MissingHydrogens.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"

namespace vexel {

TForm114::TForm114(MissingHydrogenWindowContext context, QWidget* owner)
    : QWidget(owner, kFixedToolWindowFlags), ctx_(std::move(context)) {
    SetUpToolWindow(this, "Form114", "Completion of Missing Hydrogen");
    CheckBox1 = new QCheckBox("Add hydrogen only to atom in HETATM record.", this);
    CheckBox1->setObjectName("CheckBox1");
    // Checked from the start: a model without HETATM atoms gets the box disabled, so the
    // completion leaves the ATOM residues to the protein hydrogen tool.
    CheckBox1->setChecked(true);
    Label4 = new QLabel("Number of atoms in HETATM record : ", this);
    Label4->setObjectName("Label4");
    Label5 = new QLabel("0", this);
    Label5->setObjectName("Label5");
    Label1 = new QLabel("( Atoms in ATOM record are kept intact.)", this);
    Label1->setObjectName("Label1");
    auto* label3 = new QLabel("If you want to add hydrogens to protein in ATOM record,", this);
    label3->setObjectName("Label3");
    auto* label2 = new QLabel("please use PDB utilities, \"Add Hydrogen...\" in FMO menu.", this);
    label2->setObjectName("Label2");
    Button1 = new QPushButton("Execute", this);
    Button1->setObjectName("Button1");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(CheckBox1);
    auto* count = new QHBoxLayout;
    count->addWidget(Label4);
    count->addWidget(Label5);
    count->addStretch();
    root->addLayout(count);
    root->addWidget(Label1);
    root->addWidget(label3);
    root->addWidget(label2);
    root->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm114::Button1Click() {
    // Disabled before the step, so a second click cannot start the completion again while it is
    // running.
    Button1->setEnabled(false);
    Button1->setText("Working...");
    Workspace& ws = ctx_.ws;
    // Read before the step and captured by value. A disabled box still reports its check mark, so
    // a model without HETATM atoms passes true here.
    const bool hetatmOnly = CheckBox1->isChecked();
    RunToEnd(ctx_.RunStep, [&ws, hetatmOnly] {
        ws.geometry.HetatmOnlyForMissingH = hetatmOnly;
        GeometryContext ctx = ws.GeometryCtx();
        CompleteMissingHydrogens(ctx);
    });
    close();
}

void TForm114::closeEvent(QCloseEvent* event) {
    Workspace& ws = ctx_.ws;
    RunToEnd(ctx_.RunStep, [&ws] { ws.menuItems["CompleteMissingH1"].Enabled = true; });
    event->accept();
}

TForm114* OpenMissingHydrogenWindow(MissingHydrogenWindowContext context, QWidget* owner) {
    // Refers to the workspace itself, not to the context, so it stays valid after the context is
    // moved into the form.
    Workspace& ws = context.ws;
    if (ws.mol.MaxAtmNum <= 0) return nullptr;
    RunToEnd(context.RunStep, [&ws] { ws.menuItems["CompleteMissingH1"].Enabled = false; });
    auto* form = new TForm114(std::move(context), owner);
    const int64_t hetatm = ws.mol.HetatmSerials.Count();
    // A count of 0 disables the box but leaves it checked; with 3 such atoms the user may clear
    // it, and Label5 reads 3.
    form->CheckBox1->setEnabled(hetatm > 0);
    form->Label5->setText(Latin1Text(IntToStr(hetatm)));
    form->show();
    return form;
}

}  // namespace vexel
