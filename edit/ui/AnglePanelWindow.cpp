/*
 * Builds the slider panel for group moves and ties it to the panel state in the workspace. A
 * slider or button handler runs its rule as a step through Run, and ShowState then copies the
 * state back into the controls, so the state decides what is shown. BindGroupMoveCommands creates
 * the panel once, gives the workspace the callbacks that show and hide it, and binds the menu
 * items of the move modes.
 */
#include "edit/ui/AnglePanelWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/DialogRows.h"
#include "app/ui/MainForm.h"
#include "edit/GroupMoves.h"
#include "edit/ui/ToolWindowSetup.h"

namespace vexel {

// A fixed border with only the close box; above the main window while a move is under way.
constexpr Qt::WindowFlags kPanelFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

TForm17::TForm17(Workspace& ws, std::function<void(const std::function<void()>&)> runStep, QWidget* owner)
    : QWidget(owner, kPanelFlags), ws_(ws), runStep_(std::move(runStep)) {
    setObjectName("Form17");
    setWindowTitle("Angle / Length Modification Panel");
    auto* root = new QVBoxLayout(this);
    // The window follows the size its layout asks for and cannot be resized by the user.
    root->setSizeConstraint(QLayout::SetFixedSize);

    auto* grid = new QGridLayout;
    CheckBox1 = new QCheckBox("Fine adjustment", this);
    CheckBox1->setObjectName("CheckBox1");
    grid->addWidget(CheckBox1, 0, 0, 1, 2);
    grid->addWidget(new QLabel("Differentials", this), 0, 2);

    ScrollBar1 = MakeToolBar(this, -180, 180, 0, 180);
    ScrollBar1->setObjectName("ScrollBar1");
    // Stays disabled until ShowState takes over the enabled flag of the panel state.
    ScrollBar1->setEnabled(false);
    Edit1 = MakeReadOnlyBox(this, 120);
    Edit1->setObjectName("Edit1");
    Edit1->setText("0");
    grid->addWidget(new QLabel("Bond, Dihedral\nor Rotation Angle", this), 1, 0);
    grid->addWidget(ScrollBar1, 1, 1);
    grid->addWidget(Edit1, 1, 2);
    grid->addWidget(new QLabel("degrees", this), 1, 3);

    ScrollBar2 = MakeToolBar(this, -100, 100, 0, 180);
    ScrollBar2->setObjectName("ScrollBar2");
    Edit2 = MakeReadOnlyBox(this, 120);
    Edit2->setObjectName("Edit2");
    Edit2->setText("0");
    grid->addWidget(new QLabel("Bond Length or\nInteratomic Distance", this), 2, 0);
    grid->addWidget(ScrollBar2, 2, 1);
    grid->addWidget(Edit2, 2, 2);
    grid->addWidget(new QLabel("Angstrom", this), 2, 3);

    Edit3 = MakeReadOnlyBox(this, 120);
    Edit3->setObjectName("Edit3");
    grid->addWidget(new QLabel("Current Value", this), 3, 1, Qt::AlignRight);
    grid->addWidget(Edit3, 3, 2);
    root->addLayout(grid);

    const auto [apply, cancel] = AddApplyCancelRow(this, root);
    Button1 = apply;
    Button1->setObjectName("Button1");
    Button2 = cancel;
    Button2->setObjectName("Button2");

    // A bar runs its rule only when its position changes, as the user moves it.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm17::ShowState() {
    const AnglePanelState& p = ws_.edit.panel;
    // Setting a bar or the check box would otherwise emit its change signal, which would run the
    // move rule again and come back here through Run. The blockers last until the function
    // returns, so they must stand before the first setter.
    const QSignalBlocker b1(ScrollBar1), b2(ScrollBar2), b3(CheckBox1);
    CheckBox1->setChecked(p.CheckBox1);
    ScrollBar1->setEnabled(p.ScrollBar1Enabled);
    ScrollBar1->setValue(p.ScrollBar1Position);
    ScrollBar2->setEnabled(p.ScrollBar2Enabled);
    ScrollBar2->setValue(p.ScrollBar2Position);
    Edit1->setText(Latin1Text(p.Edit1));
    Edit2->setText(Latin1Text(p.Edit2));
    Edit3->setText(Latin1Text(p.Edit3));
}

// The rule may change positions, texts or enabled flags in the panel state, so the controls are
// refreshed after each step.
void TForm17::Run(const std::function<void()>& step) {
    RunToEnd(runStep_, step);
    ShowState();
}

void TForm17::ScrollBar1Change() {
    // Read before the step and captured by value, so the rule gets the position the user chose
    // even if the bar is set again before the step runs.
    const int position = ScrollBar1->value();
    Run([this, position] {
        // Built inside the step, so the context is taken when the rule runs and not when the
        // signal arrives.
        EditContext ctx = ws_.EditCtx();
        Form17ScrollBar1Change(ctx, position);
    });
}

void TForm17::ScrollBar2Change() {
    const int position = ScrollBar2->value();
    Run([this, position] {
        EditContext ctx = ws_.EditCtx();
        Form17ScrollBar2Change(ctx, position);
    });
}

// Only records the setting. No step runs and no atom moves until a bar is used, and the controls
// need no refresh.
void TForm17::CheckBox1Click() { ws_.edit.panel.CheckBox1 = CheckBox1->isChecked(); }

void TForm17::Button1Click() {
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form17ExecApply(ctx);
    });
}

// Differs from Button1Click only in the rule it calls; the refresh through Run is the same.
void TForm17::Button2Click() {
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form17Button2Click(ctx);
    });
}

void TForm17::closeEvent(QCloseEvent* event) {
    // The state, not the window, says whether a move is under way: Apply hides the window itself.
    if (ws_.edit.panel.Visible) Button1Click();
    // The window does not ask to be deleted on close, so accepting only hides it and
    // ShowAnglePanel can bring the same object back. A plain hide() sends no close event, so
    // HideAnglePanel does not trigger Apply.
    event->accept();
}

void BindGroupMoveCommands(TMainForm& form) {
    Workspace& ws = form.workspace();
    // The form owns the panel as its parent, while the callbacks below are stored in the
    // workspace. The QPointer becomes null when the panel is destroyed, so a late call does
    // nothing instead of using a deleted window.
    QPointer<TForm17> panel = new TForm17(
        ws, [&form](const std::function<void()>& step) { form.RunStep(step); }, &form);
    ws.edit.windows.ShowAnglePanel = [panel] {
        if (!panel) return;
        // Filled before it is shown, so the values of the previous move do not appear.
        panel->ShowState();
        panel->show();
        panel->raise();
    };
    ws.edit.windows.HideAnglePanel = [panel] {
        if (panel) panel->hide();
    };
    // Bound after the callbacks are set, so a mode started from one of these items finds the panel
    // ready to be shown.
    for (ModeItem item : {ModeItem::MoveGroupAlongBond1, ModeItem::MoveGroupwithAngleChange1,
                          ModeItem::RotateGroupAroundBond1, ModeItem::ModifyBondLength1, ModeItem::ModifyBondAngle1,
                          ModeItem::ModifyDihedralAngle})
        BindEditModeItem(form, item);
}

}  // namespace vexel
