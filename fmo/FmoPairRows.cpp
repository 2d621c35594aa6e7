/*
 * Cuts one printed row of a two-body table into numbers by fixed, 1-based, inclusive columns.
 * ReadPairRow takes the pair's own columns and passes the same line on to ReadPairTerms, which
 * picks the column set from the table kind. The kind must therefore be complete before the first
 * row is read.
 */
#include "fmo/FmoPairRows.h"

#include "fmo/FmoOutputFields.h"

namespace vexel {

using namespace fmofield;

double KcalPerUnit(PairEnergyUnit u) { return u == PairEnergyUnit::Hartree ? kHartreeToKcal : 1.0; }

double PairEnergyInKcal(double kept, double kcalPerUnit) {
    // Exact comparison is enough here, because such a field is stored from the same literal and
    // not computed. An ordinary 0.01 hartree becomes 6.2751.
    if (kept == -10000.0 || kept == -100000.0) return kept;
    return kept * kcalPerUnit;
}

// Writes only the fields its layout prints and leaves the rest as they were, so v should come in
// freshly initialised.
void ReadPairTerms(std::string_view l, const PairTableKind& k, PairRowValues& v) {
    v.Q = NumberAt(l, 24, 31);
    switch (k.Layout) {
        case PairTableLayout::CurrentPieda: {
            v.EEE = Sentinel(l, 32, 41, 10, -10000.0);
            v.dDV = NumberAt(l, 42, 50);
            v.Tot = Sentinel(l, 51, 60, 10, -100000.0);
            v.Ees = Sentinel(l, 61, 70, 10, -100000.0);
            v.Eex = Sentinel(l, 71, 79, 9, -10000.0);
            v.Ectmix = Sentinel(l, 80, 88, 9, -10000.0);
            // An Ebs or Erc column takes 89-97 and pushes the later ones right by nine: Edisp
            // moves to 98-106 and Gsol to 107-115.
            const bool extra = k.HasEbs || k.HasErc;
            if (k.Dispersion) v.Edisp = extra ? Sentinel(l, 98, 106, 9, -10000.0) : Sentinel(l, 89, 97, 9, -10000.0);
            if (k.HasEbs) v.Ebs = Optional(l, 89, 97, 9);
            if (k.HasErc) v.Erc = Optional(l, 89, 97, 9);
            v.Gsol = extra ? Optional(l, 107, 115, 9) : Optional(l, 98, 106, 9);
            break;
        }
        case PairTableLayout::OlderPieda:
            v.EEE = Sentinel(l, 32, 40, 9, -1000.0);
            v.dDV = NumberAt(l, 41, 49);
            v.Tot = Sentinel(l, 50, 58, 9, -10000.0);
            v.Ees = Sentinel(l, 59, 67, 9, -10000.0);
            v.Eex = Sentinel(l, 68, 76, 9, -10000.0);
            v.Ectmix = Sentinel(l, 77, 85, 9, -10000.0);
            if (k.Dispersion) v.Edisp = Sentinel(l, 86, 94, 9, -10000.0);
            break;
        case PairTableLayout::TwoBodyPlain:
            v.EEE = Sentinel(l, 49, 61, 13, -100000.0);
            v.dDV = NumberAt(l, 62, 73);
            // The current generation prints Gsol at 74-82, ahead of the total, which moves to
            // 83-91.
            if (k.CurrentGeneration) {
                v.Tot = Sentinel(l, 83, 91, 9, -100000.0);
                v.Gsol = Optional(l, 74, 82, 9);
            } else {
                v.Tot = Sentinel(l, 74, 82, 9, -100000.0);
            }
            break;
        case PairTableLayout::TwoBodyCorrelated:
            v.EEE = Sentinel(l, 66, 78, 13, -100000.0);
            v.dDV = NumberAt(l, 92, 103);
            if (k.CurrentGeneration) {
                v.Tot = Sentinel(l, 113, 121, 9, -100000.0);
                v.Gsol = Optional(l, 104, 112, 9);
            } else {
                v.Tot = Sentinel(l, 104, 112, 9, -100000.0);
            }
            break;
    }
}

void ReadPairRow(std::string_view l, const PairTableKind& k, PairRowValues& v) {
    v.I = IntegerAt(l, 1, 5);
    v.J = IntegerAt(l, 6, 10);
    v.Z = IntegerAt(l, 14, 16);
    v.R = NumberAt(l, 17, 23);
    if (v.R == -1.0) v.R = 1.0;
    ReadPairTerms(l, k, v);
}

}  // namespace vexel
