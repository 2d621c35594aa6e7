#pragma once
// "Local Structure Viewer 1" ... "4": one OpenGL window configured by its number, under the four
// given class names. Each has its own context, primitives and font; it draws with the main
// view's orientation and turns it.
#include <QOpenGLWidget>
#include <QWidget>

#include <memory>

#include "app/LocalStructureView.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/OutlineFont.h"

class QScrollBar;

namespace vexel {

class LocalStructureTools;
class LocalStructureViewer;

class LocalStructureGLView : public QOpenGLWidget {
public:
    LocalStructureGLView(LocalStructureViewer& viewer, QWidget* parent);
    ~LocalStructureGLView() override;
    // One frame drawn and finished at once (captures, benchmarks).
    void RenderNow();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    LocalStructureViewer& viewer_;
    bool moved_ = false;
};

class LocalStructureViewer : public QWidget {
public:
    LocalStructureViewer(LocalStructureTools& tools, int n, QWidget* owner);
    ~LocalStructureViewer() override;

    const LocalStructureViewerConfig cfg;
    QScrollBar* ScrollBar1 = nullptr;
    LocalStructureGLView* View = nullptr;
    GlPrimitives prim;
    OutlineFont font;

    // TFormNNN.FormPaint: asks for a repaint.
    void FormPaint();
    void ScrollBar1Change();
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void FormMouseMove(bool left, bool shift, bool alt, int x, int y);
    void FormClick(int x, int y);
    // One frame in the current context.
    void Drawscene(int width, int height);
    void SetupContext();
    LocalStructureTools& tools() const { return tools_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    LocalStructureTools& tools_;
    bool closed_ = false;
};

// What one frame of a local-structure draw list needs besides the list: the matrices, the
// rotation that turns the labels to the viewer, and the pixel scale of the facet choice.
struct LocalStructureFrame {
    TRotmat projection = IdentityMatrix(), modelView = IdentityMatrix(), labelRotation = IdentityMatrix();
    int height = 1;
    double pixelRatio = 1;
    bool perspective = true;
};
// Clears and draws the list in the current context (the local structure viewers and the
// neighbouring-fragment viewer).
void DrawLocalStructureFrame(GlPrimitives& prim, OutlineFont& font, const LocalStructureDrawList& list,
                             const Settings& settings, const LocalStructureFrame& frame);

class TForm104 : public LocalStructureViewer {
public:
    TForm104(LocalStructureTools& tools, QWidget* owner) : LocalStructureViewer(tools, 1, owner) {}
};
class TForm106 : public LocalStructureViewer {
public:
    TForm106(LocalStructureTools& tools, QWidget* owner) : LocalStructureViewer(tools, 2, owner) {}
};
class TForm107 : public LocalStructureViewer {
public:
    TForm107(LocalStructureTools& tools, QWidget* owner) : LocalStructureViewer(tools, 3, owner) {}
};
class TForm108 : public LocalStructureViewer {
public:
    TForm108(LocalStructureTools& tools, QWidget* owner) : LocalStructureViewer(tools, 4, owner) {}
};

}  // namespace vexel
