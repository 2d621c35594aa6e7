/*
 * Moves the element and residue tables between memory and their INI files. Both readers build each
 * key from a symbol and a suffix, and take every number through ReadValue with the built-in
 * default of that same entry, so a value missing from the file resets the entry instead of keeping
 * what the table held before. WriteAtomProp builds its keys the same way and hands its writes to
 * WriteIniAtomically as a callback.
 */
#include "settings/AtomPropFiles.h"

#include <cmath>
#include <string>

#include "platform/IniFile.h"
#include "platform/Log.h"
#include "settings/IniTransaction.h"

namespace vexel {

namespace {

double ReadValue(const TIniFile& ini, std::string_view section, const std::string& key, double def) {
    const double v = ini.ReadFloat(section, key, def);
    // Text that parses to infinity or NaN is treated like a missing value, so no such number
    // reaches a colour or a radius.
    return std::isfinite(v) ? v : def;
}

std::string ComponentKey(const char* name, const char* suffix, size_t component) {
    // For example, "C", "_Color" and 2 give "C_Color[2]".
    return std::string(name) + suffix + "[" + std::to_string(component) + "]";
}

}  // namespace

void ReadAtomProp(AtomPropertyTable& table, const TIniFile& atomPropIni) {
    const auto defaults = DefaultElementEntries();
    for (const AtomPropKey& k : kAtomPropKeyOrder) {
        RGBA& color = table[k.Index].Color;
        // The loop runs in file order but both tables are indexed by atomic number, so k.Index
        // must be used and not the loop position: "Si" comes fifth in the file and is entry 14.
        const RGBA& def = defaults[static_cast<size_t>(k.Index)].Color;
        for (size_t c = 0; c < 4; ++c)
            color[c] = static_cast<float>(ReadValue(atomPropIni, "Color", ComponentKey(k.Symbol, "_Color", c), def[c]));
    }
    for (const AtomPropKey& k : kAtomPropKeyOrder)
        table[k.Index].Ball = ReadValue(atomPropIni, "Ball", std::string(k.Symbol) + "_Ball",
                                        defaults[static_cast<size_t>(k.Index)].Ball);
    for (const AtomPropKey& k : kAtomPropKeyOrder)
        table[k.Index].CPK = ReadValue(atomPropIni, "CPK", std::string(k.Symbol) + "_CPK",
                                       defaults[static_cast<size_t>(k.Index)].CPK);
}

void ReadTQC(ResidueColorTable& table, const TIniFile& tqcIni) {
    const auto defaults = DefaultResidueColors();
    for (size_t r = 0; r < kTqcResidues.size(); ++r) {
        for (size_t c = 0; c < 4; ++c)
            table.TQC[r][c] =
                static_cast<float>(ReadValue(tqcIni, "Color", ComponentKey(kTqcResidues[r], "_TQC", c), defaults[r][c]));
    }
}

bool WriteAtomProp(const AtomPropertyTable& table, TIniFile& atomPropIni, Log& log) {
    return WriteIniAtomically(
        atomPropIni, "Save to AtomProp.ini",
        [&](TIniFile& ini) {
            // The writes must go to ini, the staged copy; using atomPropIni here would change the
            // real file before the group has succeeded.
            for (const AtomPropKey& k : kAtomPropKeyOrder) {
                const RGBA& color = table[k.Index].Color;
                for (size_t c = 0; c < 4; ++c)
                    ini.WriteFloat("Color", ComponentKey(k.Symbol, "_Color", c), static_cast<double>(color[c]));
            }
            for (const AtomPropKey& k : kAtomPropKeyOrder)
                ini.WriteFloat("Ball", std::string(k.Symbol) + "_Ball", table[k.Index].Ball);
        },
        log);
}

}  // namespace vexel
