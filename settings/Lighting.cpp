/*
 * Gathers the separately named light settings into one array indexed by light number.
 */
#include "settings/Lighting.h"

namespace vexel {

std::array<LightParameters, 5> StartupLights(const Settings& s) {
    // Starts from the member defaults, which lights 1 to 4 keep for ambient and diffuse.
    std::array<LightParameters, 5> lights{};
    // The pointers refer into s and avoid copying; in each list, place n must belong to light n.
    const std::array<const RGBA*, 5> positions = {&s.L0Position, &s.L1Position, &s.L2Position, &s.L3Position,
                                                  &s.L4Position};
    const std::array<const RGBA*, 5> speculars = {&s.L0Specular, &s.L1Specular, &s.L2Specular, &s.L3Specular,
                                                  &s.L4Specular};
    const std::array<float, 5> attenuations = {s.L0CA, s.L1CA, s.L2CA, s.L3CA, s.L4CA};
    for (size_t n = 0; n < lights.size(); ++n) {
        lights[n].Position = *positions[n];
        lights[n].Specular = *speculars[n];
        lights[n].ConstantAttenuation = attenuations[n];
    }
    lights[0].Ambient = s.L0Ambient;
    lights[0].Diffuse = s.L0Diffuse;
    return lights;
}

}  // namespace vexel
