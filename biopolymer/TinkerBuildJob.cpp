/*
 * Turns a click in one of two sequence windows into a TINKER run: table rows become the program's
 * answers, job files go into the TINKER folder, and the program is started or, with Linux off, a
 * batch file is written in its place. The click functions gather a job, RunClick guards the
 * window's buttons, and RunTinkerBuildJob checks, writes, runs and copies in that order. A build
 * must come first, since the relaxing steps start from the structure and key files already in the
 * folder. ProgramRun and BuilderBatchLines describe the same steps in two forms, so they must
 * change together.
 */
#include "biopolymer/TinkerBuildJob.h"

#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

#include "jobs/GamessOptionRules.h"
#include "jobs/TinkerMm3.h"
#include "jobs/TinkerRunner.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "settings/ProgramFolders.h"
#include "settings/ProgramPaths.h"

namespace vexel {

namespace {

constexpr const char* kInput = "Vexel.inp";
constexpr const char* kBatch = "Vexel.bat";
constexpr const char* kNamedCopies = "Vexel";

std::string TitleLine(const std::string& name, const char* program) {
    // A line break typed or pasted into the name would add answers to the program's input.
    return BlankControlCharacters(name) + " created by Tinker/" + program + " and " + ProgramVersion;
}

const char* ProgramOf(TinkerBuilder builder, TinkerBuildStep step) {
    switch (step) {
        case TinkerBuildStep::Minimize: return "minimize.exe";
        case TinkerBuildStep::Optimize: return "optimize.exe";
        case TinkerBuildStep::Build: break;
    }
    return builder == TinkerBuilder::Peptide ? "Protein.exe" : "Nucleic.exe";
}

const char* CriterionOf(TinkerBuildStep step) { return step == TinkerBuildStep::Optimize ? "0.01" : "0.1"; }

// The Worksheet lines of a run: its start and its finish.
std::pair<const char*, const char*> RunLines(TinkerBuilder builder, TinkerBuildStep step) {
    switch (step) {
        case TinkerBuildStep::Minimize:
            return {"*** Tinker minimize.exe has started. ***", "Tinker Minimization has finished."};
        case TinkerBuildStep::Optimize:
            return {"*** Tinker optimize.exe has started. ***", "Tinker Optimization has finished."};
        case TinkerBuildStep::Build: break;
    }
    if (builder == TinkerBuilder::Peptide)
        return {"*** Tinker protein.exe has started. ***", "Protein building has finished."};
    return {"*** Tinker nucleic.exe has started. ***", "Polynucleotide building has finished."};
}

LineBreak JobLineBreak(const Settings& s) { return s.Linux ? LineBreak::LF : LineBreak::CRLF; }

// A failed write is logged with its path and turned into false, so a caller can stop before a
// program runs on a missing or outdated file.
bool SaveJobFile(ModelContext& ctx, const TStringList& lines, const char* name) {
    const std::string path = TinkerWorkFile(ctx.settings, name);
    try {
        lines.SaveToFile(path, JobLineBreak(ctx.settings));
        return true;
    } catch (const std::exception& e) {
        ctx.log.Add("### " + path + " cannot be written: " + e.what() + " ###");
        return false;
    }
}

// What stops a run before any file is written: the result name, the folders.
bool Refused(ModelContext& ctx, const std::string& name) {
    const Settings& s = ctx.settings;
    // An empty name is allowed and means that no named copy is made. Any other name becomes a file
    // name in CopyNamedResult and part of a batch command, so it has to pass the rule before
    // either is built.
    if (!name.empty() && !IsSafeBaseName(name)) {
        ctx.prompts.Message("\"" + name + "\" cannot be the name of the result file.\r\n" + kBaseNameRule);
        return true;
    }
    // A line break in a folder or in the force field would add lines to the key file.
    const std::pair<const char*, const std::string*> values[] = {
        {"TINKER folder", &s.TinkerBase}, {"TINKER parameter folder", &s.TinkerPrm}, {"TINKER parameter file", &s.TinkerPrmName}};
    for (const auto& [what, value] : values) {
        if (HasControlCharacter(*value)) {
            ctx.log.Add(std::string("### The ") + what +
                        " holds a line break or another control character: TINKER is not run. ###");
            return true;
        }
    }
    if (const std::string problem = ProgramFolderProblem("TinkerBase", s.TinkerBase); !problem.empty()) {
        ctx.log.Add("### " + problem + " TINKER is not run. ###");
        return true;
    }
    if (!s.Linux) {
        if (const std::string problem = TinkerBatchValueProblem(s); !problem.empty()) {
            ctx.prompts.Message(problem);
            return true;
        }
    }
    return false;
}

TinkerProgramRun ProgramRun(const Settings& s, const TinkerBuildJob& job) {
    TinkerProgramRun run;
    run.Program = ProgramOf(job.Builder, job.Step);
    std::tie(run.StartLine, run.FinishedLine) = RunLines(job.Builder, job.Step);
    // A build reads its answers from standard input and names no structure file on the command
    // line. The stale outputs match the three files that the batch form deletes first.
    if (job.Step == TinkerBuildStep::Build) {
        run.Arguments = {"-k", kTinkerKey};
        run.StdinFile = kInput;
        run.StdoutFile = kTinkerLog;
        run.StaleOutputs = {kTinkerXyz, "Vexel.int", "Vexel.seq"};
        return run;
    }
    const char* criterion = CriterionOf(job.Step);
    // With Tinker5 the criterion and the result file are both arguments. Otherwise the criterion
    // comes last, no result name is passed and standard output goes to the log file.
    if (s.Tinker5) {
        run.Arguments = {kTinkerXyz, criterion, kTinkerRelaxed, "-k", kTinkerKey};
    } else {
        run.Arguments = {kTinkerXyz, "-k", kTinkerKey, criterion};
        run.StdoutFile = kTinkerLog;
    }
    run.KeepStartAs = kTinkerStartCopy;
    run.Result = kTinkerRelaxed;
    return run;
}

void CopyNamedResult(ModelContext& ctx, const std::string& name) {
    const Settings& s = ctx.settings;
    const std::string folder = TinkerWorkFile(s, kNamedCopies);
    const std::string target = ProgramPath(folder, name + ".xyz");
    std::error_code ec;
    // The folder is made first, and a failure there skips the copy. With an error_code, copy_file
    // reports a failed copy by returning false instead of throwing; an older copy of the same name
    // is replaced.
    if (!ForceDirectories(folder) ||
        !std::filesystem::copy_file(TinkerWorkFile(s, kTinkerXyz), target,
                                    std::filesystem::copy_options::overwrite_existing, ec))
        ctx.log.Add("### " + target + " cannot be written. ###");
}

}  // namespace

// The length is tested before the two characters are read. "D-ALA" becomes "ALA" and gives true;
// "ALA" or "D" stays as it is and gives false.
bool ParseRes(std::string& residue) {
    if (residue.size() < 2 || (residue[0] != 'D' && residue[0] != 'd') || residue[1] != '-') return false;
    residue.erase(0, 2);
    return true;
}

TStringList PeptideInputLines(const std::vector<std::array<std::string, 5>>& rows, const std::string& name,
                              bool cyclize) {
    TStringList lines{"Vexel", TitleLine(name, "protein.exe")};
    for (size_t r = 1; r < rows.size(); ++r) {
        std::string code = rows[r][1];
        const bool d = ParseRes(code);
        // A row with D-ALA, -60, -40 and 180 gives "ALA    -60  -40  180", and the mark added
        // below makes it "ALA    -60  -40  180  D". The widths are minimums: a longer cell is not
        // cut and shifts what follows.
        std::string line = Format("%3s%2s%5s%5s%5s", code, "  ", rows[r][2], rows[r][3], rows[r][4]);
        if (d) line += "  D";
        lines.Add(BlankControlCharacters(line));
    }
    lines.Add(cyclize ? "Y" : "N");
    return lines;
}

TStringList NucleotideInputLines(const std::vector<std::array<std::string, 2>>& rows, const std::string& name,
                                 const std::string& helixForm, bool doubleHelix, bool tinker5) {
    struct Code {
        const char *text, *tinker5, *tinker4;
    };
    static constexpr Code kCodes[] = {{"A", "A", "ADE"},   {"G", "G", "GUA"},   {"C", "C", "CYT"},
                                      {"U", "U", "URA"},   {"dA", "DA", "DAD"}, {"dG", "DG", "DGU"},
                                      {"dC", "DC", "DCY"}, {"dT", "DT", "THY"}};
    TStringList lines{"Vexel", TitleLine(name, "nucleic.exe"), helixForm};
    for (size_t r = 1; r < rows.size(); ++r) {
        std::string line;
        // The text must match exactly, case included: "dA" gives DA with Tinker5 and DAD without.
        // A row that matches nothing still adds its empty line, so lines and rows stay one to one.
        for (const Code& c : kCodes)
            if (rows[r][1] == c.text) line = tinker5 ? c.tinker5 : c.tinker4;
        lines.Add(line);
    }
    lines.Add(doubleHelix ? "Y" : "N");
    return lines;
}

TStringList BuilderKeyLines(const Settings& s, const std::function<bool(const std::string&)>& fileExists) {
    return TinkerKeyLines(s, s.TinkerPrmName, fileExists);
}

TStringList BuilderBatchLines(const Settings& s, TinkerBuilder builder, TinkerBuildStep step, const std::string& name) {
    // The drive comes first because cd alone does not change the current drive at a Windows
    // command prompt.
    TStringList lines{ExtractFileDrive(ProgramPath(s.TinkerBase, s.TinkerExeName)), "cd \"" + s.TinkerBase + "\""};
    if (step == TinkerBuildStep::Build) {
        lines.Add("del Vexel.xyz");
        lines.Add("del Vexel.int");
        lines.Add("del Vexel.seq");
        lines.Add(std::string(ProgramOf(builder, step)) + " < Vexel.inp > Vexel.log -k Vexel.key");
    } else {
        const std::string program = ProgramOf(builder, step), criterion = CriterionOf(step);
        lines.Add("copy Vexel.xyz Vexel-1.xyz");
        // An old result never passes for the new one, and the structure stays until its
        // successor is there.
        lines.Add("if exist Vexel.xyz_2 del Vexel.xyz_2");
        // Without Tinker5 no output name is passed, so the steps below rely on the program
        // choosing Vexel.xyz_2 itself.
        lines.Add(s.Tinker5 ? program + " Vexel.xyz " + criterion + " Vexel.xyz_2 -k Vexel.key"
                            : program + " Vexel.xyz > Vexel.log -k Vexel.key  " + criterion);
        // If the program left no result, neither the delete nor the rename takes effect and
        // Vexel.xyz stays. With a result, the old file must go first, as rename does not
        // overwrite.
        lines.Add("if exist Vexel.xyz_2 del Vexel.xyz");
        lines.Add("rename Vexel.xyz_2 Vexel.xyz");
    }
    if (!name.empty()) {
        lines.Add("mkdir Vexel");
        lines.Add("copy Vexel.xyz \"Vexel\\" + name + ".xyz\"");
    }
    return lines;
}

bool RunTinkerBuildJob(ModelContext& ctx, const TinkerBuildJob& job, const std::function<void()>& whileWaiting) {
    const Settings& s = ctx.settings;
    // Another run writes and reads the same job files.
    if (ctx.session.TinkerRunning) {
        ctx.log.Add(kTinkerBusy);
        return false;
    }
    // The trimmed name serves the check, the batch file and the copy, so a name of blanks counts
    // as none.
    const std::string name = Trim(job.Name);
    if (Refused(ctx, name)) return false;
    // Both files must be saved before the program may start; the first failure ends the job. The
    // relaxing steps write neither and use the key file already in the folder.
    if (job.Step == TinkerBuildStep::Build) {
        if (!SaveJobFile(ctx, job.Input, kInput)) return false;
        if (!SaveJobFile(ctx, BuilderKeyLines(s, [](const std::string& p) { return FileExists(p); }), kTinkerKey))
            return false;
    }
    if (!s.Linux) {
        if (SaveJobFile(ctx, BuilderBatchLines(s, job.Builder, job.Step, name), kBatch))
            ctx.prompts.Message("The TINKER job is written for Windows as " + TinkerWorkFile(s, kBatch) +
                                ".\r\nIt cannot run here: turn on the Linux-WINE Mode to run TINKER.");
        // False even when the batch file was written: no structure was loaded, so after a build
        // RunClick leaves the Minimize and Optimize buttons as they were.
        return false;
    }
    TinkerProgramRun run = ProgramRun(s, job);
    run.WhileWaiting = whileWaiting;
    const bool loaded = RunTinkerProgram(ctx, run) == TinkerOutcome::Loaded;
    // The copy needs the new structure in place, so it waits for Loaded. A failed copy is only
    // logged and does not change the return value; the repaint follows in either case.
    if (loaded && !name.empty()) CopyNamedResult(ctx, name);
    ctx.Paint();
    return loaded;
}

namespace {

// The window's run: its buttons wait meanwhile; "Minimize" and "Optimize" are off during their
// own run and on afterwards, and a build turns them on only when its result was loaded.
template <class Sequence>
void RunClick(Sequence& seq, TinkerBuildStep step, ModelContext& ctx, TinkerBuildJob job,
              const std::function<void()>& whileWaiting, const char* minimize, const char* optimize) {
    // Should whileWaiting let another click through during the job, the flag makes that click
    // return at once.
    if (seq.Running) return;
    if (step != TinkerBuildStep::Build) seq.Controls.SetEnabled({minimize, optimize}, false);
    bool loaded = false;
    {
        // The destructor clears the flag on a normal exit and on an exception alike. The block
        // ends before the buttons are turned on again, so the flag is already down when they can
        // be clicked.
        struct Mark {
            bool& running;
            ~Mark() { running = false; }
        } mark{seq.Running};
        seq.Running = true;
        loaded = RunTinkerBuildJob(ctx, job, whileWaiting);
    }
    if (step != TinkerBuildStep::Build || loaded) seq.Controls.SetEnabled({minimize, optimize}, true);
}

}  // namespace

void PeptideRunClick(PeptideSequence& seq, TinkerBuildStep step, ModelContext& ctx,
                     const std::function<void()>& whileWaiting) {
    TinkerBuildJob job;
    job.Builder = TinkerBuilder::Peptide;
    job.Step = step;
    job.Name = seq.Controls.Text("Edit4");
    // Only a build needs the table; the other steps leave Input empty and work on the structure
    // file.
    if (step == TinkerBuildStep::Build) job.Input = PeptideInputLines(seq.Rows, job.Name, seq.CyclizeChain);
    RunClick(seq, step, ctx, std::move(job), whileWaiting, "Button31", "Button30");
}

void NucleotideRunClick(NucleotideSequence& seq, TinkerBuildStep step, ModelContext& ctx,
                        const std::function<void()>& whileWaiting) {
    TinkerBuildJob job;
    job.Builder = TinkerBuilder::Nucleotide;
    job.Step = step;
    job.Name = seq.Controls.Text("Edit2");
    if (step == TinkerBuildStep::Build)
        job.Input = NucleotideInputLines(seq.Rows, job.Name, seq.HelixForm(), seq.Controls.Checked("CheckBox1"),
                                         ctx.settings.Tinker5);
    RunClick(seq, step, ctx, std::move(job), whileWaiting, "Button13", "Button14");
}

}  // namespace vexel
