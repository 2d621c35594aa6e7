/*
 * Checks the rules behind two dialogs that edit atom and bond settings: how a value becomes a
 * scroll bar position and a text, how a moved bar writes one setting back, and how copies taken
 * beforehand undo the edits. Most cases work on plain tables and settings built on the spot. The
 * ModelRadii fixture adds a Workspace with a two-atom molecule, to watch the apply routines carry
 * settings into sphere radii, subdivision and the hydrogen-bond search. Start-up values are
 * written out as numbers, so a changed default fails here.
 */
#include "app/AtomBondProperties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "app/Workspace.h"
#include "platform/IniFile.h"
#include "platform/Log.h"
#include "settings/AtomPropFiles.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// The fields are the lowest position, the highest position and the positions per unit. A value of
// 2.1 lands on 210, while 4.5 would be 450 and stops at 400.
constexpr ScaledBar kCriterionBar{0, 400, 100};
constexpr ScaledBar kHBondDistanceBar{100, 300, 100};
constexpr ScaledBar kAngleBar{0, 180, 1};

TEST(ScaledBars, AValueShowsAtItsRoundedPositionInsideTheRange) {
    struct Case {
        double value;
        ScaledBar bar;
        int position;
    };
    // Widening gives about 0.4099999964, hence a raw position of 40.99999964. Truncation would
    // show 40, so the bar has to round to reach 41.
    const float green = 0.41f;  // a colour component, widened as the bar reads it
    // Limits apply as well as rounding: 1e300 is far too large for an int, so it must be cut to
    // 100 before the conversion. NaN fails ordinary range comparisons and still has to give a
    // definite position, here 0. On the bar that starts at 100, 0.8 would be 80 and is raised to
    // 100.
    const std::vector<Case> cases = {
        {static_cast<double>(green), kAtomBar, 41},
        {0.937, kAtomBar, 94},
        {0.925, kAtomBar, 92},  // a tie goes to the even position
        {0.175, kAtomBar, 18},
        {0.125, kAtomBar, 12},
        {-0.2, kAtomBar, 0},
        {1.5, kAtomBar, 100},
        {1e300, kAtomBar, 100},
        {std::numeric_limits<double>::quiet_NaN(), kAtomBar, 0},
        {4.5, kCriterionBar, 400},
        {2.1, kCriterionBar, 210},
        {0.8, kHBondDistanceBar, 100},
        {90.5, kAngleBar, 90},
        {91.5, kAngleBar, 92},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ScaledBarPosition(c.value, c.bar), c.position);
    }
}

TEST(ScaledBars, APositionStandsForItsValueInTheGeneralNumberForm) {
    EXPECT_EQ(ScaledBarValue(41, kAtomBar), 0.41);
    EXPECT_EQ(ScaledBarValue(90, kAngleBar), 90.0);
    EXPECT_EQ(ScaledBarText(41, kAtomBar), "0.41");
    EXPECT_EQ(ScaledBarText(100, kAtomBar), "1");
    EXPECT_EQ(ScaledBarText(0, kAtomBar), "0");
    EXPECT_EQ(ScaledBarText(250, kHBondDistanceBar), "2.5");
}

TEST(ScaledBars, AShownSettingReadsAsItsOwnValue) {
    // A float has to be printed by its own short form; formatting the widened double would show
    // digits such as 0.4099999964.
    EXPECT_EQ(ShownValueText(0.41f), "0.41");
    EXPECT_EQ(ShownValueText(0.9f), "0.9");
    EXPECT_EQ(ShownValueText(1.0f), "1");
    // The exponent has a capital E and no padding zero, unlike printf's %g, which gives 1e-05.
    EXPECT_EQ(ShownValueText(1e-5f), "1E-5");
    EXPECT_EQ(ShownValueText(0.937), "0.937");
    EXPECT_EQ(ShownValueText(4.5), "4.5");
}

// ---- Atom Properties ----

TEST(AtomPropertiesRules, TheComboTextNamesAnEntryOnlyWhenSpelledExactly) {
    // For an ordinary symbol the entry is the atomic number, and -1 means no entry. Case and
    // trailing blanks count, and Fr, element 87, has no entry although Rn, 86, does.
    const std::vector<std::pair<std::string, int>> cases = {
        {"H", 1}, {"C", 6}, {"Cl", 17}, {"Rn", 86}, {"X", kElementX}, {"Du", kElementDu},
        {"c", -1}, {"CL", -1}, {"", -1}, {"C ", -1}, {"Fr", -1},
    };
    for (const auto& [text, entry] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(AtomPropEntryOfSymbol(text), entry);
    }
}

TEST(AtomPropertiesRules, CarbonWithItsDefaultsShowsAt0_41_36_33) {
    const AtomPropertyTable table;
    std::vector<int> positions;
    std::vector<std::string> texts;
    for (AtomValue which : kAtomValues) {
        // The expected lists follow the order of kAtomValues: red, green, blue, ball radius.
        // Reordering that array fails here even if the values stay right.
        positions.push_back(ScaledBarPosition(AtomPropValue(table, 6, which), kAtomBar));
        texts.push_back(AtomPropValueText(table, 6, which));
    }
    EXPECT_EQ(positions, (std::vector<int>{0, 41, 36, 33}));
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "0.41", "0.36", "0.33"}));
}

TEST(AtomPropertiesRules, AMovedBarWritesItsComponentOnly) {
    struct Case {
        AtomValue which;
        RGBA color;
        double ball;
    };
    // Each row is carbon's default 0, 0.41, 0.36 and 0.33 with one number replaced by 50 / 100.
    // Because 0.5 is exact in both float and double, the comparisons need no tolerance.
    const std::vector<Case> cases = {
        {AtomValue::Red, {0.5f, 0.41f, 0.36f, 1}, 0.33},
        {AtomValue::Green, {0, 0.5f, 0.36f, 1}, 0.33},
        {AtomValue::Blue, {0, 0.41f, 0.5f, 1}, 0.33},
        {AtomValue::Ball, {0, 0.41f, 0.36f, 1}, 0.5},
    };
    for (const Case& c : cases) {
        AtomPropertyTable table;
        EXPECT_TRUE(SetAtomPropValue(table, 6, c.which, 50));
        EXPECT_EQ(table[6].Color, c.color);
        EXPECT_EQ(table[6].Ball, c.ball);
        EXPECT_EQ(table[6].CPK, 1.7);
        EXPECT_EQ(table[1], AtomPropertyTable{}[1]);
    }
}

TEST(AtomPropertiesRules, NoNamedElementMeansNothingIsWritten) {
    AtomPropertyTable table;
    // -1 is what AtomPropEntryOfSymbol gives for text that names no element, so a bar moved at
    // that moment must be refused before the table is indexed.
    for (AtomValue which : kAtomValues) EXPECT_FALSE(SetAtomPropValue(table, -1, which, 77));
    EXPECT_EQ(table.Entries, AtomPropertyTable{}.Entries);
}

TEST(AtomPropertiesRules, CancelCopiesBringBackEveryElement) {
    AtomPropertyTable table;
    table[6].Ball = 0.937;  // a value the bars cannot hold comes back exactly
    table[1].Color = {0.93f, 0.1f, 0.2f, 0.7f};
    const AtomPropertyTable opening = table;
    const AtomPropertiesCopies saved = TakeAtomPropertiesCopies(table);
    // Spoils the whole table, alpha included. A restore that covered carbon alone, or three colour
    // components instead of four, would fail the comparison below.
    for (auto& e : table.Entries) {
        e.Color = {0.5f, 0.5f, 0.5f, 0.5f};
        e.Ball = 0.01;
    }
    RestoreBallRadii(table, saved);
    RestoreColors(table, saved);
    EXPECT_EQ(table.Entries, opening.Entries);
}

TEST(AtomPropertiesRules, DefaultsResetColoursAndBallRadiiButNotSpaceFilling) {
    AtomPropertyTable table;
    // The third number is the space-filling radius. It stays 2.5 rather than going back to
    // carbon's 1.7, whereas alpha does return from 0.4 to 1.
    table[6] = ElementProperties{{0.1f, 0.2f, 0.3f, 0.4f}, 0.9, 2.5};
    LoadDefaultAtomProperties(table);
    EXPECT_EQ(table[6].Color, (RGBA{0, 0.41f, 0.36f, 1}));
    EXPECT_EQ(table[6].Ball, 0.33);
    EXPECT_EQ(table[6].CPK, 2.5);
}

class AtomPropertiesFile : public test::InOwnFolder {};

TEST_F(AtomPropertiesFile, ChangeDefaultsSaveCancelLeavesOpeningValuesInMemoryAndDefaultsInTheFile) {
    AtomPropertyTable table;
    table[6].Ball = 0.4;
    table[8].Color = {0.2f, 0.2f, 0.2f, 1};
    const AtomPropertyTable opening = table;
    const AtomPropertiesCopies saved = TakeAtomPropertiesCopies(table);
    SetAtomPropValue(table, 6, AtomValue::Red, 93);
    LoadDefaultAtomProperties(table);
    TIniFile ini("AtomProp.ini");
    Log log;
    // The write comes after the defaults are loaded and before the copies are restored. The file
    // therefore keeps the defaults while the table returns to its opening values.
    ASSERT_TRUE(WriteAtomProp(table, ini, log));
    RestoreBallRadii(table, saved);
    RestoreColors(table, saved);
    EXPECT_EQ(table.Entries, opening.Entries);
    TIniFile check("AtomProp.ini");
    EXPECT_EQ(check.ReadString("Ball", "C_Ball", "?"), "0.33");
    // Colours are floats, and the file holds the widened value: 0.95f appears as
    // 0.949999988079071, at 15 significant digits. The ball radius is a double and stays 0.33.
    EXPECT_EQ(check.ReadString("Color", "O_Color[0]", "?"), "0.949999988079071");
    EXPECT_EQ(check.ReadString("Color", "C_Color[0]", "?"), "0");
}

// ---- Radii of the display model in use ----

class ModelRadii : public ::testing::Test {
protected:
    void SetUp() override {
        ws.prompts = &prompts;
        Molecule& m = ws.mol;
        m.MaxAtmNum = 2;
        m.AtomSymbol = {"C", "O"};
        // No routine here should produce 9, so a radius still at 9 shows that nothing was written
        // to it.
        m.AtomRadius = {9, 9};
        m.AtomBallRadius = {9, 9};
        m.AtomCPKRadius = {1.7, 1.52};
        // Carbon is moved off its default while oxygen keeps 0.29, so the ball radii must come
        // from the settings table and not from built-in defaults.
        ws.settings.AtomProp[6].Ball = 0.5;
        ws.settings.BondRadius = 0.3;
        ws.settings.HdivBS = 12;
        ws.settings.VdivBS = 13;
        ws.settings.HdivCPK = 40;
        ws.settings.VdivCPK = 41;
    }
    void Mode(bool Molecule::*flag) {
        Molecule& m = ws.mol;
        m.BallAndStickMode = m.CPKMode = m.StickMode = m.StickWithSurfaceMode = m.WireMode = false;
        m.*flag = true;
    }
    Workspace ws;
    ScriptedPrompts prompts;
};

TEST_F(ModelRadii, EachModelTakesItsOwnSphereRadiiAndSubdivision) {
    struct Case {
        const char* name;
        bool Molecule::*flag;
        std::vector<double> radius;
        int slices, stacks;
    };
    // Stick spheres take 0.95 of the bond radius, 0.285 here, for both atoms whatever their
    // element. Wire draws on none of the radius sources, so its row repeats the starting 9 and 16.
    const std::vector<Case> cases = {
        {"ball and stick", &Molecule::BallAndStickMode, {0.5, 0.29}, 12, 13},
        {"CPK", &Molecule::CPKMode, {1.7, 1.52}, 40, 41},
        {"stick", &Molecule::StickMode, {0.95 * 0.3, 0.95 * 0.3}, 12, 13},
        {"stick with surface", &Molecule::StickWithSurfaceMode, {0.95 * 0.3, 0.95 * 0.3}, 12, 13},
        {"wire", &Molecule::WireMode, {9, 9}, 16, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not per loop round. Calling it again puts
        // AtomBallRadius back to 9, so the copy is proved for each model.
        SetUp();
        ws.mol.AtomRadius = {9, 9};
        ws.settings.SphereSlices = ws.settings.SphereStacks = 16;
        Mode(c.flag);
        ApplyAtomRadii(ws);
        EXPECT_EQ(ws.mol.AtomBallRadius, (std::vector<double>{0.5, 0.29}));  // always copied
        EXPECT_EQ(ws.mol.AtomRadius, c.radius);
        EXPECT_EQ(ws.settings.SphereSlices, c.slices);
        EXPECT_EQ(ws.settings.SphereStacks, c.stacks);
    }
}

// ---- Bond Properties ----

TEST(BondPropertiesRules, StartUpValuesShowAsTheDialogOpens) {
    const Settings s;
    const ViewState v;
    struct Case {
        BondValue value;
        int scrollBar;
        int position;
        const char* text;
    };
    const std::vector<Case> cases = {
        {BondValue::BondRed, 1, 90, "0.9"},         {BondValue::BondGreen, 2, 90, "0.9"},
        {BondValue::BondBlue, 3, 90, "0.9"},        {BondValue::BondRadius, 4, 17, "0.17"},
        {BondValue::BondCriterion, 5, 210, "2.1"},  {BondValue::BondLimit, 12, 260, "2.6"},
        {BondValue::HX_Max, 11, 150, "1.5"},        {BondValue::HBondRed, 6, 0, "0"},
        {BondValue::HBondGreen, 7, 100, "1"},       {BondValue::HBondBlue, 8, 50, "0.5"},
        {BondValue::H_BondCriterion, 9, 250, "2.5"}, {BondValue::H_BondAngleCriterion, 10, 90, "90"},
        {BondValue::HBondLineWidth, 13, 2, "2"},
    };
    // Must stop the test on a mismatch, because the loop uses the same index for both lists and
    // could run past the end of kBondBars.
    ASSERT_EQ(cases.size(), kBondBars.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.text);
        const BondBar& bar = BondBarOf(c.value);
        EXPECT_EQ(kBondBars[i].Value, c.value);  // the launcher's order
        EXPECT_EQ(bar.ScrollBar, c.scrollBar);
        EXPECT_EQ(ScaledBarPosition(BondPropValue(s, v, c.value), bar.Map), c.position);
        EXPECT_EQ(BondPropValueText(s, v, c.value), c.text);
    }
}

TEST(BondPropertiesRules, AMovedBarWritesOnlyItsSetting) {
    struct Case {
        BondValue value;
        int position;
        double expected;
    };
    // Colour components are floats, so they are expected as 0.3f; compared as doubles, 0.3f and
    // 0.3 differ. The radius and distances are doubles and take the plain literal.
    const std::vector<Case> cases = {
        {BondValue::BondGreen, 30, 0.3f},        {BondValue::BondRadius, 30, 0.3},
        {BondValue::BondCriterion, 400, 4},      {BondValue::HX_Max, 120, 1.2},
        {BondValue::HBondBlue, 5, 0.05f},        {BondValue::H_BondCriterion, 300, 3},
        {BondValue::H_BondAngleCriterion, 120, 120}, {BondValue::HBondLineWidth, 7, 7},
    };
    for (const Case& c : cases) {
        Settings s;
        ViewState v;
        SetBondPropValue(s, v, c.value, c.position);
        EXPECT_EQ(BondPropValue(s, v, c.value), c.expected);
        // Everything else as it was.
        const Settings fresh;
        const ViewState freshView;
        for (const BondBar& b : kBondBars) {
            if (b.Value == c.value) continue;
            EXPECT_EQ(BondPropValue(s, v, b.Value), BondPropValue(fresh, freshView, b.Value));
        }
        // Alpha has no bar, so the loop over kBondBars cannot notice a change to it.
        EXPECT_EQ(s.Bond_Color[3], 1.0f);
        EXPECT_EQ(s.H_Bond_Color[3], 1.0f);
    }
}

TEST(BondPropertiesRules, CancelCopiesRestoreEightSettingsButNotTheLineStyle) {
    Settings s;
    ViewState v;
    s.BondCriterion = 4.5;
    // 0.175 lies between positions 17 and 18. A cancel that went through bar positions would bring
    // back 0.18, so the copies must hold the value itself.
    s.BondRadius = 0.175;
    s.H_BondCriterion = 0.8;
    s.Bond_Color = {0.93f, 0.5f, 0.1f, 0.25f};
    const Settings opening = s;
    const BondPropertiesCopies saved = TakeBondPropertiesCopies(s);
    // Pushing the bars to their maximum also sets HBondLineWidth to 7. That field and
    // HBondBrokenLine live in ViewState, which the copies do not take in, so both keep their
    // edited values after the restore.
    for (const BondBar& b : kBondBars) SetBondPropValue(s, v, b.Value, b.Map.Max);
    s.Bond_Color[3] = s.H_Bond_Color[3] = 0;
    v.HBondBrokenLine = false;
    RestoreBondPropertiesCopies(s, saved);
    EXPECT_EQ(s.Bond_Color, opening.Bond_Color);
    EXPECT_EQ(s.H_Bond_Color, opening.H_Bond_Color);
    EXPECT_EQ(s.BondRadius, 0.175);
    EXPECT_EQ(s.BondCriterion, 4.5);
    EXPECT_EQ(s.BondLimit, opening.BondLimit);
    EXPECT_EQ(s.HX_Max, opening.HX_Max);
    EXPECT_EQ(s.H_BondCriterion, 0.8);
    EXPECT_EQ(s.H_BondAngleCriterion, opening.H_BondAngleCriterion);
    EXPECT_EQ(v.HBondLineWidth, 7);
    EXPECT_FALSE(v.HBondBrokenLine);
}

TEST_F(ModelRadii, BondApplyGivesTheStickSpheresTheNewRadiusOnlyInTwoStickModels) {
    struct Case {
        const char* item;
        bool follows;
    };
    for (const Case& c : {Case{"Stick1", true}, Case{"SeeThrough1", true}, Case{"SeeThrough2", false},
                          Case{"BallAndStick1", false}}) {
        SCOPED_TRACE(c.item);
        SetUp();
        // The choice depends on which menu item is checked, not on the molecule's mode flags,
        // which this test leaves alone. SeeThrough2 keeps the old radii although its name differs
        // from SeeThrough1 by one digit.
        for (const char* item : {"BallAndStick1", "Stick1", "SeeThrough1", "SeeThrough2"})
            ws.menuItems[item].Checked = false;
        ws.menuItems[c.item].Checked = true;
        ApplyBondProperties(ws);
        const std::vector<double> expected = c.follows ? std::vector<double>{0.95 * 0.3, 0.95 * 0.3}
                                                       : std::vector<double>{9, 9};
        EXPECT_EQ(ws.mol.AtomRadius, expected);
    }
}

TEST_F(ModelRadii, BondApplyFindsHydrogenBondsOnlyWhileTheyAreShown) {
    int paints = 0;
    ws.view.FormPaint = [&] { ++paints; };
    struct Case {
        bool enabled, checked, detects;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        ws.log.Clear();
        paints = 0;
        ws.menuItems["ShowHydrogenBonds1"].Enabled = c.enabled;
        ws.menuItems["ShowHydrogenBonds1"].Checked = c.checked;
        ApplyBondProperties(ws);
        // The log line is the evidence that the search ran, so rewording that message breaks this
        // check. The item must be both enabled and checked.
        EXPECT_EQ(ws.log.Contains("parsing hydrogen bonds..."), c.detects);
        EXPECT_EQ(paints > 0, c.detects);
    }
}

TEST(DialogMenuItems, AnItemDisabledByADialogStaysDisabledThroughTheMirrors) {
    Workspace ws;
    ws.menuItems["AtomProperties1"].Enabled = true;
    ws.menuItems.Push(ws.menu, ws.programMenu, ws.viewState);
    // The item's state was just pushed to the mirrors as enabled. Were the dialog to change
    // menuItems alone, the pull would bring the old true back, so the mirrors have to change too.
    SetDialogItemEnabled(ws, "AtomProperties1", false);
    ws.menuItems.Pull(ws.menu, ws.programMenu, ws.viewState);
    EXPECT_FALSE(ws.menuItems["AtomProperties1"].Enabled);
    EXPECT_FALSE(ws.menu.AtomProperties1.Enabled);
    SetDialogItemEnabled(ws, "AtomProperties1", true);
    ws.menuItems.Pull(ws.menu, ws.programMenu, ws.viewState);
    EXPECT_TRUE(ws.menuItems["AtomProperties1"].Enabled);
}

}  // namespace
}  // namespace vexel
