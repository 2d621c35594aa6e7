#pragma once
// The shipped "DefaultVexel.ini": the default preference set, copied into the program folder on
// the first start so that "Load Default Preferences" finds it there.
#include <string>

namespace vexel {

class Log;

// The shipped file, found beside the executable or in the source tree (ShippedFilePath).
std::string ShippedDefaultPreferencesPath(const std::string& exePath = "");

// Copies the shipped file to programDir + "DefaultVexel.ini" when that file is missing; an
// existing one, perhaps edited by the user, is left alone. True when the file is there
// afterwards; a failed copy is logged with "### ".
bool InstallDefaultPreferences(const std::string& programDir, Log& log,
                               const std::string& shippedPath = ShippedDefaultPreferencesPath());

}  // namespace vexel
