#include "app/ui/GlPrimitives.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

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
