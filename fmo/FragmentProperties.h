#pragma once
// The definer's fragment property edits (charge, name, layer, subsystem) and its " FMO / FDD "
// group (active fragments, the high layer, the buffer shell and "Set Polarizable Buffer"). Each
// edit works on the fragment chosen in "From Frag. #" of local structure 1 (ComboBox9).
#include <string>

#include "fmo/LocalStructures.h"

namespace vexel {

// Binds the handlers below to the definer's controls and sets the shell sliders (3.9 and 6.2).
void BindFragmentProperties(LocalStructureDefiner& d);

// Whether a fragment name can stand in $FMO: not blank, and no blank, ",", "$", "=", "!" or
// control character (each would split the group). Colons and long names pass.
bool IsUsableFragmentName(const std::string& name);

void Button1Click(LocalStructureDefiner& d);   // "Modify Fragment Charge"
void Button2Click(LocalStructureDefiner& d);   // "Modify Fragment Name"
void Button4Click(LocalStructureDefiner& d);   // "Modify Fragment Subsystem"
void Button6Click(LocalStructureDefiner& d);   // "Modify Fragment Layer"
void Button8Click(LocalStructureDefiner& d);   // "Modify Active Fragment"
void Button9Click(LocalStructureDefiner& d);   // "Set All the Active Fragment's Layer to High"
void Button10Click(LocalStructureDefiner& d);  // "Set Polarizable Buffer"
void ScrollBar2Change(LocalStructureDefiner& d);  // "Min Dist."
void ScrollBar3Change(LocalStructureDefiner& d);  // "Max Dist."

// The layer state after any change of FMO_FragLayer: LAYER lines, FMO_TwoLayer, the open
// panel's high-layer controls, the per-atom layers.
void ModifyFragmentLayer(LocalStructureDefiner& d);

}  // namespace vexel
