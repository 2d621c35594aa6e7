/*
 * Checks that Log keeps entries exactly as added and splits them into lines only for Lines and
 * Text. Add stores the entry before it calls the listener, and Clear empties the log before it
 * calls the clear callback, so both callbacks see the finished state.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexel {
namespace {

// A trailing break leaves an empty last line here, so "a\n" gives two lines, whereas the table in
// LineBreakCases gives one for such a text.
TEST(Log, SplitsEntriesIntoLinesAtEveryKindOfBreak) {
    struct Case {
        std::string name;
        std::vector<std::string> entries;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"plain", {"*** one", "two"}, {"*** one", "two"}},
        {"empty entry", {""}, {""}},
        {"LF", {"a\nb"}, {"a", "b"}},
        {"CR LF", {"a\r\nb"}, {"a", "b"}},
        {"CR", {"a\rb"}, {"a", "b"}},
        {"LF CR is two breaks", {"a\n\rb"}, {"a", "", "b"}},
        {"trailing break", {"a\n"}, {"a", ""}},
        {"only a break", {"\r\n"}, {"", ""}},
        {"mixed", {"x", "a\r\nb\rc\nd", ""}, {"x", "a", "b", "c", "d", ""}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        for (const std::string& e : c.entries) log.Add(e);
        EXPECT_EQ(log.Entries(), c.entries);
        EXPECT_EQ(log.Lines(), c.lines);
        // Text ends each line with LF, whatever break the entry held; a log without entries gives
        // an empty text.
        std::string text;
        for (const std::string& l : c.lines) text += l + "\n";
        EXPECT_EQ(log.Text(), text);
    }
}

// The search respects case and sees the breaks as stored. It does not run from one entry into the
// next, even though Text would show "Done\nline" across the two.
TEST(Log, ContainsSearchesTheEntries) {
    Log log;
    log.Add("##### MOPAC : Done");
    log.Add("line one\r\nline two");
    EXPECT_TRUE(log.Contains("MOPAC"));
    EXPECT_TRUE(log.Contains(" : Done"));
    EXPECT_TRUE(log.Contains("one\r\nline"));
    EXPECT_TRUE(log.Contains(""));
    EXPECT_FALSE(log.Contains("mopac"));
    EXPECT_FALSE(log.Contains("Done\nline"));
}

TEST(Log, ClearEmptiesAndTellsTheListener) {
    Log log;
    std::vector<std::string> seen;
    int clears = 0;
    // No run can give 99 here, so the 0 found later proves that the callback set it.
    size_t sizeAtClear = 99;
    log.SetListener(
        [&](const std::string& entry) {
            // Called after the entry is stored.
            EXPECT_EQ(log.Entries().back(), entry);
            seen.push_back(entry);
        },
        [&] {
            ++clears;
            sizeAtClear = log.Entries().size();
        });
    log.Add("first");
    log.Add("second\nline");
    log.Clear();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second\nline"}));
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(sizeAtClear, 0u);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(log.Text(), "");
}

TEST(Log, WorksWithoutListenersAndWithAReentrantOne) {
    Log log;
    log.Add("no listener");
    log.Clear();  // no clear callback either

    // The inner Add runs while the outer one is still calling the listener. Storing before calling
    // puts ping ahead of pong, and the test for "ping" ends the recursion.
    log.SetListener([&](const std::string& entry) {
        if (entry == "ping") log.Add("pong");
    });
    log.Add("ping");
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"ping", "pong"}));
    log.Clear();  // a listener without a clear callback
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace vexel
