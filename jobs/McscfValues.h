#pragma once
// The choices of the MCSCF window that the GAMESS input writer copies into the MCSCF and
// MRMP2 groups. The window's Apply sets them; they keep their values until the next Apply.
#include <string>

#include "platform/StringList.h"

namespace vexel {

struct McscfValues {
    std::string McscfCistep;     // "GUGA" ($DRT) or "ALDET" ($DET)
    std::string McscfConverger;  // "FOCAS", "SOSCF", "FULLNR" or "QUAD"
    std::string McscfFcore;
    std::string DrtNmcc, DrtNdoc, DrtNval, DrtNaos, DrtNalp;
    std::string DrtCiType;  // "FORS", "FOCI", "SOCI", or an excitation level
    std::string DetNcore, DetNact, DetNels;
    std::string McscfNstate, McscfIroot, McscfIstsym;
    std::string McqdptIstsym, McqdptNmofzc, McqdptNmodoc, McqdptNmoact;
    TStringList WstateList;  // state weights, one per entry
    bool McscfMrmp2 = false;
};

}  // namespace vexel
