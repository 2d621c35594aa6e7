/*
 * Checks how atom names are mapped to elements and how a structure build turns PDB records into
 * the per-atom arrays of the molecule. The element tests call the lookup functions directly, while
 * the AtomRecords tests set menu options, session state and atom properties on a ModelWorld first
 * and then build. Those settings are read during the build, so changing them afterwards would not
 * test it. Results are read from the molecule, the session and the log, and the last test loads
 * whole nucleotide strands to join element lookup with bonding.
 */
#include "model/AtomRecords.h"

#include <gtest/gtest.h>

#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::Build;
using test::ModelWorld;
using test::Short;

// The biopolymer flag decides the ambiguous spellings: HE, HG, HO and HM are hydrogen with it, but
// without it HE, HG and HO are elements of their own. HH and HD are hydrogen even without it. An
// unknown spelling gives entry 0 and keeps its text as the symbol, and a known one keeps its case,
// so SI and Si share entry 14. Case still matters for the match: fe is unknown.
TEST(AtomElementTable, SpellingsOfColumns13And14) {
    struct Case {
        const char* spelling;
        bool biopolymer;
        int entry;
        const char* symbol;
    };
    const Case cases[] = {
        {"C", false, 6, "C"},    {"C7", false, 6, "C"},   {"H", false, 1, "H"},    {"1H", false, 1, "H"},
        {"3H", false, 1, "H"},   {"H9", false, 1, "H"},   {"HH", false, 1, "H"},   {"HD", false, 1, "H"},
        {"HE", true, 1, "H"},    {"HG", true, 1, "H"},    {"HO", true, 1, "H"},    {"HM", true, 1, "H"},
        {"HE", false, 2, "HE"},  {"HG", false, 80, "HG"}, {"HO", false, 67, "HO"}, {"HM", false, 0, "HM"},
        {"N", false, 7, "N"},    {"N4", false, 7, "N"},   {"O", false, 8, "O"},    {"O2", false, 8, "O"},
        {"OE", false, 8, "O"},   {"Si", false, 14, "Si"}, {"SI", false, 14, "SI"}, {"P1", false, 15, "P"},
        {"S", false, 16, "S"},   {"F2", false, 9, "F"},   {"Cl", false, 17, "Cl"}, {"CL", false, 17, "CL"},
        {"BR", false, 35, "BR"}, {"I1", false, 53, "I"},  {"Du", false, 87, "Du"}, {"CA", false, 20, "CA"},
        {"Fe", false, 26, "Fe"}, {"FE", false, 26, "FE"}, {"B", false, 5, "B"},    {"W", false, 74, "W"},
        {"Rn", false, 86, "Rn"}, {"U", false, 0, "U"},    {"", false, 0, ""},      {"fe", false, 0, "fe"},
        {"HA", false, 0, "HA"},  {"HN", true, 0, "HN"},   {"ND", false, 60, "ND"}, {"4H", false, 0, "4H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spelling) + (c.biopolymer ? " (biopolymer)" : ""));
        const AtomElement el = ElementOfAtomName(c.spelling, c.biopolymer);
        EXPECT_EQ(el.Entry, c.entry);
        EXPECT_EQ(el.Symbol, c.symbol);
    }
}

// The hydroxyl hydrogens of nucleotides in their version-3 names: hydrogen in the nucleotide
// residues whether or not the text is a biopolymer; every other name or residue keeps the table.
TEST(AtomElementTable, NucleotideHydroxylHydrogensOfWholeRecords) {
    struct Case {
        const char* name;  // columns 13-16
        const char* residue;
        bool biopolymer;
        int entry;
        const char* symbol;
    };
    // Atom name and residue must both fit. HO2' is hydrogen in G but entry 67 in ALA or DU, and in
    // DA the name HO4' is not accepted either. A bare HO stays entry 67 even in a nucleotide.
    const Case cases[] = {
        {"HO5'", "DA", false, 1, "H"},  {"HO3'", "DT", false, 1, "H"},  {"HO5'", "DC", false, 1, "H"},
        {"HO3'", "DG", false, 1, "H"},  {"HO2'", "A", false, 1, "H"},   {"HO2'", "U", false, 1, "H"},
        {"HO3'", "C", false, 1, "H"},   {"HO5'", "G", false, 1, "H"},   {"HO2*", "G", false, 1, "H"},
        {"HO5'", "DA", true, 1, "H"},   {"HO2'", "ALA", false, 67, "HO"}, {"HO2'", "HOH", false, 67, "HO"},
        {"HO2'", "DU", false, 67, "HO"}, {"HO4'", "DA", false, 67, "HO"}, {"HO1 ", "G", false, 67, "HO"},
        {"HO  ", "A", false, 67, "HO"}, {"HO5 ", "C", false, 67, "HO"}, {"HO5'", "DI", false, 67, "HO"},
        {"HO  ", "HO", false, 67, "HO"}, {"HG  ", "DA", false, 80, "HG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + c.residue + (c.biopolymer ? " (biopolymer)" : ""));
        // The whole record is passed because the residue name is needed, which the two-column
        // lookup does not see.
        const AtomElement el = ElementOfAtomRecord(test::Atom(1, c.name, c.residue, 'A', 1), c.biopolymer);
        EXPECT_EQ(el.Entry, c.entry);
        EXPECT_EQ(el.Symbol, c.symbol);
    }
}

struct AtomRecords : ::testing::Test {
    // Built anew for each test, so menu and session changes do not carry over.
    ModelWorld w;
    void SetUp() override {
        w.settings.AllowedIsolatedAtoms = 1000;  // no completion of missing bonds here
        // The values are the colour, the ball radius and the space-filling radius; they differ per
        // entry so that a wrong lookup shows up in the results.
        w.settings.AtomProp[6] = {{0.5f, 0.5f, 0.5f, 1}, 0.7, 1.7};
        w.settings.AtomProp[17] = {{0, 1, 0, 1}, 0.9, 1.8};
        w.settings.AtomProp[kElementDu] = {{1, 0, 1, 1}, 0.1, 0.2};
        w.settings.AtomProp[kElementX] = {{1, 1, 1, 1}, 0.3, 0.4};
    }
};

// U has no element entry, so its colour comes from kElementX while its symbol stays U. Colours are
// compared by address: an atom points into the settings, which must therefore outlive the
// molecule.
TEST_F(AtomRecords, ShortLineGivesSerialSymbolCoordinatesRadiiAndColour) {
    Build(w, {Short(1, "C", 0, 1, 2), Short(2, "Cl", 3, 4, 5), Short(3, "U", -1, -2, -3)});
    const Molecule& m = w.mol;
    ASSERT_EQ(m.MaxAtmNum, 3);
    EXPECT_EQ(m.AtomSerial, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(m.AtomSymbol, (std::vector<std::string>{"C", "Cl", "U"}));
    EXPECT_DOUBLE_EQ(m.AtomY[0], 1);
    EXPECT_DOUBLE_EQ(m.AtomZ[2], -3);
    EXPECT_DOUBLE_EQ(m.AtomBallRadius[0], 0.7);
    EXPECT_DOUBLE_EQ(m.AtomCPKRadius[1], 1.8);
    EXPECT_DOUBLE_EQ(m.AtomRadius[0], 0.7);  // ball and stick
    EXPECT_EQ(m.AtomColor[0], &w.settings.AtomProp[6].Color);  // the shared record, not a copy
    EXPECT_EQ(m.AtomColor[2], &w.settings.AtomProp[kElementX].Color);
    EXPECT_DOUBLE_EQ(m.AtomStickRadius[1], w.settings.StickRadius);
}

// TER takes an index and a serial like an atom, so the atom count is 2, with coordinates at 0.
// Space filling gives the carbon 1.7, but the dummy keeps its ball radius of 0.1 rather than 0.2.
TEST_F(AtomRecords, TerRecordIsADummyAtomWithItsBallRadiusInEveryDisplay) {
    w.menu.BallAndStick1.Checked = false;
    w.menu.CPK1.Checked = true;
    Build(w, {test::Atom(1, " CA ", "GLY", 'A', 1, 1, 2, 3), test::Ter(2, "GLY", 'A', 1)});
    const Molecule& m = w.mol;
    ASSERT_EQ(m.MaxAtmNum, 2);
    EXPECT_EQ(m.AtomSymbol[1], "Du");
    EXPECT_EQ(m.AtomSerial[1], 2);
    EXPECT_DOUBLE_EQ(m.AtomX[1], 0);
    EXPECT_DOUBLE_EQ(m.AtomRadius[1], 0.1);  // Du_Ball even while space filling
    EXPECT_DOUBLE_EQ(m.AtomRadius[0], 1.7);  // C_CPK
    EXPECT_EQ(m.AtomColor[1], &w.settings.AtomProp[kElementDu].Color);
}

TEST_F(AtomRecords, StickDisplayGivesEveryAtomTheStickRadius) {
    w.menu.BallAndStick1.Checked = false;
    w.menu.Stick1.Checked = true;
    Build(w, {Short(1, "C", 0, 0, 0), Short(2, "Cl", 5, 0, 0)});
    EXPECT_DOUBLE_EQ(w.mol.AtomRadius[0], w.settings.StickRadius);
    EXPECT_DOUBLE_EQ(w.mol.AtomRadius[1], w.settings.StickRadius);
}

// The box spans x 10 to 20, y 0 to 4 and z 0 to 2, so its centre (15, 2, 1) is subtracted and x
// becomes -5 and 5. A quiet build drops the parsing message but still reports the move.
TEST_F(AtomRecords, AutoCenteringMovesTheBoxCentreToTheOriginAndSaysSo) {
    w.menu.AutoCentering.Checked = true;
    w.session.QuietBuild = true;
    Build(w, {Short(1, "C", 10, 0, 0), Short(2, "C", 20, 4, 2)});
    EXPECT_DOUBLE_EQ(w.mol.AtomX[0], -5);
    EXPECT_DOUBLE_EQ(w.mol.AtomX[1], 5);
    EXPECT_DOUBLE_EQ(w.mol.AtomY[1], 2);
    EXPECT_TRUE(w.log.Contains("### Automatically moved to center ###"));
    EXPECT_FALSE(w.log.Contains("parsing new atom coordinates..."));
    // Auto zoom gives 2.5 x the largest coordinate, 12.5; the zoom scroll bar then takes the
    // rounded value (ties to even) and hands it back as the zoom.
    EXPECT_EQ(w.session.ScrollBar1Position, 12);
    EXPECT_DOUBLE_EQ(w.session.EyeZdiff, 12);
    EXPECT_EQ(w.session.ScrollBar1Hint, "Zoom : 12");
}

// The zoom of 3 has to survive a build that would otherwise derive a new one from the coordinates.
TEST_F(AtomRecords, ZoomIsKeptWhileAnEditModeIsOn) {
    w.session.EditModeOn = true;
    w.session.EyeZdiff = 3;
    Build(w, {Short(1, "C", 10, 0, 0), Short(2, "C", 20, 4, 2)});
    EXPECT_DOUBLE_EQ(w.session.EyeZdiff, 3);
}

// The record made by Short is counted as HETATM, and TER has a count of its own although it also
// becomes an atom.
TEST_F(AtomRecords, VerboseBuildCountsTheRecords) {
    w.menu.Verbose1.Checked = true;
    Build(w, {test::Atom(1, " N  ", "XYZ", 'A', 1), test::Ter(2, "XYZ", 'A', 1), Short(3, "O", 5, 5, 5)});
    EXPECT_TRUE(w.log.Contains("ATOM : 1  HETATM : 1  TER : 1"));
    EXPECT_TRUE(w.log.Contains("Phase 1: Done"));
}

TEST_F(AtomRecords, CoordinateThatIsNotANumberEndsTheBuildWithAConversionError) {
    std::string bad = Short(2, "C", 1, 1, 1);
    // The four characters lie inside the x field, so the line keeps its length and only the number
    // is damaged.
    bad.replace(32, 4, "ab.c");
    // The steps of a build are called one by one, so that the exception can be tied to
    // BuildStructureFromText alone.
    test::Extract(w, {Short(1, "C", 0, 0, 0), bad});
    ResetArrays(w.mol, w.menu);
    ModelContext ctx = w.Context();
    EXPECT_THROW(BuildStructureFromText(ctx), EConvertError);
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");  // the atoms before it are filled
}

// Trinucleotides with the hydrogens of a modelling tool and no SEQRES: the hydroxyl hydrogens
// are hydrogens bonded to their oxygen alone, so each strand has one bond fewer than its atoms
// plus one per ring (the sugars and the bases).
TEST_F(AtomRecords, NucleotideHydroxylHydrogensAreHydrogensWithOneBond) {
    struct Case {
        const char* fixture;
        int atoms;  // without the TER record's dummy atom
        int rings;
        std::vector<std::pair<std::string, std::string>> hydroxyls;  // name, its oxygen
    };
    // Rings are summed per nucleotide: the sugar plus one ring for C or two for G. The first
    // strand has 7, so 92 - 1 + 7 = 98 bonds are expected; the second has 8, which gives 105.
    const Case cases[] = {
        {"model/1bna_A1-3_h.pdb", 92, 2 + 3 + 2, {{"HO5'", " O5'"}, {"HO3'", " O3'"}}},
        {"model/1ehz_A2-4_h.pdb", 98, 2 + 3 + 3,
         {{"HO5'", " O5'"}, {"HO2'", " O2'"}, {"HO2'", " O2'"}, {"HO3'", " O3'"}, {"HO2'", " O2'"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        // A fresh world for each strand, without the radii and the isolated-atom limit set in
        // SetUp.
        ModelWorld v;
        test::LoadPdbFile(v, test::OwnFixture(c.fixture));
        const Molecule& m = v.mol;
        // The extra atom is the dummy of the TER record, which takes no part in the bond count.
        ASSERT_EQ(m.MaxAtmNum, c.atoms + 1);
        EXPECT_FALSE(m.SequentialResidues);
        EXPECT_EQ(m.BondCount, c.atoms - 1 + c.rings);
        std::vector<std::pair<std::string, std::string>> hydroxyls;
        for (int i = 0; i < m.MaxAtmNum; ++i) {
            const std::string name = m.ExtractedPdb[i].substr(12, 4);
            // Every atom is the element its name begins with.
            const std::string element = i + 1 == m.MaxAtmNum ? "Du" : std::string(1, Trim(name)[0]);
            // The last atom is that dummy; for the others a single letter is enough, since no
            // two-letter element occurs in these strands.
            EXPECT_EQ(m.AtomSymbol[i], element) << name;
            if (name.rfind("HO", 0) != 0) continue;
            std::vector<int> partners;
            // Bonds are pairs of serials with the hydrogen at either end, so both ends are tested
            // and the opposite one is kept.
            for (const auto& [a, b] : test::Bonds(m))
                if (a == m.AtomSerial[i] || b == m.AtomSerial[i]) partners.push_back(a == m.AtomSerial[i] ? b : a);
            ASSERT_EQ(partners.size(), 1u) << name;
            // Serials run without gaps here, so serial - 1 is the index of the partner's record.
            hydroxyls.emplace_back(name, m.ExtractedPdb[partners[0] - 1].substr(12, 4));
        }
        // Compared in text order, so a missing, additional or wrongly bonded hydroxyl hydrogen
        // changes the list.
        EXPECT_EQ(hydroxyls, c.hydroxyls);
    }
}

}  // namespace
}  // namespace vexel
