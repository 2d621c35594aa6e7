#include "jobs/ui/ZMatrixScanWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include <QStyle>

#include <algorithm>
#include <exception>

#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

constexpr int kHeight = 20;
// The grid's design column widths, and its window's design width.
constexpr int kDesignWidths[8] = {32, 29, 33, 66, 33, 70, 33, 71};
constexpr int kDesignFormWidth = 420;
const QColor kCream(255, 251, 240);

QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setGeometry(x, y, w, kHeight);
    return c;
}

QLineEdit* LineEdit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, kHeight);
    return e;
}

QLabel* Caption(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, kHeight);
    return l;
}

QFrame* Swatch(QWidget* parent, const QColor& color, int x) {
    auto* p = new QFrame(parent);
    p->setAutoFillBackground(true);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, color);
    p->setPalette(pal);
    p->setGeometry(x, 4, 24, 8);
    return p;
}

}  // namespace

TForm86::TForm86(std::unique_ptr<ZMatrixScanForm> core, std::function<void()> changed,
                 std::function<void(const std::string&)> reportException, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      core_(std::move(core)), changed_(std::move(changed)), reportException_(std::move(reportException)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form86");
    setWindowTitle(QString::fromLatin1(ZMatrixScanForm::kCaption));
    QFont font("Arial");
    font.setPixelSize(12);
    setFont(font);
    setFixedSize(kDesignFormWidth, 520);

    // The colours of the marks of the selected row's atoms in the main view.
    Swatch(this, Qt::yellow, 12);
    Swatch(this, Qt::red, 68);
    Swatch(this, QColor(0, 255, 0), 166);
    Swatch(this, Qt::blue, 264);
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(4, 14, 412, 280);
    StringGrid1->setColumnCount(8);
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    for (int c = 0; c < 8; ++c) StringGrid1->setColumnWidth(c, kDesignWidths[c]);
    QFont mono("Courier New");
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(11);
    StringGrid1->setFont(mono);

    Caption(this, "Selected Internal Coordinate # ", 8, 300, 180);
    Edit1 = LineEdit(this, "Edit1", 190, 300, 50);
    Edit1->setReadOnly(true);
    Button1 = new QPushButton(this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(260, 298, 150, 24);

    auto* surf = new QGroupBox(QStringLiteral(" $SURF "), this);
    surf->setGeometry(4, 328, 412, 150);
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return closed_ ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle([&] { action(core_->Controls); }); });
    ControlModelWidgets& w = *widgets_;
    Caption(surf, "NDISP1", 8, 20, 50);
    ComboBox1 = Combo(surf, "ComboBox1", 58, 20, 46);
    Caption(surf, "DISP1", 110, 20, 40);
    Edit2 = LineEdit(surf, "Edit2", 150, 20, 50);
    Caption(surf, "ORIG1", 206, 20, 40);
    Edit4 = LineEdit(surf, "Edit4", 246, 20, 50);
    Caption(surf, "Var_1", 302, 20, 40);
    ComboBox3 = Combo(surf, "ComboBox3", 342, 20, 60);
    ComboBox3->setToolTip("The 1st internal coordinate to be varied.");
    CheckBox2 = new QCheckBox(surf);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox2->setGeometry(8, 48, 200, kHeight);
    w.Follow(Caption(surf, "NDISP2", 8, 74, 50), "ComboBox2");
    ComboBox2 = Combo(surf, "ComboBox2", 58, 74, 46);
    w.Follow(Caption(surf, "DISP2", 110, 74, 40), "Edit3");
    Edit3 = LineEdit(surf, "Edit3", 150, 74, 50);
    w.Follow(Caption(surf, "ORIG2", 206, 74, 40), "Edit5");
    Edit5 = LineEdit(surf, "Edit5", 246, 74, 50);
    w.Follow(Caption(surf, "Var_2", 302, 74, 40), "ComboBox4");
    ComboBox4 = Combo(surf, "ComboBox4", 342, 74, 60);
    ComboBox4->setToolTip("The 2nd internal coordinate to be varied.");
    Label12 = new QLabel(surf);
    Label12->setObjectName("Label12");
    Label12->setGeometry(8, 104, 396, kHeight);

    Button2 = new QPushButton(this);
    Button2->setObjectName("Button2");
    Button2->setGeometry(240, 488, 80, 24);
    Button3 = new QPushButton(this);
    Button3->setObjectName("Button3");
    Button3->setGeometry(328, 488, 80, 24);

    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Edit1", Edit1},         {"Edit2", Edit2},         {"Edit3", Edit3},       {"Edit4", Edit4},
             {"Edit5", Edit5},         {"ComboBox1", ComboBox1}, {"ComboBox2", ComboBox2},
             {"ComboBox3", ComboBox3}, {"ComboBox4", ComboBox4}, {"CheckBox2", CheckBox2},
             {"Label12", Label12},     {"Button1", Button1},     {"Button2", Button2},   {"Button3", Button3}})
        w.Bind(name, widget);

    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (syncingGrid_ || row < 0 || col < 0) return;
        Handle([&] { core_->StringGrid1SelectCell(col, row); });
    });
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (syncingGrid_ || !item) return;
        const int row = item->row(), col = item->column();
        const std::string text = S(item->text());
        Handle([&] { core_->StringGrid1SetEditText(col, row, text); });
    });
    SyncGrid();
    Sync();
}

TForm86::~TForm86() = default;

void TForm86::SyncGrid() {
    syncingGrid_ = true;
    const QSignalBlocker block(StringGrid1);
    const auto& grid = core_->Grid;
    StringGrid1->setRowCount(static_cast<int>(grid.size()));
    for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
        for (int c = 0; c < 8; ++c) {
            QTableWidgetItem* item = StringGrid1->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                StringGrid1->setItem(r, c, item);
            }
            const QString text = Q(grid[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            if (item->text() != text) item->setText(text);
            const bool fixed = r == 0 || c == 0;
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            item->setBackground(fixed ? kCream : Qt::white);
        }
    }
    syncingGrid_ = false;
    FitGridColumns();
}

// The window has a fixed size and the grid no header to drag, so each column is made as wide as
// its longest text in our font (at least its design width), and the grid and window with it.
void TForm86::FitGridColumns() {
    const QFontMetrics metrics(StringGrid1->font());
    const int margin = 2 * (StringGrid1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, StringGrid1) + 1) + 2;
    int total = 0;
    for (int c = 0; c < 8; ++c) {
        int width = kDesignWidths[c];
        for (int r = 0; r < StringGrid1->rowCount(); ++r)
            if (const QTableWidgetItem* item = StringGrid1->item(r, c))
                width = std::max(width, metrics.horizontalAdvance(item->text()) + margin);
        StringGrid1->setColumnWidth(c, width);
        total += width;
    }
    const int scrollBar = StringGrid1->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, StringGrid1);
    const int gridWidth = std::max(412, total + 2 * StringGrid1->frameWidth() + scrollBar + 2);
    StringGrid1->resize(gridWidth, StringGrid1->height());
    const int formWidth = std::max(kDesignFormWidth, StringGrid1->x() + gridWidth + 4);
    if (formWidth != width()) setFixedSize(formWidth, height());
}

void TForm86::Sync() {
    if (closed_) return;
    SyncGrid();
    widgets_->Sync();
}

void TForm86::Handle(const std::function<void()>& action) {
    if (closed_) return;
    try {
        action();
    } catch (const std::exception& e) {
        if (reportException_) reportException_(e.what());
    }
    if (core_->Closed) {
        close();
        return;
    }
    Sync();
    if (changed_) changed_();
}

void TForm86::closeEvent(QCloseEvent* event) {
    if (!closed_) {
        core_->FormClose();
        closed_ = true;
        if (changed_) changed_();
    }
    event->accept();
}

}  // namespace vexel
