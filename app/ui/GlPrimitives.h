#pragma once
// Unit spheres and cylinders kept in display lists, one pair per tessellation, built on first
// use in the current context and scaled per atom and bond; opaque solids of a whole model kept
// in buffer objects while they do not change.
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "app/SolidMesh.h"

struct GLUquadric;

namespace vexel {

class GlPrimitives {
public:
    GlPrimitives() = default;
    GlPrimitives(const GlPrimitives&) = delete;
    GlPrimitives& operator=(const GlPrimitives&) = delete;

    // A sphere of radius r at the current origin.
    void Sphere(double r, int slices, int stacks);
    // A cylinder along +z from the origin: base radius, top radius, height.
    void Cylinder(double base, double top, double height, int slices, int stacks);
    // The unit sphere (radius 1) and unit cylinder (radius 1, height 1) for a matrix the caller
    // has composed; false while immediate, when the caller scales and calls Sphere/Cylinder.
    bool CallUnitSphere(int slices, int stacks);
    bool CallUnitCylinder(int slices);
    // The same shapes sent vertex by vertex, for the selection pass: Mesa's selection mode does
    // not take display lists reliably, and the pass draws only the few objects near the cursor.
    void ImmediateSphere(double r, int slices, int stacks);
    void ImmediateCylinder(double base, double top, double height, int slices, int stacks);
    // While set, Sphere and Cylinder send their vertices instead of calling lists.
    void SetImmediate(bool on) { immediate_ = on; }
    // ---- Opaque lit solids of one frame ----
    // The sphere-and-cylinder models send every opaque ball and bond through these calls: the
    // objects are collected between BeginSolids and FlushSolids and drawn together, each in its
    // colour (front ambient and diffuse). `modelView` is the model-view matrix in force (model
    // coordinates in Angstrom); `pixelsPerUnit` and `perspective` let far or small objects take
    // fewer facets (0 keeps every object at the tessellation it asks for). Not for the selection
    // pass: there the models draw through Sphere and Cylinder with a name per object.
    void BeginSolids(const std::array<double, 16>& modelView, double pixelsPerUnit, bool perspective);
    // A sphere of radius r at (x, y, z).
    void SolidSphere(double x, double y, double z, double r, int slices, int stacks, const std::array<float, 4>& rgba);
    // The unit cylinder (radius 1 along +z from 0 to 1) placed by `local` (unit cylinder to
    // model coordinates, column order); `radius` and the point (x, y, z) on its axis choose the
    // facets.
    void SolidCylinder(const std::array<double, 16>& local, double radius, double x, double y, double z, int slices,
                       const std::array<float, 4>& rgba);
    // Draws what was collected; the material is left at the last colour.
    void FlushSolids();
    // How many times a collection was turned into a new mesh (for tests of the reuse).
    unsigned long long SolidMeshBuilds() const { return meshBuilds_; }
    // The triangles of the solids the last flush drew (for tests of what reaches the renderer).
    size_t SolidTrianglesDrawn() const { return trianglesDrawn_; }

    // Frees every list; the context that built them must be current.
    void Release();

private:
    unsigned SphereList(int slices, int stacks);
    unsigned CylinderList(int slices, bool cone);
    void LevelOfDetail(double x, double y, double z, double r, int& slices, int& stacks) const;
    void DrawSolidsByLists();
    void ReleaseSolids();
    // The meshes of the last few different collections, drawn again while a collection repeats
    // (every frame of a rotation); rebuilt when anything in it changes.
    struct CachedSolids {
        std::vector<SolidInstance> items;
        unsigned vertexBuffer = 0, indexBuffer = 0;
        size_t indexCount = 0;
        unsigned long long lastUse = 0;
    };
    CachedSolids* FindOrBuildSolids();
    std::vector<SolidInstance> solids_;
    std::vector<CachedSolids> solidCache_;
    unsigned long long useCounter_ = 0;
    unsigned long long meshBuilds_ = 0;
    size_t trianglesDrawn_ = 0;
    std::array<double, 16> solidsBase_{};
    double pixelsPerUnit_ = 0;
    bool perspective_ = true;
    bool immediate_ = false;
    GLUquadric* quadric_ = nullptr;  // one for every immediate shape
    std::map<std::pair<int, int>, unsigned> spheres_;
    std::map<std::pair<int, int>, unsigned> cylinders_;  // (slices, cone)
};

}  // namespace vexel
