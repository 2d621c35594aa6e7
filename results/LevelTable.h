#pragma once
// The orbital energies of the two level diagrams, each filled only by its own window's readers,
// and the beta set's full energy and label lists (with their dummy entries) that the beta
// GAMESS reader keeps apart from the orbital set's MOEnergy and MOSymmetry.
#include <string>
#include <vector>

namespace vexel {

enum class LevelSpin { Alpha, Beta };

struct LevelTable {
    std::vector<double> AlphaLevelEnergy;  // hartree; ascending after a Gaussian load,
    std::vector<double> BetaLevelEnergy;   // in output order after a GAMESS load
    std::vector<double> BetaMOEnergy;
    std::vector<std::string> BetaMOSymmetry;

    std::vector<double>& Of(LevelSpin s) { return s == LevelSpin::Alpha ? AlphaLevelEnergy : BetaLevelEnergy; }
    const std::vector<double>& Of(LevelSpin s) const {
        return s == LevelSpin::Alpha ? AlphaLevelEnergy : BetaLevelEnergy;
    }
    bool operator==(const LevelTable&) const = default;
};

}  // namespace vexel
