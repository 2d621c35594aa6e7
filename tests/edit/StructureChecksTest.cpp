/*
 * Checks three searches over a loaded model: pairs of atoms that lie too close, atoms without a
 * bond, and hydrogens with two bonds. Each search is handed an EditContext and reports through the
 * log, so the tests build a small model, run one search and compare the lines it wrote.
 */
#include <gtest/gtest.h>

#include "edit/StructureChecks.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

class StructureChecks : public InOwnFolder {
protected:
    EditWorld w;
    // Clearing the log first means the result holds the lines of this check alone, so expected
    // lists can be compared whole, even after an earlier check in the same test.
    std::vector<std::string> Run(void (*check)(EditContext&)) {
        w.log.Clear();
        EditContext ctx = w.Context();
        check(ctx);
        return w.log.Entries();
    }
};

// The limit lies between 0.699, which is listed, and the 0.7 between atoms 6 and 7, which is not.
// Atoms 1, 2 and 4 are close to one another and give three pairs, the last being sqrt(0.25 + 0.09)
// = 0.5831. Pairs come ordered by first atom, then second.
TEST_F(StructureChecks, SmallInteratomicDistanceListsEveryPairWithOneHeader) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0), Hetatm(2, " C", "LIG", 'A', 1, 0.5, 0, 0),
            Hetatm(3, " C", "LIG", 'A', 1, 5, 0, 0), Hetatm(4, " C", "LIG", 'A', 1, 0, 0.3, 0),
            Hetatm(5, " C", "LIG", 'A', 1, 5, 0.699, 0), Hetatm(6, " C", "LIG", 'A', 1, 5, 7, 0),
            Hetatm(7, " C", "LIG", 'A', 1, 5, 7.7, 0)});
    EXPECT_EQ(Run(SmallInteratomicDistance1Click),
              (std::vector<std::string>{"Finding Small Interatomic Distances...",
                                        "### Small Interatomic Distance Encountered! ###",
                                        "atoms #1 --- #2 :    0.5000 \xC5ngstroms",
                                        "atoms #1 --- #4 :    0.3000 \xC5ngstroms",
                                        "atoms #2 --- #4 :    0.5831 \xC5ngstroms",
                                        "atoms #3 --- #5 :    0.6990 \xC5ngstroms", "Done."}));
}

// A single atom forms no pair, so the warning header must be missing too.
TEST_F(StructureChecks, SmallInteratomicDistanceOnOneAtom) {
    w.Load({Hetatm(1, " C", "LIG", 'A', 1, 0, 0, 0)});
    EXPECT_EQ(Run(SmallInteratomicDistance1Click),
              (std::vector<std::string>{"Finding Small Interatomic Distances...", "Done."}));
}

// Atoms whose coordinates a converter lost sit at one point: 500 of them make 124,750 pairs. The
// list stops with a line that says so, rather than filling the Worksheet without end.
TEST_F(StructureChecks, SmallInteratomicDistanceStopsAtItsLimit) {
    // The arrays are filled directly instead of from a file, so their lengths must match
    // MaxAtmNum. The symbol matters as well, because atoms marked Du are left out of the search.
    const int n = 500;
    w.mol.MaxAtmNum = n;
    w.mol.AtomX.assign(n, 1.0);
    w.mol.AtomY.assign(n, 2.0);
    w.mol.AtomZ.assign(n, 3.0);
    w.mol.AtomSymbol.assign(n, "C");
    const std::vector<std::string> lines = Run(SmallInteratomicDistance1Click);
    // Two opening lines, the listed pairs, then the notice and the closing line.
    ASSERT_EQ(lines.size(), 2 + kMaxListedClosePairs + 2);
    EXPECT_EQ(lines[2], "atoms #1 --- #2 :    0.0000 \xC5ngstroms");
    EXPECT_EQ(lines[lines.size() - 2], "### More than 100000 pairs: the list stops here. ###");
    EXPECT_EQ(lines.back(), "Done.");
}

// Each TER record takes an atom number and becomes a dummy, so the second nitrogen is atom 3, at
// index 2. Four lines mean the opening, the header, one pair and the closing.
TEST_F(StructureChecks, DummyAtomsAreNeverTooClose) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Ter(2, "GLY", 'A', 1), Atom(3, " N", "GLY", 'B', 2, 5, 0, 0),
            Ter(4, "GLY", 'B', 2)});
    ASSERT_EQ(w.mol.AtomSymbol[1], "Du");
    w.mol.AtomX[1] = w.mol.AtomX[3] = 0;  // both dummies on top of atom 1
    w.mol.AtomX[2] = 0;
    EXPECT_EQ(Run(SmallInteratomicDistance1Click).size(), 4u);  // only the pair 1-3
}

// Atom 3 is the dummy made from TER; unlike in the distance search it is reported, as it has no
// bond. The CONECT records form a chain 4-5-6-7-8-10, which gives hydrogens 5 and 7 two partners
// each.
TEST_F(StructureChecks, IsolatedAtomsAndHydrogensWithTwoBonds) {
    w.Load({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0), Ter(3, "GLY", 'A', 1),
            Hetatm(4, " O", "HOH", 'B', 2, 5, 0, 0), Hetatm(5, " H", "HOH", 'B', 2, 5.96, 0, 0),
            Hetatm(6, " O", "HOH", 'B', 3, 6.9, 0, 0), Hetatm(7, " H", "HOH", 'B', 3, 7.9, 0, 0),
            Hetatm(8, " O", "HOH", 'B', 3, 8.9, 0, 0), Hetatm(9, "NA", "NA", 'C', 4, 20, 0, 0),
            Hetatm(10, " h", "HOH", 'B', 3, 30, 0, 0), Conect({1, 2}), Conect({2, 1}), Conect({4, 5}),
            Conect({5, 4, 6}), Conect({6, 5, 7}), Conect({7, 6, 8}), Conect({8, 7, 10}), Conect({10, 8})});
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_EQ(Run(FindIsolatedAtom1Click),
              (std::vector<std::string>{"Atom #3 : isolated atom", "Atom #9 : isolated atom", "Done."}));
    EXPECT_EQ(w.mol.FileBuffer.Count(), 8);
    // A hydrogen in lower case is not a hydrogen.
    EXPECT_EQ(Run(Hatomwhichhastwobonds1Click),
              (std::vector<std::string>{"Finding H atom which has two bonds...", "H atom # 5", "H atom # 7", "Done"}));
}

// With nothing to report, each search ends on its own message in place of the closing line.
TEST_F(StructureChecks, NothingFound) {
    w.Load({Hetatm(1, " O", "HOH", 'A', 1, 0, 0, 0), Hetatm(2, " H", "HOH", 'A', 1, 0.96, 0, 0), Conect({1, 2}),
            Conect({2, 1})});
    EXPECT_EQ(Run(FindIsolatedAtom1Click), (std::vector<std::string>{"There is no isolated atom."}));
    EXPECT_EQ(Run(Hatomwhichhastwobonds1Click),
              (std::vector<std::string>{"Finding H atom which has two bonds...", "No such H atom"}));
}

}  // namespace
}  // namespace vexel::test
