/*
 * Shows one structure copy in an OpenGL window and turns mouse, wheel and scroll bar input into a
 * new zoom, a pick or a turn. The GL widget keeps no scene of its own: it passes events and paints
 * to the viewer, which finds its copy, zoom and last pick in the tools' slot for its number. Zoom
 * belongs to one viewer, but the rotation sits in the workspace's view state, so a drag here
 * repaints the main view and the other viewers as well. A paint fetches the cached draw list,
 * works out the matrices and hands both to DrawLocalStructureFrame.
 */
#include "fmo/ui/LocalStructureViewer.h"

#include <GL/gl.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

#include "app/ui/GlSetup.h"
#include "app/ui/ToolWindowPlacer.h"
#include "fmo/ui/LocalStructureTools.h"
#include "platform/Text.h"

namespace vexel {

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// The unit cylinder placed at the bond: translate, turn about z, then about y, scale.
std::array<double, 16> BondMatrix(const LsvBond& b, double r) {
    // Angles arrive in degrees, and the length becomes the scale along the cylinder's axis.
    const double az = b.angleZ * kDegree, po = b.angleY * kDegree, h = b.length;
    const double ca = std::cos(az), sa = std::sin(az), cp = std::cos(po), sp = std::sin(po);
    // Stored by columns, as glLoadMatrixd and glMultMatrixd expect: the images of x, y and z, then
    // the bond's start. With angleZ 0 and angleY 90 the third column is (h, 0, 0), so the cylinder
    // lies along x; with both angles 0 it stands along z.
    return {ca * cp * r, sa * cp * r, -sp * r, 0, -sa * r, ca * r, 0, 0,
            ca * sp * h, sa * sp * h, cp * h,  0, b.x,     b.y,    b.z, 1};
}

}  // namespace

// ---------------------------------------------------------------- the GL view

LocalStructureGLView::LocalStructureGLView(LocalStructureViewer& viewer, QWidget* parent)
    : QOpenGLWidget(parent), viewer_(viewer) {
    setFormat(CompatibilitySurfaceFormat());
    // With tracking on, moves arrive without a pressed button too, and FormMouseMove then gets
    // left as false.
    setMouseTracking(true);
    setMinimumSize(1, 1);
}

// GL objects can be freed only while their context is current. A view that was never shown has no
// context and nothing to free. The viewer must still be alive here, as its members are released.
LocalStructureGLView::~LocalStructureGLView() {
    if (context()) {
        makeCurrent();
        viewer_.prim.Release();
        viewer_.font.KillFont();
        doneCurrent();
    }
}

void LocalStructureGLView::initializeGL() { viewer_.SetupContext(); }

void LocalStructureGLView::resizeGL(int w, int h) { glViewport(0, 0, w, h); }

void LocalStructureGLView::paintGL() {
    // The viewport is in device pixels but Drawscene gets logical ones: a view 400 wide at ratio
    // 1.5 has a viewport of 600. Mouse positions are logical too, so picking needs no conversion.
    const double ratio = devicePixelRatio();
    glViewport(0, 0, GLsizei(width() * ratio), GLsizei(height() * ratio));
    viewer_.Drawscene(width(), height());
}

// Draws at once, outside Qt's paint cycle. glFinish waits until the frame is complete, so it is
// ready when this returns.
void LocalStructureGLView::RenderNow() {
    makeCurrent();
    paintGL();
    glFinish();
    doneCurrent();
}

void LocalStructureGLView::mousePressEvent(QMouseEvent* e) {
    moved_ = false;
    e->accept();
}

void LocalStructureGLView::mouseMoveEvent(QMouseEvent* e) {
    const Qt::KeyboardModifiers m = e->modifiers();
    // A single move with the left button down makes the gesture a drag, and the release then does
    // not pick.
    if (e->buttons() & Qt::LeftButton) moved_ = true;
    viewer_.FormMouseMove(e->buttons() & Qt::LeftButton, m & Qt::ShiftModifier, m & Qt::AltModifier,
                          int(e->position().x()), int(e->position().y()));
}

void LocalStructureGLView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && !moved_) viewer_.FormClick(int(e->position().x()), int(e->position().y()));
}

// A purely horizontal wheel step has a y of 0 and changes nothing.
void LocalStructureGLView::wheelEvent(QWheelEvent* e) {
    if (e->angleDelta().y() < 0)
        viewer_.FormMouseWheelDown();
    else if (e->angleDelta().y() > 0)
        viewer_.FormMouseWheelUp();
    e->accept();
}

// ---------------------------------------------------------------- the window

LocalStructureViewer::LocalStructureViewer(LocalStructureTools& tools, int n, QWidget* owner)
    : QWidget(owner, Qt::Window), cfg(ViewerConfig(n)), tools_(tools) {
    // Gives Form104, Form106, Form107 and Form108 for n from 1 to 4; 105 is the definer's number.
    setObjectName(QString("Form%1").arg(n == 1 ? 104 : 104 + n));
    setWindowTitle(QString("Local Structure Viewer %1").arg(n));
    // close() destroys the window, which is why the tools hold it through a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName("ScrollBar1");
    ScrollBar1->setRange(0, cfg.ZoomMax);
    ScrollBar1->setValue(0);  // the zoom itself is kept from the last opening
    ScrollBar1->setFixedWidth(17);
    layout->addWidget(ScrollBar1);
    View = new LocalStructureGLView(*this, this);
    layout->addWidget(View, 1);
    // Connected after the range and value are set, so that setting up the bar cannot overwrite the
    // kept zoom.
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(); });
}

LocalStructureViewer::~LocalStructureViewer() {
    // The view frees its lists in its own context while the primitives still live.
    delete View;
    // FormPaint, FormClick and Drawscene test this pointer, so it must not keep the deleted view's
    // address.
    View = nullptr;
}

// Called from initializeGL, when the view's context is current. The lights and the font belong to
// that context.
void LocalStructureViewer::SetupContext() {
    const Settings& s = tools_.ws().settings;
    SetUpWindowLights(s.L0Position, s.L1Position);
    font.BuildFont(s.LB_Font);
}

// Schedules a paint; several calls before the event loop runs end in one frame.
void LocalStructureViewer::FormPaint() {
    if (View) View->update();
}

void LocalStructureViewer::ScrollBar1Change() {
    tools_.data[static_cast<size_t>(cfg.n - 1)].LSViewZoom = LsvZoomPosition(cfg, ScrollBar1->value());
    tools_.FormPaint();
}

// setValue clamps to the bar's range and signals only a real change, so at either end of the range
// there is no new zoom and no repaint.
void LocalStructureViewer::FormMouseWheelDown() {
    ScrollBar1->setValue(LsvWheelPosition(cfg, tools_.ws().viewState, ScrollBar1->value(), +1));
}

void LocalStructureViewer::FormMouseWheelUp() {
    ScrollBar1->setValue(LsvWheelPosition(cfg, tools_.ws().viewState, ScrollBar1->value(), -1));
}

void LocalStructureViewer::FormMouseMove(bool left, bool shift, bool alt, int x, int y) {
    Workspace& ws = tools_.ws();
    // A move without a turn repaints nothing.
    if (!LsvMouseMove(ws.viewState, ws.settings, left, shift, alt, x, y)) {
        ws.viewState.MouseDragging = false;
        return;
    }
    // The flag is cleared after this call, so code that runs within it still sees the value
    // LsvMouseMove left.
    tools_.FormPaint();
    ws.viewState.MouseDragging = false;
}

void LocalStructureViewer::FormClick(int x, int y) {
    Workspace& ws = tools_.ws();
    LocalStructureViewerData& d = tools_.data[static_cast<size_t>(cfg.n - 1)];
    // Projection and model view must come from the same functions, zoom and logical size as in
    // Drawscene, or the pick would miss the atom seen under the pointer.
    const int w = View ? View->width() : width(), h = View ? View->height() : height();
    const TRotmat projection = LocalStructureProjection(ws.viewState.OrthographicProjection, d.LSViewZoom, w, h);
    const TRotmat modelView = LocalStructureModelView(ws.viewState, d.LSViewZoom);
    d.LSViewPickHit = LsvPick(tools_.DrawList(cfg.n), ws.mol, projection, modelView, w, h, x, y,
                              ws.viewState.FPPickAtoms, ws.settings.BondRadius);
}

void LocalStructureViewer::Drawscene(int width, int height) {
    Workspace& ws = tools_.ws();
    const ViewState& v = ws.viewState;
    LocalStructureViewerData& d = tools_.data[static_cast<size_t>(cfg.n - 1)];
    // This may take a new copy of an edited model, so a frame does not draw from arrays of the
    // wrong length.
    const LocalStructureDrawList& list = tools_.DrawList(cfg.n);
    LocalStructureFrame frame;
    frame.projection = LocalStructureProjection(v.OrthographicProjection, d.LSViewZoom, width, height);
    frame.modelView = LocalStructureModelView(v, d.LSViewZoom);
    frame.labelRotation = v.InverseRotationMatrix;
    frame.height = height;
    // Height stays logical and is multiplied by this ratio for the facet choice. With a vertical
    // projection scale of 2, a height of 400 and a ratio of 1.5 the result is 2 * 400 * 1.5 / 2 =
    // 600 pixels per unit.
    frame.pixelRatio = View ? View->devicePixelRatioF() : 1.0;
    frame.perspective = !v.OrthographicProjection;
    DrawLocalStructureFrame(prim, font, list, ws.settings, frame);
}

void DrawLocalStructureFrame(GlPrimitives& prim, OutlineFont& font, const LocalStructureDrawList& list,
                             const Settings& s, const LocalStructureFrame& f) {
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(f.projection.data());
    // The model view stays the current matrix from here on, so the label transforms below act on
    // it and not on the projection.
    glMatrixMode(GL_MODELVIEW);
    glClearColor(float(s.BG_Red), float(s.BG_Green), float(s.BG_Blue), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLoadMatrixd(f.modelView.data());
    glEnable(GL_DEPTH_TEST);
    // Lines are drawn unlit so that they show the plain colour. Lighting goes back on for the
    // solids.
    if (!list.hydrogenBonds.empty()) {
        glDisable(GL_LIGHTING);
        glColor4fv(s.H_Bond_Color.data());
        glBegin(GL_LINES);
        for (const LsvLine& l : list.hydrogenBonds) {
            glVertex3d(l.x0, l.y0, l.z0);
            glVertex3d(l.x1, l.y1, l.z1);
        }
        glEnd();
        glEnable(GL_LIGHTING);
    }
    // One mesh for the whole structure: a turn only changes the matrix and reuses it.
    // Far or small objects take fewer facets, as in the main view.
    prim.BeginSolids(f.modelView, f.projection[5] * f.height * f.pixelRatio / 2, f.perspective);
    for (const LsvAtom& a : list.atoms) prim.SolidSphere(a.x, a.y, a.z, a.r, s.SphereSlices, s.SphereStacks, a.colour);
    for (const LsvBond& b : list.bonds)
        prim.SolidCylinder(BondMatrix(b, s.BondRadius), s.BondRadius, b.x, b.y, b.z, s.SphereSlices, b.colour);
    // Set before FlushSolids, which ends the batch begun above. 128 is the highest shininess
    // OpenGL accepts.
    glMaterialf(GL_FRONT, GL_SHININESS, 128);
    prim.FlushSolids();
    if (list.labels) {
        const GLfloat colour[4] = {float(s.LB_Red), float(s.LB_Green), float(s.LB_Blue), 1};
        glDisable(GL_LIGHTING);
        glColor4fv(colour);
        for (const LsvAtom& a : list.atoms) {
            glPushMatrix();
            glTranslated(a.x, a.y, a.z);
            glMultMatrixd(f.labelRotation.data());  // the text faces the viewer
            // The offset follows the inverse rotation, so it runs along the screen's axes and a
            // label keeps its side of the atom while the model turns.
            glTranslated(s.LB_dX, s.LB_dY, s.LB_dZ);
            glScaled(s.LB_Size, s.LB_Size, s.LB_Size);
            for (char c : IntToStr(a.serial)) font.GLPrint(std::string(1, c));
            glPopMatrix();
        }
        glEnable(GL_LIGHTING);
    }
}

// The flag lets a repeated close event pass without saving the place or reporting to the tools
// again.
void LocalStructureViewer::closeEvent(QCloseEvent* e) {
    if (!closed_) {
        closed_ = true;
        Workspace& ws = tools_.ws();
        const std::string section = "LSV" + std::to_string(cfg.n);
        try {
            if (ws.ini.MultiDispIni) {
                const QRect frame = FramePlace(this);
                ws.ini.MultiDispIni->WriteInteger(section, section + "_T", frame.y());
                ws.ini.MultiDispIni->WriteInteger(section, section + "_L", frame.x());
                ws.ini.MultiDispIni->WriteInteger(section, section + "_W", frame.width());
                ws.ini.MultiDispIni->WriteInteger(section, section + "_H", frame.height());
            }
        } catch (const std::exception&) {
            // A read-only file keeps the old rectangle; the window still closes.
        }
        // Stands outside the try block, so the tools hear of the close even if the place could not
        // be written.
        tools_.ViewerClosed(cfg.n);
    }
    e->accept();
}

}  // namespace vexel
