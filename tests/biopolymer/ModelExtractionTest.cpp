/*
 * Runs ExtractModels on small PDB files and checks both the log entries and the files it leaves
 * behind. Each test writes an input, extracts with a chosen suffix and reads back outputs named
 * from the input's stem, the suffix and a 1-based ordinal. The tests of refused input expect a
 * message and no output file. One Log serves a whole test, so a test that extracts repeatedly
 * clears it before comparing entries again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/ModelExtraction.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "tests/biopolymer/PdbToolTestSupport.h"

namespace vexel::test {
namespace {

class ModelExtractionRun : public InOwnFolder {
protected:
    Log log;
    // Ends in a slash so that a bare file name can be appended directly.
    std::string Folder() const { return GetCurrentDir() + "/"; }
};

// Three models of our own, with records before, between and after the blocks.
const std::vector<std::string> kThreeModels = {
    "HEADER    ENSEMBLE",
    "MODEL        1",
    "ATOM      1  N   GLY A   1       0.000   0.000   0.000",
    "TER       2      GLY A   1",
    "ENDMDL",
    "REMARK between",
    "MODEL        2",
    "ATOM      1  N   GLY A   1       1.000   0.000   0.000",
    "ENDMDL",
    "MODEL        3",
    "ATOM      1  N   GLY A   1       2.000   0.000   0.000",
    "ANISOU    1  N   GLY A   1      100    200    300      0      0      0",
    "ENDMDL",
    "CONECT    1    2",
    "END",
};

TEST_F(ModelExtractionRun, EachBlockGoesToItsOwnNumberedFile) {
    const std::string in = WritePdb("ens.pdb", kThreeModels);
    ExtractModels(in, "_M", log);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Extracting MODEL record...", "Done."}));
    // Indices 2 and 3 are the ATOM and TER lines. The MODEL line at 1 and the ENDMDL line at 4
    // delimit the block and are not copied, and the REMARK at 5 belongs to no block.
    EXPECT_EQ(ReadLines(Folder() + "ens_M1.pdb"), ListOf({kThreeModels[2], kThreeModels[3]}));
    EXPECT_EQ(ReadLines(Folder() + "ens_M2.pdb"), ListOf({kThreeModels[7]}));
    EXPECT_EQ(ReadLines(Folder() + "ens_M3.pdb"), ListOf({kThreeModels[10], kThreeModels[11]}));
    EXPECT_FALSE(FileExists(Folder() + "ens_M4.pdb"));
}

TEST_F(ModelExtractionRun, OrdinalsHaveNoLeadingZerosAndOldFilesAreReplaced) {
    std::vector<std::string> lines;
    // Ten blocks are the fewest that reach a two-digit ordinal. Each holds one REMARK with its own
    // number, so the content shows which block a file came from.
    for (int k = 1; k <= 10; ++k) lines.insert(lines.end(), {"MODEL     " + std::to_string(k), "REMARK " + std::to_string(k), "ENDMDL"});
    // With an empty suffix the first output takes this very name, so the old text must be gone
    // afterwards, not extended.
    WriteTempFile("ens1.pdb", "old\r\n");
    const std::string in = WritePdb("ens", lines);  // no extension: ".pdb" follows the ordinal
    ExtractModels(in, "", log);
    EXPECT_EQ(ReadLines(Folder() + "ens1.pdb"), ListOf({"REMARK 1"}));
    EXPECT_EQ(ReadLines(Folder() + "ens9.pdb"), ListOf({"REMARK 9"}));
    EXPECT_EQ(ReadLines(Folder() + "ens10.pdb"), ListOf({"REMARK 10"}));
}

TEST_F(ModelExtractionRun, CountsThatDifferOrNoBlockWriteNothing) {
    struct Case {
        std::vector<std::string> Lines;
        const char* Logged;
    };
    // "MODELS" and the lower-case "model" do not count as starts, giving 0 starts against 1 end.
    // The third case has 1 start and 0 ends. In the last both counts are 0, so they agree and the
    // other message is due.
    const std::vector<Case> cases = {
        {{"MODELS", "ATOM", "ENDMDL"}, "### MODEL <> ENDMDL ###"},
        {{"model        1", "ATOM", "ENDMDL"}, "### MODEL <> ENDMDL ###"},
        {{"MODEL        1", "ATOM"}, "### MODEL <> ENDMDL ###"},
        {{"ATOM      1  N   GLY A   1"}, "### No MODEL record found ###"},
    };
    for (const Case& c : cases) {
        log.Clear();
        ExtractModels(WritePdb("x.pdb", c.Lines), "_M", log);
        EXPECT_EQ(log.Entries(), std::vector<std::string>{c.Logged}) << c.Lines[0];
        EXPECT_FALSE(FileExists(Folder() + "x_M1.pdb"));
    }
    // The bare five characters "MODEL" (trailing blank stripped) are the record "MODEL ".
    log.Clear();
    ExtractModels(WritePdb("x.pdb", {"MODEL", "ATOM", "ENDMDL"}), "_M", log);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Extracting MODEL record...", "Done."}));
    EXPECT_EQ(ReadLines(Folder() + "x_M1.pdb"), ListOf({"ATOM"}));
}

TEST_F(ModelExtractionRun, BlocksPairByPositionEvenWhenOutOfOrder) {
    // Starts are at 1 and 3, ends at 0 and 4. The counts agree, so extraction proceeds with pairs
    // (1, 0) and (3, 4). Neither has a line inside, and the ATOM at 2 lands in no file.
    const std::string in = WritePdb("odd.pdb", {"ENDMDL", "MODEL        1", "ATOM", "MODEL        2", "ENDMDL"});
    ExtractModels(in, "_M", log);
    EXPECT_TRUE(ReadLines(Folder() + "odd_M1.pdb").Empty());  // its end comes before its start
    EXPECT_TRUE(ReadLines(Folder() + "odd_M2.pdb").Empty());  // its end follows at once
}

TEST_F(ModelExtractionRun, SuffixThatCouldLeaveTheFolderIsRefusedBeforeAnythingIsWritten) {
    const std::string in = WritePdb("ens.pdb", kThreeModels);
    ASSERT_TRUE(ForceDirectories(Folder() + "sub"));
    for (const char* suffix : {"/../x", "_M/", "..", ".hidden", "a b", "_M\n"}) {
        log.Clear();
        ExtractModels(in, suffix, log);
        // Must be an ASSERT, because the next line indexes entry 0.
        ASSERT_EQ(log.Entries().size(), 1u) << suffix;
        // rfind with position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the message open.
        EXPECT_EQ(log.Entries()[0].rfind("### The suffix", 0), 0u) << log.Entries()[0];
    }
    EXPECT_FALSE(FileExists(Folder() + "x1.pdb"));
    EXPECT_FALSE(FileExists(Folder() + "ens_M/1.pdb"));
    // A dot is accepted at the end of "-model.", while a leading dot and ".." are refused above.
    for (const char* suffix : {"", "_M", "-model.", "+1"}) EXPECT_TRUE(IsSafeModelSuffix(suffix)) << suffix;
}

TEST_F(ModelExtractionRun, MissingFileIsNamedWithoutTheNewPdbTail) {
    ExtractModels(Folder() + "gone.pdb", "_M", log);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Warning: File does not exist."});
    log.Clear();
    ExtractModels("", "_M", log);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ModelExtractionRun, RealEnsembleWithItsFirstModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1UAO.pdb");
    const std::string in = Folder() + "1UAO.pdb";
    // Works on a copy, since the outputs are expected in the same folder as the input.
    ReadLines(path).SaveToFile(in);
    ExtractModels(in, "_M", log);
    EXPECT_EQ(ReadLines(Folder() + "1UAO_M1.pdb").Count(), 139);
    EXPECT_FALSE(FileExists(Folder() + "1UAO_M2.pdb"));
}

}  // namespace
}  // namespace vexel::test
