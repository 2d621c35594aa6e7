#pragma once
// Where the program's windows open. Every tool window of the main window that opens without a
// place of its own goes beside the main window instead of at the screen's corner over the view.
// A window that was moved before it is shown (the Worksheet, the periodic tables and the other
// windows with stored places) keeps its place; dialogs keep Qt's placement over their parent.
// Then every window, whenever it is shown or changes its size, is kept inside the screen's
// available area: moved in, and shrunk where it is larger than the screen and can shrink.
//
// A place is that of the window's frame, title bar included (as QWidget::move() takes it). The
// window manager's frame is known only once a window is mapped: before that the frame of a window
// of the same kind, or of the main window, stands in for it, and when the window first shows on
// the screen its place is worked out again with its real frame. A window shown again is left to
// Qt, which puts it back by its frame, and kept on the screen once it is there.
#include <QObject>
#include <QPointer>
#include <QRect>

#include <map>
#include <optional>
#include <vector>

#include "app/ToolWindowPlacement.h"

class QWidget;
class QWindow;

namespace vexel {

// A window placed as the forms and the stored places give places: the left, top, width and height
// of its whole frame, title bar included. Qt places a window's frame by move() but sizes its
// client area; the client area is sized to fit the frame once the window manager's frame is known
// (at once for a window on the screen, else when the window shows).
void PlaceFrame(QWidget* w, int left, int top, int width, int height);

// A window's frame as the window manager draws it: the place to store, whatever the window's size
// and the window manager's speed. For a window on the screen it is the frame of the window
// manager's last answer (the widget's own x(), y() and pos() take off margins that Qt copied
// before that answer came); for one that has left the screen, the frame it had there, unless the
// program has moved or resized it since.
QRect FramePlace(const QWidget* w);

class ToolWindowPlacer : public QObject {
    Q_OBJECT
public:
    // Watches the application's windows for mainWindow, which owns the placer.
    explicit ToolWindowPlacer(QWidget* mainWindow);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A window shown and not yet on the screen: where its frame was asked for (none for a tool
    // window placed beside the main window), or that the frame it gets is its place (a window
    // shown again).
    struct Shown {
        QPointer<QWidget> Window;
        std::optional<ScreenPoint> Frame;
        bool AsFramed = false;
    };

    bool IsToolWindowToPlace(const QWidget* w) const;
    FrameMargins Margins(const QWidget* w) const;
    ScreenRect FrameOf(const QWidget* w) const;
    ScreenRect Target(const QWidget* w, const std::optional<ScreenPoint>& frame, const FrameMargins& m) const;
    void OnShow(QWidget* w);
    void Remember(QWidget* w, const Shown& shown);
    bool Framed(const QWidget* w) const;
    void OnFramed(QWidget* w);
    void OnHidden(QWidget* w) const;
    void KeepInside(QWidget* w) const;

    QWidget* main_;
    std::vector<Shown> shown_;
    // The real frame of each kind of window, as the window manager last drew one.
    std::map<int, FrameMargins> seen_;
};

}  // namespace vexel
