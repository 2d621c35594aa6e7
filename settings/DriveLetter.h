#pragma once
// UseVexelDriveLetter: the program folders follow the drive the program runs from.
#include <string>

#include "settings/Settings.h"

namespace vexel {

// Whether the path starts with a drive letter and a colon ("C:", "d:\gamess").
bool StartsWithDriveLetter(const std::string& path);

// When UseVexelDriveLetter is set and exeDrive is a drive ("E:"): GamessBase, MsmsBase,
// TinkerBase, TinkerPrm, WinGamessBase and MOPACBase, in this order, each get exeDrive in place
// of their own drive. Only folders that start with a drive letter change: a Unix path, a
// relative one or an empty one is kept as it is, as is everything when exeDrive is no drive
// (the program runs from a Unix folder).
void ApplyVexelDriveLetter(Settings& s, const std::string& exeDrive);

}  // namespace vexel
