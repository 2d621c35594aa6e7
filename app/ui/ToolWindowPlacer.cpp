#include "app/ui/ToolWindowPlacer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMoveEvent>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vexel {

namespace {

// The frame size a window was placed with (PlaceFrame), until its client area is sized to it.
constexpr char kFrameSize[] = "vexelFrameSize";
// The frame and the client area a window had as it left the screen.
constexpr char kLastFrame[] = "vexelLastFrame";
constexpr char kLastClient[] = "vexelLastClient";

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Windows of the program, not menus, tooltips and the like.
bool IsProgramWindow(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return w->isWindow() && (type == Qt::Window || type == Qt::Tool || type == Qt::Dialog);
}

bool Frameless(const QWidget* w) {
    return w->windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
}

// Windows of one kind get the same frame from the window manager.
int KindOf(const QWidget* w) { return int(w->windowType()) | (Frameless(w) ? 1 << 30 : 0); }

// Whether the window manager has framed the window: it is on the screen.
bool OnScreen(const QWidget* w) {
    const QWindow* window = w->windowHandle();
    return window != nullptr && w->isVisible() && window->isExposed();
}

FrameMargins RealMargins(const QWidget* w) {
    const QMargins m = w->windowHandle()->frameMargins();
    return {m.left(), m.top(), m.right(), m.bottom()};
}

bool OwnedBy(const QWidget* w, const QWidget* owner) {
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
        if (p == owner) return true;
    return false;
}

// The client area's size: that of the frame the window was placed with, less the margins.
QSize ClientSize(const QWidget* w, const FrameMargins& m) {
    const QSize frame = w->property(kFrameSize).toSize();
    if (!frame.isValid()) return w->size();
    const ScreenRect client = ClientWithin({0, 0, frame.width(), frame.height()}, m);
    return QSize(client.Width, client.Height).expandedTo(w->minimumSize()).boundedTo(w->maximumSize());
}

// A form of placed controls can shrink no further than what holds them.
QSize Smallest(const QWidget* w) {
    const QRect held = w->childrenRect();
    return w->minimumSize().expandedTo(QSize(held.right() + 1, held.bottom() + 1));
}

const QScreen* ScreenOf(const QWidget* w, const QWidget* main) {
    const QScreen* screen = QGuiApplication::screenAt(w->geometry().center());
    return screen != nullptr ? screen : main->screen();
}

}  // namespace

void PlaceFrame(QWidget* w, int left, int top, int width, int height) {
    if (OnScreen(w)) {
        const ScreenRect client = ClientWithin({left, top, width, height}, RealMargins(w));
        w->setGeometry(client.Left, client.Top, std::max(client.Width, 1), std::max(client.Height, 1));
        return;
    }
    w->setProperty(kFrameSize, QSize(width, height));
    w->move(left, top);
    w->resize(std::max(width, 1), std::max(height, 1));
}

QRect FramePlace(const QWidget* w) {
    if (OnScreen(w)) return w->windowHandle()->frameGeometry();
    // A client area that changed since the window left the screen was placed by the program.
    const QVariant last = w->property(kLastFrame);
    if (last.isValid() && w->property(kLastClient).toRect() == w->geometry()) return last.toRect();
    return w->frameGeometry();
}

namespace {

// The widget keeps its own copy of the frame's margins, taken as its window last moved or changed
// its size: the window manager's frame extents can come after that, and the widget would report
// its place and move itself by a frame that is not there. A move event sent to its native window,
// which stays where it is, makes the widget take the margins Qt now knows.
void TakeRealFrame(QWidget* w) {
    QWindow* window = w->windowHandle();
    if (window == nullptr || w->frameGeometry() == window->frameGeometry()) return;
    QMoveEvent moved(window->position(), window->position());
    QCoreApplication::sendEvent(window, &moved);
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

// The window's frame: the real one where Qt knows it (a window on the screen), else the last one the window
// manager drew around a window of its kind, else the main window's; none without a window manager.
FrameMargins ToolWindowPlacer::Margins(const QWidget* w) const {
    if (OnScreen(w) || (w->windowHandle() && !w->windowHandle()->frameMargins().isNull())) return RealMargins(w);
    if (Frameless(w)) return {};
    if (const auto seen = seen_.find(KindOf(w)); seen != seen_.end()) return seen->second;
    if (OnScreen(main_)) return RealMargins(main_);
    return {};
}

ScreenRect ToolWindowPlacer::FrameOf(const QWidget* w) const {
    return FrameAround(ToScreenRect(w->geometry()), Margins(w));
}

// Where the window's client area goes: its frame at the place asked for, or beside the main
// window, and kept on the screen.
ScreenRect ToolWindowPlacer::Target(const QWidget* w, const std::optional<ScreenPoint>& frame,
                                    const FrameMargins& m) const {
    const ScreenRect screen = ToScreenRect(ScreenOf(w, main_)->availableGeometry());
    const QSize size = ClientSize(w, m);
    const ScreenRect client{w->x(), w->y(), size.width(), size.height()};
    const QSize smallest = Smallest(w);
    if (frame) return PlaceFramedWindow(*frame, client, smallest.width(), smallest.height(), m, screen);
    std::vector<ScreenPoint> taken;
    for (const QWidget* other : QApplication::topLevelWidgets())
        if (other != w && other != main_ && other->isVisible() && OwnedBy(other, main_)) {
            const ScreenRect f = FrameOf(other);
            taken.push_back({f.Left, f.Top});
        }
    return PlaceToolWindowBesideMainWindow(FrameOf(main_), client, smallest.width(), smallest.height(), m, screen,
                                           taken);
}

// The show event comes before the window is mapped. Its client area is placed so that the frame
// the window manager will add lies where it is asked for: until the frame is known, Qt places a
// window that is moved now by its client area.
void ToolWindowPlacer::OnShow(QWidget* w) {
    if (ScreenOf(w, main_) == nullptr) return;
    const bool toPlace = IsToolWindowToPlace(w);
    if (!toPlace && w->property("vexelFramed").toBool()) {
        // A window shown before comes back where it was, or where move() put its frame while it
        // was hidden. Qt then holds that frame's place as the client area's (the frame of a hidden
        // window is not known), and places the frame there itself: the frame it gets is checked
        // once it is on the screen.
        Remember(w, {w, std::nullopt, true});
        return;
    }
    const FrameMargins m = Margins(w);
    std::optional<ScreenPoint> frame;
    if (!toPlace) {
        // One moved before it was first shown was moved by its frame (pos() is where move()
        // put it, x() and y() take off the frame's margins where Qt already knows them).
        frame = ScreenPoint{w->pos().x(), w->pos().y()};
    }
    const ScreenRect target = Target(w, frame, m);
    // With no frame known yet, a window that fits is left to Qt, which then places it by its
    // frame; the first exposure checks it.
    const bool unknown = m == FrameMargins{} && !OnScreen(main_) && seen_.empty();
    if (!unknown || target != ToScreenRect(w->geometry()))
        w->setGeometry(target.Left, target.Top, target.Width, target.Height);
    Remember(w, {w, frame});
}

void ToolWindowPlacer::Remember(QWidget* w, const Shown& shown) {
    shown_.erase(std::remove_if(shown_.begin(), shown_.end(), [w](const Shown& s) { return !s.Window || s.Window == w; }),
                 shown_.end());
    shown_.push_back(shown);
}

// Whether the window manager has framed the window: its frame is known to Qt. A window of a kind
// that gets a frame shows none for a moment where the window manager maps it before its frame
// (the margins are then those of no frame, while the main window has one).
bool ToolWindowPlacer::Framed(const QWidget* w) const {
    if (!OnScreen(w)) return false;
    if (w == main_ || Frameless(w) || RealMargins(w) != FrameMargins{}) return true;
    return !OnScreen(main_) || RealMargins(main_) == FrameMargins{};
}

// The window is on the screen with its real frame: where the stand-in frame was wrong, the
// window moves to the place asked for. Until the window manager's frame is known, it waits.
void ToolWindowPlacer::OnFramed(QWidget* w) {
    const auto it = std::find_if(shown_.begin(), shown_.end(), [w](const Shown& s) { return s.Window == w; });
    if (it == shown_.end()) return;
    if (!w->isVisible()) {
        shown_.erase(it);
        return;
    }
    if (!Framed(w)) return;
    const Shown s = *it;
    shown_.erase(it);
    const FrameMargins m = RealMargins(w);
    if (!Frameless(w)) seen_[KindOf(w)] = m;
    w->setProperty("vexelFramed", true);
    std::optional<ScreenPoint> frame = s.Frame;
    if (s.AsFramed) {
        const QRect framed = w->windowHandle()->frameGeometry();
        frame = ScreenPoint{framed.x(), framed.y()};
    }
    const ScreenRect target = Target(w, frame, m);
    w->setProperty(kFrameSize, QVariant());
    if (target != ToScreenRect(w->geometry())) w->setGeometry(target.Left, target.Top, target.Width, target.Height);
}

// The frame the window had on the screen, which the window manager has just been asked to take
// away: Qt still holds it.
void ToolWindowPlacer::OnHidden(QWidget* w) const {
    const QWindow* window = w->windowHandle();
    if (window == nullptr || !window->isExposed()) return;
    w->setProperty(kLastFrame, window->frameGeometry());
    w->setProperty(kLastClient, w->geometry());
}

void ToolWindowPlacer::KeepInside(QWidget* w) const {
    const ScreenRect frame = FrameOf(w);
    const ScreenRect target = Target(w, ScreenPoint{frame.Left, frame.Top}, Margins(w));
    if (target != ToScreenRect(w->geometry())) w->setGeometry(target.Left, target.Top, target.Width, target.Height);
}

bool ToolWindowPlacer::eventFilter(QObject* watched, QEvent* event) {
    // A window that grows while it is open (a panel showing more options) stays on the screen too.
    const QEvent::Type type = event->type();
    if (watched->isWidgetType()) {
        auto* w = static_cast<QWidget*>(watched);
        if (!IsProgramWindow(w)) return QObject::eventFilter(watched, event);
        if (type == QEvent::Show) {
            w->setProperty(kLastFrame, QVariant());
            OnShow(w);
        } else if (type == QEvent::Hide) {
            OnHidden(w);
        } else if ((type == QEvent::Move || type == QEvent::Resize) && w->isVisible()) {
            // The window manager's frame can be known first as the window is moved into it.
            if (OnScreen(w) && !shown_.empty()) OnFramed(w);
            if (type == QEvent::Resize) KeepInside(w);
        }
    } else if (type == QEvent::Expose && watched->isWindowType()) {
        auto* window = static_cast<QWindow*>(watched);
        if (window->isExposed())
            if (QWidget* w = QWidget::find(window->winId()); w != nullptr && IsProgramWindow(w) && OnScreen(w)) {
                TakeRealFrame(w);
                OnFramed(w);
            }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace vexel
