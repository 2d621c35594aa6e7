#pragma once
// "Save Options" of the GAMESS options window: the options become the defaults of the next
// opening and of later program runs. Section [GamessOptions] of "Vexel.ini" gets its 33 keys in
// their order, [Miscellaneous] keeps the Molekel location (created with its fallbacks when
// missing), [PositionAndSize] and [LabelColor] are written back from the settings, and the
// settings take the saved values.
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "settings/Settings.h"

namespace vexel {

// The texts of the controls, exactly as the window shows them (typed text included); ieden and
// iepot "1" or "0".
struct SavedGamessOptions {
    std::string icharg, mult, scftyp, runtyp, maxit, timlim, memory, opttol, nstep, method, hess, gbasis, ngauss,
        exetyp, damp, shift, rstrct, dirscf, local, guess, irest, mesh, pace, saddle, forwrd, npoint, stride, dfttyp,
        dftb, ieden, iepot, homominus, lumoplus;
};

// The keys in the order they are written.
const std::vector<std::string>& SavedGamessOptionKeys();

// Writes the file (every write goes to it at once; a write that fails throws EIniFileException
// and the steps after it are skipped, the keys already written stay) and then sets the
// settings. mesh, ieden and iepot are set too, so the next opening shows what the file holds.
void SaveGamessOptions(const SavedGamessOptions& options, Settings& settings, TIniFile& ini);

}  // namespace vexel
