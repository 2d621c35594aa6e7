// The hooks by which the core areas reach the parts above them (readers of later areas, the
// windows that show results): start-up fills every one, and each window fills those of its core
// when it opens, so no road of the started program meets an empty hook.
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "fmo/FmoCommands.h"
#include "jobs/GamessOptions.h"
#include "jobs/GaussianInput.h"
#include "jobs/ui/GaussianInputWindow.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

struct StartupHook {
    std::string Name;
    bool Filled;
};
#define VEXEL_STARTUP_HOOK(hook) StartupHook{#hook, static_cast<bool>(hook)}

class StartupHooks : public test::StartedMainWindow {
protected:
    static void ExpectFilled(const std::vector<StartupHook>& hooks) {
        for (const StartupHook& h : hooks) EXPECT_TRUE(h.Filled) << h.Name << " is empty";
    }
};

TEST_F(StartupHooks, StartUpFillsTheHooksOfEveryCoreArea) {
    const SessionState& session = ws().session;
    const ResultsHooks& results = ws().results.hooks;
    const FmoResultWindows& fmoResults = ws().fmoResultWindows;
    const FmoWindows& fmo = ws().fmoWindows;
    ExpectFilled({
        // The readers that opening a file by its kind chooses.
        VEXEL_STARTUP_HOOK(session.LoadGAMESS),
        VEXEL_STARTUP_HOOK(session.LoadGaussian),
        VEXEL_STARTUP_HOOK(session.LoadMopacOptimizedGeometry),
        VEXEL_STARTUP_HOOK(session.LoadMDLMol),
        VEXEL_STARTUP_HOOK(session.LoadTriposMol2),
        VEXEL_STARTUP_HOOK(session.LoadCC12),
        VEXEL_STARTUP_HOOK(session.LoadFFXYZ),
        VEXEL_STARTUP_HOOK(session.LoadTinker),
        VEXEL_STARTUP_HOOK(session.LoadCIF),
        VEXEL_STARTUP_HOOK(session.LoadVCC),
        VEXEL_STARTUP_HOOK(session.ParsePES_PDB),
        VEXEL_STARTUP_HOOK(session.CheckExternalPrograms),
        // The readers and viewers of the results.
        VEXEL_STARTUP_HOOK(results.LoadGamessOutput4FMO),
        VEXEL_STARTUP_HOOK(results.FmoOutputMarkers),
        VEXEL_STARTUP_HOOK(results.ParseGamessOutput4ELGUnit),
        VEXEL_STARTUP_HOOK(results.ShowForm100),
        VEXEL_STARTUP_HOOK(results.ShowForm21),
        VEXEL_STARTUP_HOOK(results.LoadGaussianNormalModes),
        VEXEL_STARTUP_HOOK(results.LoadMopacNormalModes),
        VEXEL_STARTUP_HOOK(results.LoadMopacReactionPath),
        // The SIMOMM input's TINKER coordinates.
        VEXEL_STARTUP_HOOK(ws().gamess.MakeMM3Input),
        // The FMO result windows and the local structure tools they follow.
        VEXEL_STARTUP_HOOK(fmoResults.Show),
        VEXEL_STARTUP_HOOK(fmoResults.Close),
        VEXEL_STARTUP_HOOK(fmoResults.ResetEnergyTerm),
        VEXEL_STARTUP_HOOK(fmoResults.AcceptLocalStructureSync),
        VEXEL_STARTUP_HOOK(fmoResults.AcceptSegmentSync),
        VEXEL_STARTUP_HOOK(fmoResults.AcceptFluctuationSync),
        VEXEL_STARTUP_HOOK(fmoResults.SyncLocalStructureViewer),
        VEXEL_STARTUP_HOOK(fmo.ResetLocalStructureFragments),
        VEXEL_STARTUP_HOOK(fmo.ShowLocalBoxes),
        VEXEL_STARTUP_HOOK(fmo.RefreshLocalStructureViewers),
        VEXEL_STARTUP_HOOK(fmo.CloseNeighboringFragments),
    });
}

// The windows whose cores call companions: opened through the menu on a real model, each core
// has every one.
TEST_F(StartupHooks, EachWindowFillsTheHooksOfItsCoreWhenItOpens) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    form->CommandLineWakeUp(pdb);
    ASSERT_GT(ws().mol.MaxAtmNum, 0);

    Item("Gamess1")->trigger();
    ASSERT_TRUE(ws().gamess.Form12);
    const GamessOptionsEnv& gamess = ws().gamess.Form12->env;
    ExpectFilled({
        VEXEL_STARTUP_HOOK(gamess.ShowMCSCFOptions),
        VEXEL_STARTUP_HOOK(gamess.PesScan),
        VEXEL_STARTUP_HOOK(gamess.PreviewInput),
        VEXEL_STARTUP_HOOK(gamess.MonitorEnergy),
        VEXEL_STARTUP_HOOK(gamess.Execute),
    });

    Item("Gaussian1")->trigger();
    TForm36* gaussianWindow = Window<TForm36>("Form36");
    ASSERT_NE(gaussianWindow, nullptr);
    const GaussianInputEnv& gaussian = gaussianWindow->Core().env;
    ExpectFilled({
        VEXEL_STARTUP_HOOK(gaussian.OpenProbeAtomWindow),
        VEXEL_STARTUP_HOOK(gaussian.SesVertexCount),
        VEXEL_STARTUP_HOOK(gaussian.CheckInteratomicDistance),
    });

    const struct {
        const char* item;
        const char* window;
    } panels[] = {{"UseFMO55GUI1", "Form156"}, {"UseFMO54GUI1", "Form154"}, {"UseFMO53GUI1", "Form103"},
                  {"UseFMO41GUI1", "Form140"}};
    for (const auto& version : panels) {
        SCOPED_TRACE(version.item);
        Item(version.item)->trigger();
        Item("FMOInput1")->trigger();
        ASSERT_TRUE(ws().fmoWindows.Form156);
        const FmoPanelEnv& panel = ws().fmoWindows.Form156->env;
        EXPECT_NE(panel.engine, nullptr);
        EXPECT_NE(panel.picks, nullptr);
        ExpectFilled({
            VEXEL_STARTUP_HOOK(panel.MakeFMOInput),
            VEXEL_STARTUP_HOOK(panel.Paint),
            VEXEL_STARTUP_HOOK(panel.ShowFragments),
            VEXEL_STARTUP_HOOK(panel.ResetLocalStructureFragments),
            VEXEL_STARTUP_HOOK(panel.ShowLocalBoxes),
            VEXEL_STARTUP_HOOK(panel.CloseNeighboringFragments),
        });
        // Closed, so that the next version opens a panel of its own.
        QWidget* window = Window<QWidget>(version.window);
        ASSERT_NE(window, nullptr);
        window->close();
        test::ProcessDeletes();
    }
}

#undef VEXEL_STARTUP_HOOK

}  // namespace
}  // namespace vexel
