/*
 * Shows the MOPAC input in TForm61, with the atom table served by MopacGridModel straight from the
 * core's rows and the keyword presets in a second window, TForm62. Cell edits, cell selection and
 * control changes go through TForm61::Handle to the core, and SyncAll then refreshes the controls,
 * the table and an open preset window. TForm62 works on a core it holds by reference and calls its
 * owner's SyncAll after each change. Closing the main window closes the preset window before the
 * core's own closing steps.
 */
#include "jobs/ui/MopacInputWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

using namespace jobwidgets;
const QColor kCream(255, 251, 240);

// Core strings are Latin-1 bytes. The size is passed along, so a zero byte does not cut the text
// short; on the way back, characters outside Latin-1 cannot be kept.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

// The colour legend of the marks of the selected row's atoms in the main view.
void Swatch(QWidget* parent, const char* name, const QColor& color, int x, int y) {
    auto* p = new QFrame(parent);
    p->setObjectName(name);
    // Without this a plain child frame would not paint its own background, and the colour would
    // not show.
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, color);
    p->setPalette(pal);
    p->setGeometry(x, y, 40, 6);
}

}  // namespace

// ---- StringGrid1 ----

MopacGridModel::MopacGridModel(TForm61& form, QObject* parent) : QAbstractTableModel(parent), form_(form) {}

// The table is flat: a valid parent is a cell, and cells have no children. The count includes the
// heading row 0.
int MopacGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(form_.Core().Grid.Rows.size());
}

// The fixed 11 is also relied on by the column widths and by Refresh's last column 10, so the
// three change together. Every row in the core must hold at least 11 entries, because data() does
// not check the column.
int MopacGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 11; }

QVariant MopacGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const auto& rows = form_.Core().Grid.Rows;
    // An index can outlive the row it was made for, so the row is checked against the current
    // count.
    if (index.row() >= static_cast<int>(rows.size())) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return Q(rows[static_cast<size_t>(index.row())][static_cast<size_t>(index.column())]);
    if (role == Qt::BackgroundRole && (index.row() == 0 || index.column() == 0)) return kCream;
    return {};
}

bool MopacGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The flags turn away invalid indexes and the heading row and column, so the core only gets
    // edits of real cells.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
    const std::string text = S(value.toString());
    const int row = index.row(), col = index.column();
    // The core takes the column before the row. No dataChanged is needed here, since Handle leads
    // to SyncAll and so to Refresh, and the view then reads back whatever the core made of the
    // text.
    form_.Handle([&] { form_.Core().StringGrid1SetEditText(col, row, text); });
    return true;
}

Qt::ItemFlags MopacGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Headings stay enabled, so they are not greyed out, but cannot be selected or edited.
    if (index.row() == 0 || index.column() == 0) return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

// Reports changed values over the whole table, with the guard keeping an empty one from asking for
// row -1. It does not announce added or removed rows; a different row count would need a model
// reset as well.
void MopacGridModel::Refresh() {
    const int rows = rowCount();
    if (rows > 0) emit dataChanged(index(0, 0), index(rows - 1, 10));
}

// ---- Form62 ----

TForm62::TForm62(MopacCustomKeywordsForm& core, TForm61* owner) : QWidget(owner, kToolWindow), core_(core), owner_(owner) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFormWindow(this, "Form62", MopacCustomKeywordsForm::kCaption);
    setFixedSize(460, 520);
    Caption(this, "Please edit ", 8, 6, 70);
    Caption(this, "Vexel.ini ", 78, 6, 60);
    Caption(this, "to define your own custom keywords.", 138, 6, 300);
    auto* group = new QGroupBox(this);
    group->setGeometry(4, 26, 452, 488);
    // Twenty presets at 24 per row: the last starts at 8 + 24 * 19 = 464 and ends at 484, just
    // inside the 488 high group.
    for (int i = 0; i < 20; ++i) {
        Caption(group, ("[" + std::to_string(i + 1) + "]").c_str(), 6, 8 + 24 * i, 34);
        auto* b = Make<QRadioButton>(group, ("RadioButton" + std::to_string(i + 1)).c_str(), 40, 8 + 24 * i, 404, 20);
        RadioGroup1.push_back(b);
    }
    // A preset fills the MOPAC window's keywords box: that window shows it at once.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return core_.Closed ? nullptr : &core_.Controls; },
        [this](const std::function<void(ControlModel&)>& action) {
            if (core_.Closed) return;
            action(core_.Controls);
            // With this window already stored as the owner's Form62, SyncAll refreshes it too; the
            // Sync that follows also covers a missing owner.
            if (owner_) owner_->SyncAll();
            Sync();
        });
    widgets_->BindGroup("RadioGroup1", RadioGroup1);
    Sync();
}

void TForm62::Sync() {
    if (!core_.Closed) widgets_->Sync();
}

void TForm62::closeEvent(QCloseEvent* event) {
    // The core's own Closed flag is the guard here, so a core that has already closed gets no
    // second FormClose.
    if (!core_.Closed) {
        core_.FormClose();
        if (owner_) owner_->SyncAll();
    }
    event->accept();
}

// ---- Form61 ----

TForm61::TForm61(std::unique_ptr<MopacInputForm> core, JobWindowContext context, QWidget* owner)
    : JobWindow(std::move(context), owner), core_(std::move(core)) {
    SetUpFormWindow(this, "Form61", core_->Caption.c_str());
    setFixedSize(640, 620);
    ControlModel& m = core_->Controls;
    // "Custom Keywords" opens its window around the core's own step.
    m.OnClick("Button3", [this] {
        // The earlier window goes first, so at most one exists and it is gone before Button3Click
        // supplies the core for the new one. On the first click there is nothing to delete.
        delete Form62;
        Form62 = new TForm62(core_->Button3Click(), this);
        Form62->show();
    });
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return Done() ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle([&] { action(core_->Controls); }); });
    ControlModelWidgets& w = *widgets_;

    Caption(this, "Keywords", 8, 8, 70);
    Edit1 = Make<QLineEdit>(this, "Edit1", 80, 6, 550, 20);
    Caption(this, "Title", 8, 32, 70);
    Edit2 = Make<QLineEdit>(this, "Edit2", 80, 30, 550, 20);
    Caption(this, "Other Info.", 8, 56, 70);
    Edit3 = Make<QLineEdit>(this, "Edit3", 80, 54, 550, 20);
    CheckBox1 = Make<QCheckBox>(this, "CheckBox1", 8, 80, 90, 20);
    Swatch(this, "Panel1", Qt::yellow, 120, 86);
    Swatch(this, "Panel2", Qt::red, 170, 86);
    Swatch(this, "Panel3", QColor(0, 255, 0), 220, 86);
    Swatch(this, "Panel4", QColor(255, 0, 255), 270, 86);
    StringGrid1 = Make<QTableView>(this, "StringGrid1", 8, 100, 624, 300);
    // Parented to the table, so it is deleted with it; it reads the core through this form on
    // every query.
    GridModel = new MopacGridModel(*this, StringGrid1);
    StringGrid1->setModel(GridModel);
    // Row 0 and column 0 of the core's grid already serve as headings, so Qt's own headers would
    // repeat them.
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The widths add up to 500, which leaves room for the frame and a scroll bar in the 624 wide
    // table.
    const int widths[11] = {44, 36, 76, 24, 76, 24, 76, 24, 40, 40, 40};
    for (int c = 0; c < 11; ++c) StringGrid1->setColumnWidth(c, widths[c]);
    // Has to follow setModel, which creates the selection model this connects to. The Refresh that
    // ends each Handle does not move the current cell, so the handler does not set itself off
    // again.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                if (!current.isValid() || Done()) return;
                const int row = current.row(), col = current.column();
                Handle([&] { core_->StringGrid1SelectCell(col, row); });
            });

    // Captions in two lines, each as tall as its text.
    Caption(this, "Symmetry", 8, 408, 70)->resize(70, 16);
    Caption(this, "Data", 8, 424, 70)->resize(70, 16);
    Memo1 = Make<QPlainTextEdit>(this, "Memo1", 80, 406, 240, 60);
    Caption(this, "Reaction", 330, 408, 60)->resize(60, 16);
    Caption(this, "Path", 330, 424, 60)->resize(60, 16);
    Memo2 = Make<QPlainTextEdit>(this, "Memo2", 392, 406, 240, 60);
    Caption(this, "Base File Name : ", 8, 476, 110);
    Edit4 = Make<QLineEdit>(this, "Edit4", 120, 474, 200, 20);
    auto* run = new QGroupBox(QStringLiteral(" Run MOPAC "), this);
    run->setGeometry(330, 470, 302, 64);
    RadioButton1 = Make<QRadioButton>(run, "RadioButton1", 8, 18, 280, 20);
    RadioButton2 = Make<QRadioButton>(run, "RadioButton2", 8, 38, 280, 20);
    Button6 = Make<QPushButton>(this, "Button6", 8, 506, 150, 26);
    Button3 = Make<QPushButton>(this, "Button3", 8, 580, 120, 30);
    Button4 = Make<QPushButton>(this, "Button4", 136, 580, 150, 30);
    Button1 = Make<QPushButton>(this, "Button1", 294, 580, 160, 30);
    Button2 = Make<QPushButton>(this, "Button2", 512, 580, 120, 30);

    // Filled only after all these widgets exist, because the pointers are copied into the table.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Edit1", Edit1},     {"Edit2", Edit2},     {"Edit3", Edit3},     {"Edit4", Edit4},
             {"CheckBox1", CheckBox1}, {"Memo1", Memo1}, {"Memo2", Memo2},     {"Button1", Button1},
             {"Button2", Button2}, {"Button3", Button3}, {"Button4", Button4}, {"Button6", Button6}})
        w.Bind(name, widget);
    w.BindGroup("RadioGroup1", {RadioButton1, RadioButton2});
    // SyncAll instead of the plain widget Sync, so the atom table is refreshed as well.
    SyncAll();
}

TForm61::~TForm61() = default;

void TForm61::SyncAll() {
    // Needed while closing: CoreClose closes Form62, whose closeEvent calls back here, and done_
    // is already set by then, so the call returns without touching the widgets.
    if (Done() || core_->Closed) return;
    widgets_->Sync();
    GridModel->Refresh();
    if (Form62) Form62->Sync();
}

void TForm61::CoreClose() {
    // The preset window goes first, since its closing steps still use the core it got from this
    // one. Clearing the pointer keeps later calls from reaching a window that Qt is about to
    // delete.
    if (Form62) {
        Form62->close();
        Form62 = nullptr;
    }
    core_->FormClose();
}

}  // namespace vexel
