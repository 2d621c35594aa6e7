/*
 * Counts the electrons of each fragment and reports those that do not fit a closed shell with
 * their charge. CountFragmentElectrons must run first, because CheckElectronParity reads its
 * counts back from the text list by fragment position.
 */
#include "fmo/ElectronCheck.h"

#include <cstdlib>
#include <string>
#include <unordered_set>

#include "model/Elements.h"

namespace vexel {

void CountFragmentElectrons(const FmoFragmentation& f, TStringList& FragElectrons) {
    FragElectrons.Clear();
    // Sets, so an atom listed at several cut ends adds one electron only.
    std::unordered_set<std::string> cutEnds, initial;
    for (const TStringList* l : {&f.fmo.List_A, &f.fmo.List_B})
        for (const std::string& e : l->Lines()) cutEnds.insert(e);
    for (const TStringList* l : {&f.fmo.List_InitA, &f.fmo.List_InitB})
        for (const std::string& e : l->Lines()) initial.insert(e);
    const Molecule& mol = f.mol;
    for (const std::vector<int32_t>& members : mol.FMO_Frag) {
        long long electrons = 0;
        for (int32_t s : members) {
            const auto i = static_cast<size_t>(s - 1);
            // Members are 1-based atom numbers; one outside the symbol list adds no atomic number.
            if (s >= 1 && i < mol.AtomSymbol.size()) electrons += AtomNameToAtomicNumber(mol.AtomSymbol[i]);
            const std::string text = std::to_string(s);
            // An end that is also in an initial list gets no extra electron.
            if (cutEnds.count(text) != 0 && initial.count(text) == 0) ++electrons;
        }
        FragElectrons.Add(std::to_string(electrons));
    }
}

bool CheckElectronParity(const FmoFragmentation& f, const TStringList& FragElectrons, Log& log) {
    log.Add("");
    bool reported = false;
    const int count = UsableFragmentCount(f);
    for (int i = 0; i < count && i < FragElectrons.Count(); ++i) {
        const long long electrons = std::atoll(FragElectrons[i].c_str());
        // A fragment without a charge entry counts as neutral.
        const long long charge =
            static_cast<size_t>(i) < f.fmo.FMO_Charge.size() ? f.fmo.FMO_Charge[static_cast<size_t>(i)] : 0;
        const long long d = electrons - charge;
        // Ten electrons with charge 1 leave 9, which is reported; zero, as for an empty uncharged
        // slot, passes.
        if (d > 0 && d % 2 == 1) {
            log.Add("Fragment  #" + std::to_string(i + 1) + "  :  [ " + std::to_string(electrons) +
                    " Electrons ] Charge=" + std::to_string(charge) + " Multiplicity=1");
            reported = true;
        }
    }
    if (reported) {
        log.Add("### There is discrepancy between Electrons and Charge. ###");
        log.Add("");
    }
    log.Add("Find Group Member and Charge in Each Fragment : Done");
    return !reported;
}

}  // namespace vexel
