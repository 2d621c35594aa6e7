/*
 * Translates between the level table in memory and its ini text. LevelStemOf, Section and LevelKey
 * build each section and key name for both directions, so a saved value is found again at the next
 * read. ReadLevelTable hands DefaultLevel to the ini reader as the fallback for each row, and
 * SaveLevelTable makes its changes inside one WriteIniAtomically call. Rows count from 1 in keys
 * and defaults but from 0 in the stored arrays.
 */
#include "fmo/FmoLevelTable.h"

#include "platform/IniFile.h"
#include "platform/Text.h"
#include "settings/IniTransaction.h"

namespace vexel {

namespace {

// Indexed by LevelQuantity, so the order must follow the enum. These texts are also section names:
// changing one orphans the values already saved under it.
constexpr const char* kStem[kLevelQuantities] = {"Tot", "Ees", "Eex", "Ectmix", "Edisp", "Ebs", "Erc",
                                                 "Q",   "R",   "EEE", "dDV",    "DeltaQ", "Gsol"};
constexpr const char* kLevelSuffix[10] = {"5", "4", "3", "2", "1", "M1", "M2", "M3", "M4", "M5"};
constexpr double kEnergy[10] = {10, 8, 6, 4, 2, -2, -4, -6, -8, -10};
constexpr double kCharge[10] = {0.05, 0.04, 0.03, 0.02, 0.01, -0.01, -0.02, -0.03, -0.04, -0.05};

// The order in which the maps read the sections.
constexpr int kReadOrder[kLevelQuantities] = {kLvTot, kLvEes, kLvEex, kLvEctmix, kLvEdisp, kLvGsol, kLvEbs,
                                              kLvErc, kLvQ,   kLvR,   kLvEEE,    kLvdDV,   kLvDeltaQ};
// The order of the save; the three quantities no editor offers come last.
constexpr int kSaveOrder[kLevelQuantities] = {kLvTot, kLvEes, kLvEex, kLvEctmix, kLvEdisp, kLvQ,  kLvR,
                                              kLvEEE, kLvdDV, kLvDeltaQ, kLvGsol, kLvEbs,   kLvErc};

std::string Section(int q) { return LevelStemOf(q) + "_Levels"; }

const char* TopKey(LevelsFamily f) {
    return f == LevelsFamily::Pieda ? "Form126_Top" : f == LevelsFamily::Partition ? "Form161_Top" : "Form177_Top";
}
const char* LeftKey(LevelsFamily f) {
    return f == LevelsFamily::Pieda ? "Form126_Left" : f == LevelsFamily::Partition ? "Form161_Left" : "Form177_Left";
}

}  // namespace

std::string LevelStemOf(int quantity) {
    return quantity >= 0 && quantity < kLevelQuantities ? kStem[quantity] : "";
}

// R counts down by number while the others use the suffix table: row 4 is "R_7" for R but "Tot_2"
// for Tot. A row outside 1 to 10 gives an empty key.
std::string LevelKey(int quantity, int row) {
    if (row < 1 || row > 10) return std::string();
    if (quantity == kLvR) return "R_" + IntToStr(11 - row);
    return LevelStemOf(quantity) + "_" + kLevelSuffix[row - 1];
}

// Row 3 gives 8 for R, 0.03 for Q and DeltaQ, and 6 for the energies.
double DefaultLevel(int quantity, int row) {
    if (row < 1 || row > 10) return 0;
    if (quantity == kLvR) return 11 - row;
    if (quantity == kLvQ || quantity == kLvDeltaQ) return kCharge[row - 1];
    return kEnergy[row - 1];
}

void ReadLevelTable(const TIniFile& ini, LevelsFamily family, FmoLevelTable& t) {
    // References into the table, so only this family's position pair is overwritten; the other two
    // keep their values.
    int& top = family == LevelsFamily::Pieda ? t.Form126_Top : family == LevelsFamily::Partition ? t.Form161_Top : t.Form177_Top;
    int& left = family == LevelsFamily::Pieda ? t.Form126_Left : family == LevelsFamily::Partition ? t.Form161_Left : t.Form177_Left;
    top = ini.ReadInteger("Position", TopKey(family), 450);
    left = ini.ReadInteger("Position", LeftKey(family), 680);
    t.Comment_Levels = ini.ReadString("Comment", "Comment_Levels", "My predefined levels #1");
    for (int q : kReadOrder)
        for (int row = 1; row <= 10; ++row)
            t[q][static_cast<size_t>(row - 1)] = ini.ReadFloat(Section(q), LevelKey(q, row), DefaultLevel(q, row));
}

// The position comes from the parameters; the Form fields inside t are not written.
bool SaveLevelTable(TIniFile& ini, LevelsFamily family, int top, int left, const FmoLevelTable& t, Log& log) {
    return WriteIniAtomically(ini, "Saving FMO2DMap.ini", [&](TIniFile& f) {
        f.WriteInteger("Position", TopKey(family), top);
        f.WriteInteger("Position", LeftKey(family), left);
        WriteIniStringChecked(f, "Comment", "Comment_Levels", t.Comment_Levels, log);
        for (int q : kSaveOrder)
            for (int row = 1; row <= 10; ++row)
                f.WriteString(Section(q), LevelKey(q, row), FloatToStr(t[q][static_cast<size_t>(row - 1)]));
    }, log);
}

}  // namespace vexel
