/*
 * Turns the lines of a $VEC group into square coefficient sets, one set or two for UHF. The lines
 * are first cut into orbitals by their printed numbers; the orbitals are then checked for length
 * and order while the start of a second set is looked for, and last moved to the result. The first
 * failed check ends the read with its reason in problem; out is assigned only at the end, so a
 * failed read leaves it as it was.
 */
#include "results/PunchVecGroup.h"

#include <string_view>

#include "platform/Text.h"
#include "results/FixedFloat.h"

namespace vexel {

namespace {

// Trailing blanks must go because the line's length gives its number of coefficients. The view
// points into the caller's line and copies nothing.
std::string_view RightTrimmed(std::string_view l) {
    while (!l.empty() && static_cast<unsigned char>(l.back()) <= ' ') l.remove_suffix(1);
    return l;
}

struct VecOrbital {
    int Label = 0;  // number modulo 100
    int FirstLine = 0;
    std::vector<double> Coef;
};

std::string LineNo(int i) { return IntToStr(int64_t{i} + 1); }

}  // namespace

bool ReadVecGroup(const TStringList& lines, int first, int end, VecGroupOrbitals& out, std::string& problem) {
    if (first < 0) first = 0;
    if (end > lines.Count()) end = lines.Count();
    std::vector<VecOrbital> orbitals;
    int previousLineNo = 0;
    for (int i = first; i < end; ++i) {
        const std::string_view l = RightTrimmed(lines[i]);
        if (l.empty()) continue;
        int label = 0, lineNo = 0;
        // Two columns of label, three of line count, then fields of 15: five coefficients make 5 +
        // 5 * 15 = 80 characters. The length is tested first, since substr throws when it starts
        // past the end.
        if (l.size() < 5 || !TryStrToInt(Trim(l.substr(0, 2)), label) || !TryStrToInt(Trim(l.substr(2, 3)), lineNo) ||
            (l.size() - 5) % 15 != 0 || l.size() == 5) {
            problem = "Line " + LineNo(i) + " of the $VEC group is not a coefficient line.";
            return false;
        }
        // A new orbital: another number, or the line count starting again (the same number
        // twice in a row happens only for one-function sets of a UHF group).
        if (orbitals.empty() || label != orbitals.back().Label || lineNo <= previousLineNo) {
            orbitals.push_back(VecOrbital{label, i, {}});
            // Every orbital is as long as the first.
            if (orbitals.size() > 1) orbitals.back().Coef.reserve(orbitals.front().Coef.size());
        }
        previousLineNo = lineNo;
        std::vector<double>& coef = orbitals.back().Coef;
        for (size_t at = 5; at < l.size(); at += 15) {
            double v = 0;
            if (!FieldToFloat(l.substr(at, 15), v)) {
                problem = "A coefficient of line " + LineNo(i) + " of the $VEC group is not a number.";
                return false;
            }
            coef.push_back(v);
        }
    }
    if (orbitals.empty()) {
        problem = "The $VEC group holds no orbital.";
        return false;
    }
    const size_t n = orbitals[0].Coef.size();
    VecGroupOrbitals r;
    r.NumMO = static_cast<int>(n);
    int set = 0, inSet = 0;
    for (const VecOrbital& o : orbitals) {
        if (o.Coef.size() != n) {
            problem = "The orbital of line " + LineNo(o.FirstLine) + " of the $VEC group holds " +
                      IntToStr(static_cast<int64_t>(o.Coef.size())) + " coefficients instead of " +
                      IntToStr(static_cast<int64_t>(n)) + " (the group may end early).";
            return false;
        }
        // A second set starts once the first is full, or at a label 1 that does not continue the
        // count: after 40 orbitals the next label would be 41, so 1 restarts, but after 100 it
        // stands for orbital 101.
        const bool restart = inSet > 0 && (inSet == r.NumMO || (o.Label == 1 && (inSet + 1) % 100 != 1));
        if (restart) {
            if (set == 1) {
                problem = "The $VEC group holds more than two sets of orbitals (line " + LineNo(o.FirstLine) + ").";
                return false;
            }
            set = 1;
            inSet = 0;
        }
        // Labels wrap, so orbital 100 must carry 0.
        if (o.Label != (inSet + 1) % 100) {
            problem = "The orbital of line " + LineNo(o.FirstLine) + " of the $VEC group is out of order.";
            return false;
        }
        ++inSet;
        r.Read[set] = inSet;
    }
    r.IsUHF = set == 1;
    const int sets = r.IsUHF ? 2 : 1;
    r.MOCoef.reserve(static_cast<size_t>(sets) * n);
    size_t next = 0;
    for (int s = 0; s < sets; ++s) {
        for (int k = 0; k < r.Read[s]; ++k) r.MOCoef.push_back(std::move(orbitals[next++].Coef));
        // A set with fewer orbitals than basis functions is filled with zero rows, so the second
        // set begins at index NumMO.
        for (int k = r.Read[s]; k < r.NumMO; ++k) {
            r.MOCoef.emplace_back(n, 0.0);
            r.Padded = true;
        }
    }
    out = std::move(r);
    return true;
}

}  // namespace vexel
