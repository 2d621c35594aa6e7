// The local density of states: the LDOS reader and its refusals, the atom and unit sums, the
// "Visualize Local DOS" window's rules and side files, and its picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "elg/ElgOutputDialog.h"
#include "elg/LocalDos.h"
#include "elg/LocalDosPicture.h"
#include "elg/LocalDosWindow.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/PixelDrawing.h"
#include "platform/StringList.h"
#include "platform/TextLines.h"
#include "results/ElgUnitReader.h"
#include "tests/results/ResultsWorld.h"
#include "tests/elg/ElgResultFiles.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// The unit table of the ELG fixture: three waters, atoms 0-2, 3-5, 6-8.
ElgUnits FixtureUnits(ResultsWorld& w, int atoms = 9) {
    // The parser takes its input through the world's context, so the atom count and the output
    // lines have to be in place before Rc() and the parse. Both stay in the caller's world
    // afterwards.
    w.mol.MaxAtmNum = atoms;
    w.results.gamess.GamessOutLines = LinesOfFile(OwnFixture("elg/elg-steps.out"));
    ElgUnits units;
    ResultsContext rc = w.Rc();
    ParseGamessOutput4ELGUnit(rc, units);
    return units;
}

TEST(LdosData, TheFixtureGivesItsGridAtomsAndTotal) {
    LdosData d;
    std::string problem;
    // The refusal text is streamed into the failure message, so a fixture that stops loading says
    // why.
    ASSERT_EQ(ReadLdos(LinesOfFile(OwnFixture("elg/water-chain.ldos")), d, problem), LdosRead::Loaded) << problem;
    EXPECT_EQ(d.atomnum_ldos, 9);
    EXPECT_EQ(d.steps, 8);
    // The nine atom blocks start 11 lines apart, which puts the last entry at 3 + 8 * 11 = 91.
    // Three lines of each block are not energy points, and 11 - 3 gives the 8 steps above.
    EXPECT_EQ(d.tmpf1.front(), 3);
    EXPECT_EQ(d.tmpf1.back(), 3 + 8 * 11);
    EXPECT_DOUBLE_EQ(d.LDOS_E.front(), -1.0);
    EXPECT_DOUBLE_EQ(d.LDOS_E.back(), 0.75);
    // The first index is the atom and the second the energy point, both from 0; an 8 in second
    // place would be past the last point, 7.
    EXPECT_DOUBLE_EQ(d.Int(0, 6), -3.5);
    EXPECT_DOUBLE_EQ(d.Int(8, 0), 0.098);
    EXPECT_TRUE(d.HasTotal);
    // "Set Atom(s)" over every atom gives the total back.
    const std::vector<double> all = d.SumAtoms(8, 0);
    // The range was given backwards, 8 to 0, so this also holds SumAtoms to accepting its ends in
    // either order. The tolerance is there because nine added doubles need not equal the total
    // read from the file to the last bit.
    for (int k = 0; k < d.steps; ++k) EXPECT_NEAR(all[static_cast<size_t>(k)], d.LDOS_Total[static_cast<size_t>(k)], 1e-7) << k;
}

TEST(LdosData, UnitSumsAddTheirAtomsAndSkipAtomsTheFileLacks) {
    ResultsWorld w;
    LdosData d;
    std::string problem;
    ASSERT_EQ(ReadLdos(LinesOfFile(OwnFixture("elg/water-chain.ldos")), d, problem), LdosRead::Loaded);
    ElgUnits units = FixtureUnits(w);
    ASSERT_EQ(units.ElgUnitCount, 3);
    // Starting at -1 shows that the call itself writes the 0 when nothing is skipped.
    int skipped = -1;
    const std::vector<double> middle = d.SumUnits(1, 2, units, skipped);
    EXPECT_EQ(skipped, 0);
    // Units 1 and 2 are atoms 3 to 8. The doubles are compared exactly, so both sums must add the
    // same atoms without a difference in rounding.
    EXPECT_EQ(middle, d.SumAtoms(3, 8));
    // Units naming atoms past the file's blocks (a model of 12 atoms against 9 blocks).
    units.ElgUnitList.push_back({9, 10, 11, 2});
    // The count is kept apart from the list and has to be raised along with it.
    units.ElgUnitCount = 4;
    const std::vector<double> last = d.SumUnits(3, 3, units, skipped);
    // Of atoms 9, 10, 11 and 2 only atom 2 has a block (the blocks are 0 to 8), so three are
    // skipped and the sum is that of atom 2 alone.
    EXPECT_EQ(skipped, 3);
    EXPECT_EQ(last, d.SumAtoms(2, 2));
    // A range past the table sums what there is.
    EXPECT_EQ(d.SumUnits(0, 10, units, skipped), d.SumUnits(0, 3, units, skipped));
}

// Each broken file is the good fixture with one thing changed, and the data object carries a
// marker value that only a complete load may replace.
TEST(LdosData, FilesOfAnotherKindOrThatCannotBeReadWholeLeaveTheDataAsItWas) {
    const std::vector<std::string> fixture = LinesOfFile(OwnFixture("elg/water-chain.ldos")).ToVector();
    // Works on a copy, so the fixture stays whole for the next case.
    auto with = [&](size_t line, const std::string& text) {
        std::vector<std::string> v = fixture;
        v[line] = text;
        return v;
    };
    std::vector<std::string> wide = fixture;  // every header 12 characters long
    // A header such as " ATOM:    1" has 11 characters; the added space makes it 12 while the text
    // stays the same.
    for (std::string& l : wide)
        if (l.find(" ATOM:") != std::string::npos) l += " ";
    // The total block first, then the atom blocks, the last of them cut short.
    std::vector<std::string> cutBlock(fixture.end() - 9, fixture.end());
    // The last 9 lines of the fixture are the total's header and its 8 values. Stopping another 8
    // lines earlier takes the end off the last atom block, and with the total moved to the front
    // it is that block the file ends in.
    cutBlock.insert(cutBlock.end(), fixture.begin(), fixture.end() - 9 - 8);
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        LdosRead read;
        const char* why = nullptr;  // the refusal's words, where the case names them
    };
    const Case cases[] = {
        {"12-character headers", wide, LdosRead::NotLdos},
        {"one 11-character header among them", [&] {
             // Index 2 is the first atom header. One header of 11 characters is enough for the
             // file to be recognised, and the 12-character ones still count as blocks, since the
             // load finds 8 steps.
             std::vector<std::string> v = wide;
             v[2] = " ATOM:    1";
             return v;
         }(), LdosRead::Loaded},
        {"no \"TOTAL DOS:\"", with(fixture.size() - 9, " TOTAL DOS"), LdosRead::NotLdos},
        {"one atom block", LinesOfFile(OwnFixture("elg/one-block.ldos")).ToVector(), LdosRead::Refused},
        {"the total block cut short", LinesOfFile(OwnFixture("elg/truncated.ldos")).ToVector(), LdosRead::Refused,
         "The LDOS file ends inside its TOTAL DOS block."},
        {"the last atom block cut short", cutBlock, LdosRead::Refused, "The LDOS file ends inside its last atom block."},
        {"headers closer than three lines", {" ATOM:    1", " ATOM:    2", " TOTAL DOS:"}, LdosRead::Refused},
    };
    for (const Case& c : cases) {
        LdosData d;
        // No file here has 77 steps, so finding 77 after the call means the data was not touched.
        d.steps = 77;
        std::string problem;
        EXPECT_EQ(ReadLdos(LinesOfText(c.lines), d, problem), c.read) << c.what;
        EXPECT_EQ(d.steps, c.read == LdosRead::Loaded ? 8 : 77) << c.what;
        // Only a refusal explains itself; a file of another kind leaves the text empty, which lets
        // the window ignore it without a message.
        EXPECT_EQ(problem.empty(), c.read != LdosRead::Refused) << c.what << ": " << problem;
        if (c.why) {
            EXPECT_EQ(problem, c.why) << c.what;
        }
    }
    LdosData d;
    d.steps = 77;
    std::string problem;
    // A value that is no number comes out as an exception and not as a result code. The steps must
    // still be 77, so the data may be replaced only once the whole file has been converted.
    EXPECT_THROW(ReadLdos(LinesOfText(with(40, "   0.0000  not a number")), d, problem), EConvertError);
    EXPECT_EQ(d.steps, 77);
}

// Drives the window through its controls, as a user would, with a scripted answer for the file
// dialog.
class LocalDosWindow : public InOwnFolder {
protected:
    ResultsWorld w;
    ElgUnits units;
    int repaints = 0;
    // The form is declared last because its environment refers to the world, the units and the
    // repaint counter; members are constructed in the order of declaration, so those exist before
    // the form uses them.
    LocalDosForm form{LocalDosEnv{w.prompts, w.log, w.menu, units, [this] { ++repaints; }}};
    void Load(const std::string& path) {
        // The answer is queued first because the dialog is opened during the click.
        w.prompts.AnswerOpen(path);
        form.Controls.UserClick("Button1");
    }
    void Select(const char* combo, int index) { form.Controls.UserSelectItem(combo, index); }
};

TEST_F(LocalDosWindow, StartsAsTheFormIsDesigned) {
    const ControlModel& c = form.Controls;
    // Constructing the form is enough to set the flag in the shared unit table; FormClose clears
    // it again.
    EXPECT_TRUE(units.LocalDosOpen);
    EXPECT_EQ(c["ScrollBar1"].Max, 10000);
    EXPECT_EQ(c.Position("ScrollBar1"), 1);
    // This maximum holds only until a load sets it to the last energy point, and the bar is
    // disabled until then.
    EXPECT_EQ(c["ScrollBar2"].Max, 1001);
    EXPECT_FALSE(c.Enabled("ScrollBar2"));
    EXPECT_TRUE(c.Checked("CheckBox1"));
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "ComboBox1", "ComboBox4", "Button2", "Button3"})
        EXPECT_FALSE(c.Enabled(name)) << name;
    for (const char* name : {"ComboBox5", "ComboBox6", "ComboBox7"}) EXPECT_EQ(c.Text(name), "x 1") << name;
    EXPECT_EQ(c.Text("Edit3"), "0");
    // Axes and cursor only.
    const PixelDrawing p = form.Picture();
    // Two axes, eleven ticks and one cursor make the 14 strokes that Sticks() skips in the picture
    // tests below.
    EXPECT_EQ(p.Strokes.size(), 2u + 11u + 1u);
}

TEST_F(LocalDosWindow, ALoadFillsTheControlsTheSideFilesAndTheCursorRange) {
    // The units have to be there before the load, which fills the unit lists and enables CheckBox3
    // from them.
    units = FixtureUnits(w);
    Load(OwnFixture("elg/water-chain.ldos"));
    ASSERT_TRUE(form.IsLdosOutput);
    const ControlModel& c = form.Controls;
    EXPECT_EQ(w.prompts.History().back().Text, "Elongation Local DOS");
    EXPECT_EQ(w.prompts.History().back().Options.FilterIndex, kOpenFilterElgLdos);
    // Eight energy points give cursor positions 0 to 7.
    EXPECT_EQ(c["ScrollBar2"].Max, 7);
    EXPECT_TRUE(c.Enabled("ScrollBar2"));
    EXPECT_TRUE(c.Enabled("CheckBox3"));
    EXPECT_EQ(c.ItemCount("ComboBox1"), 9);
    EXPECT_EQ(c.ItemCount("ComboBox3"), 3);
    // The cursor still stands at point 0, so Edit4 shows the first total and Edit6 the first
    // energy.
    EXPECT_EQ(c.Text("Edit4"), Format("%14.8f", 0.486));
    EXPECT_EQ(c.Text("Edit6"), Format("%14.8f", -1.0));
    for (const char* line : {"atomnum_ldos : 9", "tmpf1[tmpf1.Count - 1] : 91", "steps : 8"})
        EXPECT_NE(std::find(w.log.Entries().begin(), w.log.Entries().end(), line), w.log.Entries().end()) << line;
    const std::string ints = TextOfFile("LDOS_Int.txt");
    // One value a line in a field of 14 characters; the line feed makes 15.
    EXPECT_EQ(ints.substr(0, 15), "    0.01000000\n");
    EXPECT_NE(ints.find("\n***********************\n"), std::string::npos);
    // Each of the nine atoms has 8 values and one line of stars, 9 lines an atom and 81 in all.
    EXPECT_EQ(std::count(ints.begin(), ints.end(), '\n'), 9 * 9);
    EXPECT_EQ(TextOfFile("LDOS_E.txt").substr(0, 11), "   -1.0000\n");
    EXPECT_EQ(TextOfFile("LDOS_Total.txt").substr(0, 11), "    0.4860\n");
    // The first two block starts, 3 and 3 + 11 = 14.
    EXPECT_EQ(TextOfFile("tmpf1.txt").substr(0, 5), "3\n14\n");
    // The cursor shows the values of its point; an unchecked curve shows dashes.
    form.Controls.UserSetPosition("ScrollBar2", 6);
    EXPECT_EQ(c.Text("Edit3"), "6");
    EXPECT_EQ(c.Text("Edit4"), Format("%14.8f", -0.384));
    // CheckBox2 has not been clicked, so the curve of the atom sum has no value to show.
    EXPECT_EQ(c.Text("Edit5"), "-----");
}

TEST_F(LocalDosWindow, AtomAndUnitRangesSumInEitherOrder) {
    units = FixtureUnits(w);
    Load(OwnFixture("elg/water-chain.ldos"));
    form.Controls.UserClick("CheckBox2");
    EXPECT_TRUE(form.Controls.Enabled("ComboBox1"));
    Select("ComboBox1", 5);
    // With only one end chosen there is no range yet; the button waits for the second list.
    EXPECT_FALSE(form.Controls.Enabled("Button2"));
    Select("ComboBox2", 3);
    ASSERT_TRUE(form.Controls.Enabled("Button2"));
    form.Controls.UserClick("Button2");
    // The ends were chosen as 5 and 3, and the click stores them in ascending order.
    EXPECT_EQ(form.m1, 3);
    EXPECT_EQ(form.m2, 5);
    EXPECT_EQ(form.LDOS_Atoms, form.Data.SumAtoms(3, 5));
    form.Controls.UserClick("CheckBox3");
    Select("ComboBox4", 0);
    Select("ComboBox3", 1);
    form.Controls.UserClick("Button3");
    // The unit lists were set to 1 and 0, again backwards; units 0 and 1 hold atoms 0 to 5.
    EXPECT_EQ(form.LDOS_Units, form.Data.SumAtoms(0, 5));
    // A second load clears both sums and their ranges; the unit lists hold 1 .. 3 once.
    Load(OwnFixture("elg/water-chain.ldos"));
    EXPECT_EQ(form.Controls.ItemIndex("ComboBox1"), -1);
    EXPECT_EQ(form.Controls.ItemIndex("ComboBox3"), -1);
    EXPECT_EQ(form.Controls.ItemCount("ComboBox3"), 3);
    EXPECT_EQ(form.Controls.ItemCount("ComboBox4"), 3);
    // The sum is not emptied but set to zero for each of the 8 energy points.
    EXPECT_EQ(form.LDOS_Atoms, std::vector<double>(8, 0.0));
    EXPECT_TRUE(form.Controls.Enabled("Button2"));  // not disabled again
}

TEST_F(LocalDosWindow, UnitsMissingFromTheFileAreWarnedOncePerSet) {
    // The model gets 12 atoms here, while the LDOS file has blocks for 9; the fourth unit added
    // below lies wholly outside the file.
    units = FixtureUnits(w, 12);
    units.ElgUnitList.push_back({9, 10, 11});
    units.ElgUnitCount = 4;
    Load(OwnFixture("elg/water-chain.ldos"));
    form.Controls.UserClick("CheckBox3");
    Select("ComboBox3", 0);
    Select("ComboBox4", 3);
    const size_t before = w.log.Entries().size();
    form.Controls.UserClick("Button3");
    // Three atoms are missing, yet the click adds a single entry that carries their number.
    ASSERT_EQ(w.log.Entries().size(), before + 1);
    EXPECT_EQ(w.log.Entries().back(),
              "Warning : 3 atom(s) of the chosen units are not in the LDOS file (9 atoms); they are left out of the sum.");
    // The range covers all four units, and what is left of it are the nine atoms the file has.
    EXPECT_EQ(form.LDOS_Units, form.Data.SumAtoms(0, 8));
}

TEST_F(LocalDosWindow, RefusedFilesSayWhyAndKeepTheLoadedData) {
    Load(OwnFixture("elg/water-chain.ldos"));
    // The second file is refused after a good one, so the checks below can tell data that was kept
    // from data that was never there.
    Load(OwnFixture("elg/one-block.ldos"));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "The LDOS file holds one atom block: the number of energy points is not known.");
    EXPECT_EQ(form.Data.atomnum_ldos, 9);
    // A file of another kind is ignored silently; its path is still shown.
    const std::string other = WriteTempFile("other.ldos", " nothing\n");
    Load(other);
    // Still the one message from the refused file before it.
    EXPECT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(form.Controls.Text("Edit1"), ShownElgPath(other));
    EXPECT_EQ(form.Data.atomnum_ldos, 9);
}

TEST_F(LocalDosWindow, ANewUnitTableEnablesSumOfUnitsWhileOpen) {
    EXPECT_FALSE(form.Controls.Enabled("CheckBox3"));
    units = FixtureUnits(w);  // the table read while the window is open
    // The assignment above replaced the whole table, the open flag with it, so the flag of the
    // open window is set again before the next parse.
    units.LocalDosOpen = true;
    ResultsContext rc = w.Rc();
    ParseGamessOutput4ELGUnit(rc, units);
    // The form is told of the new table explicitly; no file has been loaded in it, so CheckBox3
    // depends on the units alone.
    form.UnitsChanged();
    EXPECT_TRUE(form.Controls.Enabled("CheckBox3"));
    // Stands for the state of the item while the window is open, so that closing has something to
    // give back.
    w.menu.VisualizeLocalDOS1.Enabled = false;
    form.FormClose();
    EXPECT_FALSE(units.LocalDosOpen);
    EXPECT_TRUE(w.menu.VisualizeLocalDOS1.Enabled);
}

TEST_F(LocalDosWindow, ScalesFollowTheirListsAndUnknownTextsKeepThem) {
    struct Case {
        const char* combo;
        int index;
        // A pointer to member lets one loop check three different factors of the form.
        double LocalDosForm::*factor;
        double value;
    };
    // The values fit lists that fall by a factor of ten an item: ComboBox5 goes from 10 at index 0
    // to 0.00001 at index 6, ComboBox6 from 10000 to 0.001 at index 7.
    const Case cases[] = {{"ComboBox5", 0, &LocalDosForm::fac2, 10},     {"ComboBox5", 6, &LocalDosForm::fac2, 0.00001},
                          {"ComboBox6", 0, &LocalDosForm::fac3, 10000},  {"ComboBox6", 7, &LocalDosForm::fac3, 0.001},
                          {"ComboBox7", 3, &LocalDosForm::fac4, 10}};
    for (const Case& c : cases) {
        Select(c.combo, c.index);
        EXPECT_DOUBLE_EQ(form.*c.factor, c.value) << c.combo << " " << c.index;
        // "x 3" matches no item, so the factor has to stay at the value just selected.
        form.Controls.UserSetText(c.combo, "x 3");
        EXPECT_DOUBLE_EQ(form.*c.factor, c.value) << c.combo;
    }
}

// The sticks of one curve: the strokes after the axes, ticks and cursor.
std::vector<PixelStroke> Sticks(const PixelDrawing& p) { return {p.Strokes.begin() + 14, p.Strokes.end()}; }

TEST(LocalDosPicture, SticksRiseFromTheBaseByTheRoundedScaledValue) {
    const std::vector<double> values = {1.5, -0.5, 2.5, -1.0, 0.0};
    // The arguments are the cursor's point, the magnification and the curves, each with its
    // values, its factor and the colours for positive and negative values.
    const PixelDrawing p = LocalDosPicture(3, 1, {{&values, 1.0, kLdosGreen, kLdosBlack}});
    EXPECT_EQ(p.Width, 1026);
    EXPECT_EQ(p.Height, 470);
    // Axes, ticks and cursor, their end pixels left out.
    EXPECT_EQ(p.Strokes[0].Points, (std::vector<PixelPoint>{{10, 5}, {10, 454}}));
    EXPECT_EQ(p.Strokes[1].Points, (std::vector<PixelPoint>{{10, 455}, {1019, 455}}));
    EXPECT_EQ(p.Strokes[12].Points, (std::vector<PixelPoint>{{1015, 453}, {1015, 459}}));
    EXPECT_EQ(p.Strokes[13].Color, kLdosFuchsia);
    // Point i is drawn at x = 15 + i, so the cursor at point 3 stands at 18, the same column as
    // the stick of the fourth value.
    EXPECT_EQ(p.Strokes[13].Points, (std::vector<PixelPoint>{{18, 5}, {18, 469}}));
    const std::vector<PixelStroke> sticks = Sticks(p);
    // 1.5 rounds to 2 pixels, -0.5 to none, 2.5 to 2, -1.0 draws 1 pixel upward in black, 0 nothing.
    ASSERT_EQ(sticks.size(), 3u);
    // Halves round to the even number, which is why 1.5 and 2.5 both give 2. A stick of n pixels
    // runs from y = 450 up to 451 - n, here 449.
    EXPECT_EQ(sticks[0].Points, (std::vector<PixelPoint>{{15, 450}, {15, 449}}));
    EXPECT_EQ(sticks[0].Color, kLdosGreen);
    EXPECT_EQ(sticks[1].Points, (std::vector<PixelPoint>{{17, 450}, {17, 449}}));
    EXPECT_EQ(sticks[2].Points, (std::vector<PixelPoint>{{18, 450}, {18, 450}}));
    EXPECT_EQ(sticks[2].Color, kLdosBlack);
    // Magnification 0 leaves the axes and the cursor; large values are not clipped.
    EXPECT_TRUE(Sticks(LocalDosPicture(0, 0, {{&values, 1.0, kLdosGreen, kLdosBlack}})).empty());
    const std::vector<double> tall = {1e300};
    // 1e300 * 10 * 10000 is far beyond an int, so the height has to be bounded before it becomes a
    // coordinate. The check only asks that the stick ends well above the picture.
    EXPECT_LT(Sticks(LocalDosPicture(0, 10000, {{&tall, 10.0, kLdosRed, kLdosSilver}}))[0].Points[1].y, -1000);
}

}  // namespace
}  // namespace vexel::test
