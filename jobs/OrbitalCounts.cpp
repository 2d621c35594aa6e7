/*
 * Turns lists of element symbols into electron and orbital totals, and an electron total into the
 * number of the HOMO. The model's functions and those for the whole molecule each reduce their
 * source to a list of symbols, then run the same summing loop with a different count per element.
 * An element without a value travels as -1 from the lookup to that loop, which logs the symbol and
 * adds nothing. The charge is converted and subtracted last, so unknown symbols are already in the
 * log when a bad charge text throws.
 */
#include "jobs/OrbitalCounts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/Elements.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Negative, so it cannot be mistaken for a count: SumOver and the public functions test only the
// sign.
constexpr int kNo = -1;  // the table does not cover the element

// Valence electrons of the SBKJC effective core potentials, by atomic number (index 0 unused).
constexpr std::array<int, 87> kSbkjc = {
    kNo,
    1, 2,                                                               // H, He
    1, 2, 3, 4, 5, 6, 7, 8,                                             // Li - Ne
    1, 2, 3, 4, 5, 6, 7, 8,                                             // Na - Ar
    1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 4, 5, 6, 7, 8,    // K - Kr
    1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 4, 5, 6, 7, 8,    // Rb - Xe
    1, 2, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,   // Cs - Lu
    12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 4, 5, 6, 7, 8,              // Hf - Rn
};

// Valence electrons of the HW effective core potentials; the second period keeps every electron.
constexpr std::array<int, 87> kHw = {
    kNo,
    1, 2,                                                                              // H, He
    3, 4, 5, 6, 7, 8, 9, 10,                                                           // Li - Ne
    1, 2, 3, 4, 5, 6, 7, 8,                                                            // Na - Ar
    1, 2, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, 12, 3, 4, 5, 6, 7, 8,           // K - Kr
    1, 2, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, 12, 3, 4, 5, 6, 7, 8,           // Rb - Xe
    kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo,    // Cs - Gd
    kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo,    // Tb - Rn
};

// 86 is the last index of both tables. The check must come before they are indexed, since a
// negative z cast to size_t would become a huge index.
bool InElementRange(int z) { return z >= 1 && z <= 86; }

// The range check holds for all three tables, so element 87 has no value even where every electron
// counts. Iron (26) gives 16 with SBKJC, kNo with HW and 26 with AllElectrons.
int TableValue(int z, ElectronTable table) {
    if (!InElementRange(z)) return kNo;
    switch (table) {
        case ElectronTable::SBKJC: return kSbkjc[static_cast<size_t>(z)];
        case ElectronTable::HW: return kHw[static_cast<size_t>(z)];
        case ElectronTable::AllElectrons: break;
    }
    return z;
}

// The sum over the symbols of an atom's count, logging every symbol that gives nothing.
template <class Symbols, class Count>
int32_t SumOver(const Symbols& symbols, Count count, Log& log) {
    int32_t sum = 0;
    for (const std::string& symbol : symbols) {
        // Both counters answer kNo for a number outside 1-86, so an unknown symbol needs no test
        // of its own here.
        const int n = count(AtomNameToAtomicNumber(symbol));
        if (n < 0) {
            log.Add(UnrecognizedAtomLine(symbol));
            continue;
        }
        sum += n;
    }
    return sum;
}

int32_t ElectronSum(const std::vector<std::string>& symbols, std::string_view gbasis, Log& log) {
    const ElectronTable table = ElectronTableFor(gbasis);
    return SumOver(symbols, [table](int z) { return TableValue(z, table); }, log);
}

int32_t OrbitalSum(const std::vector<std::string>& symbols, Log& log) {
    // ElementOrbitals gives 0 outside its range, which would pass as a valid count. The check
    // turns it into kNo so that the symbol is logged.
    return SumOver(symbols, [](int z) { return InElementRange(z) ? ElementOrbitals(z) : kNo; }, log);
}

std::vector<std::string> ModelSymbols(const Molecule& mol) {
    // A negative MaxAtmNum is raised to 0 before the cast, which would otherwise make it huge; the
    // vector's size then limits the copy.
    const size_t n = std::min(static_cast<size_t>(std::max(mol.MaxAtmNum, 0)), mol.AtomSymbol.size());
    return std::vector<std::string>(mol.AtomSymbol.begin(), mol.AtomSymbol.begin() + static_cast<ptrdiff_t>(n));
}

std::vector<std::string> WholeSymbols(const TStringList& wholeAtoms) {
    std::vector<std::string> symbols;
    symbols.reserve(static_cast<size_t>(wholeAtoms.Count()));
    for (const std::string& line : wholeAtoms) symbols.push_back(Trim(Copy(line, 1, 3)));
    return symbols;
}

}  // namespace

// The match is exact, upper case included: "hw" counts every electron.
ElectronTable ElectronTableFor(std::string_view gbasis) {
    if (gbasis == "SBKJC") return ElectronTable::SBKJC;
    if (gbasis == "HW") return ElectronTable::HW;
    return ElectronTable::AllElectrons;
}

// No table holds a 0 for a covered element, so a 0 from here means the element is not covered.
int ElementElectrons(int z, ElectronTable table) {
    const int n = TableValue(z, table);
    return n < 0 ? 0 : n;
}

bool ElementCovered(int z, ElectronTable table) { return TableValue(z, table) >= 0; }

// Each step adds the s, p, d and f orbitals filled in that period, for example 1 + 7 + 5 + 3 = 16
// from Xe to the sixth period, 27 + 16 = 43. All elements of a period count alike.
int ElementOrbitals(int z) {
    if (z < 1 || z > 86) return 0;
    if (z <= 2) return 1;
    if (z <= 10) return 5;
    if (z <= 18) return 9;
    if (z <= 36) return 18;
    if (z <= 54) return 27;
    return 43;
}

// Ten electrons fill 5 orbitals; nine give 4 + 1 = 5, the last one singly occupied.
int32_t HomoFromElectrons(int32_t n) { return n / 2 + (n % 2 == 1 ? 1 : 0); }

std::string UnrecognizedAtomLine(std::string_view symbol) {
    return "*** Unrecognizable atom name [" + std::string(symbol) + "] was found! ***";
}

int32_t FindNumElec(const Molecule& mol, const Settings& settings, Log& log) {
    const int32_t sum = ElectronSum(ModelSymbols(mol), settings.gbasis, log);
    return sum - StrToInt(settings.icharg);
}

int32_t FindNumMO(const Molecule& mol, const MenuState& menu, Log& log) {
    const int32_t n = OrbitalSum(ModelSymbols(mol), log);
    if (menu.Verbose1.Checked) log.Add("Number of MO : " + IntToStr(n));
    return n;
}

// Counts the electrons anew, so a caller that also uses FindNumElec gets each unknown symbol
// logged twice.
int32_t FindHOMO(const Molecule& mol, const Settings& settings, Log& log) {
    return HomoFromElectrons(FindNumElec(mol, settings, log));
}

// The basis still comes from the stored settings; only the charge is the caller's text, and
// settings.icharg is not read.
int32_t FindWholeNumElec(const TStringList& wholeAtoms, const Settings& settings, std::string_view chargeText,
                         Log& log) {
    const int32_t sum = ElectronSum(WholeSymbols(wholeAtoms), settings.gbasis, log);
    return sum - StrToInt(chargeText);
}

int32_t FindWholeNumMO(const TStringList& wholeAtoms, Log& log) { return OrbitalSum(WholeSymbols(wholeAtoms), log); }

int32_t FindWholeHOMO(const TStringList& wholeAtoms, const Settings& settings, std::string_view chargeText, Log& log) {
    return HomoFromElectrons(FindWholeNumElec(wholeAtoms, settings, chargeText, log));
}

}  // namespace vexel
