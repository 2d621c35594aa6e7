#include "results/PunchCubeOrbitals.h"

#include <sstream>

#include "model/PdbLoader.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/CompanionOutputReaders.h"
#include "results/CubeColumns.h"
#include "results/CubeHeader.h"
#include "results/MarkerScan.h"
#include "results/PunchOrbitals.h"

namespace vexel {

namespace {

// The whole numbers of a list line, false when it holds anything else or nothing.
bool ListNumbers(std::string line, std::vector<int>& out) {
    const size_t at = UpperCase(line).find("ORBITALS #");
    if (at != std::string::npos) line = line.substr(at + 10);
    std::istringstream words(line);
    std::string w;
    std::vector<int> numbers;
    while (words >> w) {
        int v = 0;
        if (!TryStrToInt(w, v) || v == 0) return false;
        numbers.push_back(v);
    }
    if (numbers.empty()) return false;
    out.insert(out.end(), numbers.begin(), numbers.end());
    return true;
}

}  // namespace

bool ReadCubeOrbitalList(const TStringList& punch, int cmb, std::vector<int>& list, int& listLines) {
    if (cmb < 0 || cmb + 2 >= punch.Count() || !ContainsNoCase(punch[cmb + 2], "Orbitals #")) return false;
    std::vector<int> numbers;
    int n = 0;
    while (cmb + 2 + n < punch.Count() && ListNumbers(punch[cmb + 2 + n], numbers)) ++n;
    if (n == 0) return false;
    list = std::move(numbers);
    listLines = n;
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
    const int64_t columns = int64_t{header.Points[0]} * header.Points[1];
    if (!ReadCubeColumns(punch, header.FirstValueLine(), columns, int64_t{header.Points[2]} * mo, values, problem))
        return false;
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
    try {
        const std::string previousName = mol.CaptionFileName;
        mol.CurrentFileName = AskOpenFileName(ctx, "Load new GAMESS Punch File for CUBE Molecular Orbitals",
                                              ctx.settings.CurrDirGamess, kPunchFileFilter);
        const std::string name = mol.CurrentFileName;
        if (ctx.menu.Verbose1.Checked && !name.empty()) log.Add("GAMESS Punch: " + name);
        if (!FileExists(name)) {
            if (!name.empty()) {
                log.Add("Warning: File does not exist : GAMESS Punch for CUBE MO");
                CaptionBackTo(ctx, previousName);
            }
        } else {
            g.CurrDirGamess = ExtractFilePath(name);
            SetCaptionFromFileName(ctx, name);
            log.Add("----------New GAMESS Punch for CUBE Molecular Orbitals---------");
            g.PunchLines.Clear();
            if (!g.PunchLines.TryLoadFromFile(name)) throw EFOpenError("The punch file cannot be read.");
            const TStringList& punch = g.PunchLines;
            int cmb = -1;
            for (int i = 0; i < punch.Count() && cmb < 0; ++i)
                if (ContainsNoCase(punch[i], "$CUBE")) cmb = i;
            std::vector<int> list;
            int listLines = 0;
            if (!ReadCubeOrbitalList(punch, cmb, list, listLines)) {
                log.Add("Warning: Loaded file does not contain CUBE MO data!");
                CaptionBackTo(ctx, previousName);
            } else {
                // The basis keyword (no acceptance test: every basis is read).
                std::string basis = o.BasisSet;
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
                    log.Add("##### " + problem);
                    log.Add("##### The orbital grid is not read; the model and the previous grid are kept.");
                    CaptionBackTo(ctx, previousName);
                } else {
                    // Unrestricted: the run's result line says so, or the list holds beta orbitals.
                    bool uhf = false;
                    for (int i = punch.Count() - 1; i >= 0; --i)
                        if (ContainsNoCase(punch[i], "RESULTS FROM SUCCESSFUL")) {
                            uhf = ContainsNoCase(punch[i], "UHF");
                            break;
                        }
                    for (int n : list) uhf = uhf || n < 0;
                    if (BuildPunchModel(rc, previousName)) {
                        ctx.session.PunchFromFile = true;
                        o.IsUHF = uhf;
                        if (uhf) log.Add("***** UHF calculation *****");
                        o.BasisSet = basis;
                        // The density and potential of an earlier load are not this reader's.
                        CubeGrid& cube = rc.results.cube;
                        cube.nxcube = grid.nxcube;
                        cube.nycube = grid.nycube;
                        cube.nzcube = grid.nzcube;
                        cube.CubeOriginX = grid.CubeOriginX;
                        cube.CubeOriginY = grid.CubeOriginY;
                        cube.CubeOriginZ = grid.CubeOriginZ;
                        cube.CubeStepX = grid.CubeStepX;
                        cube.CubeStepY = grid.CubeStepY;
                        cube.CubeStepZ = grid.CubeStepZ;
                        cube.CubeMOList = list;
                        cube.CubeMOCount = grid.CubeMOCount;
                        cube.CubeValues = std::move(grid.CubeValues);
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
                        ParseGamessOutput4Energy(rc);
                    }
                }
            }
        }
    } catch (const Exception& e) {
        log.Add(std::string("##### The punch file cannot be loaded: ") + e.what());
    }
    FinishRoad(ctx);
}

}  // namespace vexel
