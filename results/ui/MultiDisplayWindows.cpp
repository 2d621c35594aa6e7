#include "results/ui/MultiDisplayWindows.h"

#include <GL/gl.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QOpenGLContext>

#include <algorithm>

#include "app/MultiDisplayRules.h"
#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/GlSetup.h"
#include "app/ui/OutlineFont.h"
#include "app/ui/SceneRenderer.h"
#include "app/ui/SolidBatch.h"

namespace vexel {

namespace {

// The design client area of every window.
constexpr int kClientWidth = 192;
constexpr int kClientHeight = 175;

RGBA AtomColourOf(const Molecule& m, size_t i) {
    if (i < m.AtomColor.size() && m.AtomColor[i] != nullptr) return *m.AtomColor[i];
    return RGBA{1, 1, 1, 1};
}

void LobePoints(const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
    const size_t n = std::min({x.size(), y.size(), z.size()});
    for (size_t i = 0; i < n; ++i) glVertex3f(float(x[i]), float(y[i]), float(z[i]));
}

void LobeSegments(const std::array<std::vector<double>, 2>& x, const std::array<std::vector<double>, 2>& y,
                  const std::array<std::vector<double>, 2>& z, int32_t count) {
    size_t n = count > 0 ? size_t(count) : 0;
    for (int r = 0; r < 2; ++r) n = std::min({n, x[r].size(), y[r].size(), z[r].size()});
    for (size_t i = 0; i < n; ++i) {
        glVertex3f(float(x[0][i]), float(y[0][i]), float(z[0][i]));
        glVertex3f(float(x[1][i]), float(y[1][i]), float(z[1][i]));
    }
}

void Marbles(SolidBatch& batch, const std::vector<double>& x, const std::vector<double>& y,
             const std::vector<double>& z, double r, const RGBA& colour) {
    const size_t n = std::min({x.size(), y.size(), z.size()});
    for (size_t i = 0; i < n; ++i) batch.Sphere(x[i], y[i], z[i], r, 4, 4, colour, false);
}

}  // namespace

SharedModelShapes::SharedModelShapes() : prim(new GlPrimitives) {}
SharedModelShapes::~SharedModelShapes() = default;

// ---------------------------------------------------------------- MultiDisplayForm

MultiDisplayForm::MultiDisplayForm(Workspace& ws, int k, std::shared_ptr<SharedModelShapes> shapes, QWidget* owner)
    : SteadyGLWidget(owner, Qt::Window),
      ws_(ws),
      k_(k),
      shapes_(std::move(shapes)),
      lobeShapes_(new GlPrimitives),
      font_(new OutlineFont) {
    setObjectName(QString::fromStdString(MultiDisplayFormName(k)));
    setFormat(CompatibilitySurfaceFormat());
    resize(kClientWidth, kClientHeight);
}

MultiDisplayForm::~MultiDisplayForm() {
    // FormDestroy: the shapes of this context go with it; the model's shapes with the last
    // window of the group.
    if (hasContext_ && context() != nullptr) {
        makeCurrent();
        lobeShapes_->Release();
        if (shapes_ && --shapes_->contexts == 0) shapes_->prim->Release();
        doneCurrent();
    }
}

void MultiDisplayForm::initializeGL() {
    FormCreate();
}

void MultiDisplayForm::FormCreate() {
    hasContext_ = true;
    if (shapes_) ++shapes_->contexts;
    SetUpWindowLights(ws_.settings.L0Position, ws_.settings.L1Position);
}

void MultiDisplayForm::resizeGL(int w, int h) {
    const qreal dpr = devicePixelRatioF();
    FViewport[0] = 0;
    FViewport[1] = 0;
    FViewport[2] = int(w * dpr);
    FViewport[3] = int(h * dpr);
    glViewport(0, 0, FViewport[2], FViewport[3]);
    ApplyPerspective(FViewport[2], FViewport[3]);
}

void MultiDisplayForm::ApplyPerspective(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    const TRotmat p = MultiDisplayProjection(ws_.viewState.OrthographicProjection, ws_.session.EyeZdiff, width, height);
    glLoadMatrixd(p.data());
    glMatrixMode(GL_MODELVIEW);
}

void MultiDisplayForm::paintGL() {
    FDPI = logicalDpiX();
    const qreal dpr = devicePixelRatioF();
    const int w = int(width() * dpr), h = int(height() * dpr);
    ApplyPerspective(w, h);
    // Balls a few pixels across take fewer facets, as in the main view but with facet edges of
    // about four pixels rather than two: twenty of these small windows repaint after every frame
    // of the main view, and at this size the picture looks the same.
    const TRotmat p = MultiDisplayProjection(ws_.viewState.OrthographicProjection, ws_.session.EyeZdiff, w, h);
    perspective_ = p[11] != 0;
    pixelsPerUnit_ = p[5] * h / 4;
    // Light 1 at the zero vector adds nothing to any colour; left off, it costs nothing per vertex.
    const RGBA& l1 = ws_.settings.L1Position;
    if (l1[0] == 0 && l1[1] == 0 && l1[2] == 0 && l1[3] == 0)
        glDisable(GL_LIGHT1);
    else
        glEnable(GL_LIGHT1);
    Drawscene();
}

void MultiDisplayForm::RenderNow() {
    makeCurrent();
    const qreal dpr = devicePixelRatioF();
    glViewport(0, 0, int(width() * dpr), int(height() * dpr));
    paintGL();
    glFinish();
    doneCurrent();
}

void MultiDisplayForm::Drawscene() {
    const Settings& s = ws_.settings;
    glMatrixMode(GL_MODELVIEW);
    glClearColor(float(s.BG_Red), float(s.BG_Green), float(s.BG_Blue), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    const TRotmat mv = MultiDisplayModelView(ws_.viewState.RotationMatrix, ws_.session.EyeZdiff);
    glLoadMatrixd(mv.data());
    DrawLobes();
    DrawModel();
    glPopMatrix();
    glFlush();
}

void MultiDisplayForm::DrawLobes() {
    const LobeSet& l = ws_.results.lobeSlots.LobeSlot[size_t(k_ - 1)];
    const Settings& s = ws_.settings;
    switch (LobeStyleOf(ws_.session)) {
        case MultiDisplayLobeStyle::Marbles: {
            SceneContext sc{ws_, *lobeShapes_, *font_};
            sc.pixelsPerUnit = pixelsPerUnit_;
            sc.perspective = perspective_;
            SolidBatch batch(sc);
            Marbles(batch, l.MOPosDotX, l.MOPosDotY, l.MOPosDotZ, s.MODotSize, s.PPhase_Color);
            Marbles(batch, l.MONegDotX, l.MONegDotY, l.MONegDotZ, s.MODotSize, s.NPhase_Color);
            glEnable(GL_CULL_FACE);  // closed balls: their far halves are hidden anyway
            batch.Finish(100);
            glDisable(GL_CULL_FACE);
            break;
        }
        case MultiDisplayLobeStyle::Mesh:
            glDisable(GL_LIGHTING);
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glBegin(GL_LINES);
            glColor4f(s.PPhase_Color[0], s.PPhase_Color[1], s.PPhase_Color[2], kMultiDisplayMeshAlpha);
            LobeSegments(l.MOPosMeshX, l.MOPosMeshY, l.MOPosMeshZ, l.MOPosMeshCount);
            glColor4f(s.NPhase_Color[0], s.NPhase_Color[1], s.NPhase_Color[2], kMultiDisplayMeshAlpha);
            LobeSegments(l.MONegMeshX, l.MONegMeshY, l.MONegMeshZ, l.MONegMeshCount);
            glEnd();
            glDisable(GL_BLEND);
            glEnable(GL_LIGHTING);
            break;
        case MultiDisplayLobeStyle::Points:
            glDisable(GL_LIGHTING);
            glColor4fv(s.PPhase_Color.data());
            glPointSize(ws_.session.MOPointSize2 ? 2.0f : 1.0f);
            glBegin(GL_POINTS);
            LobePoints(l.MOPosDotX, l.MOPosDotY, l.MOPosDotZ);
            glColor4fv(s.NPhase_Color.data());
            LobePoints(l.MONegDotX, l.MONegDotY, l.MONegDotZ);
            glEnd();
            glEnable(GL_LIGHTING);
            break;
    }
}

void MultiDisplayForm::DrawModel() {
    const Molecule& m = ws_.mol;
    const Settings& s = ws_.settings;
    // Contexts that do not share objects (the share attribute was not set before the
    // application) keep the model's shapes in the window's own primitives.
    const bool shared = shapes_ && QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
    SceneContext sc{ws_, shared ? *shapes_->prim : *lobeShapes_, *font_};
    sc.pixelsPerUnit = pixelsPerUnit_;
    sc.perspective = perspective_;
    SolidBatch batch(sc);
    const size_t n = std::min(DrawableAtoms(m), m.AtomRadius.size());
    for (size_t i = 0; i < n; ++i)
        batch.Sphere(m.AtomX[i], m.AtomY[i], m.AtomZ[i], m.AtomRadius[i], s.SphereSlices, s.SphereStacks,
                     AtomColourOf(m, i), false);
    const size_t nb = DrawableBonds(m);
    for (size_t b = 0; b < nb; ++b) {
        const int i1 = AtomOfSerial(m, m.BondList[0][b]);
        if (i1 < 0) continue;
        batch.Cylinder(m.AtomX[i1], m.AtomY[i1], m.AtomZ[i1], m.BondAngles[1][b], m.BondAngles[0][b], s.BondRadius,
                       m.BondLength[b], s.SphereSlices, s.SphereStacks, s.Bond_Color, false);
    }
    // The far halves of the balls and bonds are hidden anyway; left out before they are set up,
    // they halve the work of these small windows. A bond's open end lies inside its atoms' balls.
    glEnable(GL_CULL_FACE);
    batch.Finish(128);
    glDisable(GL_CULL_FACE);
}

void MultiDisplayForm::closeEvent(QCloseEvent* e) {
    // A run that fills the slots is under way: it shows this window again at once.
    if (ws_.results.lobeSlots.Busy) {
        e->ignore();
        return;
    }
    ws_.results.lobeSlots.FormIsOpen[size_t(k_ - 1)] = false;
    e->accept();
}

void MultiDisplayForm::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) FormClick();
    SteadyGLWidget::mouseReleaseEvent(e);
}

void MultiDisplayForm::FormClick() {
    CopyLobeSlotToMainView(ws_.results.lobeSlots, k_, ws_.session);
    if (ws_.view.SetCaption) ws_.view.SetCaption(windowTitle().toStdString());
    if (ws_.view.FormPaint) ws_.view.FormPaint();
}

// ---------------------------------------------------------------- MultiDisplayWindows

namespace {

MultiDisplayForm* MakeForm(int k, Workspace& ws, std::shared_ptr<SharedModelShapes> shapes, QWidget* owner) {
    switch (k) {
        case 1: return new TForm64(ws, std::move(shapes), owner);
        case 2: return new TForm65(ws, std::move(shapes), owner);
        case 3: return new TForm66(ws, std::move(shapes), owner);
        case 4: return new TForm67(ws, std::move(shapes), owner);
        case 5: return new TForm68(ws, std::move(shapes), owner);
        case 6: return new TForm69(ws, std::move(shapes), owner);
        case 7: return new TForm70(ws, std::move(shapes), owner);
        case 8: return new TForm71(ws, std::move(shapes), owner);
        case 9: return new TForm72(ws, std::move(shapes), owner);
        case 10: return new TForm73(ws, std::move(shapes), owner);
        case 11: return new TForm74(ws, std::move(shapes), owner);
        case 12: return new TForm75(ws, std::move(shapes), owner);
        case 13: return new TForm76(ws, std::move(shapes), owner);
        case 14: return new TForm77(ws, std::move(shapes), owner);
        case 15: return new TForm78(ws, std::move(shapes), owner);
        case 16: return new TForm79(ws, std::move(shapes), owner);
        case 17: return new TForm80(ws, std::move(shapes), owner);
        case 18: return new TForm81(ws, std::move(shapes), owner);
        case 19: return new TForm82(ws, std::move(shapes), owner);
        case 20: return new TForm83(ws, std::move(shapes), owner);
        default: return nullptr;
    }
}

}  // namespace

MultiDisplayWindows::MultiDisplayWindows(Workspace& ws, QWidget* owner)
    : QObject(owner), ws_(ws), owner_(owner), shapes_(std::make_shared<SharedModelShapes>()) {}

MultiDisplayWindows::~MultiDisplayWindows() {
    // The owner frees the windows. The workspace is not touched here: a main window frees its
    // children after its own members, the workspace among them.
}

void MultiDisplayWindows::Uninstall() {
    if (!installed_) return;
    installed_ = false;
    ws_.results.lobeSlots.ShowMultiDisplay = nullptr;
    ws_.results.lobeSlots.CloseMultiDisplays = nullptr;
    ws_.RepaintSideWindows = formerRepaint_;
}

void MultiDisplayWindows::Install() {
    if (installed_) return;
    installed_ = true;
    LobeSlots& lobes = ws_.results.lobeSlots;
    lobes.ShowMultiDisplay = [this](int k, const std::string& caption, int left, int top) {
        Show(k, caption, left, top);
    };
    lobes.CloseMultiDisplays = [this] { CloseAll(); };
    // Other side windows may repaint after the main view as well: keep their hook running.
    formerRepaint_ = ws_.RepaintSideWindows;
    ws_.RepaintSideWindows = [this, former = formerRepaint_] {
        if (former) former();
        RepaintOpen();
    };
}

void MultiDisplayWindows::Show(int k, const std::string& caption, int left, int top) {
    if (k < 1 || k > kLobeSlots) return;
    QPointer<MultiDisplayForm>& f = forms_[size_t(k - 1)];
    // A window closed by the user or by the viewer stays hidden until a later run makes a new one
    // for its slot. The hidden one goes once the new one is shown: its context is released then,
    // and the model's shapes stay for the new window rather than being freed and built again.
    std::unique_ptr<MultiDisplayForm> hidden;
    if (f && !f->isVisible()) hidden.reset(f.data());
    if (!f || hidden) f = MakeForm(k, ws_, shapes_, owner_.data());
    f->setWindowTitle(QString::fromStdString(caption));
    f->move(left, top);
    f->show();
    f->raise();
    f->update();
    hidden.reset();
    ws_.results.lobeSlots.FormIsOpen[size_t(k - 1)] = true;
}

void MultiDisplayWindows::CloseAll() {
    for (int k = 1; k <= kLobeSlots; ++k) {
        MultiDisplayForm* f = forms_[size_t(k - 1)].data();
        if (f && f->isVisible()) f->close();
        if (!f || !f->isVisible()) ws_.results.lobeSlots.FormIsOpen[size_t(k - 1)] = false;
    }
}

void MultiDisplayWindows::RepaintOpen() {
    for (int k = 1; k <= kLobeSlots; ++k)
        if (ws_.results.lobeSlots.FormIsOpen[size_t(k - 1)] && forms_[size_t(k - 1)]) forms_[size_t(k - 1)]->FormPaint();
}

MultiDisplayForm* MultiDisplayWindows::Form(int k) const {
    if (k < 1 || k > kLobeSlots) return nullptr;
    return forms_[size_t(k - 1)].data();
}

}  // namespace vexel
