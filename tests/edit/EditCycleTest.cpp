/*
 * Pins the text layout of the atom and bond records used while editing, and the limits beyond
 * which a value no longer fits its columns.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "edit/EditCycle.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

TEST(EditRecord, KeepsTheFixedColumns) {
    // Chlorine 5 at (1.5, -2.25, 0): "HETATM", serial in column 11, "Cl" in 13-14, coordinates
    // right-aligned in 31-38, 39-46 and 47-54, nothing after column 54.
    const std::string line = EditHetatmRecord(5, "Cl", 1.5, -2.25, 0);
    EXPECT_EQ(line, "HETATM    5 Cl                   1.500  -2.250   0.000");
    EXPECT_EQ(line.size(), 54u);
    EXPECT_EQ(line.substr(10, 1), "5");
    EXPECT_EQ(line.substr(12, 2), "Cl");
    EXPECT_EQ(line.substr(30, 8), "   1.500");
}

TEST(EditRecord, ConectLineListsAtMostEightPartnersAndSkipsEmptySlots) {
    EXPECT_EQ(EditConectLine(3, {4, 0, 2}), "CONECT    3    4    2");
    // Nine partners are given and eight are written: 6 characters for "CONECT", then five each for
    // the atom's own serial and the eight partners, 51 in all.
    EXPECT_EQ(EditConectLine(1, {2, 3, 4, 5, 6, 7, 8, 9, 10}).size(), 6u + 5u * 9u);
}

TEST(EditRecord, RefusesValuesWiderThanTheirColumns) {
    struct Case {
        int32_t serial;
        std::string symbol;
        double x;
        bool fits;
    };
    // The limits follow from the widths. With three decimals, 9999.999 and -999.999 fill eight
    // characters, while 10000.000 and -1000.000 need nine; a serial has room for five digits.
    // Not-a-number is refused as well.
    const Case cases[] = {
        {99999, "C", 0, true},       {100000, "C", 0, false},    {1, "C", 9999.999, true},
        {1, "C", 10000.0, false},    {1, "C", -999.999, true},   {1, "C", -1000.0, false},
        {1, "Du", 0, true},          {1, "Xxxx", 0, false},      {1, "C", std::nan(""), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitsEditRecord(c.serial, c.symbol, c.x, 0, 0), c.fits) << c.serial << " " << c.symbol << " " << c.x;
}

}  // namespace
}  // namespace vexel::test
