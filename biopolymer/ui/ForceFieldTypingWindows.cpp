/*
 * Builds two tool windows that gather file names and options and hand them to the core steps that
 * type polypeptides. Their shared base deletes a window on close, reports the close once and
 * passes each run to the supplied runner. In both windows the run button starts disabled and is
 * enabled once input is chosen. A click copies the controls into an options struct, runs the step
 * through RunStep and leaves the outcome in result_, which the window keeps until the next run or
 * its deletion.
 */
#include "biopolymer/ui/ForceFieldTypingWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <string>

#include "app/Workspace.h"
#include "biopolymer/PdbFileTool.h"
#include "platform/Paths.h"

namespace vexel {

namespace {

std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }
// Each byte becomes the one character with the same code, and Latin1 turns it back into that byte,
// so a file name shown in an edit box can be read back unchanged.
QString FromLatin1(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

QLabel* NamedLabel(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

QLineEdit* Edit(const char* name, const char* text, QWidget* parent) {
    auto* e = new QLineEdit(text, parent);
    e->setObjectName(name);
    return e;
}

// A radio group whose item 0 starts selected; index changes from the user go to onClick.
QGroupBox* RadioGroup(const char* name, const char* caption, const char* const (&items)[3], QRadioButton* (&out)[3],
                      bool columns, QWidget* parent) {
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    // The cast gives the conditional a common type: the horizontal and vertical layouts are
    // sibling classes, and neither pointer converts to the other.
    QBoxLayout* layout = columns ? static_cast<QBoxLayout*>(new QHBoxLayout(box)) : new QVBoxLayout(box);
    for (int i = 0; i < 3; ++i) {
        // Radio buttons exclude one another among siblings. Making the box their parent keeps two
        // groups in one window independent.
        out[i] = new QRadioButton(items[i], box);
        layout->addWidget(out[i]);
    }
    out[0]->setChecked(true);
    return box;
}

int ItemIndex(QRadioButton* const (&items)[3]) {
    for (int i = 0; i < 3; ++i)
        if (items[i]->isChecked()) return i;
    // Reached only when no button is checked. RadioGroup checks item 0 at the start, and a user's
    // click can move the selection but not clear it.
    return -1;
}

}  // namespace

// ---- The shared frame ----

TTypingForm::TTypingForm(ToolWindowContext context, StepRunner runStep, QWidget* parent, const char* objectName,
                         const char* caption, Qt::WindowFlags extra)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          extra),
      ctx_(std::move(context)),
      runStep_(std::move(runStep)) {
    // Closing destroys the widget instead of hiding it, which also empties the QPointer through
    // which the menu command finds it.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(objectName);
    setWindowTitle(caption);
}

void TTypingForm::RunStep(const std::function<void()>& step) {
    // The steps passed in capture locals by reference, so a runner has to finish the step before
    // it returns. Without a runner the step runs directly, and its exceptions reach the caller.
    if (runStep_) runStep_(step);
    else step();
}

void TTypingForm::closeEvent(QCloseEvent* event) {
    // A further close event before the deletion is accepted too, but the callback that enables the
    // menu item runs only for the first.
    if (!closed_) {
        closed_ = true;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

// ---- TForm60 ----

TForm60::TForm60(ToolWindowContext context, StepRunner runStep, QWidget* parent)
    : TTypingForm(std::move(context), std::move(runStep), parent, "Form60",
                  "TINKER-AMBER/CHARMM/OPLSAAL Input File Maker", Qt::WindowStaysOnTopHint) {
    auto* root = new QVBoxLayout(this);
    // The window takes the layout's size hint and follows it when the contents change; the user
    // can't resize it.
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* files = new QGridLayout;
    Edit1 = Edit("Edit1", "", this);
    Edit1->setMinimumWidth(360);
    Button1 = Button("Button1", "Browse", this);
    Edit2 = Edit("Edit2", "", this);
    Button2 = Button("Button2", "Browse", this);
    files->addWidget(new QLabel("PDB1", this), 0, 0);
    files->addWidget(new QLabel("( ATOM  record )", this), 0, 1);
    files->addWidget(Edit1, 0, 2);
    files->addWidget(Button1, 0, 3);
    files->addWidget(new QLabel("PDB2", this), 1, 0);
    files->addWidget(new QLabel("(HETATM / CONECT )", this), 1, 1);
    files->addWidget(Edit2, 1, 2);
    files->addWidget(Button2, 1, 3);
    root->addLayout(files);
    Label7 = new QLabel("----- Two molecules should be identical, except PDB record format. -----", this);
    Label7->setObjectName("Label7");
    root->addWidget(Label7);
    static const char* const fields[3] = {"AMBER99", "CHARMM27", "OPLSAAL"};
    root->addWidget(RadioGroup("RadioGroup1", " Force Fields ", fields, RadioGroup1, true, this));
    auto* base = new QHBoxLayout;
    base->addWidget(new QLabel("Base File Name: ", this));
    Edit3 = Edit("Edit3", "Amber", this);
    base->addWidget(Edit3);
    root->addLayout(base);
    static const char* const optimizers[3] = {"minimize", "newton", "optimize"};
    root->addWidget(RadioGroup("RadioGroup2", " INKER executables for optimization ", optimizers, RadioGroup2, true, this));
    CheckBox1 = new QCheckBox("Freeze Non-Hydrogen Atom", this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox1->setChecked(true);
    root->addWidget(CheckBox1);
    // Caption and base name are set here to suit item 0, because checking a button in code does
    // not emit clicked and so RadioGroup1Click has not run.
    Button3 = Button("Button3", TinkerButtonCaptionOf(TinkerForceField::Amber99), this);
    Button3->setEnabled(false);
    root->addWidget(Button3);
    Button4 = Button("Button4", "Close", this);
    root->addWidget(Button4);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    // Both edits share one handler, since the writer button depends on the two files together.
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    for (int i = 0; i < 3; ++i)
        connect(RadioGroup1[i], &QRadioButton::clicked, this, [this, i] { RadioGroup1Click(i); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { close(); });
}

void TForm60::Button1Click() {
    const std::string name = ChoosePdbInput(*ctx_.ws.prompts, "PDB1 (ATOM record)");
    // An empty name leaves the edit as it was. A new text fires textChanged, so Edit1Change
    // updates the writer button without a call from here.
    if (!name.empty()) Edit1->setText(FromLatin1(name));
}

void TForm60::Button2Click() {
    const std::string name = ChoosePdbInput(*ctx_.ws.prompts, "PDB2 (HETATM/CONECT record)");
    if (!name.empty()) Edit2->setText(FromLatin1(name));
}

void TForm60::Edit1Change() {
    // Runs at every keystroke, so the button follows a path typed by hand as well as one browsed
    // for, and goes off again as soon as either file is not found.
    PDB1exists = FileExists(Latin1(Edit1->text()));
    PDB2exists = FileExists(Latin1(Edit2->text()));
    Button3->setEnabled(PDB1exists && PDB2exists);
}

void TForm60::RadioGroup1Click(int index) {
    // The index is cast straight to the enum, here and in Options, so the order of the radio
    // captions has to follow the enum's values.
    const TinkerForceField ff = static_cast<TinkerForceField>(index);
    // A click replaces a base name typed by hand, even a click on the item already selected.
    Edit3->setText(TinkerBaseNameOf(ff));
    Button3->setText(TinkerButtonCaptionOf(ff));
}

TinkerInputOptions TForm60::Options() const {
    TinkerInputOptions o;
    o.Pdb1Path = Latin1(Edit1->text());
    o.Pdb2Path = Latin1(Edit2->text());
    o.ForceField = static_cast<TinkerForceField>(ItemIndex(RadioGroup1));
    o.BaseName = Latin1(Edit3->text());
    o.Optimizer = ItemIndex(RadioGroup2);
    o.Freeze = CheckBox1->isChecked();
    return o;
}

void TForm60::Button3Click() {
    Button3->setEnabled(false);
    // The options are copied before the step starts, so later changes to the controls do not reach
    // this run.
    const TinkerInputOptions o = Options();
    RunStep([&] {
        ModelContext ctx = ctx_.ws.Context();
        MakeTinkerInput(ctx, o, result_);
    });
    Button3->setEnabled(true);
    // The step worked on the workspace's model context, so the main window is told to refresh its
    // menu state.
    if (ctx_.MenuChanged) ctx_.MenuChanged();
}

// ---- TForm143 ----

TForm143::TForm143(ToolWindowContext context, StepRunner runStep, QWidget* parent)
    : TTypingForm(std::move(context), std::move(runStep), parent, "Form143", "Gaussian/AMBER Utility for Polypeptide",
                  Qt::WindowFlags()) {
    auto* root = new QGridLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    Edit1 = Edit("Edit1", "", this);
    Edit1->setMinimumWidth(360);
    Button1 = Button("Button1", "Browse", this);
    Edit2 = Edit("Edit2", "", this);
    root->addWidget(NamedLabel(this, "Label1", "PDB file"), 0, 0);
    root->addWidget(Edit1, 0, 1);
    root->addWidget(Button1, 0, 2);
    root->addWidget(NamedLabel(this, "Label3", "File Name : "), 1, 0);
    root->addWidget(Edit2, 1, 1);
    root->addWidget(NamedLabel(this, "Label2", "+ _GAATPC.txt"), 1, 2);
    Button2 = Button("Button2", "Make AMBER Atom Type and Partial Charge for Gaussian", this);
    Button2->setEnabled(false);
    root->addWidget(Button2, 2, 0, 1, 3);
    Button3 = Button("Button3", "Close", this);
    root->addWidget(Button3, 3, 0, 1, 3);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { close(); });
}

void TForm143::Button1Click() {
    const std::string name = ChoosePdbInput(*ctx_.ws.prompts, "PDB (ATOM record)");
    if (name.empty()) return;
    Edit1->setText(FromLatin1(name));
    // Proposes the input's name without folder and extension: "1abc.pdb" gives "1abc". The user
    // can still edit it before the run.
    Edit2->setText(FromLatin1(ChangeFileExt(ExtractFileName(name), "")));
    // This is the only place that first enables the run; typing a path into Edit1 does not.
    Button2->setEnabled(true);
}

void TForm143::Button2Click() {
    Button2->setEnabled(false);
    // Filled by position: first the input path, then the output's base name.
    const GaussianAmberOptions o{Latin1(Edit1->text()), Latin1(Edit2->text())};
    RunStep([&] { MakeGaussianAmber(o, ctx_.ws.menu.Verbose1.Checked, ctx_.ws.log, result_); });
    Button2->setEnabled(true);
}

}  // namespace vexel
