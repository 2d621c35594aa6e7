#pragma once
// The markers the GAMESS and Firefly output readers look for, found in one pass over the
// output (MarkerScan.h) and kept beside its lines.
#include <cstdint>
#include <vector>

#include "results/MarkerScan.h"

namespace vexel {

enum class GM : int {
    ExecPcGamess,     // "EXECUTION OF PC GAMESS BEGUN"
    ExecGamess,       // "EXECUTION OF GAMESS BEGUN"
    ExecFirefly,      // "EXECUTION OF FIREFLY BEGUN"
    FmoHeading,       // "THE FRAGMENT MOLECULAR ORBITAL (FMO) METHOD"
    FmoCitation,      // "USING THE FMO METHOD IN GAMESS SHOULD CITE"
    IrcGroup,         // "ENTIRE $IRC GROUP FOLLOW"
    Saddle,           // "SADDLE POINT LOCATED"
    Equilibrium,      // "EQUILIBRIUM GEOMETRY LOCATED"
    Conopt,           // "CONVERGENCE ON GRADIENT AND STEPLENGTH"
    AllAtomsAre,      // "COORDINATES OF ALL ATOMS ARE"
    Final,            // "FINAL"
    EnergyIs,         // "ENERGY IS"
    Dft,              // "DFT"
    TenDashes,        // "----------"
    StepCpu,          // "STEP CPU"
    IrcTotalEnergy,   // "TOTAL ENERGY            ="
    Mp2Energy,        // "E(MP2)="
    MaxGradient,      // "MAXIMUM GRADIENT"
    RmsGradient,      // "RMS GRADIENT"
    FailureToLocateStationary,  // "FAILURE TO LOCATE STATIONARY POINT"
    NoParameters,     // "NO PARAMETERS ARE AVAILABLE"
    RhfMult,          // "SCFTYP=RHF MUST HAVE MULT=1"
    CheckCharge,      // "CHECK YOUR INPUT CHARGE AND MULTIPLICITY"
    IllegalBasis,     // "ILLEGAL EXTENDED BASIS FUNCTION REQUESTED"
    ElectrostaticMoments,  // "ELECTROSTATIC MOMENTS"
    ShellTypePrimitive,    // "SHELL TYPE  PRIMITIVE"
    TotalShells,      // "TOTAL NUMBER OF BASIS SET SHELLS"
    NotStationary,    // "THIS IS NOT A STATIONARY POINT ON THE MOLECULAR PES"
    Frequency,        // "FREQUENCY:"
    FragmentMO,       // "Fragment Molecular Orbital"
    RuntypOptimize,   // "RUNTYP=OPTIMIZE"
    SubjectTo,        // "SUBJECT TO"
    SymUniqueAtoms,   // "COORDINATES OF SYMMETRY UNIQUE ATOMS"
    PointGroup,       // "THE POINT GROUP OF THE MOLECULE IS"
    Bohr,             // "COORDINATES (BOHR)"
    NserchColon,      // "NSERCH:"
    EEquals,          // "E="
    NserchEquals,     // "NSERCH="
    EnergyEquals,     // "ENERGY="
    NotConverged,     // "GEOMETRY SEARCH IS NOT CONVERGED"
    AllAtoms,         // "COORDINATES OF ALL ATOMS"
    SymUnique,        // "COORDINATES OF SYMMETRY UNIQUE"
    FinalEnergyIs,    // "FINAL ENERGY IS"
    BasisOptions,     // "BASIS OPTIONS"
    FailureToLocate,  // "FAILURE TO LOCATE"
    CoordinatesOf,    // "COORDINATES OF"
    ShellType,        // "SHELL TYPE" (the basis heading of every version)
    TotalShellsFirefly,  // "TOTAL NUMBER OF SHELLS"
    MolecularOrbitals,   // "MOLECULAR ORBITALS"
    PropertyValues,      // "PROPERTY VALUES"
    Eigenvectors,        // "EIGENVECTORS"
    EndOf,               // "END OF" (the "...... END OF RHF CALCULATION ......" lines)
    TooManyIterations,   // "TOO MANY ITERATIONS" (an SCF that did not converge)
    EcpRemoves,          // "THE ECP RUN REMOVES"
    Gbasis,              // "GBASIS="
    TerminatedNormally,  // "TERMINATED NORMALLY" (the last line of a run that ended as it should)
    Count
};

// One bit per marker for each line of an output.
struct OutputMarks {
    LineMarks Bits;
    int Count() const { return Bits.Count(); }
    bool Has(int line, GM m) const { return Bits.Has(line, static_cast<int>(m)); }
    // The first line from `from` on that has the marker, -1 when none.
    int First(GM m, int from = 0) const { return Bits.First(static_cast<int>(m), from); }
    // The last line at or before `from` (the end when -1) that has the marker, -1 when none.
    int Last(GM m, int from = -1) const { return Bits.Last(static_cast<int>(m), from); }
    bool operator==(const OutputMarks&) const = default;
};

// Finds every marker in every line.
OutputMarks MarkOutput(const TextLines& lines);
// The markers of the GAMESS readers, for a reader that marks the lines as it loads them.
const MarkerSet& GamessMarkers();

}  // namespace vexel
