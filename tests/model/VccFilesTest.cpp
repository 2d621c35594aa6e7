/*
 * Checks the Vexel Cartesian Coordinate format both ways: which texts are accepted, how they
 * become HETATM and CONECT text and a model, and whether a saved model reads back the same.
 * VccReading owns the ModelWorld and records the caption the view is given; VccWriting builds on
 * it with SaveAs, which queues the dialog's answer before it starts the save. A few tests go round
 * the load and the dialog: they fill PdbBuffer and convert it, or change the neighbour table and
 * ask for the text. Tests that save a file load a model first, since one without atoms is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "model/SaveByKind.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/CoordinateFileFixture.h"
#include "tests/support/ControlCharacterNames.h"
#include "tests/support/DialogFilters.h"

namespace vexel::test {
namespace {

class VccReading : public InOwnFolder {
protected:
    ModelWorld w;
    std::string caption;
    void SetUp() override {
        // The override replaces the base SetUp, so the base version has to be called here, or its
        // preparation would be left out.
        InOwnFolder::SetUp();
        w.view.SetCaption = [this](const std::string& c) { caption = c; };
    }
};

TEST_F(VccReading, LoadsAtomsBondsAndTenDecimals) {
    LoadVcc(w, VccFile(VccWater()));
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
    EXPECT_TRUE(w.mol.HasInputCoords);
    // InputY keeps all ten decimals, whereas the structure text below has room for three and shows
    // 0.123. HasInputCoords tells that the finer values are there.
    EXPECT_DOUBLE_EQ(w.mol.InputY[0], 0.1234567891);
    EXPECT_DOUBLE_EQ(w.mol.InputX[2], -0.2399876543);
    EXPECT_EQ(w.mol.ExtractedPdb[0], "HETATM    1  O                   0.000   0.123  -0.500");
    // The partners of one atom line share one CONECT line, and the two bonds 1 2 and 1 3 come out
    // of it.
    EXPECT_EQ(w.mol.ExtractedPdb[3], "CONECT    1    2    3");
    EXPECT_TRUE(w.log.Contains("---------------------New Vexel Cartesian Coordinate File-----------------------"));
    EXPECT_TRUE(w.menu.Save.Enabled);
}

TEST(VccAcceptance, FileShapes) {
    const std::string a = VccLine("C", 1, 0, 0, 0);
    const std::string b = VccLine("C", 2, 1.5, 0, 0);
    // An atom line has 62 characters and each partner adds seven, so eight partners make 118 and
    // nine make 125. The partners 2 to 9 do not exist in a file of one atom, yet it is accepted:
    // the check looks at the form of the line, not at whether the partners are there.
    std::string eightPartners = VccLine("S", 1, 0, 0, 0, {2, 3, 4, 5, 6, 7, 8, 9});
    std::string ninePartners = VccLine("S", 1, 0, 0, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::string noBlankAt11 = a;
    // Index 10 is column 11, counted from one.
    noBlankAt11[10] = '9';
    struct Case {
        const char* name;
        TStringList lines;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"header in capitals", {"Vexel Cartesian Coordinate : x.vcc", "2", a, b}, true},
        {"header in lower case", {"vexel cartesian coordinate", "2", a, b}, true},
        {"header without Coordinate", {"Vexel Cartesian : x.vcc", "2", a, b}, false},
        {"count with blanks around it", {"Vexel Cartesian Coordinate", "  2  ", a, b}, true},
        {"an empty line at the end", {"Vexel Cartesian Coordinate", "2", a, b, ""}, false},
        {"no blank at column 11", {"Vexel Cartesian Coordinate", "1", noBlankAt11}, false},
        {"first atom with eight partners", {"Vexel Cartesian Coordinate", "1", eightPartners}, true},
        {"first atom with nine partners", {"Vexel Cartesian Coordinate", "1", ninePartners}, false},
        {"header only", {"Vexel Cartesian Coordinate"}, false},
        {"count of 0 and no atom", {"Vexel Cartesian Coordinate", "0"}, false},
        {"empty file", {}, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(IsVccFile(k.lines), k.accepted);
    }
}

TEST_F(VccReading, CountThatIsNotANumberGivesTheMessageAndNoWarning) {
    // The second text has twenty digits, more than a 64-bit integer can hold, so it fails as a
    // number just as the word does. Both get past the check of the file kind and fail in the
    // conversion, hence a message and no warning.
    for (const char* count : {"two", "99999999999999999999"}) {
        SCOPED_TRACE(count);
        // A new world for each count keeps the message of the first case from being counted in the
        // second.
        ModelWorld fresh;
        LoadVcc(fresh, Lines({"Vexel Cartesian Coordinate : x", count, VccLine("C", 1, 0, 0, 0)}));
        ASSERT_EQ(fresh.prompts.Messages().size(), 1u);
        EXPECT_EQ(fresh.prompts.Messages()[0], "Warning : Invalid format was found. Please check the loaded file.");
        EXPECT_FALSE(fresh.log.Contains("Warning: Loaded file is not a Vexel Cartesian coordinate file!"));
        EXPECT_EQ(fresh.mol.MaxAtmNum, 0);
        EXPECT_TRUE(fresh.menu.Save.Enabled);
    }
}

TEST_F(VccReading, ShortFilesAreRejectedNotRead) {
    // A count of 0 is a readable number, so it leads to the warning about the file kind and not to
    // the message that an unreadable count gives.
    for (const char* text : {"", "Vexel Cartesian Coordinate : x\n", "Vexel Cartesian Coordinate : x\n0\n"}) {
        SCOPED_TRACE(text);
        LoadVcc(w, text);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Vexel Cartesian coordinate file!"));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
    }
}

TEST_F(VccReading, HugeCountWithFewLinesIsRejected) {
    // The count still fits a signed 32-bit integer, whose largest value is 2147483647, so it
    // converts. Only comparing it with the single atom line present can refuse it; a reader that
    // believed it would run far past the end.
    LoadVcc(w, Lines({"Vexel Cartesian Coordinate : x", "2000000000", VccLine("C", 1, 0, 0, 0)}));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Vexel Cartesian coordinate file!"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(VccReading, MissingFileKeepsTheModel) {
    LoadVcc(w, VccFile(VccWater()));
    // LoadVCC takes its path from the model, so pointing CurrentFileName at an absent file is
    // enough to start a failing load over the three atoms.
    w.mol.CurrentFileName = TempDir() + "/nowhere.vcc";
    ModelContext ctx = w.Context();
    LoadVCC(ctx);
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : New Vexel Cartesian Coordinate File"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
}

TEST_F(VccReading, DialogStartsInTheFormatFolder) {
    const std::string file = WriteTempFile("water.vcc", VccFile(VccWater()));
    w.session.DialogDirChanged = true;
    w.prompts.AnswerOpen(file);
    ModelContext ctx = w.Context();
    LoadNewVCC1Click(ctx);
    const auto& asked = w.prompts.History()[0];
    EXPECT_EQ(asked.Text, "Load new Vexel Cartesian Coordinate File");
    EXPECT_EQ(asked.Options.InitialDir, ProgramDir() + "VCC");
    EXPECT_EQ(SelectedFilterEntry(asked.Options), "Vexel Cartesian Format ( *.vcc )|*.vcc;*.VCC");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // The load sets the flag again for the next dialog.
    EXPECT_TRUE(w.session.DialogDirChanged);
}

TEST_F(VccReading, PartnerFieldsAreReformattedToFiveColumns) {
    std::string blankField = VccLine("C", 2, 1.5, 0, 0) + std::string(7, ' ');
    // Eight partners, then a ninth, 11, appended by hand. The expected CONECT line ends with 12,
    // the eighth, so what follows that field is not carried over. None of these partners exists
    // among the three atoms, and the conversion writes them all the same.
    std::string ninth = VccLine("C", 3, 3, 0, 0, {4, 5, 6, 7, 8, 9, 10, 12}) + Format("%7d", 11);
    // The conversion takes its input from PdbBuffer, so filling it directly tests that step apart
    // from the load.
    w.mol.PdbBuffer = Split(VccFile({VccLine("C", 1, 0, 0, 0), blankField, ninth}));
    ModelContext ctx = w.Context();
    ASSERT_TRUE(ConvertVCCtoPDB(ctx));
    // 62 characters: no line; 69 with a blank field: a line without partner.
    ASSERT_EQ(w.mol.ExtractedPdb.Count(), 5);
    EXPECT_EQ(w.mol.ExtractedPdb[3], "CONECT    2");
    EXPECT_EQ(w.mol.ExtractedPdb[4], "CONECT    3    4    5    6    7    8    9   10   12");
}

TEST_F(VccReading, WidePartnerIsRefused) {
    // The six digits of 123456 fit the seven columns of a partner field here, but not the five of
    // a CONECT line, where 99999 is the limit. Written anyway, they would shift the columns that
    // follow.
    w.mol.PdbBuffer = Split(VccFile({VccLine("C", 1, 0, 0, 0, {123456}), VccLine("C", 2, 1.5, 0, 0, {1})}));
    ModelContext ctx = w.Context();
    EXPECT_FALSE(ConvertVCCtoPDB(ctx));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0],
              "Warning : The partner 123456 of atom line 1 does not fit five columns. Please check the loaded file.");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(VccReading, WideSerialIsRefused) {
    LoadVcc(w, VccFile({VccLine("C", 123456, 0, 0, 0)}));
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    // The message names the atom line by its position after the count, which is 1 here although
    // the serial on it is 123456.
    EXPECT_EQ(w.prompts.Messages()[0],
              "Warning : The serial 123456 of atom line 1 does not fit five columns. Please check the loaded file.");
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
}

TEST_F(VccReading, ConversionErrorKeepsTheNewNameInTheCaption) {
    std::string bad = VccLine("C", 2, 1.5, 0, 0);
    bad.replace(30, 3, "x.y");
    LoadVcc(w, VccFile({VccLine("C", 1, 0, 0, 0), bad}), "broken.vcc");
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    // The first atom line is good, yet it does not stay: a failed conversion leaves no atoms at
    // all, unlike the Mol2 loader, which keeps those before the bad line.
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_FALSE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    EXPECT_NE(caption.find("broken.vcc"), std::string::npos);
}

TEST_F(VccReading, VerboseSavesTheStructureTextEvenAfterAnError) {
    w.menu.Verbose1.Checked = true;
    std::string bad = VccLine("C", 1, 0, 0, 0);
    bad.replace(14, 3, "abc");
    LoadVcc(w, VccFile({bad}));
    EXPECT_TRUE(w.log.Contains("Vexel Cartesian Coordinate File: " + w.mol.CurrentFileName));
    EXPECT_TRUE(FileExists("VCCtoPDB.pdb"));
    // The only atom line fails, so no structure text exists. The file is written all the same and
    // is empty.
    EXPECT_TRUE(ReadLines("VCCtoPDB.pdb").Empty());
}

// ---- Writing ----

class VccWriting : public VccReading {
protected:
    std::string SaveAs(const std::string& name) {
        const std::string target = TempDir() + "/" + name;
        // The answer has to be queued before the click, because the click asks for the target at
        // once.
        w.prompts.AnswerSave(target);
        ModelContext ctx = w.Context();
        SaveAsVCCClick(ctx);
        // The path comes back whether or not a file was written, so callers have to read the file
        // to learn if the save worked.
        return target;
    }
};

// The header names the model's file: a control character in the name becomes a blank, so the
// atom count stays the second line and the file is the one the name with blanks gives.
TEST_F(VccWriting, ControlCharactersOfTheFileNameBecomeBlanksInTheHeader) {
    LoadVcc(w, VccFile(VccWater(), "source.vcc"), "water.vcc");
    const auto saved = [&](const std::string& name) {
        // Set again before each save, so that the header is built from the name under test
        // whatever the save before it left in the model.
        w.mol.CurrentFileName = "/d/" + name;
        // An existing target would raise the question about overwriting, for which no answer is
        // queued, and its old bytes could pass for the new ones.
        std::filesystem::remove(TempDir() + "/titled.vcc");
        return ReadFileBytes(SaveAs("titled.vcc"));
    };
    for (const ControlCharacterName& c : ControlCharacterNames()) {
        SCOPED_TRACE(testing::PrintToString(c.name));
        const std::string blanked = saved(c.blanked);
        // Has to be read before the second call of saved, which removes this file and writes it
        // anew.
        const TStringList written = ReadLines(TempDir() + "/titled.vcc");
        ASSERT_GE(written.Count(), 2);
        EXPECT_EQ(written[0], "Vexel Cartesian Coordinate : /d/" + c.blanked);
        EXPECT_EQ(written[1], "3");
        EXPECT_EQ(saved(c.name), blanked);
    }
}

TEST_F(VccWriting, RoundTripIsExactToTenDecimals) {
    LoadVcc(w, VccFile(VccWater(), "source.vcc"), "water.vcc");
    const std::string source = w.mol.CurrentFileName;
    // Copies are needed, since the load further down replaces the model's own vectors.
    const std::vector<double> x = w.mol.InputX, y = w.mol.InputY, z = w.mol.InputZ;
    const std::string target = SaveAs("copy.vcc");
    const TStringList written = ReadLines(target);
    // The header keeps only the last 45 characters of the path: one of 60 loses its first 15. The
    // temporary folder's length varies, so both outcomes have to be allowed for.
    const std::string shortSource = source.size() > 45 ? source.substr(source.size() - 45) : source;
    EXPECT_EQ(written[0], "Vexel Cartesian Coordinate : " + shortSource);
    EXPECT_EQ(written[1], "3");
    EXPECT_EQ(written[2], VccWater()[0]);
    EXPECT_EQ(w.prompts.History()[0].Text, "Save As Vexel Cartesian Coordinate");
    EXPECT_EQ(SelectedFilterEntry(w.prompts.History()[0].Options), "Vexel cartesian coordinate ( *.vcc )|*.vcc");
    EXPECT_EQ(w.prompts.History()[0].Options.FileName, "water");
    LoadVcc(w, ReadFileBytes(target), "again.vcc");
    // Exact comparison is right here: the same ten decimals are parsed both times and give the
    // same doubles.
    EXPECT_EQ(w.mol.InputX, x);
    EXPECT_EQ(w.mol.InputY, y);
    EXPECT_EQ(w.mol.InputZ, z);
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}, {1, 3}}));
}

TEST_F(VccWriting, DummyAtomsAreWrittenAndReadBack) {
    w.settings.AllowedIsolatedAtoms = 100;
    LoadPdbText(w, Lines({Atom(1, " N", "ALA", 'A', 1, 1, 2, 3), Atom(2, " CA", "ALA", 'A', 1, 2.458, 2, 3),
                          Ter(3, "ALA", 'A', 1), Hetatm(4, " O", "HOH", 'W', 1, -5, -6, -7), Conect({1, 2}),
                          Conect({2, 1})}));
    // The TER line takes up serial 3 and counts as an atom, so three real atoms make four.
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    const std::string target = SaveAs("chain.vcc");
    const TStringList written = ReadLines(target);
    ASSERT_EQ(written.Count(), 6);
    // Two lines of heading come first, so index 4 is the third atom. It is written as Du at the
    // origin; leaving it out would move the oxygen from serial 4 to 3.
    EXPECT_EQ(written[4], VccLine("Du", 3, 0, 0, 0));
    LoadVcc(w, ReadFileBytes(target), "chain2.vcc");
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(w.mol.AtomSymbol[2], "Du");
    EXPECT_EQ(w.mol.AtomX[3], -5);
    EXPECT_EQ(Bonds(w.mol), (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST_F(VccWriting, FirstAtomWithEightPartnersReadsBack) {
    std::vector<std::string> atoms = {VccLine("C", 1, 0, 0, 0, {2, 3, 4, 5, 6, 7, 8, 9})};
    const double d = 1.6;
    const double at[8][3] = {{d, 0, 0},  {-d, 0, 0}, {0, d, 0},       {0, -d, 0},
                             {0, 0, d},  {0, 0, -d}, {1.1, 1.1, 0.3}, {-1.1, -1.1, 0.3}};
    // Serials run from 2 to 9 and each F names atom 1 in return. A bond named from both ends still
    // counts once, so BondCount is 8, not 16.
    for (int i = 0; i < 8; ++i) atoms.push_back(VccLine("F", i + 2, at[i][0], at[i][1], at[i][2], {1}));
    LoadVcc(w, VccFile(atoms));
    ASSERT_EQ(w.mol.MaxAtmNum, 9);
    EXPECT_EQ(w.mol.BondCount, 8);
    const std::string target = SaveAs("eight.vcc");
    LoadVcc(w, ReadFileBytes(target), "eight2.vcc");
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
    EXPECT_EQ(w.mol.BondCount, 8);
}

TEST_F(VccWriting, SerialOutsideTheModelHasNoColumn) {
    LoadVcc(w, VccFile(VccWater()));
    // A neighbour table whose serials leave 1 to MaxAtmNum, as no build leaves it.
    w.mol.ConRec[0][1] = 77;
    w.mol.ConRec[2][0] = 99;
    TStringList lines;
    std::string refusal;
    ASSERT_TRUE(MakeVccText(w.Context(), "x", lines, refusal));
    ASSERT_EQ(lines.Count(), 5);
    // Atom 1 keeps partner 2 and loses 77. The line of atom 2 names no partner, although atom 1 is
    // bonded to it: the bond already stands on the line of atom 1.
    EXPECT_EQ(lines[2], VccLine("O", 1, 0.0000000001, 0.1234567891, -0.5, {2}));
    EXPECT_EQ(lines[3], VccLine("H", 2, 0.9570000001, 0, 0));
}

TEST_F(VccWriting, DeclinedOverwriteKeepsTheCurrentFile) {
    LoadVcc(w, VccFile(VccWater()), "water.vcc");
    const std::string current = w.mol.CurrentFileName;
    const std::string protectedFile = WriteTempFile("keep.vcc", "precious\n");
    w.prompts.AnswerSave(protectedFile);
    // Answers the question about overwriting, which comes up because the target already exists.
    w.prompts.AnswerNo();
    ModelContext ctx = w.Context();
    SaveAsVCCClick(ctx);
    // The name must stay as it was, or the model would claim to come from a file that it was never
    // saved to.
    EXPECT_EQ(w.mol.CurrentFileName, current);
    EXPECT_EQ(ReadFileBytes(protectedFile), "precious\n");
}

TEST_F(VccWriting, EmptyModelIsRefused) {
    TStringList lines;
    std::string refusal;
    // No load has been made, so the model has no atoms. The reader would turn away a file with a
    // count of 0 as well.
    EXPECT_FALSE(MakeVccText(w.Context(), "x", lines, refusal));
    EXPECT_EQ(refusal, "There is no atom to save.");
}

TEST_F(VccWriting, LongElementTextIsRefused) {
    LoadVcc(w, VccFile(VccWater()));
    // Four letters, one more than the element columns hold. Index 0 is the atom that the message
    // calls #1.
    w.mol.AtomSymbol[0] = "Abcd";
    ModelContext ctx = w.Context();
    SaveAsVCCClick(ctx);
    ASSERT_EQ(w.prompts.History().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0],
              "The element \"Abcd\" of atom #1 does not fit the three columns of a Vexel Cartesian Coordinate file.");
}

TEST_F(VccWriting, RealProteinReadsBackWithEveryAtomAndBond) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "pdb/1tii.pdb");
    // The limit lies above any atom count of such a file, so no bonds are completed by distance
    // and the two bond lists hold what was read.
    w.settings.AllowedIsolatedAtoms = 1 << 30;
    LoadPdbFile(w, path);
    // Without this check two empty models would compare as equal and the test would pass on
    // nothing.
    ASSERT_GT(w.mol.MaxAtmNum, 5000);
    const std::vector<std::string> symbols = w.mol.AtomSymbol;
    const std::vector<double> x = w.mol.AtomX, y = w.mol.AtomY, z = w.mol.AtomZ;
    const auto bonds = Bonds(w.mol);
    const std::string target = SaveAs("1tii.vcc");
    LoadVcc(w, ReadFileBytes(target), "1tii-again.vcc");
    EXPECT_EQ(w.mol.AtomSymbol, symbols);
    // The three decimals of a PDB coordinate fit into the ten written here, so the values come
    // back exactly and need no tolerance.
    EXPECT_EQ(w.mol.AtomX, x);
    EXPECT_EQ(w.mol.AtomY, y);
    EXPECT_EQ(w.mol.AtomZ, z);
    EXPECT_EQ(Bonds(w.mol), bonds);
}

}  // namespace
}  // namespace vexel::test
