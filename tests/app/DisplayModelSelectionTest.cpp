/*
 * Checks what choosing a display model from the menu does to the molecule's mode flags, the sphere
 * radii and subdivision, and the checked and enabled state of menu items. A table holds one row of
 * expected results per command, and the same rows run with and without a loaded structure.
 * Fixture.Click goes through the menu first and the command second, because the menu handles the
 * clicked item's mark and its radio group, while the command clears marks in the other groups. The
 * last tests call the radius routines directly on empty and short arrays.
 */
#include "app/DisplayModelSelection.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace vexel {
namespace {

enum Mode { kBallAndStick, kCPK, kStick, kStickWithSurface, kWire };

// Ball and stick is the fall-through result, so it would also come back if no flag were set. The
// count above the chain catches that, and also two flags set together.
Mode ModeOf(const Molecule& m) {
    const int set = int(m.BallAndStickMode) + int(m.CPKMode) + int(m.StickMode) + int(m.StickWithSurfaceMode) +
                    int(m.WireMode);
    EXPECT_EQ(set, 1) << "exactly one display-model flag";
    if (m.CPKMode) return kCPK;
    if (m.StickMode) return kStick;
    if (m.StickWithSurfaceMode) return kStickWithSurface;
    if (m.WireMode) return kWire;
    return kBallAndStick;
}

const std::vector<std::string> kStickGroup = {"Stick1", "SeeThrough1", "SeeThrough2"};
const std::vector<std::string> kWireGroup = {"Wire1", "RainbowWire1", "WirecoloredbychainID1",
                                             "WirecoloredbySecondaryStructure1", "DotSurfaceandWire1"};
// These are the marks that stick and wire commands must clear. TrapezoidalQuad1 is among them
// although it is not itself a display-model command.
const std::vector<std::string> kModelItems = {"BallAndStick1", "CPK1", "TrapezoidalQuad1"};

struct Fixture {
    Molecule mol;
    Settings s;
    MainMenuModel menu;

    explicit Fixture(bool loaded) {
        // The ball, space-filling and stick radii all differ, as do the subdivision pairs, so a
        // result shows which source was used. Radii of 0 and a subdivision of 5 match no source
        // and mean nothing was written.
        mol.MaxAtmNum = 2;
        mol.AtomRadius = {0, 0};
        mol.AtomBallRadius = {0.3, 0.4};
        mol.AtomCPKRadius = {1.5, 1.7};
        mol.ModelLoaded = loaded;
        s.HdivBS = 10, s.VdivBS = 11, s.HdivCPK = 20, s.VdivCPK = 21;
        s.SphereSlices = s.SphereStacks = 5;
        s.BondRadius = 0.2;
        // Every item the commands touch starts enabled or disabled against what they set.
        for (const char* name : {"SeeThrough1", "SeeThrough2", "WirecoloredbychainID1",
                                 "WirecoloredbySecondaryStructure1", "DotSurfaceandWire1", "TrapezoidalQuad1"})
            menu[name].Enabled = true;
    }

    // The menu's click toggles the mark and the radio group, then the command runs.
    SubdivisionControls Click(const std::string& item) {
        menu.Click(item);
        return ApplyDisplayModelCommand(item, mol, s, menu);
    }
};

// The run without a structure uses just item, mode and disabled, since radii, subdivision and the
// returned controls are tested on a loaded model.
struct Case {
    const char* item;
    Mode mode;
    std::vector<double> radii;  // empty: unchanged
    int slices, stacks;         // 5: unchanged
    std::vector<std::string> enabled, disabled, unchecked;
    SubdivisionControls controls;
};

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// In each row of kCases these four items are split between enabled and disabled, so a command has
// to settle all of them and not leave one as the previous model had it.
const std::vector<std::string> kFour = {"AtomProperties1", "BondProperties1", "WireColoredbyChainIDOptions1",
                                        "SecondaryStructureVisibility1"};
// Stick spheres take 0.95 of the bond radius that Fixture sets, which gives 0.19.
const double kStickR = 0.95 * 0.2;

// Filled at start-up from the lists above. Objects in one source file are initialised in order of
// definition, so moving those lists below this table would have it read them before they are
// built.
const std::vector<Case> kCases = {
    {"BallAndStick1", kBallAndStick, {0.3, 0.4}, 10, 11, {"AtomProperties1", "BondProperties1"},
     {"WireColoredbyChainIDOptions1", "SecondaryStructureVisibility1"}, Join(kStickGroup, kWireGroup),
     SubdivisionControls::BallAndStick},
    {"CPK1", kCPK, {1.5, 1.7}, 20, 21, {}, kFour, Join(kStickGroup, kWireGroup), SubdivisionControls::CPK},
    {"Stick1", kStick, {kStickR, kStickR}, 10, 11, {"BondProperties1"},
     {"AtomProperties1", "WireColoredbyChainIDOptions1", "SecondaryStructureVisibility1"},
     Join(kModelItems, kWireGroup), SubdivisionControls::BallAndStick},
    {"SeeThrough1", kStickWithSurface, {kStickR, kStickR}, 10, 11, {}, kFour, Join(kModelItems, kWireGroup),
     SubdivisionControls::BallAndStick},
    {"SeeThrough2", kStickWithSurface, {kStickR, kStickR}, 10, 11, {}, kFour, Join(kModelItems, kWireGroup),
     SubdivisionControls::BallAndStick},
    {"Wire1", kWire, {}, 5, 5, {}, kFour, Join(kModelItems, kStickGroup), SubdivisionControls::None},
    {"RainbowWire1", kWire, {}, 5, 5, {}, kFour, Join(kModelItems, kStickGroup), SubdivisionControls::None},
    {"DotSurfaceandWire1", kWire, {}, 5, 5, {}, kFour, Join(kModelItems, kStickGroup), SubdivisionControls::None},
    {"WirecoloredbychainID1", kWire, {}, 5, 5, {"WireColoredbyChainIDOptions1"},
     {"AtomProperties1", "BondProperties1", "SecondaryStructureVisibility1"}, Join(kModelItems, kStickGroup),
     SubdivisionControls::None},
    {"WirecoloredbySecondaryStructure1", kWire, {}, 5, 5,
     {"SecondaryStructureVisibility1", "ShowAlphaHelixRed1", "ShowBetaSheetYellow1", "ShowBetaTurnGreen1",
      "ShowBackbonewhite1"},
     {"AtomProperties1", "BondProperties1", "WireColoredbyChainIDOptions1"}, Join(kModelItems, kStickGroup),
     SubdivisionControls::None},
};

TEST(DisplayModelCommand, SetsFlagsItemsRadiiAndSubdivisionOfALoadedModel) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        Fixture f(true);
        // Start from a state in which every item the command unchecks is checked and every
        // item it enables is disabled (and the other way round).
        for (const std::string& name : c.unchecked) f.menu[name].Checked = true;
        for (const std::string& name : c.enabled) f.menu[name].Enabled = false;
        for (const std::string& name : c.disabled) f.menu[name].Enabled = true;
        // The click toggles the mark, so the item has to start unchecked to end up checked.
        f.menu[c.item].Checked = false;
        EXPECT_EQ(f.Click(c.item), c.controls);
        EXPECT_EQ(ModeOf(f.mol), c.mode);
        EXPECT_TRUE(f.menu[c.item].Checked);
        for (const std::string& name : c.enabled) EXPECT_TRUE(f.menu[name].Enabled) << name;
        for (const std::string& name : c.disabled) EXPECT_FALSE(f.menu[name].Enabled) << name;
        for (const std::string& name : c.unchecked) {
            if (name == c.item) continue;
            EXPECT_FALSE(f.menu[name].Checked) << name;
        }
        if (c.radii.empty()) {
            EXPECT_EQ(f.mol.AtomRadius, (std::vector<double>{0, 0}));
        } else {
            ASSERT_EQ(f.mol.AtomRadius.size(), 2u);
            // Compared with a few units of rounding allowed, since the stick radius is the product
            // 0.95 * 0.2.
            EXPECT_DOUBLE_EQ(f.mol.AtomRadius[0], c.radii[0]);
            EXPECT_DOUBLE_EQ(f.mol.AtomRadius[1], c.radii[1]);
        }
        EXPECT_EQ(f.s.SphereSlices, c.slices);
        EXPECT_EQ(f.s.SphereStacks, c.stacks);
    }
}

TEST(DisplayModelCommand, WithoutAStructureChangesOnlyFlagsChecksAndEnabledItems) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        Fixture f(false);
        f.Click(c.item);
        EXPECT_EQ(ModeOf(f.mol), c.mode);
        for (const std::string& name : c.disabled) EXPECT_FALSE(f.menu[name].Enabled) << name;
        // The source arrays are filled here too, so it is ModelLoaded and not their size that
        // keeps the radii from being copied.
        EXPECT_EQ(f.mol.AtomRadius, (std::vector<double>{0, 0}));
        EXPECT_EQ(f.s.SphereSlices, 5);
        EXPECT_EQ(f.s.SphereStacks, 5);
        EXPECT_DOUBLE_EQ(f.s.StickRadius, Settings{}.StickRadius);
    }
}

// After any sequence of stick and wire choices at most one item of the two groups is checked.
TEST(DisplayModelCommand, StickAndWireGroupsNeverBothChecked) {
    const std::vector<std::string> items = Join(kStickGroup, kWireGroup);
    for (const std::string& first : items)
        for (const std::string& second : items) {
            SCOPED_TRACE(first + " then " + second);
            Fixture f(true);
            f.Click(first);
            f.Click(second);
            int checked = 0;
            for (const std::string& name : items) checked += f.menu[name].Checked;
            // Choosing the same item twice toggles its mark twice, so it may end unchecked. Hence
            // the limit is at most one, and a mark on the second item is required just for two
            // different items.
            EXPECT_LE(checked, 1);
            if (first != second) {
                EXPECT_TRUE(f.menu[second].Checked);
            }
        }
}

TEST(DisplayModelCommand, StickAfterWireLeavesNoWireItemCheckedAndTheStickModel) {
    Fixture f(true);
    f.Click("RainbowWire1");
    EXPECT_TRUE(f.mol.WireMode);
    // The two items belong to different groups, so the wire mark has to be cleared by the command,
    // not by the menu's radio handling.
    f.Click("Stick1");
    EXPECT_FALSE(f.menu["RainbowWire1"].Checked);
    EXPECT_TRUE(f.menu["Stick1"].Checked);
    EXPECT_EQ(ModeOf(f.mol), kStick);
}

TEST(DisplayModelCommand, RefusesAnItemThatIsNoModelCommand) {
    Fixture f(true);
    EXPECT_FALSE(IsDisplayModelCommand("TrapezoidalQuad1"));
    EXPECT_FALSE(IsDisplayModelCommand("DifferentColorforEachMolecule1"));
    EXPECT_TRUE(IsDisplayModelCommand("SeeThrough2"));
    // An unknown item is refused with an exception rather than ignored, so callers should ask
    // IsDisplayModelCommand first.
    EXPECT_THROW(ApplyDisplayModelCommand("TrapezoidalQuad1", f.mol, f.s, f.menu), std::invalid_argument);
}

TEST(RadiusRoutines, WithNoAtomsSetOnlyTheSubdivisionAndTheStickRadius) {
    Molecule mol;
    Settings s;
    s.HdivBS = 7, s.VdivBS = 8, s.HdivCPK = 30, s.VdivCPK = 31, s.BondRadius = 0.3;
    SetCPKRadii(mol, s);
    EXPECT_EQ(s.SphereSlices, 30);
    EXPECT_EQ(s.SphereStacks, 31);
    SetStickRadii(mol, s);
    // 0.95 * 0.3 is stored even with no atoms to receive it.
    EXPECT_DOUBLE_EQ(s.StickRadius, 0.285);
    // Sticks share the ball-and-stick subdivision, so 7 and 8 replace the 30 and 31 left by the
    // call before.
    EXPECT_EQ(s.SphereSlices, 7);
    EXPECT_EQ(s.SphereStacks, 8);
    SetBallAndStickRadii(mol, s);
    EXPECT_TRUE(mol.AtomRadius.empty());
}

// Arrays shorter than the atom count (a half-built model) are filled as far as they go.
TEST(RadiusRoutines, StopAtTheShortestArray) {
    Molecule mol;
    Settings s;
    mol.MaxAtmNum = 3;
    mol.AtomRadius = {0, 0, 0};
    mol.AtomBallRadius = {0.2};
    mol.AtomCPKRadius = {1.1, 1.2};
    SetBallAndStickRadii(mol, s);
    // Just one ball radius exists for three atoms, so the first atom is set and the others keep 0;
    // the result array is neither shortened nor read past the source's end.
    EXPECT_EQ(mol.AtomRadius, (std::vector<double>{0.2, 0, 0}));
    SetCPKRadii(mol, s);
    // The second call overwrites the 0.2 from the first and reaches one atom further, as two
    // space-filling radii exist.
    EXPECT_EQ(mol.AtomRadius, (std::vector<double>{1.1, 1.2, 0}));
}

}  // namespace
}  // namespace vexel
