#pragma once
// The symmetry operations of the one-by-one symmetry window: each operation's code, order,
// matrix and name tag, the images of the atoms, the pairing of every image with an atom within
// the tolerance, the symmetry-unique atoms, and the symmetrized structure built from them. The
// principal rotation axis is the z axis. Plain arrays in, plain arrays out; the window writes
// the lists and files.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexel {

using SymMatrix = std::array<std::array<double, 3>, 3>;

// The items of the operation list, in list order ("σ" is written in UTF-8).
const std::vector<std::string>& SymmetryOperationCaptions();
// The 20 items of the two angle lists ("π/3" ...) and their angles in radians.
const std::vector<std::string>& SymmetryAngleCaptions();
double SymmetryAngle(int item);
// The angle's label in a name tag: the caption without its "/" ("π3").
std::string SymmetryAngleLabel(int item);
// The four body diagonals of the Td list: "C3xyz", "C3x-y-z", "C3-x-yz", "C3-xy-z".
const std::vector<std::string>& TdAxisCaptions();

// The code of an operation-list item (2 for "C2", -4 for "S4", 100 for "σh", ...); 0 for an
// index outside the list.
int SymmetryOperationCode(int item);

// One operation as the last Apply built it: everything Symmetrize needs afterwards, so that a
// later change of the lists cannot make the two disagree.
struct SymmetryOperation {
    int Code = 0;
    int Order = 0;           // k: the steps after which a chain of partners must close
    std::string Tag;         // appended to the base name by Symmetrize
    bool Implemented = true; // false for "σ(theta)"
    // Rotations: image = T x r, and for the improper ones (code <= 0) z negated afterwards.
    // The three reflections (100, 200, 300) negate one coordinate and have no matrix.
    bool HasMatrix = false;
    SymMatrix T{};
    bool isSn = false;
    // C2(theta): the axis direction (cos theta, sin theta, 0); Td: the diagonal, 0 to 3.
    double cost = 1, sint = 0;
    int TdAxis = 0;
};

// Builds the operation of a list item; angleItem is the item of the C2(theta) or σ(theta) angle
// list, tdAxis the item of the Td axis list (both ignored by the other operations).
SymmetryOperation MakeSymmetryOperation(int item, int angleItem, int tdAxis);

// The image of one point.
std::array<double, 3> SymmetryImage(const SymmetryOperation& op, double x, double y, double z);

// Where an atom that the operation maps onto itself is written: exactly on the element.
std::array<double, 3> OntoSymmetryElement(const SymmetryOperation& op, double x, double y, double z);

struct SymmetryPairing {
    std::vector<double> tX, tY, tZ;   // the images
    std::vector<int32_t> Partner;     // per atom, 1-based; 0: no atom within the tolerance
    std::vector<double> Deviation;    // the partner's distance, else the nearest up to 2.0
    int32_t FirstWithoutPartner = 0;  // 0 when every atom has one (a valid operation)
    bool Valid() const { return FirstWithoutPartner == 0; }
};

// Applies the operation to every atom and pairs each image i with the lowest-numbered atom j
// whose distance is below the tolerance (strictly); without one, the deviation is the smallest
// image distance, capped at 2.0. Searched on a cell grid, so the work and memory grow with the
// atom count, not its square.
void PairSymmetryImages(const SymmetryOperation& op, const std::vector<double>& x, const std::vector<double>& y,
                        const std::vector<double>& z, double tolerance, SymmetryPairing& out);

struct UniqueAtoms {
    std::vector<int32_t> SU;           // the symmetry-unique atoms, ascending
    std::vector<int32_t> OrbitLength;  // per entry of SU: the atoms its orbit holds (1 on the element)
    std::vector<int32_t> NPself;       // the atoms that are their own partner
    std::vector<int32_t> NotUnique;    // atoms reached from an earlier one, in the order reached
    // Atoms whose chain of partners did not close within the order (an ill-matched pairing).
    std::vector<int32_t> Unclosed;
};

// Walks each atom's chain of partners (Partner from a valid pairing). A chain ends at its first
// return to the starting atom, so an orbit shorter than the order (a pair on the z axis that S4
// swaps) keeps one unique atom and is written once.
void FindUniqueAtoms(const std::vector<int32_t>& partner, int order, UniqueAtoms& out);

struct SymmetrizedAtom {
    std::string Symbol;
    double x = 0, y = 0, z = 0;
};

// The symmetrized structure: for each unique atom in order, an atom off the element with its
// images (one per atom of its orbit), an atom on the element once, moved onto it.
std::vector<SymmetrizedAtom> SymmetrizeAtoms(const SymmetryOperation& op, const UniqueAtoms& unique,
                                             const std::vector<std::string>& symbols, const std::vector<double>& x,
                                             const std::vector<double>& y, const std::vector<double>& z);

// "%-3s%17.10f%17.10f%17.10f": the line of the window's structure files.
std::string SymmetryXyzLine(const std::string& symbol, double x, double y, double z);

}  // namespace vexel
