#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

#include "edit/ui/MissingHydrogenWindow.h"
#include "model/ConRecColumns.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// A copy in the test's folder: several commands write next to the input.
std::string CopyHere(const std::string& path) {
    const std::string copy = TempDir() + "/" + ExtractFileName(path);
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    return copy;
}

class GeometryCommands : public StartedMainWindow {
protected:
    // Loads a copy of the file as from the command line and opens the missing-hydrogen window
    // from its menu item.
    TForm114* OpenMissingHydrogenWindowOn(const std::string& pdb) {
        form->CommandLineWakeUp(CopyHere(pdb));
        Item("CompleteMissingH1")->trigger();
        return Window<TForm114>("Form114");
    }
};

TEST_F(GeometryCommands, MissingHydrogenWindowCompletesThePeptideAndUndoRestoresIt) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    TForm114* window = OpenMissingHydrogenWindowOn(pdb);
    const int32_t atoms = ws().mol.MaxAtmNum;
    ASSERT_GT(atoms, 100);
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(ItemEnabled("CompleteMissingH1"));
    EXPECT_EQ(window->windowTitle().toStdString(), "Completion of Missing Hydrogen");
    // The peptide's ATOM records come without TER records, so they were read as HETATM records.
    EXPECT_TRUE(window->CheckBox1->isEnabled());
    EXPECT_EQ(window->Label5->text().toStdString(), "107");
    window->Button1->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm114>("Form114"), nullptr);
    EXPECT_TRUE(ItemEnabled("CompleteMissingH1"));
    EXPECT_GT(ws().mol.MaxAtmNum, atoms);
    EXPECT_EQ(Item("Undo1")->text().toStdString(), "Undo -- Complete Missing Hydrogens");
    Item("Undo1")->trigger();
    EXPECT_EQ(ws().mol.MaxAtmNum, atoms);
    EXPECT_EQ(ws().mol.PDB_ResName[0], "ASP");
}

// A protein of ATOM records only: the box is disabled and stays checked, so Execute leaves the
// residues alone; the window's own text sends the user to the protein hydrogen tool.
TEST_F(GeometryCommands, MissingHydrogenWindowLeavesTheAtomRecordsOfCrambinAlone) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn.pdb");
    TForm114* window = OpenMissingHydrogenWindowOn(pdb);
    const int32_t atoms = ws().mol.MaxAtmNum;
    ASSERT_GT(atoms, 300);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->CheckBox1->isChecked());
    EXPECT_FALSE(window->CheckBox1->isEnabled());
    EXPECT_EQ(window->Label5->text().toStdString(), "0");
    window->Button1->click();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm114>("Form114"), nullptr);
    EXPECT_EQ(ws().mol.MaxAtmNum, atoms);
    EXPECT_TRUE(ws().log.Contains("*** There is NO missing hydrogen. ***"));
}

TEST_F(GeometryCommands, WholeModelCommandsRunFromTheMenuOnAProtein) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/1tii.pdb");
    form->CommandLineWakeUp(CopyHere(pdb));
    ASSERT_GT(ws().mol.MaxAtmNum, 5000);
    // Completing the bonds drops the residue records; Undo brings them back.
    const std::string residue = ws().mol.PDB_ResName[0];
    ASSERT_FALSE(residue.empty());
    Item("CompleteMissingBonds1")->trigger();
    EXPECT_EQ(Item("Undo1")->text().toStdString(), "Undo -- Complete Missing Bonds");
    EXPECT_TRUE(ws().mol.PDB_ResName[0].empty());
    Item("Undo1")->trigger();
    EXPECT_EQ(ws().mol.PDB_ResName[0], residue);

    const double z = ws().mol.AtomZ[0];
    Item("ConverttoEnantiomer1")->trigger();
    EXPECT_NEAR(ws().mol.AtomZ[0], -z, 1e-3);
    Item("Movetocenter1")->trigger();
    Item("ToPrincipalAxes")->trigger();
    EXPECT_TRUE(ws().session.PrincipalAxesDone);
    Item("AdjusttoXYPlane")->trigger();
    EXPECT_FALSE(ws().session.PrincipalAxesDone);
    EXPECT_TRUE(ItemEnabled("DeleteTooCloseAtoms1"));
    Item("DeleteTooCloseAtoms1")->trigger();
    EXPECT_EQ(ExtractFileName(ws().mol.CurrentFileName), "1tii_d.pdb");
    EXPECT_TRUE(FileExists(TempDir() + "/1tii_d.pdb"));
}

}  // namespace
}  // namespace vexel::test
