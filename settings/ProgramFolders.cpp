/*
 * Gives outside programs a default folder below the program directory, driven by one table.
 * SetProgramFolderDefaults fills the empty members, and CreateDefaultWorkFolders, called later
 * with the same programDir, makes the directories of those still at that place.
 * ProgramFolderProblem turns a missing folder into a message for the user.
 */
#include "settings/ProgramFolders.h"

#include "platform/Paths.h"
#include "settings/PreferenceKeys.h"

namespace vexel {

// Parameter folders have WorkFolder false, so they get a default path but are not created.
const std::vector<ProgramFolderDefault>& ProgramFolderDefaults() {
    static const std::vector<ProgramFolderDefault> kFolders = {
        {"TinkerBase", &Settings::TinkerBase, "tinker", true},
        {"TinkerPrm", &Settings::TinkerPrm, "tinker/params", false},
        {"GamessBase", &Settings::GamessBase, "firefly", true},
        {"MsmsBase", &Settings::MsmsBase, "msms", true},
        {"WinGamessBase", &Settings::WinGamessBase, "gamess", true},
        {"GaussianBase", &Settings::GaussianBase, "gaussian", true},
        {"MOPACBase", &Settings::MOPACBase, "mopac", true},
        {"DFTBpath1", &Settings::DFTBpath1, "dftb/3ob-3-1", false},
        {"DFTBpath2", &Settings::DFTBpath2, "dftb/mio-1-1", false},
        {"DFTBpath3", &Settings::DFTBpath3, "dftb/pbc-0-3", false},
        {"DFTBpath4", &Settings::DFTBpath4, "dftb/matsci-0-3", false},
        {"MolekelBase", &Settings::MolekelBase, "molekel", true},
    };
    return kFolders;
}

void SetProgramFolderDefaults(Settings& s, const std::string& programDir) {
    for (const ProgramFolderDefault& f : ProgramFolderDefaults())
        if ((s.*f.Member).empty()) s.*f.Member = programDir + std::string(f.SubFolder);
}

void CreateDefaultWorkFolders(const Settings& s, const std::string& programDir, Log& log) {
    for (const ProgramFolderDefault& f : ProgramFolderDefaults()) {
        const std::string folder = programDir + std::string(f.SubFolder);
        // Compares the text exactly: with "/opt/v/" the default is "/opt/v/mopac", and
        // "/opt/v/mopac/" already counts as the user's own choice.
        if (!f.WorkFolder || s.*f.Member != folder || DirectoryExists(folder)) continue;
        if (!ForceDirectories(folder)) log.Add("### The folder " + folder + " of " + std::string(f.Key) + " cannot be made. ###");
    }
}

// The key must match in letter case, and the first match in the list gives the place. An unknown
// key still gets a message, only without the place in brackets.
std::string ProgramFolderProblem(std::string_view key, const std::string& folder) {
    if (!folder.empty() && DirectoryExists(folder)) return {};
    std::string where;
    for (const PreferenceKey& k : PreferenceKeys()) {
        if (k.Key != key) continue;
        where = "[" + std::string(k.Section) + "] in Vexel.ini";
        if (k.Section == "ExternalProgram") where = "\"Preferences > External Programs\" or " + where;
        break;
    }
    const std::string name(key);
    return "The folder \"" + folder + "\" of the setting " + name + " does not exist on this computer: set " + name +
           (where.empty() ? "" : " (" + where + ")") + " to an existing folder.";
}

}  // namespace vexel
