#pragma once
// Collects the balls and bonds of one sphere-and-cylinder frame: the opaque ones go to the
// shared solids path in one batch, the see-through ones are kept and drawn after them with
// blending, so that what lies behind them is already in the picture.
#include <vector>

#include "app/ui/SceneRenderer.h"
#include "model/Molecule.h"
#include "settings/AtomProperties.h"

namespace vexel {

class SolidBatch {
public:
    // Starts the batch under the model-view matrix in force.
    explicit SolidBatch(SceneContext& sc);
    SolidBatch(const SolidBatch&) = delete;
    SolidBatch& operator=(const SolidBatch&) = delete;

    // A sphere of radius r at (x, y, z); nothing for r <= 0.
    void Sphere(double x, double y, double z, double r, int slices, int stacks, const RGBA& colour, bool blended);
    // A cylinder of radius r and height h from (x, y, z), turned by `azimuth` degrees about z
    // and then by `polar` degrees about y (the bond angle rows 1 and 0); nothing for r <= 0 or
    // h = 0.
    void Cylinder(double x, double y, double z, double azimuth, double polar, double r, double h, int slices,
                  int stacks, const RGBA& colour, bool blended);
    // Draws everything collected with one shininess: the opaque objects, then the others.
    void Finish(float shininess);

private:
    struct SeeThrough {
        bool sphere;
        double x, y, z, azimuth, polar, r, h;
        int slices, stacks;
        RGBA colour;
    };
    SceneContext& sc_;
    std::vector<SeeThrough> blended_;
};

}  // namespace vexel
