// The optimisation history window: the energies or gradients of the steps as a list and a
// plot, the steps' structures played in the main view and captured as numbered pictures.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "app/ui/FrameCaptures.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/ToolWindowPlacer.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/ui/PathViewerParts.h"
#include "results/ui/PathViewerWindows.h"

namespace vexel {

using namespace pathui;

namespace {
// The window's background tells which series is listed: cream for the energies, green for the
// maximum gradient and blue for the RMS gradient. MP2 energies use plain yellow.
const QColor kCream(255, 251, 240), kMoneyGreen(192, 220, 192), kSkyBlue(166, 202, 240);
}

// Steps count from zero here and in the playback, so its upper bound is the number of steps minus
// one: 20 steps run from 0 to 19 and appear in Edit2 as 1 to 20. The count is taken once, at
// opening.
TForm100::TForm100(TMainForm& mainForm, PathViewerWindows& windows, const OptimizationSummaryPreset& preset)
    : QWidget(&mainForm, ToolWindowFlags(true)),
      main_(mainForm),
      windows_(windows),
      playback_(windows.Directions, PlaybackKind::History, 0,
                mainForm.workspace().session.OptGeomLineList.Count() - 1, -1) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form100");
    setWindowTitle(QString::fromStdString(preset.Caption));
    Colour(this, kCream);
    move(preset.Left, preset.Top);
    Workspace& ws = main_.workspace();
    // FormCreate. The step files are named after the output the reader wrote them for; the
    // current file may be a step file by now.
    tmpAutoZoom = ws.settings.AutoZoom;
    // The user's setting was saved on the line before and closeEvent puts it back. The menu item
    // is disabled for the same time, so the setting cannot be switched from there while the saved
    // value waits.
    ws.settings.AutoZoom = false;
    ws.menuItems["AutoZoom1"].Enabled = false;
    const std::string current = StepListsOutput(ws.results.gamess, ws.mol.CurrentFileName);
    // A base name already stored wins; otherwise it is the output's file name without folder and
    // extension, so water.log gives water. It is stored back so that a later opening finds the
    // same steps even when the current file is one of them.
    base_ = ws.results.gamess.OptResultBaseName.empty() ? ChangeFileExt(ExtractFileName(current), "")
                                                         : ws.results.gamess.OptResultBaseName;
    ws.results.gamess.OptResultBaseName = base_;

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The box asks Drawing() for its picture when it paints, so after a change of state update()
    // is enough and no picture has to be kept current.
    PaintBox1 = new PixelBox(this, "PaintBox1", 525, 405, [this] { return Drawing(); });
    grid->addWidget(PaintBox1, 0, 0, 8, 1);
    Edit2 = Box(this, "Edit2");
    grid->addWidget(Caption(this, "Label2", "SCF # "), 0, 1);
    grid->addWidget(Edit2, 0, 2);
    ListBox1 = Named(new QListWidget(this), "ListBox1");
    grid->addWidget(ListBox1, 1, 1, 1, 3);
    ScrollBar1 = Bar(this, "ScrollBar1", 1, 1000, 1);
    ScrollBar1->setPageStep(2);
    Edit1 = Box(this, "Edit1");
    // The bars are not connected yet, so the starting value is written by hand. The same goes for
    // Edit4.
    Edit1->setText("1");
    grid->addWidget(Caption(this, "Label1", "Y-amplitude"), 2, 1);
    grid->addWidget(ScrollBar1, 2, 2);
    grid->addWidget(Edit1, 2, 3);
    ScrollBar3 = Bar(this, "ScrollBar3", 0, 5000, 0);
    ScrollBar3->setPageStep(10);
    Edit4 = Box(this, "Edit4");
    Edit4->setText("0");
    QLabel* label5 = Caption(this, "Label5", "X-Shift");
    label5->setToolTip("Enabled only if the number of intermediate structures is greater than 169.");
    grid->addWidget(label5, 3, 1);
    grid->addWidget(ScrollBar3, 3, 2);
    grid->addWidget(Edit4, 3, 3);
    auto* group = Named(new QGroupBox(this), "RadioGroup1");
    Colour(group, Qt::yellow);
    auto* groupRow = new QHBoxLayout(group);
    // The order matters: Series() and RadioGroup1Click go by position, 0 for the energy, 1 for the
    // maximum gradient and 2 for the RMS gradient.
    for (const char* item : {" Energy", "Max Grad", "RMS Grad"}) {
        RadioGroup1.push_back(new QRadioButton(item, group));
        groupRow->addWidget(RadioGroup1.back());
    }
    RadioGroup1[0]->setChecked(true);
    grid->addWidget(group, 4, 1, 1, 3);
    CheckBox3 = Named(new QCheckBox("MP2 Energy", this), "CheckBox3");
    grid->addWidget(CheckBox3, 5, 1);
    // The last callback gives both workspace flags the value it receives. Button1Click and
    // closeEvent set the same two flags themselves.
    PlaybackControls c = MakePlaybackControls(
        this, playback_, "CheckBox1", "CheckBox2", "ScrollBar2", "Edit3", 1, [this] { Timer1Timer(); },
        [this](bool on) {
            main_.RunStep([this, on] {
                main_.workspace().session.SuppressBuildRepaint = on;
                main_.workspace().mol.PathViewerActive = on;
            });
        });
    CheckBox1 = c.Animation;
    CheckBox2 = c.Shuttle;
    ScrollBar2 = c.Interval;
    Edit3 = c.IntervalText;
    Timer1 = c.Timer;
    grid->addWidget(CheckBox1, 5, 2);
    grid->addWidget(CheckBox2, 5, 3);
    grid->addWidget(Caption(this, "Label3", "Interval"), 6, 1);
    grid->addWidget(ScrollBar2, 6, 2);
    grid->addWidget(Edit3, 6, 3);
    grid->addWidget(Caption(this, "Label4", "sec"), 6, 4);
    Button1 = Named(new QPushButton("Capture Screenshots As", this), "Button1");
    // The two format buttons exclude each other as children of the window. The three series
    // buttons have the group box as parent, so the two choices do not disturb one another.
    RadioButton1 = Named(new QRadioButton("PNG", this), "RadioButton1");
    RadioButton2 = Named(new QRadioButton("Bitmap", this), "RadioButton2");
    RadioButton1->setChecked(true);
    Edit5 = Box(this, "Edit5", false);
    Edit5->setText(QString::fromStdString(ExtractFilePath(current) + base_ + "_Opt"));
    auto* capture = new QHBoxLayout;
    capture->addWidget(Button1);
    capture->addWidget(RadioButton1);
    capture->addWidget(Caption(this, "Label7", "or"));
    capture->addWidget(RadioButton2);
    capture->addWidget(Caption(this, "Label6", "and save to the Folder : "));
    capture->addWidget(Edit5);
    grid->addLayout(capture, 8, 0, 1, 5);

    // itemClicked answers mouse clicks, not row changes made by code, so Timer1Timer can move the
    // highlight without selecting the step twice.
    connect(ListBox1, &QListWidget::itemClicked, this, [this] {
        if (ListBox1->currentRow() >= 0) Select(ListBox1->currentRow());
    });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) {
        Edit1->setText(QString::number(p));
        PaintBox1->update();
    });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this](int p) {
        shift_ = p;
        Edit4->setText(QString::number(p));
        PaintBox1->update();
    });
    // A change of series toggles two buttons, one off and one on. Reacting to the one that goes on
    // runs the rule once per change, also when code checks the button.
    for (int i = 0; i < 3; ++i)
        connect(RadioGroup1[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) RadioGroup1Click(i);
        });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { main_.workspace().settings.asPNG = true; });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { main_.workspace().settings.asPNG = false; });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // The opening handler's choice of the energy series.
    if (preset.Mp2Enabled) {
        // Has to follow the connections: when Mp2Checked is true, the toggle runs CheckBox3Click,
        // which fills the list.
        CheckBox3->setChecked(preset.Mp2Checked);
    } else {
        CheckBox3->setEnabled(false);
        for (const std::string& e : preset.ListItems) ListBox1->addItem(QString::fromStdString(e));
    }
}

TForm100::~TForm100() = default;

HistorySeries TForm100::Series() const {
    if (RadioGroup1[1]->isChecked()) return HistorySeries::MaxGrad;
    if (RadioGroup1[2]->isChecked()) return HistorySeries::RmsGrad;
    return HistorySeries::Energy;
}

// Lists the chosen series anew and colours the window to match. Clearing the list loses the
// highlighted row, but selected_ keeps the step for the plot.
void TForm100::Refill() {
    const TStringList& list = HistoryList(main_.workspace().results.gamess, Series(), CheckBox3->isChecked());
    ListBox1->clear();
    for (const std::string& e : list) ListBox1->addItem(QString::fromStdString(e));
    switch (Series()) {
        case HistorySeries::Energy: Colour(this, CheckBox3->isChecked() ? QColor(Qt::yellow) : kCream); break;
        case HistorySeries::MaxGrad: Colour(this, kMoneyGreen); break;
        case HistorySeries::RmsGrad: Colour(this, kSkyBlue); break;
    }
}

void TForm100::RadioGroup1Click(int item) {
    const GamessResults& g = main_.workspace().results.gamess;
    // A gradient series without values cannot be shown, so the choice falls back to the energy.
    // Checking that button calls this method again with item 0, which passes the test and refills
    // the list; the return keeps the outer call from doing it a second time.
    if ((item == 1 && g.MaxGradList.Empty()) || (item == 2 && g.RMSGradList.Empty())) {
        RadioGroup1[0]->setChecked(true);  // runs this rule for " Energy"
        return;
    }
    Refill();
    PaintBox1->update();
}

void TForm100::CheckBox3Click() {
    // The MP2 choice concerns energies, so a gradient series gives way to them. Checking the
    // energy button refills the list through RadioGroup1Click, while with the energies already
    // shown no toggle would come and Refill is called directly.
    if (Series() != HistorySeries::Energy)
        RadioGroup1[0]->setChecked(true);
    else
        Refill();
    PaintBox1->update();
}

PixelDrawing TForm100::Drawing() const {
    const GamessResults& g = main_.workspace().results.gamess;
    const TStringList& list = HistoryList(g, Series(), CheckBox3->isChecked());
    // The energies decide whether there is a history at all: one step has no curve to draw.
    if (g.FinalEnergyList.Count() < 2 || list.Empty()) {
        PixelDrawing blank;
        blank.Width = 525;
        blank.Height = 405;
        return blank;
    }
    // The list holds texts, which become numbers here. The Y-amplitude goes into the series
    // itself, while the selected step and the X-shift are applied when it is drawn.
    const PlotSeries s = MakePlotSeries(PlotValues(list), kHistoryPlotAxes, ScrollBar1->value());
    return HistoryPlotDrawing(s, selected_, shift_);
}

// Shows one step, counted from zero, for a click as well as for a timer tick. Setting
// playback_.Position makes a running playback go on from the clicked step. OwnLoads is raised just
// around the load, here and in Button1Click, and must come down again after it.
void TForm100::Select(int step) {
    selected_ = step;
    playback_.Position = step;
    Edit2->setText(QString::number(step + 1));
    PaintBox1->update();
    ++windows_.OwnLoads;
    main_.RunStep([&] {
        ResultsContext rc = main_.workspace().ResultsCtx();
        ShowHistoryStep(rc, base_, step);
        rc.model.Paint();
    });
    --windows_.OwnLoads;
}

void TForm100::Timer1Timer() {
    // The order of the tests matters: Tick() advances the playback, so it must not run while the
    // window closes or captures. The list may be shorter than the steps; with 5 entries and
    // position 7 the row becomes -1, which clears the highlight, and the structure is still shown.
    if (closing_ || capturing_ || !playback_.Tick()) return;
    // Setting the row from code runs no click rule: the tick selects the step itself.
    ListBox1->setCurrentRow(playback_.Position < ListBox1->count() ? playback_.Position : -1);
    Select(playback_.Position);
}

void TForm100::Button1Click() {
    Workspace& ws = main_.workspace();
    main_.activateWindow();
    ws.globals.CaptureFolder = Edit5->text().toStdString();
    // Picture numbers start at 1 and rise with each step of the loop below, so step 0 gets picture
    // 1.
    ws.globals.CaptureFrameNumber = 1;
    if (!DirectoryExists(ws.globals.CaptureFolder)) ForceDirectories(ws.globals.CaptureFolder);
    Button1->setText("Working ...");
    // Disabled because processEvents below lets user input in, and a second click would start
    // another run inside this one.
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, RadioButton1, RadioButton2, Edit5}) w->setEnabled(false);
    // Playback is stopped before the two flags are set below, since its own callback writes them
    // too.
    if (CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
    // From here on Timer1Timer ignores ticks, so no playback step can come between loading a
    // structure and capturing it.
    capturing_ = true;
    main_.RunStep([&ws] {
        ws.mol.PathViewerActive = true;
        ws.session.SuppressBuildRepaint = true;
    });
    // Events handled during the run may close or destroy this window. The loop therefore tests
    // self before closing_, which is a member and cannot be read once the object is gone.
    QPointer<TForm100> self(this);
    QApplication::processEvents();
    const int steps = ws.session.OptGeomLineList.Count();
    for (int k = 1; k <= steps && self && !closing_; ++k) {
        ++windows_.OwnLoads;
        main_.RunStep([&] {
            ResultsContext rc = ws.ResultsCtx();
            ShowHistoryStep(rc, base_, k - 1);
        });
        --windows_.OwnLoads;
        // Without a main view no picture is taken, but the number still advances, so the numbers
        // stay in line with the steps.
        if (main_.View && main_.View->View()) OptMolCapture(ws, *main_.View->View());
        ++ws.globals.CaptureFrameNumber;
    }
    // If the window was closed meanwhile, closeEvent has already reset the flags, and the controls
    // may no longer exist.
    if (!self || closing_) return;
    capturing_ = false;
    Button1->setText("Capture Screenshots");
    for (QWidget* w : std::initializer_list<QWidget*>{Button1, RadioButton1, RadioButton2, Edit5}) w->setEnabled(true);
    // Clears the two flags set before the loop. The last step stays in the main view, and a
    // playback stopped for the capture is not started again.
    main_.RunStep([&ws] {
        ws.mol.PathViewerActive = false;
        ws.session.SuppressBuildRepaint = false;
    });
}

void TForm100::closeEvent(QCloseEvent* event) {
    if (!closing_) {
        closing_ = true;
        // No tick may arrive while the settings are being put back.
        Timer1->stop();
        main_.RunStep([this] {
            Workspace& ws = main_.workspace();
            // The position is saved just when there is a file to hold it, with the frame's top
            // under F100_T and its left under F100_L.
            if (ws.ini.WinPosIni) {
                const QRect frame = FramePlace(this);
                ws.ini.WinPosIni->WriteInteger("Form100", "F100_T", frame.y());
                ws.ini.WinPosIni->WriteInteger("Form100", "F100_L", frame.x());
            }
            ws.menu.SummarizeEnergyChangesDuring1.Enabled = true;
            ws.mol.PathViewerActive = false;
            // A playback that was running leaves the builder's repaints on again.
            ws.session.SuppressBuildRepaint = false;
            // Undoes the constructor's change: first the saved setting returns, then its menu item
            // is enabled.
            ws.settings.AutoZoom = tmpAutoZoom;
            ws.menuItems["AutoZoom1"].Enabled = true;
        });
    }
    event->accept();
}

}  // namespace vexel
