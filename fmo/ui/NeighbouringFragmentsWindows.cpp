/*
 * Puts widgets on a NeighbouringFragmentsFinder core and shows its snapshot in a separate OpenGL
 * viewer. User actions pass through TForm137::Handle, which runs them on the core's control model
 * inside the main form's step and then syncs the widgets; the core answers through callbacks that
 * repaint or show the viewer and reload the grid. The viewer and grid model hold references to the
 * core, so they must not be used after it is gone. Closing marks the finder as closed before Qt
 * deletes it, and later calls test that mark. The last function connects the command and the
 * workspace hooks to whichever finder is open.
 */
#include "fmo/ui/NeighbouringFragmentsWindows.h"

#include <GL/gl.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/Workspace.h"
#include "app/ui/GlSetup.h"
#include "app/ui/MainForm.h"
#include "fmo/FmoCommands.h"
#include "fmo/ui/LocalStructureViewer.h"
#include "platform/ui/ColourPanels.h"
#include "platform/ui/ControlModelWidgets.h"
#include "platform/ui/FormFrame.h"

namespace vexel {

namespace {

// A distance box shows a distance whole ("12.5"), however the layout squeezes the bar beside it.
QLineEdit* DistanceBox(QWidget* parent) {
    // The minimum width is asked of the current style, which adds its frame and padding to the
    // text size. "00.0" stands for any distance of two digits and one decimal, and the 4 extra
    // pixels are the 2 on each side.
    auto* e = new QLineEdit(parent);
    QStyleOptionFrame option;
    option.initFrom(e);
    option.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e);
    // The box keeps two pixels free on either side of its text.
    const QSize text(e->fontMetrics().horizontalAdvance("00.0") + 2 * 2, e->fontMetrics().height());
    e->setMinimumWidth(e->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, e).width());
    return e;
}

// Hands back the pointer it was given, with its own type, so a widget can be named in the
// expression that creates it.
template <class W>
W* Named(W* w, const char* name) {
    w->setObjectName(name);
    return w;
}

// The finder of the main window, while one is open.
class NeighbouringFragmentsHolder : public QObject {
public:
    // Parented to the main form, so it lives as long as the hooks' form does. The QPointer becomes
    // null when a closed finder is deleted, which makes a null test enough to learn whether one
    // exists.
    explicit NeighbouringFragmentsHolder(QObject* parent) : QObject(parent) {}
    QPointer<TForm137> Form137;
};

}  // namespace

// ---------------------------------------------------------------- the grid

void NFGridModel::Reload() {
    // The model stores no rows, so there is nothing to move between the two calls: the reset makes
    // the view ask again for the row count and the visible cells.
    beginResetModel();
    endResetModel();
}

int NFGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    // StringGrid1's rows less its header row; a Qt view takes an int.
    return static_cast<int>(std::min<int64_t>(std::max<int64_t>(finder_.GridRows - 1, 0), 0x7fffffff));
}

int NFGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 5; }

// Each call has the finder format a whole row of five texts and returns one of them. View row 0 is
// finder row 1, because the finder counts its header as row 0.
QVariant NFGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    // Only the rows on screen are ever formatted.
    const std::array<std::string, 5> row = NFRow(finder_.Result, index.row() + 1);
    return QString::fromStdString(row[static_cast<size_t>(index.column())]);
}

QVariant NFGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    static const char* const headers[5] = {"", " Ref. Atom", " Near Atom", " Frag. #", " Dist."};
    return section >= 0 && section < 5 ? QString(headers[section]) : QVariant();
}

// ---------------------------------------------------------------- the viewer's GL view

NFGLView::NFGLView(TForm138& viewer, QWidget* parent) : QOpenGLWidget(parent), viewer_(viewer) {
    // The surface format has to be set before Qt creates the context, hence in the constructor.
    // Mouse tracking delivers moves with no button held as well, so the viewer also hears of
    // those.
    setFormat(CompatibilitySurfaceFormat());
    setMouseTracking(true);
    setMinimumSize(1, 1);
}

// The primitives and the font own resources of this context, so they are released with it current.
// context() is null if the view was never initialised, and then there is nothing to free. The
// viewer must still be alive here.
NFGLView::~NFGLView() {
    if (context()) {
        makeCurrent();
        viewer_.prim.Release();
        viewer_.font.KillFont();
        doneCurrent();
    }
}

void NFGLView::initializeGL() { viewer_.SetupContext(); }

void NFGLView::resizeGL(int w, int h) { glViewport(0, 0, w, h); }

void NFGLView::paintGL() {
    const double ratio = devicePixelRatio();
    // OpenGL wants device pixels while the widget's size is in logical ones: 400 wide at a ratio
    // of 1.5 gives 600. Drawscene gets the logical size and passes the ratio on separately.
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    viewer_.Drawscene(width(), height());
}

// Draws at once, without waiting for a paint event, and glFinish blocks until the frame is
// complete. It needs a view that Qt has already initialised, since makeCurrent has no context
// before that.
void NFGLView::RenderNow() {
    makeCurrent();
    paintGL();
    glFinish();
    doneCurrent();
}

void NFGLView::mouseMoveEvent(QMouseEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    viewer_.FormMouseMove(e->buttons() & Qt::LeftButton, m & Qt::ShiftModifier, m & Qt::AltModifier,
                          int(e->position().x()), int(e->position().y()));
}

// A purely horizontal scroll has y = 0 and zooms neither way, but the event is still accepted so
// that it does not travel on to the parent.
void NFGLView::wheelEvent(QWheelEvent* e) {
    if (e->angleDelta().y() < 0)
        viewer_.FormMouseWheelDown();
    else if (e->angleDelta().y() > 0)
        viewer_.FormMouseWheelUp();
    e->accept();
}

// ---------------------------------------------------------------- the viewer

TForm138::TForm138(Workspace& ws, const NeighbouringFragmentsFinder& finder, QWidget* owner)
    : QWidget(owner, Qt::Window), ws_(ws), finder_(finder) {
    setObjectName("Form138");
    setWindowTitle("Neighboring FMO Fragments Viewer");
    resize(447, 412);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ScrollBar1 = Named(new QScrollBar(Qt::Vertical, this), "ScrollBar1");
    // The zoom is signed around 0, and each single or page step moves it by 1. The signal is
    // connected after the start value is set, so construction does not run ScrollBar1Change.
    ScrollBar1->setRange(-400, 400);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(1);
    ScrollBar1->setValue(0);
    ScrollBar1->setFixedWidth(17);
    layout->addWidget(ScrollBar1);
    View = new NFGLView(*this, this);
    layout->addWidget(View, 1);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

// Left to Qt, the child view would be deleted in QWidget's destructor, after the prim and font
// members that its own destructor releases.
TForm138::~TForm138() {
    // The view frees its lists in its own context while the primitives still live.
    delete View;
    View = nullptr;
}

// Runs from the view's initializeGL, with the context current: lights and font lists belong to a
// context and must be set up anew for each one.
void TForm138::SetupContext() {
    SetUpWindowLights(ws_.settings.L0Position, ws_.settings.L1Position);
    font.BuildFont(ws_.settings.LB_Font);
}

void TForm138::FormPaint() {
    if (View) View->update();
}

// NFZoomPosition decides which position is allowed. A differing answer is written to the bar,
// which re-enters this method; the inner call stores the zoom and repaints. The recursion ends
// because an allowed position must come back unchanged.
void TForm138::ScrollBar1Change() {
    const int p = NFZoomPosition(ScrollBar1->value(), ws_.viewState.OrthographicProjection);
    if (p != ScrollBar1->value()) {
        ScrollBar1->setValue(p);  // runs this again with the kept position
        return;
    }
    state.NFViewZoom = p;
    FormPaint();
}

// The wheel moves the scroll bar rather than the zoom itself, so both inputs share the check in
// ScrollBar1Change. If the position stays the same, Qt emits no signal and nothing is redrawn.
void TForm138::FormMouseWheelDown() {
    ScrollBar1->setValue(
        NFWheelPosition(ScrollBar1->value(), +1, ws_.viewState.OrthographicProjection, ws_.viewState.LockViewPoint));
}

void TForm138::FormMouseWheelUp() {
    ScrollBar1->setValue(
        NFWheelPosition(ScrollBar1->value(), -1, ws_.viewState.OrthographicProjection, ws_.viewState.LockViewPoint));
}

void TForm138::FormMouseMove(bool left, bool shift, bool alt, int x, int y) {
    // A copy, because the call below changes the state in place and the old orientation is needed
    // for the comparison.
    const TQuaternion before = state.NFViewQuaternion;
    if (!NFViewMouseMove(state, ws_.viewState.LockViewPoint, left, shift, alt, x, y)) return;
    const TQuaternion& after = state.NFViewQuaternion;
    // Only a turn changes the picture.
    if (before.w != after.w || before.x != after.x || before.y != after.y || before.z != after.z) FormPaint();
}

// Called for each frame, so the list is cached under a key made from the snapshot's generation,
// the neighbour, the label switch and the number of marked atoms shown. The initial key cannot
// match, since its mark count exceeds any real one, so the first call builds the list.
const LocalStructureDrawList& TForm138::DrawList() {
    const NeighbouringFragmentsSnapshot& shot = finder_.Shot;
    const std::vector<uint8_t>& marks = finder_.env.NFMem;
    Key key{shot.Generation, shot.neig, finder_.showNL, 0};
    for (size_t k = 0; k < shot.Atom.size(); ++k) key.marked += NFShownMarked(shot, marks, k) ? 1 : 0;
    if (!(key == built_)) {
        list_ = BuildNFDrawList(shot, marks, ws_.settings, finder_.showNL);
        built_ = key;
    }
    return list_;
}

// Expects the context to be current, as it is within paintGL. The labels receive the inverse of
// the view's rotation, which cancels the turn and keeps them facing the user.
void TForm138::Drawscene(int width, int height) {
    const ViewState& v = ws_.viewState;
    LocalStructureFrame frame;
    frame.projection = LocalStructureProjection(v.OrthographicProjection, state.NFViewZoom, width, height);
    frame.modelView = NFViewModelView(state);
    frame.labelRotation = state.NFViewInverseRotation;
    frame.height = height;
    frame.pixelRatio = View ? View->devicePixelRatioF() : 1.0;
    frame.perspective = !v.OrthographicProjection;
    DrawLocalStructureFrame(prim, font, DrawList(), ws_.settings, frame);
}

void TForm138::closeEvent(QCloseEvent* e) {
    // The finder keeps its viewer: a close request only hides it.
    e->ignore();
    hide();
    // Told after hiding, so the finder can bring its own controls into line. Calling an empty
    // std::function would throw, hence the test.
    if (Hidden) Hidden();
}

// ---------------------------------------------------------------- the finder

TForm137::TForm137(Workspace& ws, StepRunner runStep, QWidget* owner)
    : QWidget(owner, kMinimiseAndCloseFrame), ws_(ws), runStep_(std::move(runStep)) {
    SetUpFormWindow(this, "Form137", "Find Neighboring Fragments");
    setAttribute(Qt::WA_DeleteOnClose);
    // Yellow captions on green; a check box takes its caption colour through its palette, so that
    // its tick stays dark in its white box (a sheet's colour would turn the tick yellow too).
    setStyleSheet("QWidget#Form137 { background: #008000; } QLabel { color: yellow; }");
    // The core is created before the viewer and the grid model, which keep references to it.
    // ws.prompts is dereferenced here and must not be null.
    core_ = std::make_unique<NeighbouringFragmentsFinder>(NeighbouringFragmentsEnv{
        .mol = ws.mol, .session = ws.session, .NFMem = ws.fmo.NFMem, .menu = ws.menu, .log = ws.log,
        .prompts = *ws.prompts});
    Form137Create(*core_);
    // A window of its own beside the finder (not inside its widget tree), released with it.
    viewer_ = new TForm138(ws, *core_, owner);
    viewer_->hide();
    core_->env.RepaintViewer = [this] {
        if (viewer_) viewer_->FormPaint();
    };
    core_->env.ShowViewer = [this](bool shown) {
        if (!viewer_) return;
        if (shown) {
            viewer_->show();
            viewer_->raise();
        } else {
            viewer_->hide();
        }
    };
    // Runs when the user closes the viewer. The finder's own viewer_->hide() sends no close event,
    // so ShowViewer(false) does not come back here.
    viewer_->Hidden = [this] {
        if (closed_) return;
        NFViewerHidden(*core_);
        Sync();
    };

    // The model getter returns null once the finder is closed, which cuts the widgets off from a
    // core that has already been shut down.
    widgets_ = new ControlModelWidgets(
        this, [this]() -> ControlModel* { return closed_ ? nullptr : &core_->Controls; },
        [this](const std::function<void(ControlModel&)>& action) { Handle(action); });
    // One name serves as both object name and key into the control model, so it has to match the
    // model's spelling. Labels with fixed text are not bound.
    auto bind = [this](const char* name, QWidget* w) {
        widgets_->Bind(name, Named(w, name));
        return w;
    };
    auto combo = [this] {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        return c;
    };
    auto* root = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    top->addWidget(new QLabel("Reference FMO Fragment #", this), 0, 0);
    top->addWidget(bind("ComboBox1", combo()), 0, 1);
    auto* label6 = new QLabel(this);
    label6->setStyleSheet("QLabel { color: red; font-weight: bold; }");
    top->addWidget(bind("Label6", label6), 1, 0, 1, 3);
    top->addWidget(bind("CheckBox5", new QCheckBox(this)), 2, 0, 1, 3);
    top->addWidget(new QLabel("Min Distance", this), 3, 0);
    top->addWidget(bind("ScrollBar1", new QScrollBar(Qt::Horizontal, this)), 3, 1);
    top->addWidget(bind("Edit1", DistanceBox(this)), 3, 2);
    top->addWidget(new QLabel("( Angstroms )", this), 3, 3);
    top->addWidget(bind("CheckBox3", new QCheckBox(this)), 4, 0, 1, 3);
    top->addWidget(new QLabel("Min Distance", this), 5, 0);
    top->addWidget(bind("ScrollBar2", new QScrollBar(Qt::Horizontal, this)), 5, 1);
    top->addWidget(bind("Edit2", DistanceBox(this)), 5, 2);
    top->addWidget(bind("Label7", new QLabel(this)), 5, 3);
    root->addLayout(top);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bind("Button1", new QPushButton(this)));
    buttons->addWidget(bind("Button2", new QPushButton(this)));
    root->addLayout(buttons);
    StringGrid1 = Named(new QTableView(this), "StringGrid1");
    Grid = new NFGridModel(*core_, StringGrid1);
    StringGrid1->setModel(Grid);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The row height grows in whole steps of the screen scale: 120 dpi rounds to 1 and gives 18
    // pixels, 144 dpi rounds to 2 and gives 36. The lower bound of 1 keeps rows visible at very
    // low dpi values.
    StringGrid1->verticalHeader()->setDefaultSectionSize(18 * std::max(1, int(std::lround(logicalDpiY() / 96.0))));
    const int widths[5] = {40, 67, 72, 65, 60};  // " Near Atom" whole in our font
    for (int c = 0; c < 5; ++c) StringGrid1->setColumnWidth(c, widths[c]);
    root->addWidget(StringGrid1, 1);
    // Set once Grid exists, because the callback uses it unchecked.
    core_->GridChanged = [this] { Grid->Reload(); };
    root->addWidget(bind("CheckBox1", new QCheckBox(this)));
    auto* neighbour = new QGridLayout;
    neighbour->addWidget(new QLabel("Neighboring Fragment #", this), 0, 0);
    neighbour->addWidget(bind("ComboBox2", combo()), 0, 1);
    neighbour->addWidget(new QLabel("( drawn in yellow )", this), 1, 0);
    root->addLayout(neighbour);
    root->addWidget(bind("Button4", new QPushButton(this)));
    root->addWidget(bind("CheckBox2", new QCheckBox(this)));
    // Has to follow the creation of the last check box, as it walks the children present now.
    for (QCheckBox* box : findChildren<QCheckBox*>()) LightCaption(box, Qt::yellow);
    resize(328, 505);
    Sync();
}

TForm137::~TForm137() {
    // The viewer reads the finder's snapshot: it goes first.
    delete viewer_.data();
}

void TForm137::Sync() {
    if (!closed_) widgets_->Sync();
}

// The widgets are synced after the step has finished, to show its final result. An action may
// close the finder; the object still exists then, since Qt defers the deletion, and the test in
// Sync stops it there.
void TForm137::Handle(const std::function<void(ControlModel&)>& action) {
    if (closed_) return;
    if (runStep_)
        runStep_([&] { action(core_->Controls); });
    else
        action(core_->Controls);
    Sync();
}

void TForm137::ModelChanged() {
    if (closed_) return;
    ResetNFForNewModel(*core_);
    Sync();
    // A load replaces the fragments after this call: the list follows once it is done.
    QPointer<TForm137> self(this);
    // A zero timer fires when control returns to the event loop. By then the finder may have been
    // closed or deleted, so both are checked before the core is touched.
    QTimer::singleShot(0, this, [self] {
        if (!self || self->closed_) return;
        FillReferenceList(*self->core_);
        self->Sync();
    });
}

// close() delivers its event before it returns, so the flag covers exactly that call. Resetting it
// afterwards is valid because deletion on close is deferred.
void TForm137::CloseInStep() {
    closingInStep_ = true;
    close();
    closingInStep_ = false;
}

void TForm137::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        auto close = [this] { Form137Close(*core_); };
        // Closed by a step already running (the FMO panel's close): no second step around it.
        if (runStep_ && !closingInStep_)
            runStep_(close);
        else
            close();
        // Set after Form137Close, so that callbacks made during it still find a live finder. A
        // second close event then skips the shutdown and is simply accepted.
        closed_ = true;
    }
    e->accept();
}

// Form137Opened runs after the constructor's own Sync, so the widgets are synced again before the
// window is shown. The window deletes itself on close, so a caller should hold the result in a
// QPointer.
TForm137* OpenNeighbouringFragments(Workspace& ws, TForm137::StepRunner runStep, QWidget* owner) {
    if (!CheckNeighboringFragments(ws.FmoCtx(), *ws.prompts)) return nullptr;
    auto* w = new TForm137(ws, std::move(runStep), owner);
    Form137Opened(w->core());
    w->Sync();
    w->show();
    return w;
}

void BindNeighbouringFragmentsCommand(TMainForm& form) {
    auto* holder = new NeighbouringFragmentsHolder(&form);
    Workspace& ws = form.workspace();
    auto runStep = [&form](const std::function<void()>& step) { form.RunStep(step); };
    form.Bind("FindNeighboringFragments1", [&form, &ws, holder, runStep] {
        form.RunStep([&] {
            // While a finder exists the command does nothing, so there is one at most.
            if (holder->Form137) return;
            holder->Form137 = OpenNeighbouringFragments(ws, runStep, &form);
        });
    });
    // Replaces the hook outright, unlike the three below. Its caller is already inside a step,
    // hence CloseInStep.
    ws.fmoWindows.CloseNeighboringFragments = [holder] {
        if (holder->Form137) holder->Form137->CloseInStep();
    };
    auto changed = [holder] {
        if (holder->Form137) holder->Form137->ModelChanged();
    };
    // The capture takes the existing hook before the assignment replaces it. The earlier hook runs
    // first and the finder is reset after it; the next two hooks are chained the same way.
    ws.fmoWindows.ResetLocalStructureFragments = [changed, former = ws.fmoWindows.ResetLocalStructureFragments] {
        if (former) former();
        changed();
    };
    ws.view.CloseLSV = [changed, former = ws.view.CloseLSV] {
        if (former) former();
        changed();
    };
    ws.session.ModelRebuilt = [changed, former = ws.session.ModelRebuilt] {
        if (former) former();
        changed();
    };
}

}  // namespace vexel
