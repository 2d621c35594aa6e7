// Real outputs cut as a job still running leaves them (at a line end inside a section, in the
// middle of a line, right after a complete block), read on the GAMESS and MOPAC geometry roads
// and on each road of the GAMESS orbitals:
// every cut is refused or named, none ends in "Done" with a part, and the whole file still
// reads complete. The cut copies are written into the test's own folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text.h"
#include "results/LevelForm.h"
#include "results/MopacOutputReader.h"
#include "results/PunchCubeOrbitals.h"
#include "results/PunchOrbitals.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::CountEntries;
using test::ResultsWorld;

class CutOutputRoads : public test::InOwnFolder {};

// The first `keep` lines of the file, each with its line end; with midLine the last one loses
// its second half and its line end.
std::string CutText(const TStringList& lines, int keep, bool midLine) {
    std::string t;
    for (int i = 0; i < keep && i < lines.Count(); ++i) {
        const bool last = i + 1 == keep;
        t += midLine && last ? lines[i].substr(0, lines[i].size() / 2) : lines[i] + "\n";
    }
    return t;
}

// A cut of a geometry road: the whole lines kept (1-based line numbers of the shared output,
// the last one halved with midLine), and the Worksheet's words on where it ends; nullptr when
// the cut leaves a complete block, which is read with all its atoms.
struct GeometryCut {
    const char* what;
    const char* file;
    int keep;
    bool midLine;
    const char* ends;
    int atoms;  // of a complete block
};

// The GAMESS and Firefly geometry road: a block that the output ends inside leaves the previous
// model (a whole water output) as it was; the cut is measured by the block before it, and a
// first block with no count printed yet is taken as cut.
TEST_F(CutOutputRoads, GamessGeometryKeepsThePreviousModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(water, "gamess-us-2017/water_mp2.out");
    // dvb_sp: the Bohr block of line 144, rows 146 to 165. dvb_gopt_a: step 3 of GAMESS (US),
    // line 2355, rows 2358 to 2377; step 2 of Firefly, line 2109, rows 2112 to 2131.
    const GeometryCut cuts[] = {
        {"single point, at a line end inside its block", "gamess-us-2017/dvb_sp.out", 150, false,
         "step 1, the block of line 144, after 5 atoms.", 0},
        {"single point, in the middle of an atom row", "gamess-us-2017/dvb_sp.out", 151, true,
         "step 1, the block of line 144, after 5 atoms.", 0},
        {"single point, right after its block", "gamess-us-2017/dvb_sp.out", 165, false,
         "step 1, the block of line 144, after 20 atoms.", 0},
        {"single point, whole", "gamess-us-2017/dvb_sp.out", -1, false, nullptr, 20},
        {"optimisation, at a line end inside step 3", "gamess-us-2017/dvb_gopt_a.out", 2360, false,
         "step 3, the block of line 2355, after 3 of its 20 atoms.", 0},
        {"optimisation, in the middle of a row of step 3", "gamess-us-2017/dvb_gopt_a.out", 2361, true,
         "step 3, the block of line 2355, after 3 of its 20 atoms.", 0},
        {"optimisation, right after the block of step 3", "gamess-us-2017/dvb_gopt_a.out", 2377, false, nullptr, 20},
        {"optimisation, whole", "gamess-us-2017/dvb_gopt_a.out", -1, false, nullptr, 20},
        {"Firefly, at a line end inside step 2", "firefly-8.0/dvb_gopt_a.out", 2114, false,
         "step 2, the block of line 2109, after 3 of its 20 atoms.", 0},
        {"Firefly, in the middle of a row of step 2", "firefly-8.0/dvb_gopt_a.out", 2115, true,
         "step 2, the block of line 2109, after 3 of its 20 atoms.", 0},
        {"Firefly, right after the block of step 2", "firefly-8.0/dvb_gopt_a.out", 2131, false, nullptr, 20},
        {"Firefly, whole", "firefly-8.0/dvb_gopt_a.out", -1, false, nullptr, 20},
    };
    for (const GeometryCut& c : cuts) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.what);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        TStringList lines;
        lines.LoadFromFile(path);
        ResultsWorld w;
        w.settings.onlySymUnique = false;  // the blocks of all atoms
        LoadGamessOutput(w, water);
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        const TStringList previous = w.mol.PdbBuffer;
        const test::WorldState whole = test::StateOf(w);
        w.log.Clear();
        LoadGamessOutput(w, test::WriteTempFile("cut.out", CutText(lines, c.keep < 0 ? lines.Count() : c.keep, c.midLine)));
        if (c.ends) {
            EXPECT_TRUE(w.log.Contains(std::string("##### The geometry of the output cannot be read: The output ends "
                                                   "inside geometry ") + c.ends))
                << w.log.Text();
            EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
            EXPECT_EQ(w.mol.MaxAtmNum, 3);
            EXPECT_EQ(w.mol.PdbBuffer, previous);
        } else {
            EXPECT_FALSE(w.log.Contains("##### The previous model is kept.")) << w.log.Text();
            EXPECT_EQ(w.mol.MaxAtmNum, c.atoms);
        }
    }
}

// The MOPAC geometry road. A single job that the file ends inside has no "== MOPAC DONE ==" and
// is named as abnormally ended (no model drawn); in an output of two jobs (benzene.out, then
// h2o.out, as a job queue appends them) the first job's end line is there: while the output
// ends inside water's job (line 243), before water's own end line, neither benzene's blocks nor
// water's (its last one is line 404, rows 406 to 408) are taken.
TEST_F(CutOutputRoads, MopacGeometryKeepsThePreviousModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(benzene, "mopac-2016/benzene.out");
    VEXEL_REQUIRE_REAL_OUTPUT(water, "mopac-2016/h2o.out");
    VEXEL_REQUIRE_REAL_OUTPUT(force, "mopac-22/benzene_pm3_force.out");
    TStringList joined, single;
    joined.LoadFromFile(benzene);
    TStringList second;
    second.LoadFromFile(water);
    for (const std::string& l : second) joined.Add(l);
    single.LoadFromFile(force);
    const char* const abnormal = "*** Calculation was abnormally terminated. ***";
    struct Cut {
        const char* what;
        const TStringList* lines;
        int keep;
        bool midLine;
        const char* ends;  // nullptr: read whole
        int atoms;
    };
    // benzene_pm3_force: the block of line 41, rows 45 to 56.
    const char* const lastJob = "the output ends inside its last job (line 243), before its \"== MOPAC DONE ==\" line";
    const Cut cuts[] = {
        {"one job, at a line end inside its block", &single, 50, false, abnormal, 0},
        {"one job, in the middle of an atom row", &single, 51, true, abnormal, 0},
        {"one job, right after its block", &single, 56, false, abnormal, 0},
        {"one job, whole", &single, -1, false, nullptr, 12},
        {"two jobs, in the banner of the last job", &joined, 243, false, lastJob, 0},
        {"two jobs, inside the keywords of the last job", &joined, 262, true, lastJob, 0},
        {"two jobs, at a line end inside the last block", &joined, 406, false, lastJob, 0},
        {"two jobs, in the middle of an atom row of the last block", &joined, 407, true, lastJob, 0},
        {"two jobs, right after the last row of the last block", &joined, 408, false, lastJob, 0},
        {"two jobs, right after the line that ends the last block", &joined, 409, false, lastJob, 0},
        {"two jobs, whole", &joined, -1, false, nullptr, 3},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        ResultsWorld w;
        w.mol.CurrentFileName = c.lines == &joined ? force : water;
        ResultsContext rc = w.Rc();
        LoadMopacOptimizedGeometry(rc);
        const int previousAtoms = c.lines == &joined ? 12 : 3;
        ASSERT_EQ(w.mol.MaxAtmNum, previousAtoms);
        const TStringList previous = w.mol.PdbBuffer;
        w.log.Clear();
        w.mol.CurrentFileName = test::WriteTempFile(
            "cut.out", CutText(*c.lines, c.keep < 0 ? c.lines->Count() : c.keep, c.midLine));
        // As the callers leave it: the file named, the reader not yet run.
        const test::WorldState whole = test::StateOf(w);
        LoadMopacOptimizedGeometry(rc);
        if (c.ends == abnormal) {
            EXPECT_TRUE(w.log.Contains(abnormal)) << w.log.Text();
            EXPECT_FALSE(w.results.mopac.ModelBuilt);
            EXPECT_EQ(w.mol.MaxAtmNum, 0);
        } else if (c.ends) {
            EXPECT_TRUE(w.log.Contains(std::string("##### The geometry of the output cannot be read: ") + c.ends))
                << w.log.Text();
            EXPECT_TRUE(w.log.Contains("##### The previous model is kept."));
            EXPECT_EQ(w.mol.MaxAtmNum, previousAtoms);
            EXPECT_EQ(w.mol.PdbBuffer, previous);
            EXPECT_TRUE(test::StateOf(w) == whole) << "a refused output changes nothing";
        } else {
            EXPECT_FALSE(w.log.Contains(abnormal));
            EXPECT_TRUE(w.results.mopac.ModelBuilt) << w.log.Text();
            EXPECT_EQ(w.mol.MaxAtmNum, c.atoms);
        }
    }
}

// The orbitals the MOPAC road reads with the geometry of an output of two whole jobs are the
// last job's, never an earlier job's (another molecule): the last job printed none (a force
// job), or an unrestricted job comes first.
TEST_F(CutOutputRoads, MopacOrbitalsAreTheLastJobs) {
    VEXEL_REQUIRE_REAL_OUTPUT(benzene, "mopac-22/benzene_am1_vectors.out");
    VEXEL_REQUIRE_REAL_OUTPUT(force, "mopac-22/h2co_pm7_force_let.out");
    VEXEL_REQUIRE_REAL_OUTPUT(vectors, "mopac-22/h2co_pm7_ef_vectors.out");
    VEXEL_REQUIRE_REAL_OUTPUT(cation, "mopac-22/h2co_pm6_uhf_cation.out");
    VEXEL_REQUIRE_REAL_OUTPUT(glycine, "mopac-22/glycine_pm7_cosmo.out");
    const auto joined = [](const std::string& first, const std::string& second) {
        TStringList all, next;
        all.LoadFromFile(first);
        next.LoadFromFile(second);
        for (const std::string& l : next) all.Add(l);
        return all;
    };
    const auto read = [](ResultsWorld& w, const std::string& path) {
        w.mol.CurrentFileName = path;
        ResultsContext rc = w.Rc();
        LoadMopacOptimizedGeometry(rc);
    };
    const struct {
        const char* what;
        TStringList lines;
        const std::string* last;  // the last job alone
        bool orbitals;            // the last job's own
    } cases[] = {
        {"the last job prints no orbitals", joined(benzene, force), &force, false},
        {"both jobs whole", joined(benzene, vectors), &vectors, true},
        {"an unrestricted job first", joined(cation, glycine), &glycine, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultsWorld alone, w;
        read(alone, *c.last);
        ASSERT_TRUE(alone.results.mopac.ModelBuilt);
        read(w, test::WriteTempFile("joined.out", CutText(c.lines, c.lines.Count(), false)));
        ASSERT_TRUE(w.results.mopac.ModelBuilt) << w.log.Text();
        EXPECT_EQ(w.mol.MaxAtmNum, alone.mol.MaxAtmNum);
        if (c.orbitals) {
            ASSERT_GT(alone.results.orbitals.NumMO, 0);
            EXPECT_EQ(w.results.orbitals.NumMO, alone.results.orbitals.NumMO);
            EXPECT_EQ(w.results.orbitals.IsUHF, alone.results.orbitals.IsUHF);
            EXPECT_EQ(w.results.orbitals.MOCoef, alone.results.orbitals.MOCoef);
        } else {
            EXPECT_TRUE(w.log.Contains("*** No Molecular Orbital or Fail to Read ***")) << w.log.Text();
            EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
            EXPECT_EQ(w.results.orbitals.NumMO, 0);
        }
    }
}

// The 0-based index of the last line reading "EIGENVECTORS" (optionally before `before`).
int LastEigenvectorsTitle(const TStringList& lines, int before = -1) {
    for (int i = (before < 0 ? lines.Count() : before) - 1; i >= 0; --i)
        if (Trim(lines[i]) == "EIGENVECTORS") return i;
    return -1;
}

bool HasEntryStartingWith(const Log& log, const std::string& start) {
    for (const std::string& e : log.Entries())
        if (e.rfind(start, 0) == 0) return true;
    return false;
}

// The line said of an output that does not end normally, once, with the words after its
// semicolon (nullptr: no such line at all).
void ExpectUnfinishedOutputLine(const Log& log, const char* said) {
    const std::string head = "Warning: The output does not end normally (it holds no \"TERMINATED NORMALLY\" line); ";
    if (said)
        EXPECT_EQ(CountEntries(log, head + said), 1) << log.Text();
    else
        EXPECT_FALSE(HasEntryStartingWith(log, head)) << log.Text();
}

// A cut of an orbital section of 60 basis functions (blocks of 64 lines), counted from the
// number line of its first block, with the orbitals each road has read whole when it stops.
struct SectionCut {
    const char* what;
    int keep;  // lines kept from the number line of the first block on
    bool midLine;
    int orbitals;  // whole orbitals before the end (the output's orbital reader)
    int levels;    // energies of the blocks whose energy and label lines are there
};
constexpr int kBlock = 64;
const SectionCut kSectionCuts[] = {
    {"at a line end inside the sixth block", 5 * kBlock + 15, false, 25, 30},
    {"in the middle of the last row of the fifth block", 5 * kBlock - 1, true, 20, 25},
    {"right after the fifth block", 5 * kBlock, false, 25, 25},
    {"right after the first block", kBlock, false, 5, 5},
};

struct SectionFile {
    const char* file;
    bool betaSet;  // the cut falls in the beta set (the last EIGENVECTORS section)
};
const SectionFile kSectionFiles[] = {
    {"gamess-us-2017/dvb_sp.out", false},
    {"firefly-8.0/dvb_sp.out", false},
    {"gamess-us-2017/dvb_un_sp.out", true},
};

// The GAMESS output road: the orbitals are refused with the place the file ends, and the
// output's molecule is the model without orbitals.
TEST_F(CutOutputRoads, OutputOrbitalsAreRefusedWhereTheFileEnds) {
    for (const SectionFile& f : kSectionFiles) {
        VEXEL_REQUIRE_REAL_OUTPUT(path, f.file);
        TStringList lines;
        lines.LoadFromFile(path);
        const int title = LastEigenvectorsTitle(lines);
        ASSERT_GT(title, 0) << f.file;
        for (const SectionCut& c : kSectionCuts) {
            SCOPED_TRACE(std::string(f.file) + ", " + c.what);
            ResultsWorld w;
            LoadGamessOutput(w, test::WriteTempFile("cut.out", CutText(lines, title + 3 + c.keep, c.midLine)));
            EXPECT_EQ(w.mol.MaxAtmNum, 20);
            EXPECT_TRUE(w.log.Contains("##### The orbital section of line " + std::to_string(title + 1) +
                                       " ends with the file after " + std::to_string(c.orbitals) +
                                       " of its 60 orbitals; the orbitals are not read."))
                << w.log.Text();
            EXPECT_FALSE(w.log.Contains("Extraction of Eigenvectors : Done"));
            EXPECT_EQ(w.results.orbitals.NumMO, 0);
            EXPECT_FALSE(w.menu.GAMESSMOViewer1.Enabled);
        }
        ResultsWorld whole;
        LoadGamessOutput(whole, path);
        EXPECT_TRUE(whole.log.Contains("Extraction of Eigenvectors : Done")) << f.file;
        EXPECT_EQ(whole.results.orbitals.NumMO, 60) << f.file;
        EXPECT_EQ(whole.results.orbitals.MOCoef.size(), f.betaSet ? 120u : 60u) << f.file;
    }
}

// An optimisation that the file ends inside a later step has printed only the orbitals of its
// first geometry (the EIGENVECTORS section of that step): they are shown on the last complete
// step's model, and the Worksheet says, once, that the output does not end normally, which
// geometry the model is and which section the orbitals are. A whole output reads its final
// section without the line. GAMESS (US) is cut inside a row of step 2's all-atom block (line
// 2125), read with the shipped symmetry-unique atoms (step 2's block of line 2112); Firefly
// right after step 2's block (rows 2112 to 2131, heading 2095).
TEST_F(CutOutputRoads, OutputOrbitalsOfAnUnfinishedOutputAreNamed) {
    const struct {
        const char* what;
        const char* file;
        int keep;  // -1: whole
        bool midLine;
        int atoms;
        int section;  // the line of the section read
        int orbitals;  // that it prints
        int heading;   // of the geometry step the model is, when the output is cut
    } cuts[] = {
        {"GAMESS (US), inside a row of step 2", "gamess-us-2017/dvb_gopt_a.out", 2131, true, 10, 644, 60, 2112},
        {"GAMESS (US), whole", "gamess-us-2017/dvb_gopt_a.out", -1, false, 10, 3391, 45, 0},
        {"Firefly, right after the block of step 2", "firefly-8.0/dvb_gopt_a.out", 2131, false, 10, 577, 60, 2095},
        {"Firefly, whole", "firefly-8.0/dvb_gopt_a.out", -1, false, 10, 7690, 45, 0},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(std::string(c.file) + ", " + c.what);
        VEXEL_REQUIRE_REAL_OUTPUT(path, c.file);
        TStringList lines;
        lines.LoadFromFile(path);
        const std::string title = Trim(lines[c.section - 1]);
        ASSERT_TRUE(title == "EIGENVECTORS" || title == "MOLECULAR ORBITALS") << title;
        ResultsWorld w;
        LoadGamessOutput(w, test::WriteTempFile("cut.out", CutText(lines, c.keep < 0 ? lines.Count() : c.keep, c.midLine)));
        EXPECT_FALSE(w.log.Contains("##### The previous model is kept.")) << w.log.Text();
        EXPECT_EQ(w.mol.MaxAtmNum, c.atoms);
        EXPECT_TRUE(w.log.Contains("Extraction of Eigenvectors : Done")) << w.log.Text();
        EXPECT_EQ(w.results.orbitals.NumMO, c.orbitals);
        const std::string said = "the model is the geometry of line " + std::to_string(c.heading) +
                                 " (step 2), with the orbitals of its orbital section of line " +
                                 std::to_string(c.section) + ".";
        ExpectUnfinishedOutputLine(w.log, c.keep < 0 ? nullptr : said.c_str());
    }
}

// The level window: the short list is refused, the levels shown stay, and nothing is handed to
// the main reader. The cut of an unrestricted output falls in its beta set: the beta window.
TEST_F(CutOutputRoads, LevelWindowKeepsItsLevels) {
    for (const SectionFile& f : kSectionFiles) {
        VEXEL_REQUIRE_REAL_OUTPUT(path, f.file);
        TStringList lines;
        lines.LoadFromFile(path);
        const int title = LastEigenvectorsTitle(lines);
        const LevelVariant& variant = f.betaSet ? BetaLevelVariant() : AlphaLevelVariant();
        const auto load = [&](ResultsWorld& w, const std::string& file, bool& handedOver) {
            LevelFormEnv env{[&w] { return w.Rc(); }, w.settings};
            env.LoadGAMESS = [&handedOver] { handedOver = true; };
            LevelForm form(variant, std::move(env));
            w.prompts.AnswerOpen(file);
            form.Controls.UserClick("Button3");
            return form.Levels();
        };
        for (const SectionCut& c : kSectionCuts) {
            SCOPED_TRACE(std::string(f.file) + ", " + c.what);
            ResultsWorld w;
            const std::vector<double> before{-2, -1, 0.5};
            (f.betaSet ? w.results.levels.BetaLevelEnergy : w.results.levels.AlphaLevelEnergy) = before;
            bool handedOver = false;
            const std::vector<double> shown =
                load(w, test::WriteTempFile("cut.out", CutText(lines, title + 3 + c.keep, c.midLine)), handedOver);
            EXPECT_EQ(shown, before);
            EXPECT_EQ(CountEntries(w.log, "##### The orbital energies from line " + std::to_string(title + 5) +
                                              " end with the file after " + std::to_string(c.levels) +
                                              " orbitals (the output counts 60 basis functions); the previous "
                                              "levels are kept."),
                      1)
                << w.log.Text();
            EXPECT_FALSE(w.log.Contains("Extraction of GAMESS MO Eigenvalues : Done"));
            EXPECT_FALSE(handedOver);
        }
        ResultsWorld whole;
        bool handedOver = false;
        EXPECT_EQ(load(whole, path, handedOver).size(), 60u) << f.file;
        EXPECT_TRUE(whole.log.Contains("Extraction of GAMESS MO Eigenvalues : Done")) << f.file;
        EXPECT_TRUE(handedOver) << f.file;
    }
}

void LoadVecPunch(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc);
}

// The punch road: a $VEC group that the file ends inside is refused, with the output beside
// the punch file (its basis count measures the first orbital) and without one (where the next
// orbital starts is the only measure). Orbitals of 60 coefficients take 12 lines each.
TEST_F(CutOutputRoads, VecGroupIsRefusedWhereTheFileEnds) {
    VEXEL_REQUIRE_REAL_OUTPUT(punchPath, "gamess-us-2017/dvb_sp.dat");
    VEXEL_REQUIRE_REAL_OUTPUT(outputPath, "gamess-us-2017/dvb_sp.out");
    TStringList punch, output;
    punch.LoadFromFile(punchPath);
    output.LoadFromFile(outputPath);
    int vec = -1;
    for (int i = 0; i < punch.Count() && vec < 0; ++i)
        if (punch[i].find("$VEC") != std::string::npos) vec = i;
    ASSERT_GE(vec, 0);
    struct Cut {
        const char* what;
        int keep;  // lines after the $VEC line
        bool midLine;
        const char* line;  // the Worksheet's words after "##### The $VEC group of line N "
        const char* alone;  // the same without the output beside
    };
    const Cut cuts[] = {
        {"inside the first orbital", 2, false, "ends with the file inside its first orbital, after 10 of its 60 "
         "coefficients.", "ends with the file inside its first orbital (no $END line), after 10 coefficients."},
        {"in the middle of a line of the first orbital", 3, true, "ends with the file inside its first orbital, "
         "after 13 of its 60 coefficients.", "ends with the file inside its first orbital (no $END line), after 13 "
         "coefficients."},
        {"right after the third orbital", 36, false, "ends with the file (no $END line) after 2 whole orbitals of 60 "
         "coefficients.", "ends with the file (no $END line) after 2 whole orbitals of 60 coefficients."},
        {"in the middle of the third orbital's last line", 36, true, "ends with the file (no $END line) after 2 "
         "whole orbitals of 60 coefficients.", "ends with the file (no $END line) after 2 whole orbitals of 60 "
         "coefficients."},
    };
    for (const bool beside : {true, false}) {
        for (const Cut& c : cuts) {
            SCOPED_TRACE(std::string(c.what) + (beside ? ", the output beside" : ", alone"));
            const std::string folder = test::TempDir() + (beside ? "/beside" : "/alone") + std::to_string(c.keep) +
                                       (c.midLine ? "m" : "");
            ForceDirectories(folder);
            if (beside) test::WriteTempFile(folder + "/dvb_sp.out", CutText(output, output.Count(), false));
            ResultsWorld w;
            w.results.orbitals.NumMO = 3;
            w.results.orbitals.MOCoef.assign(3, std::vector<double>(3, 1.0));
            LoadVecPunch(w, test::WriteTempFile(folder + "/dvb_sp.dat", CutText(punch, vec + 1 + c.keep, c.midLine)));
            EXPECT_TRUE(w.log.Contains("##### The $VEC group of line " + std::to_string(vec + 1) + " " +
                                       (beside ? c.line : c.alone)))
                << w.log.Text();
            EXPECT_TRUE(w.log.Contains("##### The orbitals are not read; the orbital set is emptied."));
            EXPECT_FALSE(w.log.Contains("Extraction of $VEC : Done"));
            EXPECT_FALSE(w.log.Contains("Dummy MO vectors are added to $VEC."));
            EXPECT_EQ(w.results.orbitals.NumMO, 0);
            EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
        }
    }
    ResultsWorld whole;
    LoadVecPunch(whole, punchPath);
    EXPECT_TRUE(whole.log.Contains("Extraction of $VEC : Done"));
    EXPECT_EQ(whole.results.orbitals.NumMO, 60);
    EXPECT_EQ(whole.results.orbitals.MOEnergy.size(), 60u);
}

// A whole $VEC group beside an output that counts fewer basis functions than its first orbital
// holds (a copy of dvb_sp.out whose count reads 50): the orbitals are refused, as they would be
// cut to the wrong length, and the orbital set is emptied.
TEST_F(CutOutputRoads, VecGroupIsMeasuredByTheOutputBeside) {
    VEXEL_REQUIRE_REAL_OUTPUT(punchPath, "gamess-us-2017/dvb_sp.dat");
    VEXEL_REQUIRE_REAL_OUTPUT(outputPath, "gamess-us-2017/dvb_sp.out");
    TStringList punch, output;
    punch.LoadFromFile(punchPath);
    output.LoadFromFile(outputPath);
    int vec = -1, count = -1;
    for (int i = 0; i < punch.Count() && vec < 0; ++i)
        if (punch[i].find("$VEC") != std::string::npos) vec = i;
    for (int i = 0; i < output.Count() && count < 0; ++i)
        if (output[i].find("NUMBER OF CARTESIAN GAUSSIAN BASIS FUNCTIONS") != std::string::npos) count = i;
    ASSERT_GE(vec, 0);
    ASSERT_GE(count, 0);
    const size_t at = output[count].rfind("60");
    ASSERT_NE(at, std::string::npos);
    output[count].replace(at, 2, "50");
    test::WriteTempFile("dvb_sp.out", CutText(output, output.Count(), false));
    ResultsWorld w;
    w.results.orbitals.NumMO = 3;
    w.results.orbitals.MOCoef.assign(3, std::vector<double>(3, 1.0));
    LoadVecPunch(w, test::WriteTempFile("dvb_sp.dat", CutText(punch, punch.Count(), false)));
    EXPECT_TRUE(w.log.Contains("##### The $VEC group of line " + std::to_string(vec + 1) +
                               " holds 60 coefficients in its first orbital, but the output counts 50 basis "
                               "functions."))
        << w.log.Text();
    EXPECT_FALSE(w.log.Contains("Extraction of $VEC : Done"));
    EXPECT_EQ(w.results.orbitals.NumMO, 0);
    EXPECT_TRUE(w.results.orbitals.MOCoef.empty());
    EXPECT_FALSE(w.menu.MolecularOrbitalViewer1.Enabled);
}

// The orbital energies the punch road takes from the output beside the punch file: the whole
// group is read, and the energies of an output cut inside its section are named as cut.
TEST_F(CutOutputRoads, CompanionEnergiesNameWhereTheOutputEnds) {
    VEXEL_REQUIRE_REAL_OUTPUT(punchPath, "gamess-us-2017/dvb_sp.dat");
    VEXEL_REQUIRE_REAL_OUTPUT(outputPath, "gamess-us-2017/dvb_sp.out");
    TStringList punch, output;
    punch.LoadFromFile(punchPath);
    output.LoadFromFile(outputPath);
    const int title = LastEigenvectorsTitle(output);
    ASSERT_GT(title, 0);
    for (const SectionCut& c : kSectionCuts) {
        SCOPED_TRACE(c.what);
        const std::string folder = test::TempDir() + "/cut" + std::to_string(c.keep);
        ForceDirectories(folder);
        test::WriteTempFile(folder + "/dvb_sp.out", CutText(output, title + 3 + c.keep, c.midLine));
        ResultsWorld w;
        LoadVecPunch(w, test::WriteTempFile(folder + "/dvb_sp.dat", CutText(punch, punch.Count(), false)));
        EXPECT_TRUE(w.log.Contains("Extraction of $VEC : Done")) << w.log.Text();
        EXPECT_TRUE(w.log.Contains("##### The orbital section of line " + std::to_string(title + 1) +
                                   " of the output ends with the file after " + std::to_string(c.levels) +
                                   " orbital energies; the energies after them are not read."))
            << w.log.Text();
        ASSERT_EQ(w.results.orbitals.MOEnergy.size(), 60u);
        EXPECT_EQ(w.results.orbitals.MOSymmetry[static_cast<size_t>(c.levels)], "---");
    }
    ResultsWorld whole;
    LoadVecPunch(whole, punchPath);
    EXPECT_FALSE(HasEntryStartingWith(whole.log, "##### The orbital section of line")) << whole.log.Text();
    ASSERT_EQ(whole.results.orbitals.MOEnergy.size(), 60u);
    EXPECT_NE(whole.results.orbitals.MOSymmetry[59], "---");
}

// An unrestricted output cut just below the heading of its alpha EIGENVECTORS section (line
// 1968), where the spin-set lines are looked for: the energies are named as cut, and the punch
// road ends as usual.
TEST_F(CutOutputRoads, CompanionEnergiesOfASpinSetCutUnderItsHeading) {
    VEXEL_REQUIRE_REAL_OUTPUT(punchPath, "gamess-us-2017/dvb_un_sp.dat");
    VEXEL_REQUIRE_REAL_OUTPUT(outputPath, "gamess-us-2017/dvb_un_sp.out");
    TStringList punch, output;
    punch.LoadFromFile(punchPath);
    output.LoadFromFile(outputPath);
    ASSERT_EQ(Trim(output[1967]), "EIGENVECTORS");
    for (const int keep : {1969, 1970, 1971, 1972}) {
        SCOPED_TRACE(keep);
        const std::string folder = test::TempDir() + "/cut" + std::to_string(keep);
        ForceDirectories(folder);
        test::WriteTempFile(folder + "/dvb_un_sp.out", CutText(output, keep, false));
        ResultsWorld w;
        LoadVecPunch(w, test::WriteTempFile(folder + "/dvb_un_sp.dat", CutText(punch, punch.Count(), false)));
        EXPECT_TRUE(w.log.Contains("Extraction of $VEC : Done")) << w.log.Text();
        EXPECT_TRUE(w.log.Contains("##### The orbital section of line 1968 of the output ends with the file after 0 "
                                   "orbital energies; the energies after them are not read."))
            << w.log.Text();
        EXPECT_EQ(w.results.orbitals.MOEnergy.size(), 120u);
        EXPECT_TRUE(w.session.DialogDirChanged);  // the road's closing steps ran
    }
}

// The energies a punch file takes from an output beside it that does not end normally: an
// output cut before its orbital section (dvb_sp, line 1862) pads every orbital with "0.0000"
// and says so, and one cut before its final section (dvb_gopt_a, line 3391) gives the energies
// of the first geometry's section (line 644); each names what it gave. Whole outputs read as
// before, without the line, padded where their section prints fewer orbitals than the punch file.
TEST_F(CutOutputRoads, CompanionEnergiesOfAnUnfinishedOutputAreNamed) {
    const struct {
        const char* what;
        const char* job;  // the punch file and output of gamess-us-2017
        int keep;         // -1: whole
        int padded;       // dummy energies added
        const char* said;  // after "... line): "; nullptr: nothing said
    } cuts[] = {
        {"cut before its only section", "dvb_sp", 1842, 60, "no orbital section was found in it."},
        {"cut before its final section", "dvb_gopt_a", 3380, 0,
         "the orbital energies are those of its orbital section of line 644."},
        {"unrestricted, cut after both sets, the alpha set's named", "dvb_un_sp", 3600, 0,
         "the orbital energies are those of its orbital section of line 1968."},
        {"whole single point", "dvb_sp", -1, 0, nullptr},
        {"whole unrestricted single point", "dvb_un_sp", -1, 0, nullptr},
        {"whole optimisation (its final section prints 45 orbitals)", "dvb_gopt_a", -1, 15, nullptr},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(std::string(c.job) + ", " + c.what);
        VEXEL_REQUIRE_REAL_OUTPUT(punchPath, std::string("gamess-us-2017/") + c.job + ".dat");
        VEXEL_REQUIRE_REAL_OUTPUT(outputPath, std::string("gamess-us-2017/") + c.job + ".out");
        TStringList punch, output;
        punch.LoadFromFile(punchPath);
        output.LoadFromFile(outputPath);
        const std::string folder = test::TempDir() + "/" + c.job + std::to_string(c.keep);
        ForceDirectories(folder);
        test::WriteTempFile(folder + "/" + c.job + ".out", CutText(output, c.keep < 0 ? output.Count() : c.keep, false));
        ResultsWorld w;
        LoadVecPunch(w, test::WriteTempFile(folder + "/" + c.job + ".dat", CutText(punch, punch.Count(), false)));
        EXPECT_TRUE(w.log.Contains("Extraction of $VEC : Done")) << w.log.Text();
        const OrbitalSet& o = w.results.orbitals;
        ASSERT_GT(o.NumMO, 0);
        const size_t energies = static_cast<size_t>(o.IsUHF ? 2 * o.NumMO : o.NumMO);
        ASSERT_EQ(o.MOEnergy.size(), energies);
        ASSERT_EQ(o.MOSymmetry.size(), energies);
        const std::string padding = std::to_string(c.padded) + " dummy values (0.0000) are added to MO Energy List.";
        if (c.padded > 0) {
            EXPECT_TRUE(w.log.Contains("The number of Molecular Orbitals in output file is")) << w.log.Text();
            EXPECT_TRUE(w.log.Contains("less than that of Basis Functions. "));
            EXPECT_TRUE(w.log.Contains(padding));
            const size_t first = energies - static_cast<size_t>(c.padded);
            EXPECT_EQ(o.MOEnergy[first], 0.0);
            EXPECT_EQ(o.MOSymmetry[first], "---");
            EXPECT_EQ(o.MOSymmetry.back(), "---");
        } else {
            EXPECT_FALSE(HasEntryStartingWith(w.log, "The number of Molecular Orbitals in output file is"))
                << w.log.Text();
            EXPECT_NE(o.MOSymmetry.back(), "---");
        }
        ExpectUnfinishedOutputLine(w.log, c.said);
    }
}

// The $CUBE road takes its energies from the output beside the punch file the same way: a water
// output cut before its EIGENVECTORS section (line 348), or after it but before its end line.
TEST_F(CutOutputRoads, CubeOrbitalEnergiesOfAnUnfinishedOutputAreNamed) {
    VEXEL_REQUIRE_REAL_OUTPUT(outputPath, "gamess-us-2017/water_mp2.out");
    TStringList output;
    output.LoadFromFile(outputPath);
    const struct {
        int keep;  // -1: whole
        const char* said;  // after "... line): "; nullptr: nothing said
    } cuts[] = {
        {340, "no orbital section was found in it."},
        {630, "the orbital energies are those of its orbital section of line 348."},
        {-1, nullptr},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.keep);
        const std::string folder = test::TempDir() + "/water" + std::to_string(c.keep);
        ForceDirectories(folder);
        test::WriteTempFile(folder + "/water.out", CutText(output, c.keep < 0 ? output.Count() : c.keep, false));
        ResultsWorld w;
        w.prompts.AnswerOpen(test::WriteTempFile(
            folder + "/water.pun", test::PunchWaterData() + test::OrbitalCubeGroup({4, 5}, 2, 3, 7, test::CubeWater())));
        ResultsContext rc = w.Rc();
        LoadNewGAMESSPunchpunforCubeMOClick(rc);
        EXPECT_TRUE(w.log.Contains("Extraction of CUBE MO : Done")) << w.log.Text();
        ExpectUnfinishedOutputLine(w.log, c.said);
    }
}

// The model the punch road builds from the output beside the punch file: a coordinate block that
// the output ends inside gives none of its atoms; the punch file's own geometry is used, as for
// an output without a block, and the Worksheet says where the output ends. dvb_sp: the Bohr
// block of line 144, rows 146 to 165.
TEST_F(CutOutputRoads, CompanionGeometryIsNotTakenFromACutBlock) {
    VEXEL_REQUIRE_REAL_OUTPUT(punchPath, "gamess-us-2017/dvb_sp.dat");
    VEXEL_REQUIRE_REAL_OUTPUT(outputPath, "gamess-us-2017/dvb_sp.out");
    TStringList punch, output;
    punch.LoadFromFile(punchPath);
    output.LoadFromFile(outputPath);
    ResultsWorld alone;
    ForceDirectories(test::TempDir() + "/alone");
    LoadVecPunch(alone, test::WriteTempFile(test::TempDir() + "/alone/dvb_sp.dat", CutText(punch, punch.Count(), false)));
    ASSERT_TRUE(alone.log.Contains("Extraction of $VEC : Done"));
    const struct {
        const char* what;
        int keep;
        bool midLine;
        int atoms;  // rows read to their end; -1: the output is whole
    } cuts[] = {
        {"at a line end inside the block", 150, false, 5},
        {"in the middle of an atom row", 151, true, 5},
        {"right after the block's last row", 165, false, 20},
        {"on the block's heading", 144, false, 0},
        {"whole", -1, false, -1},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.what);
        const std::string folder = test::TempDir() + "/cut" + std::to_string(c.keep) + (c.midLine ? "m" : "");
        ForceDirectories(folder);
        test::WriteTempFile(folder + "/dvb_sp.out", CutText(output, c.keep < 0 ? output.Count() : c.keep, c.midLine));
        ResultsWorld w;
        LoadVecPunch(w, test::WriteTempFile(folder + "/dvb_sp.dat", CutText(punch, punch.Count(), false)));
        EXPECT_TRUE(w.log.Contains("Extraction of $VEC : Done")) << w.log.Text();
        if (c.atoms < 0) {
            EXPECT_FALSE(HasEntryStartingWith(w.log, "##### The output ends inside its geometry block"));
            EXPECT_EQ(w.mol.MaxAtmNum, 20);
            continue;
        }
        EXPECT_TRUE(w.log.Contains("##### The output ends inside its geometry block of line 144 after " +
                                   std::to_string(c.atoms) + " atoms; the block is not read."))
            << w.log.Text();
        EXPECT_EQ(w.mol.MaxAtmNum, alone.mol.MaxAtmNum);
        EXPECT_EQ(w.mol.PdbBuffer, alone.mol.PdbBuffer);
    }
}

// The output beside the punch file may end normally and still hold a damaged geometry block: a
// row blanked stops the block early, and the block is measured by the one before it, else by the
// atom count the output prints. A short block refuses the punch file: the previous model (a whole
// water punch with its output) stays with its caption and orbitals. Lines are 1-based.
TEST_F(CutOutputRoads, CompanionGeometryWithABlankedRowKeepsThePreviousModel) {
    VEXEL_REQUIRE_REAL_OUTPUT(previousPath, "gamess-us-2017/water_mp2.dat");
    const struct {
        const char* what;
        const char* name;  // the punch file and its output, in gamess-us-2017
        int blank;
        const char* said;  // after "##### The geometry block of line "
    } damages[] = {
        {"the 5th row of the last all-atom block (line 3264)", "dvb_gopt_a", 3271,
         "3264 of the output stops at the empty line 3271 with 4 of its 20 atoms; the model is not changed."},
        {"the 4th row of the Bohr block (line 155), of 6 atoms", "MoOCl4-sp", 160,
         "155 of the output stops at the empty line 160 with 3 of its 6 atoms; the model is not changed."},
        {"the last row of the Bohr block (line 144)", "dvb_sp", 165,
         "144 of the output stops at the empty line 165 with 19 of its 20 atoms; the model is not changed."},
        {"the first row of the Bohr block, read on with the rows below it", "dvb_sp", 146,
         "144 of the output stops at the empty line 146 with 19 of its 20 atoms; the model is not changed."},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        const std::string base = std::string("gamess-us-2017/") + d.name;
        VEXEL_REQUIRE_REAL_OUTPUT(punchPath, base + ".dat");
        VEXEL_REQUIRE_REAL_OUTPUT(outputPath, base + ".out");
        TStringList punch, output;
        punch.LoadFromFile(punchPath);
        output.LoadFromFile(outputPath);
        ASSERT_GT(output.Count(), d.blank);
        ASSERT_FALSE(Trim(output[d.blank - 1]).empty());
        output[d.blank - 1].clear();
        const std::string folder = test::TempDir() + "/" + d.name + std::to_string(d.blank);
        ForceDirectories(folder);
        test::WriteTempFile(folder + "/" + d.name + ".out", CutText(output, output.Count(), false));
        ResultsWorld w;
        LoadVecPunch(w, previousPath);
        ASSERT_TRUE(w.log.Contains("Extraction of $VEC : Done"));
        const TStringList previous = w.mol.PdbBuffer;
        const std::string caption = w.mol.CaptionFileName;
        const int previousAtoms = w.mol.MaxAtmNum, previousMO = w.results.orbitals.NumMO;
        const std::vector<double> previousEnergies = w.results.orbitals.MOEnergy;
        w.log.Clear();
        LoadVecPunch(w, test::WriteTempFile(folder + "/" + d.name + ".dat", CutText(punch, punch.Count(), false)));
        EXPECT_TRUE(w.log.Contains(std::string("##### The geometry block of line ") + d.said)) << w.log.Text();
        EXPECT_FALSE(w.log.Contains("Extraction of $VEC : Done"));
        EXPECT_EQ(w.mol.MaxAtmNum, previousAtoms);
        EXPECT_EQ(w.mol.PdbBuffer, previous);
        EXPECT_EQ(w.mol.CaptionFileName, caption);
        EXPECT_EQ(w.results.orbitals.NumMO, previousMO);
        EXPECT_EQ(w.results.orbitals.MOEnergy, previousEnergies);
    }
}

// A punch file read without its output takes the model from its own result block: a block that
// the file ends inside gives no model, and the previous model and orbitals stay. dvb_gopt_a.dat:
// the block of line 3593, rows 3598 to 3607.
TEST_F(CutOutputRoads, PunchResultBlockIsNotTakenCut) {
    VEXEL_REQUIRE_REAL_OUTPUT(previousPath, "gamess-us-2017/water_mp2.dat");
    VEXEL_REQUIRE_REAL_OUTPUT(punchPath, "gamess-us-2017/dvb_gopt_a.dat");
    TStringList punch;
    punch.LoadFromFile(punchPath);
    const struct {
        const char* what;
        int keep;
        bool midLine;
    } cuts[] = {
        {"at a line end inside the block", 3600, false},
        {"in the middle of an atom row", 3601, true},
        {"right after the block's last row", 3607, false},
        {"whole", -1, false},
    };
    for (const auto& c : cuts) {
        SCOPED_TRACE(c.what);
        ResultsWorld w;
        LoadVecPunch(w, previousPath);
        ASSERT_TRUE(w.log.Contains("Extraction of $VEC : Done"));
        const TStringList previous = w.mol.PdbBuffer;
        const int previousMO = w.results.orbitals.NumMO;
        w.log.Clear();
        LoadVecPunch(w, test::WriteTempFile("cut.dat", CutText(punch, c.keep < 0 ? punch.Count() : c.keep, c.midLine)));
        if (c.keep < 0) {
            EXPECT_TRUE(w.log.Contains("Extraction of $VEC : Done")) << w.log.Text();
            EXPECT_EQ(w.mol.MaxAtmNum, 10);
            continue;
        }
        EXPECT_TRUE(w.log.Contains("##### The punch file ends inside its result block of line 3593; the model is not "
                                   "changed."))
            << w.log.Text();
        EXPECT_FALSE(w.log.Contains("Extraction of $VEC : Done"));
        EXPECT_EQ(w.mol.PdbBuffer, previous);
        EXPECT_EQ(w.results.orbitals.NumMO, previousMO);
    }
}

}  // namespace
}  // namespace vexel
