#pragma once
// Where a new hydrogen goes on an atom A, from the positions of A and of its neighbours: the
// tetrahedral, trigonal and methine positions of the seven placement routines and the simple
// placement on the line from a reference point through A. Pure functions of coordinates; the
// element symbol is taken and not used (the same geometry serves every element).
#include <string>

#include "edit/EditGeometry.h"

namespace vexel {

// P: the first neighbour, A: the atom, Q: a second neighbour, R: a third.
Vec3 CalcHPosSP3Terminal1(const std::string& symbol, const Vec3& P, const Vec3& A);
Vec3 CalcHPosSP3Terminal2(const std::string& symbol, const Vec3& P, const Vec3& A);
Vec3 CalcHPosSP3Terminal3(const std::string& symbol, const Vec3& P, const Vec3& A);
Vec3 CalcHPosSP3Methylene1(const std::string& symbol, const Vec3& P, const Vec3& A, const Vec3& Q);
Vec3 CalcHPosSP3Methylene2(const std::string& symbol, const Vec3& P, const Vec3& A, const Vec3& Q);
Vec3 CalcHPosSP2(const std::string& symbol, const Vec3& P, const Vec3& A, const Vec3& Q);
Vec3 CalcHPosSP3Methine(const std::string& symbol, const Vec3& P, const Vec3& A, const Vec3& Q, const Vec3& R);

// 1.1 Angstrom from A on the line from G through A, beyond A; A + (1.1, 0, 0) when they coincide.
Vec3 SimpleHydrogenPosition(const Vec3& G, const Vec3& A);

}  // namespace vexel
