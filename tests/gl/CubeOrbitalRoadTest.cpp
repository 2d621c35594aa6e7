// The cube orbital road on real water cubes, in the main window: the two-orbital cube through the
// single-file loader, one orbital's lobes drawn in the main view, the batch run opening "MO_5"
// and "MO_6" with a picture of each from the main view's framebuffer, a click on "MO_5" bringing
// its lobes and caption back; five one-orbital cubes dropped into the list and loaded at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/FrameCaptures.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "results/CubeLobeExtraction.h"
#include "results/ui/CubeListWindow.h"
#include "results/ui/CubeOrbitalViewerWindow.h"
#include "results/ui/MultiDisplayWindows.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using namespace gltest;

constexpr const char* kWaterPair = "psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube";

class CubeOrbitalRoad : public test::StartedMainWindow {
protected:
    // Pixels of the main view in a colour near c (0 to 1 components).
    int PixelsNear(const QImage& img, const RGBA& c) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += NearColour(img.pixel(x, y), int(c[0] * 255), int(c[1] * 255), int(c[2] * 255), 40);
        return n;
    }
    QImage Grab() { return GrabMainView(*form->View->View()); }
    TForm31* Viewer() { return form->findChild<TForm31*>("Form31"); }
    QWidget* Window(const char* name) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == name) return w;
        return nullptr;
    }
};

TEST_F(CubeOrbitalRoad, TwoOrbitalsFromTheViewerToTheMultiDisplayAndBack) {
    const std::string cube = test::RealOutput(kWaterPair);
    if (cube.empty()) GTEST_SKIP() << kWaterPair << " is not there";
    form->resize(640, 520);
    form->show();
    test::PumpEvents();
    prompts.AnswerOpen(cube);
    Item("GaussianCubeMOViewer1")->trigger();
    ASSERT_EQ(ws().results.cube.CubeMOList, (std::vector<int>{5, 6})) << ws().log.Text();
    Item("CUBEMOViewer1")->trigger();
    TForm31* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);

    const Settings& st = ws().settings;
    const QImage before = Grab();
    viewer->Button1->click();
    test::PumpEvents();
    ASSERT_TRUE(ws().session.MOLobesReady);
    const QImage lobes = Grab();
    EXPECT_GT(PixelsNear(lobes, st.PPhase_Color), PixelsNear(before, st.PPhase_Color) + 20);
    EXPECT_GT(PixelsNear(lobes, st.NPhase_Color), PixelsNear(before, st.NPhase_Color) + 20);

    const std::string folder = test::TempDir() + "/pictures";
    viewer->CheckBox4->setChecked(true);
    viewer->RadioButton4->setChecked(true);
    viewer->Edit7->setText(QString::fromStdString(folder));
    viewer->Button3->click();
    test::PumpEvents();
    QWidget* mo5 = Window("Form64");
    QWidget* mo6 = Window("Form65");
    ASSERT_NE(mo5, nullptr);
    ASSERT_NE(mo6, nullptr);
    EXPECT_TRUE(mo5->isVisible());
    EXPECT_TRUE(mo6->isVisible());
    EXPECT_EQ(mo5->windowTitle(), "MO_5");
    EXPECT_EQ(mo6->windowTitle(), "MO_6");
    for (const char* name : {"/MO_5.png", "/MO_6.png"}) {
        QImage img(QString::fromStdString(folder + name));
        EXPECT_FALSE(img.isNull()) << name;
        // The picture is the main view's, with the lobes in it.
        EXPECT_GT(PixelsNear(img, st.PPhase_Color), 20) << name;
    }

    // The last orbital of the run is in the main view; a click on "MO_5" brings orbital 5 back.
    const LobeSet slot1 = ws().results.lobeSlots.LobeSlot[0];
    ASSERT_NE(ws().session.MOPosDotX, slot1.MOPosDotX);
    // The user's click: a press and a release of the left button inside the window.
    const QPointF centre(mo5->width() / 2.0, mo5->height() / 2.0);
    QMouseEvent press(QEvent::MouseButtonPress, centre, mo5->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(mo5, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, mo5->mapToGlobal(centre), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(mo5, &release);
    EXPECT_EQ(ws().session.MOPosDotX, slot1.MOPosDotX);
    EXPECT_EQ(ws().session.MOPosMeshCount, slot1.MOPosMeshCount);
    EXPECT_NE(form->windowTitle().toStdString().find("MO_5"), std::string::npos) << form->windowTitle().toStdString();

    viewer->Button2->click();
    test::PumpEvents();
    EXPECT_FALSE(mo5->isVisible());
    EXPECT_FALSE(ws().session.MOLobesReady);
}

TEST_F(CubeOrbitalRoad, FiveRelaidOrbitalsDroppedIntoTheListLoadAtOnce) {
    const std::string relay = test::RealOutput("psi4-1.3.2/relay_cube.py");
    const QString python = QStandardPaths::findExecutable("python3");
    if (relay.empty() || python.isEmpty()) GTEST_SKIP() << "relay_cube.py or python3 is not there";
    std::vector<std::string> cubes;
    for (int m = 1; m <= 5; ++m) {
        const std::string in = test::RealOutput("psi4-1.3.2/water-mo" + std::to_string(m) + ".cube");
        if (in.empty()) GTEST_SKIP() << "water-mo" << m << ".cube is not there";
        const std::string out = test::TempDir() + "/mo" + std::to_string(m) + ".cube";
        QProcess p;
        p.start(python, {QString::fromStdString(relay), QString::fromStdString(out), "water", "orbital",
                         QString::fromStdString(in), "--mo", QString::number(m)});
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        cubes.push_back(out);
    }
    Item("LoadGaussianCubesforMOsinMultiFileMode1")->trigger();
    test::PumpEvents();
    TForm85* list = form->findChild<TForm85*>("Form85");
    ASSERT_NE(list, nullptr);
    list->DropFiles(cubes);
    list->Button1Click();
    test::ProcessDeletes();
    EXPECT_EQ(ws().results.cube.CubeMOList, (std::vector<int>{1, 2, 3, 4, 5})) << ws().log.Text();
    EXPECT_EQ(form->findChild<TForm85*>("Form85"), nullptr);
    EXPECT_TRUE(ItemEnabled("CUBEMOViewer1"));
}

}  // namespace
}  // namespace vexel
