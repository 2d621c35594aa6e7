#pragma once
// Every setting of the program, one member per INI key and named after it, each starting at
// its built-in default. The start-up loader fills them from the INI files of the program
// folder; core code reads them at the moment it needs them.
#include <string>

#include "settings/AtomProperties.h"

namespace vexel {

struct Settings {
    // BondProperties: the distances (Angstrom) by which bonds are perceived from coordinates.
    double BondCriterion = 2.1;  // two non-hydrogen atoms closer than this are bonded
    double HX_Max = 1.5;         // a bond to hydrogen must also be shorter than this
    double BondLimit = 2.6;      // longer bonds for element pairs that CheckBond allows
    double H_BondCriterion = 2.5;       // hydrogen bond: H...acceptor at most this
    double H_BondAngleCriterion = 90;   // hydrogen bond: donor-H...acceptor above this (degrees)

    // AppControl
    double ApproximityCriterion = 0.6;  // snapping atoms to planes and axes (Angstrom)
    double NearMissLength = 0.7;        // atoms closer than this are reported after a load
    int AllowedIsolatedAtoms = 20;
    int SafetyModeLevel = 300;
    std::string ExceptionMessage = "ON";
    double EyeZdiff = 0;
    bool AutoZoom = true;
    bool Linux = true;  // this build runs on Linux: jobs are bash scripts with LF line ends

    // "AtomProp.ini" and "TQC.ini"
    AtomPropertyTable AtomProp;
    ResidueColorTable ResidueColors;
    double StickRadius = 0.95 * 0.17;  // sphere radius of the stick display, 0.95 x BondRadius
};

}  // namespace vexel
