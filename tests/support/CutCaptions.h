#pragma once
// Whether a grid shows a caption cut short, an ellipsis in place of its end, as the grid draws it:
// a cell is drawn by the grid's own delegate in its own width and again with room to spare, and
// the two differ within the cell where the text was cut; a header section is elided by the rule
// its header applies when it paints.
#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <cmath>

namespace vexel::test {

namespace detail {
// The grid's own options for drawing its items (protected in the view).
struct ItemOptionsOf : QTableView {
    using QTableView::initViewItemOption;
};
}  // namespace detail

// The width the text of a cell takes as the grid draws it, its margins included.
inline double CellTextWidth(const QTableView* t, const QModelIndex& index) {
    const QVariant font = index.data(Qt::FontRole);
    const QFontMetricsF metrics(font.isValid() ? font.value<QFont>() : t->font());
    const int margin = t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1;
    return metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * margin;
}

// The cell as the grid draws it, cut short or not. Only a text that comes within a few pixels of
// its room is drawn: a shorter one cannot be cut.
inline bool CellDrawnCut(const QTableView* t, const QModelIndex& index) {
    // The cell's place without its grid lines, as the grid paints it.
    const QRect place = t->visualRect(index);
    const int width = place.width(), height = place.height();
    if (width <= 0 || height <= 0 || index.data(Qt::DisplayRole).toString().isEmpty()) return false;
    if (CellTextWidth(t, index) + 4 < width) return false;
    QAbstractItemDelegate* delegate = t->itemDelegateForIndex(index);
    if (!delegate) return false;
    QStyleOptionViewItem option;
    (t->*(&detail::ItemOptionsOf::initViewItemOption))(&option);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
    const int spare = 200;
    const QVariant aligned = index.data(Qt::TextAlignmentRole);
    const Qt::Alignment align =
        aligned.isValid() ? Qt::Alignment(aligned.toInt()) : (option.displayAlignment & Qt::AlignHorizontal_Mask);
    auto draw = [&](const QRect& rect) {
        QImage image(width + 2 * spare, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        option.rect = rect;
        delegate->paint(&painter, option, index);
        return image;
    };
    const QImage own = draw(QRect(spare, 0, width, height));
    // The wider cell keeps the text where the cell's alignment puts it.
    QRect wide(spare, 0, width + spare, height);
    if (align & Qt::AlignRight) wide = QRect(0, 0, width + spare, height);
    else if (align & Qt::AlignHCenter) wide = QRect(0, 0, width + 2 * spare, height);
    const QImage roomy = draw(wide);
    for (int y = 0; y < height; ++y)
        for (int x = spare; x < spare + width; ++x)
            if (own.pixel(x, y) != roomy.pixel(x, y)) return true;
    return false;
}

// The caption of a header section as the header paints it: elided to the width of its label.
inline bool HeaderSectionCut(const QHeaderView* header, int section) {
    const QString caption = header->model()->headerData(section, header->orientation(), Qt::DisplayRole).toString();
    if (caption.isEmpty() || header->textElideMode() == Qt::ElideNone) return false;
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = section;
    option.text = caption;
    option.textAlignment = header->defaultAlignment();
    option.orientation = header->orientation();
    option.rect = header->orientation() == Qt::Horizontal ? QRect(0, 0, header->sectionSize(section), header->height())
                                                          : QRect(0, 0, header->width(), header->sectionSize(section));
    const QRect label = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
    return QFontMetrics(header->font()).elidedText(caption, header->textElideMode(), label.width(),
                                                   Qt::TextShowMnemonic) != caption;
}

}  // namespace vexel::test
