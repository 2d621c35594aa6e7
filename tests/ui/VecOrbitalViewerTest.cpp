// "$VEC/Molecular Orbital Viewer": opened from the orbitals of a GAMESS punch file, its look, the
// read-outs of a UHF set, a run on the second engine, and the close by a new model.
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/ui/OrbitalViewerForm.h"
#include "platform/Paths.h"
#include "results/CubeGrid.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

class VecOrbitalViewer : public test::StartedMainWindow {
protected:
    // The orbitals of a punch file through "Punch ( *.pun/*.dat ) for $VEC/Molecular Orbitals".
    void LoadPunch(const std::string& path) {
        prompts.AnswerOpen(path);
        form->ItemClicked("LoadNewGAMESSPunchpunforMolecularOrbitals1");
        ASSERT_TRUE(ws().log.Contains("Extraction of $VEC : Done")) << ws().log.Text();
    }
    TForm22* Open() {
        form->ItemClicked("MolecularOrbitalViewer1");
        return Window<TForm22>("Form22");
    }
    // One orbital at the viewer's defaults (8 points per Angstrom, limit 2) on an engine.
    static MOGridRun RunOn(MOGridEngine& engine, Workspace& w, int32_t orbital, Log& log) {
        OrbitalRunRequest request;
        request.orbital = orbital;
        SessionState lobes;
        const OrbitalRunOutcome out = engine.RunOrbital(request, w.results.orbitals, w.mol, lobes, log, {});
        EXPECT_TRUE(out.done) << out.message;
        return out.done ? engine.LastRun() : MOGridRun{};
    }
};

TEST_F(VecOrbitalViewer, OpensOnThePunchOrbitalsDrawsTheirLobesAndClosesOnANewModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_gopt_a.dat");
    LoadPunch(punch);
    Workspace& w = ws();
    ASSERT_EQ(w.results.orbitals.BasisSet, "STO3");
    ASSERT_TRUE(ItemEnabled("MolecularOrbitalViewer1"));
    TForm22* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), "$VEC/Molecular Orbital Viewer");
    EXPECT_EQ(v->size(), QSize(335, 387));
    EXPECT_EQ(v->palette().color(QPalette::Window), QColor(128, 128, 128));
    EXPECT_EQ(v->Label10->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_EQ(v->Label8->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(v->Label4->palette().color(QPalette::WindowText), QColor(Qt::red));
    // Every control still lies inside the shorter window.
    for (QWidget* c : v->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_LE(c->geometry().bottom(), 387) << c->objectName().toStdString();
    EXPECT_EQ(v->Label4->text(), "cf. HOMO: #35");
    EXPECT_EQ(v->ScrollBar1->minimum(), 1);
    EXPECT_EQ(v->ScrollBar1->maximum(), 60);
    EXPECT_EQ(v->Label6->text(), "Hartrees");
    EXPECT_TRUE(w.session.VecMOViewerOpen);
    EXPECT_FALSE(ItemEnabled("MolecularOrbitalViewer1"));
    EXPECT_TRUE(ItemEnabled("MOProperties"));

    // The GAMESS viewer may be open beside it, on its own engine.
    w.log.Clear();
    v->Button1->click();
    EXPECT_TRUE(w.session.MOLobesReady);
    EXPECT_EQ(w.session.MOLobesSource, 2);
    EXPECT_FALSE(w.session.MOPosDotX.empty());
    EXPECT_FALSE(w.session.MONegDotX.empty());
    EXPECT_EQ(w.vecEngine.LastRun().row, 34);
    EXPECT_TRUE(w.gamessEngine.LastRun().MOGrid.empty());
    EXPECT_TRUE(v->Button1->isEnabled());
    EXPECT_FALSE(v->Button3->isEnabled());  // not a semi-empirical set
    EXPECT_FALSE(v->Button4->isEnabled());
    // One 2sp build (carbon) and each of the ten hydrogens stamped.
    const std::vector<std::string>& lines = w.log.Entries();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GR : 0.125"), 11);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "GPPA : 16"), 10);
    EXPECT_EQ(lines.front(), "GR : 0.125");

    // A new model closes the window through its hook and takes the lobes away.
    const std::string water = test::WriteTempFile("water.xyz", "3\nwater\nO 0 0 0\nH 0.76 0.59 0\nH -0.76 0.59 0\n");
    form->DropFiles({water});
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm22>("Form22"), nullptr);
    EXPECT_FALSE(w.session.VecMOViewerOpen);
    EXPECT_FALSE(w.session.MOLobesReady);
}

// A punch file keeps no energies: the beta orbitals are numbered from NumMO on.
TEST_F(VecOrbitalViewer, UnrestrictedPunchSetNumbersItsBetaOrbitals) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_un_sp.dat");
    LoadPunch(punch);
    ASSERT_TRUE(ws().results.orbitals.IsUHF);
    TForm22* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Label4->text(), "cf. Alpha SOMO: #35");
    EXPECT_EQ(v->ScrollBar1->maximum(), 120);
    v->ScrollBar1->setValue(61);
    EXPECT_EQ(v->Edit1->text(), "-1");
    v->ScrollBar1->setValue(60);
    EXPECT_EQ(v->Edit1->text(), "60");
    v->Button2->click();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm22>("Form22"), nullptr);
    EXPECT_TRUE(ItemEnabled("MolecularOrbitalViewer1"));
    EXPECT_FALSE(ws().session.VecMOViewerOpen);
}

// The $VEC viewer takes a typed beta orbital as its box shows it: -2 is position NumMO + 2.
TEST_F(VecOrbitalViewer, TypedBetaOrbitalIsTheOneDrawn) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_un_sp.dat");
    LoadPunch(punch);
    TForm22* v = Open();
    ASSERT_NE(v, nullptr);
    v->Edit1->setText("-2");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(v->Edit1, &press);
    EXPECT_EQ(v->ScrollBar1->value(), 62);
    EXPECT_EQ(v->Edit1->text(), "-2");
    ws().log.Clear();
    v->Edit1->setText("-70");
    v->Button1->click();
    EXPECT_TRUE(ws().log.Contains("### MO #-70 is not held; MO #-60 is taken.")) << ws().log.Text();
    ASSERT_TRUE(ws().session.MOLobesReady) << ws().log.Text();
    EXPECT_EQ(ws().vecEngine.LastRun().row, 119);
    EXPECT_EQ(v->Edit1->text(), "-60");
}

// A typed 0 is no orbital: it is taken as alpha orbital 1, with the Worksheet told, not as the
// first beta orbital that follows the alpha set in the scroll range.
TEST_F(VecOrbitalViewer, TypedZeroIsTheFirstAlphaOrbital) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_un_sp.dat");
    LoadPunch(punch);
    TForm22* v = Open();
    ASSERT_NE(v, nullptr);
    ws().log.Clear();
    v->Edit1->setText("0");
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    QApplication::sendEvent(v->Edit1, &press);
    EXPECT_EQ(v->ScrollBar1->value(), 1);
    EXPECT_EQ(v->Edit1->text(), "1");
    EXPECT_TRUE(ws().log.Contains("### MO #0 is not held; MO #1 is taken.")) << ws().log.Text();
}

// An MP2 or CIS run punches its natural orbitals after the SCF orbitals. They have no orbital
// energies, so the SCF orbitals, whose energies the output prints, are read and the Worksheet
// names the group; a punch file with natural orbitals alone shows them without energies or HOMO.
TEST_F(VecOrbitalViewer, NaturalOrbitalsGiveWayToTheScfOrbitals) {
    struct Case {
        const char* punch;
        const char* output;
        const char* naturalLine;
    };
    const std::vector<Case> cases = {
        {"gamess-us-2017/water_mp2.dat", "gamess-us-2017/water_mp2.out",
         "*** The last $VEC group (line 40, MP2 NATURAL ORBITALS, E(MP2)=      -75.0022821133) holds natural "
         "orbitals. ***"},
        {"gamess-us-2017/water_cis_dets.dat", "gamess-us-2017/water_cis_dets.out",
         "*** The last $VEC group (line 93, CIS NATURAL ORBITALS, E(CIS)=      -74.5903204319  EXCITED STATE     1) "
         "holds natural orbitals. ***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.punch);
        VEXEL_REQUIRE_REAL_OUTPUT(punch, c.punch);
        VEXEL_REQUIRE_REAL_OUTPUT(output, c.output);
        ws().log.Clear();
        LoadPunch(punch);
        const OrbitalSet& o = ws().results.orbitals;
        EXPECT_TRUE(ws().log.Contains(c.naturalLine)) << ws().log.Text();
        bool named = false;
        for (const std::string& e : ws().log.Entries())
            named = named || e.rfind("$VEC group read : line 17, --- CLOSED SHELL ORBITALS --- GENERATED AT", 0) == 0;
        EXPECT_TRUE(named) << ws().log.Text();
        ASSERT_EQ(o.MOCoef.size(), 7u);
        EXPECT_DOUBLE_EQ(o.MOCoef[0][0], 0.994202990);  // the SCF orbital, as the output prints it
        EXPECT_FALSE(o.NaturalOrbitals);
        TForm22* v = Open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Label4->text(), "cf. HOMO: #5");
        EXPECT_EQ(v->Edit4->text(), "-0.3882");
        v->close();
        test::ProcessDeletes();

        // The same run with the SCF group taken out of the punch file.
        TStringList lines;
        lines.LoadFromFile(punch);
        TStringList natural;
        bool inScf = false;
        for (int i = 0; i < lines.Count(); ++i) {
            if (lines[i].rfind("--- CLOSED SHELL ORBITALS", 0) == 0) inScf = true;
            if (!inScf) natural.Add(lines[i]);
            if (inScf && lines[i].find("$END") != std::string::npos) inScf = false;
        }
        ASSERT_LT(natural.Count(), lines.Count());
        const std::string dir = test::TempDir() + "/natural" + std::to_string(&c - cases.data()) + "/";
        ForceDirectories(dir);
        const std::string base = ChangeFileExt(ExtractFileName(punch), "");
        natural.SaveToFile(dir + base + ".dat", LineBreak::LF);
        TStringList out;
        out.LoadFromFile(output);
        out.SaveToFile(dir + base + ".out", LineBreak::LF);
        ws().log.Clear();
        LoadPunch(dir + base + ".dat");
        EXPECT_TRUE(ws().log.Contains("*** The punch file holds no other orbitals: the natural orbitals are shown, "
                                      "without orbital energies and HOMO. ***"))
            << ws().log.Text();
        EXPECT_TRUE(o.NaturalOrbitals);
        EXPECT_TRUE(o.MOEnergy.empty());
        v = Open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Label4->text(), "");
        EXPECT_EQ(v->Edit4->text(), "---");
        EXPECT_EQ(v->Edit5->text(), "---");
        v->ScrollBar1->setValue(2);
        EXPECT_EQ(v->Edit4->text(), "---");
        v->close();
        test::ProcessDeletes();
    }
}

// The same orbital from the output through the first engine ("STO-3G") and from the punch file
// through the second ("STO3"): both runs end at E(RHF) = -382.0506677654.
TEST_F(VecOrbitalViewer, OutputAndPunchOfOneRunGiveTheSameOrbital) {
    VEXEL_REQUIRE_REAL_OUTPUT(output, "gamess-us-2017/dvb_gopt_a.out");
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/dvb_gopt_a.dat");
    Workspace& w = ws();
    if (w.menu.ShowOnlySymmetryUniqueforGAMESS1.Checked) form->ItemClicked("ShowOnlySymmetryUniqueforGAMESS1");
    prompts.AnswerOpen(output);
    form->ItemClicked("LoadNewGamessOutput");
    ASSERT_EQ(w.results.orbitals.BasisSet, "STO-3G");
    Log log;
    const MOGridRun first = RunOn(w.gamessEngine, w, 35, log);
    LoadPunch(punch);
    const MOGridRun second = RunOn(w.vecEngine, w, 35, log);
    ASSERT_FALSE(first.MOGrid.empty());
    ASSERT_EQ(second.MOGrid.size(), first.MOGrid.size());
    EXPECT_EQ(second.frame.GridXmin, first.frame.GridXmin);
    EXPECT_EQ(second.frame.GridYmin, first.frame.GridYmin);
    EXPECT_EQ(second.frame.GridZmin, first.frame.GridZmin);
    double largest = 0.0, largestValue = 0.0;
    for (size_t n = 0; n < first.MOGrid.size(); ++n) {
        largest = std::max(largest, std::fabs(first.MOGrid[n] - second.MOGrid[n]));
        largestValue = std::max(largestValue, std::fabs(first.MOGrid[n]));
    }
    EXPECT_GT(largestValue, 0.05);
    EXPECT_LE(largest, 1e-4);
}

// A MOPAC output's window of orbitals 7 to 22: energies in eV, the lobes of orbital 11, and a
// density refused because the window does not hold orbitals 1 to 6.
TEST_F(VecOrbitalViewer, MopacWindowOpensInElectronVoltsAndRefusesItsDensity) {
    VEXEL_REQUIRE_REAL_OUTPUT(output, "mopac-22/benzene_am1_vectors.out");
    prompts.AnswerOpen(output);
    form->ItemClicked("LoadMOPACOutputforOptimizedGeometry1");
    ASSERT_TRUE(ws().results.orbitals.MopacMOSet) << ws().log.Text();
    TForm22* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ScrollBar1->minimum(), 7);
    EXPECT_EQ(v->ScrollBar1->maximum(), 22);
    EXPECT_EQ(v->Label4->text(), "cf. HOMO: #15");
    EXPECT_EQ(v->Label6->text(), "eV");
    EXPECT_NEAR(v->Edit4->text().toDouble(), -9.659, 5e-4);
    v->ScrollBar1->setValue(11);
    v->Button1->click();
    EXPECT_TRUE(ws().session.MOLobesReady);
    EXPECT_EQ(ws().vecEngine.LastRun().row, 4);
    EXPECT_TRUE(v->Button3->isEnabled());
    EXPECT_FALSE(v->Button4->isEnabled());
    const size_t asked = prompts.Messages().size();
    v->Button3->click();
    ASSERT_EQ(prompts.Messages().size(), asked + 1);
    EXPECT_NE(prompts.Messages().back().find("7 to 22"), std::string::npos) << prompts.Messages().back();
    EXPECT_FALSE(ws().results.cube.ElDensReady);
    EXPECT_FALSE(v->Button4->isEnabled());
}

// The PM6 cation: beta orbitals after the ten alpha ones, its density shown and saved.
TEST_F(VecOrbitalViewer, UnrestrictedMopacSetRunsItsDensityAndSavesIt) {
    VEXEL_REQUIRE_REAL_OUTPUT(output, "mopac-22/h2co_pm6_uhf_cation.out");
    prompts.AnswerOpen(output);
    form->ItemClicked("LoadMOPACOutputforOptimizedGeometry1");
    TForm22* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ScrollBar1->minimum(), 1);
    EXPECT_EQ(v->ScrollBar1->maximum(), 20);
    v->ScrollBar1->setValue(11);
    EXPECT_EQ(v->Edit1->text(), "-1");
    v->Button1->click();
    ASSERT_TRUE(v->Button3->isEnabled());
    v->Button3->click();
    EXPECT_TRUE(ws().results.cube.ElDensReady);
    EXPECT_FALSE(ws().results.cube.ElPotReady);
    EXPECT_EQ(ws().results.cube.DisplayDensitySource, CubeGrid::DensitySource::SecondEngine);
    EXPECT_TRUE(ItemEnabled("ElDensandElPot1"));
    EXPECT_TRUE(ItemEnabled("IsosurfaceProperties1"));
    ASSERT_TRUE(v->Button4->isEnabled());
    v->Button4->click();
    EXPECT_TRUE(FileExists("CalcElDens.txt"));
    EXPECT_TRUE(ws().log.Contains("Calculated ElDens has been saved to 'CalcElDens.txt'"));
    // Closing takes the density viewer's item away; the published grid stays.
    v->Button2->click();
    test::ProcessDeletes();
    EXPECT_FALSE(ItemEnabled("ElDensandElPot1"));
    EXPECT_TRUE(ws().results.cube.ElDensReady);
}

// A MINI punch file without its output: no energies, no electron count, so no HOMO hint; the
// O pz orbital is drawn and each hydrogen stamped logs its grid.
TEST_F(VecOrbitalViewer, MiniPunchFileOpensAtTheFirstOrbitalAndDrawsOxygenPz) {
    LoadPunch(test::OwnFixture("mogrid/water_mini.dat"));
    ASSERT_EQ(ws().results.orbitals.BasisSet, "MINI");
    TForm22* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ScrollBar1->value(), 1);
    EXPECT_EQ(v->Label4->text(), "");
    EXPECT_EQ(v->ScrollBar1->maximum(), 7);
    v->ScrollBar1->setValue(5);
    ws().log.Clear();
    v->Button1->click();
    EXPECT_TRUE(ws().session.MOLobesReady);
    EXPECT_EQ(ws().log.Entries(), (std::vector<std::string>{"GPPA : 16", "GR : 0.125", "GPPA : 16", "GR : 0.125"}));
    // O pz: one lobe above the molecule's plane and one below.
    for (double z : ws().session.MOPosDotZ) EXPECT_NE(z, 0.0);
    ASSERT_FALSE(ws().session.MOPosDotZ.empty());
    const bool up = ws().session.MOPosDotZ.front() > 0;
    for (double z : ws().session.MOPosDotZ) EXPECT_EQ(z > 0, up);
    for (double z : ws().session.MONegDotZ) EXPECT_EQ(z > 0, !up);
    EXPECT_FALSE(v->Button3->isEnabled());
}

}  // namespace
}  // namespace vexel
