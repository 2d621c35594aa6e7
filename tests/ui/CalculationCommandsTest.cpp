// The Calculations menu's small tools through the main menu: TINKER-MM3 with a stand-in
// optimiser in a TINKER folder of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/PdbLoader.h"
#include "platform/Paths.h"
#include "platform/ShellQuote.h"
#include "tests/model/PdbRoadFixture.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel::test {
namespace {

class CalculationMenu : public StartedMainWindow {
protected:
    void SetUp() override {
        StartedMainWindow::SetUp();
        tinker = GetCurrentDir() + "/tinker";
        std::filesystem::create_directories(tinker + "/params");
        WriteTempFile(tinker + "/params/mm3.prm", "mm3\n");
        const std::string standIn = tinker + "/minimize";
        WriteTempFile(standIn, "#!/bin/bash\n"
                               "[ \"$*\" = 'Vexel.xyz 0.1 Vexel.xyz_2 -k Vexel.key' ] || exit 9\n"
                               "cp " + ShellQuote(OwnFixture("model/tinker_pept.xyz")) + " Vexel.xyz_2\n");
        std::filesystem::permissions(standIn, std::filesystem::perms::owner_all);
        Settings& s = ws().settings;
        s.TinkerBase = tinker;
        s.TinkerPrm = tinker + "/params";
        s.TinkerExeName = "minimize";
    }
    void LoadFormicAcid() {
        const std::string text = Lines({Hetatm(1, " C", "FOR", 'A', 1, 0, 0, 0), Hetatm(2, " O", "FOR", 'A', 1, 1.2, 0, 0),
                                        Hetatm(3, " O", "FOR", 'A', 1, -0.7, 1.1, 0),
                                        Hetatm(4, " H", "FOR", 'A', 1, -0.6, -0.9, 0),
                                        Hetatm(5, " H", "FOR", 'A', 1, -0.2, 1.9, 0), Conect({1, 2, 3, 4}),
                                        Conect({2, 1}), Conect({3, 1, 5}), Conect({4, 1}), Conect({5, 3})});
        const std::string path = WriteTempFile("formic.pdb", text);
        form->RunModelStep([&](ModelContext& ctx) {
            ctx.mol.CurrentFileName = path;
            LoadPDB(ctx);
        });
        form->MenuChanged();
        ASSERT_EQ(ws().mol.MaxAtmNum, 5);
    }
    std::string tinker;
};

TEST_F(CalculationMenu, TinkerMm3RunsTheOptimiserAndLoadsTheOptimisedModel) {
    EXPECT_FALSE(ItemEnabled("Tinker1"));  // no model yet
    LoadFormicAcid();
    ASSERT_TRUE(ItemEnabled("Tinker1"));
    Item("Tinker1")->trigger();
    EXPECT_EQ(ws().mol.MaxAtmNum, 107);
    EXPECT_TRUE(ws().log.Contains("*** Tinker(MM3) has started. ***"));
    EXPECT_EQ(ws().mm3.MM3AtomType, (std::vector<int32_t>{3, 7, 6, 5, 24}));
    EXPECT_TRUE(ItemEnabled("Save"));
    EXPECT_EQ(form->windowTitle().toStdString().substr(0, 20), "Vexel 27.6.1.64     ");
    EXPECT_NE(form->windowTitle().toStdString().find("formic.pdb"), std::string::npos);
}

}  // namespace
}  // namespace vexel::test
