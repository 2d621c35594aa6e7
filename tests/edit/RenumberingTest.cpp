/*
 * Checks how the atoms of a loaded model are put in a new order from a table of typed or clicked
 * numbers. The table is text with blanks: NewNumberList fills the blanks, PlanRenumbering accepts
 * or refuses the result, and ReassignedPdbLines turns an accepted plan into PDB text. Some tests
 * call these stages one by one, others run ReassignAtomNumbers on the model and look at atoms,
 * bonds, messages and the file Reassigned.pdb, whose presence tells whether anything was written.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "edit/Renumbering.h"
#include "model/ConRecColumns.h"
#include "model/StructureText.h"
#include "platform/Text.h"
#include "platform/Paths.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// Six atoms with six elements, so their order shows; a chain 1-2-3-4-5 and atom 6 alone.
const char* const kSymbols[] = {"C", "N", "O", "S", "P", "F"};

class Renumbering : public ::testing::Test {
protected:
    EditWorld w;
    // The leftover file has to go first, since the tests of refused tables take its absence as
    // proof that nothing was written. Atom i lies at x = 1.5 i and y = 0.25 i, so a coordinate
    // also tells which atom a line came from.
    void SetUp() override {
        std::remove("Reassigned.pdb");  // the test process shares one folder
        std::vector<std::string> lines;
        for (int i = 1; i <= 6; ++i) lines.push_back(ShortAtomLine(i, kSymbols[i - 1], i * 1.5, 0.25 * i, 0));
        lines.push_back(ConectLine(1, {2}));
        for (int i = 2; i <= 4; ++i) lines.push_back(ConectLine(i, {i - 1, i + 1}));
        lines.push_back(ConectLine(5, {4}));
        w.Load(lines, "six.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 6);
        w.log.Clear();
    }
    // Works as a fingerprint of the atom order because each symbol is one letter; CNOSPF is the
    // order as loaded.
    std::string Order() const {
        std::string s;
        for (const auto& sym : w.mol.AtomSymbol) s += sym;
        return s;
    }
    // Rows and numbers both count from 1, and rows not given stay empty. A row outside 1 to 6
    // would index past the vector.
    std::vector<std::string> Column(std::initializer_list<std::pair<int, int>> given) const {
        std::vector<std::string> c(6);
        for (auto [row, number] : given) c[static_cast<size_t>(row - 1)] = IntToStr(number);
        return c;
    }
    // The blank rows of the column are numbered from hits + 1 upwards, so hits has to agree with
    // the numbers already given.
    bool Run(const std::vector<std::string>& column, int hits) {
        ModelContext ctx = w.ModelWorld::Context();
        return ReassignAtomNumbers(ctx, column, hits);
    }
};

// With two hits the blank rows 1, 2, 4 and 6 receive 3, 4, 5 and 6 in turn. Entry i of the list is
// the new number of old atom i, not the old atom that lands at place i.
TEST_F(Renumbering, ClickedAtomsComeFirstAndTheOthersKeepTheirOrder) {
    // Clicks on atoms 5 and 3: new order 5, 3, 1, 2, 4, 6.
    EXPECT_EQ(NewNumberList(Column({{5, 1}, {3, 2}}), 2), (std::vector<std::string>{"3", "4", "2", "5", "1", "6"}));
    // "Start From" 3 then clicks on 6 and 4.
    EXPECT_EQ(NewNumberList(Column({{1, 1}, {2, 2}, {6, 3}, {4, 4}}), 4),
              (std::vector<std::string>{"1", "2", "5", "4", "6", "3"}));
    ASSERT_TRUE(Run(Column({{5, 1}, {3, 2}}), 2));
    EXPECT_EQ(Order(), "POCNSF");
    // The chain 1-2-3-4-5 keeps its bonds under the new numbers: P(1)-S(5), S(5)-O(2).
    EXPECT_EQ(OwnPartners(w.mol, 1), (std::vector<int32_t>{5}));
    // New atom 2 is old atom 3, whose partners 2 and 4 now carry the numbers 4 and 5.
    EXPECT_EQ(OwnPartners(w.mol, 2), (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(w.log.Contains("*** Atom Numbers were reassigned ***"));
    EXPECT_EQ(w.mol.CurrentFileName, ExtractFilePath(w.mol.CurrentFileName) + "six.pdb");
    EXPECT_TRUE(FileExists("Reassigned.pdb"));
}

// Twelve lines are six atoms and six CONECT records. The first atom line is old atom 5, known by x
// = 5 * 1.5 = 7.5; the CONECT records go through the atoms in their old order but print new
// numbers.
TEST_F(Renumbering, FileHoldsHetatmInTheNewOrderAndConectInTheOldOne) {
    const RenumberPlan plan = PlanRenumbering(NewNumberList(Column({{5, 1}, {3, 2}}), 2), 6);
    ASSERT_TRUE(plan.Ok);
    TStringList lines;
    std::string error;
    ASSERT_TRUE(ReassignedPdbLines(w.mol, plan, lines, error));
    ASSERT_EQ(lines.Count(), 12);
    EXPECT_EQ(lines[0], ShortAtomLine(1, "P", 7.5, 1.25, 0));
    EXPECT_EQ(lines[6], "CONECT    3    4");          // old atom 1 (new 3) with old 2 (new 4)
    EXPECT_EQ(lines[8], "CONECT    2    4    5");     // old atom 3
    EXPECT_EQ(lines[11], "CONECT    6");              // the atom without a bond names itself alone
}

// Duplicates arise because blanks are filled from hits + 1 even if a row already holds that
// number: with 1, 2, 3, 4 and two hits, atoms 5 and 6 receive 3 and 4, and the message names the
// lowest duplicate and the lowest missing number. One model serves all cases, so each refusal must
// leave it intact for the next.
TEST_F(Renumbering, TablesThatAreNoPermutationAreRefusedAndNothingIsWritten) {
    struct Case {
        std::string Name;
        std::vector<std::string> Column;
        int Hits;
        std::string Message;
    };
    const Case cases[] = {
        {"typed twice", {"1", "1", "", "", "", ""}, 1,
         "The new number 1 is given twice (atoms #1 and #2) and the new number 6 to no atom. Nothing was renumbered."},
        {"smaller start after a larger", {"1", "2", "3", "4", "", ""}, 2,
         "The new number 3 is given twice (atoms #3 and #5) and the new number 5 to no atom. Nothing was renumbered."},
        {"not a number", {"", "x", "", "", "", ""}, 0,
         "Atom #2: the new number \"x\" is not a number from 1 to 6. Nothing was renumbered."},
        {"beyond the atoms", {"7", "", "", "", "", ""}, 1,
         "Atom #1: the new number \"7\" is not a number from 1 to 6. Nothing was renumbered."},
        {"table of another model", {"1", "", "", ""}, 1,
         "The table of new numbers does not match the 6 atoms of the model. Nothing was renumbered."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TStringList text = w.mol.ExtractedPdb;
        EXPECT_FALSE(Run(c.Column, c.Hits));
        ASSERT_FALSE(w.prompts.Messages().empty());
        EXPECT_EQ(w.prompts.Messages().back(), c.Message);
        EXPECT_FALSE(FileExists("Reassigned.pdb"));
        EXPECT_EQ(Order(), "CNOSPF");
        EXPECT_EQ(w.mol.ExtractedPdb, text);
    }
}

// PDB columns keep three decimals, so a value such as 5.00000005 survives only if the separate
// arrays are permuted along with the atoms. The second run starts from the already reordered
// model, but its array is filled afresh by position, so only the move of atom 6 to the front
// shows.
TEST_F(Renumbering, ExactCoordinatesFollowTheAtomsOnlyWhenTheReloadGaveEveryAtom) {
    w.mol.HasInputCoords = true;
    w.mol.InputX = {1.00000001, 2, 3, 4, 5.00000005, 6};
    w.mol.InputY = w.mol.InputZ = std::vector<double>(6, 0.5);
    ASSERT_TRUE(Run(Column({{5, 1}}), 1));
    EXPECT_TRUE(w.mol.HasInputCoords);
    EXPECT_EQ(w.mol.InputX, (std::vector<double>{5.00000005, 1.00000001, 2, 3, 4, 6}));
    // GAMESS coordinates are taken when there are no input ones.
    w.mol.HasInputCoords = false;
    w.session.HasGamessPreciseCoords = true;
    w.session.GamessPreciseX = {10, 20, 30, 40, 50, 60};
    w.session.GamessPreciseY = w.session.GamessPreciseZ = std::vector<double>(6, 0);
    ASSERT_TRUE(Run(Column({{6, 1}}), 1));
    EXPECT_TRUE(w.session.HasGamessPreciseCoords);
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_EQ(w.session.GamessPreciseX, (std::vector<double>{60, 10, 20, 30, 40, 50}));
}

// Atom 9 becomes 1 and atoms 1 to 8 become 2 to 9. The sulfur's record follows the nine atom
// lines, and its partners keep their old order, which puts the new number 1 last; all eight stand
// on a single line.
TEST_F(Renumbering, AtomWithEightPartnersKeepsThemAll) {
    std::vector<std::string> lines{ShortAtomLine(1, "S", 0, 0, 0)};
    std::vector<int> partners;
    for (int i = 2; i <= 9; ++i) {
        lines.push_back(ShortAtomLine(i, "F", i, 0, 0));
        partners.push_back(i);
    }
    lines.push_back(ConectLine(1, partners));
    for (int i = 2; i <= 9; ++i) lines.push_back(ConectLine(i, {1}));
    w.Load(lines, "nine.pdb");
    ASSERT_EQ(w.mol.MaxAtmNum, 9);
    const RenumberPlan plan = PlanRenumbering(NewNumberList({"", "", "", "", "", "", "", "", "1"}, 1), 9);
    ASSERT_TRUE(plan.Ok);
    TStringList out;
    std::string error;
    ASSERT_TRUE(ReassignedPdbLines(w.mol, plan, out, error));
    EXPECT_EQ(out[9], "CONECT    2    3    4    5    6    7    8    9    1");
}

// With three decimals 12345.000 takes nine characters, one more than a PDB coordinate column has.
TEST_F(Renumbering, CoordinatesBeyondTheColumnsAreRefused) {
    w.mol.AtomX[2] = 12345.0;
    EXPECT_FALSE(Run(Column({{1, 1}}), 1));
    EXPECT_EQ(w.prompts.Messages().back(), "The coordinates of atom #3 do not fit the PDB columns. Nothing was renumbered.");
    EXPECT_FALSE(FileExists("Reassigned.pdb"));
}

}  // namespace
}  // namespace vexel::test
