/*
 * Tells the log how a GAMESS job ended, what it located and which known error stopped it.
 * ParseGamessOutput first has LoadGAMESS read the file; the verdict then searches GamessOutLines
 * from the end, so the latest statement of the output counts. ScanEnd and ScanEquilibriumOrScf
 * settle GamessTerminatedNormally, which chooses between NormalEnd and AbnormalEnd. Closing must
 * follow both, because the located_ flag they may set decides whether it looks for errors.
 */
#include "results/GamessOutputVerdict.h"

#include <string_view>

#include "platform/Text.h"
#include "results/GamessOutputLoader.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

// Serves one verdict: located_ and conoptConverged_ are never reset, so a second Write on the same
// object would start from old answers. It holds references to the run kind and the lines, which
// must outlive it.
class Verdict {
public:
    Verdict(ResultsContext& rc, const GamessRunKind& run)
        : rc_(rc), run_(run), lines_(rc.gamess().GamessOutLines), log_(rc.log()) {}

    // The second scan runs only when the first found no normal end, and can still turn the verdict
    // to normal. Without any lines, the program line, GAMESS (US) by default, is all that is
    // logged.
    void Write() {
        GamessResults& g = rc_.gamess();
        g.GamessTerminatedNormally = false;
        ScanEnd();
        if (!g.GamessTerminatedNormally) ScanEquilibriumOrScf();
        SetProgramVariant(rc_);
        if (g.GamessTerminatedNormally)
            NormalEnd();
        else
            AbnormalEnd();
        Closing();
    }

private:
    int Count() const { return lines_.Count(); }
    // An index outside the output is simply no match, which lets callers look at i + 1 or i + 4
    // without a check of their own.
    bool Has(int i, std::string_view marker) const {
        return i >= 0 && i < Count() && ContainsNoCase(lines_[i], marker);
    }
    // The last line that holds the marker, -1 when none.
    int Last(std::string_view marker) const {
        for (int i = Count() - 1; i >= 0; --i)
            if (Has(i, marker)) return i;
        return -1;
    }
    void AddLine(int i) {
        if (i >= 0 && i < Count()) log_.Add(std::string(lines_[i]));
    }

    // 3: from the end, the first line that tells how the run ended.
    void ScanEnd() {
        for (int i = Count() - 1; i >= 0; --i) {
            if (Has(i, "TERMINATED NORMALLY")) {
                log_.Add("Execution of GAMESS terminated normally");
                rc_.gamess().GamessTerminatedNormally = true;
                return;
            }
            if (Has(i, "TERMINATED ABNORMALLY") || Has(i, "TERMINATED -ABNORMALLY-")) {
                log_.Add("Execution of GAMESS terminated abnormally");
                return;
            }
            // This case never sets GamessTerminatedNormally, even when the search converged. The
            // success travels in conoptConverged_ and is picked up by AbnormalEnd.
            if (Has(i, "CONVERGENCE ON GRADIENT AND STEPLENGTH")) {
                // A line that would lie past the end holds nothing.
                if (Has(i + 4, "COORDINATES OF ALL ATOMS ARE")) {
                    log_.Add("GAMESS CONOPT saddle point search terminated normally.");
                    conoptConverged_ = true;
                } else {
                    log_.Add("GAMESS CONOPT saddle point search terminated abnormally.");
                }
                return;
            }
        }
    }

    // 4
    void ScanEquilibriumOrScf() {
        for (int i = Count() - 1; i >= 0; --i) {
            if (Has(i, "EQUILIBRIUM GEOMETRY LOCATED")) {
                log_.Add("But Equilibeium Geometry Located");
                rc_.gamess().GamessTerminatedNormally = true;
                return;
            }
            if (Has(i, "SCF HAS NOT CONVERGED")) {
                log_.Add("#####");
                log_.Add("##### SCF has not converged ");
                log_.Add("#####");
                return;
            }
        }
    }

    // 6
    void NormalEnd() {
        // The run kinds are tested one by one and not as alternatives, so a run with several flags
        // set gets the lines of each.
        if (run_.RunIsEnergy) {
            for (int i = Count() - 1; i >= 0; --i) {
                if (!(Has(i, "FINAL") && Has(i, "ENERGY IS"))) continue;
                AddLine(i);
                if (Has(i + 1, "DFT")) AddLine(i + 1);
                if (i + 2 < Count() && !Has(i + 2, "----------") && !Has(i + 2, "STEP CPU")) AddLine(i + 2);
                break;
            }
        }
        if (run_.RunIsOptimize) {
            for (int i = Count() - 1; i >= 0; --i) {
                const bool equilibrium = Has(i, "EQUILIBRIUM GEOMETRY LOCATED");
                if (!equilibrium && !Has(i, "SADDLE POINT LOCATED")) continue;
                log_.Add(equilibrium ? "*** Equilibrium Geometry Located ***" : "*** Saddle Point Located ***");
                if (Has(i + 1, "SUBJECT TO")) AddLine(i + 1);
                rc_.model.session.HasGamessPreciseCoords = true;
                located_ = true;
                break;
            }
            const int nuclear = Last("NUCLEAR ENERGY");
            // Three lines are echoed from the last nuclear energy on; AddLine drops those past the
            // end.
            if (nuclear >= 0)
                for (int k = nuclear; k <= nuclear + 2; ++k) AddLine(k);
        }
        if (run_.RunIsIRC && Last("CONSTRAINED OPTIMIZATION STEPS WERE PERFORMED") >= 0)
            log_.Add("*** IRC Calculation Performed ***");
    }

    // A line of the output framed by two lines of asterisks.
    void Framed(int i, int stars) {
        const std::string frame(static_cast<size_t>(stars), '*');
        log_.Add(frame);
        AddLine(i);
        log_.Add(frame);
    }

    // 7
    void AbnormalEnd() {
        // A converged CONOPT search counts as located, and the return keeps it from being searched
        // for errors.
        if (conoptConverged_) {
            if (Last("CONVERGENCE ON GRADIENT AND STEPLENGTH") >= 0) {
                rc_.model.session.HasGamessPreciseCoords = true;
                located_ = true;
            }
            return;
        }
        if (run_.RunIsIRC && Last("YOU MAY JUST HAVE PASSED THROUGH A MINIMUM") >= 0)
            log_.Add("*** IRC point has passed through a minimum ***");
        // Only the match nearest the end is framed. Has ignores case, so "Error" would also match
        // the "DIIS ERROR" heading of ordinary SCF tables, which is why that text is excluded.
        for (int i = Count() - 1; i >= 0; --i) {
            if (Has(i, "non-local drive")) {
                Framed(i, 54);
                return;
            }
            if (Has(i, "DO NOT USE F WITH")) {
                Framed(i, 37);
                return;
            }
            if (Has(i, "Error") && !Has(i, "DIIS ERROR")) {
                Framed(i, 37);
                return;
            }
        }
    }

    // 8
    void Closing() {
        if (located_) {
            if (run_.exetyp != "RUN") log_.Add("*** CHECK Run is OK ***");
        } else {
            // As in ReportGamessErrors, the first four messages stop the search, while the last
            // two let it go on and may repeat.
            for (int i = Count() - 1; i >= 0; --i) {
                if (Has(i, "FAILURE TO LOCATE STATIONARY POINT")) {
                    log_.Add("*** Failure to Locate Stationary Point ***");
                    break;
                }
                if (Has(i, "NO PARAMETERS ARE AVAILABLE")) {
                    log_.Add("*** Some elements have been specified");
                    log_.Add("*** for which NO PARAMETERS are available.");
                    break;
                }
                if (Has(i, "SCFTYP=RHF MUST HAVE MULT=1")) {
                    log_.Add("*** SCFTYP=RHF must have MULT=1 ***");
                    break;
                }
                if (Has(i, "CHECK YOUR INPUT CHARGE AND MULTIPLICITY")) {
                    log_.Add("*** Check your input charge and multiplicity ***");
                    AddLine(i + 1);
                    AddLine(i + 2);
                    break;
                }
                if (Has(i, "ILLEGAL EXTENDED BASIS FUNCTION REQUESTED"))
                    log_.Add("*** Illegal extended basis function requested. ***");
                if (Has(i, "TOO MANY ITERATIONS")) log_.Add("*** SCF is unconverged. Too many iterations. ***");
            }
        }
        // Reached after every verdict, normal or not, so Save is enabled and the view repainted
        // even for a failed job.
        rc_.model.menu.Save.Enabled = true;
        rc_.model.Paint();
    }

    ResultsContext& rc_;
    const GamessRunKind& run_;
    const TextLines& lines_;
    Log& log_;
    bool located_ = false;
    bool conoptConverged_ = false;
};

}  // namespace

void WriteGamessVerdict(ResultsContext& rc, const GamessRunKind& run) { Verdict(rc, run).Write(); }

void ParseGamessOutput(ResultsContext& rc, const std::string& outputPath, const GamessRunKind& run) {
    GamessResults& g = rc.gamess();
    g.GamessOutLines.Clear();
    g.GamessTerminatedNormally = false;
    // LoadGAMESS takes its file from CurrentFileName, so the name must be set before the call, and
    // the verdict needs the lines that call reads.
    rc.model.mol.CurrentFileName = outputPath;
    LoadGAMESS(rc);
    WriteGamessVerdict(rc, run);
}

}  // namespace vexel
