// "Peptide", "Nucleotide" and "Saccharide" of the elongation window on built polymers: what is
// cut, the residue names, the Worksheet lines, and the buttons each cut leaves on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "elg/ElgAutomaticCuts.h"
#include "elg/ElgFragmentationEngine.h"
#include "elg/ElgInputWindow.h"
#include "platform/Format.h"
#include "tests/elg/ElgPolymers.h"
#include "tests/elg/ElgWorld.h"
#include "tests/fmo/NucleicSugarChains.h"

namespace vexel::test {
namespace {

class ElgCuts : public ElgWorld {
protected:
    void Start(const Chain& ch, const std::vector<double>& x = {}) {
        Build(ch.symbols, ch.bonds);
        if (!x.empty()) w.mol.AtomX = x;
        Open();
        Press("Button1");
    }
    // A click on a button the user can reach.
    void Press(const char* button) {
        ASSERT_TRUE(M().Enabled(button)) << button;
        Click(button);
    }
    std::vector<int32_t> MarkedAs(const std::string& mark) const {
        std::vector<int32_t> out;
        for (size_t i = 0; i < w.mol.FP_Mark.size(); ++i)
            if (w.mol.FP_Mark[i] == mark) out.push_back(static_cast<int32_t>(i + 1));
        return out;
    }
    static std::vector<int32_t> Pick(const std::vector<int32_t>& serials, const std::vector<int>& residues) {
        std::vector<int32_t> out;
        for (int r : residues) out.push_back(serials[static_cast<size_t>(r - 1)]);
        return out;
    }
};

TEST_F(ElgCuts, CappedPeptideIsCutAtEveryAlphaCarbonButTheCapsAndSideChainAmides) {
    const Peptide p = Peptide::Build("ANPCQGCMO", true, true);
    Start(p);
    Press("Button7");
    // Nine residues behind the acetyl cap: eight peptide bonds between them; the acetyl carbonyl
    // and the bond to the N-methyl cap are never cut, nor are the Asn and Gln side-chain amides.
    EXPECT_TRUE(Logged("*** 8 Fractioning Points : Found"));
    EXPECT_TRUE(Logged("N-Term Acetyl found at Amide ( C = " + std::to_string(p.acetylC) + " : N = 1 )"));
    EXPECT_TRUE(Logged("C-Term Amide found at C = " + std::to_string(p.c.back()) + " : N = " + std::to_string(p.capN)));
    EXPECT_EQ(MarkedAs("A"), Pick(p.ca, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(MarkedAs("B"), Pick(p.c, {1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polypeptide"));
    // The bridged cysteines are named through their partner, selenium counts for nothing,
    // ornithine reads as proline.
    EXPECT_EQ(fmo.ResidueList.Lines(),
              (std::vector<std::string>{"Ala", "Asn", "Pro", "Cys", "Gln", "Gly", "Cys", "Val", "Pro"}));
    EXPECT_TRUE(M().Enabled("Button3"));
    for (const char* b : {"Button7", "Button8", "Button9", "Button10", "Button5"}) EXPECT_TRUE(M().Enabled(b)) << b;
}

TEST_F(ElgCuts, OneLetterCodesAndBrokenDisulphide) {
    const Peptide p = Peptide::Build("ACGCA", false, true);
    Start(p);
    M().UserClick("CheckBox3");
    M().UserClick("CheckBox8");
    Press("Button7");
    EXPECT_EQ(fmo.ResidueList.Lines(), (std::vector<std::string>{"A", "C", "G", "C", "A"}));
    // The lower sulphur is the BAA, the higher the BDA; four backbone cuts and the bridge.
    EXPECT_TRUE(Logged("*** 5 Fractioning Points : Found"));
    EXPECT_EQ(Mark(p.sg[0]), "B");
    EXPECT_EQ(Mark(p.sg[1]), "A");
}

// Kept cuts for unit sizes: position w is kept for w % k == k - 2 (k >= 3), even w for k = 2.
TEST_F(ElgCuts, UnitSizesKeepEveryKthCut) {
    struct Case {
        int size;
        bool detach;
        const char* residues;
        std::vector<int> cut;  // residues whose alpha carbon - carbonyl bond is cut
    };
    const std::vector<Case> cases = {
        {1, false, "AAAAAAAAAA", {2, 3, 4, 5, 6, 7, 8, 9}},
        {2, false, "AAAAAAAAAA", {2, 4, 6, 8}},
        {3, false, "AAAAAAAAAA", {3, 6, 9}},
        {3, true, "AAAAAAAAAA", {2, 5, 8}},
        {6, false, "AAAAAAAAAA", {6}},
        // "Combine GLY" reads ResidueList at the cut's position: entry 2 (residue 3) drops w = 2.
        {-2, false, "AAGAAAAAAA", {2, 6, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        windows = ElgWindows{};
        panelOpen = false;
        const Peptide p = Peptide::Build(c.residues, false, false);
        Start(p);
        if (!c.detach) M().UserClick("CheckBox6");
        M().UserSelectItem("RadioGroup1", std::abs(c.size) - 1);
        if (c.size < 0) M().UserClick("CheckBox7");
        Press("Button7");
        EXPECT_EQ(MarkedAs("A"), Pick(p.ca, c.cut));
        EXPECT_EQ(MarkedAs("B"), Pick(p.c, c.cut));
        EXPECT_EQ(fmo.ResidueList.Count(), 10);
    }
}

TEST_F(ElgCuts, ConventionalCutMarksPeptideBondsWithItsOwnTitleAndNoRda) {
    const Peptide p = Peptide::Build("AGAA", false, false);
    Start(p);
    fmo.ConventionalPeptideCut = false;
    M().UserClick("CheckBox12");
    Press("Button7");
    EXPECT_EQ(MarkedAs("A"), Pick(p.c, {1, 2, 3}));
    EXPECT_EQ(MarkedAs("B"), Pick(p.n, {2, 3, 4}));
    const auto& e = w.log.Entries();
    const auto t = std::find(e.begin(), e.end(), "Automatic Definition of Fractioning Points");
    ASSERT_NE(t, e.end());
    ASSERT_LT(t + 2, e.end());
    EXPECT_EQ(*(t + 1), "for Conventional Polypeptide");
    EXPECT_EQ(*(t + 2), ": Done");
    EXPECT_TRUE(windows.Form166->Lists.Work.RDA.Empty());
    EXPECT_FALSE(fmo.ConventionalPeptideCut);
    EXPECT_TRUE(M().Enabled("CheckBox6"));
    Press("Button5");
    EXPECT_TRUE(Logged("*** Number of Fragment :  4"));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"Frag1", "Frag2", "Frag3", "Frag4"}));
}

// A failed check restores the marks of before the run: the manual pair is still in Paired1,
// and the next definition run would cut it without a mark showing it.
TEST_F(ElgCuts, FailedCutKeepsTheManualPointsMarked) {
    const Peptide p = Peptide::Build("AAAA", false, false);
    Start(p);
    int32_t cb = 0;  // the beta carbon of residue 3
    for (auto [a, b] : p.bonds)
        if (a == p.ca[2] && b != p.c[2] && SymbolOf(w.mol, b) == "C") cb = b;
    ASSERT_NE(cb, 0);
    Type(std::to_string(cb), std::to_string(p.ca[2]));
    Press("Button2");
    ASSERT_EQ(Mark(cb), "A");
    const std::vector<std::string> before = w.mol.FP_Mark;
    Press("Button7");  // marks CA3 "A" over its "B": the counts differ
    EXPECT_TRUE(Logged("### WARNING : Failed to Find Proper Fractioning Point ###"));
    EXPECT_EQ(w.mol.FP_Mark, before);
    EXPECT_EQ(windows.Form166->Lists.Work.Paired1.Lines(), std::vector<std::string>{std::to_string(cb)});
    for (const char* b : {"Button7", "Button8", "Button9", "Button10", "Button5"}) EXPECT_TRUE(M().Enabled(b)) << b;
}

TEST_F(ElgCuts, NucleotideStrandIsCutAtItsPhosphodiesters) {
    struct Case {
        bool conventional, nucleobase;
        int size;
        int backbone;  // cuts at the three phosphates
    };
    for (const Case c : {Case{false, false, 1, 3}, Case{true, false, 1, 3}, Case{false, false, 2, 1},
                         Case{false, true, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << c.conventional << c.nucleobase << c.size);
        windows = ElgWindows{};
        panelOpen = false;
        const Nucleotides s = Nucleotides::Build(4);
        Start(s);
        if (c.conventional) M().UserClick("CheckBox4");
        if (c.nucleobase) M().UserClick("CheckBox5");
        M().UserSelectItem("RadioGroup1", c.size - 1);
        Press("Button8");
        const int total = c.backbone + (c.nucleobase ? 4 : 0);
        EXPECT_TRUE(Logged("*** " + std::to_string(total) +
                           (total == 1 ? " Fractioning Point : Found" : " Fractioning Points : Found")));
        EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polynucleotide"));
        if (c.size == 1) {
            for (int r = 1; r < 4; ++r) {
                const size_t i = static_cast<size_t>(c.conventional ? r - 1 : r);
                EXPECT_EQ(Mark(c.conventional ? s.c3[i] : s.c5[i]), "A") << r;
                EXPECT_EQ(Mark(c.conventional ? s.o3[i] : s.o5[i]), "B") << r;
            }
        }
        if (c.nucleobase)
            for (size_t r = 0; r < 4; ++r) {
                EXPECT_EQ(Mark(s.c1[r]), "A");
                EXPECT_EQ(Mark(s.n9[r]), "B");
            }
        EXPECT_TRUE(M().Enabled("Button5"));
    }
}

TEST_F(ElgCuts, SaccharidesAreCutAtTheirGlycosidicBonds) {
    using Shape = Saccharide::Shape;
    struct Case {
        const char* what;
        Shape shape;
        int units;
        double ringO, linkO;
        bool cutsRing;  // the longer C1-O bond is the ring's
        int cuts;
    };
    const std::vector<Case> cases = {
        {"linear", Shape::Linear, 4, 1.42, 1.42, false, 3},
        {"cyclic, link longer", Shape::Cyclic, 6, 1.41, 1.45, false, 6},
        {"cyclic, ring longer", Shape::Cyclic, 6, 1.45, 1.41, true, 6},
        {"1-1 linked", Shape::OneOne, 2, 1.42, 1.42, false, 1},
        {"methyl glycoside", Shape::MethylGlycoside, 1, 1.42, 1.42, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        windows = ElgWindows{};
        panelOpen = false;
        const Saccharide s = Saccharide::Build(c.shape, c.units, c.ringO, c.linkO);
        Start(s, s.x);
        Press("Button9");
        EXPECT_TRUE(Logged("*** " + std::to_string(c.cuts) +
                           (c.cuts == 1 ? " Fractioning Point : Found" : " Fractioning Points : Found")));
        EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polysaccharide"));
        for (int i = 0; i < c.cuts; ++i) {
            const size_t u = static_cast<size_t>(i);
            EXPECT_EQ(Mark(s.c1[u]), "A") << i;
            EXPECT_EQ(Mark(c.cutsRing ? s.o5[u] : s.links[u]), "B") << i;
        }
        if (c.shape == Shape::OneOne) {
            EXPECT_EQ(Mark(s.c1[1]), "");
        }
        if (c.shape == Shape::Linear) {
            EXPECT_EQ(Mark(s.c1.back()), "");  // the reducing end
        }
        EXPECT_TRUE(M().Enabled("Button3"));
        EXPECT_TRUE(M().Enabled("Button5"));
    }
}

// Four alanines whose first alpha carbon gives up its hydrogen for a bond to the third one.
Peptide WithBondedAlphaCarbons() {
    Peptide p = Peptide::Build("AAAA", false, false);
    for (auto& [a, b] : p.bonds)
        if (a == p.ca[0] && p.symbols[static_cast<size_t>(b - 1)] == "H") {
            b = p.ca[2];
            break;
        }
    return p;
}

// Two bonded alpha carbons: one of their cuts goes, the list of such pairs is saved whatever
// Verbose says, and it grows over runs until the next reset.
TEST_F(ElgCuts, ContiguousAlphaCarbonsGrowTheListUntilAReset) {
    const Peptide p = WithBondedAlphaCarbons();
    Start(p);
    const FragmentationLists& work = windows.Form166->Lists.Work;
    Press("Button7");
    EXPECT_TRUE(Logged("### Warning : Contiguous BDA found ###"));
    EXPECT_EQ(work.ContiguousBDA.Lines(), std::vector<std::string>{Format("%10d%5s%10d", p.ca[0], "", p.ca[2])});
    EXPECT_TRUE(std::filesystem::exists("ContiguousBDA.txt"));
    Press("Button7");
    EXPECT_EQ(work.ContiguousBDA.Count(), 2);
    Press("Button1");
    EXPECT_TRUE(work.ContiguousBDA.Empty());
}

// A second "Peptide" without a reset meets the first run's pair again: the standard cut names
// every deleted entry, the conventional one only the alpha carbons it still lists.
TEST_F(ElgCuts, ARepeatedCutNamesItsDeletedAlphaCarbons) {
    struct Case {
        bool conventional;
        int firstRun, secondRun;  // "BDA ... and the corresponding BAA deleted" lines
    };
    const Case cases[] = {{false, 1, 2}, {true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.conventional ? "conventional" : "standard");
        windows = ElgWindows{};
        panelOpen = false;
        w.log.Clear();
        const Peptide p = WithBondedAlphaCarbons();
        Start(p);
        if (c.conventional) M().UserClick("CheckBox12");
        auto deletions = [this] {
            int n = 0;
            for (const std::string& l : w.log.Entries())
                n += l.rfind("BDA ", 0) == 0 && l.ends_with(" and the corresponding BAA deleted");
            return n;
        };
        Press("Button7");
        EXPECT_EQ(deletions(), c.firstRun);
        w.log.Clear();
        Press("Button7");
        EXPECT_EQ(windows.Form166->Lists.Work.DeletedBDA.Count(), 2);
        EXPECT_EQ(deletions(), c.secondRun);
    }
}

}  // namespace
}  // namespace vexel::test
