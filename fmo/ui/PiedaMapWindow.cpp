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
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        PiedaMap& m = family_.map;
        PiedaChart& c = family_.chart();
        Workspace& ws = family_.ws();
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
        if (q.Case != MapCase::DeltaQ) {
            painter.setPen(QColor(0xC0, 0xC0, 0xC0));
            painter.drawLine(0, 0, 0, side);
            painter.drawLine(0, 0, side, 0);
        }
        auto outline = [&painter](int x0, int y0, int x1, int y1) {
            painter.setPen(QPen(Qt::black, 2));
            const QPoint pts[5] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
            painter.drawPolyline(pts, 5);
        };
        if (m.CrossedCursor) {
            outline(m.cur_x * m.ps - 1, 0, (m.cur_x + 1) * m.ps - 1, side);
            outline(0, m.cur_y * m.ps - 1, side, (m.cur_y + 1) * m.ps - 1);
        }
        if (m.ShowExtracted) {
            const ExtractedMap& x = family_.extracted;
            outline(x.FromF_x * m.ps - 1, x.FromF_y * m.ps - 1, (x.ToF_x + 1) * m.ps - 1, (x.ToF_y + 1) * m.ps - 1);
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        const QPoint p = e->position().toPoint();
        form_->PaintBox1MouseDown(p.x(), p.y());
    }

private:
    TForm118* form_;
    PiedaMapFamily& family_;
};

QScrollBar* Bar(QWidget* parent, const char* name, int x, int y, int w, int lo, int hi, int pos) {
    auto* b = Place(new QScrollBar(Qt::Horizontal, parent), name, x, y, w, 17);
    b->setRange(lo, hi);
    b->setValue(pos);
    return b;
}

QLineEdit* Box(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    return Place(new QLineEdit(QString::fromLatin1(text), parent), name, x, y, w, 23);
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    return Place(new QCheckBox(QString::fromLatin1(text), parent), name, x, y, w, 17);
}

void Swatch(QWidget* w, int tcolor) {
    w->setStyleSheet(QString("background-color: #%1; border: 1px solid gray").arg(RgbOfTColor(tcolor), 6, 16, QChar('0')));
}

QString Latin(const std::string& s) { return QString::fromLatin1(s.c_str()); }

constexpr const char* kPanelName[13] = {"Panel13", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel11",
                                        "Panel6",  "Panel7", "Panel8", "Panel9", "Panel10", "Panel14"};
constexpr int kPanelTop[13] = {111, 132, 152, 172, 192, 212, 232, 252, 272, 292, 312, 332, 354};
constexpr const char* kLabelName[13] = {"Label18", "Label19", "Label20", "Label21", "Label22", "Label29", "Label23",
                                        "Label30", "Label24", "Label25", "Label26", "Label27", "Label28"};
constexpr int kLabelTop[13] = {121, 142, 163, 184, 203, 222, 233, 242, 262, 282, 303, 323, 345};
constexpr const char* kLevelName[13] = {"Over Level +5", "Level +5", "Level +4", "Level +3", "Level +2",
                                        "Level +1",      "Level 0",  "Level -1", "Level -2", "Level -3",
                                        "Level -4",      "Level -5", "Under Level -5"};
constexpr const char* kLevelCode[13] = {"LP6", "LP5", "LP4", "LP3", "LP2", "LP1", "L0",
                                        "LM1", "LM2", "LM3", "LM4", "LM5", "LM6"};

}  // namespace

TForm118::TForm118(PiedaMapFamily& family, QWidget* owner)
    : QWidget(owner, Qt::Window), family_(family) {
    setObjectName("Form118");
    setWindowTitle("2D Map of FMO Fragment Interaction");
    WhiteArialForm(this, 12);
    Build();
    Workspace& ws = family_.ws();
    const TIniFile* winPos = ws.ini.WinPosIni.get();
    setGeometry(winPos ? winPos->ReadInteger("Form118", "F118_L", 170) : 170,
                winPos ? winPos->ReadInteger("Form118", "F118_T", 4) : 4,
                winPos ? winPos->ReadInteger("Form118", "F118_W", 869) : 869,
                winPos ? winPos->ReadInteger("Form118", "F118_H", 873) : 873);
    Sync();
}

TForm118::~TForm118() {
    Workspace& ws = family_.ws();
    if (ws.ini.WinPosIni) {
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_T", y());
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_L", x());
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_W", width());
        ws.ini.WinPosIni->WriteInteger("Form118", "F118_H", height());
    }
    if (ws.ini.FMOColumnChartIni) {
        ws.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_R", family_.map.Reference[0]);
        ws.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_G", family_.map.Reference[1]);
        ws.ini.FMOColumnChartIni->WriteInteger("RefFragColor", "rf_B", family_.map.Reference[2]);
    }
}

void TForm118::Build() {
    Label1 = Place(new QLabel(this), "Label1", 215, 3, 380, 22);
    Label1->setStyleSheet("color: maroon; font-weight: bold; font-size: 19px");
    Label10 = PlacedLabel(this, "Label10", "colored by predefined levels", 598, 7, 250);
    ScrollBox = Place(new QScrollArea(this), "ScrollBox", 197, 28, 650, 650);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    PaintBox1 = new MapCanvas(this, family_, nullptr);
    PaintBox1->setObjectName("PaintBox1");
    ScrollBox->setWidget(PaintBox1);
    PlacedLabel(this, "Label2", "Magnification Factor", 48, 5, 140);
    ScrollBar1 = Bar(this, "ScrollBar1", 26, 24, 123, 2, 50, 5);
    // The controls of the left column end where their neighbours begin.
    Edit1 = Box(this, "Edit1", "5", 160, 21, 28);
    Edit1->resize(28, 22);
    Edit1->setReadOnly(true);
    CheckBox1 = Check(this, "CheckBox1", "Crossed Cursor Boxes", 42, 43, 150);
    CheckBox1->setChecked(true);
    PlacedLabel(this, "Label4", "Row : ", 5, 64, 36);
    Edit3 = Box(this, "Edit3", "1", 42, 62, 40);
    PlacedLabel(this, "Label5", "Column : ", 96, 64, 54);
    Edit2 = Box(this, "Edit2", "1", 150, 62, 40);
    CheckBox7 = Check(this, "CheckBox7", "Use Predefined Levels", 3, 91, 147);
    CheckBox7->setToolTip("Levels are defined at FMO2DMap.ini file.");
    CheckBox7->setChecked(true);
    Button1 = Place(new QPushButton("Edit", this), "Button1", 151, 87, 36, 25);
    for (int k = 0; k < 13; ++k) {
        LevelPanel[static_cast<size_t>(k)] = Place(new QPushButton(this), kPanelName[k], 43, kPanelTop[k], 24, 15);
        LevelPanel[static_cast<size_t>(k)]->setFlat(true);
        connect(LevelPanel[static_cast<size_t>(k)], &QPushButton::clicked, this, [this, k] { PanelClick(k); });
        LegendLabel[static_cast<size_t>(k)] = PlacedLabel(this, kLabelName[k], "", 73, kLabelTop[k], 110);
        LegendLabel[static_cast<size_t>(k)]->setStyleSheet("font-weight: bold");
    }
    Label17 = PlacedLabel(this, "Label17", "kcal/mol", 85, 364, 90);
    Label17->setStyleSheet("font-weight: bold");
    Panel12 = Place(new QWidget(this), "Panel12", 5, 391, 24, 15);
    Panel12->setStyleSheet("background-color: silver");
    Label3 = PlacedLabel(this, "Label3", "Interfragment Distance = 0", 40, 392, 157);
    Label3->setStyleSheet("font-weight: bold");
    CheckBox8 = Check(this, "CheckBox8", "Show Partially Extracted Map", 5, 418, 181);
    CheckBox8->setStyleSheet("background-color: green; color: white");
    CheckBox2 = Check(this, "CheckBox2", "Interfragment Distance", 4, 441, 153);
    CheckBox3 = Check(this, "CheckBox3", "Eij-Ei-Ej", 4, 464, 70);
    Edit5 = Box(this, "Edit5", "", 74, 462, 98);
    PlacedLabel(this, "Label31", "( kcal/mol )", 91, 486, 80);
    CheckBox4 = Check(this, "CheckBox4", "dDij*Vij", 4, 508, 65);
    Edit6 = Box(this, "Edit6", "", 72, 506, 100);
    PlacedLabel(this, "Label32", "( kcal/mol )", 91, 530, 80);
    CheckBox5 = Check(this, "CheckBox5", "Delta Q", 4, 553, 66);
    Edit4 = Box(this, "Edit4", "", 72, 550, 85);
    PlacedLabel(this, "Label33", "( au )", 160, 552, 36);
    for (QLineEdit* e : {Edit4, Edit5, Edit6}) e->setReadOnly(true);
    CheckBox6 = Check(this, "CheckBox6", "Set Threshold", 45, 581, 101);
    PlacedLabel(this, "Label7", "P", 8, 605, 12);
    ScrollBar2 = Bar(this, "ScrollBar2", 22, 604, 114, 0, 2000, 0);
    ScrollBar2->setPageStep(10);
    Edit7 = Box(this, "Edit7", "0.00", 141, 601, 50);
    PlacedLabel(this, "Label8", "M", 7, 627, 12);
    ScrollBar3 = Bar(this, "ScrollBar3", 22, 627, 114, 0, 2000, 0);
    ScrollBar3->setPageStep(10);
    Edit8 = Box(this, "Edit8", "0.00", 141, 625, 50);
    for (QLineEdit* e : {Edit7, Edit8}) e->setReadOnly(true);
    PlacedLabel(this, "Label6", "Mag. Factor", 18, 657, 70);
    ComboBox1 = Place(new QComboBox(this), "ComboBox1", 89, 654, 90, 23);
    for (const char* item : {"1/1", "1/10", "1/100", "1/1000", "1/10000", "1/100000"}) ComboBox1->addItem(item);
    ComboBox1->setCurrentIndex(1);
    PlacedLabel(this, "Label14", "Alpha", 15, 686, 40);
    ScrollBar7 = Bar(this, "ScrollBar7", 58, 685, 88, 0, 100, 10);
    ScrollBar7->setPageStep(10);
    Edit12 = Box(this, "Edit12", "0.1", 151, 683, 40);
    CheckBox9 = Check(this, "CheckBox9", "Colored Fragment Model", 17, 712, 165);
    PlacedLabel(this, "Label9", "Color of Reference Frag.", 6, 730, 140);
    Panel15 = Place(new QWidget(this), "Panel15", 149, 730, 37, 17);
    auto* red = PlacedLabel(this, "Label11", "Red", 11, 757, 36);
    red->setStyleSheet("color: red; font-weight: bold");
    ScrollBar4 = Bar(this, "ScrollBar4", 48, 756, 90, 0, 255, 60);
    Edit9 = Box(this, "Edit9", "Edit9", 149, 752, 40);
    auto* green = PlacedLabel(this, "Label12", "Green", 6, 778, 40);
    green->setStyleSheet("color: green; font-weight: bold");
    ScrollBar5 = Bar(this, "ScrollBar5", 48, 777, 90, 0, 255, 60);
    Edit10 = Box(this, "Edit10", "Edit10", 149, 775, 40);
    auto* blue = PlacedLabel(this, "Label13", "Blue", 11, 801, 36);
    blue->setStyleSheet("color: blue; font-weight: bold");
    ScrollBar6 = Bar(this, "ScrollBar6", 48, 798, 91, 0, 255, 60);
    Edit11 = Box(this, "Edit11", "Edit11", 148, 798, 40);
    for (QLineEdit* e : {Edit9, Edit10, Edit11, Edit12}) e->setReadOnly(true);

    PiedaMap& m = family_.map;
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this, &m](int p) { Changed([&m, p] { SetMapMagnification(m, p); }); });
    connect(Edit2, &QLineEdit::textEdited, this, [this, &m](const QString& t) { Changed([&m, t] { m.ColumnText = t.toStdString(); }); });
    connect(Edit3, &QLineEdit::textEdited, this, [this, &m](const QString& t) { Changed([&m, t] { m.RowText = t.toStdString(); }); });
    const std::array<QCheckBox*, 4> boxes = {CheckBox2, CheckBox3, CheckBox4, CheckBox5};
    for (int b = 0; b < 4; ++b)
        connect(boxes[static_cast<size_t>(b)], &QCheckBox::toggled, this, [this, &m, b](bool on) {
            Changed([this, &m, b, on] { SetMapBox(m, family_.chart(), b + 2, on); });
        });
    connect(CheckBox7, &QCheckBox::toggled, this, [this, &m](bool on) {
        if (syncing_) return;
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
    connect(CheckBox6, &QCheckBox::toggled, this, [this, &m](bool on) { Changed([&m, on] { m.SetThreshold = on; }); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this, &m](int p) { Changed([&m, p] { SetMapThresholdP(m, p); }); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this, &m](int p) { Changed([&m, p] { SetMapThresholdM(m, p); }); });
    connect(ComboBox1, &QComboBox::activated, this, [this, &m](int i) { Changed([&m, i] { SetThresholdScale(m, i); }); });
    connect(CheckBox1, &QCheckBox::toggled, this, [this, &m](bool on) { Changed([&m, on] { m.CrossedCursor = on; }); });
    connect(CheckBox8, &QCheckBox::toggled, this, [this, &m](bool on) {
        if (syncing_) return;
        Changed([&m, on] { m.ShowExtracted = on; });
        if (!family_.Form127) return;
        if (on) {
            family_.Form127->show();
            family_.Form127->Sync();
        } else {
            family_.Form127->hide();
        }
    });
    connect(CheckBox9, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_) ColouredModelClick(on);
    });
    const std::array<QScrollBar*, 3> reference = {ScrollBar4, ScrollBar5, ScrollBar6};
    for (int k = 0; k < 3; ++k)
        connect(reference[static_cast<size_t>(k)], &QScrollBar::valueChanged, this, [this, &m, k](int p) {
            if (syncing_) return;
            m.Reference[static_cast<size_t>(k)] = p;
            SetReferenceComponent(family_.ws().session, TypedFragment(m.RowText, family_.chart().Count()), k, p);
            Sync();
            family_.QueueViewUpdate();
        });
    connect(ScrollBar7, &QScrollBar::valueChanged, this, [this, &m](int p) {
        if (syncing_) return;
        m.Alpha = p;
        family_.ws().globals.TransparentColor[3] = static_cast<float>(p / 100.0);
        Sync();
        family_.QueueViewUpdate();
    });
}

void TForm118::Changed(const std::function<void()>& rule) {
    if (syncing_) return;
    rule();
    family_.MapChanged();
}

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

void TForm118::PaintBox1MouseDown(int x, int y) {
    PiedaMap& m = family_.map;
    PickPair(m, family_.chart(), x, y);
    family_.chartWindow().Sync();  // the chart follows the pick
    family_.MapChanged();
}

void TForm118::PanelClick(int level) {
    TForm117* dialog = family_.colors();
    if (!dialog || level < 0 || level > 12) return;
    dialog->Open("2D Map Color", kLevelName[level], kLevelCode[level]);
}

void TForm118::Sync() {
    syncing_ = true;
    const PiedaMap& m = family_.map;
    const PiedaChart& c = family_.chart();
    Workspace& ws = family_.ws();
    const MapQuantity q = MapQuantityOf(m, c);
    Label1->setText(Latin(q.Caption));
    Label10->setText(Latin(m.ModeCaption));
    const MapLegend g = MapLegendOf(q, ws.fmoLevels, m.Boxes.Predefined);
    Label17->setText(Latin(g.Unit));
    for (size_t k = 0; k < 13; ++k) {
        LegendLabel[k]->setText(Latin(g.Text[k]));
        LegendLabel[k]->setVisible(g.Shown[k]);
        Swatch(LevelPanel[k], ws.fmoChartColors.Levels[k]);
        if (!m.PanelHint[k].empty()) LevelPanel[k]->setToolTip(Latin(m.PanelHint[k]));
    }
    LevelPanel[0]->setVisible(m.OverUnderShown);
    LevelPanel[12]->setVisible(m.OverUnderShown);
    Panel12->setToolTip(Latin(m.Panel12Hint));
    Label3->setText(Latin(m.Label3));
    ScrollBar1->setValue(m.Magnification);
    Edit1->setText(QString::number(m.Magnification));
    if (Edit2->text().toStdString() != m.ColumnText) Edit2->setText(Latin(m.ColumnText));
    if (Edit3->text().toStdString() != m.RowText) Edit3->setText(Latin(m.RowText));
    Edit4->setText(Latin(m.DeltaQText));
    Edit5->setText(Latin(m.EEEText));
    Edit6->setText(Latin(m.dDVText));
    CheckBox1->setChecked(m.CrossedCursor);
    CheckBox2->setChecked(m.Boxes.Distance);
    CheckBox3->setChecked(m.Boxes.EEE);
    CheckBox4->setChecked(m.Boxes.dDV);
    CheckBox5->setChecked(m.Boxes.DeltaQ);
    CheckBox6->setChecked(m.SetThreshold);
    CheckBox7->setChecked(m.Boxes.Predefined);
    CheckBox8->setChecked(m.ShowExtracted);
    CheckBox9->setChecked(m.ColoredModel);
    CheckBox9->setEnabled(m.Boxes.Predefined && ws.fmoResultWindows.ColoredFragmentModelEnabled);
    Button1->setEnabled(m.Boxes.Predefined);
    for (QWidget* w : {static_cast<QWidget*>(ScrollBar2), static_cast<QWidget*>(ScrollBar3),
                       static_cast<QWidget*>(Edit7), static_cast<QWidget*>(Edit8), static_cast<QWidget*>(ComboBox1)})
        w->setEnabled(m.SetThreshold);
    ScrollBar2->setValue(m.ThresholdP);
    ScrollBar3->setValue(m.ThresholdM);
    ComboBox1->setCurrentIndex(m.ScaleIndex);
    if (m.ThresholdP != 0 || Edit7->text() != "0.00") Edit7->setText(Latin(MapThresholdPText(m)));
    if (m.ThresholdM != 0 || Edit8->text() != "0.00") Edit8->setText(Latin(MapThresholdMText(m)));
    ScrollBar4->setValue(m.Reference[0]);
    ScrollBar5->setValue(m.Reference[1]);
    ScrollBar6->setValue(m.Reference[2]);
    Edit9->setText(QString::number(m.Reference[0]));
    Edit10->setText(QString::number(m.Reference[1]));
    Edit11->setText(QString::number(m.Reference[2]));
    Swatch(Panel15, TColorOf(m.Reference[0], m.Reference[1], m.Reference[2]));
    ScrollBar7->setValue(m.Alpha);
    Edit12->setText(Latin(FloatToStr(m.Alpha / 100.0)));
    PaintBox1->setFixedSize(std::max(m.CW, 1), std::max(m.CW, 1));
    syncing_ = false;
    PaintBox1->update();
}

void TForm118::closeEvent(QCloseEvent* event) {
    // Closing only hides the map; the chart's "2D Map" and the coloured model go off.
    event->ignore();
    hide();
    if (family_.map.ColoredModel) ColouredModelClick(false);
    family_.ws().session.ColoredFragmentModel = false;
    if (family_.chartWindow().CheckBox14) family_.chartWindow().CheckBox14->setChecked(false);
}

}  // namespace vexel
