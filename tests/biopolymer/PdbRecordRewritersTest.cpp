/*
 * Checks the rewrites of PDB records one by one: deleting alternate locations, moving the
 * coordinates to a centre and converting atom names in both directions and for Xleap. Most tests
 * pass a list of lines straight to a rewrite and look at the output, the log texts, the file
 * suffix and the save flag of its result. A few go through the whole tool with scripted prompts.
 * Short made-up records pin down single rules, and real entries show that the rules hold over a
 * complete file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "biopolymer/PdbColumns.h"
#include "biopolymer/PdbRecordRewriters.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "tests/biopolymer/PdbToolTestSupport.h"

namespace vexel::test {
namespace {

// The example panel of the deletion window (1aie.pdb).
const std::string kVariantA = "ATOM     18  CD1ATYR A 327      16.886  14.518  -8.371";
// This is the same atom of the same residue as in the line before; what marks it as a variant is
// the letter in column 17, here B instead of A.
const std::string kVariantB = "ATOM     19  CD1BTYR A 327      14.840  15.316  -5.413";

TEST(AltLocDeletion, WindowExampleKeepsTheFirstVariantBlanked) {
    const PdbRewrite r = DeleteAlternateLocations(ListOf({kVariantA, kVariantB, "END"}));
    ASSERT_TRUE(r.Save);
    EXPECT_EQ(r.Output, ListOf({"ATOM     18  CD1 TYR A 327      16.886  14.518  -8.371", "END"}));
    EXPECT_EQ(r.Closing, std::vector<std::string>{"1 alternate location has been deleted."});
    EXPECT_EQ(r.Suffix, "_D.pdb");
}

TEST(AltLocDeletion, EachAtomKeepsItsOwnFirstVariant) {
    // Variants are matched atom by atom. OG keeps A and loses B together with its ANISOU line.
    // Water 322 has only a B, so that one stays. Water 329 keeps C, loses D and also keeps the
    // later C, since the letter equals the one chosen first. The CONECT line goes. After MODEL the
    // choice starts afresh, so there the B of OG is a first variant and stays.
    const PdbRewrite r = DeleteAlternateLocations(ListOf({
        "ATOM      1  N   SER A   1       1.000   1.000   1.000",
        "ATOM      2  OG ASER A   1       2.000   2.000   2.000",
        "ANISOU    2  OG ASER A   1      100    200    300      0      0      0",
        "ATOM      3  OG BSER A   1       3.000   3.000   3.000",
        "ANISOU    3  OG BSER A   1      100    200    300      0      0      0",
        "HETATM    4  O  BHOH A 322       4.000   4.000   4.000",
        "HETATM    5  O  CHOH A 329       5.000   5.000   5.000",
        "HETATM    6  O  DHOH A 329       6.000   6.000   6.000",
        "HETATM    9  O  CHOH A 329       9.000   9.000   9.000",  // the same atom again, later
        "CONECT    1    2",
        "MODEL        2",
        "ATOM      7  OG BSER A   1       3.000   3.000   3.000",
    }));
    EXPECT_EQ(r.Output, ListOf({
                            "ATOM      1  N   SER A   1       1.000   1.000   1.000",
                            "ATOM      2  OG  SER A   1       2.000   2.000   2.000",
                            "ANISOU    2  OG  SER A   1      100    200    300      0      0      0",
                            "HETATM    4  O   HOH A 322       4.000   4.000   4.000",
                            "HETATM    5  O   HOH A 329       5.000   5.000   5.000",
                            "HETATM    9  O   HOH A 329       9.000   9.000   9.000",
                            "MODEL        2",
                            "ATOM      7  OG  SER A   1       3.000   3.000   3.000",
                        }));
    // Only the atom records with serials 3 and 6 count; the ANISOU line deleted along with serial
    // 3 does not.
    EXPECT_EQ(r.Closing, std::vector<std::string>{"2 alternate locations have been deleted."});
}

TEST(AltLocDeletion, OnlyOneIndicatorGivesZeroAndNoneGivesNoSave) {
    const PdbRewrite one = DeleteAlternateLocations(ListOf({kVariantA}));
    // A lone variant is blanked and nothing is deleted. The text uses the singular for 0 as well
    // as for 1, and the plural from 2 on.
    EXPECT_EQ(one.Closing, std::vector<std::string>{"0 alternate location has been deleted."});
    const PdbRewrite none = DeleteAlternateLocations(ListOf({"ATOM      1  N   ALA A   1"}));
    EXPECT_FALSE(none.Save);
    EXPECT_EQ(none.Worksheet, std::vector<std::string>{"*** No Alternate Location ***"});
}

TEST(AltLocDeletion, HetatmOnlyFileGetsTheTwoLines) {
    ScriptedPrompts prompts;
    Log log;
    // The record does carry an indicator letter, but without an ATOM record the run still ends
    // with these two lines. No save answer is scripted, as none is needed.
    DeleteAltLoc(WritePdb("het.pdb", {"HETATM    1  O  AHOH A   1"}), prompts, log);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Warning: No ATOM record in the loaded PDB file!",
                                                       "*** No Alternate Location ***"}));
}

TEST(AltLocDeletion, RealEntryLosesOnlyItsLaterVariants) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/3al1.pdb");
    const TStringList in = ReadLines(path);
    const PdbRewrite r = DeleteAlternateLocations(in);
    ASSERT_TRUE(r.Save);
    auto atoms = [](const std::string& l) { return IsAtomOrHetatm(l); };
    auto anisou = [](const std::string& l) { return IsPdbRecord(l, "ANISOU"); };
    // The numbers hang together: 679 atoms before less 491 after are the 188 deletions in the
    // closing line, and each kept atom still has one ANISOU record.
    EXPECT_EQ(CountIf(in, atoms), 679);
    EXPECT_EQ(CountIf(r.Output, atoms), 491);
    EXPECT_EQ(CountIf(r.Output, anisou), 491);
    EXPECT_EQ(r.Closing, std::vector<std::string>{"188 alternate locations have been deleted."});
    // Column 17 holds the indicator, and it has to be blank on every atom that was kept, not just
    // on those that lost a variant.
    EXPECT_EQ(CountIf(r.Output, [](const std::string& l) { return IsAtomOrHetatm(l) && Copy(l, 17, 1) != " "; }), 0);
    EXPECT_EQ(CountIf(r.Output, [](const std::string& l) { return IsPdbRecord(l, "CONECT"); }), 0);
    // The waters that have only later variants stay.
    for (const char* water : {" 322", " 323", " 329"})
        EXPECT_EQ(CountIf(r.Output, [&](const std::string& l) { return IsAtomOrHetatm(l) && Copy(l, 23, 4) == water; }), 1)
            << water;
}

class RealEntryRuns : public InOwnFolder {};

TEST_F(RealEntryRuns, DeletedVariantsThenConvertedUp) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/3al1.pdb");
    const std::string in = TempDir() + "/3al1.pdb";
    // The entry is copied to the temporary folder first, so that the tool reads its input and
    // writes its results there and the original stays as it is.
    ReadLines(path).SaveToFile(in);
    ScriptedPrompts prompts;
    Log log;
    prompts.AnswerSave(TempDir() + "/3al1_D.pdb");
    DeleteAltLoc(in, prompts, log);
    EXPECT_EQ(prompts.History().back().Options.FileName, "3al1_D.pdb");
    EXPECT_EQ(log.Entries().back(), "188 alternate locations have been deleted.");
    prompts.AnswerSave(TempDir() + "/3al1_D_C.pdb");
    // The output of the first run is the input of the second, so the suffixes add up: "3al1_D.pdb"
    // leads to "3al1_D_C.pdb". The save answers must therefore name exactly these files.
    RepairAtomNameField(TempDir() + "/3al1_D.pdb", NameDirection::Up, prompts, log);
    EXPECT_EQ(prompts.History().back().Options.FileName, "3al1_D_C.pdb");
    EXPECT_EQ(log.Entries().back(), "Done.");
    // Converting names changes text within the records and drops none, so the 491 atoms left by
    // the deletion are all still there.
    EXPECT_EQ(CountIf(ReadLines(TempDir() + "/3al1_D_C.pdb"), [](const std::string& l) { return IsAtomOrHetatm(l); }),
              491);
}

TEST(CenterTranslation, BoxCentreGoesToTheOffsetAndOtherColumnsStay) {
    const TStringList in = ListOf({
        "REMARK   1 kept",
        "ATOM      1  N   ALA A   1      10.000  -4.000   1.000  1.00 20.00           N",
        "HETATM    2  O   HOH A   2      14.000   0.000   2.000  0.50 30.00           O  extra",
        "ATOM      3  C   ALA A   1      11.000  -1.000   9.000",
        "TER       4      ALA A   1",
        "CONECT    1    3",
    });
    // The vector is the centre of the box less the offset, and it is subtracted from each atom. X
    // runs from 10 to 14, so the centre is 12, the vector 12 - 0.3 = 11.7 and the first atom lands
    // at 10 - 11.7 = -1.7. Z runs from 1 to 9, which gives 5 + 1 = 6 and 1 - 6 = -5. The HETATM
    // record counts for the box too, as it supplies the largest x.
    const PdbRewrite r = TranslateToCenter(in, {0.3, 0, -1});
    ASSERT_TRUE(r.Save);
    EXPECT_EQ(r.Output[0], in[0]);
    EXPECT_EQ(r.Output[1], "ATOM      1  N   ALA A   1      -1.700  -2.000  -5.000  1.00 20.00           N");
    EXPECT_EQ(r.Output[2], "HETATM    2  O   HOH A   2       2.300   2.000  -4.000  0.50 30.00           O  extra");
    EXPECT_EQ(r.Output[3], "ATOM      3  C   ALA A   1      -0.700   1.000   3.000");
    EXPECT_EQ(r.Output[4], in[4]);
    EXPECT_EQ(r.Output[5], in[5]);
    EXPECT_EQ(r.Worksheet, (std::vector<std::string>{"Finding Max and Min Coordinate...", "*** Translation Vector ***",
                                                     "X : 11.7", "Y : -2", "Z : 6", std::string(26, '*'),
                                                     "Translating to Center..."}));
    // The suffix carries the three offsets as given, and a zero offset leaves them out altogether.
    EXPECT_EQ(r.Suffix, "_T_0.3_0_-1.pdb");
    EXPECT_EQ(TranslationSuffix({}), "_T.pdb");
}

TEST(CenterTranslation, CoordinateBeyondItsColumnsRefusesTheFile) {
    const TStringList in = ListOf({
        "ATOM      1  N   ALA A   1       0.000   0.000   0.000",
        "ATOM      2  N   ALA A   1       2.000   0.000   0.000",
    });
    // The box centre is x = 1, so an offset of 9999 adds 9998. The first atom becomes 9998.000 and
    // just fills the eight columns, while the second becomes 10000.000 and needs nine. One such
    // line refuses the whole file, with no output at all. An offset of 9998 puts the second atom
    // at 9999.000, which still fits.
    const PdbRewrite r = TranslateToCenter(in, {9999, 0, 0});
    EXPECT_FALSE(r.Save);
    EXPECT_TRUE(r.Output.Empty());
    EXPECT_EQ(r.Problem.rfind("line 2 (serial 2) does not fit the columns of a PDB file", 0), 0u) << r.Problem;
    EXPECT_TRUE(TranslateToCenter(in, {9998, 0, 0}).Save);
}

TEST(CenterTranslation, RealEntryIsCentredOnTheOffsetPoint) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1hpv.pdb");
    const TStringList in = ReadLines(path);
    const PdbRewrite r = TranslateToCenter(in, {1, -2, 3});
    ASSERT_TRUE(r.Save);
    ASSERT_EQ(r.Output.Count(), in.Count());
    // The limits start far outside any coordinate in a PDB field, so the first atom replaces both
    // of them.
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int i = 0; i < in.Count(); ++i) {
        const std::string& l = r.Output[i];
        if (!IsAtomOrHetatm(l)) {
            EXPECT_EQ(l, in[i]);
            continue;
        }
        // The three coordinates fill columns 31 to 54, so the text before and after them has to
        // come through unchanged.
        EXPECT_EQ(Copy(l, 55, 200), Copy(in[i], 55, 120));
        EXPECT_EQ(Copy(l, 1, 30), Copy(in[i], 1, 30));
        for (int k = 0; k < 3; ++k) {
            // The coordinate fields lie side by side and are eight columns wide, so k = 1 reads y
            // eight columns to the right of x.
            const double v = PdbCoordinate(l, kPdbXColumn + 8 * k);
            lo[k] = std::min(lo[k], v), hi[k] = std::max(hi[k], v);
        }
    }
    const double offset[3] = {1, -2, 3};
    // The output has three decimals, so each limit can be off by 0.0005 through rounding, and
    // their mean by no more than that; the tolerance leaves room for it.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR((lo[k] + hi[k]) / 2, offset[k], 0.001) << k;
}

TEST(NameFieldConverter, RealEntriesGoDownAndUpAgain) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1UAO.pdb");
    const TStringList in = ReadLines(path);
    const PdbRewrite down = ConvertNameFields(in, NameDirection::Down);
    EXPECT_EQ(down.Suffix, "_c.pdb");
    std::vector<std::string> names;
    for (const std::string& l : down.Output)
        if (IsPdbRecord(l, "ATOM  ")) {
            // The serial is in columns 7 to 11. A field that is not a number turns into 0, which
            // matches none of the serials picked below.
            const int serial = StrToIntDef(Trim(Copy(l, 7, 5)), 0);
            if (serial == 24 || serial == 25 || (serial >= 104 && serial <= 106)) names.push_back(Copy(l, 13, 4));
        }
    // Going down puts the digit in front of the H, and the name still fills its four columns,
    // hence the blank at the end of "1HB ".
    EXPECT_EQ(names, (std::vector<std::string>{"1HB ", "2HB ", "1HG2", "2HG2", "3HG2"}));
    const PdbRewrite up = ConvertNameFields(down.Output, NameDirection::Up);
    EXPECT_EQ(up.Suffix, "_C.pdb");
    // Going up must undo going down on every line. The expected text is the input cut to its first
    // 136 characters, so lines are compared up to that width.
    for (int i = 0; i < in.Count(); ++i) EXPECT_EQ(up.Output[i], Copy(in[i], 1, 136)) << i;
}

TEST(NameFieldConverter, Ver2EntryGoesUp) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/3al1.pdb");
    const TStringList in = ReadLines(path);
    const PdbRewrite up = ConvertNameFields(in, NameDirection::Up);
    int changed = 0;
    // Lines are compared by index, which relies on the conversion returning one output line for
    // each input line.
    for (int i = 0; i < in.Count(); ++i) changed += up.Output[i] != in[i] ? 1 : 0;
    EXPECT_GT(changed, 0);
    // No Ver.2 form of the tables is left on a hydrogen of the protein.
    for (const std::string& l : up.Output)
        if (IsPdbRecord(l, "ATOM  ")) {
            // The old form has a digit from 1 to 3 in column 13 and the H right after it.
            // Comparing one-character strings works as a range test here, and a line too short to
            // have the column gives an empty string that fails it.
            EXPECT_FALSE(Copy(l, 13, 1) >= "1" && Copy(l, 13, 1) <= "3" && Copy(l, 14, 1) == "H") << l;
        }
}

TEST(XleapConverter, HisNoticeIsGivenOnce) {
    // Two residues are HIS, yet the notice appears once. The digits move up by one, 1HB to 2HB and
    // 2HB to 3HB, so each name may be converted only once: a second pass over the first line would
    // make 3HB of it. HETATM records are converted as well.
    const PdbRewrite r = ConvertNamesForXleap(ListOf({
        "ATOM      1 1HB  HIS A   1",
        "HETATM    2 2HB  HIS A   2",
        "REMARK    3      HIS",
    }));
    EXPECT_EQ(r.Worksheet, (std::vector<std::string>{"Converting Atom Name Format...",
                                                     "*** Consider proper residue name for HIS ***",
                                                     "*** HID, HIE or HIP for Xleap/AMBER ***"}));
    EXPECT_EQ(r.Output[0], "ATOM      1 2HB  HIS A   1");
    EXPECT_EQ(r.Output[1], "HETATM    2 3HB  HIS A   2");
    EXPECT_EQ(r.Suffix, "_CX.pdb");
    // Without HIS the worksheet holds just the heading line.
    EXPECT_EQ(ConvertNamesForXleap(ListOf({"ATOM      1 1HB  LEU A   1"})).Worksheet.size(), 1u);
}

}  // namespace
}  // namespace vexel::test
