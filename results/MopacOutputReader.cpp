#include "results/MopacOutputReader.h"

#include <algorithm>

#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MarkerScan.h"
#include "results/Mopac6Eigenvectors.h"
#include "results/MopacEigenvectors.h"

namespace vexel {

namespace {

// The blank-separated words of a line.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t e = i;
        while (e < line.size() && line[e] != ' ' && line[e] != '\t') ++e;
        if (e > i) words.push_back(line.substr(i, e - i));
        i = e;
    }
    return words;
}

// The atom of a line of the current layout: serial, symbol, x, y, z as its first five words.
bool WordAtom(std::string_view line, RoadAtom& a) {
    const std::vector<std::string_view> w = Words(line);
    int32_t serial = 0;
    if (w.size() < 5 || !TryStrToInt(w[0], serial) || !TryStrToFloat(w[2], a.X) || !TryStrToFloat(w[3], a.Y) ||
        !TryStrToFloat(w[4], a.Z))
        return false;
    a.Label = std::string(w[1]);
    return true;
}

// The atom of a line of the fixed-column generations.
bool ColumnAtom(const std::string& line, const MopacGeneration& g, Mopac6Layout layout, RoadAtom& a) {
    a.Label = g.Mopac6 ? Field(line, 13, 17) : Field(line, 13, 16);
    int x = 32, y = 42, z = 52, w = 10;  // MOPAC 93 and MOPAC 6 layout C
    if (g.Mopac2002) {
        x = 22, y = 34, z = 46, w = 11;
    } else if (g.Mopac6 && layout == Mopac6Layout::A) {
        x = 31, y = 41, z = 51;
    } else if (g.Mopac6 && layout == Mopac6Layout::B) {
        x = 21, y = 31, z = 41;
    }
    return !a.Label.empty() && TryStrToFloat(Field(line, x, x + w - 1), a.X) &&
           TryStrToFloat(Field(line, y, y + w - 1), a.Y) && TryStrToFloat(Field(line, z, z + w - 1), a.Z);
}

bool NamesMopac2007OrLater(const TStringList& lines) {
    for (int i = 0; i < 17 && i < lines.Count(); ++i)
        for (const char* name : {"MOPAC2007", "MOPAC2009", "MOPAC2012", "MOPAC2016", "MOPAC v2"})
            if (ContainsNoCase(lines[i], name)) return true;
    return false;
}

// The version of a banner line: "Version 16.093M" (MOPAC2012 and MOPAC2016) or "MOPAC v22.0.6".
bool VersionOfLine(const std::string& line, int& mark, std::string& logLine) {
    for (int v = 12; v <= 17; ++v) {
        if (!ContainsNoCase(line, "Version " + IntToStr(v) + ".")) continue;
        mark = v;
        logLine = std::string(v >= 16 ? "--- MOPAC2016 Ver." : "--- MOPAC2012 Ver.") + IntToStr(v);
        return true;
    }
    const int p = Pos("MOPAC V", UpperCase(line));
    if (p > 0 && p + 7 <= static_cast<int>(line.size()) && line[static_cast<size_t>(p + 6)] >= '0' &&
        line[static_cast<size_t>(p + 6)] <= '9') {
        const std::vector<std::string_view> w = Words(std::string_view(line).substr(static_cast<size_t>(p - 1)));
        mark = StrToIntDef(Copy(w[1], 2, 2), 17);
        logLine = "--- MOPAC " + std::string(w[1]);
        return true;
    }
    return false;
}

// Whether line i opens a job: the first line of asterisks of the banner that each job of an
// output begins with, followed by a line bordered by double asterisks (or by the end of an
// output still being written).
bool OpensJob(const TStringList& lines, int i) {
    const std::string& l = lines[i];
    const size_t s = l.find_first_not_of(' ');
    if (s == std::string::npos || l[s] != '*') return false;
    const std::string t = Trim(l);
    if (t.size() < 20 || t.find_first_not_of('*') != std::string::npos) return false;
    if (i + 1 < lines.Count() && Trim(lines[i + 1]).rfind("**", 0) != 0) return false;
    return i == 0 || Trim(lines[i - 1]).rfind('*', 0) != 0;
}

// The atom count of "Empirical Formula: C6 H6  =    12 atoms", -1 for another form.
int FormulaAtoms(const std::string& l) {
    const size_t eq = l.find('=', static_cast<size_t>(Pos("EMPIRICAL FORMULA", UpperCase(l))));
    if (eq == std::string::npos) return -1;
    const std::vector<std::string_view> w = Words(std::string_view(l).substr(eq + 1));
    int32_t n = 0;
    if (w.size() >= 2 && SameText(w[1], "atoms") && TryStrToInt(w[0], n)) return n;
    return -1;
}

// The atom count of the empirical formula of the job whose coordinate block has the title line
// `title` and ends before line `end`: the formula line that follows the block within its job,
// else the first one after the job's opening banner (a job prints its input block before its
// formula). -1 when that job prints none in that form. Only the block's own job is looked at,
// from the block outwards.
int EmpiricalFormulaAtoms(const TStringList& lines, int title, int end) {
    for (int i = end; i < lines.Count() && !OpensJob(lines, i); ++i)
        if (ContainsNoCase(lines[i], "EMPIRICAL FORMULA")) return FormulaAtoms(lines[i]);
    int first = -1;
    for (int i = title - 1; i >= 0; --i) {
        if (ContainsNoCase(lines[i], "EMPIRICAL FORMULA")) first = i;
        if (OpensJob(lines, i)) break;
    }
    return first >= 0 ? FormulaAtoms(lines[first]) : -1;
}

// The end of a load that found no geometry to show: no molecule is drawn, and the caption
// shows the previous file again.
void EmptyModel(ModelContext& ctx, const std::string& previousName) {
    ctx.mol.MaxAtmNum = 0;
    ctx.mol.BondCount = 0;
    CaptionBackTo(ctx, previousName);
}

}  // namespace

MopacGeneration RecogniseMopacGeneration(const TStringList& lines, Log& log) {
    MopacGeneration g;
    // The banner: the first line that names MOPAC.
    for (const std::string& l : lines) {
        if (!ContainsNoCase(l, "MOPAC")) continue;
        g.Found = true;
        if (ContainsNoCase(l, "Ver.6") || ContainsNoCase(l, "MOPAC6")) {
            g.Mopac6 = true;
            log.Add("--- MOPAC Ver.6");
        } else if (ContainsNoCase(l, "Fujitsu")) {
            log.Add("--- MOPAC Fujitsu");
        }
        break;
    }
    // The version: MOPAC2012 and later print it on the second line, MOPAC 22 on the third.
    for (int i = 0; i < 6 && i < lines.Count() && !g.Mopac6; ++i) {
        std::string logLine;
        if (VersionOfLine(lines[i], g.VersionMark, logLine)) {
            log.Add(logLine);
            break;
        }
    }
    if (!g.Mopac6 && g.VersionMark == 0) MarkMopac2002Or93(lines, g.Mopac2002, g.Mopac93, log);
    if (!g.FixedColumns() && g.VersionMark == 0) g.VersionMark = 17;
    return g;
}

void MarkMopac2002Or93(const TStringList& lines, bool& mopac2002, bool& mopac93, Log& log) {
    for (int i = 0; i < 6 && i < lines.Count(); ++i) {
        if (ContainsNoCase(lines[i], "MOPAC2002 Version 1.5")) {
            mopac2002 = true;
            log.Add("--- MOPAC2002 Ver.1.5");
            return;
        }
        if (ContainsNoCase(lines[i], "MOPAC 93")) {
            mopac93 = true;
            log.Add("--- MOPAC93");
            return;
        }
    }
}

Mopac6Layout Mopac6LayoutOf(int length) {
    switch (length) {
        case 60: return Mopac6Layout::A;
        case 50: return Mopac6Layout::B;
        case 61: return Mopac6Layout::C;
        default: return Mopac6Layout::None;
    }
}

int MopacTitleLine(const TStringList& lines) {
    // Only the title itself: MOPAC 22 heads its force constants "FORCE CONSTANT IN CARTESIAN
    // COORDINATES (Millidynes/A)".
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (SameText(Trim(lines[i]), "CARTESIAN COORDINATES")) return i;
    return -1;
}

int MopacJobStart(const TStringList& lines, int line) {
    for (int i = std::min(line, lines.Count() - 1); i > 0; --i)
        if (OpensJob(lines, i)) return i;
    return 0;
}

int MopacLastJobStart(const TStringList& lines) { return MopacJobStart(lines, lines.Count() - 1); }

MopacJob MopacJobOf(const TStringList& lines, int line) {
    MopacJob job;
    job.Begin = MopacJobStart(lines, line);
    job.End = job.Begin + 1;
    while (job.End < lines.Count() && !OpensJob(lines, job.End)) ++job.End;
    job.End = std::min(job.End, lines.Count());
    return job;
}

MopacJob MopacLastJob(const TStringList& lines) { return MopacJobOf(lines, lines.Count() - 1); }

int FirstLineOfJobHolding(const TStringList& lines, const MopacJob& job, const char* text) {
    for (int i = std::max(job.Begin, 0); i < job.End && i < lines.Count(); ++i)
        if (ContainsNoCase(lines[i], text)) return i;
    return -1;
}

int MopacFirstAtomLine(const TStringList& lines, int title) {
    const int header = title + 2;
    if (header < lines.Count() && ContainsNoCase(lines[header], "NO.") && ContainsNoCase(lines[header], "ATOM"))
        return title + 4;
    return title + 2;
}

bool MopacGeometryTest(const TStringList& lines, int title, const MopacGeneration& g) {
    if (title <= 0) return false;
    const int first = MopacFirstAtomLine(lines, title);
    if (first >= lines.Count()) return false;
    if (!g.FixedColumns()) {
        RoadAtom a;
        return WordAtom(lines[first], a);
    }
    const int length = static_cast<int>(lines[first].size());
    if (g.Mopac6) return length >= 50 && Mopac6LayoutOf(length) != Mopac6Layout::None;
    return length >= 60;
}

bool ReadMopacGeometryBlock(const TStringList& lines, int title, const MopacGeneration& g,
                            std::vector<RoadAtom>& atoms, TStringList& optGeo, std::string& problem) {
    atoms.clear();
    optGeo.Clear();
    const int first = MopacFirstAtomLine(lines, title);
    const Mopac6Layout layout =
        first < lines.Count() ? Mopac6LayoutOf(static_cast<int>(lines[first].size())) : Mopac6Layout::None;
    for (int i = first; i < lines.Count() && !lines[i].empty(); ++i) {
        const std::string& l = lines[i];
        RoadAtom a;
        if (!(g.FixedColumns() ? ColumnAtom(l, g, layout, a) : WordAtom(l, a))) {
            problem = "line " + IntToStr(i + 1) + " gives no atom: \"" + Trim(l) + "\"";
            return false;
        }
        optGeo.Add(l);
        atoms.push_back(std::move(a));
    }
    // A block cut short (a line lost) reads as a smaller molecule: the job's formula says how
    // many atoms it has. A block that runs to the end of the output is cut, however many.
    const int64_t got = static_cast<int64_t>(atoms.size());
    const int formula = EmpiricalFormulaAtoms(lines, title, first + static_cast<int>(got));
    if (first + got >= lines.Count()) {
        problem = "the output ends inside the coordinate block of line " + IntToStr(title + 1) + " after " +
                  IntToStr(got) +
                  (formula > 0 ? " of its " + IntToStr(formula) + " atoms" : got == 1 ? " atom" : " atoms");
        return false;
    }
    if (got < formula) {
        problem = "the coordinate block of line " + IntToStr(title + 1) + " ends after " + IntToStr(got) + " of the " +
                  IntToStr(formula) + " atoms of the output's empirical formula";
        return false;
    }
    // A row printed twice (or one of another block) reads as a larger molecule.
    if (formula > 0 && got > formula) {
        problem = "the coordinate block of line " + IntToStr(title + 1) + " holds " + IntToStr(got) +
                  " atoms where the output's empirical formula has " + IntToStr(formula);
        return false;
    }
    return RoadAtomsFit(atoms, problem);
}

bool ReadMopacDipole(const TStringList& lines, const MopacJob& job, DipoleMoment& d) {
    const int end = std::min(job.End, lines.Count());
    for (int i = end - 1; i >= std::max(job.Begin, 0); --i) {
        if (!(ContainsNoCase(lines[i], "DIPOLE") && ContainsNoCase(lines[i], "TOTAL"))) continue;
        if (i + 3 >= end) return false;
        const std::vector<std::string_view> w = Words(lines[i + 3]);
        const size_t n = w.size();
        DipoleMoment m;
        if (n < 5 || !TryStrToFloat(w[n - 4], m.X) || !TryStrToFloat(w[n - 3], m.Y) ||
            !TryStrToFloat(w[n - 2], m.Z) || !TryStrToFloat(w[n - 1], m.Total))
            return false;
        d = m;
        return true;
    }
    return false;
}

void LoadMopacOptimizedGeometry(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    MopacResults& mr = rc.results.mopac;
    Log& log = ctx.log;
    // The output decides before anything shows: until the geometry block is read whole, the
    // Worksheet holds the road's lines and the caption waits; a refusal leaves the model, the
    // result sets and the current file name as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    // 1
    mr.ModelBuilt = false;
    const std::string previousName = mol.CaptionFileName;
    const std::string name = mol.CurrentFileName;
    if (ctx.menu.Verbose1.Checked && !name.empty()) log.Add("MOPAC Output: " + name);
    auto finish = [&] { FinishRoad(ctx); };
    if (name.empty()) {
        finish();
        return;
    }
    if (!FileExists(name)) {
        log.Add("Warning: File does not exist : MOPAC Output for Optimized Geometry");
        CaptionBackTo(ctx, previousName);
        finish();
        return;
    }
    SetCaptionFromFileName(ctx, name);
    log.Add("--------- New MOPAC Output for Optimized Geometry --------");
    TStringList& lines = mr.MopacOutLines;
    lines.Clear();
    if (!lines.TryLoadFromFile(name)) {
        // A file that exists but cannot be read is no verdict on the model: it stays.
        load.Refuse("Warning: File cannot be read : MOPAC Output for Optimized Geometry");
        finish();
        return;
    }
    // 2 to 5
    const MopacGeneration g = RecogniseMopacGeneration(lines, log);
    const int title = g.Found ? MopacTitleLine(lines) : -1;
    log.Add("parsing MOPAC output ...");
    const bool geometry = MopacGeometryTest(lines, title, g);
    // 6
    int doneLine = -1;
    for (int i = lines.Count() - 1; i >= 0 && doneLine < 0; --i)
        if (ContainsNoCase(lines[i], "== MOPAC DONE ==")) doneLine = i;
    const bool done = doneLine >= 0;
    // The reported values of one job: when the output did not end or printed no geometry, its
    // last job's (they are logged all the same); on a load, those of the job whose geometry is
    // shown.
    auto logValues = [&](const MopacJob& job) {
        for (const char* text : {"pKa for hydrogen", "FINAL HEAT OF FORMATION"}) {
            const int i = FirstLineOfJobHolding(lines, job, text);
            if (i >= 0) log.Add(lines[i]);
        }
    };
    if (!done || !geometry) logValues(MopacLastJob(lines));
    // An output that did not end, or printed no geometry, is taken: its model is emptied.
    if (!done || !geometry) load.Take();
    if (!done) {
        const std::string last = lines.Empty() ? std::string() : Trim(lines[lines.Count() - 1]);
        log.Add("*** Calculation was abnormally terminated. ***");
        log.Add(last);
        ctx.prompts.Message("*** Calculation was abnormally terminated. ***\r\n" + last);
        EmptyModel(ctx, previousName);
        finish();
        return;
    }
    if (!geometry) {
        log.Add("*** No optimized geometry found ***");
        EmptyModel(ctx, previousName);
        finish();
        return;
    }
    // 7: the whole block is read before the model changes. In jobs appended one after another,
    // an earlier job's end line says nothing of a last job that was still running: neither its
    // blocks and orbitals nor an earlier job's are taken for the output's.
    std::vector<RoadAtom> atoms;
    std::string problem;
    TStringList optGeo;
    const int lastJob = MopacLastJobStart(lines);
    if (doneLine < lastJob) {
        problem = "the output ends inside its last job (line " + IntToStr(lastJob + 1) +
                  "), before its \"== MOPAC DONE ==\" line";
    }
    // A refused output reports none of its values: they would stand beside the kept model.
    if (!problem.empty() || !ReadMopacGeometryBlock(lines, title, g, atoms, optGeo, problem)) {
        load.Refuse("##### The geometry of the output cannot be read: " + problem);
        finish();
        return;
    }
    // The geometry is whole: the output becomes the model, its orbitals read or not.
    load.Take();
    const MopacJob shown = MopacJobOf(lines, title);
    logValues(shown);
    log.Add("applying optimized geometry ...");
    rc.gamess().OptGeo = std::move(optGeo);
    const size_t n = atoms.size();
    mr.MopacX.resize(n);
    mr.MopacY.resize(n);
    mr.MopacZ.resize(n);
    for (size_t k = 0; k < n; ++k) {
        mr.MopacX[k] = atoms[k].X;
        mr.MopacY[k] = atoms[k].Y;
        mr.MopacZ[k] = atoms[k].Z;
    }
    mol.InputX = mr.MopacX;
    mol.InputY = mr.MopacY;
    mol.InputZ = mr.MopacZ;
    mol.PdbBuffer.Clear();
    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
    // 8
    if (!BuildRoadModel(ctx)) {
        finish();
        return;
    }
    mr.ModelBuilt = true;
    ctx.menu.Save.Enabled = s.MopacJobLaunched;
    s.HasGamessPreciseCoords = false;
    mol.HasInputCoords = true;
    s.DipoleReady = false;
    mr.Dipole = DipoleMoment{};
    // 9
    if (ReadMopacDipole(lines, shown, mr.Dipole)) {
        s.DipoleReady = true;
        ctx.menu.ShowDipoleMoment1.Enabled = true;
        LogDipoleMoment(log, mr.Dipole, "*** Dipole Moments ***");
        CompleteDipoleArrow(mr.Dipole);
    }
    mr.Mopac2007OrLater = NamesMopac2007OrLater(lines);
    if (mr.Mopac2007OrLater)
        ReadMopacEigenvectors(rc);
    else if (g.Mopac6)
        ReadMopac6Eigenvectors(rc);
    else
        ctx.prompts.Message("For MO coefficients, MOPAC6, MOPAC2007, MOPAC2009 and MOPAC2012 are exclusively loaded.");
    finish();
}

void LoadMopacReactionPath(ResultsContext&) {}

}  // namespace vexel
