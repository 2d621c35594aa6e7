// The fragment definition, non-bonded point and residue sequence files: their layouts, their
// reading rules, and a real fragmentation saved, reset and loaded again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "fmo/FmoCommands.h"
#include "fmo/FragmentDefinitionFile.h"
#include "fmo/NonBondedPointFile.h"
#include "fmo/ResidueSequenceFile.h"
#include "model/PdbLoader.h"
#include "platform/FileIO.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "platform/Version.h"
#include "tests/fmo/FmoWorld.h"
#include "tests/fmo/FmoReferenceInput.h"

namespace vexel::test {
namespace {

// Splits a text into lines through TStringList. Every CR LF ends a line and nothing is added after
// the last one, which is why the crambin test can compare the count of line feeds with
// lines.size().
std::vector<std::string> LinesOf(const std::string& text) {
    TStringList l;
    l.SetText(text);
    return l.Lines();
}

// Built from ProgramVersion, so the expected texts below stay right when the version changes.
std::string Header() { return std::string("FMO fragment definition file for FMO 5.2 or later created by ") + ProgramVersion; }

// A definition file of these lines after the header.
std::vector<std::string> Def(std::vector<std::string> body) {
    // The body is taken by value, so putting the header in front of it leaves the case tables
    // unchanged.
    body.insert(body.begin(), Header());
    return body;
}

// ---- Layout ----

TEST(FragmentDefinitionRows, IntegerAndNameRowsBreakAtTenAndFive) {
    // Ten values of five columns fill a row of 50 characters, so the eleventh must start a second
    // row. It is negative to show that the sign counts within the five columns.
    std::vector<int32_t> eleven(11, 1);
    eleven[10] = -1;
    const auto rows = IntegerRows(eleven);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].size(), 50u);
    EXPECT_EQ(rows[1], "   -1");
    // Exactly ten values must not leave an empty second row behind, and no values give no row at
    // all.
    EXPECT_TRUE(IntegerRows(std::vector<int32_t>(10, 0)).size() == 1);
    EXPECT_TRUE(IntegerRows({}).empty());
    // Names are set to the right in ten columns. Gly1 gets six blanks in front, while ABCDEFGHIJ
    // fills its field and touches the name before it. The sixth name opens the second row.
    const auto names = NameRows({"Gly1", "ABCDEFGHIJ", "a", "b", "c", "d"});
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "      Gly1ABCDEFGHIJ         a         b         c");
    EXPECT_EQ(names[1], "         d");
}

class DefinitionTextFile : public InOwnFolder {};

// Three rows go in and one comes out: 12-14 is written, 30-40 is held back because the second
// argument lists it as non-bonded, and the unreadable row raises the flag and the warning without
// stopping the write. The fragment lists stay empty, so every section after the pairs is a heading
// with no rows.
TEST_F(DefinitionTextFile, EmptyFragmentationEndsWithTwoBlankLines) {
    FmoState fmo;
    fmo.FMOBND_List.Add("        12        14");
    fmo.FMOBND_List.Add("        30        40");  // a non-bonded point: its own file
    fmo.FMOBND_List.Add("  bad");
    Log log;
    bool bad = false;
    const std::string text = FragmentDefinitionText(fmo, TStringList{"        30        40"}, log, &bad);
    EXPECT_TRUE(bad);
    EXPECT_TRUE(log.Contains("### WARNING : Invalid Bond Fractioning Point Found."));
    EXPECT_TRUE(log.Contains("### Check the FMOBND_List.txt"));
    const std::string expected = Header() +
                                 "\r\n----+----+----+----+----+----+----+----+----+----+\r\n"
                                 "[Bond Fractioning Point] : format 2I10\r\n"
                                 "        12        14\r\n\r\n"
                                 "[Fragment Charge] : format 10I5\r\n\r\n"
                                 "[Fragment Subsystem] : format 10I5\r\n\r\n"
                                 "[Fragment Name] : format 5(2X, A8) : Up to 8 characters long name is allowed.\r\n\r\n"
                                 "[Fragment Layer] : format 10I5\r\n\r\n"
                                 "[Active Fragment] : format 10I5\r\n\r\n"
                                 "[Active Atom] : format 10I5\r\n\r\n\r\n"
                                 "[End of Definition]\r\n";
    EXPECT_EQ(text, expected);
    // And it reads back as a file without fragments (the layer heading is no name row).
    FragmentDefinitionValues v;
    // The 20 is the highest atom serial the reader accepts, so 12 and 14 are in range.
    ASSERT_EQ(ReadFragmentDefinition(LinesOf(text), 20, v), DefinitionRead::Read);
    EXPECT_EQ(v.Pairs, (std::vector<std::pair<int32_t, int32_t>>{{12, 14}}));
    EXPECT_TRUE(v.Name.empty());
    EXPECT_TRUE(v.Layer.empty());
}

// ---- Reading rules and their mends ----

TEST(FragmentDefinitionRead, LongNamesAreSplitAtBlanksAndWrittenApart) {
    // Met-98-Ala is exactly ten characters and Ser-100-Gly eleven. Set in plain ten-column fields
    // the two would run together, so the writer must part them with a blank for the reader to find
    // five names in the first row and Frag6 in the second.
    FmoState fmo;
    fmo.FMO_FragName = {"Met-98-Ala", "Ser-100-Gly", "Gly", "Lys-102-Arg", "Frag5", "Frag6"};
    // The per-fragment lists are given one entry for each of the six names, so that all sections
    // of the file describe the same number of fragments.
    fmo.FMO_Charge.assign(6, 0);
    fmo.FMO_Subsystem.assign(6, 1);
    fmo.FMO_FragLayer.assign(6, 1);
    fmo.FMO_ActiveFrag.assign(6, 0);
    Log log;
    const std::string text = FragmentDefinitionText(fmo, {}, log);
    FragmentDefinitionValues v;
    ASSERT_EQ(ReadFragmentDefinition(LinesOf(text), 10, v), DefinitionRead::Read);
    EXPECT_EQ(v.Name, fmo.FMO_FragName);
    EXPECT_EQ(v.Charge.size(), 6u);
}

// Every name the writer takes reads back as written: a name of 1 to 40 characters first in a
// row of one to five names, and rows of names all of that length. A row widened by a long name
// must never come out 10 to 50 characters long in steps of ten (19 characters and three short
// names, 29 and two, 14 and 14 and one), or it would be cut into ten-column fields.
TEST(FragmentDefinitionRead, NamesOfOneToFortyCharactersReadBack) {
    for (size_t length = 1; length <= 40; ++length) {
        std::string longName;
        // The letters run through the alphabet and start again after Z, so a name of 28 characters
        // ends in ZAB. A name that is cut or shifted by the reader then differs from the one
        // written.
        for (size_t i = 0; i < length; ++i) longName += static_cast<char>('A' + i % 26);
        for (size_t inRow = 1; inRow <= 5; ++inRow) {
            // Short neighbours and equally long ones give different row widths for the same first
            // name. With inRow at 1 there are no neighbours and both passes test the same names.
            for (const bool allLong : {false, true}) {
                std::vector<std::string> names{longName};
                for (size_t k = 1; k < inRow; ++k) names.push_back(allLong ? longName : "Frag" + std::to_string(k + 1));
                // Then a second row, so the first must also end where it should.
                names.push_back("Gly7");
                FmoState fmo;
                fmo.FMO_FragName = names;
                fmo.FMO_Charge.assign(names.size(), 0);
                fmo.FMO_Subsystem.assign(names.size(), 1);
                fmo.FMO_FragLayer.assign(names.size(), 1);
                fmo.FMO_ActiveFrag.assign(names.size(), 0);
                Log log;
                FragmentDefinitionValues v;
                // The fragmentation has no bond rows, so the serial limit of 10 plays no part
                // here; only the layout of the name rows can make this read fail.
                ASSERT_EQ(ReadFragmentDefinition(LinesOf(FragmentDefinitionText(fmo, {}, log)), 10, v),
                          DefinitionRead::Read);
                EXPECT_EQ(v.Name, names) << length << " characters, " << inRow << " in the row, all long " << allLong;
            }
        }
    }
}

// Each body breaks one rule, and the status tells the kinds apart: Invalid for a bad field or a
// missing pair heading, RanPastEnd when the lines give out, NotADefinition when the first line is
// not a known header.
TEST(FragmentDefinitionRead, RefusesBadFieldsAndSerialsOutsideTheModel) {
    struct Case {
        const char* what;
        std::vector<std::string> body;
        DefinitionRead expected;
    };
    // All cases are read against a model of ten atoms, so the serials 0 and 11 lie just outside
    // the range 1 to 10. The charge cases have an empty pair section first, so that the fault met
    // is the charge and not a missing pair heading. In the last case the row itself is good, but
    // neither a blank line nor a heading ends it.
    const std::vector<Case> cases = {
        {"serial 0", {"[Bond Fractioning Point]", "         0         2", ""}, DefinitionRead::Invalid},
        {"serial past the model", {"[Bond Fractioning Point]", "         1        11", ""}, DefinitionRead::Invalid},
        {"empty BAA", {"[Bond Fractioning Point]", "         1", ""}, DefinitionRead::Invalid},
        {"a hexadecimal charge", {"[Bond Fractioning Point]", "", "[Fragment Charge]", "  $1F", ""},
         DefinitionRead::Invalid},
        {"letters in a charge", {"[Bond Fractioning Point]", "", "[Fragment Charge]", "    x", ""},
         DefinitionRead::Invalid},
        {"no pair title", {"[Fragment Charge]", "    1", ""}, DefinitionRead::Invalid},
        {"a pair section at the end of the file", {"[Bond Fractioning Point]", "         1         2"},
         DefinitionRead::RanPastEnd},
    };
    for (const Case& c : cases) {
        FragmentDefinitionValues v;
        EXPECT_EQ(ReadFragmentDefinition(Def(c.body), 10, v), c.expected) << c.what;
    }
    FragmentDefinitionValues v;
    EXPECT_EQ(ReadFragmentDefinition({"something else"}, 10, v), DefinitionRead::NotADefinition);
    // An empty file has no line 1: the read runs past the end.
    EXPECT_EQ(ReadFragmentDefinition({}, 10, v), DefinitionRead::RanPastEnd);
}

// The same v is passed to every read in this test, so the later checks also show that values of an
// earlier read do not remain.
TEST(FragmentDefinitionRead, SectionsEndAtAHeadingAndTheEndOfTheFileStopsTheRead) {
    // The elongation tools' layout (pairs and charges only): its missing sections are read from
    // where the charges ended, and the read runs past the last line there, the pairs and charges
    // read; an older panel's file, with names but without the subsystem section, is not this
    // layout.
    FragmentDefinitionValues v;
    // The header of the elongation tools is accepted beside the usual one. The serials are written
    // with leading zeros, 05 and 0006, and must come out as 5 and 6.
    ASSERT_EQ(ReadFragmentDefinition({"ELG fragment definition file created by X", "[Bond Fractioning Point] : format 2I10",
                                      "        05      0006", "", "[Fragment Charge] : format 10I5", "    1    0", "",
                                      "[End of Definition]"},
                                     10, v),
              DefinitionRead::RanPastEnd);
    EXPECT_EQ(v.Pairs, (std::vector<std::pair<int32_t, int32_t>>{{5, 6}}));
    EXPECT_EQ(v.Charge, (std::vector<int32_t>{1, 0}));
    EXPECT_TRUE(v.Name.empty());
    // Three sections count as read although the file holds only two, so SectionsRead must not be
    // taken as the number of headings found.
    EXPECT_EQ(v.SectionsRead, 3);
    // Leaving out the subsystem section while names follow gives Invalid, not RanPastEnd. A caller
    // can therefore tell this file from the elongation layout, whose pairs and charges are usable.
    EXPECT_EQ(ReadFragmentDefinition(Def({"[Bond Fractioning Point]", "", "[Fragment Charge]", "    0", "",
                                          "[Fragment Name]", "      Gly1", "", "[Fragment Layer]", "    2"}),
                                     10, v),
              DefinitionRead::Invalid);
    // A blank line between a heading and its rows is passed over.
    ASSERT_EQ(ReadFragmentDefinition(Def({"[Bond Fractioning Point]", "", "[Fragment Charge]", "", "   -1    2", ""}),
                                     10, v),
              DefinitionRead::RanPastEnd);  // at the missing sections after the charges
    EXPECT_GE(v.SectionsRead, 2);
    EXPECT_EQ(v.Charge, (std::vector<int32_t>{-1, 2}));
    // A complete file without the [End of Definition] line is still Read, because the blank line
    // after the active atoms ends the last section. The layer row has no blank line after it and
    // is ended by [Active Fragment].
    ASSERT_EQ(ReadFragmentDefinition(Def({"[Bond Fractioning Point]", "", "[Fragment Charge]", "    0", "",
                                          "[Fragment Subsystem]", "    1", "", "[Fragment Name]", "      Gly1", "",
                                          "[Fragment Layer]", "    2", "[Active Fragment]", "    1", "",
                                          "[Active Atom]", "    1", ""}),
                                     10, v),
              DefinitionRead::Read);
    EXPECT_EQ(v.Subsystem, std::vector<int32_t>{1});
    EXPECT_EQ(v.Name, std::vector<std::string>{"Gly1"});
    EXPECT_EQ(v.Layer, std::vector<int32_t>{2});  // ended by the next heading
    // The file's one layer value is 2, which is what sets this flag.
    EXPECT_TRUE(v.SecondLayer);
    // The same file ending in the layer row: the read stops at the layers, the names read.
    ASSERT_EQ(ReadFragmentDefinition(Def({"[Bond Fractioning Point]", "", "[Fragment Charge]", "    0", "",
                                          "[Fragment Subsystem]", "    1", "", "[Fragment Name]", "      Gly1", "",
                                          "[Fragment Layer]", "    2"}),
                                     10, v),
              DefinitionRead::RanPastEnd);
    // The pairs, charges, subsystems and names are complete; the layer section, cut off by the end
    // of the file, is not counted.
    EXPECT_EQ(v.SectionsRead, 4);
    EXPECT_EQ(v.Name, std::vector<std::string>{"Gly1"});
    // The read before left the layer 2 in v. An empty list here shows that an unfinished section
    // gives no values, neither its own nor old ones.
    EXPECT_TRUE(v.Layer.empty());
}

// ---- Non-bonded fractioning points ----

class NonBondedFile : public FmoWorld {
protected:
    // The base set-up must run first, since the atoms are put into the world it prepares. The six
    // atoms have the serials 1 to 6: atom 3 is the nitrogen used as a BDA below, and serial 7 is
    // the first one outside the model.
    void SetUp() override {
        FmoWorld::SetUp();
        Atoms({"C", "C", "N", "C", "O", "H"});
    }
    FragmentationLists work;
};

// Saves two points, loads them and loads them again. Both loads share the same work lists and
// model, so a point added twice would show in the counts after the second load.
TEST_F(NonBondedFile, SavedPointsLoadBackOnceEvenWhenLoadedTwice) {
    const TStringList points{NonBondedRow(1, 4), NonBondedRow(3, 2)};
    const std::string text = NonBondedPointText(points);
    EXPECT_EQ(text, std::string("FMO Non-Bonded Fragment Definition file created by ") + ProgramVersion +
                        "\r\n----+----+----+----+----+----+----+----+----+----+\r\n"
                        "[Non-Bonded Fractioning Point] : format 2I10\r\n"
                        "         1         4\r\n         3         2\r\n\r\n[End of Definition]\r\n");
    // A row already in FMOBND_List must survive the load, with the non-bonded rows appended behind
    // it.
    fmo.FMOBND_List.Add("         2         3");  // a bonded point of the last run
    FmoFragmentation f = Frag();
    NonBondedLoadResult r = ApplyNonBondedPoints(f, work, LinesOf(text), true, w.log);
    ASSERT_EQ(r.Status, NonBondedRead::Read);
    EXPECT_EQ(work.NonBondedFPList, points);
    // The two lists run in step: entry i of Paired1 and entry i of Paired2 are the two ends of
    // point i. The serials are stored as text without padding.
    EXPECT_EQ(work.Paired1, (TStringList{"1", "3"}));
    EXPECT_EQ(work.Paired2, (TStringList{"4", "2"}));
    // Marks are indexed by serial minus one, with A for the first atom of a point and B for the
    // second. Point 1-4 marks atoms 1 and 4, point 3-2 marks atoms 3 and 2, giving A, B, A, B and
    // two atoms without a mark.
    EXPECT_EQ(w.mol.FP_Mark, (std::vector<std::string>{"A", "B", "A", "B", "", ""}));
    EXPECT_EQ(fmo.FMOBND_List, (TStringList{"         2         3", points[0], points[1]}));
    // The nitrogen BDA is unsupported with HOP.
    EXPECT_TRUE(w.log.Contains("### Unsupported element for BDA is found in def file. ###"));
    r = ApplyNonBondedPoints(f, work, LinesOf(text), true, w.log);
    // Pairs and bond lines are counted apart, and both must be zero: the repeated points are
    // recognised in the pair lists as well as in FMOBND_List.
    EXPECT_EQ(r.PairsAdded, 0);
    EXPECT_EQ(r.BondLinesAdded, 0);
    EXPECT_EQ(work.NonBondedFPList, points);
    EXPECT_EQ(work.Paired1.Count(), 2);
    // One bonded row from before and the two points, not five rows.
    EXPECT_EQ(fmo.FMOBND_List.Count(), 3);
    EXPECT_EQ(NonBondedPointText(work.NonBondedFPList), text);
}

TEST_F(NonBondedFile, RowsAreNormalisedCheckedAndEndWithTheFile) {
    // Only the words before the creator matter, so a file that names another creator than
    // ProgramVersion is read too.
    const std::string head = "FMO Non-Bonded Fragment Definition file created by someone";
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        NonBondedRead status;
        TStringList rows;
    };
    // Rows end at a blank line, at a heading or at the last line of the file. The last of these
    // differs from the definition file, where a pair section that meets the end gives RanPastEnd.
    // Serials written with leading zeros are stored in the form NonBondedRow gives, so equal
    // points compare as equal text.
    const std::vector<Case> cases = {
        {"leading zeros, no blank line at the end",
         {head, "[Non-Bonded Fractioning Point]", "       001      0004"},
         NonBondedRead::Read,
         {NonBondedRow(1, 4)}},
        {"a heading ends the rows", {head, "[Non-Bonded Fractioning Point]", "         1         4", "[End of Definition]"},
         NonBondedRead::Read, {NonBondedRow(1, 4)}},
        {"no heading: no points", {head, "", "[End of Definition]"}, NonBondedRead::Read, {}},
        {"serial past the model", {head, "[Non-Bonded Fractioning Point]", "         1         7", ""},
         NonBondedRead::Invalid, {}},
        {"short row", {head, "[Non-Bonded Fractioning Point]", "         1", ""}, NonBondedRead::Invalid, {}},
        {"a definition file", {Header(), "[Bond Fractioning Point]", "         1         4", ""},
         NonBondedRead::NotANonBondedFile, {}},
    };
    for (const Case& c : cases) {
        FragmentationLists lists;
        // An old entry that must be gone whatever the outcome: the list ends up holding the rows
        // of the file, or nothing when the file is refused.
        lists.NonBondedFPList.Add("stale");
        FmoFragmentation f = Frag();
        const NonBondedLoadResult r = ApplyNonBondedPoints(f, lists, c.lines, false, w.log);
        EXPECT_EQ(r.Status, c.status) << c.what;
        EXPECT_EQ(lists.NonBondedFPList, c.rows) << c.what;
        // A refused file must not leave pairs behind either, or the next run would cut at points
        // that the point list no longer shows.
        if (c.status != NonBondedRead::Read) {
            EXPECT_TRUE(lists.Paired1.Empty()) << c.what;
        }
    }
}

// ---- Residue sequence files ----

TEST(ResidueSequenceFile, OnlyLinesOfFifteenCharactersLoad) {
    // One bad line refuses the whole file, even after a good one. A line is three fields of five
    // columns, so a trailing blank or a six-letter name makes it 16 characters long, and an empty
    // line is too short.
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"two residues", {ResidueSequenceLine("1", "THR", "2"), ResidueSequenceLine("2", "HOH", "0")}, true},
        {"an empty file", {}, true},
        {"an empty line", {ResidueSequenceLine("1", "THR", "2"), ""}, false},
        {"a trailing blank", {ResidueSequenceLine("1", "THR", "2") + " "}, false},
        {"a six-letter name", {ResidueSequenceLine("1", "ABCDEF", "2")}, false},
    };
    for (const Case& c : cases) {
        FmoState fmo;
        // An entry from an earlier load. A refused file must leave it in place, while an accepted
        // one replaces it, so the empty file brings the count to 0.
        fmo.RsqResName = {"old"};
        FragmentationLists work;
        EXPECT_EQ(ApplyResidueSequence(fmo, work, c.lines), c.valid) << c.what;
        EXPECT_EQ(work.RsqLoaded, c.valid) << c.what;
        EXPECT_EQ(fmo.RsqResName.size(), c.valid ? c.lines.size() : 1u) << c.what;
    }
    FmoState fmo;
    FragmentationLists work;
    // The fields are cut at columns 5 and 10 and then trimmed: residue number, residue name and
    // key atom.
    ASSERT_TRUE(ApplyResidueSequence(fmo, work, {"  105  GLY 1234"}));
    EXPECT_EQ(fmo.RsqResSeq, std::vector<std::string>{"105"});
    EXPECT_EQ(fmo.RsqResName, std::vector<std::string>{"GLY"});
    EXPECT_EQ(fmo.RsqKeyAtom, TStringList{"1234"});
}

// ---- The crambin fragmentation saved, reset and loaded ----

class DefinitionRoundTrip : public FmoWorld {
protected:
    FmoWindows windows;

    // Starts from an empty molecule, loads the text as a PDB file and opens the panel on it. The
    // file always gets the name crambin.pdb, also when the text is that of il2.
    FmoPanel* LoadAndOpen(const std::string& text) {
        w.mol = Molecule{};
        // The stream is a temporary and closes at the end of this statement, so the whole text is
        // on disk before LoadPDB reads it.
        std::ofstream("crambin.pdb") << text;
        w.mol.CurrentFileName = "crambin.pdb";
        ModelContext ctx = w.Context();
        LoadPDB(ctx);
        FmoPanelEnv env = Env();
        env.picks = &picks;
        // An empty function, so that the panel can call it without anything being shown.
        env.ShowFragments = [] {};
        ModelContext open = w.Context();
        return FMOInput1Click(open, windows, std::move(env));
    }
};

TEST_F(DefinitionRoundTrip, CrambinReloadsToTheSameFragmentation) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    FmoPanel* p = LoadAndOpen(WithoutTer(path));
    ASSERT_NE(p, nullptr);
    // Reset, then Button4, then the run with Button3. After a load further down Button4 is left
    // out, because the pairs then come from the file.
    p->Controls.UserClick("Button7");
    p->Controls.UserClick("Button4");
    p->Controls.UserClick("Button3");
    // Crambin's 46 residues are parted at 45 bonds, which gives 46 pieces. Its three disulfide
    // bridges each hold two pieces together, which leaves 43 fragments.
    ASSERT_EQ(w.session.NumFrag, 43);
    // These are copies, not references, since the reset and the second run write to the same
    // lists.
    const auto frags = w.mol.FMO_Frag;
    const auto charges = fmo.FMO_Charge;
    const auto names = fmo.FMO_FragName;
    const TStringList bonds = fmo.FMOBND_List;
    ASSERT_EQ(bonds.Count(), 45);
    const std::string saved = FragmentDefinitionText(fmo, p->Work.NonBondedFPList, w.log);
    // Byte layout: CR LF everywhere, the pair rows as they stand in FMOBND_List, 43 fragments in
    // five integer rows of ten and three, nine name rows.
    const std::vector<std::string> lines = LinesOf(saved);
    // Checks the first line end alone; the loop below then counts them all. As many CR LF as LF
    // means no bare line feed, and as many as there are lines means the last line is ended too.
    EXPECT_EQ(saved.find('\n'), saved.find("\r\n") + 1);
    size_t lf = 0, crlf = 0;
    for (size_t i = 0; i < saved.size(); ++i)
        if (saved[i] == '\n') ++lf, crlf += i > 0 && saved[i - 1] == '\r';
    EXPECT_EQ(lf, crlf);
    EXPECT_EQ(lf, lines.size());
    for (int i = 0; i < 45; ++i) EXPECT_EQ(lines[static_cast<size_t>(3 + i)], bonds[i]);
    EXPECT_EQ(lines[49], "[Fragment Charge] : format 10I5");
    EXPECT_EQ(lines[54].size(), 15u);
    EXPECT_EQ(lines.back(), "[End of Definition]");

    // Reset, load, run: the same fragments, charges, names and bonds.
    p->Controls.UserClick("Button7");
    // The pair lists must be empty before the load, otherwise the 45 pairs counted below could be
    // those of the first run.
    EXPECT_TRUE(p->Work.Paired1.Empty());
    FmoFragmentation f = Frag();
    DefinitionLoadResult r = ApplyFragmentDefinition(f, p->Work, lines, true, w.log);
    ASSERT_EQ(r.Status, DefinitionRead::Read);
    EXPECT_TRUE(r.Messages.empty());
    EXPECT_EQ(r.PairsAdded, 45);
    // A second load of the same file adds no pair.
    r = ApplyFragmentDefinition(f, p->Work, lines, true, w.log);
    EXPECT_EQ(r.PairsAdded, 0);
    EXPECT_EQ(r.PairsSkipped, 45);
    // Names from the file wait in preFMO_FragName until the run, which then gives them to the
    // fragments in FMO_FragName.
    EXPECT_EQ(fmo.preFMO_FragName, names);
    // The load called the function directly instead of going through Button5, so the test enables
    // the run button itself.
    p->Controls.SetEnabled("Button3", true);
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.session.NumFrag, 43);
    EXPECT_EQ(w.mol.FMO_Frag, frags);
    EXPECT_EQ(fmo.FMO_Charge, charges);
    EXPECT_EQ(fmo.FMO_FragName, names);
    EXPECT_EQ(fmo.FMOBND_List.Count(), 45);
    // The rows may come back in another order, so both lists are sorted before they are compared.
    // For the same reason only the size of the newly written text is compared: moving rows does
    // not change its length.
    TStringList sortedNow = fmo.FMOBND_List, sortedThen = bonds;
    sortedNow.Sort();
    sortedThen.Sort();
    EXPECT_EQ(sortedNow, sortedThen);
    EXPECT_EQ(FragmentDefinitionText(fmo, p->Work.NonBondedFPList, w.log).size(), saved.size());
}

// An .rsq of crambin's alpha carbons names every fragment after the last residue whose alpha
// carbon it holds; the model's per-atom residue tables keep their length.
TEST_F(DefinitionRoundTrip, CrambinResidueSequenceNamesTheFragments) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    FmoPanel* p = LoadAndOpen(WithoutTer(path));
    ASSERT_NE(p, nullptr);
    std::vector<std::string> rsq;
    std::map<int32_t, std::string> residueOfCa;
    for (int i = 0; i < w.mol.MaxAtmNum; ++i)
        if (Trim(w.mol.PDB_AtomName[static_cast<size_t>(i)]) == "CA") {
            // The added R makes each name differ from the model's own, so a match below can only
            // come from the sequence file. A THR numbered 1 is expected as RTHR-1.
            const std::string name = "R" + w.mol.PDB_ResName[static_cast<size_t>(i)];
            rsq.push_back(ResidueSequenceLine(w.mol.PDB_ResSeq[static_cast<size_t>(i)], name, std::to_string(i + 1)));
            // The map is keyed by atom serial, counted from 1 as in FMO_Frag, while the PDB tables
            // are indexed from 0.
            residueOfCa[i + 1] = name + "-" + w.mol.PDB_ResSeq[static_cast<size_t>(i)];
        }
    ASSERT_EQ(rsq.size(), 46u);
    p->Controls.UserClick("Button7");
    // The sequence goes in after the reset and before the run, which is the step that names the
    // fragments.
    ASSERT_TRUE(ApplyResidueSequence(fmo, p->Work, rsq));
    p->Controls.UserClick("Button4");
    p->Controls.UserClick("Button3");
    ASSERT_EQ(w.session.NumFrag, 43);
    for (int f = 0; f < 43; ++f) {
        std::string expected;
        // Each alpha carbon found overwrites the one before, so the last in the fragment's atom
        // order gives the name. This matters for the fragments that hold more than one residue.
        for (int32_t a : w.mol.FMO_Frag[static_cast<size_t>(f)])
            if (residueOfCa.count(a)) expected = residueOfCa[a];
        EXPECT_EQ(fmo.FMO_FragName[static_cast<size_t>(f)], expected) << f;
    }
    EXPECT_EQ(w.mol.PDB_ResName.size(), 643u);
    EXPECT_EQ(w.mol.PDB_ResSeq.size(), 643u);
}

// il2 at fragment size 2 names fragments "Xxx-100-Yyy" of eleven characters: the saved
// definition reads back with every name.
TEST_F(DefinitionRoundTrip, LongNamesOfIl2ReadBack) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/il2.pdb");
    FmoPanel* p = LoadAndOpen(WithoutTer(path));
    ASSERT_NE(p, nullptr);
    p->Controls.UserClick("Button7");
    // The index counts from 0, so this picks the second choice. It is set after the reset and
    // before Button4 and the run, which work with it.
    p->Controls.SetItemIndex("RadioGroup2", 1);
    p->Controls.UserClick("Button4");
    p->Controls.UserClick("Button3");
    ASSERT_GT(w.session.NumFrag, 0);
    size_t longest = 0;
    for (const std::string& n : fmo.FMO_FragName) longest = std::max(longest, n.size());
    // Makes sure the model really gives names wider than a ten-column field; without one the
    // comparison below would prove nothing about long names.
    EXPECT_GT(longest, 10u);
    FragmentDefinitionValues v;
    ASSERT_EQ(ReadFragmentDefinition(LinesOf(FragmentDefinitionText(fmo, p->Work.NonBondedFPList, w.log)),
                                     w.mol.MaxAtmNum, v),
              DefinitionRead::Read);
    EXPECT_EQ(v.Name, fmo.FMO_FragName);
    EXPECT_EQ(v.Charge, fmo.FMO_Charge);
    EXPECT_EQ(v.Layer.size(), fmo.FMO_FragName.size());
}

// The same through the panel's buttons: "Save As Def. File", the reset, "Load Def. File" twice.
TEST_F(DefinitionRoundTrip, CrambinThroughTheButtons) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-addH.pdb");
    FmoPanel* p = LoadAndOpen(WithoutTer(path));
    ASSERT_NE(p, nullptr);
    p->Controls.UserClick("Button7");
    p->Controls.UserClick("Button4");
    p->Controls.UserClick("Button3");
    ASSERT_TRUE(p->Controls.Enabled("Button6"));
    const auto frags = w.mol.FMO_Frag;
    const std::string def = (std::filesystem::current_path() / "crambin.def").string();
    // Answers are set before the click, because the prompt comes up and is answered while the
    // click is being handled.
    w.prompts.AnswerSave(def);
    p->Controls.UserClick("Button6");
    const std::string saved = ReadFileBytes(def);
    EXPECT_EQ(saved, FragmentDefinitionText(fmo, p->Work.NonBondedFPList, w.log));
    // An existing file and the answer No: untouched.
    std::ofstream(def, std::ios::trunc) << "keep";
    w.prompts.AnswerSave(def);
    // The file exists now, so the click asks twice: first for the file name, then whether to
    // overwrite it.
    w.prompts.AnswerNo();
    p->Controls.UserClick("Button6");
    EXPECT_EQ(ReadFileBytes(def), "keep");
    // Binary mode keeps the CR LF pairs as they are. In text mode on Windows each line feed would
    // be written with another CR in front.
    std::ofstream(def, std::ios::binary | std::ios::trunc) << saved;
    p->Controls.UserClick("Button7");
    // Each click opens its own prompt, so the answer is given anew in each pass. The second load
    // must leave 45 pairs, not 90.
    for (int i = 0; i < 2; ++i) {
        w.prompts.AnswerOpen(def);
        p->Controls.UserClick("Button5");
    }
    EXPECT_EQ(p->Work.Paired1.Count(), 45);
    ASSERT_TRUE(p->Controls.Enabled("Button3"));
    p->Controls.UserClick("Button3");
    EXPECT_EQ(w.mol.FMO_Frag, frags);
    EXPECT_EQ(fmo.FMOBND_List.Count(), 45);
}

}  // namespace
}  // namespace vexel::test
