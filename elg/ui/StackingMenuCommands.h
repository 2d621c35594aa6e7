#pragma once
// The ELG menu's "Clip Unit and Make Model by Unit Stacking" (ModelStacking1) and "Make Model by
// Unit Stacking" (MakeModelbyUnitStacking1).

namespace vexel {

class TMainForm;

void BindStackingCommands(TMainForm& form);

}  // namespace vexel
