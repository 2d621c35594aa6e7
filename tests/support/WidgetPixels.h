#pragma once
// What a window shows, read from its pixels: the colour at a point of a widget, and how a
// caption's text stands out from the background behind it. A widget is read from its window's
// picture, so a transparent caption shows the panel or window colour it stands on.
#include <QCheckBox>
#include <QColor>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QRadioButton>
#include <QRect>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace vexel::test {

// The widget as its window draws it.
inline QImage ShownImage(const QWidget* w) {
    QWidget* window = w->window();
    const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
    return window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
}

// The colour the widget shows at p (its own coordinates).
inline QColor ColourAt(const QWidget* w, const QPoint& p) { return ShownImage(w).pixelColor(p); }
inline QColor ColourAtCentre(const QWidget* w) { return ColourAt(w, QPoint(w->width() / 2, w->height() / 2)); }

// The contrast of two colours from their relative luminance: 1 (none) to 21 (black on white).
inline double ContrastOf(const QColor& a, const QColor& b) {
    const auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const auto luminance = [&](const QColor& c) {
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether two colours agree within a few steps a channel (the style may shade a fill slightly).
inline bool NearColour(const QColor& a, const QColor& b, int steps = 6) {
    return std::abs(a.red() - b.red()) <= steps && std::abs(a.green() - b.green()) <= steps &&
           std::abs(a.blue() - b.blue()) <= steps;
}

struct CaptionLook {
    QColor Text, Background;
    double Contrast = 1;
};

// The look of an area of a picture: its background is the commonest colour, its text the colour
// that stands out most from it (the fully covered pixels of the glyphs).
inline CaptionLook LookOf(const QImage& image, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect a = area.intersected(image.rect());
    for (int y = a.top(); y <= a.bottom(); ++y)
        for (int x = a.left(); x <= a.right(); ++x) ++counts[image.pixel(x, y) & 0xFFFFFF];
    CaptionLook look;
    if (counts.empty()) return look;
    const auto common = std::max_element(counts.begin(), counts.end(),
                                         [](const auto& l, const auto& r) { return l.second < r.second; });
    look.Background = QColor(common->first);
    look.Text = look.Background;
    for (const auto& [rgb, n] : counts) {
        const double c = ContrastOf(QColor(rgb), look.Background);
        if (c > look.Contrast) {
            look.Contrast = c;
            look.Text = QColor(rgb);
        }
    }
    return look;
}

// Where a widget draws its caption: a check box or radio button beside its mark, a group box in
// its title; any other widget (a label) in the whole of itself.
inline QRect CaptionArea(const QWidget* w) {
    if (const auto* b = qobject_cast<const QAbstractButton*>(w); b && (qobject_cast<const QCheckBox*>(w) ||
                                                                       qobject_cast<const QRadioButton*>(w))) {
        QStyleOptionButton option;
        option.initFrom(w);
        option.text = b->text();
        const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
        return w->style()->subElementRect(check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, w);
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(w);
        option.text = g->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = g->alignment();
        return w->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, w);
    }
    return w->rect();
}

// The caption of a widget as it shows.
inline CaptionLook LookOfCaption(const QWidget* w) { return LookOf(ShownImage(w), CaptionArea(w)); }

// The mark of a check box: the inside of its indicator, where a tick shows against the box.
inline CaptionLook LookOfCheckMark(const QCheckBox* box) {
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect indicator = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    return LookOf(ShownImage(box), indicator.adjusted(3, 3, -3, -3));
}

}  // namespace vexel::test
