/*
 * Gives OpenGL tests one shared application, a bondless molecule and a shown view to measure. A
 * test fills the fixture's workspace with FillAtoms, turns a model point into a window position
 * with Project, then reads the pixel there from Grab or passes the position to PickAt. The
 * workspace is the shared state: the panel is built on it, and picks pass their input through it.
 */
#pragma once
// What the OpenGL tests share: the application, a model of loose atoms, a main view of fixed size
// with grab, projection and pick helpers, and colour comparisons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "app/Workspace.h"
#include "app/ui/MainViewPanel.h"
#include "platform/Prompts.h"

namespace vexel {
namespace gltest {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "gl_tests";
    // Static because QApplication keeps references to argc and argv for as long as it lives.
    static char* argv[] = {name, nullptr};
    // As the program does: every OpenGL window in one context group.
    if (!QApplication::instance()) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Runs once, after the attribute above, which Qt requires before the application is
    // constructed. If an application already exists, app stays null and that instance is returned.
    static QApplication* app = QApplication::instance() ? nullptr : new QApplication(argc, argv);
    return app ? *app : *static_cast<QApplication*>(QApplication::instance());
}

inline const RGBA kRed{1, 0, 0, 1};
inline const RGBA kBlue{0, 0, 1, 1};

// A model of atoms at the given places, without bonds.
inline void FillAtoms(Molecule& m, const std::vector<TPoint3>& places, const std::vector<const RGBA*>& colours) {
    const size_t n = places.size();
    m.MaxAtmNum = int(n);
    m.AtomX.clear();
    m.AtomY.clear();
    m.AtomZ.clear();
    for (const TPoint3& p : places) {
        m.AtomX.push_back(p.x);
        m.AtomY.push_back(p.y);
        m.AtomZ.push_back(p.z);
    }
    m.AtomRadius.assign(n, 0.5);
    // Takes its length from colours, not from n, so callers must pass one colour per place.
    m.AtomColor.assign(colours.begin(), colours.end());
    m.AtomSymbol.assign(n, "C");
    m.AtomSerial.clear();
    for (size_t i = 0; i < n; ++i) m.AtomSerial.push_back(int(i + 1));
    m.AtomLabelVisible.assign(n, true);
    m.BondCount = 0;
}

class MainViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        ws.prompts = &prompts;
        panel = std::make_unique<MainViewPanel>(ws);
        panel->resize(340, 300);
        panel->show();
        // Lets the show and resize events arrive before a test grabs or projects.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
    }

    QImage Grab() {
        QImage img = panel->View()->grabFramebuffer();
        // Named after the test alone, so a later grab in the same test overwrites the earlier
        // image.
        if (const char* dir = std::getenv("VEXEL_SAVE_PNG")) {
            img.save(QString(dir) + "/" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png");
        }
        return img;
    }

    // Window position of a model point in the view.
    QPoint Project(double x, double y, double z) {
        MainGLView* v = panel->View();
        double wx, wy, depth;
        EXPECT_TRUE(ProjectToWindow(v->CurrentProjection(), v->CurrentModelView(), v->width(), v->height(), x, y, z,
                                    wx, wy, depth));
        // floor before the cast keeps positions left of or above the view negative: -0.3 gives -1,
        // where the cast alone would give 0.
        return QPoint(int(std::floor(wx)), int(std::floor(wy)));
    }

    int PickAt(QPoint p) {
        ws.viewState.MousePosX = p.x();
        ws.viewState.MousePosY = p.y();
        // Set just for this call, so later drawing is not taken for a pick.
        ws.viewState.PickPass = true;
        const int hit = panel->View()->GetSelectBufferHit();
        ws.viewState.PickPass = false;
        return hit;
    }

    Workspace ws;
    ScriptedPrompts prompts;
    // Declared last, so destroyed first, while ws and prompts still exist.
    std::unique_ptr<MainViewPanel> panel;
};

inline bool NearColour(QRgb c, int r, int g, int b, int tolerance) {
    return std::abs(qRed(c) - r) <= tolerance && std::abs(qGreen(c) - g) <= tolerance &&
           std::abs(qBlue(c) - b) <= tolerance;
}

inline bool AnyNear(const QImage& img, QPoint at, int r, int g, int b) {
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            // Points outside the image are skipped, so a position at the edge is allowed; with
            // tolerance 40, a wanted 255 accepts 215 and up.
            if (img.valid(p) && NearColour(img.pixel(p), r, g, b, 40)) return true;
        }
    return false;
}

}  // namespace gltest
}  // namespace vexel
