/*
 * Checks the input writer from outside: the bytes it puts on disk, the line ends it picks, the
 * flags set from the run type, and the option values left behind after a write. The tests that
 * write a file build the water model first, then open the options window, then call Run, which
 * writes the input and reads the target file back. Run works on the window that OpenFor stores, so
 * it cannot come before OpenFor. The run type test needs neither model nor window, since it calls
 * SetRunTypeFlags directly.
 */
#include "jobs/GamessInputWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/jobs/GamessInputWorld.h"

namespace vexel::test {
namespace {

using GamessInputGolden = GamessInputWorld;

TEST_F(GamessInputGolden, WaterExampleIsWrittenByteForByteInBothDialects) {
    struct Case {
        bool Firefly;
        const char* Golden;
    };
    for (const Case& c : {Case{true, "jobs/water_firefly.inp"}, Case{false, "jobs/water_gamess_us.inp"}}) {
        SCOPED_TRACE(c.Golden);
        ExampleWater();
        OpenFor(c.Firefly);
        EXPECT_EQ(Run(), ReadFileBytes(OwnFixture(c.Golden)));
        Button2Click(*f);
        // Released on each pass, so the second dialect is written from a window opened anew and
        // not from the first one's.
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(GamessInputGolden, FireflyLineEndsFollowTheWineAndLinuxModes) {
    struct Case {
        bool Linux, Wineskin, WindowsExe;
        const char* Ending;
    };
    // Wineskin outweighs the rest: both rows with it on expect a bare LF, even with a Windows
    // executable. Without it, only Linux mode with a program that is no Windows executable gives
    // LF.
    const std::vector<Case> cases = {
        {false, false, false, "\r\n"}, {true, false, false, "\n"}, {true, false, true, "\r\n"},
        {false, true, true, "\n"},     {true, true, true, "\n"},
    };
    ExampleWater();
    OpenFor(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("Linux ") + (c.Linux ? "on" : "off") + ", Wineskin " + (c.Wineskin ? "on" : "off") +
                     ", Windows executable " + (c.WindowsExe ? "yes" : "no"));
        w.settings.Linux = c.Linux;
        w.settings.WineskinApp = c.Wineskin;
        drives.FireflyWindowsExe = c.WindowsExe;
        const std::string bytes = Run();
        const std::string last = " $END" + std::string(c.Ending);
        // Stops here on a too short file: the unsigned subtraction below would wrap and substr
        // would throw.
        ASSERT_GE(bytes.size(), last.size());
        EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);
        EXPECT_EQ(bytes.find("\r\n") != std::string::npos, std::string(c.Ending) == "\r\n");
    }
}

TEST_F(GamessInputGolden, RunTypeFlagsFollowRuntyp) {
    struct Case {
        const char* Runtyp;
        bool Optimize, Energy, Hessian, Irc;
    };
    const std::vector<Case> cases = {
        {"OPTIMIZE", true, false, false, false}, {"SADPOINT", true, false, false, false},
        {"ENERGY", false, true, false, false},   {"HESSIAN", false, false, true, false},
        {"RAMAN", false, false, true, false},    {"IRC", false, false, false, true},
        {"RSURFACE", false, false, false, false}, {"NMR", false, false, false, false},
        {"optimize", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Runtyp);
        // All four start as true, so a case passes only if the call also clears the flags it does
        // not want. RSURFACE and NMR must clear all four, and so must "optimize", because the
        // match is case-sensitive.
        jobs.RunIsOptimize = jobs.RunIsEnergy = jobs.RunIsHessian = jobs.RunIsIRC = true;
        SetRunTypeFlags(c.Runtyp, jobs);
        EXPECT_EQ(jobs.RunIsOptimize, c.Optimize);
        EXPECT_EQ(jobs.RunIsEnergy, c.Energy);
        EXPECT_EQ(jobs.RunIsHessian, c.Hessian);
        EXPECT_EQ(jobs.RunIsIRC, c.Irc);
    }
}

TEST_F(GamessInputGolden, TheWriterLeavesTheOptionValuesBehind) {
    ExampleWater();
    ControlModel& m = OpenFor(true);
    m.SetText("ComboBox1", "1");
    m.SelectItem("ComboBox2", "2");
    m.SelectItem("ComboBox27", "CS");
    m.SetChecked("CheckBox7", true);
    m.SetChecked("CheckBox3", true);
    Run();
    EXPECT_EQ(w.settings.icharg, "1");
    EXPECT_EQ(w.settings.mult, "2");
    EXPECT_EQ(w.settings.diffsp, ".TRUE.");
    EXPECT_EQ(w.session.GamessGroup, "CS");
    EXPECT_TRUE(f->env.NoSymFlag);
    EXPECT_FALSE(jobs.GamessPreviewMode);
}

}  // namespace
}  // namespace vexel::test
