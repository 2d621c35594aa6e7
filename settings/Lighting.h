#pragma once
// The parameters of the five OpenGL lights as the settings give them, for the window layer to
// hand to glLightfv unchanged.
#include <array>

#include "settings/Settings.h"

namespace vexel {

struct LightParameters {
    RGBA Position{0, 0, 0, 0};
    RGBA Ambient{0, 0, 0, 1};
    RGBA Diffuse{1, 1, 1, 1};
    RGBA Specular{0, 0, 0, 1};
    float ConstantAttenuation = 1;
};

// Lights 0 to 4 at start-up: positions L0Position..L4Position, specular colours
// L0Specular..L4Specular and the attenuations L0CA..L4CA; light 0 takes its ambient and
// diffuse colours from L0Ambient and L0Diffuse (the loaded values, not a fixed white); lights
// 1 to 4, which have no colour keys, keep OpenGL's white diffuse and black ambient.
std::array<LightParameters, 5> StartupLights(const Settings& s);

}  // namespace vexel
