#pragma once
// Everything the program holds about the one structure the user works on, and the settings it
// works with. The main window creates one Workspace; windows reach it through the main window,
// core steps get the parts they need.
#include <memory>

#include "app/AppIniFiles.h"
#include "app/MainMenuModel.h"
#include "app/MainWindowGlobals.h"
#include "app/ViewState.h"
#include "edit/EditContext.h"
#include "edit/GeometryState.h"
#include "elg/ElgInputWindow.h"
#include "elg/StackingWindow.h"
#include "fmo/FmoChartColors.h"
#include "fmo/FmoCommands.h"
#include "fmo/FmoLevelTable.h"
#include "fmo/FmoOutputReader.h"
#include "fmo/FmoState.h"
#include "jobs/GamessOptions.h"
#include "jobs/GaussianJobState.h"
#include "jobs/TinkerMm3.h"
#include "model/ModelContext.h"
#include "mogrid/MOGridEngine.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "results/ElgUnitReader.h"
#include "results/ResultsContext.h"

namespace vexel {

struct Workspace {
    Molecule mol;
    Settings settings;
    MenuState menu;
    SessionState session;
    Log log;
    ViewHooks view;
    // The window layer puts its real dialogs here; tests put a ScriptedPrompts.
    Prompts* prompts = nullptr;

    // ---- Added by the main window (keep additions inside this block) ----
    std::string ProgramDir;        // ends with "/"
    AppIniFiles ini;               // the twelve INI files, open from start-up on
    MainMenuModel menuItems;       // every main-menu item; menu and programMenu mirror some
    ProgramMenuItems programMenu;  // the items that follow the outside programs
    ProgramDrives drives;
    MainWindowGlobals globals;

    // ---- Added by the 3-D view (keep additions inside this block) ----
    ViewState viewState;
    // Set by the main view: the pick of the click handler (the nearest name, 0 for none) and the
    // repaint of the open side windows, which FormPaint calls after the main view.
    std::function<int()> GetSelectBufferHit;
    std::function<void()> RepaintSideWindows;
    // The click on the main view (the editing tools' handler); may be empty.
    std::function<void()> FormClick;

    // ---- Added by the edit core (keep additions inside this block) ----
    // Picks, the pending group edit, the angle / length panel and the one-atom tool windows.
    EditState edit;

    // ---- Added by the whole-model geometry (keep additions inside this block) ----
    // Results of the principal axes and the fit, report flags, the missing-hydrogen completion.
    GeometryState geometry;
    // ---- Added by the GAMESS options window (keep additions inside this block) ----
    // The GAMESS road's shared values and the options window while it is open.
    GamessJobState gamess;
    // ---- Added by the Gaussian job road (keep additions inside this block) ----
    // The stored blocks, the multi-step text, the ONIOM charges and the last job file; the
    // remote-server connection lives here only, in memory, never in Settings or an INI file.
    GaussianJobState gaussian;
    RemoteServerSettings remoteServer;
    // ---- Added by the FMO control panel (keep additions inside this block) ----
    // The FMO fragmentation state (its members kept by the model and the view are bundled in
    // FmoCtx).
    FmoState fmo;
    FmoWindows fmoWindows;  // the open FMO 5.5 control panel
    // ---- Added by the elongation tools (keep additions inside this block) ----
    ElgWindows elgWindows;  // the open "Elongation Method Input" window with its private lists
    // The units of "Make Model by Unit Stacking" (they outlive its window) and the two
    // stacked-model windows.
    UnitStackingStores unitStacking;
    StackingWindows stackingWindows;
    // ---- Added by the calculation tools (keep additions inside this block) ----
    // The MM3 types and coordinate lines of the last TINKER input (the SIMOMM input takes them).
    Mm3State mm3;
    // ---- Added by the GAMESS output readers (keep additions inside this block) ----
    // The orbital set, the vibration data, the GAMESS readers' lists and their hooks.
    ResultsState results;

    // ---- Added by the FMO output readers (keep additions inside this block) ----
    // The results of the FMO output read last, what the result windows are to show, and the
    // unit table of the last elongation output.
    FmoResultSet fmoResults;
    FmoResultWindows fmoResultWindows;
    FmoChartColors fmoChartColors;  // the chart and map colours, loaded at start-up
    ElgUnits elgUnits;
    FmoReaderContext FmoReaderCtx() { return FmoReaderContext{ResultsCtx(), fmoResults, FmoCtx(), fmoResultWindows}; }

    // ---- Added by the FMO 2-D maps (keep additions inside this block) ----
    // The predefined levels of every map, read from "FMO2DMap.ini" when a map is created.
    FmoLevelTable fmoLevels;

    // ---- Added by the MO grid engine (keep additions inside this block) ----
    // One engine per orbital viewer; each run's grid parameters are its own.
    MOGridEngine gamessEngine{GamessEngineConfig()};
    MOGridEngine vecEngine{VecEngineConfig()};

    ModelContext Context() { return ModelContext{mol, settings, menu, session, log, *prompts, view}; }
    EditContext EditCtx() { return EditContext{Context(), edit}; }
    GeometryContext GeometryCtx() { return GeometryContext{EditCtx(), geometry}; }
    ResultsContext ResultsCtx() { return ResultsContext{Context(), results}; }
    FmoFragmentation FmoCtx() {
        return FmoFragmentation{fmo, mol, session, viewState.FMOPanelOpen, viewState.FPPickAtoms, edit.picks.FPPickEnabled};
    }
};

}  // namespace vexel
