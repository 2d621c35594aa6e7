#pragma once
// The non-bonded fractioning point file (".nbf"): the points where two molecules meet, kept so
// that a later fragmentation of the same model can take them again. Written whole with CR LF
// line ends; the load replaces NonBondedFPList and adds its points to the marks, the pair lists
// and the $FMOBND lines, each at most once.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoPanelModel.h"
#include "platform/Log.h"
#include "platform/StringList.h"

namespace vexel {

// Header, ruler, heading, the lines of NonBondedFPList as they stand, a blank line and the end
// line, each ended by CR LF.
std::string NonBondedPointText(const TStringList& nonBonded);

enum class NonBondedRead {
    NotANonBondedFile,  // line 1 holds no non-bonded header
    Invalid,            // a field is not an integer, or a serial lies outside the model
    Read,
};

// The rows under the "[Non-Bonded Fractioning Point]" heading, up to a line that is empty after
// trimming, a line starting with "[", or the end of the file; a file without the heading has no
// points. Each row gives (BDA, BAA) from columns 1-10 and 11-20, both in 1..maxAtom. Read
// strictly, an empty file, a file without the heading and rows that run to the end of the file
// are invalid, and only a line that is empty after trimming ends the rows.
NonBondedRead ReadNonBondedPoints(const std::vector<std::string>& lines, int32_t maxAtom,
                                  std::vector<std::pair<int32_t, int32_t>>& pairs, bool strict = false);

// The "%10d%10d" line of a point (leading zeros and blanks of a file's row normalised).
std::string NonBondedRow(int32_t bda, int32_t baa);

struct NonBondedLoadResult {
    NonBondedRead Status = NonBondedRead::NotANonBondedFile;
    int PairsAdded = 0, PairsSkipped = 0, BondLinesAdded = 0;
};

// The load: NonBondedFPList is emptied, then (a non-bonded file read whole) holds the file's
// points once each as "%10d%10d" lines; every point marks its BDA "A" and BAA "B", enters
// Paired1/Paired2 and FMOBND_List unless it is there already; the unsupported BDAs are listed
// (and logged with "HOP"). An invalid file sets nothing; the caller resets the panel.
NonBondedLoadResult ApplyNonBondedPoints(FmoFragmentation& f, FragmentationLists& work,
                                         const std::vector<std::string>& lines, bool hop, Log& log,
                                         bool strict = false);

}  // namespace vexel
