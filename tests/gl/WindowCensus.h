#pragma once
// What the window census checks in one open window: every visible control shows a caption where
// it has one to show, lies inside its parent (the window's client area, a group box, a panel),
// does not cover a visible sibling, and its caption fits its width in the control's own font;
// and the window's frame, title bar included, lies inside the screen's available area.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSplitterHandle>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/ToolWindowPlacement.h"
#include "platform/ui/ControlModelWidgets.h"
#include "tests/support/CutCaptions.h"

namespace vexel::test {

// Where a group box draws its title, in its own coordinates.
inline QRect GroupBoxTitleRect(const QGroupBox* g) {
    QStyleOptionGroupBox option;
    option.initFrom(g);
    option.text = g->title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    option.textAlignment = g->alignment();
    return g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
}

// "Form61 \"mopac Input Options\"".
inline std::string CensusWindowName(const QWidget* window) {
    std::string name = window->objectName().toStdString();
    if (name.empty()) name = window->metaObject()->className();
    return name + " \"" + window->windowTitle().toStdString() + "\"";
}

// "RadioButton1 \"Run\"" or the class and caption of a control without a name.
inline std::string CensusControlName(const QWidget* w) {
    std::string name = w->objectName().toStdString();
    if (name.empty()) name = w->metaObject()->className();
    QString caption;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) caption = b->text();
    else if (auto* l = qobject_cast<const QLabel*>(w)) caption = l->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) caption = g->title();
    if (!caption.isEmpty()) name += " \"" + caption.left(40).replace('\n', "\\n").toStdString() + "\"";
    return name;
}

inline std::string CensusRectText(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class WindowCensusInspector {
public:
    explicit WindowCensusInspector(QWidget* window) : window_(window), windowName_(CensusWindowName(window)) {
        for (QObject* o : window->findChildren<QObject*>())
            if (auto* b = dynamic_cast<const ControlModelWidgets*>(o)) bindings_.push_back(b);
    }

    std::vector<std::string> Faults() {
        faults_.clear();
        if (window_->objectName().isEmpty()) faults_.push_back(windowName_ + ": the window has no name");
        Container(window_);
        return faults_;
    }

private:
    void Fault(const QWidget* w, const std::string& what) {
        faults_.push_back(windowName_ + ": " + CensusControlName(w) + ": " + what);
    }

    // Widgets whose children are their own machinery (a list's viewport and scroll bars, a spin
    // box's edit) rather than controls the form placed.
    static bool HasOwnMachinery(const QWidget* w) {
        return qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
               (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) ||
               qobject_cast<const QTabBar*>(w) || qobject_cast<const QAbstractButton*>(w);
    }

    // What the user reads or works: buttons, captions, edits, lists, sliders.
    static bool IsControl(const QWidget* w) {
        return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
               qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
               qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w) ||
               qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTabWidget*>(w) ||
               qobject_cast<const QProgressBar*>(w);
    }

    // A radio group: a box of radio buttons, its items, which have no names of their own (a box
    // of named radio buttons is a group box); it may hold a box that goes with an item (the
    // symbol of "Atom X").
    static bool IsRadioGroup(const QWidget* w) {
        if (!qobject_cast<const QGroupBox*>(w)) return false;
        bool radio = false;
        for (const QObject* o : w->children())
            if (auto* c = qobject_cast<const QRadioButton*>(o)) {
                if (!c->objectName().isEmpty()) return false;
                radio = true;
            }
        return radio;
    }

    // The controls that a form names, so that the census and a fault report name them too: every
    // control but a caption, a group box or panel, and the items of a radio group (a radio group
    // has a name of its own).
    static bool Named(const QWidget* w) {
        if (IsRadioGroup(w)) return true;
        if (qobject_cast<const QLabel*>(w) || !IsControl(w)) return false;
        return !(qobject_cast<const QRadioButton*>(w) && w->parentWidget() && IsRadioGroup(w->parentWidget()));
    }

    // A group box, panel or drawing that a control sits on entirely, as the form lays them out:
    // the control is drawn over it, as if it were inside it.
    static bool OnPanel(const QWidget* panel, const QWidget* control) {
        return !IsControl(panel) && panel->geometry().contains(control->geometry());
    }

    std::vector<QWidget*> VisibleChildren(QWidget* parent) const {
        std::vector<QWidget*> shown;
        for (QObject* o : parent->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w || w->isWindow() || !w->isVisibleTo(window_) || qobject_cast<QSplitterHandle*>(w)) continue;
            shown.push_back(w);
        }
        return shown;
    }

    void Container(QWidget* parent) {
        if (auto* scroll = qobject_cast<QScrollArea*>(parent)) {
            // The scrolled page may be larger than the area that shows it; its controls must lie
            // on the page.
            if (scroll->widget() && scroll->widget()->isVisibleTo(window_)) Container(scroll->widget());
            return;
        }
        const std::vector<QWidget*> children = VisibleChildren(parent);
        for (QWidget* w : children) {
            if (!parent->rect().contains(w->geometry())) {
                Fault(w, "lies outside " + std::string(parent == window_ ? "the client area" : "its parent") + " (" +
                             CensusRectText(w->geometry()) + " in " + CensusRectText(parent->rect()) + ")");
            }
            Caption(w);
            if (w->objectName().isEmpty() && Named(w)) Fault(w, "has no name");
            if (!HasOwnMachinery(w)) Container(w);
        }
        for (size_t i = 0; i < children.size(); ++i)
            for (size_t j = i + 1; j < children.size(); ++j)
                if (children[i]->geometry().intersects(children[j]->geometry()) && !OnPanel(children[i], children[j]) &&
                    !OnPanel(children[j], children[i]))
                    Fault(children[j], "overlaps " + CensusControlName(children[i]) + " (" +
                                           CensusRectText(children[j]->geometry()) + " and " +
                                           CensusRectText(children[i]->geometry()) + ")");
    }

    // The size a caption takes in the control's font.
    static QSize TextSize(const QWidget* w, const QString& text, int flags) {
        return QFontMetrics(w->font()).size(flags, text);
    }

    void Fits(const QWidget* w, const QSize& needed, const QSize& room) {
        if (needed.width() > room.width() || needed.height() > room.height())
            Fault(w, "caption needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) +
                         " but has " + std::to_string(room.width()) + "x" + std::to_string(room.height()));
    }

    // The caption a control model gives the widget, when one binds it.
    std::optional<std::string> ModelCaption(const QWidget* w) const {
        for (const ControlModelWidgets* b : bindings_)
            if (std::optional<std::string> caption = b->CaptionOf(w)) return caption;
        return std::nullopt;
    }

    void Caption(QWidget* w) {
        QStyle* style = w->style();
        if (const std::optional<std::string> given = ModelCaption(w)) {
            QString shown;
            if (auto* b = qobject_cast<QAbstractButton*>(w)) shown = b->text();
            else if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
            else if (auto* g = qobject_cast<QGroupBox*>(w)) shown = g->title();
            if (shown != QString::fromLatin1(given->c_str()))
                Fault(w, "shows \"" + shown.toStdString() + "\" where its control gives \"" + *given + "\"");
            // Nothing to show where the control has no caption (a preset not yet defined).
            if (given->empty()) return;
        }
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) {
                // A flat button without a caption is a coloured panel that takes clicks.
                if (b->icon().isNull() && !b->isFlat()) Fault(w, "shows no caption");
                return;
            }
            // The frame on both sides and half the style's margin: the caption may come within
            // half a margin of the frame before it is cut.
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
            const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
            const QSize text = TextSize(w, b->text(), Qt::TextShowMnemonic);
            Fits(w, text + QSize(2 * frame + margin / 2, 2 * frame), w->size());
        } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
            Indicated(c, style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w),
                      style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w));
        } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
            Indicated(r, style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w),
                      style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w));
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            Label(l);
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            Edit(e);
        } else if (auto* t = qobject_cast<QTableView*>(w)) {
            Headers(t);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) return;
            const QRect label = GroupBoxTitleRect(g);
            if (!g->rect().contains(label))
                Fault(w, "title needs " + CensusRectText(label) + " in " + CensusRectText(g->rect()));
        }
    }

    // The number an edit box opens with shows whole: a longer one scrolls, its first digits cut.
    // (A long file name scrolls as the user expects.)
    void Edit(QLineEdit* e) {
        bool number = false;
        e->text().trimmed().toDouble(&number);
        if (!number || e->echoMode() != QLineEdit::Normal) return;
        QStyleOptionFrame option;
        option.initFrom(e);
        option.rect = e->rect();
        option.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e) : 0;
        const QMargins margins = e->textMargins();
        // The edit keeps two pixels free on either side of its text.
        const int room = e->style()->subElementRect(QStyle::SE_LineEditContents, &option, e).width() - margins.left() -
                         margins.right() - 2 * 2;
        const int needed = QFontMetrics(e->font()).horizontalAdvance(e->text());
        if (needed > room)
            Fault(e, "text \"" + e->text().toStdString() + "\" needs " + std::to_string(needed) + " pixels but has " +
                         std::to_string(room));
    }

    // The captions of a table's column headers show whole, not elided, as its cells do.
    void Headers(QTableView* t) {
        if (t->model() == nullptr) return;
        // A grid whose first row holds the captions has them checked with its cells.
        Cells(t);
        if (t->horizontalHeader()->isHidden()) return;
        const QHeaderView* header = t->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < t->model()->columnCount(); ++c) {
            if (header->isSectionHidden(c)) continue;
            const QString caption = t->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            if (caption.isEmpty()) continue;
            const int needed = QFontMetrics(header->font()).horizontalAdvance(caption) + 2 * margin;
            if (needed > header->sectionSize(c))
                Fault(t, "column header \"" + caption.toStdString() + "\" needs " + std::to_string(needed) +
                             " pixels but has " + std::to_string(header->sectionSize(c)));
            else if (HeaderSectionCut(header, c))
                Fault(t, "column header \"" + caption.toStdString() + "\" is drawn cut short in " +
                             std::to_string(header->sectionSize(c)) + " pixels");
        }
    }

    // Every cell of a grid shows its whole text as the grid opens, not elided (the first rows: a
    // long list is one of the same columns).
    void Cells(QTableView* t) {
        const int itemMargin = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1);
        const int rows = std::min(t->model()->rowCount(), 200);
        for (int r = 0; r < rows; ++r) {
            if (t->isRowHidden(r)) continue;
            for (int c = 0; c < t->model()->columnCount(); ++c) {
                if (t->isColumnHidden(c)) continue;
                const QModelIndex index = t->model()->index(r, c);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                const QVariant font = index.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : t->font());
                const int needed = metrics.horizontalAdvance(text) + itemMargin;
                int room = 0;
                for (int k = c; k < c + std::max(1, t->columnSpan(r, c)); ++k) room += t->columnWidth(k);
                if (text.contains('\n')) continue;
                if (needed > room)
                    Fault(t, "cell \"" + text.toStdString() + "\" (row " + std::to_string(r) + ", column " +
                                 std::to_string(c) + ") needs " + std::to_string(needed) + " pixels but has " +
                                 std::to_string(room));
                // Whole by its rounded width, yet cut by a fraction of a pixel as the grid draws it.
                else if (t->columnSpan(r, c) <= 1 && CellDrawnCut(t, index))
                    Fault(t, "cell \"" + text.toStdString() + "\" (row " + std::to_string(r) + ", column " +
                                 std::to_string(c) + ") is drawn cut short in " + std::to_string(room) + " pixels");
            }
        }
    }

    void Indicated(QAbstractButton* b, int indicator, int spacing) {
        if (b->text().isEmpty()) {
            Fault(b, "shows no caption");
            return;
        }
        const QSize text = TextSize(b, b->text(), Qt::TextShowMnemonic);
        Fits(b, QSize(indicator + spacing + text.width(), std::max(indicator, text.height())), b->size());
    }

    void Label(QLabel* l) {
        if (l->text().isEmpty() || !l->pixmap().isNull()) return;
        const int margin = l->margin();
        const QRect room = l->contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rich = l->textFormat() == Qt::RichText ||
                          (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        if (rich) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap()) doc.setTextWidth(room.width());
            const QSize needed(int(std::ceil(l->wordWrap() ? doc.size().width() : doc.idealWidth())),
                               int(std::ceil(doc.size().height())));
            Fits(l, needed, room.size());
        } else if (l->wordWrap()) {
            const QRect needed = QFontMetrics(l->font()).boundingRect(QRect(0, 0, room.width(), 1 << 20),
                                                                      Qt::TextWordWrap, l->text());
            Fits(l, needed.size(), room.size());
        } else {
            Fits(l, TextSize(l, l->text(), l->buddy() ? Qt::TextShowMnemonic : 0), room.size());
        }
    }

    QWidget* window_;
    std::string windowName_;
    std::vector<const ControlModelWidgets*> bindings_;
    std::vector<std::string> faults_;
};

// A caption under a colour legend and the panels it stands for, first to last, by their names:
// the window's name and the caption's name or text ("negative" under the negative half). A
// centred caption stands at the middle of its panels, not merely somewhere over them.
struct CensusLegendCaption {
    const char* Window;
    const char* Caption;
    const char* FirstPanel;
    const char* LastPanel;
    bool Centred = false;
};

// How far the centre of a centred caption's text may lie from the middle of its panels: the
// rounding of two halves.
inline constexpr int kCensusCentredSlack = 2;

// The legend captions of the window whose drawn text has its centre outside the panels they
// stand for (or, for a centred caption, off their middle), and those the window lacks. A caption
// the window fills later (a scale's end, empty until the data is read) is not read while empty.
inline std::vector<std::string> CensusLegendFaults(QWidget* window, const std::vector<CensusLegendCaption>& legends) {
    std::vector<std::string> faults;
    const std::string name = CensusWindowName(window);
    auto span = [window](const QWidget* w) {
        const QPoint at = w->mapTo(window, QPoint(0, 0));
        return std::make_pair(at.x(), at.x() + w->width());
    };
    for (const CensusLegendCaption& c : legends) {
        if (window->objectName() != c.Window) continue;
        std::vector<const QLabel*> labels;
        for (const QLabel* l : window->findChildren<QLabel*>())
            if (l->isVisibleTo(window) && (l->objectName() == c.Caption || l->text() == c.Caption)) labels.push_back(l);
        auto* first = window->findChild<QWidget*>(c.FirstPanel);
        auto* last = window->findChild<QWidget*>(c.LastPanel);
        if (labels.size() > 1) {
            faults.push_back(name + ": " + std::to_string(labels.size()) + " captions read \"" + c.Caption +
                             "\": which stands under the legend is not known");
            continue;
        }
        const QLabel* label = labels.empty() ? nullptr : labels.front();
        if (!label || !first || !last) {
            faults.push_back(name + ": has no legend caption \"" + c.Caption + "\" over " + c.FirstPanel + " .. " +
                             c.LastPanel);
            continue;
        }
        if (label->text().isEmpty()) continue;
        const QRect text = label->style()->itemTextRect(QFontMetrics(label->font()), label->contentsRect(),
                                                        int(label->alignment()), label->isEnabled(), label->text());
        const int centre = label->mapTo(window, text.center()).x();
        const int from = span(first).first, to = span(last).second;
        const int middle = (from + to) / 2;
        if (centre < from || centre >= to)
            faults.push_back(name + ": " + CensusControlName(label) + ": legend caption centred at x " +
                             std::to_string(centre) + ", not over " + c.FirstPanel + " .. " + c.LastPanel + " (x " +
                             std::to_string(from) + " to " + std::to_string(to) + ")");
        else if (c.Centred && std::abs(centre - middle) > kCensusCentredSlack)
            faults.push_back(name + ": " + CensusControlName(label) + ": legend caption centred at x " +
                             std::to_string(centre) + ", not at the middle of " + c.FirstPanel + " .. " + c.LastPanel +
                             " (x " + std::to_string(middle) + ")");
    }
    return faults;
}

// The frame a window manager adds on the screens the census imagines: a title bar and borders.
inline constexpr FrameMargins kCensusFrame{4, 30, 4, 4};

// The window's frame as the window manager drew it (its client area without one).
inline QRect CensusFrame(const QWidget* window) {
    return window->windowHandle() ? window->windowHandle()->frameGeometry() : window->frameGeometry();
}

// The faults of the window's place: its frame, title bar included, outside the available area of
// its own screen, and a window that cannot fit the available area of one of the imagined screens
// even at its smallest size (where it fits, the placement of windows moves it in).
inline std::vector<std::string> CensusPlaceFaults(QWidget* window, const std::vector<ScreenRect>& imagined) {
    std::vector<std::string> faults;
    const std::string name = CensusWindowName(window);
    if (QScreen* screen = window->screen()) {
        const QRect available = screen->availableGeometry(), frame = CensusFrame(window);
        if (!available.contains(frame))
            faults.push_back(name + ": opens with its frame at " + CensusRectText(frame) +
                             ", outside the screen's available area " + CensusRectText(available));
    }
    // A form of placed controls is no smaller than what holds them.
    const QRect held = window->childrenRect();
    const QSize smallest = window->minimumSize().expandedTo(QSize(held.right() + 1, held.bottom() + 1));
    const ScreenRect framed = FrameAround({0, 0, smallest.width(), smallest.height()}, kCensusFrame);
    for (const ScreenRect& s : imagined)
        if (framed.Width > s.Width || framed.Height > s.Height)
            faults.push_back(name + ": at least " + std::to_string(framed.Width) + "x" + std::to_string(framed.Height) +
                             " with its frame, larger than the " + std::to_string(s.Width) + "x" +
                             std::to_string(s.Height) + " available area of a screen");
    return faults;
}

}  // namespace vexel::test
