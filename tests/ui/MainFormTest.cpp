/*
 * Runs the whole main window against a program folder of the test's own and checks that menu,
 * workspace, Worksheet and ini files stay in step. A test seeds files in the folder if it needs
 * them, calls Start(), triggers menu actions by name and reads the result from the Qt widgets, the
 * workspace or the written files. Menu states exist twice, as Qt actions and as records in the
 * workspace, and much of the code checks when one is copied to the other. Dialogs are answered by
 * scripted prompts, which also record what was asked.
 */
#include "app/ui/MainForm.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/MainMenuTable.h"
#include "app/ui/MainViewPanel.h"
#include "app/ui/Worksheet.h"
#include "app/Startup.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "settings/PreferencesLoader.h"
#include "settings/ui/ProgramLocationsWindow.h"
#include "tests/support/TestData.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// A main window on a fresh, empty program folder of the test's own, with scripted answers.
class MainWindow : public test::MainWindowFixture {
protected:
    // Reads the Worksheet's text from its widget and not from the log, so a test on it also covers
    // the path from log to window.
    std::string Memo() const { return form->Form2->Memo1->toPlainText().toStdString(); }
};

TEST_F(MainWindow, MenuBarHoldsTheElevenMenusAndEveryItem) {
    Start();
    QMenuBar* bar = form->menuBar();
    std::vector<std::string> top;
    for (QAction* a : bar->actions()) top.push_back(a->text().toStdString());
    EXPECT_EQ(top, (std::vector<std::string>{"File", "Edit", "Models", "Preferences", "Miscellaneous", "Utilities",
                                             "Calculations", "Tools", "FMO", "ELG", "About"}));
    // Separators are rows of the table too. They have names and are found like other items, but
    // they are counted and left before the caption check.
    int separators = 0;
    for (const MainMenuItem& row : MainMenuItems()) {
        SCOPED_TRACE(row.Name);
        QAction* a = form->Item(row.Name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName().toStdString(), row.Name);
        if (a->isSeparator()) {
            ++separators;
            continue;
        }
        // Start-up names the FMO version of the settings in the panel's item.
        if (std::string(row.Name) == "FMOInput1") continue;
        EXPECT_EQ(a->text().toStdString(), row.Caption);
    }
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 5.5 (Gamess) Control Panel");
    EXPECT_EQ(separators, 49);
    // The items of a submenu in menu order.
    std::vector<std::string> file;
    // Separators such as "N21" stand in the list under their object names, so this pins the
    // grouping of the items as well as their order.
    for (QAction* a : form->Submenu("File1")->actions()) file.push_back(a->objectName().toStdString());
    EXPECT_EQ(file, (std::vector<std::string>{"New1", "LoadNewStructure1", "LoadNewGAMESS1", "N21", "LoadNewTinkerXYZ",
                                              "LoadNewGaussian", "N16", "LoadandAppendAnotherMolecule1", "N1", "Save",
                                              "SaveAs1", "N45", "Quit1"}));
}

// The caption carries file names as the file system holds them (UTF-8 here), whatever the code
// page of the texts around them.
TEST_F(MainWindow, TheCaptionShowsAFileNameAsTheFileSystemSpellsIt) {
    Start();
    struct Case {
        std::string caption;
        QString shown;
    };
    // The bytes C3 85 are one character, U+00C5, and E6 B0 B4 are U+6C34. Decoding byte by byte
    // would show two and three characters in their place, while the plain ASCII row would pass
    // either way.
    for (const Case& c : std::vector<Case>{
             {"Vexel     /tmp/benzene.pdb", QStringLiteral("Vexel     /tmp/benzene.pdb")},
             {"Vexel     /tmp/\xC3\x85ngstr\xC3\xB6m_sym.xyz", QString::fromUtf8("Vexel     /tmp/\u00C5ngstr\u00F6m_sym.xyz")},
             {"Vexel     .../\xE6\xB0\xB4.xyz", QString::fromUtf8("Vexel     .../\u6C34.xyz")}}) {
        ws().view.SetCaption(c.caption);
        EXPECT_EQ(form->windowTitle(), c.shown) << c.caption;
    }
}

// These are the states before any model is loaded. Several items are disabled only until a load,
// so a change in what start-up enables shows here first.
TEST_F(MainWindow, ItemsStartInTheirStates) {
    Start();
    struct Case {
        const char* name;
        bool checked, enabled, visible;
        const char* shortcut;
    };
    // For the paired items both halves are listed, one checked and one not, which pins the default
    // choice and not just that some item is marked. An empty shortcut means that the item must
    // have none.
    const std::vector<Case> cases = {
        {"New1", false, true, true, "Ctrl+L"},
        {"Save", false, false, true, "Ctrl+S"},  // built, and disabled until a load
        {"SaveAsPDB", false, false, true, "Ctrl+A"},
        {"Undo1", false, false, true, ""},
        {"GaussianOutputCoordinate1", true, true, true, ""},
        {"GaussianOutputCoordinate2", false, true, true, ""},
        {"LinuxMode1", true, true, true, ""},  // the Linux-WINE mode is this build's default
        {"Verbose1", false, true, true, ""},
        {"ShowSelectedAtomNumber1", true, true, true, ""},
        {"SkipHydrogenBondDetection1", true, true, true, ""},
        {"UseFMO55GUI1", true, true, true, ""},
        {"FMOInput1", false, false, true, ""},  // until a model is loaded
        {"ShowatomsitelabelofCIF1", false, false, false, ""},
        {"LoadMOPACOutputforReactionPath1", false, false, false, ""},
        {"OpenGLTest1", false, false, false, ""},
        {"MetaballOption1", false, false, false, ""},
        {"CPK1", false, true, true, ""},
        {"BallAndStick1", true, true, true, ""},
        {"ShowDipoleMoment1", false, false, true, ""},  // until a reader finds a dipole
        {"Hatomwhichhastwobonds1", false, true, true, ""},
        {"FindCloselyLocatedAtoms1", false, true, true, ""},
        {"MoveAtom", false, true, true, ""},
        {"ShowEditToolBox1", false, false, true, ""},  // until a load
        {"DeleteAtom", false, true, true, ""},
        {"ShowWorksheet", false, true, true, ""},
        {"InvokeMolekel1", false, false, true, ""},
        {"Quit1", false, true, true, ""},
        {"File1", false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QAction* a = Item(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isChecked(), c.checked);
        EXPECT_EQ(a->isEnabled(), c.enabled);
        EXPECT_EQ(a->isVisible(), c.visible);
        EXPECT_EQ(a->shortcut().toString().toStdString(), c.shortcut);
    }
    EXPECT_EQ(Item("Save")->toolTip().toStdString(), "-- disabled for PDB containing ATOM record or non-PDB --");
}

// Start-up binds the command of every item that has one, and of no other.
TEST_F(MainWindow, StartUpBindsEveryCommandOfTheMenu) {
    Start();
    for (const MainMenuItem& row : MainMenuItems()) EXPECT_EQ(form->HasCommand(row.Name), row.HasCommand) << row.Name;
}

// An exclusive QActionGroup would not let a second click clear the checked item, so this behaviour
// has to come from the menu's own rules. Clearing an item does not mark its partner again.
TEST_F(MainWindow, RadioPairCanBeLeftWithNoneCheckedBySecondClick) {
    Start();
    QAction* one = Item("GaussianOutputCoordinate1");
    QAction* two = Item("GaussianOutputCoordinate2");
    two->trigger();
    EXPECT_TRUE(two->isChecked());
    EXPECT_FALSE(one->isChecked());
    // The same click has to reach the action, the menu mirror and the log. The other half of the
    // pair is looked up further down in the item table, which must agree too.
    EXPECT_TRUE(form->workspace().menu.GaussianOutputCoordinate2.Checked);
    EXPECT_TRUE(form->workspace().log.Contains("### Gaussian Coordinate System : Standard Orientation"));
    two->trigger();
    EXPECT_FALSE(two->isChecked());
    EXPECT_FALSE(one->isChecked());
    EXPECT_FALSE(form->workspace().menuItems["GaussianOutputCoordinate1"].Checked);
}

TEST_F(MainWindow, BoundRadioItemsFollowTheMenuRules) {
    Start();
    std::vector<std::string> ran;
    // Replaces the real commands with recorders, so only the checking rules of the menu are under
    // test. The name is captured by value because the loop variable is gone when the command runs.
    for (const char* name : {"AutoRotationaboutX1", "AutoRotationaboutY1", "UseFMO41GUI1"})
        form->Bind(name, [&ran, name] { ran.push_back(name); });
    QAction* x = Item("AutoRotationaboutX1");
    QAction* y = Item("AutoRotationaboutY1");
    EXPECT_TRUE(x->isEnabled());
    x->trigger();
    y->trigger();
    EXPECT_FALSE(x->isChecked());
    EXPECT_TRUE(y->isChecked());
    y->trigger();  // the spin stops: no item of the group is checked
    EXPECT_FALSE(y->isChecked());
    EXPECT_FALSE(form->workspace().viewState.AutoRotationaboutY1.Checked);
    // A radio item that does not check itself leaves the mark to its command.
    Item("UseFMO41GUI1")->trigger();
    EXPECT_FALSE(Item("UseFMO41GUI1")->isChecked());
    EXPECT_TRUE(Item("UseFMO55GUI1")->isChecked());
    // The Y item appears twice: the click that clears the mark runs the command just like the one
    // that sets it, which is how a command learns that it has to stop.
    EXPECT_EQ(ran, (std::vector<std::string>{"AutoRotationaboutX1", "AutoRotationaboutY1", "AutoRotationaboutY1",
                                             "UseFMO41GUI1"}));
}

TEST_F(MainWindow, DisabledItemsRunNothing) {
    Start();
    int ran = 0;
    form->Bind("AboutVexel", [&] { ++ran; });
    form->workspace().menuItems["AboutVexel"].Enabled = false;
    // Changing the record in the table does not touch the Qt action by itself; MenuChanged()
    // carries it over.
    form->MenuChanged();
    EXPECT_FALSE(Item("AboutVexel")->isEnabled());
    // Start-up has already shown a message, so the history is compared with its length at this
    // point and not with zero.
    const size_t asked = prompts.History().size();
    Item("AboutVexel")->trigger();
    Item("Save")->trigger();       // Ctrl+S while "Save" is disabled
    Item("SaveAsPDB")->trigger();  // Ctrl+A likewise
    EXPECT_EQ(ran, 0);
    EXPECT_EQ(prompts.History().size(), asked);
}

TEST_F(MainWindow, WorksheetShowsAnEntryWithLineBreaksAsSeveralLines) {
    Start();
    // Empties the Worksheet first, so that the whole text can be compared with the single entry
    // that follows.
    Item("EraseWorksheet")->trigger();
    Item("ResetCurrentDirectoryofPDB1")->trigger();
    EXPECT_EQ(Memo(), "*** Reset current directory of PDB to \n" + home + "PDB/");
    EXPECT_EQ(form->workspace().settings.CurrDirPDB, home + "PDB/");
}

// Code outside the menu writes straight to the state records. A click on some other item must not
// overwrite them with older values, and the actions have to catch up either after a command or
// when the menu is opened.
TEST_F(MainWindow, StatesChangedOutsideTheMenuSurviveClicksAndShowWhenTheMenuOpens) {
    Start();
    Workspace& ws = form->workspace();
    ws.viewState.ResetTranslation1.Enabled = true;  // as an Alt drag leaves it
    // Any command will do here. This one has nothing to do with the translation item, yet running
    // it refreshes that item's action.
    Item("GaussianOutputCoordinate2")->trigger();
    EXPECT_TRUE(ws.viewState.ResetTranslation1.Enabled);
    EXPECT_TRUE(Item("ResetTranslation1")->isEnabled());
    ws.menu.Undo1 = {false, true, true, "Undo -- Move Atom"};
    // No command follows the change to the undo record, so the signal that Qt sends when a menu
    // opens is emitted by hand. Caption and enabled state both arrive this way.
    emit form->Submenu("Edit1")->aboutToShow();
    EXPECT_TRUE(Item("Undo1")->isEnabled());
    EXPECT_EQ(Item("Undo1")->text().toStdString(), "Undo -- Move Atom");
}

TEST_F(MainWindow, ViewCommandsRunOnTheView) {
    Start();
    Workspace& ws = form->workspace();
    Item("OrthographicProjection1")->trigger();
    EXPECT_TRUE(ws.viewState.OrthographicProjection);
    EXPECT_TRUE(ws.log.Contains("###  Orthographic Projection  ###"));
    // A second click on the same item goes back to the former projection, so no separate item is
    // needed for it.
    Item("OrthographicProjection1")->trigger();
    EXPECT_FALSE(ws.viewState.OrthographicProjection);
    Item("ShowAtomNumber1")->trigger();
    EXPECT_TRUE(Item("ShowAtomNumber1")->isChecked());
    EXPECT_TRUE(ws.viewState.ShowAtomNumber1.Checked);
}

TEST_F(MainWindow, StartsOnAnEmptyProgramFolder) {
    Start();
    EXPECT_EQ(prompts.Messages(), (std::vector<std::string>{kMissingVexelIni}));
    EXPECT_EQ(form->windowTitle().toStdString(), "Vexel 27.6.1.64");
    EXPECT_EQ(form->centralWidget(), form->View);
    ASSERT_NE(form->Form2, nullptr);
    EXPECT_EQ(form->Form2->windowTitle().toStdString(), "Vexel's Worksheet");
    EXPECT_TRUE(form->Form2->isVisible());
    const std::string memo = Memo();
    // rfind() with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The text after these lines is left open.
    EXPECT_EQ(memo.rfind("###  Vexel 27.6.1.64  (64bit Linux-WINE mode)  ###\n \n Latin phrases & quotes :\n"
                         " << A fronte praceipitium a tergo lupi. >>\n",
                         0),
              0u)
        << memo;
    // The program folder was empty, so start-up itself has to create its subfolders, nested ones
    // included.
    EXPECT_TRUE(DirectoryExists(home + "PDB/IRCResults"));
    // With no stored places to read, both windows stand at their built-in positions, side by side
    // with the same top.
    EXPECT_EQ(form->pos(), QPoint(411, 106));
    EXPECT_EQ(form->Form2->pos(), QPoint(27, 106));
}

TEST_F(MainWindow, CommandLineFileIsLoadedAndTheWorksheetGetsItsLines) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    Start();
    form->CommandLineWakeUp(pdb);
    Workspace& ws = form->workspace();
    EXPECT_GT(ws.mol.MaxAtmNum, 0);
    EXPECT_EQ(ws.mol.CurrentFileName, pdb);
    // back() on an empty list is undefined, so the test stops here if the load logged nothing.
    ASSERT_FALSE(ws.log.Entries().empty());
    EXPECT_NE(Memo().find(ws.log.Entries().back()), std::string::npos);
    // The menu shows what the load did to the mirrors.
    EXPECT_TRUE(ws.menu.SaveAsPDB.Enabled);
    EXPECT_TRUE(Item("SaveAsPDB")->isEnabled());
    // Every mirrored item shows its state.
    for (const auto& [name, state] : MenuMirrorFields(ws.menu, ws.programMenu, ws.viewState)) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Item(name.c_str())->isEnabled(), state->Enabled);
        EXPECT_EQ(Item(name.c_str())->isChecked(), state->Checked);
    }
}

TEST_F(MainWindow, CommandLineFileOfAnotherFormatGoesToItsReader) {
    VEXEL_REQUIRE_REAL_OUTPUT(mol2, "structures/small03.mol2");
    Start();
    form->CommandLineWakeUp(mol2);
    EXPECT_GT(form->workspace().mol.MaxAtmNum, 0);
}

TEST_F(MainWindow, LoadNewPdbThroughTheMenu) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    Start();
    // The file dialog is answered while the command runs, so the answer has to be queued first.
    // That none is pending afterwards proves that the command did ask.
    prompts.AnswerOpen(pdb);
    Item("New1")->trigger();
    EXPECT_GT(form->workspace().mol.MaxAtmNum, 0);
    EXPECT_EQ(prompts.PendingAnswers(), 0u);
}

TEST_F(MainWindow, DroppedFileIsOpenedByItsExtension) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    Start();
    form->DropFiles({pdb});
    EXPECT_GT(form->workspace().mol.MaxAtmNum, 0);
}

TEST_F(MainWindow, AFileOfUnknownKindKeepsTheModelAndIsNamedInTheWorksheet) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-us-2017/dvb_sp.inp");
    Start();
    form->DropFiles({pdb});
    Workspace& ws = form->workspace();
    // Kept for the comparisons below. It has to be above zero, or "the model is kept" would also
    // hold for an empty workspace.
    const int atoms = ws.mol.MaxAtmNum;
    ASSERT_GT(atoms, 0);
    form->DropFiles({inp});
    EXPECT_EQ(ws.mol.MaxAtmNum, atoms);
    EXPECT_NE(Memo().find(inp + " is not opened: files of its kind are read by File > Load New GAMESS > Input"),
              std::string::npos);
    // From the command line the same line comes back for stderr.
    const std::string line = form->CommandLineWakeUp(inp);
    EXPECT_NE(line.find(inp + " is not opened"), std::string::npos);
    EXPECT_EQ(ws.mol.MaxAtmNum, atoms);
    EXPECT_EQ(form->CommandLineWakeUp(pdb), "");
}

// Showing the Worksheet has to work from each of three states: hidden, minimized and maximized. In
// the last two it also returns the window to its normal size.
TEST_F(MainWindow, WorksheetEraseAndShow) {
    Start();
    form->Form2->hide();
    Item("ShowWorksheet")->trigger();
    EXPECT_TRUE(form->Form2->isVisible());
    form->Form2->showMinimized();
    Item("ShowWorksheet")->trigger();
    EXPECT_TRUE(form->Form2->isVisible());
    // The mask picks out the two size states, because the window state may carry other flags as
    // well, such as the one for the active window.
    EXPECT_EQ(form->Form2->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
    form->Form2->showMaximized();
    Item("ShowWorksheet")->trigger();
    EXPECT_EQ(form->Form2->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized), Qt::WindowNoState);
    Item("EraseWorksheet")->trigger();
    // Erasing clears the log entries and the shown text together. If only the text went, the next
    // entry could bring the old lines back.
    EXPECT_TRUE(form->workspace().log.Entries().empty());
    EXPECT_EQ(Memo(), "");
    // An entry added straight to the log appears at once, with no menu command or refresh in
    // between.
    form->workspace().log.Add("after");
    EXPECT_EQ(Memo(), "after");
}

TEST_F(MainWindow, LinuxModeSwitchLogsBothModes) {
    Start();
    // The mode is on at the start, so the first click turns it off and the second turns it on
    // again; the pair covers both log lines.
    Item("LinuxMode1")->trigger();
    EXPECT_FALSE(form->workspace().settings.Linux);
    Item("LinuxMode1")->trigger();
    EXPECT_TRUE(form->workspace().settings.Linux);
    EXPECT_TRUE(form->workspace().log.Contains("*** Windows mode ***"));
    EXPECT_TRUE(form->workspace().log.Contains("*** Linux-WINE mode ***"));
}

TEST_F(MainWindow, ExceptionsAreShownOnlyWhenExceptionMessageIsOnOrOnLowerCase) {
    struct Case {
        const char* setting;
        bool shown;
    };
    // Just the two spellings "ON" and "on" count. "On" does not, so the comparison is neither
    // exact on one form nor blind to case.
    const std::vector<Case> cases = {{"ON", true}, {"on", true}, {"On", false}, {"OFF", false}};
    Start();
    // The exception leaves a bound command and is caught by the menu's own handling. If it passed
    // through trigger(), the test itself would fail.
    form->Bind("AboutVexel", [] { throw std::runtime_error("Access violation"); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // New prompts in each pass make the message count start at zero, without the message from
        // start-up.
        ScriptedPrompts fresh;
        form->workspace().prompts = &fresh;
        form->workspace().settings.ExceptionMessage = c.setting;
        Item("AboutVexel")->trigger();
        EXPECT_EQ(fresh.Messages().size(), c.shown ? 1u : 0u);
        EXPECT_TRUE(form->workspace().log.Contains("Access violation"));
    }
    // The prompts of the last pass are destroyed by now, so the workspace would keep a dangling
    // pointer into the teardown.
    form->workspace().prompts = &prompts;
}

TEST_F(MainWindow, QuitWritesTheLastFoldersAndTheWorksheetPlace) {
    Start();
    Item("ResetCurrentDirectoryofPDB1")->trigger();
    form->Form2->move(40, 50);
    int closed = 0;
    QObject::connect(form.get(), &TMainForm::Closed, [&] { ++closed; });
    // The form object outlives Quit: it only announces that it has closed, which is why the files
    // can be checked in two steps around the reset below.
    Item("Quit1")->trigger();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(FileExists(home + "CurrDir.ini"));
    form.reset();  // the Worksheet stores its place when it goes
    // Opened only after the form is gone. A reader made earlier could miss what is written during
    // destruction.
    const TIniFile currDir(home + "CurrDir.ini");
    EXPECT_EQ(currDir.ReadString("CurrDir", "PDB", ""), home + "PDB/");
    const TIniFile vexel(home + "Vexel.ini");
    EXPECT_EQ(vexel.ReadString("AppControl", "Linux", ""), "1");
    // move(40, 50) gives x first, so Left has to be 40 and Top 50; unequal numbers show up a swap
    // of the two.
    EXPECT_EQ(vexel.ReadInteger("PositionAndSize", "F2Top", 0), 50);
    EXPECT_EQ(vexel.ReadInteger("PositionAndSize", "F2Left", 0), 40);
}

TEST_F(MainWindow, PreferenceCommandsReachTheSettings) {
    // Seeded before Start() so that the zoom begins at 50 and the later return to 0 can be seen.
    // It also means that "Vexel.ini" exists, so start-up has no missing file to report and the
    // message list can be empty.
    TIniFile(home + "Vexel.ini").WriteString("AppControl", "EyeZdiff", "50");
    Start();
    Workspace& ws = form->workspace();
    ASSERT_EQ(form->View->ScrollBar1->value(), 50);
    Item("ShowOnlySymmetryUniqueforGAMESS1")->trigger();
    EXPECT_FALSE(ws.settings.onlySymUnique);
    Item("SavePreferences1")->trigger();
    const TIniFile saved(home + "Vexel.ini");
    // 0.9 is held as a single-precision number, whose nearest value is about 0.8999999762. Written
    // out with 15 digits it gives this string, so the file shows the stored value and not a
    // rounded 0.9.
    EXPECT_EQ(saved.ReadString("BondProperties", "Bond_Color[0]", ""), "0.899999976158142");
    // Keys whose start-up default differs from the default set's: after the command they hold
    // the set's values, which neither the settings in use nor "Vexel.ini" had.
    ASSERT_EQ(ws.settings.Bond_Color, (RGBA{0.9f, 0.9f, 0.9f, 1}));
    ASSERT_EQ(ws.settings.gbasis, "N31");
    Item("LoadDefaultPreferences1")->trigger();
    EXPECT_TRUE(prompts.Messages().empty()) << "the start installed DefaultVexel.ini";
    EXPECT_EQ(ws.settings.Bond_Color, (RGBA{0.63f, 0.75f, 0.95f, 1}));
    EXPECT_EQ(ws.settings.NPhase_Color, (RGBA{0, 0.7f, 1, 1}));
    EXPECT_EQ(ws.settings.gbasis, "PM3");
    // The set's zoom reaches the view and its bar.
    EXPECT_DOUBLE_EQ(ws.session.EyeZdiff, 0);
    EXPECT_EQ(form->View->ScrollBar1->value(), 0);
}

// A stick model under a surface keeps its thin sticks: space-filling balls would hide the
// surface the model is there to show. The other models take their own radii again.
TEST_F(MainWindow, LoadDefaultPreferencesKeepsTheRadiiOfTheModelInUse) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    Start();
    form->CommandLineWakeUp(pdb);
    Molecule& m = form->workspace().mol;
    ASSERT_GT(m.MaxAtmNum, 1);
    const size_t n = size_t(m.MaxAtmNum);
    // Taken from the default set and not from the settings in use, since the command replaces
    // those first. The doubles are compared exactly, so this has to be the same product that the
    // command computes.
    const std::vector<double> sticks(n, 0.95 * DefaultPreferenceSettings().BondRadius);
    struct Case {
        const char* model;
        // A pointer to member lets one loop switch any of the mode flags on a given molecule.
        bool Molecule::*flag;
        std::vector<double> radii;
    };
    // The CPK and ball radii are copied here, before the first command runs. Only the first n
    // entries count, as the arrays may be longer than the number of atoms.
    const std::vector<Case> cases = {
        {"stick with surface", &Molecule::StickWithSurfaceMode, sticks},
        {"stick", &Molecule::StickMode, sticks},
        {"CPK", &Molecule::CPKMode, {m.AtomCPKRadius.begin(), m.AtomCPKRadius.begin() + long(n)}},
        {"ball and stick", &Molecule::BallAndStickMode,
         {m.AtomBallRadius.begin(), m.AtomBallRadius.begin() + long(n)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // The flags are separate booleans and nothing here makes them exclude each other, so all
        // are cleared before the one under test is set.
        m.BallAndStickMode = m.CPKMode = m.StickMode = m.StickWithSurfaceMode = m.WireMode = false;
        m.*c.flag = true;
        std::fill(m.AtomRadius.begin(), m.AtomRadius.end(), 9.0);  // the command sets them again
        Item("LoadDefaultPreferences1")->trigger();
        EXPECT_EQ(std::vector<double>(m.AtomRadius.begin(), m.AtomRadius.begin() + long(n)), c.radii);
    }
}

// The item is the way to open the window, so disabling it while the window is open keeps a second
// one from being opened from the menu.
TEST_F(MainWindow, ExternalProgramsWindowDisablesItsItemWhileOpen) {
    Start();
    Item("LocationofExternalPrograms1")->trigger();
    EXPECT_FALSE(Item("LocationofExternalPrograms1")->isEnabled());
    QWidget* f9 = form->findChild<QWidget*>("Form9");
    ASSERT_NE(f9, nullptr);
    EXPECT_TRUE(f9->isVisible());
    f9->close();
    // Closing posts the deletion, and with no event loop running it has to be delivered by hand.
    // The pointer to the window must not be used after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Item("LocationofExternalPrograms1")->isEnabled());
}

// While "External Programs" is open, its symmetry-unique box and the menu item follow each
// other; only the menu item changes the setting at once, the box only at Apply.
TEST_F(MainWindow, SymmetryUniqueItemAndTheOpenLocationsWindowFollowEachOther) {
    Start();
    Workspace& ws = form->workspace();
    // The checks are relative to the value at the start, so the test does not depend on the
    // default. If it is true, the item click turns item, box and setting to false; the box click
    // then turns item and box back to true while the setting stays false.
    const bool start = ws.settings.onlySymUnique;
    ASSERT_EQ(Item("ShowOnlySymmetryUniqueforGAMESS1")->isChecked(), start);
    Item("LocationofExternalPrograms1")->trigger();
    auto* f9 = form->findChild<TForm9*>("Form9");
    ASSERT_NE(f9, nullptr);
    ASSERT_EQ(f9->CheckBox2->isChecked(), start);

    // From the menu all three change in one step, although the window is open and has had no
    // Apply.
    Item("ShowOnlySymmetryUniqueforGAMESS1")->trigger();
    EXPECT_EQ(Item("ShowOnlySymmetryUniqueforGAMESS1")->isChecked(), !start);
    EXPECT_EQ(f9->CheckBox2->isChecked(), !start);
    EXPECT_EQ(ws.settings.onlySymUnique, !start);

    f9->CheckBox2->click();
    EXPECT_EQ(f9->CheckBox2->isChecked(), start);
    EXPECT_EQ(Item("ShowOnlySymmetryUniqueforGAMESS1")->isChecked(), start);
    EXPECT_EQ(ws.settings.onlySymUnique, !start) << "the box reaches the setting only on Apply";
    f9->close();
    test::ProcessDeletes();
    // Closing without Apply leaves the mark where the box last put it.
    EXPECT_EQ(Item("ShowOnlySymmetryUniqueforGAMESS1")->isChecked(), start);
}

TEST_F(MainWindow, InvokeMolekelWithoutMolekelOpensItsLocationWindow) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "pdb/pept.pdb");
    Start();
    form->CommandLineWakeUp(pdb);
    // The item is disabled until a model is loaded, and triggering a disabled action does nothing.
    // Without this check a missing window further down could have the wrong cause.
    ASSERT_TRUE(Item("InvokeMolekel1")->isEnabled());
    Item("InvokeMolekel1")->trigger();
    QWidget* f38 = form->findChild<QWidget*>("Form38");
    // The new program folder names no location for Molekel, so the command opens the window that
    // asks for one instead of starting a program.
    ASSERT_NE(f38, nullptr);
    EXPECT_TRUE(f38->isVisible());
}

}  // namespace
}  // namespace vexel
