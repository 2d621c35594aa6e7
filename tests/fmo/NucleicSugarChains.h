/*
 * Assembles each molecule from Add and Bond calls on the Chain base and keeps the serials of the
 * atoms that the cuts touch. The static Build functions return the finished object by value, and
 * the tests take their expected cut pairs from its serial fields instead of writing atom numbers
 * out. Serials follow the order of the Add calls, so inserting or moving one shifts the atoms
 * after it.
 */
#pragma once
// Hydrogen-complete polynucleotides and a disaccharide built from bonds alone, for the
// fragmentation tests.
#include <cstdint>
#include <vector>

#include "tests/fmo/PeptideChain.h"

namespace vexel::test {

// A deoxy polynucleotide 5'-HO ... OH-3' with a minimal base (N and two methyls) on each C1'.
struct Nucleotides : Chain {
    // Each vector gets one serial per residue, so c5[r] and o5[r] name the two ends of one bond.
    // p[0] is 0 because the first residue has no phosphorus.
    std::vector<int32_t> p, o3, o5, c3, c5, c1, n9;
    static Nucleotides Build(int residues) {
        Nucleotides ch;
        int32_t prevO3 = 0;
        for (int r = 0; r < residues; ++r) {
            int32_t O5 = 0;
            if (prevO3 == 0) {
                O5 = ch.Add("O");
                ch.Bond(O5, ch.Add("H"));
                ch.p.push_back(0);
            } else {
                const int32_t P = ch.Add("P");
                // The previous O3' was left without a hydrogen in its own pass to take this bond;
                // only the last residue's O3' is capped. The two oxygens below stay bare, and
                // phosphorus ends with four partners.
                ch.Bond(prevO3, P);
                ch.Bond(P, ch.Add("O"));
                ch.Bond(P, ch.Add("O"));
                O5 = ch.Add("O");
                ch.Bond(P, O5);
                ch.p.push_back(P);
            }
            const int32_t C5 = ch.Add("C");
            ch.Bond(O5, C5);
            ch.Bond(C5, ch.Add("H"));
            ch.Bond(C5, ch.Add("H"));
            const int32_t C4 = ch.Add("C");
            ch.Bond(C5, C4);
            ch.Bond(C4, ch.Add("H"));
            const int32_t O4 = ch.Add("O");
            ch.Bond(C4, O4);
            const int32_t C1 = ch.Add("C");
            ch.Bond(O4, C1);
            ch.Bond(C1, ch.Add("H"));
            const int32_t N9 = ch.Add("N");
            ch.Bond(C1, N9);
            for (int m = 0; m < 2; ++m) {
                const int32_t M = ch.Add("C");
                ch.Bond(N9, M);
                for (int h = 0; h < 3; ++h) ch.Bond(M, ch.Add("H"));
            }
            const int32_t C2 = ch.Add("C");
            ch.Bond(C1, C2);
            ch.Bond(C2, ch.Add("H"));
            ch.Bond(C2, ch.Add("H"));
            const int32_t C3 = ch.Add("C");
            ch.Bond(C2, C3);
            // Closes the five-membered ring C4'-O4'-C1'-C2'-C3'.
            ch.Bond(C3, C4);
            ch.Bond(C3, ch.Add("H"));
            const int32_t O3 = ch.Add("O");
            ch.Bond(C3, O3);
            if (r + 1 == residues) ch.Bond(O3, ch.Add("H"));
            ch.o5.push_back(O5);
            ch.c5.push_back(C5);
            ch.c1.push_back(C1);
            ch.n9.push_back(N9);
            ch.c3.push_back(C3);
            ch.o3.push_back(O3);
            prevO3 = O3;
        }
        return ch;
    }
};

// Two pyranose units (hydroxyls on C2, C3, C6), C1 of the first linked through O1 to C4 of the
// second; C4 of the first and C1 of the second carry hydroxyls.
struct Disaccharide : Chain {
    int32_t anomeric = 0, glycosidic = 0;
    std::vector<int32_t> c1, c4, o5;
    static Disaccharide Build() {
        Disaccharide ch;
        auto hydroxyl = [&ch](int32_t c) {
            const int32_t o = ch.Add("O");
            ch.Bond(c, o);
            ch.Bond(o, ch.Add("H"));
            return o;
        };
        for (int u = 0; u < 2; ++u) {
            std::vector<int32_t> c;
            for (int i = 0; i < 5; ++i) {
                c.push_back(ch.Add("C"));
                ch.Bond(c.back(), ch.Add("H"));
                if (i > 0) ch.Bond(c[static_cast<size_t>(i - 1)], c.back());
            }
            // c[0] to c[4] are C1 to C5, and O5 closes the six-membered ring between C5 and C1.
            const int32_t O5 = ch.Add("O");
            ch.Bond(c[4], O5);
            ch.Bond(O5, c[0]);
            hydroxyl(c[1]);
            hydroxyl(c[2]);
            const int32_t C6 = ch.Add("C");
            ch.Bond(c[4], C6);
            ch.Bond(C6, ch.Add("H"));
            ch.Bond(C6, ch.Add("H"));
            hydroxyl(C6);
            ch.c1.push_back(c[0]);
            ch.c4.push_back(c[3]);
            ch.o5.push_back(O5);
        }
        // Needs both units in place, since O1 joins them: at 20 atoms per unit, C1 of the first is
        // 1, C4 of the second is 27 and O1 is 41. The two carbons still at three partners then get
        // hydroxyls.
        ch.glycosidic = ch.Add("O");
        ch.Bond(ch.c1[0], ch.glycosidic);
        ch.Bond(ch.glycosidic, ch.c4[1]);
        hydroxyl(ch.c4[0]);
        hydroxyl(ch.c1[1]);
        ch.anomeric = ch.c1[0];
        return ch;
    }
};

}  // namespace vexel::test
