#pragma once
// The folders of the outside programs on this system. Every folder key starts empty, and the
// loaders put a folder under ProgramDir in its place ("firefly", "gamess", "mopac" ...): the job
// files are written there, never beside a system executable, and the user points a key at a
// real installation in "External Programs" or in "Vexel.ini". A writer checks the folder it
// takes before it writes, so a folder of another system ("C:\gamess.32") never becomes a file
// name in the working folder.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "settings/Settings.h"

namespace vexel {

struct ProgramFolderDefault {
    std::string_view Key;          // the INI key, also the Settings member's name
    std::string Settings::*Member;
    std::string_view SubFolder;    // below ProgramDir
    bool WorkFolder;               // job files are written there: the start-up creates it
};

// TinkerBase, TinkerPrm, GamessBase, MsmsBase, WinGamessBase, GaussianBase, MOPACBase, the four
// DFTB parameter folders and MolekelBase.
const std::vector<ProgramFolderDefault>& ProgramFolderDefaults();

// Each of those folders that is empty (a key missing from the INI file, or written empty) gets
// programDir + its subfolder; a folder the user set is kept. programDir ends with "/".
void SetProgramFolderDefaults(Settings& s, const std::string& programDir);

// Creates the work folders that still have their default place (a folder the user chose is
// not touched); a failure is logged.
void CreateDefaultWorkFolders(const Settings& s, const std::string& programDir, Log& log);

// "" when folder is an existing folder of this system; else the message that names the folder
// and the setting to fix (and where it is set).
std::string ProgramFolderProblem(std::string_view key, const std::string& folder);

}  // namespace vexel
