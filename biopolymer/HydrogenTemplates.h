#pragma once
// The residue templates of the two hydrogen adders, as rows of data: which atom of which residue
// bears which hydrogens, placed by which routine from which neighbours, under which condition.
// Names are the six characters written to columns 12-17 (a blank, the Ver.2 name field, a
// blank); residue names are three characters, blanks included.
#include <string_view>
#include <vector>

namespace vexel {

enum class HPlacement { SP2, Terminal1, Terminal2, Terminal3, Methylene1, Methylene2, Methine };

// When a row gives its hydrogen, besides its residue and trigger atom.
enum class HCondition {
    None,
    ChainStart,       // the chain-start mark is set
    NotChainStart,    // the amide hydrogen
    NotSSBond,        // a cysteine that no SSBOND record names
    NoO2Prime,        // a deoxyribose
    HasO2Prime,       // a ribose
    EndsWithTer,      // a 3' end
    ChainStartNoO2P,  // a 5' end without phosphate; writing it clears the mark
};

// The protonation option a row hangs on (protein only).
enum class HOption { None, NTerminus, CTerminus, AspGlu, His, Lys, Arg };

// Reference atom names: atoms of the residue's coordinate table, or one of these.
inline constexpr std::string_view kPreviousC = "-C";           // C of the previous residue run
inline constexpr std::string_view kGlycosidicN = "@N";         // N9 of a purine, N1 of a pyrimidine
inline constexpr std::string_view kAnyFirstLine = "*";         // trigger: the run's first line

struct HydrogenTemplateRow {
    std::string_view Residues;  // "ALA", "  A| DA", "*" for all, "!PRO" for all but one
    std::string_view Trigger;   // the line's atom name (canonical form), or kAnyFirstLine
    std::string_view Name;      // six characters
    HPlacement Routine;
    std::string_view P, Q, R, S;  // Q bears the hydrogen; R and S as the routine needs
    HCondition Condition = HCondition::None;
    HOption Option = HOption::None;
};

// The protein rows in the order a line applies them: chain start and amide, HA, the side chains,
// the C terminus.
const std::vector<HydrogenTemplateRow>& ProteinHydrogenTemplates();
// The nucleotide rows: the base rows, then the sugar and terminal rows.
const std::vector<HydrogenTemplateRow>& NucleotideHydrogenTemplates();

// Whether a row's residue list takes the residue name.
bool TemplateResidueMatches(std::string_view residues, std::string_view residue3);

// The name under which an atom is kept in the coordinate table, "" for an atom the templates do
// not use. Proteins keep 37 names; nucleotides keep sugar atoms under the "*" form, "OP2" as
// "O2P" and the thymine methyl carbon "C7" as "C5M".
std::string_view ProteinTableName(std::string_view trimmedName);
std::string_view NucleotideTableName(std::string_view trimmedName);

}  // namespace vexel
