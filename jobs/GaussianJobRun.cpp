#include "jobs/GaussianJobRun.h"

#include <cstdlib>

#include "jobs/GamessOptionRules.h"
#include "jobs/GamessOptionsOpening.h"
#include "jobs/JobRunner.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "settings/ProgramPaths.h"

namespace vexel {

const char* const kGaussExedirMessage =
    "*** Environment Variable GAUSS_EXEDIR is empty. ***\r\n"
    "To change the environment variables, follow the instructions below.\r\n"
    "  \r\n"
    "In Windows XP :\r\n"
    "  1.  Right-click My Computer, and then click Properties.\r\n"
    "  2.  Click the Advanced tab.\r\n"
    "  3.  Click Environment variables.\r\n"
    "  4.  Click one the following options, for either a user or a\r\n"
    "      system variable:\r\n"
    "  5.  Click New to add a new variable name and value.\r\n"
    "  \r\n"
    "  Although the change is usually effective immediately,\r\n"
    "  sometimes not. So, please restart the system.\r\n"
    "  \r\n"
    "In Windows 98SE, or ME:\r\n"
    "  Write a batch command in autoexec.bat and restart the system.\r\n"
    "  For example:    set GAUSS_EXEDIR=c:\\G03W";

namespace {

std::string EnvironmentValue(const GaussianInputEnv& env, const std::string& name) {
    if (env.Environment) return env.Environment(name);
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}

bool ModelPresent(const Molecule& mol) { return mol.MaxAtmNum >= 1 && mol.ModelLoaded; }

void StartedLines(Log& log) {
    log.Add("*** Gaussian job has started ***");
    log.Add("As the job has been executed as an independent process,");
    log.Add("you can quit Vexel before the end of the calculation.");
}

// 4: the job folder is the job file's; the script runs the checked executable there.
void RunOnLinux(GaussianInputForm& f, const std::string& executable) {
    GaussianInputEnv& env = f.env;
    const std::string& jobFile = env.gauss.GaussianJobFileName;
    const std::string base = ChangeFileExt(ExtractFileName(jobFile), "");
    // The base name goes into the script: a name a shell could read as more is refused.
    if (!IsSafeBaseName(base)) {
        env.prompts.Message("\"" + base + "\" cannot be the base name of a job that is run.\r\n" + kBaseNameRule);
        return;
    }
    const std::string folder = ExcludeTrailingPathDelimiter(UnixFolder(ExtractFileDir(jobFile)));
    if (!RemoveEarlierOutputs(env.log, {ProgramPath(folder, base + ".log")})) return;
    const std::string script = ProgramPath(folder, "Vexel.sh");
    std::string error;
    if (!WriteJobScript(script, GaussianShellScript(executable, base), true, &error)) {
        env.prompts.Message("The job script " + script + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
        return;
    }
    if (StartJob(ShellScriptRun(env.Shell, script, folder), env.log)) StartedLines(env.log);
}

// 5: written for a Windows machine, not run here.
void WriteForWindows(GaussianInputForm& f, bool runForm) {
    GaussianInputEnv& env = f.env;
    const Settings& s = env.settings;
    const GaussianJobState& g = env.gauss;
    for (const std::string* value : {&s.GaussianBase, &s.GaussianExeName, &g.GaussianJobFileName, &g.GaussianOutFileName})
        if (!IsBatchSafe(*value)) {
            env.prompts.Message("\"" + *value + "\" holds a character a batch file cannot carry (\" or %): "
                                "\"Vexel.bat\" is not written.");
            return;
        }
    const std::string batch = ProgramPath(s.GaussianBase, "Vexel.bat");
    std::string error;
    if (!WriteJobScript(batch, GaussianBatchFile(s, g.GaussianJobFileName, g.GaussianOutFileName, runForm), false,
                        &error)) {
        env.prompts.Message("The batch file " + batch + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
        return;
    }
    env.prompts.Message("Linux-WINE Mode is off: \"Vexel.bat\" is written for a Windows machine in " + s.GaussianBase +
                        " and is not run here.");
}

}  // namespace

std::string GaussianShellScript(const std::string& executable, const std::string& baseName) {
    return ShellQuote(executable) + " " + ShellQuote(baseName) + "\n";
}

std::string GaussianBatchFile(const Settings& s, const std::string& jobFile, const std::string& outFile, bool runForm) {
    std::string second = runForm ? s.GaussianExeName + " -run -inp=\"" + jobFile + "\" -out=\"" + outFile + "\""
                                 : s.GaussianExeName + " \"" + jobFile + "\" \"" + outFile + "\"";
    return "set path=\"" + s.GaussianBase + "\"\r\n" + second + "\r\n";
}

void Button3Click(GaussianInputForm& f) {
    GaussianInputEnv& env = f.env;
    const Settings& s = env.settings;
    // 1: only a file this click wrote is run, never one of an earlier write.
    if (!f.SaveAsGJF()) return;
    // 2
    if (!s.Linux && EnvironmentValue(env, "GAUSS_EXEDIR").empty()) env.prompts.Message(kGaussExedirMessage);
    // 3
    bool runForm = false;
    if (!s.Linux) {
        runForm = ContainsText(s.GaussianExeName, "w");
        if (!runForm)
            env.prompts.Message(
                "The use of g03w.exe/g98w.exe is highly recommended.\r\n"
                "Please change \"GaussianExeName\" in Vexel.ini to g03w.exe/g98w.exe\r\n"
                "and restart Vexel.");
    }
    // 4.1, 5.1
    const std::string executable = ProgramPath(s.GaussianBase, s.GaussianExeName);
    if (!FileExists(executable)) {
        env.prompts.Message(executable + " does NOT exist.");
        return;
    }
    // 4.2, 5.2
    if (!ModelPresent(env.mol)) return;
    if (s.Linux)
        RunOnLinux(f, executable);
    else
        WriteForWindows(f, runForm);
}

}  // namespace vexel
