// The automatic nucleotide and saccharide cuts, on small hydrogen-complete molecules built from
// bonds, and the fragments they give through the pairing and the member fill.
#include "fmo/NucleotideSaccharideCut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "fmo/BondFractioning.h"
#include "fmo/FragmentDefinition.h"
#include "fmo/InitialFractioningPoints.h"
#include "tests/fmo/NucleicSugarChains.h"
#include "tests/support/ModelWorld.h"

namespace vexel::test {
namespace {

// Holds one model and the fragmentation state that the cut, the pairing and the member fill hand
// on to each other. The helpers work on these members, so a second run within a test meets the
// marks and lists of the first unless the test clears them. GoogleTest makes a new fixture for
// each test, so nothing carries over between tests.
class NucleotideSaccharideCutTest : public ::testing::Test {
protected:
    ModelWorld w;
    FmoState fmo;
    FragmentationLists work;
    bool panelOpen = true, pickAtoms = true, pickEnabled = false;

    // Each call makes a new wrapper over the same fixture state. That is how Fragments and the cut
    // it calls work together although each makes its own.
    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled}; }
    DomainSearchEnv Env() { return DomainSearchEnv{.log = w.log, .prompts = w.prompts}; }

    // The model with its partners in ascending serial order, as the bond table keeps them.
    void Model(const Chain& ch) {
        // With all coordinates zero, a cut has only symbols and bonds to go by. The marks are
        // emptied here but fmo and work are not, so a test that loads a second model resets those
        // itself.
        Molecule& mol = w.mol;
        const auto n = ch.symbols.size();
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.AtomSymbol = ch.symbols;
        mol.AtomX.assign(n, 0.0);
        mol.AtomY.assign(n, 0.0);
        mol.AtomZ.assign(n, 0.0);
        mol.FP_Mark.assign(n, "");
        mol.IFP_Mark.assign(n, "");
        mol.FP_Element.assign(n, "");
        // Serials start at 1, so slot 0 stays unused; each bond is entered at both of its ends.
        std::vector<std::vector<int32_t>> partners(n + 1);
        for (auto [a, b] : ch.bonds) {
            partners[static_cast<size_t>(a)].push_back(b);
            partners[static_cast<size_t>(b)].push_back(a);
        }
        // Column s - 1 describes serial s: row 0 is the serial itself, rows 1 to 8 are its
        // partners, and free places hold 0. Hydrogen 2 bonded to atom 1 reads 2, 1, 0, 0 and so
        // on; a ninth partner would be dropped.
        mol.ConRec.assign(9, {});
        for (size_t s = 1; s <= n; ++s) {
            std::sort(partners[s].begin(), partners[s].end());
            mol.ConRec[0].push_back(static_cast<int32_t>(s));
            for (size_t row = 1; row <= 8; ++row)
                mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
        }
    }
    AutomaticCutResult Nucleotide(NucleotideCutOptions o = {}) {
        FmoFragmentation f = Frag();
        return FragNucleotide(f, work, o, w.log);
    }
    AutomaticCutResult Saccharide(int size = 1) {
        FmoFragmentation f = Frag();
        return FragSaccharide(f, work, size, w.log);
    }
    std::string Mark(int32_t s) const { return w.mol.FP_Mark[static_cast<size_t>(s - 1)]; }
    // Matches a complete log line; one that merely contains the text does not count.
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // Reset, then the cut, then the pairing and the member fill: the fragments made.
    int Fragments(const std::function<AutomaticCutResult()>& cut) {
        // The cut comes in as a callable so that it runs after the reset, not while the argument
        // is evaluated. The steps use EXPECT because the ASSERT macros return without a value and
        // this function returns an int.
        FmoFragmentation f = Frag();
        DomainSearch d;
        EXPECT_TRUE(FindInitialFragment(f, d, Env()));
        EXPECT_TRUE(cut().Succeeded);
        EXPECT_TRUE(ExecuteBondFactioning(f, work, d, Env()));
        return FindFragmentMembers(f, work, d, Env());
    }
};

TEST_F(NucleotideSaccharideCutTest, DinucleotideIsCutAtTheFivePrimeOrTheThreePrimeBond) {
    const Nucleotides ch = Nucleotides::Build(2);
    Model(ch);
    AutomaticCutResult r = Nucleotide();
    ASSERT_TRUE(r.Succeeded);
    EXPECT_EQ(r.Marked, (std::vector<Pair>{{ch.c5[1], ch.o5[1]}}));
    EXPECT_EQ(Mark(ch.c5[1]), "A");
    EXPECT_EQ(Mark(ch.o5[1]), "B");
    EXPECT_TRUE(Logged("*** 1 Fractioning Point : Found"));
    EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polynucleotide"));
    EXPECT_TRUE(Logged(": Done"));

    // Otherwise the 5' marks would still be there when the conventional run starts. That run cuts
    // the same phosphodiester link on its other side, at C3'-O3' of the residue before.
    for (std::string& m : w.mol.FP_Mark) m.clear();
    NucleotideCutOptions conventional;
    conventional.Conventional = true;
    r = Nucleotide(conventional);
    ASSERT_TRUE(r.Succeeded);
    EXPECT_EQ(r.Marked, (std::vector<Pair>{{ch.c3[0], ch.o3[0]}}));
    // One entry after two runs: the second run's list replaces the first's instead of growing it.
    EXPECT_EQ(work.AutoBDAList.Count(), 1);
}

TEST_F(NucleotideSaccharideCutTest, LargerFragmentsMarkEverySecondLinkAndBasesAreCutOnRequest) {
    const Nucleotides ch = Nucleotides::Build(6);  // five phosphodiester links
    Model(ch);
    NucleotideCutOptions o;
    o.FragmentSize = 3;
    AutomaticCutResult r = Nucleotide(o);
    ASSERT_TRUE(r.Succeeded);
    // Found keeps all five links, at residue indexes 1 to 5, while Marked takes the second and
    // fourth. Residues 0-1, 2-3 and 4-5 are then apart.
    EXPECT_EQ(r.Found.size(), 5u);
    EXPECT_EQ(r.Marked, (std::vector<Pair>{{ch.c5[2], ch.o5[2]}, {ch.c5[4], ch.o5[4]}}));

    for (std::string& m : w.mol.FP_Mark) m.clear();
    o.FragmentSize = 1;
    o.BreakNucleobase = true;
    r = Nucleotide(o);
    ASSERT_TRUE(r.Succeeded);
    // Five C5' atoms from the links plus six C1' atoms: the first residue has a base to cut
    // although it has no phosphate.
    EXPECT_EQ(r.CountA, 5 + 6);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Mark(ch.c1[i]), "A");
        EXPECT_EQ(Mark(ch.n9[i]), "B");
    }
    EXPECT_EQ(work.NucleobaseCutList.Count(), 12);
}

// The sugar-base cuts are marked by the nucleotide run only: a base pair the user undefined after
// it stays undefined through a later saccharide run.
TEST_F(NucleotideSaccharideCutTest, ASaccharideRunDoesNotMarkTheBaseCutsAgain) {
    const Nucleotides ch = Nucleotides::Build(2);
    Model(ch);
    NucleotideCutOptions o;
    o.BreakNucleobase = true;
    ASSERT_TRUE(Nucleotide(o).Succeeded);
    ASSERT_EQ(Mark(ch.c1[0]), "A");
    ASSERT_EQ(Mark(ch.n9[0]), "B");
    // The saccharide run below shares work with the nucleotide run, so the state left there is
    // still present when it starts. Only residue 0 is cleared by hand; residue 1 shows that marks
    // left alone survive.
    w.mol.FP_Mark[static_cast<size_t>(ch.c1[0] - 1)].clear();
    w.mol.FP_Mark[static_cast<size_t>(ch.n9[0] - 1)].clear();
    const AutomaticCutResult r = Saccharide();
    EXPECT_TRUE(r.Succeeded);
    EXPECT_EQ(Mark(ch.c1[0]), "");
    EXPECT_EQ(Mark(ch.n9[0]), "");
    EXPECT_EQ(Mark(ch.c1[1]), "A");
    EXPECT_EQ(Mark(ch.n9[1]), "B");
    for (const Pair& p : r.Marked) EXPECT_NE(p, (Pair{ch.c1[0], ch.n9[0]}));
}

TEST_F(NucleotideSaccharideCutTest, PhosphorusOfAnInitialPairIsSkipped) {
    const Nucleotides ch = Nucleotides::Build(3);
    Model(ch);
    // The initial pair, kept as serials in text form, takes up the link at p[1]. Of the two links
    // in three residues, only the one at index 2 is left to mark.
    fmo.List_InitA.Add(std::to_string(ch.p[1]));
    fmo.List_InitB.Add(std::to_string(ch.o3[0]));
    const AutomaticCutResult r = Nucleotide();
    ASSERT_TRUE(r.Succeeded);
    EXPECT_EQ(r.Marked, (std::vector<Pair>{{ch.c5[2], ch.o5[2]}}));
}

// A failed check leaves the marks as they were: a pair marked by hand on the C5' and its
// neighbour stays, instead of every mark of the model being emptied.
TEST_F(NucleotideSaccharideCutTest, FailedCheckRestoresTheEarlierMarks) {
    const Nucleotides ch = Nucleotides::Build(2);
    Model(ch);
    // Build adds C5', its two hydrogens and then C4', hence the + 3. The symbol check stops the
    // test if a changed order puts another element there.
    const int32_t c4 = ch.c5[1] + 3;  // C4' of the second residue
    ASSERT_EQ(w.mol.AtomSymbol[static_cast<size_t>(c4 - 1)], "C");
    w.mol.FP_Mark[static_cast<size_t>(c4 - 1)] = "A";
    w.mol.FP_Mark[static_cast<size_t>(ch.c5[1] - 1)] = "B";
    // The whole vector is kept for comparison, so O5', which had no mark before the run, must be
    // empty again as well.
    const std::vector<std::string> before = w.mol.FP_Mark;
    const AutomaticCutResult r = Nucleotide();  // C5' turns "A": two "A", one "B"
    EXPECT_FALSE(r.Succeeded);
    EXPECT_TRUE(Logged("### WARNING : Failed to Find Proper Fractioning Point ###"));
    EXPECT_EQ(w.mol.FP_Mark, before);
}

TEST_F(NucleotideSaccharideCutTest, DisaccharideIsCutAtItsAnomericCarbon) {
    const Disaccharide ch = Disaccharide::Build();
    Model(ch);
    const AutomaticCutResult r = Saccharide();
    ASSERT_TRUE(r.Succeeded);
    // Only O1 links two sugars; the hydroxyl on C1 of the second unit ends in a hydrogen and gives
    // no cut.
    EXPECT_EQ(r.Marked, (std::vector<Pair>{{ch.anomeric, ch.glycosidic}}));
    EXPECT_TRUE(Logged("*** 1 Fractioning Point : Found"));
    EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polysaccharide"));
    const PartnerTable t(w.mol);
    // C1 and O5 are also connected the long way round the ring, whereas the bond to O1 is the sole
    // path to the other unit.
    EXPECT_TRUE(IsInRingStructure(w.mol, t, ch.anomeric, ch.o5[0], w.log));
    EXPECT_FALSE(IsInRingStructure(w.mol, t, ch.anomeric, ch.glycosidic, w.log));
}

TEST_F(NucleotideSaccharideCutTest, SaccharideOnAProteinAddsNoMark) {
    Model(Chain::Build("AAGA"));
    const AutomaticCutResult r = Saccharide();
    // Finding nothing to cut is a success with an empty list, unlike a failed check, and the count
    // line is still written.
    EXPECT_TRUE(r.Succeeded);
    EXPECT_TRUE(r.Marked.empty());
    EXPECT_TRUE(Logged("*** 0 Fractioning Point : Found"));
}

// Through the pairing and the member fill: one cut, two fragments, the cut carbon with the
// fragment of its partner's other side.
TEST_F(NucleotideSaccharideCutTest, CutsGiveTwoFragments) {
    const Nucleotides dna = Nucleotides::Build(2);
    Model(dna);
    EXPECT_EQ(Fragments([this] { return Nucleotide(); }), 2);
    EXPECT_EQ(fmo.FMOBND_List.Count(), 1);
    const Disaccharide sugar = Disaccharide::Build();
    Model(sugar);
    // Model leaves both untouched, so they would still hold serials of the DNA atoms while the
    // sugar is numbered from 1 again.
    work = FragmentationLists{};
    fmo = FmoState{};
    EXPECT_EQ(Fragments([this] { return Saccharide(); }), 2);
    // ASSERT ends the test here, before List_A[0] could be read from an empty list.
    ASSERT_EQ(fmo.List_A.Count(), 1);
    EXPECT_EQ(fmo.List_A[0], std::to_string(sugar.anomeric));
    EXPECT_EQ(fmo.List_B[0], std::to_string(sugar.glycosidic));
}

}  // namespace
}  // namespace vexel::test
