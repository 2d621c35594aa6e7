// The "Closely Located Atoms Viewer" draws the last search centred on its reference atom.
#include "edit/ui/CloselyLocatedAtomsWindows.h"
#include "tests/gl/GlTestSupport.h"

namespace vexel {
namespace {

TEST(CloselyLocatedViewer, ReferenceAtomSitsInTheMiddleAndFoundAtomsBesideIt) {
    gltest::App();
    Workspace ws;
    ScriptedPrompts prompts;
    ws.prompts = &prompts;
    // Far from the origin: the viewer shows the atoms relative to the reference atom.
    gltest::FillAtoms(ws.mol, {{10, 10, 10}, {11.5, 10, 10}, {30, 10, 10}}, {&gltest::kRed, &gltest::kBlue, &gltest::kBlue});
    TForm122 viewer(ws);
    viewer.CLAShowLabels = false;
    viewer.resize(360, 360);
    viewer.show();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    viewer.RefreshCLA(FindCloselyLocatedAtoms(ws.mol, "1", 3.0, true));
    ASSERT_EQ(viewer.Shown.CLAAtomList, (std::vector<int32_t>{2, 1}));
    const QImage img = viewer.grabFramebuffer();
    const QPoint centre(img.width() / 2, img.height() / 2);
    const QRgb c = img.pixel(centre);
    EXPECT_GT(qRed(c), 100) << std::hex << c;
    EXPECT_LT(qBlue(c), 80) << std::hex << c;
    bool blueRight = false;
    for (int x = centre.x() + 40; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, centre.y());
        blueRight = blueRight || (qBlue(p) > 120 && qRed(p) < 60 && qGreen(p) < 60);
    }
    EXPECT_TRUE(blueRight);
    // The far atom is not shown: the left half is background.
    const QRgb left = img.pixel(30, centre.y());
    EXPECT_TRUE(gltest::NearColour(left, 0, int(0.38 * 255), int(0.67 * 255), 10)) << std::hex << left;
}

}  // namespace
}  // namespace vexel
