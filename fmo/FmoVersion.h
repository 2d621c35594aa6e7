#pragma once
// The FMO control panels of the GAMESS FMO levels share one panel model and one fragmentation
// engine; what differs between them is one constant row per version: the window's caption and
// place keys, the controls it has and their initial states, the DFTB sets, and the switches
// of the fragmentation rules that changed between the levels.
#include <string>
#include <vector>

#include "platform/ControlModel.h"
#include "settings/Settings.h"

namespace vexel {

struct DefinitionFlavour;

// The ConRec rows (1 to n) the manual fractioning points read as an atom's partners: "Define"
// and its bond test, its neighbour test, "Undefine", the non-bonded "Define".
struct ManualPartnerRows {
    int Define = 7, Neighbour = 7, Undefine = 6, NonBonded = 7;
};

enum class FmoGeneration { Fmo54, Fmo55, Fmo53, Fmo41 };

struct FmoVersionTraits {
    FmoGeneration Generation;
    const char* Version;    // the FMOVersion text that chooses the row
    const char* FormName;   // the window's name and its "WinPos.ini" section ("Form154")
    const char* KeyPrefix;  // the "WinPos.ini" keys ("F154_" + "T", "L", "W1", "W2", "H")
    const char* Caption;
    int OptionsLeft;        // the options column starts here
    int Color, FontColor;   // the window's background and text
    // The controls this level's panel lacks; no rule of this level names them.
    std::vector<std::string> AbsentControls;
    // The design state of a control where this level differs from the shared one; may be null.
    void (*InitialState)(const std::string& name, ControlState& state);
    // The DFTB list after its "None".
    std::vector<std::string> (*DftbItems)(const Settings&);
    // Fragmentation switches.
    bool AmideCut;                // "Conventional Peptide": the cut at the amide C-N exists
    bool ConventionalNucleotide;  // "Conventional Nucleotide": the C3'-O3' cut exists
    bool Subsystems;              // preFMO_Subsystem, MOLFRG and the INDATP texts exist
    bool FirstResidueNames;       // three-letter names only by the first residue, one-letter ones run together
    bool IndatRunsOfThree;        // every run of three or more is written as first and negated last
    bool AcetylLogsAmideNitrogen; // the acetyl-cap line names the amide nitrogen, not the methyl carbon
    // Each peptide run finds its contiguous alpha carbons afresh (otherwise they add up until the reset).
    bool ContiguousBdaPerRun = false;
    // A peptide run names only the deleted alpha carbons it still lists (a repeated run meets the
    // contiguous pairs of the runs before it again).
    bool NamesOnlyListedDeletedBda = false;
    // Hand-made fractioning points and the panel's files.
    ManualPartnerRows PartnerRows = {};
    const DefinitionFlavour* Definition = nullptr;  // the ".def" layout; null: the 5.5 layout
    bool StrictNonBondedFile = false;               // a ".nbf" without its heading or its closing blank line is invalid
    // Expert mode has its own height ("H1" normal, "H2" expert) and shows the non-bonded group;
    // closing writes only the place ("T", "L"); the size line is written without "Verbose" and
    // replaces the size line before it.
    bool ExpertHeight = false;
    // A "Nucleotide" run forgets the unsupported BDAs found before it.
    bool NucleotideClearsUnsupportedBDA = false;
    // The peptide cut looks for bonded alpha carbons.
    bool ContiguousBdaCheck = true;
    // "Define Domain" ends with "-----working".
    bool DomainLogsWorking = false;
    // A definition run ends with the intrafragment check.
    bool IntrafragmentCheck = true;
    // Expert mode lifts only the neighbour rule of manual points (no sp2 BDAs, no quiet
    // unsupported BDAs).
    bool ExpertLiftsNeighbourRuleOnly = false;
    // A definition that gives fragments shows the input options (widening the window).
    bool DefinitionShowsOptions = true;
    // The naming step says how many preset names a loaded definition file gave and how many
    // fragments there are (the preset names apply only when the two agree).
    bool LogsPresetNameCount = false;
    // The reset names the first atom without a bond; the 4.1 panel lets it form its domain unsaid.
    bool ReportsIsolatedAtom = true;
    // The reset looks for the start atoms of the third and later molecules in text order of the
    // numbers; the 4.1 panel keeps number order, so the molecules come as they are numbered.
    bool LaterStartsInTextOrder = true;
};

// The ".def" layout of a row (the 5.5 layout for a row without one).
const DefinitionFlavour& DefinitionLayout(const FmoVersionTraits& row);

const FmoVersionTraits& FmoVersionRow(FmoGeneration g);
// The row the version setting chooses: "4.1", "5.3" and "5.4" exactly give theirs, any other
// text 5.5. Never null.
const FmoVersionTraits* FmoVersionForSetting(const std::string& fmoVersion);

}  // namespace vexel
