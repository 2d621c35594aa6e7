// The domain search of "Reset and Find Initial Fractioning Points".
#include "fmo/InitialFractioningPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "model/GamessInputReader.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

using Bonds = std::vector<std::pair<int, int>>;

class DomainSearchTest : public InOwnFolder {
protected:
    ModelWorld w;
    FmoState fmo;
    bool panelOpen = true, pickAtoms = true, pickEnabled = false;
    DomainSearch d;

    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled}; }

    // A model of these elements with these bonds. Only bonded atoms get a column of the
    // neighbour table, packed in serial order as the structure builder leaves it.
    void Model(const std::vector<std::string>& symbols, const Bonds& bonds) {
        Molecule& mol = w.mol;
        const auto n = symbols.size();
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.AtomSymbol = symbols;
        mol.AtomX.assign(n, 0);
        mol.AtomY.assign(n, 0);
        mol.AtomZ.assign(n, 0);
        std::vector<std::vector<int32_t>> partners(n + 1);
        for (auto [a, b] : bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            if (partners[s].empty()) continue;
            mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
    }
    // n water molecules, oxygen first in each.
    void Waters(int n) {
        std::vector<std::string> symbols;
        Bonds bonds;
        for (int i = 0; i < n; ++i) {
            symbols.insert(symbols.end(), {"O", "H", "H"});
            bonds.push_back({3 * i + 1, 3 * i + 2});
            bonds.push_back({3 * i + 1, 3 * i + 3});
        }
        Model(symbols, bonds);
    }
    bool Run(bool verbose = false) {
        DomainSearchEnv env{.log = w.log, .prompts = w.prompts, .verbose = verbose};
        FmoFragmentation f = Frag();
        return FindInitialFragment(f, d, env);
    }
    std::vector<std::string> Marked() const {
        std::vector<std::string> out;
        for (size_t i = 0; i < w.mol.IFP_Mark.size(); ++i)
            if (w.mol.IFP_Mark[i] == "C") out.push_back(std::to_string(i + 1));
        return out;
    }
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    static std::vector<std::string> L(const TStringList& l) { return l.Lines(); }
    using V = std::vector<std::string>;
};

TEST_F(DomainSearchTest, SingleMoleculeIsOneDomainWithoutPairs) {
    Model({"C", "H", "H", "H", "H"}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(w.session.NumFrag, 1);
    EXPECT_TRUE(Logged("Number of FMO Initial Fragment : 1"));
    EXPECT_TRUE(fmo.List_InitA.Empty());
    EXPECT_TRUE(Marked().empty());
    ASSERT_EQ(d.DomList.size(), 1u);
    EXPECT_EQ(L(d.DomList[0]), (V{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(d.DomFPList.size(), 1u);
    EXPECT_TRUE(Logged("Reset and Find Initial Fractioning Points : Done"));
}

TEST_F(DomainSearchTest, TwoWatersArePairedAtTheirOxygens) {
    Waters(2);
    ASSERT_TRUE(Run());
    EXPECT_EQ(w.session.NumFrag, 2);
    EXPECT_EQ(L(d.TotalDom), (V{"1", "2", "3", "*****", "4", "5", "6", "*****"}));
    EXPECT_EQ(L(fmo.List_InitA), (V{"1"}));
    EXPECT_EQ(L(fmo.List_InitB), (V{"4"}));
    EXPECT_EQ(Marked(), (V{"1", "4"}));
    EXPECT_TRUE(Logged("Number of FMO Initial Fragment : 2"));
}

// From the third domain on the remaining atoms are searched in text order ("10" before "7").
TEST_F(DomainSearchTest, FourWatersFollowTheTextOrderOfTheRemainingAtoms) {
    Waters(4);
    ASSERT_TRUE(Run());
    EXPECT_EQ(w.session.NumFrag, 4);
    ASSERT_EQ(d.DomList.size(), 4u);
    EXPECT_EQ(L(d.DomList[2]), (V{"10", "11", "12"}));
    EXPECT_EQ(L(d.DomList[3]), (V{"7", "8", "9"}));
    EXPECT_EQ(L(fmo.List_InitA), (V{"1", "4", "10"}));
    EXPECT_EQ(L(fmo.List_InitB), (V{"4", "10", "7"}));
}

// An isolated atom first has no column: every later atom must still find its own partners,
// which a lookup by column position would shift by one.
TEST_F(DomainSearchTest, IsolatedAtomBeforeOthersDoesNotShiftNeighbours) {
    Model({"Na", "O", "H", "H", "O", "H", "H"}, {{2, 3}, {2, 4}, {5, 6}, {5, 7}});
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Logged("Atom #1 : isolated atom"));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0],
              "Please note that isolated atom(s) should be placed as last as possible,\r\n"
              "oherwise fragmentation will fail.");
    ASSERT_EQ(d.DomList.size(), 3u);
    EXPECT_EQ(L(d.DomList[0]), (V{"2", "3", "4"}));
    EXPECT_EQ(L(d.DomList[1]), (V{"5", "6", "7"}));
    EXPECT_EQ(L(d.DomList[2]), (V{"1"}));
    EXPECT_EQ(L(fmo.List_InitA), (V{"2", "5"}));
    EXPECT_EQ(L(fmo.List_InitB), (V{"5", "1"}));
    EXPECT_EQ(w.session.NumFrag, 3);
}

TEST_F(DomainSearchTest, IsolatedLastAtomIsReportedWithoutMessageBox) {
    Model({"O", "H", "H", "Cl"}, {{1, 2}, {1, 3}});
    ASSERT_TRUE(Run());
    EXPECT_TRUE(Logged("Atom #4 : isolated atom"));
    EXPECT_TRUE(w.prompts.Messages().empty());
    EXPECT_EQ(w.session.NumFrag, 2);
}

// A hydrogen molecule between two waters: its pair atoms are its own hydrogens (never atom 1 or
// the last atom of another molecule), and the reset then deletes those marks.
TEST_F(DomainSearchTest, DomainWithoutHeavyAtomUsesItsOwnSerials) {
    Model({"O", "H", "H", "H", "H", "O", "H", "H"}, {{1, 2}, {1, 3}, {4, 5}, {6, 7}, {6, 8}});
    ASSERT_TRUE(Run());
    ASSERT_EQ(d.DomList.size(), 3u);
    EXPECT_EQ(L(d.DomList[1]), (V{"4", "5"}));
    EXPECT_EQ(L(fmo.List_InitA), (V{"1", "5"}));
    EXPECT_EQ(L(fmo.List_InitB), (V{"4", "6"}));
    EXPECT_EQ(Marked(), (V{"1", "4", "5", "6"}));
    EXPECT_EQ(RemoveHydrogenInitialPoints(w.mol, w.log), 2);
    EXPECT_EQ(Marked(), (V{"1", "6"}));
    EXPECT_TRUE(Logged("### Initial Fractioning Point at H was deleted."));
}

// A partner the neighbour table names twice (a double bond written as two bonds) is one member
// of its domain.
TEST_F(DomainSearchTest, APartnerNamedTwiceIsOneMemberOfItsDomain) {
    Model({"O", "H", "C", "H"}, {{1, 2}, {1, 3}, {1, 3}, {3, 4}});
    ASSERT_TRUE(Run());
    ASSERT_EQ(d.DomList.size(), 1u);
    EXPECT_EQ(L(d.DomList[0]), (V{"1", "2", "3", "4"}));
}

TEST_F(DomainSearchTest, EmptyModelIsRefused) {
    Model({}, {});
    fmo.List_InitA.Add("3");
    w.session.NumFrag = 7;
    EXPECT_FALSE(Run());
    EXPECT_EQ(w.session.NumFrag, 7);
    EXPECT_EQ(L(fmo.List_InitA), (V{"3"}));
}

// Without hydrogen the first domain is entered from atom 1; a ring through atom 1 is invalid.
TEST_F(DomainSearchTest, RingAtTheStartAtomIsAnInvalidPoint) {
    Model({"C", "C", "C", "O", "O"}, {{1, 2}, {2, 3}, {3, 1}, {4, 5}});
    ASSERT_TRUE(Run());
    EXPECT_TRUE(d.InvalidIFPFound);
    EXPECT_TRUE(Logged("##### Invalid fractioning points found :1 --- 2"));
    EXPECT_EQ(w.prompts.Messages(), (V{"Set Initial Fractioning Points and Define Domain."}));
    EXPECT_EQ(w.session.NumFrag, 2);  // one more than the domains recorded
    EXPECT_EQ(d.DomList.size(), 1u);
    EXPECT_TRUE(fmo.List_InitA.Empty());
}

TEST_F(DomainSearchTest, RingFoundInALaterLayerIsLoggedWithDollars) {
    // Six-ring of carbons entered from atom 1 through atom 2.
    Model({"C", "C", "C", "C", "C", "C"}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 1}});
    ASSERT_TRUE(Run());
    EXPECT_TRUE(d.InvalidIFPFound);
    EXPECT_TRUE(Logged("$$$$$ Invalid fractioning points found : 1 --- 2"));
}

TEST_F(DomainSearchTest, PairAtomWithTwoHeavyPartnersIsNotTerminal) {
    // H1-C2-C4-C3: the last heavy atom 4 sits between two carbons; then a water.
    Model({"H", "C", "C", "C", "O", "H", "H"}, {{1, 2}, {2, 4}, {4, 3}, {5, 6}, {5, 7}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(L(fmo.List_InitA), (V{"4"}));
    EXPECT_EQ(L(fmo.List_InitB), (V{"5"}));
    EXPECT_TRUE(Logged("### Initial Fractioning Point #4 is not terminal. ###"));
    EXPECT_TRUE(Logged("Checking Validity of Initial Fractioning Points..."));
}

TEST_F(DomainSearchTest, BondedPointsOfOneDomainAreReportedConnected) {
    // water, H-O-O-H, water: the peroxide's two oxygens end two pairs and are bonded.
    Model({"O", "H", "H", "H", "O", "O", "H", "O", "H", "H"},
          {{1, 2}, {1, 3}, {4, 5}, {5, 6}, {6, 7}, {8, 9}, {8, 10}});
    ASSERT_TRUE(Run());
    EXPECT_EQ(L(fmo.List_InitA), (V{"1", "6"}));
    EXPECT_EQ(L(fmo.List_InitB), (V{"5", "8"}));
    EXPECT_TRUE(Logged("Initial FPs #5 and #6 are connected."));
    EXPECT_FALSE(Logged("### Initial Fractioning Point #5 is not terminal. ###"));
}

TEST_F(DomainSearchTest, VerboseSavesTheListsOfTheSearch) {
    Waters(2);
    ASSERT_TRUE(Run(true));
    for (const char* name : {"List_InitA.txt", "List_InitB.txt", "TotalDom.txt", "DomList_1.txt", "DomList_2.txt",
                             "VirtualFP.txt"})
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
    TStringList v;
    v.LoadFromFile("VirtualFP.txt");
    EXPECT_EQ(L(v), (V{"1 : C", "4 : C"}));
}

TEST(MyCustomSortTest, NumericOrderWithPlainTexts) {
    TStringList l{"10", "9", "007", "1", "9"};
    MyCustomSort(l);
    EXPECT_EQ(l.Lines(), (std::vector<std::string>{"1", "7", "9", "9", "10"}));
    // An entry that is no number stops nothing: it goes after the numbers, in its order.
    TStringList mixed{"12", "x", "3", "", "-2"};
    MyCustomSort(mixed);
    EXPECT_EQ(mixed.Lines(), (std::vector<std::string>{"-2", "3", "12", "x", ""}));
}

// Real FMO inputs: the protein is one domain, every water a domain of its own.
class RealDomainSearch : public DomainSearchTest {
protected:
    void Load(const std::string& path) {
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
    }
};

TEST_F(RealDomainSearch, CrambinIsOneDomain) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    Load(path);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    ASSERT_TRUE(Run());
    EXPECT_EQ(w.session.NumFrag, 1);
    EXPECT_FALSE(d.InvalidIFPFound);
}

}  // namespace
}  // namespace vexel::test
