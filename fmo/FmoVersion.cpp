#include "fmo/FmoVersion.h"

#include <algorithm>

#include "fmo/FmoPanelModel.h"
#include "fmo/FragmentDefinitionFile.h"

namespace vexel {

namespace {

// Chooses the item equal to text, or shows text with none chosen.
void Choose(ControlState& c, const std::string& text) {
    const auto at = std::find(c.Items.begin(), c.Items.end(), text);
    c.ItemIndex = at == c.Items.end() ? -1 : static_cast<int>(at - c.Items.begin());
    c.Text = text;
}

void InitialState54(const std::string& name, ControlState& c) {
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
        Choose(c, "Local");
    } else if (name == "ComboBox31") {
        Choose(c, "NVE");
    } else if (name == "ComboBox2") {
        c.ItemIndex = -1;
        c.Text = "C-PCM";
    } else if (name == "CheckBox21" || name == "CheckBox7") {
        c.Checked = false;
    }
}

// 5.3 has the 5.4 column; its PIEDA box has the short caption.
void InitialState53(const std::string& name, ControlState& c) {
    InitialState54(name, c);
    if (name == "CheckBox2") c.Text = "PIEDA ";
}

std::vector<std::string> Dftb54(const Settings&) { return {"3OB-3-1", "MATSCI03"}; }

std::vector<std::string> Absent54() {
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

constexpr int kNavy = 0x000080, kBlack = 0x000000;

}  // namespace

const FmoVersionTraits& FmoVersionRow(FmoGeneration g) {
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
                                      .PartnerRows = {.Define = 8, .Neighbour = 8, .Undefine = 8, .NonBonded = 8},
                                      .Definition = &kFmoNoSubsystemDefinition,
                                      .StrictNonBondedFile = true};
    static const FmoVersionTraits v53{.Generation = FmoGeneration::Fmo53,
                                      .Version = "5.3",
                                      .FormName = "Form103",
                                      .KeyPrefix = "F103_",
                                      .Caption = "FMO 5.3 (Gamess)  Control Panel ",
                                      .OptionsLeft = 400,
                                      .Color = kNavy,
                                      .FontColor = FmoPanel::kWhite,
                                      .AbsentControls = Absent53(),
                                      .InitialState = InitialState53,
                                      .DftbItems = Dftb53,
                                      .AmideCut = false,
                                      .ConventionalNucleotide = false,
                                      .Subsystems = false,
                                      .FirstResidueNames = true,
                                      .IndatRunsOfThree = true,
                                      .AcetylLogsAmideNitrogen = true,
                                      .ContiguousBdaPerRun = true,
                                      .Definition = &kFmoNoSubsystemDefinition};
    switch (g) {
        case FmoGeneration::Fmo54: return v54;
        case FmoGeneration::Fmo53: return v53;
        case FmoGeneration::Fmo55: break;
    }
    return v55;
}

const DefinitionFlavour& DefinitionLayout(const FmoVersionTraits& row) {
    return row.Definition ? *row.Definition : kFmoDefinition;
}

const FmoVersionTraits* FmoVersionForSetting(const std::string& fmoVersion) {
    if (fmoVersion == "4.1") return nullptr;
    if (fmoVersion == "5.3") return &FmoVersionRow(FmoGeneration::Fmo53);
    return &FmoVersionRow(fmoVersion == "5.4" ? FmoGeneration::Fmo54 : FmoGeneration::Fmo55);
}

}  // namespace vexel
