// The input-option rules of the FMO 5.3 panel: one table of cases run on the 5.5 and the 5.3
// rows, the 5.5 results unchanged and the 5.3 ones differing where that level differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoOptionRules.h"
#include "fmo/FmoVersion.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace fmo53_rules {

// Builds panels for either version row and offers two ways to choose an item: through the user's
// path, which runs the rule, or through Code, which only sets the state a rule will find.
class FmoRules53Test : public FmoWorld {
protected:
    // Replaces the current panel, so anything still needed from the old one must be copied first.
    // The fixture's fmo state is not touched and is read again by the new panel.
    FmoPanel& PanelOf(FmoGeneration g) {
        FmoPanelEnv env = Env();
        env.version = &FmoVersionRow(g);
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    // A choice made by code: no rule runs.
    void Code(const char* list, const char* item) {
        const int i = M().IndexOfItem(list, item);
        // Ends only this helper when the item is missing; the calling test is marked failed but
        // carries on with the old selection.
        ASSERT_GE(i, 0) << list << " has no " << item;
        M().SetItemIndex(list, i);
    }
    bool Lists(const char* list, const char* item) {
        const std::vector<std::string>& items = M()[list].Items;
        return std::find(items.begin(), items.end(), item) != items.end();
    }
};

// Every choice of every control runs its rule on the 5.3 model without naming a control the
// model lacks (an unknown name throws), with one layer and two, with and without DFTB.
TEST_F(FmoRules53Test, NoRuleNamesAControlThe53PanelLacks) {
    for (bool two : {false, true}) {
        for (int dftb : {0, 1}) {
            fmo.FMO_TwoLayer = two;
            PanelOf(FmoGeneration::Fmo53);
            // Set without running the rule, so the sweep starts from a DFTB selection whose
            // consequences have not been applied to the other controls. The panel is new for each
            // combination, so index 0 and 1 do not affect each other.
            M().SetItemIndex("ComboBox34", dftb);
            int runs = 0;
            // Choices build up from control to control, so rules also meet combinations that no
            // single choice from the opening state would produce.
            for (const std::string& name : M().Names()) {
                const ControlState& c = M()[name];
                SCOPED_TRACE(name);
                if (c.Kind == ControlKind::List || c.Kind == ControlKind::RadioGroup) {
                    for (int i = 0; i < static_cast<int>(c.Items.size()); ++i, ++runs)
                        EXPECT_NO_THROW(M().UserSelectItem(name, i));
                } else if (c.Kind == ControlKind::CheckBox) {
                    // Clicked twice to run the rule for both directions of the box.
                    for (int k = 0; k < 2; ++k, ++runs) EXPECT_NO_THROW(M().UserClick(name));
                }
            }
            // The count starts at zero for each of the four combinations, so none of them can pass
            // by finding nothing to run.
            EXPECT_GT(runs, 100);
        }
    }
}

// What the 5.3 panel shows when it opens, against the 5.5 one.
TEST_F(FmoRules53Test, OpeningStatesOfTheOptionColumn) {
    PanelOf(FmoGeneration::Fmo55);
    EXPECT_TRUE(Lists("ComboBox15", "CAMB3LYP"));
    EXPECT_TRUE(M().Checked("CheckBox21"));
    // Kept as a copy, because the 5.5 panel is replaced before the comparison below.
    const std::string pieda55 = M().Text("CheckBox2");

    PanelOf(FmoGeneration::Fmo53);
    EXPECT_FALSE(Lists("ComboBox15", "CAMB3LYP"));
    EXPECT_EQ(M()["ComboBox18"].Items, (std::vector<std::string>{"None", "Grimme, v2", "Grimme, v3", "Grimme, v4", "3c"}));
    EXPECT_EQ(M()["ComboBox22"].Items, (std::vector<std::string>{"None", "CIS", "TDDFT"}));
    // Nothing is selected, yet the text reads "C-PCM": the shown text is held apart from the
    // selection, so code for this version cannot rely on the index to learn the type.
    EXPECT_EQ(M().ItemIndex("ComboBox2"), -1);
    EXPECT_EQ(M().Text("ComboBox2"), "C-PCM");
    EXPECT_EQ(M().Text("ComboBox31"), "NVE");
    EXPECT_FALSE(M().Checked("CheckBox21"));
    EXPECT_EQ(M().Text("CheckBox2"), "PIEDA ");
    EXPECT_NE(pieda55, "PIEDA ");
    // Has is used because addressing an unknown control by name throws. Any rule shared between
    // versions needs the same question before it touches one of these.
    for (const char* absent : {"ComboBox36", "CheckBox23", "CheckBox24", "CheckBox27", "CheckBox28", "ComboBox41",
                               "ComboBox42"})
        EXPECT_FALSE(M().Has(absent)) << absent;
}

// One table over both rows: the action, then what the 5.5 and the 5.3 panels show.
TEST_F(FmoRules53Test, RulesOnBothRows) {
    struct Case {
        const char* name;
        bool twoLayers;
        std::function<void()> act;
        // Reduces the panel to one string, so that one comparison covers several controls.
        // std::to_string turns a bool into 1 or 0, so "11" means both are on and "2 0" means the
        // text "2" and a disabled control.
        std::function<std::string()> shown;
        std::string on55, on53;
    };
    // Returns a function that reads the control only when called, after the action. Reading it
    // here would take the text from no panel or from the wrong one, as the table is built before
    // the loop creates the panels.
    const auto text = [this](const char* c) { return [this, c] { return M().Text(c); }; };
    const std::vector<Case> cases = {
        {"RUNTYP GRADIENT after an amide cut is refused on 5.5 only", false,
         [this] {
             fmo.ConventionalPeptideCut = true;
             // On 5.5 the pick is undone, which leaves ENERGY and one message; on 5.3 GRADIENT
             // stays and nothing is said.
             Pick("ComboBox3", "GRADIENT");
         },
         [this] { return M().Text("ComboBox3") + " " + std::to_string(Messages().size()); }, "ENERGY 1",
         "GRADIENT 0"},
        {"OPTIMIZE asks for the exact gradient on 5.5 only", false, [this] { Pick("ComboBox3", "OPTIMIZE"); },
         text("ComboBox26"), "Exact", "Standard"},
        {"OPTIMIZE offers the optimizer and FDD on both", false, [this] { Pick("ComboBox3", "OPTIMIZE"); },
         [this] { return std::to_string(M().Enabled("RadioGroup3")) + std::to_string(M().Enabled("CheckBox20")); },
         "11", "11"},
        {"a high-layer STO-3G resets the first layer's diffuse choice on 5.5, the high layer's on 5.3", true,
         [this] {
             // Both diffuse choices are put in place without their rules, so that only the STO-3G
             // pick can change them and the reset shows which layer it hits.
             Code("ComboBox28", "Carboxylate");
             Code("ComboBox33", "Carboxylate");
             Pick("ComboBox14", "STO-3G");
         },
         [this] { return M().Text("ComboBox28") + "/" + M().Text("ComboBox33"); }, "None/Carboxylate",
         "Carboxylate/None"},
        {"diffuse on all atoms with auxiliary polarization keeps HOP on 5.5; 5.3 always takes AFO", false,
         [this] {
             Code("ComboBox5", "6-31G**");
             // Only the 5.5 panel has this box, so the 5.3 run must skip it.
             if (M().Has("CheckBox24")) M().SetChecked("CheckBox24", true);
             Pick("ComboBox28", "All Atoms");
         },
         text("RadioGroup5"), "HOP", "AFO"},
        {"another dispersion selects 3-21G on 5.3", false,
         [this] {
             // A basis other than the opening "3-21G" is set first; otherwise a rule that selects
             // 3-21G would leave no visible trace.
             Code("ComboBox5", "6-31G*");
             M().UserSelectItem("ComboBox18", 1);  // "D2" on 5.5, "Grimme, v2" on 5.3
         },
         text("ComboBox5"), "6-31G*", "3-21G"},
        {"HF-3c selects 3c", false, [this] { Pick("ComboBox5", "HF-3c"); }, text("ComboBox18"), "3c", "3c"},
        {"a DFTB set turns 3c into UFF", false,
         [this] {
             Pick("ComboBox5", "HF-3c");
             // Index 1 is the first real parameter set after "None". Choosing it replaces the last
             // dispersion item, 3c, by UFF and disables the basis list, hence "UFF 0".
             M().UserSelectItem("ComboBox34", 1);
         },
         [this] { return M()["ComboBox18"].Items.back() + " " + std::to_string(M().Enabled("ComboBox5")); }, "UFF 0",
         "UFF 0"},
        {"UFF with a DFTB set selects 3-21G on 5.3", false,
         [this] {
             Code("ComboBox5", "6-31G*");
             M().UserSelectItem("ComboBox34", 1);
             Pick("ComboBox18", "UFF");
         },
         text("ComboBox5"), "6-31G*", "3-21G"},
        {"three-body takes PIEDA away on 5.3", false,
         [this] {
             // Checked by code so that the row does not depend on how each version opens; the 5.5
             // panel then keeps it and the 5.3 panel clears and disables it.
             M().SetChecked("CheckBox2", true);
             Pick("RadioGroup1", "3");
         },
         [this] { return std::to_string(M().Checked("CheckBox2")) + std::to_string(M().Enabled("CheckBox2")); }, "11",
         "00"},
        {"MCSCF and heavy-atom diffuse at once settle once: 2 on 5.5, 3 on 5.3", false,
         [this] {
             Pick("RadioGroup1", "3");
             // MCSCF and the heavy-atom choice are set without their rules, so the final pick of
             // "2" is the one step that meets both at once. On 5.5 the pick stands, while 5.3 goes
             // back to "3" and keeps ComboBox6 enabled.
             Code("ComboBox4", "MCSCF");
             Code("ComboBox28", "Heavy Atoms");
             Pick("RadioGroup1", "2");
         },
         [this] { return M().Text("RadioGroup1") + " " + std::to_string(M().Enabled("ComboBox6")); }, "2 0", "3 1"},
        {"MCSCF chosen while the diffuse choice is on heavy atoms", false,
         [this] {
             Pick("RadioGroup1", "3");
             Code("ComboBox28", "Heavy Atoms");
             // Here MCSCF is a real pick, so its own rule runs with the heavy-atom choice already
             // in place. It moves 5.5 from "3" to "2" and leaves 5.3 at "3".
             Pick("ComboBox4", "MCSCF");
         },
         text("RadioGroup1"), "2", "3"},
        {"Use PCM with C-SMD leaves the PCM choices to the model", false,
         [this] {
             // Set by code, so the C-SMD rule that would disable the two lists has not run. The
             // click must then leave them as they are, which gives "11".
             Code("ComboBox2", "C-SMD");
             Click("CheckBox8");
         },
         [this] { return std::to_string(M().Enabled("ComboBox7")) + std::to_string(M().Enabled("ComboBox11")); },
         "11", "11"},
        {"a TYPE typed over C-SMD frees the PCM choices on 5.3 only", false,
         [this] {
             Pick("ComboBox2", "C-SMD");
             // The pick before this disabled both lists. Typing a text that is no longer "C-SMD"
             // enables them again on 5.3, while 5.5 leaves them disabled.
             M().UserSetText("ComboBox2", "C-SM");
         },
         [this] { return std::to_string(M().Enabled("ComboBox7")) + std::to_string(M().Enabled("ComboBox11")); },
         "00", "11"},
        {"FDD without an active fragment warns on both", false,
         [this] {
             // FDD starts disabled and OPTIMIZE enables it, so this pick has to come before the
             // click.
             Pick("ComboBox3", "OPTIMIZE");
             Click("CheckBox20");
         },
         [this] { return Messages().empty() ? std::string() : Messages().back(); },
         "WARNING: No Active Fragment is defined.", "WARNING: No Active Fragment is defined."},
    };
    for (const Case& c : cases) {
        for (FmoGeneration g : {FmoGeneration::Fmo55, FmoGeneration::Fmo53}) {
            SCOPED_TRACE(std::string(c.name) + (g == FmoGeneration::Fmo53 ? " (5.3)" : " (5.5)"));
            // Undoes flags that an action set, such as ConventionalPeptideCut in the first row,
            // which would otherwise influence all later rows.
            fmo = FmoState{};
            fmo.FMO_TwoLayer = c.twoLayers;
            // Starts each run with an empty message list. The first row needs this: its 5.5 run
            // leaves one message and the 5.3 run right after expects zero.
            w.prompts = ScriptedPrompts{};
            // Built after the layer flag is set and before the action, since the act and shown
            // functions work on whichever panel is current.
            PanelOf(g);
            c.act();
            EXPECT_EQ(c.shown(), g == FmoGeneration::Fmo53 ? c.on53 : c.on55);
        }
    }
}

}  // namespace fmo53_rules
}  // namespace vexel::test
