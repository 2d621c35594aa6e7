// The MOPAC, UTChem and Gaussian utility windows through the main window: each opened from its
// menu item (locked while it is open), its controls bound to its core, and one step of each run.
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include "jobs/ui/GaussianUtilitiesWindow.h"
#include "jobs/ui/MopacInputWindow.h"
#include "jobs/ui/UTChemInputWindow.h"
#include "model/MdlMolReader.h"
#include "model/PdbLoader.h"
#include "mogrid/ui/OrbitalViewerForm.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class JobWindowsTest : public StartedMainWindow {
protected:
    void LoadWater() {
        const std::string path = WriteTempFile(
            "water.pdb", test::Lines({Hetatm(1, " O1 ", "HOH", 'A', 1, 0, 0, 0), Hetatm(2, " H2 ", "HOH", 'A', 1, 0.957, 0, 0),
                                      Hetatm(3, " H3 ", "HOH", 'A', 1, -0.24, 0.927, 0), "END"}));
        form->RunModelStep([&](ModelContext& ctx) {
            ctx.mol.CurrentFileName = path;
            LoadPDB(ctx);
        });
        form->MenuChanged();
        ASSERT_EQ(ws().mol.MaxAtmNum, 3);
    }
    bool Logged(const std::string& line) const {
        for (const auto& e : ws().log.Entries())
            if (e == line) return true;
        return false;
    }
    Workspace& ws() const { return form->workspace(); }
};

TEST_F(JobWindowsTest, MopacWindowMarksTheRowAtomsAndRunsMopac) {
    LoadWater();
    Settings& s = ws().settings;
    s.MOPACBase = TempDir() + "/mopac";
    ForceDirectories(s.MOPACBase);
    const bool mopac = FileExists("/usr/bin/mopac") && ::symlink("/usr/bin/mopac", (s.MOPACBase + "/mopac").c_str()) == 0;
    ASSERT_TRUE(ItemEnabled("MOPAC"));
    Item("MOPAC")->trigger();
    auto* w = Window<TForm61>("Form61");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "mopac Input Options");
    EXPECT_FALSE(ItemEnabled("MOPAC"));
    EXPECT_TRUE(ws().viewState.ShowAtomNumber);
    EXPECT_EQ(w->Button1->isEnabled(), mopac);
    EXPECT_EQ(w->GridModel->rowCount(), 4);
    EXPECT_EQ(w->Edit4->text(), "water");

    w->CheckBox1->click();
    EXPECT_TRUE(ws().session.ZMatrixMode);
    EXPECT_EQ(w->GridModel->index(3, 8).data().toString(), "1");
    w->StringGrid1->setCurrentIndex(w->GridModel->index(3, 2));
    EXPECT_TRUE(ws().viewState.ZMatrixCellSelected);
    EXPECT_EQ(ws().viewState.ZMatSelAtom, (std::array<int, 4>{2, 0, 1, -1}));
    // An edited reference enables "Redefine Connectivity".
    EXPECT_FALSE(w->Button6->isEnabled());
    w->GridModel->setData(w->GridModel->index(3, 8), "2", Qt::EditRole);
    w->GridModel->setData(w->GridModel->index(3, 9), "1", Qt::EditRole);
    EXPECT_TRUE(w->Button6->isEnabled());
    w->Button6->click();
    EXPECT_FALSE(w->Button6->isEnabled());
    EXPECT_EQ(w->GridModel->index(3, 2).data().toString(), "   1.51398");

    w->Button3->click();
    ASSERT_NE(w->Form62, nullptr);
    EXPECT_FALSE(w->Button3->isEnabled());
    w->Form62->RadioGroup1[11]->click();
    EXPECT_EQ(w->Edit1->text(), "EF VECTORS MMOK CHARGE=0 GNORM=1.0 1SCF");
    w->Form62->close();
    EXPECT_TRUE(w->Button3->isEnabled());

    if (!mopac) {
        w->Button2->click();
    } else {
        w->Edit1->setText("1SCF");
        w->Button1->click();
        EXPECT_TRUE(Logged("*** MOPAC has started. ***"));
        EXPECT_TRUE(Logged("... finished."));
        EXPECT_TRUE(Logged("*** Exit code of the job : 0 ***"));
        EXPECT_EQ(ws().mol.MaxAtmNum, 3);
        EXPECT_FALSE(ws().gamess.JobRunning);
    }
    ProcessDeletes();
    EXPECT_EQ(Window<TForm61>("Form61"), nullptr);
    EXPECT_TRUE(ItemEnabled("MOPAC"));
    EXPECT_FALSE(ws().viewState.ShowAtomNumber);
    EXPECT_FALSE(ws().session.ZMatrixMode);
}

// A line break or a tab typed into a header box would start a line of its own in the input and
// shift the geometry: each of the three boxes gives its one line with blanks in their place, and
// the first atom stays on line 4.
TEST_F(JobWindowsTest, ControlCharactersTypedIntoTheMopacHeaderBoxesBecomeBlanks) {
    LoadWater();
    ws().settings.MOPACBase = TempDir() + "/mopac";
    ForceDirectories(ws().settings.MOPACBase);
    Item("MOPAC")->trigger();
    auto* w = Window<TForm61>("Form61");
    ASSERT_NE(w, nullptr);
    QLineEdit* boxes[] = {w->Edit1, w->Edit2, w->Edit3};
    const QString plain[] = {w->Edit1->text(), w->Edit2->text(), w->Edit3->text()};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("Edit" + std::to_string(k + 1));
        // As the user pastes it: the box's own edit, which the window passes on.
        boxes[k]->selectAll();
        boxes[k]->insert("PM7\nXYZ\tEND");
        ASSERT_EQ(boxes[k]->text(), QString("PM7\nXYZ\tEND"));
        const std::string path = TempDir() + "/typed" + std::to_string(k + 1) + ".dat";
        prompts.AnswerSave(path);
        w->Button4->click();
        TStringList written;
        ASSERT_TRUE(written.TryLoadFromFile(path));
        ASSERT_GE(written.Count(), 7);
        EXPECT_EQ(written[k], "PM7 XYZ END");
        for (int b = 0; b < 3; ++b) {
            if (b != k) {
                EXPECT_EQ(written[b], plain[b].toStdString());
            }
        }
        EXPECT_EQ(Trim(written[3]).substr(0, 2), "O ") << written[3];
        EXPECT_EQ(Trim(written[4]).substr(0, 2), "H ") << written[4];
        boxes[k]->selectAll();
        boxes[k]->insert(plain[k]);
    }
    w->Button2->click();
    ProcessDeletes();
}

// The optimisation of a real structure as the user runs it: the windows keep working while MOPAC
// runs, and the optimised geometry becomes the model.
TEST_F(JobWindowsTest, MopacOptimisesSmall01WhileTheWindowsRespond) {
    VEXEL_REQUIRE_REAL_OUTPUT(mol, "structures/small01.mol");
    if (!FileExists("/usr/bin/mopac")) GTEST_SKIP() << "mopac is not installed (apt-get install mopac); skipped";
    Settings& s = ws().settings;
    s.MOPACBase = TempDir() + "/mopac";
    ForceDirectories(s.MOPACBase);
    ASSERT_EQ(::symlink("/usr/bin/mopac", (s.MOPACBase + "/mopac").c_str()), 0);
    form->RunModelStep([&](ModelContext& ctx) {
        ctx.mol.CurrentFileName = mol;
        LoadMDLMol(ctx);
    });
    ASSERT_EQ(ws().mol.MaxAtmNum, 36);
    const double x0 = ws().mol.AtomX[0];
    Item("MOPAC")->trigger();
    auto* w = Window<TForm61>("Form61");
    ASSERT_NE(w, nullptr);
    bool answeredDuringRun = false;
    QTimer::singleShot(0, [&] { answeredDuringRun = ws().gamess.JobRunning && !w->Button2->isEnabled(); });
    w->Button1->click();
    EXPECT_TRUE(answeredDuringRun);
    EXPECT_TRUE(Logged("*** MOPAC has started. ***"));
    EXPECT_TRUE(Logged("... finished."));
    EXPECT_TRUE(Logged("*** Exit code of the job : 0 ***"));
    EXPECT_TRUE(Logged("--------- New MOPAC Output for Optimized Geometry --------"));
    EXPECT_EQ(ws().mol.MaxAtmNum, 36);
    EXPECT_NE(ws().mol.AtomX[0], x0);
    EXPECT_EQ(ws().mol.CurrentFileName, mol);
    // A run of the program's own gives its result to "Save", unlike an output chosen in a dialog.
    EXPECT_TRUE(ItemEnabled("Save"));
    EXPECT_TRUE(FileExists(s.MOPACBase + "/VexelArch/small01.out"));
}

// The number of a "FINAL HEAT OF FORMATION = ... KCAL/MOL" line, NaN for any other line.
double MopacHeatOfFormationIn(const std::string& line) {
    const size_t title = line.find("FINAL HEAT OF FORMATION");
    const size_t equals = line.find('=', title);
    if (title == std::string::npos || equals == std::string::npos) return std::nan("");
    return std::strtod(line.c_str() + equals + 1, nullptr);
}

double MopacHeatOfFormationInFile(const std::string& path) {
    TStringList lines;
    if (!lines.TryLoadFromFile(path)) return std::nan("");
    for (const std::string& l : lines)
        if (l.find("FINAL HEAT OF FORMATION") != std::string::npos) return MopacHeatOfFormationIn(l);
    return std::nan("");
}

// A fresh program folder and no setting changed: a PDB file loaded by "Load New PDB File",
// "Calculations > MOPAC2016 > Execute Calculation" finds the packaged MOPAC on PATH, keeps the
// job files in the program folder's "mopac/", and reads MOPAC's result back: the Worksheet gives
// the heat of formation of MOPAC's own output (and of the reference run of the same input, where
// that is at hand), and the run's orbitals open in the "$VEC/Molecular Orbital Viewer".
TEST_F(JobWindowsTest, PackagedMopacRunsFromTheMenuOnAFreshProgramFolder) {
    const std::string mopac = FindProgram("mopac");
    if (mopac.empty()) GTEST_SKIP() << "mopac is not installed (apt-get install mopac); skipped";
    const std::string path = WriteTempFile(
        "h2co.pdb", test::Lines({Hetatm(1, " C1 ", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " O2 ", "LIG", 'A', 1, 1.21, 0, 0),
                                 Hetatm(3, " H3 ", "LIG", 'A', 1, -0.55, 0.94, 0),
                                 Hetatm(4, " H4 ", "LIG", 'A', 1, -0.55, -0.94, 0), "END"}));
    prompts.AnswerOpen(path);
    form->ItemClicked("New1");
    ASSERT_EQ(ws().mol.MaxAtmNum, 4);
    const std::string folder = home + "mopac";
    EXPECT_EQ(ws().settings.MOPACBase, folder);
    EXPECT_EQ(ws().settings.MOPACExeName, "mopac");
    EXPECT_FALSE(FileExists(folder + "/mopac"));

    ASSERT_TRUE(ItemEnabled("MOPAC"));
    Item("MOPAC")->trigger();
    auto* w = Window<TForm61>("Form61");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->Button1->isEnabled());
    EXPECT_EQ(w->Edit1->text(), "EF VECTORS MMOK CHARGE=0 GNORM=1.0");
    EXPECT_EQ(w->Edit4->text(), "h2co");
    w->Button1->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm61>("Form61"), nullptr);

    EXPECT_TRUE(Logged("*** MOPAC has started. ***"));
    EXPECT_TRUE(Logged("*** Exit code of the job : 0 ***"));
    EXPECT_TRUE(Logged("--------- New MOPAC Output for Optimized Geometry --------"));
    double logged = std::nan("");
    for (const std::string& e : ws().log.Entries())
        if (e.find("FINAL HEAT OF FORMATION") != std::string::npos) logged = MopacHeatOfFormationIn(e);
    ASSERT_FALSE(std::isnan(logged));
    EXPECT_DOUBLE_EQ(logged, MopacHeatOfFormationInFile(folder + "/VexelArch/h2co.out"));
    if (const std::string reference = RealOutput("mopac-22/h2co_pm7_ef_vectors.out"); !reference.empty()) {
        EXPECT_NEAR(logged, MopacHeatOfFormationInFile(reference), 1e-4);
    }
    EXPECT_NE(ReadFileBytes(folder + "/Vexel.sh").find("'" + mopac + "' Vexel.dat"), std::string::npos);
    EXPECT_TRUE(FileExists(folder + "/Vexel.dat"));
    EXPECT_EQ(ws().mol.MaxAtmNum, 4);
    EXPECT_NE(ws().mol.AtomX[0], 0.0);  // MOPAC's geometry, not the input's
    EXPECT_EQ(ws().mol.CurrentFileName, path);
    EXPECT_TRUE(ItemEnabled("MOPAC"));

    // EF VECTORS: formaldehyde's twelve valence electrons fill six of its orbitals.
    ASSERT_TRUE(ItemEnabled("MolecularOrbitalViewer1"));
    form->ItemClicked("MolecularOrbitalViewer1");
    auto* v = Window<TForm22>("Form22");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Label4->text(), "cf. HOMO: #6");
    EXPECT_EQ(v->Label6->text(), "eV");
    v->Button1->click();
    EXPECT_TRUE(ws().session.MOLobesReady) << (prompts.Messages().empty() ? "" : prompts.Messages().back());
    v->Button2->click();
    ProcessDeletes();
}

TEST_F(JobWindowsTest, UTChemWindowSavesTheJob) {
    LoadWater();
    ws().settings.SCRATCH = TempDir();
    Item("UTChem1")->trigger();
    auto* w = Window<TForm54>("Form54");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("UTChem1"));
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_EQ(w->ComboBox[2]->currentText(), "6-31g");
    const std::string job = TempDir() + "/water.ut";
    prompts.AnswerSave(job);
    w->Button2->click();
    EXPECT_EQ(w->Edit6->text().toStdString(), job);
    EXPECT_EQ(w->Edit2->text().toStdString(), TempDir() + "/water");
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_TRUE(FileExists(job));
    w->Button3->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm54>("Form54"), nullptr);
    EXPECT_TRUE(ItemEnabled("UTChem1"));
}

TEST_F(JobWindowsTest, GaussianUtilitiesFollowTheChosenFiles) {
    Item("GaussianUtilities1")->trigger();
    auto* w = Window<TForm37>("Form37");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("GaussianUtilities1"));
    EXPECT_FALSE(w->Button1->isEnabled());
    EXPECT_FALSE(w->ComboBox4->isEnabled());
    const std::string fch = WriteTempFile("dvb.fch", "x\n");
    prompts.AnswerOpen(fch);
    w->Button4->click();
    EXPECT_EQ(w->Edit4->text(), "dvb.fch");
    EXPECT_EQ(w->Edit5->text(), "dvb");
    EXPECT_TRUE(w->RadioButton1->isChecked());
    EXPECT_TRUE(w->Button1->isEnabled());
    w->ComboBox1->setCurrentIndex(5);  // "Potential"
    emit w->ComboBox1->activated(5);
    EXPECT_TRUE(w->ComboBox4->isEnabled());
    EXPECT_FALSE(w->ComboBox5->isEnabled());
    w->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("GaussianUtilities1"));
}

// The hint of the label "memory" says how the default is raised; the box keeps its own hint.
TEST_F(JobWindowsTest, GaussianUtilitiesMemoryLabelHintNamesGaussMemdef) {
    Item("GaussianUtilities1")->trigger();
    auto* w = Window<TForm37>("Form37");
    ASSERT_NE(w, nullptr);
    const QLabel* memory = nullptr;
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (label->text() == "memory") memory = label;
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->toolTip().toStdString(),
              "In order to increase defaul value, set Environment Variable \"GAUSS_MEMDEF\"");
    EXPECT_EQ(w->Edit1->toolTip().toStdString(), "0 => machine-specific default value");
    w->close();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel::test
