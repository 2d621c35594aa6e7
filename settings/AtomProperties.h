#pragma once
// The element table of "AtomProp.ini" (a colour and two sphere radii per element) and the
// residue colours of "TQC.ini". The colour records stay at fixed places for the whole run: the
// atoms of the model refer to their element's record, so a changed colour shows on all of them.
#include <array>
#include <string>
#include <string_view>

namespace vexel {

using RGBA = std::array<float, 4>;

struct ElementProperties {
    RGBA Color{0, 0, 0, 1};  // <El>_Color
    double Ball = 0;         // <El>_Ball: ball-and-stick sphere radius (Angstrom)
    double CPK = 0;          // <El>_CPK: space-filling radius (Angstrom)
    bool operator==(const ElementProperties&) const = default;
};

// Entries are indexed by atomic number: 0 is the placeholder "X" (an element not recognised),
// 1 to 86 are H to Rn, 87 is the dummy atom "Du".
inline constexpr int kElementX = 0;
inline constexpr int kElementDu = 87;
inline constexpr int kElementEntries = 88;

// The built-in defaults, indexed as above.
std::array<ElementProperties, kElementEntries> DefaultElementEntries();

// The files' order of the 88 element entries ("H", "C", "N", "O", "Si", ... "Rn", "Du"), with
// the index of each entry in the table.
struct AtomPropKey {
    const char* Symbol;
    int Index;
};
extern const std::array<AtomPropKey, kElementEntries> kAtomPropKeyOrder;

struct AtomPropertyTable {
    std::array<ElementProperties, kElementEntries> Entries = DefaultElementEntries();

    ElementProperties& operator[](int index) { return Entries.at(static_cast<size_t>(index)); }
    const ElementProperties& operator[](int index) const { return Entries.at(static_cast<size_t>(index)); }
    ElementProperties& X() { return Entries[kElementX]; }
    ElementProperties& Du() { return Entries[kElementDu]; }
    bool operator==(const AtomPropertyTable&) const = default;
};

// The 21 residue types of the trapezoidal-quad view, in key order; "Xaa" is any other residue.
inline constexpr std::array<const char*, 21> kTqcResidues = {"Gly", "Ala", "Val", "Leu", "Ile", "Trp", "Phe",
                                                             "Pro", "Met", "Ser", "Thr", "Tyr", "Asn", "Gln",
                                                             "Cys", "Asp", "Glu", "Lys", "Arg", "His", "Xaa"};

// The built-in residue colours, in the order of kTqcResidues.
std::array<RGBA, 21> DefaultResidueColors();

struct ResidueColorTable {
    std::array<RGBA, 21> TQC = DefaultResidueColors();  // <Res>_TQC, in the order of kTqcResidues
    bool operator==(const ResidueColorTable&) const = default;
};

}  // namespace vexel
