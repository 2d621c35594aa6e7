#include <gtest/gtest.h>

#include "model/SecondaryStructure.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

std::string Helix(int n, const std::string& startRes, int startSeq, const std::string& endRes, int endSeq, char chain = 'A') {
    return Format("HELIX  %3d %3d %3s %1s %4d  %3s %1s %4d  1", n, n, startRes, std::string(1, chain), startSeq, endRes,
                  std::string(1, chain), endSeq);
}
std::string Sheet(int n, const std::string& startRes, int startSeq, const std::string& endRes, int endSeq, char chain = 'A') {
    return Format("SHEET  %3d  S1 2 %3s %1s%4d  %3s %1s%4d  0", n, startRes, std::string(1, chain), startSeq, endRes,
                  std::string(1, chain), endSeq);
}

// Three residues of chain A (two atoms each), closed by a TER record carrying the last one.
std::vector<std::string> Chain() {
    return {Atom(1, " N", "ALA", 'A', 1), Atom(2, " CA", "ALA", 'A', 1), Atom(3, " N", "GLY", 'A', 2),
            Atom(4, " CA", "GLY", 'A', 2), Atom(5, " N", "SER", 'A', 3), Atom(6, " CA", "SER", 'A', 3),
            Ter(7, "SER", 'A', 3)};
}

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
        EXPECT_EQ(w.mol.HelixStartBond.size(), c.Starts.size());
        EXPECT_EQ(w.mol.HelixEndBond.size(), c.Starts.size());
    }
}

TEST(SecondaryStructureRecords, KeyIgnoresLetterCaseAndInsertionCode) {
    ModelWorld w;
    std::vector<std::string> text = {Helix(1, "ala", 1, "ALA", 1), Atom(1, " N", "ALA", 'A', 1),
                                     Atom(2, " CA", "ALA", 'A', 1)};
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

}  // namespace
}  // namespace vexel::test
