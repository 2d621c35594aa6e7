/*
 * Places and sizes a box with six bars and saves its corners as a PDB file. A moved bar writes its
 * value into the shared globals and its text box, then CalcVert turns centre and half edges into
 * the corner points in viewState.BoxVertex and repaints; the save button writes those same points.
 * The half edges hX, hY and hZ must be brought in line with the sizes before CalcVert runs.
 * ShowBox is on from FormCreate until the window closes.
 */
#include "edit/ui/BoxDrawer.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>

#include "app/ViewToolRules.h"
#include "app/ui/DialogRows.h"
#include "platform/Text.h"
#include "settings/ExceptionReport.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {

QScrollBar* Bar(QWidget* parent, int min, int max, int position) {
    return MakeToolBar(parent, min, max, position, 220);
}

QLineEdit* Box(QWidget* parent) { return MakeReadOnlyBox(parent, 70); }

// Bars and boxes are paired by position, so the caller has to list both in the order X, Y, Z to
// match the row labels.
QGroupBox* BarGroup(QWidget* parent, const char* title, QScrollBar* const (&bars)[3], QLineEdit* const (&boxes)[3]) {
    auto* group = new QGroupBox(title, parent);
    auto* grid = new QGridLayout(group);
    const char* axes[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) AddBarRow(grid, k, new QLabel(axes[k], group), bars[k], boxes[k]);
    return group;
}

}  // namespace

TForm165::TForm165(ToolWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)) {
    // The window deletes itself once a close is accepted, so a pointer to it must not be used
    // after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form165");
    setWindowTitle("Box Drawer");
    auto* root = new QVBoxLayout(this);
    // Bars count in tenths: -500 to 500 stands for a centre from -50.0 to 50.0.
    ScrollBar1 = Bar(this, -500, 500, 0);
    ScrollBar2 = Bar(this, -500, 500, 0);
    ScrollBar3 = Bar(this, -500, 500, 0);
    // An edge cannot be negative, so these bars start at 0; 500 stands for 50.0 and the initial
    // 150 for 15.0.
    ScrollBar4 = Bar(this, 0, 500, 150);
    ScrollBar5 = Bar(this, 0, 500, 150);
    ScrollBar6 = Bar(this, 0, 500, 150);
    Edit1 = Box(this), Edit2 = Box(this), Edit3 = Box(this), Edit4 = Box(this), Edit5 = Box(this), Edit6 = Box(this);
    root->addWidget(BarGroup(this, "Center Coordinates", {ScrollBar1, ScrollBar2, ScrollBar3}, {Edit1, Edit2, Edit3}));
    root->addWidget(BarGroup(this, "Edge Length", {ScrollBar4, ScrollBar5, ScrollBar6}, {Edit4, Edit5, Edit6}));
    Button1 = new QPushButton("Save the Box as PDB file", this);
    root->addWidget(Button1);

    NameControls({{ScrollBar1, "ScrollBar1"}, {ScrollBar2, "ScrollBar2"}, {ScrollBar3, "ScrollBar3"},
                  {ScrollBar4, "ScrollBar4"}, {ScrollBar5, "ScrollBar5"}, {ScrollBar6, "ScrollBar6"},
                  {Edit1, "Edit1"}, {Edit2, "Edit2"}, {Edit3, "Edit3"}, {Edit4, "Edit4"}, {Edit5, "Edit5"},
                  {Edit6, "Edit6"}, {Button1, "Button1"}});
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(ScrollBar4, &QScrollBar::valueChanged, this, [this] { ScrollBar4Change(); });
    connect(ScrollBar5, &QScrollBar::valueChanged, this, [this] { ScrollBar5Change(); });
    connect(ScrollBar6, &QScrollBar::valueChanged, this, [this] { ScrollBar6Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // This has to come last: it fills the bars and boxes made above, and a bar it moves runs the
    // handler connected above.
    FormCreate();
}

// Takes over the centre and size held in the globals, so a box set in an earlier window comes
// back.
void TForm165::FormCreate() {
    MainWindowGlobals& g = ctx_.ws.globals;
    // CalcVert reads the half edges, so they are derived from the sizes before it is called.
    hX = g.BoxSizeX / 2;
    hY = g.BoxSizeY / 2;
    hZ = g.BoxSizeZ / 2;
    CalcVert();
    ctx_.ws.viewState.ShowBox = true;
    // The boxes first: a bar that moves writes its own value over its box.
    const double values[6] = {g.BoxCenterX, g.BoxCenterY, g.BoxCenterZ, g.BoxSizeX, g.BoxSizeY, g.BoxSizeZ};
    // The six values were copied beforehand because a moving bar writes its global. A bar already
    // at its position emits no signal, so that box and global keep the stored value unrounded.
    QLineEdit* boxes[6] = {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6};
    QScrollBar* bars[6] = {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6};
    for (int k = 0; k < 6; ++k) {
        boxes[k]->setText(QString::fromStdString(FloatToStr(values[k])));
        bars[k]->setValue(BarPosition(values[k], 10, bars[k]->minimum(), bars[k]->maximum()));
    }
}

void TForm165::CalcVert() {
    const MainWindowGlobals& g = ctx_.ws.globals;
    // The qualifier is needed: inside the class a plain CalcVert would find the member, which
    // hides the free function of the same name.
    vexel::CalcVert(ctx_.ws.viewState.BoxVertex, g.BoxCenterX, g.BoxCenterY, g.BoxCenterZ, hX, hY, hZ);
    if (ctx_.ws.view.FormPaint) ctx_.ws.view.FormPaint();
}

// The centre is a reference into the globals, so CalcVert sees the new value at once. A bar at -37
// gives -3.7; dividing by 10.0 and not 10 keeps the decimal.
void TForm165::CentreBarChange(QScrollBar* bar, QLineEdit* box, double& centre) {
    centre = bar->value() / 10.0;
    box->setText(QString::fromStdString(FloatToStr(centre)));
    CalcVert();
}

// Works like CentreBarChange but also renews the half edge, which must precede CalcVert or the box
// is drawn with the old length. A bar at 120 gives size 12 and half 6.
void TForm165::EdgeBarChange(QScrollBar* bar, QLineEdit* box, double& size, double& half) {
    size = bar->value() / 10.0;
    box->setText(QString::fromStdString(FloatToStr(size)));
    half = size / 2;
    CalcVert();
}

void TForm165::ScrollBar1Change() { CentreBarChange(ScrollBar1, Edit1, ctx_.ws.globals.BoxCenterX); }
void TForm165::ScrollBar2Change() { CentreBarChange(ScrollBar2, Edit2, ctx_.ws.globals.BoxCenterY); }
void TForm165::ScrollBar3Change() { CentreBarChange(ScrollBar3, Edit3, ctx_.ws.globals.BoxCenterZ); }
// The half edge passed must belong to the same axis as the size, or the drawn box and the stored
// size drift apart.
void TForm165::ScrollBar4Change() { EdgeBarChange(ScrollBar4, Edit4, ctx_.ws.globals.BoxSizeX, hX); }
void TForm165::ScrollBar5Change() { EdgeBarChange(ScrollBar5, Edit5, ctx_.ws.globals.BoxSizeY, hY); }
void TForm165::ScrollBar6Change() { EdgeBarChange(ScrollBar6, Edit6, ctx_.ws.globals.BoxSizeZ, hZ); }

// Saves the corners as CalcVert last left them. Standard exceptions are caught here and reported,
// since Qt does not support exceptions leaving a slot.
void TForm165::Button1Click() {
    Workspace& ws = ctx_.ws;
    try {
        SaveBoxAsPdb(ws.viewState.BoxVertex, ws.mol.CurrentFileName, ws.settings.CurrDirPDB, *ws.prompts);
    } catch (const std::exception& e) {
        ReportException(e.what(), ws.settings, ws.log, *ws.prompts);
    }
}

void TForm165::closeEvent(QCloseEvent* event) {
    // The flag keeps a second close event from repeating the teardown and calling Closed twice.
    // ShowBox is cleared before the repaint so that the box disappears from the view.
    if (!closed_) {
        closed_ = true;
        ctx_.ws.viewState.ShowBox = false;
        if (ctx_.ws.view.FormPaint) ctx_.ws.view.FormPaint();
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

}  // namespace vexel
