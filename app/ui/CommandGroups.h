#pragma once
// The main-menu commands of the view's tools and dialogs, one group per file. Each group binds
// its items with TMainForm::Bind when the main window is created.
#include "edit/EditModes.h"

namespace vexel {

class TMainForm;

void BindMotionCommands(TMainForm& form);          // MotionCommands.cpp: Lissajous motion, auto zoom, view point controller
void BindDisplayModelCommands(TMainForm& form);    // DisplayModelCommands.cpp: the model handlers
void BindWireModelCommands(TMainForm& form);       // WireModelCommands.cpp: wire schemes, chain and residue filters
void BindSurfaceCommands(TMainForm& form);         // SurfaceCommands.cpp: surfaces, OpenGL test window
void BindAtomBondDialogCommands(TMainForm& form);  // AtomBondDialogCommands.cpp: Atom and Bond Properties
void BindDisplaySettingCommands(TMainForm& form);  // DisplaySettingCommands.cpp: display setting dialogs, lights
void BindLabelCaptureCommands(TMainForm& form);    // LabelCaptureCommands.cpp: label and arrow dialogs, captures
void BindViewToolCommands(TMainForm& form);        // ViewToolCommands.cpp: other view commands, information windows
void BindEditCommands(TMainForm& form);            // EditCommands.cpp: edit and measuring modes, clicks, Find checks
// edit/ui/AnglePanelWindow.cpp: the Angle / Length Modification Panel, made hidden at start-up,
// and the six group and modify modes whose moves it carries out.
void BindGroupMoveCommands(TMainForm& form);
// edit/ui/EditToolCommands.cpp: the Edit Tool Box, Move Atom, Change Atom and the substituents.
void BindEditToolCommands(TMainForm& form);
void BindGeometryCommands(TMainForm& form);        // GeometryCommands.cpp: whole-model moves, principal axes, fit, reports, completions
// Binds one mode item to its handler; the windows of the other modes call it when they arrive.
void BindEditModeItem(TMainForm& form, ModeItem item);
void BindGamessCommands(TMainForm& form);          // jobs/ui/GamessCommands.cpp: the GAMESS options window
void BindCalculationCommands(TMainForm& form);
void BindGaussianCommands(TMainForm& form);        // jobs/ui/GaussianCommands.cpp: Gaussian Input, ONIOM Layers     // jobs/ui/CalculationCommands.cpp: TINKER-MM3, Molecular Box
// jobs/ui/MopacUTChemCommands.cpp: the MOPAC, UTChem and Gaussian utility windows.
void BindMopacUTChemCommands(TMainForm& form);
// edit/ui/SymmetryCommands.cpp: symmetrizer runs, the symmetry and axis/plane windows, Save As Substituent.
void BindSymmetryCommands(TMainForm& form);
// edit/ui/PositioningTableCommands.cpp: second-molecule positioning, renumbering by clicks, the
// Z-matrix editor and the closely located atoms windows.
void BindPositioningTableCommands(TMainForm& form);
void BindElgCommands(TMainForm& form);             // elg/ui/ElgMenuCommands.cpp: the Elongation Method Input window
void BindFmoPanelCommands(TMainForm& form);        // fmo/ui/FmoMenuCommands.cpp: the FMO control panel, version choice
void BindFmoOutputCommands(TMainForm& form);       // fmo/ui/FmoOutputCommands.cpp: FMO output reader, difference, PIEDA writer
void BindGamessOutputCommands(TMainForm& form);    // results/ui/GamessOutputCommands.cpp: GAMESS outputs and punch files
void BindGamessGridCommands(TMainForm& form);      // results/ui/GamessGridCommands.cpp: $VEC, $CUBE and IRC files
// results/ui/NormalModeViewerCommands.cpp: the normal-mode viewer's hooks (before the launchers).
void BindNormalModeViewerCommands(TMainForm& form);
// results/ui/MopacOutputCommands.cpp: the MOPAC output reader's hooks (before the launchers).
void BindMopacOutputCommands(TMainForm& form);
// What the MOPAC reader leaves for the window layer: the dipole arrow of a model it built.
struct Workspace;
void TakeMopacResults(Workspace& ws);
void BindGaussianOutputCommands(TMainForm& form);  // results/ui/GaussianOutputCommands.cpp: Gaussian, SIMOMM, UTChem outputs, normal-mode launchers
void BindCubeOrbitalCommands(TMainForm& form);    // results/ui/CubeOrbitalCommands.cpp: Gaussian cube orbitals
// results/ui/PathViewerCommands.cpp: the IRC, trajectory, MD, PES and optimisation history viewers.
void BindPathViewerCommands(TMainForm& form);
// results/ui/PathReaderCommands.cpp: the formatted checkpoint readers and the GAMESS MD reader.
void BindPathReaderCommands(TMainForm& form);
void BindCubeViewerCommands(TMainForm& form);     // results/ui/CubeViewerCommands.cpp: the cube orbital viewer
// results/ui/CubeOrbitalWindowCommands.cpp: the orbital multi-display windows, the cube orbital list.
void BindCubeOrbitalWindowCommands(TMainForm& form);
// results/ui/DensityViewerCommands.cpp: the density and potential viewer, the cross-section controller.
void BindDensityViewerCommands(TMainForm& form);
void BindMsmsSurfaceCommands(TMainForm& form);     // MsmsSurfaceMenuCommands.cpp: the MSMS vertex file loaded by hand
void BindOrbitalViewerCommands(TMainForm& form);   // mogrid/ui/OrbitalViewerCommands.cpp: the GAMESS molecular orbital viewer
void BindLevelWindowCommands(TMainForm& form);     // results/ui/LevelWindowCommands.cpp: the alpha and beta MO level windows
// results/ui/NmrCommands.cpp: the NMR shielding readers, the NMR Data Viewer, the van der Waals volume.
void BindNmrCommands(TMainForm& form);
// biopolymer/ui/PdbFileToolCommands.cpp: the PDB file tools of "PDB Utilities", the TER record finder.
void BindPdbFileToolCommands(TMainForm& form);
// biopolymer/ui/ContactAndLoaderCommands.cpp: contacting waters, the residue sequence viewer, the
// drop-target loaders and the interatomic-distance notice.
void BindContactAndLoaderCommands(TMainForm& form);
// biopolymer/ui/BuilderCommands.cpp: the Polypeptide and Polynucleotide Builders.
void BindBiopolymerBuilderCommands(TMainForm& form);
// biopolymer/ui/ForceFieldTypingCommands.cpp: the TINKER input file maker, the Gaussian/AMBER utility.
void BindForceFieldTypingCommands(TMainForm& form);
// jobs/ui/ProbeAnalysisCommands.cpp: the MSMS run, the probe-atom window and its two visualisers;
// the Gaussian Input window's "NBO / PAA" opens and closes its own probe-atom window.
void BindProbeAnalysisCommands(TMainForm& form);
class TForm36;
bool OpenGaussianProbeAnalysis(TMainForm& form, TForm36& gaussian);
void CloseGaussianProbeAnalysis(TMainForm& form);
// MultiFileCommands.cpp: the multi-file drag-and-drop loader and its snapshot windows.
void BindMultiFileCommands(TMainForm& form);

}  // namespace vexel
