/*
 * Clicks through a peptide chain editor by way of its control model and checks the chain state,
 * the usable controls, the table rows and the angle boxes. A chain goes from Empty, perhaps
 * through a cap, to Open and then Ended, and back space leads the same way back; each step decides
 * which buttons work next. Clicks act on what earlier ones left, so their order is part of each
 * case. The last test replaces the run callback to see which build step is requested and what is
 * blocked during a run.
 */
#include "biopolymer/PeptideSequence.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "biopolymer/TinkerBuildStep.h"
#include "platform/ControlModel.h"
#include "tests/biopolymer/ControlGroups.h"

namespace vexel {
namespace {

// The groups of controls whose availability the states name.
const std::vector<std::string> kResidues = {
    "Button1",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",  "Button7",  "Button8",
    "Button9",  "Button10", "Button11", "Button12", "Button13", "Button14", "Button15", "Button16",
    "Button17", "Button18", "Button19", "Button20", "Button32", "Button33", "Button35", "Button36"};
// Each of these ends an open chain: Button24 plainly, Button25 by cyclizing, Button28 with an NME
// cap.
const std::vector<std::string> kEnds = {"Button24", "Button25", "Button28", "Button29"};

// Clicks are passed on without asking whether the button is available, so a test can also click a
// button that must have no effect.
void Click(PeptideSequence& seq, const std::vector<std::string>& names) {
    for (const std::string& n : names) seq.Controls.UserClick(n);
}

// The available controls among the residue set, the chain ends, the caps, "Pca", the code box
// and the action buttons, by group name.
std::set<std::string> Available(const PeptideSequence& seq) {
    return test::AvailableGroups(seq.Controls, {{"residues", kResidues},
                                                {"ends", kEnds},
                                                {"ACE", {"Button26"}},
                                                {"FOR", {"Button27"}},
                                                {"Pca", {"Button34"}},
                                                {"code", {"CheckBox1"}},
                                                {"back", {"Button21"}},
                                                {"build", {"Button22"}},
                                                {"minimize", {"Button31"}},
                                                {"optimize", {"Button30"}}});
}

TEST(PeptideSequence, ChainStatesMakeTheirButtonsAvailable) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        Names clicks;
        ChainState state;
        std::set<std::string> available;
    };
    // The two Capped cases differ in the code box: it is usable after a cap on an empty chain, but
    // not after going back from a residue to the cap. In every Ended case only back space and
    // build are left, whichever button ended the chain.
    const std::vector<Case> cases = {
        {"Empty", {}, ChainState::Empty, {"residues", "ACE", "FOR", "Pca", "code"}},
        {"Capped from Empty", {"Button26"}, ChainState::Capped, {"residues", "back", "code"}},
        {"Capped by Back space", {"Button27", "Button1", "Button21"}, ChainState::Capped, {"residues", "back"}},
        {"Open", {"Button1"}, ChainState::Open, {"residues", "ends", "back"}},
        {"Open after a cap", {"Button26", "Button13"}, ChainState::Open, {"residues", "ends", "back"}},
        {"Ended by Terminate", {"Button1", "Button24"}, ChainState::Ended, {"back", "build"}},
        {"Ended by Cyclize", {"Button1", "Button25"}, ChainState::Ended, {"back", "build"}},
        {"Ended by NME", {"Button1", "Button28"}, ChainState::Ended, {"back", "build"}},
        {"Back space from Ended", {"Button1", "Button6", "Button29", "Button21"}, ChainState::Open,
         {"residues", "ends", "back"}},
        {"Back space to Empty", {"Button34", "Button21"}, ChainState::Empty, {"residues", "ACE", "FOR", "Pca", "code"}},
        // "Pca" starts a chain only: it takes the caps and itself away.
        {"Pca first", {"Button34"}, ChainState::Open, {"residues", "ends", "back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeptideSequence seq;
        Click(seq, c.clicks);
        EXPECT_EQ(seq.State(), c.state);
        EXPECT_EQ(Available(seq), c.available);
    }
}

TEST(PeptideSequence, ResidueTextsFollowTheCodeAndChiralityBoxes) {
    struct Case {
        const char* name;
        bool oneLetter, d;
        std::vector<std::string> clicks;
        std::vector<std::string> texts;
    };
    const std::vector<Case> cases = {
        {"three-letter", false, false, {"Button1", "Button6", "Button35"}, {"Ala", "Gly", "Hid"}},
        {"one-letter", true, false, {"Button1", "Button20", "Button36", "Button32"}, {"A", "Y", "Hie", "Orn"}},
        // Glycine has no D form; "Aib" takes the prefix.
        {"D", false, true, {"Button9", "Button6", "Button33"}, {"D-Lys", "Gly", "D-Aib"}},
        {"D one-letter", true, true, {"Button13", "Button6"}, {"D-P", "G"}},
        {"Pca", true, false, {"Button34"}, {"Pca"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PeptideSequence seq;
        // The boxes are clicked before the residues because a row takes its text when it is added,
        // and the first residue locks the code box.
        if (c.oneLetter) seq.Controls.UserClick("CheckBox1");
        if (c.d) seq.Controls.UserClick("CheckBox3");
        Click(seq, c.clicks);
        // The header row makes the table one longer than the list of texts. The check stops the
        // test here, because the loop below would otherwise read past the rows.
        ASSERT_EQ(seq.Rows.size(), c.texts.size() + 1);
        for (size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(seq.Rows[i + 1][0], std::to_string(i + 1));
            EXPECT_EQ(seq.Rows[i + 1][1], c.texts[i]);
        }
    }
}

TEST(PeptideSequence, CodeBoxSwitchesTheCaptionsAndStaysAfterAnNCap) {
    PeptideSequence seq;
    seq.Controls.UserClick("Button26");
    ASSERT_TRUE(seq.Controls.Enabled("CheckBox1"));
    seq.Controls.UserClick("CheckBox1");
    EXPECT_EQ(seq.Controls.Text("Button1"), "A");
    EXPECT_EQ(seq.Controls.Text("Button19"), "W");
    // "Hid" has no one-letter code, so its caption stays the same when the others switch.
    EXPECT_EQ(seq.Controls.Text("Button35"), "Hid");
    seq.Controls.UserClick("Button2");
    // The cap keeps its name in one-letter style, while the residue after it is entered as "C".
    EXPECT_EQ(seq.Rows[1][1], "ACE");
    EXPECT_EQ(seq.Rows[2][1], "C");
    // A residue fixes the style of the chain.
    EXPECT_FALSE(seq.Controls.Enabled("CheckBox1"));
}

TEST(PeptideSequence, EntriesTakeTheAngleTextsAndCapsAndEndsLeaveThemEmpty) {
    PeptideSequence seq;
    // The text has to be in the box before the residue is clicked, as the row copies the boxes at
    // that moment. It is copied as typed; the other two boxes still hold their initial -47 and
    // 180.
    seq.Controls.UserSetText("Edit1", "-60.5");
    seq.Controls.UserClick("Button26");
    seq.Controls.UserClick("Button1");
    // One click on the end cap adds two rows, the cap itself and the blank row that closes the
    // chain.
    seq.Controls.UserClick("Button28");
    const std::vector<std::array<std::string, 5>> rows = {
        {"", " Res ", " Phi ", " Psi ", "Omega"},
        {"1", "ACE", "", "", ""},
        {"2", "Ala", "-60.5", "-47", "180"},
        {"3", "NME", "", "", ""},
        {"4", "", "", "", ""},
    };
    EXPECT_EQ(seq.Rows, rows);
    EXPECT_TRUE(seq.CCapAdded);
    EXPECT_FALSE(seq.CyclizeChain);
}

TEST(PeptideSequence, BackSpaceUndoesCapsAndCyclisation) {
    PeptideSequence seq;
    // Before the back space there are five rows: header, Ala, Cys, NME and the blank one. Back
    // space takes the last two in one step and leaves three.
    Click(seq, {"Button1", "Button2", "Button28", "Button21"});
    // The blank row and the cap go together: the chain is open again at its last residue.
    ASSERT_EQ(seq.Rows.size(), 3u);
    EXPECT_EQ(seq.Rows.back()[1], "Cys");
    EXPECT_FALSE(seq.CCapAdded);

    Click(seq, {"Button25"});
    EXPECT_TRUE(seq.CyclizeChain);
    // Back space clears the cyclize flag along with its blank row. The plain end then adds a blank
    // row again, from three rows to four, and must not bring the flag back.
    Click(seq, {"Button21", "Button24"});
    EXPECT_FALSE(seq.CyclizeChain);
    EXPECT_EQ(seq.Rows.size(), 4u);
}

TEST(PeptideSequence, TableScrollsFromTheTwelfthResidueOnButNotForEnds) {
    PeptideSequence seq;
    // Eleven residues leave the table unscrolled, and the twelfth moves it by one row.
    for (int i = 0; i < 11; ++i) seq.Controls.UserClick("Button1");
    EXPECT_EQ(seq.TopRow, 0);
    seq.Controls.UserClick("Button1");
    EXPECT_EQ(seq.Rows.size(), 13u);
    EXPECT_EQ(seq.TopRow, 1);
    seq.Controls.UserClick("Button28");
    EXPECT_EQ(seq.TopRow, 1);
    // The cap and the blank row bring 13 rows to 15, yet the top row stays where the last residue
    // put it.
    EXPECT_EQ(seq.Rows.size(), 15u);
}

TEST(PeptideSequence, PresetsSetTheBarsAndOnlyChangedBarsRewriteTheirBoxes) {
    PeptideSequence seq;
    ControlModel& m = seq.Controls;
    m.UserSetText("Edit3", "179.5");
    // Choosing a preset group enables its own list and sets all three bars. The typed 179.5 is
    // overwritten, since the omega bar moves to -178.
    m.UserClick("RadioButton2");
    EXPECT_TRUE(m.Enabled("ComboBox2"));
    EXPECT_FALSE(m.Enabled("ComboBox1"));
    EXPECT_FALSE(m.Enabled("CheckBox2"));
    EXPECT_EQ(m.Text("Edit1"), "-139");
    EXPECT_EQ(m.Text("Edit2"), "135");
    EXPECT_EQ(m.Text("Edit3"), "-178");

    m.UserSelectItem("ComboBox2", 2);  // "Extended"
    EXPECT_EQ(m.Text("Edit2"), "-135");
    EXPECT_EQ(m.Text("Edit3"), "180");
    m.UserSetText("Edit3", "typed");
    m.UserSelectItem("ComboBox2", 3);  // omega 180 again: the bar does not move, the typed text stays
    EXPECT_EQ(m.Text("Edit1"), "-180");
    EXPECT_EQ(m.Text("Edit3"), "typed");

    m.UserClick("RadioButton3");
    EXPECT_TRUE(m.Enabled("ComboBox3"));
    EXPECT_TRUE(m.Enabled("ComboBox4"));
    EXPECT_TRUE(m.Enabled("CheckBox2"));
    EXPECT_FALSE(m.Enabled("ComboBox2"));
    // This turn type sets omega to 0 for the current choice in ComboBox4, and switching that list
    // to item 1 brings omega back to 180.
    m.UserSelectItem("ComboBox3", 4);  // "Type VIa"
    EXPECT_EQ(m.Text("Edit3"), "0");
    m.UserSelectItem("ComboBox4", 1);
    EXPECT_EQ(m.Text("Edit1"), "-90");
    EXPECT_EQ(m.Text("Edit3"), "180");
    m.UserSelectItem("ComboBox3", 1);  // "Type II", third residue
    // ComboBox4 still stands on item 1 from above, so the angles result from both lists and this
    // box together.
    m.UserClick("CheckBox2");
    EXPECT_EQ(m.Text("Edit1"), "-80");
    EXPECT_EQ(m.Text("Edit2"), "0");

    // The next residue takes the boxes' texts.
    m.UserClick("Button6");
    EXPECT_EQ(seq.Rows[1], (std::array<std::string, 5>{"1", "Gly", "-80", "0", "180"}));
}

TEST(PeptideSequence, RunButtonsHandOverTheirStepAndNothingRunsDuringARun) {
    PeptideSequence seq;
    std::vector<TinkerBuildStep> asked;
    seq.RunRequested = [&](TinkerBuildStep s) { asked.push_back(s); };
    // The first build click comes while the chain is empty and is ignored. After Ala and the end
    // the button is available, so exactly one request arrives.
    Click(seq, {"Button22", "Button1", "Button24", "Button22"});
    EXPECT_EQ(asked, std::vector<TinkerBuildStep>{TinkerBuildStep::Build});

    seq.Running = true;
    // While Running is set, the build, back space and residue clicks and the cell edit must all be
    // without effect: the table keeps its header, Ala and the blank row.
    Click(seq, {"Button22", "Button21", "Button1"});
    seq.SetCell(1, 1, "Gly");
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(seq.Rows.size(), 3u);
    EXPECT_EQ(seq.Rows[1][1], "Ala");
    EXPECT_FALSE(seq.Closed);
    seq.Controls.UserClick("Button23");  // the window closes when the run has ended
    EXPECT_TRUE(seq.Closed);
    seq.Running = false;
    // The edit refused during the run is accepted now. The column comes first and the row second,
    // so (0, 1) aims at the number of row 1 and (1, 0) at the " Res " header.
    seq.SetCell(1, 1, "Gly");
    seq.SetCell(0, 1, "x");   // the number column is fixed
    seq.SetCell(1, 0, "x");   // and so is the header row
    EXPECT_EQ(seq.Rows[1][1], "Gly");
    EXPECT_EQ(seq.Rows[1][0], "1");
    EXPECT_EQ(seq.Rows[0][1], " Res ");
}

}  // namespace
}  // namespace vexel
