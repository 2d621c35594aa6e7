#pragma once
// What the two biopolymer builder windows share: the sequence table (a fixed yellow number
// column, a vertical scroll bar only), the controls of the core model in widgets, and a TINKER
// run waited for with the windows working. A close asked for while the window's run lasts
// waits for the run's end, so the window is never freed under its waiting handler.
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

#include "biopolymer/TinkerBuildStep.h"
#include "model/ModelContext.h"
#include "platform/ControlModel.h"
#include "settings/ProgramLocations.h"

class QCheckBox;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;
class QString;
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
    // item: the main-menu item that opened the window, enabled again when it closes.
    TinkerBuilderWindow(Workspace& ws, StepRunner runStep, QWidget* owner, MenuItemState ProgramMenuItems::*item);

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

    // Shows a text of the core in a widget.
    static QString Text(const std::string& s);
    // Controls named by their kind and number, a label.
    static constexpr int kControlHeight = 22;
    QPushButton* PushButton(int number, int x, int y, int w);
    QRadioButton* RadioButton(int number, int x, int y, int w);
    QCheckBox* CheckBox(int number, int x, int y, int w);
    QLineEdit* LineEdit(int number, int x, int y, int w);
    QLabel* Caption(const char* text, int x, int y, int w);

    void closeEvent(QCloseEvent* event) override;

    Workspace& ws_;
    StepRunner runStep_;

private:
    void Handle(const std::function<void(ControlModel&)>& action);
    void SyncGrid();

    MenuItemState ProgramMenuItems::*item_;
    ControlModelWidgets* widgets_ = nullptr;
    int columns_ = 0;
    bool editable_ = false;
    bool syncingGrid_ = false;
    bool closePending_ = false;
    bool closed_ = false;
    int shownTopRow_ = 0;
};

// The window over a core sequence model: its table, its controls and its runs (run is the
// core's click of "Build", "Minimize" or "Optimize").
template <class Sequence>
class TinkerBuilderWindowOf : public TinkerBuilderWindow {
public:
    using RunClick = void (*)(Sequence&, TinkerBuildStep, ModelContext&, const std::function<void()>&);
    Sequence& Core() { return *core_; }

protected:
    TinkerBuilderWindowOf(Workspace& ws, StepRunner runStep, QWidget* owner, MenuItemState ProgramMenuItems::*item,
                          RunClick run)
        : TinkerBuilderWindow(ws, std::move(runStep), owner, item), core_(std::make_unique<Sequence>()) {
        core_->RunRequested = [this, run](TinkerBuildStep step) {
            Run([this, run, step](ModelContext& ctx, const std::function<void()>& whileWaiting) {
                run(*core_, step, ctx, whileWaiting);
            });
        };
    }

    ControlModel& Controls() override { return core_->Controls; }
    bool CoreRunning() const override { return core_->Running; }
    bool CoreClosed() const override { return core_->Closed; }
    int RowCount() const override { return static_cast<int>(core_->Rows.size()); }
    std::string Cell(int col, int row) const override {
        return core_->Rows[static_cast<size_t>(row)][static_cast<size_t>(col)];
    }
    int TopRow() const override { return core_->TopRow; }

    std::unique_ptr<Sequence> core_;
};

}  // namespace vexel
