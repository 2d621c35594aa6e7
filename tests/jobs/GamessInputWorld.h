#pragma once
// The options window opened on a model, set to the water example's options, with the program
// folders in the test's own folder: what the input writer tests start from.
#include <string>
#include <vector>

#include "jobs/GamessInputWriter.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/jobs/GamessWorld.h"

namespace vexel::test {

class GamessInputWorld : public GamessWorld {
protected:
    void SetUp() override {
        GamessWorld::SetUp();
        ExampleSettings();
    }

    // The settings of the water example, the program folders in the test's folder.
    void ExampleSettings() {
        w.settings = Settings{};
        w.settings.CurrDirGamess = TempDir();
        w.settings.GamessBase = TempDir() + "/firefly";
        w.settings.WinGamessBase = TempDir() + "/gamess";
        ForceDirectories(w.settings.GamessBase);
        ForceDirectories(w.settings.WinGamessBase);
        // The options of the water example.
        Settings& s = w.settings;
        s.Linux = false;
        s.gbasis = "N31";
        s.ngauss = "6";
        s.ndfunc = "1";
        s.dirscf = ".FALSE.";
        s.mesh = "COARSE";
        s.dfttyp = "NONE";
        s.runtyp = "OPTIMIZE";
    }

    void ExampleWater() {
        Model({{"O", 0, 0, 0.117}, {"H", 0, 0.757, -0.467}, {"H", 0, -0.757, -0.467}}, "C:\\mols\\water.pdb");
    }

    // The window for the program, with ICORBS cleared as in the example.
    ControlModel& OpenFor(bool firefly) {
        f = &Open(firefly);
        f->Controls.SetChecked("CheckBox8", false);
        return f->Controls;
    }

    // Execute's writer; the file's bytes.
    std::string Run(bool preview = false) {
        EXPECT_TRUE(MakeGamessInput(*f, preview));
        return ReadFileBytes(GamessInputTarget(w.settings, jobs.FireflyMode));
    }
    // The lines of the text the writer builds now, in the given mode.
    TStringList Build(GamessWriteMode mode = GamessWriteMode::Run) {
        const GamessInputValues v = TakeGamessInputValues(f->Controls, jobs.FireflyMode);
        GamessInputSources src{w.mol, w.settings, w.session, jobs, f->WholeAtoms, w.session.IfreezList,
                               mode, w.log, w.prompts};
        EXPECT_EQ(CheckGamessInputValues(v, src), "");
        SetRunTypeFlags(v.runtyp, jobs);
        return BuildGamessInput(v, src);
    }
    static std::vector<std::string> LinesOf(const std::string& bytes) {
        TStringList l;
        l.SetText(bytes);
        return l.Lines();
    }
    // The lines from the first one that starts with prefix up to the one that ends its group.
    static std::vector<std::string> Group(const TStringList& lines, const std::string& prefix) {
        std::vector<std::string> group;
        for (int i = 0; i < lines.Count(); ++i) {
            if (lines[i].rfind(prefix, 0) != 0) continue;
            for (int k = i; k < lines.Count(); ++k) {
                group.push_back(lines[k]);
                if (lines[k].size() >= 5 && lines[k].compare(lines[k].size() - 5, 5, " $END") == 0) break;
            }
            break;
        }
        return group;
    }
    static bool HasLineStarting(const TStringList& lines, const std::string& prefix) {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    }

    GamessOptions* f = nullptr;
};

}  // namespace vexel::test
