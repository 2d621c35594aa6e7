// The dipole arrow of a MOPAC output on the screen: the program runs as a process of its own and a
// stand-in user reads the output through the menu, turns "Dipole Moment" on (its reminder box is
// closed as the user closes it), goes through the display models and turns it off again. What
// the screen shows after each step is read back from the X server: a view that is not drawn
// again keeps its last picture there, however fresh a picture drawn on request would be.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/gl/ProgramRun.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Pixels of the arrow's shaft, pale green (Arrow_Color 0.57, 0.9, 0.57) however it is lit; no
// element colour, bond or the blue background comes near it.
int DipoleShaftPixels(const QImage& picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.green() > 150 && c.green() - c.red() > 40 && c.green() - c.blue() > 40) ++n;
        }
    return n;
}

struct DipoleScreen {
    const char* step;    // the menu item chosen just before the picture
    bool arrowShown;     // whether the arrow must be on the screen after it
};

TEST(MopacDipoleArrow, TheArrowIsOnTheScreenOnceTurnedOnInEveryDisplayModel) {
    if (!test::ProgramAndDriverThere()) GTEST_SKIP() << test::kProgramAndDriverMissing;
    const std::vector<DipoleScreen> screens = {
        {"LoadMOPACOutputforOptimizedGeometry1", false},
        {"ShowDipoleMoment1", true},
        {"Stick1", true},
        {"Wire1", true},
        {"BallAndStick1", true},
        {"ShowDipoleMoment1", false},
    };
    int outputsRead = 0;
    for (const char* output : {"mopac-22/glycine_pm6_dipole.out", "mopac-2016/h2o.out"}) {
        SCOPED_TRACE(output);
        const std::string file = test::RealOutput(output);
        if (file.empty()) {
            std::printf("skipped %s: not in the shared test data\n", output);
            continue;
        }
        ++outputsRead;
        std::vector<std::string> steps = {test::Step({"open", file})};
        for (size_t i = 0; i < screens.size(); ++i) {
            steps.push_back(test::Step({"trigger", screens[i].step}));
            steps.push_back(test::Step({"wait", "800"}));
            steps.push_back(test::Step({"screen", test::TempDir() + "/screen" + std::to_string(i) + ".png"}));
        }
        steps.push_back(test::Step({"trigger", "Quit1"}));
        const test::ProgramRun run = test::RunProgramWithSteps(steps);
        ASSERT_TRUE(run.Started) << "the program did not start";
        ASSERT_TRUE(run.Ended) << run.Output;
        EXPECT_NE(run.Output.find("driver: message: Be sure to use Standard Orientation"), std::string::npos)
            << "no reminder\n" << run.Output;
        for (size_t i = 0; i < screens.size(); ++i) {
            SCOPED_TRACE(std::to_string(i) + ": after " + screens[i].step);
            const QImage picture(QString::fromStdString(test::TempDir() + "/screen" + std::to_string(i) + ".png"));
            ASSERT_FALSE(picture.isNull()) << run.Output;
            const int shaft = DipoleShaftPixels(picture);
            if (screens[i].arrowShown)
                EXPECT_GE(shaft, 20);
            else
                EXPECT_LE(shaft, 2);
        }
    }
    if (outputsRead == 0) GTEST_SKIP() << "no MOPAC output with a dipole in the shared test data";
}

}  // namespace
}  // namespace vexel
