/*
 * Stores the GAMESS window's options in the INI file and then in the live settings. The table
 * kKeys ties each key name to a member of SavedGamessOptions and to one of Settings; the key list,
 * the file writes and the final copy all walk it, so they cover the same options in the same
 * order.
 */
#include "settings/GamessOptionsFile.h"

#include <array>
#include <vector>

#include "settings/ProgramLocations.h"

namespace vexel {

namespace {

struct Key {
    const char* Name;
    std::string SavedGamessOptions::*Value;
    std::string Settings::*Setting;
};

// One word yields the key text and both members: mult gives "mult", &SavedGamessOptions::mult and
// &Settings::mult. A new option therefore needs a member of that name in both structs.
#define VEXEL_KEY(k) Key{#k, &SavedGamessOptions::k, &Settings::k}
constexpr std::array kKeys = {
    VEXEL_KEY(icharg), VEXEL_KEY(mult),   VEXEL_KEY(scftyp), VEXEL_KEY(runtyp), VEXEL_KEY(maxit),
    VEXEL_KEY(timlim), VEXEL_KEY(memory), VEXEL_KEY(opttol), VEXEL_KEY(nstep),  VEXEL_KEY(method),
    VEXEL_KEY(hess),   VEXEL_KEY(gbasis), VEXEL_KEY(ngauss), VEXEL_KEY(exetyp), VEXEL_KEY(damp),
    VEXEL_KEY(shift),  VEXEL_KEY(rstrct), VEXEL_KEY(dirscf), VEXEL_KEY(local),  VEXEL_KEY(guess),
    VEXEL_KEY(irest),  VEXEL_KEY(mesh),   VEXEL_KEY(pace),   VEXEL_KEY(saddle), VEXEL_KEY(forwrd),
    VEXEL_KEY(npoint), VEXEL_KEY(stride), VEXEL_KEY(dfttyp), VEXEL_KEY(dftb),   VEXEL_KEY(ieden),
    VEXEL_KEY(iepot),  VEXEL_KEY(homominus), VEXEL_KEY(lumoplus),
};
#undef VEXEL_KEY

constexpr const char* kSection = "GamessOptions";

}  // namespace

const std::vector<std::string>& SavedGamessOptionKeys() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const Key& key : kKeys) k.emplace_back(key.Name);
        return k;
    }();
    return keys;
}

// The options are copied into s last, so when a write throws, none of them has reached the
// settings.
void SaveGamessOptions(const SavedGamessOptions& o, Settings& s, TIniFile& ini) {
    // 1. The Molekel location as the file holds it.
    const std::string molekelBase = ini.ReadString("Miscellaneous", "MolekelBase", "");
    const std::string molekelExe = ini.ReadString("Miscellaneous", "MolekelExeName", "molekel");
    // 2.
    for (const Key& k : kKeys) ini.WriteString(kSection, k.Name, o.*k.Value);
    // 3.
    ini.WriteString("Miscellaneous", "MolekelBase", molekelBase);
    ini.WriteString("Miscellaneous", "MolekelExeName", molekelExe);
    // 4, 5.
    WritePositionsAndLabelColor(s, ini);
    // 6. Every saved option, mesh and the two cube switches included.
    for (const Key& k : kKeys) s.*k.Setting = o.*k.Value;
}

}  // namespace vexel
