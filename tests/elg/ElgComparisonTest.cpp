// "Compare ELG / Conv Output": the two sides read from their files, the rows of the comparison,
// the enabling of the comparison button and the side files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "elg/ElgComparison.h"
#include "elg/ElgOutputDialog.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Prompts.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "platform/TextLines.h"
#include "tests/support/ModelWorld.h"
#include "tests/elg/ElgResultFiles.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// The difference columns as the test computes them from the two energy texts.
std::string Difference(const std::string& elg, const std::string& conv) {
    // Elongation minus conventional: a lower elongation energy gives a negative difference.
    return Format("%15.10f", StrToFloat(Trim(elg)) - StrToFloat(Trim(conv)));
}

TEST(ElgEnergyTable, RealConventionalOutputsGiveTheirFinalRhfEnergies) {
    struct Case {
        const char* file;
        // Energies are kept as the text cut from the line, leading blanks included, so these
        // strings must match to the column.
        std::vector<std::string> energies;
    };
    const Case cases[] = {
        {"gamess-us-2017/water_mp2.out", {"     -74.9643287920"}},
        {"gamess-us-2017/water_ccd.out", {"     -76.0191614048"}},
        // Firefly writes "FINAL ENERGY IS", which the comparison does not take.
        {"firefly-8.0/water_mp2.out", {}},
    };
    for (const Case& c : cases) {
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        ElgEnergyTable table;
        ReadConvSide(LinesOfFile(path), table);
        // The flag and the list are independent: the Firefly file counts as conventional output
        // although it yields no energy.
        EXPECT_TRUE(table.IsConvOutput) << c.file;
        EXPECT_EQ(table.E_Conv, c.energies) << c.file;
    }
}

TEST(ElgEnergyTable, TheElgSideTakesEnergiesAndTheCountAfterEachOfThem) {
    ElgEnergyTable table;
    ReadElgSide(LinesOfFile(OwnFixture("elg/elg-steps.out")), table);
    EXPECT_TRUE(table.IsElgOutput);
    // These texts are 20 characters wide, while the conventional energies above are 19, so the
    // blanks differ between the two sides.
    EXPECT_EQ(table.E_ELG, (std::vector<std::string>{"      -74.9650000000", "      -76.0200000000"}));
    EXPECT_EQ(table.ELG_NumAtom, (std::vector<std::string>{"6", "9"}));
    // An ELG output on the conventional side gives nothing.
    ReadConvSide(LinesOfFile(OwnFixture("elg/elg-steps.out")), table);
    // The table is the one just filled from the elongation side; reading the conventional side
    // sets its own flag and list.
    EXPECT_FALSE(table.IsConvOutput);
    EXPECT_TRUE(table.E_Conv.empty());
}

TEST(ElgEnergyTable, CountLinesCloseEveryStepWaitingForThem) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> energies, counts;
        bool elg;
    };
    // The energy field starts at column 26 and is 20 wide: here six blanks and the 14 characters
    // of the number.
    const std::string e1 = " FINAL ELONGATION ENERGY       -10.0000000000";
    const std::string e2 = " FINAL ELONGATION ENERGY       -20.0000000000";
    // The count line is recognised in capitals and in small letters alike.
    const std::string c3 = " TOTAL NUMBER OF ATOMS:    3", c7 = " total number of atoms:    7";
    const std::string marker = " READ IN ELG PARAMETERS:";
    std::vector<std::string> late(1001, " filler");
    late.push_back(marker);
    late.push_back(e1);
    // A count goes to each step still waiting for one, so e1, e2, c3 gives 3 to both steps. A
    // count with no step waiting, such as c3 ahead of e1, is dropped. A step after the last count
    // keeps its energy but gets no count, so ELG_NumAtom can be shorter than E_ELG.
    const Case cases[] = {
        {"two steps, one count", {marker, e1, e2, c3}, {Copy(e1, 26, 20), Copy(e2, 26, 20)}, {"3", "3"}, true},
        {"the last step uncounted", {marker, e1, c7, e2}, {Copy(e1, 26, 20), Copy(e2, 26, 20)}, {"7"}, true},
        {"a count before every step", {marker, c3, e1, c7, e2, c3}, {Copy(e1, 26, 20), Copy(e2, 26, 20)}, {"7", "3"}, true},
        {"the marker after line 1001", late, {}, {}, false},
        {"no steps", {marker, c3}, {}, {}, true},
    };
    for (const Case& c : cases) {
        TextLines lines;
        for (const std::string& l : c.lines) lines.Add(l);
        ElgEnergyTable table;
        ReadElgSide(lines, table);
        EXPECT_EQ(table.IsElgOutput, c.elg) << c.what;
        EXPECT_EQ(table.E_ELG, c.energies) << c.what;
        EXPECT_EQ(table.ELG_NumAtom, c.counts) << c.what;
    }
}

TEST(ElgEnergyTable, RowsShowTheDifferenceAndItsShareOfEachAtom) {
    ElgEnergyTable table;
    table.E_ELG = {"      -74.9650000000", "      -76.0200000000", "      -76.0200000000"};
    table.E_Conv = {"     -74.9643287920", "     -76.0191614048", "     -76.0191614048"};
    // Three steps but two counts: the first step has 6 atoms, the second 0 and the third none
    // recorded.
    table.ELG_NumAtom = {"6", "0"};
    std::vector<ElgCompareRow> rows;
    // The flag chooses the form of the share per atom in the last column: true gives the
    // scientific form, false the fixed one with ten decimals.
    CompareRows(table, true, rows);
    ASSERT_EQ(rows.size(), 3u);
    // -74.9650000000 + 74.9643287920 = -0.0006712080, and a sixth of it is about -1.11868E-4.
    const double d0 = StrToFloat(Trim(table.E_ELG[0])) - StrToFloat(Trim(table.E_Conv[0]));
    EXPECT_EQ(rows[0], (ElgCompareRow{"1", table.E_ELG[0], table.E_Conv[0], Difference(table.E_ELG[0], table.E_Conv[0]),
                                      "6", Format("%e", d0 / 6)}));
    // A count of 0 is shown as it was read; only the share turns into dashes.
    EXPECT_EQ(rows[1][4], "0");
    EXPECT_EQ(rows[1][5], "-----");  // no share of no atoms
    EXPECT_EQ(rows[2][4], "-----");  // the step has no count
    EXPECT_EQ(rows[2][5], "-----");
    rows.clear();
    CompareRows(table, false, rows);
    EXPECT_EQ(rows[0][5], Format("%15.10f", d0 / 6));
    // The scientific form of the program's Format: three exponent digits.
    EXPECT_EQ(Format("%e", -0.0000123456789012345), "-1.23456789012345E-005");
}

TEST(ElgEnergyTable, AFieldThatIsNoNumberStopsTheRowsAfterTheOnesMade) {
    ElgEnergyTable table;
    // Fortran fills a field with asterisks when the number does not fit, so such text can turn up
    // where an energy is expected.
    table.E_ELG = {"      -1.0000000000", "      ***********"};
    table.E_Conv = {"     -1.5000000000", "     -1.0000000000"};
    table.ELG_NumAtom = {"2", "2"};
    std::vector<ElgCompareRow> rows;
    EXPECT_THROW(CompareRows(table, true, rows), EConvertError);
    // Finished rows are already in the caller's vector when the conversion throws, so a caller
    // that catches the exception still holds them.
    ASSERT_EQ(rows.size(), 1u);
    // -1.0 - (-1.5) = 0.5, in 15 columns.
    EXPECT_EQ(rows[0][3], "   0.5000000000");
}

class ElgComparisonWindow : public InOwnFolder {
protected:
    ModelWorld w;
    // Members are built in the order they are declared, so w has to stand before form, whose
    // initializer uses its prompts, log and menu.
    ElgComparisonForm form{ElgCompareEnv{w.prompts, w.log, w.menu}};
    // The answer must be queued before the click, since the click opens the dialog that takes it.
    // An empty path acts as a cancelled dialog.
    void Browse(const char* button, const std::string& path) {
        w.prompts.AnswerOpen(path);
        form.Controls.UserClick(button);
    }
};

TEST_F(ElgComparisonWindow, TheFixtureAndTwoConcatenatedOutputsFillTwoRows) {
    VEXEL_REQUIRE_REAL_OUTPUT(mp2, "gamess-us-2017/water_mp2.out");
    VEXEL_REQUIRE_REAL_OUTPUT(ccd, "gamess-us-2017/water_ccd.out");
    // Each output holds one final energy, so the joined file gives two, as many as the steps in
    // the fixture.
    const std::string both = WriteTempFile("water_mp2_ccd.out", TextOfFile(mp2) + TextOfFile(ccd));
    // The form starts with the header and 100 further rows; a comparison cuts the grid down to the
    // header and one row for each step.
    EXPECT_EQ(form.StringGrid1.size(), 101u);
    EXPECT_EQ(form.StringGrid1[0][0], " STEPS");
    EXPECT_FALSE(form.Controls.Enabled("Button3"));
    Browse("Button1", OwnFixture("elg/elg-steps.out"));
    EXPECT_FALSE(form.Controls.Enabled("Button3"));
    Browse("Button2", both);
    ASSERT_TRUE(form.Controls.Enabled("Button3"));
    const auto& asked = w.prompts.History();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Text, "Elongation Output");
    EXPECT_EQ(asked[1].Text, "Conventional Output");
    EXPECT_EQ(asked[0].Options.FilterIndex, kOpenFilterGamessOutput);
    form.Controls.UserClick("Button3");
    ASSERT_EQ(form.StringGrid1.size(), 3u);
    const ElgCompareRow& r1 = form.StringGrid1[1];
    const ElgCompareRow& r2 = form.StringGrid1[2];
    EXPECT_EQ(r1[2], "     -74.9643287920");
    EXPECT_EQ(r2[2], "     -76.0191614048");
    EXPECT_EQ(r1[3], Difference(r1[1], r1[2]));
    EXPECT_EQ(r2[3], Difference(r2[1], r2[2]));
    EXPECT_EQ(r2[4], "9");
    // The second step has 9 atoms: -76.0200000000 + 76.0191614048 = -0.0008385952, or about
    // -9.3177E-5 for each.
    EXPECT_EQ(r2[5], Format("%e", (StrToFloat(Trim(r2[1])) - StrToFloat(Trim(r2[2]))) / 9));
    // The side files, one value a line, in the current folder.
    EXPECT_EQ(TextOfFile("E_ELG.txt"), "      -74.9650000000\n      -76.0200000000\n");
    // The side files take the values as read from the outputs, before any difference is formed.
    EXPECT_EQ(TextOfFile("ELG_NumAtom.txt"), "6\n9\n");
    EXPECT_EQ(TextOfFile("E_Conv.txt"), "     -74.9643287920\n     -76.0191614048\n");
    // The box changes the next comparison, not the rows shown.
    form.Controls.UserClick("CheckBox1");
    EXPECT_EQ(form.StringGrid1[2][5], r2[5]);
    form.Controls.UserClick("Button3");
    // Only a new click on Button3 applies the box: the same share now appears with ten decimals.
    EXPECT_EQ(form.StringGrid1[2][5], Format("%15.10f", (StrToFloat(Trim(r2[1])) - StrToFloat(Trim(r2[2]))) / 9));
}

TEST_F(ElgComparisonWindow, StepsWithoutACountOrWithNoAtomsShowDashes) {
    VEXEL_REQUIRE_REAL_OUTPUT(mp2, "gamess-us-2017/water_mp2.out");
    VEXEL_REQUIRE_REAL_OUTPUT(ccd, "gamess-us-2017/water_ccd.out");
    const std::string both = WriteTempFile("both.out", TextOfFile(mp2) + TextOfFile(ccd));
    // In this fixture the first step is followed by a count of 0 and the second by no count at
    // all.
    Browse("Button1", OwnFixture("elg/elg-steps-uncounted.out"));
    Browse("Button2", both);
    form.Controls.UserClick("Button3");
    ASSERT_EQ(form.StringGrid1.size(), 3u);
    EXPECT_EQ(form.StringGrid1[1][4], "0");
    // Here the dashes avoid a division by zero; in the next row they mean that there is no count
    // to divide by.
    EXPECT_EQ(form.StringGrid1[1][5], "-----");
    EXPECT_EQ(form.StringGrid1[2][4], "-----");
    EXPECT_EQ(form.StringGrid1[2][5], "-----");
    // The file has a line for each count read, not for each step, so its lines need not pair up
    // with those of E_ELG.txt.
    EXPECT_EQ(TextOfFile("ELG_NumAtom.txt"), "0\n");
}

TEST_F(ElgComparisonWindow, TheButtonWantsBothKindsAndAsManyEnergiesOnEachSide) {
    // The marker alone makes a file an elongation output, here with an empty list of energies.
    const std::string noSteps = WriteTempFile("nosteps.out", " READ IN ELG PARAMETERS:\n");
    const std::string plain = WriteTempFile("plain.out", " nothing here\n");
    const std::string oneRhf = WriteTempFile("one.out", " FINAL RHF ENERGY IS      -74.9643287920 AFTER  13 ITERATIONS\n");
    struct Case {
        std::string elg, conv;
        bool enabled;
    };
    // The button needs an elongation output on the first side, a conventional one on the second,
    // and equally long lists. A file with neither marker nor energies still passes as
    // conventional, which is why the first case enables it. The last case sets two energies
    // against one.
    const Case cases[] = {
        {noSteps, plain, true},      // two empty lists
        {noSteps, oneRhf, false},    // 0 against 1
        {plain, plain, false},       // no ELG marker
        {noSteps, noSteps, false},   // an ELG output as the conventional one
        {OwnFixture("elg/elg-steps.out"), oneRhf, false},
    };
    for (const Case& c : cases) {
        // One form serves all the cases, so the button must also go off again: the first case
        // leaves it on and the second has to disable it.
        Browse("Button1", c.elg);
        Browse("Button2", c.conv);
        EXPECT_EQ(form.Controls.Enabled("Button3"), c.enabled) << c.elg << " / " << c.conv;
    }
    // Two empty lists compare to the header alone.
    Browse("Button1", noSteps);
    Browse("Button2", plain);
    form.Controls.UserClick("Button3");
    EXPECT_EQ(form.StringGrid1.size(), 1u);
    // A cancelled dialog keeps the side as it was.
    Browse("Button1", "");
    // Cancelling leaves the shown path alone as well as the data read from it, so the button stays
    // on.
    EXPECT_EQ(form.Controls.Text("Edit1"), ShownElgPath(noSteps));
    EXPECT_TRUE(form.Controls.Enabled("Button3"));
}

TEST_F(ElgComparisonWindow, ClosingGivesTheMenuItemBackOnce) {
    // Switched off by hand, so that the check below can only pass if closing the form switches it
    // on.
    w.menu.CompareELGConvOutput1.Enabled = false;
    form.Controls.UserClick("Button4");
    EXPECT_TRUE(form.Closed);
    EXPECT_TRUE(w.menu.CompareELGConvOutput1.Enabled);
}

TEST(ElgOutputDialog, PathsLongerThanSixtyCharactersShowTheirLastSixty) {
    // The two lengths sit on either side of the limit. The dots are added to the 60 characters
    // kept, so a shortened path is 63 characters long and has lost its beginning, not the file
    // name at its end.
    const std::string sixty(60, 'a'), sixtyOne = "b" + sixty;
    EXPECT_EQ(ShownElgPath(sixty), sixty);
    EXPECT_EQ(ShownElgPath(sixtyOne), "..." + sixty);
    EXPECT_EQ(ShownElgPath(""), "");
}

}  // namespace
}  // namespace vexel::test
