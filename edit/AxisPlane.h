#pragma once
// "Set Specified Atoms to Axis / Plane" (TForm172) as core state: atom #1 to the origin and
// atom #2 onto the positive X, Y or Z axis, optionally a turn about that axis that puts atom #3
// into a coordinate plane, and the midpoint of #1 and #2 to the origin. Every operation works
// on the window's own copy of the coordinates, writes the whole model as a free-format XYZ file
// and loads it back as the current structure. The window mirrors these controls.
#include <string>
#include <vector>

#include "model/ModelContext.h"

namespace vexel {

struct AxisPlaneState {
    int32_t Ref1 = 0, Ref2 = 0, Ref3 = 0;  // atoms #1, #2, #3
    std::vector<double> tmpX, tmpY, tmpZ;  // the working copy
    std::vector<std::string> Symbols;      // of the model the copy was made from

    // Lists: the item chosen (-1 none). ComboBox1, 2 and 4 list "1" to MaxAtmNum.
    int ComboBox1Index = -1, ComboBox2Index = -1, ComboBox3Index = -1, ComboBox4Index = -1, ComboBox5Index = -1;
    std::vector<std::string> ComboBox5Items{"X-Y plane", "Y-Z plane", "Z-X plane"};
    bool ComboBox4Enabled = false, ComboBox5Enabled = false;
    bool Button1Enabled = false, Button3Enabled = false, Button4Enabled = false;
    std::string Edit1;  // base name of the output
};

// The axis list (ComboBox3).
inline const std::vector<std::string>& AxisItems() {
    static const std::vector<std::string> items{"X", "Y", "Z"};
    return items;
}

// FormCreate: the working copy from the precise input coordinates when there are any, else the
// model's; the base name is the current file's name without folder and extension + "_aligned".
void OpenAxisPlane(const ModelContext& ctx, AxisPlaneState& s);

// The list handlers. An atom list's text is checked: a whole number from 1 to the atom count
// sets the atom, anything else is refused on the Worksheet and the atom keeps its value.
void AxisPlaneAtomChanged(ModelContext& ctx, AxisPlaneState& s, int which, const std::string& text);
void AxisPlaneAxisChanged(AxisPlaneState& s);   // ComboBox3Change (ComboBox3Index already set)
void AxisPlanePlaneChanged(AxisPlaneState& s);  // ComboBox5Change
void CheckParams(AxisPlaneState& s);
void CheckParams2(AxisPlaneState& s);
void ResetParams2(AxisPlaneState& s);

// Button1: atom #1 to the origin, atom #2 onto the chosen axis; then the plane lists open.
void AlignAlongAxis(ModelContext& ctx, AxisPlaneState& s);
// Button3: the turn about the axis that puts atom #3 into the chosen plane. Refused with a
// Worksheet line when atom #3 lies on the axis (there is no plane turn to make).
void RotateIntoPlane(ModelContext& ctx, AxisPlaneState& s);
// Button4: the midpoint of #1 and #2 (model coordinates) to the origin.
void MidpointToOrigin(ModelContext& ctx, AxisPlaneState& s);

// Writes the working copy as Edit1 + ".xyz" in the current folder and loads it. Refuses (with
// a Worksheet line, nothing written) a base name that is empty, holds "/" or starts with a dot,
// and a working copy that no longer matches the model. True when the file was loaded.
bool WriteAndReloadAligned(ModelContext& ctx, AxisPlaneState& s);

// A base name typed for a file in the current folder: not empty, no "/", no leading dot.
bool IsPlainBaseName(const std::string& name);

}  // namespace vexel
