/*
 * Holds the one table of text markers for GAMESS and Firefly outputs and offers it in two ways.
 * MarkOutput scans lines that are already loaded, while GamessMarkers hands out the table so that
 * a reader can mark lines during loading, as the NMR reader does. Both use the same set, so a bit
 * means the same marker on either road.
 */
#include "results/GamessMarkers.h"

#include <string>

#include "results/MarkerScan.h"

namespace vexel {

namespace {

const MarkerSet& GamessMarkerSet() {
    // A string's place in this list is its bit number, and OutputMarks looks it up by the GM
    // value, so both lists must keep the same order: "FINAL" is entry 10 counted from 0, as is
    // GM::Final. Inserting a string in one list alone would shift every later marker.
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
        "MOLECULAR ORBITALS",
        "PROPERTY VALUES",
        "EIGENVECTORS",
        "END OF",
        "TOO MANY ITERATIONS",
        "THE ECP RUN REMOVES",
        "GBASIS=",
        "TERMINATED NORMALLY",
    });
    // Count stands last in GM and so equals the number of markers, now 56, which leaves room for
    // eight more. The check covers the enum only, not the strings above.
    static_assert(static_cast<int>(GM::Count) <= 64);
    return set;
}

}  // namespace

OutputMarks MarkOutput(const TextLines& lines) {
    OutputMarks marks;
    marks.Bits = GamessMarkerSet().ScanLines(lines);
    return marks;
}

// The set is a function static, so the reference stays valid after the call.
const MarkerSet& GamessMarkers() { return GamessMarkerSet(); }

}  // namespace vexel
