/*
 * Collects a new number for each atom in a two-column table and renumbers the model from it.
 * Numbers come from clicks in the main view through the pick interface, from typing, from the
 * "Start From" list or from FillNewNumbers, and all end up as texts in the table model's New
 * vector. A stamp of the atoms is taken with the table, and Button1Click refuses to apply the
 * table once the model no longer matches it. While open, the window is registered in the edit
 * picks; closing it unregisters it and restores the menu items and the atom number display.
 */
#include "edit/ui/RenumberingWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

#include "app/Workspace.h"
#include "edit/Renumbering.h"
#include "edit/ui/ToolWindowSetup.h"
#include "elg/ui/ElongationInputWindow.h"
#include "platform/Text.h"

namespace vexel {

// Blanks every row. The reset calls must enclose the change, because attached views drop their
// cached rows and indexes between them.
void RenumberTableModel::Reset(size_t rows) {
    beginResetModel();
    New.assign(rows, "");
    endResetModel();
}

// Rows outside 1 .. N are ignored, so callers may pass unchecked atom numbers. Row 1 is entry 0 of
// New and row 0 of the Qt model.
void RenumberTableModel::SetNew(int32_t row, const std::string& text) {
    if (row < 1 || static_cast<size_t>(row) > New.size()) return;
    New[static_cast<size_t>(row - 1)] = text;
    const QModelIndex i = index(row - 1, 1);
    emit dataChanged(i, i);
}

// A table has no child rows, so a valid parent, meaning a cell, reports none.
int RenumberTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(New.size());
}
int RenumberTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

// The old number is computed from the row and not stored; only the new numbers take memory.
QVariant RenumberTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    if (index.column() == 0) return QString::number(index.row() + 1);
    return Latin1Text(New[static_cast<size_t>(index.row())]);
}

// Takes what is typed as it is, without checking that it is a number. The text is stored as
// Latin-1, matching the conversion in data.
bool RenumberTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole) return false;
    New[static_cast<size_t>(index.row())] = value.toString().toLatin1().toStdString();
    emit dataChanged(index, index);
    return true;
}

QVariant RenumberTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    return section == 0 ? QString(" Old") : QString(" New");
}

Qt::ItemFlags RenumberTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.column() == 1) f |= Qt::ItemIsEditable;
    return f;
}

TForm63::TForm63(Workspace& ws, StepRunner runStep, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ws_(ws),
      runStep_(std::move(runStep)) {
    SetUpToolWindow(this, "Form63", "");
    Table = new RenumberTableModel;
    // setModel does not take ownership, so the window is made the parent and deletes the model.
    Table->setParent(this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    // The view gets its selection model here, so the currentChanged connection below has to come
    // after this line.
    StringGrid1->setModel(Table);
    StringGrid1->verticalHeader()->hide();
    // Rows are 18 pixels high at 96 dpi and grow with the screen: 27 at 144 dpi.
    StringGrid1->verticalHeader()->setDefaultSectionSize(
        static_cast<int>(std::nearbyint(18.0 * logicalDpiX() / 96.0)));
    StringGrid1->setColumnWidth(0, 50);
    StringGrid1->setColumnWidth(1, 50);
    // A single click or a key press opens the editor in the "New" column.
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setToolTip("You don't have to fulfill the whole table. Not clicked atoms will be automatically reassigned.");
    StringGrid1->setFixedWidth(130);
    StringGrid1->setMinimumHeight(300);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    Button2 = new QPushButton("Clear Table", this);
    Button2->setObjectName("Button2");
    Button1 = new QPushButton("Reassign Atom #", this);
    Button1->setObjectName("Button1");
    Button1->setEnabled(false);

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto caption = [this](const char* name, const char* text) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        return label;
    };
    for (QLabel* label : {caption("Label4", "Click atoms."), caption("Label3", "New atom numbers"),
                          caption("Label1", "will be reassigned"), caption("Label2", "in that order. ")})
        root->addWidget(label);
    root->addWidget(StringGrid1);
    root->addWidget(caption("Label5", "Start From"));
    root->addWidget(ComboBox1);
    root->addWidget(Button2);
    root->addWidget(Button1);

    // activated fires only when the user chooses an entry, so Prepare and ClearAll can put the
    // list back to its first entry without running ComboBox1Change.
    connect(ComboBox1, &QComboBox::activated, this, &TForm63::ComboBox1Change);
    connect(Button2, &QPushButton::clicked, this, &TForm63::ClearAll);
    connect(Button1, &QPushButton::clicked, this, &TForm63::Button1Click);
    // Following the current cell rather than clicks also covers movement by keyboard. Model rows
    // count from 0, the handler's from 1.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                if (now.isValid()) StringGrid1SelectCell(now.row() + 1);
            });
    Prepare();
    // Registered last, when the table and buttons that picks act on exist.
    ws_.edit.picks.Form63 = this;
}

// The test keeps a window that is deleted late from removing the registration of a newer one.
TForm63::~TForm63() {
    if (ws_.edit.picks.Form63 == this) ws_.edit.picks.Form63 = nullptr;
}

// Fits the table, the list and the stamp to the present model. A count below zero is treated as an
// empty model.
void TForm63::Prepare() {
    const int32_t n = std::max(ws_.mol.MaxAtmNum, 0);
    Table->Reset(static_cast<size_t>(n));
    QStringList items;
    items.reserve(n);
    for (int32_t i = 1; i <= n; ++i) items << QString::number(i);
    ComboBox1->clear();
    ComboBox1->addItems(items);
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEnabled(true);
    hitCounter_ = 0;
    Button1->setEnabled(false);
    stamp_ = StampOf(ws_.mol);
}

// Counts the heading as a row, so 3 atoms give 4; Button1Click relies on this when it compares
// with MaxAtmNum + 1.
int32_t TForm63::RowCount() const { return static_cast<int32_t>(Table->New.size()) + 1; }

std::string TForm63::NewNumber(int32_t row) const {
    if (row < 1 || static_cast<size_t>(row) > Table->New.size()) return "";
    return Table->New[static_cast<size_t>(row - 1)];
}

void TForm63::SetNewNumber(int32_t row, const std::string& text) { Table->SetNew(row, text); }
void TForm63::SetButton1Enabled(bool enabled) { Button1->setEnabled(enabled); }
void TForm63::SetComboBox1Enabled(bool enabled) { ComboBox1->setEnabled(enabled); }

// The order {3, 1, 2} writes "1" in row 3, "2" in row 1 and "3" in row 2. Rows not named keep
// their text, and the hit counter is left alone.
void TForm63::FillNewNumbers(const std::vector<int32_t>& order) {
    for (size_t k = 0; k < order.size(); ++k) Table->SetNew(order[k], IntToStr(static_cast<int>(k) + 1));
    Button1->setEnabled(true);
}

// Atoms before the chosen one keep their numbers. Choosing 5 (index 4) writes "1" to "4" in rows 1
// to 4 and sets the hit counter to 4; later rows are untouched.
void TForm63::ComboBox1Change(int index) {
    const int32_t k = index + 1;
    for (int32_t r = 1; r < k && static_cast<size_t>(r) <= Table->New.size(); ++r) Table->New[static_cast<size_t>(r - 1)] = IntToStr(r);
    // One signal covers all the rows written above, model rows 0 to k - 2. For k = 1 nothing was
    // written and the range would be invalid.
    if (k > 1) emit Table->dataChanged(Table->index(0, 1), Table->index(k - 2, 1));
    hitCounter_ = k - 1;
}

void TForm63::ClearAll() {
    // A table of another model (an edit elsewhere rebuilt it) starts anew for the model of now.
    if (Table->New.size() != static_cast<size_t>(std::max(ws_.mol.MaxAtmNum, 0)) || !SameAtoms(stamp_, StampOf(ws_.mol))) {
        Prepare();
        return;
    }
    // The model is still the same, so the list entries and the stamp stay valid and only the
    // entries are cleared.
    hitCounter_ = 0;
    Button1->setEnabled(false);
    ComboBox1->setEnabled(true);
    ComboBox1->setCurrentIndex(0);
    Table->Reset(Table->New.size());
}

// Marks the atom of the current row in the view state and repaints. The row counts from 1 and
// ZMatSelAtom from 0, so row 5 selects index 4.
void TForm63::StringGrid1SelectCell(int row) {
    RunToEnd(runStep_, [&] {
        ws_.viewState.ZMatrixCellSelected = true;
        ws_.viewState.ZMatSelAtom[0] = row - 1;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
}

void TForm63::Button1Click() {
    RunToEnd(runStep_, [&] {
        ModelContext ctx = ws_.Context();
        // The atom count alone would miss an edit that leaves it unchanged, so the stamp is
        // compared as well.
        if (RowCount() != ws_.mol.MaxAtmNum + 1 || !SameAtoms(stamp_, StampOf(ws_.mol))) {
            ctx.prompts.Message("The model has changed since this table was made.\r\nPress \"Clear Table\" for a new table.");
            return;
        }
        // On failure the table, counter and stamp stay as they are, so the entries are not lost.
        if (!ReassignAtomNumbers(ctx, Table->New, hitCounter_)) return;
        // The stamp must follow the renumbered model before ClearAll compares it, or the window's
        // own change would look like one made elsewhere.
        stamp_ = StampOf(ws_.mol);
        ClearAll();
        // The elongation input's units named the old numbers: it starts again, and its serial
        // numbering, which closes this window, ends.
        if (ws_.elgWindows.Open()) {
            // The owner is fetched beforehand because the next call can close this window, after
            // which its members should not be relied on. QPointer also turns null if the owner
            // itself goes.
            const QPointer<QWidget> owner = parentWidget();
            ElgAtomsRenumbered(*ws_.elgWindows.Form166);
            if (auto* window = owner ? owner->findChild<TForm166*>("Form166") : nullptr) window->Sync();
        }
    });
}

void TForm63::closeEvent(QCloseEvent* event) {
    // A widget can receive more than one close event; the restoring steps must run once, or a
    // later event could undo settings made since.
    if (!closed_) {
        closed_ = true;
        // Unregistered before the steps below, so they already run without this window as the pick
        // receiver.
        ws_.edit.picks.Form63 = nullptr;
        RunToEnd(runStep_, [&] {
            ws_.menuItems["Atom1"].Enabled = true;
            ws_.menuItems["ReplaceHwith1"].Enabled = true;
            ws_.menuItems["ReassignAtomNumbers"].Enabled = true;
            // Atom numbers are switched off whatever their setting was before the window opened.
            ws_.viewState.ShowAtomNumber1.Checked = false;
            ws_.viewState.ShowAtomNumber = false;
            MarkElongationSerialNumbering(ws_, parentWidget(), false);
            if (ws_.view.FormPaint) ws_.view.FormPaint();
        });
    }
    event->accept();
}

// Does nothing unless the elongation input is open. The mark goes into the Controls first, then
// the window, if the owner has one, is synchronised with them.
void MarkElongationSerialNumbering(Workspace& ws, QWidget* owner, bool on) {
    if (!ws.elgWindows.Open()) return;
    ws.elgWindows.Form166->Controls.SetChecked("CheckBox10", on);
    if (auto* window = owner ? owner->findChild<TForm166*>("Form166") : nullptr) window->Sync();
}

}  // namespace vexel
