#include "app/ui/SteadyGLWidget.h"

#include <QResizeEvent>

namespace vexel {

SteadyGLWidget::SteadyGLWidget(QWidget* parent, Qt::WindowFlags flags) : QOpenGLWidget(parent, flags) {
    // Every framebuffer the widget makes (a resize, a move to a screen of another pixel ratio)
    // is made at this size.
    connect(this, &QOpenGLWidget::resized, this, [this] { framebufferSize_ = size() * devicePixelRatio(); });
}

void SteadyGLWidget::resizeEvent(QResizeEvent* e) {
    const bool unchanged = context() != nullptr && !emptied_ && !e->size().isEmpty() &&
                           size() * devicePixelRatio() == framebufferSize_;
    emptied_ = e->size().isEmpty();
    if (unchanged) return;  // the framebuffer, its picture and the viewport are those of this size
    QOpenGLWidget::resizeEvent(e);
}

}  // namespace vexel
