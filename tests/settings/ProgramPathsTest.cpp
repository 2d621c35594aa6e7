/*
 * Tables of literal paths pin down how program paths are split, joined, unquoted, told apart as
 * roots and looked up, with Windows and Unix spellings side by side. File existence comes from a
 * callback over a set of names, so the lookup rows need no real programs on disk. Splitting and
 * joining are tied together: a path joined from a non-empty folder must split back into the same
 * parts.
 */
#include "settings/ProgramPaths.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vexel {
namespace {

// A root keeps its separator, so "C:\\minimize.exe" gives "C:\\", while deeper folders lose
// theirs. A trailing separator leaves an empty name. A backslash also splits a Unix path, but a
// colon inside one does not: "/home/a:b/rungms" must keep "/home/a:b" whole.
TEST(ProgramPathSplit, SplitsWindowsAndUnixPaths) {
    struct Case {
        std::string path, dir, name;
    };
    const std::vector<Case> cases = {
        {"C:\\gamess\\gamess.exe", "C:\\gamess", "gamess.exe"},
        {"C:\\minimize.exe", "C:\\", "minimize.exe"},
        {"C:gamess.exe", "C:", "gamess.exe"},
        {"c:\\msms\\", "c:\\msms", ""},
        {"gamess.exe", "", "gamess.exe"},
        {"", "", ""},
        {"\\\\server\\share\\g16.exe", "\\\\server\\share", "g16.exe"},
        {"/usr/local/gamess/rungms", "/usr/local/gamess", "rungms"},
        {"/rungms", "/", "rungms"},
        {"/home/user/firefly\\firefly", "/home/user/firefly", "firefly"},
        {"/home/a:b/rungms", "/home/a:b", "rungms"},
        {"Z:/opt/g16/g16", "Z:/opt/g16", "g16"},
        {"/opt/gamess/", "/opt/gamess", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(My_ExtractFileDir(c.path), c.dir);
        EXPECT_EQ(My_ExtractFileName(c.path), c.name);
    }
}

// Here a slash is an ordinary character. With no backslash or drive colon to split at, a whole
// Unix path counts as the name and its folder is empty.
TEST(ProgramPathSplit, WindowsRulesIgnoreSlashes) {
    EXPECT_EQ(WindowsExtractFileDir("C:\\a/b\\c.exe"), "C:\\a/b");
    EXPECT_EQ(WindowsExtractFileName("/opt/molekel/molekel"), "/opt/molekel/molekel");
    EXPECT_EQ(WindowsExtractFileDir("/opt/molekel/molekel"), "");
}

// A folder with a leading slash is joined by a slash, the others by a backslash, the empty folder
// included. A root already ends in its separator, so "C:\\" must not gain a second one.
TEST(ProgramPathJoin, JoinsWithTheFoldersSeparator) {
    struct Case {
        std::string folder, name, full;
    };
    const std::vector<Case> cases = {
        {"C:\\gamess", "gamess.exe", "C:\\gamess\\gamess.exe"},
        {"C:\\", "minimize.exe", "C:\\minimize.exe"},
        {"/home/user/firefly", "firefly", "/home/user/firefly/firefly"},
        {"/", "rungms", "/rungms"},
        {"", "msms.exe", "\\msms.exe"},
        {"", "", "\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " + " + c.name);
        EXPECT_EQ(ProgramPath(c.folder, c.name), c.full);
        // A joined path splits back into the same two parts.
        if (!c.folder.empty()) {
            // The empty folder is left out because its join still writes a backslash, which
            // belongs to neither of the two parts.
            EXPECT_EQ(My_ExtractFileDir(c.full), c.folder);
            EXPECT_EQ(My_ExtractFileName(c.full), c.name);
        }
    }
}

// The drive keeps the case it was written in and carries no trailing backslash. A colon alone is
// not enough: "1:\\x" has no drive because a digit is not a drive letter.
TEST(ProgramPathDrive, IsTheDriveOrUncShareOrNothing) {
    struct Case {
        std::string path, drive;
    };
    const std::vector<Case> cases = {
        {"c:\\msms\\msms.exe", "c:"},
        {"D:\\G16W\\g16w.exe", "D:"},
        {"\\\\server\\share\\dir\\x.exe", "\\\\server\\share"},
        {"/usr/local/bin/msms", ""},
        {"msms.exe", ""},
        {"", ""},
        {"1:\\x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFileDrive(c.path), c.drive);
    }
}

// Quotes go only as a pair at both ends. A lone quote is first and last character at once and must
// give an empty text, so the code cannot blindly take two characters off.
TEST(ProgramPathQuotes, DropsOnlyEnclosingQuotes) {
    struct Case {
        std::string text, stripped;
    };
    const std::vector<Case> cases = {
        {"\"C:\\gamess\\gamess.exe\"", "C:\\gamess\\gamess.exe"},
        {"\"", ""},
        {"\"\"", ""},
        {"\"C:\\gamess", "\"C:\\gamess"},
        {"C:\\gamess\"", "C:\\gamess\""},
        {"/opt/a \"b\" c", "/opt/a \"b\" c"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StripEnclosingQuotes(c.text), c.stripped);
    }
}

// The longest root here, "C:\\", has three characters; "/usr" and "C:\\a", with four, are already
// ordinary folders.
TEST(ProgramPathRoot, ShortFoldersAreRoots) {
    EXPECT_TRUE(IsRootFolder(""));
    EXPECT_TRUE(IsRootFolder("/"));
    EXPECT_TRUE(IsRootFolder("C:\\"));
    EXPECT_FALSE(IsRootFolder("/usr"));
    EXPECT_FALSE(IsRootFolder("C:\\a"));
}

// The Linux name first, then the name as given; nothing found is "", never a guess.
TEST(ProgramPathLookup, FindsTheLinuxNameThenTheGivenOne) {
    struct Case {
        std::string folder, name;
        std::set<std::string> files;
        std::string found;
    };
    // The Linux name is the given one in lower case without ".exe": "MOPAC2016.exe" is tried as
    // "mopac2016", and a file called just "mopac" does not match. The last row offers the folder
    // path itself as an existing file, yet an empty name must still find nothing.
    const std::vector<Case> cases = {
        {"/opt/tinker", "minimize.exe", {}, ""},
        {"/opt/tinker", "minimize.exe", {"/opt/tinker/minimize"}, "/opt/tinker/minimize"},
        {"/opt/tinker", "minimize.exe", {"/opt/tinker/minimize.exe"}, "/opt/tinker/minimize.exe"},
        {"/opt/tinker", "minimize.exe", {"/opt/tinker/minimize", "/opt/tinker/minimize.exe"}, "/opt/tinker/minimize"},
        {"/opt/tinker", "Protein.exe", {"/opt/tinker/protein"}, "/opt/tinker/protein"},
        {"/opt/tinker", "minimize", {"/opt/tinker/minimize"}, "/opt/tinker/minimize"},
        {"/opt/mopac", "MOPAC2016.exe", {"/opt/mopac/mopac2016"}, "/opt/mopac/mopac2016"},
        {"/opt/mopac", "MOPAC2016.exe", {"/opt/mopac/MOPAC2016.exe"}, "/opt/mopac/MOPAC2016.exe"},
        {"/opt/mopac", "MOPAC2016.exe", {"/opt/mopac/mopac"}, ""},
        {"C:\\mopac", "MOPAC2016.exe", {"C:\\mopac\\MOPAC2016.exe"}, "C:\\mopac\\MOPAC2016.exe"},
        {"/opt/mopac", "", {"/opt/mopac/"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " + " + c.name);
        // The set compares whole strings, so a candidate built with the wrong separator or case
        // counts as absent.
        EXPECT_EQ(FindProgramInFolder(c.folder, c.name, [&](const std::string& p) { return c.files.count(p) > 0; }),
                  c.found);
    }
}

// A leading slash makes the scratch setting a full path that is returned unchanged. Other values
// are appended with exactly one separator, even if the folder already ends in one, and are not
// tidied: "./scr/" keeps its dot and its final slash.
TEST(ProgramPathScratch, AFullPathStandsAndANameLiesBelowTheGamessFolder) {
    struct Case {
        std::string gamess, userscr, folder;
    };
    const std::vector<Case> cases = {
        {"/opt/gamess", "scratch", "/opt/gamess/scratch"},
        {"/opt/gamess/", "scratch", "/opt/gamess/scratch"},
        {"/opt/gamess", "./scr/", "/opt/gamess/./scr/"},
        {"/opt/gamess", "/scr/gamess", "/scr/gamess"},
        {"/opt/gamess", "/", "/"},
        {"C:\\gamess", "scratch", "C:\\gamess\\scratch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gamess + " + " + c.userscr);
        EXPECT_EQ(GamessScratchFolder(c.gamess, c.userscr), c.folder);
    }
}

}  // namespace
}  // namespace vexel
