#include <gtest/gtest.h>

#include "tests/model/ResidueTextFixture.h"

namespace vexel {
namespace {

using test::AtomLine;
using test::ConectOf;
using test::LinesOfAtom;
using test::ModelWorld;
using test::ResidueText;

std::vector<std::string> Lines(const ModelWorld& w) { return w.mol.ResidueConect.Lines(); }

TEST(AminoAcidTemplate, ChainOpeningAlanineWritesTheTwelveLinesOfTheWorkedExample) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}});
    t.Ter();
    auto ctx = w.Context();
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "ALA", 0, 0, 4));
    const std::vector<std::string> expected = {
        ConectOf({1, 2, 0, 0, 0}), ConectOf({2, 1, 3, 5, 0}), ConectOf({3, 2, 4}), ConectOf({4, 3}),
        ConectOf({5, 2, 0, 0, 0}), ConectOf({0, 1}),          ConectOf({0, 1}),    ConectOf({0, 1}),
        ConectOf({0, 2}),          ConectOf({0, 5}),          ConectOf({0, 5}),    ConectOf({0, 5}),
    };
    EXPECT_EQ(Lines(w), expected);
    EXPECT_EQ(w.mol.ResidueTypeCount[ALA], 1);
}

// Line counts of each template: chain-opening (three N hydrogens, PRO two) before a TER record,
// the same inside a chain (one amide H), and with OXT (one line more).
TEST(AminoAcidTemplate, WritesTheLinesOfItsTableWhateverAtomsArePresent) {
    struct Case {
        const char* name;
        ResidueType type;
        int opening;
    };
    const std::vector<Case> cases = {
        {"ILE", ILE, 21}, {"VAL", VAL, 18}, {"GLY", GLY, 9},  {"ALA", ALA, 12}, {"TYR", TYR, 23},
        {"PHE", PHE, 22}, {"THR", THR, 16}, {"CYS", CYS, 13}, {"SER", SER, 13}, {"TRP", TRP, 26},
        {"ASN", ASN, 16}, {"ASP", ASP, 15}, {"LEU", LEU, 21}, {"MET", MET, 19}, {"GLN", GLN, 19},
        {"GLU", GLU, 18}, {"LYS", LYS, 24}, {"ARG", ARG, 26}, {"PRO", PRO, 16}, {"HIS", HIS, 20},
        {"UNK", ALA, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int nHydrogens = c.type == PRO ? 2 : 3;
        {   // chain start, followed by TER
            ModelWorld w;
            ResidueText t(w);
            t.Residue(c.name, 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
            t.Ter();
            auto ctx = w.Context();
            ASSERT_TRUE(RunResidueConectTemplate(ctx, c.name, 0, 0, 3));
            EXPECT_EQ(w.mol.ResidueConect.Count(), c.opening);
            EXPECT_EQ(w.mol.ResidueTypeCount[c.type], 1);
        }
        {   // inside a chain, with OXT
            ModelWorld w;
            ResidueText t(w);
            t.Residue("GLY", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
            t.Residue(c.name, 2, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" OXT"}});
            t.Ter();
            auto ctx = w.Context();
            ASSERT_TRUE(RunResidueConectTemplate(ctx, c.name, 2, 4, 8));
            EXPECT_EQ(w.mol.ResidueConect.Count(), c.opening - nHydrogens + 1 + 1);
        }
    }
}

TEST(AminoAcidTemplate, NamesWithoutTemplateRunNothing) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("HOH", 1, {{" O  "}});
    t.Ter();
    auto ctx = w.Context();
    for (const char* name : {"HOH", "ala", "AL ", "A  ", "DA "}) EXPECT_FALSE(RunResidueConectTemplate(ctx, name, 0, 0, 0));
    EXPECT_TRUE(w.mol.ResidueConect.Empty());
    for (int n : w.mol.ResidueTypeCount) EXPECT_EQ(n, 0);
}

TEST(AminoAcidTemplate, PeptideLinkIsWrittenFromBothEnds) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  ", 0, 0, 0}, {" CA ", 1.5, 0, 0}, {" C  ", 2.0, 1.4, 0}, {" O  ", 1.5, 2.4, 0}});
    const int second = t.Residue("SER", 2, {{" N  ", 3.3, 1.4, 0}, {" H  ", 3.8, 0.6, 0}, {" CA ", 4.0, 2.6, 0},
                                            {" C  ", 5.5, 2.6, 0}, {" O  ", 6.0, 3.6, 0}});
    t.Ter();
    auto ctx = w.Context();
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "ALA", 0, 0, second - 1));
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "SER", 2, second, second + 4));
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 3), std::vector<std::string>{ConectOf({3, 2, 4, 5})});      // C: CA, O, next N
    EXPECT_EQ(LinesOfAtom(out, 5), std::vector<std::string>{ConectOf({5, 3, 7, 6})});      // N: prev C, CA, H
    EXPECT_EQ(LinesOfAtom(out, 6), std::vector<std::string>{ConectOf({6, 5})});            // H: N
    EXPECT_EQ(LinesOfAtom(out, 8), std::vector<std::string>{ConectOf({8, 7, 9})});         // C before TER
}

TEST(AminoAcidTemplate, ChainGapWithoutTerIsNotBridged) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  ", 0, 0, 0}, {" CA ", 1.5, 0, 0}, {" C  ", 2.0, 1.4, 0}, {" O  ", 1.5, 2.4, 0}});
    // Residues 2-9 are missing: the next N lies 20 Angstrom away.
    const int second = t.Residue("GLY", 10, {{" N  ", 22, 1.4, 0}, {" H  ", 22.5, 0.6, 0}, {" CA ", 23, 2.6, 0},
                                             {" C  ", 24.5, 2.6, 0}, {" O  ", 25, 3.6, 0}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "ALA", 0, 0, second - 1);
    RunResidueConectTemplate(ctx, "GLY", 2, second, second + 4);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 3), std::vector<std::string>{ConectOf({3, 2, 4, 0})});
    // N keeps its amide hydrogen; only the link is left out.
    EXPECT_EQ(LinesOfAtom(out, 5), std::vector<std::string>{ConectOf({5, 0, 7, 6})});
    EXPECT_EQ(LinesOfAtom(out, 6), std::vector<std::string>{ConectOf({6, 5})});
}

TEST(AminoAcidTemplate, LinkFollowsTheDistanceBondRule) {
    struct Case {
        double gap;  // C...N distance
        bool linked;
    };
    for (const Case c : std::vector<Case>{{1.33, true}, {2.09, true}, {2.1, false}, {3.0, false}}) {
        SCOPED_TRACE(c.gap);
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        t.Residue("ALA", 2, {{" N  ", c.gap, 0, 0}, {" CA ", c.gap, 0, 0}, {" C  ", c.gap, 0, 0}, {" O  ", c.gap, 0, 0}});
        t.Ter();
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "ALA", 0, 0, 3);
        RunResidueConectTemplate(ctx, "ALA", 2, 4, 7);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4, c.linked ? 5 : 0}));
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], ConectOf({5, c.linked ? 3 : 0, 6, 0}));
    }
}

TEST(AminoAcidTemplate, CarboxyTerminusNamesOxtAndNotTheNextResidue) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("LEU", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" OXT"}});
    t.Residue("GLY", 2, {{" N  "}, {" CA "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "LEU", 0, 0, 4);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 3), std::vector<std::string>{ConectOf({3, 2, 4, 5})});
    EXPECT_EQ(out[out.Count() - 1], ConectOf({5, 3}));  // OXT: C, the last line
}

TEST(AminoAcidTemplate, ChainEndWithoutTerTakesNoConectOrFarHetatmAsPartner) {
    {
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        t.Conect("CONECT    1    2");
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "ALA", 0, 0, 3);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4}));
    }
    {
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        t.Residue("HOH", 2, {{" O  ", 9, 9, 9}});
        w.mol.ExtractedPdb[4].replace(0, 6, "HETATM");
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "ALA", 0, 0, 3);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4, 0}));
    }
}

TEST(AminoAcidTemplate, VersionTwoHydrogenNamesAreBondedAndTrailingNumberNamesAreNot) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("SER", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" OG "}, {"1H  "}, {"2H  "}, {"3H  "},
                         {" HA "}, {"1HB "}, {"2HB "}, {" HG "}, {" HB2"}, {" HB3"}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "SER", 0, 0, 14);
    const std::vector<std::string> expected = {
        ConectOf({1, 2, 7, 8, 9}),  ConectOf({2, 1, 3, 5, 10}), ConectOf({3, 2, 4}), ConectOf({4, 3}),
        ConectOf({5, 2, 6, 11, 12}), ConectOf({6, 5, 13}),      ConectOf({7, 1}),    ConectOf({8, 1}),
        ConectOf({9, 1}),            ConectOf({10, 2}),         ConectOf({11, 5}),   ConectOf({12, 5}),
        ConectOf({13, 6}),
    };
    EXPECT_EQ(Lines(w), expected);
}

TEST(AminoAcidTemplate, AmideHydrogenOfAChainStartAndAmineHydrogensInsideAChainGetNoBond) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" H  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Residue("ALA", 2, {{" N  "}, {"1H  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "ALA", 0, 0, 4);
    RunResidueConectTemplate(ctx, "ALA", 3, 5, 9);
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 2).empty());  // " H  " of the first residue
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 7).empty());  // "1H  " of the second
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 6)[0], ConectOf({6, 4, 8, 0}));
}

TEST(AminoAcidTemplate, GlycineTakesHnAndNumberedAlphaHydrogensOnly) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Residue("GLY", 2, {{" N  "}, {" HN "}, {" CA "}, {"1HA "}, {"2HA "}, {" C  "}, {" O  "}});
    t.Residue("GLY", 3, {{" N  "}, {" CA "}, {" HA2"}, {" HA3"}, {" C  "}, {" O  "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "GLY", 2, 4, 10);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 5)[0], ConectOf({5, 3, 7, 6}));      // N: prev C, CA, HN
    EXPECT_EQ(LinesOfAtom(out, 7)[0], ConectOf({7, 5, 10, 8, 9}));  // CA: N, C, 1HA, 2HA
    EXPECT_EQ(LinesOfAtom(out, 6)[0], ConectOf({6, 5}));
    EXPECT_EQ(LinesOfAtom(out, 8)[0], ConectOf({8, 7}));
    EXPECT_EQ(LinesOfAtom(out, 9)[0], ConectOf({9, 7}));
    w.mol.ResidueConect.Clear();
    RunResidueConectTemplate(ctx, "GLY", 9, 11, 16);
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 14).empty());  // " HA2"
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 15).empty());  // " HA3"
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 13)[0], ConectOf({13, 12, 16, 0, 0}));
}

TEST(AminoAcidTemplate, ProlineClosesItsRingAndTakesTwoAmineHydrogens) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("PRO", 1, {{" N  "}, {"1H  "}, {"2H  "}, {"3H  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" CG "}, {" CD "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "PRO", 0, 0, 9);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 1)[0], ConectOf({1, 5, 10, 2, 3}));  // N: CA, CD, 1H, 2H
    EXPECT_EQ(LinesOfAtom(out, 10)[0], ConectOf({10, 1, 9, 0, 0})); // CD: N, CG, 1HD, 2HD
    EXPECT_EQ(LinesOfAtom(out, 2)[0], ConectOf({2, 1}));
    EXPECT_EQ(LinesOfAtom(out, 3)[0], ConectOf({3, 1}));
    EXPECT_TRUE(LinesOfAtom(out, 4).empty());  // 3H is not in the table
    EXPECT_EQ(out.Count(), 16);
}

TEST(AminoAcidTemplate, ProlineInsideAChainNamesThePreviousCarbon) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Residue("PRO", 2, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CD "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "PRO", 2, 4, 8);
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], ConectOf({5, 3, 6, 9, 0}));  // N: prev C, CA, CD, H
}

TEST(AminoAcidTemplate, CysteineDecidesItsAmineByTheHydrogensPresent) {
    struct Case {
        const char* title;
        std::vector<AtomLine> hydrogens;
        std::string nLine;
        int lines;
    };
    // The CYS lines 5.. (N is serial 5, CA 6; hydrogens follow from serial 9).
    const std::vector<Case> cases = {
        {"three amine hydrogens", {{"1H  "}, {"2H  "}, {"3H  "}}, ConectOf({5, 6, 9, 10, 11}), 13},
        {"two amine hydrogens", {{"1H  "}, {"2H  "}}, ConectOf({5, 6, 9, 10}), 12},
        {"amide hydrogen", {{" H  "}}, ConectOf({5, 3, 6, 9}), 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ModelWorld w;
        ResidueText t(w);
        t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        const int first = t.Residue("CYS", 2, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
        int last = first + 3;
        for (const AtomLine& h : c.hydrogens) {
            t.Residue("CYS", 2, {h});
            ++last;
        }
        t.Ter();
        auto ctx = w.Context();
        RunResidueConectTemplate(ctx, "CYS", 2, first, last);
        EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], c.nLine);
        EXPECT_EQ(w.mol.ResidueConect.Count(), c.lines);
        for (int h = 9; h <= last + 1; ++h) EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, h).size(), 1u) << h;
    }
}

TEST(AminoAcidTemplate, DisulfideSulphursAreNotJoined) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("CYS", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" SG "}});
    t.Ter();
    t.Residue("CYS", 9, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" SG "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "CYS", 0, 0, 5);
    RunResidueConectTemplate(ctx, "CYS", 0, 7, 12);
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 6)[0], ConectOf({6, 5, 0}));
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 13)[0], ConectOf({13, 12, 0}));
}

TEST(AminoAcidTemplate, UnknownResidueIsBondedLikeAlanine) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("UNK", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" CG "}, {"1HB "}});
    t.Ter();
    auto ctx = w.Context();
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "UNK", 0, 0, 6));
    EXPECT_EQ(w.mol.ResidueTypeCount[ALA], 1);
    EXPECT_EQ(w.mol.ResidueTypeCount[UnknownResidue], 0);  // counted by the caller
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 5)[0], ConectOf({5, 2, 7, 0, 0}));
    EXPECT_TRUE(LinesOfAtom(w.mol.ResidueConect, 6).empty());  // CG is passed over
}

TEST(AminoAcidTemplate, RingHydrogensAndLaterDuplicatesFollowTheNameRules) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("HIS", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}, {" CB "}, {" CG "}, {" ND1"}, {" HD1"}, {" CG "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "HIS", 0, 0, 8);
    const TStringList& out = w.mol.ResidueConect;
    EXPECT_EQ(LinesOfAtom(out, 7)[0], ConectOf({7, 9, 0, 8}));  // ND1: the later CG, CE1, HD1
    EXPECT_TRUE(LinesOfAtom(out, 6).empty());                   // the earlier CG is passed over
    EXPECT_EQ(LinesOfAtom(out, 8)[0], ConectOf({8, 7}));
}

TEST(AminoAcidTemplate, OneLineResidueStillWritesEveryLine) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("TRP", 1, {{" CA "}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "TRP", 0, 0, 0);
    EXPECT_EQ(w.mol.ResidueConect.Count(), 26);
    EXPECT_EQ(w.mol.ResidueConect[0], ConectOf({0, 1, 0, 0, 0}));
}

TEST(AminoAcidTemplate, BadSerialAppendsNothingAndCountsNothing) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    t.Ter();
    w.mol.ExtractedPdb[3].replace(6, 5, "  4x ");
    auto ctx = w.Context();
    EXPECT_THROW(RunResidueConectTemplate(ctx, "ALA", 0, 0, 3), EConvertError);
    EXPECT_TRUE(w.mol.ResidueConect.Empty());
    EXPECT_EQ(w.mol.ResidueTypeCount[ALA], 0);
}

TEST(AminoAcidTemplate, IndicesBeyondTheTextAreNotRead) {
    ModelWorld w;
    ResidueText t(w);
    t.Residue("ALA", 1, {{" N  "}, {" CA "}, {" C  "}, {" O  "}});
    auto ctx = w.Context();
    // prev past the end, last at the end of the text (no line after it).
    ASSERT_TRUE(RunResidueConectTemplate(ctx, "ALA", 50, -3, 3));
    EXPECT_EQ(w.mol.ResidueConect[0], ConectOf({1, 2, 0, 0, 0}));  // no previous residue
    EXPECT_EQ(LinesOfAtom(w.mol.ResidueConect, 3)[0], ConectOf({3, 2, 4}));
}

}  // namespace
}  // namespace vexel

namespace vexel {
namespace {

// An arginine inside a chain with every atom of its table present, given in reverse order: the
// lines come in the template's order, one per atom.
TEST(AminoAcidTemplate, LinesFollowTheTableOrderWhateverTheAtomOrder) {
    const std::vector<std::string> order = {
        " N  ", " CA ", " C  ", " O  ", " CB ", " CG ", " CD ", " NE ", " CZ ", " NH1", " NH2", " H  ", " HA ",
        "1HB ", "2HB ", "1HG ", "2HG ", "1HD ", "2HD ", " HE ", "1HH1", "2HH1", "1HH2", "2HH2",
    };
    test::ModelWorld w;
    test::ResidueText t(w);
    t.Residue("GLY", 1, {{" N  "}, {" C  "}});
    for (auto it = order.rbegin(); it != order.rend(); ++it) t.Residue("ARG", 2, {{*it}});
    t.Ter();
    auto ctx = w.Context();
    RunResidueConectTemplate(ctx, "ARG", 1, 2, static_cast<int>(order.size()) + 1);
    ASSERT_EQ(w.mol.ResidueConect.Count(), 24);
    for (size_t k = 0; k < order.size(); ++k) {
        SCOPED_TRACE(order[k]);
        const int serial = StrToInt(Copy(w.mol.ResidueConect[static_cast<int>(k)], 7, 5));
        EXPECT_EQ(Copy(w.mol.ExtractedPdb[serial - 1], 13, 4), order[k]);
    }
    EXPECT_EQ(w.mol.ResidueConect[0], ConectOf({t.SerialOf(" N  ", 2), 2, t.SerialOf(" CA "), t.SerialOf(" H  ")}));
}

}  // namespace
}  // namespace vexel
