// The CONECT templates of the twenty amino acids. Every residue shares the backbone lines;
// its side chain is a row of the table below, written as "ATOM: PARTNER, PARTNER; ..." with
// the atom names of PDB version 2 (a leading digit stands in column 13).
#include <array>
#include <cctype>

#include "model/ResidueTemplateEngine.h"

namespace vexel::residue_templates {

namespace {

// Both texts use the builder's "ATOM: PARTNERS" notation. Heavy atoms and hydrogens stay apart
// because BuildAminoAcid puts the hydrogens of N and the HA row between them.
struct SideChain {
    ResidueType Type;
    const char* Name;
    const char* HeavyAtoms;
    const char* Hydrogens;
};

// Each bond is written from both of its ends: in VAL the row of CB names HB, and "HB: CB" names it
// back, so a change to one end needs the same change at the other. PRO's CD names N, which the N
// rows in BuildAminoAcid answer with CD. The array has a fixed size of 20: a row taken out without
// lowering it would leave a last entry with null pointers.
const std::array<SideChain, 20> kSideChains{{
    {ILE, "ILE", "CB: CA, CG1, CG2, HB; CG1: CB, CD1, 1HG1, 2HG1; CG2: CB, 1HG2, 2HG2, 3HG2; CD1: CG1, 1HD1, 2HD1, 3HD1",
     "HB: CB; 1HG1, 2HG1: CG1; 1HG2, 2HG2, 3HG2: CG2; 1HD1, 2HD1, 3HD1: CD1"},
    {VAL, "VAL", "CB: CA, CG1, CG2, HB; CG1: CB, 1HG1, 2HG1, 3HG1; CG2: CB, 1HG2, 2HG2, 3HG2",
     "HB: CB; 1HG1, 2HG1, 3HG1: CG1; 1HG2, 2HG2, 3HG2: CG2"},
    {GLY, "GLY", "", ""},
    {ALA, "ALA", "CB: CA, 1HB, 2HB, 3HB", "1HB, 2HB, 3HB: CB"},
    {TYR, "TYR",
     "CB: CA, CG, 1HB, 2HB; CG: CB, CD1, CD2; CD1: CG, CE1, HD1; CD2: CG, CE2, HD2; CE1: CD1, CZ, HE1; "
     "CE2: CD2, CZ, HE2; CZ: CE1, CE2, OH; OH: CZ, HH",
     "1HB, 2HB: CB; HD1: CD1; HD2: CD2; HE1: CE1; HE2: CE2; HH: OH"},
    {PHE, "PHE",
     "CB: CA, CG, 1HB, 2HB; CG: CB, CD1, CD2; CD1: CG, CE1, HD1; CD2: CG, CE2, HD2; CE1: CD1, CZ, HE1; "
     "CE2: CD2, CZ, HE2; CZ: CE1, CE2, HZ",
     "1HB, 2HB: CB; HD1: CD1; HD2: CD2; HE1: CE1; HE2: CE2; HZ: CZ"},
    {THR, "THR", "CB: CA, OG1, CG2, HB; OG1: CB, HG1; CG2: CB, 1HG2, 2HG2, 3HG2", "HB: CB; HG1: OG1; 1HG2, 2HG2, 3HG2: CG2"},
    {CYS, "CYS", "CB: CA, SG, 1HB, 2HB; SG: CB, HG", "1HB, 2HB: CB; HG: SG"},
    {SER, "SER", "CB: CA, OG, 1HB, 2HB; OG: CB, HG", "1HB, 2HB: CB; HG: OG"},
    {TRP, "TRP",
     "CB: CA, CG, 1HB, 2HB; CG: CB, CD1, CD2; CD1: CG, NE1, HD1; CD2: CG, CE2, CE3; NE1: CD1, CE2, HE1; "
     "CE2: CD2, NE1, CZ2; CE3: CD2, CZ3, HE3; CZ2: CE2, CH2, HZ2; CZ3: CE3, CH2, HZ3; CH2: CZ2, CZ3, HH2",
     "1HB, 2HB: CB; HD1: CD1; HE1: NE1; HE3: CE3; HZ2: CZ2; HZ3: CZ3; HH2: CH2"},
    {ASN, "ASN", "CB: CA, CG, 1HB, 2HB; CG: CB, OD1, ND2; OD1: CG; ND2: CG, 1HD2, 2HD2", "1HB, 2HB: CB; 1HD2, 2HD2: ND2"},
    {ASP, "ASP", "CB: CA, CG, 1HB, 2HB; CG: CB, OD1, OD2; OD1: CG; OD2: CG, HD2", "1HB, 2HB: CB; HD2: OD2"},
    {LEU, "LEU", "CB: CA, CG, 1HB, 2HB; CG: CB, CD1, CD2, HG; CD1: CG, 1HD1, 2HD1, 3HD1; CD2: CG, 1HD2, 2HD2, 3HD2",
     "1HB, 2HB: CB; HG: CG; 1HD1, 2HD1, 3HD1: CD1; 1HD2, 2HD2, 3HD2: CD2"},
    {MET, "MET", "CB: CA, CG, 1HB, 2HB; CG: CB, SD, 1HG, 2HG; SD: CG, CE; CE: SD, 1HE, 2HE, 3HE",
     "1HB, 2HB: CB; 1HG, 2HG: CG; 1HE, 2HE, 3HE: CE"},
    {GLN, "GLN", "CB: CA, CG, 1HB, 2HB; CG: CB, CD, 1HG, 2HG; CD: CG, OE1, NE2; OE1: CD; NE2: CD, 1HE2, 2HE2",
     "1HB, 2HB: CB; 1HG, 2HG: CG; 1HE2, 2HE2: NE2"},
    {GLU, "GLU", "CB: CA, CG, 1HB, 2HB; CG: CB, CD, 1HG, 2HG; CD: CG, OE1, OE2; OE1: CD; OE2: CD, HE2",
     "1HB, 2HB: CB; 1HG, 2HG: CG; HE2: OE2"},
    {LYS, "LYS",
     "CB: CA, CG, 1HB, 2HB; CG: CB, CD, 1HG, 2HG; CD: CG, CE, 1HD, 2HD; CE: CD, NZ, 1HE, 2HE; NZ: CE, 1HZ, 2HZ, 3HZ",
     "1HB, 2HB: CB; 1HG, 2HG: CG; 1HD, 2HD: CD; 1HE, 2HE: CE; 1HZ, 2HZ, 3HZ: NZ"},
    {ARG, "ARG",
     "CB: CA, CG, 1HB, 2HB; CG: CB, CD, 1HG, 2HG; CD: CG, NE, 1HD, 2HD; NE: CD, CZ, HE; CZ: NE, NH1, NH2; "
     "NH1: CZ, 1HH1, 2HH1; NH2: CZ, 1HH2, 2HH2",
     "1HB, 2HB: CB; 1HG, 2HG: CG; 1HD, 2HD: CD; HE: NE; 1HH1, 2HH1: NH1; 1HH2, 2HH2: NH2"},
    {PRO, "PRO", "CB: CA, CG, 1HB, 2HB; CG: CB, CD, 1HG, 2HG; CD: N, CG, 1HD, 2HD",
     "1HB, 2HB: CB; 1HG, 2HG: CG; 1HD, 2HD: CD"},
    {HIS, "HIS",
     "CB: CA, CG, 1HB, 2HB; CG: CB, ND1, CD2; ND1: CG, CE1, HD1; CD2: CG, NE2, HD2; CE1: ND1, NE2, HE1; "
     "NE2: CD2, CE1, HE2",
     "1HB, 2HB: CB; HD1: ND1; HD2: CD2; HE1: CE1; HE2: NE2"},
}};

// "2HB" is column 13 "2" with "HB " in columns 14-16; the amide "H" needs a blank column 13;
// every other name is columns 14-16 alone.
std::vector<NameForm> AminoAcidForms(std::string_view label) {
    // Resizing fills "N" up to "N  " and would also cut a name longer than three characters, so a
    // label must not exceed that after its leading digit.
    auto padded = [](std::string_view s) {
        std::string name(s);
        name.resize(3, ' ');
        return name;
    };
    // "1HG1" becomes the name "HG1" with "1" required in column 13. The cast is needed because
    // isdigit is undefined for negative char values.
    if (!label.empty() && std::isdigit(static_cast<unsigned char>(label.front())))
        return {NameForm{padded(label.substr(1)), NameForm::Column13::OneOf, std::string(1, label.front())}};
    if (label == "H") return {NameForm{"H  ", NameForm::Column13::OneOf, " "}};
    return {NameForm{padded(label), NameForm::Column13::Any, ""}};
}

// Glycine alone also takes "HN " as its amide hydrogen, whatever column 13 holds.
std::vector<NameForm> GlycineForms(std::string_view label) {
    std::vector<NameForm> forms = AminoAcidForms(label);
    if (label == "H") forms.push_back(NameForm{"HN ", NameForm::Column13::Any, ""});
    return forms;
}

// One template holds the rows of every chain position. The condition given with a row tells for
// which residues it counts, and rows without a condition belong to all. The rows are added in the
// numbered order, N first and OXT last.
Template BuildAminoAcid(const SideChain& row) {
    Template t;
    t.Name = row.Name;
    t.Type = row.Type;
    const bool gly = row.Type == GLY, pro = row.Type == PRO, cys = row.Type == CYS;
    // The builder works on t itself, so t must stay in place while rows are added. The second
    // argument decides which spellings in a file match a label.
    TemplateBuilder b(t, gly ? GlycineForms : AminoAcidForms);
    using C = LineCondition;

    // 1. N
    if (pro) {
        // The ring carbon CD takes a place at N, so the start of a chain lists two hydrogens here
        // where the general case below lists three.
        b.AddRows("N: CA, CD, 1H, 2H", C::PreviousZero);
        b.AddRows("N: prev, CA, CD, H", C::PreviousNonZero);
    } else if (cys) {
        // Cysteine has three cases where the others have two. Step 6 repeats the same three
        // conditions for the hydrogens.
        b.AddRows("N: CA, 1H, 2H, 3H", C::CysTerminal);
        b.AddRows("N: CA, 1H, 2H", C::CysTwoH);
        b.AddRows("N: prev, CA, H", C::CysLinked);
    } else {
        b.AddRows("N: CA, 1H, 2H, 3H", C::PreviousZero);
        b.AddRows("N: prev, CA, H", C::PreviousNonZero);
    }
    // 2. CA
    b.AddRows(gly ? "CA: N, C, 1HA, 2HA" : "CA: N, C, CB, HA");
    // 3. C and 4. O
    b.AddRows("C: CA, O, OXT", C::OxtPresent);
    // Without OXT, C names the following residue or has only CA and O. The three C rows exclude
    // each other, so a residue with OXT gets no link to the next one.
    b.AddRows("C: CA, O, next", C::OxtAbsentFollowingNonZero);
    b.AddRows("C: CA, O", C::OxtAbsentFollowingZero);
    b.AddRows("O: C");
    // 5. side-chain heavy atoms
    b.AddRows(row.HeavyAtoms);
    // 6. hydrogens of N
    if (pro) {
        // The conditions from here to the end of step 6 must mirror those of step 1. Otherwise N
        // would name a hydrogen that has no row of its own, or a hydrogen would name an N that
        // does not list it.
        b.AddRows("1H, 2H: N", C::PreviousZero);
        b.AddRows("H: N", C::PreviousNonZero);
    } else if (cys) {
        b.AddRows("1H, 2H, 3H: N", C::CysTerminal);
        b.AddRows("1H, 2H: N", C::CysTwoH);
        b.AddRows("H: N", C::CysLinked);
    } else {
        b.AddRows("1H, 2H, 3H: N", C::PreviousZero);
        b.AddRows("H: N", C::PreviousNonZero);
    }
    // 7. HA, 8. side-chain hydrogens, 9. OXT
    b.AddRows(gly ? "1HA, 2HA: CA" : "HA: CA");
    b.AddRows(row.Hydrogens);
    // This row carries the same condition as the C row that names OXT, so the bond is listed from
    // both ends or from neither.
    b.AddRows("OXT: C", C::OxtPresent);

    // The slots can be looked up only after all rows are in. No proline row names "3H", so H3 then
    // holds whatever SlotOf answers for an absent label.
    t.Oxt = t.SlotOf("OXT");
    t.H1 = t.SlotOf("1H");
    t.H2 = t.SlotOf("2H");
    t.H3 = t.SlotOf("3H");
    t.Head = t.SlotOf("N");
    t.Tail = t.SlotOf("C");
    return t;
}

}  // namespace

// Finds the template by a linear search over the residue types, and gives null for a type that has
// no row in the table.
const Template* AminoAcidTemplate(ResidueType type) {
    // Built once, on the first call, and not changed afterwards, so the pointers handed out stay
    // valid until the program ends. The initialization of a local static is also thread-safe.
    static const std::vector<Template> templates = [] {
        std::vector<Template> all;
        for (const SideChain& row : kSideChains) all.push_back(BuildAminoAcid(row));
        return all;
    }();
    for (const Template& t : templates)
        if (t.Type == type) return &t;
    return nullptr;
}

}  // namespace vexel::residue_templates
