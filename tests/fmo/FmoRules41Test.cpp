// The input-option rules of the FMO 4.1 panel, each on its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoOptionRules.h"
#include "fmo/FmoVersion.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace fmo41_rules {

// Runs every test on a panel built from the Fmo41 version row. M is made public here because the
// rule table's lambdas reach it through a FmoRules41Test reference, and C++ does not let the
// derived class that TEST_F generates use a protected member through a reference to its base.
class FmoRules41Test : public FmoWorld {
public:
    using FmoWorld::M;
    // The version row must be in the environment before construction, as it decides which controls
    // and items the panel gets. Each call replaces the previous panel, so earlier choices are
    // gone, while the fixture's fmo state stays as it was.
    FmoPanel& Panel41() {
        FmoPanelEnv env = Env();
        env.version = &FmoVersionRow(FmoGeneration::Fmo41);
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    // The user's choice: the rule runs.
    void User(const char* list, const char* item) {
        // Items are looked up by their text, so the tests do not depend on positions, which differ
        // between versions.
        const int i = M().IndexOfItem(list, item);
        // A missing item ends only this helper, not the calling test. The test is marked failed
        // and continues without the choice, so later failures in it may just be a consequence.
        ASSERT_GE(i, 0) << list << " has no " << item;
        M().UserSelectItem(list, i);
    }
};

TEST_F(FmoRules41Test, NoRuleNamesAControlThe41PanelLacks) {
    for (bool two : {false, true}) {
        // Set before the panel is built, so that the second pass opens it with two layers.
        fmo.FMO_TwoLayer = two;
        Panel41();
        int runs = 0;
        // The panel is not rebuilt between controls, so each rule runs on whatever state the
        // earlier choices left behind, not only on the opening state.
        for (const std::string& name : M().Names()) {
            const ControlState& c = M()[name];
            SCOPED_TRACE(name);
            if (c.Kind == ControlKind::List || c.Kind == ControlKind::RadioGroup) {
                for (int i = 0; i < static_cast<int>(c.Items.size()); ++i, ++runs) EXPECT_NO_THROW(M().UserSelectItem(name, i));
            } else if (c.Kind == ControlKind::CheckBox) {
                // Two clicks, so that the rule is run for both directions of the box.
                for (int k = 0; k < 2; ++k, ++runs) EXPECT_NO_THROW(M().UserClick(name));
            }
        }
        // Guards against an empty pass: if the loop found no lists or boxes, nothing could throw
        // and the test would prove nothing.
        EXPECT_GT(runs, 50);
    }
}

TEST_F(FmoRules41Test, OpeningStates) {
    Panel41();
    EXPECT_EQ(M()["ComboBox3"].Items, (std::vector<std::string>{"ENERGY", "GRADIENT", "OPTIMIZE"}));
    EXPECT_EQ(M()["ComboBox4"].Items, (std::vector<std::string>{"RHF", "DFT", "MP2"}));
    EXPECT_EQ(M()["ComboBox13"].Items, (std::vector<std::string>{"RHF", "DFT", "MP2"}));
    EXPECT_EQ(M()["ComboBox5"].Items.size(), 7u);
    // Item texts are compared exactly, and this version writes "none" in lower case where the 5.3
    // list has "None".
    EXPECT_EQ(M()["ComboBox18"].Items, (std::vector<std::string>{"none", "Grimme, v2", "Grimme, v3"}));
    EXPECT_EQ(M()["ComboBox17"].Items, (std::vector<std::string>{"Lebedev", "SG1"}));
    EXPECT_FALSE(M().Enabled("ComboBox15"));
    EXPECT_TRUE(M().Checked("CheckBox2"));
    EXPECT_EQ(M().Text("CheckBox2"), "PIEDA ");
    // PCM is closed while PIEDA is checked, which is the opening state here; the row that switches
    // PIEDA off further down shows it opening.
    EXPECT_FALSE(M().Enabled("CheckBox8"));
    EXPECT_EQ(M().Text("ComboBox10"), "PCM[1(2)]");
    // A control name does not mean the same option in every version: the default panel shows
    // CheckBox17 as "EFMO". The trailing blank is part of the caption.
    EXPECT_EQ(M().Text("CheckBox17"), "Add Diffuse Functions on Carboxylate ");
}

// One rule a row: the user's change and what it leaves on the panel.
TEST_F(FmoRules41Test, EachRule) {
    struct Case {
        const char* what;
        // Both functions receive the fixture as an argument, so the lambdas capture nothing; act
        // makes the choices and check reads the panel afterwards.
        std::function<void(FmoRules41Test&)> act;
        std::function<void(FmoRules41Test&)> check;
    };
    const std::vector<Case> cases = {
        {"DFT unchecks PIEDA and enables the functional", [](FmoRules41Test& t) { t.User("ComboBox4", "DFT"); },
         [](FmoRules41Test& t) {
             EXPECT_FALSE(t.M().Checked("CheckBox2"));
             EXPECT_FALSE(t.M().Enabled("CheckBox2"));
             EXPECT_TRUE(t.M().Enabled("ComboBox15"));
             EXPECT_TRUE(t.M().Enabled("ComboBox17"));
             EXPECT_TRUE(t.M().Enabled("CheckBox13"));
         }},
        {"back to RHF", [](FmoRules41Test& t) { t.User("ComboBox4", "DFT"); t.User("ComboBox4", "RHF"); },
         [](FmoRules41Test& t) {
             EXPECT_TRUE(t.M().Enabled("CheckBox2"));
             EXPECT_FALSE(t.M().Enabled("ComboBox15"));
             EXPECT_FALSE(t.M().Enabled("ComboBox17"));
             // PCM was disabled when the panel opened. The detour through DFT unchecked PIEDA, and
             // returning to RHF leaves PCM open.
             EXPECT_TRUE(t.M().Enabled("CheckBox8"));
         }},
        {"ICOMP falls back to 0 outside ENERGY",
         [](FmoRules41Test& t) { t.User("ComboBox3", "GRADIENT"); t.User("ComboBox7", "1"); },
         [](FmoRules41Test& t) {
             // The choice of "1" is made and then taken back by its own rule, because GRADIENT was
             // already selected. The next row makes the same choice under ENERGY, where it stays.
             EXPECT_EQ(t.M().Text("ComboBox7"), "0");
             EXPECT_FALSE(t.M().Checked("CheckBox2"));
             EXPECT_FALSE(t.M().Enabled("CheckBox2"));
         }},
        {"ICOMP stays in ENERGY", [](FmoRules41Test& t) { t.User("ComboBox7", "1"); },
         [](FmoRules41Test& t) { EXPECT_EQ(t.M().Text("ComboBox7"), "1"); }},
        {"MP2 sends the dispersion back", [](FmoRules41Test& t) { t.User("ComboBox4", "MP2"); t.User("ComboBox18", "Grimme, v2"); },
         [](FmoRules41Test& t) { EXPECT_EQ(t.M().Text("ComboBox18"), "none"); }},
        {"RHF keeps the dispersion", [](FmoRules41Test& t) { t.User("ComboBox18", "Grimme, v3"); },
         [](FmoRules41Test& t) { EXPECT_EQ(t.M().Text("ComboBox18"), "Grimme, v3"); }},
        {"STO-3G drops the carboxylate box", [](FmoRules41Test& t) { t.User("ComboBox5", "STO-3G"); },
         [](FmoRules41Test& t) {
             // The box is cleared as well as disabled, so that an option which cannot be changed
             // does not remain switched on.
             EXPECT_FALSE(t.M().Checked("CheckBox17"));
             EXPECT_FALSE(t.M().Enabled("CheckBox17"));
         }},
        {"6-31G* brings it back", [](FmoRules41Test& t) { t.User("ComboBox5", "STO-3G"); t.User("ComboBox5", "6-31G*"); },
         [](FmoRules41Test& t) { EXPECT_TRUE(t.M().Checked("CheckBox17")); }},
        {"DFT outside ENERGY disables PCM",
         [](FmoRules41Test& t) { t.User("ComboBox4", "DFT"); t.User("ComboBox3", "GRADIENT"); },
         [](FmoRules41Test& t) {
             // It takes both choices to close PCM: the row further down with RHF and GRADIENT
             // keeps it open.
             EXPECT_FALSE(t.M().Enabled("CheckBox8"));
             EXPECT_FALSE(t.M().Enabled("ComboBox1"));
         }},
        {"MP2 outside ENERGY disables PCM",
         [](FmoRules41Test& t) { t.User("ComboBox4", "MP2"); t.User("ComboBox3", "GRADIENT"); },
         [](FmoRules41Test& t) {
             EXPECT_FALSE(t.M().Enabled("CheckBox8"));
             EXPECT_FALSE(t.M().Checked("CheckBox8"));
         }},
        {"RHF outside ENERGY keeps PCM open", [](FmoRules41Test& t) { t.User("ComboBox3", "GRADIENT"); },
         [](FmoRules41Test& t) { EXPECT_TRUE(t.M().Enabled("CheckBox8")); }},
        {"RUNTYP OPTIMIZE enables the method", [](FmoRules41Test& t) { t.User("ComboBox3", "OPTIMIZE"); },
         [](FmoRules41Test& t) { EXPECT_TRUE(t.M().Enabled("RadioGroup3")); }},
        {"three-body", [](FmoRules41Test& t) { t.User("RadioGroup1", "3"); },
         [](FmoRules41Test& t) {
             EXPECT_TRUE(t.M().Enabled("ComboBox6"));
             EXPECT_FALSE(t.M().Enabled("CheckBox2"));
         }},
        {"three-body, back to two under DFT", [](FmoRules41Test& t) {
             t.User("RadioGroup1", "3");
             t.User("ComboBox4", "DFT");
             t.User("RadioGroup1", "2");
         },
         [](FmoRules41Test& t) {
             EXPECT_TRUE(t.M().Enabled("ComboBox6"));
             // Going back to two-body does not free PIEDA by itself, since DFT, chosen in between,
             // also rules it out.
             EXPECT_FALSE(t.M().Enabled("CheckBox2"));
         }},
        {"PIEDA off opens PCM, PCM on enables its controls", [](FmoRules41Test& t) {
             // PIEDA opens checked, so this click clears it. It has to come first, because the PCM
             // box is disabled until then.
             t.M().UserClick("CheckBox2");
             t.M().UserClick("CheckBox8");
         },
         [](FmoRules41Test& t) {
             EXPECT_TRUE(t.M().Checked("CheckBox8"));
             EXPECT_TRUE(t.M().Enabled("ComboBox10"));
             EXPECT_TRUE(t.M().Enabled("CheckBox9"));
         }},
        {"AFO unchecks PIEDA and opens the bond model", [](FmoRules41Test& t) { t.User("RadioGroup5", "AFO"); },
         [](FmoRules41Test& t) {
             EXPECT_FALSE(t.M().Checked("CheckBox2"));
             EXPECT_FALSE(t.M().Enabled("CheckBox2"));
             EXPECT_TRUE(t.M().Enabled("RadioGroup6"));
             EXPECT_TRUE(t.M().Checked("CheckBox10"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new panel for each row keeps the rows independent, so they can be reordered or
        // extended freely.
        Panel41();
        c.act(*this);
        c.check(*this);
    }
}

TEST_F(FmoRules41Test, TwoLayerDispersionNeedsMp2InBoth) {
    fmo.FMO_TwoLayer = true;
    Panel41();
    User("ComboBox4", "MP2");
    // With one layer, MP2 alone sends this choice back to "none". With two layers it stays until
    // the second layer is MP2 too, so the rule has to run again when ComboBox13 changes.
    User("ComboBox18", "Grimme, v2");
    EXPECT_EQ(M().Text("ComboBox18"), "Grimme, v2");
    User("ComboBox13", "MP2");
    EXPECT_EQ(M().Text("ComboBox18"), "none");
}

TEST_F(FmoRules41Test, LargeModelStandardOptimizer) {
    // 2001 atoms without bonds make the model large enough for the standard optimizer to ask for
    // confirmation.
    BondedAtoms(std::vector<std::string>(2001, "H"), {});
    Panel41();
    User("ComboBox3", "OPTIMIZE");
    // Another method is chosen first, so that there is a previous choice for the refusal to return
    // to.
    User("RadioGroup3", "Conjugate Gradient");
    // The answer has to be queued before the selection, because the question is asked while the
    // rule runs.
    w.prompts.AnswerQuestion(false);
    User("RadioGroup3", "GAMESS Standard Optimizer");
    EXPECT_EQ(M().Text("RadioGroup3"), "Conjugate Gradient");
    EXPECT_FALSE(panel->StandardOptimizerAllowed);
}

}  // namespace fmo41_rules
}  // namespace vexel::test
