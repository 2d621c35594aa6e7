#pragma once
// Tools > Load MOPAC > "Output for Normal Mode Vibration": the geometry of a MOPAC force
// calculation becomes the model, and its normal-coordinate section (column blocks of eight
// modes, six in MOPAC 6) and the descriptions of the vibrations the vibration data. The
// generations print the section in seven column layouts, kept in one table. The geometry and
// the modes are each read whole first; nothing changes for a part that has a fault.
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/StringList.h"
#include "results/MopacOutputReader.h"
#include "results/ResultsContext.h"

namespace vexel {

enum class MopacLayout { Mopac2016, Mopac2009, WideMopac2007, NarrowMopac2007, Mopac6, Mopac93, Fujitsu };

// The columns of one layout of the normal-coordinate section. Positions are 1-based.
struct MopacLayoutColumns {
    const char* Name;
    int FullRootLength;               // the length of a full block's ROOT line
    int PartialRootLength[7];         // the ROOT line of a partial block of 1, 2, ... columns
    int PartialLengths;               // how many of them are in use
    int C;                            // modes of a full block
    int FrequencyLine;                // below the ROOT line, in the mode lines
    int FrequencyStart, FrequencyStep, FrequencyWidth;
    int FirstDisplacementRow;         // below the ROOT line, in the mode lines
    int DisplacementStart, DisplacementStep, DisplacementWidth;
};

const MopacLayoutColumns& ColumnsOf(MopacLayout layout);

// What the banner tells of the generation.
struct MopacVersion {
    bool Found = false;
    bool Mopac2016 = false, Mopac2009 = false, Mopac2007 = false, Mopac6 = false;
    bool Mopac2002 = false, Mopac93 = false;
};

// The banner tests, first hit deciding, with their Worksheet lines; then the MOPAC2002 and
// MOPAC 93 check of the first six lines.
MopacVersion RecogniseMopacVersion(const TStringList& lines, Log& log);

// The layout of the section from the version and, for MOPAC2007, from the length of the fifth
// mode line (false when there is none).
bool ChooseMopacLayout(const MopacVersion& version, const std::vector<std::string>& modeLines, MopacLayout& layout);

// The mode lines of a section, each with the 0-based index of its line in the output, which
// the Worksheet names when the section cannot be read.
struct MopacModeSection {
    std::vector<std::string> Lines;
    std::vector<int> FileLines;
};

// The mode lines of the section: from the first ROOT line at or after `analysis` to `end` (the
// end of its job) or to the mass-weighted heading, which is taken too, without empty lines and
// lines that begin with "1". Empty when no ROOT line follows.
MopacModeSection CollectMopacModeLines(const TStringList& lines, int analysis, int end);

// Frequencies and displacements of every block for `atoms` atoms into `modes` (VibFreq,
// VibDispX/Y/Z sized to the modes the ROOT lines count, VibIRInt zeros, Raman and VCD empty).
// Every row is checked and every field converted before `modes` changes: otherwise `problem`
// says why, naming the line of the output, and false is returned.
bool ReadMopacModeBlocks(const MopacModeSection& section, MopacLayout layout, int atoms, VibrationData& modes,
                         std::string& problem);

// The IR intensity of every described vibration (the value two lines below its "VIBRATION"
// line, after the last "DESCRIPTION OF VIBRATIONS" of the job) into ir, which holds one entry
// per mode and starts at 0; description is the index of that heading, -1 when the job has none.
// A vibration number outside 1..N is skipped with a Worksheet line; undescribed receives the
// modes (from 1) that no description reached (a description cut by the end of the output).
// False (ir untouched) when a value line lies past the end of the job or holds no number.
bool ReadMopacDescriptions(const TStringList& lines, const MopacJob& job, std::vector<double>& ir, int& description,
                           std::vector<int>& undescribed,
                           std::string& problem, Log& log);

// "4 to 6", "2, 5 and 6": ascending numbers, a run of three or more as its ends.
std::string NumberList(const std::vector<int>& numbers);
// ", which describes 3 of the 6 modes; the rest (modes 4 to 6) have no intensity" for the modes
// without a description, empty when every mode has one.
std::string DescribedModes(const std::vector<int>& undescribed, int modes);

// The reader on the shared open dialog. A mode section that runs to the end of the output
// (neither the mass-weighted analysis nor the description of the vibrations follows it) is
// refused as a block cut inside is: the previous modes stay.
void LoadMopacNormalModes(ResultsContext& rc);

}  // namespace vexel
