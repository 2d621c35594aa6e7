// "Execute Calculation" of the "MOPAC Input Options" window: the names checked, the outputs of an
// earlier run removed, "Vexel.dat" and the job written into the MOPAC folder, MOPAC run as a
// waited child or on its own, and this run's "Vexel.out" read back only when it holds a
// finished job with a geometry.
#include "jobs/JobRunner.h"
#include "jobs/MopacInputForm.h"
#include "model/ModelContext.h"
#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "results/MopacOutputReader.h"
#include "settings/ProgramLocations.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

bool HasDoneLine(const TStringList& lines) {
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (ContainsText(lines[i], "== MOPAC DONE ==")) return true;
    return false;
}

// MOPAC's own words on why it stopped: the lines of its error box.
void LogMopacErrors(const TStringList& lines, Log& log) {
    int shown = 0;
    for (const std::string& l : lines) {
        if (shown >= 5) break;
        if (ContainsText(l, "ERROR") || ContainsText(l, "UNRECOGNIZED") || ContainsText(l, "ABNORMAL")) {
            log.Add(Trim(l));
            ++shown;
        }
    }
}

}  // namespace

bool MopacOutputUsable(const std::string& path, std::string& why) {
    if (!FileExists(path)) {
        why = "MOPAC wrote no " + ExtractFileName(path);
        return false;
    }
    TStringList lines;
    if (!lines.TryLoadFromFile(path)) {
        why = ExtractFileName(path) + " cannot be read";
        return false;
    }
    if (!HasDoneLine(lines)) {
        why = ExtractFileName(path) + " holds no \"== MOPAC DONE ==\": the job did not end normally";
        return false;
    }
    Log quiet;
    const MopacGeneration g = RecogniseMopacGeneration(lines, quiet);
    const int title = g.Found ? MopacTitleLine(lines) : -1;
    if (title < 0 || !MopacGeometryTest(lines, title, g)) {
        why = ExtractFileName(path) + " holds no \"CARTESIAN COORDINATES\" block to read";
        return false;
    }
    return true;
}

void MopacInputForm::Button1Click() {
    const Settings& st = env.settings;
    // 1
    const std::string base = Trim(Controls.Text("Edit4"));
    if (base.empty()) {
        env.prompts.Message(kNoBaseName);
        return;
    }
    if (env.mol.MaxAtmNum < 1) return;
    if (env.Running && *env.Running) return;  // one job at a time
    // The base name names the archive copies in the script: a name a shell could read as more
    // is refused before anything is written.
    if (!IsSafeBaseName(base)) {
        env.prompts.Message("\"" + base +
                            "\" cannot be the base file name of a MOPAC job: use letters, digits and \"._-+\" "
                            "only, not starting with a dot or a \"-\".");
        return;
    }
    // Work files go into the MOPAC folder; a system folder (/usr/bin) cannot take them.
    if (!WorkFolderWritable(st.MOPACBase)) {
        env.prompts.Message("The MOPAC folder " + st.MOPACBase +
                            " cannot be written: nothing is written. Set MOPACBase (\"Preferences > External "
                            "Programs\") to a folder of your own: MOPAC is looked for there and then on PATH.");
        return;
    }
    // Looked for again: it may have gone since the window opened.
    const std::string program = st.Linux ? MopacExecutable(st) : std::string();
    if (st.Linux && program.empty()) {
        env.prompts.Message("The MOPAC executable \"" + st.MOPACExeName + "\" is found neither in " + st.MOPACBase +
                            " nor on PATH: nothing is written.");
        return;
    }
    if (!st.Linux) {
        for (const std::string* v : {&st.MOPACBase, &st.MOPACExeName, &base})
            if (!IsBatchSafe(*v)) {
                env.prompts.Message("\"" + *v + "\" holds a character a batch file cannot carry (\" or %): "
                                    "\"Vexel.bat\" is not written.");
                return;
            }
    }
    // 2
    if (!MakeMOPACInput()) return;
    Controls.SetEnabled("Button1", false);
    RunJob(base, program);
    // 5: the window closes after every run, whether or not it started.
    Controls.SetEnabled("Button1", true);
    FormClose();
}

void MopacInputForm::RunJob(const std::string& base, const std::string& program) {
    const Settings& st = env.settings;
    const std::string& folder = st.MOPACBase;
    const std::string input = ProgramPath(folder, "Vexel.dat");
    const std::string output = ProgramPath(folder, "Vexel.out");
    MopacJobNames names{folder, st.MOPACExeName, env.MOPACDrive, base,
                        DirectoryExists(ProgramPath(folder, MopacArchiveFolder(st.MOPACExeName))), program};
    // An output of an earlier run never passes for this one's, whatever the job then does.
    std::vector<std::string> earlier = {output};
    if (MopacIs606(st.MOPACExeName)) earlier.push_back(ProgramPath(folder, "FOR006"));
    if (!RemoveEarlierOutputs(env.log, earlier)) return;
    std::string error;
    if (!WriteJobScript(input, s.Text(st.Linux ? LineBreak::LF : LineBreak::CRLF), false, &error)) {
        env.prompts.Message(input + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
        return;
    }
    // 3: with the Linux mode off the job is prepared for a Windows machine only.
    if (!st.Linux) {
        const std::string batch = ProgramPath(folder, "Vexel.bat");
        if (!WriteJobScript(batch, MopacBatchFile(names), false, &error)) {
            env.prompts.Message(batch + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
            return;
        }
        env.prompts.Message("Linux-WINE Mode is off: \"Vexel.bat\" is written for a Windows machine in " + folder +
                            " and is not run here.");
        return;
    }
    const std::string script = ProgramPath(folder, "Vexel.sh");
    if (!WriteJobScript(script, MopacShellScript(names), true, &error)) {
        env.prompts.Message(script + " cannot be written." + (error.empty() ? "" : "\r\n" + error));
        return;
    }
    const ProcessOptions process = ShellScriptRun(env.Shell, script, folder);
    // 4
    if (Controls.ItemIndex("RadioGroup1") == 1) {
        if (StartJob(process, env.log)) env.log.Add("*** MOPAC has started. ***");
        return;
    }
    Controls.SetEnabled("Button2", false);
    env.session.MopacJobLaunched = true;
    WaitedJob job;
    job.Process = process;
    job.Running = env.Running;
    job.WhileWaiting = env.WhileWaiting;
    job.Announce = [this] { env.log.Add("*** MOPAC has started. ***"); };
    job.FinishedLine = "... finished.";
    const ProcessResult r = RunJobWaiting(job, env.log);
    if (r.Started) ReadBack();
    Controls.SetEnabled("Button2", true);
}

// The read-back of a child run, through the MOPAC reader's hook with CurrentFileName swapped.
bool MopacInputForm::ReadBack() {
    const std::string output = ProgramPath(env.settings.MOPACBase, "Vexel.out");
    std::string why;
    if (!MopacOutputUsable(output, why)) {
        env.log.Add("*** " + why + ": the model is kept. ***");
        TStringList lines;
        if (lines.TryLoadFromFile(output)) LogMopacErrors(lines, env.log);
        return false;
    }
    if (!env.session.LoadMopacOptimizedGeometry) {
        env.log.Add(std::string(kNoReader) + ": the model is kept.");
        return false;
    }
    Molecule& mol = env.mol;
    const std::string kept = mol.CurrentFileName;
    mol.CurrentFileName = output;
    env.session.LoadMopacOptimizedGeometry();
    mol.CurrentFileName = kept;
    ModelContext ctx{mol, env.settings, env.menu, env.session, env.log, env.prompts, env.view};
    SetCaptionFromFileName(ctx, kept);
    return true;
}

}  // namespace vexel
