/*
 * Writes Settings back to an INI file, with the section, name and value text of each key taken
 * from the list the loaders use. Both public functions hand a callback to WriteIniAtomically,
 * which gives it the file to fill and reports success. SavePreferences mixes display values from s
 * with texts read back from the file, while WriteAllPreferences takes everything from s.
 */
#include "settings/PreferencesWriter.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "settings/IniTransaction.h"
#include "settings/PreferenceKeys.h"

namespace vexel {

namespace {

// Throws for a name that is not in the list, so a misspelling in the order tables below stops the
// save instead of silently dropping a key.
const PreferenceKey& Key(std::string_view section, std::string_view name) {
    const PreferenceKey* k = FindPreferenceKey(section, name);
    if (!k) throw std::logic_error("no preference key [" + std::string(section) + "] " + std::string(name));
    return *k;
}

// An empty writtenName means the key goes out under its name in the list.
void WriteKey(TIniFile& ini, const PreferenceKey& k, const Settings& s, Log& log,
              std::string_view writtenName = {}) {
    WriteIniStringChecked(ini, k.Section, writtenName.empty() ? k.Key : writtenName, PreferenceValueText(s, k), log);
}

// Keys come out in list order, and the section must match in letter case.
void WriteSection(TIniFile& ini, std::string_view section, const Settings& s, Log& log) {
    for (const PreferenceKey& k : PreferenceKeys()) {
        if (k.Section == section) WriteKey(ini, k, s, log);
    }
}

// The text a pass-through key is written back with: its own text when the file holds it (for a
// boolean, when that text is an integer), else the value in effect.
std::string PassThroughText(const TIniFile& ini, const PreferenceKey& k, const Settings& s) {
    if (!ini.ValueExists(k.Section, k.Key)) return PreferenceValueText(s, k);
    if (std::holds_alternative<bool Settings::*>(k.Target)) {
        // Reading twice with different fallbacks tells whether the text is an integer. "5" gives 5
        // both times and is written as "1"; "yes" gives 0 and then 1, so the value in effect is
        // used.
        const int a = ini.ReadInteger(k.Section, k.Key, 0);
        const int b = ini.ReadInteger(k.Section, k.Key, 1);
        if (a != b) return PreferenceValueText(s, k);
        return a != 0 ? "1" : "0";
    }
    return ini.ReadString(k.Section, k.Key, "");
}

// These tables fix the order of writing. A key that is not named here is not written by
// SavePreferences, so its line in the file stays as it is.
constexpr std::array<std::string_view, 16> kExternalProgramOrder = {
    "TinkerBase",    "TinkerPrm",     "GamessBase",       "MsmsBase",        "WinGamessBase", "GaussianBase",
    "MOPACBase",     "TinkerExeName", "TinkerPrmName",    "GamessExeName",   "MsmsExeName",   "WinGamessExeName",
    "GaussianExeName", "MOPACExeName", "usePCGAMESS",     "onlySymUnique"};

constexpr std::array<std::string_view, 38> kGamessOptionsOrder = {
    "icharg", "mult",   "scftyp", "runtyp",  "maxit",  "timlim", "memory", "opttol",    "nstep",    "method",
    "hess",   "gbasis", "dftb",   "ngauss",  "exetyp", "damp",   "shift",  "rstrct",    "dirscf",   "local",
    "guess",  "irest",  "mesh",   "pace",    "saddle", "forwrd", "npoint", "stride",    "dfttyp",   "ieden",
    "iepot",  "homominus", "lumoplus", "ndfunc", "npfunc", "nffunc", "diffsp", "diffs"};

constexpr std::array<std::string_view, 2> kMiscellaneousOrder = {"MolekelBase", "MolekelExeName"};

struct PassThrough {
    const PreferenceKey* Key;
    std::string Text;
};

// Collects all texts as copies before any of these keys is written. Key points into the shared key
// list, so only the text is owned here.
std::vector<PassThrough> ReadPassThrough(const TIniFile& ini, const Settings& s) {
    std::vector<PassThrough> keys;
    auto add = [&](std::string_view section, const auto& names) {
        for (std::string_view name : names) {
            const PreferenceKey& k = Key(section, name);
            keys.push_back({&k, PassThroughText(ini, k, s)});
        }
    };
    add("ExternalProgram", kExternalProgramOrder);
    add("GamessOptions", kGamessOptionsOrder);
    add("Miscellaneous", kMiscellaneousOrder);
    return keys;
}

void WritePreferences(TIniFile& ini, const Settings& s, Log& log) {
    WriteSection(ini, "OpenGL", s, log);
    const std::vector<PassThrough> passThrough = ReadPassThrough(ini, s);
    // Of "AppControl" only this key is saved; the others keep their lines.
    WriteKey(ini, Key("AppControl", "Linux"), s, log);
    WriteSection(ini, "BondProperties", s, log);
    WriteSection(ini, "BackgroundColor", s, log);
    WriteSection(ini, "ArrowProperties", s, log);
    WriteSection(ini, "GraphicsQuality", s, log);
    // Looked up under the list's spelling "spinRate" but written as "SpinRate".
    WriteKey(ini, Key("SpinningRate", "spinRate"), s, log, "SpinRate");
    WriteSection(ini, "DotSurfaceProperties", s, log);
    WriteSection(ini, "IsoSurfaceProperties", s, log);
    WriteSection(ini, "MOProperties", s, log);
    for (const PassThrough& p : passThrough) WriteIniStringChecked(ini, p.Key->Section, p.Key->Key, p.Text, log);
    // Named one by one, so any other position key in the file is left alone.
    for (std::string_view name : {"MFTop", "MFLeft", "MFWidth", "MFHeight", "F2Top", "F2Left"})
        WriteKey(ini, Key("PositionAndSize", name), s, log);
    WriteSection(ini, "LabelColor", s, log);
    WriteSection(ini, "Tetrahedron", s, log);
}

}  // namespace

bool SavePreferences(const Settings& s, TIniFile& settingsIni, Log& log) {
    return WriteIniAtomically(
        settingsIni, "Save Current Preferences to Vexel.ini", [&](TIniFile& ini) { WritePreferences(ini, s, log); },
        log);
}

bool WriteAllPreferences(const Settings& s, TIniFile& ini, Log& log) {
    return WriteIniAtomically(
        ini, "Writing the preferences",
        [&](TIniFile& staged) {
            // No pass-through here: program folders and job options also come from s, whatever the
            // file held before.
            for (const PreferenceKey& k : PreferenceKeys()) WriteKey(staged, k, s, log);
        },
        log);
}

}  // namespace vexel
