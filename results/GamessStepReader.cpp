/*
 * Reads the geometry steps of a GAMESS optimization and writes one structure file per step,
 * leaving the last step in PdbBuffer. The main routine lists the heading lines, collects FMO
 * energies and gradients where they apply, then parses and measures the blocks before it deletes
 * or writes a file, so a bad or unfinished output leaves earlier step files in place. Blocks are
 * recognised by column positions, and the same layout choice must serve both the finding and the
 * measuring of a block. The row conversion and the search for the located geometry stand as
 * separate functions that other readers can call.
 */
#include "results/GamessStepReader.h"

#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GamessAtomLabel.h"
#include "results/MarkerScan.h"
#include "results/OptResultsFiles.h"

namespace vexel {

namespace {

// Columns count from 1, as in the Field calls: column 21 is index 20. A line too short to reach
// the column answers false.
bool DotAt(std::string_view line, int column) {
    return static_cast<int>(line.size()) >= column && line[static_cast<size_t>(column - 1)] == '.';
}

// Step 1.
bool IsFmoOptimization(const OutputMarks& marks) {
    // Both marks are needed, and the optimize run type is searched with the fragment line as its
    // limit.
    const int fmo = marks.First(GM::FragmentMO);
    if (fmo < 0) return false;
    return marks.Last(GM::RuntypOptimize, fmo) >= 0;
}

// Step 6: the step energies and gradients of an FMO optimisation.
std::string FmoStepEnergy(const TextLines& lines, const OutputMarks& marks, int from, int downTo) {
    // Goes upward from a step's heading, so the nearest energy above it wins. Two print layouts
    // are accepted, each with its own columns, and an empty string means that none was found.
    for (int i = from; i >= downTo && i >= 0; --i) {
        if (marks.Has(i, GM::NserchColon) && marks.Has(i, GM::EEquals)) return Field(lines[i], 17, 36);
        if (marks.Has(i, GM::NserchEquals) && marks.Has(i, GM::EnergyEquals)) return Field(lines[i], 33, 48);
    }
    return {};
}

void ListExtremes(const TStringList& list, double& max, double& min) {
    // With fewer than two entries there is no range, and max and min keep the values they had.
    if (list.Count() <= 1) return;
    max = min = StrToFloat(list[0]);
    for (const std::string& e : list) {
        const double v = StrToFloat(e);
        if (v > max) max = v;
        if (v < min) min = v;
    }
}

// The count of "TOTAL NUMBER OF ATOMS                        =   20", -1 when the output
// prints none.
int TotalAtomCount(const TextLines& lines) {
    for (std::string_view l : lines) {
        if (!ContainsNoCase(l, "TOTAL NUMBER OF ATOMS")) continue;
        const size_t eq = l.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string rest = Trim(l.substr(eq + 1));
        int32_t n = 0;
        // Takes the first word after the equals sign, so text behind the number does no harm. A
        // line whose word is no integer is passed over and the search goes on.
        if (TryStrToInt(rest.substr(0, rest.find(' ')), n)) return n;
    }
    return -1;
}

}  // namespace

// Collects consecutive line indexes from first on and stops at the first line that does not fit
// the layout. A negative first, meaning no block, gives an empty list.
std::vector<int> GeometryBlockLines(const TextLines& lines, const OutputMarks& marks, int first, BlockLayout layout) {
    std::vector<int> out;
    for (int i = first; i >= 0 && i < lines.Count(); ++i) {
        std::string_view l = lines[i];
        bool belongs = false;
        switch (layout) {
            // Rows are not tested by their form here; only the all-atoms heading or the end of the
            // output closes the block.
            case BlockLayout::SymmetryUnique: belongs = !marks.Has(i, GM::AllAtomsAre); break;
            case BlockLayout::Bohr: belongs = !l.empty() && DotAt(l, 23) && DotAt(l, 43) && DotAt(l, 63); break;
            // The dots follow from the fields GeometryAtom reads: a field ending in column 31 with
            // ten decimals has its dot in column 21, and those ending in 46 and 61 have theirs in
            // 36 and 51. Changing the columns in one place means changing them in the other.
            case BlockLayout::Angstrom: belongs = !l.empty() && DotAt(l, 21) && DotAt(l, 36) && DotAt(l, 51); break;
        }
        if (!belongs) break;
        out.push_back(i);
    }
    return out;
}

// Gives the number of atoms a block should hold, taken from the block before it. A result of zero
// or less means unknown.
int GeometryBlockMeasure(const TextLines& lines, const OutputMarks& marks, int previousFirst, BlockLayout layout) {
    int expected = previousFirst >= 0 ? static_cast<int>(GeometryBlockLines(lines, marks, previousFirst, layout).size()) : -1;
    // The printed total counts all atoms, so it cannot measure a block that lists only the
    // symmetry unique ones.
    if (expected <= 0 && layout != BlockLayout::SymmetryUnique) expected = TotalAtomCount(lines);
    return expected;
}

// Cuts one row into label and coordinates by fixed columns, which differ between the two units.
// The result is in Angstrom either way, so callers never convert again.
RoadAtom GeometryAtom(std::string_view line, bool bohr) {
    RoadAtom a;
    a.Label = GamessRowLabel(line, 1, 3, 16);
    if (bohr) {
        a.X = StrToFloat(Field(line, 17, 33)) * kBohrToAngstrom;
        a.Y = StrToFloat(Field(line, 34, 53)) * kBohrToAngstrom;
        a.Z = StrToFloat(Field(line, 54, 73)) * kBohrToAngstrom;
    } else {
        a.X = StrToFloat(Field(line, 17, 31));
        a.Y = StrToFloat(Field(line, 32, 46));
        a.Z = StrToFloat(Field(line, 47, 61));
    }
    return a;
}

// Reports the last located geometry and returns its message, with a line number counted from 1. It
// also decides HasGamessPreciseCoords, so it is more than a query. With no marker it returns an
// empty text and leaves the flag as it was; a CONOPT line alone sets the flag but gives no
// message.
std::string LocatedMessage(ResultsContext& rc) {
    const TextLines& lines = rc.gamess().GamessOutLines;
    const OutputMarks& marks = rc.gamess().Marks;
    Log& log = rc.log();
    std::string message;
    int L = -1;
    for (int i = marks.Count() - 1; i >= 0 && L < 0; --i)
        if (marks.Has(i, GM::Equilibrium) || marks.Has(i, GM::Saddle) || marks.Has(i, GM::Conopt)) L = i;
    if (L < 0) return message;
    auto located = [&](const char* text) {
        message = text + IntToStr(L + 1);
        log.Add(message);
        if (marks.Has(L + 1, GM::SubjectTo)) log.Add(std::string(lines[L + 1]));
    };
    if (marks.Has(L, GM::Equilibrium)) located("*** Equilibrium Geometry Located *** : Line ");
    if (marks.Has(L, GM::Saddle)) located("*** Saddle Point Located *** : Line ");
    // Has to come before the CONOPT test, which takes it back when the coordinates are not where
    // they should be.
    rc.model.session.HasGamessPreciseCoords = true;
    if (marks.Has(L, GM::Conopt)) {
        if (marks.Has(L + 4, GM::AllAtomsAre)) {
            log.Add("*** CONOPT sadpoint search may be OK ***");
        } else {
            log.Add("*** CONOPT sadpoint search may be failed ***");
            rc.model.session.HasGamessPreciseCoords = false;
        }
    }
    return message;
}

// Builds the step list in numbered stages. The order matters: LocatedMessage settles where the
// last coordinates are stored, every block is parsed and measured next, and only then are the old
// step files removed and the new ones written.
void LoadALLGamessGeom(ResultsContext& rc) {
    GamessResults& g = rc.gamess();
    const TextLines& lines = g.GamessOutLines;
    if (g.Marks.Count() != lines.Count()) g.Marks = MarkOutput(lines);
    const OutputMarks& marks = g.Marks;
    ModelContext& ctx = rc.model;
    Log& log = ctx.log;

    // 1, 2
    g.FmoOptimizeRun = IsFmoOptimization(marks);
    const std::string located = LocatedMessage(rc);

    // 3
    const bool symUnique = marks.First(GM::SymUniqueAtoms) >= 0 && marks.First(GM::IrcGroup) < 0;

    // 4
    std::vector<int> headings;
    bool bohr = false;
    // Unique headings are used only when the user asks for them and the output has them outside an
    // IRC run; otherwise the all-atoms headings count.
    const bool uniqueHeadings = ctx.settings.onlySymUnique && symUnique;
    if (uniqueHeadings) {
        log.Add("*** Only SYMMETRY UNIQUE ATOMS are shown ***");
        const int pg = marks.First(GM::PointGroup);
        if (pg >= 0) {
            log.Add(std::string(lines[pg]));
            if (pg + 1 < lines.Count()) log.Add(std::string(lines[pg + 1]));
        }
    }
    for (int i = 0; i < marks.Count(); ++i)
        if (marks.Has(i, uniqueHeadings ? GM::SymUniqueAtoms : GM::AllAtomsAre)) headings.push_back(i);

    // 5; the block before the first step, when one is dropped, measures that step.
    int dropped = -1;
    if (headings.size() < 2) {
        log.Add("*** No \"COORDINATES OF ALL ATOMS\" Line");
        for (int i = 0; i < marks.Count(); ++i)
            if (marks.Has(i, GM::Bohr)) {
                headings.push_back(i);
                bohr = true;
            }
        // The first heading is dropped only if another remains, so a single geometry still gives
        // one step.
        if (headings.size() > 1) {
            dropped = headings.front();
            headings.erase(headings.begin());
        }
    } else if (!g.IsGamessIrcOutput && !g.IsGamessSaddleOutput) {
        // IRC and saddle runs keep their first geometry as a step; here it serves only to measure
        // the next one.
        dropped = headings.front();
        headings.erase(headings.begin());
    }
    ctx.session.OptGeomLineList.Clear();
    for (int h : headings) ctx.session.OptGeomLineList.Add(IntToStr(h));

    // 6
    if (g.FmoOptimizeRun) {
        g.FinalEnergyList.Clear();
        g.MP2EnergyList.Clear();
        log.Add("Retrieving Final Energy for FMO Normal Gamess Optimization...");
        log.Add("  ");
        for (size_t m = 0; m < headings.size(); ++m) {
            // The search stops at the previous heading, so a step cannot borrow an older energy.
            // With headings at 100 and 300, the second step looks from 300 up to 100.
            const int downTo = m == 0 ? 0 : headings[m - 1];
            const std::string e = FmoStepEnergy(lines, marks, headings[m], downTo);
            // A step without an energy adds no entry, so the list may be shorter than the list of
            // steps.
            if (e.empty()) continue;
            g.FinalEnergyList.Add(e);
            if (ctx.menu.Verbose1.Checked) log.Add("Final Energy : " + e);
        }
        g.MaxGradList.Clear();
        g.RMSGradList.Clear();
        for (int i = 0; i < marks.Count(); ++i)
            if (marks.Has(i, GM::MaxGradient) && marks.Has(i, GM::RmsGradient)) {
                // Both values come from the same line and are added together, which keeps the two
                // lists paired by index.
                g.MaxGradList.Add(GradientAfter(lines[i], "MAXIMUM GRADIENT"));
                g.RMSGradList.Add(GradientAfter(lines[i], "RMS GRADIENT"));
            }
        ListExtremes(g.FinalEnergyList, g.FinalEnergyMax, g.FinalEnergyMin);
        ListExtremes(g.MaxGradList, g.MaxGradMax, g.MaxGradMin);
        ListExtremes(g.RMSGradList, g.RMSGradMax, g.RMSGradMin);
    }

    // 8 (read first): every block, so that a field that is no number stops the reader before
    // any file is touched.
    const BlockLayout layout = bohr ? BlockLayout::Bohr
                               : (g.IsGamessUSOutput && uniqueHeadings) ? BlockLayout::SymmetryUnique
                                                                        : BlockLayout::Angstrom;
    std::vector<std::vector<RoadAtom>> steps;
    steps.reserve(headings.size());
    // Whether the last block runs to the end of the output: its last row is the last line, or
    // only a line cut in the middle follows it (a row cut short that no longer looks like one);
    // and whether its last row is itself such a line.
    bool lastRunsToTheEnd = false, lastRowCut = false;
    const bool endsInsideALine = lines.EndsInsideALine();
    for (int h : headings) {
        const int first = h + (bohr ? 2 : 3);
        std::vector<RoadAtom> atoms;
        const std::vector<int> block = GeometryBlockLines(lines, marks, first, layout);
        for (int i : block) {
            try {
                atoms.push_back(GeometryAtom(lines[i], bohr));
            } catch (const EConvertError& e) {
                // Adds the line and step, both counted from 1, to an error that knows only the bad
                // field. The failing step is not in steps yet, hence the + 1.
                throw EConvertError("Line " + IntToStr(i + 1) + ", in geometry step " +
                                    IntToStr(static_cast<int64_t>(steps.size()) + 1) + " of the output: " + e.what());
            }
        }
        std::string problem;
        if (!RoadAtomsFit(atoms, problem)) throw EConvertError(problem);
        steps.push_back(std::move(atoms));
        const int after = block.empty() ? first : block.back() + 1;
        // Overwritten for each heading, so after the loop both flags describe the last block. With
        // 500 lines, a last row at index 499 gives after = 500; if the text also stops in
        // mid-line, that row may lack digits although it still parsed.
        lastRowCut = !block.empty() && after == lines.Count() && endsInsideALine;
        lastRunsToTheEnd =
            !block.empty() && (after == lines.Count() || (after + 1 == lines.Count() && endsInsideALine));
    }
    // A job that is still writing leaves its last block short: measured by the block before it
    // (the geometry it starts from, for the first step), else by the atom count the output
    // prints, else by where it ends, a complete output never ending inside a block.
    if (!steps.empty()) {
        // With three steps the second heading measures the third. With one step the dropped
        // heading does it, or -1 when none was dropped.
        const int before = steps.size() > 1 ? headings[steps.size() - 2] : dropped;
        const int expected = GeometryBlockMeasure(lines, marks, before >= 0 ? before + (bohr ? 2 : 3) : -1, layout);
        const int got = static_cast<int>(steps.back().size());
        // A block longer than expected is accepted; only a short, cut or empty one is refused.
        // With 20 atoms expected and 20 rows read, a cut last row still stops the load, reported
        // as 19 of its 20 atoms.
        if (got == 0 || got < expected || lastRowCut || (expected <= 0 && lastRunsToTheEnd)) {
            const int whole = lastRowCut ? got - 1 : got;  // the rows read to their end
            throw EConvertError("The output ends inside geometry step " + IntToStr(static_cast<int64_t>(steps.size())) +
                                ", the block of line " + IntToStr(headings.back() + 1) + ", after " + IntToStr(whole) +
                                (expected > 0 ? " of its " + IntToStr(expected) + " atoms."
                                              : whole == 1 ? " atom." : " atoms."));
        }
    }

    // 7
    const std::string dir = OptResultsDir();
    // Nothing before this point touches the files, so each error above leaves the earlier steps on
    // disk.
    DeleteListedStepFiles(dir);

    // 8
    g.OptResultBaseName = ChangeFileExt(ExtractFileName(ctx.mol.CurrentFileName), "");
    std::vector<TStringList> files;
    files.reserve(steps.size());
    TStringList& pdb = ctx.mol.PdbBuffer;
    for (size_t n = 0; n < steps.size(); ++n) {
        // PdbBuffer serves as the work buffer for each step. It is left holding the last one,
        // which is the geometry the caller goes on with.
        pdb.Clear();
        log.Add("# Retrieving intermediate geometry " + IntToStr(static_cast<int64_t>(n) + 1) + " ...");
        const std::vector<RoadAtom>& atoms = steps[n];
        const bool last = n + 1 == steps.size();
        if (last) {
            std::vector<double> x, y, z;
            for (const RoadAtom& a : atoms) {
                x.push_back(a.X);
                y.push_back(a.Y);
                z.push_back(a.Z);
            }
            // The final coordinates go to one of two places: the unrounded set of a located
            // geometry, or the plain input coordinates when the flag is clear.
            if (ctx.session.HasGamessPreciseCoords) {
                ctx.session.GamessPreciseX = std::move(x);
                ctx.session.GamessPreciseY = std::move(y);
                ctx.session.GamessPreciseZ = std::move(z);
            } else {
                ctx.mol.InputX = std::move(x);
                ctx.mol.InputY = std::move(y);
                ctx.mol.InputZ = std::move(z);
                ctx.mol.HasInputCoords = true;
            }
        }
        AppendRoadStructure(atoms, ctx.settings, pdb);
        // A copy is needed, because the buffer is cleared for the next step and must still hold
        // the last one at the end.
        files.push_back(pdb);
        if (last) log.Add(located);
    }
    // 9: the list is written even when empty, so that it never names files of an earlier run.
    WriteStepFiles(dir, g.OptResultBaseName, files, log);
}

// Returns the word after the first equals sign that follows name, or an empty string if either is
// missing. For "RMS GRADIENT = 0.0003" and the name "RMS GRADIENT" it gives "0.0003".
std::string GradientAfter(std::string_view line, const std::string& name) {
    const int p = Pos(name, line);
    if (p == 0) return {};
    // Positions count from 1 and 0 means not found. Starting behind the name skips the equals sign
    // of an earlier value on the same line. A sign in column 20 has index 19, so using 20 as an
    // index lands on the character after it.
    int i = PosEx("=", line, p + static_cast<int>(name.size()));
    if (i == 0) return {};
    size_t k = static_cast<size_t>(i);  // just after "="
    while (k < line.size() && line[k] == ' ') ++k;
    size_t e = k;
    while (e < line.size() && line[e] != ' ') ++e;
    return std::string(line.substr(k, e - k));
}

}  // namespace vexel
