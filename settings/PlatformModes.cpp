/*
 * Decisions that depend on the Linux and WineskinApp flags are gathered here as plain functions of
 * Settings, so callers need not combine the flags themselves. Only LinuxMode1Click changes a flag,
 * and results computed before it must be asked for again.
 */
#include "settings/PlatformModes.h"

#include "platform/Text.h"
#include "settings/ProgramPaths.h"

namespace vexel {

PlatformMode StartUpPlatformMode(const Settings& settings) {
    // The order matters when both flags are set: testing Linux first would give the maroon
    // Linux-WINE look instead of the navy Mac one.
    if (settings.WineskinApp) return PlatformMode::Mac;
    if (settings.Linux) return PlatformMode::LinuxWine;
    return PlatformMode::Windows;
}

bool InWineMode(const Settings& settings) { return settings.Linux || settings.WineskinApp; }

bool RunsMopacRm1Check(const Settings& settings) { return !settings.Linux; }

bool WritesLinuxOnClose(const Settings& settings) { return !settings.WineskinApp; }

StartUpModeView StartUpModeState(const Settings& settings) {
    StartUpModeView v;
    switch (StartUpPlatformMode(settings)) {
        case PlatformMode::Mac:
            v.LinuxMode1Checked = false;
            v.LinuxMode1Enabled = false;
            v.ResetCurrentDirectoryofPDB1Visible = false;
            v.Color = WorksheetColor::Navy;
            break;
        case PlatformMode::LinuxWine:
            v.LinuxMode1Checked = true;
            v.Color = WorksheetColor::Maroon;
            break;
        // The check mark, enabled state and visibility keep the struct's defaults here.
        case PlatformMode::Windows:
            v.Color = WorksheetColor::Teal;
            break;
    }
    return v;
}

WorksheetColor LinuxMode1Click(bool newChecked, Settings& settings, Log& log) {
    settings.Linux = newChecked;
    if (settings.Linux) {
        log.Add("*** Linux-WINE mode ***");
        return WorksheetColor::Maroon;
    }
    log.Add("*** Windows mode ***");
    return WorksheetColor::Teal;
}

std::string HostExecutableFilter(const Settings& settings) {
    return InWineMode(settings) ? "All files ( *.* )|*.*" : ExeFilesFilter();
}

std::string ExeFilesFilter() { return "Exe files ( *.exe )|*.exe|All files ( *.* )|*.*"; }

std::string ChosenFolderForHost(const std::string& folder, const Settings& settings) {
    // Without a drive letter the text is returned untouched, because a backslash is a legal
    // character in a Unix file name.
    if (!settings.Linux || !HasDriveLetter(folder)) return folder;
    std::string out;
    out.reserve(folder.size());
    for (size_t i = 0; i < folder.size(); ++i) {
        // With Linux set, "Z:\home\me" becomes "/home/me", while "C:\data" keeps its letter and
        // becomes "C:/data".
        if (i + 1 < folder.size() && (folder[i] == 'Z' || folder[i] == 'z') && folder[i + 1] == ':') {
            ++i;  // drop "Z:"
            continue;
        }
        out += folder[i] == '\\' ? '/' : folder[i];
    }
    return out;
}

}  // namespace vexel
