/*
 * Creates the widgets of a 2-D map form, copies the map's state into them, and sends the user's
 * changes back to that state. BuildMapControls has to run first, because the mirror and the
 * connections use its pointers unchecked. After that, data circles: a widget signal changes the
 * PiedaMap through the caller's Run, and MirrorMapControls writes the result into the widgets.
 * Those writes can emit signals again, so the caller's rules must ignore them while mirroring. The
 * overlays are painted from the same PiedaMap and need none of the widgets.
 */
#include "fmo/ui/MapControls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include <vector>

#include "fmo/FmoChartColors.h"
#include "fmo/PiedaMap.h"
#include "fmo/ui/ColumnChartColorDialog.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {

// The range is set before the position because a scroll bar clamps its value to the current range:
// a position above Qt's default maximum of 99 would be cut if the order were reversed.
QScrollBar* Bar(QWidget* parent, const char* name, QPoint at, int w, int lo, int hi, int pos) {
    auto* b = Place(new QScrollBar(Qt::Horizontal, parent), name, at.x(), at.y(), w, 17);
    b->setRange(lo, hi);
    b->setValue(pos);
    return b;
}

QLineEdit* Box(QWidget* parent, const char* name, const char* text, QPoint at, int w) {
    return Place(new QLineEdit(QString::fromLatin1(text), parent), name, at.x(), at.y(), w, 23);
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text, QPoint at, int w) {
    return Place(new QCheckBox(QString::fromLatin1(text), parent), name, at.x(), at.y(), w, 17);
}

QLabel* Caption(QWidget* parent, const char* name, const char* text, QPoint at, int w) {
    return PlacedLabel(parent, name, text, at.x(), at.y(), w);
}

// The hex number is padded to six digits. Pure green, 00ff00, would otherwise come out as ff00,
// which a style sheet does not read as the same colour.
void Swatch(QWidget* w, int tcolor) {
    w->setStyleSheet(QString("background-color: #%1; border: 1px solid gray").arg(RgbOfTColor(tcolor), 6, 16, QChar('0')));
}

QString Latin(const std::string& s) { return QString::fromLatin1(s.c_str()); }

// All the 13-entry tables share one index, from the top of the legend down: 0 is over level +5, 6
// is level 0 and 12 is under level -5, so index k stands for level 6 - k. The numbers in the
// widget names do not follow this order; index 6, for instance, is Panel11. A change to the order
// has to be made in every table.
constexpr const char* kPanelName[13] = {"Panel13", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel11",
                                        "Panel6",  "Panel7", "Panel8", "Panel9", "Panel10", "Panel14"};
constexpr int kPanelTop[13] = {111, 132, 152, 172, 192, 212, 232, 252, 272, 292, 312, 332, 354};
constexpr const char* kLabelName[13] = {"Label18", "Label19", "Label20", "Label21", "Label22", "Label29", "Label23",
                                        "Label30", "Label24", "Label25", "Label26", "Label27", "Label28"};
// Most labels stand halfway between two panels, as they mark the boundary: label 0 at 121 lies
// between the panel tops 111 and 132. Label 6 is the exception, at 233 beside the level 0 panel at
// 232. Twelve boundaries and this one make up the 13 labels.
constexpr int kLabelTop[13] = {121, 142, 163, 184, 203, 222, 233, 242, 262, 282, 303, 323, 345};
constexpr const char* kLevelName[13] = {"Over Level +5", "Level +5", "Level +4", "Level +3", "Level +2",
                                        "Level +1",      "Level 0",  "Level -1", "Level -2", "Level -3",
                                        "Level -4",      "Level -5", "Under Level -5"};
constexpr const char* kLevelCode[13] = {"LP6", "LP5", "LP4", "LP3", "LP2", "LP1", "L0",
                                        "LM1", "LM2", "LM3", "LM4", "LM5", "LM6"};

}  // namespace

// The widgets belong to the form as their Qt parent, and c just keeps pointers to them. No signals
// are connected yet, so the starting values set here trigger no map rule.
void BuildMapControls(QWidget* form, MapControls& c, MapForm which) {
    const bool pair = which != MapForm::Pieda;
    // Where a control stands on the PIEDA map and on the PA and FA maps.
    auto at = [pair](int x, int y, int px, int py) { return pair ? QPoint(px, py) : QPoint(x, y); };
    c.Label1 = Place(new QLabel(form), "Label1", 215, 3, pair ? 359 : 380, 22);
    c.Label1->setStyleSheet("color: maroon; font-weight: bold; font-size: 19px");
    c.Label10 = PlacedLabel(form, "Label10", "colored by predefined levels", 598, 7, 250);
    PlacedLabel(form, "Label2", "Magnification Factor", 48, 5, 140);
    c.ScrollBar1 = Bar(form, "ScrollBar1", {26, 24}, 123, 2, 50, 5);
    // The controls of the left column end where their neighbours begin.
    c.Edit1 = Box(form, "Edit1", "5", {160, 21}, 28);
    // Box gives every edit a height of 23; this one is made a pixel lower.
    c.Edit1->resize(28, 22);
    c.Edit1->setReadOnly(true);
    c.CheckBox1 = Check(form, "CheckBox1", "Crossed Cursor Boxes", {42, 43}, 150);
    c.CheckBox1->setChecked(true);
    PlacedLabel(form, "Label4", "Row : ", 5, 64, 36);
    c.Edit3 = Box(form, "Edit3", "1", {42, 62}, 40);
    PlacedLabel(form, "Label5", "Column : ", 96, 64, 54);
    c.Edit2 = Box(form, "Edit2", "1", {150, 62}, 40);
    c.CheckBox7 = Check(form, "CheckBox7", "Use Predefined Levels", {3, 91}, 147);
    c.CheckBox7->setToolTip("Levels are defined at FMO2DMap.ini file.");
    c.CheckBox7->setChecked(true);
    c.Button1 = Place(new QPushButton("Edit", form), "Button1", 151, 87, 36, 25);
    // The level panels are push buttons so that a click can open the colour dialog. Their colours
    // and the label texts stay unset until the first mirror.
    for (size_t k = 0; k < 13; ++k) {
        c.LevelPanel[k] = Place(new QPushButton(form), kPanelName[k], 43, kPanelTop[k], 24, 15);
        c.LevelPanel[k]->setFlat(true);
        c.LegendLabel[k] = PlacedLabel(form, kLabelName[k], "", 73, kLabelTop[k], 110);
        c.LegendLabel[k]->setStyleSheet("font-weight: bold");
    }
    c.Label17 = PlacedLabel(form, "Label17", "kcal/mol", 85, 364, 90);
    c.Label17->setStyleSheet("font-weight: bold");
    c.Panel12 = Place(new QWidget(form), "Panel12", 5, 391, 24, 15);
    c.Panel12->setStyleSheet("background-color: silver");
    c.Label3 = PlacedLabel(form, "Label3", "Interfragment Distance = 0", 40, 392, 157);
    c.Label3->setStyleSheet("font-weight: bold");
    c.CheckBox8 = Check(form, "CheckBox8", "Show Partially Extracted Map", {5, 418}, 181);
    c.CheckBox8->setStyleSheet("background-color: green; color: white");
    c.CheckBox2 = Check(form, "CheckBox2", "Interfragment Distance", {4, 441}, 153);
    c.CheckBox3 = Check(form, "CheckBox3", "Eij-Ei-Ej", at(4, 464, 5, 725), 70);
    c.Edit5 = Box(form, "Edit5", "", at(74, 462, 73, 723), 98);
    c.Label31 = Caption(form, "Label31", "( kcal/mol )", at(91, 486, 92, 747), 80);
    c.CheckBox4 = Check(form, "CheckBox4", "dDij*Vij", at(4, 508, 5, 769), 65);
    c.Edit6 = Box(form, "Edit6", "", at(72, 506, 73, 767), 100);
    c.Label32 = Caption(form, "Label32", "( kcal/mol )", at(91, 530, 92, 791), 80);
    c.CheckBox5 = Check(form, "CheckBox5", "Delta Q", at(4, 553, 5, 814), 66);
    c.Edit4 = Box(form, "Edit4", "", at(72, 550, 73, 811), 85);
    c.Label33 = Caption(form, "Label33", "( au )", at(160, 552, 161, 813), 36);
    for (QLineEdit* e : {c.Edit4, c.Edit5, c.Edit6}) e->setReadOnly(true);
    // From here on, the PA and FA positions are the PIEDA ones moved one pixel left and 104 up,
    // for example (45, 581) to (44, 477). Keep that offset when adding a control to this group.
    c.CheckBox6 = Check(form, "CheckBox6", "Set Threshold", at(45, 581, 44, 477), 101);
    Caption(form, "Label7", "P", at(8, 605, 7, 501), 12);
    c.ScrollBar2 = Bar(form, "ScrollBar2", at(22, 604, 21, 500), 114, 0, 2000, 0);
    c.ScrollBar2->setPageStep(10);
    c.Edit7 = Box(form, "Edit7", "0.00", at(141, 601, 140, 497), 50);
    Caption(form, "Label8", "M", at(7, 627, 6, 523), 12);
    c.ScrollBar3 = Bar(form, "ScrollBar3", at(22, 627, 21, 523), 114, 0, 2000, 0);
    c.ScrollBar3->setPageStep(10);
    c.Edit8 = Box(form, "Edit8", "0.00", at(141, 625, 140, 521), 50);
    for (QLineEdit* e : {c.Edit7, c.Edit8}) e->setReadOnly(true);
    Caption(form, "Label6", "Mag. Factor", at(18, 657, 17, 553), 70);
    const QPoint combo = at(89, 654, 88, 550);
    c.ComboBox1 = Place(new QComboBox(form), "ComboBox1", combo.x(), combo.y(), 90, 23);
    for (const char* item : {"1/1", "1/10", "1/100", "1/1000", "1/10000", "1/100000"}) c.ComboBox1->addItem(item);
    // Index 1 is "1/10". The item order matters, since the index itself is what the map stores as
    // its scale.
    c.ComboBox1->setCurrentIndex(1);
    Caption(form, "Label14", "Alpha", at(15, 686, 14, 582), 40);
    // The bar counts hundredths, so position 10 matches the text "0.1" in Edit12.
    c.ScrollBar7 = Bar(form, "ScrollBar7", at(58, 685, 57, 581), 88, 0, 100, 10);
    c.ScrollBar7->setPageStep(10);
    c.Edit12 = Box(form, "Edit12", "0.1", at(151, 683, 150, 579), 40);
    c.CheckBox9 = Check(form, "CheckBox9", which == MapForm::Partition ? "Colored Segment Model" : "Colored Fragment Model",
                        at(17, 712, 16, 608), 165);
    Caption(form, "Label9", "Color of Reference Frag.", at(6, 730, 5, 626), 140);
    const QPoint swatch = at(149, 730, 148, 626);
    c.Panel15 = Place(new QWidget(form), "Panel15", swatch.x(), swatch.y(), 37, 17);
    Caption(form, "Label11", "Red", at(11, 757, 10, 653), 36)->setStyleSheet("color: red; font-weight: bold");
    c.ScrollBar4 = Bar(form, "ScrollBar4", at(48, 756, 47, 652), 90, 0, 255, 60);
    c.Edit9 = Box(form, "Edit9", "Edit9", at(149, 752, 148, 648), 40);
    Caption(form, "Label12", "Green", at(6, 778, 5, 674), 40)->setStyleSheet("color: green; font-weight: bold");
    c.ScrollBar5 = Bar(form, "ScrollBar5", at(48, 777, 47, 673), 90, 0, 255, 60);
    c.Edit10 = Box(form, "Edit10", "Edit10", at(149, 775, 148, 671), 40);
    Caption(form, "Label13", "Blue", at(11, 801, 10, 697), 36)->setStyleSheet("color: blue; font-weight: bold");
    c.ScrollBar6 = Bar(form, "ScrollBar6", at(48, 798, 47, 694), 91, 0, 255, 60);
    // The three component boxes show their own names until the mirror writes the numbers.
    c.Edit11 = Box(form, "Edit11", "Edit11", at(148, 798, 147, 694), 40);
    for (QLineEdit* e : {c.Edit9, c.Edit10, c.Edit11, c.Edit12}) e->setReadOnly(true);
    if (pair) {
        // The PA and FA maps have none of the PIEDA map's pair quantities; the FA map has no
        // distances either. The boxes stay in the form, off and out of sight.
        std::vector<QWidget*> hidden = {c.CheckBox3, c.Edit5, c.Label31, c.CheckBox4, c.Edit6,
                                        c.Label32,   c.CheckBox5, c.Edit4, c.Label33};
        // These widgets are hidden rather than left out because MirrorMapControls writes to
        // CheckBox2, Label3 and Panel12 for every kind of map and would otherwise follow null
        // pointers.
        if (which == MapForm::Fluctuation) hidden.insert(hidden.end(), {c.CheckBox2, c.Label3, c.Panel12});
        for (QWidget* w : hidden) {
            w->setEnabled(false);
            w->setVisible(false);
        }
    }
}

// Setting a scroll bar or check box to a new value emits its signal, while setting the value it
// already has emits nothing. CheckBox3 to CheckBox5 and their edits are not updated here, so the
// form has to do that itself.
void MirrorMapControls(MapControls& c, const PiedaMap& m, const MapLegend& g, const std::array<int, 13>& panelColours,
                       bool colouredModelEnabled) {
    c.Label10->setText(Latin(m.ModeCaption));
    c.Label17->setText(Latin(g.Unit));
    for (size_t k = 0; k < 13; ++k) {
        c.LegendLabel[k]->setText(Latin(g.Text[k]));
        c.LegendLabel[k]->setVisible(g.Shown[k]);
        Swatch(c.LevelPanel[k], panelColours[k]);
        // An empty hint leaves the previous tool tip in place.
        if (!m.PanelHint[k].empty()) c.LevelPanel[k]->setToolTip(Latin(m.PanelHint[k]));
    }
    // The two end panels depend on OverUnderShown alone, whereas each label follows its own flag
    // in the legend.
    c.LevelPanel[0]->setVisible(m.OverUnderShown);
    c.LevelPanel[12]->setVisible(m.OverUnderShown);
    c.Panel12->setToolTip(Latin(m.Panel12Hint));
    c.Label3->setText(Latin(m.Label3));
    c.ScrollBar1->setValue(m.Magnification);
    c.Edit1->setText(QString::number(m.Magnification));
    // The text is replaced just when it differs. Typing already stores the text in the map, and a
    // needless setText during the mirror that follows would move the cursor to the end while the
    // user is still editing.
    if (c.Edit2->text().toStdString() != m.ColumnText) c.Edit2->setText(Latin(m.ColumnText));
    if (c.Edit3->text().toStdString() != m.RowText) c.Edit3->setText(Latin(m.RowText));
    c.CheckBox1->setChecked(m.CrossedCursor);
    c.CheckBox2->setChecked(m.Boxes.Distance);
    c.CheckBox6->setChecked(m.SetThreshold);
    c.CheckBox7->setChecked(m.Boxes.Predefined);
    c.CheckBox8->setChecked(m.ShowExtracted);
    c.CheckBox9->setChecked(m.ColoredModel);
    // The coloured model needs both the predefined levels and the caller's permission; the check
    // mark keeps its state while the box is disabled.
    c.CheckBox9->setEnabled(m.Boxes.Predefined && colouredModelEnabled);
    c.Button1->setEnabled(m.Boxes.Predefined);
    for (QWidget* w : {static_cast<QWidget*>(c.ScrollBar2), static_cast<QWidget*>(c.ScrollBar3),
                       static_cast<QWidget*>(c.Edit7), static_cast<QWidget*>(c.Edit8), static_cast<QWidget*>(c.ComboBox1)})
        w->setEnabled(m.SetThreshold);
    c.ScrollBar2->setValue(m.ThresholdP);
    c.ScrollBar3->setValue(m.ThresholdM);
    c.ComboBox1->setCurrentIndex(m.ScaleIndex);
    // The initial "0.00" is left alone while the threshold is zero. Once another text has been
    // shown, going back to zero also takes its text from MapThresholdPText. The M box below works
    // the same way.
    if (m.ThresholdP != 0 || c.Edit7->text() != "0.00") c.Edit7->setText(Latin(MapThresholdPText(m)));
    if (m.ThresholdM != 0 || c.Edit8->text() != "0.00") c.Edit8->setText(Latin(MapThresholdMText(m)));
    c.ScrollBar4->setValue(m.Reference[0]);
    c.ScrollBar5->setValue(m.Reference[1]);
    c.ScrollBar6->setValue(m.Reference[2]);
    c.Edit9->setText(QString::number(m.Reference[0]));
    c.Edit10->setText(QString::number(m.Reference[1]));
    c.Edit11->setText(QString::number(m.Reference[2]));
    Swatch(c.Panel15, TColorOf(m.Reference[0], m.Reference[1], m.Reference[2]));
    c.ScrollBar7->setValue(m.Alpha);
    // Dividing by 100.0 keeps the fraction: 10 gives 0.1, where an integer division would give 0.
    c.Edit12->setText(Latin(FloatToStr(m.Alpha / 100.0)));
}

// The callbacks are copied into the handlers, so rules may be a temporary, but m is held by
// reference and must live as long as the connections, which end with the form. Run, ReferenceMoved
// and AlphaMoved must be set, since calling an empty std::function throws; Colors may be empty.
// CheckBox2 to CheckBox5, CheckBox7 to CheckBox9 and Button1 get no handler here.
void ConnectMapControls(QWidget* form, MapControls& c, PiedaMap& m, const MapControlRules& rules) {
    const auto run = rules.Run;
    QObject::connect(c.ScrollBar1, &QScrollBar::valueChanged, form,
                     [run, &m](int p) { run([&m, p] { SetMapMagnification(m, p); }); });
    // The row and column boxes take typed numbers; the map reads them where it needs them.
    QObject::connect(c.Edit2, &QLineEdit::textEdited, form,
                     [run, &m](const QString& t) { run([&m, t] { m.ColumnText = t.toStdString(); }); });
    QObject::connect(c.Edit3, &QLineEdit::textEdited, form,
                     [run, &m](const QString& t) { run([&m, t] { m.RowText = t.toStdString(); }); });
    QObject::connect(c.CheckBox6, &QCheckBox::toggled, form, [run, &m](bool on) { run([&m, on] { m.SetThreshold = on; }); });
    QObject::connect(c.ScrollBar2, &QScrollBar::valueChanged, form,
                     [run, &m](int p) { run([&m, p] { SetMapThresholdP(m, p); }); });
    QObject::connect(c.ScrollBar3, &QScrollBar::valueChanged, form,
                     [run, &m](int p) { run([&m, p] { SetMapThresholdM(m, p); }); });
    // activated fires for the user's choice and not for setCurrentIndex, so mirroring the scale
    // does not come back here. textEdited on the row and column boxes has the same property.
    QObject::connect(c.ComboBox1, &QComboBox::activated, form,
                     [run, &m](int i) { run([&m, i] { SetThresholdScale(m, i); }); });
    QObject::connect(c.CheckBox1, &QCheckBox::toggled, form, [run, &m](bool on) { run([&m, on] { m.CrossedCursor = on; }); });
    // The array order gives the component number: 0 red, 1 green, 2 blue, as in m.Reference. These
    // handlers and the alpha one bypass Run, so the callbacks themselves have to cope with signals
    // raised by the mirror.
    const std::array<QScrollBar*, 3> reference = {c.ScrollBar4, c.ScrollBar5, c.ScrollBar6};
    for (int k = 0; k < 3; ++k)
        QObject::connect(reference[static_cast<size_t>(k)], &QScrollBar::valueChanged, form,
                         [moved = rules.ReferenceMoved, k](int p) { moved(k, p); });
    QObject::connect(c.ScrollBar7, &QScrollBar::valueChanged, form, [moved = rules.AlphaMoved](int p) { moved(p); });
    for (int k = 0; k < 13; ++k)
        QObject::connect(c.LevelPanel[static_cast<size_t>(k)], &QPushButton::clicked, form, [colors = rules.Colors, k] {
            // With no callback or no dialog the click does nothing.
            if (TForm117* dialog = colors ? colors() : nullptr) dialog->Open("2D Map Color", kLevelName[k], kLevelCode[k]);
        });
}

// Call this after the cells are painted, or they would cover the lines. The painter's pen is left
// changed whenever something is drawn.
void DrawMapOverlays(QPainter& painter, const PiedaMap& m, int side, const ExtractedMap& x, bool border) {
    // A cell's grid pixel is its last one, so the cells give the map no line along its left and
    // top edges; these two lines supply it.
    if (border) {
        painter.setPen(QColor(0xC0, 0xC0, 0xC0));
        painter.drawLine(0, 0, 0, side);
        painter.drawLine(0, 0, side, 0);
    }
    // The first point is repeated at the end because drawPolyline does not close the shape.
    auto outline = [&painter](int x0, int y0, int x1, int y1) {
        painter.setPen(QPen(Qt::black, 2));
        const QPoint pts[5] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
        painter.drawPolyline(pts, 5);
    };
    if (m.CrossedCursor) {
        // The -1 puts the lines on the grid pixels around the cell. With ps 4 and cur_x 3 the fill
        // covers 12 to 14 and the lines run at 11 and 15. One box spans the full height and the
        // other the full width, so they cross at the current cell.
        outline(m.cur_x * m.ps - 1, 0, (m.cur_x + 1) * m.ps - 1, side);
        outline(0, m.cur_y * m.ps - 1, side, (m.cur_y + 1) * m.ps - 1);
    }
    // ToF_x and ToF_y are inclusive, hence the + 1: with ps 4, columns 2 to 5 are outlined from 7
    // to 23.
    if (m.ShowExtracted)
        outline(x.FromF_x * m.ps - 1, x.FromF_y * m.ps - 1, (x.ToF_x + 1) * m.ps - 1, (x.ToF_y + 1) * m.ps - 1);
}

}  // namespace vexel
