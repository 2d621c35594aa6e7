#pragma once
// Where the hydrogens that the completion adds to an atom A go. Three template routines place
// one, two or three hydrogens from fixed points given in the bond frame of A and its first
// partner P, turned about the bond by a twist that depends on the partners of P; five direct
// constructions build a position from the coordinates of A and its partners. Atom numbers are
// 1-based; partners come from OrderedConRec.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "edit/EditGeometry.h"
#include "model/Molecule.h"

namespace vexel {

// The frame of the bond from partner P to atom A: +y of a template point points from P to A.
struct BondFrame {
    Vec3 A, P;
    double alpha = 0, beta = 0, L = 0, s = 1;
    Vec3 Apply(double x, double y, double z) const;  // F(x, y, z), relative to P's origin
    // The angle about the bond of a direction v, in the local x-z plane measured from +z towards
    // +x (the sense in which the twist turns the template points when s is +1).
    double Azimuth(const Vec3& v) const;
};
BondFrame MakeBondFrame(const Vec3& A, const Vec3& P);

// The twist about the bond from the partners of P (ordered: OrderedConRec) other than the atom.
double TwistAngle(const Molecule& mol, const TConnectivity& ordered, const BondFrame& frame, int32_t atom,
                  int32_t partner);

// The template routines: the positions of the template points in order, or nothing for an atom
// or partner outside 1 to MaxAtmNum. mode "SP3", or any other text for the trigonal pair.
std::optional<Vec3> AddOneMissingHydrogen(const Molecule& mol, const TConnectivity& ordered, int32_t atom,
                                          int32_t partner);
std::optional<std::array<Vec3, 2>> AddTwoMissingHydrogens(const Molecule& mol, const TConnectivity& ordered,
                                                          int32_t atom, int32_t partner, const std::string& mode);
std::optional<std::array<Vec3, 3>> AddThreeMissingHydrogens(const Molecule& mol, const TConnectivity& ordered,
                                                            int32_t atom, int32_t partner);

// The direct constructions, from A and its first partners P1, P2, P3.
Vec3 LinearExtension(const Vec3& A, const Vec3& P1);
Vec3 BisectorExtension(const Vec3& A, const Vec3& P1, const Vec3& P2);
Vec3 TetrahedralCompletion(const Vec3& A, const Vec3& P1, const Vec3& P2, const Vec3& P3);
std::array<Vec3, 2> MethylenePair(const Vec3& A, const Vec3& P1, const Vec3& P2);
// The water pair on oxygen O, in one of four orientations chosen by two random bits.
std::array<Vec3, 2> WaterPair(const Vec3& O, std::mt19937& random);
std::array<Vec3, 2> WaterPair(const Vec3& O, int i, int j);

}  // namespace vexel
