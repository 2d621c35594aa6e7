// Every output road of the main menu, loaded with a whole real output and then with a cut one
// (a job still writing it, a copy cut short): the cut output is refused, and the whole state the
// window shows afterwards is the state before it: the model, the caption, the step lists and the
// summary they feed, the result sets, and the menu items. Every load ends with the view redrawn.
#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "fmo/ui/PiedaChartWindow.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "results/GamessResults.h"
#include "results/ui/LevelWindows.h"
#include "tests/results/CubeFixtures.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

namespace fs = std::filesystem;

std::string Numbers(const std::vector<double>& values) {
    std::string text = IntToStr(static_cast<int64_t>(values.size())) + ":";
    for (double v : values) text += Format(" %.6f", v);
    return text;
}

std::string Lists(std::initializer_list<const TStringList*> lists) {
    std::string text;
    for (const TStringList* l : lists) text += l->Text() + "|";
    return text;
}

// What the window shows of a load, part by part, as text: two states are the same when every
// part is.
using StateSnapshot = std::map<std::string, std::string>;

StateSnapshot SnapshotOf(TMainForm& form) {
    Workspace& ws = form.workspace();
    const Molecule& mol = ws.mol;
    const GamessResults& g = ws.results.gamess;
    StateSnapshot s;
    s["model atoms"] = IntToStr(mol.MaxAtmNum) + " " + IntToStr(mol.BondCount);
    s["model coordinates"] = Numbers(mol.AtomX) + Numbers(mol.AtomY) + Numbers(mol.AtomZ);
    s["model text"] = mol.PdbBuffer.Text();
    // A refused load shows the name it keeps after "...", short or not: the name shown is what
    // must stay, wherever the test's files lie.
    std::string title = form.windowTitle().toStdString();
    if (const size_t dots = title.find("     ..."); dots != std::string::npos) title.erase(dots + 5, 3);
    s["caption"] = mol.CaptionFileName + " | " + title;
    s["step lists"] = Lists({&ws.session.OptGeomLineList, &g.FinalEnergyList, &g.MP2EnergyList, &g.MaxGradList,
                             &g.RMSGradList}) +
                      Numbers({g.FinalEnergyMax, g.FinalEnergyMin, g.MaxGradMax, g.MaxGradMin});
    // A summary of no steps names no output.
    s["optimisation summary"] = ws.session.OptGeomLineList.Empty() && g.FinalEnergyList.Empty()
                                    ? std::string("no steps")
                                    : ExtractFileName(StepListsOutput(g, mol.CurrentFileName)) + " " + g.OptResultBaseName;
    const OrbitalSet& o = ws.results.orbitals;
    s["orbitals"] = IntToStr(o.NumMO) + " " + IntToStr(o.NumAO) + " " + IntToStr(static_cast<int64_t>(o.MOCoef.size())) +
                    " " + Numbers(o.MOEnergy);
    const LevelTable& levels = ws.results.levels;
    s["levels"] = Numbers(levels.AlphaLevelEnergy) + Numbers(levels.BetaLevelEnergy);
    const VibrationData& v = ws.results.vib;
    s["modes"] = Numbers(v.VibFreq) + Numbers(v.VibIRInt) + (v.VibExcludesRotTrans ? " excluded" : "");
    const FmoResultSet& r = ws.fmoResults;
    double pairSum = 0;
    for (int i = 0; i < r.PIEDA_Tot.Rows(); ++i)
        for (int j = 0; j < i; ++j) pairSum += r.PIEDA_Tot[i][j];
    s["pair results"] = IntToStr(r.PIEDA_NumFrag) + Format(" %.6f", pairSum) + (r.PairTableReadLast ? " read" : "");
    const CubeGrid& cube = ws.results.cube;
    s["grids"] = IntToStr(cube.nxcube) + "x" + IntToStr(cube.nycube) + "x" + IntToStr(cube.nzcube) +
                 (cube.ElDensReady ? " density" : "") + (cube.ElPotReady ? " potential" : "");
    s["nmr"] = Numbers(ws.results.nmr.NmrShieldC) + Numbers(ws.results.nmr.NmrShieldH);
    s["irc"] = Numbers(ws.results.irc.IrcEnergy);
    std::string items;
    for (const QAction* a : form.findChildren<QAction*>())
        if (!a->objectName().isEmpty())
            items += a->objectName().toStdString() + (a->isEnabled() ? "+" : "-") + (a->isChecked() ? "v " : " ");
    s["menu items"] = items;
    return s;
}

// A file of the shared real outputs, of the project's own fixtures when named "own:...", or one
// the test wrote (a full path).
std::string FileOf(const std::string& name) {
    if (name.rfind('/', 0) == 0) return name;
    return name.rfind("own:", 0) == 0 ? test::OwnFixture(name.substr(4)) : test::RealOutput(name);
}

int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

struct RefusedRoad {
    const char* Name;
    const char* Item;       // the menu item of the road
    const char* First;      // the whole output loaded first
    const char* Cut;        // the output cut, and how many of its lines stay
    int Lines;
    const char* Beside;     // a file of the cut output's run copied beside it ("" for none)
    const char* Refusal;    // the Worksheet's words on the cut
    const char* Before = "";  // an output the cut one is appended to, as a job queue writes them
    const char* LevelButton = "";  // the item opens the level window, whose button of this name loads
};

class RefusedOutputState : public test::MainWindowFixture {
protected:
    // The first lines of a shared output in a folder of its own, under its own name, with the
    // file of its run beside it.
    std::string CutCopy(const RefusedRoad& road) {
        const std::string source = FileOf(road.Cut);
        const std::string dir = test::TempDir() + "/cut/";
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (*road.Beside) fs::copy_file(FileOf(road.Beside), dir + ExtractFileName(road.Beside));
        std::string text;
        if (*road.Before) text = test::FirstLinesOf(FileOf(road.Before), 1 << 30);
        return test::WriteTempFile(dir + ExtractFileName(road.Cut), text + test::FirstLinesOf(source, road.Lines));
    }
    void Load(const RefusedRoad& road, const std::string& path) {
        prompts.AnswerOpen(path);
        if (!*road.LevelButton) {
            Item(road.Item)->trigger();
            return;
        }
        if (!form->findChild<TForm40*>()) Item(road.Item)->trigger();
        TForm40* levels = form->findChild<TForm40*>();
        ASSERT_NE(levels, nullptr);
        QPushButton* load = levels->findChild<QPushButton*>(road.LevelButton);
        ASSERT_NE(load, nullptr);
        load->click();
    }
    // The charts an FMO output opens wait to be closed before the next one is read.
    void CloseCharts() {
        for (TForm110* chart : form->findChildren<TForm110*>()) chart->close();
        QApplication::processEvents();
        test::ProcessDeletes();
    }
    void ExpectRefusalKeepsTheState(const RefusedRoad& road);
};

void RefusedOutputState::ExpectRefusalKeepsTheState(const RefusedRoad& road) {
    SCOPED_TRACE(road.Name);
    for (const char* file : {road.First, road.Cut, road.Beside, road.Before})
        if (*file && FileOf(file).empty()) {
            std::cout << "real output " << file << " not found (../shared/testdata); row skipped\n";
            return;
        }
    Start();
    Load(road, FileOf(road.First));
    ASSERT_GT(ws().mol.MaxAtmNum, 0) << ws().log.Text().substr(0, 6000);
    CloseCharts();
    const StateSnapshot before = SnapshotOf(*form);
    int paints = 0;
    ws().view.FormPaint = [&paints, previous = ws().view.FormPaint] {
        ++paints;
        if (previous) previous();
    };
    ws().log.Clear();
    Load(road, CutCopy(road));
    EXPECT_TRUE(ws().log.Contains(road.Refusal)) << ws().log.Text().substr(0, 6000);
    EXPECT_FALSE(ws().log.Contains(": Done")) << ws().log.Text();
    EXPECT_GT(paints, 0) << "the view is redrawn at the end of the load";
    const StateSnapshot after = SnapshotOf(*form);
    for (const auto& [part, shown] : before) EXPECT_EQ(after.at(part), shown) << "the " << part << " changed";
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form.get() && w->isVisible()) w->close();
    test::ProcessDeletes();
    form.reset();
    prompts = ScriptedPrompts{};
}

TEST_F(RefusedOutputState, ACutOutputLeavesTheWholeStateAsItWas) {
    // Punch files of $CUBE groups (no shared run wrote one): water's orbitals 3 and 4 with its
    // $DATA group, and its density and potential; each is cut in the middle of its grids.
    const std::string orbitalText =
        " $DATA\nwater\nC1       0\nO           8.0      0.0000000000      0.0000000000      0.1164\n"
        "   STO     3\n\nH           1.0      0.0000000000      0.7568000000     -0.4710\n   STO     3\n\n"
        " $END\n" + test::OrbitalCubeGroup({3, 4}, 2, 2, 5, test::CubeWater());
    const std::string gridText = test::TitledCubeGroup("ELECTRON DENSITY", 3, 3, 8, test::CubeWater()) +
                                 test::TitledCubeGroup("ES POTENTIAL", 3, 3, 8, test::CubeWater(), -1);
    const std::string orbitals = test::WriteTempFile(test::TempDir() + "/orbitals.dat", orbitalText);
    const std::string grids = test::WriteTempFile(test::TempDir() + "/grids.dat", gridText);
    const RefusedRoad roads[] = {
        {"GAMESS punch file of orbital cubes cut inside its grid", "LoadNewGAMESSPunchpunforCubeMO", orbitals.c_str(),
         orbitals.c_str(), LineCount(orbitalText) - 5, "",
         "##### The orbital grid is not read; the model and the previous grid are kept."},
        {"GAMESS punch file of density and potential cut inside its grid", "LoadNewGAMESSPunchpunforElDensElPot1",
         grids.c_str(), grids.c_str(), LineCount(gridText) - 5, "",
         "##### The grids are not read; the model and the previous grids are kept."},
        {"GAMESS (US) optimisation cut inside its second unique geometry", "LoadNewGamessOutput", "gamess-us-2017/dvb_sp.out",
         "gamess-us-2017/dvb_gopt_a.out", 2117, "",
         "The output ends inside geometry step 2, the block of line 2112, after 3 of its 10 atoms."},
        {"Firefly optimisation cut inside its second unique geometry", "LoadNewGamessOutput", "firefly-8.0/dvb_sp.out",
         "firefly-8.0/dvb_gopt_a.out", 1849, "",
         "The output ends inside geometry step 1, the block of line 1844, after 3 of its 10 atoms."},
        {"GAMESS punch file cut inside its result block", "LoadNewGAMESSPunchpunforMolecularOrbitals1",
         "gamess-us-2017/water_mp2.dat", "gamess-us-2017/dvb_gopt_a.dat", 3600, "",
         "##### The punch file ends inside its result block of line 3593; the model is not changed."},
        {"GAMESS level window, output cut inside its orbital energies", "GaussianMOLevelsGraphicalViewer1",
         "gamess-us-2017/dvb_sp.out", "gamess-us-2017/water_mp2.out", 356, "", "the previous levels are kept.", "",
         "Button3"},
        {"Gaussian relaxed scan cut inside the table of its 61st step", "LoadNewGaussian", "gaussian-09/dvb_gopt.out",
         "gaussian-09/dvb_scan_relaxed.log", 32538, "",
         "The output ends inside the geometry table of line 32528 after 6 of its 20 atoms."},
        {"Gaussian frequencies cut inside the frequency table", "GaussianNormalModeVibViewer1",
         "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out", 1600, "",
         "##### The normal modes cannot be read: The output ends inside the frequency table of line 1519 after 9 "
         "modes"},
        {"Gaussian frequencies cut inside the orientation table", "GaussianNormalModeVibViewer1",
         "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out", 271, "",
         "##### The geometry of the output cannot be read: The output ends inside the geometry table of line 261 "
         "after 6 of its 20 atoms."},
        {"Gaussian frequencies of a later job cut inside its orientation table", "GaussianNormalModeVibViewer1",
         "gaussian-09/dvb_raman.out", "gaussian-09/dvb_ir.out", 357, "",
         "##### The geometry of the output cannot be read: The output ends inside the geometry table of line 349 "
         "after 4 of its 20 atoms."},
        {"Gaussian level window, log cut inside its occupied levels", "GaussianMOLevelsGraphicalViewer1",
         "gaussian-09/dvb_un_sp.log", "gaussian-09/dvb_sp.out", 3838, "",
         "##### The output ends inside the eigenvalue summary of line 3834 after 25 levels; the levels shown before are kept.",
         "", "Button1"},
        {"FMO output cut inside row 18 of its pair table, its input beside", "LoadFMOoutputout1",
         "gamess-fmo-5.5/5awl-addH.out", "gamess-fmo-5.5/5awl-fmo.out", 22200, "gamess-fmo-5.5/5awl-fmo.inp",
         "Warning : The output ends inside row 18 of the pair table of line 22062 after 1 of its 17 pairs; the table "
         "is not read."},
        {"Gaussian checkpoint cut inside its coordinates", "LoadGaussianFormattedCheckpointforGeometry1",
         "fchk-gaussian-09/water_mp2.fchk", "fchk-gaussian-09/dvb_sp.fchk", 30, "",
         "The checkpoint file ends inside a real array."},
        {"Gaussian orbital cube cut inside its grid", "GaussianCubeMOViewer1",
         "psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube", "psi4-1.3.2/water-mo1-mo5.gaussian-layout.cube", 400, "",
         "##### The orbital grid is not read; the model and the previous grid are kept."},
        {"Gaussian density cube cut inside its grid", "GaussianCubeDensityViewer1",
         "psi4-1.3.2/water-density.gaussian-layout.cube", "psi4-1.3.2/water-density.gaussian-layout.cube", 400, "",
         "##### The density grid is not read; the model and the previous grids are kept."},
        {"Gaussian NMR log cut inside its shielding tensors", "LoadGaussianOutputforNMRShieldingTensor1",
         "gaussian-09/dvb_nmr.log", "gaussian-09/dvb_nmr.log", 560, "",
         "Warning: The shielding table after line 536 holds fewer than the 20 atoms of the model; no shielding is stored."},
    };
    for (const RefusedRoad& road : roads) ExpectRefusalKeepsTheState(road);
}
// A file of another program, or a MOPAC job that ended abnormally, empties the model as the
// readers' rules say; the view is redrawn at once and draws the emptied model, not the molecule
// of the file before.
TEST_F(RefusedOutputState, AModelEmptiedForAFileOfAnotherProgramIsDrawnAtOnce) {
    const struct {
        const char* Name;
        const char* Item;
        const char* File;
        int Lines;  // of the file kept; 0 for all
        const char* Message;
    } roads[] = {
        {"a Gaussian log on the GAMESS road", "LoadNewGamessOutput", "gaussian-09/dvb_sp.out", 0,
         "Warning: Loaded file is not a GAMESS Output!"},
        {"a GAMESS output on the Gaussian road", "LoadNewGaussian", "gamess-us-2017/dvb_sp.out", 0,
         "not a Gaussian Output"},
        {"a Gaussian log on the SIMOMM road", "LoadNewWinGamessOutputoutforBulkModelinSIMOMMCalc1",
         "gaussian-09/dvb_sp.out", 0, "Warning: Loaded file is not WinGamess/SIMOMM Output File!"},
        {"a MOPAC job cut inside its geometry", "LoadMOPACOutputforOptimizedGeometry1",
         "mopac-22/benzene_pm3_force.out", 50, "*** Calculation was abnormally terminated. ***"},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.Name);
        const std::string first = test::RealOutput("gamess-us-2017/dvb_sp.out"), file = test::RealOutput(road.File);
        if (first.empty() || file.empty()) {
            std::cout << "real output " << road.File << " not found (../shared/testdata); row skipped\n";
            continue;
        }
        Start();
        prompts.AnswerOpen(first);
        Item("LoadNewGamessOutput")->trigger();
        ASSERT_EQ(ws().mol.MaxAtmNum, 20);
        int paints = 0, drawnAtoms = -1;
        ws().view.FormPaint = [this, &paints, &drawnAtoms, previous = ws().view.FormPaint] {
            ++paints;
            drawnAtoms = ws().mol.MaxAtmNum;
            if (previous) previous();
        };
        ws().log.Clear();
        prompts.AnswerOpen(road.Lines > 0 ? test::WriteTempFile(ExtractFileName(road.File),
                                                                 test::FirstLinesOf(file, road.Lines))
                                          : file);
        Item(road.Item)->trigger();
        EXPECT_TRUE(ws().log.Contains(road.Message)) << ws().log.Text().substr(0, 3000);
        EXPECT_EQ(ws().mol.MaxAtmNum, 0);
        EXPECT_GT(paints, 0) << "the view is redrawn at the end of the load";
        EXPECT_EQ(drawnAtoms, 0) << "the view last drew the emptied model";
        test::ProcessDeletes();
        form.reset();
        prompts = ScriptedPrompts{};
    }
}

}  // namespace
}  // namespace vexel
