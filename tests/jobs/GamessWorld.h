/*
 * Holds as fixture members the state that the GAMESS options window works on, so a test can
 * prepare it before the opening and look at it afterwards. SetUp creates the INI file, Model or
 * Water fills the molecule, and the Open methods hand the result of Env to the menu handlers.
 * Questions about files go to the set files and deletions are noted in deleted, so these two
 * callbacks touch no disk.
 */
#pragma once
// A loaded model and everything the GAMESS options window works on, owned by the test: fake
// program files, a "Vexel.ini" of the test's folder, the view's numeric labels.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "jobs/GamessOptions.h"
#include "jobs/GamessOptionsOpening.h"
#include "platform/IniFile.h"
#include "platform/Format.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {

struct GamessAtom {
    const char* Symbol;
    double X, Y, Z;
};

class GamessWorld : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        // The counter gives each test of the process its own name, starting with "Vexel-1.ini", so
        // no keys of an earlier test are found.
        ini = std::make_unique<TIniFile>(TempDir() + "/Vexel-" + std::to_string(++counter_) + ".ini");
    }

    // A model of the given atoms, as the loaders leave it.
    void Model(const std::vector<GamessAtom>& atoms, const std::string& file = "/data/water.pdb") {
        // The symbol and coordinate lists run in parallel and MaxAtmNum is their common length.
        // They are cleared first, so a second call replaces the model.
        Molecule& mol = w.mol;
        mol.MaxAtmNum = static_cast<int32_t>(atoms.size());
        mol.AtomSymbol.clear();
        mol.AtomX.clear();
        mol.AtomY.clear();
        mol.AtomZ.clear();
        for (const GamessAtom& a : atoms) {
            mol.AtomSymbol.emplace_back(a.Symbol);
            mol.AtomX.push_back(a.X);
            mol.AtomY.push_back(a.Y);
            mol.AtomZ.push_back(a.Z);
        }
        mol.ModelLoaded = true;
        mol.CurrentFileName = file;
    }
    // The hydrogens mirror each other in y, with O-H about 0.97: the root of 0.763² + 0.596².
    void Water() { Model({{"O", 0, 0, 0.119}, {"H", 0, 0.763, -0.477}, {"H", 0, -0.763, -0.477}}); }

    // Needs SetUp first, as it dereferences ini. The callbacks capture the fixture, so the
    // environment must not outlive it.
    GamessOptionsEnv Env() {
        return GamessOptionsEnv{.mol = w.mol,
                                .settings = w.settings,
                                .session = w.session,
                                .menu = w.menu,
                                .drives = drives,
                                .jobs = jobs,
                                .log = w.log,
                                .prompts = w.prompts,
                                .settingsIni = *ini,
                                .ShowAtomNumber = showAtomNumber,
                                .ShowAtomNumber1 = showAtomNumber1,
                                .ZMatrixCellSelected = zMatrixCellSelected,
                                .NoSymFlag = noSym,
                                .WinGamessExeVer = "2017",
                                .Paint = [this] { ++paints; },
                                .files = GamessFiles{[this](const std::string& p) { return files.count(p) > 0; },
                                                     [this](const std::string& p) { deleted.push_back(p); }}};
    }

    GamessOptions& OpenFirefly() {
        GamessOptions* f = Gamess1Click(Env());
        EXPECT_NE(f, nullptr);
        return *f;
    }
    GamessOptions& OpenGamessUs() {
        GamessOptions* f = WinGamess1Click(Env());
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Lets a test run the same steps for both programs in a loop.
    GamessOptions& Open(bool firefly) { return firefly ? OpenFirefly() : OpenGamessUs(); }

    // The items of a list as one text, "0,1,2".
    static std::string Items(const ControlModel& m, const char* name) {
        std::string text;
        // The comma depends on the text so far, not on the position: {"", "a"} gives "a", without
        // a leading comma.
        for (const std::string& item : m[name].Items) text += (text.empty() ? "" : ",") + item;
        return text;
    }

    ModelWorld w;
    ProgramDrives drives;
    // Also what ReleaseGamessOptions gets between two openings in one test.
    GamessJobState jobs;
    std::unique_ptr<TIniFile> ini;
    bool showAtomNumber = false;
    MenuItemState showAtomNumber1{false, true, true, "Numeric Labels"};
    bool zMatrixCellSelected = false;
    bool noSym = false;
    int paints = 0;
    // The paths that exist for the window; a path has to match exactly.
    std::set<std::string> files;
    // Keeps the order of the calls and repeats. A path noted here still exists as long as it is in
    // files.
    std::vector<std::string> deleted;

private:
    static inline int counter_ = 0;
};

}  // namespace vexel::test
