#pragma once
// An OpenGL view that makes its framebuffer again only when its size changes. QOpenGLWidget (Qt
// 6.4) makes a new framebuffer at every resize event, but its window goes on composing the
// texture of the old framebuffer, which is gone, unless the size changed: after a resize event
// that brings no new size the view shows black until it is next resized. A top-level view gets
// such an event when the window placer sizes it again inside its resize event (a window placed
// as it is shown, or kept inside the screen), the event then telling of a size it no longer has.
#include <QOpenGLWidget>
#include <QSize>

class QResizeEvent;

namespace vexel {

class SteadyGLWidget : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit SteadyGLWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QSize framebufferSize_;  // in device pixels, as the framebuffer was last made
    bool emptied_ = false;   // the last resize event was to an empty size (nothing is drawn)
};

}  // namespace vexel
