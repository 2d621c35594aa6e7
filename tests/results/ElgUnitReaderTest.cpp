// The unit table of elongation-method outputs.
#include "platform/Paths.h"
#include "platform/Exceptions.h"
#include "results/ElgUnitReader.h"
#include "tests/results/ResultsWorld.h"

namespace vexel::test {
namespace {

// Builds a line in fixed columns: UNIT ends in column 17, then come two six-wide numbers. The last
// atom is written negative, as the end of a range, so UnitLine(13, 20) ends in "    13   -20".
std::string UnitLine(int first, int last) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%17s%6d%6d", "UNIT", first, -last);
    return buf;
}

class ElgUnitReader : public InOwnFolder {
protected:
    // Replaces the output text but keeps units, so a second call shows what the parser leaves of
    // earlier results.
    void Parse(const std::vector<std::string>& lines) {
        w.results.gamess.GamessOutLines.Clear();
        for (const auto& l : lines) w.results.gamess.GamessOutLines.Add(l);
        ResultsContext rc = w.Rc();
        ParseGamessOutput4ELGUnit(rc, units);
    }
    ResultsWorld w;
    ElgUnits units;
};

// Atoms count from 1 in the output and from 0 in the list, so 13 to 20 become 12 to 19.
TEST_F(ElgUnitReader, EveryUnitLineUpToTheFirstEmptyLineGivesItsAtomIndices) {
    w.mol.MaxAtmNum = 20;
    units.LocalDosOpen = true;
    Parse({" header", " TOTAL UNITS: (# OF ATOMS)", UnitLine(1, 12), UnitLine(13, 20), "", UnitLine(1, 2)});
    EXPECT_EQ(units.ElgUnitCount, 2);
    ASSERT_EQ(units.ElgUnitList.size(), 2u);
    EXPECT_EQ(units.ElgUnitList[0].size(), 12u);
    EXPECT_EQ(units.ElgUnitList[0].front(), 0);
    EXPECT_EQ(units.ElgUnitList[0].back(), 11);
    EXPECT_EQ(units.ElgUnitList[1], (std::vector<int>{12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_TRUE(units.SumOfUnitsEnabled);
    TStringList list;
    list.LoadFromFile("ELGUnit_List.txt");
    // Each unit's indices are followed by one extra line, so entry 12 is the separator after the
    // first twelve.
    EXPECT_EQ(list.Count(), 12 + 1 + 8 + 1);
    EXPECT_EQ(list[12], "******");
}

TEST_F(ElgUnitReader, AHeadingOnTheLastLineGivesNoUnitsAndAnOtherOutputKeepsTheOldOnes) {
    Parse({" TOTAL UNITS: (# OF ATOMS)"});
    EXPECT_EQ(units.ElgUnitCount, 0);
    EXPECT_TRUE(FileExists("ELGUnit.txt"));
    // Planted values that an output without the heading must leave alone.
    units.ElgUnitCount = 3;
    units.ElgUnitList.assign(3, {0});
    Parse({" an ordinary output"});
    EXPECT_EQ(units.ElgUnitCount, 3);
    EXPECT_TRUE(w.mol.PdbBuffer.Empty());
}

TEST_F(ElgUnitReader, ARangeBeyondTheModelIsLeftEmptyAndANonNumberIsAConversionError) {
    w.mol.MaxAtmNum = 10;
    Parse({" TOTAL UNITS: (# OF ATOMS)", UnitLine(1, 99999)});
    EXPECT_TRUE(units.ElgUnitList[0].empty());
    EXPECT_EQ(w.log.Entries().back(), "Warning : ELG unit 1 names atom 99999, beyond the model's 10 atoms; the unit is left empty.");
    ResultsContext rc = w.Rc();
    // The letters stand where the two numbers belong, so the conversion itself fails.
    w.results.gamess.GamessOutLines.SetText(" TOTAL UNITS: (# OF ATOMS)\n                    x     y\n");
    EXPECT_THROW(ParseGamessOutput4ELGUnit(rc, units), EConvertError);
}

}  // namespace
}  // namespace vexel::test
