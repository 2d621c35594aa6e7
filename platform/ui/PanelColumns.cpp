/*
 * Lays out rows of captions and fields, framed groups and single widgets in equal columns of a
 * rectangle, filling a column downward before moving to the next. Rows and Framed let Fit split
 * each row into lines, reserve the height with Take and set the geometry with Put; Block reserves
 * and places one widget directly. They all advance the same column and y position, so the order of
 * calls is the order on the panel. Widgets that are not present are hidden, but nothing here shows
 * them again.
 */
#include "platform/ui/PanelColumns.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace vexel {

namespace {

constexpr int kColumnGap = 8;  // between two columns
constexpr int kCellGap = 4;    // between a field and the next caption on its line
constexpr int kLabelPad = 4;   // between a caption and its field
constexpr int kFrameTop = 16, kFrameBottom = 6, kFrameSide = 6, kBlockGap = 4;

int CaptionWidth(const QLabel* label) {
    return QFontMetrics(label->font()).horizontalAdvance(label->text()) + kLabelPad;
}

}  // namespace

// The gaps come off before the division: a room 300 wide with two columns gives (300 - 8) / 2 =
// 146 each. width_ reads columns_, so the class must declare columns_ first.
PanelColumns::PanelColumns(QRect room, int columns, int rowStep, std::function<bool(const QWidget*)> present)
    : room_(room), columns_(std::max(columns, 1)), rowStep_(rowStep),
      width_((room.width() - (columns_ - 1) * kColumnGap) / columns_), present_(std::move(present)), y_(room.top()) {}

// The field decides for its caption; a caption without a field follows With, and shows
// unconditionally when With is null.
bool PanelColumns::Shows(const PanelCell& c) const {
    if (c.Field) return present_(c.Field);
    return !c.With || present_(c.With);
}

bool PanelColumns::Shows(const PanelRow& row) const {
    // A row shows while one of its fields does; captions alone follow their fields.
    bool fields = false;
    for (const PanelCell& c : row) {
        if (c.Field && present_(c.Field)) return true;
        fields = fields || c.Field;
    }
    // A row of captions alone is judged by its first cell. An empty row never shows, which lets
    // callers use front() after this test.
    return !fields && !row.empty() && Shows(row.front());
}

void PanelColumns::Hide(const PanelRow& row) {
    for (const PanelCell& c : row) {
        if (c.Label) c.Label->hide();
        if (c.Field) c.Field->hide();
    }
}

// In the result x counts from the row's left edge and y is a line index, not pixels. At width 200,
// take caption 40 with field 100 (least 50), then caption 30 with a field of width -1: they start
// at 0 and 94 with 76 spare, the first field grows by 50, and the second moves to 144 and gets the
// last 26.
std::vector<PanelColumns::Placed> PanelColumns::Arrange(const PanelRow& row, int firstLabelWidth, int width) const {
    // First the lines, by the least width of every field; then each line's spare width goes to
    // its fields in turn, up to the width each wants (the rest of the line for one of width -1).
    std::vector<Placed> placed;
    std::vector<int> wanted;
    int x = 0, line = 0;
    for (const PanelCell& c : row) {
        if (!Shows(c)) continue;
        const bool aligned = placed.empty() && c.Field && &c == &row.front();
        int label = c.Label ? (aligned ? firstLabelWidth : CaptionWidth(c.Label)) : 0;
        const int hint = c.Field ? c.Field->sizeHint().width() : 0;
        const int want = !c.Field ? 0 : c.Width < 0 ? width : c.Width > 0 ? c.Width : hint;
        // A field that takes the rest of the line needs no width of its own unless MinWidth says
        // so, so it wraps only when its caption does not fit.
        const int least = !c.Field ? 0 : c.MinWidth > 0 ? std::min(c.MinWidth, want) : c.Width < 0 ? 0 : want;
        // The first cell of a line is never wrapped, however wide; its field is cut to the room
        // left instead.
        if (x > 0 && x + label + least > width) {
            ++line;
            x = 0;
            if (c.Label) label = CaptionWidth(c.Label);
        }
        // Keeps a pointer into row, so the row must outlive the result. least stays uncut so that
        // Squeezed can notice the loss.
        placed.push_back({&c, x, line, label, std::min(least, std::max(width - x - label, 0)), least});
        wanted.push_back(want);
        x += label + least + kCellGap;
    }
    for (int l = 0, first = 0; first < static_cast<int>(placed.size()); ++l) {
        int last = first;
        while (last < static_cast<int>(placed.size()) && placed[static_cast<size_t>(last)].y == l) ++last;
        const Placed& end = placed[static_cast<size_t>(last - 1)];
        // Negative when a caption alone is wider than the line; the growth below is then held at
        // 0.
        int spare = width - (end.x + end.labelWidth + end.fieldWidth);
        int shift = 0;
        for (int i = first; i < last; ++i) {
            Placed& p = placed[static_cast<size_t>(i)];
            p.x += shift;
            const int grow = std::max(std::min(spare, wanted[static_cast<size_t>(i)] - p.fieldWidth), 0);
            p.fieldWidth += grow;
            spare -= grow;
            shift += grow;
        }
        first = last;
    }
    return placed;
}

bool PanelColumns::Squeezed(const std::vector<Placed>& placed) {
    for (const Placed& p : placed)
        if (p.fieldWidth < p.least) return true;
    return false;
}

int PanelColumns::Lines(const std::vector<Placed>& placed) { return placed.empty() ? 0 : placed.back().y + 1; }

// With a row step of 22, a cell 20 high keeps the line at 22 and one 30 high makes it 32.
int PanelColumns::LineHeight(const std::vector<Placed>& placed, int line) const {
    int tallest = 0;
    for (const Placed& p : placed)
        if (p.y == line) tallest = std::max(tallest, p.cell->Height);
    // A field taller than the usual ones keeps a small gap below it.
    return std::max(rowStep_, tallest + 2);
}

int PanelColumns::RowHeight(const std::vector<Placed>& placed) const {
    int height = 0;
    for (int line = 0; line < Lines(placed); ++line) height += LineHeight(placed, line);
    return height;
}

void PanelColumns::Put(const std::vector<Placed>& placed, int x, int y) const {
    std::vector<int> tops = {y};
    for (int line = 0; line < Lines(placed); ++line) tops.push_back(tops.back() + LineHeight(placed, line));
    for (const Placed& p : placed) {
        const PanelCell& c = *p.cell;
        const int top = tops[static_cast<size_t>(p.y)];
        if (c.Label) c.Label->setGeometry(x + p.x, top, p.labelWidth, c.Height);
        if (c.Field) c.Field->setGeometry(x + p.x + p.labelWidth, top, p.fieldWidth, c.Height);
    }
}

// Only rows that open with a caption and a present field count, so a hidden row's long caption
// does not push the others' fields right.
int PanelColumns::AlignedLabelWidth(const std::vector<PanelRow>& rows) const {
    int width = 0;
    for (const PanelRow& row : rows)
        if (Shows(row) && row.front().Label && row.front().Field && present_(row.front().Field))
            width = std::max(width, CaptionWidth(row.front().Label));
    return width;
}

// A block at the top of a column stays there even if it is too high, since the next column would
// offer no more room. QRect's bottom() is the last pixel inside, hence the + 1: a block ending
// exactly at the edge still fits.
QPoint PanelColumns::Take(int height) {
    if (y_ > room_.top() && y_ + height > room_.bottom() + 1) NextColumn();
    const QPoint at(room_.left() + column_ * (width_ + kColumnGap), y_);
    y_ += height;
    used_ |= QRect(at.x(), at.y(), width_, height);
    return at;
}

void PanelColumns::NextColumn() {
    if (y_ == room_.top()) return;  // the column is still empty
    ++column_;
    y_ = room_.top();
}

// The row must not be empty. At width 150 with a common caption width of 80, a field needing 100
// would get 70; with its own caption of 30 it fits whole, so that arrangement wins.
std::vector<PanelColumns::Placed> PanelColumns::Fit(const PanelRow& row, int aligned, int width) const {
    for (const PanelCell& c : row)
        if (!Shows(c)) Hide({c});
    std::vector<Placed> placed = Arrange(row, aligned, width);
    // A row that the common caption width would wrap, or squeeze below a field's least width,
    // keeps to its own.
    if (row.front().Label && row.front().Field && present_(row.front().Field)) {
        std::vector<Placed> own = Arrange(row, CaptionWidth(row.front().Label), width);
        if (Lines(own) < Lines(placed) || (Lines(own) == Lines(placed) && Squeezed(placed) && !Squeezed(own)))
            placed = std::move(own);
    }
    return placed;
}

// Each row reserves its own height, so a group may continue in the next column; Framed keeps its
// rows together.
void PanelColumns::Rows(const std::vector<PanelRow>& rows) {
    const int aligned = AlignedLabelWidth(rows);
    for (const PanelRow& row : rows) {
        if (!Shows(row)) {
            Hide(row);
            continue;
        }
        const std::vector<Placed> placed = Fit(row, aligned, width_);
        const QPoint at = Take(RowHeight(placed));
        Put(placed, at.x(), at.y());
    }
    y_ += kBlockGap;
}

// Rows are arranged first because the frame's height must be known before Take: two lines of 22
// need 16 + 44 + 6 = 66. Fields are placed in the same coordinates as the frame, so they must be
// its siblings, not its children.
void PanelColumns::Framed(QGroupBox* frame, const std::vector<PanelRow>& rows) {
    std::vector<std::vector<Placed>> lines;
    const int aligned = AlignedLabelWidth(rows);
    int height = 0;
    for (const PanelRow& row : rows) {
        if (!Shows(row)) {
            Hide(row);
            continue;
        }
        lines.push_back(Fit(row, aligned, width_ - 2 * kFrameSide));
        height += RowHeight(lines.back());
    }
    if (lines.empty()) {
        frame->hide();
        return;
    }
    const int frameHeight = kFrameTop + height + kFrameBottom;
    const QPoint at = Take(frameHeight);
    frame->setGeometry(at.x(), at.y(), width_, frameHeight);
    int y = at.y() + kFrameTop;
    for (const std::vector<Placed>& placed : lines) {
        Put(placed, at.x() + kFrameSide, y);
        y += RowHeight(placed);
    }
    y_ += kBlockGap;
}

// A width beyond the column's is cut to it; a narrower widget still reserves the full column
// width.
void PanelColumns::Block(QWidget* w, int width, int height) {
    if (!present_(w)) {
        w->hide();
        return;
    }
    const QPoint at = Take(height);
    w->setGeometry(at.x(), at.y(), std::min(width, width_), height);
    y_ += kBlockGap;
}

}  // namespace vexel
