/*
 * Edits the ten values of the arrows' look while the model shows each change. Setup copies the
 * current values and then moves the bars to them; from there on every bar move goes through
 * ScrollBarChange, which writes the value into the settings or session and repaints. Apply
 * therefore has nothing left to store, while Cancel writes the copies back. The menu item stays
 * disabled as long as the dialog is open. Bars are numbered from 1 in the calls and from 0 in the
 * arrays.
 */
#include "app/ui/ArrowPropertiesDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <tuple>

#include "app/Workspace.h"
#include "app/ui/DialogRows.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {
constexpr const char* kMenuItem = "ArrowProperties1";
}

TForm35::TForm35(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ws_(ws),
      hooks_(std::move(hooks)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form35");
    setWindowTitle("Arrow Properties");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    GroupBox1 = new QGroupBox(" Arrow Shaft ", this);
    GroupBox2 = new QGroupBox(" Arrowhead ", this);
    auto* shaft = new QGridLayout(GroupBox1);
    auto* head = new QGridLayout(GroupBox2);
    Label1 = new QLabel(" Red ", this);
    Label2 = new QLabel(" Green ", this);
    Label3 = new QLabel(" Blue ", this);
    Label4 = new QLabel("Radius", this);
    Label8 = new QLabel(" Red ", this);
    Label9 = new QLabel(" Green ", this);
    Label10 = new QLabel(" Blue ", this);
    Label5 = new QLabel("Base Radius", this);
    Label6 = new QLabel("Length", this);
    Label7 = new QLabel("Dipole Moment", this);
    Label11 = new QLabel("Magnifying Factor", this);
    // Listed in the order of the bars, not of the label numbers: bars 5 to 7 take Label8 to
    // Label10, bars 8 and 9 take Label5 and Label6.
    QLabel* const labels[kArrowBarCount] = {Label1, Label2, Label3, Label4, Label8,
                                            Label9, Label10, Label5, Label6, Label11};
    auto* dipole = new QGridLayout;
    dipole->addWidget(Label7, 0, 0, 1, 3);
    for (int i = 0; i < kArrowBarCount; ++i) {
        const BarRange range = ArrowBarRange(i + 1);
        bars_[i] = MakeNumberedBar(this, i + 1, range.Min, range.Max);
        edits_[i] = MakeNumberedBox(this, i + 1);
        // Bars 1 to 4 go to the shaft, 5 to 9 to the head, and 10 below the "Dipole Moment" label.
        // For i = 6 the grid is head and the row 2, beside Label10, the head's blue.
        QGridLayout* grid = i < 4 ? shaft : i < 9 ? head : dipole;
        const int row = i < 4 ? i : i < 9 ? i - 4 : 1;
        AddBarRow(grid, row, labels[i], bars_[i], edits_[i]);
    }
    root->addWidget(GroupBox1);
    root->addWidget(GroupBox2);
    root->addLayout(dipole);
    // Addresses of the public members, so that one loop can point each ScrollBar and Edit at the
    // control made above.
    QScrollBar** named[kArrowBarCount] = {&ScrollBar1, &ScrollBar2, &ScrollBar3, &ScrollBar4, &ScrollBar5,
                                          &ScrollBar6, &ScrollBar7, &ScrollBar8, &ScrollBar9, &ScrollBar10};
    QLineEdit** boxes[kArrowBarCount] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
                                         &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    for (int i = 0; i < kArrowBarCount; ++i) {
        *named[i] = bars_[i];
        *boxes[i] = edits_[i];
    }
    // Set before the signals are connected, so this move does not write to the settings.
    ScrollBar10->setValue(1);  // design position

    std::tie(Button1, Button2) = AddApplyCancelRow(this, root);

    NameControls({{GroupBox1, "GroupBox1"}, {GroupBox2, "GroupBox2"}, {Label1, "Label1"}, {Label2, "Label2"},
                  {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"}, {Label6, "Label6"}, {Label7, "Label7"},
                  {Label8, "Label8"}, {Label9, "Label9"}, {Label10, "Label10"}, {Label11, "Label11"},
                  {Button1, "Button1"}, {Button2, "Button2"}});
    for (int i = 0; i < kArrowBarCount; ++i)
        connect(bars_[i], &QScrollBar::valueChanged, this, [this, i] { ScrollBarChange(i + 1); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TForm35* TForm35::ArrowProperties1Click(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner) {
    // One dialog per owner: a second call brings the open one forward and keeps its copies, so
    // Cancel still goes back to the first opening.
    if (TForm35* open = RaiseOpenDialog<TForm35>(owner)) return open;
    auto* form = new TForm35(ws, std::move(hooks), owner);
    form->Setup();
    form->show();
    // The hooks were moved into the form above, so the form's own member is passed here.
    SetDialogMenuItem(ws, form->hooks_, kMenuItem, false);
    return form;
}

void TForm35::Setup() {
    // Must come before the loop: setValue fires ScrollBarChange, which writes into the same
    // settings, and Cancel would otherwise restore values already changed.
    Copies = TakeArrowCopies(ws_.settings, ws_.session);
    // In the table's order; a bar moved from its design position writes its value back.
    for (int bar = 1; bar <= kArrowBarCount; ++bar) {
        QScrollBar* b = bars_[bar - 1];
        b->setValue(
            BarPosition(ArrowBarValue(ws_.settings, ws_.session, bar), ArrowBarFactor(bar), ArrowBarRange(bar)));
        // A bar already at its position sends no signal, so the text is set here and not left to
        // ScrollBarChange.
        edits_[bar - 1]->setText(QString::fromStdString(ArrowBarText(bar, b->value())));
    }
}

void TForm35::ScrollBarChange(int bar) {
    const int p = bars_[bar - 1]->value();
    edits_[bar - 1]->setText(QString::fromStdString(ArrowBarText(bar, p)));
    SetArrowBar(ws_.settings, ws_.session, bar, p);
    Redraw();
}

void TForm35::Redraw() {
    if (hooks_.FormPaint) hooks_.FormPaint();
}

// The bars have already stored their values, so closing is enough.
void TForm35::Button1Click() { close(); }

void TForm35::Button2Click() {
    RestoreArrowCopies(ws_.settings, ws_.session, Copies);
    SetDialogMenuItem(ws_, hooks_, kMenuItem, true);
    Redraw();
    close();
}

// The title bar's close button ends here too. It restores nothing, so the changes stay as with
// Apply.
void TForm35::closeEvent(QCloseEvent* event) {
    SetDialogMenuItem(ws_, hooks_, kMenuItem, true);
    event->accept();
}

}  // namespace vexel
