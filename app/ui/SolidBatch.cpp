/*
 * Splits the spheres and cylinders of a frame into two groups. Opaque ones go straight to the
 * GlPrimitives batch that the constructor opens, while see-through ones wait in blended_. Finish
 * flushes the batch first and then draws the waiting ones in the order they came, through the
 * OpenGL matrix stack, so the model-view matrix read by the constructor must still be in force
 * then.
 */
#include "app/ui/SolidBatch.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "app/ui/GlPrimitives.h"

namespace vexel {

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

}  // namespace

SolidBatch::SolidBatch(SceneContext& sc) : sc_(sc) {
    std::array<double, 16> base;
    glGetDoublev(GL_MODELVIEW_MATRIX, base.data());
    sc.prim.BeginSolids(base, sc.pixelsPerUnit, sc.perspective);
}

void SolidBatch::Sphere(double x, double y, double z, double r, int slices, int stacks, const RGBA& colour,
                        bool blended) {
    // The negated test turns away a NaN radius as well as zero and negative ones.
    if (!(r > 0)) return;
    // Positions go to OpenGL in single precision, as every other layer sends them.
    x = float(x), y = float(y), z = float(z);
    if (blended)
        blended_.push_back({true, x, y, z, 0, 0, r, 0, slices, stacks, colour});
    else
        sc_.prim.SolidSphere(x, y, z, r, slices, stacks, colour);
}

void SolidBatch::Cylinder(double x, double y, double z, double azimuth, double polar, double r, double h, int slices,
                          int stacks, const RGBA& colour, bool blended) {
    if (!(r > 0) || h == 0) return;
    x = float(x), y = float(y), z = float(z);
    if (blended) {
        blended_.push_back({false, x, y, z, azimuth, polar, r, h, slices, stacks, colour});
        return;
    }
    // translate, turn about z, then about y, scale to radius and length: one matrix
    const double az = azimuth * kDegree, po = polar * kDegree;
    const double ca = std::cos(az), sa = std::sin(az), cp = std::cos(po), sp = std::sin(po);
    // Stored column by column as OpenGL expects: the scaled x, y and z axes, then the start point.
    // With azimuth 0 and polar 90 the third column is (h, 0, 0), so the cylinder lies along x.
    const std::array<double, 16> local = {ca * cp * r, sa * cp * r, -sp * r, 0, -sa * r, ca * r, 0, 0,
                                          ca * sp * h, sa * sp * h, cp * h,  0, x,       y,      z, 1};
    sc_.prim.SolidCylinder(local, r, x, y, z, slices, colour);
}

void SolidBatch::Finish(float shininess) {
    glMaterialf(GL_FRONT, GL_SHININESS, shininess);
    sc_.prim.FlushSolids();
    if (blended_.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const SeeThrough& t : blended_) {
        glPushMatrix();
        glTranslated(t.x, t.y, t.z);
        glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, t.colour.data());
        if (t.sphere) {
            sc_.prim.Sphere(t.r, t.slices, t.stacks);
        } else {
            glRotated(t.azimuth, 0, 0, 1);
            glRotated(t.polar, 0, 1, 0);
            sc_.prim.Cylinder(t.r, t.r, t.h, t.slices, t.stacks);
        }
        glPopMatrix();
    }
    glDisable(GL_BLEND);
    // Emptied so that a second Finish would not draw the same objects again.
    blended_.clear();
}

}  // namespace vexel
