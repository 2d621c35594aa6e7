/*
 * Clicks through a nucleotide chain editor by way of its control model and checks what the clicks
 * leave behind: the chain state, the groups of controls that can be used, the table rows and the
 * scroll position. Each sequence starts empty and its clicks build on one another, so their order
 * matters. Availability is compared as a set of group names, so an extra group fails a case just
 * as a missing one does.
 */
#include "biopolymer/NucleotideSequence.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "biopolymer/PeptideSequence.h"
#include "tests/biopolymer/ControlGroups.h"

namespace vexel {
namespace {

const std::vector<std::string> kNucleotideButtons = {"Button1", "Button2", "Button3", "Button4",
                                                     "Button5", "Button6", "Button7", "Button8"};

std::set<std::string> Available(const NucleotideSequence& seq) {
    return test::AvailableGroups(seq.Controls, {{"nucleotides", kNucleotideButtons},
                                                {"helix form", {"RadioButton1", "RadioButton2", "RadioButton3"}},
                                                {"back", {"Button10"}},
                                                {"terminate", {"Button11"}},
                                                {"build", {"Button12"}},
                                                {"minimize", {"Button13"}},
                                                {"optimize", {"Button14"}},
                                                {"double", {"CheckBox1"}}});
}

TEST(NucleotideSequence, ChainStatesMakeTheirButtonsAvailable) {
    struct Case {
        const char* name;
        std::vector<std::string> clicks;
        ChainState state;
        std::set<std::string> available;
    };
    // In "Back space from Ended" two bases and the end are entered, and one back space takes away
    // the end alone, so the chain is Open and not Empty.
    const std::vector<Case> cases = {
        {"Empty", {}, ChainState::Empty, {"nucleotides", "helix form", "double"}},
        {"Open", {"Button5"}, ChainState::Open, {"nucleotides", "back", "terminate", "double"}},
        {"Ended", {"Button5", "Button11"}, ChainState::Ended, {"back", "build", "double"}},
        {"Back space from Ended", {"Button5", "Button8", "Button11", "Button10"}, ChainState::Open,
         {"nucleotides", "back", "terminate", "double"}},
        // Back to the header row: the helix form can be chosen again.
        {"Back space to Empty", {"Button1", "Button10"}, ChainState::Empty, {"nucleotides", "helix form", "double"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NucleotideSequence seq;
        for (const std::string& n : c.clicks) seq.Controls.UserClick(n);
        EXPECT_EQ(seq.State(), c.state);
        EXPECT_EQ(Available(seq), c.available);
    }
}

TEST(NucleotideSequence, EntriesAreTheCaptionsAndTheHelixFormIsTheCheckedButton) {
    NucleotideSequence seq;
    EXPECT_EQ(seq.HelixForm(), "B");
    // The helix form must be clicked before the first base, because its group is available only
    // while the chain is empty.
    seq.Controls.UserClick("RadioButton3");
    EXPECT_EQ(seq.HelixForm(), "Z");
    for (const char* b : {"Button1", "Button8", "Button4", "Button5", "Button11"}) seq.Controls.UserClick(b);
    // Terminate adds a numbered row with an empty text, so four bases give the header, rows 1 to 4
    // and a blank row 5.
    const std::vector<std::array<std::string, 2>> rows = {
        {"", " Res "}, {"1", "A"}, {"2", "dT"}, {"3", "U"}, {"4", "dA"}, {"5", ""}};
    EXPECT_EQ(seq.Rows, rows);
}

TEST(NucleotideSequence, TableScrollsFromTheTenthNucleotideOnButNotForTerminate) {
    NucleotideSequence seq;
    for (int i = 0; i < 9; ++i) seq.Controls.UserClick("Button2");
    EXPECT_EQ(seq.TopRow, 0);
    seq.Controls.UserClick("Button2");
    EXPECT_EQ(seq.TopRow, 1);
    seq.Controls.UserClick("Button11");
    EXPECT_EQ(seq.TopRow, 1);
    // The header, ten bases and the blank end row make twelve.
    EXPECT_EQ(seq.Rows.size(), 12u);
}

}  // namespace
}  // namespace vexel
