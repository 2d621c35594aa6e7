/*
 * Moves and tilts the second molecule by scroll bars and either keeps or undoes the result. The
 * constructor saves the coordinates before any bar is connected; each bar movement then becomes a
 * difference from the last position, which PositioningScrollBarChange applies, and the boxes are
 * refilled from the session's pivot and tilt sums. Apply and Cancel settle the session state, set
 * finished_ and close, while the close box reaches closeEvent with finished_ still false and gets
 * its own treatment there. The changes to model, session and view made by the handlers run as
 * steps through RunToEnd.
 */
#include "edit/ui/PositionTiltWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

#include "app/Workspace.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kPi = 3.141592653589793;
// Bar limits in the order of the ComboBox1 items, each 100 times the bound in the label: "-10 to
// 10" is 1000 and "-300 to 300" is 30000. An item added to one list needs its partner in the
// other.
constexpr int kRanges[8] = {1000, 2000, 3000, 4000, 5000, 10000, 20000, 30000};

QLabel* AxisLabel(QWidget* parent, const char* text, const char* colour) {
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QString("color: %1; font-weight: bold;").arg(colour));
    return l;
}

}  // namespace

TForm18::TForm18(Workspace& ws, StepRunner runStep, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint),
      ws_(ws),
      runStep_(std::move(runStep)) {
    SetUpToolWindow(this, "Form18", "Adjust Position/Tilting Angles");
    const char* axes[3] = {"X", "Y", "Z"};
    const char* colours[3] = {"#c8c800", "red", "#00c000"};
    for (int i = 0; i < 6; ++i) {
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(QString("ScrollBar%1").arg(i + 1));
        // The position bars start with the limits of the first ComboBox1 item, kRanges[0]; the
        // tilt bars span -180 to 180 and are not touched by the range choice.
        bar->setRange(i < 3 ? -1000 : -180, i < 3 ? 1000 : 180);
        bar->setPageStep(10);
        bar->setMinimumWidth(220);
        ScrollBars[static_cast<size_t>(i)] = bar;
        auto* box = new QLineEdit(this);
        box->setObjectName(QString("Edit%1").arg(i + 1));
        box->setFixedWidth(90);
        Edits[static_cast<size_t>(i)] = box;
    }
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    for (const char* item : {"-10 to 10", "-20 to 20", "-30 to 30", "-40 to 40", "-50 to 50", "-100 to 100",
                             "-200 to 200", "-300 to 300"})
        ComboBox1->addItem(item);
    CheckBox2 = new QCheckBox("Fine Adjustment", this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox("Different Colors for Two Molecules", this);
    CheckBox3->setObjectName("CheckBox3");
    const char* views[6] = {"X axis", "Y axis", "Z axis", "-X axis", "-Y axis", "-Z axis"};
    for (int i = 0; i < 6; ++i) {
        auto* b = new QRadioButton(views[i], this);
        b->setObjectName(QString("RadioButton%1").arg(i + 1));
        RadioButtons[static_cast<size_t>(i)] = b;
    }
    Button1 = new QPushButton("Apply", this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Cancel", this);
    Button2->setObjectName("Button2");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(new QLabel("If the second molecule exists,  new position", this));
    root->addWidget(new QLabel("and tilting angles are applied only to it.", this));
    auto* position = new QGroupBox("Position in the global cartesian coordinates.", this);
    auto* pg = new QGridLayout(position);
    pg->addWidget(new QLabel("Angstrom", this), 0, 2);
    auto* tilt = new QGroupBox("Tilting Angles in the local cartesian coordinates.", this);
    auto* tg = new QGridLayout(tilt);
    tg->addWidget(new QLabel("Degrees", this), 0, 2);
    // Row 0 holds the unit heading, so axis i goes to row i + 1; index i is its position bar and i
    // + 3 its tilt bar. Adding the controls to a group box's layout also makes that box their
    // parent.
    for (int i = 0; i < 3; ++i) {
        pg->addWidget(AxisLabel(this, axes[i], colours[i]), i + 1, 0);
        pg->addWidget(ScrollBars[static_cast<size_t>(i)], i + 1, 1);
        pg->addWidget(Edits[static_cast<size_t>(i)], i + 1, 2);
        tg->addWidget(AxisLabel(this, axes[i], colours[i]), i + 1, 0);
        tg->addWidget(ScrollBars[static_cast<size_t>(i + 3)], i + 1, 1);
        tg->addWidget(Edits[static_cast<size_t>(i + 3)], i + 1, 2);
    }
    pg->addWidget(new QLabel("Range", this), 4, 0);
    pg->addWidget(ComboBox1, 4, 1);
    root->addWidget(position);
    root->addWidget(CheckBox2);
    root->addWidget(tilt);
    auto* view = new QGroupBox("View along", this);
    auto* vg = new QGridLayout(view);
    for (int i = 0; i < 6; ++i) vg->addWidget(RadioButtons[static_cast<size_t>(i)], i / 3, i % 3);
    root->addWidget(view);
    root->addWidget(CheckBox3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);

    // FormCreate.
    saved_ = SaveSecondCoordinates(ws_.mol);
    // Set before toggled is connected below; otherwise a checked menu item would run
    // CheckBox3Click and repaint while the window is still being built.
    CheckBox3->setChecked(ws_.menuItems["DifferentColorforEachMolecule1"].Checked);

    for (int i = 0; i < 6; ++i)
        connect(ScrollBars[static_cast<size_t>(i)], &QScrollBar::valueChanged, this,
                [this, i](int p) { ScrollBarChange(i + 1, p); });
    // activated comes from a choice by the user, not from setting the index in code.
    connect(ComboBox1, &QComboBox::activated, this, &TForm18::ComboBox1Change);
    for (int i = 0; i < 6; ++i)
        connect(RadioButtons[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i + 1); });
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm18::CheckBox3Click);
    connect(Button1, &QPushButton::clicked, this, &TForm18::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm18::Button2Click);
}

ModelContext TForm18::Ctx() { return ws_.Context(); }

// Turns an absolute bar position into a movement. Going from 10 to 25 passes a change of 15, and
// back to 10 passes -15. The check box for fine adjustment is read at each movement, so toggling
// it moves nothing by itself and affects only later changes.
void TForm18::ScrollBarChange(int bar, int position) {
    if (bar < 1 || bar > 6) return;
    const size_t i = static_cast<size_t>(bar - 1);
    const int change = position - static_cast<int>(lastPosition_[i]);
    RunToEnd(runStep_, [&] {
        ModelContext ctx = Ctx();
        PositioningScrollBarChange(ctx, bar, change, CheckBox2->isChecked());
    });
    // Stored only after the step has used the old value; the next movement is measured from here.
    lastPosition_[i] = position;
    ShowBoxes(bar);
}

// Fills the one box that belongs to the moved bar, reading the session after the step and not the
// bar, so the box shows where the pivot or the tilt sum really ended.
void TForm18::ShowBoxes(int bar) {
    const SessionState& s = ws_.session;
    if (bar <= 3) {
        const double pivot[3] = {s.PivotX, s.PivotY, s.PivotZ};
        // The pivot's coordinate itself, not the distance moved: with PivotX at 2.5 before any
        // shift, the box starts from there and not from 0.
        Edits[static_cast<size_t>(bar - 1)]->setText(Latin1Text(FloatToStr(pivot[bar - 1])));
        return;
    }
    // The y sum is stored negated: all three boxes show the bars' movement with one sign.
    const double shown[3] = {s.SecondTiltX * 180 / kPi, -s.SecondTiltY * 180 / kPi, s.SecondTiltZ * 180 / kPi};
    // Radians become degrees: a SecondTiltX of kPi / 2 shows 90, and a stored SecondTiltY of -kPi
    // / 6 shows 30. Bars 4 to 6 map to entries 0 to 2.
    Edits[static_cast<size_t>(bar - 1)]->setText(Latin1Text(FloatToStr(shown[bar - 4])));
}

void TForm18::ComboBox1Change(int index) {
    if (index < 0 || index > 7) return;
    const int r = kRanges[index];
    // Min before max; a bar outside the narrower range moves to its end, which is a step.
    for (int i = 0; i < 3; ++i) {
        // Narrowing can move atoms. With the bar at 1500 in the 2000 range, choosing the first
        // item sets the maximum to 1000, the bar drops to 1000, and ScrollBarChange runs with a
        // change of -500.
        QScrollBar* bar = ScrollBars[static_cast<size_t>(i)];
        bar->setMinimum(-r);
        bar->setMaximum(r);
    }
}

void TForm18::RadioButtonClick(int button) {
    const double c = 0.707106781;
    // Same order as the button captions, X, Y, Z and then their negatives, so button 4 (-X axis)
    // takes q[3].
    const TQuaternion q[6] = {{c, 0, -c, 0}, {c, c, 0, 0}, {1, 0, 0, 0}, {c, 0, c, 0}, {c, -c, 0, 0}, {0, 0, 1, 0}};
    if (button < 1 || button > 6) return;
    RunToEnd(runStep_, [&] {
        SetOrientation(ws_.viewState, q[button - 1]);
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
}

void TForm18::CheckBox3Click(bool checked) {
    RunToEnd(runStep_, [&] {
        // The menu item holds the setting and the check box only writes to it, so the mark must be
        // in place before the repaint.
        ws_.menuItems["DifferentColorforEachMolecule1"].Checked = checked;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
}

// Keeps the atoms where they are and clears the record of how they got there: the shift and tilt
// steps and the tilt sums. Unlike Cancel, it leaves the pivot alone.
void TForm18::Button1Click() {
    RunToEnd(runStep_, [&] {
        SessionState& s = ws_.session;
        s.SecondShiftStep[0] = s.SecondShiftStep[1] = s.SecondShiftStep[2] = 0;
        s.SecondTiltStepX = s.SecondTiltStepY = s.SecondTiltStepZ = 0;
        s.SecondTiltX = s.SecondTiltY = s.SecondTiltZ = 0;
        ws_.menu.ShowCoordinateAxis1.Checked = false;
        // These flags are dropped because exact copies of the coordinates no longer fit moved
        // atoms. The Cancel step has no such lines, as it puts the atoms back.
        s.HasGamessPreciseCoords = false;
        ws_.mol.HasInputCoords = false;
        s.FromUTChemOutput = false;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
    lastPosition_.fill(0);
    // Must be set before close(), since closeEvent would otherwise treat this as the close box and
    // run ClosePositioningByFrame as well.
    finished_ = true;
    close();
}

void TForm18::Button2Click() {
    RunToEnd(runStep_, [&] {
        ModelContext ctx = Ctx();
        // Restores from the copy taken when the window was built, so all movements since then are
        // undone together, not just the last one.
        CancelPositioning(ctx, saved_);
        SessionState& s = ws_.session;
        s.SecondShiftStep[0] = s.SecondShiftStep[1] = s.SecondShiftStep[2] = 0;
        s.SecondTiltStepX = s.SecondTiltStepY = s.SecondTiltStepZ = 0;
        s.SecondTiltX = s.SecondTiltY = s.SecondTiltZ = 0;
        s.PivotX = s.PivotY = s.PivotZ = 0;
        ws_.menu.ShowCoordinateAxis1.Checked = false;
        ws_.menu.AdjustRelativeDistance1.Enabled = true;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
    lastPosition_.fill(0);
    finished_ = true;
    close();
}

void TForm18::CloseForNewModel() {
    // Makes closeEvent skip ClosePositioningByFrame, which would use saved_ from the old model;
    // the axes, projection and menu item are still put in order.
    finished_ = true;
    close();
}

void TForm18::closeEvent(QCloseEvent* event) {
    // Lets the cleanup run once, however many close events arrive; later ones are simply accepted.
    if (!closed_) {
        closed_ = true;
        RunToEnd(runStep_, [&] {
            // The close box keeps the moved atoms like "Apply"; their exact copies no longer fit.
            if (!finished_) {
                ModelContext ctx = Ctx();
                ClosePositioningByFrame(ctx, saved_);
            }
            ws_.menu.ShowCoordinateAxis1.Checked = false;
            // The projection again follows the check mark of its menu item, whichever way the
            // window was closed, and it is set before the repaint that shows it.
            ws_.viewState.OrthographicProjection = ws_.menuItems["OrthographicProjection1"].Checked;
            ws_.menu.AdjustRelativeDistance1.Enabled = true;
            if (ws_.view.FormPaint) ws_.view.FormPaint();
        });
    }
    event->accept();
}

}  // namespace vexel
