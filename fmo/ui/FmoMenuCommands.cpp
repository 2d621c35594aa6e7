// The FMO menu's control-panel commands: "FMO 5.5 (Gamess) Control Panel" (or the 4.1, 5.3 or 5.4 one), the four items of
// "Select FMO Version", and "Find Neighboring Fragments".
#include <QObject>
#include <QPointer>

#include "app/Startup.h"
#include "app/ui/CommandGroups.h"
#include "app/ui/MainForm.h"
#include "fmo/FmoCommands.h"
#include "fmo/FmoInputWriter.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/ui/ControlPanel41.h"
#include "fmo/ui/ControlPanel53.h"
#include "fmo/ui/ControlPanel54.h"
#include "fmo/ui/ControlPanel55.h"
#include "fmo/ui/LocalStructureTools.h"
#include "fmo/ui/NeighbouringFragmentsWindows.h"
#include "settings/ExceptionReport.h"

namespace vexel {

namespace {

// The open panel window, owned by the main window.
class FmoPanelWindows : public QObject {
public:
    explicit FmoPanelWindows(QObject* parent) : QObject(parent) {}
    // Typed as the 5.5 window but holds whichever of the four panels is open. A QPointer turns
    // null by itself when its window is destroyed, so no code here has to clear it.
    QPointer<TForm156> Form156;
};

// The start-up place of the panel the version setting opens.
FmoPanelPlace PlaceFor(const MainWindowGlobals& g, const std::string& fmoVersion) {
    // The lookup may give null, hence the test of v before each comparison. Setting "5.4" takes
    // the F154 values, while 5.5 and a setting without an entry both fall through to the F156
    // values at the end. Only the 4.1 place is given a second height.
    const FmoVersionTraits* v = FmoVersionForSetting(fmoVersion);
    if (v && v->Generation == FmoGeneration::Fmo54)
        return FmoPanelPlace{g.F154_T, g.F154_L, g.F154_W1, g.F154_W2, g.F154_H};
    if (v && v->Generation == FmoGeneration::Fmo53)
        return FmoPanelPlace{g.F103_T, g.F103_L, g.F103_W1, g.F103_W2, g.F103_H};
    if (v && v->Generation == FmoGeneration::Fmo41)
        return FmoPanelPlace{g.F140_T, g.F140_L, g.F140_W1, g.F140_W2, g.F140_H1, g.F140_H2};
    return FmoPanelPlace{g.F156_T, g.F156_L, g.F156_W1, g.F156_W2, g.F156_H};
}

// The window callbacks hold the workspace by reference and look up the target function when they
// are called, not here: a function set later is still reached, and an empty one is skipped. The
// prompts and the WinPos file are dereferenced at once, so both must exist before a panel is
// opened.
FmoPanelEnv EnvFor(Workspace& ws) {
    const MainWindowGlobals& g = ws.globals;
    return FmoPanelEnv{.frag = ws.FmoCtx(),
                       .settings = ws.settings,
                       .menu = ws.menu,
                       .log = ws.log,
                       .prompts = *ws.prompts,
                       .winPos = *ws.ini.WinPosIni,
                       .place = PlaceFor(g, ws.settings.FMOVersion),
                       .Paint =
                           [&ws] {
                               if (ws.view.FormPaint) ws.view.FormPaint();
                           },
                       .CloseNeighboringFragments =
                           [&ws] {
                               if (ws.fmoWindows.CloseNeighboringFragments) ws.fmoWindows.CloseNeighboringFragments();
                           },
                       .picks = &ws.edit.picks,
                       .MakeFMOInput =
                           [&ws](FmoPanel& p) {
                               MakeFmoInput(p, ws.settings, &ws.gamess);
                           },
                       // The rainbow itself is the definer's "Rainbow Fragment with".
                       .ShowFragments = [&ws] { ws.session.AtomFragIndex = FragmentIndexOfAtoms(ws.FmoCtx()); },
                       .ResetLocalStructureFragments =
                           [&ws] {
                               if (ws.fmoWindows.ResetLocalStructureFragments) ws.fmoWindows.ResetLocalStructureFragments();
                           },
                       .ShowLocalBoxes =
                           [&ws] {
                               if (ws.fmoWindows.ShowLocalBoxes) ws.fmoWindows.ShowLocalBoxes();
                           }};
}

// FMOInput1Click runs first and returns the panel's core, or null when there is nothing to show.
// The window is then chosen by the version stored in that core, so window and core agree even
// though the setting can be changed from the menu.
void OpenPanel(TMainForm& form, FmoPanelWindows& windows) {
    Workspace& ws = form.workspace();
    form.RunStep([&] {
        ModelContext ctx = ws.Context();
        FmoPanel* core = FMOInput1Click(ctx, ws.fmoWindows, EnvFor(ws));
        if (!core) return;
        // While a window object still exists it is brought to the front and no second one is made.
        if (windows.Form156) {
            windows.Form156->raise();
            return;
        }
        ControlPanel55Context context{ws.fmoWindows, [&form] { form.MenuChanged(); },
                                      [&ws](const std::string& message) {
                                          ReportException(message, ws.settings, ws.log, *ws.prompts);
                                      }};
        TForm156* w = nullptr;
        // Each window type must derive from TForm156, because w and the QPointer hold it as that.
        // A new generation needs its own case, since w starts as null and is shown right after the
        // switch. Only one case runs, so moving the context in each of them is sound.
        switch (core->Version.Generation) {
            case FmoGeneration::Fmo41: w = new TForm140(std::move(context), &form); break;
            case FmoGeneration::Fmo53: w = new TForm103(std::move(context), &form); break;
            case FmoGeneration::Fmo54: w = new TForm154(std::move(context), &form); break;
            case FmoGeneration::Fmo55: w = new TForm156(std::move(context), &form); break;
        }
        windows.Form156 = w;
        w->show();
    });
}

void SelectVersion(TMainForm& form, const char* version) {
    Workspace& ws = form.workspace();
    form.RunStep([&] { SelectFMOVersion(ws.settings, ws.menu, version); });
    // The marks follow the version now held by the settings, not the argument, so they show what
    // the step really left behind. The caption is then copied from the menu model to the menu
    // item, and MenuChanged comes last to publish both.
    SetFMOVersionMenu(ws.settings.FMOVersion, ws.menuItems);
    ws.menuItems["FMOInput1"].Caption = ws.menu.FMOInput1.Caption;
    form.MenuChanged();
}

}  // namespace

void BindFmoPanelCommands(TMainForm& form) {
    BindLocalStructureCommands(form);
    // Owned by the main window through its Qt parent, which lets the binding below keep a bare
    // pointer.
    auto* windows = new FmoPanelWindows(&form);
    Workspace& ws = form.workspace();
    form.Bind("FMOInput1", [&form, windows] { OpenPanel(form, *windows); });
    // Every load enables the command again at its end; while a panel is open it stays the only
    // one, and its picks (which need the command disabled) keep coming.
    ws.session.CheckExternalPrograms = [&ws, previous = ws.session.CheckExternalPrograms] {
        // The hook set earlier runs first, because it may enable the command; the test below must
        // have the last word. The capture copies that hook before the assignment replaces it, so
        // this calls the older function and not itself.
        if (previous) previous();
        if (ws.fmoWindows.Form156 && !ws.fmoWindows.Form156->Closed) ws.menu.FMOInput1.Enabled = false;
    };
    form.Bind("UseFMO41GUI1", [&form] { SelectVersion(form, "4.1"); });
    form.Bind("UseFMO53GUI1", [&form] { SelectVersion(form, "5.3"); });
    form.Bind("UseFMO54GUI1", [&form] { SelectVersion(form, "5.4"); });
    form.Bind("UseFMO55GUI1", [&form] { SelectVersion(form, "5.5"); });
    BindNeighbouringFragmentsCommand(form);
}

}  // namespace vexel
