#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/StringList.h"
#include "tests/platform/LineBreakCases.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

using TextLineVector = std::vector<std::string>;

struct TextLinesCase {
    std::string bytes;
    TextLineVector lines;
};

// The line breaks the string list splits, then the byte-order mark, which a file may begin with.
const std::vector<TextLinesCase>& TextLinesCases() {
    static const std::vector<TextLinesCase> cases = [] {
        std::vector<TextLinesCase> all;
        for (const test::LineBreakCase& c : test::LineBreakCases()) all.push_back({c.text, c.lines});
        const std::vector<TextLinesCase> marks = {
            {"\xEF\xBB\xBFone\r\ntwo\r\n\r\nfour", {"one", "two", "", "four"}},
            {"\xEF\xBB\xBF", {}},
            {"\xEF\xBB\xBF\r\n", {""}},
            {"a\xEF\xBB\xBF\n", {"a\xEF\xBB\xBF"}},
            {"\xEF\xBB", {"\xEF\xBB"}},
        };
        all.insert(all.end(), marks.begin(), marks.end());
        return all;
    }();
    return cases;
}

std::vector<std::string> Visited(const TextLines& lines) {
    std::vector<std::string> out;
    lines.Scan([&](int i, std::string_view l) {
        EXPECT_EQ(i, static_cast<int>(out.size()));
        out.emplace_back(l);
    });
    return out;
}

TEST(TextLines, SplitsAsTheStringListDoesFromTextAndFromFiles) {
    for (size_t mapFrom : {size_t{64} << 20, size_t{1}}) {
        TextLines::MapFilesFrom(mapFrom);
        for (size_t k = 0; k < TextLinesCases().size(); ++k) {
            const TextLinesCase& c = TextLinesCases()[k];
            SCOPED_TRACE(testing::PrintToString(c.bytes) + (mapFrom == 1 ? " (mapped)" : ""));
            TStringList reference;
            reference.SetText(std::string_view(c.bytes).substr(c.bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0));
            EXPECT_EQ(reference.Lines(), c.lines);

            TextLines fromText{"old"};
            fromText.SetText(std::string_view(c.bytes).substr(c.bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? 3 : 0));
            EXPECT_EQ(fromText.ToVector(), c.lines);
            EXPECT_EQ(fromText.Count(), static_cast<int>(c.lines.size()));
            EXPECT_EQ(fromText.Empty(), c.lines.empty());

            const std::string path = test::WriteTempFile("lines" + std::to_string(k) + ".txt", c.bytes);
            TextLines fromFile{"old"};
            std::vector<std::string> seen;
            ASSERT_TRUE(fromFile.TryLoadFromFile(path, [&](int first, int end) {
                EXPECT_EQ(first, static_cast<int>(seen.size()));
                for (int i = first; i < end; ++i) seen.emplace_back(fromFile[i]);
            }));
            EXPECT_EQ(fromFile.ToVector(), c.lines);
            EXPECT_EQ(seen, c.lines);
            EXPECT_EQ(Visited(fromFile), c.lines);
            EXPECT_EQ(fromFile.Mapped(), mapFrom == 1 && !c.bytes.empty());
            // A copy holds the same lines, and lines added after them follow them.
            TextLines copy = fromFile;
            copy.Add("added");
            std::vector<std::string> more = c.lines;
            more.push_back("added");
            EXPECT_EQ(copy.ToVector(), more);
            EXPECT_EQ(fromFile.ToVector(), c.lines);
        }
    }
    TextLines::MapFilesFrom(size_t{64} << 20);
}

TEST(TextLines, UnreadableFileLeavesTheLinesAsTheyWere) {
    TextLines lines{"kept"};
    EXPECT_FALSE(lines.TryLoadFromFile(test::TempDir() + "/missing.out"));
    EXPECT_FALSE(lines.TryLoadFromFile(test::TempDir()));  // a folder
    EXPECT_EQ(lines.ToVector(), TextLineVector{"kept"});
    EXPECT_THROW(lines[1], std::out_of_range);
    EXPECT_THROW(lines[-1], std::out_of_range);
    lines.Clear();
    EXPECT_TRUE(lines.Empty());
    EXPECT_EQ(lines.Count(), 0);
}

TEST(TextLines, TakesTheLinesOfAStringListAndAddsLines) {
    const TStringList list{"one", "", "three  "};
    TextLines lines(list);
    EXPECT_EQ(lines.ToVector(), list.Lines());
    lines.SetText("x\ny");  // no final line end: the next line still starts a line of its own
    EXPECT_EQ(lines.Add("z"), 2);
    EXPECT_EQ(lines.ToVector(), (TextLineVector{"x", "y", "z"}));
    TextLines moved = std::move(lines);
    EXPECT_EQ(moved.ToVector(), (TextLineVector{"x", "y", "z"}));
    std::vector<std::string> iterated;
    for (std::string_view l : moved) iterated.emplace_back(l);
    EXPECT_EQ(iterated, (TextLineVector{"x", "y", "z"}));
}

}  // namespace
}  // namespace vexel
