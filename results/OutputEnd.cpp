/*
 * Decides whether an output reached its normal end and words the warning for one that did not. The
 * overloads for each program look for that program's closing line, either through markers or in
 * the text, and pack the answer with Ended. A caller then hands the result, with a phrase such as
 * the one from ModelOfSteps, to NoteUnfinishedOutput, which logs nothing for a normal end.
 */
#include "results/OutputEnd.h"

#include "platform/Text.h"

namespace vexel {

namespace {

// Serves both as the text searched for and as the text quoted in the warning.
constexpr const char* kGamessEnd = "TERMINATED NORMALLY";

OutputEnd Ended(bool normal, const std::string& endLine, const std::string& subject = "The output") {
    OutputEnd e;
    e.Normal = normal;
    e.Subject = subject;
    e.EndLine = endLine;
    return e;
}

// The line stands a few lines before the end of a finished run: the search from the end stops
// there, and only an output without it is searched through.
template <class Lines>
OutputEnd GamessEndOf(const Lines& lines) {
    for (int i = lines.Count() - 1; i >= 0; --i)
        if (ContainsNoCase(lines[i], kGamessEnd)) return Ended(true, kGamessEnd);
    return Ended(false, kGamessEnd);
}

}  // namespace

OutputEnd GamessOutputEnd(const OutputMarks& marks) { return Ended(marks.Last(GM::TerminatedNormally) >= 0, kGamessEnd); }
OutputEnd GamessOutputEnd(const TextLines& lines) { return GamessEndOf(lines); }
OutputEnd GamessOutputEnd(const TStringList& lines) { return GamessEndOf(lines); }

OutputEnd GaussianOutputEnd(const GaussianMarks& marks) {
    // The last job counts as finished only if a termination line stands after its start; one from
    // an earlier job has a smaller line number and fails the test.
    const int last = GaussianJobStart(marks, -1);
    const bool severalJobs = last >= 0 && last != marks.First(GX::EnteringLink1);
    return Ended(marks.Last(GX::NormalTermination) > last, "Normal termination",
                 severalJobs ? "The job of line " + IntToStr(last + 1) : "The output");
}

OutputEnd GaussianOutputEnd(const TStringList& lines) {
    for (int i = lines.Count() - 1; i >= 0; --i) {
        const std::string& l = lines[i];
        if (ContainsNoCase(l, "Normal termination of Gaussian")) return Ended(true, "Normal termination");
        // Going backwards, a job start met before a termination line means the last job is
        // unfinished. The search stops, and the marked lines supply the result and the job's line
        // number.
        if (ContainsNoCase(l, "Proceeding to internal job step number") || ContainsNoCase(l, "Entering Link 1")) break;
    }
    return GaussianOutputEnd(MarkGaussianOutput(lines));
}

OutputEnd MopacJobEnd(const TStringList& lines, const MopacJob& job) {
    // Only a job that covers all the lines is called "The output"; otherwise its 0-based start is
    // shown counted from 1.
    const bool whole = job.Begin == 0 && job.End >= lines.Count();
    return Ended(FirstLineOfJobHolding(lines, job, "== MOPAC DONE ==") >= 0, "== MOPAC DONE ==",
                 whole ? "The output" : "The job of line " + IntToStr(job.Begin + 1));
}

std::string ModelOfSteps(const TStringList& stepLines) {
    if (stepLines.Empty()) return "the model is its only geometry";
    std::string shown = "the model is the geometry of line " + IntToStr(StrToIntDef(stepLines[stepLines.Count() - 1], -1) + 1);
    return stepLines.Count() > 1 ? shown + " (step " + IntToStr(stepLines.Count()) + ")" : shown;
}

std::string UnfinishedOutputLine(const OutputEnd& end, const std::string& shown) {
    if (end.Normal) return std::string();
    return "Warning: " + end.Subject + " does not end normally (it holds no \"" + end.EndLine + "\" line); " + shown +
           ".";
}

void NoteUnfinishedOutput(const OutputEnd& end, const std::string& shown, Log& log) {
    const std::string line = UnfinishedOutputLine(end, shown);
    if (!line.empty()) log.Add(line);
}

}  // namespace vexel
