/*
 * Draws the molecule scene with OpenGL and turns mouse, wheel, scroll bar and menu input into
 * changes of the workspace's view state. Nearly all state lives in the Workspace, which the GL
 * view and the panel around it share: handlers change it, FormPaint queues a redraw, and paintGL
 * reads it again for the next frame. Motion runs as a loop: paintGL asks ScheduleIdle for an idle
 * pass, AppIdle advances the state and calls FormPaint, which leads to paintGL again. Picking
 * draws the same scene in selection mode and reduces the hits to one atom or bond number.
 */
#include "app/ui/MainViewPanel.h"

#include "settings/Lighting.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QGridLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QWheelEvent>

#include <exception>

#include "app/Workspace.h"
#include "app/CaptureRules.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/GlSetup.h"
#include "app/ui/FrameCaptures.h"
#include "app/ui/OutlineFont.h"
#include "app/ui/SceneRenderer.h"

namespace vexel {

namespace {

// SelectionPass starts with this many words and multiplies by 4 after an overflow: 5000, 20000,
// 80000 and so on. 5,120,000 is still below the limit of 16,777,216, so the last size tried is
// 20,480,000.
constexpr int kSelectBufferWords = 5000;
constexpr size_t kSelectBufferLimit = size_t(1) << 24;

// Asks for the keys held at this moment, because a scroll bar's valueChanged signal carries a
// position and no modifiers.
bool ShiftDownNow() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

}  // namespace

// ---------------------------------------------------------------- MainGLView

MainGLView::MainGLView(Workspace& workspace, MainViewPanel& panel, QWidget* parent)
    : QOpenGLWidget(parent), ws_(workspace), panel_(panel), prim_(new GlPrimitives), font_(new OutlineFont) {
    // The format has to be set before Qt creates the context. The compatibility profile keeps the
    // fixed-function lights, matrix stacks and selection mode used below.
    setFormat(CompatibilitySurfaceFormat());
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
}

// The font and the shapes hold OpenGL objects, which can only be released with their context
// current. A view that was never shown has no context and nothing to release there.
MainGLView::~MainGLView() {
    if (context() != nullptr) {
        makeCurrent();
        font_->KillFont();
        prim_->Release();
        doneCurrent();
    }
}

// Needs the view's context to be current: initializeGL gets it from Qt, ApplyLights makes it
// current itself. The identity stays in the model-view matrix afterwards.
void MainGLView::SetupLights() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    // All five lights go on here; paintGL then decides for lights 1 to 4 at each frame, while
    // light 0 stays on.
    for (int n = 0; n < 5; ++n) glEnable(GLenum(GL_LIGHT0 + n));
    glEnable(GL_NORMALIZE);
    const GLfloat white[4] = {1, 1, 1, 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();  // the lights stay fixed to the viewer
    // The loaded light colours take effect; light 0's diffuse and ambient colours are the
    // user's, not a fixed white.
    const auto lights = StartupLights(ws_.settings);
    for (int n = 0; n < 5; ++n) {
        const GLenum light = GLenum(GL_LIGHT0 + n);
        glLightfv(light, GL_POSITION, lights[n].Position.data());
        glLightfv(light, GL_AMBIENT, lights[n].Ambient.data());
        glLightfv(light, GL_DIFFUSE, lights[n].Diffuse.data());
        glLightfv(light, GL_SPECULAR, lights[n].Specular.data());
        glLightf(light, GL_CONSTANT_ATTENUATION, lights[n].ConstantAttenuation);
    }
    glMaterialf(GL_FRONT, GL_SHININESS, 120.0f);
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
}

// Called outside a paint event, so the context is made current by hand; FormPaint then queues the
// frame that shows the new lights.
void MainViewPanel::ApplyLights() {
    view_->makeCurrent();
    view_->SetupLights();
    view_->doneCurrent();
    FormPaint();
}

void MainViewPanel::ApplyDefaultPreferenceLights() {
    if (!view_->isValid()) return;
    const Settings& s = workspace_.settings;
    view_->makeCurrent();
    for (GLenum cap : {GL_DEPTH_TEST, GL_LIGHTING, GL_LIGHT0, GL_LIGHT1, GL_NORMALIZE}) glEnable(cap);
    glMatrixMode(GL_MODELVIEW);
    // OpenGL transforms a light position by the model-view matrix in force when it is set, hence
    // the identity; push and pop give the previous matrix back.
    glPushMatrix();
    glLoadIdentity();  // the lights stay fixed to the viewer
    glLightfv(GL_LIGHT0, GL_POSITION, s.L0Position.data());
    glLightfv(GL_LIGHT1, GL_POSITION, s.L1Position.data());
    glPopMatrix();
    glMaterialf(GL_FRONT, GL_SHININESS, float(s.SHININESS));
    glLightfv(GL_LIGHT0, GL_SPECULAR, s.L0Specular.data());
    view_->doneCurrent();
}

// Qt calls this with the new context current, before the first resizeGL and paintGL.
void MainGLView::initializeGL() {
    font_->BuildFont(ws_.settings.LB_Font);
    SetupLights();
}

// Qt passes the size in logical pixels while OpenGL counts device pixels: 800 x 600 at a ratio of
// 1.5 gives a viewport of 1200 x 900.
void MainGLView::resizeGL(int w, int h) {
    const qreal dpr = devicePixelRatioF();
    FViewport[0] = 0;
    FViewport[1] = 0;
    FViewport[2] = int(w * dpr);
    FViewport[3] = int(h * dpr);
    glViewport(0, 0, FViewport[2], FViewport[3]);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyPerspective();
}

// Computed afresh from the view state at each call, so drawing and picking work with the same
// projection.
TRotmat MainGLView::CurrentProjection() const {
    const qreal dpr = devicePixelRatioF();
    return ProjectionMatrix(
        ComputeProjection(ws_.viewState, ws_.session.EyeZdiff, int(width() * dpr), int(height() * dpr)));
}

TRotmat MainGLView::CurrentModelView() const { return ModelViewMatrix(ws_.viewState, ws_.session.EyeZdiff); }

// Multiplies onto the projection matrix already there instead of replacing it, so that
// SelectionPass can put its pick matrix in front. The caller must load the identity first. Leaves
// the model-view matrix selected.
void MainGLView::ApplyPerspective() {
    glMatrixMode(GL_PROJECTION);
    const TRotmat p = CurrentProjection();
    glMultMatrixd(p.data());
    glMatrixMode(GL_MODELVIEW);
}

// The view draws no focus mark: the focus coming and going (each tool window that opens or
// closes) leaves the picture as it is, where Qt would draw the whole scene again, a full frame of
// a large model, or of any model on a software renderer.
void MainGLView::focusInEvent(QFocusEvent* e) { e->accept(); }
void MainGLView::focusOutEvent(QFocusEvent* e) { e->accept(); }

void MainGLView::paintGL() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    ApplyPerspective();
    SceneContext sc{ws_, *prim_, *font_, false, nullptr};
    const TRotmat p = CurrentProjection();
    // The matrix is stored by columns, so element 11 is the factor of z in the resulting w:
    // nonzero for a perspective projection, 0 for an orthographic one.
    sc.perspective = p[11] != 0;
    // Element 5 scales y into the range -1 to 1, which spans 2 units over the height. With a scale
    // of 0.5 and 600 device pixels, one unit covers 0.5 * 600 / 2 = 150 pixels, before any
    // perspective division.
    sc.pixelsPerUnit = p[5] * height() * devicePixelRatioF() / 2;
    // Lights left at the zero vector add nothing to any colour; leaving them off saves their
    // arithmetic on every vertex.
    const Settings& s = ws_.settings;
    const RGBA* positions[4] = {&s.L1Position, &s.L2Position, &s.L3Position, &s.L4Position};
    // Index 0 stands for light 1, so the light number is n + 1. The test runs at each frame, so a
    // light whose position leaves zero is enabled again.
    for (int n = 0; n < 4; ++n) {
        const RGBA& q = *positions[n];
        if (q[0] == 0 && q[1] == 0 && q[2] == 0 && q[3] == 0)
            glDisable(GLenum(GL_LIGHT1 + n));
        else
            glEnable(GLenum(GL_LIGHT1 + n));
    }
    Drawscene(sc);
    // Keeps a motion going: each finished frame asks for the next idle pass, and ScheduleIdle
    // ignores the request when nothing moves.
    panel_.ScheduleIdle();
}

// Runs outside Qt's paint cycle, so it makes the context current and sets the viewport itself.
// glFinish waits until the drawing is complete, so the caller can read the pixels on return.
void MainGLView::RenderNow() {
    makeCurrent();
    const qreal dpr = devicePixelRatioF();
    glViewport(0, 0, int(width() * dpr), int(height() * dpr));
    paintGL();
    glFinish();
    doneCurrent();
}

// Draws the scene in selection mode around the mouse position. The context must be current. The
// hit count is both returned and stored in hits, and the buffer may come back larger; a negative
// count means that even the largest buffer overflowed.
int MainGLView::SelectionPass(std::vector<uint32_t>& buffer, int& hits) {
    const qreal dpr = devicePixelRatioF();
    const int w = std::max(1, int(width() * dpr)), h = std::max(1, int(height() * dpr));
    glViewport(0, 0, w, h);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const ViewState& v = ws_.viewState;
    PickRegion region;
    region.Projection = CurrentProjection();
    region.ModelView = CurrentModelView();
    region.Width = w;
    region.Height = h;
    // Mouse positions are in logical pixels; the pick region is in device pixels like the
    // viewport.
    region.X = v.MousePosX * dpr;
    region.Y = v.MousePosY * dpr;
    region.Size = ws_.settings.MousePickSize;
    for (;;) {
        glSelectBuffer(GLsizei(buffer.size()), buffer.data());
        glRenderMode(GL_SELECT);
        glInitNames();
        // glLoadName is an error on an empty name stack, so one entry with the name 0 goes on
        // first.
        glPushName(0);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        // gluPickMatrix needs a size above zero, so a setting of 0 or less becomes 0.001.
        const double size = std::max(ws_.settings.MousePickSize, 1e-3);
        // OpenGL counts y from the bottom and the mouse from the top: in a view 600 high, a mouse
        // y of 100 becomes 500. The pick matrix must be multiplied in before the perspective,
        // since it narrows the already projected picture.
        gluPickMatrix(region.X, viewport[3] - region.Y, size, size, viewport);
        ApplyPerspective();
        SceneContext sc{ws_, *prim_, *font_, true, &region};
        Drawscene(sc);
        // Restores the projection pushed in this round, so the stack stays balanced however many
        // times the loop repeats.
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        // Leaving selection mode returns the number of hit records, or -1 if they did not fit into
        // the buffer.
        hits = glRenderMode(GL_RENDER);
        // An overflowing buffer loses records: grow it and pick again.
        if (hits >= 0 || buffer.size() >= kSelectBufferLimit) break;
        buffer.assign(buffer.size() * 4, 0);
    }
    return hits;
}

int MainGLView::GetSelectBufferHit() {
    int result = 0;
    makeCurrent();
    try {
        std::vector<uint32_t> buffer(kSelectBufferWords, 0);
        int hits = 0;
        SelectionPass(buffer, hits);
        // Three cases: with hits, the nearest one's name; with none, 0; after an overflow at the
        // largest size, the first name of the first record. A record starts with its name count
        // and two depths, so that name is word 3.
        const long name = hits > 0 ? long(NearestHitName(HitsFromSelectBuffer(buffer.data(), hits)))
                                   : (hits < 0 ? long(buffer[3]) : 0);
        result = int(name);
        const Molecule& m = ws_.mol;
        // The pick mode decides whether the name is checked as an atom or a bond number. Names
        // from 0 to the highest number pass, 0 meaning no hit; others give a warning and count as
        // no hit.
        if (ws_.viewState.FPPickAtoms) {
            if (name > m.MaxAtmNum || name < 0) {
                if (ws_.prompts) ws_.prompts->Message("Warning : Invalid Atom Select Buffer Hit");
                result = 0;
            }
        } else if (name > m.BondCount || name < 0) {
            if (ws_.prompts) ws_.prompts->Message("Warning : Invalid Bond Select Buffer Hit");
            result = 0;
        }
    } catch (const std::exception&) {
        // The exception may have come in the middle of selection mode, in which nothing is drawn
        // to the frame; later frames need render mode.
        glRenderMode(GL_RENDER);
        result = 0;
    }
    doneCurrent();
    return result;
}

void MainGLView::mouseMoveEvent(QMouseEvent* e) {
    MouseButtons buttons;
    buttons.Left = e->buttons() & Qt::LeftButton;
    buttons.Right = e->buttons() & Qt::RightButton;
    buttons.Middle = e->buttons() & Qt::MiddleButton;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool alt = e->modifiers() & Qt::AltModifier;
    const QPoint p = e->position().toPoint();
    ViewState& v = ws_.viewState;
    // FormMouseMove changes the view state and reports whether a redraw is due. MouseDragging is
    // cleared only after FormPaint; while it is set, the rotation bars' handlers leave the
    // painting to this method.
    if (FormMouseMove(v, ws_.settings, buttons, shift, alt, p.x(), p.y())) {
        panel_.FormPaint();
        v.MouseDragging = false;
    }
}

// Only notes the press. The click is delivered on release, and only if the press also came to this
// view.
void MainGLView::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) leftPressed_ = true;
}

void MainGLView::mouseReleaseEvent(QMouseEvent* e) {
    // The click comes before the release, so a click that ends a drag still sees the held button.
    if (e->button() == Qt::LeftButton && leftPressed_) {
        leftPressed_ = false;
        if (ws_.FormClick) ws_.FormClick();
    }
    ws_.viewState.LeftButtonHeld = false;
}

void MainGLView::wheelEvent(QWheelEvent* e) {
    const int delta = e->angleDelta().y();
    if (delta == 0 || ws_.viewState.LockViewPoint) return;
    // One wheel notch is 120 units. A delta of 240 gives two steps; a fine-grained 40 divides to 0
    // and is raised to one.
    const int steps = std::max(1, std::abs(delta) / 120);
    for (int i = 0; i < steps; ++i) {
        if (delta < 0)
            panel_.FormMouseWheelDown();
        else
            panel_.FormMouseWheelUp();
    }
    e->accept();
}

// ---------------------------------------------------------------- MainViewPanel

MainViewPanel::MainViewPanel(Workspace& workspace, QWidget* parent) : QWidget(parent), workspace_(workspace) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    view_ = new MainGLView(workspace, *this, this);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar2 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar3 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar2->setObjectName("ScrollBar2");
    ScrollBar3->setObjectName("ScrollBar3");
    ScrollBar1->setRange(kZoomMin, kZoomMax);
    ScrollBar2->setRange(kRotBarMin, kRotBarMax);
    ScrollBar3->setRange(kRotBarMin, kRotBarMax);
    for (QScrollBar* bar : {ScrollBar1, ScrollBar2, ScrollBar3}) {
        bar->setPageStep(5);
        bar->setSingleStep(1);
    }
    ScrollBar1->setToolTip("Zoom");
    ScrollBar2->setToolTip("Horizontally Rotate Viewpoint");
    ScrollBar3->setToolTip("Vertically Rotate Viewpoint");
    grid->addWidget(ScrollBar1, 0, 0);
    grid->addWidget(view_, 0, 1);
    grid->addWidget(ScrollBar3, 0, 2);
    grid->addWidget(ScrollBar2, 1, 1);
    // Only the cell of the GL view stretches, so the bars keep their natural thickness when the
    // window grows.
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(0, 1);

    SetOrientation(workspace_.viewState, {1, 0, 0, 0});
    {
        const QSignalBlocker block(ScrollBar1);
        ScrollBar1->setValue(ClampZoomPosition(workspace_.session.ScrollBar1Position, false));
    }
    // Connected after the ranges and the start value are set, so that construction runs no handler
    // and requests no repaint.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &MainViewPanel::ScrollBar1Change);
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &MainViewPanel::ScrollBar2Change);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &MainViewPanel::ScrollBar3Change);

    idle_ = new QTimer(this);
    // Single shot with interval 0: one pass runs once the pending events are handled, and the next
    // has to be requested again. Input is therefore still handled between frames.
    idle_->setSingleShot(true);
    idle_->setInterval(0);
    connect(idle_, &QTimer::timeout, this, &MainViewPanel::AppIdle);

    workspace_.GetSelectBufferHit = [this] { return view_->GetSelectBufferHit(); };
    // A paint hook that is already installed is kept. ownsPaintHook_ records whether the hook is
    // this panel's, so the destructor clears only its own.
    if (!workspace_.view.FormPaint) {
        workspace_.view.FormPaint = [this] { FormPaint(); };
        ownsPaintHook_ = true;
    }
}

// The hooks capture this panel, so they must not outlive it.
MainViewPanel::~MainViewPanel() {
    workspace_.GetSelectBufferHit = nullptr;
    if (ownsPaintHook_) workspace_.view.FormPaint = nullptr;
}

// Carries a zoom position set elsewhere in the session over to the bar. Signals are blocked
// because ScrollBar1Change would call FormPaint, which calls this method again.
void MainViewPanel::SyncZoomBar() {
    const int wanted = ClampZoomPosition(workspace_.session.ScrollBar1Position, false);
    if (ScrollBar1->value() == wanted) return;
    const QSignalBlocker block(ScrollBar1);
    ScrollBar1->setValue(wanted);
    ScrollBar1->setToolTip(QString::fromStdString(ZoomHint(wanted, workspace_.viewState.OrthographicProjection)));
    // A zoom set by a load moves the View Point Controller's bar too.
    if (workspace_.viewState.ViewControllerOpen && workspace_.session.ViewControllerFollowZoom)
        workspace_.session.ViewControllerFollowZoom(wanted);
}

void MainViewPanel::FormPaint() {
    SyncZoomBar();
    // update() only queues a paint, so several FormPaint calls before the next paint event give a
    // single frame.
    view_->update();
    if (workspace_.RepaintSideWindows) workspace_.RepaintSideWindows();
}

void MainViewPanel::ScrollBar1Change(int position) {
    ViewState& v = workspace_.viewState;
    // Orthographic projection takes no negative zoom. For -5, the nested call made by setValue(0)
    // stores 0 and paints; the return then keeps -5 from being stored over it.
    if (v.OrthographicProjection && position < 0) {
        ScrollBar1->setValue(0);  // runs this handler again with 0
        return;
    }
    workspace_.session.EyeZdiff = position;
    workspace_.session.ScrollBar1Position = position;
    const std::string hint = ZoomHint(position, v.OrthographicProjection);
    workspace_.session.ScrollBar1Hint = hint;
    ScrollBar1->setToolTip(QString::fromStdString(hint));
    if (v.ViewControllerOpen && workspace_.session.ViewControllerFollowZoom)
        workspace_.session.ViewControllerFollowZoom(position);
    FormPaint();
}

// Both rotation bars go through RotationBarChange; the second argument is true for this horizontal
// bar and false for the vertical one.
void MainViewPanel::ScrollBar2Change(int position) {
    ViewState& v = workspace_.viewState;
    RotationBarChange(v, true, position, ShiftDownNow());
    ScrollBar2->setToolTip(QString::fromStdString(v.ScrollBar2Hint));
    // During a drag in the view, mouseMoveEvent does the painting.
    if (!v.MouseDragging) FormPaint();
}

void MainViewPanel::ScrollBar3Change(int position) {
    ViewState& v = workspace_.viewState;
    RotationBarChange(v, false, position, ShiftDownNow());
    ScrollBar3->setToolTip(QString::fromStdString(v.ScrollBar3Hint));
    if (!v.MouseDragging) FormPaint();
}

void MainViewPanel::SetZoomPosition(int position) {
    ScrollBar1->setValue(ClampZoomPosition(position, false));
    // setValue emits no signal when the bar already stands at the value, so ScrollBar1Change may
    // not have run; the session is therefore written here from the bar's final value.
    workspace_.session.EyeZdiff = ScrollBar1->value();
    workspace_.session.ScrollBar1Position = ScrollBar1->value();
}

void MainViewPanel::FormMouseWheelDown() {
    if (workspace_.viewState.LockViewPoint) return;
    // Rolling down raises the zoom position by one, rolling up lowers it; SetZoomPosition clamps
    // the result at the ends of the bar.
    SetZoomPosition(ScrollBar1->value() + 1);
    FormPaint();
}

void MainViewPanel::FormMouseWheelUp() {
    if (workspace_.viewState.LockViewPoint) return;
    int p = ScrollBar1->value() - 1;
    // Stops at 0 beforehand, so that the bar is not sent to -1 and straight back by
    // ScrollBar1Change.
    if (workspace_.viewState.OrthographicProjection && p < 0) p = 0;
    SetZoomPosition(p);
    FormPaint();
}

void MainViewPanel::ViewAlong(ViewAxis axis) {
    // The bars go to 0 first because their handlers pass the change to RotationBarChange. Done
    // after ViewAlongAxis, that would act on the finished orientation.
    ScrollBar2->setValue(0);
    ScrollBar3->setValue(0);
    ViewAlongAxis(workspace_.viewState, axis);
    FormPaint();
}

void MainViewPanel::ViewalongXAxis1Click() { ViewAlong(ViewAxis::X); }
void MainViewPanel::ViewalongYAxis1Click() { ViewAlong(ViewAxis::Y); }
void MainViewPanel::ViewalongZAxis1Click() { ViewAlong(ViewAxis::Z); }

void MainViewPanel::ResetTranslation1Click() { ResetTranslation(workspace_.viewState); }

void MainViewPanel::ResetZoom1Click() {
    SetZoomPosition(0);
    workspace_.session.EyeZdiff = 0;
    FormPaint();
}

void MainViewPanel::Zoom01Click() {
    // Respects the viewpoint lock, which ResetZoom1Click itself does not check.
    if (workspace_.viewState.LockViewPoint) return;
    ResetZoom1Click();
}

void MainViewPanel::OrthographicProjection1Click(bool checked) {
    ViewState& v = workspace_.viewState;
    // The flag is set before the bar moves, because ScrollBar1Change reads it for the limit and
    // the hint. A negative zoom is lost by the switch: going back to perspective leaves the bar at
    // 0.
    v.OrthographicProjection = checked;
    if (checked) {
        if (ScrollBar1->value() < 0) ScrollBar1->setValue(0);
        workspace_.log.Add("###  Orthographic Projection  ###");
    } else {
        workspace_.log.Add("###  Perspective Projection  ###");
    }
    FormPaint();
}

// The spin commands only change the state; ScheduleIdle starts the first pass, and the frames
// after it keep the motion going.
void MainViewPanel::AutoRotationaboutX1Click(bool checked) {
    SpinCommand(workspace_.viewState, ViewAxis::X, checked);
    ScheduleIdle();
}
void MainViewPanel::AutoRotationaboutY1Click(bool checked) {
    SpinCommand(workspace_.viewState, ViewAxis::Y, checked);
    ScheduleIdle();
}
void MainViewPanel::AutoRotationaboutZ1Click(bool checked) {
    SpinCommand(workspace_.viewState, ViewAxis::Z, checked);
    ScheduleIdle();
}
void MainViewPanel::N111Axis1Click(bool checked) {
    // Uses the X axis with the extra flag set, which the three plain axis commands leave at its
    // default.
    SpinCommand(workspace_.viewState, ViewAxis::X, checked, true);
    ScheduleIdle();
}

void MainViewPanel::ViewAlong3DLissajousCurve1Click() {
    StartLissajousMotion(workspace_.viewState);
    ScheduleIdle();
}

void MainViewPanel::ShowAtomNumber1Click() {
    // The qualifier is needed: inside the class, the bare name finds this method and hides the
    // free function that changes the label state.
    vexel::ShowAtomNumber1Click(workspace_.viewState, workspace_.mol.ShowCIFSiteLabel,
                                workspace_.menu.ShowatomsitelabelofCIF1);
    FormPaint();
}

void MainViewPanel::ShowAtomSymbols1Click() {
    vexel::ShowAtomSymbols1Click(workspace_.viewState, workspace_.mol.ShowCIFSiteLabel,
                                 workspace_.menu.ShowatomsitelabelofCIF1);
    FormPaint();
}

void MainViewPanel::ShowatomsitelabelofCIF1Click() {
    vexel::ShowatomsitelabelofCIF1Click(workspace_.viewState, workspace_.mol.ShowCIFSiteLabel,
                                        workspace_.menu.ShowatomsitelabelofCIF1);
    FormPaint();
}

void MainViewPanel::AppIdle() {
    // A rotation capture saves the picture of the previous pass, so it renders before this
    // pass turns the view: frame 0 is the orientation at the start.
    const bool captureDue = RotationCaptureDue(workspace_.viewState);
    const FrameResult frame = captureDue ? RotMolCapture(workspace_, *view_) : FrameResult::NotCopied;
    // The view turns only after the capture above, and a frame is requested only if the step
    // reports a change.
    if (AppIdleStep(workspace_.viewState, workspace_.settings, workspace_.session.LissajousTime)) FormPaint();
    // Told of a capture only as due or not, and as failed only when saving failed; a picture that
    // was not copied does not count as a failed save.
    FinishRotationCapturePass(workspace_.viewState, workspace_.settings, captureDue,
                              frame == FrameResult::SaveFailed);
    // Animation and highlighting need frames even when the view does not turn. If neither this nor
    // the step paints, no new pass is requested from here and the loop rests.
    if (workspace_.session.AnimationOn || workspace_.session.HighlightSpecifiedAtoms) FormPaint();
}

void MainViewPanel::ScheduleIdle() {
    const bool wanted = workspace_.viewState.Spinning || workspace_.session.AnimationOn ||
                        workspace_.session.HighlightSpecifiedAtoms;
    // A pass already waiting is left alone, so repeated requests lead to one pass. The loop ends
    // by itself once none of the three conditions holds.
    if (wanted && !idle_->isActive()) idle_->start();
}

}  // namespace vexel
