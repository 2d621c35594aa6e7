#pragma once
// What the "Neighboring FMO Fragments Viewer" draws and exports: a snapshot of the marked atoms
// taken at the end of a search (RefreshNF), centred on the box of the reference fragment, with
// everything the drawing and the PDB export read, so that neither touches the model afterwards.
#include <cstdint>
#include <string>
#include <vector>

#include "fmo/NeighbouringFragments.h"
#include "model/Molecule.h"
#include "platform/StringList.h"

namespace vexel {

struct NFBond {
    double x = 0, y = 0, z = 0;  // the first atom, centred (it may be unmarked)
    double angleY = 0, angleZ = 0, length = 0;
    int32_t shown0 = -1, shown1 = -1;  // the ends among the shown atoms, -1 for an unmarked end
    bool fractioning = false;          // fractioning marks "A" and "B", in either order
};

struct NeighbouringFragmentsSnapshot {
    int32_t NFViewAtomCount = 0;  // MaxAtmNum at the copy
    double NFViewCenterX = 0, NFViewCenterY = 0, NFViewCenterZ = 0;
    // Per shown (marked) atom, in atom order.
    std::vector<int32_t> Atom;  // 0-based atom index
    std::vector<double> X, Y, Z, Radius;
    std::vector<ColorRef> Color;
    std::vector<int32_t> Serial;
    std::vector<std::string> Symbol;
    std::vector<uint8_t> InReference, InNeighbour;
    // CONECT: whether the atom has its own ConRec column, and its marked partners' serials.
    std::vector<uint8_t> HasColumn;
    std::vector<int32_t> PartnerStart;  // per shown atom and one past the last
    std::vector<int32_t> Partners;
    std::vector<NFBond> Bonds;  // bonds with at least one marked end
    std::vector<int32_t> ShownOf;  // per atom of the copy: its shown index, or -1
    int32_t neig = -1;            // the fragment InNeighbour marks (0-based)
    unsigned long long Generation = 0;  // a new snapshot, a new number
};

// RefreshNF: the atoms marked in NFMem, from the model of this moment, centred on the box of
// the reference fragment (the midpoint of the smallest and largest coordinate per axis).
NeighbouringFragmentsSnapshot RefreshNF(const Molecule& mol, const NeighbouringFragmentsResult& result,
                                        const std::vector<uint8_t>& NFMem);

// The neighbouring fragment drawn in yellow (0-based); a fragment the result did not find marks
// nothing.
void SetNFNeighbour(NeighbouringFragmentsSnapshot& shot, const NeighbouringFragmentsResult& result, int32_t neig);

// Whether shown atom k is still marked in NFMem ("Set Polarizable Buffer" clears the marks).
bool NFShownMarked(const NeighbouringFragmentsSnapshot& shot, const std::vector<uint8_t>& NFMem, size_t k);

// The export's lines: HETATM of the marked atoms, with more than one atom in the copy the CONECT
// lines among them, and "END"; renumbered 1..n in file order when asked. A serial (after
// renumbering) or coordinate too wide for its columns refuses the file: false, the reason in
// problem.
bool NFPdbLines(const NeighbouringFragmentsSnapshot& shot, const std::vector<uint8_t>& NFMem, bool renumber,
                TStringList& lines, std::string& problem);

// The proposed name: the model's base name, then "_NF(ref_" + reference + ")_" + min + "-" +
// max + "A" in between, or "_NF(ref_" + reference + ")-" + min + "A". The typed texts have "/"
// and control characters replaced by "_", so the name stays in the dialog's folder.
std::string NFSuggestedName(const std::string& currentFileName, const std::string& referenceText,
                            const std::string& minText, const std::string& maxText, bool inBetween);

}  // namespace vexel
