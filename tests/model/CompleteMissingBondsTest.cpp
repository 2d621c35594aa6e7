#include "model/CompleteMissingBonds.h"

#include <gtest/gtest.h>

#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::Atom;
using test::Bonds;
using test::Build;
using test::Hetatm;
using test::ModelWorld;

// An alanine that opens and closes a chain, then n waters far from it and from each other.
std::vector<std::string> AlanineAndWaters(int waters) {
    std::vector<std::string> lines = {
        Atom(1, " N  ", "ALA", 'A', 1, 0.000, 0.000, 0.000),  Atom(2, " CA ", "ALA", 'A', 1, 1.458, 0.000, 0.000),
        Atom(3, " C  ", "ALA", 'A', 1, 2.009, 1.420, 0.000),  Atom(4, " O  ", "ALA", 'A', 1, 1.251, 2.390, 0.000),
        Atom(5, " CB ", "ALA", 'A', 1, 1.988, -0.773, -1.199), test::Ter(6, "ALA", 'A', 1)};
    int serial = 7;
    for (int k = 0; k < waters; ++k) {
        const double x = 20.0 + 6.0 * k;
        lines.push_back(Hetatm(serial++, " O  ", "HOH", 'W', 100 + k, x, 0, 0));
        lines.push_back(Hetatm(serial++, " H1 ", "HOH", 'W', 100 + k, x + 0.96, 0, 0));
        lines.push_back(Hetatm(serial++, " H2 ", "HOH", 'W', 100 + k, x - 0.24, 0.93, 0));
    }
    lines.push_back(Hetatm(serial, "ZN  ", "ZN", 'W', 500, -30, 0, 0));  // an ion bonds to nothing
    return lines;
}

TEST(MissingBondCompletion, KeepsEveryAtomRecordAndAddsTheDistanceBondsOfUnbondedAtoms) {
    ModelWorld w;
    Build(w, AlanineAndWaters(25));
    const Molecule& m = w.mol;
    ASSERT_EQ(w.session.MissingBondsCompleted, 1);
    EXPECT_TRUE(w.log.Contains("Making bond to isolated atom..."));
    ASSERT_EQ(m.MaxAtmNum, 6 + 75 + 1);
    // The residue data and the TER record survive the rebuild.
    EXPECT_EQ(m.PDB_ResName[0], "ALA");
    EXPECT_EQ(m.PDB_AtomName[1], " CA ");
    EXPECT_EQ(m.AtomSymbol[5], "Du");
    EXPECT_EQ(m.ExtractedPdb[0].substr(0, 6), "ATOM  ");
    EXPECT_EQ(m.ExtractedPdb[5].substr(0, 6), "TER   ");
    EXPECT_EQ(m.ResSeqPDB, (TStringList{"1"}));
    EXPECT_EQ(m.ResidueTypeCount[ALA], 1);
    // The template bonds of the alanine and two O-H bonds per water.
    ASSERT_EQ(m.BondCount, 4 + 50);
    const auto bonds = Bonds(m);
    EXPECT_EQ(bonds[0], std::make_pair(1, 2));
    EXPECT_EQ(bonds[4], std::make_pair(7, 8));
    EXPECT_EQ(bonds[5], std::make_pair(7, 9));
    EXPECT_TRUE(w.log.Contains("54 bonds  :   82 atoms"));
    EXPECT_EQ(test::CountOf(w.log, "54 bonds  :   82 atoms"), 1u);  // the nested build is quiet
}

TEST(MissingBondCompletion, RunsOnceUntilTheCounterIsReset) {
    ModelWorld w;
    w.session.MissingBondsCompleted = 1;
    Build(w, AlanineAndWaters(25));
    EXPECT_FALSE(w.log.Contains("Making bond to isolated atom..."));
    EXPECT_EQ(w.mol.BondCount, 4);
}

TEST(MissingBondCompletion, BondsAHydrogenToAnAlreadyBondedAtomFromBothEnds) {
    // Two bonded carbons and a hydrogen named after the current layout, which no template knows.
    ModelWorld w;
    w.settings.AllowedIsolatedAtoms = 1;
    test::BuildExtracted(w, {test::Short(1, "C", 0, 0, 0), test::Short(2, "C", 1.5, 0, 0),
                             test::Short(3, "H", -1.0, 0, 0), test::Conect({1, 2}), test::Conect({2, 1})});
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
    EXPECT_EQ(w.mol.EditedPdbText.Count(), 3 + 2 + 2);
    EXPECT_EQ(w.mol.EditedPdbText[5], "CONECT    1    3");
    EXPECT_EQ(w.mol.EditedPdbText[6], "CONECT    3    1");
}

}  // namespace
}  // namespace vexel
