#pragma once
// "Save Current Preferences to Vexel.ini" and the writer of a whole preferences file.
#include "settings/Settings.h"

namespace vexel {

class Log;
class TIniFile;

// SavePreferences1Click: the display preferences and the Linux-WINE flag from s; the keys of
// [ExternalProgram], [GamessOptions] and [Miscellaneous] passed through (a key present in the
// file keeps its text, a missing one gets the value in effect); [PositionAndSize] from the
// position members; every other line of the file kept. The whole save reaches the file at
// once or not at all: false, with a "### " line on the Worksheet, when it could not be made.
bool SavePreferences(const Settings& s, TIniFile& settingsIni, Log& log);

// Every key of "Vexel.ini" from s, in the loader's order: the form of the shipped
// "DefaultVexel.ini". Atomic like SavePreferences.
bool WriteAllPreferences(const Settings& s, TIniFile& ini, Log& log);

}  // namespace vexel
