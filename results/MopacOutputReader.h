#pragma once
// Opening a MOPAC output (MOPAC 6 to MOPAC 22): the generation that wrote it, the last
// Cartesian coordinate block as the model, the heat of formation and the dipole moment, and the
// hand-over to the eigenvector reader of the generation.
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "results/ResultsContext.h"
#include "results/StructureRoad.h"

namespace vexel {

// What the first lines of an output tell of the program that wrote it.
struct MopacGeneration {
    bool Found = false;  // some line names MOPAC
    bool Mopac6 = false, Mopac2002 = false, Mopac93 = false;
    // The "Version NN." (or "MOPAC vNN") number of the banner; 17 for an output of no known
    // generation, which is read in the layout of the current programs. 0 for MOPAC 6, 2002, 93.
    int VersionMark = 0;
    // MOPAC 6, MOPAC2002 and MOPAC 93 print their geometry in fixed columns of their own.
    bool FixedColumns() const { return Mopac6 || Mopac2002 || Mopac93; }
};

// The banner and version tests, with their Worksheet lines ("--- MOPAC Ver.6", "--- MOPAC2016
// Ver.16", "--- MOPAC v22.0.6", ...). The version is looked for in the first six lines.
MopacGeneration RecogniseMopacGeneration(const TStringList& lines, Log& log);

// The MOPAC2002 and MOPAC 93 marks of the first six lines ("MOPAC2002 Version 1.5" tested
// first on each line, the first hit deciding), with their Worksheet lines.
void MarkMopac2002Or93(const TStringList& lines, bool& mopac2002, bool& mopac93, Log& log);

// The MOPAC 6 column layouts of the geometry block, told by the length of its first atom line.
enum class Mopac6Layout { None, A, B, C };
Mopac6Layout Mopac6LayoutOf(int firstAtomLineLength);

// The index of the last line whose trimmed text is "CARTESIAN COORDINATES" (letter case
// ignored), the title of the last geometry block; -1 when there is none.
int MopacTitleLine(const TStringList& lines);

// The first line of the banner that opens the job holding line `line` (an output of several
// jobs prints one per job); 0 when there is none.
int MopacJobStart(const TStringList& lines, int line);
// The same for the output's last job.
int MopacLastJobStart(const TStringList& lines);

// The lines [Begin, End) of one job of an output: from its banner to the next job's banner or
// the end of the output. Every value a MOPAC road reports is read within one job, the job whose
// geometry it shows, so that an output of several jobs never pairs one molecule with another's.
struct MopacJob {
    int Begin = 0;
    int End = 0;
};
// The job holding line `line`.
MopacJob MopacJobOf(const TStringList& lines, int line);
// The output's last job.
MopacJob MopacLastJob(const TStringList& lines);
// The first line of the job that holds text (letter case ignored); -1 when none does.
int FirstLineOfJobHolding(const TStringList& lines, const MopacJob& job, const char* text);

// The first atom line of the block under the title: four lines down below a "NO. ... ATOM"
// header, else two.
int MopacFirstAtomLine(const TStringList& lines, int title);

// Whether the block under the title holds a geometry this reader can take: the first atom line
// gives a serial, a symbol and three coordinates (the fixed-column generations: it is long
// enough for their columns).
bool MopacGeometryTest(const TStringList& lines, int title, const MopacGeneration& g);

// The atoms of the block from its first atom line to the first empty line or the end of the
// output. False, with problem saying why, when a line does not give an atom or the block holds
// fewer atoms than the output's "Empirical Formula: ... = N atoms" line counts.
bool ReadMopacGeometryBlock(const TStringList& lines, int title, const MopacGeneration& g,
                            std::vector<RoadAtom>& atoms, TStringList& optGeo, std::string& problem);

// The last dipole block of the job ("DIPOLE" and "TOTAL", its sum three lines down, the last
// four numbers of that line the components and the total); false when there is none or it is
// cut short.
bool ReadMopacDipole(const TStringList& lines, const MopacJob& job, DipoleMoment& d);

// The reader on the file named by CurrentFileName (empty after a cancelled dialog), for every
// caller: the main menu, opening by extension, and the MOPAC job window after its run. Save is
// enabled after a load exactly when MopacJobLaunched is set. A missing or unreadable file and a
// geometry that cannot be read keep the previous model; an abnormal end or an output without a
// geometry empty it (MaxAtmNum and BondCount 0). MopacResults::ModelBuilt tells whether the
// model was replaced, and with DipoleReady whether MopacResults::Dipole is its dipole. The
// dialog folder flag and the menu items that follow the model are set on every path.
// The window layer binds it at start-up as SessionState::LoadMopacOptimizedGeometry, which then
// also draws the new dipole arrow; callers outside results/ (opening by kind, the MOPAC job
// window) call that hook, after setting CurrentFileName (and, the job window, MopacJobLaunched).
void LoadMopacOptimizedGeometry(ResultsContext& rc);

// Tools > Load MOPAC > "Output for Reaction Path": reads nothing.
void LoadMopacReactionPath(ResultsContext& rc);

}  // namespace vexel
