#include "mogrid/OrbitalViewerTexts.h"

#include <algorithm>
#include <array>

#include "platform/Text.h"

namespace vexel {

namespace {

// The number Edit1 shows at scroll position p: beta orbitals of a UHF set count -1, -2, ...
// after the last alpha orbital. Worked in 64 bits so no position overflows the sum.
int64_t ShownOrbitalNumber(const OrbitalSet& set, int64_t p) {
    if (!set.IsUHF) return p;
    if (set.MopacMOSet) return p > set.MopacLastMO ? -(p + set.MopacFirstMO - set.MopacLastMO - 1) : p;
    // The alpha orbitals are NumMO; a punch file read without its output holds no energies.
    const int64_t h = set.NumMO > 0 ? int64_t{set.NumMO} : static_cast<int64_t>(set.MOEnergy.size() / 2);
    return p > h ? -(p - h) : p;
}

}  // namespace

OrbitalNumberTexts OrbitalTextsAt(const OrbitalSet& set, int32_t position) {
    OrbitalNumberTexts t;
    const int64_t p = position;
    const int64_t shown = ShownOrbitalNumber(set, p);
    t.Edit1 = shown < 0 ? "-" + std::to_string(-shown) : std::to_string(shown);
    // A MOPAC window's lists begin at its first orbital; positions before it, or past the
    // stored entries, have nothing to show and are never read.
    const int64_t k = set.MopacMOSet ? p - set.MopacFirstMO : p - 1;
    const bool hasEnergy = k >= 0 && k < static_cast<int64_t>(set.MOEnergy.size());
    t.Edit4 = hasEnergy ? FloatToStr(set.MOEnergy[static_cast<size_t>(k)]) : set.NaturalOrbitals ? "---" : "No data";
    // Without energies the window shows only the number (the opener left "No data" and "---").
    const bool hasLabel = !set.MOEnergy.empty() && k >= 0 && k < static_cast<int64_t>(set.MOSymmetry.size());
    t.Edit5 = hasLabel ? set.MOSymmetry[static_cast<size_t>(k)] : "---";
    return t;
}

TypedOrbital TypedOrbitalPosition(const OrbitalSet& set, std::string_view text, int32_t min, int32_t max) {
    TypedOrbital t;
    int32_t typed = 0;
    if (max < min || !TryStrToInt(Trim(text), typed)) return t;
    t.Valid = true;
    const int64_t n = typed;
    // The last alpha position: the whole range unless a UHF set's beta orbitals follow.
    int64_t lastAlpha = max;
    if (set.IsUHF)
        lastAlpha = set.MopacMOSet ? int64_t{set.MopacLastMO}
                                   : (set.NumMO > 0 ? int64_t{set.NumMO} : static_cast<int64_t>(set.MOEnergy.size() / 2));
    lastAlpha = std::clamp<int64_t>(lastAlpha, min, max);
    const bool beta = n < 0 && set.IsUHF && lastAlpha < max;
    int64_t p, lo, hi;
    if (beta) {
        // The inverse of the numbering ScrollBar1Change shows.
        p = set.MopacMOSet ? -n + set.MopacLastMO - set.MopacFirstMO + 1 : -n + lastAlpha;
        lo = lastAlpha + 1;
        hi = max;
    } else {
        p = n;
        lo = min;
        hi = lastAlpha;
    }
    const int64_t held = std::clamp(p, lo, hi);
    t.Clamped = held != p;
    t.Position = static_cast<int32_t>(held);
    return t;
}

std::string ClampedOrbitalLine(std::string_view typed, const std::string& taken) {
    return "### MO #" + Trim(std::string(typed)) + " is not held; MO #" + taken + " is taken.";
}

std::string UnreadOrbitalLine(std::string_view typed, const std::string& kept) {
    return "### \"" + std::string(typed) + "\" is no orbital number; MO #" + kept + " is kept.";
}

std::string IsoValueText(int32_t position, int radioChecked) {
    switch (radioChecked) {
    case 1: return FloatToStr(position / 1000.0);
    case 2: return FloatToStr(position / 10000.0);
    case 3: return FloatToStr(position / 100000.0);
    default: return {};
    }
}

std::string ThicknessText(int32_t position) { return FloatToStr(position / 1000.0); }

std::string MeshCriterionText(int32_t position) { return FloatToStr(position / 10.0); }

bool ContainsDOrbital(std::string_view symbol) {
    static constexpr std::array<std::string_view, 37> kWithD = {
        "Al", "Si", "P",  "S",  "Cl", "Sc", "Ti", "V",  "Cr", "Mn", "Fe", "Co", "Ni",
        "Cu", "As", "Br", "Y",  "Zr", "Nb", "Mo", "Tc", "Ru", "Rh", "Pd", "Ag", "Sb",
        "I",  "La", "Lu", "Hf", "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au"};
    return std::any_of(kWithD.begin(), kWithD.end(), [symbol](std::string_view s) {
        return s == symbol || (s.size() == 2 && UpperCase(std::string(s)) == symbol);
    });
}

}  // namespace vexel
