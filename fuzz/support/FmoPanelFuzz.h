#pragma once
// What the fuzz targets of the FMO panel's file loaders share: the panel in two states made once
// per process: fresh, on two waters just after "Reset and Find Initial Fractioning Points" (a
// small model, so that the reset that ends every refused file stays cheap), and on a real
// protein after a whole fragmentation (crambin from its reference FMO input: peptide cut,
// definition run, one non-bonded point; the waters again when the shared test data is absent).
// Every input gets a fresh panel on a copy of one of them, and the checks of what a load must
// leave behind.
#include <memory>
#include <string>
#include <vector>

#include "fmo/FragmentationEngine.h"
#include "fuzz/support/FuzzWorld.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"

namespace vexel::fuzz {

// The state a panel works on, copied into every fresh panel.
struct FmoSnapshot {
    Molecule mol;
    FmoState fmo;
    SessionState session;
    FragmentationLists work;
    DomainSearch domains;
};

enum class FmoStart { AfterReset, Fragmented };

// One panel on a copy of a snapshot, fresh per input. The model itself is copied once per
// process: a panel puts back only what the fragmentation writes into it (the per-atom marks, the
// fragment members, the fragment count and colouring of the session), since a whole copy of a
// protein costs more than the load it serves; CheckModelKept sees any other change.
class FmoPanelWorld {
public:
    explicit FmoPanelWorld(FmoStart start);
    FmoPanelWorld(const FmoPanelWorld&) = delete;
    FmoPanelWorld& operator=(const FmoPanelWorld&) = delete;

    Molecule& mol;
    SessionState& session;
    Settings settings;
    MenuState menu;
    Log log;
    ScriptedPrompts prompts;
    FmoState fmo;
    bool panelOpen = true, pickAtoms = true, pickEnabled = true;
    FmoFragmentationEngine engine;
    std::unique_ptr<FmoPanel> panel;

    // The user's button press with the file dialog answered by path, as the window runs it (an
    // exception ends the command, as the application's general error report does).
    void LoadThrough(const char* button, const std::string& path);
    // A button press without a dialog.
    void Press(const char* button);
    std::vector<std::string> Messages() const { return prompts.Messages(); }
};

// Makes the two snapshots (once; call from LLVMFuzzerInitialize after EnterWorkFolder).
void PrepareFmoSnapshots();
const FmoSnapshot& Snapshot(FmoStart start);

// The fractioning state a failed or refused load must keep, or that a load changes.
struct FractioningState {
    std::vector<std::string> FP_Mark, FP_Element;
    std::vector<std::string> Paired1, Paired2, UnsupportedBDAList, NonBondedFPList, FMOBND_List;
    std::vector<int32_t> preCharge, preSubsystem, preLayer, preActiveFrag, preActiveAtom;
    std::vector<std::string> preName;
    bool twoLayers = false;
    std::vector<std::string> rsqSeq, rsqName, rsqKey;

    static FractioningState Of(const FmoPanelWorld& p);
    bool operator==(const FractioningState&) const = default;
};

// The panel after its reset: no mark, no pair, no non-bonded point, no definition-file values,
// one layer, no residue sequence file in use.
void CheckResetPanel(const char* target, const FmoPanelWorld& p);
// The per-atom marks hold one entry per atom and only the marks the fragmentation sets; the
// pair lists are parallel and name atoms of the model in plain decimal text.
void CheckWholeFractioning(const char* target, const FmoPanelWorld& p);
// The pairs after the first `before` entries appear once each, and none of them was listed
// before.
void CheckNoDuplicatePairs(const char* target, const FmoPanelWorld& p, size_t before);
// The model itself (atoms, coordinates, per-atom residue tables) is never touched by a load.
void CheckModelKept(const char* target, const FmoPanelWorld& p, FmoStart start);

}  // namespace vexel::fuzz
