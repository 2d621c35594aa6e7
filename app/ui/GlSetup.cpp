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

void SetUpSideWindowLights(const std::array<float, 4>& l0Position, const std::array<float, 4>& l1Position) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHT1);
    glEnable(GL_NORMALIZE);
    const GLfloat diffuse[4] = {1, 1, 1, 1};
    const GLfloat specular[4] = {0.6f, 0.6f, 0.6f, 1};
    const GLfloat white[4] = {1, 1, 1, 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();  // the lights are placed once, fixed to the eye
    glLightfv(GL_LIGHT0, GL_POSITION, l0Position.data());
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT1, GL_POSITION, l1Position.data());
    glLightfv(GL_LIGHT1, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT1, GL_SPECULAR, specular);
    glMaterialf(GL_FRONT, GL_SHININESS, 120.0f);
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
}

}  // namespace vexel
