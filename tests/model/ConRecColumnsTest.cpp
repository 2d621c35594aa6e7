#include <gtest/gtest.h>

#include "model/ConRecColumns.h"
#include "tests/model/PdbRoadFixture.h"

namespace vexel::test {
namespace {

// Two chains with a TER record between them: the dummy atom 3 has no column, so every later
// atom's column stands one place before its serial.
class ConRecColumns : public ::testing::Test {
protected:
    ModelWorld w;
    void SetUp() override {
        LoadPdbText(w, Lines({Atom(1, " N", "GLY", 'A', 1, 0, 0, 0), Atom(2, " CA", "GLY", 'A', 1, 1.45, 0, 0),
                              Ter(3, "GLY", 'A', 1), Atom(4, " N", "GLY", 'B', 2, 5, 0, 0),
                              Atom(5, " CA", "GLY", 'B', 2, 6.45, 0, 0), Atom(6, " C", "GLY", 'B', 2, 7.0, 1.4, 0),
                              Ter(7, "GLY", 'B', 2), Conect({1, 2}), Conect({2, 1}), Conect({4, 5}),
                              Conect({5, 4, 6}), Conect({6, 5})}));
        ASSERT_EQ(w.mol.MaxAtmNum, 7);
    }
};

TEST_F(ConRecColumns, FindTheAtomsOwnColumnNotTheOneAtItsPosition) {
    EXPECT_EQ(OwnConRecColumn(w.mol, 1), 0);
    EXPECT_EQ(OwnConRecColumn(w.mol, 3), -1);  // the dummy atom of the TER record
    EXPECT_EQ(OwnConRecColumn(w.mol, 5), 3);
    EXPECT_EQ(w.mol.ConRec[0][4], 6);          // the column at position 5 is atom 6's
    EXPECT_EQ(OwnPartners(w.mol, 5), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(OwnConRecEntry(w.mol, 5, 2), 6);
    EXPECT_EQ(OwnConRecEntry(w.mol, 3, 1), 0);
    for (int32_t bad : {0, -4, 8, 100000}) {
        EXPECT_EQ(OwnConRecColumn(w.mol, bad), -1) << bad;
        EXPECT_TRUE(OwnPartners(w.mol, bad).empty()) << bad;
    }
    EXPECT_EQ(OwnConRecEntry(w.mol, 5, 9), 0);
}

TEST_F(ConRecColumns, StayRightWhenAnEditChangesTheTableInPlace) {
    // Columns swapped and a new one given to the dummy atom, as an edit may do before its rebuild.
    for (auto& row : w.mol.ConRec) std::swap(row[0], row[1]);
    w.mol.ConRec[0][5] = 3;
    w.mol.ConRec[1][5] = 2;
    EXPECT_EQ(OwnConRecColumn(w.mol, 1), 1);
    EXPECT_EQ(OwnConRecColumn(w.mol, 2), 0);
    EXPECT_EQ(OwnPartners(w.mol, 3), (std::vector<int32_t>{2}));
}

}  // namespace
}  // namespace vexel::test
