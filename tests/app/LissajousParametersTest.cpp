/*
 * Checks the path of the six Lissajous parameters from bar position to box text, from the boxes
 * into the view state, and from there to an ini file. It also checks how starting, halting and
 * ending the motion change the view state. Bars count from 0 and keep one order throughout: w1,
 * w2, w3, p2, p3, s. Saving writes what the view state holds, so the boxes have to be applied
 * first.
 */
#include "app/LissajousParameters.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

TEST(LissajousBars, PositionIsValueTimesScaleRoundedAndHeldInRange) {
    struct Case {
        const char* name;
        int bar;
        double value;
        int position;
        const char* box;
    };
    // The scale is 10 for bars 0 to 2, 100 for bars 3 and 4, and 1000 for bar 5. The box shows the
    // position divided by that scale: 1.25 gives 12.5, rounds to the even 12 and reads 1.2.
    const std::vector<Case> cases = {
        {"w1 default", 0, 1.0, 10, "1"},
        {"w2 default", 1, 1.3, 13, "1.3"},
        {"w3 default", 2, 1.7, 17, "1.7"},
        {"p2 default", 3, 0.0, 0, "0"},
        {"p3 default", 4, 0.25, 25, "0.25"},
        {"s default", 5, 0.015, 15, "0.015"},
        {"tie to even down", 0, 1.25, 12, "1.2"},
        {"tie to even up", 0, 1.35, 14, "1.4"},
        {"above the range", 0, 20, 100, "10"},
        {"below the range", 0, 0.01, 1, "0.1"},
        {"phase beyond 2", 3, 2.5, 200, "2"},
        {"negative phase", 4, -1, 0, "0"},
        {"time step tiny", 5, 0.0001, 1, "0.001"},
        {"time step large", 5, 1e300, 100, "0.1"},
        {"not a number", 2, std::numeric_limits<double>::quiet_NaN(), 1, "0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int p = LissajousBarPosition(c.bar, c.value);
        EXPECT_EQ(p, c.position);
        EXPECT_EQ(LissajousBoxText(c.bar, p), c.box);
    }
}

TEST(LissajousBars, DefaultPositionsShowTheDefaultParameters) {
    ViewState v;  // start-up parameters 1, 1.3, 1.7, 0, 0.25, 0.015
    EXPECT_EQ(LissajousBarPositions(CurrentLissajousValues(v)), kLissajousDefaultPositions);
}

TEST(LissajousApply, BoxesBecomeTheParametersInBarOrder) {
    ViewState v;
    ApplyLissajousBoxes(v, {"2", "3.5", "0.1", "1.5", "0", "0.1"});
    EXPECT_EQ(CurrentLissajousValues(v), (LissajousValues{2, 3.5, 0.1, 1.5, 0, 0.1}));
}

TEST(LissajousApply, ABadBoxStopsThereAndKeepsTheEarlierValues) {
    ViewState v;
    EXPECT_THROW(ApplyLissajousBoxes(v, {"2", "3", "x", "1", "1", "0.05"}), EConvertError);
    // The boxes are converted and stored one by one without a rollback: 2 and 3 are in place when
    // the third throws, and the last four parameters keep their start-up values.
    EXPECT_EQ(CurrentLissajousValues(v), (LissajousValues{2, 3, 1.7, 0, 0.25, 0.015}));
}

// Runs with a locale whose decimal separator is a comma, where the machine has one.
class CommaLocale {
public:
    // A null name only queries the locale. The result is copied into a string because a later
    // setlocale call may overwrite the returned buffer.
    CommaLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
            if (std::setlocale(LC_NUMERIC, name)) break;
    }
    // The locale belongs to the whole process, so it must be put back before other tests run.
    ~CommaLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

TEST(LissajousSave, WritesTheAppliedParametersWithAPoint) {
    // Stays in force until the end of the test, so both the writing and the reading back run under
    // it.
    const CommaLocale comma;
    const std::string file = test::TempDir() + "/Lissajous.ini";
    TIniFile ini(file);
    ViewState v;
    ApplyLissajousBoxes(v, {"1", "1.3", "1.7", "0", "0.25", "0.015"});
    SaveLissajousParameters(v, ini);
    TStringList lines;
    lines.LoadFromFile(file);
    EXPECT_EQ(lines.Text(), "[Freq]\r\nw1=1\r\nw2=1.3\r\nw3=1.7\r\n\r\n[Phase]\r\np2=0\r\np3=0.25\r\n\r\n"
              "[TimeStep]\r\ns=0.015\r\n");
    // Read back as start-up reads it.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("TimeStep", "s", 9), 0.015);
    // The default 9 differs from the saved values, so a missing or unreadable key would fail the
    // check.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Freq", "w2", 9), 1.3);
}

TEST(LissajousMotionState, HaltAndRunSwitchOnlyTheMode) {
    ViewState v;
    StartLissajousMotion(v);
    // The returned caption names the next action, not the current state: after halting it is Run.
    // Spinning stays set, which is how a halted motion differs from an ended one.
    EXPECT_EQ(ToggleLissajousHalt(v), "Run");
    EXPECT_FALSE(v.LissajousMode);
    EXPECT_TRUE(v.Spinning);
    EXPECT_EQ(ToggleLissajousHalt(v), "Halt");
    EXPECT_TRUE(v.LissajousMode);
}

TEST(LissajousMotionState, EndingStopsTheMotionAndEnablesTheItems) {
    ViewState v;
    StartLissajousMotion(v);
    // A time other than zero, so that the reset by EndLissajousMotion can be seen.
    double t = 1.5;
    EndLissajousMotion(v, t);
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(v.Spinning);
    EXPECT_FALSE(v.LissajousMode);
    EXPECT_TRUE(v.ViewAlong3DLissajousCurve1.Enabled);
    EXPECT_TRUE(v.SpinAbout1.Enabled);
}

}  // namespace
}  // namespace vexel
