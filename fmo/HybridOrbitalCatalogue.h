#pragma once
// The hybrid orbital sets of the FMO inputs: for every kind of bond detached atom (carbon or
// sulphur, standard cut or the amide C-N cut, basis set or DFTB parameter set) the orbitals of
// the atom into which its cut bond is divided, as the fixed text GAMESS reads in $FMOHYB or
// $FMOLMO: a header line (name, basis functions, hybrid orbitals) and the coefficient rows.
//
// Every name the writers choose is listed with its header line for each use; a set is only
// written from real values, so some names are listed without rows (HasValues false). A caller
// that chooses such a set writes nothing for it and tells the user to provide it.
#include <string>
#include <string_view>
#include <vector>

namespace vexel {

// Where a set is written: the low (or only) layer, the high layer of a two-layer run, or the
// larger basis set of auxiliary polarization; TwoBasis is the layout of the older levels (FMO 5.3
// and 5.4), where every layer's set is followed by its MINI set and every row holds five values.
// A name may have a different header per use, and "6-311G*" its own values for AP.
enum class HybridUse { Low, High, AP, TwoBasis };

struct HybridOrbitalSet {
    std::string_view Name;
    char Element = 'C';        // 'C' or 'S'
    int BasisFunctions = 0;    // coefficients per hybrid
    int Hybrids = 0;           // hybrid orbitals
    int PerRow = 5;            // coefficients on each row of a hybrid
    std::string_view Header;   // the header line for the use asked
    std::vector<std::string_view> Rows;  // empty when the catalogue holds no values
    bool HasValues() const { return !Rows.empty(); }
};

// The set of this name for this use, or nullptr when the name is not a set of that use.
const HybridOrbitalSet* FindHybridOrbitalSet(std::string_view name, HybridUse use);

// Every set name of the catalogue, in catalogue order, with whether its values are held.
struct HybridSetName {
    std::string_view Name;
    bool HasValues = false;
};
std::vector<HybridSetName> HybridOrbitalSetNames();

}  // namespace vexel
