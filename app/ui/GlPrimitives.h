#pragma once
// Unit spheres and cylinders kept in display lists, one pair per tessellation, built on first
// use in the current context and scaled per atom and bond.
#include <map>
#include <utility>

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
    // Frees every list; the context that built them must be current.
    void Release();

private:
    unsigned SphereList(int slices, int stacks);
    unsigned CylinderList(int slices, bool cone);
    bool immediate_ = false;
    GLUquadric* quadric_ = nullptr;  // one for every immediate shape
    std::map<std::pair<int, int>, unsigned> spheres_;
    std::map<std::pair<int, int>, unsigned> cylinders_;  // (slices, cone)
};

}  // namespace vexel
