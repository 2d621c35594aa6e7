/*
 * Stores hand-set marks on atoms and cuts the serials 1 to MaxAtmNum into consecutive runs at
 * those marks. SetInitialPointMark fills IFP_Mark, which DefineDomain reads later; DefineDomain
 * first writes a flat list with "*****" separators, then splits that same list into DomList.
 */
#include "fmo/ManualDomains.h"

#include <algorithm>

#include "platform/Text.h"

namespace vexel {

bool SetInitialPointMark(Molecule& mol, const std::string& serialText, bool mark, Log& log) {
    int32_t s = 0;
    if (!TryStrToInt(Trim(serialText), s) || s < 1 || s > mol.MaxAtmNum) {
        log.Add("### Select an atom of the list for the initial fractioning point.");
        return false;
    }
    const auto i = static_cast<size_t>(s - 1);
    // IFP_Mark may be shorter than the atom count. The serial was checked against MaxAtmNum, so
    // after this growth index i exists.
    if (i >= mol.IFP_Mark.size()) mol.IFP_Mark.resize(static_cast<size_t>(mol.MaxAtmNum));
    mol.IFP_Mark[i] = mark ? "C" : "";
    return true;
}

int DefineDomain(const Molecule& mol, DomainSearch& d, Log& log) {
    const int32_t n = std::max<int32_t>(mol.MaxAtmNum, 0);
    auto marked = [&](int32_t s) {
        const auto i = static_cast<size_t>(s - 1);
        return i < mol.IFP_Mark.size() && !mol.IFP_Mark[i].empty();
    };
    // 1. Each marked atom closes its domain.
    d.TotalDom.Clear();
    int domains = 0;
    int32_t lastMarked = 0;
    for (int32_t s = 1; s <= n; ++s) {
        d.TotalDom.Add(std::to_string(s));
        if (marked(s)) {
            d.TotalDom.Add("*****");
            ++domains;
            lastMarked = s;
        }
    }
    // Atoms after the last mark would belong to no domain: they are closed as the last one.
    if (lastMarked < n) {
        // The closing separator keeps the count equal to the number of runs. With no mark
        // lastMarked is 0 and the run starts at atom 1; with no atoms nothing is added.
        d.TotalDom.Add("*****");
        ++domains;
        log.Add("### Atoms " + std::to_string(lastMarked + 1) + " - " + std::to_string(n) +
                " after the last initial fractioning point form the last domain.");
    }
    // 2.
    d.TotalDom.SaveToFile("TotalDom.txt");
    // 3.
    d.DomList.assign(static_cast<size_t>(domains), TStringList{});
    d.DomFPList.assign(static_cast<size_t>(domains), TStringList{});
    // 4.
    log.Add("NumDom : " + std::to_string(domains));
    // 5.
    size_t k = 0;
    // Five atoms with a mark on 2 give 1, 2, *****, 3, 4, 5, *****, so DomList[0] holds 1 and 2,
    // and DomList[1] holds 3 to 5.
    for (const std::string& line : d.TotalDom) {
        if (line == "*****") {
            ++k;
        } else if (k < d.DomList.size()) {
            d.DomList[k].Add(line);
        }
    }
    return domains;
}

}  // namespace vexel
