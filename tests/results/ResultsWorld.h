#pragma once
// The state a reader of calculation outputs works on, owned by the test.
#include <gtest/gtest.h>

#include <string>

#include "model/OpenDialogFilter.h"
#include "model/PendingLoad.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "results/GamessOutputLoader.h"
#include "results/ResultsContext.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

struct ResultsWorld : ModelWorld {
    ResultsState results;
    std::string caption;

    ResultsWorld() {
        view.SetCaption = [this](const std::string& c) { caption = c; };
    }
    ResultsContext Rc() { return ResultsContext{Context(), results}; }
};

// What a load may change, compared as a whole: two states are the same when every member of
// each part is.
struct WorldState {
    Molecule mol;
    SessionState session;
    MenuState menu;
    ResultsState results;
    std::string caption;
    bool operator==(const WorldState&) const = default;
};
inline WorldState StateOf(const ResultsWorld& w) { return {w.mol, w.session, w.menu, w.results, w.caption}; }

// Opens a GAMESS output through the loader of the menu: the load is open before the file becomes
// CurrentFileName, as the menu's dialog opens it.
inline void LoadGamessOutput(ResultsWorld& w, const std::string& path) {
    ResultsContext rc = w.Rc();
    PendingLoad load(rc.model);
    w.mol.CurrentFileName = path;
    LoadGAMESS(rc);
}

// The one question a menu item asked: the shared open dialog with an empty name, titled and
// started as given, on the "Gamess output" entry of the shared list (so "All files" is offered).
inline void ExpectAskedForGamessOutput(const ScriptedPrompts& prompts, const std::string& title,
                                       const std::string& start) {
    ASSERT_EQ(prompts.History().size(), 1u);
    const ScriptedPrompts::Asked& asked = prompts.History().back();
    EXPECT_EQ(asked.Kind, "OpenFile");
    EXPECT_EQ(asked.Text, title);
    EXPECT_EQ(asked.Options.InitialDir, start);
    EXPECT_EQ(asked.Options.FileName, "");
    EXPECT_EQ(asked.Options.Filter, kOpenDialog1Filter);
    ASSERT_EQ(asked.Options.FilterIndex, 4);
    const std::vector<FileFilter> entries = ParseFileFilter(asked.Options.Filter);
    EXPECT_EQ(entries[3].Description, "Gamess output ( *out/*.log )");
    EXPECT_EQ(entries[1].Description, "All files ( *.* )");
}

// An atom line of a GAMESS coordinate block in Angstrom.
inline std::string AngsAtom(const char* label, double charge, double x, double y, double z) {
    return Format(" %-10s%5.1f%15.10f%15.10f%15.10f", label, charge, x, y, z);
}

// Runs MOPAC (the Debian package) on a deck written as dir/name.mop and returns the path of
// its output, "" with why set when it did not run or wrote none.
inline std::string RunRealMopac(const std::string& dir, const std::string& name, const std::string& deck,
                                std::string& why) {
    WriteTempFile(dir + "/" + name + ".mop", deck);
    ProcessOptions run;
    run.Program = "mopac";
    run.Arguments = {name + ".mop"};
    run.WorkingDir = dir;
    run.StdoutFile = dir + "/mopac.log";
    run.StderrToStdout = true;
    const ProcessResult result = RunProcess(run);
    const std::string out = dir + "/" + name + ".out";
    if (!result.Started || result.ExitCode != 0 || !FileExists(out)) {
        why = result.Error.empty() ? "mopac exited with " + IntToStr(result.ExitCode) : result.Error;
        return "";
    }
    return out;
}

// The entry right after the last entry that equals line; "" when there is none.
inline std::string EntryAfter(const Log& log, const std::string& line) {
    const std::vector<std::string>& e = log.Entries();
    for (size_t i = e.size(); i-- > 0;)
        if (e[i] == line) return i + 1 < e.size() ? e[i + 1] : std::string();
    return {};
}

inline int CountEntries(const Log& log, const std::string& line) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e == line;
    return n;
}

// Two modes of five atoms that stand for the modes of an earlier load, the viewer offered.
inline void GiveEarlierModes(ResultsWorld& w) {
    VibrationData& v = w.results.vib;
    v.VibFreq = {1.0, 2.0};
    v.VibIRInt = {3.0, 4.0};
    v.VibDispX.assign(2, std::vector<double>(5, 0.5));
    v.VibDispY = v.VibDispZ = v.VibDispX;
    w.menu.NormalModeViewer1.Enabled = true;
}

// The earlier modes are still there and no load of modes was reported done.
inline void ExpectEarlierModes(const ResultsWorld& w) {
    const VibrationData& v = w.results.vib;
    EXPECT_EQ(v.VibFreq, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(v.VibIRInt, (std::vector<double>{3.0, 4.0}));
    EXPECT_EQ(v.VibDispX.size(), 2u);
    EXPECT_EQ(v.VibDispX[0].size(), 5u);
    EXPECT_FALSE(w.log.Contains("Extraction of Normal Mode Vibrations : Done"));
}

}  // namespace vexel::test
