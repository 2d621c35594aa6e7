#pragma once
// Small builders the path viewer windows share: named captions, read-only boxes, sliders and
// the playback controls with their timer.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include "platform/ui/ColourPanels.h"
#include "results/PathPlayback.h"
#include "results/ui/PathViewerWindows.h"

namespace vexel::pathui {

template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

inline QLabel* Caption(QWidget* parent, const char* name, const char* text) {
    return Named(new QLabel(QString::fromLatin1(text), parent), name);
}

inline QLineEdit* Box(QWidget* parent, const char* name, bool readOnly = true) {
    auto* e = Named(new QLineEdit(parent), name);
    e->setReadOnly(readOnly);
    e->setMaximumWidth(180);
    return e;
}

inline QScrollBar* Bar(QWidget* parent, const char* name, int min, int max, int position) {
    auto* b = Named(new QScrollBar(Qt::Horizontal, parent), name);
    b->setMinimumWidth(200);
    b->setRange(min, max);
    b->setValue(position);
    return b;
}

// Fills a window or a check box with c. An auto-filled widget fills with its background role
// (a check box with Button, a window with Window); a caption too dark for c turns white.
inline void Colour(QWidget* w, const QColor& c) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(w->backgroundRole(), c);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::WindowText, ReadableText(p.color(g, QPalette::WindowText), c));
    w->setPalette(p);
}

inline Qt::WindowFlags ToolWindowFlags(bool minimise) {
    Qt::WindowFlags f = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint;
    if (minimise) f |= Qt::WindowMinimizeButtonHint;
    return f;
}

// The switches, the interval slider and the timer of a playback window: "Shuttle Mode" is
// usable while "Show Animation" is checked; the slider sets the interval and its text.
inline PlaybackControls MakePlaybackControls(QWidget* parent, PathPlayback& playback, const char* animation,
                                             const char* shuttle, const char* interval, const char* intervalText,
                                             int position, std::function<void()> tick,
                                             std::function<void(bool)> animationClick = {}) {
    PlaybackControls c;
    c.Animation = Named(new QCheckBox("Show Animation", parent), animation);
    c.Shuttle = Named(new QCheckBox("Shuttle Mode", parent), shuttle);
    c.Shuttle->setEnabled(false);
    c.Interval = Bar(parent, interval, 1, 30, position);
    c.IntervalText = Box(parent, intervalText);
    c.IntervalText->setText(QString::fromStdString(PathPlayback::IntervalText(position)));
    c.Timer = Named(new QTimer(parent), "Timer1");
    c.Timer->setInterval(PathPlayback::IntervalMs(position));
    QObject::connect(c.Animation, &QCheckBox::toggled, parent, [&playback, c, animationClick](bool on) {
        playback.Animate = on;
        c.Shuttle->setEnabled(on);
        if (animationClick) animationClick(on);
    });
    QObject::connect(c.Shuttle, &QCheckBox::toggled, parent, [&playback](bool on) { playback.Shuttle = on; });
    QObject::connect(c.Interval, &QScrollBar::valueChanged, parent, [c](int p) {
        c.Timer->setInterval(PathPlayback::IntervalMs(p));
        c.IntervalText->setText(QString::fromStdString(PathPlayback::IntervalText(p)));
    });
    QObject::connect(c.Timer, &QTimer::timeout, parent, std::move(tick));
    c.Timer->start();
    return c;
}

}  // namespace vexel::pathui
