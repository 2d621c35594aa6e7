/*
 * Builds a tool window for imposing symmetry on a molecule and ties it to the shared workspace.
 * The constructor lays out the controls and hands state_ to OpenSymmetryTool. The apply,
 * symmetrize and save buttons then go through Run, which copies the base name into state_, runs
 * the step on a new ModelContext and has Mirror write state_ back to the controls. Choosing an
 * operation, angle or axis only sets flags and the line drawn in the main view. While the outside
 * symmetrizer runs, running_ greys Mirror's buttons and blocks closing.
 * OpenSymmetryOperationWindow installs the session hook and menu state that closeEvent undoes.
 */
#include "edit/ui/SymmetryOperationWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/Workspace.h"
#include "edit/WholeModelMoves.h"
#include "edit/ui/ToolWindowSetup.h"
#include "platform/Text.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QComboBox* Combo(QWidget* parent, const char* name, const std::vector<std::string>& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    for (const std::string& i : items) box->addItem(QString::fromUtf8(i.c_str()));
    // Qt selects the first item added to an empty box, so the index is put back to -1 after
    // filling. Button2Click passes that -1 on as "nothing chosen".
    box->setCurrentIndex(-1);
    return box;
}

// In the order of ComboBox2's entries, because ComboBox2Change uses the chosen row as the index:
// row 2, "0.1 (Default)", gives 0.1.
const double kTolerances[] = {0.001, 0.01, 0.1, 0.5, 1.0};

const QColor kCream(255, 251, 240);

// The client height the window opens with.
constexpr int kOpeningHeight = 721;

// A coloured panel whose own texts (labels, radio buttons) take the given colour.
QFrame* Panel(QWidget* parent, const char* name, const QColor& background, const QColor& text) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::StyledPanel);
    // A child widget does not paint its Window colour by itself; without this the form's own
    // background would show through.
    panel->setAutoFillBackground(true);
    QPalette colours = panel->palette();
    colours.setColor(QPalette::Window, background);
    colours.setColor(QPalette::WindowText, text);
    // Widgets created later with this panel as parent inherit the palette, which is how the labels
    // and radio buttons get their text colour.
    panel->setPalette(colours);
    return panel;
}

}  // namespace

// The order is build, connect, load, mirror. The controls must all exist before the connections
// are made, and state_ must be loaded before Mirror copies it to them.
TForm171::TForm171(SymmetryWindowContext context, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      ctx_(std::move(context)) {
    SetUpToolWindow(this, "Form171", "Apply Every Symmetry Operation One by One");
    WhiteArialForm(this, 11);
    // Everything but the symmetrizer row fills the opening client area (the grid takes what is
    // left); the row lies below it and shows once the user enlarges the window.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // Kept as a member because resizeEvent compares the window's height with the height of this
    // block.
    auto* content = content_ = new QWidget(this);
    auto* root = new QVBoxLayout(content);
    root->setContentsMargins(8, 6, 8, 6);
    root->setSpacing(2);
    root->addWidget(Label(this, "Label7", "Before applying symmetry operation, "));
    root->addWidget(Label(this, "Label8", "the current molecule must be symmetric as nearly as possible. "));
    root->addWidget(Label(this, "Label3", "Principal Rotation Axis is Z-axis."));

    // The view buttons on black, in bold white; the snaps and their tolerance on cream.
    QFrame* panel1 = Panel(this, "Panel1", Qt::black, Qt::white);
    auto* view = new QGridLayout(panel1);
    view->setContentsMargins(8, 3, 8, 3);
    view->setVerticalSpacing(2);
    view->addWidget(Label(panel1, "Label11", "View Along"), 0, 0);
    const char* axes[] = {"X axis", "Y axis", "Z axis", "-X axis", "-Y axis", "-Z axis"};
    for (int i = 0; i < 6; ++i) {
        RadioButton[i] = new QRadioButton(axes[i], panel1);
        RadioButton[i]->setObjectName(QString("RadioButton%1").arg(i + 1));
        QFont bold = RadioButton[i]->font();
        bold.setBold(true);
        RadioButton[i]->setFont(bold);
        // The caption takes row 0, so the buttons start in row 1 with three to a row: i = 4, "-Y
        // axis", lands in row 2, column 1, right under "Y axis".
        view->addWidget(RadioButton[i], 1 + i / 3, i % 3);
        // A click on a radio button that is already checked still sends clicked, so the same view
        // can be restored after the molecule has been turned by hand.
        connect(RadioButton[i], &QRadioButton::clicked, this, [this, i] { ViewAlong(i); });
    }
    root->addWidget(panel1);

    QFrame* panel2 = Panel(this, "Panel2", kCream, Qt::black);
    auto* snapping = new QVBoxLayout(panel2);
    snapping->setContentsMargins(8, 3, 8, 3);
    snapping->setSpacing(2);
    snapping->addWidget(Label(panel2, "Label12", "Move Atom(s) Close To"));
    snapping->addWidget(Label(panel2, "Label13", " XY-, XZ-, YZ-plane, or "));
    snapping->addWidget(Label(panel2, "Label18", "X-, Y-, Z-axis exactly on ..."));
    auto* snaps = new QGridLayout;
    const char* snapText[] = {"XY-plane", "XZ-plane", "YZ-plane", "X-axis", "Y-axis", "Z-axis"};
    // Parallel to snapText: the function at index i must do what the caption at index i says.
    void (*snap[])(EditContext&) = {SnapToXYPlane, SnapToXZPlane, SnapToYZPlane, SnapToXAxis, SnapToYAxis, SnapToZAxis};
    for (int i = 0; i < 6; ++i) {
        SnapButton[i] = new QPushButton(snapText[i], panel2);
        SnapButton[i]->setObjectName(QString("Button%1").arg(7 + i));
        snaps->addWidget(SnapButton[i], i / 3, i % 3);
        // Copied out of the array because the lambda outlives it; snap is gone once the
        // constructor returns.
        auto* step = snap[i];
        connect(SnapButton[i], &QPushButton::clicked, this, [this, step] {
            Workspace& ws = ctx_.ws;
            RunToEnd(ctx_.RunStep, [&ws, step] {
                // An empty molecule has nothing to snap, so the step ends before an edit context
                // is made.
                if (ws.mol.MaxAtmNum <= 0) return;
                EditContext ctx = ws.EditCtx();
                step(ctx);
            });
        });
    }
    snapping->addLayout(snaps);
    auto* criterion = new QHBoxLayout;
    auto* label19 = Label(panel2, "Label19", "Approximity Criterion");
    label19->setToolTip(QString::fromUtf8("Defined in Vexel.ini (default value is 0.6 Å)"));
    criterion->addWidget(label19);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, panel2);
    ScrollBar1->setObjectName("ScrollBar1");
    // Positions are hundredths of an ångström, so the criterion can be set from 0.01 to 1.00 Å.
    // Zero cannot be reached.
    ScrollBar1->setRange(1, 100);
    criterion->addWidget(ScrollBar1);
    Edit3 = new QLineEdit(panel2);
    Edit3->setObjectName("Edit3");
    Edit3->setReadOnly(true);
    criterion->addWidget(Edit3);
    criterion->addWidget(Label(panel2, "Label20", QString::fromUtf8("Å")));
    snapping->addLayout(criterion);
    root->addWidget(panel2);

    auto* ops = new QGridLayout;
    ops->setVerticalSpacing(2);
    ops->addWidget(Label(this, "Label5", QString::fromUtf8("Tolerance of Deviation ( Å )")), 0, 0);
    ComboBox2 = Combo(this, "ComboBox2",
                      {"0.001 (Very Tight)", "0.01 (Tight)", "0.1 (Default)", "0.5 (Loose)", "1.0 (Very Loose)"});
    // Editable so that the box can show the default text while its index is still -1.
    ComboBox2->setEditable(true);
    ComboBox2->setEditText("0.1 (Default)");
    ops->addWidget(ComboBox2, 0, 1);
    // Label14, and Label4 and Label16 further down, are members because ComboBox3Change greys each
    // of them along with its list.
    Label14 = Label(this, "Label14", "C2(theta)");
    ops->addWidget(Label14, 1, 0);
    ComboBox1 = Combo(this, "ComboBox1", SymmetryAngleCaptions());
    ops->addWidget(ComboBox1, 1, 1);
    ops->addWidget(Label(this, "Label6", "Symmetry Operation"), 2, 0);
    ComboBox3 = Combo(this, "ComboBox3", SymmetryOperationCaptions());
    QFont bold = ComboBox3->font();
    bold.setBold(true);
    ComboBox3->setFont(bold);
    ops->addWidget(ComboBox3, 2, 1);
    Label4 = Label(this, "Label4", "Td");
    ops->addWidget(Label4, 3, 0);
    ComboBox4 = Combo(this, "ComboBox4", TdAxisCaptions());
    ops->addWidget(ComboBox4, 3, 1);
    root->addLayout(ops);
    Button2 = Button(this, "Button2", "Apply Selected Symmetry Operation");
    Button2->setToolTip("To make \"near\" symmetry-related atoms exact ones");
    root->addWidget(Button2);
    auto* sigma = new QHBoxLayout;
    Label16 = Label(this, "Label16", QString::fromUtf8("σ(theta)"));
    sigma->addWidget(Label16);
    ComboBox5 = Combo(this, "ComboBox5", SymmetryAngleCaptions());
    sigma->addWidget(ComboBox5);
    root->addLayout(sigma);
    root->addWidget(Label(this, "Label1", "Near Symmetry-Linked Atom and Deviation "));
    // Mirror fills exactly three columns and sets the row count from state_.Grid, so the single
    // row here is only a start.
    StringGrid1 = new QTableWidget(1, 3, this);
    StringGrid1->setObjectName("StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 40);
    StringGrid1->setColumnWidth(1, 76);  // " Near Atom" whole in our font
    StringGrid1->setColumnWidth(2, 83);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->verticalHeader()->setDefaultSectionSize(GridRowHeight(this));
    StringGrid1->setMinimumHeight(90);
    root->addWidget(StringGrid1);
    root->addWidget(Label(this, "Label10", "Near Atom = XXX  means that there is no symmetry-linked atom."));
    root->addWidget(Label(this, "Label15", "In this case, try to increase tolerance of deviation."));
    Button5 = Button(this, "Button5", "Symmetrize");
    root->addWidget(Button5);
    Button6 = Button(this, "Button6", "Apply Symmetrized Coordinates and Save As XYZ File ");
    root->addWidget(Button6);
    auto* base = new QHBoxLayout;
    base->addWidget(Label(this, "Label9", "Base Name ( .xyz file )"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    base->addWidget(Edit2);
    root->addLayout(base);
    Button4 = Button(this, "Button4", "Save Symmetry Unique Atoms");
    root->addWidget(Button4);
    Button3 = Button(this, "Button3", "Close");
    root->addWidget(Button3);
    // The layout asks no room for the symmetrizer row: it takes what the user adds.
    auto* symmetrizer = symmetrizer_ = new QWidget(this);
    symmetrizer->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    symmetrizer->hide();  // until the window is enlarged (resizeEvent)
    auto* below = new QVBoxLayout(symmetrizer);
    below->setContentsMargins(0, 0, 0, 0);
    below->setSpacing(4);
    Button1 = Button(symmetrizer, "Button1", "Determine Approximate Point Group with Symmetrizer");
    below->addWidget(Button1);
    below->addWidget(Label(symmetrizer, "Label2", "Symmetry Elements Found :"));
    Edit1 = new QLineEdit(symmetrizer);
    Edit1->setObjectName("Edit1");
    below->addWidget(Edit1);
    below->setContentsMargins(8, 0, 8, 6);
    below->addStretch();
    outer->addWidget(content);
    outer->addWidget(symmetrizer, 1);
    // The block is pinned to one height so that whatever the user adds goes to the row below it.
    // Where larger fonts need more than 721 pixels, the layout's own minimum is used, so no
    // control is squeezed.
    content->setFixedHeight(std::max(kOpeningHeight, content->minimumSizeHint().height()));
    resize(393, kOpeningHeight);

    // The lists use activated, which Qt sends for a user's choice only. The setCurrentIndex(-1)
    // calls in ComboBox3Change and Button5Click therefore do not run these handlers.
    connect(ComboBox2, &QComboBox::activated, this, [this](int i) { ComboBox2Change(i); });
    connect(ComboBox3, &QComboBox::activated, this, [this](int i) { ComboBox3Change(i); });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { AngleChange(i); });
    connect(ComboBox5, &QComboBox::activated, this, [this](int i) { AngleChange(i); });
    connect(ComboBox4, &QComboBox::activated, this, [this](int i) { ComboBox4Change(i); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] {
        Paint();
        close();
    });
    // textEdited is sent for typing but not for setText, so Mirror can refresh the box without
    // coming back here.
    connect(Edit2, &QLineEdit::textEdited, this, [this](const QString& t) { state_.BaseName = t.toStdString(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this](int position) {
        ctx_.ws.settings.ApproximityCriterion = position / 100.0;
        Edit3->setText(Latin1Text(FloatToStr(position / 100.0)));
    });

    Workspace& ws = ctx_.ws;
    {
        ModelContext model = ws.Context();
        // state_ goes through this call before BaseName and the button flags are read from it
        // below.
        OpenSymmetryTool(model, state_);
    }
    Edit2->setText(QString::fromUtf8(state_.BaseName.c_str()));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox4, ComboBox5, Label14, Label4, Label16})
        w->setEnabled(false);
    // Rounded to the nearest position, not cut off: 0.29 * 100 comes out just below 29 in floating
    // point and a plain cast would give 28. The clamp turns 0 into 1 and 2.5 into 100.
    const int position = std::clamp(static_cast<int>(std::nearbyint(ws.settings.ApproximityCriterion * 100)), 1, 100);
    ScrollBar1->setValue(position);
    // The setting and the box are also written by hand because valueChanged stays silent when the
    // bar is already at the position. The range has moved the bar to 1, so a stored 0.004, clamped
    // to 1, sends no signal; this line makes it 0.01.
    ws.settings.ApproximityCriterion = ScrollBar1->value() / 100.0;
    Edit3->setText(Latin1Text(FloatToStr(ws.settings.ApproximityCriterion)));
    Mirror();
}

// The symmetrizer row shows once the window has room for all of it.
void TForm171::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The row appears only if it fits whole. With a content height of 721 and a row that wants 80,
    // it shows from a window height of 801 on.
    const bool room = height() - content_->height() >= symmetrizer_->sizeHint().height();
    // isVisibleTo asks whether the row would show along with the window, so the answer is also
    // right before the window itself is on screen. The test avoids needless layout passes.
    if (symmetrizer_->isVisibleTo(this) != room) symmetrizer_->setVisible(room);
}

void TForm171::Paint() {
    if (ctx_.ws.view.FormPaint) ctx_.ws.view.FormPaint();
}

// Common path of the buttons that change the model or write files. The base name is taken from the
// box first, so the step sees what is on screen, and Mirror runs last to show what the step left
// in state_.
void TForm171::Run(const std::function<void(ModelContext&)>& step) {
    Workspace& ws = ctx_.ws;
    state_.BaseName = Edit2->text().toStdString();
    // The lambda holds step and ws by reference, so RunToEnd has to finish it before returning;
    // Mirror also relies on the result being there.
    RunToEnd(ctx_.RunStep, [&] {
        ModelContext ctx = ws.Context();
        step(ctx);
    });
    Mirror();
}

// One-way copy from state_ to the controls, called after each change of state_ or running_. A
// button needs both its own flag and no symmetrizer run; Button1 has no flag and depends on the
// run alone.
void TForm171::Mirror() {
    Button2->setEnabled(state_.Button2Enabled && !running_);
    Button4->setEnabled(state_.Button4Enabled && !running_);
    Button5->setEnabled(state_.Button5Enabled && !running_);
    Button6->setEnabled(state_.Button6Enabled && !running_);
    Button1->setEnabled(!running_);
    // Written only when different, because setText would move the cursor to the end of the box.
    if (Edit2->text().toStdString() != state_.BaseName) Edit2->setText(QString::fromUtf8(state_.BaseName.c_str()));
    // Rows past the new count are dropped. The table owns the items given to setItem and deletes
    // the ones they replace, and each Grid row must hold at least three texts.
    StringGrid1->setRowCount(static_cast<int>(state_.Grid.size()));
    for (size_t r = 0; r < state_.Grid.size(); ++r)
        for (int c = 0; c < 3; ++c)
            StringGrid1->setItem(static_cast<int>(r), c, new QTableWidgetItem(Latin1Text(state_.Grid[r][static_cast<size_t>(c)])));
}

void TForm171::ComboBox2Change(int index) {
    // An index outside the five preset values leaves the session's tolerance as it was.
    if (index >= 0 && index < 5) ctx_.ws.session.SymmetrizerTolerance = kTolerances[index];
}

void TForm171::ComboBox3Change(int index) {
    if (index < 0) return;
    ViewState& v = ctx_.ws.viewState;
    const std::string op = SymmetryOperationCaptions()[static_cast<size_t>(index)];
    // The kind of operation is told by its caption, not its position, so these strings must match
    // SymmetryOperationCaptions byte for byte, including the UTF-8 σ.
    const bool theta = op == "C2(theta)", td = op == "Td", sigma = op == "σ(theta)";
    // An operation that needs an angle or an axis cannot be applied yet: AngleChange or
    // ComboBox4Change enables the button once that second choice is made. Other operations are
    // ready at once.
    state_.Button2Enabled = !theta && !td && !sigma;
    // A list and its caption are enabled and greyed together.
    auto side = [](QComboBox* box, QLabel* caption, bool on) {
        // A list that does not belong to the operation is emptied as well as greyed, so
        // Button2Click reads -1 from it and not an earlier choice.
        if (!on) box->setCurrentIndex(-1);
        box->setEnabled(on);
        caption->setEnabled(on);
    };
    side(ComboBox1, Label14, theta);
    side(ComboBox4, Label4, td);
    side(ComboBox5, Label16, sigma);
    // Lines drawn for the previous operation no longer apply; the angle and axis handlers switch
    // theirs on again.
    v.SymC2AxisShown = v.SymC3AxisShown = v.SymPlaneShown = false;
    Mirror();
    Paint();
}

// Serves both angle lists. The line runs through the origin in the XY plane, 600 units to each
// side, at theta_ from the X axis.
void TForm171::AngleChange(int index) {
    ViewState& v = ctx_.ws.viewState;
    if (index >= 0) theta_ = SymmetryAngle(index);
    v.SymC2AxisShown = true;
    state_.Button2Enabled = true;
    const double cost = std::cos(theta_), sint = std::sin(theta_);
    // Truncation toward zero keeps the two ends exact opposites: an angle of π/4 gives 424.26, so
    // the ends are (-424, -424) and (424, 424).
    v.SymAxisX1 = static_cast<int>(std::trunc(-600 * cost));
    v.SymAxisY1 = static_cast<int>(std::trunc(-600 * sint));
    v.SymAxisX2 = static_cast<int>(std::trunc(600 * cost));
    v.SymAxisY2 = static_cast<int>(std::trunc(600 * sint));
    Mirror();
    Paint();
}

void TForm171::ComboBox4Change(int index) {
    ViewState& v = ctx_.ws.viewState;
    // Each row holds both ends of one body diagonal of a cube, x, y, z and then the same point
    // negated. The four first ends have an even number of minus signs, which makes them the
    // corners of a tetrahedron. The row order must follow TdAxisCaptions.
    static const int ends[4][6] = {{600, 600, 600, -600, -600, -600},
                                   {600, -600, -600, -600, 600, 600},
                                   {-600, -600, 600, 600, 600, -600},
                                   {-600, 600, -600, 600, -600, 600}};
    v.SymC3AxisShown = true;
    if (index >= 0 && index < 4) {
        const int* e = ends[index];
        v.SymAxisX1 = e[0], v.SymAxisY1 = e[1], v.SymAxisZ1 = e[2];
        v.SymAxisX2 = e[3], v.SymAxisY2 = e[4], v.SymAxisZ2 = e[5];
    }
    state_.Button2Enabled = true;
    Mirror();
    Paint();
}

// button is the index in the radio button array, so q follows the order X, Y, Z, -X, -Y, -Z.
void TForm171::ViewAlong(int button) {
    // Cosine and sine of 45°, half of the 90° turn that brings the X or Y axis into the line of
    // sight. Z needs no turn, {1, 0, 0, 0}, and -Z a half turn, {0, 0, 1, 0}.
    const double c = 0.707106781;
    static const TQuaternion q[6] = {{c, 0, -c, 0}, {c, c, 0, 0}, {1, 0, 0, 0}, {c, 0, c, 0}, {c, -c, 0, 0}, {0, 0, 1, 0}};
    ViewState& v = ctx_.ws.viewState;
    v.RotationMatrix = IdentityMatrix();
    // The inverse turn is that of the conjugate quaternion, as everywhere else in the view.
    SetOrientation(v, q[button]);
    Paint();
}

void TForm171::Button1Click() {
    // The run below processes events, so a second click could arrive before the first has ended;
    // the flag stops a nested run.
    if (running_) return;
    running_ = true;
    Mirror();
    SymmetrizerElements elements;
    Workspace& ws = ctx_.ws;
    RunToEnd(ctx_.RunStep, [&] {
        ModelContext ctx = ws.Context();
        // The callback keeps the window painting and responding during the wait. This is also why
        // running_ must be set and mirrored before the run begins.
        RunSymmetrizerForElements(ctx, [] { QCoreApplication::processEvents(); }, elements);
    });
    running_ = false;
    if (elements.PointGroupFound) Edit1->setText(Latin1Text(elements.PointGroup));
    if (!elements.PG.empty() || !elements.error.empty()) {
        // Row 0 stays and the rows below it, such as a partner table from an earlier step, give
        // way to the elements found.
        state_.Grid.resize(1);
        // Rows are numbered from 1, so k = 0 becomes row "1" with PG[0] and error[0]. The two
        // lists run in parallel, and error must be at least as long as PG.
        for (size_t k = 0; k < elements.PG.size(); ++k)
            state_.Grid.push_back({IntToStr(static_cast<int64_t>(k + 1)), elements.PG[k], elements.error[k]});
    }
    Mirror();
}

void TForm171::Button2Click() {
    const int op = ComboBox3->currentIndex();
    const std::string caption = op >= 0 ? SymmetryOperationCaptions()[static_cast<size_t>(op)] : "";
    // σ(theta) has its own angle list; any other operation reads ComboBox1, which is at -1 unless
    // C2(theta) is chosen.
    const int angle = caption == "σ(theta)" ? ComboBox5->currentIndex() : ComboBox1->currentIndex();
    const int axis = ComboBox4->currentIndex();
    Run([&](ModelContext& ctx) { SymmetryApply(ctx, state_, op, angle, axis); });
}

void TForm171::Button4Click() {
    Run([this](ModelContext& ctx) { SaveSymmetryUniqueAtoms(ctx, state_); });
}

void TForm171::Button5Click() {
    Run([this](ModelContext& ctx) { SymmetrizeClick(ctx, state_); });
    // The choices belong to the operation just finished and are cleared; the tolerance in
    // ComboBox2 is kept.
    for (QComboBox* box : {ComboBox3, ComboBox1, ComboBox5, ComboBox4}) box->setCurrentIndex(-1);
    Mirror();
}

void TForm171::Button6Click() {
    Run([this](ModelContext& ctx) { ApplySymmetrizedCoordinates(ctx, state_); });
}

// The way in for the session's CloseForm171 hook. The flag makes closeEvent tidy up directly and
// not through RunStep.
void TForm171::CloseFromCore() {
    fromCore_ = true;
    close();
}

void TForm171::closeEvent(QCloseEvent* event) {
    // The symmetrizer's wait runs inside this window: it closes when the run has ended.
    if (running_) {
        event->ignore();
        return;
    }
    Workspace& ws = ctx_.ws;
    // Puts back what the opening changed in the menus and the view, and clears the axis lines. The
    // repaint comes last so that the main view is drawn with the flags already cleared.
    auto closing = [&ws] {
        ws.menuItems["ImposePointGroupSymmetry1"].Enabled = true;
        ws.menu.OnebyOneforSymmetryElement1.Enabled = true;
        ws.session.SymmetryToolOpen = false;
        ViewState& v = ws.viewState;
        v.SymC2AxisShown = v.SymC3AxisShown = v.SymPlaneShown = false;
        v.ShowAtomNumber = false;
        v.ShowAtomNumber1.Checked = false;
        ws.menu.ShowCoordinateAxis1.Checked = false;
        // The hook holds a bare pointer to this form and must not outlast its use.
        ws.session.CloseForm171 = nullptr;
        if (ws.view.FormPaint) ws.view.FormPaint();
    };
    if (fromCore_)
        closing();
    else
        RunToEnd(ctx_.RunStep, closing);
    event->accept();
}

TForm171* OpenSymmetryOperationWindow(SymmetryWindowContext context, QWidget* owner) {
    Workspace& ws = context.ws;
    TForm171* form = nullptr;
    RunToEnd(context.RunStep, [&] {
        form = new TForm171(context, owner);
        // Greyed while the window is open so that the menu cannot open a second one; closeEvent
        // enables it again.
        ws.menu.OnebyOneforSymmetryElement1.Enabled = false;
        ws.menu.ShowCoordinateAxis1.Checked = true;
        ws.viewState.ShowAtomNumber1.Checked = true;
        ws.viewState.ShowAtomNumber = true;
        ws.session.CloseForm171 = [form] { form->CloseFromCore(); };
        if (ws.view.FormPaint) ws.view.FormPaint();
    });
    // form is set inside the step, so it stays null if the step did not get that far, and the
    // caller then receives null.
    if (form) form->show();
    return form;
}

}  // namespace vexel
