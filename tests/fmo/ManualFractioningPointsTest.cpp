// Fractioning points defined, undefined and exchanged by hand, bonded and non-bonded, on a small
// peptide built from bonds.
#include "fmo/ManualFractioningPoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/fmo/PeptideChain.h"
#include "tests/support/ModelWorld.h"

namespace vexel::test {
namespace {

// Builds a small molecule from the chain's symbols and bonds, then runs the manual point functions
// on it directly, without a panel. Each test reads the results from the marks in w.mol, the paired
// lists in work, the log and the prompts.
class ManualFractioningPointsTest : public ::testing::Test {
protected:
    ModelWorld w;
    FmoState fmo;
    FragmentationLists work;
    bool panelOpen = true, pickAtoms = true, pickEnabled = true;
    Chain ch = Chain::Build("AAA");
    int32_t ca = 0, cb = 0, c = 0, n = 0;  // of the middle residue
    // Members are initialised in declaration order, so env must stay below fmo, work, w and the
    // three flags it is built from. The tests change and read those same objects around each call.
    ManualPointEnv env{.f = FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled},
                       .work = work,
                       .log = w.log,
                       .prompts = w.prompts};

    // The mark vectors get one entry per atom, and serial s sits at index s - 1. A fatal assertion
    // in here keeps the test body from running.
    void SetUp() override {
        Molecule& mol = w.mol;
        const auto count = ch.symbols.size();
        mol.MaxAtmNum = static_cast<int32_t>(count);
        mol.AtomSymbol = ch.symbols;
        mol.FP_Mark.assign(count, "");
        mol.IFP_Mark.assign(count, "");
        mol.FP_Element.assign(count, "");
        // Serials start at 1, so slot 0 stays empty and the serial can be used as the index.
        std::vector<std::vector<int32_t>> partners(count + 1);
        for (auto [a, b] : ch.bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        // Row 0 holds the serial and rows 1 to 8 its partners, padded with 0. Atom 2 bonded to 1
        // and 3 gives the column 2, 1, 3, 0, 0, 0, 0, 0, 0. Atoms without partners get a column
        // too, so column s - 1 belongs to serial s.
        mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= count; ++s) {
            // Makes the partner rows ascending, whatever order the chain lists its bonds in.
            std::sort(partners[s].begin(), partners[s].end());
            mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
        // Index 1 is the middle of the three residues. The offset of 3 relies on the atom order
        // Chain::Build produces; the assertion below catches a shift only if it lands on another
        // element.
        ca = ch.ca[1];
        cb = ca + 3;
        c = ch.c[1];
        n = ch.n[1];
        ASSERT_EQ(mol.AtomSymbol[static_cast<size_t>(cb - 1)], "C");
    }
    static std::string S(int32_t v) { return std::to_string(v); }
    // Takes a serial of at least 1; a 0 would index outside the vector.
    std::string Mark(int32_t s) const { return w.mol.FP_Mark[static_cast<size_t>(s - 1)]; }
    // Matches a whole line anywhere in the log, so a line left by an earlier call also counts
    // unless the test clears the log first.
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    bool Shown(const std::string& text) const {
        const auto m = w.prompts.Messages();
        return std::find(m.begin(), m.end(), text) != m.end();
    }
};

TEST_F(ManualFractioningPointsTest, DefineTwiceRemovesThePairAndUndefineTakesEitherOrder) {
    // Filled beforehand so that the emptiness check after the define shows that a new pair
    // discards these charges.
    fmo.preFMO_Charge = {0, 1};
    ManualPointOutcome r = ManualDefineFP(env, S(ca), S(c));
    EXPECT_TRUE(r.Defined);
    EXPECT_EQ(Mark(ca), "A");
    EXPECT_EQ(Mark(c), "B");
    EXPECT_EQ(work.Paired1.Count(), 1);
    EXPECT_TRUE(fmo.preFMO_Charge.empty());
    EXPECT_TRUE(Logged("New Fractioning Points : " + S(ca) + " - " + S(c)));

    // Defining an existing pair again works as a toggle: the outcome reports Undefined, and both
    // marks and list entries go.
    r = ManualDefineFP(env, S(ca), S(c));
    EXPECT_TRUE(r.Undefined);
    EXPECT_EQ(Mark(ca), "");
    EXPECT_TRUE(work.Paired1.Empty() && work.Paired2.Empty());
    EXPECT_TRUE(Logged("Undefined Fractioning Points : " + S(ca) + " - " + S(c)));

    ASSERT_TRUE(ManualDefineFP(env, S(ca), S(c)).Defined);
    EXPECT_TRUE(ManualUndefineFP(env, S(c), S(ca)).Undefined);
    EXPECT_EQ(Mark(c), "");
    EXPECT_TRUE(work.Paired1.Empty() && work.Paired2.Empty());
}

// Pairs (10, 11), (12, 13), (14, 11) less (14, 11) keep (10, 11) and (12, 13): the pair goes at
// its one index, never a BDA of one pair with the BAA of another.
TEST_F(ManualFractioningPointsTest, UndefineDeletesThePairAtOneIndex) {
    const std::string x = S(n), y = S(cb);
    // S(c) stands in Paired2 at index 0 and at index 2, but only index 2 pairs it with S(ca).
    // Looking up each atom separately would delete index 0 of Paired2 and leave {ca + 1, c}
    // instead of {c, ca + 1}.
    work.Paired1.Lines() = {x, y, S(ca)};
    work.Paired2.Lines() = {S(c), S(ca + 1), S(c)};
    // The lists were filled directly, so the marks a define would have set are set by hand as
    // well.
    w.mol.FP_Mark[static_cast<size_t>(ca - 1)] = "A";
    w.mol.FP_Mark[static_cast<size_t>(c - 1)] = "B";
    ASSERT_TRUE(ManualUndefineFP(env, S(ca), S(c)).Undefined);
    EXPECT_EQ(work.Paired1.Lines(), (std::vector<std::string>{x, y}));
    EXPECT_EQ(work.Paired2.Lines(), (std::vector<std::string>{S(c), S(ca + 1)}));
}

// Two atoms that are not a defined pair: nothing changes (the marks of the pair next to them
// stay) and the Worksheet says so.
TEST_F(ManualFractioningPointsTest, UndefineOfAnythingButAPairChangesNothing) {
    ASSERT_TRUE(ManualDefineFP(env, S(ca), S(c)).Defined);
    const std::vector<std::string> marks = w.mol.FP_Mark;
    // With ca - c defined, the three cases have the marked atom first, the marked atom second, and
    // no marked atom at all.
    for (auto [a, b] : std::vector<Pair>{{ca, cb}, {n, ca}, {ch.ca[0], ch.n[0]}}) {
        EXPECT_FALSE(ManualUndefineFP(env, S(a), S(b)).Undefined);
        EXPECT_EQ(w.mol.FP_Mark, marks);
        EXPECT_EQ(work.Paired1.Count(), 1);
        EXPECT_TRUE(Logged("Specified atoms are not a pair of fractioning points : " + S(a) + " - " + S(b) +
                           " (nothing was undefined)"));
    }
    // An empty entry is answered with a message box, not with the log line checked above.
    EXPECT_FALSE(ManualUndefineFP(env, S(ca), "").Undefined);
    EXPECT_TRUE(Shown("Invalid fractioning points were specified."));
}

TEST_F(ManualFractioningPointsTest, RefusalsNameTheirReason) {
    const std::string head = "WARNING: Specified fractioning points are invalid.\r\n";
    struct Case {
        std::string bda, baa, shown;
    };
    // An empty shown text means that the box is not checked for that case, not that none may
    // appear. The refusal itself is checked for all four.
    const std::vector<Case> cases{
        {S(c), S(ch.n[2]), head + "Bond Detached Atom should be sp3 carbon."},
        {S(ca), S(ch.ca[2]), head},
        {S(ca), "", head + "For fractioning points, p1 and p2,\r\np1 <> p2, 0< p1, 0 < p2, p1 < MaxAtomNumber and "
                           "p2 < MaxAtomNumber"},
        {S(ca), S(ca), ""},
    };
    for (const Case& k : cases) {
        EXPECT_FALSE(ManualDefineFP(env, k.bda, k.baa).Defined) << k.bda << "-" << k.baa;
        if (!k.shown.empty()) {
            EXPECT_TRUE(Shown(k.shown)) << k.shown;
        }
    }
    EXPECT_TRUE(std::all_of(w.mol.FP_Mark.begin(), w.mol.FP_Mark.end(), [](const std::string& m) { return m.empty(); }));
    // Next to a defined pair, outside expert mode only.
    ASSERT_TRUE(ManualDefineFP(env, S(ca), S(c)).Defined);
    // cb is bonded to ca, which is already a point, so the neighbour rule refuses this pair. The
    // same call succeeds once ExpertMode is set.
    EXPECT_FALSE(ManualDefineFP(env, S(cb), S(cb + 1)).Defined);
    EXPECT_TRUE(Shown(head + "There should not be a bond between already defined point.\r\n\r\nExpert Mode will allow "
                             "you to make unusual definition, \r\nlike (A)-B-(C)-D, where (A) and (C) are BDA."));
    env.ExpertMode = true;
    EXPECT_TRUE(ManualDefineFP(env, S(cb), S(cb + 1)).Defined);
    EXPECT_TRUE(work.Sp2BDAUsed);
    // Text that is not a number throws, while an empty entry is refused with a box, as in the
    // cases above.
    EXPECT_THROW(ManualDefineFP(env, "x", S(c)), std::exception);
}

// The 4.1 panel's expert mode lifts the neighbour rule only: the sp3-carbon rule stays, no sp2
// warning, and an unsupported BDA gets its line and its box as outside expert mode.
TEST_F(ManualFractioningPointsTest, TheEarliestExpertModeLiftsOnlyTheNeighbourRule) {
    const std::string head = "WARNING: Specified fractioning points are invalid.\r\n";
    env.ExpertMode = true;
    env.ExpertLiftsNeighbourRuleOnly = true;
    ASSERT_TRUE(ManualDefineFP(env, S(ca), S(c)).Defined);
    EXPECT_TRUE(ManualDefineFP(env, S(cb), S(cb + 1)).Defined);  // next to the pair: allowed
    // The same pair raises this flag in the previous test, where ExpertLiftsNeighbourRuleOnly is
    // left unset.
    EXPECT_FALSE(work.Sp2BDAUsed);
    EXPECT_FALSE(ManualDefineFP(env, S(ch.c[0]), S(ch.n[1])).Defined);  // a carbonyl carbon
    EXPECT_TRUE(Shown(head + "Bond Detached Atom should be sp3 carbon.")) << "the sp3 rule stays";
    EXPECT_FALSE(work.Sp2BDAUsed);
    // Cleared so that the line found below can only come from the next call.
    w.log.Clear();
    ManualDefineFP(env, S(ch.n[2]), S(ch.ca[2]));
    EXPECT_TRUE(Logged("### Unsupported element for BDA ###"));
    EXPECT_TRUE(Shown("Atom #" + S(ch.n[2]) + "(N) is nsupported element for BDA.\r\n\r\n$FMOHYB for carbon will be "
                      "used instead,\r\nbut you should exchange BDA for BAA or provide $FMOHYB for your BDA."));
    EXPECT_EQ(work.UnsupportedBDAList.Lines().back(), S(ch.n[2]));
}

TEST_F(ManualFractioningPointsTest, ExchangeTurnsTheRolesOfAPair) {
    ASSERT_TRUE(ManualDefineFP(env, S(ca), S(cb)).Defined);
    // ExchangeFP rewrites both strings in place, as it would the two boxes, so they must be
    // variables and are set again before each call.
    std::string bda = S(ca), baa = S(cb);
    EXPECT_TRUE(ExchangeFP(env, bda, baa).Defined);
    EXPECT_EQ(bda, S(cb));
    EXPECT_EQ(baa, S(ca));
    EXPECT_EQ(Mark(cb), "A");
    EXPECT_EQ(Mark(ca), "B");
    EXPECT_EQ(work.Paired1[0], S(cb));
    // Typed the other way round: only the boxes turn, so that the BDA box names the "A".
    bda = S(ca), baa = S(cb);
    // The pair is now cb "A" and ca "B", so the marks already suit the turned boxes and must not
    // be swapped back.
    ExchangeFP(env, bda, baa);
    EXPECT_EQ(bda, S(cb));
    EXPECT_EQ(Mark(cb), "A");
    // One of the two marked: the boxes turn with a warning.
    bda = S(ca), baa = S(n);
    // ca is still marked "B" and n has no mark, which makes this the half-marked case.
    ExchangeFP(env, bda, baa);
    EXPECT_EQ(bda, S(n));
    EXPECT_TRUE(Shown("Warning: One of the two atoms is already set to fractioning point."));
}

TEST_F(ManualFractioningPointsTest, NonBondedPointsAddAndRemoveTheirBondLine) {
    // An unrelated line put in first: the count must go to 2 and back to 1, which shows that
    // undefining removes its own line and does not empty the list.
    fmo.FMOBND_List.Add(FmoBondLine(1, 2));
    const int32_t a = ch.ca[0], b = ch.ca[2];
    EXPECT_TRUE(DefineNonBondedFP(env, S(a), S(b)).Defined);
    EXPECT_FALSE(DefineNonBondedFP(env, S(a), S(b)).Defined);  // already a pair
    EXPECT_FALSE(DefineNonBondedFP(env, S(ca), S(c)).Defined);  // bonded
    // The outcome carries this flag even for the bonded pair that was just refused.
    EXPECT_TRUE(DefineNonBondedFP(env, S(ca), S(c)).DisableDefinitionRun);
    ASSERT_EQ(work.NonBondedFPList.Count(), 1);
    EXPECT_EQ(work.NonBondedFPList[0], FmoBondLine(a, b));
    EXPECT_EQ(fmo.FMOBND_List.Count(), 2);
    EXPECT_EQ(FmoBondLine(a, b).size(), 20u);

    // a is marked, but c is not its partner, so the pair stays whole and a keeps its "A".
    EXPECT_FALSE(UndefineNonBondedFP(env, S(a), S(c)).Undefined);
    EXPECT_EQ(Mark(a), "A");
    // The pair is given in reverse, yet the line stored as (a, b) must still be found and removed
    // from both lists.
    EXPECT_TRUE(UndefineNonBondedFP(env, S(b), S(a)).Undefined);
    EXPECT_TRUE(work.NonBondedFPList.Empty());
    EXPECT_EQ(fmo.FMOBND_List.Count(), 1);
    EXPECT_EQ(Mark(a), "");
    EXPECT_EQ(Mark(b), "");
}

}  // namespace
}  // namespace vexel::test
