// The multi-file snapshot windows in the main window, drawn by llvmpipe: each shows its own copy
// of a model through the main view's rotation, zoom and projection, with the live colours, and
// only the open ones repaint after the main view.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/MultiDisplayRules.h"
#include "app/MultiFileLoader.h"
#include "app/MultiFileSnapshot.h"
#include "app/ui/GlPrimitives.h"
#include "app/ui/MainForm.h"
#include "app/ui/SnapshotWindows.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using namespace gltest;

class SnapshotWindow : public test::StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        Workspace& w = ws();
        w.settings.BG_Red = 0, w.settings.BG_Green = 0, w.settings.BG_Blue = 0;
        w.viewState.RotationMatrix = IdentityMatrix();
        w.viewState.OrthographicProjection = false;
        w.session.EyeZdiff = 0;
        windows = form->findChild<SnapshotWindows*>("SnapshotWindows");
        ASSERT_NE(windows, nullptr);
    }

    // A snapshot of loose atoms taken from the model, as the loader takes it.
    Snapshot Atoms(const std::vector<TPoint3>& places, const std::vector<const RGBA*>& colours, double radius = 0.5) {
        FillAtoms(ws().mol, places, colours);
        ws().mol.AtomRadius.assign(places.size(), radius);
        return TakeSnapshot(ws().mol);
    }

    SnapshotForm* Open(int n, Snapshot s, int width = 180, int height = 180) {
        SnapshotForm* f = windows->Show(n, std::move(s), "snap", MultiDispPlace{40, 40 + 200 * (n - 1), width, height},
                                        "/none.pdb");
        test::PumpEvents();
        return f;
    }

    QImage Grab(SnapshotForm* f) {
        QImage img = f->View()->grabFramebuffer();
        if (const char* dir = std::getenv("VEXEL_SAVE_PNG"))
            img.save(QString(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                     QString::number(f->Number()) + ".png");
        return img;
    }

    // Where a model point lands in window f by the side windows' projection.
    QPoint At(SnapshotForm* form, double x, double y, double z) {
        const QWidget* f = form->View();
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
    static bool Background(QRgb c) { return NearColour(c, 0, 0, 0, 8); }

    SnapshotWindows* windows = nullptr;
};

TEST_F(SnapshotWindow, TwoWindowsShowTheirOwnMoleculeOnTheBackground) {
    SnapshotForm* red = Open(1, Atoms({{0, 0, 0}}, {&kRed}));
    SnapshotForm* blue = Open(2, Atoms({{0, 0, 0}, {1.2, 0, 0}}, {&kBlue, &kRed}));
    ASSERT_NE(red, nullptr);
    ASSERT_NE(blue, nullptr);
    FillAtoms(ws().mol, {{5, 5, 5}}, {&kRed});  // the model moves on; the copies stay
    const QImage a = Grab(red), b = Grab(blue);
    EXPECT_TRUE(Dominant(a.pixel(At(red, 0.1, 0.1, 0.4)), 0));
    EXPECT_TRUE(Dominant(b.pixel(At(blue, -0.1, 0.1, 0.4)), 2));
    EXPECT_TRUE(Background(a.pixel(2, 2)));
    EXPECT_TRUE(Background(b.pixel(b.width() - 3, b.height() - 3)));
    // The background colour is read at every paint.
    ws().settings.BG_Red = 1;
    EXPECT_TRUE(NearColour(Grab(red).pixel(2, 2), 255, 0, 0, 8));
}

TEST_F(SnapshotWindow, ATurnOfTheMainViewTurnsEveryWindowTheSameWay) {
    SnapshotForm* one = Open(1, Atoms({{1.5, 0, 0}}, {&kRed}));
    SnapshotForm* two = Open(2, Atoms({{1.5, 0, 0}}, {&kBlue}));
    const QPoint right = At(one, 1.6, 0.1, 0.3);
    EXPECT_GT(right.x(), one->View()->width() / 2);
    EXPECT_TRUE(Dominant(Grab(one).pixel(right), 0));
    EXPECT_TRUE(Dominant(Grab(two).pixel(right), 2));
    TRotmat& r = ws().viewState.RotationMatrix;
    r[0] = -1;  // half a turn about y: +x goes to the left
    r[10] = -1;
    const QPoint left = At(one, 1.6, 0.1, -0.3);
    EXPECT_LT(left.x(), one->View()->width() / 2);
    const QImage a = Grab(one), b = Grab(two);
    EXPECT_TRUE(Dominant(a.pixel(left), 0));
    EXPECT_TRUE(Dominant(b.pixel(left), 2));
    EXPECT_TRUE(Background(a.pixel(right)));
    EXPECT_TRUE(Background(b.pixel(right)));
    // Turning draws the same mesh again.
    EXPECT_EQ(one->View()->Primitives().SolidMeshBuilds(), 1u);
}

// Orthographic: the box is -h..h in x and y with h = |EyeZdiff + 2| whatever the window's shape,
// so a wide window stretches the molecule sideways.
TEST_F(SnapshotWindow, OrthographicProjectionFollowsTheBoxOfTheZoom) {
    ws().viewState.OrthographicProjection = true;
    ws().session.EyeZdiff = 3;  // h = 5
    SnapshotForm* f = Open(1, Atoms({{2.5, 2.5, 0}, {-2.5, -2.5, 0}}, {&kRed, &kBlue}, 0.4), 300, 150);
    ASSERT_NE(f, nullptr);
    const QImage img = Grab(f);
    const int w = f->View()->width(), h = f->View()->height();
    EXPECT_TRUE(Dominant(img.pixel(int(0.75 * w), int(0.25 * h)), 0));
    EXPECT_TRUE(Dominant(img.pixel(int(0.25 * w), int(0.75 * h)), 2));
    EXPECT_TRUE(Background(img.pixel(w / 2, h / 2)));
    // Back to perspective: the same atoms stand elsewhere.
    ws().viewState.OrthographicProjection = false;
    const QImage persp = Grab(f);
    EXPECT_TRUE(Background(persp.pixel(int(0.75 * w), int(0.25 * h))));
    EXPECT_TRUE(Dominant(persp.pixel(At(f, 2.5, 2.5, 0.35)), 0));
}

TEST_F(SnapshotWindow, HydrogenBondLinesOnlyWhileTheItemIsEnabledAndChecked) {
    Snapshot s = Atoms({{-2, 0, 0}, {2, 0, 0}}, {&kRed, &kRed}, 0.1);
    s.SnapNumHydrogen = 2;
    SizeTable(s.SnapHBondTable, 8, 2);
    s.SnapHBondTable[0] = {1, 9};  // the second column names no atom of this copy
    s.SnapHBondTable[1] = {2, 1};
    ws().settings.H_Bond_Color = {0, 1, 0, 1};
    SnapshotForm* f = Open(1, std::move(s));
    const struct {
        bool enabled, checked, line;
    } cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        ws().menu.ShowHydrogenBonds1.Enabled = c.enabled;
        ws().menu.ShowHydrogenBonds1.Checked = c.checked;
        const QImage img = Grab(f);
        EXPECT_EQ(AnyNear(img, At(f, 0.5, 0, 0), 0, 255, 0), c.line) << c.enabled << c.checked;
    }
}

TEST_F(SnapshotWindow, ColoursBondRadiusAndQualityAreLiveTheRadiiFixed) {
    RGBA element{1, 0, 0, 1};
    FillAtoms(ws().mol, {{-1.5, 0, 0}, {1.5, 0, 0}}, {&element, &element});
    ws().mol.AtomRadius.assign(2, 0.3);
    Molecule& m = ws().mol;
    m.MaxBond = 8;
    m.BondCount = 1;
    SizeTable(m.BondList, 2, 8);
    SizeTable(m.BondAngles, 2, 8);
    m.BondLength.assign(8, 0);
    m.BondList[0][0] = 1, m.BondList[1][0] = 2;
    m.BondAngles[0][0] = 90;  // along +x
    m.BondLength[0] = 3;
    ws().settings.Bond_Color = {1, 1, 0, 1};
    ws().settings.BondRadius = 0.08;
    SnapshotForm* f = Open(1, TakeSnapshot(m));
    m.AtomRadius.assign(2, 1.4);  // another display model after the load: the copy keeps its radii
    QImage img = Grab(f);
    EXPECT_TRUE(Dominant(img.pixel(At(f, -1.5, 0.1, 0.2)), 0));
    EXPECT_TRUE(Background(img.pixel(At(f, -1.5, 0.9, 0))));
    const QRgb bond = img.pixel(At(f, 0.3, 0.02, 0.05));
    EXPECT_GT(qGreen(bond), 60);
    EXPECT_GT(qRed(bond), 60);
    EXPECT_TRUE(Background(img.pixel(At(f, 0.3, 0.18, 0.05))));
    EXPECT_EQ(f->View()->Primitives().SolidMeshBuilds(), 1u);

    element = {0, 0, 1, 1};  // the element's colour record changes
    ws().settings.Bond_Color = {0, 1, 0, 1};
    ws().settings.BondRadius = 0.25;
    img = Grab(f);
    EXPECT_TRUE(Dominant(img.pixel(At(f, -1.5, 0.1, 0.2)), 2));
    EXPECT_TRUE(Dominant(img.pixel(At(f, 0.3, 0.18, 0.05)), 1));
    EXPECT_EQ(f->View()->Primitives().SolidMeshBuilds(), 2u);
}

TEST_F(SnapshotWindow, OnlyOpenWindowsRepaintAfterTheMainView) {
    SnapshotForm* one = Open(1, Atoms({{0, 0, 0}}, {&kRed}));
    SnapshotForm* two = Open(2, Atoms({{0, 0, 0}}, {&kBlue}));
    two->close();
    EXPECT_FALSE(windows->FormIsOpen()[1]);
    EXPECT_TRUE(windows->FormIsOpen()[0]);
    test::PumpEvents();
    const auto before1 = one->Paints(), before2 = two->Paints();
    ws().view.FormPaint();
    test::PumpEvents();
    EXPECT_GT(one->Paints(), before1);
    EXPECT_EQ(two->Paints(), before2);
    windows->CloseAll();
    EXPECT_FALSE(windows->FormIsOpen()[0]);
}

// An empty snapshot (a file no reader took) draws the background only.
TEST_F(SnapshotWindow, AnEmptySnapshotDrawsTheBackground) {
    SnapshotForm* f = Open(3, Snapshot{});
    const QImage img = Grab(f);
    EXPECT_TRUE(Background(img.pixel(img.width() / 2, img.height() / 2)));
}

}  // namespace
}  // namespace vexel
