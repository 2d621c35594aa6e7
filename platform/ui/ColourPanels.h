#pragma once
// Colour panels (flat buttons or plain widgets that show one colour) and captions that stand on
// a dark background the form sets.
#include <QAbstractButton>
#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vexel {

// The style sheet of a panel that shows the colour 0xRRGGBB. The border rule is what makes the
// style paint the colour: a flat button whose sheet sets only a background draws no panel.
inline QString ColourPanelStyleSheet(int rgb) {
    return QString("background-color: #%1; border: none;").arg(rgb & 0xFFFFFF, 6, 16, QChar('0'));
}

inline void PaintColourPanel(QWidget* panel, int rgb) { panel->setStyleSheet(ColourPanelStyleSheet(rgb)); }

// The contrast of two colours, 1 (none) to 21 (black on white), from their relative luminance.
inline double ColourContrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Text that stays readable on a background: the given colour unless it falls below 3:1 there,
// then white.
inline QColor ReadableText(const QColor& text, const QColor& background) {
    return ColourContrast(text, background) < 3.0 ? QColor(Qt::white) : text;
}

// Black or white, whichever stands out more on the background.
inline QColor ContrastingText(const QColor& background) {
    return ColourContrast(Qt::black, background) >= ColourContrast(Qt::white, background) ? QColor(Qt::black)
                                                                                        : QColor(Qt::white);
}

// The grey of a disabled caption on a background: the darkest from #A0A0A0 up that keeps 3:1.
inline QColor DisabledTextOn(const QColor& background) {
    int level = 0xA0;
    while (level < 0xFF && ColourContrast(QColor(level, level, level), background) < 3.0) ++level;
    return QColor(level, level, level);
}

// A group box or plain panel filled with a colour through its palette; its captions keep the
// inherited text colour unless it is unreadable there, and greyed captions stay readable.
inline void FillPanel(QWidget* w, const QColor& colour) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        if (ColourContrast(p.color(g, QPalette::WindowText), colour) < 3.0)
            p.setColor(g, QPalette::WindowText, ContrastingText(colour));
    p.setColor(QPalette::Disabled, QPalette::WindowText, DisabledTextOn(colour));
    w->setPalette(p);
}

// Light caption text on a dark panel, a light grey while disabled. Only the caption's role
// changes: a check box or radio button keeps its dark mark on its light box, which a style sheet
// "color" would turn light too.
inline void LightCaption(QWidget* w, const QColor& colour = Qt::white) {
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::WindowText, colour);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0xD4, 0xD4, 0xD4));
    if (!qobject_cast<QAbstractButton*>(w)) p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

}  // namespace vexel
