/*
 * Feeds numbered file names to DroppedFileList in batches and compares the paths it keeps with the
 * list expected for a capacity and a rule for a full list. A table drives the capacity cases, each
 * on a fresh list; a second test runs deletion by mask, an empty drop and Clear on one list, so
 * its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "biopolymer/DroppedFileList.h"

namespace vexel {
namespace {

std::vector<std::string> Files(int from, int count) {
    std::vector<std::string> f;
    for (int i = from; i < from + count; ++i) f.push_back("/d/f" + std::to_string(i) + ".pdb");
    return f;
}

// Capacity, rule, the files of each drop, and the list after all drops.
TEST(DroppedFileList, EachWindowKeepsWhatFitsItsRoom) {
    using W = DroppedFileList::WhenFull;
    const struct {
        const char* window;
        size_t capacity;
        W rule;
        std::vector<int> drops;
        std::vector<std::string> expected;
    } cases[] = {
        {"multi-job list, 12 at once", 10, W::IgnoreDrop, {12}, Files(0, 10)},
        {"multi-job list, full", 10, W::IgnoreDrop, {10, 3}, Files(0, 10)},
        {"multi-job list, two drops", 10, W::IgnoreDrop, {4, 9}, [] {
             auto f = Files(0, 4);
             auto g = Files(100, 6);
             f.insert(f.end(), g.begin(), g.end());
             return f;
         }()},
        {"comparison, three at once", 2, W::IgnoreDrop, {3, 2}, Files(0, 2)},
        {"information, 120 at once", 100, W::IgnoreDrop, {120}, Files(0, 100)},
        {"append, two at once", 1, W::ReplaceEntry, {2}, Files(0, 1)},
        {"append, a new drop", 1, W::ReplaceEntry, {2, 3}, Files(100, 1)},
    };
    for (const auto& c : cases) {
        DroppedFileList list(c.capacity, c.rule);
        int from = 0;
        for (const int n : c.drops) {
            list.Add(Files(from, n));
            // Each drop starts 100 names higher, so a path shows which drop it came from. With
            // capacity 10 and drops {4, 9}, f0 to f3 are kept, then f100 to f105 fill the six free
            // places.
            from += 100;
        }
        EXPECT_EQ(list.Paths(), c.expected) << c.window;
    }
}

TEST(DroppedFileList, DeletingSelectedEntriesMovesTheLaterOnesUp) {
    DroppedFileList list(10);
    list.Add(Files(0, 4));
    list.DeleteSelected({false, true, false, true});
    EXPECT_EQ(list.Paths(), (std::vector<std::string>{"/d/f0.pdb", "/d/f2.pdb"}));
    list.Add({});
    EXPECT_EQ(list.Count(), 2u);
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
}  // namespace vexel
