/*
 * Finds a radius by a linear search of kVdwKeys, reading the matching setting through its member
 * pointer.
 */
#include "settings/VdwRadii.h"

namespace vexel {

namespace {

bool MatchesUpperCase(std::string_view keySymbol, std::string_view symbol) {
    if (keySymbol.size() != symbol.size()) return false;
    for (size_t i = 0; i < symbol.size(); ++i) {
        const char k = keySymbol[i];
        const char upper = k >= 'a' && k <= 'z' ? static_cast<char>(k - 'a' + 'A') : k;
        if (symbol[i] != upper) return false;
    }
    return true;
}

}  // namespace

double VdwRadius(const Settings& s, std::string_view symbol) {
    for (const VdwKey& k : kVdwKeys) {
        // Drops the four characters "vdw_", so "vdw_Cl" gives "Cl"; a new key needs the same
        // prefix.
        const std::string_view keySymbol = k.Key.substr(4);
        if (keySymbol == "X") continue;
        if (symbol == keySymbol || MatchesUpperCase(keySymbol, symbol)) return s.*k.Member;
    }
    return s.vdw_X;
}

}  // namespace vexel
