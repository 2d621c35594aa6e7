/*
 * Builds the GAMESS options window in code and keeps it in step with a GamessOptions core that
 * holds the control states and rules. A user signal goes through Handle, which runs the rule on
 * the core and then calls Sync to write the core's state back into the widgets, so no widget
 * decides anything itself. The core reaches the window through hooks in its env for the preview,
 * the MCSCF and scan windows and the job. The core belongs to the shared job state; closing the
 * window closes the companions first and then releases it.
 */
#include "jobs/ui/GamessOptionsWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

#include <exception>

#include "jobs/GamessOptionRules.h"
#include "jobs/GamessOptionsOpening.h"
#include "platform/ui/ControlModelWidgets.h"
#include "jobs/ui/GamessPreviewWindow.h"
#include "jobs/ui/McscfOptionsWindow.h"
#include "jobs/ui/ZMatrixScanWindow.h"

namespace vexel {

namespace {

// Q and S map one byte to one Latin-1 character, so the model's strings survive the trip to Qt and
// back byte for byte. Typed characters outside Latin-1 have no byte here and are not kept as
// typed.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

// A row is 2 pixels taller than a control, which is the gap between stacked controls. Group
// heights below are fixed numbers worked out from these two: four rows end at 16 + 3 * 22 + 20 =
// 102, inside the 108 of $CONTRL.
constexpr int kRow = 22;     // one row of controls
constexpr int kHeight = 20;  // a control's height

QLabel* StaticLabel(QWidget* parent, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setGeometry(x, y, w, kHeight);
    return l;
}

// Returns the widget with its own type, so a call can create, place and store a control in one
// expression.
template <class W>
W* Place(W* w, int x, int y, int width, int height = kHeight) {
    w->setGeometry(x, y, width, height);
    return w;
}

// Editable, so a value outside the list can be typed. NoInsert keeps typed text from becoming a
// new item: the index sent to the model on a selection must still count the model's items. Bind
// also relies on the list being editable, since it connects to its line edit.
QComboBox* Combo(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMaxVisibleItems(16);
    return Place(c, x, y, w);
}

QLineEdit* LineEdit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    return Place(e, x, y, w);
}

QCheckBox* Check(QWidget* parent, const char* name, int x, int y, int w) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    return Place(c, x, y, w);
}

QPushButton* Push(QWidget* parent, const char* name, int x, int y, int w, int h = 24) {
    auto* b = new QPushButton(parent);
    b->setObjectName(name);
    return Place(b, x, y, w, h);
}

QLabel* NamedLabel(QWidget* parent, const char* name, int x, int y, int w) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    return Place(l, x, y, w);
}

QGroupBox* Group(QWidget* parent, const char* caption, int x, int y, int w, int h) {
    auto* g = new QGroupBox(QString::fromLatin1(caption), parent);
    g->setGeometry(x, y, w, h);
    return g;
}

// Row r of a group box.
int RowY(int r) { return 16 + r * kRow; }

// Takes the colour as 0xRRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
QColor Rgb(int color) { return QColor((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF); }

// A label's own colour; without one it takes the window's, greyed when disabled.
void SetFontColor(QLabel* l, int color) {
    // An empty palette drops what an earlier call set, so the label inherits from its parent
    // again.
    if (color < 0) {
        l->setPalette(QPalette());
        return;
    }
    // Starts from the label's present palette and changes only the active and inactive groups. The
    // disabled group stays as it was, which keeps the grey of a disabled label.
    QPalette p = l->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, Rgb(color));
    p.setColor(QPalette::Inactive, QPalette::WindowText, Rgb(color));
    l->setPalette(p);
}

}  // namespace

// The core is taken from ctx_, not from context, which has been moved from by then; ctx_ therefore
// has to be initialised before core_. core_ is a plain pointer to an object the job state holds,
// and it may be null: the window is then built but shows and runs nothing. Build has to come
// before Sync, because Sync walks the widget map that Build fills.
TForm12::TForm12(GamessOptionsWindowContext context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      ctx_(std::move(context)), core_(ctx_.jobs.Form12.get()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form12");
    QFont f("Arial");
    f.setPixelSize(12);
    setFont(f);
    Build();
    if (core_) {
        // These hooks are how the core's rules ask for something only a window can do. They
        // capture this window, so they are meant for use while it is open.
        core_->env.PreviewInput = [this] { OpenPreview(); };
        core_->env.ShowMCSCFOptions = [this] { ShowMCSCFOptions(); };
        core_->env.PesScan = [this] { OpenPesScan(); };
        // Installed only when the context supplies the action; otherwise the env keeps whatever it
        // had.
        if (ctx_.Execute) core_->env.Execute = [this] { RunJob(); };
        if (ctx_.MonitorEnergy)
            core_->env.MonitorEnergy = [this] {
                if (core_) ctx_.MonitorEnergy(*core_);
            };
    }
    Sync();
}

TForm12::~TForm12() = default;

// Runs the job through the context and passes it a callback for the waiting time. The callback
// holds the local flag by reference, so it must not be called after Execute returns.
void TForm12::RunJob() {
    if (!core_ || !ctx_.Execute) return;
    bool shown = false;
    ctx_.Execute(*core_, [this, &shown] {
        // The buttons of a running job: Monitor on, Execute, Close and Preview off.
        if (!shown) {
            // Set before the work below, so the menu and buttons are refreshed once per job and
            // not on each wait call.
            shown = true;
            if (ctx_.MenuChanged) ctx_.MenuChanged();
            Sync();
        }
        // Keeps the windows painting and the Monitor button usable during the wait. Events
        // delivered here can re-enter Handle and closeEvent while Execute is still on the stack,
        // which is why closeEvent refuses to close during a job.
        QCoreApplication::processEvents();
    });
}

// One preview at a time. The form is opened before a window exists for it, so when Open reports
// false the form is simply destroyed and nothing appears.
void TForm12::OpenPreview() {
    if (!core_ || Form57) return;
    auto preview = std::make_unique<GamessPreviewForm>(*core_);
    if (!preview->Open()) return;
    Form57 = new TForm57(std::move(preview), [this] { Sync(); }, this);
    Form57->show();
}

// A second request raises the window already open instead of making another on the same core. The
// Sync callback lets the companion refresh this window after it has changed the shared options.
void TForm12::ShowMCSCFOptions() {
    if (!core_) return;
    if (Form34) {
        Form34->raise();
        return;
    }
    auto mcscf = std::make_unique<McscfOptions>(*core_);
    mcscf->Open();
    Form34 = new TForm34(std::move(mcscf), [this] { Sync(); }, ctx_.ReportException, this);
    Form34->show();
}

// Works like ShowMCSCFOptions but also needs the selected Z-matrix atom, which the context gives
// as a pointer and the scan gets dereferenced; without it no scan window opens.
void TForm12::OpenPesScan() {
    if (!core_ || !ctx_.ZMatSelAtom) return;
    if (Form86) {
        Form86->raise();
        return;
    }
    auto scan = std::make_unique<ZMatrixScanForm>(ZMatrixScanEnv{*core_, *ctx_.ZMatSelAtom});
    Form86 = new TForm86(std::move(scan), [this] { Sync(); }, ctx_.ReportException, this);
    Form86->show();
    // Redraws the model view once the scan window is up.
    if (core_->env.Paint) core_->env.Paint();
}

// Creates the controls at fixed pixel positions and registers those the model drives. The columns
// fit with little to spare: a first-column list ends at 4 + 50 + 88 = 142, just before the second
// column at 144, and a third-column list ends at 256 + 52 + 72 = 380 in a group 384 wide. Widening
// a control means checking its neighbour.
void TForm12::Build() {
    // The label x of the three columns of a group, their label widths and list widths: the first
    // column holds the longest values (RUNTYP "SADPOINT", LOCAL "RUEDNBRG").
    const int col[3] = {4, 144, 256};
    // ---- The part shown at first ----
    Label10 = NamedLabel(this, "Label10", 8, 4, 220);
    CheckBox12 = Check(this, "CheckBox12", 290, 4, 100);

    QGroupBox* contrl = Group(this, "$CONTRL", 4, 24, 384, 108);
    StaticLabel(contrl, "ICHARG", col[0], RowY(0), 50);
    ComboBox1 = Combo(contrl, "ComboBox1", col[0] + 50, RowY(0), 88);
    StaticLabel(contrl, "MULT", col[1], RowY(0), 52);
    ComboBox2 = Combo(contrl, "ComboBox2", col[1] + 52, RowY(0), 56);
    StaticLabel(contrl, "SCFTYP", col[2], RowY(0), 52);
    ComboBox3 = Combo(contrl, "ComboBox3", col[2] + 52, RowY(0), 72);
    StaticLabel(contrl, "RUNTYP", col[0], RowY(1), 50);
    ComboBox4 = Combo(contrl, "ComboBox4", col[0] + 50, RowY(1), 88);
    StaticLabel(contrl, "MAXIT", col[1], RowY(1), 52);
    ComboBox5 = Combo(contrl, "ComboBox5", col[1] + 52, RowY(1), 56);
    StaticLabel(contrl, "EXETYP", col[2], RowY(1), 52);
    ComboBox10 = Combo(contrl, "ComboBox10", col[2] + 52, RowY(1), 72);
    StaticLabel(contrl, "LOCAL", col[0], RowY(2), 50);
    ComboBox13 = Combo(contrl, "ComboBox13", col[0] + 50, RowY(2), 88);
    StaticLabel(contrl, "IREST", col[1], RowY(2), 52);
    ComboBox15 = Combo(contrl, "ComboBox15", col[1] + 52, RowY(2), 56);
    CheckBox7 = Check(contrl, "CheckBox7", col[2], RowY(2), 120);
    StaticLabel(contrl, "DFTTYP", col[0], RowY(3), 50);
    // May run past the first column, to 154, because nothing else stands in this row.
    ComboBox18 = Combo(contrl, "ComboBox18", col[0] + 50, RowY(3), 100);

    QGroupBox* basis = Group(this, "$BASIS", 4, 134, 384, 64);
    StaticLabel(basis, "GBASIS", col[0], RowY(0), 50);
    ComboBox8 = Combo(basis, "ComboBox8", col[0] + 50, RowY(0), 88);
    StaticLabel(basis, "NGAUSS", col[1], RowY(0), 52);
    ComboBox9 = Combo(basis, "ComboBox9", col[1] + 52, RowY(0), 56);
    CheckBox3 = Check(basis, "CheckBox3", col[2], RowY(0), 64);
    CheckBox4 = Check(basis, "CheckBox4", col[2] + 66, RowY(0), 60);
    // Starts one pixel further left and is one wider than its neighbours, so it still ends at 54,
    // where the list begins.
    StaticLabel(basis, "NDFUNC", col[0] - 1, RowY(1), 51);
    ComboBox23 = Combo(basis, "ComboBox23", col[0] + 50, RowY(1), 88);
    StaticLabel(basis, "NFFUNC", col[1], RowY(1), 52);
    ComboBox24 = Combo(basis, "ComboBox24", col[1] + 52, RowY(1), 56);
    StaticLabel(basis, "NPFUNC", col[2], RowY(1), 52);
    ComboBox25 = Combo(basis, "ComboBox25", col[2] + 52, RowY(1), 72);

    QGroupBox* statpt = Group(this, "$STATPT", 4, 200, 384, 130);
    StaticLabel(statpt, "OPTTOL   10**-", col[0], RowY(0), 86);
    ComboBox6 = Combo(statpt, "ComboBox6", col[0] + 86, RowY(0), 52);
    StaticLabel(statpt, "NSTEP", col[1], RowY(0), 52);
    ComboBox7 = Combo(statpt, "ComboBox7", col[1] + 52, RowY(0), 56);
    StaticLabel(statpt, "METHOD", col[2], RowY(0), 52);
    ComboBox19 = Combo(statpt, "ComboBox19", col[2] + 52, RowY(0), 72);
    StaticLabel(statpt, "HESS", col[0], RowY(1), 50);
    ComboBox22 = Combo(statpt, "ComboBox22", col[0] + 50, RowY(1), 88);
    StaticLabel(statpt, "IFOLOW", col[1], RowY(1), 52);
    Edit6 = LineEdit(statpt, "Edit6", col[1] + 52, RowY(1), 56);
    CheckBox5 = Check(statpt, "CheckBox5", col[2], RowY(1), 126);
    CheckBox6 = Check(statpt, "CheckBox6", col[0], RowY(2), 80);
    // Two lines of one note, each as tall as its text.
    StaticLabel(statpt, "[ Format : a serial", col[0], RowY(3), 120)->resize(120, 16);
    // The fourth row would start at 104; moved up by 4 it starts at 100, 2 pixels below the first
    // line of the note, which ends at 82 + 16 = 98.
    StaticLabel(statpt, "number per line ]", col[0], RowY(4) - 4, 120)->resize(120, 16);
    Memo1 = new QPlainTextEdit(statpt);
    Memo1->setObjectName("Memo1");
    // Covers rows 2 to 4 of the group: from 60 to 124, inside its height of 130.
    Place(Memo1, col[1], RowY(2), 106, 64);
    Memo1->setToolTip(
        "Specify the serial number of the atom(s) to be freezed during optimization process.  [ Format : a serial "
        "number per line ]");
    Button10 = Push(statpt, "Button10", col[2], RowY(2), 126);
    // Buttons are 24 high, more than a row. Button10 ends at 60 + 24 = 84, so without the extra 4
    // this one would start at 82 and overlap it.
    Button7 = Push(statpt, "Button7", col[2], RowY(3) + 4, 126);

    QGroupBox* guess = Group(this, "$GUESS", 4, 332, 120, 68);
    StaticLabel(guess, "GUESS", 6, RowY(0), 44);
    ComboBox14 = Combo(guess, "ComboBox14", 6, RowY(1), 106);
    StaticLabel(guess, "( Initial MO )", 50, RowY(0), 66);

    QGroupBox* data = Group(this, "$DATA", 128, 332, 260, 68);
    StaticLabel(data, "GROUP", 6, RowY(0), 46);
    ComboBox27 = Combo(data, "ComboBox27", 52, RowY(0), 64);
    StaticLabel(data, "NAXIS", 124, RowY(0), 42);
    ComboBox28 = Combo(data, "ComboBox28", 166, RowY(0), 50);
    // The two text lines are 14 high and placed to touch: the first runs from 36 to 50, starting
    // where the lists above end, and the second from 50 to 64.
    StaticLabel(data, "Standard orientation is assumed", 6, RowY(1) - 2, 250)->resize(250, 14);
    StaticLabel(data, "for rotation axis and sigma plane.", 6, RowY(1) + 12, 250)->resize(250, 14);

    QGroupBox* cube = Group(this, "$CUBE", 4, 402, 384, 64);
    Label24 = NamedLabel(cube, "Label24", 4, RowY(0), 40);
    ComboBox17 = Combo(cube, "ComboBox17", 44, RowY(0), 80);
    CheckBox1 = Check(cube, "CheckBox1", 130, RowY(0), 78);
    CheckBox2 = Check(cube, "CheckBox2", 210, RowY(0), 68);
    Label23 = NamedLabel(cube, "Label23", 282, RowY(0), 38);
    Edit3 = LineEdit(cube, "Edit3", 320, RowY(0), 58);
    CheckBox8 = Check(cube, "CheckBox8", 4, RowY(1), 70);
    Label48 = NamedLabel(cube, "Label48", 84, RowY(1), 76);
    ComboBox29 = Combo(cube, "ComboBox29", 160, RowY(1), 56);
    Label49 = NamedLabel(cube, "Label49", 226, RowY(1), 70);
    ComboBox30 = Combo(cube, "ComboBox30", 296, RowY(1), 56);

    StaticLabel(this, "DFTB", 8, 472, 36);
    ComboBox35 = Combo(this, "ComboBox35", 44, 472, 110);
    Label37 = NamedLabel(this, "Label37", 8, 494, 290);
    Label39 = NamedLabel(this, "Label39", 298, 494, 90);
    StaticLabel(this, "Base File Name for Input and Output ", 8, 516, 200);
    Edit7 = LineEdit(this, "Edit7", 208, 516, 180);
    Edit7->setToolTip("Base File Name for Gamess Input and Output Files");

    auto* runAs = new QFrame(this);
    runAs->setFrameShape(QFrame::StyledPanel);
    Place(runAs, 4, 540, 384, 44);
    StaticLabel(runAs, "Run GAMESS as", 6, 2, 120);
    RadioButton1 = new QRadioButton(runAs);
    RadioButton1->setObjectName("RadioButton1");
    Place(RadioButton1, 6, 22, 170);
    RadioButton1->setToolTip(
        "Please be sure NOT to quit Vexel while calculating. Optimized geometry (if available) will be immediately "
        "applied to the currend model.");
    RadioButton2 = new QRadioButton(runAs);
    RadioButton2->setObjectName("RadioButton2");
    Place(RadioButton2, 190, 22, 180);
    RadioButton2->setToolTip(
        "You can quit Vexel while calculating. Thus, this mode is highly recommended for time-consuming calculations.");
    // The two buttons are one pair, as the model keeps them; Qt's own grouping would clear the
    // other before the model hears of it.
    RadioButton1->setAutoExclusive(false);
    // With exclusivity off Qt no longer clears the other button, so the pair depends on the Sync
    // after each click to show the model's choice.
    RadioButton2->setAutoExclusive(false);
    CheckBox13 = Check(this, "CheckBox13", 8, 586, 384);

    auto* execPanel = new QFrame(this);
    // Without this the frame would not paint its window colour, and the red edge round Button1
    // would be missing.
    execPanel->setAutoFillBackground(true);
    QPalette red = execPanel->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    execPanel->setPalette(red);
    Place(execPanel, 4, 608, 130, 30);
    // The panel is 130 by 30 and the button 124 by 24, which leaves a 3 pixel red edge on each
    // side.
    Button1 = Push(execPanel, "Button1", 3, 3, 124);
    Button3 = Push(this, "Button3", 140, 611, 120);
    Button2 = Push(this, "Button2", 266, 611, 122);
    Button6 = Push(this, "Button6", 4, 641, 124);
    Button8 = Push(this, "Button8", 132, 641, 130);
    Button9 = Push(this, "Button9", 266, 641, 122);

    // ---- What "More Options" shows: hidden rather than cut off at the narrow width ----
    const int rw = 137;
    // One parent for the whole right-hand part, so Sync can show or hide it with a single call. It
    // starts at 396, to the right of the groups that end at 388, and its height of 576 just holds
    // Button5, which ends at 574.
    MoreOptions = new QWidget(this);
    MoreOptions->setObjectName("MoreOptions");
    Place(MoreOptions, 396, 0, rw, 576);
    QWidget* more = MoreOptions;
    QGroupBox* scf = Group(more, "$SCF", 0, 24, rw, 126);
    StaticLabel(scf, "DAMP", 4, RowY(0), 60);
    ComboBox11 = Combo(scf, "ComboBox11", 64, RowY(0), 70);
    StaticLabel(scf, "SHIFT", 4, RowY(1), 60);
    ComboBox12 = Combo(scf, "ComboBox12", 64, RowY(1), 70);
    StaticLabel(scf, "RSTRCT", 4, RowY(2), 60);
    ComboBox26 = Combo(scf, "ComboBox26", 64, RowY(2), 70);
    Label50 = NamedLabel(scf, "Label50", 2, RowY(3), 66);
    // Begins 4 pixels later than the other lists, to make room for a wider label, and is 4
    // narrower, so the right edges still line up at 134.
    ComboBox31 = Combo(scf, "ComboBox31", 68, RowY(3), 66);
    StaticLabel(scf, "DIRSCF", 4, RowY(4), 60);
    ComboBox34 = Combo(scf, "ComboBox34", 64, RowY(4), 70);

    QGroupBox* system = Group(more, "$SYSTEM", 0, 152, rw, 60);
    StaticLabel(system, "TIMLIM", 4, RowY(0), 60);
    Edit1 = LineEdit(system, "Edit1", 64, RowY(0), 70);
    StaticLabel(system, "MEMORY", 4, RowY(1), 60);
    Edit2 = LineEdit(system, "Edit2", 64, RowY(1), 70);

    QGroupBox* irc = Group(more, "$IRC", 0, 214, rw, 126);
    StaticLabel(irc, "PACE", 4, RowY(0), 60);
    ComboBox16 = Combo(irc, "ComboBox16", 64, RowY(0), 70);
    StaticLabel(irc, "SADDLE", 4, RowY(1), 60);
    ComboBox20 = Combo(irc, "ComboBox20", 64, RowY(1), 70);
    StaticLabel(irc, "FORWRD", 4, RowY(2), 60);
    ComboBox21 = Combo(irc, "ComboBox21", 64, RowY(2), 70);
    StaticLabel(irc, "NPOINT", 4, RowY(3), 60);
    Edit4 = LineEdit(irc, "Edit4", 64, RowY(3), 70);
    StaticLabel(irc, "STRIDE", 4, RowY(4), 60);
    Edit5 = LineEdit(irc, "Edit5", 64, RowY(4), 70);

    StaticLabel(more, "$PCM  SOLVNT", 0, 344, 96);
    ComboBox32 = Combo(more, "ComboBox32", 60, 364, 76);
    CheckBox9 = Check(more, "CheckBox9", 0, 390, rw);
    StaticLabel(more, "NSTATE", 0, 412, 48);
    Edit8 = LineEdit(more, "Edit8", 48, 412, 28);
    StaticLabel(more, "MULT", 78, 412, 38);
    // Ends exactly at the panel's width: 116 + 21 = 137.
    Edit9 = LineEdit(more, "Edit9", 116, 412, 21);

    auto* mp2 = new QFrame(more);
    mp2->setAutoFillBackground(true);
    QPalette white = mp2->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    mp2->setPalette(white);
    Place(mp2, 0, 438, rw, 52);
    CheckBox10 = Check(mp2, "CheckBox10", 4, 2, 120);
    StaticLabel(mp2, "Method", 8, 24, 50);
    ComboBox33 = Combo(mp2, "ComboBox33", 60, 24, 50);

    CheckBox11 = Check(more, "CheckBox11", 0, 490, rw);
    Button4 = Push(more, "Button4", 0, 520, rw);
    Button5 = Push(more, "Button5", 0, 550, rw);

    // The last button row ends at 641 + 24 = 665. The height is fixed here, while the width comes
    // from the core, which Sync combines into the window size.
    height_ = 670;

    // Each name has to be the control's key in the model, since Sync looks the state up by it. A
    // control left out of this list would be neither updated from the model nor heard by it. The
    // fixed captions are left out because nothing changes them.
    for (const auto& [name, widget] :
         std::initializer_list<std::pair<const char*, QWidget*>>{
             {"ComboBox1", ComboBox1},   {"ComboBox2", ComboBox2},   {"ComboBox3", ComboBox3},
             {"ComboBox4", ComboBox4},   {"ComboBox5", ComboBox5},   {"ComboBox10", ComboBox10},
             {"ComboBox13", ComboBox13}, {"ComboBox15", ComboBox15}, {"ComboBox18", ComboBox18},
             {"CheckBox7", CheckBox7},   {"ComboBox6", ComboBox6},   {"ComboBox7", ComboBox7},
             {"ComboBox19", ComboBox19}, {"ComboBox22", ComboBox22}, {"Edit6", Edit6},
             {"CheckBox5", CheckBox5},   {"CheckBox6", CheckBox6},   {"Memo1", Memo1},
             {"Button10", Button10},     {"Button7", Button7},       {"ComboBox8", ComboBox8},
             {"ComboBox9", ComboBox9},   {"ComboBox23", ComboBox23}, {"ComboBox24", ComboBox24},
             {"ComboBox25", ComboBox25}, {"CheckBox3", CheckBox3},   {"CheckBox4", CheckBox4},
             {"ComboBox11", ComboBox11}, {"ComboBox12", ComboBox12}, {"ComboBox26", ComboBox26},
             {"ComboBox31", ComboBox31}, {"ComboBox34", ComboBox34}, {"Label50", Label50},
             {"Edit1", Edit1},           {"Edit2", Edit2},           {"ComboBox14", ComboBox14},
             {"Label24", Label24},       {"ComboBox17", ComboBox17}, {"CheckBox1", CheckBox1},
             {"CheckBox2", CheckBox2},   {"Label23", Label23},       {"Edit3", Edit3},
             {"CheckBox8", CheckBox8},   {"Label48", Label48},       {"ComboBox29", ComboBox29},
             {"Label49", Label49},       {"ComboBox30", ComboBox30}, {"ComboBox16", ComboBox16},
             {"ComboBox20", ComboBox20}, {"ComboBox21", ComboBox21}, {"Edit4", Edit4},
             {"Edit5", Edit5},           {"ComboBox27", ComboBox27}, {"ComboBox28", ComboBox28},
             {"ComboBox35", ComboBox35}, {"ComboBox32", ComboBox32}, {"CheckBox9", CheckBox9},
             {"Edit8", Edit8},           {"Edit9", Edit9},           {"CheckBox10", CheckBox10},
             {"ComboBox33", ComboBox33}, {"CheckBox11", CheckBox11}, {"CheckBox12", CheckBox12},
             {"CheckBox13", CheckBox13}, {"Edit7", Edit7},           {"RadioButton1", RadioButton1},
             {"RadioButton2", RadioButton2}, {"Label37", Label37},   {"Label39", Label39},
             {"Label10", Label10},       {"Button1", Button1},       {"Button2", Button2},
             {"Button3", Button3},       {"Button4", Button4},       {"Button5", Button5},
             {"Button6", Button6},       {"Button8", Button8},       {"Button9", Button9}})
        Bind(name, widget);
}

// Registers the widget for Sync and connects the signals that fit its type. Apart from the memo
// and the Edit7 exit, it uses signals Qt sends for user actions and not for changes made by code,
// so writing the model into a widget does not run the rules. A label matches no branch and is only
// shown. The slots capture the key by value because they outlive this call.
void TForm12::Bind(const char* name, QWidget* widget) {
    const std::string key = name;
    widgets_[key] = widget;
    if (auto* c = qobject_cast<QComboBox*>(widget)) {
        connect(c, &QComboBox::activated, this,
                [this, key](int index) { Handle([&](GamessOptions& f) { f.Controls.UserSelectItem(key, index); }); });
        // Typing in a list arrives from its inner line edit, separately from choosing an item, and
        // each edit runs the model's rules at once.
        connect(c->lineEdit(), &QLineEdit::textEdited, this, [this, key](const QString& text) {
            Handle([&](GamessOptions& f) { f.Controls.UserSetText(key, S(text)); });
        });
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        connect(e, &QLineEdit::textEdited, this, [this, key](const QString& text) {
            Handle([&](GamessOptions& f) { f.Controls.UserSetText(key, S(text)); });
        });
        // The base file name also has a rule for leaving the field. It waits for Enter or loss of
        // focus, so it does not run on a half-typed name.
        if (key == "Edit7")
            connect(e, &QLineEdit::editingFinished, this, [this] { Handle([](GamessOptions& f) { Edit7Exit(f); }); });
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(m, &QPlainTextEdit::textChanged, this, [this, key, m] {
            // textChanged also fires when code fills the memo, so without this check a sync could
            // write its own text back to the model.
            if (syncing_) return;
            std::vector<std::string> lines;
            for (const QString& line : m->toPlainText().split('\n')) lines.push_back(S(line));
            // Splitting an empty text gives one empty line; the model should then have no items. A
            // text of 3 and 7 on two lines gives the items "3" and "7", and a trailing line break
            // keeps an empty last item.
            if (lines.size() == 1 && lines[0].empty()) lines.clear();
            // Typing into the memo runs nothing; the window is not redrawn under the cursor.
            if (core_) core_->Controls.SetItems(key, lines);
        });
    } else if (auto* b = qobject_cast<QCheckBox*>(widget)) {
        // The box has already flipped itself when this arrives, so checked is the new state. If
        // the rules decide otherwise, the Sync at the end of Handle shows the model's state.
        connect(b, &QCheckBox::clicked, this,
                [this, key](bool checked) { Handle([&](GamessOptions& f) { f.Controls.UserSetChecked(key, checked); }); });
    } else if (auto* r = qobject_cast<QRadioButton*>(widget)) {
        connect(r, &QRadioButton::clicked, this,
                [this, key] { Handle([&](GamessOptions& f) { f.Controls.UserClick(key); }); });
    } else if (auto* p = qobject_cast<QPushButton*>(widget)) {
        connect(p, &QPushButton::clicked, this,
                [this, key] { Handle([&](GamessOptions& f) { f.Controls.UserClick(key); }); });
    }
}

// The common path of user actions: run the rule, refresh the menu, then close or redraw. It does
// nothing during a sync, so a signal raised by writing the widgets cannot start a rule.
void TForm12::Handle(const std::function<void(GamessOptions&)>& action) {
    if (!core_ || syncing_) return;
    try {
        // Caught here because an exception must not travel through Qt's signal delivery. The steps
        // below still run after a failure, since the rule may have changed part of the state
        // before it threw.
        action(*core_);
    } catch (const std::exception& e) {
        if (ctx_.ReportException) ctx_.ReportException(e.what());
    }
    if (ctx_.MenuChanged) ctx_.MenuChanged();
    // The rules cannot close the window themselves; they set Closed. Returning without Sync
    // matters because closeEvent releases the core.
    if (core_->Closed) {
        close();
        return;
    }
    Sync();
}

// Expects a core; Sync, its caller, has checked for one.
void TForm12::SyncControl(const std::string& name, QWidget* widget) {
    const ControlState& c = core_->Controls[name];
    widget->setEnabled(c.Enabled);
    // The two values are equal exactly when the widget is in the wrong state: hidden and Visible
    // true, or not hidden and Visible false. isHidden looks at the widget's own flag, so a control
    // inside the hidden MoreOptions panel does not count as wrong merely because its parent is
    // hidden.
    if (widget->isHidden() == c.Visible) widget->setVisible(c.Visible);
    ShowControlState(c, widget);
    if (auto* l = qobject_cast<QLabel*>(widget)) SetFontColor(l, c.FontColor);
}

// Writes the whole core state into the window: controls, title, size, companions and background.
// It can be called at any time and does nothing once the core is gone.
void TForm12::Sync() {
    if (!core_) return;
    syncing_ = true;
    for (const auto& [name, widget] : widgets_) {
        // Silences this widget only. A signal from another object, such as the line edit inside a
        // list, still gets out, and the syncing_ flag makes the handlers ignore it.
        const QSignalBlocker block(widget);
        SyncControl(name, widget);
    }
    syncing_ = false;
    setWindowTitle(Q(core_->Caption));
    // CheckBox12 is read from the model, not from the widget, so rules that change it also move
    // the panel.
    MoreOptions->setVisible(core_->Controls.Checked("CheckBox12"));
    setFixedSize(core_->Width, height_);
    // The rules of this window refill and move the companions' lists.
    if (Form34) Form34->Sync();
    // The scan window works on the same core, so it has to follow each change as well.
    if (Form86) Form86->Sync();
    // A negative colour leaves the window's palette as it is.
    if (core_->Color >= 0) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Rgb(core_->Color));
        setPalette(p);
    }
}

// Takes the window down in a fixed order: refuse while a job runs, close the companions, run the
// core's close rule, release the core, then refresh the menu. Accepting the event lets Qt delete
// the window, as WA_DeleteOnClose was set.
void TForm12::closeEvent(QCloseEvent* event) {
    // The window stays while its job is waited for.
    if (core_ && core_->env.jobs.JobRunning) {
        // The wait in RunJob delivers events, so a close can arrive while that function is still
        // running on this object and its core.
        event->ignore();
        return;
    }
    // The companions work on this window's state.
    if (Form57) Form57->close();
    // Both were built on *core_, so they have to be closed before it is released below.
    if (Form34) Form34->close();
    if (Form86) Form86->close();
    if (core_) {
        FormClose(*core_);
        // Cleared before the release, so anything that calls back into this window finds no core
        // and returns. It also keeps a second close event from repeating the cleanup.
        core_ = nullptr;
        ReleaseGamessOptions(ctx_.jobs);
        // Comes after the release, so the menu is updated from the state without an open options
        // form.
        if (ctx_.MenuChanged) ctx_.MenuChanged();
    }
    event->accept();
}

}  // namespace vexel
