/*
 * Checks the calculations and texts behind a handful of viewer tools, calling plain functions
 * instead of opening windows. CalcVert fills an array of eight corners, which BoxPdbLines turns
 * into text and SaveBoxAsPdb writes to disk after asking through the prompts. ScriptedPrompts
 * stands in for the user: a test queues its answers before the call and reads the recorded
 * questions afterwards. The tetrahedron, coordinate text, dipole switch and element table checks
 * are independent of the box and mostly run through tables of cases.
 */
#include "app/ViewToolRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Prompts.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// ---- Box Drawer ----

TEST(BoxCorners, FollowTheCornerTableForEachCentreAndSize) {
    struct Case {
        const char* name;
        // c is the centre and h the half size along each axis, so a half size of 7.5 gives an edge
        // of 15. In the second case corner 1 is (1 + 0.5, -2 - 1, 3 + 2) = (1.5, -3, 5).
        double c[3], h[3];
        TPoint3 first, third, seventh;  // corners 1, 3 and 7
    };
    const std::vector<Case> cases = {
        {"start values", {0, 0, 0}, {7.5, 7.5, 7.5}, {7.5, -7.5, 7.5}, {-7.5, 7.5, 7.5}, {-7.5, 7.5, -7.5}},
        {"moved and uneven", {1, -2, 3}, {0.5, 1, 2}, {1.5, -3, 5}, {0.5, -1, 5}, {0.5, -1, 1}},
        {"collapsed edge", {0, 0, 0}, {0, 2, 0}, {0, -2, 0}, {0, 2, 0}, {0, 2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TPoint3 v[8];
        CalcVert(v, c.c[0], c.c[1], c.c[2], c.h[0], c.h[1], c.h[2]);
        // The array counts from 0 and the corner names from 1. Corners 1 and 7 are diagonally
        // opposite, so together they show both signs of each half size.
        for (auto [k, want] : {std::pair{0, c.first}, {2, c.third}, {6, c.seventh}}) {
            EXPECT_DOUBLE_EQ(v[k].x, want.x) << "corner " << k + 1;
            EXPECT_DOUBLE_EQ(v[k].y, want.y) << "corner " << k + 1;
            EXPECT_DOUBLE_EQ(v[k].z, want.z) << "corner " << k + 1;
        }
        // Corners 5..8 lie straight below 1..4.
        for (int k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(v[k + 4].x, v[k].x);
            EXPECT_DOUBLE_EQ(v[k + 4].y, v[k].y);
            // Written as upper minus lower, without an absolute value, so swapping the two faces
            // fails whenever the height is not zero.
            EXPECT_DOUBLE_EQ(v[k].z - v[k + 4].z, 2 * c.h[2]);
        }
    }
}

TEST(BoxCorners, StartBoxGivesAllEightCornersOfTheTable) {
    TPoint3 v[8];
    CalcVert(v, 0, 0, 0, 7.5, 7.5, 7.5);
    // Seen in x and y, corners 1 to 4 go round the face in the order (+,-), (-,-), (-,+), (+,+).
    // The CONECT records depend on this order. Exact comparison is fine here because 7.5 has an
    // exact binary form.
    const double want[8][3] = {{7.5, -7.5, 7.5},  {-7.5, -7.5, 7.5},  {-7.5, 7.5, 7.5},  {7.5, 7.5, 7.5},
                               {7.5, -7.5, -7.5}, {-7.5, -7.5, -7.5}, {-7.5, 7.5, -7.5}, {7.5, 7.5, -7.5}};
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(v[k].x, want[k][0]) << k;
        EXPECT_EQ(v[k].y, want[k][1]) << k;
        EXPECT_EQ(v[k].z, want[k][2]) << k;
    }
}

TEST(BoxPdb, CornerLinesAreFixedColumnsFollowedByConectAndEnd) {
    TPoint3 v[8];
    CalcVert(v, 0, 0, 0, 7.5, 7.5, 7.5);
    const TStringList lines = BoxPdbLines(v);
    // Eight corner lines, eight CONECT lines and the closing END make 17.
    ASSERT_EQ(lines.Count(), 17);
    // The record name, serial and atom name take 14 characters and 16 blanks fill up to column 30.
    // Three coordinates of width 8 then end the line at 30 + 24 = 54.
    EXPECT_EQ(lines[0], "HETATM    1  N" + std::string(16, ' ') + "   7.500  -7.500   7.500");
    EXPECT_EQ(lines[0].size(), 54u);
    EXPECT_EQ(lines[7], "HETATM    8  N" + std::string(16, ' ') + "   7.500   7.500  -7.500");
    // Each corner has three box edges. Corner 1 meets 2 and 4 on its own face and 5 straight below
    // it; corner 8 likewise meets 5 and 7, and 4 above it.
    EXPECT_EQ(lines[8], "CONECT    1    2    4    5");
    EXPECT_EQ(lines[15], "CONECT    8    4    5    7");
    EXPECT_EQ(lines[16], "END");
}

class BoxPdbSave : public test::InOwnFolder {
protected:
    TPoint3 v[8];
    ScriptedPrompts prompts;
    // This override replaces the base SetUp, so the base has to be called by hand, and it comes
    // first, before the box is prepared.
    void SetUp() override {
        InOwnFolder::SetUp();
        CalcVert(v, 0, 0, 0, 7.5, 7.5, 7.5);
    }
};

TEST_F(BoxPdbSave, ProposesTheModelNameAndWritesCrLfLines) {
    prompts.AnswerSave("box.pdb");
    EXPECT_EQ(SaveBoxAsPdb(v, "/data/pdb/protein.pdb", "/data/pdb/", prompts), "box.pdb");
    // No file of that name exists yet, so the save dialog is the sole question and no overwrite
    // prompt follows.
    ASSERT_EQ(prompts.History().size(), 1u);
    const FileDialogOptions& o = prompts.History()[0].Options;
    // The proposed name is the model path without its folder and extension; the extension travels
    // separately in DefaultExt.
    EXPECT_EQ(o.FileName, "protein");
    EXPECT_EQ(o.Title, "Save As PDB");
    EXPECT_EQ(o.InitialDir, "/data/pdb/");
    EXPECT_EQ(o.DefaultExt, "pdb");
    const std::string text = ReadFileBytes("box.pdb");
    // The 54 columns of the first line plus carriage return and line feed give 56 bytes, so a bare
    // line feed would show up here.
    EXPECT_EQ(text.substr(0, 56), "HETATM    1  N" + std::string(16, ' ') + "   7.500  -7.500   7.500\r\n");
    EXPECT_NE(text.find("\r\nEND\r\n"), std::string::npos);
}

TEST_F(BoxPdbSave, CancelOrNoWritesNothing) {
    prompts.AnswerSave("");
    EXPECT_EQ(SaveBoxAsPdb(v, "a.pdb", "", prompts), "");
    // The file must exist beforehand, because that is what triggers the overwrite question after
    // the save dialog.
    test::WriteTempFile("old.pdb", "keep");
    prompts.AnswerSave("old.pdb");
    prompts.AnswerNo();
    EXPECT_EQ(SaveBoxAsPdb(v, "a.pdb", "", prompts), "");
    EXPECT_EQ(prompts.History().back().Text, "old.pdb already exists. Overwrite?");
    EXPECT_EQ(ReadFileBytes("old.pdb"), "keep");
    prompts.AnswerSave("old.pdb");
    prompts.AnswerYes();
    EXPECT_EQ(SaveBoxAsPdb(v, "a.pdb", "", prompts), "old.pdb");
    // The same answer with Yes replaces the old content, which shows that the refusal above came
    // from the No and not from the file name.
    EXPECT_NE(ReadFileBytes("old.pdb"), "keep");
}

// ---- Tetrahedron Drawer ----

TEST(TetrahedronRules, FourAtomsMustDifferPairwise) {
    // The entries are compared as text and not checked for being numbers. A single blank therefore
    // passes, while two blanks count as equal; BuildTetrahedra is what rejects the blank later, by
    // throwing.
    const std::vector<std::pair<std::array<std::string, 4>, bool>> cases = {
        {{"1", "2", "3", "4"}, true},  {{"1", "2", "3", "1"}, false}, {{"1", "1", "3", "4"}, false},
        {{"1", "2", "3", "3"}, false}, {{"", "2", "3", "4"}, true},   {{"", "", "3", "4"}, false},
        {{"2", "1", "4", "3"}, true},
    };
    for (const auto& [texts, ok] : cases)
        EXPECT_EQ(FourDifferentAtoms(texts), ok) << texts[0] << "," << texts[1] << "," << texts[2] << "," << texts[3];
}

// Each coordinate names its own axis and atom: x is the index i, y is 10 + i and z is 20 + i. A
// mixed-up axis or atom thus gives a recognisably wrong value.
Molecule FourAtoms() {
    Molecule m;
    m.MaxAtmNum = 4;
    m.AtomX = {0, 1, 2, 3};
    m.AtomY = {10, 11, 12, 13};
    m.AtomZ = {20, 21, 22, 23};
    return m;
}

TEST(TetrahedronRules, RowsBecomeCopiedCornersInAtomOrder) {
    const Molecule m = FourAtoms();
    const TetrahedronBuild b = BuildTetrahedra({{"4", "1", "2", "3"}, {"1", "2", "3", "4"}}, m);
    ASSERT_TRUE(b.Error.empty());
    ASSERT_EQ(b.List.size(), 2u);
    // The first row starts with atom 4, which is index 3 and has x = 3. Its second entry is atom 1
    // with y = 10, so the order typed in the row is kept and not sorted.
    EXPECT_EQ(b.List[0].P[0].x, 3);
    EXPECT_EQ(b.List[0].P[1].y, 10);
    EXPECT_EQ(b.List[1].P[3].z, 23);
}

TEST(TetrahedronRules, NumbersOutsideTheModelAreRefusedBeforeAnyCorner) {
    const Molecule m = FourAtoms();
    // The bad number sits in the second row on purpose: the valid first row must not leave a
    // tetrahedron behind in List.
    for (const char* bad : {"0", "5", "-1"}) {
        const TetrahedronBuild b = BuildTetrahedra({{"1", "2", "3", "4"}, {"1", "2", "3", bad}}, m);
        EXPECT_FALSE(b.Error.empty()) << bad;
        EXPECT_TRUE(b.List.empty()) << bad;
    }
    // A model whose arrays are shorter than its count is held to the arrays.
    Molecule shortArrays = FourAtoms();
    // MaxAtmNum still says 4, but atom 4 now has no z value. The build must report an error
    // instead of reading past the end of AtomZ.
    shortArrays.AtomZ.resize(3);
    EXPECT_FALSE(BuildTetrahedra({{"1", "2", "3", "4"}}, shortArrays).Error.empty());
}

TEST(TetrahedronRules, TextThatIsNoNumberThrowsTheConversionError) {
    const Molecule m = FourAtoms();
    // There are two ways to fail: a number out of range fills Error, whereas text that cannot be
    // converted leaves by exception, so a caller has to handle both.
    EXPECT_THROW(BuildTetrahedra({{"1", "2", "3", ""}}, m), EConvertError);
    EXPECT_THROW(BuildTetrahedra({{"1", "x", "3", "4"}}, m), EConvertError);
}

TEST(TetrahedronRules, BarPositionsRoundAndStayInRange) {
    struct Case {
        double value, factor;
        int min, max, want;
    };
    // The value is multiplied by the factor, rounded and then held between min and max. So -7.25 *
    // 10 = -72.5 becomes -72, and 60 * 10 = 600 stops at 500. The product 1e300 * 1e300 overflows
    // to infinity and ends at max, and NaN gives 0 in its range.
    const std::vector<Case> cases = {
        {0.6, 100, 0, 100, 60},  {1 - 0.4, 100, 0, 100, 60}, {0.125, 100, 0, 100, 12},  // ties to even
        {0.135, 100, 0, 100, 14}, {1.5, 100, 0, 100, 100},   {-0.2, 100, 0, 100, 0},
        {10, 1, 1, 5, 5},         {0, 1, 1, 5, 1},           {-7.25, 10, -500, 500, -72},
        {60, 10, -500, 500, 500}, {1e300, 1e300, 0, 100, 100}, {std::nan(""), 100, 0, 100, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(BarPosition(c.value, c.factor, c.min, c.max), c.want) << c.value;
}

TEST(TetrahedronRules, BarsShowHundredthsAndTheTransparencyIsOneMinusAlpha) {
    EXPECT_EQ(TetrahedronColourBar(50).Text, "0.5");
    EXPECT_DOUBLE_EQ(TetrahedronColourBar(50).Value, 0.5);
    EXPECT_EQ(TetrahedronColourBar(100).Text, "1");
    EXPECT_EQ(TetrahedronColourBar(7).Text, "0.07");
    const BarText t = TetrahedronTransparencyBar(70);
    // The text shows the bar itself, 70 / 100, while the value is 1 - 0.7. That subtraction is not
    // exactly 0.3 in binary, hence the tolerance.
    EXPECT_EQ(t.Text, "0.7");
    EXPECT_NEAR(t.Value, 0.3, 1e-12);
}

// ---- Highlight Specified Atom ----

TEST(HighlightTexts, FormatsTheChosenSetAndReadsNothingOutsideIt) {
    Molecule m;
    m.MaxAtmNum = 2;
    m.AtomX = {1, -12.3456};
    m.AtomY = {0, 2};
    m.AtomZ = {0.0005, 3};
    // The Input arrays hold one atom although the model has two, so that a valid atom index can
    // still lie outside the chosen set.
    m.InputX = {1.0123456789012};
    m.InputY = {2};
    m.InputZ = {3};
    SessionState s;
    struct Case {
        const char* name;
        int index;
        bool ten;
        HighlightSource source;
        std::array<std::string, 3> want;
    };
    // The short form has three decimals padded to width 8, the long form ten decimals without
    // padding. Where the chosen set has no entry for the index, all three texts are blank, so a
    // partly filled result is not expected.
    const std::vector<Case> cases = {
        {"usual", 0, false, HighlightSource::Usual, {"   1.000", "   0.000", "   0.001"}},
        {"usual, ten digits", 0, true, HighlightSource::Usual, {"1.0000000000", "0.0000000000", "0.0005000000"}},
        {"second atom", 1, false, HighlightSource::Usual, {" -12.346", "   2.000", "   3.000"}},
        {"long format", 0, true, HighlightSource::Input, {"1.0123456789", "2.0000000000", "3.0000000000"}},
        {"long format set shorter than the model", 1, true, HighlightSource::Input, {"", "", ""}},
        {"no stationary point", 0, false, HighlightSource::GamessPrecise, {"", "", ""}},
        {"no selection", -1, false, HighlightSource::Usual, {"", "", ""}},
        {"beyond the model", 2, false, HighlightSource::Usual, {"", "", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(HighlightCoordinateTexts(m, s, c.index, c.ten, c.source), c.want) << c.name;
}

TEST(HighlightTexts, AtomListHoldsOneItemPerAtom) {
    EXPECT_EQ(AtomNumberItems(1), std::vector<std::string>{"1"});
    EXPECT_EQ(AtomNumberItems(3), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(AtomNumberItems(0).empty());
}

// ---- Layer switches ----

// The reminder as one more event beside the redraws.
class DipoleSwitchPrompts : public ScriptedPrompts {
public:
    explicit DipoleSwitchPrompts(std::vector<std::string>& events) : events_(events) {}
    void Message(const std::string& text) override {
        // The event is noted before the base call, which keeps the text for the Messages() check
        // below. The vector is held by reference and must outlive the prompts.
        events_.push_back("message");
        ScriptedPrompts::Message(text);
    }

private:
    std::vector<std::string>& events_;
};

// Turned on, the arrow is drawn after the reminder; turned off it goes at once.
TEST(DipoleSwitch, RedrawsEitherWayAndRemindsWithoutStandardOrientation) {
    struct Case {
        bool checked, standard;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases = {{true, true, {"paint"}},
                                     {true, false, {"message", "paint"}},
                                     {false, true, {"paint"}},
                                     {false, false, {"paint", "message"}}};
    for (const Case& c : cases) {
        std::vector<std::string> events;
        DipoleSwitchPrompts prompts(events);
        // The redraw callback and the prompts write to the same vector, which is what makes their
        // relative order testable.
        ShowDipoleMoment1Click(c.checked, c.standard, prompts, [&] { events.push_back("paint"); });
        EXPECT_EQ(events, c.events) << c.checked << c.standard;
        for (const std::string& m : prompts.Messages())
            EXPECT_EQ(m, "Be sure to use Standard Orientation for Gaussian Coordinate System");
    }
}

TEST(Pronunciation, IsHeadedAsTheMenuItem) {
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test.
    EXPECT_EQ(PronunciationText().rfind("<<< How to pronouce Vexel >>>", 0), 0u);
}

// ---- Periodic table ----

TEST(PeriodicTable, PlacesEveryElementInItsGroupAndPeriodOnce) {
    const auto& cells = PeriodicTableCells();
    ASSERT_EQ(cells.size(), 118u);
    std::set<std::pair<int, int>> places;
    // insert reports false in second when the place is already taken, so two elements sharing a
    // cell fail with the symbol of the later one.
    for (const ElementCell& e : cells) EXPECT_TRUE(places.insert({e.Row, e.Column}).second) << e.Symbol;
    struct Case {
        int z;
        const char* symbol;
        int row, column;
    };
    // Rows and columns count from 0. La to Lu and Ac to Lr are set apart in rows 8 and 9, from
    // column 2 to 16, so row 5 jumps from Ba in column 1 to Hf in column 3.
    const std::vector<Case> cases = {
        {1, "H", 0, 0},    {2, "He", 0, 17},  {5, "B", 1, 12},   {18, "Ar", 2, 17}, {26, "Fe", 3, 7},
        {56, "Ba", 5, 1},  {57, "La", 8, 2},  {71, "Lu", 8, 16}, {72, "Hf", 5, 3},  {86, "Rn", 5, 17},
        {89, "Ac", 9, 2},  {103, "Lr", 9, 16}, {104, "Rf", 6, 3}, {118, "Og", 6, 17},
    };
    for (const Case& c : cases) {
        // Cells are stored by atomic number, so element Z is found at index Z - 1; index 25 below
        // is iron and 78 is gold.
        const ElementCell& e = cells[c.z - 1];
        EXPECT_EQ(e.Z, c.z);
        EXPECT_STREQ(e.Symbol, c.symbol);
        EXPECT_EQ(e.Row, c.row) << c.symbol;
        EXPECT_EQ(e.Column, c.column) << c.symbol;
    }
    EXPECT_STREQ(cells[25].Kanji, "鐵");
    EXPECT_STREQ(cells[78].Kanji, "金");
}

}  // namespace
}  // namespace vexel
