/*
 * Splits a structure into its separate molecules and ties each one to the next by a pair of atoms
 * marked "C". FindInitialFragment picks a start atom, walks the bonds from it through the partner
 * table, stores the atoms reached as one domain, and repeats until all atoms are visited or a walk
 * comes back to its start. The visited flags last for the whole search, while one seen buffer
 * serves its walks and is cleared after each. The hydrogen removal works on the marks the search
 * leaves, so it has to run after it.
 */
#include "fmo/InitialFractioningPoints.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "fmo/PartnerTable.h"

namespace vexel {

namespace {

constexpr const char* kEscaped = "Escaped from Infinite Loop in Procedure FindGroupMember.";

// Compares the decimal texts, not the numbers: 21, 100, 3 becomes 100, 21, 3. Start atoms of later
// domains can be taken in this order, so a numeric sort would change the order of the domains.
void SortText(std::vector<int32_t>& v) {
    std::vector<std::pair<std::string, int32_t>> keyed;
    keyed.reserve(v.size());
    for (int32_t s : v) keyed.emplace_back(std::to_string(s), s);
    std::sort(keyed.begin(), keyed.end());
    for (size_t i = 0; i < v.size(); ++i) v[i] = keyed[i].second;
}

// A serial out of range gives an empty text, so partner 0, an empty slot, counts as "not
// hydrogen"; code that must tell the two apart tests for 0 first.
const std::string& Symbol(const Molecule& mol, int32_t serial) {
    static const std::string kNone;
    const auto i = static_cast<size_t>(serial - 1);
    return (serial >= 1 && i < mol.AtomSymbol.size()) ? mol.AtomSymbol[i] : kNone;
}

// `seen` has MaxAtmNum + 1 cleared entries and is left cleared again, so that one buffer serves
// every walk of a search and each walk costs only the atoms it reaches.
std::vector<int32_t> WalkWith(const PartnerTable& t, int32_t maxAtm, int32_t start, int32_t neighbour, Log& log,
                              bool& invalid, std::vector<char>& seen, std::vector<int32_t>& touched);

// Clears the flags after whichever exit WalkWith takes, the early one for a ring included. A flag
// left behind would make the next walk skip that atom.
std::vector<int32_t> Walk(const PartnerTable& t, int32_t maxAtm, int32_t start, int32_t neighbour, Log& log,
                          bool& invalid, std::vector<char>& seen) {
    std::vector<int32_t> touched;
    std::vector<int32_t> out = WalkWith(t, maxAtm, start, neighbour, log, invalid, seen, touched);
    for (int32_t s : touched) seen[static_cast<size_t>(s)] = 0;
    return out;
}

// Expands frontier layer by layer; next gathers the atoms first met from it and joins members only
// when the layer is complete. start is kept out of the layers but not flagged as seen, so that
// meeting it again can be recognised as a ring.
std::vector<int32_t> WalkWith(const PartnerTable& t, int32_t maxAtm, int32_t start, int32_t neighbour, Log& log,
                              bool& invalid, std::vector<char>& seen, std::vector<int32_t>& touched) {
    std::vector<int32_t> members;
    auto mark = [&](int32_t s) {
        seen[static_cast<size_t>(s)] = 1;
        touched.push_back(s);
    };
    if (neighbour < 1 || neighbour > maxAtm) return {};
    mark(neighbour);
    std::vector<int32_t> frontier, next;
    for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
        const int32_t p = t.At(neighbour, row);
        if (p != 0 && p != start && !seen[static_cast<size_t>(p)]) {
            mark(p);
            frontier.push_back(p);
        }
    }
    SortText(frontier);
    members = frontier;
    for (int32_t r = 1;; ++r) {
        next.clear();
        for (int32_t a : frontier) {
            for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
                const int32_t p = t.At(a, row);
                if (p == 0) continue;
                // Reaching start by another way than neighbour closes a ring. With bonds 1-2, 2-3
                // and 3-1, the walk from 1 through 2 meets 1 again at atom 3 in layer 1 and logs
                // "#####"; larger rings log "$$$$$".
                if (a != neighbour && p == start) {
                    const std::string mark = r == 1 ? "#####" : "$$$$$";
                    log.Add(mark);
                    log.Add(mark + " Invalid fractioning points found :" + (r == 1 ? "" : " ") + std::to_string(start) +
                            " --- " + std::to_string(neighbour));
                    log.Add(mark);
                    invalid = true;
                    // Atoms already put into next are dropped here, but touched lists them too, so
                    // Walk still clears their flags.
                    SortText(members);
                    return members;
                }
                if (p != start && !seen[static_cast<size_t>(p)]) {
                    mark(p);
                    next.push_back(p);
                }
            }
        }
        if (next.empty()) break;
        SortText(next);
        members.insert(members.end(), next.begin(), next.end());
        frontier.swap(next);
        // A backstop: each layer adds at least one unseen atom, so a walk runs out of atoms before
        // this count is reached.
        if (r >= maxAtm + 1) {
            log.Add(kEscaped);
            break;
        }
    }
    members.push_back(neighbour);
    std::sort(members.begin(), members.end());
    return members;
}

TStringList ToList(const std::vector<int32_t>& v) {
    TStringList l;
    for (int32_t s : v) l.Add(std::to_string(s));
    return l;
}

}  // namespace

// Builds a table and a buffer for this single walk. A negative atom count is taken as 0, which
// leaves no valid neighbour and gives an empty list.
std::vector<int32_t> FindInitFragMember(const Molecule& mol, int32_t start, int32_t neighbour, Log& log,
                                        bool& invalid) {
    const PartnerTable t(mol);
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
    return Walk(t, n, start, neighbour, log, invalid, seen);
}

// Entry i belongs to atom i + 1. Only the mark is cleared; List_InitA and List_InitB keep their
// pairs.
int RemoveHydrogenInitialPoints(Molecule& mol, Log& log) {
    int removed = 0;
    for (size_t i = 0; i < mol.IFP_Mark.size(); ++i) {
        if (mol.IFP_Mark[i] != "C" || Symbol(mol, static_cast<int32_t>(i + 1)) != "H") continue;
        mol.IFP_Mark[i].clear();
        log.Add("### Initial Fractioning Point at H was deleted.");
        ++removed;
    }
    return removed;
}

// An entry is a number only if from_chars consumes all of it, so "12a", "+5" and a value too large
// for long long stay texts. The texts keep their order among themselves: "10", "x", "007" becomes
// "7", "10", "x".
void MyCustomSort(TStringList& list) {
    std::vector<std::pair<long long, std::string>> numbers;
    std::vector<std::string> others;
    for (const std::string& e : list.Lines()) {
        long long v = 0;
        const char* b = e.data();
        const char* end = e.data() + e.size();
        const auto res = std::from_chars(b, end, v);
        if (res.ec == std::errc() && res.ptr == end && !e.empty())
            numbers.emplace_back(v, std::to_string(v));
        else
            others.push_back(e);
    }
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    list.Clear();
    for (auto& n : numbers) list.Add(n.second);
    for (auto& o : others) list.Add(o);
}

// Take two waters numbered O1 H2 H3 and O4 H5 H6. The first start is H2 and gives the domain 1, 2,
// 3; the next is H5 and gives 4, 5, 6. The last heavy atom of the one and the first of the other
// form the pair 1 and 4, and NumFrag becomes 2.
bool FindInitialFragment(FmoFragmentation& f, DomainSearch& d, const DomainSearchEnv& env) {
    Molecule& mol = f.mol;
    const int32_t n = mol.MaxAtmNum;
    if (n <= 0) {
        env.log.Add("No atom to fragment: load a structure first.");
        return false;
    }
    Log& log = env.log;
    const auto un = static_cast<size_t>(n);
    // 1. Marks and lists from scratch.
    mol.FP_Mark.assign(un, "");
    mol.IFP_Mark.assign(un, "");
    mol.FP_Element.assign(un, "");
    if (env.Paint) env.Paint();
    f.fmo.List_InitA.Clear();
    f.fmo.List_InitB.Clear();
    f.fmo.List_A.Clear();
    f.fmo.List_B.Clear();
    d.TotalDom.Clear();
    d.InvalidIFPFound = false;
    const PartnerTable t(mol);

    // 2. The first isolated atom (no column in the neighbour table).
    for (int32_t s = 1; s <= n && env.ReportIsolatedAtom; ++s) {
        if (t.HasColumn(s)) continue;
        log.Add("Atom #" + std::to_string(s) + " : isolated atom");
        if (s < n)
            env.prompts.Message(
                "Please note that isolated atom(s) should be placed as last as possible,\r\n"
                "oherwise fragmentation will fail.");
        break;
    }

    // visitedCount is the number of flags set in visited, and reaching n ends the search. Entry 0
    // is unused, so serials index both buffers directly.
    std::vector<char> visited(un + 1, 0), seen(un + 1, 0);
    int32_t visitedCount = 0;
    std::vector<std::vector<int32_t>> domains;

    // The molecule of a start atom, in numeric order.
    auto collect = [&](int32_t start) {
        std::vector<int32_t> members;
        // The walk goes through the first partner only, so a start with a single bond is what
        // reaches its whole molecule. An atom without a partner becomes a domain of its own.
        const int32_t partner = t.At(start, 1);
        if (partner != 0) {
            members = Walk(t, n, start, partner, log, d.InvalidIFPFound, seen);
            if (d.InvalidIFPFound) {
                env.prompts.Message("Set Initial Fractioning Points and Define Domain.");
            }
        }
        // The walk leaves start out. Adding it also guarantees that a domain is not empty, which
        // firstHeavy and lastHeavy need for front and back.
        members.push_back(start);
        std::sort(members.begin(), members.end());
        members.erase(std::unique(members.begin(), members.end()), members.end());
        for (int32_t s : members) d.TotalDom.Add(std::to_string(s));
        d.TotalDom.Add("*****");
        for (int32_t s : members) {
            // Counts an atom once even if a later domain holds it again; otherwise visitedCount
            // could reach n too early.
            if (!visited[static_cast<size_t>(s)]) {
                visited[static_cast<size_t>(s)] = 1;
                ++visitedCount;
            }
        }
        domains.push_back(members);
        return members;
    };
    // A domain's first and last heavy atoms; a domain of hydrogens only gives its own first and
    // last serial, so a pair never names an atom of another molecule.
    auto firstHeavy = [&](const std::vector<int32_t>& m) {
        for (int32_t s : m)
            if (Symbol(mol, s) != "H") return s;
        return m.front();
    };
    auto lastHeavy = [&](const std::vector<int32_t>& m) {
        for (auto it = m.rbegin(); it != m.rend(); ++it)
            if (Symbol(mol, *it) != "H") return *it;
        return m.back();
    };

    // 3. The first domain, entered from the lowest hydrogen (atom 1 when there is none).
    int32_t start = 1;
    for (int32_t s = 1; s <= n; ++s)
        if (Symbol(mol, s) == "H") {
            start = s;
            break;
        }
    // Carried from domain to domain as the first half of the next pair.
    int32_t prevLastHeavy = lastHeavy(collect(start));

    if (visitedCount == n) {
        f.session.NumFrag = 1;
        log.Add("Number of FMO Initial Fragment : 1");
    } else {
        // 5. Remaining atoms: numeric order for the second domain, text order from then on (or
        // numeric throughout); the three searches of a pass each keep a cursor that only moves
        // forward.
        std::vector<int32_t> textOrder(un);
        for (int32_t s = 1; s <= n; ++s) textOrder[static_cast<size_t>(s - 1)] = s;
        if (env.LaterStartsInTextOrder) SortText(textOrder);
        size_t curH = 0, curLow = 0, curAny = 0;
        // The cursor stays on the atom it returns; collect marks that atom visited, and the next
        // search steps over it. Moving only forward works because visited flags are not taken
        // back. Each condition needs its own cursor, since an atom passed over as not hydrogen may
        // still be wanted by the other two.
        auto firstFrom = [&](size_t& cur, auto pred) -> int32_t {
            while (cur < textOrder.size()) {
                const int32_t s = textOrder[cur];
                if (!visited[static_cast<size_t>(s)] && pred(s)) return s;
                ++cur;
            }
            return 0;
        };
        auto isH = [&](int32_t s) { return Symbol(mol, s) == "H"; };
        auto isLow = [&](int32_t s) { return t.At(s, 2) == 0; };
        auto always = [](int32_t) { return true; };
        int32_t c = 1;
        for (;;) {
            if (env.ProcessMessages) env.ProcessMessages();
            int32_t s = 0;
            // With hydrogens 21 and 100 both unvisited, this pass takes 21, while a later pass in
            // text order takes 100.
            if (c == 1) {
                for (int32_t k = 1; k <= n && s == 0; ++k)
                    if (!visited[static_cast<size_t>(k)] && isH(k)) s = k;
                if (s != 0 && env.verbose) log.Add("first_H: " + std::to_string(s));
                if (s == 0) {
                    for (int32_t k = 1; k <= n && s == 0; ++k)
                        if (!visited[static_cast<size_t>(k)] && isLow(k)) s = k;
                    if (s != 0 && env.verbose) log.Add("first_H like: " + std::to_string(s));
                }
                for (int32_t k = 1; k <= n && s == 0; ++k)
                    if (!visited[static_cast<size_t>(k)]) s = k;
            } else {
                s = firstFrom(curH, isH);
                if (s != 0 && env.verbose) log.Add("first_H: " + std::to_string(s));
                if (s == 0) {
                    s = firstFrom(curLow, isLow);
                    if (s != 0 && env.verbose) log.Add("first_H like: " + std::to_string(s));
                }
                if (s == 0) s = firstFrom(curAny, always);
            }
            // Reads the flag of the previous walk, so the domain in which a ring was found is
            // still stored before the search stops.
            if (d.InvalidIFPFound || s == 0) break;
            const std::vector<int32_t> members = collect(s);
            f.fmo.List_InitA.Add(std::to_string(prevLastHeavy));
            f.fmo.List_InitB.Add(std::to_string(firstHeavy(members)));
            prevLastHeavy = lastHeavy(members);
            if (visitedCount == n) break;
            ++c;
            if (c > n) break;
        }
        // c starts at 1 and rises after each pass that leaves atoms over: when the second pass
        // visits the last atom, c is 2 and there are three fragments.
        f.session.NumFrag = c + 1;
        log.Add("Number of FMO Initial Fragment : " + std::to_string(f.session.NumFrag));
        // In a row of waters an oxygen closes one pair and opens the next, so it stands in both
        // lists but carries one mark.
        for (const TStringList* l : {&f.fmo.List_InitA, &f.fmo.List_InitB})
            for (const std::string& e : l->Lines()) mol.IFP_Mark[static_cast<size_t>(std::stoi(e) - 1)] = "C";
    }

    // 6, 7. The lists of the domains.
    if (env.verbose) {
        f.fmo.List_InitA.SaveToFile("List_InitA.txt");
        f.fmo.List_InitB.SaveToFile("List_InitB.txt");
        d.TotalDom.SaveToFile("TotalDom.txt");
    }
    d.DomList.assign(domains.size(), TStringList{});
    d.DomFPList.assign(domains.size(), TStringList{});
    for (size_t k = 0; k < domains.size(); ++k) {
        d.DomList[k] = ToList(domains[k]);
        if (env.verbose) d.DomList[k].SaveToFile("DomList_" + std::to_string(k + 1) + ".txt");
    }

    // 8. Validity report: marked atoms bonded to each other (partner slots 1 to 4 only).
    log.Add("Checking Validity of Initial Fractioning Points...");
    if (env.verbose) {
        TStringList marks;
        for (int32_t s = 1; s <= n; ++s)
            if (!mol.IFP_Mark[static_cast<size_t>(s - 1)].empty())
                marks.Add(std::to_string(s) + " : " + mol.IFP_Mark[static_cast<size_t>(s - 1)]);
        marks.SaveToFile("VirtualFP.txt");
    }
    auto marked = [&](int32_t s) { return s >= 1 && s <= n && mol.IFP_Mark[static_cast<size_t>(s - 1)] == "C"; };
    for (int32_t i = 1; i <= n; ++i) {
        if (!marked(i)) continue;
        std::vector<int32_t> js;
        for (int row = 1; row <= 4; ++row) {
            const int32_t j = t.At(i, row);
            // Taking only j > i reports a connected pair once: marked atoms 4 and 9 are named at i
            // = 4 and not again at i = 9.
            if (j > i && marked(j)) js.push_back(j);
        }
        std::sort(js.begin(), js.end());
        js.erase(std::unique(js.begin(), js.end()), js.end());
        for (int32_t j : js)
            log.Add("Initial FPs #" + std::to_string(i) + " and #" + std::to_string(j) + " are connected.");
    }

    // 9. A pair atom with two partners, neither of them a hydrogen, is not terminal.
    auto notTerminal = [&](int32_t s) {
        // Looks at the first two slots only. A water oxygen has hydrogens there and passes, as
        // does an atom with one partner; an atom with carbons in both is reported.
        const int32_t p1 = t.At(s, 1), p2 = t.At(s, 2);
        return p2 != 0 && Symbol(mol, p1) != "H" && Symbol(mol, p2) != "H";
    };
    int32_t hit = 0;
    for (const TStringList* l : {&f.fmo.List_InitA, &f.fmo.List_InitB})
        for (const std::string& e : l->Lines()) {
            const int32_t s = std::stoi(e);
            if (notTerminal(s)) {
                hit = s;
                break;
            }
        }
    // Like the check for connected points, this only logs: the pairs and marks stay, and the
    // result is still true.
    if (hit != 0) log.Add("### Initial Fractioning Point #" + std::to_string(hit) + " is not terminal. ###");
    log.Add("Reset and Find Initial Fractioning Points : Done");
    return true;
}

}  // namespace vexel
