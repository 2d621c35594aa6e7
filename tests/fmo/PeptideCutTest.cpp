// The automatic peptide cut ("Peptide"), standard and conventional.
#include "fmo/PeptideCut.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

#include "fmo/InitialFractioningPoints.h"
#include "model/GamessInputReader.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"
#include "tests/fmo/PeptideChain.h"

namespace vexel::test {
namespace {

class PeptideCutTest : public InOwnFolder {
protected:
    ModelWorld w;
    FmoState fmo;
    FragmentationLists work;
    bool panelOpen = true, pickAtoms = true, pickEnabled = false;

    FmoFragmentation Frag() { return FmoFragmentation{fmo, w.mol, w.session, panelOpen, pickAtoms, pickEnabled}; }

    void Model(const std::vector<std::string>& symbols, const std::vector<Pair>& bonds) {
        Molecule& mol = w.mol;
        const auto n = symbols.size();
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.AtomSymbol = symbols;
        mol.FP_Mark.assign(n, "");
        mol.IFP_Mark.assign(n, "");
        mol.FP_Element.assign(n, "");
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
    void Model(const Chain& ch) { Model(ch.symbols, ch.bonds); }
    PeptideCutResult Cut(PeptideCutOptions o = {}) {
        FmoFragmentation f = Frag();
        return FragPeptide(f, work, o, w.log, {});
    }
    std::string Mark(int32_t s) const { return w.mol.FP_Mark[static_cast<size_t>(s - 1)]; }
    bool Logged(const std::string& line) const {
        const auto lines = w.log.Lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    // The residues (1-based) whose C-alpha - C bond is marked.
    std::vector<int> CutResidues(const Chain& ch) const {
        std::vector<int> out;
        for (size_t r = 0; r < ch.ca.size(); ++r)
            if (Mark(ch.ca[r]) == "A" && Mark(ch.c[r]) == "B") out.push_back(static_cast<int>(r + 1));
        return out;
    }
};

TEST_F(PeptideCutTest, EveryResidueButTheFirstIsCutAtSizeOne) {
    const Chain ch = Chain::Build("AAAAAAAAAA");
    Model(ch);
    const PeptideCutResult r = Cut();
    EXPECT_TRUE(r.Succeeded);
    EXPECT_EQ(CutResidues(ch), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(Logged("*** 8 Fractioning Points : Found"));
    EXPECT_TRUE(Logged("Automatic Definition of Fractioning Points for Polypeptide"));
    EXPECT_EQ(fmo.AlphaC.Count(), 10);  // the C-terminal residue joins through its nitrogen
    EXPECT_EQ(fmo.AmideN.Count(), 10);  // the N-terminal nitrogen is added
    EXPECT_EQ(fmo.ResidueList.Count(), 10);
    EXPECT_FALSE(fmo.ConventionalPeptideCut);
}

// The fragment sizes of the ten-residue example: which cuts each size marks.
TEST_F(PeptideCutTest, FragmentSizesMarkEveryKthCut) {
    struct Case {
        std::string residues;
        int size;
        bool detach, combineGly;
        std::vector<int> cuts;
    };
    const std::vector<Case> cases = {
        {"AAAAAAAAAA", 2, false, false, {2, 4, 6, 8}},
        {"AAGAAAAAAA", 2, false, true, {2, 6, 8}},   // the glycine at the tested position joins
        {"AAGAAAAAAA", 3, false, true, {3, 6, 9}},   // the check box matters at size 2 only
        {"AAAAAAAAAA", 2, true, false, {1, 3, 5, 7, 9}},
        {"AAAAAAAAAA", 4, false, false, {4, 8}},
        {"AAAAAAAAAA", 1, true, false, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const Case& c : cases) {
        w.log.Clear();
        const Chain ch = Chain::Build(c.residues);
        Model(ch);
        PeptideCutOptions o;
        o.FragmentSize = c.size;
        o.DetachAtNTerminus = c.detach;
        o.CombineGly = c.combineGly;
        EXPECT_TRUE(Cut(o).Succeeded);
        EXPECT_EQ(CutResidues(ch), c.cuts) << c.residues << " size " << c.size;
    }
}

TEST_F(PeptideCutTest, GlycineIsNamedWithoutEstimation) {
    Model(Chain::Build("AGA"));
    PeptideCutOptions o;
    Cut(o);
    EXPECT_EQ(fmo.ResidueList.Lines(), (std::vector<std::string>{"Xaa", "Gly", "Xaa"}));
    o.OneLetterCode = true;
    Cut(o);
    EXPECT_EQ(fmo.ResidueList.Lines(), (std::vector<std::string>{"X", "G", "X"}));
}

TEST_F(PeptideCutTest, AcetylCapIsNeverCut) {
    const Chain ch = Chain::Build("AAA", true);
    Model(ch);
    PeptideCutOptions o;
    o.DetachAtNTerminus = true;
    EXPECT_TRUE(Cut(o).Succeeded);
    EXPECT_TRUE(Logged("N-Term Acetyl found at Amide ( C = 5 : N = 1 )"));
    EXPECT_EQ(CutResidues(ch), (std::vector<int>{1, 2}));
}

TEST_F(PeptideCutTest, ConventionalCutMarksTheAmideBondAndKeepsRdaParallel) {
    const Chain ch = Chain::Build("AAAAA");
    Model(ch);
    PeptideCutOptions o;
    o.Conventional = true;
    o.FragmentSize = 2;
    const PeptideCutResult r = Cut(o);
    ASSERT_TRUE(r.Succeeded);
    // Carbonyls of residues 1 to 4 are candidates; the first is spared.
    ASSERT_EQ(r.Candidates.size(), 3u);
    ASSERT_EQ(work.RDA.Count(), 3);
    for (size_t w = 0; w < r.Candidates.size(); ++w) {
        EXPECT_EQ(r.Candidates[w], (Pair{ch.c[w + 1], ch.n[w + 2]}));
        EXPECT_EQ(work.RDA[static_cast<int>(w)], std::to_string(ch.o[w + 1]));
    }
    // Size 2 marks positions 0 and 2: the bonds after residues 2 and 4.
    EXPECT_EQ(Mark(ch.c[1]), "A");
    EXPECT_EQ(Mark(ch.n[2]), "B");
    EXPECT_EQ(Mark(ch.c[2]), "");
    EXPECT_EQ(Mark(ch.c[3]), "A");
    EXPECT_EQ(Mark(ch.n[4]), "B");
    EXPECT_TRUE(fmo.ConventionalPeptideCut);
}

// A failed run leaves the marks of before it: the pair lists still hold the manual and loaded
// points, and the next definition run would cut them without a mark to show it.
TEST_F(PeptideCutTest, UnmatchedMarksAreBackAsBeforeTheRun) {
    const Chain ch = Chain::Build("AAAA");
    for (const bool conventional : {false, true}) {
        SCOPED_TRACE(conventional);
        Model(ch);
        w.mol.FP_Mark[0] = "A";  // a stray mark of an earlier definition
        const std::vector<std::string> before = w.mol.FP_Mark;
        PeptideCutOptions o;
        o.Conventional = conventional;
        const PeptideCutResult r = Cut(o);
        EXPECT_FALSE(r.Succeeded);
        EXPECT_FALSE(r.Marked.empty());
        EXPECT_TRUE(Logged("### WARNING : Failed to Find Proper Fractioning Point ###"));
        EXPECT_EQ(w.mol.FP_Mark, before);
    }
}

// A run repeated without a reset meets the contiguous pair of the run before it again: the 5.4
// panel names only the alpha carbons it still lists, the 5.5 panel every deleted one, and the
// 5.3 panel finds its pairs afresh.
TEST_F(PeptideCutTest, ARepeatedRunNamesItsDeletedAlphaCarbonsByLevel) {
    struct Case {
        const char* level;
        bool fresh, onlyListed;
        int firstRun, secondRun;  // "BDA ... and the corresponding BAA deleted" lines
    };
    const Case cases[] = {{"5.5", false, false, 1, 2}, {"5.4", false, true, 1, 1}, {"5.3", true, false, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Chain ch = Chain::Build("AAAA");
        for (auto& [a, b] : ch.bonds)
            if (a == ch.ca[0] && ch.symbols[static_cast<size_t>(b - 1)] == "H") {
                b = ch.ca[2];
                break;
            }
        Model(ch);
        work = FragmentationLists{};
        fmo = FmoState{};
        PeptideCutOptions o;
        o.FreshContiguousBDA = c.fresh;
        o.NamesOnlyListedDeletions = c.onlyListed;
        auto deletions = [this] {
            int n = 0;
            for (const std::string& l : w.log.Lines())
                n += l.rfind("BDA ", 0) == 0 && l.ends_with(" and the corresponding BAA deleted");
            return n;
        };
        w.log.Clear();
        Cut(o);
        EXPECT_EQ(deletions(), c.firstRun);
        w.log.Clear();
        Cut(o);
        EXPECT_EQ(deletions(), c.secondRun);
    }
}

TEST_F(PeptideCutTest, NothingToCutStillReportsZeroPoints) {
    Model({"O", "H", "H"}, {{1, 2}, {1, 3}});
    EXPECT_TRUE(Cut().Succeeded);
    EXPECT_TRUE(Logged("*** 0 Fractioning Point : Found"));
}

// Crambin as an independent FMO input tool cut it: every residue its own fragment, N-terminus
// detached, the three disulfides kept inside their fragments.
class CrambinCut : public PeptideCutTest {
protected:
    std::set<Pair> ReferenceBonds(const std::string& path) {
        std::ifstream in(path);
        std::string line;
        std::set<Pair> out;
        bool inGroup = false;
        while (std::getline(in, line)) {
            std::string lower = line;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            if (lower.find("$fmobnd") != std::string::npos) {
                inGroup = true;
                continue;
            }
            if (!inGroup) continue;
            if (lower.find("$end") != std::string::npos) break;
            std::istringstream fields(line);
            int32_t a = 0, b = 0;
            if (fields >> a >> b) out.insert({-a, b});
        }
        return out;
    }
};

TEST_F(CrambinCut, FortyFiveCutBondsAsTheReferenceInput) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadGamessInput(ctx);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    DomainSearch d;
    FmoFragmentation f = Frag();
    ASSERT_TRUE(FindInitialFragment(f, d, DomainSearchEnv{.log = w.log, .prompts = w.prompts}));
    PeptideCutOptions o;
    o.DetachAtNTerminus = true;
    const PeptideCutResult r = Cut(o);
    ASSERT_TRUE(r.Succeeded);
    EXPECT_TRUE(Logged("*** 45 Fractioning Points : Found"));
    const std::set<Pair> reference = ReferenceBonds(path);
    ASSERT_EQ(reference.size(), 45u);
    EXPECT_EQ(std::set<Pair>(r.Marked.begin(), r.Marked.end()), reference);
    EXPECT_EQ(fmo.AlphaC.Count(), 46);
    // With "Break S-S" the three disulfides are cut too.
    o.BreakSS = true;
    FmoFragmentation f2 = Frag();
    ASSERT_TRUE(FindInitialFragment(f2, d, DomainSearchEnv{.log = w.log, .prompts = w.prompts}));
    const PeptideCutResult s = Cut(o);
    EXPECT_TRUE(s.Succeeded);
    EXPECT_EQ(work.SSBondList.Count(), 6);
    EXPECT_EQ(s.CountA, 48);
}

// Reference inputs of other FMO input tools: the cut bonds of the standard cut, compared as sets
// (the order of the $FMOBND lines differs by design).
TEST_F(CrambinCut, ReferenceInputsGiveTheirCutBonds) {
    struct Case {
        const char* file;
        bool detach;
        size_t bonds, domains;
    };
    const std::vector<Case> cases = {
        // 10 residues and 12 waters, but 12 domains: bonds are perceived by distance, and the
        // first water (atoms 168-170) lies 1.44 Angstrom (its oxygen) and 1.25 Angstrom (its
        // hydrogen 170) from the protein's hydrogen 86, within the default HX_Max, so it joins
        // the protein's domain (the reference tool kept it apart). The cuts are the same.
        {"gamess-fmo-5.5/5awl-fmo.inp", true, 9, 12},
        {"fmo-inputs/5ala_1_hop.fixture", false, 3, 1},  // penta-alanine: 4 fragments
        {"fmo-inputs/5ala_1_afo.fixture", false, 3, 1},
    };
    for (const Case& c : cases) {
        const std::string path = RealOutput(c.file);
        if (path.empty()) {
            std::cout << "real input " << c.file << " not found; skipped\n";
            continue;
        }
        w.log.Clear();
        w.mol = Molecule{};
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
        ASSERT_GT(w.mol.MaxAtmNum, 0) << c.file;
        DomainSearch d;
        FmoFragmentation f = Frag();
        ASSERT_TRUE(FindInitialFragment(f, d, DomainSearchEnv{.log = w.log, .prompts = w.prompts}));
        EXPECT_EQ(d.DomList.size(), c.domains) << c.file;
        PeptideCutOptions o;
        o.DetachAtNTerminus = c.detach;
        const PeptideCutResult r = Cut(o);
        EXPECT_TRUE(r.Succeeded) << c.file;
        const std::set<Pair> reference = ReferenceBonds(path);
        EXPECT_EQ(reference.size(), c.bonds) << c.file;
        EXPECT_EQ(std::set<Pair>(r.Marked.begin(), r.Marked.end()), reference) << c.file;
    }
}

}  // namespace
}  // namespace vexel::test
