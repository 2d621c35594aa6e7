#pragma once
// One engine for every residue CONECT template. A template is data: the atom slots it knows
// (each with the written forms of its PDB atom name) and its CONECT lines in the order they
// are appended, each line a list of slots with the condition under which it is written.
#include <string>
#include <string_view>
#include <vector>

#include "model/ModelContext.h"

namespace vexel::residue_templates {

// One accepted spelling of an atom: columns 14-16 exactly, and what column 13 may hold.
struct NameForm {
    std::string Name;  // three characters, blanks included
    enum class Column13 { Any, AnyButH, OneOf } Rule = Column13::Any;
    std::string Allowed;  // for OneOf: the accepted characters (" " for a blank)
};

struct Slot {
    std::string Label;  // the atom name of the tables ("CA", "2HB", "O5'")
    std::vector<NameForm> Forms;
};

// What a number of a line stands for: an atom of the residue, or one of the two links.
struct Token {
    enum class Kind { Atom, Previous, Following } What = Kind::Atom;
    int SlotIndex = -1;
};

// When a line is written. "Previous" is the serial of the previous residue's link atom (0 for
// none), "following" the serial of the record after the residue (0 for a TER record).
enum class LineCondition {
    Always,
    PreviousZero,
    PreviousNonZero,
    OxtPresent,
    OxtAbsentFollowingNonZero,
    OxtAbsentFollowingZero,
    CysTerminal,   // previous 0, or 1H, 2H and 3H all present
    CysTwoH,       // not terminal, 1H and 2H present, 3H absent
    CysLinked,     // every other case
};

struct Line {
    LineCondition When = LineCondition::Always;
    std::vector<Token> Numbers;  // the first is the line's own atom
};

struct Template {
    std::string Name;
    ResidueType Type = UnknownResidue;
    std::vector<Slot> Slots;
    std::vector<Line> Lines;
    // Slots the conditions and the link checks read (-1 when the template has none).
    int Oxt = -1, H1 = -1, H2 = -1, H3 = -1;
    int Head = -1;  // the atom bonded to the previous residue (N, or P)
    int Tail = -1;  // the atom bonded to the following residue (C, or O3')

    int SlotOf(std::string_view label) const;
};

// Builds a template's lines from text rows "ATOM: PARTNER, PARTNER; ATOM, ATOM: PARTNER":
// every atom left of a colon gets one line naming the partners on the right, in order.
// "prev" and "next" stand for the two links. Slots are created on first mention through
// formsOf, which gives the written forms of a label.
class TemplateBuilder {
public:
    using FormsOf = std::vector<NameForm> (*)(std::string_view label);
    TemplateBuilder(Template& t, FormsOf formsOf) : t_(t), formsOf_(formsOf) {}
    void AddRows(std::string_view rows, LineCondition when = LineCondition::Always);
    int SlotFor(std::string_view label);

private:
    Template& t_;
    FormsOf formsOf_;
};

// Runs a template for the residue of lines first..last of ExtractedPdb; prev is the line of
// the previous residue's link atom (0 for none). Reads every serial before it writes, so a
// serial that does not convert (EConvertError) leaves nothing appended and nothing counted.
void RunTemplate(ModelContext& ctx, const Template& t, int prev, int first, int last);

const Template* AminoAcidTemplate(ResidueType type);  // ILE ... HIS
const Template* NucleotideTemplate(ResidueType type); // AMP ... IMP

}  // namespace vexel::residue_templates
