/*
 * Drives two typing windows from the main menu the way a user does: a TINKER input maker that
 * takes two PDB files, and a Gaussian/AMBER utility that takes one. Each test writes a one-residue
 * PDB, opens its window through the fixture, supplies the paths, presses the run button and reads
 * back the files that appear on disk. An answer for the file dialog has to be queued before the
 * click that asks for it. The run takes its folders and the "Verbose" state from the workspace and
 * menu, so tests set those before pressing the button.
 */
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "biopolymer/ui/ForceFieldTypingWindows.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

// Every line, the last included, ends in CR LF. The returned path serves both as a dialog answer
// and as text for the edit boxes.
std::string WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return test::WriteTempFile(name, text);
}

// One glycine: its two heavy atoms in both forms.
const std::vector<std::string> kPdb1 = {
    "ATOM      1  N   GLY A   1      -1.000   2.000   3.000  1.00  0.00           N",
    "ATOM      2  CA  GLY A   1       0.450   2.000   3.000  1.00  0.00           C",
};
// The same two positions as kPdb1, but as HETATM records, with CONECT stating the single bond from
// both ends.
const std::vector<std::string> kPdb2 = {
    "HETATM    1  N   LIG A   1      -1.000   2.000   3.000  1.00  0.00           N",
    "HETATM    2  C   LIG A   1       0.450   2.000   3.000  1.00  0.00           C",
    "CONECT    1    2",
    "CONECT    2    1",
    "END",
};

class ForceFieldTypingWindowsTest : public test::StartedMainWindow {
protected:
    // Checks with EXPECT only, since gtest's ASSERT macros need a function returning void. A
    // missing window therefore comes back as null, and callers must assert on the result before
    // using it. The menu item has to be enabled before the click and disabled while the window is
    // open.
    template <class W>
    W* Open(const char* item, const char* window) {
        EXPECT_TRUE(ItemEnabled(item)) << item;
        form->ItemClicked(item);
        W* w = Window<W>(window);
        EXPECT_NE(w, nullptr) << window;
        EXPECT_FALSE(ItemEnabled(item)) << item;
        return w;
    }
};

TEST_F(ForceFieldTypingWindowsTest, TinkerMakerWritesCharmmFilesAndLoadsPdb2) {
    auto* w = Open<TForm60>("AMBERInputFileMaker1", "Form60");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "TINKER-AMBER/CHARMM/OPLSAAL Input File Maker");
    EXPECT_FALSE(w->Button3->isEnabled());
    EXPECT_TRUE(w->CheckBox1->isChecked());
    const std::string pdb1 = WriteLines("gly.pdb", kPdb1), pdb2 = WriteLines("gly_hetatm.pdb", kPdb2);
    prompts.AnswerOpen(pdb1);
    w->Button1->click();
    EXPECT_EQ(prompts.History().back().Options.Title, "PDB1 (ATOM record)");
    // One file is not enough: the run button stays off until PDB2 is chosen too.
    EXPECT_FALSE(w->Button3->isEnabled());
    prompts.AnswerOpen(pdb2);
    w->Button2->click();
    EXPECT_TRUE(w->Button3->isEnabled());
    // The second choice also changes the base name in Edit3, and the files checked below take
    // their name from it: Charmm.xyz, Charmm.sh and Charmm.key.
    w->RadioGroup1[1]->click();
    EXPECT_EQ(w->Edit3->text().toStdString(), "Charmm");
    EXPECT_EQ(w->Button3->text().toStdString(), "Make TINKER-CHARMM Input, bat and key");
    const std::string tinker = GetCurrentDir() + "/tinker";
    std::filesystem::create_directories(tinker);
    ws().settings.TinkerBase = tinker;
    ws().settings.TinkerPrm = tinker;
    w->Button3->click();
    EXPECT_TRUE(w->Button3->isEnabled());
    TStringList xyz;
    ASSERT_TRUE(xyz.TryLoadFromFile(tinker + "/Charmm.xyz"));
    // One header line plus one line for each of the two atoms. In the atom line below, 63 is the
    // atom type and the final 2 is the bonded partner.
    ASSERT_EQ(xyz.Count(), 3);
    EXPECT_EQ(xyz[1], "     1  N     -1.000000    2.000000    3.000000    63     2");
    EXPECT_TRUE(FileExists(tinker + "/Charmm.sh"));
    EXPECT_TRUE(FileExists(tinker + "/Charmm.key"));
    EXPECT_EQ(ws().mol.CurrentFileName, pdb2);
    EXPECT_EQ(ws().mol.MaxAtmNum, 2);
    // QPointer turns null when the widget is destroyed, so the check after ProcessDeletes tells a
    // deleted window from a merely hidden one.
    QPointer<TForm60> p = w;
    w->Button4->click();
    ProcessDeletes();
    EXPECT_FALSE(p);
    EXPECT_TRUE(ItemEnabled("AMBERInputFileMaker1"));
}

TEST_F(ForceFieldTypingWindowsTest, GaussianUtilityProposesTheBaseNameAndWritesItsFile) {
    auto* w = Open<TForm143>("GaussianAMBERUtility1", "Form143");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Gaussian/AMBER Utility for Polypeptide");
    EXPECT_FALSE(w->Button2->isEnabled());
    const std::string pdb = WriteLines("gly.pdb", kPdb1);
    prompts.AnswerOpen(pdb);
    w->Button1->click();
    EXPECT_EQ(prompts.History().back().Options.Title, "PDB (ATOM record)");
    EXPECT_EQ(w->Edit2->text().toStdString(), "gly");
    ASSERT_TRUE(w->Button2->isEnabled());
    w->Button2->click();
    EXPECT_TRUE(w->Button2->isEnabled());
    TStringList out;
    ASSERT_TRUE(out.TryLoadFromFile(GetCurrentDir() + "/gly_GAATPC.txt"));
    // Type and charge are joined by a hyphen, so the second hyphen in "-N--0.4157 " is the minus
    // sign of -0.4157.
    EXPECT_EQ(out.Lines(), (std::vector<std::string>{"-N--0.4157 ", "-CT--0.0252"}));
    EXPECT_EQ(ws().log.Entries().back(), "Done.");
    QPointer<TForm143> p = w;
    w->Button3->click();
    ProcessDeletes();
    EXPECT_FALSE(p);
    EXPECT_TRUE(ItemEnabled("GaussianAMBERUtility1"));
}

// "Verbose" is ticked in the main menu, and the typing windows read it when they run: the
// Gaussian utility leaves its three mark lists in the current folder, the TINKER maker only its
// terminus marks.
TEST_F(ForceFieldTypingWindowsTest, VerboseFromTheMenuLeavesTheMarkListsInTheCurrentFolder) {
    QAction* verbose = Item("Verbose1");
    ASSERT_NE(verbose, nullptr);
    verbose->trigger();
    ASSERT_TRUE(verbose->isChecked());
    const std::string pdb1 = WriteLines("gly.pdb", kPdb1), pdb2 = WriteLines("gly_hetatm.pdb", kPdb2);
    const std::string here = GetCurrentDir() + "/";

    auto* tinkerMaker = Open<TForm60>("AMBERInputFileMaker1", "Form60");
    ASSERT_NE(tinkerMaker, nullptr);
    const std::string tinker = here + "tinker";
    std::filesystem::create_directories(tinker);
    ws().settings.TinkerBase = tinker;
    ws().settings.TinkerPrm = tinker;
    // Typed paths replace the dialogs here. click() does nothing on a disabled button, so the
    // files below also show that typing enabled it.
    tinkerMaker->Edit1->setText(QString::fromStdString(pdb1));
    tinkerMaker->Edit2->setText(QString::fromStdString(pdb2));
    tinkerMaker->Button3->click();
    TStringList marks;
    ASSERT_TRUE(marks.TryLoadFromFile(here + "ResidueType.txt"));
    // One mark per atom, not per residue: both atoms belong to the only residue, which is first
    // and last in its chain.
    EXPECT_EQ(marks.Lines(), (std::vector<std::string>{"C", "C"}));
    EXPECT_FALSE(FileExists(here + "HisType.txt"));
    EXPECT_FALSE(FileExists(here + "CysType.txt"));
    tinkerMaker->Button4->click();
    // The utility writes a file of the same name, and a leftover would satisfy the check below
    // without it.
    std::filesystem::remove(here + "ResidueType.txt");

    auto* utility = Open<TForm143>("GaussianAMBERUtility1", "Form143");
    ASSERT_NE(utility, nullptr);
    prompts.AnswerOpen(pdb1);
    utility->Button1->click();
    utility->Button2->click();
    for (const char* name : {"ResidueType.txt", "HisType.txt", "CysType.txt"}) {
        TStringList list;
        ASSERT_TRUE(list.TryLoadFromFile(here + name)) << name;
        EXPECT_EQ(list.Count(), 2) << name;
    }
    utility->Button3->click();
    ProcessDeletes();
}

}  // namespace
}  // namespace vexel
