#include "results/GamessAtomLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vexel {
namespace {

// A label that names no element, or another one than the nuclear charge, gives way to the
// charge; labels that agree, and atoms without a whole charge of 1 to 86, keep theirs.
TEST(GamessElementLabel, TheChargeNamesTheElementWhereTheLabelDoesNot) {
    struct Case {
        const char* label;
        const char* charge;
        const char* element;
    };
    const std::vector<Case> cases = {
        {"CA", "6.0", "C"},    // "CARBON" cut to its label columns: not calcium
        {"CA", "48.0", "Cd"},  // "CADMIUM"
        {"NI", "7.0", "N"},    // "NITROGEN": not nickel
        {"HY", "1.0", "H"},    // "HYDROGEN"
        {"OX", "8.0", "O"},    // "OXYGEN"
        {"SU", "16.0", "S"},   // "SULFUR"
        {"SI", "14.0", "SI"},  // "SILICON" begins with its symbol
        {"CAD", "48.0", "Cd"}, // three label columns
        {"C", "6.0", "C"},
        {"CL", "17.0", "CL"},
        {"Cl", "17.0", "Cl"},
        {"MO", "42.0", "MO"},  // an ECP run prints the full charge
        {"C1", "6.0", "C1"},   // the builder reads carbon from "C1"
        {"C10", "6.0", "C"},   // and nothing from "10"
        {"HE", "2.0", "HE"},   // helium
        {"HE", "1.0", "H"},
        {"X", "0.0", "X"},     // a dummy atom
        {"BQ", "0.0", "BQ"},   // a ghost atom
        {"CA", "20.0", "CA"},  // calcium itself
        {"RN", "86.0", "RN"},
        {"FR", "87.0", "FR"},  // beyond the element table
        {"CA", "6.5", "CA"},   // no whole number
        {"CA", "", "CA"},      // no charge at all
        {"CA", "six", "CA"},
        {"CA", "-6.0", "CA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + c.charge);
        EXPECT_EQ(GamessElementLabel(c.label, c.charge), c.element);
    }
}

// The charge is the word before the coordinates, whatever the label's width; the rows of every
// layout the GAMESS readers take.
TEST(GamessRowLabel, ReadsTheChargeBehindLabelsOfAnyWidth) {
    struct Case {
        const char* row;
        int labelFirst, labelLast, chargeLast;
        const char* label;
    };
    const std::vector<Case> cases = {
        {" CARBON      6.0   1.4141666009  -0.2368055361   0.0000000000", 1, 3, 16, "C"},
        {" HYDROGEN    1.0   0.8722230618  -2.3437685965  -0.0000000000", 1, 3, 16, "H"},
        {" CADMIUM    48.0     0.0000000000        0.0000000000        0.0000000000", 1, 3, 16, "Cd"},
        {" MO         42.0     0.0006141609       -0.0006141609        0.0979067034", 1, 3, 16, "MO"},
        {" C           6.0   1.4141666009  -0.2368055361   0.0000000000", 2, 3, 16, "C"},
        {"NITROGEN    7.0     -1.4141666009      0.2368055361      0.0000000000", 1, 2, 15, "N"},
        {"O                      0.0000000000        0.0000000000        0.0000000000", 1, 2, 15, "O"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(GamessRowLabel(c.row, c.labelFirst, c.labelLast, c.chargeLast), c.label);
    }
    EXPECT_EQ(GamessRowCharge(" CARBON      6.0   1.41", 16), "6.0");
    EXPECT_EQ(GamessRowCharge("O                      0.0", 15), "");  // the label alone
    EXPECT_EQ(GamessRowCharge("", 16), "");
}

}  // namespace
}  // namespace vexel
