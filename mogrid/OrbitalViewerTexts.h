#pragma once
// The texts the orbital viewers show beside their scroll bars and check boxes, and the element
// test of the PM6 d basis.
#include <cstdint>
#include <string>
#include <string_view>

#include "results/OrbitalSet.h"

namespace vexel {

// ScrollBar1Change: the number shown (beta orbitals of a UHF set as -1, -2, ...), the energy and
// the symmetry label of the orbital at a position; "No data" and "---" where the set holds no
// entry for it.
struct OrbitalNumberTexts {
    std::string Edit1, Edit4, Edit5;
};
OrbitalNumberTexts OrbitalTextsAt(const OrbitalSet& set, int32_t position);

// An orbital number typed into Edit1, as Edit1 shows them (beta orbitals of a UHF set -1, -2,
// ...), turned into the scroll position of that orbital and held to the orbitals of the scroll
// range min .. max: an alpha number to the alpha positions, a beta number to the beta ones.
// Valid is false for text that is no integer; Clamped says the orbital typed is not held and
// Position is the nearest one that is.
struct TypedOrbital {
    bool Valid = false, Clamped = false;
    int32_t Position = 0;
};
TypedOrbital TypedOrbitalPosition(const OrbitalSet& set, std::string_view text, int32_t min, int32_t max);
// The Worksheet line of a clamped number: the text typed and the number taken.
std::string ClampedOrbitalLine(std::string_view typed, const std::string& taken);
// The Worksheet line of text that is no orbital number: the number kept.
std::string UnreadOrbitalLine(std::string_view typed, const std::string& kept);

// ScrollBar2Change: position / 1000, / 10000 or / 100000 for the radio button checked (1, 2 or
// 3); empty when none is checked (the edit then keeps its text).
std::string IsoValueText(int32_t position, int radioChecked);
// ScrollBar3Change: position / 1000.
std::string ThicknessText(int32_t position);
// ScrollBar4Change: position / 10.
std::string MeshCriterionText(int32_t position);

// The 37 elements whose PM6 basis has d functions, in capitals or mixed case.
bool ContainsDOrbital(std::string_view symbol);

}  // namespace vexel
