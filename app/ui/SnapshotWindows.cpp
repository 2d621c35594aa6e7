#include "app/ui/SnapshotWindows.h"

#include <GL/gl.h>

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "app/MultiDisplayRules.h"
#include "app/Workspace.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/GlSetup.h"
#include "app/ui/OutlineFont.h"
#include "app/ui/SceneRenderer.h"
#include "app/ui/SolidBatch.h"
#include "app/ui/ToolWindowPlacer.h"
#include "model/OpenByKind.h"
#include "platform/Paths.h"

namespace vexel {

namespace {

// The design client area of every window; the loader gives each its place before showing it.
constexpr int kClientSize = 242;

const RGBA kNoColour{1, 1, 1, 1};

// Below these radii on the screen (pixels) a ball is drawn as the coarsest closed solid (three
// slices, two stacks) and a bond as a three-sided prism: at a pixel or two the picture is the
// same, and ten windows of a large protein repaint at every frame of the main view.
constexpr double kTinyBallPixels = 1.5;
constexpr double kTinyBondPixels = 1.0;

// A long run (a job, the symmetrizer, an MO grid run) holds the model: no load meanwhile.
bool ModelBusy(const Workspace& ws) {
    return ws.session.SymmetrizerRunning || ws.gamess.JobRunning || ws.session.MOEngineRunning;
}

// Whether shown OpenGL windows can draw here. Where the platform gives no OpenGL context, or is
// the display-less "offscreen" one (whose window flush fails on an OpenGL window even when it
// can make contexts), a shown OpenGL window would bring the program down: the windows then
// draw nothing.
bool OpenGLAvailable() {
    static const bool available = [] {
        if (QGuiApplication::platformName() == QLatin1String("offscreen")) return false;
        QOpenGLContext probe;
        probe.setFormat(CompatibilitySurfaceFormat());
        return probe.create();
    }();
    return available;
}

}  // namespace

// ---------------------------------------------------------------- SnapshotView

SnapshotView::SnapshotView(Workspace& ws, const Snapshot& snapshot, SnapshotForm& form)
    : QOpenGLWidget(&form),
      ws_(ws),
      snap_(snapshot),
      form_(form),
      hbondLines_(SnapshotHBondLines(snap_)),
      l0_(ws.settings.L0Position),
      l1_(ws.settings.L1Position),
      prim_(new GlPrimitives),
      font_(new OutlineFont) {
    setFormat(CompatibilitySurfaceFormat());
}

SnapshotView::~SnapshotView() {
    // FormDestroy: this context's shapes go with it.
    if (hasContext_ && context() != nullptr) {
        makeCurrent();
        prim_->Release();
        doneCurrent();
    }
}

void SnapshotView::initializeGL() {
    hasContext_ = true;
    SetUpWindowLights(l0_, l1_);
    // Light 1 at the zero vector adds nothing to any colour; left off, it costs nothing per vertex.
    if (l1_[0] == 0 && l1_[1] == 0 && l1_[2] == 0 && l1_[3] == 0) glDisable(GL_LIGHT1);
}

void SnapshotView::resizeGL(int w, int h) {
    const qreal dpr = devicePixelRatioF();
    FViewport[0] = 0;
    FViewport[1] = 0;
    FViewport[2] = int(w * dpr);
    FViewport[3] = int(h * dpr);
    glViewport(0, 0, FViewport[2], FViewport[3]);
    ApplyPerspective(FViewport[2], FViewport[3]);
}

void SnapshotView::ApplyPerspective(int width, int height) {
    glMatrixMode(GL_PROJECTION);
    const TRotmat p = MultiDisplayProjection(ws_.viewState.OrthographicProjection, ws_.session.EyeZdiff, width, height);
    glLoadMatrixd(p.data());
    glMatrixMode(GL_MODELVIEW);
    // Balls a few pixels across take fewer facets (facet edges of about four pixels): ten of
    // these windows repaint after every frame of the main view.
    perspective_ = p[11] != 0;
    pixelsPerUnit_ = p[5] * height / 4;
    screenPixelsPerUnit_ = p[5] * height / 2;
    eyeDistance_ = 5 + ws_.session.EyeZdiff;
}

double SnapshotView::ScreenRadius(double x, double y, double z, double r) const {
    double px = r * screenPixelsPerUnit_;
    if (perspective_) {
        // The nearest the object can come to the eye, whatever the turn of the view.
        const double d = eyeDistance_ - std::sqrt(x * x + y * y + z * z) - r;
        if (!(d > 0)) return 1e9;
        px /= d;
    }
    return px;
}

void SnapshotView::paintGL() {
    ++paints_;
    const qreal dpr = devicePixelRatioF();
    ApplyPerspective(int(width() * dpr), int(height() * dpr));
    Drawscene();
}

void SnapshotView::RenderNow() {
    makeCurrent();
    const qreal dpr = devicePixelRatioF();
    glViewport(0, 0, int(width() * dpr), int(height() * dpr));
    paintGL();
    glFinish();
    doneCurrent();
}

void SnapshotView::Drawscene() {
    const Settings& s = ws_.settings;
    glMatrixMode(GL_MODELVIEW);
    glClearColor(float(s.BG_Red), float(s.BG_Green), float(s.BG_Blue), 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    const TRotmat mv = MultiDisplayModelView(ws_.viewState.RotationMatrix, ws_.session.EyeZdiff);
    glLoadMatrixd(mv.data());
    if (ws_.menu.ShowHydrogenBonds1.Enabled && ws_.menu.ShowHydrogenBonds1.Checked) DrawHydrogenBonds();
    DrawAtomsAndBonds();
    glPopMatrix();
    glFlush();
}

void SnapshotView::DrawHydrogenBonds() {
    if (hbondLines_.empty()) return;
    const Snapshot& m = snap_;
    glDisable(GL_LIGHTING);
    glLineWidth(1.0f);
    glBegin(GL_LINES);
    glColor4fv(ws_.settings.H_Bond_Color.data());
    for (const auto& [h, a] : hbondLines_) {
        glVertex3f(float(m.SnapAtomX[size_t(h)]), float(m.SnapAtomY[size_t(h)]), float(m.SnapAtomZ[size_t(h)]));
        glVertex3f(float(m.SnapAtomX[size_t(a)]), float(m.SnapAtomY[size_t(a)]), float(m.SnapAtomZ[size_t(a)]));
    }
    glEnd();
    glEnable(GL_LIGHTING);
}

void SnapshotView::DrawAtomsAndBonds() {
    const Snapshot& m = snap_;
    const Settings& s = ws_.settings;
    // Through the solids path: the mesh stays while the snapshot, the colours, the bond radius
    // and the quality stay, so a turn or a spin of the main view draws it again as it is.
    SceneContext sc{ws_, *prim_, *font_};
    sc.pixelsPerUnit = pixelsPerUnit_;
    sc.perspective = perspective_;
    SolidBatch batch(sc);
    for (size_t i = 0; i < size_t(m.SnapAtomCount); ++i) {
        const RGBA& colour = m.SnapAtomColor[i] ? *m.SnapAtomColor[i] : kNoColour;
        const double x = m.SnapAtomX[i], y = m.SnapAtomY[i], z = m.SnapAtomZ[i], r = m.SnapAtomRadius[i];
        const bool tiny = ScreenRadius(x, y, z, r) < kTinyBallPixels;
        batch.Sphere(x, y, z, r, tiny ? 3 : s.SphereSlices, tiny ? 2 : s.SphereStacks, colour, false);
    }
    for (int32_t b = 0; b < m.SnapBondCount; ++b) {
        const int32_t a = SnapshotBondStart(m, b);
        if (a < 0) continue;
        const double x = m.SnapAtomX[size_t(a)], y = m.SnapAtomY[size_t(a)], z = m.SnapAtomZ[size_t(a)];
        const bool tiny = ScreenRadius(x, y, z, s.BondRadius) < kTinyBondPixels;
        batch.Cylinder(x, y, z, m.SnapBondAngles[1][size_t(b)], m.SnapBondAngles[0][size_t(b)], s.BondRadius,
                       m.SnapBondLength[size_t(b)], tiny ? 3 : s.SphereSlices, s.SphereStacks, s.Bond_Color, false);
    }
    // The far halves of balls and bonds are hidden anyway; a bond's open end lies inside its
    // atoms' balls.
    glEnable(GL_CULL_FACE);
    batch.Finish(128);
    glDisable(GL_CULL_FACE);
}

void SnapshotView::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) form_.FormClick();
    QOpenGLWidget::mouseReleaseEvent(e);
}

// ---------------------------------------------------------------- SnapshotForm

SnapshotForm::SnapshotForm(Workspace& ws, int n, Snapshot snapshot, QWidget* owner)
    : QWidget(owner, Qt::Window), n_(n), snap_(std::move(snapshot)) {
    setObjectName(QString::fromStdString(SnapshotFormName(n)));
    setWindowTitle(objectName());
    if (OpenGLAvailable()) {
        view_ = new SnapshotView(ws, snap_, *this);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view_);
    }
    resize(kClientSize, kClientSize);
}

void SnapshotForm::FormPaint() {
    if (view_) view_->update();
}

unsigned long long SnapshotForm::Paints() const { return view_ ? view_->Paints() : 0; }

void SnapshotForm::closeEvent(QCloseEvent* e) {
    e->accept();
    if (OnClose) OnClose();
}

void SnapshotForm::FormClick() {
    if (OnClick) OnClick(FName_M);
}

// ---------------------------------------------------------------- SnapshotWindows

SnapshotWindows::SnapshotWindows(Workspace& ws, QWidget* owner, ModelStepRunner runModelStep)
    : QObject(owner), ws_(ws), owner_(owner), runModelStep_(std::move(runModelStep)) {
    setObjectName("SnapshotWindows");
}

SnapshotWindows::~SnapshotWindows() {
    // The owner frees the windows; the workspace may be gone already (a main window frees its
    // children after its own members).
}

void SnapshotWindows::Install() {
    if (installed_) return;
    installed_ = true;
    // Other side windows repaint after the main view as well: their hook keeps running. This
    // one stays for the life of the main window, so a later link of the chain is never cut.
    ws_.RepaintSideWindows = [self = QPointer<SnapshotWindows>(this), former = ws_.RepaintSideWindows] {
        if (former) former();
        if (self) self->RepaintOpen();
    };
}

SnapshotForm* SnapshotWindows::Show(int n, Snapshot snapshot, const std::string& caption, const MultiDispPlace& place,
                                    const std::string& fileName) {
    if (n < 1 || n > kSnapshotWindows) return nullptr;
    const size_t i = size_t(n - 1);
    delete forms_[i].data();
    auto* f = new SnapshotForm(ws_, n, std::move(snapshot), owner_.data());
    forms_[i] = f;
    const QPointer<SnapshotWindows> self(this);
    f->OnClose = [self, i] {
        if (self) self->open_[i] = false;
    };
    f->OnClick = [self](const std::string& file) {
        if (self) self->LoadFile(file);
    };
    f->setWindowTitle(QFile::decodeName(QByteArray::fromStdString(caption)));
    // The place is the outer frame: the client is what is left of it.
    PlaceFrame(f, place.Left, place.Top, place.Width, place.Height);
    f->show();
    open_[i] = true;
    f->FName_M = fileName;
    return f;
}

void SnapshotWindows::CloseAll() {
    for (size_t i = 0; i < forms_.size(); ++i) {
        if (open_[i] && forms_[i]) forms_[i]->close();
        open_[i] = false;
    }
}

void SnapshotWindows::ReleaseClosed() {
    for (size_t i = 0; i < forms_.size(); ++i)
        if (!open_[i] && forms_[i]) delete forms_[i].data();
}

void SnapshotWindows::RepaintOpen() {
    for (size_t i = 0; i < forms_.size(); ++i)
        if (open_[i] && forms_[i]) forms_[i]->FormPaint();
}

SnapshotForm* SnapshotWindows::Form(int n) const {
    if (n < 1 || n > kSnapshotWindows) return nullptr;
    return forms_[size_t(n - 1)].data();
}

MultiDispPlace SnapshotWindows::LivePlace(int n) const {
    const SnapshotForm* f = Form(n);
    if (!f) return DefaultMultiDispPlace(n);
    const QRect g = FramePlace(f);
    return MultiDispPlace{g.top(), g.left(), g.width(), g.height()};
}

void SnapshotWindows::LoadFile(const std::string& fileName) {
    if (ModelBusy(ws_) || !runModelStep_) return;
    // The main window reads the file anew; this window's snapshot stays as it is.
    runModelStep_([&fileName](ModelContext& ctx) {
        ctx.mol.CurrentFileName = fileName;
        SelectLoadEngine(ctx, ExtractFileExt(fileName));
    });
}

}  // namespace vexel
