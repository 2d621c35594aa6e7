// The "Closely Located Atoms Viewer" draws the last search centred on its reference atom.
#include <QDir>
#include <QResizeEvent>
#include <QWindow>

#include <filesystem>

#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "platform/FileIO.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

class CloselyLocatedViewer : public ::testing::Test {
protected:
    void SetUp() override {
        gltest::App();
        ws.prompts = &prompts;
        // Far from the origin: the viewer shows the atoms relative to the reference atom.
        gltest::FillAtoms(ws.mol, {{10, 10, 10}, {11.5, 10, 10}, {30, 10, 10}},
                          {&gltest::kRed, &gltest::kBlue, &gltest::kBlue});
        viewer = std::make_unique<TForm122>(ws);
        viewer->resize(360, 360);
        viewer->show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        viewer->RefreshCLA(FindCloselyLocatedAtoms(ws.mol, "1", 3.0, true));
    }

    // The reference atom red in the middle, the found atom blue to its right, the far one absent.
    static void ExpectTheSearchDrawn(const QImage& img, int xOffset = 0) {
        const QPoint centre(img.width() / 2 + xOffset, img.height() / 2);
        // Below left of the centre: clear of the highlight of the front light and of the label.
        const QRgb c = img.pixel(centre + QPoint(-20, 15));
        EXPECT_GT(qRed(c), 100) << std::hex << c;
        EXPECT_LT(qBlue(c), 80) << std::hex << c;
        bool blueRight = false;
        for (int x = centre.x() + 40; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, centre.y());
            blueRight = blueRight || (qBlue(p) > 120 && qRed(p) < 60 && qGreen(p) < 60);
        }
        EXPECT_TRUE(blueRight);
        const QRgb left = img.pixel(30, centre.y());
        EXPECT_TRUE(gltest::NearColour(left, 0, int(0.38 * 255), int(0.67 * 255), 10)) << std::hex << left;
    }

    Workspace ws;
    ScriptedPrompts prompts;
    std::unique_ptr<TForm122> viewer;
};

TEST_F(CloselyLocatedViewer, AtomsKeepTheirColoursFrameAfterFrameWithTheLabelsShown) {
    ASSERT_TRUE(viewer->CLAShowLabels);  // the state at creation
    ASSERT_EQ(viewer->Shown.CLAAtomList, (std::vector<int32_t>{2, 1}));
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        ExpectTheSearchDrawn(viewer->grabFramebuffer());
    }
}

TEST_F(CloselyLocatedViewer, LabelsAreTextInTheSceneOfTheLabelSize) {
    // The reference atom's "1" starts LB_dX right of its centre and LB_dZ in front of it, its
    // height LB_Size times the glyph's; it is drawn unlit in the label colour.
    ws.settings.LB_Red = 1, ws.settings.LB_Green = 1, ws.settings.LB_Blue = 0;
    const auto yellowInTheBand = [&](double size) {
        ws.settings.LB_Size = size;
        const QImage img = viewer->grabFramebuffer();
        const QPoint centre(img.width() / 2, img.height() / 2);
        // Well above where a 16-pixel text beside the atom would reach.
        int n = 0;
        for (int y = centre.y() - 32; y < centre.y() - 22; ++y)
            for (int x = centre.x(); x < centre.x() + 40; ++x) {
                const QRgb p = img.pixel(x, y);
                n += qRed(p) > 230 && qGreen(p) > 230 && qBlue(p) < 40;
            }
        return n;
    };
    EXPECT_GT(yellowInTheBand(0.5), 10);
    EXPECT_EQ(yellowInTheBand(0.1), 0);
}

// The two lights stand where L0Position and L1Position put them, fixed to the eye.
TEST_F(CloselyLocatedViewer, LightsStandWhereTheSettingsPutThem) {
    struct Case {
        const char* name;
        float x;           // light 0 from this side (light 1 off)
        bool leftBrighter;
    };
    for (const Case& c : {Case{"from the left", -10, true}, Case{"from the right", 10, false}}) {
        SCOPED_TRACE(c.name);
        ws.settings.L0Position = {c.x, 0, 2, 0};
        ws.settings.L1Position = {0, 0, 0, 0};
        const QImage img = viewer->grabFramebuffer();
        const QPoint centre(img.width() / 2, img.height() / 2);
        // Left and right of the reference atom's centre, below its label.
        const int left = qRed(img.pixel(centre + QPoint(-25, 10))), right = qRed(img.pixel(centre + QPoint(25, 10)));
        EXPECT_EQ(left > right + 40, c.leftBrighter) << left << " " << right;
        EXPECT_EQ(right > left + 40, !c.leftBrighter) << left << " " << right;
    }
}

TEST_F(CloselyLocatedViewer, SavedPictureShowsTheAtoms) {
    TForm121 search(ws, [](const std::function<void()>& step) { step(); }, viewer.get());
    for (int frame = 0; frame < 3; ++frame) viewer->grabFramebuffer();
    const std::string file = test::TempDir() + "/cla.png";
    prompts.AnswerSave(file);
    search.Button5Click();
    QImage saved(QString::fromStdString(file));
    ASSERT_FALSE(saved.isNull());
    // The picture leaves out the zoom bar's strip on the left.
    ExpectTheSearchDrawn(saved, -int(std::lround(15 * viewer->devicePixelRatio())) / 2);
}

// "Save As" over an earlier picture on a disk that fills half way: the failure is said, the earlier
// picture stays whole and nothing is left beside it.
TEST_F(CloselyLocatedViewer, SaveThatCannotBeWrittenWholeKeepsTheEarlierPicture) {
    TForm121 search(ws, [](const std::function<void()>& step) { step(); }, viewer.get());
    const std::string dir = test::TempDir() + "/pictures";
    std::filesystem::create_directories(dir);
    const std::string file = dir + "/cla.png";
    WriteFileAtomically(file, "an earlier picture");
    prompts.AnswerSave(file);
    prompts.AnswerYes();
    test::UnderFileSizeLimit(512, [&] { search.Button5Click(); });
    EXPECT_EQ(prompts.History().back().Text, "The picture could not be saved as " + file);
    EXPECT_EQ(ReadFileBytes(file), "an earlier picture");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

// A resize event that brings no new size, as the window placer sends one when it keeps the viewer
// inside the screen, leaves the picture on the screen.
TEST_F(CloselyLocatedViewer, AResizeEventOfTheSizeItHasLeavesThePictureOnTheScreen) {
    int frames = 0;
    QObject::connect(viewer.get(), &QOpenGLWidget::frameSwapped, [&] {
        if (viewer->windowHandle() && viewer->windowHandle()->isExposed()) ++frames;
    });
    for (const bool resized : {false, true}) {
        SCOPED_TRACE(resized ? "after the resize event" : "before it");
        if (resized) {
            QResizeEvent same(viewer->size(), viewer->size());
            QApplication::sendEvent(viewer.get(), &same);
        }
        frames = 0;
        viewer->update();
        test::WaitUntilOnScreen(viewer.get());
        ASSERT_TRUE(test::EventuallyTrue([&] { return frames > 0; }));
        ExpectTheSearchDrawn(test::ScreenPixels(viewer.get()));
    }
}

}  // namespace
}  // namespace vexel
