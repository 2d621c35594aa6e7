// The Calculations menu's small tools through the main menu: TINKER-MM3 with a stand-in
// optimiser in a TINKER folder of the test's own, and the molecular box.
#include <QLineEdit>
#include <QObject>
#include <QTimer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "settings/ui/ProgramLocationsWindow.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/support/StandInGate.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class CalculationMenu : public StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        tinker = GetCurrentDir() + "/tinker";
        std::filesystem::create_directories(tinker + "/params");
        WriteTempFile(tinker + "/params/mm3.prm", "mm3\n");
        const std::string standIn = tinker + "/minimize";
        // The script accepts exactly this command line and exits with 9 on any other, so a change
        // to the arguments, their order or the file names fails the tests that run it. Its output
        // goes to Vexel.xyz_2 in the working directory.
        WriteTempFile(standIn, "#!/bin/bash\n"
                               "[ \"$*\" = 'Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key' ] || exit 9\n"
                               "cp " + ShellQuote(OwnFixture("model/tinker_pept.xyz")) + " Vexel.xyz_2\n");
        // A newly written file is not executable, so the permission must be set before the program
        // can be started.
        std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
        Settings& s = ws().settings;
        s.TinkerBase = tinker;
        s.TinkerPrm = tinker + "/params";
        s.TinkerExeName = "minimize";
    }
    // Atom 1 is bonded to 2, 3 and 4, and atom 3 also to 5. Thus one oxygen is bonded to carbon
    // alone and the other carries a hydrogen, which gives the two different types in the
    // optimiser's input.
    void LoadFormicAcid() {
        const std::string text = Lines({Hetatm(1, " C", "FOR", 'A', 1, 0, 0, 0), Hetatm(2, " O", "FOR", 'A', 1, 1.2, 0, 0),
                                        Hetatm(3, " O", "FOR", 'A', 1, -0.7, 1.1, 0),
                                        Hetatm(4, " H", "FOR", 'A', 1, -0.6, -0.9, 0),
                                        Hetatm(5, " H", "FOR", 'A', 1, -0.2, 1.9, 0), Conect({1, 2, 3, 4}),
                                        Conect({2, 1}), Conect({3, 1, 5}), Conect({4, 1}), Conect({5, 3})});
        const std::string path = WriteTempFile("formic.pdb", text);
        form->RunModelStep([&](ModelContext& ctx) {
            // The loader gets only the context, so the path must be in CurrentFileName before the
            // call.
            ctx.mol.CurrentFileName = path;
            LoadPDB(ctx);
        });
        // The menu is brought up to date after the load; the tests then expect the Tinker1 item to
        // be enabled.
        form->MenuChanged();
        ASSERT_EQ(ws().mol.MaxAtmNum, 5);
    }
    std::string tinker;
};

TEST_F(CalculationMenu, TinkerMm3RunsTheOptimiserAndLoadsTheOptimisedModel) {
    EXPECT_FALSE(ItemEnabled("Tinker1"));  // no model yet
    LoadFormicAcid();
    ASSERT_TRUE(ItemEnabled("Tinker1"));
    // The call returns only when the run has ended and its result is loaded, so the checks can
    // follow directly.
    Item("Tinker1")->trigger();
    EXPECT_EQ(ws().mol.MaxAtmNum, 107);
    EXPECT_TRUE(ws().log.Contains("*** Tinker(MM3) has started. ***"));
    // One type for each atom in file order. The oxygens get 7 and 6 and the hydrogens 5 and 24,
    // according to what they are bonded to.
    EXPECT_EQ(ws().mm3.MM3AtomType, (std::vector<int32_t>{3, 7, 6, 5, 24}));
    EXPECT_TRUE(ItemEnabled("Save"));
    EXPECT_EQ(form->windowTitle().toStdString().substr(0, 20), "Vexel 27.6.1.64     ");
    // The title keeps the name of the file first loaded, although the atoms now come from the
    // optimiser's result.
    EXPECT_NE(form->windowTitle().toStdString().find("formic.pdb"), std::string::npos);
}

TEST_F(CalculationMenu, SimommInputTakesTheTinkerCoordinateLines) {
    LoadFormicAcid();
    ASSERT_TRUE(ws().gamess.MakeMM3Input);
    const TStringList lines = ws().gamess.MakeMM3Input();
    // Five atoms and one line before them, so lines[5] is atom 5: its coordinates, its type 24 and
    // its bonding partner 3.
    ASSERT_EQ(lines.Count(), 6);
    EXPECT_EQ(lines[5], "     5  H     -0.200000    1.900000    0.000000    24     3");
    EXPECT_EQ(ws().mm3.MM3InputLines, lines);
}

// The window stays while TINKER runs: a close asked for meanwhile is refused.
TEST_F(CalculationMenu, MainWindowCannotBeClosedUnderARun) {
    const std::string standIn = tinker + "/minimize";
    // This script waits for the "go" file before it copies the result, which keeps the run going
    // until the test has asked for the close.
    WriteTempFile(standIn, "#!/bin/bash\n" + UntilLetGo(tinker + "/go") + "cp " +
                               ShellQuote(OwnFixture("model/tinker_pept.xyz")) + " Vexel.xyz_2\n");
    std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
    LoadFormicAcid();
    bool closed = false;
    QObject::connect(form.get(), &TMainForm::Closed, [&closed] { closed = true; });
    bool asked = false;
    // Must be set up before the trigger, which does not return during the run. The timer fires
    // from the events handled meanwhile, asks for the close, and only then lets the script end.
    QTimer::singleShot(0, form.get(), [this, &asked] {
        asked = true;
        form->close();
        LetGo(tinker + "/go");
    });
    Item("Tinker1")->trigger();
    // Without this check the next one would also pass if the timer had never fired.
    EXPECT_TRUE(asked);
    EXPECT_FALSE(closed);
    EXPECT_EQ(ws().mol.MaxAtmNum, 107);
    form->close();  // and closes as ever afterwards
    EXPECT_TRUE(closed);
}

// As the user sets it up: the optimiser and the parameter file chosen under "Location of
// External Programs", then the run on a loaded model.
TEST_F(CalculationMenu, TinkerMm3RunsFromTheLocationsSetInTheLocationsWindow) {
    // Undoes what SetUp put into the settings, so the run can succeed only with the values entered
    // in the window.
    const Settings defaults;
    ws().settings.TinkerBase = defaults.TinkerBase;
    ws().settings.TinkerPrm = defaults.TinkerPrm;
    ws().settings.TinkerExeName = defaults.TinkerExeName;
    Item("LocationofExternalPrograms1")->trigger();
    auto* locations = Window<TForm9>("Form9");
    ASSERT_NE(locations, nullptr);
    locations->Edit1->setText(QString::fromStdString(tinker + "/minimize"));
    locations->Edit4->setText(QString::fromStdString(tinker + "/params/mm3.prm"));
    locations->Button1->click();  // the other programs are missing: that is only reported
    ProcessDeletes();
    // The full path typed into Edit1 is split: the folder becomes TinkerBase and the last part,
    // "minimize", the program name.
    EXPECT_EQ(ws().settings.TinkerBase, tinker);
    EXPECT_EQ(ws().settings.TinkerExeName, "minimize");
    LoadFormicAcid();
    ASSERT_TRUE(ItemEnabled("Tinker1"));
    Item("Tinker1")->trigger();
    EXPECT_EQ(ws().mol.MaxAtmNum, 107);
    EXPECT_TRUE(FileExists(tinker + "/Vexel-1.xyz"));
}

TEST_F(CalculationMenu, MolecularBoxIsLoggedAndDrawnWhileChecked) {
    LoadFormicAcid();
    const size_t before = ws().log.Entries().size();
    Item("MolecularBox")->trigger();
    EXPECT_TRUE(Item("MolecularBox")->isChecked());
    EXPECT_TRUE(ws().log.Contains("--- Molecular Box (in Angstrom) ---"));
    // The box reaches 1.587 beyond the outermost atoms. The smallest x is -0.7, so the origin lies
    // at -0.7 - 1.587 = -2.287, and likewise -0.9 gives -2.487 in y.
    EXPECT_TRUE(ws().log.Contains("Origin (x y z) :   -2.287    -2.487    -1.587"));
    EXPECT_DOUBLE_EQ(ws().viewState.MolBox[0], 1.2 + 1.587);   // MaxX
    EXPECT_DOUBLE_EQ(ws().viewState.MolBox[5], -1.587);        // MinZ
    const size_t shown = ws().log.Entries().size();
    // Checking the item writes ten log entries; the count is kept to show that unchecking adds
    // none.
    EXPECT_EQ(shown - before, 10u);
    Item("MolecularBox")->trigger();  // unchecked: nothing more is written
    EXPECT_FALSE(Item("MolecularBox")->isChecked());
    EXPECT_EQ(ws().log.Entries().size(), shown);
}

TEST_F(CalculationMenu, MolecularBoxWithoutAtomsDrawsNothing) {
    Item("MolecularBox")->trigger();
    // Triggering checks the item, so the command has to take the mark back, both on the action and
    // in the menu state, and the log gives the reason.
    EXPECT_FALSE(Item("MolecularBox")->isChecked());
    EXPECT_FALSE(ws().menu.MolecularBox.Checked);
    EXPECT_TRUE(ws().log.Contains("*** Molecular Box : there is no atom other than dummy atoms (Du); no box is drawn. ***"));
}

}  // namespace
}  // namespace vexel::test
