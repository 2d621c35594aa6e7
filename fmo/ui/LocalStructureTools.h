#pragma once
// The local structure tools of the main window: the "Local Structure Definer" (TForm105) and
// the four viewers (TForm104, TForm106, TForm107, TForm108), their shared selection and what
// each viewer keeps from one opening to the next (its zoom and last pick).
#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>

#include "app/LocalStructureView.h"
#include "app/Workspace.h"
#include "fmo/FragmentOptimizer.h"
#include "fmo/LocalStructures.h"
#include "fmo/ui/FragmentOptimizerWindow.h"
#include "fmo/ui/LocalStructureDefinerWindow.h"
#include "fmo/ui/LocalStructureViewer.h"

namespace vexel {

class TMainForm;

// Where the tools live: the workspace, the owner of their windows, the main window's step runner
// (menu mirrors, exception report) and its menu refresh.
struct LocalStructureToolsHost {
    Workspace& ws;
    QWidget* owner;
    std::function<void(const std::function<void()>&)> RunStep;
    std::function<void()> MenuChanged;
};

// What a viewer draws from: its copy and its draw list, rebuilt when anything it shows changes.
struct LocalStructureViewerData {
    LocalStructureViewCopy copy;
    LocalStructureDrawList list;
    double LSViewZoom = 0;
    int32_t LSViewPickHit = 0;
    unsigned long long builtRevision = ~0ull;
    std::array<double, 16> builtKey{};
};

class LocalStructureTools : public QObject {
public:
    explicit LocalStructureTools(LocalStructureToolsHost host);
    ~LocalStructureTools() override;

    Workspace& ws() const { return host_.ws; }
    void RunStep(const std::function<void()>& step);
    LocalStructureSelection ls;
    std::array<LocalStructureViewerData, 4> data;

    // LocalStructureViewer<n>Click.
    void Open(int n);
    // TMainForm.CloseLSV: every open viewer, then the definer.
    void CloseAll();
    // The definer's core, while it is open (else null).
    LocalStructureDefiner* Definer() const { return core_.get(); }
    TForm105* DefinerWindow() const { return definer_.data(); }
    LocalStructureViewer* Viewer(int n) const { return viewers_[static_cast<size_t>(n - 1)].data(); }

    // TFormNNN.MoveSelectedAtomsToCenter and Refresh of viewer n, and RefreshLSV (each open one).
    void MoveSelectedAtomsToCenter(int n);
    void Refresh(int n);
    void RefreshLSV();
    // Something a draw list shows changed: every list is rebuilt before its next frame.
    void Changed() { ++revision_; }
    // The draw list of viewer n, rebuilt when stale.
    const LocalStructureDrawList& DrawList(int n);
    void RepaintOpen();
    // The definer's " Edit and Measure Molecule " group shows the mode mirror.
    void ShowEditMode();
    // Repaint the main view and every open viewer (TMainForm.FormPaint).
    void FormPaint();

    // Called by the windows when they close.
    void ViewerClosed(int n);
    void DefinerClosed();
    // A fragment job is under way: the definer and the panel stay open.
    bool JobRunning() const;
    // "Simple Optimization of FMO Fragment" of the open definer (else null).
    FragmentOptimizer* Optimizer() const { return optimizer_.get(); }
    TForm150* OptimizerWindow() const { return optimizerWindow_.data(); }

private:
    LocalStructureEnv Env();
    void OpenDefiner(int n);
    void OpenOptimizer();
    void CloseOptimizer();
    void ExecuteOptimizer();

    void MenuChanged();
    LocalStructureToolsHost host_;
    std::unique_ptr<LocalStructureDefiner> core_;
    QPointer<TForm105> definer_;
    std::unique_ptr<FragmentOptimizer> optimizer_;
    QPointer<TForm150> optimizerWindow_;
    std::array<QPointer<LocalStructureViewer>, 4> viewers_;
    unsigned long long revision_ = 0;
    bool closing_ = false;
};

// Fills the hooks that wait for the tools (the repaint of the side windows, CloseLSV, the model
// rebuild, the FMO panels' resets, the viewer-1 refresh of the edit tool windows).
void InstallLocalStructureHooks(LocalStructureTools& tools);
// Binds "# 1" ... "# 4" and installs the hooks.
void BindLocalStructureCommands(TMainForm& form);

}  // namespace vexel
