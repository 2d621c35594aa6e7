// The ONIOM layers window: link atoms by layer, Apply, Cancel and the close box, a rebuild under
// the window, the layer count, and what the job file makes of them.
#include "jobs/OniomLayers.h"

#include <gtest/gtest.h>

#include "edit/EditContext.h"
#include "tests/jobs/GaussianWorld.h"

namespace vexel::test {
namespace {

using OniomLines = std::vector<std::string>;

class OniomLayersTest : public GaussianWorld {
protected:
    OniomLayersEnv Env() { return OniomLayersEnv{w.mol, gauss, layerMode, w.log, [this] { ++paints; }}; }
    GaussianJobFile Write() {
        GaussianJobFileOptions o;
        o.Route = TStringList{"# ONIOM(B3LYP/6-31G(d):UFF)"};
        o.Charge = "0";
        o.Multiplicity = "1";
        return BuildGaussianJobFile(w.mol, w.session, gauss, o);
    }
    bool layerMode = false;
    int paints = 0;
};

TEST_F(OniomLayersTest, LinkAtomsPointAtTheLastHigherLayerPartner) {
    LoadSmallModel();  // 1-2, 1-5, 2-3, 2-6, 3-4; 7 alone
    struct Case {
        const char* name;
        OniomLines layers, links;
    };
    const std::vector<Case> cases = {
        {"low atom with a medium and a high partner", {"L", "M", "L", "L", "L", "H", "L"},
         {"2", "6", "2", "", "", "", ""}},
        {"medium atom bonded to low atoms only", {"L", "M", "L", "L", "L", "L", "L"}, {"2", "", "2", "", "", "2", ""}},
        {"high atoms never", {"H", "H", "H", "H", "H", "H", "H"}, {"", "", "", "", "", "", ""}},
        {"low partner of a low atom", {"L", "L", "L", "L", "L", "L", "L"}, {"", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.mol.ONIOMLayer = c.layers;
        EXPECT_EQ(FindLinkToAtoms(w.mol), c.links);
    }
}

TEST_F(OniomLayersTest, ApplyCancelAndTheCloseBox) {
    LoadSmallModel();
    gauss.GaussCharge1 = "2";
    {
        OniomLayersForm form(Env());
        EXPECT_TRUE(layerMode);
        EXPECT_EQ(form.Controls.Text("ComboBox1"), "2");
        EXPECT_FALSE(form.Controls.Enabled("RadioButton2"));
        EXPECT_FALSE(form.Controls.Enabled("ComboBox2"));
        form.Controls.UserClick("Button4");  // all High
        form.Controls.UserSetText("ComboBox1", "-1");
        form.Controls.UserClick("Button1");
        EXPECT_FALSE(layerMode);
        EXPECT_TRUE(form.Closed);
    }
    // Every entry empty, but the list belongs to the model: the writer takes the ONIOM form.
    EXPECT_EQ(w.mol.ONIOMLinkTo, OniomLines(7, ""));
    EXPECT_TRUE(Write().Warnings.empty());
    EXPECT_EQ(gauss.GaussCharge1, "-1");
    {
        OniomLayersForm form(Env());
        form.Controls.UserClick("Button3");  // all Low
        form.Controls.UserClick("CheckBox1");
        EXPECT_TRUE(gauss.IsONIOM3Layer);
        form.Controls.UserSetText("ComboBox1", "5");
        form.Controls.UserClick("Button2");  // Cancel
    }
    EXPECT_EQ(w.mol.ONIOMLayer, OniomLines(7, "H"));
    EXPECT_EQ(gauss.GaussCharge1, "-1");
    EXPECT_FALSE(gauss.IsONIOM3Layer);
    {
        // The close box keeps the clicked layers and builds no links.
        OniomLayersForm form(Env());
        form.Controls.UserClick("Button3");
        form.FormClose();
        EXPECT_FALSE(layerMode);
    }
    EXPECT_EQ(w.mol.ONIOMLayer, OniomLines(7, "L"));
    EXPECT_EQ(w.mol.ONIOMLinkTo, OniomLines(7, ""));
}

// A rebuild puts every atom back into the Low layer; the link atoms found for the layers before
// would name partners of layers that are gone, so they go too and the writer warns.
TEST_F(OniomLayersTest, RebuildEmptiesTheLinkAtomsAndCancelsTheWindow) {
    LoadSmallModel();
    w.mol.ONIOMLayer = {"H", "H", "L", "L", "L", "L", "L"};
    w.mol.ONIOMLinkTo = FindLinkToAtoms(w.mol);
    OniomLayersForm form(Env());
    LoadSmallModel();  // the same molecule with the same number of atoms
    EXPECT_EQ(w.mol.ONIOMLayer, OniomLines(7, "L"));
    EXPECT_TRUE(w.mol.ONIOMLinkTo.empty());
    EXPECT_EQ(Write().Warnings, OniomLines{kOniomLinkWarning});
    form.ModelRebuilt();
    EXPECT_TRUE(form.Closed);
    EXPECT_FALSE(layerMode);
    form.Controls.UserClick("Button2");  // a late Cancel restores nothing
    EXPECT_EQ(w.mol.ONIOMLayer, OniomLines(7, "L"));
}

TEST_F(OniomLayersTest, TwoLayerFileKeepsMediumAtomsAfterUncheckingThreeLayers) {
    LoadSmallModel();
    gauss.IsONIOM3Layer = true;
    OniomLayersForm form(Env());
    EXPECT_TRUE(form.Controls.Enabled("RadioButton2"));
    form.Controls.UserClick("RadioButton2");
    EXPECT_EQ(form.CheckedLayer(), LayerChoice::Medium);
    w.mol.ONIOMLayer[1] = "M";  // as a click through the pick receivers sets it
    w.mol.ONIOMLayer[0] = "H";
    form.Controls.UserClick("CheckBox1");
    EXPECT_FALSE(gauss.IsONIOM3Layer);
    EXPECT_FALSE(form.Controls.Enabled("ComboBox5"));
    form.Controls.UserClick("Button1");
    const GaussianJobFile file = Write();
    const int first = file.Lines.IndexOf("0  1   0  1   0  1") + 1;
    ASSERT_GT(first, 0);
    EXPECT_EQ(file.Lines[first].substr(53), "  H");
    EXPECT_EQ(file.Lines[first + 1].substr(53), "  M  H      1");
    EXPECT_EQ(file.Lines[first + 2].substr(53), "  L  H      2");
}

}  // namespace
}  // namespace vexel::test
