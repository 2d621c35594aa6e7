/*
 * Builds the windows of the PDB file tools on one shared frame, TPdbFileToolForm. A derived
 * constructor fills root_ from top to bottom with explanations, examples and option widgets, and
 * AddButton places the start button among them. A click asks for an input path, passes it to the
 * virtual Execute, reports a standard exception and closes the window whatever the result. The
 * Execute methods here read the options at that moment and call the function that does the file
 * work, with the prompts and log of the workspace in ctx_.
 */
#include "biopolymer/ui/PdbFileToolWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "biopolymer/ModelExtraction.h"
#include "biopolymer/PdbFileTool.h"
#include "biopolymer/PdbRecordRewriters.h"
#include "biopolymer/SerialRenumbering.h"
#include "platform/Text.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

// Qt text is Unicode and the file functions take byte strings, so a character outside Latin-1,
// typed in a suffix for example, is lost here.
std::string Latin1(const QString& s) { return s.toLatin1().toStdString(); }

// Adds one label per text, each on its own row. These labels get no object name; AddLabel is for
// those that need one.
void AddLabels(QVBoxLayout* layout, QWidget* parent, const std::vector<const char*>& texts) {
    for (const char* t : texts) layout->addWidget(new QLabel(QString::fromLatin1(t), parent));
}

// A label under the name the form gives it.
void AddLabel(QVBoxLayout* layout, QWidget* parent, const char* name, const char* text) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    layout->addWidget(label);
}

// A coloured panel of fixed example lines, under its caption (the names the form gives the two,
// where it names them).
QWidget* ExamplePanel(QWidget* parent, const char* caption, const char* colour, const std::vector<const char*>& lines,
                      const char* captionName = "", const char* panelName = "") {
    // Caption and panel share one parent widget, so the caller can place the pair as a unit, in
    // root_ or side by side in a row.
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(QString::fromLatin1(caption), box);
    heading->setObjectName(captionName);
    v->addWidget(heading);
    auto* panel = new QLabel(box);
    panel->setObjectName(panelName);
    QStringList text;
    for (const char* l : lines) text << QString::fromLatin1(l);
    panel->setText(text.join('\n'));
    // PDB records are laid out by column, so the example lines line up only in a fixed-width font.
    panel->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    panel->setAutoFillBackground(true);
    // The text colour is set along with the background, so the lines stay dark on the pale panel
    // whatever colour the window gives its labels.
    panel->setStyleSheet(QString("background-color: %1; color: black; padding: 4px;").arg(colour));
    v->addWidget(panel);
    return box;
}

// edit is a reference to the caller's own pointer: the new line edit is stored there, and the form
// later reads the suffix through it. The initial text is only a default that the user can change
// before the click.
QWidget* SuffixRow(QWidget* parent, const char* captionName, const char* caption, QLineEdit*& edit,
                   const char* initial) {
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, row);
    label->setObjectName(captionName);
    h->addWidget(label);
    edit = new QLineEdit(initial, row);
    edit->setObjectName("Edit1");
    h->addWidget(edit);
    return row;
}

}  // namespace

// ---- The shared frame ----

TPdbFileToolForm::TPdbFileToolForm(ToolWindowContext context, QWidget* parent, const char* objectName,
                                   const char* caption)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)) {
    // Closing also deletes the window. The launcher's QPointer then turns null, so the next launch
    // makes a new window with the default options.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(objectName);
    setWindowTitle(caption);
    root_ = new QVBoxLayout(this);
    // The window takes its size from its contents, so a form adds rows without setting any height.
    root_->setSizeConstraint(QLayout::SetFixedSize);
}

// The button lands below whatever root_ holds at the time of the call, so the place of this call
// in a constructor decides where it appears. Button1Click uses Button1, so each form has to call
// this before a click can be handled. The virtual calls behind the click run later, when the
// derived object is complete.
void TPdbFileToolForm::AddButton(const char* caption) {
    Button1 = new QPushButton(caption, this);
    Button1->setObjectName("Button1");
    root_->addWidget(Button1);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TPdbFileToolForm::Button1Click() {
    Workspace& ws = ctx_.ws;
    if (DisablesButton()) Button1->setEnabled(false);
    // A null caption means that the button keeps its text. A working caption is not put back
    // afterwards, because the window closes at the end of the click.
    if (WorkingCaption()) Button1->setText(WorkingCaption());
    try {
        // The choice of the file lies inside the try as well, so an exception from it is reported
        // in the same way as one from the tool.
        Execute(ChoosePdbInput(*ws.prompts));
    } catch (const std::exception& e) {
        ReportException(e.what(), ws.settings, ws.log, *ws.prompts);
    }
    if (DisablesButton()) Button1->setEnabled(true);
    // Reached after a reported exception too, so another attempt starts from the menu, whose item
    // is enabled again by Closed.
    close();
}

void TPdbFileToolForm::closeEvent(QCloseEvent* event) {
    // Qt can send more than one close event to a window. The flag lets the launcher's callback run
    // for the first one only, and it is set before the call so that a nested close does not repeat
    // it.
    if (!closed_) {
        closed_ = true;
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

// ---- TForm115 ----

TForm115::TForm115(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form115", "Delete Alternate Location in PDB") {
    AddLabels(root_, this,
              {"When an atom is provided in more than one position, ", "a non-blank character ",
               "is used as the alternate location indicator for each of the positions.", "(column 17 in ATOM record)",
               "This PDB utility will pick up the first alternate location and delete the other.",
               "Please note that CONECT record ( if any ) will also be deleted."});
    // The first two lines are a column ruler, tens above units. Counting along it, CD1 fills
    // columns 14 to 16 and the A or B stands in column 17. The spaces in these strings therefore
    // matter.
    root_->addWidget(ExamplePanel(this, "Example ( 1aie.pdb )", "#ffffe0",
                                  {"         1         2         3         4         5",
                                   "12345678901234567890123456789012345678901234567890123456",
                                   "ATOM     18  CD1ATYR A 327      16.886  14.518  -8.371",
                                   "ATOM     19  CD1BTYR A 327      14.840  15.316  -5.413"}));
    AddLabels(root_, this,
              {"A and B in column 17 are the alternate location indicators.",
               "In the above example, ATOM 19 will be deleted."});
    AddButton("Load PDB and Execute");
}

void TForm115::Execute(const std::string& inputPath) { DeleteAltLoc(inputPath, *ctx_.ws.prompts, ctx_.ws.log); }

// ---- TForm116 ----

TForm116::TForm116(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form116", "PDB ATOM Record Name Field Converter") {
    AddLabels(root_, this, {"There are two formats in Name Field ( columns 13 - 16)  in ATOM record of PDB."});
    auto* panels = new QWidget(this);
    auto* h = new QHBoxLayout(panels);
    h->setContentsMargins(0, 0, 0, 0);
    // The panels show the same five atoms in both notations. Version 3 puts the digit last and
    // version 2 puts it first: HG21 becomes 1HG2. The digit itself can change as well, since HB2
    // becomes 1HB and HB3 becomes 2HB.
    h->addWidget(ExamplePanel(panels, "PDB Ver. 3 ", "#e0ffe0",
                              {"Example :  MODEL 1 of 1UAO.PDB", "ATOM     24  HB2 TYR A   2",
                               "ATOM     25  HB3 TYR A   2", "ATOM    104 HG21 THR A   8", "ATOM    105 HG22 THR A   8",
                               "ATOM    106 HG23 THR A   8"}));
    h->addWidget(ExamplePanel(panels, "PDB Ver. 2 ", "#e0e0ff",
                              {"Example :  MODEL 1 of 1UAO.PDB", "ATOM     24 1HB  TYR A   2",
                               "ATOM     25 2HB  TYR A   2", "ATOM    104 1HG2 THR A   8", "ATOM    105 2HG2 THR A   8",
                               "ATOM    106 3HG2 THR A   8"}));
    root_->addWidget(panels);
    auto* group = new QGroupBox(" How to Convert Name Field ", this);
    group->setObjectName("RadioGroup1");
    auto* v = new QVBoxLayout(group);
    // The array index is the meaning: Execute takes 0 as version down and 1 as version up, so the
    // captions must keep this order.
    RadioGroup1Items[0] = new QRadioButton("Ver.3 ---> Ver.2  (version down)", group);
    RadioGroup1Items[1] = new QRadioButton("Ver.2 ---> Ver.3  (version up)", group);
    for (QRadioButton* b : RadioGroup1Items) v->addWidget(b);
    // Radio buttons with the same parent exclude each other, so from here on exactly one of the
    // two is checked.
    RadioGroup1Items[0]->setChecked(true);
    root_->addWidget(group);
    AddButton("Load PDB and Execute");
}

// Testing the second button is enough, because the two exclude each other; the first choice is
// also the fallback.
int TForm116::RadioGroup1ItemIndex() const { return RadioGroup1Items[1]->isChecked() ? 1 : 0; }

void TForm116::Execute(const std::string& inputPath) {
    RepairAtomNameField(inputPath, RadioGroup1ItemIndex() == 0 ? NameDirection::Down : NameDirection::Up,
                        *ctx_.ws.prompts, ctx_.ws.log);
}

// ---- TForm129 ----

TForm129::TForm129(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form129", "Translate to Center") {
    AddLabels(root_, this, {"The whole molecule will be translated to ( center + offset )."});
    auto* range = new QWidget(this);
    auto* h = new QHBoxLayout(range);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel("Offset Range", range));
    h->addWidget(new QLabel("Max", range));
    ComboBox1 = new QComboBox(range);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->addItems({"1", "10", "100", "200", "300"});
    // Selects "10", which matches the -10 to 10 range given to the bars below. The signals are
    // connected later, so this first choice does not run ComboBox1Change.
    ComboBox1->setCurrentIndex(1);
    h->addWidget(ComboBox1);
    h->addWidget(new QLabel("Angstrom(s)", range));
    root_->addWidget(range);
    auto* bars = new QWidget(this);
    auto* grid = new QGridLayout(bars);
    // The slots hold the addresses of the member pointers, so one loop can build the three rows
    // and still fill ScrollBar1 to ScrollBar3 and Edit1 to Edit3.
    QScrollBar** barSlots[3] = {&ScrollBar1, &ScrollBar2, &ScrollBar3};
    QLineEdit** boxSlots[3] = {&Edit1, &Edit2, &Edit3};
    const char* axes[3] = {"X : ", "Y : ", "Z : "};
    for (int k = 0; k < 3; ++k) {
        auto* bar = new QScrollBar(Qt::Horizontal, bars);
        bar->setObjectName(QString("ScrollBar%1").arg(k + 1));
        bar->setRange(-10, 10);
        bar->setValue(0);
        bar->setMinimumWidth(200);
        auto* box = new QLineEdit("0", bars);
        box->setObjectName(QString("Edit%1").arg(k + 1));
        box->setMaximumWidth(70);
        grid->addWidget(new QLabel(axes[k], bars), k, 0);
        grid->addWidget(bar, k, 1);
        grid->addWidget(box, k, 2);
        *barSlots[k] = bar;
        *boxSlots[k] = box;
    }
    root_->addWidget(bars);
    AddButton("Load PDB and Execute");
    // The box is editable, so the signal comes with each change of the text and half-typed numbers
    // get to StrToInt too. An exception must not leave a slot and pass through Qt, so it is
    // reported here.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] {
        try {
            ComboBox1Change();
        } catch (const std::exception& e) {
            ReportException(e.what(), ctx_.ws.settings, ctx_.ws.log, *ctx_.ws.prompts);
        }
    });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
}

void TForm129::ComboBox1Change() {
    // Range "1" moves in tenths of an Angstrom over -1 to 1; any other n in Angstroms over -n to n.
    const std::string text = Latin1(ComboBox1->currentText());
    // The bars hold whole numbers, so range "1" gets n = 10 and each step counts as 0.1. For
    // "200", n is 200 and a step is one Angstrom. BarChange has to test for "1" in the same way,
    // or the ticks would be read on the wrong scale.
    const int n = text == "1" ? 10 : StrToInt(Trim(text));
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) {
        // Qt moves a value that falls outside a new range and signals the change. Going from "100"
        // with a bar at 80 to "10", the maximum first pulls the bar to 10 and the offset follows,
        // then setValue(0) brings both to 0. A bar already at 0 sends no signal, and its offset
        // needs no change.
        bar->setMaximum(n);
        bar->setMinimum(-n);
        bar->setValue(0);
    }
}

// Turns a bar position into an offset and shows it: position 7 gives 0.7 in range "1" and 7 in the
// others. The division is by 10.0 because an integer division would drop the tenths. offset refers
// to the form's member, which is what Execute passes on; the box shows the number.
void TForm129::BarChange(QScrollBar* bar, QLineEdit* box, double& offset) {
    offset = ComboBox1->currentText() == "1" ? bar->value() / 10.0 : bar->value();
    box->setText(QString::fromStdString(FloatToStr(offset)));
}

void TForm129::ScrollBar1Change() { BarChange(ScrollBar1, Edit1, TranslateOffsetX); }
void TForm129::ScrollBar2Change() { BarChange(ScrollBar2, Edit2, TranslateOffsetY); }
void TForm129::ScrollBar3Change() { BarChange(ScrollBar3, Edit3, TranslateOffsetZ); }

void TForm129::Execute(const std::string& inputPath) {
    // The braces carry the offsets in the order X, Y, Z.
    TranslatePDBtoCenter(inputPath, {TranslateOffsetX, TranslateOffsetY, TranslateOffsetZ}, *ctx_.ws.prompts,
                         ctx_.ws.log);
}

// ---- TForm130 ----

TForm130::TForm130(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form130", "PDB Atom Name Converter (for Xleap/AMBER)") {
    // Both digits move up by one, so 2HB in the result is the atom that was 1HB before, not the
    // former 2HB.
    AddLabels(root_, this,
              {"Atom Name field  is converted so as to be compatible with Xleap/AMBER.", "For example,",
               "1HB  LEU     ----->     2HB  LEU", "2HB  LEU     ----->     3HB  LEU"});
    AddButton("Load PDB and Execute");
}

void TForm130::Execute(const std::string& inputPath) {
    ConvertAtomNameField4Xleap(inputPath, *ctx_.ws.prompts, ctx_.ws.log);
}

// ---- TForm135 ----

TForm135::TForm135(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form135", "Extract MODEL") {
    AddButton("Load PDB, Extract MODEL and Save");
    root_->addWidget(SuffixRow(this, "Label3", "Common Suffix for Serial File Name : ", Edit1, "_M"));
}

// The suffix is read when the tool runs, so an edit made just before the click counts. This call
// takes the log but no prompts.
void TForm135::ExtractMODEL(const std::string& inputPath) { ExtractModels(inputPath, Latin1(Edit1->text()), ctx_.ws.log); }

// ---- TForm136 ----

TForm136::TForm136(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form136", "Delete TER Serial Number") {
    AddLabel(root_, this, "Label1", "Delete TER Serial Number");
    AddButton("LoadPDB and Execute");
    root_->addWidget(SuffixRow(this, "Label3", "Suffix for File Name : ", Edit1, "_R"));
    CheckBox1 = new QCheckBox("Renumber ATOM, HETATM Serial Numbers", this);
    CheckBox1->setObjectName("CheckBox1");
    // Renumbering is on unless the user clears the box; Execute passes the state on as it stands
    // at the click.
    CheckBox1->setChecked(true);
    CheckBox1->setStyleSheet("background-color: yellow; color: black;");
    root_->addWidget(CheckBox1);
    AddLabel(root_, this, "Label15", "( If checked, PDB 1 is converted to PDB 2. )");
    AddLabel(root_, this, "Label16", "[ Example ]");
    // In the example TER 1426 loses its number and the gap is closed: the following atoms 1427 and
    // 1428 become 1426 and 1427. Atoms before the TER record keep theirs.
    root_->addWidget(ExamplePanel(this, "PDB 1", "#c0ffc0",
                                  {"ATOM   1424 1HE2 GLN A 119      80.236  17.473  49.846",
                                   "ATOM   1425 2HE2 GLN A 119      78.572  16.558  49.905", "TER    1426      GLN A 119 ",
                                   "ATOM   1427  N   ALA B  23      85.298   9.520  40.592",
                                   "ATOM   1428  CA  ALA B  23      84.639  10.739  41.145"},
                                  "Label2", "Panel1"));
    root_->addWidget(ExamplePanel(this, "PDB 2", "#c0c0ff",
                                  {"ATOM   1424 1HE2 GLN A 119      80.236  17.473  49.846",
                                   "ATOM   1425 2HE2 GLN A 119      78.572  16.558  49.905", "TER   ",
                                   "ATOM   1426  N   ALA B  23      85.298   9.520  40.592",
                                   "ATOM   1427  CA  ALA B  23      84.639  10.739  41.145"},
                                  "Label14", "Panel2"));
}

void TForm136::Execute(const std::string& inputPath) {
    DeleteTerSerialNumbers(inputPath, CheckBox1->isChecked(), Latin1(Edit1->text()), *ctx_.ws.prompts, ctx_.ws.log);
}

// ---- TForm139 ----

TForm139::TForm139(ToolWindowContext context, QWidget* parent)
    : TPdbFileToolForm(std::move(context), parent, "Form139", "Make Serial Number Serial") {
    setAutoFillBackground(true);
    // Qt knows the class by its namespace: the window is selected by its name. The example
    // panels keep the black text of their own sheets.
    setStyleSheet("QWidget#Form139 { background-color: black; } QWidget#Form139 QLabel { color: white; }");
    AddButton("LoadPDB and Execute");
    root_->addWidget(SuffixRow(this, "Label1", "Suffix for File Name : ", Edit1, "_S"));
    AddLabel(root_, this, "Label2", "[ Example :  PDB 1 is converted to PDB 2 ]");
    // The example starts again from 1, so each number drops by 30904: 30905 becomes 1 and 38629
    // becomes 7725. The TER record keeps a number and takes part in the count, 38630 becoming
    // 7726, so the next chain goes on at 7727.
    root_->addWidget(ExamplePanel(this, "PDB 1", "#c0ffc0",
                                  {"ATOM  30905  N   ALA E   2     193.274 196.733 163.738",
                                   "ATOM  30906  CA  ALA E   2     192.712 196.309 165.067",
                                   "ATOM  30907  C   ALA E   2     193.218 197.128 166.261", "...",
                                   "ATOM  38629  H   LYS E 526     193.483 189.309 170.519", "TER   38630      LYS E 526 ",
                                   "ATOM  38631  N   ALA F   2     174.185 200.721 163.710"},
                                  "Label3", "Panel1"));
    root_->addWidget(ExamplePanel(this, "PDB 2", "#c0c0ff",
                                  {"ATOM      1  N   ALA E   2     193.274 196.733 163.738",
                                   "ATOM      2  CA  ALA E   2     192.712 196.309 165.067",
                                   "ATOM      3  C   ALA E   2     193.218 197.128 166.261", "...",
                                   "ATOM   7725  H   LYS E 526     193.483 189.309 170.519", "TER    7726      LYS E 526 ",
                                   "ATOM   7727  N   ALA F   2     174.185 200.721 163.710"},
                                  "Label4", "Panel2"));
}

// The input path comes from the shared click handler, and the suffix is whatever Edit1 holds at
// that moment, "_S" if it was left alone.
void TForm139::Execute(const std::string& inputPath) {
    MakeSerialNumberSerial(inputPath, Latin1(Edit1->text()), *ctx_.ws.prompts, ctx_.ws.log);
}

}  // namespace vexel
