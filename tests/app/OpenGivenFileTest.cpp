/*
 * Checks what happens to a file handed over by a drop or on the command line, depending on its
 * extension. A known kind replaces the loaded model; an unknown kind leaves it alone and logs a
 * line naming the menu items that read such files. UnknownKindLine builds that line, and returns
 * an empty string for a known kind. The fixture first loads a two-atom model, so a changed atom
 * count shows whether a file was opened.
 */
#include "app/OpenGivenFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <string>
#include <vector>

#include "platform/Paths.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// The CONECT records name the bond from both ends, which gives the kept model a bond that the drop
// test can look for afterwards.
std::string TwoAtomPdb() {
    return Lines({Hetatm(1, " O  ", "HOH", 'A', 1, 0, 0, 0), Hetatm(2, " H  ", "HOH", 'A', 1, 0.96, 0, 0),
                  Conect({1, 2}), Conect({2, 1})});
}

class OpenGivenFile : public InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        LoadPdbText(w, TwoAtomPdb(), "kept.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 2);
    }
    ModelWorld w;
};

TEST(UnknownKindLines, NameTheFileAndTheMenuItemsThatReadItsKind) {
    struct Case {
        const char* Path;
        const char* Line;  // "" for a kind the open-by-kind table takes
    };
    // Extensions match in small letters or in full capitals, not in mixed case: .XYZ is taken,
    // while model.Pdb is refused even though .pdb is known.
    const std::vector<Case> cases = {
        {"/d/a.pdb", ""},
        {"/d/a.XYZ", ""},
        {"/d/dvb_sp.inp",
         "Warning: /d/dvb_sp.inp is not opened: files of its kind are read by File > Load New GAMESS > Input ( *.inp "
         ") for Cartesian Coordinates"},
        {"/d/model.Pdb",
         "Warning: /d/model.Pdb is not opened: files of its kind are read by File > Load New PDB File ( *.pdb )"},
        {"/d/run.irc",
         "Warning: /d/run.irc is not opened: files of its kind are read by File > Load New GAMESS > Firefly IRC ( "
         "*.irc) and Gamess IRC (*.trj )"},
        {"/d/notes.txt",
         "Warning: /d/notes.txt is not opened: no reader takes \".txt\" files (a file given this way opens by its "
         "extension: .pdb .ent .out .log .mol .mol2 .cc1 .cc2 .xyz .cif .vcc, or their capitals)"},
        {"/d/README",
         "Warning: /d/README is not opened: no reader takes files without an extension (a file given this way opens "
         "by its extension: .pdb .ent .out .log .mol .mol2 .cc1 .cc2 .xyz .cif .vcc, or their capitals)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(UnknownKindLine(c.Path), c.Line);
    }
    // Two menu items read .pun files, so their names are looked for one by one; the first is
    // followed by a semicolon that parts it from the next.
    const std::string pun = UnknownKindLine("/d/x.pun");
    EXPECT_NE(pun.find("File > Load New GAMESS > Punch ( *.pun/*.dat ) for Normal Mode Vibration; "), std::string::npos);
    EXPECT_NE(pun.find("Get $VEC group ( MO coefficients ) from Gamess Punch ( *.pun/*.dat )"), std::string::npos);
}

TEST_F(OpenGivenFile, ADroppedFileOfUnknownKindKeepsTheModelAndSaysWhatReadsIt) {
    const std::string folder = GetCurrentDir();
    std::filesystem::create_directories(folder + "/elsewhere");
    const std::string path = WriteTempFile("elsewhere/dvb_sp.inp", " $CONTRL RUNTYP=ENERGY $END\n");
    // Entries may be in the log already, so the new lines are counted from here.
    const size_t before = w.log.Entries().size();
    ModelContext ctx = w.Context();
    OpenDroppedFiles(ctx, {path});
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_GT(w.mol.BondCount, 0);
    // The dropped file lies in another folder, and refusing it must not move the current folder
    // there.
    EXPECT_EQ(GetCurrentDir(), folder);
    const std::vector<std::string>& lines = w.log.Entries();
    // A refused drop adds exactly three lines: a rule of 85 dashes, the path and the warning.
    // ASSERT stops the test before the indexing below can run past the end.
    ASSERT_EQ(lines.size(), before + 3);
    EXPECT_EQ(lines[before], std::string(85, '-'));
    EXPECT_EQ(lines[before + 1], path);
    EXPECT_EQ(lines[before + 2], UnknownKindLine(path));
}

TEST_F(OpenGivenFile, ADroppedFileOfKnownKindIsOpened) {
    const std::string path = WriteTempFile("one.pdb", Lines({Hetatm(1, " C  ", "LIG", 'A', 1)}));
    ModelContext ctx = w.Context();
    OpenDroppedFiles(ctx, {path});
    EXPECT_EQ(w.mol.MaxAtmNum, 1);
    EXPECT_EQ(w.mol.CurrentFileName, path);
}

TEST_F(OpenGivenFile, ACommandLineFileOfUnknownKindIsReportedAndReturned) {
    const std::string path = WriteTempFile("dvb_sp.inp", " $CONTRL RUNTYP=ENERGY $END\n");
    ModelContext ctx = w.Context();
    const std::string line = OpenCommandLineFile(ctx, path);
    EXPECT_EQ(line, UnknownKindLine(path));
    // An empty string means the file was opened, so a refusal must return some text.
    EXPECT_FALSE(line.empty());
    EXPECT_TRUE(w.log.Contains(line));
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    // The same context is used after the refusal, and the one-atom file now replaces the kept
    // model.
    EXPECT_EQ(OpenCommandLineFile(ctx, WriteTempFile("one.pdb", Lines({Hetatm(1, " C  ", "LIG", 'A', 1)}))), "");
    EXPECT_EQ(w.mol.MaxAtmNum, 1);
}

}  // namespace
}  // namespace vexel::test
