#pragma once
// "Gaussian NBO/PAA Visualizer" (Form144), "Firefly NEDA/PAA Visualizer" (Form146) and its
// "Scale Color" window (Form147). The rules live in app/ProbeVisualisers.h; these windows mirror
// their controls. A visualiser cannot be closed while it reads.
#include <array>
#include <memory>

#include "app/ProbeVisualisers.h"
#include "jobs/ui/CoreFormWindow.h"

class QPushButton;

namespace vexel {

class TMainForm;
class TForm146;

class TForm144 : public CoreFormWindow {
    Q_OBJECT
public:
    explicit TForm144(TMainForm& mainForm);
    ~TForm144() override;
    NboVisualiserForm& Core() { return *core_; }
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *Button4 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMainForm& main_;
    std::unique_ptr<NboVisualiserForm> core_;
};

// Created hidden at start-up and only hidden afterwards.
class TForm147 : public CoreFormWindow {
    Q_OBJECT
public:
    TForm147(TMainForm& mainForm, ScaleColorForm& core);
    ScaleColorForm& Core() { return core_; }
    void ShowFor(TForm146* visualiser);
    void Detach() { visualiser_ = nullptr; }
    QPushButton *Button1 = nullptr, *Button2 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Handled();
    TMainForm& main_;
    ScaleColorForm& core_;
    TForm146* visualiser_ = nullptr;
};

class TForm146 : public CoreFormWindow {
    Q_OBJECT
public:
    TForm146(TMainForm& mainForm, TForm147& scaleColor);
    ~TForm146() override;
    NedaVisualiserForm& Core() { return *core_; }
    void Refresh() { SyncWidgets(); }
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    std::array<QPushButton*, 12> Panels{};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    TMainForm& main_;
    TForm147& scaleColor_;
    std::unique_ptr<NedaVisualiserForm> core_;
};

}  // namespace vexel
