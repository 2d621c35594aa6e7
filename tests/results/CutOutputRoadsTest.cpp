// Real outputs cut as a job still running leaves them (at a line end inside a section, in the
// middle of a line, right after a complete block), read on each road of the GAMESS orbitals:
// every cut is refused or named, none ends in "Done" with a part, and the whole file still
// reads complete. The cut copies are written into the test's own folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text.h"
#include "results/LevelForm.h"
#include "results/PunchOrbitals.h"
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

}  // namespace
}  // namespace vexel
