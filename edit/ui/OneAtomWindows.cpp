/*
 * Provides two windows that edit a single atom, plus the view-turning buttons of the first.
 * Neither window holds the edit itself: a control's handler builds an EditContext inside a step,
 * calls the matching Form19 or Form13 rule, and Run then reloads the controls from ws.edit. The
 * workspace state is therefore the authority, and the widgets are a picture of it that is redrawn
 * after every step. ShowState must not trigger the handlers again, or a reload would count as a
 * new user change. The view buttons bypass this cycle and only set the orientation and repaint.
 */
#include "edit/ui/OneAtomWindows.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "app/ui/DialogRows.h"
#include "edit/ChangeAtom.h"
#include "edit/MoveAtom.h"
#include "edit/ui/ToolWindowSetup.h"

namespace vexel {

namespace {

// A fixed border with only the close box, above the main window.
constexpr Qt::WindowFlags kOnTopFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                        Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;

// The order is shared with kTurns in ViewAlongButton: index k here is button k + 1 there, so the
// two tables must change together.
constexpr const char* kViewAlong[6] = {"X axis", "Y axis", "Z axis", "-X axis", "-Y axis", "-Z axis"};

// The "--- View along ---" group; each button turns the view.
QGroupBox* ViewAlongGroup(QWidget* parent, Workspace& ws, std::array<QRadioButton*, 6>& buttons) {
    auto* box = new QGroupBox("--- View along ---", parent);
    auto* grid = new QGridLayout(box);
    for (int k = 0; k < 6; ++k) {
        auto* b = new QRadioButton(kViewAlong[k], box);
        b->setObjectName(QString("RadioButton%1").arg(k + 1));
        // Two rows of three put each negative axis under its positive one: k = 1 (Y) lands in row
        // 0, column 1 and k = 4 (-Y) in row 1, column 1.
        grid->addWidget(b, k / 3, k % 3);
        // The workspace is captured by reference and must outlive the box; k is copied, since the
        // loop variable is gone when the click comes.
        QObject::connect(b, &QRadioButton::clicked, box, [&ws, k] { ViewAlongButton(ws, k + 1); });
        buttons[static_cast<size_t>(k)] = b;
    }
    return box;
}

}  // namespace

// Sets a fixed orientation for button 1 to 6, not a turn added to the present one, so pressing the
// same button twice gives the same view. The table reads across its rows: button 4 takes
// kTurns[3], the second entry of the second row, which differs from that of button 1 only in the
// sign of the third component.
void ViewAlongButton(Workspace& ws, int button) {
    // The literal 0.707106781, as the view commands have it.
    static const TQuaternion kTurns[6] = {{0.707106781, 0, -0.707106781, 0}, {0.707106781, 0.707106781, 0, 0},
                                          {1, 0, 0, 0},                      {0.707106781, 0, 0.707106781, 0},
                                          {0.707106781, -0.707106781, 0, 0}, {0, 0, 1, 0}};
    // Checked before the table is indexed; any other number leaves the view as it is.
    if (button < 1 || button > 6) return;
    SetOrientation(ws.viewState, kTurns[button - 1]);
    if (ws.view.FormPaint) ws.view.FormPaint();
}

// ---- Move Atom ----

TForm19::TForm19(Workspace& ws, StepRunner runStep, QWidget* owner)
    : QWidget(owner, kOnTopFlags), ws_(ws), runStep_(std::move(runStep)) {
    setObjectName("Form19");
    setWindowTitle("Move Atom");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(new QLabel("Adjust the position of the selected atom", this));
    auto* grid = new QGridLayout;
    const char* axes[3] = {"X", "Y", "Z"};
    for (int k = 0; k < 3; ++k) {
        QScrollBar* bar = MakeToolBar(this, -200, 200, 0, 200);
        bar->setObjectName(QString("ScrollBar%1").arg(k + 1));
        QLineEdit* box = MakeReadOnlyBox(this, 100);
        box->setObjectName(QString("Edit%1").arg(k + 1));
        // Shown until the first ShowState replaces it with the text kept in moveAtom.
        box->setText("0.0");
        AddBarRow(grid, k, new QLabel(axes[k], this), bar, box);
        ScrollBar[static_cast<size_t>(k)] = bar;
        Edit[static_cast<size_t>(k)] = box;
        connect(bar, &QScrollBar::valueChanged, this, [this, k] { ScrollBarChange(k); });
    }
    root->addLayout(grid);
    const auto [apply, cancel] = AddApplyCancelRow(this, root);
    Button1 = apply;
    Button1->setObjectName("Button1");
    Button2 = cancel;
    Button2->setObjectName("Button2");
    root->addWidget(ViewAlongGroup(this, ws_, RadioButton));
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm19::ShowState() {
    const MoveAtomState& m = ws_.edit.moveAtom;
    for (size_t k = 0; k < 3; ++k) {
        // setValue emits valueChanged when the value differs, which would enter ScrollBarChange
        // and run the move rule from inside a reload.
        const QSignalBlocker block(ScrollBar[k]);
        ScrollBar[k]->setValue(m.ScrollBarPosition[k]);
        Edit[k]->setText(Latin1Text(m.EditText[k]));
    }
}

// Every edit of this window passes through here. The reload comes after the step, so bars and
// boxes show what the rule left in moveAtom, even where that differs from what the user set.
void TForm19::Run(const std::function<void()>& step) {
    RunToEnd(runStep_, step);
    ShowState();
}

void TForm19::ScrollBarChange(int axis) {
    // Taken before the step and passed by value, so the rule gets the position that raised the
    // signal; axis is 0 to 2.
    const int position = ScrollBar[static_cast<size_t>(axis)]->value();
    Run([this, axis, position] {
        EditContext ctx = ws_.EditCtx();
        Form19ScrollBarChange(ctx, axis, position);
    });
}

void TForm19::Button1Click() {
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form19Button1Click(ctx);
    });
}

void TForm19::Button2Click() {
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form19Button2Click(ctx);
    });
}

// ---- Change Atom ----

TForm13::TForm13(Workspace& ws, StepRunner runStep, QWidget* owner)
    : QWidget(owner, kOnTopFlags), ws_(ws), runStep_(std::move(runStep)) {
    setObjectName("Form13");
    setWindowTitle("Change Atom");
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    auto* group = new QButtonGroup(this);
    for (int k = 0; k < 12; ++k) {
        auto* b = new QRadioButton(kChangeAtomButtons[k], this);
        b->setObjectName(QString("RadioButton%1").arg(k + 1));
        group->addButton(b, k + 1);
        grid->addWidget(b, k / 4, k % 4);
        RadioButton[static_cast<size_t>(k)] = b;
        connect(b, &QRadioButton::clicked, this, [this, k] { RadioButtonClick(k + 1); });
    }
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setMaxLength(8);
    // The twelve buttons fill three rows of four, so the last, k = 11, sits in row 2, column 3,
    // and the box for its symbol comes directly to its right.
    grid->addWidget(Edit1, 2, 4);
    root->addLayout(grid);
    root->addWidget(new QLabel("Specify X if MO calculation executed.", this));
    const auto [apply, cancel] = AddApplyCancelRow(this, root);
    Button1 = apply;
    Button1->setObjectName("Button1");
    Button2 = cancel;
    Button2->setObjectName("Button2");
    // Keeps the state level with the typing. Without it, the ShowState after a radio button click
    // would put the older text back over what the user had just entered.
    connect(Edit1, &QLineEdit::textEdited, this,
            [this](const QString& text) { ws_.edit.changeAtom.Edit1 = text.toLatin1().toStdString(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

// Loading the controls calls no handler: clicked and textEdited, the signals connected here, come
// from the user's actions and not from setChecked or setText.
void TForm13::ShowState() {
    const ChangeAtomState& c = ws_.edit.changeAtom;
    for (size_t k = 0; k < 12; ++k) {
        const QSignalBlocker block(RadioButton[k]);
        RadioButton[k]->setChecked(static_cast<int>(k) + 1 == c.CheckedRadioButton);
    }
    const QSignalBlocker block(Edit1);
    Edit1->setText(Latin1Text(c.Edit1));
}

void TForm13::Run(const std::function<void()>& step) {
    RunToEnd(runStep_, step);
    ShowState();
}

void TForm13::RadioButtonClick(int button) {
    Run([this, button] {
        EditContext ctx = ws_.EditCtx();
        Form13RadioButtonClick(ctx, button);
    });
}

void TForm13::Button1Click() {
    // Copied once more before the step, so the Apply rule works with exactly the text in the box,
    // however it got there.
    ws_.edit.changeAtom.Edit1 = Edit1->text().toLatin1().toStdString();
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form13Button1Click(ctx);
    });
}

void TForm13::Button2Click() {
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form13Button2Click(ctx);
    });
}

}  // namespace vexel
