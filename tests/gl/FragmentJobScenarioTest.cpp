// Crambin fragmented by the FMO 5.5 panel, fragment 10 in viewer 1: a charge edit, an active
// fragment with its polarizable buffer shown green, and one "Single Fragment" job with a
// stand-in rungms that moves the free atoms, all through the main window.
#include <sys/stat.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fmo/ui/ControlPanel55.h"
#include "fmo/ui/LocalStructureTools.h"
#include "tests/fmo/StandInRungms.h"
#include "tests/gl/GlTestSupport.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class FragmentJobScenario : public test::MainWindowFixture {
protected:
    LocalStructureTools* Tools() { return static_cast<LocalStructureTools*>(form->findChild<QObject*>("LocalStructureTools")); }
    static int Greenish(const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); y += 2)
            for (int x = 0; x < img.width(); x += 2) {
                const QRgb c = img.pixel(x, y);
                n += qGreen(c) > 150 && qRed(c) < 80 && qBlue(c) < 80;
            }
        return n;
    }
    int Logged(const std::string& line) {
        int n = 0;
        for (const std::string& l : ws().log.Lines()) n += l == line;
        return n;
    }
};

TEST_F(FragmentJobScenario, ChargeBufferAndSingleFragmentJobOnCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    Start();
    form->resize(900, 700);
    form->show();
    // The GAMESS (US) folder with its executable and the stand-in beside it.
    const std::string job = test::TempDir() + "/gamess";
    std::filesystem::create_directories(job);
    test::WriteTempFile(job + "/gamess.00.x", "");
    test::WriteTempFile(job + "/rungms", test::FragmentStandInRungms(test::RealOutput("gamess-us-2017/dvb_sp.out")));
    ::chmod((job + "/rungms").c_str(), 0755);
    ws().settings.WinGamessBase = job;
    ws().settings.WinGamessExeName = "gamess.00.x";
    ws().globals.WinGamessExeVer = "00";
    form->CommandLineWakeUp(test::WriteTempFile("1crn-noTER.pdb", test::WithoutTerLines(pdb)));
    Item("FMOInput1")->trigger();
    TForm156* panel = Window<TForm156>("Form156");
    ASSERT_NE(panel, nullptr);
    panel->Button7->click();
    panel->Button4->click();
    panel->Button3->click();
    test::PumpEvents();
    ASSERT_EQ(ws().session.NumFrag, 43);

    Item("LocalStructureViewer1")->trigger();
    LocalStructureTools* tools = Tools();
    ASSERT_NE(tools, nullptr);
    TForm105* definer = tools->DefinerWindow();
    definer->Handle([](ControlModel& c) {
        c.UserSelectItem("RadioGroup1", 2);
        c.UserSelectItem("ComboBox9", 9);
    });
    ASSERT_EQ(tools->ls.LSV_FromFrag[0], 10);
    // A charge of 0 for arg010.
    definer->Handle([](ControlModel& c) {
        c.UserSetText("Edit1", "0");
        c.UserClick("Button1");
    });
    EXPECT_EQ(Logged("Fragment  #10 : Charge was Modified"), 1);
    EXPECT_EQ(ws().fmo.FMO_Charge[9], 0);
    // Active, and the buffer around it: green atoms in viewer 1 once it shows fragments 9 to 11.
    definer->Handle([](ControlModel& c) {
        c.UserSetText("Edit9", "1");
        c.UserClick("Button8");
        c.UserClick("Button10");
        c.UserSetChecked("CheckBox2", false);
        c.UserSelectItem("ComboBox9", 8);
        c.UserSelectItem("ComboBox10", 10);
    });
    EXPECT_TRUE(ws().fmo.FMO_TwoLayer);
    EXPECT_EQ(ws().fmo.FMO_FragLayer[8], 2);
    EXPECT_EQ(ws().fmo.FMO_FragLayer[10], 2);
    test::PumpEvents();
    LocalStructureViewer* one = tools->Viewer(1);
    ASSERT_NE(one, nullptr);
    const int green = Greenish(one->View->grabFramebuffer());
    EXPECT_GT(green, 20);
    definer->Handle([](ControlModel& c) { c.UserSetChecked("CheckBox14", false); });  // buffer in normal colours
    test::PumpEvents();
    EXPECT_LT(Greenish(one->View->grabFramebuffer()), green / 4);
    definer->Handle([](ControlModel& c) { c.UserSetChecked("CheckBox14", true); });
    // Back to fragment 10 alone, the panel shown, "Single Fragment".
    definer->Handle([](ControlModel& c) {
        c.UserSetChecked("CheckBox2", true);
        c.UserSelectItem("ComboBox9", 9);
        c.UserSetText("Edit1", "1");
        c.UserSetChecked("CheckBox15", true);
    });
    TForm150* opt = tools->OptimizerWindow();
    ASSERT_NE(opt, nullptr);
    EXPECT_TRUE(opt->isVisible());
    auto* execute = opt->findChild<QPushButton*>("Button4");
    ASSERT_NE(execute, nullptr);
    ASSERT_TRUE(execute->isEnabled());
    const std::vector<double> before = ws().mol.AtomX;
    execute->click();
    test::PumpEvents();
    EXPECT_EQ(Logged("*** Exit code of the job : 0 ***"), 1);
    EXPECT_EQ(Logged("*** Equilibrium Geometry Located ***"), 1);
    EXPECT_EQ(tools->Optimizer()->job.LSFragmentAtoms.Count(), 2);  // two cap hydrogens
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) moved += std::fabs(ws().mol.AtomX[i] - before[i] - 0.5) < 1e-3;
    EXPECT_GT(moved, 0);
    EXPECT_FALSE(ws().gamess.JobRunning);
    EXPECT_TRUE(execute->isEnabled());
    opt->move(321, 234);
    definer->close();
    test::PumpEvents();
    EXPECT_EQ(tools->OptimizerWindow(), nullptr);
    // The panel's place is kept for the next definer.
    ASSERT_TRUE(ws().ini.WinPosIni);
    EXPECT_NE(ws().ini.WinPosIni->ReadInteger("Form150", "F150_T", -1), -1);
    EXPECT_NE(ws().ini.WinPosIni->ReadInteger("Form150", "F150_L", -1), -1);
}

}  // namespace
}  // namespace vexel
