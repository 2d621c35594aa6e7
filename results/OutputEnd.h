#pragma once
// Whether an output ends as its program ends a run that finished, and the one Worksheet line a
// load gives of one that does not, naming what the load shows instead (a job still writing its
// output, or one that stopped, leaves the sections of its earlier steps). GAMESS, Firefly and
// PC GAMESS print "TERMINATED NORMALLY" near the end (shell and ddikick lines follow it);
// Gaussian prints "Normal termination" at the end of each job of a Link1 output, and only the
// last job's counts; MOPAC prints "== MOPAC DONE ==" at the end of each job.
#include <string>

#include "platform/Log.h"
#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "results/GamessMarkers.h"
#include "results/GaussianMarkers.h"
#include "results/MopacOutputReader.h"

namespace vexel {

struct OutputEnd {
    bool Normal = true;
    std::string Subject = "The output";  // what did not end: "The output", "The job of line 6208"
    std::string EndLine;                  // the line its program prints at a normal end
};

// A GAMESS, Firefly or PC GAMESS output: by its markers, or searched from the end.
OutputEnd GamessOutputEnd(const OutputMarks& marks);
OutputEnd GamessOutputEnd(const TextLines& lines);
OutputEnd GamessOutputEnd(const TStringList& lines);
// A Gaussian output: the last job's "Normal termination" (after its last Link1 step line). Of the
// lines alone, a finished output is told by its last lines and only one that is not is marked.
OutputEnd GaussianOutputEnd(const GaussianMarks& marks);
OutputEnd GaussianOutputEnd(const TStringList& lines);
// One job of a MOPAC output (a whole output of one job is named "The output").
OutputEnd MopacJobEnd(const TStringList& lines, const MopacJob& job);

// "the model is the geometry of line 2109 (step 2)": the last of the step headings (0-based
// line numbers, as the optimisation history keeps them), the step named when there are several.
std::string ModelOfSteps(const TStringList& stepLines);

// 'Warning: The output does not end normally (it holds no "TERMINATED NORMALLY" line); ' and
// what the load shows instead, with a full stop; empty for an output that ends normally.
std::string UnfinishedOutputLine(const OutputEnd& end, const std::string& shown);
// The line into the Worksheet, when there is one.
void NoteUnfinishedOutput(const OutputEnd& end, const std::string& shown, Log& log);

}  // namespace vexel
