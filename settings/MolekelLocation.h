#pragma once
// The "Location of Molekel" window's Apply without the window.
#include <string>

#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "settings/ProgramLocations.h"
#include "settings/Settings.h"

namespace vexel {

extern const char* const kMolekelMissing;

// Strips enclosing quotes from edit1 (updated), sets MolekelBase and MolekelExeName from it and,
// when that program exists, writes [Miscellaneous], [PositionAndSize] and [LabelColor] to
// "Vexel.ini" and returns true. Otherwise shows the message, writes nothing and returns false
// (the two settings keep the new values).
bool ApplyMolekelLocation(std::string& edit1, Settings& settings, TIniFile& ini, Prompts& prompts,
                          const FileProbe& probe = FileProbe::Disk());

}  // namespace vexel
