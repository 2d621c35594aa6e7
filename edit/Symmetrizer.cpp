/*
 * Hands the model to an outside Java program and takes back either a symmetric structure or a list
 * of symmetry elements. Both runs refuse to overlap, delete the old output, write the atoms to the
 * program folder and wait in RunProcess under a RunGuard. ImposePointGroupSymmetry then tidies the
 * result and loads it as the current model, while RunSymmetrizerForElements passes the captured
 * text to ParseSymmetrizerOutput. They share the session's tolerance and running flag, and
 * "Vexel_sym.xyz" is the output of the first run but the input of the second.
 */
#include "edit/Symmetrizer.h"

#include "model/FreeXyzFiles.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Text.h"

namespace vexel {

namespace {

const char* const kJar = "symmetrizer.jar";

void FailureLines(ModelContext& ctx, bool withMessage) {
    const char* lines[] = {"**** Symmetrizer : FAILED ****", "Please try to install Java Runtime Environment (JRE)",
                           "to the drive where Vexel.exe installed."};
    for (const char* l : lines) ctx.log.Add(l);
    if (withMessage) ctx.prompts.Message(std::string(lines[0]) + "\r\n" + lines[1] + "\r\n" + lines[2]);
}

// Marks the run for its whole length, so that nothing loads or closes under it.
struct RunGuard {
    SessionState& s;
    explicit RunGuard(SessionState& session) : s(session) { s.SymmetrizerRunning = true; }
    // Clearing the flag in the destructor covers an exception from the run too; a flag left set
    // would refuse every later run.
    ~RunGuard() { s.SymmetrizerRunning = false; }
};

bool RefuseSecondRun(ModelContext& ctx) {
    // whileWaiting lets the windows respond during a run, so a click can lead back here before the
    // first call has returned.
    if (!ctx.session.SymmetrizerRunning) return false;
    ctx.log.Add("### The symmetrizer is still running: wait until it has finished. ###");
    return true;
}

// Removes an earlier run's output; false when it is still there.
bool Removed(ModelContext& ctx, const std::string& path) {
    // The second FileExists decides, not the result of DeleteFile, so a locked file stops the run.
    if (FileExists(path)) DeleteFile(path);
    if (!FileExists(path)) return true;
    ctx.log.Add("### " + path + " of an earlier run cannot be deleted: the symmetrizer was not run. ###");
    return false;
}

// Blanks are not merged: "a  b" gives "a", "" and "b". Field numbers therefore depend on the exact
// spacing, and even an empty line gives one field.
std::vector<std::string> SplitAtBlanks(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t blank = line.find(' ', start);
        if (blank == std::string::npos) {
            fields.push_back(line.substr(start));
            return fields;
        }
        fields.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
}

}  // namespace

const std::vector<SymmetrizerItem>& SymmetrizerItems() {
    static const std::vector<SymmetrizerItem> items = {{"withSymmetrizeratTolerance001tight1", 0.01},
                                                       {"atTolerance01default1", 0.1},
                                                       {"withSymmetrizeratTolerance05loose1", 0.5},
                                                       {"atTolerance10loose1", 1.0}};
    return items;
}

// The path is joined without a separator, so ProgramDir must end in one.
bool SymmetrizerPresent() { return FileExists(ProgramDir() + kJar); }

TStringList SymmetrizerInputLines(const Molecule& mol) {
    TStringList lines;
    // A negative count must become 0 before the cast, or it would wrap to a huge size.
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    // The input coordinates are used only if all three vectors cover every atom, so the two
    // sources are never mixed.
    const bool precise = mol.HasInputCoords && mol.InputX.size() >= n && mol.InputY.size() >= n && mol.InputZ.size() >= n;
    for (size_t i = 0; i < n && i < mol.AtomSymbol.size(); ++i) {
        const double x = precise ? mol.InputX[i] : mol.AtomX[i], y = precise ? mol.InputY[i] : mol.AtomY[i],
                     z = precise ? mol.InputZ[i] : mol.AtomZ[i];
        lines.Add(Format("%-3s%17.10f%17.10f%17.10f", mol.AtomSymbol[i], x, y, z));
    }
    return lines;
}

// "C*", a tab and "1.0" become "C*   1.0" and then "C   1.0". Only the first tab and the first
// star are touched.
std::string TidySymmetrizerLine(const std::string& line) {
    std::string s = line;
    const size_t tab = s.find('\t');
    if (tab == std::string::npos)
        s = "   " + s;
    else
        s.replace(tab, 1, "   ");
    const size_t star = s.find('*');
    if (star != std::string::npos) s.erase(star, 1);
    return s;
}

void ImposePointGroupSymmetry(ModelContext& ctx, const std::function<void()>& whileWaiting) {
    // Without atoms there is nothing to hand over, and no file to name the result after.
    if (RefuseSecondRun(ctx) || ctx.mol.MaxAtmNum <= 0) return;
    Molecule& mol = ctx.mol;
    const std::string dir = ProgramDir();
    // 1
    ctx.log.Add("Target Molecule : " + mol.CurrentFileName);
    // "benzene.pdb" gives "benzene_sym.xyz" in the same folder. The name is worked out now because
    // CurrentFileName is overwritten further down.
    const std::string result =
        ExtractFilePath(mol.CurrentFileName) + ChangeFileExt(ExtractFileName(mol.CurrentFileName), "") + "_sym.xyz";
    // 2: an output of an earlier run is never taken for this one.
    if (!Removed(ctx, dir + "Vexel_sym.xyz")) return;
    // 3
    mol.FileBuffer = SymmetrizerInputLines(mol);
    mol.FileBuffer.SaveToFile(dir + "Vexel.xyz");
    // 4, 5: the runtime itself, given its arguments one by one.
    ProcessOptions run;
    run.Program = "java";
    // Bare file names are enough because the process works in the program folder.
    run.Arguments = {"-jar", kJar, "-o", "Vexel_sym.xyz", "-t", FloatToStr(ctx.session.SymmetrizerTolerance),
                     "Vexel.xyz"};
    run.WorkingDir = dir;
    ProcessResult r;
    {
        // The inner block ends the guard as soon as the process does. LoadFFXYZ below must run
        // with the flag cleared, since a set flag refuses loads.
        RunGuard guard(ctx.session);
        r = RunProcess(run, whileWaiting);
    }
    if (!r.Started) {
        ctx.log.Add("Create Process : *** FAILED *** (" + r.Error + ")");
        FailureLines(ctx, true);
    } else {
        ctx.log.Add("*** Symmetrizer has started ***");
        // A failing exit code is reported but does not end the method; whether there is an output
        // file decides.
        if (r.ExitCode != 0) FailureLines(ctx, true);
    }
    // 6
    const std::string output = dir + "Vexel_sym.xyz";
    // The old output was deleted before the start, so a file found here comes from this run.
    // Without it the model's atoms stay as they were.
    if (!FileExists(output)) return;
    TStringList lines;
    if (!lines.TryLoadFromFile(output)) return;
    for (std::string& line : lines) line = TidySymmetrizerLine(line);
    lines.SaveToFile(output);
    lines.SaveToFile(result);
    mol.FileBuffer = lines;
    // LoadFFXYZ receives only the context, so the buffer and the new name must be in place before
    // the call.
    mol.CurrentFileName = result;
    LoadFFXYZ(ctx);
}

bool RunSymmetrizerForElements(ModelContext& ctx, const std::function<void()>& whileWaiting,
                               SymmetrizerElements& out) {
    if (RefuseSecondRun(ctx) || ctx.mol.MaxAtmNum <= 0) return false;
    const std::string dir = ProgramDir();
    // 1
    TStringList input = SymmetrizerInputLines(ctx.mol);
    // The captured text is this run's result, so it is the file that must not be left over from
    // before.
    if (!Removed(ctx, dir + "Vexel_sym.out")) return false;
    input.SaveToFile(dir + "Vexel_sym.xyz");
    // 2, 3: the output that the batch redirected goes to the process layer's output file.
    ProcessOptions run;
    run.Program = "java";
    run.Arguments = {"-jar", kJar, "-t", FloatToStr(ctx.session.SymmetrizerTolerance), "Vexel_sym.xyz"};
    run.WorkingDir = dir;
    run.StdoutFile = dir + "Vexel_sym.out";
    ProcessResult r;
    {
        RunGuard guard(ctx.session);
        r = RunProcess(run, whileWaiting);
    }
    if (!r.Started) {
        ctx.log.Add("Create Process : *** FAILED *** (" + r.Error + ")");
        ctx.log.Add("**** Symmetrizer : FAILED ****");
        return false;
    }
    // 4, 5
    ctx.log.Add("*** Symmetrizer has started. ***");
    // After a failing exit code the captured text is still parsed and true is returned; only a run
    // that did not start ends in false.
    if (r.ExitCode != 0) ctx.log.Add("**** Symmetrizer : FAILED ****");
    ParseSymmetrizerOutput(ctx, out);
    return true;
}

void ParseSymmetrizerOutput(ModelContext& ctx, SymmetrizerElements& out) {
    const std::string dir = ProgramDir();
    const std::string path = dir + "Vexel_sym.out";
    // 1, 2
    if (!FileExists(path)) return;
    ctx.log.Add("*** Parsing Symmetrizer Output");
    TStringList lines;
    if (!lines.TryLoadFromFile(path)) return;
    const int count = lines.Count();
    // 3
    for (int i = 0; i < count; ++i) {
        if (UpperCase(lines[i]).find("POINT GROUP FOUND:") == std::string::npos) continue;
        if (i + 2 < count) {
            const std::string& g = lines[i + 2];
            // The group stands two lines below the heading and loses its first and last
            // characters: "(C2v)" gives "C2v". Only the first heading counts.
            out.PointGroup = g.size() >= 2 ? g.substr(1, g.size() - 2) : std::string();
            out.PointGroupFound = true;
        }
        break;
    }
    // 4
    int h = 0;
    for (int i = 0; i < count; ++i) {
        const std::string& l = lines[i];
        // The emptiness test must come first, since front and back are undefined on an empty
        // string.
        if (!l.empty() && l.front() == '{' && l.back() == '}') {
            h = i + 2;
            break;
        }
    }
    int e = count;
    for (int i = h; i < count; ++i)
        if (lines[i].empty()) {
            e = i;
            break;
        }
    TStringList tokens;
    for (int i = h + 1; i < e && i < count; ++i)
        if (lines[i].find(std::string(27, '*')) == std::string::npos) tokens.Add(lines[i]);
    // 5
    tokens.SaveToFile(dir + "Sim_TokenList.txt");
    // 6: a line too short to hold a name and a deviation is no element.
    out.PG.clear();
    out.error.clear();
    TStringList pg, error;
    for (const std::string& line : tokens) {
        const std::vector<std::string> f = SplitAtBlanks(line);
        if (f.size() < 4 || f[1].empty()) continue;
        // "1 C2, x 0.003" gives the name "C2", its last character dropped, and the deviation
        // "0.003". Both vectors grow together, so equal indexes belong to one element.
        out.PG.push_back(f[1].substr(0, f[1].size() - 1));
        out.error.push_back(f[3]);
        pg.Add(out.PG.back());
        error.Add(out.error.back());
    }
    pg.SaveToFile(dir + "Sim_PointGroup.txt");
    error.SaveToFile(dir + "Sim_PointGroup_error.txt");
}

}  // namespace vexel
