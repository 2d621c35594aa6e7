// A TINKER result that passes the first atom line's test but is still refused as no Tinker XYZ:
// the result of a run keeps the previous model, while a file the user opens keeps its own rule
// (the model counts as empty).
#include <gtest/gtest.h>

#include <filesystem>

#include "jobs/TinkerMm3.h"
#include "model/TinkerXyzReader.h"
#include "tests/jobs/Mm3Molecules.h"
#include "tests/support/ModelWorld.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// The first atom line has serial 1 and its decimal points where TINKER prints them, but holds
// the fields of two atoms; the next line lost its x coordinate (a result the fuzzer made).
constexpr const char* kBrokenResult =
    "     3  water\n"
    "     1  O      0.000000    0.000000    0.119262     6     2     3.000000    0.763239   -0.477047    21     1\n"
    "     3  H      0000    0.119262     6     2     3\n"
    "     2  H      0.000000    0.763239   -0.477047    21     1\n"
    "     3 .000000   -0.763239   -0.477047    21     1\n";

class TinkerResultRefusal : public test::InOwnFolder {
protected:
    void SetUp() override {
        InOwnFolder::SetUp();
        tinker = test::TempDir() + "/tinker";
        std::filesystem::create_directories(tinker);
        w.settings.TinkerBase = tinker;
        test::SetMolecule(w.mol, {{"C", 0, 0, 0}, {"O", 1.2, 0, 0}, {"O", -0.7, 1.1, 0}, {"H", -0.6, -0.9, 0}},
                          {{1, 2}, {1, 3}, {1, 4}});
        test::WriteTempFile(tinker + "/Vexel.xyz", kBrokenResult);
    }
    test::ModelWorld w;
    std::string tinker;
};

TEST_F(TinkerResultRefusal, AResultRefusedAfterItsFirstLineKeepsTheModel) {
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started);
        w.session.TinkerJobStarted = started;
        w.log.Clear();
        ModelContext ctx = w.Context();
        ParseTinkerOutput(ctx);
        EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Tinker XYZ File!"));
        EXPECT_EQ(w.mol.MaxAtmNum, 4);
        EXPECT_EQ(w.mol.BondCount, 3);
        EXPECT_EQ(w.mol.AtomSymbol[1], "O");
        EXPECT_DOUBLE_EQ(w.mol.AtomX[1], 1.2);
        EXPECT_FALSE(w.menu.Save.Enabled);
    }
}

TEST_F(TinkerResultRefusal, TheSameFileOpenedByTheUserCountsTheModelAsEmpty) {
    w.mol.CurrentFileName = tinker + "/Vexel.xyz";
    ModelContext ctx = w.Context();
    EXPECT_FALSE(LoadTinkerFile(ctx));
    EXPECT_TRUE(w.log.Contains("Warning: Loaded file is not a Tinker XYZ File!"));
    EXPECT_EQ(w.mol.MaxAtmNum, 0);
    EXPECT_EQ(w.mol.BondCount, 0);
}

}  // namespace
}  // namespace vexel
