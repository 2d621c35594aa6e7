// A real FMO output by the roads that reach the FMO reader: opened by its extension (the head
// names GAMESS, the GAMESS loader finds the FMO method and hands the output over) and by the
// reader's own menu command. The output is read once: the FMO reader takes over the lines the
// GAMESS loader read.
#include <filesystem>

#include "model/OpenByKind.h"
#include "fmo/FmoOutputStages.h"
#include "platform/Paths.h"
#include "results/GamessOutputLoader.h"
#include "tests/fmo/FmoReaderWorld.h"

namespace vexel::test {
namespace {

namespace fs = std::filesystem;

class FmoOutputRoads : public FmoReaderWorld {
protected:
    std::string StageRun(const std::string& out, const std::string& inp) {
        const std::string dir = TempDir() + "/roads/";
        fs::create_directories(dir);
        fs::copy_file(out, dir + ExtractFileName(out), fs::copy_options::overwrite_existing);
        fs::copy_file(inp, dir + ChangeFileExt(ExtractFileName(out), ".inp"), fs::copy_options::overwrite_existing);
        return dir + ExtractFileName(out);
    }
    // The program's wiring: the opening road runs the GAMESS loader, which hands FMO outputs to
    // the FMO reader; beforeFmo runs just before the hand-over.
    void Wire(std::function<void()> beforeFmo = {}) {
        w.session.LoadGAMESS = [this] {
            ResultsContext rc{w.Context(), results};
            LoadGAMESS(rc);
        };
        results.hooks.FmoOutputMarkers = &FmoMarkers();
        results.hooks.LoadGamessOutput4FMO = [this, beforeFmo] {
            if (beforeFmo) beforeFmo();
            FmoReaderContext c = Ctx();
            LoadGamessOutput4FMO(c);
        };
    }
};

TEST_F(FmoOutputRoads, OpenedByItsExtensionTheOutputReachesTheFmoReaderReadOnce) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmokit.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmokit.inp");
    const std::string path = StageRun(out, inp);
    // Once the GAMESS loader has read the output, the file on disk no longer is one: a reader
    // that read it again would find no table.
    Wire([&] {
        const std::string other = path + ".new";
        std::ofstream(other) << "not an output\n";
        fs::rename(other, path);
    });
    ModelContext ctx = w.Context();
    CommandLineWakeUp(ctx, path);
    EXPECT_TRUE(Logged("### Gamess/FMO Output ###"));
    EXPECT_TRUE(Logged("---New GAMESS FMO Output ---"));
    EXPECT_FALSE(LoggedContaining("not a GAMESS Output"));
    EXPECT_EQ(res.PIEDA_NumFrag, 18);
    EXPECT_EQ(res.PIEDA_RowLabel.size(), 153u);
    EXPECT_DOUBLE_EQ(res.PIEDA_EEE[1][0], -9581.007);
    EXPECT_DOUBLE_EQ(res.DeltaQ[17], 0.0136);
    EXPECT_TRUE(Logged("*** Gamess (US) Output ***"));
    EXPECT_FALSE(results.gamess.OutLinesHandedOver);
}

TEST_F(FmoOutputRoads, EveryRoadGivesTheSameResultSet) {
    VEXEL_REQUIRE_REAL_OUTPUT(out, "gamess-fmo-5.5/5awl-fmo.out");
    VEXEL_REQUIRE_REAL_OUTPUT(inp, "gamess-fmo-5.5/5awl-fmo.inp");
    const std::string path = StageRun(out, inp);
    Wire();
    Read(path);  // "Load GAMESS/FMO Output"
    ASSERT_GT(res.PIEDA_NumFrag, 0);
    const FmoResultSet direct = res;
    const int atoms = w.mol.MaxAtmNum;
    const std::vector<std::string> names = res.PIEDA_FragName;
    for (int road = 0; road < 3; ++road) {
        // The last road: a GAMESS loader that does not know the FMO reader's markers.
        SCOPED_TRACE(road == 0 ? "by extension" : road == 1 ? "Load New GAMESS" : "hand-over without its markers");
        if (road == 2) results.hooks.FmoOutputMarkers = nullptr;
        res = FmoResultSet{};
        w.mol.MaxAtmNum = 0;
        ModelContext ctx = w.Context();
        if (road == 0) {
            CommandLineWakeUp(ctx, path);
        } else {
            w.mol.CurrentFileName = path;
            ResultsContext rc{w.Context(), results};
            LoadGAMESS(rc);
        }
        ASSERT_EQ(res.PIEDA_NumFrag, direct.PIEDA_NumFrag);
        EXPECT_EQ(res.PIEDA_FragName, names);
        ASSERT_EQ(res.PIEDA_RowLabel.size(), direct.PIEDA_RowLabel.size());
        for (size_t k = 0; k < res.PIEDA_RowLabel.size(); ++k) EXPECT_EQ(res.PIEDA_RowLabel[k], direct.PIEDA_RowLabel[k]);
        EXPECT_EQ(res.DeltaQ, direct.DeltaQ);
        for (int i = 0; i < res.PIEDA_NumFrag; ++i)
            for (int j = 0; j < res.PIEDA_NumFrag; ++j) {
                ASSERT_EQ(res.PIEDA_Tot[i][j], direct.PIEDA_Tot[i][j]) << i << "," << j;
                ASSERT_EQ(res.PIEDA_Q[i][j], direct.PIEDA_Q[i][j]) << i << "," << j;
            }
        EXPECT_EQ(w.mol.MaxAtmNum, atoms);
    }
}

}  // namespace
}  // namespace vexel::test
