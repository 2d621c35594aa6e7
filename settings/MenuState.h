#pragma once
// The main menu's check marks, enabled states and captions that core steps read or set. The
// window layer copies them from the real menu before a core step runs and back after it, so
// core code can be run and tested without windows.
#include <string>

namespace vexel {

struct MenuItemState {
    bool Checked = false;
    bool Enabled = true;
    bool Visible = true;
    std::string Caption;
    bool operator==(const MenuItemState&) const = default;
};

struct MenuState {
    // Display models (the states the menu starts with)
    MenuItemState BallAndStick1{true, true, true, "Ball and Stick"};
    MenuItemState CPK1{false, true, true, "CPK ( Space Filling )"};
    MenuItemState Stick1{false, true, true, "Plain"};
    MenuItemState SeeThrough1{false, false, true, "With Dotted Molecular Surface"};
    MenuItemState SeeThrough2{false, false, true, "With Marbled Molecular Surface"};
    MenuItemState Wire1{false, true, true, "Plain"};
    MenuItemState RainbowWire1{false, true, true, "Rainbow"};
    MenuItemState WirecoloredbychainID1{false, false, true, "Colored by Quaternary Structure"};
    MenuItemState WirecoloredbySecondaryStructure1{false, false, true, "Colored by Secondary Structure"};
    MenuItemState DotSurfaceandWire1{false, false, true, "With Dotted Molecular Surfacee"};
    MenuItemState TrapezoidalQuad1{false, false, true, "Trapezoidal Quad Representation for Protein"};
    MenuItemState WireColoredbyChainIDOptions1{false, false, true, "Quaternary Structure Visibility"};
    MenuItemState SecondaryStructureVisibility1{false, false, true, "Secondary Structure Visibility"};

    // Residues and labels
    MenuItemState HighlightPDBResidue{false, false, true, "Residue Sequence Viewer"};
    MenuItemState ShowatomsitelabelofCIF1{false, false, false, "_atom_site_label of CIF"};

    // ---- Added by the settings (keep additions inside this block) ----
    // Preferences menu
    MenuItemState SavePositionandSize1{false, true, true, "Save Position and Size of MainForm"};
    MenuItemState ResetCurrentDirectoryofPDB1{false, true, true, "Reset Current Directory of PDB"};
    MenuItemState ShowOnlySymmetryUniqueforGAMESS1{false, true, true, "Show Only Symmetry Unique (for GAMESS)"};
    // A radio pair: checking one unchecks the other; unchecking one leaves both unchecked.
    MenuItemState GaussianOutputCoordinate1{true, true, true, "Gaussian Coordinate System : Input Orientation"};
    MenuItemState GaussianOutputCoordinate2{false, true, true, "Gaussian Coordinate System : Standard Orientation"};

    // ---- Added by the loading road (keep additions inside this block) ----
    // File
    MenuItemState New1{false, true, true, "Load New PDB File ( *.pdb )"};
    MenuItemState LoadNewinMultiFileDragandDropMode1{false, true, true, "Multi File ( in Drag-and-Drop Mode )"};
    MenuItemState Save{false, false, true, "Save"};
    MenuItemState SaveAsPDB{false, false, true, "(HETATM/CONECT) format PDB"};
    MenuItemState SaveasWebLab1{false, false, true, "XYZ ( *.xyz )"};
    MenuItemState SaveAsCC2{false, false, true, "Cartesian Coordinate 2 ( *.cc2 )"};
    MenuItemState SaveAsVCC{false, false, true, "Vexel Cartesian Coordinate ( *.vcc )"};
    MenuItemState Substituent1{false, false, true, "User Defined Substituent ( *.pdb )"};
    MenuItemState Rendezvous{false, false, true, "by Drag and Drop ( for all readable format )"};
    MenuItemState Rendezvous2{false, false, true, "with Open Dialog ( for PDB only )"};
    // Edit
    MenuItemState Undo1{false, false, true, "Undo"};
    MenuItemState UserDefined1{false, true, true, "User Defined Substituent"};
    MenuItemState EnableSafetyMode1{false, true, true, "Enable Safety Mode"};
    MenuItemState MoveAtom{false, true, true, "Move Atom"};
    MenuItemState DeleteAtom{false, true, true, "Delete Atom"};
    MenuItemState ChangeAtom{false, true, true, "Change Atom"};
    MenuItemState AddHydrogen{false, true, true, "Add Hydrogen"};
    MenuItemState MakeBond{false, true, true, "Make Bond"};
    MenuItemState DeleteBond{false, true, true, "Delete Bond"};
    MenuItemState ModifyDihedralAngle{false, true, true, "Dihedral Angle"};
    MenuItemState AddMethyl{false, true, true, "CH3"};
    MenuItemState AddSP2{false, true, true, "C(sp2)H2"};
    MenuItemState AddSP1{false, true, true, "C(sp)H"};
    MenuItemState AddPhenyl{false, true, true, "Phenyl"};
    MenuItemState AddOH{false, true, true, "OH"};
    MenuItemState AddGlycosyl{false, true, true, "Glycosyl"};
    MenuItemState AddNH2{false, true, true, "NH2"};
    MenuItemState AlignFourAtoms1{false, false, true, "Align Four Atoms"};
    MenuItemState ShowEditToolBox1{false, false, true, "Open Edit Tool Box"};
    MenuItemState DeleteTooCloseAtoms1{false, false, true, "Delete Too Close Atoms"};
    MenuItemState ZMatrixEditor1{false, false, true, "Z-Matrix Editor"};
    MenuItemState OnebyOneforSymmetryElement1{false, false, true, "by Applying Every Symmetry Operation One by One"};
    MenuItemState withSymmetrizeratTolerance001tight1{false, false, true, "with Symmetrizer at Tolerance = 0.01 ( tight )"};
    MenuItemState atTolerance01default1{false, false, true, "with Symmetrizer at Tolerance = 0.1 ( default )"};
    MenuItemState withSymmetrizeratTolerance05loose1{false, false, true, "with Symmetrizer at Tolerance = 0.5 ( loose )"};
    MenuItemState atTolerance10loose1{false, false, true, "with Symmetrizer at Tolerance = 1.0 (very loose )"};
    // Second molecule and comparison
    MenuItemState AdjustRelativeDistance1{false, true, true, "Adjust Position and Tilting Angles"};
    MenuItemState DumpDiff1{false, false, true, "Geom. Diff. of 1st and 2nd Molecules ( by Approximity )"};
    MenuItemState DumpDiff2{false, false, true, "Geom. Diff. of 1st and 2nd Molecules ( by Connectivity )"};
    MenuItemState LeastSquaresFit1{false, false, true, "RMS Fit by Quaternion Method"};
    MenuItemState CalculateRMSD1{false, false, true, "Calculate RMSD"};
    // View and properties
    MenuItemState PickOutSpecifiedAtom1{false, false, true, "Highlight Specified Atom"};
    MenuItemState ONIOMLayers1{false, false, true, "ONIOM Layers"};
    MenuItemState SIMOMMLayers1{false, false, true, "SIMOMM Layers"};
    MenuItemState AtomProperties1{false, false, true, "Atom Properties"};
    MenuItemState BondProperties1{false, false, true, "Bond Properties"};
    MenuItemState ShowCoordinateAxis1{false, false, true, "Coordinate Axes"};
    MenuItemState SavePreferences1{false, true, true, "Save Current Preferences to Vexel.ini"};
    MenuItemState LoadDefaultPreferences1{false, true, true, "Load Default Preferences ( DefaultVexel.ini )"};
    MenuItemState DotSurfaceProperties1{false, false, true, "Molecular Surface Properties"};
    MenuItemState ShowDipoleMoment1{false, false, true, "Dipole Moment"};
    MenuItemState MolecularBox{false, true, true, "Molecular Box"};
    // Result viewers
    MenuItemState NormalModeViewer1{false, false, true, "Normal Mode Viewer"};
    MenuItemState MolecularOrbitalViewer1{false, false, true, "$VEC/Molecular Orbital Viewer"};
    MenuItemState ElDensandElPot1{false, false, true, "ElDens and ElPot Viewer"};
    MenuItemState IRCDataViewer1{false, false, true, "IRC Data Viewer"};
    MenuItemState CUBEMOViewer1{false, false, true, "CUBE/Molecular Orbital Viewer"};
    MenuItemState ADMPBOMDTrajectoryViewer1{false, false, true, "Gaussian ADMP/BOMD Trajectory Viewer"};
    MenuItemState GamessMDTrajectoryViewer1{false, false, true, "GAMESS MD Trajectory Viewer"};
    MenuItemState IsosurfaceProperties1{false, false, true, "Isosurface Properties"};
    MenuItemState PESScanViewer1{false, false, true, "PES Scan Data Viewer"};
    MenuItemState GAMESSMOViewer1{false, false, true, "GAMESS Molecular Orbital Viewer"};
    MenuItemState GaussianMOLevelsGraphicalViewer1{false, true, true, "Alpha MO"};
    MenuItemState GAMESSGaussianMOLevelsGraphicalViewerBeta1{false, true, true, "Beta MO"};
    MenuItemState SummarizeEnergyChangesDuring1{false, true, true, "Summarize Energy Changes during Optimization"};
    // FMO and elongation tools
    MenuItemState FMOInput1{false, false, true, "FMO 5.5 (GAMESS) Control Panel"};
    MenuItemState LocalStructureViewer1{false, false, true, "# 1"};
    MenuItemState LocalStructureViewer2{false, false, true, "# 2"};
    MenuItemState LocalStructureViewer3{false, false, true, "# 3"};
    MenuItemState LocalStructureViewer4{false, false, true, "# 4"};
    MenuItemState FindCloselyLocatedAtoms1{false, true, true, "Closely Located Atoms"};
    MenuItemState FindNeighboringFragments1{false, false, true, "Find Neighboring Fragments"};
    MenuItemState Elg2{false, false, true, "Elongation Method Input"};
    MenuItemState ModelStacking1{false, false, true, "Clip Unit and Make Model by Unit Stacking"};
    MenuItemState MakeModelbyUnitStacking1{false, false, true, "Make Model by Unit Stacking"};
    MenuItemState CompareELGConvOutput1{false, true, true, "Compare ELG / Conv Output"};
    MenuItemState VisualizeLocalDOS1{false, true, true, "Visualize Local DOS"};
    MenuItemState VisualizeLocalVib1{false, true, true, "Visualize Local Normal Mode of Vibration"};
    // Outside programs
    MenuItemState InvokeMolekel1{false, false, true, "Molekel"};
    // Miscellaneous > Worksheet
    MenuItemState ShowWorksheet{false, true, true, "Show"};
    MenuItemState EraseWorksheet{false, true, true, "Erase"};

    // ---- Added by the structure builder (keep additions inside this block) ----
    MenuItemState Verbose1{false, true, true, "Verbose"};
    MenuItemState SkipHydrogenBondDetection1{true, true, true, "Skip Hydrogen Bond Detection"};
    MenuItemState AutoCentering{false, true, true, "Auto Centering"};
    MenuItemState ShowHydrogenBonds1{false, false, true, "Hydrogen Bonds"};

    // ---- Added by the residue templates and hydrogen bonds (keep additions inside this block) ----
    MenuItemState DumpHydrogenBonds1{false, false, true, "Hydrogen Bonds"};  // Utilities > Dump

    // ---- Added by the edit core (keep additions inside this block) ----
    // The edit-mode items that the structure road did not mirror, the measuring items and the
    // "Selected Atom Number" switch of the click handler.
    MenuItemState MoveGroupAlongBond1{false, true, true, "Move Group Along Bond"};
    MenuItemState MoveGroupwithAngleChange1{false, true, true, "Move Group with Angle Change"};
    MenuItemState RotateGroupAroundBond1{false, true, true, "Rotate Group Around Bond"};
    MenuItemState AddFormyl{false, true, true, "Formyl ( CHO )"};
    MenuItemState ModifyBondLength1{false, true, true, "Bond Length"};
    MenuItemState ModifyBondAngle1{false, true, true, "Bond Angle"};
    MenuItemState InteratomicDistance1{false, true, true, "Interatomic Distance"};
    MenuItemState BondAngle1{false, true, true, "Bond Angle"};
    MenuItemState DihedralAngle1{false, true, true, "Dihedral Angle"};
    MenuItemState ShowSelectedAtomNumber1{true, true, true, "Selected Atom Number"};

    // ---- Added by the motion and view point tools (keep additions inside this block) ----

    // ---- Added by the display models (keep additions inside this block) ----

    // ---- Added by the wire models (keep additions inside this block) ----

    // ---- Added by the surfaces and test window (keep additions inside this block) ----

    // ---- Added by the atom and bond dialogs (keep additions inside this block) ----

    // ---- Added by the display setting dialogs (keep additions inside this block) ----

    // ---- Added by the labels, arrows and captures (keep additions inside this block) ----

    // ---- Added by the view tools (keep additions inside this block) ----

    // ---- Added by the GAMESS options window (keep additions inside this block) ----
    // The two items that open the window (locked while it is open), its Save As item, and the
    // UTChem item that follows the loaded model.
    MenuItemState Gamess1{false, true, true, "Firefly (PC GAMESS)"};
    MenuItemState WinGamess1{false, true, true, "GAMESS (US)"};
    MenuItemState SaveAsGamess{false, false, true, "GAMESS Input ( *.inp )"};
    MenuItemState UTChem1{false, false, true, "UTChem"};
    // "Gaussian", locked while the "Gaussian Input" window is open.
    MenuItemState Gaussian1{false, true, true, "Gaussian"};

    // ---- Added by the GAMESS orbital and grid readers (keep additions inside this block) ----
    MenuItemState MOProperties{false, false, true, "Molecular Orbital Properties"};
    // ---- Added by the Gaussian and other output readers (keep additions inside this block) ----
    MenuItemState LoadMOPACOutputforNormalModeVib1{false, true, true, "Output for Normal Mode Vibration"};
    // ---- Added by the NMR readers and viewer (keep additions inside this block) ----
    // The viewer's item (enabled by a reader for the rest of the run) and the two readers' items,
    // all three locked while the viewer is open.
    MenuItemState NMRDataViewer1{false, false, true, "NMR Data Viewer"};
    MenuItemState LoadWinGamessOutputforGIAOChemicalShiftShieldingTensor1{false, true, true, "WinGamess"};
    MenuItemState LoadGaussianOutputforNMRShieldingTensor1{false, true, true, "Gaussian"};
    bool operator==(const MenuState&) const = default;
};

}  // namespace vexel
