/*
 * Renames hydrogens and the water oxygen between the two PDB conventions, and from Ver.2 names to
 * Xleap ones. The literal rows are turned on first use into lists of from-name and to-name per
 * residue, which then stay unchanged. A name function first applies the amine renames, unless the
 * residue is exempt, and then the residue's own list. The line functions cut name and residue out
 * of a record, call a name function and join the line again. An unknown name or residue is not
 * reported; the name comes back as it was.
 */
#include "biopolymer/AtomNameConversion.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "biopolymer/PdbColumns.h"

namespace vexel {

namespace {

// Both names are exactly four characters, blanks included: they are compared whole and written
// back into a four-column field, so a shorter literal would shift the rest of the line.
struct NamePair {
    const char* Ver3;
    const char* Ver2;
};

// One row of the tables: the residue names it covers, its pairs (both directions) and the pairs
// that apply only going up (Ver.2 name to Ver.3 name).
struct PairRow {
    std::vector<const char*> Residues;
    std::vector<NamePair> Pairs;
    // Lets a second Ver.2 spelling lead to a Ver.3 name without changing the way down: for "  A"
    // both " H2*" and "1H2*" go up to " H2'", which goes down to " H2*".
    std::vector<NamePair> UpOnly;
};

const std::vector<NamePair> kAminePairs = {{" H1 ", "1H  "}, {" H2 ", "2H  "}, {" H3 ", "3H  "}};

const std::vector<const char*> kNucleotides = {"  A", " DA", "  G", " DG", "  C", " DC",
                                               "  I", " DI", "  T", " DT", "  U"};

// Each macro gives the two pairs of a methylene group, numbered 2 and 3 in Ver.3 but 1 and 2 in
// Ver.2. A methyl group keeps 1 to 3 in both, so ALA spells out its HB names instead.
#define VEXEL_HB {" HB2", "1HB "}, {" HB3", "2HB "}
#define VEXEL_HG {" HG2", "1HG "}, {" HG3", "2HG "}
#define VEXEL_HD {" HD2", "1HD "}, {" HD3", "2HD "}

const std::vector<PairRow>& Rows() {
    // A residue may stand in several rows, whose pairs add up: "  A" draws on four of them. Within
    // one residue and direction a from-name must stay unique, because Rename takes the first match
    // and a later duplicate would have no effect.
    static const std::vector<PairRow> rows = {
        {{"GLY"}, {{" HA2", "1HA "}, {" HA3", "2HA "}}, {}},
        {{"ALA"}, {{" HB1", "1HB "}, {" HB2", "2HB "}, {" HB3", "3HB "}}, {}},
        {{"SER", "CYS", "PHE", "TYR", "ASP", "HIS", "TRP"}, {VEXEL_HB}, {}},
        {{"GLU"}, {VEXEL_HB, VEXEL_HG}, {}},
        {{"GLN"}, {VEXEL_HB, VEXEL_HG, {"HE21", "1HE2"}, {"HE22", "2HE2"}}, {}},
        {{"ASN"}, {VEXEL_HB, {"HD21", "1HD2"}, {"HD22", "2HD2"}}, {}},
        {{"PRO"}, {VEXEL_HB, VEXEL_HG, VEXEL_HD}, {}},
        {{"ARG"},
         {VEXEL_HB, VEXEL_HG, VEXEL_HD, {"HH11", "1HH1"}, {"HH12", "2HH1"}, {"HH21", "1HH2"}, {"HH22", "2HH2"}},
         {}},
        {{"LYS"},
         {VEXEL_HB, VEXEL_HG, VEXEL_HD, {" HE2", "1HE "}, {" HE3", "2HE "}, {" HZ1", "1HZ "}, {" HZ2", "2HZ "},
          {" HZ3", "3HZ "}},
         {}},
        {{"MET"}, {VEXEL_HB, VEXEL_HG, {" HE1", "1HE "}, {" HE2", "2HE "}, {" HE3", "3HE "}}, {}},
        {{"THR"}, {{"HG21", "1HG2"}, {"HG22", "2HG2"}, {"HG23", "3HG2"}}, {}},
        {{"VAL"},
         {{"HG11", "1HG1"}, {"HG12", "2HG1"}, {"HG13", "3HG1"}, {"HG21", "1HG2"}, {"HG22", "2HG2"}, {"HG23", "3HG2"}},
         {}},
        {{"ILE"},
         {{"HG12", "1HG1"}, {"HG13", "2HG1"}, {"HG21", "1HG2"}, {"HG22", "2HG2"}, {"HG23", "3HG2"}, {"HD11", "1HD1"},
          {"HD12", "2HD1"}, {"HD13", "3HD1"}},
         {}},
        {{"LEU"},
         {VEXEL_HB, {"HD11", "1HD1"}, {"HD12", "2HD1"}, {"HD13", "3HD1"}, {"HD21", "1HD2"}, {"HD22", "2HD2"},
          {"HD23", "3HD2"}},
         {}},
        {{"HOH", "WAT", "TIP"}, {{" OH2", " O  "}}, {{" H1 ", " H  "}}},
        {kNucleotides,
         {{" H5'", "1H5*"}, {"H5''", "2H5*"}, {"HO5'", " H5T"}, {"HO3'", " H3T"}, {"HO2'", " HO*"}},
         {}},
        {{"  A", "  G", "  C", "  I", "  T"}, {{" H2'", " H2*"}}, {{" H2'", "1H2*"}}},
        {{"  U"}, {{" H2'", " H2*"}}, {}},
        {{" DA", " DG", " DC", " DI", " DT"}, {{" H2'", "1H2*"}}, {{" H2'", " H2*"}}},
        {{"  A", " DA", "  G", " DG", "  C", " DC", "  I", " DI", "  T", " DT"}, {{"H2''", "2H2*"}}, {}},
        {{"  A", " DA"}, {{" H61", "1H6 "}, {" H62", "2H6 "}}, {}},
        {{"  G", " DG"}, {{" H21", "1H2 "}, {" H22", "2H2 "}}, {}},
        {{"  C", " DC"}, {{" H41", "1H4 "}, {" H42", "2H4 "}}, {}},
        {{"  T", " DT"}, {{" H71", "1H7 "}, {" H72", "2H7 "}, {" H73", "3H7 "}}, {}},
    };
    return rows;
}

#undef VEXEL_HB
#undef VEXEL_HG
#undef VEXEL_HD

// From-name to to-name, in table order; a residue has a few dozen at most.
using Renames = std::vector<std::pair<std::string, std::string>>;

struct ResidueRenames {
    Renames Down, Up;
};

const std::unordered_map<std::string, ResidueRenames>& ResidueTable() {
    static const std::unordered_map<std::string, ResidueRenames> table = [] {
        std::unordered_map<std::string, ResidueRenames> t;
        for (const PairRow& row : Rows())
            for (const char* residue : row.Residues) {
                // Creates the lists when a residue is met for the first time and extends them on
                // later rows, so row order becomes match order.
                ResidueRenames& r = t[residue];
                for (const NamePair& p : row.Pairs) {
                    r.Down.emplace_back(p.Ver3, p.Ver2);
                    r.Up.emplace_back(p.Ver2, p.Ver3);
                }
                for (const NamePair& p : row.UpOnly) r.Up.emplace_back(p.Ver2, p.Ver3);
            }
        return t;
    }();
    return table;
}

// Each list moves the numbers of a methylene pair up by one. ALA, VAL and THR have no entry, and
// MET gets no HE shift, because their methyl hydrogens already run from 1 to 3.
const std::unordered_map<std::string, Renames>& XleapTable() {
    static const std::unordered_map<std::string, Renames> table = [] {
        const Renames hb = {{"1HB ", "2HB "}, {"2HB ", "3HB "}};
        const Renames hg = {{"1HG ", "2HG "}, {"2HG ", "3HG "}};
        const Renames hd = {{"1HD ", "2HD "}, {"2HD ", "3HD "}};
        const Renames he = {{"1HE ", "2HE "}, {"2HE ", "3HE "}};
        auto join = [](std::initializer_list<const Renames*> parts) {
            Renames out;
            for (const Renames* p : parts) out.insert(out.end(), p->begin(), p->end());
            return out;
        };
        std::unordered_map<std::string, Renames> t;
        t["GLY"] = {{"1HA ", "2HA "}, {"2HA ", "3HA "}};
        for (const char* r : {"SER", "CYS", "PHE", "TYR", "ASN", "ASP", "HIS", "TRP", "LEU"}) t[r] = hb;
        for (const char* r : {"GLU", "GLN", "MET"}) t[r] = join({&hb, &hg});
        for (const char* r : {"ARG", "PRO"}) t[r] = join({&hb, &hg, &hd});
        t["LYS"] = join({&hb, &hg, &hd, &he});
        t["ILE"] = {{"1HG1", "2HG1"}, {"2HG1", "3HG1"}};
        return t;
    }();
    return table;
}

// The first rename whose from-name equals the name; each rule renames a name at most once.
std::string Rename(const Renames& renames, std::string name) {
    // Returning at the first match keeps the shifting rules apart: for SER "1HB " becomes "2HB "
    // and must not run on through the next rule to "3HB ".
    for (const auto& [from, to] : renames)
        if (name == from) return to;
    return name;
}

Renames AmineRenames(NameDirection direction) {
    Renames r;
    for (const NamePair& p : kAminePairs) {
        if (direction == NameDirection::Down)
            r.emplace_back(p.Ver3, p.Ver2);
        else
            r.emplace_back(p.Ver2, p.Ver3);
    }
    return r;
}

// A narrower exemption than the one in ConvertAtomName: the other nucleotides do pass through the
// amine renames here, which touch just "1H  ", "2H  " and "3H  ".
bool XleapSkipsAmine(std::string_view residue3) { return residue3 == "  U" || residue3 == "  T" || residue3 == " DT"; }

// The new name must be four characters long, since it fills columns 13-16 between the two copied
// parts.
std::string RenameLine(std::string_view line, const std::string& name) {
    std::string out(PdbField(line, 1, 12));
    out += name;
    out += PdbTail(line, 17);
    return out;
}

}  // namespace

bool IsNucleotideResidue(std::string_view residue3) {
    for (const char* n : kNucleotides)
        if (residue3 == n) return true;
    return false;
}

std::string ConvertAtomName(std::string_view residue3, std::string_view name4, NameDirection direction) {
    static const Renames down = AmineRenames(NameDirection::Down);
    static const Renames up = AmineRenames(NameDirection::Up);
    std::string name(name4);
    // The amine step cannot disturb the residue step, because no residue list has an amine result
    // as a from-name. Water shows both at work: going up, " H  " becomes " H1 " by its own list,
    // while going down " H1 " becomes "1H  " by the amine rule.
    if (!IsNucleotideResidue(residue3)) name = Rename(direction == NameDirection::Down ? down : up, name);
    const auto& table = ResidueTable();
    // The map is keyed by std::string and has no lookup by view, hence the temporary string.
    const auto it = table.find(std::string(residue3));
    if (it != table.end()) name = Rename(direction == NameDirection::Down ? it->second.Down : it->second.Up, name);
    return name;
}

std::string XleapAtomName(std::string_view residue3, std::string_view name4) {
    static const Renames amine = AmineRenames(NameDirection::Up);
    std::string name(name4);
    if (!XleapSkipsAmine(residue3)) name = Rename(amine, name);
    const auto& table = XleapTable();
    const auto it = table.find(std::string(residue3));
    if (it != table.end()) name = Rename(it->second, name);
    return name;
}

std::string ConvertNameFieldLine(std::string_view line, NameDirection direction) {
    // Column 16 is the last one of the name field; a shorter line has no complete name to replace.
    if (line.size() < 16) return std::string(line);
    return RenameLine(line, ConvertAtomName(PdbField(line, 18, 3), PdbField(line, 13, 4), direction));
}

std::string XleapNameFieldLine(std::string_view line) {
    if (line.size() < 16) return std::string(line);
    return RenameLine(line, XleapAtomName(PdbField(line, 18, 3), PdbField(line, 13, 4)));
}

}  // namespace vexel
