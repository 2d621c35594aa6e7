/*
 * Shows a pair family's values as a square 2-D map beside its column chart, together with a levels
 * editor and an extracted partial map. The map's own choices are kept in map, while the term,
 * range and cursor come from the chart; Quantity and Source combine the two for each paint.
 * Controls change map through guarded handlers that end in Sync. A click on a cell goes through
 * the chart's Sync, which comes back here as ChartChanged. The coloured model is written to the
 * session, and the molecular view is then repainted.
 */
#include "fmo/ui/PairMapWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "app/ui/ToolWindowPlacer.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/ColoredFragmentModel.h"
#include "fmo/FmoChartColors.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "fmo/ui/ExtractedMapWindow.h"
#include "fmo/ui/ChartControls.h"
#include "fmo/ui/LevelsEditorWindow.h"
#include "fmo/ui/MapCellImage.h"
#include "platform/IniFile.h"
#include "fmo/ui/PairChartWindow.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {

bool IsPartition(const PairFamilyChart& c) { return c.Family->Kind == PairFamilyKind::Partition; }

class PairMapCanvas : public QWidget {
public:
    PairMapCanvas(PairMapWindow& form, QWidget* parent) : QWidget(parent), form_(form) {
        // Qt does not clear the background of an opaque widget, so paintEvent has to fill the
        // exposed rectangle itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        PiedaMap& m = form_.map;
        PairFamilyChart& c = form_.chart();
        Workspace& ws = form_.ws();
        // The range is fetched again before anything is drawn, because Count() and the grid below
        // depend on it.
        FollowPairChartRange(m, c);
        const MapQuantity q = form_.Quantity();
        if (m.Boxes.Predefined) {
            ColouredModelPaint p;
            p.Results = &ws.fmoResults;
            p.Quantity = q;
            p.Table = &ws.fmoLevels;
            p.Colors = &ws.fmoChartColors;
            p.Row = TypedFragment(m.RowText, c.N);
            p.FromF = m.FromF, p.ToF = m.ToF;
            p.Reference = m.Reference;
            p.TH_P = m.TH_P, p.TH_M = m.TH_M;
            p.ColouredModel = m.ColoredModel;
            p.Count = c.N;
            p.R = IsPartition(c) ? &ws.fmoResults.PA_RA : nullptr;
            p.EveryPartner = !IsPartition(c);
            // Colouring writes to the session during a paint event. The repaint of the other view
            // is therefore queued for the event loop and not run from here.
            if (PaintColouredFragments(ws.session, p) && m.ColoredModel) form_.QueueViewUpdate();
        }
        const int side = m.Count() * m.ps;
        QPainter painter(this);
        painter.fillRect(e->rect(), Qt::white);
        // Only the exposed part of the map is rendered, which keeps scrolling a large map cheap.
        // The whole square has Count() * ps pixels a side: 50 fragments at ps 4 give 200.
        const QRect area = e->rect() & QRect(0, 0, side, side);
        if (!area.isEmpty() && c.N > 0) {
            const MapGrid g{m.FromF, m.FromF, m.Count(), m.Count(), m.ps};
            painter.drawImage(area.topLeft(), RenderMapCells(form_.Source(q), MapPalette(ws.fmoChartColors), g, area));
        }
        painter.setClipRect(e->rect());
        // The PA and FA maps never show Delta Q: the border is always drawn.
        if (c.N > 0) DrawMapOverlays(painter, m, side, form_.extracted, true);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        form_.PickAt(p.x(), p.y());
    }

private:
    PairMapWindow& form_;
};

}  // namespace

// The chart is the Qt parent, yet the map is a window of its own. Colours and levels are read
// first because the reference colour and the editor's values are taken from them, and Build
// follows because its controls work on that state.
PairMapWindow::PairMapWindow(PairChartWindow& chart, TMainForm& main, TForm117* colors)
    : QWidget(&chart, Qt::Window), chart_(chart), main_(main), ws_(main.workspace()), colors_(colors) {
    const bool pa = chart.family().Kind == PairFamilyKind::Partition;
    setObjectName(pa ? "Form160" : "Form176");
    setWindowTitle(QString::fromLatin1(chart.family().MapTitle));
    // The PIEDA map's white and Arial 12: a window does not take its owner's font.
    WhiteArialForm(this, 12);
    const LevelsFamily family = pa ? LevelsFamily::Partition : LevelsFamily::Fluctuation;
    // The map's start-up: its reference colour and the whole level table read afresh, the
    // editor on Tot.
    if (ws_.ini.FMOColumnChartIni) LoadMapColors(*ws_.ini.FMOColumnChartIni, ws_.fmoChartColors);
    if (ws_.ini.FMO2DMapIni) ReadLevelTable(*ws_.ini.FMO2DMapIni, family, ws_.fmoLevels);
    map.ps = 4;
    map.pw = 3;
    map.rf_R = ws_.fmoChartColors.rf_R, map.rf_G = ws_.fmoChartColors.rf_G, map.rf_B = ws_.fmoChartColors.rf_B;
    map.Reference = {map.rf_R, map.rf_G, map.rf_B};
    map.PanelHint = LevelPanelHints(false, false);  // the design hints
    panelColours_ = ws_.fmoChartColors.Levels;
    // Must precede PairEditorFollows below, which works on the map.
    FollowPairChartRange(map, chart.chart());
    SetLevelValues(editor, ws_.fmoLevels, kLvTot);
    editedSlot = PairEditorFollows(editor, ws_.fmoLevels, map, chart.chart(), kLvTot);
    Build();
    if (ws_.ini.WinPosIni) {
        const char* section = pa ? "Form160" : "Form176";
        const std::string k = pa ? "F160_" : "F176_";
        PlaceFrame(this, ws_.ini.WinPosIni->ReadInteger(section, k + "L", 170), ws_.ini.WinPosIni->ReadInteger(section, k + "T", 4),
                   ws_.ini.WinPosIni->ReadInteger(section, k + "W", 869), ws_.ini.WinPosIni->ReadInteger(section, k + "H", 833));
    }
    LevelsEditorFamily f;
    f.Family = family;
    f.Caption = pa ? "Predefined Levels Editor for FMO 2D Map" : "Predefined Levels Editor for Fluctuation Analysis";
    f.Section = pa ? "Form161" : "Form177";
    f.TopKey = pa ? "F161_T" : "F177_T";
    f.LeftKey = pa ? "F161_L" : "F177_L";
    f.PositionOnClose = true;
    // The parent is the chart window and not the map, so the destructor has to delete this window
    // itself. Its callbacks capture the map: one names the level slot being edited, the other
    // redraws the map and a visible extracted map.
    Form161_ = new TForm126(
        ws_, editor, f,
        [this] { return PairEditedLevelSlot(this->chart(), map.Boxes.Distance); },
        [this] {
            if (PaintBox1) PaintBox1->update();
            if (Form162_ && Form162_->isVisible()) Form162_->Sync();
        },
        &chart);
    ExtractedMapCreate(extracted, chart.chart().N);
    ExtractedMapBinding b;
    b.ws = &ws_;
    b.extracted = &extracted;
    // Written with this-> because the constructor's parameter chart hides the method of the same
    // name.
    b.Count = [this] { return this->chart().N; };
    // The extracted map draws the map's choice with nothing mirrored.
    // The extracted PA map takes the relative segment distance R,rel both as its pair filter and
    // as the distance it draws, in either mode.
    b.Quantity = [this] {
        MapQuantity q = Quantity();
        q.Mirrored = false;
        if (IsPartition(this->chart()) && q.Case == MapCase::Distance) q.Matrix = &ws_.fmoResults.PA_Rrel;
        return q;
    };
    b.Source = [this](const MapQuantity& q) {
        // Replaces the distance matrix only where the source already has one, so a source without
        // a distance stays without.
        MapSource s = Source(q);
        if (IsPartition(this->chart()) && s.R) s.R = &ws_.fmoResults.PA_Rrel;
        return s;
    };
    b.Name = [this] { return this->chart().Name; };
    // A new range of the extracted map moves its outline on this map.
    b.Changed = [this] {
        if (Form162_) Form162_->Sync();
        if (PaintBox1) PaintBox1->update();
    };
    // Unchecking the box runs its toggled handler, which clears ShowExtracted and hides the
    // window; closing by the frame and unchecking thus end in the same state.
    b.Closed = [this] {
        if (CheckBox8) CheckBox8->setChecked(false);
    };
    b.ObjectName = pa ? "Form162" : "Form178";
    b.Caption = pa ? "Partially Extracted 2D Map of FMO Partition Analysiis"
                   : "Partially Extracted 2D Map of FMO Fluctuation Analysiis";
    b.Section = b.ObjectName;
    b.KeyPrefix = pa ? "F162_" : "F178_";
    Form162_ = new TForm127(std::move(b), &chart);
    // Starts level with the chart, so the first ChartChanged is not mistaken for a cursor move.
    lastCursor_ = chart.chart().Cursor;
}

// The two helper windows go first, while the map, editor and extracted state used by their
// callbacks still exist.
PairMapWindow::~PairMapWindow() {
    delete Form162_.data();
    delete Form161_.data();
    // The map's place, and the reference colour its sliders hold, for the next map.
    const bool pa = IsPartition(chart());
    if (ws_.ini.WinPosIni) {
        const char* section = pa ? "Form160" : "Form176";
        const std::string k = pa ? "F160_" : "F176_";
        const QRect frame = FramePlace(this);
        ws_.ini.WinPosIni->WriteInteger(section, k + "T", frame.y());
        ws_.ini.WinPosIni->WriteInteger(section, k + "L", frame.x());
        ws_.ini.WinPosIni->WriteInteger(section, k + "W", frame.width());
        ws_.ini.WinPosIni->WriteInteger(section, k + "H", frame.height());
    }
    if (ws_.ini.FMOColumnChartIni) {
        ws_.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_R", map.Reference[0]);
        ws_.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_G", map.Reference[1]);
        ws_.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_B", map.Reference[2]);
    }
}

TForm127* PairMapWindow::extractedMap() { return Form162_.data(); }

PairFamilyChart& PairMapWindow::chart() { return chart_.chart(); }

TForm126* PairMapWindow::levelsEditor() { return Form161_.data(); }

// Resolved anew on each call from the chart and the two mode boxes, so nothing cached has to be
// invalidated when either changes.
MapQuantity PairMapWindow::Quantity() {
    return ResolvePairMapQuantity(chart(), map.Boxes.Distance, map.Boxes.Predefined);
}

MapSource PairMapWindow::Source(const MapQuantity& q) {
    return PairMapSource(chart(), q, MapClassifier(map, q, ws_.fmoLevels));
}

// BuildMapControls fills the control pointers of this window, so it must run before the
// connections below. The scroll area takes ownership of the canvas.
void PairMapWindow::Build() {
    const bool pa = IsPartition(chart());
    BuildMapControls(this, *this, pa ? MapForm::Partition : MapForm::Fluctuation);
    ScrollBox1 = Place(new QScrollArea(this), "ScrollBox1", 197, 28, 650, 650);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PaintBox1 = new PairMapCanvas(*this, ScrollBox1);
    PaintBox1->setObjectName("PaintBox1");
    ScrollBox1->setWidget(PaintBox1);
    connect(CheckBox8, &QCheckBox::toggled, this, [this](bool on) {
        if (syncing_) return;
        map.ShowExtracted = on;
        Sync();
        if (!Form162_) return;
        if (on) {
            Form162_->show();
            // The Sync above skips an extracted map that is not yet visible, so it needs its own
            // once shown.
            Form162_->Sync();
        } else {
            Form162_->hide();
        }
    });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { SetDistance(on); });
    connect(CheckBox7, &QCheckBox::toggled, this, [this](bool on) { SetPredefined(on); });
    connect(CheckBox9, &QCheckBox::toggled, this, [this](bool on) { SetColouredModel(on); });
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Form161_) {
            Form161_->show();
            Form161_->raise();
        }
    });
    // The shared control code gets its way back into this window through these callbacks. Ordinary
    // changes go through Changed; the reference and transparency sliders have handlers of their
    // own because they also repaint the molecular view.
    MapControlRules rules;
    rules.Run = [this](const std::function<void()>& rule) { Changed(rule); };
    // k selects the red, green or blue component. The value goes into the map's legend colour and
    // into the session's entry for the fragment typed as the row.
    rules.ReferenceMoved = [this](int k, int p) {
        if (syncing_) return;
        map.Reference[static_cast<size_t>(k)] = p;
        SetReferenceComponent(ws_.session, TypedFragment(map.RowText, chart().N), k, p);
        Sync();
        QueueViewUpdate();
    };
    rules.AlphaMoved = [this](int p) {
        if (syncing_) return;
        map.Alpha = p;
        // The slider works in percent: position 40 stores 0.4.
        ws_.globals.TransparentColor[3] = static_cast<float>(p / 100.0);
        Sync();
        QueueViewUpdate();
    };
    rules.Colors = [this] { return colors_.data(); };
    ConnectMapControls(this, *this, map, rules);
}

// Same gate as in the chart window: signals caused by Sync are dropped, anything else is applied
// and mirrored.
void PairMapWindow::Changed(const std::function<void()>& rule) {
    if (syncing_) return;
    rule();
    Sync();
}

// Copies the map's state to its controls and resizes the canvas, then refreshes the helper
// windows. It does not call back into the chart, so the chart can call it without a loop.
void PairMapWindow::Sync() {
    syncing_ = true;
    const PairFamilyChart& c = chart();
    FollowPairChartRange(map, c);
    const MapQuantity q = Quantity();
    Label1->setText(QString::fromLatin1(q.Caption.c_str()));
    // The reader never disables the coloured model of these maps.
    MirrorMapControls(*this, map, MapLegendOf(q, ws_.fmoLevels, map.Boxes.Predefined), panelColours_, true);
    // An empty range still gives the canvas a size of one pixel.
    const int side = std::max(map.CW, 1);
    PaintBox1->setFixedSize(side, side);
    syncing_ = false;
    PaintBox1->update();
    if (Form161_) Form161_->Sync();
    if (Form162_ && Form162_->isVisible()) Form162_->Sync();
}

// Called at the end of each chart Sync, including those that a click on this map has set off.
void PairMapWindow::ChartChanged() {
    const PairFamilyChart& c = chart();
    FollowPairChartRange(map, c);
    // Of the chart's sliders only the PA cursor box writes into its map (the column); the PA
    // reference slider and both FA sliders leave the map's row and column alone.
    if (IsPartition(c) && c.Cursor != lastCursor_ && !map.PaintBox_Clicked) {
        // The column is relative to the displayed range and the text counts from 1: Cursor 11 with
        // FromF 4 gives column 7 and text "12".
        map.cur_x = c.Cursor - map.FromF;
        map.ColumnText = std::to_string(c.Cursor + 1);
    }
    lastCursor_ = c.Cursor;
    // The editor follows the chart's term even while the map is hidden, because it is a separate
    // window that may still be open.
    editedSlot = PairEditorFollows(editor, ws_.fmoLevels, map, c, editedSlot);
    if (isVisible()) Sync();
    else if (Form161_) Form161_->Sync();
}

// Changes the flag and nothing else; the chart calls this from inside a rule, and its Sync brings
// the map up to date.
void PairMapWindow::TermChecked() { map.Boxes.Distance = false; }

// Hiding goes through close(), so that closeEvent also ends the coloured model. Showing ends with
// a Sync because ChartChanged does not refresh the controls of a hidden map.
void PairMapWindow::ShowMap(bool shown) {
    if (!shown) {
        close();
        return;
    }
    show();
    raise();
    Sync();
}

// A point that PickPairCell rejects is ignored. An accepted one is passed on through the chart's
// Sync, so the chart and the map are both redrawn from the new choice.
void PairMapWindow::PickAt(int x, int y) {
    if (!PickPairCell(map, chart(), x, y)) return;
    chart_.Sync();
}

// The distance mode exists for the partition family only; elsewhere the flag stays false and Sync
// unchecks the box. The over and under marks are shown for predefined levels outside the distance
// mode, and the editor moves to the levels that belong to the new mode.
void PairMapWindow::SetDistance(bool on) {
    if (syncing_) return;
    map.Boxes.Distance = on && IsPartition(chart());
    map.OverUnderShown = map.Boxes.Predefined && !map.Boxes.Distance;
    map.PanelHint = LevelPanelHints(map.Boxes.Distance, map.Boxes.Predefined);
    map.Panel12Hint = map.Boxes.Distance ? "R = 0.0" : "Fragment pair, where interfragment distance is 0.";
    editedSlot = PairEditorFollows(editor, ws_.fmoLevels, map, chart(), editedSlot);
    Sync();
}

void PairMapWindow::SetPredefined(bool on) {
    if (syncing_) return;
    SetPredefinedLevels(map, on);
    if (!on) {
        ws_.session.ColoredFragmentModel = false;
        if (Form161_) Form161_->hide();  // relative levels have no levels to edit
    }
    Sync();
}

// Switching on may fail, for example without segments. map.ColoredModel then stays false, and Sync
// takes the check mark away again.
void PairMapWindow::SetColouredModel(bool on) {
    if (syncing_) return;
    if (!on) {
        map.ColoredModel = false;
        ws_.session.ColoredFragmentModel = false;
    } else if (IsPartition(chart())) {
        // Segments: the atoms' segment numbers from the member lists; no segments, no model.
        map.ColoredModel = SwitchColouredSegmentModelOn(ws_.session, ws_.mol.MaxAtmNum, ws_.log);
    } else {
        FmoFragmentation f = ws_.FmoCtx();
        map.ColoredModel = SwitchColouredModelOn(f, chart().N, ws_.log);
        if (!map.ColoredModel) ws_.session.ColoredFragmentModel = false;
    }
    Sync();
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

// Gathers requests: a slider drag or several paints before the event loop turns lead to a single
// repaint. The timer is tied to this window and lapses if the window is destroyed first. The flag
// is cleared before painting, so that a request made during the repaint is queued anew.
void PairMapWindow::QueueViewUpdate() {
    if (viewQueued_) return;
    viewQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        viewQueued_ = false;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
}

void PairMapWindow::closeEvent(QCloseEvent* event) {
    // Closing only hides the map; the chart's "2D Map" box and the coloured model follow.
    map.ColoredModel = false;
    ws_.session.ColoredFragmentModel = false;
    if (chart_.CheckBox14) {
        // With its signals on, unchecking the box would call ShowMap(false) and so close() again
        // from within this event.
        const bool blocked = chart_.CheckBox14->blockSignals(true);
        chart_.CheckBox14->setChecked(false);
        chart_.CheckBox14->blockSignals(blocked);
    }
    hide();
    // Ignoring the event keeps Qt from closing the window itself; the object stays alive for the
    // next ShowMap and is deleted by the chart.
    event->ignore();
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

}  // namespace vexel
