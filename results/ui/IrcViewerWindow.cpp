// "IRC Data Viewer" and "IRC Energy Plot".
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include "app/ui/MainForm.h"
#include "results/ui/PathViewerParts.h"
#include "results/ui/PathViewerWindows.h"

namespace vexel {

using namespace pathui;

// The playback gets its range and start position from the same preset as the slider, and shares
// windows.Directions with the owner of the viewers.
TForm27::TForm27(TMainForm& mainForm, PathViewerWindows& windows, const IrcViewerPreset& preset)
    : QWidget(&mainForm, ToolWindowFlags(false) | Qt::WindowStaysOnTopHint),
      main_(mainForm),
      windows_(windows),
      playback_(windows.Directions, PlaybackKind::Irc, preset.ScrollBar1.Min, preset.ScrollBar1.Max,
                preset.ScrollBar1.Position) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form27");
    setWindowTitle("IRC Data Viewer ");
    Colour(this, QColor(0, 128, 0));
    Workspace& ws = main_.workspace();
    // FormCreate: the points load without re-fitting the zoom.
    tmpAutoZoom = ws.settings.AutoZoom;
    // The user's setting has just been saved in tmpAutoZoom; that must come before this line,
    // because closeEvent() restores from it.
    ws.settings.AutoZoom = false;
    // Disabled while the viewer is open, since a change made through the menu would be overwritten
    // by the saved value on close.
    ws.menuItems["AutoZoom1"].Enabled = false;
    ws.mol.PathViewerActive = true;

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The upper end is never below the lower one: a preset with Min 1 and Max 0 gives a slider
    // fixed at 1.
    ScrollBar1 = Bar(this, "ScrollBar1", preset.ScrollBar1.Min, std::max(preset.ScrollBar1.Min, preset.ScrollBar1.Max),
                     preset.ScrollBar1.Position);
    Edit1 = Box(this, "Edit1");
    Edit1->setText(QString::fromStdString(preset.Edit1));
    grid->addWidget(Caption(this, "Label1", "IRC Point #"), 0, 0);
    grid->addWidget(ScrollBar1, 0, 1);
    grid->addWidget(Edit1, 0, 2);
    Edit2 = Box(this, "Edit2");
    Edit2->setText(QString::fromStdString(preset.Edit2));
    grid->addWidget(Caption(this, "Label2", "Energy"), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Caption(this, "Label3", "Hartree"), 1, 2);
    Label6 = Caption(this, "Label6", preset.Label6.c_str());
    Label7 = Caption(this, "Label7", preset.Label7.c_str());
    Edit3 = Box(this, "Edit3");
    Edit3->setText(QString::fromStdString(preset.Edit3));
    grid->addWidget(Label6, 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->addWidget(Label7, 2, 2);
    // The helper makes the animation, shuttle and interval controls together with the timer, whose
    // ticks come to Timer1Timer(). The members below keep the pointers; closeEvent() needs Timer1
    // to stop it.
    PlaybackControls c = MakePlaybackControls(this, playback_, "CheckBox3", "CheckBox4", "ScrollBar2", "Edit4", 5,
                                              [this] { Timer1Timer(); });
    CheckBox3 = c.Animation;
    CheckBox4 = c.Shuttle;
    ScrollBar2 = c.Interval;
    Edit4 = c.IntervalText;
    Timer1 = c.Timer;
    grid->addWidget(CheckBox3, 3, 0);
    grid->addWidget(CheckBox4, 3, 1);
    grid->addWidget(Caption(this, "Label9", "Interval"), 4, 0);
    grid->addWidget(ScrollBar2, 4, 1);
    grid->addWidget(Edit4, 4, 2);
    grid->addWidget(Caption(this, "Label4", "sec"), 4, 3);
    Button2 = Named(new QPushButton("Show IRC Energy Plot", this), "Button2");
    Button1 = Named(new QPushButton("Close", this), "Button1");
    grid->addWidget(Button2, 5, 0);
    grid->addWidget(Button1, 5, 1);
    grid->addWidget(Caption(this, "Label5", "Shown structure will be kept on close."), 6, 0, 1, 3);

    // Connected after the slider has its preset position, so building the window loads no point
    // and the preset texts stay in the boxes.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { ScrollBar1Change(p); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

TForm27::~TForm27() = default;

TForm52* TForm27::Plot() const { return plot_; }

// Tick() moves playback_.Position and tells whether there is a step to show. Loading is left to
// the slider: setValue() signals when the value differs, so animation and dragging take the same
// path through ScrollBar1Change().
void TForm27::Timer1Timer() {
    if (closing_ || !playback_.Tick()) return;
    // The slider shows the point; its change rule runs because the position changed.
    ScrollBar1->setValue(playback_.Position);
}

void TForm27::ScrollBar1Change(int position) {
    if (closing_) return;
    // After a drag the animation goes on from the point chosen by hand; after a tick this stores
    // the value already there.
    playback_.Position = position;
    bool shown = false;
    IrcPointTexts texts;
    // Raised just for the duration of the step and lowered before close() can run, so the load
    // counts as the viewer's own. Raising and lowering must stay paired on every way out.
    ++windows_.OwnLoads;
    main_.RunStep([&] {
        ResultsContext rc = main_.workspace().ResultsCtx();
        shown = ShowIrcPoint(rc, position, texts);
    });
    --windows_.OwnLoads;
    // shown remains false when the point cannot be shown or the step ends before the result is
    // assigned. The viewer then closes, and the boxes are not filled from empty texts.
    if (!shown) {
        close();
        return;
    }
    Edit1->setText(QString::fromStdString(texts.Edit1));
    Edit2->setText(QString::fromStdString(texts.Edit2));
    Edit3->setText(QString::fromStdString(texts.Edit3));
    if (plot_) plot_->SetMarker(texts.Point);
}

// Opens at most one plot. The curves are made from the IRC data present at this click, while the
// save callback reads the workspace again whenever its button is pressed.
void TForm27::Button2Click() {
    if (plot_) return;
    const IrcData& irc = main_.workspace().results.irc;
    auto* p = new TForm52(*this, MakeIrcPlot(irc.IrcEnergy, irc.IrcGradient, irc.IrcCrossRef), irc.IrcFromFchk, [this] {
        main_.RunStep([this] {
            if (!SaveIrcPlotText(main_.workspace().results.irc))
                main_.workspace().log.Add("Warning: the IRC plot data cannot be written.");
        });
    });
    // Starts the marker at the current point; later moves of the slider pass theirs through
    // ScrollBar1Change().
    p->SetMarker(irc.IrcCurrentPoint);
    // Lets the plot be opened again after the user closes it. When the viewer itself is closing
    // the button is left alone.
    p->Closed = [this] {
        if (!closing_) Button2->setEnabled(true);
    };
    plot_ = p;
    p->show();
    Button2->setEnabled(false);
}

// closing_ is set first because the steps below can call back: it silences timer ticks, slider
// changes and the plot's Closed callback. The timer and the plot are ended before the viewer's
// data are closed, and the repaint comes last, with the zoom setting restored.
void TForm27::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        Timer1->stop();
        if (plot_) plot_->close();
        main_.RunStep([this] {
            Workspace& ws = main_.workspace();
            ResultsContext rc = ws.ResultsCtx();
            CloseIrcViewer(rc);
            ws.settings.AutoZoom = tmpAutoZoom;
            ws.menuItems["AutoZoom1"].Enabled = true;
            rc.model.Paint();
        });
    }
    event->accept();
}

// The plot stays on top as its viewer does: a window of the normal layer opens under the viewer
// and no click brings it up.
TForm52::TForm52(TForm27& viewer, const IrcPlot& plot, bool fromFchk, std::function<void()> saveText)
    : QWidget(&viewer, ToolWindowFlags(true) | (viewer.windowFlags() & Qt::WindowStaysOnTopHint)), plot_(plot) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form52");
    setWindowTitle("IRC Energy Plot");
    Colour(this, Qt::white);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The box asks Drawing() for its picture, so a change of a check box or of the marker needs
    // nothing more than update().
    PaintBox1 = new PixelBox(this, "PaintBox1", 401, 260, [this] { return Drawing(); });
    grid->addWidget(PaintBox1, 0, 0, 1, 4);
    CheckBox1 = Named(new QCheckBox("Energy", this), "CheckBox1");
    CheckBox1->setChecked(true);
    Colour(CheckBox1, Qt::red);
    CheckBox2 = Named(new QCheckBox("RMS Gradient", this), "CheckBox2");
    // With data from an fchk file the box is both cleared and disabled, so Drawing() passes false
    // for the gradient throughout.
    CheckBox2->setChecked(!fromFchk);
    CheckBox2->setEnabled(!fromFchk);  // a reaction coordinate is not plotted
    Colour(CheckBox2, Qt::blue);
    Button2 = Named(new QPushButton("Save As Text", this), "Button2");
    Button2->setToolTip("File Name : IRC_Energy and IRC_Grad");
    Button1 = Named(new QPushButton("Close", this), "Button1");
    grid->addWidget(CheckBox1, 1, 0);
    grid->addWidget(CheckBox2, 1, 1);
    grid->addWidget(Button2, 1, 2);
    grid->addWidget(Button1, 1, 3);
    connect(CheckBox1, &QCheckBox::toggled, PaintBox1, [this] { PaintBox1->update(); });
    connect(CheckBox2, &QCheckBox::toggled, PaintBox1, [this] { PaintBox1->update(); });
    connect(Button2, &QPushButton::clicked, this, std::move(saveText));
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
}

// Called by the viewer for the opening point and for each point it shows afterwards.
void TForm52::SetMarker(int index) {
    IRCLine = index;
    PaintBox1->update();
}

// Built afresh from the two check boxes and the marker index, so no drawn state has to be kept in
// step with them.
PixelDrawing TForm52::Drawing() const {
    return IrcPlotDrawing(plot_, CheckBox1->isChecked(), CheckBox2->isChecked(), IRCLine);
}

// The callback is cleared after its call, so a repeated close event does not notify the viewer
// twice.
void TForm52::closeEvent(QCloseEvent* event) {
    if (Closed) Closed();
    Closed = nullptr;
    event->accept();
}

}  // namespace vexel
