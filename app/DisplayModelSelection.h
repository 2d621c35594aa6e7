#pragma once
// The display-model commands of the "Models" menu: the five mode flags, the radii and sphere
// subdivision of the solid models, the enabled items and the check marks of the other groups.
#include <string_view>

#include "app/MainMenuModel.h"
#include "model/Molecule.h"
#include "settings/Settings.h"

namespace vexel {

// The three radius routines. Each also sets the sphere subdivision in use; with no atoms only
// the subdivision (and the stick radius) changes. None redraws.
void SetBallAndStickRadii(Molecule& mol, Settings& s);
void SetCPKRadii(Molecule& mol, Settings& s);
void SetStickRadii(Molecule& mol, Settings& s);

// Which slice-and-stack controls of the "Graphics Quality" dialog a command leaves enabled.
enum class SubdivisionControls { BallAndStick, CPK, None };

// Whether the item is one of the ten mode commands handled by ApplyDisplayModelCommand.
bool IsDisplayModelCommand(std::string_view item);

// The command of a mode item after the click has toggled its check mark: sets the flags, the
// enabled states, the radii (only while a model is loaded) and unchecks the other groups.
// Throws std::invalid_argument for an item that is no mode command.
SubdivisionControls ApplyDisplayModelCommand(std::string_view item, Molecule& mol, Settings& s, MainMenuModel& menu);

}  // namespace vexel
