// The ring questions of a run answered from one bridge search: the same answers as the walk of
// IsInRingStructure, for every bond of molecules with and without rings.
#include "fmo/RingBonds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fmo/NucleotideSaccharideCut.h"
#include "fmo/PartnerTable.h"
#include "model/Molecule.h"
#include "platform/Log.h"
#include "tests/fmo/NucleicSugarChains.h"
#include "tests/fmo/PeptideChain.h"

namespace vexel::test {
namespace {

// The model of a chain, partners ascending; `extra` adds raw slot entries (a partner repeated).
Molecule ModelOf(const Chain& ch, const std::vector<Pair>& extra = {}) {
    Molecule mol;
    const auto n = ch.symbols.size();
    mol.MaxAtmNum = static_cast<int32_t>(n);
    mol.AtomSymbol = ch.symbols;
    std::vector<std::vector<int32_t>> partners(n + 1);
    for (auto [a, b] : ch.bonds) {
        partners[static_cast<size_t>(a)].push_back(b);
        partners[static_cast<size_t>(b)].push_back(a);
    }
    for (auto [a, b] : extra) partners[static_cast<size_t>(a)].push_back(b);
    mol.ConRec.assign(9, {});
    for (size_t s = 1; s <= n; ++s) {
        std::sort(partners[s].begin(), partners[s].end());
        mol.ConRec[0].push_back(static_cast<int32_t>(s));
        for (size_t row = 1; row <= 8; ++row)
            mol.ConRec[row].push_back(row <= partners[s].size() ? partners[s][row - 1] : 0);
    }
    return mol;
}

// Toluene's heavy atoms with the ring hydrogens, and a second ring fused on (a bond shared by
// two rings).
Chain Rings() {
    Chain ch;
    std::vector<int32_t> c;
    for (int i = 0; i < 6; ++i) c.push_back(ch.Add("C"));
    for (int i = 0; i < 6; ++i) ch.Bond(c[static_cast<size_t>(i)], c[static_cast<size_t>((i + 1) % 6)]);
    const int32_t m = ch.Add("C");
    ch.Bond(c[0], m);
    for (int i = 0; i < 3; ++i) ch.Bond(m, ch.Add("H"));
    int32_t prev = c[2];
    for (int i = 0; i < 4; ++i) {
        const int32_t a = ch.Add("C");
        ch.Bond(prev, a);
        prev = a;
    }
    ch.Bond(prev, c[3]);
    ch.Bond(c[4], ch.Add("H"));
    return ch;
}

TEST(RingBonds, AnswersAsTheWalkForEveryBond) {
    struct Case {
        const char* what;
        Chain chain;
        std::vector<Pair> extra;
        int ringBonds;
    };
    const std::vector<Case> cases = {
        {"disaccharide", Disaccharide::Build(), {}, 12},
        {"three nucleotides", Nucleotides::Build(3), {}, 15},
        {"peptide", Chain::Build("AGA", true), {}, 0},
        {"fused rings and a methyl", Rings(), {}, 11},
        {"a partner listed twice", Rings(), {{7, 1}}, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Molecule mol = ModelOf(c.chain, c.extra);
        const PartnerTable t(mol);
        const RingBonds rings(t, mol.MaxAtmNum);
        Log log;
        int inRing = 0;
        for (auto [a, b] : c.chain.bonds) {
            const bool walk = IsInRingStructure(mol, t, a, b, log);
            EXPECT_EQ(rings.InRing(a, b), walk) << a << "-" << b;
            EXPECT_EQ(rings.InRing(b, a), IsInRingStructure(mol, t, b, a, log)) << b << "-" << a;
            inRing += walk;
        }
        EXPECT_EQ(inRing, c.ringBonds);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(RingBonds, SerialsOutsideTheModelAreInNoRing) {
    const Molecule mol = ModelOf(Rings());
    const PartnerTable t(mol);
    const RingBonds rings(t, mol.MaxAtmNum);
    EXPECT_TRUE(rings.InRing(1, 2));
    EXPECT_FALSE(rings.InRing(1, 7));  // the methyl
    EXPECT_FALSE(rings.InRing(0, 1));
    EXPECT_FALSE(rings.InRing(1, mol.MaxAtmNum + 1));
    EXPECT_FALSE(rings.InRing(3, 3));
}

}  // namespace
}  // namespace vexel::test
