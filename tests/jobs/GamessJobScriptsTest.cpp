// The job files of the four script sets: their lines, their line ends, and the values a shell
// reads back from them.
#include "jobs/GamessJobScripts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/support/TestData.h"

namespace vexel::test {
namespace {

// Builds a complete set of values for one script set, so a test changes just the fields it is
// about. DirectoryExists stays unset, and the expected lines then contain the mkdir for the result
// folder.
GamessScriptValues Values(GamessScriptSet set) {
    GamessScriptValues v;
    v.Set = set;
    v.BaseName = "dvb";
    v.UnixFolder = "/home/u/gamess";
    v.WinFolder = "C:\\gamess";
    v.ExeName = IsFireflySet(set) ? "firefly" : "gamess.00.exe";
    v.ExeVer = "00";
    v.Cpus = 4;
    v.ProgramVersion = "Vexel 27.6.1.64";
    return v;
}

// Returns the lines of the first file with that name. ADD_FAILURE marks the test as failed without
// stopping it, because gtest's ASSERT macros cannot be used in a function that returns a value.
// Callers that index into the result therefore check its size first.
std::vector<std::string> LinesOf(const std::vector<GamessScriptFile>& files, const std::string& name) {
    for (const GamessScriptFile& f : files)
        if (f.Name == name) return f.Lines.Lines();
    ADD_FAILURE() << name << " not written";
    return {};
}

// WindowsExe decides on Linux, where it turns both programs to their batch set. On a Mac the
// Firefly row stays with the shell set even with the flag on, and with neither platform flag the
// batch set is chosen although WindowsExe is false.
TEST(GamessScriptSets, AreChosenByProgramAndPlatform) {
    struct Case {
        bool Firefly, Linux, Mac, WindowsExe;
        GamessScriptSet Set;
    };
    const std::vector<Case> cases = {
        {true, true, false, false, GamessScriptSet::FireflyShell},
        {true, true, false, true, GamessScriptSet::FireflyBatch},
        {true, false, false, false, GamessScriptSet::FireflyBatch},
        {true, false, true, true, GamessScriptSet::FireflyShell},
        {false, true, false, false, GamessScriptSet::GamessUsShell},
        {false, true, false, true, GamessScriptSet::GamessUsBatch},
        {false, false, false, false, GamessScriptSet::GamessUsBatch},
        {false, false, true, false, GamessScriptSet::GamessUsShell},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseGamessScriptSet(c.Firefly, c.Linux, c.Mac, c.WindowsExe), c.Set)
            << c.Firefly << c.Linux << c.Mac << c.WindowsExe;
}

TEST(GamessScripts, GamessUsShellSetQuotesEveryValue) {
    GamessScriptValues v = Values(GamessScriptSet::GamessUsShell);
    v.SavedPointRun = true;
    Log log;
    const std::vector<GamessScriptFile> files = GamessJobScripts(v, log);
    ASSERT_EQ(files.size(), 3u);
    // Two details matter in this script. The exit status is stored right after rungms, since the
    // next command would overwrite $?, and the last line hands it on whatever the copies return.
    // In './scratch/'Vexel.* the quotes end before the star, because bash does not expand a quoted
    // pattern.
    EXPECT_EQ(LinesOf(files, "Vexel.sh"),
              (std::vector<std::string>{"#!/bin/bash", "echo Gamess job created by 'Vexel 27.6.1.64'",
                                        "cd '/home/u/gamess'", "rm -f Vexel.out_2", "rm -f './scratch/'Vexel.*",
                                        "./rungms Vexel '00' '4' >& Vexel.out", "vexel_status=$?", "mkdir -pv Vexel",
                                        "cp Vexel.inp './Vexel/dvb.inp'", "cp Vexel.out './Vexel/dvb.out'",
                                        "cp './scratch/Vexel.dat' './Vexel/dvb.dat'", "cp Vexel.out Vexel.out_2",
                                        "cp './scratch/Vexel.trj' './Vexel/dvb.trj'", "echo Job Vexel.inp finished.",
                                        "exit $vexel_status"}));
    EXPECT_EQ(LinesOf(files, "CopyVexelOut.sh"),
              (std::vector<std::string>{"#!/bin/bash", "cd '/home/u/gamess'",
                                        "cp '/home/u/gamess/Vexel.out' '/home/u/gamess/CopyVexel.out'"}));
    EXPECT_EQ(LinesOf(files, "chmod.sh"),
              (std::vector<std::string>{"#!/bin/bash", "chmod 775 '/home/u/gamess/Vexel.sh'",
                                        "chmod 775 '/home/u/gamess/CopyVexelOut.sh'"}));
    EXPECT_TRUE(log.Entries().empty());
    // A result folder that is there already, a scratch folder given as a full path.
    v.DirectoryExists = [](const std::string& dir) { return dir == "/home/u/gamess/Vexel"; };
    // Given without a slash at the end: the script has to add one, both before the Vexel.* pattern
    // and in the path of Vexel.dat.
    v.Userscr = "/scr/u";
    v.SavedPointRun = false;
    const std::vector<std::string> lines = LinesOf(GamessJobScripts(v, log), "Vexel.sh");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "mkdir -pv Vexel"), 0);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "rm -f '/scr/u/'Vexel.*"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "cp '/scr/u/Vexel.dat' './Vexel/dvb.dat'"), 1);
}

TEST(GamessScripts, FireflyShellSetsOfLinuxAndMac) {
    GamessScriptValues v = Values(GamessScriptSet::FireflyShell);
    v.SavedPointRun = true;
    v.GugaCiVectors = true;
    Log log;
    // Old result files are set aside before the run, so the PUNCH and IRCDATA copied afterwards
    // cannot be leftovers of an earlier job. CIVECTR is renamed too but is not copied to the
    // result folder.
    EXPECT_EQ(LinesOf(GamessJobScripts(v, log), "Vexel.sh"),
              (std::vector<std::string>{"#!/bin/bash", "cd '/home/u/gamess'", "rm -f Vexel.out_2", "rm -f PUNCH.OLD",
                                        "mv PUNCH PUNCH.OLD", "rm -f IRCDATA.OLD", "mv IRCDATA IRCDATA.OLD",
                                        "rm -f CIVECTR.OLD", "mv CIVECTR CIVECTR.OLD", "'./firefly' > Vexel.out",
                                        "vexel_status=$?", "mkdir -pv Vexel", "cp INPUT './Vexel/dvb.inp'",
                                        "cp Vexel.out './Vexel/dvb.out'", "cp PUNCH './Vexel/dvb.pun'",
                                        "cp Vexel.out Vexel.out_2", "cp IRCDATA './Vexel/dvb.irc'",
                                        "exit $vexel_status"}));
    // The same script set takes another form on a Mac: Firefly runs through the wine program below
    // the Unix folder, and its paths are written in full.
    v.Mac = true;
    v.SavedPointRun = false;
    const std::vector<std::string> mac = LinesOf(GamessJobScripts(v, log), "Vexel.sh");
    ASSERT_EQ(mac.size(), 11u);
    // The result folder is made before the run at position 5, whereas the Linux script makes it
    // after the program has ended.
    EXPECT_EQ(mac[2], "mkdir -pv '/home/u/gamess/Vexel'");
    EXPECT_EQ(mac[5],
              "'/home/u/gamess/WINE/bin/wine' '/home/u/gamess/firefly' -osx -r -f  -i '/home/u/gamess/input' -f -f -f "
              "-o '/home/u/gamess/Vexel.out' -t '/home/u/gamess/scr/' -np 2");
    // PUNCH is fetched from ff8.0 below the folder that the run line passes with -t, not from the
    // working folder.
    EXPECT_EQ(mac[9], "cp '/home/u/gamess/scr/ff8.0/PUNCH' '/home/u/gamess/Vexel/dvb.pun'");
}

TEST(GamessScripts, BatchSetsForAWindowsMachine) {
    GamessScriptValues v = Values(GamessScriptSet::GamessUsBatch);
    v.SavedPointRun = true;
    // These two folders are reported as present. Their mkdir lines are missing from the expected
    // script, while scr, tmp, temp, restart and auxdata are still created.
    v.DirectoryExists = [](const std::string& dir) {
        return dir == "C:\\gamess\\scratch" || dir == "C:\\gamess\\Vexel";
    };
    Log log;
    const std::vector<GamessScriptFile> files = GamessJobScripts(v, log);
    ASSERT_EQ(files.size(), 2u);
    // The drive line comes first because cd alone does not change the current drive in cmd. The
    // del has to follow the cd into scratch, or it would delete Vexel.inp in the main folder.
    // rungms.bat is started with call, since without it control would not return to the copy
    // lines.
    EXPECT_EQ(LinesOf(files, "Vexel.bat"),
              (std::vector<std::string>{"C:", "@echo off", "echo Gamess job created by Vexel 27.6.1.64",
                                        "mkdir \"C:\\gamess\\scr\"", "cd \"C:\\gamess\\scratch\"", "del Vexel.*",
                                        "mkdir \"C:\\gamess\\tmp\"", "mkdir \"C:\\gamess\\temp\"",
                                        "mkdir \"C:\\gamess\\restart\"", "mkdir \"C:\\gamess\\auxdata\"",
                                        "cd \"C:\\gamess\"", "call rungms.bat Vexel.inp 00 4 C:\\gamess\\Vexel.out",
                                        "copy Vexel.inp \"Vexel\\dvb.inp\"", "copy Vexel.out \"Vexel\\dvb.out\"",
                                        "copy restart\\Vexel.dat \"Vexel\\dvb.dat\"",
                                        "copy restart\\Vexel.trj Vexel\\dvb.trj", "echo Job Vexel.inp finished."}));
    EXPECT_EQ(LinesOf(files, "CopyVexelOut.bat"),
              (std::vector<std::string>{"C:", "cd \"C:\\gamess\"", "copy Vexel.out CopyVexel.out"}));
    EXPECT_EQ(log.Entries(), (std::vector<std::string>{"WinGamessExeVer: 00"}));

    v = Values(GamessScriptSet::FireflyBatch);
    v.ExeName = "firefly.exe";
    const std::vector<std::string> ff = LinesOf(GamessJobScripts(v, log), "Vexel.bat");
    // PUNCH.OLD is deleted before the rename, because ren refuses a target name that exists. The
    // program is an .exe here, so it needs no call.
    EXPECT_EQ(ff, (std::vector<std::string>{"C:", "cd \"C:\\gamess\"", "del PUNCH.OLD", "ren PUNCH PUNCH.OLD",
                                            "firefly.exe > Vexel.out", "mkdir \"C:\\gamess\\Vexel\"",
                                            "copy INPUT \"Vexel\\dvb.inp\"", "copy Vexel.out \"Vexel\\dvb.out\"",
                                            "copy PUNCH \"Vexel\\dvb.pun\""}));
}

// A folder, program or version that a batch line would split or read as an operator ("&",
// "(", a blank) goes in double quotes; plain values stay as they are.
TEST(GamessScripts, BatchLinesQuoteWhatABatchFileWouldSplit) {
    GamessScriptValues v = Values(GamessScriptSet::GamessUsBatch);
    v.WinFolder = "D:\\GAMESS (x86) & co";
    v.ExeVer = "2017 R1";
    v.DirectoryExists = [](const std::string&) { return true; };
    Log log;
    const std::vector<std::string> us = LinesOf(GamessJobScripts(v, log), "Vexel.bat");
    EXPECT_NE(std::find(us.begin(), us.end(), "cd \"D:\\GAMESS (x86) & co\""), us.end());
    EXPECT_NE(std::find(us.begin(), us.end(),
                        "call rungms.bat Vexel.inp \"2017 R1\" 4 \"D:\\GAMESS (x86) & co\\Vexel.out\""),
              us.end());
    EXPECT_EQ(GamessBatchValueProblem(v), "");

    v = Values(GamessScriptSet::FireflyBatch);
    v.ExeName = "fire fly&.exe";
    const std::vector<std::string> ff = LinesOf(GamessJobScripts(v, log), "Vexel.bat");
    // The closing quote has to come before the redirection; inside the quotes the > would be part
    // of the program name.
    EXPECT_NE(std::find(ff.begin(), ff.end(), "\"fire fly&.exe\" > Vexel.out"), ff.end());
}

TEST(GamessScripts, BatchValuesABatchFileCannotCarryAreNamed) {
    struct Case {
        GamessScriptSet Set;
        std::string Folder, Exe, Ver, Named;
    };
    // Double quotes do not help with the characters refused here: cmd expands % inside them as
    // well, a double quote ends them, and a line break ends the command.
    const std::vector<Case> cases = {
        {GamessScriptSet::GamessUsBatch, "C:\\g", "gamess.00.exe", "00", ""},
        {GamessScriptSet::GamessUsBatch, "C:\\100%", "gamess.00.exe", "00", "The GAMESS (US) folder \"C:\\100%\""},
        {GamessScriptSet::GamessUsBatch, "C:\\g", "gamess.\"00.exe", "00", "The GAMESS (US) program"},
        {GamessScriptSet::GamessUsBatch, "C:\\g", "gamess.00.exe", "%X%", "The GAMESS (US) version \"%X%\""},
        {GamessScriptSet::FireflyBatch, "C:\\f\nx", "firefly.exe", "%X%", "The Firefly folder"},
        {GamessScriptSet::FireflyBatch, "C:\\f", "firefly.exe", "%X%", ""},  // Firefly is given no version
        {GamessScriptSet::FireflyBatch, "C:\\f", "fire%fly.exe", "", "The Firefly program"},
        // The shell sets quote every value for bash.
        {GamessScriptSet::GamessUsShell, "C:\\100%", "a\"b", "%X%", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Folder + " " + c.Exe + " " + c.Ver);
        GamessScriptValues v = Values(c.Set);
        v.WinFolder = c.Folder;
        v.ExeName = c.Exe;
        v.ExeVer = c.Ver;
        const std::string problem = GamessBatchValueProblem(v);
        if (c.Named.empty()) {
            EXPECT_EQ(problem, "");
        } else {
            // Limiting the reverse search to position 0 makes this a test for a prefix: rfind
            // gives 0 when the message begins with Named and npos otherwise.
            EXPECT_EQ(problem.rfind(c.Named, 0), 0u) << problem;
        }
    }
}

TEST(GamessScripts, LineEndsOfTheTwoForms) {
    // The last field picks the form: true ends lines with LF and adds one empty line at the end,
    // false ends each line with CR LF and adds nothing.
    const GamessScriptFile sh{"Vexel.sh", TStringList{"#!/bin/bash", "cd '/x'"}, true};
    EXPECT_EQ(GamessScriptBytes(sh), "#!/bin/bash\ncd '/x'\n\n");
    const GamessScriptFile bat{"Vexel.bat", TStringList{"C:", "cd \"C:\\x\""}, false};
    EXPECT_EQ(GamessScriptBytes(bat), "C:\r\ncd \"C:\\x\"\r\n");
}

TEST(GamessScripts, ShellReadsEveryValueBackAsItWasGiven) {
    // The values a job script carries, each as bash sees it after the quoting.
    GamessScriptValues v = Values(GamessScriptSet::GamessUsShell);
    // The apostrophe matters here because a single-quoted bash string cannot contain one; the
    // blank and the $( ) test word splitting and command substitution.
    v.UnixFolder = "/tmp/a b/it's $(touch pwned)";
    v.ExeVer = "`touch pwned`";
    v.ProgramVersion = "x; touch pwned";
    Log log;
    const std::vector<std::string> lines = LinesOf(GamessJobScripts(v, log), "Vexel.sh");
    ASSERT_GE(lines.size(), 6u);
    // Has bash split a line without running its command: set -- makes the words the positional
    // parameters, and printf prints them one per line. A command substitution left outside single
    // quotes would still be executed and change the words. A value with a line break would come
    // back as two words.
    auto echoed = [](const std::string& line) {
        // The line's words, one per output line.
        ProcessOptions p;
        p.Program = "/bin/bash";
        p.Arguments = {"-c", "set -- " + line + "; printf '%s\\n' \"$@\""};
        p.StdoutFile = TempDir() + "/words.txt";
        EXPECT_EQ(RunProcess(p).ExitCode, 0) << line;
        TStringList words;
        words.LoadFromFile(p.StdoutFile);
        return words.Lines();
    };
    EXPECT_EQ(echoed(lines[1]),
              (std::vector<std::string>{"echo", "Gamess", "job", "created", "by", "x; touch pwned"}));
    EXPECT_EQ(echoed(lines[2]), (std::vector<std::string>{"cd", "/tmp/a b/it's $(touch pwned)"}));
    // The run line is tested without its redirection, which is no word and would make bash write a
    // Vexel.out. The check on lines[5] ties this typed text to the line that is really in the
    // script.
    EXPECT_EQ(echoed("./rungms Vexel '`touch pwned`' '4'"),
              (std::vector<std::string>{"./rungms", "Vexel", "`touch pwned`", "4"}));
    EXPECT_EQ(lines[5], "./rungms Vexel '`touch pwned`' '4' >& Vexel.out");
    EXPECT_FALSE(FileExists(TempDir() + "/pwned"));
}

}  // namespace
}  // namespace vexel::test
