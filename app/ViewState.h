#pragma once
// The state of the main view: orientation, translation, projection, mouse and motion, the
// switches of its overlay layers and the data they draw, with the arithmetic and the input rules
// that change them. No window or OpenGL code here: the view widget reads this state every frame
// and hands the matrices to OpenGL unchanged.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "settings/MenuState.h"

namespace vexel {

struct Settings;

struct TQuaternion {
    double w = 0, x = 0, y = 0, z = 0;
    bool operator==(const TQuaternion&) const = default;
};

// Sixteen doubles in OpenGL column order.
using TRotmat = std::array<double, 16>;

constexpr TRotmat IdentityMatrix() { return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}; }

// r := p times q (Hamilton product, p on the left).
void Qmul(TQuaternion& r, const TQuaternion& p, const TQuaternion& q);
// m := the rotation matrix of q, q used unchanged (not normalised).
void Qrot(TRotmat& m, const TQuaternion& q);
// The inverse conversion.
void Rot2Quat(TQuaternion& q, const TRotmat& m);

// c := a times b for column-order 4x4 matrices; p := m applied to the point (x, y, z, w).
TRotmat MatMul(const TRotmat& a, const TRotmat& b);
std::array<double, 4> MatApply(const TRotmat& m, double x, double y, double z, double w = 1);

struct TPoint3 {
    double x = 0, y = 0, z = 0;
    bool operator==(const TPoint3&) const = default;
};

struct Tetrahedron {
    TPoint3 P[4];
    bool operator==(const Tetrahedron&) const = default;
};

struct ViewState {
    // ---- Orientation, zoom, translation, projection ----
    TQuaternion RotationQuaternion{1, 0, 0, 0};
    TRotmat RotationMatrix = IdentityMatrix();
    // The rotation of the conjugate quaternion, which the labels use to face the viewer.
    TRotmat InverseRotationMatrix = IdentityMatrix();
    double EyeZ0 = 5.0;
    double Fovy = 45.0;
    bool OrthographicProjection = false;
    double ViewTransX = 0, ViewTransY = 0;
    double PanPixelsX = 0, PanPixelsY = 0;
    // The zoom lives in SessionState::EyeZdiff, which the loaders also set.

    // ---- Mouse ----
    int MousePosX = 0, MousePosY = 0;
    bool ShiftKeyDown = false, AltKeyDown = false;
    bool MouseDragging = false;
    bool LeftButtonHeld = false;
    TQuaternion DeltaQuaternion{0, 0, 0, 0};
    TQuaternion ProductQuaternion{1, 0, 0, 0};
    int LastHorizontalPosition = 0, LastVerticalPosition = 0;
    // The rotation bars' hints and the enabled state of "Reset Translation".
    std::string ScrollBar2Hint = "Horizontally Rotate Viewpoint";
    std::string ScrollBar3Hint = "Vertically Rotate Viewpoint";
    MenuItemState ResetTranslation1{false, false, true, "Reset Translation"};
    // Set by the View Point Controller: the mouse, the wheel and some zoom commands do nothing.
    bool LockViewPoint = false;
    bool ViewControllerOpen = false;

    // ---- Motion ----
    bool Spinning = false;
    bool SpinAboutX = false, SpinAboutY = false, SpinAboutZ = false, SpinAbout111 = false;
    double SpinAngle = 0;
    bool LissajousMode = false;
    double Lissajous_w1 = 1.0, Lissajous_w2 = 1.3, Lissajous_w3 = 1.7;
    double Lissajous_p2 = 0.0, Lissajous_p3 = 0.25;
    double Lissajous_s = 0.015;
    MenuItemState AutoRotationaboutX1{false, true, true, "X Axis"};
    MenuItemState AutoRotationaboutY1{false, true, true, "Y Axis"};
    MenuItemState AutoRotationaboutZ1{false, true, true, "Z Axis"};
    MenuItemState N111Axis1{false, true, true, "(1,1,1) Axis"};
    MenuItemState SpinAbout1{false, true, true, "Spin About"};
    MenuItemState ViewAlong3DLissajousCurve1{false, true, true, "Lissajous Motion"};

    // ---- Picking ----
    bool PickPass = false;
    bool FPPickAtoms = true;

    // ---- Hydrogen-bond lines (edited in the Bond Properties dialog, never stored) ----
    bool HBondBrokenLine = true;
    int HBondLineWidth = 2;

    // ---- Labels ----
    bool ShowAtomNumber = false, ShowAtomSymbols = false;  // ShowCIFSiteLabel is in Molecule
    bool ShowVertexNumber = false;
    double VertexLabelSize = 0.5;
    std::vector<double> SesVertexX, SesVertexY, SesVertexZ;
    MenuItemState ShowAtomNumber1{false, true, true, "Numeric Labels"};
    MenuItemState ShowAtomSymbols1{false, true, true, "Atomic Symbols"};

    // ---- Overlay switches and data of the tool windows ----
    bool Form121IsOpen = false;
    int HighlightAtomIndex = -1;    // ComboBox1 of "Highlight Specified Atom"
    int CloseAtomsRefIndex = -1;    // ComboBox1 of "Closely Located Atoms"
    bool ZMatrixCellSelected = false;
    std::array<int, 4> ZMatSelAtom{-1, -1, -1, -1};
    bool ONIOMLayerMode = false, SIMOMMLayerMode = false;
    bool FMOPanelOpen = false, ShowFractioningPointBox = false;
    bool ShowLocalBox = false;
    double MarkerHalfEdge = 0.3;
    // Normal-mode arrows, one per atom.
    bool ShowDisplacementVector = false;
    std::vector<double> ModeArrowPolar, ModeArrowAzimuth;  // rows 0 and 1 of ModeArrowAngles
    std::vector<double> VibArrowLength, VibArrowEndX, VibArrowEndY, VibArrowEndZ;
    // Dipole arrow.
    double DipoleOriginX = 0, DipoleOriginY = 0, DipoleOriginZ = 0;
    double DipoleX = 0, DipoleY = 0, DipoleZ = 0, DipoleLength = 0;
    double DipoleTheta = 0, DipolePhi = 0;
    double DipoleEndX = 0, DipoleEndY = 0, DipoleEndZ = 0;
    // Molecular box, stored MaxX, MinX, MaxY, MinY, MaxZ, MinZ.
    double MolBox[6] = {0, 0, 0, 0, 0, 0};
    // Guides (the coordinate axes item lives in MenuState).
    MenuItemState ShowGuides1{false, true, true, "Guides"};
    // Symmetry element line.
    bool SymC2AxisShown = false, SymC3AxisShown = false, SymPlaneShown = false;
    int SymAxisX1 = 0, SymAxisY1 = 0, SymAxisZ1 = 0, SymAxisX2 = 0, SymAxisY2 = 0, SymAxisZ2 = 0;
    // Tetrahedron Drawer.
    bool ShowTetrahedra = false;
    bool TetrahedronDrawEdge = false;  // "Draw Edge"
    std::vector<Tetrahedron> TetrahedronList;
    // Box Drawer.
    bool ShowBox = false;
    TPoint3 BoxVertex[8];

    // ---- Added by the motion and view point tools (keep additions inside this block) ----

    // ---- Added by the display models (keep additions inside this block) ----

    // ---- Added by the wire models (keep additions inside this block) ----
    // The Residue Sequence Viewer's choice: HighlightResidue while it shows one, and the text of
    // its ComboBox1 (compared with PDB_ResSeq).
    bool HighlightResidue = false;
    std::string HighlightResSeq;
    // The PES scan viewer: the geometry of scan point PESPointIndex is drawn while it is on
    // ([point][atom]).
    bool PESViewerOn = false;
    int PESPointIndex = 0;
    std::vector<std::vector<double>> PESGeomX, PESGeomY, PESGeomZ;

    // ---- Added by the surfaces and test window (keep additions inside this block) ----
    // Number of molecular-surface vertices read (SesVertexX, SesVertexY, SesVertexZ).
    int SesVertexCount = 0;
    // The rest of the surface MSMS wrote: the normal of each vertex and the three 1-based vertex
    // numbers of each face. A vertex file loaded by hand keeps the faces of the surface before,
    // so the faces are checked against SesVertexCount wherever they are used.
    std::vector<double> SesNormalX, SesNormalY, SesNormalZ;
    int SesFaceCount = 0;
    std::vector<int32_t> SesFaceVertex1, SesFaceVertex2, SesFaceVertex3;
    // Raised whenever the vertices are replaced (an MSMS read, a vertex file, the probe points),
    // so a window holding a copy of an earlier surface knows it is stale.
    int SesGeneration = 0;


    // ---- Added by the atom and bond dialogs (keep additions inside this block) ----

    // ---- Added by the display setting dialogs (keep additions inside this block) ----

    // ---- Added by the labels, arrows and captures (keep additions inside this block) ----
    // The rotation capture: frames saved so far (also the number of the next frame), frames
    // asked for, and the spin rate of the view before the capture.
    bool RotCaptureActive = false;
    int RotCaptureCount = 0;
    int RotCaptureFrames = 0;
    double SavedSpinRate = 0;

    // ---- Added by the view tools (keep additions inside this block) ----
    // Rows listed in the Tetrahedron Drawer (TetrahedronList holds the last drawn ones).
    int TetrahedronCount = 0;
    bool operator==(const ViewState&) const = default;
};

// ---- Orientation ----

// The common tail of the trackball and the rotation bars: the step d in front of the orientation.
void ApplyOrientationStep(ViewState& v, const TQuaternion& d);
// Sets the orientation and rebuilds both matrices.
void SetOrientation(ViewState& v, const TQuaternion& q);

// ---- Mouse ----

struct MouseButtons {
    bool Left = false, Right = false, Middle = false;
};

// FormMouseMove: returns true when the view is to be repainted (false only under the lock).
// MouseDragging stays set on return when the move rotated; the caller clears it after the paint.
bool FormMouseMove(ViewState& v, const Settings& s, MouseButtons buttons, bool shift, bool alt, int x, int y);

// ---- Zoom and rotation bars ----

constexpr int kZoomMin = -400, kZoomMax = 400;
constexpr int kRotBarMin = -180, kRotBarMax = 180;

// The position the zoom bar may hold: inside its range, and 0 or above in orthographic projection.
int ClampZoomPosition(int position, bool orthographic);
std::string ZoomHint(int position, bool orthographic);
// One rotation-bar change; horizontal selects ScrollBar2. Returns the new hint.
void RotationBarChange(ViewState& v, bool horizontal, int position, bool shift);

// ---- Fixed directions and resets ----
enum class ViewAxis { X, Y, Z };
// The orientation part of ViewalongX/Y/ZAxis1Click (the bars are set to 0 by the caller).
void ViewAlongAxis(ViewState& v, ViewAxis axis);
void ResetTranslation(ViewState& v);

// ---- Projection and camera ----

struct ProjectionParams {
    bool Orthographic = false;
    double Left = 0, Right = 0, Bottom = 0, Top = 0, Near = 0, Far = 0;  // orthographic volume
    double Fovy = 45, Aspect = 1, ZNear = 0.1, ZFar = 500;                // perspective
};

// For a client of W by H pixels. A zero-sized client, a field of view outside (0, 180) or a
// volume of zero width never give a NaN: they are replaced by the nearest usable value.
ProjectionParams ComputeProjection(const ViewState& v, double eyeZdiff, int width, int height);
TRotmat ProjectionMatrix(const ProjectionParams& p);
// The camera (eye at (tx, ty, EyeZ0 + EyeZdiff) looking at (tx, ty, EyeZdiff), up +y), then the
// view rotation: the model-view matrix of the frame. An EyeZ0 of 0 looks along -z.
TRotmat CameraMatrix(const ViewState& v, double eyeZdiff);
TRotmat ModelViewMatrix(const ViewState& v, double eyeZdiff);

// Window coordinates (x right, y down from the top) and depth 0..1 of a model point; false when
// the point lies behind the eye.
bool ProjectToWindow(const TRotmat& projection, const TRotmat& modelView, int width, int height, double x,
                     double y, double z, double& winX, double& winY, double& depth);

// ---- Motion ----

// The spin commands: c is the clicked item's new check state.
void SpinCommand(ViewState& v, ViewAxis axis, bool c, bool about111 = false);
// The state part of the Lissajous command (the parameters window is opened by the caller).
void StartLissajousMotion(ViewState& v);
// One Lissajous step: advances the time and sets the orientation. A direction along the z axis
// or three zero sines keep the previous orientation for that pass. Returns false then.
bool LissajousStep(ViewState& v, double& lissajousTime);
// One idle pass of the motion (spin or Lissajous). Returns true when the view is to be repainted.
bool AppIdleStep(ViewState& v, const Settings& s, double& lissajousTime);

// ---- Labels ----
void ShowAtomNumber1Click(ViewState& v, bool& showCIFSiteLabel, MenuItemState& cifItem);
void ShowAtomSymbols1Click(ViewState& v, bool& showCIFSiteLabel, MenuItemState& cifItem);
void ShowatomsitelabelofCIF1Click(ViewState& v, bool& showCIFSiteLabel, MenuItemState& cifItem);
// The label text of an atom, empty when no label mode is on.
std::string AtomLabelText(const ViewState& v, bool showCIFSiteLabel, const std::string& cifSiteLabel,
                          const std::string& symbol, int serial);

// ---- Picking ----

struct PickHit {
    uint32_t MinDepth = 0;
    uint32_t Name = 0;
};
// Nearest by minimum depth; equal depths keep the earlier record; none gives 0.
uint32_t NearestHitName(const std::vector<PickHit>& hits);
// Unpacks a selection buffer of one-name records (count, min, max, name ...).
std::vector<PickHit> HitsFromSelectBuffer(const uint32_t* buffer, int hitCount);

// A valid atom index from another window's list (combo box item index), or -1.
int CheckedAtomIndex(int index, int atomCount);

}  // namespace vexel
