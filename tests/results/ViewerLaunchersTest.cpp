/*
 * Checks the values that viewer windows start with, computed from orbital sets, cube grids, scan
 * energies and path data, without opening a window. The Make...Preset functions return plain
 * structures whose fields are compared as numbers and as display text. LaunchOrbitalViewer goes a
 * step further, taking a callback in place of the window and changing the menu and the set when it
 * succeeds. Real GAMESS runs feed the first test; the others fill their inputs by hand, so that a
 * boundary can be hit exactly.
 */
#include "results/ViewerLaunchers.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/AtomSites.h"
#include "results/CompanionOutputReaders.h"
#include "results/GridFrame.h"
#include "results/PunchOrbitals.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class RealOutputLaunchers : public test::InOwnFolder {};

// The highest occupied orbital of real runs, from the counts of the output beside the punch
// file: 70 electrons, and 120 electrons less the 68 that the core potentials of Mo and Cl
// take. The divinylbenzene run goes the whole road of the $VEC punch command; the MoOCl4 basis
// is one the grid engines do not compute, so its output is read as that command reads it.
TEST_F(RealOutputLaunchers, HighestOccupiedOrbitalOfRealOutputs) {
    struct Case {
        const char* punch;
        int homo;
        bool wholeRoad;
        int numMO;  // as the punch reader leaves it when the road stops before
    };
    // Two electrons fill an orbital: 70 / 2 = 35, and (120 - 68) / 2 = 26.
    for (const Case& c : {Case{"gamess-us-2017/dvb_sp.dat", 35, true, 0},
                          Case{"gamess-us-2017/MoOCl4-sp.dat", 26, false, 40}}) {
        SCOPED_TRACE(c.punch);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.punch);
        ResultsWorld w;
        ResultsContext rc = w.Rc();
        if (c.wholeRoad) {
            // The answer has to be queued before the command runs, because the command asks for
            // its file through the prompts.
            w.prompts.AnswerOpen(path);
            LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc);
        } else {
            w.mol.CurrentFileName = path;
            w.results.orbitals.NumMO = c.numMO;
            ParseGamessOutput4Energy(rc);
        }
        const OrbitalSet& o = w.results.orbitals;
        // For these sets both viewer kinds must agree; they part ways for unrestricted or MOPAC
        // sets, tested below.
        for (OrbitalViewerKind kind : {OrbitalViewerKind::Gamess, OrbitalViewerKind::Vec}) {
            const OrbitalViewerPreset p = MakeOrbitalViewerPreset(o, kind);
            EXPECT_EQ(p.HomoIndex, c.homo);
            EXPECT_EQ(p.ScrollBar1.Position, c.homo);
            EXPECT_EQ(p.Edit1, std::to_string(c.homo));
            EXPECT_EQ(p.Label4, "cf. HOMO: #" + std::to_string(c.homo));
            // Guards the subscript that follows. Orbitals are numbered from 1 and the energies
            // from 0, so orbital 35 has its energy in entry 34.
            ASSERT_GE(o.MOEnergy.size(), static_cast<size_t>(c.homo));
            EXPECT_EQ(p.Edit4, FloatToStr(o.MOEnergy[static_cast<size_t>(c.homo - 1)]));
            EXPECT_NE(p.Edit5, "---");
            EXPECT_EQ(p.ScrollBar1.Min, 1);
            EXPECT_EQ(p.ScrollBar1.Max, o.NumMO);
            EXPECT_EQ(o.NumElectron, 2 * c.homo);
        }
        // A cube of the set's own molecule gives the same HOMO.
        OrbitalSet fitted = o;
        CubeGrid cube;
        fitted.MoleculeAtoms = cube.CubeAtoms = {{8, 0, 0, 0}};
        EXPECT_EQ(MakeCubeViewerPreset(fitted, cube, false).Label6, "cf. HOMO: #" + std::to_string(c.homo));
    }
}

TEST(OrbitalViewerPresets, HomoIndexRoundsHalfTheElectronsUp) {
    struct Case {
        int electrons, homo;
        const char* edit1;
        const char* label;
    };
    // 9 electrons give (9 + 1) / 2 = 5, with the last orbital half filled, and 10 also give 5.
    // With none the index stays 0, but the scroll bar starts at 1, so the position and its text
    // become 1 while the HOMO label is left empty.
    for (const Case& c : {Case{9, 5, "5", "cf. HOMO: #5"}, Case{10, 5, "5", "cf. HOMO: #5"}, Case{0, 0, "1", ""}}) {
        OrbitalSet o;
        o.NumMO = 8;
        o.NumElectron = c.electrons;
        const OrbitalViewerPreset p = MakeOrbitalViewerPreset(o, OrbitalViewerKind::Gamess);
        EXPECT_EQ(p.HomoIndex, c.homo);
        EXPECT_EQ(p.ScrollBar1.Position, c.homo == 0 ? 1 : c.homo);
        EXPECT_EQ(p.Edit1, c.edit1);
        EXPECT_EQ(p.Label4, c.label);
        EXPECT_EQ(p.Edit4, "No data");  // no energies
        EXPECT_EQ(p.Edit5, "---");
        EXPECT_EQ(p.Edit2, "0.03");
        EXPECT_EQ(p.Edit3, "0.012");
    }
}

TEST(OrbitalViewerPresets, UnrestrictedAndMopacRanges) {
    OrbitalSet o;
    o.NumMO = 20;
    // An odd count, (45 + 1) / 2 = 23, which lies inside the MOPAC window of 21 to 40.
    o.NumElectron = 45;  // HomoIndex 23
    o.IsUHF = true;
    o.MopacMOSet = true;
    o.MopacFirstMO = 21;
    o.MopacLastMO = 40;
    // Forty entries: twenty for alpha and twenty for beta.
    for (int i = 0; i < 40; ++i) {
        o.MOEnergy.push_back(-1.0 + i * 0.01);
        o.MOSymmetry.push_back("S" + std::to_string(i));
    }
    const OrbitalViewerPreset vec = MakeOrbitalViewerPreset(o, OrbitalViewerKind::Vec);
    EXPECT_EQ(vec.ScrollBar1.Min, 21);
    // The window ends at 40 and the beta orbitals add another 20. The Vec kind starts at the
    // window's first orbital, so position 21 shows entry 0.
    EXPECT_EQ(vec.ScrollBar1.Max, 60);
    EXPECT_TRUE(vec.Label6eV);
    EXPECT_EQ(vec.Label4, "cf. Alpha SOMO: #23");
    EXPECT_EQ(vec.Edit4, FloatToStr(o.MOEnergy[2]));  // entry HomoIndex - 21
    EXPECT_EQ(vec.Edit5, "S2");
    const OrbitalViewerPreset gamess = MakeOrbitalViewerPreset(o, OrbitalViewerKind::Gamess);
    EXPECT_EQ(gamess.ScrollBar1.Min, 1);
    // This kind ignores the window for its range and counts 1 to 2 * 20. The energy is still
    // looked up with the window's offset, hence the same text as the Vec viewer.
    EXPECT_EQ(gamess.ScrollBar1.Max, 40);
    EXPECT_FALSE(gamess.Label6eV);
    EXPECT_EQ(gamess.Edit4, vec.Edit4);
}

TEST(OrbitalViewerPresets, RangeTheScrollBarWouldRefuseLogsNoOrbitalAndOpensNothing) {
    struct Case {
        const char* name;
        OrbitalViewerKind kind;
        OrbitalSet set;
    };
    // No orbitals gives a range of 1 to 0, although there are electrons; the second set gives 30
    // to 20. In both the minimum lies above the maximum.
    OrbitalSet empty;
    empty.NumElectron = 10;
    OrbitalSet window;
    window.MopacMOSet = true;
    window.MopacFirstMO = 30;
    window.MopacLastMO = 20;
    for (const Case& c : {Case{"no orbital", OrbitalViewerKind::Gamess, empty},
                          Case{"MOPAC window upside down", OrbitalViewerKind::Vec, window}}) {
        SCOPED_TRACE(c.name);
        // A copy, because a launch writes HomoIndex into the set it is given.
        OrbitalSet set = c.set;
        MenuState menu;
        // Both items are switched on first, so that a launch which disabled one before checking
        // the range would be noticed.
        menu.GAMESSMOViewer1.Enabled = menu.MolecularOrbitalViewer1.Enabled = true;
        Log log;
        bool shown = false;
        EXPECT_FALSE(LaunchOrbitalViewer(set, c.kind, menu, log, [&](const OrbitalViewerPreset&) { shown = true; }));
        EXPECT_FALSE(shown);
        EXPECT_TRUE(log.Contains("no orbital"));
        EXPECT_TRUE(menu.GAMESSMOViewer1.Enabled);
        EXPECT_TRUE(menu.MolecularOrbitalViewer1.Enabled);
        EXPECT_FALSE(menu.MOProperties.Enabled);
        // Ten electrons would give 5 for the first set; 0 shows that the index is not stored when
        // the launch is refused.
        EXPECT_EQ(set.HomoIndex, 0);
    }
    OrbitalSet ok;
    ok.NumMO = 10;
    ok.NumElectron = 10;
    MenuState menu;
    menu.GAMESSMOViewer1.Enabled = true;
    Log log;
    // Starts at a value no preset can give, so 5 proves both that the callback ran and that the
    // index was worked out before it was called.
    int shownHomo = -1;
    EXPECT_TRUE(LaunchOrbitalViewer(ok, OrbitalViewerKind::Gamess, menu, log,
                                    [&](const OrbitalViewerPreset& p) { shownHomo = p.HomoIndex; }));
    EXPECT_EQ(shownHomo, 5);
    EXPECT_EQ(ok.HomoIndex, 5);
    // A successful launch disables the viewer's own menu item and enables the orbital properties.
    EXPECT_FALSE(menu.GAMESSMOViewer1.Enabled);
    EXPECT_TRUE(menu.MOProperties.Enabled);
}

TEST(CubeViewerPresets, FirstListedOrbitalAndItsEnergy) {
    OrbitalSet o;
    o.IsUHF = true;
    o.NumElectron = 7;
    // NumMO stays unset: the twenty entries themselves give the split, ten alpha followed by ten
    // beta.
    for (int i = 0; i < 20; ++i) {
        o.MOEnergy.push_back(i * 0.5);
        o.MOSymmetry.push_back("A" + std::to_string(i));
    }
    CubeGrid cube;
    // A negative number means a beta orbital. -3 leads to entry 10 + 3 - 1 = 12, whose energy is
    // 12 * 0.5 = 6 and whose symmetry is A12.
    cube.CubeMOList = {-3, 4};
    o.MoleculeAtoms = cube.CubeAtoms = {{8, 0, 0, 0.12}, {1, 0, 0.76, -0.47}, {1, 0, -0.76, -0.47}};
    CubeViewerPreset p = MakeCubeViewerPreset(o, cube, true);
    EXPECT_EQ(p.ComboBox1, (std::vector<std::string>{"-3", "4"}));
    EXPECT_EQ(p.CubeMOIndex, 0);
    EXPECT_EQ(p.Edit3, "6");  // entry 12: the third beta orbital
    EXPECT_EQ(p.Edit4, "A12");
    EXPECT_EQ(p.Label6, "cf. HOMO: #4");  // never "Alpha SOMO" here
    EXPECT_TRUE(p.RadioButton4);
    EXPECT_FALSE(p.RadioButton5);
    EXPECT_EQ(p.Edit1, "0.006");
    EXPECT_EQ(p.Edit2, "0.003");
    struct Case {
        const char* name;
        std::vector<int> list;
        bool uhf, energies;
    };
    // The atoms still match in all these cases, so the orbital number, the list or the energies
    // alone cause the missing text. Number 21 is one past the twenty entries. The selected index
    // stays 0 for an orbital without energy and becomes -1 just for an empty list.
    for (const Case& c : {Case{"no energies", {1}, false, false}, Case{"beta without UHF", {-1}, false, true},
                          Case{"orbital 0", {0}, true, true}, Case{"beyond the energies", {21}, true, true},
                          Case{"empty list", {}, true, true}}) {
        SCOPED_TRACE(c.name);
        OrbitalSet set = o;
        set.IsUHF = c.uhf;
        if (!c.energies) set.MOEnergy.clear();
        cube.CubeMOList = c.list;
        p = MakeCubeViewerPreset(set, cube, false);
        EXPECT_EQ(p.Edit3, "Not available");
        EXPECT_EQ(p.Edit4, "---");
        EXPECT_EQ(p.CubeMOIndex, c.list.empty() ? -1 : 0);
    }
}

// The set held is that of the output read last: only a cube of its own atoms shows its energy,
// symmetry and HOMO.
TEST(CubeViewerPresets, EnergiesShowOnlyForACubeOfTheSetsOwnMolecule) {
    const AtomSites water = {{8, 0, 0, 0.117790}, {1, 0, 0.755453, -0.471161}, {1, 0, -0.755453, -0.471161}};
    OrbitalSet o;
    o.NumElectron = 10;
    o.MOEnergy = {-20.25, -1.26, -0.59, -0.45, -0.39, 0.58};
    o.MOSymmetry = {"A1", "A1", "B2", "A1", "B1", "A1"};
    CubeGrid cube;
    cube.CubeMOList = {5, 6};
    cube.CubeAtoms = water;
    // Atom `atom` moved by dBohr along one axis ('x', 'y' or 'z'): each axis is compared.
    auto moved = [&](size_t atom, char axis, double dBohr) {
        AtomSites a = water;
        double& c = axis == 'x' ? a[atom].X : axis == 'y' ? a[atom].Y : a[atom].Z;
        c += dBohr * kBohrToAngstrom;
        return a;
    };
    // The comparison goes atom by atom in the order listed, so the same molecule with its first
    // two atoms swapped does not fit.
    AtomSites otherElement = water, otherOrder = {water[1], water[0], water[2]};
    otherElement[0].AtomicNumber = 16;
    struct Case {
        const char* name;
        AtomSites setAtoms;
        bool fits;
    };
    const std::vector<Case> cases = {
        {"the same atoms", water, true},
        {"within the tolerance along y", moved(1, 'y', 0.009), true},
        {"beyond the tolerance along y", moved(1, 'y', 0.011), false},
        {"within the tolerance along x", moved(2, 'x', -0.009), true},
        {"beyond the tolerance along x", moved(2, 'x', 0.011), false},
        {"within the tolerance along z", moved(0, 'z', 0.009), true},
        {"beyond the tolerance along z", moved(0, 'z', -0.011), false},
        {"another element", otherElement, false},
        {"another order", otherOrder, false},
        {"fewer atoms", {water[0], water[1]}, false},
        {"a set read without its molecule", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        o.MoleculeAtoms = c.setAtoms;
        EXPECT_EQ(OrbitalSetFitsCube(o, cube), c.fits);
        const CubeViewerPreset p = MakeCubeViewerPreset(o, cube, false);
        // The first listed orbital is 5, so entry 4 supplies -0.39 and B1, and 10 / 2 makes it the
        // HOMO too. The list of orbitals below comes from the cube and is shown whether or not the
        // set fits.
        EXPECT_EQ(p.Edit3, c.fits ? "-0.39" : "Not available");
        EXPECT_EQ(p.Edit4, c.fits ? "B1" : "---");
        EXPECT_EQ(p.Label6, c.fits ? "cf. HOMO: #5" : "");
        EXPECT_EQ(p.ComboBox1, (std::vector<std::string>{"5", "6"}));
        // The last argument is a place in the cube's list, counted from 0: place 1 is orbital 6,
        // whose energy is entry 5.
        const CubeOrbitalHead second = CubeOrbitalHeadAt(o, cube, 1);
        EXPECT_EQ(second.Edit3, c.fits ? "0.58" : "Not available");
    }
    // A cube read without atoms fits no set.
    o.MoleculeAtoms = water;
    cube.CubeAtoms.clear();
    EXPECT_FALSE(OrbitalSetFitsCube(o, cube));
}

TStringList Energies(std::initializer_list<std::string> e) { return TStringList(e); }

TEST(PesScanPresets, FirstPointAndItsHeightAboveTheLowest) {
    // The height is taken from the lowest energy of the whole list: -100.5 - (-100.7) = 0.2,
    // written with ten decimals. The energy itself keeps its text as listed.
    const PesScanPreset p = MakePesScanPreset(Energies({"-100.5", "-100.7", "-100.6"}), 3);
    EXPECT_EQ(p.Edit2, "-100.5");
    EXPECT_EQ(p.Edit3, "0.2000000000");
    EXPECT_DOUBLE_EQ(p.PesEnergyMin, -100.7);
    EXPECT_DOUBLE_EQ(p.PesEnergyMax, -100.5);
    EXPECT_EQ(p.ScrollBar1.Min, 1);
    EXPECT_EQ(p.ScrollBar1.Max, 3);
    EXPECT_EQ(p.ScrollBar1.Position, 1);
    EXPECT_EQ(p.Edit1, "1");
}

// A scan with saddle-point or CONOPT points lists fewer energies than it has points.
TEST(PesScanPresets, FewerEnergiesThanPointsUseTheEntriesPresent) {
    const TStringList e = Energies({"-76.2", "-76.3000000000"});
    // The scroll bar runs over the four points of the scan, while minimum and maximum come from
    // the two energies present, so some positions have no energy to show.
    const PesScanPreset p = MakePesScanPreset(e, 4);
    EXPECT_DOUBLE_EQ(p.PesEnergyMin, -76.3);
    EXPECT_DOUBLE_EQ(p.PesEnergyMax, -76.2);
    EXPECT_EQ(p.ScrollBar1.Max, 4);
    EXPECT_EQ(p.Edit2, "-76.2");
    EXPECT_EQ(p.Edit3, "0.1000000000");
    std::string energy, relative;
    // Points count from 1, so point 2 reads the second entry. Its text passes through unchanged
    // with its trailing zeros, and being the lowest it has height zero.
    PesPointTexts(e, 2, p.PesEnergyMin, energy, relative);
    EXPECT_EQ(energy, "-76.3000000000");
    EXPECT_EQ(relative, "0.0000000000");
    // Points 3 and 4 lie past the two entries and 0 lies before the first; all give dashes instead
    // of reading outside the list.
    for (int n : {3, 4, 0}) {
        PesPointTexts(e, n, p.PesEnergyMin, energy, relative);
        EXPECT_EQ(energy, "---") << n;
        EXPECT_EQ(relative, "---") << n;
    }
    const PesScanPreset none = MakePesScanPreset(TStringList{}, 2);
    EXPECT_EQ(none.Edit2, "---");
    EXPECT_EQ(none.Edit3, "---");
}

TEST(PathViewerPresets, IrcMdAndNmr) {
    IrcData irc;
    irc.IrcPointCount = 3;
    irc.IrcEnergy = {-76.1, -76.2, -76.3};
    irc.IrcGradient = {0.01, 0.02, 0.03};
    IrcViewerPreset p = MakeIrcViewerPreset(irc, "/home/u/vexel/");
    EXPECT_EQ(p.ScrollBar1.Max, 3);
    EXPECT_EQ(p.Edit2, "-76.1");
    EXPECT_EQ(p.Edit3, "0.01");
    EXPECT_EQ(p.Label6, "RMS Gradient");
    // The folder is passed with its trailing separator and the rest is appended to it; the number
    // in the name is the first point, counted from 1.
    EXPECT_EQ(p.FirstPointFile, "/home/u/vexel/PDB/IRCResults/IRC_1.pdb");
    // The same data with this flag changes the captions: the gradient label gives way to IRC,
    // padded with leading spaces, and the next label is emptied.
    irc.IrcFromFchk = true;
    p = MakeIrcViewerPreset(irc, "/home/u/vexel/");
    EXPECT_EQ(p.Label6, "              IRC");
    EXPECT_EQ(p.Label7, "");

    int top = 0, left = 0;
    // Without an ini file the fixed place is used; with one, the values of section Form157 replace
    // it.
    MdViewerPlace(nullptr, top, left);
    EXPECT_EQ(top, 423);
    EXPECT_EQ(left, 121);
    test::WriteTempFile("WinPos.ini", "[Form157]\r\nF157_T=50\r\nF157_L=60\r\n");
    TIniFile winPos(test::TempDir() + "/WinPos.ini");
    MdViewerPlace(&winPos, top, left);
    EXPECT_EQ(top, 50);
    EXPECT_EQ(left, 60);

    // The shift is the second argument less the third: 199.9853 - 69.9853 = 130, written with four
    // decimals.
    EXPECT_EQ(NmrShiftLine(7, 199.9853, 69.9853), "    7     130.0000");
}

// These two stand in for the file check, so the button and warning can be tested whether or not
// gnuplot is installed.
bool NoFile(const std::string&) { return false; }
bool AnyFile(const std::string&) { return true; }

TEST(CrossSectionPresets, SlabFromTheLongestCubeEdgeAndTheXStep) {
    CubeGrid cube;
    cube.nxcube = 80;
    cube.nycube = 60;
    cube.nzcube = 40;
    cube.CubeStepX = cube.CubeStepY = cube.CubeStepZ = 0.25;
    CrossSectionPreset p = MakeCrossSectionPreset(cube, true, "/usr/bin", "gnuplot", AnyFile);
    // The longest edge is 80 * 0.25 = 20 bohr; half of it is 5.29 Angstrom, which rounds to 53
    // tenths. The x step of 0.25 bohr is 0.132 Angstrom, or 13 hundredths. The lengths below are
    // taken from these rounded positions.
    EXPECT_EQ(p.ScrollBar7, 53);
    EXPECT_EQ(p.Edit7, "5.3");
    EXPECT_EQ(p.ScrollBar8, 13);
    EXPECT_EQ(p.Edit8, "0.13");
    EXPECT_DOUBLE_EQ(p.CrossSectionEdgeLength, 5.3);
    EXPECT_DOUBLE_EQ(p.CrossSectionThickness, 0.13);
    // Corners come as four at +z and then the same four at -z, in the same turn. The thickness is
    // applied to both sides, so the slab spans 0.26 in all.
    EXPECT_EQ(p.CrossSectionVertexX, (std::array<double, 8>{-5.3, 5.3, 5.3, -5.3, -5.3, 5.3, 5.3, -5.3}));
    EXPECT_EQ(p.CrossSectionVertexY, (std::array<double, 8>{5.3, 5.3, -5.3, -5.3, 5.3, 5.3, -5.3, -5.3}));
    EXPECT_EQ(p.CrossSectionVertexZ, (std::array<double, 8>{0.13, 0.13, 0.13, 0.13, -0.13, -0.13, -0.13, -0.13}));
    EXPECT_TRUE(p.Button1);
    EXPECT_EQ(p.Warning, "");
    EXPECT_EQ(p.GnuplotPath, "/usr/bin/gnuplot");

    struct Case {
        const char* name;
        int nx, ny, nz;
        double step;
        int bar7, bar8;
        const char* edit7;
        const char* edit8;
    };
    // The rows reach the limits of the bars. 400 bohr has a half of about 105.8 Angstrom and is
    // held at 500 tenths; a step of 1.9 bohr is 1.005 Angstrom and is held at 100 hundredths.
    // Without a cube both bars stay at their minimum of 1.
    const std::vector<Case> cases = {
        {"equal edges take x", 20, 20, 20, 0.5, 26, 26, "2.6", "0.26"},
        {"longest edge above 100 Angstrom", 400, 10, 10, 1.0, 500, 53, "50", "0.53"},
        {"x step of 1.9 bohr or more", 10, 10, 10, 1.9, 50, 100, "5", "1"},
        {"no cube", 0, 0, 0, 0, 1, 1, "0.1", "0.01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CubeGrid g;
        g.nxcube = c.nx;
        g.nycube = c.ny;
        g.nzcube = c.nz;
        g.CubeStepX = g.CubeStepY = g.CubeStepZ = c.step;
        p = MakeCrossSectionPreset(g, false, "C:\\gnuplot\\bin", "wgnuplot.exe", NoFile);
        EXPECT_EQ(p.ScrollBar7, c.bar7);
        EXPECT_EQ(p.ScrollBar8, c.bar8);
        EXPECT_EQ(p.Edit7, c.edit7);
        EXPECT_EQ(p.Edit8, c.edit8);
        EXPECT_FALSE(p.Button1);
        EXPECT_EQ(p.GnuplotPath, "C:\\gnuplot\\bin\\wgnuplot.exe");
    }
    // Reads the preset left by the last case; the text depends on the failed file check and not on
    // the cube.
    EXPECT_EQ(p.Warning,
              "*** WARNING ***\r\n  \r\nVexel cannot find GNUPLOT executable!\r\nInstall GNUPLOT first.\r\n"
              "If you have installed GNUPLOT, then set correctly\r\nGnuplotBase and GnuplotExeName in Vexel.ini.");
    // Nothing is stripped: a base that ends with a separator doubles it.
    EXPECT_EQ(GnuplotProgramPath(true, "/usr/bin/", "gnuplot"), "/usr/bin//gnuplot");
    // Not-a-number falls to the minimum, since converting it to an integer is undefined in C++.
    // The next line shows that a half is not rounded up: 2.5 gives 2.
    EXPECT_EQ(ScrollPosition(std::numeric_limits<double>::quiet_NaN(), 1, 500), 1);
    EXPECT_EQ(ScrollPosition(2.5, 1, 500), 2);
}

TEST(CrossSectionPresets, GnuplotCheckLooksForTheRealProgram) {
    const std::string path = test::WriteTempFile("gnuplot", "#!/bin/sh\n");
    EXPECT_TRUE(MakeCrossSectionPreset(CubeGrid{}, true, test::TempDir(), "gnuplot", FileExists).Button1);
    EXPECT_FALSE(MakeCrossSectionPreset(CubeGrid{}, true, test::TempDir(), "wgnuplot.exe", FileExists).Button1);
    // With false the parts are joined by a backslash, which on a Unix system is an ordinary
    // character in a name, so the existing file is not found.
    EXPECT_FALSE(MakeCrossSectionPreset(CubeGrid{}, false, test::TempDir(), "gnuplot", FileExists).Button1);
}

TEST(ElDensViewerPresets, KindsByWhatTheGridsHold) {
    struct Case {
        const char* name;
        bool dens, pot;
        int vertices;
        bool linux;
        std::vector<int> checks;
        bool button3, button4;
    };
    // In these rows a button needs vertices above zero, and the platform flag picks which one:
    // Button4 with it set, Button3 without. Checks is a sequence, so with both grids the 2 comes
    // last and stays selected.
    const std::vector<Case> cases = {
        {"density only", true, false, 10, true, {1}, false, true},
        {"potential only", false, true, 0, true, {2}, false, false},
        {"both: potential ends selected", true, true, 5, false, {1, 2}, true, false},
        {"neither", false, false, 5, true, {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CubeGrid cube;
        cube.ElDensReady = c.dens;
        cube.ElPotReady = c.pot;
        const ElDensViewerPreset p = MakeElDensViewerPreset(cube, c.vertices, c.linux);
        EXPECT_EQ(p.Checks, c.checks);
        EXPECT_EQ(p.RadioButton1Enabled, c.dens);
        EXPECT_EQ(p.RadioButton2Enabled, c.pot);
        EXPECT_EQ(p.Button3, c.button3);
        EXPECT_EQ(p.Button4, c.button4);
        EXPECT_EQ(p.Edit1, "0.1");
        EXPECT_EQ(p.Edit2, "0.01");
        EXPECT_EQ(p.DensityMOLine, "");
    }
    CubeGrid cube;
    // An orbital number turns the notice on; the cases above left it unset and got an empty line.
    cube.ElDensMONumber = 12;
    EXPECT_EQ(MakeElDensViewerPreset(cube, 0, true).DensityMOLine,
              "*** Electron Density of MO #12 will be displayed. ***");
}

}  // namespace
}  // namespace vexel
