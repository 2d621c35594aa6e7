/*
 * Reads the output of a finished GAMESS run on one fragment, reports how it ended and, when an
 * optimization located a stationary point, can carry the new coordinates back into the model. The
 * file is searched from its end, so the last matching message decides. Two numberings meet here:
 * frozen and cap atoms are 1-based positions within the fragment, and FragmentXRef turns a
 * position into a model serial. After the atoms move, the bonds they touch are recalculated before
 * the views repaint. An exception on the way ends the parsing and sets AbortNextFragmentJob.
 */
#include "fmo/FragmentOptimizationResult.h"

#include <unordered_map>
#include <unordered_set>

#include "edit/BondGeometry.h"
#include "fmo/FmoOutputFields.h"
#include "platform/Exceptions.h"
#include "platform/Text.h"
#include "results/GamessOutputLoader.h"
#include "results/MarkerScan.h"

namespace vexel {

using namespace fmofield;

namespace {

// The numbers are 1-based positions in the fragment's input, not model serials.
std::unordered_set<int> NumberSet(const TStringList& list) {
    std::unordered_set<int> s;
    for (const std::string& e : list.Lines()) s.insert(StrToInt(Trim(e)));
    return s;
}

// Index of the last line containing text, ignoring case, or -1 when there is none.
int LastWith(const TStringList& lines, std::string_view text) {
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (ContainsNoCase(lines[i], text)) return i;
    return -1;
}

void Framed(Log& log, const std::string& line, size_t stars) {
    log.Add(std::string(stars, '*'));
    log.Add(line);
    log.Add(std::string(stars, '*'));
}

// Step 7: why no stationary point was located.
void ReportNotLocated(ModelContext& ctx, const TStringList& lines) {
    Log& log = ctx.log;
    // Scans upward from the end. The first four messages each settle the cause and stop the scan.
    for (int i = lines.Count() - 1; i >= 0; --i) {
        const std::string& l = lines[i];
        if (ContainsNoCase(l, "FAILURE TO LOCATE STATIONARY POINT")) {
            log.Add("*** Failure to Locate Stationary Point    ***");
            break;
        }
        if (ContainsNoCase(l, "NO PARAMETERS ARE AVAILABLE")) {
            log.Add("*** Some elements have been specified");
            log.Add("*** for which NO PARAMETERS are available.");
            break;
        }
        if (ContainsNoCase(l, "SCFTYP=RHF MUST HAVE MULT=1")) {
            log.Add("*** SCFTYP=RHF must have MULT=1 ***");
            break;
        }
        if (ContainsNoCase(l, "CHECK YOUR INPUT CHARGE AND MULTIPLICITY")) {
            log.Add("*** Check your input charge and multiplicity ***");
            // GAMESS explains the mismatch in the lines that follow, so up to two of them are
            // copied, fewer at the end of the file.
            for (int k = 1; k <= 2 && i + k < lines.Count(); ++k) log.Add(lines[i + k]);
            break;
        }
        // These two messages do not stop the scan: each matching line is logged, and an earlier
        // line may still name a cause that ends it.
        if (ContainsNoCase(l, "ILLEGAL EXTENDED BASIS FUNCTION REQUESTED"))
            log.Add("*** Illegal extended basis function requested. ***");
        else if (ContainsNoCase(l, "TOO MANY ITERATIONS"))
            log.Add("*** SCF is unconverged. Too many iterations. ***");
    }
    log.Add("*** The geometry search is NOT converged. ***");
    log.Add("Check FMO Fragment structure, charge, and try it again.");
    if (ctx.view.FormPaint) ctx.view.FormPaint();
}

// origin is the line announcing the stationary point, or the "SUBJECT TO" line below it.
// IsGamessUSOutput must already be set; for another program no coordinates are read and no atom
// moves, though bonds and views are still refreshed.
void ApplyGeometry(ModelContext& ctx, FragmentJob& job, const TStringList& lines, int origin) {
    Molecule& mol = ctx.mol;
    ctx.log.Add("parsing Gamess.out ...");
    TStringList optGeo;
    if (job.IsGamessUSOutput) {
        const int first = origin + 4;
        if (first + job.FragmentXRef.Count() > lines.Count())
            throw EConvertError("The optimized geometry is shorter than the fragment.");
        for (int k = 0; k < job.FragmentXRef.Count(); ++k) optGeo.Add(lines[first + k]);
    }
    ctx.log.Add("applying optimized geometry ...");
    // All coordinates are read before the first atom is moved, so an exception while reading them
    // leaves the model's geometry as it was.
    std::vector<double> x, y, z;
    for (const std::string& l : optGeo.Lines()) {
        x.push_back(NumberAt(l, 17, 31));
        y.push_back(NumberAt(l, 32, 46));
        z.push_back(NumberAt(l, 47, 61));
    }
    const std::unordered_set<int> frozen = NumberSet(job.IfreezList), caps = NumberSet(job.LSFragmentAtoms);
    for (size_t k = 0; k < x.size(); ++k) {
        const int input = static_cast<int>(k) + 1;
        // Frozen atoms keep their model position, and cap atoms belong to the fragment's input
        // only. Both sets are tested by position in the fragment, before it is translated to a
        // serial.
        if (frozen.count(input) || caps.count(input)) continue;
        const int serial = StrToInt(Trim(job.FragmentXRef[static_cast<int>(k)]));
        if (serial < 1 || serial > mol.MaxAtmNum || static_cast<size_t>(serial) > mol.AtomX.size()) continue;
        // Serials count from 1, the coordinate arrays from 0.
        mol.AtomX[static_cast<size_t>(serial - 1)] = x[k];
        mol.AtomY[static_cast<size_t>(serial - 1)] = y[k];
        mol.AtomZ[static_cast<size_t>(serial - 1)] = z[k];
    }
    // Has to follow the coordinate updates, since bond geometry derives from them, and precede the
    // repaint that shows it.
    RecalcBondInFrag(mol, job);
    if (ctx.view.FormPaint) ctx.view.FormPaint();
    if (job.RefreshLocalStructureViewers) job.RefreshLocalStructureViewers();
}

}  // namespace

// Recalculates the bonds whose first atom belongs to the fragment and is not a cap. The test looks
// at that atom alone, so a bond from the fragment to the rest of the model is included. Frozen
// atoms are not left out.
void RecalcBondInFrag(Molecule& mol, const FragmentJob& job) {
    std::unordered_map<int, int> position;  // model serial -> 1-based position in FragmentXRef
    for (int k = 0; k < job.FragmentXRef.Count(); ++k) position.emplace(StrToInt(Trim(job.FragmentXRef[k])), k + 1);
    const std::unordered_set<int> caps = NumberSet(job.LSFragmentAtoms);
    RecalcMovedBonds(mol, [&](int32_t a, int32_t) {
        const auto it = position.find(a);
        return it != position.end() && !caps.count(it->second);
    });
}

// Success is reported through the job's flags and the log, as there is no return value.
// AbortNextFragmentJob is only ever set here, never cleared, so the caller has to reset it before
// a new series.
void ParseGamessOutput4FMOFrag(ModelContext& ctx, FragmentJob& job, const std::string& outputFile) {
    Log& log = ctx.log;
    try {
        // 1
        TStringList lines;
        lines.LoadFromFile(outputFile);
        job.GamessTerminatedNormally = false;
        // 2
        for (int i = lines.Count() - 1; i >= 0; --i) {
            if (ContainsNoCase(lines[i], "TERMINATED NORMALLY")) {
                log.Add("Execution of GAMESS terminated normally");
                job.GamessTerminatedNormally = true;
                break;
            }
            if (ContainsNoCase(lines[i], "TERMINATED ABNORMALLY")) {
                log.Add("Execution of GAMESS terminated abnormally");
                break;
            }
        }
        // 3
        const GamessProgram program = GamessProgramOf(TextLines(lines));
        // ApplyGeometry depends on this flag to decide whether it can read the coordinate table.
        job.IsGamessUSOutput = IsGamessUSProgram(program);
        log.Add(GamessProgramLine(program));
        bool located = false;
        int origin = -1;
        if (!job.GamessTerminatedNormally) {
            // 4
            for (int i = lines.Count() - 1; i >= 0; --i) {
                const std::string& l = lines[i];
                if (ContainsNoCase(l, "non-local drive")) {
                    Framed(log, l, 54);
                    break;
                }
                if (ContainsNoCase(l, "DO NOT USE F WITH")) {
                    Framed(log, l, 37);
                    break;
                }
                // "DIIS ERROR" belongs to the normal SCF convergence printout and says nothing
                // about why the run stopped.
                if (ContainsNoCase(l, "Error") && !ContainsNoCase(l, "DIIS ERROR")) {
                    Framed(log, l, 37);
                    break;
                }
            }
        } else if (job.RunIsOptimize) {
            // 5
            for (int i = lines.Count() - 1; i >= 0 && !located; --i) {
                const bool eq = ContainsNoCase(lines[i], "EQUILIBRIUM GEOMETRY LOCATED");
                if (!eq && !ContainsNoCase(lines[i], "SADDLE POINT LOCATED")) continue;
                log.Add(eq ? "*** Equilibrium Geometry Located ***" : "*** Saddle Point Located ***");
                origin = i;
                if (i + 1 < lines.Count() && ContainsNoCase(lines[i + 1], "SUBJECT TO")) {
                    log.Add(lines[i + 1]);
                    // A constrained search prints one extra line, which pushes the table down by
                    // one; moving origin keeps ApplyGeometry's fixed offset valid.
                    origin = i + 1;
                }
                located = true;
            }
            const int nuclear = LastWith(lines, "NUCLEAR ENERGY");
            // Logs the nuclear energy line and up to two lines after it; a result of -1 from
            // LastWith skips the loop.
            for (int k = 0; nuclear >= 0 && k < 3 && nuclear + k < lines.Count(); ++k) log.Add(lines[nuclear + k]);
        }
        // 6, 7
        if (located) {
            // Without RunIsCheck the located geometry is only reported and the model stays
            // unchanged.
            if (job.RunIsCheck) ApplyGeometry(ctx, job, lines, origin);
        } else {
            // Also reached by a run that was not an optimization, because located is set only in
            // the optimization branch.
            ReportNotLocated(ctx, lines);
        }
    } catch (const Exception&) {
        job.AbortNextFragmentJob = true;
    }
}

}  // namespace vexel
