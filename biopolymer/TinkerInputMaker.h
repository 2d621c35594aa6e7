#pragma once
// "TINKER-AMBER/CHARMM/OPLSAAL Input File Maker" without its window: PDB1 (ATOM records) gives
// residues, chain breaks and coordinates, PDB2 (the HETATM/CONECT form this program saves) the
// bonds; every atom is typed for AMBER99, converted to CHARMM27 or OPLS-AA/L by biotype when
// asked, and the TINKER coordinate file, key file and optimiser script are written into the
// TINKER folder. Nothing is run.
#include <string>
#include <vector>

#include "biopolymer/BiotypeTables.h"
#include "biopolymer/ResidueVariants.h"
#include "model/ModelContext.h"
#include "platform/StringList.h"
#include "settings/Settings.h"

namespace vexel {

// The window's choices.
struct TinkerInputOptions {
    std::string Pdb1Path;  // Edit1
    std::string Pdb2Path;  // Edit2
    TinkerForceField ForceField = TinkerForceField::Amber99;  // RadioGroup1
    std::string BaseName = "Amber";                          // Edit3
    int Optimizer = 0;    // RadioGroup2: "minimize", "newton", "optimize"
    bool Freeze = true;   // CheckBox1 "Freeze Non-Hydrogen Atom"
};

// The base name RadioGroup1 proposes, and Button3's caption, per force field.
const char* TinkerBaseNameOf(TinkerForceField ff);
const char* TinkerButtonCaptionOf(TinkerForceField ff);
// "minimize.exe", "newton.exe" or "optimize.exe".
const char* OptimizerExeOf(int optimizer);

// Everything one run builds, made afresh each run.
struct TinkerInputResult {
    std::vector<std::string> PDB1;        // ATOM and HETATM lines of PDB1
    std::vector<int> Pdb1FileLine;        // their line numbers in the file, from 1
    std::vector<std::string> NTermList;   // "NTERM" or "-"
    std::vector<std::string> ResidueType; // "N", "-" or "C"
    ResidueVariants Variants;
    std::vector<std::string> AmberAtomType, TinkerAtomType;
    std::vector<std::vector<int>> Partners;  // bonded atoms by position, from 1
    TStringList InactiveList;
    int FirstUntyped = -1;                // index of the first untyped atom
    TStringList Xyz, Key, Script;
    std::string ScriptName;               // "<base>.sh" or "<base>.bat"
};

// Marks the termini: "N" on the first residue of each chain, "C" on its last (a one-residue
// chain is all "C"); a chain starts at an "NTERM" line, a residue is a run of one residue number.
std::vector<std::string> MarkTermini(const std::vector<std::string>& pdb1, const std::vector<std::string>& nterm);

// The "INACTIVE " lines of seven "%7s" fields each.
TStringList InactiveLines(const std::vector<int>& atoms);

// The key file: the parameter line and, with Freeze, the INACTIVE lines.
TStringList TinkerInputKeyLines(const Settings& s, TinkerForceField ff, const TStringList& inactive, bool freeze);
// The optimiser script: "<base>.sh" (Linux-WINE mode) or "<base>.bat".
TStringList TinkerInputScriptLines(const Settings& s, const std::string& base, int optimizer);

// Steps 4-12 on the two files' lines, without touching the disk but for "ResidueType.txt" under
// Verbose. Worksheet lines go to log; false when no files are to be written. Throws
// EConvertError naming the file and line of a residue number, coordinate, serial or CONECT
// field that is not a number.
bool BuildTinkerInput(const TStringList& pdb1File, const TStringList& pdb2File, const TinkerInputOptions& o,
                      const Settings& s, bool verbose, Log& log, TinkerInputResult& r);

// Button3's run: checks, PDB2 loaded into the main view, the build, the untyped-atom box, and
// the three files written into TinkerBase. Always ends with "Done.". True when the files were
// written.
bool MakeTinkerInput(ModelContext& ctx, const TinkerInputOptions& o, TinkerInputResult& r);

}  // namespace vexel
