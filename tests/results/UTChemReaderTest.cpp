/*
 * Loads small atom files through the UTChem reader and checks what is left in the model, session
 * flags, menu, log and prompts. Read is the usual road: it writes the text to a file, puts the
 * path in mol.CurrentFileName, where the loader finds it, and runs LoadUTChemAtomFile on a context
 * made from the ResultsWorld. Tests of refused input load a good file first in the same world, so
 * that there is a model to keep. The last test sets the path by hand, and then goes through the
 * menu command with a scripted dialog answer.
 */
#include "results/UTChemReader.h"

#include <gtest/gtest.h>

#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

const char* const kUTChemRefused = "Warning: Loaded file is not an UTChem ( *.atom ) file!";
const char* const kUnitsBox =
    "This is an UTChem *.atom file. Please check the units of the geometry,\n"
    "since there is no information about units in the UTChem *.atom file.";

// Six fields a line: symbol, a number, x, y, z and a last number. The O-H distances come to about
// 0.969 and H-H to about 1.526, which is why two bonds are expected. The text ends in a newline,
// so a closing line can be appended directly.
const std::string kAtoms =
    "O   8.0   0.000000000   0.000000000   0.119262000   15.99491\n"
    "H   1.0   0.000000000   0.763239000  -0.477047000    1.00783\n"
    "H   1.0   0.000000000  -0.763239000  -0.477047000    1.00783\n";

void Read(ResultsWorld& w, const std::string& name, const std::string& text) {
    w.mol.CurrentFileName = test::WriteTempFile(name, text);
    ResultsContext rc = w.Rc();
    LoadUTChemAtomFile(rc);
}

class UTChemReading : public test::InOwnFolder {};

TEST_F(UTChemReading, FullatomFileGivesItsAtomsAsWritten) {
    ResultsWorld w;
    // The first and last lines do not have six fields, yet they neither become atoms nor cause a
    // refusal in a .fullatom file.
    Read(w, "water.fullatom", " 3 atoms\n" + kAtoms + " # end of geometry\n");
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.BondCount, 2);
    EXPECT_TRUE(w.prompts.Messages().empty());
    EXPECT_TRUE(w.session.FromUTChemOutput);
    // The unrounded coordinates are looked for in results.utchem below, not in the model's own
    // input arrays, so this flag stays false.
    EXPECT_FALSE(w.mol.HasInputCoords);
    EXPECT_TRUE(w.menu.UTChem1.Enabled);
    EXPECT_TRUE(w.session.DialogDirChanged);
    ASSERT_EQ(w.results.utchem.UTChemAtomY.size(), 3u);
    EXPECT_DOUBLE_EQ(w.results.utchem.UTChemAtomY[1], 0.763239);  // not the three-decimal text
    EXPECT_EQ(w.mol.AtomSymbol[0], "O");
    EXPECT_EQ(w.mol.ExtractedPdb[0].substr(0, 14), "HETATM    1  O");
    EXPECT_TRUE(w.log.Contains("---------------------New UTChem FullAtom File-----------------------"));
}

TEST_F(UTChemReading, AtomFileWarnsAboutUnits) {
    ResultsWorld w;
    // No closing line here: the last line of a .atom file is still read as the third atom. The
    // extension also decides that the units box appears, which the .fullatom load above does
    // without.
    Read(w, "water.atom", " 3 atoms\n" + kAtoms);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], kUnitsBox);
}

TEST_F(UTChemReading, LinesOfAnyOtherShapeRefuseTheFileAndKeepTheModel) {
    // In the third case both atom lines have six fields, so the empty line between them is the
    // sole cause of refusal.
    const std::string cases[] = {
        " h\nO 8.0 0.0 0.0 0.1 16.0 extra\n #\n",   // seven fields
        " h\nO 8.0 0.0 0.0 0.1\n #\n",              // five fields
        " h\nO 8.0 0.0 0.0 0.1 16.0\n\nH 1.0 0 0.7 -0.4 1.0\n #\n",  // an empty line
        "",                                           // an empty file
    };
    for (const std::string& text : cases) {
        ResultsWorld w;
        Read(w, "first.fullatom", " 3 atoms\n" + kAtoms + " #\n");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        // A caption that no load in this test would produce, so a reader that rewrote it before
        // refusing would be caught. It must be set before the snapshot is taken.
        w.mol.CaptionFileName = "kept.fullatom";
        const test::WorldState before = test::StateOf(w);
        Read(w, "bad.fullatom", text);
        EXPECT_TRUE(w.log.Contains(kUTChemRefused)) << text;
        EXPECT_EQ(w.mol.MaxAtmNum, 3) << text;
        EXPECT_TRUE(w.session.FromUTChemOutput) << text;
        // A refused file leaves the caption on the model on show, and everything else as it was.
        EXPECT_EQ(w.mol.CaptionFileName, "kept.fullatom") << text;
        EXPECT_TRUE(w.menu.UTChem1.Enabled) << text;
        test::WorldState after = test::StateOf(w);
        after.mol.CurrentFileName = before.mol.CurrentFileName;  // set by the caller, as the menu's dialog does
        EXPECT_TRUE(after == before) << text;
    }
}

TEST_F(UTChemReading, HeaderIsNeverAnAtomLine) {
    // Only the header and the closing line, or the header alone: no atom.
    for (const std::string& text : {std::string(" header\n # end\n"), std::string("O 8.0 0.0 0.0 0.1 16.0\n")}) {
        ResultsWorld w;
        Read(w, "empty.fullatom", text);
        EXPECT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom.")) << text;
        EXPECT_EQ(w.mol.MaxAtmNum, 0) << text;
        EXPECT_TRUE(w.prompts.Messages().empty()) << text;
    }
}

TEST_F(UTChemReading, CoordinateThatIsNoNumberKeepsTheModel) {
    ResultsWorld w;
    Read(w, "first.fullatom", " 3 atoms\n" + kAtoms + " #\n");
    // The line has the six fields asked for, so it passes the shape check and fails later, when y
    // is converted; the log line therefore differs from the refusal.
    Read(w, "bad.fullatom", " h\nO 8.0 0.0 zero 0.1 16.0\n #\n");
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
}

TEST_F(UTChemReading, MissingFileAndCancelledDialog) {
    ResultsWorld w;
    w.mol.CurrentFileName = test::TempDir() + "/none.fullatom";
    ResultsContext rc = w.Rc();
    LoadUTChemAtomFile(rc);
    EXPECT_TRUE(w.log.Contains("Warning: File does not exist. : New UTChem ( *.atom ) File"));
    ResultsWorld c;
    // An empty answer stands for a cancelled dialog: nothing is logged, but the request itself is
    // still recorded in the history, where its title and start folder can be checked.
    c.prompts.AnswerOpen("");
    ResultsContext crc = c.Rc();
    LoadUTChemOutputatom1Click(crc);
    EXPECT_TRUE(c.log.Entries().empty());
    EXPECT_TRUE(c.menu.UTChem1.Enabled);
    ASSERT_EQ(c.prompts.History().size(), 1u);
    EXPECT_EQ(c.prompts.History()[0].Options.Title, "Load new UTChem ( *.fullatom ) File");
    EXPECT_EQ(c.prompts.History()[0].Options.InitialDir, c.settings.SCRATCH);
}

}  // namespace
}  // namespace vexel
