// The SIMOMM layers window: the QM-atom lines of the high layer, Apply, Cancel and the close
// box, clicks through the pick receivers, and a model replaced under the window.
#include "jobs/SimommLayers.h"

#include <gtest/gtest.h>

#include "tests/edit/EditWorld.h"
#include "tests/jobs/GamessWorld.h"

namespace vexel::test {
namespace {

// Opens the layers window over a small carbon chain and checks the three things it shares with the
// rest of the program: the layer letters in the molecule, the list of QM-atom lines and the
// layer-mode flag. A test builds the model first and then the form, because Cancel goes back to
// the letters as they stood on opening. Letters are then changed through buttons, clicks or
// directly in the molecule, and the window is ended in one of several ways.
class SimommLayers : public GamessWorld {
protected:
    // Places n carbons 1.5 apart on the x axis, then sets their letters to L and empties the QM
    // list, so a second call under an open form acts as a replaced model.
    void Atoms(int n) {
        std::vector<GamessAtom> atoms;
        for (int i = 0; i < n; ++i) atoms.push_back({"C", 1.5 * i, 0, 0});
        Model(atoms);
        w.mol.SimommLayer.assign(static_cast<size_t>(n), "L");
        w.mol.SimommQmAtoms.Clear();
    }
    SimommLayersEnv Env() {
        return SimommLayersEnv{w.mol, w.menu, jobs, layerMode, w.log, [this] { ++paints; }};
    }
    // Marks the first atoms as H and leaves the rest L; high must not exceed n, as the index is
    // unchecked.
    static std::vector<std::string> High(int n, int high) {
        std::vector<std::string> layers(static_cast<size_t>(n), "L");
        for (int i = 0; i < high; ++i) layers[static_cast<size_t>(i)] = "H";
        return layers;
    }
    bool layerMode = false;
};

TEST_F(SimommLayers, HighLayerAtomsMakeLinesOfTen) {
    struct Case {
        std::vector<std::string> layers;
        std::vector<std::string> lines;
    };
    // A line breaks after ten numbers and ends in a comma when more follow: ten high atoms give
    // one line without it, eleven give a line ending in "10," and then "11".
    const std::vector<Case> cases = {
        {High(5, 0), {}},
        {High(9, 7), {"1,2,3,4,5,6,7"}},
        {High(10, 10), {"1,2,3,4,5,6,7,8,9,10"}},
        {High(12, 11), {"1,2,3,4,5,6,7,8,9,10,", "11"}},
        {High(20, 20), {"1,2,3,4,5,6,7,8,9,10,", "11,12,13,14,15,16,17,18,19,20"}},
        {{"L", "H", "L", "H"}, {"2,4"}},  // numbers in model order, no blanks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layers.size());
        EXPECT_EQ(SimommQmAtomLines(c.layers).Lines(), c.lines);
    }
}

TEST_F(SimommLayers, ApplyWritesTheLinkLinesAndTicksSimommForGamessUs) {
    Atoms(12);
    GamessOptions& f = OpenGamessUs();
    ASSERT_FALSE(f.Controls.Checked("CheckBox11"));
    SimommLayersForm form(Env());
    EXPECT_TRUE(layerMode);
    EXPECT_TRUE(form.LayerMode());
    std::fill_n(w.mol.SimommLayer.begin(), 11, std::string("H"));
    form.Controls.UserClick("Button3");
    EXPECT_TRUE(form.Closed);
    EXPECT_FALSE(layerMode);
    EXPECT_EQ(w.mol.SimommQmAtoms.Lines(), (std::vector<std::string>{"1,2,3,4,5,6,7,8,9,10,", "11"}));
    EXPECT_TRUE(f.Controls.Checked("CheckBox11"));
    EXPECT_TRUE(f.Controls.Enabled("CheckBox11"));
}

TEST_F(SimommLayers, ApplyLeavesTheBoxAloneForFireflyOrAnEmptyLayer) {
    // The two passes differ in the reason: Firefly with one high atom, then GAMESS (US) with none.
    // The list count, 1 or 0, shows that Apply still did its own part.
    for (const bool firefly : {true, false}) {
        SCOPED_TRACE(firefly);
        Atoms(3);
        GamessOptions& f = Open(firefly);
        SimommLayersForm form(Env());
        if (firefly) w.mol.SimommLayer[0] = "H";
        form.Button3Click();
        EXPECT_EQ(w.mol.SimommQmAtoms.Count(), firefly ? 1 : 0);
        EXPECT_FALSE(f.Controls.Checked("CheckBox11"));
        EXPECT_FALSE(f.Controls.Enabled("CheckBox11"));
        FormClose(f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(SimommLayers, ApplyWithoutTheOptionsWindowOnlyBuildsTheList) {
    Atoms(3);
    SimommLayersForm form(Env());
    form.Button2Click();  // all high
    EXPECT_EQ(w.mol.SimommLayer, std::vector<std::string>(3, "H"));
    form.Button3Click();
    EXPECT_EQ(w.mol.SimommQmAtoms.Lines(), std::vector<std::string>{"1,2,3"});
}

TEST_F(SimommLayers, CancelRestoresTheLayersAndTheCloseBoxKeepsThem) {
    Atoms(4);
    w.mol.SimommLayer = {"H", "L", "H", "L"};
    {
        SimommLayersForm form(Env());
        // The letters change in several steps before Cancel, so getting H, L, H, L back needs a
        // copy taken on opening, not the undoing of one step.
        form.Button2Click();
        form.Button1Click();
        w.mol.SimommLayer[1] = "H";
        form.Controls.UserClick("Button4");
        EXPECT_EQ(w.mol.SimommLayer, (std::vector<std::string>{"H", "L", "H", "L"}));
        EXPECT_FALSE(layerMode);
    }
    SimommLayersForm form(Env());
    w.mol.SimommLayer[3] = "H";
    form.FormClose();
    EXPECT_EQ(w.mol.SimommLayer, (std::vector<std::string>{"H", "L", "H", "H"}));
    EXPECT_TRUE(w.mol.SimommQmAtoms.Empty());
    EXPECT_FALSE(form.LayerMode());
}

TEST_F(SimommLayers, AModelReplacedUnderTheWindowCancelsIt) {
    Atoms(4);
    SimommLayersForm form(Env());
    w.mol.SimommLayer[0] = "H";
    // The new model's build leaves its own layers; the window ends without touching them.
    Atoms(6);
    w.mol.SimommLayer[5] = "H";
    form.ModelRebuilt();
    EXPECT_TRUE(form.Closed);
    EXPECT_FALSE(layerMode);
    // Cancel on an ended window must not put the four old letters back over the new six.
    form.Button4Click();
    EXPECT_EQ(w.mol.SimommLayer[5], "H");
    EXPECT_EQ(w.mol.SimommLayer[0], "L");
    // Without the rebuild notice, a model of another size is noticed by the window's own buttons.
    Atoms(4);
    SimommLayersForm other(Env());
    Atoms(2);
    w.mol.SimommLayer = {"H", "H"};
    other.Button4Click();
    EXPECT_TRUE(other.Closed);
    EXPECT_EQ(w.mol.SimommLayer, (std::vector<std::string>{"H", "H"}));
}

TEST_F(SimommLayers, ClicksInTheViewAssignTheChosenLayer) {
    EditWorld e;
    e.mol.MaxAtmNum = 3;
    e.mol.SimommLayer.assign(3, "L");
    e.menu.FMOInput1.Enabled = true;
    // This form works on the molecule and menu of the edit world, so the clicks and the checks see
    // the same letters.
    SimommLayersForm form(SimommLayersEnv{e.mol, e.menu, jobs, layerMode, e.log});
    e.edit.picks.Form101 = &form;
    // Atom numbers start at 1, so a click on atom 2 changes the letter at index 1.
    auto click = [&](uint32_t atom) {
        EditContext ctx = e.Context();
        FeedPickReceivers(ctx, atom, true);
    };
    click(2);
    EXPECT_EQ(e.mol.SimommLayer, (std::vector<std::string>{"L", "H", "L"}));
    form.Controls.UserClick("RadioButton2");
    EXPECT_FALSE(form.Controls.Checked("RadioButton1"));
    click(2);
    click(9);  // no such atom
    EXPECT_EQ(e.mol.SimommLayer, (std::vector<std::string>(3, "L")));
    form.Controls.UserClick("RadioButton1");
    form.FormClose();
    click(1);  // the mode has ended
    EXPECT_EQ(e.mol.SimommLayer[0], "L");
}

}  // namespace
}  // namespace vexel::test
