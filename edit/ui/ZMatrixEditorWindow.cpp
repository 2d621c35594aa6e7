/*
 * Shows the editor state's grid as a table and runs the Z-matrix commands on it. Cell edits go
 * straight into State.Grid through the table model. A command button goes through Run, which
 * copies the two text boxes into State, executes the step with a model context, passes the
 * selected atoms to the view and then refreshes table and buttons from State. Selecting a cell
 * takes a shorter path that leaves the table alone. The session's ZMatrixMode is on from
 * construction until the window closes.
 */
#include "edit/ui/ZMatrixEditorWindow.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

#include "app/Workspace.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Format.h"

namespace vexel {

namespace {

const char* const kHeaders[7] = {"      I  ",      "      J  ", "    I-J Bond",       "      K  ",
                                 "    I-J-K Angle", "      L  ", " I-J-K-L Dihedral"};
// One width for each header, in the same order; column 0 is the row number and columns 1 to 6 are
// the texts that Cell() finds.
const int kWidths[7] = {50, 50, 86, 50, 100, 50, 107};

QLabel* Key(QWidget* parent, const char* name, const char* text, const char* colour) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setAlignment(Qt::AlignCenter);
    // The colour goes into a style sheet as it is, so it has to be a name or value that Qt style
    // sheets accept.
    l->setStyleSheet(QString("background: %1;").arg(colour));
    return l;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// The steps change st_.Grid without telling the table, even its number of rows, so a full reset is
// needed. It also clears the table's current cell and closes an open cell editor.
void ZMatrixGridModel::Reload() {
    beginResetModel();
    endResetModel();
}

int ZMatrixGridModel::rowCount(const QModelIndex& parent) const {
    // A table has no rows below a cell, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(st_.Grid.size());
}
int ZMatrixGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 7; }

// The pointer leads into st_.Grid and holds only until its rows are added or removed, so use it at
// once. Column 0 has no stored text and gives nullptr, as does a row outside the grid.
std::string* ZMatrixGridModel::Cell(int row, int column) const {
    if (row < 0 || static_cast<size_t>(row) >= st_.Grid.size()) return nullptr;
    ZMatrixGridRow& r = st_.Grid[static_cast<size_t>(row)];
    switch (column) {
        case 1: return &r.J;
        case 2: return &r.Bond;
        case 3: return &r.K;
        case 4: return &r.Angle;
        case 5: return &r.L;
        case 6: return &r.Dihedral;
        default: return nullptr;
    }
}

QVariant ZMatrixGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    // The number comes from the row's position and is not stored: row 0 shows as 1, padded to five
    // places.
    if (index.column() == 0) return Latin1Text(Format("%5d", index.row() + 1));
    const std::string* c = Cell(index.row(), index.column());
    return c ? Latin1Text(*c) : QVariant();
}

bool ZMatrixGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Column 0, a role other than editing and an invalid index all end as nullptr, and the edit is
    // refused.
    std::string* c = role == Qt::EditRole && index.isValid() ? Cell(index.row(), index.column()) : nullptr;
    if (!c) return false;
    *c = value.toString().toLatin1().toStdString();
    // The text is kept as typed, with no check that it is a number; the structure does not change
    // until a command reads the grid.
    emit dataChanged(index, index);
    return true;
}

QVariant ZMatrixGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > 6) return {};
    return QString(kHeaders[section]);
}

Qt::ItemFlags ZMatrixGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Column 0 is derived from the row, so it stays read only although the table opens an editor
    // on every trigger.
    if (index.column() > 0) f |= Qt::ItemIsEditable;
    return f;
}

TForm173::TForm173(Workspace& ws, StepRunner runStep, QWidget* owner)
    : QWidget(owner, kFixedToolWindowFlags), ws_(ws), runStep_(std::move(runStep)) {
    SetUpToolWindow(this, "Form173", "Z-Matrix Editor");
    // State has to be filled before the table model and the two text boxes below read from it.
    OpenZMatrixEditor(ws_.mol, State);
    Grid = new ZMatrixGridModel(State, this);
    StringGrid1 = new QTableView(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setModel(Grid);
    StringGrid1->verticalHeader()->hide();
    // Rows are 18 pixels high at 96 dpi and scale with the screen: 144 dpi gives 27, and at 120
    // dpi 22.5 rounds to the even 22.
    StringGrid1->verticalHeader()->setDefaultSectionSize(static_cast<int>(std::nearbyint(18.0 * logicalDpiX() / 96.0)));
    for (int c = 0; c < 7; ++c) StringGrid1->setColumnWidth(c, kWidths[c]);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setMinimumSize(520, 320);

    Button2 = Button(this, "Button2", "Make Z-Matrix");
    Button1 = Button(this, "Button1", "Redefine Connectivity");
    Button5 = Button(this, "Button5", "Undo");
    Button6 = Button(this, "Button6", "Modify Bond / Angle / Dihedral");
    Button4 = Button(this, "Button4", "Save Z-Matrix as Text ( .txt )");
    Button3 = Button(this, "Button3", "Save Z-Matrix as Cartesian Coordinates ( .xyz )");
    Button7 = Button(this, "Button7", "Close");
    Edit1 = new QLineEdit(Latin1Text(State.Edit1), this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(Latin1Text(State.Edit2), this);
    Edit2->setObjectName("Edit2");

    auto* root = new QVBoxLayout(this);
    root->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;
    for (QPushButton* b : {Button2, Button1, Button5, Button6}) top->addWidget(b);
    root->addLayout(top);
    auto* keys = new QHBoxLayout;
    keys->addWidget(Key(this, "Panel1", "I", "yellow"));
    keys->addWidget(Key(this, "Panel2", "J", "red"));
    keys->addWidget(Key(this, "Panel3", "K", "lime"));
    keys->addWidget(Key(this, "Panel4", "L", "fuchsia"));
    root->addLayout(keys);
    root->addWidget(StringGrid1);
    auto* files = new QGridLayout;
    files->addWidget(new QLabel("Current Directory", this), 0, 0);
    files->addWidget(Edit2, 0, 1);
    files->addWidget(new QLabel("Base File Name", this), 1, 0);
    files->addWidget(Edit1, 1, 1);
    root->addLayout(files);
    auto* bottom = new QHBoxLayout;
    for (QPushButton* b : {Button4, Button3, Button7}) bottom->addWidget(b);
    root->addLayout(bottom);

    connect(Button2, &QPushButton::clicked, this, &TForm173::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TForm173::Button1Click);
    connect(Button6, &QPushButton::clicked, this, &TForm173::Button6Click);
    connect(Button5, &QPushButton::clicked, this, &TForm173::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TForm173::Button4Click);
    connect(Button3, &QPushButton::clicked, this, &TForm173::Button3Click);
    connect(Button7, &QPushButton::clicked, this, &QWidget::close);
    // Has to follow setModel, which gives the table a new selection model; a connection made
    // earlier would be to the old one.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& now, const QModelIndex&) {
                // SelectZMatrixCell counts grid rows from 1, so model row 0 goes in as 1. The
                // index is invalid when the current cell is cleared.
                if (now.isValid()) StringGrid1SelectCell(now.column(), now.row() + 1);
            });
    ws_.session.ZMatrixMode = true;
    Mirror();
}

void TForm173::Run(const std::function<void(ModelContext&)>& step) {
    // The steps see only State, so the typed names must be in it before the step starts.
    State.Edit1 = Edit1->text().toLatin1().toStdString();
    State.Edit2 = Edit2->text().toLatin1().toStdString();
    RunToEnd(runStep_, [&] {
        ModelContext ctx = ws_.Context();
        step(ctx);
        // Skipped when step throws, which leaves the view with its former selection.
        ws_.viewState.ZMatSelAtom = State.ZMatSelAtom;
        // The or keeps a mark the view already has; closeEvent is where this window clears it.
        ws_.viewState.ZMatrixCellSelected = State.ZMatrixCellSelected || ws_.viewState.ZMatrixCellSelected;
        // A rebuild of the model enables the menu item again; the editor stays single.
        if (!closed_) ws_.menu.ZMatrixEditor1.Enabled = false;
    });
    // Also reached after an exception the runner has caught, so the controls show whatever the
    // step left in State.
    Mirror();
}

void TForm173::Mirror() {
    Grid->Reload();
    Button1->setEnabled(State.Button1Enabled);
    Button5->setEnabled(State.Button5Enabled);
    Button6->setEnabled(State.Button6Enabled);
    // One flag governs both save buttons.
    Button3->setEnabled(State.SaveEnabled);
    Button4->setEnabled(State.SaveEnabled);
}

void TForm173::Button2Click() {
    // Like the other command handlers this only names its step; Run supplies the context and the
    // refresh.
    Run([this](ModelContext& ctx) { MakeZMatrixClick(ctx.mol, State); });
}
void TForm173::Button1Click() {
    Run([this](ModelContext& ctx) { RedefineConnectivity(ctx, State); });
}
void TForm173::Button6Click() {
    Run([this](ModelContext& ctx) { ModifyBondAngleDihedral(ctx, State); });
}
void TForm173::Button5Click() {
    Run([this](ModelContext& ctx) { UndoZMatrix(ctx, State); });
}
void TForm173::Button4Click() {
    Run([this](ModelContext& ctx) { SaveZMatrixText(ctx, State); });
}
void TForm173::Button3Click() {
    Run([this](ModelContext& ctx) { SaveZMatrixCartesian(ctx, State); });
}

void TForm173::StringGrid1SelectCell(int column, int row) {
    SelectZMatrixCell(State, column, row);
    RunToEnd(runStep_, [&] {
        // Both fields are set before the repaint, so that frame already draws the new selection.
        ws_.viewState.ZMatrixCellSelected = true;
        ws_.viewState.ZMatSelAtom = State.ZMatSelAtom;
        if (ws_.view.FormPaint) ws_.view.FormPaint();
    });
    // Mirror is not used here: its reset would drop the very cell that was just selected.
    Button1->setEnabled(State.Button1Enabled);
    Button6->setEnabled(State.Button6Enabled);
}

void TForm173::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        // Set before the step, since from now on Run must leave the menu item enabled.
        closed_ = true;
        RunToEnd(runStep_, [&] {
            ws_.viewState.ZMatrixCellSelected = false;
            ws_.session.ZMatrixMode = false;
            ws_.menu.ZMatrixEditor1.Enabled = true;
            // The menu mark and the view's flag are separate fields and go off together; the
            // repaint comes last so that it shows the change.
            ws_.viewState.ShowAtomNumber1.Checked = false;
            ws_.viewState.ShowAtomNumber = false;
            if (ws_.view.FormPaint) ws_.view.FormPaint();
        });
    }
    event->accept();
}

}  // namespace vexel
