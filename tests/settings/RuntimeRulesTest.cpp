// The small rules the window layer applies from the settings: the exception handler, the start-up
// lights and the drive of the program folders.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/Prompts.h"
#include "settings/DriveLetter.h"
#include "settings/ExceptionReport.h"
#include "settings/Lighting.h"
#include "settings/PreferencesLoader.h"

namespace vexel {
namespace {

// The value is matched exactly in two spellings, so the mixed-case "On" counts as off. The log
// entry, with its "### " prefix, is due in every row, shown or not.
TEST(ExceptionHandlerRule, ShowsOnlyForOnOrOnButAlwaysLogs) {
    struct Case {
        const char* value;
        bool shown;
    };
    for (const Case& c : std::vector<Case>{{"ON", true}, {"on", true}, {"On", false}, {"OFF", false}, {"", false}}) {
        SCOPED_TRACE(c.value);
        // Settings, log and prompts are new for each row; otherwise entries from earlier rows
        // would upset the exact comparisons below.
        Settings s;
        s.ExceptionMessage = c.value;
        Log log;
        ScriptedPrompts prompts;
        EXPECT_EQ(ReportException("Unable to write to /x/Vexel.ini", s, log, prompts), c.shown);
        EXPECT_EQ(log.Entries(), std::vector<std::string>{"### Unable to write to /x/Vexel.ini"});
        EXPECT_EQ(prompts.Messages().size(), c.shown ? 1u : 0u);
    }
}

// Only a few fields are set, so the other expected numbers are defaults: blue stays 1 in the
// diffuse color of light 0, and green and blue stay 0 in its ambient color.
TEST(StartupLighting, LightZeroTakesTheLoadedColors) {
    Settings s;
    s.L0DR = 0.5f;
    s.L0DG = 0.25f;
    s.L0AR = 0.1f;
    s.L1x = 3;
    s.L2CA = 0.5f;
    // This runs after the fields are set and before the lights are built, so that anything derived
    // comes from the values above.
    SetDerivedPreferences(s);
    const auto lights = StartupLights(s);
    EXPECT_EQ(lights[0].Diffuse, (RGBA{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(lights[0].Ambient, (RGBA{0.1f, 0, 0, 1}));
    EXPECT_EQ(lights[0].Specular, (RGBA{0.4f, 0.4f, 0.4f, 0.4f}));
    EXPECT_EQ(lights[0].Position, (RGBA{0, 0, 10, 0}));
    EXPECT_EQ(lights[1].Position, (RGBA{3, 0, 0, 0}));
    EXPECT_EQ(lights[1].Diffuse, (RGBA{1, 1, 1, 1}));
    EXPECT_EQ(lights[3].Specular, (RGBA{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(lights[2].ConstantAttenuation, 0.5f);
}

// A folder changes only if it starts with a drive, the program's own drive is known and the
// setting is on. Just the drive is replaced: "d:\\gamess" becomes "E:\\gamess".
TEST(VexelDriveLetter, RewritesOnlyFoldersOnADrive) {
    struct Case {
        const char* folder;
        const char* exeDrive;
        bool use;
        const char* want;
    };
    const std::vector<Case> cases = {
        {"C:\\ff71g", "E:", true, "E:\\ff71g"},
        {"d:\\gamess", "E:", true, "E:\\gamess"},
        {"/opt/firefly", "E:", true, "/opt/firefly"},
        {"", "E:", true, ""},
        {"ff", "E:", true, "ff"},
        {"C:\\ff71g", "", true, "C:\\ff71g"},   // the program runs from a Unix folder
        {"C:\\ff71g", "E:", false, "C:\\ff71g"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " on " + c.exeDrive);
        Settings s;
        s.UseVexelDriveLetter = c.use;
        // All six folders get the same value, so each row checks the rule on every one of them.
        s.GamessBase = s.MsmsBase = s.TinkerBase = s.TinkerPrm = s.WinGamessBase = s.MOPACBase = c.folder;
        s.GaussianBase = "C:\\G09W";
        ApplyVexelDriveLetter(s, c.exeDrive);
        for (const std::string* f : {&s.GamessBase, &s.MsmsBase, &s.TinkerBase, &s.TinkerPrm, &s.WinGamessBase,
                                     &s.MOPACBase})
            EXPECT_EQ(*f, c.want);
        // The Gaussian folder keeps its C: drive even in rows where the others move to E:.
        EXPECT_EQ(s.GaussianBase, "C:\\G09W");
    }
}

}  // namespace
}  // namespace vexel
