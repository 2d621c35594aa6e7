/*
 * Writes a residue as three five-character fields and reads such lines back into the Rsq tables.
 */
#include "fmo/ResidueSequenceFile.h"

#include <cstdio>

#include "platform/Text.h"

namespace vexel {

std::string ResidueSequenceLine(const std::string& number, const std::string& name, const std::string& keyAtom) {
    // Longer text is not cut: a six-character name makes a 16-character line, which
    // ApplyResidueSequence refuses.
    auto field = [](const std::string& t) { return t.size() < 5 ? std::string(5 - t.size(), ' ') + t : t; };
    return field(number) + field(name) + field(keyAtom);
}

bool ApplyResidueSequence(FmoState& fmo, FragmentationLists& work, const std::vector<std::string>& lines) {
    work.RsqLoaded = false;
    // All lengths are checked before the first clear, so a bad last line cannot leave half-filled
    // tables.
    for (const std::string& line : lines)
        if (line.size() != 15) return false;
    fmo.RsqResSeq.clear();
    fmo.RsqResName.clear();
    fmo.RsqKeyAtom.Clear();
    for (const std::string& line : lines) {
        fmo.RsqResSeq.push_back(Trim(line.substr(0, 5)));
        fmo.RsqResName.push_back(Trim(line.substr(5, 5)));
        fmo.RsqKeyAtom.Add(Trim(line.substr(10, 5)));
    }
    work.RsqLoaded = true;
    return true;
}

}  // namespace vexel
