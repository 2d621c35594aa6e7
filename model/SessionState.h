#pragma once
// State of the other parts of the program that loading and building a structure read or reset:
// the view's zoom, the edit state, the result sets of earlier calculations. Each group belongs
// to the part of the program that fills it and moves there when that part is built; until then
// it holds the least that the structure road needs.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/StringList.h"

namespace vexel {

// What the structure road asks of the main window and its view. Every hook may be empty (tests,
// or a road run before the window exists); an empty hook does nothing.
struct ViewHooks {
    std::function<void()> FormPaint;                     // redraw the main view and the side windows
    std::function<void(const std::string&)> SetCaption;  // the main window's caption
    std::function<void()> CloseLSV;                      // close the local-structure viewers
};

struct SessionState {
    // ---- Main view ----
    double EyeZdiff = 0;      // zoom: the eye sits at z = 5 + EyeZdiff
    int ScrollBar1Position = 0;  // the zoom scroll bar, mirroring EyeZdiff

    // ---- Structure builder ----
    bool QuietBuild = false;
    bool SuppressBuildRepaint = false;
    bool LSV1Shown = false;
    int MissingBondsCompleted = 0;

    // ---- Editing ----
    bool EditModeOn = false;
    bool SafetyMode = false;
    double PivotX = 0, PivotY = 0, PivotZ = 0;
    double UndoPivotX = 0, UndoPivotY = 0, UndoPivotZ = 0;

    // ---- Added by the loading road (keep additions inside this block) ----
    // Results of the distance check after a load.
    bool SmallDistanceFound = false;
    bool HWithTwoBondsFound = false;
    int HWithTwoBondsAtom = -1;
    // Results of earlier calculations, dropped by every load.
    bool HasGamessPreciseCoords = false;
    std::vector<double> GamessPreciseX, GamessPreciseY, GamessPreciseZ;
    std::vector<double> GaussPreciseX, GaussPreciseY, GaussPreciseZ;
    bool FromUTChemOutput = false;
    TStringList IfreezList;
    // The model no longer belongs to the job a restart (IREST) would continue. The irest option
    // itself is a setting; ApplyGamessInputOptions sets it to "0" after the step.
    bool RestartDropped = false;
    TStringList HessGroup;
    bool HessGroupReady = false;
    TStringList VecGroup;
    bool VecGroupReady = false;
    bool GamessPunchParsed = false;
    bool PunchFromFile = false;
    bool ShowElDens = false, ShowElPot = false;
    bool DipoleReady = false;
    int DipoleMagnifyingFactor = 1;
    std::string GamessBaseFileName;
    TStringList PesScanLines;
    int PesPointCount = 0;
    // GAMESS input options that a load resets.
    TStringList GamessInputPreview;
    std::string GamessGroup = "C1", GamessNaxis = "0";
    std::string InputPointGroup, InputNaxis, InputDfttyp;
    bool KeepGamessInputSymmetry = false;
    // Positioning of the second molecule.
    double SecondTiltX = 0, SecondTiltY = 0, SecondTiltZ = 0;
    double SecondShiftStep[3] = {0, 0, 0};
    double SecondTiltStepX = 0, SecondTiltStepY = 0, SecondTiltStepZ = 0;
    // Local structures of the FMO tools: ranges and boxes of the four structures; the box
    // limits of structure n are LSVBox[n-1] = {MaxX, MaxY, MaxZ, MinX, MinY, MinZ}.
    bool LsvShown = false, LSByFragment = false, LSBySegment = false;
    bool LSV2Shown = false, LSV3Shown = false, LSV4Shown = false;
    int NumFrag = 0, PA_NumSeg = 0;
    int LSFromAtom[4] = {1, 1, 1, 1}, LSToAtom[4] = {1, 1, 1, 1};
    double LSVBox[4][6] = {};
    // Edits and tool windows that a new structure closes or resets.
    bool AddingUserSubstituent = false;
    bool HighlightSpecifiedAtoms = false;   // Form49 is open
    bool VecMOViewerOpen = false;           // Form22
    bool GamessMOViewerOpen = false;        // Form167
    bool ZMatrixMode = false, ModifyingZMatStructure = false;                 // Form173
    bool SymmetryToolOpen = false, applyingSymmetrizedCoordinates = false;    // Form171
    bool ElgInputOpen = false;
    bool ShowChain[10] = {true, true, true, true, true, true, true, true, true, true};  // Show<Colour>Chain
    double LissajousTime = 0;
    // The normal-mode animation: the PDB writer saves the frame on show.
    bool AnimationOn = false;
    int AnimFrameIndex = 0;
    std::vector<std::vector<double>> AnimFrameX, AnimFrameY, AnimFrameZ;  // [frame][atom]
    // The load-new dialogs start in ProgramDir after a load of another format.
    bool DialogDirChanged = false;
    // Windows that the road opens or closes; each may be empty.
    Hook<void()> CloseForm49, ShowForm123, CloseForm22, CloseForm167, CloseForm18, CloseForm173,
        CloseForm171, ShowForm2, EraseForm2, ShowForm89;
    Hook<void(int, int)> SetForm123Atoms;  // the two atom numbers of the distance window
    // Readers of other formats, chosen by the opening of files by kind; start-up fills them (a
    // test of the model area alone may leave one empty: nothing is read).
    Hook<void()> LoadGAMESS, LoadGaussian, LoadMopacOptimizedGeometry, LoadMDLMol, LoadTriposMol2,
        LoadCC12, LoadFFXYZ, LoadTinker, LoadCIF, LoadVCC;
    Hook<void()> ParsePES_PDB;

    // ---- Added by the structure builder (keep additions inside this block) ----
    std::string ScrollBar1Hint = "Zoom";  // the zoom scroll bar's hint, "Zoom : " and its position
    // The check boxes CheckBox1 to CheckBox21 of the "TQ Representation" window, by number - 1.
    std::array<bool, 21> TQRepresentationChecks = {true, true, true, true, true, true, true,
                                                   true, true, true, true, true, true, true,
                                                   true, true, true, true, true, true, true};

    // ---- Added by the residue templates and hydrogen bonds (keep additions inside this block) ----

    // ---- Added by the second molecule (keep additions inside this block) ----
    std::string FirstFileName;                     // CurrentFileName when the second file was chosen
    std::string AnotherPdbFileName, SecondFileName;  // the second file; empty when cancelled
    TStringList FirstPdbText, SecondPdbText;       // HETATM/CONECT text of each molecule
    // The kind of the positioning window's last step, in storage order: shift x, shift y,
    // shift z, turn about y, turn about x, turn about z.
    std::array<bool, 6> SecondAdjustMode = {false, false, false, false, false, false};
    // Windows of the second molecule: "Adjust Position/Tilting Angles" (Form18) and "Load and
    // Append Another Molecule" (TForm133), created and shown modeless; each may be empty.
    Hook<void()> ShowForm18, ShowForm133;

    // ---- Added by the xyz and gamess input (keep additions inside this block) ----
    // The principal-axes coordinates of the model, valid while PrincipalAxesDone (the editing
    // tools fill them); the XYZ writer takes them only while they match the model's atom count.
    bool PrincipalAxesDone = false;
    std::vector<double> PrincipalAxesX, PrincipalAxesY, PrincipalAxesZ;
    // TINKER: a run started from the program, and the normalised lines of the last Tinker XYZ read
    // (line 0 the count and title, then one fixed-column line per atom).
    bool TinkerJobStarted = false;
    // A TINKER program is being waited for ("TINKER-MM3" or a builder): all share the job files
    // of the TINKER folder, so a second run is refused and no model is loaded meanwhile.
    bool TinkerRunning = false;
    TStringList TinkerXyzLines;
    // The SIMOMM reader found a bulk-model block; the TINKER converter logs so and clears it.
    bool ParsingBulkModel = false;
    // MOPAC was started from the program's MOPAC job window; the MOPAC reader enables Save only then.
    bool MopacJobLaunched = false;
    // The GAMESS input last read (whole), its tokens, and the atom tokens it loaded, five per atom.
    TStringList FmoInputLines, TokenList, FmoXyzTokens;
    // The GAMESS option globals as the last GAMESS input set them. Settings are read-only to the
    // core, so the window layer copies these into its settings (ApplyGamessInputOptions) when
    // GamessInputOptionsRead says that a load has set them.
    struct GamessOptionValues {
        std::string icharg = "0", mult = "1", scftyp = "RHF", runtyp = "ENERGY", dfttyp = "NONE",
                    guess = "HUCKEL", gbasis = "PM3", ngauss = "3", ndfunc = "0", npfunc = "0", nffunc = "0",
                    diffsp = ".FALSE.", diffs = ".FALSE.", opttol = "4";
        bool operator==(const GamessOptionValues&) const = default;
    };
    GamessOptionValues GamessInputOptions;
    bool GamessInputOptionsRead = false;

    // ---- Added by the motion and view point tools (keep additions inside this block) ----
    // Set by the View Point Controller while it is open, empty otherwise: the readout the frame
    // writes into it, and its zoom bar following the main window's.
    Hook<void()> ViewControllerReadout;
    Hook<void(int)> ViewControllerFollowZoom;

    // ---- Added by the display models (keep additions inside this block) ----
    // Colouring by FMO fragment or partition-analysis segment; the first set of the three wins.
    bool RainbowFragment = false, RainbowSegment = false, ColoredFragmentModel = false;
    int RainbowFragmentColors = 7, RainbowSegmentColors = 7;  // palette colours cycled
    // Fragment number (1-based) of each atom; the member serials of each segment and the
    // segment number of each atom (the fragment members are Molecule::FMO_Frag).
    std::vector<int> AtomFragIndex;
    std::vector<std::vector<int>> PA_SegMembers;
    std::vector<int> AtomSegment;
    // Colour and visibility of each fragment in the coloured fragment model (non-zero: shown).
    std::vector<std::array<float, 4>> FragColor;
    std::vector<unsigned char> FragVisible;
    // Local structures drawn in the model: hydrogens follow their partner, per-atom segment
    // membership of the four structures (fragment membership is Molecule::FragMem), the
    // unselected part transparent with thinner bonds.
    bool LSShowAttachedH = false;
    std::array<std::vector<int>, 4> SegMem;
    bool LSTransparentUnselected = false;
    double LSBondShrinkageFactor = 0.5;
    // Normal-mode animation frames: bond angles [frame][row][bond] and lengths [frame][bond];
    // StopFrameByFrame mirrors the viewer's "Stop frame by frame" box.
    bool StopFrameByFrame = false;
    std::vector<std::array<std::vector<double>, 2>> VibFrameBondAngles;
    std::vector<std::vector<double>> VibFrameBondLength;
    // PES-scan viewer (its geometry is in ViewState): bond angles [point][row][bond], lengths
    // [point][bond].
    std::vector<std::array<std::vector<double>, 2>> PesBondAngles;
    std::vector<std::vector<double>> PesBondLength;
    // Orbital lobes drawn before the atoms: points of both phases, mesh segments (rows 0 and 1:
    // the two ends of each segment).
    bool MOLobesReady = false, ShowMOMarble = false, ShowMOMesh = false, MOPointSize2 = false;
    // The "ElDens & ElPot Viewer" is open: its menu item stays disabled, the MSMS run enables its
    // mapping only then.
    bool ElDensElPotViewerOpen = false;
    std::vector<double> MOPosDotX, MOPosDotY, MOPosDotZ, MONegDotX, MONegDotY, MONegDotZ;
    std::array<std::vector<double>, 2> MOPosMeshX, MOPosMeshY, MOPosMeshZ, MONegMeshX, MONegMeshY, MONegMeshZ;
    int MOPosMeshCount = 0, MONegMeshCount = 0;
    // Which producer filled the lobe set last (0: none; each MO grid engine and viewer has its
    // own mark) and whether the mesh arrays belong to its current dots.
    int MOLobesSource = 0;
    bool MOMeshOfDots = false;
    // Sets the "Different Colors for Two Molecules" box of the "Adjust Position/Tilting Angles"
    // window while it is open (its box handler redraws); may be empty.
    Hook<void(bool)> SetForm18CheckBox3;

    // ---- Added by the wire models (keep additions inside this block) ----

    // ---- Added by the surfaces and test window (keep additions inside this block) ----

    // ---- Added by the atom and bond dialogs (keep additions inside this block) ----

    // ---- Added by the display setting dialogs (keep additions inside this block) ----

    // ---- Added by the labels, arrows and captures (keep additions inside this block) ----
    // The normal-mode animation's frames from one turning point to the other and its running
    // direction, which the vibration capture steps; the capture window's modes, set by the
    // windows that open it (normal-mode viewer, PIEDA chart).
    int VibFrameCount = 0;
    bool VibAnimationBackward = false;
    bool CaptureVibFrames = false;
    bool PIEDACaptureMode = false;
    // The PA or FA chart's capture (one flag for both charts).
    bool PAFACaptureMode = false;
    // The intermediate geometries of the optimisation history; their count sizes frame numbers.
    TStringList OptGeomLineList;

    // ---- Added by the edit core (keep additions inside this block) ----
    // Called after every build of the model arrays and when an edit empties the model: the
    // pending group edit and the panel that carries it out end there. May be empty.
    Hook<void()> ModelRebuilt;
    // The Edit Tool Box's radio group (Form41.RadioGroup1) while the box exists; empty otherwise.
    Hook<void(int)> SetEditToolBoxIndex;
    // "Set Specified Atoms to Axis / Plane" (Form172): open, reloading its own file, and its close,
    // which every other load calls.
    bool AxisPlaneToolOpen = false, applyingAlignedCoordinates = false;
    Hook<void()> CloseForm172;
    // An outside symmetrizer run is being waited for: loads, closes and another run are refused.
    bool SymmetrizerRunning = false;
    // An MO grid engine run is in progress (it pumps messages): loads, closes and a second run wait.
    bool MOEngineRunning = false;
    // The "-t" tolerance of both symmetrizer runs and the pairing tolerance of the one-by-one
    // symmetry operations (Angstrom).
    double SymmetrizerTolerance = 0.1;
    // The renumbering window (Form63) as the elongation input uses it: opened as "Reassign Atom
    // Numbers" opens it (false when one is open already), closed, and its "New" column filled
    // from a list of old atom numbers in their new order (false when no window is open). Each
    // may be empty.
    Hook<bool()> ShowForm63;
    Hook<void()> CloseForm63;
    Hook<bool(const std::vector<int32_t>&)> FillForm63;

    // ---- Added by the view tools (keep additions inside this block) ----

    // ---- Added by the GAMESS options window (keep additions inside this block) ----
    // The menu items that follow the outside programs (set by the window layer, which holds
    // their items); empty: only "Invoke Molekel" follows the model.
    Hook<void()> CheckExternalPrograms;

    // ---- Added by the results of the previous model (keep additions inside this block) ----
    // Run by the reset of every new model, after its menu items: what later areas keep for the
    // previous molecule (its NMR shieldings, its density and potential grids) goes with it, and
    // the windows that show them close or are told. Start-up fills it; may be empty.
    Hook<void()> DropPreviousModelResults;

    bool operator==(const SessionState&) const = default;
};

}  // namespace vexel
