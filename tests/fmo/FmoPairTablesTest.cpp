// The pair-table stage of the FMO output reader on small outputs laid out like GAMESS's: the
// header's optional columns, overflow fields, the FMO3 twins, the two-body table without
// decomposition, the older layout, DeltaQ, the monomer solvation table and the refusals.
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/fmo/FmoReaderWorld.h"
#include "tests/fmo/FixedColumns.h"

namespace vexel::test {
namespace {

// The heading up to Ect+mix that the tables built by Table() have in common. It is kept without a
// line end, because Table() appends the tail that names the optional columns and only then closes
// the line.
constexpr const char* kPiedaHead =
    "    I    J DL  Z    R   Q(I->J)  EIJ-EI-EJ dDIJ*VIJ    total     Ees      Eex    Ect+mix";

// One value to print in a row. Columns count from 1 and both ends are included, so {32, 41} is ten
// characters wide and {42, 50} follows it with no gap.
struct Field {
    int a, b;
    std::string text;
};

// A row of the pair (i, j) with the common fields and the given ones.
std::string Row(int i, int j, const std::vector<Field>& fields, const std::string& r = "1.50",
                const std::string& q = "0.0100") {
    std::string l;
    Put(l, 1, 5, IntToStr(i));
    Put(l, 6, 10, IntToStr(j));
    Put(l, 11, 13, "C1");
    Put(l, 14, 16, "0");
    Put(l, 17, 23, r);
    Put(l, 24, 31, q);
    // The fields are written in the order given, so a later one on the same columns replaces an
    // earlier one. Tests rely on this: Terms() puts -0.700 at 89-97, and an added {89, 97,
    // "0.300"} leaves 0.300 there for Ebs.
    for (const Field& f : fields) Put(l, f.a, f.b, f.text);
    return l;
}

// The decomposed terms of the current layout: EIJ-EI-EJ to Ect+mix, and a dispersion at 89-97.
std::vector<Field> Terms(const std::string& tot = "-5.000") {
    // The total is a parameter so that rows can be told apart after a read. It need not agree with
    // its neighbours: -5.500 and 0.500 add up to -5.000, but a row printed with -5.250 is expected
    // back as -5.25, so the reader must take the printed total and not compute it.
    return {{32, 41, "-5.500"}, {42, 50, "0.500"}, {51, 60, tot}, {61, 70, "-4.000"}, {71, 79, "1.000"},
            {80, 88, "-1.500"}, {89, 97, "-0.700"}};
}

// The additions go after the base fields, which lets them win where both name the same columns in
// Row(). The base is taken by value, so the caller's list stays as it was.
std::vector<Field> With(std::vector<Field> base, const std::vector<Field>& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// The list from which the fragment names are read, one line for each fragment from 1 to n. Blanks
// pad the name before the comma, and they must not end up in it: the third line is expected to
// give "FRAG3".
std::string NamesTable(int n) {
    std::string t = " One-body FMO properties.\n =======================\n\n   header\n";
    for (int k = 1; k <= n; ++k) t += "    " + IntToStr(k) + "(FRAG" + IntToStr(k) + "   ,L1)   -1.0\n";
    return t;
}

class FmoPairTables : public FmoReaderWorld {
protected:
    // Writes the output (and an empty input beside it, so that no dialog opens) and reads it.
    void ReadText(const std::string& text) {
        // Each call overwrites the same run.out. The result set, the log and the prompts are not
        // reset here, so a test that reads twice sees what the first read left unless it clears
        // them itself.
        const std::string out = WriteTempFile("run.out", text);
        WriteTempFile("run.inp", "");
        Read(out);
    }
    // A names list of three fragments followed by the pair table, closed by a blank line. The
    // names do not set the fragment count: a table whose last row is the pair (2, 1) is expected
    // to give 2 fragments although three are named.
    std::string Table(const std::string& headerTail, const std::vector<std::string>& rows) {
        std::string t = NamesTable(3) + "\n" + std::string(kPiedaHead) + headerTail + "\n ----\n";
        for (const std::string& r : rows) t += r + "\n";
        return t + "\n";
    }
};

struct HeaderCase {
    const char* tail;
    bool e0, ebs, erc, ercDi;
    std::vector<Field> extra;  // the columns after Ect+mix
    double disp, ebsValue, ercValue, gsol;
};

TEST_F(FmoPairTables, TheHeaderDecidesTheOptionalColumnsAndWhereEachIsRead) {
    // An Ebs or Erc column pushes the later ones nine characters to the right: the dispersion
    // moves from 89-97 to 98-106 and Gsol from 98-106 to 107-115. Erc+di pushes nothing; it stands
    // at 89-97 and its -0.900 is expected in PIEDA_Edisp. In the last header E0 is present, and
    // there the word Ebs must give no Ebs matrix while 89-97 is still the dispersion.
    const HeaderCase cases[] = {
        {"    Edisp    Gsol", false, false, false, false, {{89, 97, "-0.700"}, {98, 106, "-0.200"}}, -0.7, 0, 0, -0.2},
        {"      Ebs    Edisp    Gsol", false, true, false, false,
         {{89, 97, "0.300"}, {98, 106, "-0.700"}, {107, 115, "-0.200"}}, -0.7, 0.3, 0, -0.2},
        {"      Erc    Edisp    Gsol", false, false, true, false,
         {{89, 97, "0.400"}, {98, 106, "-0.700"}, {107, 115, "-0.200"}}, -0.7, 0, 0.4, -0.2},
        {"   Erc+di    Gsol", false, false, false, true, {{89, 97, "-0.900"}, {98, 106, "-0.200"}}, -0.9, 0, 0, -0.2},
        {"       E0      Ebs    Edisp", false, false, false, false, {{89, 97, "-0.600"}}, -0.6, 0, 0, 0},
    };
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.tail);
        // A fresh result set for each header, so that a matrix or flag left by the case before
        // cannot satisfy the checks of this one.
        res = FmoResultSet{};
        std::string tail = c.tail;
        const bool e0 = tail.find("E0") != std::string::npos;
        // "Ees       E0" is what an E0 header carries instead of "Ees      Eex".
        std::string text = Table(tail, {Row(2, 1, With(Terms(), c.extra)), Row(3, 1, With(Terms(), c.extra)),
                                        Row(3, 2, With(Terms(), c.extra))});
        ReadText(FmoOutput(text));
        EXPECT_EQ(res.PIEDA_HasE0, e0);
        EXPECT_EQ(res.PIEDA_HasEbs, c.ebs);
        EXPECT_EQ(res.PIEDA_HasErc, c.erc);
        EXPECT_EQ(res.PIEDA_HasErcDi, c.ercDi);
        ASSERT_EQ(res.PIEDA_NumFrag, 3);
        ASSERT_EQ(res.PIEDA_Edisp.Rows(), 3);
        EXPECT_DOUBLE_EQ(res.PIEDA_Edisp[1][0], c.disp);
        EXPECT_DOUBLE_EQ(res.PIEDA_Edisp[0][1], c.disp);
        // A column that the header does not name leaves its matrix with no rows, not with rows of
        // zeros. Code that indexes such a matrix has to look at Rows() or at the matching flag
        // first.
        EXPECT_EQ(res.PIEDA_Ebs.Rows(), c.ebs ? 3 : 0);
        EXPECT_EQ(res.PIEDA_Erc.Rows(), c.erc ? 3 : 0);
        if (c.ebs) {
            EXPECT_DOUBLE_EQ(res.PIEDA_Ebs[1][0], c.ebsValue);
        }
        if (c.erc) {
            EXPECT_DOUBLE_EQ(res.PIEDA_Erc[1][0], c.ercValue);
        }
        // Gsol differs from the optional matrices above: the last header names no Gsol column, yet
        // the element can be read and is 0.0.
        EXPECT_DOUBLE_EQ(res.PIEDA_Gsol[1][0], c.gsol);
        EXPECT_DOUBLE_EQ(res.PIEDA_Ees[1][0], -4.0);
        EXPECT_DOUBLE_EQ(res.PIEDA_Eex[1][0], 1.0);
        EXPECT_DOUBLE_EQ(res.PIEDA_Ectmix[1][0], -1.5);
        EXPECT_EQ(res.PIEDA_FragName[2], "FRAG3");
    }
}

TEST_F(FmoPairTables, AHeaderWithoutDispersionLeavesTheOptionalMatricesEmpty) {
    // The pair (3, 1) is left out on purpose. The last row names fragment 3, so the matrices are
    // still three by three and the missing pair has an element to check.
    ReadText(FmoOutput(Table("    Gsol", {Row(2, 1, With(Terms(), {{89, 97, "-0.200"}})), Row(3, 2, Terms())})));
    EXPECT_TRUE(res.PIEDA_Edisp.Empty());
    EXPECT_TRUE(res.PIEDA_Ebs.Empty());
    EXPECT_TRUE(res.PIEDA_Erc.Empty());
    EXPECT_TRUE(res.PIEDA_Q_3.Empty());
    EXPECT_FALSE(res.PIEDA_HasFMO3);
    // Gsol of this header is read from 98-106: the row ends before it.
    EXPECT_DOUBLE_EQ(res.PIEDA_Gsol[1][0], 0.0);
    // A pair the table does not list and the diagonal are 0.0.
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[2][0], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][1], 0.0);
}

TEST_F(FmoPairTables, OverflowFieldsGiveTheirColumnsSentinels) {
    // The sentinel goes with the column and not with the number of asterisks. EIJ-EI-EJ and the
    // total are both ten wide here, but the first becomes -10000 and the second -100000. The
    // nine-wide Eex, Ect+mix and Edisp become -10000, and Gsol becomes 0.0, the value a pair
    // without solvation would have too.
    std::vector<Field> f = {{32, 41, "**********"}, {42, 50, "0.500"},     {51, 60, "**********"},
                            {61, 70, "**********"}, {71, 79, "*********"}, {80, 88, "*********"},
                            {89, 97, "*********"},  {98, 106, "*********"}};
    ReadText(FmoOutput(Table("    Edisp    Gsol", {Row(2, 1, f, "-1.00", "0.0123"), Row(3, 1, Terms(), "2.00", "0.0123"),
                                                  Row(3, 2, Terms(), "2.00", "0.0123")})));
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[1][0], -10000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -100000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Ees[0][1], -100000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Eex[1][0], -10000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Ectmix[1][0], -10000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Edisp[1][0], -10000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Gsol[1][0], 0.0);
    // R printed as -1.00 is kept as 1.0; Q(3->1) is antisymmetric.
    EXPECT_DOUBLE_EQ(res.PIEDA_R[1][0], 1.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_R[0][1], 1.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Q[2][0], 0.0123);
    EXPECT_DOUBLE_EQ(res.PIEDA_Q[0][2], -0.0123);
}

TEST_F(FmoPairTables, AFieldThatIsNoNumberEndsTheReadWithItsMessage) {
    res.PIEDA_NumFrag = 7;
    // The Gsol field is present but blank, which is not the same as a row that ends before the
    // field. The short row gives 0.0, while this one is no number and must stop the read with one
    // message, without opening the chart.
    ReadText(FmoOutput(Table("    Edisp    Gsol", {Row(2, 1, With(Terms(), {{89, 97, "-0.7"}, {98, 106, "     "}}))})));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_FALSE(res.Form110IsOpen);
    EXPECT_FALSE(Logged("fa_m1 : 0"));  // the later stages did not run
}

TEST_F(FmoPairTables, TheFmo3TableFillsTheTwinsRowByRow) {
    // The three totals differ, so a value from this table that strayed into the FMO3 matrices
    // would show. The FMO3 table below has just the pair (2, 1), yet its matrices are expected to
    // have three rows: their size comes from this first table.
    std::string text = Table("    Edisp    Gsol", {Row(2, 1, With(Terms("-5.000"), {{89, 97, "-0.7"}})),
                                                   Row(3, 1, With(Terms("-6.000"), {{89, 97, "-0.7"}})),
                                                   Row(3, 2, With(Terms("-7.000"), {{89, 97, "-0.7"}}))});
    text += " Contracted two-body FMO properties\n (with FMO3 corrections)\n\n head\n ----\n" +
            Row(2, 1, With(Terms("-5.250"), {{89, 97, "-0.8"}}), "1.50", "0.0200") + "\n\n";
    ReadText(FmoOutput(text));
    EXPECT_TRUE(res.PIEDA_HasFMO3);
    EXPECT_TRUE(Logged("(with FMO3 corrections): found"));
    ASSERT_EQ(res.PIEDA_Tot_3.Rows(), 3);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot_3[1][0], -5.25);
    EXPECT_DOUBLE_EQ(res.PIEDA_Edisp_3[0][1], -0.8);
    EXPECT_DOUBLE_EQ(res.PIEDA_Q_3[0][1], -0.02);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot_3[2][0], 0.0);  // the FMO3 table is one row short
    EXPECT_EQ(res.PIEDA_ContractedFMO23.Count(), 1);
    EXPECT_TRUE(windows.Pieda.Fmo3BoxEnabled);
}

TEST_F(FmoPairTables, OnlyTheFirstHeaderCountsAndTheLastNamesTable) {
    std::string text = Table("    Edisp    Gsol", {Row(2, 1, With(Terms("-5.000"), {{89, 97, "-0.7"}}))});
    // Had this second table been read, the count would be 3 and the pair (3, 1) would hold -9.0.
    // The count of 2 checked below shows that the first table was used.
    text += Table("    Edisp    Gsol", {Row(3, 1, With(Terms("-9.000"), {{89, 97, "-0.7"}}))});
    ReadText(FmoOutput(text));
    EXPECT_EQ(res.PIEDA_NumFrag, 2);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -5.0);
}

TEST_F(FmoPairTables, ATwoBodyTableWithoutDecompositionOpensTheChartWithoutTermBoxes) {
    std::string head = "    I    J DL  Z    R   Q(I->J)          E\"corr       EIJ-EI-EJ dDIJ*VIJ    Gsol    total";
    // In this layout the terms are EIJ-EI-EJ at 49-61, dDIJ*VIJ at 62-73, Gsol at 74-82 and the
    // total last, at 83-91. The E"corr field before them is left blank, and that must not disturb
    // the read.
    std::string row = Row(2, 1, {{49, 61, "-12.345"}, {62, 73, "0.250"}, {74, 82, "-0.100"}, {83, 91, "-12.195"}});
    std::string overflow = Row(3, 1, {{49, 61, "*************"}, {62, 73, "0.0"}, {74, 82, "*********"}, {83, 91, "*********"}});
    std::string last = Row(3, 2, {{49, 61, "-1.000"}, {62, 73, "0.0"}, {74, 82, "0.000"}, {83, 91, "-1.000"}});
    ReadText(FmoOutput(NamesTable(3) + head + "\n ---\n" + row + "\n" + overflow + "\n" + last + "\n\n"));
    EXPECT_TRUE(Logged("*** There is no PIEDA output ***"));
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[1][0], -12.345);
    EXPECT_DOUBLE_EQ(res.PIEDA_dDV[1][0], 0.25);
    EXPECT_DOUBLE_EQ(res.PIEDA_Gsol[1][0], -0.1);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[0][1], -12.195);
    // The sentinels differ from those of the decomposed table: an overflowing EIJ-EI-EJ gives
    // -100000 here and -10000 there.
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[2][0], -100000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[2][0], -100000.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Gsol[2][0], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Ees[1][0], 0.0);
    EXPECT_EQ(windows.Pieda.FrameCap, "Two-Body FMO Properties of run.out");
    EXPECT_FALSE(windows.Pieda.TermBoxesEnabled);
    EXPECT_FALSE(windows.Pieda.Fmo3BoxEnabled);
}

// EIJ-EI-EJ and dDIJ*VIJ are kept as printed, with the unit of their table: a read that finds
// no table keeps the earlier table's unit beside its matrices.
TEST_F(FmoPairTables, TheUnitOfEEEAndDdvIsKeptWithTheTableTheyWereReadFrom) {
    struct Step {
        std::string fixture;  // of tests/data/fmo, or "" for an output without a pair table
        PairEnergyUnit unit;
        double eee31;  // PIEDA_EEE[2][0] after the read
    };
    // The order of the steps is the test, and the result set is deliberately not reset between
    // them. The second step finds no table and must leave both the unit and the value of the
    // first. The later steps then switch the unit to kcal/mol, back to Hartree and to kcal/mol
    // again, so a unit that was set once and kept would fail.
    const Step steps[] = {
        {"four_atoms_twobody", PairEnergyUnit::Hartree, -0.00743082},
        {"", PairEnergyUnit::Hartree, -0.00743082},
        {"three_fragments_fmo32", PairEnergyUnit::KcalPerMol, -3.120},
        {"four_atoms_twobody", PairEnergyUnit::Hartree, -0.00743082},
        {"three_atoms", PairEnergyUnit::KcalPerMol, 0.0},  // two fragments: no pair (3, 1)
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.fixture.empty() ? "no table" : step.fixture);
        if (step.fixture.empty()) {
            ReadText(FmoOutput(" no pair table\n"));
            EXPECT_FALSE(res.PairTableReadLast);
        } else {
            const std::string out = WriteTempFile(step.fixture + ".out", ReadFileBytes(OwnFixture("fmo/" + step.fixture + ".out")));
            WriteTempFile(step.fixture + ".inp", "");
            Read(out);
            EXPECT_TRUE(res.PairTableReadLast);
        }
        EXPECT_EQ(res.PIEDA_EEEUnit, step.unit);
        // The last step leaves two fragments, so there is no element [2][0] to look at. The check
        // after the loop covers that step through the pair (2, 1) instead.
        if (res.PIEDA_NumFrag >= 3) {
            EXPECT_DOUBLE_EQ(res.PIEDA_EEE[2][0], step.eee31);
        }
    }
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[1][0], -5.5);
}

TEST_F(FmoPairTables, TheOlderLayoutAppliesBeforeVersion42) {
    w.settings.FMOVersion = "4.1";
    // Two rows, one of each order, with a different value in every column of the older layout,
    // so that a field read from its neighbour's characters shows.
    const std::vector<Field> f21 = {{32, 40, "*********"}, {41, 49, "0.500"}, {50, 58, "-5.000"},
                                    {59, 67, "-4.000"},    {68, 76, "1.000"}, {77, 85, "-1.500"}, {86, 94, "-0.600"}};
    const std::vector<Field> f13 = {{32, 40, "-0.0125"}, {41, 49, "0.0075"}, {50, 58, "-7.250"},
                                    {59, 67, "-6.125"},  {68, 76, "2.375"},  {77, 85, "-2.625"}, {86, 94, "-0.875"}};
    // The output prints no version, so the setting decides.
    ReadText(FmoOutput(Table("    Edisp", {Row(2, 1, f21, "1.25", "0.0100"), Row(1, 3, f13, "2.75", "0.0250"),
                                           Row(3, 2, f21, "3.50", "0.0000")}),
                       ""));
    ASSERT_EQ(res.PIEDA_NumFrag, 3);
    struct Term {
        const char* name;
        const PairMatrix& m;
        double pair21, pair13;
    };
    // The nine asterisks at 32-40 become -1000 in this layout, against -10000 in the current one.
    // The Gsol matrix has its three rows as well, filled with 0.0, though the older rows carry no
    // such column.
    for (const Term& t : std::vector<Term>{{"EEE", res.PIEDA_EEE, -1000.0, -0.0125},
                                           {"dDV", res.PIEDA_dDV, 0.5, 0.0075},
                                           {"Tot", res.PIEDA_Tot, -5.0, -7.25},
                                           {"Ees", res.PIEDA_Ees, -4.0, -6.125},
                                           {"Eex", res.PIEDA_Eex, 1.0, 2.375},
                                           {"Ectmix", res.PIEDA_Ectmix, -1.5, -2.625},
                                           {"Edisp", res.PIEDA_Edisp, -0.6, -0.875},
                                           {"R", res.PIEDA_R, 1.25, 2.75},
                                           {"Gsol", res.PIEDA_Gsol, 0.0, 0.0}}) {
        ASSERT_EQ(t.m.Rows(), 3) << t.name;
        EXPECT_DOUBLE_EQ(t.m[1][0], t.pair21) << t.name;
        EXPECT_DOUBLE_EQ(t.m[0][1], t.pair21) << t.name;
        EXPECT_DOUBLE_EQ(t.m[0][2], t.pair13) << t.name;
        EXPECT_DOUBLE_EQ(t.m[2][0], t.pair13) << t.name;
    }
    EXPECT_FALSE(FileExists("PIEDA_Tot.txt"));  // no dumps in the older layout
}

TEST_F(FmoPairTables, TheOlderLayoutWithoutDispersionReadsEveryTermOfEachRow) {
    // A header without "Edisp": six terms to column 85 and no dispersion, whatever stands after
    // them (here a number in the columns a dispersion would take).
    w.settings.FMOVersion = "4.1";
    // In each row both sums give the printed total without a dispersion. For the pair (2, 1),
    // -140.548 - 22.012 = -162.56 and -147.385 + 106.271 - 121.446 = -162.56. The -0.600 written
    // after the terms is therefore not part of the total and must not appear in the result.
    struct Pair {
        int i, j;
        const char *r, *q;
        double eee, ddv, tot, ees, eex, ect;
    } pairs[] = {
        {2, 1, "0.00", "-0.0451", -140.548, -22.012, -162.56, -147.385, 106.271, -121.446},
        {3, 1, "2.71", "0.0012", -3.12, 0.105, -3.015, -2.41, 0.825, -1.43},
        {3, 2, "1.25", "-0.0087", -8.777, -0.481, -9.258, -10.502, 4.116, -2.872},
    };
    std::vector<std::string> rows;
    for (const Pair& p : pairs) {
        // No value has more than three decimals, so "%.3f" loses nothing and the number read back
        // can be compared with the one in the table above. A value with a fourth decimal would be
        // rounded in the row and fail the check.
        const std::vector<Field> f = {{32, 40, Format("%.3f", p.eee)}, {41, 49, Format("%.3f", p.ddv)},
                                      {50, 58, Format("%.3f", p.tot)}, {59, 67, Format("%.3f", p.ees)},
                                      {68, 76, Format("%.3f", p.eex)}, {77, 85, Format("%.3f", p.ect)},
                                      {86, 94, "-0.600"}};
        rows.push_back(Row(p.i, p.j, f, p.r, p.q));
    }
    ReadText(FmoOutput(Table("", rows), ""));
    ASSERT_EQ(res.PIEDA_NumFrag, 3);
    EXPECT_EQ(res.PIEDA_Edisp.Rows(), 0);
    EXPECT_TRUE(w.prompts.Messages().empty());
    for (const Pair& p : pairs) {
        const int a = p.i - 1, b = p.j - 1;
        SCOPED_TRACE(IntToStr(p.i) + "-" + IntToStr(p.j));
        // The charge transfer is left out of this symmetry check because its two halves have
        // opposite signs; it is checked by itself below.
        for (const PairMatrix* m : {&res.PIEDA_EEE, &res.PIEDA_dDV, &res.PIEDA_Tot, &res.PIEDA_Ees, &res.PIEDA_Eex,
                                    &res.PIEDA_Ectmix, &res.PIEDA_R})
            EXPECT_DOUBLE_EQ((*m)[a][b], (*m)[b][a]);
        EXPECT_DOUBLE_EQ(res.PIEDA_EEE[a][b], p.eee);
        EXPECT_DOUBLE_EQ(res.PIEDA_dDV[a][b], p.ddv);
        EXPECT_DOUBLE_EQ(res.PIEDA_Tot[a][b], p.tot);
        EXPECT_DOUBLE_EQ(res.PIEDA_Ees[a][b], p.ees);
        EXPECT_DOUBLE_EQ(res.PIEDA_Eex[a][b], p.eex);
        EXPECT_DOUBLE_EQ(res.PIEDA_Ectmix[a][b], p.ect);
        EXPECT_DOUBLE_EQ(res.PIEDA_R[a][b], StrToFloat(p.r));
        EXPECT_DOUBLE_EQ(res.PIEDA_Q[a][b], StrToFloat(p.q));
        EXPECT_DOUBLE_EQ(res.PIEDA_Q[b][a], -StrToFloat(p.q));
        EXPECT_DOUBLE_EQ(res.PIEDA_Gsol[a][b], 0.0);
    }
    EXPECT_FALSE(FileExists("PIEDA_Tot.txt"));
}

TEST_F(FmoPairTables, TheVersionTheOutputPrintsChoosesTheLayoutAndTheSettingOnlyWhereItPrintsNone) {
    // Rows of the older layout (a salt bridge whose terms fill their columns, so that a read in
    // the current columns takes a neighbour's sign or stops), read by the printed version
    // whatever the setting says, and by the setting where the output names no version.
    const std::string older = ReadFileBytes(OwnFixture("fmo/three_fragments_fmo32.out"));
    // The third case removes the version. The log line then speaks of 5.5 or later, but the
    // columns follow the setting of 4.1, so that message does not tell which layout was used.
    struct Case {
        const char* printed;  // replaces "Version 3.2"
        const char* setting;
        const char* logged;
    } cases[] = {
        {"Version 3.2", "5.5", "FMO Version = 3.2"},
        {"Version 4.1", "5.5", "FMO Version = 4.1"},
        {"", "4.1", "Probably, FMO Version >= 5.5"},
    };
    for (const Case& c : cases) {
        std::string text = older;
        // 11 is the length of "Version 3.2". The fixture must contain that text: otherwise find()
        // returns npos and replace() throws std::out_of_range.
        text.replace(text.find("Version 3.2"), 11, c.printed);
        w.settings.FMOVersion = c.setting;
        w.log.Clear();
        ReadText(text);
        EXPECT_TRUE(Logged(c.logged)) << c.printed;
        EXPECT_TRUE(w.prompts.Messages().empty()) << c.printed;
        ASSERT_EQ(res.PIEDA_NumFrag, 3) << c.printed;
        EXPECT_EQ(res.PIEDA_FragName[1], "GLU") << c.printed;
        struct Term {
            const char* name;
            const PairMatrix& m;
            double pair21, pair32;
        };
        for (const Term& t : std::vector<Term>{{"EEE", res.PIEDA_EEE, -140.548, -8.777},
                                               {"dDV", res.PIEDA_dDV, -22.012, -0.481},
                                               {"Tot", res.PIEDA_Tot, -162.56, -9.258},
                                               {"Ees", res.PIEDA_Ees, -147.385, -10.502},
                                               {"Eex", res.PIEDA_Eex, 106.271, 4.116},
                                               {"Ectmix", res.PIEDA_Ectmix, -121.446, -2.872}}) {
            EXPECT_DOUBLE_EQ(t.m[1][0], t.pair21) << c.printed << " " << t.name;
            EXPECT_DOUBLE_EQ(t.m[2][1], t.pair32) << c.printed << " " << t.name;
        }
        EXPECT_DOUBLE_EQ(res.PIEDA_Q[0][1], 0.0451) << c.printed;
    }
    // A version of 4.2 or later printed by the output takes the current columns under a setting
    // of 4.1; 4.2 itself is the first of them, printed or set.
    const std::pair<const char*, const char*> current[] = {
        {"Version 5.5", "4.1"}, {"Version 4.2", "4.1"}, {"", "4.2"}};
    for (const auto& [printed, setting] : current) {
        SCOPED_TRACE(std::string(printed) + " / " + setting);
        w.settings.FMOVersion = setting;
        // Terms() is laid out in the current columns, where the total is at 51-60. Read at the
        // older 50-58, the field would begin with the last character of dDIJ*VIJ and lose the last
        // two of the total.
        ReadText(FmoOutput(Table("    Edisp", {Row(2, 1, Terms())}), printed));
        EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -5.0);
        EXPECT_DOUBLE_EQ(res.PIEDA_Edisp[1][0], -0.7);
    }
}

TEST_F(FmoPairTables, TheChargeTransferIsAntisymmetricForRowsOfEitherOrder) {
    // Q(I->J) goes to [I-1][J-1] as printed and to [J-1][I-1] negated, whichever of I and J is
    // the larger; both layout generations.
    const std::vector<Field> older = {{32, 40, "-5.500"}, {41, 49, "0.500"}, {50, 58, "-5.000"}, {59, 67, "-4.000"},
                                      {68, 76, "1.000"},  {77, 85, "-1.500"}, {86, 94, "-0.700"}};
    for (const char* version : {"5.5", "4.1"}) {
        w.settings.FMOVersion = version;
        const std::vector<Field> f = std::string(version) == "4.1" ? older : Terms();
        ReadText(FmoOutput(Table("    Edisp", {Row(2, 1, f, "1.50", "0.0100"), Row(1, 3, f, "1.50", "0.0250"),
                                               Row(3, 2, f, "1.50", "-0.0040")}),
                           std::string("Version ") + version));
        // A guard for the checks below: the Q columns are the same in both layouts, so correct
        // charges alone would not show that the intended one was used.
        ASSERT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -5.0) << version;  // the row was read in its layout
        ASSERT_EQ(res.PIEDA_Q.Rows(), 3) << version;
        struct Pair {
            int i, j;
            double q;
        };
        for (const Pair& p : {Pair{1, 0, 0.01}, Pair{0, 2, 0.025}, Pair{2, 1, -0.004}}) {
            EXPECT_DOUBLE_EQ(res.PIEDA_Q[p.i][p.j], p.q) << version << " " << p.i + 1 << "->" << p.j + 1;
            EXPECT_DOUBLE_EQ(res.PIEDA_Q[p.j][p.i], -p.q) << version << " " << p.j + 1 << "->" << p.i + 1;
        }
    }
}

TEST_F(FmoPairTables, DeltaQIsTakenBeforeTheEqualsSignAndALineWithoutOneGivesZeros) {
    const std::string table = Table("    Edisp    Gsol", {Row(3, 1, With(Terms(), {{89, 97, "-0.7"}})),
                                                          Row(3, 2, With(Terms(), {{89, 97, "-0.7"}}))});
    ReadText(FmoOutput(table + "  IFG QFG  DeltaQ     and its contributions\n ----\n    1  1  -0.1688 =   10->\n"
                                "    2  0   0.0087 =    3->\n\n"));
    // The list has one entry for each fragment of the pair table. Only fragments 1 and 2 have a
    // line here, so the third entry stays 0.0.
    EXPECT_EQ(res.DeltaQ, (std::vector<double>{-0.1688, 0.0087, 0.0}));
    ReadText(FmoOutput(table + "  IFG QFG  DeltaQ     and its contributions\n ----\n    1  1  -0.1688\n\n"));
    // The line does hold -0.1688, but without an equals sign it is not used. The values of the
    // read before must not survive either: 0.0087 becomes 0.0.
    EXPECT_EQ(res.DeltaQ, (std::vector<double>{0.0, 0.0, 0.0}));
    EXPECT_TRUE(LoggedContaining("DeltaQ is taken as 0"));
}

TEST_F(FmoPairTables, ATableTooLargeForMemoryIsRefusedAndTheEarlierResultStays) {
    res.PIEDA_NumFrag = 2;
    res.PIEDA_Tot.Reset(2);
    // A value that the refused table would change: its first row prints -5.000 for this same pair,
    // so -3.0 after the read shows that nothing of the new table was stored.
    res.PIEDA_Tot[1][0] = -3.0;
    ReadText(FmoOutput(Table("    Edisp    Gsol", {Row(2, 1, Terms()), Row(999999, 1, Terms())})));
    EXPECT_TRUE(LoggedContaining("fragments needs"));
    EXPECT_EQ(res.PIEDA_NumFrag, 2);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -3.0);
    EXPECT_FALSE(res.Form110IsOpen);
}

TEST_F(FmoPairTables, OutputsOfOtherProgramsOrWithoutBannerAreRefusedWithOneWarning) {
    ReadText(" Firefly version 8.0\n" + FmoOutput(Table("    Edisp", {Row(2, 1, Terms())})));
    EXPECT_TRUE(Logged("*** Firefly Output ***"));
    EXPECT_TRUE(Logged("Warning: Loaded file is not a Gamess Output!"));
    EXPECT_TRUE(Logged("##### Use Gamess for FMO calculation. #####"));
    EXPECT_EQ(res.PIEDA_NumFrag, 0);
    // The text is passed without FmoOutput(), so it has no banner. The log still holds the lines
    // of the first read, and the two warnings differ just in the spelling of Gamess and GAMESS, so
    // the expected text has to keep that spelling.
    ReadText("no banner here\n" + Table("    Edisp", {Row(2, 1, Terms())}));
    EXPECT_TRUE(Logged("Warning: Loaded file is not a GAMESS Output!"));
    EXPECT_TRUE(Logged("Probably, FMO Version >= 5.5"));
    EXPECT_EQ(res.PIEDA_NumFrag, 0);
}

TEST_F(FmoPairTables, AMissingFileAndAnUnconvergedRunAreReported) {
    Read(TempDir() + "/none.out");
    EXPECT_TRUE(Logged("Warning: File does not exist : GAMESS Output"));
    ReadText(FmoOutput(" SCF IS UNCONVERGED\n" + Table("    Edisp", {Row(2, 1, Terms())})));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "WARNING :  SCF is unconverged. Check the output file.");
    // The messages add up over the reads of a test. The count staying at 1 means that the monomer
    // SCF line held back a second warning, although the unconverged line is there again.
    ReadText(FmoOutput(" SCF IS UNCONVERGED\n -Monomer SCF converging: 1\n" + Table("    Edisp", {Row(2, 1, Terms())})));
    EXPECT_EQ(w.prompts.Messages().size(), 1u);
}

TEST_F(FmoPairTables, TheOpenChartsCloseBeforeARead) {
    std::vector<FmoChart> closed;
    windows.Close = [&](FmoChart c) { closed.push_back(c); };
    res.Form110IsOpen = res.Form175IsOpen = true;
    // The text read below is no GAMESS output. The menu entry must be enabled again even after
    // such a read, or the user could not load another file.
    windows.LoadFMOoutputout1Enabled = false;
    ReadText("nothing\n");
    EXPECT_EQ(closed, (std::vector<FmoChart>{FmoChart::Pieda, FmoChart::Fluctuation}));
    EXPECT_FALSE(res.Form110IsOpen);
    EXPECT_TRUE(windows.LoadFMOoutputout1Enabled);
}

// Eps_Eff begins at 60 in each case. Ges begins at 70 for version 5.5 and at 68 for 5.4, and the
// dipole columns move it 30 further. Gsol follows 36 characters after Ges, four fields of nine: 70
// + 36 = 106, and 98 + 36 = 134.
struct MonomerCase {
    const char* version;
    bool dipoles;
    int eps, ges, gsol;  // first characters of Eps_Eff, Ges and Gsol
};

TEST_F(FmoPairTables, TheMonomerSolvationLayoutFollowsVersionAndDipoleColumns) {
    const MonomerCase cases[] = {{"Version 5.5", false, 60, 70, 106},
                                 {"Version 5.5", true, 60, 100, 136},
                                 {"Version 5.4", false, 60, 68, 104},
                                 {"Version 5.4", true, 60, 98, 134}};
    for (const MonomerCase& m : cases) {
        SCOPED_TRACE(std::string(m.version) + (m.dipoles ? " with dipoles" : ""));
        res = FmoResultSet{};
        std::string head = "   I   surf_cav disp/rep  surf_es cover";
        if (m.dipoles) head += "  DXsol     DYsol     DZsol";
        std::string row;
        Put(row, 1, 5, "1");
        Put(row, 18, 26, "101.5");
        Put(row, 27, 35, "99.0");
        Put(row, 36, 44, "98.0");
        Put(row, 45, 50, "88.0");
        Put(row, 51, 59, "-0.99");
        Put(row, m.eps, m.eps + 7, "78.3");
        // Five fields of nine characters are filled with -1.0, from Ges to Gsol, which is the
        // fifth because it starts at ges + 36. The two lines after this overwrite the first and
        // the last, so a read that slips by a whole field meets -1.0 and fails.
        for (int e = 0; e < 5; ++e) Put(row, m.ges + 9 * e, m.ges + 9 * e + 8, "-1.0");
        Put(row, m.ges, m.ges + 8, "-12.5");
        Put(row, m.gsol, m.gsol + 8, "-9.75");
        std::string second = row;
        Put(second, 1, 5, "2");
        // The second row differs from the first in its number and its Gsol, which shows that each
        // row is stored under its own fragment.
        Put(second, m.gsol, m.gsol + 8, "-1.25");
        const std::string text = Table("    Edisp", {Row(2, 1, Terms())}) + head + "\n ---\n" + row + "\n" + second + "\n";
        ReadText(FmoOutput(text, m.version));
        EXPECT_DOUBLE_EQ(res.Mono_Surf_Cav[0], 101.5);
        EXPECT_DOUBLE_EQ(res.Mono_Cover[0], 88.0);
        EXPECT_DOUBLE_EQ(res.Mono_Eps_Eff[0], 78.3);
        EXPECT_DOUBLE_EQ(res.Mono_Ges[0], -12.5);
        EXPECT_DOUBLE_EQ(res.Mono_Gsol[0], -9.75);
        EXPECT_DOUBLE_EQ(res.Mono_Gsol[1], -1.25);
        EXPECT_TRUE(res.Form142IsOpen);
    }
}

}  // namespace
}  // namespace vexel::test
