// The fragment builder of a definition run, its layers, active fragments and $FMO value lines,
// and the warning about cut bonds inside one fragment.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "fmo/ElectronCheck.h"
#include "fmo/FragmentDefinition.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// The text is cut to 31 characters by the buffer, far more than any int needs in the "%3d" and
// "%5d" fields used here. A wider value makes its field longer: 1234 in "%3d" comes out as four
// characters.
std::string Fmt(const char* format, int v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// "%5s": right-aligned in five characters, a longer text whole.
std::string Right5(const std::string& v) { return v.size() >= 5 ? v : std::string(5 - v.size(), ' ') + v; }

template <class T, class F>
std::vector<std::string> Formatted(const std::vector<T>& values, F format) {
    std::vector<std::string> out;
    out.reserve(values.size());
    for (const T& v : values) out.push_back(format(v));
    return out;
}

}  // namespace

// A preset list from a definition file replaces the default only when it has exactly one entry per
// fragment. With count 3, a preFMO_FragLayer of two entries is ignored as a whole and the layers
// stay 1, 1, 1. A negative count is taken as 0 and empties the lists.
void SetFragmentDefaults(FmoState& fmo, int count) {
    const auto n = static_cast<size_t>(std::max(count, 0));
    fmo.FMO_Subsystem.assign(n, 1);
    fmo.FMO_FragLayer.assign(n, 1);
    if (fmo.preFMO_FragLayer.size() == n) fmo.FMO_FragLayer = fmo.preFMO_FragLayer;
    fmo.FMO_ActiveFrag.assign(n, 0);
    if (fmo.preFMO_ActiveFrag.size() == n) fmo.FMO_ActiveFrag = fmo.preFMO_ActiveFrag;
    // The numbers are rebuilt from the final flags, so they have to come after the take-over
    // above. Flags 0, 1, 1 give "2" and "3".
    fmo.FMO_ActiveFragNum.clear();
    for (size_t i = 0; i < n; ++i)
        if (fmo.FMO_ActiveFrag[i] == 1) fmo.FMO_ActiveFragNum.push_back(std::to_string(i + 1));
}

// Three values "  1", "  2", "  3" with perLine 2 and "," give the lines "  1,  2," and "  3". No
// values give no lines, and a perLine below 1 counts as 1.
std::vector<std::string> ValueLines(const std::vector<std::string>& formatted, int perLine, const std::string& sep) {
    std::vector<std::string> lines;
    const size_t k = static_cast<size_t>(std::max(perLine, 1));
    for (size_t i = 0; i < formatted.size(); ++i) {
        if (i % k == 0) lines.emplace_back();
        lines.back() += formatted[i] + sep;
    }
    // Each earlier line keeps its closing separator, because the value list goes on in the next
    // line; the last value of all loses its own. The minimum keeps the new size from going below
    // zero.
    if (!lines.empty()) lines.back().resize(lines.back().size() - std::min(sep.size(), lines.back().size()));
    return lines;
}

// The result has one entry for each atom up to MaxAtmNum. The slots read are limited by both
// NumFrag and the size of FMO_Frag, since either may be the smaller one, and serials outside the
// molecule are skipped.
std::vector<int> FragmentIndexOfAtoms(const FmoFragmentation& f) {
    const int32_t n = std::max(f.mol.MaxAtmNum, 0);
    std::vector<int> index(static_cast<size_t>(n), 0);
    const int count = std::min(std::max(f.session.NumFrag, 0), static_cast<int>(f.mol.FMO_Frag.size()));
    for (int i = count - 1; i >= 0; --i)  // the first fragment that holds an atom wins
        for (int32_t s : f.mol.FMO_Frag[static_cast<size_t>(i)])
            if (s >= 1 && s <= n) index[static_cast<size_t>(s - 1)] = i + 1;
    return index;
}

// The texts are taken from the current FMO_ lists, so charges, names, layers and active numbers
// must be final before the call.
void BuildFmoValueLines(FmoFragmentation& f, bool subsystems) {
    FmoState& fmo = f.fmo;
    auto d3 = [](int32_t v) { return Fmt("%3d", v); };
    fmo.FMO_IchargStr = ValueLines(Formatted(fmo.FMO_Charge, d3), 10, ",");
    if (subsystems) fmo.FMO_MolfrgStr = ValueLines(Formatted(fmo.FMO_Subsystem, d3), 10, ",");
    fmo.FMO_FrgnamStr = ValueLines(fmo.FMO_FragName, 5, ", ");
    fmo.FMO_LayerStr = ValueLines(Formatted(fmo.FMO_FragLayer, d3), 10, ",");
    if (fmo.FMO_ActiveFragNum.empty()) return;
    BuildActiveFragmentLines(f);
}

// FMO_ActiveFragNum gives the fragment line and FMO_ActiveFrag decides about the atoms, so the two
// must agree when this is called. The atom index is made afresh from FMO_Frag first, and the
// active atoms come out in ascending order.
void BuildActiveFragmentLines(FmoFragmentation& f) {
    FmoState& fmo = f.fmo;
    fmo.FMO_IactfgStr =
        ValueLines(Formatted(fmo.FMO_ActiveFragNum, Right5), 10, ",");
    f.session.AtomFragIndex = FragmentIndexOfAtoms(f);
    fmo.FMO_ActiveAtom.clear();
    const std::vector<int>& index = f.session.AtomFragIndex;
    for (size_t a = 0; a < index.size(); ++a) {
        const int frag = index[a];
        // Index 0 means an atom in no fragment, and the flag list may be shorter than the highest
        // fragment number; both are skipped before the flag is read.
        if (frag >= 1 && static_cast<size_t>(frag) <= fmo.FMO_ActiveFrag.size() &&
            fmo.FMO_ActiveFrag[static_cast<size_t>(frag - 1)] == 1)
            fmo.FMO_ActiveAtom.push_back(static_cast<int32_t>(a + 1));
    }
    fmo.FMO_IactatStr = ValueLines(Formatted(fmo.FMO_ActiveAtom, [](int32_t v) { return Fmt("%5d", v); }), 5, ",");
}

// The steps build on each other: the members fix the number of fragments, the lists are sized to
// it, names and charges are worked out for each slot, and the value lines are formatted from the
// results. The electron counting and the parity check come last, when the charges are settled.
void DefineFMOFragment(FmoFragmentation& f, FragmentationLists& work, DomainSearch& d, const DomainSearchEnv& env) {
    FmoState& fmo = f.fmo;
    Log& log = env.log;
    // 1, 2.
    const int count = FindFragmentMembers(f, work, d, env);
    const FmoVersionTraits& version = FmoVersionRow(work.Generation);
    // An elongation run goes without subsystem texts even when its version row has them.
    const bool subsystems = !work.Elongation && version.Subsystems;
    MakeIndatTexts(f, env, subsystems, version.IndatRunsOfThree);
    // 3.
    const auto n = static_cast<size_t>(count);
    // The zeros and empty names set here are what remains when the charge estimate fails, because
    // the defaults are then not applied.
    fmo.FMO_Charge.assign(n, 0);
    fmo.FMO_Subsystem.assign(n, 0);
    fmo.FMO_FragName.assign(n, std::string());
    fmo.FMO_FragLayer.assign(n, 0);
    fmo.FMO_ActiveFrag.assign(n, 0);
    // 4.
    NameFragments(f, work, count, log);
    // 5. Charges, then the defaults, in one guarded block.
    work.FragElectrons.Clear();
    const PartnerTable t(f.mol);
    // A failed estimate shows a message with the fragment number but does not end the run: the
    // value lines, the sorting and the parity check still follow, with the charges stored so far.
    const int failed = EstimateFragmentCharges(f, work, t, count, log);
    if (failed != 0) {
        env.prompts.Message("Exception Occurred : Check Fragment #" + std::to_string(failed));
    } else {
        if (env.verbose) {
            work.Carboxylate_C.SaveToFile("Carboxylate_C.txt");
            work.Carboxylate_O.SaveToFile("Carboxylate_O.txt");
        }
        // Charges from a definition file replace the estimated ones after the estimate has run, so
        // the ionisable groups are logged in either case. A preset list of another length is
        // ignored.
        if (fmo.preFMO_Charge.size() == n) fmo.FMO_Charge = fmo.preFMO_Charge;
        SetFragmentDefaults(fmo, count);
    }
    // 6.
    if (env.verbose) {
        TStringList charges;
        for (int32_t q : fmo.FMO_Charge) charges.Add(std::to_string(q));
        charges.SaveToFile("FMO_Charge.txt");
    }
    log.Add("*** Charge in Each Fragment : Estimated");
    // 7.
    BuildFmoValueLines(f, subsystems);
    // 8.
    fmo.List_A.Sort();
    fmo.List_B.Sort();
    fmo.List_InitA.Sort();
    fmo.List_InitB.Sort();
    // The parity check takes the list handed to the counting, so this order has to stay.
    CountFragmentElectrons(f, work.FragElectrons);
    CheckElectronParity(f, work.FragElectrons, log);
}

// Two passes keep this cheap for large systems. The first collects the atoms named in FMOBND_List,
// the second walks the fragments once and notes the slots of those atoms alone; each line then
// compares two short sorted lists.
void CheckIntrafragment(const FmoFragmentation& f, Log& log) {
    const std::vector<std::vector<int32_t>>& slots = f.mol.FMO_Frag;
    // The slots of every atom named by a line, ascending.
    std::unordered_map<int32_t, std::vector<int>> slotsOf;
    struct Line {
        std::string bda, baa;
    };
    std::vector<Line> lines;
    // A text counts when it is the plain decimal form of a positive number: "12" gives 12, while
    // "012", "+12", "-3" and "12a" give 0 and their line is passed over later.
    auto exactSerial = [](const std::string& s) -> int32_t {
        const int32_t v = static_cast<int32_t>(std::atol(s.c_str()));
        return v >= 1 && std::to_string(v) == s ? v : 0;
    };
    for (const std::string& l : f.fmo.FMOBND_List.Lines()) {
        Line line{Trim(Copy(l, 1, 10)), Trim(Copy(l, 11, 21))};
        for (const std::string* s : {&line.bda, &line.baa})
            if (const int32_t v = exactSerial(*s)) slotsOf.emplace(v, std::vector<int>{});
        lines.push_back(std::move(line));
    }
    // The slots are visited in ascending order and a repeated slot is dropped by looking at the
    // last entry. So each list is sorted and free of duplicates, which the comparison below
    // depends on.
    for (size_t i = 0; i < slots.size(); ++i)
        for (int32_t s : slots[i])
            if (const auto it = slotsOf.find(s); it != slotsOf.end() && (it->second.empty() || it->second.back() != int(i)))
                it->second.push_back(static_cast<int>(i));
    bool reported = false;
    for (const Line& line : lines) {
        if (line.baa.empty()) continue;
        const int32_t a = exactSerial(line.bda), b = exactSerial(line.baa);
        if (a == 0 || b == 0) continue;
        const std::vector<int>& sa = slotsOf[a];
        const std::vector<int>& sb = slotsOf[b];
        int common = -1;
        // Both lists are walked together, moving on in the one with the smaller slot. With {1, 4}
        // and {2, 4} the walk passes 1, then 2, and stops at 4, reported as fragment #5. The
        // lowest shared slot is the one named.
        for (size_t i = 0, j = 0; i < sa.size() && j < sb.size() && common < 0;) {
            if (sa[i] == sb[j]) common = sa[i];
            else if (sa[i] < sb[j]) ++i;
            else ++j;
        }
        // No shared slot means the cut separates its two atoms, as it should. The heading waits
        // for the first line that fails this, so a run without one logs nothing.
        if (common < 0) continue;
        if (!reported) log.Add("### Warning ###");
        reported = true;
        log.Add("Invalid fractioning points are found in fragment #" + std::to_string(common + 1));
        log.Add("BDA: " + line.bda + " --- BAA: " + line.baa);
    }
    if (reported) log.Add("### Please undefin invalid BDA and BAA manually. ###");
}

}  // namespace vexel
