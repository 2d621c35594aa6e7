#pragma once
// The check of a Hessian run's output: the program's non-stationary-point warning, the count
// of imaginary frequencies and, when there is one, its normal mode.
#include "platform/Log.h"
#include "platform/StringList.h"
#include "results/GamessMarkers.h"

namespace vexel {

// Worksheet lines only; the lines are those of GamessOutLines.
void CheckImgFreq(const TextLines& lines, const OutputMarks& marks, Log& log);
// The same, marking the lines first.
void CheckImgFreq(const TextLines& lines, Log& log);

}  // namespace vexel
