/*
 * Maps an atom of a PDB line to its AMBER symbol and type number. A table is built once from
 * compact block and side-chain rows, expanded for the inner, N-terminal and C-terminal forms, and
 * indexed by terminus, block and atom name. A line lookup first settles the block from the residue
 * name and the histidine or cysteine mark, then looks up the atom name within it. The entry found
 * also yields the Gaussian symbol and the key for the charge table, while the batch function at
 * the end types a whole list of lines.
 */
#include "biopolymer/AmberTypeTable.h"

#include <unordered_map>

#include "platform/Text.h"

namespace vexel {

namespace {

// The three columns are starting points that AddBackbone counts on from. Inner numbers leave room
// for the side chain: ALA has 7 to 12 for its backbone and 13 and 14 for CB and HB, so VAL starts
// at 15. Terminal forms reuse the inner side-chain numbers, so their blocks mostly lie six apart.
struct BlockRow {
    AmberBlock Block;
    int Inner, NTerm, CTerm;
};

struct SideRow {
    AmberBlock Block;
    // Hydrogens on the same atom share one name without their own digit, such as HB, matching what
    // FindAmberTypeOfLine cuts from a line.
    const char* Atom;
    const char* Symbol;
    // Equivalent atoms share a number: CD1 and CD2 of PHE are both 116.
    int Number;
};

// Blocks in the order of their inner numbers: first number of the inner, N-terminal and C-terminal form.
constexpr BlockRow kBlocks[] = {
    {AmberBlock::GLY, 1, 350, 501},
    {AmberBlock::ALA, 7, 356, 507},
    {AmberBlock::VAL, 15, 362, 513},
    {AmberBlock::LEU, 27, 368, 519},
    {AmberBlock::ILE, 41, 374, 525},
    {AmberBlock::SER, 55, 380, 531},
    {AmberBlock::THR, 65, 386, 537},
    {AmberBlock::CYS, 77, 392, 543},
    {AmberBlock::CYX, 87, 398, 549},
    {AmberBlock::PRO, 96, 404, 555},
    {AmberBlock::PHE, 107, 412, 560},
    {AmberBlock::TYR, 122, 418, 566},
    {AmberBlock::TRP, 138, 424, 572},
    {AmberBlock::HIP, 161, 430, 578},
    {AmberBlock::HID, 178, 436, 584},
    {AmberBlock::HIE, 194, 442, 590},
    {AmberBlock::ASP, 210, 448, 596},
    {AmberBlock::ASN, 220, 454, 602},
    {AmberBlock::GLU, 232, 460, 608},
    {AmberBlock::GLN, 244, 466, 614},
    {AmberBlock::MET, 258, 472, 620},
    {AmberBlock::LYS, 271, 478, 626},
    {AmberBlock::ARG, 287, 484, 632},
};

// Side-chain entries, the same under every terminus mark: block, atom, symbol, number.
constexpr SideRow kSideChains[] = {
    {AmberBlock::ALA, "CB", "CT", 13},
    {AmberBlock::ALA, "HB", "HC", 14},
    {AmberBlock::VAL, "CB", "CT", 21},
    {AmberBlock::VAL, "HB", "HC", 22},
    {AmberBlock::VAL, "CG1", "CT", 23},
    {AmberBlock::VAL, "HG1", "HC", 24},
    {AmberBlock::VAL, "CG2", "CT", 25},
    {AmberBlock::VAL, "HG2", "HC", 26},
    {AmberBlock::LEU, "CB", "CT", 33},
    {AmberBlock::LEU, "HB", "HC", 34},
    {AmberBlock::LEU, "CG", "CT", 35},
    {AmberBlock::LEU, "HG", "HC", 36},
    {AmberBlock::LEU, "CD1", "CT", 37},
    {AmberBlock::LEU, "HD1", "HC", 38},
    {AmberBlock::LEU, "CD2", "CT", 39},
    {AmberBlock::LEU, "HD2", "HC", 40},
    {AmberBlock::ILE, "CB", "CT", 47},
    {AmberBlock::ILE, "HB", "HC", 48},
    {AmberBlock::ILE, "CG1", "CT", 49},
    {AmberBlock::ILE, "HG1", "HC", 50},
    {AmberBlock::ILE, "CG2", "CT", 51},
    {AmberBlock::ILE, "HG2", "HC", 52},
    {AmberBlock::ILE, "CD1", "CT", 53},
    {AmberBlock::ILE, "HD1", "HC", 54},
    {AmberBlock::SER, "CB", "CT", 61},
    {AmberBlock::SER, "HB", "H1", 62},
    {AmberBlock::SER, "OG", "OH", 63},
    {AmberBlock::SER, "HG", "HO", 64},
    {AmberBlock::THR, "CB", "CT", 71},
    {AmberBlock::THR, "HB", "H1", 72},
    {AmberBlock::THR, "OG1", "OH", 73},
    {AmberBlock::THR, "HG1", "HO", 74},
    {AmberBlock::THR, "CG2", "CT", 75},
    {AmberBlock::THR, "HG2", "HC", 76},
    {AmberBlock::CYS, "CB", "CT", 83},
    {AmberBlock::CYS, "HB", "H1", 84},
    {AmberBlock::CYS, "SG", "SH", 85},
    {AmberBlock::CYS, "HG", "HS", 86},
    {AmberBlock::CYX, "CB", "CT", 93},
    {AmberBlock::CYX, "HB", "H1", 94},
    {AmberBlock::CYX, "SG", "S", 95},
    {AmberBlock::PRO, "CB", "CT", 101},
    {AmberBlock::PRO, "HB", "HC", 102},
    {AmberBlock::PRO, "CG", "CT", 103},
    {AmberBlock::PRO, "HG", "HC", 104},
    {AmberBlock::PRO, "CD", "CT", 105},
    {AmberBlock::PRO, "HD", "H1", 106},
    {AmberBlock::PHE, "CB", "CT", 113},
    {AmberBlock::PHE, "HB", "HC", 114},
    {AmberBlock::PHE, "CG", "CA", 115},
    {AmberBlock::PHE, "CD1", "CA", 116},
    {AmberBlock::PHE, "CD2", "CA", 116},
    {AmberBlock::PHE, "HD1", "HA", 117},
    {AmberBlock::PHE, "HD2", "HA", 117},
    {AmberBlock::PHE, "CE1", "CA", 118},
    {AmberBlock::PHE, "CE2", "CA", 118},
    {AmberBlock::PHE, "HE1", "HA", 119},
    {AmberBlock::PHE, "HE2", "HA", 119},
    {AmberBlock::PHE, "CZ", "CA", 120},
    {AmberBlock::PHE, "HZ", "HA", 121},
    {AmberBlock::TYR, "CB", "CT", 128},
    {AmberBlock::TYR, "HB", "HC", 129},
    {AmberBlock::TYR, "CG", "CA", 130},
    {AmberBlock::TYR, "CD1", "CA", 131},
    {AmberBlock::TYR, "CD2", "CA", 131},
    {AmberBlock::TYR, "HD1", "HA", 132},
    {AmberBlock::TYR, "HD2", "HA", 132},
    {AmberBlock::TYR, "CE1", "CA", 133},
    {AmberBlock::TYR, "CE2", "CA", 133},
    {AmberBlock::TYR, "HE1", "HA", 134},
    {AmberBlock::TYR, "HE2", "HA", 134},
    {AmberBlock::TYR, "CZ", "CA", 135},
    {AmberBlock::TYR, "OH", "OH", 136},
    {AmberBlock::TYR, "HH", "HO", 137},
    {AmberBlock::TRP, "CB", "CT", 144},
    {AmberBlock::TRP, "HB", "HC", 145},
    {AmberBlock::TRP, "CG", "C*", 146},
    {AmberBlock::TRP, "CD1", "CW", 147},
    {AmberBlock::TRP, "HD1", "H4", 148},
    {AmberBlock::TRP, "CD2", "CB", 149},
    {AmberBlock::TRP, "NE1", "NA", 150},
    {AmberBlock::TRP, "HE1", "H", 151},
    {AmberBlock::TRP, "CE2", "CN", 152},
    {AmberBlock::TRP, "CE3", "CA", 153},
    {AmberBlock::TRP, "HE3", "HA", 154},
    {AmberBlock::TRP, "CZ2", "CA", 155},
    {AmberBlock::TRP, "HZ2", "HA", 156},
    {AmberBlock::TRP, "CZ3", "CA", 157},
    {AmberBlock::TRP, "HZ3", "HA", 158},
    {AmberBlock::TRP, "CH2", "CA", 159},
    {AmberBlock::TRP, "HH2", "HA", 160},
    {AmberBlock::HIP, "CB", "CT", 167},
    {AmberBlock::HIP, "HB", "HC", 168},
    {AmberBlock::HIP, "CG", "CC", 169},
    {AmberBlock::HIP, "ND1", "NA", 170},
    {AmberBlock::HIP, "HD1", "H", 171},
    {AmberBlock::HIP, "CD2", "CV", 172},
    {AmberBlock::HIP, "HD2", "H4", 173},
    {AmberBlock::HIP, "CE1", "CR", 174},
    {AmberBlock::HIP, "HE1", "H5", 175},
    {AmberBlock::HIP, "NE2", "NB", 176},
    {AmberBlock::HIP, "HE2", "H", 177},
    {AmberBlock::HID, "CB", "CT", 184},
    {AmberBlock::HID, "HB", "HC", 185},
    {AmberBlock::HID, "CG", "CC", 186},
    {AmberBlock::HID, "ND1", "NA", 187},
    {AmberBlock::HID, "HD1", "H", 188},
    {AmberBlock::HID, "CD2", "CV", 189},
    {AmberBlock::HID, "HD2", "H4", 190},
    {AmberBlock::HID, "CE1", "CR", 191},
    {AmberBlock::HID, "HE1", "H5", 192},
    {AmberBlock::HID, "NE2", "NB", 193},
    {AmberBlock::HIE, "CB", "CT", 200},
    {AmberBlock::HIE, "HB", "HC", 201},
    {AmberBlock::HIE, "CG", "CC", 202},
    {AmberBlock::HIE, "ND1", "NA", 203},
    {AmberBlock::HIE, "CD2", "CV", 204},
    {AmberBlock::HIE, "HD2", "H4", 205},
    {AmberBlock::HIE, "CE1", "CR", 206},
    {AmberBlock::HIE, "HE1", "H5", 207},
    {AmberBlock::HIE, "NE2", "NB", 208},
    {AmberBlock::HIE, "HE2", "H", 209},
    {AmberBlock::ASP, "CB", "CT", 216},
    {AmberBlock::ASP, "HB", "HC", 217},
    {AmberBlock::ASP, "CG", "C", 218},
    {AmberBlock::ASP, "OD1", "O2", 219},
    {AmberBlock::ASP, "OD2", "O2", 219},
    {AmberBlock::ASN, "CB", "CT", 226},
    {AmberBlock::ASN, "HB", "HC", 227},
    {AmberBlock::ASN, "CG", "C", 228},
    {AmberBlock::ASN, "OD1", "O", 229},
    {AmberBlock::ASN, "ND2", "N", 230},
    {AmberBlock::ASN, "HD2", "H", 231},
    {AmberBlock::GLU, "CB", "CT", 238},
    {AmberBlock::GLU, "HB", "HC", 239},
    {AmberBlock::GLU, "CG", "CT", 240},
    {AmberBlock::GLU, "HG", "HC", 241},
    {AmberBlock::GLU, "CD", "C", 242},
    {AmberBlock::GLU, "OE1", "O2", 243},
    {AmberBlock::GLU, "OE2", "O2", 243},
    {AmberBlock::GLN, "CB", "CT", 250},
    {AmberBlock::GLN, "HB", "HC", 251},
    {AmberBlock::GLN, "CG", "CT", 252},
    {AmberBlock::GLN, "HG", "HC", 253},
    {AmberBlock::GLN, "CD", "C", 254},
    {AmberBlock::GLN, "OE1", "O", 255},
    {AmberBlock::GLN, "NE2", "N", 256},
    {AmberBlock::GLN, "HE2", "H", 257},
    {AmberBlock::MET, "CB", "CT", 264},
    {AmberBlock::MET, "HB", "HC", 265},
    {AmberBlock::MET, "CG", "CT", 266},
    {AmberBlock::MET, "HG", "H1", 267},
    {AmberBlock::MET, "SD", "S", 268},
    {AmberBlock::MET, "CE", "CT", 269},
    {AmberBlock::MET, "HE", "H1", 270},
    {AmberBlock::LYS, "CB", "CT", 277},
    {AmberBlock::LYS, "HB", "HC", 278},
    {AmberBlock::LYS, "CG", "CT", 279},
    {AmberBlock::LYS, "HG", "HC", 280},
    {AmberBlock::LYS, "CD", "CT", 281},
    {AmberBlock::LYS, "HD", "HC", 282},
    {AmberBlock::LYS, "CE", "CT", 283},
    {AmberBlock::LYS, "HE", "HP", 284},
    {AmberBlock::LYS, "NZ", "N3", 285},
    {AmberBlock::LYS, "HZ", "H", 286},
    {AmberBlock::ARG, "CB", "CT", 293},
    {AmberBlock::ARG, "HB", "HC", 294},
    {AmberBlock::ARG, "CG", "CT", 295},
    {AmberBlock::ARG, "HG", "HC", 296},
    {AmberBlock::ARG, "CD", "CT", 297},
    {AmberBlock::ARG, "HD", "H1", 298},
    {AmberBlock::ARG, "NE", "N2", 299},
    {AmberBlock::ARG, "HE", "H", 300},
    {AmberBlock::ARG, "CZ", "CA", 301},
    {AmberBlock::ARG, "NH1", "N2", 302},
    {AmberBlock::ARG, "NH2", "N2", 302},
    {AmberBlock::ARG, "HH1", "H", 303},
    {AmberBlock::ARG, "HH2", "H", 303},
};

// The backbone of one block under one terminus mark, by the numbering rules of the table.
void AddBackbone(const BlockRow& row, char terminus, std::vector<AmberTypeEntry>& out) {
    // Proline has no backbone H outside the N-terminal form, so the numbers after C move down by
    // one.
    const bool pro = row.Block == AmberBlock::PRO;
    const bool hisDE = row.Block == AmberBlock::HID || row.Block == AmberBlock::HIE;
    auto add = [&](const char* atom, const char* symbol, int number) {
        // The final false marks the entry as not a side chain, which keeps the terminus letter out
        // of its charge key; backbone numbers already differ between the three forms.
        out.push_back({row.Block, terminus, atom, symbol, number, false});
    };
    // The N-terminal form has the same six entries for every block, proline included, and returns
    // before the rules for the other two forms.
    if (terminus == 'N') {
        const int n = row.NTerm;
        add("N", "N3", n);
        add("CA", "CT", n + 1);
        add("C", "C", n + 2);
        add("H", "H", n + 3);
        add("O", "O", n + 4);
        add("HA", "H1", n + 5);
        return;
    }
    const int b = terminus == '-' ? row.Inner : row.CTerm;
    add("N", "N", b);
    add("CA", "CT", b + 1);
    add("C", "C", b + 2);
    if (!pro) add("H", "H", b + 3);
    // For ALA inside a chain, which starts at 7, H is 10, O is 11 and HA is 12. For PRO, which
    // starts at 96, O is 99 and HA is 100, just before its CB at 101.
    const int o = pro ? b + 3 : b + 4;
    if (terminus == '-') {
        add("O", "O", o);
    } else {
        // HID and HIE carry O2 here already; for the other blocks GaussianAmberSymbol turns O into
        // O2 later.
        add("O", hisDE ? "O2" : "O", o);
        // Both terminal oxygens share one number, so OXT does not push HA along.
        add("OXT", "O2", o);
    }
    add("HA", "H1", pro ? b + 4 : b + 5);
}

// Water has the same numbers under every terminus mark, and the alternative atom names lead to the
// same type: O and OH2 to 2001, the three hydrogen names to 2002.
void AddWater(char terminus, std::vector<AmberTypeEntry>& out) {
    for (const char* o : {"O", "OH2"}) out.push_back({AmberBlock::WAT, terminus, o, "OW", 2001, false});
    for (const char* h : {"H", "H1", "H2"}) out.push_back({AmberBlock::WAT, terminus, h, "HW", 2002, false});
}

// Entries must be complete before the index is filled, and neither changes afterwards. The
// pointers handed out by the lookups rely on that, since a growing vector would move its elements.
struct Table {
    std::vector<AmberTypeEntry> Entries;
    // Terminus, block and atom name joined into one key.
    std::unordered_map<std::string, size_t> Index;

    // Terminus and block take exactly one character each, so the atom name can follow without a
    // separator and two different triples cannot run together.
    static std::string Key(char terminus, AmberBlock block, std::string_view atom) {
        std::string k;
        k.reserve(atom.size() + 2);
        k += terminus;
        k += static_cast<char>('A' + static_cast<int>(block));
        k += atom;
        return k;
    }

    Table() {
        // The order of these loops is the order in which AmberTypeEntries lists the table: by
        // terminus, then block, backbone before side chain, with water last.
        for (char t : {'-', 'N', 'C'}) {
            for (const BlockRow& row : kBlocks) {
                AddBackbone(row, t, Entries);
                for (const SideRow& s : kSideChains) {
                    if (s.Block != row.Block) continue;
                    // The N-terminal proline ring closes on its amine: CD and HD have numbers of
                    // their own there, and no terminus letter in a charge key.
                    const std::string_view atom = s.Atom;
                    if (t == 'N' && row.Block == AmberBlock::PRO && (atom == "CD" || atom == "HD")) {
                        const bool cd = atom == "CD";
                        // The numbers continue the N-terminal proline backbone, 404 to 409, and
                        // end just before PHE at 412.
                        Entries.push_back({row.Block, t, s.Atom, cd ? "CT" : "HP", cd ? 410 : 411, false});
                        // Without this the ordinary side-chain row would be added as well, and
                        // listings would show CD and HD twice.
                        continue;
                    }
                    Entries.push_back({row.Block, t, s.Atom, s.Symbol, s.Number, true});
                }
            }
            // Water comes under three residue names.
            for (int name = 0; name < 3; ++name) AddWater(t, Entries);
        }
        // Water was added three times under equal keys. Because emplace leaves an existing key
        // alone, lookups settle on the first set, while the repeats remain in the listing.
        for (size_t i = 0; i < Entries.size(); ++i)
            Index.emplace(Key(Entries[i].Terminus, Entries[i].Block, Entries[i].Atom), i);
    }
};

// Built on the first call and kept until the program ends, so entry pointers stay valid between
// calls.
const Table& TheTable() {
    static const Table table;
    return table;
}

bool IsTerminusMark(char t) { return t == 'N' || t == '-' || t == 'C'; }

// Columns count from 1, as in the PDB format, so first must be at least 1. A line that ends before
// the field gives an empty view, and one that ends inside it gives the part that is there.
std::string_view Field(std::string_view line, size_t first, size_t count) {
    if (line.size() < first) return {};
    return line.substr(first - 1, count);
}

}  // namespace

// Entries come in table order, repeated water sets included; a mark other than N, - or C gives an
// empty list.
std::vector<const AmberTypeEntry*> AmberTypeEntries(char terminus) {
    std::vector<const AmberTypeEntry*> out;
    for (const AmberTypeEntry& e : TheTable().Entries)
        if (e.Terminus == terminus) out.push_back(&e);
    return out;
}

// Names must match exactly, in upper case. On false, block is left as it was, so the caller must
// not read it.
bool FindAmberBlock(std::string_view residue3, std::string_view hisMark, std::string_view cysMark, AmberBlock& block) {
    // HIS and CYS are missing here because their block depends on a mark. TIP covers longer water
    // names such as TIP3, which a three-column residue field cuts short.
    static const std::unordered_map<std::string_view, AmberBlock> names = {
        {"GLY", AmberBlock::GLY}, {"ALA", AmberBlock::ALA}, {"VAL", AmberBlock::VAL}, {"LEU", AmberBlock::LEU},
        {"ILE", AmberBlock::ILE}, {"SER", AmberBlock::SER}, {"THR", AmberBlock::THR}, {"PRO", AmberBlock::PRO},
        {"PHE", AmberBlock::PHE}, {"TYR", AmberBlock::TYR}, {"TRP", AmberBlock::TRP}, {"ASP", AmberBlock::ASP},
        {"ASN", AmberBlock::ASN}, {"GLU", AmberBlock::GLU}, {"GLN", AmberBlock::GLN}, {"MET", AmberBlock::MET},
        {"LYS", AmberBlock::LYS}, {"ARG", AmberBlock::ARG}, {"HOH", AmberBlock::WAT}, {"WAT", AmberBlock::WAT},
        {"TIP", AmberBlock::WAT},
    };
    // A histidine without a P, D or E mark has no block, because its protonation decides the
    // types; it stays untyped rather than getting a default.
    if (residue3 == "HIS") {
        if (hisMark == "P") block = AmberBlock::HIP;
        else if (hisMark == "D") block = AmberBlock::HID;
        else if (hisMark == "E") block = AmberBlock::HIE;
        else return false;
        return true;
    }
    if (residue3 == "CYS") {
        // Unlike histidine, cysteine has a default: any mark other than -SS- means the free form.
        block = cysMark == "-SS-" ? AmberBlock::CYX : AmberBlock::CYS;
        return true;
    }
    const auto it = names.find(residue3);
    if (it == names.end()) return false;
    block = it->second;
    return true;
}

// Gives nullptr for an unknown mark or an atom name the block does not have, such as H in an inner
// proline.
const AmberTypeEntry* FindAmberType(char terminus, AmberBlock block, std::string_view atomName) {
    if (!IsTerminusMark(terminus)) return nullptr;
    const Table& t = TheTable();
    const auto it = t.Index.find(Table::Key(terminus, block, atomName));
    return it == t.Index.end() ? nullptr : &t.Entries[it->second];
}

const AmberTypeEntry* FindAmberTypeOfLine(std::string_view line, std::string_view terminus, std::string_view hisMark,
                                          std::string_view cysMark) {
    // The mark must be a single character; an empty one, as for a line outside any chain, ends the
    // search here.
    if (terminus.size() != 1 || !IsTerminusMark(terminus[0])) return nullptr;
    AmberBlock block;
    if (!FindAmberBlock(Field(line, 18, 3), hisMark, cysMark, block)) return nullptr;
    // Reading from column 14 skips the leading digit of hydrogens written as 1HB or 1HG1, which
    // become HB and HG1 as in the table. A name with its digit at the end, such as HB2 in columns
    // 14-16, finds no entry.
    return FindAmberType(terminus[0], block, Trim(Field(line, 14, 3)));
}

// Starts from the table's symbol and replaces it where the Gaussian naming used here differs. HID
// keeps its own ring symbols, while HIE and HIP have theirs changed; the type number is not
// touched.
std::string GaussianAmberSymbol(const AmberTypeEntry& e) {
    const std::string_view a = e.Atom;
    const bool hie = e.Block == AmberBlock::HIE;
    const bool hip = e.Block == AmberBlock::HIP;
    // Water has to leave first: its oxygen is also named O, and under the C mark the rule below
    // would turn OW into O2.
    if (e.Block == AmberBlock::WAT) return e.Symbol;
    if (e.Terminus == 'N' && a == "HA") return "HP";
    if (e.Terminus == 'C' && a == "O") return "O2";
    if (hie && a == "ND1") return "NB";
    if ((hie || hip) && a == "CD2") return "CW";
    if ((hie || hip) && a == "NE2") return "NA";
    if (e.Block == AmberBlock::TYR && a == "CZ") return "C";
    return e.Symbol;
}

std::string AmberChargeKey(const AmberTypeEntry& e) {
    std::string key = IntToStr(e.Number);
    // Side-chain numbers are the same in all three forms, so the letter tells their charges apart:
    // CB of ALA gives 13 inside a chain, 13N and 13C at the ends. Backbone, water and the
    // N-terminal proline CD and HD use the bare number.
    if (e.SideChain && e.Terminus != '-') key += e.Terminus;
    return key;
}

// The four input lists run in parallel, one element per line of pdb1, so the other three must be
// at least as long. The element of residueType is used as the terminus mark.
AmberTyping FindAMBER_AtomType(const std::vector<std::string>& pdb1, const std::vector<std::string>& residueType,
                               const ResidueVariants& variants) {
    AmberTyping t;
    t.AmberAtomType.assign(pdb1.size(), std::string());
    t.TinkerAtomType.assign(pdb1.size(), std::string());
    for (size_t i = 0; i < pdb1.size(); ++i) {
        const AmberTypeEntry* e =
            FindAmberTypeOfLine(pdb1[i], residueType[i], variants.HisType[i], variants.CysType[i]);
        // Lines without a type keep empty strings in both results, so positions still match pdb1.
        if (!e) continue;
        // This is the table's own symbol, without the changes GaussianAmberSymbol makes.
        t.AmberAtomType[i] = e->Symbol;
        t.TinkerAtomType[i] = IntToStr(e->Number);
    }
    return t;
}

}  // namespace vexel
