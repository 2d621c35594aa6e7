/*
 * Checks two rewritings of atom serial numbers in PDB text. The first cuts TER records to six
 * characters and, on request, renumbers the atom records and the CONECT fields that point at them.
 * The second gives atom and TER records one common count and leaves CONECT, REMARK and END lines
 * out. The tests build a list of lines, call the rewriting function and compare the returned
 * lines, the suffix, the worksheet text and the flag that says whether to save. Two further sets
 * of input come from real entries read from disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "biopolymer/PdbColumns.h"
#include "biopolymer/SerialRenumbering.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "tests/biopolymer/PdbToolTestSupport.h"

namespace vexel::test {
namespace {

// The serial is right-aligned in columns 7 to 11, so `rest` has to begin at column 12. Serial 10
// gives "ATOM     10" and then the rest. Six digits would push the later columns to the right.
std::string SerialAtom(int serial, const std::string& rest = "  N   ALA A   1       0.000   0.000   0.000") {
    return Format("ATOM  %5d", serial) + rest;
}

// The example panels of the TER window: "PDB 1" becomes "PDB 2".
const std::vector<std::string> kPdb1 = {
    "ATOM   1424 1HE2 GLN A 119      80.236  17.473  49.846",
    "ATOM   1425 2HE2 GLN A 119      78.572  16.558  49.905",
    "TER    1426      GLN A 119 ",
    "ATOM   1427  N   ALA B  23      85.298   9.520  40.592",
    "ATOM   1428  CA  ALA B  23      84.639  10.739  41.145",
};
// TER takes no number here, so the atom after serial 1425 becomes 1426 instead of 1427.
const std::vector<std::string> kPdb2 = {
    "ATOM   1424 1HE2 GLN A 119      80.236  17.473  49.846",
    "ATOM   1425 2HE2 GLN A 119      78.572  16.558  49.905",
    "TER   ",
    "ATOM   1426  N   ALA B  23      85.298   9.520  40.592",
    "ATOM   1427  CA  ALA B  23      84.639  10.739  41.145",
};

TEST(TerRenumbering, WindowExampleWithAndWithoutRenumbering) {
    std::vector<std::string> lines;
    // 1423 filler atoms make the first panel atom number 1424 under a count from one, so the
    // renumbered text can equal the second panel.
    for (int s = 1; s <= 1423; ++s) lines.push_back(SerialAtom(s));
    lines.insert(lines.end(), kPdb1.begin(), kPdb1.end());
    lines.push_back("CONECT 1427 1428");
    const PdbRewrite r = DeleteTerSerialsAndRenumber(ListOf(lines), true, "_R");
    ASSERT_TRUE(r.Save);
    for (size_t i = 0; i < kPdb2.size(); ++i) EXPECT_EQ(r.Output[1423 + int(i)], kPdb2[i]);
    // The CONECT line stands behind 1423 fillers and five panel lines, at index 1428. Its fields
    // follow the shifted atoms: 1427 to 1426 and 1428 to 1427.
    EXPECT_EQ(r.Output[1428], "CONECT 1426 1427");
    EXPECT_EQ(r.Suffix, "_R.pdb");
    EXPECT_EQ(r.Worksheet, (std::vector<std::string>{"Renumbering ATOM serial numbers...",
                                                     "For a large molecule, it will take a few minutes."}));
    // Without renumbering the TER record still loses its serial, but atoms and CONECT fields keep
    // their old numbers.
    const PdbRewrite plain = DeleteTerSerialsAndRenumber(ListOf(lines), false, "_R");
    EXPECT_EQ(plain.Output[1425], "TER   ");
    EXPECT_EQ(plain.Output[1426], kPdb1[3]);
    EXPECT_EQ(plain.Output[1428], "CONECT 1427 1428");
}

TEST(TerRenumbering, NumberingStartsAtOneWhateverTheOldNumbers) {
    const PdbRewrite r = DeleteTerSerialsAndRenumber(ListOf(kPdb1), true, "_R");
    std::vector<std::string> serials;
    // Copy counts columns from one, so this takes the record name and the serial. A TER line ends
    // after six characters and comes back whole.
    for (const std::string& l : r.Output) serials.push_back(Copy(l, 1, 11));
    EXPECT_EQ(serials, (std::vector<std::string>{"ATOM      1", "ATOM      2", "TER   ", "ATOM      3", "ATOM      4"}));
}

TEST(TerRenumbering, ConectFieldsFollowTheirAtoms) {
    // The four atom records carry the serials 10, 20, 30 and 20. The first three become 1, 2 and
    // 3, which is the mapping the CONECT lines below are checked against.
    const TStringList in = ListOf({
        SerialAtom(10), SerialAtom(20), "HETATM   30  O   HOH A   2       0.000   0.000   0.000", SerialAtom(20),
        "ANISOU   20  N   ALA A   1      100    200    300      0      0      0",
        "TER",
        "CONECT   20   10   99",
        "CONECT   10   20   30   10   20   30   10   20   30   10   20",  // eleven fields
        "CONECT   30",                                                  // the atom alone
        "CONECT   10   2",                                              // a short last field
        "CONECT   10   20" + std::string(35, ' ') + "beyond column 51",
        "CONECT",
    });
    const PdbRewrite r = DeleteTerSerialsAndRenumber(in, true, "_R");
    EXPECT_EQ(r.Output[3], SerialAtom(2));  // a repeated serial takes the first equal entry
    EXPECT_EQ(r.Output[4], in[4]);    // ANISOU keeps its serial
    EXPECT_EQ(r.Output[5], "TER   ");  // a bare TER is a TER record without serial
    // No atom has serial 99, so that field becomes 0, while 20 and 10 become 2 and 1.
    EXPECT_EQ(r.Output[6], "CONECT    2    1    0");
    // Nine fields are translated, up to column 6 + 9 * 5 = 51. The tenth and eleventh lie beyond
    // it and stay 10 and 20.
    EXPECT_EQ(r.Output[7], "CONECT    1    2    3    1    2    3    1    2    3   10   20");
    EXPECT_EQ(r.Output[8], "CONECT    3");
    // The last field has four characters instead of five, so it is copied as text and not looked
    // up.
    EXPECT_EQ(r.Output[9], "CONECT    1   2");
    EXPECT_EQ(r.Output[10], "CONECT    1    2" + std::string(35, ' ') + "beyond column 51");
    EXPECT_EQ(r.Output[11], "CONECT");
}

TEST(TerRenumbering, FileWithoutAtomsIsStillSaved) {
    const PdbRewrite r = DeleteTerSerialsAndRenumber(ListOf({"REMARK x", "TER     12"}), true, "_R");
    EXPECT_TRUE(r.Save);
    EXPECT_EQ(r.Output, ListOf({"REMARK x", "TER   "}));
}

TEST(TerRenumbering, AtMost99999AtomRecords) {
    TStringList lines;
    // The atoms all share serial 1, which shows that the limit counts records and not distinct
    // serials. 99999 is the largest number that fits five columns.
    for (int i = 0; i < 99999; ++i) lines.Add(SerialAtom(1));
    TStringList out;
    EXPECT_TRUE(RenumberAtomSerials(lines, out));
    lines.Add(SerialAtom(1));
    EXPECT_FALSE(RenumberAtomSerials(lines, out));
    const PdbRewrite r = DeleteTerSerialsAndRenumber(lines, true, "_R");
    EXPECT_FALSE(r.Save);
    EXPECT_EQ(r.Worksheet, TooManyAtomsLines());
    // The limit belongs to the renumbering, so the same 100000 atoms can be saved when only TER
    // records change.
    EXPECT_TRUE(DeleteTerSerialsAndRenumber(lines, false, "_R").Save);
}

TEST(TerRenumbering, RunLogsItsStartAndClosingLines) {
    ScriptedPrompts prompts;
    Log log;
    const std::string in = WritePdb("p.pdb", kPdb1);
    prompts.AnswerSave(TempDir() + "/p_R.pdb");
    DeleteTerSerialNumbers(in, true, "_R", prompts, log);
    // The proposed file name is the input's base name with the suffix put before the extension.
    EXPECT_EQ(prompts.History()[0].Options.FileName, "p_R.pdb");
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Deleting TER serial number...",
                                                       "Renumbering ATOM serial numbers...",
                                                       "For a large molecule, it will take a few minutes.", "Done."}));
    log.Clear();
    // A missing input logs the warning alone, without the start line or "Done.".
    DeleteTerSerialNumbers(TempDir() + "/gone.pdb", true, "_R", prompts, log);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Warning: File does not exist."});
}

TEST(TerRenumbering, RealEntryKeepsEveryBond) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    const TStringList in = ReadLines(path);
    const PdbRewrite r = DeleteTerSerialsAndRenumber(in, true, "_R");
    ASSERT_TRUE(r.Save);
    ASSERT_EQ(r.Output.Count(), in.Count());
    // Old and new serial of every atom record, line by line.
    std::unordered_map<std::string, std::string> atomOfOldSerial, atomOfNewSerial;
    int expected = 0, conect = 0;
    for (int i = 0; i < in.Count(); ++i) {
        if (!IsAtomOrHetatm(in[i])) continue;
        ++expected;
        // Atom records have to be numbered 1, 2, 3 and so on without a gap, while other records
        // leave the count as it is.
        ASSERT_EQ(StrToInt(Trim(Copy(r.Output[i], 7, 5))), expected);
        const std::string atom = Copy(in[i], 12, 15);  // name, residue, chain, number
        // emplace keeps the first atom stored under a serial, the same choice the renumbering
        // makes for a repeated serial.
        atomOfOldSerial.emplace(Copy(in[i], 7, 5), atom);
        atomOfNewSerial.emplace(Copy(r.Output[i], 7, 5), atom);
    }
    EXPECT_EQ(expected, 5684);
    for (int i = 0; i < in.Count(); ++i) {
        if (!IsPdbRecord(in[i], "CONECT")) continue;
        ++conect;
        // Trimming removes trailing padding before the fields are counted: a line of 21 characters
        // has (21 - 6) / 5 = 3. Field j starts at column 2 + 5 * j, so the first starts at column
        // 7.
        const int fields = (static_cast<int>(Trim(in[i]).size()) - 6) / 5;
        for (int j = 1; j <= fields; ++j) {
            const std::string before = Copy(in[i], 2 + 5 * j, 5), after = Copy(r.Output[i], 2 + 5 * j, 5);
            // Both lookups are asserted first, because operator[] would insert empty strings for
            // unknown serials and two empty strings compare equal.
            ASSERT_TRUE(atomOfOldSerial.count(before)) << in[i];
            ASSERT_TRUE(atomOfNewSerial.count(after)) << r.Output[i];
            EXPECT_EQ(atomOfOldSerial[before], atomOfNewSerial[after]) << in[i] << " / " << r.Output[i];
        }
    }
    EXPECT_EQ(conect, 12);
}

TEST(TerRenumbering, PaddedTerAndGappedSerials) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/il2.pdb");
    const PdbRewrite r = DeleteTerSerialsAndRenumber(ReadLines(path), true, "_R");
    int last = 0, ter = 0;
    for (const std::string& l : r.Output) {
        if (IsAtomOrHetatm(l)) last = StrToInt(Trim(Copy(l, 7, 5)));
        if (StartsWith(l, "TER")) {
            ++ter;
            EXPECT_EQ(l, "TER   ");
        }
    }
    // Without this the TER check in the loop could pass by never running.
    EXPECT_GT(ter, 0);
    EXPECT_EQ(last, 2084);
}

TEST(SerialRenumbering, WindowExampleCountsTerRecords) {
    std::vector<std::string> lines;
    // 30905 to 38629 makes 7725 atoms. With a TER, an ATOM, a HETATM and a bare TER behind them
    // the output has 7729 lines, and a line's serial is its index plus one.
    for (int s = 30905; s <= 38629; ++s) lines.push_back(SerialAtom(s, "  CA  ALA E   2     192.712 196.309 165.067  1.00 20.00           C"));
    lines.push_back("TER   38630      LYS E 526 ");
    lines.push_back("ATOM  38631  N   ALA F   2     174.185 200.721 163.710  1.00 20.00           N");
    lines.push_back("HETATM38632  O   HOH W   1       1.000   2.000   3.000");
    lines.push_back("TER");
    lines.push_back("CONECT38631");
    lines.push_back("END");
    TStringList out;
    ASSERT_TRUE(MakeSerialsSerial(ListOf(lines), out));
    ASSERT_EQ(out.Count(), 7729);
    // Atom lines end after the z coordinate at column 54, so occupancy, temperature factor and
    // element are gone.
    EXPECT_EQ(out[7724], "ATOM   7725  CA  ALA E   2     192.712 196.309 165.067");
    EXPECT_EQ(out[7725], "TER    7726      LYS E 526 ");
    EXPECT_EQ(out[7726], "ATOM   7727  N   ALA F   2     174.185 200.721 163.710");
    EXPECT_EQ(out[7727], "HETATM 7728  O   HOH W   1       1.000   2.000   3.000");
    EXPECT_EQ(out[7728], "TER    7729");  // the bare TER is counted like the others
}

TEST(SerialRenumbering, SixCharacterTerIsKeptAndTooManyRecordsRefused) {
    TStringList out;
    ASSERT_TRUE(MakeSerialsSerial(ListOf({"TER   "}), out));
    EXPECT_EQ(out, ListOf({"TER       1"}));
    // Input without atom or TER records succeeds with an empty list, and the line left in `out` by
    // the call before is cleared.
    ASSERT_TRUE(MakeSerialsSerial(ListOf({"REMARK only"}), out));
    EXPECT_TRUE(out.Empty());
    TStringList lines;
    // Atoms and TER records alternate, since both kinds use up the 99999 numbers.
    for (int i = 0; i < 99999; ++i) lines.Add(i % 2 ? "TER   " : SerialAtom(1));
    EXPECT_TRUE(MakeSerialsSerial(lines, out));
    lines.Add("TER   ");
    const PdbRewrite r = MakeSerialNumberSerialRewrite(lines, "_S");
    EXPECT_FALSE(r.Save);
    EXPECT_EQ(r.Worksheet, TooManyAtomsLines());
}

TEST(SerialRenumbering, RealEntryLosesItsConectRecords) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    const PdbRewrite r = MakeSerialNumberSerialRewrite(ReadLines(path), "_S");
    ASSERT_TRUE(r.Save);
    // These are the 5684 atom records counted in RealEntryKeepsEveryBond plus seven TER records,
    // which take numbers here.
    EXPECT_EQ(r.Output.Count(), 5691);
    EXPECT_EQ(r.Suffix, "_S.pdb");
    EXPECT_EQ(CountIf(r.Output, [](const std::string& l) { return StartsWith(l, "CONECT"); }), 0);
    // The last line bears the line count as its serial.
    EXPECT_EQ(Copy(r.Output[5690], 7, 5), " 5691");
}

}  // namespace
}  // namespace vexel::test
