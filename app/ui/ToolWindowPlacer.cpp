#include "app/ui/ToolWindowPlacer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <vector>

#include "app/ToolWindowPlacement.h"

namespace vexel {

namespace {

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

bool OwnedBy(const QWidget* w, const QWidget* owner) {
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
        if (p == owner) return true;
    return false;
}

}  // namespace

ToolWindowPlacer::ToolWindowPlacer(QWidget* mainWindow) : QObject(mainWindow), main_(mainWindow) {
    qApp->installEventFilter(this);
}

bool ToolWindowPlacer::IsToolWindowToPlace(const QWidget* w) const {
    if (w == main_ || !w->isWindow() || w->testAttribute(Qt::WA_Moved)) return false;
    const Qt::WindowType type = w->windowType();
    if (type != Qt::Window && type != Qt::Tool) return false;
    return qobject_cast<const QDialog*>(w) == nullptr && OwnedBy(w, main_);
}

void ToolWindowPlacer::Place(QWidget* w) const {
    const QScreen* screen = main_->screen();
    if (screen == nullptr) return;
    // The window's frame is not known before it is shown: take the main window's.
    const QRect mainFrame = main_->frameGeometry();
    const int frameWidth = mainFrame.width() - main_->width(), frameHeight = mainFrame.height() - main_->height();
    std::vector<ScreenPoint> taken;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other != main_ && other->isVisible() && OwnedBy(other, main_))
            taken.push_back({other->x(), other->y()});
    const ScreenPoint p = PlaceBesideMainWindow(ToScreenRect(mainFrame), w->width() + frameWidth,
                                                w->height() + frameHeight, ToScreenRect(screen->availableGeometry()),
                                                taken);
    w->move(p.X, p.Y);
}

bool ToolWindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped, with its size already laid out.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (IsToolWindowToPlace(w)) Place(w);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vexel
