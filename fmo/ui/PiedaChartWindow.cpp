/*
 * Shows an energy-term column chart window: the chart's state lives in chart_, free functions such
 * as SetReference or SetRange change it, and PiedaChartDrawing turns it into a picture for the
 * screen and for image capture. A user action goes through Changed, which applies one rule to
 * chart_ and then calls Sync to rewrite the controls from the state and ask for a repaint. The
 * flag syncing_ stops the signals raised by that rewriting from being taken as new input. Sync
 * ends by telling the map family about the change, while SyncViewers forwards fragment numbers to
 * the structure viewers. The constructor must fill chart_ before Build, and create the family
 * before its first Sync.
 */
#include "fmo/ui/PiedaChartWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "app/ui/ScreenshotCaptureWindow.h"
#include "app/ui/ToolWindowPlacer.h"
#include "fmo/FmoChartColors.h"
#include "fmo/InteractionPdb.h"
#include "fmo/ui/ChartControls.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "fmo/ui/PiedaMapFamily.h"
#include "platform/Exceptions.h"
#include "platform/ui/PixelDrawingPainter.h"
#include "settings/ShippedFiles.h"

namespace vexel {

namespace {

constexpr int kWhiteBox = 0xFFFFFF, kYellowBox = 0xFFFF00, kLimeBox = 0x00FF00;

// Holds no chart state of its own. Each paint builds the drawing again from the form's chart and
// the shared colours, so update() is enough to show a changed state.
class PiedaPaintBox : public QWidget {
public:
    PiedaPaintBox(TForm110* form, Workspace& ws, QWidget* parent) : QWidget(parent), form_(form), ws_(ws) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintPixelDrawing(p, PiedaChartDrawing(form_->chart(), ws_.fmoChartColors));
    }
    // Only the x coordinate is passed on, so a click anywhere in the height of a column counts the
    // same, and the mouse button isn't tested.
    void mousePressEvent(QMouseEvent* e) override { form_->PaintBox1MouseDown(e->position().toPoint().x()); }

private:
    TForm110* form_;
    Workspace& ws_;
};

// This and the next three helpers only forward to the shared chart controls; their use here is the
// default widths, which keep the layout calls in Build short.
QLabel* Label(QWidget* parent, const char* name, const char* text, int x, int y, int width = 120) {
    return PlacedLabel(parent, name, text, x, y, width);
}

QScrollBar* Bar(QWidget* parent, const char* name, int x, int y, int width, int lo, int hi) {
    return ChartBar(parent, name, x, y, width, lo, hi);
}

QLineEdit* Box(QWidget* parent, const char* name, int x, int y, int width = 60) {
    return ChartBox(parent, name, x, y, width);
}

void Colour(QWidget* w, int rgb) { ChartColour(w, rgb); }

// The four tables below are indexed by term and must stay in the same order as the term constants.
// The names become Qt object names, and their numbers don't run in sequence, so they can't be
// computed from the index.
const char* const kTermBoxName[kPiedaTerms] = {"CheckBox1",  "CheckBox2",  "CheckBox3",  "CheckBox4", "CheckBox5",
                                              "CheckBox15", "CheckBox17", "CheckBox19", "CheckBox9"};
const char* const kValueBoxName[kPiedaTerms] = {"Edit5", "Edit6", "Edit7", "Edit8", "Edit9",
                                               "Edit17", "Edit18", "Edit19", "Edit12"};
// The empty last name means that this term gets no label: Build skips it, and Sync tests TermLabel
// for null before writing.
const char* const kLabelName[kPiedaTerms] = {"Label11", "Label12", "Label13", "Label14", "Label15",
                                            "Label22", "Label21", "Label23", ""};
// Panel numbers of each term's positive colour (the negative is the next).
constexpr int kPanelOf[kPiedaTerms] = {2, 4, 6, 8, 10, 16, 18, 20, 12};

}  // namespace

// The window flags leave out the maximize button, since Sync gives the window a fixed size.
TForm110::TForm110(TMainForm& main, TForm117* colors, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      main_(main), ws_(main.workspace()), colors_(colors) {
    setObjectName("Form110");
    // Closing destroys the window, so code that may outlive it, such as the capture hooks, has to
    // hold it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    const FmoChartView& view = ws_.fmoResultWindows.Pieda;
    if (ws_.ini.FMOColumnChartIni) LoadPiedaChartColors(*ws_.ini.FMOColumnChartIni, ws_.fmoChartColors);
    // Has to come before everything below that reads the fragment count: the session arrays, the
    // slider range and the range boxes in Build.
    PiedaFormCreate(chart_, ws_.fmoResults);
    // The view's fragment colours are the chart's fragments from now on.
    const size_t n = static_cast<size_t>(std::max(chart_.Count(), 0));
    // Every fragment starts with an all-zero colour and as visible. The count is clamped at 0
    // first, because a negative one cast to size_t would ask for a huge array.
    ws_.session.FragColor.assign(n, {0.0f, 0.0f, 0.0f, 0.0f});
    ws_.session.FragVisible.assign(n, 1);
    chart_.FrameCap = view.FrameCap;
    chart_.PIEDA = view.Name;
    chart_.Fmo3Enabled = view.Fmo3BoxEnabled;
    // Switches off these four terms and stacking together; Sync later copies the flags to the
    // check boxes, so nothing needs to be greyed here.
    if (!view.TermBoxesEnabled) {
        for (int t : {kEes, kEex, kEctmix, kEdisp}) chart_.Enabled[t] = false;
        chart_.StackedEnabled = false;
    }
    Build();
    // Must run before Sync, which enables the bitmap pattern box only when patterns were loaded.
    LoadPatterns();
    move(ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger("Form110", "F110_L", 4) : 4,
         ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger("Form110", "F110_T", 3) : 3);
    // Created after Build, whose handlers therefore test family_ before using it, and before Sync,
    // so that the first ChartChanged reaches the map.
    family_ = new PiedaMapFamily(*this, main_, colors_.data());
    Sync();
}

// Creates the controls and connects them, but mostly leaves their values to Sync. Simple handlers
// pass their rule to Changed; those that also notify the viewers do so after it, when chart_
// already holds the new state.
void TForm110::Build() {
    PaintBox1 = Place(new PiedaPaintBox(this, ws_, this), "PaintBox1", 4, 0, kColumnChartWidth, 450);
    auto* panel = Place(new QWidget(this), "Panel1", 0, 464, 1007, 207);
    panel->setAutoFillBackground(true);
    panel->setStyleSheet("QWidget#Panel1 { background-color: #008000; } QLabel { color: white; }");
    auto* group = Place(new QGroupBox(panel), "GroupBox1", 4, 2, 250, 100);
    group->setStyleSheet("QGroupBox { background-color: #800000; }");
    Label(group, "Label9", "Interaction of Fragment", 6, 4, 150);
    // The slider counts fragments from 1, while chart_.RefFrag counts from 0. The upper end is at
    // least 1, so a chart without fragments still gets the valid range 1 to 1.
    ScrollBar1 = Bar(group, "ScrollBar1", 6, 22, 170, 1, std::max(chart_.Count(), 1));
    Edit1 = Box(group, "Edit1", 182, 21, 56);
    Label(group, "Label8", "with Fragments Ranging", 6, 44, 150);
    Label(group, "Label1", "from", 6, 66, 30);
    ComboBox1 = Place(new QComboBox(group), "ComboBox1", 38, 64, 80, 20);
    Label(group, "Label7", "to", 124, 66, 20);
    ComboBox2 = Place(new QComboBox(group), "ComboBox2", 146, 64, 80, 20);
    for (int k = 1; k <= chart_.Count(); ++k) {
        ComboBox1->addItem(QString::number(k));
        ComboBox2->addItem(QString::number(k));
    }
    ComboBox1->setCurrentIndex(0);
    // The range starts as the whole chart. With no fragments the index is -1, which Qt takes as no
    // selection.
    ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    CheckBox10 = Place(new QCheckBox("Synchronize with Local Structure ", panel), "CheckBox10", 8, 106, 240, 18);
    Label(panel, "Label18", "Viewers 1 and 2 in Frag. Mode", 26, 124, 220);
    Button1 = Place(new QPushButton("Save As Graphics", panel), "Button1", 8, 146, 116, 24);
    Button3 = Place(new QPushButton("Save As PDB", panel), "Button3", 130, 146, 116, 24);
    Button3->setToolTip("Fragment Interaction will be saved in colums 61-68 in Real(8.3) format.");
    Button3->setEnabled(false);

    for (int t = 0; t < kPiedaTerms; ++t) {
        // Rows are 22 pixels apart: the ninth term (t = 8) starts at 2 + 8 * 22 = 178 and its 18
        // pixel box ends at 196, inside the panel's height of 207.
        const int y = 2 + t * 22;
        TermBox[t] = Place(new QCheckBox(panel), kTermBoxName[t], 260, y, 220, 18);
        if (*kLabelName[t]) TermLabel[t] = Label(panel, kLabelName[t], "", 482, y + 1, 50);
        ValueBox[t] = Box(panel, kValueBoxName[t], 532, y, 90);
        for (int sign = 0; sign < 2; ++sign) {
            // The positive and negative colour buttons have consecutive numbers and share one row,
            // 9 pixels each. For t = 1 they are Panel4 and Panel5, kept in ColorPanel[2] and
            // ColorPanel[3].
            const std::string name = "Panel" + std::to_string(kPanelOf[t] + sign);
            auto* p = Place(new QPushButton(panel), name.c_str(), 626, y + sign * 9, 16, 9);
            p->setFlat(true);
            ColorPanel[2 * t + sign] = p;
            connect(p, &QPushButton::clicked, this, [this, t, sign] { PanelClick(t, sign == 0); });
        }
        // TermChecked runs inside the rule, so the map family hears of a newly checked term before
        // Sync refreshes everything, and doesn't hear of boxes that Sync itself ticks.
        connect(TermBox[t], &QCheckBox::toggled, this, [this, t](bool on) {
            Changed([this, t, on] {
                SetTermChecked(chart_, t, on);
                if (on && family_) family_->TermChecked();
            });
        });
    }
    TermBox[kQ]->setText("Q(I->J) Charge Transfer Amount");

    auto* z = Label(panel, "Label5", "Z : Monomer Charge Product", 650, 2, 170);
    Edit10 = Box(panel, "Edit10", 822, 1, 60);
    auto* r = Label(panel, "Label6", "R : Interfragment Distance", 650, 22, 170);
    auto* rr = Label(panel, "Label10", "(Relative to VdW Radii)", 650, 38, 170);
    Edit11 = Box(panel, "Edit11", 822, 21, 60);
    for (QLabel* l : {z, r, rr}) l->setStyleSheet("color: yellow");
    Label(panel, "Label19", "Eij-Ei-Ej", 650, 58, 80);
    Edit15 = Box(panel, "Edit15", 730, 57, 90);
    Label(panel, "Label20", "dDij*Vij", 650, 78, 80);
    Edit16 = Box(panel, "Edit16", 730, 77, 90);

    // The shared helper places the common threshold controls; its panel is kept in a local because
    // two more check boxes are added to it further down.
    const ChartThresholdControls th = PlaceThresholdPanel(panel, 648, 98);
    auto* thresholds = th.Panel15;
    CheckBox8 = th.CheckBox8, CheckBox16 = th.CheckBox16, ScrollBar5 = th.ScrollBar5, ScrollBar6 = th.ScrollBar6;
    Edit13 = th.Edit13, Edit14 = th.Edit14;

    const ChartViewControls vc = PlaceViewColumn(panel, chart_.Count());
    ScrollBar4 = vc.ScrollBar4, ScrollBar2 = vc.ScrollBar2, ScrollBar3 = vc.ScrollBar3;
    Edit4 = vc.Edit4, Edit2 = vc.Edit2, Edit3 = vc.Edit3;
    CheckBox7 = vc.CheckBox7, CheckBox13 = vc.CheckBox13, CheckBox14 = vc.CheckBox14;
    // Bypasses Changed because showing the map alters nothing in chart_. Sync doesn't write this
    // box either.
    connect(CheckBox14, &QCheckBox::toggled, this, [this](bool on) {
        if (family_) family_->ShowMap(on);
    });
    auto* red = Place(new QWidget(panel), "Panel14", 890, 162, 110, 26);
    red->setStyleSheet("background-color: red");
    Button2 = Place(new QPushButton("Normalize", red), "Button2", 2, 2, 106, 22);
    // One above the other: the term boxes begin right of them.
    CheckBox18 = Place(new QCheckBox("PIE from FMO3", panel), "CheckBox18", 8, 174, 120, 16);
    CheckBox6 = Place(new QCheckBox("Show for Connected Dimer", panel), "CheckBox6", 8, 190, 170, 16);
    CheckBox12 = Place(new QCheckBox("Use Bitmap Pattern", thresholds), "CheckBox12", 4, 74, 124, 18);
    CheckBox11 = Place(new QCheckBox("Stacked Column", thresholds), "CheckBox11", 128, 74, 108, 18);

    // The viewer call stands outside Changed, so it also runs when Sync moves the slider. A
    // reference changed by other means, for example by Button1Click, thus still reaches viewer 1.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) {
        Changed([this, p] { SetReference(chart_, p); });
        if (ws_.fmoResultWindows.SyncLocalStructureViewer && ws_.fmoResultWindows.SyncWithLocalStructure) SyncViewers(1, p);
    });
    // Viewer 2 gets chart_.Cursor + 1 and not p: p is a place within the displayed range, whereas
    // the viewer needs the fragment's number in the whole chart.
    connect(ScrollBar4, &QScrollBar::valueChanged, this, [this](int p) {
        Changed([this, p] { SetCursorPosition(chart_, p); });
        if (ws_.fmoResultWindows.SyncLocalStructureViewer && ws_.fmoResultWindows.SyncWithLocalStructure)
            SyncViewers(2, chart_.Cursor + 1);
    });
    // Passes zero-based indices, although the boxes list fragments from 1.
    auto range = [this] {
        Changed([this] { SetRange(chart_, ComboBox1->currentIndex(), ComboBox2->currentIndex()); });
    };
    // The activated signal comes only from a user's choice. Filling the boxes or setting their
    // index in code therefore doesn't apply a new range.
    connect(ComboBox1, &QComboBox::activated, this, range);
    connect(ComboBox2, &QComboBox::activated, this, range);
    connect(CheckBox11, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { SetStackedColumn(chart_, on); }); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetMagnification(chart_, p); }); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { chart_.BarWidth = p; }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Changed([this] { Normalize(chart_); }); });
    connect(CheckBox13, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { SetTallMode(chart_, on); }); });
    connect(CheckBox12, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ubmp = on; }); });
    connect(CheckBox6, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ShowConnected = on; }); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ShowCursorBox = on; }); });
    connect(CheckBox16, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.HideFrag = on; }); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { SetThresholdOn(chart_, on); }); });
    connect(ScrollBar5, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetThresholdP(chart_, p); }); });
    connect(ScrollBar6, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetThresholdM(chart_, p); }); });
    // Tests syncing_ itself, since Changed would drop only the rule and the viewer call after it
    // would still run during a refresh.
    connect(CheckBox18, &QCheckBox::toggled, this, [this](bool on) {
        if (syncing_) return;
        Changed([this, on] { chart_.PieFromFmo3 = on; });
        // The reference fragment is shown again, as its slider shows it.
        if (ws_.fmoResultWindows.SyncLocalStructureViewer && ws_.fmoResultWindows.SyncWithLocalStructure)
            SyncViewers(1, chart_.RefFrag + 1);
    });
    // The box is the chart's own: a new chart opens with it unchecked, whatever the flag the
    // charts share says.
    connect(CheckBox10, &QCheckBox::toggled, this, [this](bool on) {
        FmoResultWindows& w = ws_.fmoResultWindows;
        if (!on) {
            w.SyncWithLocalStructure = false;
            return;
        }
        // The local structure tools fill both hooks at start-up.
        w.SyncWithLocalStructure =
            w.AcceptLocalStructureSync && w.SyncLocalStructureViewer && w.AcceptLocalStructureSync(chart_.Count());
        if (w.SyncWithLocalStructure) {
            // Both viewers are brought up to date at once, so they don't wait for the next slider
            // move.
            SyncViewers(1, chart_.RefFrag + 1);
            SyncViewers(2, chart_.Cursor + 1);
        } else {
            // Unchecking raises toggled again; that nested call takes the early return above with
            // the flag already false, so it ends there.
            CheckBox10->setChecked(false);
        }
        PaintBox1->update();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    LightCheckBoxes(panel);
}

// An empty result is allowed: Sync then greys the bitmap pattern box.
void TForm110::LoadPatterns() { chart_.Patterns = LoadChartPatterns(ws_); }

// The entry for user changes to the chart. Calls that arrive while Sync is writing controls are
// dropped, which prevents endless recursion and keeps half-written control values out of chart_.
void TForm110::Changed(const std::function<void()>& rule) {
    if (syncing_) return;
    rule();
    Sync();
}

// Viewer 1 shows the reference fragment and viewer 2 the one under the cursor, both numbered from
// 1. The main view is repainted even when no viewer hook is set.
void TForm110::SyncViewers(int viewer, int fragment) {
    if (ws_.fmoResultWindows.SyncLocalStructureViewer) ws_.fmoResultWindows.SyncLocalStructureViewer(viewer, fragment);
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

// Copies the whole state to the controls, never the other way. It must be called after any direct
// change to chart_, and can be repeated freely, since Qt raises no change signal for a value that
// stays the same.
void TForm110::Sync() {
    syncing_ = true;
    const PiedaChart& c = chart_;
    const FmoChartColors& colors = ws_.fmoChartColors;
    const FmoResultSet& r = ws_.fmoResults;
    setWindowTitle(QString::fromLatin1(PiedaCaption(c).c_str()));
    const PiedaPairValues values = ShowPairValues(c);
    for (int t = 0; t < kPiedaTerms; ++t) {
        TermBox[t]->setText(QString::fromLatin1(PiedaTermCaption(c, t).c_str()));
        TermBox[t]->setChecked(c.Checked[t]);
        TermBox[t]->setEnabled(c.Enabled[t]);
        if (TermLabel[t]) TermLabel[t]->setText(QString::fromLatin1(PiedaTermLabel(c, t).c_str()));
        ValueBox[t]->setText(QString::fromStdString(values.Term[t]));
        // These two terms may be absent from the results; their value boxes are then greyed, while
        // the other terms' boxes stay enabled.
        const bool optional = t == kEdisp || t == kEbs;
        ValueBox[t]->setEnabled(!optional || (t == kEdisp ? c.HasEdisp : c.HasEbs));
        // The background marks the terms that are checked: lime for kQ, yellow for the others,
        // white when unchecked.
        Colour(ValueBox[t], c.Checked[t] ? (t == kQ ? kLimeBox : kYellowBox) : kWhiteBox);
        // Colour buttons of terms whose data the results lack aren't painted. For the others, the
        // same colour index picks the positive colour from clP and the negative one from clM.
        const bool coloured = t == kEbs ? (r.PIEDA_HasEbs || r.PIEDA_HasAPC) : t == kErc ? r.PIEDA_HasErc : true;
        if (coloured) {
            ChartPanelColour(ColorPanel[2 * t], RgbOfTColor(colors.clP[static_cast<size_t>(PiedaTermColor(t))]));
            ChartPanelColour(ColorPanel[2 * t + 1], RgbOfTColor(colors.clM[static_cast<size_t>(PiedaTermColor(t))]));
        }
    }
    Edit10->setText(QString::fromStdString(values.Z));
    Edit11->setText(QString::fromStdString(values.R));
    Edit15->setText(QString::fromStdString(values.EEE));
    Edit16->setText(QString::fromStdString(values.dDV));
    ScrollBar1->setValue(c.RefFrag + 1);
    Edit1->setText(QString::number(c.RefFrag + 1));
    // The cursor slider spans the displayed range only: FromF = 2 and ToF = 5 give a maximum of 4.
    // The maximum is set before the value, because Qt would otherwise clamp the new value to the
    // old range. If shrinking the maximum moves the slider, syncing_ keeps that move out of
    // chart_.
    ScrollBar4->setMaximum(std::max(c.ToF - c.FromF + 1, 1));
    ScrollBar4->setValue(c.CursorPosition());
    Edit4->setText(QString::number(c.Cursor + 1));
    ScrollBar2->setValue(c.BarWidth);
    Edit2->setText(QString::number(c.BarWidth));
    ScrollBar3->setValue(c.Magnification);
    Edit3->setText(QString::number(c.Magnification));
    CheckBox11->setChecked(c.StackedColumn);
    CheckBox11->setEnabled(c.StackedEnabled);
    CheckBox6->setChecked(c.ShowConnected);
    CheckBox6->setEnabled(c.ShowConnectedEnabled);
    CheckBox7->setChecked(c.ShowCursorBox);
    CheckBox13->setChecked(c.TallMode);
    CheckBox12->setChecked(c.ubmp);
    CheckBox12->setEnabled(!c.Patterns.empty());
    CheckBox18->setChecked(c.PieFromFmo3);
    CheckBox18->setEnabled(c.Fmo3Enabled);
    CheckBox8->setChecked(c.ThresholdON);
    // The threshold controls follow the ThresholdON switch as a group. Sync rewrites the two
    // threshold texts below but leaves the positions of ScrollBar5 and ScrollBar6 alone.
    for (QWidget* w : {static_cast<QWidget*>(ScrollBar5), static_cast<QWidget*>(ScrollBar6),
                       static_cast<QWidget*>(Edit13), static_cast<QWidget*>(Edit14), static_cast<QWidget*>(CheckBox16)})
        w->setEnabled(c.ThresholdON);
    CheckBox16->setChecked(c.HideFrag);
    Edit13->setText(QString::fromStdString(PositiveThresholdText(c)));
    Edit14->setText(QString::fromStdString(NegativeThresholdText(c)));
    Button3->setEnabled(ws_.fmoResultWindows.SaveAsPdbEnabled);
    // Greyed during a capture, so the button can't start a second one; the capture's closing hook
    // clears the mode and calls Sync to enable it again.
    Button1->setEnabled(!c.CaptureMode);
    // Tall Mode: the chart and the window grow, the panel moves down, just under the chart so
    // that the window fits a screen 1024 pixels tall.
    const int chartHeight = c.TallMode ? 774 : 450;
    const int panelTop = c.TallMode ? chartHeight + 2 : 464;
    PaintBox1->setFixedSize(kColumnChartWidth, chartHeight);
    if (QWidget* panel = findChild<QWidget*>("Panel1")) panel->move(0, panelTop);
    // The panel's height of 207 is added to its top: 464 + 207 = 671 normally, and 776 + 207 = 983
    // in Tall Mode.
    setFixedSize(1007, panelTop + 207);
    // Cleared before the family is told, so that a chart change coming back from there isn't
    // dropped as an echo.
    syncing_ = false;
    PaintBox1->update();
    if (family_) family_->ChartChanged();
}

// Draws the same picture as the paint box into an image of the drawing's own size. It reads chart_
// and not the widget, so the result doesn't depend on what is visible or on a pending repaint.
QImage TForm110::Grab() const {
    const PixelDrawing d = PiedaChartDrawing(chart_, ws_.fmoChartColors);
    QImage img(d.Width, d.Height, QImage::Format_RGB32);
    QPainter p(&img);
    PaintPixelDrawing(p, d);
    return img;
}

void TForm110::ResetEnergyTerm() {
    // The qualifier is needed: the member of the same name hides the free function, which does the
    // actual reset of the chart.
    vexel::ResetEnergyTerm(chart_);
    // The lists are rebuilt because the reset may leave another fragment count, and the selection
    // returns to the whole chart.
    ComboBox1->clear();
    ComboBox2->clear();
    for (int k = 1; k <= chart_.Count(); ++k) {
        ComboBox1->addItem(QString::number(k));
        ComboBox2->addItem(QString::number(k));
    }
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    Sync();
}

void TForm110::PaintBox1MouseDown(int x) {
    // ClickAt reports whether the click changed anything worth showing; otherwise neither the
    // controls nor the viewers are touched.
    if (ClickAt(chart_, x)) {
        Sync();
        if (ws_.fmoResultWindows.SyncLocalStructureViewer && ws_.fmoResultWindows.SyncWithLocalStructure)
            SyncViewers(2, chart_.Cursor + 1);
    }
}

// Prepares the chart for stepwise capture and hands the capture window a set of hooks. That window
// can ask for the number of positions, select one and grab its picture, without knowing this
// class.
void TForm110::Button1Click() {
    ws_.session.PIEDACaptureMode = true;
    chart_.CaptureMode = true;
    // Starts at the first fragment; the argument counts from 1, like the slider's value.
    SetReference(chart_, 1);
    ws_.settings.asPNG = true;
    CaptureWindowHooks h;
    h.MenuChanged = [this] { main_.MenuChanged(); };
    h.ExceptionHandler = [this](const std::string& m) { main_.ExceptionHandler(m); };
    h.PIEDA = chart_.PIEDA;
    // This window may be closed and deleted while the capture window is still open. The chart
    // hooks test this pointer and then answer with 0 positions, no move or an empty image.
    QPointer<TForm110> self(this);
    h.PIEDAChart.PositionCount = [self] { return self ? self->chart_.Count() : 0; };
    // Moving the slider takes the same path as a user's drag: Changed sets the reference and Sync
    // refreshes, all before setValue returns, so a following Grab already sees the new fragment.
    h.PIEDAChart.SetPosition = [self](int n) {
        if (self) self->ScrollBar1->setValue(n);
    };
    h.PIEDAChart.Grab = [self] { return self ? self->Grab() : QImage(); };
    h.PIEDACaptureClosed = [self] {
        if (!self) return;
        self->chart_.CaptureMode = false;
        self->Sync();
    };
    // Shows the first fragment and greys the button before the capture window opens.
    Sync();
    TForm47::ShowCaptureScreenButton1Click(ws_, main_.View, std::move(h), &main_);
}

void TForm110::Button3Click() {
    // Disabled while the step runs, so that a further click can't start a second save.
    Button3->setEnabled(false);
    // The order of the five flags is fixed, because the writer receives them as a plain array
    // without names.
    const bool checked[5] = {chart_.Checked[kTot], chart_.Checked[kEes], chart_.Checked[kEex], chart_.Checked[kEctmix],
                             chart_.Checked[kEdisp]};
    // The step captures the local flags by reference, so it relies on RunStep finishing the work
    // before it returns.
    main_.RunStep([&] {
        FmoFragmentation f = ws_.FmoCtx();
        SavePiedaInteractionPdb(ws_.fmoResults, f, checked, chart_.RefFrag, *ws_.prompts);
    });
    Button3->setEnabled(true);
}

void TForm110::PanelClick(int term, bool positive) {
    const PanelColor p = PiedaPanelColor(chart_, term, positive);
    // An empty code means there is no colour to edit for this panel. colors_ is a guarded pointer
    // that turns null when the dialog is destroyed, so it is tested at each use.
    if (p.Code.empty() || !colors_) return;
    colors_->Open("Column Chart Color", p.Caption, p.Code);
}

// The place is kept at a close and again when the chart is destroyed without one (at quit).
void TForm110::WritePlace() {
    // Without a position file nothing is kept, and the constructor then falls back to its default
    // place. The T key holds y and the L key x, as the constructor reads them.
    if (!ws_.ini.WinPosIni) return;
    const QRect frame = FramePlace(this);
    ws_.ini.WinPosIni->WriteInteger("Form110", "F110_T", frame.y());
    ws_.ini.WinPosIni->WriteInteger("Form110", "F110_L", frame.x());
}

TForm110::~TForm110() { WritePlace(); }

// Ends the modes tied to this chart, stores its place and brings the menu up to date. Accepting
// the event at the end lets Qt delete the window.
void TForm110::closeEvent(QCloseEvent* event) {
    ws_.session.PIEDACaptureMode = false;
    chart_.CaptureMode = false;
    // The dialog is only hidden, not deleted: this window merely refers to it.
    if (colors_) colors_->hide();
    ws_.session.ColoredFragmentModel = false;
    WritePlace();
    FmoReaderContext c = ws_.FmoReaderCtx();
    // Runs only while the results still count this chart as open, so a chart already marked as
    // closed isn't closed twice.
    if (ws_.fmoResults.Form110IsOpen) ChartClosed(c, FmoChart::Pieda);
    // The menu state is copied after ChartClosed, so a change made there is included, and before
    // MenuChanged, which announces it to the main window.
    ws_.menuItems["LoadFMOoutputout1"].Enabled = ws_.fmoResultWindows.LoadFMOoutputout1Enabled;
    main_.MenuChanged();
    event->accept();
}

}  // namespace vexel
