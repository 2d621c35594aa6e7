#pragma once
// The waters of a water file that touch a solute file: a whole water (three consecutive atom
// records) is kept when any of its atoms lies closer than the criterion to any solute atom. One
// search serves the single-pair window and the multi-job window.
#include <functional>
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

class Log;
class Prompts;

// The lines whose record name (columns 1-6, padded with blanks) is "ATOM  " or "HETATM", in file
// order.
std::vector<std::string> AtomRecordLines(const TStringList& lines);

// The progress label after water k (0-based) of n, or "" when the label keeps its text.
std::string ContactProgressLabel(int k, int n);

struct ContactingWaterSearch {
    std::vector<std::string> Kept;  // the three records of each contacting water, in water order
    bool Examined = false;          // the water records were a multiple of 3
    bool Stopped = false;           // the stop callback ended the search
};

struct ContactingWaterHooks {
    std::function<bool()> Stopped;                        // asked once per water, before it
    std::function<void(const std::string&)> Progress;     // a new progress label
};

// The search. Coordinates that are not numbers throw EConvertError. The solute atoms sit on a
// grid of cells at least as wide as the criterion, so a water atom looks at 27 cells only; a
// distance equal to the criterion is no contact.
ContactingWaterSearch FindContactingWaters(const std::vector<std::string>& solute,
                                           const std::vector<std::string>& waters, double criterion,
                                           const ContactingWaterHooks& hooks, Log& log);

// The criterion typed into the box; false when it is not a positive finite number.
bool ReadContactCriterion(const std::string& text, double& criterion);

// "<PDB1 base>_ContactWat_<criterion text>A.pdb".
std::string ContactWaterOutputName(const std::string& pdb1Path, const std::string& criterionText);

// One job: the two files, the criterion text as read when the job started, where the verbose
// copies go (bare names: the working folder) and where the save dialog starts ("": where it is).
struct ContactingWaterJob {
    std::string Pdb1Path, Pdb2Path, CriterionText;
    bool Verbose = false;
    std::string VerboseSolute = "OtherThanWat.pdb", VerboseWater = "Wat.pdb";
    std::string StartLine = "Finding contacting water...";
    std::string SaveFolder;
};

enum class ContactJobEnd { Saved, NotSaved, NoContact, Stopped, Failed };

// The whole run of one job: reads both files, searches, and offers the kept waters in the save
// dialog. A failure (a file that cannot be read, a coordinate or criterion that is not a number)
// ends the job with its reason on the Worksheet.
ContactJobEnd RunContactingWaterJob(const ContactingWaterJob& job, const ContactingWaterHooks& hooks,
                                    Prompts& prompts, Log& log);

struct ContactFilePair {
    std::string Pdb1, Pdb2;
};

// The pairs of the two lists, or a message when their counts differ.
bool PairContactFiles(const std::vector<std::string>& pdb1, const std::vector<std::string>& pdb2,
                      std::vector<ContactFilePair>& pairs, Prompts& prompts);

// The multi-job run over pairs taken when the run started. criterionText is read afresh for every
// job. A failed job ends the run; a stop (the window closed) ends it before the next job.
void RunContactingWaterJobs(const std::vector<ContactFilePair>& pairs,
                            const std::function<std::string()>& criterionText, bool verbose,
                            const ContactingWaterHooks& hooks, Prompts& prompts, Log& log);

}  // namespace vexel
