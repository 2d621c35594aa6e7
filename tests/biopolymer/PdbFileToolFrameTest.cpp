/*
 * Runs the PDB tool frame from the choice of the input to the saved file, with dialog answers
 * scripted before each run that needs them. The log entries, the recorded prompts and the files on
 * disk then show how far a run came: input check, record test, rewrite, save dialog, overwrite
 * question, writing. A plain copy stands in for the rewrite except in the last test, where a real
 * one has to fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/PdbFileTool.h"
#include "biopolymer/PdbRecordRewriters.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "tests/biopolymer/PdbToolTestSupport.h"

namespace vexel::test {
namespace {

const std::string kFrameAtom = "ATOM      1  N   ALA A   1       1.000   2.000   3.000  1.00  0.00           N";

// A rewrite that copies its input, to look at the frame alone.
PdbRewrite Copying(const TStringList& in) {
    PdbRewrite r;
    r.Worksheet = {"Copying..."};
    r.Output = in;
    r.Suffix = "_X.pdb";
    r.Closing = {"Done."};
    return r;
}

// The frame asks for ATOM records in particular: a file that holds only HETATM records ends with
// the "none" line.
PdbToolFrame AtomFrame() {
    PdbToolFrame f;
    f.MissingResidueNotice = true;
    f.RecordTest = PdbRecordTest::Atom;
    f.NoRecordLines = {"*** none ***"};
    return f;
}

// GoogleTest builds a new fixture object for each test, so the prompts and the log start out empty
// every time.
class PdbToolFrameRun : public InOwnFolder {
protected:
    ScriptedPrompts prompts;
    Log log;
};

TEST_F(PdbToolFrameRun, OpenStepAsksForOnePdbFileAndCancelGivesNoName) {
    prompts.AnswerOpen("");
    EXPECT_EQ(ChoosePdbInput(prompts), "");
    ASSERT_EQ(prompts.History().size(), 1u);
    EXPECT_EQ(prompts.History()[0].Text, "Load new PDB File");
    EXPECT_EQ(prompts.History()[0].Options.FilterIndex, 1);
    EXPECT_EQ(prompts.History()[0].Options.FileName, "");
    // An empty name ends the run without a word.
    RunPdbFileTool("", AtomFrame(), Copying, prompts, log);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PdbToolFrameRun, MissingFileAndFileWithoutAtomRecordsEndBeforeTheSaveDialog) {
    RunPdbFileTool(TempDir() + "/gone.pdb", AtomFrame(), Copying, prompts, log);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Warning: File does not exist. : New PDB"});
    // The log keeps its entries from run to run, so it is cleared to let the next comparison see
    // the second run alone.
    log.Clear();
    const std::string het = WritePdb("het.pdb", {"HETATM    1  O   HOH A   1       0.000   0.000   0.000"});
    RunPdbFileTool(het, AtomFrame(), Copying, prompts, log);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"*** none ***"});
    // The count covers both runs above: neither of them reached a dialog.
    EXPECT_EQ(prompts.History().size(), 0u);
}

TEST_F(PdbToolFrameRun, MissingResidueNoticeComesOnceAndOnlyFromRemarkRecords) {
    struct Case {
        std::vector<std::string> Lines;
        bool Notice;
    };
    // The first case has the words in lower case and still counts, and two matching remarks give a
    // single notice. The last case shows that the word "missing" in a REMARK is not enough by
    // itself.
    const std::vector<Case> cases = {
        {{"REMARK 470 missing atom", kFrameAtom}, true},
        {{"REMARK 465 MISSING RESIDUES", "REMARK 470 MISSING ATOM", kFrameAtom}, true},
        {{"HEADER    MISSING RESIDUES", kFrameAtom}, false},
        {{"REMARK   1 nothing missing here", kFrameAtom}, false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> notice = MissingResidueNotice(ListOf(c.Lines));
        if (c.Notice)
            EXPECT_EQ(notice, (std::vector<std::string>{"##### WARNING #####", "There exist missing residues and atoms.",
                                                         "Please check REMARK record of the PDB.", "   "}));
        else
            EXPECT_TRUE(notice.empty()) << c.Lines[0];
    }
}

TEST_F(PdbToolFrameRun, SaveStepProposesBaseNameAndSuffixInTheInputFolder) {
    // The input ends in ".ent" to show that the extension is replaced, not kept: "prot.ent"
    // becomes "prot" and then "prot_X.pdb".
    const std::string in = WritePdb("prot.ent", {kFrameAtom});
    prompts.AnswerSave(TempDir() + "/out.pdb");
    RunPdbFileTool(in, AtomFrame(), Copying, prompts, log);
    ASSERT_EQ(prompts.History().size(), 1u);
    const FileDialogOptions& o = prompts.History()[0].Options;
    EXPECT_EQ(prompts.History()[0].Text, "Save As PDB");
    EXPECT_EQ(o.FileName, "prot_X.pdb");
    EXPECT_EQ(o.InitialDir, ExtractFilePath(in));
    EXPECT_EQ(o.FilterIndex, 1);
    // The worksheet line comes from the rewrite and the closing line follows it at the end of a
    // run that saved its file.
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Copying...", "Done."}));
    EXPECT_EQ(ReadLines(TempDir() + "/out.pdb"), ListOf({kFrameAtom}));
}

TEST_F(PdbToolFrameRun, CancelLogsCanceledAndNoToOverwriteLeavesTheFile) {
    const std::string in = WritePdb("prot.pdb", {kFrameAtom});
    prompts.AnswerSave("");
    RunPdbFileTool(in, AtomFrame(), Copying, prompts, log);
    EXPECT_EQ(log.Entries().back(), "Canceled.");
    log.Clear();
    const std::string existing = WriteTempFile("old.pdb", "keep me\r\n");
    prompts.AnswerSave(existing);
    prompts.AnswerNo();
    RunPdbFileTool(in, AtomFrame(), Copying, prompts, log);
    // The prompt history is not cleared between the two runs, so only its last item belongs to the
    // overwrite question.
    EXPECT_EQ(prompts.History().back().Text, "old.pdb already exists. Overwrite?");
    // A "no" ends the run silently after the worksheet line, with neither "Canceled." nor the
    // closing line.
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Copying..."});
    EXPECT_EQ(ReadLines(existing), ListOf({"keep me"}));
}

TEST_F(PdbToolFrameRun, FailedReadAndWriteNameTheFileAndTheReason) {
    // A folder with the input's name exists on disk but is not a file, so it gets the same warning
    // as a missing one.
    const std::string folderAsFile = TempDir() + "/adir";
    ASSERT_TRUE(ForceDirectories(folderAsFile));
    RunPdbFileTool(folderAsFile, AtomFrame(), Copying, prompts, log);
    EXPECT_EQ(log.Entries(), std::vector<std::string>{"Warning: File does not exist. : New PDB"});
    log.Clear();
    const std::string in = WritePdb("prot.pdb", {kFrameAtom});
    const std::string target = TempDir() + "/nofolder/out.pdb";
    prompts.AnswerSave(target);
    RunPdbFileTool(in, AtomFrame(), Copying, prompts, log);
    ASSERT_EQ(log.Entries().size(), 2u);
    // Only the start of the message is compared, as the reason after it depends on the system.
    // Entry 0 is the worksheet line, and no closing line follows a failed write.
    EXPECT_EQ(log.Entries()[1].rfind("Warning: " + target + " could not be written: ", 0), 0u) << log.Entries()[1];
    EXPECT_FALSE(FileExists(target));
}

TEST_F(PdbToolFrameRun, RewriteErrorIsLoggedWithTheFileAndNothingIsSaved) {
    const std::string in = WritePdb("bad.pdb", {"ATOM      1  N   ALA A   1       1.000   x.000   3.000"});
    RunPdbFileTool(
        in, AtomFrame(), [](const TStringList& l) { return TranslateToCenter(l, {}); }, prompts, log);
    ASSERT_FALSE(log.Entries().empty());
    // The y field reads "x.000". The rewrite reports this before the save step, which is why no
    // prompt is recorded.
    EXPECT_EQ(log.Entries().back(),
              "Warning: " + in + ": line 1 holds a coordinate that is not a number; nothing is written.");
    EXPECT_EQ(prompts.History().size(), 0u);
}

}  // namespace
}  // namespace vexel::test
