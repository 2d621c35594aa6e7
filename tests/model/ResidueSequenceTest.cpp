#include "model/ResidueSequence.h"

#include <gtest/gtest.h>

#include <map>

#include "model/GamessInputReader.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "tests/model/StructureBuildFixture.h"

namespace vexel {
namespace {

using test::ModelWorld;

// A structure text of short atom lines far apart, bonded only by its CONECT records.
std::vector<std::string> Bonded(const std::vector<std::string>& symbols, const std::vector<std::pair<int, int>>& bonds) {
    std::vector<std::string> lines;
    for (size_t i = 0; i < symbols.size(); ++i) lines.push_back(test::Short(static_cast<int>(i) + 1, symbols[i], 5.0 * i, 0, 0));
    std::map<int, std::vector<int>> partners;
    for (const auto& [a, b] : bonds) {
        partners[a].push_back(b);
        partners[b].push_back(a);
    }
    for (auto& [a, list] : partners) {
        std::vector<int> line = {a};
        line.insert(line.end(), list.begin(), list.end());
        lines.push_back(test::Conect(line));
    }
    return lines;
}

// Gly-Ala-Ser-Cys-Gly with the hydrogens of the backbone.
std::vector<std::string> Pentapeptide() {
    const std::vector<std::string> symbols = {
        "N", "C", "C", "O", "H", "H",                    // 1-6    Gly: N CA C O HA1 HA2
        "N", "H", "C", "C", "O", "C", "H",               // 7-13   Ala: N H CA C O CB HA
        "N", "H", "C", "C", "O", "C", "O", "H",          // 14-21  Ser: N H CA C O CB OG HA
        "N", "H", "C", "C", "O", "C", "S", "H",          // 22-29  Cys: N H CA C O CB SG HA
        "N", "H", "C", "C", "O", "O", "H", "H"};         // 30-37  Gly: N H CA C O OXT HA1 HA2
    const std::vector<std::pair<int, int>> bonds = {
        {1, 2},   {2, 3},   {3, 4},   {2, 5},   {2, 6},   {3, 7},                                  // Gly
        {7, 8},   {7, 9},   {9, 10},  {10, 11}, {9, 12},  {9, 13},  {10, 14},                        // Ala
        {14, 15}, {14, 16}, {16, 17}, {17, 18}, {16, 19}, {19, 20}, {16, 21}, {17, 22},              // Ser
        {22, 23}, {22, 24}, {24, 25}, {25, 26}, {24, 27}, {27, 28}, {24, 29}, {25, 30},              // Cys
        {30, 31}, {30, 32}, {32, 33}, {33, 34}, {33, 35}, {32, 36}, {32, 37}};                       // Gly
    return Bonded(symbols, bonds);
}

TEST(ResidueSequence, SmallPeptideGivesOneEntryPerResidueButTheLast) {
    ModelWorld w;
    for (size_t k = 0; k < 21; ++k) w.settings.ResidueColors.TQC[k] = {static_cast<float>(k), 0, 0, 1};
    w.session.TQRepresentationChecks[9] = false;  // CheckBox10, "Ser"
    test::BuildExtracted(w, Pentapeptide());
    const Molecule& m = w.mol;
    EXPECT_EQ(m.TQVertexList1, (TStringList{"1", "7", "14", "22"}));
    EXPECT_EQ(m.TQVertexList2, (TStringList{"2", "9", "16", "24"}));
    EXPECT_EQ(m.TQVertexList3, (TStringList{"3", "10", "17", "25"}));
    EXPECT_EQ(m.TQVertexList4, (TStringList{"4", "11", "18", "26"}));
    EXPECT_EQ(m.TQSideChainRoots, (TStringList{"2", "12", "19", "27"}));
    EXPECT_TRUE(w.menu.TrapezoidalQuad1.Enabled);
    EXPECT_EQ(m.TQResCode, (std::vector<int32_t>{'G', 'A', 'S', 'C'}));
    ASSERT_EQ(m.TQColor.size(), 4u);
    EXPECT_EQ(m.TQColor[0][0], 0.0f);   // Gly_TQC
    EXPECT_EQ(m.TQColor[2][0], 9.0f);   // Ser_TQC
    EXPECT_EQ(m.TQColor[3][0], 14.0f);  // Cys_TQC
    EXPECT_EQ(m.TQResShown, (std::vector<bool>{true, true, false, true}));
    EXPECT_EQ(m.GroupMemberList, (TStringList{"28", "27"}));  // the last side chain walked, then its root
    EXPECT_TRUE(w.log.Contains("Done"));
}

struct VerboseResidueSequence : test::InOwnFolder {};

TEST_F(VerboseResidueSequence, LogsEachEstimate) {
    ModelWorld w;
    w.menu.Verbose1.Checked = true;
    test::BuildExtracted(w, Pentapeptide());
    EXPECT_TRUE(w.log.Contains("AlphaC = 2 ### C : 0   N : 0   O : 0   S : 0   ### Gly"));
    EXPECT_TRUE(w.log.Contains("AlphaC = 16 ### C : 1   N : 0   O : 1   S : 0   ### Ser"));
    EXPECT_TRUE(w.log.Contains("Phase 6: Done"));
}

TStringList Saved(const std::string& name) {
    TStringList lines;
    lines.LoadFromFile(name);
    return lines;
}

// Ala-Gly-Ser as ATOM records: the residue lists of phase 2 go to the work files, one item a line.
std::vector<std::string> Tripeptide() {
    return {test::Atom(1, " N  ", "ALA", 'A', 1, 0, 0, 0),       test::Atom(2, " CA ", "ALA", 'A', 1, 1.46, 0, 0),
            test::Atom(3, " C  ", "ALA", 'A', 1, 2.01, 1.42, 0),  test::Atom(4, " O  ", "ALA", 'A', 1, 1.25, 2.39, 0),
            test::Atom(5, " N  ", "GLY", 'A', 2, 3.34, 1.42, 0),  test::Atom(6, " CA ", "GLY", 'A', 2, 4.0, 2.7, 0),
            test::Atom(7, " N  ", "SER", 'A', 3, 6.0, 2.7, 0),    test::Atom(8, " CA ", "SER", 'A', 3, 7.4, 2.7, 0),
            test::Ter(9, "SER", 'A', 3)};
}

TEST_F(VerboseResidueSequence, SavesTheResidueListsOneItemALine) {
    ModelWorld w;
    w.menu.Verbose1.Checked = true;
    test::Build(w, Tripeptide());
    EXPECT_EQ(Saved("ResSeqPDB_Phase6.txt"), (TStringList{"1", "2", "3"}));
    EXPECT_EQ(Saved("ResNamePDB_Phase6.txt"), (TStringList{"ALA", "GLY", "SER"}));
    EXPECT_EQ(Saved("CAPDB_Phase6.txt"), w.mol.CAPDB);
    EXPECT_FALSE(w.log.Contains("Warning: ResSeqPDB_Phase6.txt cannot be written."));
}

// A work file that cannot be written (here a folder stands in its place) is reported and the
// build keeps its model, as the other work files of the verbose mode do.
TEST_F(VerboseResidueSequence, WorkFileThatCannotBeWrittenIsReportedAndTheModelKept) {
    ModelWorld w;
    w.menu.Verbose1.Checked = true;
    ForceDirectories("ResSeqPDB_Phase6.txt");
    test::Build(w, Tripeptide());
    EXPECT_TRUE(w.log.Contains("Warning: ResSeqPDB_Phase6.txt cannot be written."));
    EXPECT_TRUE(w.log.Contains("Phase 6: Done"));
    EXPECT_EQ(w.mol.MaxAtmNum, 9);
    EXPECT_EQ(w.mol.ResSeqPDB, (TStringList{"1", "2", "3"}));
    EXPECT_GT(w.mol.BondCount, 0);
    EXPECT_TRUE(DirectoryExists("ResSeqPDB_Phase6.txt"));
    EXPECT_EQ(Saved("ResNamePDB_Phase6.txt"), (TStringList{"ALA", "GLY", "SER"}));
}

TEST(ResidueSequence, FewerThanThreeEntriesDisableTheQuadView) {
    ModelWorld w;
    w.menu.TrapezoidalQuad1.Enabled = true;
    w.mol.TQResCode = {7};
    test::BuildExtracted(w, Bonded({"C", "O", "N", "C", "H", "H", "C", "C"},
                                   {{1, 2}, {1, 3}, {1, 4}, {3, 5}, {3, 7}, {4, 6}, {4, 7}, {4, 8}, {4, 5}}));
    EXPECT_FALSE(w.menu.TrapezoidalQuad1.Enabled);
}

TEST(ResidueSequence, SideChainAmideWithTwoHydrogensIsNoPeptideBond) {
    // C(=O)-NH2 on a carbon with four partners: not a backbone carbonyl.
    ModelWorld w;
    test::BuildExtracted(w, Bonded({"C", "O", "N", "C", "H", "H", "C", "C", "H"},
                                   {{1, 2}, {1, 3}, {1, 4}, {3, 5}, {3, 6}, {3, 9}, {4, 7}, {4, 8}, {4, 9}}));
    EXPECT_EQ(w.mol.TQVertexList3.Count(), 0);
}

TEST(ResidueEstimate, CompositionTable) {
    // Side chains hung on an alpha carbon (2) whose root is atom 3.
    struct Case {
        std::vector<std::string> side;           // elements of atoms 3, 4, ...
        std::vector<std::pair<int, int>> bonds;  // within the side chain, root = 3
        const char* name;
    };
    const Case cases[] = {
        {{"C"}, {}, "Ala"},
        {{"C", "C", "O", "N"}, {{3, 4}, {4, 5}, {4, 6}}, "Asn"},
        {{"C", "C", "O", "O"}, {{3, 4}, {4, 5}, {4, 6}}, "Asp"},
        {{"C", "O", "C"}, {{3, 4}, {3, 5}}, "Thr"},
        {{"C", "C", "C"}, {{3, 4}, {3, 5}}, "Val"},
        {{"C", "C", "S", "C"}, {{3, 4}, {4, 5}, {5, 6}}, "Met"},
        {{"C", "C", "C", "C"}, {{3, 4}, {3, 5}, {5, 6}}, "Ile"},
        {{"C", "C", "C", "C"}, {{3, 4}, {4, 5}, {4, 6}}, "Leu"},
        {{"C", "C", "C", "C", "N"}, {{3, 4}, {4, 5}, {5, 6}, {6, 7}}, "Lys"},
        {{"C", "C", "Se", "C"}, {{3, 4}, {4, 5}, {5, 6}}, "Val"},  // selenomethionine: Se is not counted
        {{"C", "P"}, {{3, 4}}, "Ala"},
        {{"C", "C", "C", "O", "N"}, {{3, 4}, {4, 5}, {5, 6}, {5, 7}}, "Gln"},
        {{"C", "C", "C", "O", "O"}, {{3, 4}, {4, 5}, {5, 6}, {5, 7}}, "Glu"},
        {{"C", "C", "C", "N", "C", "N", "N"}, {{3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {7, 9}}, "Arg"},
        // The aromatic rings: the walk goes round the ring and stops where it meets itself.
        {{"C", "C", "N", "C", "C", "N"}, {{3, 4}, {4, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 8}}, "His"},
        {{"C", "C", "C", "C", "C", "C", "C"}, {{3, 4}, {4, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 9}}, "Phe"},
        {{"C", "C", "C", "C", "C", "C", "C", "O"},
         {{3, 4}, {4, 5}, {4, 6}, {5, 7}, {6, 8}, {7, 9}, {8, 9}, {9, 10}},
         "Tyr"},
        // Trp: CB 3, CG 4, CD1 5, CD2 6, NE1 7, CE2 8, CE3 9, CZ2 10, CZ3 11, CH2 12.
        {{"C", "C", "C", "C", "N", "C", "C", "C", "C", "C"},
         {{3, 4}, {4, 5}, {4, 6}, {5, 7}, {7, 8}, {6, 8}, {6, 9}, {8, 10}, {9, 11}, {10, 12}, {11, 12}},
         "Trp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> symbols = {"N", "C"};
        symbols.insert(symbols.end(), c.side.begin(), c.side.end());
        std::vector<std::pair<int, int>> bonds = {{1, 2}, {2, 3}};
        bonds.insert(bonds.end(), c.bonds.begin(), c.bonds.end());
        ModelWorld w;
        test::BuildExtracted(w, Bonded(symbols, bonds));
        ModelContext ctx = w.Context();
        EXPECT_EQ(EstimateResidueName(ctx, 2, 3), c.name);
        EXPECT_EQ(EstimateResidueName(ctx, 2, 2), std::string("Gly"));
    }
}

// A peptide with its backbone hydrogens, built residue by residue from the bonds alone.
class Peptide {
public:
    // Appends a residue: N (with its H unless the side chain closes a ring on it), CA with HA, C,
    // O, and the side chain, whose atom k (from 1) is bonded as sideBonds say (0 is CA, -1 the
    // residue's own N). Returns the serial of CA.
    int Residue(const std::vector<std::string>& side, const std::vector<std::pair<int, int>>& sideBonds) {
        bool ringOnN = false;
        for (const auto& [a, b] : sideBonds) ringOnN = ringOnN || a == -1 || b == -1;
        const int n = Add("N");
        if (previousC_ != 0) Bond(previousC_, n);
        else Bond(n, Add("H"));
        if (!ringOnN) Bond(n, Add("H"));
        const int ca = Add("C");
        Bond(n, ca);
        Bond(ca, Add("H"));
        const int c = Add("C");
        Bond(ca, c);
        Bond(c, Add("O"));
        std::vector<int> serial = {ca};
        for (const std::string& symbol : side) serial.push_back(Add(symbol));
        if (side.empty()) Bond(ca, Add("H"));  // glycine's second alpha hydrogen
        auto atom = [&](int k) { return k < 0 ? n : serial[static_cast<size_t>(k)]; };
        for (const auto& [a, b] : sideBonds) Bond(atom(a), atom(b));
        previousC_ = c;
        return ca;
    }
    int SerialOfSide(int ca, int k) const { return ca + 3 + k; }  // after CA: HA, C, O
    void Bond(int a, int b) { bonds_.emplace_back(a, b); }
    std::vector<std::string> Text() const { return Bonded(symbols_, bonds_); }

private:
    int Add(const std::string& symbol) {
        symbols_.push_back(symbol);
        return static_cast<int>(symbols_.size());
    }
    std::vector<std::string> symbols_;
    std::vector<std::pair<int, int>> bonds_;
    int previousC_ = 0;
};

// Proline's walk ends at its own ring nitrogen; a cysteine bridged to another crosses the
// disulfide and ends at the backbone nitrogen of its partner: both stops are backbone N atoms
// of residue entries.
TEST(ResidueEstimate, ProlineAndBridgedCysteineEndAtABackboneNitrogen) {
    Peptide p;
    p.Residue({}, {});
    const int pro = p.Residue({"C", "C", "C"}, {{0, 1}, {1, 2}, {2, 3}, {3, -1}});
    const int cysA = p.Residue({"C", "S"}, {{0, 1}, {1, 2}});
    p.Residue({"C"}, {{0, 1}});
    const int cysB = p.Residue({"C", "S"}, {{0, 1}, {1, 2}});
    const int freeCys = p.Residue({"C", "S"}, {{0, 1}, {1, 2}});
    p.Residue({}, {});
    p.Bond(p.SerialOfSide(cysA, 2), p.SerialOfSide(cysB, 2));
    ModelWorld w;
    w.menu.Verbose1.Checked = true;
    test::BuildExtracted(w, p.Text());
    EXPECT_EQ(w.mol.TQResCode, (std::vector<int32_t>{'G', 'P', 'C', 'A', 'C', 'C'}));
    auto line = [](int ca, const char* counts, const char* name) {
        return "AlphaC = " + IntToStr(ca) + " ### " + counts + "   ### " + name;
    };
    EXPECT_TRUE(w.log.Contains(line(pro, "C : 3   N : 1   O : 0   S : 0", "Pro")));
    EXPECT_TRUE(w.log.Contains(line(cysA, "C : 3   N : 1   O : 0   S : 2", "Cys")));
    EXPECT_TRUE(w.log.Contains(line(cysB, "C : 3   N : 1   O : 0   S : 2", "Cys")));
    EXPECT_TRUE(w.log.Contains(line(freeCys, "C : 1   N : 0   O : 0   S : 1", "Cys")));
}

// Crambin as its FMO input gives it, bonded by distance with every hydrogen: its 46 residues
// hold a proline, three disulfides and the aromatic Phe and Tyr rows.
TEST(ResidueEstimate, RealProteinGetsTheSequenceOfItsResidues) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gamess-fmo-5.5/1crn-fmo.inp");
    ModelWorld w;
    w.mol.CurrentFileName = path;
    ModelContext ctx = w.Context();
    LoadGamessInput(ctx);
    ASSERT_EQ(w.mol.MaxAtmNum, 643);
    std::string codes;
    for (int32_t c : w.mol.TQResCode) codes += static_cast<char>(c);
    // The last residue has no entry: its carbonyl carbon is bonded to no next nitrogen.
    EXPECT_EQ(codes, "TTCCPSIVARSNFNVCRLPGTPEAICATYTGCIIIPGATCPGDYA");
}

TEST(ResidueEstimate, BranchAtTheFirstSideChainAtomTellsIleFromLeu) {
    ModelWorld w;
    test::BuildExtracted(w, Bonded({"N", "C", "C", "C", "C", "C"}, {{1, 2}, {2, 3}, {3, 4}, {3, 5}, {5, 6}}));
    ModelContext ctx = w.Context();
    FindSideChainMember(ctx, 2, 3);
    EXPECT_TRUE(w.mol.BetaCarbonBranched);
    EXPECT_EQ(w.mol.GroupMemberList, (TStringList{"4", "5", "6"}));
}

TEST(ResidueEstimate, WalkBackToTheAlphaCarbonCollectsNothing) {
    // A ring through the alpha carbon without a backbone nitrogen on the way: only the root counts.
    ModelWorld w;
    test::BuildExtracted(w, Bonded({"N", "C", "C", "C", "C"}, {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 2}}));
    ModelContext ctx = w.Context();
    EXPECT_EQ(EstimateResidueName(ctx, 2, 3), std::string("Ala"));
    EXPECT_EQ(w.mol.GroupMemberList, (TStringList{"3"}));
}

}  // namespace
}  // namespace vexel
