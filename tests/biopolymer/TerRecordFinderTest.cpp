/*
 * Checks the log text that reports TER records, which a molecule holds as atoms with the symbol
 * "Du", and the message given when it has none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/TerRecordFinder.h"
#include "model/Molecule.h"
#include "platform/Log.h"

namespace vexel {
namespace {

TEST(TerRecordFinder, ListsEveryDummyAtomThenTheNotice) {
    Molecule mol;
    mol.AtomSymbol = {"C", "Du", "N", "Du"};
    mol.MaxAtmNum = 4;
    Log log;
    ShowTERRecord(mol, log);
    ASSERT_EQ(log.Entries().size(), 5u);
    EXPECT_EQ(log.Entries()[0], "TER record exists as dummy atom #2");
    EXPECT_EQ(log.Entries()[1], "TER record exists as dummy atom #4");
    EXPECT_EQ(log.Entries()[2], std::string(48, '='));
    // Entries and lines are counted differently: the notice is one entry of several lines, so its
    // text is checked through Lines().
    EXPECT_EQ(log.Lines()[3], "If you save this structure as HETATM/CONECT format PDB,");
    EXPECT_EQ(log.Lines()[5], "Then the saved PDB file will be reloaded.");
    EXPECT_EQ(log.Entries()[4], std::string(49, '#'));
}

TEST(TerRecordFinder, NoStructureOrNoDummyAtom) {
    Molecule mol;
    Log log;
    ShowTERRecord(mol, log);
    // The symbol is matched with its case, so "du" is no dummy atom.
    mol.AtomSymbol = {"C", "du"};
    mol.MaxAtmNum = 2;
    ShowTERRecord(mol, log);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"There is no TER record.", "There is no TER record."}));
}

}  // namespace
}  // namespace vexel
