/*
 * Works out what the result viewers show when they open: scroll ranges, first positions, texts and
 * enabled buttons. The Make functions turn an orbital set, cube grid, energy list or IRC path into
 * a preset and leave that data unchanged; LaunchOrbitalViewer goes further, storing the HOMO
 * index, showing the viewer and switching menu items. Orbital and point numbers count from 1 while
 * the arrays count from 0, so indices are shifted and checked before a read. Missing values become
 * placeholder texts such as "---".
 */
#include "results/ViewerLaunchers.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "results/IsoSurface.h"

namespace vexel {

namespace {

// The signed 64-bit index lets a negative result of the callers' subtractions fail here instead of
// wrapping to a huge unsigned one.
bool EntryExists(const std::vector<double>& v, int64_t i) { return i >= 0 && i < static_cast<int64_t>(v.size()); }

}  // namespace

OrbitalViewerPreset MakeOrbitalViewerPreset(const OrbitalSet& set, OrbitalViewerKind kind) {
    OrbitalViewerPreset p;
    // 2: the orbital range, minimum before maximum.
    if (kind == OrbitalViewerKind::Vec && set.MopacMOSet) {
        p.ScrollBar1.Min = set.MopacFirstMO;
        p.Label6eV = true;
        // A UHF window holds two sets of equal size, numbered on from the first orbital. A window
        // from 3 to 10 gives 20 - 3 + 1 = 18, and 3 to 18 covers 2 x 8 orbitals.
        p.ScrollBar1.Max = set.IsUHF ? 2 * set.MopacLastMO - set.MopacFirstMO + 1 : set.MopacLastMO;
    } else {
        p.ScrollBar1.Min = 1;
        p.ScrollBar1.Max = set.IsUHF ? 2 * set.NumMO : set.NumMO;
    }
    // 3, 4
    p.HomoIndex = HomoIndexOf(set.NumElectron);
    // An index of 0 stands for no HOMO; the bar then starts at 1 and Label4 is left at its
    // default.
    if (p.HomoIndex != 0) {
        p.ScrollBar1.Position = p.HomoIndex;
        p.Edit1 = IntToStr(p.HomoIndex);
        // Natural orbitals are ordered by occupation: none of them is a HOMO.
        if (!set.NaturalOrbitals) p.Label4 = (set.IsUHF ? "cf. Alpha SOMO: #" : "cf. HOMO: #") + IntToStr(p.HomoIndex);
    } else {
        p.ScrollBar1.Position = 1;
        p.Edit1 = "1";
    }
    // 6: a MOPAC window counts from its first orbital, in either viewer.
    const int64_t entry = set.MopacMOSet ? int64_t{p.HomoIndex} - set.MopacFirstMO : int64_t{p.HomoIndex} - 1;
    // With HOMO 5 the entry is 4, or 2 in a window that starts at orbital 3. A HOMO below the
    // window gives a negative entry, which EntryExists turns into the placeholder texts.
    if (p.HomoIndex != 0 && EntryExists(set.MOEnergy, entry)) {
        p.Edit4 = FloatToStr(set.MOEnergy[static_cast<size_t>(entry)]);
        p.Edit5 = OrbitalSymmetryText(set, static_cast<int>(entry));
    } else {
        p.Edit4 = set.NaturalOrbitals ? "---" : "No data";
        p.Edit5 = "---";
    }
    return p;
}

// The sign of m selects the half of a UHF set: with 20 energies, m = 3 reads entry 2 and m = -3
// reads entry 10 + 3 - 1 = 12. Zero, or a negative m without UHF, leaves the entry at -1 and the
// placeholders in place.
void CubeOrbitalTexts(const OrbitalSet& set, int m, std::string& energy, std::string& symmetry) {
    energy = "Not available";
    symmetry = "---";
    int64_t entry = -1;
    if (m > 0)
        entry = int64_t{m} - 1;
    else if (m < 0 && set.IsUHF)
        entry = static_cast<int64_t>(set.MOEnergy.size() / 2) - int64_t{m} - 1;
    if (!EntryExists(set.MOEnergy, entry)) return;
    energy = FloatToStr(set.MOEnergy[static_cast<size_t>(entry)]);
    symmetry = OrbitalSymmetryText(set, static_cast<int>(entry));
}

bool OrbitalSetFitsCube(const OrbitalSet& set, const CubeGrid& cube) {
    return SameMolecule(set.MoleculeAtoms, cube.CubeAtoms, kCubeAtomTolerance);
}

// A set of another molecule returns the default texts. For the right molecule, an index outside
// the cube's list only leaves out energy and symmetry; the HOMO label is still filled.
CubeOrbitalHead CubeOrbitalHeadAt(const OrbitalSet& set, const CubeGrid& cube, int index) {
    CubeOrbitalHead h;
    if (!OrbitalSetFitsCube(set, cube)) return h;
    if (!set.MOEnergy.empty() && index >= 0 && index < static_cast<int>(cube.CubeMOList.size()))
        CubeOrbitalTexts(set, cube.CubeMOList[static_cast<size_t>(index)], h.Edit3, h.Edit4);
    const int homo = HomoIndexOf(set.NumElectron);
    if (homo != 0) h.Label6 = "cf. HOMO: #" + IntToStr(homo);
    return h;
}

CubeViewerPreset MakeCubeViewerPreset(const OrbitalSet& set, const CubeGrid& cube, bool asPNG) {
    CubeViewerPreset p;
    // 2
    for (int m : cube.CubeMOList) p.ComboBox1.push_back(IntToStr(m));
    // -1 means no orbital is selected because the cube lists none.
    p.CubeMOIndex = p.ComboBox1.empty() ? -1 : 0;
    // 3, 5, 6: the set's values only for its own molecule.
    const CubeOrbitalHead head = CubeOrbitalHeadAt(set, cube, 0);
    p.Edit3 = head.Edit3;
    p.Edit4 = head.Edit4;
    p.Label6 = head.Label6;
    p.HomoIndex = HomoIndexOf(set.NumElectron);
    p.RadioButton4 = asPNG;
    p.RadioButton5 = !asPNG;
    return p;
}

// n counts from 1 and is tested before the list is read. The energy is passed on as the list's own
// text, while the difference is formatted anew: -76.25 against a minimum of -76.5 gives
// "0.2500000000".
void PesPointTexts(const TStringList& energies, int n, double pesEnergyMin, std::string& energy,
                   std::string& relative) {
    double e = 0;
    if (n < 1 || n > energies.Count() || !TryStrToFloat(energies[n - 1], e)) {
        energy = relative = "---";
        return;
    }
    energy = energies[n - 1];
    relative = Format("%3.10f", e - pesEnergyMin);
}

PesScanPreset MakePesScanPreset(const TStringList& energies, int pesPointCount) {
    PesScanPreset p;
    // 1: over the entries the list holds, up to the point count.
    const int present = std::min(energies.Count(), pesPointCount);
    // The first readable entry seeds both limits. Starting from 0 instead would leave a wrong
    // maximum of 0 for a scan whose energies are all negative.
    bool first = true;
    for (int i = 0; i < present; ++i) {
        double e = 0;
        if (!TryStrToFloat(energies[i], e)) continue;
        if (first) {
            p.PesEnergyMin = p.PesEnergyMax = e;
            first = false;
        }
        if (e < p.PesEnergyMin) p.PesEnergyMin = e;
        if (e > p.PesEnergyMax) p.PesEnergyMax = e;
    }
    // 2
    p.ScrollBar1 = ScrollBarPreset{1, pesPointCount, 1};
    // Has to follow the loop, because the relative energy is taken from the finished minimum.
    PesPointTexts(energies, 1, p.PesEnergyMin, p.Edit2, p.Edit3);
    return p;
}

IrcViewerPreset MakeIrcViewerPreset(const IrcData& irc, const std::string& programDir) {
    IrcViewerPreset p;
    p.ScrollBar1 = ScrollBarPreset{1, irc.IrcPointCount, 1};
    if (irc.IrcFromFchk) {
        p.Label6 = "              IRC";
        p.Label7.clear();
    }
    p.Edit2 = irc.IrcEnergy.empty() ? "---" : FloatToStr(irc.IrcEnergy[0]);
    p.Edit3 = irc.IrcGradient.empty() ? "---" : FloatToStr(irc.IrcGradient[0]);
    // programDir is joined without a separator, so it must already end with one.
    p.FirstPointFile = programDir + "PDB/IRCResults/IRC_1.pdb";
    return p;
}

void MdViewerPlace(const TIniFile* winPos, int& top, int& left) {
    // 423 and 121 serve twice: when there is no ini object, and as the defaults for a missing
    // entry.
    top = winPos ? winPos->ReadInteger("Form157", "F157_T", 423) : 423;
    left = winPos ? winPos->ReadInteger("Form157", "F157_L", 121) : 121;
}

// The shift is the reference minus the shielding: 31.8 and 24.5 give 7.3000. The empty string
// printed with "%5s" supplies five blanks between the columns.
std::string NmrShiftLine(int atom, double reference, double shielding) {
    return Format("%5d%5s%3.4f", atom, std::string(), reference - shielding);
}

// l and t are half extents, since the corners lie at plus and minus each. Corners 0 to 3 form the
// face at +t and 4 to 7 the one at -t, in the same order around, so corner c + 4 lies straight
// below corner c.
void SlabCorners(double l, double t, std::array<double, 8>& x, std::array<double, 8>& y, std::array<double, 8>& z) {
    const double cx[4] = {-l, +l, +l, -l}, cy[4] = {+l, +l, -l, -l};
    for (int face = 0; face < 2; ++face)
        for (int c = 0; c < 4; ++c) {
            x[static_cast<size_t>(4 * face + c)] = cx[c];
            y[static_cast<size_t>(4 * face + c)] = cy[c];
            z[static_cast<size_t>(4 * face + c)] = face == 0 ? t : -t;
        }
}

std::string GnuplotProgramPath(bool linux, const std::string& base, const std::string& exe) {
    return base + (linux ? "/" : "\\") + exe;
}

int ScrollPosition(double x, int lo, int hi) {
    // NaN compares false with both limits, so it has to be caught before rounding. The rounded
    // value is clamped as a 64-bit number and narrowed only once it is known to lie within lo and
    // hi.
    if (std::isnan(x)) return lo;
    const int64_t r = Round(x);
    if (r < lo) return lo;
    if (r > hi) return hi;
    return static_cast<int>(r);
}

CrossSectionPreset MakeCrossSectionPreset(const CubeGrid& cube, bool linux, const std::string& gnuplotBase,
                                          const std::string& gnuplotExeName, bool (*fileExists)(const std::string&)) {
    CrossSectionPreset p;
    // 5: point count times step, the longest edge first found.
    const double ex = cube.nxcube * cube.CubeStepX * kBohrToAngstrom;
    const double ey = cube.nycube * cube.CubeStepY * kBohrToAngstrom;
    const double ez = cube.nzcube * cube.CubeStepZ * kBohrToAngstrom;
    const double m = ex >= ey ? (ex >= ez ? ex : ez) : (ey >= ez ? ey : ez);
    // The bar counts tenths of an Angstrom of half the edge: a longest edge of 12 gives position
    // 60 and a length of 6.0, which SlabCorners spreads to a full width of 12.
    p.ScrollBar7 = ScrollPosition(m * 5, 1, 500);
    p.Edit7 = FloatToStr(p.ScrollBar7 / 10.0);
    // 6
    p.ScrollBar8 = ScrollPosition(cube.CubeStepX * 52.9177249, 1, 100);
    p.Edit8 = FloatToStr(p.ScrollBar8 / 100.0);
    // The bars' change rule sets the slab from their positions.
    p.CrossSectionEdgeLength = p.ScrollBar7 / 10.0;
    p.CrossSectionThickness = p.ScrollBar8 / 100.0;
    SlabCorners(p.CrossSectionEdgeLength, p.CrossSectionThickness, p.CrossSectionVertexX, p.CrossSectionVertexY,
                p.CrossSectionVertexZ);
    // 8
    p.GnuplotPath = GnuplotProgramPath(linux, gnuplotBase, gnuplotExeName);
    // A null fileExists counts as not found, which leaves the button off and sets the warning.
    p.Button1 = fileExists && fileExists(p.GnuplotPath);
    if (!p.Button1)
        p.Warning = "*** WARNING ***\r\n  \r\nVexel cannot find GNUPLOT executable!\r\nInstall GNUPLOT first.\r\n"
                    "If you have installed GNUPLOT, then set correctly\r\nGnuplotBase and GnuplotExeName in Vexel.ini.";
    return p;
}

ElDensViewerPreset MakeElDensViewerPreset(const CubeGrid& cube, int sesVertexCount, bool linux) {
    ElDensViewerPreset p;
    // 2, 3
    p.Button3 = sesVertexCount > 0 && cube.ElPotReady;
    p.RadioButton1Enabled = cube.ElDensReady;
    p.RadioButton2Enabled = cube.ElPotReady;
    // 4
    if (cube.ElDensMONumber > 0)
        p.DensityMOLine = "*** Electron Density of MO #" + IntToStr(cube.ElDensMONumber) + " will be displayed. ***";
    // 6
    if (cube.ElDensReady) p.Checks.push_back(1);
    if (cube.ElPotReady) p.Checks.push_back(2);
    // 8
    p.Button4 = linux && sesVertexCount > 0;
    return p;
}

// The range and the callback are checked before anything is changed, so a launch that returns
// false leaves the set and the menu as they were; only the invalid range is logged. The HOMO index
// is stored before show runs, so the viewer can already rely on it. Afterwards only the menu item
// of the kind just opened is disabled.
bool LaunchOrbitalViewer(OrbitalSet& set, OrbitalViewerKind kind, MenuState& menu, Log& log,
                         const std::function<void(const OrbitalViewerPreset&)>& show) {
    const OrbitalViewerPreset preset = MakeOrbitalViewerPreset(set, kind);
    if (!preset.ScrollBar1.RangeValid()) {
        log.Add(kNoOrbitalLine);
        return false;
    }
    if (!show) return false;
    set.HomoIndex = preset.HomoIndex;
    show(preset);
    menu.MOProperties.Enabled = true;
    (kind == OrbitalViewerKind::Vec ? menu.MolecularOrbitalViewer1 : menu.GAMESSMOViewer1).Enabled = false;
    return true;
}

}  // namespace vexel
