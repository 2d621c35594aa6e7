/*
 * Pairs six scroll bars with six text boxes and applies the text of the boxes, not the bar
 * positions, to the view state. Moving a bar rewrites its box, but typing leaves the bar where it
 * was. Button1 (apply) and Button4 (save) follow the edits: a change enables apply and disables
 * save, a successful apply reverses that, and a successful save disables save again. Changes to
 * the workspace run as steps through Run, whose result decides whether the buttons follow. Closing
 * by any route ends the curve's motion.
 */
#include "edit/ui/LissajousWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "app/Workspace.h"
#include "edit/ui/ToolWindowSetup.h"

namespace vexel {

namespace {

// The positions of the window's design; the opener replaces them.
constexpr std::array<int, kLissajousBarCount> kDesignPositions = {20, 30, 40, 0, 20, 15};

}  // namespace

TForm141::TForm141(LissajousWindowContext context, QWidget* owner)
    : QWidget(owner, kFixedToolWindowFlags), ctx_(std::move(context)) {
    SetUpToolWindow(this, "Form141", "3D Lissajous Curve Parameters");

    // The names skip number 4, so from index 3 on the number is the index plus 2: index 3 is
    // "ScrollBar5" and "Edit5". Code that works by index must not take it from the name.
    const char* barNames[kLissajousBarCount] = {"ScrollBar1", "ScrollBar2", "ScrollBar3",
                                                "ScrollBar5", "ScrollBar6", "ScrollBar7"};
    const char* editNames[kLissajousBarCount] = {"Edit1", "Edit2", "Edit3", "Edit5", "Edit6", "Edit7"};
    for (int i = 0; i < kLissajousBarCount; ++i) {
        const LissajousBar& b = kLissajousBars[i];
        auto* bar = new QScrollBar(Qt::Horizontal, this);
        bar->setObjectName(barNames[i]);
        // The range has to precede setValue, which clamps to the range in force.
        bar->setRange(b.Min, b.Max);
        bar->setPageStep(b.LargeStep);
        bar->setSingleStep(1);
        bar->setValue(kDesignPositions[i]);
        bar->setMinimumWidth(220);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(editNames[i]);
        edit->setFixedWidth(70);
        edit->setText(Latin1Text(LissajousBoxText(i, kDesignPositions[i])));
        bars_[i] = bar;
        edits_[i] = edit;
    }
    ScrollBar1 = bars_[0];
    ScrollBar2 = bars_[1];
    ScrollBar3 = bars_[2];
    ScrollBar5 = bars_[3];
    ScrollBar6 = bars_[4];
    ScrollBar7 = bars_[5];
    Edit1 = edits_[0];
    Edit2 = edits_[1];
    Edit3 = edits_[2];
    Edit5 = edits_[3];
    Edit6 = edits_[4];
    Edit7 = edits_[5];

    Button1 = new QPushButton("Apply New Parameters", this);
    Button1->setObjectName("Button1");
    Button1->setEnabled(false);
    Button2 = new QPushButton("Close", this);
    Button2->setObjectName("Button2");
    Button3 = new QPushButton("Default Setting", this);
    Button3->setObjectName("Button3");
    Button4 = new QPushButton("Save Setting", this);
    Button4->setObjectName("Button4");
    Button5 = new QPushButton("Halt", this);
    Button5->setObjectName("Button5");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* grid = new QGridLayout;
    // An empty group text leaves column 0 blank, so a heading stands only beside the first row of
    // its group.
    auto row = [&](int r, const char* group, const char* label, int i) {
        if (*group) grid->addWidget(new QLabel(group, this), r, 0);
        grid->addWidget(new QLabel(label, this), r, 1);
        grid->addWidget(bars_[i], r, 2);
        grid->addWidget(edits_[i], r, 3);
    };
    row(0, "Frequencies", "1", 0);
    row(1, "", "2", 1);
    row(2, "", "3", 2);
    row(3, "Relative Phases ( in radian / Pi )", "2", 3);
    row(4, "", "3", 4);
    row(5, "Time Step", "", 5);
    root->addLayout(grid);
    root->addWidget(new QLabel("Phase 1 is fixed to 0.", this));
    auto* buttons = new QHBoxLayout;
    // The order on screen is apply, save, halt, default, close, which differs from the numbering.
    for (QPushButton* b : {Button1, Button4, Button5, Button3, Button2}) buttons->addWidget(b);
    root->addLayout(buttons);

    // Connected after the start values are set, so filling the controls does not enable Button1.
    for (int i = 0; i < kLissajousBarCount; ++i) {
        connect(bars_[i], &QScrollBar::valueChanged, this, [this, i](int p) { ScrollBarChange(i, p); });
        connect(edits_[i], &QLineEdit::textChanged, this, [this] { EditChange(); });
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

// Returns whether the step succeeded, which lets callers leave their buttons alone after a
// failure.
bool TForm141::Run(const std::function<void()>& step) {
    return RunToEnd(ctx_.RunStep, step);
}

// Takes the text as typed. Conversion happens inside the apply step, so a bad number fails there.
LissajousTexts TForm141::BoxTexts() const {
    LissajousTexts texts;
    for (int i = 0; i < kLissajousBarCount; ++i) texts[i] = edits_[i]->text().toStdString();
    return texts;
}

void TForm141::ShowParameters() {
    const LissajousPositions p = LissajousBarPositions(CurrentLissajousValues(ctx_.ws.viewState));
    for (int i = 0; i < kLissajousBarCount; ++i) bars_[i]->setValue(p[i]);
    // A second pass is needed because setValue emits no signal when the position is unchanged, and
    // a box with typed text would then keep it. It reads the bar's own value, which is already
    // clamped.
    for (int i = 0; i < kLissajousBarCount; ++i) edits_[i]->setText(Latin1Text(LissajousBoxText(i, bars_[i]->value())));
    // Must come last: the changes above fire ScrollBarChange and EditChange, which enable Button1.
    Button1->setEnabled(false);
    Button4->setEnabled(false);
}

// setText leads to EditChange only if the text differs, so the buttons are set here as well.
// Otherwise a bar moved to the value already typed in its box would leave them unchanged.
void TForm141::ScrollBarChange(int bar, int position) {
    edits_.at(bar)->setText(Latin1Text(LissajousBoxText(bar, position)));
    Button1->setEnabled(true);
    Button4->setEnabled(false);
}

void TForm141::EditChange() {
    Button1->setEnabled(true);
    Button4->setEnabled(false);
}

void TForm141::Button1Click() {
    const LissajousTexts texts = BoxTexts();
    // A box that does not convert leaves both buttons as they were.
    if (!Run([&] { ApplyLissajousBoxes(ctx_.ws.viewState, texts); })) return;
    Button1->setEnabled(false);
    Button4->setEnabled(true);
}

// Stops the spin, resets the time and enables the two menu items again. The close() that follows
// runs closeEvent and so a second step, even if this one failed.
void TForm141::Button2Click() {
    Run([this] {
        ViewState& v = ctx_.ws.viewState;
        ctx_.ws.session.LissajousTime = 0;
        v.Spinning = false;
        v.ViewAlong3DLissajousCurve1.Enabled = true;
        v.SpinAbout1.Enabled = true;
    });
    close();
}

// Changes only the controls; the view state keeps its values until Button1 is clicked. The buttons
// are set explicitly because controls already at their defaults emit no signal.
void TForm141::Button3Click() {
    for (int i = 0; i < kLissajousBarCount; ++i) bars_[i]->setValue(kLissajousDefaultPositions[i]);
    for (int i = 0; i < kLissajousBarCount; ++i)
        edits_[i]->setText(Latin1Text(LissajousBoxText(i, kLissajousDefaultPositions[i])));
    Button1->setEnabled(true);
    Button4->setEnabled(false);
}

void TForm141::Button4Click() {
    Workspace& ws = ctx_.ws;
    if (!ws.ini.LissajousIni) return;
    // Writes the parameters held in the view state, not the text in the boxes, which is why an
    // unapplied edit disables this button. A failed write leaves it enabled for another try.
    if (Run([&] { SaveLissajousParameters(ws.viewState, *ws.ini.LissajousIni); })) Button4->setEnabled(false);
}

void TForm141::Button5Click() {
    std::string caption;
    // The caption comes from the toggle itself, so the button's text changes only when the halt
    // state was really switched.
    if (Run([&] { caption = ToggleLissajousHalt(ctx_.ws.viewState); })) Button5->setText(Latin1Text(caption));
}

// Also reached from the title bar, where Button2Click has not run. The event is accepted even when
// the step fails.
void TForm141::closeEvent(QCloseEvent* event) {
    Run([this] { EndLissajousMotion(ctx_.ws.viewState, ctx_.ws.session.LissajousTime); });
    event->accept();
}

}  // namespace vexel
