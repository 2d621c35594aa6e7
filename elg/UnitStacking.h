#pragma once
// The units of "Make Model by Unit Stacking": the three stacking parts of a capped molecule, the
// atoms its caps stand on, the stores of Unit-1 .. Unit-4 that outlive the window, and the
// stacking order (arranged, randomised, saved and loaded).
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "model/Molecule.h"
#include "platform/StringList.h"

namespace vexel {

// U0 (the unit without the second half of its caps), UM (without every cap) and UL (without the
// first half), each in the unit's atom order.
struct UnitParts {
    std::vector<double> U0X, UMX, ULX, U0Y, UMY, ULY, U0Z, UMZ, ULZ;
    std::vector<std::string> U0AtmName, UMAtmName, ULAtmName;
};

// One set unit. Its caps count and the atoms they stand on belong to it, so a later unit set
// with another RemH (or Unit-1 set again) cannot shift its numbers.
struct UnitStore {
    UnitParts Parts;
    int32_t AtmNum = 0;  // N, caps included; 0 until the unit is set
    int RemH = 0;
    // bp: entry 2i the unit atom (1-based) under first-half cap i, 2i+1 under second-half cap i.
    std::vector<int32_t> BasePoints;
    bool Set() const { return AtmNum > 0; }
};

// The program's unit stores: Unit1Parts .. Unit4Parts with Unit1AtmNum .. Unit4AtmNum are
// Units[0] .. Units[3]; CurUnitParts / CurUnitAtmNum the unit set last.
struct UnitStackingStores {
    UnitParts CurUnitParts;
    int32_t CurUnitAtmNum = 0;
    UnitStore Units[4];
};

// The three parts of a unit of names.size() atoms whose last remH atoms are its caps.
UnitParts MakeUnitParts(const std::vector<std::string>& names, const std::vector<double>& x,
                        const std::vector<double>& y, const std::vector<double>& z, int remH);

// What SetUnit made of the loaded model.
struct SetUnitResult {
    std::string Refusal;  // not empty: nothing was made (no model, too few atoms, a cap without bond)
    bool UnitIsOK = true;  // the last RemH atoms are all "H"
    std::vector<std::string> CapCheckLines;  // the three Worksheet lines of a failed cap check
    UnitStore Unit;
};

// The parts, the cap check and the base points of the model as a unit with RemH caps.
SetUnitResult SetUnit(const Molecule& mol, int remH);

// The warning of a failed cap check.
std::string CapCheckWarning(int remH);

// The base-point lines of a verbose Set Unit-n (row u = n - 1); none for RemH 0.
std::vector<std::string> BasePointLines(int row, const std::vector<int32_t>& bp);

// The plain coordinate lines ("%3s%17.10f%17.10f%17.10f") of a part.
std::string PartListText(const std::vector<std::string>& names, const std::vector<double>& x,
                         const std::vector<double>& y, const std::vector<double>& z);

// ---- Stacking order ----

// The unit counts "Arrange in Order" cycles over and "Randomize" draws from.
int UnitsInUse(bool u2, bool u3, bool u4);
// Row r (1-based) of numStack rows gets ((r - 1) mod numUnit) + 1.
std::vector<std::string> ArrangedOrder(int numStack, int numUnit);
// Column 0: "U0", "UM1", "UM2", ..., "UL".
std::vector<std::string> PartLabels(int numStack);
// numStack independent uniform draws of 1 .. units.
std::vector<std::string> RandomOrder(int numStack, int units, std::mt19937& generator);

// The unit number of a grid cell, or the refusal that names its row (1-based): no integer,
// outside 1-4, or a unit never set.
std::optional<int> OrderCellUnit(const std::string& cell, int row, const UnitStackingStores& stores,
                                 std::string& refusal);

// The order file: header with the version, the cells unchanged, "[End of Definition]".
std::string OrderFileText(const std::string& version, const std::vector<std::string>& cells);
// The entries between the header and the first end line; nullopt when either is missing.
std::optional<std::vector<std::string>> ReadOrderFile(const TStringList& lines);

}  // namespace vexel
