/*
 * Builds Tripos Mol2 texts in memory, loads them and checks the model, the structure text, the
 * log, the prompts and the caption that result. Mol2Atom and Mol2Bond format single lines,
 * Mol2Text wraps them into a whole molecule, and Methanol is a sample that several tests copy and
 * then spoil in one place. The element rule is also tested alone, by calling Mol2AtomElement
 * without a model. The fixture's w lives through a whole test, so looping tests load a former
 * model again or compare with a count taken before the load. The last tests read stored files
 * instead of built text.
 */
#include <gtest/gtest.h>

#include "model/TriposMol2Reader.h"
#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/StructureFileReaderFixture.h"
#include "tests/support/DialogFilters.h"

namespace vexel::test {
namespace {

// An ATOM line of nine fields.
std::string Mol2Atom(int id, const std::string& name, double x, double y, double z, const std::string& type) {
    // A number too wide for its ten columns pushes the rest to the right instead of being cut:
    // 123456.0 becomes the eleven characters 123456.0000. The padding of the name and of y still
    // keeps it a field of its own, which the case of the too wide x relies on.
    return Format("%7d %-8s%10.4f%10.4f%10.4f %-8s 1  UNL1  0.0000", id, name, x, y, z, type);
}
std::string Mol2Bond(int id, int a, int b, const std::string& type = "1") { return Format("%6d%6d%6d %s", id, a, b, type); }

// The counts line is taken from the two vectors, so it agrees with the atoms and bonds as long as
// BondSection is true. With false, both the marker and the bond lines are left out, while the
// counts line still gives the size of Bonds.
struct Mol2Text {
    std::vector<std::string> Atoms, Bonds;
    bool BondSection = true;
    std::string Text() const {
        std::vector<std::string> l = {"@<TRIPOS>MOLECULE", "test", Format(" %d %d 0 0 0", static_cast<int>(Atoms.size()),
                                                                           static_cast<int>(Bonds.size())),
                                      "SMALL", "NO_CHARGES", "", "@<TRIPOS>ATOM"};
        l.insert(l.end(), Atoms.begin(), Atoms.end());
        if (BondSection) {
            l.push_back("@<TRIPOS>BOND");
            l.insert(l.end(), Bonds.begin(), Bonds.end());
        }
        // A further section closes the text, so the reader has to stop at the next marker. Its
        // data line would otherwise be taken for one more bond, or for an atom when there is no
        // BOND section.
        l.push_back("@<TRIPOS>SUBSTRUCTURE");
        l.push_back("     1 UNL1        1 TEMP              0 ****  ****    0 ROOT");
        return Lines(l);
    }
};

// Holds three atoms only. The bond types ar and 2 leave no trace in the expected text: either bond
// becomes one CONECT line in each direction, whatever its type.
Mol2Text Methanol() {
    return {{Mol2Atom(1, "C1", 0, 0, 0, "C.3"), Mol2Atom(2, "O1", 1.43, 0, 0, "O.3"),
             Mol2Atom(3, "H1", -0.36, 1.03, 0, "H")},
            {Mol2Bond(1, 1, 2, "ar"), Mol2Bond(2, 1, 3, "2")}};
}

using TriposMol2Reading = StructureFileReading;

TEST_F(TriposMol2Reading, AtomsAndBondsBecomeHetatmLinesAndConectPairs) {
    LoadText(LoadTriposMol2, "methanol.mol2", Methanol().Text());
    const std::vector<std::string> expected = {
        "HETATM    1  C                   0.000   0.000   0.000",
        "HETATM    2  O                   1.430   0.000   0.000",
        "HETATM    3  H                  -0.360   1.030   0.000",
        "CONECT    1    2", "CONECT    2    1", "CONECT    1    3", "CONECT    3    1"};
    EXPECT_EQ(Extracted(), expected);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.NumHETATM, 3);
    EXPECT_EQ(w.mol.MaxBond, 12);
    // Four CONECT lines make two bonds, because each bond is written from both of its ends.
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_TRUE(w.log.Contains("---------------------New Tripos Mol2 File-----------------------"));
    EXPECT_TRUE(w.session.DialogDirChanged);
    EXPECT_FALSE(w.menu.Save.Enabled);
    // Blank lines do not go into PdbBuffer.
    for (const std::string& l : w.mol.PdbBuffer) EXPECT_FALSE(l.empty());
}

TEST(TriposMol2Element, AtomTypeNamesTheElementBeforeTheAtomName) {
    struct Case {
        const char* Name;
        const char* Type;
        const char* Element;
    };
    // The part of the type before the dot decides, so O.co2 gives O and Du.C gives Du, and BR is
    // brought to the spelling Br. When the name has to decide, its number is dropped: H12 gives H
    // and Cl2 gives Cl, but C0 stays C0.
    const std::vector<Case> cases = {
        {"CA", "C.3", "C"},   {"SG", "S.3", "S"},    {"OD1", "O.co2", "O"}, {"Cl1", "Cl", "Cl"}, {"BR1", "BR", "Br"},
        {"FE1", "Fe", "Fe"},  {"X1", "Du", "Du"},    {"C5", "Du.C", "Du"},  {"HA", "H", "H"},
        // Types that name no element leave the name's rule.
        {"CA", "Any", "CA"},  {"LP1", "LP", "LP"},   {"C1", "", "C"},       {"H12", "", "H"}, {"N", "", "N"},
        {"Cl2", "", "Cl"},    {"CA", "", "CA"},      {"C0", "", "C0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + c.Type);
        EXPECT_EQ(Mol2AtomElement(c.Name, c.Type), c.Element);
    }
}

// Ligand tools write force-field types (GAFF) in lower case; read as element symbols they would
// make calcium, osmium and holmium of an aromatic carbon, an ether oxygen and a hydroxyl H.
TEST(TriposMol2Element, LowercaseForceFieldTypesTakeTheNameRule) {
    struct Case {
        const char* Name;
        const char* Type;
        const char* Element;
    };
    // The capital first letter makes the difference: du leaves C12 to its name and gives C, while
    // Du in the test above gives the element Du. Read as symbols, ne, cd, cs and pb would be neon,
    // cadmium, caesium and lead.
    const std::vector<Case> cases = {
        {"C1", "ca", "C"},  {"O2", "os", "O"},  {"H3", "ho", "H"}, {"N4", "ne", "N"}, {"C5", "cd", "C"},
        {"N6", "na", "N"},  {"N7", "nb", "N"},  {"C8", "cs", "C"}, {"P9", "pb", "P"}, {"H10", "hc", "H"},
        {"C11", "c3", "C"}, {"Cl1", "cl", "Cl"}, {"Br", "br", "Br"}, {"C12", "du", "C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + c.Type);
        EXPECT_EQ(Mol2AtomElement(c.Name, c.Type), c.Element);
    }
}

// Takes the name rule through a whole load. The types ca on C1 and na on N1 would turn into
// calcium and sodium if the loader took them for symbols.
TEST_F(TriposMol2Reading, GaffTypedLigandGetsTheElementsOfItsAtomNames) {
    Mol2Text t;
    t.Atoms = {Mol2Atom(1, "C1", 0, 0, 0, "ca"), Mol2Atom(2, "O1", 1.36, 0, 0, "oh"),
               Mol2Atom(3, "H1", 1.7, 0.9, 0, "ho"), Mol2Atom(4, "N1", -1.4, 0, 0, "na")};
    t.Bonds = {Mol2Bond(1, 1, 2), Mol2Bond(2, 2, 3), Mol2Bond(3, 1, 4)};
    LoadText(LoadTriposMol2, "gaff.mol2", t.Text());
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"C", "O", "H", "N"}));
}

TEST_F(TriposMol2Reading, EachAtomLineIsReadByItsOwnFields) {
    Mol2Text t;
    // Four shapes in one file: five fields without a type, where N1 gives N by its name; six
    // fields; ten fields; and tabs in place of blanks. A reader bound to fixed columns, or to the
    // field count of the first line, would fail on this mixture.
    t.Atoms = {"1 N1 1.0 2.0 3.0", "2 CA 4.0 5.0 6.0 C.3", Mol2Atom(3, "C", 7, 8, 9, "C.2") + " BACKBONE",
               "4\tO\t10.0\t11.0\t12.0\tO.2\t1\tUNL1\t-0.5"};
    LoadText(LoadTriposMol2, "mixed.mol2", t.Text());
    ASSERT_EQ(w.mol.MaxAtmNum, 4);
    const std::vector<std::string> expected = {
        "HETATM    1  N                   1.000   2.000   3.000",
        "HETATM    2  C                   4.000   5.000   6.000",
        "HETATM    3  C                   7.000   8.000   9.000",
        "HETATM    4  O                  10.000  11.000  12.000"};
    EXPECT_EQ(Extracted(), expected);
}

TEST_F(TriposMol2Reading, FileWithoutBondSectionGivesAtomsWithoutBonds) {
    struct Case {
        const char* Name;
        Mol2Text Text;
    };
    // The last value in the braces is BondSection: false writes no marker, true with no bonds
    // writes a marker with nothing below it. The paired atoms lie 5 apart, too far for a bond to
    // be completed by distance.
    const std::vector<Case> cases = {
        {"a sodium ion", {{Mol2Atom(1, "NA", 0, 0, 0, "Na")}, {}, false}},
        {"two atoms far apart", {{Mol2Atom(1, "C1", 0, 0, 0, "C.3"), Mol2Atom(2, "C2", 5, 0, 0, "C.3")}, {}, false}},
        {"an empty BOND section", {{Mol2Atom(1, "C1", 0, 0, 0, "C.3"), Mol2Atom(2, "C2", 5, 0, 0, "C.3")}, {}, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadText(LoadTriposMol2, "nobonds.mol2", c.Text.Text());
        EXPECT_EQ(w.mol.MaxAtmNum, static_cast<int>(c.Text.Atoms.size()));
        EXPECT_EQ(CountRecords("CONECT"), 0);
        EXPECT_EQ(w.mol.BondCount, 0);
        EXPECT_TRUE(w.prompts.Messages().empty());
    }
    // The model is that of the last case here, so C also shows that the sodium of the first case
    // was replaced.
    EXPECT_EQ(w.mol.AtomSymbol[0], "C");
}

TEST_F(TriposMol2Reading, BondsNameAtomsByTheirIds) {
    Mol2Text t;
    t.Atoms = {Mol2Atom(10, "C1", 0, 0, 0, "C.3"), Mol2Atom(20, "O1", 1.43, 0, 0, "O.3"),
               Mol2Atom(30, "C2", -1.5, 0, 0, "C.3")};
    // The ids 10, 20 and 30 stand for the atoms 1, 2 and 3, so bond 30 - 10 gives the pairs 3 1
    // and 1 3. Id 99 belongs to no atom and 30 - 30 joins an atom to itself; both are logged and
    // skipped without ending the load.
    t.Bonds = {Mol2Bond(1, 10, 20), Mol2Bond(2, 30, 10), Mol2Bond(3, 20, 99), Mol2Bond(4, 30, 30)};
    LoadText(LoadTriposMol2, "ids.mol2", t.Text());
    // Skips the three HETATM lines, which come before the CONECT lines.
    const std::vector<std::string> conect(w.mol.ExtractedPdb.begin() + 3, w.mol.ExtractedPdb.end());
    const std::vector<std::string> expected = {"CONECT    1    2", "CONECT    2    1", "CONECT    3    1",
                                               "CONECT    1    3"};
    EXPECT_EQ(conect, expected);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_TRUE(w.log.Contains("Warning: Bond 20 - 99 of the Tripos Mol2 File names no atom pair; it is ignored."));
    EXPECT_TRUE(w.log.Contains("Warning: Bond 30 - 30 of the Tripos Mol2 File names no atom pair; it is ignored."));
}

TEST_F(TriposMol2Reading, OnlyTheFirstMoleculeIsRead) {
    Mol2Text first;
    first.Atoms = {Mol2Atom(1, "C1", 0, 0, 0, "C.3"), Mol2Atom(2, "C2", 1.5, 0, 0, "C.3")};
    // Without its own BOND section the first molecule is open to a mix-up: the bond 1 - 2 of the
    // second one would fit its ids too, and a reader that ran on would write a CONECT line for it.
    first.BondSection = false;
    // The second molecule's BOND section is not the first one's.
    LoadText(LoadTriposMol2, "two.mol2", first.Text() + Methanol().Text());
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(CountRecords("CONECT"), 0);
}

TEST_F(TriposMol2Reading, FileWithoutMoleculeMarkerIsRejected) {
    struct Case {
        const char* Name;
        std::string Text;
    };
    std::string lower = Methanol().Text();
    lower.replace(lower.find("@<TRIPOS>MOLECULE"), 17, "@<tripos>molecule");
    std::string indented = Methanol().Text();
    indented.replace(indented.find("@<TRIPOS>MOLECULE"), 17, " @<TRIPOS>MOLECULE");
    // The length 16 is passed because the bytes include zeros; built from the plain literal, the
    // string would end after its eighth byte.
    const std::vector<Case> cases = {
        {"marker in lower case", lower},
        {"marker not in column 1", indented},
        {"empty file", ""},
        {"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a loaded model, so the zero counts below show that the refused
        // file emptied it and not that nothing was there before.
        LoadPreviousModel();
        const std::string before = w.mol.CaptionFileName;
        LoadText(LoadTriposMol2, "kind.mol2", c.Text);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Tripos Mol2 File!"));
        EXPECT_EQ(w.mol.MaxAtmNum, 0);
        EXPECT_EQ(w.mol.BondCount, 0);
        // The caption returns to the former file's name although the atoms of that file are gone.
        EXPECT_EQ(caption, CaptionBackTo(before));
    }
}

// A line that does not convert ends the conversion with the message; the lines written before
// it stay, so a bad BOND line keeps every atom and the bonds before it.
TEST_F(TriposMol2Reading, LineThatDoesNotConvertEndsTheConversionAndKeepsWhatWasWritten) {
    struct Case {
        const char* Name;
        Mol2Text Text;
        std::string BadLine;
        int Atoms;
        std::vector<std::string> Conect;
    };
    Mol2Text textX = Methanol();
    textX.Atoms[1] = "2 O1 abc 0.0 0.0 O.3";
    Mol2Text shortLine = Methanol();
    shortLine.Atoms[2] = "3 H1 0.0 1.0";
    Mol2Text bondId = Methanol();
    bondId.Bonds[1] = "2 1 three 1";
    Mol2Text shortBond = Methanol();
    shortBond.Bonds[0] = "1 1";
    Mol2Text wide = Methanol();
    wide.Atoms[0] = Mol2Atom(1, "C1", 123456.0, 0, 0, "C.3");
    // The expected atom count follows from the place of the bad line: a bad Atoms[1] keeps one
    // atom, a bad Atoms[2] keeps two. A bad Bonds[1] keeps all three atoms and the two CONECT
    // lines of the bond before it, whereas a bad Bonds[0] leaves no bond.
    const std::vector<Case> cases = {
        {"x that is not a number", textX, textX.Atoms[1], 1, {}},
        {"ATOM line of four fields", shortLine, shortLine.Atoms[2], 2, {}},
        {"atom id of a bond that is not a number", bondId, bondId.Bonds[1], 3, {"CONECT    1    2", "CONECT    2    1"}},
        {"BOND line of two fields", shortBond, shortBond.Bonds[0], 3, {}},
        {"x too wide for the structure text", wide, wide.Atoms[0], 0, {}},
    };
    w.settings.AllowedIsolatedAtoms = 100;  // no bonds completed by distance
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadPreviousModel();
        // Messages pile up over the cases, so the check is for exactly one more than before this
        // load.
        const size_t messages = w.prompts.Messages().size();
        LoadText(LoadTriposMol2, "bad.mol2", c.Text.Text());
        ASSERT_EQ(w.prompts.Messages().size(), messages + 1);
        EXPECT_EQ(w.prompts.Messages().back(), "Warning : Invalid format was found. Please check the loaded file.");
        // The log quotes the line without its outer blanks. Mol2Atom aligns the id to the right,
        // so the line of the wide case begins with blanks and has to be trimmed to match.
        EXPECT_TRUE(w.log.Contains("Warning: The conversion of the Tripos Mol2 File ended at a line that does not "
                                   "convert: " + Trim(c.BadLine)));
        EXPECT_EQ(w.mol.MaxAtmNum, c.Atoms);
        EXPECT_EQ(w.mol.NumHETATM, c.Atoms);
        EXPECT_EQ(CountRecords("HETATM"), c.Atoms);
        const std::vector<std::string> extracted = Extracted();
        EXPECT_EQ(std::vector<std::string>(extracted.begin() + c.Atoms, extracted.end()), c.Conect);
        // Two CONECT lines stand for one bond. The division holds only while no bonds are
        // completed by distance, which the setting before the loop sees to.
        EXPECT_EQ(w.mol.BondCount, static_cast<int>(c.Conect.size() / 2));
        // With no atom kept there may be no element 0 to look at, so that case checks the log
        // instead.
        if (c.Atoms > 0) {
            EXPECT_EQ(w.mol.AtomSymbol[0], "C");
            EXPECT_DOUBLE_EQ(w.mol.AtomX[0], 0.0);
        } else {
            EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
        }
    }
    // Belongs to the wide case: 123456 lies above 9999.999, the largest value that three decimals
    // leave room for in the eight columns of a HETATM coordinate.
    EXPECT_TRUE(w.log.Contains("Warning: Atom 1 of the Tripos Mol2 File does not fit the structure text (at most "
                               "99999 atoms, coordinates from -999.999 to 9999.999)."));
}

TEST_F(TriposMol2Reading, FileWithoutAtomSectionHasNoAtom) {
    LoadPreviousModel();
    w.mol.HasInputCoords = true;  // as after a CIF file
    // The molecule marker is present, so the file passes as Mol2 and ends with the message about
    // no atom, not with the warning about the wrong kind of file.
    LoadText(LoadTriposMol2, "empty.mol2", Lines({"@<TRIPOS>MOLECULE", "nothing", " 0 0 0 0 0", "SMALL"}));
    EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom."));
    // The flag set above has to be cleared by the load, or it would outlive the model it was set
    // for.
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
}

TEST_F(TriposMol2Reading, MissingFileKeepsTheModel) {
    LoadPreviousModel();
    const std::string before = w.mol.CaptionFileName;
    Load(LoadTriposMol2, TempDir() + "/absent.mol2");
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : New Tripos Mol2 File"));
    // A file that cannot be found leaves the three atoms of the former model in place, unlike a
    // file of the wrong kind, which empties it.
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(caption, CaptionBackTo(before));
}

TEST_F(TriposMol2Reading, VerboseModeSavesTheStructureText) {
    w.menu.Verbose1.Checked = true;
    LoadText(LoadTriposMol2, "methanol.mol2", Methanol().Text());
    EXPECT_TRUE(w.log.Contains("Tripos Mol2 File: " + w.mol.CurrentFileName));
    TStringList saved;
    saved.LoadFromFile("TriposMol2toPDB.pdb");
    // Seven lines are three HETATM and four CONECT lines, so index 3 is the first CONECT line.
    ASSERT_EQ(saved.Count(), 7);
    EXPECT_EQ(saved[0].substr(0, 6), "HETATM");
    EXPECT_EQ(saved[3], "CONECT    1    2");
}

TEST_F(TriposMol2Reading, DialogAsksInTheFormatsFolder) {
    w.prompts.AnswerOpen("");
    ModelContext ctx = w.Context();
    LoadNewTriposMol2Filemol21Click(ctx);
    // The options can be read only after the click has asked for a file; at(0) throws if no dialog
    // was shown, so the test fails there instead of reading past the end.
    const FileDialogOptions& o = w.prompts.History().at(0).Options;
    EXPECT_EQ(o.Title, "Load new Tripos Mol2 file");
    EXPECT_EQ(o.InitialDir, "./Tripos_Mol2");
    EXPECT_EQ(SelectedFilterEntry(o), "Tripos Mol2 files ( *.mol2 )|*.mol2;*.MOL2");
    EXPECT_TRUE(w.session.DialogDirChanged);
    EXPECT_TRUE(w.log.Entries().empty());
}

// Generated with Open Babel 3.1.1: obabel pept.pdb -omol2 -O pept.mol2 (pept.pdb of the shared
// PDB entries). Its atom names are PDB names ("CA", "SG"); the types give the elements.
TEST_F(TriposMol2Reading, OwnPeptideTakesItsElementsFromTheAtomTypes) {
    Load(LoadTriposMol2, OwnFixture("model/pept.mol2"));
    ASSERT_EQ(w.mol.MaxAtmNum, 107);
    EXPECT_EQ(w.mol.BondCount, 112);
    // By its name alone this atom would get CA, as the element table above shows for an empty
    // type.
    EXPECT_EQ(w.mol.AtomSymbol[1], "C");   // CA, C.3
    EXPECT_EQ(w.mol.AtomSymbol[11], "S");  // SG, S.3
    EXPECT_DOUBLE_EQ(w.mol.AtomX[0], 4.868);
}

// Generated with Open Babel 3.1.1: obabel -:"c1ccccc1O" --gen3d -omol2 -O phenol.mol2. Its
// comment line is empty.
TEST_F(TriposMol2Reading, OwnPhenol) {
    Load(LoadTriposMol2, OwnFixture("model/phenol.mol2"));
    // Phenol is C6H6O, thirteen atoms. Its thirteen bonds are six in the ring, five from carbon to
    // hydrogen, one from carbon to oxygen and one from oxygen to hydrogen.
    EXPECT_EQ(w.mol.MaxAtmNum, 13);
    EXPECT_EQ(w.mol.BondCount, 13);
    EXPECT_EQ(w.mol.AtomSymbol[6], "O");
}

TEST_F(TriposMol2Reading, RealFileOfSeveralMoleculesGivesItsFirst) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "structures/small03.mol2");
    Load(LoadTriposMol2, path);
    // Stops the test on a wrong count, because the lines below index up to the tenth atom.
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_EQ(w.mol.BondCount, 9);
    EXPECT_EQ(w.mol.ExtractedPdb[0], "HETATM    1  C                  -1.623   1.696   8.843");
    EXPECT_EQ(w.mol.AtomSymbol[7], "N");
    EXPECT_EQ(w.mol.AtomSymbol[9], "O");
}

}  // namespace
}  // namespace vexel::test
