#include "app/ui/GlPrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>

namespace vexel {

unsigned GlPrimitives::SphereList(int slices, int stacks) {
    slices = std::max(slices, 3);
    stacks = std::max(stacks, 2);
    auto it = spheres_.find({slices, stacks});
    if (it != spheres_.end()) return it->second;
    const GLuint list = glGenLists(1);
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    glNewList(list, GL_COMPILE);
    gluSphere(q, 1.0, slices, stacks);
    glEndList();
    gluDeleteQuadric(q);
    spheres_[{slices, stacks}] = list;
    return list;
}

// Cylinders are built with one stack: along the axis the normals do not change, so with the
// view's directional lights more stacks add triangles and no shading.
unsigned GlPrimitives::CylinderList(int slices, bool cone) {
    slices = std::max(slices, 3);
    auto it = cylinders_.find({slices, cone ? 1 : 0});
    if (it != cylinders_.end()) return it->second;
    const GLuint list = glGenLists(1);
    GLUquadric* q = gluNewQuadric();
    gluQuadricNormals(q, GLU_SMOOTH);
    glNewList(list, GL_COMPILE);
    gluCylinder(q, 1.0, cone ? 0.0 : 1.0, 1.0, slices, cone ? 8 : 1);
    glEndList();
    gluDeleteQuadric(q);
    cylinders_[{slices, cone ? 1 : 0}] = list;
    return list;
}

void GlPrimitives::Sphere(double r, int slices, int stacks) {
    if (!(r > 0)) return;  // a sphere of radius 0 draws nothing visible
    if (immediate_) return ImmediateSphere(r, slices, stacks);
    const unsigned list = SphereList(slices, stacks);
    glPushMatrix();
    glScaled(r, r, r);
    glCallList(list);
    glPopMatrix();
}

void GlPrimitives::Cylinder(double base, double top, double height, int slices, int stacks) {
    if (!(base > 0) || height == 0) return;
    if (immediate_) return ImmediateCylinder(base, top, height, slices, stacks);
    const bool cone = top == 0;
    const unsigned list = CylinderList(slices, cone);
    // Equal radii or a cone: the only two forms the view draws.
    glPushMatrix();
    glScaled(base, base, height);
    glCallList(list);
    glPopMatrix();
}

void GlPrimitives::ImmediateSphere(double r, int slices, int stacks) {
    if (!(r > 0)) return;
    if (!quadric_) quadric_ = gluNewQuadric();
    gluSphere(quadric_, r, std::max(slices, 3), std::max(stacks, 2));
}

void GlPrimitives::ImmediateCylinder(double base, double top, double height, int slices, int stacks) {
    if (!(base > 0) || height == 0) return;
    if (!quadric_) quadric_ = gluNewQuadric();
    gluCylinder(quadric_, base, top, height, std::max(slices, 3), std::max(stacks, 1));
}

bool GlPrimitives::CallUnitSphere(int slices, int stacks) {
    if (immediate_) return false;
    glCallList(SphereList(slices, stacks));
    return true;
}

bool GlPrimitives::CallUnitCylinder(int slices) {
    if (immediate_) return false;
    glCallList(CylinderList(slices, false));
    return true;
}

void GlPrimitives::Release() {
    for (auto& [key, list] : spheres_) glDeleteLists(list, 1);
    for (auto& [key, list] : cylinders_) glDeleteLists(list, 1);
    spheres_.clear();
    cylinders_.clear();
    if (quadric_) gluDeleteQuadric(quadric_);
    quadric_ = nullptr;
}

}  // namespace vexel

namespace vexel {

// A sphere or bond a few pixels across looks the same with fewer facets: below about two pixels
// per facet edge the tessellation is lowered (never raised above what was asked).
void GlPrimitives::LevelOfDetail(double x, double y, double z, double r, int& slices, int& stacks) const {
    if (!(pixelsPerUnit_ > 0)) return;
    double px = r * pixelsPerUnit_;
    if (perspective_) {
        const auto& b = solidsBase_;
        const double d = -(b[2] * x + b[6] * y + b[10] * z + b[14]);
        if (!(d > r)) return;
        px /= d - r;
    }
    const int wanted = std::max(6, int(std::ceil(px * 3.14159265358979)));
    if (wanted >= slices) return;
    slices = wanted + (wanted & 1);
    stacks = std::min(stacks, std::max(4, slices / 2 + 1));
}

void GlPrimitives::BeginSolids(const std::array<double, 16>& modelView, double pixelsPerUnit, bool perspective) {
    solids_.clear();
    solidsBase_ = modelView;
    pixelsPerUnit_ = pixelsPerUnit;
    perspective_ = perspective;
}

void GlPrimitives::SolidSphere(double x, double y, double z, double r, int slices, int stacks,
                               const std::array<float, 4>& rgba) {
    if (!(r > 0)) return;
    LevelOfDetail(x, y, z, r, slices, stacks);
    solids_.push_back({{r, 0, 0, 0, 0, r, 0, 0, 0, 0, r, 0, x, y, z, 1}, rgba, std::max(slices, 3), std::max(stacks, 2)});
}

void GlPrimitives::SolidCylinder(const std::array<double, 16>& local, double radius, double x, double y, double z,
                                 int slices, const std::array<float, 4>& rgba) {
    if (!(radius > 0)) return;
    int stacks = 1 << 20;
    LevelOfDetail(x, y, z, radius, slices, stacks);
    solids_.push_back({local, rgba, std::max(slices, 3), 0});
}

void GlPrimitives::FlushSolids() {
    if (solids_.empty()) return;
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glPushMatrix();
    std::array<float, 4> last{-1, -1, -1, -1};
    const auto& b = solidsBase_;
    for (const SolidItem& s : solids_) {
        if (s.rgba != last) {
            glColor4fv(s.rgba.data());
            last = s.rgba;
        }
        std::array<double, 16> t{};
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                t[c * 4 + r] = b[r] * s.matrix[c * 4] + b[4 + r] * s.matrix[c * 4 + 1] + b[8 + r] * s.matrix[c * 4 + 2] +
                               b[12 + r] * s.matrix[c * 4 + 3];
        glLoadMatrixd(t.data());
        glCallList(s.stacks ? SphereList(s.slices, s.stacks) : CylinderList(s.slices, false));
    }
    glPopMatrix();
    glDisable(GL_COLOR_MATERIAL);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, last.data());
    solids_.clear();
}

}  // namespace vexel
