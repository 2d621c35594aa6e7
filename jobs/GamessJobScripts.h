#pragma once
// The job files of a GAMESS (US) or Firefly run: "Vexel.sh", "CopyVexelOut.sh" and "chmod.sh"
// for bash (the native form here, and the Mac form), or "Vexel.bat" and "CopyVexelOut.bat"
// for a Windows machine. Every folder, program and value of a bash script is single-quoted,
// so that no text of a setting or of the base name can become a command.
#include <functional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

enum class GamessScriptSet { FireflyShell, FireflyBatch, GamessUsShell, GamessUsBatch };

bool IsShellSet(GamessScriptSet set);
bool IsFireflySet(GamessScriptSet set);

// The set for the program and platform: bash in the Mac mode, or in the Linux mode with a
// program that is not the Windows build; batch files otherwise.
GamessScriptSet ChooseGamessScriptSet(bool firefly, bool linux, bool wineskinApp, bool windowsExe);

struct GamessScriptValues {
    GamessScriptSet Set = GamessScriptSet::GamessUsShell;
    bool Mac = false;              // the Firefly shell set of the Mac mode
    std::string BaseName;          // checked with IsSafeBaseName before it gets here
    std::string UnixFolder;        // the job folder of a shell set
    std::string WinFolder;         // the job folder of a batch set
    std::string ExeName;           // the executable (its folder gives the drive of a batch file)
    std::string ExeVer;            // the GAMESS (US) version that rungms is given
    int Cpus = 1;                  // already 1 for a semi-empirical basis
    std::string Userscr = "scratch";
    std::string ProgramVersion;
    bool SavedPointRun = false;    // RUNTYP HESSIAN, SADPOINT, IRC or RAMAN
    bool GugaCiVectors = false;    // SCFTYP MCSCF with CISTEP GUGA
    // Whether a folder exists when the scripts are written (the result folder, the scratch
    // folders of the GAMESS (US) batch file).
    std::function<bool(const std::string&)> DirectoryExists;
};

struct GamessScriptFile {
    std::string Name;  // "Vexel.sh", "CopyVexelOut.bat", ...
    TStringList Lines;
    bool Shell = true;
};

// The files of the set, in the order they are written. Log gets the version line of the
// GAMESS (US) batch file.
std::vector<GamessScriptFile> GamessJobScripts(const GamessScriptValues& v, Log& log);

// Why the values of a batch set cannot be written into a batch file (a '"', a '%' or a
// control character in the folder, the program or the version), or "" when they can. A batch
// line quotes its values but cannot carry those characters.
std::string GamessBatchValueProblem(const GamessScriptValues& v);

// The bytes of a file: a shell script has every line followed by LF and one empty line at
// the end; a batch file has CR LF after every line.
std::string GamessScriptBytes(const GamessScriptFile& file);

// The scratch folder of GAMESS (US) (USERSCR) as the job script names it from its job folder:
// "./scratch", or the folder itself when it is a full path (as a path: GamessScratchFolder).
std::string GamessScratchInScript(const std::string& userscr);

// RUNTYP texts whose jobs keep a restart or path file (IRCDATA, the trajectory).
bool IsSavedPointRun(const std::string& runtyp);

}  // namespace vexel
