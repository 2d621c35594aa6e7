/*
 * Feeds GAMESS inputs to LoadGamessInput and checks what it leaves in a ModelWorld: the atoms and
 * exact coordinates of the molecule, the options and point group of the session, and the log. Most
 * texts are built in place and written to a temporary file first; some tests take real inputs
 * instead. Keyword values reach the session during the load and the settings only through a later
 * ApplyGamessInputOptions. Googletest builds a new fixture for each test, so state passes from one
 * load to the next only inside a test, which the tests on kept or dropped models rely on.
 */
#include <gtest/gtest.h>

#include "model/FreeXyzFiles.h"
#include "model/GamessInputReader.h"
#include "model/Tokenizer.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

class GamessInput : public InOwnFolder {
protected:
    ModelWorld w;
    void LoadPath(const std::string& path) {
        // LoadGamessInput takes no path argument: it finds the file through CurrentFileName, so
        // this must be set before the call.
        w.mol.CurrentFileName = path;
        ModelContext ctx = w.Context();
        LoadGamessInput(ctx);
    }
    void Load(const std::string& text, const std::string& name = "job.inp") { LoadPath(WriteTempFile(name, text)); }
    void LoadWater() {
        LoadPdbText(w, Lines(Water()));
        // A failed ASSERT leaves only this helper, not the test that called it. The three atoms
        // are the count that later checks use to tell a kept model from a replaced one.
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
    }
    const SessionState::GamessOptionValues& Options() const { return w.session.GamessInputOptions; }
};

// The $CONTRL line in front keeps $DATA off the first line of the file, where the group would not
// be found. Both arguments must end their own lines, since nothing is added between them and the
// next group.
std::string C1Input(const std::string& options, const std::string& atoms) {
    return " $CONTRL COORD=UNIQUE $END\n" + options + " $DATA\nmethane part\nC1\n" + atoms + " $END\n";
}

const std::string kCH = " C 6.0 0.0 0.0 0.0\n H 1.0 0.0 0.0 1.09\n";

TEST(GamessTokenizer, SplitsAtBlanksAndCommasOnly) {
    struct Case {
        const char* Text;
        std::vector<std::string> Tokens;
    };
    // A tab is no separator, so "a\tb c" gives two tokens and not three. A run of separators gives
    // no empty tokens: " ,, " yields none.
    const std::vector<Case> cases = {
        {"C 6.0  1.0,2.0 , 3.0", {"C", "6.0", "1.0", "2.0", "3.0"}},
        {"a\tb c", {"a\tb", "c"}},
        {" ,, ", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        TStringList tokens;
        // An entry already in the list shows that Tokenizer appends and does not clear. Hence the
        // count is one higher than the expected tokens, and each index is shifted by one.
        tokens.Add("kept");
        Tokenizer(c.Text, tokens);
        ASSERT_EQ(tokens.Count(), static_cast<int>(c.Tokens.size()) + 1);
        for (size_t i = 0; i < c.Tokens.size(); ++i) EXPECT_EQ(tokens[static_cast<int>(i) + 1], c.Tokens[i]);
    }
}

TEST_F(GamessInput, C1InputGivesItsAtomsBondedByDistance) {
    Load(C1Input("", kCH));
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");
    EXPECT_EQ(w.mol.AtomSymbol[1], "H");
    EXPECT_EQ(w.mol.BondCount, 1);
    EXPECT_TRUE(w.log.Contains("---New GAMESS Input for Cartesian Coordinate---"));
    EXPECT_TRUE(w.log.Contains("*** Gamess input ***"));
    EXPECT_EQ(w.session.InputPointGroup, "C1");
    EXPECT_TRUE(w.mol.HasInputCoords);
    EXPECT_DOUBLE_EQ(w.mol.InputZ[1], 1.09);
    // Each atom line gives five tokens (label, charge, x, y, z), so two atoms give 10.
    EXPECT_EQ(w.session.FmoXyzTokens.Count(), 10);
    EXPECT_FALSE(w.menu.Save.Enabled);
    EXPECT_TRUE(w.session.DialogDirChanged);
}

// Centring moves the atoms after the exact coordinates are read: it must move those as well, or
// a later Save As XYZ would write the geometry where it was before the centring.
TEST_F(GamessInput, AutoCenteringMovesTheExactCoordinatesWithTheAtoms) {
    w.menu.AutoCentering.Checked = true;
    Load(C1Input("", " C 6.0 10.123456789 0.0 0.0\n H 1.0 10.123456789 0.0 1.09\n"));
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    ASSERT_TRUE(w.mol.HasInputCoords);
    EXPECT_TRUE(w.log.Contains("### Automatically moved to center ###"));
    // The two atoms lie at z = 0 and 1.09, so the centre is at 0.545 and the carbon ends at
    // -0.545.
    EXPECT_NEAR(w.mol.AtomZ[0], -0.545, 1e-12);
    for (size_t i = 0; i < 2; ++i) {
        // The expected rest is 10.123456789 - 10.123: the shift has three decimals only, and the
        // digits beyond them must survive in the exact coordinates.
        EXPECT_NEAR(w.mol.InputX[i], 0.000456789, 1e-12);
        EXPECT_NEAR(w.mol.InputZ[i], w.mol.AtomZ[i], 1e-12);
    }

    const std::string target = TempDir() + "/centred.xyz";
    // The answer is queued before the click handler runs, because the handler asks for the target
    // while it works.
    w.prompts.AnswerSave(target);
    ModelContext ctx = w.Context();
    SaveasWebLab1Click(ctx);
    TStringList saved;
    saved.LoadFromFile(target);
    // An XYZ file has a count line and a title line before the atoms, so two atoms make four lines
    // and the carbon is at index 2.
    ASSERT_EQ(saved.Count(), 4);
    TStringList tokens;
    Tokenizer(saved[2], tokens);
    EXPECT_EQ(tokens.Lines(), (std::vector<std::string>{"C", "0.0004567890", "0.0000000000", "-0.5450000000"}));
}

TEST_F(GamessInput, OptionKeywordsBeforeDataSetTheGlobals) {
    const std::string options =
        " $CONTRL SCFTYP=UHF RUNTYP=OPTIMIZE ICHARG=-1 MULT=2 DFTTYP=B3LYP $END\n"
        " $basis gbasis=N31 ngauss=6 ndfunc=1 $end\n"
        " $STATPT OPTTOL=1.0E-5 $END\n"
        " $SCF DIFFS = .TRUE. $END\n";
    // The second OPTTOL comes after $DATA. Only the exponent digit is stored, so "5" below means
    // that the first line was used, "7" would mean the late one, and "4" is the start value.
    Load(C1Input(options, kCH) + " $STATPT OPTTOL=1.0E-7 $END\n");
    EXPECT_EQ(Options().scftyp, "UHF");
    EXPECT_EQ(Options().runtyp, "OPTIMIZE");
    EXPECT_EQ(Options().icharg, "-1");
    EXPECT_EQ(Options().mult, "2");
    EXPECT_EQ(Options().gbasis, "N31");
    EXPECT_EQ(Options().ngauss, "6");
    EXPECT_EQ(Options().ndfunc, "1");
    EXPECT_EQ(Options().opttol, "5");  // the line after $DATA is not read
    EXPECT_EQ(Options().diffs, ".FALSE.");  // blanks around "=" hide the keyword
    EXPECT_EQ(Options().dfttyp, "NONE");
    // The functional goes to a session field of its own, while the dfttyp option above keeps
    // "NONE".
    EXPECT_EQ(w.session.InputDfttyp, "B3LYP");
    EXPECT_TRUE(w.session.GamessInputOptionsRead);
}

TEST_F(GamessInput, StartValuesWithoutKeywords) {
    // A leftover value must not outlive the load: the options go back to their start values before
    // keywords are read, so gbasis becomes "PM3".
    w.session.GamessInputOptions.gbasis = "earlier";
    Load(C1Input("", kCH));
    EXPECT_EQ(Options().gbasis, "PM3");
    EXPECT_EQ(Options().ngauss, "3");
    EXPECT_EQ(Options().runtyp, "ENERGY");
    EXPECT_EQ(Options().opttol, "4");
}

TEST_F(GamessInput, OptionsAreAppliedToTheSettingsOncePerLoad) {
    Load(C1Input(" $CONTRL RUNTYP=HESSIAN $END\n", kCH));
    ApplyGamessInputOptions(w.session, w.settings);
    EXPECT_EQ(w.settings.runtyp, "HESSIAN");
    EXPECT_EQ(w.settings.gbasis, "PM3");
    // The second call must find nothing left to apply. If it copied the options again, it would
    // overwrite what the user changed after the load.
    w.settings.runtyp = "changed by the user";
    ApplyGamessInputOptions(w.session, w.settings);
    EXPECT_EQ(w.settings.runtyp, "changed by the user");
}

TEST_F(GamessInput, RealInputsOfGamessFireflyAndFmo) {
    struct Case {
        const char* Path;
        int Atoms;
        const char* KindLine;
        const char* PointGroup;
    };
    const std::vector<Case> cases = {
        {"gamess-us-2017/water_ccsd.inp", 3, "*** Gamess input ***", "C1"},
        {"gamess-us-2017/nh3_ts_ir.inp", 4, "*** Gamess input ***", "C1"},
        {"gamess-us-2017/Trp_polar_tdhf.inp", 27, "*** Gamess input ***", "C1"},
        {"gamess-us-2017/dvb_un_sp.inp", 20, "*** Gamess symmetry input ***", "cn"},
        {"firefly-8.0/dvb_sp.inp", 10, "*** Gamess symmetry input ***", "cnh"},  // CR LF line ends
        {"fmo-inputs/5ala_1_afo.fixture", 53, "*** Gamess FMO input ***", "c1"},
        {"gamess-fmo-5.5/5awl-addH.inp", 190, "*** Gamess FMO input ***", "C1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.Path);
        // Several cases expect the same kind line, so one left from an earlier pass would satisfy
        // the check.
        w.log.Clear();
        LoadPath(path);
        EXPECT_EQ(w.mol.MaxAtmNum, c.Atoms);
        EXPECT_TRUE(w.log.Contains(c.KindLine));
        // The point group keeps the letter case of the file, which is why both "C1" and "c1" occur
        // in the table.
        EXPECT_EQ(w.session.InputPointGroup, c.PointGroup);
    }
}

TEST_F(GamessInput, RealSymmetryInputOfGamess) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-us-2017/dvb_sp.inp");
    LoadPath(path);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_TRUE(w.log.Contains("*** Gamess symmetry input ***"));
    EXPECT_EQ(w.session.InputPointGroup, "cnh");
    EXPECT_EQ(w.session.InputNaxis, "2");
    EXPECT_EQ(w.session.InputDfttyp, "B3LYP");
    EXPECT_EQ(Options().gbasis, "STO");
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");
    EXPECT_DOUBLE_EQ(w.mol.InputX[0], -1.4152533224);
    EXPECT_EQ(w.mol.BondCount, 20);
}

TEST_F(GamessInput, RealFmoInputTakesItsFmoxyzGroup) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    LoadPath(path);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    EXPECT_TRUE(w.log.Contains("*** Gamess FMO input ***"));
    EXPECT_EQ(w.mol.AtomSymbol[0], "N");
    EXPECT_EQ(w.session.InputPointGroup, "C1");
    EXPECT_EQ(w.session.FmoXyzTokens.Count(), 5 * 643);
    EXPECT_EQ(Options().runtyp, "energy");  // as written
}

TEST_F(GamessInput, RealZMatrixInputOfFireflyLoadsNothingAndSaysSo) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "firefly-8.0/water_mp2.inp");
    LoadWater();
    LoadPath(path);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains("*** Gamess input ***"));
    EXPECT_TRUE(w.log.Contains(
        "Warning: No atom was loaded from the GAMESS input: its atom lines are not Cartesian (label, charge, x, y, z)."));
    // The keywords are read even when no atom can be loaded, and the value keeps its lower case.
    EXPECT_EQ(Options().scftyp, "rhf");
}

TEST_F(GamessInput, SymmetryInputReadsItsUniqueAtoms) {
    Load(" $CONTRL $END\n $DATA\nwater\nCNV 2\n\n O 8.0 0.0 0.0 0.0\n H 1.0 0.0 0.76 0.59\n $END\n");
    // Only the atoms written in the input are loaded. The second hydrogen of the water is not
    // generated from CNV 2, so the count is 2 and not 3.
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_TRUE(w.log.Contains("*** Gamess symmetry input ***"));
    EXPECT_EQ(w.session.InputPointGroup, "CNV");
    EXPECT_EQ(w.session.InputNaxis, "2");
}

TEST_F(GamessInput, ElementFromNuclearChargeOrSymbol) {
    struct Case {
        const char* Charge;
        const char* Element;
    };
    // Halves round to the even number: 6.5 gives 6, carbon, and 7.5 gives 8, oxygen. Numbers
    // without a known element, even one far too large for an integer, give "X". Text that is not a
    // number is taken as the symbol itself, as "6a" shows.
    const std::vector<Case> cases = {{"6.0", "C"}, {"6.5", "C"}, {"7.5", "O"}, {"0", "X"},
                                     {"92", "X"}, {"1E300", "X"}, {"Cl", "Cl"}, {"6a", "6a"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Charge);
        // The label "A" is no element symbol, so the element can come only from the charge field.
        Load(C1Input("", std::string(" A ") + c.Charge + " 0.0 0.0 0.0\n"));
        ASSERT_EQ(w.mol.MaxAtmNum, 1);
        EXPECT_EQ(Trim(Copy(w.mol.PdbBuffer[0], 12, 3)), c.Element);
    }
}

TEST_F(GamessInput, CommasSeparateLikeBlanks) {
    Load(C1Input("", " C,6.0,0.0,0.0,0.0\n H,1.0,0.0,0.0,1.09\n"));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.BondCount, 1);
}

TEST_F(GamessInput, UnitsBohrAreConvertedToAngstrom) {
    Load(C1Input(" $CONTRL UNITS=BOHR $END\n", " C 6.0 0.0 0.0 0.0\n H 1.0 0.0 0.0 2.0\n"));
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    // 2.0 bohr times 0.5291772 is 1.0583544 angstrom.
    EXPECT_NEAR(w.mol.InputZ[1], 1.0583544, 1e-6);
    EXPECT_EQ(w.mol.BondCount, 1);
}

TEST_F(GamessInput, InputWithoutAtomsKeepsTheModelAndSaysWhy) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    // The binary text is built with an explicit length because it holds zero bytes, at which a
    // plain C string would end. Its literal is split after \x7f, since the E that follows would
    // otherwise be read as another hex digit.
    const std::vector<Case> cases = {
        {"no group", " $CONTRL RUNTYP=ENERGY $END\n"},
        {"group on the first line", " $DATA\ntitle\nC1\n C 6.0 0 0 0\n $END\n"},
        {"no end line", " $CONTRL $END\n $DATA\ntitle\nC1\n C 6.0 0 0 0\n"},
        {"Z-matrix", C1Input("", " O\n H 1 0.99\n H 1 0.99 2 106.0\n")},
        {"empty file", ""},
        {"binary file", std::string("\x7f" "ELF\x02\x01\x00\x00 $DATA\xff\xfe\n\x01\x02", 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadWater();
        // Without this, the warning of the previous case would count for the present one.
        w.log.Clear();
        Load(c.Text);
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        // Only the start of the message is compared, because the reason after the colon depends on
        // the case. rfind with position 0 matches at the beginning of the entry and nowhere else.
        bool reported = false;
        for (const std::string& e : w.log.Entries())
            reported = reported || e.rfind("Warning: No atom was loaded from the GAMESS input: ", 0) == 0;
        EXPECT_TRUE(reported);
    }
}

TEST_F(GamessInput, InternalCoordinatesKeepTheModelAndItsExactCoordinates) {
    LoadWater();
    w.mol.HasInputCoords = true;
    w.mol.InputX = {1, 2, 3};
    w.mol.InputY = w.mol.InputZ = {0, 0, 0};
    const TStringList pdbBuffer = w.mol.PdbBuffer;
    // The first line has five fields like a Cartesian one, but "H" stands where x should be. This
    // reaches a different message than the shorter Z-matrix lines do.
    Load(C1Input("", " O 8.0 H 1 0.99\n H 1 0.99 2 106.0\n"));
    EXPECT_TRUE(w.log.Contains("Internal Coordinate System?"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.InputX, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(w.mol.PdbBuffer, pdbBuffer);
    EXPECT_EQ(w.session.FmoXyzTokens.Count(), 0);
}

TEST_F(GamessInput, ValuesBeyondTheStructureTextAreRefused) {
    LoadWater();
    // The limits are those of an eight-character field with three decimals: -999.999 and 9999.999
    // just fit, while -1500.000 needs nine characters.
    Load(C1Input("", " C 6.0 -1500.0 0.0 0.0\n"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    Load(C1Input("", " A Carbon 0.0 0.0 0.0\n"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains(
        "Warning: Atom #1 of the GAMESS input has an element longer than 3 characters or a coordinate beyond -999.999 to 9999.999."));
}

TEST_F(GamessInput, LoadDropsTheStateOfThePreviousModel) {
    w.session.HasGamessPreciseCoords = true;
    w.session.FromUTChemOutput = true;
    w.session.SmallDistanceFound = true;
    w.session.IfreezList.Add("1");
    // irest belongs to the settings, which the load itself does not reset. It returns to "0" only
    // with the ApplyGamessInputOptions call below.
    w.settings.irest = "-1";
    w.mol.FirstMaxAtmNum = 4;
    w.mol.SecondMaxAtmNum = 2;
    w.mol.UndoBuffer.Add("old");
    Load(C1Input("", kCH));
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_FALSE(w.session.HasGamessPreciseCoords);
    EXPECT_FALSE(w.session.FromUTChemOutput);
    EXPECT_TRUE(w.session.IfreezList.Empty());
    ApplyGamessInputOptions(w.session, w.settings);
    EXPECT_EQ(w.settings.irest, "0");
    EXPECT_EQ(w.mol.FirstMaxAtmNum, 0);
    EXPECT_EQ(w.mol.SecondMaxAtmNum, 0);
    EXPECT_TRUE(w.mol.UndoBuffer.Empty());
    EXPECT_TRUE(w.mol.HasInputCoords);
}

TEST_F(GamessInput, PointGroupSurvivesTheResetOfTheLoad) {
    Load(" $CONTRL $END\n $DATA\nwater\nCNV 2\n\n O 8.0 0.0 0.0 0.0\n $END\n");
    EXPECT_EQ(w.session.InputPointGroup, "CNV");
    // The flag protects the point group from one reset, the one inside its own load. Were it still
    // set, the PDB load that follows would keep "CNV" for a model it does not belong to.
    EXPECT_FALSE(w.session.KeepGamessInputSymmetry);  // consumed by ResetProperties
    LoadPdbText(w, Lines(Water()));
    EXPECT_EQ(w.session.InputPointGroup, "");
}

TEST_F(GamessInput, MissingFileChangesNothing) {
    LoadWater();
    w.log.Clear();
    LoadPath(TempDir() + "/none.inp");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist : GAMESS Input"));
    // The flag stays false, so a later ApplyGamessInputOptions has no options to copy from a file
    // that was never read.
    EXPECT_FALSE(w.session.GamessInputOptionsRead);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    w.prompts.AnswerOpen("");
    ModelContext ctx = w.Context();
    LoadNewGAMESSInput1Click(ctx);
    EXPECT_EQ(w.prompts.History().back().Options.Title, "Load GAMESS input file");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
}

TEST_F(GamessInput, AtomsWithTheirBasisInLineAreTheFirstLineOfEachBlock) {
    // A blank line closes each atom's block. Basis lines such as "1 130.7 0.154" must not be taken
    // for atoms, so only the first line of a block counts.
    Load(C1Input("", " O 8.0 0.0 0.0 0.0\n  S 3\n    1 130.7 0.154\n    2 23.8 0.535\n\n"
                     " H 1.0 0.0 0.0 0.96\n  S 1\n    1 0.17 1.0\n\n"));
    ASSERT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(w.mol.AtomSymbol[0], "O");
    EXPECT_EQ(w.mol.AtomSymbol[1], "H");
    EXPECT_DOUBLE_EQ(w.mol.InputZ[1], 0.96);
    // Plain atom lines with a blank line before $END stay plain.
    Load(C1Input("", kCH + "\n"));
    // Both atom lines stand before a single blank line. Read as a block with a basis, they would
    // give one atom instead of two.
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
}

}  // namespace
}  // namespace vexel::test
