/*
 * Checks the element table in both directions, the rule that allows long bonds for an element
 * pair, and the fixed columns of atom and CONECT lines. Symbols are compared exactly, so letter
 * case and blanks decide whether a name counts as an element, and the bond rule inherits this.
 */
#include "model/Elements.h"

#include <gtest/gtest.h>

#include "model/StructureText.h"

namespace vexel {
namespace {

TEST(AtomicNumberToAtomName, GivesMixedCaseSymbolsAndXOutsideTheTable) {
    const std::pair<int, const char*> cases[] = {{1, "H"},  {2, "He"},  {6, "C"},  {17, "Cl"}, {26, "Fe"},
                                                 {57, "La"}, {74, "W"}, {86, "Rn"}, {0, "X"},   {-1, "X"},
                                                 {87, "X"},  {1000, "X"}};
    for (const auto& [an, symbol] : cases) EXPECT_EQ(AtomicNumberToAtomName(an), symbol) << an;
}

// A name that is not in the table gives 0, and blanks are not trimmed: "Fe" gives 26 but "Fe "
// gives 0.
TEST(AtomNameToAtomicNumber, AcceptsMixedCaseAndCapitalsOnly) {
    const std::pair<const char*, int> cases[] = {
        {"H", 1},   {"C", 6},   {"Cl", 17}, {"CL", 17}, {"Fe", 26}, {"FE", 26}, {"Rn", 86}, {"W", 74},
        {"CA", 20}, {"HG", 80}, {"CD", 48}, {"NE", 10},  // capitals are always read as the element
        {"fe", 0},  {"cl", 0},  {"cL", 0},  {"c", 0},   {"h", 0},   {"Du", 0},  {"X", 0},   {"D", 0},
        {"U", 0},   {" C", 0},  {"C ", 0},  {"", 0},    {"Fe ", 0}, {"CLX", 0}};
    for (const auto& [symbol, an] : cases) EXPECT_EQ(AtomNameToAtomicNumber(symbol), an) << '"' << symbol << '"';
}

// The loop stops at 86 because higher numbers give "X", which reads back as 0.
TEST(AtomNameToAtomicNumber, RoundTripsEveryElement) {
    for (int z = 1; z <= 86; ++z) EXPECT_EQ(AtomNameToAtomicNumber(AtomicNumberToAtomName(z)), z);
}

TEST(CheckBond, DependsOnTheElementPairOnly) {
    struct Case {
        const char *a, *b;
        bool allowed;
    };
    // One listed element is enough, in either order, unless the partner is "H". Lower-case "h" is
    // not taken as hydrogen, so h-Fe is allowed while H-Fe is not.
    const Case cases[] = {{"Fe", "O", true},  {"O", "FE", true},  {"SI", "C", true},  {"Sc", "Br", true},
                          {"P", "P", true},   {"Y", "N", true},   {"La", "O", true},  {"Lu", "O", true},
                          {"Bi", "C", true},  {"C", "C", false},  {"Ca", "O", false}, {"Sc", "O", false},
                          {"fe", "N", false}, {"H", "Fe", false}, {"Fe", "H", false}, {"Ce", "O", false},
                          {"Na", "Cl", true}, {"Du", "C", false}, {"h", "Fe", true}};
    for (const auto& c : cases)
        for (double d : {0.0, 2.4, 100.0}) EXPECT_EQ(CheckBond(d, c.a, c.b), c.allowed) << c.a << "-" << c.b;
}

TEST(CheckBond, LongBondListHasFiftyElements) {
    int count = 0;
    // Carbon serves as the partner because it is not listed itself (C-C is refused), so each
    // allowed pair stands for one listed element.
    for (int z = 1; z <= 86; ++z) count += CheckBond(0, AtomicNumberToAtomName(z), "C");
    EXPECT_EQ(count, 50);
}

TEST(StructureText, ShortAtomLineReadsBackByColumns) {
    struct Case {
        const char* symbol;
        const char* expected;
    };
    // A two-letter symbol starts in column 13 and a one-letter symbol sits in column 14. The
    // coordinates fill columns 31 to 54, 8 each, which gives the length of 54.
    const Case cases[] = {
        {"Cl", "HETATM    3 Cl                  -1.250   0.000  10.125"},
        {"C", "HETATM    3  C                  -1.250   0.000  10.125"},
    };
    for (const auto& c : cases) {
        const std::string line = ShortAtomLine(3, c.symbol, -1.25, 0.0, 10.125);
        EXPECT_EQ(line, c.expected);
        EXPECT_EQ(line.size(), 54u);
        EXPECT_EQ(RecordName(line), "HETATM");
        EXPECT_EQ(RecordElement(line), c.symbol);
    }
}

// Five-digit serials leave no blank between fields, so such a line can be split by columns but not
// by blanks.
TEST(StructureText, ConectLineHasFiveColumnsPerSerial) {
    EXPECT_EQ(ConectLine(3, {1, 7}), "CONECT    3    1    7");
    EXPECT_EQ(ConectLine(12345, {99999}), "CONECT1234599999");
    EXPECT_EQ(ConectLine(1, {}), "CONECT    1");
}

}  // namespace
}  // namespace vexel
