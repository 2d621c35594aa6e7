// From "Load GAMESS/FMO Output" to the local structure viewers, in the main window, and their
// structures saved as one PDB file.
#include <QApplication>
#include <QImage>

#include <set>
#include <string>
#include <vector>

#include "fmo/ui/LocalStructureTools.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class LocalStructureScenario : public test::MainWindowFixture {
protected:
    // The tools declare no meta-object of their own: found by name.
    LocalStructureTools* Tools() { return static_cast<LocalStructureTools*>(form->findChild<QObject*>("LocalStructureTools")); }
    static bool Reddish(QRgb c) { return qRed(c) > 150 && qGreen(c) < 80 && qBlue(c) < 80; }
    static bool Greenish(QRgb c) { return qGreen(c) > 150 && qRed(c) < 80 && qBlue(c) < 80; }
    static int Count(const QImage& img, bool (*test)(QRgb)) {
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) n += test(img.pixel(x, y));
        return n;
    }
    QImage MainView() {
        test::PumpEvents();
        return form->View->View()->grabFramebuffer();
    }
};

TEST_F(LocalStructureScenario, FragmentsOfAnFmoOutputInTheViewersAndTheMainView) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmo.out");
    Start();
    form->resize(900, 700);
    form->show();
    prompts.AnswerOpen(out);
    Item("LoadFMOoutputout1")->trigger();
    test::PumpEvents();
    ASSERT_EQ(ws().session.NumFrag, 22);
    const int redBefore = Count(MainView(), Reddish);
    Item("LocalStructureViewer1")->trigger();
    LocalStructureTools* tools = Tools();
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(tools->Definer(), nullptr);
    ControlModel& m = tools->Definer()->Controls;
    tools->DefinerWindow()->Handle([](ControlModel& c) { c.UserSelectItem("RadioGroup1", 2); });
    ASSERT_TRUE(ws().session.LSByFragment);
    // Fragment 1 red in the main view, centred in viewer 1.
    EXPECT_GT(Count(MainView(), Reddish), redBefore + 20);
    LocalStructureViewer* one = tools->Viewer(1);
    test::PumpEvents();
    const QImage v1 = one->View->grabFramebuffer();
    EXPECT_FALSE(gltest::NearColour(v1.pixel(v1.width() / 2, v1.height() / 2), 0, 97, 171, 3));
    EXPECT_EQ(m.ItemCount("ComboBox9"), 22);
    // Viewer 2 without "Sync." on waters 11 to 22: green in the main view.
    Item("LocalStructureViewer2")->trigger();
    tools->DefinerWindow()->Handle([](ControlModel& c) {
        c.UserSetChecked("CheckBox4", false);
        c.UserSelectItem("ComboBox11", 10);
        c.UserSelectItem("ComboBox12", 21);
    });
    EXPECT_EQ(tools->ls.LSV_FromFrag[1], 11);
    EXPECT_EQ(tools->ls.LSV_ToFrag[1], 22);
    EXPECT_GT(Count(MainView(), Greenish), 20);
    // "Save LS as PDB": the atoms of both structures in atom order, named after their ranges.
    const std::string saved = test::TempDir() + "/local.pdb";
    prompts.AnswerSave(saved);
    tools->DefinerWindow()->Handle([](ControlModel& c) { c.UserClick("Button7"); });
    EXPECT_EQ(ProposedSaveName(), "5awl-fmo_LS_1_11-22");
    const auto& frag = ws().mol.FMO_Frag;
    std::set<int> members(frag[0].begin(), frag[0].end());
    for (size_t f = 10; f < 22; ++f) members.insert(frag[f].begin(), frag[f].end());
    std::vector<int> serials;
    TStringList lines;
    ASSERT_TRUE(lines.TryLoadFromFile(saved));
    for (const std::string& l : lines)
        if (l.rfind("HETATM", 0) == 0) serials.push_back(StrToInt(Trim(l.substr(6, 5))));
    EXPECT_EQ(serials, std::vector<int>(members.begin(), members.end()));
    // A drag in viewer 2 turns the main view.
    const TQuaternion before = ws().viewState.RotationQuaternion;
    tools->Viewer(2)->FormMouseMove(false, false, false, 10, 10);
    tools->Viewer(2)->FormMouseMove(true, false, false, 60, 10);
    EXPECT_NE(ws().viewState.RotationQuaternion.y, before.y);
    // Closing the definer closes both viewers.
    tools->DefinerWindow()->close();
    test::PumpEvents();
    EXPECT_FALSE(ws().session.LSV1Shown || ws().session.LSV2Shown);
    EXPECT_TRUE(Item("LocalStructureViewer1")->isEnabled());
}

}  // namespace
}  // namespace vexel
