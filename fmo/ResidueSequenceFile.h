#pragma once
// The residue sequence file (".rsq"): one line per residue in (I5,A5,I5), the residue number,
// its name and the serial of its key atom (alpha carbon, or the first atom of another residue;
// 0 when none is known). A load keeps the three columns in the FMO state, where the definition
// run takes its fragment names from them; the model's per-atom residue tables are not touched.
#include <string>
#include <vector>

#include "fmo/FmoPanelModel.h"

namespace vexel {

// The line of one residue: three right-aligned five-character fields.
std::string ResidueSequenceLine(const std::string& number, const std::string& name, const std::string& keyAtom);

// The load: valid when every line is exactly 15 characters long (an empty file included); the
// tables then hold the file's columns, trimmed, line for line, and RsqLoaded is set. An invalid
// file leaves RsqLoaded clear and the tables as they were; the caller shows the format message
// and resets the panel. Returns whether the file was valid.
bool ApplyResidueSequence(FmoState& fmo, FragmentationLists& work, const std::vector<std::string>& lines);

// The message for a file of another layout.
inline constexpr const char* kRsqFormatMessage =
    "Format of RSQ(Residue Sequence) file has been \r\nchanged to (I5,A5,I5) since Vexel 18.4.1.";

}  // namespace vexel
