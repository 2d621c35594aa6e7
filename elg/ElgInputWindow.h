#pragma once
// The "Elongation Method Input" window (TForm166) without its widgets: its controls in a control
// model, its own work lists, and what it works on. The steps behind its buttons are in
// ElgFragmentationEngine.h, the input file in ElgInputWriter.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fmo/FmoPanelModel.h"
#include "fmo/FmoState.h"
#include "fmo/InitialFractioningPoints.h"
#include "platform/ControlModel.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

// Everything the window reads or sets besides its own controls.
struct ElgWindowEnv {
    FmoFragmentation frag;
    Settings& settings;  // CurrDirGamess and the interatomic-distance check
    MenuState& menu;     // Elg2, FMOInput1, Verbose1
    Log& log;
    Prompts& prompts;
    std::function<void()> Paint = {};
    // The main view's outlines of fractioning points and local regions; may be null.
    bool* ShowFractioningPointBox = nullptr;
    bool* ShowLocalBox = nullptr;
    // One turn of the message loop inside the long walks; may be empty.
    std::function<void()> ProcessMessages = {};
};

// The window's private lists, created empty with the window. The fragmentation lists run the
// elongation variant of the shared engine (names, no INDATP/MOLFRG/RDA).
struct ElgWorkspace {
    FragmentationLists Work;  // Paired1/2, PseudoPair1/2, UnsupportedBDAList, ..., FragmentPerDomain
    DomainSearch Domains;     // DomList, DomFPList, InvalidIFPFound
    bool AllowContiguousFP = false;
    ElgWorkspace() { Work.Elongation = true; }
};

class ElgWindow {
public:
    // FormCreate: every control in its design state, the rules bound, the comment
    // "ELG: " + the file name.
    explicit ElgWindow(ElgWindowEnv env);
    ElgWindow(const ElgWindow&) = delete;
    ElgWindow& operator=(const ElgWindow&) = delete;

    ElgWindowEnv env;
    ControlModel Controls;
    std::string Caption = "Elongation Method Input";
    ElgWorkspace Lists;
    bool Running = false;  // "Find Unit Member" is running: the window stays
    bool Closed = false;   // FormClose has run; the window goes

    FmoState& fmo() { return env.frag.fmo; }
};

// The step controls that "Reset and Initialize" turns off, in the order of the window.
extern const std::vector<std::string> kElgStepControls;

// The reminders of the serial numbering: when "Make Atom Numbering in Each Unit Serial" opens
// the renumbering window, and when "Find Unit Member" has filled its table.
extern const char* const kSerialNumberingReminder;
extern const char* const kReassignReminder;

// The renumbering window renumbered the atoms while this window is open: every step is off
// until "Reset and Initialize", "Make Atom Numbering in Each Unit Serial" is unchecked (which
// closes the renumbering window) and the user is told.
void ElgAtomsRenumbered(ElgWindow& w);

// The open window; empty while none is open.
struct ElgWindows {
    std::unique_ptr<ElgWindow> Form166;
    bool Open() const { return Form166 && !Form166->Closed; }
};

}  // namespace vexel
