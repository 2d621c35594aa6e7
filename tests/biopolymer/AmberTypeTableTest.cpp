/*
 * Checks how an atom record is given its Amber type from four things: the terminus, the residue,
 * the histidine or cysteine variant and the atom name. Atom builds a record with the name in its
 * fixed columns, FindAmberTypeOfLine types it, and the entry found is compared with a row of
 * kCases through its symbol, number, Gaussian symbol and charge key. Further tests cover the size
 * of the table, the number ranges of each terminus, and FindAMBER_AtomType, which types a whole
 * list of records at once.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "biopolymer/AmberTypeTable.h"
#include "biopolymer/ResidueVariants.h"

namespace vexel {
namespace {

// The prefix is twelve characters long, which puts the name in columns 13-16 and the residue in
// 18-20. Both arguments must therefore come padded to four and three characters, or the later
// columns shift.
std::string Atom(const std::string& name4, const std::string& res3) {
    return "ATOM      1 " + name4 + " " + res3 + " A   1       0.000   0.000   0.000";
}

TEST(AmberTypeTable, HoldsTheDescribedNumberOfEntriesPerTerminus) {
    EXPECT_EQ(AmberTypeEntries('-').size(), 330u);
    EXPECT_EQ(AmberTypeEntries('N').size(), 331u);
    EXPECT_EQ(AmberTypeEntries('C').size(), 353u);
    // An unknown terminus letter gives an empty list and not an error.
    EXPECT_TRUE(AmberTypeEntries('X').empty());
}

// One row per block and terminus where the table has a rule of its own.
struct TypeCase {
    char Terminus;
    const char* Residue;
    // Histidine variant: P, D or E, or "-" for none. HIS without a variant finds no entry, as its
    // " CA " row shows.
    const char* His;
    // Cysteine variant: with "-" the HG atom is still typed, while "-SS-" has no HG and gives SG
    // the type S in place of SH.
    const char* Cys;
    const char* Name;  // columns 13-16
    // An empty symbol marks a row for which no entry may be found; its other expected values are
    // empty too.
    const char* Symbol;
    const char* Number;
    const char* GaussianSymbol;
    // The number, followed by the terminus letter where a side-chain atom of a terminal residue
    // reuses the in-chain number: CB of ALA is number 13 throughout, but its key is 13 in the
    // chain and 13N at the N terminus.
    const char* Key;
};

// Neighbouring rows mostly differ in one input, so a failing row points at the rule concerned. The
// closing rows pin down what is refused: an unknown terminus, lower case, residue names outside
// the table, and " HB2" for ALA, whose hydrogens are found with the digit in front, as in "3HB ".
const TypeCase kCases[] = {
    {'N', "GLY", "-", "-", "1H  ", "H", "353", "H", "353"},
    {'N', "GLY", "-", "-", "1HA ", "H1", "355", "HP", "355"},
    {'N', "GLY", "-", "-", " N  ", "N3", "350", "N3", "350"},
    {'C', "GLY", "-", "-", " O  ", "O", "505", "O2", "505"},
    {'C', "GLY", "-", "-", " OXT", "O2", "505", "O2", "505"},
    {'C', "ALA", "-", "-", " O  ", "O", "511", "O2", "511"},
    {'C', "ALA", "-", "-", " OXT", "O2", "511", "O2", "511"},
    {'-', "ALA", "-", "-", " OXT", "", "", "", ""},
    {'N', "ALA", "-", "-", " OXT", "", "", "", ""},
    {'-', "ALA", "-", "-", " CB ", "CT", "13", "CT", "13"},
    {'N', "ALA", "-", "-", " CB ", "CT", "13", "CT", "13N"},
    {'C', "ALA", "-", "-", "3HB ", "HC", "14", "HC", "14C"},
    {'C', "HIS", "P", "-", " O  ", "O", "582", "O2", "582"},
    {'C', "HIS", "D", "-", " O  ", "O2", "588", "O2", "588"},
    {'C', "HIS", "E", "-", " O  ", "O2", "594", "O2", "594"},
    {'-', "HIS", "E", "-", " NE2", "NB", "208", "NA", "208"},
    {'N', "HIS", "E", "-", " NE2", "NB", "208", "NA", "208N"},
    {'-', "HIS", "E", "-", " HE2", "H", "209", "H", "209"},
    {'-', "HIS", "E", "-", " HD1", "", "", "", ""},
    {'-', "HIS", "E", "-", " ND1", "NA", "203", "NB", "203"},
    {'-', "HIS", "E", "-", " CD2", "CV", "204", "CW", "204"},
    {'-', "HIS", "P", "-", " CD2", "CV", "172", "CW", "172"},
    {'-', "HIS", "P", "-", " ND1", "NA", "170", "NA", "170"},
    {'-', "HIS", "P", "-", " NE2", "NB", "176", "NA", "176"},
    {'-', "HIS", "D", "-", " HE2", "", "", "", ""},
    {'-', "HIS", "D", "-", " CD2", "CV", "189", "CV", "189"},
    {'-', "HIS", "-", "-", " CA ", "", "", "", ""},
    {'-', "PRO", "-", "-", " H  ", "", "", "", ""},
    {'-', "PRO", "-", "-", " O  ", "O", "99", "O", "99"},
    {'-', "PRO", "-", "-", " HA ", "H1", "100", "H1", "100"},
    {'N', "PRO", "-", "-", "1H  ", "H", "407", "H", "407"},
    {'N', "PRO", "-", "-", " CD ", "CT", "410", "CT", "410"},
    {'N', "PRO", "-", "-", "2HD ", "HP", "411", "HP", "411"},
    {'N', "PRO", "-", "-", " CB ", "CT", "101", "CT", "101N"},
    {'-', "PRO", "-", "-", " CD ", "CT", "105", "CT", "105"},
    {'C', "PRO", "-", "-", " OXT", "O2", "558", "O2", "558"},
    {'C', "PRO", "-", "-", " HA ", "H1", "559", "H1", "559"},
    {'-', "CYS", "-", "SH", " SG ", "SH", "85", "SH", "85"},
    {'-', "CYS", "-", "-", " HG ", "HS", "86", "HS", "86"},
    {'-', "CYS", "-", "-SS-", " SG ", "S", "95", "S", "95"},
    {'-', "CYS", "-", "-SS-", " HG ", "", "", "", ""},
    {'-', "TYR", "-", "-", " CZ ", "CA", "135", "C", "135"},
    {'C', "TYR", "-", "-", " CZ ", "CA", "135", "C", "135C"},
    {'-', "TRP", "-", "-", " CG ", "C*", "146", "C*", "146"},
    {'-', "ARG", "-", "-", "2HH2", "H", "303", "H", "303"},
    {'-', "HOH", "-", "-", " O  ", "OW", "2001", "OW", "2001"},
    {'N', "WAT", "-", "-", " OH2", "OW", "2001", "OW", "2001"},
    {'C', "TIP", "-", "-", " H1 ", "HW", "2002", "HW", "2002"},
    {'X', "HOH", "-", "-", " O  ", "", "", "", ""},
    {'-', "ala", "-", "-", " CB ", "", "", "", ""},
    {'-', "MSE", "-", "-", " CB ", "", "", "", ""},
    {'-', "HID", "-", "-", " CB ", "", "", "", ""},
    {'-', "ALA", "-", "-", " HB2", "", "", "", ""},
};

TEST(AmberTypeTable, TypesAtomsByTerminusBlockVariantAndName) {
    for (const TypeCase& c : kCases) {
        const std::string line = Atom(c.Name, c.Residue);
        const std::string where = std::string(1, c.Terminus) + " " + c.Residue + " '" + c.Name + "'";
        const AmberTypeEntry* e = FindAmberTypeOfLine(line, std::string(1, c.Terminus), c.His, c.Cys);
        // Tests found and not found alike: the first character of Symbol is the terminating zero
        // exactly when the row expects no entry. It also stops the test before an unexpected null
        // could be dereferenced.
        ASSERT_EQ(e != nullptr, *c.Symbol != 0) << where;
        if (!e) continue;
        EXPECT_EQ(e->Symbol, c.Symbol) << where;
        EXPECT_EQ(std::to_string(e->Number), c.Number) << where;
        EXPECT_EQ(GaussianAmberSymbol(*e), c.GaussianSymbol) << where;
        EXPECT_EQ(AmberChargeKey(*e), c.Key) << where;
    }
}

// The unknown atom XX and the water under terminus "Q" stay untyped but keep their place as empty
// strings, so index k of both results belongs to line k of the input.
TEST(AmberTypeTable, TypingFillsOneElementPerLineTypedOrNot) {
    const std::vector<std::string> pdb = {Atom(" N  ", "GLY"), Atom(" CA ", "GLY"), Atom(" XX ", "GLY"),
                                          Atom(" O  ", "HOH")};
    const ResidueVariants v = CheckResidueVariants(pdb, false);
    // The second argument holds one terminus letter per line, parallel to the records.
    const AmberTyping t = FindAMBER_AtomType(pdb, {"N", "N", "N", "Q"}, v);
    EXPECT_EQ(t.AmberAtomType, (std::vector<std::string>{"N3", "CT", "", ""}));
    EXPECT_EQ(t.TinkerAtomType, (std::vector<std::string>{"350", "351", "", ""}));
}

TEST(AmberTypeTable, NumbersOfEachTerminusAreTheDescribedRanges) {
    // Every block's numbers lie in its terminus range, and side chains repeat the inner ones.
    for (const char t : {'-', 'N', 'C'}) {
        for (const AmberTypeEntry* e : AmberTypeEntries(t)) {
            const int n = e->Number;
            // Water is settled first because its two numbers lie outside all the ranges below.
            // Side-chain entries of both termini then fall in 1-303 together with the in-chain
            // ones, which is why a number alone does not identify a charge.
            if (e->Block == AmberBlock::WAT) EXPECT_TRUE(n == 2001 || n == 2002);
            else if (e->SideChain || t == '-') EXPECT_TRUE(n >= 1 && n <= 303) << e->Atom;
            else if (t == 'N') EXPECT_TRUE(n >= 350 && n <= 489) << e->Atom;
            else EXPECT_TRUE(n >= 501 && n <= 637) << e->Atom;
        }
    }
}

}  // namespace
}  // namespace vexel
