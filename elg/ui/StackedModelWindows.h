#pragma once
// "Make Model by Unit Stacking" (Form170) and "Clip Unit and Make Model by Unit Stacking"
// (Form169): the core windows (elg/StackingWindow.h) in widgets. What the user does goes to the
// core, where the rules and builds run; the widgets then show the outcome.
#include <QWidget>

#include <functional>
#include <string>

#include "elg/StackingWindow.h"

class QTableWidget;

namespace vexel {

class ControlModelWidgets;

struct StackedModelWindowContext {
    StackingWindows& windows;           // holds the core windows
    std::function<void()> MenuChanged;  // the main window shows the menu states the window set
    std::function<void(const std::string&)> ReportException;
};

class TForm170 : public QWidget {
    Q_OBJECT
public:
    TForm170(StackedModelWindowContext context, QWidget* parent);
    ~TForm170() override;
    StackingWindow* Core() const { return core_; }
    void Sync();
    QTableWidget* StringGrid1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handle(const std::function<void(ControlModel&)>& action);
    void SyncGrid();

    StackedModelWindowContext ctx_;
    StackingWindow* core_ = nullptr;
    ControlModelWidgets* widgets_ = nullptr;
    bool syncingGrid_ = false;
};

class TForm169 : public QWidget {
    Q_OBJECT
public:
    TForm169(StackedModelWindowContext context, QWidget* parent);
    ~TForm169() override;
    ClipUnitWindow* Core() const { return core_; }
    void Sync();
    QWidget* Image1 = nullptr;  // the example picture

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handle(const std::function<void(ControlModel&)>& action);

    StackedModelWindowContext ctx_;
    ClipUnitWindow* core_ = nullptr;
    ControlModelWidgets* widgets_ = nullptr;
};

}  // namespace vexel
