/*
 * Reads an electron density, an electrostatic potential or both from the $CUBE groups of a punch
 * file and builds the model from the atoms in the grid header. FindDensityGroups locates the
 * groups and their header layouts, ParseGamessPunch4ElDensPot turns them into one grid, and the
 * menu command reads the atoms and installs the result. Everything that can be refused is read
 * into locals before the load is taken. Cube orbitals already held are handed from the old grid to
 * the new one at each replacement.
 */
#include "results/PunchDensityGrids.h"

#include <algorithm>
#include <optional>

#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/CubeColumns.h"
#include "results/CubeHeader.h"
#include "results/MarkerScan.h"
#include "results/PunchOrbitals.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

// Lets the group search look at title lines beyond the end of the file: they read as empty and
// match no marker. The empty string is static because a reference to it is returned.
const std::string& LineOrEmpty(const TStringList& lines, int i) {
    static const std::string empty;
    return i >= 0 && i < lines.Count() ? lines[i] : empty;
}

// The search includes line `from` itself, and a negative start counts as 0.
int NextCube(const TStringList& lines, int from) {
    for (int i = from < 0 ? 0 : from; i < lines.Count(); ++i)
        if (ContainsNoCase(lines[i], "$CUBE")) return i;
    return -1;
}

const CubeHeaderLayout& LayoutOf(bool named) { return named ? kCubeLayoutNamed : kCubeLayoutTitled; }

// One group's values on the grid of `header`, with their extremes (and 0).
bool ReadGroupValues(const TStringList& punch, const CubeHeader& header, std::vector<double>& values, double& min,
                     double& max, std::string& problem) {
    const int64_t columns = int64_t{header.Points[0]} * header.Points[1];
    // The sizes are checked against one value per point before the value reader is given them. A
    // grid of 3 x 4 x 5 points is then read as 12 columns of 5 values.
    if (!CubeSizeFits(header.Points[0], header.Points[1], header.Points[2], 1, problem)) return false;
    if (!ReadCubeColumns(punch, header.FirstValueLine(), columns, header.Points[2], values, problem)) return false;
    // Starting from 0 means that min is never above 0 and max never below it: values from 0.2 to
    // 0.9 give the extremes 0 and 0.9.
    min = max = 0;
    for (double v : values) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
    return true;
}

}  // namespace

// Decides by the two lines below each "$CUBE" line: the first is a title, the second may name the
// data. Both indices stay -1 when no group is recognised, which the callers test for.
DensityGroups FindDensityGroups(const TStringList& punch) {
    DensityGroups g;
    const int C = NextCube(punch, 0);
    if (C < 0) return g;
    const std::string& title = LineOrEmpty(punch, C + 1);
    // A line with "Orbitals #" introduces an orbital list and so does not count as naming a
    // density; such a group can still be accepted through its title.
    const std::string& named = LineOrEmpty(punch, C + 2);
    // A second line that names its data decides first: a free title of that layout may itself
    // speak of an "electron density" (the semi-empirical density of the MO viewer does).
    if (!ContainsNoCase(named, "Orbitals #") &&
        (ContainsNoCase(named, "density") || ContainsNoCase(named, "molecular orbital"))) {
        g.db = C;
        g.densityNamed = true;
        // The orbital number is taken from columns 36 to 41, and text there that is no integer
        // gives 0, the same value as for a density without an orbital.
        if (ContainsNoCase(named, "molecular orbital")) g.densityMONumber = StrToIntDef(Field(named, 36, 41), 0);
    } else if (ContainsNoCase(title, "ELECTRON DENSITY")) {
        g.db = C;
    }
    // The search resumes below the two text lines of the first group. It also runs when that group
    // was no density, so a file can yield a potential alone. Only the next $CUBE group is
    // examined, not later ones.
    const int P = NextCube(punch, C + 3);
    if (P >= 0) {
        if (ContainsNoCase(LineOrEmpty(punch, P + 1), "ES POTENTIAL")) {
            // A title match leaves potentialNamed false and so selects the titled layout; the data
            // line is consulted only when the title does not match.
            g.pb = P;
        } else if (ContainsNoCase(LineOrEmpty(punch, P + 2), "ESP")) {
            g.pb = P;
            g.potentialNamed = true;
        }
    }
    return g;
}

// Assembles everything in a local grid and replaces the caller's in a single assignment at the
// end, so each early return leaves the caller's grid unchanged.
bool ParseGamessPunch4ElDensPot(const TStringList& punch, const DensityGroups& groups, CubeGrid& grid,
                                std::string& problem) {
    const bool density = groups.db >= 0, potential = groups.pb >= 0;
    if (!density && !potential) {
        problem = "The file holds no density or potential group.";
        return false;
    }
    // 2: the header of the first group.
    const int H = density ? groups.db : groups.pb;
    const bool named = density ? groups.densityNamed : groups.potentialNamed;
    CubeHeader header;
    // The header starts three lines below the index of its group, after the "$CUBE" line and the
    // two text lines.
    if (!ReadCubeHeader(punch, H + 3, LayoutOf(named), header, problem)) return false;
    // 3 to 5, into a grid of our own first.
    CubeGrid g;
    SetCubeGeometry(g, header);
    std::vector<double> dens, pot;
    double dMin = 0, dMax = 0, pMin = 0, pMax = 0;
    if (density && !ReadGroupValues(punch, header, dens, dMin, dMax, problem)) return false;
    if (potential) {
        // Without a density, the header read above is already the potential's own, and this copy
        // is used as it is.
        CubeHeader ph = header;
        if (density) {
            // The potential is taken on the density's grid: its own header must agree.
            if (!ReadCubeHeader(punch, groups.pb + 3, LayoutOf(groups.potentialNamed), ph, problem)) return false;
            // The groups must agree in the atom count and in the number of points on each axis,
            // because g holds a single geometry for both. A potential of 40 x 40 x 41 points
            // beside a density of 40 x 40 x 40 is refused.
            if (ph.AtomCount != header.AtomCount || !std::equal(ph.Points, ph.Points + 3, header.Points)) {
                problem = "The potential group does not lie on the grid of the density group.";
                return false;
            }
        }
        if (!ReadGroupValues(punch, ph, pot, pMin, pMax, problem)) return false;
    }
    // The last check is passed here. A group that was absent leaves its vector empty and its
    // extremes 0, and its ready flag below is false.
    g.DisplayDensityGrid = std::move(dens);
    g.ElPotGrid = std::move(pot);
    g.ElDensMin = dMin;
    g.ElDensMax = dMax;
    g.ElPotMin = pMin;
    g.ElPotMax = pMax;
    g.ElDensReady = density;
    g.ElPotReady = potential;
    // Both grids lie on the frame of the header read first.
    if (density) g.DensityFrame = CubeFrameOf(g);
    if (potential) g.PotentialFrame = CubeFrameOf(g);
    g.ElDensMONumber = groups.densityMONumber;
    // The orbital values of an earlier cube load are not this reader's to change.
    g.CubeMOList = std::move(grid.CubeMOList);
    g.CubeMOCount = grid.CubeMOCount;
    g.CubeValues = std::move(grid.CubeValues);
    g.OrbitalFrame = grid.OrbitalFrame;
    g.CubeAtoms = std::move(grid.CubeAtoms);
    // Must come after the orbital members have been moved out of grid, since the assignment
    // overwrites them.
    grid = std::move(g);
    return true;
}

// Runs in three stages: find and read the groups, take the load and build the model, then install
// the grids and set the menu. A refusal in the first stage leaves the model and the held grids
// alone.
void LoadNewGAMESSPunchpunforElDensElPot1Click(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    GamessResults& g = rc.gamess();
    Log& log = ctx.log;
    const bool verbose = ctx.menu.Verbose1.Checked;
    // The grids and their atoms are read before the model, the result sets or the density
    // viewer change.
    std::optional<PendingLoad> pending(std::in_place, ctx);
    PendingLoad& load = *pending;
    load.Keep(rc.results);
    try {
        // 1: the ready flags change only with the grids they describe.
        mol.CurrentFileName = AskOpenFileName(ctx, "Load new GAMESS Punch File for ElDens and ElPot",
                                              ctx.settings.CurrDirGamess, kPunchFileFilter);
        const std::string name = mol.CurrentFileName;
        // 2
        if (!name.empty()) {
            log.Add("Extracting ElDens and ElPot...");
            log.Add("It may take several minutes. Please wait patiently.");
            if (verbose) log.Add("GAMESS Punch: " + name);
        }
        // 3
        if (!FileExists(name)) {
            if (!name.empty()) load.Refuse("Warning: File does not exist : GAMESS Punch for MO");
        } else {
            // 4
            g.CurrDirGamess = ExtractFilePath(name);
            SetCaptionFromFileName(ctx, name);
            log.Add("----------New GAMESS Punch for ElDens and ElPot----------");
            g.PunchLines.Clear();
            if (!g.PunchLines.TryLoadFromFile(name)) throw EFOpenError("The punch file cannot be read.");
            const TStringList& punch = g.PunchLines;
            // 5, 6
            const DensityGroups groups = FindDensityGroups(punch);
            if (verbose && groups.db >= 0) log.Add("Electron Density Data was found.");
            if (verbose && groups.pb >= 0) log.Add("Electrostatic Potential Data was found.");
            if (groups.db < 0 && groups.pb < 0) {
                load.Refuse(std::vector<std::string>{"Warning: Loaded file does not contain",
                             "Electron Density or Electrostatic Potential data!"});
            } else {
                // The grids are read before the model changes, so a broken file changes nothing.
                CubeGrid grid;
                std::string problem;
                std::vector<RoadAtom> atoms;
                // The same preference as in the parser, density before potential, so that the
                // atoms come from the header that also gave the grid its geometry.
                const int H = groups.db >= 0 ? groups.db : groups.pb;
                const CubeHeaderLayout& layout =
                    LayoutOf(groups.db >= 0 ? groups.densityNamed : groups.potentialNamed);
                CubeHeader header;
                // The parser keeps its header to itself, so it is read again here to reach the
                // atoms. The chain stops at the first failure, and problem then holds the reason
                // of that step.
                bool ok = ParseGamessPunch4ElDensPot(punch, groups, grid, problem) &&
                          ReadCubeHeader(punch, H + 3, layout, header, problem) &&
                          ReadCubeAtoms(punch, header, layout, atoms, problem) && RoadAtomsFit(atoms, problem);
                if (!ok) {
                    load.Refuse(std::vector<std::string>{"##### " + problem,
                                 "##### The grids are not read; the model and the previous grids are kept."});
                } else if (atoms.empty()) {
                    load.Refuse("MaxAtmNum = 0 : There is no atom.");
                } else {
                    // Everything that can lead to a refusal by content has been checked by now;
                    // the structure text and the model are changed only from here on.
                    load.Take();
                    // 7, 8
                    mol.PdbBuffer.Clear();
                    AppendRoadStructure(atoms, ctx.settings, mol.PdbBuffer);
                    // If no model results, the new grids are dropped together with the local
                    // variable.
                    if (BuildRoadModel(ctx, "MaxAtmNum = 0 : There is no atom.")) {
                        ctx.session.HasGamessPreciseCoords = false;
                        mol.HasInputCoords = false;
                        // 9
                        CubeGrid& cube = rc.results.cube;
                        // The parser was given an empty local grid, so what it carried over were
                        // no orbitals at all. Those held in the results have to be moved across
                        // here, before the assignment to cube would destroy them.
                        grid.CubeMOList = std::move(cube.CubeMOList);
                        grid.CubeMOCount = cube.CubeMOCount;
                        grid.CubeValues = std::move(cube.CubeValues);
                        grid.OrbitalFrame = cube.OrbitalFrame;
                        grid.CubeAtoms = std::move(cube.CubeAtoms);
                        cube = std::move(grid);
                        if (verbose) {
                            log.Add("nxcube : " + IntToStr(cube.nxcube));
                            log.Add("nycube : " + IntToStr(cube.nycube));
                            log.Add("nzcube : " + IntToStr(cube.nzcube));
                            if (cube.ElDensReady) {
                                log.Add("ElDensMin : " + FloatToStr(cube.ElDensMin));
                                log.Add("ElDensMax : " + FloatToStr(cube.ElDensMax));
                            }
                            if (cube.ElPotReady) {
                                log.Add("ElPotMin : " + FloatToStr(cube.ElPotMin));
                                log.Add("ElPotMax : " + FloatToStr(cube.ElPotMax));
                            }
                        }
                        log.Add("Extraction of ElDens/ElPot : Done");
                        MenuState& m = ctx.menu;
                        // Follows the assignment to cube, because it is given only rc and has to
                        // find the new grids and their ready flags there.
                        OfferDensityGrids(rc);
                        m.IsosurfaceProperties1.Enabled = true;
                        m.NormalModeViewer1.Enabled = false;
                        m.MolecularOrbitalViewer1.Enabled = false;
                        m.IRCDataViewer1.Enabled = false;
                        // The orbital values were kept above, but the menu item for their viewer
                        // is switched off with those of the other result viewers.
                        m.CUBEMOViewer1.Enabled = false;
                        m.ADMPBOMDTrajectoryViewer1.Enabled = false;
                        // A surface of the previous molecule no longer applies.
                        if (rc.results.hooks.EmptySesVertices) rc.results.hooks.EmptySesVertices();
                    }
                }
            }
        }
    } catch (const Exception& e) {
        load.Refuse(std::string("##### The punch file cannot be loaded: ") + e.what());
    }
    // The load closes before the closing step, which runs whether it was taken or refused.
    pending.reset();
    // 10
    FinishRoad(ctx);
}

}  // namespace vexel
