/*
 * Checks the text and colour of the banner that MakeWorksheetBanner builds from the settings and
 * the index of a phrase. One test compares a whole banner line by line, a second checks the parts
 * that change with the platform flags, and a third checks the phrase table from which the index
 * picks.
 */
#include "app/WorksheetBanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vexel {
namespace {

TEST(WorksheetBanner, WindowsModeLines) {
    Settings s;
    s.Linux = false;
    // Index 1 selects the second phrase of the table, which appears between the angle marks in the
    // fourth line.
    const WorksheetBanner b = MakeWorksheetBanner(s, 1);
    EXPECT_EQ(b.Color, WorksheetColor::Teal);
    EXPECT_EQ(b.Lines, (std::vector<std::string>{
                           "###  Vexel 27.6.1.64  (64bit Windows mode)  ###",
                           " ",
                           " Latin phrases & quotes :",
                           " << Ab asino lanam. >>",
                           "",
                           "###############     Mouse Drag Options     #################",
                           " SHIFT key pressed :   rotation about the monitor's normal axis",
                           " ALT key pressed :   translation in the monitor plane",
                           " Right mouse drag :   rotation with sensitivity of 1/10",
                           "####################################################",
                           " Color of Coordinate Axes :",
                           " +X (Yellow), +Y (Red), +Z (Lime), and -X, -Y, -Z (White)",
                           "####################################################",
                           "Windows/Linux-WINE mode is toggled by Preferences Menu",
                           " ",
                       }));
}

TEST(WorksheetBanner, ModeLineAndColourFollowThePlatformMode) {
    struct Case {
        bool linux, wineskin;
        WorksheetColor color;
        const char* first;
        bool toggleLine;
        const char* translation;
    };
    // The Wineskin flag outranks the Linux flag: with both set, the colour and all lines checked
    // are those of Wineskin alone. That mode also drops the toggle line and names the COMMAND key
    // instead of ALT.
    const std::vector<Case> cases = {
        {true, false, WorksheetColor::Maroon, "###  Vexel 27.6.1.64  (64bit Linux-WINE mode)  ###", true,
         " ALT key pressed :   translation in the monitor plane"},
        {false, true, WorksheetColor::Navy, "###  Vexel 27.6.1.64  (64bit Wineskin App for Mac OS X 10.6 or later)  ###",
         false, " COMMAND key pressed :   translation in the monitor plane"},
        {true, true, WorksheetColor::Navy, "###  Vexel 27.6.1.64  (64bit Wineskin App for Mac OS X 10.6 or later)  ###",
         false, " COMMAND key pressed :   translation in the monitor plane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        Settings s;
        s.Linux = c.linux;
        s.WineskinApp = c.wineskin;
        const WorksheetBanner b = MakeWorksheetBanner(s, 0);
        EXPECT_EQ(b.Color, c.color);
        EXPECT_EQ(b.Lines.front(), c.first);
        // The translation hint sits at index 7 in each mode, so a line added above it would break
        // this check.
        EXPECT_EQ(b.Lines[7], c.translation);
        const bool hasToggle =
            std::find(b.Lines.begin(), b.Lines.end(), "Windows/Linux-WINE mode is toggled by Preferences Menu") !=
            b.Lines.end();
        EXPECT_EQ(hasToggle, c.toggleLine);
        EXPECT_EQ(b.Lines.back(), " ");
    }
}

TEST(WorksheetBanner, PhraseTableHasItsFixedEntries) {
    EXPECT_EQ(BannerPhrases.size(), 212u);
    EXPECT_STREQ(BannerPhrases[0], "A fronte praceipitium a tergo lupi.");
    EXPECT_STREQ(BannerPhrases[1], "Ab asino lanam.");
    EXPECT_STREQ(BannerPhrases[2], "Abeunt studia in mores.");
    EXPECT_STREQ(BannerPhrases[3], "Ab ovo usque ad mala.");
    EXPECT_STREQ(BannerPhrases[211], "Vivere est militare.");
    for (const char* p : BannerPhrases) {
        // This has to stop the test on a null entry, because building a std::string from a null
        // pointer is undefined.
        ASSERT_NE(p, nullptr);
        const size_t n = std::string(p).size();
        // The limits count bytes without the terminating zero.
        EXPECT_GE(n, 8u) << p;
        EXPECT_LE(n, 102u) << p;
    }
    // The result is random, so the range is checked and not a value; 211 is the highest valid
    // index.
    EXPECT_LT(RandomPhraseIndex(), 212u);
}

}  // namespace
}  // namespace vexel
