/*
 * Builds the text of the job files that start GAMESS (US) or Firefly and save the results; nothing
 * is run or written to disk here. ChooseGamessScriptSet picks one of four sets, and
 * GamessJobScripts hands the same GamessScriptValues to one builder per file, whose lines
 * GamessScriptBytes later turns into bytes. A main script starts the program in the job folder and
 * then copies input and output into the Vexel subfolder under the base name; except in the Mac
 * form, it first clears or renames what an earlier run left. Shell builders quote values with Q,
 * while the values of a batch set have to pass GamessBatchValueProblem.
 */
#include "jobs/GamessJobScripts.h"

#include <utility>

#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

// The exit status of the program line, kept for the end of the script so that the run reports
// the program's own status rather than that of the last copy.
constexpr const char* kKeepStatus = "vexel_status=$?";
// Works only if kKeepStatus was added directly after the program line, because each later command
// replaces $?.
constexpr const char* kExitStatus = "exit $vexel_status";

std::string Q(const std::string& value) { return ShellQuote(value); }

// An unset DirectoryExists counts as "the folder is missing", so the scripts then get their mkdir
// lines.
bool Exists(const GamessScriptValues& v, const std::string& dir) { return v.DirectoryExists && v.DirectoryExists(dir); }

// Uses full paths below UnixFolder throughout, so ExeName has to be relative to that folder. The
// program runs under Wine with two processes, and the punch file is fetched from scr/ff8.0, one of
// the folders made beforehand.
TStringList FireflyMacScript(const GamessScriptValues& v) {
    const std::string& U = v.UnixFolder;
    const std::string& B = v.BaseName;
    TStringList l;
    l.Add("#!/bin/bash");
    l.Add("cd " + Q(U));
    l.Add("mkdir -pv " + Q(U + "/Vexel"));
    l.Add("mkdir -pv " + Q(U + "/scr/ff8.0"));
    l.Add("mkdir -pv " + Q(U + "/scr/ff8.1"));
    l.Add(Q(U + "/WINE/bin/wine") + " " + Q(U + "/" + v.ExeName) + " -osx -r -f  -i " + Q(U + "/input") +
          " -f -f -f -o " + Q(U + "/Vexel.out") + " -t " + Q(U + "/scr/") + " -np 2");
    l.Add(kKeepStatus);
    l.Add("cp " + Q(U + "/input") + " " + Q(U + "/Vexel/" + B + ".inp"));
    l.Add("cp " + Q(U + "/Vexel.out") + " " + Q(U + "/Vexel/" + B + ".out"));
    l.Add("cp " + Q(U + "/scr/ff8.0/PUNCH") + " " + Q(U + "/Vexel/" + B + ".pun"));
    if (v.SavedPointRun) l.Add("cp " + Q(U + "/scr/ff8.0/IRCDATA") + " " + Q(U + "/Vexel/" + B + ".irc"));
    l.Add(kExitStatus);
    return l;
}

// Works with names relative to the job folder, so the cd has to come first. The old PUNCH is
// renamed before the run: if the program writes none, the later cp fails instead of saving the
// earlier job's file under the new base name. IRCDATA and CIVECTR are moved aside for the same
// reason when the job uses them. On a first run the mv finds nothing and the script simply goes
// on.
TStringList FireflyLinuxScript(const GamessScriptValues& v) {
    const std::string& B = v.BaseName;
    TStringList l;
    l.Add("#!/bin/bash");
    l.Add("cd " + Q(v.UnixFolder));
    l.Add("rm -f Vexel.out_2");
    l.Add("rm -f PUNCH.OLD");
    l.Add("mv PUNCH PUNCH.OLD");
    if (v.SavedPointRun) {
        l.Add("rm -f IRCDATA.OLD");
        l.Add("mv IRCDATA IRCDATA.OLD");
    }
    if (v.GugaCiVectors) {
        l.Add("rm -f CIVECTR.OLD");
        l.Add("mv CIVECTR CIVECTR.OLD");
    }
    // The "./" makes bash take the program from the job folder rather than search PATH for it.
    l.Add(Q("./" + v.ExeName) + " > Vexel.out");
    l.Add(kKeepStatus);
    l.Add("mkdir -pv Vexel");
    l.Add("cp INPUT " + Q("./Vexel/" + B + ".inp"));
    l.Add("cp Vexel.out " + Q("./Vexel/" + B + ".out"));
    l.Add("cp PUNCH " + Q("./Vexel/" + B + ".pun"));
    // Vexel.out_2 is deleted at the start and made again only here, so its presence shows that the
    // program line has returned.
    l.Add("cp Vexel.out Vexel.out_2");
    if (v.SavedPointRun) l.Add("cp IRCDATA " + Q("./Vexel/" + B + ".irc"));
    l.Add(kExitStatus);
    return l;
}

TStringList GamessUsShellScript(const GamessScriptValues& v) {
    const std::string& U = v.UnixFolder;
    const std::string& B = v.BaseName;
    // The closing slash lets file names be appended directly: "scratch" gives
    // "./scratch/Vexel.dat", "/tmp/scr" gives "/tmp/scr/Vexel.dat".
    const std::string scratch = GamessScratchInScript(v.Userscr) + "/";
    TStringList l;
    l.Add("#!/bin/bash");
    l.Add("echo Gamess job created by " + Q(v.ProgramVersion));
    l.Add("cd " + Q(U));
    l.Add("rm -f Vexel.out_2");
    // The pattern stays outside the quotes so that the shell expands it.
    l.Add("rm -f " + Q(scratch) + "Vexel.*");
    // In bash ">&" sends both standard output and standard error to Vexel.out, so messages of
    // rungms itself land there too.
    l.Add("./rungms Vexel " + Q(v.ExeVer) + " " + Q(IntToStr(v.Cpus)) + " >& Vexel.out");
    l.Add(kKeepStatus);
    // The folder is looked for when the script is written, not when it runs; -p keeps a repeated
    // mkdir from failing.
    if (!Exists(v, U + "/Vexel")) l.Add("mkdir -pv Vexel");
    l.Add("cp Vexel.inp " + Q("./Vexel/" + B + ".inp"));
    l.Add("cp Vexel.out " + Q("./Vexel/" + B + ".out"));
    l.Add("cp " + Q(scratch + "Vexel.dat") + " " + Q("./Vexel/" + B + ".dat"));
    l.Add("cp Vexel.out Vexel.out_2");
    if (v.SavedPointRun) l.Add("cp " + Q(scratch + "Vexel.trj") + " " + Q("./Vexel/" + B + ".trj"));
    l.Add("echo Job Vexel.inp finished.");
    l.Add(kExitStatus);
    return l;
}

// Both paths of the cp are absolute, so the copy does not depend on the cd before it.
TStringList CopyOutShellScript(const GamessScriptValues& v) {
    const std::string& U = v.UnixFolder;
    return TStringList{"#!/bin/bash", "cd " + Q(U), "cp " + Q(U + "/Vexel.out") + " " + Q(U + "/CopyVexel.out")};
}

TStringList ChmodScript(const GamessScriptValues& v) {
    const std::string& U = v.UnixFolder;
    return TStringList{"#!/bin/bash", "chmod 775 " + Q(U + "/Vexel.sh"), "chmod 775 " + Q(U + "/CopyVexelOut.sh")};
}

// Gives the batch line, such as "C:", that makes the drive current. It has to precede cd, which
// without /d changes the folder on a drive but does not switch to that drive.
std::string Drive(const GamessScriptValues& v, const std::string& exe) {
    return ExtractFileDrive(ProgramPath(v.WinFolder, exe));
}

TStringList FireflyBatch(const GamessScriptValues& v) {
    const std::string& W = v.WinFolder;
    const std::string& B = v.BaseName;
    TStringList l;
    l.Add(Drive(v, v.ExeName));
    l.Add("cd \"" + W + "\"");
    l.Add("del PUNCH.OLD");
    l.Add("ren PUNCH PUNCH.OLD");
    if (v.SavedPointRun) {
        l.Add("del IRCDATA.OLD");
        l.Add("ren IRCDATA IRCDATA.OLD");
    }
    if (v.GugaCiVectors) {
        l.Add("del CIVECTR.OLD");
        l.Add("ren CIVECTR CIVECTR.OLD");
    }
    l.Add(BatchQuote(v.ExeName) + " > Vexel.out");
    if (!Exists(v, ProgramPath(W, "Vexel"))) l.Add("mkdir \"" + W + "\\Vexel\"");
    l.Add("copy INPUT \"Vexel\\" + B + ".inp\"");
    l.Add("copy Vexel.out \"Vexel\\" + B + ".out\"");
    l.Add("copy PUNCH \"Vexel\\" + B + ".pun\"");
    // The target needs no quotes because an accepted base name holds no blank.
    if (v.SavedPointRun) l.Add("copy IRCDATA Vexel\\" + B + ".irc");
    return l;
}

TStringList GamessUsBatch(const GamessScriptValues& v) {
    const std::string& W = v.WinFolder;
    const std::string& B = v.BaseName;
    TStringList l;
    l.Add(Drive(v, v.ExeName));
    l.Add("@echo off");
    l.Add("echo Gamess job created by " + v.ProgramVersion);
    // Empties each scratch folder of the earlier job or creates it. The check matters because del
    // acts on the current folder: with a missing folder the cd would fail and "del Vexel.*" would
    // hit whatever folder was current before.
    for (const char* sub : {"scr", "scratch", "tmp", "temp", "restart"}) {
        const std::string F = W + "\\" + sub;
        if (Exists(v, ProgramPath(W, sub))) {
            l.Add("cd \"" + F + "\"");
            l.Add("del Vexel.*");
        } else {
            l.Add("mkdir \"" + F + "\"");
        }
    }
    if (!Exists(v, ProgramPath(W, "auxdata"))) l.Add("mkdir \"" + W + "\\auxdata\"");
    // The loop may have left a scratch folder current, and the names from here on are relative to
    // the job folder.
    l.Add("cd \"" + W + "\"");
    // Without "call", cmd would not come back to this file after rungms.bat, and none of the
    // copies below would be made.
    l.Add("call rungms.bat Vexel.inp " + BatchQuote(v.ExeVer) + " " + IntToStr(v.Cpus) + " " +
          BatchQuote(W + "\\Vexel.out"));
    if (!Exists(v, ProgramPath(W, "Vexel"))) l.Add("mkdir \"" + W + "\\Vexel\"");
    l.Add("copy Vexel.inp \"Vexel\\" + B + ".inp\"");
    l.Add("copy Vexel.out \"Vexel\\" + B + ".out\"");
    l.Add("copy restart\\Vexel.dat \"Vexel\\" + B + ".dat\"");
    if (v.SavedPointRun) l.Add("copy restart\\Vexel.trj Vexel\\" + B + ".trj");
    l.Add("echo Job Vexel.inp finished.");
    return l;
}

TStringList CopyOutBatch(const GamessScriptValues& v, const std::string& exe) {
    return TStringList{Drive(v, exe), "cd \"" + v.WinFolder + "\"", "copy Vexel.out CopyVexel.out"};
}

}  // namespace

bool IsShellSet(GamessScriptSet set) {
    return set == GamessScriptSet::FireflyShell || set == GamessScriptSet::GamessUsShell;
}

bool IsFireflySet(GamessScriptSet set) {
    return set == GamessScriptSet::FireflyShell || set == GamessScriptSet::FireflyBatch;
}

GamessScriptSet ChooseGamessScriptSet(bool firefly, bool linux, bool wineskinApp, bool windowsExe) {
    // The Mac mode wins over the other flags. With linux and windowsExe both true and wineskinApp
    // false, shell is false and batch files are made.
    const bool shell = wineskinApp || (linux && !windowsExe);
    if (firefly) return shell ? GamessScriptSet::FireflyShell : GamessScriptSet::FireflyBatch;
    return shell ? GamessScriptSet::GamessUsShell : GamessScriptSet::GamessUsBatch;
}

// The last member of each entry becomes GamessScriptFile::Shell, which decides the line ends in
// GamessScriptBytes, so it has to agree with the kind of script.
std::vector<GamessScriptFile> GamessJobScripts(const GamessScriptValues& v, Log& log) {
    switch (v.Set) {
        case GamessScriptSet::FireflyShell:
            return {{"Vexel.sh", v.Mac ? FireflyMacScript(v) : FireflyLinuxScript(v), true},
                    {"CopyVexelOut.sh", CopyOutShellScript(v), true},
                    {"chmod.sh", ChmodScript(v), true}};
        case GamessScriptSet::GamessUsShell:
            return {{"Vexel.sh", GamessUsShellScript(v), true},
                    {"CopyVexelOut.sh", CopyOutShellScript(v), true},
                    {"chmod.sh", ChmodScript(v), true}};
        case GamessScriptSet::FireflyBatch:
            return {{"Vexel.bat", FireflyBatch(v), false}, {"CopyVexelOut.bat", CopyOutBatch(v, v.ExeName), false}};
        case GamessScriptSet::GamessUsBatch:
            log.Add("WinGamessExeVer: " + v.ExeVer);
            return {{"Vexel.bat", GamessUsBatch(v), false},
                    {"CopyVexelOut.bat", CopyOutBatch(v, v.ExeName), false}};
    }
    // Reached only when Set holds none of the four enumerators.
    return {};
}

// Reports the first unusable value only. Shell sets pass at once because their values are quoted,
// and the base name is left out because it was checked earlier.
std::string GamessBatchValueProblem(const GamessScriptValues& v) {
    if (IsShellSet(v.Set)) return "";
    const bool firefly = IsFireflySet(v.Set);
    // The entries point into v and live only for this call; the null pointer makes the loop skip
    // the version for Firefly, whose batch file does not use it.
    const std::pair<const char*, const std::string*> values[] = {
        {firefly ? "Firefly folder" : "GAMESS (US) folder", &v.WinFolder},
        {firefly ? "Firefly program" : "GAMESS (US) program", &v.ExeName},
        {"GAMESS (US) version", firefly ? nullptr : &v.ExeVer},
    };
    for (const auto& [what, value] : values) {
        if (value && !IsBatchSafe(*value))
            return std::string("The ") + what + " \"" + *value +
                   "\" cannot be written into a batch file: it holds a double quote, a percent sign or a control "
                   "character. The job files are not written.";
    }
    return "";
}

// Two shell lines a and b become "a\nb\n\n", and the same lines for a batch file "a\r\nb\r\n".
std::string GamessScriptBytes(const GamessScriptFile& file) {
    if (!file.Shell) return file.Lines.Text(LineBreak::CRLF);
    return file.Lines.Text(LineBreak::LF) + "\n";
}

// The "./" also keeps a folder name that starts with "-" from being read as an option by rm or cp.
// An empty text gives "./", the job folder itself.
std::string GamessScratchInScript(const std::string& userscr) {
    return !userscr.empty() && userscr[0] == '/' ? userscr : "./" + userscr;
}

// The comparison is exact, so the text has to be in capitals as listed. The result decides whether
// the scripts copy IRCDATA or Vexel.trj.
bool IsSavedPointRun(const std::string& runtyp) {
    return runtyp == "HESSIAN" || runtyp == "SADPOINT" || runtyp == "IRC" || runtyp == "RAMAN";
}

}  // namespace vexel
