/*
 * Paints the square map of fragment pairs and turns boxes, sliders and clicks into changes of the
 * PiedaMap that the family holds. A box edit goes through Changed, which runs one rule and then
 * reports to the family, whose update comes back through the chart to Sync. Sync copies the state
 * into the controls with syncing_ set, so the signals it causes are not taken for user edits.
 * Painting reads the same state and can also recolour the 3-D model, whose redraw is queued for
 * after the paint.
 */
#include "fmo/ui/PiedaMapWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include "app/Workspace.h"
#include "app/ui/MainForm.h"
#include "app/ui/ToolWindowPlacer.h"
#include "fmo/ColoredFragmentModel.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "fmo/ui/ExtractedMapWindow.h"
#include "fmo/ui/LevelsEditorWindow.h"
#include "fmo/ui/MapCellImage.h"
#include "fmo/ui/PiedaChartWindow.h"
#include "fmo/ui/PiedaMapFamily.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {

// The map itself: the exposed cells only, then the overlays.
class MapCanvas : public QWidget {
public:
    MapCanvas(TForm118* form, PiedaMapFamily& family, QWidget* parent)
        : QWidget(parent), form_(form), family_(family) {
        // Qt no longer erases the background, so paintEvent has to fill the whole exposed
        // rectangle itself, including the part outside the map.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        PiedaMap& m = family_.map;
        PiedaChart& c = family_.chart();
        Workspace& ws = family_.ws();
        // Runs first because the range in m feeds both the coloured model's FromF and ToF and the
        // origin of the grid; a stale range would pair cells with the wrong fragments.
        FollowChartRange(m, c);
        const MapQuantity q = MapQuantityOf(m, c);
        if (m.Boxes.Predefined) {
            ColouredModelPaint p;
            p.Results = &ws.fmoResults;
            p.Quantity = q;
            p.Table = &ws.fmoLevels;
            p.Colors = &ws.fmoChartColors;
            p.Row = TypedFragment(m.RowText, c.Count());
            p.FromF = m.FromF, p.ToF = m.ToF;
            p.Reference = m.Reference;
            p.TH_P = m.TH_P, p.TH_M = m.TH_M;
            p.ColouredModel = m.ColoredModel;
            // The view is redrawn after the paint, never from inside it.
            if (PaintColouredFragments(ws.session, p) && m.ColoredModel) family_.QueueViewUpdate();
        }
        // The map is square: 50 fragments at 13 pixels a cell give a side of 650, so an exposed
        // strip from x = 600 to 699 is cut to 600..649 before cells are rendered.
        const int side = m.Count() * m.ps;
        QPainter painter(this);
        painter.fillRect(e->rect(), Qt::white);
        const QRect area = e->rect() & QRect(0, 0, side, side);
        if (!area.isEmpty()) {
            const MapSource s = SourceOf(q, ws.fmoResults, MapClassifier(m, q, ws.fmoLevels));
            const MapGrid g{m.FromF, m.FromF, m.Count(), m.Count(), m.ps};
            painter.drawImage(area.topLeft(), RenderMapCells(s, MapPalette(ws.fmoChartColors), g, area));
        }
        painter.setClipRect(e->rect());
        DrawMapOverlays(painter, m, side, family_.extracted, q.Case != MapCase::DeltaQ);
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        form_->PaintBox1MouseDown(p.x(), p.y());
    }

private:
    TForm118* form_;
    PiedaMapFamily& family_;
};

// Each byte becomes the character of the same code, so no byte can be malformed as it could in
// UTF-8; c_str() ends the text at the first NUL.
QString Latin(const std::string& s) { return QString::fromLatin1(s.c_str()); }

}  // namespace

// The family's map and level table must be filled before this runs, since Build and Sync read
// them. Its Form126 and Form127 pointers are still null here, which is why the handlers look them
// up when they fire.
TForm118::TForm118(PiedaMapFamily& family, QWidget* owner)
    : QWidget(owner, Qt::Window), family_(family) {
    setObjectName("Form118");
    setWindowTitle("2D Map of FMO Fragment Interaction");
    WhiteArialForm(this, 12);
    Build();
    Workspace& ws = family_.ws();
    const TIniFile* winPos = ws.ini.WinPosIni.get();
    // The place is the frame's, as it is stored.
    PlaceFrame(this, winPos ? winPos->ReadInteger("Form118", "F118_L", 170) : 170,
               winPos ? winPos->ReadInteger("Form118", "F118_T", 4) : 4,
               winPos ? winPos->ReadInteger("Form118", "F118_W", 869) : 869,
               winPos ? winPos->ReadInteger("Form118", "F118_H", 873) : 873);
    // Comes after Build, whose controls it dereferences.
    Sync();
}

TForm118::~TForm118() {
    Workspace& ws = family_.ws();
    if (ws.ini.WinPosIni) {
        const QRect frame = FramePlace(this);
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_T", frame.y());
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_L", frame.x());
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_W", frame.width());
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_H", frame.height());
    }
    // Saves the live colour in Reference, which the sliders change, and not rf_R, rf_G and rf_B,
    // from which ShowMap refills Reference.
    if (ws.ini.FMOColumnChartIni) {
        ws.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_R", family_.map.Reference[0]);
        ws.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_G", family_.map.Reference[1]);
        ws.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_B", family_.map.Reference[2]);
    }
}

// The handlers hold m by reference; this is valid because the family owns the map and deletes this
// window in its destructor, before its members go.
void TForm118::Build() {
    BuildMapControls(this, *this, MapForm::Pieda);
    ScrollBox = Place(new QScrollArea(this), "ScrollBox", 197, 28, 650, 650);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Created without a parent because setWidget makes the scroll area its owner.
    PaintBox1 = new MapCanvas(this, family_, nullptr);
    PaintBox1->setObjectName("PaintBox1");
    ScrollBox->setWidget(PaintBox1);

    PiedaMap& m = family_.map;
    const std::array<QCheckBox*, 4> boxes = {CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    for (int b = 0; b < 4; ++b)
        connect(boxes[static_cast<size_t>(b)], &QCheckBox::toggled, this, [this, &m, b](bool on) {
            // SetMapBox takes the number in the control's name: b = 0 is CheckBox2 and passes 2, b
            // = 3 is CheckBox5 and passes 5.
            Changed([this, &m, b, on] { SetMapBox(m, family_.chart(), b + 2, on); });
        });
    connect(CheckBox7, &QCheckBox::toggled, this, [this, &m](bool on) {
        // Changed has the same guard, but the lines after it would still run during a Sync and
        // could hide the editor.
        if (syncing_) return;
        // Remembered before the rule, which may clear ColoredModel; the switch-off below then also
        // clears the session's flag and queues a redraw of the view.
        const bool wasColoured = m.ColoredModel;
        Changed([&m, on] { SetPredefinedLevels(m, on); });
        if (!on && family_.Form126) family_.Form126->hide();
        if (wasColoured && !m.ColoredModel) ColouredModelClick(false);
    });
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (family_.Form126) {
            family_.Form126->show();
            family_.Form126->raise();
        }
    });
    connect(CheckBox8, &QCheckBox::toggled, this, [this, &m](bool on) {
        if (syncing_) return;
        Changed([&m, on] { m.ShowExtracted = on; });
        if (!family_.Form127) return;
        if (on) {
            family_.Form127->show();
            // The family syncs this window only while it is visible, so what it shows may be out
            // of date when it appears.
            family_.Form127->Sync();
        } else {
            family_.Form127->hide();
        }
    });
    connect(CheckBox9, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_) ColouredModelClick(on);
    });
    MapControlRules rules;
    rules.Run = [this](const std::function<void()>& rule) { Changed(rule); };
    // k indexes the three colour components. The new value goes to both the map and the session's
    // fragment typed as the row, then only this window is synced, without the round through the
    // chart that Changed makes.
    rules.ReferenceMoved = [this, &m](int k, int p) {
        if (syncing_) return;
        m.Reference[static_cast<size_t>(k)] = p;
        SetReferenceComponent(family_.ws().session, TypedFragment(m.RowText, family_.chart().Count()), k, p);
        Sync();
        family_.QueueViewUpdate();
    };
    rules.AlphaMoved = [this, &m](int p) {
        if (syncing_) return;
        m.Alpha = p;
        // The slider counts in percent: 50 becomes 0.5.
        family_.ws().globals.TransparentColor[3] = static_cast<float>(p / 100.0);
        Sync();
        family_.QueueViewUpdate();
    };
    // Asked at each use because the family holds the dialog in a QPointer, which turns null when
    // the dialog is destroyed.
    rules.Colors = [this] { return family_.colors(); };
    ConnectMapControls(this, *this, m, rules);
}

void TForm118::Changed(const std::function<void()>& rule) {
    if (syncing_) return;
    rule();
    family_.MapChanged();
}

// The model goes on only with predefined levels, so a check without them ends in the switch-off
// branch. Colouring itself happens in the paint that Sync schedules, which reads ColoredModel.
void TForm118::ColouredModelClick(bool checked) {
    PiedaMap& m = family_.map;
    Workspace& ws = family_.ws();
    m.ColoredModel = checked && m.Boxes.Predefined;
    if (!m.ColoredModel) {
        ws.session.ColoredFragmentModel = false;
    } else {
        FmoFragmentation f = ws.FmoCtx();
        SwitchColouredModelOn(f, ws.fmoResults.PIEDA_NumFrag, ws.log);
    }
    Sync();
    family_.QueueViewUpdate();
}

// x and y are canvas coordinates, so the scroll position is already accounted for.
void TForm118::PaintBox1MouseDown(int x, int y) {
    PiedaMap& m = family_.map;
    PickPair(m, family_.chart(), x, y);
    family_.chartWindow().Sync();  // the chart follows the pick
    family_.MapChanged();
}

void TForm118::PanelClick(int level) {
    if (level >= 0 && level < 13) LevelPanel[static_cast<size_t>(level)]->click();
}

void TForm118::Sync() {
    syncing_ = true;
    const PiedaMap& m = family_.map;
    const PiedaChart& c = family_.chart();
    Workspace& ws = family_.ws();
    const MapQuantity q = MapQuantityOf(m, c);
    Label1->setText(Latin(q.Caption));
    MirrorMapControls(*this, m, MapLegendOf(q, ws.fmoLevels, m.Boxes.Predefined), ws.fmoChartColors.Levels,
                      ws.fmoResultWindows.ColoredFragmentModelEnabled);
    Edit4->setText(Latin(m.DeltaQText));
    Edit5->setText(Latin(m.EEEText));
    Edit6->setText(Latin(m.dDVText));
    CheckBox3->setChecked(m.Boxes.EEE);
    CheckBox4->setChecked(m.Boxes.dDV);
    CheckBox5->setChecked(m.Boxes.DeltaQ);
    // An empty map has CW 0; the canvas then stays 1 by 1.
    PaintBox1->setFixedSize(std::max(m.CW, 1), std::max(m.CW, 1));
    syncing_ = false;
    PaintBox1->update();
}

void TForm118::closeEvent(QCloseEvent* event) {
    // Closing only hides the map; the chart's "2D Map" and the coloured model go off.
    event->ignore();
    hide();
    // Skipped when the model is off, since the call would queue a redraw of the view for nothing.
    if (family_.map.ColoredModel) ColouredModelClick(false);
    family_.ws().session.ColoredFragmentModel = false;
    // If the box's handler calls ShowMap(false), close() enters here again; the second pass ends
    // because unchecking an unchecked box emits no signal.
    if (family_.chartWindow().CheckBox14) family_.chartWindow().CheckBox14->setChecked(false);
}

}  // namespace vexel
