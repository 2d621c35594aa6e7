/*
 * Turns solids, each a unit shape with a matrix and a colour, into one indexed triangle mesh. With
 * stacks at 0 the shape is an open cylinder from z = 0 to 1, otherwise a sphere. SolidMeshSize
 * predicts what AppendSolid adds, so both must use the same lower limits. DistinctSolids drops
 * repeats, and ReduceFacets lowers the detail of small shapes.
 */
#include "app/SolidMesh.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_set>

namespace vexel {

namespace {

constexpr double kPi = 3.14159265358979323846;

uint8_t Byte(float c) { return uint8_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); }

// Cofactors of the upper 3x3 of a column-order matrix: proportional to the inverse transpose,
// which carries normals.
std::array<double, 9> NormalMatrix(const std::array<double, 16>& m) {
    // No division is needed, so a flattened matrix is no special case. A stretch by 2 along x
    // gives the diagonal 1, 2, 2, and the length is corrected later.
    const double a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
    // rows of the cofactor matrix, in row order
    return {e * i - f * h, f * g - d * i, d * h - e * g, c * h - b * i, a * i - c * g,
            b * g - a * h, b * f - c * e, c * d - a * f, a * e - b * d};
}

}  // namespace

// Keeps the first of equal solids, in order. The pointers lead into the given vector and end with
// it.
std::vector<const SolidInstance*> DistinctSolids(const std::vector<SolidInstance>& solids) {
    static_assert(sizeof(SolidInstance) == 16 * 8 + 4 * 4 + 2 * 4, "no padding, so the bytes compare");
    std::vector<const SolidInstance*> distinct;
    distinct.reserve(solids.size());
    std::unordered_set<std::string_view> seen;
    seen.reserve(solids.size());
    for (const SolidInstance& s : solids)
        if (seen.insert(std::string_view(reinterpret_cast<const char*>(&s), sizeof s)).second) distinct.push_back(&s);
    return distinct;
}

void SolidMeshSize(const SolidInstance& s, std::size_t& vertices, std::size_t& indices) {
    const size_t slices = size_t(std::max(s.slices, 3));
    if (s.stacks == 0) {
        vertices = 2 * (slices + 1);
        indices = 6 * slices;
        return;
    }
    // With 8 slices and 4 stacks this gives 5 * 9 = 45 vertices and 6 * 8 * 3 = 144 indices.
    const size_t stacks = size_t(std::max(s.stacks, 2));
    vertices = (stacks + 1) * (slices + 1);
    indices = 6 * slices * (stacks - 1);  // the two polar bands take one triangle per slice
}

void AppendSolid(SolidMesh& mesh, const SolidInstance& s) {
    const auto& m = s.matrix;
    const std::array<double, 9> n = NormalMatrix(m);
    const uint8_t r = Byte(s.rgba[0]), g = Byte(s.rgba[1]), b = Byte(s.rgba[2]), a = Byte(s.rgba[3]);
    // Indices count from the start of the whole mesh, so each solid is offset by the vertices
    // already there.
    const uint32_t first = uint32_t(mesh.vertices.size());
    auto vertex = [&](double ux, double uy, double uz, double vx, double vy, double vz) {
        const double px = m[0] * ux + m[4] * uy + m[8] * uz + m[12];
        const double py = m[1] * ux + m[5] * uy + m[9] * uz + m[13];
        const double pz = m[2] * ux + m[6] * uy + m[10] * uz + m[14];
        double qx = n[0] * vx + n[1] * vy + n[2] * vz;
        double qy = n[3] * vx + n[4] * vy + n[5] * vz;
        double qz = n[6] * vx + n[7] * vy + n[8] * vz;
        const double len = std::sqrt(qx * qx + qy * qy + qz * qz);
        // A zero normal is left as it is.
        if (len > 0) qx /= len, qy /= len, qz /= len;
        mesh.vertices.push_back({float(px), float(py), float(pz), float(qx), float(qy), float(qz), r, g, b, a});
    };
    const int slices = std::max(s.slices, 3);
    auto quad = [&](uint32_t v00, uint32_t v01, uint32_t v10, uint32_t v11, bool first, bool second) {
        if (first) mesh.indices.insert(mesh.indices.end(), {v00, v10, v11});
        if (second) mesh.indices.insert(mesh.indices.end(), {v00, v11, v01});
    };
    if (s.stacks == 0) {
        for (int k = 0; k <= 1; ++k)
            for (int j = 0; j <= slices; ++j) {
                // The last column repeats angle 0 exactly, so rounding leaves no gap at the seam.
                const double t = 2 * kPi * (j == slices ? 0 : j) / slices;
                vertex(std::cos(t), std::sin(t), k, std::cos(t), std::sin(t), 0);
            }
        const uint32_t row = uint32_t(slices + 1);
        // from the top ring down, so that the triangles run counter-clockwise seen from outside
        for (int j = 0; j < slices; ++j)
            quad(first + row + j, first + row + j + 1, first + j, first + j + 1, true, true);
        return;
    }
    const int stacks = std::max(s.stacks, 2);
    for (int i = 0; i <= stacks; ++i) {
        const double phi = kPi * i / stacks;
        // The poles are set exactly, so all their vertices coincide.
        const double z = i == 0 ? 1.0 : i == stacks ? -1.0 : std::cos(phi);
        const double rho = i == 0 || i == stacks ? 0.0 : std::sin(phi);
        for (int j = 0; j <= slices; ++j) {
            const double t = 2 * kPi * (j == slices ? 0 : j) / slices;
            const double x = rho * std::cos(t), y = rho * std::sin(t);
            // On a unit sphere the position is also the normal.
            vertex(x, y, z, x, y, z);
        }
    }
    const uint32_t row = uint32_t(slices + 1);
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            const uint32_t v00 = first + uint32_t(i) * row + uint32_t(j);
            // the band at the north pole needs only its lower triangle, the one at the south pole its upper one
            quad(v00, v00 + 1, v00 + row, v00 + row + 1, i != stacks - 1, i != 0);
        }
}

// Aims at about one slice per pixel of circumference and never raises a count: 4 pixels want 13
// slices, made even as 14, with at most 8 stacks. A cylinder keeps its 0 stacks. The cap at 1e6
// keeps the conversion to int in range.
void ReduceFacets(double pixels, int& slices, int& stacks) {
    if (!(pixels > 0) || !std::isfinite(pixels)) return;
    const int wanted = std::max(6, int(std::ceil(std::min(pixels, 1e6) * kPi)));
    if (wanted >= slices) return;
    slices = wanted + (wanted & 1);
    stacks = std::min(stacks, std::max(4, slices / 2 + 1));
}

}  // namespace vexel
