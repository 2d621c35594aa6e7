/*
 * Edits the colour and ball radius of each element while the model shows the result. Choosing an
 * element in ComboBox1 shows its values from the settings' AtomProp table; moving a bar sends the
 * new value back through BarChange, which runs a step on the main window to store it and redraw.
 * AtomProperties1Click opens the form and fills Saved, the copies that Cancel restores. The flag
 * showing_ separates bar moves made by the code from those made by the user.
 */
#include "app/ui/AtomPropertiesDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "settings/AtomPropFiles.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Bars start disabled because no element is chosen yet; ComboBox1Change enables them.
QScrollBar* NewBar(QWidget* parent) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setRange(kAtomBar.Min, kAtomBar.Max);
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setValue(0);
    bar->setEnabled(false);
    bar->setMinimumWidth(160);
    return bar;
}

QLineEdit* NewBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setFixedWidth(56);
    return box;
}

// The label's own style sheet wins over the form's, which would otherwise make the text white like
// that of the other labels.
QLabel* ColourLabel(const char* text, const char* colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QString("QLabel { color: %1; background: white; font-weight: bold; }").arg(colour));
    return label;
}

}  // namespace

// The form frees itself on closing, and the caller's QPointer then becomes null, which is how
// AtomProperties1Click knows that it needs a new one.
TForm6::TForm6(TMainForm& main)
    : QWidget(&main, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowStaysOnTopHint),
      main_(&main) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form6");
    setWindowTitle("Atom Properties");
    QFont f("Arial");
    f.setPixelSize(12);
    setFont(f);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(navy);
    setAutoFillBackground(true);
    setStyleSheet("QLabel { color: white; }");

    Label1 = ColourLabel(" Red ", "red", this);
    Label2 = ColourLabel(" Green ", "green", this);
    Label3 = ColourLabel(" Blue ", "blue", this);
    Label4 = new QLabel("Radius in Ball Model", this);
    Label5 = new QLabel("X : Unknown Atom     Du : Dummy Atom", this);
    Label7 = new QLabel("Atom", this);
    ScrollBar1 = NewBar(this);
    ScrollBar2 = NewBar(this);
    ScrollBar3 = NewBar(this);
    ScrollBar4 = NewBar(this);
    Edit1 = NewBox(this);
    Edit2 = NewBox(this);
    Edit3 = NewBox(this);
    Edit4 = NewBox(this);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setEditable(true);
    // The text can be typed, but Enter does not add it to the list, so the list keeps just the
    // symbols of kAtomPropKeyOrder.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setStyleSheet("QComboBox { background: yellow; }");
    for (const AtomPropKey& k : kAtomPropKeyOrder) ComboBox1->addItem(k.Symbol);
    // Qt makes the first item added the current one; this puts the box back to no element. It
    // comes before the connections below, so ComboBox1Change does not run.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText("");
    Button1 = new QPushButton("Apply", this);
    Button2 = new QPushButton("Cancel", this);
    Button3 = new QPushButton("Save to AtomProp.ini", this);
    Button4 = new QPushButton("Load Default Atom Properties", this);
    Button4->setToolTip("Default values are stored in Vexel.");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* atom = new QHBoxLayout;
    atom->addWidget(Label7);
    atom->addWidget(ComboBox1);
    atom->addWidget(Label5);
    atom->addStretch();
    root->addLayout(atom);
    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ScrollBar1, 0, 1);
    grid->addWidget(Edit1, 0, 2);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(ScrollBar2, 1, 1);
    grid->addWidget(Edit2, 1, 2);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(ScrollBar3, 2, 1);
    grid->addWidget(Edit3, 2, 2);
    grid->addWidget(Label4, 3, 0, 1, 3);
    grid->addWidget(ScrollBar4, 4, 1);
    grid->addWidget(Edit4, 4, 2);
    root->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);
    auto* files = new QHBoxLayout;
    files->addWidget(Button3);
    files->addWidget(Button4);
    root->addLayout(files);

    NameControls({{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"},
                  {Label7, "Label7"}, {ScrollBar1, "ScrollBar1"}, {ScrollBar2, "ScrollBar2"},
                  {ScrollBar3, "ScrollBar3"}, {ScrollBar4, "ScrollBar4"}, {Edit1, "Edit1"}, {Edit2, "Edit2"},
                  {Edit3, "Edit3"}, {Edit4, "Edit4"}, {ComboBox1, "ComboBox1"}, {Button1, "Button1"},
                  {Button2, "Button2"}, {Button3, "Button3"}, {Button4, "Button4"}});
    // Picking from the list and typing both change the text.
    connect(ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(ScrollBar4, &QScrollBar::valueChanged, this, [this] { ScrollBar4Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

// The enum value serves as the index, so Red, Green, Blue and Ball must stay numbered 0 to 3 in
// the order of the bars. Box relies on the same order.
QScrollBar* TForm6::Bar(AtomValue which) const {
    const std::array<QScrollBar*, 4> bars = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4};
    return bars[static_cast<size_t>(which)];
}

QLineEdit* TForm6::Box(AtomValue which) const {
    const std::array<QLineEdit*, 4> boxes = {Edit1, Edit2, Edit3, Edit4};
    return boxes[static_cast<size_t>(which)];
}

// Looks up the text and not the list index, so a typed symbol counts as much as a picked one. A
// negative result means that no element matches.
int TForm6::ChosenEntry() const { return AtomPropEntryOfSymbol(ComboBox1->currentText().toStdString()); }

void TForm6::SetBarsEnabled(bool enabled) {
    for (AtomValue which : kAtomValues) Bar(which)->setEnabled(enabled);
}

// Runs at each change of the text, so while a symbol is being typed the form already looks up its
// first letter alone.
void TForm6::ComboBox1Change() {
    if (!main_) return;
    SetBarsEnabled(true);
    const int entry = ChosenEntry();
    const AtomPropertyTable& table = main_->workspace().settings.AtomProp;
    // Showing the element's values only moves the bars; the values stay exact until the user
    // moves a bar himself.
    showing_ = true;
    for (AtomValue which : kAtomValues) {
        // With no matching element the boxes go blank and the bars stay where they were.
        if (entry < 0) {
            Box(which)->clear();
            continue;
        }
        Bar(which)->setValue(ScaledBarPosition(AtomPropValue(table, entry, which), kAtomBar));
        // The text comes from the table and not from the bar, whose whole-number position may be
        // coarser than the stored value.
        Box(which)->setText(Q(AtomPropValueText(table, entry, which)));
    }
    // Without this reset BarChange would go on ignoring the user's own moves.
    showing_ = false;
}

void TForm6::ScrollBar1Change() { BarChange(AtomValue::Red); }
void TForm6::ScrollBar2Change() { BarChange(AtomValue::Green); }
void TForm6::ScrollBar3Change() { BarChange(AtomValue::Blue); }
void TForm6::ScrollBar4Change() { BarChange(AtomValue::Ball); }

// Handles a move made by the user. Element and position are read here and handed to the step by
// value, so the step itself does not touch the form.
void TForm6::BarChange(AtomValue which) {
    if (showing_ || !main_) return;
    const int position = Bar(which)->value();
    Box(which)->setText(Q(ScaledBarText(position, kAtomBar)));
    const int entry = ChosenEntry();
    TMainForm* main = main_;
    main->RunStep([main, entry, which, position] {
        Workspace& ws = main->workspace();
        SetAtomPropValue(ws.settings.AtomProp, entry, which, position);
        // Colours need no per-atom work: the atoms refer to their element's record.
        if (which == AtomValue::Ball) ApplyAtomRadii(ws);
        RedrawMainView(ws);
    });
}

// The table already holds the new values, since each bar move stored them. The radii are passed to
// the atoms once more before the form closes, and closeEvent then enables the menu item.
void TForm6::Button1Click() {
    if (main_) {
        TMainForm* main = main_;
        main->RunStep([main] {
            Workspace& ws = main->workspace();
            ApplyAtomRadii(ws);
            RedrawMainView(ws);
        });
    }
    close();
}

// Puts back the values from the opening of the form, for whichever elements were changed and also
// after the defaults were loaded. It does not write the INI file, so values saved with Button3
// stay there.
void TForm6::Button2Click() {
    if (main_) {
        TMainForm* main = main_;
        // The step uses Saved by reference and not a copy, so it must run while this form still
        // exists.
        const AtomPropertiesCopies& saved = Saved;
        main->RunStep([main, &saved] {
            Workspace& ws = main->workspace();
            // The radii go back into the table first, because ApplyAtomRadii passes the table's
            // values on to the atoms.
            RestoreBallRadii(ws.settings.AtomProp, saved);
            ApplyAtomRadii(ws);
            RestoreColors(ws.settings.AtomProp, saved);
            SetDialogItemEnabled(ws, "AtomProperties1", true);
            RedrawMainView(ws);
        });
    }
    close();
}

void TForm6::Button3Click() {
    if (!main_) return;
    TMainForm* main = main_;
    main->RunStep([main] {
        Workspace& ws = main->workspace();
        // Writes the table as it stands, with changes not yet confirmed by Apply, and leaves the
        // form open. When AtomPropIni is null nothing is written.
        if (ws.ini.AtomPropIni) WriteAtomProp(ws.settings.AtomProp, *ws.ini.AtomPropIni, ws.log);
    });
}

void TForm6::Button4Click() {
    {
        // Clearing the text would otherwise run ComboBox1Change, which enables the bars. The block
        // ends before the bars are disabled, so the next choice of an element is noticed again.
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setCurrentIndex(-1);
        ComboBox1->setEditText("");
    }
    SetBarsEnabled(false);
    for (AtomValue which : kAtomValues) Box(which)->clear();
    if (!main_) return;
    TMainForm* main = main_;
    main->RunStep([main] {
        Workspace& ws = main->workspace();
        // Replaces the values in the table, but Saved is left alone, so Cancel still returns to
        // the values from before.
        LoadDefaultAtomProperties(ws.settings.AtomProp);
        ApplyAtomRadii(ws);
        RedrawMainView(ws);
    });
}

// Every way of closing passes here. The title bar's button does nothing more than this, so changes
// made with the bars stay in force.
void TForm6::closeEvent(QCloseEvent* event) {
    if (main_) {
        SetDialogItemEnabled(main_->workspace(), "AtomProperties1", true);
        main_->MenuChanged();
    }
    event->accept();
}

void AtomProperties1Click(TMainForm& main, QPointer<TForm6>& Form6) {
    Workspace& ws = main.workspace();
    // An open form is brought to the front with its element and its Saved copies unchanged.
    if (Form6) {
        Form6->show();
        Form6->raise();
        Form6->activateWindow();
        SetDialogItemEnabled(ws, "AtomProperties1", false);
        main.MenuChanged();
        return;
    }
    // Without at least one atom no form is opened, and the menu item stays as it was.
    if (ws.mol.MaxAtmNum < 1) {
        ws.prompts->Message("Load molecular model before changing atom properties.");
        return;
    }
    Form6 = new TForm6(main);
    // Taken before the form is shown, so no bar can have changed the table yet.
    Form6->Saved = TakeAtomPropertiesCopies(ws.settings.AtomProp);
    Form6->show();
    SetDialogItemEnabled(ws, "AtomProperties1", false);
    main.MenuChanged();
}

}  // namespace vexel
