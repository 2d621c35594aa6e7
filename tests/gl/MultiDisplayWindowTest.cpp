// The orbital multi-display windows in the main window: a window shows the model and its stored
// lobe set with the main view's rotation and lobe style, shares the model's mesh with the other
// windows, and a click brings its lobes and caption to the main view.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/MultiDisplayRules.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/MainForm.h"
#include "results/ui/MultiDisplayWindows.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using namespace gltest;

class MultiDisplayWindow : public test::StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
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
        windows = form->findChild<MultiDisplayWindows*>("MultiDisplayWindows");
        ASSERT_NE(windows, nullptr);
        ASSERT_TRUE(w.results.lobeSlots.ShowMultiDisplay);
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

    MultiDisplayWindows* windows = nullptr;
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
    EXPECT_EQ(windows->Form(5), f);  // hidden, not freed
    Open(5, "MO_6");
    EXPECT_TRUE(lobes.FormIsOpen[4]);
    EXPECT_EQ(f->windowTitle(), "MO_6");
    lobes.CloseMultiDisplays();
    EXPECT_FALSE(lobes.FormIsOpen[4]);
    EXPECT_FALSE(f->isVisible());
}

}  // namespace
}  // namespace vexel
