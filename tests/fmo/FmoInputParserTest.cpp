// The $FMO input parser on small inputs: the forms of INDAT, the keyword values, the widths of
// $FMOBND lines, the atoms of $FMOXYZ and the refusals.
#include "fmo/FmoInputParser.h"
#include "platform/Exceptions.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {
namespace {

class FmoInputParser : public FmoReaderWorld {
protected:
    void Parse(const std::string& text, bool outputHasGeometry = false) {
        // The parser takes its text from the session and not as an argument, so the lines must be
        // set before the call.
        w.session.FmoInputLines.SetText(text);
        FmoReaderContext c = Ctx();
        ParseFMOInput(c.model(), c.frag, outputHasGeometry);
    }
    static std::string Atoms(int n, const std::string& element = "C") {
        std::string t = " $fmoxyz\n";
        for (int k = 0; k < n; ++k) t += " " + std::to_string(k + 1) + " " + element + " " + std::to_string(1.5 * k) + " 0.0 0.0\n";
        return t + " $end\n";
    }
    std::vector<std::vector<int32_t>> Members() const { return w.mol.FMO_Frag; }
};

// A leading 0 announces member lists, in which a negative number closes a run: 4, -6 means 4, 5,
// 6. Any other start gives one fragment number per atom, so 1, 1, 2, 2, 2, 2 puts atoms 1 and 2 in
// fragment 1 and the rest in fragment 2. Members keep the order they are listed in, as 5 -6 1 -4
// shows.
TEST_F(FmoInputParser, RangeAndPerAtomFormsOfIndat) {
    struct Case {
        const char* indat;
        std::vector<std::vector<int32_t>> members;
    } cases[] = {
        {"0, 1, -3, 0, 4, -6, 0", {{1, 2, 3}, {4, 5, 6}}},
        {"0 5 -6 1 -4 0", {{5, 6, 1, 2, 3, 4}}},
        {"1, 1, 2, 2, 2, 2", {{1, 2}, {3, 4, 5, 6}}},
        {"0 1 -2 0 3 0 4 5", {{1, 2}, {3}}},  // members after the last 0 are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.indat);
        Parse(" $contrl runtyp=energy $end\n $fmo\n  indat(1)=" + std::string(c.indat) + "\n $end\n" + Atoms(6));
        EXPECT_EQ(Members(), c.members);
        EXPECT_EQ(w.session.NumFrag, static_cast<int>(c.members.size()));
        EXPECT_TRUE(Logged("Parse FMO Input : Done"));
    }
}

TEST_F(FmoInputParser, KeywordValuesWithAndWithoutBlanksAndTheirDefaults) {
    Parse(" $contrl $end\n $FMO\n  nfrag=2\n  ICHARG(1)=0,-1\n  layer(1)= 1,\n     2\n"
          "  indat(1)= 0\n   1 -2 0\n   3 0\n $END\n" + Atoms(3));
    // The -1 comes from a list with no blank after its equals sign, and the layer list continues
    // on a second line after a trailing comma. Names and active flags are not given here, so they
    // take their defaults.
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{0, -1}));
    EXPECT_EQ(fmo.FMO_FragLayer, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"Frag1", "Frag2"}));
    EXPECT_EQ(fmo.FMO_ActiveFrag, (std::vector<int32_t>{0, 0}));
    // A charge list of another length than the fragments gives zeros.
    Parse(" $contrl $end\n $fmo\n  icharg(1)= 1\n  indat(1)= 0 1 -2 0 3 0\n $end\n" + Atoms(3));
    EXPECT_EQ(fmo.FMO_Charge, (std::vector<int32_t>{0, 0}));
}

TEST_F(FmoInputParser, AOneLineFmoGroupIsSplitIntoTokens) {
    Parse(" $contrl $end\n $fmo nfrag=2 frgnam(1)=A1,B2 indat(1)=0,1,-2,0,3,0 $end\n" + Atoms(3));
    EXPECT_EQ(Members(), (std::vector<std::vector<int32_t>>{{1, 2}, {3}}));
    EXPECT_EQ(fmo.FMO_FragName, (std::vector<std::string>{"A1", "B2"}));
}

TEST_F(FmoInputParser, FmobndLinesOfEveryWidthAreAllRead) {
    // Hybrid set names on some lines, an AFO charge on another, a conventional-cut column on one.
    Parse(" $contrl $end\n $fmo\n  indat(1)= 0 1 -8 0\n $end\n $fmobnd\n"
          "   -2     3  6-31G   MINI\n"
          "   -4     5\n"
          "   -6     7   -1\n"
          "   -8     1  6-31G   MINI   2\n"
          " $end\n" + Atoms(8));
    // The atom of the first column is marked A and its partner B: the bond -8 1 gives atom 8 an A
    // and atom 1 a B. A line left unread would leave its two atoms without these marks.
    EXPECT_EQ(w.mol.FP_Mark, (std::vector<std::string>{"B", "A", "B", "A", "B", "A", "B", "A"}));
}

TEST_F(FmoInputParser, IndatBeyondTheAtomsIsRefusedAndDefinesNoFragment) {
    w.session.NumFrag = 0;
    Parse(" $contrl $end\n $fmo\n  indat(1)= 0 1 -9 0\n $end\n" + Atoms(3));
    EXPECT_TRUE(Logged("Warning : INDAT names atom 9, but the model has 3 atoms; the FMO fragments are not defined."));
    EXPECT_EQ(w.session.NumFrag, 0);
    EXPECT_FALSE(Logged("Parse FMO Input : Done"));
    // The per-atom form with four entries for three atoms: the fourth entry has no atom to belong
    // to.
    Parse(" $contrl $end\n $fmo\n  indat(1)= 1 1 2 2\n $end\n" + Atoms(3));
    EXPECT_EQ(w.session.NumFrag, 0);
    // A fragment number no atom count allows is refused before anything is made for it.
    Parse(" $contrl $end\n $fmo\n  indat(1)= 1 2000000000 2\n $end\n" + Atoms(3));
    EXPECT_EQ(w.session.NumFrag, 0);
    EXPECT_TRUE(Logged("Warning : INDAT names atom 2000000000, but the model has 3 atoms; the FMO fragments are not defined."));
}

TEST_F(FmoInputParser, ElementTokensAreNumbersOrSymbols) {
    // 6.0 and 8 are nuclear charges and give C and O, while Cl is taken as a symbol.
    Parse(" $contrl $end\n $fmoxyz\n 1 6.0 0 0 0\n 2 Cl 3 0 0\n 3 8 9 0 0\n $end\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"C", "Cl", "O"}));
    EXPECT_EQ(w.mol.InputX, (std::vector<double>{0, 3, 9}));
    EXPECT_FALSE(Logged("Parse FMO Input : Done"));  // no INDAT: no fragments
}

TEST_F(FmoInputParser, AnOutputGeometryKeepsTheModelButTheFragmentsAreRead) {
    Parse(" $contrl $end\n" + Atoms(4));
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    Parse(" $contrl $end\n $fmo\n  indat(1)= 0 1 -2 0 3 -4 0\n $end\n $fmobnd\n -2 3\n $end\n" + Atoms(2), true);
    // The second input lists two atoms, yet four stay: with the flag set, $FMOXYZ does not replace
    // the model, and the bond marks are sized by the atoms loaded before.
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(w.session.NumFrag, 2);
    EXPECT_EQ(w.mol.FP_Mark.size(), 4u);
}

TEST_F(FmoInputParser, CommentsAreDroppedAndAnInputWithoutFmoChangesNothing) {
    Parse("! $fmo indat(1)=0 1 0\n $contrl $end\n $data\n title\n C1\n $end\n");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    // Six lines went in. The one starting with "!" is gone from the session's list, which leaves
    // five, and its indat must not define a fragment either.
    EXPECT_EQ(w.session.FmoInputLines.Count(), 5);
    EXPECT_EQ(w.session.NumFrag, 0);
}

TEST_F(FmoInputParser, ACoordinateThatIsNoNumberIsAConversionError) {
    // Set up without Parse, so that only the parser call stands inside the throw check.
    w.session.FmoInputLines.SetText(" $fmo\n $end\n $fmoxyz\n 1 C x 0 0\n $end\n");
    FmoReaderContext c = Ctx();
    EXPECT_THROW(ParseFMOInput(c.model(), c.frag, false), EConvertError);
}

}  // namespace
}  // namespace vexel::test
