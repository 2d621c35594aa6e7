#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "model/SessionState.h"
#include "mogrid/MOGridEngine.h"
#include "platform/Log.h"
#include "platform/Process.h"
#include "platform/StringList.h"
#include "platform/Text.h"
#include "results/OrbitalSet.h"
#include "results/PunchOrbitals.h"
#include "results/PunchVecGroup.h"
#include "tests/results/ResultsWorld.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

constexpr double kPsiBohr = 0.529177249;  // Angstrom per bohr, as the engine converts

// A cube file as psi4 writes it: two title lines, the atom count and the origin, three axis
// lines (count and step), the atom lines, then the values, z fastest, across line ends.
struct PsiCube {
    double origin[3] = {0, 0, 0};
    int32_t n[3] = {0, 0, 0};
    double step[3] = {0, 0, 0};
    std::vector<double> v;

    double At(int32_t i, int32_t j, int32_t k) const {
        return v[(static_cast<size_t>(i) * static_cast<size_t>(n[1]) + static_cast<size_t>(j)) * static_cast<size_t>(n[2]) +
                 static_cast<size_t>(k)];
    }
};

bool ReadPsiCube(const std::string& path, PsiCube& cube, std::string& problem) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return problem = "cannot open " + path, false;
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string text = whole.str();
    std::istringstream head(text);
    std::string line;
    std::getline(head, line);
    std::getline(head, line);
    int32_t atoms = 0;
    if (!(head >> atoms >> cube.origin[0] >> cube.origin[1] >> cube.origin[2])) return problem = "no origin line", false;
    for (int a = 0; a < 3; ++a) {
        double vec[3];
        if (!(head >> cube.n[a] >> vec[0] >> vec[1] >> vec[2]) || cube.n[a] <= 0) return problem = "bad axis line", false;
        for (int b = 0; b < 3; ++b)
            if (b != a && vec[b] != 0.0) return problem = "axes not along x, y, z", false;
        cube.step[a] = vec[a];
    }
    for (int32_t a = 0; a < std::abs(atoms); ++a) {
        double z, charge, x, y, zz;
        if (!(head >> z >> charge >> x >> y >> zz)) return problem = "short atom lines", false;
    }
    if (atoms < 0) {  // a line of orbital numbers follows the atoms
        int32_t count = 0;
        head >> count;
        for (int32_t m = 0; m < count; ++m) head >> count;
    }
    const size_t want = static_cast<size_t>(cube.n[0]) * static_cast<size_t>(cube.n[1]) * static_cast<size_t>(cube.n[2]);
    cube.v.reserve(want);
    const char* p = text.c_str() + static_cast<std::streamoff>(head.tellg());
    while (cube.v.size() < want) {
        char* end = nullptr;
        const double value = std::strtod(p, &end);
        if (end == p) break;
        cube.v.push_back(value);
        p = end;
    }
    if (cube.v.size() != want) return problem = "values end early", false;
    return true;
}

// The cube's value at a point (bohr) by Lagrange interpolation over four points per axis; false
// when the four points of an axis do not all lie inside the cube.
bool InterpolateCube(const PsiCube& cube, const double point[3], double& value) {
    int32_t base[3];
    double w[3][4];
    for (int a = 0; a < 3; ++a) {
        const double u = (point[a] - cube.origin[a]) / cube.step[a];
        base[a] = static_cast<int32_t>(std::floor(u)) - 1;
        if (base[a] < 0 || base[a] + 3 > cube.n[a] - 1) return false;
        const double t = u - base[a];
        for (int m = 0; m < 4; ++m) {
            double l = 1.0;
            for (int q = 0; q < 4; ++q)
                if (q != m) l *= (t - q) / (m - q);
            w[a][m] = l;
        }
    }
    value = 0.0;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
            for (int c = 0; c < 4; ++c)
                value += w[0][a] * w[1][b] * w[2][c] * cube.At(base[0] + a, base[1] + b, base[2] + c);
    return true;
}

// Whether the node lies within the reach of every atom's tables (GPPA - 1 steps along each
// axis): beyond it the engine leaves an atom's functions out by design, which psi4 does not.
bool WithinEveryTable(const MOGridRun& run, int32_t i, int32_t j, int32_t k) {
    const MOGridFrame& f = run.frame;
    const int32_t reach = run.params.GPPA - 1;
    for (size_t a = 0; a < f.AtomGridIX.size(); ++a)
        if (std::abs(i - f.AtomGridIX[a]) > reach || std::abs(j - f.AtomGridIY[a]) > reach ||
            std::abs(k - f.AtomGridIZ[a]) > reach)
            return false;
    return true;
}

struct CubeComparison {
    int64_t nodes = 0;
    double phase = 0.0;
    double maxError = 0.0;
};

// The engine's grid against the cube at every node within every atom's tables whose stencil
// lies inside the cube. shift
// (bohr) is added to a node's position before the cube is read; nodes within `skipRadius` bohr
// of `skipCentre` (engine coordinates, bohr) are left out.
CubeComparison CompareRunWithCube(const MOGridRun& run, const PsiCube& cube, const double shift[3],
                                  const double skipCentre[3], double skipRadius) {
    const MOGridFrame& f = run.frame;
    std::vector<std::pair<double, double>> pairs;  // engine, cube
    for (int32_t i = 0; i < f.NumGridX; ++i)
        for (int32_t j = 0; j < f.NumGridY; ++j)
            for (int32_t k = 0; k < f.NumGridZ; ++k) {
                if (!WithinEveryTable(run, i, j, k)) continue;
                const double node[3] = {(f.GridXmin + i * run.params.GR) / kPsiBohr,
                                        (f.GridYmin + j * run.params.GR) / kPsiBohr,
                                        (f.GridZmin + k * run.params.GR) / kPsiBohr};
                const double d2 = (node[0] - skipCentre[0]) * (node[0] - skipCentre[0]) +
                                  (node[1] - skipCentre[1]) * (node[1] - skipCentre[1]) +
                                  (node[2] - skipCentre[2]) * (node[2] - skipCentre[2]);
                if (d2 <= skipRadius * skipRadius) continue;
                const double at[3] = {node[0] + shift[0], node[1] + shift[1], node[2] + shift[2]};
                double value = 0.0;
                if (!InterpolateCube(cube, at, value)) continue;
                pairs.emplace_back(run.MOGrid[static_cast<size_t>(NodeIndex(f, i, j, k))], value);
            }
    CubeComparison c;
    c.nodes = static_cast<int64_t>(pairs.size());
    double overlap = 0.0;
    for (const auto& [ours, theirs] : pairs) overlap += ours * theirs;
    c.phase = overlap < 0.0 ? -1.0 : 1.0;
    for (const auto& [ours, theirs] : pairs) c.maxError = std::max(c.maxError, std::fabs(ours - c.phase * theirs));
    return c;
}

Molecule WaterModel(const std::vector<std::vector<double>>& xyz) {
    Molecule mol;
    mol.MaxAtmNum = 3;
    mol.AtomSymbol = {"O", "H", "H"};
    for (const auto& p : xyz) {
        mol.AtomX.push_back(p[0]);
        mol.AtomY.push_back(p[1]);
        mol.AtomZ.push_back(p[2]);
    }
    return mol;
}

// An STO-3G water set: columns O 1s, 2s, 2px, 2py, 2pz, H 1s, H 1s; rows are orbitals.
OrbitalSet WaterSet(std::vector<std::vector<double>> rows) {
    OrbitalSet set;
    set.BasisSet = "STO-3G";
    set.BasisAtomList = TStringList{"O", "H"};
    set.NumAO = 7;
    set.NumMO = static_cast<int32_t>(rows.size());
    set.MOCoef = std::move(rows);
    set.MOEnergy.assign(set.MOCoef.size(), 0.0);
    set.MOSymmetry.assign(set.MOCoef.size(), "A");
    set.NumElectron = 10;
    set.MOSectionFound = true;
    return set;
}

// One engine run of an orbital at 16 points per Angstrom and a limit of 2.
MOGridRun RunWaterOrbital(MOGridEngine& engine, const OrbitalSet& set, const Molecule& mol, int32_t orbital,
                          std::string& message) {
    OrbitalRunRequest request;
    request.pointsPerAngstrom = "16";
    request.gridLimit = "2";
    request.orbital = orbital;
    SessionState lobes;
    Log log;
    const OrbitalRunOutcome outcome = engine.RunOrbital(request, set, mol, lobes, log, {});
    message = outcome.message;
    return outcome.done ? engine.LastRun() : MOGridRun{};
}

std::string FindCube(const std::string& folder, const std::string& prefix) {
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(prefix, 0) == 0 && e.path().extension() == ".cube") return e.path().string();
    }
    return "";
}

double Psi4FinalEnergy(const std::string& output) {
    std::ifstream in(output);
    double energy = 0.0;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find("@RHF Final Energy:");
        if (at != std::string::npos) energy = std::strtod(line.c_str() + at + 18, nullptr);
    }
    return energy;
}

const char* const kPsi4WaterInput = R"(memory 500 MB
molecule {
0 1
O   0.000000   0.000000   0.000000
H   0.990000   0.000000   0.000000
H  -0.272881   0.951649   0.000000
units angstrom
symmetry c1
no_reorient
no_com
}
set basis BASIS
set puream false
set scf_type pk
set cubeprop_tasks ['orbitals']
set cubeprop_orbitals [3, 5]
set cubic_grid_spacing [0.05, 0.05, 0.05]
set cubic_grid_overage [2.0, 2.0, 2.0]
e, wfn = energy('scf', return_wfn=True)
cubeprop(wfn)
)";

// psi4 run in the test's folder on the water in a basis ("sto-3g", "minix"): the folder of its
// cubes, empty when psi4 is absent or failed (why says which). energy: the RHF energy GAMESS
// printed for the same basis, 0 to take psi4's.
std::string Psi4WaterCubes(std::string& why, const std::string& basis = "sto-3g", double energy = -74.9643287920) {
    std::string folder, problem;
    {
        if (!ProgramAvailable("psi4")) {
            problem = "psi4 is not installed; skipped";
        } else {
            const std::string dir = test::TempDir() + "/psi4";
            std::filesystem::create_directories(dir);
            std::string input = kPsi4WaterInput;
            input.replace(input.find("BASIS"), 5, basis);
            { std::ofstream(dir + "/input.dat") << input; }
            ProcessOptions run;
            run.Program = "psi4";
            run.Arguments = {"input.dat", "output.dat"};
            run.WorkingDir = dir;
            run.StdoutFile = dir + "/psi4.log";
            run.StderrToStdout = true;
            run.Environment = {{"PSI_SCRATCH", dir}};
            const ProcessResult result = RunProcess(run);
            if (!result.Started)
                problem = "psi4 did not start: " + result.Error;
            else if (result.ExitCode != 0)
                problem = "psi4 failed; see " + dir;
            else if (energy != 0 && std::fabs(Psi4FinalEnergy(dir + "/output.dat") - energy) > 1e-6)
                problem = "psi4's energy is not GAMESS's; see " + dir;
            else
                folder = dir;
        }
    }
    why = problem;
    return folder;
}

// The engine's orbitals 5 (O pz alone, on a nucleus the grid holds exactly: only the printed
// digits and the interpolation differ) and 3 (both hydrogens, snapped by up to 0.027 A; left
// out when bound3 is 0) against psi4's cubes.
void CompareWaterOrbitals(MOGridEngine& engine, const OrbitalSet& set, const std::string& folder, double bound5,
                          double bound3) {
    const Molecule mol = WaterModel({{0, 0, 0}, {0.99, 0, 0}, {-0.272881, 0.951649, 0}});
    struct Case {
        int32_t orbital;
        double bound;  // bohr^-3/2
    };
    std::vector<Case> cases{{5, bound5}};
    if (bound3 > 0) cases.push_back({3, bound3});
    for (const Case& c : cases) {
        const std::string path = FindCube(folder, "Psi_a_" + std::to_string(c.orbital) + "_");
        ASSERT_FALSE(path.empty()) << "no cube of orbital " << c.orbital;
        PsiCube cube;
        std::string problem;
        ASSERT_TRUE(ReadPsiCube(path, cube, problem)) << problem;
        std::string message;
        const MOGridRun grid = RunWaterOrbital(engine, set, mol, c.orbital, message);
        ASSERT_FALSE(grid.MOGrid.empty()) << message;
        const double none[3] = {0, 0, 0};
        const CubeComparison cmp = CompareRunWithCube(grid, cube, none, none, -1.0);
        ASSERT_GT(cmp.nodes, 1000) << c.orbital;
        EXPECT_LE(cmp.maxError, c.bound) << "orbital " << c.orbital << " over " << cmp.nodes << " nodes";
        std::cout << set.BasisSet << " orbital " << c.orbital << ": " << cmp.nodes << " nodes, largest difference "
                  << cmp.maxError << std::endl;
    }
}

TEST(Psi4Orbital, EngineOrbitalsMatchPsi4Cubes) {
    std::string why;
    const std::string folder = Psi4WaterCubes(why);
    if (folder.empty()) GTEST_SKIP() << why;
    // The RHF orbitals as GAMESS printed them for this geometry.
    const OrbitalSet set = WaterSet({
        {0.994203, 0.025916, 0.002403, 0.003189, 0.000000, -0.005627, -0.005627},
        {-0.234218, 0.845882, 0.070441, 0.093479, -0.000000, 0.156449, 0.156449},
        {-0.000000, 0.000000, 0.481821, -0.363078, 0.000000, 0.446377, -0.446377},
        {0.100458, -0.521395, 0.465965, 0.618357, 0.000000, 0.289064, 0.289064},
        {-0.000000, -0.000000, -0.000000, -0.000000, 1.000000, -0.000000, -0.000000},
        {-0.128351, 0.832526, 0.440906, 0.585101, -0.000000, -0.775801, -0.775801},
        {0.000000, -0.000000, 0.779855, -0.587663, 0.000000, -0.808915, 0.808916},
    });
    MOGridEngine engine(GamessEngineConfig());
    CompareWaterOrbitals(engine, set, folder, 1e-5, 0.015);
}

// The $VEC viewer's engine on the orbitals of GAMESS's own punch file of this water.
TEST(Psi4Orbital, PunchOrbitalsOnTheSecondEngineMatchPsi4Cubes) {
    VEXEL_REQUIRE_REAL_OUTPUT(punch, "gamess-us-2017/water_mp2.dat");
    std::string why;
    const std::string folder = Psi4WaterCubes(why);
    if (folder.empty()) GTEST_SKIP() << why;
    TStringList lines;
    lines.LoadFromFile(punch);
    int first = -1, end = -1;
    for (int i = 0; i < lines.Count() && end < 0; ++i) {
        if (first < 0 && Trim(lines[i]) == "$VEC") first = i + 1;
        else if (first >= 0 && Trim(lines[i]) == "$END") end = i;
    }
    ASSERT_GT(end, first) << "no $VEC group";
    VecGroupOrbitals vec;
    std::string problem;
    ASSERT_TRUE(ReadVecGroup(lines, first, end, vec, problem)) << problem;
    ASSERT_FALSE(vec.IsUHF);
    OrbitalSet set = WaterSet(vec.MOCoef);
    set.BasisSet = "STO3";
    set.NumMO = vec.NumMO;
    MOGridEngine engine(VecEngineConfig());
    CompareWaterOrbitals(engine, set, folder, 2e-4, 0.02);
}

// The $VEC viewer's engine on a MINI punch file of this water, whose orbitals psi4 computed in
// its "minix" basis (the scaled MINI rows of H and O; tests/data/mogrid/make_water_mini_punch.py
// wrote it): orbital 5 is O pz alone, on a nucleus the grid holds exactly.
TEST(Psi4Orbital, MiniPunchOrbitalOnTheSecondEngineMatchesPsi4) {
    std::string why;
    const std::string folder = Psi4WaterCubes(why, "minix", 0.0);
    if (folder.empty()) GTEST_SKIP() << why;
    test::ResultsWorld w;
    w.prompts.AnswerOpen(test::OwnFixture("mogrid/water_mini.dat"));
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc);
    ASSERT_EQ(w.results.orbitals.BasisSet, "MINI") << w.log.Text();
    EXPECT_NEAR(Psi4FinalEnergy(folder + "/output.dat"), -75.5056427025, 1e-6);
    MOGridEngine engine(VecEngineConfig());
    CompareWaterOrbitals(engine, w.results.orbitals, folder, 2e-4, 0.0);
}

TEST(Psi4Orbital, EngineOrbitalMatchesTheKeptCube) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "psi4-1.3.2/water-mo5.cube");
    PsiCube cube;
    std::string problem;
    ASSERT_TRUE(ReadPsiCube(path, cube, problem)) << problem;
    // The kept cube's molecule lies in the yz plane; its orbital 5 is O px alone.
    const double oz = 0.117790;
    const Molecule mol = WaterModel({{0, 0, oz}, {0, 0.755453, -0.471161}, {0, -0.755453, -0.471161}});
    std::vector<std::vector<double>> rows(5, std::vector<double>(7, 0.0));
    rows[4][2] = 1.0;
    std::string message;
    MOGridEngine engine(GamessEngineConfig());
    const MOGridRun grid = RunWaterOrbital(engine, WaterSet(rows), mol, 5, message);
    ASSERT_FALSE(grid.MOGrid.empty()) << message;
    // Compared relative to the nucleus: the engine's O sits on its snapped node.
    const double snappedZ = grid.frame.GridAtomZ[0];
    const double shift[3] = {0, 0, (oz - snappedZ) / kPsiBohr};
    const double nucleus[3] = {0, 0, snappedZ / kPsiBohr};
    const CubeComparison cmp = CompareRunWithCube(grid, cube, shift, nucleus, 0.5);
    ASSERT_GT(cmp.nodes, 1000);
    EXPECT_LE(cmp.maxError, 0.02) << "over " << cmp.nodes << " nodes";
    RecordProperty("max_error_kept_cube", std::to_string(cmp.maxError));
    std::cout << "kept cube: " << cmp.nodes << " nodes, largest difference " << cmp.maxError << std::endl;
}

}  // namespace
}  // namespace vexel
