// The Z-matrix and relaxed PES scan window: the Z-matrix from the coordinates, the selected
// cell, Redefine Connectivity, Apply with one or two scanned coordinates (and the input the
// writer makes of it), Cancel and the closing steps.
#include "jobs/ZMatrixScan.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "tests/jobs/GamessInputWorld.h"

namespace vexel::test {
namespace {

// Fixture for the scan window tests. The scan form works on an options window that is already
// open: its actions change that window's controls and the shared `jobs` data, which the tests read
// afterwards. So the options window is opened first, and a test that loops over cases drops the
// form before closing it.
class ZMatrixScan : public GamessInputWorld {
protected:
    // Leaves `f` on the options window and `form` on the scan window built over it. The form's
    // constructor does the opening work, so a test that needs other options beforehand has to
    // build the form by hand.
    ZMatrixScanForm& OpenScan() {
        f = &Open(true);
        form = std::make_unique<ZMatrixScanForm>(ZMatrixScanEnv{*f, selAtoms});
        return *form;
    }
    // Three atoms lie on the corners of a square of side 1.5 and the fourth stands over the third,
    // so bonds are 1.5, angles 90 degrees, and the sign of `lastZ` sets the sign of the 90 degree
    // dihedral.
    void Square(double lastZ = 1.5) {
        Model({{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 1.5, 1.5, 0}, {"C", 1.5, 1.5, lastZ}});
    }
    // Row 0 holds the headings, so row r is atom r counted from 1. Columns 2, 4 and 6 hold the
    // reference atoms, and 3, 5 and 7 the bond, angle and dihedral measured with them.
    const std::array<std::string, 8>& Row(int r) const { return form->Grid[static_cast<size_t>(r)]; }
    // Takes the column first, as the grid's handler does, while `Row(r)[col]` goes by row first.
    void Edit(int col, int row, const std::string& text) { form->StringGrid1SetEditText(col, row, text); }
    std::vector<std::string> Messages() { return w.prompts.Messages(); }
    // The messages shown since the count `seen`.
    std::vector<std::string> MessagesSince(size_t seen) {
        // The count is capped at the list's size, so the start iterator can't pass the end if the
        // list has become shorter than `seen`; the result is then empty.
        const std::vector<std::string> all = Messages();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())), all.end());
    }

    // Assigning a new form builds it while the old one still exists, since the old one is deleted
    // after the right-hand side is done.
    std::unique_ptr<ZMatrixScanForm> form;
    // Atom indices from 0, with -1 for an unused place. The form writes the atoms of the selected
    // row here.
    std::array<int, 4> selAtoms{-1, -1, -1, -1};
};

TEST_F(ZMatrixScan, TheZMatrixOfTheCoordinates) {
    struct Case {
        const char* name;
        std::vector<GamessAtom> atoms;
        std::vector<std::array<std::string, 8>> rows;  // rows 1 to N
    };
    // Cells without a meaning hold one blank, not an empty string. In the equidistant case atom 3
    // is 1.41421 from both others; the tie goes to atom 1, and the angle there towards atom 2 is
    // 45 degrees.
    const std::vector<Case> cases = {
        {"square, dihedral +90",
         {{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 1.5, 1.5, 0}, {"C", 1.5, 1.5, 1.5}},
         {{"1", "C", " ", " ", " ", " ", " ", " "},
          {"2", "C", "1", "   1.50000", " ", " ", " ", " "},
          {"3", "C", "2", "   1.50000", "1", "    90.00000", " ", " "},
          {"4", "C", "3", "   1.50000", "2", "    90.00000", "1", "    90.00000"}}},
        {"square, dihedral -90",
         {{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 1.5, 1.5, 0}, {"C", 1.5, 1.5, -1.5}},
         {{"1", "C", " ", " ", " ", " ", " ", " "},
          {"2", "C", "1", "   1.50000", " ", " ", " ", " "},
          {"3", "C", "2", "   1.50000", "1", "    90.00000", " ", " "},
          {"4", "C", "3", "   1.50000", "2", "    90.00000", "1", "   -90.00000"}}},
        {"third atom equidistant: bonds to the first",
         {{"C", 0, 0, 0}, {"C", 2, 0, 0}, {"O", 1, 1, 0}},
         {{"1", "C", " ", " ", " ", " ", " ", " "},
          {"2", "C", "1", "   2.00000", " ", " ", " ", " "},
          {"3", "O", "1", "   1.41421", "2", "    45.00000", " ", " "}}},
        {"linear",
         {{"O", -1.16, 0, 0}, {"C", 0, 0, 0}, {"O", 1.16, 0, 0}},
         {{"1", "O", " ", " ", " ", " ", " ", " "},
          {"2", "C", "1", "   1.16000", " ", " ", " ", " "},
          {"3", "O", "2", "   1.16000", "1", "   180.00000", " ", " "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Model(c.atoms);
        OpenScan();
        // Must stop the test on failure, because the row checks below index the grid without a
        // bounds check.
        ASSERT_EQ(form->Grid.size(), c.atoms.size() + 1);
        EXPECT_EQ(Row(0)[3], "  Stretch");
        EXPECT_EQ(Row(0)[7], "  Torsion");
        for (size_t r = 0; r < c.rows.size(); ++r) EXPECT_EQ(Row(static_cast<int>(r) + 1), c.rows[r]) << "row " << r + 1;
        // The order matters: the form uses the options window, so it goes first. Releasing the
        // options afterwards lets the next case start from a fresh window.
        form.reset();
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

// The references of a larger model agree with the plain search over every earlier atom.
TEST_F(ZMatrixScan, ReferencesOfALargeModelFollowTheNearestAtoms) {
    // The fixed seed repeats the same atoms on every run with a given standard library, so a
    // failing atom number can be looked up again.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0, 12);
    std::vector<GamessAtom> atoms;
    for (int i = 0; i < 400; ++i) atoms.push_back({"C", coordinate(random), coordinate(random), coordinate(random)});
    Model(atoms);
    const ScanZMatrix z = MakeScanZMatrix(w.mol);
    // Finds the atom nearest to `to` among those with an index below `before`. The skipped indices
    // keep an atom from being its own neighbour or being used twice; -1 skips nothing. The loop
    // runs downwards with a strict comparison, so a tie would keep the higher index.
    auto nearest = [&](int to, int before, int skip1, int skip2) {
        int best = -1;
        double d = 0;
        for (int k = before - 1; k >= 0; --k) {
            if (k == skip1 || k == skip2) continue;
            const double e = ZBond(w.mol, to, k);
            if (best < 0 || e < d) best = k, d = e;
        }
        return best;
    };
    // Atom index 3 is the first with three earlier atoms to refer to; below that the search would
    // run out and return -1.
    for (int i = 3; i < 400; ++i) {
        // The references form a chain: a is nearest to atom i, b nearest to a, and c nearest to b.
        // They are not the three atoms nearest to i, though all three must come before i.
        const int a = nearest(i, i, -1, -1), b = nearest(a, i, a, -1), c = nearest(b, i, a, b);
        // The stored references count from 1, the search from 0, hence the added ones.
        ASSERT_EQ(z.ZM_NABC[static_cast<size_t>(i)], (std::array<int, 3>{a + 1, b + 1, c + 1})) << "atom " << i;
    }
}

TEST_F(ZMatrixScan, OpeningSetsTheOptionsWindowForTheScan) {
    Square();
    ControlModel& o = (f = &Open(true))->Controls;
    // Gives the options window settings that don't fit a new scan, so the checks below show that
    // opening clears them and not merely that they were unset.
    o.SetChecked("CheckBox6", true);
    o.SetItems("Memo1", {"2"});
    form = std::make_unique<ZMatrixScanForm>(ZMatrixScanEnv{*f, selAtoms});
    EXPECT_EQ(o.Text("ComboBox4"), "RSURFACE");
    EXPECT_FALSE(o.Checked("CheckBox6"));
    EXPECT_TRUE(o["Memo1"].Items.empty());
    EXPECT_FALSE(o.Enabled("Button1"));
    EXPECT_FALSE(o.Enabled("Button5"));
    EXPECT_TRUE(showAtomNumber);
    EXPECT_TRUE(showAtomNumber1.Checked);
    EXPECT_TRUE(w.session.ZMatrixMode);
    // Four atoms have 3 * 4 - 6 = 6 internal coordinates. None is chosen yet, and the list for the
    // second one stays off until its check box is clicked.
    EXPECT_EQ(Items(form->Controls, "ComboBox3"), "1,2,3,4,5,6");
    EXPECT_EQ(form->Controls.ItemIndex("ComboBox3"), -1);
    EXPECT_FALSE(form->Controls.Enabled("ComboBox4"));
}

TEST_F(ZMatrixScan, ASelectedCellMarksItsRowAndNamesItsCoordinate) {
    Model({{"C", 0, 0, 0}, {"C", 1.5, 0, 0}, {"C", 1.5, 1.5, 0}, {"C", 1.5, 1.5, 1.5}, {"H", 2.5, 1.5, 1.5}});
    OpenScan();
    struct Case {
        int col, row;
        const char* number;
    };
    // Coordinates are numbered row by row: one in row 2, two in row 3, three in each later row.
    // Rows 2 to 4 use up 1 to 6, so row 5 has bond 7, angle 8 and dihedral 9. Cells that hold no
    // value give an empty number.
    const std::vector<Case> cases = {{7, 5, "9"}, {5, 5, "8"}, {3, 5, "7"}, {5, 3, "3"}, {3, 3, "2"},
                                     {3, 2, "1"}, {2, 4, ""},  {4, 2, ""},  {1, 1, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + "/" + std::to_string(c.col));
        form->StringGrid1SelectCell(c.col, c.row);
        EXPECT_EQ(form->Controls.Text("Edit1"), c.number);
    }
    // A bond cell still marks all the atoms its row refers to: row 4 gives index 3 and its
    // references 2, 1, 0. Row 2 has a single reference, so the last two places return to -1.
    form->StringGrid1SelectCell(3, 4);
    EXPECT_TRUE(zMatrixCellSelected);
    EXPECT_EQ(selAtoms, (std::array<int, 4>{3, 2, 1, 0}));
    form->StringGrid1SelectCell(3, 2);
    EXPECT_EQ(selAtoms, (std::array<int, 4>{1, 0, -1, -1}));
}

TEST_F(ZMatrixScan, RedefineConnectivityRefusesWhatNamesNoEarlierAtom) {
    struct Case {
        int row;
        std::vector<std::string> refs;  // columns 2, 4, 6 of the row
        bool valid;
    };
    // Refused are a repeated reference, the row's own atom, zero, a negative number, an empty cell
    // and text. Blanks around a number are accepted.
    const std::vector<Case> cases = {
        {4, {"2", "3", "1"}, true}, {4, {"3", "3", "1"}, false}, {4, {"3", "2", "4"}, false},
        {4, {"3", "2", "0"}, false}, {4, {"3", "", "1"}, false}, {4, {"3", "x", "1"}, false},
        {4, {"-1", "2", "1"}, false}, {3, {"2", "2"}, false},     {3, {"3", "1"}, false},
        {3, {" 1 ", "2"}, true},     {2, {"2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.refs.front() << " to " << c.refs.back());
        Square();
        OpenScan();
        const size_t seen = Messages().size();
        const auto before = form->Grid;
        for (size_t k = 0; k < c.refs.size(); ++k) Edit(2 + 2 * static_cast<int>(k), c.row, c.refs[k]);
        EXPECT_FALSE(form->Controls.Enabled("Button1"));  // reference edits alone leave it off
        // A value edit is what enables the button. The 9.9 is also a marker: a successful
        // redefinition replaces it with the measured length, while a refusal leaves it in the
        // cell.
        Edit(3, c.row, "9.9");
        EXPECT_TRUE(form->Controls.Enabled("Button1"));
        form->Controls.UserClick("Button1");
        EXPECT_FALSE(form->Controls.Enabled("Button1"));
        if (c.valid) {
            EXPECT_TRUE(MessagesSince(seen).empty());
            // Atom 4 at (1.5, 1.5, 1.5) is sqrt(1.5² + 1.5²) = 2.12132 from atom 2 at (1.5, 0, 0).
            if (c.row == 4) {
                // Bond to atom 2, angle at it towards atom 3, dihedral with atom 1.
                EXPECT_EQ(Row(4)[3], "   2.12132");
                EXPECT_EQ(Row(4)[5], "    45.00000");
                EXPECT_EQ(Row(4)[7], "   -90.00000");
            } else {
                // Atom 3 is now bonded to atom 1, across the diagonal of the square, instead of to
                // atom 2 at 1.5.
                EXPECT_EQ(Row(3)[3], "   2.12132");
            }
        } else {
            EXPECT_EQ(MessagesSince(seen), std::vector<std::string>{"Invalid connectivity for the Z-matrix."});
            EXPECT_EQ(Row(c.row)[3], "9.9");  // the user's cells stay
            EXPECT_EQ(Row(1), before[1]);
        }
        form.reset();
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(ZMatrixScan, ApplyWithOneCoordinateWritesSurfAndIfreez) {
    ExampleWater();
    ZMatrixScanForm& z = OpenScan();
    ControlModel& m = z.Controls;
    // With three atoms, coordinate 3 is the angle of row 3, after the two bonds. Its number
    // returns below in VECT1(3), in Memo1 and in IFREEZ(1)=3.
    m.UserSelectItem("ComboBox3", m.IndexOfItem("ComboBox3", "3"));
    m.UserSelectItem("ComboBox1", m.IndexOfItem("ComboBox1", "10"));
    m.UserSetText("Edit2", "2.0");
    m.UserSetText("Edit4", "-10.0");
    m.UserClick("Button2");
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(jobs.ZMatrixApplied);
    EXPECT_EQ(jobs.SurfGroupLines.Lines(),
              (std::vector<std::string>{" $SURF NDISP1=10 DISP1=2.0 VECT1(3)=1 ORIG1=-10.0", " $END"}));
    EXPECT_EQ(jobs.ZMatrixNzvar, "3");
    ASSERT_EQ(jobs.ZMatrixLines.Count(), 3);
    EXPECT_EQ(jobs.ZMatrixLines[0], "  O  ");
    EXPECT_EQ(jobs.ZMatrixLines[1].substr(0, 11), "  H       1");
    EXPECT_EQ(jobs.ZMatrixLines[1].size(), 26u);
    const ControlModel& o = f->Controls;
    EXPECT_EQ(o.Text("ComboBox4"), "RSURFACE");
    EXPECT_TRUE(o.Checked("CheckBox6"));
    EXPECT_EQ(o.Text("ComboBox19"), "GDIIS");
    EXPECT_EQ(Items(o, "Memo1"), "3");
    EXPECT_TRUE(o.Enabled("Button1"));
    // The next input is a Z-matrix scan with the coordinate frozen.
    const std::vector<std::string> input = LinesOf(Run(true));
    // Looks for a piece anywhere in a line, so the checks don't depend on where the writer puts a
    // group or what else shares its line.
    auto has = [&](const std::string& piece) {
        for (const std::string& line : input)
            if (line.find(piece) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("COORD=ZMT NZVAR=3"));
    EXPECT_TRUE(has(" $SURF NDISP1=10 DISP1=2.0 VECT1(3)=1 ORIG1=-10.0"));
    EXPECT_TRUE(has("IFREEZ(1)=3"));
    EXPECT_TRUE(has("  O  "));
}

TEST_F(ZMatrixScan, ApplyChecksTheScanInOrder) {
    struct Case {
        const char* name;
        bool var1, second, var2, disp2, disp1;
        const char* message;
    };
    // Each failing case leaves out one item that is needed. In the last of them the second
    // coordinate is off, so its missing variable and step raise no message.
    const std::vector<Case> cases = {
        {"no Var_1", false, false, false, false, true, "Set the 1st internal coordinate as variable."},
        {"no Var_2", true, true, false, true, true, "Set the 2nd internal coordinate as variable."},
        {"no DISP2", true, true, true, false, true, "Set DISP2 (step size for the 2nd coordinate)."},
        {"no DISP1 after the second passed", true, true, true, true, false,
         "Set DISP1 (step size for the 1st coordinate)."},
        {"no DISP1", true, false, false, false, false, "Set DISP1 (step size for the 1st coordinate)."},
        {"two coordinates", true, true, true, true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Square();
        ControlModel& m = OpenScan().Controls;
        const size_t seen = Messages().size();
        if (c.var1) m.UserSelectItem("ComboBox3", 0);
        if (c.second) m.UserClick("CheckBox2");
        EXPECT_EQ(m.Enabled("ComboBox4"), c.second);
        // List index 5 is coordinate 6, which gives VECT2(6) below.
        if (c.var2) m.UserSelectItem("ComboBox4", 5);
        if (c.disp2) m.UserSetText("Edit3", "5.0");
        // The leading blank is kept on purpose: it passes the check and appears unchanged in the
        // group as "DISP1= 0.1".
        if (c.disp1) m.UserSetText("Edit2", " 0.1");
        // A step made of blanks counts as not set, which is what the "no DISP2" case relies on.
        m.UserSetText("Edit3", c.disp2 ? "5.0" : "  ");
        EXPECT_EQ(form->Button2Click(), c.message == nullptr);
        EXPECT_EQ(jobs.ZMatrixLines.Count(), 4);  // the lines are rebuilt whatever the checks say
        if (c.message) {
            EXPECT_EQ(MessagesSince(seen), std::vector<std::string>{c.message});
            EXPECT_FALSE(jobs.ZMatrixApplied);
            EXPECT_TRUE(jobs.SurfGroupLines.Empty());
            EXPECT_EQ(f->Controls.Text("ComboBox19"), "QA");
        } else {
            // The test sets neither the number of steps nor the origins, so the 3 and 0 here are
            // the window's own starting values.
            EXPECT_EQ(jobs.SurfGroupLines.Lines(),
                      (std::vector<std::string>{" $SURF NDISP1=3 DISP1= 0.1 VECT1(1)=1 ORIG1=0",
                                                "       NDISP2=3 DISP2=5.0 VECT2(6)=1 ORIG2=0", " $END"}));
            EXPECT_EQ(Items(f->Controls, "Memo1"), "1,6");
            EXPECT_EQ(m.Text("Label12"), "IFREEZ, VECT1 and VECT2 arrays are automatically set.");
        }
        form.reset();
        FormClose(*f);
        ReleaseGamessOptions(jobs);
    }
}

TEST_F(ZMatrixScan, ACellThatHoldsNoNumberStopsApply) {
    Square();
    ControlModel& m = OpenScan().Controls;
    m.UserSelectItem("ComboBox3", 0);
    m.UserSetText("Edit2", "0.1");
    // Unlike a missing step, which still leaves the rebuilt lines behind, a cell that can't be
    // read as a number stops Apply with no Z-matrix lines stored.
    Edit(5, 4, "ninety");
    EXPECT_FALSE(form->Button2Click());
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid connectivity for the Z-matrix."});
    EXPECT_FALSE(jobs.ZMatrixApplied);
    EXPECT_TRUE(jobs.ZMatrixLines.Empty());
}

TEST_F(ZMatrixScan, ATwoAtomModelHasOneBond) {
    Model({{"H", 0, 0, 0}, {"H", 0, 0, 0.74}});
    ZMatrixScanForm& z = OpenScan();
    EXPECT_EQ(z.Grid.size(), 3u);
    EXPECT_EQ(Row(2)[3], "   0.74000");
    // Two atoms have one internal coordinate, their distance, where 3N - 6 would give 0. It is
    // already selected, so Apply works without a choice, and a second coordinate can't be switched
    // on.
    EXPECT_EQ(Items(z.Controls, "ComboBox3"), "1");
    EXPECT_EQ(z.Controls.Text("ComboBox3"), "1");
    EXPECT_FALSE(z.Controls.Enabled("CheckBox2"));
    z.Controls.UserSetText("Edit2", "0.05");
    EXPECT_TRUE(z.Button2Click());
    EXPECT_EQ(jobs.ZMatrixNzvar, "1");
    Edit(3, 2, "0.8");
    z.Controls.UserClick("Button1");  // there is no connectivity to redefine
    EXPECT_EQ(Messages(), std::vector<std::string>{"Invalid connectivity for the Z-matrix."});
}

TEST_F(ZMatrixScan, AnAppliedZMatrixComesBackAndCancelDropsIt) {
    Square();
    OpenScan();
    // The changed length tells the two sources apart: 1.6 can come back only from the applied
    // lines, while a Z-matrix built from the coordinates gives 1.5.
    Edit(3, 4, "1.6");
    form->Controls.UserSelectItem("ComboBox3", 0);
    form->Controls.UserSetText("Edit2", "0.1");
    ASSERT_TRUE(form->Button2Click());
    form->FormClose();
    EXPECT_FALSE(jobs.ZMatrixApplied);  // closing ends the scan of the input
    EXPECT_TRUE(f->Controls.Enabled("Button5"));
    EXPECT_FALSE(showAtomNumber);
    EXPECT_FALSE(w.session.ZMatrixMode);
    // Closing cleared the applied flag but kept the Z-matrix lines, and the new form fills its
    // grid from them. That is why the length now shows eight decimals and no padding.
    form = std::make_unique<ZMatrixScanForm>(ZMatrixScanEnv{*f, selAtoms});
    EXPECT_EQ(Row(4)[3], "1.60000000");
    EXPECT_EQ(Row(4)[6], "1");
    EXPECT_EQ(Row(1)[2], " ");
    // Cancel drops the stored lines too, so the next form has to build its grid from the
    // coordinates again.
    form->Controls.UserClick("Button3");
    EXPECT_TRUE(form->Closed);
    EXPECT_TRUE(jobs.ZMatrixLines.Empty());
    EXPECT_TRUE(jobs.SurfGroupLines.Empty());
    EXPECT_EQ(f->Controls.Text("ComboBox4"), "OPTIMIZE");
    EXPECT_FALSE(f->Controls.Checked("CheckBox6"));
    EXPECT_EQ(form->Controls.ItemIndex("ComboBox3"), -1);
    EXPECT_EQ(form->Controls.Text("Edit4"), "0");
    form = std::make_unique<ZMatrixScanForm>(ZMatrixScanEnv{*f, selAtoms});
    EXPECT_EQ(Row(4)[3], "   1.50000");  // built anew
}

}  // namespace
}  // namespace vexel::test
