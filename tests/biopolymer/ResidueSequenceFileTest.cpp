/*
 * Checks the residue sequence file, which has one line per residue with its number, name and
 * alpha-carbon serial. The layout and the file name rule are tested on short lists; the save step
 * is tested with a loaded structure, whose residue lists are compared with serials read straight
 * from the PDB file, and with scripted refusals.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "biopolymer/ResidueSequenceFile.h"
#include "model/PdbLoader.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "platform/Text.h"
#include "tests/biopolymer/PdbToolTestSupport.h"
#include "tests/support/ModelWorld.h"

namespace vexel::test {
namespace {

TEST(ResidueSequenceLines, FieldsAreRightAlignedInFiveColumnsAndLongerOnesShiftTheRest) {
    // The serial is the first five columns of the third list's entry: "   12234567" gives 12. That
    // list is one entry short, so the last residue gets 0.
    const TStringList lines = ResidueSequenceLines(ListOf({"1", "1234567", "3"}), ListOf({"GLY", "ALA", "SER"}),
                                                   ListOf({"    5    1", "   12234567"}));
    EXPECT_EQ(lines, ListOf({"    1  GLY    5", "1234567  ALA   12", "    3  SER    0"}));
}

TEST(ResidueSequenceFileName, ANameWithoutExtensionGetsRsq) {
    // Only a name without an extension is completed. Another extension is respected, and the empty
    // name of a cancelled dialog stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"/d/prot", "/d/prot.rsq"}, {"/d/prot.rsq", "/d/prot.rsq"}, {"/d/prot.txt", "/d/prot.txt"}, {"", ""}};
    for (const auto& [chosen, expected] : cases) EXPECT_EQ(ResidueSequenceFileName(chosen), expected) << chosen;
}

class ResidueSequenceSave : public InOwnFolder {
protected:
    ModelWorld w;
};

// Every residue of 1tii carries the alpha-carbon serial of its own chain, also where chains
// repeat residue numbers.
TEST_F(ResidueSequenceSave, EachResidueOf1tiiGetsItsOwnChainsAlphaCarbon) {
    const std::string path = RealOutput("pdb/1tii.pdb");
    if (!FileExists(path)) GTEST_SKIP() << "1tii.pdb is not in the shared test data";
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadPDB(ctx);
    // The chain is part of the key because chains repeat numbers. emplace keeps the first serial
    // for a key, so later atoms of the same residue do not replace it.
    std::map<std::pair<std::string, std::string>, std::string> alphaCarbon, firstAtom;
    for (const std::string& line : ReadLines(path)) {
        if (line.rfind("ATOM  ", 0) != 0) continue;
        const auto key = std::make_pair(Trim(Copy(line, 22, 1)), Trim(Copy(line, 23, 4)));
        const std::string serial = Trim(Copy(line, 7, 5));
        firstAtom.emplace(key, serial);
        if (Trim(Copy(line, 13, 4)) == "CA") alphaCarbon.emplace(key, serial);
    }
    const std::string out = GetCurrentDir() + "/1tii.rsq";
    // The answer has no extension, yet the file is read back as 1tii.rsq, so the save step must
    // complete the name.
    w.prompts.AnswerSave(GetCurrentDir() + "/1tii");
    ASSERT_TRUE(SaveResidueSequence(w.mol.ResSeqPDB, w.mol.ResNamePDB, w.mol.CAPDB, path, "1tii", w.prompts, w.log));
    EXPECT_EQ(w.prompts.History()[0].Options.Title, "Save As Residue Sequence");
    EXPECT_EQ(w.prompts.History()[0].Options.FilterIndex, 18);
    const TStringList lines = ReadLines(out);
    ASSERT_EQ(lines.Count(), 712);
    for (int i = 0; i < lines.Count(); ++i) {
        // The file has no chain column, so the chain comes from the loaded model at the same
        // index; this needs both lists in the same order.
        const auto key = std::make_pair(Trim(w.mol.ChainIDPBD[i]), Trim(Copy(lines[i], 1, 5)));
        const auto ca = alphaCarbon.find(key);
        // A residue without an alpha carbon is expected to carry the serial of its first atom.
        const std::string expected = ca != alphaCarbon.end() ? ca->second : firstAtom[key];
        EXPECT_EQ(Trim(Copy(lines[i], 11, 5)), expected) << "line " << i + 1 << ": " << lines[i];
        EXPECT_EQ(Trim(Copy(lines[i], 6, 5)), w.mol.ResNamePDB[i]);
    }
}

TEST_F(ResidueSequenceSave, CancelOrNoWritesNothing) {
    const std::string old = WriteTempFile("old.rsq", "old\r\n");
    w.prompts.AnswerSave("");
    w.prompts.AnswerSave(old);
    // The answers are used up in order: the first run ends at the empty file name, the second at
    // this No.
    w.prompts.AnswerNo();
    for (int run = 0; run < 2; ++run)
        EXPECT_FALSE(SaveResidueSequence(ListOf({"1"}), ListOf({"GLY"}), ListOf({"    5    1"}), old, "m", w.prompts,
                                         w.log));
    EXPECT_EQ(w.prompts.History().back().Text, "old.rsq already exists. Overwrite?");
    // The old content shows that the file was not even emptied before the question.
    EXPECT_EQ(ReadLines(old), ListOf({"old"}));
}

}  // namespace
}  // namespace vexel::test
