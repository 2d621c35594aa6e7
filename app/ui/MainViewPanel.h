#pragma once
// The main window's 3-D view with its three scroll bars (zoom and the two others), as one
// widget the main window places in its client area.
#include <QWidget>

namespace vexel {

struct Workspace;

class MainViewPanel : public QWidget {
    Q_OBJECT
public:
    explicit MainViewPanel(Workspace& workspace, QWidget* parent = nullptr);

    // Asks for a redraw of the main view (the original's FormPaint of the main view).
    void FormPaint();

private:
    Workspace& workspace_;
};

}  // namespace vexel
