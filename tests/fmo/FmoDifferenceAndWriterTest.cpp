// The PIEDA writer in GAMESS output format (read back by the FMO output reader), and the FMO
// output difference built on outputs that the writer made.
#include "fmo/FmoOutputDifference.h"
#include "fmo/PiedaWriter.h"
#include "model/SaveDialogFilter.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {
namespace {

// Gives each pair of the small tables used here its own number, so a value from a wrong cell is
// noticed: (7, 5) is 705 at scale 1 and 352.5 at scale 0.5.
double Value(int i, int j, double scale) { return scale * (i * 100 + j); }

// A pair table of n fragments with every pair (i > j): total = scale * (100 i + j), the other
// terms fixed fractions of it.
FmoResultSet MakeSet(int n, double scale, bool dispersion = true) {
    FmoResultSet r;
    r.PIEDA_NumFrag = n;
    for (PairMatrix* m : {&r.PIEDA_R, &r.PIEDA_Q, &r.PIEDA_EEE, &r.PIEDA_dDV, &r.PIEDA_Tot, &r.PIEDA_Ees, &r.PIEDA_Eex,
                          &r.PIEDA_Ectmix, &r.PIEDA_Gsol})
        m->Reset(n);
    r.PIEDA_Z.Reset(n);
    // Without dispersion the matrix stays empty instead of holding zeros; the writer then leaves
    // the column out, and the difference treats the term as absent.
    if (dispersion) r.PIEDA_Edisp.Reset(n);
    for (int i = 2; i <= n; ++i)
        for (int j = 1; j < i; ++j) {
            r.PIEDA_RowLabel.push_back(Format("%5d%5d%3s", i, j, "C1"));
            // Fragment numbers count from one, the matrices from zero. Values are assigned where
            // the row is above the column; the tests look at mirrored cells after a read or a
            // difference has filled them.
            const int a = i - 1, b = j - 1;
            const double v = Value(i, j, scale);
            r.PIEDA_Tot[a][b] = v;
            r.PIEDA_Ees[a][b] = v / 2;
            r.PIEDA_Eex[a][b] = v / 4;
            r.PIEDA_Ectmix[a][b] = v / 8;
            r.PIEDA_EEE[a][b] = v;
            // This term and the distance below are the same for all pairs. The distance also
            // ignores the scale, so it agrees between any two sets.
            r.PIEDA_Gsol[a][b] = 0.5 * scale;
            r.PIEDA_R[a][b] = 1.5;
            r.PIEDA_Q[a][b] = scale * 0.001 * (i + j);
            r.PIEDA_Z[a][b] = 1;
            if (dispersion) r.PIEDA_Edisp[a][b] = v / 16;
        }
    return r;
}

class FmoDifferenceAndWriter : public FmoReaderWorld {
protected:
    // Turns a result set into an output file through the writer, so the reader meets the writer's
    // real text, rounding included. The molecule is empty, which leaves out the atom lines, and an
    // empty input of the same name is put beside the output.
    std::string WriteOutput(const std::string& name, const FmoResultSet& r) {
        Molecule none;
        const std::string path = TempDir() + "/" + name + ".out";
        PiedaOutputLines(r, none).SaveToFile(path);
        WriteTempFile(name + ".inp", "");
        return path;
    }
    // Our two-body output (EIJ-EI-EJ and dDIJ*VIJ in hartree) under the given name, with an input.
    std::string TwoBodyOutput(const std::string& name) {
        WriteTempFile(name + ".inp", "");
        return WriteTempFile(name + ".out", ReadFileBytes(OwnFixture("fmo/four_atoms_twobody.out")));
    }
    // The offsets are passed as text, and "0" with "0" skips no fragments. A true result does not
    // prove that a difference was made: outputs with different units also return true, and their
    // refusal shows in the message.
    bool Difference(const std::string& a, const std::string& b, const std::string& o1 = "0", const std::string& o2 = "0") {
        FmoReaderContext c = Ctx();
        return CreateOutputDifference(c, a, b, o1, o2);
    }
};

TEST_F(FmoDifferenceAndWriter, TheWrittenTableHasGamessColumnsAndReadsBack) {
    FmoResultSet set = MakeSet(4, 1.0);
    Molecule mol;
    mol.MaxAtmNum = 2;
    mol.AtomSymbol = {"C", "Du"};
    mol.AtomX = {1.5, 0};
    mol.AtomY = {-0.25, 0};
    mol.AtomZ = {0, 0};
    const TStringList lines = PiedaOutputLines(set, mol);
    // Two atoms, the six pairs of four fragments (4 * 3 / 2), and eleven fixed lines.
    EXPECT_EQ(lines.Count(), 2 + 6 + 11);
    EXPECT_EQ(lines[6], " C           6.0   1.5000000000  -0.2500000000   0.0000000000");
    EXPECT_EQ(lines[7], " Du          0.0   0.0000000000   0.0000000000   0.0000000000");
    // This is the line directly above the first pair row, and it has to be as wide as the rows.
    EXPECT_EQ(lines[10].size(), 106u);
    EXPECT_EQ(lines[11].size(), 106u);
    // Pair (2, 1) has the total 201, from which follow 100.5, 50.25 and 25.125. Its dispersion,
    // 201 / 16 = 12.5625, lies exactly between two printable values and must go up to 12.563. The
    // charge is 0.001 * (2 + 1), and the 0.000 is the dDIJ*VIJ term that MakeSet leaves at zero.
    EXPECT_EQ(lines[11], "    2    1 C1  1   1.50  0.0030   201.000    0.000   201.000   100.500   50.250   25.125   12.563    0.500");
    EXPECT_EQ(lines[lines.Count() - 1], " EXECUTION OF GAMESS TERMINATED NORMALLY");
    // Read back: the same terms.
    Read(WriteOutput("written", set));
    ASSERT_EQ(res.PIEDA_NumFrag, 4);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[3][2], 403.0);
    // The exact value is 403 / 16 = 25.1875; what comes back is the three decimals that were
    // printed.
    EXPECT_DOUBLE_EQ(res.PIEDA_Edisp[3][2], 25.188);
    // The charge changes sign in the mirrored cell: pair (4, 3) has 0.007, so [2][3] holds -0.007.
    EXPECT_DOUBLE_EQ(res.PIEDA_Q[2][3], -0.007);
}

TEST_F(FmoDifferenceAndWriter, ATwoBodyTableIsWrittenInTheKcalPerMolOfTheDecomposedColumns) {
    // The two-body table keeps EIJ-EI-EJ and dDIJ*VIJ in hartree; the written columns are the
    // decomposed layout's, which the reader takes in kcal/mol.
    const std::string twoBody = TwoBodyOutput("twobody");
    Read(twoBody);
    ASSERT_EQ(res.PIEDA_EEEUnit, PairEnergyUnit::Hartree);
    const TStringList lines = PiedaOutputLines(res, Molecule{});
    // The row of dashes ends the heading. The next line is pair (2, 1), and the one after it is
    // (3, 1).
    const std::string& row31 = lines[lines.IndexOf(" " + std::string(96, '-')) + 2];
    ASSERT_EQ(row31.substr(0, 10), "    3    1");
    EXPECT_EQ(row31.substr(31, 10), Format("%10.3f", -0.00743082 * 627.51));
    EXPECT_EQ(row31.substr(41, 9), Format("%9.3f", -0.00050765 * 627.51));
    // The total is the sum of the two converted terms: -0.00743082 * 627.51 is about -4.663 and
    // -0.00050765 * 627.51 about -0.319, which together round to -4.981.
    EXPECT_EQ(row31.substr(50, 10), "    -4.981");
    Read(WriteOutput("written", res));
    EXPECT_EQ(res.PIEDA_EEEUnit, PairEnergyUnit::KcalPerMol);
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[2][0], -4.663);
    EXPECT_DOUBLE_EQ(res.PIEDA_dDV[3][1], -4.512);
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[3][0], -10000.0);  // asterisks stay asterisks
}

TEST_F(FmoDifferenceAndWriter, AValueWiderThanItsFieldIsWrittenAsAsterisksTheReaderMapsBack) {
    FmoResultSet set = MakeSet(2, 1.0, false);
    // With three decimals this takes eleven characters, one more than the field has.
    set.PIEDA_Tot[1][0] = -100000.0;
    set.PIEDA_Ees[1][0] = -123456.0;
    const TStringList lines = PiedaOutputLines(set, Molecule{});
    // Two fragments have one pair, and its row is followed by two closing lines.
    const std::string& row = lines[lines.Count() - 3];
    // Nine characters less than a full row of 106, the width of the absent dispersion column.
    EXPECT_EQ(row.size(), 97u);
    EXPECT_EQ(row.substr(50, 10), "**********");
    Read(WriteOutput("wide", set));
    ASSERT_EQ(res.PIEDA_NumFrag, 2);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], -100000.0);
    // Asterisks carry no size, so -123456 comes back as the same -100000 as any other value that
    // was too wide.
    EXPECT_DOUBLE_EQ(res.PIEDA_Ees[1][0], -100000.0);
}

TEST_F(FmoDifferenceAndWriter, SavingAsksForTheFileAndBeforeReplacingOne) {
    ModelContext ctx = w.Context();
    // The result set is still empty, so the command ends with a log line before it asks for a
    // file.
    SavePIEDA1Click(ctx, res);
    EXPECT_TRUE(Logged("*** No PIEDA to be saved. ***"));
    res = MakeSet(3, 1.0);
    w.mol.CurrentFileName = TempDir() + "/job.out";
    const std::string target = TempDir() + "/job_PIEDA_.out";
    w.prompts.AnswerSave(target);
    SavePIEDA1Click(ctx, res);
    const FileDialogOptions& asked = w.prompts.History().back().Options;
    EXPECT_EQ(asked.FileName, "job_PIEDA_");
    // The shared save dialog on its "Gamess Output" entry, the rest of its list offered.
    EXPECT_EQ(asked.Filter, kSaveDialog1Filter);
    // Filter entries count from one, so 19 is element 18 of the parsed list.
    ASSERT_EQ(asked.FilterIndex, 19);
    EXPECT_EQ(ParseFileFilter(asked.Filter)[18].Description, "Gamess Output ( *.out )");
    ASSERT_TRUE(FileExists(target));
    // Replaces the saved table with a known text, which must survive when the user declines to
    // overwrite.
    WriteTempFile(target, "keep");
    w.prompts.AnswerSave(target);
    // The answers are given in the order of the questions: first the file, then whether to replace
    // it.
    w.prompts.AnswerNo();
    SavePIEDA1Click(ctx, res);
    EXPECT_EQ(Slurp(target), "keep");
    EXPECT_EQ(w.mol.CurrentFileName, target);
}

TEST_F(FmoDifferenceAndWriter, TheSameOutputTwiceGivesZeroDifferencesButKeepsDistances) {
    const std::string a = WriteOutput("one", MakeSet(4, 1.0));
    EXPECT_TRUE(Difference(a, a));
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[3][1], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Edisp[1][3], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Q[3][1], 0.0);
    // Both outputs have 1 here, so this column is differenced like the energies.
    EXPECT_EQ(res.PIEDA_Z[3][1], 0);
    // Distances are not subtracted; Output 1's value is kept, since a difference would read 0 for
    // every pair.
    EXPECT_DOUBLE_EQ(res.PIEDA_R[3][1], 1.5);
    EXPECT_EQ(res.OutputDiffName, "one_-_one");
    EXPECT_EQ(windows.Pieda.FrameCap, "PIEDA (Pair Interaction Energy Decomposition Analysis) of one_-_one");
    EXPECT_TRUE(res.Form110IsOpen);
    // The load command is locked while the difference chart is open.
    EXPECT_FALSE(windows.LoadFMOoutputout1Enabled);
    // The next read closes the difference chart once.
    int closes = 0;
    // The window callback is replaced by a counter, so a missing close and a repeated one both
    // fail.
    windows.Close = [&](FmoChart) { ++closes; };
    Read(a);
    EXPECT_EQ(closes, 1);
}

TEST_F(FmoDifferenceAndWriter, BothOutputsAreReadInTheLayoutOfTheVersionTheyPrint) {
    // An FMO 3.2 output differenced with itself under the default setting (5.5): the second read
    // takes the older columns as the first does, so every term differences to zero.
    const std::string a = WriteTempFile("fmo32.out", ReadFileBytes(OwnFixture("fmo/three_fragments_fmo32.out")));
    WriteTempFile("fmo32.inp", "");
    EXPECT_TRUE(Difference(a, a));
    EXPECT_TRUE(w.prompts.Messages().empty());
    // Output 2 keeps its own fragment count, which shows that the second table was read as well.
    EXPECT_EQ(res.PIEDA2_NumFrag, 3);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Ees[2][1], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_R[2][1], 1.25);
}

TEST_F(FmoDifferenceAndWriter, FragmentsMissingFromOutput2AtTheEndAreZero) {
    const std::string a = WriteOutput("ten", MakeSet(10, 1.0)), b = WriteOutput("eight", MakeSet(8, 0.5));
    Difference(a, b);
    // 705 in Output 1 less 352.5 in Output 2 leaves 352.5, the same as Value at scale 0.5.
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[6][4], Value(7, 5, 0.5));
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[4][6], Value(7, 5, 0.5));
    // Fragment 9 has no partner among the eight of Output 2, so the pair becomes 0 and does not
    // keep Output 1's 901.
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[8][0], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[0][9], 0.0);
    EXPECT_NEAR(res.PIEDA_Q[6][4], 0.006, 1e-12);
    // The sign rule for charges holds in the difference too: 0.012 - 0.006 on one side of the
    // diagonal, its negative on the other.
    EXPECT_NEAR(res.PIEDA_Q[4][6], -0.006, 1e-12);
}

TEST_F(FmoDifferenceAndWriter, ASkippedRangeShiftsTheLaterFragments) {
    const std::string a = WriteOutput("ten", MakeSet(10, 1.0)), b = WriteOutput("eight", MakeSet(8, 0.5));
    // Fragments 3 to 4 of Output 1 are skipped, two in number, which matches 10 - 8. Later
    // fragments are compared with the one numbered two lower, so (7, 5) gives 705 - 251.5 = 453.5.
    Difference(a, b, "3", "4");
    // (7, 5) of Output 1 against (5, 3) of Output 2, (6, 1) against (4, 1), (2, 1) against (2, 1).
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[6][4], Value(7, 5, 1.0) - Value(5, 3, 0.5));
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[5][0], Value(6, 1, 1.0) - Value(4, 1, 0.5));
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], Value(2, 1, 1.0) - Value(2, 1, 0.5));
    // Pair (4, 1) contains a skipped fragment and has no partner in Output 2, so it is zero; so is
    // (10, 3) below.
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[3][0], 0.0);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[9][2], 0.0);
    // Each file rounds to three decimals before the subtraction, so the result may be off by up to
    // twice half a unit of the last one.
    EXPECT_NEAR(res.PIEDA_Edisp[6][4], (Value(7, 5, 1.0) - Value(5, 3, 0.5)) / 16, 1e-3);
}

TEST_F(FmoDifferenceAndWriter, OffsetsAndFragmentCountsThatDoNotFitAreRefused) {
    const std::string ten = WriteOutput("ten", MakeSet(10, 1.0)), nine = WriteOutput("nine", MakeSet(9, 1.0)),
                      twelve = WriteOutput("twelve", MakeSet(12, 1.0));
    Read(ten);
    // A negative offset, a range that ends before it starts, and a range with just one end at
    // zero.
    for (auto [o1, o2] : {std::pair{"-1", "2"}, std::pair{"3", "2"}, std::pair{"0", "2"}}) {
        EXPECT_FALSE(Difference(ten, nine, o1, o2));
        EXPECT_EQ(w.prompts.Messages().back(), "Warning : Offset1 and/or Offset2 are invalid.");
    }
    // The range is valid in itself but skips two fragments, while the outputs differ by one.
    Difference(ten, nine, "3", "4");
    const std::string m1 = w.prompts.Messages().back();
    EXPECT_EQ(m1.rfind("Warning :\r\nThe number of fragments in Output1 should be equal to", 0), 0u);
    EXPECT_NE(m1.find("The number of fragments in Output1 : 10\r\nThe number of fragments in Output2 : 9\r\n"
                      "Offset1 : 3\r\nOffset2 : 4"),
              std::string::npos);
    ASSERT_EQ(res.PIEDA_Tot.Rows(), 10);
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[1][0], Value(2, 1, 1.0));  // as before the command
    // Output 1 may not be the smaller one, even with no range skipped.
    Difference(ten, twelve);
    EXPECT_EQ(w.prompts.Messages().back(),
              "The numer of fragments in output 1 (10)\r\nshould be larger than that of output 2 (12).");
}

TEST_F(FmoDifferenceAndWriter, AFirstOutputWithoutPairTableIsRefused) {
    const std::string a = WriteOutput("a", MakeSet(4, 1.0));
    Read(a);
    const std::string empty = WriteTempFile("empty.out", FmoOutput(" no table\n"));
    WriteTempFile("empty.inp", "");
    Difference(empty, a);
    EXPECT_EQ(w.prompts.Messages().back(), "Warning : Output 1 has no pair table (no PIEDA output); no difference is made.");
    // Still pair (4, 3) of the earlier read, 403: the refusal comes without replacing the result
    // set.
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[3][2], Value(4, 3, 1.0));
}

// A PIEDA table prints EIJ-EI-EJ and dDIJ*VIJ in kcal/mol, a two-body one in hartree: a
// difference of the two would be in neither, so it is refused and the result set stays Output 1's.
TEST_F(FmoDifferenceAndWriter, OutputsWhoseEEEAndDdvAreInDifferentUnitsMakeNoDifference) {
    const std::string pieda = WriteOutput("pieda", MakeSet(4, 1.0)), twoBody = TwoBodyOutput("twobody");
    struct Case {
        std::string output1, output2, refusal;  // refusal "": the difference is made
    };
    const Case cases[] = {
        {pieda, twoBody,
         "Warning : Output 1 has a PIEDA table (EIJ-EI-EJ and dDIJ*VIJ in kcal/mol) and Output 2 a two-body table "
         "without decomposition (in hartree); no difference is made."},
        {twoBody, pieda,
         "Warning : Output 1 has a two-body table without decomposition (EIJ-EI-EJ and dDIJ*VIJ in hartree) and "
         "Output 2 a PIEDA table (in kcal/mol); no difference is made."},
        {twoBody, twoBody, ""},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(ExtractFileName(k.output1) + " - " + ExtractFileName(k.output2));
        // Output 1 as its own read leaves the result set, on show before the command: a refused
        // difference leaves it as it was.
        Read(k.output1);
        // A full copy to compare with, since the command works on the same result set.
        const FmoResultSet alone = res;
        // Clears the captions and log lines of the previous case, which could otherwise pass for
        // this one's. Messages are not cleared but counted from here.
        windows = FmoResultWindows{};
        w.log.Clear();
        const size_t messages = w.prompts.Messages().size();
        // True for the refused pairs as well; what tells them apart is the message and the state
        // checked below.
        EXPECT_TRUE(Difference(k.output1, k.output2));
        if (k.refusal.empty()) {
            EXPECT_EQ(w.prompts.Messages().size(), messages);
            EXPECT_EQ(res.PIEDA_EEEUnit, PairEnergyUnit::Hartree);
            EXPECT_DOUBLE_EQ(res.PIEDA_EEE[2][0], 0.0);
            EXPECT_DOUBLE_EQ(res.PIEDA_dDV[3][1], 0.0);
            EXPECT_EQ(windows.Pieda.FrameCap, "Two-Body FMO Properties of twobody_-_twobody");
            continue;
        }
        EXPECT_TRUE(Logged(k.refusal));
        ASSERT_EQ(w.prompts.Messages().size(), messages + 1);
        EXPECT_EQ(w.prompts.Messages().back(), k.refusal);
        // Zero fragments for Output 2 means that none of its table was kept.
        EXPECT_EQ(res.PIEDA2_NumFrag, 0);
        EXPECT_EQ(res.PIEDA_EEEUnit, alone.PIEDA_EEEUnit);
        EXPECT_TRUE(windows.Pieda.FrameCap.empty());  // no difference window
        struct Term {
            const char* name;
            // References, not copies: the rows below look directly into the live result set and
            // the saved one.
            const PairMatrix &now, &before;
        };
        for (const Term& t : std::vector<Term>{{"EEE", res.PIEDA_EEE, alone.PIEDA_EEE},
                                               {"dDV", res.PIEDA_dDV, alone.PIEDA_dDV},
                                               {"Tot", res.PIEDA_Tot, alone.PIEDA_Tot},
                                               {"Q", res.PIEDA_Q, alone.PIEDA_Q}}) {
            ASSERT_EQ(t.now.Rows(), t.before.Rows()) << t.name;
            // Compared exactly, since untouched values must be identical and not merely close.
            for (int i = 0; i < t.now.Rows(); ++i)
                for (int j = 0; j < t.now.Rows(); ++j) EXPECT_EQ(t.now[i][j], t.before[i][j]) << t.name << i << "," << j;
        }
        EXPECT_EQ(res.PIEDA_HasErcDi, alone.PIEDA_HasErcDi);
    }
}

TEST_F(FmoDifferenceAndWriter, ATermOnlyOneOutputCarriesIsSkippedWithALine) {
    const std::string a = WriteOutput("nodisp", MakeSet(4, 1.0, false)), b = WriteOutput("disp", MakeSet(4, 0.5));
    Difference(a, b);
    EXPECT_TRUE(Logged("The dispersion term is only in Output 2; it is not differenced."));
    // The terms both outputs carry are still differenced: 403 - 201.5 = 201.5.
    EXPECT_DOUBLE_EQ(res.PIEDA_Tot[3][2], Value(4, 3, 0.5));
    // The skipped term stays empty, so it can't be taken for a difference of zero or for Output
    // 2's own values.
    EXPECT_TRUE(res.PIEDA_Edisp.Empty());
}

}  // namespace
}  // namespace vexel::test
