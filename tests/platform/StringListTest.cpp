/*
 * Checks TStringList as a container of lines: splitting and joining text, loading and saving
 * files, searching, sorting and editing by index. Text and files are compared byte for byte, since
 * line breaks, a byte order mark and single-byte characters must each come through in a defined
 * way. The failure tests also look at what is left behind, as a failed load, save or edit must
 * leave the old list or file intact.
 */
#include "platform/StringList.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "tests/platform/LineBreakCases.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteTempFile;
using Lines = std::vector<std::string>;

TEST(StringListSetText, SplitsAtEveryKindOfLineBreak) {
    for (const auto& c : test::LineBreakCases()) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        // Starts with a line in the list so that a SetText which appended instead of replacing
        // would fail.
        TStringList list{"old"};
        list.SetText(c.text);
        EXPECT_EQ(list.Lines(), c.lines);
    }
}

TEST(StringListText, EveryLineEndsWithTheLineBreak) {
    struct Case {
        Lines lines;
        LineBreak lb;
        std::string text;
    };
    // Since the last line gets a break too, an empty list and a list with one empty line stay
    // distinct: "" against a single break. That is what lets SetText restore exactly the same
    // lines below.
    const std::vector<Case> cases = {
        {{}, LineBreak::CRLF, ""},
        {{}, LineBreak::LF, ""},
        {{""}, LineBreak::CRLF, "\r\n"},
        {{""}, LineBreak::LF, "\n"},
        {{"a", "b"}, LineBreak::CRLF, "a\r\nb\r\n"},
        {{"a", "", "b"}, LineBreak::LF, "a\n\nb\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        TStringList list;
        list.Lines() = c.lines;
        EXPECT_EQ(list.Text(c.lb), c.text);
        TStringList back;
        back.SetText(c.text);
        EXPECT_EQ(back.Lines(), c.lines);
    }
    EXPECT_EQ(TStringList({"x"}).Text(), "x\r\n");  // CR LF unless told otherwise
}

TEST(StringListLoadFromFile, LineEndsFinalLineAndByteOrderMark) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // Breaks of different kinds may be mixed in one file. In "two\n\rfour" the LF and the CR are
    // two separate breaks, because only CR followed by LF counts as one, so an empty line lies
    // between. A last line without a break is still a line. A file holding just the byte order
    // mark has no lines, and an incomplete mark of two bytes is kept as text.
    const std::vector<Case> cases = {
        {"one\r\ntwo\r\n\r\nfour\r\n", {"one", "two", "", "four"}},
        {"one\ntwo\n\nfour\n", {"one", "two", "", "four"}},
        {"one\rtwo\r\rfour\r", {"one", "two", "", "four"}},
        {"one\r\ntwo\n\rfour", {"one", "two", "", "four"}},
        {"\xEF\xBB\xBFone\r\ntwo\r\n\r\nfour", {"one", "two", "", "four"}},
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\r\n", {""}},
        {"", {}},
        {"a\xEF\xBB\xBF\n", {"a\xEF\xBB\xBF"}},  // only a leading mark is dropped
        {"\xEF\xBB", {"\xEF\xBB"}},
        {"\xE9t\xE9\n", {"\xE9t\xE9"}},  // single-byte code page text passes unchanged
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        const std::string path = WriteTempFile("load" + std::to_string(n++) + ".txt", c.bytes);
        TStringList list{"replaced", "lines"};
        list.LoadFromFile(path);
        EXPECT_EQ(list.Lines(), c.lines);
    }
}

// The file must be opened before the old lines are cleared, otherwise a failed load would lose
// them.
TEST(StringListLoadFromFile, MissingFileThrowsAndKeepsTheList) {
    TStringList list{"kept"};
    EXPECT_THROW(list.LoadFromFile(TempDir() + "/missing.txt"), EFOpenError);
    EXPECT_EQ(list.Lines(), Lines{"kept"});
}

TEST(StringListSaveToFile, WritesExactlyTheExpectedBytes) {
    struct Case {
        Lines lines;
        LineBreak lb;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {{"a", "", "b c"}, LineBreak::CRLF, "a\r\n\r\nb c\r\n"},
        {{"a", "", "b c"}, LineBreak::LF, "a\n\nb c\n"},
        {{}, LineBreak::CRLF, ""},
        {{""}, LineBreak::LF, "\n"},
    };
    // All cases save to the same path, so each must fully replace the longer or shorter file
    // before it. The empty list has to leave a file of zero bytes.
    const std::string path = TempDir() + "/saved.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        TStringList list;
        list.Lines() = c.lines;
        list.SaveToFile(path, c.lb);
        EXPECT_EQ(ReadFileBytes(path), c.bytes);
    }
    TStringList({"x"}).SaveToFile(path);
    EXPECT_EQ(ReadFileBytes(path), "x\r\n");
}

TEST(StringListSaveToFile, MissingFolderThrows) {
    const std::string missing = TempDir() + "/no-folder/out.txt";
    try {
        TStringList({"x"}).SaveToFile(missing);
        ADD_FAILURE() << "no exception";
    } catch (const EFCreateError& e) {
        // Searching backwards from position 0 can match only at the start, so this is a test for a
        // prefix. The system's own reason follows it and is not compared.
        EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + missing + "\". ", 0), 0u) << e.what();
    }
    // Saving must not create the missing folder on its own.
    EXPECT_FALSE(fs::exists(TempDir() + "/no-folder"));
}

// A folder that cannot be written to. A path under a regular file cannot be made by any user,
// root included, so this part runs everywhere; a read-only folder stops every user but root.
TEST(StringListSaveToFile, UnwritableFolderThrowsAndLeavesOldFile) {
    {
        const std::string blocker = WriteTempFile(TempDir() + "/blocked.txt", "old\n");
        try {
            TStringList({"new"}).SaveToFile(blocker + "/new.txt");
            ADD_FAILURE() << "no exception";
        } catch (const EFCreateError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Cannot create file \"" + blocker + "/new.txt\". ", 0), 0u) << e.what();
        }
        EXPECT_EQ(ReadFileBytes(blocker), "old\n");
    }
    if (::geteuid() == 0) return;  // root writes into a read-only folder
    const std::string dir = TempDir() + "/readonly";
    fs::create_directories(dir);
    const std::string path = WriteTempFile(dir + "/old.txt", "old\n");
    ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
    // Only the folder's mode was changed, not that of old.txt, so the expected exception rests on
    // saving needing write access to the folder itself. EXPECT rather than ASSERT lets the test
    // carry on and restore the mode even if this fails.
    EXPECT_THROW(TStringList({"new"}).SaveToFile(path), EFCreateError);
    ::chmod(dir.c_str(), 0755);
    EXPECT_EQ(ReadFileBytes(path), "old\n");
}

TEST(StringListIndexOf, IgnoresAsciiCaseUnlessCaseSensitive) {
    struct Case {
        std::string wanted;
        bool caseSensitive;
        int index;
    };
    // The first match wins: with case ignored "BETA" finds index 1, while "Beta" with case
    // respected skips "beta" and finds 2. The whole line must match, so "bet" gives -1. "\xC9" and
    // "\xE9" are a capital and its small letter in Latin-1, yet they do not match each other.
    const std::vector<Case> cases = {
        {"beta", false, 1}, {"BETA", false, 1}, {"Beta", true, 2}, {"BETA", true, -1},
        {"", false, 3},     {"gamma", false, -1}, {"\xC9", false, 4}, {"\xE9", false, -1},  // only a-z fold
        {"bet", false, -1},
    };
    TStringList list{"alpha", "beta", "Beta", "", "\xC9"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wanted);
        // The flag is switched on the same list between searches, so IndexOf has to read it at
        // each call.
        list.CaseSensitive = c.caseSensitive;
        EXPECT_EQ(list.IndexOf(c.wanted), c.index);
    }
}

TEST(StringListSort, StableAndCaseRule) {
    struct Case {
        Lines in;
        bool caseSensitive;
        Lines out;
    };
    // With case ignored, "A" and "a" are equal and keep the order they came in: b A a B c becomes
    // A a b B c, but B b a A becomes a A B b. With case respected the byte values decide, which
    // puts all capitals before the small letters.
    const std::vector<Case> cases = {
        {{"b", "A", "a", "B", "c"}, false, {"A", "a", "b", "B", "c"}},
        {{"B", "b", "a", "A"}, false, {"a", "A", "B", "b"}},
        {{"b", "A", "a", "B", "c"}, true, {"A", "B", "a", "b", "c"}},
        {{"ab", "a", "", "AB"}, false, {"", "a", "ab", "AB"}},
        {{}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.in));
        TStringList list;
        list.Lines() = c.in;
        list.CaseSensitive = c.caseSensitive;
        list.Sort();
        EXPECT_EQ(list.Lines(), c.out);
    }
}

TEST(StringListEditing, AddInsertDeleteExchange) {
    TStringList list;
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.Add("c"), 1);
    list.Insert(1, "b");
    // An index equal to Count() is allowed for Insert and appends.
    list.Insert(list.Count(), "d");
    list.Insert(0, "start");
    EXPECT_EQ(list.Lines(), (Lines{"start", "a", "b", "c", "d"}));
    list.Delete(0);
    list.Delete(list.Count() - 1);
    // The two deletions took off "start" and "d", leaving a b c, so swapping 0 and 2 gives c b a.
    list.Exchange(0, 2);
    EXPECT_EQ(list.Lines(), (Lines{"c", "b", "a"}));
    list.AddStrings(TStringList{"x", "y"});
    // Adding a list to itself must copy the five lines it had at the start, once, to make ten.
    // Appending while walking the same vector could go on without end or use iterators made
    // invalid by its growth.
    list.AddStrings(list);
    EXPECT_EQ(list.Lines(), (Lines{"c", "b", "a", "x", "y", "c", "b", "a", "x", "y"}));
}

// With two lines, Insert accepts 0 to 2, while Delete, Exchange and the index operator accept only
// 0 and 1. Indexes are signed, so -1 has to be refused as well. Exchange must check both positions
// before it moves anything, as the final comparison expects the list unchanged.
TEST(StringListEditing, OutOfRangeThrows) {
    TStringList list{"a", "b"};
    EXPECT_THROW(list.Insert(-1, "x"), std::out_of_range);
    EXPECT_THROW(list.Insert(3, "x"), std::out_of_range);
    EXPECT_THROW(list.Delete(2), std::out_of_range);
    EXPECT_THROW(list.Delete(-1), std::out_of_range);
    EXPECT_THROW(list.Exchange(0, 2), std::out_of_range);
    EXPECT_THROW(list.Exchange(-1, 0), std::out_of_range);
    EXPECT_THROW(list[2], std::out_of_range);
    EXPECT_THROW(list[-1], std::out_of_range);
    EXPECT_EQ(list.Lines(), (Lines{"a", "b"}));
}

}  // namespace
}  // namespace vexel
