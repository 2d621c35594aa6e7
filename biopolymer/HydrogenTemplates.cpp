/*
 * Two constant row tables and a few lookups tell a hydrogen adder which hydrogens an atom carries
 * and which neighbours fix their positions. ProteinTableName and NucleotideTableName turn an atom
 * name into its canonical spelling or into nothing; a row concerns an atom when
 * TemplateResidueMatches accepts its residue list and its trigger is that spelling, subject to the
 * row's condition and option. Reference names use the same spelling, so an atom new to a row must
 * also be one its table-name function returns, or one of the header's special markers. The lookups
 * keep no state between calls.
 */
#include "biopolymer/HydrogenTemplates.h"

#include <array>

namespace vexel {

namespace {

using P = HPlacement;
using C = HCondition;
using O = HOption;

// clang-format off
const std::vector<HydrogenTemplateRow> kProteinRows = {
    // Chain start and amide, for every residue.
    {"PRO",  "*",   " 1H   ", P::Methylene1, "CA", "N", "CD", "", C::ChainStart},
    {"PRO",  "*",   " 2H   ", P::Methylene2, "CA", "N", "CD", "", C::ChainStart, O::NTerminus},
    {"!PRO", "N",   " 1H   ", P::Terminal1,  "CA", "N", "", "", C::ChainStart},
    {"!PRO", "N",   " 2H   ", P::Terminal2,  "CA", "N", "", "", C::ChainStart},
    {"!PRO", "N",   " 3H   ", P::Terminal3,  "CA", "N", "", "", C::ChainStart, O::NTerminus},
    {"!PRO", "N",   "  H   ", P::SP2,        "CA", "N", kPreviousC, "", C::NotChainStart},
    {"!GLY", "CA",  "  HA  ", P::Methine,    "N", "CA", "C", "CB"},
    // Side chains.
    {"ALA", "CB",  " 1HB  ", P::Terminal1,  "CA", "CB", "", ""},
    {"ALA", "CB",  " 2HB  ", P::Terminal2,  "CA", "CB", "", ""},
    {"ALA", "CB",  " 3HB  ", P::Terminal3,  "CA", "CB", "", ""},
    {"ARG", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"ARG", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"ARG", "CG",  " 1HG  ", P::Methylene1, "CB", "CG", "CD", ""},
    {"ARG", "CG",  " 2HG  ", P::Methylene2, "CB", "CG", "CD", ""},
    {"ARG", "CD",  " 1HD  ", P::Methylene1, "CG", "CD", "NE", ""},
    {"ARG", "CD",  " 2HD  ", P::Methylene2, "CG", "CD", "NE", ""},
    {"ARG", "NE",  "  HE  ", P::Methylene1, "CD", "NE", "CZ", ""},
    {"ARG", "NH1", " 1HH1 ", P::SP2,        "CZ", "NH1", "NH2", ""},
    {"ARG", "NH1", " 2HH1 ", P::SP2,        "CZ", "NH1", "NE", "", C::None, O::Arg},
    {"ARG", "NH2", " 1HH2 ", P::SP2,        "CZ", "NH2", "NH1", ""},
    {"ARG", "NH2", " 2HH2 ", P::SP2,        "CZ", "NH2", "NE", ""},
    {"ASN", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"ASN", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"ASN", "ND2", " 1HD2 ", P::SP2,        "CG", "ND2", "OD1", ""},
    {"ASN", "ND2", " 2HD2 ", P::SP2,        "CG", "ND2", "CB", ""},
    {"ASP", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"ASP", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"ASP", "OD2", "  HD2 ", P::Terminal1,  "CG", "OD2", "", "", C::None, O::AspGlu},
    {"CYS", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "SG", ""},
    {"CYS", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "SG", ""},
    {"CYS", "SG",  "  HG  ", P::Terminal1,  "CB", "SG", "", "", C::NotSSBond},
    {"GLU", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"GLU", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"GLU", "CG",  " 1HG  ", P::Methylene1, "CB", "CG", "CD", ""},
    {"GLU", "CG",  " 2HG  ", P::Methylene2, "CB", "CG", "CD", ""},
    {"GLU", "OE2", "  HE2 ", P::Terminal1,  "CD", "OE2", "", "", C::None, O::AspGlu},
    {"GLN", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"GLN", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"GLN", "CG",  " 1HG  ", P::Methylene1, "CB", "CG", "CD", ""},
    {"GLN", "CG",  " 2HG  ", P::Methylene2, "CB", "CG", "CD", ""},
    {"GLN", "NE2", " 1HE2 ", P::SP2,        "CD", "NE2", "OE1", ""},
    {"GLN", "NE2", " 2HE2 ", P::SP2,        "CD", "NE2", "CG", ""},
    {"GLY", "CA",  " 1HA  ", P::Methylene1, "N", "CA", "C", ""},
    {"GLY", "CA",  " 2HA  ", P::Methylene2, "N", "CA", "C", ""},
    {"HIS", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"HIS", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"HIS", "ND1", "  HD1 ", P::SP2,        "CG", "ND1", "CE1", ""},
    {"HIS", "CD2", "  HD2 ", P::SP2,        "CG", "CD2", "NE2", ""},
    {"HIS", "CE1", "  HE1 ", P::SP2,        "ND1", "CE1", "NE2", ""},
    {"HIS", "NE2", "  HE2 ", P::SP2,        "CD2", "NE2", "CE1", "", C::None, O::His},
    {"ILE", "CB",  "  HB  ", P::Methine,    "CA", "CB", "CG1", "CG2"},
    {"ILE", "CG1", " 1HG1 ", P::Methylene1, "CB", "CG1", "CD1", ""},
    {"ILE", "CG1", " 2HG1 ", P::Methylene2, "CB", "CG1", "CD1", ""},
    {"ILE", "CG2", " 1HG2 ", P::Terminal1,  "CB", "CG2", "", ""},
    {"ILE", "CG2", " 2HG2 ", P::Terminal2,  "CB", "CG2", "", ""},
    {"ILE", "CG2", " 3HG2 ", P::Terminal3,  "CB", "CG2", "", ""},
    {"ILE", "CD1", " 1HD1 ", P::Terminal1,  "CG1", "CD1", "", ""},
    {"ILE", "CD1", " 2HD1 ", P::Terminal2,  "CG1", "CD1", "", ""},
    {"ILE", "CD1", " 3HD1 ", P::Terminal3,  "CG1", "CD1", "", ""},
    {"LEU", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"LEU", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"LEU", "CG",  "  HG  ", P::Methine,    "CB", "CG", "CD1", "CD2"},
    {"LEU", "CD1", " 1HD1 ", P::Terminal1,  "CG", "CD1", "", ""},
    {"LEU", "CD1", " 2HD1 ", P::Terminal2,  "CG", "CD1", "", ""},
    {"LEU", "CD1", " 3HD1 ", P::Terminal3,  "CG", "CD1", "", ""},
    {"LEU", "CD2", " 1HD2 ", P::Terminal1,  "CG", "CD2", "", ""},
    {"LEU", "CD2", " 2HD2 ", P::Terminal2,  "CG", "CD2", "", ""},
    {"LEU", "CD2", " 3HD2 ", P::Terminal3,  "CG", "CD2", "", ""},
    {"LYS", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"LYS", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"LYS", "CG",  " 1HG  ", P::Methylene1, "CB", "CG", "CD", ""},
    {"LYS", "CG",  " 2HG  ", P::Methylene2, "CB", "CG", "CD", ""},
    {"LYS", "CD",  " 1HD  ", P::Methylene1, "CG", "CD", "CE", ""},
    {"LYS", "CD",  " 2HD  ", P::Methylene2, "CG", "CD", "CE", ""},
    {"LYS", "CE",  " 1HE  ", P::Methylene1, "CD", "CE", "NZ", ""},
    {"LYS", "CE",  " 2HE  ", P::Methylene2, "CD", "CE", "NZ", ""},
    {"LYS", "NZ",  " 1HZ  ", P::Terminal1,  "CE", "NZ", "", ""},
    {"LYS", "NZ",  " 2HZ  ", P::Terminal2,  "CE", "NZ", "", ""},
    {"LYS", "NZ",  " 3HZ  ", P::Terminal3,  "CE", "NZ", "", "", C::None, O::Lys},
    {"MET", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"MET", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"MET", "CG",  " 1HG  ", P::Methylene1, "CB", "CG", "SD", ""},
    {"MET", "CG",  " 2HG  ", P::Methylene2, "CB", "CG", "SD", ""},
    {"MET", "CE",  " 1HE  ", P::Terminal1,  "SD", "CE", "", ""},
    {"MET", "CE",  " 2HE  ", P::Terminal2,  "SD", "CE", "", ""},
    {"MET", "CE",  " 3HE  ", P::Terminal3,  "SD", "CE", "", ""},
    {"PHE", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"PHE", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"PHE", "CD1", "  HD1 ", P::SP2,        "CG", "CD1", "CE1", ""},
    {"PHE", "CD2", "  HD2 ", P::SP2,        "CG", "CD2", "CE2", ""},
    {"PHE", "CE1", "  HE1 ", P::SP2,        "CD1", "CE1", "CZ", ""},
    {"PHE", "CE2", "  HE2 ", P::SP2,        "CD2", "CE2", "CZ", ""},
    {"PHE", "CZ",  "  HZ  ", P::SP2,        "CE1", "CZ", "CE2", ""},
    {"PRO", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"PRO", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"PRO", "CG",  " 1HG  ", P::Methylene1, "CB", "CG", "CD", ""},
    {"PRO", "CG",  " 2HG  ", P::Methylene2, "CB", "CG", "CD", ""},
    {"PRO", "CD",  " 1HD  ", P::Methylene1, "CG", "CD", "N", ""},
    {"PRO", "CD",  " 2HD  ", P::Methylene2, "CG", "CD", "N", ""},
    {"SER", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "OG", ""},
    {"SER", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "OG", ""},
    {"SER", "OG",  "  HG  ", P::Terminal1,  "CB", "OG", "", ""},
    {"THR", "CB",  "  HB  ", P::Methine,    "CA", "CB", "OG1", "CG2"},
    {"THR", "OG1", "  HG1 ", P::Terminal1,  "CB", "OG1", "", ""},
    {"THR", "CG2", " 1HG2 ", P::Terminal1,  "CB", "CG2", "", ""},
    {"THR", "CG2", " 2HG2 ", P::Terminal2,  "CB", "CG2", "", ""},
    {"THR", "CG2", " 3HG2 ", P::Terminal3,  "CB", "CG2", "", ""},
    {"TRP", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"TRP", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"TRP", "CD1", "  HD1 ", P::SP2,        "CG", "CD1", "NE1", ""},
    {"TRP", "NE1", "  HE1 ", P::SP2,        "CD1", "NE1", "CE2", ""},
    {"TRP", "CE3", "  HE3 ", P::SP2,        "CD2", "CE3", "CZ3", ""},
    {"TRP", "CZ2", "  HZ2 ", P::SP2,        "CE2", "CZ2", "CH2", ""},
    {"TRP", "CZ3", "  HZ3 ", P::SP2,        "CE3", "CZ3", "CH2", ""},
    {"TRP", "CH2", "  HH2 ", P::SP2,        "CZ2", "CH2", "CZ3", ""},
    {"TYR", "CB",  " 1HB  ", P::Methylene1, "CA", "CB", "CG", ""},
    {"TYR", "CB",  " 2HB  ", P::Methylene2, "CA", "CB", "CG", ""},
    {"TYR", "CD1", "  HD1 ", P::SP2,        "CG", "CD1", "CE1", ""},
    {"TYR", "CD2", "  HD2 ", P::SP2,        "CG", "CD2", "CE2", ""},
    {"TYR", "CE1", "  HE1 ", P::SP2,        "CD1", "CE1", "CZ", ""},
    {"TYR", "CE2", "  HE2 ", P::SP2,        "CD2", "CE2", "CZ", ""},
    {"TYR", "OH",  "  HH  ", P::Terminal1,  "CZ", "OH", "", ""},
    {"VAL", "CB",  "  HB  ", P::Methine,    "CA", "CB", "CG1", "CG2"},
    {"VAL", "CG1", " 1HG1 ", P::Terminal1,  "CB", "CG1", "", ""},
    {"VAL", "CG1", " 2HG1 ", P::Terminal2,  "CB", "CG1", "", ""},
    {"VAL", "CG1", " 3HG1 ", P::Terminal3,  "CB", "CG1", "", ""},
    {"VAL", "CG2", " 1HG2 ", P::Terminal1,  "CB", "CG2", "", ""},
    {"VAL", "CG2", " 2HG2 ", P::Terminal2,  "CB", "CG2", "", ""},
    {"VAL", "CG2", " 3HG2 ", P::Terminal3,  "CB", "CG2", "", ""},
    // The C terminus, for every residue.
    {"*", "OXT", "  HXT ", P::Terminal1, "C", "OXT", "", "", C::None, O::CTerminus},
};

// A base with two amino hydrogens has two SP2 rows that differ only in the third reference: N6 of
// " DA" gives 1H6 against N1 and 2H6 against C5. At C2* the O2* conditions exclude each other, so
// a sugar gets either the pair 1H2*, 2H2* or the single H2*. The glycosidic marker lets one H1*
// row serve purines and pyrimidines alike. H3T and H5T are triggered by the carbons C3* and C5*,
// yet Q is the oxygen, which is the atom that bears them.
const std::vector<HydrogenTemplateRow> kNucleotideRows = {
    // Bases.
    {"  A| DA", "C2",  "  H2  ", P::SP2, "N1", "C2", "N3", ""},
    {"  A| DA", "N6",  " 1H6  ", P::SP2, "C6", "N6", "N1", ""},
    {"  A| DA", "N6",  " 2H6  ", P::SP2, "C6", "N6", "C5", ""},
    {"  A| DA", "C8",  "  H8  ", P::SP2, "N7", "C8", "N9", ""},
    {"  G| DG", "N1",  "  H1  ", P::SP2, "C6", "N1", "C2", ""},
    {"  G| DG", "N2",  " 1H2  ", P::SP2, "C2", "N2", "N1", ""},
    {"  G| DG", "N2",  " 2H2  ", P::SP2, "C2", "N2", "N3", ""},
    {"  G| DG", "C8",  "  H8  ", P::SP2, "N7", "C8", "N9", ""},
    {"  I| DI", "N1",  "  H1  ", P::SP2, "C6", "N1", "C2", ""},
    {"  I| DI", "C2",  "  H2  ", P::SP2, "N1", "C2", "N3", ""},
    {"  I| DI", "C8",  "  H8  ", P::SP2, "N7", "C8", "N9", ""},
    {"  C| DC", "N4",  " 1H4  ", P::SP2, "C4", "N4", "N3", ""},
    {"  C| DC", "N4",  " 2H4  ", P::SP2, "C4", "N4", "C5", ""},
    {"  C| DC", "C5",  "  H5  ", P::SP2, "C4", "C5", "C6", ""},
    {"  C| DC", "C6",  "  H6  ", P::SP2, "C5", "C6", "N1", ""},
    {"  T| DT", "N3",  "  H3  ", P::SP2, "C2", "N3", "C4", ""},
    {"  T| DT", "C5M", " 1H5M ", P::Terminal1, "C5", "C5M", "", ""},
    {"  T| DT", "C5M", " 2H5M ", P::Terminal2, "C5", "C5M", "", ""},
    {"  T| DT", "C5M", " 3H5M ", P::Terminal3, "C5", "C5M", "", ""},
    {"  T| DT", "C6",  "  H6  ", P::SP2, "C5", "C6", "N1", ""},
    {"  U",     "N3",  "  H3  ", P::SP2, "C2", "N3", "C4", ""},
    {"  U",     "C5",  "  H5  ", P::SP2, "C4", "C5", "C6", ""},
    {"  U",     "C6",  "  H6  ", P::SP2, "C5", "C6", "N1", ""},
    // Sugars and chain ends, for every residue.
    {"*", "C1*", "  H1* ", P::Methine,    "O4*", "C1*", "C2*", kGlycosidicN},
    {"*", "C2*", " 1H2* ", P::Methylene1, "C1*", "C2*", "C3*", "", C::NoO2Prime},
    {"*", "C2*", " 2H2* ", P::Methylene2, "C1*", "C2*", "C3*", "", C::NoO2Prime},
    {"*", "C2*", "  H2* ", P::Methine,    "C1*", "C2*", "C3*", "O2*", C::HasO2Prime},
    {"*", "O2*", "  HO* ", P::Terminal1,  "C2*", "O2*", "", ""},
    {"*", "C3*", "  H3* ", P::Methine,    "C2*", "C3*", "O3*", "C4*"},
    {"*", "C3*", "  H3T ", P::Terminal1,  "C3*", "O3*", "", "", C::EndsWithTer},
    {"*", "C4*", "  H4* ", P::Methine,    "C3*", "C4*", "O4*", "C5*"},
    {"*", "C5*", " 1H5* ", P::Methylene1, "C4*", "C5*", "O5*", ""},
    {"*", "C5*", " 2H5* ", P::Methylene2, "C4*", "C5*", "O5*", ""},
    {"*", "C5*", "  H5T ", P::Terminal1,  "C5*", "O5*", "", "", C::ChainStartNoO2P},
};
// clang-format on

constexpr std::array<std::string_view, 37> kProteinNames = {
    "N",   "CA",  "C",   "O",   "CB",  "CG",  "CG1", "CG2", "SG",  "OG",  "OG1", "CD",  "CD1",
    "CD2", "OD1", "OD2", "ND1", "ND2", "SD",  "CE",  "CE1", "CE2", "CE3", "OE1", "OE2", "NE",
    "NE1", "NE2", "CZ",  "CZ2", "CZ3", "NZ",  "CH2", "NH1", "NH2", "OH",  "OXT"};

// Sugar atoms are listed in the "*" spelling only, the one the rows use. C5M is left out because
// NucleotideTableName returns it before it searches here. No row names O2P as trigger or
// reference; it is kept because a 5' end is judged by its absence. The array size must follow the
// list: too many names do not compile, and too few leave empty entries at the end.
constexpr std::array<std::string_view, 22> kNucleotideNames = {
    "C1*", "C2*", "C3*", "C4*", "C5*", "O2*", "O3*", "O4*", "O5*", "O2P", "N1",
    "C2",  "N3",  "C4",  "C5",  "C6",  "N6",  "N7",  "C8",  "N9",  "N2",  "N4"};

}  // namespace

// The reference is to a constant of this unit, so a pointer to it, such as the one an adder
// variant holds, stays good until the program ends. The vector is filled during static
// initialization; do not call this from the initializer of a global in another unit, where the
// order is not fixed.
const std::vector<HydrogenTemplateRow>& ProteinHydrogenTemplates() { return kProteinRows; }
const std::vector<HydrogenTemplateRow>& NucleotideHydrogenTemplates() { return kNucleotideRows; }

// Compares whole three-character names, blanks included, so "  A" matches the list "  A| DA" while
// a trimmed "A" does not. Case counts too. The name must therefore arrive as cut from its columns,
// not trimmed as the table-name functions expect theirs.
bool TemplateResidueMatches(std::string_view residues, std::string_view residue3) {
    if (residues == "*") return true;
    // An exclusion takes everything after the "!" as one name and is not split at bars: "!PRO"
    // accepts "GLY" and refuses "PRO". The empty check must come first, since front() on an empty
    // view is undefined.
    if (!residues.empty() && residues.front() == '!') return residues.substr(1) != residue3;
    while (true) {
        const size_t bar = residues.find('|');
        // Without a bar, find gives npos and substr(0, npos) is the whole rest, so the last or
        // only name needs no case of its own. For "  A| DA" and " DA" the first pass compares "
        // A", the second " DA". The comparison has to precede the npos test, or that last name
        // would never be tried.
        if (residues.substr(0, bar) == residue3) return true;
        if (bar == std::string_view::npos) return false;
        // Drops the name just tried and its bar, here four characters. The list gets shorter on
        // every pass, so the loop ends.
        residues.remove_prefix(bar + 1);
    }
}

// Exact search for an already trimmed name; " CA " with its blanks would not be found. The list
// holds heavy atoms only, so hydrogens and unlisted atoms come back empty.
std::string_view ProteinTableName(std::string_view name) {
    // What is returned is the table's own entry, which points to a literal, and not the argument.
    // The result therefore outlives the line buffer the name may have been cut from.
    for (std::string_view n : kProteinNames)
        if (n == name) return n;
    return {};
}

// Brings the spellings of a nucleotide atom to the one the rows use. Three steps in order: fixed
// synonyms, primed sugar names, then an exact search. "C7" gives "C5M", "O5'" gives "O5*", "C1*"
// and "N9" stay as they are, and "P" gives an empty view.
std::string_view NucleotideTableName(std::string_view name) {
    // "C5M" has to be tested here as well as "C7", because the name list does not contain it and
    // the search below would return nothing.
    if (name == "C7" || name == "C5M") return "C5M";
    if (name == "OP2") return "O2P";
    // The length test guards the index and also keeps shorter base names such as "C5" out of this
    // branch.
    if (name.size() == 3 && name[2] == '\'') {
        // Only entries ending in "*" are candidates, so "O2P" cannot be taken for a sugar atom
        // although it has three characters. The first two characters decide: "C3'" finds "C3*".
        for (std::string_view n : kNucleotideNames)
            if (n.size() == 3 && n[2] == '*' && n.substr(0, 2) == name.substr(0, 2)) return n;
        // A primed name without a starred partner, such as "H1'", is an atom the templates do not
        // use.
        return {};
    }
    for (std::string_view n : kNucleotideNames)
        if (n == name) return n;
    // Empty is the normal answer for phosphorus, hydrogens and base oxygens, not an error.
    return {};
}

}  // namespace vexel
