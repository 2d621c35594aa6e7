// The list of the cube orbital list window: drops up to twenty entries, deletion of the
// selected ones, and the selection a refused merge leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/CubeFileList.h"

namespace vexel {
namespace {

// The numbers start at 1, so the entry at position 0 is called stem1.
std::vector<std::string> NamedFiles(int n, const std::string& stem) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back("/tmp/" + stem + std::to_string(i) + ".cube");
    return out;
}

TEST(CubeFileListDrops, TakeTheFirstFilesUpToTwentyInThePlatformsOrder) {
    // Room is twenty less what is listed: 17 + 5 takes 3. A list already beyond the limit, 25,
    // takes none and is not cut back, so the count cannot become negative.
    const struct {
        int listed, dropped, taken;
    } cases[] = {{0, 25, 20}, {0, 5, 5}, {20, 3, 0}, {17, 5, 3}, {19, 1, 1}, {25, 1, 0}, {3, 0, 0}};
    for (const auto& c : cases) {
        std::vector<std::string> list = NamedFiles(c.listed, "old");
        const std::vector<std::string> drop = NamedFiles(c.dropped, "new");
        EXPECT_EQ(AddDroppedCubeFiles(list, drop), c.taken) << c.listed << " + " << c.dropped;
        ASSERT_EQ(list.size(), size_t(c.listed + c.taken));
        // The new entries follow the old ones in the order of the drop; the files left out are
        // those at its end.
        for (int i = 0; i < c.taken; ++i) EXPECT_EQ(list[size_t(c.listed + i)], drop[size_t(i)]);
    }
}

TEST(CubeFileListDrops, AfterDeletingThreeOfTwentyAFiveFileDropAddsThree) {
    std::vector<std::string> list;
    AddDroppedCubeFiles(list, NamedFiles(25, "a"));
    std::vector<bool> selected(20, false);
    // Positions 0, 7 and 19 hold a1, a8 and a20, so both ends of the list are covered.
    selected[0] = selected[7] = selected[19] = true;
    // The flags refer to positions before the deletion. Deleting from the front without allowing
    // for the shift would remove the wrong files.
    DeleteSelectedEntries(list, selected);
    ASSERT_EQ(list.size(), 17u);
    EXPECT_EQ(list.front(), "/tmp/a2.cube");
    EXPECT_EQ(list.back(), "/tmp/a19.cube");
    EXPECT_EQ(AddDroppedCubeFiles(list, NamedFiles(5, "b")), 3);
    EXPECT_EQ(list.back(), "/tmp/b3.cube");
}

TEST(CubeFileListDrops, NothingIsFilteredAndDuplicatesStay) {
    std::vector<std::string> list;
    // The folder and the text file are kept too: a drop checks only the room left, not the path or
    // its type.
    AddDroppedCubeFiles(list, {"/tmp/x.cube", "/tmp/x.cube", "/tmp/folder", "/tmp/notes.txt"});
    EXPECT_EQ(list, (std::vector<std::string>{"/tmp/x.cube", "/tmp/x.cube", "/tmp/folder", "/tmp/notes.txt"}));
}

TEST(CubeFileListDeletion, RemovesEverySelectedEntryAndKeepsTheOrder) {
    // Flags may be fewer than entries, even none; an entry without a flag counts as not selected.
    const struct {
        std::vector<bool> selected;
        std::vector<std::string> left;
    } cases[] = {
        {{false, false, false}, {"a", "b", "c"}},
        {{true, false, true}, {"b"}},
        {{true, true, true}, {}},
        {{false, true}, {"a", "c"}},  // entries beyond the flags stay
        {{}, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> list = {"a", "b", "c"};
        DeleteSelectedEntries(list, c.selected);
        EXPECT_EQ(list, c.left);
    }
}

TEST(CubeFileListRefusal, HighlightsTheRefusedEntryAndKeepsTheLaterSelection) {
    // Flags before the refused entry are cleared, its own is set and later ones are kept: with
    // entry 2, the flag at 0 goes and the one at 3 stays. An index outside the list, -1 or 2 for
    // two entries, changes nothing.
    const struct {
        std::vector<bool> before;
        int entry;
        std::vector<bool> after;
    } cases[] = {
        {{true, false, false, true}, 2, {false, false, true, true}},
        {{false, false, false, false}, 0, {true, false, false, false}},
        {{true, true, true, true}, 3, {false, false, false, true}},
        {{true, false}, -1, {true, false}},
        {{true, false}, 2, {true, false}},
    };
    for (const auto& c : cases) EXPECT_EQ(SelectionAfterRefusal(c.before, c.entry), c.after) << c.entry;
}

}  // namespace
}  // namespace vexel
