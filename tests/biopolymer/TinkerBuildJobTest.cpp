/*
 * Checks how peptide and nucleic acid chains become TINKER jobs and how their results come back
 * into the model. The first tests compare generated text: residue prefixes, program input and
 * Windows batch files. The later ones click the builders' controls, which raise RunRequested with
 * a step. The handler writes the job files, starts a program in the TINKER folder and loads the
 * structure it leaves. Small bash scripts take the place of TINKER's programs and record how they
 * were called. A build has to succeed before the relaxations become available, and a mark in the
 * session keeps two runs from overlapping.
 */
#include "biopolymer/TinkerBuildJob.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "biopolymer/NucleotideSequence.h"
#include "biopolymer/PeptideSequence.h"
#include "jobs/GamessOptionRules.h"
#include "jobs/TinkerRunner.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/StandInGate.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Binary mode keeps CR LF pairs as they are, which the Windows tests depend on. A file that cannot
// be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

using PeptideRows = std::vector<std::array<std::string, 5>>;
// Row 0 of a chain is the grid's heading. It is not written to the program's input.
const std::array<std::string, 5> kHeader = {"", " Res ", " Phi ", " Psi ", "Omega"};

TEST(ParseRes, TakesTheDPrefixInEitherCase) {
    struct Case {
        const char *in, *out;
        bool d;
    };
    // Only a leading "D-" counts: a lone "D" is left as a name, "D-" leaves an empty one, and a
    // prefix further inside is not touched.
    const std::vector<Case> cases = {{"D-Ala", "Ala", true}, {"d-A", "A", true}, {"Ala", "Ala", false},
                                     {"D", "D", false},      {"D-", "", true},   {"Asp", "Asp", false},
                                     {"-D-Ala", "-D-Ala", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        // ParseRes cuts the prefix out of the string it is given, so each case works on its own
        // copy.
        std::string text = c.in;
        EXPECT_EQ(ParseRes(text), c.d);
        EXPECT_EQ(text, c.out);
    }
}

TEST(PeptideInput, LinesKeepTheCellTextsUnderMinimumWidths) {
    const PeptideRows rows = {kHeader,
                              {"1", "ACE", "", "", ""},
                              {"2", "Ala", "-57", "-47", "180"},
                              {"3", "D-Lys", "-60", "-30", "180"},
                              {"4", "d-P", "-139", "135", "-178"},
                              {"5", "G", "-57.25", "120", "180"},
                              {"6", "NME", "", "", ""},
                              {"7", "", "", "", ""}};
    // The D prefix leaves the name and returns as a "D" at the end of the line. Widths are
    // minimums: "-57.25" is one character longer than its five columns and moves the following
    // angles one column to the right. The empty row becomes a line of 20 blanks, and the last
    // argument is answered with Y or N.
    const TStringList lines = PeptideInputLines(rows, " my pep", false);
    const TStringList expected = {
        "Vexel",
        " my pep created by Tinker/protein.exe and Vexel 27.6.1.64",
        "ACE                 ",
        "Ala    -57  -47  180",
        "Lys    -60  -30  180  D",
        "  P   -139  135 -178  D",
        "  G  -57.25  120  180",
        "NME                 ",
        "                    ",
        "N",
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(PeptideInputLines({kHeader, {"1", "Ala", "1", "2", "3"}, {"2", "", "", "", ""}}, "", true),
              (TStringList{"Vexel", " created by Tinker/protein.exe and Vexel 27.6.1.64", "Ala      1    2    3",
                           "                    ", "Y"}));
}

// A line break in the title or a hand-edited cell never adds an answer.
TEST(PeptideInput, LineBreaksBecomeBlanks) {
    const TStringList lines = PeptideInputLines({kHeader, {"1", "Ala\nN", "-57", "-47", "180"}}, "a\r\nb", false);
    // The rows have no empty one at the end, and none is added: first line, title, residue and
    // answer make four.
    ASSERT_EQ(lines.Count(), 4);
    // CR and LF are replaced one by one, so the pair leaves two blanks.
    EXPECT_EQ(lines[1], "a  b created by Tinker/protein.exe and Vexel 27.6.1.64");
    EXPECT_EQ(lines[2], "Ala N    -57  -47  180");
}

TEST(NucleotideInput, CodesFollowTinker5AndOtherTextsEndTheSequence) {
    std::vector<std::array<std::string, 2>> rows = {{"", " Res "}};
    // The lower-case "a" is not a known residue. It gives an empty line just as the empty text
    // does.
    const char* texts[] = {"A", "G", "C", "U", "dA", "dG", "dC", "dT", "a", ""};
    for (const char* t : texts) rows.push_back({"", t});
    // The last argument selects the naming: true gives TINKER 5 codes such as DA, false the
    // three-letter ones such as DAD. The argument before it becomes the closing N or Y.
    EXPECT_EQ(NucleotideInputLines(rows, "dna", "B", false, true),
              (TStringList{"Vexel", "dna created by Tinker/nucleic.exe and Vexel 27.6.1.64", "B", "A", "G", "C", "U",
                           "DA", "DG", "DC", "DT", "", "", "N"}));
    EXPECT_EQ(NucleotideInputLines(rows, "", "", true, false),
              (TStringList{"Vexel", " created by Tinker/nucleic.exe and Vexel 27.6.1.64", "", "ADE", "GUA", "CYT",
                           "URA", "DAD", "DGU", "DCY", "THY", "", "", "Y"}));
}

TEST(BuilderBatch, ThreeVariantsForAWindowsMachine) {
    Settings s;
    // The drive gets a line of its own, because cd alone does not change the current drive on
    // Windows.
    s.TinkerBase = "D:\\tinker\\bin";
    s.TinkerExeName = "minimize.exe";
    // Old structure, internal coordinate and sequence files are deleted before the program starts,
    // so what is copied afterwards comes from this run.
    EXPECT_EQ(BuilderBatchLines(s, TinkerBuilder::Peptide, TinkerBuildStep::Build, "pep1"),
              (TStringList{"D:", "cd \"D:\\tinker\\bin\"", "del Vexel.xyz", "del Vexel.int", "del Vexel.seq",
                           "Protein.exe < Vexel.inp > Vexel.log -k Vexel.key", "mkdir Vexel",
                           "copy Vexel.xyz \"Vexel\\pep1.xyz\""}));
    EXPECT_EQ(BuilderBatchLines(s, TinkerBuilder::Nucleotide, TinkerBuildStep::Build, "")[5],
              "Nucleic.exe < Vexel.inp > Vexel.log -k Vexel.key");
    // The starting structure is kept as Vexel-1.xyz. Vexel.xyz is deleted only if a result exists,
    // so after a failed run the rename finds nothing to move and the structure stays.
    const TStringList minimize = {"D:",
                                  "cd \"D:\\tinker\\bin\"",
                                  "copy Vexel.xyz Vexel-1.xyz",
                                  "if exist Vexel.xyz_2 del Vexel.xyz_2",
                                  "minimize.exe Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key",
                                  "if exist Vexel.xyz_2 del Vexel.xyz",
                                  "rename Vexel.xyz_2 Vexel.xyz"};
    EXPECT_EQ(BuilderBatchLines(s, TinkerBuilder::Nucleotide, TinkerBuildStep::Minimize, ""), minimize);
    // Before TINKER 5 the result name is not passed, the output is redirected and the criterion
    // comes last. It is 0.01 for an optimization and 0.1 for a minimization.
    s.Tinker5 = false;
    EXPECT_EQ(BuilderBatchLines(s, TinkerBuilder::Peptide, TinkerBuildStep::Optimize, "x")[4],
              "optimize.exe Vexel.xyz > Vexel.log -k Vexel.key  0.01");
    EXPECT_EQ(BuilderBatchLines(s, TinkerBuilder::Peptide, TinkerBuildStep::Minimize, "")[4],
              "minimize.exe Vexel.xyz > Vexel.log -k Vexel.key  0.1");
}

// The two builders in a TINKER folder of the test's own, with stand-ins for TINKER's programs.
class BuilderRun : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        tinker = test::TempDir() + "/tinker";
        params = test::TempDir() + "/params";
        std::filesystem::create_directories(tinker);
        std::filesystem::create_directories(params);
        // The key file written for a job names this parameter file, so it has to be in the folder
        // the settings point to.
        test::WriteTempFile(params + "/amber99.prm", "amber\n");
        w.settings.TinkerBase = tinker;
        w.settings.TinkerPrm = params;
        // A click on a run button arrives here with its step. The context is made anew for each
        // click, and the last argument is called while the program is being waited for.
        seq.RunRequested = [this](TinkerBuildStep step) {
            ModelContext ctx = w.Context();
            PeptideRunClick(seq, step, ctx, [this] { ++waits; });
        };
        nuc.RunRequested = [this](TinkerBuildStep step) {
            ModelContext ctx = w.Context();
            NucleotideRunClick(nuc, step, ctx, [this] { ++waits; });
        };
    }

    // A stand-in that records its arguments, folder and standard input, writes a line to its
    // standard output and then runs the given commands.
    void StandIn(const std::string& name, const std::string& then) {
        const std::string path = tinker + "/" + name;
        // The record files have relative names, so File() finds them only if the program was
        // started in the TINKER folder. A missing Vexel.key ends the script with code 8. Otherwise
        // the status of the last command in `then` becomes the exit code.
        test::WriteTempFile(path, "#!/bin/bash\n"
                                  "printf '%s\\n' \"$@\" > " + name + ".args\n"
                                  "pwd > " + name + ".dir\n"
                                  "cat > " + name + ".stdin\n"
                                  "echo " + name + " output\n"
                                  "[ -f Vexel.key ] || exit 8\n" +
                                      then + "\n");
        // A newly written file is not executable, and the run would fail to start it.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // The builder: no old structure may be lying about.
    void Protein(const std::string& more = "") {
        // An old Vexel.xyz makes the script end with code 7, which shows whether the run removed
        // it first. `more` is appended straight after the file name, so further commands have to
        // begin with a line break.
        StandIn("Protein.exe", "[ -e Vexel.xyz ] && exit 7\ncp " + ShellQuote(test::OwnFixture("model/tinker_pept.xyz")) +
                                   " Vexel.xyz" + more);
    }
    // A relaxation writes the ten-atom structure as its result, and refuses to run beside an
    // old one.
    void Relaxation(const std::string& name, const std::string& then = "") {
        // Code 6 means that there is no structure to start from, code 7 that an old result is in
        // the way. A given `then` replaces the copying, so a case that needs a result must write
        // it itself.
        StandIn(name, "[ -f Vexel.xyz ] || exit 6\n[ -e Vexel.xyz_2 ] && exit 7\n" +
                          (then.empty() ? "cp " + ShellQuote(test::OwnFixture("model/tinker_ion.xyz")) + " Vexel.xyz_2"
                                        : then));
    }

    void Chain(const std::vector<std::string>& clicks) {
        for (const std::string& c : clicks) seq.Controls.UserClick(c);
    }
    // Compares whole entries; part of a line does not match.
    bool Logged(const std::string& line) const {
        for (const std::string& e : w.log.Entries())
            if (e == line) return true;
        return false;
    }
    // Builds Ala-Gly-Pro, the 107 atoms of the stand-in.
    void Built() {
        // The program has to be in place before the last click, since Button22 starts the build at
        // once. The three clicks before Button24 add the residues and Button24 ends the chain.
        Protein();
        Chain({"Button1", "Button6", "Button13", "Button24", "Button22"});
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_EQ(w.mol.MaxAtmNum, 107);
        // Relaxation tests then see only the entries of their own run.
        w.log.Clear();
    }
    std::string File(const std::string& name) const { return ReadBytes(tinker + "/" + name); }

    test::ModelWorld w;
    PeptideSequence seq;
    NucleotideSequence nuc;
    std::string tinker, params;
    int waits = 0;
};


TEST_F(BuilderRun, BuildAnswersProteinAndLoadsItsStructure) {
    Protein();
    Chain({"Button1", "Button6", "Button13", "Button24"});
    EXPECT_EQ(seq.State(), ChainState::Ended);
    seq.Controls.UserClick("Button22");
    // The script writes one argument per line. The input is not among them, because it arrives
    // through standard input.
    EXPECT_EQ(File("Protein.exe.args"), "-k\nVexel.key\n");
    EXPECT_EQ(File("Protein.exe.dir"), tinker + "\n");
    // No name was typed, so the title line begins with the blank before "created". The line of
    // blanks ends the sequence and N is the last answer.
    EXPECT_EQ(File("Protein.exe.stdin"), "Vexel\n created by Tinker/protein.exe and Vexel 27.6.1.64\n"
                                         "Ala    -57  -47  180\nGly    -57  -47  180\nPro    -57  -47  180\n"
                                         "                    \nN\n");
    EXPECT_EQ(File("Vexel.inp"), File("Protein.exe.stdin"));
    EXPECT_EQ(File("Vexel.key"), "parameters " + params + "/amber99.prm\nNOVERSION\n");
    EXPECT_EQ(File("Vexel.log"), "Protein.exe output\n");
    EXPECT_EQ(w.mol.MaxAtmNum, 107);
    EXPECT_EQ(w.mol.CurrentFileName, tinker + "/Vexel.xyz");
    EXPECT_GT(w.paints, 0);
    const auto& log = w.log.Entries();
    const auto started = std::find(log.begin(), log.end(), "*** Tinker protein.exe has started. ***");
    const auto finished = std::find(log.begin(), log.end(), "Protein building has finished.");
    const auto code = std::find(log.begin(), log.end(), "*** Exit code of the job : 0 ***");
    // Together with the two comparisons below this shows that all three entries exist: a missing
    // one would be found at end(), which is not before `code`.
    ASSERT_NE(code, log.end());
    EXPECT_LT(started, finished);
    EXPECT_LT(finished, code);
    // Built: the relaxations are available until the chain changes.
    EXPECT_TRUE(seq.Controls.Enabled("Button31"));
    EXPECT_TRUE(seq.Controls.Enabled("Button30"));
    EXPECT_FALSE(seq.Running);
    EXPECT_FALSE(w.session.TinkerRunning);
    // Changing the chain after a build makes the loaded structure outdated, so the relaxations are
    // switched off again.
    seq.Controls.UserClick("Button21");
    EXPECT_FALSE(seq.Controls.Enabled("Button31"));
    EXPECT_FALSE(FileExists(tinker + "/Vexel"));  // no name, no copy
}

// The built chain and its relaxations are results of TINKER runs: Auto Centering stays on.
TEST_F(BuilderRun, ResultsLeaveAutoCenteringAsItWas) {
    w.menu.AutoCentering.Checked = true;
    Protein();
    Chain({"Button1", "Button6", "Button13", "Button24", "Button22"});
    Relaxation("minimize.exe");
    seq.Controls.UserClick("Button31");
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_TRUE(w.menu.AutoCentering.Checked);
    EXPECT_FALSE(w.log.Contains("*** Auto Centering : OFF ***"));
    int centred = 0;
    // Each comparison adds 0 or 1. Two structures are loaded, the build's and the minimization's,
    // so the centring has to be logged twice.
    for (const std::string& e : w.log.Entries()) centred += e == "### Automatically moved to center ###";
    EXPECT_EQ(centred, 2);
}

TEST_F(BuilderRun, BuildThatLoadsNothingLeavesTheRelaxationsOff) {
    struct Case {
        const char* name;
        std::string then;  // "" for no program at all
        std::string said;
    };
    const std::vector<Case> cases = {
        {"exit code", "exit 1", "### TINKER ended with exit code 1: its result is not loaded and the model is kept. ###"},
        {"no program", "", "Create Process : *** FAILED ***"},
        {"no structure", "exit 0", "Warning: File does not exist : Tinker XYZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.log.Clear();
        // The program left by the previous case has to go, or the case without one would start it.
        std::filesystem::remove(tinker + "/Protein.exe");
        if (!c.then.empty()) StandIn("Protein.exe", c.then);
        // A new builder per case starts with an empty chain and the relaxations off, so no state
        // is carried over from the case before.
        PeptideSequence fresh;
        fresh.RunRequested = [&](TinkerBuildStep step) {
            ModelContext ctx = w.Context();
            PeptideRunClick(fresh, step, ctx, {});
        };
        for (const char* b : {"Button1", "Button24", "Button22"}) fresh.Controls.UserClick(b);
        EXPECT_TRUE(Logged(c.said));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
        EXPECT_FALSE(fresh.Controls.Enabled("Button31"));
        EXPECT_FALSE(fresh.Controls.Enabled("Button30"));
        // The build button stays available, so the user can try again.
        EXPECT_TRUE(fresh.Controls.Enabled("Button22"));
    }
}

TEST_F(BuilderRun, RelaxationsLogTheExitCodeAndLoadTheResultKeepingTheStart) {
    Built();
    Relaxation("minimize.exe");
    seq.Controls.UserClick("Button31");
    // TINKER 5 is given the criterion and the result's name before the key file.
    EXPECT_EQ(File("minimize.exe.args"), "Vexel.xyz\n0.1\nVexel.xyz_2\n-k\nVexel.key\n");
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_TRUE(Logged("*** Tinker minimize.exe has started. ***"));
    EXPECT_TRUE(Logged("Tinker Minimization has finished."));
    EXPECT_TRUE(Logged("*** Exit code of the job : 0 ***"));
    // The structure from before the run is kept under this name, and the result takes over the
    // name Vexel.xyz.
    EXPECT_EQ(File("Vexel-1.xyz"), ReadBytes(test::OwnFixture("model/tinker_pept.xyz")));
    EXPECT_EQ(File("Vexel.xyz"), ReadBytes(test::OwnFixture("model/tinker_ion.xyz")));
    EXPECT_FALSE(FileExists(tinker + "/Vexel.xyz_2"));
    EXPECT_TRUE(seq.Controls.Enabled("Button31"));
    EXPECT_TRUE(seq.Controls.Enabled("Button30"));
    EXPECT_EQ(File("Vexel.log"), "Protein.exe output\n");  // TINKER 5 names its result: no redirection

    // An older TINKER: the criterion last, the output into "Vexel.log".
    w.settings.Tinker5 = false;
    // The script still leaves Vexel.xyz_2, so only the command line and the log differ from the
    // first run.
    Relaxation("optimize.exe");
    seq.Controls.UserClick("Button30");
    EXPECT_EQ(File("optimize.exe.args"), "Vexel.xyz\n-k\nVexel.key\n0.01\n");
    EXPECT_EQ(File("Vexel.log"), "optimize.exe output\n");
    EXPECT_TRUE(Logged("Tinker Optimization has finished."));
    // The second run starts from the first one's result, so the kept start is now the ten-atom
    // structure and no longer the built peptide.
    EXPECT_EQ(File("Vexel-1.xyz"), ReadBytes(test::OwnFixture("model/tinker_ion.xyz")));
    EXPECT_EQ(w.mol.MaxAtmNum, 10);
}

TEST_F(BuilderRun, FailingRelaxationKeepsTheModelAndTheStructure) {
    Built();
    struct Case {
        const char* name;
        std::string then;  // "" for no program at all
        bool plantStale, staleFolder;
        std::string said;
    };
    const std::string writeResult = "cp " + ShellQuote(test::OwnFixture("model/tinker_ion.xyz")) + " Vexel.xyz_2";
    const std::vector<Case> cases = {
        {"exit code", writeResult + "\nexit 1", false, false,
         "### TINKER ended with exit code 1: its result is not loaded and the model is kept. ###"},
        {"no result", "exit 0", false, false, "### TINKER wrote no Vexel.xyz_2: Vexel.xyz is kept and nothing is loaded. ###"},
        // An old result is removed first: the run that writes none is not taken for one that did.
        {"stale result", "exit 0", true, false,
         "### TINKER wrote no Vexel.xyz_2: Vexel.xyz is kept and nothing is loaded. ###"},
        // A folder in the way is no file to remove: the stand-in refuses to run beside it.
        {"folder in the way of the result", writeResult, true, true,
         "### TINKER ended with exit code 7: its result is not loaded and the model is kept. ###"},
        {"no program", "", false, false, "Create Process : *** FAILED ***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.log.Clear();
        std::filesystem::remove(tinker + "/minimize.exe");
        if (!c.then.empty()) Relaxation("minimize.exe", c.then);
        // The folder is tried first, so the case with both flags gets no file. The entry "x"
        // inside it keeps a plain remove from deleting the folder.
        if (c.staleFolder) std::filesystem::create_directories(tinker + "/Vexel.xyz_2/x");
        else if (c.plantStale) std::filesystem::copy_file(test::OwnFixture("model/tinker_ion.xyz"), tinker + "/Vexel.xyz_2");
        seq.Controls.UserClick("Button31");
        EXPECT_TRUE(Logged(c.said));
        // The 107 atoms of the build are still loaded, where a wrongly accepted result would give
        // 10.
        EXPECT_EQ(w.mol.MaxAtmNum, 107);
        EXPECT_EQ(File("Vexel.xyz"), ReadBytes(test::OwnFixture("model/tinker_pept.xyz")));
        EXPECT_TRUE(seq.Controls.Enabled("Button31"));
        EXPECT_TRUE(seq.Controls.Enabled("Button30"));
        // Whatever the case left under the result's name is cleared, with remove_all because one
        // case leaves a folder with contents.
        std::filesystem::remove_all(tinker + "/Vexel.xyz_2");
    }
}

TEST_F(BuilderRun, ResultNameIsTrimmedCheckedAndCopied) {
    Protein();
    Chain({"Button1", "Button24"});
    seq.Controls.UserSetText("Edit4", "  pep-1  ");
    seq.Controls.UserClick("Button22");
    // The outer blanks are dropped for the file name and its folder Vexel.
    EXPECT_EQ(File("Vexel/pep-1.xyz"), ReadBytes(test::OwnFixture("model/tinker_pept.xyz")));
    // The title keeps the box as typed.
    EXPECT_THAT(File("Vexel.inp"), testing::HasSubstr("\n  pep-1   created by Tinker/protein.exe"));

    // The name goes into a path and a command line, so separators, "..", inner blanks, quotes and
    // a leading hyphen are refused.
    for (const char* name : {"a/b", "..", "x y", "q\"", "../../x", "-rf"}) {
        SCOPED_TRACE(name);
        // The accepted run above left both files. Only after removing them does their absence
        // prove that the refused click wrote and started nothing.
        std::filesystem::remove(tinker + "/Vexel.inp");
        std::filesystem::remove(tinker + "/Protein.exe.args");
        const size_t before = w.prompts.Messages().size();
        seq.Controls.UserSetText("Edit4", name);
        seq.Controls.UserClick("Button22");
        // One message per refusal; the test stops here if none came, because back() needs an
        // entry.
        ASSERT_EQ(w.prompts.Messages().size(), before + 1);
        EXPECT_EQ(w.prompts.Messages().back(),
                  "\"" + std::string(name) + "\" cannot be the name of the result file.\r\n" + kBaseNameRule);
        EXPECT_FALSE(FileExists(tinker + "/Vexel.inp"));
        EXPECT_FALSE(FileExists(tinker + "/Protein.exe.args"));
    }
}

TEST_F(BuilderRun, NameOfBlanksGivesNoCopyInEitherBuilder) {
    StandIn("Nucleic.exe", "cp " + ShellQuote(test::OwnFixture("model/tinker_pept.xyz")) + " Vexel.xyz");
    // A chain of one residue, closed by Button11. Button12 starts the build.
    for (const char* b : {"Button8", "Button11"}) nuc.Controls.UserClick(b);
    nuc.Controls.UserSetText("Edit2", "   ");
    nuc.Controls.UserClick("Button12");
    EXPECT_EQ(w.mol.MaxAtmNum, 107);
    // Blanks trim to an empty name, which is treated like no name: no folder and no copy.
    EXPECT_FALSE(FileExists(tinker + "/Vexel"));
    EXPECT_TRUE(Logged("*** Tinker nucleic.exe has started. ***"));
    EXPECT_TRUE(Logged("Polynucleotide building has finished."));
    EXPECT_TRUE(nuc.Controls.Enabled("Button13"));
    EXPECT_TRUE(nuc.Controls.Enabled("Button14"));
}

TEST_F(BuilderRun, NucleicReadsTheCodesOfTheTinkerVersion) {
    StandIn("Nucleic.exe", "cp " + ShellQuote(test::OwnFixture("model/tinker_pept.xyz")) + " Vexel.xyz");
    // RadioButton1 supplies the "A" line and CheckBox1 the closing Y in the input checked below.
    nuc.Controls.UserClick("RadioButton1");
    nuc.Controls.UserClick("CheckBox1");
    for (const char* b : {"Button5", "Button8", "Button11"}) nuc.Controls.UserClick(b);
    nuc.Controls.UserSetText("Edit2", "dna");
    nuc.Controls.UserClick("Button12");
    EXPECT_EQ(File("Nucleic.exe.args"), "-k\nVexel.key\n");
    EXPECT_EQ(File("Nucleic.exe.stdin"),
              "Vexel\ndna created by Tinker/nucleic.exe and Vexel 27.6.1.64\nA\nDA\nDT\n\nY\n");
    // Only the setting changes. The same chain is written again with three-letter codes, so the
    // codes are chosen at each run and not when a residue is added.
    w.settings.Tinker5 = false;
    nuc.Controls.UserClick("Button12");
    EXPECT_EQ(File("Nucleic.exe.stdin"),
              "Vexel\ndna created by Tinker/nucleic.exe and Vexel 27.6.1.64\nA\nDAD\nTHY\n\nY\n");
    EXPECT_EQ(File("Vexel/dna.xyz"), ReadBytes(test::OwnFixture("model/tinker_pept.xyz")));
}

// Both builders and "TINKER-MM3" share the job files: one run at a time.
TEST_F(BuilderRun, RunIsRefusedWhileAnotherTinkerRunLasts) {
    Protein();
    Chain({"Button1", "Button24"});
    // Sets the mark as another run would have done. The click has to stop before it writes files,
    // since those would overwrite the running job's input.
    w.session.TinkerRunning = true;
    seq.Controls.UserClick("Button22");
    EXPECT_TRUE(Logged(kTinkerBusy));
    EXPECT_FALSE(FileExists(tinker + "/Vexel.inp"));
    EXPECT_FALSE(FileExists(tinker + "/Protein.exe.args"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_TRUE(w.session.TinkerRunning);  // the other run's mark is not ours to clear
}

// While the program runs, the mark is set and the window's own buttons take nothing.
TEST_F(BuilderRun, WindowTakesNoClicksWhileItsRunIsWaitedFor) {
    // The script is held back after copying the structure, so the run is still being waited for
    // when the callback makes its clicks.
    Protein("\n" + test::UntilLetGo(tinker + "/go"));
    Chain({"Button1", "Button24"});
    int during = 0;
    // Replaces the handler from SetUp with one whose callback acts during the wait.
    seq.RunRequested = [&](TinkerBuildStep step) {
        ModelContext ctx = w.Context();
        PeptideRunClick(seq, step, ctx, [&] {
            // The callback can come many times during one wait, and only the first call does the
            // checks and clicks.
            if (during++ > 0) return;
            EXPECT_TRUE(w.session.TinkerRunning);
            EXPECT_TRUE(seq.Running);
            // Outside a run Button21 would change the chain and Button22 would start another
            // build. Both have to be ignored here.
            seq.Controls.UserClick("Button21");
            seq.Controls.UserClick("Button22");
            // The script can end only after this, so it has to come after the clicks.
            test::LetGo(tinker + "/go");
        });
    };
    seq.Controls.UserClick("Button22");
    EXPECT_GT(during, 0);
    // Heading, the one residue and the empty closing row: the click on Button21 changed nothing.
    EXPECT_EQ(seq.Rows.size(), 3u);
    EXPECT_EQ(w.mol.MaxAtmNum, 107);
    EXPECT_FALSE(w.session.TinkerRunning);
    EXPECT_FALSE(seq.Running);
}

TEST_F(BuilderRun, WindowsModeWritesTheJobFilesAndTheBatchFileOnly) {
    Protein();
    w.settings.Linux = false;
    Chain({"Button1", "Button24"});
    seq.Controls.UserSetText("Edit4", "pep");
    seq.Controls.UserClick("Button22");
    EXPECT_FALSE(FileExists(tinker + "/Protein.exe.args"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    // The batch file uses CR LF line ends, and its last lines copy the structure to the typed
    // name.
    EXPECT_THAT(File("Vexel.bat"), testing::EndsWith("\r\nProtein.exe < Vexel.inp > Vexel.log -k Vexel.key\r\n"
                                                     "mkdir Vexel\r\ncopy Vexel.xyz \"Vexel\\pep.xyz\"\r\n"));
    EXPECT_THAT(File("Vexel.inp"), testing::StartsWith("Vexel\r\npep created"));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_THAT(w.prompts.Messages()[0], testing::HasSubstr("It cannot run here"));
    // Nothing was built here, so there is no structure to relax.
    EXPECT_FALSE(seq.Controls.Enabled("Button31"));
}

}  // namespace
}  // namespace vexel
