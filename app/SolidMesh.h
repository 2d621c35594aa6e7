#pragma once
// Triangle meshes of many lit solids (balls and bond cylinders) in model coordinates, built once
// and drawn by the view in one call for as long as the solids stay the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexel {

// One solid: the unit sphere (radius 1 about the origin) or the open unit cylinder (radius 1
// along +z from 0 to 1), placed by `matrix` (column order, unit shape to model coordinates).
struct SolidInstance {
    std::array<double, 16> matrix;
    std::array<float, 4> rgba;
    int32_t slices;
    int32_t stacks;  // 0: cylinder
};

// Interleaved vertex: position, normal, colour.
struct SolidVertex {
    float x, y, z;
    float nx, ny, nz;
    uint8_t r, g, b, a;
};
static_assert(sizeof(SolidVertex) == 28);

struct SolidMesh {
    std::vector<SolidVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

// The solids that add to the picture, in their order: of solids the same in every field (place,
// size, facets and colour: atoms at one point, a molecule appended onto itself) the first only.
// A copy's triangles lie exactly on its own, so the depth test keeps what was drawn first, and
// ten thousand copies would only cost the renderer as many times the pixels.
std::vector<const SolidInstance*> DistinctSolids(const std::vector<SolidInstance>& solids);

// The vertex and index counts one solid adds, for estimating a mesh before building it.
void SolidMeshSize(const SolidInstance& s, std::size_t& vertices, std::size_t& indices);
// Appends one solid: positions by the matrix, normals by its inverse transpose (unit length).
void AppendSolid(SolidMesh& mesh, const SolidInstance& s);

// The facets an object needs so that no facet edge is much longer than two pixels: `slices`
// and `stacks` come in as asked and are lowered, never raised. `pixels` is the object's radius
// in pixels; 0 or less (unknown) keeps what was asked.
void ReduceFacets(double pixels, int& slices, int& stacks);

}  // namespace vexel
