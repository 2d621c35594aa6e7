#pragma once
// The FMO 5.5 control panel (TForm156) without its widgets: its controls in a control model,
// its own state, and what it works on. The controls are the data of the FMO input: the writer
// reads them as the option rules (FmoOptionRules.h) leave them. Its fragmentation tools in the
// left column call the fragmentation engine through FragmentationEngine; its opening, closing
// and the FMO menu commands are in FmoCommands.h.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "edit/PickReceivers.h"
#include "fmo/FmoState.h"
#include "fmo/FmoVersion.h"
#include "platform/ControlModel.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

class FmoPanel;

// The fragmentation commands of the left column, by the button that runs them.
enum class FragmentationCommand {
    ResetAndFindInitialPoints,  // Button7 "Reset and Find Initial Fractioning Points"
    LoadRsqFile,                // Button20 "Load RSQ File"
    AddIFP,                     // Button24 "Add IFP"
    DelIFP,                     // Button22 "Del IFP"
    DefineDomain,               // Button23 "Define Domain"
    Peptide,                    // Button4
    Nucleotide,                 // Button1
    Saccharide,                 // Button13
    Skip,                       // Button14
    DefineFP,                   // Button10 "Define"
    UndefineFP,                 // Button11 "Undefine"
    ExchangeFP,                 // Button15 "Exchange"
    LoadDefFile,                // Button5 "Load Def. File"
    SaveDefFile,                // Button6 "Save As Def. File"
    FindGroupMember,            // Button3 "Find Group Member and Charge in Each Fragment"
    DefineNonBondedFP,          // Button16 "Define"
    UndefineNonBondedFP,        // Button17 "Undefine"
    LoadNbfFile,                // Button18 "Load NBF File"
    SaveNbfFile,                // Button19 "Save As NBF File"
    ManualDefineFP,             // the pair in the BDA and BAA boxes, from a pick in the main view
};

// The button of each command.
struct FragmentationButton {
    FragmentationCommand Command;
    const char* Button;
};
const std::vector<FragmentationButton>& FragmentationButtons();

// The fragmentation engine of the panel (cuts, manual points, definition runs and files). The
// panel hands it each command of its left column; an opened panel always has one (a panel a
// test builds without one runs nothing).
class FragmentationEngine {
public:
    virtual ~FragmentationEngine() = default;
    virtual void Run(FmoPanel& panel, FragmentationCommand command) = 0;
};

// The window settings of the panel ("WinPos.ini", section "Form156"; "Form154" for FMO 5.4 ...).
struct FmoPanelPlace {
    int Top = 157, Left = 61;
    int NarrowWidth = 415, WideWidth = 1256, Height = 706;  // F156_W1, F156_W2, F156_H
    // The expert-mode height of a version with two (F140_H2; Height is then F140_H1).
    int ExpertHeight = 0;
};

// Everything the panel reads or sets besides its own controls.
struct FmoPanelEnv {
    FmoFragmentation frag;
    const Settings& settings;  // FMOVersion, DFTB folders, Linux
    MenuState& menu;           // FMOInput1, FindNeighboringFragments1, Verbose1
    Log& log;
    Prompts& prompts;
    TIniFile& winPos;          // "WinPos.ini"
    FmoPanelPlace place;
    std::function<void()> Paint;
    // Closes "Find Neighboring Fragments" when it is open; may be empty.
    std::function<void()> CloseNeighboringFragments = {};
    FragmentationEngine* engine = nullptr;
    // Where the open panel takes the picks of the main view (its Form156 entry); may be null.
    PickReceivers* picks = nullptr;
    // "Make FMO Input", which writes the settings and the GAMESS job state: filled by the window
    // layer (a test may leave it empty: nothing is written).
    std::function<void(FmoPanel&)> MakeFMOInput = {};
    // Shows the fragments of a definition run that made some (the main view colours them);
    // may be empty.
    std::function<void()> ShowFragments = {};
    // The local structure tools: Reset_FragMem_1234 after a new fragment definition (the hook
    // itself does nothing while the definer is closed), and the local and fractioning-point
    // boxes shown by the panel's first step. Each may be empty.
    std::function<void()> ResetLocalStructureFragments = {}, ShowLocalBoxes = {};
    // The version row the panel is made for; null: FMO 5.5.
    const FmoVersionTraits* version = nullptr;
};

// Lists of the fragmentation that live as long as the panel, created empty with it.
struct FragmentationLists {
    TStringList Paired1, Paired2, PseudoPair1, PseudoPair2;
    TStringList SSBondList, AutoBAAList, AutoBDAList, NucleobaseCutList, UnsupportedBDAList, NonBondedFPList;
    TStringList ContiguousBDA, DeletedBDA, RDA, Carboxylate_C, Carboxylate_O, FragElectrons;
    bool Sp2BDAUsed = false, RsqLoaded = false, InvalidIFPFound = false, FragmentPerDomain = false;
    // The elongation input's definition runs: units named "HOH" + n or "Frag" + n only, and no
    // INDATP texts, MOLFRG lines or RDA list.
    bool Elongation = false;
    // The naming, INDAT and subsystem rules of the panel's version; the one-letter names as
    // "1-Letter Code for Amino Acid" stood when the definition ran.
    FmoGeneration Generation = FmoGeneration::Fmo55;
    bool OneLetterCode = false;
};

// The panel takes the fractioning points picked in the main view into its BDA and BAA boxes
// (Edit3, Edit4) and defines the pair through the fragmentation engine.
class FmoPanel : public FmoPickPanel {
public:
    // FormCreate: every control in its design state, the rules bound.
    explicit FmoPanel(FmoPanelEnv env);
    FmoPanel(const FmoPanel&) = delete;
    FmoPanel& operator=(const FmoPanel&) = delete;

    static constexpr int kOptionsLeft = 398;  // the options column starts here
    static constexpr int kSilver = 0xC0C0C0, kWhite = 0xFFFFFF;

    // The version row, chosen once when the panel opens.
    const FmoVersionTraits& Version;
    FmoPanelEnv env;
    ControlModel Controls;
    std::string Caption;
    // The place of the window's frame: where it opens, and where it stood when it closed.
    int Top = 157, Left = 61, Width = 415, Height = 706;
    bool ExpertMode = false;
    bool StandardOptimizerAllowed = true;
    int PanelNarrowWidth = 415, PanelWideWidth = 1256;
    TStringList EFPWaterList;
    FragmentationLists Work;
    bool Closed = false;  // FormClose has run; the window goes

    // Picks of the main view.
    std::string BdaText() const override { return Controls.Text("Edit3"); }
    std::string BaaText() const override { return Controls.Text("Edit4"); }
    void SetBdaText(const std::string& text) override { Controls.SetText("Edit3", text); }
    void SetBaaText(const std::string& text) override { Controls.SetText("Edit4", text); }
    void ManualDefineFP() override;

    // Shorthands of the fragmentation state.
    FmoState& fmo() { return env.frag.fmo; }
    bool TwoLayers() const { return env.frag.fmo.FMO_TwoLayer; }
};

// The items of the panel's lists that other parts name.
extern const std::vector<std::string> kFmoBasisSets;       // ComboBox5
extern const std::vector<std::string> kFmoDispersion;      // ComboBox18 at start
extern const std::vector<std::string> kFmoDispersionDftb;  // ComboBox18 with a DFTB set
extern const std::vector<std::string> kFmoDispersionAbInitio;  // ComboBox18 rebuilt without DFTB

// The DFTB list after its "None": the three parameter sets of FMO 5.5 and later, or the last
// part of each DFTB folder for earlier versions (and a version text that is no number counts
// as 5.5, as the version choice does).
std::vector<std::string> FmoDftbItems(const Settings& s);

// ---- Checked reads of typed fields and list choices ----
// A number of nodes, cores or megabytes: refused with a message naming the field unless it is a
// positive integer; value then holds it.
bool ReadPositiveField(FmoPanel& p, const std::string& control, const std::string& label, int& value);
// The job size of the input: Edit6 "Number of Node", Edit7 "Number of CPU Core / Node", Edit1
// "Memory / Node" (5.4, 5.3, 4.1: "Number of CPU Core per Node", "Memory per Node"); false (after the
// message) at the first that is not a positive integer.
struct FmoJobSize {
    int Nodes = 1, Cores = 1, MemoryMB = 64;
};
bool ReadJobSize(FmoPanel& p, FmoJobSize& size);
// The captions of the cores and memory fields on the panel of a level.
struct FmoJobSizeLabels {
    const char* Cores;
    const char* Memory;
};
FmoJobSizeLabels JobSizeLabelsOf(FmoGeneration g);
// The atom number a list item or a typed box names, 0 unless it is an integer from 1 to MaxAtmNum.
int32_t CheckedAtomNumber(const FmoPanel& p, const std::string& control);
// The fragment number "non-RHF Fragment" names, 0 unless it is from 1 to the usable fragments.
int CheckedFragmentNumber(const FmoPanel& p, const std::string& control);

}  // namespace vexel
