#include "platform/ui/DialogOwner.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vexel {

namespace {

bool SurfaceGoes(const QEvent* e) {
    return e->type() == QEvent::PlatformSurface &&
           static_cast<const QPlatformSurfaceEvent*>(e)->surfaceEventType() ==
               QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed;
}

// Ends a dialog as rejected once its owner, or its own native window, goes.
class DialogWatch : public QObject {
public:
    DialogWatch(QDialog* dialog, QWidget* owner) : dialog_(dialog), owner_(owner) {
        dialog->installEventFilter(this);
        if (owner_) {
            owner_->installEventFilter(this);
            if (QWindow* w = owner_->windowHandle()) {
                ownerWindow_ = w;
                w->installEventFilter(this);
            }
        }
    }
    ~DialogWatch() override {
        for (QObject* o : {static_cast<QObject*>(dialog_.data()), static_cast<QObject*>(owner_.data()),
                           static_cast<QObject*>(ownerWindow_.data()), static_cast<QObject*>(dialogWindow_.data())})
            if (o) o->removeEventFilter(this);
    }
    bool OwnerWindowWent() const { return ownerWindowWent_; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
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
    // Out of the event that tells it: a native window is being destroyed meanwhile.
    void End() {
        if (dialog_) QMetaObject::invokeMethod(dialog_, [d = dialog_] { if (d && d->isVisible()) d->done(QDialog::Rejected); }, Qt::QueuedConnection);
    }

    QPointer<QDialog> dialog_;
    QPointer<QWidget> owner_;
    QPointer<QWindow> ownerWindow_, dialogWindow_;
    bool ownerWindowWent_ = false;
};

// The dialog's frame centred over the owner's frame, inside the screen that holds the owner.
void CentreOver(QDialog* dialog, QWidget* owner) {
    if (!dialog->testAttribute(Qt::WA_Resized)) dialog->adjustSize();
    const QRect frame = owner->frameGeometry();
    const QRect client = owner->geometry();
    // A dialog gets the frame its owner has.
    const QSize margins(frame.width() - client.width(), frame.height() - client.height());
    const QSize size = dialog->size() + margins;
    QPoint at(frame.center().x() - size.width() / 2, frame.center().y() - size.height() / 2);
    if (const QScreen* screen = owner->screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
        at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    }
    dialog->move(at);
}

}  // namespace

bool StandsOnScreen(const QWidget* window) {
    if (window == nullptr || !window->isVisible()) return false;
    const QWindow* native = window->windowHandle();
    return native != nullptr && native->handle() != nullptr && native->isVisible();
}

int ExecOver(QDialog* dialog, QWidget* owner) {
    QPointer<QWidget> asker = owner != dialog && StandsOnScreen(owner) ? owner : nullptr;
    if (asker) CentreOver(dialog, asker);
    QPointer<QDialog> guard = dialog;
    int result = QDialog::Rejected;
    bool ownerWindowWent = false;
    {
        DialogWatch watch(dialog, asker);
        result = dialog->exec();
        ownerWindowWent = watch.OwnerWindowWent();
    }
    // Its widget may stand hidden without a close: close it as the user asked.
    if (ownerWindowWent && asker) asker->close();
    return guard ? result : int(QDialog::Rejected);
}

}  // namespace vexel
