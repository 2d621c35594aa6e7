// "Load Default Preferences" hands OpenGL the positions of lights 0 and 1, the shininess and
// light 0's specular colour of the default set, and nothing else of the lights.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>

#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "platform/IniFile.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using Vec4 = std::array<GLfloat, 4>;

class DefaultPreferenceLights : public test::MainWindowFixture {
protected:
    Vec4 Light(GLenum light, GLenum what) {
        Vec4 v{};
        glGetLightfv(light, what, v.data());
        return v;
    }
};

TEST_F(DefaultPreferenceLights, OnlyTheNamedLightValuesChange) {
    TIniFile ini(home + "Vexel.ini");
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"L0x", "1"}, {"L0z", "3"}, {"L1y", "4"}, {"L2x", "5"}, {"SHININESS", "50"}, {"L0SR", "0.1"},
             {"L0AR", "0.3"}, {"L0DG", "0.6"}, {"L2CA", "0.5"}})
        ini.WriteString("OpenGL", key, value);
    // A default set the user edited; its other keys have the built-in values of the set.
    TIniFile defaults(home + "DefaultVexel.ini");
    for (const auto& [key, value] : std::vector<std::pair<const char*, const char*>>{
             {"L0x", "2"}, {"L1z", "6"}, {"SHININESS", "90"}, {"L0SG", "0.2"}, {"L2x", "8"}, {"L0AR", "0.7"},
             {"L0DG", "0.1"}, {"L2CA", "0.25"}})
        defaults.WriteString("OpenGL", key, value);
    Start();  // at the window size of the settings, which the command keeps: no frame in between
    form->show();
    test::PumpEvents();
    MainGLView* view = form->View->View();
    ASSERT_TRUE(view->isValid());

    Item("LoadDefaultPreferences1")->trigger();
    EXPECT_TRUE(prompts.Messages().empty());
    view->makeCurrent();
    while (glGetError() != GL_NO_ERROR) {
    }
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    Vec4 attenuation{};
    glGetLightfv(GL_LIGHT2, GL_CONSTANT_ATTENUATION, attenuation.data());
    // From the default set.
    EXPECT_EQ(Light(GL_LIGHT0, GL_POSITION), (Vec4{2, 0, 10, 0}));
    EXPECT_EQ(Light(GL_LIGHT1, GL_POSITION), (Vec4{0, 0, 6, 0}));
    EXPECT_EQ(Light(GL_LIGHT0, GL_SPECULAR), (Vec4{0.4f, 0.2f, 0.4f, 0.4f}));
    EXPECT_FLOAT_EQ(shininess, 90);
    EXPECT_TRUE(glIsEnabled(GL_LIGHT0) && glIsEnabled(GL_LIGHT1));
    // As the start-up set them: light 2, light 0's ambient and diffuse colours, the attenuations.
    EXPECT_EQ(Light(GL_LIGHT2, GL_POSITION), (Vec4{5, 0, 0, 0}));
    EXPECT_EQ(Light(GL_LIGHT0, GL_AMBIENT), (Vec4{0.3f, 0, 0, 1}));
    EXPECT_EQ(Light(GL_LIGHT0, GL_DIFFUSE), (Vec4{1, 0.6f, 1, 1}));
    EXPECT_FLOAT_EQ(attenuation[0], 0.5f);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    view->doneCurrent();
    // The settings hold the whole default set all the same.
    EXPECT_FLOAT_EQ(form->workspace().settings.L2x, 8);
    EXPECT_FLOAT_EQ(form->workspace().settings.L0AR, 0.7f);
}

}  // namespace
}  // namespace vexel
