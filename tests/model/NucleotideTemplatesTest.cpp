/*
 * Checks the CONECT lines that the nucleotide templates append to ResidueConect. A test lays out
 * residue atoms as text lines with ResidueText, runs a template over a range of those lines and
 * compares the output. A template line starts with the atom's own serial and goes on with its
 * partners in fixed places. An absent atom counts as 0 but keeps its line, so the number of lines
 * depends on the template and not on the atoms given. Residues run one after another share the
 * output list, and the link between them shows on both sides.
 */
#include <gtest/gtest.h>

#include "tests/model/ResidueTextFixture.h"

namespace vexel {
namespace {

using test::AtomLine;
using test::ConectOf;
using test::LinesOfAtom;
using test::ModelWorld;
using test::ResidueText;

// The atoms of a cytidine without phosphate and hydrogens, in the order of the worked example.
const std::initializer_list<AtomLine> kCytidine = {
    {" O5'"}, {" C5'"}, {" C4'"}, {" O4'"}, {" C3'"}, {" O3'"}, {" C2'"}, {" C1'"},
    {" N1 "}, {" C2 "}, {" O2 "}, {" N3 "}, {" C4 "}, {" N4 "}, {" C5 "}, {" C6 "},
};

// Counts the lines whose own serial, in columns 7 to 11, is 0. Zeros among the partners do not
// count, so present and absent atoms add up to the template's length.
int CountAbsent(const TStringList& lines) {
    int n = 0;
    for (const std::string& l : lines)
        if (Copy(l, 7, 5) == "    0") ++n;
    return n;
}

TEST(NucleotideTemplate, ChainOpeningDeoxycytidineGivesTheLinesOfTheWorkedExample) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue(" DC", 1, kCytidine);
    t.Ter();
    auto ctx = w.Context();
    ASSERT_TRUE(RunResidueConectTemplate(ctx, " DC", 0, 0, 15));
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(out.Count(), 35);
    EXPECT_EQ(CountAbsent(out), 19);
    EXPECT_EQ(out[0], ConectOf({0, 0, 0, 0, 1}));  // P of a 5' end: five numbers
    // The numbers are positions in kCytidine, counted from 1. Row {9, 8, 10, 16} is N1 with C1',
    // C2 and C6; row {6, 5, 0, 0} is O3' with C3', no next phosphorus and no end hydrogen.
    const std::vector<std::vector<int>> present = {
        {1, 0, 2, 0},     {2, 1, 3, 0, 0},  {3, 2, 4, 5, 0}, {4, 3, 8},    {5, 3, 6, 7, 0}, {6, 5, 0, 0},
        {7, 5, 0, 8, 0, 0}, {8, 4, 7, 9, 0}, {9, 8, 10, 16}, {10, 9, 11, 12}, {11, 10},     {12, 10, 13},
        {13, 12, 14, 15}, {14, 13, 0, 0},  {15, 13, 16, 0}, {16, 15, 9, 0},
    };
    for (const std::vector<int>& numbers : present) {
        SCOPED_TRACE(numbers[0]);
        std::string expected = "CONECT";
        for (int n : numbers) expected += Format("%5d", n);
        EXPECT_EQ(LinesOfAtom(out, numbers[0]), std::vector<std::string>{expected});
    }
    EXPECT_EQ(w.mol.ResidueTypeCount[CMP], 1);
}

TEST(NucleotideTemplate, EachTemplateWritesItsLineCountAndCountsItsType) {
    struct Case {
        const char* name;
        ResidueType type;
        int lines;
    };
    // Ribose and deoxyribose names share a template and a counter: "  A" and " DA" both give 37
    // lines and count as AMP.
    const std::vector<Case> cases = {
        {"  A", AMP, 37}, {" DA", AMP, 37}, {"  G", GMP, 38}, {" DG", GMP, 38}, {"  C", CMP, 35}, {" DC", CMP, 35},
        {"  T", TMP, 35}, {" DT", TMP, 35}, {"  U", UMP, 33}, {"  I", IMP, 36}, {" DI", IMP, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ModelWorld w;
        ResidueText t(w);
        t.Residue(c.name, 1, {{" XX "}});  // no name is known: every line has serial 0
        t.Ter();
        auto ctx = w.Context();
        ASSERT_TRUE(RunResidueConectTemplate(ctx, c.name, 0, 0, 0));
        EXPECT_EQ(w.mol.ResidueConect.Count(), c.lines);
        EXPECT_EQ(CountAbsent(w.mol.ResidueConect), c.lines);
        EXPECT_EQ(w.mol.ResidueTypeCount[c.type], 1);
    }
}

TEST(NucleotideTemplate, StarAndPrimeSpellingsGiveTheSameLines) {
    // Both spellings put the same atom on the same line, so equal output means equal recognition.
    // The 33 atoms given leave 4 of the 37 template lines absent. The lambda returns a copy, since
    // w ends with it.
    const auto run = [](bool star) {
        ModelWorld w;
        ResidueText t(w);
        const std::string p = star ? "*" : "'";
        const std::string o1 = star ? " O1P" : " OP1", o2 = star ? " O2P" : " OP2";
        t.Residue("  A", 1,
                  {{" P  "}, {o1}, {o2}, {" O5" + p}, {" C5" + p}, {" C4" + p}, {" O4" + p}, {" C3" + p}, {" O3" + p},
                   {" C2" + p}, {" O2" + p}, {" C1" + p}, {" N9 "}, {" C8 "}, {" N7 "}, {" C5 "}, {" C6 "}, {" N6 "},
                   {" N1 "}, {" C2 "}, {" N3 "}, {" C4 "}, {"1H5" + p}, {"2H5" + p}, {" H4" + p}, {" H3" + p},
                   {"1H2" + p}, {" HO" + p}, {" H1" + p}, {" H8 "}, {"1H6 "}, {"2H6 "}, {" H2 "}});
        t.Ter();
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "  A", 0, 0, 32);
        return w.mol.ResidueConect.Lines();
    };
    const std::vector<std::string> star = run(true);
    EXPECT_EQ(star, run(false));
    ASSERT_EQ(star.size(), 37u);
    // every atom present except O3P, 2H2', H3T and H5T
    int absent = 0;
    for (const std::string& l : star) absent += Copy(l, 7, 5) == "    0";
    EXPECT_EQ(absent, 4);
    EXPECT_EQ(star[0], ConectOf({1, 2, 3, 0, 4}));
}

TEST(NucleotideTemplate, DeoxyResidueLacksTheHydroxylLines) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue(" DA", 1, {{" C3'"}, {" C2'"}, {" C1'"}, {"1H2'"}, {"2H2'"}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, " DA", 0, 0, 4);
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 2)[0], ConectOf({2, 1, 0, 3, 4, 5}));  // C2': C3', O2', C1', 1H2', 2H2'
    bool hydroxylLine = false;
    // The O2' line stays in the shared template, with own serial 0 and C2' as partner 2. It is
    // searched by its full text because other absent atoms have own serial 0 too.
    for (const std::string& l : w.mol.ResidueConect)
        if (l == ConectOf({0, 2, 0})) hydroxylLine = true;  // O2': C2', 2HO'
    EXPECT_TRUE(hydroxylLine);
}

TEST(NucleotideTemplate, ConsecutiveResiduesAreLinkedByPhosphorusAndThreePrimeOxygen) {
    ModelWorld w;
    ResidueText t(w);
    const int first = t.Residue("  U", 1, {{" C3'"}, {" O3'"}});
    const int second = t.Residue("  U", 2, {{" P  "}, {" OP1"}, {" OP2"}, {" O5'"}, {" C3'"}, {" O3'"}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "  U", 0, first, second - 1);
    RunResidueConectTemplate(ctx, "  U", first + 1, second, second + 5);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 2)[0], ConectOf({2, 1, 3, 0}));        // O3': C3', next P, H3T
    EXPECT_EQ(LinesOfAtom(out, 3)[0], ConectOf({3, 4, 5, 0, 6, 2}));  // P: O1P, O2P, O3P, O5', prev O3'
    EXPECT_EQ(LinesOfAtom(out, 8)[0], ConectOf({8, 7, 0, 0}));        // O3' before TER
}

TEST(NucleotideTemplate, ChainGapWithoutTerIsNotBridged) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("  U", 1, {{" C3'"}, {" O3'"}});
    t.Residue("  U", 7, {{" P  ", 30, 0, 0}, {" O5'", 31, 0, 0}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "  U", 0, 0, 1);
    RunResidueConectTemplate(ctx, "  U", 1, 2, 3);
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 2)[0], ConectOf({2, 1, 0, 0}));
    // The P line has six numbers, as for a residue that follows another, yet the place of the
    // previous O3' holds 0. The O3' of residue 1 likewise names no phosphorus.
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 0, 0, 0, 4, 0}));
}

TEST(NucleotideTemplate, ThymineMethylHasTwoSpellings) {
    const auto run = [](const std::string& carbon, const std::string& hydrogen) {
        ModelWorld w;
        ResidueText t(w);
        t.Residue(" DT", 1, {{" C5 "}, {carbon}, {"1" + hydrogen}, {"2" + hydrogen}, {"3" + hydrogen}, {" O2'"}});
        t.Ter();
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, " DT", 0, 0, 5);
        return w.mol.ResidueConect.Lines();
    };
    const std::vector<std::string> c5m = run(" C5M", "H5M");
    EXPECT_EQ(c5m, run(" C7 ", "H7 "));
    TStringList out;
    for (const std::string& l : c5m) out.Add(l);
    EXPECT_EQ(LinesOfAtom(out, 2)[0], ConectOf({2, 1, 3, 4, 5}));
    // O2' is given as atom 6 and still gets no line, so this template has no place for it, whereas
    // the one for " DA" keeps an O2' line.
    EXPECT_TRUE(LinesOfAtom(out, 6).empty());  // no O2' in thymidine
}

TEST(NucleotideTemplate, ColumnThirteenDecidesTheNumberedHydrogens) {
    struct Case {
        const char* residue;
        const char* name;
        int partner;  // serial of the atom its line names, 0 when it has no line
    };
    // Line 1 is C5', line 2 C2', line 3 O2', line 4 N6; the hydrogen is line 5.
    const std::vector<Case> cases = {
        {"  A", "1H5'", 1}, {"  A", "2H5*", 1}, {"  A", " H5'", 0}, {"  A", " H2'", 2}, {"  A", "2H2'", 2},
        {"  A", "3H2'", 0}, {"  U", " H2'", 2}, {"  U", "1H2'", 2}, {"  A", "1H6 ", 4}, {"  A", " H6 ", 0},
        {"  A", " O5T", 0}, {"  A", " O3T", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.residue) + c.name);
        ModelWorld w;
        ResidueText t(w);
        t.Residue(c.residue, 1, {{" C5'"}, {" C2'"}, {" O2'"}, {" N6 "}, {c.name}});
        t.Ter();
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, c.residue, 0, 0, 4);
        const std::vector<std::string> own = LinesOfAtom(w.mol.ResidueConect, 5);
        if (c.partner == 0)
            EXPECT_TRUE(own.empty());
        else
            EXPECT_EQ(own, std::vector<std::string>{ConectOf({5, c.partner})});
    }
}

TEST(NucleotideTemplate, HeavyAtomSlotsTakeNoNameWithHydrogenInColumnThirteen) {
    ModelWorld w;
    ResidueText t(w);
    // A version-3 "HO2'" after the oxygen, and a phosphorus written in column 13.
    t.Residue("  G", 1, {{"P   "}, {" C2'"}, {" O2'"}, {"HO2'"}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "  G", 0, 0, 3);
    // The last three characters of "HO2'" equal O2', and of two lines with one name the later
    // wins, so a comparison that ignored column 13 would give O2' serial 4. The P written in
    // column 13 is not recognised either.
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 0}));  // O2' keeps its own serial
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 4).empty());
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 1).empty());
}

TEST(NucleotideTemplate, LaterLineOfOneNameWins) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("  C", 1, {{" C1*"}, {" C1'"}, {" N1 "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "  C", 0, 0, 2);
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 1).empty());
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 2)[0], ConectOf({2, 0, 0, 3, 0}));
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 0, 0}));
}

TEST(NucleotideTemplate, BadSerialAppendsNothingAndCountsNothing) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("  A", 1, {{" P  "}});
    t.Residue("  A", 2, {{" P  "}});
    // Spoils columns 7 to 11 of the second residue's P. The run covers residue 1 alone and still
    // throws, because the link from its O3' needs the serial of the next P. Nothing may have been
    // appended or counted by then.
    w.mol.ExtractedPdb[1].replace(6, 5, "    ?");
    auto ctx = w.Context();
    EXPECT_THROW(RunResidueConectTemplate(ctx, "  A", 0, 0, 0), EConvertError);
    EXPECT_TRUE(w.mol.ResidueConect.Empty());
    EXPECT_EQ(w.mol.ResidueTypeCount[AMP], 0);
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

// Every atom of the adenosine template present, given in scrambled order: the lines still come
// in the template's order.
TEST(NucleotideTemplate, LinesFollowTheTableOrderWhateverTheAtomOrder) {
    const std::vector<std::string> order = {
        "P", "O1P", "O2P", "O3P", "O5'", "C5'", "C4'", "O4'", "C3'", "O3'", "C2'", "O2'", "C1'",
        "N9", "C8", "N7", "C5", "C6", "N6", "N1", "C2", "N3", "C4", "1H5'", "2H5'", "H4'", "H3'",
        "1H2'", "2H2'", "2HO'", "H1'", "H8", "1H6", "2H6", "H2", "H3T", "H5T",
    };
    // A name that starts with a digit begins in column 13, the others in column 14: P becomes " P
    // ", while 1H5' stays as it is.
    const auto written = [](const std::string& label) {
        std::string name = label;
        if (!isdigit(static_cast<unsigned char>(name[0]))) name = " " + name;
        name.resize(4, ' ');
        return name;
    };
    test::ModelWorld w;
    test::ResidueText t(w);
    // The order is exactly reversed, so the atom at place k has serial 37 - k: P, first in the
    // template, is written last with serial 37.
    std::vector<std::string> shuffled(order.rbegin(), order.rend());
    for (const std::string& label : shuffled) t.Residue("  A", 1, {{written(label)}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "  A", 0, 0, static_cast<int>(order.size()) - 1);
    ASSERT_EQ(w.mol.ResidueConect.Count(), 37);
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(order[k]);
        const int serial = StrToInt(Copy(w.mol.ResidueConect[static_cast<int>(k)], 7, 5));
        EXPECT_EQ(Copy(w.mol.ExtractedPdb[serial - 1], 13, 4), written(order[k]));
    }
}

}  // namespace
}  // namespace vexel
