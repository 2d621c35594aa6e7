#include "app/ui/ArrowPropertiesDialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Workspace.h"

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
    QLabel* const labels[kArrowBarCount] = {Label1, Label2, Label3, Label4, Label8,
                                            Label9, Label10, Label5, Label6, Label11};
    auto* dipole = new QGridLayout;
    dipole->addWidget(Label7, 0, 0, 1, 3);
    for (int i = 0; i < kArrowBarCount; ++i) {
        const BarRange range = ArrowBarRange(i + 1);
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString("ScrollBar%1").arg(i + 1));
        bar->setRange(range.Min, range.Max);
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setMinimumWidth(200);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("Edit%1").arg(i + 1));
        edit->setFixedWidth(60);
        QGridLayout* grid = i < 4 ? shaft : i < 9 ? head : dipole;
        const int row = i < 4 ? i : i < 9 ? i - 4 : 1;
        grid->addWidget(labels[i], row, 0);
        grid->addWidget(bar, row, 1);
        grid->addWidget(edit, row, 2);
        bars_[i] = bar;
        edits_[i] = edit;
    }
    root->addWidget(GroupBox1);
    root->addWidget(GroupBox2);
    root->addLayout(dipole);
    QScrollBar** named[kArrowBarCount] = {&ScrollBar1, &ScrollBar2, &ScrollBar3, &ScrollBar4, &ScrollBar5,
                                          &ScrollBar6, &ScrollBar7, &ScrollBar8, &ScrollBar9, &ScrollBar10};
    QLineEdit** boxes[kArrowBarCount] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5,
                                         &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    for (int i = 0; i < kArrowBarCount; ++i) {
        *named[i] = bars_[i];
        *boxes[i] = edits_[i];
    }
    ScrollBar10->setValue(1);  // design position

    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Apply", this);
    Button2 = new QPushButton("Cancel", this);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);

    for (int i = 0; i < kArrowBarCount; ++i)
        connect(bars_[i], &QScrollBar::valueChanged, this, [this, i] { ScrollBarChange(i + 1); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

TForm35* TForm35::ArrowProperties1Click(Workspace& ws, PropertiesDialogHooks hooks, QWidget* owner) {
    for (TForm35* open : owner->findChildren<TForm35*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (open->isVisible()) {
            open->raise();
            open->activateWindow();
            return open;
        }
    }
    auto* form = new TForm35(ws, std::move(hooks), owner);
    form->Setup();
    form->show();
    ws.menuItems[kMenuItem].Enabled = false;
    if (form->hooks_.MenuChanged) form->hooks_.MenuChanged();
    return form;
}

void TForm35::Setup() {
    Copies = TakeArrowCopies(ws_.settings, ws_.session);
    // In the table's order; a bar moved from its design position writes its value back.
    for (int bar = 1; bar <= kArrowBarCount; ++bar) {
        QScrollBar* b = bars_[bar - 1];
        b->setValue(
            BarPosition(ArrowBarValue(ws_.settings, ws_.session, bar), ArrowBarFactor(bar), ArrowBarRange(bar)));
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

void TForm35::Button1Click() { close(); }

void TForm35::Button2Click() {
    RestoreArrowCopies(ws_.settings, ws_.session, Copies);
    ws_.menuItems[kMenuItem].Enabled = true;
    if (hooks_.MenuChanged) hooks_.MenuChanged();
    Redraw();
    close();
}

void TForm35::closeEvent(QCloseEvent* event) {
    ws_.menuItems[kMenuItem].Enabled = true;
    if (hooks_.MenuChanged) hooks_.MenuChanged();
    event->accept();
}

}  // namespace vexel
