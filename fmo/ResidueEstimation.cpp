/*
 * Names an amino acid residue by counting the elements of its side chain. SearchSideChain walks
 * outward from the beta carbon, shell by shell. EstimateResidue adds that carbon to the atoms
 * found, counts C, N, O and S, and takes the first row of kRows that fits. AmideSet prepares the
 * nitrogens at which the walk ends, so it has to be built before the other two are called.
 */
#include "fmo/ResidueEstimation.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace vexel {

namespace {

constexpr int kAny = -1;

// The counts include the beta carbon, so Ala has c = 1. c has to match exactly, while the other
// counts may be kAny. Ile and Leu have equal counts and differ only in branched.
struct ResidueRow {
    int c, n, o, s;
    int branched;  // kAny, or 1 / 0 for BetaBranched true / false
    const char* name;
    const char* code;
};

// The first matching row names the residue.
constexpr ResidueRow kRows[] = {
    {1, kAny, kAny, 1, kAny, "Cys", "C"}, {1, kAny, 0, 0, kAny, "Ala", "A"},  {1, kAny, 1, 0, kAny, "Ser", "S"},
    {2, 1, 1, kAny, kAny, "Asn", "N"},    {2, 0, 2, kAny, kAny, "Asp", "D"},  {2, 0, 1, kAny, kAny, "Thr", "T"},
    {3, 1, 1, kAny, kAny, "Gln", "Q"},    {3, 1, 0, 0, kAny, "Pro", "P"},     {3, 1, 0, 2, kAny, "Cys", "C"},
    {3, 0, 2, kAny, kAny, "Glu", "E"},    {3, 0, 0, 1, kAny, "Met", "M"},     {3, 0, 0, 0, kAny, "Val", "V"},
    {4, 3, 0, kAny, kAny, "Arg", "R"},    {4, 2, 0, kAny, kAny, "His", "H"},  {4, 1, 0, kAny, kAny, "Lys", "K"},
    {4, 0, 0, kAny, 1, "Ile", "I"},       {4, 0, 0, kAny, 0, "Leu", "L"},     {7, 0, 1, kAny, kAny, "Tyr", "Y"},
    {7, 0, 0, kAny, kAny, "Phe", "F"},    {9, 1, 0, kAny, kAny, "Trp", "W"},
};

bool Fits(int want, int have) { return want == kAny || want == have; }

// A shell without repeats and without the atoms of `drop1` and `drop2`.
void Clean(std::vector<int32_t>& shell, const std::unordered_set<int32_t>& drop1,
           const std::unordered_set<int32_t>& drop2) {
    std::unordered_set<int32_t> seen;
    std::vector<int32_t> out;
    for (int32_t s : shell)
        if (seen.insert(s).second && drop1.count(s) == 0 && drop2.count(s) == 0) out.push_back(s);
    shell.swap(out);
}

}  // namespace

std::unordered_set<int32_t> AmideSet(const TStringList& AmideN) {
    std::unordered_set<int32_t> amide;
    for (const std::string& e : AmideN.Lines()) {
        const auto v = static_cast<int32_t>(std::atol(e.c_str()));
        // atol stops at the first character that is no digit, so "12A" gives 12; comparing the
        // printed number with the item refuses it.
        if (v >= 1 && std::to_string(v) == e) amide.insert(v);
    }
    return amide;
}

SideChain SearchSideChain(const Molecule& mol, const PartnerTable& t, const std::unordered_set<int32_t>& amide,
                          int32_t ca, int32_t cb, Log& log) {
    SideChain out;
    auto heavy = [&](int32_t s) { return s != 0 && SymbolOf(mol, s) != "H"; };
    std::unordered_set<int32_t> prev{cb}, members;
    std::vector<int32_t> order;  // members in the order found
    std::vector<int32_t> cur, next;
    for (int slot = 1; slot <= static_cast<int>(kConRecPartners); ++slot) {
        const int32_t p = t.At(cb, slot);
        if (p != ca && heavy(p)) cur.push_back(p);
    }
    out.BetaBranched = cur.size() == 2;
    for (int32_t s : cur)
        if (members.insert(s).second) order.push_back(s);
    bool reachedCA = false, done = false;
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    int32_t step = 0;
    do {
        ++step;
        next.clear();
        for (int32_t x : cur)
            for (int slot = 1; slot <= static_cast<int>(kConRecPartners); ++slot) {
                const int32_t y = t.At(x, slot);
                if (!heavy(y)) continue;
                next.push_back(y);
                if (x != cb && y == ca) reachedCA = true;
            }
        // Dropping the previous shell and the members keeps the walk from turning back, and each
        // further round adds at least one member. For Ser, the shell after OG holds only CB, which
        // prev removes, so the walk is done.
        Clean(next, prev, members);
        if (next.empty()) done = true;
        if (!reachedCA && !done) {
            for (int32_t s : next)
                if (members.insert(s).second) order.push_back(s);
            // An atom of this shell bonded to a listed amide nitrogen ends the walk with that
            // nitrogen counted. In Pro, CD brings in N, giving C 3 and N 1. Across a disulfide,
            // the far CA brings in its own N, giving the second Cys row: C 3, N 1, S 2.
            for (size_t i = 0; i < next.size() && !done; ++i)
                for (int slot = 1; slot <= 4; ++slot) {
                    const int32_t p = t.At(next[i], slot);
                    if (p != 0 && amide.count(p) != 0) {
                        if (members.insert(p).second) order.push_back(p);
                        done = true;
                        break;
                    }
                }
            prev = std::unordered_set<int32_t>(cur.begin(), cur.end());
            cur.swap(next);
        }
    } while (!reachedCA && !done && step <= n);
    if (step > n) log.Add("Escaped from Infinite Loop in Procedure FindGroupMember.");
    // A walk that came back to CA leaves Members empty, so EstimateResidue counts CB alone;
    // BetaBranched keeps its value.
    if (!reachedCA) {
        out.Members = order;
        std::sort(out.Members.begin(), out.Members.end());
    }
    return out;
}

std::string EstimateResidue(const Molecule& mol, const PartnerTable& t, const std::unordered_set<int32_t>& amide,
                            int32_t ca, int32_t cb, bool oneLetter, bool verbose, Log& log) {
    std::string name = oneLetter ? "X" : "Xaa";
    SideChain side = SearchSideChain(mol, t, amide, ca, cb, log);
    side.Members.push_back(cb);
    int nc = 0, nn = 0, no = 0, ns = 0;
    for (int32_t s : side.Members) {
        const std::string& sym = SymbolOf(mol, s);
        // Each comparison adds 0 or 1. An element other than these four, such as Se, is not
        // counted.
        nc += sym == "C";
        nn += sym == "N";
        no += sym == "O";
        ns += sym == "S";
    }
    // For Val, CB with CG1 and CG2 gives C 3 and no N, O or S; the Met row fails on its S and the
    // next one fits. When no row fits, name keeps "X" or "Xaa".
    for (const ResidueRow& r : kRows)
        if (r.c == nc && Fits(r.n, nn) && Fits(r.o, no) && Fits(r.s, ns) &&
            Fits(r.branched, side.BetaBranched ? 1 : 0)) {
            name = oneLetter ? r.code : r.name;
            break;
        }
    if (verbose)
        log.Add("AlphaC = " + std::to_string(ca) + " ### C : " + std::to_string(nc) + "   N : " + std::to_string(nn) +
                "   O : " + std::to_string(no) + "   S : " + std::to_string(ns) + "   ### " + name);
    return name;
}

}  // namespace vexel
