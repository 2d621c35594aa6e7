/*
 * Holds the path helpers to exact results, first those that only work on strings, then those that
 * touch the file system. The fixture makes a temporary folder the current one, so relative names
 * such as file.txt land there. The two ProgramDir tests change environment variables of the whole
 * process and put them back, because later tests may depend on them.
 */
#include "platform/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TestData.h"

namespace vexel {
namespace {

using test::InOwnFolder;
using PathsTest = InOwnFolder;
using ProgramDirTest = InOwnFolder;

// The extension starts at the last dot of the name part, so ".bashrc" is all extension, "name."
// has the extension ".", and the dot in the folder /a.b does not count. The path keeps its
// trailing slash and the dir drops it, except for the root, which stays "/" in both.
TEST_F(PathsTest, SplitsPathsLikeTheOriginal) {
    struct Case {
        std::string path;
        std::string filePath;
        std::string fileDir;
        std::string fileName;
        std::string fileExt;
    };
    const std::vector<Case> cases = {
        {"/a/b/c.pdb", "/a/b/", "/a/b", "c.pdb", ".pdb"},
        {"/a.b/c", "/a.b/", "/a.b", "c", ""},
        {"c", "", "", "c", ""},
        {"x.tar.gz", "", "", "x.tar.gz", ".gz"},
        {".bashrc", "", "", ".bashrc", ".bashrc"},
        {"dir/", "dir/", "dir", "", ""},
        {"/c.out", "/", "/", "c.out", ".out"},
        {"/", "/", "/", "", ""},
        {"name.", "", "", "name.", "."},
        {"", "", "", "", ""},
        {"PDB/IRCResults/run 1.log", "PDB/IRCResults/", "PDB/IRCResults", "run 1.log", ".log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ExtractFilePath(c.path), c.filePath);
        EXPECT_EQ(ExtractFileDir(c.path), c.fileDir);
        EXPECT_EQ(ExtractFileName(c.path), c.fileName);
        EXPECT_EQ(ExtractFileExt(c.path), c.fileExt);
    }
}

// The new extension replaces the text from the last dot of the name on, or is appended if there is
// no dot: x.tar.gz becomes x.tar.zip, and /a.b/c becomes /a.b/c.pdb. It brings its own dot, and an
// empty one just removes the old extension.
TEST_F(PathsTest, ChangesTheExtensionOfTheNamePartOnly) {
    struct Case {
        std::string path;
        std::string ext;
        std::string changed;
    };
    const std::vector<Case> cases = {
        {"/a/b/c.pdb", ".mol", "/a/b/c.mol"},
        {"/a.b/c", ".pdb", "/a.b/c.pdb"},
        {"x.out", "", "x"},
        {"x.tar.gz", ".zip", "x.tar.zip"},
        {"c", ".inp", "c.inp"},
        {".bashrc", ".x", ".x"},
        {"", ".pdb", ".pdb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path + " " + c.ext);
        EXPECT_EQ(ChangeFileExt(c.path, c.ext), c.changed);
    }
}

// At most one slash is added or removed, so "a//" stays as it is or becomes "a/". Mind the ends:
// including turns an empty name into the root "/", and excluding turns the root into an empty
// name, where ExtractFileDir keeps it.
TEST_F(PathsTest, TrailingDelimiters) {
    struct Case {
        std::string dir;
        std::string included;
        std::string excluded;
    };
    const std::vector<Case> cases = {
        {"/a/b", "/a/b/", "/a/b"},
        {"/a/b/", "/a/b/", "/a/b"},
        {"/", "/", ""},
        {"", "/", ""},
        {"a//", "a//", "a/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        EXPECT_EQ(IncludeTrailingPathDelimiter(c.dir), c.included);
        EXPECT_EQ(ExcludeTrailingPathDelimiter(c.dir), c.excluded);
    }
}

// Characters are swapped one for one, so two backslashes become two slashes and are not merged.
TEST_F(PathsTest, ToSlashesRewritesEveryBackslash) {
    EXPECT_EQ(ToSlashes("PDB\\IRCResults\\"), "PDB/IRCResults/");
    EXPECT_EQ(ToSlashes("\\\\a/b\\c"), "//a/b/c");
    EXPECT_EQ(ToSlashes(""), "");
}

// A trailing slash is fine on a folder but makes a file's name fail both tests: "file.txt/" is
// neither a file nor a folder.
TEST_F(PathsTest, ExistsTellsFilesFromFolders) {
    test::WriteTempFile("file.txt", "x");
    ASSERT_TRUE(ForceDirectories("folder"));
    struct Case {
        std::string path;
        bool file;
        bool dir;
    };
    const std::vector<Case> cases = {
        {"file.txt", true, false},
        {test::TempDir() + "/file.txt", true, false},
        {"folder", false, true},
        {"folder/", false, true},
        {"missing", false, false},
        {"file.txt/", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(FileExists(c.path), c.file);
        EXPECT_EQ(DirectoryExists(c.path), c.dir);
    }
}

// The rows share one folder and run in order, so the second p/q/r meets the result of the first. A
// plain file in the way makes the call fail, both as a parent and as the last part of the path.
TEST_F(PathsTest, ForceDirectoriesCreatesParents) {
    test::WriteTempFile("plain", "x");
    struct Case {
        std::string dir;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"p/q/r", true},
        {"p/q/r", true},  // again: it exists
        {"s/t/", true},
        {test::TempDir() + "/u/v", true},
        {"plain/sub", false},
        {"plain", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        EXPECT_EQ(ForceDirectories(c.dir), c.ok);
        EXPECT_EQ(DirectoryExists(c.dir), c.ok);
    }
}

// The steps build on each other: a.txt becomes c.txt, which then replaces b.txt, which is deleted
// last. Failures come back as false, not as exceptions, and DeleteFile refuses even an empty
// folder.
TEST_F(PathsTest, DeleteAndRenameReportFailure) {
    test::WriteTempFile("a.txt", "a");
    test::WriteTempFile("b.txt", "b");
    ASSERT_TRUE(ForceDirectories("dir"));

    EXPECT_TRUE(RenameFile("a.txt", "c.txt"));
    EXPECT_FALSE(FileExists("a.txt"));
    EXPECT_TRUE(FileExists("c.txt"));
    EXPECT_FALSE(RenameFile("a.txt", "d.txt"));
    // rename(2) replaces an existing target.
    EXPECT_TRUE(RenameFile("c.txt", "b.txt"));
    EXPECT_FALSE(FileExists("c.txt"));
    // The failed rename must leave its source in place; the DeleteFile that follows succeeds only
    // if b.txt is still there.
    EXPECT_FALSE(RenameFile("b.txt", "no-such-dir/b.txt"));

    EXPECT_TRUE(DeleteFile("b.txt"));
    EXPECT_FALSE(FileExists("b.txt"));
    EXPECT_FALSE(DeleteFile("b.txt"));
    EXPECT_FALSE(DeleteFile("dir"));
    EXPECT_TRUE(DirectoryExists("dir"));
    EXPECT_FALSE(DeleteFile(""));
}

// A failed change must leave the current folder where it was, here still inner.
TEST_F(PathsTest, CurrentDirChangesAndReturns) {
    const std::string start = GetCurrentDir();
    EXPECT_EQ(start, test::TempDir());
    ASSERT_TRUE(ForceDirectories("inner"));
    ASSERT_TRUE(SetCurrentDir("inner"));
    EXPECT_EQ(GetCurrentDir(), start + "/inner");
    EXPECT_FALSE(SetCurrentDir("no-such-dir"));
    EXPECT_EQ(GetCurrentDir(), start + "/inner");
    ASSERT_TRUE(SetCurrentDir(start));
    EXPECT_EQ(GetCurrentDir(), start);
}

// The variable has to be read at each call, or the second row would still get the first row's
// folder. The result ends in one slash whether or not the variable does, and the folder is created
// together with its missing parent pd.
TEST_F(ProgramDirTest, FollowsVexelHomeAndCreatesIt) {
    // The value is copied because setenv may invalidate the pointer. VEXEL_HOME must be set before
    // the test starts, since a string cannot be built from the null that getenv gives otherwise.
    const std::string saved = ::getenv("VEXEL_HOME");
    struct Case {
        std::string home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {test::TempDir() + "/pd/one", test::TempDir() + "/pd/one/"},
        {test::TempDir() + "/pd/two/", test::TempDir() + "/pd/two/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.home);
        ::setenv("VEXEL_HOME", c.home.c_str(), 1);
        EXPECT_EQ(ProgramDir(), c.expected);
        EXPECT_TRUE(DirectoryExists(c.expected));
    }
    ::setenv("VEXEL_HOME", saved.c_str(), 1);
    EXPECT_EQ(ProgramDir(), IncludeTrailingPathDelimiter(saved));
}

TEST_F(ProgramDirTest, FallsBackToHomeWithoutVexelHome) {
    const std::string savedVexel = ::getenv("VEXEL_HOME");
    const char* homeVar = ::getenv("HOME");
    const std::string savedHome = homeVar ? homeVar : "";
    ::unsetenv("VEXEL_HOME");
    const std::string fakeHome = test::TempDir() + "/fakehome";
    ::setenv("HOME", fakeHome.c_str(), 1);
    // The result is kept and the environment restored first; the checks come only after that.
    const std::string dir = ProgramDir();
    ::setenv("VEXEL_HOME", savedVexel.c_str(), 1);
    // homeVar serves only to tell an unset HOME from an empty one. The text comes from the copy,
    // as the old pointer may no longer be valid after setenv.
    if (homeVar)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
    EXPECT_EQ(dir, fakeHome + "/.local/share/vexel/");
    EXPECT_TRUE(DirectoryExists(dir));
}

}  // namespace
}  // namespace vexel
