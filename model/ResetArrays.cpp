#include "model/ResetArrays.h"

namespace vexel {

namespace {

// The display items form one radio group: checking one unchecks the others.
void CheckDisplayItem(MenuState& menu, MenuItemState& item) {
    for (MenuItemState* i : {&menu.BallAndStick1, &menu.CPK1, &menu.Stick1, &menu.SeeThrough1, &menu.SeeThrough2,
                             &menu.Wire1, &menu.RainbowWire1, &menu.WirecoloredbychainID1,
                             &menu.WirecoloredbySecondaryStructure1, &menu.DotSurfaceandWire1, &menu.TrapezoidalQuad1})
        i->Checked = false;
    item.Checked = true;
}

// Each display model has one flag; a load keeps the wire family, falls back from a surface
// display to plain stick (the surface belongs to the old structure) and otherwise keeps CPK or
// ball and stick.
void DisplayModelFromMenu(Molecule& mol, MenuState& menu) {
    const bool wire = menu.Wire1.Checked || menu.RainbowWire1.Checked || menu.WirecoloredbychainID1.Checked ||
                      menu.WirecoloredbySecondaryStructure1.Checked || menu.DotSurfaceandWire1.Checked ||
                      menu.TrapezoidalQuad1.Checked;
    mol.BallAndStickMode = mol.CPKMode = mol.StickWithSurfaceMode = mol.StickMode = false;
    if (wire) return;  // WireMode keeps its value
    mol.WireMode = false;
    if (menu.Stick1.Checked || menu.SeeThrough1.Checked || menu.SeeThrough2.Checked) {
        mol.StickMode = true;
        CheckDisplayItem(menu, menu.Stick1);
    } else if (menu.CPK1.Checked) {
        mol.CPKMode = true;
    } else {
        mol.BallAndStickMode = true;
        CheckDisplayItem(menu, menu.BallAndStick1);
    }
}

template <class T>
void Fresh(std::vector<T>& v, size_t n, const T& value = T{}) {
    std::vector<T>(n, value).swap(v);
}

}  // namespace

void ResetArrays(Molecule& mol, MenuState& menu) {
    const size_t atoms = mol.MaxAtmNum > 0 ? static_cast<size_t>(mol.MaxAtmNum) : 0;
    const size_t bonds = mol.MaxBond > 0 ? static_cast<size_t>(mol.MaxBond) : 0;

    DisplayModelFromMenu(mol, menu);

    // The colouring items are enabled again for biopolymers once the residues are known.
    menu.WirecoloredbychainID1.Checked = false;
    menu.WirecoloredbychainID1.Enabled = false;
    menu.WirecoloredbySecondaryStructure1.Enabled = false;
    menu.WireColoredbyChainIDOptions1.Enabled = false;
    menu.SecondaryStructureVisibility1.Enabled = false;

    Fresh(mol.AtomSerial, atoms);
    Fresh(mol.AtomSymbol, atoms);
    Fresh(mol.PDB_RecordName, atoms);
    if (!mol.PdbFieldsParsed) {
        Fresh(mol.PDB_ResName, atoms);
        Fresh(mol.PDB_ChainID, atoms);
        Fresh(mol.PDB_ResSeq, atoms);
        Fresh(mol.PDB_AtomName, atoms);
        mol.CAPDB.Clear();
    }

    menu.HighlightPDBResidue.Enabled = false;
    mol.ResNamePDB.Clear();
    mol.ChainIDPBD.Clear();
    mol.ResSeqPDB.Clear();

    Fresh(mol.AtomX, atoms);
    Fresh(mol.AtomY, atoms);
    Fresh(mol.AtomZ, atoms);
    Fresh(mol.AtomRadius, atoms);
    Fresh(mol.AtomBallRadius, atoms);
    Fresh(mol.AtomCPKRadius, atoms);
    Fresh(mol.AtomStickRadius, atoms);
    Fresh<ColorRef>(mol.AtomColor, atoms, nullptr);

    SizeTable(mol.ConRec, 9, atoms);
    SizeTable(mol.BondList, 2, bonds);
    Fresh(mol.BondMoved, bonds, false);
    SizeTable(mol.BondAngles, 2, bonds);
    Fresh(mol.BondLength, bonds);

    Fresh(mol.ONIOMLayer, atoms, std::string("L"));
    // The link atoms name partners by the layers of the model they were found in: a rebuild
    // puts every atom back into the low layer, so they go with them.
    mol.ONIOMLinkTo.clear();
    Fresh(mol.SimommLayer, atoms, std::string("L"));
    mol.SimommQmAtoms.Clear();

    Fresh(mol.FP_Mark, atoms);
    Fresh(mol.FP_Element, atoms);
    Fresh(mol.IFP_Mark, atoms);

    for (auto& members : mol.FragMem) std::vector<int32_t>().swap(members);
    std::vector<std::vector<int32_t>>().swap(mol.FMO_Frag);

    Fresh(mol.AtomLabelVisible, atoms, true);

    menu.ShowatomsitelabelofCIF1.Enabled = false;
    if (menu.ShowatomsitelabelofCIF1.Checked) {
        menu.ShowatomsitelabelofCIF1.Checked = false;
        mol.ShowCIFSiteLabel = false;
    }

    mol.TQVertexList1.Clear();
    mol.TQVertexList2.Clear();
    mol.TQVertexList3.Clear();
    mol.TQVertexList4.Clear();
    mol.TQSideChainRoots.Clear();
    std::vector<RGBA>().swap(mol.TQColor);
    std::vector<int32_t>().swap(mol.TQResCode);
    std::vector<bool>().swap(mol.TQResShown);
}

}  // namespace vexel
