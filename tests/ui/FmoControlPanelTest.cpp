// The FMO 5.5 control panel through the FMO menu: opening on a loaded model, the width switch,
// the closing with its place in "WinPos.ini", the refusal for dummy atoms, the version choice.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fmo/ui/ControlPanel54.h"
#include "fmo/ui/ControlPanel55.h"
#include "platform/Format.h"
#include "platform/IniFile.h"
#include "tests/ui/FmoPanelButtons.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

// n carbons on a grid 3 Angstrom apart, so that no two are bonded.
std::string Carbons(int n) {
    std::string text;
    // Ten atoms make a row along x and ten rows a layer. For example k = 37 becomes serial 38 at
    // (21, 9, 0), and k = 500, the last of 501 atoms, lies at (0, 0, 15).
    for (int k = 0; k < n; ++k)
        text += Format("HETATM%5d  C   MOL A   1    %8.3f%8.3f%8.3f  1.00  0.00\n", k + 1, 3.0 * (k % 10),
                       3.0 * ((k / 10) % 10), 3.0 * (k / 100));
    return text + "END\n";
}

class FmoPanelWindow : public StartedMainWindow {
protected:
    // Opens the panel of the current version but looks up the 5.5 window, so version 5.5 must be
    // the chosen one. The result is null when the command refuses the model, which the test with
    // TER lines relies on.
    TForm156* Open() {
        Item("FMOInput1")->trigger();
        return Window<TForm156>("Form156");
    }
    // Closing alone leaves the deletion pending; ProcessDeletes carries it out, so the caller must
    // not use w afterwards.
    void Close(TForm156* w) {
        w->close();
        ProcessDeletes();
        EXPECT_EQ(Window<TForm156>("Form156"), nullptr);
    }
};

TEST_F(FmoPanelWindow, OpensOnALargeModelWidensClosesAndKeepsItsPlace) {
    // 501 is the smallest count above the 500 atom limit that the Hessian check below depends on.
    form->CommandLineWakeUp(WriteTempFile("carbons.pdb", Carbons(501)));
    ASSERT_EQ(ws().mol.MaxAtmNum, 501);
    EXPECT_TRUE(ItemEnabled("FMOInput1"));
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 5.5 (Gamess) Control Panel");
    TForm156* w = Open();
    ASSERT_NE(w, nullptr);
    w->show();
    PumpEvents();
    EXPECT_EQ(w->windowTitle().toStdString(), "FMO 5.5 (Gamess) Control Panel");
    EXPECT_FALSE(ItemEnabled("FMOInput1"));
    EXPECT_TRUE(ws().viewState.FMOPanelOpen);
    EXPECT_EQ(ws().edit.picks.Form156, w->Core());
    EXPECT_EQ(w->width(), 415);
    EXPECT_EQ(w->height(), 706);
    // More than 500 atoms: the simple Hessian update.
    EXPECT_TRUE(w->RadioGroup3->Buttons[1]->isChecked());
    EXPECT_FALSE(w->RadioGroup3->isEnabled());
    EXPECT_EQ(w->Edit2->text().toStdString(), "carbons.pdb");
    // The box has one entry for each atom of the model.
    EXPECT_EQ(w->ComboBox19->count(), 501);

    w->CheckBox1->click();
    EXPECT_EQ(w->width(), 1256);
    w->CheckBox1->click();
    EXPECT_EQ(w->width(), 415);

    // A user's choice goes through the rules: a conventional cut refuses gradients.
    ws().fmo.ConventionalPeptideCut = true;
    const int gradient = w->ComboBox3->findText("GRADIENT");
    // Setting the index from code does not emit activated, which Qt reserves for a user's choice.
    // The test emits it by hand so that the panel's rule runs; without it no message would come.
    w->ComboBox3->setCurrentIndex(gradient);
    emit w->ComboBox3->activated(gradient);
    ASSERT_FALSE(prompts.Messages().empty());
    // Only the first 25 characters, exactly the length of the expected text, are compared, so the
    // message may go on after them.
    EXPECT_EQ(prompts.Messages().back().substr(0, 25), "Gradient is not available");
    EXPECT_EQ(w->ComboBox3->currentText().toStdString(), "ENERGY");

    // A fragmentation to be cleared.
    ws().mol.FP_Mark[4] = "A";
    ws().mol.FP_Mark[5] = "B";
    ws().mol.IFP_Mark[0] = "C";
    // The count agrees with the two rows given to FMO_Frag on the next line. This state is written
    // straight into the workspace, so the closing has something to clear without a real
    // fragmentation.
    ws().session.NumFrag = 2;
    ws().mol.FMO_Frag = {{1, 2, 3}, {4, 5}};
    w->move(120, 90);
    PumpEvents();
    // The place is taken from Core while the panel still exists, as Cancel and ProcessDeletes
    // destroy it. The move before it gives the test a place of its own to look for.
    const int top = w->Core()->Top, left = w->Core()->Left;
    w->Button2->click();  // Cancel
    ProcessDeletes();
    EXPECT_EQ(Window<TForm156>("Form156"), nullptr);
    EXPECT_FALSE(ws().fmoWindows.Form156);
    EXPECT_EQ(ws().edit.picks.Form156, nullptr);

    TIniFile winPos(home + "WinPos.ini");
    // The default -1 would reveal a key that was not written.
    EXPECT_EQ(winPos.ReadInteger("Form156", "F156_T", -1), top);
    EXPECT_EQ(winPos.ReadInteger("Form156", "F156_L", -1), left);
    // Both widths are stored, although the panel is narrow when it closes: W1 holds the narrow one
    // and W2 the wide one.
    EXPECT_EQ(winPos.ReadInteger("Form156", "F156_W1", -1), 415);
    EXPECT_EQ(winPos.ReadInteger("Form156", "F156_W2", -1), 1256);
    EXPECT_EQ(winPos.ReadInteger("Form156", "F156_H", -1), 706);
    EXPECT_EQ(ws().session.NumFrag, 0);
    EXPECT_TRUE(ws().mol.FMO_Frag.empty());
    // The whole arrays are walked, not just the three entries set above, so a mark left on another
    // atom would fail too.
    for (const std::string& mark : ws().mol.FP_Mark) EXPECT_TRUE(mark.empty());
    for (const std::string& mark : ws().mol.IFP_Mark) EXPECT_TRUE(mark.empty());
    EXPECT_FALSE(ws().viewState.FMOPanelOpen);
    EXPECT_TRUE(ItemEnabled("FMOInput1"));

    // It opens again from its first state.
    TForm156* again = Open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ComboBox3->currentText().toStdString(), "ENERGY");
    EXPECT_FALSE(again->CheckBox1->isChecked());
    Close(again);
    EXPECT_TRUE(ItemEnabled("FMOInput1"));
}

TEST_F(FmoPanelWindow, PicksInTheMainViewFillTheBoxes) {
    form->CommandLineWakeUp(WriteTempFile("carbons.pdb", Carbons(12)));
    TForm156* w = Open();
    ASSERT_NE(w, nullptr);
    ws().edit.picks.FPPickEnabled = true;
    for (int atom : {3, 7}) {
        // Replaces the hit test, so that the click reports the wanted atom without a rendered
        // scene. The first pick goes to Edit3 and the second to Edit4.
        ws().GetSelectBufferHit = [atom] { return atom; };
        ASSERT_TRUE(ws().FormClick);
        ws().FormClick();
    }
    PumpEvents();
    EXPECT_EQ(w->Edit3->text().toStdString(), "3");
    EXPECT_EQ(w->Edit4->text().toStdString(), "7");
    // A new model while the panel is open keeps the command disabled: one panel, picks going on.
    form->CommandLineWakeUp(WriteTempFile("more.pdb", Carbons(20)));
    EXPECT_FALSE(ItemEnabled("FMOInput1"));
    EXPECT_EQ(ws().session.NumFrag, 0);
    // Atom 15 exists only in the second model, as the first had 12 atoms. The pick therefore also
    // shows that the open panel works on the new model: it starts a new pair, with 15 in the first
    // box and the second one empty.
    ws().GetSelectBufferHit = [] { return 15; };
    ws().FormClick();
    PumpEvents();
    EXPECT_EQ(w->Edit3->text().toStdString(), "15");
    EXPECT_EQ(w->Edit4->text().toStdString(), "");
    Close(w);
    EXPECT_TRUE(ItemEnabled("FMOInput1"));
}

TEST_F(FmoPanelWindow, TheVersionItemsChangeTheCommandsCaption) {
    Item("UseFMO53GUI1")->trigger();
    EXPECT_EQ(ws().settings.FMOVersion, "5.3");
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 5.3 (Gamess) Control Panel");
    EXPECT_TRUE(Item("UseFMO53GUI1")->isChecked());
    EXPECT_FALSE(Item("UseFMO55GUI1")->isChecked());
    Item("UseFMO41GUI1")->trigger();
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 4.1 (Gamess) Control Panel");
    form->CommandLineWakeUp(WriteTempFile("carbons.pdb", Carbons(3)));
    Item("FMOInput1")->trigger();
    // The 4.1 panel is reached through the TForm156 type but under its own window name, so Open,
    // which asks for "Form156", cannot be used for it.
    TForm156* old = Window<TForm156>("Form140");
    ASSERT_NE(old, nullptr);
    old->close();
    ProcessDeletes();
    EXPECT_EQ(Window<TForm156>("Form140"), nullptr);
    // Back to 5.5 before Open is called, since Open looks up the window of that version.
    Item("UseFMO55GUI1")->trigger();
    EXPECT_EQ(Item("FMOInput1")->text().toStdString(), "FMO 5.5 (Gamess) Control Panel");
    TForm156* w = Open();
    ASSERT_NE(w, nullptr);
    Close(w);
}

TEST_F(FmoPanelWindow, ARealProteinOpensWithoutItsTerLinesAndIsRefusedWithThem) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/5awl-addH.pdb");
    std::ifstream in(pdb, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string withoutTer, line;
    std::istringstream lines(all.str());
    // A line is dropped only if it starts with "TER"; the same letters further along are kept.
    // getline removes the line feed, so it is put back for each kept line.
    while (std::getline(lines, line))
        if (line.rfind("TER", 0) != 0) withoutTer += line + "\n";

    form->CommandLineWakeUp(pdb);
    ASSERT_GT(ws().mol.MaxAtmNum, 0);
    // Messages may already have been shown before this point, so the refusal is checked as exactly
    // one more than this count.
    const size_t before = prompts.Messages().size();
    EXPECT_EQ(Open(), nullptr);
    ASSERT_EQ(prompts.Messages().size(), before + 1);
    // The start and the end of the message are checked apart, because the number of the atom
    // stands between them. The refusal must also leave the command enabled for the next model.
    EXPECT_EQ(prompts.Messages().back().rfind("Atom #", 0), 0u);
    EXPECT_NE(prompts.Messages().back().find(" exists as dummy atom."), std::string::npos);
    EXPECT_TRUE(ItemEnabled("FMOInput1"));

    form->CommandLineWakeUp(WriteTempFile("5awl-noTER.pdb", withoutTer));
    TForm156* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Edit2->text().toStdString(), "5awl-noTER.pdb");
    Close(w);
}

// Crambin without its TER line, cut from the panel's buttons: the Worksheet's report, every atom
// numbered by its fragment (the rainbow itself waits for the definer's "Rainbow Fragment with").
TEST_F(FmoPanelWindow, CrambinIsFragmentedFromTheButtonsAndNumberedByFragment) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    const std::string withoutTer = WithoutTerLines(pdb);
    form->CommandLineWakeUp(WriteTempFile("1crn-noTER.pdb", withoutTer));
    ASSERT_EQ(ws().mol.MaxAtmNum, 643);
    TForm156* w = Open();
    ASSERT_NE(w, nullptr);
    CutCrambinFromThePanelButtons(w, ws());
    EXPECT_TRUE(w->Button8->isEnabled());
    // Crambin has 46 residues. Cutting its 45 peptide bonds would give 46 pieces, but the three
    // uncut disulfides each join two of them, which leaves 43 fragments.
    EXPECT_EQ(w->ComboBox29->count(), 43);
    EXPECT_FALSE(ws().session.RainbowFragment);
    // The set reduces the index of each atom to the distinct fragment numbers. 43 values without a
    // 0 mean that no listed atom was left outside a fragment.
    std::set<int> shown(ws().session.AtomFragIndex.begin(), ws().session.AtomFragIndex.end());
    EXPECT_EQ(shown.size(), 43u);
    EXPECT_EQ(shown.count(0), 0u);
    Close(w);
    EXPECT_FALSE(ws().session.RainbowFragment);
}

// "Make FMO Input" after the fragmentation of crambin: the file chosen in the save dialog, and
// the Worksheet's last line.
TEST_F(FmoPanelWindow, MakeFmoInputWritesTheFileOfTheFragmentedCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    const std::string withoutTer = WithoutTerLines(pdb);
    form->CommandLineWakeUp(WriteTempFile("1crn-noTER.pdb", withoutTer));
    TForm156* w = Open();
    ASSERT_NE(w, nullptr);
    // Reset, peptide cut and forming of the fragments have to come in this order, as each step
    // works on the result of the one before; Button8 is checked after them.
    w->Button7->click();
    w->Button4->click();
    w->Button3->click();
    PumpEvents();
    ASSERT_TRUE(w->Button8->isEnabled());
    ASSERT_TRUE(ChooseListItem(w->ComboBox5, "6-31G"));
    const std::string path = TempDir() + "/1crn-fmo.inp";
    // The answer is queued before the click, because the save dialog asks for it while the click
    // is being handled.
    prompts.AnswerSave(path);
    w->Button8->click();
    PumpEvents();
    std::ifstream written(path, std::ios::binary);
    std::stringstream text;
    text << written.rdbuf();
    EXPECT_EQ(text.str().rfind("!*** FMO 5.5 (Gamess) INPUT generated by ", 0), 0u);
    EXPECT_NE(text.str().find("      NFRAG=43\n"), std::string::npos);
    EXPECT_EQ(ws().log.Entries().back(), "Make FMO Input : Done");
    Close(w);
}

// Crambin with its three disulfides cut ("Break S-S"), so that three BDAs are sulphur atoms,
// written from the buttons: on the 5.5 panel at 3-21G and at 6-31G* the input carries the carbon
// set of the basis set (3-21G from its established first hybrid on) and its sulphur set, and
// asks the user for no set; on the 5.4 panel at 6-31G* the two-basis sulphur set is written and
// only the MINI sulphur set, which the program does not hold, is asked for.
TEST_F(FmoPanelWindow, CrambinWithItsDisulfidesCutGetsItsSulphurSets) {
    VEXEL_REQUIRE_REAL_OUTPUT(pdb, "gamess-fmo-5.5/1crn-addH.pdb");
    const std::string withoutTer = WithoutTerLines(pdb);
    form->CommandLineWakeUp(WriteTempFile("1crn-noTER.pdb", withoutTer));
    // Reset, "Break S-S", "Peptide", the fragments; then "Make FMO Input" at each basis set.
    auto cut = [&](TForm156* w) {
        w->Button7->click();
        // A click toggles the box, so it is made only when the box is off; otherwise a second use
        // of this helper on one panel would switch the disulfide cuts off again.
        if (!w->CheckBox5->isChecked()) w->CheckBox5->click();
        w->Button4->click();
        w->Button3->click();
        PumpEvents();
        EXPECT_TRUE(w->Button8->isEnabled());
    };
    auto make = [&](TForm156* w, const char* basis) {
        EXPECT_TRUE(ChooseListItem(w->ComboBox5, basis)) << basis;
        const std::string path = TempDir() + "/1crn-ss.inp";
        // The path is the same in each call. Without the removal, a run that writes nothing would
        // pass off the file of the previous basis set as its own.
        std::filesystem::remove(path);
        prompts.AnswerSave(path);
        w->Button8->click();
        PumpEvents();
        std::ifstream written(path, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string l; std::getline(written, l);) lines.push_back(l);
        return lines;
    };
    // Returns the group from its opening line up to, but not including, " $END", so index 0 is the
    // opening line. If the group is absent the result is empty.
    auto group = [](const std::vector<std::string>& lines, const std::string& open) {
        auto at = std::find(lines.begin(), lines.end(), open);
        auto end = std::find(at, lines.end(), " $END");
        return std::vector<std::string>(at, end);
    };
    // Counts the bond lines whose text from column 20 to the end equals the given names, padding
    // included. Shorter lines, such as the group's opening line, are skipped.
    auto sulphurBonds = [&](const std::vector<std::string>& lines, const std::string& names) {
        int n = 0;
        for (const std::string& l : group(lines, " $FMOBND"))
            if (l.size() > 20 && l.substr(20) == names) ++n;
        return n;
    };
    TForm156* w = Open();
    ASSERT_NE(w, nullptr);
    cut(w);
    // The 45 peptide bonds and the three disulfides make 48 points.
    EXPECT_TRUE(ws().log.Contains("*** 48 Fractioning Points : Found"));
    struct Case {
        const char* basis;
        std::vector<std::string> carbon;  // the carbon set's header and first rows
        // Values are written five a row and each of the five hybrids starts on a new one. For
        // 3-21G, 9 values take 2 rows each, 10 in total; for 6-31G*, 15 values take 3 rows each,
        // 15 in total.
        size_t rows;                      // its rows
        std::string sulphur;              // the sulphur set's header
        // At seven values a row, 13 values need 2 rows, which makes 18 for nine hybrids; 19 values
        // need 3 rows, which makes 27.
        size_t sulphurRows;               // its rows: nine hybrids of seven values a row
    };
    const Case cases[] = {
        {"3-21G",
         {" 3-21G   9   5", "   1 0  -0.070459   0.164841   0.000000   0.000000   0.502116",
          "         0.466939   0.000000   0.000000   0.418036"},
         10, " s321  13  9 ", 18},
        {"6-31G*", {" 6-31G*      15   5", "   1 0  -0.065034   0.288264   0.000000   0.000000   0.604413"}, 15,
         " s631@   19  9", 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.basis);
        const std::vector<std::string> lines = make(w, c.basis);
        const std::vector<std::string> hyb = group(lines, " $FMOHYB");
        // The opening line, then each set's header with its rows: 1 + 11 + 19 = 31 lines for 3-21G
        // and 1 + 16 + 28 = 45 for 6-31G*. It is an ASSERT because the checks below index into
        // these lines.
        ASSERT_EQ(hyb.size(), 1 + (1 + c.rows) + (1 + c.sulphurRows));
        EXPECT_EQ(std::vector<std::string>(hyb.begin() + 1, hyb.begin() + 1 + static_cast<long>(c.carbon.size())),
                  c.carbon);
        // Index 0 is the group's opening line, 1 the carbon header, and the carbon rows follow
        // from 2. The sulphur header is thus at 12 for 3-21G and at 17 for 6-31G*.
        EXPECT_EQ(hyb[2 + c.rows], c.sulphur);
        // The set's name is cut out of its header, from after the leading blank to the next one: "
        // s321  13  9 " gives "s321". One such bond line is expected for each disulfide.
        EXPECT_EQ(sulphurBonds(lines, "  " + c.sulphur.substr(1, c.sulphur.find(' ', 1) - 1)), 3);
        for (const std::string& l : lines) EXPECT_EQ(l.find("no built-in values"), std::string::npos) << l;
        EXPECT_EQ(ws().log.Entries().back(), "Make FMO Input : Done");
    }
    Close(w);
    // The same on the 5.4 panel at 6-31G*.
    Item("UseFMO54GUI1")->trigger();
    Item("FMOInput1")->trigger();
    TForm154* w54 = Window<TForm154>("Form154");
    ASSERT_NE(w54, nullptr);
    w54->Button7->click();
    w54->CheckBox7->click();
    // TForm154 can be passed as a TForm156, so the helpers written for the 5.5 panel drive this
    // one as well.
    cut(w54);
    const std::vector<std::string> lines = make(w54, "6-31G*");
    std::vector<std::string> headers;
    // Coefficient rows hold nothing but digits, points, minus signs and blanks. A line with any
    // other character is kept, which leaves the opening line and the set headers in their order.
    for (const std::string& l : group(lines, " $FMOHYB"))
        if (l.find_first_not_of("0123456789.- ") != std::string::npos) headers.push_back(l);  // not a row
    EXPECT_EQ(headers, (std::vector<std::string>{" $FMOHYB", " 6-31G*      15   5", " S-6-31G*    19   9",
                                                 " MINI         5   5"}));
    EXPECT_EQ(sulphurBonds(lines, "  S-6-31G*      S-MINI"), 3);
    const auto asked = std::find(lines.begin(), lines.end(),
                                 "!   Please provide $FMOHYB for these hybrid orbital sets (no built-in values)");
    // Stops the test if the request is missing, since the next checks read the lines after it. The
    // "!####" line directly after S-MINI shows that no second set is asked for.
    ASSERT_NE(asked, lines.end());
    EXPECT_EQ(*(asked + 1), "!                 Set : S-MINI");
    EXPECT_EQ((asked + 2)->rfind("!####", 0), 0u);
    EXPECT_TRUE(ws().log.Contains("### No built-in hybrid orbital set : S-MINI"));
    w54->close();
    ProcessDeletes();
}

// The captions each version's panel names, so that a census or a fault report can name them:
// the panel's version item, the window, the caption's name and its text.
TEST_F(FmoPanelWindow, EachVersionsPanelNamesItsCaptions) {
    struct Row {
        const char* version;
        const char* window;
        const char* name;
        const char* caption;
    };
    // Rows of one window must stay together, because the loop below opens a panel anew whenever
    // the window name changes. The captions are compared whole and have to match the panels letter
    // for letter.
    const std::vector<Row> rows = {
        {"UseFMO55GUI1", "Form156", "Label2", "Specify a pair of fractioning points"},
        {"UseFMO55GUI1", "Form156", "Label13", "Enabled only when invalid IFP found or in expert mode."},
        {"UseFMO55GUI1", "Form156", "Label18", "Comment"},
        {"UseFMO55GUI1", "Form156", "Label34", "Water for EFP :"},
        {"UseFMO55GUI1", "Form156", "Label60", "(*) residue(s) per fragmennt"},
        {"UseFMO54GUI1", "Form154", "Label5", "BDA"},
        {"UseFMO54GUI1", "Form154", "Label8", "BAA"},
        {"UseFMO54GUI1", "Form154", "Label13", "Enabled only when invalid IFP found or in expert mode."},
        {"UseFMO54GUI1", "Form154", "Label63", "Screening"},
        {"UseFMO53GUI1", "Form103", "Label2", "Specify a pair of fractioning points"},
        {"UseFMO53GUI1", "Form103", "Label5", "BDA"},
        {"UseFMO53GUI1", "Form103", "Label8", "BAA"},
        {"UseFMO53GUI1", "Form103", "Label18", "Comment"},
        {"UseFMO53GUI1", "Form103", "Label34", "Water for EFP :"},
        {"UseFMO53GUI1", "Form103", "Label60", "(*) residue(s) per fragmennt"},
        {"UseFMO41GUI1", "Form140", "Label2", "Specify a pair of fractioning points"},
        {"UseFMO41GUI1", "Form140", "Label13", "Enabled only when invalid IFP found or in expert mode."},
        {"UseFMO41GUI1", "Form140", "Label18", "Comment"},
        {"UseFMO41GUI1", "Form140", "Label34", "Water for EFP :"},
    };
    form->CommandLineWakeUp(WriteTempFile("carbons.pdb", Carbons(12)));
    TForm156* w = nullptr;
    for (const Row& row : rows) {
        if (!w || w->objectName() != row.window) {
            // The old panel has to be gone before the next is opened: "FMOInput1" is disabled
            // while a panel is open, and triggering a disabled action does nothing.
            if (w) {
                w->close();
                ProcessDeletes();
            }
            Item(row.version)->trigger();
            Item("FMOInput1")->trigger();
            w = Window<TForm156>(row.window);
            ASSERT_NE(w, nullptr) << row.window;
            w->show();
            PumpEvents();
        }
        // The lookup goes by object name, so a label that was created without one is not found,
        // even if its text is right.
        const auto* label = w->findChild<QLabel*>(row.name);
        ASSERT_NE(label, nullptr) << row.window << " " << row.name;
        EXPECT_EQ(label->text().toStdString(), row.caption) << row.window << " " << row.name;
        // isHidden is true only for a widget that was itself hidden, so a label lying outside the
        // narrow width of the window still passes.
        EXPECT_FALSE(label->isHidden()) << row.window << " " << row.name;
    }
    Close(w);
    Item("UseFMO55GUI1")->trigger();
}

}  // namespace
}  // namespace vexel::test
