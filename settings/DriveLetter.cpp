/*
 * Replaces the first two characters of six folder settings with the given drive, using one check
 * for both the drive and the folders.
 */
#include "settings/DriveLetter.h"

#include <array>

namespace vexel {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

bool StartsWithDriveLetter(const std::string& path) { return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':'; }

void ApplyVexelDriveLetter(Settings& s, const std::string& exeDrive) {
    // The length must be exactly 2: "E:\" is refused, as it would double the separator in the
    // joined path.
    if (!s.UseVexelDriveLetter || exeDrive.size() != 2 || !StartsWithDriveLetter(exeDrive)) return;
    const std::array<std::string Settings::*, 6> folders = {&Settings::GamessBase,    &Settings::MsmsBase,
                                                            &Settings::TinkerBase,    &Settings::TinkerPrm,
                                                            &Settings::WinGamessBase, &Settings::MOPACBase};
    for (std::string Settings::*m : folders) {
        std::string& folder = s.*m;
        // With "E:", "C:\gamess" becomes "E:\gamess"; the check guarantees the two characters that
        // substr skips.
        if (StartsWithDriveLetter(folder)) folder = exeDrive + folder.substr(2);
    }
}

}  // namespace vexel
