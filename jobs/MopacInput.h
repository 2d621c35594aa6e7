#pragma once
// The MOPAC input of the "MOPAC Input Options" window, built from its atom grid as the cells
// stand, and the two forms of the job that runs it in the MOPAC folder: "Vexel.sh" (this build's
// own, run here) and "Vexel.bat" (for a Windows machine, written only).
#include <array>
#include <string>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

// StringGrid1: row 0 the headers, then one row per atom; columns 0 number, 1 symbol, 2/4/6 the
// coordinates (or bond, angle, dihedral), 3/5/7 their flags, 8/9/10 the references NA, NB, NC.
using MopacGridRow = std::array<std::string, 11>;
struct MopacGrid {
    std::vector<MopacGridRow> Rows;
    int AtomRows() const { return Rows.empty() ? 0 : static_cast<int>(Rows.size()) - 1; }
};

struct MopacInputOptions {
    std::string Keywords, Title, OtherInfo;  // Edit1, Edit2, Edit3
    bool ZMatrix = false;                    // CheckBox1
    std::vector<std::string> Symmetry;       // Memo1
    std::vector<std::string> ReactionPath;   // Memo2
};

// TForm61.MakeMOPACInput over the first `atoms` rows. A length, coordinate or angle cell that
// is no number (NaN and infinities included) leaves `out` empty and names its row and column in
// problem. In Z-matrix form rows 2 and 3 carry every field (the missing ones "0.00000" with flag
// "0", the missing references 0): MOPAC reads its geometry by fields, not by columns, and would
// take the references of the short rows from the wrong places.
bool MakeMOPACInput(const MopacInputOptions& options, const MopacGrid& grid, int atoms, TStringList& out,
                    std::string& problem);

// The forms of the job. "RM1" decides the archive before "606"; "606" alone decides the run.
struct MopacJobNames {
    std::string MOPACBase;     // the MOPAC folder, no trailing separator: the job files go there
    std::string MOPACExeName;  // the executable's file name
    std::string MOPACDrive;    // the batch file's first line ("C:")
    std::string BaseName;      // checked with IsSafeBaseName before it gets here
    bool ArchiveExists = false;
    // The executable the shell script runs, as MopacExecutable found it (in the MOPAC folder or
    // on PATH); the batch file names MOPACExeName in its own folder.
    std::string Program = {};
};
bool MopacIsRM1(const std::string& exeName);
bool MopacIs606(const std::string& exeName);
// "VexelArch", or "Vexel" for an RM1 executable.
std::string MopacArchiveFolder(const std::string& exeName);

// The batch file's lines, CR LF; only for values that IsBatchSafe accepts.
std::string MopacBatchFile(const MopacJobNames& names);
// The same steps for bash, every name one quoted word, LF. The script ends with MOPAC's own exit
// code, whatever the archive copies after it give.
std::string MopacShellScript(const MopacJobNames& names);

}  // namespace vexel
