#pragma once
// The GAMESS / Firefly options window (TForm12) without its widgets: its controls in a control
// model, its fields, and what it works on. The window's text is the option: the controls hold
// every choice, the input writer reads them. Opening and closing are in GamessOptionsOpening.h,
// the rules in GamessOptionRules.h, Save Options in GamessOptionsSave.h.
//
// The rules and Save Options change settings (icharg on every recount, the saved options), so
// the window is given the settings to write.
#include <functional>
#include <memory>
#include <string>

#include "platform/ControlModel.h"
#include "jobs/McscfValues.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "settings/MenuState.h"
#include "settings/ProgramLocations.h"
#include "settings/Settings.h"

namespace vexel {

class GamessOptions;

// The lists of the MCSCF window that the options window refills while that window is open
// (its controls by their own names: NMCC ComboBox4, NCORE ComboBox14, NDOC ComboBox6, NACT
// ComboBox15, NVAL ComboBox7, NALP ComboBox10, NELS Edit1, Apply Button1).
struct McscfLists {
    ControlModel Controls;
    int NumOccOrb = 0;
    // The item indexes of NMCC, NDOC and NAOS / NBOS after the last coupled move; a change
    // measures its size from them.
    int lastNMCC = 0, lastNDOC = 0, lastNABOS = 0;
    McscfLists();
    virtual ~McscfLists() = default;
    // Takes the three item indexes as they now stand (after a move made from code).
    void RecordIndexes();
};

// What the GAMESS road shares between the options window, its companions and the input writer.
struct GamessJobState {
    bool FireflyMode = false;            // the window was opened for Firefly
    std::string GamessBaseUnix;          // the Firefly folder for shell scripts ("/" separators, no drive)
    std::string WinGamessBaseUnix;       // the GAMESS (US) folder for shell scripts
    std::string GamessSolvent;           // SOLVNT of the last input ("" before the first)
    bool GamessPreviewMode = false;      // the writer builds the preview text
    TStringList ZMatrixLines;            // the applied Z-matrix, one line per atom
    bool ZMatrixApplied = false;
    std::string ZMatrixNzvar;            // the internal coordinates of the applied Z-matrix
    TStringList SurfGroupLines;          // the relaxed-scan group of the applied Z-matrix
    // Which results Execute Calculation reads back, from the RUNTYP of the last input.
    bool RunIsOptimize = false, RunIsEnergy = false, RunIsHessian = false, RunIsIRC = false;
    McscfValues Mcscf;                   // the MCSCF window's last Apply
    std::string VecNorb;                 // the orbitals of the $VEC group taken from a punch file
    std::string DFTBpath;                // the parameter folder of the last DFTB input
    std::string GamessNconv, GamessMorb; // NCONV/CONV and MORB of the last input
    // The TINKER MM3 coordinate lines of the model for a SIMOMM input; empty: not available.
    std::function<TStringList()> MakeMM3Input;
    std::unique_ptr<GamessOptions> Form12;  // the open options window, empty while closed
    // A job is being waited for: loads, closes and another run are refused meanwhile.
    bool JobRunning = false;

    GamessJobState();
    ~GamessJobState();
    GamessJobState(const GamessJobState&) = delete;
    GamessJobState& operator=(const GamessJobState&) = delete;
};

// How the window finds files (the executables, the copy of a running job's output); tests give
// a fake one.
struct GamessFiles {
    std::function<bool(const std::string&)> FileExists;
    std::function<void(const std::string&)> DeleteFile;
    static GamessFiles Disk();
};

// Everything the window reads or sets besides its own controls.
struct GamessOptionsEnv {
    const Molecule& mol;
    Settings& settings;        // icharg (recounts), the saved options (Save Options)
    SessionState& session;     // IfreezList, $HESS / $VEC ready flags, the last input's values
    MenuState& menu;           // Gamess1, WinGamess1, SaveAsGamess, Verbose1
    ProgramDrives& drives;     // FireflyWindowsExe, GamessWindowsExe
    GamessJobState& jobs;
    Log& log;
    Prompts& prompts;
    TIniFile& settingsIni;     // "Vexel.ini"
    bool& ShowAtomNumber;      // the main view's numeric labels and their menu item
    MenuItemState& ShowAtomNumber1;
    bool& ZMatrixCellSelected;
    bool NoSymFlag = false;    // NOSYM of the last input
    std::string WinGamessExeVer;
    std::function<void()> Paint;
    GamessFiles files = GamessFiles::Disk();
    // The companion windows and the job, filled by the options window when it opens; an empty one
    // (a test without the window) does nothing.
    std::function<void()> ShowMCSCFOptions = {}, PesScan = {}, PreviewInput = {}, SaveAsGamessInput = {},
                          MonitorEnergy = {}, Execute = {};
};

class GamessOptions {
public:
    // The controls in their design state, with the rules bound.
    GamessOptions(GamessOptionsEnv env, bool firefly);
    GamessOptions(const GamessOptions&) = delete;
    GamessOptions& operator=(const GamessOptions&) = delete;

    static constexpr int kDesignWidth = 537;  // the client width with every control shown

    GamessOptionsEnv env;
    ControlModel Controls;
    std::string Caption = "Firefly (PC GAMESS) Input Options";
    int Width = kDesignWidth;  // the client width; "More Options" widens it
    int Color = -1;            // 0xRRGGBB, -1 for the system colour
    bool MCSCFOptionsOpen = false;
    McscfLists* Form34 = nullptr;  // the MCSCF window's lists while it is open
    TStringList WholeAtoms;        // the molecule expanded from its symmetry-unique atoms
    bool ExecutableFound = false;  // the program's executable was there when the window opened
    std::string AcceptedBaseName;  // the last base name that passed the check
    bool Closed = false;           // Close has run; the window goes
};

// The window's own list items.
extern const std::vector<std::string> kFireflyDfttypItems;
extern const std::vector<std::string> kGamessUsDfttypItems;

}  // namespace vexel
