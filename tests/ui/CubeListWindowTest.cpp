// The cube orbital list window (Form85) in the main window: opened from its menu item, drops,
// deletion, and "Load All" closing the window on success or keeping it with the refused entry
// highlighted.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "results/GaussianCubeOrbitals.h"
#include "results/ui/CubeListWindow.h"
#include "tests/results/CubeFixtures.h"
#include "tests/ui/MainWindowFixture.h"

namespace vexel {
namespace {

// Exercises the cube list window through the main window: the menu item opens it, dropped paths
// fill its list, and its button handlers delete entries or merge the cubes into the workspace.
// Open() finds the window by object name, and Gone() checks that the name has vanished after
// closing. Cube() writes small synthetic cube files, so a test controls the orbital numbers and
// the grid origin that decide how a merge ends. The last test runs on real psi4 files and skips
// itself without them.
constexpr const char* kListItem = "LoadGaussianCubesforMOsinMultiFileMode1";

class CubeListWindow : public test::StartedMainWindow {
protected:
    TForm85* Open() {
        Item(kListItem)->trigger();
        test::PumpEvents();
        return form->findChild<TForm85*>("Form85");
    }
    // A closed window may still await its deferred deletion and would then be found by name, so
    // pending deletes run first.
    bool Gone() {
        test::ProcessDeletes();
        return form->findChild<TForm85*>("Form85") == nullptr;
    }
    std::vector<int> Selected(TForm85* w) {
        std::vector<int> out;
        for (int i = 0; i < w->ListBox1->count(); ++i)
            if (w->ListBox1->item(i)->isSelected()) out.push_back(i);
        return out;
    }
    // Cubes built with the default originX share one grid origin; another value shifts the grid of
    // that cube alone.
    std::string Cube(const char* name, std::vector<int> orbitals, double originX = -2.0) {
        test::GaussianCubeContent s;
        s.Orbitals = std::move(orbitals);
        s.Origin[0] = originX;
        return test::WriteTempFile(name, test::GaussianCube(s));
    }
};

TEST_F(CubeListWindow, OpensFromTheMenuAndListsAtMostTwentyDrops) {
    TForm85* w = Open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Gaussian Cube MO List ");
    EXPECT_EQ(w->Button1->text(), "Load All");
    EXPECT_EQ(w->Button2->text(), "Delete Selected Item(s)");
    EXPECT_EQ(w->Label4->text(), "Drag-and-drop Gaussian cube MO files here to add to the list.");
    EXPECT_EQ(w->ListBox1->selectionMode(), QAbstractItemView::ExtendedSelection);
    EXPECT_FALSE(ItemEnabled(kListItem));  // one list window at a time
    std::vector<std::string> drop;
    for (int i = 1; i <= 25; ++i) drop.push_back("/tmp/mo" + std::to_string(i) + ".cube");
    w->DropFiles(drop);
    // The first 20 of the 25 paths are kept in drop order, so row 19 holds mo20, and mo21 to mo25
    // are left out.
    ASSERT_EQ(w->ListBox1->count(), 20);
    EXPECT_EQ(w->ListBox1->item(19)->text(), "/tmp/mo20.cube");
    // Rows 0, 5 and 19 hold mo1, mo6 and mo20; without them 17 entries remain and mo2 moves to the
    // top.
    for (int i : {0, 5, 19}) w->ListBox1->item(i)->setSelected(true);
    w->Button2Click();
    ASSERT_EQ(w->ListBox1->count(), 17);
    EXPECT_EQ(w->ListBox1->item(0)->text(), "/tmp/mo2.cube");
    // 17 + 5 would make 22, so a, b and c fill rows 17 to 19, and d and e are left out.
    w->DropFiles({"/tmp/a.cube", "/tmp/b.cube", "/tmp/c.cube", "/tmp/d.cube", "/tmp/e.cube"});
    EXPECT_EQ(w->ListBox1->count(), 20);
    EXPECT_EQ(w->ListBox1->item(19)->text(), "/tmp/c.cube");
    w->close();
    EXPECT_TRUE(Gone());
    EXPECT_TRUE(ItemEnabled(kListItem));
}

TEST_F(CubeListWindow, LoadAllMergesInListOrderAndCloses) {
    TForm85* w = Open();
    ASSERT_NE(w, nullptr);
    w->DropFiles({Cube("mo5.cube", {5}), Cube("mo6.cube", {6})});
    const size_t boxes = prompts.Messages().size();
    w->Button1Click();
    EXPECT_FALSE(w->CubeMergeFailed);
    EXPECT_EQ(ws().results.cube.CubeMOList, (std::vector<int>{5, 6})) << ws().log.Text();
    EXPECT_EQ(ws().mol.MaxAtmNum, 3);
    EXPECT_TRUE(Gone());
    EXPECT_TRUE(ItemEnabled(kListItem));
    EXPECT_EQ(prompts.Messages().size(), boxes);
}

TEST_F(CubeListWindow, ARefusedEntryStaysHighlightedWithItsBoxAndTheWindowStaysOpen) {
    const struct {
        const char* what;
        std::string second;
        const char* box;
    } cases[] = {
        {"origin", Cube("shifted.cube", {6}, -2.000001), kCubeMergeOriginBox},
        {"three lines", test::WriteTempFile("notes.txt", "a\nb\nc\n"), kCubeMergeSizeBox},
        {"density cube", test::WriteTempFile("dens.cube", test::GaussianCube(test::GaussianCubeContent{{}})),
         kCubeMergeNoCubeBox},
    };
    for (const auto& c : cases) {
        TForm85* w = Open();
        ASSERT_NE(w, nullptr) << c.what;
        w->DropFiles({Cube("mo5.cube", {5}), c.second, Cube("mo7.cube", {7})});
        // Row 0 merges and loses its highlight, row 1 is refused and gains one, and row 2 keeps
        // its own, which gives {1, 2}.
        w->ListBox1->item(0)->setSelected(true);
        w->ListBox1->item(2)->setSelected(true);
        const size_t boxes = prompts.Messages().size();
        w->Button1Click();
        EXPECT_TRUE(w->CubeMergeFailed) << c.what;
        ASSERT_EQ(prompts.Messages().size(), boxes + 1) << c.what;
        EXPECT_EQ(prompts.Messages().back(), c.box) << c.what;
        EXPECT_EQ(Selected(w), (std::vector<int>{1, 2})) << c.what;  // the later selection stays
        EXPECT_TRUE(w->Button1->isEnabled());
        EXPECT_TRUE(w->Button2->isEnabled());
        EXPECT_TRUE(ItemEnabled(kListItem)) << c.what;
        EXPECT_FALSE(Gone()) << c.what;
        // The window must be gone before the next case, whose Open() starts again from the menu
        // item.
        w->close();
        EXPECT_TRUE(Gone());
    }
}

TEST_F(CubeListWindow, RealWaterCubesOnOneGridMergeIntoSevenOrbitals) {
    const std::string homoLumo = test::RealOutput("psi4-1.3.2/water-mo5-mo6.gaussian-layout.cube");
    const std::string occupied = test::RealOutput("psi4-1.3.2/water-mo1-mo5.gaussian-layout.cube");
    if (homoLumo.empty() || occupied.empty()) GTEST_SKIP() << "psi4 water cubes not found; skipped";
    TForm85* w = Open();
    ASSERT_NE(w, nullptr);
    w->DropFiles({homoLumo, occupied});
    w->Button1Click();
    const CubeGrid& g = ws().results.cube;
    // Orbital 5 is in both files and stays listed twice: 2 entries from the first file and 5 from
    // the second make seven, in drop order.
    EXPECT_EQ(g.CubeMOList, (std::vector<int>{5, 6, 1, 2, 3, 4, 5})) << ws().log.Text();
    EXPECT_EQ(g.nxcube, 21);
    EXPECT_EQ(g.nycube, 31);
    EXPECT_EQ(g.nzcube, 25);
    EXPECT_TRUE(Gone());
}

}  // namespace
}  // namespace vexel
