#include "model/UndoAndReset.h"

#include <algorithm>
#include <cmath>

#include "model/LoadServices.h"
#include "model/PdbExtraction.h"
#include "model/ResetArrays.h"
#include "model/StructureBuilder.h"
#include "platform/Paths.h"

namespace vexel {

namespace {

void Run(const std::function<void()>& window) {
    if (window) window();
}

void ResetMenuItems(ModelContext& ctx) {
    MenuState& m = ctx.menu;
    SessionState& s = ctx.session;
    for (MenuItemState* item : {&m.PickOutSpecifiedAtom1, &m.ONIOMLayers1, &m.SIMOMMLayers1, &m.AtomProperties1,
                                &m.BondProperties1, &m.ShowCoordinateAxis1})
        item->Enabled = true;
    m.Undo1.Enabled = false;
    m.Rendezvous.Enabled = true;
    m.Rendezvous2.Enabled = true;
    for (MenuItemState* item : {&m.AlignFourAtoms1, &m.DumpDiff1, &m.DumpDiff2, &m.LeastSquaresFit1, &m.CalculateRMSD1})
        item->Enabled = false;
    m.SavePreferences1.Enabled = true;
    m.LoadDefaultPreferences1.Enabled = true;
    for (MenuItemState* item : {&m.SeeThrough1, &m.SeeThrough2, &m.DotSurfaceandWire1, &m.DotSurfaceProperties1,
                                &m.NormalModeViewer1, &m.MolecularOrbitalViewer1, &m.ElDensandElPot1})
        item->Enabled = false;
    s.ShowElDens = false;
    s.ShowElPot = false;
    for (MenuItemState* item : {&m.IRCDataViewer1, &m.CUBEMOViewer1, &m.ADMPBOMDTrajectoryViewer1,
                                &m.GamessMDTrajectoryViewer1, &m.IsosurfaceProperties1, &m.PESScanViewer1,
                                &m.GAMESSMOViewer1, &m.NMRDataViewer1})
        item->Enabled = false;
    for (MenuItemState* item : {&m.Save, &m.SaveAsPDB, &m.SaveasWebLab1, &m.SaveAsCC2, &m.SaveAsVCC, &m.Substituent1})
        item->Enabled = true;
}

// The undo copy is the structure text, which moves made since it was taken (a snap, a turn) did
// not rewrite: an exact coordinate set that no longer matches the restored atoms, to the
// rounding of the text, describes another geometry and is declared invalid.
void DropExactSetsThatDisagree(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    const size_t n = static_cast<size_t>(std::max(mol.MaxAtmNum, 0));
    auto agrees = [&](const std::vector<double>& x, const std::vector<double>& y, const std::vector<double>& z) {
        if (x.size() < n || y.size() < n || z.size() < n || mol.AtomX.size() < n || mol.AtomY.size() < n ||
            mol.AtomZ.size() < n)
            return false;
        constexpr double kTextRounding = 6e-4;  // "%8.3f" rounds by at most 5e-4
        for (size_t i = 0; i < n; ++i)
            if (!(std::fabs(x[i] - mol.AtomX[i]) <= kTextRounding && std::fabs(y[i] - mol.AtomY[i]) <= kTextRounding &&
                  std::fabs(z[i] - mol.AtomZ[i]) <= kTextRounding))
                return false;
        return true;
    };
    if (mol.HasInputCoords && !agrees(mol.InputX, mol.InputY, mol.InputZ)) mol.HasInputCoords = false;
    if (s.HasGamessPreciseCoords && !agrees(s.GamessPreciseX, s.GamessPreciseY, s.GamessPreciseZ))
        s.HasGamessPreciseCoords = false;
}

void ResetSafetyMode(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    MenuState& m = ctx.menu;
    if (mol.SequentialResidues || mol.MaxAtmNum > ctx.settings.SafetyModeLevel) {
        ctx.session.SafetyMode = true;
        m.EnableSafetyMode1.Checked = true;
        m.DeleteAtom.Caption = "Delete Atom  [ Safety Mode ]";
        m.AddHydrogen.Caption = "Add Hydrogen [ Safety Mode ]";
        ctx.log.Add("Safety Mode is ON");
        if (mol.MissingResiduesNoted) {
            ctx.log.Add("##### WARNING #####");
            ctx.log.Add("There exist missing residues and atoms.");
            ctx.log.Add("Please check REMARK record of the PDB.");
            ctx.log.Add("   ");
            mol.MissingResiduesNoted = false;
        }
    } else {
        ctx.session.SafetyMode = false;
        m.EnableSafetyMode1.Checked = false;
        m.DeleteAtom.Caption = "Delete Atom";
        m.AddHydrogen.Caption = "Add Hydrogen";
        if (!mol.PathViewerActive) ctx.log.Add("Safety Mode is OFF");
    }
}

}  // namespace

void Undo1Click(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    SessionState& s = ctx.session;
    // The substituent's own copy only while one is being placed and it holds lines; otherwise
    // the edit copy, so Undo after an edit still works with "User Defined Substituent" checked.
    const bool substituent = ctx.menu.UserDefined1.Checked && !mol.UserSubstituentUndoBuffer.Empty();
    const TStringList& source = substituent ? mol.UserSubstituentUndoBuffer : mol.UndoBuffer;
    if (source.Empty()) return;

    ExtractStructureText(ctx, source);
    if (mol.MaxAtmNum != 0) {
        CloseLSV(ctx);
        ResetArrays(mol, ctx.menu);
        BuildStructureFromText(ctx);
        DropExactSetsThatDisagree(ctx);
    } else {
        ctx.log.Add("MaxAtmNum = 0 : Undo was not performed.");
    }
    mol.FirstMaxAtmNum = mol.UndoFirstMaxAtmNum;
    s.PivotX = s.UndoPivotX;
    s.PivotY = s.UndoPivotY;
    s.PivotZ = s.UndoPivotZ;
    ctx.menu.Undo1.Caption = "Undo";
    ctx.menu.Undo1.Enabled = false;
    if (substituent) mol.UserSubstituentUndoBuffer.Clear();
}

void ResetProperties(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    MenuState& m = ctx.menu;
    SessionState& s = ctx.session;

    // 1, 2
    s.MissingBondsCompleted = 0;
    s.GamessInputPreview.Clear();
    if (s.HighlightSpecifiedAtoms) {
        Run(s.CloseForm49);
        s.HighlightSpecifiedAtoms = false;
    }
    // 3, 4
    ResetMenuItems(ctx);
    mol.ModelLoaded = true;
    s.GamessPunchParsed = false;
    s.PunchFromFile = false;
    // 5
    if (mol.NumATOM > 0) {
        m.Save.Enabled = !mol.SequentialResidues;
        m.WirecoloredbychainID1.Enabled = mol.SequentialResidues;
        m.WirecoloredbySecondaryStructure1.Enabled = mol.SequentialResidues;
        m.WireColoredbyChainIDOptions1.Enabled = false;
        m.SecondaryStructureVisibility1.Enabled = false;
    }
    // 6, 7, 8
    ResetSafetyMode(ctx);
    if (s.SmallDistanceFound) Run(s.ShowForm123);
    s.HWithTwoBondsFound = false;
    s.HWithTwoBondsAtom = -1;
    // 9
    if (mol.StickMode) SetStickRadii(ctx);
    if (mol.CPKMode) SetCPKRadii(ctx);
    // 10
    for (MenuItemState* item : {&m.MoveAtom, &m.DeleteAtom, &m.ChangeAtom, &m.AddHydrogen, &m.MakeBond, &m.DeleteBond,
                                &m.ModifyDihedralAngle, &m.AddMethyl, &m.AddSP2, &m.AddSP1, &m.AddPhenyl, &m.AddOH,
                                &m.AddGlycosyl, &m.AddNH2})
        item->Checked = false;
    if (!s.AddingUserSubstituent) m.UserDefined1.Checked = false;
    // 11, 12, 13
    for (bool& shown : s.ShowChain) shown = true;
    s.GamessGroup = "C1";
    s.GamessNaxis = "0";
    if (!s.KeepGamessInputSymmetry) {
        s.InputPointGroup.clear();
        s.InputNaxis.clear();
        s.InputDfttyp.clear();
    }
    s.KeepGamessInputSymmetry = false;
    s.DipoleReady = false;
    m.ShowDipoleMoment1.Enabled = false;
    m.ShowDipoleMoment1.Checked = false;
    s.DipoleMagnifyingFactor = 1;
    s.GamessBaseFileName.clear();
    // 14
    s.LsvShown = s.LSByFragment = s.LSBySegment = false;
    s.NumFrag = 0;
    s.PA_NumSeg = 0;
    for (int n = 0; n < 4; ++n) {
        s.LSFromAtom[n] = 1;
        s.LSToAtom[n] = 1;
        for (double& limit : s.LSVBox[n]) limit = 0;
    }
    // 15
    for (MenuItemState* item : {&m.FMOInput1, &m.LocalStructureViewer1, &m.LocalStructureViewer2,
                                &m.LocalStructureViewer3, &m.LocalStructureViewer4})
        item->Enabled = true;
    if (!s.ElgInputOpen) m.Elg2.Enabled = true;
    m.ModelStacking1.Enabled = true;
    m.MakeModelbyUnitStacking1.Enabled = true;
    // 16
    if (!m.atTolerance01default1.Enabled && FileExists(ProgramDir() + "symmetrizer.jar")) {
        for (MenuItemState* item : {&m.withSymmetrizeratTolerance001tight1, &m.atTolerance01default1,
                                    &m.withSymmetrizeratTolerance05loose1, &m.atTolerance10loose1})
            item->Enabled = true;
    }
    // 17
    m.OnebyOneforSymmetryElement1.Enabled = true;
    m.ZMatrixEditor1.Enabled = true;
    // 18; a viewer's close gives its menu item back, but the orbitals it showed belong to the
    // model being replaced: only a reader of orbitals for the new one enables the item again.
    if (s.VecMOViewerOpen) {
        Run(s.CloseForm22);
        s.VecMOViewerOpen = false;
        m.MolecularOrbitalViewer1.Enabled = false;
    }
    if (s.GamessMOViewerOpen) {
        Run(s.CloseForm167);
        s.GamessMOViewerOpen = false;
        m.GAMESSMOViewer1.Enabled = false;
    }
    if (!m.AdjustRelativeDistance1.Enabled) {
        Run(s.CloseForm18);
        m.AdjustRelativeDistance1.Enabled = true;
    }
    // The shieldings and grids of the model being replaced go as its orbitals' items did; an NMR
    // or density reader that built this model stores its own after this reset.
    Run(s.DropPreviousModelResults);
    // 19
    s.LissajousTime = 0;
    if (m.MolecularBox.Checked) m.MolecularBox.Checked = false;
    // 20
    if (s.ZMatrixMode && !s.ModifyingZMatStructure) {
        Run(s.CloseForm173);
        s.ZMatrixMode = false;
    }
    if (s.SymmetryToolOpen && !s.applyingSymmetrizedCoordinates) {
        Run(s.CloseForm171);
        s.SymmetryToolOpen = false;
    }
    // The axis/plane window's copy of the coordinates belongs to the model it was opened on.
    if (s.AxisPlaneToolOpen && !s.applyingAlignedCoordinates) {
        Run(s.CloseForm172);
        s.AxisPlaneToolOpen = false;
    }
    // 21; an Edit Tool Box that is open keeps its item disabled, so no second box opens.
    if (!s.SetEditToolBoxIndex) m.ShowEditToolBox1.Enabled = true;
    m.DeleteTooCloseAtoms1.Enabled = true;
}

void ShowWorksheetClick(ModelContext& ctx) { Run(ctx.session.ShowForm2); }

void EraseWorksheetClick(ModelContext& ctx) {
    ctx.log.Clear();
    Run(ctx.session.EraseForm2);
}

}  // namespace vexel
