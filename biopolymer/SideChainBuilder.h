#pragma once
// The one builder of every target residue: the copied backbone, CB, HA and terminal atoms, the
// template's heavy atoms, the amide hydrogens and the template's hydrogens, in writing order.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biopolymer/ResidueFrame.h"

namespace vexel {

// The protonation boxes of the window, as it opens.
struct ProtonationBoxes {
    bool AspGlu = false;  // CheckBox3 "Protonate Asp and Glu"
    bool His = true;      // CheckBox4 "Protonate His"
    bool Lys = true;      // CheckBox5 "Protonate Lys"
    bool Arg = true;      // CheckBox6 "Protonate Arg"
};

// What the builder takes of the old residue; an atom the residue lacks is empty.
struct OldResidueAtoms {
    Vec3 N, CA, C, O, CB, HA;  // CB: an old glycine's "2HA ", already moved out
    std::optional<Vec3> H, OXT, HXT, H1, H2, H3;
    std::optional<Vec3> ProCD;  // an old proline's CD, already pulled toward N
    std::string orig;           // one-letter code of the old residue
};

struct NewAtom {
    std::string Name;  // columns 13-16
    Vec3 Position;
};

// The new residue's atoms; none for a name that is none of the twenty targets.
std::vector<NewAtom> BuildResidue(std::string_view target, const OldResidueAtoms& old, ResidueFrame frame,
                                  const ProtonationBoxes& boxes);

// "%5s%14s%8.3f%8.3f%8.3f": the atom line without its record name and serial.
std::string NewAtomLine(const NewAtom& atom, const std::string& TL);

}  // namespace vexel
