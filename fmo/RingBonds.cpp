/*
 * Finds the bridges of the bond graph once, so that ring questions become set lookups. The
 * constructor does all the work and keeps only the bridges and the atom count, so changes to the
 * partner table after it are not seen. InRing then answers from that set, using the same Key that
 * stored it.
 */
#include "fmo/RingBonds.h"

#include <algorithm>
#include <vector>

namespace vexel {

RingBonds::RingBonds(const PartnerTable& t, int32_t maxAtom) : n_(std::max(maxAtom, 0)) {
    const int32_t n = n_;
    // Undirected adjacency without repeats: a partner listed twice is one bond, not a ring.
    std::vector<std::vector<int32_t>> adj(static_cast<size_t>(n) + 1);
    for (int32_t s = 1; s <= n; ++s)
        for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
            const int32_t p = t.At(s, row);
            if (p == 0 || p == s) continue;
            adj[static_cast<size_t>(s)].push_back(p);
            adj[static_cast<size_t>(p)].push_back(s);
        }
    for (auto& a : adj) {
        std::sort(a.begin(), a.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
    }
    // Iterative Tarjan: low[v] is the earliest discovery time reachable from v's subtree by one
    // back edge; the tree edge parent-v is a bridge when low[v] > disc[parent].
    std::vector<int32_t> disc(static_cast<size_t>(n) + 1, 0), low(static_cast<size_t>(n) + 1, 0),
        parent(static_cast<size_t>(n) + 1, 0);
    // The position in each atom's partner list replaces the call stack of a recursive search, so a
    // long chain cannot exhaust it.
    std::vector<size_t> next(static_cast<size_t>(n) + 1, 0);
    std::vector<int32_t> stack;
    int32_t time = 0;
    for (int32_t root = 1; root <= n; ++root) {
        if (disc[static_cast<size_t>(root)] != 0) continue;
        disc[static_cast<size_t>(root)] = low[static_cast<size_t>(root)] = ++time;
        stack.push_back(root);
        while (!stack.empty()) {
            const int32_t v = stack.back();
            const auto vi = static_cast<size_t>(v);
            if (next[vi] < adj[vi].size()) {
                const int32_t u = adj[vi][next[vi]++];
                const auto ui = static_cast<size_t>(u);
                // Skips the tree edge back to the parent. This relies on the lists having no
                // repeats.
                if (u == parent[vi]) continue;
                if (disc[ui] == 0) {
                    parent[ui] = v;
                    disc[ui] = low[ui] = ++time;
                    stack.push_back(u);
                } else {
                    low[vi] = std::min(low[vi], disc[ui]);
                }
                continue;
            }
            stack.pop_back();
            const int32_t p = parent[vi];
            if (p != 0) {
                const auto pi = static_cast<size_t>(p);
                low[pi] = std::min(low[pi], low[vi]);
                // low[v] is final once v is popped. With bonds 1-2, 2-3, 3-4 and 4-2, atom 4 sees
                // atom 2, so low is 2 for atoms 2, 3 and 4. Only 1-2 is a bridge, as 2 > disc[1] =
                // 1.
                if (low[vi] > disc[pi]) bridges_.insert(Key(p, v));
            }
        }
    }
}

uint64_t RingBonds::Key(int32_t a, int32_t b) {
    // Ordering the serials gives a-b and b-a the same key.
    const auto lo = static_cast<uint32_t>(std::min(a, b)), hi = static_cast<uint32_t>(std::max(a, b));
    return (static_cast<uint64_t>(lo) << 32) | hi;
}

bool RingBonds::InRing(int32_t a, int32_t b) const {
    if (a < 1 || a > n_ || b < 1 || b > n_ || a == b) return false;
    // Only bridges are stored, so two atoms that share no bond also give true; ask only about
    // bonds.
    return bridges_.count(Key(a, b)) == 0;
}

}  // namespace vexel
