/*
 * Checks the electron, HOMO and orbital counts, which can be taken from a model or from the text
 * lines of a whole set. The helpers Atoms and WholeLines turn one list of symbols into both forms,
 * so the two routes can be held to the same numbers. Symbols that are not recognised add nothing
 * to a count and leave a line in the log, which is why the tests compare the log as well as the
 * result.
 */
#include "jobs/OrbitalCounts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/Elements.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"

namespace vexel {
namespace {

// The coordinate arrays get the same length as the symbol list and MaxAtmNum, so a walk over the
// atoms stays within each of them.
Molecule Atoms(const std::vector<std::string>& symbols) {
    Molecule mol;
    mol.MaxAtmNum = static_cast<int32_t>(symbols.size());
    mol.AtomSymbol = symbols;
    mol.AtomX.assign(symbols.size(), 0.0);
    mol.AtomY.assign(symbols.size(), 0.0);
    mol.AtomZ.assign(symbols.size(), 0.0);
    return mol;
}

// The symbol is right-aligned in three columns, so "O" becomes two blanks and the letter, and the
// reader has to trim it. Sixteen blanks and three fields of eight follow, 43 characters in all.
TStringList WholeLines(const std::vector<std::string>& symbols) {
    TStringList lines;
    for (const std::string& s : symbols) lines.Add(Format("%3s%16s%8.3f%8.3f%8.3f", s, "", 0.0, 0.0, 0.0));
    return lines;
}

// The charge is kept as text because its conversion to a number is part of what the counts do.
struct Count {
    std::vector<std::string> symbols;
    const char* gbasis;
    const char* charge;
    int32_t electrons, homo;
};

TEST(ElectronCount, ModelAndWholeSetsAgreeOnTheTablesAndTheCharge) {
    // The count is the sum over the atoms minus the charge. Water with N31 gives 8 + 1 + 1 = 10
    // electrons and HOMO 5; with SBKJC oxygen counts 6, which gives 8 and 4. The CH3 anion gives 9
    // - (-1) = 10. An odd count rounds up, so 63 electrons give HOMO 32.
    const std::vector<Count> cases = {
        {{"O", "H", "H"}, "N31", "0", 10, 5},
        {{"O", "H", "H"}, "PM3", "0", 10, 5},  // semi-empirical bases count every electron too
        {{"O", "H", "H"}, "SBKJC", "0", 8, 4},
        {{"O", "H", "H"}, "HW", "0", 10, 5},
        {{"C", "H", "H", "H"}, "N31", "-1", 10, 5},  // a radical of 9 electrons as an anion
        {{"N", "H", "H"}, "N31", "-1", 10, 5},
        {{"N", "H", "H"}, "N31", "1", 8, 4},
        {{"Cl", "CL"}, "N31", "0", 34, 17},           // mixed case and capitals alike
        {{"Ga", "In", "Tl"}, "SBKJC", "0", 63, 32},    // the groups-13 ECPs keep their d shells
        {{"Ge", "Sn", "Pb"}, "SBKJC", "0", 12, 6},
        {{"K", "Rb", "Cs", "Ca", "Sr", "Ba"}, "SBKJC", "0", 9, 5},
        {{"Mo", "O", "Cl", "Cl", "Cl", "Cl"}, "SBKJC", "-2", 50, 25},
        {{"Zn", "Cd"}, "HW", "0", 24, 12},
        {{"La", "Lu", "Hf", "Rn"}, "SBKJC", "0", 56, 28},
        {{"Li", "Ne"}, "HW", "0", 13, 7},  // the second period keeps every electron with HW
        {{}, "N31", "2", -2, -1},          // no atoms: minus the charge
        {{"H"}, "N31", "2", -1, 0},
        {{"H"}, "N31", "4", -3, -1},
        {{"O", "H", "H"}, "N31", " 1", 9, 5},  // a leading blank converts
    };
    for (const Count& c : cases) {
        SCOPED_TRACE(std::string(c.gbasis) + " charge " + c.charge + " first " +
                     (c.symbols.empty() ? "-" : c.symbols[0]));
        Settings s;
        s.gbasis = c.gbasis;
        s.icharg = c.charge;
        Log log;
        const Molecule mol = Atoms(c.symbols);
        EXPECT_EQ(FindNumElec(mol, s, log), c.electrons);
        EXPECT_EQ(FindHOMO(mol, s, log), c.homo);
        const TStringList whole = WholeLines(c.symbols);
        // The whole-set functions take the charge as an argument, while the model functions read
        // it from s.icharg; both get the same text here.
        EXPECT_EQ(FindWholeNumElec(whole, s, c.charge, log), c.electrons);
        EXPECT_EQ(FindWholeHOMO(whole, s, c.charge, log), c.homo);
        EXPECT_TRUE(log.Entries().empty());
    }
}

TEST(ElectronCount, TheHwBasisLacksTheTransitionMetalsAndSaysWhy) {
    Settings s;
    s.gbasis = "HW";
    Log log;
    const Molecule mol = Atoms({"Fe", "Cl", "Cl", "Ag", "Au"});
    // Each chlorine brings 7 valence electrons and the three metals bring none, so the sum is 14.
    // A missing element does not stop the count.
    EXPECT_EQ(FindNumElec(mol, s, log), 14);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"*** Unrecognizable atom name [Fe] was found! ***",
                                                       "*** Unrecognizable atom name [Ag] was found! ***",
                                                       "*** Unrecognizable atom name [Au] was found! ***"}));
    for (int z = 1; z <= 86; ++z) {
        // Zinc (30) and cadmium (48) lie just outside the gaps and are covered; from 55 on the HW
        // table has nothing.
        const bool gap = (z >= 21 && z <= 29) || (z >= 39 && z <= 47) || z >= 55;
        EXPECT_EQ(ElementCovered(z, ElectronTable::HW), !gap) << AtomicNumberToAtomName(z);
        EXPECT_TRUE(ElementCovered(z, ElectronTable::SBKJC)) << AtomicNumberToAtomName(z);
        EXPECT_GT(ElementElectrons(z, ElectronTable::SBKJC), 0) << AtomicNumberToAtomName(z);
        // A core potential can only take electrons away, so an entry above the atomic number would
        // be a table error.
        EXPECT_LE(ElementElectrons(z, ElectronTable::SBKJC), z) << AtomicNumberToAtomName(z);
    }
}

TEST(ElectronCount, UnrecognisedSymbolsCountNothingAndAreLoggedOncePerAtomAndCount) {
    Settings s;
    Log log;
    const Molecule mol = Atoms({"O", "Du", "cl", " C", "X"});
    // Only the oxygen counts. Matching is exact on the model side: lower-case "cl" and the blank
    // before "C" are both enough to miss.
    EXPECT_EQ(FindNumElec(mol, s, log), 8);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"*** Unrecognizable atom name [Du] was found! ***",
                                                       "*** Unrecognizable atom name [cl] was found! ***",
                                                       "*** Unrecognizable atom name [ C] was found! ***",
                                                       "*** Unrecognizable atom name [X] was found! ***"}));
    log.Clear();
    MenuState menu;
    EXPECT_EQ(FindNumMO(mol, menu, log), 5);
    EXPECT_EQ(log.Entries().size(), 4u);  // the orbital count logs them again
    // The whole set trims the symbol of its line; a blank-padded " C" counts there.
    log.Clear();
    TStringList whole;
    whole.Add("  C                   0.000   0.000   0.000");
    whole.Add(" Du                   0.000   0.000   0.000");
    EXPECT_EQ(FindWholeNumElec(whole, s, "0", log), 6);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"*** Unrecognizable atom name [Du] was found! ***"});
}

TEST(ElectronCount, AChargeThatIsNoIntegerThrowsAfterTheWalk) {
    Settings s;
    s.icharg = "one";
    Log log;
    EXPECT_THROW(FindNumElec(Atoms({"Du"}), s, log), EConvertError);
    // The log entry exists although the call threw, which fixes the order: the atoms are walked
    // first and the charge is converted afterwards.
    EXPECT_TRUE(log.Contains("*** Unrecognizable atom name [Du] was found! ***"));
    EXPECT_THROW(FindWholeNumElec(WholeLines({"H"}), s, "", log), EConvertError);
}

TEST(OrbitalCount, ThePeriodGivesTheOrbitalsWhateverTheBasisAndVerboseLogsTheModelCount) {
    // An atom adds 1, 5, 9, 18, 27 or 43 orbitals for periods one to six, so water gives 5 + 1 + 1
    // = 7 and the molybdenum case 27 + 5 + 36 = 68.
    const std::vector<std::pair<std::vector<std::string>, int32_t>> cases = {
        {{"O", "H", "H"}, 7},
        {{"He", "Ne", "Ar", "Kr", "Xe", "Rn"}, 1 + 5 + 9 + 18 + 27 + 43},
        {{"Mo", "O", "Cl", "Cl", "Cl", "Cl"}, 27 + 5 + 4 * 9},
        {{}, 0},
    };
    for (const auto& [symbols, orbitals] : cases) {
        Log log;
        MenuState menu;
        EXPECT_EQ(FindNumMO(Atoms(symbols), menu, log), orbitals);
        EXPECT_TRUE(log.Entries().empty());
        menu.Verbose1.Checked = true;
        EXPECT_EQ(FindNumMO(Atoms(symbols), menu, log), orbitals);
        EXPECT_EQ(log.Entries(), std::vector<std::string>{"Number of MO : " + std::to_string(orbitals)});
        log.Clear();
        EXPECT_EQ(FindWholeNumMO(WholeLines(symbols), log), orbitals);
        EXPECT_TRUE(log.Entries().empty());  // the whole count never writes the line
    }
}

TEST(HomoRule, HalfTheElectronsRoundedUpAndTheNegativeCountsAsTheRemainderGives) {
    // The half is rounded towards plus infinity on both sides of zero: 7 / 2 = 3.5 gives 4 and -3
    // / 2 = -1.5 gives -1. The shortcut (n + 1) / 2 would differ at -2, where C++ truncation
    // yields 0 instead of -1.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{0, 0}, {1, 1}, {7, 4}, {8, 4}, {9, 5},
                                                            {-1, 0}, {-2, -1}, {-3, -1}, {-4, -2}};
    for (const auto& [electrons, homo] : cases) EXPECT_EQ(HomoFromElectrons(electrons), homo) << electrons;
}

}  // namespace
}  // namespace vexel
