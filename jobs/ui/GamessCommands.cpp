// "Calculations > Firefly (PC GAMESS)" and "GAMESS (US)" with the jobs their window runs, and the
// check of the outside programs that every load ends with.
#include "app/ui/CommandGroups.h"

#include <QObject>
#include <QPointer>

#include "app/Startup.h"
#include "app/ui/MainForm.h"
#include "jobs/ExternalPrograms.h"
#include "jobs/GamessInputSave.h"
#include "jobs/GamessJobRun.h"
#include "jobs/GamessOptionsOpening.h"
#include "jobs/HessVecGroups.h"
#include "jobs/TinkerMm3.h"
#include "jobs/ui/GamessOptionsWindow.h"
#include "jobs/ui/SimommLayersWindow.h"
#include "model/GamessInputReader.h"
#include "model/LoadServices.h"
#include "results/ui/GamessReaderResults.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

// The open options window, owned by the main window.
class GamessWindows : public QObject {
public:
    explicit GamessWindows(QObject* parent) : QObject(parent) {}
    QPointer<TForm12> Form12;
    QPointer<TForm101> Form101;
};

GamessOptionsEnv EnvFor(Workspace& ws) {
    return GamessOptionsEnv{.mol = ws.mol,
                            .settings = ws.settings,
                            .session = ws.session,
                            .menu = ws.menu,
                            .drives = ws.drives,
                            .jobs = ws.gamess,
                            .log = ws.log,
                            .prompts = *ws.prompts,
                            .settingsIni = *ws.ini.SettingsIni,
                            .ShowAtomNumber = ws.viewState.ShowAtomNumber,
                            .ShowAtomNumber1 = ws.viewState.ShowAtomNumber1,
                            .ZMatrixCellSelected = ws.viewState.ZMatrixCellSelected,
                            .NoSymFlag = ws.globals.NoSymFlag,
                            .WinGamessExeVer = ws.globals.WinGamessExeVer,
                            .Paint = [&ws] {
                                if (ws.view.FormPaint) ws.view.FormPaint();
                            }};
}

// "Execute Calculation": the job and its results, with the menu mirrors up to date.
void RunGamessJob(Workspace& ws, GamessOptions& f, std::function<void()> whileWaiting) {
    RunWithMenuMirrors(ws, [&] {
        ResultsContext rc = ws.ResultsCtx();
        GamessRunContext run{rc, std::move(whileWaiting)};
        Button1Click(f, run);
        TakeReaderResults(ws);
        // The read-back is a load: it ends a restart of the job before.
        ApplyGamessInputOptions(ws.session, ws.settings);
    });
}

// "Monitor Energy Conv.", called while the job runs.
void MonitorGamessJob(Workspace& ws, GamessOptions& f) {
    RunWithMenuMirrors(ws, [&] {
        ResultsContext rc = ws.ResultsCtx();
        Button9Click(f, rc, ws.ini.WinPosIni.get());
        TakeReaderResults(ws);
    });
}

void OpenOptions(TMainForm& form, GamessWindows& windows, bool firefly) {
    if (windows.Form12) {
        windows.Form12->raise();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        GamessOptions* core = firefly ? Gamess1Click(EnvFor(ws)) : WinGamess1Click(EnvFor(ws));
        if (!core) return;
        auto* w = new TForm12(GamessOptionsWindowContext{ws.gamess, [&form, &ws] {
                                                             // NOSYM of the last input, for the next opening
                                                             if (ws.gamess.Form12)
                                                                 ws.globals.NoSymFlag = ws.gamess.Form12->env.NoSymFlag;
                                                             form.MenuChanged();
                                                         },
                                                         [&ws](const std::string& message) {
                                                             ReportException(message, ws.settings, ws.log,
                                                                             *ws.prompts);
                                                         },
                                                         &ws.viewState.ZMatSelAtom,
                                                         [&ws](GamessOptions& f, std::function<void()> whileWaiting) {
                                                             RunGamessJob(ws, f, std::move(whileWaiting));
                                                         },
                                                         [&ws](GamessOptions& f) { MonitorGamessJob(ws, f); }},
                              &form);
        windows.Form12 = w;
        w->show();
    });
}

// "Calculations > SIMOMM Layers": the layer window, its clicks through the click dispatcher.
void OpenSimommLayers(TMainForm& form, GamessWindows& windows) {
    if (windows.Form101) {
        windows.Form101->raise();
        return;
    }
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        ModelContext ctx = ws.Context();
        ResetEditButtons(ctx);
        auto core = std::make_unique<SimommLayersForm>(SimommLayersEnv{
            ws.mol, ws.menu, ws.gamess, ws.viewState.SIMOMMLayerMode, ws.log, [&ws] {
                if (ws.view.FormPaint) ws.view.FormPaint();
            }});
        ws.edit.picks.Form101 = core.get();
        QPointer<GamessWindows> owner(&windows);
        auto* w = new TForm101(std::move(core), [&form, &ws, owner] {
            ws.edit.picks.Form101 = nullptr;
            // Apply may have ticked SIMOMM in the options window.
            if (owner && owner->Form12) owner->Form12->Sync();
            form.MenuChanged();
        }, &form);
        windows.Form101 = w;
        w->show();
    });
}

}  // namespace

void BindGamessCommands(TMainForm& form) {
    auto* windows = new GamessWindows(&form);
    Workspace& ws = form.workspace();
    ws.session.CheckExternalPrograms = [&ws] {
        CheckExternalPrograms(ws.settings, ws.mol.MaxAtmNum, ws.menu, ws.programMenu, ws.drives);
    };
    // The molecular-mechanics part of a SIMOMM input: the TINKER MM3 coordinates of the model.
    ws.gamess.MakeMM3Input = [&ws] {
        ModelContext ctx = ws.Context();
        MakeMM3Input(ctx, ws.mm3);
        return ws.mm3.MM3InputLines;
    };
    form.Bind("Gamess1", [&form, windows] { OpenOptions(form, *windows, true); });
    form.Bind("WinGamess1", [&form, windows] { OpenOptions(form, *windows, false); });
    form.Bind("SIMOMMLayers1", [&form, windows] { OpenSimommLayers(form, *windows); });
    // A model rebuilt under the SIMOMM layer window cancels it: its copy of the layers is the old
    // model's. The edit hooks are installed before the commands, so they run first.
    std::function<void()> before = ws.session.ModelRebuilt;
    ws.session.ModelRebuilt = [before, owner = QPointer<GamessWindows>(windows)] {
        if (before) before();
        if (owner && owner->Form101) owner->Form101->ModelRebuilt();
    };
    // File > Save As > "GAMESS Input ( *.inp )", enabled while the options window is open.
    form.Bind("SaveAsGamess", [&form, &ws, windows] {
        form.RunStep([&] {
            GamessOptions* core = ws.gamess.Form12.get();
            if (!core || core->Closed) return;
            SaveAsGamessInput(*core);
            ws.globals.NoSymFlag = core->env.NoSymFlag;
            if (windows->Form12) windows->Form12->Sync();
        });
    });
    form.Bind("GetHESSgroupfromGAMESSPunchpun1",
              [&form] { form.RunModelStep([](ModelContext& ctx) { GetHESSgroupfromGAMESSPunchpun1Click(ctx); }); });
    form.Bind("GetVECgroupMolecularOrbitalfromGAMESSPunchpun1", [&form, &ws] {
        form.RunModelStep([&ws](ModelContext& ctx) { GetVECgroupMolecularOrbitalfromGAMESSPunchpun1Click(ctx, ws.gamess); });
    });
}

}  // namespace vexel
