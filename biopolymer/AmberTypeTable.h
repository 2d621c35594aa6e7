#pragma once
// The AMBER atom types of the twenty amino acids (three histidine and two cysteine variants) and
// water, in their inner, N-terminal and C-terminal forms: 1,014 entries of AMBER symbol and
// TINKER amber99 number, stored once. The Gaussian/AMBER utility reads the same entries with
// its few other symbols and its charge keys.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "biopolymer/ResidueVariants.h"

namespace vexel {

// The residue blocks of the table, in the order of their inner numbers, and water.
enum class AmberBlock : unsigned char {
    GLY, ALA, VAL, LEU, ILE, SER, THR, CYS, CYX, PRO, PHE, TYR, TRP, HIP, HID, HIE,
    ASP, ASN, GLU, GLN, MET, LYS, ARG, WAT,
};

struct AmberTypeEntry {
    AmberBlock Block = AmberBlock::GLY;
    char Terminus = '-';  // 'N', '-' or 'C'
    std::string Atom;     // the key: columns 14-16 of the atom name field, trimmed
    std::string Symbol;   // "CT", "C*"
    int Number = 0;       // the TINKER amber99 type (a biotype for the amino acids)
    bool SideChain = false;
};

// The entries of one terminus mark ('N', '-', 'C'); every other mark has none.
std::vector<const AmberTypeEntry*> AmberTypeEntries(char terminus);

// The block of a line by its residue name and marks: HIS by its HisType mark, CYS by its CysType
// mark ("-SS-" the disulfide block), HOH/WAT/TIP water. False for every other name or mark.
bool FindAmberBlock(std::string_view residue3, std::string_view hisMark, std::string_view cysMark, AmberBlock& block);

// The entry of one atom, or nullptr when it is untyped.
const AmberTypeEntry* FindAmberType(char terminus, AmberBlock block, std::string_view atomName);

// The entry of line i of an atom-record list, with its terminus mark and variant marks.
const AmberTypeEntry* FindAmberTypeOfLine(std::string_view line, std::string_view terminus, std::string_view hisMark,
                                          std::string_view cysMark);

// The Gaussian/AMBER utility's symbol of an entry (HP for the N-terminal HA, O2 for every
// C-terminal O, CW/NA/NB in the charged and HE histidines, C for TYR CZ).
std::string GaussianAmberSymbol(const AmberTypeEntry& e);
// Its charge key: the number, with the terminus mark appended on the side chains of terminal
// residues ("13N", "208C").
std::string AmberChargeKey(const AmberTypeEntry& e);

// The TINKER input maker's typing: per atom line its AMBER symbol and TINKER number, both empty
// when untyped. residueType holds "N", "-" or "C" per line.
struct AmberTyping {
    std::vector<std::string> AmberAtomType;
    std::vector<std::string> TinkerAtomType;
};
AmberTyping FindAMBER_AtomType(const std::vector<std::string>& pdb1, const std::vector<std::string>& residueType,
                               const ResidueVariants& variants);

}  // namespace vexel
