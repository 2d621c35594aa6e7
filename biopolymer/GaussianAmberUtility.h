#pragma once
// "Gaussian/AMBER Utility for Polypeptide" without its window: every ATOM and HETATM record of a
// PDB file gets its AMBER atom type and ff94 partial charge as the text that follows the element
// symbol in the atom lines of a Gaussian input ("-CT--0.1825"), written to "<base>_GAATPC.txt".
// The model of the main window is neither read nor changed.
#include <string>
#include <string_view>
#include <vector>

#include "biopolymer/ResidueVariants.h"
#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

struct GaussianAmberOptions {
    std::string PdbPath;   // Edit1
    std::string BaseName;  // Edit2, the output is BaseName + "_GAATPC.txt"
};

// Everything one run builds, made afresh each run.
struct GaussianAmberResult {
    std::vector<std::string> PDB1;         // atom records with their names normalised
    std::vector<int> Pdb1FileLine;         // their line numbers in the file, from 1
    std::vector<std::string> ResidueType;  // "N", "-" or "C"
    ResidueVariants Variants;
    std::vector<std::string> AMBER_AT, tmpPC, AMBER_PC;
    TStringList FileBuffer;
    std::string OutputPath;                // "" when nothing was written
};

// The atom name field (four characters) in the digit-first naming the typing reads: water
// " OH2", " H1 ", " H2 " to " O  ", " H  ", " H  "; every other residue the amine rule
// (" H1 " to "1H  " ...) and then its own Ver.3 to Ver.2 pairs.
std::string GaussianAtomName(std::string_view residue3, std::string_view name4);
// A record with its name field normalised: columns 1-12, the name, columns 17-136.
std::string GaussianNameLine(std::string_view line);

// The terminus marks: per residue (a run of one residue number) "N" with both 1H and 2H, else
// "C" with an OXT, else "-". Throws EConvertError for a residue number that is no integer.
std::vector<std::string> GaussianResidueTypes(const std::vector<std::string>& pdb1);

// AMBER_AT and tmpPC of the utility's typing.
void FindAMBER_AT_PC(const std::vector<std::string>& pdb1, const std::vector<std::string>& residueType,
                     const ResidueVariants& variants, std::vector<std::string>& amberAt,
                     std::vector<std::string>& tmpPC);

// Button2's run after its start line: the file read, typed and written. Worksheet lines go to
// log; "Done." ends it whatever happens. With verbose "ResidueType.txt", "HisType.txt" and
// "CysType.txt" go into the current folder. True when the output file was written.
bool MakeGaussianAmber(const GaussianAmberOptions& o, bool verbose, Log& log, GaussianAmberResult& r);

}  // namespace vexel
