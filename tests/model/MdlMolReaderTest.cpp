/*
 * Checks how an MDL Molfile becomes structure text and atom tables. Small helpers build a V2000
 * text in memory, and a test damages that text where it needs a bad file. The fixture passes it to
 * LoadMDLMol, and the results are read from the shared world w: HETATM and CONECT lines, counts,
 * log, prompts and caption. Failures differ in outcome: a missing file keeps the earlier model,
 * while a file of another kind or with an unreadable atom block leaves an empty one.
 */
#include <gtest/gtest.h>

#include "model/MdlMolReader.h"
#include "platform/FileIO.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/StructureFileReaderFixture.h"
#include "tests/support/DialogFilters.h"

namespace vexel::test {
namespace {

// A V2000 atom line of 69 characters.
std::string MolAtom(double x, double y, double z, const std::string& symbol) {
    // The length matters: three coordinates of 10, a blank, a symbol padded to 3 and 35 characters
    // of zeros make 30 + 1 + 3 + 35 = 69. The reader accepts an untagged file by this length, so
    // the case without a tag depends on this format string.
    return Format("%10.4f%10.4f%10.4f %-3s 0  0  0  0  0  0  0  0  0  0  0  0", x, y, z, symbol);
}
std::string MolBond(int a, int b, int type = 1) { return Format("%3d%3d%3d  0  0  0  0", a, b, type); }
std::string Counts(int atoms, int bonds, const std::string& tag = "V2000") {
    // The two counts fill columns 1 to 6 with no separator, and the tag starts in column 35. Tests
    // search for counts as text such as "  3  1", which relies on these widths.
    return Format("%3d%3d  0  0  0  0  0  0  0  0999 ", atoms, bonds) + tag;
}
// The counts come from the vector sizes, so a text built here agrees with itself; a test that
// wants a wrong count edits the returned string. An empty tail gives a file without its end line.
std::string Molfile(const std::vector<std::string>& atoms, const std::vector<std::string>& bonds,
                    const std::vector<std::string>& tail = {"M  END"}, const std::string& tag = "V2000") {
    std::vector<std::string> l = {"title", "  program", "", Counts(static_cast<int>(atoms.size()), static_cast<int>(bonds.size()), tag)};
    l.insert(l.end(), atoms.begin(), atoms.end());
    l.insert(l.end(), bonds.begin(), bonds.end());
    l.insert(l.end(), tail.begin(), tail.end());
    return Lines(l);
}
// Chloromethanol-like: C, Cl, O with a double bond between 1 and 2.
std::vector<std::string> ThreeAtoms() {
    return {MolAtom(0, 0, 0, "C"), MolAtom(1.76, 0, 0, "Cl"), MolAtom(-0.7, 1.2, 0, "O")};
}

using MdlMolfileReading = StructureFileReading;

TEST_F(MdlMolfileReading, AtomsAndBondsBecomeHetatmLinesAndConectPairs) {
    // The double bond 1 - 2 gives the same two CONECT lines as a single bond would, one from each
    // end, so its type leaves no trace in the text.
    LoadText(LoadMDLMol, "three.mol", Molfile(ThreeAtoms(), {MolBond(1, 2, 2), MolBond(1, 3)}));
    const std::vector<std::string> expected = {
        "HETATM    1  C                   0.000   0.000   0.000",
        "HETATM    2 Cl                   1.760   0.000   0.000",
        "HETATM    3  O                  -0.700   1.200   0.000",
        "CONECT    1    2", "CONECT    2    1", "CONECT    1    3", "CONECT    3    1"};
    EXPECT_EQ(Extracted(), expected);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.NumHETATM, 3);
    EXPECT_EQ(w.mol.NumATOM, 0);
    EXPECT_EQ(w.mol.NumTER, 0);
    // MaxBond is four times the atom count, 3 * 4 = 12. BondCount holds the two bonds once each,
    // although they fill four CONECT lines.
    EXPECT_EQ(w.mol.MaxBond, 12);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_EQ(w.mol.AtomSymbol[1], "Cl");
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_TRUE(w.log.Contains("---------------------New MDL Molfile-----------------------"));
    EXPECT_FALSE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    EXPECT_EQ(w.mol.PdbBuffer.Count(), 4 + 3 + 2 + 1);  // the file stays in PdbBuffer
    EXPECT_TRUE(w.session.DialogDirChanged);
    EXPECT_FALSE(w.menu.Save.Enabled);
    EXPECT_GE(w.paints, 1);  // the builder redraws
}

TEST_F(MdlMolfileReading, FileWithoutItsEndLineKeepsItsLastBond) {
    // The empty tail makes bond 1 - 3 the last line of the file. A reader that needs a line after
    // the bond block would lose it and give two CONECT lines instead of four.
    LoadText(LoadMDLMol, "noend.mol", Molfile(ThreeAtoms(), {MolBond(1, 2), MolBond(1, 3)}, {}));
    EXPECT_EQ(CountRecords("CONECT"), 4);
    EXPECT_EQ(w.mol.BondCount, 2);
}

TEST_F(MdlMolfileReading, PropertyLinesEndTheBondBlock) {
    w.menu.Verbose1.Checked = true;
    LoadText(LoadMDLMol, "charged.mol",
             Molfile(ThreeAtoms(), {MolBond(1, 2), MolBond(1, 3)}, {"M  CHG  1   3  -1", "M  END"}));
    EXPECT_EQ(CountRecords("CONECT"), 4);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_TRUE(w.log.Contains("MDL Molfile: " + w.mol.CurrentFileName));
    // The work file holds the structure text, HETATM lines first.
    TStringList saved;
    saved.LoadFromFile("MDLMOLtoPDB.pdb");
    // Three HETATM lines and two CONECT lines for each of the two bonds make 7. The count is
    // asserted because the indexing below depends on it.
    ASSERT_EQ(saved.Count(), 7);
    EXPECT_EQ(saved[0].substr(0, 6), "HETATM");
    EXPECT_EQ(saved[6], "CONECT    3    1");
}

TEST_F(MdlMolfileReading, FileIsAMolfileByItsTagOrItsAtomLineLength) {
    struct Case {
        const char* Name;
        std::string Text;
        bool Accepted;
    };
    const std::string v3000 = Lines({"title", "", "", "  0  0  0     0  0            999 V3000", "M  V30 BEGIN CTAB",
                                     "M  V30 COUNTS 1 0 0 0 0", "M  END"});
    std::string untagged = Molfile(ThreeAtoms(), {MolBond(1, 2)});
    untagged.replace(untagged.find("V2000"), 5, "     ");
    std::string lowerTag = Molfile({MolAtom(0, 0, 0, "C") + " "}, {});
    lowerTag.replace(lowerTag.find("V2000"), 5, "v2000");
    // The binary text is given its length, 14, because the constructor would otherwise stop at the
    // first zero byte. Its literal is split after \x7f because E is a hex digit and would be read
    // as part of the escape.
    const std::vector<Case> cases = {
        {"V3000 connection table", v3000, false},
        {"no tag, atom line of 69 characters", untagged, true},
        {"tag in lower case, atom line of 70 characters", lowerTag, false},
        {"empty file", "", false},
        {"two lines", "title\nprogram\n", false},
        {"binary bytes", std::string("\x7f" "ELF\x02\x01\x01\0\0\0\n\xff\xfe\n", 14), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadPreviousModel();
        const std::string before = w.mol.CaptionFileName;
        LoadText(LoadMDLMol, "kind.mol", c.Text);
        // Checked both ways, so the accepted case also fails if the log still holds the warning of
        // the case before it.
        EXPECT_EQ(w.log.Contains("Warning: Loaded file is not a MDL Molfile!"), !c.Accepted);
        if (c.Accepted) {
            EXPECT_EQ(w.mol.MaxAtmNum, 3);
        } else {
            EXPECT_EQ(w.mol.MaxAtmNum, 0);
            EXPECT_EQ(w.mol.BondCount, 0);
            EXPECT_EQ(caption, CaptionBackTo(before));
            EXPECT_EQ(w.mol.CaptionFileName, before);  // the name goes back with the caption
        }
        EXPECT_TRUE(w.session.DialogDirChanged);
    }
}

TEST_F(MdlMolfileReading, AtomBlockThatDoesNotConvertEmptiesTheModelWithAMessage) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    std::string textX = Molfile(ThreeAtoms(), {MolBond(1, 2)});
    // The search text first occurs in atom 1, and ten characters replace ten, so y and z keep
    // their columns and x alone is unreadable.
    textX.replace(textX.find("    0.0000    0.0000"), 10, "     abcde");
    std::string textCount = Molfile(ThreeAtoms(), {MolBond(1, 2)});
    textCount.replace(textCount.find("  3  1"), 3, " ?3");
    std::string tooMany = Molfile(ThreeAtoms(), {});
    tooMany.replace(tooMany.find("  3  0"), 3, "999");
    // In the last case -1234.5678 just fills the ten columns of the Molfile, but with three
    // decimals it is -1234.568, nine characters for a field of eight in the structure text. It has
    // to stay last, because the check after the loop looks for its warning in the log.
    const std::vector<Case> cases = {
        {"x that is not a number", textX},
        {"atom count that is not a number", textCount},
        {"atom count beyond the end of the file", tooMany},
        {"x too wide for the structure text", Molfile({MolAtom(-1234.5678, 0, 0, "C")}, {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadPreviousModel();
        const size_t messages = w.prompts.Messages().size();
        LoadText(LoadMDLMol, "bad.mol", c.Text);
        ASSERT_EQ(w.prompts.Messages().size(), messages + 1);
        EXPECT_EQ(w.prompts.Messages().back(), "Warning : Invalid format was found. Please check the loaded file.");
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
        EXPECT_EQ(w.mol.BondCount, 0);
        EXPECT_TRUE(w.mol.ExtractedPdb.Empty());
        EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    }
    EXPECT_TRUE(w.log.Contains(
        "Warning: Atom 1 of the MDL Molfile does not fit the structure text (coordinates from -999.999 to 9999.999)."));
}

TEST_F(MdlMolfileReading, BondToAMissingAtomIsIgnoredWithAWarning) {
    // With three atoms, 3 - 4 points past the end, 0 - 1 before the start and 2 - 2 at one atom.
    // The good bond 2 - 3 comes after them, so a bad line must be skipped without ending the
    // block.
    LoadText(LoadMDLMol, "dangling.mol",
             Molfile(ThreeAtoms(), {MolBond(1, 2), MolBond(3, 4), MolBond(0, 1), MolBond(2, 2), MolBond(2, 3)}));
    EXPECT_EQ(CountRecords("CONECT"), 4);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_TRUE(w.log.Contains("Warning: Bond 3 - 4 of the MDL Molfile names no atom pair; it is ignored."));
    EXPECT_TRUE(w.log.Contains("Warning: Bond 0 - 1 of the MDL Molfile names no atom pair; it is ignored."));
    EXPECT_TRUE(w.log.Contains("Warning: Bond 2 - 2 of the MDL Molfile names no atom pair; it is ignored."));
}

TEST_F(MdlMolfileReading, ZeroAtomsGiveAnEmptyModel) {
    LoadPreviousModel();
    LoadText(LoadMDLMol, "none.mol", Molfile({}, {}));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
}

TEST_F(MdlMolfileReading, MissingFileKeepsTheModel) {
    LoadPreviousModel();
    const std::string before = w.mol.CaptionFileName;
    Load(LoadMDLMol, TempDir() + "/absent.mol");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : New MDL Molfile"));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(caption, CaptionBackTo(before));
    EXPECT_EQ(w.mol.CaptionFileName, before);
}

TEST_F(MdlMolfileReading, TerRecordsOfAnEarlierProteinAreDropped) {
    // The TER takes serial 3, the oxygen's number in the Molfile loaded next, so an entry left in
    // TerSerial would name a real atom of the new molecule.
    LoadPdbText(w, Lines({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0),
                          Ter(3, "GLY", 'A', 1)}));
    ASSERT_FALSE(w.mol.TerSerial.empty());
    LoadText(LoadMDLMol, "three.mol", Molfile(ThreeAtoms(), {MolBond(1, 2)}));
    EXPECT_TRUE(w.mol.TerSerial.empty());
    EXPECT_TRUE(w.mol.TerBondIndex.empty());
}

TEST_F(MdlMolfileReading, CancelledDialogReadsNothing) {
    // Both flags start as true to show what a cancelled dialog does to them: Save is disabled,
    // while DialogDirChanged stays set.
    w.session.DialogDirChanged = true;
    w.menu.Save.Enabled = true;
    w.prompts.AnswerOpen("");
    ModelContext ctx = w.Context();
    LoadNewMDLMOLFilemol1Click(ctx);
    ASSERT_EQ(w.prompts.History().size(), 1u);
    const FileDialogOptions& o = w.prompts.History()[0].Options;
    EXPECT_EQ(o.Title, "Load new MDL Molfile");
    EXPECT_EQ(o.InitialDir, ProgramDir() + "MDL_Mol");
    EXPECT_EQ(SelectedFilterEntry(o), "MDL Molfile ( *.mol )|*.mol;*.MOL");
    EXPECT_EQ(w.mol.CurrentFileName, "");
    EXPECT_TRUE(w.log.Entries().empty());
    EXPECT_TRUE(w.session.DialogDirChanged);
    EXPECT_FALSE(w.menu.Save.Enabled);

    // The next dialog, after a load of this format, starts in ProgramDir again; a fresh one in ".".
    w.session.DialogDirChanged = false;
    w.prompts.AnswerOpen("");
    LoadNewMDLMOLFilemol1Click(ctx);
    EXPECT_EQ(w.prompts.History()[1].Options.InitialDir, "./MDL_Mol");
}

// Generated with Open Babel 3.1.1: obabel pept.pdb -omol -O pept.mol (pept.pdb of the shared
// PDB entries); its counts line "107112" has no blank between the two counts.
TEST_F(MdlMolfileReading, OwnMolfileOfAPeptideKeepsItsFixedColumns) {
    Load(LoadMDLMol, OwnFixture("model/pept.mol"));
    // Split at blanks, "107112" would be one number. Fields of three columns give 107 atoms and
    // 112 bonds, hence 224 CONECT lines.
    EXPECT_EQ(w.mol.MaxAtmNum, 107);
    EXPECT_EQ(CountRecords("CONECT"), 2 * 112);
    EXPECT_EQ(w.mol.BondCount, 112);
    EXPECT_EQ(w.mol.AtomSymbol[0], "N");
    EXPECT_DOUBLE_EQ(w.mol.AtomX[0], 4.868);
    EXPECT_DOUBLE_EQ(w.mol.AtomZ[0], 25.188);
}

TEST_F(MdlMolfileReading, RealMolfileAndSdFile) {
    struct Case {
        const char* File;
        int Atoms, Bonds;
    };
    for (const Case c : {Case{"structures/small01.mol", 36, 37}, Case{"structures/ligs3d.sdf", 36, 39}}) {
        SCOPED_TRACE(c.File);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.File);
        Load(LoadMDLMol, path);
        EXPECT_EQ(w.mol.MaxAtmNum, c.Atoms);
        EXPECT_EQ(CountRecords("CONECT"), 2 * c.Bonds);  // the SD file: its first molecule only
        EXPECT_EQ(w.mol.BondCount, c.Bonds);
    }
}

TEST_F(MdlMolfileReading, Small01MolCoordinatesAndSymbols) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "structures/small01.mol");
    Load(LoadMDLMol, path);
    // An assertion, because the lines below index the text and the symbols. AtomSymbol counts from
    // 0, so index 14 is atom 15.
    ASSERT_EQ(w.mol.MaxAtmNum, 36);
    EXPECT_EQ(w.mol.ExtractedPdb[0], "HETATM    1  C                  -3.624  -0.539  -0.684");
    EXPECT_EQ(w.mol.AtomSymbol[14], "O");
    EXPECT_EQ(w.mol.AtomSymbol[15], "H");
}

}  // namespace
}  // namespace vexel::test
