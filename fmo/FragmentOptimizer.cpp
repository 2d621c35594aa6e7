/*
 * Optimises capped FMO fragments with GAMESS (US), one job at a time. Execute picks a single,
 * range or all run; SaveFragment turns the panel's options and the definer's charge into
 * Vexel.inp, and OptimizeFragment runs that input and hands the output to the reader. They must
 * run in that order, the second only after the first returned true, because they share the atom
 * lists in the job record and fixed file names in the job folder. AbortNextFragmentJob links the
 * steps: a failure or the abort button sets it, and a series looks at it before going on to the
 * next fragment.
 */
#include "fmo/FragmentOptimizer.h"

#include <filesystem>

#include "jobs/GamessJobRun.h"
#include "jobs/GamessJobScripts.h"
#include "jobs/JobRunner.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

namespace fs = std::filesystem;

ControlState Box(const std::string& caption, bool checked) {
    ControlState c = ControlOf(ControlKind::CheckBox, caption);
    c.Checked = checked;
    return c;
}

// The index must lie within the items, since the text is read through it without a check. It is
// read from c.Items because the parameter has been moved from by then.
ControlState ListOf(std::vector<std::string> items, int index) {
    ControlState c = ControlOf(ControlKind::List);
    c.Items = std::move(items);
    c.ItemIndex = index;
    c.Text = c.Items[static_cast<size_t>(index)];
    return c;
}

// The first item starts out chosen, so a new panel stands at hydrogen caps and a single fragment.
ControlState Radio(const std::string& caption, std::vector<std::string> items) {
    ControlState c = ControlOf(ControlKind::RadioGroup, caption);
    c.Items = std::move(items);
    c.ItemIndex = 0;
    return c;
}

// The Linux setting decides two things that must agree: the form of the job folder's path, and
// whether OptimizeFragment runs a bash script or only writes a batch file.
bool Shell(const FragmentRunEnv& env) { return env.ctx.settings.Linux; }

void SetExecute(FragmentOptimizer& o, bool enabled) { o.Controls.SetEnabled("Button4", enabled); }

// "Execute" comes back whatever ends a run, an exception included.
struct RunGuard {
    // A reference, so the optimizer must outlive the guard. The guard is a local at the top of the
    // three run functions, and so also covers the conversion error ChosenNumber can throw.
    FragmentOptimizer& o;
    explicit RunGuard(FragmentOptimizer& opt) : o(opt) {
        o.Running = true;
        SetExecute(o, false);
    }
    ~RunGuard() {
        o.Running = false;
        SetExecute(o, true);
    }
};

// The error_code forms keep a missing or locked file from throwing: the result is false, and the
// caller decides whether that matters. An earlier copy under the same name is overwritten.
bool CopyIfThere(const std::string& from, const std::string& to) {
    std::error_code ec;
    if (!fs::exists(from, ec)) return false;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

// Each job's files kept under the model's base name in the sub-folder "Vexel"; copied here, so
// that the model's file name never reaches the script.
void KeepCopies(const std::string& J, const std::string& scratch, const std::string& base, Log& log) {
    // None of these can serve as a file name; an unsaved model without a name, for example, gives
    // an empty base.
    if (base.empty() || base == "." || base == "..") return;
    std::error_code ec;
    fs::create_directories(J + "/Vexel", ec);
    const std::string to = J + "/Vexel/" + base;
    // Only the input and the output count for the message below; the result of copying the .dat
    // file is dropped.
    const bool copied = CopyIfThere(J + "/Vexel.inp", to + ".inp") && CopyIfThere(J + "/Vexel.out", to + ".out");
    CopyIfThere(scratch + "/Vexel.dat", to + ".dat");
    if (!copied) log.Add("### The job's files could not be copied into " + J + "/Vexel. ###");
}

// A text that is no number ends the run with the conversion's error.
int ChosenNumber(const ControlModel& m, const char* box) { return StrToInt(Trim(m.Text(box))); }

void StopMessage(FragmentRunEnv& env, int fragment) {
    env.ctx.prompts.Message("Optimization has stopped at Fragment #" + IntToStr(fragment) + "\r\nCheck " +
                            FragmentJobFolder(env) + "/Vexel.out.");
}

// The fragment step of the range and all runs.
void FragmentStep(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env, int f) {
    // SaveFragment reads the charge from Edit1, not from FMO_Charge, so the definer's controls and
    // the atom membership must be set to fragment f before step 5.
    ControlModel& m = d.Controls;
    FmoState& fmo = d.env.frag.fmo;
    Molecule& mol = d.env.mol();
    // Fragment numbers start at 1 and the lists at 0. The lists may be shorter than the number of
    // fragments, hence the size checks with fallbacks of "0" and an empty name.
    const size_t k = static_cast<size_t>(f - 1);
    // 1.
    m.SetItemIndex("ComboBox9", f - 1);
    // From and To are the same number, so local structure 1 holds exactly this fragment.
    d.env.ls.LSV_FromFrag[0] = f;
    d.env.ls.LSV_ToFrag[0] = f;
    m.SetItemIndex("ComboBox10", f - 1);
    // 2.
    m.SetText("Edit1", k < fmo.FMO_Charge.size() ? IntToStr(fmo.FMO_Charge[k]) : "0");
    m.SetText("Edit2", k < fmo.FMO_FragName.size() ? fmo.FMO_FragName[k] : "");
    // 3.
    RebuildMembership(mol.FragMem[0], mol.MaxAtmNum, mol.FMO_Frag, f, f);
    // 4.
    if (d.env.MoveSelectedAtomsToCenter) d.env.MoveSelectedAtomsToCenter(1);
    if (d.env.Paint) d.env.Paint();
    // 5.
    if (SaveFragment(o, d, env)) OptimizeFragment(o, env);
}

// The fragments a range or all run may use; "No FMO fragment" when there are none (the panel
// that made them has closed).
int FragmentsOrRefuse(LocalStructureDefiner& d, FragmentRunEnv& env) {
    const int usable = UsableFragmentCount(d.env.frag);
    if (usable < 1) env.ctx.prompts.Message("No FMO fragment");
    return usable;
}

// The flag is tested before a fragment is begun, so a running job is finished first. With
// fragments 2 to 5 and the flag set during 3, the loop stops at f = 4 and the message names
// lastRun, 3, whose output is the one still in Vexel.out.
void RunFragments(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env, int first, int last) {
    int lastRun = first;
    for (int f = first; f <= last; ++f) {
        if (o.job.AbortNextFragmentJob) {
            StopMessage(env, lastRun);
            return;
        }
        FragmentStep(o, d, env, f);
        lastRun = f;
    }
}

}  // namespace

FragmentOptimizer::FragmentOptimizer() {
    ControlModel& m = Controls;
    m.Add("CheckBox7", Box("Freeze Non-Hydrogen", true));
    m.Add("Label20", ControlOf(ControlKind::Label, "( Fractioning atoms are always freezed during optimization. )"));
    m.Add("Label10", ControlOf(ControlKind::Label, "Opttol 10**-"));
    // Index 2 selects "3", so the default tolerance reads 10**-3.
    m.Add("ComboBox17", ListOf({"5", "4", "3"}, 2));
    m.Add("Label19", ControlOf(ControlKind::Label, "Basis Set"));
    m.Add("ComboBox18", ListOf({"PM3", "STO-3G", "3-21G", "6-31G", "6-31G*", "6-31+G*"}, 0));
    m.Add("Label22", ControlOf(ControlKind::Label, "Mult"));
    m.Add("ComboBox19", ListOf({"1", "2", "3"}, 0));
    m.Add("CheckBox12", Box("MP2", false));
    m.Add("RadioGroup3", Radio(" Dangling atoms are capped with ", {"Hydrogen Atom", "CH3 and CONH2 / SCH3"}));
    m.Add("RadioGroup2",
          Radio(" Which to be minimized? ", {"Single Fragment", "A Range Of Fragments", "All The Fragments"}));
    m.Add("Label23", ControlOf(ControlKind::Label, "To specify the fragment,"));
    m.Add("Label24", ControlOf(ControlKind::Label, "use [ From Frag.# ] and [ To Frag.# ]"));
    m.Add("Label25", ControlOf(ControlKind::Label, "ComboBox in "));
    m.Add("Label30", ControlOf(ControlKind::Label, "LS Viewer 1."));
    m.Add("Button4", ControlOf(ControlKind::Button, "Execute", false));
    m.Add("Button5", ControlOf(ControlKind::Button, "Abort Next Job", false));
    m.Add("Label21", ControlOf(ControlKind::Label, "----- Do not close this panel while executing job. -----"));
    // The handler keeps this object's address, which is why the class cannot be copied. Button4 is
    // not bound here because Button4Click also needs the definer and the run environment, which
    // the constructor does not have.
    m.OnClick("Button5", [this] { Button5Click(*this); });
}

FragmentInputOptions FragmentInputOptionsOf(const ControlModel& m) {
    FragmentInputOptions o;
    o.FreezeNonHydrogen = m.Checked("CheckBox7");
    // Item 1 is the choice of CH3 and CONH2 / SCH3 caps; item 0, or no choice, means hydrogen
    // caps.
    o.GroupCaps = m.ItemIndex("RadioGroup3") == 1;
    o.Opttol = m.Text("ComboBox17");
    o.BasisIndex = m.ItemIndex("ComboBox18");
    o.MultIndex = m.ItemIndex("ComboBox19");
    o.Mult = m.Text("ComboBox19");
    o.Mp2 = m.Checked("CheckBox12");
    return o;
}

std::string FragmentJobFolder(const FragmentRunEnv& env) {
    return GamessUsJobFolder(env.ctx.settings, env.jobs, Shell(env));
}

bool SaveFragment(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env) {
    const FragmentInputOptions options = FragmentInputOptionsOf(o.Controls);
    const std::string charge = d.Controls.Text("Edit1");
    const std::string& memory = env.ctx.settings.memory;
    // The values are checked before anything is built, so a refused one leaves the atom lists and
    // the input of the last fragment as they were.
    if (const std::string problem = FragmentInputProblem(charge, options, memory); !problem.empty()) {
        env.ctx.prompts.Message(problem);
        return false;
    }
    o.input = BuildCappedFragment(env.ctx.mol, o.job, options, Trim(charge), Trim(memory));
    if (o.job.FragmentXRef.Empty()) {  // the fragmentation is gone: an input without atoms
        env.ctx.prompts.Message("No FMO fragment");
        return false;
    }
    const std::string path = FragmentJobFolder(env) + "/Vexel.inp";
    std::string error;
    if (!WriteFileAtomically(path, CappedFragmentBytes(o.input), &error)) {
        env.ctx.prompts.Message("Cannot write " + path + ": " + error);
        return false;
    }
    if (env.ctx.menu.Verbose1.Checked) {
        // These names carry no folder, so the lists land in the program's current directory and
        // not beside Vexel.inp. The next fragment overwrites them.
        o.job.FragmentXRef.SaveToFile("XRef.txt");
        o.job.IfreezList.SaveToFile("FreezeList.txt");
        o.job.LSFragmentAtoms.SaveToFile("CapAtoms.txt");
    }
    return true;
}

TStringList FragmentJobShellScript(const std::string& J, const std::string& exeVer) {
    TStringList l;
    l.Add("#!/bin/bash");
    l.Add("echo " + ShellQuote(std::string("GAMESS (US) job created by ") + ProgramVersion));
    l.Add("cd " + ShellQuote(J));
    // In bash, >& sends both normal output and errors to Vexel.out, the file that is later read
    // back.
    l.Add("./rungms Vexel " + ShellQuote(exeVer) + " " + ShellQuote("1") + " >& Vexel.out");
    // The status must be taken directly after rungms, because the echo that follows would replace
    // $? with its own. The last line passes it on as the script's result.
    l.Add("vexel_status=$?");
    l.Add("echo Job Vexel.inp finished.");
    l.Add("exit $vexel_status");
    return l;
}

TStringList FragmentJobBatchFile(const std::string& W, const std::string& exeName, const std::string& exeVer,
                                 const std::string& base, const std::function<bool(const std::string&)>& dirExists) {
    // An empty dirExists counts as "no such folder", so the lines can also be made without looking
    // at a disk.
    auto exists = [&](const std::string& sub) { return dirExists && dirExists(ProgramPath(W, sub)); };
    TStringList l;
    // In cmd.exe a plain cd does not change the current drive, so the drive is switched before the
    // cd lines.
    l.Add(ExtractFileDrive(ProgramPath(W, exeName)));
    l.Add("@echo off");
    l.Add(std::string("echo GAMESS (US) job created by ") + ProgramVersion);
    if (exists("scr")) {
        // The folder scr comes first because it is the one that was tested. A cd to a missing
        // folder leaves cmd where it was, and the del after it then acts on the folder reached
        // before.
        for (const char* sub : {"scr", "scratch", "tmp", "temp", "restart"}) {
            l.Add("cd \"" + W + "\\" + sub + "\"");
            l.Add("del Vexel.*");
        }
    } else {
        l.Add("mkdir \"" + W + "\\scr\"");
    }
    l.Add("cd \"" + W + "\"");
    // Without "call", cmd would not come back from rungms.bat and the copy lines below would not
    // run. The cd before it matters too, as rungms.bat and the copied files are named relative to
    // W.
    l.Add("call rungms.bat Vexel " + exeVer + " 1 0 " + W + "\\Vexel.out");
    if (!exists("Vexel")) l.Add("mkdir \"" + W + "\\Vexel\"");
    l.Add("copy Vexel.inp \"Vexel\\" + base + ".inp\"");
    l.Add("copy Vexel.out \"Vexel\\" + base + ".out\"");
    l.Add("copy scr\\Vexel.dat \"Vexel\\" + base + ".dat\"");
    l.Add("echo Job Vexel.inp finished.");
    return l;
}

// Of the early returns, only the one for a job that did not start leaves AbortNextFragmentJob
// alone; the others set it and so end a range or all run.
void OptimizeFragment(FragmentOptimizer& o, FragmentRunEnv& env) {
    Log& log = env.ctx.log;
    // 1.
    env.jobs.RunIsOptimize = true;
    // The job state is shared with other kinds of run, so their flags are cleared to leave
    // optimisation as the only run type.
    env.jobs.RunIsEnergy = env.jobs.RunIsHessian = env.jobs.RunIsIRC = false;
    // The same run type again, in the record that ParseGamessOutput4FMOFrag gets.
    o.job.RunIsOptimize = true;
    o.job.RunIsCheck = true;
    o.job.IsGamessUSOutput = true;
    o.job.RefreshLocalStructureViewers = env.RefreshLocalStructureViewers;
    // 2.
    const std::string base = ChangeFileExt(ExtractFileName(env.ctx.mol.CurrentFileName), "");
    const std::string J = FragmentJobFolder(env);
    // 3. The Windows form is written for another machine and never run here.
    if (!Shell(env)) {
        const TStringList bat = FragmentJobBatchFile(J, env.ctx.settings.WinGamessExeName, env.WinGamessExeVer, base,
                                                     [](const std::string& p) { return DirectoryExists(p); });
        std::string bytes;
        // Batch files take CR LF line ends; the bash script below gets LF alone, since bash would
        // take a CR as part of the last word of a line.
        for (const std::string& line : bat.Lines()) bytes += line + "\r\n";
        WriteJobScript(J + "/Vexel.bat", bytes, false);
        env.ctx.prompts.Message("Vexel.bat is written for a Windows machine; it cannot be run here. Turn the Linux "
                                "mode on to run the job.");
        // Stops a series after its first fragment: going on would overwrite Vexel.inp with the
        // next fragment before the batch file could be used.
        o.job.AbortNextFragmentJob = true;
        return;
    }
    const std::string scratch = GamessScratchFolder(J, env.ctx.settings.USERSCR);
    // An output or scratch file of the previous fragment must never be read as this one's.
    if (!RemoveEarlierOutputs(log, {J + "/Vexel.out", scratch + "/Vexel.dat"})) {
        o.job.AbortNextFragmentJob = true;
        return;
    }
    const TStringList script = FragmentJobShellScript(J, env.WinGamessExeVer);
    std::string bytes;
    for (const std::string& line : script.Lines()) bytes += line + "\n";
    std::string error;
    if (!WriteJobScript(J + "/Vexel.sh", bytes, true, &error)) {
        log.Add("### Cannot write " + J + "/Vexel.sh: " + error + " ###");
        o.job.AbortNextFragmentJob = true;
        return;
    }
    // 5 to 7.
    WaitedJob run{.Process = ShellScriptRun(env.Shell, J + "/Vexel.sh", J),
                  .Running = &env.jobs.JobRunning,
                  .WhileWaiting = env.WhileWaiting,
                  .Announce = [&log] { log.Add("Fragment Optimization has started."); },
                  .FinishedLine = "Calculation has finished."};
    const ProcessResult r = RunJobWaiting(run, log);
    if (!r.Started) return;  // the next fragment is tried all the same
    // The copies are made before the output is judged, so the files of a run that failed are kept
    // as well.
    KeepCopies(J, scratch, base, log);
    if (!HasBegunLine(J + "/Vexel.out")) {
        log.Add("### " + J + "/Vexel.out shows no begun GAMESS run: nothing is read back and the model is kept. ###");
        o.job.AbortNextFragmentJob = true;
        return;
    }
    ParseGamessOutput4FMOFrag(env.ctx, o.job, J + "/Vexel.out");
}

void Button4Click(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env) {
    // Keeps a second click from starting another run while one is waiting for its job.
    if (o.Running) return;
    const int kind = o.Controls.ItemIndex("RadioGroup2");
    // Aborting acts between jobs, so the button is enabled for a series and not for a single
    // fragment.
    if (kind != 0) o.Controls.SetEnabled("Button5", true);
    // Cleared before the run, or an abort or failure left from an earlier run would stop a series
    // before its first fragment.
    o.job.AbortNextFragmentJob = false;
    if (kind == 1)
        OptimizeRangeOfFragments(o, d, env);
    else if (kind == 2)
        OptimizeAllTheFragment(o, d, env);
    else
        OptimizeSpecifiedFragment(o, d, env);
}

// Does not touch the running job; RunFragments sees the flag when that job is over.
void Button5Click(FragmentOptimizer& o) {
    o.job.AbortNextFragmentJob = true;
    o.Controls.SetEnabled("Button5", false);
}

void OptimizeSpecifiedFragment(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env) {
    RunGuard guard(o);
    // No count of fragments is taken here: SaveFragment refuses by itself when the capped fragment
    // has no atoms.
    if (SaveFragment(o, d, env)) OptimizeFragment(o, env);
}

void OptimizeRangeOfFragments(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env) {
    RunGuard guard(o);
    ControlModel& m = d.Controls;
    const int usable = FragmentsOrRefuse(d, env);
    if (usable < 1) return;
    // 1.
    int a = ChosenNumber(m, "ComboBox9"), b = ChosenNumber(m, "ComboBox10");
    // The boxes may be in either order and beyond the usable count. From 7 and To 3 with 5 usable
    // fragments become 3 to 7, then 3 to 5. From 8 and To 9 become 8 to 5, an empty range, which
    // ends the run without a message.
    if (a > b) std::swap(a, b);
    a = std::max(a, 1);
    b = std::min(b, usable);
    if (a > b) return;
    // 2.
    m.SetChecked("CheckBox2", true);
    m.SetItemIndex("ComboBox9", a - 1);
    m.SetItemIndex("ComboBox10", a - 1);
    if (d.env.MoveSelectedAtomsToCenter) d.env.MoveSelectedAtomsToCenter(1);
    if (d.env.Paint) d.env.Paint();
    // 3.
    RunFragments(o, d, env, a, b);
}

void OptimizeAllTheFragment(FragmentOptimizer& o, LocalStructureDefiner& d, FragmentRunEnv& env) {
    RunGuard guard(o);
    ControlModel& m = d.Controls;
    const int usable = FragmentsOrRefuse(d, env);
    if (usable < 1) return;
    m.SetChecked("CheckBox2", true);
    m.SetItemIndex("ComboBox9", 0);
    // FragmentStep selects item f - 1 of ComboBox9, so the run must not go past the items of that
    // box even when more fragments are usable.
    RunFragments(o, d, env, 1, std::min(m.ItemCount("ComboBox9"), usable));
}

}  // namespace vexel
