// "GAMESS Molecular Orbital Viewer": its controls at creation, the slider texts and display boxes,
// the opening from a loaded output, "Close", refused runs, and closes and loads during a run.
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/IsoSurfaceExtraction.h"
#include "app/ui/MainForm.h"
#include "mogrid/MOGridEngine.h"
#include "mogrid/ui/OrbitalViewerForm.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/PunchDensityGrids.h"
#include "tests/support/AtomModel.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// The window on a workspace of its own, without a main window.
class OrbitalViewerAlone : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        test::EnsureApp();
        ws.prompts = &prompts;
        ws.view.FormPaint = [this] { ++repaints; };
        viewer = std::make_unique<TForm167>(ws, ws.gamessEngine, OrbitalViewerHooks{}, nullptr);
        viewer->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    void TearDown() override {
        viewer.reset();
        InOwnFolder::TearDown();
    }
    Workspace ws;
    ScriptedPrompts prompts;
    int repaints = 0;
    std::unique_ptr<TForm167> viewer;
};

TEST_F(OrbitalViewerAlone, ControlsAtCreation) {
    TForm167& w = *viewer;
    EXPECT_EQ(w.windowTitle(), "GAMESS Molecular Orbital Viewer");
    EXPECT_EQ(w.objectName(), "Form167");
    EXPECT_EQ(w.size(), QSize(333, 403));
    struct Text {
        QWidget* control;
        const char* text;
    };
    auto textOf = [](QWidget* c) -> QString {
        if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
        if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
        if (auto* x = qobject_cast<QComboBox*>(c)) return x->currentText();
        return "?";
    };
    for (const Text& t : std::vector<Text>{
             {w.Label1, "Molecular Orbital #"},
             {w.Edit1, ""},
             {w.Label4, "cf. HOMO : # "},
             {w.Label8, "Symmetry"},
             {w.Edit5, ""},
             {w.Label5, "MO Energy "},
             {w.Edit4, ""},
             {w.Label6, "Hartrees"},
             {w.Label7, "--- Negative MO # :  Beta orbitals of UHF calculation ---"},
             {w.Label2, "Isosurface Value"},
             {w.Edit2, ""},
             {w.RadioButton1, "x 1"},
             {w.RadioButton2, "x 1/10"},
             {w.RadioButton3, "x 1/100"},
             {w.Label3, "Surface Thickness"},
             {w.Edit3, ""},
             {w.CheckBox2, "Point Size = 2 at Mesh Nodes"},
             {w.CheckBox3, "Mesh surface"},
             {w.CheckBox1, "Marbled surface"},
             {w.Label12, "Grid Limit"},
             {w.ComboBox2, "2"},
             {w.Label10, "Grid Points per Angstrom"},
             {w.ComboBox1, "8"},
             {w.Label11, "Mesh Criterion"},
             {w.Edit6, "2.5"},
             {w.Button1, "Calculate MO Lobe and Show"},
             {w.Button2, "Close"},
             {w.Label9, "The below buttons are enabled only for semiempirical MOs."},
             {w.Button3, "Calculate Electron Density with Semiempirical MO"},
             {w.Button4, "Save calculated ElDens to 'CalcElDens.txt'"},
         })
        EXPECT_EQ(textOf(t.control), t.text) << t.control->objectName().toStdString();
    EXPECT_EQ(w.Label12->toolTip(), "If MO lobes are truncated, increase Grig Limit value.");

    struct Range {
        QScrollBar* bar;
        int min, max, position;
    };
    for (const Range& r : {Range{w.ScrollBar1, 0, 1000, 0}, Range{w.ScrollBar2, 1, 1000, 6},
                           Range{w.ScrollBar3, 1, 200, 100}, Range{w.ScrollBar4, 20, 30, 25}}) {
        SCOPED_TRACE(r.bar->objectName().toStdString());
        EXPECT_EQ(r.bar->minimum(), r.min);
        EXPECT_EQ(r.bar->maximum(), r.max);
        EXPECT_EQ(r.bar->value(), r.position);
        EXPECT_EQ(r.bar->singleStep(), 1);
        EXPECT_EQ(r.bar->pageStep(), 1);
    }
    struct Items {
        QComboBox* box;
        QStringList items;
        int index;
    };
    for (const Items& i : {Items{w.ComboBox2, {"2", "3", "4", "5"}, 0},
                           Items{w.ComboBox1, {"2", "4", "6", "8", "10", "12", "14", "16"}, 3}}) {
        QStringList items;
        for (int k = 0; k < i.box->count(); ++k) items << i.box->itemText(k);
        EXPECT_EQ(items, i.items);
        EXPECT_EQ(i.box->currentIndex(), i.index);
        EXPECT_TRUE(i.box->isEditable());
    }
    EXPECT_TRUE(w.RadioButton1->isChecked());
    EXPECT_FALSE(w.CheckBox1->isChecked());
    EXPECT_FALSE(w.CheckBox2->isChecked());
    EXPECT_TRUE(w.CheckBox3->isChecked());
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_TRUE(w.Button2->isEnabled());
    EXPECT_FALSE(w.Button3->isEnabled());
    EXPECT_FALSE(w.Button4->isEnabled());
    // The creation values run no handler: no flag and no repaint yet.
    EXPECT_FALSE(ws.session.ShowMOMesh);
    EXPECT_EQ(repaints, 0);
}

// The factor of the isosurface value is taken at the next move of its scroll bar.
TEST_F(OrbitalViewerAlone, SliderTextsAndTheFactorTakenAtTheNextMove) {
    TForm167& w = *viewer;
    struct Step {
        const char* what;
        std::function<void()> act;
        QLineEdit* edit;
        const char* text;
    };
    const std::vector<Step> steps = {
        {"x 1 at 30", [&] { w.ScrollBar2->setValue(30); }, w.Edit2, "0.03"},
        {"x 1 at 6", [&] { w.ScrollBar2->setValue(6); }, w.Edit2, "0.006"},
        {"x 1/10 chosen", [&] { w.RadioButton2->setChecked(true); }, w.Edit2, "0.006"},
        {"x 1/10 at 7", [&] { w.ScrollBar2->setValue(7); }, w.Edit2, "0.0007"},
        {"x 1/10 at 6", [&] { w.ScrollBar2->setValue(6); }, w.Edit2, "0.0006"},
        {"x 1/100 chosen", [&] { w.RadioButton3->setChecked(true); }, w.Edit2, "0.0006"},
        {"x 1/100 at 7", [&] { w.ScrollBar2->setValue(7); }, w.Edit2, "7E-5"},
        {"x 1/100 at 6", [&] { w.ScrollBar2->setValue(6); }, w.Edit2, "6E-5"},
        {"thickness 12", [&] { w.ScrollBar3->setValue(12); }, w.Edit3, "0.012"},
        {"thickness 100", [&] { w.ScrollBar3->setValue(100); }, w.Edit3, "0.1"},
        {"criterion 20", [&] { w.ScrollBar4->setValue(20); }, w.Edit6, "2"},
        {"criterion 25", [&] { w.ScrollBar4->setValue(25); }, w.Edit6, "2.5"},
    };
    for (const Step& s : steps) {
        s.act();
        EXPECT_EQ(s.edit->text(), s.text) << s.what;
    }
}

TEST_F(OrbitalViewerAlone, MarbledSurfaceDisablesTheOtherTwoBoxes) {
    TForm167& w = *viewer;
    w.CheckBox2->setEnabled(false);  // whatever their state before, unchecking enables both
    w.CheckBox1->setChecked(true);
    EXPECT_TRUE(ws.session.ShowMOMarble);
    EXPECT_FALSE(w.CheckBox2->isEnabled());
    EXPECT_FALSE(w.CheckBox3->isEnabled());
    w.CheckBox1->setChecked(false);
    EXPECT_FALSE(ws.session.ShowMOMarble);
    EXPECT_TRUE(w.CheckBox2->isEnabled());
    EXPECT_TRUE(w.CheckBox3->isEnabled());
    w.CheckBox2->setChecked(true);
    EXPECT_TRUE(ws.session.MOPointSize2);
    w.CheckBox3->setChecked(false);
    EXPECT_FALSE(ws.session.ShowMOMesh);
    EXPECT_EQ(repaints, 4);  // every box redraws the main view
}

// A typed AM1 water set: the lobes, the valence density published for the density display, and
// its file in the current folder; the published grid and the one read back from the file give
// the same isosurface.
TEST_F(OrbitalViewerAlone, SemiEmpiricalDensityIsPublishedAndSavedToCalcElDens) {
    TForm167& w = *viewer;
    ws.mol = test::ModelOfAtoms({{"O", 0, 0, 0.12}, {"H", 0, 0.76, -0.47}, {"H", 0, -0.76, -0.47}});
    OrbitalSet& set = ws.results.orbitals;
    set.BasisSet = "AM1";
    set.NumMO = 6;
    set.HomoIndex = 4;
    for (int r = 0; r < 6; ++r) {
        std::vector<double> row;
        for (int c = 0; c < 6; ++c) row.push_back(0.45 * std::cos(1.1 * c + 0.9 * r));
        set.MOCoef.push_back(row);
    }
    w.ScrollBar1->setRange(1, 6);
    w.ScrollBar1->setValue(4);
    w.Edit2->setText("0.03");
    w.Edit3->setText("0.012");
    w.Button1->click();
    ASSERT_TRUE(prompts.Messages().empty()) << prompts.Messages()[0];
    EXPECT_TRUE(ws.session.MOLobesReady);
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_FALSE(w.Button4->isEnabled());  // nothing to save before a density exists

    const int paints = repaints;
    const size_t lines = ws.log.Entries().size();
    w.Button3->click();
    ASSERT_TRUE(prompts.Messages().empty()) << prompts.Messages()[0];
    EXPECT_TRUE(ws.results.cube.ElDensReady);
    EXPECT_FALSE(ws.results.cube.ElPotReady);
    EXPECT_TRUE(ws.menu.ElDensandElPot1.Enabled);
    EXPECT_TRUE(ws.menu.IsosurfaceProperties1.Enabled);
    EXPECT_EQ(repaints, paints);                    // no redraw
    EXPECT_EQ(ws.log.Entries().size(), lines);      // and no Worksheet line
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_TRUE(w.Button4->isEnabled());

    // A later orbital run keeps both buttons; the file still holds the density's own grid.
    w.ComboBox1->setCurrentText("4");
    w.Button1->click();
    EXPECT_TRUE(w.Button3->isEnabled());
    EXPECT_TRUE(w.Button4->isEnabled());
    w.Button4->click();
    ASSERT_TRUE(FileExists("CalcElDens.txt"));
    EXPECT_TRUE(ws.log.Contains("Calculated ElDens has been saved to 'CalcElDens.txt'"));
    EXPECT_TRUE(ws.log.Contains("in GAMESS Cube format."));
    EXPECT_TRUE(ws.log.Contains("Therefore, it can be merged to the pertinet punch file."));

    // The isosurface of the published grid, and of the same values loaded from the file.
    const std::vector<double>& values = ws.results.cube.DisplayDensityGrid;
    IsoSurfaceRequest iso{"0.05", "0.01", false};
    for (double v = 0.05; v < 0.2; v += 0.0037) {  // bounds away from every value's last written digit
        bool clear = true;
        for (double x : values)
            if (std::fabs(x - v) < 1e-5 * v || std::fabs(x - (v + 0.01)) < 1e-5 * v) clear = false;
        if (clear) {
            iso.Edit1 = FloatToStr(v);
            break;
        }
    }
    ASSERT_TRUE(ExtractIsoDens(ws, iso));
    const std::vector<double> x = ws.globals.IsoDensX, y = ws.globals.IsoDensY, z = ws.globals.IsoDensZ;
    ASSERT_FALSE(x.empty());
    TStringList punch;
    punch.LoadFromFile("CalcElDens.txt");
    CubeGrid read;
    std::string problem;
    ASSERT_TRUE(ParseGamessPunch4ElDensPot(punch, FindDensityGroups(punch), read, problem)) << problem;
    ws.results.cube = read;
    ASSERT_TRUE(ExtractIsoDens(ws, iso));
    ASSERT_EQ(ws.globals.IsoDensX.size(), x.size());
    for (size_t n = 0; n < x.size(); ++n) {
        EXPECT_NEAR(ws.globals.IsoDensX[n], x[n], 1e-5);
        EXPECT_NEAR(ws.globals.IsoDensY[n], y[n], 1e-5);
        EXPECT_NEAR(ws.globals.IsoDensZ[n], z[n], 1e-5);
    }
}

// A set without the orbital row asked for: a message, nothing drawn, the controls back.
TEST_F(OrbitalViewerAlone, RunWithoutOrbitalsIsRefusedWithTheControlsBack) {
    TForm167& w = *viewer;
    w.Button1->click();
    ASSERT_EQ(prompts.Messages().size(), 1u);
    EXPECT_FALSE(prompts.Messages()[0].empty());
    EXPECT_FALSE(ws.session.MOLobesReady);
    EXPECT_FALSE(ws.session.MOEngineRunning);
    EXPECT_TRUE(w.Button1->isEnabled());
    EXPECT_TRUE(w.ComboBox1->isEnabled());
    EXPECT_FALSE(w.Button3->isEnabled());
    EXPECT_FALSE(w.Button4->isEnabled());
}

// Its close gives the menu item back only while the orbital set holds orbitals to show: a set a
// load has emptied leaves the item disabled, whatever closes the window.
TEST_F(OrbitalViewerAlone, CloseGivesTheItemBackOnlyWhileOrbitalsAreHeld) {
    ws.menu.GAMESSMOViewer1.Enabled = false;
    viewer->show();
    viewer->close();
    EXPECT_FALSE(ws.menu.GAMESSMOViewer1.Enabled);
    ws.results.orbitals.NumMO = 1;
    ws.results.orbitals.MOCoef = {{1.0}};
    TForm167 second(ws, ws.gamessEngine, OrbitalViewerHooks{}, nullptr);
    second.setAttribute(Qt::WA_DeleteOnClose, false);
    second.show();
    second.close();
    EXPECT_TRUE(ws.menu.GAMESSMOViewer1.Enabled);
}

// The main window with divinylbenzene's output loaded (STO-3G, 45 orbitals, HOMO 35), all 20
// atoms of the model, as the orbitals' 60 columns need.
class OrbitalViewerWindow : public test::StartedMainWindow {
protected:
    bool LoadDvb() {
        const std::string path = test::RealOutput("gamess-us-2017/dvb_gopt_a.out");
        if (path.empty()) return false;
        if (ws().menu.ShowOnlySymmetryUniqueforGAMESS1.Checked) form->ItemClicked("ShowOnlySymmetryUniqueforGAMESS1");
        prompts.AnswerOpen(path);
        form->ItemClicked("LoadNewGamessOutput");
        EXPECT_EQ(ws().results.orbitals.NumMO, 45) << ws().log.Text();
        EXPECT_EQ(ws().mol.MaxAtmNum, 20);
        return true;
    }
    TForm167* Open() {
        form->ItemClicked("GAMESSMOViewer1");
        return Window<TForm167>("Form167");
    }
};

#define VEXEL_REQUIRE_DVB()                                                                              \
    if (!LoadDvb()) GTEST_SKIP() << "real output gamess-us-2017/dvb_gopt_a.out not found beside the " \
                                 << "project (../shared/testdata); skipped"

TEST_F(OrbitalViewerWindow, OpensOnTheHighestOccupiedOrbitalAndCloses) {
    VEXEL_REQUIRE_DVB();
    Workspace& w = ws();
    ASSERT_TRUE(ItemEnabled("GAMESSMOViewer1"));
    TForm167* v = Open();
    ASSERT_NE(v, nullptr);
    const OrbitalSet& o = w.results.orbitals;
    EXPECT_EQ(v->Label4->text(), "cf. HOMO: #35");
    EXPECT_EQ(v->ScrollBar1->minimum(), 1);
    EXPECT_EQ(v->ScrollBar1->maximum(), 45);
    EXPECT_EQ(v->ScrollBar1->value(), 35);
    EXPECT_EQ(v->Edit1->text(), "35");
    EXPECT_EQ(v->Edit2->text(), "0.03");
    EXPECT_EQ(v->ScrollBar2->value(), 30);
    EXPECT_EQ(v->Edit3->text(), "0.012");
    EXPECT_EQ(v->ScrollBar3->value(), 12);
    EXPECT_EQ(v->Edit4->text().toStdString(), FloatToStr(o.MOEnergy[34]));
    EXPECT_EQ(v->Edit5->text().toStdString(), o.MOSymmetry[34]);
    EXPECT_TRUE(w.session.GamessMOViewerOpen);
    EXPECT_TRUE(ItemEnabled("MOProperties"));
    EXPECT_FALSE(ItemEnabled("GAMESSMOViewer1"));

    v->ScrollBar1->setValue(36);
    EXPECT_EQ(v->Edit1->text(), "36");
    EXPECT_EQ(v->Edit4->text().toStdString(), FloatToStr(o.MOEnergy[35]));

    w.session.MOLobesReady = w.session.ShowMOMarble = true;
    w.menu.ElDensandElPot1.Enabled = true;
    form->MenuChanged();
    v->Button2->click();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm167>("Form167"), nullptr);
    EXPECT_TRUE(ItemEnabled("GAMESSMOViewer1"));
    EXPECT_FALSE(ItemEnabled("MOProperties"));
    EXPECT_FALSE(ItemEnabled("ElDensandElPot1"));
    EXPECT_FALSE(w.session.MOLobesReady);
    EXPECT_FALSE(w.session.ShowMOMarble);
    EXPECT_FALSE(w.session.GamessMOViewerOpen);

    // Open again; a new load closes it.
    ASSERT_NE(Open(), nullptr);
    LoadDvb();
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm167>("Form167"), nullptr);
    EXPECT_FALSE(w.session.GamessMOViewerOpen);
}

// A single point and an unrestricted run print their orbitals only under "EIGENVECTORS": the
// menu road opens the viewer on the highest occupied orbital with the energies the outputs print
// (divinylbenzene, 60 orbitals, 70 or 69 electrons), beta orbitals after the alpha ones, and a
// run computes the row of the orbital shown.
TEST_F(OrbitalViewerWindow, SinglePointOutputsOpenOnTheirPrintedOrbitals) {
    struct Case {
        const char* file;
        bool uhf;
        double homo, lumo;  // orbitals 35 and 36 (alpha)
        const char* homoSymmetry;
        double beta35;
    };
    const Case cases[] = {
        {"gamess-us-2017/dvb_sp.out", false, -0.1494, 0.0411, "BG", 0},
        {"firefly-8.0/dvb_sp.out", false, -0.2332, 0.2070, "BG", 0},
        {"gamess-us-2017/dvb_un_sp.out", true, -0.3662, -0.1739, "A", -0.2968},
        {"firefly-8.0/dvb_un_sp.out", true, -0.4380, -0.0070, "BG", -0.3765},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        if (ws().menu.ShowOnlySymmetryUniqueforGAMESS1.Checked) form->ItemClicked("ShowOnlySymmetryUniqueforGAMESS1");
        prompts.AnswerOpen(path);
        form->ItemClicked("LoadNewGamessOutput");
        ASSERT_EQ(ws().mol.MaxAtmNum, 20);
        ASSERT_TRUE(ItemEnabled("GAMESSMOViewer1")) << ws().log.Text();
        TForm167* v = Open();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->Label4->text().toStdString(), std::string(c.uhf ? "cf. Alpha SOMO: #35" : "cf. HOMO: #35"));
        EXPECT_EQ(v->ScrollBar1->maximum(), c.uhf ? 120 : 60);
        EXPECT_EQ(v->ScrollBar1->value(), 35);
        EXPECT_EQ(v->Edit4->text().toStdString(), FloatToStr(c.homo));
        EXPECT_EQ(v->Edit5->text().toStdString(), c.homoSymmetry);
        v->ScrollBar1->setValue(36);
        EXPECT_EQ(v->Edit4->text().toStdString(), FloatToStr(c.lumo));
        int row = 35;
        if (c.uhf) {
            v->ScrollBar1->setValue(60 + 35);
            EXPECT_EQ(v->Edit1->text(), "-35");
            EXPECT_EQ(v->Edit4->text().toStdString(), FloatToStr(c.beta35));
            row = 94;
        }
        v->Button1->click();
        EXPECT_TRUE(ws().session.MOLobesReady) << ws().log.Text();
        EXPECT_EQ(ws().gamessEngine.LastRun().row, row);
        v->Button2->click();
        test::ProcessDeletes();
        ASSERT_EQ(Window<TForm167>("Form167"), nullptr);
    }
}

// The program started with the output on its command line offers the viewer under Tools > Viewers.
TEST_F(OrbitalViewerWindow, CommandLineOutputOffersTheViewer) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_gopt_a.out");
    EXPECT_FALSE(ItemEnabled("GAMESSMOViewer1"));
    form->CommandLineWakeUp(path);
    EXPECT_TRUE(ItemEnabled("GAMESSMOViewer1"));
    EXPECT_TRUE(form->HasCommand("GAMESSMOViewer1"));
    EXPECT_EQ(Item("GAMESSMOViewer1")->text(), "GAMESS Molecular Orbital Viewer");
    ASSERT_NE(Open(), nullptr);
}

TEST_F(OrbitalViewerWindow, RefusedTextsChangeNothingAndGiveTheControlsBack) {
    VEXEL_REQUIRE_DVB();
    TForm167* v = Open();
    ASSERT_NE(v, nullptr);
    struct Case {
        const char* what;
        std::function<void(TForm167&)> set;
        const char* caption;  // the message names the control
    };
    const std::vector<Case> cases = {
        {"points per Angstrom", [](TForm167& f) { f.ComboBox1->setEditText("eight"); }, "Grid Points per Angstrom"},
        {"grid limit", [](TForm167& f) { f.ComboBox2->setEditText("two"); }, "Grid Limit"},
        {"isosurface value", [](TForm167& f) { f.Edit2->setText("abc"); }, "Isosurface Value"},
        {"surface thickness", [](TForm167& f) { f.Edit3->setText("x"); }, "Surface Thickness"},
    };
    size_t asked = prompts.Messages().size();  // what the load itself said
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        v->ComboBox1->setEditText("8");
        v->ComboBox2->setEditText("2");
        v->Edit2->setText("0.03");
        v->Edit3->setText("0.012");
        c.set(*v);
        v->Button1->click();
        ASSERT_EQ(prompts.Messages().size(), ++asked);
        EXPECT_NE(prompts.Messages().back().find(c.caption), std::string::npos) << prompts.Messages().back();
        EXPECT_FALSE(ws().session.MOLobesReady);
        EXPECT_FALSE(ws().session.MOEngineRunning);
        EXPECT_TRUE(v->Button1->isEnabled());
        EXPECT_TRUE(v->ComboBox1->isEnabled());
        EXPECT_FALSE(v->Button3->isEnabled());
    }
}

// The run pumps messages: a close of the viewer waits for its end, while the main window's close
// and a dropped file are refused.
TEST_F(OrbitalViewerWindow, ClosesAndLoadsWaitForTheRun) {
    VEXEL_REQUIRE_DVB();
    TForm167* v = Open();
    ASSERT_NE(v, nullptr);
    bool mainClosed = false, sawRun = false;
    QObject::connect(form.get(), &TMainForm::Closed, [&] { mainClosed = true; });
    const std::string water = test::WriteTempFile("water.xyz", "3\nwater\nO 0 0 0\nH 0.76 0.59 0\nH -0.76 0.59 0\n");
    QTimer::singleShot(0, v, [&, v] {
        sawRun = ws().session.MOEngineRunning;
        v->close();
        form->close();
        form->DropFiles({water});
        form->ItemClicked("New1");
    });
    v->Button1->click();
    EXPECT_TRUE(sawRun);
    EXPECT_FALSE(ws().session.MOEngineRunning);
    EXPECT_EQ(ws().gamessEngine.LastRun().row, 34);  // the run went through
    EXPECT_FALSE(ws().session.MOLobesReady);         // and the close after it took the lobes away
    EXPECT_FALSE(mainClosed);
    EXPECT_EQ(ws().mol.MaxAtmNum, 20);
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm167>("Form167"), nullptr);  // closed once the run ended
    EXPECT_FALSE(ws().session.GamessMOViewerOpen);
    EXPECT_TRUE(ItemEnabled("GAMESSMOViewer1"));
}

// A load that gives no orbitals (an AM1 run prints no basis set) closes the viewer and takes the
// previous molecule's orbitals away: the item stays disabled, whatever closes afterwards, and
// the viewer cannot be opened on divinylbenzene's orbitals around NH3. A model of another kind
// closes the viewer too and leaves the item disabled.
TEST_F(OrbitalViewerWindow, ALoadWithoutOrbitalsLeavesNoOrbitalsToShow) {
    VEXEL_REQUIRE_DVB();
    VEXEL_REQUIRE_REAL_OUTPUT(am1, "gamess-us-2017/nh3_ts_ir.out");
    ASSERT_NE(Open(), nullptr);
    prompts.AnswerOpen(am1);
    form->ItemClicked("LoadNewGamessOutput");
    test::ProcessDeletes();
    EXPECT_EQ(ws().mol.MaxAtmNum, 4);
    EXPECT_EQ(Window<TForm167>("Form167"), nullptr);
    EXPECT_FALSE(ws().session.GamessMOViewerOpen);
    EXPECT_FALSE(ItemEnabled("GAMESSMOViewer1"));
    EXPECT_EQ(ws().results.orbitals.NumMO, 0);
    EXPECT_TRUE(ws().results.orbitals.MOCoef.empty());
    form->ItemClicked("GAMESSMOViewer1");
    EXPECT_EQ(Window<TForm167>("Form167"), nullptr);

    // Another kind of model: the set stays for its own reader's sake, the item does not.
    ASSERT_TRUE(LoadDvb());
    ASSERT_NE(Open(), nullptr);
    const std::string water = test::WriteTempFile("water.xyz", "3\nwater\nO 0 0 0\nH 0.76 0.59 0\nH -0.76 0.59 0\n");
    form->DropFiles({water});
    test::ProcessDeletes();
    EXPECT_EQ(Window<TForm167>("Form167"), nullptr);
    EXPECT_FALSE(ItemEnabled("GAMESSMOViewer1"));
}

// An ECP run: the viewer opens on the highest orbital the electrons left by the ECP fill (26 of
// MoOCl4's 52), not on the 60th of the all-electron count.
TEST_F(OrbitalViewerWindow, EcpRunOpensOnTheHighestOccupiedOrbitalItKeeps) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/MoOCl4-sp.out");
    prompts.AnswerOpen(path);
    form->ItemClicked("LoadNewGamessOutput");
    TForm167* v = Open();
    ASSERT_NE(v, nullptr) << ws().log.Text();
    EXPECT_EQ(v->Label4->text(), "cf. HOMO: #26");
    EXPECT_EQ(v->ScrollBar1->value(), 26);
    EXPECT_EQ(v->Edit4->text(), "0.1237");
}

// Orbitals of a basis the engine has no data for are refused with what the output gave for it
// and the road by which such orbitals can be shown.
TEST_F(OrbitalViewerWindow, ARefusedBasisNamesWhatTheOutputGivesAndTheCubeRoad) {
    std::string inData, byName;
    {
        // Our own water named in full, its basis given in $DATA rather than by GBASIS.
        TStringList lines;
        lines.LoadFromFile(test::OwnFixture("results/water_named_in_full_sp.out"));
        TStringList kept;
        for (const std::string& l : lines)
            if (l.find("GBASIS") == std::string::npos) kept.Add(l);
        inData = test::WriteTempFile("water_in_data.out", kept.Text());
        // The same water with its basis in a $-group the input names by BASNAM, printed in
        // the basis options under an empty GBASIS.
        TStringList named;
        for (const std::string& l : lines) {
            if (l.find("GBASIS") != std::string::npos) {
                named.Add(" INPUT CARD> $BASIS BASNAM=WATBAS $END");
                continue;
            }
            named.Add(l);
            if (l == " INPUT CARD> $END")
                for (const char* o : {"", "     BASIS OPTIONS", "     -------------",
                                      "     GBASIS=             IGAUSS=       0      POLAR=NONE    ",
                                      "     NDFUNC=       0     NFFUNC=       0     DIFFSP=       F",
                                      "     NPFUNC=       0      DIFFS=       F     BASNAM=WATBAS  ", ""})
                    named.Add(o);
        }
        byName = test::WriteTempFile("water_basnam.out", named.Text());
    }
    struct Case {
        std::string file;
        const char* given;
    };
    const std::vector<Case> cases = {
        {test::RealOutput("gamess-us-2017/MoOCl4-sp.out"), "(the output gives ECP)"},
        {test::RealOutput("gamess-us-2017/C_bigbasis.out"), "(the output gives GBASIS=ACCQC)"},
        {inData, "(the output gives basis in $DATA)"},
        {byName, "(the output gives BASNAM=WATBAS)"},
    };
    for (const Case& c : cases) {
        if (c.file.empty()) continue;  // a real output that is not there
        SCOPED_TRACE(c.file);
        prompts.AnswerOpen(c.file);
        form->ItemClicked("LoadNewGamessOutput");
        ASSERT_EQ(ws().results.orbitals.BasisSet, "-----");
        TForm167* v = Open();
        ASSERT_NE(v, nullptr) << ws().log.Text();
        const size_t asked = prompts.Messages().size();
        v->Button1->click();
        ASSERT_EQ(prompts.Messages().size(), asked + 1);
        const std::string m = prompts.Messages().back();
        EXPECT_NE(m.find(std::string("MO lobes cannot be calculated for the basis \"-----\" ") + c.given), std::string::npos)
            << m;
        EXPECT_NE(m.find("\"Punch ( *.pun ) for $CUBE( Molecular Orbitals )\""), std::string::npos) << m;
        EXPECT_NE(m.find("\"Cube for MO(s) ( in Single File Mode )\""), std::string::npos) << m;
        EXPECT_NE(m.find("\"CUBE/Molecular Orbital Viewer\""), std::string::npos) << m;
        EXPECT_FALSE(ws().session.MOLobesReady);
        v->close();
        test::ProcessDeletes();
    }
}

// The number typed into the orbital box is the orbital drawn, by Enter or by the run itself;
// one the set does not hold is clamped with a Worksheet line, text that is no number is undone.
TEST_F(OrbitalViewerWindow, TypedOrbitalNumberIsTheOneDrawn) {
    VEXEL_REQUIRE_DVB();
    TForm167* v = Open();
    ASSERT_NE(v, nullptr);
    const OrbitalSet& o = ws().results.orbitals;
    auto enter = [v](const char* text) {
        v->Edit1->setText(text);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(v->Edit1, &press);
    };
    struct Case {
        const char* typed;
        int position;
        const char* shown;
        const char* line;  // the Worksheet line, or null
    };
    const std::vector<Case> cases = {
        {"36", 36, "36", nullptr},
        {" 33", 33, "33", nullptr},
        {"99", 45, "45", "### MO #99 is not held; MO #45 is taken."},
        {"0", 1, "1", "### MO #0 is not held; MO #1 is taken."},
        {"-2", 1, "1", "### MO #-2 is not held; MO #1 is taken."},  // no beta orbitals
        {"abc", 1, "1", "### \"abc\" is no orbital number; MO #1 is kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ws().log.Clear();
        enter(c.typed);
        EXPECT_EQ(v->ScrollBar1->value(), c.position);
        EXPECT_EQ(v->Edit1->text(), c.shown);
        EXPECT_EQ(v->Edit4->text().toStdString(), FloatToStr(o.MOEnergy[static_cast<size_t>(c.position - 1)]));
        if (c.line)
            EXPECT_TRUE(ws().log.Contains(c.line)) << ws().log.Text();
        else
            EXPECT_TRUE(ws().log.Entries().empty()) << ws().log.Text();
    }
    // Typed without Enter: the run takes it.
    v->Edit1->setText("36");
    v->Button1->click();
    ASSERT_TRUE(ws().session.MOLobesReady) << ws().log.Text();
    EXPECT_EQ(ws().gamessEngine.LastRun().row, 35);
    EXPECT_EQ(v->ScrollBar1->value(), 36);
    EXPECT_EQ(v->Edit1->text(), "36");
}

// "Mesh surface" checked after a run without the mesh builds the mesh of the dots shown.
TEST_F(OrbitalViewerWindow, MeshOfTheCurrentDotsWhenCheckedAfterTheRun) {
    VEXEL_REQUIRE_DVB();
    TForm167* v = Open();
    ASSERT_NE(v, nullptr);
    SessionState& s = ws().session;
    v->CheckBox3->setChecked(false);
    v->Button1->click();
    ASSERT_TRUE(s.MOLobesReady) << ws().log.Text();
    EXPECT_FALSE(s.MOMeshOfDots);
    EXPECT_FALSE(s.ShowMOMesh);
    v->CheckBox3->setChecked(true);
    EXPECT_TRUE(s.ShowMOMesh);
    EXPECT_TRUE(s.MOMeshOfDots);
    EXPECT_GT(s.MOPosMeshCount + s.MONegMeshCount, 0);
}

}  // namespace
}  // namespace vexel
