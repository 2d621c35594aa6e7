// A protein PDB file from loading to the fragments, through the panel's buttons as the user
// presses them.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoCommands.h"
#include "model/PdbLoader.h"
#include "platform/Text.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/FmoReferenceInput.h"

namespace vexel::test {
namespace {

class FragmentationRoad : public FmoWorld {
protected:
    FmoWindows windows;
    int shown = 0;

    // The file's text without its TER records (the panel refuses a model with a TER dummy).
    FmoPanel* LoadAndOpen(const std::string& text) {
        w.mol = Molecule{};
        std::ofstream("crambin.pdb") << text;
        w.mol.CurrentFileName = "crambin.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        FmoPanelEnv env = Env();
        env.picks = &picks;
        env.ShowFragments = [this] { ++shown; };
        ModelContext open = w.Context();
        return FMOInput1Click(open, windows, std::move(env));
    }
};

TEST_F(FragmentationRoad, CrambinFromTheButtonsToFortyThreeFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    FmoPanel* p = LoadAndOpen(WithoutTer(path));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    p->Controls.UserClick("Button7");
    ASSERT_TRUE(p->Controls.Enabled("Button4"));
    p->Controls.UserClick("Button4");
    EXPECT_TRUE(w.log.Contains("*** 45 Fractioning Points : Found"));
    ASSERT_TRUE(p->Controls.Enabled("Button3"));
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.session.NumFrag, 43);
    EXPECT_TRUE(w.log.Contains("*** Number of Fragment :  43"));
    EXPECT_TRUE(w.log.Contains("Find Group Member and Charge in Each Fragment : Done"));
    EXPECT_FALSE(w.log.Contains("is missing in FMO_Frag."));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(p->Controls.Enabled("Button8"));
    int charged = 0;
    for (int32_t q : fmo.FMO_Charge) charged += q != 0;
    EXPECT_EQ(charged, 3);
    EXPECT_EQ(fmo.FMO_Charge[9], 1);
    EXPECT_EQ(fmo.FMO_Charge[16], 1);
    EXPECT_EQ(fmo.FMO_Charge[42], -1);
}

// Tools that strip trailing blanks write the TER record as "TER": it ends the ATOM records as the
// six columns "TER   " do, so the residues stay and the cut is the same.
class TerFormsRoad : public FragmentationRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(TerFormsRoad, ABareTerRecordEndsTheChainAsThePaddedOneDoes) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    std::ifstream in(path);
    std::string text;
    for (std::string line; std::getline(in, line);) text += (line.rfind("TER", 0) == 0 ? GetParam() : line) + "\n";
    FmoPanel* p = LoadAndOpen(text);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    EXPECT_FALSE(w.log.Contains("##### Invalid PDB #####"));
    EXPECT_EQ(w.mol.ResSeqPDB.Count(), 46);
    EXPECT_EQ(w.mol.NumATOM, 643);
    p->Controls.UserClick("Button7");
    p->Controls.UserClick("Button4");
    EXPECT_TRUE(w.log.Contains("*** 45 Fractioning Points : Found"));
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.session.NumFrag, 43);
    EXPECT_EQ(fmo.FMO_Charge[42], -1);
}

INSTANTIATE_TEST_SUITE_P(PaddedAndBare, TerFormsRoad, ::testing::Values("TER   ", "TER"));

// Crambin whose hydrogens another tool added, its TER record without serial as the TER serial
// tool leaves it, read through the residue templates: GLU 23's first "1HG" (its second is HE2
// under that name) and ASP 43's "HO" are bonded within their residues, and the three disulfide
// bridges of its SSBOND records (it has no CONECT records) by distance, so no atom stands
// isolated, both acids are neutral as their protons say, and every fragment holds an even number
// of electrons for its charge: the fragments and charges of the same file read as HETATM records.
TEST_F(FragmentationRoad, HydrogensTheTemplatesDoNotNameStayInTheirFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    std::ifstream in(path);
    std::string text;
    for (std::string line; std::getline(in, line);) text += (line.rfind("TER", 0) == 0 ? "TER   " : line) + "\n";
    FmoPanel* p = LoadAndOpen(text);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    EXPECT_FALSE(w.log.Contains("##### Invalid PDB #####"));
    for (const std::string& e : w.log.Entries()) {
        EXPECT_EQ(e.rfind("No bond to atom #", 0), std::string::npos) << e;
        EXPECT_EQ(e.find(" : isolated atom"), std::string::npos) << e;
    }
    p->Controls.UserClick("Button7");
    p->Controls.UserClick("Button4");
    EXPECT_TRUE(w.log.Contains("*** 45 Fractioning Points : Found"));
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.session.NumFrag, 43);
    EXPECT_FALSE(w.log.Contains("### There is discrepancy between Electrons and Charge. ###"));
    const TStringList& electrons = p->Work.FragElectrons;
    ASSERT_GE(electrons.Count(), 43);
    int total = 0;
    for (int i = 0; i < 43; ++i) {
        const int n = StrToInt(electrons[i]);
        EXPECT_EQ((n - fmo.FMO_Charge[static_cast<size_t>(i)]) % 2, 0) << "fragment " << i + 1 << ": " << n;
        total += n;
    }
    // The fragments hold every atom's electrons, none left out, and one for each end of a cut bond.
    int atomic = 0;
    for (int i = 0; i < w.mol.MaxAtmNum; ++i) {
        const std::string& s = w.mol.AtomSymbol[static_cast<size_t>(i)];
        atomic += s == "H" ? 1 : s == "C" ? 6 : s == "N" ? 7 : s == "O" ? 8 : s == "S" ? 16 : 0;
    }
    EXPECT_EQ(total, atomic + 2 * 45);
    std::vector<std::pair<size_t, int32_t>> charged;  // fragment index, charge
    for (size_t i = 0; i < fmo.FMO_Charge.size(); ++i)
        if (fmo.FMO_Charge[i] != 0) charged.emplace_back(i, fmo.FMO_Charge[i]);
    EXPECT_EQ(charged, (std::vector<std::pair<size_t, int32_t>>{{9, 1}, {16, 1}, {42, -1}}));
}

}  // namespace
}  // namespace vexel::test
