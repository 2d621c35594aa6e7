/*
 * Turns the model into the input files of a TINKER MM3 optimisation, runs the optimiser or writes
 * a Windows batch file for it, and takes the optimised structure back as the model. Tinker1Click
 * drives this: MakeMM3Input types the atoms and writes the coordinate and key files, then
 * RunOptimiser passes a TinkerProgramRun to RunTinkerProgram, which calls back into
 * ParseTinkerOutput. The session flag TinkerJobStarted links the steps: RunOptimiser sets it,
 * ParseTinkerOutput reads it and a guard in Tinker1Click clears it. TinkerArguments and
 * TinkerRunLine spell the same command twice, so a change to one belongs in the other too.
 */
#include "jobs/TinkerMm3.h"

#include <algorithm>
#include <utility>

#include "jobs/GamessInputData.h"
#include "jobs/Mm3Types.h"
#include "jobs/TinkerRunner.h"
#include "model/ConRecColumns.h"
#include "model/LoadServices.h"
#include "model/PdbLoader.h"
#include "model/TinkerXyzReader.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "settings/ProgramFolders.h"
#include "settings/ProgramPaths.h"

namespace vexel {

// A const at namespace scope has internal linkage by default; the extern declaration in the header
// is what lets other units use this text.
const char* const kIsolatedAtomMessage =
    "  ******** WARNING:  There is an isolated atom. ********\r\n\r\nTo execute TINKER-MM3 calculation, make a bond to "
    "the atom.";

namespace {

// The MM3 road's names of the shared TINKER job files.
constexpr const char* kInput = kTinkerXyz;
constexpr const char* kKey = kTinkerKey;
constexpr const char* kBatch = "Vexel.bat";

std::string WorkFile(const Settings& s, const char* name) { return TinkerWorkFile(s, name); }

// The batch file is written only with Linux off, so this choice also gives it CR LF.
LineBreak WorkFileLineBreak(const Settings& s) { return s.Linux ? LineBreak::LF : LineBreak::CRLF; }

// The three optimisers TINKER names, by the exact file name.
enum class Optimiser { Minimize, Optimize, Newton };

// The comparison is exact, so "Newton.exe" with a capital N counts as Minimize and gets its single
// criterion 0.1.
Optimiser OptimiserOf(const std::string& name) {
    if (name == "optimize.exe" || name == "optimize") return Optimiser::Optimize;
    if (name == "newton.exe" || name == "newton") return Optimiser::Newton;
    return Optimiser::Minimize;  // "minimize" and any other name
}

// A failed write becomes a Worksheet line and false instead of an exception, so MakeMM3Input can
// still try its second file.
bool SaveWorkFile(ModelContext& ctx, const TStringList& lines, const std::string& path) {
    try {
        lines.SaveToFile(path, WorkFileLineBreak(ctx.settings));
        return true;
    } catch (const std::exception& e) {
        ctx.log.Add("### " + path + " cannot be written: " + e.what() + " ###");
        return false;
    }
}

// Step 2: an atom without a bond has no partner in its own ConRec column.
bool HasIsolatedAtom(const Molecule& mol) {
    // A negative MaxAtmNum cast to size_t would become a huge count, so it is raised to 0 first.
    // The smaller of count and array length keeps the index inside AtomSerial.
    const size_t atoms = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSerial.size());
    for (size_t i = 0; i < atoms; ++i)
        if (OwnConRecEntry(mol, mol.AtomSerial[i], 1) == 0) return true;
    return false;
}

// Steps 4 and 5: the header and one line per bonded atom.
TStringList CoordinateLines(const Molecule& mol, const std::vector<int32_t>& types) {
    TStringList lines;
    // The same title as the GAMESS input's: a line break of the file name stays on this line.
    lines.Add(Format("%6d  ", mol.MaxAtmNum) + DataTitleLine(mol.CurrentFileName));
    // The index runs over the types and is used on the model's arrays as well; MakeMM3Input calls
    // this only after checking that there are MaxAtmNum types.
    for (size_t i = 0; i < types.size(); ++i) {
        const int32_t serial = mol.AtomSerial[i];
        // The widths fix the columns LooksLikeTinkerXyz tests: serial in 1 to 6, symbol in 8 and
        // 9, then x from column 12, y from 24 and z from 36, followed by the type in 48 to 53.
        std::string line = Format("%6d %2s  %12.6f%12.6f%12.6f%6d", serial, mol.AtomSymbol[i], mol.AtomX[i], mol.AtomY[i],
                                  mol.AtomZ[i], types[i]);
        int written = 0;
        for (int row = 1; row <= 4; ++row) {
            const int32_t partner = OwnConRecEntry(mol, serial, row);
            // The first 0 ends the partner list, and more than four partners are not written. A
            // methane carbon gets four numbers, each of its hydrogens one.
            if (partner == 0) break;
            line += Format("%6d", partner);
            ++written;
        }
        // An atom without a partner gets no line, and the header's count would then be too high.
        // MakeMM3Input turns such models away before it comes to this.
        if (written > 0) lines.Add(line);
    }
    return lines;
}

// The text written around a missing result of a menu-started run.
const char* const kPossibleReasons[] = {
    "***************** Possible Reasons ****************",
    "[1] Some required potential energy ",
    "     parameters may not be defined in mm3.prm.",
    "  ",
    "[2] If mm3.prm is O.K., ",
    "     then check the parameter \"Tinker5\" in Vexel.ini",
    "     and set it properly.",
    "     For Tinker 5 or above, Tinker5=1",
    "     For Tinker 4.2 or before, Tinker5=0",
    "  ",
    "[3] If you have error message like \"No jvm.dll found.\",",
    "     copy TINKER/jre/bin/client/jvm.dll to TINKER/bin",
    "*******************************************************",
    "If you set the parameter \"AddPause2Bat\" in Vexel.ini to 1,",
    "batch file execution of Tinker is paused at the end",
    "of the job. This can be helpful for debug.",
    "*******************************************************",
};

void LogPossibleReasons(Log& log) {
    for (const char* line : kPossibleReasons) log.Add(line);
}

// The format test on the first atom line: serial 1 right-aligned in six columns and the decimal
// points of three twelve-column coordinates from column 12 on.
bool LooksLikeTinkerXyz(const TStringList& lines) {
    if (lines.Count() < 2) return false;
    const std::string& t = lines[1];
    // Copy counts from 1. A "%12.6f" field has its point in its sixth column, so fields starting
    // at 12, 24 and 36 put the points at 17, 29 and 41. A change to the format in CoordinateLines
    // has to be followed here.
    return Copy(t, 6, 1) == "1" && Copy(t, 17, 1) == "." && Copy(t, 29, 1) == "." && Copy(t, 41, 1) == ".";
}

// Step 6 on this platform: the optimiser itself, waited for, and its result read back.
void RunOptimiser(ModelContext& ctx, const std::function<void()>& whileWaiting) {
    Molecule& mol = ctx.mol;
    const Settings& s = ctx.settings;

    TinkerProgramRun run;
    run.Program = s.TinkerExeName;
    run.Arguments = TinkerArguments(s);
    run.KeepStartAs = kTinkerStartCopy;
    run.Result = kTinkerRelaxed;
    run.StartLine = "*** Tinker(MM3) has started. ***";
    run.FinishedLine = "... finished.";
    run.WhileWaiting = whileWaiting;

    // ParseTinkerOutput sets CurrentFileName to the job file's path; the name is kept here so that
    // the model goes on under its own name after the run.
    const std::string remembered = mol.CurrentFileName;
    // Has to be set before the run, because ParseTinkerOutput is called inside RunTinkerProgram
    // and decides by this flag whether Save is enabled.
    ctx.session.TinkerJobStarted = true;
    const TinkerOutcome outcome = RunTinkerProgram(ctx, run);
    // Neither outcome reaches ParseTinkerOutput, so the name and the caption are still as they
    // were.
    if (outcome == TinkerOutcome::Refused || outcome == TinkerOutcome::NotStarted) return;
    // NotLoaded gets no hints here: ParseTinkerOutput has already logged its reason, with the same
    // hints if the file was missing.
    if (outcome == TinkerOutcome::Failed) LogPossibleReasons(ctx.log);
    if (outcome == TinkerOutcome::NoResult) {
        ctx.log.Add("Warning: File does not exist : Tinker XYZ");
        LogPossibleReasons(ctx.log);
    }
    mol.CurrentFileName = remembered;
    SetCaptionFromFileName(ctx, remembered);
    ctx.Paint();
}

}  // namespace

// Without a blank in TinkerPrm the full path is written and fileExists is not called. With one,
// the path is relative, which works because the optimiser runs with TinkerBase as its current
// folder.
TStringList TinkerKeyLines(const Settings& s, const std::string& prmName,
                           const std::function<bool(const std::string&)>& fileExists) {
    std::string parameters;
    if (s.TinkerPrm.find(' ') != std::string::npos) {
        // The key file cannot hold a path with a blank: the parameters are found from the
        // TINKER folder.
        const std::string sep = s.TinkerBase.find('/') != std::string::npos ? "/" : "\\";
        const std::string nearby = "params" + sep + prmName;
        // With TinkerBase "/opt/my tinker/bin" the file is looked for at "params/mm3.prm" below
        // that folder. If it is there the line names "./params/mm3.prm", otherwise
        // "../params/mm3.prm", a folder beside "bin".
        parameters = fileExists(ProgramPath(s.TinkerBase, nearby)) ? "parameters  ." + sep + nearby
                                                                     : "parameters  .." + sep + nearby;
    } else {
        parameters = "parameters " + ProgramPath(s.TinkerPrm, prmName);
    }
    return TStringList{parameters, "NOVERSION"};
}

// For "minimize.exe" this gives Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key with Tinker5 on, and
// Vexel.xyz -k Vexel.key 0.1 with it off.
std::vector<std::string> TinkerArguments(const Settings& s) {
    const Optimiser o = OptimiserOf(s.TinkerExeName);
    if (s.Tinker5) {
        std::vector<std::string> args = {kInput};
        if (o == Optimiser::Newton) args.insert(args.end(), {"A", "A", "0.01"});
        else args.push_back(o == Optimiser::Optimize ? "0.01" : "0.1");
        args.insert(args.end(), {kTinkerRelaxed, "-k", kKey});
        return args;
    }
    // No output name is passed in this form, yet RunOptimiser still expects Vexel.xyz_2. TINKER
    // numbers its output by the versions already present, so the name comes out right only if an
    // older Vexel.xyz_2 was removed first.
    return {kInput, "-k", kKey, o == Optimiser::Optimize ? "0.01" : "0.1"};
}

// Must stay in step with TinkerArguments, argument for argument; only the program name needs
// quoting, since the file names are fixed and hold no blanks.
std::string TinkerRunLine(const Settings& s) {
    const Optimiser o = OptimiserOf(s.TinkerExeName);
    const std::string name = BatchQuote(s.TinkerExeName);
    if (s.Tinker5) {
        const char* criterion = o == Optimiser::Newton ? " A  A  0.01" : o == Optimiser::Optimize ? " 0.01" : " 0.1";
        return name + " Vexel.xyz" + criterion + " Vexel.xyz_2 -k Vexel.key";
    }
    return name + " Vexel.xyz -k Vexel.key " + (o == Optimiser::Optimize ? "0.01" : "0.1");
}

TStringList TinkerBatchLines(const Settings& s) {
    TStringList lines;
    // A plain "cd" does not change the current drive, so a line such as "C:" has to come before
    // it.
    lines.Add(ExtractFileDrive(ProgramPath(s.TinkerBase, s.TinkerExeName)));
    lines.Add("cd \"" + s.TinkerBase + "\"");
    lines.Add("copy Vexel.xyz Vexel-1.xyz");
    // An old result never passes for the new one.
    lines.Add("if exist Vexel.xyz_2 del Vexel.xyz_2");
    lines.Add(TinkerRunLine(s));
    // "rename" does not replace an existing file, so the start structure is deleted first; its
    // copy Vexel-1.xyz remains.
    lines.Add("del Vexel.xyz");
    lines.Add("rename Vexel.xyz_2 Vexel.xyz");
    if (s.AddPause2Bat) lines.Add("pause");
    return lines;
}

// cmd expands percent signs even inside quotes, and a double quote would end the quoting early.
// The first value that fails is reported. TinkerPrm is not tested because it goes into the key
// file, not into the batch file.
std::string TinkerBatchValueProblem(const Settings& s) {
    const std::pair<const char*, const std::string*> values[] = {{"TINKER folder", &s.TinkerBase},
                                                                  {"TINKER program", &s.TinkerExeName}};
    for (const auto& [what, value] : values) {
        if (!IsBatchSafe(*value))
            return std::string("The ") + what + " \"" + *value +
                   "\" cannot be written into a batch file: it holds a double quote, a percent sign or a control "
                   "character. " + kBatch + " is not written.";
    }
    return "";
}

bool MakeMM3Input(ModelContext& ctx, Mm3State& mm3) {
    const Molecule& mol = ctx.mol;
    // Cleared first, so that a refused model does not leave the lines of an earlier one for a
    // SIMOMM input.
    mm3.MM3InputLines.Clear();
    if (HasIsolatedAtom(mol)) {
        ctx.prompts.Message(kIsolatedAtomMessage);
        mm3.MM3AtomType.clear();
        return false;
    }
    mm3.MM3AtomType = EvaluateMM3AtomType(mol, ctx.prompts);
    // A typing that stopped early gives a vector of another length. It is dropped whole, because
    // CoordinateLines pairs types and atoms by index.
    if (static_cast<int64_t>(mm3.MM3AtomType.size()) != mol.MaxAtmNum) {
        mm3.MM3AtomType.clear();
        return false;
    }
    // From this point on a failure concerns only the files: types and lines stay filled even when
    // false is returned.
    mm3.MM3InputLines = CoordinateLines(mol, mm3.MM3AtomType);
    const Settings& s = ctx.settings;
    // A line break in a folder would add lines to the key file.
    for (const auto& [what, folder] :
         {std::pair{"TINKER folder", &s.TinkerBase}, std::pair{"TINKER parameter folder", &s.TinkerPrm}}) {
        if (HasControlCharacter(*folder)) {
            ctx.log.Add(std::string("### The ") + what + " holds a line break or another control character: " +
                        kInput + " and " + kKey + " are not written. ###");
            return false;
        }
    }
    // A folder of another machine ("C:\...") would become a file name in the current folder.
    if (const std::string problem = ProgramFolderProblem("TinkerBase", s.TinkerBase); !problem.empty()) {
        ctx.log.Add("### " + problem + " " + kInput + " and " + kKey + " are not written. ###");
        return false;
    }
    // Both writes are tried before the results are combined, so one click reports both failures.
    const bool coordinates = SaveWorkFile(ctx, mm3.MM3InputLines, WorkFile(s, kInput));
    const bool key = SaveWorkFile(ctx, TinkerKeyLines(s, "mm3.prm", [](const std::string& p) { return FileExists(p); }),
                                  WorkFile(s, kKey));
    return coordinates && key;
}

bool ParseTinkerOutput(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& session = ctx.session;
    CheckExternalPrograms(ctx);
    // This is the name shown in the caption, needed to put the caption back if there is no file to
    // read.
    const std::string remembered = mol.CaptionFileName;
    const std::string path = WorkFile(ctx.settings, kInput);
    mol.CurrentFileName = path;
    SetCaptionFromFileName(ctx, path);

    TStringList lines;
    if (FileExists(path) && lines.TryLoadFromFile(path)) {
        if (LooksLikeTinkerXyz(lines)) {
            // Read before the load, so Save follows the flag as it stood when the result came in.
            const bool started = session.TinkerJobStarted;
            // A result that passes the first line's test but is refused later is still no
            // TINKER XYZ: the previous model stays.
            if (!LoadTinkerFile(ctx, TinkerXyzRoad::RunResult)) return false;
            ctx.menu.Save.Enabled = started;
            return true;
        }
        if (ctx.menu.Verbose1.Checked) ctx.log.Add("Tinker XYZ File: " + path);
        ctx.log.Add("--------------------New Tinker XYZ File-------------------");
        ctx.log.Add("Warning: Loaded file is not a Tinker XYZ File!");
    } else {
        if (ctx.menu.Verbose1.Checked) ctx.log.Add("Tinker XYZ File: " + path);
        if (ctx.view.SetCaption)
            ctx.view.SetCaption(remembered.empty() ? std::string(ProgramVersion)
                                                   : std::string(ProgramVersion) + "     ..." + remembered);
        ctx.log.Add("Warning: File does not exist : Tinker XYZ");
        if (session.TinkerJobStarted) {
            LogPossibleReasons(ctx.log);
            // Cleared once the hints are logged, so a later load by hand does not repeat them.
            session.TinkerJobStarted = false;
        }
    }
    session.DialogDirChanged = true;
    return false;
}

void Tinker1Click(ModelContext& ctx, Mm3State& mm3, const std::function<void()>& whileWaiting) {
    if (ctx.mol.MaxAtmNum <= 0) return;
    // A builder's run reads the same job files.
    if (ctx.session.TinkerRunning) {
        ctx.log.Add(kTinkerBusy);
        return;
    }
    // The flag ends with the run, also when an error ends it.
    struct ClearFlag {
        // Created after the busy test on purpose: the window stays responsive during a run, and a
        // second click returning through this guard would clear the flag of the run still going
        // on.
        bool& flag;
        ~ClearFlag() { flag = false; }
    } clearFlag{ctx.session.TinkerJobStarted};
    CheckInteratomicDistance(ctx);
    if (!ctx.settings.Linux) {
        // Refused before any file is written.
        if (const std::string problem = TinkerBatchValueProblem(ctx.settings); !problem.empty()) {
            ctx.prompts.Message(problem);
            return;
        }
    }
    // If one of the two files could not be written, nothing is started and no batch file is made;
    // MakeMM3Input has already said why.
    const bool written = MakeMM3Input(ctx, mm3);
    if (written) {
        const Settings& s = ctx.settings;
        if (s.Linux) {
            RunOptimiser(ctx, whileWaiting);
        } else if (SaveWorkFile(ctx, TinkerBatchLines(s), WorkFile(s, kBatch))) {
            ctx.prompts.Message("The TINKER-MM3 job is written for Windows as " + WorkFile(s, kBatch) +
                                ".\r\nIt cannot run here: turn on the Linux-WINE Mode to run TINKER.");
        }
    }
}

}  // namespace vexel
