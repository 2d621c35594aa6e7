#pragma once
// The backbone angles the Polypeptide Builder offers for helices, strands and beta turns, in
// degrees, by the item of their list.
#include <array>

namespace vexel {

struct BackboneAngles {
    int Phi = 0, Psi = 0, Omega = 180;
    bool operator==(const BackboneAngles&) const = default;
};

struct BackbonePreset {
    const char* Caption;
    BackboneAngles Angles;
};

// ComboBox1 and ComboBox2, in item order.
extern const std::array<BackbonePreset, 8> kHelixPresets;
extern const std::array<BackbonePreset, 4> kStrandPresets;

// One beta-turn type of ComboBox3: the second and third residues, and their mirror forms.
struct BetaTurnType {
    const char* Caption;
    BackboneAngles Second, Third, SecondInverse, ThirdInverse;
};
extern const std::array<BetaTurnType, 7> kBetaTurnPresets;

// The angles of an item; an item outside the list (none selected) takes the last row.
BackboneAngles HelixPreset(int item);
BackboneAngles StrandPreset(int item);
// third: the third residue of the turn (any position item but 0); inverse: the mirror form.
BackboneAngles BetaTurnPreset(int item, bool third, bool inverse);

}  // namespace vexel
