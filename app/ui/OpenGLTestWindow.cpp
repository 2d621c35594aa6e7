/*
 * Shows an animated OpenGL scene of metaballs, spheres, triangles and a line, with a second window
 * for the metaball options. The GL widget holds no scene of its own: it forwards context setup,
 * painting and mouse input to TForm163. A timer advances the scene's time and requests frames,
 * while orientation and projection come from the shared view state, so the scene turns with the
 * main view. The options window writes to shared globals that the next frame reads; a new grid
 * size also needs the grid set up again.
 */
#include "app/ui/OpenGLTestWindow.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/OpenGLTestRules.h"
#include "app/Workspace.h"
#include "app/ui/GlSetup.h"
#include "platform/ui/FormPlacement.h"

namespace vexel {

// ---------------------------------------------------------------- TestGLView

TestGLView::TestGLView(TForm163& form, QWidget* parent) : QOpenGLWidget(parent), form_(form) {
    setFormat(CompatibilitySurfaceFormat());
    // Delivers moves with no button pressed as well; the button state is passed on for the form to
    // decide.
    setMouseTracking(true);
    setMinimumSize(1, 1);
}

TestGLView::~TestGLView() {
    // A view that was never shown has no context and no quadric. Otherwise the context is made
    // current first, and the pointer is cleared so that nothing uses the freed quadric.
    if (context() != nullptr && form_.QO != nullptr) {
        makeCurrent();
        gluDeleteQuadric(form_.QO);
        form_.QO = nullptr;
        doneCurrent();
    }
}

void TestGLView::initializeGL() { form_.SetupContext(); }

void TestGLView::resizeGL(int w, int h) {
    glViewport(0, 0, w, h);
    form_.ApplyPerspective(w, h);
}

void TestGLView::paintGL() {
    // Set again for every frame, because zoom and the projection mode can change without a resize.
    form_.ApplyPerspective(width(), height());
    form_.Drawscene();
}

void TestGLView::mouseMoveEvent(QMouseEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    form_.FormMouseMove(e->buttons() & Qt::LeftButton, m & Qt::ShiftModifier, m & Qt::AltModifier,
                        int(e->position().x()), int(e->position().y()));
}

void TestGLView::wheelEvent(QWheelEvent* e) {
    // A purely horizontal turn has y = 0 and zooms neither way, but the event is still accepted
    // and does not travel on to the parent.
    if (e->angleDelta().y() < 0)
        form_.FormMouseWheelDown();
    else if (e->angleDelta().y() > 0)
        form_.FormMouseWheelUp();
    e->accept();
}

// ---------------------------------------------------------------- TForm163

TForm163::TForm163(Workspace& ws, QWidget* owner) : QWidget(owner, Qt::Window), ws_(ws) {
    setObjectName("Form163");
    setWindowTitle("OpenGL Test");
    setAttribute(Qt::WA_DeleteOnClose);
    resize(500, 460);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setRange(-400, 400);
    ScrollBar1->setValue(0);
    layout->addWidget(ScrollBar1);
    View = new TestGLView(*this, this);
    layout->addWidget(View, 1);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });

    ResetMetaBalls(Scene);
    MainWindowGlobals& g = ws_.globals;
    // The same starting values as the controls of TForm164. They are stored before InitGrid, which
    // reads the grid size.
    g.MetaballSmoothShading = false;
    g.MetaballWireframe = true;
    g.MetaballGridSize = 31;
    InitGrid();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    Timer1->start();
}

TForm163::~TForm163() {
    // The view releases the quadric in its own context while this window's members still live.
    delete View;
    View = nullptr;
}

void TForm163::SetupContext() {
    // Lights back faces with the back material; without it the blue side of the triangles in
    // Drawscene would not appear.
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    SetUpWindowLights(ws_.settings.L0Position, ws_.settings.L1Position);
    // Created once and kept, so a repeated setup does not leak a quadric.
    if (QO == nullptr) QO = gluNewQuadric();
}

void TForm163::InitGrid() { vexel::InitGrid(Scene, ws_.globals.MetaballGridSize); }

void TForm163::FormPaint() {
    // update() only schedules a repaint, and Qt merges several requests into one frame.
    if (View) View->update();
}

void TForm163::Timer1Timer() {
    // The step is a fixed 100, not measured time. Drawscene divides it by 30 and 20, so a tick
    // turns the metaballs about 3.3 degrees around y and 5 around x.
    Scene.ElapsedTime += 100;
    FormPaint();
}

void TForm163::ScrollBar1Change() {
    // The permitted position depends on the projection mode. The nested call ends once a position
    // maps to itself, and that inner call stores the zoom and repaints.
    const int held = GLTestZoomPosition(ScrollBar1->value(), ws_.viewState.OrthographicProjection);
    if (held != ScrollBar1->value()) {
        ScrollBar1->setValue(held);  // runs this rule again with the held position
        return;
    }
    ws_.globals.GLTestZoom = held;
    FormPaint();
}

void TForm163::FormMouseWheelDown() {
    if (ws_.viewState.LockViewPoint) return;
    // A moved bar runs ScrollBar1Change, which may correct the position; reading the bar back
    // below therefore stores the held value. At the end of the range the bar does not move.
    ScrollBar1->setValue(ScrollBar1->value() + 1);
    ws_.globals.GLTestZoom = ScrollBar1->value();
    FormPaint();
}

void TForm163::FormMouseWheelUp() {
    if (ws_.viewState.LockViewPoint) return;
    ScrollBar1->setValue(GLTestZoomPosition(ScrollBar1->value() - 1, ws_.viewState.OrthographicProjection));
    ws_.globals.GLTestZoom = ScrollBar1->value();
    FormPaint();
}

void TForm163::FormMouseMove(bool leftButton, bool shift, bool alt, int x, int y) {
    // A move that the rule does not use ends here without repainting.
    if (!GLTestMouseMove(ws_.viewState, ws_.settings, leftButton, shift, alt, x, y)) return;
    FormPaint();
    if (ws_.view.FormPaint) ws_.view.FormPaint();
    // Cleared after both repaints are requested, so a main view that paints within the call still
    // sees the flag as the rule left it.
    ws_.viewState.MouseDragging = false;
}

void TForm163::ApplyPerspective(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (ws_.viewState.OrthographicProjection) {
        const double a = GLTestOrthoHalfSize(ws_.globals.GLTestZoom);
        glOrtho(-a, a, -a, a, -500, 500);
    } else {
        // The lower limit of 1 avoids dividing by zero: a 500 by 0 view gives an aspect of 500.
        gluPerspective(45, double(std::max(width, 1)) / std::max(height, 1), 0.1, 500);
    }
    glMatrixMode(GL_MODELVIEW);
}

void TForm163::Drawscene() {
    const MainWindowGlobals& g = ws_.globals;
    const ViewState& v = ws_.viewState;
    // One clamped size serves both EvaluateField and Polygonise, which must agree on the grid.
    const int n = ClampMetaballGridSize(g.MetaballGridSize);
    // 1-2: clear, camera and the main view's orientation
    glMatrixMode(GL_MODELVIEW);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadIdentity();
    glPushMatrix();
    // A fresh state with just EyeZ0 copied, so the main view's other camera values do not enter;
    // the zoom is this window's own.
    ViewState camera;
    camera.EyeZ0 = v.EyeZ0;
    glMultMatrixd(CameraMatrix(camera, g.GLTestZoom).data());
    // OpenGL applies the last multiplied matrix first: the scene is rotated about its origin and
    // then placed before the camera.
    glMultMatrixd(v.RotationMatrix.data());
    // 3-8: the metaballs, unlit
    glPushMatrix();
    glTranslatef(0.5f, 0, 0);
    // In degrees: an elapsed time of 600 gives 20 around y and 30 around x. The vertices are
    // turned around x first, then y, then shifted.
    glRotated(Scene.ElapsedTime / 30.0, 0, 1, 0);
    glRotated(Scene.ElapsedTime / 20.0, 1, 0, 0);
    // With lighting on, the plain vertex colours set below would not show directly; it is enabled
    // again after the triangles for the rest of the scene.
    glDisable(GL_LIGHTING);
    // The order matters: the balls are moved, the field is evaluated from them, and the surface is
    // then drawn from that field.
    MoveMetaBalls(Scene);
    EvaluateField(Scene, n);
    if (g.MetaballWireframe) {
        glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
        glLineWidth(1);
    } else {
        glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
        glShadeModel(GL_FLAT);
    }
    // A member rather than a local, so its storage is reused from frame to frame.
    triangles_.clear();
    Polygonise(Scene, n, triangles_);
    glBegin(GL_TRIANGLES);
    for (const McTriangle& t : triangles_) {
        glVertex3f(t.V[0].X, t.V[0].Y, t.V[0].Z);
        glVertex3f(t.V[1].X, t.V[1].Y, t.V[1].Z);
        // In flat shading the third vertex gives the whole triangle its colour, so setting one
        // just before it is enough.
        if (g.MetaballSmoothShading) glColor3fv(MetaballColor(t.V[2]).data());
        glVertex3f(t.V[2].X, t.V[2].Y, t.V[2].Z);
    }
    glEnd();
    glEnable(GL_LIGHTING);
    glPopMatrix();
    // 9: the yellow wire sphere around the metaballs
    const GLfloat yellow[4] = {1, 1, 0, 1}, green[4] = {0.13f, 0.55f, 0.13f, 1}, red[4] = {1, 0, 0, 1},
                  blue[4] = {0, 0, 1, 1};
    glPushMatrix();
    glTranslatef(0.5f, 0, 0);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(1);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, yellow);
    glMaterialf(GL_FRONT, GL_SHININESS, 128);
    // gluNewQuadric returns null when memory runs out; the spheres are then left out and the rest
    // is still drawn.
    if (QO) gluSphere(QO, 0.5, 30, 30);
    glPopMatrix();
    // 10: the green solid sphere at the origin
    glPushMatrix();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glLineWidth(1);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, green);
    glMaterialf(GL_FRONT, GL_SHININESS, 128);
    if (QO) gluSphere(QO, 0.6, 30, 30);
    glPopMatrix();
    // 11-12: a filled and a wire triangle, red in front and blue behind
    auto twoSided = [&] {
        glMaterialfv(GL_FRONT, GL_DIFFUSE, red);
        glMaterialfv(GL_BACK, GL_DIFFUSE, blue);
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 128);
    };
    glPushMatrix();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    twoSided();
    glBegin(GL_TRIANGLES);
    // Clockwise seen from +z: the edges (0, 3) and (3, 0) give 0 * 0 - 3 * 3 = -9. Under OpenGL's
    // default winding rule that side is the back. The wire triangle below runs the same way.
    glVertex3f(-1.5f, -1.5f, 0);
    glVertex3f(-1.5f, 1.5f, 0);
    glVertex3f(1.5f, -1.5f, 0);
    glEnd();
    glPopMatrix();
    glPushMatrix();
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    twoSided();
    glBegin(GL_TRIANGLES);
    glVertex3f(1, 1, 0);
    glVertex3f(1, -1.5f, 0);
    glVertex3f(-1, 1.5f, 0);
    glEnd();
    glPopMatrix();
    // 13: a thick lit line; its colour is the one the next frame's metaballs find
    glPushMatrix();
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glLineWidth(5.0f);
    glColor3f(1, 0, 0);
    glBegin(GL_LINES);
    glVertex3f(-3.5f, -3.5f, 0);
    glVertex3f(3.5f, 1.5f, 0);
    glEnd();
    glPopMatrix();
    // Closes the outer push made before the camera, leaving the matrix stack at its starting
    // depth.
    glPopMatrix();
    glFlush();
    ++frames_;
}

void TForm163::closeEvent(QCloseEvent* e) {
    // Stopped before the callback, so no further tick advances the scene while the window goes
    // away.
    Timer1->stop();
    if (OnClose) OnClose();
    QWidget::closeEvent(e);
}

// ---------------------------------------------------------------- TForm164

TForm164::TForm164(Workspace& ws, std::function<TForm163*()> testWindow, QWidget* owner)
    : QWidget(owner, Qt::Window), ws_(ws), testWindow_(std::move(testWindow)) {
    setObjectName("Form164");
    setWindowTitle("Metaball Options");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    CheckBox1 = new QCheckBox("Wireframe", this);
    // The starting values are set before the signals are connected, so opening this window writes
    // nothing to the globals.
    CheckBox1->setChecked(true);
    CheckBox2 = new QCheckBox("Smooth Shading", this);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox2);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Grid Size", this));
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setRange(kMetaballGridMin, kMetaballGridMax);
    ScrollBar1->setPageStep(5);
    ScrollBar1->setValue(31);
    ScrollBar1->setMinimumWidth(160);
    row->addWidget(ScrollBar1, 1);
    Edit1 = new QLineEdit("31", this);
    Edit1->setMaximumWidth(50);
    row->addWidget(Edit1);
    layout->addLayout(row);
    NameControls({{CheckBox1, "CheckBox1"}, {CheckBox2, "CheckBox2"}, {ScrollBar1, "ScrollBar1"}, {Edit1, "Edit1"}});
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this] { CheckBox2Click(); });
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

// None of the rules repaints: the test window shows the change at its next tick.
void TForm164::CheckBox1Click() { ws_.globals.MetaballWireframe = CheckBox1->isChecked(); }

// Independent of the wireframe box: Drawscene tests the two flags separately, so wire triangles
// can be coloured too.
void TForm164::CheckBox2Click() { ws_.globals.MetaballSmoothShading = CheckBox2->isChecked(); }

void TForm164::ScrollBar1Change() {
    // Stored before InitGrid is called, because that reads the size from the globals. With no test
    // window open, storing it is all that happens.
    ws_.globals.MetaballGridSize = ScrollBar1->value();
    Edit1->setText(QString::number(ScrollBar1->value()));
    if (TForm163* w = testWindow_ ? testWindow_() : nullptr) w->InitGrid();
}

void TForm164::closeEvent(QCloseEvent* e) {
    if (OnClose) OnClose();
    QWidget::closeEvent(e);
}

}  // namespace vexel
