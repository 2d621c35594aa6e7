/*
 * Scans an output once and files each line's index under every marker it holds, so later questions
 * are answered from short index lists instead of the text. Lines are visited top to bottom, which
 * leaves each list ascending without duplicates; the binary searches and the first and last
 * lookups depend on that order.
 */
#include "results/GaussianMarkers.h"

#include <algorithm>
#include <iterator>

#include "results/MarkerScan.h"

namespace vexel {

namespace {

// In the order of GX, without the prefix test of " Energy=", which is case-sensitive.
const MarkerSet& GaussianMarkerSet() {
    // A string's position here is its bit in the scan mask and its index in Lines, so a new marker
    // must enter GX at the same place, before EnergyPrefix.
    static const MarkerSet set({
        "Gaussian 03:",
        "Gaussian 98:",
        "Gaussian 09:",
        "Gaussian 16:",
        "Gaussian 94:",
        "Gaussian 90:",
        "Stationary point found",
        "Input orientation:",
        "Standard orientation:",
        "Z-Matrix orientation:",
        "Entering Link 1",
        "SCF Done:",
        "MCSCF converged",
        "ITN=",
        "EUMP2 =",
        "Cartesian Forces:",
        "Dipole moment",
        "Optimization completed",
        "Summary of the potential surface scan",
        "Scan the potential surface",
        "Summary of Optimized Potential Surface Scan",
        "on scan point",
        "Normal termination of Gaussian",
        "Proceeding to internal job step number",
        "NAtoms=",
    });
    return set;
}

}  // namespace

bool GaussianMarks::Has(int line, GX m) const {
    const std::vector<int>& v = Of(m);
    return std::binary_search(v.begin(), v.end(), line);
}

int GaussianMarks::First(GX m, int from) const {
    const std::vector<int>& v = Of(m);
    const auto it = std::lower_bound(v.begin(), v.end(), from);
    return it == v.end() ? -1 : *it;
}

int GaussianMarks::Last(GX m) const {
    const std::vector<int>& v = Of(m);
    return v.empty() ? -1 : v.back();
}

GaussianMarks MarkGaussianOutput(const TStringList& lines) {
    GaussianMarks marks;
    const MarkerSet& set = GaussianMarkerSet();
    const int scanned = static_cast<int>(GX::EnergyPrefix);
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& l = lines[i];
        if (l.compare(0, 8, " Energy=") == 0) marks.Lines[scanned].push_back(i);
        uint64_t bits = set.Scan(l);
        while (bits) {
            const int m = __builtin_ctzll(bits);
            // Clears the lowest set bit, so mask 1010 files the line under marker 1, then 3, and
            // the loop ends.
            bits &= bits - 1;
            marks.Lines[m].push_back(i);
        }
    }
    return marks;
}

int GaussianJobStart(const GaussianMarks& marks, int line) {
    // The last marked line at or before `line` of a list.
    const auto lastUpTo = [line](const std::vector<int>& v) {
        const auto it = line < 0 ? v.end() : std::upper_bound(v.begin(), v.end(), line);
        return it == v.begin() ? -1 : *std::prev(it);
    };
    // The later of the two kinds of start wins; -1 loses to any real index.
    return std::max(lastUpTo(marks.Of(GX::EnteringLink1)), lastUpTo(marks.Of(GX::LinkStep)));
}

}  // namespace vexel
