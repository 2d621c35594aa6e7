#pragma once
// One row of a two-body table of an FMO output, by its layout: the fields of the pair (I, J)
// with the overflow values that a field of asterisks stands for.
#include <cstdint>
#include <string_view>

namespace vexel {

enum class PairTableLayout { CurrentPieda, OlderPieda, TwoBodyPlain, TwoBodyCorrelated };

// The unit a table prints EIJ-EI-EJ and dDIJ*VIJ in: kcal/mol in the decomposed layouts, hartree
// in the two-body ones (beside a total in kcal/mol). The values are kept as printed.
enum class PairEnergyUnit : uint8_t { KcalPerMol, Hartree };
inline constexpr double kHartreeToKcal = 627.51;

// kcal/mol per unit: 627.51 for hartree, 1 for kcal/mol.
double KcalPerUnit(PairEnergyUnit u);
// A kept EIJ-EI-EJ or dDIJ*VIJ in kcal/mol, kcalPerUnit from KcalPerUnit. The values a field of
// asterisks is kept as (-10000.0, -100000.0) stand for no number and are never multiplied.
double PairEnergyInKcal(double kept, double kcalPerUnit);

// What the table header said, and which layout generation applies.
struct PairTableKind {
    PairTableLayout Layout = PairTableLayout::CurrentPieda;
    bool CurrentGeneration = true;  // FMOVersion 4.2 and later
    bool Dispersion = false;        // the header names "Edisp" or "Erc+di"
    bool HasEbs = false, HasErc = false;
    bool Pieda() const { return Layout == PairTableLayout::CurrentPieda || Layout == PairTableLayout::OlderPieda; }
    PairEnergyUnit EnergyUnit() const { return Pieda() ? PairEnergyUnit::KcalPerMol : PairEnergyUnit::Hartree; }
};

struct PairRowValues {
    int32_t I = 0, J = 0, Z = 0;
    double R = 0, Q = 0, EEE = 0, dDV = 0, Tot = 0, Ees = 0, Eex = 0, Ectmix = 0, Edisp = 0, Ebs = 0, Erc = 0,
           Gsol = 0;
};

// The fields of the row after the pair's own columns (from Q on); the I, J, Z and R fields
// are read by ReadPairRow. Throws EConvertError for a field that is no number.
void ReadPairTerms(std::string_view line, const PairTableKind& kind, PairRowValues& v);

// Every field of the row, I, J, Z and R included.
void ReadPairRow(std::string_view line, const PairTableKind& kind, PairRowValues& v);

}  // namespace vexel
