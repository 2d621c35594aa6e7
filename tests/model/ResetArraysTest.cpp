/*
 * Checks that ResetArrays gives the arrays of a molecule the lengths that its atom and bond limits
 * ask for, clears what the previous structure left, and brings the display flags and menu items
 * into line. MaxAtmNum and MaxBond have to be set before the call, since the lengths are taken
 * from them. The tests first put old values in place, so that a field the reset misses shows up.
 * Some data has to outlive the call, among it the texts, the exact input coordinates and,
 * depending on a flag, the parsed PDB fields.
 */
#include "model/ResetArrays.h"

#include <gtest/gtest.h>

namespace vexel {
namespace {

// Four bond places per atom keep the two kinds of length apart: five atoms give arrays of 5 and of
// 20, so an array sized by the wrong limit is noticed.
Molecule MoleculeOf(int atoms) {
    Molecule mol;
    mol.MaxAtmNum = atoms;
    mol.MaxBond = 4 * atoms;
    return mol;
}

TEST(ResetArrays, EmptyStructureLeavesEmptyArraysAndNineEmptyConRecRows) {
    Molecule mol = MoleculeOf(0);
    mol.AtomX = {1, 2, 3};
    mol.BondLength = {1.5};
    MenuState menu;
    ResetArrays(mol, menu);
    EXPECT_TRUE(mol.AtomSerial.empty());
    EXPECT_TRUE(mol.AtomX.empty());
    EXPECT_TRUE(mol.BondLength.empty());
    EXPECT_TRUE(mol.AtomLabelVisible.empty());
    // The nine rows exist even without atoms; only their length follows the atom count. The same
    // goes for the two rows of BondList.
    ASSERT_EQ(mol.ConRec.size(), 9u);
    for (const auto& row : mol.ConRec) EXPECT_TRUE(row.empty());
    ASSERT_EQ(mol.BondList.size(), 2u);
    EXPECT_TRUE(mol.BondList[0].empty());
}

TEST(ResetArrays, SizesEveryArrayAndStartsEachElementFresh) {
    Molecule mol = MoleculeOf(5);
    // The old arrays are shorter than the new length on purpose. A plain resize would keep the two
    // nines and only append zeros, so the values are compared below as well as the sizes.
    mol.AtomX = {9, 9};             // stale values of the previous structure
    mol.ConRec = {{7, 7}};
    mol.ONIOMLayer = {"H"};
    mol.FP_Mark = {"A", "B"};
    mol.AtomLabelVisible = {false};
    mol.FMO_Frag = {{1, 2}};
    mol.FragMem[2] = {3};
    mol.SimommQmAtoms.Add("1");
    mol.TQVertexList3.Add("12");
    mol.TQColor.resize(3);
    MenuState menu;
    ResetArrays(mol, menu);

    for (size_t len : {mol.AtomSerial.size(), mol.AtomSymbol.size(), mol.PDB_RecordName.size(),
                       mol.PDB_ResName.size(), mol.AtomX.size(), mol.AtomZ.size(), mol.AtomRadius.size(),
                       mol.AtomCPKRadius.size(), mol.AtomColor.size(), mol.ONIOMLayer.size(), mol.SimommLayer.size(),
                       mol.FP_Mark.size(), mol.IFP_Mark.size(), mol.AtomLabelVisible.size()})
        EXPECT_EQ(len, 5u);
    for (size_t len : {mol.BondLength.size(), mol.BondMoved.size(), mol.BondList[0].size(), mol.BondList[1].size(),
                       mol.BondAngles[0].size(), mol.BondAngles[1].size()})
        EXPECT_EQ(len, 20u);
    ASSERT_EQ(mol.ConRec.size(), 9u);
    // The atom is the second index: nine rows of five zeros, and nothing left of the old row of
    // sevens.
    for (const auto& row : mol.ConRec) EXPECT_EQ(row, std::vector<int32_t>(5, 0));
    EXPECT_EQ(mol.AtomX, std::vector<double>(5, 0.0));
    // "L" is the starting layer of every atom in both schemes; the "H" set above must not survive.
    EXPECT_EQ(mol.ONIOMLayer, std::vector<std::string>(5, "L"));
    EXPECT_EQ(mol.SimommLayer, std::vector<std::string>(5, "L"));
    EXPECT_EQ(mol.FP_Mark, std::vector<std::string>(5, ""));
    EXPECT_EQ(mol.AtomLabelVisible, std::vector<bool>(5, true));
    // Colours start as null, so they have to be assigned after the reset before anything reads
    // through them.
    EXPECT_EQ(mol.AtomColor, std::vector<ColorRef>(5, nullptr));
    EXPECT_TRUE(mol.FMO_Frag.empty());
    EXPECT_TRUE(mol.FragMem[2].empty());
    EXPECT_TRUE(mol.SimommQmAtoms.Empty());
    EXPECT_TRUE(mol.TQVertexList3.Empty());
    EXPECT_TRUE(mol.TQColor.empty());
}

TEST(ResetArrays, KeepsTextsCountsExactCoordinatesAndChainTables) {
    Molecule mol = MoleculeOf(2);
    mol.ExtractedPdb.Add("HETATM    1  C                   0.000   0.000   0.000");
    mol.UndoBuffer.Add("undo");
    // These coordinates carry more digits than the three decimals of a PDB line, so a value like
    // 0.123456789 could not be recovered from the text if the reset dropped it.
    mol.InputX = {0.123456789, 1.5};
    mol.TerSerial = {7};
    mol.HelixStartSerial = {3};
    mol.NumHETATM = 2;
    MenuState menu;
    ResetArrays(mol, menu);
    EXPECT_EQ(mol.ExtractedPdb.Count(), 1);
    EXPECT_EQ(mol.UndoBuffer[0], "undo");
    EXPECT_EQ(mol.InputX, (std::vector<double>{0.123456789, 1.5}));
    EXPECT_EQ(mol.TerSerial, std::vector<int32_t>{7});
    EXPECT_EQ(mol.HelixStartSerial, std::vector<int32_t>{3});
    EXPECT_EQ(mol.NumHETATM, 2);
    EXPECT_EQ(mol.MaxAtmNum, 2);
}

TEST(ResetArrays, ParsedPdbFieldsKeepTheirContentsAndLength) {
    Molecule mol = MoleculeOf(3);
    // The flag says that the residue and atom names already belong to the new structure. They are
    // then left alone, even in length: two residue names stay two although there are three atoms.
    mol.PdbFieldsParsed = true;
    mol.PDB_ResName = {"ALA", "GLY"};
    mol.PDB_AtomName = {" CA "};
    mol.CAPDB.Add("    2    1");
    mol.PDB_RecordName = {"ATOM"};
    MenuState menu;
    ResetArrays(mol, menu);
    EXPECT_EQ(mol.PDB_ResName, (std::vector<std::string>{"ALA", "GLY"}));
    EXPECT_EQ(mol.PDB_AtomName, std::vector<std::string>{" CA "});
    EXPECT_EQ(mol.CAPDB.Count(), 1);
    EXPECT_EQ(mol.PDB_RecordName, std::vector<std::string>(3, ""));  // always fresh

    // The same molecule is reset again with only the flag changed, so the flag alone accounts for
    // the names now being cleared and sized to three atoms.
    mol.PdbFieldsParsed = false;
    ResetArrays(mol, menu);
    EXPECT_EQ(mol.PDB_ResName, std::vector<std::string>(3, ""));
    EXPECT_TRUE(mol.CAPDB.Empty());
}

// One row of the display table: what is set before the reset, the four mode flags expected after
// it, and the item that has to be checked in the end. The items are given as pointers to members,
// so one loop can set and test any of them.
struct DisplayCase {
    const char* name;
    MenuItemState MenuState::*checked;  // the item checked before the load (null: none)
    // Matters only when a wire item is checked: the flag then stays as it was, whether true or
    // false. With any other item the reset leaves it false.
    bool wireModeBefore;
    bool ballAndStick, cpk, stick, wire;
    MenuItemState MenuState::*checkedAfter;
};

TEST(ResetArrays, DisplayModelFollowsTheMenu) {
    const DisplayCase cases[] = {
        {"nothing checked", nullptr, false, true, false, false, false, &MenuState::BallAndStick1},
        {"ball and stick", &MenuState::BallAndStick1, false, true, false, false, false, &MenuState::BallAndStick1},
        {"space filling", &MenuState::CPK1, false, false, true, false, false, &MenuState::CPK1},
        {"stick", &MenuState::Stick1, false, false, false, true, false, &MenuState::Stick1},
        {"dotted surface falls back to stick", &MenuState::SeeThrough1, false, false, false, true, false,
         &MenuState::Stick1},
        {"marbled surface falls back to stick", &MenuState::SeeThrough2, false, false, false, true, false,
         &MenuState::Stick1},
        {"plain wire keeps wire mode", &MenuState::Wire1, true, false, false, false, true, &MenuState::Wire1},
        {"rainbow wire", &MenuState::RainbowWire1, true, false, false, false, true, &MenuState::RainbowWire1},
        {"trapezoidal quads", &MenuState::TrapezoidalQuad1, true, false, false, false, true,
         &MenuState::TrapezoidalQuad1},
        {"wire item keeps a cleared wire flag cleared", &MenuState::Wire1, false, false, false, false, false,
         &MenuState::Wire1},
        {"stick clears the wire flag", &MenuState::Stick1, true, false, false, true, false, &MenuState::Stick1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Molecule mol = MoleculeOf(1);
        mol.WireMode = c.wireModeBefore;
        // Set for every case, since the reset has to clear it whichever display item is chosen,
        // the two surface items included.
        mol.StickWithSurfaceMode = true;
        MenuState menu;
        // Cleared so that the item of the case is the only display item checked, or none at all
        // when its pointer is null.
        menu.BallAndStick1.Checked = false;
        if (c.checked) (menu.*c.checked).Checked = true;
        ResetArrays(mol, menu);
        EXPECT_EQ(mol.BallAndStickMode, c.ballAndStick);
        EXPECT_EQ(mol.CPKMode, c.cpk);
        EXPECT_EQ(mol.StickMode, c.stick);
        EXPECT_EQ(mol.WireMode, c.wire);
        EXPECT_FALSE(mol.StickWithSurfaceMode);
        EXPECT_TRUE((menu.*c.checkedAfter).Checked);
        // Both surface items end up as stick. Their own check marks have to go, or two display
        // items would appear checked at once.
        if (c.checkedAfter == &MenuState::Stick1) {
            EXPECT_FALSE(menu.SeeThrough1.Checked);
            EXPECT_FALSE(menu.SeeThrough2.Checked);
        }
    }
}

TEST(ResetArrays, DisablesResidueAndCifItemsUntilTheBuilderEnablesThem) {
    Molecule mol = MoleculeOf(1);
    mol.ShowCIFSiteLabel = true;
    MenuState menu;
    // The braces fill the item by position, so this line depends on the order of the members of
    // MenuItemState.
    menu.WirecoloredbychainID1 = {true, true, true, "Colored by Quaternary Structure"};
    menu.WirecoloredbySecondaryStructure1.Enabled = true;
    menu.WireColoredbyChainIDOptions1.Enabled = true;
    menu.SecondaryStructureVisibility1.Enabled = true;
    menu.HighlightPDBResidue.Enabled = true;
    menu.ShowatomsitelabelofCIF1.Enabled = true;
    menu.ShowatomsitelabelofCIF1.Checked = true;
    mol.ResNamePDB.Add("ALA");
    ResetArrays(mol, menu);
    EXPECT_FALSE(menu.WirecoloredbychainID1.Checked);
    EXPECT_FALSE(menu.WirecoloredbychainID1.Enabled);
    EXPECT_FALSE(menu.WirecoloredbySecondaryStructure1.Enabled);
    EXPECT_FALSE(menu.WireColoredbyChainIDOptions1.Enabled);
    EXPECT_FALSE(menu.SecondaryStructureVisibility1.Enabled);
    EXPECT_FALSE(menu.HighlightPDBResidue.Enabled);
    EXPECT_FALSE(menu.ShowatomsitelabelofCIF1.Enabled);
    EXPECT_FALSE(menu.ShowatomsitelabelofCIF1.Checked);
    // The check mark and the molecule's own flag have to go together; if only one were cleared,
    // the menu and the drawn labels would disagree.
    EXPECT_FALSE(mol.ShowCIFSiteLabel);
    EXPECT_TRUE(mol.ResNamePDB.Empty());
}

}  // namespace
}  // namespace vexel
