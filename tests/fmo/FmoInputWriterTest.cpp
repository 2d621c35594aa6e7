// "Make FMO Input": the groups of the FMO input over small hand-built fragmentations, the
// refusals, the hybrid orbital catalogue against real inputs, and one complete input.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "fmo/FmoInputContext.h"
#include "fmo/FmoInputWriter.h"
#include "fmo/HybridOrbitalCatalogue.h"
#include "model/ConRecColumns.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/fmo/FmoWorld.h"

namespace vexel::test {

namespace {

std::string ReadAll(const std::string& path) {
    // Binary mode keeps the line ends as written, so a test can tell LF from CRLF and compare a
    // file byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Returns the lines from open to the first close after it, both included, or nothing when open is
// not found. Both must equal a whole line, leading blank included, so a group with options on its
// first line is asked for by that full line, as the $MD test does. Index 0 of the result is the
// header, and the content starts at index 1.
std::vector<std::string> Between(const std::vector<std::string>& lines, const std::string& open,
                                 const std::string& close = " $END") {
    auto at = std::find(lines.begin(), lines.end(), open);
    if (at == lines.end()) return {};
    auto end = std::find(at, lines.end(), close);
    return {at, end == lines.end() ? end : end + 1};
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// The tests keep one order. Model and Fragments fill the molecule and the fragment data, Panel
// sets up the panel, options are then set through its controls, and Build or MakeFmoInput writes.
// Build returns the text alone, whereas MakeFmoInput also goes through the prompts, the file and
// the log.
class FmoInputWriterTest : public FmoWorld {
protected:
    // Atoms with bonds (1-based pairs); ConRec columns in the order given by `columns` (serials),
    // so that a column is never found by its index.
    void Model(const std::vector<std::string>& symbols, const std::vector<std::pair<int, int>>& bonds,
               std::vector<int> columns = {}) {
        Atoms(symbols);
        Molecule& mol = w.mol;
        const size_t n = symbols.size();
        for (size_t i = 0; i < n; ++i) {
            // A fixed pattern that gives each atom its own place: the fourth atom (i = 3) lies at
            // 4.5, 0.0, -0.5, which the golden input at the end relies on.
            mol.AtomX[i] = 1.5 * static_cast<double>(i);
            mol.AtomY[i] = 0.25 * static_cast<double>(i % 3);
            mol.AtomZ[i] = -0.5 * static_cast<double>(i % 2);
        }
        if (columns.empty())
            for (size_t i = 0; i < n; ++i) columns.push_back(static_cast<int>(i + 1));
        // Row 0 holds the serial of a column's atom and rows 1 to 8 its partners, with 0 where
        // there is none. The slot below grows with each bond, so an atom may have at most eight. A
        // serial left out of `columns` gets no column, which is how a test makes an atom unknown
        // to the table.
        mol.ConRec.assign(9, std::vector<int32_t>(n, 0));
        for (size_t col = 0; col < columns.size(); ++col) {
            const int s = columns[col];
            mol.ConRec[0][col] = s;
            int slot = 1;
            for (auto [a, b] : bonds) {
                if (a == s) mol.ConRec[static_cast<size_t>(slot++)][col] = b;
                if (b == s) mol.ConRec[static_cast<size_t>(slot++)][col] = a;
            }
        }
        // Runs last because it works on the filled table; a change to the serials in row 0 after
        // this call would need it again.
        IndexConRecColumns(mol);
    }

    // Fragments of the given members, the bonds cut between them.
    void Fragments(const std::vector<std::vector<int32_t>>& members, const std::vector<std::pair<int, int>>& cuts) {
        // Call this after Model: the cuts below index marks and symbols of atoms that must already
        // exist. Each fragment starts with charge 0, layer 1, not active and in subsystem 1, so a
        // test that needs other values must overwrite them after this call, not before.
        w.mol.FMO_Frag = members;
        w.session.NumFrag = static_cast<int>(members.size());
        fmo.FMO_Charge.assign(members.size(), 0);
        fmo.FMO_FragLayer.assign(members.size(), 1);
        fmo.FMO_ActiveFrag.assign(members.size(), 0);
        fmo.FMO_Subsystem.assign(members.size(), 1);
        fmo.FMO_Indat.clear();
        std::string charges, names;
        for (size_t i = 0; i < members.size(); ++i) {
            std::string text;
            // Each member takes seven characters and a closing 0 ends the fragment, so {1, 3}
            // becomes "      1      3      0". The writer cuts this text into lines by its length,
            // so the field width must stay seven.
            for (int32_t a : members[i]) text += Format("%7d", a);
            fmo.FMO_Indat.push_back(text + Format("%7d", 0));
            charges += (i ? "," : "") + Format("%3d", 0);
            names += (i ? ", FRAG0" : "FRAG0") + IntToStr(static_cast<int64_t>(i + 1));
        }
        fmo.FMO_IchargStr = {charges};
        fmo.FMO_FrgnamStr = {names};
        fmo.FMO_LayerStr = {"1"};
        fmo.FMOBND_List.Clear();
        // The list holds the bond with a positive BDA in two fields of ten characters; the minus
        // sign appears only in the written $FMOBND line. The BDA is also marked A and its element
        // recorded, both at the index serial minus 1.
        for (auto [bda, baa] : cuts) {
            fmo.FMOBND_List.Add(Format("%10d%10d", bda, baa));
            w.mol.FP_Mark[static_cast<size_t>(bda - 1)] = "A";
            w.mol.FP_Element[static_cast<size_t>(bda - 1)] = w.mol.AtomSymbol[static_cast<size_t>(bda - 1)];
        }
    }

    // Ethane cut at its C-C bond: C1 H3 | C2 H4.
    void Ethane() {
        Model({"C", "C", "H", "H"}, {{1, 2}, {1, 3}, {2, 4}});
        Fragments({{1, 3}, {2, 4}}, {{1, 2}});
    }

    // A refusal fails the test with the writer's own text, but the result is still returned, so
    // the caller's checks go on with whatever lines it holds.
    FmoInputText Build() {
        FmoInputText t = BuildFmoInput(*panel);
        EXPECT_TRUE(t.Ok) << t.Refusal;
        return t;
    }
    // Picks the basis set by its text, so the tests do not depend on its place in the list.
    void Basis(const char* item) { M().SetItemIndex("ComboBox5", M().IndexOfItem("ComboBox5", item)); }
};

// ---- The frame ----

TEST_F(FmoInputWriterTest, MemoryPerCoreAndIntegralBufferFollowTheJobSize) {
    Ethane();
    Panel();
    M().SetChecked("CheckBox21", false);
    struct Case {
        const char *memory, *cores;
        std::string system, integrals;
    };
    // The expected MWORDS agree with 0.9 * MB / cores / 8, rounded: 1000 MB on 4 cores gives
    // 28.125, so 28. What exceeds 20 appears as the integral buffer, here 8 million. With 64 MB
    // the result is 7, so there is no buffer line and the SCF stays direct.
    const Case cases[] = {
        {"64", "1", " $SYSTEM MWORDS=7 $END", ""},
        {"200", "1", " $SYSTEM MWORDS=22 $END", " $INTGRL NINTIC=-2000000 $END"},  // 22.5 rounds to even
        {"1000", "4", " $SYSTEM MWORDS=28 $END", " $INTGRL NINTIC=-8000000 $END"},
        {"187.5", "1", " $SYSTEM MWORDS=21 $END", " $INTGRL NINTIC=-1000000 $END"},
    };
    for (const Case& c : cases) {
        M().SetText("Edit1", c.memory);
        M().SetText("Edit7", c.cores);
        const FmoInputText t = Build();
        EXPECT_TRUE(Has(t.Lines, c.system)) << c.memory;
        if (c.integrals.empty()) {
            EXPECT_TRUE(Has(t.Lines, " $SCF DIRSCF=.TRUE. NPUNCH=0 $END")) << c.memory;
        } else {
            EXPECT_TRUE(Has(t.Lines, c.integrals)) << c.memory;
            EXPECT_TRUE(Has(t.Lines, " $SCF DIRSCF=.FALSE. NPUNCH=0 $END")) << c.memory;
        }
    }
}

TEST_F(FmoInputWriterTest, WhatCannotBeWrittenIsRefusedBeforeAnyQuestion) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string message;  // the start of the message
    };
    // Each entry spoils one setting of an ethane input that could otherwise be written. The
    // setters are stored and run later, after Panel, so each acts on the panel set up for its own
    // case.
    const Case cases[] = {
        {"no cores", [this] { M().SetText("Edit7", "0"); }, "\"Number of CPU Core / Node\""},
        {"negative memory", [this] { M().SetText("Edit1", "-64"); }, "\"Memory / Node\""},
        {"memory not a number", [this] { M().SetText("Edit1", "lots"); }, "\"Memory / Node\""},
        {"nodes not a number", [this] { M().SetText("Edit6", "1.5"); }, "\"Number of Node\""},
        {"no fragmentation", [this] { w.session.NumFrag = 0; }, "No FMO fragment"},
        {"fragments without members", [this] { fmo.FMO_Indat.pop_back(); }, "No FMO fragment"},
        {"bond without partner",
         [this] { fmo.FMOBND_List.Add("         1"); }, "The fractioned bond \"         1\""},
        {"atom outside the model",
         [this] { fmo.FMOBND_List.Add(Format("%10d%10d", 2, 9)); }, "The fractioned bond"},
        {"frozen domain without active fragment", [this] { M().SetChecked("CheckBox20", true); },
         "WARNING: No Active Fragment is defined."},
        {"duration with a keyword",
         [this] {
             // Item and text are both set, here and in later cases, so the choice is the same
             // whichever of the two the writer reads. The duration "10 $END" would close the group
             // early if it were copied into the input as typed.
             M().SetItemIndex("ComboBox3", 3);
             M().SetText("ComboBox3", "MD");
             M().SetText("Edit5", "10 $END");
         },
         "\"Duration\""},
        {"blank temperature",
         [this] {
             M().SetItemIndex("ComboBox3", 3);
             M().SetText("ComboBox3", "MD");
             M().SetText("Edit10", " ");
         },
         "\"Temperature\""},
        {"open shell without its fragment",
         [this] {
             M().SetItemIndex("ComboBox4", 2);
             M().SetText("ComboBox4", "UHF");
         },
         "\"non-RHF Fragment\""},
        {"root of CIS",
         [this] {
             M().SetText("ComboBox29", "1");
             M().SetText("ComboBox22", "CIS");
             // A valid number followed by another keyword: written as it stands, the text would
             // add an option to the group.
             M().SetText("Edit8", "1 NSTATE=99");
         },
         "\"Root\""},
        {"occupied orbitals",
         [this] {
             M().SetItemIndex("ComboBox37", 1);
             M().SetText("ComboBox37", "LCMO");
             M().SetText("Edit13", "");
         },
         "\"occ\""},
    };
    for (const Case& c : cases) {
        Ethane();
        Panel();
        c.set();
        // The history still holds the entries of the cases before, so its length is taken just
        // before the call. Exactly one new entry, of kind Message, shows that the refusal came
        // before the save dialog or any other question. The log must not mention the input at all.
        const size_t before = w.prompts.History().size();
        EXPECT_FALSE(MakeFmoInput(*panel, w.settings)) << c.what;
        ASSERT_EQ(w.prompts.History().size(), before + 1) << c.what;
        EXPECT_EQ(w.prompts.History().back().Kind, "Message") << c.what;
        EXPECT_EQ(w.prompts.History().back().Text.rfind(c.message, 0), 0u) << c.what << ": " << w.prompts.History().back().Text;
        EXPECT_FALSE(w.log.Contains("Make FMO Input")) << c.what;
    }
}

TEST_F(FmoInputWriterTest, TheFileHasLfLinesAndEndsWithSevenBlanks) {
    Ethane();
    Panel();
    Basis("6-31G");
    const std::string path = (std::filesystem::current_path() / "ethane.inp").string();
    w.prompts.AnswerSave(path);
    ASSERT_TRUE(MakeFmoInput(*panel, w.settings));
    const std::string bytes = ReadAll(path);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    ASSERT_GE(bytes.size(), 8u);
    // The 13 characters are "$END" with its line end (5), the seven blanks and the last line end.
    EXPECT_EQ(bytes.substr(bytes.size() - 13), "$END\n       \n");
    EXPECT_EQ(w.settings.CurrDirGamess, std::filesystem::current_path().string());
    EXPECT_EQ(w.log.Entries().back(), "Make FMO Input : Done");
    // An existing file and the answer No: nothing is touched.
    std::ofstream(path) << "keep";
    // A folder that no save in this test leads to, so an update of the remembered folder after the
    // answer No would be noticed. The two answers are queued in the order in which the writer
    // asks: first the path, then whether to overwrite.
    w.settings.CurrDirGamess = "/elsewhere";
    w.prompts.AnswerSave(path);
    w.prompts.AnswerNo();
    EXPECT_FALSE(MakeFmoInput(*panel, w.settings));
    EXPECT_EQ(ReadAll(path), "keep");
    EXPECT_EQ(w.settings.CurrDirGamess, "/elsewhere");
}

// The dialog's default extension is the GAMESS input's: a name typed without one gets ".inp",
// one typed with it (any letter case) is kept.
TEST_F(FmoInputWriterTest, ANameTypedWithoutExtensionGetsInp) {
    Ethane();
    Panel();
    Basis("6-31G");
    const std::string dir = std::filesystem::current_path().string() + "/";
    // The first two names lead to the same file. "run.2" shows that a dot alone is not enough:
    // ".2" is not taken for the input's extension, so ".inp" is added behind it.
    const std::pair<const char*, const char*> cases[] = {
        {"typed", "typed.inp"}, {"typed.inp", "typed.inp"}, {"upper.INP", "upper.INP"}, {"run.2", "run.2.inp"}};
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed);
        // "typed" and "typed.inp" write one file. If the first result stayed, the second save
        // would meet an existing file and ask to overwrite it, and no answer is queued for that.
        std::filesystem::remove(dir + written);
        w.prompts.AnswerSave(dir + typed);
        ASSERT_TRUE(MakeFmoInput(*panel, w.settings));
        EXPECT_TRUE(FileExists(dir + written));
    }
    EXPECT_FALSE(FileExists(dir + "typed"));
}

TEST_F(FmoInputWriterTest, LayersThatDoNotAddUpWarnAndTheInputIsStillWritten) {
    Model({"C", "C", "C", "C"}, {{1, 2}, {2, 3}, {3, 4}});
    Fragments({{1}, {2}, {3}, {4}}, {});
    // Set after Fragments, which puts all fragments in layer 1. The list now goes up to layer 3,
    // while the test leaves the two-layer flag alone and the layer text still says 1. This brings
    // a warning message but no refusal, as Build also checks.
    fmo.FMO_FragLayer = {1, 1, 2, 3};
    Panel();
    const FmoInputText t = Build();
    EXPECT_EQ(Messages(), std::vector<std::string>{"WARNING: Check the fragment layer setting."});
}

// ---- Run and method groups ----

TEST_F(FmoInputWriterTest, ControlLineOfHopAndAfo) {
    Ethane();
    Panel();
    Basis("6-31G");
    EXPECT_EQ(Build().Lines[1], " $CONTRL RUNTYP=ENERGY NPRINT=-5 ISPHER=-1 MAXIT=50 $END");
    M().SetItemIndex("RadioGroup5", 1);
    M().SetChecked("CheckBox11", true);
    const FmoInputText t = Build();
    // With AFO and CheckBox11 the line gains LOCAL=RUEDNBRG and is broken in two. The group's $END
    // moves to the second line, and MAXIT is 80 instead of 50.
    EXPECT_EQ(t.Lines[1], " $CONTRL RUNTYP=ENERGY NPRINT=-5 ISPHER=-1 LOCAL=RUEDNBRG");
    EXPECT_EQ(t.Lines[2], "         MAXIT=80 $END");
}

TEST_F(FmoInputWriterTest, MolecularDynamicsGroup) {
    Ethane();
    Panel();
    M().SetItemIndex("ComboBox3", 3);
    M().SetText("ComboBox3", "MD");
    // The options stand on the opening line itself, so its full text is needed to find the group.
    // The three lines are this one, the temperature line and " $END".
    const std::vector<std::string> md = Between(Build().Lines, " $MD DT=1.0E-15 MBT=.TRUE. MBR=.TRUE. NSTEPS=10000 IRATTL(1)=1,1,1");
    ASSERT_EQ(md.size(), 3u);
    EXPECT_EQ(md[1], "     RSTEMP=.TRUE. BATHT=300 TRJFMT=F15o8");
}

// ---- $FMOPRP ----

TEST_F(FmoInputWriterTest, GddiGroupsAndIsolatedAtoms) {
    Model({"C", "C", "C", "C", "O"}, {{1, 2}, {2, 3}, {3, 4}}, {1, 2, 3, 4});
    Fragments({{1}, {2}, {3}, {4, 5}}, {});
    // Two fragments in each layer, set after Fragments because that call puts them all in layer 1.
    fmo.FMO_FragLayer = {1, 1, 2, 2};
    Panel();
    M().SetText("Edit6", "4");
    M().SetItemIndex("RadioGroup1", 1);
    // Atom 5 has no column of the neighbour table: the question, answered No.
    w.prompts.AnswerQuestion(false);
    FmoInputText t = Build();
    EXPECT_TRUE(Has(t.Lines, "    NGRFMO(1)=1, 3, 4, 0, 0,   0, 0, 0, 0, 0"));
    EXPECT_FALSE(Has(t.Lines, "    PRTDST(3)=0.3"));
    // The last prompt must be the Yes/No question about the isolated atom. The answer No leaves
    // the PRTDST(3) line out, and the second build below, answered Yes, writes it.
    EXPECT_EQ(w.prompts.History().back().Buttons, (std::vector<std::string>{"Yes", "No"}));
    w.prompts.AnswerQuestion(true);
    t = Build();
    EXPECT_TRUE(Has(t.Lines, "    PRTDST(3)=0.3"));
}

// ---- $FMO ----

TEST_F(FmoInputWriterTest, FmoGroupOfTwoFragments) {
    Ethane();
    Panel();
    Basis("6-31G");
    const std::vector<std::string> g = Between(Build().Lines, " $FMO");
    // Several values follow from the fixture: two fragments give NFRAG=2, one cut bond gives
    // MAXBND=2, and the five hybrids of the 6-31G carbon set give MAXCAO=5. The INDAT rows are the
    // seven-wide member texts behind ten blanks.
    const std::vector<std::string> expected = {
        " $FMO",
        "      SCFTYP(1)=RHF",
        "      MODGRD=10",
        "      MODMUL=0",
        "      MAXCAO=5",
        "      MAXBND=2",
        "      NLAYER=1",
        "      NFRAG=2",
        "      ICHARG(1)=   0,  0",
        "      FRGNAM(1)= FRAG01, FRAG02",
        "      INDAT(1)= 0",
        "                1      3      0",
        "                2      4      0",
        " $END",
    };
    EXPECT_EQ(g, expected);
}

TEST_F(FmoInputWriterTest, MembersAreCutIntoLinesOfEightFields) {
    Carbons(20);
    Model(std::vector<std::string>(20, "C"), {});
    std::vector<int32_t> fifteen, sixteen;
    for (int i = 1; i <= 15; ++i) fifteen.push_back(i);
    Fragments({fifteen, {16, 17, 18, 19, 20}}, {});
    // Digits replace the member texts so that only their length counts. Fifteen members and the
    // closing 0 make 16 fields of seven, or 112 characters, which is exactly two lines of 56. One
    // character more needs a third line.
    fmo.FMO_Indat[0] = std::string(112, '1');
    fmo.FMO_Indat[1] = std::string(113, '2');
    Panel();
    const std::vector<std::string> g = Between(Build().Lines, "      INDAT(1)= 0");
    // The INDAT line, two lines, three lines and " $END" make seven. An empty line after the text
    // that fills its lines exactly would make eight.
    ASSERT_EQ(g.size(), 7u);
    EXPECT_EQ(g[1], std::string(10, ' ') + std::string(56, '1'));
    EXPECT_EQ(g[2], std::string(10, ' ') + std::string(56, '1'));
    EXPECT_EQ(g[5], std::string(10, ' ') + "2");
}

// ---- Hybrid orbitals and $FMOBND ----

TEST_F(FmoInputWriterTest, Sto3gSetsForACarbonAndASulphurBda) {
    Model({"C", "S", "C", "H"}, {{1, 2}, {2, 3}, {3, 4}});
    // The bond is cut between atoms 2 and 3, and the first of the pair, the sulphur, is the BDA.
    // The carbon set is written all the same, ahead of the sulphur set.
    Fragments({{1, 2}, {3, 4}}, {{2, 3}});
    Panel();
    Basis("STO-3G");
    const FmoInputText t = Build();
    const std::vector<std::string> g = Between(t.Lines, " $FMOHYB");
    // The sum is the group header, the carbon set (a header and five one-line hybrids), the
    // sulphur set (a header and nine hybrids of two lines, five values and then four) and " $END".
    // So g[6] and g[25] are the last rows of the two sets, and MAXCAO is the larger hybrid count,
    // 9.
    ASSERT_EQ(g.size(), 1u + 6u + 19u + 1u);
    EXPECT_EQ(g[1], " STO-3G       5   5");
    EXPECT_EQ(g[6], "   0 1   1.003620  -0.015003   0.000000   0.000000   0.000000");
    EXPECT_EQ(g[7], " S-STO-3G   9   9");
    EXPECT_EQ(g[25], "        0.930005   -0.310918    0.000000   -0.202496");
    EXPECT_TRUE(Has(t.Lines, "      MAXCAO=9"));
    EXPECT_EQ(Between(t.Lines, " $FMOBND")[1], Format("%10d%10d", -2, 3) + "  S-STO-3G");
    EXPECT_TRUE(t.MissingHybridSets.empty());
}

TEST_F(FmoInputWriterTest, ChosenSetsWithoutValuesAreReportedNotWrittenEmpty) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::string header, missing;
    };
    // Three choices for which no orbital values are held. The first still opens $FMOHYB, while the
    // DFTB and HF-3c choices use $FMOLMO, so the group to look in is part of the case.
    const Case cases[] = {
        {"6-311G**", [this] { Basis("6-311G**"); }, " $FMOHYB", "6-311G**"},
        {"DFTB MATSCI03", [this] { M().SetItemIndex("ComboBox34", 2); }, " $FMOLMO",
         "none for the DFTB parameter set MATSCI03"},
        {"HF-3c without 3c", [this] { Basis("HF-3c"); }, " $FMOLMO",
         "none for HF-3c without the \"3c\" dispersion"},
    };
    for (const Case& c : cases) {
        Ethane();
        Panel();
        c.set();
        const std::string path = (std::filesystem::current_path() / "missing.inp").string();
        std::filesystem::remove(path);
        w.prompts.AnswerSave(path);
        // Cleared so that a log line from the case before cannot satisfy the checks below.
        w.log.Clear();
        ASSERT_TRUE(MakeFmoInput(*panel, w.settings)) << c.what;
        std::vector<std::string> lines;
        std::stringstream in(ReadAll(path));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        const std::vector<std::string> g = Between(lines, c.header);
        ASSERT_EQ(g.size(), 2u) << c.what;  // the header and " $END": nothing invented
        EXPECT_TRUE(Has(lines, "!                 Set : " + c.missing)) << c.what;
        // The input is saved and the call returns true although values are lacking. The gap is
        // therefore told in three places, the file, the log and a message, and the log must not
        // end with "Done", since the user still has to fill it in.
        EXPECT_TRUE(w.log.Contains("### No built-in hybrid orbital set : " + c.missing)) << c.what;
        EXPECT_NE(w.log.Entries().back(), "Make FMO Input : Done") << c.what;
        EXPECT_NE(Messages().back().find(c.missing), std::string::npos) << c.what;
    }
}

// The panel's default basis set, and cc-pVDZ, write their carbon sets: the input needs no hand
// edit and is reported as done.
TEST_F(FmoInputWriterTest, DefaultBasisSetWritesItsCarbonSet) {
    struct Case {
        const char* basis;  // nullptr: as the panel opens
        std::string name, header, firstRow;
        size_t rows;
    };
    // The row count is five hybrids times the lines each one needs. In 3-21G a hybrid has 9 values
    // on two lines, which makes 10 rows; in cc-pVDZ it has 15 values on three lines, which makes
    // 15. The header gives these two sizes, functions first and hybrids second.
    const Case cases[] = {
        {nullptr, "3-21G", " 3-21G   9   5", "   1 0  -0.070459   0.164841   0.000000   0.000000   0.502116", 10},
        {"cc-pVDZ", "cc-pVDZ", " cc-pVDZ 15 5",
         "   1 0   0.014668  -0.182944  -0.118933  -0.000000   0.000000  -0.366513  -0.000000", 15},
    };
    for (const Case& c : cases) {
        const char* what = c.basis ? c.basis : "default";
        Ethane();
        Panel();
        if (c.basis) Basis(c.basis);
        const std::string path = (std::filesystem::current_path() / "default.inp").string();
        std::filesystem::remove(path);
        w.prompts.AnswerSave(path);
        w.log.Clear();
        ASSERT_TRUE(MakeFmoInput(*panel, w.settings)) << what;
        std::vector<std::string> lines;
        std::stringstream in(ReadAll(path));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        const std::vector<std::string> g = Between(lines, " $FMOHYB");
        // Two lines for the group's own header and " $END", one for the header of the set, then
        // its rows.
        ASSERT_EQ(g.size(), 2 + 1 + c.rows) << what;
        EXPECT_EQ(g[1], c.header) << what;
        EXPECT_EQ(g[2], c.firstRow) << what;
        EXPECT_EQ(Between(lines, " $FMOBND")[1], Format("%10d%10d", -1, 2) + "  " + c.name) << what;
        EXPECT_EQ(w.log.Entries().back(), "Make FMO Input : Done") << what;
    }
}

TEST_F(FmoInputWriterTest, BondLinesOfHopAndAfo) {
    Carbons(14);
    Model(std::vector<std::string>(14, "C"), {{12, 14}});
    std::vector<int32_t> a, b;
    // Atoms 13 and 14 go to the second fragment and the others to the first; the conditional
    // selects the vector that is appended to.
    for (int i = 1; i <= 14; ++i) (i == 14 || i == 13 ? b : a).push_back(i);
    Fragments({a, b}, {{12, 14}});
    Panel();
    Basis("6-31G*");
    // Both serials are right-aligned in ten characters, the minus sign of the BDA included, so -12
    // has seven blanks before it. The hybrid set name follows only for HOP. The AFO line below
    // ends after the serials because this carbon's charge is 0.
    EXPECT_EQ(Between(Build().Lines, " $FMOBND")[1], "       -12        14  6-31G*");
    // AFO: a charge only where it is not 0.
    M().SetItemIndex("RadioGroup5", 1);
    EXPECT_EQ(Between(Build().Lines, " $FMOBND")[1], "       -12        14");
}

TEST_F(FmoInputWriterTest, AfoChargesReadTheNeighbourTableBySerial) {
    // N1 (four partners) is the BDA, C2 the BAA, O5 (three partners) the other partner of C2.
    // The columns of ConRec are in another order than the serials.
    Model({"N", "C", "H", "H", "O", "H", "H", "C"}, {{1, 2}, {1, 3}, {1, 4}, {1, 8}, {2, 5}, {5, 6}, {5, 7}},
          {5, 8, 2, 7, 1, 6, 3, 4});
    // The pair is BDA 1 and BAA 2. Column 0 of this table belongs to atom 5 and atom 1 is found in
    // column 4, so a lookup by position would count the partners of the wrong atom.
    const std::vector<FmoBond> bonds = {{1, 2}};
    EXPECT_EQ(FindAFOCharge(w.mol, bonds, false), std::vector<int32_t>{1});
    // With the flag on, the other partner of C2 counts as well: +1 for N1 with four partners and
    // +1 for O5 with three make 2. With it off, only the BDA's +1 remains.
    EXPECT_EQ(FindAFOCharge(w.mol, bonds, true), std::vector<int32_t>{2});
    // Lower-case symbols count nothing; aluminium with four partners -1 in either spelling.
    w.mol.AtomSymbol[0] = "n";
    EXPECT_EQ(FindAFOCharge(w.mol, bonds, false), std::vector<int32_t>{0});
    w.mol.AtomSymbol[0] = "AL";
    EXPECT_EQ(FindAFOCharge(w.mol, bonds, false), std::vector<int32_t>{-1});
}

// A sulphur BDA of a two-layer run: the high layer's sulphur set, else the low layer's only
// where both layers use one basis set; the sulphur set of the high layer's basis set is written
// where it is held, and where it is not it is reported as the carbon side's missing sets are,
// never filled with a set of another basis set.
TEST_F(FmoInputWriterTest, TwoLayerSulphurLineTakesTheHighLayersSulphurSet) {
    struct Case {
        const char* low;
        int high;  // ComboBox14 item
        std::string names, written, missing;  // written: the high layer's sulphur header, if any
    };
    // The bond line names the low layer's set first and the high layer's second. The low basis set
    // stays STO-3G, so only the ComboBox14 item changes the second name. In the last two cases
    // that name still stands on the bond line although no values are held for it, and this is what
    // `missing` reports.
    const Case cases[] = {
        {"STO-3G", 2, "S-STO-3G  s631", " s631  13   9 ", ""},  // 6-31G has a sulphur set of its own
        {"STO-3G", 0, "S-STO-3G  S-STO-3G", "", ""},         // one basis set in both layers
        {"STO-3G", 4, "S-STO-3G  s631@@", " s631@@     19   9", ""},  // the low-layer set of 6-31G**
        {"STO-3G", 6, "S-STO-3G  s6311@@", "", "none for sulphur in the high-layer basis set 6-311G** (s6311@@)"},
        {"STO-3G", 7, "S-STO-3G  sccd", "", "none for sulphur in the high-layer basis set cc-pVDZ (sccd)"},
    };
    for (const Case& c : cases) {
        Model({"C", "S", "C", "H"}, {{1, 2}, {2, 3}, {3, 4}});
        Fragments({{1, 2}, {3, 4}}, {{2, 3}});
        // The flag, the layer of each fragment and the text printed for LAYER(1) are separate
        // fields, so a two-layer fixture has to set all three alike. They follow Fragments, which
        // writes one-layer values.
        fmo.FMO_TwoLayer = true;
        fmo.FMO_FragLayer = {1, 2};
        fmo.FMO_LayerStr = {"1, 2"};
        Panel();
        Basis(c.low);
        M().SetItemIndex("ComboBox14", c.high);
        const std::string path = (std::filesystem::current_path() / "two.inp").string();
        std::filesystem::remove(path);
        w.prompts.AnswerSave(path);
        w.log.Clear();
        ASSERT_TRUE(MakeFmoInput(*panel, w.settings)) << c.high;
        std::vector<std::string> lines;
        std::stringstream in(ReadAll(path));
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        EXPECT_EQ(Between(lines, " $FMOBND")[1], Format("%10d%10d", -2, 3) + "  " + c.names) << c.high;
        if (!c.written.empty()) {
            const std::vector<std::string> g = Between(lines, " $FMOHYB");
            // Counted and not just searched for, so a set written twice would fail too.
            EXPECT_EQ(std::count(g.begin(), g.end(), c.written), 1) << c.high;
        }
        if (c.missing.empty()) {
            EXPECT_FALSE(w.log.Contains("none for sulphur")) << c.high;
        } else {
            EXPECT_TRUE(Has(lines, "!                 Set : " + c.missing)) << c.high;
            EXPECT_TRUE(w.log.Contains("### No built-in hybrid orbital set : " + c.missing)) << c.high;
            EXPECT_NE(w.log.Entries().back(), "Make FMO Input : Done") << c.high;
            EXPECT_NE(Messages().back().find(c.missing), std::string::npos) << c.high;
        }
    }
}

TEST_F(FmoInputWriterTest, UnsupportedBdaIsReportedAfterSaving) {
    Model({"N", "C", "O", "C"}, {{1, 2}, {3, 4}});
    Fragments({{1}, {2}, {3}, {4}}, {{1, 2}, {3, 4}});
    Panel();
    // The list holds atom serials as text. It is filled by hand because these fragments were set
    // directly and not made through the panel's buttons.
    panel->Work.UnsupportedBDAList.Add("1");
    panel->Work.UnsupportedBDAList.Add("3");
    Basis("6-31G");
    const std::string path = (std::filesystem::current_path() / "nbda.inp").string();
    w.prompts.AnswerSave(path);
    ASSERT_TRUE(MakeFmoInput(*panel, w.settings));
    // The log names nitrogen but not oxygen, whereas the saved file lists both atoms with serial
    // and element. The file is thus the fuller account, and the message sends the user to it.
    EXPECT_TRUE(w.log.Contains("### Unsupported FMO BND : N"));
    EXPECT_FALSE(w.log.Contains("### Unsupported FMO BND : O"));
    EXPECT_EQ(Messages().back(),
              "Please provide hybridized molecular orbitals\r\nfor the covalent bonds, you fractioned.\r\n  \r\n"
              "For details, see the FMO input file created.");
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("!                 Atom #1(N)\n!                 Atom #3(O)\n"), std::string::npos);
}

// ---- $DATA and coordinates ----

TEST_F(FmoInputWriterTest, DataTypesOncePerElementAndElementsWithoutType) {
    Model({"H", "C", "Cl", "CL", "Xe", "cl"}, {{1, 2}});
    Fragments({{1, 2, 3}, {4, 5, 6}}, {});
    Panel();
    Basis("6-31G**");
    const FmoInputText t = Build();
    const std::vector<std::string> d = Between(t.Lines, " $DATA");
    // Types come in the order in which the elements first appear, so H stands before C. Each has a
    // name line with the nuclear charge, the basis line, one polarisation shell (p on hydrogen, d
    // on carbon and chlorine) and a closing line of four blanks. Xe leaves no trace here.
    const std::vector<std::string> expected = {
        " $DATA", " FMO calculation : ", " C1 ",
        " H.1-1    1", "      N31 6", "      p 1", "      1 1.100 1.0", "    ",
        " C.1-1    6", "      N31 6", "      d 1", "      1 0.800 1.0", "    ",
        " Cl.1-1  17", "      N31 6", "      d 1", "      1 0.750 1.0", "    ",
        " $END"};
    EXPECT_EQ(d, expected);
    // "cl" is the chlorine already entered; "Xe" has no type.
    EXPECT_EQ(t.ElementsWithoutType, (std::vector<std::string>{"Xe"}));
    // The lookup depends on letter case: CL gives 17 but cl gives 0. The same 0 is returned for a
    // name it does not know, such as Du, so 0 means "no atomic number" and not an element.
    EXPECT_EQ(FmoAtomicNumber("CL"), 17);
    EXPECT_EQ(FmoAtomicNumber("cl"), 0);
    EXPECT_EQ(FmoAtomicNumber("Du"), 0);
}

TEST_F(FmoInputWriterTest, CorePotentialPlaceholders) {
    Model({"C", "H", "O", "Fe"}, {{1, 2}, {1, 3}});
    Fragments({{1, 2, 3}, {4}}, {});
    Panel();
    // The threshold is a nuclear charge. C, H and O lie below 21 and get NONE, while Fe with 26
    // lies above it and gets a line to be filled in by hand. The MCP group further down lists only
    // Fe and says nothing about the light atoms.
    M().SetText("Edit12", "21");
    M().SetItemIndex("ComboBox35", 2);
    M().SetText("ComboBox35", "ECP-READ");
    FmoInputText t = Build();
    EXPECT_EQ(Between(t.Lines, " $ECP"), (std::vector<std::string>{" $ECP", " C   NONE", " H   NONE", " O   NONE", " Fe",
                                                                   "   <Enter the core potential here.>", " $END"}));
    M().SetItemIndex("ComboBox35", 3);
    M().SetText("ComboBox35", "MCP-READ");
    t = Build();
    EXPECT_EQ(Between(t.Lines, " $MCP"), (std::vector<std::string>{" $MCP", "   ", "   MCP for Fe", "   ", "   Fe",
                                                                   "   <Enter the core potential here.>", " $END"}));
}

TEST_F(FmoInputWriterTest, EfpWatersFromTheLoadedFile) {
    Ethane();
    Panel();
    const std::string path = (std::filesystem::current_path() / "water.pdb").string();
    // PDB fields are found by column, so the spacing of these records has to stay exactly as it
    // is.
    std::ofstream(path) << "REMARK water\n"
                           "HETATM    1  O   HOH A   1       1.000   2.000   3.000  1.00  0.00           O\n"
                           "HETATM    2  H1  HOH A   1       1.500   2.500   3.500  1.00  0.00           H\n"
                           "HETATM    3  H2  HOH A   1       0.500   2.500   3.500  1.00  0.00           H\n";
    w.prompts.AnswerOpen(path);
    // The same function loads and resets. This first call asks for a file, takes its waters and
    // turns the button into a reset; the call at the end of the test empties the list again, and
    // no file answer is queued for it.
    LoadWaterForEfp(*panel);
    EXPECT_EQ(M().Text("Button21"), "Reset Water for EFP");
    EXPECT_EQ(M().Text("Label35"), "water.pdb");
    EXPECT_TRUE(M().Enabled("CheckBox18"));
    const std::vector<std::string> g = Between(Build().Lines, " $EFRAG");
    // Atoms are named by element and position within the water, so H1 and H2 of the file become H2
    // and H3. The coordinates are passed on unchanged.
    EXPECT_EQ(g, (std::vector<std::string>{" $EFRAG", "COORD=CART", " FRAGNAME=H2ORHF",
                                           "  O1        1.000   2.000   3.000", "  H2        1.500   2.500   3.500",
                                           "  H3        0.500   2.500   3.500", " $END"}));
    // The next click resets.
    LoadWaterForEfp(*panel);
    EXPECT_TRUE(panel->EFPWaterList.Empty());
    EXPECT_EQ(M().Text("Label35"), "none");
}

// ---- The catalogue ----

TEST(HybridOrbitalCatalogue, EverySetWithValuesHasItsSizeAndLayout) {
    // Counts the sets that were really checked. Without it, a catalogue whose sets had no values
    // would pass, because the loop would skip every one of them.
    int withValues = 0;
    for (const HybridSetName& n : HybridOrbitalSetNames()) {
        for (HybridUse use : {HybridUse::Low, HybridUse::High, HybridUse::AP}) {
            const HybridOrbitalSet* s = FindHybridOrbitalSet(n.Name, use);
            // A name need not have a set for each use, and a set may exist without values. Both
            // are allowed here and are left out of the size checks.
            if (!s || !s->HasValues()) continue;
            ++withValues;
            int hybrids = 0, values = 0;
            for (std::string_view row : s->Rows) {
                std::vector<std::string> f;
                std::stringstream in{std::string(row)};
                for (std::string x; in >> x;) f.push_back(x);
                // A hybrid opens with two integer flags, while its further lines hold values
                // alone. "1 0 -0.067723" has no dot in its second word and is an opening;
                // "0.306535 0.000000" already fails on its first word.
                const bool first = f.size() >= 2 && (f[0] == "1" || f[0] == "0") && f[1].find('.') == std::string::npos;
                if (first) {
                    // A hybrid is complete only when the next one opens, so its values are counted
                    // up here for the one before. The last hybrid has no successor and is checked
                    // after the loop.
                    if (hybrids) {
                        EXPECT_EQ(values, s->BasisFunctions) << n.Name;
                    }
                    // The first hybrid of a set carries the flags 1 0, and each later one 0 1.
                    EXPECT_EQ(f[0] + " " + f[1], hybrids == 0 ? "1 0" : "0 1") << n.Name;
                    ++hybrids;
                    values = static_cast<int>(f.size()) - 2;
                } else {
                    values += static_cast<int>(f.size());
                }
            }
            EXPECT_EQ(values, s->BasisFunctions) << n.Name;
            EXPECT_EQ(hybrids, s->Hybrids) << n.Name;
        }
    }
    EXPECT_GT(withValues, 0);
    const HybridOrbitalSet* s321 = FindHybridOrbitalSet("s321", HybridUse::Low);
    ASSERT_NE(s321, nullptr);
    EXPECT_EQ(s321->Header, " s321  13  9 ");
    // A name can lack a set for the low layer, in which case the lookup gives null. 3-21G shows
    // that the use matters: its high-layer header is spaced more widely than the low-layer one
    // expected in the default basis test.
    EXPECT_EQ(FindHybridOrbitalSet("S-6-31G*", HybridUse::Low), nullptr);
    EXPECT_EQ(FindHybridOrbitalSet("3-21G", HybridUse::High)->Header, " 3-21G        9   5");
    EXPECT_EQ(HybridOrbitalSetNames().size(), 51u);  // with the two-basis S-3-21G, S-6-31G, MINI, S-MINI
}

// The 6-31G family holds the values GAMESS was given in real FMO inputs.
TEST(HybridOrbitalCatalogue, SixThirtyOneGSetsAgreeWithRealInputs) {
    struct Case {
        const char *file, *name;
    };
    for (const Case c : {Case{"gamess-fmo-5.5/1crn-fmo.inp", "6-31G"}, Case{"gamess-fmo-5.5/5awl-s.inp", "6-31G*"},
                         Case{"gamess-fmo-5.5/5awl-ss.inp", "6-31G**"}}) {
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        std::stringstream in(ReadAll(path));
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);) lines.push_back(l);
        // Looks for the header of the set by its first word. Bond lines name the set as well, but
        // they begin with a serial and so do not match.
        auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
            std::stringstream s(l);
            std::string first;
            s >> first;
            return first == c.name;
        });
        ASSERT_NE(at, lines.end()) << c.file;
        const HybridOrbitalSet* set = FindHybridOrbitalSet(c.name, HybridUse::Low);
        ASSERT_NE(set, nullptr);
        // Makes sure that the file has at least as many lines after the header as the set has
        // rows, before the loop below steps through them.
        ASSERT_LT(static_cast<size_t>(at - lines.begin()) + set->Rows.size(), lines.size());
        for (size_t i = 0; i < set->Rows.size(); ++i) {
            std::stringstream ours{std::string(set->Rows[i])}, theirs(*(at + 1 + static_cast<long>(i)));
            std::vector<std::string> a, b;
            for (std::string x; ours >> x;) a.push_back(x);
            for (std::string x; theirs >> x;) b.push_back(x);
            // Words are compared as text: the spacing may differ but the digits and signs may not,
            // so -0.000000 and 0.000000 would count as different.
            EXPECT_EQ(a, b) << c.name << " row " << i;
        }
    }
}

// ---- Option tables of the groups ----

TEST_F(FmoInputWriterTest, FmoGroupLinesByOption) {
    struct Case {
        const char* what;
        std::function<void()> set;
        std::vector<std::string> present, absent;
    };
    // Each case lists lines that $FMO must contain and lines that it must not. Lines are compared
    // whole, so options that share a line, such as MODGRD and RESDIM, have to be given together.
    // The lines that EFMO must remove are ones the plain two-fragment input has.
    const Case cases[] = {
        {"three-body, density, ENERGY",
         [this] {
             M().SetItemIndex("RadioGroup1", 1);
             M().SetItemIndex("ComboBox25", 3);
             M().SetText("ComboBox25", "Density");
         },
         {"      RESPPC=0", "      RESPPC=2.5 RESDIM=2.5 RITRIM(1)=0.001,-1,1.25", "      NBODY=3"},
         {}},
        {"EFMO replaces ESP, gradient and multipoles",
         [this] { M().SetChecked("CheckBox17", true); },
         {"      IEFMO=1"},
         {"      MODGRD=10", "      MODMUL=0"}},
        {"AFO with the large model",
         [this] { M().SetItemIndex("RadioGroup5", 1); },
         {"      RAFO(1)=1, 1.0, 1", "      MODGRD=26"},
         {}},
        {"AFO with the small model",
         [this] {
             M().SetItemIndex("RadioGroup5", 1);
             M().SetItemIndex("RadioGroup6", 1);
         },
         {"      RAFO(1)=0.1, 1.0, 1"},
         {}},
        {"exact gradient of a frozen domain",
         [this] {
             M().SetItemIndex("ComboBox26", 2);
             M().SetText("ComboBox26", "Exact");
             M().SetChecked("CheckBox20", true);
             // Set after Panel, yet it has to show up in the result: the writer takes the active
             // fragments from the current data when it builds the text.
             fmo.FMO_ActiveFrag = {1, 0};
             fmo.FMO_IactfgStr = {"1"};
         },
         {"      MODFD=3", "      IACTFG(1)= 1", "      MODGRD=42 RESDIM=2.5"},
         {}},
        {"open-shell fragment",
         [this] {
             M().SetItemIndex("ComboBox4", 2);
             M().SetText("ComboBox4", "UHF");
             // The first box gives the fragment and the second its multiplicity. The 2 becomes the
             // index in SCFFRG(2) and MULT(2), and the 3 the value of MULT.
             M().SetText("ComboBox29", "2");
             M().SetText("ComboBox20", "3");
         },
         {"      SCFTYP(1)=UHF", "      SCFFRG(2)=UHF", "      MULT(2)=3"},
         {}},
        {"subsystem analysis without a second subsystem",
         [this] {
             M().SetChecked("CheckBox26", true);
             fmo.FMO_MolfrgStr = {"1, 1"};
         },
         {"      MODMOL=8", "      MOLFRG(1)= 1, 1"},
         {}},
    };
    for (const Case& c : cases) {
        Ethane();
        Panel();
        Basis("6-31G");
        c.set();
        const std::vector<std::string> g = Between(Build().Lines, " $FMO");
        for (const std::string& l : c.present) EXPECT_TRUE(Has(g, l)) << c.what << ": " << l;
        for (const std::string& l : c.absent) EXPECT_FALSE(Has(g, l)) << c.what << ": " << l;
    }
    // The density line comes before the three-body line.
    Ethane();
    Panel();
    // The table above looks only at whether a line is present. The first case is therefore built
    // once more to compare the positions of two lines that it has already shown to exist.
    cases[0].set();
    const std::vector<std::string> g = Between(Build().Lines, " $FMO");
    EXPECT_LT(std::find(g.begin(), g.end(), "      RESPPC=0"),
              std::find(g.begin(), g.end(), "      RESPPC=2.5 RESDIM=2.5 RITRIM(1)=0.001,-1,1.25"));
}

TEST_F(FmoInputWriterTest, TwoLayerMethodsAndPropertyLines) {
    Model({"C", "C", "H", "H"}, {{1, 2}, {1, 3}, {2, 4}});
    Fragments({{1, 3}, {2, 4}}, {{1, 2}});
    fmo.FMO_TwoLayer = true;
    fmo.FMO_FragLayer = {1, 2};
    fmo.FMO_LayerStr = {"1, 2"};
    Panel();
    Basis("6-31G*");
    M().SetItemIndex("ComboBox14", 0);  // STO-3G
    M().SetText("ComboBox14", "STO-3G");
    // ComboBox16 sets the method of layer 2 and ComboBox21 that of layer 1. So B3LYP takes the
    // second place of DFTTYP(1) and MP2 the first place of MPLEVL(1), with NONE and 0 for the
    // other layer. The $CONTRL line names B3LYP too.
    M().SetItemIndex("ComboBox16", 1);
    M().SetText("ComboBox16", "B3LYP");
    M().SetItemIndex("ComboBox21", 1);
    M().SetText("ComboBox21", "MP2");
    M().SetText("Edit1", "240");  // MW 27
    M().SetChecked("CheckBox21", false);
    const FmoInputText t = Build();
    EXPECT_TRUE(Has(t.Lines, "      DFTTYP(1)=NONE, B3LYP"));
    EXPECT_TRUE(Has(t.Lines, "      MPLEVL(1)=2, 0"));
    EXPECT_TRUE(Has(t.Lines, "       LAYER(1)= 1, 2"));
    EXPECT_TRUE(Has(t.Lines, "    NAODIR=200"));
    // Each layer has ten numbers. The comma at the end of this line matters, because the ten of
    // the second layer continue the same list.
    EXPECT_TRUE(Has(t.Lines, "    NGRFMO(1)=1, 1, 0, 0, 0,   0, 0, 0, 0, 0,"));
    EXPECT_TRUE(Has(t.Lines, "              1, 1, 0 ,0, 0,   0, 0, 0, 0, 0"));
    EXPECT_EQ(t.Lines[1], " $CONTRL RUNTYP=ENERGY DFTTYP=B3LYP NPRINT=-5 ISPHER=1 MAXIT=50 $END");
    EXPECT_TRUE(Has(t.Lines, " $DFT SG1=.TRUE. $END"));
    // The sets of both layers, and the bond line naming both.
    const std::vector<std::string> h = Between(t.Lines, " $FMOHYB");
    EXPECT_EQ(h[1], " 6-31G*      15   5");
    // The 6-31G* header is h[1], and its five hybrids of three lines fill h[2] to h[16], so the
    // next set begins at h[17].
    EXPECT_EQ(h[17], " STO-3G       5   5");
    EXPECT_EQ(Between(t.Lines, " $FMOBND")[1], "        -1         2  6-31G*   STO-3G");
    // Layer-2 types after the layer-1 types.
    const std::vector<std::string> d = Between(t.Lines, " $DATA");
    EXPECT_TRUE(Has(d, " C.1-2    6"));
    EXPECT_TRUE(Has(d, "      STO 3"));
}

TEST_F(FmoInputWriterTest, HybridSetChoiceEdgeCases) {
    // The conventional amide cut with STO-3G: $FMOLMO and the standard set; the oxygen column.
    Model({"C", "N", "O", "C"}, {{1, 2}, {1, 3}, {2, 4}});
    // The cut runs through the C-N bond, with carbon 1 as the BDA. Atom 3 is the oxygen on that
    // carbon, and its serial is what the RDA list must hold.
    Fragments({{1, 3}, {2, 4}}, {{1, 2}});
    fmo.ConventionalPeptideCut = true;
    Panel();
    panel->Work.RDA.Add("3");
    Basis("STO-3G");
    FmoInputText t = Build();
    EXPECT_EQ(Between(t.Lines, " $FMOLMO")[1], " STO-3G       5   5");
    // The oxygen's serial from the RDA list becomes the last column of the bond line.
    EXPECT_EQ(Between(t.Lines, " $FMOBND")[1], "        -1         2  STO-3G        3");
    // The conventional cut without its oxygen list is refused.
    panel->Work.RDA.Clear();
    // One cut bond needs one oxygen. After Clear the list has none, and the refusal tells this
    // count.
    EXPECT_EQ(CheckFmoInput(*panel).rfind("The amide cut lists 0 carbonyl oxygens", 0), 0u);
    // DFTB 3OB-3-1 with the conventional cut: the quoted @c3ob set.
    panel->Work.RDA.Add("3");
    M().SetItemIndex("ComboBox34", 1);
    t = Build();
    const std::vector<std::string> l = Between(t.Lines, " $FMOLMO");
    // The set's header states four functions and three hybrids, so each of its three rows has two
    // flags and four values.
    EXPECT_EQ(l, (std::vector<std::string>{" $FMOLMO", " @c3ob 4 3", "   1 0 -0.669101  0.000000  0.000000  0.743171",
                                           "   0 1  0.669101  0.643606  0.000000  0.371586",
                                           "   0 1  0.669101 -0.643606  0.000000  0.371586", " $END"}));
    EXPECT_EQ(Between(t.Lines, " $FMOBND")[1], "        -1         2  @c3ob      3");
    // DFTB types and no basis lines.
    EXPECT_TRUE(Has(Between(t.Lines, " $DATA"), " C    6"));
    // The closing line of four blanks belongs to a type with basis lines. The DFTB types have
    // none, and their names carry no basis or layer number either.
    EXPECT_FALSE(Has(Between(t.Lines, " $DATA"), "    "));
}

TEST_F(FmoInputWriterTest, DiffuseAndSulphurBasisLines) {
    Model({"S", "C", "H"}, {{1, 2}, {2, 3}});
    Fragments({{1}, {2, 3}}, {});
    Panel();
    // Heavy atoms with 6-31G: an l shell for every type but hydrogen.
    Basis("6-31G");
    M().SetItemIndex("ComboBox28", 2);
    M().SetText("ComboBox28", "Heavy Atoms");
    std::vector<std::string> d = Between(Build().Lines, " $DATA");
    // Sulphur and carbon each get an l shell with an exponent of their own, 0.0405 and 0.0438,
    // while hydrogen has only its basis line.
    EXPECT_EQ(d, (std::vector<std::string>{" $DATA", " FMO calculation : ", " C1 ", " S.1-1   16", "      N31 6",
                                           "      l 1", "      1 0.0405 1.0 1.0", "    ", " C.1-1    6",
                                           "      N31 6", "      l 1", "      1 0.0438 1.0 1.0", "    ",
                                           " H.1-1    1", "      N31 6", "    ", " $END"}));
    // 6-311G**: the explicit sulphur basis and its d shell without a diffuse shell.
    Basis("6-311G**");
    M().SetItemIndex("ComboBox28", 0);
    M().SetText("ComboBox28", "None");
    d = Between(Build().Lines, " $DATA");
    // Guards the indices up to 25 used below. Sulphur is the first atom, so its type begins at
    // d[3], its written-out basis runs from d[4] to d[23], and the d shell follows directly.
    ASSERT_GE(d.size(), 27u);
    EXPECT_EQ(d[4], "      S   6");
    EXPECT_EQ(d[23], "        1  0.7783690000E-01 1.000000000     1.000000000");
    EXPECT_EQ(d[24], "      d 1");
    EXPECT_EQ(d[25], "      1 0.650 1.0");
}

TEST_F(FmoInputWriterTest, SolventAndOptimizerGroups) {
    Ethane();
    Panel();
    Basis("6-31G");
    M().SetChecked("CheckBox8", true);
    M().SetChecked("CheckBox9", false);
    M().SetItemIndex("ComboBox3", 2);
    M().SetText("ComboBox3", "OPTIMIZE");
    M().SetItemIndex("RadioGroup3", 2);
    // With the standard optimizer not allowed, OPTIMIZE is written as RUNTYP=OPTFMO and its
    // settings go into a $OPTFMO group of their own.
    panel->StandardOptimizerAllowed = false;
    const FmoInputText t = Build();
    EXPECT_TRUE(Has(t.Lines, " $PCM SOLVNT=WATER IEF=-10 ICOMP=2 ICAV=1 IDISP=1 MODPAR=73 IFMO=-1 $END"));
    EXPECT_TRUE(Has(t.Lines, " $PCMCAV RADII=SUAHF $END"));
    EXPECT_TRUE(Has(t.Lines, " $TESCAV NTSALL=60 $END"));
    EXPECT_TRUE(Has(t.Lines, " $PCMITR IMUL=0 RCUT1=9999 RCUT2=9999 $END"));
    EXPECT_EQ(t.Lines[1].rfind(" $CONTRL RUNTYP=OPTFMO ", 0), 0u);
    EXPECT_EQ(Between(t.Lines, " $OPTFMO"),
              (std::vector<std::string>{" $OPTFMO", "         METHOD=CG NSTEP=200 OPTTOL=1E-4", " $END"}));
    EXPECT_TRUE(Has(t.Lines, "    MODPAR=8205"));
}

TEST_F(FmoInputWriterTest, CarboxylateSecondBasis) {
    Model({"C", "C", "O", "O", "H"}, {{1, 2}, {2, 3}, {2, 4}, {1, 5}});
    Fragments({{1, 5}, {2, 3, 4}}, {{1, 2}});
    Panel();
    // The lists hold serials as text: carbon 2 with the oxygens 3 and 4. These atoms get a second
    // basis with a diffuse shell, while carbon 1 keeps the first.
    panel->Work.Carboxylate_C.Add("2");
    panel->Work.Carboxylate_O.Add("3");
    panel->Work.Carboxylate_O.Add("4");
    Basis("6-31G*");
    M().SetItemIndex("ComboBox28", 1);
    M().SetText("ComboBox28", "Carboxylate");
    const FmoInputText t = Build();
    const std::vector<std::string> d = Between(t.Lines, " $DATA");
    const auto c2 = std::find(d.begin(), d.end(), " C.2-1    6");
    ASSERT_NE(c2, d.end());
    // Eight lines are taken: the seven of C.2-1 and the name line of O.2-1, which shows that the
    // second bases follow one another. The diffuse l shell comes before the d shell, and the type
    // closes with three blanks, not four.
    EXPECT_EQ(std::vector<std::string>(c2, c2 + 8),
              (std::vector<std::string>{" C.2-1    6", "      N31 6", "      l 1", "      1 0.0438 1.0 1.0", "      d 1",
                                        "      1 0.800 1.0", "   ", " O.2-1    8"}));
    const std::vector<std::string> xyz = Between(t.Lines, " $FMOXYZ");
    EXPECT_EQ(xyz[1].substr(0, 18), "      1      C    ");
    EXPECT_EQ(xyz[2].substr(0, 18), "      2.2    C    ");
    EXPECT_EQ(xyz[4].substr(0, 18), "      4.2    O    ");
    EXPECT_EQ(xyz[5].substr(0, 18), "      5      H    ");
    // The next structure of the same panel has no carboxylate: no second basis of the one before
    // is written, though the layer's diffuse choice is still "Carboxylate".
    panel->Work.Carboxylate_C.Clear();
    panel->Work.Carboxylate_O.Clear();
    const FmoInputText next = Build();
    const std::vector<std::string> d2 = Between(next.Lines, " $DATA");
    EXPECT_EQ(std::find(d2.begin(), d2.end(), " C.2-1    6"), d2.end());
    EXPECT_EQ(std::find(d2.begin(), d2.end(), " O.2-1    8"), d2.end());
    EXPECT_EQ(Between(next.Lines, " $FMOXYZ")[2].substr(0, 18), "      2      C    ");
}

TEST_F(FmoInputWriterTest, CorePotentialBasisLinesFromTheThreshold) {
    Model({"C", "Fe"}, {});
    Fragments({{1}, {2}}, {});
    Panel();
    Basis("6-31G");
    M().SetText("Edit12", "21");
    M().SetItemIndex("ComboBox35", 1);
    M().SetText("ComboBox35", "ECP-SBKJC");
    const FmoInputText t = Build();
    EXPECT_TRUE(Has(t.Lines, " $CONTRL RUNTYP=ENERGY NPRINT=-5 ISPHER=1 MAXIT=50 PP=SBKJC $END"));
    const std::vector<std::string> d = Between(t.Lines, " $DATA");
    // Starts after the group line, the title and C1. Carbon, with charge 6, lies below the
    // threshold of 21 and keeps 6-31G; iron, with 26, gets SBKJC as its basis line. $CONTRL names
    // the potential for the whole run.
    EXPECT_EQ(std::vector<std::string>(d.begin() + 3, d.end()),
              (std::vector<std::string>{" C.1-1    6", "      N31 6", "    ", " Fe.1-1  26", "      SBKJC", "    ",
                                        " $END"}));
}

TEST_F(FmoInputWriterTest, SideFilesOfVerboseAndOfTwoLayers) {
    Ethane();
    // The two-layer flag is on although both fragments stay in layer 1, as the text 1, 1 says. The
    // flag is enough to keep the bond list from being saved.
    fmo.FMO_TwoLayer = true;
    fmo.FMO_LayerStr = {"1, 1"};
    Panel();
    Basis("6-31G");
    w.menu.Verbose1.Checked = true;
    const std::string path = (std::filesystem::current_path() / "verbose.inp").string();
    w.prompts.AnswerSave(path);
    ASSERT_TRUE(MakeFmoInput(*panel, w.settings));
    // The side files have CRLF line ends, unlike the input itself. Each element stands once,
    // although the model has two atoms of each.
    EXPECT_EQ(ReadAll("ExtraFMODATAStr_Atom.txt"), "C\r\nH\r\n");
    EXPECT_TRUE(std::filesystem::exists("ExtraFMODATAStr2.txt"));
    // Two layers save no bond lists.
    EXPECT_FALSE(std::filesystem::exists("FMOBND_List.txt"));
}

// One complete input: ethane cut at its C-C bond, 6-31G, the panel's other options as it opens.
TEST_F(FmoInputWriterTest, GoldenInputOfEthane) {
    Ethane();
    Panel();
    Basis("6-31G");
    const std::string path = (std::filesystem::current_path() / "ethane-fmo.inp").string();
    w.prompts.AnswerSave(path);
    ASSERT_TRUE(MakeFmoInput(*panel, w.settings));
    // The comparison is byte for byte, so a change of spacing, group order or number format shows
    // here, and so does a new version number in the first line. The numbers come from the fixture:
    // 64 MB on one core gives MWORDS=7, and each hybrid's 9 values are split into five and four.
    const std::string expected =
        "!*** FMO 5.5 (Gamess) INPUT generated by Vexel 27.6.1.64 ***\n"
        " $CONTRL RUNTYP=ENERGY NPRINT=-5 ISPHER=-1 MAXIT=50 $END\n"
        " $SYSTEM MWORDS=7 $END\n"
        " $GDDI NGROUP=1 $END\n"
        " $SCF DIRSCF=.TRUE. NPUNCH=0 $END\n"
        "!*** NumCPU : 1  MemPerNode : 64MB\n"
        " $FMOPRP\n"
        "    MODPAR=13\n"
        "    NGRFMO(1)=1, 1, 0, 0, 0,   0, 0, 0, 0, 0\n"
        "    NPRINT=9\n"
        " $END\n"
        " $FMO\n"
        "      SCFTYP(1)=RHF\n"
        "      MODGRD=10\n"
        "      MODMUL=0\n"
        "      MAXCAO=5\n"
        "      MAXBND=2\n"
        "      NLAYER=1\n"
        "      NFRAG=2\n"
        "      ICHARG(1)=   0,  0\n"
        "      FRGNAM(1)= FRAG01, FRAG02\n"
        "      INDAT(1)= 0\n"
        "                1      3      0\n"
        "                2      4      0\n"
        " $END\n"
        " $FMOHYB\n"
        " 6-31G   9   5\n"
        "   1 0  -0.067723   0.300280   0.000000   0.000000   0.606750\n"
        "         0.306535   0.000000   0.000000   0.309792\n"
        "   0 1  -0.067730   0.300309   0.572036   0.000000  -0.202233\n"
        "         0.306551   0.292061   0.000000  -0.103255\n"
        "   0 1  -0.067730   0.300309  -0.286018  -0.495398  -0.202233\n"
        "         0.306551  -0.146031  -0.252932  -0.103255\n"
        "   0 1  -0.067730   0.300309  -0.286018   0.495398  -0.202233\n"
        "         0.306551  -0.146031   0.252932  -0.103255\n"
        "   0 1   1.011953  -0.016447   0.000000   0.000000   0.000000\n"
        "        -0.059374   0.000000   0.000000  -0.000000\n"
        " $END\n"
        " $FMOBND\n"
        "        -1         2  6-31G\n"
        " $END\n"
        " $DATA\n"
        " FMO calculation : \n"
        " C1 \n"
        " C.1-1    6\n"
        "      N31 6\n"
        "    \n"
        " H.1-1    1\n"
        "      N31 6\n"
        "    \n"
        " $END\n"
        " $FMOXYZ\n"
        "      1      C            0.000        0.000        0.000\n"
        "      2      C            1.500        0.250       -0.500\n"
        "      3      H            3.000        0.500        0.000\n"
        "      4      H            4.500        0.000       -0.500\n"
        " $END\n"
        "       \n";
    // The saved list below has the bond as the fixture stored it, with a positive BDA and a CRLF,
    // while $FMOBND in this text has -1.
    EXPECT_EQ(ReadAll(path), expected);
    // The one-layer bond group leaves its lists beside the process.
    EXPECT_EQ(ReadAll("FMOBND_List.txt"), "         1         2\r\n");
    EXPECT_TRUE(std::filesystem::exists("RDA.txt"));
}

}  // namespace vexel::test
