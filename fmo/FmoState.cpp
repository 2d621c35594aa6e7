/*
 * Keeps the per-fragment arrays in step with the count in NumFrag, and derives or clears the
 * per-atom data that goes with them. A definition run leaves its count in NumFrag, and
 * CommitFragmentDefinition then fits the arrays to it. UsableFragmentCount and FragmentMembers
 * stay within FMO_Frag even while the count and the array disagree. Closing a panel resets the
 * session and picking flags together with the marks.
 */
#include "fmo/FmoState.h"

#include <algorithm>

#include "platform/Text.h"

namespace vexel {

namespace {

// Cuts an array to n entries, or completes it with the value of each missing index.
template <class T, class Fill>
void FitTo(std::vector<T>& a, size_t n, Fill fill) {
    // The size before each push is the index of the new entry, so three names fitted to five gain
    // "Frag4" and "Frag5".
    if (a.size() > n) a.resize(n);
    while (a.size() < n) a.push_back(fill(a.size()));
}

void EmptyEntries(std::vector<std::string>& marks) {
    for (std::string& m : marks) m.clear();
}

}  // namespace

int UsableFragmentCount(const FmoFragmentation& f) {
    const int n = std::max(0, f.session.NumFrag);
    return std::min(n, static_cast<int>(f.mol.FMO_Frag.size()));
}

void CommitFragmentDefinition(FmoFragmentation& f) {
    if (f.session.NumFrag < 0) f.session.NumFrag = 0;
    const size_t n = static_cast<size_t>(f.session.NumFrag);
    FmoState& s = f.fmo;
    FitTo(f.mol.FMO_Frag, n, [](size_t) { return std::vector<int32_t>{}; });
    FitTo(s.FMO_Charge, n, [](size_t) { return 0; });
    FitTo(s.FMO_FragName, n, [](size_t i) { return "Frag" + IntToStr(static_cast<int64_t>(i) + 1); });
    FitTo(s.FMO_FragLayer, n, [](size_t) { return 1; });
    FitTo(s.FMO_ActiveFrag, n, [](size_t) { return 0; });
    FitTo(s.FMO_Subsystem, n, [](size_t) { return 1; });
    FitTo(s.FMO_Indat, n, [](size_t) { return std::string(); });
}

// The reference points into FMO_Frag or at one shared empty vector, so it must not be held across
// a change of FMO_Frag.
const std::vector<int32_t>& FragmentMembers(const FmoFragmentation& f, int i) {
    static const std::vector<int32_t> none;
    if (i < 0 || i >= UsableFragmentCount(f)) return none;
    return f.mol.FMO_Frag[static_cast<size_t>(i)];
}

void RebuildAtomLayer(FmoFragmentation& f) {
    const int atoms = std::max(0, f.mol.MaxAtmNum);
    f.fmo.FMO_AtomLayer.assign(static_cast<size_t>(atoms), "1");
    const int frags = UsableFragmentCount(f);
    for (int i = 0; i < frags; ++i) {
        if (static_cast<size_t>(i) >= f.fmo.FMO_FragLayer.size() || f.fmo.FMO_FragLayer[static_cast<size_t>(i)] != 2)
            continue;
        // Serials count from 1: serial 5 marks entry 4.
        for (int32_t serial : f.mol.FMO_Frag[static_cast<size_t>(i)])
            if (serial >= 1 && serial <= atoms) f.fmo.FMO_AtomLayer[static_cast<size_t>(serial - 1)] = "2";
    }
}

void ClearFractioningMarks(Molecule& mol) {
    EmptyEntries(mol.FP_Mark);
    EmptyEntries(mol.IFP_Mark);
    EmptyEntries(mol.FP_Element);
}

void ClearFragmentationOnClose(FmoFragmentation& f) {
    ClearFractioningMarks(f.mol);
    f.fmo.List_InitA.Clear();
    f.fmo.List_InitB.Clear();
    f.fmo.List_A.Clear();
    f.fmo.List_B.Clear();
    f.session.NumFrag = 0;
    // Swapping with a temporary also gives up the storage, which clear() would keep.
    std::vector<std::vector<int32_t>>().swap(f.mol.FMO_Frag);
    f.FMOPanelOpen = false;
    f.session.RainbowFragment = false;
    f.FPPickAtoms = true;
    f.FPPickEnabled = false;
    f.fmo.FMOInputMade = false;
}

}  // namespace vexel
