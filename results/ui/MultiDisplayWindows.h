#pragma once
// The twenty orbital multi-display windows (TForm64 to TForm83, held as Form64 to Form83): small
// OpenGL windows, each showing the model and one stored lobe set with the main view's rotation,
// zoom, projection, colours and lobe style, repainted after every repaint of the main view. A
// click on one brings its lobes and caption to the main view. All twenty share one context
// group, so the mesh of the model is built once and serves every window.
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/ui/SteadyGLWidget.h"

namespace vexel {

struct Workspace;
class GlPrimitives;
class OutlineFont;

// The shapes of the model, kept for every window of the share group; freed by the last window
// whose context used them.
struct SharedModelShapes {
    SharedModelShapes();
    ~SharedModelShapes();
    std::unique_ptr<GlPrimitives> prim;
    int contexts = 0;  // windows whose context was set up and not yet torn down
};

// What every multi-display window is: window k (1 to 20) shows LobeSlot k.
class MultiDisplayForm : public SteadyGLWidget {
    Q_OBJECT
public:
    MultiDisplayForm(Workspace& ws, int k, std::shared_ptr<SharedModelShapes> shapes, QWidget* owner);
    ~MultiDisplayForm() override;

    int Slot() const { return k_; }
    // Horizontal pixels per inch, refreshed at every paint; the viewport of the last resize.
    int FDPI = 96;
    int FViewport[4] = {0, 0, 0, 0};

    // The repaint the main view asks for after its own.
    void FormPaint() { update(); }
    // Copies slot k into the main view's lobe set, gives the main window this caption and
    // repaints the main view (and with it every open window).
    void FormClick();
    // Draws one frame at once (benchmarks and tests).
    void RenderNow();

protected:
    void initializeGL() override;  // FormCreate
    void resizeGL(int w, int h) override;  // FormResize
    void paintGL() override;
    void closeEvent(QCloseEvent* e) override;  // FormClose
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void FormCreate();
    void ApplyPerspective(int width, int height);
    void Drawscene();
    void DrawLobes();
    void DrawModel();

    Workspace& ws_;
    const int k_;
    std::shared_ptr<SharedModelShapes> shapes_;
    std::unique_ptr<GlPrimitives> lobeShapes_;  // the marbles of this window's slot
    std::unique_ptr<OutlineFont> font_;         // never built: no labels are drawn here
    bool hasContext_ = false;
    double pixelsPerUnit_ = 0;  // of the frame being drawn
    bool perspective_ = true;
};

// One class per window, as the forms are numbered; they differ only in their slot.
#define VEXEL_MULTI_DISPLAY_FORM(N, K)                                                              \
    class TForm##N : public MultiDisplayForm {                                                      \
    public:                                                                                         \
        TForm##N(Workspace& ws, std::shared_ptr<SharedModelShapes> shapes, QWidget* owner)          \
            : MultiDisplayForm(ws, K, std::move(shapes), owner) {}                                  \
    };
VEXEL_MULTI_DISPLAY_FORM(64, 1)
VEXEL_MULTI_DISPLAY_FORM(65, 2)
VEXEL_MULTI_DISPLAY_FORM(66, 3)
VEXEL_MULTI_DISPLAY_FORM(67, 4)
VEXEL_MULTI_DISPLAY_FORM(68, 5)
VEXEL_MULTI_DISPLAY_FORM(69, 6)
VEXEL_MULTI_DISPLAY_FORM(70, 7)
VEXEL_MULTI_DISPLAY_FORM(71, 8)
VEXEL_MULTI_DISPLAY_FORM(72, 9)
VEXEL_MULTI_DISPLAY_FORM(73, 10)
VEXEL_MULTI_DISPLAY_FORM(74, 11)
VEXEL_MULTI_DISPLAY_FORM(75, 12)
VEXEL_MULTI_DISPLAY_FORM(76, 13)
VEXEL_MULTI_DISPLAY_FORM(77, 14)
VEXEL_MULTI_DISPLAY_FORM(78, 15)
VEXEL_MULTI_DISPLAY_FORM(79, 16)
VEXEL_MULTI_DISPLAY_FORM(80, 17)
VEXEL_MULTI_DISPLAY_FORM(81, 18)
VEXEL_MULTI_DISPLAY_FORM(82, 19)
VEXEL_MULTI_DISPLAY_FORM(83, 20)
#undef VEXEL_MULTI_DISPLAY_FORM

// The twenty windows of one program: made by a run, hidden when closed, and replaced by a new
// window when a later run shows their slot again; freed with their owner. Install() puts the
// open, close and repaint hooks into the workspace, Uninstall() takes them out again (a workspace
// that outlives the windows).
class MultiDisplayWindows : public QObject {
public:
    // `owner` owns the windows.
    MultiDisplayWindows(Workspace& ws, QWidget* owner);
    ~MultiDisplayWindows() override;

    void Install();
    void Uninstall();
    // Opens window k with its caption at (left, top) and sets its open flag: a new window where
    // the slot's window was closed (the hidden one is freed), the open one brought up otherwise.
    void Show(int k, const std::string& caption, int left, int top);
    // Closes every open window (their open flags are cleared).
    void CloseAll();
    // Repaints every window whose open flag is set.
    void RepaintOpen();
    // Window k, or nullptr when it was never made.
    MultiDisplayForm* Form(int k) const;
    // The model's shapes that every window of the group draws, and the windows whose contexts
    // hold them.
    const GlPrimitives& ModelShapes() const { return *shapes_->prim; }
    int ModelShapeContexts() const { return shapes_->contexts; }

private:
    Workspace& ws_;
    QPointer<QWidget> owner_;
    std::function<void()> formerRepaint_;
    std::shared_ptr<SharedModelShapes> shapes_;
    std::array<QPointer<MultiDisplayForm>, 20> forms_;
    bool installed_ = false;
};

}  // namespace vexel
