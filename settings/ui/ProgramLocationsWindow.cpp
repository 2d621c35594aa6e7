/*
 * Edits the locations of the external programs in one window that works directly on the main
 * window's settings and menu mirrors. The constructor builds and connects the controls, then Fill
 * copies the settings into them. Apply takes the opposite path: ReadFields gathers the controls,
 * ApplyProgramLocations processes them, and the returned paths go back into the fields. Two kinds
 * of change do not wait for Apply: a chosen DFTB folder goes straight into the settings, and the
 * check box straight into the menu mirror. Closing enables the menu item that the opening function
 * disabled.
 */
#include "settings/ui/ProgramLocationsWindow.h"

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

#include <exception>

#include "settings/ExceptionReport.h"
#include "settings/PlatformModes.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {
namespace {

// Both conversions use UTF-8, so a path with non-ASCII letters comes back from a field unchanged.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QLabel* NewLabel(const char* text, QWidget* parent) { return new QLabel(QString::fromLatin1(text), parent); }

}  // namespace

// The context is kept with its references, so the settings, menus, log and the rest must outlive
// the window. Closing deletes the form, which therefore has to be created with new, and a pointer
// to it must not be used afterwards.
TForm9::TForm9(ProgramLocationsContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), ctx_(std::move(context)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form9");
    setWindowTitle("Location of External Programs");
    // The order matters: Fill writes through the control pointers, which are null until
    // BuildControls has run.
    BuildControls();
    Fill();
}

void TForm9::BuildControls() {
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(NewLabel("Set the absolute path for each executable and parameter file.", this));

    auto* note = new QGroupBox(this);
    auto* noteLayout = new QVBoxLayout(note);
    for (const char* line : {"Please make sure to set it to Windows executable, even if",
                             "on Mac or Linux environment. except Firefly and Gamess.",
                             "For Firefly, only Mac executable is accepted on Wineskin App,",
                             "but both Windows and Linux ones are O.K.on Ubuntu Linux / WINE.",
                             "For Gamess, set proper executable according to the OS."})
        noteLayout->addWidget(NewLabel(line, note));
    root->addWidget(note);

    auto* grid = new QGridLayout;
    int row = 0;
    // Adds one program as a row of label, field and Browse button, and stores the new controls in
    // the members passed by reference. A hint takes a row of its own under the field: TINKER uses
    // rows 0 and 1, ".prm" rows 2 and 3, and MSMS starts at row 4.
    auto addProgram = [&](const char* caption, QLineEdit*& edit, QPushButton*& button, const char* hint) {
        grid->addWidget(NewLabel(caption, this), row, 0);
        edit = new QLineEdit(this);
        edit->setMinimumWidth(420);
        grid->addWidget(edit, row, 1);
        button = new QPushButton("Browse", this);
        grid->addWidget(button, row, 2);
        ++row;
        if (hint) {
            grid->addWidget(NewLabel(hint, this), row, 1);
            ++row;
        }
    };
    addProgram(" TINKER ", Edit1, Button3, "Specify \"minimize.exe\" or \"newton.exe\".");
    Edit1->setToolTip("### DO NOT specify \"ffe.exe\". ###");
    addProgram(" .prm ", Edit4, Button6, "Specify the force field parameters for protein, e.g. \"amber99.prm\".");
    addProgram(" MSMS ", Edit3, Button5, nullptr);
    addProgram(" Gaussian ", Edit6, Button8, nullptr);
    addProgram(" MOPAC ", Edit7, Button9, nullptr);
    root->addLayout(grid);

    auto* gamess = new QGroupBox(" Gamess ", this);
    auto* gamessGrid = new QGridLayout(gamess);
    // addProgram captures row and grid by reference, so resetting both sends the next two programs
    // into the Gamess box, counted from 0 again. Afterwards row is 2, where the $USERSCR line
    // goes.
    row = 0;
    grid = gamessGrid;
    addProgram(" Firefly ", Edit2, Button4, nullptr);
    addProgram(" Gamess ", Edit5, Button7, nullptr);
    auto* scr = new QHBoxLayout;
    scr->addWidget(NewLabel(" $USERSCR ", gamess));
    scr->addWidget(NewLabel("=$GMSPATH/ ", gamess));
    Edit8 = new QLineEdit(gamess);
    // Only the starting state; Fill decides from the settings whether the field can be edited.
    Edit8->setEnabled(false);
    scr->addWidget(Edit8);
    scr->addWidget(NewLabel("for Linux", gamess));
    gamessGrid->addLayout(scr, row, 1);
    root->addWidget(gamess);

    auto* options = new QHBoxLayout;
    RadioGroup1 = new QGroupBox("Default for file opening", this);
    auto* radioLayout = new QHBoxLayout(RadioGroup1);
    RadioGroup1Items = new QButtonGroup(RadioGroup1);
    // The ids follow the order of the list, Firefly 0 and Gamess 1, and serve as the item index in
    // ProgramLocationsFields. Reordering the captions would change the meaning of that index.
    int id = 0;
    for (const char* item : {"Firefly", "Gamess"}) {
        auto* b = new QRadioButton(item, RadioGroup1);
        RadioGroup1Items->addButton(b, id++);
        radioLayout->addWidget(b);
    }
    options->addWidget(RadioGroup1);
    CheckBox2 = new QCheckBox("Show only ", this);
    options->addWidget(CheckBox2);
    options->addWidget(NewLabel("symmetry unique atoms", this));
    options->addStretch();
    root->addLayout(options);

    LabelDFTB = NewLabel("Absolute Paths to DFTB Parameter Sets for FMO 5.3", this);
    root->addWidget(LabelDFTB);
    auto* dftb = new QGridLayout;
    // Addresses of the member pointers, so that the loop can fill the members themselves; Edit9
    // and Button10 belong to "Path1", Edit12 and Button13 to "Path4".
    QLineEdit** edits[4] = {&Edit9, &Edit10, &Edit11, &Edit12};
    QPushButton** buttons[4] = {&Button10, &Button11, &Button12, &Button13};
    for (int i = 0; i < 4; ++i) {
        dftb->addWidget(new QLabel(QString("Path%1").arg(i + 1), this), i, 0);
        *edits[i] = new QLineEdit(this);
        dftb->addWidget(*edits[i], i, 1);
        *buttons[i] = new QPushButton("Browse", this);
        dftb->addWidget(*buttons[i], i, 2);
    }
    root->addLayout(dftb);
    Label15 = NewLabel("Absolute Paths are no longer required for FMO 5.4 or later. ", this);
    root->addWidget(Label15);

    root->addWidget(NewLabel("UTChem", this));
    root->addWidget(NewLabel("----- Edit Vexel.ini to set UTChem environment -----", this));

    auto* bottom = new QHBoxLayout;
    Button1 = new QPushButton("Apply and Save to Vexel.ini", this);
    Button2 = new QPushButton("Close", this);
    bottom->addStretch();
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    root->addLayout(bottom);

    NameControls({{Edit1, "Edit1"}, {Edit2, "Edit2"}, {Edit3, "Edit3"}, {Edit4, "Edit4"}, {Edit5, "Edit5"},
                  {Edit6, "Edit6"}, {Edit7, "Edit7"}, {Edit8, "Edit8"}, {Edit9, "Edit9"}, {Edit10, "Edit10"},
                  {Edit11, "Edit11"}, {Edit12, "Edit12"}, {Button1, "Button1"}, {Button2, "Button2"},
                  {Button3, "Button3"}, {Button4, "Button4"}, {Button5, "Button5"}, {Button6, "Button6"},
                  {Button7, "Button7"}, {Button8, "Button8"}, {Button9, "Button9"}, {Button10, "Button10"},
                  {Button11, "Button11"}, {Button12, "Button12"}, {Button13, "Button13"},
                  {RadioGroup1, "RadioGroup1"}, {CheckBox2, "CheckBox2"}, {Label15, "Label15"}});
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });
    connect(Button12, &QPushButton::clicked, this, [this] { Button12Click(); });
    connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
    // Setting the check box from code runs its click rule, as the menu command relies on.
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
}

void TForm9::Fill() {
    // Works from a snapshot of the settings, taken once when the window is constructed; later
    // changes to the settings do not reach the open window.
    const ProgramLocationsFields f = FillProgramLocations(ctx_.settings);
    Edit1->setText(Q(f.Edit1));
    Edit4->setText(Q(f.Edit4));
    Edit3->setText(Q(f.Edit3));
    Edit6->setText(Q(f.Edit6));
    Edit7->setText(Q(f.Edit7));
    Edit2->setText(Q(f.Edit2));
    Edit5->setText(Q(f.Edit5));
    Edit8->setText(Q(f.Edit8));
    SetRadioGroup1ItemIndex(f.RadioGroup1ItemIndex);
    // The box starts unchecked, so a true value here emits toggled and runs CheckBox2Click, which
    // updates the menu mirror and calls MenuChanged while the form is still under construction. A
    // false value changes nothing and emits nothing.
    CheckBox2->setChecked(f.CheckBox2Checked);
    Edit9->setText(Q(f.Edit9));
    Edit10->setText(Q(f.Edit10));
    Edit11->setText(Q(f.Edit11));
    Edit12->setText(Q(f.Edit12));

    const ProgramLocationsEnabling e = ProgramLocationsEnabled(ctx_.settings);
    // These states are also set only once, here. The four DFTB fields and their Browse buttons
    // share one flag, while the two labels around them have their own.
    Edit8->setEnabled(e.Edit8);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit9, Edit10, Edit11, Edit12, Button10, Button11, Button12, Button13})
        w->setEnabled(e.DFTBFields);
    LabelDFTB->setEnabled(e.DFTBLabel);
    Label15->setEnabled(e.Label15);
}

// Gives -1 when neither button is checked.
int TForm9::RadioGroup1ItemIndex() const { return RadioGroup1Items->checkedId(); }

void TForm9::SetRadioGroup1ItemIndex(int index) {
    // An index without a button, such as -1 or 2, leaves the current choice as it is.
    if (QAbstractButton* b = RadioGroup1Items->button(index)) b->setChecked(true);
}

// Reads disabled fields as well, so their text reaches Apply just like that of the enabled ones.
ProgramLocationsFields TForm9::ReadFields() const {
    ProgramLocationsFields f;
    f.Edit1 = S(Edit1->text());
    f.Edit2 = S(Edit2->text());
    f.Edit3 = S(Edit3->text());
    f.Edit4 = S(Edit4->text());
    f.Edit5 = S(Edit5->text());
    f.Edit6 = S(Edit6->text());
    f.Edit7 = S(Edit7->text());
    f.Edit8 = S(Edit8->text());
    f.Edit9 = S(Edit9->text());
    f.Edit10 = S(Edit10->text());
    f.Edit11 = S(Edit11->text());
    f.Edit12 = S(Edit12->text());
    f.RadioGroup1ItemIndex = RadioGroup1ItemIndex();
    f.CheckBox2Checked = CheckBox2->isChecked();
    return f;
}

void TForm9::MenuChanged() {
    if (ctx_.MenuChanged) ctx_.MenuChanged();
}

void TForm9::Button1Click() {
    // Not const, because Apply edits the paths in place and the fields are refreshed from this
    // copy below.
    ProgramLocationsFields f = ReadFields();
    bool close = false;
    try {
        const ProgramLocationsApplyResult r = ApplyProgramLocations(f, ctx_.settings, ctx_.drives, ctx_.programMenu, ctx_.ini,
                                                                    ctx_.log, ctx_.prompts, ctx_.ExePath);
        close = r.CloseWindow;
    } catch (const std::exception& e) {
        // A failed write stops Apply; the window stays open so the user can try again.
        ReportException(e.what(), ctx_.settings, ctx_.log, ctx_.prompts);
    }
    // The quotes removed from the paths show in the fields.
    Edit1->setText(Q(f.Edit1));
    Edit2->setText(Q(f.Edit2));
    Edit3->setText(Q(f.Edit3));
    Edit5->setText(Q(f.Edit5));
    Edit6->setText(Q(f.Edit6));
    Edit7->setText(Q(f.Edit7));
    // Runs after a failure too, since Apply was given the menu items and may have changed them
    // before it threw.
    MenuChanged();
    // The local flag hides QWidget::close, hence this->. It stays false after an exception. The
    // form is deleted later, from the event loop, so returning from this click handler is still
    // valid.
    if (close) this->close();
}

void TForm9::Button2Click() { close(); }

void TForm9::BrowseFile(QLineEdit* field, const std::string& title, const std::string& filter) {
    // Set before the dialog opens, so it stays true even if the user cancels.
    ctx_.DialogDirChanged = true;
    FileDialogOptions o;
    o.Title = title;
    o.FileName = "";
    o.Filter = filter;
    const FileDialogResult r = ctx_.prompts.OpenFile(o);
    // Changes only the field; the setting waits for Apply, unlike in BrowseFolder.
    if (r.Accepted && !r.FileName.empty()) field->setText(Q(r.FileName));
}

void TForm9::Button3Click() { BrowseFile(Edit1, "Specify Tinker executable", ExeFilesFilter()); }
void TForm9::Button6Click() {
    BrowseFile(Edit4, "Specify Tinker force field parameter", "Tinker force field ( *.prm )|*.prm");
}
void TForm9::Button5Click() { BrowseFile(Edit3, "Specify MSMS executable", ExeFilesFilter()); }
void TForm9::Button8Click() {
    // The filter is worked out from the settings at each click. Gaussian, Firefly and GAMESS use
    // this one, while TINKER, MSMS and MOPAC use ExeFilesFilter, which takes no settings.
    BrowseFile(Edit6, "Specify Gaussian executable", HostExecutableFilter(ctx_.settings));
}
void TForm9::Button9Click() { BrowseFile(Edit7, "Specify MOPAC2012 executable", ExeFilesFilter()); }
void TForm9::Button4Click() {
    BrowseFile(Edit2, "Specify Firefly executable", HostExecutableFilter(ctx_.settings));
}
void TForm9::Button7Click() {
    BrowseFile(Edit5, "Specify GAMESS (US) executable", HostExecutableFilter(ctx_.settings));
}

// Writes the chosen folder to the field and at once to the setting in memory, so closing without
// Apply does not undo it. Nothing is written to "Vexel.ini" here.
void TForm9::BrowseFolder(QLineEdit* field, std::string& setting) {
    const std::string chosen = ctx_.prompts.SelectFolder("Select Folder", SelectFolder);
    if (chosen.empty()) return;
    // Keeps the folder as the dialog returned it, before the conversion for the host, because it
    // is passed to the next dialog. The four DFTB buttons share it, so each starts from the last
    // choice made with any of them.
    SelectFolder = chosen;
    const std::string folder = ChosenFolderForHost(chosen, ctx_.settings);
    field->setText(Q(folder));
    setting = folder;
}

void TForm9::Button10Click() { BrowseFolder(Edit9, ctx_.settings.DFTBpath1); }
void TForm9::Button11Click() { BrowseFolder(Edit10, ctx_.settings.DFTBpath2); }
void TForm9::Button12Click() { BrowseFolder(Edit11, ctx_.settings.DFTBpath3); }
void TForm9::Button13Click() { BrowseFolder(Edit12, ctx_.settings.DFTBpath4); }

void TForm9::CheckBox2Click() {
    // Reached by a user's click and by setChecked from code alike, as long as the state really
    // changes.
    ctx_.menu.ShowOnlySymmetryUniqueforGAMESS1.Checked = CheckBox2->isChecked();
    MenuChanged();
}

void TForm9::closeEvent(QCloseEvent* event) {
    // Both the Close button and a successful Apply end up here through close(), as does the window
    // frame, so the item is enabled again in this one place.
    ctx_.programMenu.LocationofExternalPrograms1.Enabled = true;
    MenuChanged();
    event->accept();
}

TForm9* LocationofExternalPrograms1Click(ProgramLocationsContext context, QWidget* owner) {
    // Taken before context is moved from. The reference leads to the main window's own object and
    // stays valid, but the callback has to be copied, because the move may leave the one in
    // context empty.
    ProgramMenuItems& menu = context.programMenu;
    const std::function<void()> changed = context.MenuChanged;
    auto* form = new TForm9(std::move(context), owner);
    // Comes after the construction, so an exception from the constructor leaves the menu item
    // enabled.
    menu.LocationofExternalPrograms1.Enabled = false;  // until the window closes
    if (changed) changed();
    form->show();
    return form;
}

}  // namespace vexel
