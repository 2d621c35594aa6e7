#include "results/MopacOutputReader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "platform/Paths.h"
#include "platform/Text.h"
#include "results/MopacAtomNames.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class MopacOutputLoading : public test::InOwnFolder {};

void LoadMopacOutput(ResultsWorld& w, const std::string& path) {
    w.mol.CurrentFileName = path;
    ResultsContext rc = w.Rc();
    LoadMopacOptimizedGeometry(rc);
}

struct ArcAtom {
    std::string Symbol;
    double X, Y, Z;
};

// The Cartesian "FINAL GEOMETRY OBTAINED" of an archive: lines of a symbol and three
// coordinates, each with its optimisation flag.
std::vector<ArcAtom> ArcGeometry(const std::string& path) {
    TStringList arc;
    arc.LoadFromFile(path);
    std::vector<ArcAtom> atoms;
    bool in = false;
    for (const std::string& l : arc) {
        if (ContainsNoCase(l, "FINAL GEOMETRY OBTAINED")) {
            in = true;
            atoms.clear();
            continue;
        }
        if (!in) continue;
        std::istringstream s(l);
        ArcAtom a;
        std::string fx, fy, fz;
        if (s >> a.Symbol >> a.X >> fx >> a.Y >> fy >> a.Z >> fz && (fx == "+1" || fx == "+0" || fx == "-1"))
            atoms.push_back(a);
    }
    return atoms;
}

double ModelDistance(const Molecule& m, int a, int b) {
    return std::hypot(m.InputX[a] - m.InputX[b], m.InputY[a] - m.InputY[b], m.InputZ[a] - m.InputZ[b]);
}

// Every generation we have: the block the reader takes, its layout and what it logs.
struct RealCase {
    const char* File;
    int Atoms;
    const char* VersionLine;
    double Tolerance;  // against the archive: four decimals in the outputs of 12.151M
    bool CompareArc;
};

TEST_F(MopacOutputLoading, EveryGenerationShowsTheLastGeometryOfItsArchive) {
    const RealCase cases[] = {
        {"mopac-2016/co-.out", 2, "--- MOPAC2012 Ver.12", 6e-5, true},
        {"mopac-2016/benzene-polar.out", 12, "--- MOPAC2012 Ver.12", 0, false},
        {"mopac-2016/h2o.out", 3, "--- MOPAC2012 Ver.14", 0, false},
        {"mopac-2016/fecl6.out", 7, "--- MOPAC2012 Ver.14", 1e-7, true},
        {"mopac-2016/formaldehyde-sym.out", 4, "--- MOPAC2012 Ver.14", 0, false},
        {"mopac-2016/benzene.out", 12, "--- MOPAC2016 Ver.16", 1e-7, true},
        {"mopac-2016/o2_trip.out", 2, "--- MOPAC2016 Ver.16", 1e-7, true},
        {"mopac-2016/h2o-force.out", 3, "--- MOPAC2016 Ver.16", 0, false},
        {"mopac-22/h2co_pm7_ef_vectors.out", 4, "--- MOPAC v22.0.6", 1e-7, true},
        {"mopac-22/benzene_pm3_force.out", 12, "--- MOPAC v22.0.6", 0, false},
        {"mopac-22/h2co_pm7_force_let.out", 4, "--- MOPAC v22.0.6", 0, false},
        {"mopac-22/glycine_pm7_cosmo.out", 10, "--- MOPAC v22.0.6", 1e-7, true},
        {"mopac-22/sicl4_pm6_vectors.out", 5, "--- MOPAC v22.0.6", 1e-7, true},
    };
    int ran = 0;
    for (const RealCase& c : cases) {
        const std::string out = test::RealOutput(c.File);
        if (out.empty()) continue;
        ++ran;
        ResultsWorld w;
        LoadMopacOutput(w, out);
        SCOPED_TRACE(c.File);
        EXPECT_TRUE(w.log.Contains(c.VersionLine));
        EXPECT_FALSE(w.log.Contains("*** No optimized geometry found ***"));
        ASSERT_EQ(w.mol.MaxAtmNum, c.Atoms);
        EXPECT_TRUE(w.results.mopac.ModelBuilt);
        EXPECT_TRUE(w.mol.HasInputCoords);
        EXPECT_GT(w.mol.BondCount, 0);
        EXPECT_EQ(w.results.mopac.MopacX.size(), static_cast<size_t>(c.Atoms));
        EXPECT_FALSE(w.menu.Save.Enabled);
        if (!c.CompareArc) continue;
        const std::vector<ArcAtom> arc = ArcGeometry(ChangeFileExt(out, ".arc"));
        ASSERT_EQ(arc.size(), static_cast<size_t>(c.Atoms));
        for (size_t k = 0; k < arc.size(); ++k) {
            EXPECT_EQ(w.mol.AtomSymbol[k], arc[k].Symbol);
            EXPECT_NEAR(w.mol.InputX[k], arc[k].X, c.Tolerance);
            EXPECT_NEAR(w.mol.InputY[k], arc[k].Y, c.Tolerance);
            EXPECT_NEAR(w.mol.InputZ[k], arc[k].Z, c.Tolerance);
        }
    }
    if (ran == 0) GTEST_SKIP() << "no MOPAC output beside the project (../shared/testdata); skipped";
}

TEST_F(MopacOutputLoading, ZMatrixArchiveMatchesTheModelsBondsAndAngle) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-2016/h2o.out");
    ResultsWorld w;
    LoadMopacOutput(w, out);
    ASSERT_EQ(w.mol.MaxAtmNum, 3);
    const Molecule& m = w.mol;
    EXPECT_NEAR(ModelDistance(m, 0, 1), 0.95658454, 2e-8);
    EXPECT_NEAR(ModelDistance(m, 0, 2), 0.95503323, 2e-8);
    const double ux = m.InputX[1] - m.InputX[0], uy = m.InputY[1] - m.InputY[0], uz = m.InputZ[1] - m.InputZ[0];
    const double vx = m.InputX[2] - m.InputX[0], vy = m.InputY[2] - m.InputY[0], vz = m.InputZ[2] - m.InputZ[0];
    const double angle = std::acos((ux * vx + uy * vy + uz * vz) / (ModelDistance(m, 0, 1) * ModelDistance(m, 0, 2))) * 180 / M_PI;
    EXPECT_NEAR(angle, 105.2227260, 1e-5);
    EXPECT_EQ(m.BondCount, 2);
}

TEST_F(MopacOutputLoading, DipoleTotalsMatchTheArchives) {
    const struct {
        const char* File;
        double Total;
    } cases[] = {
        {"mopac-2016/h2o.out", 2.13132},
        {"mopac-22/glycine_pm6_dipole.out", 1.04324},
        {"mopac-22/h2co_pm6_uhf_cation.out", 2.32903},
    };
    int ran = 0;
    for (const auto& c : cases) {
        const std::string out = test::RealOutput(c.File);
        if (out.empty()) continue;
        ++ran;
        ResultsWorld w;
        LoadMopacOutput(w, out);
        SCOPED_TRACE(c.File);
        ASSERT_TRUE(w.session.DipoleReady);
        EXPECT_TRUE(w.menu.ShowDipoleMoment1.Enabled);
        const DipoleMoment& d = w.results.mopac.Dipole;
        EXPECT_NEAR(d.Total, c.Total, 6e-4);
        EXPECT_NEAR(d.Length, std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z), 1e-12);
        EXPECT_DOUBLE_EQ(d.EndX, d.X);
        EXPECT_TRUE(w.log.Contains("*** Dipole Moments ***"));
        EXPECT_TRUE(w.log.Contains("Total : " + FloatToStr(d.Total) + " Debye"));
    }
    if (ran == 0) GTEST_SKIP() << "no MOPAC output beside the project (../shared/testdata); skipped";
}

TEST_F(MopacOutputLoading, ForceOutputWithoutOrbitalsKeepsTheEarlierSet) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-2016/h2o-force.out");
    ResultsWorld w;
    w.results.orbitals.NumMO = 99;  // an earlier set stays
    w.menu.MolecularOrbitalViewer1.Enabled = true;
    LoadMopacOutput(w, out);
    EXPECT_EQ(w.mol.MaxAtmNum, 3);
    // Its eigenvectors are force constants and normal coordinates, not orbitals.
    EXPECT_TRUE(w.log.Contains("*** No Molecular Orbital or Fail to Read ***"));
    EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
    EXPECT_EQ(w.results.orbitals.NumMO, 99);
}

// A coordinate block that lost a line reads as a smaller molecule: the output's empirical
// formula ("C6 H6  =    12 atoms") counts the atoms the block must hold.
TEST_F(MopacOutputLoading, ABlockShortOfItsFormulaKeepsThePreviousModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "mopac-22/benzene_pm3_force.out");
    TStringList lines;
    lines.LoadFromFile(out);
    ASSERT_GT(lines.Count(), 53);
    // Line 53: the ninth atom of the block under "CARTESIAN COORDINATES".
    ASSERT_EQ(Trim(lines[52]).rfind("9 ", 0), 0u) << lines[52];
    lines[52] = "";
    ResultsWorld w;
    w.mol.MaxAtmNum = 5;
    LoadMopacOutput(w, test::WriteTempFile("blanked.out", lines.Text()));
    EXPECT_EQ(w.mol.MaxAtmNum, 5);
    EXPECT_FALSE(w.results.mopac.ModelBuilt);
    EXPECT_TRUE(w.log.Contains("##### The geometry of the output cannot be read: the coordinate block of line 41 "
                               "ends after 8 of the 12 atoms of the output's empirical formula"))
        << w.log.Text();
    EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));

    ResultsWorld whole;
    LoadMopacOutput(whole, out);
    EXPECT_EQ(whole.mol.MaxAtmNum, 12);
    EXPECT_TRUE(whole.results.mopac.ModelBuilt);
}

// One output file of several jobs: the last coordinate block is measured by the empirical
// formula of its own job (the first after the banner that opens that job), never by an earlier
// job's. Two real outputs joined, as a job queue appends them.
TEST_F(MopacOutputLoading, EachJobOfAnOutputIsMeasuredByItsOwnFormula) {
    VEXEL_REQUIRE_REAL_OUTPUT(benzene, "mopac-2016/benzene.out");
    VEXEL_REQUIRE_REAL_OUTPUT(water, "mopac-2016/h2o.out");
    TStringList first, second;
    first.LoadFromFile(benzene);
    second.LoadFromFile(water);
    ASSERT_EQ(first.Count(), 242);
    const int at = first.Count();
    struct Case {
        const char* Name;
        std::function<void(TStringList&)> Change;
        int Atoms;            // the model afterwards (5: the previous one kept)
        const char* Refusal;  // the Worksheet's reason, "" when read
    };
    const Case cases[] = {
        {"both jobs whole", [](TStringList&) {}, 3, ""},
        {"a line of water's last block blanked",
         [&](TStringList& l) {
             ASSERT_EQ(Trim(l[at + 164]).rfind("2    H", 0), 0u) << l[at + 164];
             l[at + 164] = "";
         },
         5, "the coordinate block of line 404 ends after 1 of the 3 atoms of the output's empirical formula"},
        {"cut inside water's input block, before its formula line",
         [&](TStringList& l) {
             ASSERT_EQ(Trim(l[at + 52]).rfind("1         O", 0), 0u) << l[at + 52];
             while (l.Count() > at + 53) l.Delete(l.Count() - 1);
         },
         5, "the output ends inside its last job (line 243), before its \"== MOPAC DONE ==\" line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList joined = first;
        for (const std::string& l : second) joined.Add(l);
        c.Change(joined);
        ResultsWorld w;
        w.mol.MaxAtmNum = 5;
        LoadMopacOutput(w, test::WriteTempFile("joined.out", joined.Text()));
        EXPECT_EQ(w.mol.MaxAtmNum, c.Atoms) << w.log.Text();
        EXPECT_EQ(w.results.mopac.ModelBuilt, *c.Refusal == 0);
        if (*c.Refusal) {
            EXPECT_TRUE(w.log.Contains(std::string("##### The geometry of the output cannot be read: ") + c.Refusal))
                << w.log.Text();
        }
    }
}

// The Worksheet lines that report a value of the output.
std::vector<std::string> ReportedValues(const Log& log) {
    std::vector<std::string> values;
    for (const std::string& l : log.Entries())
        if (ContainsNoCase(l, "FINAL HEAT OF FORMATION") || ContainsNoCase(l, "pKa for hydrogen") ||
            ContainsNoCase(l, "CHARGE=") || ContainsNoCase(l, "Debye"))
            values.push_back(l);
    return values;
}

// Two real outputs one after the other, as a job queue appends them: every value the load
// reports (heat of formation, dipole, charge, electrons, method, spin) is the last job's, the
// job whose geometry is shown, exactly as that output read alone gives it; none is the first
// job's, also where the last job prints no such value at all.
TEST_F(MopacOutputLoading, EveryValueOfAnOutputOfTwoJobsIsTheShownJobs) {
    const struct {
        const char* First;
        const char* Last;
        int Atoms;
    } pairs[] = {
        {"mopac-22/benzene_pm6_ef_vectors.out", "mopac-22/h2co_pm7_ef_vectors.out", 4},  // PM6 heat, then PM7
        {"mopac-22/h2co_pm7_ef_vectors.out", "mopac-22/benzene_pm3_force.out", 12},      // no heat, no dipole
        {"mopac-22/h2co_pm6_uhf_cation.out", "mopac-22/benzene_am1_vectors.out", 12},    // CHARGE=1 UHF, then AM1
        {"mopac-22/benzene_am1_vectors.out", "mopac-22/h2co_pm6_uhf_cation.out", 4},
    };
    int ran = 0;
    for (const auto& p : pairs) {
        const std::string first = test::RealOutput(p.First), last = test::RealOutput(p.Last);
        if (first.empty() || last.empty()) continue;
        ++ran;
        SCOPED_TRACE(std::string(p.First) + " + " + p.Last);
        TStringList joined;
        joined.LoadFromFile(first);
        TStringList second;
        second.LoadFromFile(last);
        for (const std::string& l : second) joined.Add(l);
        ResultsWorld alone, both;
        LoadMopacOutput(alone, last);
        LoadMopacOutput(both, test::WriteTempFile("joined.out", joined.Text()));
        ASSERT_EQ(both.mol.MaxAtmNum, p.Atoms) << both.log.Text();
        ASSERT_EQ(alone.mol.MaxAtmNum, p.Atoms);
        EXPECT_EQ(ReportedValues(both.log), ReportedValues(alone.log)) << both.log.Text();
        EXPECT_EQ(both.session.DipoleReady, alone.session.DipoleReady);
        EXPECT_EQ(both.results.mopac.Dipole.Total, alone.results.mopac.Dipole.Total);
        EXPECT_EQ(both.results.mopac.Dipole.X, alone.results.mopac.Dipole.X);
        EXPECT_EQ(both.results.mopac.MopacCharge, alone.results.mopac.MopacCharge);
        EXPECT_EQ(both.results.orbitals.MopacMOSet, alone.results.orbitals.MopacMOSet);
        EXPECT_EQ(both.results.orbitals.NumElectron, alone.results.orbitals.NumElectron);
        EXPECT_EQ(both.results.orbitals.BasisSet, alone.results.orbitals.BasisSet);
        EXPECT_EQ(both.results.orbitals.IsUHF, alone.results.orbitals.IsUHF);
    }
    if (ran == 0) GTEST_SKIP() << "no MOPAC 22 output beside the project (../shared/testdata); skipped";
}

// The same two jobs with the last one cut after its heat of formation, or with a line of its
// final block lost: the load is refused, and the Worksheet reports no value of either job.
TEST_F(MopacOutputLoading, ARefusedOutputReportsNoValue) {
    VEXEL_REQUIRE_REAL_OUTPUT(benzene, "mopac-22/benzene_pm6_ef_vectors.out");
    VEXEL_REQUIRE_REAL_OUTPUT(h2co, "mopac-22/h2co_pm7_ef_vectors.out");
    TStringList first, second;
    first.LoadFromFile(benzene);
    second.LoadFromFile(h2co);
    const int at = first.Count();
    ASSERT_TRUE(ContainsNoCase(second[96], "FINAL HEAT OF FORMATION")) << second[96];
    const struct {
        const char* Name;
        std::function<void(TStringList&)> Change;
        const char* Refusal;
    } cases[] = {
        {"cut after the last job's heat of formation",
         [&](TStringList& l) {
             while (l.Count() > at + 150) l.Delete(l.Count() - 1);
         },
         "the output ends inside its last job"},
        {"a line of the last job's final block blanked",
         [&](TStringList& l) {
             const int title = MopacTitleLine(l);
             ASSERT_GT(title, at);
             l[MopacFirstAtomLine(l, title) + 1] = "";
         },
         "the coordinate block of line "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TStringList joined = first;
        for (const std::string& l : second) joined.Add(l);
        c.Change(joined);
        ResultsWorld w;
        w.mol.MaxAtmNum = 5;
        LoadMopacOutput(w, test::WriteTempFile("joined.out", joined.Text()));
        EXPECT_EQ(w.mol.MaxAtmNum, 5);
        EXPECT_TRUE(w.log.Contains(std::string("##### The geometry of the output cannot be read: ") + c.Refusal))
            << w.log.Text();
        EXPECT_EQ(ReportedValues(w.log), std::vector<std::string>{}) << w.log.Text();
        EXPECT_FALSE(w.session.DipoleReady);
    }
}

// MOPAC 22 itself, run on a deck of two jobs (ethylene, then water): one output whose second
// job is read and measured by its own formula.
TEST_F(MopacOutputLoading, RealRunOfTwoJobsGivesTheLastJobsGeometry) {
    if (!ProgramAvailable("mopac")) GTEST_SKIP() << "mopac is not installed (Debian package mopac); skipped";
    const std::string dir = test::TempDir();
    std::string why;
    const std::string out = test::RunRealMopac(dir, "two",
                                               "PM7\nethylene\n\n"
                                               "C 0.0 1 0.0 1 0.666 1\nC 0.0 1 0.0 1 -0.666 1\n"
                                               "H 0.0 1 0.923 1 1.23 1\nH 0.0 1 -0.923 1 1.23 1\n"
                                               "H 0.0 1 0.923 1 -1.23 1\nH 0.0 1 -0.923 1 -1.23 1\n\n"
                                               "PM7\nwater\n\n"
                                               "O 0.0 1 0.0 1 0.0 1\nH 0.97 1 0.0 1 0.0 1\nH -0.3233 1 0.9145 1 0.0 1\n",
                                               why);
    ASSERT_FALSE(out.empty()) << why;
    ResultsWorld w;
    LoadMopacOutput(w, out);
    EXPECT_EQ(w.mol.MaxAtmNum, 3) << w.log.Text();
    EXPECT_TRUE(w.results.mopac.ModelBuilt);
    EXPECT_EQ(w.mol.AtomSymbol, (std::vector<std::string>{"O", "H", "H"}));
}

}  // namespace
}  // namespace vexel
