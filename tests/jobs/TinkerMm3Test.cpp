/*
 * Follows an MM3 optimisation from atom typing to the loaded result, with a shell script in the
 * TINKER folder playing the optimiser. The TinkerRun fixture shares a formic acid model, settings
 * that point at two temporary folders, and an Mm3State that keeps lines and types between calls.
 * Tests of a run put the script in place with StandIn, call Run, then inspect the files, the log
 * and the model. The plain TEST cases need no folder: they compare the key, command and batch
 * lines built from settings alone.
 */
#include "jobs/TinkerMm3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "jobs/TinkerRunner.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "tests/jobs/Mm3Molecules.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/StandInGate.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Reads in binary mode, so that a test can tell CRLF from LF. A missing file gives an empty
// string, not an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A model with formic acid, a TINKER folder and a parameter folder of the test's own.
class TinkerRun : public test::InOwnFolder {
protected:
    // The base class goes first, because the two folders are created below TempDir().
    void SetUp() override {
        InOwnFolder::SetUp();
        tinker = test::TempDir() + "/tinker";
        params = test::TempDir() + "/params";
        std::filesystem::create_directories(tinker);
        std::filesystem::create_directories(params);
        test::WriteTempFile(params + "/mm3.prm", "mm3\n");
        Settings& s = w.settings;
        s.TinkerBase = tinker;
        s.TinkerPrm = params;
        s.TinkerExeName = "minimize";
        FormicAcid();
        // Keeps the last window title, which the tests compare after a run.
        w.view.SetCaption = [this](const std::string& c) { caption = c; };
    }

    // Bonds use atom numbers from 1: the carbon holds both oxygens and one hydrogen, and the
    // second hydrogen sits on atom 3. The file name is set again too, so a loop can call this to
    // undo what an earlier case loaded.
    void FormicAcid() {
        test::SetMolecule(w.mol,
                          {{"C", 0, 0, 0}, {"O", 1.2, 0, 0}, {"O", -0.7, 1.1, 0}, {"H", -0.6, -0.9, 0}, {"H", -0.2, 1.9, 0}},
                          {{1, 2}, {1, 3}, {1, 4}, {3, 5}});
        w.mol.CurrentFileName = "/data/formic.pdb";
    }

    // TINKER's optimiser as the test needs it: it records and checks its command line, refuses
    // to run beside an old result, and then runs the given commands in the TINKER folder.
    void StandIn(const std::string& name, const std::string& then) {
        // The script writes its arguments to args.txt before it checks anything, so the file
        // proves a start even when the script then exits. Code 8 means that an input file is
        // missing, code 7 that an old result is still there. The names are relative, so the run
        // has to start in the TINKER folder.
        const std::string path = tinker + "/" + name;
        test::WriteTempFile(path, "#!/bin/bash\n"
                                  "printf '%s\\n' \"$@\" > args.txt\n"
                                  "[ -f Vexel.xyz ] && [ -f Vexel.key ] || exit 8\n"
                                  "[ -e Vexel.xyz_2 ] && exit 7\n" +
                                      then + "\n");
        // Without the execute permission the run could not start the script.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // Gives the shell command as text and copies nothing itself; the fixture path is quoted
    // because it may hold blanks. The target is relative to the TINKER folder, where the script
    // runs.
    std::string CopyResult(const std::string& fixture = "model/tinker_pept.xyz") {
        return "cp " + ShellQuote(test::OwnFixture(fixture)) + " Vexel.xyz_2";
    }

    // Each wait lets a stand-in that waits for the test (test::UntilLetGo) end.
    void Run() {
        ModelContext ctx = w.Context();
        // The callback is what the run calls while it waits. It counts the calls and creates the
        // signal for a script held by UntilLetGo, which would otherwise go on waiting.
        Tinker1Click(ctx, mm3, [this] {
            ++waits;
            test::LetGo(tinker + "/go");
        });
    }
    // Compares whole entries, so a log line that merely contains the text does not count.
    bool Logged(const std::string& line) const {
        for (const std::string& e : w.log.Entries())
            if (e == line) return true;
        return false;
    }
    // Besides the five atoms and the file name, the job flag has to be down again after a run that
    // loaded nothing.
    void ExpectModelKept() {
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"C", "O", "O", "H", "H"}));
        EXPECT_EQ(w.mol.CurrentFileName, "/data/formic.pdb");
        EXPECT_FALSE(w.session.TinkerJobStarted);
    }

    test::ModelWorld w;
    // One state serves all calls within a test, which lets a test see whether results of an
    // earlier call are left over.
    Mm3State mm3;
    std::string tinker, params, caption;
    int waits = 0;
};

TEST_F(TinkerRun, WritesTheCoordinateAndKeyFilesWithTheMm3Types) {
    ModelContext ctx = w.Context();
    ASSERT_TRUE(MakeMM3Input(ctx, mm3));
    // The header gives the atom count and the file name. An atom line holds number, symbol,
    // coordinates, MM3 type and bonded atoms: atom 3 is an oxygen of type 6 bonded to atoms 1 and
    // 5.
    const TStringList expected = {
        "     5  *** /data/formic.pdb ***",
        "     1  C      0.000000    0.000000    0.000000     3     2     3     4",
        "     2  O      1.200000    0.000000    0.000000     7     1",
        "     3  O     -0.700000    1.100000    0.000000     6     1     5",
        "     4  H     -0.600000   -0.900000    0.000000     5     1",
        "     5  H     -0.200000    1.900000    0.000000    24     3",
    };
    EXPECT_EQ(mm3.MM3InputLines, expected);
    EXPECT_EQ(mm3.MM3AtomType, (std::vector<int32_t>{3, 7, 6, 5, 24}));
    EXPECT_EQ(ReadBytes(tinker + "/Vexel.xyz"), expected.Text(LineBreak::LF));
    EXPECT_EQ(ReadBytes(tinker + "/Vexel.key"), "parameters " + params + "/mm3.prm\nNOVERSION\n");
}

// The lines still serve a SIMOMM input; the files need the folder.
TEST_F(TinkerRun, MissingTinkerFolderGetsNoFilesButKeepsTheLines) {
    // The second folder is a Windows path, as settings carried over from that platform would hold.
    // Six lines and five types must still be there in both cases.
    for (const std::string& folder : {tinker + "/gone", std::string("C:\\tinker\\bin")}) {
        SCOPED_TRACE(folder);
        w.log.Clear();
        w.settings.TinkerBase = folder;
        ModelContext ctx = w.Context();
        EXPECT_FALSE(MakeMM3Input(ctx, mm3));
        EXPECT_EQ(mm3.MM3InputLines.Count(), 6);
        EXPECT_EQ(mm3.MM3AtomType.size(), 5u);
        // The line names the setting to fix.
        ASSERT_EQ(w.log.Entries().size(), 1u);
        EXPECT_THAT(w.log.Entries()[0], testing::StartsWith("### The folder \"" + folder + "\" of the setting TinkerBase does not exist"));
        EXPECT_THAT(w.log.Entries()[0], testing::EndsWith(" Vexel.xyz and Vexel.key are not written. ###"));
    }
    // Two entries show that no folder was created here for the missing setting.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(test::TempDir()), {}), 2);  // tinker/ and params/
}

TEST_F(TinkerRun, HeaderKeepsTheLastSixtyCharactersOfTheFileName) {
    // One slash, 55 letters and the four characters of ".pdb" make exactly 60, the longest name
    // shown whole. The second name has 62 characters and loses its leading "/b", so both give the
    // same header.
    const std::string sixty = "/" + std::string(55, 'a') + ".pdb";
    ASSERT_EQ(sixty.size(), 60u);
    for (const std::string& name : {sixty, "/b" + sixty, std::string("x.pdb")}) {
        SCOPED_TRACE(name);
        w.mol.CurrentFileName = name;
        ModelContext ctx = w.Context();
        ASSERT_TRUE(MakeMM3Input(ctx, mm3));
        const std::string shown = name.size() > 60 ? name.substr(name.size() - 60) : name;
        EXPECT_EQ(mm3.MM3InputLines[0], "     5  *** " + shown + " ***");
    }
}

// A line break of a file name or a folder never adds lines to the files TINKER reads.
TEST_F(TinkerRun, ControlCharactersNeverAddLinesToTheTinkerFiles) {
    // Each control character becomes one blank: the line feed gives one, the carriage return and
    // tab give two, and the delete character gives one. The file therefore keeps its six lines, a
    // header and five atoms.
    w.mol.CurrentFileName = "/data/a\nparameters /x\r\tb\x7f.pdb";
    ModelContext ctx = w.Context();
    ASSERT_TRUE(MakeMM3Input(ctx, mm3));
    EXPECT_EQ(mm3.MM3InputLines[0], "     5  *** /data/a parameters /x  b .pdb ***");
    EXPECT_EQ(ReadBytes(tinker + "/Vexel.xyz"), mm3.MM3InputLines.Text(LineBreak::LF));
    EXPECT_EQ(mm3.MM3InputLines.Count(), 6);

    struct Case {
        // Points at the setting under test, so that one loop can change either folder and put it
        // back.
        std::string* folder;
        std::string value, said;
    };
    const std::vector<Case> cases = {
        {&w.settings.TinkerPrm, params + "\nparameters /etc/other.prm",
         "### The TINKER parameter folder holds a line break or another control character: Vexel.xyz and "
         "Vexel.key are not written. ###"},
        {&w.settings.TinkerPrm, params + "\r",
         "### The TINKER parameter folder holds a line break or another control character: Vexel.xyz and "
         "Vexel.key are not written. ###"},
        {&w.settings.TinkerBase, tinker + "/x\ty",
         "### The TINKER folder holds a line break or another control character: Vexel.xyz and Vexel.key are not "
         "written. ###"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The files of the earlier successful call have to go, or the checks below would find them
        // and blame this call.
        std::filesystem::remove(tinker + "/Vexel.xyz");
        std::filesystem::remove(tinker + "/Vexel.key");
        w.log.Clear();
        const std::string kept = *c.folder;
        *c.folder = c.value;
        // The odd folder is really created, so the refusal can come only from the control
        // character and not from a missing folder.
        ASSERT_TRUE(ForceDirectories(c.value));
        EXPECT_FALSE(MakeMM3Input(ctx, mm3));
        EXPECT_EQ(w.log.Entries(), std::vector<std::string>{c.said});
        EXPECT_EQ(mm3.MM3InputLines.Count(), 6);  // still there for a SIMOMM input
        EXPECT_FALSE(FileExists(tinker + "/Vexel.xyz"));
        EXPECT_FALSE(FileExists(tinker + "/Vexel.key"));
        EXPECT_FALSE(FileExists(c.value + "/Vexel.key"));
        *c.folder = kept;
    }
}

TEST_F(TinkerRun, AtomWithFiveNeighboursIsWrittenWithItsFirstFour) {
    // The carbon has five bonds, but its line ends with neighbours 2 to 5 and leaves out atom 6.
    // The header still counts six atoms, since the limit applies to the neighbour columns alone.
    test::SetMolecule(w.mol, {{"C"}, {"H"}, {"H"}, {"H"}, {"H"}, {"H"}}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    ModelContext ctx = w.Context();
    ASSERT_TRUE(MakeMM3Input(ctx, mm3));
    EXPECT_EQ(mm3.MM3InputLines[0].substr(0, 6), "     6");
    EXPECT_EQ(mm3.MM3InputLines[1],
              "     1  C      0.000000    0.000000    0.000000     1     2     3     4     5");
}

// Types from an earlier molecule of the same size never stand in for a failed typing.
TEST_F(TinkerRun, IsolatedAtomOrUntypedElementWritesNothing) {
    ModelContext ctx = w.Context();
    // A good call first fills the state with five types. The failing molecules have five atoms as
    // well, so a check of the size alone would accept the old types.
    ASSERT_TRUE(MakeMM3Input(ctx, mm3));
    std::filesystem::remove(tinker + "/Vexel.xyz");
    std::filesystem::remove(tinker + "/Vexel.key");
    struct Case {
        const char* name;
        std::vector<test::Mm3Atom> atoms;
        std::vector<std::pair<int, int>> bonds;
        std::string message;
    };
    // In the first case atom 5 has no bond. In the second it is bonded to atom 3, but its symbol
    // Du has no MM3 type, and the message names the atom by its number.
    const std::vector<Case> cases = {
        {"isolated atom", {{"C"}, {"O"}, {"O"}, {"H"}, {"H"}}, {{1, 2}, {1, 3}, {1, 4}}, kIsolatedAtomMessage},
        {"dummy atom", {{"C"}, {"O"}, {"O"}, {"H"}, {"Du"}}, {{1, 2}, {1, 3}, {1, 4}, {3, 5}},
         "***** Warning *****\r\nVexel failed to assign MM3 atom type to the atom #5.    Atom Name : Du\r\n"
         "If the atom name is Du, delete it. Du is dummy atom assigned to TER record of PDB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SetMolecule(w.mol, c.atoms, c.bonds);
        // Fresh prompts for each case keep the message of the one before out of the comparison, so
        // the context is put together by hand here.
        ScriptedPrompts prompts;
        ModelContext failing{w.mol, w.settings, w.menu, w.session, w.log, prompts, w.view};
        EXPECT_FALSE(MakeMM3Input(failing, mm3));
        EXPECT_EQ(prompts.Messages(), std::vector<std::string>{c.message});
        EXPECT_TRUE(mm3.MM3AtomType.empty());
        EXPECT_TRUE(mm3.MM3InputLines.Empty());
        EXPECT_FALSE(FileExists(tinker + "/Vexel.xyz"));
        EXPECT_FALSE(FileExists(tinker + "/Vexel.key"));
    }
}

TEST(TinkerKeyFile, ParameterLineFollowsTheParameterFolderAndFile) {
    struct Case {
        const char* base;
        const char* prm;
        const char* file;
        bool nearbyPrm;
        const char* line;
    };
    // A parameter folder without a blank is written as a full path. One with a blank is written
    // relative to the TINKER folder: "./params" when the file is found below that folder,
    // otherwise "../params". The relative form has two blanks after the keyword, and its
    // separators follow the style of the folder.
    const std::vector<Case> cases = {
        {"/opt/tinker/bin", "/opt/tinker/params", "mm3.prm", false, "parameters /opt/tinker/params/mm3.prm"},
        {"C:\\tinker\\bin", "C:\\tinker\\params", "mm3.prm", false, "parameters C:\\tinker\\params\\mm3.prm"},
        {"/opt/my tinker/bin", "/opt/my tinker/params", "mm3.prm", true, "parameters  ./params/mm3.prm"},
        {"/opt/my tinker/bin", "/opt/my tinker/params", "mm3.prm", false, "parameters  ../params/mm3.prm"},
        {"C:\\Program Files\\tinker\\bin", "C:\\Program Files\\tinker\\params", "mm3.prm", false,
         "parameters  ..\\params\\mm3.prm"},
        {"C:\\Program Files\\tinker\\bin", "C:\\Program Files\\tinker\\params", "mm3.prm", true,
         "parameters  .\\params\\mm3.prm"},
        // The builders name the force field of the settings.
        {"/opt/tinker/bin", "/opt/tinker/params", "amber99.prm", false, "parameters /opt/tinker/params/amber99.prm"},
        {"C:\\Program Files\\tinker\\bin", "C:\\Program Files\\tinker\\params", "oplsaa.prm", true,
         "parameters  .\\params\\oplsaa.prm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Settings s;
        s.TinkerBase = c.base;
        s.TinkerPrm = c.prm;
        std::string asked;
        // The callback stands for the file check: it records the path it is asked about and
        // answers as the case demands, so no such folder has to exist.
        const TStringList lines = TinkerKeyLines(s, c.file, [&](const std::string& p) {
            asked = p;
            return c.nearbyPrm;
        });
        EXPECT_EQ(lines, (TStringList{c.line, "NOVERSION"}));
        // The path asked about matters for folders with a blank, where it decides between the two
        // relative forms. For "/opt/my tinker/bin" it must be "/opt/my tinker/bin/params/mm3.prm".
        if (std::string(c.prm).find(' ') != std::string::npos) {
            const bool slashes = std::string(c.base).find('/') != std::string::npos;
            EXPECT_EQ(asked, std::string(c.base) + (slashes ? "/params/" : "\\params\\") + c.file);
        }
    }
}

TEST(TinkerCommandLine, ArgumentsFollowTheOptimiserAndTheTinkerVersion) {
    using Args = std::vector<std::string>;
    // Holds both forms of one command: the argument list handed to a process and the single line
    // written into a batch file. They must agree except in spacing, as in the doubled blanks after
    // each A for newton.
    struct Case {
        const char* exe;
        bool tinker5;
        Args args;
        const char* runLine;
    };
    // With tinker5 set, the convergence value and the result name come before "-k"; without it the
    // value comes last and no result is named. "optimize" uses 0.01 in both forms, while newton
    // uses 0.01 with the flag and 0.1 without it. The ending ".exe" makes no difference.
    const std::vector<Case> cases = {
        {"minimize", true, {"Vexel.xyz", "0.1", "Vexel.xyz_2", "-k", "Vexel.key"},
         "minimize Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key"},
        {"minimize.exe", false, {"Vexel.xyz", "-k", "Vexel.key", "0.1"}, "minimize.exe Vexel.xyz -k Vexel.key 0.1"},
        {"optimize", true, {"Vexel.xyz", "0.01", "Vexel.xyz_2", "-k", "Vexel.key"},
         "optimize Vexel.xyz 0.01 Vexel.xyz_2 -k Vexel.key"},
        {"optimize.exe", false, {"Vexel.xyz", "-k", "Vexel.key", "0.01"}, "optimize.exe Vexel.xyz -k Vexel.key 0.01"},
        {"newton.exe", true, {"Vexel.xyz", "A", "A", "0.01", "Vexel.xyz_2", "-k", "Vexel.key"},
         "newton.exe Vexel.xyz A  A  0.01 Vexel.xyz_2 -k Vexel.key"},
        {"newton", false, {"Vexel.xyz", "-k", "Vexel.key", "0.1"}, "newton Vexel.xyz -k Vexel.key 0.1"},
        // The names are compared exactly: any other name gets the arguments of "minimize".
        {"Minimize.exe", true, {"Vexel.xyz", "0.1", "Vexel.xyz_2", "-k", "Vexel.key"},
         "Minimize.exe Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key"},
        {"OPTIMIZE", false, {"Vexel.xyz", "-k", "Vexel.key", "0.1"}, "OPTIMIZE Vexel.xyz -k Vexel.key 0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runLine);
        Settings s;
        s.TinkerExeName = c.exe;
        s.Tinker5 = c.tinker5;
        EXPECT_EQ(TinkerArguments(s), c.args);
        EXPECT_EQ(TinkerRunLine(s), c.runLine);
    }
}

TEST(TinkerCommandLine, BatchFileForWindows) {
    Settings s;
    s.TinkerBase = "C:\\Program Files\\tinker\\bin";
    s.TinkerExeName = "minimize.exe";
    s.AddPause2Bat = true;
    // The drive is changed first because "cd" alone does not switch drives. An old result is
    // deleted before the run so that it cannot pass for the new one, and the input is deleted
    // after it because "rename" fails when the target exists. The input survives as the copy
    // Vexel-1.xyz.
    EXPECT_EQ(TinkerBatchLines(s), (TStringList{"C:", "cd \"C:\\Program Files\\tinker\\bin\"", "copy Vexel.xyz Vexel-1.xyz",
                                                "if exist Vexel.xyz_2 del Vexel.xyz_2",
                                                "minimize.exe Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key", "del Vexel.xyz",
                                                "rename Vexel.xyz_2 Vexel.xyz", "pause"}));
    // Dropping the pause takes the eight lines to seven.
    s.AddPause2Bat = false;
    EXPECT_EQ(TinkerBatchLines(s).Count(), 7);
}

TEST_F(TinkerRun, RunsTheOptimiserAndLoadsItsResult) {
    // The optimiser ends only once the window has been given its events while waiting.
    StandIn("minimize", test::UntilLetGo() + CopyResult());
    Run();
    // One argument per line, in the order of the tinker5 form, although this test leaves that
    // setting at its default.
    EXPECT_EQ(ReadBytes(tinker + "/args.txt"), "Vexel.xyz\n0.1\nVexel.xyz_2\n-k\nVexel.key\n");
    // The fixture has 107 atoms against five in formic acid, so the count alone shows that the
    // result replaced the model.
    EXPECT_EQ(w.mol.MaxAtmNum, 107);
    EXPECT_EQ(w.mol.AtomSymbol[11], "S");
    // The structure the user loaded stays the current file; Save writes the optimised model there.
    EXPECT_EQ(w.mol.CurrentFileName, "/data/formic.pdb");
    EXPECT_EQ(caption, "Vexel 27.6.1.64     /data/formic.pdb");
    EXPECT_TRUE(w.menu.Save.Enabled);
    EXPECT_FALSE(w.session.TinkerJobStarted);
    EXPECT_GT(w.paints, 0);
    EXPECT_GT(waits, 0);
    // The order of the three entries is checked by position. A missing "finished" would equal the
    // end of the log and fail the comparison with the banner, so only the first and the last entry
    // need a check of their own.
    const auto& log = w.log.Entries();
    const auto started = std::find(log.begin(), log.end(), "*** Tinker(MM3) has started. ***");
    const auto finished = std::find(log.begin(), log.end(), "... finished.");
    const auto banner = std::find(log.begin(), log.end(), "--------------------New Tinker XYZ File-------------------");
    ASSERT_NE(started, log.end());
    EXPECT_LT(started, finished);
    EXPECT_LT(finished, banner);
    EXPECT_NE(banner, log.end());
    // The batch file's steps: the input kept as Vexel-1.xyz, the result renamed into place.
    EXPECT_EQ(ReadBytes(tinker + "/Vexel-1.xyz"), mm3.MM3InputLines.Text(LineBreak::LF));
    EXPECT_EQ(ReadBytes(tinker + "/Vexel.xyz"), ReadBytes(test::OwnFixture("model/tinker_pept.xyz")));
    EXPECT_FALSE(FileExists(tinker + "/Vexel.xyz_2"));
}

// The optimised structure is read back as the result of the run, not as a file the user opened:
// Auto Centering stays as the user set it and centres the result.
TEST_F(TinkerRun, ResultLeavesAutoCenteringAsItWas) {
    StandIn("minimize", CopyResult());
    // The box is ticked before the run, so the log can show both that it was not switched off and
    // that the result was centred.
    w.menu.AutoCentering.Checked = true;
    Run();
    ASSERT_EQ(w.mol.MaxAtmNum, 107);
    EXPECT_TRUE(w.menu.AutoCentering.Checked);
    EXPECT_FALSE(Logged("*** Auto Centering : OFF ***"));
    EXPECT_TRUE(Logged("### Automatically moved to center ###"));
}

// An old result is removed before the run: a run that leaves none reports it and keeps the model.
TEST_F(TinkerRun, OldResultIsNeverLoadedAsTheNewOne) {
    // The script reports success but writes nothing, so the only result that could be loaded is
    // the old one copied in below.
    StandIn("minimize", "exit 0");
    std::filesystem::copy_file(test::OwnFixture("model/tinker_pept.xyz"), tinker + "/Vexel.xyz_2");
    Run();
    // The arguments prove that the script started, so the missing result is not due to a failed
    // start. "Vexel.xyz" and its line feed are the ten characters compared.
    EXPECT_EQ(ReadBytes(tinker + "/args.txt").substr(0, 10), "Vexel.xyz\n");
    ExpectModelKept();
    EXPECT_TRUE(Logged("Warning: File does not exist : Tinker XYZ"));
    EXPECT_TRUE(Logged("***************** Possible Reasons ****************"));
    EXPECT_TRUE(Logged("     then check the parameter \"Tinker5\" in Vexel.ini"));
    EXPECT_TRUE(Logged("If you set the parameter \"AddPause2Bat\" in Vexel.ini to 1,"));
    EXPECT_FALSE(w.menu.Save.Enabled);
    EXPECT_EQ(caption, "Vexel 27.6.1.64     /data/formic.pdb");
}

TEST_F(TinkerRun, FailedOrRefusedRunKeepsTheModelAndSaysWhy) {
    struct Case {
        const char* name;
        std::string exe;
        std::string then;  // "" for no stand-in
        std::string said;
    };
    // The first case leaves a readable result and still exits with 3, so the exit code has to be
    // enough to reject it. The second names a program that is not there. In the third the header
    // promises two atoms, but one line follows and it is numbered 2.
    const std::vector<Case> cases = {
        {"exit code", "minimize", CopyResult() + "; exit 3",
         "### TINKER ended with exit code 3: its result is not loaded and the model is kept. ###"},
        {"missing program", "optimize", "", "Create Process : *** FAILED ***"},
        {"not TINKER XYZ", "minimize",
         "printf '     2\\n     2  C      0.000000    0.000000    0.000000     1     1\\n' > Vexel.xyz_2",
         "Warning: Loaded file is not a Tinker XYZ File!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty log ties the message to this case, and the model is set afresh so that a
        // wrongly loaded result cannot spread to the next one.
        w.log.Clear();
        FormicAcid();
        std::filesystem::remove(tinker + "/minimize");
        w.settings.TinkerExeName = c.exe;
        if (!c.then.empty()) StandIn(c.exe, c.then);
        Run();
        ExpectModelKept();
        EXPECT_TRUE(Logged(c.said));
        EXPECT_FALSE(w.menu.Save.Enabled);
    }
}

// A builder's run uses the same job files: nothing is written or run meanwhile.
TEST_F(TinkerRun, RefusedWhileAnotherTinkerRunLasts) {
    StandIn("minimize", CopyResult());
    // Set by the test in place of the other run. It must still be true at the end, because a
    // refused run that cleared it would let a third one start over the same files.
    w.session.TinkerRunning = true;
    Run();
    EXPECT_TRUE(Logged(kTinkerBusy));
    // No arguments means that the script was not started; no Vexel.xyz means that the refusal came
    // before the input was written.
    EXPECT_FALSE(FileExists(tinker + "/args.txt"));
    EXPECT_FALSE(FileExists(tinker + "/Vexel.xyz"));
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_TRUE(w.session.TinkerRunning);
}

TEST_F(TinkerRun, WindowsModeWritesTheBatchFileAndDoesNotRunIt) {
    StandIn("minimize", CopyResult());
    w.settings.Linux = false;
    Run();
    EXPECT_FALSE(FileExists(tinker + "/args.txt"));
    ExpectModelKept();
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_NE(w.prompts.Messages()[0].find("It cannot run here"), std::string::npos);
    // The first line is empty because this folder has no drive letter. The nine extra characters
    // are two line breaks of two each, "cd " with three, and two quotes.
    EXPECT_EQ(ReadBytes(tinker + "/Vexel.bat").substr(0, 9 + tinker.size()), "\r\ncd \"" + tinker + "\"\r\n");
    // In this mode the coordinate file has CRLF endings too: 32 characters of header and the line
    // break make 34.
    EXPECT_EQ(ReadBytes(tinker + "/Vexel.xyz").substr(0, 34), "     5  *** /data/formic.pdb ***\r\n");
}

// A program name that a batch line would split is quoted; a folder or program holding what
// a batch file cannot carry is refused before any file is written.
TEST_F(TinkerRun, BatchFileQuotesThePathsAndRefusesWhatItCannotCarry) {
    // These settings are separate from those of the fixture, as the line builders need no real
    // folder. The folder is quoted as a whole, and the program name because of its blank; neither
    // blanks nor brackets count as a problem.
    Settings s;
    s.TinkerBase = "C:\\tinker (x86)\\bin";
    s.TinkerExeName = "my minimize.exe";
    EXPECT_EQ(TinkerBatchLines(s)[1], "cd \"C:\\tinker (x86)\\bin\"");
    EXPECT_EQ(TinkerBatchLines(s)[4], "\"my minimize.exe\" Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key");
    EXPECT_EQ(TinkerBatchValueProblem(s), "");

    w.settings.Linux = false;
    struct Case {
        std::string folder, exe, said;
    };
    // A percent sign starts a variable in a batch file even inside quotes, and a double quote
    // would end the quoted text early. The folder and the program are checked alike, and the
    // message says which of them it was.
    const std::vector<Case> cases = {
        {tinker + "/100%", "minimize.exe", "The TINKER folder \"" + tinker + "/100%\""},
        {tinker + "/q\"x", "minimize.exe", "The TINKER folder \"" + tinker + "/q\"x\""},
        {tinker, "mini\"mize.exe", "The TINKER program \"mini\"mize.exe\""},
        {tinker, "%COMSPEC%", "The TINKER program \"%COMSPEC%\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " " + c.exe);
        w.prompts = ScriptedPrompts{};
        // The folder has to exist, or the run might be refused for that reason instead.
        ASSERT_TRUE(ForceDirectories(c.folder));
        w.settings.TinkerBase = c.folder;
        w.settings.TinkerExeName = c.exe;
        Run();
        ASSERT_EQ(w.prompts.Messages().size(), 1u);
        EXPECT_EQ(w.prompts.Messages()[0], c.said + " cannot be written into a batch file: it holds a double quote, "
                                                    "a percent sign or a control character. Vexel.bat is not written.");
        // The coordinate and key files are checked along with the batch file, so a refusal must
        // not leave half a job behind.
        for (const char* name : {"/Vexel.bat", "/Vexel.xyz", "/Vexel.key"})
            EXPECT_FALSE(FileExists(c.folder + name)) << name;
        ExpectModelKept();
    }
}

TEST_F(TinkerRun, NothingHappensWithoutAModel) {
    StandIn("minimize", CopyResult());
    // The atom lists stay filled; a count of zero is what marks the model as empty. Run then ends
    // without even a log line, although the optimiser is in place.
    w.mol.MaxAtmNum = 0;
    Run();
    EXPECT_FALSE(FileExists(tinker + "/Vexel.xyz"));
    EXPECT_TRUE(w.log.Entries().empty());
}

}  // namespace
}  // namespace vexel
