/*
 * Drives the symmetrizer through a real child process and checks what goes in, what comes back and
 * how the session reacts. The fixture redirects VEXEL_HOME to a private folder, loads a slightly
 * distorted water, and can put a shell script named java first on PATH. That script records its
 * working folder and arguments in java-call.txt, then answers in the form the given arguments ask
 * for, so a test can compare the call and the parsed result separately. The remaining tests cover
 * line tidying and input formatting without a process, and one run under a real JVM where a
 * development kit is installed.
 */
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "edit/Symmetrizer.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "tests/edit/EditWorld.h"

namespace vexel::test {
namespace {

// A stand-in for the Java runtime: it notes its folder and arguments, checks that its input is
// there, and answers as the symmetrizer does - the tidy-worthy XYZ file of the menu run, the
// report on standard output of the window's run.
const char* const kStandIn = R"(#!/bin/sh
{ pwd -P; for a in "$@"; do printf '%s\n' "$a"; done; } > java-call.txt
if [ "$3" = "-o" ]; then
  [ -f Vexel.xyz ] || exit 7
  printf '3\n*symmetric water\n' > Vexel_sym.xyz
  printf 'O\t0.0000000000 0.0000000000 0.1200000000\n' >> Vexel_sym.xyz
  printf 'H\t0.7600000000 0.0000000000 -0.4700000000*\n' >> Vexel_sym.xyz
  printf 'H\t-0.7600000000 0.0000000000 -0.4700000000\n' >> Vexel_sym.xyz
  exit 0
fi
[ -f Vexel_sym.xyz ] || exit 7
printf 'Symmetrizer 1.0\nPoint Group Found:\n\n(C2v)\n\n{C2v}\nElements\nname axis deviation\n'
printf ' C2* z 0.0012\n ***************************\n s*\n sv1: y 0.0030\n\n junk: a b\n'
exit "${STANDIN_EXIT:-0}"
)";

// The coordinates are deliberately a little off C2v and differ from the script's reply. An oxygen
// x of 0.01 therefore means the original model is still loaded, and 0.0 means the result has
// replaced it.
std::vector<std::string> Water() {
    return {Hetatm(1, " O", "HOH", 'A', 1, 0.01, -0.01, 0.12), Hetatm(2, " H", "HOH", 'A', 1, 0.761, 0.002, -0.47),
            Hetatm(3, " H", "HOH", 'A', 1, -0.758, 0, -0.471), Conect({1, 2, 3}), Conect({2, 1}), Conect({3, 1})};
}

class SymmetrizerTest : public InOwnFolder {
protected:
    EditWorld w;
    // PATH and VEXEL_HOME belong to the whole process, so their values are kept here for TearDown
    // to put back. home ends in a slash because file names are appended to it directly; bin does
    // not.
    std::string oldPath, oldHome, home, bin;

    // The base SetUp has to run first, since home and bin are built from the current folder.
    void SetUp() override {
        InOwnFolder::SetUp();
        oldPath = getenv("PATH") ? getenv("PATH") : "";
        oldHome = getenv("VEXEL_HOME") ? getenv("VEXEL_HOME") : "";
        home = GetCurrentDir() + "/home/";
        bin = GetCurrentDir() + "/bin";
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(bin);
        setenv("VEXEL_HOME", home.c_str(), 1);
        w.Load(Water(), "water.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
    }
    void TearDown() override {
        setenv("PATH", oldPath.c_str(), 1);
        setenv("VEXEL_HOME", oldHome.c_str(), 1);
        InOwnFolder::TearDown();
    }
    // Putting bin in front of the old PATH makes this java win over an installed one. The file
    // also needs its execute bit, or it could not be started as a program.
    void InstallStandIn() {
        const std::string java = bin + "/java";
        WriteTempFile(java, kStandIn);
        ::chmod(java.c_str(), 0755);
        setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
    }
    // The first entry is the working folder of the process, followed by one entry per argument, so
    // an argument containing spaces stays whole.
    std::vector<std::string> Call() const {
        TStringList call;
        call.LoadFromFile(home + "java-call.txt");
        return call.Lines();
    }
    ModelContext Ctx() { return w.ModelWorld::Context(); }
    int Logged(const std::string& line) const { return CountLog(w.log, line); }
};

TEST_F(SymmetrizerTest, TheMenuRunPassesItsArgumentsAndLoadsTheTidiedResultNextToTheInput) {
    InstallStandIn();
    // The run has to replace this leftover, because its text would fail the line count and
    // coordinate checks below.
    WriteTempFile(home + "Vexel_sym.xyz", "stale output of an earlier run\n");
    w.session.SymmetrizerTolerance = 1.0;
    ModelContext ctx = Ctx();
    int pumps = 0;
    // The callback is handed in to run during the wait, which is why it expects the running flag
    // to be set; the flag must be cleared again once the call returns.
    ImposePointGroupSymmetry(ctx, [&] {
        ++pumps;
        EXPECT_TRUE(w.session.SymmetrizerRunning);
    });
    // pwd prints no trailing slash, so it is stripped from home. The tolerance 1.0 is passed in
    // its short form, "1".
    EXPECT_EQ(Call(), (std::vector<std::string>{ExcludeTrailingPathDelimiter(home), "-jar", "symmetrizer.jar", "-o",
                                               "Vexel_sym.xyz", "-t", "1", "Vexel.xyz"}));
    EXPECT_FALSE(w.session.SymmetrizerRunning);
    EXPECT_EQ(Logged("*** Symmetrizer has started ***"), 1);
    const std::string result = GetCurrentDir() + "/water_sym.xyz";
    EXPECT_EQ(w.mol.CurrentFileName, result);
    TStringList tidied;
    tidied.LoadFromFile(result);
    ASSERT_EQ(tidied.Count(), 5);
    // The script wrote "*symmetric water": the star goes and, as there is no tab, three spaces are
    // put in front. In the hydrogen line the tab turns into three spaces and the trailing star is
    // dropped.
    EXPECT_EQ(tidied[1], "   symmetric water");
    EXPECT_EQ(tidied[3], "H   0.7600000000 0.0000000000 -0.4700000000");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.AtomX[0], 0.0);
    EXPECT_EQ(w.mol.AtomZ[1], -0.47);
    // The input held the model's atoms in the fixed layout.
    TStringList input;
    input.LoadFromFile(home + "Vexel.xyz");
    EXPECT_EQ(input[0], "O       0.0100000000    -0.0100000000     0.1200000000");
}

TEST_F(SymmetrizerTest, NoJavaLeavesTheModelWithTheFailureLines) {
    setenv("PATH", (GetCurrentDir() + "/nowhere").c_str(), 1);
    // This leftover holds three readable atoms, so loading it by mistake would change the model.
    // It must be deleted even though no program starts.
    WriteTempFile(home + "Vexel_sym.xyz", "O 9 9 9\nH 9 9 8\nH 9 8 9\n");  // an earlier run's output
    ModelContext ctx = Ctx();
    ImposePointGroupSymmetry(ctx, {});
    EXPECT_EQ(w.mol.CurrentFileName, GetCurrentDir() + "/water.pdb");
    EXPECT_EQ(w.mol.AtomX[0], 0.01);
    EXPECT_EQ(Logged("**** Symmetrizer : FAILED ****"), 1);
    EXPECT_EQ(Logged("Please try to install Java Runtime Environment (JRE)"), 1);
    EXPECT_EQ(w.prompts.Messages(),
              (std::vector<std::string>{"**** Symmetrizer : FAILED ****\r\nPlease try to install Java Runtime "
                                        "Environment (JRE)\r\nto the drive where Vexel.exe installed."}));
    EXPECT_FALSE(FileExists(home + "Vexel_sym.xyz"));
    EXPECT_FALSE(FileExists(GetCurrentDir() + "/water_sym.xyz"));
}

TEST_F(SymmetrizerTest, ASecondRunIsRefusedWhileOneRuns) {
    InstallStandIn();
    w.session.SymmetrizerRunning = true;
    ModelContext ctx = Ctx();
    ImposePointGroupSymmetry(ctx, {});
    // The script writes java-call.txt before anything else, so its absence shows that no process
    // was started.
    EXPECT_FALSE(FileExists(home + "java-call.txt"));
    EXPECT_EQ(Logged("### The symmetrizer is still running: wait until it has finished. ###"), 1);
}

TEST_F(SymmetrizerTest, TheWindowRunParsesThePointGroupAndTheElements) {
    InstallStandIn();
    w.session.SymmetrizerTolerance = 0.001;
    ModelContext ctx = Ctx();
    SymmetrizerElements e;
    // The script exits with 7 and prints nothing unless Vexel_sym.xyz exists. The test does not
    // create that file, so a parsed report also shows that the run supplied it.
    ASSERT_TRUE(RunSymmetrizerForElements(ctx, {}, e));
    EXPECT_EQ(Call(), (std::vector<std::string>{ExcludeTrailingPathDelimiter(home), "-jar", "symmetrizer.jar", "-t",
                                               "0.001", "Vexel_sym.xyz"}));
    EXPECT_EQ(Logged("*** Symmetrizer has started. ***"), 1);
    EXPECT_EQ(Logged("*** Parsing Symmetrizer Output"), 1);
    EXPECT_TRUE(e.PointGroupFound);
    EXPECT_EQ(e.PointGroup, "C2v");
    // Names lose their trailing star or colon, and the third word is the deviation: " C2* z
    // 0.0012" gives C2 and 0.0012. The "junk:" line has three words too, but it follows a blank
    // line and adds no element.
    EXPECT_EQ(e.PG, (std::vector<std::string>{"C2", "sv1"}));  // the short line " s*" is skipped
    EXPECT_EQ(e.error, (std::vector<std::string>{"0.0012", "0.0030"}));
    TStringList tokens;
    tokens.LoadFromFile(home + "Sim_TokenList.txt");
    EXPECT_EQ(tokens.Count(), 3);
    EXPECT_TRUE(FileExists(home + "Sim_PointGroup.txt"));
    // A failed run still parses what it wrote.
    setenv("STANDIN_EXIT", "3", 1);
    SymmetrizerElements f;
    EXPECT_TRUE(RunSymmetrizerForElements(ctx, {}, f));
    unsetenv("STANDIN_EXIT");
    EXPECT_EQ(Logged("**** Symmetrizer : FAILED ****"), 1);
    EXPECT_EQ(f.PG.size(), 2u);
}

TEST(SymmetrizerLines, TidyingAndInput) {
    EXPECT_EQ(TidySymmetrizerLine("C\t1 2 3"), "C   1 2 3");
    // Only the first tab and the first star are changed; later ones stay.
    EXPECT_EQ(TidySymmetrizerLine("C\t1\t2 3**"), "C   1\t2 3*");
    EXPECT_EQ(TidySymmetrizerLine("12"), "   12");
    EXPECT_EQ(TidySymmetrizerLine("*a*b"), "   a*b");
    Molecule mol;
    mol.MaxAtmNum = 2;
    mol.AtomSymbol = {"C", "Du"};
    mol.AtomX = {1.234, 0};
    mol.AtomY = {0, 0};
    mol.AtomZ = {0, 0};
    mol.InputX = {1.23456789012, 5};
    mol.InputY = mol.InputZ = {0, 0};
    // InputX is already filled but HasInputCoords is still false, so the model's 1.234 is written.
    // Once the flag is set, 1.23456789012 is used instead and cut to ten decimals.
    EXPECT_EQ(SymmetrizerInputLines(mol)[0], "C       1.2340000000     0.0000000000     0.0000000000");
    mol.HasInputCoords = true;
    const TStringList lines = SymmetrizerInputLines(mol);
    EXPECT_EQ(lines[0], "C       1.2345678901     0.0000000000     0.0000000000");
    EXPECT_EQ(lines[1], "Du      5.0000000000     0.0000000000     0.0000000000");
}

// The symmetrizer as a real jar under a real JVM, where the machine has one.
TEST_F(SymmetrizerTest, AStandInJarUnderARealJvm) {
    if (!ProgramAvailable("javac") || !ProgramAvailable("jar") || !ProgramAvailable("java"))
        GTEST_SKIP() << "no Java development kit on this machine";
    // The JVM consumes "-jar symmetrizer.jar", so main sees five arguments. It writes to a
    // relative path, so the result lands in the right place only if the process runs in home.
    WriteTempFile("Main.java", R"(import java.nio.file.*;
public class Main {
  public static void main(String[] a) throws Exception {
    if (a.length != 5 || !a[0].equals("-o") || !a[2].equals("-t")) System.exit(9);
    Files.write(Paths.get(a[1]), ("3\n*from java\nO\t0 0 0.12\nH\t0.76 0 -0.47\nH\t-0.76 0 -0.47\n").getBytes());
  }
})");
    ProcessOptions javac{"javac", {"Main.java"}, GetCurrentDir(), "", "", false, {}};
    ASSERT_EQ(RunProcess(javac).ExitCode, 0);
    // The "e" in cfe names Main as the entry point, without which java -jar could not start the
    // archive.
    ProcessOptions jar{"jar", {"cfe", home + "symmetrizer.jar", "Main", "Main.class"}, GetCurrentDir(), "", "", false, {}};
    ASSERT_EQ(RunProcess(jar).ExitCode, 0);
    EXPECT_TRUE(SymmetrizerPresent());
    ModelContext ctx = Ctx();
    ImposePointGroupSymmetry(ctx, {});
    EXPECT_EQ(w.mol.CurrentFileName, GetCurrentDir() + "/water_sym.xyz");
    EXPECT_EQ(w.mol.AtomX[0], 0.0);
}

}  // namespace
}  // namespace vexel::test
