/*
 * Runs the widget side of a window over a core sequence model. A widget's action goes through
 * Handle, which lets it change the model and then has Sync copy the model's state back into the
 * table and the controls. A cell edit goes from the table's signal to CellEdited and then
 * SyncGrid, with syncingGrid_ keeping the window's own writes from counting as edits. Run performs
 * a long step while events are still processed, so a close can arrive in the middle: closeEvent
 * then only sets closePending_, and Run closes the window afterwards. Once closed_ is set, Sync,
 * Handle and cell edits do nothing.
 */
#include "biopolymer/ui/TinkerBuilderWindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTableWidget>

#include <cmath>

#include "app/Workspace.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"
#include "platform/ui/ControlModelWidgets.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

TinkerBuilderWindow::TinkerBuilderWindow(Workspace& ws, StepRunner runStep, QWidget* owner,
                                         MenuItemState ProgramMenuItems::*item)
    : QWidget(owner, kFixedToolWindowFlags), ws_(ws), runStep_(std::move(runStep)), item_(item) {
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    // The model is reached through a function because Controls() is pure virtual and has no
    // override to call while this constructor runs. After closing, the function gives null.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return closed_ ? nullptr : &Controls(); },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
}

TinkerBuilderWindow::~TinkerBuilderWindow() = default;

// Sets the columns but no rows: SyncGrid creates rows and items from the model. Until this has
// been called, StringGrid1 is null and SyncGrid returns at once.
void TinkerBuilderWindow::MakeGrid(int columns, bool editable, int x, int y, int w, int h) {
    columns_ = columns;
    editable_ = editable;
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(x, y, w, h);
    StringGrid1->setColumnCount(columns);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->horizontalHeader()->setDefaultSectionSize(38);
    StringGrid1->verticalHeader()->setDefaultSectionSize(GridRowHeight(this));
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolling by item makes the scroll bar's value a row index, which lets SyncGrid pass
    // TopRow() to it directly.
    StringGrid1->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (editable) {
        connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
            if (syncingGrid_ || !item || closed_) return;
            const int col = item->column(), row = item->row();
            const std::string text = item->text().toLatin1().toStdString();
            CellEdited(col, row, text);
            // The cell is filled again from the model, so a text that CellEdited turned down or
            // changed does not stay on screen.
            SyncGrid();
        });
    }
}

// By default an edit is dropped, and the SyncGrid that follows restores the old text.
void TinkerBuilderWindow::CellEdited(int, int, const std::string&) {}

QString TinkerBuilderWindow::Text(const std::string& s) { return Latin1Text(s); }

QPushButton* TinkerBuilderWindow::PushButton(int number, int x, int y, int w) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString("Button%1").arg(number));
    b->setGeometry(x, y, w, kControlHeight);
    return b;
}

QRadioButton* TinkerBuilderWindow::RadioButton(int number, int x, int y, int w) {
    auto* b = new QRadioButton(this);
    b->setObjectName(QString("RadioButton%1").arg(number));
    b->setGeometry(x, y, w, kControlHeight);
    return b;
}

QCheckBox* TinkerBuilderWindow::CheckBox(int number, int x, int y, int w) {
    auto* b = new QCheckBox(this);
    b->setObjectName(QString("CheckBox%1").arg(number));
    b->setGeometry(x, y, w, kControlHeight);
    return b;
}

QLineEdit* TinkerBuilderWindow::LineEdit(int number, int x, int y, int w) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString("Edit%1").arg(number));
    e->setGeometry(x, y, w, kControlHeight);
    return e;
}

QLabel* TinkerBuilderWindow::Caption(const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), this);
    l->setGeometry(x, y, w, kControlHeight);
    return l;
}

void TinkerBuilderWindow::SyncGrid() {
    if (!StringGrid1) return;
    syncingGrid_ = true;
    const QSignalBlocker block(StringGrid1);
    const int rows = RowCount();
    // Rows beyond the model's count are removed here together with their items; new rows start
    // without items, which the loop creates.
    StringGrid1->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns_; ++c) {
            QTableWidgetItem* item = StringGrid1->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                StringGrid1->setItem(r, c, item);
            }
            const QString text = Latin1Text(Cell(c, r));
            if (item->text() != text) item->setText(text);
            const bool fixed = c == 0;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // Row 0 and column 0 stay read-only even in an editable table; the first cell that can
            // be edited is column 1 of row 1.
            if (editable_ && !fixed && r > 0) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            item->setBackground(fixed ? QColor(Qt::yellow) : QColor(Qt::white));
            // Row 0 holds the captions ("Omega"): a column widens to show its caption whole. The
            // grid elides a text whose exact width passes its room by a fraction of a pixel, and
            // the grid line takes a pixel of the column.
            if (r == 0 && !text.isEmpty()) {
                const int margin = 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1);
                const int needed = static_cast<int>(std::ceil(QFontMetricsF(StringGrid1->font()).horizontalAdvance(text))) +
                                   margin + (StringGrid1->showGrid() ? 1 : 0);
                // Columns only grow. A caption 40.3 pixels wide with a focus margin of 2 needs 41
                // + 6 + 1 = 48, so a column of 38 is widened to 48.
                if (StringGrid1->columnWidth(c) < needed) StringGrid1->setColumnWidth(c, needed);
            }
        }
    }
    // The table scrolls when the core says so; the user's own scrolling stays otherwise.
    if (TopRow() != shownTopRow_) {
        shownTopRow_ = TopRow();
        StringGrid1->verticalScrollBar()->setValue(shownTopRow_);
    }
    syncingGrid_ = false;
}

void TinkerBuilderWindow::Sync() {
    if (closed_) return;
    SyncGrid();
    widgets_->Sync();
}

void TinkerBuilderWindow::Handle(const std::function<void(ControlModel&)>& action) {
    if (closed_) return;
    // The action may start a run, which processes events, so the window can be gone when it
    // returns. No member may be touched before this pointer is checked.
    const QPointer<TinkerBuilderWindow> self(this);
    action(Controls());
    if (!self) return;
    if (CoreClosed()) {
        close();
        return;
    }
    Sync();
}

void TinkerBuilderWindow::Run(const std::function<void(ModelContext&, const std::function<void()>&)>& run) {
    const QPointer<TinkerBuilderWindow> self(this);
    // Shows the state the run starts from before the wait begins.
    Sync();
    // The step captures run by reference, so the runner has to call it before it returns and must
    // not keep it for later.
    auto step = [&] {
        ModelContext ctx = ws_.Context();
        run(ctx, [] { QApplication::processEvents(); });
    };
    if (runStep_) runStep_(step);
    else step();
    if (!self) return;
    if (closePending_) {
        // Cleared before close(), because closeEvent sets it again if the core still counts as
        // running.
        closePending_ = false;
        close();
    }
}

void TinkerBuilderWindow::closeEvent(QCloseEvent* event) {
    // The run's handler is still waiting in this window: it closes when the run has ended.
    if (CoreRunning()) {
        closePending_ = true;
        event->ignore();
        return;
    }
    // A repeated close event skips this block, so the menu item is enabled once per window.
    if (!closed_) {
        closed_ = true;
        // FormClose: the window may be opened again.
        RunToEnd(runStep_, [this] { (ws_.programMenu.*item_).Enabled = true; });
    }
    event->accept();
}

}  // namespace vexel
