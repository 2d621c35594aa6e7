#pragma once
// Hydrogen-complete polymers built from bonds alone for the automatic cuts of the elongation
// window: peptides with side chains and caps, and saccharides linear, cyclic, 1-1 linked and as
// a methyl glycoside.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/fmo/PeptideChain.h"

namespace vexel::test {

// A peptide of the residue codes below, H3N+ / COO- at the ends unless capped:
// A Ala, G Gly, N Asn, Q Gln, P Pro, C Cys (bridged to the next C when `bridge`), M
// selenomethionine (Se for S), O ornithine.
struct Peptide : Chain {
    std::vector<int32_t> sg;            // the sulphur of every Cys, in order
    int32_t acetylC = 0, capN = 0;      // the acetyl carbonyl and the N-methyl nitrogen
    static Peptide Build(const std::string& residues, bool caps, bool bridge) {
        Peptide ch;
        int32_t prevC = 0;
        auto hydrogens = [&ch](int32_t a, int k) {
            for (int i = 0; i < k; ++i) ch.Bond(a, ch.Add("H"));
        };
        auto heavy = [&ch, &hydrogens](const char* sym, int32_t parent, int h) {
            const int32_t a = ch.Add(sym);
            ch.Bond(parent, a);
            hydrogens(a, h);
            return a;
        };
        if (caps) {
            const int32_t m = ch.Add("C");
            hydrogens(m, 3);
            prevC = heavy("C", m, 0);
            heavy("O", prevC, 0);
            ch.acetylC = prevC;
        }
        for (size_t r = 0; r < residues.size(); ++r) {
            const char code = residues[r];
            const int32_t N = ch.Add("N");
            if (prevC != 0) ch.Bond(prevC, N);
            const int32_t CA = heavy("C", N, 1);
            if (code != 'P') hydrogens(N, prevC == 0 ? 3 : 1);
            if (code == 'G') {
                hydrogens(CA, 1);
            } else {
                const int32_t CB = heavy("C", CA, code == 'A' ? 3 : 2);
                if (code == 'N') {
                    const int32_t CG = heavy("C", CB, 0);
                    heavy("O", CG, 0);
                    heavy("N", CG, 2);
                } else if (code == 'Q') {
                    const int32_t CD = heavy("C", heavy("C", CB, 2), 0);
                    heavy("O", CD, 0);
                    heavy("N", CD, 2);
                } else if (code == 'P') {
                    ch.Bond(heavy("C", heavy("C", CB, 2), 2), N);
                } else if (code == 'C') {
                    const bool second = bridge && ch.sg.size() % 2 == 1;
                    const int32_t S = heavy("S", CB, bridge ? 0 : 1);
                    if (second) ch.Bond(ch.sg.back(), S);
                    ch.sg.push_back(S);
                } else if (code == 'M') {
                    heavy("C", heavy("Se", heavy("C", CB, 2), 0), 3);
                } else if (code == 'O') {
                    heavy("N", heavy("C", heavy("C", CB, 2), 2), 2);
                }
            }
            const int32_t C = heavy("C", CA, 0);
            const int32_t O = heavy("O", C, 0);
            ch.n.push_back(N);
            ch.ca.push_back(CA);
            ch.c.push_back(C);
            ch.o.push_back(O);
            prevC = C;
        }
        if (caps) {
            ch.capN = heavy("N", prevC, 1);
            heavy("C", ch.capN, 3);
        } else {
            heavy("O", prevC, 0);
        }
        return ch;
    }
};

// Pyranose units (C1 to C5 and O5 in the ring, hydroxyls on C2, C3 and C6). The coordinates
// put every atom at the origin but the ring oxygens at x = ringO and the link oxygens at
// x = -linkO, so the two C1-O distances can be chosen.
struct Saccharide : Chain {
    std::vector<int32_t> c1, c4, o5, links;
    std::vector<double> x;
    enum class Shape { Linear, Cyclic, OneOne, MethylGlycoside };
    int32_t Place(const std::string& s, double at = 0) {
        x.push_back(at);
        return Add(s);
    }
    void Hydroxyl(int32_t c) {
        const int32_t o = Place("O");
        Bond(c, o);
        Bond(o, Place("H"));
    }
    void Unit(double ringO) {
        std::vector<int32_t> c;
        for (int i = 0; i < 5; ++i) {
            c.push_back(Place("C"));
            Bond(c.back(), Place("H"));
            if (i > 0) Bond(c[static_cast<size_t>(i - 1)], c.back());
        }
        const int32_t O5 = Place("O", ringO);
        Bond(c[4], O5);
        Bond(O5, c[0]);
        Hydroxyl(c[1]);
        Hydroxyl(c[2]);
        const int32_t C6 = Place("C");
        Bond(c[4], C6);
        Bond(C6, Place("H"));
        Bond(C6, Place("H"));
        Hydroxyl(C6);
        c1.push_back(c[0]);
        c4.push_back(c[3]);
        o5.push_back(O5);
    }
    void Link(int32_t a, int32_t b, double linkO) {
        links.push_back(Place("O", -linkO));
        Bond(a, links.back());
        Bond(links.back(), b);
    }
    static Saccharide Build(Shape shape, int units, double ringO = 1.42, double linkO = 1.42) {
        Saccharide s;
        for (int u = 0; u < units; ++u) s.Unit(ringO);
        const auto n = static_cast<size_t>(units);
        switch (shape) {
        case Shape::Linear:
            for (size_t u = 0; u + 1 < n; ++u) s.Link(s.c1[u], s.c4[u + 1], linkO);
            s.Hydroxyl(s.c4[0]);
            s.Hydroxyl(s.c1[n - 1]);  // the reducing end
            break;
        case Shape::Cyclic:
            for (size_t u = 0; u < n; ++u) s.Link(s.c1[u], s.c4[(u + 1) % n], linkO);
            break;
        case Shape::OneOne:
            s.Link(s.c1[0], s.c1[1], linkO);
            s.Hydroxyl(s.c4[0]);
            s.Hydroxyl(s.c4[1]);
            break;
        case Shape::MethylGlycoside: {
            const int32_t m = s.Place("C");
            s.Link(s.c1[0], m, linkO);
            for (int h = 0; h < 3; ++h) s.Bond(m, s.Place("H"));
            s.Hydroxyl(s.c4[0]);
            break;
        }
        }
        return s;
    }
};

}  // namespace vexel::test
