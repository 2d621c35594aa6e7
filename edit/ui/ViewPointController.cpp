/*
 * Turns bar moves and typed numbers into the view point S1, S2, S3, hands it to the main view's
 * state and repaints. The typed boxes count only when Button2 is clicked, while a bar acts at
 * once. Zoom runs both ways between ScrollBar4 and the main window's bar, and the exchange ends
 * because a Qt bar sends no signal for a value it already has. The constructor leaves two
 * callbacks in the session, through which frames and the main bar reach the window, and closeEvent
 * takes them out again.
 */
#include "edit/ui/ViewPointController.h"

#include <QCheckBox>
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
#include "app/ui/DialogRows.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"

namespace vexel {

namespace {

QScrollBar* Bar(QWidget* parent, const char* name, int min, int max, int position) {
    auto* bar = new QScrollBar(Qt::Horizontal, parent);
    bar->setObjectName(name);
    // The range goes in before the value, because Qt clamps a value to the range in force, which
    // starts as 0 to 99.
    bar->setRange(min, max);
    bar->setPageStep(5);
    bar->setSingleStep(1);
    bar->setValue(position);
    bar->setMinimumWidth(200);
    return bar;
}

QLineEdit* Box(QWidget* parent, int number, int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString("Edit%1").arg(number));
    edit->setFixedWidth(width);
    return edit;
}

}  // namespace

TForm84::TForm84(ViewPointControllerContext context, QWidget* owner)
    : QWidget(owner, kFixedToolWindowFlags), ctx_(std::move(context)) {
    SetUpToolWindow(this, "Form84", "View Point Controller");

    ScrollBar1 = Bar(this, "ScrollBar1", kViewPointBarMin, kViewPointBarMax, 10);
    ScrollBar2 = Bar(this, "ScrollBar2", kViewPointBarMin, kViewPointBarMax, 10);
    ScrollBar3 = Bar(this, "ScrollBar3", kViewPointBarMin, kViewPointBarMax, 10);
    ScrollBar4 = Bar(this, "ScrollBar4", kZoomMin, kZoomMax, 0);
    ScrollBar4->setToolTip("Drag Left-Side Dragbox or Move Mouse Wheel");
    Edit1 = Box(this, 1, 60);
    Edit2 = Box(this, 2, 60);
    Edit3 = Box(this, 3, 60);
    Edit4 = Box(this, 4, 60);
    Edit4->setReadOnly(true);
    // Index i gets the name that Edit() resolves by subtracting kReadoutFirstEdit again, so index
    // 0 is Edit5.
    for (int i = 0; i < kReadoutCount; ++i) ReadoutEdits[i] = Box(this, kReadoutFirstEdit + i, 62);
    Button2 = new QPushButton("Set", this);
    Button2->setObjectName("Button2");
    Button2->setToolTip("Set the typed values in text box.");
    Button1 = new QPushButton("Default Setting", this);
    Button1->setObjectName("Button1");
    CheckBox1 = new QCheckBox("Lock View Point", this);
    CheckBox1->setObjectName("CheckBox1");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    root->addWidget(new QLabel("Model is veiwed along a line passes \nthrough the origin and the specified point.", this));
    auto* point = new QGridLayout;
    const char* axes[3] = {"X", "Y", "Z"};
    QScrollBar* bars[3] = {ScrollBar1, ScrollBar2, ScrollBar3};
    QLineEdit* boxes[3] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) AddBarRow(point, i, new QLabel(axes[i], this), bars[i], boxes[i]);
    point->addWidget(Button2, 0, 3, 3, 1);
    point->addWidget(new QLabel("Zoom", this), 3, 0);
    point->addWidget(ScrollBar4, 3, 1);
    point->addWidget(Edit4, 3, 2);
    root->addLayout(point);
    auto* lockRow = new QHBoxLayout;
    lockRow->addWidget(CheckBox1);
    lockRow->addStretch();
    lockRow->addWidget(Button1);
    root->addLayout(lockRow);

    auto* quaternion = new QGroupBox("Quaternion", this);
    auto* qGrid = new QGridLayout(quaternion);
    const char* parts[4] = {"w", "x", "y", "z"};
    for (int i = 0; i < 4; ++i) {
        qGrid->addWidget(new QLabel(parts[i], quaternion), 0, i);
        qGrid->addWidget(ReadoutEdits[i], 1, i);
    }
    root->addWidget(quaternion);
    auto* sphere = new QGroupBox("Current view point mapped on unit sphere", this);
    auto* sRow = new QHBoxLayout(sphere);
    sRow->addWidget(new QLabel("( x, y, z )", sphere));
    // The readouts lie in one run: 0 to 3 the quaternion, 4 to 6 this point, 7 to 22 the matrix.
    // ViewPointReadout has to deliver its texts in the same order.
    for (int i = 0; i < 3; ++i) sRow->addWidget(ReadoutEdits[4 + i]);
    root->addWidget(sphere);
    // Element 6 of the matrix, for example, is ReadoutEdits[13] and stands in row 2, column 1.
    auto* matrix = new QGroupBox("Homogeneous Translation Matrix", this);
    auto* mGrid = new QGridLayout(matrix);
    // Element k of the matrix in storage order: column k div 4, row k mod 4.
    for (int k = 0; k < 16; ++k) mGrid->addWidget(ReadoutEdits[7 + k], k % 4, k / 4);
    root->addWidget(matrix);

    // Connected only now that all bars have their start values and all boxes exist, so building
    // the window runs no handler too early.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm84::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm84::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm84::ScrollBar3Change);
    connect(ScrollBar4, &QScrollBar::valueChanged, this, &TForm84::ScrollBar4Change);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm84::CheckBox1Click);

    // The frame and the main zoom bar reach this window only while it exists.
    const QPointer<TForm84> self(this);
    // An owner that deletes this window sends it no close event, so the callbacks can outlive it;
    // the QPointer is null by then and they do nothing.
    ctx_.ws.session.ViewControllerReadout = [self] {
        if (self) self->ShowReadout();
    };
    ctx_.ws.session.ViewControllerFollowZoom = [self](int position) {
        if (self) self->FollowZoom(position);
    };

    // FormCreate.
    if (ctx_.ZoomBar) ScrollBar4->setValue(ctx_.ZoomBar->value());
    for (int i = 0; i < 3; ++i) boxes[i]->setText(Latin1Text(ViewPointBoxText(bars[i]->value())));
    // When the main bar stands at 0 too, ScrollBar4 has not moved and its handler has not run, so
    // the text is set here in either case.
    Edit4->setText(Latin1Text(IntToStr(ScrollBar4->value())));
    // The cast to double keeps the fraction that an integer division would drop; position 10
    // stands for 1.
    S1 = ScrollBar1->value() / double(kViewPointBarScale);
    S2 = ScrollBar2->value() / double(kViewPointBarScale);
    S3 = ScrollBar3->value() / double(kViewPointBarScale);
    ApplyNewViewPoint();
}

QLineEdit* TForm84::Edit(int number) const {
    switch (number) {
        case 1: return Edit1;
        case 2: return Edit2;
        case 3: return Edit3;
        case 4: return Edit4;
        default: break;
    }
    // Keeps the index inside ReadoutEdits: 0 or 28 gives nullptr.
    if (number < kReadoutFirstEdit || number > kReadoutLastEdit) return nullptr;
    return ReadoutEdits[number - kReadoutFirstEdit];
}

bool TForm84::Run(const std::function<void()>& step) {
    return RunToEnd(ctx_.RunStep, step);
}

void TForm84::ApplyNewViewPoint() {
    // The vexel:: prefix picks the free function; without it the name would find this method,
    // which takes no arguments.
    vexel::ApplyNewViewPoint(ctx_.ws.viewState, S1, S2, S3);
    if (ctx_.ws.view.FormPaint) ctx_.ws.view.FormPaint();
}

// Reads all three coordinates back from the bars, not just the one that moved, so after a bar move
// the view point always matches the bar positions.
void TForm84::CoordinateBarChange(QLineEdit* box, int position) {
    box->setText(Latin1Text(ViewPointBoxText(position)));
    S1 = ScrollBar1->value() / double(kViewPointBarScale);
    S2 = ScrollBar2->value() / double(kViewPointBarScale);
    S3 = ScrollBar3->value() / double(kViewPointBarScale);
    ApplyNewViewPoint();
}

void TForm84::ScrollBar1Change(int position) { CoordinateBarChange(Edit1, position); }
void TForm84::ScrollBar2Change(int position) { CoordinateBarChange(Edit2, position); }
void TForm84::ScrollBar3Change(int position) { CoordinateBarChange(Edit3, position); }

void TForm84::ScrollBar4Change(int position) {
    Workspace& ws = ctx_.ws;
    // An orthographic view takes no zoom below 0. For -5 the nested call stores and paints 0, so
    // this call must return without storing its own position.
    if (ws.viewState.OrthographicProjection && position < 0) {
        ScrollBar4->setValue(0);  // runs this handler again with 0
        return;
    }
    // Both session values change before the main bar moves, so whatever its signal runs already
    // finds the new zoom.
    ws.session.EyeZdiff = position;
    ws.session.ScrollBar1Position = position;
    // The main bar's own rule copies the position back here, which changes nothing.
    if (ctx_.ZoomBar) ctx_.ZoomBar->setValue(position);
    Edit4->setText(Latin1Text(IntToStr(position)));
    if (ws.view.FormPaint) ws.view.FormPaint();
}

// A negative position under orthographic projection does not stay: ScrollBar4Change sets it to 0
// and sends that 0 back to the main bar.
void TForm84::FollowZoom(int position) { ScrollBar4->setValue(position); }

void TForm84::ShowReadout() {
    const auto texts = ViewPointReadout(ctx_.ws.viewState);
    // No signal of these boxes is connected, so a frame that writes them does not set off another
    // one.
    for (int i = 0; i < kReadoutCount; ++i) ReadoutEdits[i]->setText(Latin1Text(texts[i]));
}

void TForm84::SetS(double& s, QLineEdit* box, QScrollBar* bar) {
    // The conversion comes first, so a text that fails leaves both s and the bar alone. A bar that
    // then moves runs CoordinateBarChange, which rewrites the box and reads S1, S2 and S3 from the
    // bars.
    s = StrToFloat(box->text().toStdString());
    bar->setValue(ViewPointBarPosition(s));
}

void TForm84::SetS1() { SetS(S1, Edit1, ScrollBar1); }
void TForm84::SetS2() { SetS(S2, Edit2, ScrollBar2); }
void TForm84::SetS3() { SetS(S3, Edit3, ScrollBar3); }

void TForm84::Button2Click() {
    // A box that does not convert stops here: what was taken before it stays.
    Run([this] {
        // A box whose bar does not move causes no signal, so the ApplyNewViewPoint at the end is
        // what brings its value to the view.
        SetS1();
        SetS2();
        SetS3();
        ApplyNewViewPoint();
    });
}

void TForm84::Button1Click() {
    Edit1->setText("1");
    Edit2->setText("1");
    Edit3->setText("1");
    Edit4->setText("20");
    // Each bar that moves runs its handler and repaints; the last call covers the case where none
    // did. The zoom of 20 reaches the session and the main bar through ScrollBar4Change.
    ScrollBar1->setValue(10);
    ScrollBar2->setValue(10);
    ScrollBar3->setValue(10);
    ScrollBar4->setValue(20);
    S1 = S2 = S3 = 1;
    ApplyNewViewPoint();
}

void TForm84::EnableControls(bool enabled) {
    // CheckBox1 is not in this list, because once disabled it could not release the lock.
    for (QWidget* w : std::initializer_list<QWidget*>{ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, Edit1, Edit2,
                                                      Edit3, Edit4, Button1})
        w->setEnabled(enabled);
    // These bars belong to the main window; a QPointer turns null when its bar is destroyed or was
    // never given.
    for (QScrollBar* bar : {ctx_.ZoomBar.data(), ctx_.HorizontalBar.data(), ctx_.VerticalBar.data()})
        if (bar) bar->setEnabled(enabled);
}

void TForm84::CheckBox1Click(bool checked) {
    Workspace& ws = ctx_.ws;
    // Spinning ends before the lock changes, and it does so on unlocking as well as on locking.
    Run([&] { StopSpinning(ws.viewState); });
    // The Lissajous window is open while its menu item is disabled.
    if (!ws.viewState.ViewAlong3DLissajousCurve1.Enabled && ctx_.CloseLissajousWindow) ctx_.CloseLissajousWindow();
    Run([&] {
        if (checked)
            LockViewPointOn(ws.viewState, ws.settings, ws.menuItems, tmpAutoZoom);
        else
            LockViewPointOff(ws.viewState, ws.settings, ws.menuItems, tmpAutoZoom);
    });
    // Stands outside Run so that the controls follow the check box even when the runner has caught
    // an exception from the step.
    EnableControls(!checked);
}

void TForm84::closeEvent(QCloseEvent* event) {
    event->accept();
    // A further close event must not release the lock or change the menu a second time.
    if (closed_) return;
    closed_ = true;
    Workspace& ws = ctx_.ws;
    // A window closed while locked has to release the lock itself; otherwise the main window's
    // bars would stay disabled with no check box left to free them.
    const bool locked = CheckBox1->isChecked();
    Run([&] {
        ws.viewState.ViewControllerOpen = false;
        if (locked) LockViewPointOff(ws.viewState, ws.settings, ws.menuItems, tmpAutoZoom);
        ws.viewState.LockViewPoint = false;
        ws.menuItems["ViewController1"].Enabled = true;
    });
    if (locked) EnableControls(true);
    // Deletion on close is deferred, so the QPointer is still set for a while; clearing the
    // callbacks stops frames and zoom moves from reaching the closed window.
    ws.session.ViewControllerReadout = nullptr;
    ws.session.ViewControllerFollowZoom = nullptr;
}

}  // namespace vexel
