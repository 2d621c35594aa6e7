/*
 * Chooses the surface format for OpenGL views and sets the fixed-function lighting state of a
 * window. SetUpWindowLights needs a current context and leaves the model-view matrix selected and
 * at identity, so a caller's own transformation has to be loaded afterwards.
 */
#include "app/ui/GlSetup.h"

#include <GL/gl.h>

namespace vexel {

QSurfaceFormat CompatibilitySurfaceFormat() {
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setDepthBufferSize(24);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

void SetUpWindowLights(const std::array<float, 4>& l0Position, const std::array<float, 4>& l1Position) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_NORMALIZE);
    const GLfloat diffuse[4] = {1, 1, 1, 1}, specular[4] = {0.6f, 0.6f, 0.6f, 1}, white[4] = {1, 1, 1, 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, l0Position.data());
    glLightfv(GL_LIGHT1, GL_POSITION, l1Position.data());
    for (GLenum light : {GLenum(GL_LIGHT0), GLenum(GL_LIGHT1)}) {
        // Set for both lights because their defaults differ: light 0 starts with white diffuse and
        // specular light, light 1 with black.
        glLightfv(light, GL_DIFFUSE, diffuse);
        glLightfv(light, GL_SPECULAR, specular);
    }
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 120);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
}

}  // namespace vexel
