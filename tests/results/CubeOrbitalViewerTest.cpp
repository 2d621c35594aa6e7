// The cube orbital viewer's rules without its window: scroll-bar texts, the remembered places
// of the multi-display windows, the batch plan and the list position kept over a new load.
#include "results/CubeOrbitalViewer.h"

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "tests/support/TestData.h"

namespace vexel {
namespace {

// Checks the viewer's free functions against small tables of cases, with the failing row's label
// or input printed beside each mismatch. The window places make a round trip through an INI file
// in the test's temporary folder: a partly filled file is read, one place is changed, all are
// written and the file is opened anew. The batch tests feed numbered orbital lists to the planner
// and expect either entries or a refusal.
TEST(CubeViewerTexts, ScrollBarsWritePlainNumbers) {
    struct Case {
        int position;
        CubeIsoScale scale;
        const char* text;
    } iso[] = {
        {60, CubeIsoScale::Tenth, "0.006"},
        {100, CubeIsoScale::Tenth, "0.01"},
        {100, CubeIsoScale::Hundredth, "0.001"},
        {100, CubeIsoScale::One, "0.1"},
        {0, CubeIsoScale::Tenth, "0"},
    };
    // The text is position / 1000 times the scale, without trailing zeros: 60 at Tenth gives 0.06
    // * 0.1 = "0.006".
    for (const Case& c : iso) EXPECT_EQ(CubeIsoValueText(c.position, c.scale), c.text) << c.position;
    EXPECT_EQ(CubeThicknessText(3), "0.003");
    EXPECT_EQ(CubeThicknessText(100), "0.1");
    // This bar counts in tenths, unlike the thousandths of the thickness bar, so 30 reads "3" and
    // not "3.0".
    EXPECT_EQ(CubeMeshCriterionText(2), "0.2");
    EXPECT_EQ(CubeMeshCriterionText(4), "0.4");
    EXPECT_EQ(CubeMeshCriterionText(30), "3");
    EXPECT_EQ(CubePictureFolderDefault("/data/water.cube"), "/data/water_MO");
}

TEST(CubeViewerPlaces, MissingKeysTakeTheDefaultsAndSavingWritesEveryWindow) {
    const std::string path = test::TempDir() + "/MultiMO.ini";
    TIniFile ini(path);
    // Only top and width are stored for window 1, so its left 20 and height 180 must come from the
    // defaults, key by key.
    ini.WriteInteger("MO1", "MO1_T", 77);
    ini.WriteInteger("MO1", "MO1_W", 300);
    MultiMoPlaces places = ReadMultiMoPlaces(ini);
    struct Case {
        int k;
        MultiMoPlace place;
    } cases[] = {
        {1, {77, 20, 300, 180}},   {2, {5, 210, 180, 180}},   {11, {5, 780, 180, 180}},
        {12, {545, 400, 180, 180}}, {15, {5, 115, 180, 180}}, {20, {5, 680, 180, 180}},
    };
    // Window numbers start at 1 and the array at 0.
    for (const Case& c : cases) EXPECT_EQ(places[static_cast<size_t>(c.k - 1)], c.place) << c.k;

    // Index 6 is window 7; its fourth number, 4, must come back as MO7_H.
    places[6] = {1, 2, 3, 4};
    ASSERT_TRUE(WriteMultiMoPlaces(ini, places));
    // A second object on the same path shows what reached the file, not what the first one holds.
    TIniFile again(path);
    EXPECT_EQ(ReadMultiMoPlaces(again), places);
    EXPECT_EQ(again.ReadInteger("MO7", "MO7_H", 0), 4);
    EXPECT_EQ(again.ReadInteger("MO20", "MO20_L", 0), 680);
    TStringList keys;
    again.ReadSection("MO3", keys);
    ASSERT_EQ(keys.Count(), 4);
    EXPECT_EQ(keys[0], "MO3_T");
    EXPECT_EQ(keys[3], "MO3_H");
}

TEST(CubeViewerPlaces, AFailedWriteEndsSilently) {
    TIniFile ini(test::TempDir() + "/no/such/folder/MultiMO.ini");
    EXPECT_FALSE(WriteMultiMoPlaces(ini, MultiMoPlaces{}));
}

std::vector<std::string> Orbitals(int n) {
    std::vector<std::string> v;
    for (int m = 1; m <= n; ++m) v.push_back(std::to_string(m));
    return v;
}

TEST(CubeBatchPlans, WindowsPicturesAndCaptions) {
    struct Case {
        const char* what;
        int orbitals;
        std::string edit6, edit7;
        bool save, png;
        size_t windows;
        std::string caption1, picture1;
    } cases[] = {
        {"one orbital", 1, "MO_", "/tmp/w_MO", true, true, 1, "MO_1", "/tmp/w_MO/MO_1.png"},
        {"twenty-five orbitals", 25, "MO_", "/tmp/w_MO", false, true, 20, "MO_1", ""},
        {"blanks around the base", 2, "  A ", "/tmp/w_MO", true, false, 2, "  A 1", "/tmp/w_MO/A1.bmp"},
        {"empty base", 2, "", "/tmp/w_MO/", true, true, 2, "1", "/tmp/w_MO/MO_1.png"},
        {"base with a slash, not saving", 2, "a/b", "", false, true, 2, "a/b1", ""},
    };
    for (const Case& c : cases) {
        // Captions keep the base as typed, while file names trim it ("  A " gives "A1.bmp") and
        // fall back to "MO_" when it is empty. Twenty-five orbitals stop at 20 windows.
        const CubeBatchPlan p = MakeCubeBatchPlan(Orbitals(c.orbitals), c.edit6, c.edit7, c.save, c.png);
        EXPECT_TRUE(p.Refusal.empty()) << c.what;
        // Fatal on a mismatch, because the lines below index into the entries.
        ASSERT_EQ(p.Entries.size(), c.windows) << c.what;
        EXPECT_EQ(p.Entries[0].Caption, c.caption1) << c.what;
        EXPECT_EQ(p.Entries[0].Picture, c.picture1) << c.what;
        EXPECT_EQ(p.Entries.back().k, static_cast<int>(c.windows)) << c.what;
        EXPECT_EQ(p.Entries.back().ItemIndex, static_cast<int>(c.windows) - 1) << c.what;
    }
}

TEST(CubeBatchPlans, UnsafeNamesAndEmptyListsAreRefused) {
    struct Case {
        const char* what;
        int orbitals;
        std::string edit6, edit7;
    } cases[] = {
        {"base holding a slash", 2, "../../etc/MO_", "/tmp/w_MO"},
        {"base that is a path", 2, "/abs", "/tmp/w_MO"},
        {"no folder", 2, "MO_", "  "},
        {"no orbital", 0, "MO_", "/tmp/w_MO"},
    };
    for (const Case& c : cases) {
        // Saving is on here; with it off, the table above accepts a base with a slash.
        const CubeBatchPlan p = MakeCubeBatchPlan(Orbitals(c.orbitals), c.edit6, c.edit7, true, true);
        EXPECT_FALSE(p.Refusal.empty()) << c.what;
        EXPECT_TRUE(p.Entries.empty()) << c.what;
    }
}

TEST(CubeViewerList, ANewLoadKeepsThePositionWhenItFits) {
    struct Case {
        int old, count, kept;
    } cases[] = {{1, 2, 1}, {4, 2, 0}, {-1, 3, 0}, {0, 0, -1}, {1, 0, -1}};
    // An index outside the new list falls back to 0, and an empty list gives -1.
    for (const Case& c : cases) EXPECT_EQ(KeptCubeListIndex(c.old, c.count), c.kept) << c.old << " " << c.count;
}

}  // namespace
}  // namespace vexel
