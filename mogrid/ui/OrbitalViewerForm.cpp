/*
 * Builds the orbital viewer window shared by two thin variants and passes its settings to an
 * MOGridEngine. The constructor lays out the controls and only then connects them, and Fill loads
 * the preset for the current orbitals. Bars are the source of the numbers and write the edit boxes
 * through their change handlers. An orbital run pumps messages, so running_ guards the handlers
 * that must not start meanwhile, and a close requested during the run is remembered and carried
 * out after it. Display state lives in the shared workspace, which the window resets when it
 * closes.
 */
#include "mogrid/ui/OrbitalViewerForm.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <exception>
#include <initializer_list>

#include "mogrid/MOGridEngine.h"
#include "mogrid/OrbitalViewerTexts.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Written into the current folder, replaced without asking.
const char* const kCalcElDensFile = "CalcElDens.txt";
constexpr int kHeight = 20;
const QColor kNavy(0, 0, 128);
const QColor kDarkCyan(0, 128, 128);
const QColor kGrey(128, 128, 128);
const QColor kLime(0, 255, 0);

// The layout is drawn for the GAMESS viewer's 403 pixels; a shorter client area spaces the rows
// closer.
constexpr int kLayoutHeight = 403;

// Changes one role in a copy of the widget's own palette, so its other colours stay.
void Colour(QWidget* w, const QColor& colour) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, colour);
    w->setPalette(pal);
}

// Text crosses between the interface and the engine as Latin-1, one byte per character. A typed
// character outside Latin-1 does not survive the way back through S.
QString Q(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toLatin1().toStdString(); }

QLabel* Label(QWidget* parent, const char* name, const char* text, int x, int y, int w,
              const QColor& colour = kNavy) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, kHeight);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    return l;
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y, int w) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(x, y, w, kHeight);
    return e;
}

// The scroll bars step by one for the arrows and the track alike.
QScrollBar* Bar(QWidget* parent, const char* name, int min, int max, int position, int x, int y, int w) {
    auto* b = new QScrollBar(Qt::Horizontal, parent);
    b->setObjectName(name);
    // The range has to come before the value, since Qt clamps a value to the current range. A new
    // bar runs from 0 to 99, so the thickness bar's starting position of 100 would become 99.
    b->setRange(min, max);
    b->setValue(position);
    b->setSingleStep(1);
    b->setPageStep(1);
    b->setGeometry(x, y, w, 16);
    return b;
}

QComboBox* Combo(QWidget* parent, const char* name, const QStringList& items, int index, int x, int y, int w) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    // The user may type a value that is not listed. NoInsert keeps it out of the list, and the run
    // reads currentText, which returns the typed text as well.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(index);
    c->setGeometry(x, y, w, kHeight);
    return c;
}

// Serves widget classes whose constructor takes a text and a parent, such as buttons, check boxes
// and radio buttons.
template <class W>
W* Named(QWidget* parent, const char* name, const char* text, int x, int y, int w, int h = kHeight) {
    auto* widget = new W(QString::fromLatin1(text), parent);
    widget->setObjectName(name);
    widget->setGeometry(x, y, w, h);
    return widget;
}

}  // namespace

OrbitalViewerForm::OrbitalViewerForm(const OrbitalViewerLook& look, Workspace& ws, MOGridEngine& engine,
                                     OrbitalViewerHooks hooks, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ws_(ws), engine_(engine), hooks_(std::move(hooks)) {
    // An accepted close also deletes the window, which sets the QPointer held by the command that
    // opened it to null, so that the next command builds a new one. A close event that is ignored
    // deletes nothing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(look.objectName);
    setWindowTitle(QString::fromLatin1(look.caption));
    QFont font("Arial");
    // The size is in pixels because the controls sit at fixed pixel positions; a point size would
    // grow with the screen's resolution and overrun them.
    font.setPixelSize(12);
    setFont(font);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, look.background);
    pal.setColor(QPalette::WindowText, kNavy);
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(look.width, look.height);
    move(67, 200);

    // Creation values set before any handler is connected: the handlers run only on later changes.
    Label1 = Label(this, "Label1", "Molecular Orbital #", 8, 6, 120, Qt::yellow);
    Edit1 = Edit(this, "Edit1", 130, 6, 50);
    Label4 = Label(this, "Label4", "cf. HOMO : # ", 190, 6, 135, Qt::red);
    // Provisional range: Fill sets the limits that fit the loaded orbitals.
    ScrollBar1 = Bar(this, "ScrollBar1", 0, 1000, 0, 8, 30, 317);
    Label8 = Label(this, "Label8", "Symmetry", 8, 52, 58);
    Edit5 = Edit(this, "Edit5", 66, 52, 62);
    Label5 = Label(this, "Label5", "MO Energy ", 134, 52, 68);
    Edit4 = Edit(this, "Edit4", 202, 52, 72);
    Label6 = Label(this, "Label6", "Hartrees", 278, 52, 52);
    Label7 = Label(this, "Label7", "--- Negative MO # :  Beta orbitals of UHF calculation ---", 8, 76, 317);

    Label2 = Label(this, "Label2", "Isosurface Value", 8, 100, 110);
    Edit2 = Edit(this, "Edit2", 120, 100, 80);
    ScrollBar2 = Bar(this, "ScrollBar2", 1, 1000, 6, 8, 124, 317);
    RadioButton1 = Named<QRadioButton>(this, "RadioButton1", "x 1", 8, 144, 80);
    RadioButton2 = Named<QRadioButton>(this, "RadioButton2", "x 1/10", 100, 144, 80);
    RadioButton3 = Named<QRadioButton>(this, "RadioButton3", "x 1/100", 200, 144, 80);
    RadioButton1->setChecked(true);

    Label3 = Label(this, "Label3", "Surface Thickness", 8, 168, 110);
    Edit3 = Edit(this, "Edit3", 120, 168, 80);
    ScrollBar3 = Bar(this, "ScrollBar3", 1, 200, 100, 8, 192, 317);
    CheckBox2 = Named<QCheckBox>(this, "CheckBox2", "Point Size = 2 at Mesh Nodes", 8, 212, 240);
    CheckBox3 = Named<QCheckBox>(this, "CheckBox3", "Mesh surface", 8, 232, 150);
    // As the handler is not connected yet, this tick does not reach session.ShowMOMesh. A run
    // learns of it by reading the box itself.
    CheckBox3->setChecked(true);
    CheckBox1 = Named<QCheckBox>(this, "CheckBox1", "Marbled surface", 170, 232, 150);

    Label12 = Label(this, "Label12", "Grid Limit", 8, 256, 70);
    Label12->setToolTip(QStringLiteral("If MO lobes are truncated, increase Grig Limit value."));
    ComboBox2 = Combo(this, "ComboBox2", {"2", "3", "4", "5"}, 0, 78, 256, 50);
    Label10 = Label(this, "Label10", "Grid Points per Angstrom", 136, 256, 144);
    // Index 3 selects "8", the same value a DensityRunRequest starts with.
    ComboBox1 = Combo(this, "ComboBox1", {"2", "4", "6", "8", "10", "12", "14", "16"}, 3, 280, 256, 45);
    Label11 = Label(this, "Label11", "Mesh Criterion", 8, 280, 90);
    ScrollBar4 = Bar(this, "ScrollBar4", 20, 30, 25, 100, 282, 160);
    Edit6 = Edit(this, "Edit6", 270, 280, 55);
    // Written by hand, because the bar took its position before ScrollBar4Change was connected.
    Edit6->setText(QStringLiteral("2.5"));

    Button1 = Named<QPushButton>(this, "Button1", "Calculate MO Lobe and Show", 8, 306, 230, 24);
    Button2 = Named<QPushButton>(this, "Button2", "Close", 245, 306, 80, 24);
    Label9 = Label(this, "Label9", "The below buttons are enabled only for semiempirical MOs.", 8, 334, 317);
    Button3 = Named<QPushButton>(this, "Button3", "Calculate Electron Density with Semiempirical MO", 8, 354, 317, 22);
    Button4 = Named<QPushButton>(this, "Button4", "Save calculated ElDens to 'CalcElDens.txt'", 8, 378, 317, 22);
    // Both stay off until a finished orbital run reports that its orbitals allow a density.
    Button3->setEnabled(false);
    Button4->setEnabled(false);

    // A shorter window scales the rows, top and bottom edges alike, so that neighbours stay apart.
    if (look.height != kLayoutHeight)
        for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Both edges are scaled and the height is taken as their difference, so rounding
            // cannot make rows overlap. At a height of 387, Button3's bottom edge goes from 376 to
            // 361 and Button4's top edge from 378 to 362. Only direct children are visited, which
            // leaves the line edit inside a combo box to its combo box.
            const int top = c->y() * look.height / kLayoutHeight;
            const int bottom = (c->y() + c->height()) * look.height / kLayoutHeight;
            c->setGeometry(c->x(), top, c->width(), bottom - top);
        }
    if (look.brightLabels) {
        // Label gave each label a text colour of its own, so a change to the window's palette
        // would not reach them and they are recoloured one by one.
        for (QLabel* l : {Label5, Label6, Label7, Label8, Label9, Label11}) Colour(l, Qt::white);
        for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3}) Colour(w, Qt::yellow);
        for (QLabel* l : {Label4, Label12}) Colour(l, Qt::red);
        Colour(Label10, kLime);
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, CheckBox2, CheckBox3, RadioButton1, RadioButton2,
                                                         RadioButton3})
            Colour(w, Qt::white);
    }

    // valueChanged also fires when code moves the bar, which Fill and Edit1Enter have to reckon
    // with.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
    // Only the Return key triggers this. Text that is typed and then left is picked up by
    // Button1Click, which calls the same handler.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1Enter(); });
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(); });
    connect(ScrollBar3, &QScrollBar::valueChanged, this, [this] { ScrollBar3Change(); });
    connect(ScrollBar4, &QScrollBar::valueChanged, this, [this] { ScrollBar4Change(); });
    // Setting a check box from code runs its click rule, as the user's click does.
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this] { CheckBox3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
}

OrbitalViewerForm::~OrbitalViewerForm() = default;

// Each bar is set before its text boxes. Moving a bar runs its change handler, which writes those
// boxes, and the preset's texts must have the last word.
void OrbitalViewerForm::Fill(const OrbitalViewerPreset& p) {
    ScrollBar1->setMinimum(p.ScrollBar1.Min);
    ScrollBar1->setMaximum(p.ScrollBar1.Max);
    ScrollBar1->setValue(p.ScrollBar1.Position);
    Edit1->setText(Q(p.Edit1));
    Label4->setText(Q(p.Label4));
    ScrollBar2->setValue(p.ScrollBar2);
    Edit2->setText(Q(p.Edit2));
    ScrollBar3->setValue(p.ScrollBar3);
    Edit3->setText(Q(p.Edit3));
    Edit4->setText(Q(p.Edit4));
    Edit5->setText(Q(p.Edit5));
    // Otherwise the unit remains Hartrees, as the constructor set it.
    if (p.Label6eV) Label6->setText(QStringLiteral("eV"));
}

// The texts come from the orbitals loaded at this moment, not from a copy taken when the window
// opened.
void OrbitalViewerForm::ScrollBar1Change() {
    const OrbitalNumberTexts t = OrbitalTextsAt(ws_.results.orbitals, ScrollBar1->value());
    Edit1->setText(Q(t.Edit1));
    Edit4->setText(Q(t.Edit4));
    Edit5->setText(Q(t.Edit5));
}

// Moves the bar to the orbital typed in the box. Text that cannot be read is logged unless it is
// blank, and the box goes back to the bar's orbital, so box and bar agree again on every way out.
void OrbitalViewerForm::Edit1Enter() {
    // Copied first, because ScrollBar1Change overwrites the box while the log lines still need
    // what was typed.
    const std::string typed = S(Edit1->text());
    const OrbitalSet& set = ws_.results.orbitals;
    const TypedOrbital t = TypedOrbitalPosition(set, typed, ScrollBar1->minimum(), ScrollBar1->maximum());
    if (!t.Valid) {
        if (!Trim(typed).empty()) ws_.log.Add(UnreadOrbitalLine(typed, OrbitalTextsAt(set, ScrollBar1->value()).Edit1));
        ScrollBar1Change();
        return;
    }
    // A bar that does not move runs no change rule: the box is written all the same.
    if (t.Position == ScrollBar1->value())
        ScrollBar1Change();
    else
        ScrollBar1->setValue(t.Position);
    // By now the box shows the orbital the bar has reached, so the line can name both the request
    // and the number used instead.
    if (t.Clamped) ws_.log.Add(ClampedOrbitalLine(typed, S(Edit1->text())));
}

// The bar gives the digits and the radio buttons the factor, passed on as 1, 2 or 3 for x 1, x
// 1/10 and x 1/100. The factor is read when the bar moves.
void OrbitalViewerForm::ScrollBar2Change() {
    const int checked = RadioButton1->isChecked() ? 1 : RadioButton2->isChecked() ? 2 : RadioButton3->isChecked() ? 3 : 0;
    if (checked == 0) return;  // no factor chosen: the value stays as it is
    Edit2->setText(Q(IsoValueText(ScrollBar2->value(), checked)));
}

void OrbitalViewerForm::ScrollBar3Change() { Edit3->setText(Q(ThicknessText(ScrollBar3->value()))); }

void OrbitalViewerForm::ScrollBar4Change() { Edit6->setText(Q(MeshCriterionText(ScrollBar4->value()))); }

// Marbles rule out the point size and mesh choices. Those boxes are greyed but keep their ticks,
// so switching marbles off brings the earlier choice back.
void OrbitalViewerForm::CheckBox1Click() {
    const bool marbles = CheckBox1->isChecked();
    ws_.session.ShowMOMarble = marbles;
    CheckBox2->setEnabled(!marbles);
    CheckBox3->setEnabled(!marbles);
    Redraw();
}

void OrbitalViewerForm::CheckBox2Click() {
    ws_.session.MOPointSize2 = CheckBox2->isChecked();
    Redraw();
}

// The mesh is built before the redraw that shows it, and only if the dots on display came from
// this viewer's engine; dots of the other viewer are left alone.
void OrbitalViewerForm::CheckBox3Click() {
    SessionState& s = ws_.session;
    s.ShowMOMesh = CheckBox3->isChecked();
    // The mesh arrays may still hold an earlier orbital's mesh when the last run was made without
    // one: build the mesh of the dots shown now. A run in progress reads the box itself.
    if (s.ShowMOMesh && !running_ && s.MOLobesSource == engine_.Config().lobesSource && !s.MOMeshOfDots)
        engine_.MeshCurrentDots(s, ScrollBar4->value(), ws_.log);
    Redraw();
}

// Runs the engine for the orbital on the bar and shows the result. Messages are pumped during the
// run, so other handlers of this window can execute before RunOrbital returns.
void OrbitalViewerForm::Button1Click() {
    if (running_) return;
    // Remembered before the buttons are disabled, so that a refused or failed run can put them
    // back as they were.
    const bool density3 = Button3->isEnabled(), density4 = Button4->isEnabled();
    for (QWidget* w : {static_cast<QWidget*>(Button1), static_cast<QWidget*>(Button3),
                       static_cast<QWidget*>(Button4), static_cast<QWidget*>(ComboBox1)})
        w->setEnabled(false);
    // The orbital typed and not yet entered is the one asked for.
    Edit1Enter();
    OrbitalRunRequest request;
    request.pointsPerAngstrom = S(ComboBox1->currentText());
    request.gridLimit = S(ComboBox2->currentText());
    request.isoValue = S(Edit2->text());
    request.thickness = S(Edit3->text());
    // The bar and not the box supplies the number, which is why the typed text had to be entered
    // first.
    request.orbital = ScrollBar1->value();
    request.meshCriterion = ScrollBar4->value();
    // Read after the node scan, while messages are pumped: the box of a window that is gone reads
    // as unchecked.
    const QPointer<OrbitalViewerForm> self(this);
    request.meshSurface = [self] { return self && self->CheckBox3->isChecked(); };

    OrbitalRunOutcome outcome;
    std::string failure;
    // From here until it is cleared, the calculation and save handlers return at once, and Close
    // and the window's own close are put off.
    running_ = true;
    try {
        outcome = engine_.RunOrbital(request, ws_.results.orbitals, ws_.mol, ws_.session, ws_.log,
                                     [] { QCoreApplication::processEvents(); });
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Reached after an exception too. It has to be cleared before the deferred close below, which
    // would otherwise only be deferred again.
    running_ = false;
    // Every exit gives the controls back; a refused run leaves the density buttons as they were.
    Button1->setEnabled(true);
    ComboBox1->setEnabled(true);
    // Saving needs a density of the orbitals on show, whichever run made the lobes.
    Button3->setEnabled(outcome.done ? outcome.densityButtons : density3);
    // The orbital run may allow densities while none has been computed for these orbitals, so
    // saving needs both conditions.
    Button4->setEnabled((outcome.done ? outcome.densityButtons : density4) && DensityOnShow());
    // An exception goes to the application's handler, while a refusal is an ordinary message to
    // the user.
    if (!failure.empty()) {
        if (hooks_.ReportException) hooks_.ReportException(failure);
    } else if (!outcome.done && !outcome.message.empty() && ws_.prompts) {
        ws_.prompts->Message(outcome.message);
    }
    Redraw();
    // The Close button is tested first because it does more than a plain close: it also clears the
    // mesh, point size and marble flags. When both were requested, its path covers the other.
    if (button2AfterRun_)
        Button2Click();
    else if (closeAfterRun_)
        close();
}

// Clears the whole orbital display before closing. During a run it only leaves a note, which
// Button1Click acts on once the engine has returned.
void OrbitalViewerForm::Button2Click() {
    if (running_) {
        button2AfterRun_ = true;
        return;
    }
    SessionState& s = ws_.session;
    s.MOLobesReady = s.ShowMOMesh = s.MOPointSize2 = s.ShowMOMarble = false;
    ws_.menu.MOProperties.Enabled = false;
    ws_.menu.ElDensandElPot1.Enabled = false;
    MenuChanged();
    Redraw();
    // Goes on through closeEvent to FormClose, which resets the menu items and the open flag.
    close();
}

void OrbitalViewerForm::Button3Click() {
    if (running_) return;
    // RunDensity is given no message pump, unlike RunOrbital, so running_ is not raised here; the
    // buttons are merely disabled for the duration of the call.
    for (QPushButton* b : {Button1, Button3, Button4}) b->setEnabled(false);
    DensityRunRequest request;
    request.pointsPerAngstrom = S(ComboBox1->currentText());
    request.gridLimit = S(ComboBox2->currentText());
    DensityRunOutcome outcome;
    std::string failure;
    try {
        outcome = engine_.RunDensity(request, ws_.results.orbitals, ws_.mol, ws_.results.cube, ws_.menu, ws_.session,
                                     ws_.log);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    Button1->setEnabled(true);
    // Can be switched on without a test, as the button had to be enabled for the click to arrive.
    Button3->setEnabled(true);
    // The test is whether a matching density is held and not whether this run succeeded: a refused
    // run leaves the previous density in the engine, and that one can still be saved if it fits
    // the orbitals.
    Button4->setEnabled(DensityOnShow());
    // The density display's menu items changed; the view is not redrawn.
    if (outcome.done) MenuChanged();
    if (!failure.empty()) {
        if (hooks_.ReportException) hooks_.ReportException(failure);
    } else if (!outcome.done && !outcome.message.empty() && ws_.prompts) {
        ws_.prompts->Message(outcome.message);
    }
}

void OrbitalViewerForm::Button4Click() {
    // Checked again at the click, since the button's state dates from the end of the last run and
    // the loaded orbitals or atoms may have changed since.
    if (running_ || !DensityOnShow()) return;
    try {
        SaveCalcElDens(engine_.Density(), engine_.Config().cubeTitle, kCalcElDensFile, ws_.log);
    } catch (const std::exception& e) {
        if (hooks_.ReportException) hooks_.ReportException(e.what());
    }
}

// Handles every way of closing, by the title bar, the Close button or a model load.
void OrbitalViewerForm::closeEvent(QCloseEvent* event) {
    // The run still uses the window's controls and pumps messages: close once it has ended.
    if (running_) {
        closeAfterRun_ = true;
        event->ignore();
        return;
    }
    // Qt may deliver a further close event before the window is deleted; the flag lets the shared
    // state be reset only once.
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    event->accept();
}

void OrbitalViewerForm::FormClose() {
    // The lobes go with their viewer: without this flag cleared, the redraw below would still have
    // them marked as ready.
    ws_.session.MOLobesReady = false;
    ws_.menu.MOProperties.Enabled = false;
    const EngineConfig& config = engine_.Config();
    // Only orbitals still held can be shown again: a load that replaced the model without
    // orbitals has taken them away, and its item stays disabled.
    if (config.menuItem) (ws_.menu.*config.menuItem).Enabled = !ws_.results.orbitals.MOCoef.empty();
    ws_.menu.ElDensandElPot1.Enabled = false;
    // The command that opened the window set this flag. The pointer to member is tested because a
    // configuration may name none.
    if (config.openFlag) ws_.session.*config.openFlag = false;
    // Comes after the last change to the menu state and the flags, so the refresh sees them all.
    MenuChanged();
    Redraw();
}

// Asked afresh each time and not kept as a flag, because the orbitals and atoms are shared with
// the rest of the program and can change while the window is open.
bool OrbitalViewerForm::DensityOnShow() const { return engine_.DensityOf(ws_.results.orbitals, ws_.mol); }

void OrbitalViewerForm::Redraw() {
    // An empty std::function throws when called, so a workspace without a painter is passed over.
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

void OrbitalViewerForm::MenuChanged() {
    if (hooks_.MenuChanged) hooks_.MenuChanged();
}

// Its height equals kLayoutHeight, so the rows stay where the constructor put them, and the labels
// keep their first colours.
TForm167::TForm167(Workspace& ws, MOGridEngine& engine, OrbitalViewerHooks hooks, QWidget* owner)
    : OrbitalViewerForm({"Form167", "GAMESS Molecular Orbital Viewer", 333, 403, kDarkCyan, false}, ws, engine,
                        std::move(hooks), owner) {}

// At 387 pixels the rows are scaled closer together, and the last setting asks for the bright
// label colours on the grey background.
TForm22::TForm22(Workspace& ws, MOGridEngine& engine, OrbitalViewerHooks hooks, QWidget* owner)
    : OrbitalViewerForm({"Form22", "$VEC/Molecular Orbital Viewer", 335, 387, kGrey, true}, ws, engine,
                        std::move(hooks), owner) {}

}  // namespace vexel
