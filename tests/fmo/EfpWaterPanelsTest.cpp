// "Load Water for EFP" and "Reset Water for EFP" (the button) on every FMO panel: the water list and the two
// captions everywhere; the 5.x panels also switch their "IEA" and "FMO/EFP" choices and keep the
// waters apart from "Use PCM / SMD", while the 4.1 panel, which has neither choice, leaves its
// "Use PCM" to its own rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fmo/FmoVersion.h"
#include "fmo/FragmentationEngine.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

class EfpWaterPanels : public FmoWorld {
protected:
    FmoFragmentationEngine engine;

    // Two waters as six HETATM records between records the loader passes over.
    static std::string TwoWatersFile() {
        const std::string path = (std::filesystem::current_path() / "water.pdb").string();
        std::ofstream(path, std::ios::binary)
            << "REMARK two waters\r\n"
               "HETATM    1  O   HOH A   1       0.000   0.000   0.000  1.00  0.00           O\r\n"
               "HETATM    2  H1  HOH A   1       0.957   0.000   0.000  1.00  0.00           H\r\n"
               "HETATM    3  H2  HOH A   1      -0.240   0.927   0.000  1.00  0.00           H\r\n"
               "TER\r\n"
               "HETATM    4  O   HOH A   2       3.000   0.000   0.000  1.00  0.00           O\r\n"
               "HETATM    5  H1  HOH A   2       3.957   0.000   0.000  1.00  0.00           H\r\n"
               "HETATM    6  H2  HOH A   2       2.760   0.927   0.000  1.00  0.00           H\r\n"
               "END\r\n";
        return path;
    }
};

TEST_F(EfpWaterPanels, LoadAndResetOnEveryPanel) {
    const struct {
        FmoGeneration version;
        bool efpChoices;  // the panel has "IEA" and "FMO/EFP", and the waters turn "Use PCM / SMD" off
    } cases[] = {
        {FmoGeneration::Fmo55, true},
        {FmoGeneration::Fmo54, true},
        {FmoGeneration::Fmo53, true},
        {FmoGeneration::Fmo41, false},
    };
    for (const auto& c : cases) {
        const FmoVersionTraits& row = FmoVersionRow(c.version);
        SCOPED_TRACE(row.Version);
        VersionPanel(row, engine);
        EXPECT_EQ(M().Has("CheckBox18"), c.efpChoices);
        EXPECT_EQ(M().Has("ComboBox32"), c.efpChoices);
        if (!c.efpChoices) {
            // "Use PCM" in use: PIEDA off opens it, a check opens the PCM details.
            Click("CheckBox2");
            Click("CheckBox8");
            ASSERT_TRUE(M().Checked("CheckBox8"));
            ASSERT_TRUE(M().Enabled("ComboBox1"));
        }
        // "Use PCM" and its details as they were before the waters came.
        const bool pcmChecked = M().Checked("CheckBox8"), pcmEnabled = M().Enabled("CheckBox8");
        const bool detailsEnabled = M().Enabled("ComboBox1");
        auto pcmAsBefore = [&] {
            EXPECT_EQ(M().Checked("CheckBox8"), pcmChecked);
            EXPECT_EQ(M().Enabled("CheckBox8"), pcmEnabled);
            EXPECT_EQ(M().Enabled("ComboBox1"), detailsEnabled);
        };

        w.prompts.AnswerOpen(TwoWatersFile());
        Click("Button21");
        ASSERT_FALSE(w.prompts.History().empty());
        EXPECT_EQ(w.prompts.History().back().Kind, "OpenFile");
        EXPECT_EQ(w.prompts.History().back().Text, "Load Solvent for FMO/EFP");
        EXPECT_EQ(w.prompts.History().back().Options.FilterIndex, 1);
        EXPECT_EQ(panel->EFPWaterList.Count(), 6);
        EXPECT_EQ(M().Text("Button21"), "Reset Water for EFP");
        EXPECT_EQ(M().Text("Label35"), "water.pdb");
        if (c.efpChoices) {
            EXPECT_TRUE(M().Enabled("CheckBox18"));
            EXPECT_TRUE(M().Enabled("ComboBox32"));
            EXPECT_EQ(M().ItemIndex("ComboBox32"), 0);
            EXPECT_FALSE(M().Checked("CheckBox8"));
            EXPECT_FALSE(M().Enabled("CheckBox8"));
            EXPECT_FALSE(M().Enabled("ComboBox1"));
        } else {
            pcmAsBefore();
        }

        // The next click resets without a dialog.
        const size_t asked = w.prompts.History().size();
        Click("Button21");
        EXPECT_EQ(w.prompts.History().size(), asked);
        EXPECT_TRUE(panel->EFPWaterList.Empty());
        EXPECT_EQ(M().Text("Button21"), "Load Water for EFP");
        EXPECT_EQ(M().Text("Label35"), "none");
        if (c.efpChoices) {
            EXPECT_FALSE(M().Checked("CheckBox18"));
            EXPECT_FALSE(M().Enabled("CheckBox18"));
            EXPECT_FALSE(M().Enabled("ComboBox32"));
            EXPECT_TRUE(M().Enabled("CheckBox8"));
            EXPECT_TRUE(M().Enabled("ComboBox1"));
        } else {
            pcmAsBefore();
        }
        EXPECT_TRUE(Messages().empty());
    }
}

}  // namespace
}  // namespace vexel::test
