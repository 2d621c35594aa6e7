/*
 * Checks that SetBallRadiusByElement gives each atom the Ball radius of the table entry its symbol
 * selects. The tests build a small Molecule, run the call and compare AtomBallRadius with the
 * table, including symbols that select no element, an empty model and arrays shorter than the atom
 * count.
 */
#include "model/BallRadiusByElement.h"

#include <gtest/gtest.h>

namespace vexel {
namespace {

Molecule AtomsNamed(const std::vector<std::string>& symbols) {
    Molecule mol;
    mol.MaxAtmNum = static_cast<int32_t>(symbols.size());
    mol.AtomSymbol = symbols;
    // No radius in the table is negative, so an atom that the call skipped would still show -1.
    mol.AtomBallRadius.assign(symbols.size(), -1);
    return mol;
}

TEST(SetBallRadiusByElement, CopiesTheRadiusOfEachAtomsEntry) {
    AtomPropertyTable t;
    struct Case {
        const char* symbol;
        int entry;
    };
    const std::vector<Case> cases = {
        {"C", 6},  {"CL", 17}, {"Cl", 17}, {"2H", 1},          {"1H", 1},          {"3H", 1},
        {"H", 1},  {"Du", kElementDu},     {"X", kElementX},   {"cl", kElementX},  {"DU", kElementX},
        {"Xx", kElementX}, {"", kElementX}, {"Pr", 59},        {"PR", 59},         {"W", 74},
        {"Rn", 86}, {"c", kElementX},      {" C", kElementX},
    };
    // Each entry gets a radius of its own, 0.01 for Entries[0] and 0.02 for Entries[1], so a
    // symbol that picks a neighbouring entry fails the comparison.
    for (size_t i = 0; i < t.Entries.size(); ++i) t.Entries[i].Ball = 0.01 * static_cast<double>(i + 1);
    std::vector<std::string> symbols;
    for (const Case& c : cases) symbols.push_back(c.symbol);
    Molecule mol = AtomsNamed(symbols);
    SetBallRadiusByElement(mol, t);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].symbol);
        EXPECT_DOUBLE_EQ(mol.AtomBallRadius[i], t[cases[i].entry].Ball);
    }
}

TEST(SetBallRadiusByElement, AChangedRadiusReachesOnlyThatElementsAtoms) {
    AtomPropertyTable t;
    Molecule mol = AtomsNamed({"C", "O", "C", "H"});
    SetBallRadiusByElement(mol, t);
    t[6].Ball = 0.7;
    EXPECT_DOUBLE_EQ(mol.AtomBallRadius[0], 0.33) << "copied, not referred to";
    SetBallRadiusByElement(mol, t);
    EXPECT_EQ(mol.AtomBallRadius, (std::vector<double>{0.7, 0.29, 0.7, 0.23}));
}

TEST(SetBallRadiusByElement, AnEmptyModelIsLeftAlone) {
    Molecule mol;
    SetBallRadiusByElement(mol, AtomPropertyTable{});
    EXPECT_TRUE(mol.AtomBallRadius.empty());
}

TEST(SetBallRadiusByElement, ShortArraysAreNotOverrun) {
    Molecule mol = AtomsNamed({"C", "N"});
    // The count claims three atoms, but there are two symbols and no radii. The radius array has
    // to grow to three, and the atom without a symbol gets 0.43.
    mol.MaxAtmNum = 3;
    mol.AtomBallRadius.clear();
    SetBallRadiusByElement(mol, AtomPropertyTable{});
    EXPECT_EQ(mol.AtomBallRadius, (std::vector<double>{0.33, 0.3, 0.43}));
}

}  // namespace
}  // namespace vexel
