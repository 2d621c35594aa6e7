/*
 * Checks the texts an orbital viewer shows for a scroll position, and the way a typed number is
 * turned back into such a position. Small orbital sets are built with energies and labels that
 * encode their entry number, so an expected text shows directly which stored entry was read. A
 * position counts alpha orbitals first and beta ones after them, and a beta orbital is shown as a
 * negative number. The two directions are tested apart and then as a round trip; slider value
 * texts and the list of elements with d functions are checked separately.
 */
#include "mogrid/OrbitalViewerTexts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/Text.h"

namespace vexel {
namespace {

// A set of n energies -1.0, -2.0, ... with labels "A1", "A2", ...
OrbitalSet SetWithEntries(int n) {
    // Only the energies and labels are filled. NumMO, the spin flag and the MOPAC window keep
    // their defaults, and each caller sets what its kind of set needs.
    OrbitalSet s;
    for (int i = 0; i < n; ++i) {
        s.MOEnergy.push_back(-(i + 1.0));
        s.MOSymmetry.push_back("A" + std::to_string(i + 1));
    }
    return s;
}

// A UHF set of 10 orbitals a spin.
OrbitalSet UhfSetOfTenASpin() {
    // Entries 1 to 10 are alpha and 11 to 20 beta, so position 12 is beta orbital 2 with energy
    // -12.
    OrbitalSet s = SetWithEntries(20);
    s.IsUHF = true;
    s.NumMO = 10;
    return s;
}

// A UHF MOPAC set that holds the orbitals 3 to 8 of each spin.
OrbitalSet UhfMopacSetOfThreeToEight() {
    // Each spin has 6 entries, and positions start at 3 rather than 1. Positions 3 to 8 are alpha
    // and 9 to 14 beta; position 9 is beta orbital 3, stored as entry 9 - 3 + 1 = 7.
    OrbitalSet s = SetWithEntries(12);
    s.IsUHF = s.MopacMOSet = true;
    s.MopacFirstMO = 3;
    s.MopacLastMO = 8;
    return s;
}

// The number is worked out even where no entry exists, while a missing energy gives "No data" and
// a missing label "---", each independently of the other.
TEST(OrbitalTextsAt, NumberEnergyAndLabelOfEachKindOfSet) {
    OrbitalSet closed = SetWithEntries(10);
    closed.NumMO = 10;
    const OrbitalSet uhf = UhfSetOfTenASpin();
    const OrbitalSet uhfMopac = UhfMopacSetOfThreeToEight();
    OrbitalSet mopac = SetWithEntries(6);
    mopac.MopacMOSet = true;
    mopac.MopacFirstMO = 3;
    mopac.MopacLastMO = 8;
    OrbitalSet fewerLabels = SetWithEntries(4);
    // Four energies but two labels: position 3 must show its energy without reading past the end
    // of the labels.
    fewerLabels.MOSymmetry.resize(2);
    const OrbitalSet noEnergies;
    OrbitalSet uhfPunch;  // a punch file's UHF set: coefficients only, 60 orbitals a spin
    uhfPunch.IsUHF = true;
    // With no energies to count, NumMO alone separates the spins, so position 61 is beta orbital
    // 61 - 60 = 1.
    uhfPunch.NumMO = 60;

    struct Case {
        const char* what;
        // The cases refer to the sets above without copying them, so those sets must outlive the
        // table.
        const OrbitalSet& set;
        int32_t position;
        const char *edit1, *edit4, *edit5;
    };
    const std::vector<Case> cases = {
        {"closed shell", closed, 3, "3", "-3", "A3"},
        {"last orbital", closed, 10, "10", "-10", "A10"},
        {"past the energies", closed, 11, "11", "No data", "---"},
        {"position 0", closed, 0, "0", "No data", "---"},
        {"UHF last alpha", uhf, 10, "10", "-10", "A10"},
        {"UHF second beta", uhf, 12, "-2", "-12", "A12"},
        {"UHF past the beta set", uhf, 21, "-11", "No data", "---"},
        {"UHF MOPAC beta", uhfMopac, 9, "-3", "-7", "A7"},
        {"UHF MOPAC alpha", uhfMopac, 5, "5", "-3", "A3"},
        {"MOPAC first orbital", mopac, 3, "3", "-1", "A1"},
        {"MOPAC below its first orbital", mopac, 2, "2", "No data", "---"},
        {"MOPAC far below", mopac, 1, "1", "No data", "---"},
        {"MOPAC past its entries", mopac, 9, "9", "No data", "---"},
        {"energy without a label", fewerLabels, 3, "3", "-3", "---"},
        {"no energies: the number only", noEnergies, 4, "4", "No data", "---"},
        {"UHF punch set: beta orbitals after NumMO", uhfPunch, 61, "-1", "No data", "---"},
        {"UHF punch set: last alpha orbital", uhfPunch, 60, "60", "No data", "---"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const OrbitalNumberTexts t = OrbitalTextsAt(c.set, c.position);
        EXPECT_EQ(t.Edit1, c.edit1);
        EXPECT_EQ(t.Edit4, c.edit4);
        EXPECT_EQ(t.Edit5, c.edit5);
    }
}

// A number typed into the orbital box, as the box shows them, is taken at the position it names;
// one the set does not hold is clamped to the nearest orbital of its own spin.
TEST(TypedOrbitalPosition, TheNumberShownNamesItsPositionAndOthersAreClamped) {
    OrbitalSet closed = SetWithEntries(45);
    closed.NumMO = 45;
    const OrbitalSet uhf = UhfSetOfTenASpin();
    const OrbitalSet uhfMopac = UhfMopacSetOfThreeToEight();
    struct Range {
        const char* what;
        const OrbitalSet& set;
        int32_t min, max;  // the scroll range the viewers' opener gives the set
    };
    const Range kClosed{"closed shell", closed, 1, 45}, kUhf{"UHF", uhf, 1, 20},
        kUhfMopac{"UHF MOPAC window", uhfMopac, 3, 14};
    // A typed number names an orbital, not a position. In the UHF set 11 is a valid position, yet
    // typing "11" asks for an alpha orbital that does not exist and gives 10. In the MOPAC window
    // "-1" goes to beta orbital 3 at position 9, not to an alpha one.
    struct Case {
        const Range& range;
        const char* typed;
        bool valid, clamped;
        int32_t position;
    };
    const std::vector<Case> cases = {
        {kClosed, "36", true, false, 36},
        {kClosed, " 36 ", true, false, 36},
        {kClosed, "99", true, true, 45},
        {kClosed, "0", true, true, 1},
        {kClosed, "-2", true, true, 1},  // no beta orbitals
        {kClosed, "thirty", false, false, 0},
        {kClosed, "", false, false, 0},
        {kClosed, "3.5", false, false, 0},
        {kClosed, "99999999999", false, false, 0},
        {kUhf, "-2", true, false, 12},
        {kUhf, "-10", true, false, 20},
        {kUhf, "-11", true, true, 20},
        {kUhf, "10", true, false, 10},
        {kUhf, "11", true, true, 10},  // beyond the alpha set
        {kUhf, "0", true, true, 1},    // no orbital: the first alpha one, not the first beta one
        {kUhfMopac, "0", true, true, 3},
        {kUhfMopac, "-3", true, false, 9},
        {kUhfMopac, "-8", true, false, 14},
        {kUhfMopac, "-1", true, true, 9},  // the beta window starts at -3 too
        {kUhfMopac, "5", true, false, 5},
        {kUhfMopac, "2", true, true, 3},
        {kUhfMopac, "9", true, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.range.what) + ": \"" + c.typed + "\"");
        const TypedOrbital t = TypedOrbitalPosition(c.range.set, c.typed, c.range.min, c.range.max);
        EXPECT_EQ(t.Valid, c.valid);
        // For unreadable input, including a number too large for 32 bits, the clamp flag and
        // position are not checked; the values in the table are only fillers.
        if (!c.valid) continue;
        EXPECT_EQ(t.Clamped, c.clamped);
        EXPECT_EQ(t.Position, c.position);
    }
    // Every number the box shows leads back to its own position.
    for (const Range& r : {kClosed, kUhf, kUhfMopac})
        for (int32_t p = r.min; p <= r.max; ++p) {
            SCOPED_TRACE(std::string(r.what) + " at " + std::to_string(p));
            // In the UHF set, for instance, position 12 is shown as "-2", which must come back as
            // 12 without clamping.
            const TypedOrbital t = TypedOrbitalPosition(r.set, OrbitalTextsAt(r.set, p).Edit1, r.min, r.max);
            EXPECT_TRUE(t.Valid);
            EXPECT_FALSE(t.Clamped);
            EXPECT_EQ(t.Position, p);
        }
    // The typed text is quoted without its leading space, and the second argument is the number of
    // the orbital taken instead.
    EXPECT_EQ(ClampedOrbitalLine(" 99", "45"), "### MO #99 is not held; MO #45 is taken.");
    EXPECT_EQ(UnreadOrbitalLine("thirty", "35"), "### \"thirty\" is no orbital number; MO #35 is kept.");
}

// Positions and first orbitals far apart: the entry index is worked out without wrapping round
// into the stored entries.
TEST(OrbitalTextsAt, ExtremePositionsReadNothing) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
    struct Case {
        int32_t first, last, position;
        const char* edit1;
    };
    // In 32 bits the first case's entry number, minimum - maximum + 1, would wrap to 2 and hit one
    // of the three stored entries. In the last case the beta number is first + (position - last -
    // 1) = -10, which is shown negated as "10".
    for (const Case& c : {Case{kMax, kMax, kMin, "-2147483648"}, Case{kMin, kMin, kMax, "-2147483646"},
                          Case{kMin, 8, kMax, "10"}}) {
        SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.position));
        OrbitalSet mopac = SetWithEntries(3);
        mopac.IsUHF = mopac.MopacMOSet = true;
        mopac.MopacFirstMO = c.first;
        mopac.MopacLastMO = c.last;
        const OrbitalNumberTexts t = OrbitalTextsAt(mopac, c.position);
        EXPECT_EQ(t.Edit1, c.edit1);
        EXPECT_EQ(t.Edit4, "No data");
        EXPECT_EQ(t.Edit5, "---");
    }
}

TEST(OrbitalViewerSliderTexts, ValuesAsThePlatformWritesThem) {
    struct Case {
        int32_t position;
        int radio;
        const char* text;
    };
    // The radio choice sets the scale: the position is divided by 1000, 10000 or 100000 for 1, 2
    // or 3, and other choices give an empty text. Trailing zeros are dropped, and 6 at the third
    // scale is written with an exponent while 15 stays decimal.
    for (const Case& c : {Case{6, 1, "0.006"}, Case{6, 2, "0.0006"}, Case{6, 3, "6E-5"}, Case{30, 1, "0.03"},
                          Case{1000, 1, "1"}, Case{15, 3, "0.00015"}, Case{30, 0, ""}, Case{30, 4, ""}}) {
        SCOPED_TRACE(std::to_string(c.position) + " radio " + std::to_string(c.radio));
        EXPECT_EQ(IsoValueText(c.position, c.radio), c.text);
    }
    // Thickness is the position divided by 1000, and the mesh criterion below is the position
    // divided by 10; whole results such as "2" carry no decimal point.
    for (const auto& [position, text] : std::vector<std::pair<int32_t, const char*>>{
             {12, "0.012"}, {100, "0.1"}, {1, "0.001"}, {200, "0.2"}})
        EXPECT_EQ(ThicknessText(position), text) << position;
    for (const auto& [position, text] :
         std::vector<std::pair<int32_t, const char*>>{{25, "2.5"}, {20, "2"}, {30, "3"}, {21, "2.1"}})
        EXPECT_EQ(MeshCriterionText(position), text) << position;
}

// Membership follows a fixed list rather than chemistry: Zn, Cd and Hg are outside it, while P, S
// and Cl are in it.
TEST(ContainsDOrbital, TheThirtySevenElementsInEitherSpelling) {
    const std::vector<std::string> withD = {"Al", "Si", "P",  "S",  "Cl", "Sc", "Ti", "V",  "Cr", "Mn",
                                            "Fe", "Co", "Ni", "Cu", "As", "Br", "Y",  "Zr", "Nb", "Mo",
                                            "Tc", "Ru", "Rh", "Pd", "Ag", "Sb", "I",  "La", "Lu", "Hf",
                                            "Ta", "W",  "Re", "Os", "Ir", "Pt", "Au"};
    for (const std::string& s : withD) {
        EXPECT_TRUE(ContainsDOrbital(s)) << s;
        EXPECT_TRUE(ContainsDOrbital(UpperCase(s))) << s;
    }
    // Matching is exact apart from the all-capitals spelling, so lower case, surrounding spaces
    // and a longer text that begins with a listed symbol are refused.
    for (const char* s : {"Zn", "ZN", "Cd", "CD", "Hg", "HG", "H", "C", "cl", "cL", "p", "", " Cl", "Cl ", "Du",
                          "Ga", "Xe", "CLX"})
        EXPECT_FALSE(ContainsDOrbital(s)) << s;
}

}  // namespace
}  // namespace vexel
