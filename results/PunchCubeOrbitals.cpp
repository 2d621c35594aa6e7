/*
 * Reads molecular orbitals tabulated on a grid from the first $CUBE group of a GAMESS punch file
 * and makes them the current cube orbitals. The menu command finds the group, the list reader
 * returns the orbital numbers and the count of list lines, and that count tells the grid reader
 * where the header stands. Header and values go into a local grid first. The shared cube and
 * orbital set are replaced only after the model has been built, and a refusal or an exception
 * still reaches the closing step.
 */
#include "results/PunchCubeOrbitals.h"

#include <optional>

#include "model/OpenDialogFilter.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/CompanionOutputReaders.h"
#include "results/CubeColumns.h"
#include "results/CubeHeader.h"
#include "results/MarkerScan.h"
#include "results/OrbitalSet.h"
#include "results/PunchOrbitals.h"

namespace vexel {

namespace {

constexpr size_t kCubeHeaderWidth = 43;  // atom count in columns 1-4, the origin in three of 13

}  // namespace

// Works in two passes: the header is located by its length alone, then the numbers are gathered
// from the lines above it. Both output arguments are written only at the end, so a false return
// leaves them as they were.
bool ReadCubeOrbitalList(const TStringList& punch, int cmb, std::vector<int>& list, int& listLines) {
    // The caller passes -1 when it found no $CUBE line, and a group cut off at the end of the file
    // has no line cmb + 2; both are turned away before that line is indexed.
    if (cmb < 0 || cmb + 2 >= punch.Count() || !ContainsNoCase(punch[cmb + 2], "Orbitals #")) return false;
    int header = -1;
    // A well-formed list line cannot be mistaken for the header: 43 - 12 = 31 is not a multiple of
    // 5.
    for (int i = cmb + 3; i < punch.Count() && header < 0; ++i)
        if (punch[i].size() == kCubeHeaderWidth) header = i;
    if (header < 0) return false;
    std::vector<int> numbers;
    for (int i = cmb + 2; i < header; ++i) {
        const std::string& line = punch[i];
        // The lower limit comes first because size() is unsigned and size() - 12 would wrap round
        // on a shorter line. A line of 27 characters passes with 15 / 5 = 3 numbers, at offsets
        // 12, 17 and 22; the longest accepted line has 72 characters.
        if (line.size() < 17 || (line.size() - 12) % 5 != 0 || (line.size() - 12) / 5 > 12) continue;
        for (size_t at = 12; at < line.size(); at += 5) {
            int v = 0;
            // One unreadable field rejects the whole list instead of being skipped, because the
            // length of the list becomes the number of values expected at each grid point.
            if (!TryStrToInt(Trim(line.substr(at, 5)), v)) return false;
            numbers.push_back(v);
        }
    }
    if (numbers.empty()) return false;
    list = std::move(numbers);
    listLines = header - (cmb + 2);
    return true;
}

bool ParseGamessPunch4CubeMO(const TStringList& punch, int cmb, int mo, int listLines, CubeGrid& grid,
                             std::string& problem) {
    // 2
    CubeHeader header;
    if (!ReadCubeHeader(punch, cmb + listLines + 2, kCubeLayoutNamed, header, problem)) return false;
    // 3, 4: sizes first, then every value, and only then the grid.
    if (!CubeSizeFits(header.Points[0], header.Points[1], header.Points[2], mo, problem)) return false;
    std::vector<double> values;
    // A column is the run of values for one pair of the first two axes. A grid of 40 x 40 x 40
    // points with 3 orbitals has 1600 columns of 120 values. The factors are widened to 64 bits
    // before they are multiplied, so the product cannot overflow an int.
    const int64_t columns = int64_t{header.Points[0]} * header.Points[1];
    if (!ReadCubeColumns(punch, header.FirstValueLine(), columns, int64_t{header.Points[2]} * mo, values, problem))
        return false;
    // Nothing below can fail, so this is the first point at which the caller's grid may change.
    SetCubeGeometry(grid, header);
    grid.CubeMOCount = mo;
    grid.CubeValues = std::move(values);
    return true;
}

void LoadNewGAMESSPunchpunforCubeMOClick(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    GamessResults& g = rc.gamess();
    OrbitalSet& o = rc.results.orbitals;
    Log& log = ctx.log;
    // The punch and the output beside it are one load: the grid and the atoms are read before
    // the model, the result sets or the cube viewer change.
    std::optional<PendingLoad> pending(std::in_place, ctx);
    PendingLoad& load = *pending;
    load.Keep(rc.results);
    try {
        mol.CurrentFileName = AskOpenFileName(ctx, "Load new GAMESS Punch File for $CUBE/Molecular Orbitals",
                                              ctx.settings.CurrDirGamess, kOpenDialog1Filter, kOpenFilterGamessPunch);
        const std::string name = mol.CurrentFileName;
        if (!name.empty()) {
            log.Add("Extracting $CUBE Molecular Orbitals...");
            if (ctx.menu.Verbose1.Checked) log.Add("GAMESS Punch: " + name);
        }
        if (!FileExists(name)) {
            if (!name.empty()) load.Refuse("Warning: File does not exist : GAMESS Punch for MO");
        } else {
            g.CurrDirGamess = ExtractFilePath(name);
            SetCaptionFromFileName(ctx, name);
            log.Add("-------New GAMESS Punch for $CUBE/Molecular Orbitals-------");
            g.PunchLines.Clear();
            // The exception goes to the handler at the end, which turns it into a refusal of the
            // load.
            if (!g.PunchLines.TryLoadFromFile(name)) throw EFOpenError("The punch file cannot be read.");
            const TStringList& punch = g.PunchLines;
            int cmb = -1;
            for (int i = 0; i < punch.Count() && cmb < 0; ++i)
                if (ContainsNoCase(punch[i], "$CUBE")) cmb = i;
            std::vector<int> list;
            int listLines = 0;
            if (!ReadCubeOrbitalList(punch, cmb, list, listLines)) {
                load.Refuse("Warning: Loaded file does not contain $CUBE MO data!");
            } else {
                if (ctx.menu.Verbose1.Checked) {
                    log.Add("$CUBE MO Data was found.");
                    log.Add("Number of MO : " + IntToStr(static_cast<int>(list.size())));
                }
                // The basis keyword (no acceptance test: every basis is read).
                std::string basis = o.BasisSet;
                // The keyword goes into a local copy, because the orbital set must keep its own
                // basis until the new model stands.
                PunchBasisKeyword(punch, true, basis);
                log.Add(BasisSetLogLine(basis));
                log.Add("For detail (polarized basis set? or diffused functions added?)");
                log.Add("please refer to the punch file.");
                log.Add("It may take several minutes. Please wait patiently.");
                // The grid is read before the model changes, so a broken file changes nothing.
                CubeGrid grid;
                std::string problem;
                const int mo = static_cast<int>(list.size());
                if (!ParseGamessPunch4CubeMO(punch, cmb, mo, listLines, grid, problem)) {
                    load.Refuse(std::vector<std::string>{"##### " + problem,
                                 "##### The orbital grid is not read; the model and the previous grid are kept."});
                } else {
                    // Unrestricted: the run's result line says so, or the list holds beta orbitals.
                    bool uhf = false;
                    // The scan runs upwards, so the last result line in the file decides, and it
                    // ends there even when that line does not mention UHF.
                    for (int i = punch.Count() - 1; i >= 0; --i)
                        if (ContainsNoCase(punch[i], "RESULTS FROM SUCCESSFUL")) {
                            uhf = ContainsNoCase(punch[i], "UHF");
                            break;
                        }
                    // One negative number is enough, and the "or" keeps a true found in the result
                    // line.
                    for (int n : list) uhf = uhf || n < 0;
                    // When the build fails, nothing below runs and the local grid is dropped, so
                    // the assignments to the cube and the orbital set belong inside this branch.
                    if (BuildPunchModel(rc)) {
                        ctx.session.PunchFromFile = true;
                        // The orbitals held so far are another load's: this road reads none,
                        // only the energies of its own output below, so the set describes the
                        // cube's run alone.
                        EmptyOrbitals(o);
                        o.IsUHF = uhf;
                        if (uhf) log.Add("***** UHF calculation *****");
                        o.BasisSet = basis;
                        // The density and potential of an earlier load are not this reader's.
                        CubeGrid& cube = rc.results.cube;
                        CopyCubeFrame(cube, grid);
                        cube.CubeMOList = list;
                        cube.CubeMOCount = grid.CubeMOCount;
                        cube.CubeValues = std::move(grid.CubeValues);
                        // Taken after CopyCubeFrame, as it is derived from the geometry the cube
                        // holds by then. The orbitals keep this frame and the atom sites for
                        // themselves; the density reader carries both over when it replaces the
                        // rest of the grid.
                        cube.OrbitalFrame = CubeFrameOf(cube);
                        cube.CubeAtoms = ModelAtomSites(ctx.mol);
                        if (ctx.menu.Verbose1.Checked) {
                            log.Add("nxcube : " + IntToStr(cube.nxcube));
                            log.Add("nycube : " + IntToStr(cube.nycube));
                            log.Add("nzcube : " + IntToStr(cube.nzcube));
                        }
                        log.Add("Extraction of CUBE MO : Done");
                        MenuState& m = ctx.menu;
                        m.CUBEMOViewer1.Enabled = true;
                        m.MOProperties.Enabled = true;
                        m.NormalModeViewer1.Enabled = false;
                        m.MolecularOrbitalViewer1.Enabled = false;
                        m.ElDensandElPot1.Enabled = false;
                        m.IRCDataViewer1.Enabled = false;
                        m.ADMPBOMDTrajectoryViewer1.Enabled = false;
                        // Has to follow EmptyOrbitals, which would otherwise discard the energies
                        // read here.
                        ParseGamessOutput4Energy(rc);
                        // Called last, so that a listener finds the grid, the list, the frame and
                        // the menu state already updated. The hook may be unset.
                        if (rc.results.hooks.CubeOrbitalsReplaced) rc.results.hooks.CubeOrbitalsReplaced();
                    }
                }
            }
        }
    } catch (const Exception& e) {
        load.Refuse(std::string("##### The punch file cannot be loaded: ") + e.what());
    }
    // The load closes before the closing step, which runs whether it was taken or refused.
    pending.reset();
    FinishRoad(ctx);
}

}  // namespace vexel
