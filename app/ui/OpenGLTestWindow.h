#pragma once
// "OpenGL Test" (TForm163): a window of its own context that draws lit quadrics, two-sided
// polygons and five animated metaballs with the main view's orientation, and "Metaball Options"
// (TForm164), which sets the metaball grid and style.
#include <QOpenGLWidget>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

#include "app/MarchingCubes.h"

class QCheckBox;
class QLineEdit;
class QScrollBar;
class QTimer;
struct GLUquadric;

namespace vexel {

struct Workspace;
class TForm163;

class TestGLView : public QOpenGLWidget {
    Q_OBJECT
public:
    TestGLView(TForm163& form, QWidget* parent);
    ~TestGLView() override;

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    TForm163& form_;
};

class TForm163 : public QWidget {
    Q_OBJECT
public:
    TForm163(Workspace& ws, QWidget* owner);
    ~TForm163() override;

    QScrollBar* ScrollBar1 = nullptr;
    QTimer* Timer1 = nullptr;
    TestGLView* View = nullptr;

    MetaballScene Scene;  // the balls, the grid, the cubes and ElapsedTime

    void InitGrid();
    void FormPaint();
    void Timer1Timer();
    void ScrollBar1Change();
    void FormMouseWheelDown();
    void FormMouseWheelUp();
    void FormMouseMove(bool leftButton, bool shift, bool alt, int x, int y);

    // The number of metaball triangles of the last frame drawn.
    size_t LastTriangleCount() const { return triangles_.size(); }
    int FramesDrawn() const { return frames_; }

    // Run by the close handler (the menu item is enabled again there).
    std::function<void()> OnClose;

    Workspace& ws() { return ws_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    friend class TestGLView;
    void SetupContext();
    void ApplyPerspective(int width, int height);
    void Drawscene();

    Workspace& ws_;
    GLUquadric* QO = nullptr;
    std::vector<McTriangle> triangles_;
    int frames_ = 0;
};

class TForm164 : public QWidget {
    Q_OBJECT
public:
    // testWindow gives the open test window, or nullptr.
    TForm164(Workspace& ws, std::function<TForm163*()> testWindow, QWidget* owner);

    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;

    void CheckBox1Click();
    void CheckBox2Click();
    void ScrollBar1Change();

    std::function<void()> OnClose;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Workspace& ws_;
    std::function<TForm163*()> testWindow_;
};

}  // namespace vexel
