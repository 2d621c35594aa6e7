#pragma once
// State of the main window's unit that start-up gives its first value and that tool windows of
// other parts read: job options, drawing switches, the places of the FMO panels.
#include <array>
#include <string>
#include <vector>

#include "jobs/ProbeResults.h"
#include "settings/AtomProperties.h"

namespace vexel {

struct MainWindowGlobals {
    // Jobs
    bool NoSymFlag = false;
    std::string GaussCharge1 = "0", GaussCharge2 = "0", GaussCharge3 = "0";
    std::string GaussMult1 = "1", GaussMult2 = "1", GaussMult3 = "1";
    bool IsONIOM3Layer = false;
    bool ShowHiddenControls = true;
    std::string ExeDrive;          // the drive of the executable, "" on a Unix path
    std::string WinGamessExeVer;   // "11-32" of "gamess.11-32.exe"
    bool UseRestartFolder = true;
    // Drawing (the view's own switches, the pick mode, the hydrogen-bond line style, the box
    // switch and the Lissajous parameters are in ViewState)
    RGBA TransparentColor{0, 0, 0, 1};
    double MarbleRadius = 0.06;
    double DotPointSize = 1.0;
    double SesScale = 1.0, SesOffsetX = 0, SesOffsetY = 0, SesOffsetZ = 0;
    bool WireAntialiasing = true;
    double BoxCenterX = 0, BoxCenterY = 0, BoxCenterZ = 0;
    double BoxSizeX = 15.0, BoxSizeY = 15.0, BoxSizeZ = 15.0;
    // Places of the FMO control panels ("WinPos.ini")
    int F103_T = 106, F103_L = 8, F103_W1 = 410, F103_W2 = 1036, F103_H = 643;
    int F140_T = 106, F140_L = 8, F140_W1 = 406, F140_H1 = 560, F140_W2 = 912, F140_H2 = 656;
    int F154_T = 157, F154_L = 61, F154_W1 = 415, F154_W2 = 1036, F154_H = 678;
    int F156_T = 157, F156_L = 61, F156_W1 = 415, F156_W2 = 1256, F156_H = 706;

    // ---- Added by the motion and view point tools (keep additions inside this block) ----

    // ---- Added by the display models (keep additions inside this block) ----

    // ---- Added by the wire models (keep additions inside this block) ----

    // ---- Added by the surfaces and test window (keep additions inside this block) ----
    // Decorations of the molecular surface: the potential-coloured edges (rows 0 and 1: start
    // and end of each edge) and the probe-atom results, indexed by surface vertex.
    bool SesPotMapShown = false;
    int SesEdgeCount = 0;
    std::array<std::vector<double>, 2> SesEdgeX, SesEdgeY, SesEdgeZ;
    std::array<std::vector<int>, 2> SesEdgeColorIndex;
    std::vector<RGBA> SesEdgeColorTable;
    bool ShowPAAResult = false;
    std::vector<RGBA> PAAVertexColor;
    double PAAAdditionalDotSize = 0.2;
    bool ShowBoxAtVertex = false;
    int PAASelectedVertex = 0, PAAProbeVertex = 0;
    bool ShowNormalVector = false;
    double PAAPointX = 0, PAAPointY = 0, PAAPointZ = 0;
    bool ShowPAALine = false;
    double PAALineX1 = 0, PAALineY1 = 0, PAALineZ1 = 0, PAALineX2 = 0, PAALineY2 = 0, PAALineZ2 = 0;
    // The values, levels and colours the probe-atom visualisers read, one per probe point.
    ProbeAnalysisResults paa;
    // Isosurfaces: points and mesh segments (rows 0 and 1: the two ends), the cross-section slab.
    bool ShowCrossSection = false;
    std::array<double, 8> CrossSectionVertexX{}, CrossSectionVertexY{}, CrossSectionVertexZ{};
    double CrossSectionAlpha = 0.5;
    bool IsoDensShown = false;
    int NumIsoDensPoint = 0;
    std::vector<double> IsoDensX, IsoDensY, IsoDensZ;
    bool ShowElDensMesh = false;
    int ElDensMeshCount = 0;
    std::array<std::vector<double>, 2> ElDensMeshX, ElDensMeshY, ElDensMeshZ;
    bool HasPosElPot = false, HasNegElPot = false;
    int NumIsoPotPosPoint = 0, NumIsoPotNegPoint = 0;
    std::vector<double> IsoPotPosX, IsoPotPosY, IsoPotPosZ, IsoPotNegX, IsoPotNegY, IsoPotNegZ;
    bool ShowElPotMesh = false;
    int ElPotPosMeshCount = 0, ElPotNegMeshCount = 0;
    std::array<std::vector<double>, 2> ElPotPosMeshX, ElPotPosMeshY, ElPotPosMeshZ;
    std::array<std::vector<double>, 2> ElPotNegMeshX, ElPotNegMeshY, ElPotNegMeshZ;
    // The metaball test window's settings, kept while the window is closed.
    int MetaballGridSize = 31;
    bool MetaballWireframe = true;
    bool MetaballSmoothShading = false;
    double GLTestZoom = 0;


    // ---- Added by the atom and bond dialogs (keep additions inside this block) ----

    // ---- Added by the display setting dialogs (keep additions inside this block) ----

    // ---- Added by the labels, arrows and captures (keep additions inside this block) ----
    // Frame captures: the folder of a numbered sequence (no trailing separator) and the number
    // of the frame being saved.
    std::string CaptureFolder;
    int CaptureFrameNumber = 0;

    // ---- Added by the view tools (keep additions inside this block) ----
    // The shared place of the two periodic-table windows: 0 at start, kept in memory only.
    int PeriodicTableTop = 0, PeriodicTableLeft = 0;
};

}  // namespace vexel
