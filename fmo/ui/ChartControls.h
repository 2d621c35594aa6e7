#pragma once
// The small controls every FMO column chart window places: its horizontal scroll bars, its
// read-only value boxes and its coloured boxes and panels.
#include <QLineEdit>
#include <QScrollBar>
#include <QString>

#include <algorithm>

#include "platform/ui/FormPlacement.h"

namespace vexel {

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

}  // namespace vexel
