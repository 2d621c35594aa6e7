#pragma once
// "Extract MODEL": one PDB file per MODEL ... ENDMDL block, named after the input, a suffix and
// the block's ordinal, written beside the input and replacing files of those names.
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

class Log;

// The lines strictly inside each block; the k-th "MODEL " line pairs with the k-th "ENDMDL"
// line, whatever lies between. Empty when the counts differ or there is no block.
struct ModelBlocks {
    std::vector<int> Starts, Ends;  // 0-based line positions
};
ModelBlocks FindModelBlocks(const TStringList& lines);
TStringList ModelBlockLines(const TStringList& lines, int start, int end);

// The k-th output: the input path without its extension, the suffix, k, ".pdb".
std::string ModelFileName(const std::string& inputPath, const std::string& suffix, int k);

// Whether a suffix may go into the output names: empty, or letters, digits and "._-+" without
// a leading dot, so a name never leaves the input's folder.
bool IsSafeModelSuffix(const std::string& suffix);

// TForm135.ExtractMODEL.
void ExtractModels(const std::string& inputPath, const std::string& suffix, Log& log);

}  // namespace vexel
