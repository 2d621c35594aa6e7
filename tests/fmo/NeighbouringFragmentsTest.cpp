// The neighbouring-fragment finder: the search on rounded distances, its rows and marks, the
// finder's control rules, the viewer's snapshot and the PDB export, on small models and on the
// crambin and 5awl inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "fmo/FmoInputParser.h"
#include "fmo/FmoState.h"
#include "fmo/NeighbouringFragments.h"
#include "fmo/NeighbouringFragmentsFinder.h"
#include "fmo/NeighbouringFragmentsSnapshot.h"
#include "model/ConRecColumns.h"
#include "model/OpenByKind.h"
#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/StringList.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

struct P {
    double x = 0, y = 0, z = 0;
};

// Builds small models by hand and searches them, either directly through Find or through the
// controls of a Finder. Atoms comes first, because it clears the tables that Column appends to.
// Fragments lists atoms by their 1-based position in the model, while Column names them by serial;
// the two agree only while the serials are left at 1 to n.
class NeighbouringFragments : public InOwnFolder {
protected:
    // Atoms at the given points, serials 1..n, symbol "C"; no bonds.
    void Atoms(const std::vector<P>& points, std::vector<int32_t> serials = {}) {
        // Replaces the atoms and drops the old CONECT columns and bonds, so a test may call this
        // again for a new model. FMO_Frag and NumFrag keep their old values, and a test that needs
        // them changed must do so itself.
        Molecule& mol = w.mol;
        const size_t n = points.size();
        mol.MaxAtmNum = static_cast<int32_t>(n);
        mol.AtomX.clear();
        mol.AtomY.clear();
        mol.AtomZ.clear();
        for (const P& p : points) {
            mol.AtomX.push_back(p.x);
            mol.AtomY.push_back(p.y);
            mol.AtomZ.push_back(p.z);
        }
        if (serials.empty())
            for (size_t i = 0; i < n; ++i) serials.push_back(static_cast<int32_t>(i + 1));
        mol.AtomSerial = serials;
        mol.AtomSymbol.assign(n, "C");
        mol.AtomRadius.assign(n, 0.3);
        mol.AtomColor.assign(n, nullptr);
        mol.FP_Mark.assign(n, "");
        // Row 0 holds the atom's own serial and rows 1 to 8 its partners.
        mol.ConRec.assign(9, {});
        mol.BondList.assign(2, {});
        mol.BondAngles.assign(2, {});
        mol.BondLength.clear();
        mol.BondCount = 0;
        // The save dialog's suggested name starts from this file name, hence "prot" in the save
        // tests.
        mol.CurrentFileName = TempDir() + "/prot.pdb";
        mol.CurrentFileDir = TempDir();
    }
    // A CONECT column: the atom's serial and its partners.
    void Column(int32_t serial, std::vector<int32_t> partners) {
        // Unused partner places are filled with 0 so that the nine rows stay equally long;
        // partners after the eighth are dropped. The index is rebuilt after each column because it
        // has to cover the one just added.
        w.mol.ConRec[0].push_back(serial);
        for (size_t r = 1; r <= 8; ++r) w.mol.ConRec[r].push_back(r <= partners.size() ? partners[r - 1] : 0);
        IndexConRecColumns(w.mol);
    }
    void Bond(int32_t a, int32_t b) {
        w.mol.BondList[0].push_back(a);
        w.mol.BondList[1].push_back(b);
        w.mol.BondAngles[0].push_back(0);
        w.mol.BondAngles[1].push_back(0);
        w.mol.BondLength.push_back(1);
        w.mol.BondCount = static_cast<int32_t>(w.mol.BondLength.size());
        w.mol.MaxBond = w.mol.BondCount;
    }
    void Fragments(std::vector<std::vector<int32_t>> members) {
        // The count is taken before the move, which leaves the list without its contents.
        w.session.NumFrag = static_cast<int>(members.size());
        w.mol.FMO_Frag = std::move(members);
    }
    // The reference is passed as text, as the finder's box holds it, and the default bounds are
    // those the finder opens with.
    NeighbouringFragmentsResult Find(const std::string& ref, double minD = 2.5, double maxD = 4.0, bool between = true) {
        return FindNeighbouringFragments(w.mol, w.session.NumFrag, {ref, minD, maxD, between});
    }
    // Row numbers start at 1. A row holds its own number, the reference atom, the other atom, that
    // atom's fragment and the distance as text.
    std::vector<std::array<std::string, 5>> Rows(const NeighbouringFragmentsResult& r) {
        std::vector<std::array<std::string, 5>> rows;
        for (int64_t k = 1; k <= r.RowCount; ++k) rows.push_back(NFRow(r, k));
        return rows;
    }
    // Call this after Atoms and Fragments, since the reference list is filled from the fragments
    // present when the form opens. The finder works on the fixture's own objects, so a test can
    // change w.mol or read fmo.NFMem afterwards.
    std::unique_ptr<NeighbouringFragmentsFinder> Finder() {
        auto f = std::make_unique<NeighbouringFragmentsFinder>(NeighbouringFragmentsEnv{
            .mol = w.mol, .session = w.session, .NFMem = fmo.NFMem, .menu = w.menu, .log = w.log, .prompts = w.prompts,
            .RepaintViewer = [this] { ++repaints; }});
        Form137Create(*f);
        Form137Opened(*f);
        return f;
    }
    // Two one-atom fragments 3 A apart, bonded, found by a search from the first.
    std::unique_ptr<NeighbouringFragmentsFinder> TwoFragmentsSearched() {
        // Serials 5 and 9 differ from positions 1 and 2, which lets the save tests tell a kept
        // serial from a renumbered one.
        Atoms({{0, 0, 0}, {3, 0, 0}}, {5, 9});
        Column(5, {9});
        Column(9, {5});
        Fragments({{1}, {2}});
        auto f = Finder();
        f->Controls.UserClick("Button1");
        return f;
    }

    ModelWorld w;
    FmoState fmo;
    int repaints = 0;
};

// ---- Rounding and bounds ----

TEST(NeighbouringFragmentsRounding, RoundsExactlyAsTheFormatDoes) {
    // The fixed seed makes a failing value come up again on the next run.
    std::mt19937_64 rng(57);
    std::uniform_real_distribution<double> any(0, 60);
    // A decimal such as 2.0005 has no exact double, so the format rounds it to the side on which
    // the stored value happens to lie. Scaling by 1000 and rounding can lose that difference.
    std::vector<double> values = {2.5004, 2.5005, 2.0005, 1.0005, 3.9995, 0.0005, 12.3455, 199.9995};
    for (int k = 0; k < 200000; ++k) values.push_back(any(rng));
    // Values a hair either side of every tie between 0 and 10.
    for (int t = 0; t < 10000; ++t) {
        // For t = 2000 the tie is 2.0005, and nextafter gives the closest doubles below and above
        // it. The last tie is 9.9995.
        const double tie = (t + 0.5) / 1000;
        values.push_back(std::nextafter(tie, 0.0));
        values.push_back(tie);
        values.push_back(std::nextafter(tie, 100.0));
    }
    for (double v : values) {
        // Printing and reading back gives the reference value. The comparison is exact because a
        // result one bit away could fall on the other side of a strict bound.
        char buf[64];
        std::snprintf(buf, sizeof buf, "%8.3f", v);
        ASSERT_EQ(RoundAsFormat3(v), std::strtod(buf, nullptr)) << v;
    }
}

TEST_F(NeighbouringFragments, BoundsAreStrictOnTheRoundedDistance) {
    // The distance is rounded to three decimals before it is compared. 2.5004 becomes 2.500, which
    // is not above 2.5, while 2.5006 becomes 2.501 and passes; 3.9996 becomes 4.000 and fails the
    // upper bound. Without "between" the upper bound is ignored, so 150 passes. Reversed bounds
    // leave an empty window.
    struct Case {
        double d, minD, maxD;
        bool between, found;
    } cases[] = {
        {2.500, 2.5, 4.0, true, false}, {4.000, 2.5, 4.0, true, false}, {2.501, 2.5, 4.0, true, true},
        {3.999, 2.5, 4.0, true, true},  {2.5004, 2.5, 4.0, true, false}, {2.5006, 2.5, 4.0, true, true},
        {3.9996, 2.5, 4.0, true, false}, {2.5004, 2.5, 4.0, false, false}, {2.5006, 2.5, 4.0, false, true},
        {150.0, 2.5, 4.0, false, true}, {150.0, 2.5, 200.0, true, true},  {3.0, 4.0, 2.5, true, false},
    };
    for (const Case& c : cases) {
        Atoms({{0, 0, 0}, {c.d, 0, 0}});
        Fragments({{1}, {2}});
        const NeighbouringFragmentsResult r = Find("1", c.minD, c.maxD, c.between);
        ASSERT_TRUE(r.Ran);
        EXPECT_EQ(r.NearFrag == std::vector<int32_t>{2}, c.found) << c.d << " " << c.minD << "-" << c.maxD << " " << c.between;
        EXPECT_EQ(r.RowCount, c.found ? 1 : 0);
    }
}

TEST_F(NeighbouringFragments, FoundFragmentsAscendWithRowsRepeatedForLaterReferenceAtoms) {
    // Reference atoms 1 and 2 far apart; fragments 9 and 10 near atom 1, fragment 2 near atom 2
    // only, the others far from both.
    std::vector<P> pts = {{0, 0, 0}, {100, 0, 0}};
    std::vector<std::vector<int32_t>> frags = {{1, 2}};
    // Each fragment adds two atoms, so fragment f holds atoms 2f-1 and 2f; fragment 9 has 17 and
    // 18. Fragment 5 lands on x = 100, at distance 0 from reference atom 2, and stays out because
    // 0 is below the lower bound.
    for (int f = 2; f <= 10; ++f) {
        const double x = f == 2 ? 103 : (f >= 9 ? 3.0 + 0.1 * (f - 9) : 50.0 + 10 * f);
        pts.push_back({x, 0, 0});
        // This second atom is at least 20 from both reference atoms and cannot bring its fragment
        // in, but it gets rows once the first atom has: the root of 3² + 20² is 20.224.
        pts.push_back({x, 20, 0});
        frags.push_back({static_cast<int32_t>(pts.size() - 1), static_cast<int32_t>(pts.size())});
    }
    Atoms(pts);
    Fragments(frags);
    const NeighbouringFragmentsResult r = Find("1");
    EXPECT_EQ(r.NearFrag, (std::vector<int32_t>{2, 9, 10}));
    using Row = std::array<std::string, 5>;
    // Rows run by reference atom, then by fragment. Atom 1 finds 9 and 10. Atom 2 adds fragment 2
    // and lists 9 and 10 again, although they are 97 away from it. Fragment 2 gets no rows under
    // atom 1, which did not find it, so there are 4 + 6 rows.
    const std::vector<Row> expected = {
        {"1", "1", "17", "9", "3"},    {"2", "1", "18", "9", "20.224"},  {"3", "1", "19", "10", "3.1"},
        {"4", "1", "20", "10", "20.239"}, {"5", "2", "3", "2", "3"},        {"6", "2", "4", "2", "20.224"},
        {"7", "2", "17", "9", "97"},   {"8", "2", "18", "9", "99.04"},  {"9", "2", "19", "10", "96.9"},
        {"10", "2", "20", "10", "98.942"},
    };
    EXPECT_EQ(Rows(r), expected);
    // A row number past RowCount gives five empty texts.
    EXPECT_EQ(NFRow(r, 11), Row{});
    std::vector<uint8_t> marks;
    // The marks cover the reference atoms and whole found fragments, so atom 4 is marked although
    // it lies outside the window.
    MarkNFMem(r, w.mol.MaxAtmNum, marks);
    std::vector<int32_t> marked;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i]) marked.push_back(static_cast<int32_t>(i + 1));
    EXPECT_EQ(marked, (std::vector<int32_t>{1, 2, 3, 4, 17, 18, 19, 20}));
}

TEST_F(NeighbouringFragments, CloseAtomsOfOneReferenceAtomDoNotHideTheWindowOfAnother) {
    // Atom 3 is 1.5 from reference atom 1 (below the window) and 3.0 from reference atom 2.
    Atoms({{0, 0, 0}, {-1.5, 0, 0}, {1.5, 0, 0}});
    Fragments({{1, 2}, {3}});
    // The window is judged for each reference atom separately. The 1.5 rules fragment 2 out for
    // atom 1 only, and the 3.0 from atom 2 brings it in.
    EXPECT_EQ(Find("1").NearFrag, std::vector<int32_t>{2});
}

TEST_F(NeighbouringFragments, NothingIsFoundWithOneFragmentOrEmptyOnes) {
    Atoms({{0, 0, 0}, {3, 0, 0}});
    Fragments({{1, 2}});
    // With a lower bound of 0.1 and no upper one almost any pair would pass. Atoms 1 and 2 are 3
    // apart but share the reference fragment, which is not compared with itself.
    NeighbouringFragmentsResult r = Find("1", 0.1, 4.0, false);
    EXPECT_TRUE(r.Ran);
    EXPECT_TRUE(r.NearFrag.empty());
    EXPECT_EQ(r.RowCount, 0);
    // The marks start too long and all set. MarkNFMem must cut them to the atom count and clear
    // them, and with nothing found even the reference atoms stay unmarked.
    std::vector<uint8_t> marks = {1, 1, 1};
    MarkNFMem(r, 2, marks);
    EXPECT_EQ(marks, (std::vector<uint8_t>{0, 0}));
    // An empty fragment and members the model does not have are never found.
    Fragments({{1}, {}, {2, 77, -3}});
    r = Find("1", 0.1, 4.0, false);
    // Atom 2 alone brings the fragment in, while 77 and -3 are passed over and add no rows. The
    // empty fragment still takes number 2, so the one found is 3.
    EXPECT_EQ(r.NearFrag, std::vector<int32_t>{3});
    EXPECT_EQ(r.RowCount, 1);
}

TEST_F(NeighbouringFragments, WithoutInBetweenEveryFragmentBeyondTheLowerBoundIsFound) {
    std::vector<P> pts;
    std::vector<std::vector<int32_t>> frags;
    // Fragment f + 1 is a column of three atoms at x = f, with y from 0 to 2. Neighbouring columns
    // are therefore exactly 1.0 apart, which is the lower bound used below.
    for (int f = 0; f < 50; ++f) {
        frags.push_back({});
        for (int k = 0; k < 3; ++k) {
            pts.push_back({1.0 * f, 1.0 * k, 0});
            frags.back().push_back(static_cast<int32_t>(pts.size()));
        }
    }
    Atoms(pts);
    Fragments(frags);
    // Fragment 2 lies 1.0 from reference atoms: it is excluded for all three; the rest pass.
    const NeighbouringFragmentsResult r = Find("1", 1.0, 4.0, false);
    std::vector<int32_t> expected;
    for (int f = 3; f <= 50; ++f) expected.push_back(f);
    // Fragment 2 also has atoms 1.414 from a reference atom, above the bound. It stays out because
    // each reference atom has one of its atoms at exactly 1.0, so the nearest atom decides.
    EXPECT_EQ(r.NearFrag, expected);
    // Three reference atoms, 48 fragments and three atoms in each make 432 rows.
    EXPECT_EQ(r.RowCount, 3 * 48 * 3);
    EXPECT_EQ(r.Blocks.size(), 3u * 48u);  // compact: one block per reference atom and fragment
}

TEST_F(NeighbouringFragments, ReferenceOutsideTheFragmentsInForceIsRefused) {
    Atoms({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    Fragments({{1}, {2}, {3}});
    // Numbers outside 1 to 3 and texts that are not whole numbers get the same message, and the
    // search does not run. Blanks around a valid number are accepted.
    for (const char* text : {"", "0", "4", "x", "1.5", "-1"}) {
        const NeighbouringFragmentsResult r = Find(text);
        EXPECT_FALSE(r.Ran) << text;
        EXPECT_EQ(r.Problem, "Reference FMO Fragment # must be a whole number from 1 to 3.") << text;
    }
    EXPECT_TRUE(Find(" 3 ").Ran);
    // After a load NumFrag is 0 and FMO_Frag empty, whatever the list still offers.
    w.session.NumFrag = 0;
    w.mol.FMO_Frag.clear();
    // With no fragments at all this message comes instead of the range message, which would have
    // no range to name.
    EXPECT_EQ(Find("2").Problem, "No FMO fragment");
    // NumFrag beyond the lists counts only the lists.
    Fragments({{1}, {2}});
    w.session.NumFrag = 5;
    // The reference is checked against the two lists that exist, not against NumFrag, so 3 cannot
    // reach past the end of FMO_Frag.
    EXPECT_FALSE(Find("3").Ran);
}

// ---- The finder's rules ----

TEST_F(NeighbouringFragments, ScrollBarsShowTheBoundsAndLongRangeBringsThemBack) {
    Atoms({{0, 0, 0}});
    Fragments({{1}});
    auto f = Finder();
    ControlModel& m = f->Controls;
    EXPECT_EQ(m.Text("Edit1"), "2.5");
    EXPECT_EQ(m.Text("Edit2"), "4.0");
    EXPECT_FALSE(w.menu.FindNeighboringFragments1.Enabled);
    // A bar position is a tenth of an Angstrom, so 123 shows as 12.3. Position 900 is held at 500,
    // which shows 50. The text written from a position has no trailing zero: 40 gives "4", where
    // the form opened with "4.0".
    struct Case {
        const char* bar;
        int position;
        const char* edit;
        const char* text;
    } cases[] = {{"ScrollBar2", 41, "Edit2", "4.1"}, {"ScrollBar2", 40, "Edit2", "4"}, {"ScrollBar1", 123, "Edit1", "12.3"},
                 {"ScrollBar1", 1, "Edit1", "0.1"},  {"ScrollBar1", 900, "Edit1", "50"}};
    for (const Case& c : cases) {
        m.UserSetPosition(c.bar, c.position);
        EXPECT_EQ(m.Text(c.edit), c.text) << c.bar << " " << c.position;
    }
    m.UserClick("CheckBox5");  // Long Range
    // Long Range lets the bars go past 500, so 1200 gives 120.0. Switching it off must bring both
    // the bounds and their texts back to 50, or a search would use a distance the bars can no
    // longer show.
    m.UserSetPosition("ScrollBar1", 1200);
    m.UserSetPosition("ScrollBar2", 1500);
    EXPECT_DOUBLE_EQ(f->MinD, 120.0);
    m.UserClick("CheckBox5");
    EXPECT_EQ(m.Text("Edit1"), "50");
    EXPECT_EQ(m.Text("Edit2"), "50");
    EXPECT_DOUBLE_EQ(f->MinD, 50.0);
    EXPECT_DOUBLE_EQ(f->MaxD, 50.0);
    // The upper bound's controls follow "in between"; the bound keeps its value.
    m.UserClick("CheckBox3");
    EXPECT_FALSE(m.Enabled("ScrollBar2"));
    EXPECT_FALSE(m.Enabled("Edit2"));
    EXPECT_FALSE(m.Enabled("Label7"));
    EXPECT_DOUBLE_EQ(f->MaxD, 50.0);
    m.UserClick("CheckBox3");
    EXPECT_TRUE(m.Enabled("ScrollBar2"));
}

TEST_F(NeighbouringFragments, FindFillsTheListsAndTheSaveFollowsTheInputs) {
    Atoms({{0, 0, 0}, {3, 0, 0}, {0, 3.2, 0}, {40, 0, 0}});
    Fragments({{1}, {2}, {3}, {4}});
    auto f = Finder();
    ControlModel& m = f->Controls;
    EXPECT_EQ(m.ItemCount("ComboBox1"), 4);
    EXPECT_EQ(m.Text("ComboBox1"), "1");
    m.UserClick("Button1");
    EXPECT_EQ(f->Result.NearFrag, (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(m.ItemCount("ComboBox2"), 2);
    EXPECT_EQ(m.Text("ComboBox2"), "2");
    // neig is the place in the found list, counted from 1, not a fragment number: here place 1 is
    // fragment 2.
    EXPECT_EQ(f->neig, 1);
    // The grid has one row more than the result, so two rows give 3. An empty result keeps one
    // blank row and gives 2.
    EXPECT_EQ(f->GridRows, 3);
    EXPECT_TRUE(m.Enabled("Button1"));
    EXPECT_TRUE(m.Enabled("Button2"));
    EXPECT_TRUE(m.Enabled("Button4"));
    EXPECT_EQ(fmo.NFMem, (std::vector<uint8_t>{1, 1, 1, 0}));
    // The snapshot takes in the three marked atoms only. InNeighbour below runs over those three
    // and not over the model's four.
    EXPECT_EQ(f->Shot.Atom.size(), 3u);
    // The neighbour follows the list; a text naming no found fragment changes nothing.
    m.UserSelectItem("ComboBox2", 1);
    EXPECT_EQ(f->neig, 2);
    EXPECT_EQ(f->Shot.InNeighbour, (std::vector<uint8_t>{0, 0, 1}));
    // Fragment 4 exists but was not found, 1 is the reference, and the other two name no fragment.
    for (const char* text : {"4", "1", "x", "99"}) {
        m.UserSetText("ComboBox2", text);
        EXPECT_EQ(f->neig, 2) << text;
    }
    // Another reference or lower bound disables the save until the next search; the upper bound
    // does not.
    m.UserSetPosition("ScrollBar2", 45);
    EXPECT_TRUE(m.Enabled("Button4"));
    // Item 3 is fragment 4, whose atom is at least 37 from the others, so the next search finds
    // nothing. That search still enables the save again.
    m.UserSelectItem("ComboBox1", 3);
    EXPECT_FALSE(m.Enabled("Button4"));
    m.UserClick("Button1");
    EXPECT_TRUE(m.Enabled("Button4"));
    m.UserSetPosition("ScrollBar1", 24);
    EXPECT_FALSE(m.Enabled("Button4"));
    // Nothing found: one empty row, no neighbour, nothing marked; the viewer button stays.
    EXPECT_TRUE(f->Result.NearFrag.empty());
    EXPECT_EQ(f->GridRows, 2);
    EXPECT_EQ(m.ItemCount("ComboBox2"), 0);
    EXPECT_TRUE(m.Enabled("Button2"));
    EXPECT_EQ(fmo.NFMem, (std::vector<uint8_t>{0, 0, 0, 0}));
}

TEST_F(NeighbouringFragments, AfterALoadTheOldReferenceIsRefusedAndFindStaysUsable) {
    Atoms({{0, 0, 0}, {3, 0, 0}});
    Fragments({{1}, {2}});
    auto f = Finder();
    ControlModel& m = f->Controls;
    m.UserSelectItem("ComboBox1", 1);
    // These steps leave the state a load leaves: new atoms and no fragments, while the list still
    // offers reference 2 from the old model.
    Atoms({{0, 0, 0}});
    w.mol.FMO_Frag.clear();
    w.session.NumFrag = 0;
    m.UserClick("Button1");
    EXPECT_EQ(w.prompts.Messages(), std::vector<std::string>{"No FMO fragment"});
    // The search stopped at the message, yet its button must be usable again for the next
    // definition.
    EXPECT_TRUE(m.Enabled("Button1"));
    EXPECT_FALSE(f->Result.Ran);
    // A new definition refills the list and clears what was found.
    Atoms({{0, 0, 0}, {3, 0, 0}, {6, 0, 0}});
    Fragments({{1}, {2}, {3}});
    m.UserClick("Button1");
    ASSERT_TRUE(f->Result.Ran);
    // Without this reset the finder would keep a result and a snapshot whose atom and fragment
    // numbers belong to the old definition.
    ResetNFForNewModel(*f);
    EXPECT_EQ(m.ItemCount("ComboBox1"), 3);
    EXPECT_FALSE(f->Result.Ran);
    EXPECT_TRUE(f->Shot.Atom.empty());
    EXPECT_EQ(f->GridRows, 2);
    EXPECT_FALSE(m.Enabled("Button4"));
    Form137Close(*f);
    EXPECT_TRUE(w.menu.FindNeighboringFragments1.Enabled);
}

// ---- Snapshot and export ----

TEST_F(NeighbouringFragments, ExportIsCentredOnTheReferenceBoxWithMarkedPartnersOnly) {
    // Reference 1 = atoms 1, 2; fragment 2 = atom 3 (found); fragment 3 = atom 4 (too far).
    Atoms({{0, 0, 0}, {2, 2, 0}, {5, 2, 0}, {30, 0, 0}});
    // Different symbols show in the expected lines which atom each one came from.
    w.mol.AtomSymbol = {"C", "N", "O", "S"};
    Column(1, {2});
    // Atom 2 is bonded to atom 4, which is not marked. Its CONECT line must leave that partner
    // out, or it would name an atom without a HETATM line.
    Column(2, {1, 3, 4});
    Column(3, {2});
    Column(4, {2});
    Fragments({{1, 2}, {3}, {4}});
    const NeighbouringFragmentsResult r = Find("1");
    std::vector<uint8_t> marks;
    MarkNFMem(r, 4, marks);
    // The order is search, marks, snapshot, export. The centre is the middle of the reference
    // fragment's box, from (0, 0) to (2, 2), hence (1, 1); atom 3 at (5, 2) is written at (4, 1).
    const NeighbouringFragmentsSnapshot s = RefreshNF(w.mol, r, marks);
    EXPECT_DOUBLE_EQ(s.NFViewCenterX, 1);
    EXPECT_DOUBLE_EQ(s.NFViewCenterY, 1);
    // The model may change afterwards: the export reads the snapshot.
    w.mol.AtomX.assign(4, 99);
    TStringList lines;
    std::string problem;
    ASSERT_TRUE(NFPdbLines(s, marks, false, lines, problem)) << problem;
    EXPECT_EQ(lines.Text(LineBreak::LF), "HETATM    1  C                  -1.000  -1.000   0.000\n"
                                         "HETATM    2  N                   1.000   1.000   0.000\n"
                                         "HETATM    3  O                   4.000   1.000   0.000\n"
                                         "CONECT    1    2\n"
                                         "CONECT    2    1    3\n"
                                         "CONECT    3    2\n"
                                         "END\n");
    // "Set Polarizable Buffer" recreates the marks all zero: the export holds END alone.
    const std::vector<uint8_t> cleared(4, 0);
    // The marks passed to the export decide what is written, even with an unchanged snapshot. The
    // lines of the first export are replaced, not added to.
    ASSERT_TRUE(NFPdbLines(s, cleared, false, lines, problem));
    EXPECT_EQ(lines.Text(LineBreak::LF), "END\n");
}

TEST_F(NeighbouringFragments, RenumberingTakesTheSerialsToOneToN) {
    Atoms({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {5, 0, 0}}, {5, 6, 9, 40});
    // Serials 5, 6, 9 and 40 become 1, 2, 3 and 4. Serial 5 has a column without partners and gets
    // a bare CONECT line; serial 6 has no column and gets none. The partners of 40 keep their
    // order, so 9 and 6 are written as 3 and 2.
    Column(5, {});
    Column(9, {40});
    Column(40, {9, 6});
    Fragments({{1, 2}, {3, 4}});
    const NeighbouringFragmentsResult r = Find("1");
    ASSERT_EQ(r.NearFrag, std::vector<int32_t>{2});
    std::vector<uint8_t> marks;
    MarkNFMem(r, 4, marks);
    const NeighbouringFragmentsSnapshot s = RefreshNF(w.mol, r, marks);
    TStringList lines;
    std::string problem;
    ASSERT_TRUE(NFPdbLines(s, marks, true, lines, problem)) << problem;
    EXPECT_EQ(lines.Text(LineBreak::LF), "HETATM    1  C                  -0.500   0.000   0.000\n"
                                         "HETATM    2  C                   0.500   0.000   0.000\n"
                                         "HETATM    3  C                   3.500   0.000   0.000\n"
                                         "HETATM    4  C                   4.500   0.000   0.000\n"
                                         "CONECT    1\n"
                                         "CONECT    3    4\n"
                                         "CONECT    4    3    2\n"
                                         "END\n");
}

TEST_F(NeighbouringFragments, OneAtomModelsAndNothingFoundWriteAsDescribed) {
    Atoms({{0, 0, 0}});
    Column(1, {});
    Fragments({{1}});
    NeighbouringFragmentsResult r = Find("1");
    std::vector<uint8_t> marks;
    MarkNFMem(r, 1, marks);
    TStringList lines;
    std::string problem;
    ASSERT_TRUE(NFPdbLines(RefreshNF(w.mol, r, marks), marks, false, lines, problem));
    EXPECT_EQ(lines.Text(LineBreak::LF), "END\n");
    // A one-atom model marked by hand: its HETATM line and no CONECT line.
    marks = {1};
    // In a larger model an empty column gives a bare CONECT line; a model of one atom leaves even
    // that out.
    ASSERT_TRUE(NFPdbLines(RefreshNF(w.mol, r, marks), marks, false, lines, problem));
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines[1], "END");
}

TEST_F(NeighbouringFragments, ValuesTooWideForTheirColumnsRefuseTheFileAfterRenumbering) {
    // A PDB serial has five columns and 100000 needs six. Renumbering turns the two serials into 1
    // and 2, which fit.
    Atoms({{0, 0, 0}, {3, 0, 0}}, {100000, 100001});
    Fragments({{1}, {2}});
    const NeighbouringFragmentsResult r = Find("1");
    std::vector<uint8_t> marks;
    MarkNFMem(r, 2, marks);
    NeighbouringFragmentsSnapshot s = RefreshNF(w.mol, r, marks);
    TStringList lines;
    std::string problem;
    EXPECT_FALSE(NFPdbLines(s, marks, false, lines, problem));
    EXPECT_NE(problem.find("does not fit the columns of a PDB file"), std::string::npos) << problem;
    // A refused export leaves no lines behind, so a partial file cannot be written from them.
    EXPECT_EQ(lines.Count(), 0);
    // Renumbered, the serials fit.
    EXPECT_TRUE(NFPdbLines(s, marks, true, lines, problem)) << problem;
    // The centre is at 0, so this would be written as 12345.000, nine characters in a field of
    // eight. Renumbering does not help with a coordinate.
    s.X[1] = 12345.0;
    EXPECT_FALSE(NFPdbLines(s, marks, true, lines, problem));
    EXPECT_NE(problem.find("coordinate"), std::string::npos) << problem;
}

TEST(NeighbouringFragmentsNames, SuggestedNamesCarryTheBoxTextsSafely) {
    // The name takes the box texts as they stand, so "4.0" and "4" give different names. Slashes,
    // tabs and line breaks become underscores, which keeps the name free of folders: "../../etc/x"
    // turns into ".._.._etc_x". Without "between" only the lower bound appears.
    struct Case {
        const char *ref, *lo, *hi;
        bool between;
        const char* name;
    } cases[] = {
        {"12", "2.5", "4.0", true, "lysozyme_NF(ref_12)_2.5-4.0A"},
        {"12", "2.5", "4.0", false, "lysozyme_NF(ref_12)-2.5A"},
        {"10", "2.5", "4", true, "lysozyme_NF(ref_10)_2.5-4A"},
        {"../../etc/x", "2.5", "4\n0", true, "lysozyme_NF(ref_.._.._etc_x)_2.5-4_0A"},
        {"1\t", "/", "4.0", false, "lysozyme_NF(ref_1_)-_A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NFSuggestedName("/data/lysozyme.pdb", c.ref, c.lo, c.hi, c.between), c.name);
}

TEST_F(NeighbouringFragments, SaveAsksBeforeOverwritingAndWritesTheWholeFile) {
    auto f = TwoFragmentsSearched();
    ControlModel& m = f->Controls;
    const std::string out = TempDir() + "/nf.pdb";
    WriteTempFile(out, "old\n");
    // Answers are used in the order the questions come: first the file name, then whether to
    // overwrite. After No the file must still hold its single old line.
    w.prompts.AnswerSave(out);
    w.prompts.AnswerNo();
    m.UserClick("Button4");
    ASSERT_EQ(w.prompts.History().front().Options.FileName, "prot_NF(ref_1)_2.5-4.0A");
    EXPECT_EQ(w.prompts.History().front().Text, "Save Neighboring Fragments As PDB");
    EXPECT_EQ(w.prompts.History().back().Text, "nf.pdb already exists. Overwrite?");
    TStringList read;
    read.LoadFromFile(out);
    EXPECT_EQ(read.Count(), 1);
    // This turns renumbering on, so serials 5 and 9 are written as 1 and 2, in the CONECT lines
    // too.
    m.UserClick("CheckBox2");
    w.prompts.AnswerSave(out);
    w.prompts.AnswerYes();
    m.UserClick("Button4");
    read.LoadFromFile(out);
    EXPECT_EQ(read.Text(LineBreak::LF), "HETATM    1  C                   0.000   0.000   0.000\n"
                                        "HETATM    2  C                   3.000   0.000   0.000\n"
                                        "CONECT    1    2\n"
                                        "CONECT    2    1\n"
                                        "END\n");
    EXPECT_TRUE(w.log.Contains("Renumbering HETATM serial numbers..."));
    // The string list splits lines and drops their endings, so the CR LF on disk can only be
    // checked on the raw bytes.
    std::ifstream raw(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(raw)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("END\r\n"), std::string::npos);
}

// The suggested name holds a dot ("4.0A") but no extension: the file is saved as ".pdb", the
// extension the PDB dialog and a drop open by.
TEST_F(NeighbouringFragments, SuggestedNameIsSavedWithThePdbExtension) {
    auto f = TwoFragmentsSearched();
    ControlModel& m = f->Controls;
    const std::string suggested = TempDir() + "/prot_NF(ref_1)_2.5-4.0A";
    w.prompts.AnswerSave(suggested);
    m.UserClick("Button4");
    ASSERT_EQ(w.prompts.History().front().Options.FileName, ExtractFileName(suggested));
    // Taking what follows the last dot as the extension would see ".0A" here and save the file
    // under the bare name.
    EXPECT_FALSE(FileExists(suggested));
    ASSERT_TRUE(FileExists(suggested + ".pdb"));
    EXPECT_EQ(KindOfExtension(ExtractFileExt(suggested + ".pdb")), FileKind::Pdb);
    TStringList read;
    read.LoadFromFile(suggested + ".pdb");
    ASSERT_GT(read.Count(), 0);
    EXPECT_EQ(read[0].rfind("HETATM", 0), 0u) << read[0];
}

// ---- Real inputs ----

// The fragment of each atom (1-based), from the INDAT lists.
std::map<int32_t, int32_t> FragmentOfAtoms(const Molecule& mol) {
    std::map<int32_t, int32_t> of;
    // emplace keeps the first entry, so an atom listed twice stays with the lower fragment number.
    for (size_t f = 0; f < mol.FMO_Frag.size(); ++f)
        for (int32_t a : mol.FMO_Frag[f]) of.emplace(a, static_cast<int32_t>(f + 1));
    return of;
}

// The $FMOBND pairs of the input, as fragment pairs.
std::set<std::pair<int32_t, int32_t>> BondedFragments(const std::string& path, const Molecule& mol) {
    const std::map<int32_t, int32_t> of = FragmentOfAtoms(mol);
    std::set<std::pair<int32_t, int32_t>> pairs;
    std::ifstream in(path);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("$fmobnd") != std::string::npos) {
            inside = true;
            continue;
        }
        if (!inside) continue;
        if (line.find("$end") != std::string::npos) break;
        std::istringstream s(line);
        int32_t a = 0, b = 0;
        // Lines that do not begin with two whole numbers are passed over.
        if (!(s >> a >> b)) continue;
        // The sign of an atom number is dropped before the lookup. at throws for an atom in no
        // fragment, so a bad list fails the test instead of losing a pair.
        const int32_t fa = of.at(std::abs(a)), fb = of.at(std::abs(b));
        // The smaller number goes first, as in CoreNeighbours, so the two sets can be compared
        // directly.
        pairs.insert({std::min(fa, fb), std::max(fa, fb)});
    }
    return pairs;
}

class NeighbouringFragmentsReal : public NeighbouringFragments {
protected:
    // Returns false when the input is not there, and the tests then skip instead of failing. The
    // file name and the input lines are put in place before the parser runs, since it is given no
    // path of its own.
    bool Load(const std::string& relative) {
        path = RealOutput(relative);
        if (path.empty()) return false;
        w.mol = Molecule{};
        w.mol.CurrentFileName = path;
        w.session.FmoInputLines.LoadFromFile(path);
        ModelContext ctx = w.Context();
        bool panel = false, pickAtoms = true, pickEnabled = false;
        FmoFragmentation frag{fmo, w.mol, w.session, panel, pickAtoms, pickEnabled};
        ParseFMOInput(ctx, frag, false);
        return true;
    }
    // Every reference with the core bounds (1.45, 1.6) in between: its found fragments.
    std::set<std::pair<int32_t, int32_t>> CoreNeighbours() {
        // Each fragment takes its turn as the reference. A joined pair is found from both sides
        // and stored once. The narrow window lies around the length of a single carbon-carbon
        // bond, so it picks out joined fragments and not mere neighbours.
        std::set<std::pair<int32_t, int32_t>> found;
        for (int ref = 1; ref <= w.session.NumFrag; ++ref)
            for (int32_t f : Find(std::to_string(ref), 1.45, 1.6).NearFrag)
                found.insert({std::min(ref, f), std::max(ref, f)});
        return found;
    }
    std::string path;
};

TEST_F(NeighbouringFragmentsReal, CrambinFindsExactlyTheFragmentsOfItsCutBonds) {
    if (!Load("gamess-fmo-5.5/1crn-fmo.inp")) GTEST_SKIP() << "gamess-fmo-5.5/1crn-fmo.inp is not there";
    ASSERT_EQ(w.session.NumFrag, 43);
    const auto bonded = BondedFragments(path, w.mol);
    // A single chain of 43 fragments would have 42 joints; 45 means that some fragment is joined
    // to more than two others.
    EXPECT_EQ(bonded.size(), 45u);
    EXPECT_EQ(CoreNeighbours(), bonded);
}

TEST_F(NeighbouringFragmentsReal, FiveAwlFindsThePairsAtZeroSeparationAndTheCloseWater) {
    if (!Load("gamess-fmo-5.5/5awl-fmo.inp")) GTEST_SKIP() << "gamess-fmo-5.5/5awl-fmo.inp is not there";
    const std::string out = RealOutput("gamess-fmo-5.5/5awl-fmo.out");
    if (out.empty()) GTEST_SKIP() << "gamess-fmo-5.5/5awl-fmo.out is not there";
    ASSERT_EQ(w.session.NumFrag, 22);
    // The pair table of the output: pairs with R = 0.00 are covalently joined.
    std::set<std::pair<int32_t, int32_t>> zero;
    std::ifstream in(out);
    bool table = false;
    for (std::string line; std::getline(in, line);) {
        if (line.find("    I    J DL  Z    R   Q(I->J)") != std::string::npos) {
            table = true;
            continue;
        }
        // Lines before the heading and the rules around the table are skipped. The first line
        // after that which does not read as a table row ends the search.
        if (!table || line.find("-----") != std::string::npos) continue;
        std::istringstream s(line);
        int32_t i = 0, j = 0, z = 0;
        std::string dl, r;
        if (!(s >> i >> j >> dl >> z >> r)) break;
        // R is compared as text, so only a value printed exactly as 0.00 counts.
        if (r == "0.00") zero.insert({std::min(i, j), std::max(i, j)});
    }
    ASSERT_EQ(zero.size(), 9u);
    EXPECT_EQ(CoreNeighbours(), zero);
    // A lower bound of 1.2: water 11 beside glu005, 1.252 Angstrom from it.
    const NeighbouringFragmentsResult r = Find("5", 1.2, 1.6);
    EXPECT_EQ(r.NearFrag, (std::vector<int32_t>{4, 6, 11}));
    double nearest = 1e9;
    // The water has several rows, one for each pair with an atom of fragment 5; the smallest
    // distance is the one that brought it in. Distances in rows are already rounded to three
    // decimals, so 1.252 can be compared exactly.
    for (int64_t k = 1; k <= r.RowCount; ++k) {
        const auto row = NFRow(r, k);
        if (row[3] == "11") nearest = std::min(nearest, std::stod(row[4]));
    }
    EXPECT_DOUBLE_EQ(nearest, 1.252);
}

TEST_F(NeighbouringFragmentsReal, CrambinExportReadsBackAtTheCentredCoordinates) {
    if (!Load("gamess-fmo-5.5/1crn-fmo.inp")) GTEST_SKIP() << "gamess-fmo-5.5/1crn-fmo.inp is not there";
    ASSERT_GT(w.mol.BondCount, 0);
    auto f = Finder();
    ControlModel& m = f->Controls;
    m.UserSelectItem("ComboBox1", 9);  // fragment 10
    m.UserClick("Button1");
    const NeighbouringFragmentsResult& r = f->Result;
    ASSERT_FALSE(r.NearFrag.empty());
    EXPECT_TRUE(std::is_sorted(r.NearFrag.begin(), r.NearFrag.end()));
    // The export should hold the reference fragment and each found fragment whole. The set puts
    // the atoms in ascending order, the order in which the file lists them.
    std::set<int32_t> expected(w.mol.FMO_Frag[9].begin(), w.mol.FMO_Frag[9].end());
    for (int32_t n : r.NearFrag) expected.insert(w.mol.FMO_Frag[static_cast<size_t>(n - 1)].begin(),
                                                 w.mol.FMO_Frag[static_cast<size_t>(n - 1)].end());
    const Molecule model = w.mol;
    const double cx = f->Shot.NFViewCenterX, cy = f->Shot.NFViewCenterY, cz = f->Shot.NFViewCenterZ;
    for (bool renumber : {false, true}) {
        // Each pass writes to a name of its own, so no overwrite question comes up and one answer
        // is enough.
        const std::string out = TempDir() + (renumber ? "/nf_renumbered.pdb" : "/nf.pdb");
        m.UserSetChecked("CheckBox2", renumber);
        w.prompts.AnswerSave(out);
        m.UserClick("Button4");
        // The file is read into a separate world, which leaves the searched model and the finder
        // as they were for the second pass.
        ModelWorld back;
        back.mol.CurrentFileName = out;
        ModelContext ctx = back.Context();
        LoadPDB(ctx);
        ASSERT_EQ(static_cast<size_t>(back.mol.MaxAtmNum), expected.size()) << renumber;
        std::vector<int32_t> atoms(expected.begin(), expected.end());  // file order is atom order
        TStringList lines;
        lines.LoadFromFile(out);
        std::vector<int32_t> serials;  // as written (the reader numbers its atoms itself)
        for (int k = 0; k < lines.Count(); ++k)
            if (lines[k].rfind("HETATM", 0) == 0) serials.push_back(std::stoi(lines[k].substr(6, 5)));
        ASSERT_EQ(serials.size(), atoms.size());
        std::map<int32_t, int32_t> newOf;
        for (size_t k = 0; k < atoms.size(); ++k) {
            const size_t i = static_cast<size_t>(atoms[k] - 1);
            EXPECT_EQ(serials[k], renumber ? static_cast<int32_t>(k + 1) : model.AtomSerial[i]);
            // Coordinates are written with three decimals, so each may be off by half of the last
            // place; the small extra allows for floating-point error.
            EXPECT_NEAR(back.mol.AtomX[k], model.AtomX[i] - cx, 0.0005 + 1e-9);
            EXPECT_NEAR(back.mol.AtomY[k], model.AtomY[i] - cy, 0.0005 + 1e-9);
            EXPECT_NEAR(back.mol.AtomZ[k], model.AtomZ[i] - cz, 0.0005 + 1e-9);
            newOf[model.AtomSerial[i]] = serials[k];
        }
        // The CONECT lines name the same partners, under the new serials.
        int conect = 0;
        for (int k = 0; k < lines.Count(); ++k) {
            const std::string& line = lines[k];
            if (line.rfind("CONECT", 0) != 0) continue;
            ++conect;
            const int32_t own = std::stoi(line.substr(6, 5));
            std::set<int32_t> written;
            // Partners stand in fields of five characters from index 11 on, after the record name
            // and the atom's own serial.
            for (size_t c = 11; c + 5 <= line.size(); c += 5) written.insert(std::stoi(line.substr(c, 5)));
            std::set<int32_t> partners;
            // The written serial is traced back to the original one, whose partners come from the
            // original model. Partners that were not exported are left out, and the rest are
            // compared under their new serials.
            for (const auto& [old, now] : newOf)
                if (now == own)
                    for (int32_t p : OwnPartners(model, old))
                        if (newOf.count(p)) partners.insert(newOf.at(p));
            EXPECT_EQ(written, partners) << line;
        }
        // Without this a file with no CONECT lines would pass, because the loop would have nothing
        // to compare.
        EXPECT_GT(conect, 0);
    }
}

}  // namespace
}  // namespace vexel::test
