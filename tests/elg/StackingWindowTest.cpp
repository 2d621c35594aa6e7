// The two stacked-model windows through their controls: set-up, order, build, files, refusals.
#include "elg/StackingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "elg/StackedModelFiles.h"
#include "model/ConRecColumns.h"
#include "model/FreeXyzFiles.h"
#include "platform/StringList.h"
#include "tests/elg/ElgWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Reads in binary mode so that \r\n stays visible to the checks. A file that can't be opened gives
// an empty string, so a find on the result fails rather than throws.
std::string StackFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TStringList StackFileLines(const std::string& path) {
    TStringList l;
    l.LoadFromFile(path);
    return l;
}

// Relative names resolve against the working directory, the same place where the refusal tests
// count directory entries.
bool StackFileExists(const std::string& path) { return std::filesystem::exists(path); }

// Drives the windows by control name and reads the effects from the log, the prompts, the menu and
// the files written. The environment carries pointers into this fixture, so a window must not be
// used after the fixture is gone.
class StackingWindowTest : public ElgWorld {
protected:
    // The window switches this through the pointer in Env(): true while a window is open, false
    // again after it closes.
    bool labels = false;
    MenuItemState labelsItem;
    // Handed to the window at opening and kept outside it, so a test can look at a stored unit
    // directly. Units[0] is Unit-1, Units[1] is Unit-2.
    UnitStackingStores stores;
    StackingWindows windows;

    // The environment is built anew for each call but points at the same fixture members, so
    // successive windows share the labels flag, the menu and the log.
    StackingEnv Env() {
        return StackingEnv{.mol = w.mol,
                           .settings = w.settings,
                           .menu = w.menu,
                           .log = w.log,
                           .prompts = w.prompts,
                           .Paint = [this] { ++paints; },
                           .ShowAtomNumber = &labels,
                           .ShowAtomNumber1 = &labelsItem};
    }
    // The item is switched on first, so a later check that finds it off shows what opening the
    // window did. A window that is still open makes the click return nullptr, so tests that reopen
    // must close the earlier one first.
    StackingWindow& Open() {
        w.menu.MakeModelbyUnitStacking1.Enabled = true;
        StackingWindow* p = MakeModelbyUnitStacking1Click(windows, Env(), stores);
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // RemH, the unit from a fixture, translation, stacks.
    StackingWindow& Ready(const std::string& fixture, const std::string& remH, const std::string& trans,
                          const std::string& stacks) {
        LoadFile(OwnFixture("elg/" + fixture));
        StackingWindow& f = Open();
        // Items are looked up by their text, so the tests don't depend on where a value stands in
        // the list.
        f.Controls.UserSelectItem("ComboBox2", f.Controls.IndexOfItem("ComboBox2", remH));
        f.Controls.UserClick("Button1");
        f.Controls.UserSetText("Edit5", trans);
        f.Controls.UserSelectItem("ComboBox1", f.Controls.IndexOfItem("ComboBox1", stacks));
        return f;
    }
    // Looks only in the partner list of a, so a bond recorded on b's side alone would not count.
    bool Bonded(const Molecule& mol, int32_t a, int32_t b) {
        for (int32_t p : OwnPartners(mol, a))
            if (p == b) return true;
        return false;
    }
};

// The road of the issue: ethane, RemH 2, 2.55 Å, 10 stacks.
TEST_F(StackingWindowTest, PolyethyleneFromEthane) {
    StackingWindow& f = Ready("polyethylene-unit.pdb", "2", "2.55", "10");
    // Opening the window has already switched the atom labels on, ticked their menu item and
    // disabled the item that opens the window.
    EXPECT_TRUE(labels);
    EXPECT_TRUE(labelsItem.Checked);
    EXPECT_FALSE(w.menu.MakeModelbyUnitStacking1.Enabled);
    EXPECT_EQ(f.Controls.Text("Edit1"), "polyethylene-unit");
    EXPECT_EQ(f.Controls.Text("ComboBox3"), "Single");
    ASSERT_TRUE(f.Controls.Enabled("Button5"));
    f.Controls.UserClick("Button5");
    // The closing log line marks a build that ran to its end; together with the empty prompt list
    // it shows that nothing was refused or warned about.
    EXPECT_EQ(w.log.Lines().back(), "*** Make GAMESS/ELG input and Gaussian input : Finished ***");
    EXPECT_TRUE(w.prompts.Messages().empty());
    const std::string xyz = "polyethylene-unit_unit_stacked-10.xyz";
    const TStringList list = StackFileLines(xyz);
    // Two end units of 7 atoms and eight middle units of 6 give 7 + 8 * 6 + 7 = 62, one line for
    // each atom and no header.
    EXPECT_EQ(list.Count(), 62);
    EXPECT_EQ(list[0].size(), 54u);  // the homopolymer's "%3s%17.10f..." layout
    const std::string elg = StackFileBytes("polyethylene-unit_unit_stacked-10_elg.inp");
    TStringList l;
    l.SetText(elg);
    // inunt counts the atom-range rows and elgbnd the bond rows; both kinds have the same indent
    // and the same ending, so only the section they stand in tells them apart.
    int inunt = 0, elgbnd = 0;
    bool inBonds = false;
    for (int i = 0; i < l.Count(); ++i) {
        // Rows are recognised by ten leading blanks and a last field of "    0". The size test
        // comes first because size() - 5 is unsigned and would wrap on a short line. The INUNT
        // header also has ten blanks but ends in "=0", so it is not counted.
        if (l[i] == "          ELGBND(1)=0") inBonds = true;
        else if (l[i] == " $END") inBonds = false;
        else if (l[i].size() > 20 && l[i].substr(0, 10) == "          " && l[i].find("    0", l[i].size() - 5) != std::string::npos)
            ++(inBonds ? elgbnd : inunt);
    }
    EXPECT_EQ(inunt, 10);
    // Ten units have nine boundaries, and RemH 2 gives one bond at each of them.
    EXPECT_EQ(elgbnd, 9);
    // Checked on the raw bytes, since the string list has already split the text into lines.
    EXPECT_NE(elg.find("\r\n"), std::string::npos);
    EXPECT_TRUE(StackFileExists("polyethylene-unit_unit_stacked-10.gjf"));
    // Read back: one chain, a C-C bond across each of the nine boundaries.
    w.mol.CurrentFileName = xyz;
    ModelContext ctx = w.Context();
    LoadFFXYZ(ctx);
    // Stops the test on a wrong atom count, because the loop below uses the model's atom numbers
    // as indexes into the arrays just read.
    ASSERT_EQ(w.mol.MaxAtmNum, 62);
    for (const auto& b : f.Model.ElgbndTable) {
        // The pair holds the link atom of the lower unit and that of the next one. Both count from
        // 1, hence the - 1 for the symbol array.
        const auto [x, y] = b[0];
        EXPECT_EQ(w.mol.AtomSymbol[static_cast<size_t>(x - 1)], "C");
        EXPECT_EQ(w.mol.AtomSymbol[static_cast<size_t>(y - 1)], "C");
        EXPECT_TRUE(Bonded(w.mol, x, y)) << x << "-" << y;
    }
}

TEST_F(StackingWindowTest, CloseGivesTheMenuItemAndLabelsBack) {
    StackingWindow& f = Ready("cap-pair-unit.pdb", "2", "3.0", "3");
    // Running stands for a build in progress. FormClose() then returns false and the window stays
    // open until the flag is cleared.
    f.Running = true;
    EXPECT_FALSE(f.FormClose());
    f.Running = false;
    f.Controls.UserClick("Button6");
    EXPECT_TRUE(f.Closed);
    EXPECT_TRUE(w.menu.MakeModelbyUnitStacking1.Enabled);
    EXPECT_FALSE(labels);
    EXPECT_FALSE(labelsItem.Checked);
    // A load while open re-enables the item; the hook keeps it off while a window is open.
    StackingWindow& g = Open();
    // Does by hand what a load does to the menu item, so that the hook has something to undo.
    w.menu.MakeModelbyUnitStacking1.Enabled = true;
    KeepStackingItemsDisabled(windows, w.menu);
    EXPECT_FALSE(w.menu.MakeModelbyUnitStacking1.Enabled);
    // With a window already open a second click yields no window.
    EXPECT_EQ(MakeModelbyUnitStacking1Click(windows, Env(), stores), nullptr);
    g.FormClose();
}

TEST_F(StackingWindowTest, ControlsAndTheOrderGrid) {
    LoadFile(OwnFixture("elg/cap-pair-unit.pdb"));
    StackingWindow& f = Open();
    // Without a RemH choice no unit can be set; choosing 0 counts as a choice and switches the
    // button on.
    EXPECT_FALSE(f.Controls.Enabled("Button1"));
    f.Controls.UserSelectItem("ComboBox2", f.Controls.IndexOfItem("ComboBox2", "0"));
    // RemH 0 means no capping atoms and so no bonds between units. With RemH 2 the same box shows
    // "Single".
    EXPECT_EQ(f.Controls.Text("ComboBox3"), "None");
    EXPECT_TRUE(f.Controls.Enabled("Button1"));
    // The scroll bar counts tenths of a degree: -1800 becomes "-180" and 5 becomes "0.5", with no
    // padding zeros.
    f.Controls.UserSetPosition("ScrollBar1", -1800);
    EXPECT_EQ(f.Controls.Text("Edit6"), "-180");
    f.Controls.UserSetPosition("ScrollBar1", 5);
    EXPECT_EQ(f.Controls.Text("Edit6"), "0.5");
    // The tick makes the arrow step one tenth of a degree and leaves the present position where it
    // was.
    f.Controls.UserClick("CheckBox1");
    EXPECT_EQ(f.SmallChange, 1);
    EXPECT_EQ(f.Controls.Position("ScrollBar1"), 5);
    // All three units are taken from the one loaded molecule, so the suggested base name repeats
    // its name, joined by "+".
    for (const char* b : {"Button1", "Button2", "Button3"}) f.Controls.UserClick(b);
    EXPECT_EQ(f.Controls.Text("Edit7"), "cap-pair-unit+cap-pair-unit+cap-pair-unit");
    // Row i, counted from 0, gets unit i mod 3 + 1, so the seventh row is back at unit 1.
    f.Controls.UserSelectItem("ComboBox1", f.Controls.IndexOfItem("ComboBox1", "7"));
    EXPECT_EQ(f.GridUnits, (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1"}));
    EXPECT_EQ(f.GridParts.back(), "UL");
    f.Controls.UserClick("Button4");  // set after the stacks were chosen
    // Arranging again still cycles over three units, although a fourth has been set since the
    // stacks were chosen.
    f.Controls.UserClick("Button8");
    EXPECT_EQ(f.GridUnits, (std::vector<std::string>{"1", "2", "3", "1", "2", "3", "1"}));
    // Must be off before the draw; otherwise the seed would come from the clock and the fixed seed
    // below would have no effect.
    f.SeedFromClock = false;
    f.Random.seed(3);
    f.Controls.UserClick("Button7");
    bool sawFour = false;
    for (const std::string& c : f.GridUnits) sawFour = sawFour || c == "4";
    EXPECT_EQ(f.GridUnits.size(), 7u);
    (void)sawFour;  // draws from 1-4 now; seven draws need not hit 4
    // A typed stack count outside 2-1000 is refused; the grid stays.
    f.Controls.UserSetText("ComboBox1", "1");
    EXPECT_EQ(f.NumStack, 7);
    EXPECT_FALSE(w.prompts.Messages().empty());
}

TEST_F(StackingWindowTest, OrderFileSavedAndLoaded) {
    StackingWindow& f = Ready("cap-pair-unit.pdb", "2", "3.0", "5");
    f.Controls.UserClick("Button2");
    // The stacks are chosen a second time so that the grid takes in Unit-2; after Ready() it was
    // filled from Unit-1 alone.
    f.Controls.UserSelectItem("ComboBox1", f.Controls.IndexOfItem("ComboBox1", "5"));
    EXPECT_EQ(f.GridUnits, (std::vector<std::string>{"1", "2", "1", "2", "1"}));
    // The scripted answer has to be in place before the click that opens the dialog.
    w.prompts.AnswerSave("order.def");
    f.Controls.UserClick("Button9");
    // The suggested file name uses the name of Unit-1 and the stack count, not the base name
    // joined with "+".
    EXPECT_EQ(w.prompts.History().back().Options.FileName, "cap-pair-unit_stack_5");
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Save As ELG Stacking Order File");
    TStringList saved = StackFileLines("order.def");
    // One header line, five cells and the end marker.
    EXPECT_EQ(saved.Count(), 7);
    EXPECT_EQ(saved[6], "[End of Definition]");
    // The header is in lower case and the end marker in capitals, and both are still recognised.
    // The two entries, "2" and an empty one, replace the first two rows; the three rows the file
    // doesn't reach keep their values.
    std::ofstream("short.def", std::ios::binary) << "elg stacking order definition\r\n2\r\n\r\n[END OF DEFINITION]\r\n";
    w.prompts.AnswerOpen("short.def");
    f.Controls.UserClick("Button10");
    EXPECT_EQ(f.GridUnits, (std::vector<std::string>{"2", "", "1", "2", "1"}));
    // The empty cell is refused before any file, naming its row.
    f.Controls.UserClick("Button5");
    EXPECT_NE(w.prompts.Messages().back().find("row 2"), std::string::npos);
    EXPECT_FALSE(StackFileExists("cap-pair-unit+cap-pair-unit_unit_stacked-5.xyz"));
    // The end marker is right but the header belongs to another kind of file, which is enough to
    // refuse it.
    std::ofstream("fmo.def", std::ios::binary) << "FMO fragment definition file\r\n[End of Definition]\r\n";
    w.prompts.AnswerOpen("fmo.def");
    f.Controls.UserClick("Button10");
    EXPECT_EQ(w.prompts.Messages().back(), "Warning : Invalid format was found. Please check the loaded file.");
    // An empty file name gets a warning of its own. The grid check below covers both refused
    // loads, since neither may change a row.
    w.prompts.AnswerOpen("");
    f.Controls.UserClick("Button10");
    EXPECT_EQ(w.prompts.Messages().back(), "Warning: Specify ELG Stacking Order Definition File.");
    EXPECT_EQ(f.GridUnits[0], "2");
}

// Mixed build: order from the grid, the opposite turn sense, the text round trip, its layout.
TEST_F(StackingWindowTest, MixedBuildOfTwoUnits) {
    StackingWindow& f = Ready("two-chain-unit.pdb", "4", "3.0", "3");
    f.Controls.UserClick("Button2");
    f.Controls.UserSelectItem("ComboBox1", f.Controls.IndexOfItem("ComboBox1", "3"));
    f.Controls.UserSetText("Edit6", "30");
    f.Controls.UserClick("Button5");
    ASSERT_EQ(w.log.Lines().back(), "*** Make GAMESS/ELG input and Gaussian input : Finished ***");
    const std::string base = "two-chain-unit+two-chain-unit";
    const TStringList list = StackFileLines(base + "_unit_stacked-3.xyz");
    // The unit has 8 atoms, of which RemH 4 takes two from each end position and four from the
    // middle: 6 + 4 + 6 = 16.
    ASSERT_EQ(list.Count(), 16);
    // The mixed build uses the wider layout, 69 characters to a row against 54 for a single
    // repeated unit.
    EXPECT_EQ(list[0].size(), 69u);
    // Position 1, atom 1 (C at x 0): unchanged; atom 3 of position 1 (C at x 3) turned by -30°.
    const size_t c3 = 6 + 2;
    // At 30° the expected place is x = 3 cos(-30°) = 2.598 and y = 3 sin(-30°) = -1.5. A turn in
    // the other sense would give y = +1.5.
    EXPECT_NEAR(f.Model.X[c3], 3 * std::cos(-30 * 3.141592653589793 / 180), 1e-12);
    EXPECT_NEAR(f.Model.Y[c3], 3 * std::sin(-30 * 3.141592653589793 / 180), 1e-12);
    // The angle appears in the title as it was typed, "30".
    EXPECT_NE(StackFileBytes(base + "_unit_stacked-3_elg.inp").find("   Rot: 30\r\n"), std::string::npos);
}

// Verbose: the mixed build lists its ranges, base points and the link atoms of two caps.
TEST_F(StackingWindowTest, VerboseTablesOfTheMixedBuild) {
    StackingWindow& f = Ready("cap-pair-unit.pdb", "2", "3.0", "3");
    f.Controls.UserClick("Button2");
    // Set before the build, because the tables are written to the log while it runs.
    w.menu.Verbose1.Checked = true;
    f.Controls.UserClick("Button5");
    const std::vector<std::string> lines = w.log.Lines();
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    // The positions hold 7, 6 and 7 atoms, so the middle one covers 8 to 13. The base points 1 and
    // 2 become atoms 8 and 9 there, and 14 and 15 in the last position.
    for (const char* l : {"*** inunt ***", "8   13", "bp[1] : 2", "StackOrder[2] :1", "StackAtoms[1] :6",
                          "a[0, 1] : 8   b[0, 1] : 9", "a[0, 2] : 14   b[0, 2] : 15"})
        EXPECT_TRUE(has(l)) << l;
}

TEST_F(StackingWindowTest, RefusalsComeBeforeAnyFile) {
    // Each case spoils one setting of a window that is otherwise ready to build, so the message
    // can be tied to that setting.
    struct Case {
        const char* what;
        std::function<void(StackingWindow&)> spoil;
        const char* message;
    };
    // The last case picks another RemH after Unit-1 was set with 2. The stored unit no longer fits
    // the choice, and the window asks for it to be set again rather than cutting it anew by
    // itself.
    const std::vector<Case> cases = {
        {"translation", [](StackingWindow& f) { f.Controls.UserSetText("Edit5", "2,55"); }, "Translation"},
        {"angle", [](StackingWindow& f) { f.Controls.UserSetText("Edit6", "x"); }, "Rotation"},
        {"base name", [](StackingWindow& f) { f.Controls.UserSetText("Edit7", "../out"); }, "Base Name"},
        {"RemH changed", [](StackingWindow& f) { f.Controls.UserSelectItem("ComboBox2", 2); }, "Set Unit-1 again"},
    };
    for (const Case& c : cases) {
        // The same fixture is loaded in each round under the same name, so the number of files in
        // the folder stays at one.
        StackingWindow& f = Ready("polyethylene-unit.pdb", "2", "2.55", "4");
        c.spoil(f);
        EXPECT_FALSE(f.MakeModel()) << c.what;
        ASSERT_FALSE(w.prompts.Messages().empty()) << c.what;
        // Only the newest message is compared; the fixture's prompts are shared by all rounds.
        EXPECT_NE(w.prompts.Messages().back().find(c.message), std::string::npos) << c.what;
        // Counting directory entries catches an output file of whatever name, including one left
        // half written.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator{}),
                  1)  // the fixture's copy only
            << c.what;
        // A refusal has to leave Running off, or the FormClose() below would not close the window
        // and the next round could not open one.
        EXPECT_FALSE(f.Running);
        f.FormClose();
    }
}

// Unit-1 set again no longer zeroes the other units' base points; a unit of another RemH is refused.
TEST_F(StackingWindowTest, EachUnitKeepsItsOwnRemHAndBasePoints) {
    StackingWindow& f = Ready("two-chain-unit.pdb", "4", "3.0", "3");
    f.Controls.UserClick("Button2");
    f.Controls.UserSelectItem("ComboBox1", f.Controls.IndexOfItem("ComboBox1", "3"));  // 1, 2, 1
    f.Controls.UserClick("Button1");
    // Units[1] is Unit-2. Setting Unit-1 again must leave its base points as they were.
    EXPECT_EQ(stores.Units[1].BasePoints, (std::vector<int32_t>{1, 2, 3, 4}));
    // Now Unit-1 is taken from another molecule with RemH 2, while Unit-2 still holds a cut made
    // with 4. The order 1, 2, 1 uses both, so the build names Unit-2.
    f.Controls.UserSelectItem("ComboBox2", f.Controls.IndexOfItem("ComboBox2", "2"));
    LoadFile(OwnFixture("elg/cap-pair-unit.pdb"));
    f.Controls.UserClick("Button1");
    f.Controls.UserClick("Button5");
    ASSERT_FALSE(w.prompts.Messages().empty());
    EXPECT_NE(w.prompts.Messages().back().find("Set Unit-2 again"), std::string::npos);
    EXPECT_EQ(stores.Units[1].RemH, 4);
}

TEST_F(StackingWindowTest, CapCheckFailureKeepsTheNextButtonOff) {
    LoadFile(OwnFixture("elg/polyethylene-unit.pdb"));
    StackingWindow& f = Open();
    // With eight atoms and RemH 6 the cap check covers indexes 2 to 7, and index 3 is a carbon.
    // Hence the "AtmName[3] : C" in the log.
    f.Controls.UserSelectItem("ComboBox2", f.Controls.IndexOfItem("ComboBox2", "6"));
    f.Controls.UserClick("Button1");
    EXPECT_EQ(w.prompts.Messages().back(), CapCheckWarning(6));
    const std::vector<std::string> lines = w.log.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "AtmName[3] : C"), lines.end());
    EXPECT_FALSE(f.Controls.Enabled("Button2"));
    // The names stay blank and the next button stays off, yet the unit itself is stored: a failed
    // cap check warns, it doesn't discard.
    EXPECT_EQ(f.Controls.Text("Edit1"), "");
    EXPECT_EQ(f.Controls.Text("Edit7"), "");
    EXPECT_TRUE(stores.Units[0].Set());
}

TEST_F(StackingWindowTest, UnitFilesWhenAsked) {
    LoadFile(OwnFixture("elg/polyethylene-unit.pdb"));
    StackingWindow& f = Open();
    w.menu.Verbose1.Checked = true;
    f.Controls.UserSelectItem("ComboBox2", f.Controls.IndexOfItem("ComboBox2", "2"));
    // Asks for the unit files. They are written when Button1 sets the unit, not at the build, so
    // the tick has to come first.
    f.Controls.UserClick("CheckBox4");
    f.Controls.UserClick("Button1");
    for (const char* file : {"U0.xyz", "UM.xyz", "UL.xyz", "U0_Unit-1.xyz", "UM_Unit-1.xyz", "UL_Unit-1.xyz"})
        EXPECT_TRUE(StackFileExists(file)) << file;
    // The end part is the six unit atoms plus one of the two caps; row 7 is that cap, H8.
    EXPECT_EQ(StackFileLines("UL_Unit-1.xyz").Count(), 7);
    EXPECT_EQ(StackFileLines("UL_Unit-1.xyz")[6], "  H     0.1800000000     0.0000000000    -2.1850000000");
}

// ---- The clip window ----

class ClipWindowTest : public StackingWindowTest {
protected:
    ClipUnitWindow& OpenClip() {
        w.menu.ModelStacking1.Enabled = true;
        ClipUnitWindow* p = ModelStacking1Click(windows, Env());
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // 27.205's example: unit 1-6, caps 7 and 8, Ref1 9, Ref2 10, Ref3 11.
    ClipUnitWindow& Chosen(int ref1 = 9, const std::string& stacks = "3") {
        ClipUnitWindow& f = OpenClip();
        f.Controls.UserSelectItem("ComboBox5", 6);  // CapH1 = 7
        f.Controls.UserSelectItem("ComboBox1", ref1 - 1);
        f.Controls.UserSelectItem("ComboBox2", 9);
        f.Controls.UserSelectItem("ComboBox3", 10);
        f.Controls.UserSelectItem("ComboBox4", f.Controls.IndexOfItem("ComboBox4", stacks));
        return f;
    }
    // The source turned and moved off the axes, so the frame has work to do.
    void LoadTurned() {
        LoadFile(OwnFixture("elg/ch2-chain.pdb"));
        Molecule& m = w.mol;
        // Two turns, one mixing x with z and one mixing y with z, followed by a shift. Distances
        // don't change, so the lengths expected of the unturned chain still hold.
        const double a = 0.7, b = -1.1;
        for (size_t i = 0; i < static_cast<size_t>(m.MaxAtmNum); ++i) {
            double x = m.AtomX[i], y = m.AtomY[i], z = m.AtomZ[i];
            // Both results are worked out from the old x and z before anything is written back;
            // the second turn then uses z1, not z.
            const double x1 = std::cos(a) * x - std::sin(a) * z, z1 = std::sin(a) * x + std::cos(a) * z;
            const double y2 = std::cos(b) * y - std::sin(b) * z1, z2 = std::sin(b) * y + std::cos(b) * z1;
            m.AtomX[i] = x1 + 4.0;
            m.AtomY[i] = y2 - 2.0;
            m.AtomZ[i] = z2 + 1.5;
        }
        m.HasInputCoords = false;
    }
};

TEST_F(ClipWindowTest, TheChainExample) {
    LoadTurned();
    ClipUnitWindow& f = Chosen();
    // The second cap follows from the first, 7 + 1 = 8. The base atoms 1 and 4 are the unit atoms
    // these two caps are bonded to.
    EXPECT_EQ(f.Controls.Text("Edit5"), "8");
    EXPECT_EQ(f.base1, 1);
    EXPECT_EQ(f.base2, 4);
    // The translation is the distance from atom 1 to Ref1, shown with four decimals.
    EXPECT_EQ(f.Controls.Text("Edit3"), "2.5500");
    EXPECT_EQ(f.Controls.Text("Edit4"), "1.0898");
    ASSERT_TRUE(f.Controls.Enabled("Button1"));
    f.Controls.UserClick("Button1");
    ASSERT_EQ(w.log.Lines().back(), "*** Clip Unit and Make Model by Unit Stacking : Finished ***");
    EXPECT_EQ(f.Model.AtomCount(), 20u);
    EXPECT_EQ(f.Model.InuntTable, (std::vector<std::pair<int32_t, int32_t>>{{1, 7}, {8, 13}, {14, 20}}));
    // The bond runs from base atom 4 of one unit to base atom 1 of the next. Unit two starts at 8,
    // giving 4-8; its own atom 4 is number 11 and unit three starts at 14, giving 11-14.
    EXPECT_EQ(f.Model.ElgbndTable[0][0], (std::pair<int32_t, int32_t>{4, 8}));
    EXPECT_EQ(f.Model.ElgbndTable[1][0], (std::pair<int32_t, int32_t>{11, 14}));
    // The frame: atom 1 at the origin, Ref1 on +Z at the measured distance, Ref2 at y = 0, x >= 0.
    EXPECT_NEAR(f.tmpX[0], 0, 1e-12);
    EXPECT_NEAR(std::hypot(f.tmpX[8], f.tmpY[8]), 0, 1e-9);
    EXPECT_NEAR(f.tmpZ[8], 2.55, 1e-3);
    EXPECT_NEAR(f.tmpY[9], 0, 1e-9);
    EXPECT_GE(f.tmpX[9], 0);
    // The caps, hydrogens now, sit L from atom 1 and from atom 4.
    const double len = 1.0898;
    EXPECT_EQ(f.Model.Names[6], "H");
    // Atom 1 of the first unit is the origin, so the cap's distance from it is simply the length
    // of its position vector.
    EXPECT_NEAR(std::sqrt(f.Model.X[6] * f.Model.X[6] + f.Model.Y[6] * f.Model.Y[6] + f.Model.Z[6] * f.Model.Z[6]), len,
                1e-9);
    // The last unit covers atoms 14 to 20. Its atom 4 is number 17, index 16, and its cap comes
    // last, index 19.
    const size_t c4 = 16, cap = 19;  // last unit: atom 4 and the active cap
    EXPECT_NEAR(std::sqrt(std::pow(f.Model.X[cap] - f.Model.X[c4], 2) + std::pow(f.Model.Y[cap] - f.Model.Y[c4], 2) +
                          std::pow(f.Model.Z[cap] - f.Model.Z[c4], 2)),
                len, 1e-9);
    // The files, three of them.
    TStringList elg = StackFileLines("ch2-chain_unit_stacked-3_elg.inp");
    EXPECT_EQ(elg[18], "              4       8    1    0");
    EXPECT_EQ(elg[20], "          $END");
    EXPECT_EQ(elg[22], "*** ELG : ch2-chain   Stack : 3   Trans: 2.5500");
    EXPECT_EQ(elg[24].substr(0, 12), "  C        6");
    EXPECT_EQ(StackFileLines("ch2-chain_unit_stacked-3.xyz").Count(), 20);
    EXPECT_TRUE(StackFileExists("ch2-chain_unit_stacked-3.gjf"));
    // Intermediate files are written only with CheckBox2 ticked, which this test leaves alone.
    EXPECT_FALSE(StackFileExists("unit_source.xyz"));
    // A second build starts from the frame and gives the same model.
    const StackedModel first = f.Model;
    f.Controls.UserClick("Button1");
    for (size_t i = 0; i < first.AtomCount(); ++i) EXPECT_NEAR(f.Model.Z[i], first.Z[i], 1e-9);
}

// With Ref1 straight down, the cross product of its direction and +Z is zero and gives no axis to
// turn about, so this case needs an axis of its own.
TEST_F(ClipWindowTest, IntermediateFilesAndRef1OnMinusZ) {
    LoadFile(OwnFixture("elg/ch2-chain.pdb"));
    ClipUnitWindow& f = Chosen(8);  // atom 8 lies straight below atom 1: a half turn about X
    f.Controls.UserClick("CheckBox2");
    f.Controls.UserClick("Button1");
    ASSERT_EQ(w.log.Lines().back(), "*** Clip Unit and Make Model by Unit Stacking : Finished ***");
    EXPECT_NEAR(f.tmpZ[7], 2.55, 1e-9);
    EXPECT_NEAR(f.tmpX[7], 0, 1e-12);
    for (const char* file : {"unit_source.xyz", "unit_source-centered.xyz", "unit_source-Rodrigues.xyz",
                             "unit_source-Ref2_on_XZ-plane.pdb", "ch2-chain_unit_st.xyz", "ch2-chain_unit_mid.xyz",
                             "unit_U0.xyz", "unit_UM.xyz", "unit_clipped_whole.xyz", "unit_UL.xyz"})
        EXPECT_TRUE(StackFileExists(file)) << file;
    // The middle part has no caps, six atoms; the first part adds one cap.
    EXPECT_EQ(StackFileLines("unit_UM.xyz").Count(), 6);
    EXPECT_EQ(StackFileLines("unit_U0.xyz").Count(), 7);
}

TEST_F(ClipWindowTest, FaultCasesAreRefusedBeforeAnyFile) {
    struct Case {
        const char* what;
        std::function<void(ClipUnitWindow&)> spoil;
        const char* message;
    };
    // The source has 11 atoms, which sets the limits here. Index 10 makes the last atom the first
    // cap, leaving none for the second; index 0 leaves no unit before the cap. Ref2 as atom 1 is
    // the origin and so lies on the Z axis.
    const std::vector<Case> cases = {
        {"Ref1 is atom 1", [](ClipUnitWindow& f) { f.Controls.UserSelectItem("ComboBox1", 0); }, "atom 1"},
        {"Ref2 on the axis", [](ClipUnitWindow& f) { f.Controls.UserSelectItem("ComboBox2", 0); }, "Z axis"},
        {"n disagrees", [](ClipUnitWindow& f) { f.Controls.UserSetText("Edit5", "9"); }, "+ 1"},
        {"cap is last", [](ClipUnitWindow& f) { f.Controls.UserSelectItem("ComboBox5", 10); }, "last atom"},
        {"too small", [](ClipUnitWindow& f) { f.Controls.UserSelectItem("ComboBox5", 0); }, "3 to"},
        {"cap without bond in the unit", [](ClipUnitWindow& f) { f.Controls.UserSelectItem("ComboBox5", 8); },
         "not bonded"},
        {"length", [](ClipUnitWindow& f) { f.Controls.UserSetText("Edit4", "abc"); }, "abc"},
        {"stacks", [](ClipUnitWindow& f) { f.Controls.UserSetText("ComboBox4", "x"); }, "3 to 1000"},
        {"base name", [](ClipUnitWindow& f) { f.Controls.UserSetText("Edit2", "a/b"); }, "Base Name"},
    };
    LoadFile(OwnFixture("elg/ch2-chain.pdb"));
    for (const Case& c : cases) {
        // The molecule is loaded once, before the loop, so each reopened window also depends on
        // the refused builds having left it as it was.
        ClipUnitWindow& f = Chosen();
        c.spoil(f);
        EXPECT_FALSE(f.MakeModel()) << c.what;
        ASSERT_FALSE(w.prompts.Messages().empty()) << c.what;
        EXPECT_NE(w.prompts.Messages().back().find(c.message), std::string::npos) << c.what << ": " << w.prompts.Messages().back();
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator{}), 1)
            << c.what;
        f.FormClose();
    }
}

// The window works on the copy it took: a load while open changes nothing it uses.
TEST_F(ClipWindowTest, ALoadWhileOpenLeavesTheCopy) {
    LoadFile(OwnFixture("elg/ch2-chain.pdb"));
    ClipUnitWindow& f = Chosen();
    // The new molecule has only 8 atoms, so the chosen references 9, 10 and 11 exist only in the
    // window's copy. A build that read the live molecule could not give the same 20 atoms.
    LoadFile(OwnFixture("elg/cap-pair-unit.pdb"));
    w.menu.ModelStacking1.Enabled = true;
    KeepStackingItemsDisabled(windows, w.menu);
    EXPECT_FALSE(w.menu.ModelStacking1.Enabled);
    f.Controls.UserClick("Button1");
    EXPECT_EQ(w.log.Lines().back(), "*** Clip Unit and Make Model by Unit Stacking : Finished ***");
    EXPECT_EQ(f.Model.AtomCount(), 20u);
    // Button2 closes this window; the menu item comes back on and the labels go off.
    f.Controls.UserClick("Button2");
    EXPECT_TRUE(w.menu.ModelStacking1.Enabled);
    EXPECT_FALSE(labels);
}

}  // namespace
}  // namespace vexel::test
