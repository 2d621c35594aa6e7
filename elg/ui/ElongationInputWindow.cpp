/*
 * Builds a fixed-size input window from hand-placed widgets and ties the input ones by name to the
 * control model of a core that the context's windows own. A change in a bound widget arrives in
 * Handle, which runs it on the core, lets the main window refresh its menu, and then either closes
 * the window or shows the core's state again with Sync. closeEvent asks the core first and, once
 * it agrees, clears core_ and frees the core. From then on Handle and Sync do nothing.
 */
#include "elg/ui/ElongationInputWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <vector>

#include "elg/ElgFragmentationEngine.h"
#include "platform/ui/ControlModelWidgets.h"

namespace vexel {

namespace {

// Reads each byte as one Latin-1 character, so byte 0xC5 becomes U+00C5. The length is passed
// along, so a zero byte inside the text does not cut it short.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

// core_ is read from ctx_, because the parameter has been moved from by then; this relies on ctx_
// being declared before core_. The core must already stand in windows.Form166, else core_ is null
// and the window ignores what the user does.
TForm166::TForm166(ElongationWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ctx_(std::move(context)), core_(ctx_.windows.Form166.get()) {
    setAttribute(Qt::WA_DeleteOnClose);
    SetUpFormWindow(this, "Form166", "Elongation Method Input");
    setFixedSize(760, 560);
    // The first function looks at core_ on each call, so after the close it yields null and not a
    // pointer into the freed core.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return core_ ? &core_->Controls : nullptr; },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
    ControlModelWidgets& w = *widgets_;
    auto button = [&](const char* name, int x, int y, int width) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        b->setGeometry(x, y, width, 24);
        w.Bind(name, b);
        return b;
    };
    auto box = [&](const char* name, int x, int y, int width) {
        auto* b = new QCheckBox(this);
        b->setObjectName(name);
        b->setGeometry(x, y, width, 20);
        w.Bind(name, b);
        return b;
    };
    auto label = [&](const char* text, int x, int y, int width) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setGeometry(x, y, width, 18);
        return l;
    };
    auto edit = [&](const char* name, int x, int y, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        e->setGeometry(x, y, width, 22);
        w.Bind(name, e);
        return e;
    };
    // A caption and its field take 190 pixels together: the column at 260 ends at 450, 20 short of
    // the next one at 470. The caption sits 3 lower to line up with the text of the taller field.
    auto combo = [&](const char* caption, const char* name, int x, int y) {
        label(caption, x, y + 3, 96);
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(true);
        c->setGeometry(x + 98, y, 92, 22);
        w.Bind(name, c);
        return c;
    };
    // Steps and fractioning points (left column).
    Button1 = button("Button1", 8, 8, 236);
    button("Button7", 8, 40, 76);
    button("Button8", 88, 40, 76);
    button("Button9", 168, 40, 76);
    Button10 = button("Button10", 8, 68, 236);
    label("BDA", 8, 103, 30)->setToolTip("Bond-Detached Atom");
    edit("Edit1", 40, 100, 64)->setToolTip("Bond-Detached Atom");
    label("BAA", 124, 103, 30)->setToolTip("Bond-Attached Atom");
    edit("Edit2", 156, 100, 64)->setToolTip("Bond-Attached Atom");
    Button2 = button("Button2", 8, 128, 76);
    Button3 = button("Button3", 88, 128, 76);
    Button4 = button("Button4", 168, 128, 76);
    button("Button11", 8, 160, 116);
    button("Button12", 128, 160, 116);
    Button5 = button("Button5", 8, 192, 236);
    Button5->setToolTip(
        "In some cases, atom numbering is not necessarily serial in each group.\nTo make it serial using each group "
        "member found, \nopen \"Reassign Atom Numbers\" in the Utilities Menu in advance.");
    // Made without label(), which sets no object name and binds nothing; this text belongs to the
    // control model.
    auto* l23 = new QLabel(this);
    l23->setObjectName("Label23");
    l23->setWordWrap(true);
    l23->setGeometry(8, 220, 236, 34);
    w.Bind("Label23", l23);
    Button6 = button("Button6", 8, 260, 236);
    Button13 = button("Button13", 8, 292, 236);
    // Options of the fractioning-point steps.
    box("CheckBox12", 8, 330, 236);
    box("CheckBox3", 8, 352, 236);
    box("CheckBox4", 8, 374, 236);
    box("CheckBox5", 8, 396, 236);
    box("CheckBox6", 8, 418, 236);
    box("CheckBox7", 8, 440, 236);
    box("CheckBox8", 8, 462, 236);
    box("CheckBox9", 8, 484, 236);
    box("CheckBox10", 8, 506, 300);
    auto* size = new QGroupBox(" Unit Size (*) ", this);
    size->setObjectName("RadioGroup1");
    // Below DIFFSP and DIFFS, which end the column of lists above it.
    size->setGeometry(260, 346, 180, 90);
    std::vector<QRadioButton*> sizes;
    for (int i = 0; i < 6; ++i) {
        auto* r = new QRadioButton(QString::number(i + 1), size);
        // Three buttons to a row: i = 4, shown as "5", falls in column 1 of row 1, at x = 66, y =
        // 50. The list keeps this order, so index 0 stands for size 1.
        r->setGeometry(10 + 56 * (i % 3), 22 + 28 * (i / 3), 50, 20);
        sizes.push_back(r);
    }
    w.BindGroup("RadioGroup1", sizes);
    label("(*) residue(s) per unit", 260, 440, 180);
    // The input options (right columns).
    int y = 8;
    // The name picks the control in the model, the place in the list only the row on screen.
    // Thirteen rows of 24 take y from 8 to 320; the two boxes there end at 340, just above the
    // group box at 346, so a further row would run into it.
    for (auto [caption, name] : std::vector<std::pair<const char*, const char*>>{
             {"ICHARG", "ComboBox2"}, {"MULT", "ComboBox3"}, {"DFTTYP", "ComboBox4"}, {"SCFTYP", "ComboBox12"},
             {"RUNTYP", "ComboBox13"}, {"MAXIT", "ComboBox14"}, {"OPTTOL 10**-", "ComboBox5"}, {"NSTEP", "ComboBox6"},
             {"GBASIS", "ComboBox7"}, {"NGAUSS", "ComboBox11"}, {"NDFUNC", "ComboBox8"}, {"NPFUNC", "ComboBox9"},
             {"NFFUNC", "ComboBox10"}}) {
        combo(caption, name, 260, y);
        y += 24;
    }
    box("CheckBox1", 260, y, 90);
    box("CheckBox2", 356, y, 90);
    y = 8;
    for (auto [caption, name] : std::vector<std::pair<const char*, const char*>>{{"CONV 1.0D-", "ComboBox16"},
                                                                                  {"NELONG", "ComboBox15"},
                                                                                  {"NTMLB", "ComboBox17"},
                                                                                  {"NBUNT", "ComboBox1"},
                                                                                  {"NSTP", "ComboBox18"},
                                                                                  {"NTSTP", "ComboBox19"}}) {
        combo(caption, name, 470, y);
        y += 24;
    }
    label("MEMORY", 470, y + 3, 96);
    edit("Edit4", 568, y, 180);
    y += 28;
    box("CheckBox13", 470, y, 90);
    box("CheckBox11", 566, y, 90);
    y += 28;
    label("Comment", 470, y + 3, 96);
    edit("Edit3", 470, y + 22, 280);
    // Comes after the last binding, so this one pass covers the whole window. The title is not
    // touched here; TForm166::Sync sets it.
    w.Sync();
}

TForm166::~TForm166() = default;

void TForm166::Handle(const std::function<void(ControlModel&)>& action) {
    // The unit definition lets the message loop run: nothing else starts meanwhile.
    if (!core_ || core_->Running) return;
    // A failed action is reported and goes no further up. The menu and the widgets are still
    // refreshed below, so they show whatever state the core had reached.
    try {
        action(core_->Controls);
    } catch (const std::exception& e) {
        if (ctx_.ReportException) ctx_.ReportException(e.what());
    }
    if (ctx_.MenuChanged) ctx_.MenuChanged();
    // close() leads to closeEvent, which hands ElgFormClose a core that is already marked Closed
    // and then clears core_. Returning here skips a Sync that would have nothing to show.
    if (core_ && core_->Closed) {
        close();
        return;
    }
    Sync();
}

void TForm166::Sync() {
    if (!core_) return;
    widgets_->Sync();
    setWindowTitle(Q(core_->Caption));
}

void TForm166::closeEvent(QCloseEvent* event) {
    if (core_) {
        bool closed = false;
        try {
            closed = ElgFormClose(*core_);
        } catch (const std::exception& e) {
            // A core that fails while closing counts as closed; otherwise the user could not get
            // rid of the window.
            if (ctx_.ReportException) ctx_.ReportException(e.what());
            closed = true;
        }
        if (!closed) {  // "Find Unit Member" is still running
            event->ignore();
            return;
        }
        // Cleared before the core is freed, so nothing that runs during the destruction can reach
        // it through this window. MenuChanged comes last and finds the slot already empty.
        core_ = nullptr;
        ctx_.windows.Form166.reset();
        if (ctx_.MenuChanged) ctx_.MenuChanged();
    }
    event->accept();
}

}  // namespace vexel
