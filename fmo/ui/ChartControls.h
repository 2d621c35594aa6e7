#pragma once
// The small controls every FMO column chart window places: its horizontal scroll bars, its
// read-only value boxes and its coloured boxes and panels.
#include <QCheckBox>
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QString>

#include <algorithm>
#include <vector>

#include "platform/PixelDrawing.h"

#include "platform/ui/ColourPanels.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

struct Workspace;

// The 8 x 8 brush patterns BM1 .. BM<count> of "Brush_BMP" (eight for the pair charts, eleven
// for the monomer chart); when one cannot be loaded, the message and none (the charts then
// disable "Use Bitmap Pattern").
std::vector<PixelPattern> LoadChartPatterns(Workspace& ws, int count = 8);

inline QScrollBar* ChartBar(QWidget* parent, const char* name, int x, int y, int width, int lo, int hi) {
    auto* b = Place(new QScrollBar(Qt::Horizontal, parent), name, x, y, width, 16);
    b->setRange(lo, std::max(lo, hi));
    return b;
}

// A display box: nothing reads it back.
inline QLineEdit* ChartBox(QWidget* parent, const char* name, int x, int y, int width = 60) {
    auto* e = Place(new QLineEdit(parent), name, x, y, width, 18);
    e->setReadOnly(true);
    return e;
}

inline void ChartColour(QWidget* w, int rgb) {
    w->setStyleSheet(QString("background-color: #%1; color: black").arg(rgb, 6, 16, QChar('0')));
}

// A term's colour sample: a flat button that shows its colour.
inline void ChartPanelColour(QWidget* panel, int rgb) { PaintColourPanel(panel, rgb); }

// The white captions of the check boxes on a chart's coloured panel.
inline void LightCheckBoxes(QWidget* panel) {
    for (QCheckBox* box : panel->findChildren<QCheckBox*>()) LightCaption(box);
}

// A check box caption in a dark colour of its own on a light panel, greyed when disabled.
inline void ColourCaption(QCheckBox* box, const QColor& colour) {
    LightCaption(box, colour);
    QPalette p = box->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    box->setPalette(p);
}

// The navy threshold panel (Panel15) of the pair charts, at (x, y) of its parent.
struct ChartThresholdControls {
    QWidget* Panel15 = nullptr;
    QCheckBox *CheckBox8 = nullptr, *CheckBox16 = nullptr;
    QScrollBar *ScrollBar5 = nullptr, *ScrollBar6 = nullptr;
    QLineEdit *Edit13 = nullptr, *Edit14 = nullptr;
};
inline ChartThresholdControls PlaceThresholdPanel(QWidget* parent, int x, int y) {
    ChartThresholdControls t;
    t.Panel15 = Place(new QWidget(parent), "Panel15", x, y, 236, 104);
    t.Panel15->setAutoFillBackground(true);
    t.Panel15->setStyleSheet("QWidget#Panel15 { background-color: #000080; } QLabel { color: white; }");
    t.CheckBox8 = Place(new QCheckBox("Threshold", t.Panel15), "CheckBox8", 4, 2, 100, 18);
    t.CheckBox16 = Place(new QCheckBox("Hide Frag.", t.Panel15), "CheckBox16", 110, 2, 100, 18);
    PlacedLabel(t.Panel15, "Label16", "P", 4, 26, 12);
    t.ScrollBar5 = ChartBar(t.Panel15, "ScrollBar5", 18, 26, 140, 0, 2000);
    t.ScrollBar5->setPageStep(10);
    t.Edit13 = ChartBox(t.Panel15, "Edit13", 164, 25, 66);
    PlacedLabel(t.Panel15, "Label17", "M", 4, 50, 12);
    t.ScrollBar6 = ChartBar(t.Panel15, "ScrollBar6", 18, 50, 140, 0, 2000);
    t.ScrollBar6->setPageStep(100);
    t.Edit14 = ChartBox(t.Panel15, "Edit14", 164, 49, 66);
    LightCheckBoxes(t.Panel15);
    return t;
}

// The right-hand column of the pair charts: cursor box, bar width, magnification, "Tall Mode",
// "2D Map" (count: the cursor slider's range).
struct ChartViewControls {
    QScrollBar *ScrollBar4 = nullptr, *ScrollBar2 = nullptr, *ScrollBar3 = nullptr;
    QLineEdit *Edit4 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QCheckBox *CheckBox7 = nullptr, *CheckBox13 = nullptr, *CheckBox14 = nullptr;
};
inline ChartViewControls PlaceViewColumn(QWidget* panel, int count) {
    ChartViewControls v;
    // Each caption as tall as its text, over its slider and box.
    PlacedLabel(panel, "Label4", "Cursor Box", 890, 2, 100)->resize(100, 15);
    v.ScrollBar4 = ChartBar(panel, "ScrollBar4", 890, 18, 70, 1, std::max(count, 1));
    v.Edit4 = ChartBox(panel, "Edit4", 962, 17, 40);
    v.CheckBox7 = Place(new QCheckBox("Show Cursor Box", panel), "CheckBox7", 890, 36, 115, 18);
    PlacedLabel(panel, "Label2", "Bar Width", 890, 54, 100)->resize(100, 15);
    v.ScrollBar2 = ChartBar(panel, "ScrollBar2", 890, 70, 70, 2, 60);
    v.Edit2 = ChartBox(panel, "Edit2", 962, 69, 40);
    PlacedLabel(panel, "Label3", "Magnification Factor", 890, 88, 115)->resize(115, 15);
    v.ScrollBar3 = ChartBar(panel, "ScrollBar3", 890, 104, 70, 1, 100);
    v.Edit3 = ChartBox(panel, "Edit3", 962, 103, 40);
    v.CheckBox13 = Place(new QCheckBox("Tall Mode", panel), "CheckBox13", 890, 124, 110, 18);
    v.CheckBox14 = Place(new QCheckBox("2D Map", panel), "CheckBox14", 890, 142, 110, 18);
    return v;
}

}  // namespace vexel
