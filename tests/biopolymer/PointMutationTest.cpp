/*
 * Checks the replacement of one residue in a PDB file, from reading the file to saving the result.
 * Small residues built as fixed-column ATOM lines, or real entries, go down one of three paths:
 * the loader check, which gives the residue list and a proposed name; MakeMutation, which works on
 * lines in memory; and ExecutePointMutation, which adds verbose files, the save dialog and the
 * log. A residue is addressed by the ten characters of columns 18-27, blanks included, so a key
 * has to match to the column. Many expected texts depend on the serials the fixtures hand out in
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "biopolymer/AtomNameConversion.h"
#include "biopolymer/HydrogenAddition.h"
#include "biopolymer/PdbColumns.h"
#include "biopolymer/PointMutation.h"
#include "biopolymer/PointMutationLoader.h"
#include "biopolymer/SerialRenumbering.h"
#include "edit/EditGeometry.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "tests/biopolymer/PdbToolTestSupport.h"

namespace vexel::test {
namespace {

// ---- Fixtures ----

std::string Atom(int serial, const char* name4, const char* res, char chain, int number, char icode, Vec3 p,
                 const char* record = "ATOM  ") {
    // The widths add up to the PDB columns: record 1-6, serial 7-11, name 13-16, residue 18-20,
    // chain 22, number 23-26, insertion code 27, coordinates from 31. Column 17, index 16 of the
    // string, is left blank; a test that needs an alternate location writes it there afterwards.
    return std::string(record) + Format("%5d %4s %3s %s%4d%s   ", serial, name4, res, std::string(1, chain), number,
                                        std::string(1, icode)) +
           PdbCoordinateColumns(p.x, p.y, p.z);
}

// A residue with the backbone, CB, amide and alpha hydrogen of crambin's THR 2, shifted.
std::vector<std::string> Residue(int& serial, const char* res, char chain, int number, char icode = ' ',
                                 double shift = 0, bool withH = true, bool withO = true) {
    // All residue types share these positions, so a glycine made here has a CB and neither 1HA nor
    // 2HA. By default an ALA or GLY comes to seven lines and a CYS to eight, in this order, and
    // the serials and counts in the tests build on that. HA stands last, so dropping the last line
    // removes the alpha hydrogen.
    const std::vector<std::pair<const char*, Vec3>> atoms = {
        {" N  ", {15.115, 11.555, 5.265}}, {" CA ", {13.856, 11.469, 6.066}}, {" C  ", {14.164, 10.785, 7.379}},
        {" O  ", {14.993, 9.862, 7.443}},  {" CB ", {12.732, 10.711, 5.261}}, {" SG ", {11.9, 9.3, 5.9}},
        {" H  ", {15.557, 10.753, 4.838}}, {" HA ", {13.475, 12.470, 6.270}}};
    std::vector<std::string> lines;
    for (const auto& [name, p] : atoms) {
        if ((!withH && std::string(name) == " H  ") || (!withO && std::string(name) == " O  ")) continue;
        if (std::string(name) == " SG " && std::string(res) != "CYS") continue;
        // The counter belongs to the caller and is raised before use: from 0 the first atom gets
        // serial 1, and the next residue carries on until the caller resets it.
        lines.push_back(Atom(++serial, name, res, chain, number, icode, p + Vec3{shift, 0, 0}));
    }
    return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

std::vector<std::string> ResidueLines(const TStringList& out, const std::string& key) {
    std::vector<std::string> l;
    // The insertion code is the tenth character of the key, so "ALA A  52 " does not pick up "ALA
    // A  52A". HETATM lines are left out, and lines of a key found in two places come back as one
    // list.
    for (const std::string& s : out)
        if (StartsWith(s, "ATOM") && std::string(PdbField(s, 18, 10)) == key) l.push_back(s);
    return l;
}

std::vector<std::string> Names(const std::vector<std::string>& lines) {
    std::vector<std::string> n;
    for (const std::string& l : lines) n.emplace_back(PdbField(l, 13, 4));
    return n;
}

Vec3 Position(const std::string& line) {
    return {PdbCoordinate(line, 31), PdbCoordinate(line, 39), PdbCoordinate(line, 47)};
}

// The name is compared over all four columns, so " HG " and "HG  " differ. The pointer leads into
// the vector passed in, so with a temporary vector it may be used only within the same full
// expression. An absent name gives null.
const std::string* Find(const std::vector<std::string>& lines, const char* name4) {
    for (const std::string& l : lines)
        if (PdbField(l, 13, 4) == name4) return &l;
    return nullptr;
}

PointMutationResult Mutate(const TStringList& lines, const std::string& key, const std::string& target,
                           int turn = 0) {
    // The input keeps just the address of the lines, so they must live through the call. A
    // temporary list from a test does, since it lasts until the end of the full expression.
    PointMutationInput in;
    in.WholePDB = &lines;
    in.ResidueKey = key;
    in.Target = target;
    in.RotNANB = turn;
    return MakeMutation(in);
}

// Each test gets a fresh prompt script and log, so checks on their whole contents see nothing from
// another test.
class PointMutationRun : public InOwnFolder {
protected:
    ScriptedPrompts prompts;
    Log log;
};

// ---- Loader ----

TEST_F(PointMutationRun, CrambinWithHydrogensIsAcceptedWithItsFortySixResidues) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn-addH.pdb");
    prompts.AnswerOpen(crn);
    const PointMutationLoad l = LoadPDB4PointMutation(prompts, log);
    ASSERT_TRUE(l.isAcceptable) << log.Text();
    EXPECT_EQ(l.ResList.size(), 46u);
    EXPECT_EQ(l.ResList.front(), "THR     1 ");
    EXPECT_EQ(l.ResList.back(), "ASN    46 ");
    EXPECT_EQ(l.orig, "T");
    // The proposed name belongs to the first residue in the list: T for THR, the number 1, and A
    // for alanine as the target.
    EXPECT_EQ(l.Edit1, "1crn-addH_T1A");
    EXPECT_EQ(l.basename, "1crn-addH");
    EXPECT_EQ(l.Dir, ExtractFilePath(crn));
    // The loader keeps the whole file and not just the ATOM records, because the mutation later
    // carries the other records over.
    EXPECT_EQ(l.WholePDB.Count(), ReadLines(crn).Count());
    EXPECT_TRUE(prompts.Messages().empty());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PointMutationRun, RealEntriesThatAreNotFitAreRefusedWithTheirReasons) {
    struct Case {
        const char* File;
        const char* Message;    // start of a message box
        const char* Worksheet;  // a Worksheet line, or ""
    };
    // The files fail for different reasons: alternate locations, unaccepted atom names and a
    // missing alpha hydrogen. An entry may raise several messages, so the row asks only that one
    // of them starts with the given text.
    const std::vector<Case> cases = {
        {"pdb/3al1.pdb", "There exist Atom Variants (Alternate Locations),", ""},
        {"pdb/il2.pdb", "Name field of ATOM record is not acceptable.", "Line 8 : HB2"},
        {"pdb/pept.pdb", "WARNING : No Alpha Hydrogen\r\nAdd Hydrogen Atoms Before Point Mutation.", ""},
        {"pdb/1UAO.pdb", "Name field of ATOM record is not acceptable.", ""},
    };
    for (const Case& c : cases) {
        const std::string path = RealOutput(c.File);
        if (path.empty()) {
            std::cout << c.File << " not found beside the project; its row skipped\n";
            continue;
        }
        const PointMutationLoad l = CheckPointMutationFile(path);
        EXPECT_FALSE(l.isAcceptable) << c.File;
        // A refused file must give an empty residue list, so no residue can be chosen from it.
        EXPECT_TRUE(l.ResList.empty()) << c.File;
        bool shown = false;
        for (const std::string& m : l.Messages) shown |= StartsWith(m, c.Message);
        EXPECT_TRUE(shown) << c.File;
        // An empty text means that this row makes no claim about the Worksheet.
        if (*c.Worksheet) {
            EXPECT_NE(std::find(l.Worksheet.begin(), l.Worksheet.end(), c.Worksheet), l.Worksheet.end()) << c.File;
        }
    }
}

TEST_F(PointMutationRun, OneUaoIsAcceptedOnceItsNamesAreConvertedDown) {
    VEXEL_REQUIRE_REAL_OUTPUT(uao, "pdb/1UAO.pdb");
    std::vector<std::string> down;
    bool firstModel = true;
    for (const std::string& l : ReadLines(uao)) {
        // The flag drops before the line is tested for copying, so the ENDMDL record itself and
        // all that follows it stay out. Without the cut, later models would repeat the residues
        // and the count of 10 would not hold.
        if (StartsWith(l, "ENDMDL")) firstModel = false;
        if (firstModel) down.push_back(ConvertNameFieldLine(l, NameDirection::Down));
    }
    const PointMutationLoad l = CheckPointMutationFile(WritePdb("1uao_c.pdb", down));
    ASSERT_TRUE(l.isAcceptable);
    EXPECT_EQ(l.ResList.size(), 10u);
}

TEST_F(PointMutationRun, FixturesOfTheLoader) {
    int s = 0;
    std::vector<std::string> lines = {"REMARK   1 test"};
    Append(lines, Residue(s, "ALA", 'A', 52));
    // Same name, chain and number as the residue before, told apart only by insertion code A; the
    // list must show both.
    Append(lines, Residue(s, "ALA", 'A', 52, 'A', 3.8));
    Append(lines, Residue(s, "GLY", 'A', 53, ' ', 7.6));
    lines.push_back(Atom(++s, " N  ", "ALA", 'A', 52, ' ', {1, 1, 1}));  // the residue again
    lines.push_back(Atom(++s, " O  ", "HOH", 'W', 1, ' ', {5, 5, 5}, "HETATM"));
    lines.push_back(Atom(++s, " C1 ", "LIG", 'W', 2, ' ', {5, 5, 6}, "HETATM"));
    lines.back()[16] = 'B';  // an alternate location on a HETATM record is let through
    const PointMutationLoad l = CheckPointMutationFile(WritePdb("x.pdb", lines));
    ASSERT_TRUE(l.isAcceptable);
    // Neighbouring lines with the same key make one entry, but a key that returns after another
    // residue is listed again, so ALA 52 stands first and last. The two HETATM residues are not
    // listed.
    EXPECT_EQ(l.ResList, (std::vector<std::string>{"ALA A  52 ", "ALA A  52A", "GLY A  53 ", "ALA A  52 "}));
    // The last A is the target letter for alanine and not the insertion code: the name comes from
    // the first entry, "ALA A  52 ", whose code is blank.
    EXPECT_EQ(l.Edit1, "x_A52A");

    // Cancel ends the load; a missing file and a file without ATOM records are named.
    const PointMutationLoad cancelled = CheckPointMutationFile("");
    EXPECT_FALSE(cancelled.isAcceptable);
    EXPECT_TRUE(cancelled.Worksheet.empty() && cancelled.Messages.empty());
    // With a missing file the Worksheet text is the sole line, and with no ATOM record likewise,
    // so neither case goes on to the checks of atom names.
    EXPECT_EQ(CheckPointMutationFile(TempDir() + "/none.pdb").Worksheet,
              (std::vector<std::string>{"Warning: File does not exist. : New PDB"}));
    EXPECT_EQ(CheckPointMutationFile(WritePdb("h.pdb", {"HETATM    1  O   HOH W   1       0.000   0.000   0.000"}))
                  .Worksheet,
              (std::vector<std::string>{"*** No ATOM Record ***"}));
    // All three checks run: an alternate location, a Ver.3 name and no alpha hydrogen.
    std::vector<std::string> bad = {Atom(1, " N  ", "ALA", 'A', 1, ' ', {0, 0, 0}), Atom(2, " HA2", "GLY", 'A', 2, ' ', {1, 0, 0})};
    // Index 16 is column 17, the alternate location. Here it sits on an ATOM record, which is
    // refused, unlike the HETATM case above.
    bad[0][16] = 'A';
    const PointMutationLoad three = CheckPointMutationFile(WritePdb("b.pdb", bad));
    EXPECT_EQ(three.Messages.size(), 3u);
    // Of the three findings only the name check writes to the Worksheet, and it counts file lines
    // from one: " HA2" is in the second line.
    EXPECT_EQ(three.Worksheet,
              (std::vector<std::string>{"### Name field of ATOM record is not acceptable.###", "Line 2 : HA2"}));
}

TEST(PointMutationNames, ProposedNameAndResidueText) {
    // The name joins the old letter, the bare number and the new letter; the chain B does not
    // appear in it.
    EXPECT_EQ(ProposedMutationName("x", "GLY B 105 ", "SER"), "x_G105S");
    EXPECT_EQ(ProposedMutationName("1abc", "ALA A  12 ", "VAL"), "1abc_A12V");
    // HOH has no one-letter code, so nothing stands before the number. The same empty result comes
    // from Conv3to1 for lower-case "trp".
    EXPECT_EQ(ProposedMutationName("x", "HOH W   1 ", "SER"), "x_1S");
    // This text fills columns 17 to 30 of an atom line: a blank alternate location, name, blank,
    // chain, four digits of number, insertion code and three blanks, 1+3+1+1+4+1+3 = 14. A
    // different length would shift the coordinates that follow.
    EXPECT_EQ(MutationResidueText("GLY B 105 ", "SER"), " SER B 105    ");
    EXPECT_EQ(MutationResidueText("ALA A  52A", "SER"), " SER A  52A   ");
    EXPECT_EQ(MutationResidueText("ALA A  52A", "SER").size(), 14u);
    EXPECT_EQ(Conv3to1("TRP"), "W");
    EXPECT_EQ(Conv3to1("trp"), "");
}

// ---- Mutation on crambin ----

TEST_F(PointMutationRun, CrambinThreonineTwoBecomesTryptophanTurnedSixtyDegrees) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn-addH.pdb");
    const TStringList in = ReadLines(crn);
    const PointMutationResult r = Mutate(in, "THR     2 ", "TRP", 60);
    ASSERT_TRUE(r.Save) << (r.Worksheet.empty() ? "" : r.Worksheet[0]);
    const TStringList& out = r.Output;
    const std::vector<std::string> trp = ResidueLines(out, "TRP     2 ");
    // The order is part of the result: 14 heavy atoms, then the amide and alpha hydrogens, then
    // those of the side chain, 24 in all.
    EXPECT_EQ(Names(trp), (std::vector<std::string>{" N  ", " CA ", " C  ", " O  ", " CB ", " CG ", " CD1", " CD2",
                                                    " NE1", " CE2", " CE3", " CZ2", " CZ3", " CH2", " H  ", " HA ",
                                                    "1HB ", "2HB ", " HD1", " HE1", " HE3", " HZ2", " HZ3", " HH2"}));
    // The REMARK records first, then SSBOND, then the rest in file order; END last.
    EXPECT_TRUE(StartsWith(out[0], "REMARK"));
    // Both start at -1 for "not seen". If HEADER were lost the comparison below would fail; a loss
    // of the SSBOND records is caught by their count at the end.
    int firstSsbond = -1, header = -1;
    for (int i = 0; i < out.Count(); ++i) {
        if (firstSsbond < 0 && StartsWith(out[i], "SSBOND")) firstSsbond = i;
        if (StartsWith(out[i], "HEADER")) header = i;
    }
    EXPECT_LT(firstSsbond, header);
    EXPECT_EQ(out[out.Count() - 1], "END");
    // Serials run on without a gap over ATOM and TER records; copied atoms keep their text.
    int serial = 0;
    for (const std::string& l : out)
        if (StartsWith(l, "ATOM") || StartsWith(l, "TER")) {
            EXPECT_EQ(StrToInt(Trim(PdbField(l, 7, 5))), ++serial) << l;
            if (StartsWith(l, "ATOM")) {
                // Column 54 is the last of the z coordinate, so nothing such as occupancy or
                // element may follow.
                EXPECT_LE(l.size(), 54u);
            }
        }
    // The threonine gives up 14 atoms and the tryptophan brings 24, so 643 - 14 + 24 + 1 makes the
    // last serial 654.
    EXPECT_EQ(serial, 643 - 14 + 24 + 1);
    // CA and CB are compared as text over the 24 coordinate columns: both are taken from the old
    // residue, and only what lies beyond CB is built anew.
    EXPECT_EQ(PdbField(*Find(trp, " CA "), 31, 24), "  13.856  11.469   6.066");
    EXPECT_EQ(PdbField(*Find(trp, " CB "), 31, 24), "  12.732  10.711   5.261");
    // The crambin SSBOND records stay: the file has no CONECT records.
    int ssbond = 0;
    for (const std::string& l : out) ssbond += StartsWith(l, "SSBOND") ? 1 : 0;
    EXPECT_EQ(ssbond, 3);
}

TEST_F(PointMutationRun, TerminiAndGlycineOnCrambin) {
    VEXEL_REQUIRE_REAL_OUTPUT(crn, "gamess-fmo-5.5/1crn-addH.pdb");
    const TStringList in = ReadLines(crn);
    // THR 1 keeps its two terminal hydrogens; ASN 46 its OXT right after the heavy atoms.
    EXPECT_EQ(Names(ResidueLines(Mutate(in, "THR     1 ", "ALA").Output, "ALA     1 ")),
              (std::vector<std::string>{" N  ", " CA ", " C  ", " O  ", " CB ", "1H  ", "2H  ", " HA ", "1HB ", "2HB ",
                                        "3HB "}));
    EXPECT_EQ(Names(ResidueLines(Mutate(in, "ASN    46 ", "SER").Output, "SER    46 ")),
              (std::vector<std::string>{" N  ", " CA ", " C  ", " O  ", " CB ", " OG ", " OXT", " H  ", " HA ", "1HB ",
                                        "2HB ", " HG "}));
    // Glycine to glycine gives both alpha hydrogens back where they were.
    std::string glyKey;
    // The first glycine met in the file serves, and its ten-character key is copied so that the
    // old and new residue can be looked up alike.
    for (const std::string& l : in)
        if (StartsWith(l, "ATOM") && PdbField(l, 18, 3) == "GLY") {
            glyKey = std::string(PdbField(l, 18, 10));
            break;
        }
    ASSERT_FALSE(glyKey.empty());
    const std::vector<std::string> before = ResidueLines(in, glyKey);
    const std::vector<std::string> after = ResidueLines(Mutate(in, glyKey, "GLY").Output, glyKey);
    for (const char* n : {"1HA ", "2HA "}) {
        ASSERT_TRUE(Find(before, n) && Find(after, n)) << n;
        // Coordinates carry three decimals, so the last digit may differ by one on two axes
        // (0.00141) but not on all three (0.00173).
        EXPECT_LT(Length(Position(*Find(before, n)) - Position(*Find(after, n))), 0.0015) << n;
    }
}

// ---- Disulfide on 1tii with hydrogens ----

TEST_F(PointMutationRun, CysteineD10ToSerineBreaksItsDisulfideCleanly) {
    VEXEL_REQUIRE_REAL_OUTPUT(tii, "pdb/1tii.pdb");
    // Hydrogens are added first because the mutation needs an alpha hydrogen to work from.
    // Everything below is compared with this hydrogenated list and not with the file on disk.
    const PdbRewrite h = AddHydrogensByAtomRecord(ReadLines(tii), "1tii.pdb", ProteinHydrogenAdder({}), prompts);
    ASSERT_TRUE(h.Save);
    const TStringList& in = h.Output;
    const PointMutationResult r = Mutate(in, "CYS D  10 ", "SER");
    ASSERT_TRUE(r.Save);
    const TStringList& out = r.Output;
    std::vector<std::string> ss;
    for (const std::string& l : out)
        if (StartsWith(l, "SSBOND")) ss.push_back(l);
    ASSERT_EQ(ss.size(), 5u);
    // The remaining disulfides are numbered afresh from 1, while the text from column 11 on keeps
    // its residues.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(StrToInt(Trim(PdbField(ss[k], 7, 4))), k + 1);
    EXPECT_EQ(ss[0].substr(10), " CYS E   10    CYS E   81");
    EXPECT_EQ(ss[4].substr(10), " CYS A  185    CYS C  197");
    // Serine has six heavy atoms and five hydrogens.
    EXPECT_EQ(ResidueLines(out, "SER D  10 ").size(), 11u);
    // The partner gets its thiol hydrogen, 0.64 of the way to the old SG.
    const std::vector<std::string> partner = ResidueLines(out, "CYS D  81 ");
    ASSERT_TRUE(Find(partner, " HG ") && Find(partner, " SG "));
    const Vec3 sg2 = Position(*Find(partner, " SG "));
    const Vec3 sg1 = Position(*Find(ResidueLines(in, "CYS D  10 "), " SG "));
    // The new hydrogen lies on the old S-S line: for a usual disulfide of about 2.05 angstroms,
    // 0.64 of it is 1.31, close to an S-H bond. The tolerance covers rounding to three decimals,
    // at most 0.00087 in space.
    EXPECT_LT(Length(Position(*Find(partner, " HG ")) - (sg2 + 0.64 * (sg1 - sg2))), 0.001);
    // Neither SG is in a CONECT record any more; the other ten records stay.
    const std::string sg2Serial(PdbField(*Find(partner, " SG "), 7, 5));
    int conect = 0;
    for (const std::string& l : out) {
        if (!StartsWith(l, "CONECT")) continue;
        ++conect;
        // Serials in a CONECT record are five columns wide from column 7 on. Both sides are
        // compared with their padding, so 12 cannot match part of 112.
        for (size_t at = 6; at + 5 <= l.size(); at += 5) EXPECT_NE(l.substr(at, 5), sg2Serial) << l;
    }
    EXPECT_EQ(conect, 10);
}

// ---- Faults on small fixtures ----

TEST_F(PointMutationRun, APartnerIsAnSgOfAnotherResidueAndOnlyItsSsbondRecordGoes) {
    int s = 0;
    // The first record names the pair to be broken. The third has residue number 10 in chain B, so
    // it must survive, which shows that the chain is compared too.
    std::vector<std::string> lines = {"SSBOND   1 CYS A   10    CYS A   20", "SSBOND  10 CYS A   30    CYS A   40",
                                      "SSBOND   3 CYS B   10    CYS A   55"};
    Append(lines, Residue(s, "CYS", 'A', 10));  // serials 1-8, SG 6
    Append(lines, Residue(s, "CYS", 'A', 20, ' ', 6.0));  // serials 9-16, CB 13, SG 14
    lines.push_back("TER      17      CYS A  20");
    lines.push_back("CONECT   14   13    6");  // the first listed is the CB of the same residue
    lines.push_back("CONECT    6    5   14");
    lines.push_back("CONECT   13   10   14");
    const TStringList in = ListOf(lines);
    const PointMutationResult r = Mutate(in, "CYS A  20 ", "ALA");
    ASSERT_TRUE(r.Save);
    const TStringList& out = r.Output;
    // The old numbers 10 and 3 become 1 and 2, in file order.
    EXPECT_EQ(out[0], "SSBOND   1 CYS A   30    CYS A   40");
    EXPECT_EQ(out[1], "SSBOND   2 CYS B   10    CYS A   55");
    const std::vector<std::string> partner = ResidueLines(out, "CYS A  10 ");
    ASSERT_TRUE(Find(partner, " HG "));
    // The added hydrogen goes after the last atom of the partner, so the eight serials before it
    // do not move.
    EXPECT_EQ(partner.back().substr(12, 4), " HG ");
    // The new TER follows the chain-end residue; of the CONECT records only the CB's bond to CA
    // is left, under the new serials (the partner's HG took serial 9).
    const std::vector<std::string> ala = ResidueLines(out, "ALA A  20 ");
    EXPECT_EQ(ala.size(), 10u);
    bool ter = false;
    std::vector<std::string> conect;
    for (const std::string& l : out) {
        if (StartsWith(l, "TER")) {
            // The partner now has 9 atoms and the alanine 10, so the TER record takes serial 20
            // and the new residue name.
            EXPECT_EQ(l, "TER   " + Format("%5d", 9 + 10 + 1) + "      ALA A  20");
            ter = true;
        }
        if (StartsWith(l, "CONECT")) conect.push_back(l);
    }
    EXPECT_TRUE(ter);
    // Old CB 13 becomes 14 and old CA 10 becomes 11; the lost SG 14 falls out of the record. The
    // records that start from either sulfur go as a whole, including the partner's bond to its own
    // CB.
    EXPECT_EQ(conect, (std::vector<std::string>{"CONECT   14   11"}));
}

// A partner that ends its chain gets its HG before its TER record.
TEST_F(PointMutationRun, ThePartnersHydrogenGoesBeforeItsTerRecord) {
    int s = 0;
    std::vector<std::string> lines = Residue(s, "CYS", 'A', 10);  // SG 6
    lines.push_back("TER       9      CYS A  10");
    // The TER record has used up serial 9, so the counter skips it and chain B starts at 10, which
    // puts its SG at 15.
    ++s;
    Append(lines, Residue(s, "CYS", 'B', 20, ' ', 6.0));  // SG 15
    lines.push_back("CONECT    6   15");
    lines.push_back("CONECT   15    6");
    const PointMutationResult r = Mutate(ListOf(lines), "CYS B  20 ", "SER");
    ASSERT_TRUE(r.Save);
    // No other records stand in front, so index 8 is the ninth line: the hydrogen takes serial 9
    // and pushes TER to 10.
    EXPECT_EQ(r.Output[8].substr(0, 30), "ATOM      9  HG  CYS A  10    ");
    EXPECT_EQ(r.Output[9], "TER      10      CYS A  10");
}

TEST_F(PointMutationRun, InsertionCodesKeepResiduesApart) {
    int s = 0;
    std::vector<std::string> lines;
    Append(lines, Residue(s, "ALA", 'A', 52));
    Append(lines, Residue(s, "ALA", 'A', 52, 'A', 3.8));
    Append(lines, Residue(s, "ALA", 'A', 53, ' ', 7.6));
    const TStringList in = ListOf(lines);
    const PointMutationResult r = Mutate(in, "ALA A  52 ", "SER");
    ASSERT_TRUE(r.Save);
    // The neighbour with insertion code A keeps its seven atoms although name, chain and number
    // are the same.
    EXPECT_EQ(ResidueLines(r.Output, "ALA A  52A").size(), 7u);
    EXPECT_EQ(ResidueLines(r.Output, "SER A  52 ").size(), 11u);
    const PointMutationResult a = Mutate(in, "ALA A  52A", "SER");
    const std::vector<std::string> ser = ResidueLines(a.Output, "SER A  52A");
    ASSERT_EQ(ser.size(), 11u);
    // The insertion code must pass into the new residue, or the serine would take on the key of
    // residue 52.
    EXPECT_EQ(ser[0].substr(16, 14), " SER A  52A   ");
    EXPECT_EQ(ResidueLines(a.Output, "ALA A  52 ").size(), 7u);
}

// A key met again further on spans everything from its first to its last line.
TEST_F(PointMutationRun, ARepeatedKeySpansFromItsFirstToItsLastLine) {
    int s = 0;
    std::vector<std::string> lines = Residue(s, "ALA", 'A', 52);
    Append(lines, Residue(s, "GLY", 'A', 53, ' ', 3.8));
    // This stray atom has the key of the first residue but comes after the glycine, which
    // stretches the replaced span over GLY 53.
    lines.push_back(Atom(++s, " OXT", "ALA", 'A', 52, ' ', {1, 1, 1}));
    Append(lines, Residue(s, "ALA", 'A', 54, ' ', 7.6));
    const PointMutationResult r = Mutate(ListOf(lines), "ALA A  52 ", "SER");
    ASSERT_TRUE(r.Save);
    EXPECT_TRUE(ResidueLines(r.Output, "GLY A  53 ").empty());
    // Eleven atoms of serine and the OXT, which is kept although it was not next to the rest of
    // its residue.
    EXPECT_EQ(ResidueLines(r.Output, "SER A  52 ").size(), 12u);  // with the OXT
    EXPECT_EQ(ResidueLines(r.Output, "ALA A  54 ").size(), 7u);
}

TEST_F(PointMutationRun, RefusalsNameWhatIsWrong) {
    int s = 0;
    // The last two arguments keep the amide hydrogen and leave out the carbonyl O, one of the
    // atoms the mutation cannot do without.
    std::vector<std::string> noO = Residue(s, "ALA", 'A', 1, ' ', 0, true, false);
    PointMutationResult r = Mutate(ListOf(noO), "ALA A   1 ", "SER");
    EXPECT_FALSE(r.Save);
    EXPECT_EQ(r.Worksheet, (std::vector<std::string>{"### Point Mutation : ALA A   1 has no \" O  \". Nothing is written."}));
    // A glycine's frame atom is its "2HA ".
    s = 0;
    std::vector<std::string> gly = Residue(s, "GLY", 'A', 1);
    // The fixture gives glycine a CB; renaming it leaves a residue with neither CB nor 2HA, so the
    // refusal must name the hydrogen.
    for (std::string& l : gly)
        if (PdbField(l, 13, 4) == " CB ") l.replace(12, 4, "3HA ");
    r = Mutate(ListOf(gly), "GLY A   1 ", "SER");
    EXPECT_EQ(r.Worksheet, (std::vector<std::string>{"### Point Mutation : GLY A   1 has no \"2HA \". Nothing is written."}));
    // A coordinate that is not a number names its line.
    s = 0;
    std::vector<std::string> bad = {"HEADER    x"};
    Append(bad, Residue(s, "ALA", 'A', 1));
    // Index 30 starts the x column. With the HEADER in front, bad[2] is the CA line and the third
    // in the list, and the message counts from one.
    bad[2].replace(30, 8, "   abc  ");
    r = Mutate(ListOf(bad), "ALA A   1 ", "SER");
    EXPECT_FALSE(r.Save);
    ASSERT_EQ(r.Worksheet.size(), 1u);
    EXPECT_EQ(r.Worksheet[0], "### Coordinate is not a number in line 3 : " + bad[2]);
    // A new atom that does not fit "%8.3f".
    s = 0;
    // H has the largest x, 15.557, so this shift puts it at 9999.999, the highest value that fits
    // eight columns with three decimals. The old atoms therefore all fit, and only a newly built
    // one can run over.
    std::vector<std::string> far = Residue(s, "ALA", 'A', 1, ' ', 9999.999 - 15.557);
    r = Mutate(ListOf(far), "ALA A   1 ", "TRP");
    EXPECT_FALSE(r.Save);
    ASSERT_EQ(r.Worksheet.size(), 1u);
    EXPECT_NE(r.Worksheet[0].find("does not fit the columns of a PDB file"), std::string::npos);
    // A key that no record has.
    r = Mutate(ListOf(far), "ALA A   9 ", "TRP");
    EXPECT_EQ(r.Worksheet, (std::vector<std::string>{"### Point Mutation : no record of ALA A   9. Nothing is written."}));
}

TEST_F(PointMutationRun, MoreThanNinetyNineThousandNineHundredNinetyNineRecordsAreRefused) {
    int s = 0;
    std::vector<std::string> lines = Residue(s, "ALA", 'A', 1);
    const std::string water = Atom(1, " O  ", "HOH", 'W', 1, ' ', {1, 2, 3}, "HETATM");
    // Seven alanine lines plus 99993 waters make 100000 lines. Glycine also has seven atoms (N,
    // CA, C, O, H and two HA), so the output would need serial 100000, one more than five columns
    // can hold.
    lines.resize(lines.size() + 99999 - 7 + 1, water);  // one more record than fits with ALA -> GLY
    PointMutationResult r = Mutate(ListOf(lines), "ALA A   1 ", "GLY");
    EXPECT_EQ(r.Worksheet, TooManyAtomsLines());
}


// Serials with gaps come out 1, 2, 3 ... and the CONECT records follow them; END and ENDMDL go,
// and so do the columns after 54.
TEST_F(PointMutationRun, RenumberingTranslatesConectAndDropsTheEndRecords) {
    int s = 0;
    std::vector<std::string> lines = Residue(s, "ALA", 'A', 1);
    // The serial jumps from 7 to 100 and then to 105, and the text appended here lies beyond
    // column 54.
    lines.push_back(Atom(100, " O  ", "HOH", 'W', 1, ' ', {1, 2, 3}, "HETATM") + "  1.00 20.00           O");
    lines.push_back(Atom(105, " H1 ", "HOH", 'W', 1, ' ', {1, 2, 4}, "HETATM"));
    lines.push_back("CONECT  100  105");
    lines.push_back("CONECT  105  100");
    lines.push_back("ENDMDL");
    lines.push_back("END");
    const PointMutationResult r = Mutate(ListOf(lines), "ALA A   1 ", "SER");
    ASSERT_TRUE(r.Save);
    // The serine fills the first 11 lines, so the waters get 12 and 13. One END closes the output
    // in place of the two end records that were dropped.
    std::vector<std::string> tail(r.Output.begin() + 11, r.Output.end());
    EXPECT_EQ(tail, (std::vector<std::string>{Atom(12, " O  ", "HOH", 'W', 1, ' ', {1, 2, 3}, "HETATM"),
                                              Atom(13, " H1 ", "HOH", 'W', 1, ' ', {1, 2, 4}, "HETATM"),
                                              "CONECT   12   13", "CONECT   13   12", "END"}));
}

// Each run starts afresh: a residue without an amide hydrogen gets no " H  " after one that had
// it; an old proline's CD gives the amide hydrogen at 0.67 of N-CD.
TEST_F(PointMutationRun, EveryRunStartsFromItsOwnResidue) {
    int s = 0;
    std::vector<std::string> lines = Residue(s, "ALA", 'A', 1);
    Append(lines, Residue(s, "ALA", 'A', 2, ' ', 3.8, false));
    std::vector<std::string> pro = Residue(s, "PRO", 'A', 3, ' ', 7.6, false);
    // CD is set 1 away from N in x and in y, so the direction N-CD is easy to check.
    pro.push_back(Atom(++s, " CD ", "PRO", 'A', 3, ' ', {15.115 + 7.6 + 1, 11.555 + 1, 5.265}));
    Append(lines, pro);
    const TStringList in = ListOf(lines);
    EXPECT_TRUE(Find(ResidueLines(Mutate(in, "ALA A   1 ", "SER").Output, "SER A   1 "), " H  "));
    EXPECT_FALSE(Find(ResidueLines(Mutate(in, "ALA A   2 ", "SER").Output, "SER A   2 "), " H  "));
    const std::vector<std::string> ser = ResidueLines(Mutate(in, "PRO A   3 ", "SER").Output, "SER A   3 ");
    ASSERT_TRUE(Find(ser, " H  "));
    const Vec3 n{15.115 + 7.6, 11.555, 5.265};
    // N stands at (22.715, 11.555, 5.265); adding 0.67 in x and y puts the hydrogen at (23.385,
    // 12.225, 5.265).
    EXPECT_LT(Length(Position(*Find(ser, " H  ")) - (n + 0.67 * Vec3{1, 1, 0})), 0.001);
}

TEST_F(PointMutationRun, NoAlphaHydrogenShowsItsBoxAfterTheVerboseFiles) {
    int s = 0;
    std::vector<std::string> lines = Residue(s, "ALA", 'A', 1);
    lines.pop_back();  // " HA "
    const TStringList in = ListOf(lines);
    PointMutationInput input;
    input.WholePDB = &in;
    input.ResidueKey = "ALA A   1 ";
    input.Target = "SER";
    input.Verbose = true;
    input.VerboseFolder = GetCurrentDir();
    ExecutePointMutation(input, TempDir(), "x_A1S", prompts, log);
    // The box is the only message, and no save answer is scripted. The input is refused for
    // saving, yet the verbose files have been written by then.
    EXPECT_EQ(prompts.Messages(),
              (std::vector<std::string>{"WARNING : No Alpha Hydrogen\r\nAdd Hydrogen Atoms Before Point Mutation."}));
    for (const char* f : {"PDBPart1.txt", "AfterMutation.txt", "PDBPart2.txt"}) EXPECT_TRUE(FileExists(f)) << f;
    // Eleven lines, as many as a serine has when its alpha hydrogen is present.
    EXPECT_EQ(ReadLines("AfterMutation.txt").Count(), 11);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PointMutationRun, SaveStepProposesTheNameAndAsksBeforeOverwriting) {
    int s = 0;
    const TStringList in = ListOf(Residue(s, "GLY", 'B', 105));
    PointMutationInput input;
    input.WholePDB = &in;
    input.ResidueKey = "GLY B 105 ";
    input.Target = "SER";
    const std::string out = TempDir() + "/x_G105S.pdb";
    // An empty answer stands for a dialog that was cancelled. The proposed file name has no
    // extension, since the dialog adds "pdb" by default.
    prompts.AnswerSave("");
    ExecutePointMutation(input, TempDir() + "/", "x_G105S", prompts, log);
    const auto& asked = prompts.History().back();
    EXPECT_EQ(asked.Text, "Save As PDB");
    EXPECT_EQ(asked.Options.FileName, "x_G105S");
    EXPECT_EQ(asked.Options.InitialDir, TempDir() + "/");
    EXPECT_EQ(asked.Options.DefaultExt, "pdb");
    prompts.AnswerSave(out);
    ExecutePointMutation(input, TempDir() + "/", "x_G105S", prompts, log);
    ASSERT_TRUE(FileExists(out));
    EXPECT_EQ(ResidueLines(ReadLines(out), "SER B 105 ").size(), 11u);
    // The file exists from the run before, so the same path now leads to the overwrite question,
    // answered with No.
    prompts.AnswerSave(out);
    prompts.AnswerNo();
    ExecutePointMutation(input, TempDir() + "/", "x_G105S", prompts, log);
    // One entry for each of the three runs, in order. Leaving the dialog and refusing to overwrite
    // are logged with different texts.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Canceled.", "*** Point Mutation : Done",
                                                        "*** Point Mutation : Canceled"}));
    EXPECT_EQ(prompts.History().back().Text, "x_G105S.pdb already exists. Overwrite?");
}

}  // namespace
}  // namespace vexel::test
