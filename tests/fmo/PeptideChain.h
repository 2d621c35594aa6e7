#pragma once
// Hydrogen-complete peptide chains built from bonds alone, for the fragmentation tests.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vexel::test {

using Pair = std::pair<int32_t, int32_t>;

// A hydrogen-complete chain built from bonds alone: H3N+ at the N-terminus, COO- at the
// C-terminus, each residue alanine ('A') or glycine ('G'), optionally behind an acetyl cap.
struct Chain {
    std::vector<std::string> symbols;
    std::vector<Pair> bonds;
    std::vector<int32_t> n, ca, c, o;  // serials per residue

    int32_t Add(const std::string& s) {
        symbols.push_back(s);
        return static_cast<int32_t>(symbols.size());
    }
    void Bond(int32_t a, int32_t b) { bonds.push_back({a, b}); }
    static Chain Build(const std::string& residues, bool acetyl = false) {
        Chain ch;
        int32_t prevC = 0;
        if (acetyl) {
            const int32_t m = ch.Add("C");
            for (int i = 0; i < 3; ++i) ch.Bond(m, ch.Add("H"));
            prevC = ch.Add("C");
            ch.Bond(m, prevC);
            ch.Bond(prevC, ch.Add("O"));
        }
        for (size_t r = 0; r < residues.size(); ++r) {
            const int32_t N = ch.Add("N");
            if (prevC != 0) ch.Bond(prevC, N);
            const int32_t CA = ch.Add("C");
            ch.Bond(N, CA);
            const int nh = prevC == 0 ? 3 : 1;
            for (int i = 0; i < nh; ++i) ch.Bond(N, ch.Add("H"));
            ch.Bond(CA, ch.Add("H"));
            if (residues[r] == 'G') {
                ch.Bond(CA, ch.Add("H"));
            } else {
                const int32_t CB = ch.Add("C");
                ch.Bond(CA, CB);
                for (int i = 0; i < 3; ++i) ch.Bond(CB, ch.Add("H"));
            }
            const int32_t C = ch.Add("C");
            ch.Bond(CA, C);
            const int32_t O = ch.Add("O");
            ch.Bond(C, O);
            if (r + 1 == residues.size()) ch.Bond(C, ch.Add("O"));
            ch.n.push_back(N);
            ch.ca.push_back(CA);
            ch.c.push_back(C);
            ch.o.push_back(O);
            prevC = C;
        }
        return ch;
    }
};

}  // namespace vexel::test
