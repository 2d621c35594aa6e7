// The CONECT templates of the six nucleotides. The sugar-phosphate lines are shared; each
// base adds its own rows. Labels are the version-2 names with "'" for the prime; the written
// forms accepted for each label are in the name table below ("*" or "'" for the prime).
#include <array>

#include "model/ResidueTemplateEngine.h"

namespace vexel::residue_templates {

namespace {

struct NameRow {
    const char* Label;
    const char* Forms;    // columns 14-16, alternatives separated by "|"
    const char* Column13; // nullptr: any character but "H"; "": any; else the accepted characters
};

// A heavy atom takes any column 13 except "H": a version-3 name such as "HO2'" holds "O2'" in
// columns 14-16 and must not land on the oxygen.
const NameRow kNames[] = {
    {"P", "P  ", nullptr},           {"O1P", "O1P|OP1", nullptr},     {"O2P", "O2P|OP2", nullptr},
    {"O3P", "O3P|OP3", nullptr},     {"O5'", "O5*|O5'", nullptr},     {"C5'", "C5*|C5'", nullptr},
    {"C4'", "C4*|C4'", nullptr},     {"O4'", "O4*|O4'", nullptr},     {"C3'", "C3*|C3'", nullptr},
    {"O3'", "O3*|O3'", nullptr},     {"C2'", "C2*|C2'", nullptr},     {"O2'", "O2*|O2'", nullptr},
    {"C1'", "C1*|C1'", nullptr},     {"1H5'", "H5*|H5'", "1"},        {"2H5'", "H5*|H5'", "2"},
    {"H4'", "H4*|H4'", ""},          {"H3'", "H3*|H3'", ""},          {"1H2'", "H2*|H2'", "1 "},
    {"2H2'", "H2*|H2'", "2"},        {"H2'", "H2*|H2'", ""},          {"2HO'", "HO*|HO'", ""},
    {"H1'", "H1*|H1'", ""},          {"H3T", "H3T", ""},              {"H5T", "H5T", ""},
    {"C5M", "C5M|C7 ", nullptr},     {"H8", "H8 ", ""},               {"1H6", "H6 ", "1"},
    {"2H6", "H6 ", "2"},             {"H6", "H6 ", ""},               {"H2", "H2 ", ""},
    {"H1", "H1 ", ""},               {"1H2", "H2 ", "1"},             {"2H2", "H2 ", "2"},
    {"1H4", "H4 ", "1"},             {"2H4", "H4 ", "2"},             {"H5", "H5 ", ""},
    {"H3", "H3 ", ""},               {"1H5M", "H5M|H7 ", "1"},        {"2H5M", "H5M|H7 ", "2"},
    {"3H5M", "H5M|H7 ", "3"},
};

// Base heavy atoms not in the table are their two-character name and a blank ("N9 ").
std::vector<NameForm> NucleotideForms(std::string_view label) {
    for (const NameRow& row : kNames) {
        if (label != row.Label) continue;
        std::vector<NameForm> forms;
        std::string_view all = row.Forms;
        for (size_t start = 0;;) {
            const size_t bar = all.find('|', start);
            NameForm form;
            form.Name = std::string(all.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
            if (row.Column13 == nullptr) {
                form.Rule = NameForm::Column13::AnyButH;
            } else if (*row.Column13 != '\0') {
                form.Rule = NameForm::Column13::OneOf;
                form.Allowed = row.Column13;
            }
            forms.push_back(std::move(form));
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
        return forms;
    }
    std::string name(label);
    name.resize(3, ' ');
    return {NameForm{name, NameForm::Column13::AnyButH, ""}};
}

struct Base {
    ResidueType Type;
    const char* Name;
    const char* C2Line;  // the sugar's C2' line differs for T (no O2') and U (one 2' hydrogen)
    const char* C1Line;
    const char* HeavyAtoms;
    const char* Hydrogens;
};

const char* const kPurineC1 = "C1': O4', C2', N9, H1'";
const char* const kPyrimidineC1 = "C1': O4', C2', N1, H1'";
const char* const kRiboseC2 = "C2': C3', O2', C1', 1H2', 2H2'";

const std::array<Base, 6> kBases{{
    {AMP, "A", kRiboseC2, kPurineC1,
     "N9: C1', C8, C4; C8: N9, N7, H8; N7: C8, C5; C5: N7, C6, C4; C6: C5, N6, N1; N6: C6, 1H6, 2H6; N1: C6, C2; "
     "C2: N1, N3, H2; N3: C2, C4; C4: N9, C5, N3",
     "H8: C8; 1H6: N6; 2H6: N6; H2: C2"},
    {GMP, "G", kRiboseC2, kPurineC1,
     "N9: C1', C8, C4; C8: N9, N7, H8; N7: C8, C5; C5: N7, C6, C4; C6: C5, O6, N1; O6: C6; N1: C6, C2, H1; "
     "C2: N1, N2, N3; N2: C2, 1H2, 2H2; N3: C2, C4; C4: N9, C5, N3",
     "H8: C8; H1: N1; 1H2: N2; 2H2: N2"},
    {CMP, "C", kRiboseC2, kPyrimidineC1,
     "N1: C1', C2, C6; C2: N1, O2, N3; O2: C2; N3: C2, C4; C4: N3, N4, C5; N4: C4, 1H4, 2H4; C5: C4, C6, H5; "
     "C6: C5, N1, H6",
     "1H4: N4; 2H4: N4; H5: C5; H6: C6"},
    {TMP, "T", "C2': C3', C1', 1H2', 2H2'", kPyrimidineC1,
     "N1: C1', C2, C6; C2: N1, O2, N3; O2: C2; N3: C2, C4, H3; C4: N3, O4, C5; O4: C4; C5: C4, C5M, C6; "
     "C5M: C5, 1H5M, 2H5M, 3H5M; C6: C5, N1, H6",
     "H3: N3; 1H5M: C5M; 2H5M: C5M; 3H5M: C5M; H6: C6"},
    {UMP, "U", "C2': C3', O2', C1', H2'", kPyrimidineC1,
     "N1: C1', C2, C6; C2: N1, O2, N3; O2: C2; N3: C2, C4, H3; C4: N3, O4, C5; O4: C4; C5: C4, C6, H5; "
     "C6: C5, N1, H6",
     "H3: N3; H5: C5; H6: C6"},
    {IMP, "I", kRiboseC2, kPurineC1,
     "N9: C1', C8, C4; C8: N9, N7, H8; N7: C8, C5; C5: N7, C6, C4; C6: C5, O6, N1; O6: C6; N1: C6, C2, H1; "
     "C2: N1, N3, H2; N3: C2, C4; C4: N9, C5, N3",
     "H8: C8; H1: N1; H2: C2"},
}};

Template BuildNucleotide(const Base& base) {
    Template t;
    t.Name = base.Name;
    t.Type = base.Type;
    const bool thymine = base.Type == TMP, uracil = base.Type == UMP;
    TemplateBuilder b(t, NucleotideForms);
    using C = LineCondition;

    // Sugar-phosphate heavy atoms; the P line names the previous residue's O3' when there is one.
    b.AddRows("P: O1P, O2P, O3P, O5', prev", C::PreviousNonZero);
    b.AddRows("P: O1P, O2P, O3P, O5'", C::PreviousZero);
    b.AddRows("O1P: P; O2P: P; O3P: P; O5': P, C5', H5T; C5': O5', C4', 1H5', 2H5'; C4': C5', O4', C3', H4'; "
              "O4': C4', C1'; C3': C4', O3', C2', H3'; O3': C3', next, H3T");
    b.AddRows(base.C2Line);
    if (!thymine) b.AddRows("O2': C2', 2HO'");
    b.AddRows(base.C1Line);
    b.AddRows(base.HeavyAtoms);
    // Sugar hydrogens, base hydrogens, terminal hydrogens.
    b.AddRows("1H5': C5'; 2H5': C5'; H4': C4'; H3': C3'");
    b.AddRows(uracil ? "H2': C2'" : "1H2': C2'; 2H2': C2'");
    if (!thymine) b.AddRows("2HO': O2'");
    b.AddRows("H1': C1'");
    b.AddRows(base.Hydrogens);
    b.AddRows("H3T: O3'; H5T: O5'");

    t.Head = t.SlotOf("P");
    t.Tail = t.SlotOf("O3'");
    return t;
}

}  // namespace

const Template* NucleotideTemplate(ResidueType type) {
    static const std::vector<Template> templates = [] {
        std::vector<Template> all;
        for (const Base& base : kBases) all.push_back(BuildNucleotide(base));
        return all;
    }();
    for (const Template& t : templates)
        if (t.Type == type) return &t;
    return nullptr;
}

}  // namespace vexel::residue_templates
