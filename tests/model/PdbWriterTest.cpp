#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "model/PdbWriter.h"
#include "platform/FileIO.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

TEST(PdbWriterLayout, HetatmLineColumns) {
    const std::string line = PdbHetatmLine(7, "C", 1.5, -2.25, 0);
    EXPECT_EQ(line, "HETATM    7  C   LIG A   1       1.500  -2.250   0.000  1.00  0.00           C");
    EXPECT_EQ(Copy(line, 13, 2), " C");
    EXPECT_EQ(Copy(line, 18, 3), "LIG");
    EXPECT_EQ(Copy(line, 22, 1), "A");
    EXPECT_EQ(Copy(line, 23, 4), "   1");
    EXPECT_EQ(Copy(line, 77, 2), " C");
    EXPECT_EQ(Copy(PdbHetatmLine(12, "Cl", 0, 0, 0), 13, 2), "Cl");
}

class PdbWriting : public InOwnFolder {
protected:
    ModelWorld w;
};

TEST_F(PdbWriting, OneAtomGetsNoConect) {
    LoadPdbText(w, Lines({Hetatm(1, " O", "HOH", 'A', 1, 1, 2, 3)}));
    bool dummy = true;
    const TStringList text = MakePdbText(w.Context(), dummy);
    EXPECT_FALSE(dummy);
    ASSERT_EQ(text.Count(), 2);
    EXPECT_EQ(text[1], "END");
}

TEST_F(PdbWriting, SaveRefusedWhileLocalStructuresAreByFragment) {
    w.session.LSByFragment = true;
    ModelContext ctx = w.Context();
    SaveAsPDBClick(ctx);
    ASSERT_EQ(w.prompts.Messages().size(), 1u);
    EXPECT_EQ(w.prompts.Messages()[0], "Select \"by Atom Number\" or close Local Structure Definer/Optimizer");
}

TEST_F(PdbWriting, OverwriteIsAskedAndNoKeepsTheFile) {
    LoadPdbText(w, Lines(Water()), "water.pdb");
    const std::string target = WriteTempFile("old.pdb", "keep\n");
    w.prompts.AnswerSave(target);
    w.prompts.AnswerNo();
    const std::string before = w.mol.CurrentFileName;
    ModelContext ctx = w.Context();
    SaveAsPDBClick(ctx);
    EXPECT_EQ(w.prompts.History().back().Text, "old.pdb already exists. Overwrite?");
    EXPECT_EQ(w.prompts.History()[0].Options.FileName, "water");
    EXPECT_EQ(w.mol.CurrentFileName, before);  // a later Save cannot hit the kept file
    TStringList kept;
    kept.LoadFromFile(target);
    EXPECT_EQ(kept[0], "keep");
}

// Writes the model, reads the file back, and compares coordinates and bonds.
TEST_F(PdbWriting, RoundTripKeepsCoordinatesAndBondsAndDropsTer) {
    std::vector<std::string> text = {Atom(1, " N", "ALA", 'A', 1, 0, 0, 0), Atom(2, " CA", "ALA", 'A', 1, 1.458, 0, 0),
                                     Atom(3, " C", "ALA", 'A', 1, 2.009, 1.42, 0), Ter(4, "ALA", 'A', 1),
                                     Atom(5, " N", "ALA", 'B', 1, 10, 0, 0), Atom(6, " CA", "ALA", 'B', 1, 11.458, 0, 0),
                                     Ter(7, "ALA", 'B', 1), Hetatm(8, " O", "HOH", 'W', 1, 20.125, -3.5, 7.25),
                                     Conect({1, 2}), Conect({2, 1, 3}), Conect({3, 2}), Conect({5, 6}), Conect({6, 5})};
    w.settings.AllowedIsolatedAtoms = 1 << 30;
    LoadPdbText(w, Lines(text), "two.pdb");
    ASSERT_EQ(w.mol.MaxAtmNum, 8);
    std::vector<std::array<double, 3>> before;
    for (int i = 0; i < 8; ++i)
        if (w.mol.AtomSymbol[static_cast<size_t>(i)] != "Du")
            before.push_back({w.mol.AtomX[static_cast<size_t>(i)], w.mol.AtomY[static_cast<size_t>(i)],
                              w.mol.AtomZ[static_cast<size_t>(i)]});
    const int bonds = w.mol.BondCount;

    const std::string target = TempDir() + "/written.pdb";
    w.prompts.AnswerSave(target);
    ModelContext ctx = w.Context();
    SaveAsPDBClick(ctx);

    EXPECT_TRUE(w.log.Contains("TER record (dummy atom) was deleted during Save As procedure."));
    EXPECT_TRUE(w.log.Contains("And the saved file will be automatically reloaded."));
    EXPECT_EQ(CountLog(w.log, std::string(61, '#')), 2);
    EXPECT_EQ(w.mol.CurrentFileName, target);
    EXPECT_EQ(w.mol.CurrDirPDB, TempDir() + "/");
    EXPECT_TRUE(w.menu.Save.Enabled);
    const std::string bytes = ReadFileBytes(target);
    EXPECT_NE(bytes.find("\r\nEND\r\n"), std::string::npos);

    ASSERT_EQ(w.mol.MaxAtmNum, 6);
    EXPECT_EQ(w.mol.NumTER, 0);
    EXPECT_EQ(w.mol.BondCount, bonds);
    for (size_t i = 0; i < before.size(); ++i) {
        EXPECT_NEAR(w.mol.AtomX[i], before[i][0], 5e-4);
        EXPECT_NEAR(w.mol.AtomY[i], before[i][1], 5e-4);
        EXPECT_NEAR(w.mol.AtomZ[i], before[i][2], 5e-4);
        EXPECT_EQ(w.mol.PDB_ResName[i], "LIG");
    }
    // The bonds of the chains, renumbered over the dropped dummy atoms: 1-2, 2-3, 4-5.
    std::vector<std::pair<int, int>> list;
    for (int b = 0; b < w.mol.BondCount; ++b)
        list.emplace_back(w.mol.BondList[0][static_cast<size_t>(b)], w.mol.BondList[1][static_cast<size_t>(b)]);
    EXPECT_EQ(list, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 5}}));
}

TEST_F(PdbWriting, AnimationFrameOnShowIsWritten) {
    LoadPdbText(w, Lines(Water()));
    w.session.AnimationOn = true;
    w.session.AnimFrameIndex = 1;
    w.session.AnimFrameX = {{0, 0, 0}, {9, 9, 9}};
    w.session.AnimFrameY = {{0, 0, 0}, {8, 8, 8}};
    w.session.AnimFrameZ = {{0, 0, 0}, {7, 7, 7}};
    bool dummy = false;
    const TStringList text = MakePdbText(w.Context(), dummy);
    EXPECT_EQ(Copy(text[0], 31, 24), "   9.000   8.000   7.000");
}

}  // namespace
}  // namespace vexel::test
