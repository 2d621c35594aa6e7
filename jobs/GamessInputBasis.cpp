/*
 * Turns option values into the text lines of the later input groups, appended to out in the order
 * of the calls. The functions for optional groups test their own condition and add nothing when it
 * fails, so a caller can run through them in sequence. Most values are pasted in as text; the
 * orbital offsets and the FMO version are converted to numbers first. AddDftbGroups also stores
 * the chosen parameter folder in src.jobs, and its own $DFTBSK lines read it back from there.
 */
#include "jobs/GamessInputBasis.h"

#include "jobs/GamessOptionRules.h"
#include "jobs/OrbitalCounts.h"
#include "platform/Text.h"
#include "settings/ProgramFolders.h"

namespace vexel {

namespace {

std::string PolarisationLine(const GamessInputValues& v) {
    return "        NDFUNC=" + v.ndfunc + " NFFUNC=" + v.nffunc + " NPFUNC=" + v.npfunc + " DIFFSP=" + v.diffsp +
           " DIFFS=" + v.diffs;
}

// FMOVersion read as a number; a text that is none counts as an earlier version.
double FmoVersionNumber(const std::string& version) { return StrToFloatDef(Trim(version), 0); }

// One run of numbers, five to a line; the last is followed by last, the others by ", ".
void AddRun(std::vector<std::string>& lines, std::string& line, int64_t from, int64_t to, int64_t sign,
            const std::string& last, int& onLine) {
    // 27 blanks are the length of " $ELDENS IEDEN=1 ICORBS(1)=", so later numbers line up under
    // the first.
    const std::string indent(27, ' ');
    for (int64_t n = from; n <= to; ++n) {
        // A full line is stored only when another number follows, so the unfinished line stays in
        // line and the caller has to push it. A run 1 to 7 stores "1, 2, 3, 4, 5, " and leaves 6
        // and 7 behind.
        if (onLine == 5) {
            lines.push_back(line);
            line = indent;
            onLine = 0;
        }
        line += IntToStr(sign * n) + (n == to ? last : ", ");
        ++onLine;
    }
}

}  // namespace

void AddBasisGroup(const GamessInputValues& v, TStringList& out) {
    const std::string& b = v.gbasis;
    // A chosen DFTB set takes precedence, whatever gbasis still says.
    if (v.DftbIndex != 0) {
        out.Add(" $BASIS GBASIS=DFTB $END");
    } else if (IsSemiEmpiricalBasis(b)) {
        out.Add(" $BASIS GBASIS=" + b + " $END");
    } else {
        // Only these families take a number of Gaussians: N31 with ngauss 6 becomes "GBASIS=N31
        // NGAUSS=6". Other names stand alone but still get the polarisation line.
        const bool gaussians = b == "STO" || b == "N21" || b == "N31" || b == "N311";
        out.Add(" $BASIS GBASIS=" + b + (gaussians ? " NGAUSS=" + v.ngauss : std::string()));
        out.Add(PolarisationLine(v));
        out.Add(" $END");
    }
}

std::vector<std::string> DftbElements(const Molecule& mol) {
    std::vector<std::string> elements;
    // Both limits matter: the atom count may not run past the symbols actually stored.
    for (int32_t i = 0; i < mol.MaxAtmNum && i < static_cast<int32_t>(mol.AtomSymbol.size()); ++i) {
        const std::string& symbol = mol.AtomSymbol[static_cast<size_t>(i)];
        bool known = false;
        // Atoms C, CL, Cl, H give C, CL, H, because the later Cl matches CL and is not added
        // again.
        for (const std::string& e : elements) known = known || SameText(e, symbol);
        if (!known) elements.push_back(symbol);
    }
    return elements;
}

void AddDftbGroups(const GamessInputValues& v, GamessInputSources& src, TStringList& out) {
    if (v.DftbIndex == 0) return;
    const Settings& s = src.settings;
    // The folder is stored before any version test, so src.jobs is up to date even when no $DFTBSK
    // follows.
    switch (v.DftbIndex) {
        case 1: src.jobs.DFTBpath = s.DFTBpath1; break;
        case 2: src.jobs.DFTBpath = s.DFTBpath2; break;
        case 3: src.jobs.DFTBpath = s.DFTBpath3; break;
        case 4: src.jobs.DFTBpath = s.DFTBpath4; break;
        default: break;  // a typed set keeps the folder of the last one
    }
    out.Add(" $DFTB");
    // Pos gives 0 when the text is absent. Upper-casing lets "3ob" in any letter case switch on
    // the third-order terms.
    const bool thirdOrder = Pos("3OB", UpperCase(v.DftbText)) > 0;
    out.Add(std::string("   SCC=.TRUE.") + (thirdOrder ? " DFTB3=.TRUE." : " DFTB3=.FALSE.") +
            " DAMPXH=.TRUE. DAMPEX= 4.00");
    // From 5.4 on, the set is named by PARAM; for "5.3" the parameter files are listed one by one
    // below. Other versions get neither.
    if (FmoVersionNumber(s.FMOVersion) >= 5.4) out.Add("   PARAM=" + v.DftbText);
    out.Add(" $END");
    if (s.FMOVersion != "5.3") return;
    // GAMESS reads the parameter files from there; a job prepared for another machine may name
    // one of its folders, so a missing folder is said, not refused.
    if (v.DftbIndex >= 1 && v.DftbIndex <= 4) {
        const std::string problem =
            ProgramFolderProblem("DFTBpath" + std::to_string(v.DftbIndex), src.jobs.DFTBpath);
        if (!problem.empty()) src.log.Add("*** " + problem + " ***");
    }
    const std::vector<std::string> elements = DftbElements(src.mol);
    const std::string separator = s.Linux ? "/" : "\\";
    out.Add(" $DFTBSK");
    // Pairs are ordered and include an element with itself: O and H give O O, O H, H O and H H, so
    // n elements make n * n lines.
    for (const std::string& a : elements)
        for (const std::string& b : elements)
            out.Add("   " + a + " " + b + " " + src.jobs.DFTBpath + separator + a + "-" + b + ".skf");
    out.Add(" $END");
}

void AddGuessGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    // MOREAD takes its orbitals from the $VEC group, which AddVecGroup adds under the same test,
    // so VecNorb has to agree with that group.
    if (v.guess == "MOREAD")
        out.Add(" $GUESS GUESS=" + v.guess + " NORB=" + src.jobs.VecNorb + " NORDER=0 PURIFY=.FALSE. $END");
    else
        out.Add(" $GUESS GUESS=" + v.guess + " $END");
}

void AddMp2Group(const GamessInputValues& v, TStringList& out) {
    if (v.Mplevl2) out.Add(" $MP2 METHOD=" + v.Mp2Method + " $END");
}

void AddSmpGroup(const GamessInputValues& v, const GamessInputSources& src, TStringList& out) {
    if (v.Firefly && src.settings.EM64T) out.Add(" $SMP CALL64=.TRUE. $END");
}

void AddSurfGroup(const GamessInputSources& src, TStringList& out) {
    if (src.jobs.ZMatrixApplied) out.AddStrings(src.jobs.SurfGroupLines);
}

std::vector<std::string> IcorbsLines(int64_t a, int64_t b, bool uhf) {
    std::vector<std::string> lines;
    std::string line = " $ELDENS IEDEN=1 ICORBS(1)=";
    int onLine = 0;
    if (!uhf) {
        AddRun(lines, line, a, b, 1, " $END", onLine);
        lines.push_back(line);
        return lines;
    }
    // The alpha run ends in a comma because the beta run continues the same list; the count
    // decides only whether a blank follows it.
    const int64_t count = b - a + 1;
    AddRun(lines, line, a, b, 1, count >= 5 ? "," : ", ", onLine);
    lines.push_back(line);
    // The beta run starts on its own line even if the last alpha line has room. For 4 to 6 the
    // lines end in "4, 5, 6, " and "-4, -5, -6 $END".
    line = std::string(27, ' ');
    onLine = 0;
    AddRun(lines, line, a, b, -1, " $END", onLine);
    lines.push_back(line);
    return lines;
}

void AddDensityGroups(const GamessInputValues& v, GamessInputSources& src, TStringList& out) {
    if (IsSemiEmpiricalBasis(v.gbasis)) return;
    const std::string cube = " $CUBE CUBE=.TRUE. MESH=" + v.mesh + " $END";
    if (v.Icorbs) {
        // ICORBS is written for Firefly only; otherwise this choice drops the potential and cube
        // groups as well.
        if (!v.Firefly) return;
        // In C1 the HOMO is found from src.mol; in any other group it is found from src.WholeAtoms
        // and the charge option.
        const int64_t h = v.GamessGroup == "C1"
                              ? FindHOMO(src.mol, src.settings, src.log)
                              : FindWholeHOMO(src.WholeAtoms, src.settings, v.icharg, src.log);
        // The offsets count from the HOMO downwards and from the LUMO upwards, hence the + 1. With
        // HOMO 10, homominus 2 and lumoplus 3 the run goes from 8 to 14, which is LUMO 11 plus 3.
        const int64_t a = h - StrToInt(v.homominus);
        const int64_t b = h + StrToInt(v.lumoplus) + 1;
        for (const std::string& line : IcorbsLines(a, b, v.scftyp == "UHF")) out.Add(line);
        out.Add(" $ELPOT IEPOT=" + v.iepot + " $END");
        out.Add(cube);
        return;
    }
    out.Add(" $ELDENS IEDEN=" + v.ieden + " MORB=" + v.GamessMorb + " $END");
    out.Add(" $ELPOT IEPOT=" + v.iepot + " $END");
    if (v.Firefly) out.Add(cube);
}

void AddIrcGroup(const GamessInputValues& v, bool irc, TStringList& out) {
    if (!irc) return;
    out.Add(" $IRC PACE=" + v.pace + " SADDLE=" + v.saddle + " FORWRD=" + v.forwrd + " NPOINT=" + v.npoint +
            " STRIDE=" + v.stride + " $END");
}

void AddTddftGroup(const GamessInputValues& v, TStringList& out) {
    if (!v.Tddft) return;
    // Firefly and GAMESS (US) name the state differently, ISTATE and IROOT. AddContrlGroup
    // switches the method on under the same Tddft flag, so the two must stay together.
    out.Add(" $TDDFT NSTATE=" + v.TddftNstate +
            (v.Firefly ? " ISTATE=1 MULT=" + v.TddftMult + " TDA=.FALSE. $END" : " IROOT=1 MULT=" + v.TddftMult + " $END"));
}

}  // namespace vexel
