// Which geometry blocks of a Gaussian output become steps: an optimisation (and a trajectory)
// prints its last geometry twice, so its last block is no step of its own; a rigid scan prints
// each point once, so every point is a step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/Format.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/GaussianOutputReader.h"
#include "results/MarkerScan.h"
#include "results/OptResultsFiles.h"
#include "tests/results/ResultsWorld.h"
#include "tests/results/GaussianTables.h"

namespace vexel {
namespace {

using test::ResultsWorld;

// Water with the O-H bonds at length r, as one geometry table of a Gaussian 09 log.
std::string WaterTable(const char* header, double r) {
    const double y = r * 0.7986, z = r * 0.6018;  // half the H-O-H angle of 105.4 degrees
    return test::GaussianGeometryTable(header, {{8, 0, 0, 0}, {1, 0, y, -z}, {1, 0, -y, -z}});
}

std::string ScanLogHead(const char* route) {
    return std::string(" Entering Link 1 = /g09/l1.exe PID=     32760.\n") +
           " Gaussian 09:  EM64L-G09RevD.01 24-Apr-2013\n" + " " + route + "\n";
}

// One computed geometry: both orientations and the energy, as l202 and l502 print them.
std::string ScanPoint(double r, double energy) {
    return WaterTable("Input orientation:", r) + WaterTable("Standard orientation:", r) +
           Format(" SCF Done:  E(RB3LYP) =  %.9f     A.U. after   10 cycles\n", energy);
}

std::string RigidScanSummary(const std::vector<double>& rs) {
    std::string s = " Scan completed.\n \n Summary of the potential surface scan:\n";
    s += "  N        R          SCF\n ----  ---------  -----------\n";
    for (size_t i = 0; i < rs.size(); ++i) s += Format(" %4d  %9.4f  %11.5f\n", static_cast<int>(i) + 1, rs[i], -75.3);
    return s;
}

std::string OptimisationEnd() { return " Optimization completed.\n    -- Stationary point found.\n"; }

const std::vector<double> kScanLengths = {0.90, 0.95, 1.00, 1.05};

std::string RigidScanLog() {
    std::string t = ScanLogHead("#p b3lyp/sto-3g scan");
    for (size_t i = 0; i < kScanLengths.size(); ++i) t += ScanPoint(kScanLengths[i], -75.30 - 0.01 * i);
    return t + RigidScanSummary(kScanLengths) + " Normal termination of Gaussian 09.\n";
}

// Two relaxed points of two optimisation steps each; the scan ends with the repeat of its last
// geometry, after the summary.
std::string RelaxedScanLog() {
    std::string t = ScanLogHead("#p b3lyp/sto-3g opt=modredundant");
    t += ScanPoint(0.90, -75.30) + ScanPoint(0.92, -75.31) + OptimisationEnd();
    t += ScanPoint(0.95, -75.32) + ScanPoint(0.97, -75.33) + OptimisationEnd();
    t += " Summary of Optimized Potential Surface Scan\n";
    return t + WaterTable("Input orientation:", 0.97) + WaterTable("Standard orientation:", 0.97) +
           " Normal termination of Gaussian 09.\n";
}

// The heading of a rigid scan, printed before its first point.
std::string RigidScanHeading() {
    return " Scan the potential surface.\n Variable   Value     No. Steps Step-Size\n"
           " -------- ----------- --------- ---------\n";
}

// A rigid scan cut off before its summary, after `points` points; with a last point whose
// energy is not yet printed when cutInsideLast.
std::string RigidScanCutLog(size_t points, bool cutInsideLast = false) {
    std::string t = ScanLogHead("#p b3lyp/sto-3g scan") + RigidScanHeading();
    for (size_t i = 0; i < points; ++i) t += ScanPoint(kScanLengths[i], -75.30 - 0.01 * i);
    if (cutInsideLast)
        t += WaterTable("Input orientation:", kScanLengths[points]) + WaterTable("Standard orientation:", kScanLengths[points]);
    return t;
}

// A relaxed scan cut off before its summary: each optimisation step names its scan point.
std::string RelaxedScanCutLog() {
    std::string t = ScanLogHead("#p b3lyp/sto-3g opt=modredundant");
    const auto step = [](int n, int point) {
        return Format(" Step number   %d out of a maximum of   20 on scan point     %d out of     2\n", n, point);
    };
    t += ScanPoint(0.90, -75.30) + step(1, 1) + ScanPoint(0.92, -75.31) + step(2, 1) + OptimisationEnd();
    t += ScanPoint(0.95, -75.32) + step(1, 2) + ScanPoint(0.97, -75.33) + step(2, 2) + OptimisationEnd();
    return t;
}

// A rigid scan whose last geometry is printed once more after the summary.
std::string RigidScanWithRepeatLog() {
    std::string t = RigidScanLog();
    return t + WaterTable("Input orientation:", 1.05) + WaterTable("Standard orientation:", 1.05);
}

// The O-H length of the model's first hydrogen.
double ModelOH(const ResultsWorld& w) {
    const double y = w.session.GaussPreciseY[1], z = w.session.GaussPreciseZ[1] - w.session.GaussPreciseZ[0];
    return std::sqrt(y * y + z * z);
}

void LoadScanLog(ResultsWorld& w, const std::string& path, bool standard = false) {
    w.menu.GaussianOutputCoordinate1.Checked = !standard;
    w.menu.GaussianOutputCoordinate2.Checked = standard;
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadGaussian(rc);
}

class GaussianScanSteps : public test::InOwnFolder {};

TEST_F(GaussianScanSteps, EveryPointOfARigidScanIsAStep) {
    struct Case {
        const char* Name;
        std::string Text;
        bool Standard;
        int Steps, Energies;
        double LastLength;
    };
    const Case cases[] = {
        {"rigid scan, input orientation", RigidScanLog(), false, 4, 4, 1.05},
        {"rigid scan, standard orientation", RigidScanLog(), true, 4, 4, 1.05},
        {"rigid scan reprinting its last point", RigidScanWithRepeatLog(), false, 4, 4, 1.05},
        {"relaxed scan", RelaxedScanLog(), false, 4, 4, 0.97},
        // Scans still running, or stopped, lose no point.
        {"rigid scan cut before its summary", RigidScanCutLog(4), false, 4, 4, 1.05},
        {"rigid scan cut before its summary, standard orientation", RigidScanCutLog(4), true, 4, 4, 1.05},
        {"rigid scan cut inside its third point", RigidScanCutLog(2, true), false, 3, 2, 1.00},
        {"relaxed scan cut before its summary", RelaxedScanCutLog(), false, 4, 4, 0.97},
    };
    for (const Case& c : cases) {
        ResultsWorld w;
        LoadScanLog(w, test::WriteTempFile("scan.log", c.Text), c.Standard);
        EXPECT_EQ(w.session.OptGeomLineList.Count(), c.Steps) << c.Name;
        EXPECT_EQ(w.results.gamess.FinalEnergyList.Count(), c.Energies) << c.Name;
        ASSERT_EQ(w.mol.MaxAtmNum, 3) << c.Name;
        EXPECT_NEAR(ModelOH(w), c.LastLength, 1e-4) << c.Name;
        TStringList list;
        list.LoadFromFile(OptResultsDir() + "OptResultsList.txt");
        ASSERT_EQ(list.Count(), c.Steps) << c.Name;
        EXPECT_EQ(list[c.Steps - 1], "scan_Opt_" + IntToStr(c.Steps) + ".pdb") << c.Name;
        TStringList last;
        last.LoadFromFile(OptResultsDir() + list[c.Steps - 1]);
        EXPECT_EQ(last.Text(), w.mol.PdbBuffer.Text()) << c.Name;
    }
}

TEST_F(GaussianScanSteps, RigidScanStepsFollowThePointsInOrder) {
    ResultsWorld w;
    LoadScanLog(w, test::WriteTempFile("scan.log", RigidScanLog()));
    ASSERT_EQ(w.session.OptGeomLineList.Count(), 4);
    for (int i = 0; i < 4; ++i) {
        TStringList step;
        step.LoadFromFile(OptResultsDir() + "scan_Opt_" + IntToStr(i + 1) + ".pdb");
        ASSERT_GT(step.Count(), 1);
        // The second atom line holds the first hydrogen; its y grows with the scanned length.
        EXPECT_NEAR(StrToFloat(Trim(step[1].substr(38, 8))), kScanLengths[i] * 0.7986, 1e-3) << i;
    }
    EXPECT_TRUE(w.log.Contains("* Retrieving intermediate geometry 4 ..."));
}

// ---- Real outputs ----

// The coordinates of the table under the header at line h.
std::vector<RoadAtom> TableAtoms(const TStringList& lines, int h) {
    bool closed = false;
    std::vector<RoadAtom> atoms;
    for (int r : GeometryTableRows(lines, h, closed)) atoms.push_back(GaussianTableAtom(lines[r], false));
    return atoms;
}

TEST_F(GaussianScanSteps, RealRepeatedLastBlockIsDroppedAndRepeatsTheModel) {
    struct Case {
        const char* File;
        int Steps;
    };
    const Case cases[] = {{"gaussian-09/dvb_gopt.out", 5},
                          {"gaussian-09/dvb_scan_relaxed.log", 61},
                          {"gaussian-09/dvb_bomd.out", 38}};
    for (const Case& c : cases) {
        const std::string path = test::RealOutput(c.File);
        if (path.empty()) GTEST_SKIP() << c.File << " not found; skipped";
        ResultsWorld w;
        LoadScanLog(w, path);
        ASSERT_EQ(w.session.OptGeomLineList.Count(), c.Steps) << c.File;
        const TStringList& lines = w.results.gaussian.GaussianOutLines;
        int lastBlock = -1;
        for (int i = 0; i < lines.Count(); ++i)
            if (lines[i].find("Input orientation:") != std::string::npos) lastBlock = i;
        const int lastStep = StrToInt(w.session.OptGeomLineList[c.Steps - 1]);
        ASSERT_LT(lastStep, lastBlock) << c.File;
        // The dropped block prints the model's geometry once more.
        const std::vector<RoadAtom> repeat = TableAtoms(lines, lastBlock);
        ASSERT_EQ(repeat.size(), w.session.GaussPreciseX.size()) << c.File;
        for (size_t k = 0; k < repeat.size(); ++k) {
            EXPECT_DOUBLE_EQ(repeat[k].X, w.session.GaussPreciseX[k]) << c.File << " atom " << k;
            EXPECT_DOUBLE_EQ(repeat[k].Z, w.session.GaussPreciseZ[k]) << c.File << " atom " << k;
        }
    }
}

// The relaxed scan of gaussian-09 cut off where a run still going would stop: before its
// summary (after the last point's optimisation), and inside a point's optimisation. Every
// geometry printed is a step, and the model is the last one.
TEST_F(GaussianScanSteps, RealScanCutBeforeItsSummaryKeepsItsLastStep) {
    VEXEL_REQUIRE_REAL_OUTPUT(path, "gaussian-09/dvb_scan_relaxed.log");
    TStringList whole;
    whole.LoadFromFile(path);
    int summary = -1;
    std::vector<int> blocks;
    for (int i = 0; i < whole.Count(); ++i) {
        if (summary < 0 && whole[i].find("Summary of Optimized Potential Surface Scan") != std::string::npos) summary = i;
        if (whole[i].find("Input orientation:") != std::string::npos) blocks.push_back(i);
    }
    ASSERT_GT(summary, 0);
    ASSERT_EQ(blocks.size(), 62u);
    struct Case {
        const char* what;
        int cutAt;  // the first line left out
        int steps;
    };
    const Case cases[] = {
        {"before the summary", summary, 61},
        // After the geometry of the 40th step, before its energy.
        {"inside an optimisation", blocks[39] + 30, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TStringList cut;
        for (int i = 0; i < c.cutAt; ++i) cut.Add(whole[i]);
        cut.SaveToFile("cut_scan.log");
        ResultsWorld w;
        LoadScanLog(w, "cut_scan.log");
        ASSERT_EQ(w.session.OptGeomLineList.Count(), c.steps);
        const int lastStep = StrToInt(w.session.OptGeomLineList[c.steps - 1]);
        EXPECT_EQ(lastStep, blocks[static_cast<size_t>(c.steps - 1)]);
        // The model is the geometry of that block.
        const std::vector<RoadAtom> atoms = TableAtoms(whole, lastStep);
        ASSERT_EQ(atoms.size(), w.session.GaussPreciseX.size());
        ASSERT_EQ(w.mol.MaxAtmNum, static_cast<int>(atoms.size()));
        for (size_t k = 0; k < atoms.size(); ++k) {
            EXPECT_DOUBLE_EQ(atoms[k].X, w.session.GaussPreciseX[k]) << "atom " << k;
            EXPECT_DOUBLE_EQ(atoms[k].Y, w.session.GaussPreciseY[k]) << "atom " << k;
        }
    }
}

TEST_F(GaussianScanSteps, RealRigidScansGiveAStepPerEnergy) {
    const std::string dir = test::RealOutput("gaussian-09");
    if (dir.empty()) GTEST_SKIP() << "real outputs of gaussian-09 not found; skipped";
    int scans = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".out" && ext != ".log") continue;
        TStringList text;
        text.LoadFromFile(entry.path().string());
        bool rigid = false;
        for (const std::string& l : text) rigid = rigid || ContainsNoCase(l, "Summary of the potential surface scan");
        if (!rigid) continue;
        ++scans;
        ResultsWorld w;
        LoadScanLog(w, entry.path().string());
        EXPECT_EQ(w.session.OptGeomLineList.Count(), w.results.gamess.FinalEnergyList.Count())
            << entry.path().filename().string();
    }
    if (scans == 0) GTEST_SKIP() << "no rigid scan among the real Gaussian outputs; the fixtures above stand in";
}

}  // namespace
}  // namespace vexel
