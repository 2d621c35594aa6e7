/*
 * Checks how PDB text is reduced to ExtractedPdb and the counts kept beside it. The result has a
 * fixed layout: chains with their TER, then HETATM, then CONECT. MaxAtmNum includes the TER lines,
 * so it is also the index of the first CONECT line, and the two helpers below rely on that.
 * Serials that do not run from 1 to n are replaced by line positions, and the CONECT lines are
 * translated from the old numbers. Later tests cover text that does not convert and the log and
 * work files of verbose mode.
 */
#include <gtest/gtest.h>

#include "model/PdbExtraction.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// Reads columns 7 to 11 of the atom lines. StrToInt throws on text that is no number, so this
// suits results whose serials convert.
std::vector<int> SerialsOf(const Molecule& mol) {
    std::vector<int> s;
    for (int i = 0; i < mol.MaxAtmNum; ++i) s.push_back(StrToInt(Trim(Copy(mol.ExtractedPdb[i], 7, 5))));
    return s;
}

std::vector<std::string> ConectsOf(const Molecule& mol) {
    std::vector<std::string> c;
    for (int i = mol.MaxAtmNum; i < mol.ExtractedPdb.Count(); ++i) c.push_back(mol.ExtractedPdb[i]);
    return c;
}

TEST(PdbExtractionOrder, ChainsWithTheirTerThenHetatmThenConect) {
    ModelWorld w;
    Extract(w, {"HEADER    TEST", Atom(2, " CA", "ALA", 'A', 1), Atom(1, " N", "ALA", 'A', 1), Ter(3, "ALA", 'A', 1),
                Hetatm(7, " O", "HOH", 'W', 1), Atom(5, " CA", "ALA", 'B', 1), Atom(4, " N", "ALA", 'B', 1),
                Ter(6, "ALA", 'B', 1), Conect({1, 2}), "END"});
    EXPECT_EQ(w.mol.NumATOM, 4);
    EXPECT_EQ(w.mol.NumTER, 2);
    EXPECT_EQ(w.mol.NumHETATM, 1);
    EXPECT_EQ(w.mol.NumCONECT, 1);
    // 4 ATOM, 2 TER and 1 HETATM lines make 7, and MaxBond is four times that.
    EXPECT_EQ(w.mol.MaxAtmNum, 7);
    EXPECT_EQ(w.mol.MaxBond, 28);
    EXPECT_EQ(SerialsOf(w.mol), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(Copy(w.mol.ExtractedPdb[2], 1, 6), "TER   ");
    EXPECT_EQ(Copy(w.mol.ExtractedPdb[6], 1, 6), "HETATM");
    EXPECT_EQ(w.mol.TerSerial, (std::vector<int32_t>{3, 6}));
    EXPECT_EQ(w.mol.TerBondIndex.size(), 2u);
    EXPECT_EQ(w.mol.HetatmSerials.Count(), 1);
    EXPECT_EQ(w.mol.HetatmSerials[0], "7");
}

TEST(PdbExtractionOrder, InOrderTextWritesNoRenumberingLines) {
    ModelWorld w;
    // Serials 1 and 2 are already in order, so there is nothing to report. Both lines belong to
    // one residue, which leaves SequentialResidues unset.
    Extract(w, {Hetatm(1, " O", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1)});
    EXPECT_TRUE(w.log.Entries().empty());
    EXPECT_FALSE(w.mol.SequentialResidues);
}

TEST(PdbExtractionOrder, BiopolymerResiduesAreNoticedOnce) {
    ModelWorld w;
    Extract(w, {Atom(1, " N", "GLY", 'A', 1), Atom(2, " N", "VAL", 'A', 2), Ter(3, "VAL", 'A', 2)});
    EXPECT_TRUE(w.mol.SequentialResidues);
    EXPECT_EQ(CountLog(w.log, "*** Sequential Residues were found."), 1);
}

TEST(PdbExtractionOrder, UnterminatedLastChainStaysOutOfHetatmAndConect) {
    ModelWorld w;
    // Chain B has no TER. Its atom must appear once, after the closed chain and before the HETATM
    // line: 2 + 1 + 1 = 4 shows that it was not counted twice.
    Extract(w, {Atom(1, " N", "ALA", 'A', 1), Ter(2, "ALA", 'A', 1), Atom(3, " N", "ALA", 'B', 1),
                Hetatm(4, " O", "HOH", 'W', 1), Conect({3, 4})});
    EXPECT_EQ(w.mol.NumATOM, 2);
    EXPECT_EQ(w.mol.NumTER, 1);
    EXPECT_EQ(w.mol.NumHETATM, 1);
    EXPECT_EQ(w.mol.MaxAtmNum, 4);
    EXPECT_EQ(Copy(w.mol.ExtractedPdb[2], 1, 6), "ATOM  ");
    EXPECT_EQ(Copy(w.mol.ExtractedPdb[3], 1, 6), "HETATM");
    EXPECT_EQ(ConectsOf(w.mol), (std::vector<std::string>{Conect({3, 4})}));
}

TEST(PdbExtractionRecords, ConectOfOnlyItsOwnSerialAndOtherRecordsAreDropped) {
    ModelWorld w;
    // A CONECT line that holds just its own serial names no partner and is dropped, and the bare
    // TER at the end adds no atom line.
    Extract(w, {"ANISOU    1  O   HOH A   1", Hetatm(1, " O", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1),
                "SIGATM    1", "HELIX    1   1 ALA A    1  ALA A    2  1", Conect({1}), Conect({1, 2}), "TER"});
    EXPECT_EQ(w.mol.MaxAtmNum, 2);
    EXPECT_EQ(ConectsOf(w.mol), (std::vector<std::string>{Conect({1, 2})}));
}

TEST(PdbExtractionRecords, MultiModelTextKeepsOnlyConectOfKeptAtoms) {
    ModelWorld w;
    w.mol.ModelRecordFound = true;
    Extract(w, {Hetatm(1, " O", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1), Conect({1, 2}), Conect({3, 1})});
    EXPECT_EQ(ConectsOf(w.mol), (std::vector<std::string>{Conect({1, 2})}));
    // The extraction clears the flag that the test set, so it does not carry over to the next
    // text.
    EXPECT_FALSE(w.mol.ModelRecordFound);
}

// Serials of the atom lines after the extraction, and the CONECT lines, for texts whose
// serials do not run 1 to n.
struct RenumberCase {
    const char* Name;
    std::vector<std::string> Text;
    std::vector<int> Serials;
    std::vector<std::string> Conects;
    std::vector<std::string> LogLines;  // lines that must appear
};

TEST(PdbExtractionRenumbering, SerialsBecomeOneToNAndConectFollows) {
    const std::vector<RenumberCase> cases = {
        {"out of order across records (A)",
         {Atom(2, " N", "ALA", 'A', 1), Atom(3, " CA", "ALA", 'A', 1), Ter(4, "ALA", 'A', 1),
          Hetatm(1, " O", "HOH", 'W', 1), Conect({1, 2})},
         {1, 2, 3, 4},
         {Conect({4, 1})},
         {"Atom Number is serial but disordered.", "Making Atom Number ordered...", "ordering Atom number...", "Done"}},
        {"missing serials (B)",
         {Hetatm(1, " O", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1), Hetatm(5, " H", "HOH", 'A', 1),
          Conect({1, 2, 5}), Conect({5, 1})},
         {1, 2, 3},
         {Conect({1, 2, 3}), Conect({3, 1})},
         {"Serial numbers are not serial in PDB file.", "Largest Serial Number : 5", "     Real Atom Number : 3",
          "Atom Number is not serial.", "*** Some serial numbers are missing. ***", "RenumTable : Created",
          "renumbering ConRec...", "Serialization of Atom Number : Done"}},
        {"repeated serials below the count",
         {Hetatm(1, " O", "HOH", 'A', 1), Hetatm(1, " H", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1),
          Conect({2, 1})},
         {1, 2, 3},
         {Conect({3, 1})},
         {"Some serial numbers are repeated in PDB file.", "Making Atom Number ordered..."}},
        {"partner naming no atom is left out",
         {Hetatm(1, " O", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1), Hetatm(5, " H", "HOH", 'A', 1),
          Conect({1, 2, 9}), Conect({8, 1})},
         {1, 2, 3},
         {Conect({1, 2})},
         {"Warning: 2 CONECT entries name no atom and were ignored."}},
        {"partner beyond the atoms of an ordered text is left out",
         {Hetatm(1, " O", "HOH", 'A', 1), Hetatm(2, " H", "HOH", 'A', 1), Conect({1, 2, 40}), Conect({30, 1})},
         {1, 2},
         {Conect({1, 2})},
         {"Warning: 2 CONECT entries name no atom and were ignored."}},
        {"only the first 52 columns of a CONECT line count",
         {Hetatm(1, " C", "LIG", 'A', 1), Hetatm(2, " C", "LIG", 'A', 1), Hetatm(3, " C", "LIG", 'A', 1),
          Hetatm(4, " C", "LIG", 'A', 1), Hetatm(5, " C", "LIG", 'A', 1), Hetatm(6, " C", "LIG", 'A', 1),
          Hetatm(7, " C", "LIG", 'A', 1), Hetatm(8, " C", "LIG", 'A', 1), Hetatm(9, " C", "LIG", 'A', 1),
          Hetatm(10, " C", "LIG", 'A', 1), Hetatm(11, " C", "LIG", 'A', 1), Hetatm(12, " C", "LIG", 'A', 1),
          Hetatm(20, " C", "LIG", 'A', 1), Conect({20, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         {Conect({13, 1, 2, 3, 4, 5, 6, 7, 8})},
         {"Atom Number is not serial."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelWorld w;
        Extract(w, c.Text);
        EXPECT_EQ(SerialsOf(w.mol), c.Serials);
        EXPECT_EQ(ConectsOf(w.mol), c.Conects);
        EXPECT_EQ(w.mol.NumCONECT, static_cast<int>(c.Conects.size()));
        for (const auto& line : c.LogLines) EXPECT_TRUE(w.log.Contains(line)) << line;
    }
}

TEST(PdbExtractionRenumbering, RebuiltAtomLinesKeepTheirOtherColumns) {
    ModelWorld w;
    Extract(w, {Hetatm(3, " O", "HOH", 'A', 7, 1.5, 2.5, 3.5), Hetatm(8, " H", "HOH", 'A', 7)});
    const std::string original = Hetatm(3, " O", "HOH", 'A', 7, 1.5, 2.5, 3.5);
    // The serial in columns 7 to 11 changes from 3 to 1; what stands before and after it must come
    // through unchanged.
    EXPECT_EQ(w.mol.ExtractedPdb[0], Copy(original, 1, 6) + "    1" + Copy(original, 12, 80));
}

TEST(PdbExtractionFailures, NonNumericSerialEndsQuietlyWithConsistentCounts) {
    ModelWorld w;
    // The second serial is xx9, which does not convert. The results must still agree with each
    // other: three atom lines, and one entry in both TerSerial and TerBondIndex for the one TER.
    Extract(w, {Atom(1, " N", "ALA", 'A', 1), "ATOM   xx9  CA  ALA A   1       0.000   0.000   0.000", Ter(3, "ALA", 'A', 1)});
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.NumTER, 1);
    EXPECT_EQ(w.mol.TerSerial, (std::vector<int32_t>{3}));
    EXPECT_EQ(w.mol.TerBondIndex.size(), 1u);
    EXPECT_FALSE(w.mol.ModelRecordFound);
}

TEST(PdbExtractionFailures, EmptyTextHasNoAtomAndNoBond) {
    ModelWorld w;
    // Stands for a count left from an earlier model, which an empty text has to bring back to 0.
    w.mol.BondCount = 12;
    Extract(w, {});
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
    EXPECT_TRUE(w.mol.ExtractedPdb.Empty());
}

// The work files have relative names, so these tests need a folder of their own.
class PdbExtractionVerbose : public InOwnFolder {};

TEST_F(PdbExtractionVerbose, TerTableLinesAndWorkFilesAreWritten) {
    ModelWorld w;
    w.menu.Verbose1.Checked = true;
    // Serials 2, 3, 1 become 1, 2, 3 by position, so the TER that came in as 3 is listed as 2. The
    // first work file keeps the old serials, the second has the new ones.
    Extract(w, {Atom(2, " N", "ALA", 'A', 1), Ter(3, "ALA", 'A', 1), Hetatm(1, " O", "HOH", 'W', 1)});
    EXPECT_TRUE(w.log.Contains("Terminal[0] :     2"));
    EXPECT_TRUE(w.log.Contains("It can happen when non-standard groups exist"));
    // The text as extracted, before the renumbering, and after it.
    TStringList extracted, renumbered;
    extracted.LoadFromFile("ExtractedPDB.txt");
    renumbered.LoadFromFile("RenumExtractedPDB.txt");
    EXPECT_EQ(extracted, (TStringList{Atom(2, " N", "ALA", 'A', 1), Ter(3, "ALA", 'A', 1), Hetatm(1, " O", "HOH", 'W', 1)}));
    EXPECT_EQ(renumbered, (TStringList{Atom(1, " N", "ALA", 'A', 1), Ter(2, "ALA", 'A', 1), Hetatm(3, " O", "HOH", 'W', 1)}));
    EXPECT_EQ(renumbered, w.mol.ExtractedPdb);
}

TEST_F(PdbExtractionVerbose, WorkFileThatCannotBeWrittenIsReportedAndTheTextKept) {
    ModelWorld w;
    w.menu.Verbose1.Checked = true;
    // The folder makes writing the first work file fail. The extraction goes on all the same: the
    // TER is renumbered to 2 and the second work file is written.
    ForceDirectories("ExtractedPDB.txt");  // a folder in the file's place
    Extract(w, {Atom(2, " N", "ALA", 'A', 1), Ter(3, "ALA", 'A', 1), Hetatm(1, " O", "HOH", 'W', 1)});
    EXPECT_TRUE(w.log.Contains("Warning: ExtractedPDB.txt cannot be written."));
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    EXPECT_EQ(w.mol.TerSerial, (std::vector<int32_t>{2}));
    EXPECT_TRUE(FileExists("RenumExtractedPDB.txt"));
}

}  // namespace
}  // namespace vexel::test
