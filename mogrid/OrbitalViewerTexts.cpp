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
    t.Edit4 = hasEnergy ? FloatToStr(set.MOEnergy[static_cast<size_t>(k)]) : "No data";
    // Without energies the window shows only the number (the opener left "No data" and "---").
    const bool hasLabel = !set.MOEnergy.empty() && k >= 0 && k < static_cast<int64_t>(set.MOSymmetry.size());
    t.Edit5 = hasLabel ? set.MOSymmetry[static_cast<size_t>(k)] : "---";
    return t;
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
