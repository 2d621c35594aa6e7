#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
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

// A file is read in pieces: pieces of one, two and three bytes end a piece inside every CR LF,
// every byte-order mark and every line.
TEST(TextLines, SplitsAsTheStringListDoesFromTextAndFromFiles) {
    for (size_t piece : {size_t{4} << 20, size_t{1}, size_t{2}, size_t{3}}) {
        TextLines::ReadInPiecesOf(piece);
        for (size_t k = 0; k < TextLinesCases().size(); ++k) {
            const TextLinesCase& c = TextLinesCases()[k];
            SCOPED_TRACE(testing::PrintToString(c.bytes) + " in pieces of " + std::to_string(piece));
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
            // A copy holds the same lines, and lines added after them follow them.
            TextLines copy = fromFile;
            copy.Add("added");
            std::vector<std::string> more = c.lines;
            more.push_back("added");
            EXPECT_EQ(copy.ToVector(), more);
            EXPECT_EQ(fromFile.ToVector(), c.lines);
        }
    }
    TextLines::ReadInPiecesOf(size_t{4} << 20);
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

// A file cut in the middle of its last line, as a job still writing it leaves it.
TEST(TextLines, TellsWhetherTheTextEndsInsideALine) {
    const struct {
        const char* Bytes;
        bool Inside;
    } cases[] = {{"", false},         {"a\n", false},   {"a\r\n", false}, {"a\r", false},
                 {"a\nb", true},      {"a\r\nb c", true}, {"\xEF\xBB\xBF", false}, {"\xEF\xBB\xBFx", true}};
    for (const auto& c : cases) {
        const std::string path = test::WriteTempFile("cut.out", c.Bytes);
        TextLines lines;
        ASSERT_TRUE(lines.TryLoadFromFile(path));
        EXPECT_EQ(lines.EndsInsideALine(), c.Inside) << c.Bytes;
        lines.SetText(c.Bytes);
        EXPECT_EQ(lines.EndsInsideALine(), c.Inside) << c.Bytes;
    }
    TextLines added{"a", "b"};
    EXPECT_FALSE(added.EndsInsideALine());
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

// What another program does to a file while it is read, or after: a job rewriting its output
// cuts it short (truncate, or a shell's ">" before the new text); a job still running appends.
struct FileChangeCase {
    const char* what;
    std::function<void(const std::string& path)> change;
    bool duringTheRead;
    bool read;  // whether the load gives the lines as the file was when it was opened
};

// count lines, each padded with dots to at least width characters.
std::string NumberedLines(int count, size_t width = 0) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        std::string line = " LINE " + std::to_string(i) + " OF THE OUTPUT";
        if (line.size() < width) line.append(width - line.size(), '.');
        text += line + "\r\n";
    }
    return text;
}

TextLineVector LinesOf(const std::string& text) {
    TStringList list;
    list.SetText(text);
    return list.Lines();
}

TEST(TextLines, AFileChangedByAnotherProgramNeverChangesTheLinesRead) {
    const auto cutTo = [](size_t bytes) {
        return [bytes](const std::string& path) { std::filesystem::resize_file(path, bytes); };
    };
    const auto append = [](const std::string& path) {
        std::ofstream(path, std::ios::binary | std::ios::app) << "APPENDED LINE\r\n";
    };
    const auto rewrite = [](const std::string& path) { std::ofstream(path, std::ios::binary) << "another run\n"; };
    const std::vector<FileChangeCase> cases = {
        {"cut to nothing while read", cutTo(0), true, false},
        {"cut inside a line while read", cutTo(12345), true, false},
        {"rewritten shorter while read", rewrite, true, false},
        {"appended to while read", append, true, true},
        {"cut to nothing after the read", cutTo(0), false, true},
        {"rewritten after the read", rewrite, false, true},
        {"appended to after the read", append, false, true},
    };
    // A small file is read on the loading thread; one of more than 32 MiB by a thread of its
    // own while the loading thread splits what has come.
    struct Size {
        int lines;
        size_t width, piece;
    };
    for (const Size& size : {Size{4000, 0, 4096}, Size{250000, 140, size_t{1} << 20}}) {
        const std::string text = NumberedLines(size.lines, size.width);
        ASSERT_TRUE(size.lines == 4000 || text.size() > (size_t{32} << 20));
        const TextLineVector expected = LinesOf(text);
        for (const FileChangeCase& c : cases) {
            // Of the large file, the changes while it is read.
            if (size.lines > 4000 && !c.duringTheRead) continue;
            SCOPED_TRACE(std::string(c.what) + ", " + std::to_string(text.size()) + " bytes");
            const std::string path = test::WriteTempFile("changing.out", text);
            int changes = 0;
            // Another thread stands for the other program; the load is between two pieces of the read.
            const auto changeIt = [&] {
                if (changes > 0) return;
                ++changes;
                std::thread(c.change, path).join();
            };
            TextLines::ReadInPiecesOf(size.piece, c.duringTheRead ? std::function<void()>(changeIt) : std::function<void()>());
            TextLines lines{"kept"};
            size_t told = 0, toldOtherwise = 0;  // lines told, and those not as the file had them
            std::string why;
            const bool read = lines.TryLoadFromFile(path, [&](int first, int end) {
                EXPECT_EQ(first, static_cast<int>(told));
                for (int i = first; i < end; ++i, ++told)
                    if (told >= expected.size() || lines[i] != expected[told]) ++toldOtherwise;
            }, &why);
            TextLines::ReadInPiecesOf(size_t{4} << 20);
            EXPECT_EQ(read, c.read);
            if (!c.duringTheRead) changeIt();
            EXPECT_EQ(changes, 1);
            EXPECT_EQ(toldOtherwise, 0u);
            if (c.read) {
                EXPECT_EQ(lines.ToVector(), expected);
                EXPECT_EQ(told, expected.size());
                EXPECT_TRUE(why.empty()) << why;
            } else {
                EXPECT_TRUE(lines.Empty());
                EXPECT_EQ(why, "The file became shorter while it was read (a job still writing or replacing it?).");
                // Lines were told before the cut, each the file's own.
                EXPECT_GT(told, 0u);
                EXPECT_LT(told, expected.size());
            }
        }
    }
}

}  // namespace
}  // namespace vexel
