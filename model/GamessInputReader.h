#pragma once
// The atoms of a GAMESS input file (".inp") as the new model, and the main calculation options
// written in it: the option keywords of the groups before $DATA, the point group of $DATA, and
// the Cartesian atoms of $FMOXYZ (an FMO input) or else of $DATA.
#include "model/ModelContext.h"
#include "settings/Settings.h"

namespace vexel {

// "Input ( *.inp ) for Cartesian Coordinates" under Load New GAMESS: asks for the file in the
// GAMESS folder and loads it.
void LoadNewGAMESSInput1Click(ModelContext& ctx);

// Loads the GAMESS input named by CurrentFileName: the options into GamessInputOptions (and
// InputDfttyp, InputPointGroup, InputNaxis), the atoms with bonds by distance as the new model.
// Coordinates are read in Angstrom, or in Bohr when $CONTRL says UNITS=BOHR.
void LoadGamessInput(ModelContext& ctx);

// Copies the options that the last GAMESS input load set into the settings that the GAMESS
// options window and input writer read, once per load; does nothing when no load set them.
// A load or an edit that dropped the restart of an earlier job (RestartDropped) sets irest "0".
void ApplyGamessInputOptions(SessionState& session, Settings& settings);

}  // namespace vexel
