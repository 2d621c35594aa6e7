// The table of damaged outputs on every output road (the rows stand in WholeStateRows*.cpp, one
// file per family of roads): a refused load leaves the whole state as it was.
#include <QPushButton>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "platform/FileIO.h"
#include "results/ui/LevelWindows.h"
#include "tests/ui/WholeStateLoads.h"

namespace vexel::test {

namespace fs = std::filesystem;

// Turns a name from a row into a path: an absolute path stays as it is, "own:x.log" asks
// OwnFixture for "x.log", and any other name goes to RealOutput. RunRow takes an empty result as a
// file that was not found and skips the row.
std::string WholeStateLoad::FileOf(const std::string& name) {
    if (name.rfind('/', 0) == 0) return name;
    return name.rfind("own:", 0) == 0 ? OwnFixture(name.substr(4)) : RealOutput(name);
}

namespace {

// Joining the pieces gives back the same bytes: "a\r\nb" becomes "a\r\n" and "b", so a last line
// without a line feed stays without one.
std::vector<std::string> LinesKeepingEnds(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t lf = bytes.find('\n', start);
        const size_t end = lf == std::string::npos ? bytes.size() : lf + 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Applies the edits first, then the doubled lines, then the cut. Edits keep the number of lines,
// so their numbers and those of Doubled, both counted from 1, fit the file as given. An edit whose
// text is not on its line fails the test, as the file would otherwise be loaded undamaged.
std::string Damaged(const std::string& bytes, const Damage& how) {
    std::vector<std::string> lines = LinesKeepingEnds(bytes);
    for (const Damage::Edit& e : how.Edits) {
        EXPECT_LE(e.Line, static_cast<int>(lines.size()));
        if (e.Line > static_cast<int>(lines.size())) continue;
        std::string& line = lines[static_cast<size_t>(e.Line - 1)];
        const size_t at = line.find(e.From);
        EXPECT_NE(at, std::string::npos) << "line " << e.Line << " holds no \"" << e.From << "\": " << line;
        if (at != std::string::npos) line.replace(at, std::string(e.From).size(), e.To);
    }
    // From the last doubled line to the first, so the numbers name lines of the file as given.
    std::vector<int> doubled = how.Doubled;
    std::sort(doubled.rbegin(), doubled.rend());
    for (int n : doubled) {
        EXPECT_LE(n, static_cast<int>(lines.size()));
        if (n <= static_cast<int>(lines.size()))
            lines.insert(lines.begin() + n, lines[static_cast<size_t>(n - 1)]);
    }
    if (how.Lines > 0 && how.Lines < static_cast<int>(lines.size())) lines.resize(static_cast<size_t>(how.Lines));
    std::string text;
    for (const std::string& l : lines) text += l;
    return text;
}

}  // namespace

std::string WholeStateLoad::DamagedCopy(const LoadRow& row) {
    const std::string dir = TempDir() + "/damaged/";
    // Emptied for each row, so that a companion file of an earlier row cannot be found beside this
    // one.
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* beside : row.Beside) fs::copy_file(FileOf(beside), dir + fs::path(beside).filename().string());
    const std::string source = FileOf(row.File);
    // The text put in front is undamaged, and the line numbers of the damage still count from the
    // start of the row's own file.
    const std::string before = row.How.After ? ReadFileBytes(FileOf(row.How.After)) : std::string();
    return WriteTempFile(dir + fs::path(source).filename().string(), before + Damaged(ReadFileBytes(source), row.How));
}

std::function<void(WholeStateLoad&, const std::string&)> WholeStateLoad::MenuItem(const char* item) {
    return [item](WholeStateLoad& t, const std::string& path) {
        t.prompts.AnswerOpen(path);
        t.Item(item)->trigger();
    };
}

std::function<void(WholeStateLoad&, const std::string&)> WholeStateLoad::CommandLine() {
    return [](WholeStateLoad& t, const std::string& path) { t.form->CommandLineWakeUp(path); };
}

std::function<void(WholeStateLoad&, const std::string&)> WholeStateLoad::LevelWindow(const char* item,
                                                                                        const char* button) {
    return [item, button](WholeStateLoad& t, const std::string& path) {
        t.prompts.AnswerOpen(path);
        // RunRow takes this road twice. The damaged load has to reuse the window left by the first
        // one, or a newly opened window would itself count as a change of state.
        if (!t.form->findChild<TForm40*>()) t.Item(item)->trigger();
        TForm40* levels = t.form->findChild<TForm40*>();
        ASSERT_NE(levels, nullptr);
        QPushButton* load = levels->findChild<QPushButton*>(button);
        ASSERT_NE(load, nullptr);
        load->click();
    };
}

std::function<void(WholeStateLoad&)> WholeStateLoad::Triggering(std::vector<const char*> items) {
    return [items](WholeStateLoad& t) {
        for (const char* item : items) {
            // Checked just before each trigger, not for the whole list beforehand, because an
            // earlier item may be what enables the next.
            ASSERT_TRUE(t.Item(item)->isEnabled()) << item;
            t.Item(item)->trigger();
        }
    };
}

std::function<void(WholeStateLoad&, const std::string&)> WholeStateLoad::BetaLevelWindow(const char* button) {
    return [button](WholeStateLoad& t, const std::string& path) {
        t.prompts.AnswerOpen(path);
        if (!t.form->findChild<TForm88*>()) t.Item("GAMESSGaussianMOLevelsGraphicalViewerBeta1")->trigger();
        TForm88* levels = t.form->findChild<TForm88*>();
        ASSERT_NE(levels, nullptr);
        QPushButton* load = levels->findChild<QPushButton*>(button);
        ASSERT_NE(load, nullptr);
        load->click();
    };
}

// Wraps a road so that it is given a sibling of the file: with ".out" and ".dat", "run.out" is
// loaded as "run.dat". A path with another ending passes unchanged. For the damaged copy, the
// sibling must be listed in Beside to lie in the same directory.
std::function<void(WholeStateLoad&, const std::string&)> WholeStateLoad::OtherFileOfRun(
    const char* from, const char* to, std::function<void(WholeStateLoad&, const std::string&)> road) {
    return [from, to, road](WholeStateLoad& t, const std::string& path) {
        const std::string end(from);
        const bool ends = path.size() >= end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
        road(t, ends ? path.substr(0, path.size() - end.size()) + to : path);
    };
}

void WholeStateLoad::RunRow(const LoadRow& row) {
    for (const char* file : {row.First, row.File})
        if (FileOf(file).empty()) GTEST_SKIP() << "real output " << file << " not found (../shared/testdata)";
    for (const char* file : row.Beside)
        if (FileOf(file).empty()) GTEST_SKIP() << "real output " << file << " not found (../shared/testdata)";
    if (row.How.After && FileOf(row.How.After).empty())
        GTEST_SKIP() << "real output " << row.How.After << " not found (../shared/testdata)";
    Start();
    row.Load(*this, FileOf(row.First));
    // Without a loaded model there is no state worth keeping, and the comparison below would prove
    // nothing.
    ASSERT_GT(ws().mol.MaxAtmNum, 0) << ws().log.Text().substr(0, 6000);
    if (row.Open) row.Open(*this);
    PumpEvents();
    // Cleared before the snapshot, so that the log afterwards holds the refusal and nothing from
    // the good load.
    ws().log.Clear();
    const std::string damaged = DamagedCopy(row);
    PumpEvents();
    // Kept in a member so that a row's Check can compare with the state before the load.
    before_ = WholeStateOf(*form);
    const WholeState& before = before_;
    row.Load(*this, damaged);
    PumpEvents();
    ProcessDeletes();
    const WholeState after = WholeStateOf(*form);
    // An empty Refusal marks a load that is expected to succeed; such a row is judged by its own
    // Check alone.
    if (!*row.Refusal) {
        ASSERT_TRUE(row.Check) << "a row whose load is taken checks what it takes";
        row.Check(*this);
        return;
    }
    EXPECT_EQ(after.worksheet, row.Refusal);
    if (!before.worksheetShown.empty() || !after.worksheetShown.empty()) {
        // The window's plain text lacks the final line break that the log has, hence the added
        // one.
        EXPECT_EQ(after.worksheetShown + "\n", row.Refusal) << "the Worksheet window shows the refusal alone";
    }
    // The two Worksheet texts were judged above and may differ, so they are copied over; every
    // other part must equal the snapshot.
    WholeState expected = before;
    expected.worksheet = after.worksheet;
    expected.worksheetShown = after.worksheetShown;
    EXPECT_TRUE(after == expected) << "changed: " << PartsThatDiffer(expected, after);
}

TEST_P(WholeStateLoad, ARefusedLoadLeavesTheWholeStateAsItWas) { RunRow(GetParam()); }

std::string RowName(const ::testing::TestParamInfo<LoadRow>& info) {
    std::string name;
    bool upper = true;
    for (const char* c = info.param.Name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

}  // namespace vexel::test
