/*
 * Checks the search for waters that touch a solute, from the bare search up to a list of jobs.
 * AtomRecordLines filters the records, FindContactingWaters takes the water records in groups of
 * three and keeps a group when one of its atoms is close enough, and RunContactingWaterJob adds
 * reading, logging and the save dialog. RunContactingWaterJobs repeats this for each file pair.
 * The fixture supplies a log, scripted answers and hooks, so the tests can read back what was
 * reported, asked and written. Tests on real PDB files skip themselves where these are absent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "biopolymer/ContactingWaters.h"
#include "platform/Format.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Prompts.h"
#include "tests/biopolymer/PdbToolTestSupport.h"

namespace vexel::test {
namespace {

// Gives one oxygen record, not a whole molecule: three calls make up one water for the search, and
// a single call also serves as a solute atom. The coordinates stand in columns 31-54 with three
// decimals.
std::string Water(int serial, double x, double y = 0, double z = 0) {
    return Format("HETATM%5d  O   HOH W%4d    %8.3f%8.3f%8.3f  1.00  0.00           O", serial, serial, x, y, z);
}

bool IsPdbRecordLine(const std::string& l) { return l.rfind("HETATM", 0) == 0 || l.rfind("ATOM  ", 0) == 0; }

// The 2form8wat entry split into its two formaldehydes and its eight waters.
struct SplitFiles {
    std::string Solute, Waters;
    TStringList WaterRecords;
};

// Returns false when the entry is not available, so that the caller can skip. Otherwise the atom
// records are divided by the residue name in columns 18-20 and written to two files, with the
// water lines also kept in memory for later comparison.
bool SplitTwoFormaldehydes(SplitFiles& out) {
    const std::string path = RealOutput("pdb/2form8wat.pdb");
    if (!FileExists(path)) return false;
    std::vector<std::string> solute, waters;
    for (const std::string& line : ReadLines(path)) {
        if (!IsPdbRecordLine(line)) continue;
        (line.compare(17, 3, "HOH") == 0 ? waters : solute).push_back(line);
    }
    out.Solute = WritePdb("2form.pdb", solute);
    out.Waters = WritePdb("8wat.pdb", waters);
    out.WaterRecords = ListOf(waters);
    return true;
}

// Shared by the tests on single jobs and on job lists. Each test gets fresh members, but a test
// that makes several runs has to clear the log between them itself.
class ContactingWaters : public InOwnFolder {
protected:
    Log log;
    ScriptedPrompts prompts;
    std::vector<std::string> labels;
    // The first hook, Stopped, is left null, so runs go to their end unless a test sets it; the
    // second collects the progress labels.
    ContactingWaterHooks hooks{nullptr, [this](const std::string& l) { labels.push_back(l); }};

    // Uses the hooks as they are at the time of the call, so a test may replace them beforehand.
    // Verbose keeps its default; tests that need it fill a job themselves.
    ContactJobEnd Run(const std::string& pdb1, const std::string& pdb2, const std::string& criterion) {
        ContactingWaterJob job;
        job.Pdb1Path = pdb1;
        job.Pdb2Path = pdb2;
        job.CriterionText = criterion;
        return RunContactingWaterJob(job, hooks, prompts, log);
    }
};

TEST_F(ContactingWaters, TwoFormaldehydesKeepTheWatersAnIndependentScanCounts) {
    SplitFiles f;
    if (!SplitTwoFormaldehydes(f)) GTEST_SKIP() << "2form8wat.pdb is not in the shared test data";
    const std::vector<std::string> solute = AtomRecordLines(ReadLines(f.Solute));
    const std::vector<std::string> waters = AtomRecordLines(ReadLines(f.Waters));
    ASSERT_EQ(solute.size(), 8u);
    ASSERT_EQ(waters.size(), 24u);
    const struct {
        double criterion;
        size_t waters;
    } cases[] = {{1.5, 0}, {2.0, 1}, {2.5, 3}, {3.0, 7}, {5.0, 8}};
    for (const auto& c : cases) {
        const ContactingWaterSearch s = FindContactingWaters(solute, waters, c.criterion, {}, log);
        // Kept holds records and not waters: at 3.0 the seven waters give 21 lines.
        EXPECT_EQ(s.Kept.size(), 3 * c.waters) << c.criterion;
    }
}

TEST_F(ContactingWaters, SavesTheKeptRecordsUnchangedUnderTheProposedName) {
    SplitFiles f;
    if (!SplitTwoFormaldehydes(f)) GTEST_SKIP() << "2form8wat.pdb is not in the shared test data";
    const std::string out = GetCurrentDir() + "/2form_ContactWat_3A.pdb";
    // Answers are queued before the run that asks for them. The proposed name is built from the
    // solute's file name and the criterion as it was typed.
    prompts.AnswerSave(out);
    EXPECT_EQ(Run(f.Solute, f.Waters, "3"), ContactJobEnd::Saved);
    ASSERT_EQ(prompts.History().size(), 1u);
    EXPECT_EQ(prompts.History()[0].Options.FileName, "2form_ContactWat_3A.pdb");
    EXPECT_EQ(prompts.History()[0].Options.Title, "Save As PDB");
    const TStringList saved = ReadLines(out);
    ASSERT_EQ(saved.Count(), 21);
    // Lines of the water file, byte for byte, in its order.
    int next = 0;
    // The position in the water file only moves forward, so a line that was changed or written out
    // of order runs it to the end and fails.
    for (const std::string& line : saved) {
        while (next < f.WaterRecords.Count() && f.WaterRecords[next] != line) ++next;
        EXPECT_LT(next, f.WaterRecords.Count()) << line;
    }
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Finding contacting water..."}));
}

// The first two atoms lie at 10 and 20, beyond the criterion of 3, so the third alone decides. At
// 3.000 nothing is kept; at 2.999 all three records are, including the two distant ones.
TEST_F(ContactingWaters, ADistanceEqualToTheCriterionIsNoContactAndAnyAtomKeepsTheWholeWater) {
    const std::vector<std::string> solute = {Water(1, 0)};
    const struct {
        double third;
        size_t kept;
    } cases[] = {{3.0, 0}, {2.999, 3}, {-3.0, 0}, {-2.9, 3}};
    for (const auto& c : cases) {
        const std::vector<std::string> waters = {Water(2, 10), Water(3, 20), Water(4, c.third)};
        EXPECT_EQ(FindContactingWaters(solute, waters, 3.0, {}, log).Kept.size(), c.kept) << c.third;
    }
}

TEST_F(ContactingWaters, OnlyAtomRecordsCountAndTheRestIsSkippedBeforeTheTriples) {
    // Record names are the six columns padded with blanks: a bare "ATOM" is an atom record, a
    // record name in lower case is none.
    const std::vector<std::string> lines = {"REMARK x", Water(1, 1), "TER", Water(2, 2), "hetatm    3  O   HOH",
                                            Water(3, 3), "END", "ATOM", "ATOMS", "CONECT    1    2"};
    // The filter must drop REMARK and TER before the records are grouped, because one extra line
    // would shift the following groups of three.
    EXPECT_EQ(AtomRecordLines(ListOf(lines)), (std::vector<std::string>{Water(1, 1), Water(2, 2), Water(3, 3), "ATOM"}));
}

// These waters have one record each, so a group of three would mix separate molecules. 215 = 3 *
// 71 + 2 leaves a remainder, and the search then examines none and says so.
TEST_F(ContactingWaters, OxygenOnlyWatersAreReportedInsteadOfSilentlySkipped) {
    const std::string path = RealOutput("pdb/1tii.pdb");
    if (!FileExists(path)) GTEST_SKIP() << "1tii.pdb is not in the shared test data";
    std::vector<std::string> solute, waters;
    for (const std::string& line : ReadLines(path)) {
        if (!IsPdbRecordLine(line)) continue;
        (line.compare(17, 3, "HOH") == 0 ? waters : solute).push_back(line);
    }
    ASSERT_EQ(waters.size(), 215u);
    EXPECT_EQ(Run(WritePdb("prot.pdb", solute), WritePdb("wat.pdb", waters), "5"), ContactJobEnd::NoContact);
    EXPECT_EQ(log.Entries(),
              (std::vector<std::string>{"Finding contacting water...",
                                        "Warning: The water file has 215 atom records, not a multiple of 3: no water "
                                        "was examined.",
                                        "*** There is no contacting water. ***"}));
    // No label was shown, which confirms that the loop over the waters did not run.
    EXPECT_TRUE(labels.empty());
}

TEST_F(ContactingWaters, ProgressMilestonesShowOnlyWhereTheIndexHitsThem) {
    // Gathers the labels of a run over n waters; an empty label means that the index hits no
    // milestone.
    auto labelsFor = [](int n) {
        std::vector<std::string> shown;
        for (int k = 0; k < n; ++k)
            if (std::string l = ContactProgressLabel(k, n); !l.empty()) shown.push_back(l);
        return shown;
    };
    // Ten waters give ten labels, one per index, and the last index already uses up 90%, so 100%
    // is not shown.
    EXPECT_EQ(labelsFor(10), (std::vector<std::string>{" 1% done", "10% done", "20% done", "30% done", "40% done",
                                                       "50% done", "60% done", "70% done", "80% done", "90% done"}));
    EXPECT_EQ(labelsFor(20).back(), "100% done");
    EXPECT_EQ(ContactProgressLabel(0, 100), "");
    EXPECT_EQ(ContactProgressLabel(1, 100), " 1% done");
    // With 15 waters the last label is still 90%; 16 is enough to reach 100%.
    EXPECT_EQ(labelsFor(15).back(), "90% done");
    EXPECT_EQ(labelsFor(16).back(), "100% done");
}

// The waters lie at 100 with a criterion of 1, so contacts play no part: only the count decides,
// 20 reaching the last milestone and 10 not.
TEST_F(ContactingWaters, DoneIsLoggedOnlyWhenTheLastWaterReachesOneHundredPercent) {
    const std::vector<std::string> solute = {Water(1, 0)};
    for (const int n : {10, 20}) {
        std::vector<std::string> waters;
        for (int i = 0; i < 3 * n; ++i) waters.push_back(Water(i + 2, 100));
        log.Clear();
        FindContactingWaters(solute, waters, 1.0, {}, log);
        EXPECT_EQ(log.Contains("Done."), n == 20) << n;
    }
}

// Compares the search with a plain loop over all atom pairs. The three atoms of a water are random
// points that may lie far apart, so it is not enough to look up the surroundings of one of them.
TEST_F(ContactingWaters, TheGridFindsWhatAScanOfAllPairsFinds) {
    // The fixed seed gives the same engine output in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-40, 40);
    std::vector<std::string> solute, waters;
    for (int i = 0; i < 200; ++i) solute.push_back(Water(i + 1, u(rng), u(rng), u(rng)));
    for (int i = 0; i < 150; ++i) waters.push_back(Water(i + 1, u(rng), u(rng), u(rng)));
    // From hardly any contact to all of them: two points in this box are at most 80 * sqrt(3),
    // about 139, apart, so 1000 keeps all 50 waters.
    for (const double criterion : {0.1, 2.5, 6.0, 1000.0}) {
        std::vector<std::string> expected;
        for (size_t w = 0; w + 2 < waters.size(); w += 3) {
            bool contact = false;
            for (size_t a = w; a < w + 3 && !contact; ++a)
                for (const std::string& s : solute) {
                    // Coordinates are read back from the records and not taken from the generator,
                    // because rounding to three decimals can move a pair across the limit.
                    const double dx = std::stod(waters[a].substr(30, 8)) - std::stod(s.substr(30, 8));
                    const double dy = std::stod(waters[a].substr(38, 8)) - std::stod(s.substr(38, 8));
                    const double dz = std::stod(waters[a].substr(46, 8)) - std::stod(s.substr(46, 8));
                    if (std::sqrt(dx * dx + dy * dy + dz * dz) < criterion) contact = true;
                }
            // The whole group is taken over in file order, the same order the search has to
            // return.
            if (contact) expected.insert(expected.end(), waters.begin() + long(w), waters.begin() + long(w) + 3);
        }
        EXPECT_EQ(FindContactingWaters(solute, waters, criterion, {}, log).Kept, expected) << criterion;
    }
}

TEST_F(ContactingWaters, AStopBeforeAWaterEndsTheSearchAndNothingIsOffered) {
    const std::string pdb1 = WritePdb("p.pdb", {Water(1, 0)});
    const std::string pdb2 = WritePdb("w.pdb", {Water(1, 1), Water(2, 1), Water(3, 1), Water(4, 1), Water(5, 1),
                                                Water(6, 1)});
    int asked = 0;
    // The first question is answered no and the second yes, so the first of the two waters is
    // examined. It is in contact, yet the stopped run neither offers to save it nor claims that
    // there was no contact.
    hooks.Stopped = [&] { return ++asked > 1; };
    EXPECT_EQ(Run(pdb1, pdb2, "5"), ContactJobEnd::Stopped);
    EXPECT_TRUE(prompts.History().empty());
    EXPECT_FALSE(log.Contains("*** There is no contacting water. ***"));
}

TEST_F(ContactingWaters, BadCriteriaAndUnreadableInputEndTheRunWithTheirReason) {
    const std::string pdb1 = WritePdb("p.pdb", {Water(1, 0)});
    const std::string pdb2 = WritePdb("w.pdb", {Water(1, 1), Water(2, 1), Water(3, 1)});
    // Text such as nan and inf can parse as a number and still has to be refused. The single log
    // entry shows that the run ends before its usual start line.
    for (const char* bad : {"", "abc", "0", "-2", "nan", "inf"}) {
        log.Clear();
        EXPECT_EQ(Run(pdb1, pdb2, bad), ContactJobEnd::Failed) << bad;
        ASSERT_EQ(log.Entries().size(), 1u) << bad;
        EXPECT_NE(log.Entries()[0].find("is not a positive number"), std::string::npos);
    }
    log.Clear();
    EXPECT_EQ(Run(pdb1, GetCurrentDir() + "/none.pdb", "5"), ContactJobEnd::Failed);
    EXPECT_NE(log.Text().find("none.pdb does not exist"), std::string::npos);
    log.Clear();
    // Cut off within the y coordinate: the line still counts as an atom record, and the failure
    // arises only when its position is read.
    const std::string shortRecord = WritePdb("s.pdb", {"HETATM    1  O   HOH W   1       1.000   2.0"});
    EXPECT_EQ(Run(shortRecord, pdb2, "5"), ContactJobEnd::Failed);
    EXPECT_NE(log.Text().find("Warning: Finding contacting waters failed"), std::string::npos);
    EXPECT_TRUE(prompts.History().empty());
}

TEST_F(ContactingWaters, AnswerNoToTheOverwriteQuestionWritesNothing) {
    const std::string pdb1 = WritePdb("p.pdb", {Water(1, 0)});
    const std::string pdb2 = WritePdb("w.pdb", {Water(1, 1), Water(2, 1), Water(3, 1)});
    // The target exists already, so the save dialog is followed by the overwrite question; the two
    // answers are queued in that order.
    const std::string out = WriteTempFile("old.pdb", "old\r\n");
    prompts.AnswerSave(out);
    prompts.AnswerNo();
    EXPECT_EQ(Run(pdb1, pdb2, "2.75"), ContactJobEnd::NotSaved);
    EXPECT_EQ(prompts.History()[0].Options.FileName, "p_ContactWat_2.75A.pdb");
    EXPECT_EQ(prompts.History()[1].Text, "old.pdb already exists. Overwrite?");
    // The old content is still there, so the file was not emptied before the question was
    // answered.
    EXPECT_EQ(ReadLines(out), ListOf({"old"}));
}

TEST_F(ContactingWaters, VerboseCopiesHoldTheAtomRecordsInTheWorkingFolder) {
    const std::string pdb1 = WritePdb("p.pdb", {"REMARK", Water(1, 0)});
    // At distance 9 with a criterion of 5 there is no contact, which shows that the copies do not
    // depend on the result. The TER line must be missing from the copy.
    const std::string pdb2 = WritePdb("w.pdb", {Water(1, 9), "TER", Water(2, 9), Water(3, 9)});
    ContactingWaterJob job;
    job.Pdb1Path = pdb1;
    job.Pdb2Path = pdb2;
    job.CriterionText = "5";
    job.Verbose = true;
    RunContactingWaterJob(job, hooks, prompts, log);
    EXPECT_EQ(ReadLines("OtherThanWat.pdb"), ListOf({Water(1, 0)}));
    EXPECT_EQ(ReadLines("Wat.pdb"), ListOf({Water(1, 9), Water(2, 9), Water(3, 9)}));
}

// Adds nothing to the fixture; it puts the tests on lists of jobs into a suite of their own.
class ContactingWaterJobs : public ContactingWaters {};

TEST_F(ContactingWaterJobs, EachPairIsAJobWithItsOwnStartLineFolderAndVerboseNames) {
    const std::string pdb1 = WritePdb("prot7.pdb", {Water(1, 0)});
    const std::string near = WritePdb("wat7.pdb", {Water(1, 1), Water(2, 1), Water(3, 1)});
    const std::string far = WritePdb("far.pdb", {Water(1, 99), Water(2, 99), Water(3, 99)});
    std::vector<ContactFilePair> pairs;
    ASSERT_TRUE(PairContactFiles({pdb1, pdb1, pdb1}, {near, far, near}, pairs, prompts));
    // Only jobs 1 and 3 find a contact and open the save dialog, so two answers are enough. Both
    // are empty, and the run still goes on to the next job.
    prompts.AnswerSave("");
    prompts.AnswerSave("");
    int criterionReads = 0;
    // The criterion is asked for anew at each job: 5 for the first and 4 afterwards, which the two
    // proposed names show.
    RunContactingWaterJobs(pairs, [&] { return ++criterionReads == 1 ? "5" : "4"; }, true, hooks, prompts, log);
    EXPECT_EQ(criterionReads, 3);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Finding contacting water...  [Job 1]",
                                                       "Finding contacting water...  [Job 2]",
                                                       "*** There is no contacting water. ***",
                                                       "Finding contacting water...  [Job 3]"}));
    ASSERT_EQ(prompts.History().size(), 2u);
    EXPECT_EQ(prompts.History()[0].Options.FileName, "prot7_ContactWat_5A.pdb");
    EXPECT_EQ(prompts.History()[0].Options.InitialDir, ExtractFilePath(pdb1));
    EXPECT_EQ(prompts.History()[1].Options.FileName, "prot7_ContactWat_4A.pdb");
    // In a verbose run over several jobs the copies carry the name of their source file, so
    // different inputs do not overwrite each other.
    EXPECT_TRUE(FileExists("OtherThanWat_prot7.pdb"));
    EXPECT_TRUE(FileExists("Wat_wat7.pdb"));
}

TEST_F(ContactingWaterJobs, ListsOfDifferentLengthsRunNothing) {
    std::vector<ContactFilePair> pairs;
    // Four files against three: the lists are refused as a whole with one message, and no pairs
    // are formed from the part that would match.
    EXPECT_FALSE(PairContactFiles({"a", "b", "c", "d"}, {"a", "b", "c"}, pairs, prompts));
    EXPECT_EQ(prompts.Messages(), (std::vector<std::string>{"WARNING: The number of files in PDB1 and PDB2 are different."}));
    EXPECT_TRUE(pairs.empty());
}

TEST_F(ContactingWaterJobs, AFailedJobOrAStopEndsTheRun) {
    const std::string pdb1 = WritePdb("p.pdb", {Water(1, 0)});
    const std::string far = WritePdb("far.pdb", {Water(1, 99), Water(2, 99), Water(3, 99)});
    // Job 1 finds no contact, which does not end the run; the missing file of job 2 does, so job 3
    // is not started.
    RunContactingWaterJobs({{pdb1, far}, {"missing.pdb", far}, {pdb1, far}}, [] { return "5"; }, false, hooks,
                           prompts, log);
    EXPECT_FALSE(log.Contains("Finding contacting water...  [Job 3]"));
    EXPECT_TRUE(log.Contains("Finding contacting water...  [Job 1]"));

    log.Clear();
    bool closed = false;
    hooks.Stopped = [&] { return closed; };
    // The first progress label of job 1 sets the flag. Its only water is already being examined by
    // then, so the job still reports its result, and the stop takes effect before job 2.
    hooks.Progress = [&](const std::string&) { closed = true; };
    RunContactingWaterJobs({{pdb1, far}, {pdb1, far}}, [] { return "5"; }, false, hooks, prompts, log);
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"Finding contacting water...  [Job 1]",
                                                       "*** There is no contacting water. ***"}));
}

}  // namespace
}  // namespace vexel::test
