// The orbital multi-display windows in the main window: a window shows the model and its stored
// lobe set with the main view's rotation and lobe style, shares the model's mesh with the other
// windows, and a click brings its lobes and caption to the main view. Each run of the cube orbital
// viewer shows its windows drawn on the screen, a window closed between runs included.
#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "app/MultiDisplayRules.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/MainForm.h"
#include "results/CubeOrbitalViewer.h"
#include "results/ui/CubeOrbitalViewerWindow.h"
#include "results/ui/MultiDisplayWindows.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/gl/OnTheScreen.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using namespace gltest;

// The main window with its multi-display windows, each counted, from the moment it is shown, by
// the frames it composes while it is on the screen: a window is read from the screen once it is
// there and has put a frame of its own on it, never by a frame the test asks for.
class MultiDisplayFixture : public test::StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        windows = form->findChild<MultiDisplayWindows*>("MultiDisplayWindows");
        ASSERT_NE(windows, nullptr);
        LobeSlots& lobes = ws().results.lobeSlots;
        ASSERT_TRUE(lobes.ShowMultiDisplay);
        const auto show = lobes.ShowMultiDisplay;
        lobes.ShowMultiDisplay = [this, show](int k, const std::string& caption, int left, int top) {
            show(k, caption, left, top);
            MultiDisplayForm* f = windows->Form(k);
            if (f == nullptr || framesOnScreen.count(f) != 0) return;
            framesOnScreen[f] = 0;
            QObject::connect(f, &QObject::destroyed, [this, f] { framesOnScreen.erase(f); });
            QObject::connect(f, &QOpenGLWidget::frameSwapped, [this, f] {
                if (f->windowHandle() && f->windowHandle()->isExposed()) ++framesOnScreen[f];
            });
        };
    }

    // The window's client area as the screen shows it, once the window manager has put it there
    // and the window has composed a frame on it.
    QImage OnScreen(MultiDisplayForm* f) {
        test::WaitUntilOnScreen(f);
        EXPECT_TRUE(test::EventuallyTrue([&] { return framesOnScreen[f] > 0; }))
            << f->windowTitle().toStdString() << ": no frame composed on the screen";
        test::WaitUntilOnScreen(f);
        QImage img = test::ScreenPixels(f);
        if (const char* dir = std::getenv("VEXEL_SAVE_PNG"))
            img.save(QString(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
                     f->objectName() + ".png");
        return img;
    }

    MultiDisplayWindows* windows = nullptr;
    std::map<const QObject*, int> framesOnScreen;
};

class MultiDisplayWindow : public MultiDisplayFixture {
protected:
    void SetUp() override {
        MultiDisplayFixture::SetUp();
        if (HasFatalFailure()) return;
        Workspace& w = ws();
        // One red atom at the origin; positive marbles at +x, negative ones at -x.
        FillAtoms(w.mol, {{0, 0, 0}}, {&kRed});
        w.settings.PPhase_Color = {0, 1, 0, 1};
        w.settings.NPhase_Color = {0, 0, 1, 1};
        w.settings.BG_Red = 0, w.settings.BG_Green = 0, w.settings.BG_Blue = 0;
        w.settings.MODotSize = 0.35;
        LobeSet& l = w.results.lobeSlots.LobeSlot[4];
        l.MOPosDotX = {1.5};
        l.MOPosDotY = {0};
        l.MOPosDotZ = {0};
        l.MONegDotX = {-1.5};
        l.MONegDotY = {0};
        l.MONegDotZ = {0};
        w.session.ShowMOMarble = true;
    }

    MultiDisplayForm* Open(int k, const char* caption) {
        ws().results.lobeSlots.ShowMultiDisplay(k, caption, 40 + 200 * (k - 1), 40);
        test::PumpEvents();
        return windows->Form(k);
    }

    QImage Grab(MultiDisplayForm* f) {
        QImage img = f->grabFramebuffer();
        if (const char* dir = std::getenv("VEXEL_SAVE_PNG"))
            img.save(QString(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        return img;
    }

    // Where a model point lands in window f, a little off the sphere's centre (away from the
    // highlight of the lights).
    QPoint At(MultiDisplayForm* f, double x, double y, double z) {
        const Workspace& w = ws();
        const TRotmat p =
            MultiDisplayProjection(w.viewState.OrthographicProjection, w.session.EyeZdiff, f->width(), f->height());
        const TRotmat mv = MultiDisplayModelView(w.viewState.RotationMatrix, w.session.EyeZdiff);
        double wx, wy, depth;
        EXPECT_TRUE(ProjectToWindow(p, mv, f->width(), f->height(), x, y, z, wx, wy, depth));
        return QPoint(int(std::floor(wx)), int(std::floor(wy)));
    }

    static bool Dominant(QRgb c, int channel) {
        const int v[3] = {qRed(c), qGreen(c), qBlue(c)};
        for (int i = 0; i < 3; ++i)
            if (i != channel && v[i] + 40 > v[channel]) return false;
        return v[channel] > 60;
    }

    // The pixels within 0.4 of the point (x, 0, 0) in x and y that are dominated by red, green
    // and blue.
    std::array<int, 3> DominantAround(const QImage& img, MultiDisplayForm* f, double x) {
        const QPoint a = At(f, x - 0.4, -0.4, 0), b = At(f, x + 0.4, 0.4, 0);
        std::array<int, 3> n{0, 0, 0};
        for (int py = std::min(a.y(), b.y()); py <= std::max(a.y(), b.y()); ++py)
            for (int px = std::min(a.x(), b.x()); px <= std::max(a.x(), b.x()); ++px)
                if (img.valid(px, py))
                    for (int channel = 0; channel < 3; ++channel) n[size_t(channel)] += Dominant(img.pixel(px, py), channel);
        return n;
    }

    // The red atom, the positive lobe in green and the negative one in blue, on the black
    // background, in a picture of window f.
    void ExpectTheSlotDrawn(const QImage& img, MultiDisplayForm* f) {
        ASSERT_FALSE(img.isNull());
        const std::array<int, 3> atom = DominantAround(img, f, 0), positive = DominantAround(img, f, 1.5),
                                 negative = DominantAround(img, f, -1.5);
        EXPECT_GT(atom[0], 20) << "the red atom";
        EXPECT_GT(positive[1], 20) << "the positive lobe";
        EXPECT_GT(negative[2], 20) << "the negative lobe";
        EXPECT_TRUE(NearColour(img.pixel(2, 2), 0, 0, 0, 8)) << "the background";
    }
};

TEST_F(MultiDisplayWindow, ShowsItsSlotAndTheModelByTheLobeStyle) {
    MultiDisplayForm* f = Open(5, "MO_5");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), "Form68");
    EXPECT_NE(dynamic_cast<TForm68*>(f), nullptr);
    EXPECT_EQ(f->windowTitle(), "MO_5");
    EXPECT_TRUE(ws().results.lobeSlots.FormIsOpen[4]);
    const struct {
        const char* what;
        bool marble, mesh;
        bool lobesShown;
    } cases[] = {
        {"marbles", true, false, true},
        {"marbles win over the mesh", true, true, true},
        {"mesh with no segments draws no lobe", false, true, false},
    };
    for (const auto& c : cases) {
        ws().session.ShowMOMarble = c.marble;
        ws().session.ShowMOMesh = c.mesh;
        const QImage img = Grab(f);
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(Dominant(img.pixel(At(f, 0.2, 0.2, 0.3)), 0)) << c.what << ": the red atom";
        EXPECT_EQ(Dominant(img.pixel(At(f, 1.6, 0.1, 0.3)), 1), c.lobesShown) << c.what << ": positive lobe";
        EXPECT_EQ(Dominant(img.pixel(At(f, -1.4, 0.1, 0.3)), 2), c.lobesShown) << c.what << ": negative lobe";
        EXPECT_TRUE(NearColour(img.pixel(2, 2), 0, 0, 0, 8)) << c.what << ": the background";
    }
}

// Each lobe in its own phase colour, whatever the style draws it with: the positive lobe (at +x)
// green and never blue, the negative one (at -x) blue and never green.
TEST_F(MultiDisplayWindow, DrawsEachLobeInItsOwnPhaseColourInEveryStyle) {
    LobeSet& l = ws().results.lobeSlots.LobeSlot[4];
    // A small star of segments about each lobe's point.
    for (const double side : {1.0, -1.0}) {
        auto& x = side > 0 ? l.MOPosMeshX : l.MONegMeshX;
        auto& y = side > 0 ? l.MOPosMeshY : l.MONegMeshY;
        auto& z = side > 0 ? l.MOPosMeshZ : l.MONegMeshZ;
        const double c = 1.5 * side;
        x[0] = {c - 0.3, c, c - 0.2, c - 0.2};
        x[1] = {c + 0.3, c, c + 0.2, c + 0.2};
        y[0] = {0, -0.3, -0.2, 0.2};
        y[1] = {0, 0.3, 0.2, -0.2};
        z[0] = z[1] = {0, 0, 0, 0};
        (side > 0 ? l.MOPosMeshCount : l.MONegMeshCount) = 4;
    }
    MultiDisplayForm* f = Open(5, "MO_5");
    ASSERT_NE(f, nullptr);
    const struct {
        const char* what;
        bool marble, mesh, pointSize2;
    } cases[] = {
        {"marbles", true, false, false},
        {"mesh", false, true, false},
        {"points", false, false, false},
        {"points of two pixels", false, false, true},
    };
    for (const auto& c : cases) {
        ws().session.ShowMOMarble = c.marble;
        ws().session.ShowMOMesh = c.mesh;
        ws().session.MOPointSize2 = c.pointSize2;
        const QImage img = Grab(f);
        ASSERT_FALSE(img.isNull());
        const std::array<int, 3> positive = DominantAround(img, f, 1.5), negative = DominantAround(img, f, -1.5);
        EXPECT_GT(positive[1], 0) << c.what << ": the positive lobe in the positive colour";
        EXPECT_EQ(positive[2], 0) << c.what << ": the positive lobe in the negative colour";
        EXPECT_GT(negative[2], 0) << c.what << ": the negative lobe in the negative colour";
        EXPECT_EQ(negative[1], 0) << c.what << ": the negative lobe in the positive colour";
    }
}

TEST_F(MultiDisplayWindow, DrawsTheBondsInTheBondColour) {
    Workspace& w = ws();
    // Two small atoms at x = -1.5 and 1.5 with a bond between them, along +x (a turn of 90
    // degrees about y), seen from the side and from above.
    FillAtoms(w.mol, {{-1.5, 0, 0}, {1.5, 0, 0}}, {&kRed, &kRed});
    w.mol.AtomRadius.assign(2, 0.3);
    w.mol.BondCount = 1;
    w.mol.BondList.resize(2);
    w.mol.BondList[0] = {1};
    w.mol.BondList[1] = {2};
    w.mol.BondAngles.resize(2);
    w.mol.BondAngles[0] = {90};
    w.mol.BondAngles[1] = {0};
    w.mol.BondLength = {3};
    w.settings.Bond_Color = {1, 1, 0, 1};
    w.results.lobeSlots.LobeSlot[4] = {};
    MultiDisplayForm* f = Open(5, "MO_5");
    ASSERT_NE(f, nullptr);
    for (double turn : {0.0, 90.0}) {
        TRotmat& r = w.viewState.RotationMatrix;
        r = IdentityMatrix();
        const double a = turn * std::acos(-1.0) / 180;  // about x
        r[5] = std::cos(a), r[6] = std::sin(a), r[9] = -std::sin(a), r[10] = std::cos(a);
        const QImage img = Grab(f);
        const QRgb bond = img.pixel(At(f, 0.4, 0.05, 0.1));
        EXPECT_GT(qRed(bond), 60) << turn;
        EXPECT_GT(qGreen(bond), 60) << turn;
        EXPECT_LT(qBlue(bond) + 40, qGreen(bond)) << turn;
        EXPECT_TRUE(Dominant(img.pixel(At(f, -1.5, 0.1, 0.2)), 0)) << turn << ": an atom";
    }
}

TEST_F(MultiDisplayWindow, FollowsTheMainViewsRotation) {
    MultiDisplayForm* f = Open(5, "MO_5");
    ASSERT_NE(f, nullptr);
    TRotmat& r = ws().viewState.RotationMatrix;
    r = IdentityMatrix();
    r[0] = -1;  // half a turn about y: +x goes to the left
    r[10] = -1;
    const QImage img = Grab(f);
    const QPoint left = At(f, 1.6, 0.1, -0.3);
    EXPECT_LT(left.x(), f->width() / 2);
    EXPECT_TRUE(Dominant(img.pixel(left), 1));
    EXPECT_TRUE(Dominant(img.pixel(At(f, -1.4, 0.1, -0.3)), 2));
}

TEST_F(MultiDisplayWindow, EveryOpenWindowDrawsTheOneSharedModelMesh) {
    for (int k : {1, 2, 3}) {
        ws().results.lobeSlots.LobeSlot[size_t(k - 1)] = ws().results.lobeSlots.LobeSlot[4];
        MultiDisplayForm* f = Open(k, "MO");
        ASSERT_NE(f, nullptr);
        const QImage img = Grab(f);
        EXPECT_TRUE(Dominant(img.pixel(At(f, 0.2, 0.2, 0.3)), 0)) << k;
    }
    // Turning the view draws the same model again: nothing is rebuilt.
    ws().viewState.RotationMatrix[0] = -1;
    ws().viewState.RotationMatrix[10] = -1;
    for (int k : {1, 2, 3}) Grab(windows->Form(k));
    EXPECT_EQ(windows->ModelShapes().SolidMeshBuilds(), 1u);
}

TEST_F(MultiDisplayWindow, AClickBringsItsLobesAndCaptionToTheMainView) {
    MultiDisplayForm* f = Open(5, "MO_5");
    ASSERT_NE(f, nullptr);
    ws().session.MOPosDotX = {9, 9, 9};  // another orbital in the main view
    f->FormClick();
    EXPECT_EQ(ws().session.MOPosDotX, (std::vector<double>{1.5}));
    EXPECT_EQ(ws().session.MONegDotX, (std::vector<double>{-1.5}));
    EXPECT_EQ(form->windowTitle(), "MO_5");
}

// A closed window is hidden, not freed; a later run makes a new window for its slot, and the
// hidden one goes with its context, the model's shapes staying for the new window.
TEST_F(MultiDisplayWindow, ClosingHidesAndClearsTheOpenFlagUnlessARunIsUnderWay) {
    MultiDisplayForm* f = Open(5, "MO_5");
    ASSERT_NE(f, nullptr);
    LobeSlots& lobes = ws().results.lobeSlots;
    lobes.Busy = true;
    EXPECT_FALSE(f->close());
    EXPECT_TRUE(lobes.FormIsOpen[4]);
    lobes.Busy = false;
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(lobes.FormIsOpen[4]);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(windows->Form(5), f);  // hidden, not freed
    const QPointer<MultiDisplayForm> closed(f);
    MultiDisplayForm* again = Open(5, "MO_6");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(closed.isNull()) << "the hidden window is still there";
    EXPECT_EQ(again->objectName(), "Form68");
    EXPECT_EQ(again->windowTitle(), "MO_6");
    EXPECT_TRUE(lobes.FormIsOpen[4]);
    ExpectTheSlotDrawn(OnScreen(again), again);
    EXPECT_EQ(windows->ModelShapeContexts(), 1);
    EXPECT_EQ(windows->ModelShapes().SolidMeshBuilds(), 1u);
    lobes.CloseMultiDisplays();
    EXPECT_FALSE(lobes.FormIsOpen[4]);
    EXPECT_FALSE(again->isVisible());
}

// A resize event that brings no new size, as the window placer sends one when it sizes a window
// again inside its resize event, leaves the window's picture on the screen.
TEST_F(MultiDisplayWindow, AResizeEventOfTheSizeItHasLeavesThePictureOnTheScreen) {
    MultiDisplayForm* f = Open(5, "MO_5");
    ASSERT_NE(f, nullptr);
    ExpectTheSlotDrawn(OnScreen(f), f);
    framesOnScreen[f] = 0;
    QResizeEvent same(f->size(), f->size());
    QApplication::sendEvent(f, &same);
    f->update();
    ExpectTheSlotDrawn(OnScreen(f), f);
}

// The batch run of "$CUBE/Molecular Orbital Viewer" on a real five-orbital water cube, three
// times: once, again with nothing changed between, and again with "MO_3" closed through the
// window manager before the run. Every run makes a new window for each slot, with its
// caption, open flag and place, and every window shows on the screen its background, the
// molecule and its orbital's lobes.
class MultiDisplayBatch : public MultiDisplayFixture {
protected:
    struct Pixels {
        int background = 0, black = 0, molecule = 0, positive = 0, negative = 0, all = 0;
    };
    // The pixels of a window's picture by what they show in the program's own colours: the
    // background, the water's atoms and bonds (red oxygen, white hydrogens and grey bonds, lit),
    // the two phases' meshes (pink and dark blue, laid over the background at 0.7 alpha).
    Pixels Count(const QImage& img) {
        const Settings& st = ws().settings;
        const int bgRed = int(std::lround(st.BG_Red * 255)), bgGreen = int(std::lround(st.BG_Green * 255)),
                  bgBlue = int(std::lround(st.BG_Blue * 255));
        Pixels n;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = img.pixel(x, y);
                const int r = qRed(c), g = qGreen(c), b = qBlue(c);
                ++n.all;
                if (NearColour(c, bgRed, bgGreen, bgBlue, 12))
                    ++n.background;
                else if (r < 24 && g < 24 && b < 24)
                    ++n.black;
                else if ((r > 150 && g > 150 && b > 150) || (r > 140 && g < 130 && b < 60))
                    ++n.molecule;
                else if (r > 60 && g < 60 && b > 90)
                    ++n.positive;
                else if (r < 24 && g < 40 && b > 110)
                    ++n.negative;
            }
        return n;
    }
    TForm31* Viewer() { return form->findChild<TForm31*>("Form31"); }
};

TEST_F(MultiDisplayBatch, EveryRunShowsEveryWindowDrawnOnTheScreen) {
    VEXEL_REQUIRE_WINDOW_MANAGER();
    VEXEL_REQUIRE_REAL_OUTPUT(cube, "psi4-1.3.2/water-mo1-mo5.gaussian-layout.cube");
    form->show();
    test::WaitUntilOnScreen(form.get());
    prompts.AnswerOpen(cube);
    Item("GaussianCubeMOViewer1")->trigger();
    ASSERT_EQ(ws().results.cube.CubeMOList, (std::vector<int>{1, 2, 3, 4, 5})) << ws().log.Text();
    Item("CUBEMOViewer1")->trigger();
    TForm31* viewer = Viewer();
    ASSERT_NE(viewer, nullptr);
    const LobeSlots& lobes = ws().results.lobeSlots;
    const struct {
        const char* what;
        int closedBefore;  // the window closed through the window manager before the run, or 0
    } runs[] = {
        {"the first run", 0},
        {"a second run with nothing changed", 0},
        {"a run after MO_3 was closed by the window manager", 3},
    };
    std::array<QPointer<MultiDisplayForm>, 5> before;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        if (run.closedBefore != 0) {
            MultiDisplayForm* f = windows->Form(run.closedBefore);
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(test::CloseFrameAsTheUserDoes(f));
            EXPECT_FALSE(lobes.FormIsOpen[size_t(run.closedBefore - 1)]);
        }
        viewer->Button3->click();
        int positive = 0, negative = 0;
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE("MO_" + std::to_string(k));
            MultiDisplayForm* f = windows->Form(k);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->windowTitle(), QString("MO_%1").arg(k));
            EXPECT_TRUE(lobes.FormIsOpen[size_t(k - 1)]);
            EXPECT_TRUE(before[size_t(k - 1)].isNull()) << "the window of the run before is still there";
            before[size_t(k - 1)] = f;
            const Pixels n = Count(OnScreen(f));
            // Nothing moved the windows: each frame is at its place of the built-in places.
            const MultiMoPlace place = DefaultMultiMoPlace(k);
            EXPECT_EQ(test::ServerFrame(f), QRect(place.Left, place.Top, place.Width, place.Height));
            EXPECT_GT(n.background, n.all / 2);
            EXPECT_LT(n.black, n.all / 100);
            EXPECT_GT(n.molecule, 30);
            EXPECT_GT(n.positive + n.negative, 100) << "the lobes";
            positive += n.positive;
            negative += n.negative;
        }
        EXPECT_GT(positive, 1000);
        EXPECT_GT(negative, 1000);
        EXPECT_EQ(windows->ModelShapeContexts(), 5);
    }
}

}  // namespace
}  // namespace vexel
