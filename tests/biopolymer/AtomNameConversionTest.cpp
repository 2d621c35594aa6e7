/*
 * Checks the translation of four-column atom names between the two PDB naming styles, and the
 * separate renumbering for xleap. ConvertAtomName works on a residue and a name, with Down going
 * from the form with the digit behind (HG21) to the one with it in front (1HG2), and Up going
 * back. ConvertNameFieldLine and XleapNameFieldLine apply such rules to the name field of a whole
 * record. The cases are split into pairs that hold both ways and names that convert in one
 * direction or not at all. Blanks matter throughout, since names and residues are compared in
 * their padded form.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/AtomNameConversion.h"

namespace vexel {
namespace {

// The xleap test uses the same struct with another meaning: Ver3 is then the input and Ver2 the
// expected result.
struct PairCase {
    const char* Residue;
    const char* Ver3;
    const char* Ver2;
};

// Pairs that hold both ways, a few from every kind of row.
const std::vector<PairCase> kPairs = {
    {"THR", "HG21", "1HG2"}, {"TYR", " HB2", "1HB "}, {"TYR", " HB3", "2HB "}, {"GLY", " HA2", "1HA "},
    {"GLY", " HA3", "2HA "}, {"ALA", " HB1", "1HB "}, {"ALA", " HB3", "3HB "}, {"GLN", "HE22", "2HE2"},
    {"ASN", "HD21", "1HD2"}, {"PRO", " HD3", "2HD "}, {"ARG", "HH21", "1HH2"}, {"LYS", " HZ3", "3HZ "},
    {"MET", " HE1", "1HE "}, {"VAL", "HG13", "3HG1"}, {"ILE", "HD13", "3HD1"}, {"LEU", "HD23", "3HD2"},
    {"HOH", " OH2", " O  "}, {"WAT", " OH2", " O  "}, {"UNK", " H1 ", "1H  "}, {"GLU", " H3 ", "3H  "},
    {"  A", " H5'", "1H5*"}, {" DT", "H5''", "2H5*"}, {"  U", "HO5'", " H5T"}, {" DC", "HO3'", " H3T"},
    {"  G", "HO2'", " HO*"}, {"  A", " H2'", " H2*"}, {"  U", " H2'", " H2*"}, {" DA", " H2'", "1H2*"},
    {"  C", "H2''", "2H2*"}, {" DI", "H2''", "2H2*"}, {"  A", " H62", "2H6 "}, {" DG", " H21", "1H2 "},
    {"  C", " H42", "2H4 "}, {" DT", " H73", "3H7 "},
};

// Moving the digit is not always enough. The two hydrogens of a methylene are also renumbered, so
// " HB2" and " HB3" of TYR become "1HB " and "2HB ", while the three of the methyl in ALA keep
// their numbers and " HB1" becomes "1HB ".
TEST(AtomNameConversion, PairsConvertBothWays) {
    for (const PairCase& c : kPairs) {
        SCOPED_TRACE(std::string(c.Residue) + " " + c.Ver3);
        EXPECT_EQ(ConvertAtomName(c.Residue, c.Ver3, NameDirection::Down), c.Ver2);
        EXPECT_EQ(ConvertAtomName(c.Residue, c.Ver2, NameDirection::Up), c.Ver3);
    }
}

// One conversion in a stated direction; where Expected equals Name, the name has to be left alone.
struct OneWayCase {
    const char* Residue;
    const char* Name;
    NameDirection Direction;
    const char* Expected;
};

TEST(AtomNameConversion, OneWayPairsAndNamesLeftAlone) {
    const std::vector<OneWayCase> cases = {
        // The lone water hydrogen goes up to " H1 ", and " H1 " goes down to "1H  ".
        {"HOH", " H  ", NameDirection::Up, " H1 "},
        {"HOH", " H1 ", NameDirection::Down, "1H  "},
        {"HOH", " H  ", NameDirection::Down, " H  "},
        // Both sugar forms go up to " H2'", except "1H2*" of "  U".
        {"  A", "1H2*", NameDirection::Up, " H2'"},
        {"  G", " H2*", NameDirection::Up, " H2'"},
        {" DA", " H2*", NameDirection::Up, " H2'"},
        {" DA", "1H2*", NameDirection::Up, " H2'"},
        {"  U", "1H2*", NameDirection::Up, "1H2*"},
        {"  U", "H2''", NameDirection::Down, "H2''"},
        // Nucleotides take no amine rule: the base names stay as they are in either direction.
        {"  G", " H1 ", NameDirection::Down, " H1 "},
        {" DG", " H1 ", NameDirection::Down, " H1 "},
        {"  I", " H1 ", NameDirection::Down, " H1 "},
        {" DI", " H1 ", NameDirection::Down, " H1 "},
        {"  A", " H2 ", NameDirection::Down, " H2 "},
        {" DA", " H2 ", NameDirection::Down, " H2 "},
        {"  I", " H2 ", NameDirection::Down, " H2 "},
        {"  U", " H3 ", NameDirection::Down, " H3 "},
        {" DT", " H3 ", NameDirection::Down, " H3 "},
        {"  T", "3H  ", NameDirection::Up, "3H  "},
        // A name of another residue's row, or of no row, is unchanged.
        {"ALA", " HG2", NameDirection::Down, " HG2"},
        {"TYR", " HB1", NameDirection::Down, " HB1"},
        {"UNK", " HB2", NameDirection::Down, " HB2"},
        {"GLY", " CA ", NameDirection::Up, " CA "},
        // Residue names are compared exactly.
        {"A  ", " H2'", NameDirection::Down, " H2'"},
        {"tyr", " HB2", NameDirection::Down, " HB2"},
    };
    for (const OneWayCase& c : cases) {
        // The brackets make leading and trailing blanks of the name visible in a failure message.
        SCOPED_TRACE(std::string(c.Residue) + " [" + c.Name + "]");
        EXPECT_EQ(ConvertAtomName(c.Residue, c.Name, c.Direction), c.Expected);
    }
}

TEST(AtomNameConversion, EveryNucleotideIsKnown) {
    for (const char* n : {"  A", " DA", "  G", " DG", "  C", " DC", "  I", " DI", "  T", " DT", "  U"})
        EXPECT_TRUE(IsNucleotideResidue(n)) << n;
    // Padding counts: one-letter names stand in the third column and the two-letter ones in the
    // second and third, so "A  " and "DA " are refused.
    for (const char* n : {"A  ", "DA ", "ALA", "HOH", "", "   "}) EXPECT_FALSE(IsNucleotideResidue(n)) << n;
}

TEST(AtomNameConversion, LineKeepsEveryOtherColumnAndIsCutAfterColumn136) {
    const std::string ver3 = "ATOM    104 HG21 THR A   8       0.813  -5.501  -2.562  1.00  0.00           H  ";
    const std::string ver2 = "ATOM    104 1HG2 THR A   8       0.813  -5.501  -2.562  1.00  0.00           H  ";
    // Old and new names are both four characters wide, so the replacement moves no later column.
    EXPECT_EQ(ConvertNameFieldLine(ver3, NameDirection::Down), ver2);
    EXPECT_EQ(ConvertNameFieldLine(ver2, NameDirection::Up), ver3);
    // Any record alike, a REMARK included.
    EXPECT_EQ(ConvertNameFieldLine("REMARK  99  HG21 THR", NameDirection::Down), "REMARK  99  1HG2 THR");
    // Too short for the name field: unchanged; the residue may be cut off.
    EXPECT_EQ(ConvertNameFieldLine("ATOM      1 HG2", NameDirection::Down), "ATOM      1 HG2");
    // These 16 characters end right after the name field. With no residue to read, the general
    // rule for amine hydrogens still applies.
    EXPECT_EQ(ConvertNameFieldLine("ATOM      1  H1 ", NameDirection::Down), "ATOM      1 1H  ");
    // 80 columns plus 100 make 180; the result keeps the converted record and the first 56 of the
    // added characters.
    const std::string longLine = ver3 + std::string(100, 'x');
    const std::string out = ConvertNameFieldLine(longLine, NameDirection::Down);
    EXPECT_EQ(out.size(), 136u);
    EXPECT_EQ(out, (ver2 + std::string(100, 'x')).substr(0, 136));
}

// Each name is renumbered a single time: "1HB " of LEU becomes "2HB " and must not go on to "3HB "
// by the rule for the second hydrogen. Methyl hydrogens such as "3HB " of ALA and "1HG2" of THR
// stay, and so does "1HD " of GLU. Numbered amine hydrogens move their digit behind the H, but not
// in the rows for U, T and DT.
TEST(XleapNames, MethyleneNumberedTwoAndThreeOnce) {
    const std::vector<PairCase> cases = {
        // {residue, input, expected}
        {"LEU", "1HB ", "2HB "}, {"LEU", "2HB ", "3HB "}, {"ALA", "3HB ", "3HB "}, {"GLY", "1HA ", "2HA "},
        {"GLY", "2HA ", "3HA "}, {"MET", "2HG ", "3HG "}, {"PRO", "1HD ", "2HD "}, {"ARG", "2HD ", "3HD "},
        {"LYS", "2HE ", "3HE "}, {"GLU", "1HD ", "1HD "}, {"ILE", "1HG1", "2HG1"}, {"ILE", "2HG1", "3HG1"},
        {"UNK", "1H  ", " H1 "}, {"HOH", "3H  ", " H3 "}, {"  A", "2H  ", " H2 "}, {"  U", "1H  ", "1H  "},
        {"  T", "2H  ", "2H  "}, {" DT", "3H  ", "3H  "}, {"THR", "1HG2", "1HG2"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.Residue) + " [" + c.Ver3 + "]");
        EXPECT_EQ(XleapAtomName(c.Residue, c.Ver3), c.Ver2);
    }
    // Only the digit in column 13 changes; the rest of the record is kept.
    EXPECT_EQ(XleapNameFieldLine("ATOM      5 1HB  LEU A   1"), "ATOM      5 2HB  LEU A   1");
}

}  // namespace
}  // namespace vexel
