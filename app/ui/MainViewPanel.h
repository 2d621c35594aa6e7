#pragma once
// The main window's 3-D view with its three scroll bars (zoom at the left, horizontal rotation at
// the bottom, vertical rotation at the right), as one widget the main window places in its
// client area.
#include <QOpenGLWidget>
#include <QWidget>

#include <memory>
#include <vector>

#include "app/ViewState.h"

class QScrollBar;
class QTimer;

namespace vexel {

struct Workspace;
class GlPrimitives;
class OutlineFont;
class MainViewPanel;

// The OpenGL view itself: a compatibility context drawn in immediate mode.
class MainGLView : public QOpenGLWidget {
    Q_OBJECT
public:
    MainGLView(Workspace& workspace, MainViewPanel& panel, QWidget* parent = nullptr);
    ~MainGLView() override;

    // The selection pass at MousePos: the name of the nearest hit, 0 for none. PickPass is set
    // by the caller (the click handler).
    int GetSelectBufferHit();
    // Draws one frame into the view's buffer at once (captures and benchmarks).
    void RenderNow();
    // The shapes of this view's context.
    const GlPrimitives& Primitives() const { return *prim_; }
    // The viewport set at the last resize (Left, Top, Width, Height).
    int FViewport[4] = {0, 0, 0, 0};
    // The projection and model-view matrices of the current state, for this widget's size.
    TRotmat CurrentProjection() const;
    TRotmat CurrentModelView() const;

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

public:
    // The lights of the settings, applied on the current context.
    void SetupLights();

private:
    void ApplyPerspective();
    int SelectionPass(std::vector<uint32_t>& buffer, int& hits);

    Workspace& ws_;
    MainViewPanel& panel_;
    std::unique_ptr<GlPrimitives> prim_;
    std::unique_ptr<OutlineFont> font_;
    bool leftPressed_ = false;
};

class MainViewPanel : public QWidget {
    Q_OBJECT
public:
    explicit MainViewPanel(Workspace& workspace, QWidget* parent = nullptr);
    ~MainViewPanel() override;

    // Redraws the main view and then the open side windows.
    void FormPaint();

    MainGLView* View() const { return view_; }
    // Applies every light of the settings at once, as the view's set-up does.
    void ApplyLights();
    // What "Load Default Preferences" hands to OpenGL at once: the positions of lights 0 and 1,
    // the shininess and light 0's specular colour of the settings. The other light values stay
    // as OpenGL has them. Does nothing before the view has its context, whose set-up then
    // applies every light of the settings.
    void ApplyDefaultPreferenceLights();
    QScrollBar* ScrollBar1 = nullptr;  // "Zoom"
    QScrollBar* ScrollBar2 = nullptr;  // "Horizontally Rotate Viewpoint"
    QScrollBar* ScrollBar3 = nullptr;  // "Vertically Rotate Viewpoint"

    // Scroll-bar change rules.
    void ScrollBar1Change(int position);
    void ScrollBar2Change(int position);
    void ScrollBar3Change(int position);
    // Mouse wheel.
    void FormMouseWheelDown();
    void FormMouseWheelUp();

    // View menu commands.
    void ViewalongXAxis1Click();
    void ViewalongYAxis1Click();
    void ViewalongZAxis1Click();
    void ResetTranslation1Click();
    void ResetZoom1Click();
    void Zoom01Click();
    // `checked` is the item's new check state.
    void OrthographicProjection1Click(bool checked);
    // Spin About: the clicked item's new check state.
    void AutoRotationaboutX1Click(bool checked);
    void AutoRotationaboutY1Click(bool checked);
    void AutoRotationaboutZ1Click(bool checked);
    void N111Axis1Click(bool checked);
    // The state part of "Lissajous Motion" (the parameters window opens from the main window).
    void ViewAlong3DLissajousCurve1Click();
    // Label switches.
    void ShowAtomNumber1Click();
    void ShowAtomSymbols1Click();
    void ShowatomsitelabelofCIF1Click();

    // One idle pass; runs from a zero-interval timer after each frame
    // while a motion, an animation or a highlight needs frames.
    void AppIdle();
    // Starts the idle passes when something needs them.
    void ScheduleIdle();

private:
    void ViewAlong(ViewAxis axis);
    void SetZoomPosition(int position);
    void SyncZoomBar();

    Workspace& workspace_;
    MainGLView* view_ = nullptr;
    QTimer* idle_ = nullptr;
    bool ownsPaintHook_ = false;
};

}  // namespace vexel
