/*
 * Checks the arithmetic that links slider bars to label and arrow settings, the choice of a run of
 * visible atom labels, and the copies that undo a dialog's edits. A value becomes a bar position
 * through a factor and a range, the position becomes box text, and setting the bar writes the
 * stepped value back to its owner. Bars are numbered from 1. The cancel tests depend on order: the
 * copies are taken before anything is edited and handed back afterwards.
 */
#include "app/LabelArrowProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

namespace vexel {
namespace {

// Atom numbers are 1-based and both ends are included, so Visible(30, 5, 12) sets elements 4 to
// 11. Nothing is checked here: from must be at least 1 and to at most n.
std::vector<bool> Visible(int n, int from, int to) {
    std::vector<bool> v(size_t(n), false);
    for (int i = from; i <= to; ++i) v[size_t(i - 1)] = true;
    return v;
}

// Every label starts visible, so a range test also shows that atoms outside the range are switched
// off.
Molecule ModelOf(int atoms) {
    Molecule m;
    m.MaxAtmNum = atoms;
    m.AtomLabelVisible.assign(size_t(atoms), true);
    return m;
}

TEST(LabelProperties, StartUpValuesShowOnTheBars) {
    const Settings s;
    const int positions[kLabelBarCount] = {100, 100, 0, 10, 0, 60, 20};
    const char* texts[kLabelBarCount] = {"100", "100", "0", "0.1", "0", "0.6", "0.2"};
    for (int bar = 1; bar <= kLabelBarCount; ++bar) {
        SCOPED_TRACE(bar);
        const int p = BarPosition(LabelBarValue(s, bar), 100, LabelBarRange(bar));
        EXPECT_EQ(p, positions[bar - 1]);
        EXPECT_EQ(LabelBarText(bar, p), texts[bar - 1]);
    }
}

// Showing a value on a bar writes the bar's rounded, clamped value back.
TEST(LabelProperties, BarsWriteBackTheirStepAndRange) {
    struct Case {
        int bar;
        double value, written;
    };
    // With factor 100, 1.5 gives 150 and is held at 100, which writes 1.0. Ties go to the even
    // step: 0.125 gives 12.5 and then 12, while 0.135 gives 13.5 and then 14.
    const std::vector<Case> cases = {
        {6, 1.5, 1.0}, {4, -2.0, -1.0}, {7, 0.234, 0.23}, {1, 0.125, 0.12}, {1, 0.135, 0.14}, {3, -0.3, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        Settings s;
        const int p = BarPosition(c.value, 100, LabelBarRange(c.bar));
        SetLabelBar(s, c.bar, p);
        EXPECT_DOUBLE_EQ(LabelBarValue(s, c.bar), c.written);
    }
}

TEST(LabelProperties, RangeIsOneRunInEitherOrderCutAtTheModel) {
    struct Case {
        const char* name;
        int a, b;
        std::vector<bool> expected;
    };
    // Ends are swapped when reversed and then cut to atoms 1 to 30. A range wholly above the model
    // hides every label instead of falling back to the last atom.
    const std::vector<Case> cases = {
        {"reversed", 12, 5, Visible(30, 5, 12)},
        {"from zero", 0, 5, Visible(30, 1, 5)},
        {"one atom", 7, 7, Visible(30, 7, 7)},
        {"past the end", 25, 99, Visible(30, 25, 30)},
        {"above the model", 31, 40, std::vector<bool>(30, false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Molecule m = ModelOf(30);
        SetLabelRange(m.AtomLabelVisible, m.MaxAtmNum, c.a, c.b);
        EXPECT_EQ(m.AtomLabelVisible, c.expected);
    }
}

TEST(LabelProperties, TextThatIsNoNumberLeavesTheLabels) {
    // In the first pair only the second text is bad, so both texts must be converted before a
    // label changes.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"5", "x"}, {"a", "12"}, {"ComboBox1", "3"}, {"", "3"}}) {
        SCOPED_TRACE(from + " " + to);
        Molecule m = ModelOf(10);
        m.AtomLabelVisible = Visible(10, 2, 4);
        EXPECT_THROW(ApplyLabelRangeTexts(m, from, to), EConvertError);
        EXPECT_EQ(m.AtomLabelVisible, Visible(10, 2, 4));
    }
    Molecule m = ModelOf(10);
    // A leading blank is accepted, and the ends may come in either order here too.
    ApplyLabelRangeTexts(m, " 8", "3");
    EXPECT_EQ(m.AtomLabelVisible, Visible(10, 3, 8));
}

TEST(LabelProperties, CancelRestoresValuesAndRangeOfTheOpening) {
    Settings s;
    s.LB_dZ = 1.5;  // the dZ bar would write 1 back
    Molecule m = ModelOf(30);
    const LabelPropertiesCopies c = TakeLabelCopies(s, m);
    // The copies hold 0-based indices of the first and last visible label, so 30 visible atoms
    // give 0 and 29.
    EXPECT_EQ(c.tmpL, 0);
    EXPECT_EQ(c.tmpH, 29);
    SetLabelBar(s, 6, 100);
    SetLabelBar(s, 1, 3);
    SetLabelRange(m.AtomLabelVisible, 30, 5, 12);
    RestoreLabelCopies(s, m, c);
    // Compared exactly: 1.5 lies beyond the bar's range, so it can only come back from the copied
    // value, not from a bar position.
    EXPECT_EQ(s.LB_dZ, 1.5);
    EXPECT_EQ(s.LB_Red, 1.0);
    EXPECT_EQ(m.AtomLabelVisible, std::vector<bool>(30, true));  // the last atom included
}

TEST(LabelProperties, CancelWithNoLabelOrASmallerModel) {
    Settings s;
    Molecule none = ModelOf(6);
    none.AtomLabelVisible.assign(6, false);
    const LabelPropertiesCopies c0 = TakeLabelCopies(s, none);
    // -1 in both fields stands for no visible label. Restoring it has to clear the labels, which
    // is why all six are switched on first.
    EXPECT_EQ(c0.tmpL, -1);
    EXPECT_EQ(c0.tmpH, -1);
    SetLabelRange(none.AtomLabelVisible, 6, 1, 6);
    RestoreLabelCopies(s, none, c0);
    EXPECT_EQ(none.AtomLabelVisible, std::vector<bool>(6, false));

    Molecule m = ModelOf(20);
    m.AtomLabelVisible = Visible(20, 4, 18);
    const LabelPropertiesCopies c = TakeLabelCopies(s, m);
    Molecule smaller = ModelOf(10);  // loaded while the dialog was open
    RestoreLabelCopies(s, smaller, c);
    // The copied run 4 to 18 is cut at the new model's 10 atoms, and atoms 1 to 3, visible in the
    // new model, are hidden.
    EXPECT_EQ(smaller.AtomLabelVisible, Visible(10, 4, 10));
}

TEST(ArrowProperties, StartUpValuesShowOnTheBars) {
    const Settings s;
    SessionState session;
    const int positions[kArrowBarCount] = {57, 90, 57, 3, 95, 24, 0, 10, 20, 1};
    const char* texts[kArrowBarCount] = {"0.57", "0.9", "0.57", "0.03", "0.95", "0.24", "0", "0.1", "0.2", "1"};
    for (int bar = 1; bar <= kArrowBarCount; ++bar) {
        SCOPED_TRACE(bar);
        // Bar 10 takes its value from the session, the reason both objects are passed. Its text
        // equals its position, whereas the others show hundredths.
        const int p = BarPosition(ArrowBarValue(s, session, bar), ArrowBarFactor(bar), ArrowBarRange(bar));
        EXPECT_EQ(p, positions[bar - 1]);
        EXPECT_EQ(ArrowBarText(bar, p), texts[bar - 1]);
    }
}

TEST(ArrowProperties, BarsWriteTheirSettingAndCancelRestoresExactly) {
    Settings s;
    s.Arrow_Rad = 0.035;
    // No bar in this test writes the fourth component; the value 0.5 shows at the end that the
    // copy covers the whole colour.
    s.ArrowHead_Color[3] = 0.5f;
    SessionState session;
    session.DipoleMagnifyingFactor = 1;
    const ArrowPropertiesCopies c = TakeArrowCopies(s, session);
    // 0.035 gives 3.5, which rounds to 4, so merely showing the value changes the setting to 0.04.
    // Cancel must therefore bring back 0.035 itself.
    SetArrowBar(s, session, 4, BarPosition(s.Arrow_Rad, 100, ArrowBarRange(4)));
    EXPECT_DOUBLE_EQ(s.Arrow_Rad, 0.04);
    SetArrowBar(s, session, 10, 5);
    SetArrowBar(s, session, 5, 10);
    SetArrowBar(s, session, 9, 300);
    EXPECT_EQ(session.DipoleMagnifyingFactor, 5);
    EXPECT_FLOAT_EQ(s.ArrowHead_Color[0], 0.1f);
    EXPECT_DOUBLE_EQ(s.ArrowHead_Len, 3.0);
    RestoreArrowCopies(s, session, c);
    EXPECT_EQ(s.Arrow_Rad, 0.035);
    EXPECT_EQ(s.ArrowHead_Color, (RGBA{0.95f, 0.24f, 0, 0.5f}));
    EXPECT_EQ(s.ArrowHead_Len, 0.2);
    EXPECT_EQ(session.DipoleMagnifyingFactor, 1);
}

TEST(ArrowProperties, BarPositionStaysInsideTheRange) {
    EXPECT_EQ(BarPosition(0, 1, ArrowBarRange(10)), 1);  // factor 0 before the first load
    EXPECT_EQ(BarPosition(7.5, 100, ArrowBarRange(4)), 300);
    // Converting a NaN to an integer is undefined in C++, so it has to be caught before the
    // conversion; the result is position 0.
    EXPECT_EQ(BarPosition(std::nan(""), 100, ArrowBarRange(1)), 0);
}

}  // namespace
}  // namespace vexel
