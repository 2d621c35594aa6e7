/*
 * Lets the user change the look and the range of the atom labels while the view follows at once.
 * LabelProperties1Click opens the dialog or raises the open one, and Setup fills the controls
 * after keeping copies for Cancel. From then on a moved bar or an edited range is written straight
 * to the settings or the molecule and repainted, so Apply has nothing left to store. Cancel writes
 * the copies back. The menu item is disabled while the dialog is open, and closeEvent enables it
 * again.
 */
#include "app/ui/LabelPropertiesDialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>
#include <tuple>

#include "app/Workspace.h"
#include "app/ui/DialogRows.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {
constexpr const char* kMenuItem = "LabelProperties1";
}

TForm56::TForm56(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      ws_(ws),
      hooks_(std::move(hooks)) {
    // Closing destroys the dialog, so the next opening builds a new one with new copies.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form56");
    setWindowTitle("Label Properties");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    root->addLayout(grid);
    Label4 = new QLabel("Label Color", this);
    Label5 = new QLabel("Label Position", this);
    Label1 = new QLabel(" Red ", this);
    Label2 = new QLabel(" Green ", this);
    Label3 = new QLabel(" Blue ", this);
    Label7 = new QLabel("dX", this);
    Label8 = new QLabel("dY", this);
    Label9 = new QLabel("dZ", this);
    Label6 = new QLabel("Label Size", this);
    QLabel* const labels[kLabelBarCount] = {Label1, Label2, Label3, Label7, Label8, Label9, Label6};
    int row = 0;
    // Bars count from 1 in the rules but from 0 in the arrays, hence i + 1. The headings take grid
    // rows of their own: Label4 is in row 0 with bars 1 to 3 in rows 1 to 3, then Label5 is in row
    // 4 with the other four bars in rows 5 to 8.
    for (int i = 0; i < kLabelBarCount; ++i) {
        if (i == 0) grid->addWidget(Label4, row++, 0, 1, 3);
        if (i == 3) grid->addWidget(Label5, row++, 0, 1, 3);
        const BarRange range = LabelBarRange(i + 1);
        bars_[i] = MakeNumberedBar(this, i + 1, range.Min, range.Max);
        edits_[i] = MakeNumberedBox(this, i + 1);
        AddBarRow(grid, row++, labels[i], bars_[i], edits_[i]);
    }
    ScrollBar1 = bars_[0], ScrollBar2 = bars_[1], ScrollBar3 = bars_[2], ScrollBar4 = bars_[3];
    ScrollBar5 = bars_[4], ScrollBar6 = bars_[5], ScrollBar7 = bars_[6];
    Edit1 = edits_[0], Edit2 = edits_[1], Edit3 = edits_[2], Edit4 = edits_[3];
    Edit5 = edits_[4], Edit6 = edits_[5], Edit7 = edits_[6];
    ScrollBar7->setValue(50);  // design position

    auto* range = new QHBoxLayout;
    Label10 = new QLabel(" Show Labels ", this);
    Label11 = new QLabel("from", this);
    Label12 = new QLabel("to", this);
    ComboBox1 = new QComboBox(this);
    ComboBox2 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2->setObjectName("ComboBox2");
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        box->setEditable(true);
        // Pressing Enter must not add typed text to the list, because Setup picks entries by their
        // index.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(80);
    }
    ComboBox1->setEditText("ComboBox1");
    ComboBox2->setEditText("ComboBox2");
    range->addWidget(Label10);
    range->addWidget(Label11);
    range->addWidget(ComboBox1);
    range->addWidget(Label12);
    range->addWidget(ComboBox2);
    root->addLayout(range);

    std::tie(Button1, Button2) = AddApplyCancelRow(this, root);

    NameControls({{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"},
                  {Label6, "Label6"}, {Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"},
                  {Label10, "Label10"}, {Label11, "Label11"}, {Label12, "Label12"}, {Button1, "Button1"},
                  {Button2, "Button2"}});
    // Connected after the design positions, so only the launcher's moves write back.
    for (int i = 0; i < kLabelBarCount; ++i)
        connect(bars_[i], &QScrollBar::valueChanged, this, [this, i] { BarChange(i + 1); });
    // A choice from the list or typing runs the range rule; a choice from code does not.
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        connect(box, &QComboBox::textActivated, this, [this] { RangeChange(); });
        connect(box->lineEdit(), &QLineEdit::textEdited, this, [this] { RangeChange(); });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TForm56* TForm56::LabelProperties1Click(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner) {
    if (TForm56* open = RaiseOpenDialog<TForm56>(owner)) return open;
    auto* form = new TForm56(ws, std::move(hooks), owner);
    form->Setup();
    form->show();
    // The hooks were moved into the form above, so the form's own copy is used here; the parameter
    // no longer holds them.
    SetDialogMenuItem(ws, form->hooks_, kMenuItem, false);
    return form;
}

void TForm56::Setup() {
    const Settings& s = ws_.settings;
    // This must come before the bars move: their handlers write to the settings, and copies taken
    // later would hold those values instead of the ones Cancel has to bring back.
    Copies = TakeLabelCopies(s, ws_.mol);
    // Each bar moved from its design position runs its rule, which writes the bar's value back.
    for (int bar = 1; bar <= kLabelBarCount; ++bar) {
        QScrollBar* b = bars_[bar - 1];
        // A scroll bar signals only a real change of value. The size bar stands at 50 already, so
        // a position of 50 runs no handler; the text is therefore set directly on the next line.
        b->setValue(BarPosition(LabelBarValue(s, bar), 100, LabelBarRange(bar)));
        edits_[bar - 1]->setText(QString::fromStdString(LabelBarText(bar, b->value())));
    }
    const Molecule& m = ws_.mol;
    QStringList numbers;
    // Entry 0 reads "1", so an index is one less than the number shown: a tmpL of 4 selects "5".
    // Without atoms both lists stay empty.
    for (int i = 1; i <= m.MaxAtmNum; ++i) numbers << QString::number(i);
    const QSignalBlocker block1(ComboBox1), block2(ComboBox2);
    ComboBox1->addItems(numbers);
    ComboBox2->addItems(numbers);
    if (Copies.tmpL >= 0) {
        ComboBox1->setCurrentIndex(Copies.tmpL);
        ComboBox2->setCurrentIndex(Copies.tmpH);
    } else {
        // Filling an empty combo box makes its first entry current. Index -1 undoes that and
        // clears the text, so the captions have to be set after it.
        ComboBox1->setCurrentIndex(-1);
        ComboBox2->setCurrentIndex(-1);
        ComboBox1->setEditText("ComboBox1");
        ComboBox2->setEditText("ComboBox2");
    }
}

// Takes the bar number from 1. The setting is stored before the repaint, so the view is drawn with
// the new value.
void TForm56::BarChange(int bar) {
    const int p = bars_[bar - 1]->value();
    edits_[bar - 1]->setText(QString::fromStdString(LabelBarText(bar, p)));
    SetLabelBar(ws_.settings, bar, p);
    Redraw();
}

// Either box runs this, and both texts are read each time because the range needs its two ends. An
// exception goes to the hook instead of into Qt's event loop, and the view is then not repainted.
void TForm56::RangeChange() {
    try {
        ApplyLabelRangeTexts(ws_.mol, ComboBox1->currentText().toStdString(), ComboBox2->currentText().toStdString());
    } catch (const std::exception& e) {
        if (hooks_.ExceptionHandler) hooks_.ExceptionHandler(e.what());
        return;
    }
    Redraw();
}

void TForm56::Redraw() {
    if (hooks_.FormPaint) hooks_.FormPaint();
}

// The changes are already in force, so closing is enough; closeEvent takes care of the menu item.
void TForm56::Button1Click() { close(); }

// Restores first and repaints after, so the view shows the old labels again. The bars are not
// moved back, since the dialog closes at once. The close passes through closeEvent, which enables
// the menu item a second time with the same result.
void TForm56::Button2Click() {
    RestoreLabelCopies(ws_.settings, ws_.mol, Copies);
    SetDialogMenuItem(ws_, hooks_, kMenuItem, true);
    Redraw();
    close();
}

// The title bar's close button, Apply and Cancel all lead here, so the menu item cannot stay
// disabled after the dialog is closed. Closing by the title bar keeps the changes, as Apply does.
void TForm56::closeEvent(QCloseEvent* event) {
    SetDialogMenuItem(ws_, hooks_, kMenuItem, true);
    event->accept();
}

}  // namespace vexel
