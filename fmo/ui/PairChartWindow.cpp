/*
 * Runs the column chart window of a pair family, with the family's kind deciding colours, layout
 * and some of the behaviour. The state lives in chart_: a control's signal goes through Changed,
 * which applies one rule to chart_ and then calls Sync to copy the whole state back into the
 * controls, the picture and the 2-D map. The syncing_ flag keeps the signals raised by that
 * copying from being taken for user input. Clicks in the picture and changes made by the map end
 * in the same Sync. The window can also drive the local structure viewers, feed a screen capture
 * and save an interaction as PDB.
 */
#include "fmo/ui/PairChartWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QCoreApplication>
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
#include "fmo/ui/PairMapWindow.h"
#include "platform/IniFile.h"
#include "platform/ui/PixelDrawingPainter.h"
#include "settings/ShippedFiles.h"

namespace vexel {

namespace {

// Backgrounds Sync gives a term's value box: yellow while the term is checked, white otherwise.
constexpr int kWhiteBox = 0xFFFFFF, kYellowBox = 0xFFFF00;

// Keeps no picture of its own: each paint asks for a fresh drawing from the form's chart and the
// shared colours, so update() is enough after a change to either.
class PairPaintBox : public QWidget {
public:
    PairPaintBox(PairChartWindow* form, Workspace& ws, QWidget* parent) : QWidget(parent), form_(form), ws_(ws) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        PaintPixelDrawing(p, PairFamilyDrawing(form_->chart(), ws_.fmoChartColors));
    }
    // Only the horizontal position is passed on, since a click selects a column whatever its
    // height.
    void mousePressEvent(QMouseEvent* e) override { form_->PaintBox1MouseDown(e->position().toPoint().x()); }

private:
    PairChartWindow* form_;
    Workspace& ws_;
};

QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y, int width = 120) {
    return Place(new QLabel(text, parent), name, x, y, width, 16);
}

// The text made by qPrintable lives until the end of the full expression, which covers the call to
// ChartBox.
QLineEdit* Box(QWidget* parent, const QString& name, int x, int y, int width = 60) {
    return ChartBox(parent, qPrintable(name), x, y, width);
}

bool IsPartition(const PairFamily& f) { return f.Kind == PairFamilyKind::Partition; }

}  // namespace

// The order matters. The chart must be created before Build, which sizes bars and lists from
// chart_.N, and the map comes after both because its constructor reads the chart. The family is
// held by reference and has to outlive the window.
PairChartWindow::PairChartWindow(const PairFamily& family, TMainForm& main, TForm117* colors, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      family_(family), main_(main), ws_(main.workspace()), colors_(colors) {
    setObjectName(IsPartition(family) ? "Form159" : "Form175");
    setAttribute(Qt::WA_DeleteOnClose);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    const FmoChartView& view = IsPartition(family) ? ws_.fmoResultWindows.Partition : ws_.fmoResultWindows.Fluctuation;
    // Without the ini file the shared colours stay as they are.
    if (const TIniFile* ini = ws_.ini.FMOColumnChartIni.get())
        (IsPartition(family) ? LoadPartitionChartColors : LoadFluctuationChartColors)(*ini, ws_.fmoChartColors);
    PairFamilyCreate(chart_, family, ws_.fmoResults,
                     PairFamilyCount(family.Kind, ws_.fmoResults, ws_.session.PA_NumSeg), &ws_.log);
    chart_.FrameCap = view.FrameCap;
    chart_.Name = view.Name;
    const size_t n = static_cast<size_t>(chart_.N);
    // These arrays belong to the session, not to this window: opening a chart resets them to one
    // entry per charted fragment, with zero colour and everything visible.
    ws_.session.FragColor.assign(n, {0.0f, 0.0f, 0.0f, 0.0f});
    ws_.session.FragVisible.assign(n, 1);
    Build();
    // Loaded before Sync, which enables the bitmap pattern box only if there are patterns.
    chart_.Patterns = LoadChartPatterns(ws_);
    move(ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger(family.ChartSection, family.ChartLeftKey, 4) : 4,
         ws_.ini.WinPosIni ? ws_.ini.WinPosIni->ReadInteger(family.ChartSection, family.ChartTopKey, 3) : 3);
    // Until this line map_ is null, which is why the handlers connected in Build and Sync itself
    // test it.
    map_ = new PairMapWindow(*this, main_, colors_.data());
    Sync();
}

// The map is a child widget, but Qt would delete it only in the QWidget destructor, after chart_
// has already been destroyed. Deleting it here keeps the chart alive while the map's destructor
// reads it. The window's position is then written under the keys the constructor reads.
PairChartWindow::~PairChartWindow() {
    // The family's windows go while the chart's state they read still exists.
    delete map_;
    map_ = nullptr;
    if (ws_.ini.WinPosIni) {
        const QRect frame = FramePlace(this);
        ws_.ini.WinPosIni->WriteInteger(family_.ChartSection, family_.ChartTopKey, frame.y());
        ws_.ini.WinPosIni->WriteInteger(family_.ChartSection, family_.ChartLeftKey, frame.x());
    }
}

// Places the controls and then connects them. Values set while placing, such as the initial range
// in the combo boxes, therefore run no rule. The partition family gets extra boxes and a frame;
// pointers such as Edit10 stay null for the other one.
void PairChartWindow::Build() {
    const bool pa = IsPartition(family_);
    PaintBox1 = Place(new PairPaintBox(this, ws_, this), "PaintBox1", 8, 8, kColumnChartWidth, 450);
    auto* panel = Place(new QWidget(this), "Panel1", 4, 463, 1007, 187);
    panel->setAutoFillBackground(true);
    // Silver for the partition analysis, sky blue for the fluctuation analysis, black text on both.
    panel->setStyleSheet(QString("QWidget#Panel1 { background-color: %1; } QLabel { color: black; }")
                             .arg(pa ? "#C0C0C0" : "#A6CAF0"));
    const QString unit = family_.Unit;
    // The partition-analysis chart frames its reference segment (GroupBox1); the fluctuation
    // chart has no frame there.
    QWidget* reference = panel;
    // Shift for the controls inside the frame. The frame sits at (4, 2) on the panel, so the label
    // meant for panel position (6, 4) is placed at (2, 2) within it and ends up at the same spot
    // in both families.
    int dx = 0, dy = 0;
    if (pa) {
        reference = Place(new QGroupBox(panel), "GroupBox1", 4, 2, 250, 40);
        dx = -4, dy = -2;
    }
    Label(reference, "Label9", "Interaction of " + unit, 6 + dx, 4 + dy, 150);
    ScrollBar1 = ChartBar(reference, "ScrollBar1", 6 + dx, 22 + dy, 170, 1, chart_.N);
    Edit1 = Box(reference, "Edit1", 182 + dx, 21 + dy, 56);
    Label(panel, "Label8", "with " + unit + "s Ranging", 6, 44, 150);
    Label(panel, "Label1", "from", 6, 66, 30);
    ComboBox1 = Place(new QComboBox(panel), "ComboBox1", 38, 64, 80, 20);
    Label(panel, "Label7", "to", 124, 66, 20);
    ComboBox2 = Place(new QComboBox(panel), "ComboBox2", 146, 64, 80, 20);
    // Items show numbers from 1, while the index of an item is the zero-based fragment that
    // SetPairRange receives.
    for (int k = 1; k <= chart_.N; ++k) {
        ComboBox1->addItem(QString::number(k));
        ComboBox2->addItem(QString::number(k));
    }
    ComboBox1->setCurrentIndex(0);
    ComboBox2->setCurrentIndex(ComboBox2->count() - 1);
    CheckBox10 = Place(new QCheckBox("Synchronize with Local Structure ", panel), "CheckBox10", 8, 90, 240, 18);
    if (!pa) CheckBox10->setStyleSheet("background-color: #C0C0C0; color: black;");
    Label(panel, "Label18", "Viewers 1 and 2 in Seg. Mode", 26, 108, 220);
    Button1 = Place(new QPushButton("Save As Graphics", panel), "Button1", 8, 130, 116, 24);
    Button3 = Place(new QPushButton("Save As PDB", panel), "Button3", 130, 130, 116, 24);
    Button3->setToolTip("Fragment Interaction will be saved in colums 61-68 in Real(8.3) format.");
    Button3->setEnabled(false);

    const int terms = static_cast<int>(family_.Terms.size());
    // One row of 22 pixels per term. Widget names follow from the index: term 0 gets CheckBox1,
    // Edit5, Panel2 and Panel3, term 1 gets CheckBox2, Edit6, Panel4 and Panel5.
    for (int t = 0; t < terms; ++t) {
        const int y = 2 + t * 22;
        const PairFamilyTerm& term = family_.Terms[static_cast<size_t>(t)];
        auto* box = Place(new QCheckBox(QString::fromLatin1(term.Caption), panel), qPrintable(QString("CheckBox%1").arg(t + 1)),
                          260, y, 220, 18);
        TermBox.push_back(box);
        Label(panel, "", QString::fromLatin1(term.Legend), 482, y + 1, 50);
        ValueBox.push_back(Box(panel, QString("Edit%1").arg(t + 5), 532, y, 90));
        // The positive colour comes first, in the upper half of the row. Sync relies on this order
        // when it finds the pair of term t at ColorPanel[2 * t] and ColorPanel[2 * t + 1].
        for (int sign = 0; sign < 2; ++sign) {
            auto* p = Place(new QPushButton(panel), qPrintable(QString("Panel%1").arg(2 + 2 * t + sign)), 626, y + sign * 9, 16, 9);
            p->setFlat(true);
            ColorPanel.push_back(p);
            connect(p, &QPushButton::clicked, this, [this, t, sign] { PanelClick(t, sign == 0); });
        }
        connect(box, &QCheckBox::toggled, this, [this, t](bool on) {
            Changed([this, t, on] {
                SetPairTermChecked(chart_, t, on);
                // Checking a term takes the map out of its distance mode. It has to happen inside
                // the rule, so that the Sync that follows already shows the term on the map.
                if (on && map_) map_->TermChecked();
            });
        });
    }
    if (pa) {
        Label(panel, "Label5", "R ,A : Intersegment Distance", 650, 2, 170);
        Edit10 = Box(panel, "Edit10", 822, 1, 60);
        Label(panel, "Label6", "R ,rel : Intersegment Distance", 650, 22, 170);
        Label(panel, "Label10", "(Relative to VdW Radii)", 650, 38, 170);
        Edit11 = Box(panel, "Edit11", 822, 21, 60);
    }
    const ChartThresholdControls th = PlaceThresholdPanel(panel, 648, 60);
    auto* thresholds = th.Panel15;
    CheckBox8 = th.CheckBox8, CheckBox16 = th.CheckBox16, ScrollBar5 = th.ScrollBar5, ScrollBar6 = th.ScrollBar6;
    Edit13 = th.Edit13, Edit14 = th.Edit14;
    if (pa) {
        // Side by side across the threshold panel, each as wide as its caption.
        CheckBox12 = Place(new QCheckBox("Use Bitmap Pattern", thresholds), "CheckBox12", 4, 74, 124, 18);
        CheckBox11 = Place(new QCheckBox("Stacked Column", thresholds), "CheckBox11", 128, 74, 108, 18);
        LightCheckBoxes(thresholds);
    } else {
        // Below the threshold panel, on the sky-blue panel, in maroon and navy.
        thresholds->resize(thresholds->width(), 72);
        CheckBox12 = Place(new QCheckBox("Use Bitmap Pattern", panel), "CheckBox12", 652, 136, 124, 18);
        CheckBox11 = Place(new QCheckBox("Stacked Column", panel), "CheckBox11", 776, 136, 108, 18);
        ColourCaption(CheckBox12, QColor(0x80, 0, 0));
        ColourCaption(CheckBox11, QColor(0, 0, 0x80));
    }

    const ChartViewControls vc = PlaceViewColumn(panel, chart_.N);
    ScrollBar4 = vc.ScrollBar4, ScrollBar2 = vc.ScrollBar2, ScrollBar3 = vc.ScrollBar3;
    Edit4 = vc.Edit4, Edit2 = vc.Edit2, Edit3 = vc.Edit3;
    CheckBox7 = vc.CheckBox7, CheckBox13 = vc.CheckBox13, CheckBox14 = vc.CheckBox14;
    auto* red = Place(new QWidget(panel), "Panel14", 760, 164, 110, 22);
    red->setStyleSheet("background-color: red");
    Button2 = Place(new QPushButton("Normalize", red), "Button2", 2, 1, 106, 20);

    connect(CheckBox14, &QCheckBox::toggled, this, [this](bool on) {
        if (map_) map_->ShowMap(on);
    });
    // The bar counts from 1 and chart_.RefFrag from 0. The viewer call stands outside Changed, so
    // it also runs when Sync moves the bar; by then chart_ already holds the new reference.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int p) {
        Changed([this, p] { SetPairReference(chart_, p); });
        if (SlidersDriveViewers()) SyncViewers(1, chart_.RefFrag + 1);
    });
    // The bar counts positions within the displayed range, whereas the viewer receives the
    // fragment's own number, Cursor + 1.
    connect(ScrollBar4, &QScrollBar::valueChanged, this, [this](int p) {
        Changed([this, p] { SetPairCursorPosition(chart_, p); });
        if (SlidersDriveViewers()) SyncViewers(2, chart_.Cursor + 1);
    });
    // The argument tells SetPairRange which of the two boxes the user touched. The boxes are
    // connected through activated, which Qt emits for a user's choice and not for an index set by
    // code.
    auto range = [this](int box) {
        Changed([this, box] { SetPairRange(chart_, ComboBox1->currentIndex(), ComboBox2->currentIndex(), box); });
    };
    connect(ComboBox1, &QComboBox::activated, this, [range] { range(1); });
    connect(ComboBox2, &QComboBox::activated, this, [range] { range(2); });
    connect(CheckBox11, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { SetPairStacked(chart_, on); }); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this,
            [this](int p) { Changed([this, p] { SetPairMagnification(chart_, p); }); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this](int p) { Changed([this, p] { SetPairBarWidth(chart_, p); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { Changed([this] { PairNormalize(chart_); }); });
    connect(CheckBox13, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { SetPairTallMode(chart_, on); }); });
    connect(CheckBox12, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ubmp = on; }); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ShowCursorBox = on; }); });
    connect(CheckBox16, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.HideFrag = on; }); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this](bool on) { Changed([this, on] { chart_.ThresholdON = on; }); });
    connect(ScrollBar5, &QScrollBar::valueChanged, this,
            [this](int p) { Changed([this, p] { SetPairThresholdP(chart_, p); }); });
    connect(ScrollBar6, &QScrollBar::valueChanged, this,
            [this](int p) { Changed([this, p] { SetPairThresholdM(chart_, p); }); });
    // The box is the chart's own: a new chart opens with it unchecked, whatever the flag the
    // charts share says.
    connect(CheckBox10, &QCheckBox::toggled, this, [this](bool on) {
        FmoResultWindows& w = ws_.fmoResultWindows;
        if (!on) {
            w.SyncWithLocalStructure = false;
            return;
        }
        // The local structure tools fill both hooks at start-up. The FA chart's fragments are
        // taken as segments: the hook compares the definer with the partition analysis and
        // refuses fragment numbers that name no segment.
        bool ok = false;
        // A hook that has not been filled counts as a refusal, just like one that returns false.
        if (IsPartition(family_)) {
            ok = w.AcceptSegmentSync && w.AcceptSegmentSync(chart_.N);
        } else {
            ok = w.AcceptFluctuationSync && w.AcceptFluctuationSync(chart_.N);
        }
        w.SyncWithLocalStructure = ok;
        // The sliders reach the viewers only when they move, so both viewers are brought to the
        // current reference and cursor at once.
        if (ok) {
            SyncViewers(1, chart_.RefFrag + 1);
            SyncViewers(2, chart_.Cursor + 1);
        } else {
            // Unchecking emits toggled again; the nested call takes the !on branch, clears the
            // flag once more and returns.
            CheckBox10->setChecked(false);
        }
        PaintBox1->update();
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
}

// The gate for user input. Setting a control in Sync emits its signal again, and without the
// syncing_ test that would apply the rule a second time and start a nested Sync.
void PairChartWindow::Changed(const std::function<void()>& rule) {
    if (syncing_) return;
    rule();
    Sync();
}

// The number counts from 1. Viewer 1 uses slot 0 and viewer 2 slot 1; passing the number as both
// ends of the range marks a single segment. Marking comes first, so that the hook and the repaint
// find the new membership.
void PairChartWindow::SyncViewers(int viewer, int number) {
    // The viewers show segments: the viewer's membership array is marked here, bounded by the
    // segments and the model, and the viewer itself follows through the hook.
    const size_t slot = static_cast<size_t>(viewer == 1 ? 0 : 1);
    MarkSegmentRange(ws_.session.SegMem[slot], ws_.session.PA_SegMembers, number, number, ws_.mol.MaxAtmNum);
    if (ws_.fmoResultWindows.SyncLocalStructureViewer) ws_.fmoResultWindows.SyncLocalStructureViewer(viewer, number);
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

// Saving needs the fluctuation family, a chosen term, and the agreement of FluctuationPdbEnabled,
// which is given the results and the size of the molecule's fragment list.
bool PairChartWindow::PdbEnabled() const {
    return !IsPartition(family_) && chart_.TermChosen &&
           FluctuationPdbEnabled(ws_.fmoResults, static_cast<int>(ws_.mol.FMO_Frag.size()));
}

// Copies in one direction, from chart_ to the widgets, and can be called at any time. The range
// boxes and the viewer box CheckBox10 are not written here.
void PairChartWindow::Sync() {
    syncing_ = true;
    const PairFamilyChart& c = chart_;
    const FmoChartColors& colors = ws_.fmoChartColors;
    setWindowTitle(QString::fromLatin1(PairCaption(c).c_str()));
    const std::vector<std::string> values = PairValues(c);
    for (size_t t = 0; t < TermBox.size(); ++t) {
        TermBox[t]->setChecked(c.Checked[t]);
        TermBox[t]->setEnabled(c.Enabled[t]);
        ValueBox[t]->setText(QString::fromStdString(values[t]));
        ChartColour(ValueBox[t], c.Checked[t] ? kYellowBox : kWhiteBox);
        // The colour tables are read from index 1, so term 0 uses entry 1.
        const size_t n = t + 1;
        const bool pa = IsPartition(family_);
        ChartPanelColour(ColorPanel[2 * t], RgbOfTColor(pa ? colors.PA_clP[n] : colors.FA_clP[n]));
        ChartPanelColour(ColorPanel[2 * t + 1], RgbOfTColor(pa ? colors.PA_clM[n] : colors.FA_clM[n]));
    }
    // The two distances follow the term values in the list: with three terms they are values[3]
    // and values[4]. The null test skips the family that has no such boxes.
    if (Edit10 && values.size() >= TermBox.size() + 2) {
        Edit10->setText(QString::fromStdString(values[TermBox.size()]));
        Edit11->setText(QString::fromStdString(values[TermBox.size() + 1]));
    }
    ScrollBar1->setValue(c.RefFrag + 1);
    Edit1->setText(QString::number(c.RefFrag + 1));
    // The maximum is the number of fragments in the range, both ends included: FromF 4 and ToF 8
    // give 5 positions. Lowering it can make Qt clamp the value and emit valueChanged, which
    // syncing_ keeps away from the chart. It is set before the value, so that a longer range does
    // not cut the new position short.
    ScrollBar4->setMaximum(std::max(c.ToF - c.FromF + 1, 1));
    ScrollBar4->setValue(c.CursorPosition());
    Edit4->setText(QString::number(c.Cursor + 1));
    ScrollBar2->setValue(c.BarWidth);
    Edit2->setText(QString::number(c.BarWidth));
    ScrollBar3->setValue(c.Magnification);
    Edit3->setText(QString::number(c.Magnification));
    CheckBox11->setChecked(c.StackedColumn);
    CheckBox7->setChecked(c.ShowCursorBox);
    CheckBox13->setChecked(c.TallMode);
    CheckBox12->setChecked(c.ubmp);
    CheckBox12->setEnabled(!c.Patterns.empty());
    CheckBox8->setChecked(c.ThresholdON);
    for (QWidget* w : {static_cast<QWidget*>(ScrollBar5), static_cast<QWidget*>(ScrollBar6),
                       static_cast<QWidget*>(Edit13), static_cast<QWidget*>(Edit14), static_cast<QWidget*>(CheckBox16)})
        w->setEnabled(c.ThresholdON);
    CheckBox16->setChecked(c.HideFrag);
    Edit13->setText(QString::number(c.TH_P));
    // A floating-point negative zero compares equal to 0, so it is shown as a plain "0" instead of
    // "-0".
    Edit14->setText(c.TH_M == 0 ? QString("0") : QString::number(c.TH_M));
    Button3->setEnabled(PdbEnabled());
    Button1->setEnabled(!c.CaptureMode);
    // The picture starts at y = 8. In the normal mode it ends at 458, the panel starts at 463 and
    // the window is 463 + 192 = 655 high; in the tall mode these become 782, 789 and 981.
    const int chartHeight = c.TallMode ? 774 : 450;
    PaintBox1->setFixedSize(kColumnChartWidth, chartHeight);
    if (QWidget* panel = findChild<QWidget*>("Panel1")) panel->move(4, c.TallMode ? 789 : 463);
    setFixedSize(1017, (c.TallMode ? 789 : 463) + 192);
    // Cleared before the map is told, since the controls are settled by now and the map has a flag
    // of its own for its controls.
    syncing_ = false;
    PaintBox1->update();
    if (map_) map_->ChartChanged();
}

void PairChartWindow::MapChanged() { Sync(); }

// Takes its size from the drawing and not from the widget, so the result does not depend on the
// window being visible or uncovered.
QImage PairChartWindow::Grab() const {
    const PixelDrawing d = PairFamilyDrawing(chart_, ws_.fmoChartColors);
    QImage img(d.Width, d.Height, QImage::Format_RGB32);
    QPainter p(&img);
    PaintPixelDrawing(p, d);
    return img;
}

// A click that PairClickAt does not accept changes nothing and triggers no redraw.
void PairChartWindow::PaintBox1MouseDown(int x) {
    if (PairClickAt(chart_, x)) {
        Sync();
        if (SlidersDriveViewers()) SyncViewers(2, chart_.Cursor + 1);
    }
}

bool PairChartWindow::SlidersDriveViewers() const {
    // The FA chart shows its fragments in the viewers only when its box becomes checked.
    return IsPartition(family_) && ws_.fmoResultWindows.SyncWithLocalStructure;
}

// Puts the chart in capture mode at reference 1 and passes the capture window a set of hooks
// through which it steps the reference and takes pictures.
void PairChartWindow::Button1Click() {
    ws_.session.PAFACaptureMode = true;
    chart_.CaptureMode = true;
    ScrollBar1->setValue(1);
    SetPairReference(chart_, 1);
    ws_.settings.asPNG = true;
    CaptureWindowHooks h;
    h.MenuChanged = [this] { main_.MenuChanged(); };
    h.ExceptionHandler = [this](const std::string& m) { main_.ExceptionHandler(m); };
    h.PAFA = chart_.Name;
    // The capture window may still call the position, grab and closing hooks after this chart has
    // gone. The guarded pointer then reads as null, and they answer with no positions, an empty
    // image or nothing at all.
    QPointer<PairChartWindow> self(this);
    h.PAFAChart.PositionCount = [self] { return self ? self->chart_.N : 0; };
    // Moving the bar takes the same route as the user's slider, so the chart is updated before the
    // next Grab.
    h.PAFAChart.SetPosition = [self](int n) {
        if (self) self->ScrollBar1->setValue(n);
    };
    h.PAFAChart.Grab = [self] { return self ? self->Grab() : QImage(); };
    h.PAFACaptureClosed = [self] {
        if (!self) return;
        self->chart_.CaptureMode = false;
        self->Sync();
    };
    // Disables the button while CaptureMode is set; the closing hook clears the mode and syncs
    // again.
    Sync();
    TForm47::ShowCaptureScreenButton1Click(ws_, main_.View, std::move(h), &main_);
}

// Saves the first checked term for the current reference. TermChosen does not name a box, so the
// search can end at -1, and the user is then asked to specify an interaction. The button stays
// disabled while the step runs and is afterwards set from PdbEnabled again.
void PairChartWindow::Button3Click() {
    if (!PdbEnabled()) return;
    int term = -1;
    for (size_t t = 0; t < chart_.Checked.size() && term < 0; ++t)
        if (chart_.Checked[t]) term = static_cast<int>(t);
    Button3->setEnabled(false);
    main_.RunStep([&] {
        if (term < 0) {
            ws_.prompts->Message("Please specify FMO interaction");
            return;
        }
        FmoFragmentation f = ws_.FmoCtx();
        // The index in the family's term list is cast straight to PdbTerm, so the two must keep
        // the same order.
        SaveInteractionPdb(PairFamilyMatrix(family_.Kind, ws_.fmoResults, term), ws_.fmoResults.PIEDA_R, chart_.N,
                           static_cast<PdbTerm>(term), f, chart_.RefFrag, *ws_.prompts);
    });
    Button3->setEnabled(PdbEnabled());
}

// A panel for which the family supplies no code opens no dialog, nor does any panel once the
// colour dialog has been destroyed.
void PairChartWindow::PanelClick(int term, bool positive) {
    const PairPanelColor p = PairFamilyPanelColor(chart_, term, positive);
    if (p.Code.empty() || !colors_) return;
    colors_->Open("Column Chart Color", p.Caption, p.Code);
}

// Ends the capture and coloured-model states held in the session, which outlast this window.
// ChartClosed is called only while the results still mark this chart as open. The menu entry is
// restored before MenuChanged, so that the main window sees the new state. Acceptance then leads
// to deletion, and the destructor saves the position.
void PairChartWindow::closeEvent(QCloseEvent* event) {
    ws_.session.PAFACaptureMode = false;
    chart_.CaptureMode = false;
    if (colors_) colors_->hide();
    ws_.session.ColoredFragmentModel = false;
    FmoReaderContext c = ws_.FmoReaderCtx();
    const bool pa = IsPartition(family_);
    if (pa ? ws_.fmoResults.Form159IsOpen : ws_.fmoResults.Form175IsOpen)
        ChartClosed(c, pa ? FmoChart::Partition : FmoChart::Fluctuation);
    ws_.menuItems["LoadFMOoutputout1"].Enabled = ws_.fmoResultWindows.LoadFMOoutputout1Enabled;
    main_.MenuChanged();
    event->accept();
}

}  // namespace vexel
