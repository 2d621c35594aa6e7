/*
 * Drives the contact-water, residue, comparison, append and notice windows through a started main
 * window. A test clicks a menu item by name, fetches the window that opens, works its controls and
 * then reads the outcome from the workspace, the log, the scripted prompts or a saved file.
 * Answers to file dialogs are queued before the click that asks for them. A closed window is
 * deleted later, so ProcessDeletes has to run before a QPointer to it is expected to be null.
 * Tests that need an entry from the shared test data skip themselves when it is missing.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/ui/MainForm.h"
#include "biopolymer/ui/ContactWaterWindows.h"
#include "biopolymer/ui/MoleculeLoaderWindows.h"
#include "biopolymer/ui/ResidueSequenceViewer.h"
#include "model/PdbLoader.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

using test::ProcessDeletes;

// Adds helpers for making and loading structure files to the started main window. The form, the
// workspace and the prompts come from the base fixture.
class ContactAndLoaderWindows : public test::StartedMainWindow {
protected:
    // Writes the lines into the current directory and returns the full path. A name may contain a
    // subfolder, which the caller has to create first.
    std::string Input(const std::string& name, const std::vector<std::string>& lines) {
        TStringList l;
        for (const std::string& s : lines) l.Add(s);
        const std::string path = GetCurrentDir() + "/" + name;
        l.SaveToFile(path);
        return path;
    }
    // The loader takes its file from the molecule's CurrentFileName, so the name is set before the
    // step runs. Pending events are then processed, so that windows reacting to the load are up to
    // date when the caller looks at them. LoadPDB is the model's own step and differs from this
    // method only in case.
    void LoadPdb(const std::string& path) {
        ws().mol.CurrentFileName = path;
        form->RunModelStep(LoadPDB);
        QApplication::processEvents();
    }
    // An empty result means that the entry is not available; callers check for it and skip.
    static std::string Pdb(const char* name) { return test::RealOutput(std::string("pdb/") + name); }
    // The HETATM records of an entry: its waters (HOH) apart from everything else.
    static void SplitWaters(const std::string& entry, std::vector<std::string>& solute,
                            std::vector<std::string>& waters) {
        // Both vectors are appended to, not cleared, and lines other than HETATM are dropped. The
        // residue name sits in columns 18 to 20 of the record, hence offset 17 and length 3. A
        // HETATM line of fewer than 17 characters would make compare throw.
        TStringList all;
        all.LoadFromFile(entry);
        for (const std::string& l : all)
            if (l.rfind("HETATM", 0) == 0) (l.compare(17, 3, "HOH") == 0 ? waters : solute).push_back(l);
    }
    // The widths keep the fixed PDB columns: the name fills columns 13 to 16 and x begins at
    // column 31. The caller supplies the leading blank of a one-letter element, so " C" puts the C
    // in column 14. With y and z at 0, the distance between two such atoms is the difference of
    // their x values.
    static std::string HetAtom(int serial, const char* name, double x) {
        return Format("HETATM%5d %-4s MOL A   1    %8.3f%8.3f%8.3f  1.00  0.00", serial, name, x, 0.0, 0.0);
    }
};

// Splits one entry into a solute file and a water file, then takes the window through its whole
// course: criterion, file choice, search, save, a refused criterion and the close.
TEST_F(ContactAndLoaderWindows, FindContactingWatersSavesTheTouchingWatersOfTheSplitEntry) {
    const std::string entry = Pdb("2form8wat.pdb");
    if (entry.empty()) GTEST_SKIP() << "2form8wat.pdb is not in the shared test data";
    std::vector<std::string> solute, waters;
    SplitWaters(entry, solute, waters);
    const std::string pdb1 = Input("2form8wat_PDB1.pdb", solute), pdb2 = Input("2form8wat_PDB2.pdb", waters);

    form->ItemClicked("FindContactingWater1");
    auto* w = Window<TForm131>("Form131");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("FindContactingWater1"));
    EXPECT_EQ(w->Edit3->text().toStdString(), "5");
    // The scroll bar counts tenths of an angstrom: 1 gives "0.1", and 30 gives "3" without a
    // trailing ".0". That text also goes into the proposed file name.
    w->ScrollBar1->setValue(1);
    EXPECT_EQ(w->Edit3->text().toStdString(), "0.1");
    w->ScrollBar1->setValue(30);
    EXPECT_EQ(w->Edit3->text().toStdString(), "3");
    prompts.AnswerOpen(pdb1);
    w->Button1Click();
    // An empty answer, as from a dismissed dialog, must leave the field empty. The path is then
    // set directly.
    prompts.AnswerOpen("");
    w->Button2Click();
    EXPECT_TRUE(w->Edit2->text().isEmpty());
    w->Edit2->setText(QString::fromStdString(pdb2));
    const std::string out = GetCurrentDir() + "/2form8wat_PDB1_ContactWat_3A.pdb";
    prompts.AnswerSave(out);
    w->Button3->click();
    // The proposed name is made of PDB1's base name, "_ContactWat_" and the criterion with "A", so
    // 2form8wat_PDB1.pdb at 3 becomes 2form8wat_PDB1_ContactWat_3A.pdb. It was the last prompt
    // asked, so it is at the back of the history.
    EXPECT_EQ(prompts.History().back().Options.FileName, "2form8wat_PDB1_ContactWat_3A.pdb");
    TStringList saved;
    saved.LoadFromFile(out);
    EXPECT_EQ(saved.Count(), 21);
    EXPECT_TRUE(w->Button3->isEnabled());
    EXPECT_TRUE(w->Button4->isEnabled());
    EXPECT_FALSE(w->Label8->text().isEmpty());

    // A criterion that is no number is refused, and the buttons come back.
    w->Edit3->setText("abc");
    w->Button3->click();
    EXPECT_TRUE(ws().log.Contains("Warning: The contact distance criterion \"abc\" is not a positive number: no "
                                  "search was made."));
    EXPECT_TRUE(w->Button3->isEnabled());
    // The QPointer turns null when the window is deleted. The raw `w` would dangle after
    // ProcessDeletes and is not used from there on.
    QPointer<TForm131> p = w;
    w->Button4->click();
    ProcessDeletes();
    EXPECT_FALSE(p);
    EXPECT_TRUE(ItemEnabled("FindContactingWater1"));
}

// A close from the pump of the search stops it; the window is freed once the run has returned.
TEST_F(ContactAndLoaderWindows, ClosingDuringTheSearchStopsItAndFreesTheWindowAfterwards) {
    std::vector<std::string> waters;
    // All thirty waters lie 1 angstrom from the carbon, well within the window's initial criterion
    // of 5. A search that ran to its end would find contacts and ask where to save them, so the
    // absence of a save prompt shows that it stopped.
    for (int i = 1; i <= 30; ++i) waters.push_back(HetAtom(i, " O", 1.0));
    const std::string pdb1 = Input("p.pdb", {HetAtom(1, " C", 0)}), pdb2 = Input("w.pdb", waters);
    form->ItemClicked("FindContactingWater1");
    QPointer<TForm131> w = Window<TForm131>("Form131");
    ASSERT_TRUE(w);
    w->Edit1->setText(QString::fromStdString(pdb1));
    w->Edit2->setText(QString::fromStdString(pdb2));
    // Queued before the click, so that the close is delivered by the event processing inside the
    // search. A direct close() here would come before the search had started.
    QMetaObject::invokeMethod(w, [w] { w->close(); }, Qt::QueuedConnection);
    w->Button3->click();
    // The search has returned but deferred deletions have not run yet, so the window must still
    // exist. The menu item is already enabled again at this point, ahead of the deletion.
    ASSERT_TRUE(w) << "freed under the running search";
    for (const auto& asked : prompts.History()) EXPECT_NE(asked.Kind, "SaveFile");
    EXPECT_TRUE(ws().log.Contains("*** There is no contacting water. ***"));
    EXPECT_TRUE(ItemEnabled("FindContactingWater1"));
    ProcessDeletes();
    EXPECT_FALSE(w);
}

// Each caption has its own label; the multi-job window frames its lists in a group box.
TEST_F(ContactAndLoaderWindows, ContactWaterWindowsShowTheirCaptionsInTheirOwnControls) {
    form->ItemClicked("FindContactingWater1");
    auto* single = Window<TForm131>("Form131");
    ASSERT_NE(single, nullptr);
    // Looked up by object name, so a caption placed in another label fails even if the window
    // looks the same.
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "PDB1"}, {"Label4", "(Other than Water)"}, {"Label2", "PDB2"}, {"Label3", "(Water)"},
        {"Label5", "Contact Distance Criterion"}, {"Label7", "Angstroms"},
        {"Label6", "Before using this utility, please prepare two files, PDB1 and PDB2."}};
    for (const auto& [name, caption] : labels) {
        auto* label = single->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text().toStdString(), caption) << name;
    }
    // The name stands above what the file holds.
    EXPECT_LT(single->findChild<QLabel*>("Label1")->geometry().bottom(),
              single->findChild<QLabel*>("Label4")->geometry().top() + 1);
    single->close();

    form->ItemClicked("FindContactingWatersMultiJobMode1");
    auto* multi = Window<TForm132>("Form132");
    ASSERT_NE(multi, nullptr);
    auto* group = multi->findChild<QGroupBox*>("GroupBox1");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->title().isEmpty());
    // The shared parent matters beyond the frame: Qt makes radio buttons exclusive among siblings,
    // so checking one of these two unchecks the other.
    for (QWidget* inside : std::initializer_list<QWidget*>{multi->RadioButton1, multi->RadioButton2, multi->ListBox1,
                                                           multi->ListBox2})
        EXPECT_EQ(inside->parentWidget(), group) << inside->objectName().toStdString();
    multi->close();
    ProcessDeletes();
}

// The radio buttons decide which list receives a drop and which list Button3 deletes from. The
// paths need not exist, because these steps deal with names alone.
TEST_F(ContactAndLoaderWindows, MultiJobWindowTakesDropsIntoTheChosenListUpToTen) {
    form->ItemClicked("FindContactingWatersMultiJobMode1");
    auto* w = Window<TForm132>("Form132");
    ASSERT_NE(w, nullptr);
    std::vector<std::string> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back("/d/p" + std::to_string(i) + ".pdb");
    // Twelve files are offered and ten are listed; the two beyond the limit are left out without
    // hindering the rest.
    w->DropFiles(twelve);
    EXPECT_EQ(w->ListBox1->count(), 10);
    w->RadioButton2->setChecked(true);
    EXPECT_EQ(w->Button3->text().toStdString(), "Delete Selected Item(s) in PDB2");
    w->DropFiles({"/d/w0.pdb", "/d/w1.pdb"});
    EXPECT_EQ(w->ListBox2->count(), 2);
    w->ListBox2->item(0)->setSelected(true);
    w->Button3->click();
    EXPECT_EQ(w->Pdb2Files().Paths(), (std::vector<std::string>{"/d/w1.pdb"}));
    // PDB1 holds ten files and PDB2 one after the deletion, so they cannot be paired. The run is
    // answered with a warning, and the button stays usable for another try.
    w->Button1->click();
    EXPECT_EQ(prompts.Messages().back(), "WARNING: The number of files in PDB1 and PDB2 are different.");
    EXPECT_TRUE(w->Button1->isEnabled());
    w->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("FindContactingWatersMultiJobMode1"));
}

// Each pair of the lists is a job through the real window: its start line, its save dialog in
// its PDB1 file's folder under the name of the criterion the box holds.
TEST_F(ContactAndLoaderWindows, MultiJobWindowRunsEachPairWithItsOwnSaveDialog) {
    const std::string entry = Pdb("2form8wat.pdb");
    if (entry.empty()) GTEST_SKIP() << "2form8wat.pdb is not in the shared test data";
    std::vector<std::string> solute, waters;
    SplitWaters(entry, solute, waters);
    // The folder must exist before Input writes the second pair into it.
    std::filesystem::create_directories(GetCurrentDir() + "/second");
    const std::string pdb1a = Input("frame1.pdb", solute), pdb2a = Input("wat1.pdb", waters);
    const std::string pdb1b = Input("second/frame2.pdb", solute), pdb2b = Input("second/wat2.pdb", waters);

    form->ItemClicked("FindContactingWatersMultiJobMode1");
    auto* w = Window<TForm132>("Form132");
    ASSERT_NE(w, nullptr);
    // Files are paired by their position in the two lists: frame1 with wat1, frame2 with wat2.
    // Both drops therefore keep the same order.
    w->DropFiles({pdb1a, pdb1b});
    w->RadioButton2->setChecked(true);
    w->DropFiles({pdb2a, pdb2b});
    w->ScrollBar1->setValue(30);
    ASSERT_EQ(w->Edit1->text().toStdString(), "3");
    // The answers are used up in the order of the jobs. The first job is saved; the second gets an
    // empty name, so its file must not appear, and the run still ends with the buttons enabled.
    prompts.AnswerSave(GetCurrentDir() + "/frame1_ContactWat_3A.pdb");
    prompts.AnswerSave("");
    w->Button1->click();
    // These point into the prompts' own history, so they are read before anything else is asked.
    std::vector<const ScriptedPrompts::Asked*> saves;
    for (const auto& asked : prompts.History())
        if (asked.Kind == "SaveFile") saves.push_back(&asked);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0]->Options.FileName, "frame1_ContactWat_3A.pdb");
    EXPECT_EQ(saves[0]->Options.InitialDir, GetCurrentDir() + "/");
    EXPECT_EQ(saves[1]->Options.FileName, "frame2_ContactWat_3A.pdb");
    EXPECT_EQ(saves[1]->Options.InitialDir, GetCurrentDir() + "/second/");
    EXPECT_TRUE(ws().log.Contains("Finding contacting water...  [Job 1]"));
    EXPECT_TRUE(ws().log.Contains("Finding contacting water...  [Job 2]"));
    TStringList saved;
    saved.LoadFromFile(GetCurrentDir() + "/frame1_ContactWat_3A.pdb");
    EXPECT_EQ(saved.Count(), 21);
    EXPECT_FALSE(FileExists(GetCurrentDir() + "/second/frame2_ContactWat_3A.pdb"));
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_TRUE(w->Button2->isEnabled());
    w->close();
    ProcessDeletes();
}

// Follows one viewer through three loads: it opens on a structure with residues, refills for
// another and closes itself for one without.
TEST_F(ContactAndLoaderWindows, ResidueViewerHighlightsInEveryChainAndFollowsTheNextLoad) {
    const std::string tii = Pdb("1tii.pdb"), uao = Pdb("1UAO.pdb"), pept = Pdb("pept.pdb");
    if (tii.empty() || uao.empty() || pept.empty()) GTEST_SKIP() << "1tii.pdb, 1UAO.pdb or pept.pdb is missing";
    LoadPdb(tii);
    ASSERT_TRUE(ItemEnabled("HighlightPDBResidue"));
    form->ItemClicked("HighlightPDBResidue");
    auto* w = Window<TForm102>("Form102");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("HighlightPDBResidue"));
    EXPECT_EQ(w->ComboBox1->count(), 712);
    EXPECT_EQ(w->Edit3->text().toStdString(), "1tii");
    EXPECT_TRUE(w->Button1->isEnabled());
    EXPECT_TRUE(ws().viewState.HighlightResidue);
    // findText matches the whole text by default, so "10" does not hit "100", and it returns the
    // first such row. The same index serves for the name and chain lists, which run parallel to
    // the residue numbers.
    const int ten = w->ComboBox1->findText("10");
    ASSERT_GE(ten, 0);
    w->ComboBox1->setCurrentIndex(ten);
    // setCurrentIndex does not emit `activated` as a user's choice does, so the handler is called
    // directly.
    w->ComboBox1Change();
    EXPECT_EQ(ws().viewState.HighlightResSeq, "10");
    EXPECT_EQ(w->Edit1->text().toStdString(), ws().mol.ResNamePDB[ten]);
    EXPECT_EQ(w->Edit2->text().toStdString(), ws().mol.ChainIDPBD[ten]);

    // Another structure with residues refills the lists; the item stays greyed under the window.
    LoadPdb(uao);
    ASSERT_GT(ws().mol.ResSeqPDB.Count(), 0);
    EXPECT_EQ(w->ComboBox1->count(), ws().mol.ResSeqPDB.Count());
    EXPECT_EQ(w->Edit3->text().toStdString(), "1UAO");
    EXPECT_FALSE(ItemEnabled("HighlightPDBResidue"));
    // A structure without residues closes it.
    QPointer<TForm102> p = w;
    LoadPdb(pept);
    ProcessDeletes();
    EXPECT_FALSE(p);
    EXPECT_FALSE(ws().viewState.HighlightResidue);
    // The viewer has gone but the item stays greyed, as there is no residue to highlight. A later
    // load with residues makes it available again.
    EXPECT_FALSE(ItemEnabled("HighlightPDBResidue"));

    LoadPdb(uao);
    form->ItemClicked("HighlightPDBResidue");
    ASSERT_NE(Window<TForm102>("Form102"), nullptr);
    // Fetched anew, because the earlier `w` points to the deleted window.
    Window<TForm102>("Form102")->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("HighlightPDBResidue"));
}

// HIV protease: chains A and B both number their residues 1-99, so the number alone names two.
TEST_F(ContactAndLoaderWindows, ResidueViewerShowsTheChainOfTheChosenItem) {
    const std::string hpv = Pdb("1hpv.pdb");
    if (hpv.empty()) GTEST_SKIP() << "1hpv.pdb is not in the shared test data";
    LoadPdb(hpv);
    form->ItemClicked("HighlightPDBResidue");
    auto* w = Window<TForm102>("Form102");
    ASSERT_NE(w, nullptr);
    const Molecule& mol = ws().mol;
    // These checks pin down the layout the test relies on. Chain A's residues 1-99 take indices
    // 0-98 and chain B starts at 99, so index 100 is residue 2 of B while index 1 is residue 2 of
    // A.
    ASSERT_GT(mol.ResSeqPDB.Count(), 100);
    ASSERT_EQ(mol.ResSeqPDB[100], "2");
    ASSERT_EQ(mol.ChainIDPBD[100], "B");
    ASSERT_EQ(mol.ChainIDPBD[1], "A");

    // Chosen from the list (stepped to with the arrow key): the item's own chain, though chain
    // A's residue 2 comes first.
    for (int i = 0; i < 100; ++i) {
        // One press moves one row, so a hundred presses starting from row 0 end on row 100. The
        // keys go through the box's own handling, which reports the row as a user's choice.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QApplication::sendEvent(w->ComboBox1, &down);
    }
    ASSERT_EQ(w->ComboBox1->currentIndex(), 100);
    EXPECT_EQ(w->Edit2->text().toStdString(), "B");
    EXPECT_EQ(w->Edit1->text().toStdString(), mol.ResNamePDB[100]);
    // ComboBox3 must move to the same row, not to the first row with an equal number.
    EXPECT_EQ(w->ComboBox3->currentIndex(), 100);
    EXPECT_EQ(ws().viewState.HighlightResSeq, "2");

    // Typed: the number names no chain, so the first residue that bears it is shown.
    w->ComboBox1->lineEdit()->setText("5");
    // QLineEdit::setText does not emit textEdited, which is reserved for typing, so the signal is
    // sent by hand. Residue 5 of chain A is at index 4.
    emit w->ComboBox1->lineEdit()->textEdited("5");
    EXPECT_EQ(w->Edit2->text().toStdString(), "A");
    EXPECT_EQ(w->Edit1->text().toStdString(), mol.ResNamePDB[4]);
    EXPECT_EQ(ws().viewState.HighlightResSeq, "5");
    w->close();
    ProcessDeletes();
}

// TForm111 serves both the comparison of two files and the information on one, and the menu item
// decides the mode. While it is open in the one mode, the item for the other is greyed too.
TEST_F(ContactAndLoaderWindows, ComparisonLoaderKeepsTwoDroppedFilesAndMergesThem) {
    const std::string pept = Pdb("pept.pdb");
    if (pept.empty()) GTEST_SKIP() << "pept.pdb is not in the shared test data";
    form->ItemClicked("LoadTwoFilesforGeometryComparison1");
    auto* w = Window<TForm111>("Form111");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Load Two Files for Geometric Comparison");
    EXPECT_FALSE(ItemEnabled("LoadOneFileforGeometricInformation1"));
    EXPECT_TRUE(ws().geometry.TwoFileComparison);
    // The same file twice counts as two entries, so duplicates are kept, and the third path
    // exceeds the limit of two.
    w->DropFiles({pept, pept, "/d/third.pdb"});
    EXPECT_EQ(w->ListBox1->count(), 2);
    ASSERT_TRUE(w->Button1->isEnabled());
    w->Button1->click();
    EXPECT_TRUE(ws().log.Contains("*** Two molecules have identical CONECT record in PDB. ***"));
    // FirstMaxAtmNum is the atom count of the first file. Merging a file with itself has to give
    // exactly twice that number, and identical CONECT records.
    EXPECT_EQ(ws().mol.MaxAtmNum, 2 * ws().mol.FirstMaxAtmNum);
    w->Button4->click();
    EXPECT_FALSE(w->Button1->isEnabled());
    w->close();
    ProcessDeletes();
    EXPECT_TRUE(ItemEnabled("LoadTwoFilesforGeometryComparison1"));
    EXPECT_TRUE(ItemEnabled("LoadOneFileforGeometricInformation1"));
    // The comparison mode outlives its window, whereas OneFileGeomInfo below is cleared by the
    // close.
    EXPECT_TRUE(ws().geometry.TwoFileComparison);

    // The second window bears the same object name, so the first has to be deleted before this
    // lookup can be relied on.
    form->ItemClicked("LoadOneFileforGeometricInformation1");
    auto* info = Window<TForm111>("Form111");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Button1->text().toStdString(), "Load and Dump");
    EXPECT_TRUE(ws().geometry.OneFileGeomInfo);
    EXPECT_TRUE(info->ColourHints.front()->isHidden());
    info->close();
    ProcessDeletes();
    EXPECT_FALSE(ws().geometry.OneFileGeomInfo);
}

TEST_F(ContactAndLoaderWindows, AppendWindowMergesTheDroppedFileAndOpensThePositionWindow) {
    const std::string pept = Pdb("pept.pdb");
    if (pept.empty()) GTEST_SKIP() << "pept.pdb is not in the shared test data";
    LoadPdb(pept);
    // Read before the merge, which changes MaxAtmNum. The structure is appended to itself, so the
    // total must come to twice this count.
    const int atoms = ws().mol.MaxAtmNum;
    ASSERT_TRUE(ItemEnabled("Rendezvous"));
    form->ItemClicked("Rendezvous");
    auto* w = Window<TForm133>("Form133");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ItemEnabled("Rendezvous"));
    EXPECT_FALSE(ItemEnabled("Rendezvous2"));
    w->DropFiles({"/d/first.pdb", "/d/ignored.pdb"});
    // The window holds a single file: a later drop replaces the earlier one, which leaves pept as
    // the file to append.
    w->DropFiles({pept});
    EXPECT_EQ(w->Files().Paths(), (std::vector<std::string>{pept}));
    // Button1 closes the window itself once the merge is done, so its deletion is watched through
    // a QPointer.
    QPointer<TForm133> p = w;
    w->Button1->click();
    ProcessDeletes();
    EXPECT_FALSE(p);
    EXPECT_EQ(ws().mol.MaxAtmNum, 2 * atoms);
    EXPECT_EQ(ws().mol.CurrentFileName, pept);
    EXPECT_NE(form->findChild<QWidget*>("Form18"), nullptr);
    EXPECT_TRUE(ItemEnabled("Rendezvous"));
}

// This window exists from the start and is shown and hidden, not created and deleted, so one
// pointer is good for the whole test.
TEST_F(ContactAndLoaderWindows, DistanceNoticeNamesTheClosePairButNotOneWithADummyAtom) {
    auto* notice = Window<TForm123>("Form123");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isHidden());
    // Two carbons 0.5 angstrom apart bring up the notice, and its labels give the numbers of the
    // two atoms, 1 and 2.
    LoadPdb(Input("close.pdb", {HetAtom(1, " C", 0), HetAtom(2, " C", 0.5)}));
    EXPECT_TRUE(ws().log.Contains("### Small Interatomic Distance Encountered! ###")) << ws().log.Text();
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->Label4->text().toStdString(), "1");
    EXPECT_EQ(notice->Label5->text().toStdString(), "2");
    // The notice has to be hidden before the next load; otherwise its state afterwards would say
    // nothing about the dummy atom.
    notice->Button1->click();
    EXPECT_TRUE(notice->isHidden());
    // The distance is again 0.5 and just the second atom's name differs, so the notice staying
    // hidden is due to "Du" alone.
    LoadPdb(Input("dummy.pdb", {HetAtom(1, " C", 0), HetAtom(2, "Du", 0.5)}));
    EXPECT_TRUE(notice->isHidden());
}

// The hint is one sentence spread over two labels, Label3 above all naming the ATOM records and
// Label2 the menu to use instead.
TEST_F(ContactAndLoaderWindows, MissingHydrogenWindowSendsProteinsToTheHydrogenAdder) {
    LoadPdb(Input("c.pdb", {HetAtom(1, " C", 0)}));
    form->ItemClicked("CompleteMissingH1");
    auto* w = form->findChild<QWidget*>("Form114");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Label3")->text().toStdString(),
              "If you want to add hydrogens to protein in ATOM record,");
    EXPECT_EQ(w->findChild<QLabel*>("Label2")->text().toStdString(),
              "please use PDB utilities, \"Add Hydrogen...\" in FMO menu.");
    w->close();
}

}  // namespace
}  // namespace vexel
