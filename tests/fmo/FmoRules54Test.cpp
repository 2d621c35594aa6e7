// The input-option rules of the FMO 5.4 panel: the shared rules without their 5.5-only steps,
// and the 5.4 variants of RUNTYP, n-Body, dispersion and DFTB.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoOptionRules.h"
#include "fmo/FmoVersion.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace fmo54_rules {

class FmoRules54Test : public FmoWorld {
protected:
    FmoPanel& PanelOf(FmoGeneration g) {
        FmoPanelEnv env = Env();
        env.version = &FmoVersionRow(g);
        panel = std::make_unique<FmoPanel>(std::move(env));
        return *panel;
    }
    void Code(const char* list, const char* item) {
        const int i = M().IndexOfItem(list, item);
        ASSERT_GE(i, 0) << list << " has no " << item;
        M().SetItemIndex(list, i);
    }
};

// Every choice of every control runs its rule on the 5.4 model without naming a control the
// model lacks (an unknown name throws), with one layer and two, with and without DFTB.
TEST_F(FmoRules54Test, NoRuleNamesAControlThe54PanelLacks) {
    for (bool two : {false, true}) {
        for (int dftb : {0, 1}) {
            fmo.FMO_TwoLayer = two;
            PanelOf(FmoGeneration::Fmo54);
            M().SetItemIndex("ComboBox34", dftb);
            int runs = 0;
            for (const std::string& name : M().Names()) {
                const ControlState& c = M()[name];
                SCOPED_TRACE(name);
                if (c.Kind == ControlKind::List || c.Kind == ControlKind::RadioGroup) {
                    for (int i = 0; i < static_cast<int>(c.Items.size()); ++i, ++runs)
                        EXPECT_NO_THROW(M().UserSelectItem(name, i));
                } else if (c.Kind == ControlKind::CheckBox) {
                    for (int k = 0; k < 2; ++k, ++runs) EXPECT_NO_THROW(M().UserClick(name));
                }
            }
            EXPECT_GT(runs, 100);
        }
    }
}

TEST_F(FmoRules54Test, RunTypeDrivesScreeningAndLeaves55StepsOut) {
    PanelOf(FmoGeneration::Fmo54);
    Pick("ComboBox3", "GRADIENT");
    EXPECT_FALSE(M().Enabled("ComboBox36"));
    EXPECT_EQ(M().Text("ComboBox36"), "Local");
    EXPECT_EQ(M().Text("ComboBox7"), "0");
    Code("ComboBox36", "Partial");
    Pick("ComboBox3", "ENERGY");
    EXPECT_TRUE(M().Enabled("ComboBox36"));
    EXPECT_EQ(M().Text("ComboBox36"), "Local");
    // No exact-gradient step: OPTIMIZE keeps "Standard".
    Pick("ComboBox3", "OPTIMIZE");
    EXPECT_EQ(M().Text("ComboBox26"), "Standard");
    EXPECT_TRUE(M().Enabled("CheckBox20"));
    // A run type other than ENERGY unchecks PCM before the TDDFT step looks at it.
    Pick("ComboBox3", "ENERGY");
    Code("ComboBox22", "TDDFT");
    M().SetChecked("CheckBox8", true);
    Pick("ComboBox3", "GRADIENT");
    EXPECT_FALSE(M().Checked("CheckBox8"));
    EXPECT_EQ(M().Text("ComboBox3"), "GRADIENT");
}

TEST_F(FmoRules54Test, ThreeBodyTakesPiedaAwayAndWinsOverMcscf) {
    for (FmoGeneration g : {FmoGeneration::Fmo55, FmoGeneration::Fmo54}) {
        SCOPED_TRACE(g == FmoGeneration::Fmo54 ? "5.4" : "5.5");
        PanelOf(g);
        M().SetChecked("CheckBox2", true);
        Pick("RadioGroup1", "3");
        EXPECT_TRUE(M().Enabled("ComboBox6"));
        EXPECT_EQ(M().Checked("CheckBox2"), g == FmoGeneration::Fmo55);
        // MCSCF and diffuse functions on heavy atoms at once.
        Code("ComboBox4", "MCSCF");
        Code("ComboBox28", "Heavy Atoms");
        Pick("RadioGroup1", "2");
        EXPECT_EQ(M().Text("RadioGroup1"), g == FmoGeneration::Fmo54 ? "3" : "2");
    }
}

TEST_F(FmoRules54Test, DispersionChoosesTheBasisSet) {
    struct Case {
        const char* dispersion;
        const char* basis;
    };
    for (const Case c : {Case{"Grimme, v2", "3-21G"}, Case{"None", "3-21G"}, Case{"3c", "HF-3c"}}) {
        PanelOf(FmoGeneration::Fmo54);
        Code("ComboBox5", "6-31G*");
        Pick("ComboBox18", c.dispersion);
        EXPECT_EQ(M().Text("ComboBox5"), c.basis) << c.dispersion;
    }
    // Correlation resets the dispersion and leaves the basis set.
    PanelOf(FmoGeneration::Fmo54);
    Code("ComboBox5", "6-31G*");
    Code("ComboBox21", "MP2");
    Pick("ComboBox18", "Grimme, v3");
    EXPECT_EQ(M().Text("ComboBox18"), "None");
    EXPECT_EQ(M().Text("ComboBox5"), "6-31G*");
    // A basis set other than HF-3c resets the dispersion; HF-3c chooses "3c".
    Pick("ComboBox5", "HF-3c");
    EXPECT_EQ(M().Text("ComboBox18"), "3c");
}

TEST_F(FmoRules54Test, DftbRunsTheCompatibilityCheckAlone) {
    PanelOf(FmoGeneration::Fmo54);
    Pick("ComboBox15", "B3LYP");
    Pick("ComboBox34", "3OB-3-1");
    EXPECT_FALSE(M().Enabled("ComboBox5"));
    EXPECT_EQ(M().Text("ComboBox15"), "None");
    EXPECT_EQ(M()["ComboBox18"].Items.back(), "UFF");
    Pick("ComboBox18", "UFF");
    EXPECT_EQ(M().Text("ComboBox5"), "3-21G");
    Pick("ComboBox34", "None");
    EXPECT_TRUE(M().Enabled("ComboBox5"));
    EXPECT_EQ(M()["ComboBox18"].Items.back(), "3c");
    EXPECT_EQ(M().Text("RadioGroup5"), "HOP");
}

}  // namespace fmo54_rules
}  // namespace vexel::test
