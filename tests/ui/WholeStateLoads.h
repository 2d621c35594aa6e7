#pragma once
// One table over every output road: a whole real output is loaded, then a damaged one (cut
// inside a section the road reads, a number that does not convert, a row doubled, a file of
// another program). A refused load leaves the whole state (WholeState.h) as it was, and the
// Worksheet gets only the refusal; a load that the road takes whatever its file holds (a file of
// another program, whose model the road empties) is checked for what it takes.
#include <functional>
#include <string>
#include <vector>

#include "tests/ui/MainWindowFixture.h"
#include "tests/ui/WholeState.h"

namespace vexel::test {

// How a file is damaged: its first Lines lines kept (all when 0), then each edit made on its
// 1-based line (the first occurrence of From made To), then each listed line doubled; the lines
// count in the file itself, which follows the whole file After when one is named (the jobs of a
// queue, appended to one output).
struct Damage {
    int Lines = 0;
    struct Edit {
        int Line;
        const char* From;
        const char* To;
    };
    std::vector<Edit> Edits = {};
    std::vector<int> Doubled = {};
    const char* After = nullptr;
};

class WholeStateLoad;

struct LoadRow {
    const char* Name;
    // Loads the file at path as the road does (a menu item with its dialog answered, the
    // command line, a level window's button, a command of two files).
    std::function<void(WholeStateLoad&, const std::string& path)> Load;
    const char* First;   // the whole output loaded before (shared name, "own:..." or a full path)
    const char* File;    // the output damaged
    Damage How;
    // The Worksheet after the damaged load: exactly these lines for a refusal (the Worksheet is
    // cleared before the load). A row whose load is taken gives "" and its own Check.
    const char* Refusal;
    std::vector<const char*> Beside = {};  // files of the damaged output's run copied beside it
    std::function<void(WholeStateLoad&)> Check = {};
    // Opens the windows that show the first output (a summary, a viewer), which a refused load
    // must leave open as they are.
    std::function<void(WholeStateLoad&)> Open = {};
};

class WholeStateLoad : public MainWindowFixture, public ::testing::WithParamInterface<LoadRow> {
public:
    // A file of the shared real outputs, of the project's own fixtures ("own:..."), or a path.
    static std::string FileOf(const std::string& name);
    // The damaged copy of the row's file, in a folder of its own under the file's own name, with
    // the files of its run beside it.
    std::string DamagedCopy(const LoadRow& row);
    // The charts and the other windows a whole FMO output opens stay; a test that must see them
    // closed closes them itself.
    void RunRow(const LoadRow& row);
    // The whole state just before the damaged load (for the Check of a row whose load is taken).
    const WholeState& Before() const { return before_; }

    // The roads.
    static std::function<void(WholeStateLoad&, const std::string&)> MenuItem(const char* item);
    static std::function<void(WholeStateLoad&, const std::string&)> CommandLine();
    static std::function<void(WholeStateLoad&, const std::string&)> LevelWindow(const char* item, const char* button);
    // Opens windows by triggering menu items.
    static std::function<void(WholeStateLoad&)> Triggering(std::vector<const char*> items);

    // A road of two files of one run, handed the other file: a path ending in from is given to
    // road with to in its place (the punch beside a damaged output); any other path as it is.
    // The beta level window's button (the window opened by its menu item when it is not open).
    static std::function<void(WholeStateLoad&, const std::string&)> BetaLevelWindow(const char* button);
    static std::function<void(WholeStateLoad&, const std::string&)> OtherFileOfRun(
        const char* from, const char* to, std::function<void(WholeStateLoad&, const std::string&)> road);

    using MainWindowFixture::form;
    using MainWindowFixture::Item;
    using MainWindowFixture::prompts;
    using MainWindowFixture::ws;

private:
    WholeState before_;
};

inline void PrintTo(const LoadRow& row, std::ostream* os) { *os << row.Name; }

// A test name of the row's words.
std::string RowName(const ::testing::TestParamInfo<LoadRow>& info);

}  // namespace vexel::test
