#pragma once
// The slab of the "Cross Section Controller": a thin square laid through the cube grid, moved
// along and turned about the model axes through its centre by the controller's scroll bars.
// The eight corners are what the main view draws; the orientation matrix M turns model
// vectors into the slab's axes (in-plane x, in-plane y, normal) for the export. Turns about one
// axis gather into a pending turn that is composed into M when another axis turns or an export
// starts.
#include <array>
#include <string>
#include <vector>

namespace vexel {

struct CrossSectionSlab {
    bool ShowCrossSection = false;
    double CrossSectionCenterX = 0, CrossSectionCenterY = 0, CrossSectionCenterZ = 0;
    double CrossSectionAngleX = 0, CrossSectionAngleY = 0, CrossSectionAngleZ = 0;  // radians, shown only
    double CrossSectionEdgeLength = 4.0;   // E: half the edge
    double CrossSectionThickness = 0.05;   // T: half the thickness
    std::array<double, 8> CrossSectionVertexX{}, CrossSectionVertexY{}, CrossSectionVertexZ{};
    std::array<double, 9> CrossSectionRotation{1, 0, 0, 0, 1, 0, 0, 0, 1};  // M, row-major
    double CrossSectionAlpha = 0.5;
    // The atoms as the controller opened (the wire model's source).
    std::vector<double> CrossSectionAtomX, CrossSectionAtomY, CrossSectionAtomZ;
    // The kind of the last change and its increment.
    bool CrossSectionMoveX = false, CrossSectionMoveY = false, CrossSectionMoveZ = false;
    bool CrossSectionTurnY = false, CrossSectionTurnX = false, CrossSectionTurnZ = false;
    double CrossSectionDeltaX = 0, CrossSectionDeltaY = 0, CrossSectionDeltaZ = 0;
    double CrossSectionDeltaAngleY = 0, CrossSectionDeltaAngleX = 0, CrossSectionDeltaAngleZ = 0;
};

// The controller's own fields: the bar positions last handled and the pending turn.
struct CrossSectionBars {
    double lastX = 0, lastY = 0, lastZ = 0;
    double lastPhi = 0, lastTheta = 0, lastLambda = 0;
    std::string prevAxis;  // "X", "Y", "Z" or empty
    double PendingTurn = 0;
    bool isResetting = false;
};

// The opening values: E 4.0, T 0.05, the unturned corners, centre and angles 0, alpha 0.5,
// shown, M the identity, and the atom copy.
void OpenCrossSection(CrossSectionSlab& s, const std::vector<double>& atomX, const std::vector<double>& atomY,
                      const std::vector<double>& atomZ);

// A move bar (axis 0, 1, 2 for x, y, z) moved to position: the centre and the corners follow.
// Returns the text of the edit beside the bar (the centre coordinate), or empty while resetting.
std::string MoveCrossSection(CrossSectionSlab& s, CrossSectionBars& b, int axis, int position, bool fine);
// A turn bar (axis 0, 1, 2 for x, y, z) moved to position: the corners turn about the axis
// through the centre. Returns the edit's text (the axis's angle sum in degrees), or empty while
// resetting.
std::string TurnCrossSection(CrossSectionSlab& s, CrossSectionBars& b, int axis, int position, bool fine);
// Applies the last change (the first flag set, moves before turns) to the corners.
void AdjustContourPlotPlane(CrossSectionSlab& s);
// The pending turn composed into M; the pending turn becomes 0 and prevAxis empty.
void ComposePendingTurn(CrossSectionSlab& s, CrossSectionBars& b);
// The slab back to its unturned place at the origin with the present E and T; the bars'
// remembered positions and the pending turn to 0 (the window sets the six bars to 0 and their
// edits to "0.0" under isResetting).
void AllReset(CrossSectionSlab& s, CrossSectionBars& b);
// "Edge Length" (E = position / 10), "Thickness" (T = position / 100): each resets the slab.
// They return the edit's text.
std::string SetCrossSectionEdge(CrossSectionSlab& s, CrossSectionBars& b, int position);
std::string SetCrossSectionThickness(CrossSectionSlab& s, CrossSectionBars& b, int position);
// "Transparency": alpha = 1 - position / 10; returns position / 10 as text.
std::string SetCrossSectionTransparency(CrossSectionSlab& s, int position);
// Closing: the slab is no longer drawn and its corners go back to the unturned table.
void CloseCrossSection(CrossSectionSlab& s);

// "Range": the bound of the three move bars for item 0 to 7 ("-10 to 10" .. "-300 to 300"),
// 0 for no item.
int CrossSectionRangeBound(int item);
// "View Along" X, Y, Z, -X, -Y, -Z (0 to 5): the main view's quaternion (w, x, y, z).
std::array<double, 4> CrossSectionViewQuaternion(int button);

}  // namespace vexel
