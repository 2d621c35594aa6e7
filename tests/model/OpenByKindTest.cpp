/*
 * Checks how a file is matched to its reader. The extension gives the kind; for calculation
 * outputs the head of the file then names the program, and for XYZ the last line tells two layouts
 * apart. The plain functions are tested first, then the routes that use them: dropped files, the
 * command line and SelectLoadEngine. Output readers are callbacks in the session, so the tests
 * count calls instead of running real ones. A file of unknown kind ends differently by route: a
 * drop empties the model, the command line leaves it alone.
 */
#include <gtest/gtest.h>

#include "model/OpenByKind.h"
#include "platform/Paths.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

TEST(OpenByKindExtensions, OnlyTheTableSpellingsAreKnown) {
    // Spellings wholly in lower or upper case are known, mixed ones such as .Pdb are not, so the
    // match is not simply case-insensitive.
    const std::vector<std::pair<std::string, FileKind>> cases = {
        {".pdb", FileKind::Pdb},        {".ENT", FileKind::Pdb},   {".Pdb", FileKind::Unknown},
        {".out", FileKind::Out},        {".LOG", FileKind::Log},   {".mol", FileKind::MdlMol},
        {".MOL2", FileKind::TriposMol2}, {".cc1", FileKind::CC12}, {".CC2", FileKind::CC12},
        {".xyz", FileKind::Xyz},        {".cif", FileKind::Cif},   {".VCC", FileKind::Vcc},
        {".txt", FileKind::Unknown},    {"", FileKind::Unknown},
    };
    for (const auto& [ext, kind] : cases) {
        SCOPED_TRACE(ext);
        EXPECT_EQ(KindOfExtension(ext), kind);
    }
}

TEST(OpenByKindContent, FirstLineThatNamesAProgramDecides) {
    struct Case {
        const char* Name;
        std::vector<std::string> Lines;
        bool Out;
        OutputProgram Program;
    };
    std::vector<std::string> late(40, "nothing");
    late[35] = "GAMESS";
    const std::vector<Case> cases = {
        {"GAMESS in lower case", {"banner", "  gamess version 2017"}, false, OutputProgram::Gamess},
        {"both names in one line", {"Gaussian and GAMESS"}, true, OutputProgram::Gamess},
        {"first line decides", {"Entering Gaussian System", "GAMESS"}, true, OutputProgram::Gaussian},
        {"MOPAC in an .out", {"MOPAC2016"}, true, OutputProgram::Mopac},
        {"MOPAC in a .log", {"MOPAC2016"}, false, OutputProgram::None},
        {"beyond line 31", late, true, OutputProgram::None},
        {"file shorter than 31 lines", {"a", "b"}, true, OutputProgram::None},
        {"empty file", {}, false, OutputProgram::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList lines;
        for (const auto& l : c.Lines) lines.Add(l);
        EXPECT_EQ(ProgramNamedInOutput(lines, c.Out), c.Program);
    }
}

TEST(OpenByKindContent, XyzSecondFieldWithADotIsFreeFormat) {
    // "C 0.000 ..." has 0.000 as its second field, while "3 C ..." has C. In the last case the tab
    // does not separate fields, so the second one is 2, without a dot.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"C 0.000 1.000 2.000", true},      {"  O   1.5 2 3  ", true},   {"3 C 1.000 2.000 3.000 1 2", false},
        {"", false},                        {"C", false},                {"C\t1.0 2", false},
    };
    for (const auto& [line, free] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(IsFreeFormatXyz(line), free);
    }
}

class OpenByKind : public InOwnFolder {
protected:
    ModelWorld w;
};

TEST_F(OpenByKind, DroppedPdbOpensAndRedraws) {
    const std::string path = WriteTempFile("drop.pdb", Lines(Water()));
    const int before = w.paints;
    ModelContext ctx = w.Context();
    // Of two dropped files the first is opened, as the three atoms and the file name show. The
    // current folder moves to that file's folder.
    WMDropFiles(ctx, {path, WriteTempFile("second.pdb", "HETATM")});
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.CurrentFileName, path);
    EXPECT_TRUE(w.log.Contains(std::string(85, '-')));
    EXPECT_TRUE(w.log.Contains(path));
    EXPECT_GT(w.paints, before);
    EXPECT_EQ(GetCurrentDir() + "/", ExtractFilePath(path));
}

TEST_F(OpenByKind, DroppedUnknownFileEmptiesTheModel) {
    LoadPdbText(w, Lines(Water()));
    const size_t lines = w.log.Entries().size();
    ModelContext ctx = w.Context();
    WMDropFiles(ctx, {WriteTempFile("notes.txt", "hello\n")});
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
    EXPECT_EQ(w.log.Entries().size(), lines + 2);  // the separator and the file name only
}

TEST_F(OpenByKind, CommandLineIgnoresUnknownAndMixedCaseExtensions) {
    LoadPdbText(w, Lines(Water()));
    ModelContext ctx = w.Context();
    CommandLineWakeUp(ctx, WriteTempFile("model.Pdb", Lines(Water())));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // Taken after the first call, so the comparison covers the .txt file alone: it adds no log
    // line, where dropping such a file adds two.
    const size_t lines = w.log.Entries().size();
    CommandLineWakeUp(ctx, WriteTempFile("notes.txt", "x"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.log.Entries().size(), lines);
}

TEST_F(OpenByKind, OutputsGoToTheirReader) {
    int gamess = 0, gaussian = 0;
    w.session.LoadGAMESS = [&] { ++gamess; };
    ModelContext ctx = w.Context();
    // CurrentFileName has to be set before SelectLoadEngine, which is given the extension alone
    // and finds the file by this name.
    w.mol.CurrentFileName = WriteTempFile("run.log", "short\n  GAMESS VERSION\n");
    SelectLoadEngine(ctx, ".log");
    EXPECT_EQ(gamess, 1);
    // Without its reader (start-up gives every one) a Gaussian output is passed over quietly.
    w.mol.CurrentFileName = WriteTempFile("g.out", "Entering Gaussian System\n");
    size_t lines = w.log.Entries().size();
    SelectLoadEngine(ctx, ".out");
    EXPECT_EQ(w.log.Entries().size(), lines);
    w.session.LoadGaussian = [&] { ++gaussian; };
    SelectLoadEngine(ctx, ".out");
    EXPECT_EQ(gaussian, 1);
    EXPECT_EQ(gamess, 1);
    lines = w.log.Entries().size();
    w.mol.CurrentFileName = WriteTempFile("none.out", "a\nb\nc\n");
    ASSERT_NO_THROW(SelectLoadEngine(ctx, ".out"));
    EXPECT_EQ(w.log.Entries().size(), lines);
}

// The content test reads only the head of an output: its first 31 lines, however long they are
// and whatever ends them, decide; the reader chosen is the only one run.
TEST_F(OpenByKind, TheHeadOfAnOutputChoosesItsReader) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Ext;
        int Gamess, Gaussian, Mopac;
    };
    std::string longFirst(200000, 'x');  // longer than one read of the head
    std::string thirty;
    for (int i = 0; i < 30; ++i) thirty += "line\r\n";
    const std::vector<Case> cases = {
        {"name after a long first line", longFirst + "\n GAMESS VERSION = 30 SEP 2017\n", ".out", 1, 0, 0},
        {"name on line 31", thirty + " Gaussian, Inc.\r\n" + std::string(100000, 'y') + "\n", ".out", 0, 1, 0},
        {"name on line 32", thirty + "more\r\n GAMESS\r\n", ".out", 0, 0, 0},
        {"lone CR line ends", "one\rtwo\r MOPAC2016\r", ".out", 0, 0, 1},
        {"byte-order mark and CR LF", "\xEF\xBB\xBF\r\n Entering Gaussian System\r\n", ".log", 0, 1, 0},
        {"MOPAC in a .log", " MOPAC2016\n", ".log", 0, 0, 0},
        {"later lines never looked at", thirty + "line 31\r\n" + std::string(3000000, 'z') + " GAMESS\n", ".log", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh world for each case keeps log, buffer and callbacks apart. The three counters
        // together show that no second reader ran.
        ModelWorld world;
        int gamess = 0, gaussian = 0, mopac = 0;
        world.session.LoadGAMESS = [&] { ++gamess; };
        world.session.LoadGaussian = [&] { ++gaussian; };
        world.session.LoadMopacOptimizedGeometry = [&] { ++mopac; };
        ModelContext ctx = world.Context();
        world.mol.CurrentFileName = WriteTempFile(std::string("head") + c.Ext, c.Text);
        SelectLoadEngine(ctx, c.Ext);
        EXPECT_EQ(gamess, c.Gamess);
        EXPECT_EQ(gaussian, c.Gaussian);
        EXPECT_EQ(mopac, c.Mopac);
        EXPECT_LE(world.mol.FileBuffer.Count(), 31);
    }
    // A file that cannot be read says so and runs no reader.
    int any = 0;
    w.session.LoadGAMESS = [&] { ++any; };
    ModelContext ctx = w.Context();
    w.mol.CurrentFileName = TempDir() + "/missing.out";
    SelectLoadEngine(ctx, ".out");
    EXPECT_EQ(any, 0);
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : " + w.mol.CurrentFileName));
}

TEST_F(OpenByKind, XyzIsTestedByItsLastLine) {
    struct Case {
        const char* Name;
        std::string Text;
        bool CommandLine;
        std::vector<std::string> Log;
    };
    // The second field of the last line decides: 0.000 in the first case, O in the second. A line
    // of one blank has no such field, so the third file is taken for Tinker although its atom line
    // is in free format. The command line adds an empty log entry after the message.
    const std::vector<Case> cases = {
        {"free format", "1\nwater\nO 0.000 0.000 0.000\n", false, {"Loading XYZ file is a free format XYZ"}},
        {"Tinker from the command line", "1 water\n1 O 0.0 0.0 0.0 1\n", true, {"Loading XYZ file is a Tinker XYZ", ""}},
        {"ends with a blank line", "1\nwater\nO 0.0 0.0 0.0\n \n", false, {"Loading XYZ file is a Tinker XYZ"}},
        {"no lines", "", false, {"Warning: Loaded XYZ file is empty."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelWorld world;
        ModelContext ctx = world.Context();
        const std::string path = WriteTempFile("m.xyz", c.Text);
        if (c.CommandLine) {
            CommandLineWakeUp(ctx, path);
        } else {
            world.mol.CurrentFileName = path;
            SelectLoadEngine(ctx, ".xyz");
        }
        // The expected lines are compared from the first entry on; further entries may follow
        // them.
        ASSERT_GE(world.log.Entries().size(), c.Log.size());
        for (size_t i = 0; i < c.Log.size(); ++i) EXPECT_EQ(world.log.Entries()[i], c.Log[i]);
    }
}

TEST_F(OpenByKind, MultiFileWindowDisablesItsItem) {
    int shown = 0;
    // The window is opened through a session callback, so the test can count the calls without
    // showing one.
    w.session.ShowForm89 = [&] { ++shown; };
    ModelContext ctx = w.Context();
    LoadNewinMultiFileDragandDropMode1Click(ctx);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(w.menu.LoadNewinMultiFileDragandDropMode1.Enabled);
}

}  // namespace
}  // namespace vexel::test
