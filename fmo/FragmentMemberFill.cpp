#include "fmo/FragmentMemberFill.h"

#include <algorithm>
#include <cstdlib>

namespace vexel {

namespace {

// The serial a list item names, or 0 when the item is not the plain decimal text of a serial
// (such an item can match no atom's text exactly).
int32_t ExactSerial(const std::string& e) {
    if (e.empty() || e.size() > 10 || e[0] == '0') return 0;
    for (char c : e)
        if (c < '0' || c > '9') return 0;
    const long long v = std::atoll(e.c_str());
    return v <= INT32_MAX ? static_cast<int32_t>(v) : 0;
}

}  // namespace

bool IsInList(const TStringList& list, int32_t serial) {
    const std::string text = std::to_string(serial);
    bool found = false;
    for (const std::string& e : list.Lines()) found = found || e == text;
    return found;
}

FragmentMemberFiller::FragmentMemberFiller(const PartnerTable& table, int32_t maxAtmNum, const TStringList& listA,
                                           const TStringList& listB, const TStringList& pseudoPair1,
                                           const TStringList& pseudoPair2)
    : t_(table), n_(std::max(maxAtmNum, 0)) {
    for (const std::string& e : listA.Lines())
        if (const int32_t s = ExactSerial(e)) inA_.insert(s);
    for (const std::string& e : listB.Lines())
        if (const int32_t s = ExactSerial(e)) inB_.insert(s);
    for (int i = 0; i < pseudoPair1.Count(); ++i)
        if (const int32_t s = ExactSerial(pseudoPair1[i])) firstPP1_.emplace(s, i);
    for (int i = 0; i < pseudoPair2.Count(); ++i)
        if (const int32_t s = ExactSerial(pseudoPair2[i])) firstPP2_.emplace(s, i);
    seen_.assign(static_cast<size_t>(n_) + 1, 0);
}

bool FragmentMemberFiller::IsPseudoPair(int32_t a, int32_t b) const {
    const auto i = firstPP1_.find(a);
    if (i == firstPP1_.end()) return false;
    const auto j = firstPP2_.find(b);
    return j != firstPP2_.end() && i->second == j->second;
}

FragmentFill FragmentMemberFiller::Fill(int32_t base1, int32_t base2, Log& log, const std::function<void()>& pump) {
    FragmentFill out;
    if (base2 < 1 || base2 > n_) return out;
    // seen_: 1 for an atom of the fragment so far; 2 for an atom of the shell being collected.
    std::vector<int32_t> touched;
    auto mark = [&](int32_t s, char v) {
        if (seen_[static_cast<size_t>(s)] == 0) touched.push_back(s);
        seen_[static_cast<size_t>(s)] = v;
    };
    // Shells are kept in text order ("10" before "9"), as the fill has always listed them.
    auto textLess = [](int32_t a, int32_t b) { return std::to_string(a) < std::to_string(b); };
    std::vector<int32_t> frontier, next;
    // The start atom is left out of the first two shells only (it is the shell before them).
    mark(base2, 1);
    for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
        const int32_t p = t_.At(base2, row);
        if (p == 0 || p == base1 || seen_[static_cast<size_t>(p)] != 0) continue;
        mark(p, 1);
        frontier.push_back(p);
    }
    std::sort(frontier.begin(), frontier.end(), textLess);
    out.Members = frontier;

    auto push = [&](int32_t y) {
        if (seen_[static_cast<size_t>(y)] != 0) return;
        mark(y, 2);
        next.push_back(y);
    };
    // Between two fractioning points: a BDA is entered from a BDA or along a pseudo pair, a BAA
    // from a BAA or along a pseudo pair; a cut bond is never crossed.
    auto cross = [&](int32_t x, int32_t y) {
        const bool pass = InA(y) ? (IsPseudoPair(y, x) || InA(x)) : (IsPseudoPair(x, y) || InB(x));
        if (!pass) return;
        push(y);
        out.EncounteredFP.push_back(y);
    };

    int32_t r = 0;
    do {
        if (pump) pump();
        ++r;
        next.clear();
        for (int32_t x : frontier) {
            const bool xfp = IsFractioningPoint(x);
            if (r == 1 || xfp) {
                if (xfp) out.EncounteredFP.push_back(x);
                for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
                    const int32_t y = t_.At(x, row);
                    if (y == 0) continue;
                    if (!xfp || !IsFractioningPoint(y)) push(y);
                    else cross(x, y);
                }
            } else {
                for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
                    const int32_t y = t_.At(x, row);
                    if (y == 0) continue;
                    push(y);
                    if (IsFractioningPoint(y)) out.EncounteredFP.push_back(y);
                }
            }
        }
        // After the first shell the start atom is no longer the shell before the current one.
        if (r == 1 && seen_[static_cast<size_t>(base2)] == 1) seen_[static_cast<size_t>(base2)] = 0;
        if (next.empty()) break;
        std::sort(next.begin(), next.end(), textLess);
        for (int32_t s : next) seen_[static_cast<size_t>(s)] = 1;
        out.Members.insert(out.Members.end(), next.begin(), next.end());
        frontier.swap(next);
    } while (r <= n_);
    if (r > n_) log.Add("Escaped from Infinite Loop in Procedure FindGroupMember.");

    out.Members.push_back(base2);
    std::sort(out.Members.begin(), out.Members.end());
    for (int32_t s : touched) seen_[static_cast<size_t>(s)] = 0;
    return out;
}

}  // namespace vexel
