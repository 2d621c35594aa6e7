/*
 * Holds the angle tables of the builder's three lists and looks a row up by item number. Row order
 * is therefore item order, and the three lookup functions share one rule for items outside a
 * table. Including the header matters here: its extern declarations give these const arrays
 * external linkage, without which other sources could not link to them.
 */
#include "biopolymer/BackbonePresets.h"

#include <cstddef>

namespace vexel {

// The last row doubles as the fallback, so a row appended here also changes what an unselected
// list yields.
const std::array<BackbonePreset, 8> kHelixPresets = {{
    {"Alpha Helix (3.6/13)", {-57, -47, 180}},
    {"310-Helix (3.0/10)", {-49, -26, 180}},
    {"Pi-Helix   (4.4/16)", {-57, -70, 180}},
    {"Polyproline I", {-75, 160, 0}},
    {"Polyproline II (Collagen Helix)", {-75, 145, 180}},
    {"Right-handed Polyglycine II", {80, -150, 180}},
    {"Left-handed Polyglycine II", {-80, 150, 180}},
    {"Left-handed Alpha Helix", {57, 47, 180}},
}};

// The two beta forms are kept with omega -178, as the builder has always offered them.
const std::array<BackbonePreset, 4> kStrandPresets = {{
    {"Antiparallel Beta", {-139, 135, -178}},
    {"Parallel Beta", {-119, 113, -178}},
    {"Extended", {-135, -135, 180}},
    {"Fully Extended", {-180, 180, 180}},
}};

// Only types I, II, III and V have a mirror form; the others give the same angles.
const std::array<BetaTurnType, 7> kBetaTurnPresets = {{
    {"Type I", {-60, -30, 180}, {-90, 0, 180}, {60, 30, 180}, {90, 0, 180}},
    {"Type II", {-60, 120, 180}, {80, 0, 180}, {60, -120, 180}, {-80, 0, 180}},
    {"Type III", {-60, -30, 180}, {-60, -30, 180}, {60, 30, 180}, {60, 30, 180}},
    {"Type V", {-80, 80, 180}, {80, -80, 180}, {80, -80, 180}, {-80, 80, 180}},
    {"Type VIa", {-60, 120, 0}, {-90, 0, 180}, {-60, 120, 0}, {-90, 0, 180}},
    {"Type VIb", {-120, 120, 0}, {-60, 0, 180}, {-120, 120, 0}, {-60, 0, 180}},
    {"Type VIII", {-60, -30, 180}, {-120, 120, 180}, {-60, -30, 180}, {-120, 120, 180}},
}};

namespace {

// Item -1 on the helix table, for example, gives the left-handed alpha helix. The reference points
// into the table itself, so it stays valid after the call.
template <typename Table>
const auto& Row(const Table& table, int item) {
    return item >= 0 && item < static_cast<int>(table.size()) ? table[static_cast<size_t>(item)] : table.back();
}

}  // namespace

BackboneAngles HelixPreset(int item) { return Row(kHelixPresets, item).Angles; }

BackboneAngles StrandPreset(int item) { return Row(kStrandPresets, item).Angles; }

// Item 1 with third and inverse both set gives -80, 0, 180, the mirror of 80, 0, 180: phi and psi
// change sign and omega stays.
BackboneAngles BetaTurnPreset(int item, bool third, bool inverse) {
    const BetaTurnType& t = Row(kBetaTurnPresets, item);
    if (third) return inverse ? t.ThirdInverse : t.Third;
    return inverse ? t.SecondInverse : t.Second;
}

}  // namespace vexel
