#include "results/GamessMdReader.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <new>

#include "model/DistanceBonds.h"
#include "model/Elements.h"
#include "model/PdbLoader.h"
#include "model/PendingLoad.h"
#include "model/ReaderLoadEnding.h"
#include "model/StructureText.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/FixedFloat.h"
#include "results/MarkerScan.h"
#include "results/StructureRoad.h"

namespace vexel {

namespace {

// What the set may take before a load is refused: far above any run the viewer can play.
constexpr int64_t kMdMemoryBudget = int64_t{4} << 30;

constexpr const char* kNotContained = "Warning: Loaded file does NOT contain Gamess MD Trajectory.";

bool IsMdHeader(const std::string& line) { return ContainsNoCase(line, "P=") && ContainsNoCase(line, "K="); }

bool ColumnsToFloat(const std::string& line, int a, int b, double& v) {
    if (static_cast<int>(line.size()) < a) return false;
    return FieldToFloat(std::string_view(line).substr(static_cast<size_t>(a - 1), static_cast<size_t>(b - a + 1)), v);
}

// The point files are work files the reader makes again on every load: written in place, without
// the temporary file and rename that keep a user's own file whole (thousands of them per load).
bool WritePointFile(const std::string& path, const TStringList& text) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const std::string bytes = text.Text();
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

std::string LineProblem(int line, const char* what) {
    return "Warning: Line " + IntToStr(int64_t{line} + 1) + " of the MD trajectory " + what + ".";
}

// The structure builder's angle: arccos written with atan2, as the builder has it.
double BuilderArcCos(double x) { return std::atan2(std::sqrt((1 + x) * (1 - x)), x); }

}  // namespace

int64_t MdTrajectoryBytes(int64_t points, int64_t atoms) {
    if (points < 0 || atoms < 0) return -1;
    // Per point: four header values, three coordinates an atom, and at most 4 N bonds of two
    // serials, a length and two angles.
    const int64_t perPoint = 4 * 8 + atoms * 3 * 8 + atoms * 4 * (2 * 4 + 3 * 8);
    if (perPoint < 0 || (points > 0 && perPoint > std::numeric_limits<int64_t>::max() / points)) return -1;
    return perPoint * points;
}

bool ReadGamessMdText(const TStringList& lines, MdTrajectory& md, std::vector<std::string>& symbols,
                      std::string& problem) {
    int N = 0;
    if (lines.Count() < 2 || !TryStrToInt(Field(lines[0], 1, 11), N) || N < 1) {
        problem = "Warning: The first line of the MD trajectory gives no atom count.";
        return false;
    }
    int m = 0;
    for (const std::string& l : lines)
        if (IsMdHeader(l)) ++m;
    const int64_t block = int64_t{N} + 2;
    if (block * m > lines.Count()) {
        problem = "Warning: The MD trajectory has " + IntToStr(m) + " energy lines, but its " +
                  IntToStr(lines.Count()) + " lines do not hold " + IntToStr(m) + " blocks of " + IntToStr(block) +
                  " lines.";
        return false;
    }
    const int64_t bytes = MdTrajectoryBytes(m, N);
    if (bytes < 0 || bytes > kMdMemoryBudget) {
        problem = "Warning: The MD trajectory of " + IntToStr(m) + " points by " + IntToStr(N) +
                  " atoms is too large to be held; it is not loaded.";
        return false;
    }
    MdTrajectory d;
    d.MdStepCount = m;
    d.MdAtomCount = N;
    const size_t points = static_cast<size_t>(m), atoms = static_cast<size_t>(N);
    for (auto* v : {&d.MdPotential, &d.MdKinetic, &d.MdTime, &d.MdTemperature}) v->assign(points, 0.0);
    for (auto* v : {&d.MdX, &d.MdY, &d.MdZ}) v->assign(points, std::vector<double>(atoms, 0.0));
    std::vector<std::string> names(atoms);
    for (size_t i = 0; i < points; ++i) {
        const int first = static_cast<int>(block * static_cast<int64_t>(i));
        const std::string& h = lines[first + 1];
        // The blocks are placed by their length: each must have its header where it is looked for.
        if (!IsMdHeader(h)) {
            problem = LineProblem(first + 1, "is not the energy line of a point (\"P=\", \"K=\")");
            return false;
        }
        if (!ColumnsToFloat(h, 5, 31, d.MdPotential[i]) || !ColumnsToFloat(h, 36, 54, d.MdKinetic[i]) ||
            !ColumnsToFloat(h, 59, 69, d.MdTime[i]) || !ColumnsToFloat(h, 73, 79, d.MdTemperature[i])) {
            problem = LineProblem(first + 1, "holds an energy, time or temperature that is not a number");
            return false;
        }
        for (size_t a = 0; a < atoms; ++a) {
            const int li = first + 2 + static_cast<int>(a);
            const std::string& l = lines[li];
            if (IsMdHeader(l) || !ColumnsToFloat(l, 5, 19, d.MdX[i][a]) || !ColumnsToFloat(l, 20, 34, d.MdY[i][a]) ||
                !ColumnsToFloat(l, 35, 49, d.MdZ[i][a])) {
                problem = LineProblem(li, "is not an atom line with three coordinates");
                return false;
            }
            if (i == 0) {
                int an = 0;
                if (!TryStrToInt(Field(l, 1, 3), an)) {
                    problem = LineProblem(li, "gives no atomic number");
                    return false;
                }
                names[a] = AtomicNumberToAtomName(an);
            }
        }
    }
    md = std::move(d);
    symbols = std::move(names);
    return true;
}

void MakeMdPoint(const std::vector<std::string>& symbols, const std::vector<double>& X, const std::vector<double>& Y,
                 const std::vector<double>& Z, const Settings& settings, MdPointModel& out) {
    const size_t N = symbols.size();
    out.Text.Clear();
    std::vector<BondAtom> bondAtoms(N);
    // The builder measures the coordinates it reads back from the lines: three decimals.
    std::vector<double> rx(N), ry(N), rz(N);
    for (size_t a = 0; a < N; ++a) {
        const RoadAtom atom{symbols[a], X[a], Y[a], Z[a]};
        out.Text.Add(RoadAtomLine(static_cast<int>(a) + 1, atom));
        const std::string& l = out.Text[static_cast<int>(a)];
        ColumnsToFloat(l, 31, 38, rx[a]);
        ColumnsToFloat(l, 39, 46, ry[a]);
        ColumnsToFloat(l, 47, 54, rz[a]);
        bondAtoms[a] = BondAtom{symbols[a], X[a], Y[a], Z[a]};
    }
    const auto partners = DistanceBondPartners(bondAtoms, settings, N + 1);
    for (auto& row : out.BondList) row.clear();
    out.BondLength.clear();
    for (auto& row : out.BondAngles) row.clear();
    for (size_t a = 0; a < partners.size(); ++a) {
        if (partners[a].empty()) continue;
        out.Text.Add(ConectLine(static_cast<int>(a + 1), partners[a]));
        // The builder takes the first kConRecPartners partners of each line and makes a bond
        // of every one above the line's own serial.
        const int own = static_cast<int>(a) + 1;
        for (size_t s = 0; s < partners[a].size() && s < kConRecPartners; ++s) {
            const int p = partners[a][s];
            if (p <= own) continue;
            out.BondList[0].push_back(own);
            out.BondList[1].push_back(p);
            const size_t i = a, j = static_cast<size_t>(p - 1);
            const double dx = rx[j] - rx[i], dy = ry[j] - ry[i], dz = rz[j] - rz[i];
            double d = std::sqrt(dx * dx + dy * dy + dz * dz);
            out.BondLength.push_back(d);
            if (d == 0) d = 0.0001;
            out.BondAngles[0].push_back(BuilderArcCos(dz / d) * 180 / 3.141592653589793);
            double r = std::sqrt(dx * dx + dy * dy);
            if (r == 0) r = 0.0001;
            double phi = BuilderArcCos(dx / r) * 180 / 3.141592653589793;
            if (dy < 0) phi = -phi;
            out.BondAngles[1].push_back(phi);
        }
    }
    out.Text.Add("END");
}

void LoadGamessMdTrajectory(ResultsContext& rc) {
    ModelContext& ctx = rc.model;
    Molecule& mol = ctx.mol;
    Log& log = ctx.log;
    TStringList& lines = rc.results.GamessMDTrajText;
    const std::string previousName = mol.CaptionFileName;
    // The trajectory decides before anything shows: until every point is read and measured, the
    // Worksheet holds the road's lines and the caption waits, and a refusal leaves the model, the
    // result sets and the current file name as they were.
    PendingLoad load(ctx);
    load.Keep(rc.results);
    bool recognised = false;
    std::string name;
    try {
        const Settings& s = ctx.settings;
        const std::string folder = DirectoryExists(s.CurrDirGamess) ? s.CurrDirGamess
                                   : s.usePCGAMESS                  ? s.GamessBase
                                                                    : s.WinGamessBase;
        mol.CurrentFileName = AskOpenFileName(ctx, "Load new Gamess MD Trajectoryt", folder,
                                              "Gamess MD Trajectory(*.trj)|*.trj|All (*.*)|*.*");
        name = mol.CurrentFileName;
        if (ctx.menu.Verbose1.Checked && !name.empty()) log.Add("Gamess MD Trajectory: " + name);
        if (FileExists(name)) {
            rc.gamess().CurrDirGamess = ExtractFilePath(name);
            SetCaptionFromFileName(ctx, name);
            log.Add("---------New Gamess MD Trajectory --------");
            lines.Clear();
            recognised = lines.TryLoadFromFile(name) && lines.Count() > 1 && IsMdHeader(lines[1]);
        } else if (!name.empty()) {
            log.Add("Warning: File does not exist : Gamess MD Trajectory");
            CaptionBackTo(ctx, previousName);
        }
    } catch (const Exception&) {
        recognised = false;
    }
    if (!recognised) {
        ctx.menu.GamessMDTrajectoryViewer1.Enabled = false;
        if (!name.empty()) {
            log.Add(kNotContained);
            CaptionBackTo(ctx, previousName);
        }
        FinishRoad(ctx);
        return;
    }
    try {
        // Every block is checked and converted before the model or the set changes.
        MdTrajectory d;
        std::vector<std::string> symbols;
        std::string problem;
        bool ok = false;
        try {
            ok = ReadGamessMdText(lines, d, symbols, problem);
        } catch (const std::bad_alloc&) {
            problem = "Warning: The MD trajectory is too large to be held; it is not loaded.";
        }
        if (!ok) {
            load.Refuse({problem, kNotContained});
            FinishRoad(ctx);
            return;
        }
        const int m = d.MdStepCount, N = d.MdAtomCount;
        log.Add("Number of Atoms: " + IntToStr(N));
        log.Add("Number of MD Trajectory: " + IntToStr(m));
        std::string fitProblem;
        for (int i = 0; i < m && fitProblem.empty(); ++i) {
            std::vector<RoadAtom> atoms(symbols.size());
            const size_t k = static_cast<size_t>(i);
            for (size_t a = 0; a < symbols.size(); ++a) atoms[a] = {symbols[a], d.MdX[k][a], d.MdY[k][a], d.MdZ[k][a]};
            RoadAtomsFit(atoms, fitProblem);
        }
        if (!fitProblem.empty()) {
            load.Refuse(fitProblem);
            FinishRoad(ctx);
            return;
        }
        // Every point is whole: the files and the model follow.
        load.Take();
        log.Add("Extracting Gamess MD Trajectory ...");
        log.Add("It may take several minutes. Please wait patiently.");
        // The point files go into the folder beside the trajectory, which stays the working folder.
        const std::string folder = name + "_MD";
        ForceDirectories(folder);
        if (!SetCurrentDir(folder)) log.Add("Warning: The folder " + folder + " cannot be entered.");
        const std::string prefix = IncludeTrailingPathDelimiter(folder) + "MD_";
        const size_t points = static_cast<size_t>(m);
        d.MdBondCount.assign(points, 0);
        d.MdBondList.resize(points);
        d.MdBondLength.resize(points);
        d.MdBondAngles.resize(points);
        MdPointModel point;
        int unwritten = 0;
        for (size_t i = 0; i < points; ++i) {
            MakeMdPoint(symbols, d.MdX[i], d.MdY[i], d.MdZ[i], ctx.settings, point);
            d.MdBondCount[i] = static_cast<int32_t>(point.BondLength.size());
            d.MdBondList[i] = point.BondList;
            d.MdBondLength[i] = point.BondLength;
            d.MdBondAngles[i] = point.BondAngles;
            if (!WritePointFile(prefix + IntToStr(static_cast<int64_t>(i)) + ".pdb", point.Text)) ++unwritten;
        }
        if (unwritten > 0) log.Add("Warning: " + IntToStr(unwritten) + " MD point file(s) cannot be written.");
        // The model: the last point, built from its own text.
        if (rc.results.hooks.ClosePathViewers) rc.results.hooks.ClosePathViewers();
        ctx.session.QuietBuild = true;
        mol.PdbBuffer = point.Text;
        const bool built = BuildRoadModel(ctx);
        ctx.session.QuietBuild = false;
        if (built) {
            mol.HasInputCoords = false;
            ctx.session.HasGamessPreciseCoords = false;
            d.MdCurrentStep = 0;
            rc.results.md = std::move(d);
            log.Add("Each MD point was saved as PDB in");
            log.Add(ExtractFileName(name) + "_MD folder.");
            log.Add(std::string(72, '-'));
            log.Add(IntToStr(m) + " points of Gamess MD Trajectory was loaded.");
            ctx.menu.GamessMDTrajectoryViewer1.Enabled = true;
        }
    } catch (const Exception& e) {
        ctx.session.QuietBuild = false;
        // Before the points were taken, a refusal; after, the words alone.
        load.Refuse(std::string("##### The MD trajectory cannot be loaded: ") + e.what());
    }
    FinishRoad(ctx);
}

}  // namespace vexel
