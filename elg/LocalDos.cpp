/*
 * Reads a local density of states into flat arrays and adds up rows of them. ReadLdos scans the
 * lines once for the marker texts, derives the number of energy points from the last two headers,
 * checks that the blocks fit into the file and into memory, and only then converts numbers. It
 * fills a local LdosData and moves it to the caller at the end. SumAtoms and SumUnits then add
 * rows of LDOS_Int, where the row of atom a starts at a * steps.
 */
#include "elg/LocalDos.h"

#include <algorithm>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/FileIO.h"
#include "platform/Text.h"
#include "results/FixedFloat.h"
#include "results/MarkerScan.h"

namespace vexel {

namespace {

// Each value is the bit of the pattern at the same position in Markers, so the two lists must keep
// the same order.
enum Marker : uint64_t { AtomHeader = 1, TotalBlock = 2, TotalColon = 4 };

const MarkerSet& Markers() {
    static const MarkerSet set({" ATOM:", " TOTAL DOS", "TOTAL DOS:"});
    return set;
}

constexpr int kCheckedLines = 101;  // the 11-character header is looked for in lines 1 to 101

// The number in `count` columns from the 0-based column `first` of the line.
double ColumnNumber(std::string_view line, size_t first, size_t count) {
    // The test avoids substr throwing on a line shorter than the column; such a field is taken as
    // empty text.
    const std::string_view field = first < line.size() ? line.substr(first, count) : std::string_view();
    double v = 0;
    if (!FieldToFloat(field, v)) throw EConvertError("'" + Trim(field) + "' is not a valid floating point value");
    return v;
}

void AddRow(std::vector<double>& sum, const double* row) {
    for (size_t j = 0; j < sum.size(); ++j) sum[j] += row[j];
}

}  // namespace

std::vector<double> LdosData::SumAtoms(int m1, int m2) const {
    std::vector<double> sum(static_cast<size_t>(steps), 0.0);
    if (m1 > m2) std::swap(m1, m2);
    // After the swap the range is cut to the blocks there are. With 10 atoms, (12, 3) becomes 3 to
    // 9; a range wholly outside leaves the loop without a turn and the sum at zero.
    m1 = std::max(m1, 0);
    m2 = std::min(m2, atomnum_ldos - 1);
    for (int k = m1; k <= m2; ++k) AddRow(sum, &LDOS_Int[static_cast<size_t>(k) * static_cast<size_t>(steps)]);
    return sum;
}

std::vector<double> LdosData::SumUnits(int u1, int u2, const ElgUnits& units, int& skipped) const {
    std::vector<double> sum(static_cast<size_t>(steps), 0.0);
    skipped = 0;
    if (u1 > u2) std::swap(u1, u2);
    // The count and the list can differ in length, so the smaller one limits the range: u2 = 5
    // with a count of 4 and 6 lists ends at unit 3.
    const int last = std::min({u2, units.ElgUnitCount - 1, static_cast<int>(units.ElgUnitList.size()) - 1});
    for (int u = std::max(u1, 0); u <= last; ++u)
        for (int a : units.ElgUnitList[static_cast<size_t>(u)]) {
            // Counts list entries, not distinct atoms: an atom named by two chosen units is added,
            // or skipped, twice.
            if (a < 0 || a >= atomnum_ldos) {
                ++skipped;
                continue;
            }
            AddRow(sum, &LDOS_Int[static_cast<size_t>(a) * static_cast<size_t>(steps)]);
        }
    return sum;
}

LdosRead ReadLdos(const TextLines& lines, LdosData& data, std::string& problem) {
    // Format check, headers and the total block in one pass.
    std::vector<int> headers;
    bool shortHeader = false, totalColon = false;
    int total = -1;
    const MarkerSet& set = Markers();
    lines.Scan([&](int i, std::string_view line) {
        const uint64_t bits = set.Scan(line);
        if (!bits) return;
        if (bits & AtomHeader) {
            // The 1-based number of the header is also the 0-based index of the line after it, so
            // lines[h + k] below is energy point k of the block.
            headers.push_back(i + 1);
            if (i < kCheckedLines && line.size() == 11) shortHeader = true;
        }
        // A later match overwrites an earlier one, so the last total block counts. Unlike the
        // headers, this index is 0-based.
        if (bits & TotalBlock) total = i;
        if (bits & TotalColon) totalColon = true;
    });
    if (!shortHeader || !totalColon) return LdosRead::NotLdos;
    if (headers.size() < 2) {
        problem = "The LDOS file holds one atom block: the number of energy points is not known.";
        return LdosRead::Refused;
    }
    const int64_t steps = static_cast<int64_t>(headers.back()) - headers[headers.size() - 2] - 3;
    if (steps <= 0) {
        problem = "The last two atom blocks of the LDOS file leave no energy point between them.";
        return LdosRead::Refused;
    }
    const int64_t count = lines.Count();
    // Checking the last block is enough, since the same step count is used for the earlier ones,
    // which start before it.
    if (headers.back() + steps > count) {
        problem = "The LDOS file ends inside its last atom block.";
        return LdosRead::Refused;
    }
    // The comparison differs from the one above because total is 0-based: its last value is at
    // index total + steps, which must be below count.
    if (total >= 0 && total + steps >= count) {
        problem = "The LDOS file ends inside its TOTAL DOS block.";
        return LdosRead::Refused;
    }
    // Computed in long double so that a huge product cannot wrap around and pass the check. The
    // cap of 1e15 in the message keeps its conversion to an integer in range.
    const long double bytes = static_cast<long double>(headers.size() + 5) * static_cast<long double>(steps) * sizeof(double);
    const uint64_t available = AvailableMemory();
    if (bytes > static_cast<long double>(available) ||
        bytes > static_cast<long double>(std::numeric_limits<size_t>::max() / 2)) {
        const long double mb = 1024.0L * 1024.0L;
        problem = "The LDOS of " + IntToStr(static_cast<int64_t>(headers.size())) + " atoms x " + IntToStr(steps) +
                  " points needs " + IntToStr(static_cast<int64_t>(std::min(bytes / mb, 1e15L))) + " MB, but only " +
                  IntToStr(static_cast<int64_t>(available / (1024 * 1024))) + " MB of memory are available.";
        return LdosRead::Refused;
    }

    LdosData d;
    d.atomnum_ldos = static_cast<int>(headers.size());
    d.steps = static_cast<int>(steps);
    d.tmpf1 = std::move(headers);
    const size_t n = static_cast<size_t>(steps);
    d.LDOS_E.resize(n);
    d.LDOS_Int.resize(static_cast<size_t>(d.atomnum_ldos) * n);
    d.LDOS_Total.assign(n, 0.0);
    // Energies are taken from the first block alone; the other blocks are assumed to share that
    // grid.
    for (size_t k = 0; k < n; ++k) d.LDOS_E[k] = ColumnNumber(lines[d.tmpf1[0] + static_cast<int>(k)], 0, 10);
    double* out = d.LDOS_Int.data();
    for (int h : d.tmpf1)
        for (size_t k = 0; k < n; ++k) *out++ = ColumnNumber(lines[h + static_cast<int>(k)], 10, 14);
    d.HasTotal = total >= 0;
    if (total >= 0)
        for (size_t k = 0; k < n; ++k) d.LDOS_Total[k] = ColumnNumber(lines[total + 1 + static_cast<int>(k)], 10, 14);
    // ColumnNumber may throw anywhere above, and then data still holds the previous file.
    data = std::move(d);
    return LdosRead::Loaded;
}

}  // namespace vexel
