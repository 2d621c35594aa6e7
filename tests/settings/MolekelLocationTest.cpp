/*
 * Checks what happens when the user enters the place of the Molekel program. The text is split
 * into folder and file name, with surrounding quotes dropped, and the settings take both parts at
 * once. The preferences are then written only if a probe finds the executable; otherwise a message
 * is shown and no file appears.
 */
#include "settings/MolekelLocation.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "settings/ProgramPaths.h"

namespace vexel {
namespace {

// The field text, whether the probe shall find the program, and the expected parts. The value of
// present is also the expected return value.
struct Case {
    std::string field;
    bool present;
    std::string base, name;
};

TEST(MolekelLocation, SavesOnlyAnExistingExecutable) {
    const std::vector<Case> cases = {
        {"C:\\molekel4.3\\molekel.exe", true, "C:\\molekel4.3", "molekel.exe"},
        {"\"C:\\molekel4.3\\molekel.exe\"", true, "C:\\molekel4.3", "molekel.exe"},
        {"/opt/molekel/bin/molekel", true, "/opt/molekel/bin", "molekel"},
        {"/opt/molekel/bin/molekel", false, "/opt/molekel/bin", "molekel"},
        {"", false, "", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // A name per case, so that the check for an absent file is not upset by an earlier
        // successful save.
        const std::string iniName = "Molekel" + std::to_string(n++) + ".ini";
        std::set<std::string> files;
        if (c.present) files.insert(ProgramPath(c.base, c.name));
        // Stands in for the disk: only the path put into files exists, and the second probe
        // function answers no to everything.
        FileProbe probe{[&](const std::string& p) { return files.count(p) > 0; },
                        [](const std::string&) { return false; }};
        Settings s;
        s.MFTop = 12;
        TIniFile ini(iniName);
        ScriptedPrompts prompts;
        std::string field = c.field;
        EXPECT_EQ(ApplyMolekelLocation(field, s, ini, prompts, probe), c.present);
        // The settings change whatever the outcome.
        EXPECT_EQ(s.MolekelBase, c.base);
        EXPECT_EQ(s.MolekelExeName, c.name);
        if (c.present) {
            EXPECT_TRUE(prompts.Messages().empty());
            EXPECT_EQ(ini.ReadString("Miscellaneous", "MolekelBase", "?"), c.base);
            EXPECT_EQ(ini.ReadString("Miscellaneous", "MolekelExeName", "?"), c.name);
            // MFTop and LB_Red have nothing to do with Molekel. They show that a successful save
            // writes other preferences too, from the settings as they are now.
            EXPECT_EQ(ini.ReadString("PositionAndSize", "MFTop", "?"), "12");
            EXPECT_EQ(ini.ReadString("LabelColor", "LB_Red", "?"), "1");
        } else {
            EXPECT_EQ(prompts.Messages(), (std::vector<std::string>{kMolekelMissing}));
            EXPECT_FALSE(FileExists(iniName));
        }
    }
}

}  // namespace
}  // namespace vexel
