#pragma once
// The core of the four local structure viewers (TForm104, TForm106, TForm107, TForm108): the
// private copy of the model, its re-centring on the box of local structure n, the projection,
// the zoom, the trackball step (the main view's orientation, which the viewers share) and the
// list of what a frame draws. The list is rebuilt when something it shows changes, never per
// frame; a frame only sends it.
#include <array>
#include <cstdint>
#include <vector>

#include "app/ViewState.h"
#include "fmo/FmoState.h"
#include "model/Molecule.h"
#include "model/SessionState.h"
#include "settings/MenuState.h"
#include "settings/Settings.h"

namespace vexel {

// What differs between the four viewers.
struct LocalStructureViewerConfig {
    int n = 1;                 // local structure and viewer number, 1 to 4
    int ZoomMax = 100;         // the zoom scroll bar runs from 0 to this
    bool ActiveColours = false;  // active fragments and the polarizable buffer marked (viewer 1)
};
LocalStructureViewerConfig ViewerConfig(int n);

// The private copy (LSView...); the zoom and the last pick outlive the window.
struct LocalStructureViewCopy {
    int32_t LSViewAtomCount = 0, LSViewBondCount = 0, LSViewMaxBond = 0, LSViewHCount = 0;
    std::vector<double> LSViewX, LSViewY, LSViewZ, LSViewRadius;
    std::vector<ColorRef> LSViewColor;
    TConnectivity LSViewBondList;
    TDirectionalAngle LSViewBondAngles;
    std::vector<double> LSViewBondLength;
    TConnectivity LSViewHBondTable;
    double LSViewCenterX = 0, LSViewCenterY = 0, LSViewCenterZ = 0;
};

// Takes the copy (FormCreate with ball radii, Refresh with the radii of the display model in
// use) and re-centres it.
void TakePrivateCopy(LocalStructureViewCopy& c, const Molecule& mol, SessionState& s, int n, bool ballRadii);
// Whether the copy still has the model's counts (an edit since may have changed them).
bool CopyMatchesModel(const LocalStructureViewCopy& c, const Molecule& mol);

// MoveSelectedAtomsToCenter: the box of local structure n into LSVBox[n - 1] (kept when the
// structure has no atom), the centre, and the copy's coordinates taken afresh from the model.
void MoveSelectedAtomsToCenter(LocalStructureViewCopy& c, const Molecule& mol, SessionState& s, int n);

// ---- Drawing ----

struct LsvAtom {
    double x = 0, y = 0, z = 0, r = 0;
    RGBA colour{0, 0, 0, 1};
    int32_t index = 0;   // 0-based atom of the copy
    int32_t serial = 0;  // the label text
};
struct LsvBond {
    double x = 0, y = 0, z = 0;  // the first atom
    double angleY = 0, angleZ = 0, length = 0;
    RGBA colour{0, 0, 0, 1};
    int32_t bond = 0;  // 0-based column of the copy's bond list
};
struct LsvLine {
    double x0 = 0, y0 = 0, z0 = 0, x1 = 0, y1 = 0, z1 = 0;
};
struct LocalStructureDrawList {
    std::vector<LsvAtom> atoms;
    std::vector<LsvBond> bonds;
    std::vector<LsvLine> hydrogenBonds;  // drawn unlit in H_Bond_Color
    bool labels = false;                 // each drawn atom's serial beside it
};

// What the list reads besides the copy.
struct LocalStructureDrawInputs {
    const Molecule& mol;
    const SessionState& session;
    const FmoState& fmo;
    const Settings& settings;
    const MenuState& menu;  // ShowHydrogenBonds1
    bool LsvShowNumericLabels = false;
    bool ShowActiveFragment = true, ShowPolarizableBuffer = true;  // the definer's CheckBox13, CheckBox14
};

// Every loop is bounded by the copy and by the model's arrays as they are now.
LocalStructureDrawList BuildDrawList(const LocalStructureViewCopy& c, const LocalStructureViewerConfig& cfg,
                                     const LocalStructureDrawInputs& in);

// ---- Projection, camera, zoom, trackball, picking ----

// ApplyPerspective: a square orthographic volume of |zoom + 2| whatever the shape, or a
// perspective of 45 degrees.
TRotmat LocalStructureProjection(bool orthographic, double zoom, int width, int height);
// The camera at (0, 0, zoom + 5) looking at (0, 0, zoom), then the shared rotation.
TRotmat LocalStructureModelView(const ViewState& v, double zoom);

// The zoom scroll bar's position kept in 0 .. ZoomMax.
int LsvZoomPosition(const LocalStructureViewerConfig& cfg, int position);
// A wheel step (+1 down, -1 up): the new position, or the old one under "Lock View Point".
int LsvWheelPosition(const LocalStructureViewerConfig& cfg, const ViewState& v, int position, int step);

// FormMouseMove: returns true when the orientation turned (only then is anything repainted).
// MouseDragging stays set; the caller clears it after the repaint.
bool LsvMouseMove(ViewState& v, const Settings& s, bool leftButton, bool shift, bool alt, int x, int y);

// The click pick among the drawn atoms (FPPickAtoms: the nearest sphere the ray through the pixel
// meets, its AtomSerial) or bonds (the nearest bond axis within the bond radius, its number from
// 1), under the viewer's own projection; 0 for none.
int32_t LsvPick(const LocalStructureDrawList& list, const Molecule& mol, const TRotmat& projection,
                const TRotmat& modelView, int width, int height, int x, int y, bool pickAtoms, double bondRadius);

}  // namespace vexel
