/*
 * Describes each supported generation of the FMO control panel as one constant row of traits, and
 * finds the row for an enum value or for a setting's text. A row joins window looks, the names of
 * controls the panel lacks, a function that adjusts one control's opening state, a function that
 * supplies the DFTB items, and behaviour switches. The 5.5 row has no adjusting function and an
 * empty absent list; the older rows state their differences through the helpers above them. The
 * rows are static, so references and pointers to them stay valid while the program runs. Both
 * lookups fall back to 5.5.
 */
#include "fmo/FmoVersion.h"

#include <algorithm>

#include "fmo/FmoPanelModel.h"
#include "fmo/FragmentDefinitionFile.h"

namespace vexel {

namespace {

// Chooses the item equal to text, or shows text with none chosen.
void Choose(ControlState& c, const std::string& text) {
    // The match is exact, case and spaces included, and is made against the items the control
    // holds now. A new list must therefore be assigned before this call: with {"None", "CIS",
    // "TDDFT"} "None" gives index 0, while a text the list lacks gives -1 and is still shown.
    const auto at = std::find(c.Items.begin(), c.Items.end(), text);
    c.ItemIndex = at == c.Items.end() ? -1 : static_cast<int>(at - c.Items.begin());
    c.Text = text;
}

// The option column of 5.4 and 5.3.
void InitialStateOlder(const std::string& name, ControlState& c) {
    // Works on one control per call, picked by name; a name without a branch keeps the state it
    // came with. Branches that assign Items replace the whole list, so the index is always looked
    // up again afterwards.
    if (name == "ComboBox15") {
        c.Items = {"None", "B3LYP", "PBE0", "PW91", "LCBLYP", "M06", "M11"};
        Choose(c, "None");
    } else if (name == "ComboBox18") {
        c.Items = {"None", "Grimme, v2", "Grimme, v3", "Grimme, v4", "3c"};
        Choose(c, "None");
    } else if (name == "ComboBox22") {
        c.Items = {"None", "CIS", "TDDFT"};
        Choose(c, "None");
    } else if (name == "ComboBox36") {
        // The items are kept here, so the index depends on the list the control arrives with.
        Choose(c, "Local");
    } else if (name == "ComboBox31") {
        Choose(c, "NVE");
    } else if (name == "ComboBox2") {
        // The index is set directly instead of through Choose, so the text shows with no item
        // chosen even if the list holds it. The rule term Is() needs an index of 0 or more and is
        // therefore false for "C-PCM" until an item is chosen.
        c.ItemIndex = -1;
        c.Text = "C-PCM";
    } else if (name == "CheckBox21" || name == "CheckBox7") {
        c.Checked = false;
    } else if (name == "CheckBox2") {
        c.Text = "PIEDA ";  // the long caption came with 5.5
    }
}

// 5.4 shows IDISP's "1" as a text, with no item chosen.
void InitialState54(const std::string& name, ControlState& c) {
    // The shared 5.4 and 5.3 changes come first, and ComboBox9 has no branch among them. 5.3 uses
    // the shared function alone, so its ComboBox9 stays as it arrives.
    InitialStateOlder(name, c);
    if (name == "ComboBox9") {
        c.ItemIndex = -1;
        c.Text = "1";
    }
}

// The names are fixed; the settings parameter is there only to give the signature that the
// DftbItems member of a row takes.
std::vector<std::string> Dftb54(const Settings&) { return {"3OB-3-1", "MATSCI03"}; }

std::vector<std::string> Absent54() {
    // Both ends of each range are included: 8 combo boxes, 11 edits and 8 check boxes make 27
    // names. Absent53 builds on this list, so a change here reaches 5.3 too.
    std::vector<std::string> names;
    for (int i = 37; i <= 44; ++i) names.push_back("ComboBox" + std::to_string(i));
    for (int i = 13; i <= 23; ++i) names.push_back("Edit" + std::to_string(i));
    for (int i = 23; i <= 30; ++i) names.push_back("CheckBox" + std::to_string(i));
    return names;
}

// Every DFTB folder setting by its last component, after the last "\\" or ":" (in the Linux
// mode also "/"); a bare name is itself.
std::vector<std::string> Dftb53(const Settings& s) {
    std::vector<std::string> items;
    for (const std::string* path : {&s.DFTBpath1, &s.DFTBpath2, &s.DFTBpath3, &s.DFTBpath4}) {
        // With "C:\data\set1" the cut falls on the last backslash and leaves "set1"; "D:set1" is
        // cut at the colon. Outside the Linux mode "/data/set1" has no separator and stays whole.
        // A path that ends in a separator gives an empty item, and the result has four items in
        // setting order whatever the paths hold.
        const size_t cut = path->find_last_of(s.Linux ? "\\:/" : "\\:");
        items.push_back(cut == std::string::npos ? *path : path->substr(cut + 1));
    }
    return items;
}

// 5.3 has the 5.4 option column without its "Screening".
std::vector<std::string> Absent53() {
    std::vector<std::string> names = Absent54();
    names.push_back("ComboBox36");
    return names;
}

// The 4.1 option column: fewer methods, basis sets and solvent choices, captions of its own.
void InitialState41(const std::string& name, ControlState& c) {
    // Shared by the lists of both layers, so the main and the high layer offer the same choices in
    // the same order.
    static const std::vector<std::string> basis = {"STO-3G", "3-21G", "6-31G", "6-31G*", "6-31G**", "6-311G*", "6-311G**"};
    static const std::vector<std::string> functionals = {"B3LYP", "PBE0", "PW91", "LCBLYP"};
    if (name == "ComboBox3") {
        c.Items = {"ENERGY", "GRADIENT", "OPTIMIZE"};
        Choose(c, "ENERGY");
    } else if (name == "ComboBox4" || name == "ComboBox13") {
        c.Items = {"RHF", "DFT", "MP2"};
        Choose(c, "RHF");
    } else if (name == "ComboBox5" || name == "ComboBox14") {
        c.Items = basis;
        Choose(c, "3-21G");
    } else if (name == "ComboBox18") {
        // The first item is spelled in lower case here, unlike the "None" of 5.4 and 5.3. Is()
        // compares texts exactly, so a test for "None" does not match it.
        c.Items = {"none", "Grimme, v2", "Grimme, v3"};
        Choose(c, "none");
    } else if (name == "ComboBox15" || name == "ComboBox16") {
        c.Items = functionals;
        Choose(c, "B3LYP");
        // A functional is already chosen while the list is disabled, because the wave function
        // lists open at "RHF".
        c.Enabled = false;
    } else if (name == "ComboBox17") {
        c.Items = {"Lebedev", "SG1"};
        Choose(c, "Lebedev");
    } else if (name == "ComboBox2") {
        // The later test on the PCM details names this list and ComboBox10 as well. It stands
        // outside the else-if chain for that reason: as one more branch it would never be reached
        // for a name already handled here.
        c.Items = {"C-PCM", "IEF-PCM"};
        Choose(c, "C-PCM");
    } else if (name == "ComboBox10") {
        c.Items = {"PCM[1]", "PCM[1(2)]", "PCM[2]"};
        Choose(c, "PCM[1(2)]");
    } else if (name == "CheckBox8") {
        c.Text = "Use PCM";
        c.Enabled = false;
    } else if (name == "CheckBox17") {
        c.Text = "Add Diffuse Functions on Carboxylate ";
        c.Checked = true;
    } else if (name == "CheckBox2") {
        c.Text = "PIEDA ";
        c.Checked = true;
    } else if (name == "RadioGroup2") {
        // Only the items change; the index the group arrives with is kept and now counts within
        // these two.
        c.Items = {"1 Residue per Fragment", "2 Residues per Fragment"};
    } else if (name == "CheckBox7") {
        c.Text = "Detach at N-Terminus";
        c.Checked = false;
    } else if (name == "CheckBox6") {
        c.Text = "Break Base";
    } else if (name == "Button16" || name == "Button17" || name == "Button18" || name == "Button19") {
        c.Visible = false;  // the non-bonded group shows in expert mode only
    }
    // The PCM details wait for "Use PCM", which 4.1 opens disabled.
    if (name == "ComboBox1" || name == "ComboBox7" || name == "ComboBox2" || name == "ComboBox8" || name == "ComboBox9" ||
        name == "ComboBox10" || name == "CheckBox9" || name == "ComboBox11" || name == "ComboBox12")
        c.Enabled = false;
}

// An empty list instead of a null function, so DftbItems can be called on this row as on the
// others.
std::vector<std::string> NoDftb(const Settings&) { return {}; }

// The 5.5 controls the 4.1 panel does not have: everything of the option column but run type,
// wave function, basis, dispersion, DFT, PCM, the high layer, the SCF converger, n-body, PIEDA,
// Mulliken, EFP water and the job size; and the conventional cuts of the left column.
std::vector<std::string> Absent41() {
    // Written out in full instead of starting from Absent54, whose check boxes 23 to 30 are
    // repeated here one by one. Names may occur twice: ComboBox41 stands here and is added again
    // by the loop below, so the number of entries is not the number of controls. Both layers lose
    // their Diffuse, Correlation and Excitation lists and keep Scftyp, Basis and Dft.
    std::vector<std::string> names = {"CheckBox20", "ComboBox41", "ComboBox29", "ComboBox20", "ComboBox34", "ComboBox28",
                                      "CheckBox24", "ComboBox21", "CheckBox19", "ComboBox22", "ComboBox30", "Edit8",
                                      "Edit9",      "ComboBox36", "ComboBox32", "CheckBox18", "CheckBox21", "ComboBox33",
                                      "ComboBox23", "ComboBox24", "ComboBox25", "ComboBox26", "ComboBox27", "Edit12",
                                      "ComboBox35", "ComboBox31", "Edit5",      "Edit10",     "Edit11",     "CheckBox22",
                                      "CheckBox28", "CheckBox27", "CheckBox23", "CheckBox26", "CheckBox30", "CheckBox29",
                                      "CheckBox25"};
    for (int i = 37; i <= 44; ++i) names.push_back("ComboBox" + std::to_string(i));
    for (int i = 13; i <= 23; ++i) names.push_back("Edit" + std::to_string(i));
    return names;
}

constexpr int kNavy = 0x000080, kBlack = 0x000000;

}  // namespace

const FmoVersionTraits& FmoVersionRow(FmoGeneration g) {
    // All four rows are built on the first call, whichever generation is asked for, and are shared
    // from then on. Designated initialisers must follow the order in which FmoVersionTraits
    // declares its members, and a member left out takes its default. InitialState is null in this
    // row, so it has to be tested before it is called.
    static const FmoVersionTraits v55{.Generation = FmoGeneration::Fmo55,
                                      .Version = "5.5",
                                      .FormName = "Form156",
                                      .KeyPrefix = "F156_",
                                      .Caption = "FMO 5.5 (Gamess) Control Panel",
                                      .OptionsLeft = FmoPanel::kOptionsLeft,
                                      .Color = FmoPanel::kSilver,
                                      .FontColor = kBlack,
                                      .AbsentControls = {},
                                      .InitialState = nullptr,
                                      .DftbItems = FmoDftbItems,
                                      .AmideCut = true,
                                      .ConventionalNucleotide = true,
                                      .Subsystems = true,
                                      .FirstResidueNames = false,
                                      .IndatRunsOfThree = false,
                                      .AcetylLogsAmideNitrogen = false,
                                      .PartnerRows = {},
                                      .Definition = &kFmoDefinition,
                                      .StrictNonBondedFile = false};
    // The only row that names NamesOnlyListedDeletedBda. The amide cut, the conventional
    // nucleotide cut and subsystems are off, which goes with the definition layout without
    // subsystems.
    static const FmoVersionTraits v54{.Generation = FmoGeneration::Fmo54,
                                      .Version = "5.4",
                                      .FormName = "Form154",
                                      .KeyPrefix = "F154_",
                                      .Caption = "FMO 5.4 (Gamess)  Control Panel ",
                                      .OptionsLeft = 400,
                                      .Color = kNavy,
                                      .FontColor = FmoPanel::kWhite,
                                      .AbsentControls = Absent54(),
                                      .InitialState = InitialState54,
                                      .DftbItems = Dftb54,
                                      .AmideCut = false,
                                      .ConventionalNucleotide = false,
                                      .Subsystems = false,
                                      .FirstResidueNames = true,
                                      .IndatRunsOfThree = true,
                                      .AcetylLogsAmideNitrogen = true,
                                      .NamesOnlyListedDeletedBda = true,
                                      .PartnerRows = {.Define = 8, .Neighbour = 8, .Undefine = 8, .NonBonded = 8},
                                      .Definition = &kFmoNoSubsystemDefinition,
                                      .StrictNonBondedFile = true};
    // Differs from 5.4, besides its names and captions, in four places: ComboBox36 is absent too,
    // ComboBox9 is not adjusted, the DFTB items come from the folder settings, and
    // ContiguousBdaPerRun is set instead of NamesOnlyListedDeletedBda.
    static const FmoVersionTraits v53{.Generation = FmoGeneration::Fmo53,
                                      .Version = "5.3",
                                      .FormName = "Form103",
                                      .KeyPrefix = "F103_",
                                      .Caption = "FMO 5.3 (Gamess)  Control Panel ",
                                      .OptionsLeft = 400,
                                      .Color = kNavy,
                                      .FontColor = FmoPanel::kWhite,
                                      .AbsentControls = Absent53(),
                                      .InitialState = InitialStateOlder,
                                      .DftbItems = Dftb53,
                                      .AmideCut = false,
                                      .ConventionalNucleotide = false,
                                      .Subsystems = false,
                                      .FirstResidueNames = true,
                                      .IndatRunsOfThree = true,
                                      .AcetylLogsAmideNitrogen = true,
                                      .ContiguousBdaPerRun = true,
                                      .PartnerRows = {.Define = 8, .Neighbour = 8, .Undefine = 8, .NonBonded = 8},
                                      .Definition = &kFmoNoSubsystemDefinition,
                                      .StrictNonBondedFile = true};
    // Shares most switches with 5.4 and 5.3, but has IndatRunsOfThree off as in 5.5 and a
    // definition layout of its own. The members from ExpertHeight down are named in this row
    // alone; the other rows rely on their defaults, so changing such a default alters those three
    // panels and not this one.
    static const FmoVersionTraits v41{.Generation = FmoGeneration::Fmo41,
                                      .Version = "4.1",
                                      .FormName = "Form140",
                                      .KeyPrefix = "F140_",
                                      .Caption = "FMO 4.1 (Gamess)  Control Panel",
                                      .OptionsLeft = 400,
                                      .Color = kBlack,
                                      .FontColor = FmoPanel::kWhite,
                                      .AbsentControls = Absent41(),
                                      .InitialState = InitialState41,
                                      .DftbItems = NoDftb,
                                      .AmideCut = false,
                                      .ConventionalNucleotide = false,
                                      .Subsystems = false,
                                      .FirstResidueNames = true,
                                      .IndatRunsOfThree = false,
                                      .AcetylLogsAmideNitrogen = true,
                                      .PartnerRows = {.Define = 8, .Neighbour = 8, .Undefine = 8, .NonBonded = 8},
                                      .Definition = &kFmo41Definition,
                                      .StrictNonBondedFile = true,
                                      .ExpertHeight = true,
                                      .NucleotideClearsUnsupportedBDA = true,
                                      .ContiguousBdaCheck = false,
                                      .DomainLogsWorking = true,
                                      .IntrafragmentCheck = false,
                                      .ExpertLiftsNeighbourRuleOnly = true,
                                      .DefinitionShowsOptions = false,
                                      .LogsPresetNameCount = true,
                                      .ReportsIsolatedAtom = false,
                                      .LaterStartsInTextOrder = false};
    // There is no default label, so a compiler can warn when a new generation has no case. Any
    // value without a case ends at the 5.5 row.
    switch (g) {
        case FmoGeneration::Fmo41: return v41;
        case FmoGeneration::Fmo54: return v54;
        case FmoGeneration::Fmo53: return v53;
        case FmoGeneration::Fmo55: break;
    }
    return v55;
}

// A row with a null Definition gets the same layout as the 5.5 row, so callers can use the
// reference without a test.
const DefinitionFlavour& DefinitionLayout(const FmoVersionTraits& row) {
    return row.Definition ? *row.Definition : kFmoDefinition;
}

// The text must match exactly: an empty setting, an unknown version or "5.4 " with a trailing
// space all give the 5.5 row. The result is never null and points to a shared static row, so the
// caller must not delete it.
const FmoVersionTraits* FmoVersionForSetting(const std::string& fmoVersion) {
    if (fmoVersion == "4.1") return &FmoVersionRow(FmoGeneration::Fmo41);
    if (fmoVersion == "5.3") return &FmoVersionRow(FmoGeneration::Fmo53);
    return &FmoVersionRow(fmoVersion == "5.4" ? FmoGeneration::Fmo54 : FmoGeneration::Fmo55);
}

}  // namespace vexel
