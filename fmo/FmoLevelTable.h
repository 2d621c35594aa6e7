#pragma once
// The predefined colour levels of the FMO 2-D maps (LevelTable; the name is taken by the orbital
// level diagrams' table in results/): ten band limits for each of thirteen
// quantities, one table for the whole program, kept in "FMO2DMap.ini". Every map reads the
// whole table when it is created; the levels editors change it and write it back.
#include <array>
#include <string>

namespace vexel {

class Log;
class TIniFile;

// The quantities in the table's own order.
enum LevelQuantity { kLvTot, kLvEes, kLvEex, kLvEctmix, kLvEdisp, kLvEbs, kLvErc, kLvQ, kLvR, kLvEEE, kLvdDV,
                     kLvDeltaQ, kLvGsol, kLevelQuantities };

// The editors whose window positions the file keeps beside the table.
enum class LevelsFamily { Pieda, Partition, Fluctuation };

struct FmoLevelTable {
    // Levels 5, 4, 3, 2, 1, M1 .. M5 of each quantity (R: R_10 .. R_1), as row 1 .. 10 of an
    // editor shows them.
    std::array<std::array<double, 10>, kLevelQuantities> Levels{};
    std::string Comment_Levels;
    int Form126_Top = 0, Form126_Left = 0, Form161_Top = 0, Form161_Left = 0, Form177_Top = 0, Form177_Left = 0;
    // Set while a Set<Q>LevelValues fills an editor, so that its slider rule writes nothing back.
    bool LevelsUpdating = false;

    std::array<double, 10>& operator[](int q) { return Levels[static_cast<size_t>(q)]; }
    const std::array<double, 10>& operator[](int q) const { return Levels[static_cast<size_t>(q)]; }
};

// The key stem of a quantity ("Tot", "Ectmix", "DeltaQ", ...) and the key of its row 1 .. 10
// ("Tot_5", "Tot_M1", "R_10").
std::string LevelStemOf(int quantity);
std::string LevelKey(int quantity, int row);
// The built-in level of a quantity's row.
double DefaultLevel(int quantity, int row);

// What a map reads at its creation: the position pair of its own family's editor, the comment
// and all 130 levels; a missing key, or one that is no number, takes its default.
void ReadLevelTable(const TIniFile& ini, LevelsFamily family, FmoLevelTable& t);

// "Save As FMO2DMap.ini": the editor's position under its family's keys, the comment and every
// quantity, in one write (the three that no editor offers go back as they were read). False,
// logged, when the file cannot be written; the file then stays as it was.
bool SaveLevelTable(TIniFile& ini, LevelsFamily family, int top, int left, const FmoLevelTable& t, Log& log);

}  // namespace vexel
