#pragma once
// What the two biopolymer builder windows share: the sequence table (a fixed yellow number
// column, a vertical scroll bar only), the controls of the core model in widgets, and a TINKER
// run waited for with the windows working. A close asked for while the window's run lasts
// waits for the run's end, so the window is never freed under its waiting handler.
#include <QWidget>

#include <functional>
#include <string>

#include "model/ModelContext.h"
#include "platform/ControlModel.h"

class QCloseEvent;
class QTableWidget;

namespace vexel {

class ControlModelWidgets;
struct Workspace;

class TinkerBuilderWindow : public QWidget {
    Q_OBJECT
public:
    using StepRunner = std::function<void(const std::function<void()>&)>;
    ~TinkerBuilderWindow() override;

    // Shows the core's state: the table and every bound control.
    void Sync();
    // A close is waiting for the window's run to end.
    bool ClosePending() const { return closePending_; }

    QTableWidget* StringGrid1 = nullptr;

protected:
    TinkerBuilderWindow(Workspace& ws, StepRunner runStep, QWidget* owner);

    // The table of columns cells; the cells of entries are editable when editable is set.
    void MakeGrid(int columns, bool editable, int x, int y, int w, int h);
    ControlModelWidgets& Widgets() { return *widgets_; }
    // A run of TINKER through the main window's step runner; the windows keep working meanwhile.
    void Run(const std::function<void(ModelContext&, const std::function<void()>&)>& run);

    // The core's parts the base shows and asks.
    virtual ControlModel& Controls() = 0;
    virtual bool CoreRunning() const = 0;
    virtual bool CoreClosed() const = 0;
    virtual int RowCount() const = 0;
    virtual std::string Cell(int col, int row) const = 0;
    virtual int TopRow() const = 0;
    virtual void CellEdited(int col, int row, const std::string& text);
    // FormClose: the menu item is enabled again.
    virtual void FormClose() = 0;

    void closeEvent(QCloseEvent* event) override;

    Workspace& ws_;
    StepRunner runStep_;

private:
    void Handle(const std::function<void(ControlModel&)>& action);
    void SyncGrid();

    ControlModelWidgets* widgets_ = nullptr;
    int columns_ = 0;
    bool editable_ = false;
    bool syncingGrid_ = false;
    bool closePending_ = false;
    bool closed_ = false;
    int shownTopRow_ = 0;
};

}  // namespace vexel
