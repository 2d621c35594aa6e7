/*
 * Builds models from a handful of structure lines and checks how those lines are grouped into
 * residues. Build runs on the fixture's ModelWorld, and the assertions then read the parsed
 * fields, the residue lists and the log from it. The residue lists run in parallel: one index
 * gives a residue's number, name, chain, member serials and CAPDB line. The last test builds no
 * model and calls the distance rule for bonds directly.
 */
#include "model/ResidueRecognition.h"

#include <gtest/gtest.h>

#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::Atom;
using test::Build;
using test::Hetatm;
using test::ModelWorld;
using test::Ter;

using Members = std::vector<std::vector<int32_t>>;

struct ResidueRecognition : ::testing::Test {
    ModelWorld w;
    // Set before any Build, far above the atom count of these cases, so that their many lone atoms
    // stay within the limit.
    void SetUp() override { w.settings.AllowedIsolatedAtoms = 100000; }
};

TEST_F(ResidueRecognition, FieldsOfEachRecord) {
    Build(w, {Atom(1, "1HB ", "ALA", 'A', 12), Ter(2, "ALA", 'A', 12), Hetatm(3, " O  ", "HOH", ' ', 7)});
    const Molecule& m = w.mol;
    EXPECT_EQ(m.PDB_RecordName, (std::vector<std::string>{"ATOM", "TER", "HETATM"}));
    EXPECT_EQ(m.PDB_AtomName[0], "1HB ");
    EXPECT_EQ(m.PDB_ResName[1], "ALA");
    // The blank chain column reads as an empty string, while the atom name above keeps its
    // trailing space.
    EXPECT_EQ(m.PDB_ChainID[2], "");
    EXPECT_EQ(m.PDB_ResSeq[0], "12");
    EXPECT_FALSE(m.PdbFieldsParsed);  // phase 6 clears it
}

TEST_F(ResidueRecognition, TwoChainsNumberedFromOneKeepTheirOwnMembers) {
    Build(w, {Atom(1, " N  ", "XAA", 'A', 1), Atom(2, " CA ", "XAA", 'A', 1), Atom(3, " N  ", "XAB", 'A', 2),
              Ter(4, "XAB", 'A', 2), Atom(5, " N  ", "XAC", 'B', 1), Atom(6, " CA ", "XAC", 'B', 1),
              Ter(7, "XAC", 'B', 1), Hetatm(8, " O  ", "HOH", 'W', 1), Hetatm(9, " O  ", "HOH", 'W', 50)});
    // Number 1 occurs in both chains, so water 8 shows which entry wins: the first, not chain B's.
    // Water 9 has number 50, which no entry has, and appears in no member list.
    const Molecule& m = w.mol;
    EXPECT_EQ(m.ResSeqPDB, (TStringList{"1", "2", "1"}));
    EXPECT_EQ(m.ResNamePDB, (TStringList{"XAA", "XAB", "XAC"}));
    EXPECT_EQ(m.ChainIDPBD, (TStringList{"A", "A", "B"}));
    // One member list per entry; a water joins the first entry of its residue number.
    EXPECT_EQ(m.ResidueMembers, (Members{{1, 2, 8}, {3, 4}, {5, 6, 7}}));
    // One CAPDB line per entry: its alpha carbon, or its first atom.
    EXPECT_EQ(m.CAPDB, (TStringList{"    2    1", "    3    2", "    6    1"}));
}

TEST_F(ResidueRecognition, ChainBreakWithTheSameNumberMakesNoNewEntry) {
    // Chain B starts at 2, the number chain A ended on, so atom 4 joins atom 2 and TER 3 although
    // its chain and residue name differ.
    Build(w, {Atom(1, " N  ", "XAA", 'A', 1), Atom(2, " N  ", "XAB", 'A', 2), Ter(3, "XAB", 'A', 2),
              Atom(4, " N  ", "XAC", 'B', 2), Atom(5, " N  ", "XAD", 'B', 3), Ter(6, "XAD", 'B', 3)});
    EXPECT_EQ(w.mol.ResSeqPDB, (TStringList{"1", "2", "3"}));
    EXPECT_EQ(w.mol.ResidueMembers, (Members{{1}, {2, 3, 4}, {5, 6}}));
}

TEST_F(ResidueRecognition, TerWithBlankResidueFieldsMakesAnEmptyEntry) {
    // The line ends before the residue columns, so its number reads as empty, which differs from
    // "1" and opens a second entry.
    Build(w, {Atom(1, " N  ", "XAA", 'A', 1), "TER       2"});
    EXPECT_EQ(w.mol.ResSeqPDB, (TStringList{"1", ""}));
    EXPECT_EQ(w.mol.ResNamePDB, (TStringList{"XAA", ""}));
}

TEST_F(ResidueRecognition, ShortAtomLinesFormNoResidues) {
    Build(w, {test::Short(1, "C", 0, 0, 0), test::Short(2, "O", 1.2, 0, 0)});
    EXPECT_EQ(w.mol.ResSeqPDB.Count(), 0);
    EXPECT_TRUE(w.mol.ResidueMembers.empty());
    EXPECT_EQ(w.mol.CAPDB.Count(), 0);
}

TEST_F(ResidueRecognition, FieldsAreReadAgainEvenWhenAnEarlierBuildLeftThemMarked) {
    // If the build relied on this flag, the single "OLD" would survive instead of one name for
    // each of the two atoms.
    w.mol.PdbFieldsParsed = true;
    w.mol.PDB_ResName = {"OLD"};  // left by a residue sequence file of another shape
    Build(w, {Atom(1, " N  ", "XAA", 'A', 1), Atom(2, " CA ", "XAA", 'A', 1)});
    EXPECT_EQ(w.mol.PDB_ResName, (std::vector<std::string>{"XAA", "XAA"}));
    EXPECT_EQ(w.mol.CAPDB, (TStringList{"    2    1"}));
}

TEST_F(ResidueRecognition, CountSummaryOfABiopolymer) {
    // "GLY" in columns 18-20 makes the text a biopolymer (the extraction's test).
    Build(w, {Atom(1, " N  ", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA ", "GLY", 'A', 1, 1.45, 0, 0),
              Atom(3, " N  ", "UNK", 'A', 2, 10, 0, 0), Ter(4, "UNK", 'A', 2)});
    ASSERT_TRUE(w.mol.SequentialResidues);
    EXPECT_TRUE(w.log.Contains("ILE: 0    VAL: 0    GLY: 1    ALA: 1    TYR: 0    PHE: 0"));
    EXPECT_TRUE(w.log.Contains("CYS: 0    SER: 0    TRP: 0    ASN: 0    ASP: 0    LEU: 0"));
    EXPECT_TRUE(w.log.Contains("HIS: 0"));
    EXPECT_TRUE(w.log.Contains(std::string(72, '-')));
    EXPECT_TRUE(w.log.Contains("AMP: 0    GMP: 0    CMP: 0    TMP: 0    UMP: 0    IMP: 0"));
    EXPECT_TRUE(w.log.Contains("Unknown: 1"));
}

TEST(BondCriteria, DistanceRuleForOnePair) {
    struct Case {
        const char *a, *b;
        double d;
        bool bonded;
    };
    // The reach depends on the elements: Fe-N is accepted at 2.4 while C-N already fails at 2.1,
    // and the C-H limit lies between 1.49 and 1.6. Two hydrogens are refused even at 0.7.
    const Case cases[] = {{"C", "N", 1.33, true}, {"C", "N", 2.1, false}, {"C", "H", 1.49, true},
                          {"C", "H", 1.6, false}, {"H", "H", 0.7, false}, {"Fe", "N", 2.4, true},
                          {"C", "N", 3.8, false}};
    for (const Case& c : cases) EXPECT_EQ(WithinBondCriteria(c.a, c.b, c.d, Settings{}), c.bonded) << c.a << c.b << c.d;
}

}  // namespace
}  // namespace vexel
