/*
 * Builds the slab controller's widgets and turns their signals into calls on slab_ and bars_,
 * which hold the state behind the window. A handler passes the bar position to a slab rule, shows
 * the text the rule returns, and hands the slab to the main view through the workspace globals. A
 * new edge length or thickness also puts the move and turn bars back to zero. The export works on
 * its own copy of the slab and lets events run while it waits, so running_ guards against a second
 * start and against closing. Closing publishes the slab once more, in its closed state, and
 * updates the menu.
 */
#include "results/ui/CrossSectionWindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "app/ui/MainForm.h"
#include "platform/Version.h"

namespace vexel {

namespace {

// Returns the pointer it was given, so a widget can be created, named and stored in one
// expression. The object name is what findChild looks up, as Button1Click does for "Form31".
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The colour is set on the label's own palette, so an axis caption can differ from the white text
// on the black window.
QLabel* Caption(QWidget* parent, const char* text, QColor colour = Qt::white) {
    auto* l = new QLabel(QString::fromLatin1(text), parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    return l;
}

// The range goes in before the position because setValue clamps to the current range: a new
// QScrollBar runs from 0 to 99, so a start of -5 would otherwise become 0.
QScrollBar* Bar(QWidget* parent, const char* name, int min, int max, int position) {
    auto* b = Named(new QScrollBar(Qt::Horizontal, parent), name);
    b->setRange(min, max);
    b->setValue(position);
    b->setSingleStep(1);
    b->setMinimumWidth(200);
    return b;
}

QLineEdit* Box(QWidget* parent, const char* name, const char* text) {
    auto* e = Named(new QLineEdit(QString::fromLatin1(text), parent), name);
    e->setMaximumWidth(80);
    return e;
}

// text should be one of items. findText gives -1 for anything else, and the box would then open
// with nothing selected.
QComboBox* Options(QWidget* parent, const char* name, std::initializer_list<const char*> items, const char* text,
                   bool editable) {
    auto* c = Named(new QComboBox(parent), name);
    c->setEditable(editable);
    // A typed text is used as it stands; it does not become an item.
    c->setInsertPolicy(QComboBox::NoInsert);
    for (const char* i : items) c->addItem(QString::fromLatin1(i));
    c->setCurrentIndex(c->findText(QString::fromLatin1(text)));
    return c;
}

// Gives what the box shows, whether chosen or typed, so an export option is not limited to the
// listed items.
std::string Text(const QComboBox* c) { return c->currentText().toStdString(); }

}  // namespace

TForm33::TForm33(TMainForm& mainForm, const CrossSectionPreset& preset)
    : QWidget(&mainForm, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                             Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      main_(mainForm) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Form33");
    setWindowTitle("Cross Section Controller");
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, Qt::white);
    setPalette(black);
    setFont(QFont("Arial"));

    auto* grid = new QGridLayout(this);
    // The layout fixes the window at its size hint, so the user cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    int row = 0;
    ComboBox1 = Options(this, "ComboBox1",
                        {"-10 to 10", "-20 to 20", "-30 to 30", "-40 to 40", "-50 to 50", "-100 to 100", "-200 to 200",
                         "-300 to 300"},
                        "-10 to 10", true);
    grid->addWidget(Caption(this, "Range"), row, 0);
    grid->addWidget(ComboBox1, row, 1);
    grid->addWidget(Caption(this, "Angstroms"), row++, 2);
    const QColor axisColour[3] = {Qt::yellow, Qt::cyan, Qt::green};
    const char* axisCaption[3] = {" X ", " Y ", " Z "};
    // The move bars open at -1000 to 1000 beside the range text "-10 to 10". The constructor does
    // not call ComboBox1Change, so a different opening text needs these limits changed with it.
    ScrollBar1 = Bar(this, "ScrollBar1", -1000, 1000, 0);
    ScrollBar2 = Bar(this, "ScrollBar2", -1000, 1000, 0);
    ScrollBar3 = Bar(this, "ScrollBar3", -1000, 1000, 0);
    Edit1 = Box(this, "Edit1", "0.0");
    Edit2 = Box(this, "Edit2", "0.0");
    Edit3 = Box(this, "Edit3", "0.0");
    QScrollBar* moves[3] = {ScrollBar1, ScrollBar2, ScrollBar3};
    QLineEdit* moveEdits[3] = {Edit1, Edit2, Edit3};
    for (int a = 0; a < 3; ++a) {
        grid->addWidget(Caption(this, axisCaption[a], axisColour[a]), row, 0);
        grid->addWidget(moves[a], row, 1);
        grid->addWidget(moveEdits[a], row++, 2);
    }
    auto* view = Named(new QGroupBox("View Along", this), "GroupBox1");
    auto* viewRow = new QHBoxLayout(view);
    const char* viewCaptions[6] = {"X", "Y", "Z", "-X", "-Y", "-Z"};
    // Addresses of the member pointers, so that the loop can fill RadioButton1 to RadioButton6
    // themselves and not copies of them.
    QRadioButton** views[6] = {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6};
    for (int b = 0; b < 6; ++b) {
        *views[b] = new QRadioButton(QString::fromLatin1(viewCaptions[b]), view);
        (*views[b])->setObjectName(QString("RadioButton%1").arg(b + 1));
        viewRow->addWidget(*views[b]);
        // clicked also fires for a button that is already checked, so the same view can be asked
        // for again after the model has been rotated; toggled would stay silent.
        connect(*views[b], &QRadioButton::clicked, this, [this, b] { ViewAlong(b); });
    }
    grid->addWidget(view, row++, 0, 1, 3);
    ScrollBar4 = Bar(this, "ScrollBar4", -180, 180, 0);
    ScrollBar5 = Bar(this, "ScrollBar5", -180, 180, 0);
    ScrollBar6 = Bar(this, "ScrollBar6", -180, 180, 0);
    Edit4 = Box(this, "Edit4", "0.0");
    Edit5 = Box(this, "Edit5", "0.0");
    Edit6 = Box(this, "Edit6", "0.0");
    QScrollBar* turns[3] = {ScrollBar4, ScrollBar5, ScrollBar6};
    QLineEdit* turnEdits[3] = {Edit4, Edit5, Edit6};
    grid->addWidget(Caption(this, "Degrees"), row++, 2);
    for (int a = 0; a < 3; ++a) {
        grid->addWidget(Caption(this, axisCaption[a], axisColour[a]), row, 0);
        grid->addWidget(turns[a], row, 1);
        grid->addWidget(turnEdits[a], row++, 2);
    }
    CheckBox1 = Named(new QCheckBox("Fine Adjustment", this), "CheckBox1");
    grid->addWidget(CheckBox1, row++, 0, 1, 3);
    Button2 = Named(new QPushButton("Reset Cross Section's Position", this), "Button2");
    grid->addWidget(Button2, row++, 0, 1, 3);
    // Position and text are set separately and have to agree: 40 stands for 4.0 here, in tenths,
    // while the thickness bar below counts hundredths, 5 for 0.05.
    ScrollBar7 = Bar(this, "ScrollBar7", 1, 500, 40);
    ScrollBar7->setToolTip("Default is set according to the longest edge of the cube.");
    Edit7 = Box(this, "Edit7", "4.0");
    grid->addWidget(Caption(this, "Edge Length"), row, 0);
    grid->addWidget(ScrollBar7, row, 1);
    grid->addWidget(Edit7, row++, 2);
    ScrollBar8 = Bar(this, "ScrollBar8", 1, 100, 5);
    ScrollBar8->setToolTip("Default is set according to the increment along X-coordinate.");
    Edit8 = Box(this, "Edit8", "0.05");
    grid->addWidget(Caption(this, "Thickness"), row, 0);
    grid->addWidget(ScrollBar8, row, 1);
    grid->addWidget(Edit8, row, 2);
    grid->addWidget(Caption(this, "Angstroms"), row++, 3);
    ScrollBar9 = Bar(this, "ScrollBar9", 0, 9, 5);
    Edit9 = Box(this, "Edit9", "0.5");
    grid->addWidget(Caption(this, "Transparency"), row, 0);
    grid->addWidget(ScrollBar9, row, 1);
    grid->addWidget(Edit9, row++, 2);
    // These boxes only display what the bars set. Edit10 is left out because the base file name is
    // typed by the user.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9}) e->setReadOnly(true);
    Button1 = Named(new QPushButton("Extract and Show As Contour Map", this), "Button1");
    Button1->setToolTip("GNUPLOT 4 is required.");
    grid->addWidget(Button1, row++, 0, 1, 3);
    Edit10 = Box(this, "Edit10", "Vexel");
    Edit10->setMaximumWidth(160);
    Edit10->setToolTip("As an input file for GNUPLOT");
    grid->addWidget(Caption(this, "Base File Name "), row, 0);
    grid->addWidget(Caption(this, "for GNUPLOT"), row, 1);
    grid->addWidget(Edit10, row++, 2);
    auto* options = Named(new QGroupBox(" GNUPLOT options ", this), "GroupBox2");
    auto* optionGrid = new QGridLayout(options);
    ComboBox2 = Options(options, "ComboBox2", {"10", "20", "30", "40", "50", "60"}, "40", true);
    ComboBox3 = Options(options, "ComboBox3", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "10", true);
    ComboBox4 = Options(options, "ComboBox4", {"10", "20", "30", "40", "50"}, "20", true);
    ComboBox5 = Options(options, "ComboBox5", {"0.1", "0.2", "0.3", "0.4", "0.5", "1.0", "1.5", "2.0", "2.5", "3.0"},
                        "1.5", true);
    optionGrid->addWidget(Caption(options, "cntrparam"), 0, 0);
    optionGrid->addWidget(Caption(options, "levels"), 0, 1);
    optionGrid->addWidget(ComboBox2, 0, 2);
    optionGrid->addWidget(Caption(options, "order"), 1, 1);
    optionGrid->addWidget(ComboBox3, 1, 2);
    optionGrid->addWidget(Caption(options, "dgrid3d"), 2, 0);
    optionGrid->addWidget(ComboBox4, 2, 2);
    optionGrid->addWidget(Caption(options, "view"), 3, 0);
    optionGrid->addWidget(Caption(options, "scale_z"), 3, 1);
    optionGrid->addWidget(ComboBox5, 3, 2);
    CheckBox2 = Named(new QCheckBox("set  pm3d  at  b", options), "CheckBox2");
    optionGrid->addWidget(CheckBox2, 4, 0, 1, 3);
    grid->addWidget(options, row++, 0, 1, 3);
    Button3 = Named(new QPushButton("Close", this), "Button3");
    grid->addWidget(Button3, row++, 0, 1, 3);

    // The signals are connected after the bars have their first positions, so building the window
    // runs none of these handlers on a slab that has not been opened yet.
    for (int a = 0; a < 3; ++a) {
        connect(moves[a], &QScrollBar::valueChanged, this, [this, a] { MoveBarChanged(a); });
        connect(turns[a], &QScrollBar::valueChanged, this, [this, a] { TurnBarChanged(a); });
    }
    // The edge is stored first, then AllReset takes the slab back to its unmoved, unturned place,
    // and one Publish shows the result. Any move or turn made before is given up.
    connect(ScrollBar7, &QScrollBar::valueChanged, this, [this](int p) {
        Edit7->setText(QString::fromStdString(SetCrossSectionEdge(slab_, bars_, p)));
        AllReset();
        Publish();
    });
    connect(ScrollBar8, &QScrollBar::valueChanged, this, [this](int p) {
        Edit8->setText(QString::fromStdString(SetCrossSectionThickness(slab_, bars_, p)));
        AllReset();
        Publish();
    });
    // Unlike the edge and thickness, transparency leaves the slab's place alone, so there is no
    // reset and only the alpha is copied to the globals.
    connect(ScrollBar9, &QScrollBar::valueChanged, this, [this](int p) {
        Edit9->setText(QString::fromStdString(SetCrossSectionTransparency(slab_, p)));
        main_.workspace().globals.CrossSectionAlpha = slab_.CrossSectionAlpha;
    });
    // activated comes from a choice by the user and not from setCurrentIndex in code.
    connect(ComboBox1, qOverload<int>(&QComboBox::activated), this, [this] { ComboBox1Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { close(); });

    // The slab of the opening, then the presets of the cube: a bar whose position changes runs
    // its rule and puts the slab back with the new edge or thickness.
    Workspace& ws = main_.workspace();
    const Molecule& mol = ws.mol;
    // Copies the first MaxAtmNum coordinates, or fewer if the vector is shorter. With 100 entries
    // and MaxAtmNum 12 it gives 12; a negative count is taken as 0 and gives an empty vector.
    const auto atoms = [&mol](const std::vector<double>& v) {
        const size_t n = std::min(v.size(), static_cast<size_t>(std::max(mol.MaxAtmNum, 0)));
        return std::vector<double>(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
    };
    // This has to come before the two setValue calls below, whose handlers change slab_. The
    // Publish after it is needed as well: a preset equal to the bar's position, such as 40 for
    // ScrollBar7, emits no signal and so would show nothing.
    OpenCrossSection(slab_, atoms(mol.AtomX), atoms(mol.AtomY), atoms(mol.AtomZ));
    Publish();
    ScrollBar7->setValue(preset.ScrollBar7);
    ScrollBar8->setValue(preset.ScrollBar8);
    Button1->setEnabled(preset.Button1);
}

TForm33::~TForm33() = default;

// slab_ remains the master and the globals receive a copy, so each change to the slab's corners or
// visibility needs this call before the main view can show it.
void TForm33::Publish() {
    MainWindowGlobals& g = main_.workspace().globals;
    g.ShowCrossSection = slab_.ShowCrossSection;
    g.CrossSectionVertexX = slab_.CrossSectionVertexX;
    g.CrossSectionVertexY = slab_.CrossSectionVertexY;
    g.CrossSectionVertexZ = slab_.CrossSectionVertexZ;
    g.CrossSectionAlpha = slab_.CrossSectionAlpha;
    main_.workspace().Context().Paint();
}

void TForm33::MoveBarChanged(int axis) {
    QScrollBar* bars[3] = {ScrollBar1, ScrollBar2, ScrollBar3};
    QLineEdit* edits[3] = {Edit1, Edit2, Edit3};
    // The rule is called during a reset too, and sees that through bars_.isResetting. The return
    // below then skips the text and the redraw, so that zeroing six bars does not paint the main
    // view up to six times.
    const std::string text = MoveCrossSection(slab_, bars_, axis, bars[axis]->value(), CheckBox1->isChecked());
    if (bars_.isResetting) return;
    edits[axis]->setText(QString::fromStdString(text));
    Publish();
}

// The counterpart of MoveBarChanged for the turn bars: axis 0, 1, 2 stands for X, Y, Z, so axis 1
// reads ScrollBar5 and writes Edit5.
void TForm33::TurnBarChanged(int axis) {
    QScrollBar* bars[3] = {ScrollBar4, ScrollBar5, ScrollBar6};
    QLineEdit* edits[3] = {Edit4, Edit5, Edit6};
    const std::string text = TurnCrossSection(slab_, bars_, axis, bars[axis]->value(), CheckBox1->isChecked());
    if (bars_.isResetting) return;
    edits[axis]->setText(QString::fromStdString(text));
    Publish();
}

void TForm33::AllReset() {
    // setValue calls the bar handlers at once, so the flag must be up before the first bar moves
    // and down only after the last. The caller has to Publish afterwards, since nothing is redrawn
    // here.
    bars_.isResetting = true;
    // The qualifier is required: inside the class the plain name finds this method, which would
    // call itself without end.
    vexel::AllReset(slab_, bars_);
    for (QScrollBar* b : {ScrollBar1, ScrollBar2, ScrollBar3, ScrollBar4, ScrollBar5, ScrollBar6}) b->setValue(0);
    // Written here directly because the handlers return before they set any text during a reset.
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6}) e->setText("0.0");
    bars_.isResetting = false;
}

void TForm33::Button2Click() {
    AllReset();
    Publish();
}

void TForm33::ComboBox1Change() {
    const int bound = CrossSectionRangeBound(ComboBox1->currentIndex());
    // Acts only on a listed range. A bound of 0, or a text that differs from the item at the
    // current index, leaves the bars as they are.
    if (bound == 0 || ComboBox1->currentText() != ComboBox1->itemText(ComboBox1->currentIndex())) return;
    // The minimum first; a bar outside the new range moves inside and moves the slab with it.
    for (QScrollBar* b : {ScrollBar1, ScrollBar2, ScrollBar3}) {
        b->setMinimum(-bound);
        // With a bar at 1500 and a new bound of 1000, this call clamps it to 1000, and the
        // resulting valueChanged runs MoveBarChanged like a move by hand.
        b->setMaximum(bound);
    }
}

// Turns the main view and not the slab, so a repaint is enough and nothing is published. button
// counts from 0 in the order X, Y, Z, -X, -Y, -Z.
void TForm33::ViewAlong(int button) {
    Workspace& ws = main_.workspace();
    const std::array<double, 4> q = CrossSectionViewQuaternion(button);
    SetOrientation(ws.viewState, TQuaternion{q[0], q[1], q[2], q[3]});
    ws.Context().Paint();
}

void TForm33::Button1Click() {
    if (running_) return;
    Workspace& ws = main_.workspace();
    // 9.1, 9.2
    ComposePendingTurn(slab_, bars_);
    // The export processes window events while it waits, so a second click could arrive in the
    // middle of it. The disabled button and running_ both prevent a nested run.
    Button1->setEnabled(false);
    running_ = true;
    CrossSectionExportRequest r;
    r.Options.BaseName = Edit10->text().toStdString();
    r.Options.Levels = Text(ComboBox2);
    r.Options.Order = Text(ComboBox3);
    r.Options.Dgrid3d = Text(ComboBox4);
    r.Options.ViewScale = Text(ComboBox5);
    r.Options.Pm3d = CheckBox2->isChecked();
    r.Linux = ws.settings.Linux;
    r.GnuplotBase = ws.settings.GnuplotBase;
    r.GnuplotExeName = ws.settings.GnuplotExeName;
    r.ProgramDir = ws.ProgramDir;
    r.ProgramVersion = ProgramVersion;
    const QWidget* cubeViewer = main_.findChild<QWidget*>("Form31");
    // A viewer that exists but is hidden counts as not open.
    r.CubeViewerOpen = cubeViewer && cubeViewer->isVisible();
    r.CubeMOIndex = ws.results.CubeMOIndex;
    // The copy the export turns stays the same while GNUPLOT runs and the slab may move.
    const CrossSectionSlab slab = slab_;
    // Events handled during the export can destroy this window, for instance along with its
    // parent. The QPointer becomes null in that case, and the check after the export returns
    // before any member is written.
    QPointer<TForm33> self(this);
    try {
        // The last argument is the export's idle callback: each call handles pending events for at
        // most about 20 ms, which keeps the windows responsive.
        CrossSectionExport(r, slab, ws.results.cube, ws.mol.BondList, ws.mol.BondCount, ws.log, *ws.prompts,
                           [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
    } catch (const std::exception& e) {
        main_.ExceptionHandler(e.what());
    }
    if (!self) return;
    // Reached after a reported exception as well as after success. If running_ stayed true,
    // closeEvent would refuse every later attempt to close.
    running_ = false;
    Button1->setEnabled(true);
    main_.MenuChanged();
}

void TForm33::ModelReplaced() {
    // The slab went with the grids: its axes go too, as they would at the window's close.
    if (!modelReplaced_) main_.workspace().menu.ShowCoordinateAxis1.Checked = false;
    // Not cleared again in this window, so a second new model leaves the axes setting as the user
    // has it by then, and FormClose disables the menu item.
    modelReplaced_ = true;
}

void TForm33::FormClose() {
    // The closing work runs once, even if another close event arrives before the window is
    // deleted.
    if (closed_) return;
    closed_ = true;
    Workspace& ws = main_.workspace();
    // Must precede Publish, which copies the closed slab's state to the globals; in the other
    // order the main view would keep the open one.
    CloseCrossSection(slab_);
    ws.menuItems["CrossSectionController1"].Enabled = !modelReplaced_;
    ws.menu.ShowCoordinateAxis1.Checked = false;
    Publish();
    main_.MenuChanged();
}

void TForm33::closeEvent(QCloseEvent* event) {
    // GNUPLOT is waited for: the window stays until it ends.
    if (running_) {
        event->ignore();
        return;
    }
    // Runs before the event is accepted, because acceptance lets WA_DeleteOnClose release the
    // window. The Close button arrives here too, through close().
    FormClose();
    event->accept();
}

}  // namespace vexel
