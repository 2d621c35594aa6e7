/*
 * Formats PDB helix, sheet and turn records by column, runs the extractors over a small chain and
 * checks the atom serials, bond slots and log lines that come out. A structure starts at the first
 * serial of its start residue and ends at the last serial of its end residue, and a residue that
 * is not found leaves 0. The record tests stop after extraction, so they check just the size of
 * the bond arrays. The last test runs a whole PDB load, because the bond indices need the built
 * bond list.
 */
#include <gtest/gtest.h>

#include "model/PdbLoader.h"
#include "model/SecondaryStructure.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// The widths place the start residue name in columns 16-18, its chain in 20 and its number in
// 22-25, and the end residue in 28-30, 32 and 34-37. The blank between chain and number is what
// sets this layout apart from Sheet and Turn, so changing a width here moves every later field.
std::string Helix(int n, const std::string& startRes, int startSeq, const std::string& endRes, int endSeq, char chain = 'A') {
    return Format("HELIX  %3d %3d %3s %1s %4d  %3s %1s %4d  1", n, n, startRes, std::string(1, chain), startSeq, endRes,
                  std::string(1, chain), endSeq);
}
// Here the number follows the chain directly: the start residue takes columns 18-20, 22 and 23-26,
// the end residue 29-31, 33 and 34-37.
std::string Sheet(int n, const std::string& startRes, int startSeq, const std::string& endRes, int endSeq, char chain = 'A') {
    return Format("SHEET  %3d  S1 2 %3s %1s%4d  %3s %1s%4d  0", n, startRes, std::string(1, chain), startSeq, endRes,
                  std::string(1, chain), endSeq);
}

// A TURN record of PDB version 2: residue name, chain and number in columns 16-24 and 27-35.
std::string Turn(int n, const std::string& startRes, int startSeq, const std::string& endRes, int endSeq, char chain = 'A') {
    return Format("TURN   %3d T%-2d %3s %1s%4d  %3s %1s%4d", n, n, startRes, std::string(1, chain), startSeq, endRes,
                  std::string(1, chain), endSeq);
}

// Three residues of chain A (two atoms each), closed by a TER record carrying the last one.
std::vector<std::string> Chain() {
    // The serials matter to every expected value below: residue 1 owns 1-2, residue 2 owns 3-4 and
    // residue 3 owns 5-7, because the TER record counts as the last atom of SER 3.
    return {Atom(1, " N", "ALA", 'A', 1), Atom(2, " CA", "ALA", 'A', 1), Atom(3, " N", "GLY", 'A', 2),
            Atom(4, " CA", "GLY", 'A', 2), Atom(5, " N", "SER", 'A', 3), Atom(6, " CA", "SER", 'A', 3),
            Ter(7, "SER", 'A', 3)};
}

// Puts the records ahead of the atoms, as in a PDB file, and runs all three extractors whatever
// the records are, so that a test can also check that the other kinds stay empty.
void ExtractWithChain(ModelWorld& w, std::vector<std::string> records) {
    std::vector<std::string> text = Chain();
    text.insert(text.begin(), records.begin(), records.end());
    Extract(w, text);
    ModelContext ctx = w.Context();
    ExtractHelix(ctx);
    ExtractSheet(ctx);
    ExtractTurn(ctx);
}

TEST(SecondaryStructureRecords, EachRecordGetsItsOwnStartAndEnd) {
    struct Case {
        const char* Name;
        std::vector<std::string> Records;
        std::vector<int32_t> Starts, Ends;
    };
    // A helix from ALA 1 to GLY 2 gives start 1 and end 4. A record whose residue is missing still
    // takes its slot, so in the third case the first helix ends at 0 and the second keeps its own
    // 3 and 4.
    const std::vector<Case> cases = {
        {"two helices in record order", {Helix(1, "ALA", 1, "GLY", 2), Helix(2, "GLY", 2, "GLY", 2)}, {1, 3}, {4, 4}},
        {"helix at the chain end takes the TER record", {Helix(1, "GLY", 2, "SER", 3)}, {3}, {7}},
        {"record without its end residue disturbs no other record",
         {Helix(1, "ALA", 1, "TRP", 9), Helix(2, "GLY", 2, "GLY", 2)}, {1, 3}, {0, 4}},
        {"residue that is absent keeps 0", {Helix(1, "TRP", 8, "TRP", 9)}, {0}, {0}},
        {"truncated record matches nothing", {"HELIX    1   1 AL"}, {0}, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelWorld w;
        ExtractWithChain(w, c.Records);
        EXPECT_EQ(w.mol.HelixStartSerial, c.Starts);
        EXPECT_EQ(w.mol.HelixEndSerial, c.Ends);
        // The bond arrays run parallel to the serial arrays, with one slot per record even where
        // the serials are 0.
        EXPECT_EQ(w.mol.HelixStartBond.size(), c.Starts.size());
        EXPECT_EQ(w.mol.HelixEndBond.size(), c.Starts.size());
    }
}

TEST(SecondaryStructureRecords, KeyIgnoresLetterCaseAndInsertionCode) {
    ModelWorld w;
    std::vector<std::string> text = {Helix(1, "ala", 1, "ALA", 1), Atom(1, " N", "ALA", 'A', 1),
                                     Atom(2, " CA", "ALA", 'A', 1)};
    // The third atom carries an insertion code but still counts as ALA 1. The helix therefore ends
    // at serial 3; if the code were part of the key it would end at 2. The lower-case "ala" in the
    // record has to find serial 1 as well.
    std::string inserted = Atom(3, " N", "ALA", 'A', 1);
    inserted[26] = 'A';  // column 27: insertion code
    text.push_back(inserted);
    text.push_back(Ter(4, "GLY", 'A', 2));
    Extract(w, text);
    ModelContext ctx = w.Context();
    ExtractHelix(ctx);
    EXPECT_EQ(w.mol.HelixStartSerial, (std::vector<int32_t>{1}));
    EXPECT_EQ(w.mol.HelixEndSerial, (std::vector<int32_t>{3}));
}

// The second sheet covers SER 3 alone, so it starts at 5 and ends at the TER serial 7. A kind
// without records must not log a line with a count of 0.
TEST(SecondaryStructureRecords, SheetsAndTurnsAndTheirLines) {
    ModelWorld w;
    ExtractWithChain(w, {Sheet(1, "ALA", 1, "GLY", 2), Sheet(2, "SER", 3, "SER", 3)});
    EXPECT_EQ(w.mol.SheetStartSerial, (std::vector<int32_t>{1, 5}));
    EXPECT_EQ(w.mol.SheetEndSerial, (std::vector<int32_t>{4, 7}));
    EXPECT_TRUE(w.log.Contains("--- 2 Beta sheet structure(s) retrieved ---"));
    EXPECT_TRUE(w.mol.HelixStartSerial.empty());
    EXPECT_FALSE(w.log.Contains("--- 0 Alpha helix structure(s) retrieved ---"));
    EXPECT_TRUE(w.mol.TurnStartSerial.empty());
}

TEST(SecondaryStructureRecords, TurnsAreReadFromTheirOwnColumns) {
    struct Case {
        const char* Name;
        std::vector<std::string> Records;
        std::vector<int32_t> Starts, Ends;
    };
    // An unmatched turn differs from no turn: chain B gives one entry of 0 and 0, while the HELIX
    // record gives no entry at all.
    const std::vector<Case> cases = {
        {"two turns in record order", {Turn(1, "ALA", 1, "GLY", 2), Turn(2, "GLY", 2, "SER", 3)}, {1, 3}, {4, 7}},
        {"turn of one residue", {Turn(1, "GLY", 2, "GLY", 2)}, {3}, {4}},
        {"residues of another chain match nothing", {Turn(1, "ALA", 1, "GLY", 2, 'B')}, {0}, {0}},
        // The columns of a HELIX record put the residue numbers one column to the right.
        {"a HELIX record is not read as a turn", {Helix(1, "ALA", 1, "GLY", 2)}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelWorld w;
        ExtractWithChain(w, c.Records);
        EXPECT_EQ(w.mol.TurnStartSerial, c.Starts);
        EXPECT_EQ(w.mol.TurnEndSerial, c.Ends);
        EXPECT_EQ(w.mol.TurnStartBond.size(), c.Starts.size());
        EXPECT_EQ(w.mol.TurnEndBond.size(), c.Starts.size());
        // The count in the line is that of the records, not of the matches, so the chain B case
        // still logs 1 turn.
        const std::string line = "--- " + IntToStr(static_cast<int64_t>(c.Starts.size())) + " Beta turn structure(s) retrieved ---";
        EXPECT_EQ(w.log.Contains(line), !c.Starts.empty()) << line;
    }
}

// The build finds the bonds that start and end each turn: the last bond listed from the turn's
// first atom, and the last bond that ends at its last atom.
class SecondaryStructureLoading : public InOwnFolder {};

TEST_F(SecondaryStructureLoading, TurnGetsTheBondsOfItsEnds) {
    ModelWorld w;
    w.settings.AllowedIsolatedAtoms = 100;
    std::vector<std::string> text = {Turn(1, "ALA", 1, "GLY", 2)};
    const std::vector<std::string> chain = Chain();
    text.insert(text.end(), chain.begin(), chain.end());
    // CONECT names the pair from both sides, as PDB files do.
    text.push_back(Conect({1, 3}));
    text.push_back(Conect({3, 1}));
    LoadPdbText(w, Lines(text), "turn.pdb");
    // N-CA of each residue from the templates, and 1-3 from the file: 1-2, 1-3, 3-4, 5-6.
    ASSERT_EQ(w.mol.BondCount, 4);
    EXPECT_EQ(w.mol.TurnStartSerial, (std::vector<int32_t>{1}));
    EXPECT_EQ(w.mol.TurnEndSerial, (std::vector<int32_t>{4}));
    // Bond indices count from 0 in the list above. Atom 1 starts bonds 0 (1-2) and 1 (1-3), and
    // the last one wins; atom 4 ends bond 2 (3-4).
    EXPECT_EQ(w.mol.TurnStartBond, (std::vector<int32_t>{1}));
    EXPECT_EQ(w.mol.TurnEndBond, (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace vexel::test
