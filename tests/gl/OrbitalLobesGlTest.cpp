// One orbital of divinylbenzene's output computed by the GAMESS molecular orbital viewer and drawn
// in the main view as mesh, as points and as marbles, in the two phase colours.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPushButton>
#include <QScrollBar>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "app/ui/MainViewPanel.h"
#include "mogrid/ui/OrbitalViewerForm.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using namespace gltest;

class OrbitalLobesGl : public test::StartedMainWindow {
protected:
    // How many of (at most 200 of) the points show a colour of the phase near their place.
    int Shown(const QImage& img, const std::vector<double>& x, const std::vector<double>& y,
              const std::vector<double>& z, const std::function<bool(QRgb)>& phase) {
        MainGLView* view = form->View->View();
        const size_t n = std::min({x.size(), y.size(), z.size()});
        const size_t stride = std::max<size_t>(1, n / 200);
        int shown = 0;
        for (size_t k = 0; k < n; k += stride) {
            double wx, wy, depth;
            if (!ProjectToWindow(view->CurrentProjection(), view->CurrentModelView(), view->width(), view->height(),
                                 x[k], y[k], z[k], wx, wy, depth))
                continue;
            const QPoint at(int(std::floor(wx)), int(std::floor(wy)));
            bool hit = false;
            for (int dy = -2; dy <= 2 && !hit; ++dy)
                for (int dx = -2; dx <= 2 && !hit; ++dx)
                    hit = img.valid(at + QPoint(dx, dy)) && phase(img.pixel(at + QPoint(dx, dy)));
            shown += hit;
        }
        return shown;
    }
};

// The phase colours (1, 0, 0.5) and (0, 0, 0.5), lit, blended or plain; the background is
// (0, 97, 171), the atoms grey and white.
bool PositivePhase(QRgb c) { return qRed(c) > qGreen(c) + 60 && qBlue(c) > 40; }
bool NegativePhase(QRgb c) { return qBlue(c) > qRed(c) + 50 && qGreen(c) < 70 && qBlue(c) > 60; }

TEST_F(OrbitalLobesGl, HighestOccupiedOrbitalAsMeshPointsAndMarbles) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_gopt_a.out");
    form->resize(700, 600);
    form->show();
    test::PumpEvents();
    Workspace& w = ws();
    // As a first start loads it: the model shows the symmetry-unique atoms only, the lobes cover
    // the whole molecule.
    ASSERT_TRUE(w.menu.ShowOnlySymmetryUniqueforGAMESS1.Checked);
    prompts.AnswerOpen(path);
    form->ItemClicked("LoadNewGamessOutput");
    ASSERT_EQ(w.mol.MaxAtmNum, 10) << w.log.Text();
    form->ItemClicked("GAMESSMOViewer1");
    auto* v = Window<TForm167>("Form167");
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->ScrollBar1->value(), 35);
    v->Button1->click();
    const SessionState& s = w.session;
    ASSERT_TRUE(s.MOLobesReady) << (prompts.Messages().empty() ? "" : prompts.Messages().back());
    ASSERT_TRUE(s.ShowMOMesh);
    ASSERT_GT(s.MOPosMeshCount, 0);
    ASSERT_GT(s.MONegMeshCount, 0);

    struct Style {
        const char* name;
        std::function<void()> choose;
    };
    const std::vector<Style> styles = {
        {"mesh", [] {}},
        {"points", [v] {
             v->CheckBox3->setChecked(false);
             v->CheckBox2->setChecked(true);
         }},
        {"marbles", [v] { v->CheckBox1->setChecked(true); }},
    };
    MainGLView* view = form->View->View();
    for (const Style& style : styles) {
        SCOPED_TRACE(style.name);
        style.choose();
        view->update();
        test::PumpEvents();
        const QImage img = view->grabFramebuffer();
        if (const char* dir = std::getenv("VEXEL_SAVE_PNG")) img.save(QString(dir) + "/OrbitalLobes-" + style.name + ".png");
        ASSERT_FALSE(img.isNull());
        const int positive = Shown(img, s.MOPosDotX, s.MOPosDotY, s.MOPosDotZ, PositivePhase);
        const int negative = Shown(img, s.MONegDotX, s.MONegDotY, s.MONegDotZ, NegativePhase);
        EXPECT_GT(positive, 20);
        EXPECT_GT(negative, 20);
        // Neither colour far from the lobes: the corner of the view shows the background.
        EXPECT_TRUE(NearColour(img.pixel(3, 3), 0, 97, 171, 10));
    }

    // Close: the lobes leave the view.
    v->Button2->click();
    test::ProcessDeletes();
    view->update();
    test::PumpEvents();
    const QImage after = view->grabFramebuffer();
    EXPECT_LT(Shown(after, s.MOPosDotX, s.MOPosDotY, s.MOPosDotZ, PositivePhase), 3);
}

}  // namespace
}  // namespace vexel
