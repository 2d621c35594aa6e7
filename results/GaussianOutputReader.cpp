#include "results/GaussianOutputReader.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <iterator>

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "model/Elements.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/OptResultsFiles.h"
#include "results/OutputEnd.h"

namespace vexel {

namespace {

const char* HeaderText(GX header) {
    return header == GX::InputOrientation ? "Input orientation:" : "Standard orientation:";
}

GX OtherOrientation(GX header) {
    return header == GX::InputOrientation ? GX::StandardOrientation : GX::InputOrientation;
}

inline unsigned char Fold(unsigned char c) { return (c >= 'a' && c <= 'z') ? static_cast<unsigned char>(c - 32) : c; }

// The 1-based position of marker in line, letter case ignored; 0 when absent.
int PosNoCase(std::string_view marker, std::string_view line) {
    if (marker.empty() || marker.size() > line.size()) return 0;
    for (size_t i = 0; i + marker.size() <= line.size(); ++i) {
        size_t k = 0;
        while (k < marker.size() &&
               Fold(static_cast<unsigned char>(line[i + k])) == Fold(static_cast<unsigned char>(marker[k])))
            ++k;
        if (k == marker.size()) return static_cast<int>(i) + 1;
    }
    return 0;
}

// The characters after the 1-based position p (just past a marker), blanks skipped, up to the
// next blank.
std::string TokenAfter(const std::string& line, int p) {
    size_t k = static_cast<size_t>(std::max(p, 0));
    while (k < line.size() && line[k] == ' ') ++k;
    size_t e = k;
    while (e < line.size() && line[e] != ' ') ++e;
    return Trim(line.substr(std::min(k, line.size()), e - k));
}

void Extremes(const TStringList& list, double& max, double& min) {
    if (list.Count() <= 1) return;
    max = min = StrToFloat(list[0]);
    for (const std::string& e : list) {
        const double v = StrToFloat(e);
        if (v > max) max = v;
        if (v < min) min = v;
    }
}

// The ascending union of two ascending index lists.
std::vector<int> Merged(const std::vector<int>& a, const std::vector<int>& b) {
    std::vector<int> out;
    out.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

// For each "Entering Link 1" line L, in file order, the first step after L is dropped (with
// the limit, only for L beyond line 80). Deletions run in increasing position, so every step
// before `next` is gone and none after it: one forward walk gives the same list as deleting
// one entry at a time.
void DropStepsAfterLinks(std::vector<int>& steps, const std::vector<int>& links, bool limit80) {
    std::vector<char> dropped(steps.size(), 0);
    size_t next = 0;
    for (int L : links) {
        if (limit80 && L <= 80) continue;
        const size_t after = static_cast<size_t>(std::upper_bound(steps.begin(), steps.end(), L) - steps.begin());
        const size_t k = std::max(after, next);
        if (k >= steps.size()) break;
        dropped[k] = 1;
        next = k + 1;
    }
    std::vector<int> kept;
    kept.reserve(steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        if (!dropped[i]) kept.push_back(steps[i]);
    steps.swap(kept);
}

struct BlockChoice {
    bool Found = false;
    GX Wanted = GX::InputOrientation;
    std::string StationaryMessage;  // the last "Stationary point found! : Line " text
};

// Choosing the geometry blocks, steps 1 to 4.
BlockChoice ChooseGeometryBlocks(ResultsContext& rc, const GaussianMarks& marks) {
    MenuState& menu = rc.model.menu;
    Log& log = rc.log();
    BlockChoice c;
    // 1
    if (menu.GaussianOutputCoordinate1.Checked) {
        c.Wanted = GX::InputOrientation;
    } else if (menu.GaussianOutputCoordinate2.Checked) {
        c.Wanted = GX::StandardOrientation;
    } else {
        c.Wanted = GX::InputOrientation;
        menu.GaussianOutputCoordinate1.Checked = true;
    }
    // 2
    bool stationary = false, unresolved = true;
    for (int q : marks.Of(GX::Stationary)) {
        c.StationaryMessage = "Stationary point found! : Line " + IntToStr(q);
        log.Add(c.StationaryMessage);
        stationary = true;
        const int h = marks.First(c.Wanted, q);
        if (h >= 0) {
            c.Found = true;
            log.Add(std::string(HeaderText(c.Wanted)) + " Line " + IntToStr(h));
            unresolved = false;
        }
        if (unresolved) {
            if (c.Wanted == GX::InputOrientation) {
                log.Add("There is no Input Orientation Coordinates.");
                log.Add("Thus I try to read Standard Orientation Coordinates.");
            } else {
                log.Add("There is no Standard Orientation Coordinates.");
                log.Add("Thus I try to read Input Orientation Coordinates.");
            }
            const GX other = OtherOrientation(c.Wanted);
            if (marks.First(other, q) >= 0) {
                c.Wanted = other;
                c.Found = true;
            }
        }
    }
    // 3
    if (!c.Found) {
        if (stationary) {
            log.Add("*** Probably, the initial structure is already optimized. ***");
        } else {
            log.Add(std::string(38, '*'));
            log.Add(" Stationary point was NOT found.");
            log.Add(" But I try to retrieve the last data.");
            log.Add(std::string(38, '*'));
        }
        if (marks.Last(c.Wanted) >= 0 || marks.Last(GX::ZMatrixOrientation) >= 0) {
            c.Found = true;
            unresolved = false;
        }
        if (unresolved) {
            const GX other = OtherOrientation(c.Wanted);
            if (marks.Last(other) >= 0) {
                c.Wanted = other;
                c.Found = true;
            }
        }
    }
    // 4
    if (!c.Found) log.Add("Warning: No stationary point found");
    return c;
}

// Energies and gradients, steps 1 to 6.
void ReadEnergiesAndGradients(ResultsContext& rc, const GaussianMarks& marks) {
    GamessResults& g = rc.gamess();
    const TStringList& lines = rc.results.gaussian.GaussianOutLines;
    Log& log = rc.log();
    const bool verbose = rc.model.menu.Verbose1.Checked;
    // 1
    log.Add("parsing Gaussian output ...");
    const std::vector<int> energyLines = Merged(marks.Of(GX::ScfDone), marks.Of(GX::EnergyPrefix));
    if (!energyLines.empty()) log.Add(lines[energyLines.back()]);
    // 2
    g.FinalEnergyList.Clear();
    g.MP2EnergyList.Clear();
    for (int i : energyLines) {
        const std::string& l = lines[i];
        const std::string e = TokenAfter(l, Pos("=", l));
        g.FinalEnergyList.Add(e);
        if (verbose) log.Add("Final Energy : " + e);
    }
    // 3
    if (g.FinalEnergyList.Empty()) {
        const std::vector<int>& itn = marks.Of(GX::Itn);
        for (int m : marks.Of(GX::McscfConverged)) {
            const auto it = std::upper_bound(itn.begin(), itn.end(), m);
            if (it == itn.begin()) continue;
            const std::string& l = lines[*std::prev(it)];
            const int p = Pos("E=", l);
            if (p == 0) continue;
            const std::string e = TokenAfter(l, p + 1);
            g.FinalEnergyList.Add(e);
            if (verbose) log.Add("Final Energy : " + e);
        }
    }
    // 4
    for (int i : marks.Of(GX::Eump2)) {
        const std::string& l = lines[i];
        std::string text = Trim(Copy(l, PosNoCase("EUMP2 =", l) + 8, 40));
        std::replace(text.begin(), text.end(), 'D', 'E');
        const std::string e = FloatToStr(StrToFloat(text));
        g.MP2EnergyList.Add(e);
        if (verbose) log.Add("EUMP2 = " + e);
    }
    // 5
    g.MaxGradList.Clear();
    g.RMSGradList.Clear();
    for (int i : marks.Of(GX::CartesianForces)) {
        g.MaxGradList.Add(Field(lines[i], 24, 39));
        g.RMSGradList.Add(Field(lines[i], 44, 59));
    }
    // 6
    Extremes(g.FinalEnergyList, g.FinalEnergyMax, g.FinalEnergyMin);
    Extremes(g.MP2EnergyList, g.MP2EnergyMax, g.MP2EnergyMin);
    if (g.MP2EnergyList.Count() > 1) log.Add(" EUMP2 = " + g.MP2EnergyList[g.MP2EnergyList.Count() - 1]);
    Extremes(g.MaxGradList, g.MaxGradMax, g.MaxGradMin);
    Extremes(g.RMSGradList, g.RMSGradMax, g.RMSGradMin);
}

// Whether the last geometry block repeats a step before it. An optimisation prints its final
// geometry once more after "Stationary point found" (a trajectory, too, at its end); a scan
// prints each of its points (a relaxed scan each step of their optimisations) once, and repeats
// only its last one, past its summary. A scan cut off before its summary, by a run still going
// or stopped, has lost no point. A rigid scan is known by its heading or its summary, a relaxed
// scan by its step lines or its summary.
bool LastBlockRepeats(const GaussianMarks& marks, int last) {
    const int rigidSummary = marks.First(GX::RigidScanSummary);
    if (rigidSummary >= 0 || marks.First(GX::RigidScanHeading) >= 0) {
        if (rigidSummary >= 0 && rigidSummary < last) return true;
        // Unless the scan's points are optimisations.
        const int stationary = marks.First(GX::Stationary);
        const int completed = marks.First(GX::OptimizationCompleted);
        return (stationary >= 0 && stationary < last) || (completed >= 0 && completed < last);
    }
    const int relaxedSummary = marks.First(GX::RelaxedScanSummary);
    if (relaxedSummary >= 0 || marks.First(GX::RelaxedScanStep) >= 0) return relaxedSummary >= 0 && relaxedSummary < last;
    return true;
}

// The step list, steps 1 to 4: the header lines of every optimisation step.
std::vector<int> BuildStepList(ResultsContext& rc, const GaussianMarks& marks, GX wanted) {
    Log& log = rc.log();
    // 1
    std::vector<int> steps = Merged(marks.Of(wanted), marks.Of(GX::ZMatrixOrientation));
    std::vector<int> links;
    for (int L : marks.Of(GX::EnteringLink1))
        if (!std::binary_search(steps.begin(), steps.end(), L)) links.push_back(L);
    // 2
    if (!steps.empty() && LastBlockRepeats(marks, steps.back())) steps.pop_back();
    // 3, 4
    if (steps.size() >= 2) {
        DropStepsAfterLinks(steps, links, true);
    } else {
        if (steps.empty()) {
            if (wanted == GX::InputOrientation) {
                log.Add("*** No Input orientation");
                steps = marks.Of(GX::StandardOrientation);
            } else {
                log.Add("*** No Standard orientation");
                steps = marks.Of(GX::InputOrientation);
            }
        }
        if (steps.size() >= 2) DropStepsAfterLinks(steps, links, false);
    }
    // An output with a single geometry (a single point without a second orientation) would
    // otherwise give no step although it prints a geometry: its last block is the one step.
    if (steps.empty()) {
        int last = std::max(marks.Last(wanted), marks.Last(GX::ZMatrixOrientation));
        if (last < 0) last = marks.Last(OtherOrientation(wanted));
        if (last >= 0) {
            log.Add("*** The only geometry of the output is read : Line " + IntToStr(last));
            steps.push_back(last);
        }
    }
    return steps;
}

}  // namespace

int ExpectedTableAtoms(const TStringList& lines, const GaussianMarks& marks, int header) {
    const int jobStart = std::max(0, GaussianJobStart(marks, header));
    const bool zMatrix = marks.Has(header, GX::ZMatrixOrientation);
    int previous = -1;
    for (GX kind : {GX::InputOrientation, GX::StandardOrientation, GX::ZMatrixOrientation}) {
        if (zMatrix != (kind == GX::ZMatrixOrientation)) continue;
        const std::vector<int>& of = marks.Of(kind);
        const auto it = std::lower_bound(of.begin(), of.end(), header);
        if (it != of.begin() && *std::prev(it) > jobStart) previous = std::max(previous, *std::prev(it));
    }
    if (previous >= 0) {
        bool closed = false;
        return static_cast<int>(GeometryTableRows(lines, previous, closed).size());
    }
    for (int i = jobStart; i < header; ++i) {
        const std::string& l = lines[i];
        const int p = PosNoCase("NAtoms=", l);
        if (p == 0) continue;
        int32_t n = 0;
        if (TryStrToInt(TokenAfter(l, p + 6), n) && n > 0) return n;
    }
    return -1;
}

std::vector<int> GeometryTableRows(const TStringList& lines, int header, bool& closed) {
    std::vector<int> rows;
    closed = false;
    for (int i = header + 5; i >= 0 && i < lines.Count(); ++i) {
        if (lines[i].find("----------------------") != std::string::npos) {
            closed = true;
            break;
        }
        // An unclosed table ends before the next geometry table: every step's table running to
        // the end of the output would read it once per step.
        const std::string& l = lines[i];
        if (ContainsNoCase(l, "Input orientation:") || ContainsNoCase(l, "Standard orientation:") ||
            ContainsNoCase(l, "Z-Matrix orientation:"))
            break;
        rows.push_back(i);
    }
    return rows;
}

// A table without its closing line that runs to the end of the output is an output still being
// written (or cut by a copy) when it holds fewer atoms than its job's measure, or when its last
// row stops short of the row above it: it is refused, so that the previous model stays. One
// that nothing measures is refused when the output ends before its first row: the cut is
// certain, and it would give a model of no atom.
namespace {

void RefuseCutTable(const TStringList& lines, const GaussianMarks& marks, int header, const std::vector<int>& rows) {
    const int expected = ExpectedTableAtoms(lines, marks, header);
    if (expected < 0 && rows.empty())
        throw EConvertError("The output ends inside the geometry table of line " + IntToStr(header + 1) +
                            " after 0 rows.");
    if (expected <= 0) return;
    const int whole = WholeTableRows(lines, rows);
    if (whole >= expected) return;
    throw EConvertError("The output ends inside the geometry table of line " + IntToStr(header + 1) + " after " +
                        IntToStr(whole) + " of its " + IntToStr(expected) + " atoms.");
}

// The atom count that the first "NAtoms=" line of the job of line `header` gives; -1 when the
// job prints none.
int JobAtoms(const TStringList& lines, const GaussianMarks& marks, int header) {
    const int start = std::max(0, GaussianJobStart(marks, header));
    int next = lines.Count();
    for (GX m : {GX::EnteringLink1, GX::LinkStep}) {
        const int f = marks.First(m, header + 1);
        if (f >= 0) next = std::min(next, f);
    }
    const std::vector<int>& counts = marks.Of(GX::NAtoms);
    for (auto it = std::lower_bound(counts.begin(), counts.end(), start); it != counts.end() && *it < next; ++it) {
        const std::string& l = lines[*it];
        int32_t n = 0;
        if (TryStrToInt(TokenAfter(l, PosNoCase("NAtoms=", l) + 6), n) && n > 0) return n;
    }
    return -1;
}

// A table lists each atom of its job once: one with more or fewer rows than the job's
// "NAtoms=" has lost or repeated a row. The Z-matrix orientation also lists dummy atoms.
void RefuseMiscountedTable(const TStringList& lines, const GaussianMarks& marks, int header,
                           const std::vector<int>& rows) {
    if (marks.Has(header, GX::ZMatrixOrientation)) return;
    const int atoms = JobAtoms(lines, marks, header);
    if (atoms <= 0 || static_cast<int>(rows.size()) == atoms) return;
    throw EConvertError("The geometry table of line " + IntToStr(header + 1) + " holds " +
                        IntToStr(static_cast<int64_t>(rows.size())) + " rows where its job has " + IntToStr(atoms) +
                        " atoms (NAtoms=).");
}

}  // namespace

int WholeTableRows(const TStringList& lines, const std::vector<int>& rows) {
    int whole = static_cast<int>(rows.size());
    if (rows.size() >= 2 && lines[rows.back()].size() < lines[rows.front()].size()) --whole;
    return whole;
}

std::vector<int> MeasuredGeometryTableRows(const TStringList& lines, const GaussianMarks& marks, int header,
                                           bool& closed, bool& toEnd) {
    std::vector<int> rows = GeometryTableRows(lines, header, closed);
    toEnd = !closed && (rows.empty() ? header + 5 >= lines.Count() : rows.back() + 1 == lines.Count());
    if (toEnd) RefuseCutTable(lines, marks, header, rows);
    if (closed) RefuseMiscountedTable(lines, marks, header, rows);
    return rows;
}

RoadAtom GaussianTableAtom(const std::string& row, bool gaussian90or94) {
    RoadAtom a;
    int number = 0;
    if (gaussian90or94) {
        number = StrToInt(Field(row, 12, 16));
        a.X = StrToFloat(Field(row, 24, 35));
        a.Y = StrToFloat(Field(row, 36, 47));
        a.Z = StrToFloat(Field(row, 48, 59));
    } else {
        number = StrToInt(Field(row, 13, 19));
        a.X = StrToFloat(Field(row, 35, 46));
        a.Y = StrToFloat(Field(row, 47, 58));
        a.Z = StrToFloat(Field(row, 59, 70));
    }
    a.Label = AtomicNumberToAtomName(number);
    return a;
}

void LoadGaussianOutput(ResultsContext& rc) { LoadGaussianOutput(rc, MarkGaussianOutput(rc.results.gaussian.GaussianOutLines)); }

void LoadGaussianOutput(ResultsContext& rc, const GaussianMarks& marks) {
    ModelContext& ctx = rc.model;
    // Joins the load of the road that calls it: its tables decide it.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    GaussianResults& gx = rc.results.gaussian;
    GamessResults& g = rc.gamess();
    const TStringList& lines = gx.GaussianOutLines;
    Log& log = ctx.log;

    const BlockChoice choice = ChooseGeometryBlocks(rc, marks);
    if (!choice.Found) return;

    try {
        ReadEnergiesAndGradients(rc, marks);
    } catch (const EConvertError& e) {
        log.Add("### A step value of the optimisation history is no number: " + std::string(e.what()));
    }

    const std::vector<int> steps = BuildStepList(rc, marks, choice.Wanted);
    ctx.session.OptGeomLineList.Clear();
    for (int h : steps) ctx.session.OptGeomLineList.Add(IntToStr(h));
    // The summary of the previous steps closes only once every table has been read.
    const bool closeSummary = !ctx.menu.SummarizeEnergyChangesDuring1.Enabled;

    // Every table is read before the old step files go, so that a field that is no number
    // leaves them and the model as they were.
    std::vector<std::vector<RoadAtom>> atomsOfStep;
    atomsOfStep.reserve(steps.size());
    for (int h : steps) {
        bool closed = false, toEnd = false;
        const std::vector<int> rows = MeasuredGeometryTableRows(lines, marks, h, closed, toEnd);
        if (!closed) {
            log.Add("Warning: The geometry table of Line " + IntToStr(h) + " has no closing line; it is read up to " +
                    (toEnd ? "the end of the output." : "the next geometry table."));
        }
        std::vector<RoadAtom> atoms;
        atoms.reserve(rows.size());
        for (int r : rows) {
            try {
                atoms.push_back(GaussianTableAtom(lines[r], gx.IsGaussian90or94));
            } catch (const EConvertError& e) {
                throw EConvertError("Line " + IntToStr(r + 1) + ", in the geometry table of line " + IntToStr(h + 1) +
                                    ": " + e.what());
            }
        }
        std::string problem;
        if (!RoadAtomsFit(atoms, problem)) throw EConvertError(problem);
        atomsOfStep.push_back(std::move(atoms));
    }
    load.Take();
    if (closeSummary && rc.results.hooks.CloseForm100) rc.results.hooks.CloseForm100();

    const std::string dir = OptResultsDir();
    DeleteListedStepFiles(dir);
    log.Add(choice.Wanted == GX::InputOrientation ? "### Gaussian Coordinate System : Input Orientation"
                                                  : "### Gaussian Coordinate System : Standard Orientation");

    g.OptResultBaseName = ChangeFileExt(ExtractFileName(ctx.mol.CurrentFileName), "");
    TStringList& pdb = ctx.mol.PdbBuffer;
    SessionState& s = ctx.session;
    std::vector<TStringList> files;
    files.reserve(atomsOfStep.size());
    for (size_t i = 0; i < atomsOfStep.size(); ++i) {
        pdb.Clear();
        g.OptGeo.Clear();
        const std::vector<RoadAtom>& atoms = atomsOfStep[i];
        if (atomsOfStep.size() == 1)
            log.Add("* Retrieving initial geometry ...");
        else
            log.Add("* Retrieving intermediate geometry " + IntToStr(static_cast<int64_t>(i) + 1) + " ...");
        s.GaussPreciseX.resize(atoms.size());
        s.GaussPreciseY.resize(atoms.size());
        s.GaussPreciseZ.resize(atoms.size());
        for (size_t k = 0; k < atoms.size(); ++k) {
            s.GaussPreciseX[k] = atoms[k].X;
            s.GaussPreciseY[k] = atoms[k].Y;
            s.GaussPreciseZ[k] = atoms[k].Z;
        }
        ctx.mol.InputX = s.GaussPreciseX;
        ctx.mol.InputY = s.GaussPreciseY;
        ctx.mol.InputZ = s.GaussPreciseZ;
        AppendRoadStructure(atoms, ctx.settings, pdb);
        files.push_back(pdb);
    }
    if (!atomsOfStep.empty()) log.Add(choice.StationaryMessage);
    // The list is written even when empty, so that it never names files of an earlier read.
    WriteStepFiles(dir, g.OptResultBaseName, files, log);
}

bool ReadGaussianDipole(ResultsContext& rc, const GaussianMarks& marks) {
    GaussianResults& gx = rc.results.gaussian;
    const TStringList& lines = gx.GaussianOutLines;
    const int L = marks.Last(GX::DipoleMoment);
    if (L < 0 || L + 1 >= lines.Count()) return false;
    const std::string& l = lines[L + 1];
    if (Copy(l, 5, 2) != "X=") return false;
    double x, y, z, t;
    const bool ok = gx.IsGaussian09Plus
                        ? TryStrToFloat(Field(l, 17, 26), x) && TryStrToFloat(Field(l, 43, 52), y) &&
                              TryStrToFloat(Field(l, 69, 78), z) && TryStrToFloat(Field(l, 95, 104), t)
                        : TryStrToFloat(Field(l, 8, 17), x) && TryStrToFloat(Field(l, 25, 34), y) &&
                              TryStrToFloat(Field(l, 42, 51), z) && TryStrToFloat(Field(l, 59, 68), t);
    if (!ok) {
        rc.log().Add("### The dipole moment of the output cannot be read.");
        return false;
    }
    DipoleMoment d;
    d.X = x;
    d.Y = y;
    d.Z = z;
    d.Total = t;
    Log& log = rc.log();
    log.Add("*** Dipole moment ***");
    log.Add("X : " + FloatToStr(x));
    log.Add("Y : " + FloatToStr(y));
    log.Add("Z : " + FloatToStr(z));
    log.Add("Total : " + FloatToStr(t) + " Debye");
    CompleteDipoleArrow(d);
    gx.Dipole = d;
    return true;
}

void LoadGaussian(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    GaussianResults& gx = rc.results.gaussian;
    // Nothing of the output shows until its geometry has decided the load: a refusal leaves the
    // model, its steps, the result sets and the windows as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    // 1
    gx.IsGaussian90or94 = false;
    gx.IsGaussian09Plus = false;
    gx.ModelBuilt = false;
    const std::string previousName = mol.CaptionFileName;
    // The orbital level readers hand over the lines they have just read.
    const bool readAhead = std::exchange(gx.LinesReadAhead, false);
    if (!readAhead) gx.GaussianOutLines.Clear();
    mol.FileBuffer.Clear();
    mol.FileBuffer2.Clear();
    rc.gamess().OptGeo.Clear();
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) ctx.log.Add("Gaussian Output: " + name);

    auto finish = [&] {
        // 8
        FinishRoad(ctx);
    };
    // 2: a cancelled dialog reads nothing; a file that is not there is refused.
    if (name.empty() || !FileExists(name)) {
        if (!name.empty()) load.Refuse("Warning: File does not exist : Gaussian Output");
        finish();
        return;
    }
    // 3
    gx.CurrDirGaussian = ExtractFilePath(name);
    SetCaptionFromFileName(ctx, name);
    ctx.log.Add("---------New Gaussian Output for Optimized Geometry--------");
    if (!readAhead && !gx.GaussianOutLines.TryLoadFromFile(name)) {
        // A file that exists but cannot be read is no verdict on the model: it stays.
        load.Refuse("Warning: File cannot be read : Gaussian Output");
        finish();
        return;
    }
    const GaussianMarks marks = MarkGaussianOutput(gx.GaussianOutLines);
    // 4
    int versionLine = -1;
    for (GX v : {GX::Gaussian03, GX::Gaussian98, GX::Gaussian09, GX::Gaussian16, GX::Gaussian94, GX::Gaussian90}) {
        const int f = marks.First(v);
        if (f >= 0 && (versionLine < 0 || f < versionLine)) versionLine = f;
    }
    if (versionLine >= 0) {
        if (marks.Has(versionLine, GX::Gaussian03) || marks.Has(versionLine, GX::Gaussian98)) {
        } else if (marks.Has(versionLine, GX::Gaussian09) || marks.Has(versionLine, GX::Gaussian16)) {
            gx.IsGaussian09Plus = true;
        } else {
            gx.IsGaussian90or94 = true;
            ctx.log.Add("### Gaussian 90 and 94 are not fully supported. ###");
        }
    } else {
        // 5
        ctx.log.Add("Warning: Loaded file is not a Gaussian Output!");
        CaptionBackTo(ctx, previousName);
        mol.MaxAtmNum = 0;
        mol.BondCount = 0;
        ctx.log.Add("Warning: There is no optimized geometry!");
        CaptionBackTo(ctx, previousName);
        finish();
        return;
    }
    // 6
    mol.PdbBuffer.Clear();
    try {
        LoadGaussianOutput(rc, marks);
    } catch (const EConvertError& e) {
        // Nothing of this output becomes the model: the previous one stays, with its steps.
        load.Refuse("##### The geometry of the output cannot be read: " + std::string(e.what()));
        finish();
        return;
    }
    load.Take();
    // The road empties the Gaussian copies; here they hold the step just built.
    std::vector<double> keepX = s.GaussPreciseX, keepY = s.GaussPreciseY, keepZ = s.GaussPreciseZ;
    if (BuildRoadModel(ctx)) {
        s.GaussPreciseX = std::move(keepX);
        s.GaussPreciseY = std::move(keepY);
        s.GaussPreciseZ = std::move(keepZ);
        mol.HasInputCoords = true;
        s.FromUTChemOutput = false;
        s.IfreezList.Clear();
        s.RestartDropped = true;
        s.DipoleReady = false;
        gx.Dipole = DipoleMoment{};
        gx.ModelBuilt = true;
        rc.gamess().TakenOutput = name;
        NoteUnfinishedOutput(GaussianOutputEnd(marks), ModelOfSteps(s.OptGeomLineList), ctx.log);
        // 7
        if (ReadGaussianDipole(rc, marks)) {
            s.DipoleReady = true;
            ctx.menu.ShowDipoleMoment1.Enabled = true;
        }
    }
    finish();
}

void LoadNewGaussianClick(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    // The file chosen stays the current file only when the load takes it.
    PendingLoad load(ctx);
    FileDialogOptions options;
    options.FileName = "";
    options.Title = "Load new Gaussian Output File for Optimized Geometry";
    options.InitialDir = DirectoryExists(ctx.settings.CurrDirGaussian) ? ctx.settings.CurrDirGaussian : std::string();
    options.Filter = kOpenDialog1Filter;
    options.FilterIndex = kOpenFilterGaussianOutput;
    const FileDialogResult result = ctx.prompts.OpenFile(options);
    ctx.mol.CurrentFileName = result.Accepted ? result.FileName : std::string();
    LoadGaussian(rc);
}

}  // namespace vexel
