#include "settings/DefaultPreferencesFile.h"

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#ifndef VEXEL_SHARE_DIR
#define VEXEL_SHARE_DIR "share"
#endif

namespace vexel {

std::string ShippedDefaultPreferencesPath() { return std::string(VEXEL_SHARE_DIR) + "/DefaultVexel.ini"; }

bool InstallDefaultPreferences(const std::string& programDir, Log& log, const std::string& shippedPath) {
    const std::string target = programDir + "DefaultVexel.ini";
    if (FileExists(target)) return true;
    std::string error;
    try {
        if (WriteFileAtomically(target, ReadFileBytes(shippedPath), &error)) return true;
    } catch (const EFOpenError& e) {
        error = e.what();
    }
    log.Add("### DefaultVexel.ini could not be installed: " + error);
    return false;
}

}  // namespace vexel
