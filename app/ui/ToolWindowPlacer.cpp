#include "app/ui/ToolWindowPlacer.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <vector>

#include "app/ToolWindowPlacement.h"

namespace vexel {

namespace {

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The frame the window manager adds around a window's client area; before a window is shown
// the main window's stands in for it.
QMargins FrameMargins(const QWidget* w, const QWidget* main) {
    const QWidget* framed = w->isVisible() && w->frameGeometry() != w->geometry() ? w : main;
    const QRect frame = framed->frameGeometry(), client = framed->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

// Windows of the program, not menus, tooltips and the like.
bool IsProgramWindow(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Tool || type == Qt::Dialog);
}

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

void ToolWindowPlacer::KeepInside(QWidget* w) const {
    const QScreen* screen = QGuiApplication::screenAt(w->geometry().center());
    if (screen == nullptr) screen = main_->screen();
    if (screen == nullptr) return;
    const QMargins m = FrameMargins(w, main_);
    const int frameWidth = m.left() + m.right(), frameHeight = m.top() + m.bottom();
    // A form of placed controls can shrink no further than what holds them.
    const QRect held = w->childrenRect();
    const QSize smallest = w->minimumSize().expandedTo(QSize(held.right() + 1, held.bottom() + 1));
    // A window's position is that of its frame.
    const ScreenRect frame{w->x(), w->y(), w->width() + frameWidth, w->height() + frameHeight};
    const ScreenRect kept = KeepOnScreen(frame, smallest.width() + frameWidth, smallest.height() + frameHeight,
                                         ToScreenRect(screen->availableGeometry()));
    if (kept.Width != frame.Width || kept.Height != frame.Height)
        w->resize(kept.Width - frameWidth, kept.Height - frameHeight);
    if (kept.Left != frame.Left || kept.Top != frame.Top) w->move(kept.Left, kept.Top);
}

bool ToolWindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    // The show event comes before the window is mapped, with its size already laid out; a window
    // that grows while it is open (a panel showing more options) stays on the screen too.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Resize) && watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (IsProgramWindow(w) && (type == QEvent::Show || w->isVisible())) {
            if (type == QEvent::Show && IsToolWindowToPlace(w)) Place(w);
            KeepInside(w);
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vexel
