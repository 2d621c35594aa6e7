// A load that is refused keeps the model on show, and with it the caption that names its file and
// the step lists the optimisation summary shows.
#include <gtest/gtest.h>

#include <functional>

#include "platform/FileIO.h"
#include "platform/Version.h"
#include "results/OptimizationSummary.h"
#include "results/PunchCubeOrbitals.h"
#include "results/PunchOrbitals.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/results/CubeFixtures.h"
#include "tests/results/ResultsWorld.h"

namespace vexel {
namespace {

using test::ResultsWorld;

class RefusedLoads : public test::InOwnFolder {};

std::string SummaryTitle(ResultsWorld& w) {
    ResultsContext rc = w.Rc();
    return SummarizeEnergyChanges(rc, nullptr).Caption;
}

// A single point, then an optimisation cut inside its second geometry: refused. The caption, the
// summary's title and the step lists stay those of the single point.
TEST_F(RefusedLoads, ARefusedGamessOutputLeavesTheCaptionAndTheStepListsOfTheModelShown) {
    VEXEL_REQUIRE_REAL_OUTPUT(sp, "gamess-us-2017/dvb_sp.out");
    VEXEL_REQUIRE_REAL_OUTPUT(opt, "gamess-us-2017/dvb_gopt_a.out");
    ResultsWorld w;
    test::LoadGamessOutput(w, sp);
    ASSERT_EQ(w.mol.MaxAtmNum, 20);
    const std::string shown = w.mol.CaptionFileName;
    const std::vector<std::string> energies = w.results.gamess.FinalEnergyList.Lines();
    const std::vector<std::string> steps = w.session.OptGeomLineList.Lines();
    ASSERT_EQ(SummaryTitle(w), "Energy/Grad/Geometry Changes during Optimization  [ dvb_sp.out ]");

    test::LoadGamessOutput(w, test::WriteTempFile("dvb_gopt_a.out", test::FirstLinesOf(opt, 1887)));
    ASSERT_TRUE(w.log.Contains("##### The previous model is kept.")) << w.log.Text();
    EXPECT_EQ(w.mol.MaxAtmNum, 20);
    EXPECT_EQ(w.mol.CaptionFileName, shown);
    EXPECT_EQ(w.caption, std::string(ProgramVersion) + "     ..." + shown);
    EXPECT_EQ(w.results.gamess.FinalEnergyList.Lines(), energies);
    EXPECT_EQ(w.session.OptGeomLineList.Lines(), steps);
    EXPECT_EQ(SummaryTitle(w), "Energy/Grad/Geometry Changes during Optimization  [ dvb_sp.out ]");

    // The whole optimisation is taken, and named.
    test::LoadGamessOutput(w, opt);
    ASSERT_EQ(w.mol.MaxAtmNum, 10);
    EXPECT_EQ(SummaryTitle(w), "Energy/Grad/Geometry Changes during Optimization  [ dvb_gopt_a.out ]");
    EXPECT_EQ(w.results.gamess.FinalEnergyList.Count(), 7);
}

void OpenVecPunch(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforMolecularOrbitals1Click(rc);
}

void OpenCubePunch(ResultsWorld& w, const std::string& path) {
    w.prompts.AnswerOpen(path);
    ResultsContext rc = w.Rc();
    LoadNewGAMESSPunchpunforCubeMOClick(rc);
}

// A punch file whose geometry holds no atom builds nothing: the model stays, under its caption,
// on the $VEC road and on the $CUBE road.
TEST_F(RefusedLoads, APunchWithoutAtomsLeavesTheCaptionOnTheModelShown) {
    VEXEL_REQUIRE_REAL_OUTPUT(dat, "gamess-us-2017/dvb_sp.dat");
    // The real punch file without the atom lines of its $DATA group (its basis lines stay).
    TStringList vec;
    vec.LoadFromFile(dat);
    const int end = vec.IndexOf(" $END      ");
    ASSERT_GT(end, 3);
    for (int i = end - 1; i >= 3; --i)
        if (!vec[i].empty() && vec[i][0] != ' ') vec.Delete(i);
    struct Road {
        const char* Name;
        std::string Text;
        std::function<void(ResultsWorld&, const std::string&)> Load;
    };
    const Road roads[] = {
        {"$VEC", vec.Text(), OpenVecPunch},
        {"$CUBE", " $DATA\nwater\nC1       0\n $END\n" + test::OrbitalCubeGroup({4, 5}, 2, 2, 3, test::CubeWater()),
         OpenCubePunch},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.Name);
        ResultsWorld w;
        test::LoadPdbText(w, test::Lines(test::Water()), "previous.pdb");
        ASSERT_EQ(w.mol.MaxAtmNum, 3);
        const std::string shown = w.mol.CaptionFileName;
        const TStringList before = w.mol.PdbBuffer;
        r.Load(w, test::WriteTempFile("noatoms.dat", r.Text));
        ASSERT_TRUE(w.log.Contains("MaxAtmNum = 0 : There is no atom.")) << w.log.Text();
        EXPECT_EQ(w.mol.MaxAtmNum, 3);
        EXPECT_EQ(w.mol.PdbBuffer, before);
        EXPECT_EQ(w.mol.CaptionFileName, shown);
        EXPECT_EQ(w.caption, std::string(ProgramVersion) + "     ..." + shown);
    }
}

}  // namespace
}  // namespace vexel
