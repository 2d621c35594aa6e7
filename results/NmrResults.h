#pragma once
// The isotropic GIAO shieldings of the carbons and hydrogens of the model, read by the GAMESS and
// Gaussian NMR readers, and the total spin-spin couplings of a Gaussian output; the NMR Data
// Viewer turns the shieldings into shifts and saves them with the H-H couplings.
#include <cstdint>
#include <vector>

#include "platform/StringList.h"

namespace vexel {

struct NmrResults {
    // Element k of a shielding list belongs to element k of its atom list (the atom number
    // printed beside it, 1-based).
    std::vector<double> NmrShieldC, NmrShieldH;  // ppm
    std::vector<int32_t> NmrAtomC, NmrAtomH;
    // [r][c], r >= c: J in Hz between atoms r + 1 and c + 1; 0 above the diagonal. MaxAtmNum
    // square, or empty when the last read gave no couplings.
    std::vector<std::vector<double>> NmrCouplingJ;
    // One line per H-H pair of NmrCouplingJ, as the viewer saves it.
    TStringList NMRCouplingList;
    bool NmrHasCoupling = false;  // the last Gaussian output held a J table after its shieldings
    // The references the viewer last took from its boxes (ppm).
    double NmrRefC = 0, NmrRefH = 0;

    // What a reader that replaces the model empties: nothing of the previous molecule may stand
    // beside the new one.
    void EmptyReadings() {
        NmrShieldC.clear();
        NmrShieldH.clear();
        NmrAtomC.clear();
        NmrAtomH.clear();
        std::vector<std::vector<double>>().swap(NmrCouplingJ);
        NMRCouplingList.Clear();
    }
    bool operator==(const NmrResults&) const = default;
};

}  // namespace vexel
