/*
 * Lays out two fixed-size windows for building stacked models and connects each to a core held by
 * the context's StackingWindows. Both share the file's helpers: Layout creates and binds widgets,
 * RunOnCore carries out a user action and CloseCore ends the window. After an action the window
 * either closes or calls its Sync, which copies values, scroll steps and title from the core. The
 * unit grid of TForm170 is the exception: its edits are written straight into the core. Once a
 * window has closed, its core_ is null and the core is gone.
 */
#include "elg/ui/StackedModelWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

#include <exception>
#include <memory>

#include "elg/StackingPictures.h"
#include "platform/ui/ControlModelWidgets.h"
#include "platform/ui/PixelDrawingPainter.h"

namespace vexel {

namespace {

// Treats each byte as one Latin-1 character, and keeps to the given length even when the text
// holds a zero byte.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

// CustomizeWindowHint switches off the default title bar buttons, so just the ones listed here
// appear: minimize and close, but no maximize, in keeping with the fixed size.
constexpr Qt::WindowFlags kToolWindow = Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                        Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                        Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// Small builders of the fixed layouts.
struct Layout {
    // Positions count from this widget's corner, so a Layout over a panel places things relative
    // to the panel. Several Layouts may share one ControlModelWidgets, which keeps all names of a
    // window in one model.
    QWidget* parent;
    ControlModelWidgets& w;
    QPushButton* Button(const char* name, int x, int y, int width) const {
        auto* b = new QPushButton(parent);
        b->setObjectName(name);
        b->setGeometry(x, y, width, 24);
        w.Bind(name, b);
        return b;
    }
    QCheckBox* Box(const char* name, int x, int y, int width) const {
        auto* b = new QCheckBox(parent);
        b->setObjectName(name);
        b->setGeometry(x, y, width, 20);
        w.Bind(name, b);
        return b;
    }
    QLabel* Label(const char* text, int x, int y, int width, int height = 18) const {
        auto* l = new QLabel(QString::fromLatin1(text), parent);
        l->setGeometry(x, y, width, height);
        l->setWordWrap(height > 18);
        return l;
    }
    QLineEdit* Edit(const char* name, int x, int y, int width) const {
        auto* e = new QLineEdit(parent);
        e->setObjectName(name);
        e->setGeometry(x, y, width, 22);
        w.Bind(name, e);
        return e;
    }
    QComboBox* Combo(const char* name, int x, int y, int width) const {
        auto* c = new QComboBox(parent);
        c->setObjectName(name);
        c->setEditable(true);
        c->setGeometry(x, y, width, 22);
        w.Bind(name, c);
        return c;
    }
    QScrollBar* Bar(const char* name, int x, int y, int width) const {
        auto* s = new QScrollBar(Qt::Horizontal, parent);
        s->setObjectName(name);
        s->setGeometry(x, y, width, 18);
        w.Bind(name, s);
        return s;
    }
};

// What the user did, run on the core; then the window closes (the core said so) or shows the
// outcome. Nothing runs while a build does.
template <class Core>
void RunOnCore(QWidget& window, Core* core, const StackedModelWindowContext& ctx,
               const std::function<void(ControlModel&)>& action, const std::function<void()>& sync) {
    // An action that arrives during a build is dropped, not queued, and neither the menu nor the
    // widgets are refreshed for it.
    if (!core || core->Running) return;
    // An exception ends the action, not the refresh: the steps below still run, so the window
    // shows how far the core got.
    try {
        action(core->Controls);
    } catch (const std::exception& e) {
        if (ctx.ReportException) ctx.ReportException(e.what());
    }
    if (ctx.MenuChanged) ctx.MenuChanged();
    // close() sends the window a close event, which ends in CloseCore and frees the core. Nothing
    // after this point may use core, hence the return before sync.
    if (core->Closed) {
        window.close();
        return;
    }
    sync();
}

// The close of the window: refused while a build runs; else the core closes and goes.
template <class Core>
void CloseCore(QCloseEvent* event, Core*& core, std::unique_ptr<Core>& slot, const StackedModelWindowContext& ctx) {
    if (core) {
        // Starts as true so that a FormClose that throws still lets the window go; a returned
        // false alone keeps it open.
        bool closed = true;
        try {
            closed = core->FormClose();
        } catch (const std::exception& e) {
            if (ctx.ReportException) ctx.ReportException(e.what());
        }
        if (!closed) {
            event->ignore();
            return;
        }
        // core refers to the window's own core_ member, so this makes Core() and the model lookup
        // yield null before the object is destroyed. A later close event then skips this block and
        // is simply accepted.
        core = nullptr;
        slot.reset();
        if (ctx.MenuChanged) ctx.MenuChanged();
    }
    event->accept();
}

// Sets how far the arrows (small) and a click beside the slider (large) move the bar. The bar is
// found by object name, so renaming "ScrollBar1" would silently leave Qt's default steps in place.
void ShowSteps(QWidget& window, int small, int large) {
    if (auto* bar = window.findChild<QScrollBar*>("ScrollBar1")) {
        bar->setSingleStep(small);
        bar->setPageStep(large);
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Form170
// ---------------------------------------------------------------------------------------------

TForm170::TForm170(StackedModelWindowContext context, QWidget* parent)
    : QWidget(parent, kToolWindow), ctx_(std::move(context)), core_(ctx_.windows.Form170.get()) {
    // Qt deletes the window after an accepted close, so a pointer to it must not be used beyond
    // that. A refused close leaves it alive.
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFormWindow(this, "Form170", "Make Model by Unit Stacking");
    setFixedSize(1192, 600);
    // The model is looked up through core_ on each call, so it becomes null once the window has
    // closed. Changes to bound widgets come back through Handle.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return core_ ? &core_->Controls : nullptr; },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
    const Layout l{this, *widgets_};
    l.Label("This tool assists you in making oligomeric structure for ELG calculation.", 8, 6, 520);
    l.Label("Up to 4 different molecules can be set as units.", 8, 24, 520);
    auto* red = l.Label("Be sure to load a molecule to Vexel, just before setting the molecule to an unit.", 8, 44, 540);
    red->setStyleSheet("color: red");
    l.Label("Number of H atom(s) to be removed for making UM ( RemH )", 8, 70, 380);
    l.Combo("ComboBox2", 392, 68, 70);
    l.Label("e.g., methane cluster ( non-bonding system ) : 0,   polyethylene from ethane : 2,   DNA from base pair : 4",
            8, 92, 560, 34);
    l.Label("Capping H atoms ( in blue or red circle ) should be the last 2, 4 or 2*n  in the unit structure according "
            "to RemH. ",
            8, 126, 560, 34);
    l.Label("However, RemH is not necessarily restricted to 0, 2, 4, it can be 2*n (n=3, 4, 5 ...) in general, e.g. "
            "Nanotube.",
            8, 160, 560, 34);
    l.Label("During stacking process, three intermediate units, i.e., U0, UM, UL will be prepared from the loaded "
            "unit.  ",
            8, 194, 560, 34);
    l.Label("When RemH = 0, \r\nU0 = UM = UL and\r\nthese are Unit itself", 576, 70, 140, 54);
    // Row n uses the names numbered n + 1: n = 2 places Button3 at y = 292 and Edit3 at 293.
    for (int n = 0; n < 4; ++n) {
        const std::string button = "Button" + std::to_string(n + 1), edit = "Edit" + std::to_string(n + 1);
        l.Button(button.c_str(), 8, 236 + 28 * n, 100);
        l.Edit(edit.c_str(), 116, 237 + 28 * n, 260);
    }
    l.Box("CheckBox4", 8, 352, 260);
    l.Label("Bond Type between Units", 8, 380, 170);
    l.Combo("ComboBox3", 180, 378, 90);
    l.Label("Translation in Z direction", 8, 410, 170);
    l.Edit("Edit5", 180, 408, 90);
    // \xC5 is the Latin-1 byte of the angstrom sign, which Label decodes with fromLatin1; the same
    // sign stored as UTF-8 would come out as two characters. The space after it also ends the hex
    // escape.
    l.Label("( \xC5 )", 276, 410, 40);
    l.Label("Rotation Angle", 8, 440, 100);
    l.Bar("ScrollBar1", 110, 440, 200);
    l.Edit("Edit6", 316, 438, 60);
    l.Label("( deg )", 380, 440, 50);
    l.Box("CheckBox1", 110, 462, 160);
    l.Label("While stacking, rotation will be performed accumulatively ", 8, 486, 380);
    l.Label("around Z-axis ( RemH = 0 or 4 only)", 8, 504, 380);
    l.Label("Number of Stacks", 8, 530, 120);
    l.Combo("ComboBox1", 130, 528, 80);
    l.Label("Base Name of Output", 8, 558, 140);
    l.Edit("Edit7", 150, 556, 240);
    l.Label("Stacking Order", 600, 128, 120);
    // The grid is not bound to the control model. SyncGrid fills it, and the handler below takes
    // the edits back.
    StringGrid1 = new QTableWidget(this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->setGeometry(600, 148, 200, 260);
    StringGrid1->setColumnCount(2);
    StringGrid1->setHorizontalHeaderLabels({"   ", "Unit #"});
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    // itemChanged also fires when SyncGrid puts in items, so syncingGrid_ keeps those from being
    // written back as edits. Only column 1 holds user input, and the row is checked against
    // GridUnits before writing. The text goes to the core as Latin-1, so characters outside that
    // set are lost. This path bypasses Handle: no menu refresh or Sync follows.
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (syncingGrid_ || !core_ || item->column() != 1) return;
        const size_t row = static_cast<size_t>(item->row());
        if (row < core_->GridUnits.size()) core_->GridUnits[row] = item->text().toLatin1().toStdString();
    });
    l.Label("U0 (UM)m UL", 600, 410, 200);
    l.Button("Button8", 600, 432, 96);
    l.Button("Button7", 704, 432, 96);
    l.Button("Button9", 600, 462, 96);
    l.Button("Button10", 704, 462, 96);
    l.Label("Resultant stacked model will be saved as ", 420, 500, 390);
    l.Label("GAMESS/Gaussian input and Free Format XYZ file.", 420, 518, 390);
    l.Label("(Gaussian input is just for checking with GaussView)", 420, 536, 390);
    l.Button("Button5", 420, 562, 250);
    l.Button("Button6", 700, 562, 100);
    // The two examples of how the caps are numbered, and where to find the translation and
    // the rotation.
    const int px = 824;
    int py = 8;
    for (int remH : {2, 4}) {
        // remH is captured by value because the picture function can be called after this pass of
        // the loop has ended.
        auto* picture = new PixelDrawingBox(this, [remH] { return StackingExamplePicture(remH); });
        picture->setGeometry(px, py, StackingExample::Width, StackingExample::Height);
        l.Label(remH == 2 ? "RemH = 2" : "RemH = 4", px + StackingExample::Width / 2 - 30, py + StackingExample::Height + 2,
                80);
        // The 28 pixels below a picture hold its caption (2 of gap, 18 of height) and 8 of space.
        // After both pictures py is 64 plus twice the picture height, where the hints begin.
        py += StackingExample::Height + 28;
    }
    l.Label("To find the translation and the rotation angle, the menu commands", px, py, 360);
    l.Label("\"Load and Append Another Molecule\" (File) and \"Adjust Position/Tilting Angle\" (Utilities)", px, py + 18,
            360, 34);
    l.Label("will help you to determine this value.", px, py + 52, 360);
    // Must stay last: Sync uses StringGrid1 and looks for ScrollBar1, so both have to exist by
    // now.
    Sync();
}

TForm170::~TForm170() = default;

void TForm170::Handle(const std::function<void(ControlModel&)>& action) {
    RunOnCore(*this, core_, ctx_, action, [this] { Sync(); });
}

// Rebuilds the whole grid from the core. It does not test core_, so it may be called only where
// core_ is known to be set, as in Sync. Items just typed by the user are replaced too.
void TForm170::SyncGrid() {
    syncingGrid_ = true;
    // GridUnits sets the number of rows, so GridParts must have at least as many entries. With no
    // units the grid becomes empty.
    const int rows = static_cast<int>(core_->GridUnits.size());
    StringGrid1->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto* part = new QTableWidgetItem(Q(core_->GridParts[static_cast<size_t>(r)]));
        // Makes the first column read-only; it names the part, and the change handler ignores that
        // column.
        part->setFlags(part->flags() & ~Qt::ItemIsEditable);
        // The table takes ownership of the new item and deletes the one that was in the cell, so
        // repeated syncs do not pile up items.
        StringGrid1->setItem(r, 0, part);
        StringGrid1->setItem(r, 1, new QTableWidgetItem(Q(core_->GridUnits[static_cast<size_t>(r)])));
    }
    syncingGrid_ = false;
}

void TForm170::Sync() {
    if (!core_) return;
    widgets_->Sync();
    ShowSteps(*this, core_->SmallChange, core_->LargeChange);
    SyncGrid();
    setWindowTitle(Q(core_->Caption));
}

// Passes core_ and its owning slot by reference, so that CloseCore can empty both.
void TForm170::closeEvent(QCloseEvent* event) { CloseCore(event, core_, ctx_.windows.Form170, ctx_); }

// ---------------------------------------------------------------------------------------------
// Form169
// ---------------------------------------------------------------------------------------------

TForm169::TForm169(StackedModelWindowContext context, QWidget* parent)
    : QWidget(parent, kToolWindow), ctx_(std::move(context)), core_(ctx_.windows.Form169.get()) {
    // As with TForm170, the window is deleted once its close is accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFormWindow(this, "Form169", "Clip Unit Structure out of Polymer and Make Model by Unit Stacking");
    setFixedSize(600, 617);
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return core_ ? &core_->Controls : nullptr; },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
    const Layout l{this, *widgets_};
    // The example the captions refer to ("e.g.", "(H)", "in the above example"); the captions
    // are laid over it at the places the picture leaves for them.
    constexpr int px = 8, py = 4;
    Image1 = new PixelDrawingBox(this, [] { return ClipUnitExamplePicture(); });
    Image1->setObjectName("Image1");
    Image1->setGeometry(px, py, ClipUnitExample::Width, ClipUnitExample::Height);
    // The spots are measured inside the picture, so its own offset of (8, 4) is added: a spot at
    // (10, 20) lands at (18, 24) in the window. The labels are siblings of Image1 created after
    // it, and therefore drawn on top.
    auto over = [&](const char* text, PictureSpot at, int width) {
        return l.Label(text, px + at.x, py + at.y, width);
    };
    over("e.g.", ClipUnitExample::ForExample, 30);
    over("(H)", ClipUnitExample::UnderFrozenCap, 24)->setStyleSheet("color: blue");
    over(" :  capping H of frozen side", ClipUnitExample::FrozenLegend, 220);
    over(" :  capping H of active side", ClipUnitExample::ActiveLegend, 220);
    // Everything below follows the picture's height H. The last row, the buttons, starts at H +
    // 326 and ends at H + 350, so H can be at most 267 if they are to fit in the fixed height of
    // 617.
    int y = py + ClipUnitExample::Height + 8;
    l.Label("Capping H of frozen side", 8, y + 2, 200);
    l.Combo("ComboBox5", 210, y, 80);
    l.Label("Number of atoms in the unit", 300, y + 2, 180);
    l.Edit("Edit5", 480, y, 80);
    y += 28;
    // The reference-atom blocks stand on framed panels.
    auto panel = [this](const char* name, int top, int height) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setFrameShape(QFrame::StyledPanel);
        f->setGeometry(4, top, 592, height);
        return f;
    };
    // Positions in p1 count from the panel's corner: Edit3 at (206, 42) appears at (210, y + 42)
    // in the window. The names still go into the same model as the rest.
    const Layout p1{panel("Panel1", y, 68), *widgets_};
    p1.Label("Reference Atom (1) to determine Translation Vector", 4, 4, 400);
    p1.Combo("ComboBox1", 406, 2, 80);
    p1.Label("Translation will be performed along Z-axis.", 4, 22, 400);
    p1.Label("Translation in Z direction", 4, 44, 200);
    p1.Edit("Edit3", 206, 42, 90);
    p1.Label(" ( \xC5 )", 300, 44, 40);
    y += 74;
    l.Label("Reference Atom (2) for X-axis Determination", 8, y + 2, 400);
    l.Combo("ComboBox2", 410, y, 80);
    l.Label("Atom (2) will be placed in the ZX-plane.", 8, y + 22, 400);
    y += 46;
    // Works like p1. The panel is 50 high and y then moves on by 54, which leaves 4 pixels before
    // CheckBox1.
    const Layout p2{panel("Panel2", y, 50), *widgets_};
    p2.Label("Reference Atom (3) to determine Bond Length of Capping Hydrogen", 4, 4, 400);
    p2.Combo("ComboBox3", 406, 2, 80);
    p2.Label("Bond Length (1-7(H) and 4-8(H) length in the above example)", 4, 28, 400);
    p2.Edit("Edit4", 406, 26, 80);
    y += 54;
    l.Box("CheckBox1", 8, y, 400);
    y += 26;
    l.Label("The Number of Stacks", 8, y + 2, 200);
    l.Combo("ComboBox4", 210, y, 80);
    l.Label("Bond Type between Units", 300, y + 2, 170);
    l.Combo("ComboBox6", 470, y, 90);
    y += 28;
    l.Label("Base Name of Output", 8, y + 2, 200);
    l.Edit("Edit2", 210, y, 280);
    y += 28;
    l.Box("CheckBox2", 8, y, 300);
    y += 30;
    l.Button("Button1", 8, y, 250);
    l.Button("Button2", 480, y, 100);
    // The rotation controls lie below the visible client area, out of the user's sight; the
    // build reads none of them.
    for (QWidget* unseen : std::initializer_list<QWidget*>{
             l.Label("Rotation Angle", 8, 624, 100), l.Bar("ScrollBar1", 110, 624, 200), l.Edit("Edit1", 316, 622, 60),
             l.Label("degrees", 380, 624, 60), l.Box("CheckBox3", 440, 624, 60),
             l.Label("Rotation will be performed accumulatively around Z-axis.", 8, 648, 400)})
        unseen->hide();
    // Comes after all widgets are made, the hidden ones included, because they are bound by name
    // as well.
    Sync();
}

TForm169::~TForm169() = default;

void TForm169::Handle(const std::function<void(ControlModel&)>& action) {
    RunOnCore(*this, core_, ctx_, action, [this] { Sync(); });
}

void TForm169::Sync() {
    if (!core_) return;
    widgets_->Sync();
    // ScrollBar1 is hidden here, but findChild looks at names and not at visibility, so its steps
    // are still set.
    ShowSteps(*this, core_->SmallChange, core_->LargeChange);
    setWindowTitle(Q(core_->Caption));
}

// Uses the same closing steps as TForm170, with this window's own core and slot.
void TForm169::closeEvent(QCloseEvent* event) { CloseCore(event, core_, ctx_.windows.Form169, ctx_); }

}  // namespace vexel
