#pragma once
// Controls of a form at the places its description gives: name, left, top, width and height.
#include <QLabel>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace vexel {

// Controls that a layout places, under the names the form's description gives them.
inline void NameControls(std::initializer_list<std::pair<QObject*, const char*>> controls) {
    for (const auto& [control, name] : controls) control->setObjectName(QString::fromLatin1(name));
}

template <class W>
W* Place(W* w, const char* name, int x, int y, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(x, y, width, height);
    return w;
}

// The rows of a form's grid: 18 pixels at 96 dots per inch, in whole multiples of the display
// scale (ties to even).
inline int GridRowHeight(const QWidget* w) {
    return 18 * std::max(1, static_cast<int>(std::nearbyint(static_cast<double>(w->logicalDpiY()) / 96.0)));
}

// A form's white client area and its Arial font of the given pixel height.
inline void WhiteArialForm(QWidget* form, int fontPixels) {
    form->setAutoFillBackground(true);
    QPalette white = form->palette();
    white.setColor(QPalette::Window, Qt::white);
    form->setPalette(white);
    QFont font("Arial");
    font.setPixelSize(fontPixels);
    form->setFont(font);
}

// A label of one line (Latin-1 text).
inline QLabel* PlacedLabel(QWidget* parent, const char* name, const char* text, int x, int y, int width = 60) {
    return Place(new QLabel(QString::fromLatin1(text), parent), name, x, y, width, 16);
}

}  // namespace vexel
