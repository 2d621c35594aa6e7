/*
 * Looks up a residue name in a fixed table and hands the residue's line range to the template
 * engine.
 */
#include "model/ResidueTemplates.h"

#include <utility>

#include "model/ResidueTemplateEngine.h"

namespace vexel {

bool RunResidueConectTemplate(ModelContext& ctx, std::string_view residueName, int prev, int first, int last) {
    // Columns 18-20 as they stand; UNK is bonded like ALA (the caller also counts it as Unknown).
    static const std::pair<const char*, ResidueType> kDispatch[] = {
        {"ILE", ILE}, {"VAL", VAL}, {"GLY", GLY}, {"ALA", ALA}, {"TYR", TYR}, {"PHE", PHE}, {"THR", THR},
        {"CYS", CYS}, {"SER", SER}, {"TRP", TRP}, {"ASN", ASN}, {"ASP", ASP}, {"LEU", LEU}, {"MET", MET},
        {"GLN", GLN}, {"GLU", GLU}, {"LYS", LYS}, {"ARG", ARG}, {"PRO", PRO}, {"HIS", HIS}, {"UNK", ALA},
        {"  A", AMP}, {" DA", AMP}, {"  G", GMP}, {" DG", GMP}, {"  C", CMP}, {" DC", CMP}, {"  T", TMP},
        {" DT", TMP}, {"  U", UMP}, {"  I", IMP}, {" DI", IMP},
    };
    // Names are compared with their blanks, so "  A" finds AMP while a trimmed "A" finds nothing.
    for (const auto& [name, type] : kDispatch) {
        if (residueName != name) continue;
        // This relies on the order of ResidueType: the amino acids run up to HIS and the
        // nucleotides come after it. A type moved across HIS would be looked up in the wrong set.
        const residue_templates::Template* t = type <= HIS ? residue_templates::AminoAcidTemplate(type)
                                                           : residue_templates::NucleotideTemplate(type);
        if (t == nullptr) return false;
        residue_templates::RunTemplate(ctx, *t, prev, first, last);
        return true;
    }
    return false;
}

}  // namespace vexel
