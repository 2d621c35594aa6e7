#include "results/GamessMarkers.h"

#include <string>

#include "results/MarkerScan.h"

namespace vexel {

namespace {

const MarkerSet& GamessMarkerSet() {
    static const MarkerSet set({
        "EXECUTION OF PC GAMESS BEGUN",
        "EXECUTION OF GAMESS BEGUN",
        "EXECUTION OF FIREFLY BEGUN",
        "THE FRAGMENT MOLECULAR ORBITAL (FMO) METHOD",
        "USING THE FMO METHOD IN GAMESS SHOULD CITE",
        "ENTIRE $IRC GROUP FOLLOW",
        "SADDLE POINT LOCATED",
        "EQUILIBRIUM GEOMETRY LOCATED",
        "CONVERGENCE ON GRADIENT AND STEPLENGTH",
        "COORDINATES OF ALL ATOMS ARE",
        "FINAL",
        "ENERGY IS",
        "DFT",
        "----------",
        "STEP CPU",
        "TOTAL ENERGY            =",
        "E(MP2)=",
        "MAXIMUM GRADIENT",
        "RMS GRADIENT",
        "FAILURE TO LOCATE STATIONARY POINT",
        "NO PARAMETERS ARE AVAILABLE",
        "SCFTYP=RHF MUST HAVE MULT=1",
        "CHECK YOUR INPUT CHARGE AND MULTIPLICITY",
        "ILLEGAL EXTENDED BASIS FUNCTION REQUESTED",
        "ELECTROSTATIC MOMENTS",
        "SHELL TYPE  PRIMITIVE",
        "TOTAL NUMBER OF BASIS SET SHELLS",
        "THIS IS NOT A STATIONARY POINT ON THE MOLECULAR PES",
        "FREQUENCY:",
        "Fragment Molecular Orbital",
        "RUNTYP=OPTIMIZE",
        "SUBJECT TO",
        "COORDINATES OF SYMMETRY UNIQUE ATOMS",
        "THE POINT GROUP OF THE MOLECULE IS",
        "COORDINATES (BOHR)",
        "NSERCH:",
        "E=",
        "NSERCH=",
        "ENERGY=",
        "GEOMETRY SEARCH IS NOT CONVERGED",
        "COORDINATES OF ALL ATOMS",
        "COORDINATES OF SYMMETRY UNIQUE",
        "FINAL ENERGY IS",
        "BASIS OPTIONS",
        "FAILURE TO LOCATE",
        "COORDINATES OF",
        "SHELL TYPE",
        "TOTAL NUMBER OF SHELLS",
    });
    static_assert(static_cast<int>(GM::Count) <= 64);
    return set;
}

}  // namespace

int OutputMarks::First(GM m, int from) const {
    for (int i = from < 0 ? 0 : from; i < Count(); ++i)
        if (Has(i, m)) return i;
    return -1;
}

int OutputMarks::Last(GM m, int from) const {
    for (int i = (from < 0 || from >= Count()) ? Count() - 1 : from; i >= 0; --i)
        if (Has(i, m)) return i;
    return -1;
}

OutputMarks MarkOutput(const TStringList& lines) {
    OutputMarks marks;
    marks.Bits = GamessMarkerSet().ScanLines(lines);
    return marks;
}

}  // namespace vexel
