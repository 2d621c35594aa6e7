#pragma once
// The FMO output difference: Output 1 is read by the FMO output reader, Output 2 by a second
// reader of its pair table only, and the result set then holds Output 1 minus Output 2, where
// Output 2 may lack a range of Output 1's fragments (Offset1 to Offset2).
#include <string>

#include "fmo/FmoOutputReader.h"

namespace vexel {

// "Make FMO Output Difference": the difference window opens and the item waits for its close.
void MakeFMODifferenceFile1Click(FmoReaderContext& c);
// The difference window's close (and its "Close" button).
void OutputDifferenceClosed(FmoReaderContext& c);

// Whether the offset texts are accepted: both "0", or both other than "0" with
// 1 <= Offset1 <= Offset2. Otherwise "Warning : Offset1 and/or Offset2 are invalid." is shown.
// A text that is no number throws EConvertError.
bool AcceptOffsets(const std::string& offset1, const std::string& offset2, Prompts& prompts);

// "Create Output Difference and Show": after the offsets are accepted, reads Output 1 with the
// FMO output reader (in difference mode) and Output 2 with LoadGamessOutput4FMO2. Output 1
// without a pair table of its own is refused with a message. Returns whether the window closes
// (false when the offsets were refused).
bool CreateOutputDifference(FmoReaderContext& c, const std::string& output1, const std::string& output2,
                            const std::string& offset1, const std::string& offset2);

// The second reader on CurrentFileName, and the difference in place. An Output 2 whose pair
// table is not whole (measured as the FMO output reader measures its own) makes no difference:
// a Worksheet line and a message say where it ends, and the result set keeps Output 1.
void LoadGamessOutput4FMO2(FmoReaderContext& c);

}  // namespace vexel
