/*
 * Keeps the tool box's controls in step with box_, the state that the edit rules read and change.
 * A click on an operation, on the reset button or on "Execute" goes through Run, which hands the
 * rule to the step runner, then rewrites the controls from box_ and calls afterStep_. Typed atom
 * numbers travel the other way only in Button2Click, which copies them into box_ before its step.
 * The "View Along" buttons bypass box_ and call ViewAlongButton directly. Closing stores the
 * window's place and drops the session hook through which the main menu sets the selection.
 */
#include "edit/ui/EditToolBoxWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "app/ui/ToolWindowPlacer.h"
#include "edit/ui/OneAtomWindows.h"
#include "edit/ui/ToolWindowSetup.h"

namespace vexel {

namespace {

// The order is fixed by the number handed to ViewAlongButton, index plus 1: "Z axis" is 3 and "-X
// axis" is 4.
constexpr const char* kViewAlong[6] = {"X axis", "Y axis", "Z axis", "-X axis", "-Y axis", "-Z axis"};

}  // namespace

TForm41::TForm41(Workspace& ws, std::function<void(const std::function<void()>&)> runStep,
                 std::function<void()> afterStep, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      ws_(ws),
      runStep_(std::move(runStep)),
      afterStep_(std::move(afterStep)) {
    SetUpToolWindow(this, "Form41", "Edit Tool Box");
    // Set while the window is still hidden, since Qt hides a visible window when its flags change.
    if (ws_.settings.F41StayOnTop) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);

    // The 27 operations in three columns of nine, no item selected.
    auto* group = new QGroupBox(this);
    group->setObjectName("RadioGroup1");
    auto* grid = new QGridLayout(group);
    RadioGroup1 = new QButtonGroup(this);
    // The button id is the item index that box_.ItemIndex and the rules use. The grid fills column
    // by column: item 10 lands in row 1 of column 1.
    for (int k = 0; k < kToolBoxItems; ++k) {
        auto* b = new QRadioButton(kToolBoxCaptions[static_cast<size_t>(k)], group);
        RadioGroup1->addButton(b, k);
        grid->addWidget(b, k % 9, k / 9);
        Items[static_cast<size_t>(k)] = b;
    }
    root->addWidget(group);

    auto* hint = new QLabel("Specify the atom number(s) \nfor the base point of the selected operation.", this);
    root->addWidget(hint);
    auto* fields = new QGridLayout;
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel(QString("Atom%1").arg(k + 1), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString("Edit%1").arg(k + 1));
        edit->setMaxLength(10);
        edit->setFixedWidth(70);
        fields->addWidget(label, 0, k);
        fields->addWidget(edit, 1, k);
        AtomLabel[static_cast<size_t>(k)] = label;
        Edit[static_cast<size_t>(k)] = edit;
    }
    root->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    Button1 = new QPushButton("Reset Radio Buttons", this);
    Button1->setObjectName("Button1");
    Button2 = new QPushButton("Execute", this);
    Button2->setObjectName("Button2");
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    root->addLayout(buttons);

    auto* view = new QGroupBox("View Along", this);
    auto* viewGrid = new QGridLayout(view);
    for (int k = 0; k < 6; ++k) {
        auto* b = new QRadioButton(kViewAlong[k], view);
        b->setObjectName(QString("RadioButton%1").arg(k + 1));
        viewGrid->addWidget(b, k / 3, k % 3);
        RadioButton[static_cast<size_t>(k)] = b;
        connect(b, &QRadioButton::clicked, this, [this, k] { ViewAlongButton(ws_, k + 1); });
    }
    root->addWidget(view);

    // idClicked comes from the user's clicks and not from setChecked, so ShowState can check a
    // button without running an operation.
    connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) { RadioGroup1Click(id); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    ShowState();
}

// box_ wins over the controls: text typed into an atom box but not yet copied into box_ is
// replaced here.
void TForm41::ShowState() {
    {
        const QSignalBlocker block(RadioGroup1);
        // An exclusive group cannot show no selection; it is let go for a moment.
        RadioGroup1->setExclusive(false);
        // With ItemIndex at -1 no k matches, so every button is cleared.
        for (int k = 0; k < kToolBoxItems; ++k) Items[static_cast<size_t>(k)]->setChecked(k == box_.ItemIndex);
        RadioGroup1->setExclusive(true);
    }
    for (size_t k = 0; k < 4; ++k) {
        const QSignalBlocker block(Edit[k]);
        Edit[k]->setText(Latin1Text(box_.Edit[k]));
        Edit[k]->setEnabled(box_.EditEnabled[k]);
        AtomLabel[k]->setEnabled(box_.EditEnabled[k]);
    }
    Button2->setEnabled(box_.Button2Enabled);
}

void TForm41::SetItemIndex(int index) {
    // An index outside the list means no selection: with 27 items, 26 selects the last one and 27
    // becomes -1.
    box_.ItemIndex = index >= 0 && index < kToolBoxItems ? index : -1;
    ShowState();
}

// The outcome of RunToEnd is not looked at, so the controls are refreshed and the other windows
// told after a failed step as well. The state may have changed before the failure.
void TForm41::Run(const std::function<void()>& step) {
    RunToEnd(runStep_, step);
    box_.Button2Enabled = true;  // also when the step failed
    ShowState();
    if (afterStep_) afterStep_();
}

void TForm41::RadioGroup1Click(int index) {
    Run([this, index] {
        EditContext ctx = ws_.EditCtx();
        Form41RadioGroup1Click(ctx, box_, index);
    });
}

void TForm41::Button1Click() {
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form41Button1Click(ctx, box_);
    });
}

void TForm41::Button2Click() {
    // The copy must come before Run, whose ShowState writes the boxes back from box_. Characters
    // outside Latin-1 become question marks.
    for (size_t k = 0; k < 4; ++k) box_.Edit[k] = Edit[k]->text().toLatin1().toStdString();
    Run([this] {
        EditContext ctx = ws_.EditCtx();
        Form41Button2Click(ctx, box_);
    });
    // The numbers serve one execution only: they are cleared in box_ after success or failure, and
    // the second ShowState empties the boxes.
    for (std::string& e : box_.Edit) e.clear();
    ShowState();
}

TForm41::~TForm41() {
    // The main window takes its tool windows down while the workspace still exists.
    if (!closed_) StorePosition();
}

// Memory is updated first because the opener places the next box from these settings. Without an
// open ini file the place lasts only for this run.
void TForm41::StorePosition() {
    const QRect frame = FramePlace(this);
    const int top = frame.y(), left = frame.x();
    ws_.settings.F41Top = top;
    ws_.settings.F41Left = left;
    if (ws_.ini.SettingsIni) {
        ws_.ini.SettingsIni->WriteInteger("PositionAndSize", "F41Top", top);
        ws_.ini.SettingsIni->WriteInteger("PositionAndSize", "F41Left", left);
    }
}

void TForm41::closeEvent(QCloseEvent* event) {
    // Set before the step so that the destructor does not store the position a second time.
    closed_ = true;
    RunToEnd(runStep_, [this] {
        ws_.menu.ShowEditToolBox1.Enabled = true;
        StorePosition();
        ws_.viewState.ShowAtomNumber = false;
        ws_.viewState.ShowAtomNumber1.Checked = false;
        ws_.session.SetEditToolBoxIndex = nullptr;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
    event->accept();
}

}  // namespace vexel
