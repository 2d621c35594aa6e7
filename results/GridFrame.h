#pragma once
// How the nodes of a grid of values are placed in space.
#include <cmath>
#include <cstdint>

namespace vexel {

// Angstrom per bohr, the factor of every conversion from bohr.
inline constexpr double kBohrToAngstrom = 0.529177249;

// Node (i, j, k) lies at ((Origin + i x Step) x Scale, ...) Angstrom. A cube frame is in bohr
// (Scale 0.529177249); the box of an MO grid engine is in Angstrom (Scale 1). A frame with no
// point (nx 0) is one nobody recorded.
struct GridFrame {
    int32_t nx = 0, ny = 0, nz = 0;
    double OriginX = 0, OriginY = 0, OriginZ = 0;
    double StepX = 0, StepY = 0, StepZ = 0;
    double Scale = 1.0;

    double X(int i) const { return (OriginX + i * StepX) * Scale; }
    double Y(int j) const { return (OriginY + j * StepY) * Scale; }
    double Z(int k) const { return (OriginZ + k * StepZ) * Scale; }
    int64_t PointCount() const { return int64_t{nx} * ny * nz; }
    bool operator==(const GridFrame&) const = default;
};

// The same frame, field by field (an undefined number equals itself here).
inline bool SameFrame(const GridFrame& a, const GridFrame& b) {
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    return a.nx == b.nx && a.ny == b.ny && a.nz == b.nz && same(a.OriginX, b.OriginX) &&
           same(a.OriginY, b.OriginY) && same(a.OriginZ, b.OriginZ) && same(a.StepX, b.StepX) &&
           same(a.StepY, b.StepY) && same(a.StepZ, b.StepZ) && same(a.Scale, b.Scale);
}

}  // namespace vexel
