#pragma once
// The rules of the sphere-and-cylinder models that decide what each atom and bond looks like:
// the element colour, the residue highlight, the four local structures, the transparent
// unselected part and the two molecules in two colours.
#include <cstddef>
#include <string_view>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "settings/Settings.h"

namespace vexel {

struct SolidLook {
    RGBA colour{1, 1, 1, 1};
    double radius = 0;     // 0: nothing is drawn
    bool blended = false;  // drawn with blending on
};

struct StandardModelInputs {
    const Molecule& mol;
    const SessionState& session;
    const Settings& settings;
    RGBA transparentColor;
    bool differentColours = false;  // "Different Colors for Two Molecules" is checked
    // The residue chosen in the Residue Sequence Viewer (compared with PDB_ResSeq), drawn
    // yellow while highlightResidue is set.
    bool highlightResidue = false;
    std::string_view highlightResSeq;
};

// Fixed colours of local structures 1 to 4.
RGBA LocalStructureColour(int k);

// Whether atom i (serial i + 1) belongs to local structure k (0..3) by the membership rule in
// force (attached hydrogens, fragments, segments or the serial range).
bool AtomInLocalStructure(const Molecule& mol, const SessionState& ss, int k, size_t i);
// Whether the bond between serials a1 (the lower) and a2 belongs to local structure k.
bool BondInLocalStructure(const Molecule& mol, const SessionState& ss, int k, int a1, int a2);

// Atom i of the standard model. Indices outside the per-atom arrays read as no membership and
// the element colour white.
SolidLook StandardAtomLook(const StandardModelInputs& in, size_t i);
// Bond b of the standard model, between the serials of its two ends.
SolidLook StandardBondLook(const StandardModelInputs& in, int a1, int a2);

}  // namespace vexel
