// The electron parity check of the fragment definition.
#include "fmo/ElectronCheck.h"

#include <algorithm>

#include "tests/fmo/FmoWorld.h"

namespace vexel::test {
namespace {

class ElectronCheckTest : public FmoWorld {
protected:
    TStringList electrons;
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool Check() {
        FmoFragmentation f = Frag();
        CountFragmentElectrons(f, electrons);
        return CheckElectronParity(f, electrons, w.log);
    }
};

TEST_F(ElectronCheckTest, CountsAtomicNumbersAndOneElectronPerCutEnd) {
    // Fragment 1: C-H3 with the cut end at atom 1 (6 + 3 + 1 = 10); fragment 2: C(=O)H with
    // the other end (6 + 8 + 1 + 1 = 16); fragment 3 a hydroxyl radical (9, odd).
    Atoms({"C", "H", "H", "H", "C", "O", "H", "O", "H"});
    w.mol.FMO_Frag = {{1, 2, 3, 4}, {5, 6, 7}, {8, 9}};
    w.session.NumFrag = 3;
    fmo.FMO_Charge = {0, 0, 0};
    fmo.List_A = {"1"};
    fmo.List_B = {"5"};
    EXPECT_FALSE(Check());
    EXPECT_EQ(electrons.Lines(), (std::vector<std::string>{"10", "16", "9"}));
    EXPECT_TRUE(Logged("Fragment  #3  :  [ 9 Electrons ] Charge=0 Multiplicity=1"));
    EXPECT_FALSE(Logged("Fragment  #1  :  [ 10 Electrons ] Charge=0 Multiplicity=1"));
    EXPECT_TRUE(Logged("### There is discrepancy between Electrons and Charge. ###"));
    EXPECT_EQ(w.log.Lines().back(), "Find Group Member and Charge in Each Fragment : Done");
}

// Initial fractioning points join domains; they carry no electron of a cut bond.
TEST_F(ElectronCheckTest, InitialPointsAddNoElectronAndChargesBalance) {
    Atoms({"O", "H", "H", "N", "H", "H", "H", "H"});
    w.mol.FMO_Frag = {{1, 2, 3}, {4, 5, 6, 7, 8}};
    w.session.NumFrag = 2;
    fmo.FMO_Charge = {0, 1};  // ammonium: 11 electrons, charge +1
    fmo.List_A = {"1"};
    fmo.List_B = {"4"};
    fmo.List_InitA = {"1"};
    fmo.List_InitB = {"4"};
    EXPECT_TRUE(Check());
    EXPECT_EQ(electrons.Lines(), (std::vector<std::string>{"10", "11"}));
    EXPECT_FALSE(Logged("### There is discrepancy between Electrons and Charge. ###"));
}

// Every element of the table counts: a lanthanum or osmium atom is not taken for 0 electrons.
TEST_F(ElectronCheckTest, ElementsFromLanthanumToOsmiumCount) {
    Atoms({"La", "Cl", "Cl", "Cl", "OS", "O", "O", "O", "O"});
    w.mol.FMO_Frag = {{1, 2, 3, 4}, {5, 6, 7, 8, 9}};
    w.session.NumFrag = 2;
    fmo.FMO_Charge = {0, 0};
    EXPECT_TRUE(Check());
    EXPECT_EQ(electrons.Lines(), (std::vector<std::string>{std::to_string(57 + 3 * 17), std::to_string(76 + 32)}));
}

TEST_F(ElectronCheckTest, ShortChargeListAndEmptySlotsAreSafe) {
    Atoms({"H", "H"});
    w.mol.FMO_Frag = {{1}, {}, {2, 7}};  // a member outside the model counts nothing
    w.session.NumFrag = 3;
    fmo.FMO_Charge = {};
    EXPECT_FALSE(Check());
    EXPECT_EQ(electrons.Lines(), (std::vector<std::string>{"1", "0", "1"}));
    EXPECT_TRUE(Logged("Fragment  #1  :  [ 1 Electrons ] Charge=0 Multiplicity=1"));
}

}  // namespace
}  // namespace vexel::test
