#include "platform/ui/DialogOwner.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace vexel {

namespace {

bool SurfaceGoes(const QEvent* e) {
    return e->type() == QEvent::PlatformSurface &&
           static_cast<const QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
               QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed;
}

void Place(QDialog* dialog, QWidget* owner, DialogPlace place);

// What the X server tells of a window: the window manager's close of it (the close key or button
// on it), and the dialog's own window going. Qt drops the close of a window that a modal dialog
// blocks without a word to the window, and takes no notice of a window that another X client
// destroys or unmaps (it counts it as shown, only no longer exposed), so both are read here,
// before Qt sees them.
class WindowNews {
public:
    WindowNews() {
#if QT_CONFIG(xcb)
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        connection_ = x11 ? x11->connection() : nullptr;
        if (connection_ == nullptr) return;
        protocols_ = Atom("WM_PROTOCOLS");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
        wmState_ = Atom("WM_STATE");
#endif
    }
    // Whether the native event asks for the close of the window.
    bool AsksToClose(const QByteArray& eventType, void* message, WId window) const {
#if QT_CONFIG(xcb)
        const xcb_generic_event_t* event = Event(eventType, message);
        if (event == nullptr || deleteWindow_ == XCB_ATOM_NONE || (event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
            return false;
        const auto* request = reinterpret_cast<const xcb_client_message_event_t*>(event);
        return request->window == window && request->type == protocols_ && request->format == 32 &&
               request->data.data32[0] == deleteWindow_;
#else
        (void)eventType;
        (void)message;
        (void)window;
        return false;
#endif
    }
    // Whether the native event tells of the window itself going or changing: destroyed, unmapped,
    // or its WM_STATE changed.
    bool TellsOf(const QByteArray& eventType, void* message, WId window) const {
#if QT_CONFIG(xcb)
        const xcb_generic_event_t* event = Event(eventType, message);
        if (event == nullptr) return false;
        switch (event->response_type & 0x7f) {
        case XCB_UNMAP_NOTIFY:
            return reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window == window;
        case XCB_DESTROY_NOTIFY:
            return reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == window;
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            return change->window == window && wmState_ != XCB_ATOM_NONE && change->atom == wmState_;
        }
        default:
            return false;
        }
#else
        (void)eventType;
        (void)message;
        (void)window;
        return false;
#endif
    }
    // Whether no window manager keeps the window now, asked of the X server: it is gone, or its
    // WM_STATE is withdrawn or there is none (a window manager drops it when it lets a window go;
    // one that hides a window itself sets it iconic).
    bool Withdrawn(WId window) const {
#if QT_CONFIG(xcb)
        if (connection_ == nullptr || wmState_ == XCB_ATOM_NONE) return true;
        xcb_generic_error_t* error = nullptr;
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, xcb_window_t(window), wmState_, wmState_, 0, 2), &error);
        constexpr uint32_t kWithdrawnState = 0;
        const bool withdrawn = reply == nullptr || error != nullptr || reply->type != wmState_ || reply->format != 32 ||
                               xcb_get_property_value_length(reply) < 4 ||
                               *static_cast<const uint32_t*>(xcb_get_property_value(reply)) == kWithdrawnState;
        std::free(reply);
        std::free(error);
        return withdrawn;
#else
        (void)window;
        return true;
#endif
    }

private:
#if QT_CONFIG(xcb)
    const xcb_generic_event_t* Event(const QByteArray& eventType, void* message) const {
        return connection_ != nullptr && eventType == "xcb_generic_event_t" ? static_cast<const xcb_generic_event_t*>(message)
                                                                             : nullptr;
    }
    xcb_atom_t Atom(const char* name) const {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 1, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }
    xcb_connection_t* connection_ = nullptr;
    xcb_atom_t protocols_ = XCB_ATOM_NONE, deleteWindow_ = XCB_ATOM_NONE, wmState_ = XCB_ATOM_NONE;
#endif
};

// Ends a dialog as rejected once its owner, or its own native window, goes, or the user closes
// the owner.
class DialogWatch : public QObject, public QAbstractNativeEventFilter {
public:
    DialogWatch(QDialog* dialog, QWidget* owner, DialogPlace place) : dialog_(dialog), owner_(owner), place_(place) {
        dialog->installEventFilter(this);
        if (owner_) {
            owner_->installEventFilter(this);
            if (QWindow* w = owner_->windowHandle()) {
                ownerWindow_ = w;
                w->installEventFilter(this);
            }
        }
        if (QCoreApplication* app = QCoreApplication::instance()) app->installNativeEventFilter(this);
    }
    ~DialogWatch() override {
        if (QCoreApplication* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
        for (QObject* o : {static_cast<QObject*>(dialog_.data()), static_cast<QObject*>(owner_.data()),
                           static_cast<QObject*>(ownerWindow_.data()), static_cast<QObject*>(dialogWindow_.data())})
            if (o) o->removeEventFilter(this);
    }
    bool OwnerWindowWent() const { return ownerWindowWent_; }
    bool OwnerCloseAsked() const { return ownerCloseAsked_; }
    // Whether the dialog was ended here rather than answered.
    bool Ended() const { return ended_; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (ownerWindow_ && ownerWindow_->handle() && news_.AsksToClose(eventType, message, ownerWindow_->winId())) {
            ownerCloseAsked_ = true;
            End();
        }
        // Gone when no window manager keeps it: destroyed, or unmapped by another client (a window
        // manager lets such a window go, maybe only after the unmap); one that hides it itself
        // (iconified, on another desktop) keeps it. The unmap of a hide of ours comes once the
        // dialog is hidden, which ends no dialog.
        if (dialogWindow_ && dialogWindow_->handle()) {
            const WId window = dialogWindow_->winId();
            if (news_.TellsOf(eventType, message, window) && news_.Withdrawn(window)) End();
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == dialog_ && e->type() == QEvent::Show) {
            // Placed again at its final size, before its native window is mapped: a dialog that
            // lays itself out or restores its size as it is shown would otherwise stand off
            // centre by half the difference.
            Place(dialog_, owner_, place_);
        }
        if (watched == dialog_ && e->type() == QEvent::Show && !dialogWindow_) {
            // The dialog's native window is made when it is first shown.
            if (QWindow* w = dialog_->windowHandle()) {
                dialogWindow_ = w;
                w->installEventFilter(this);
            }
        } else if (watched == owner_ && e->type() == QEvent::Hide) {
            End();
        } else if (SurfaceGoes(e) && (watched == ownerWindow_ || watched == dialogWindow_)) {
            if (watched == ownerWindow_) ownerWindowWent_ = true;
            End();
        }
        return false;
    }

private:
    // Out of the event that tells it: a native window is being destroyed meanwhile. Only while
    // the dialog's exec() runs, that is until the dialog is hidden (a parentless dialog loses its
    // native window when its answer hides it), whether or not Qt still counts it as visible (a
    // dialog whose native window went without a hide of its own is not, and would run on unseen),
    // and only in this run of the dialog: the call goes with the watch, so a reused dialog is not
    // ended by it when it is shown the next time.
    void End() {
        if (!dialog_ || dialog_->isHidden()) return;
        QMetaObject::invokeMethod(this, [this] {
            if (!dialog_ || dialog_->isHidden()) return;
            ended_ = true;
            dialog_->done(QDialog::Rejected);
            // done() closes a dialog through its native window, and does nothing once that went:
            // the hide is what ends its exec().
            if (dialog_ && !dialog_->isHidden()) dialog_->hide();
        }, Qt::QueuedConnection);
    }

    QPointer<QDialog> dialog_;
    QPointer<QWidget> owner_;
    QPointer<QWindow> ownerWindow_, dialogWindow_;
    DialogPlace place_;
    WindowNews news_;
    bool ended_ = false, ownerWindowWent_ = false, ownerCloseAsked_ = false;
};

// The dialog's frame centred over the area, inside the screen's available area.
void CentreOn(QDialog* dialog, const QRect& area, const QSize& margins, const QScreen* screen) {
    if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
    const QSize size = dialog->size() + margins;
    QPoint at(area.center().x() - size.width() / 2, area.center().y() - size.height() / 2);
    if (screen) {
        const QRect room = screen->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    }
    dialog->move(at);
}

QSize FrameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry(), client = window->geometry();
    return {frame.width() - client.width(), frame.height() - client.height()};
}

void Place(QDialog* dialog, QWidget* owner, DialogPlace place) {
    if (place == DialogPlace::OverOwner) {
        // A dialog gets the frame its owner has.
        if (owner) CentreOn(dialog, owner->frameGeometry(), FrameMargins(owner), owner->screen());
        return;
    }
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    // A dialog shown before knows its own frame; else it gets its owner's. Qt may not have
    // learnt a frame the window manager has not yet put round a window shown again, and then
    // counts none: the owner's is the one to go by.
    const QSize own = dialog->testAttribute(Qt::WA_WState_Created) && dialog->windowHandle() && dialog->windowHandle()->handle()
                          ? FrameMargins(dialog)
                          : QSize();
    const QSize margins = own.width() > 0 || own.height() > 0 ? own : owner ? FrameMargins(owner) : QSize();
    CentreOn(dialog, screen->availableGeometry(), margins, screen);
}

// A window whose native window went: its widget stands hidden, and QWidget::close() goes to
// QWindow::close(), which does nothing without a native window, so no close event comes and the
// window never counts as closed. Dropping the widget's own window (its QWindow and backing store)
// lets close() send the close event, and the next show() make the widget anew. A window that
// refuses the close (a job it waits for) stays on the screen, as a refused close leaves it.
void CloseWithoutNativeWindow(QWidget* window) {
    struct Access : QWidget {
        static void Destroy(QWidget* w) { (w->*&Access::destroy)(true, true); }
    };
    Access::Destroy(window);
    QPointer<QWidget> guard = window;
    if (window->close() || !guard) return;
    // Qt took the native window's going for a hide by the window system: the widget counts as
    // shown, and show() alone would do nothing.
    window->hide();
    window->show();
}

}  // namespace

bool StandsOnScreen(const QWidget* window) {
    if (window == nullptr || !window->isVisible()) return false;
    const QWindow* native = window->windowHandle();
    return native != nullptr && native->handle() != nullptr && native->isVisible();
}

int ExecOver(QDialog* dialog, QWidget* owner, DialogPlace place) {
    QPointer<QWidget> asker = owner != dialog && StandsOnScreen(owner) ? owner : nullptr;
    Place(dialog, asker, place);
    const bool asked = asker != nullptr;
    QPointer<QDialog> guard = dialog;
    int result = QDialog::Rejected;
    bool ownerWindowWent = false, ownerCloseAsked = false, ended = false;
    {
        DialogWatch watch(dialog, asker, place);
        result = dialog->exec();
        ownerWindowWent = watch.OwnerWindowWent();
        ownerCloseAsked = watch.OwnerCloseAsked();
        ended = watch.Ended();
    }
    // Its widget may stand hidden without a close: close it as the user asked. A close asked while
    // the dialog blocked it is done now that nothing blocks it.
    if (ownerWindowWent && asker) CloseWithoutNativeWindow(asker);
    else if (ownerCloseAsked && asker) asker->close();
    // An answer given to a window that is no longer there is no answer.
    if (!guard || ended || (asked && !StandsOnScreen(asker))) return QDialog::Rejected;
    return result;
}

}  // namespace vexel
