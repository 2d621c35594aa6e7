// The levels editor without widgets: the loaders, the slider rule (and the states in which its
// corrections would go round), typed entry at Enter and "Symmetrize".
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "fmo/FmoLevelTable.h"
#include "fmo/LevelsEditor.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

using Positions = std::array<int, 10>;
// A position is the level's magnitude in thousandths: 10000 is level 10 in the first row and -10
// in the last. The sign comes from the half a row lies in, so both halves shrink toward the
// middle.
const Positions kDefault = {10000, 8000, 6000, 4000, 2000, 2000, 4000, 6000, 8000, 10000};
// The distance has no negative half: its ten rows form one falling run, which makes rows 5 and 6
// neighbours.
const Positions kDistance = {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000};

// Supplies a level table read from an ini path the fixture never creates, and an editor loaded
// from its kLvTot row, so the expectations below rest on the defaults of ReadLevelTable.
class LevelsEditorRules : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        TIniFile none(TempDir() + "/none.ini");
        ReadLevelTable(none, LevelsFamily::Pieda, t);
        SetLevelValues(e, t, kLvTot);
    }
    FmoLevelTable t;
    LevelsEditor e;
};

TEST_F(LevelsEditorRules, LoadersPutPositionsAndTextsAndWriteNoLevel) {
    EXPECT_EQ(e.Position, kDefault);
    EXPECT_EQ(e.Text[0], "10");
    EXPECT_EQ(e.Text[9], "-10");
    SetLevelValues(e, t, kLvR);
    EXPECT_EQ(e.Position, kDistance);
    const int before = e.Repaints;
    SetLevelValues(e, t, kLvR);
    EXPECT_EQ(e.Repaints, before);  // no slider moved
    // 120 exceeds the slider and stops at its end, and -1 in the positive half gives 0. 0.0025 and
    // 0.0015 are 2.5 and 1.5 thousandths; both become 2 because ties go to the even number.
    t[kLvTot][0] = 120;
    t[kLvTot][4] = -1;
    t[kLvTot][1] = 0.0025;
    t[kLvTot][2] = 0.0015;
    SetLevelValues(e, t, kLvTot);
    EXPECT_EQ(e.Position[0], kSliderMax);
    EXPECT_EQ(e.Text[0], "120");
    EXPECT_EQ(e.Position[4], 0);
    EXPECT_EQ(e.Position[1], 2);
    EXPECT_EQ(e.Position[2], 2);
    // Loading must not write the bounded value back, so the level stays 120.
    EXPECT_EQ(t[kLvTot][0], 120);
}

// A position between the neighbours is kept. Otherwise the slider settles one above the neighbour
// nearer zero: row 3 moved to 2500 meets row 4 at 4000 and lands on 4001. For kLvR the run crosses
// the middle, so row 6 moved to 6000 collides with row 5 and settles one above row 7.
TEST_F(LevelsEditorRules, SliderRuleOrdersEachHalfAndWritesThousandths) {
    struct Case {
        int quantity;
        Positions start;
        int row, to;
        int settled;
        double level;  // NaN: nothing written
    };
    const double none = std::nan("");
    // Where the neighbours leave no gap, the slider rests one below the outer neighbour: with 4000
    // above and 6000 below, row 3 ends at 3999. In the last case row 1 has no outer neighbour and
    // ends at kSliderMax.
    const Case cases[] = {
        {kLvTot, kDefault, 2, 9999, 9999, 9.999},
        {kLvTot, kDefault, 2, 10000, 6001, 6.001},   // on the upper neighbour: one above the lower
        {kLvTot, kDefault, 1, 7000, 8001, 8.001},
        {kLvTot, kDefault, 3, 2500, 4001, 4.001},
        {kLvTot, kDefault, 5, 0, 1, 0.001},          // the zero rule
        {kLvTot, kDefault, 7, 6000, 2001, -2.001},
        {kLvTot, kDefault, 10, 7000, 8001, -8.001},
        {kLvTot, kDefault, 6, 2500, 2500, -2.5},
        {kLvR, kDistance, 6, 6000, 4001, 4.001},
        {kLvR, kDistance, 10, 0, 1, 0.001},
        {-1, kDefault, 1, 5000, 8001, none},          // nothing chosen: ordered, not written
        // Looping states: no free position between the neighbours; settled, nothing written.
        {kLvTot, {10000, 5000, 6000, 5000, 2000, 2000, 4000, 6000, 8000, 10000}, 3, 7000, 4999, none},
        {kLvTot, {10000, 4000, 6000, 6000, 2000, 2000, 4000, 6000, 8000, 10000}, 3, 7000, 3999, none},
        {kLvEEE, {10000, 8000, 6000, 1, 2000, 2000, 4000, 6000, 8000, 10000}, 5, 0, 0, none},
        {kLvEEE, {10000, 8000, 6000, 4000, 2000, 2, 1, 6000, 8000, 10000}, 6, 5, 0, none},
        {kLvTot, {10000, 8000, 6000, 4000, 2000, 2000, 1, 6000, 8000, 10000}, 6, 5, 0, none},
        {kLvR, {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 1, 5}, 10, 7, 0, none},
        {kLvTot, {kSliderMax, kSliderMax, 6000, 4000, 2000, 2000, 4000, 6000, 8000, 10000}, 1, 90000, kSliderMax, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "quantity " << c.quantity << " row " << c.row << " to " << c.to);
        LevelsEditor x;
        x.Position = c.start;
        FmoLevelTable table = t;
        // Quantity -1 selects no row of the table, so it must not be used as an index.
        const double before = c.quantity >= 0 ? table[c.quantity][static_cast<size_t>(c.row - 1)] : 0;
        MoveSlider(x, table, c.quantity, c.row, c.to);
        EXPECT_EQ(x.Position[static_cast<size_t>(c.row - 1)], c.settled);
        if (c.quantity < 0) continue;
        const double after = table[c.quantity][static_cast<size_t>(c.row - 1)];
        if (std::isnan(c.level)) {
            EXPECT_EQ(after, before);
        } else {
            EXPECT_EQ(after, c.level);
            EXPECT_EQ(x.Text[static_cast<size_t>(c.row - 1)], FloatToStr(c.level));
        }
    }
}

// Enter checks a value against the neighbours' pending texts, but replaces a refused one from
// their sliders: 30 in row 1 loses to a pending 50 in row 2 and becomes 8001, one above row 2's
// slider at 8000. A neighbour text that is no number stops the conversion too, as "--1" in row 1
// does for row 2.
TEST_F(LevelsEditorRules, EnterAcceptsRoundsRefusesAndBounds) {
    struct Case {
        int quantity;
        int row;
        std::vector<std::pair<int, std::string>> typed;  // row, text (before Enter)
        int position;                                    // of the row after Enter
        std::string text;
        double level;  // NaN: unchanged
        bool converted = true;
    };
    const double same = std::nan("");
    const Case cases[] = {
        {kLvTot, 2, {{2, "7.25"}}, 7250, "7.25", 7.25},
        {kLvTot, 2, {{2, "7.2506"}}, 7251, "7.251", 7.251},
        {kLvTot, 2, {{1, "8"}, {2, "8"}}, 9999, "9.999", 9.999},  // not below the row above
        {kLvTot, 1, {{1, "150"}}, kSliderMax, "100", 100},
        {kLvTot, 10, {{10, "-150"}}, kSliderMax, "-100", -100},
        {kLvTot, 1, {{1, "5"}, {2, "9"}}, 8001, "8.001", 8.001},
        {kLvR, 10, {{10, "-1"}}, 1, "0.001", 0.001},        // "0" and position 0, then the zero rule
        {kLvR, 7, {{7, "-1"}, {8, "3"}}, 3001, "3.001", 3.001},
        {kLvTot, 6, {{6, "0"}}, 1, "-0.001", -0.001},
        {kLvTot, 5, {{5, "1"}, {6, "3"}}, 1000, "1", 1},
        {kLvTot, 6, {{6, "-1"}, {5, "-3"}}, 1000, "-1", -1},
        {kLvTot, 1, {{1, "30"}, {2, "50"}}, 8001, "8.001", 8.001},  // a pending neighbour text counts
        {kLvTot, 1, {{1, "1.2.3"}}, 10000, "1.2.3", same, false},
        {kLvTot, 2, {{1, "--1"}}, 8000, "8", same, false},
        {-1, 1, {{1, "12"}}, 10000, "12", same},            // nothing chosen: nothing written
        {-1, 1, {{1, "5"}}, 8001, "5", same},               // ... a refusal still moves the slider
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "quantity " << c.quantity << " row " << c.row << " "
                                          << c.typed.front().second);
        FmoLevelTable table = t;
        LevelsEditor x;
        SetLevelValues(x, table, c.quantity == kLvR ? kLvR : kLvTot);
        for (const auto& [row, text] : c.typed) x.Text[static_cast<size_t>(row - 1)] = text;
        // With nothing chosen, the kLvTot levels are watched, since those are the ones loaded into
        // the editor above.
        const int slot = c.quantity < 0 ? kLvTot : c.quantity;
        const double before = table[slot][static_cast<size_t>(c.row - 1)];
        const int repaints = x.Repaints;
        EXPECT_EQ(EnterLevel(x, table, c.quantity, c.row), c.converted);
        EXPECT_EQ(x.Repaints > repaints, c.converted);
        EXPECT_EQ(x.Position[static_cast<size_t>(c.row - 1)], c.position);
        EXPECT_EQ(x.Text[static_cast<size_t>(c.row - 1)], c.text);
        const double after = table[slot][static_cast<size_t>(c.row - 1)];
        if (std::isnan(c.level)) EXPECT_EQ(after, before);
        else EXPECT_EQ(after, c.level);
    }
    // Codes 8 and 9 are backspace and tab.
    EXPECT_TRUE(LevelKeyAccepted('7') && LevelKeyAccepted('-') && LevelKeyAccepted('.') && LevelKeyAccepted(8));
    EXPECT_FALSE(LevelKeyAccepted('a') || LevelKeyAccepted(' ') || LevelKeyAccepted(',') || LevelKeyAccepted(9));
}

// The rows move from the outermost inward under the slider rule. On the first press row 10 wants
// 10000 but row 9 still stands at 12000, so it stops at 12001; rows 9 and 8 stop likewise at 9001
// and 6001. The second press finds the inner rows already moved and reaches the mirror values.
TEST_F(LevelsEditorRules, SymmetrizeMirrorsInTwoPressesWhenTheTargetLiesFarther) {
    t[kLvTot] = {10, 8, 6, 4, 2, -3, -6, -9, -12, -15};
    SetLevelValues(e, t, kLvTot);
    Symmetrize(e, t, kLvTot);
    EXPECT_EQ((std::array<double, 5>{t[kLvTot][5], t[kLvTot][6], t[kLvTot][7], t[kLvTot][8], t[kLvTot][9]}),
              (std::array<double, 5>{-2, -4, -6.001, -9.001, -12.001}));
    Symmetrize(e, t, kLvTot);
    EXPECT_EQ((std::array<double, 5>{t[kLvTot][5], t[kLvTot][6], t[kLvTot][7], t[kLvTot][8], t[kLvTot][9]}),
              (std::array<double, 5>{-2, -4, -6, -8, -10}));
    // Here the mirror values lie farther out than the present ones, so no neighbour blocks and one
    // press is enough.
    t[kLvTot] = {9, 7, 5, 3, 1, -2, -4, -6, -8, -10};
    SetLevelValues(e, t, kLvTot);
    e.PositiveSource = false;
    Symmetrize(e, t, kLvTot);
    EXPECT_EQ((std::array<double, 5>{t[kLvTot][0], t[kLvTot][1], t[kLvTot][2], t[kLvTot][3], t[kLvTot][4]}),
              (std::array<double, 5>{10, 8, 6, 4, 2}));
}

// Passing true marks the distance, which lacks the two halves that Symmetrize mirrors.
TEST_F(LevelsEditorRules, EnableAllSkipsSymmetrizeForTheDistance) {
    EnableAll(e, true);
    EXPECT_TRUE(e.Enabled);
    EXPECT_FALSE(e.SymmetrizeEnabled);
    EnableAll(e, false);
    EXPECT_TRUE(e.SymmetrizeEnabled);
    DisableAll(e);
    EXPECT_FALSE(e.Enabled || e.SymmetrizeEnabled);
    SetRowCaptions(e, true);
    EXPECT_EQ(e.RowCaption[0], "Level_10");
    EXPECT_EQ(e.RowCaption[9], "Level_1");
}

}  // namespace
}  // namespace vexel::test
