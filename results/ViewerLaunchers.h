#pragma once
// What the result viewers show when the main menu opens them: the orbital shown first and the
// isosurface values of the orbital and cube viewers, the slab of the cross-section controller
// with its GNUPLOT check, the first point of the path and scan viewers, the kinds of the
// density and potential viewer. The windows belong to the viewers' own parts; they take these
// presets and only draw.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <functional>

#include "platform/Log.h"
#include "platform/StringList.h"
#include "settings/MenuState.h"
#include "results/CubeGrid.h"
#include "results/IrcData.h"
#include "results/OrbitalSet.h"

namespace vexel {

// A scroll bar's range and position as a window would set them.
struct ScrollBarPreset {
    int Min = 0, Max = 0, Position = 0;
    // The platform's scroll bar refuses a maximum below the minimum.
    bool RangeValid() const { return Max >= Min; }
};

// "$VEC/Molecular Orbital Viewer" and "GAMESS Molecular Orbital Viewer".
enum class OrbitalViewerKind { Vec, Gamess };
struct OrbitalViewerPreset {
    int HomoIndex = 0;
    ScrollBarPreset ScrollBar1;  // the orbital number
    std::string Edit1;
    std::string Label4;          // "cf. HOMO: #n", "cf. Alpha SOMO: #n" or empty
    bool Label6eV = false;       // a MOPAC set in the $VEC viewer: Label6 shows "eV"
    int ScrollBar2 = 30;
    std::string Edit2 = "0.03";
    int ScrollBar3 = 12;
    std::string Edit3 = "0.012";
    std::string Edit4, Edit5;    // energy and symmetry of orbital HomoIndex
};
OrbitalViewerPreset MakeOrbitalViewerPreset(const OrbitalSet& set, OrbitalViewerKind kind);

// "CUBE/Molecular Orbital Viewer".
struct CubeViewerPreset {
    std::vector<std::string> ComboBox1;  // the orbitals of CubeMOList
    int CubeMOIndex = -1;                // 0, or -1 for an empty list
    std::string Edit3 = "Not available", Edit4 = "---";  // energy and symmetry of the first orbital
    int ScrollBar1 = 60;
    std::string Edit1 = "0.006";
    int ScrollBar2 = 3;
    std::string Edit2 = "0.003";
    int HomoIndex = 0;
    std::string Label6;                  // "cf. HOMO: #n" or empty
    bool RadioButton4 = false, RadioButton5 = true;  // "As PNG", "As Bitmap"
};
CubeViewerPreset MakeCubeViewerPreset(const OrbitalSet& set, const CubeGrid& cube, bool asPNG);
// The energy and symmetry the cube viewer shows for cube orbital m.
void CubeOrbitalTexts(const OrbitalSet& set, int m, std::string& energy, std::string& symmetry);

// How far (bohr) an atom of the cube may lie from the set's atom and still be the same: beyond
// the rounding of the coordinates either file prints.
inline constexpr double kCubeAtomTolerance = 0.01;
// Whether the orbital set was read for the cube's molecule (OrbitalSet::MoleculeAtoms against
// CubeGrid::CubeAtoms). The set held may be that of any output read last; only its own
// molecule's cube may show its energies, labels and HOMO.
bool OrbitalSetFitsCube(const OrbitalSet& set, const CubeGrid& cube);

// What the cube viewer shows beside item `index` of the list when it fills the list: the set's
// energy and symmetry and the HOMO hint when the set fits the cube, else "Not available", "---"
// and no hint.
struct CubeOrbitalHead {
    std::string Edit3 = "Not available", Edit4 = "---", Label6;
};
CubeOrbitalHead CubeOrbitalHeadAt(const OrbitalSet& set, const CubeGrid& cube, int index);

// "PES Scan Data Viewer": the extremes over the energies the list holds (it may hold fewer
// than the scan has points), and the texts of each point.
struct PesScanPreset {
    double PesEnergyMin = 0, PesEnergyMax = 0;
    ScrollBarPreset ScrollBar1;
    std::string Edit1 = "1";
    std::string Edit2, Edit3;  // the first point's energy and its height above the lowest
};
PesScanPreset MakePesScanPreset(const TStringList& energies, int pesPointCount);
// Point n (1-based): its energy unchanged and "%3.10f" of its height above min, or "---" for
// both when the list holds no energy for it.
void PesPointTexts(const TStringList& energies, int n, double pesEnergyMin, std::string& energy,
                   std::string& relative);

// "IRC Data Viewer".
struct IrcViewerPreset {
    ScrollBarPreset ScrollBar1;
    std::string Edit1 = "1";
    std::string Label6 = "RMS Gradient", Label7 = "Hartree/Bohr";
    std::string Edit2, Edit3;  // energy and gradient of point 1
    std::string FirstPointFile;  // the point file that becomes the model
};
IrcViewerPreset MakeIrcViewerPreset(const IrcData& irc, const std::string& programDir);

// "Gamess MD Trajectory Viewer": its place from "WinPos.ini" (may be null: 423, 121).
class TIniFile;
void MdViewerPlace(const TIniFile* winPos, int& top, int& left);

// One line of the NMR viewer: "%5d%5s%3.4f" of the atom, five blanks and ref - shielding.
std::string NmrShiftLine(int atom, double reference, double shielding);

// "Cross Section Controller".
struct CrossSectionPreset {
    int ScrollBar7 = 40;  // edge length x 10
    std::string Edit7;
    int ScrollBar8 = 5;   // thickness x 100
    std::string Edit8;
    double CrossSectionEdgeLength = 4.0, CrossSectionThickness = 0.05;
    std::array<double, 8> CrossSectionVertexX{}, CrossSectionVertexY{}, CrossSectionVertexZ{};
    bool Button1 = false;      // "Extract and Show As Contour Map": GNUPLOT is there
    std::string GnuplotPath;
    std::string Warning;       // the message box when GNUPLOT is missing
};
// fileExists answers for the GNUPLOT program (a test passes its own).
CrossSectionPreset MakeCrossSectionPreset(const CubeGrid& cube, bool linux, const std::string& gnuplotBase,
                                          const std::string& gnuplotExeName, bool (*fileExists)(const std::string&));
// The slab corners of half edge l and half thickness t.
void SlabCorners(double l, double t, std::array<double, 8>& x, std::array<double, 8>& y, std::array<double, 8>& z);
// The GNUPLOT program: base + "/" + exe in the Linux-WINE mode, base + "\" + exe otherwise.
std::string GnuplotProgramPath(bool linux, const std::string& base, const std::string& exe);
// Round(x) held to lo .. hi as a scroll bar holds it.
int ScrollPosition(double x, int lo, int hi);

// "ElDens and ElPot Viewer".
struct ElDensViewerPreset {
    bool Button3 = false;  // "Map Electrostatic Potentials onto SES and Show"
    bool Button4 = false;  // "Load MSMS output" (Linux-WINE mode)
    bool RadioButton1Enabled = false, RadioButton2Enabled = false;
    // The kind selected, in the order the radio buttons are checked (both: density, then
    // potential, which ends selected).
    std::vector<int> Checks;
    std::string DensityMOLine;  // the Worksheet line about the orbital of the density, or empty
    int currPos1Den = 1000, currPos2Den = 10, currPos1Pot = 1000, currPos2Pot = 10;
    std::string currVal1Den = "0.1", currVal2Den = "0.01", currVal1Pot = "0.1", currVal2Pot = "0.01";
    std::string Edit1 = "0.1", Edit2 = "0.01";
};
ElDensViewerPreset MakeElDensViewerPreset(const CubeGrid& cube, int sesVertexCount, bool linux);

// The Worksheet line of a launcher whose orbital range the scroll bar would refuse.
inline constexpr const char* kNoOrbitalLine = "no orbital";

// The orbital viewer commands. The range is checked before any window exists: one the scroll
// bar would refuse (a set without orbitals, a MOPAC window whose last orbital lies below its
// first) logs "no orbital", opens nothing and leaves the menu item enabled. Otherwise HomoIndex
// is stored in the set, show gets the preset, MOProperties is enabled and the item disabled.
// False when nothing was opened.
bool LaunchOrbitalViewer(OrbitalSet& set, OrbitalViewerKind kind, MenuState& menu, Log& log,
                         const std::function<void(const OrbitalViewerPreset&)>& show);

}  // namespace vexel
