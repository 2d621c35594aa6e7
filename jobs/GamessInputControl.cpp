/*
 * Builds the opening groups of the input, breaking long ones into indented continuation lines. The
 * geometry keywords depend on whether a Z-matrix has been applied, the others on the option
 * values. Two tests are shared so that separate groups agree: the Firefly MCSCF test extends
 * $CONTRL and $SYSTEM and admits the extra groups, and LocalisedWithSymmetry ties $LOCAL to MVOQ
 * in $SCF.
 */
#include "jobs/GamessInputControl.h"

#include "jobs/GamessOptionRules.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Nine blanks are the length of " $CONTRL " and " $STATPT ", so continued keywords start under the
// first one.
const std::string kContinuation = "         ";  // nine blanks

bool IsFireflyMcscf(const GamessInputValues& v) { return v.Firefly && v.scftyp == "MCSCF"; }

}  // namespace

bool LocalisedWithSymmetry(const GamessInputValues& v) {
    return (v.local == "BOYS" || v.local == "POP") && v.GamessGroup != "C1";
}

void AddContrlGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    out.Add(" $CONTRL ICHARG=" + v.icharg + " MULT=" + v.mult + " SCFTYP=" + v.scftyp + " RUNTYP=" + v.runtyp +
            " LOCAL=" + v.local);
    std::string second;
    // An applied Z-matrix wins over SIMOMM. For SIMOMM, NZVAR is 3N - 6, the internal coordinates
    // of a nonlinear molecule: 10 atoms give 24. The count is widened to 64 bits before the
    // multiplication.
    if (src.jobs.ZMatrixApplied) second = kContinuation + "COORD=ZMT NZVAR=" + src.jobs.ZMatrixNzvar + " ";
    else if (v.Simomm) second = kContinuation + "COORD=TINKER NZVAR=" + IntToStr(3 * int64_t{src.mol.MaxAtmNum} - 6) + " ";
    else second = kContinuation + "COORD=UNIQUE NZVAR=0 ";
    second += "MAXIT=" + v.maxit + " NPRINT=7" + (v.NoSymFlag ? " NOSYM=1" : " NOSYM=0");
    out.Add(second);
    std::string third = kContinuation + "PLTORB=.TRUE. EXETYP=" + v.exetyp + " IREST=" + v.irest;
    // A semi-empirical basis leaves no room for a functional, so a remaining dfttyp is ignored.
    if (v.dfttyp != "NONE" && !IsSemiEmpiricalBasis(v.gbasis)) third += " DFTTYP=" + v.dfttyp;
    if (v.Tddft) third += v.Firefly ? " CITYP=TDDFT" : " TDDFT=EXCITE";
    if (v.Mplevl2) third += " MPLEVL=2";
    // These two basis sets are made for use with the effective core potentials of the same name,
    // so ECP has to accompany them.
    if (v.gbasis == "SBKJC" || v.gbasis == "HW") third += " ECP=" + v.gbasis;
    out.Add(third);
    if (IsFireflyMcscf(v)) out.Add(kContinuation + "FSTINT=.TRUE. GENCON=.TRUE.");
    out.Add(" $END");
}

void AddPcmGroup(const GamessInputValues& v, TStringList& out) {
    if (v.SolventEnabled && v.GamessSolvent != "NONE") out.Add(" $PCM SOLVNT=" + v.GamessSolvent + " $END");
}

void AddLocalGroup(const GamessInputValues& v, TStringList& out) {
    if (LocalisedWithSymmetry(v)) out.Add(" $LOCAL SYMLOC=.TRUE. $END");
}

void AddSystemGroup(const GamessInputValues& v, TStringList& out) {
    out.Add(" $SYSTEM TIMLIM=" + v.timlim + " MEMORY=" + v.memory +
            (IsFireflyMcscf(v) ? " KDIAG=0 NOJAC=100 $END" : " $END"));
}

void AddFireflyMcscfGroups(const GamessInputValues& v, TStringList& out) {
    if (!IsFireflyMcscf(v)) return;
    out.Add(" $P2P P2P=.TRUE. DLB=.TRUE. $END");
    out.Add(" $TRANS MPTRAN=2 DIRTRF=.TRUE. AOINTS=DIST ALTPAR=.TRUE. MODE=112 $END");
    out.Add(" $CIINP CASTRF=.TRUE. $END");
    out.Add(" $GUGEM PACK2=.TRUE. $END");
}

void AddStatptGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    std::string first = " $STATPT OPTTOL=1.0E-" + v.opttol + " NSTEP=" + v.nstep;
    if (v.Nprt) first += " NPRT=-2";
    first += " METHOD=" + v.method + " HESS=" + v.hess;
    if (v.method == "CONOPT" && v.runtyp == "SADPOINT") first += " IFOLOW=" + v.Ifolow;
    const TStringList& frozen = src.IfreezList;
    // With nothing to freeze, the group closes on its first line; otherwise $END waits until after
    // the IFREEZ lines.
    if (!v.Ifreez || frozen.Empty()) {
        out.Add(first + " $END");
        return;
    }
    out.Add(first);
    if (src.jobs.ZMatrixApplied) {
        // Internal coordinates, copied as they stand; two of them at most.
        std::string line = kContinuation + "IFREEZ(1)=" + frozen[0];
        if (frozen.Count() >= 2) line += "," + frozen[1];
        out.Add(line);
    } else {
        // IFREEZ wants Cartesian coordinate numbers, and atom n owns 3n - 2 to 3n. Atoms 2 and 5
        // give "4,5,6," and then "13,14,15"; the comma after a triple is what continues the list.
        for (int i = 0; i < frozen.Count(); ++i) {
            const int64_t n = StrToInt(frozen[i]);
            // 19 blanks match the nine of kContinuation plus the ten characters of "IFREEZ(1)=".
            std::string line = i == 0 ? kContinuation + "IFREEZ(1)=" : std::string(19, ' ');
            line += IntToStr(3 * n - 2) + "," + IntToStr(3 * n - 1) + "," + IntToStr(3 * n);
            if (i + 1 < frozen.Count()) line += ",";
            out.Add(line);
        }
    }
    out.Add(" $END");
}

void AddScfGroup(const GamessInputValues& v, TStringList& out) {
    std::string line = " $SCF SHIFT=" + v.shift + " DAMP=" + v.damp + " RSTRCT=" + v.rstrct;
    // Firefly takes the exponent, GAMESS (US) the threshold itself: GamessNconv 5 becomes NCONV=5
    // or CONV=1.0E-5.
    line += v.Firefly ? " NCONV=" + v.GamessNconv : " CONV=1.0E-" + v.GamessNconv;
    if (LocalisedWithSymmetry(v)) line += " MVOQ=6";
    // An NMR run goes without DIRSCF even when the option is set.
    line += v.dirscf == ".TRUE." && v.runtyp != "NMR" ? " DIRSCF=.TRUE. $END" : " $END";
    out.Add(line);
}

}  // namespace vexel
