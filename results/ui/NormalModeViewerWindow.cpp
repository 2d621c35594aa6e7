/*
 * Wraps a NormalModeViewerForm, which holds the rules and a model of the controls, in a window of
 * real Qt widgets. ControlModelWidgets ties the two together by control name: a user action runs
 * on the model inside RunStep, then Handled either closes the window or copies the model back to
 * the widgets. In the other direction the core reaches the program through the callbacks of
 * MakeEnv, which fill the view state, start the animation and open the spectrum and capture
 * windows. Those two windows report their closing to the core, so closeEvent closes them before it
 * ends the core itself.
 */
#include "results/ui/NormalModeViewerWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>

#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/ScreenshotCaptureWindow.h"
#include "edit/EditModes.h"
#include "platform/ui/ControlModelWidgets.h"
#include "results/ui/SpectrumWindow.h"

namespace vexel {

namespace {

QLabel* Caption(QWidget* parent, const char* name, const char* text) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(name);
    return l;
}

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

QScrollBar* Bar(QWidget* parent, const char* name) {
    auto* b = Named(new QScrollBar(Qt::Horizontal, parent), name);
    b->setMinimumWidth(200);
    return b;
}

// Read-only for the user: the boxes display values, while input comes through the bars, check
// boxes and buttons.
QLineEdit* Box(QWidget* parent, const char* name) {
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(true);
    e->setMaximumWidth(160);
    return e;
}

}  // namespace

TForm21::TForm21(TMainForm& mainForm, const NormalModeViewerPreset& preset)
    : QWidget(&mainForm, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(mainForm) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form21");
    setWindowTitle("Normal Mode of Vibration Viewer");
    setAutoFillBackground(true);
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, Qt::yellow);
    setPalette(yellow);
    setFont(QFont("Arial"));
    // The core has to exist before widgets_ is made, since both of its callbacks reach through
    // core_. The callbacks from MakeEnv keep this window's pointer, so they must not be called
    // after it is gone.
    core_ = std::make_unique<NormalModeViewerForm>(MakeEnv(), preset);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    int row = 0;
    // Puts up to three widgets in the current row and moves to the next; a null leaves its column
    // empty. Widgets that span all three columns are added directly and advance row themselves.
    auto line = [&](QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
        grid->addWidget(a, row, 0);
        if (b) grid->addWidget(b, row, 1);
        if (c) grid->addWidget(c, row, 2);
        ++row;
    };
    ScrollBar1 = Bar(this, "ScrollBar1");
    Edit1 = Box(this, "Edit1");
    line(Caption(this, "Label1", "Normal Mode #"), ScrollBar1, Edit1);
    ScrollBar2 = Bar(this, "ScrollBar2");
    Edit2 = Box(this, "Edit2");
    line(Caption(this, "Label2", "Frames per half cycle"), ScrollBar2, Edit2);
    line(Caption(this, "Label12", "( restricted to odd number )"));
    ScrollBar3 = Bar(this, "ScrollBar3");
    Edit6 = Box(this, "Edit6");
    line(Caption(this, "Label10", "Displacement Factor"), ScrollBar3, Edit6);
    Edit3 = Box(this, "Edit3");
    line(Caption(this, "Label3", "Frequency"), Edit3, Caption(this, "Label4", "( cm**-1 )"));
    Edit4 = Box(this, "Edit4");
    Label7 = Caption(this, "Label7", "");
    line(Caption(this, "Label5", "IR Intensity"), Edit4, Label7);
    Edit5 = Box(this, "Edit5");
    line(Caption(this, "Label6", "Raman Intensity"), Edit5, Caption(this, "Label8", "(Angstrom**4/AMU)"));
    Edit7 = Box(this, "Edit7");
    line(Caption(this, "Label11", "VCD Rotational Strength"), Edit7);
    Label9 = Caption(this, "Label9", "");
    grid->addWidget(Label9, row++, 0, 1, 3);
    Button3 = Named(new QPushButton(this), "Button3");
    Button1 = Named(new QPushButton(this), "Button1");
    Button2 = Named(new QPushButton(this), "Button2");
    line(Button3, Button1, Button2);
    CheckBox1 = Named(new QCheckBox(this), "CheckBox1");
    grid->addWidget(CheckBox1, row++, 0, 1, 3);
    QLabel* label13 = Caption(this, "Label13", "Frame #");
    Edit8 = Box(this, "Edit8");
    line(label13, Edit8);
    QLabel* label14 = Caption(this, "Label14", "Relative frame position");
    Edit9 = Box(this, "Edit9");
    line(label14, Edit9);
    CheckBox2 = Named(new QCheckBox(this), "CheckBox2");
    grid->addWidget(CheckBox2, row++, 0, 1, 3);
    Button6 = Named(new QPushButton(this), "Button6");
    grid->addWidget(Button6, row++, 0, 1, 3);
    Button5 = Named(new QPushButton(this), "Button5");
    grid->addWidget(Button5, row++, 0, 1, 3);
    auto* panel = Named(new QWidget(this), "Panel1");
    panel->setAutoFillBackground(true);
    QPalette navy = panel->palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 128));
    navy.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(navy);
    auto* panelRow = new QHBoxLayout(panel);
    panelRow->addWidget(Caption(panel, "Label15", "Normal Mode"));
    panelRow->addWidget(Caption(panel, "Label16", "Current #"));
    Edit10 = Box(panel, "Edit10");
    panelRow->addWidget(Edit10);
    Button4 = Named(new QPushButton(this), "Button4");
    line(panel, Button4);

    // The first callback gives the model, or null once the core has closed, so that nothing is
    // read from a finished viewer. The second runs a user action on the model. Handled comes after
    // RunStep, not inside it, because it may close this window.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return core_->Closed ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) {
            main_.RunStep([&] { action(core_->Controls); });
            Handled();
        });
    // The name is the link between a widget and its entry in the model, so it has to match the
    // name the core uses. Label13 and Label14 have no member here and are attached through Follow
    // instead.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"ScrollBar1", ScrollBar1}, {"ScrollBar2", ScrollBar2}, {"ScrollBar3", ScrollBar3},
             {"Edit1", Edit1},           {"Edit2", Edit2},           {"Edit3", Edit3},
             {"Edit4", Edit4},           {"Edit5", Edit5},           {"Edit6", Edit6},
             {"Edit7", Edit7},           {"Edit8", Edit8},           {"Edit9", Edit9},
             {"Edit10", Edit10},         {"Label7", Label7},         {"Label9", Label9},
             {"Button1", Button1},       {"Button2", Button2},       {"Button3", Button3},
             {"Button4", Button4},       {"Button5", Button5},       {"Button6", Button6},
             {"CheckBox1", CheckBox1},   {"CheckBox2", CheckBox2}})
        widgets_->Bind(name, widget);
    widgets_->Follow(label13, "Label13");
    widgets_->Follow(label14, "Label14");
    // Comes last, when each widget is attached, so that the window first appears with the state
    // the core built from the preset.
    widgets_->Sync();
}

TForm21::~TForm21() = default;

// The pointers are QPointers, so they turn null by themselves when the window they refer to is
// destroyed.
TForm28* TForm21::SpectrumWindow() const { return form28_; }
TForm47* TForm21::CaptureWindow() const { return form47_; }

// Runs while core_ is still being constructed, so it may store callbacks that use core_ but must
// not touch core_ itself.
NormalModeViewerEnv TForm21::MakeEnv() {
    Workspace& ws = main_.workspace();
    NormalModeViewerEnv env{ws.ResultsCtx()};
    env.SetArrows = [&ws](const AnimationFrames& a) {
        ViewState& v = ws.viewState;
        // The first list of angles is the polar one, the second the azimuth. A missing list
        // empties its field, so arrows of an earlier mode do not linger: with one list given,
        // ModeArrowAzimuth becomes empty.
        v.ModeArrowPolar = a.ModeArrowAngles.size() > 0 ? a.ModeArrowAngles[0] : std::vector<double>{};
        v.ModeArrowAzimuth = a.ModeArrowAngles.size() > 1 ? a.ModeArrowAngles[1] : std::vector<double>{};
        v.VibArrowLength = a.VibArrowLength;
        v.VibArrowEndX = a.VibArrowEndX;
        v.VibArrowEndY = a.VibArrowEndY;
        v.VibArrowEndZ = a.VibArrowEndZ;
    };
    env.SetShowDisplacementVector = [&ws](bool on) { ws.viewState.ShowDisplacementVector = on; };
    env.StartAnimation = [this] {
        // Without a main view there is nothing to play in, and the request is dropped.
        if (main_.View) main_.View->ScheduleIdle();
    };
    env.EnableEditButtons = [&ws] {
        EditContext e = ws.EditCtx();
        EnableEditButtons(e);
    };
    env.OpenSpectrum = [this] { OpenSpectrum(); };
    env.OpenCapture = [this](const std::string& folder) { OpenCapture(folder); };
    return env;
}

void TForm21::OpenSpectrum() {
    // One spectrum window at a time: a second request brings the open one to the front.
    if (form28_) {
        form28_->raise();
        return;
    }
    auto* f = new TForm28(
        main_.workspace(), [this](const std::string& message) { main_.ExceptionHandler(message); },
        [this] {
            // The core hears of the closing first, so that Sync copies the state that results from
            // it. While this window is itself closing, the widgets are left alone.
            core_->SpectrumClosed();
            if (!closing_) widgets_->Sync();
        },
        this);
    form28_ = f;
    f->show();
}

void TForm21::OpenCapture(const std::string& folder) {
    Workspace& ws = main_.workspace();
    main_.activateWindow();
    CaptureWindowHooks h;
    h.MenuChanged = [this] { main_.MenuChanged(); };
    h.ExceptionHandler = [this](const std::string& message) { main_.ExceptionHandler(message); };
    h.VibCaptureClosed = [this] {
        // Same order as for the spectrum window: core first, then the widgets, unless this window
        // is closing.
        core_->VibCaptureClosed();
        if (!closing_) widgets_->Sync();
    };
    TForm47* f = TForm47::ShowCaptureScreenButton1Click(ws, main_.View, std::move(h), this);
    f->Button1->setText("Capture Frame No.0");
    // The folder is read in the local 8-bit encoding, unlike the Latin-1 captions above.
    f->Edit1->setText(QString::fromLocal8Bit(folder.c_str()));
    form47_ = f;
    // The counter has to agree with the button text set above, which announces frame 0.
    ws.globals.CaptureFrameNumber = 0;
}

void TForm21::Handled() {
    // The action just run may have ended the core. Its model is then no longer offered to the
    // widgets, so the window closes instead of syncing.
    if (core_->Closed) {
        close();
        return;
    }
    widgets_->Sync();
}

void TForm21::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        // Set before the two windows are closed, because their callbacks test it to skip Sync.
        // They still call into core_, which is why FormClose comes after them.
        closing_ = true;
        // The windows this one owns go with it, each through its own closing.
        if (form47_) form47_->close();
        if (form28_) form28_->close();
        main_.RunStep([this] { core_->FormClose(); });
    }
    event->accept();
}

}  // namespace vexel
