#pragma once
// The ten multi-file snapshot windows (Form90 to Form99): small OpenGL windows, each drawing the
// copy of the model taken when it was made, through the main view's current rotation, zoom and
// projection, repainted after every repaint of the main view. A click reads the window's file
// into the main window again.
#include <QObject>
#include <QOpenGLWidget>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/MultiFileLoader.h"
#include "app/MultiFileSnapshot.h"

namespace vexel {

struct Workspace;
struct ModelContext;
class GlPrimitives;
class OutlineFont;

// Runs a step on the model with the menu mirrors up to date (TMainForm::RunModelStep).
using ModelStepRunner = std::function<void(const std::function<void(ModelContext&)>&)>;

class SnapshotForm;

// The drawing of one snapshot window: its own context, its own shapes, the live view values of
// the main window read at every paint.
class SnapshotView : public QOpenGLWidget {
    Q_OBJECT
public:
    SnapshotView(Workspace& ws, const Snapshot& snapshot, SnapshotForm& form);
    ~SnapshotView() override;  // FormDestroy

    // The viewport of the last resize: 0, 0, width, height (device pixels).
    int FViewport[4] = {0, 0, 0, 0};
    unsigned long long Paints() const { return paints_; }
    const GlPrimitives& Primitives() const { return *prim_; }
    // Draws one frame at once (benchmarks).
    void RenderNow();

protected:
    void initializeGL() override;          // the context part of FormCreate
    void resizeGL(int w, int h) override;  // FormResize
    void paintGL() override;               // FormPaint's drawing
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ApplyPerspective(int width, int height);
    // The least radius in pixels an object of radius r at (x, y, z) can take on the screen.
    double ScreenRadius(double x, double y, double z, double r) const;
    void Drawscene();
    void DrawHydrogenBonds();
    void DrawAtomsAndBonds();

    Workspace& ws_;
    const Snapshot& snap_;
    SnapshotForm& form_;
    const std::vector<std::pair<int32_t, int32_t>> hbondLines_;
    std::array<float, 4> l0_{}, l1_{};  // the light positions at creation
    std::unique_ptr<GlPrimitives> prim_;
    std::unique_ptr<OutlineFont> font_;  // never built: no labels are drawn here
    bool hasContext_ = false;
    double pixelsPerUnit_ = 0;        // for the facets of the solids path
    double screenPixelsPerUnit_ = 0;  // pixels of one unit at unit distance (or at any, orthographic)
    double eyeDistance_ = 5;
    bool perspective_ = true;
    unsigned long long paints_ = 0;
};

// Window n (1 to 10) of the multi-file loader (Form90 to Form99); the ten differ only in their
// number and their snapshot, so one class serves them all. The window holds its drawing as its
// whole client area.
class SnapshotForm : public QWidget {
    Q_OBJECT
public:
    // FormCreate: takes `snapshot` as the window's own; the drawing reads the lights once.
    SnapshotForm(Workspace& ws, int n, Snapshot snapshot, QWidget* owner);

    int Number() const { return n_; }
    const Snapshot& Shot() const { return snap_; }
    // The drawing; null where the platform has no OpenGL.
    SnapshotView* View() const { return view_; }
    // The full path of the window's file, set by the loader after the window is shown.
    std::string FName_M;

    // The repaint that the main view asks for after its own.
    void FormPaint();
    // Frames drawn so far.
    unsigned long long Paints() const;

    // Called by FormClick with FName_M; by FormClose after the window is hidden.
    std::function<void(const std::string&)> OnClick;
    std::function<void()> OnClose;
    void FormClick();

protected:
    void closeEvent(QCloseEvent* e) override;  // FormClose

private:
    const int n_;
    const Snapshot snap_;
    SnapshotView* view_ = nullptr;
};

// The ten windows of one program and their open flags. Install() chains the repaint of the open
// windows into the workspace's side-window repaint for the life of the main window.
class SnapshotWindows : public QObject {
public:
    SnapshotWindows(Workspace& ws, QWidget* owner, ModelStepRunner runModelStep);
    ~SnapshotWindows() override;

    void Install();
    // Creates window n anew with its snapshot, caption, place and file, shows it and sets its
    // open flag. An earlier window of that number goes.
    SnapshotForm* Show(int n, Snapshot snapshot, const std::string& caption, const MultiDispPlace& place,
                       const std::string& fileName);
    // CloseMultiDisplay: closes every open window (their flags are cleared).
    void CloseAll();
    // Frees the windows that are closed (when the loader goes).
    void ReleaseClosed();
    // Repaints the windows whose open flag is set.
    void RepaintOpen();
    SnapshotForm* Form(int n) const;
    const SnapshotOpenFlags& FormIsOpen() const { return open_; }
    // The outer frame of window n as it stands.
    MultiDispPlace LivePlace(int n) const;

private:
    void LoadFile(const std::string& fileName);

    Workspace& ws_;
    QPointer<QWidget> owner_;
    ModelStepRunner runModelStep_;
    std::array<QPointer<SnapshotForm>, kSnapshotWindows> forms_;
    SnapshotOpenFlags open_{};
    bool installed_ = false;
};

}  // namespace vexel
