// Fragment charges from the ionisable groups among each fragment's atoms, found by element
// symbols and neighbour counts alone.
#include <exception>
#include <string>
#include <unordered_set>

#include "fmo/FragmentDefinition.h"

namespace vexel {

namespace {

// One object serves all fragments of an estimate, because it remembers the ring nitrogens already
// counted. A group's charge is given by one of its atoms and its other atoms give 0, so the sum
// over a fragment counts the group once. Partners are looked up in the whole molecule, even when
// they lie in another fragment.
class ChargeRules {
public:
    ChargeRules(const Molecule& mol, const PartnerTable& t, FragmentationLists& work, Log& log)
        : mol_(mol), t_(t), work_(work), log_(log) {}

    // The charge atom a adds to its fragment.
    int Of(int32_t a) {
        const std::string& sym = Sym(a);
        if (sym == "N") return Nitrogen(a);
        if (sym == "C") return Carbon(a);
        if (sym == "P") return Phosphorus(a);
        if (sym == "S") return Sulphur(a);
        return 0;
    }

private:
    const std::string& Sym(int32_t s) const { return SymbolOf(mol_, s); }
    int32_t P(int32_t s, int slot) const { return t_.At(s, slot); }
    // The test looks at two slots, so it depends on partners filling the slots from 1 without
    // gaps. Three partners means slot 3 is filled and slot 4 is empty; slot 8 has no successor to
    // test.
    bool Exactly(int32_t s, int k) const { return P(s, k) != 0 && (k >= 8 || P(s, k + 1) == 0); }
    // An oxygen passes with one partner, so a hydroxyl oxygen or one bridging two atoms does not.
    // An atom without partners passes too.
    bool Terminal(int32_t s) const { return P(s, 2) == 0; }
    void Report(int32_t a, const char* text) { log_.Add("Atom #" + std::to_string(a) + text); }

    // Four partners give +1 at once. A nitrogen with three partners is charged when it has two
    // carbons and a hydrogen and closes a five-membered ring with a second three-coordinate
    // nitrogen.
    int Nitrogen(int32_t a) {
        if (P(a, 4) != 0) {
            Report(a, " : Ammoium N");
            return 1;
        }
        if (!Exactly(a, 3) || counted_.count(a) != 0) return 0;
        const int32_t p1 = P(a, 1), p2 = P(a, 2), p3 = P(a, 3);
        int32_t x = 0, y = 0;
        // The three cases cover the hydrogen in any slot. Which carbon becomes x and which y
        // affects just the number in the log line, since both directions are tried below.
        if (Sym(p1) == "C" && Sym(p2) == "C" && Sym(p3) == "H") x = p1, y = p2;
        else if (Sym(p3) == "C" && Sym(p2) == "C" && Sym(p1) == "H") x = p3, y = p2;
        else if (Sym(p3) == "C" && Sym(p1) == "C" && Sym(p2) == "H") x = p3, y = p1;
        else return 0;
        int32_t outerX[2] = {0, 0}, outerY[2] = {0, 0};
        const int32_t nx = RingNitrogen(x, a, outerX), ny = RingNitrogen(y, a, outerY);
        // Take the ring N10, C11, N12, C13, C14 with a = 10 and x = 11. N12 is found beyond x, the
        // outer partners of y = 14 include 13, and N12 is bonded to 13, so the ring closes and
        // gives +1. A three-coordinate nitrogen on both sides gives nothing.
        if (nx != 0 && ny == 0 && HoldsOneOf(nx, outerY) && counted_.count(nx) == 0) {
            Report(a, " : Histidinium N (1)");
            // The partner nitrogen is marked so that it returns 0 when its own turn comes. Without
            // this the ring would count +2, one for each nitrogen.
            counted_.insert(nx);
            return 1;
        }
        if (ny != 0 && nx == 0 && HoldsOneOf(ny, outerX) && counted_.count(ny) == 0) {
            Report(a, " : Histidinium N (2)");
            counted_.insert(ny);
            return 1;
        }
        return 0;
    }
    // The two partners of ring carbon c other than a, and the first of them that is a nitrogen
    // with exactly three neighbours (0 when none, or when c has not exactly three neighbours).
    int32_t RingNitrogen(int32_t c, int32_t a, int32_t outer[2]) const {
        // Leaving here keeps both outer entries 0, and HoldsOneOf does not match zeros, so such a
        // carbon cannot close a ring.
        if (!Exactly(c, 3)) return 0;
        int k = 0;
        // The limit on k protects the two-entry array should atom a not be among the partners of
        // c.
        for (int slot = 1; slot <= 3 && k < 2; ++slot)
            if (P(c, slot) != a) outer[k++] = P(c, slot);
        for (int i = 0; i < k; ++i)
            if (Sym(outer[i]) == "N" && Exactly(outer[i], 3)) return outer[i];
        return 0;
    }
    bool HoldsOneOf(int32_t n, const int32_t outer[2]) const {
        for (int slot = 1; slot <= 3; ++slot) {
            const int32_t p = P(n, slot);
            if (p != 0 && (p == outer[0] || p == outer[1])) return true;
        }
        return false;
    }

    // The group is recognised at its central carbon, which must have exactly three partners. The
    // oxygens of a carboxylate add nothing themselves, and the nitrogens of a guanidinium have too
    // few partners for the ammonium rule.
    int Carbon(int32_t a) {
        if (!Exactly(a, 3)) return 0;
        const int32_t p1 = P(a, 1), p2 = P(a, 2), p3 = P(a, 3);
        const std::string &s1 = Sym(p1), &s2 = Sym(p2), &s3 = Sym(p3);
        if (s1 == "O" && s2 == "O" && s3 == "C") return Carboxylate(a, p1, p2, " : Carboxylate C (1)");
        if (s3 == "O" && s2 == "O" && s1 == "C") return Carboxylate(a, p2, p3, " : Carboxylate C (2)");
        if (s3 == "O" && s1 == "O" && s2 == "C") return Carboxylate(a, p1, p3, " : Carboxylate C (3)");
        // All three nitrogens need three partners. In a neutral guanidine the double-bonded
        // nitrogen has two, so the carbon gives 0.
        if (s1 == "N" && s2 == "N" && s3 == "N" && Exactly(p1, 3) && Exactly(p2, 3) && Exactly(p3, 3)) {
            Report(a, " : Guanidium C (1)");
            return 1;
        }
        return 0;
    }
    int Carboxylate(int32_t c, int32_t o1, int32_t o2, const char* text) {
        // Both oxygens must be free ends. In a protonated acid or an ester one of them has a
        // second partner, and the group counts as neutral and is not listed.
        if (!Terminal(o1) || !Terminal(o2)) return 0;
        Report(c, text);
        work_.Carboxylate_C.Add(std::to_string(c));
        // Each carbon in Carboxylate_C is matched by two entries in Carboxylate_O, in the same
        // order.
        work_.Carboxylate_O.Add(std::to_string(o1));
        work_.Carboxylate_O.Add(std::to_string(o2));
        return -1;
    }

    // The count in terminal is meaningful only when the result is true; on an early return it may
    // be partial or untouched, so callers test the result first.
    bool FourOxygens(int32_t a, int& terminal) const {
        if (!Exactly(a, 4)) return false;
        terminal = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            if (Sym(P(a, slot)) != "O") return false;
            terminal += Terminal(P(a, slot));
        }
        return true;
    }
    int Phosphorus(int32_t a) {
        int terminal = 0;
        // Two free oxygens are enough, as in the backbone phosphate of a nucleic acid. Three or
        // four also give -1, and one or none gives 0.
        if (!FourOxygens(a, terminal) || terminal < 2) return 0;
        Report(a, " : Phosphate");
        return -1;
    }
    int Sulphur(int32_t a) {
        int terminal = 0;
        // All four oxygens must be free for -2, so a sulphate ester with a bridging oxygen gives
        // 0.
        if (!FourOxygens(a, terminal) || terminal != 4) return 0;
        Report(a, " : Sulphate");
        return -2;
    }

    const Molecule& mol_;
    const PartnerTable& t_;
    FragmentationLists& work_;
    Log& log_;
    std::unordered_set<int32_t> counted_;  // ring nitrogens already counted
};

}  // namespace

int EstimateFragmentCharges(FmoFragmentation& f, FragmentationLists& work, const PartnerTable& t, int count,
                             Log& log) {
    FmoState& fmo = f.fmo;
    fmo.FMO_Charge.assign(static_cast<size_t>(std::max(count, 0)), 0);
    ChargeRules rules(f.mol, t, work, log);
    for (int i = 0; i < count; ++i) {
        try {
            // The sum is stored after the whole fragment has been walked: an ammonium and a
            // carboxylate give 1 - 1 = 0. A number beyond the slots of FMO_Frag keeps charge 0.
            int q = 0;
            if (static_cast<size_t>(i) < f.mol.FMO_Frag.size())
                for (int32_t a : f.mol.FMO_Frag[static_cast<size_t>(i)]) q += rules.Of(a);
            fmo.FMO_Charge[static_cast<size_t>(i)] = q;
        } catch (const std::exception&) {
            return i + 1;
        }
    }
    return 0;
}

}  // namespace vexel
