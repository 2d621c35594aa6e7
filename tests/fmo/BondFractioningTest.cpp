// The pairing of bond detached and attached atoms that opens a fragment definition run.
#include "fmo/BondFractioning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "fmo/PeptideCut.h"
#include "model/GamessInputReader.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Runs bond pairing over a small carbon chain, and over crambin, and compares the bond lines, atom
// lists and log with expected values. Chain builds the molecule and resets it, Mark labels atoms,
// and Pair runs the pairing on the same fixture state. Chain therefore has to come before Mark,
// which indexes FP_Mark without growing it. Pairs known beforehand are put into work before Pair
// is called.
class BondFractioningTest : public InOwnFolder {
protected:
    ModelWorld w;
    FmoState fmo;
    FragmentationLists work;
    DomainSearch d;
    bool panelOpen = true, pickAtoms = true, pickEnabled = false;

    // Chain and Pair each build their own short-lived object here; results carry over between them
    // because it works on the fixture's members.
    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled}; }
    DomainSearchEnv Env() { return DomainSearchEnv{.log = w.log, .prompts = w.prompts}; }

    // A carbon chain 1-2-...-n (a single domain), reset as the panel does.
    void Chain(int n) {
        Molecule& mol = w.mol;
        mol.MaxAtmNum = n;
        mol.AtomSymbol.assign(static_cast<size_t>(n), "C");
        mol.ConRec.assign(9, {});
        for (int s = 1; s <= n; ++s) {
            mol.ConRec[0].push_back(s);
            std::vector<int32_t> p;
            if (s > 1) p.push_back(s - 1);
            if (s < n) p.push_back(s + 1);
            // Rows 1 to 8 hold the neighbours, padded with 0 so that every row has n entries. In a
            // chain of 6, atom 3 gets 2, 4 and six zeros, while atom 1 gets 2 and seven zeros.
            for (size_t row = 1; row <= 8; ++row) mol.ConRec[row].push_back(row <= p.size() ? p[row - 1] : 0);
        }
        FmoFragmentation f = Frag();
        ASSERT_TRUE(FindInitialFragment(f, d, Env()));
    }
    // Atom numbers count from 1 and FP_Mark from 0, so Mark(3, "A") writes index 2.
    void Mark(int s, const char* m) { w.mol.FP_Mark[static_cast<size_t>(s - 1)] = m; }
    bool Pair() {
        FmoFragmentation f = Frag();
        return ExecuteBondFactioning(f, work, d, Env());
    }
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    using V = std::vector<std::string>;
};

TEST_F(BondFractioningTest, MarkedNeighboursBecomeOneBondLine) {
    Chain(6);
    Mark(3, "A");
    Mark(4, "B");
    EXPECT_TRUE(Pair());
    // Each atom number is right-aligned in ten characters, the atom marked A first.
    EXPECT_EQ(fmo.FMOBND_List.Lines(), (V{"         3         4"}));
    EXPECT_EQ(fmo.List_A.Lines(), (V{"3"}));
    EXPECT_EQ(fmo.List_B.Lines(), (V{"4"}));
    EXPECT_EQ(d.DomFPList[0].Lines(), (V{"3", "4"}));
    EXPECT_TRUE(Logged("*** Bond Fraction : Done"));
}

// A BDA without a marked partner keeps List_B parallel with a placeholder, and is warned.
TEST_F(BondFractioningTest, UnpartneredBdaKeepsTheListsParallel) {
    Chain(8);
    Mark(2, "A");  // no marked neighbour
    Mark(6, "A");
    Mark(7, "B");
    // Atoms 3 and 5 carry no mark, so this B joins no pair; it only brings the marks to two A and
    // two B, without which Pair would refuse them.
    Mark(4, "B");  // balances the counts
    EXPECT_TRUE(Pair());
    EXPECT_EQ(fmo.List_A.Lines(), (V{"2", "6"}));
    EXPECT_EQ(fmo.List_B.Lines(), (V{kNoPartner, "7"}));
    // With no partner the line stops after its first ten-character column.
    EXPECT_EQ(fmo.FMOBND_List.Lines(), (V{"         2", "         6         7"}));
    EXPECT_TRUE(Logged("### WARNING : Invalid Bond Fractioning Point Found."));
    EXPECT_TRUE(Logged("### Check the FMOBND_List.txt"));
    EXPECT_TRUE(std::filesystem::exists("FMOBND_List.txt"));
}

TEST_F(BondFractioningTest, PseudoPairsJoinTheBdaOfOnePairToTheBaaOfAnother) {
    Chain(6);
    work.Paired1 = {"2", "4"};
    work.Paired2 = {"3", "5"};
    Mark(2, "A");
    Mark(3, "B");
    Mark(4, "A");
    Mark(5, "B");
    EXPECT_TRUE(Pair());
    // Atoms 3 and 4 are bonded, but 3 is the B of pair 2-3 and 4 the A of pair 4-5. That bond goes
    // to the pseudo lists as 4 with 3 and gets no bond line, although its ends are marked A and B.
    EXPECT_EQ(work.PseudoPair1.Lines(), (V{"4"}));
    EXPECT_EQ(work.PseudoPair2.Lines(), (V{"3"}));
    EXPECT_EQ(fmo.FMOBND_List.Lines(), (V{"         2         3", "         4         5"}));
}

// A definition loaded twice lists each pair twice: it is never its own pseudo pair and its
// bond line is written once.
TEST_F(BondFractioningTest, PairDefinedTwiceIsNotItsOwnPseudoPair) {
    Chain(6);
    work.Paired1 = {"3", "3"};
    work.Paired2 = {"4", "4"};
    Mark(3, "A");
    Mark(4, "B");
    EXPECT_TRUE(Pair());
    // Atom 3 of one entry is bonded to atom 4 of the other, so a check by entry index alone would
    // report a pseudo pair here.
    EXPECT_TRUE(work.PseudoPair1.Empty());
    EXPECT_EQ(fmo.FMOBND_List.Lines(), (V{"         3         4"}));
    EXPECT_EQ(fmo.List_A.Lines(), (V{"3"}));
}

TEST_F(BondFractioningTest, NoMarksGiveOneFragmentPerDomain) {
    Chain(4);
    // Zero A marks balance zero B marks, so the run succeeds instead of being refused.
    EXPECT_TRUE(Pair());
    EXPECT_TRUE(work.FragmentPerDomain);
    EXPECT_TRUE(Logged("### No Fractioning Point Defined ###"));
    EXPECT_TRUE(Logged("### Thus, each fragment consists of one molecule. ###"));
}

TEST_F(BondFractioningTest, UnbalancedMarksAreRefused) {
    Chain(6);
    Mark(2, "A");
    Mark(3, "B");
    Mark(5, "A");
    EXPECT_FALSE(Pair());
    EXPECT_EQ(w.prompts.Messages(), (V{"*** Bond Fraction was not completed. ***"}));
    // Atoms 2 and 3 would make a valid pair, yet two A against one B stops the run before any bond
    // line is written.
    EXPECT_TRUE(fmo.FMOBND_List.Empty());
}

// Crambin after the reset and the peptide cut: the $FMOBND pairs of an independent FMO input,
// as a set (their order differs by design).
TEST_F(BondFractioningTest, CrambinPairsAsTheReferenceInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadGamessInput(ctx);
    FmoFragmentation f = Frag();
    ASSERT_TRUE(FindInitialFragment(f, d, Env()));
    PeptideCutOptions o;
    o.DetachAtNTerminus = true;
    ASSERT_TRUE(FragPeptide(f, work, o, w.log).Succeeded);
    ASSERT_TRUE(Pair());
    std::set<std::pair<int, int>> ours, reference;
    for (const std::string& line : fmo.FMOBND_List.Lines()) {
        // A line without a partner is only ten characters long; stopping here keeps std::stoi from
        // being given an empty second column.
        ASSERT_EQ(line.size(), 20u);
        ours.insert({std::stoi(line.substr(0, 10)), std::stoi(line.substr(10))});
    }
    std::ifstream in(path);
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        if (line.find("$fmobnd") != std::string::npos || line.find("$FMOBND") != std::string::npos) {
            inGroup = true;
            continue;
        }
        if (!inGroup) continue;
        if (line.find("$end") != std::string::npos || line.find("$END") != std::string::npos) break;
        std::istringstream fields(line);
        int a = 0, b = 0;
        // The input writes the detached atom as a negative number, so -a turns it back into a
        // plain atom number. Lines that don't begin with two integers are skipped, and further
        // fields are ignored.
        if (fields >> a >> b) reference.insert({-a, b});
    }
    // The fixed count keeps two empty sets from passing as equal.
    EXPECT_EQ(ours.size(), 45u);
    EXPECT_EQ(ours, reference);
    EXPECT_EQ(fmo.List_A.Count(), fmo.List_B.Count());
}

}  // namespace
}  // namespace vexel::test
