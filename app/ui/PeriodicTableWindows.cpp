/*
 * Paints a periodic table and shows it in a fixed-size window, with element symbols or with names
 * in traditional Chinese. The picture chooses its font once, when it is built, and asks it again
 * for each cell, so one missing character costs only that cell its name. The window takes its
 * place from the workspace globals and writes it back on its first close, which is how both kinds
 * come to share one position. The two form classes differ only in object name, caption and the
 * kanji flag.
 */
#include "app/ui/PeriodicTableWindows.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QVBoxLayout>

#include "app/ViewToolRules.h"
#include "app/ui/ToolWindowPlacer.h"

namespace vexel {

namespace {

// Pixels. CellRect and the picture's fixed size are both computed from these, so they change
// together.
constexpr int kCellW = 46, kCellH = 52, kMargin = 12, kTitle = 40;

// Of the fonts for traditional Chinese, the one that has the most element names (the first of
// equals); empty when none is installed.
QString FindKanjiFamily() {
    QString best;
    // Starts below zero so that the first family is taken even if it has none of the names.
    int bestCount = -1;
    for (const QString& family : QFontDatabase::families(QFontDatabase::TraditionalChinese)) {
        const QFontMetrics metrics{QFont(family)};
        int count = 0;
        for (const ElementCell& e : PeriodicTableCells()) {
            // UCS-4 gives one value per character, even for one that a QString stores as a
            // surrogate pair; only the first character of a name is tested.
            const QList<uint> code = QString::fromUtf8(e.Kanji).toUcs4();
            if (!code.isEmpty() && metrics.inFontUcs4(code[0])) ++count;
        }
        if (count > bestCount) {
            best = family;
            bestCount = count;
        }
    }
    return best;
}

// Block colours: s, p, d and f.
QColor BlockColour(const ElementCell& e) {
    // The f rows are tested first, because their column numbers would otherwise put them in
    // another block. Columns count from 0: 0 and 1 are s, 2 to 11 d, and 12 onwards p. Helium (Z
    // 2) is s although it stands apart from those columns.
    if (e.Row >= 8) return QColor(200, 235, 200);
    if (e.Column <= 1 || e.Z == 2) return QColor(250, 205, 205);
    if (e.Column >= 12) return QColor(250, 240, 190);
    return QColor(200, 220, 250);
}

// Rows from 8 on move up one cell and down by the gap, 52 / 3 = 17 pixels. Row 8 thus starts at 40
// + 416 + 17 - 52 = 421, which is 17 below the bottom of row 6 at 404.
QRect CellRect(const ElementCell& e) {
    const int gap = e.Row >= 8 ? kCellH / 3 : 0;
    return QRect(kMargin + e.Column * kCellW, kTitle + e.Row * kCellH + gap - (e.Row >= 8 ? kCellH : 0), kCellW,
                 kCellH);
}

}  // namespace

PeriodicTablePicture::PeriodicTablePicture(bool kanji, QWidget* parent)
    : QWidget(parent), kanji_(kanji), kanjiFamily_(kanji ? FindKanjiFamily() : QString()) {
    // Seven periods, then the two f-block rows below a small gap.
    setFixedSize(2 * kMargin + 18 * kCellW, kTitle + 9 * kCellH + kCellH / 3 + kMargin);
}

QFont PeriodicTablePicture::NameFont() const {
    QFont name(kanjiFamily_);
    name.setPixelSize(24);
    return name;
}

bool PeriodicTablePicture::DrawsKanji(const ElementCell& e) const {
    if (!kanji_ || kanjiFamily_.isEmpty()) return false;
    const QList<uint> code = QString::fromUtf8(e.Kanji).toUcs4();
    // Asks the very font that paintEvent draws with, so the answer matches what appears.
    return !code.isEmpty() && QFontMetrics(NameFont()).inFontUcs4(code[0]);
}

void PeriodicTablePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(rect(), Qt::white);
    QFont title = font();
    title.setPixelSize(18);
    title.setBold(true);
    p.setFont(title);
    p.setPen(QColor(30, 30, 80));
    p.drawText(QRect(0, 0, width(), kTitle), Qt::AlignCenter,
               kanji_ ? QString::fromUtf8("元素週期表") : QString("Periodic Table of the Elements"));

    QFont number = font();
    number.setPixelSize(10);
    QFont symbol = font();
    symbol.setPixelSize(18);
    symbol.setBold(true);
    const QFont name = NameFont();
    for (const ElementCell& e : PeriodicTableCells()) {
        // One pixel off each side leaves a gap of two between neighbouring cells.
        const QRect r = CellRect(e).adjusted(1, 1, -1, -1);
        p.setPen(QColor(90, 90, 90));
        p.setBrush(BlockColour(e));
        p.drawRoundedRect(r, 4, 4);
        p.setPen(Qt::black);
        p.setFont(number);
        p.drawText(r.adjusted(3, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::number(e.Z));
        // A cell with a name keeps its symbol in small type at the bottom; the name is raised a
        // little to make room.
        if (DrawsKanji(e)) {
            p.setFont(name);
            p.drawText(r.adjusted(0, 8, 0, -10), Qt::AlignCenter, QString::fromUtf8(e.Kanji));
            p.setFont(number);
            p.drawText(r.adjusted(0, 0, 0, -2), Qt::AlignHCenter | Qt::AlignBottom, QString::fromLatin1(e.Symbol));
        } else {
            p.setFont(symbol);
            p.drawText(r.adjusted(0, 8, 0, 0), Qt::AlignCenter, QString::fromLatin1(e.Symbol));
        }
    }
    // The places of the f-block in the main table.
    p.setFont(number);
    p.setPen(QColor(60, 60, 60));
    // Rows count from 0, so these are periods 6 and 7, in the third column.
    for (int row : {5, 6}) {
        const QRect r(kMargin + 2 * kCellW, kTitle + row * kCellH, kCellW, kCellH);
        p.drawText(r, Qt::AlignCenter, row == 5 ? "57-71" : "89-103");
    }
}

PeriodicTableWindow::PeriodicTableWindow(ToolWindowContext context, QWidget* parent, const char* name,
                                         const char* caption, bool kanji)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      ctx_(std::move(context)) {
    // The window deletes itself after closing, so a pointer kept elsewhere is stale from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(name);
    setWindowTitle(caption);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSizeConstraint(QLayout::SetFixedSize);
    Picture = new PeriodicTablePicture(kanji, this);
    root->addWidget(Picture);
    const MainWindowGlobals& g = ctx_.ws.globals;
    move(g.PeriodicTableLeft, g.PeriodicTableTop);
}

void PeriodicTableWindow::closeEvent(QCloseEvent* event) {
    // A second close event can arrive before the deferred deletion; the flag keeps it from saving
    // the place and calling Closed again.
    if (!closed_) {
        closed_ = true;
        // One place for both windows: the next one opens where this one was.
        MainWindowGlobals& g = ctx_.ws.globals;
        // move() positions the frame, not the client area, so the frame's corner is what must be
        // saved; otherwise the window would shift by its title bar at each reopening.
        const QRect frame = FramePlace(this);
        g.PeriodicTableTop = frame.y();
        g.PeriodicTableLeft = frame.x();
        if (ctx_.Closed) ctx_.Closed();
    }
    event->accept();
}

TForm55::TForm55(ToolWindowContext context, QWidget* parent)
    : PeriodicTableWindow(std::move(context), parent, "Form55",
                          "Periodic Table of the Elements Illustrated by Vexel's Author", false) {}

TForm134::TForm134(ToolWindowContext context, QWidget* parent)
    : PeriodicTableWindow(std::move(context), parent, "Form134",
                          "Periodic Table of the Elements ( in Kanji ) Illustrated by Vexel's Author", true) {}

}  // namespace vexel
