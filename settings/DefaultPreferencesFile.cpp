/*
 * Locates the shipped preference file and copies it into the program folder if none is there yet.
 */
#include "settings/DefaultPreferencesFile.h"

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "settings/ShippedFiles.h"

namespace vexel {

std::string ShippedDefaultPreferencesPath(const std::string& exePath) {
    return ShippedFilePath("DefaultVexel.ini", exePath);
}

bool InstallDefaultPreferences(const std::string& programDir, Log& log, const std::string& shippedPath) {
    // The parts are joined as they stand, so programDir must end with its path separator.
    const std::string target = programDir + "DefaultVexel.ini";
    if (FileExists(target)) return true;
    std::string error;
    try {
        // An unwritable target returns false and fills error, while an unreadable source throws
        // EFOpenError; both end in the one log line below.
        if (WriteFileAtomically(target, ReadFileBytes(shippedPath), &error)) return true;
    } catch (const EFOpenError& e) {
        error = e.what();
    }
    log.Add("### DefaultVexel.ini could not be installed: " + error);
    return false;
}

}  // namespace vexel
