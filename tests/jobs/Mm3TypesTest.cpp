/*
 * Checks the MM3 atom types that EvaluateMM3AtomType derives from element symbols and the
 * neighbour table. Most molecules come from MakeMolecule, which takes symbols and bonds and leaves
 * every coordinate at zero; the last test takes its table from the structure builder instead. The
 * result holds one type per atom in atom order, or is empty when an element has no rule, in which
 * case a single message names the atom. Each case uses its own prompts, so a message cannot leak
 * from one molecule into the next.
 */
#include "jobs/Mm3Types.h"

#include <gtest/gtest.h>

#include "tests/jobs/Mm3Molecules.h"
#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::MakeMolecule;

// The symbols and types run in parallel, while the bonds use 1-based serials: {1, 2} joins
// symbols[0] and symbols[1].
struct Mm3Case {
    const char* name;
    std::vector<std::string> symbols;
    std::vector<std::pair<int, int>> bonds;
    // A 0 is a valid expected entry: the element is known but no rule fits its neighbours, as for
    // a carbon with one neighbour. Typing goes on after it, unlike for an unknown element, which
    // empties the whole result.
    std::vector<int32_t> types;
};

TEST(Mm3AtomTypes, TypesEveryAtomOfThePartsMolecules) {
    // The types depend on the surroundings, so one element appears with many numbers. A carbon
    // with four single bonds is 1 in acetate, 22 in a three-membered ring and 56 in a
    // four-membered one. A hydrogen is 5 on carbon, 21 in water, 23 on an amine, 28 on an amide,
    // 44 on sulfur and 124 on acetylene. When a rule changes, look for the cases that share the
    // element, since the order in which rules are tried can shift their types too.
    const std::vector<Mm3Case> cases = {
        // H-C(=O)-O-H: the acid hydrogen 24, the carbonyl carbon 3, C=O 7, the hydroxyl O 6.
        {"formic acid", {"C", "O", "O", "H", "H"}, {{1, 2}, {1, 3}, {1, 4}, {3, 5}}, {3, 7, 6, 5, 24}},
        // Both terminal oxygens of a carboxylate 47.
        {"acetate", {"C", "C", "O", "O", "H", "H", "H"}, {{1, 2}, {2, 3}, {2, 4}, {1, 5}, {1, 6}, {1, 7}},
         {1, 3, 47, 47, 5, 5, 5}},
        {"ethylene oxide", {"O", "C", "C", "H", "H", "H", "H"},
         {{1, 2}, {1, 3}, {2, 3}, {2, 4}, {2, 5}, {3, 6}, {3, 7}}, {49, 22, 22, 5, 5, 5, 5}},
        {"cyclobutane", {"C", "C", "C", "C", "H", "H", "H", "H", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 5}, {1, 6}, {2, 7}, {2, 8}, {3, 9}, {3, 10}, {4, 11}, {4, 12}},
         {56, 56, 56, 56, 5, 5, 5, 5, 5, 5, 5, 5}},
        {"cyclobutanone", {"C", "C", "C", "C", "O", "H", "H", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 5}, {2, 6}, {2, 7}, {3, 8}, {3, 9}, {4, 10}, {4, 11}},
         {58, 56, 56, 56, 7, 5, 5, 5, 5, 5, 5}},
        // Cyclopropene: the double-bond carbons in a three-membered ring 38.
        {"cyclopropene", {"C", "C", "C", "H", "H", "H", "H"}, {{1, 2}, {2, 3}, {1, 3}, {1, 4}, {2, 5}, {3, 6}, {3, 7}},
         {38, 38, 22, 5, 5, 5, 5}},
        {"methylamine", {"C", "N", "H", "H", "H", "H", "H"}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}},
         {1, 8, 5, 5, 5, 23, 23}},
        {"methylammonium", {"C", "N", "H", "H", "H", "H", "H", "H"},
         {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}, {2, 8}}, {1, 39, 5, 5, 5, 48, 48, 48}},
        {"acetamide", {"C", "C", "O", "N", "H", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {2, 4}, {1, 5}, {1, 6}, {1, 7}, {4, 8}, {4, 9}}, {1, 3, 7, 9, 5, 5, 5, 28, 28}},
        {"nitrobenzene", {"C", "C", "C", "C", "C", "C", "N", "O", "O", "H", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {1, 6}, {1, 7}, {7, 8}, {7, 9}, {2, 10}, {3, 11}, {4, 12}, {5, 13},
          {6, 14}},
         {2, 2, 2, 2, 2, 2, 46, 7, 7, 5, 5, 5, 5, 5}},
        // Pyrrole-like N between two trigonal carbons with its hydrogen: 40; an imine N: 37.
        {"pyrrole", {"N", "C", "C", "C", "C", "H", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}, {1, 6}, {2, 7}, {3, 8}, {4, 9}, {5, 10}},
         {40, 2, 2, 2, 2, 23, 5, 5, 5, 5}},
        {"2H-azirine", {"N", "C", "C", "H", "H"}, {{1, 2}, {1, 3}, {2, 4}, {3, 5}, {2, 3}}, {37, 38, 38, 5, 5}},
        {"acetonitrile", {"C", "C", "N", "H", "H", "H"}, {{1, 2}, {2, 3}, {1, 4}, {1, 5}, {1, 6}}, {1, 4, 10, 5, 5, 5}},
        {"acetylene", {"C", "C", "H", "H"}, {{1, 2}, {1, 3}, {2, 4}}, {4, 4, 124, 124}},
        {"thiophene", {"S", "C", "C", "C", "C", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 9}}, {42, 2, 2, 2, 2, 5, 5, 5, 5}},
        {"dimethyl disulfide", {"C", "S", "S", "C", "H", "H", "H", "H", "H", "H"},
         {{1, 2}, {2, 3}, {3, 4}, {1, 5}, {1, 6}, {1, 7}, {4, 8}, {4, 9}, {4, 10}}, {1, 104, 104, 1, 5, 5, 5, 5, 5, 5}},
        {"methanethiol", {"C", "S", "H", "H", "H", "H"}, {{1, 2}, {2, 6}, {1, 3}, {1, 4}, {1, 5}}, {1, 15, 5, 5, 5, 44}},
        // Sulfoxide 17, sulfonium 16, sulfone 18; a sulfur or carbon with one neighbour keeps 0.
        {"dimethyl sulfoxide core", {"S", "O", "C", "C"}, {{1, 2}, {1, 3}, {1, 4}}, {17, 7, 0, 0}},
        {"sulfonium", {"S", "C", "C", "C"}, {{1, 2}, {1, 3}, {1, 4}}, {16, 0, 0, 0}},
        {"sulfone", {"S", "O", "O", "C", "C"}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}, {18, 7, 7, 0, 0}},
        {"thiocarboxylate", {"S", "C", "O", "O"}, {{1, 2}, {2, 3}, {2, 4}}, {0, 3, 47, 47}},
        {"water", {"O", "H", "H"}, {{1, 2}, {1, 3}}, {6, 21, 21}},
        {"halides and others", {"C", "F", "Cl", "CL", "Br"}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}}, {1, 11, 12, 12, 13}},
        {"more elements", {"Si", "I", "BR", "SI", "P", "H"}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {5, 6}}, {19, 14, 13, 19, 25, 5}},
    };
    for (const Mm3Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Molecule mol = MakeMolecule(c.symbols, c.bonds);
        ScriptedPrompts prompts;
        EXPECT_EQ(EvaluateMM3AtomType(mol, prompts), c.types);
        // The whole history must be empty, not just the messages: a successful typing asks and
        // tells the user nothing, even where some types are 0.
        EXPECT_TRUE(prompts.History().empty());
    }
}

// One unknown symbol discards the types of all atoms, also of those before it: in the first case
// three atoms of water precede the Du and the result is still empty. Matching is by case, so cl
// fails although Cl and CL are typed.
TEST(Mm3AtomTypes, ElementWithoutRuleStopsTheTypingWithItsMessage) {
    struct Case {
        const char* name;
        std::vector<std::string> symbols;
        // The 0-based index of the atom that stops the typing. The message shows it as a serial,
        // so 3 is printed as #4.
        int failing;
    };
    const std::vector<Case> cases = {
        {"TER dummy atom", {"O", "H", "H", "Du"}, 3},
        {"lower-case chlorine", {"C", "cl", "H"}, 1},
        {"deuterium", {"D", "O", "H"}, 0},
        {"sodium", {"O", "H", "Na"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Joins every other atom to the first. The shape is of no interest here, but it gives each
        // atom a column in the neighbour table.
        std::vector<std::pair<int, int>> bonds;
        for (int s = 2; s <= static_cast<int>(c.symbols.size()); ++s) bonds.push_back({1, s});
        const Molecule mol = MakeMolecule(c.symbols, bonds);
        ScriptedPrompts prompts;
        EXPECT_TRUE(EvaluateMM3AtomType(mol, prompts).empty());
        ASSERT_EQ(prompts.Messages().size(), 1u);
        EXPECT_EQ(prompts.Messages()[0], Mm3TypeFailureMessage(c.failing, c.symbols[static_cast<size_t>(c.failing)]));
    }
    // The loop compares against Mm3TypeFailureMessage itself and would not notice a change in its
    // wording, so the text is spelled out once here.
    EXPECT_EQ(Mm3TypeFailureMessage(3, "Du"),
              "***** Warning *****\r\nVexel failed to assign MM3 atom type to the atom #4.    Atom Name : Du\r\n"
              "If the atom name is Du, delete it. Du is dummy atom assigned to TER record of PDB.");
}

// Only the first four neighbours count: a five-coordinate carbon is typed from rows 1 to 4.
TEST(Mm3AtomTypes, ReadsOnlyTheFirstFourNeighbours) {
    // With four hydrogens in view the carbon gets the 1 of a saturated carbon. The fifth hydrogen
    // is still typed, because its own column lists the carbon.
    const Molecule mol = MakeMolecule({"C", "H", "H", "H", "H", "H"}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    ScriptedPrompts prompts;
    EXPECT_EQ(EvaluateMM3AtomType(mol, prompts), (std::vector<int32_t>{1, 5, 5, 5, 5, 5}));
}

// The neighbour table as the structure builder makes it from a structure text.
TEST(Mm3AtomTypes, TypesTheTableTheStructureBuilderMakes) {
    // Formic acid again, with the atoms in the same order as in the table of cases, so the same
    // types must result. Each CONECT gives an atom first and then its partners, and each bond is
    // listed from both ends.
    test::ModelWorld w;
    test::Build(w, {test::Short(1, "C", 0, 0, 0), test::Short(2, "O", 1.2, 0, 0), test::Short(3, "O", -0.7, 1.1, 0),
                    test::Short(4, "H", -0.6, -0.9, 0), test::Short(5, "H", -0.2, 1.9, 0), test::Conect({1, 2, 3, 4}),
                    test::Conect({2, 1}), test::Conect({3, 1, 5}), test::Conect({4, 1}), test::Conect({5, 3})});
    ASSERT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_EQ(EvaluateMM3AtomType(w.mol, w.prompts), (std::vector<int32_t>{3, 7, 6, 5, 24}));
}

}  // namespace
}  // namespace vexel
