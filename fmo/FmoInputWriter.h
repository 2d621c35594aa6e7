#pragma once
// "Make FMO Input" of the FMO 5.5 control panel: the molecule, its fragmentation and the
// panel's options turned into one GAMESS FMO input, and "Load Water for EFP", which supplies
// the effective fragment potential waters of that input.
//
// BuildFmoInput is the core: it checks what the input is made of and returns its lines, or the
// reason it cannot be written. MakeFmoInput is the command around it: the save dialog, the
// overwrite question, the file (LF line ends, written through a temporary file) and the
// messages after it.
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoPanelModel.h"
#include "settings/Settings.h"

namespace vexel {

struct GamessJobState;

struct FmoInputText {
    bool Ok = false;
    std::string Refusal;             // why no input can be written (shown as a message)
    std::vector<std::string> Lines;  // the input, one entry per line, without line ends
    // What the user must still complete, for the Worksheet and the message after saving.
    std::string UnsupportedBdaElement;         // first fractioned element without hybrids (HOP)
    std::vector<std::string> MissingHybridSets;  // chosen sets the program holds no values for
    std::vector<std::string> ElementsWithoutType;  // elements that got no $DATA atom type
    // The lists saved beside the process with the input (CR LF text files): the bond lists of a
    // one-layer run, and the atom-type lists while "Verbose" is checked.
    std::vector<std::pair<std::string, TStringList>> SideFiles;
    // The parameter folder of the chosen DFTB set (5.3, which lists its files); empty otherwise.
    std::string DftbPath;
};

// What a run can be refused for, checked before anything is asked or written: no
// fragmentation, fractioned-bond lines that do not name two atoms of the model, job-size fields
// that are not positive numbers, typed values of the written groups that are not numbers, and
// a frozen-domain run without an active fragment. Empty when the input can be written.
std::string CheckFmoInput(FmoPanel& p);

// The whole input (after CheckFmoInput). Rebuilds FMO_AtomLayer, fills AFOCharge in AFO mode
// and may ask the isolated-atom question; writes no file.
FmoInputText BuildFmoInput(FmoPanel& p);

// The file bytes: every line followed by LF.
std::string FmoInputBytes(const std::vector<std::string>& lines);

// "Make FMO Input" (Button8). The chosen folder becomes settings.CurrDirGamess; a written input
// with DFTB files gives the GAMESS job state its DFTBpath.
bool MakeFmoInput(FmoPanel& p, Settings& settings, GamessJobState* gamess = nullptr);

// "Load Water for EFP" (Button21): loads the atom records of a water file, or resets them.
void LoadWaterForEfp(FmoPanel& p);

}  // namespace vexel
