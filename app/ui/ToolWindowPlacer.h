#pragma once
// Where the program's windows open. Every tool window of the main window that opens without a
// place of its own goes beside the main window instead of at the screen's corner over the view.
// A window that was moved before it is shown (the Worksheet, the periodic tables and the other
// windows with stored places) keeps its place; dialogs keep Qt's placement over their parent.
// Then every window, whenever it is shown or changes its size, is kept inside the screen's
// available area: moved in, and shrunk where it is larger than the screen and can shrink.
#include <QObject>

class QWidget;

namespace vexel {

class ToolWindowPlacer : public QObject {
    Q_OBJECT
public:
    // Watches the application's windows for mainWindow, which owns the placer.
    explicit ToolWindowPlacer(QWidget* mainWindow);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsToolWindowToPlace(const QWidget* w) const;
    void Place(QWidget* w) const;
    void KeepInside(QWidget* w) const;
    QWidget* main_;
};

}  // namespace vexel
