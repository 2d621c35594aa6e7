#include "model/PendingLoad.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/ModelWorld.h"

namespace vexel {
namespace {

using test::ModelWorld;

// A result set of a road, kept whole by its load.
struct PathSet {
    std::vector<double> Energies;
    bool Ready = false;
    bool operator==(const PathSet&) const = default;
};

struct World : ModelWorld {
    PathSet path;
    std::vector<std::string> captions;
    World() {
        view.SetCaption = [this](const std::string& c) { captions.push_back(c); };
    }
};

// What a load may change, compared as a whole.
struct State {
    Molecule mol;
    SessionState session;
    MenuState menu;
    PathSet path;
    bool operator==(const State&) const = default;
};
State StateOf(const World& w) { return {w.mol, w.session, w.menu, w.path}; }

// A road as the readers are written: it keeps what it may change, changes it while it reads
// (the model, the session, a menu item, its result set), writes its lines, asks for a caption
// and a redraw, and then meets an error of a kind it does not catch. With takeFirst the file was
// taken before the error.
void RoadThatThrows(World& w, bool takeFirst) {
    ModelContext ctx = w.Context();
    PendingLoad load(ctx);
    load.Keep(w.path);
    w.mol.CurrentFileName = "half.out";
    w.mol.MaxAtmNum = 7;
    w.mol.AtomX.assign(7, 1.5);
    w.session.DialogDirChanged = true;
    w.menu.IRCDataViewer1.Enabled = true;
    w.path.Energies = {-76.0, -76.1};
    w.path.Ready = true;
    ctx.log.Add("parsing the output ...");
    ctx.view.SetCaption("Vexel     half.out");
    ctx.Paint();
    if (takeFirst) load.Take();
    throw std::runtime_error("an error the road does not catch");
}

TEST(PendingLoad, AnErrorThroughAnUndecidedLoadLeavesTheWholeStateAsItWas) {
    World w;
    w.mol.CurrentFileName = "before.pdb";
    w.mol.MaxAtmNum = 3;
    w.mol.AtomX = {0.0, 0.96, -0.24};
    w.path.Energies = {-1.0};
    w.log.Add("an earlier line");
    const State before = StateOf(w);
    EXPECT_THROW(RoadThatThrows(w, false), std::runtime_error);
    EXPECT_TRUE(StateOf(w) == before);
    // None of the road's lines, and no caption of the half-read file.
    EXPECT_EQ(w.log.Entries(), (std::vector<std::string>{"an earlier line", PendingLoad::kPreviousModelKept}));
    EXPECT_TRUE(w.captions.empty());
    // The next load opens afresh: its lines show at once once it is taken.
    {
        ModelContext ctx = w.Context();
        PendingLoad next(ctx);
        next.Take();
        ctx.log.Add("the next load");
    }
    EXPECT_EQ(w.log.Entries().back(), "the next load");
}

TEST(PendingLoad, ALoadTakenBeforeTheErrorStaysTaken) {
    World w;
    w.mol.CurrentFileName = "before.pdb";
    EXPECT_THROW(RoadThatThrows(w, true), std::runtime_error);
    EXPECT_EQ(w.mol.CurrentFileName, "half.out");
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_TRUE(w.menu.IRCDataViewer1.Enabled);
    EXPECT_EQ(w.path.Energies, (std::vector<double>{-76.0, -76.1}));
    EXPECT_EQ(w.log.Entries(), std::vector<std::string>{"parsing the output ..."});
    EXPECT_EQ(w.captions, std::vector<std::string>{"Vexel     half.out"});
}

// A load opened while an earlier error unwinds (by a destructor on the way) counts only errors
// of its own: one that ends without an error is taken.
TEST(PendingLoad, AnErrorThatWasUnwindingWhenTheLoadOpenedIsNotItsOwn) {
    World w;
    struct LoadsWhenDestroyed {
        World& w;
        ~LoadsWhenDestroyed() {
            ModelContext ctx = w.Context();
            PendingLoad load(ctx);
            w.mol.CurrentFileName = "read while unwinding";
            ctx.log.Add("read while unwinding");
        }
    };
    try {
        LoadsWhenDestroyed on{w};
        throw std::runtime_error("an earlier error");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(w.mol.CurrentFileName, "read while unwinding");
    EXPECT_EQ(w.log.Entries(), std::vector<std::string>{"read while unwinding"});
}

}  // namespace
}  // namespace vexel
