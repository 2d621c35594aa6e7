// "Gaussian Trajectory Viewer" and "Gamess MD Trajectory Viewer" with their energy plots.
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "app/ui/MainForm.h"
#include "app/ui/ToolWindowPlacer.h"
#include "platform/Text.h"
#include "results/ui/PathViewerParts.h"
#include "results/ui/PathViewerWindows.h"

namespace vexel {

using namespace pathui;

namespace {

// Holds what differs in looks between the two viewers, so that one constructor can build both.
struct ViewerLayout {
    const char* Caption;
    const char* Object;
    QColor Colour;
    std::vector<const char*> Labels;  // of Edit2 on
    const char* IntervalText;          // the interval's box
};

// The order of the labels is a contract with Show(), which fills the boxes by index from the texts
// of ShowTrajectoryStep (five) or ShowMdPoint (four). Reordering a label here without its text
// would put values beside the wrong caption.
ViewerLayout LayoutOf(TTrajectoryViewer::Kind kind) {
    if (kind == TTrajectoryViewer::Kind::Gaussian)
        return {"Gaussian Trajectory Viewer", "Form50", QColor(0, 0, 128),
                {"Time in Trajectory", "Nuclear Kinetic Energy", "Electronic Kinetic Energy", "Potential Energy",
                 "Total Energy ( Hartree )"},
                "Edit7"};
    return {"Gamess MD Trajectory Viewer", "Form157", QColor(255, 251, 240),
            {"Potential Energy", "Kinetic Energy", "Time in Trajectory", "Temperature"}, "Edit6"};
}

}  // namespace

// The two kinds count differently: Gaussian positions run from 1 to the step count, MD positions
// from 0 to the count less one. With 50 steps that is 1..50 against 0..49. Code that needs a
// zero-based index subtracts playback_.First, which suits both.
TTrajectoryViewer::TTrajectoryViewer(TMainForm& mainForm, PathViewerWindows& windows, Kind kind)
    : QWidget(&mainForm, ToolWindowFlags(false)),
      main_(mainForm),
      windows_(windows),
      kind_(kind),
      playback_(windows.Directions, kind == Kind::Gaussian ? PlaybackKind::Trajectory : PlaybackKind::Md,
                kind == Kind::Gaussian ? 1 : 0,
                kind == Kind::Gaussian ? mainForm.workspace().results.traj.TrajStepCount
                                       : mainForm.workspace().results.md.MdStepCount - 1,
                kind == Kind::Gaussian ? 1 : 0) {
    const ViewerLayout layout = LayoutOf(kind);
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(layout.Object);
    setWindowTitle(layout.Caption);
    Colour(this, layout.Colour);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The upper end is kept at or above the first position, so that the range stays valid even
    // without steps.
    ScrollBar1 = Bar(this, "ScrollBar1", playback_.First, std::max(playback_.First, playback_.Last), playback_.First);
    if (kind == Kind::GamessMd) ScrollBar1->setPageStep(10);
    Edit1 = Box(this, "Edit1");
    Edit1->setText(QString::number(playback_.First));
    grid->addWidget(Caption(this, "Label1", "Step #"), 0, 0);
    grid->addWidget(ScrollBar1, 0, 1);
    grid->addWidget(Edit1, 0, 2);
    auto* group = Named(new QGroupBox(this), "GroupBox1");
    auto* values = new QGridLayout(group);
    for (size_t i = 0; i < layout.Labels.size(); ++i) {
        // Label1 and Edit1 belong to the step row, so the value rows are named from 2 on. Five
        // Gaussian rows use Edit2 to Edit6 and four MD rows Edit2 to Edit5, which is why the
        // interval box is Edit7 in one layout and Edit6 in the other.
        const std::string label = "Label" + std::to_string(i + 2), edit = "Edit" + std::to_string(i + 2);
        values->addWidget(Caption(group, label.c_str(), layout.Labels[i]), static_cast<int>(i), 0);
        Values.push_back(Box(group, edit.c_str()));
        values->addWidget(Values.back(), static_cast<int>(i), 1);
    }
    if (kind == Kind::Gaussian) values->addWidget(Caption(group, "Label9", "femtosec"), 0, 2);
    grid->addWidget(group, 1, 0, 1, 3);
    // The timer is already running when this returns, animation or not; Timer1Timer() leaves it to
    // playback_.Tick() whether a tick moves anything. The 5 is the slider's starting position, in
    // tenths of a second.
    PlaybackControls c = MakePlaybackControls(this, playback_, "CheckBox1", "CheckBox2", "ScrollBar2",
                                              layout.IntervalText, 5, [this] { Timer1Timer(); });
    CheckBox1 = c.Animation;
    CheckBox2 = c.Shuttle;
    ScrollBar2 = c.Interval;
    Timer1 = c.Timer;
    grid->addWidget(CheckBox1, 2, 0);
    grid->addWidget(CheckBox2, 2, 1);
    grid->addWidget(Caption(this, kind == Kind::Gaussian ? "Label7" : "Label6", "Interval"), 3, 0);
    grid->addWidget(ScrollBar2, 3, 1);
    grid->addWidget(c.IntervalText, 3, 2);
    if (kind == Kind::Gaussian) grid->addWidget(Caption(this, "Label8", "sec"), 3, 3);
    Button2 = Named(new QPushButton("Show Trajectory Energy Plot", this), "Button2");
    Button1 = Named(new QPushButton("Close", this), "Button1");
    grid->addWidget(Button2, 4, 0);
    grid->addWidget(Button1, 4, 1);

    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) { ScrollBar1Change(p); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    // No change signal was sent for the starting position, so the first step is shown directly. If
    // that fails, the close is put off to the event loop, because the caller still uses the new
    // window after the constructor returns.
    if (!Show(playback_.First)) QTimer::singleShot(0, this, &QWidget::close);
}

TTrajectoryViewer::~TTrajectoryViewer() = default;

TEnergyCurvesPlot* TTrajectoryViewer::Plot() const { return plot_; }

// Tick() moves playback_.Position, and setting the slider then does the rest through valueChanged,
// ScrollBar1Change() and Show(). Playback thus takes the same path as a drag by the user, and the
// slider cannot drift from the step shown.
void TTrajectoryViewer::Timer1Timer() {
    if (closing_ || !playback_.Tick()) return;
    ScrollBar1->setValue(playback_.Position);
}

// Loads one step and fills the boxes, and returns false with the boxes and the plot's marker
// untouched if the step cannot be shown.
bool TTrajectoryViewer::Show(int position) {
    bool shown = false;
    std::vector<std::string> texts;
    main_.RunStep([&] {
        ResultsContext rc = main_.workspace().ResultsCtx();
        if (kind_ == Kind::Gaussian) {
            std::array<std::string, 5> t;
            // The Gaussian steps are indexed from 0, so slider position 1 asks for step 0. The MD
            // call below takes the position as it is.
            shown = ShowTrajectoryStep(rc, position - 1, t);
            texts.assign(t.begin(), t.end());
        } else {
            std::array<std::string, 4> t;
            shown = ShowMdPoint(rc, position, t);
            texts.assign(t.begin(), t.end());
        }
    });
    if (!shown) return false;
    Edit1->setText(QString::number(position));
    for (size_t i = 0; i < Values.size() && i < texts.size(); ++i) Values[i]->setText(QString::fromStdString(texts[i]));
    // The marker counts from 0 for both kinds: position 5 marks index 4 in a Gaussian trajectory,
    // whose First is 1, and index 5 in an MD one.
    if (plot_) plot_->SetMarker(position - playback_.First);
    return true;
}

void TTrajectoryViewer::ScrollBar1Change(int position) {
    if (closing_) return;
    // The position is written back so that playback goes on from where the user dragged the
    // slider. When the change came from a tick, this stores the same value again.
    playback_.Position = position;
    if (!Show(position)) close();
}

// Opens one plot at a time. The curves point at the arrays in the workspace results and do not
// copy them, so those arrays must stay in place while the plot is open; closing the viewer closes
// the plot with it.
void TTrajectoryViewer::Button2Click() {
    if (plot_) return;
    const ResultsState& r = main_.workspace().results;
    TEnergyCurvesPlot* p = nullptr;
    if (kind_ == Kind::Gaussian) {
        const TrajectoryData& t = r.traj;
        p = new TForm51(
            this, "Form51", "Trajectory Energy Plot", "----- Time in Trajectory -----",
            t.TrajTime.empty() ? 0.0 : t.TrajTime.back(),
            {{"  Nuclear Kinetic Energy", &t.TrajNKE, kPlotRed, true},
             {"Electronic Kinetic Energy", &t.TrajEKE, kPlotBlue, true},
             {"        Potential Energy", &t.TrajPE, kPlotGreen, true},
             {"           Total Energy", &t.TrajTE, kPlotBlack, true}},
            {"NKE", "EKE", "PE", "TE", "itself"}, [this] {
                // The text is written from the results, not from the plot's normalised series, and
                // a failed write ends in a log warning.
                main_.RunStep([this] {
                    if (!SaveTrajectoryPlotText(main_.workspace().results.traj))
                        main_.workspace().log.Add("Warning: the trajectory plot data cannot be written.");
                });
            });
        p->PaintBox1->setToolTip("Each energy is normalized respectively.");
    } else {
        const MdTrajectory& md = r.md;
        p = new TForm158(
            this, "Form158", "MD Energy Plot", "--- Time in Trajectory ---", md.MdTime.empty() ? 0.0 : md.MdTime.back(),
            {{"Potential Energy", &md.MdPotential, kPlotRed, false}, {"Kinetic Energy", &md.MdKinetic, kPlotBlue, false}},
            {"Potential Energy", "Kinetic Energy", "Itself"}, [this] {
                main_.RunStep([this] {
                    if (!SaveMdPlotText(main_.workspace().results.md))
                        main_.workspace().log.Add("Warning: the MD plot data cannot be written.");
                });
            });
    }
    // The plot may be opened in the middle of a trajectory, so it takes over the current step at
    // once and need not wait for the next move.
    p->SetMarker(playback_.Position - playback_.First);
    // Button2 is off while the plot is open and comes back when it closes, unless the viewer
    // itself is on its way out.
    p->Closed = [this] {
        if (!closing_) Button2->setEnabled(true);
    };
    plot_ = p;
    p->show();
    Button2->setEnabled(false);
}

// The order matters: closing_ goes up first, so that ticks, slider signals and the plot's Closed
// callback do nothing more. Then the timer stops and the plot closes, and after that the shared
// state is reset and the model repainted. A repeated close event skips all of this.
void TTrajectoryViewer::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        Timer1->stop();
        if (plot_) plot_->close();
        main_.RunStep([this] {
            Workspace& ws = main_.workspace();
            if (kind_ == Kind::Gaussian) {
                ws.results.traj.TrajCurrentStep = 0;
                ws.menu.ADMPBOMDTrajectoryViewer1.Enabled = true;
            } else {
                ws.results.md.MdCurrentStep = 0;
                ws.menu.GamessMDTrajectoryViewer1.Enabled = true;
                // Without an ini store the place is simply not kept. The MD viewer alone saves its
                // place; BindPathViewerCommands hands the same store to MdViewerPlace before it
                // moves a new window.
                if (ws.ini.WinPosIni) {
                    const QRect frame = FramePlace(this);
                    ws.ini.WinPosIni->WriteInteger("Form157", "F157_T", frame.y());
                    ws.ini.WinPosIni->WriteInteger("Form157", "F157_L", frame.x());
                }
            }
            ws.Context().Paint();
        });
    }
    event->accept();
}

// basisItems must hold one entry more than there are curves: an entry for each curve in the same
// order, then "itself" at the end. The index of a radio button is used as the index of the curve
// to normalise by.
TEnergyCurvesPlot::TEnergyCurvesPlot(QWidget* owner, const char* objectName, const char* caption,
                                     const char* axisCaption, double lastTime, std::vector<Curve> curves,
                                     std::vector<const char*> basisItems, std::function<void()> saveText)
    : QWidget(owner, ToolWindowFlags(true)), curves_(std::move(curves)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(objectName);
    setWindowTitle(caption);
    Colour(this, Qt::white);
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    PaintBox1 = new PixelBox(this, "PaintBox1", 401, 260, [this] { return Drawing(); });
    grid->addWidget(PaintBox1, 0, 0, 1, 3);
    grid->addWidget(Caption(this, "Label2", "0"), 1, 0);
    grid->addWidget(Caption(this, "Label1", axisCaption), 1, 1);
    Label3 = Caption(this, "Label3", FloatToStr(lastTime).c_str());
    Label3->setAlignment(Qt::AlignRight);
    grid->addWidget(Label3, 1, 2);
    int row = 2;
    for (size_t i = 0; i < curves_.size(); ++i) {
        const std::string name = "CheckBox" + std::to_string(i + 1);
        auto* box = Named(new QCheckBox(curves_[i].Caption, this), name.c_str());
        box->setChecked(curves_[i].Checked);
        const int c = curves_[i].Color;
        // The colour is packed as 0xRRGGBB and is split by shifting: 0xFF8000 gives red 255, green
        // 128 and blue 0.
        Colour(box, QColor((c >> 16) & 0xff, (c >> 8) & 0xff, c & 0xff));
        // Drawing() reads the check boxes at paint time, so a repaint is enough and the series
        // need not be computed again.
        connect(box, &QCheckBox::toggled, PaintBox1, [this] { PaintBox1->update(); });
        CheckBoxes.push_back(box);
        grid->addWidget(box, row++, 0, 1, 2);
    }
    // Four curves mean the Gaussian plot, here and for the tool tip below; an MD plot has two.
    // Another plot with four curves would get the Gaussian texts.
    auto* group = Named(new QGroupBox(curves_.size() == 4 ? " Normalize based on " : "Normalize based on", this),
                        "RadioGroup1");
    auto* groupGrid = new QGridLayout(group);
    for (size_t i = 0; i < basisItems.size(); ++i) {
        auto* b = new QRadioButton(basisItems[i], group);
        RadioGroup1.push_back(b);
        // Three buttons go to a row, so index 4 lands in row 1, column 1.
        groupGrid->addWidget(b, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
        // The last button stands for no common basis and passes -1. With the Gaussian items, NKE
        // to TE give 0 to 3 and "itself" gives -1.
        const int basis = i + 1 == basisItems.size() ? -1 : static_cast<int>(i);
        connect(b, &QRadioButton::toggled, this, [this, basis](bool on) {
            // A change of choice fires toggled twice, once for the button going off and once for
            // the one coming on; the test lets just the second recompute.
            if (on) RadioGroup1Click(basis);
        });
    }
    // Checking the button already runs RadioGroup1Click(-1) through the connection above, so
    // PaintBox1 and curves_ must be in place before this line.
    RadioGroup1.back()->setChecked(true);
    grid->addWidget(group, row++, 0, 1, 3);
    Button2 = Named(new QPushButton("Save As Text", this), "Button2");
    if (curves_.size() == 4) Button2->setToolTip("File names : Traj_NKE, Traj_EKE, Traj_PE, and Traj_TE");
    Button1 = Named(new QPushButton("Close", this), "Button1");
    grid->addWidget(Button2, row, 0);
    grid->addWidget(Button1, row, 1);
    connect(Button2, &QPushButton::clicked, this, std::move(saveText));
    connect(Button1, &QPushButton::clicked, this, &QWidget::close);
    RadioGroup1Click(-1);
}

// Recomputes the whole set of series from the raw energies, not from the previous series, so
// switching the basis back and forth builds up no rounding error.
void TEnergyCurvesPlot::RadioGroup1Click(int basis) {
    std::vector<const std::vector<double>*> values;
    for (const Curve& c : curves_) values.push_back(c.Values);
    series_ = NormalizedCurves(values, basis);
    PaintBox1->update();
}

void TEnergyCurvesPlot::SetMarker(int index) {
    TimeLine = index;
    PaintBox1->update();
}

// The curves passed on hold pointers into series_, so series_ must not be replaced while the
// picture is being built. CheckBoxes and curves_ share one order, and the double bound leaves the
// plot without curves as long as no series have been computed.
PixelDrawing TEnergyCurvesPlot::Drawing() const {
    std::vector<PlotCurve> curves;
    for (size_t i = 0; i < curves_.size() && i < series_.size(); ++i)
        curves.push_back({&series_[i], curves_[i].Color, CheckBoxes[i]->isChecked()});
    return EnergyCurvesDrawing(curves, TimeLine);
}

void TEnergyCurvesPlot::closeEvent(QCloseEvent* event) {
    if (Closed) Closed();
    // Clearing the callback makes it run once, even if a second close event comes before the
    // deferred deletion.
    Closed = nullptr;
    event->accept();
}

}  // namespace vexel
