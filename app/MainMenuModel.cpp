/*
 * Keeps the live state of the main-menu items in one map, filled from the static menu table, and
 * moves it to and from the field mirrors that core steps use. A name links the three sides: the
 * table row, the map entry and the mirror field carry the same spelling. Click works on the map
 * alone, so a step sees its result only after a Push, and what a step writes into a mirror reaches
 * the map only through Pull. Both transfers walk the same list of name and pointer pairs, which
 * keeps the two directions in agreement.
 */
#include "app/MainMenuModel.h"

#include <stdexcept>

#include "app/MainMenuTable.h"

namespace vexel {

// Builds the list afresh on each call. The pointers lead into the three arguments, so a result
// must not outlive them. A new mirrored item needs its field in one of the three structs, an entry
// here and a table row of the same name; without the row, Push and Pull throw std::out_of_range.
std::vector<std::pair<std::string, MenuItemState*>> MenuMirrorFields(MenuState& m, ProgramMenuItems& p, ViewState& v) {
// The field name serves both as the text and as the member, so the two can't drift apart: (p,
// Tinker1) becomes {"Tinker1", &p.Tinker1}. Renaming a field therefore also changes the menu item
// it is looked up under.
#define VEXEL_MIRROR(owner, field) {#field, &owner.field}
    return {
        VEXEL_MIRROR(m, BallAndStick1), VEXEL_MIRROR(m, CPK1), VEXEL_MIRROR(m, Stick1),
        VEXEL_MIRROR(m, SeeThrough1), VEXEL_MIRROR(m, SeeThrough2), VEXEL_MIRROR(m, Wire1),
        VEXEL_MIRROR(m, RainbowWire1), VEXEL_MIRROR(m, WirecoloredbychainID1),
        VEXEL_MIRROR(m, WirecoloredbySecondaryStructure1), VEXEL_MIRROR(m, DotSurfaceandWire1),
        VEXEL_MIRROR(m, TrapezoidalQuad1), VEXEL_MIRROR(m, WireColoredbyChainIDOptions1),
        VEXEL_MIRROR(m, SecondaryStructureVisibility1), VEXEL_MIRROR(m, HighlightPDBResidue),
        VEXEL_MIRROR(m, ShowatomsitelabelofCIF1),
        VEXEL_MIRROR(m, SavePositionandSize1), VEXEL_MIRROR(m, ResetCurrentDirectoryofPDB1),
        VEXEL_MIRROR(m, ShowOnlySymmetryUniqueforGAMESS1), VEXEL_MIRROR(m, GaussianOutputCoordinate1),
        VEXEL_MIRROR(m, GaussianOutputCoordinate2),
        VEXEL_MIRROR(m, New1), VEXEL_MIRROR(m, LoadNewinMultiFileDragandDropMode1), VEXEL_MIRROR(m, Save),
        VEXEL_MIRROR(m, SaveAsPDB), VEXEL_MIRROR(m, SaveasWebLab1), VEXEL_MIRROR(m, SaveAsCC2),
        VEXEL_MIRROR(m, SaveAsVCC), VEXEL_MIRROR(m, Substituent1), VEXEL_MIRROR(m, Rendezvous),
        VEXEL_MIRROR(m, Rendezvous2), VEXEL_MIRROR(m, Undo1), VEXEL_MIRROR(m, UserDefined1),
        VEXEL_MIRROR(m, EnableSafetyMode1), VEXEL_MIRROR(m, MoveAtom), VEXEL_MIRROR(m, DeleteAtom),
        VEXEL_MIRROR(m, ChangeAtom), VEXEL_MIRROR(m, AddHydrogen), VEXEL_MIRROR(m, MakeBond),
        VEXEL_MIRROR(m, DeleteBond), VEXEL_MIRROR(m, ModifyDihedralAngle), VEXEL_MIRROR(m, AddMethyl),
        VEXEL_MIRROR(m, AddSP2), VEXEL_MIRROR(m, AddSP1), VEXEL_MIRROR(m, AddPhenyl), VEXEL_MIRROR(m, AddOH),
        VEXEL_MIRROR(m, AddGlycosyl), VEXEL_MIRROR(m, AddNH2), VEXEL_MIRROR(m, AlignFourAtoms1),
        VEXEL_MIRROR(m, ShowEditToolBox1), VEXEL_MIRROR(m, DeleteTooCloseAtoms1), VEXEL_MIRROR(m, ZMatrixEditor1),
        VEXEL_MIRROR(m, OnebyOneforSymmetryElement1), VEXEL_MIRROR(m, withSymmetrizeratTolerance001tight1),
        VEXEL_MIRROR(m, atTolerance01default1), VEXEL_MIRROR(m, withSymmetrizeratTolerance05loose1),
        VEXEL_MIRROR(m, atTolerance10loose1), VEXEL_MIRROR(m, AdjustRelativeDistance1),
        VEXEL_MIRROR(m, DumpDiff1), VEXEL_MIRROR(m, DumpDiff2), VEXEL_MIRROR(m, LeastSquaresFit1),
        VEXEL_MIRROR(m, CalculateRMSD1), VEXEL_MIRROR(m, PickOutSpecifiedAtom1), VEXEL_MIRROR(m, ONIOMLayers1),
        VEXEL_MIRROR(m, SIMOMMLayers1), VEXEL_MIRROR(m, AtomProperties1), VEXEL_MIRROR(m, BondProperties1),
        VEXEL_MIRROR(m, ShowCoordinateAxis1), VEXEL_MIRROR(m, SavePreferences1),
        VEXEL_MIRROR(m, LoadDefaultPreferences1), VEXEL_MIRROR(m, DotSurfaceProperties1),
        VEXEL_MIRROR(m, ShowDipoleMoment1), VEXEL_MIRROR(m, MolecularBox), VEXEL_MIRROR(m, NormalModeViewer1),
        VEXEL_MIRROR(m, MolecularOrbitalViewer1), VEXEL_MIRROR(m, ElDensandElPot1), VEXEL_MIRROR(m, IRCDataViewer1),
        VEXEL_MIRROR(m, CUBEMOViewer1), VEXEL_MIRROR(m, ADMPBOMDTrajectoryViewer1),
        VEXEL_MIRROR(m, GamessMDTrajectoryViewer1),
        VEXEL_MIRROR(m, IsosurfaceProperties1), VEXEL_MIRROR(m, PESScanViewer1), VEXEL_MIRROR(m, GAMESSMOViewer1),
        VEXEL_MIRROR(m, GaussianMOLevelsGraphicalViewer1), VEXEL_MIRROR(m, GAMESSGaussianMOLevelsGraphicalViewerBeta1),
        VEXEL_MIRROR(m, SummarizeEnergyChangesDuring1), VEXEL_MIRROR(m, FMOInput1),
        VEXEL_MIRROR(m, LocalStructureViewer1), VEXEL_MIRROR(m, LocalStructureViewer2),
        VEXEL_MIRROR(m, LocalStructureViewer3), VEXEL_MIRROR(m, LocalStructureViewer4),
        VEXEL_MIRROR(m, FindCloselyLocatedAtoms1), VEXEL_MIRROR(m, FindNeighboringFragments1),
        VEXEL_MIRROR(m, Elg2), VEXEL_MIRROR(m, ModelStacking1),
        VEXEL_MIRROR(m, MakeModelbyUnitStacking1), VEXEL_MIRROR(m, InvokeMolekel1),
        VEXEL_MIRROR(m, CompareELGConvOutput1), VEXEL_MIRROR(m, VisualizeLocalDOS1), VEXEL_MIRROR(m, VisualizeLocalVib1),
        VEXEL_MIRROR(m, ShowWorksheet), VEXEL_MIRROR(m, EraseWorksheet),
        VEXEL_MIRROR(m, Verbose1), VEXEL_MIRROR(m, SkipHydrogenBondDetection1), VEXEL_MIRROR(m, AutoCentering),
        VEXEL_MIRROR(m, ShowHydrogenBonds1), VEXEL_MIRROR(m, DumpHydrogenBonds1),
        VEXEL_MIRROR(m, MoveGroupAlongBond1), VEXEL_MIRROR(m, MoveGroupwithAngleChange1),
        VEXEL_MIRROR(m, RotateGroupAroundBond1), VEXEL_MIRROR(m, AddFormyl), VEXEL_MIRROR(m, ModifyBondLength1),
        VEXEL_MIRROR(m, ModifyBondAngle1), VEXEL_MIRROR(m, InteratomicDistance1), VEXEL_MIRROR(m, BondAngle1),
        VEXEL_MIRROR(m, DihedralAngle1), VEXEL_MIRROR(m, ShowSelectedAtomNumber1),
        VEXEL_MIRROR(m, Gamess1), VEXEL_MIRROR(m, WinGamess1), VEXEL_MIRROR(m, SaveAsGamess), VEXEL_MIRROR(m, UTChem1),
        VEXEL_MIRROR(m, Gaussian1),
        VEXEL_MIRROR(m, MOProperties),
        VEXEL_MIRROR(p, Tinker1), VEXEL_MIRROR(p, Msms1), VEXEL_MIRROR(p, PeptideSequencer1),
        VEXEL_MIRROR(p, NucleotideSequencer1), VEXEL_MIRROR(p, LocationofExternalPrograms1),
        VEXEL_MIRROR(v, ResetTranslation1), VEXEL_MIRROR(v, AutoRotationaboutX1), VEXEL_MIRROR(v, AutoRotationaboutY1),
        VEXEL_MIRROR(v, AutoRotationaboutZ1), VEXEL_MIRROR(v, N111Axis1), VEXEL_MIRROR(v, SpinAbout1),
        VEXEL_MIRROR(v, ViewAlong3DLissajousCurve1), VEXEL_MIRROR(v, ShowAtomNumber1),
        VEXEL_MIRROR(v, ShowAtomSymbols1), VEXEL_MIRROR(v, ShowGuides1),
        VEXEL_MIRROR(m, LoadMOPACOutputforNormalModeVib1),
        VEXEL_MIRROR(m, NMRDataViewer1), VEXEL_MIRROR(m, LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1),
        VEXEL_MIRROR(m, LoadGaussianOutputforNMRShieldingTensor1),
    };
#undef VEXEL_MIRROR
}

MainMenuModel::MainMenuModel() {
    for (const MainMenuItem& item : MainMenuItems()) {
        // The initializer is positional and must follow the member order of MenuItemState. emplace
        // leaves an existing entry alone, so if a name came twice in the table the first row would
        // count.
        items_.emplace(item.Name, MenuItemState{item.Checked, item.Enabled, item.Visible, item.Caption});
    }
}

bool MainMenuModel::Contains(std::string_view name) const { return items_.count(std::string(name)) > 0; }

// Looks the name up with find instead of the map's own operator[], which would quietly add a blank
// item for a misspelt name.
MenuItemState& MainMenuModel::operator[](std::string_view name) {
    const auto it = items_.find(std::string(name));
    if (it == items_.end()) throw std::out_of_range("no main-menu item " + std::string(name));
    return it->second;
}

const MenuItemState& MainMenuModel::operator[](std::string_view name) const {
    // The cast is sound because the other overload only searches the map and changes nothing; it
    // has to stay that way.
    return const_cast<MainMenuModel&>(*this)[name];
}

// Reads the fixed properties (AutoCheck, RadioGroup) from the table row and the changing mark from
// the map. The clicked name comes first in the result, followed by the items that lost their mark:
// with A checked, a click on B in the same group returns B, A.
std::vector<std::string> MainMenuModel::Click(std::string_view name) {
    const MainMenuItem* row = FindMainMenuItem(name);
    // An unknown name gives an empty result here, where operator[] would throw. The test also has
    // to come before row is used further.
    if (!row || !row->AutoCheck) return {};
    std::vector<std::string> changed{row->Name};
    MenuItemState& state = (*this)[name];
    state.Checked = !state.Checked;
    // The first character tells whether there is a group, as "" marks an item that is no radio
    // item. When the click cleared the mark, the rest of the group is left as it is.
    if (state.Checked && *row->RadioGroup) {
        for (const MainMenuItem& other : MainMenuItems()) {
            // The clicked row has to be skipped, or it would lose the mark it has just received.
            // The groups are compared as text, since equal literals need not share an address.
            if (other.Name == row->Name || std::string_view(other.RadioGroup) != row->RadioGroup) continue;
            MenuItemState& o = (*this)[other.Name];
            // Only items that really change are reported, so the caller has no needless updates.
            if (o.Checked) {
                o.Checked = false;
                changed.emplace_back(other.Name);
            }
        }
    }
    return changed;
}

// Copies whole states, caption and flags together, over whatever the mirrors held. A name missing
// from the map throws part way, with the earlier fields already written.
void MainMenuModel::Push(MenuState& menu, ProgramMenuItems& programMenu, ViewState& view) const {
    for (auto& [name, field] : MenuMirrorFields(menu, programMenu, view)) *field = (*this)[name];
}

// The mirror wins: a change made to a mirrored item in the map since the last Push, such as a
// Click, is overwritten. Items without a mirror keep their state.
void MainMenuModel::Pull(MenuState& menu, ProgramMenuItems& programMenu, ViewState& view) {
    for (auto& [name, field] : MenuMirrorFields(menu, programMenu, view)) (*this)[name] = *field;
}

}  // namespace vexel
