/*
 * Puts widgets on three result windows whose logic lives in separate core objects, and keeps the
 * two in step. A user action reaches Handle, which runs it on the core's control model; then
 * either the window closes with its core, or Sync copies the state back and Synced updates what
 * the bindings do not cover. Each constructor makes its core first, then places and binds widgets,
 * and calls Sync last. The flag done_, set on closing, stops later actions and syncs.
 */
#include "elg/ui/ElgResultWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <initializer_list>
#include <string>
#include <utility>

#include "app/ui/MainForm.h"
#include "elg/LocalDosPicture.h"
#include "platform/ui/ControlModelWidgets.h"
#include "platform/ui/FormPlacement.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace vexel {

namespace {

// Latin-1 maps each byte to one character, so no input is rejected, and the explicit length keeps
// embedded zero bytes.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

QLineEdit* ShowField(QWidget* parent, const char* name, int x, int y, int width) {
    auto* e = Place(new QLineEdit(parent), name, x, y, width, 22);
    e->setReadOnly(true);
    return e;
}

// Editable, so the user can also type a value that is not in the list.
QComboBox* ListBox(QWidget* parent, const char* name, int x, int y, int width) {
    auto* c = Place(new QComboBox(parent), name, x, y, width, 22);
    c->setEditable(true);
    return c;
}

// A colour swatch with its hint.
void Swatch(QWidget* parent, const char* name, int color, const char* hint, int x, int y) {
    auto* f = Place(new QFrame(parent), name, x, y, 22, 22);
    f->setFrameShape(QFrame::Box);
    // A child widget does not paint its palette background by default; without this the swatch
    // would stay uncoloured.
    f->setAutoFillBackground(true);
    QPalette p = f->palette();
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
    p.setColor(QPalette::Window, QColor((color >> 16) & 0xff, (color >> 8) & 0xff, color & 0xff));
    f->setPalette(p);
    f->setToolTip(QString::fromLatin1(hint));
}

}  // namespace

ElgResultWindow::ElgResultWindow(TMainForm& form, const char* objectName, const char* caption)
    : QWidget(&form, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form) {
    // Closing destroys the object, so whoever keeps a pointer to the window needs one that
    // notices, such as QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFormWindow(this, objectName, caption);
    // Controls() is asked for at each use instead of being stored here, because the derived
    // constructor creates the core only after this one has finished.
    widgets_ = new ControlModelWidgets(
        this, [this] { return Controls(); },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
}

ElgResultWindow::~ElgResultWindow() = default;

void ElgResultWindow::Bind(const char* name, QWidget* widget) { widgets_->Bind(name, widget); }

// The action may end the core, so CoreClosed is tested before any sync. In that case close() leads
// to closeEvent, and the widgets are not refreshed again.
void ElgResultWindow::Handle(const std::function<void(ControlModel&)>& action) {
    if (done_) return;
    form_.RunStep([&] {
        if (ControlModel* c = Controls()) action(*c);
    });
    if (CoreClosed()) {
        close();
        return;
    }
    Sync();
}

void ElgResultWindow::Sync() {
    if (done_) return;
    widgets_->Sync();
    Synced();
}

// The core is closed once, however many close events arrive. When the core ended by itself in
// Handle, CloseCore is still called on it from here. The event is accepted in every case, so the
// window cannot be kept open.
void ElgResultWindow::closeEvent(QCloseEvent* event) {
    if (!done_) {
        form_.RunStep([this] { CloseCore(); });
        done_ = true;
    }
    event->accept();
}

// ---- Compare ELG / Conv Output ----

TForm174::TForm174(TMainForm& form) : ElgCoreWindow(form, "Form174", "Compare ELG / Conv Output") {
    Workspace& ws = form.workspace();
    // The core must exist before the Sync at the end, since Synced reads its rows.
    core_ = std::make_unique<ElgComparisonForm>(ElgCompareEnv{*ws.prompts, ws.log, ws.menu});
    setFixedSize(700, 400);
    PlacedLabel(this, "Label1", "ELG Output", 8, 12, 90);
    Bind("Edit1", ShowField(this, "Edit1", 100, 8, 500));
    Button1 = Place(new QPushButton(this), "Button1", 608, 7, 84, 24);
    PlacedLabel(this, "Label2", "Conv Output", 8, 42, 90);
    Bind("Edit2", ShowField(this, "Edit2", 100, 38, 500));
    Button2 = Place(new QPushButton(this), "Button2", 608, 37, 84, 24);
    Button3 = Place(new QPushButton(this), "Button3", 8, 70, 280, 26);
    CheckBox1 = Place(new QCheckBox(this), "CheckBox1", 300, 73, 290, 20);
    Button4 = Place(new QPushButton(this), "Button4", 608, 70, 84, 26);
    // The buttons are created without text, so their captions have to come from the bound
    // controls.
    for (const auto& [name, widget] : std::initializer_list<std::pair<const char*, QWidget*>>{
             {"Button1", Button1}, {"Button2", Button2}, {"Button3", Button3}, {"Button4", Button4},
             {"CheckBox1", CheckBox1}})
        Bind(name, widget);
    StringGrid1 = Place(new QTableWidget(this), "StringGrid1", 8, 104, 684, 288);
    StringGrid1->setColumnCount(6);
    // The table's own headers are hidden because row 0 and column 0 of the data serve as headings;
    // Synced shades them.
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = 0; c < 6; ++c) StringGrid1->setColumnWidth(c, kElgCompareColumnWidths[static_cast<size_t>(c)]);
    Sync();
}

// The grid is not a bound control, so it is refilled here after each sync. Changing the row count
// drops surplus rows, and new rows start without items.
void TForm174::Synced() {
    const std::vector<ElgCompareRow>& rows = core_->StringGrid1;
    StringGrid1->setRowCount(static_cast<int>(rows.size()));
    const QColor fixed(240, 240, 240);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < 6; ++c) {
            QTableWidgetItem* item = StringGrid1->item(r, c);
            // Existing items are reused and only get new text, so alignment and shading are set
            // once per cell.
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                if (r == 0 || c == 0) item->setBackground(fixed);
                StringGrid1->setItem(r, c, item);
            }
            item->setText(Q(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]));
        }
}

// ---- Visualize Local DOS ----

TForm179::TForm179(TMainForm& form) : ElgCoreWindow(form, "Form179", "Visualize Local DOS") {
    Workspace& ws = form.workspace();
    LocalDosEnv env{*ws.prompts, ws.log, ws.menu, ws.elgUnits};
    // The core is built before PaintBox1, so a repaint requested during its construction must find
    // no box and do nothing. Later requests only schedule a paint, and Qt merges several into one.
    env.Repaint = [this] {
        if (PaintBox1) PaintBox1->update();
    };
    core_ = std::make_unique<LocalDosForm>(std::move(env));
    setFixedSize(1040, 720);
    PlacedLabel(this, "Label1", "ELG LDOS output", 8, 12, 110);
    Bind("Edit1", ShowField(this, "Edit1", 120, 8, 520));
    Button1 = Place(new QPushButton(this), "Button1", 648, 7, 84, 24);
    Bind("Button1", Button1);
    // The picture is fetched from the core through a function, so the box needs no copy that could
    // go stale.
    PaintBox1 = Place(new PixelDrawingBox(this, [this] { return core_->Picture(); }), "PaintBox1", 5, 38, 1026, 470);
    static const char* const kAxis[] = {"0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"};
    for (int k = 0; k <= 10; ++k) {
        // Each label is centred under its tick. For k = 3 it spans x 300 to 340, and its centre
        // 320 is the box edge 5 plus a margin of 15 plus 300.
        QLabel* l = PlacedLabel(this, "", kAxis[k], 5 + 15 + 100 * k - 20, 510, 40);
        l->setAlignment(Qt::AlignHCenter);
    }
    // From here down y is the top of the current row; shifting one row moves all those below it.
    int y = 534;
    PlacedLabel(this, "Label2", "Magnification Factor", 8, y + 2, 130);
    ScrollBar1 = Place(new QScrollBar(Qt::Horizontal, this), "ScrollBar1", 140, y, 260, 17);
    Bind("ScrollBar1", ScrollBar1);
    Bind("Edit2", ShowField(this, "Edit2", 406, y - 2, 70));
    PlacedLabel(this, "Label3", "Cursor", 500, y + 2, 50);
    ScrollBar2 = Place(new QScrollBar(Qt::Horizontal, this), "ScrollBar2", 552, y, 360, 17);
    Bind("ScrollBar2", ScrollBar2);
    Bind("Edit3", ShowField(this, "Edit3", 918, y - 2, 70));
    y += 30;
    const std::pair<const char*, const char*> fields[] = {
        {"Energy", "Edit6"}, {"Total Intensity", "Edit4"}, {"Sum of Atoms Intensity", "Edit5"},
        {"Sum of Units Intensity", "Edit7"}};
    int x = 8;
    for (const auto& [caption, name] : fields) {
        PlacedLabel(this, "", caption, x, y + 3, 150);
        Bind(name, ShowField(this, name, x + 150, y, 100));
        // The step is 150 for the caption, 100 for the field and a gap of 8.
        x += 258;
    }
    y += 36;
    // One line of controls per curve. A null from marks a curve without a range, and then to and
    // button are not used either.
    struct Row {
        const char *box, *from, *to, *button, *scaleCaption, *scale, *pos, *neg;
        int positive, negative;
        const char *positiveHint, *negativeHint;
    };
    const Row rows[] = {
        {"CheckBox1", nullptr, nullptr, nullptr, "for Tofal DOS", "ComboBox5", "Panel1", "Panel2", kLdosGreen,
         kLdosBlack, "Positive Color : Total DOS", "Negative Color : Total DOS"},
        {"CheckBox2", "ComboBox1", "ComboBox2", "Button2", "for Sum of Atoms", "ComboBox6", "Panel3", "Panel4",
         kLdosRed, kLdosSilver, "Positive Color : Sum of Atoms", "Negative Color : Sum of Atoms"},
        {"CheckBox3", "ComboBox3", "ComboBox4", "Button3", "for Sum of Units", "ComboBox7", "Panel5", "Panel6",
         kLdosPurple, kLdosGray, "Positive Color : Sum of Units", "Negative Color : Sum of Units"},
    };
    for (const Row& r : rows) {
        Bind(r.box, Place(new QCheckBox(this), r.box, 8, y + 2, 130, 20));
        if (r.from) {
            PlacedLabel(this, "", "From", 150, y + 3, 40);
            Bind(r.from, ListBox(this, r.from, 190, y, 90));
            PlacedLabel(this, "", "To", 290, y + 3, 30);
            Bind(r.to, ListBox(this, r.to, 320, y, 90));
            // The button is also kept in a member, Button2 or Button3 according to its name,
            // besides being bound.
            auto* b = Place(new QPushButton(this), r.button, 420, y - 1, 110, 24);
            Bind(r.button, b);
            (std::string(r.button) == "Button2" ? Button2 : Button3) = b;
        }
        PlacedLabel(this, "", r.scaleCaption, 560, y + 3, 120);
        Bind(r.scale, ListBox(this, r.scale, 680, y, 110));
        // The swatches are not bound, so their colours stay fixed while the window is open.
        Swatch(this, r.pos, r.positive, r.positiveHint, 810, y);
        Swatch(this, r.neg, r.negative, r.negativeHint, 840, y);
        // The rows start at y = 600, 634 and 668, so the last one still fits the window height of
        // 720.
        y += 34;
    }
    Sync();
}

// Called from outside after a load. Deletion on close is deferred, so a call can still arrive once
// the core has been closed; done_ makes it harmless. The core takes in the new units before the
// widgets are synced.
void TForm179::UnitsChanged() {
    if (done_) return;
    core_->UnitsChanged();
    Sync();
}

// A change in a control can alter the curves, so each sync also asks for a repaint.
void TForm179::Synced() { PaintBox1->update(); }

// ---- Visualize Local Normal Mode of Vibration ----

TForm180::TForm180(TMainForm& form)
    : ElgCoreWindow(form, "Form180", "Visualize Local Normal Mode of Vibration") {
    // The results context is obtained through a function at each request, so it reflects the
    // workspace at that moment and not when the window was opened. The captured workspace must
    // outlive the window.
    Workspace& ws = form.workspace();
    // The main window's GAMESS reader, which also keeps the dialog folder and the dipole.
    core_ = std::make_unique<LocalVibrationForm>(LocalVibrationEnv{[&ws] { return ws.ResultsCtx(); }, ws.session.LoadGAMESS});
    setFixedSize(620, 48);
    PlacedLabel(this, "Label1", "ELG Local Vib Output", 8, 14, 130);
    Bind("Edit1", ShowField(this, "Edit1", 140, 10, 380));
    Button1 = Place(new QPushButton(this), "Button1", 528, 9, 84, 24);
    Bind("Button1", Button1);
    // Shows the core's initial state, which the widgets placed above do not have yet.
    Sync();
}

}  // namespace vexel
