#pragma once
// The two conventions of hydrogen names in the atom name field (columns 13-16): "PDB Ver. 3"
// (" HB2", "HG21", "H5''") and "PDB Ver. 2" ("1HB ", "1HG2", "2H5*"), held as tables of pairs
// per residue name, and the one-way renaming for Xleap/AMBER. Names are four characters and
// residue names three, compared exactly, blanks included.
#include <string>
#include <string_view>

namespace vexel {

enum class NameDirection {
    Down,  // Ver.3 to Ver.2
    Up,    // Ver.2 to Ver.3, with the one-way pairs of that direction
};

// The eleven nucleotide residue names ("  A", " DA", ... "  U").
bool IsNucleotideResidue(std::string_view residue3);

// The name in the other convention; a name in no pair of its residue comes back unchanged. The
// amine rule (" H1 " = "1H  " ...) goes first, then the residue's own pairs; nucleotides take
// no amine rule, since their base names " H1 " and " H2 " are the same in both conventions.
std::string ConvertAtomName(std::string_view residue3, std::string_view name4, NameDirection direction);

// The Xleap/AMBER name of a Ver.2 name: methylene hydrogens numbered 2 and 3, terminal amine
// hydrogens the Ver.3 way; each rule replaces a name at most once.
std::string XleapAtomName(std::string_view residue3, std::string_view name4);

// A whole line with its name field renamed by one of the two rules above: columns 1-12, the new
// name, columns 17 onwards (at most 120 characters), so the line is cut after column 136. A line
// too short to hold the whole name field comes back unchanged. Every record is treated alike.
std::string ConvertNameFieldLine(std::string_view line, NameDirection direction);
std::string XleapNameFieldLine(std::string_view line);

}  // namespace vexel
