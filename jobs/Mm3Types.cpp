/*
 * Gives atoms their MM3 type numbers from their element and bonded neighbours. A view built once
 * from the connection table turns neighbour serials into atom indexes, and a rule function per
 * bonding-dependent element asks it for symbols and neighbour counts, sometimes two bonds away.
 * The entry point walks the atoms in order and gives up with a message and an empty list at the
 * first element without a rule. Type 0 means a known element whose bonding fits no rule, and does
 * not stop the walk.
 */
#include "jobs/Mm3Types.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "model/AtomSerialIndex.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// Rows 1 to 4 of each atom's own ConRec column, by atom index, read once: the table has columns
// only for atoms with bonds, found by the serial in row 0.
class NeighbourView {
public:
    explicit NeighbourView(const Molecule& mol) : mol_(mol), index_(mol.AtomSerial), rows_(AtomCount()) {
        // Row 0 holds serials and rows 1 to 4 neighbours, so a shorter table leaves all atoms
        // without bonds.
        if (mol.ConRec.size() < 5) return;
        const std::vector<int32_t>& row0 = mol.ConRec[0];
        std::vector<bool> seen(rows_.size(), false);
        for (size_t c = 0; c < row0.size(); ++c) {
            const int atom = index_.Find(row0[c]);
            // Columns with an unknown serial are skipped, as are atoms beyond the shortest array.
            if (atom < 0 || static_cast<size_t>(atom) >= rows_.size() || seen[static_cast<size_t>(atom)]) continue;
            seen[static_cast<size_t>(atom)] = true;  // the first column of a serial wins
            for (size_t r = 1; r <= 4; ++r)
                if (c < mol.ConRec[r].size()) rows_[static_cast<size_t>(atom)][r - 1] = mol.ConRec[r][c];
        }
    }

    size_t AtomCount() const {
        // Arrays shorter than the count (a model being rebuilt) give a short list, which callers
        // take for a failed typing.
        return std::min({static_cast<size_t>(std::max(mol_.MaxAtmNum, 0)), mol_.AtomSymbol.size(),
                         mol_.AtomSerial.size(), mol_.AtomX.size(), mol_.AtomY.size(), mol_.AtomZ.size()});
    }
    const std::string& Symbol(int atom) const { return mol_.AtomSymbol[static_cast<size_t>(atom)]; }
    int32_t Serial(int atom) const { return mol_.AtomSerial[static_cast<size_t>(atom)]; }

    // The atom a neighbour serial names, -1 for an empty slot or a serial of no atom.
    int AtomOf(int32_t serial) const {
        if (serial == 0) return -1;
        const int atom = index_.Find(serial);
        return atom >= 0 && static_cast<size_t>(atom) < rows_.size() ? atom : -1;
    }
    // The serial in row (1 to 4) of the atom.
    int32_t Nb(int atom, int row) const { return atom < 0 ? 0 : rows_[static_cast<size_t>(atom)][row - 1]; }
    // Neighbour counts as the rules test them: 4 stands for "at least 4".
    int Count(int atom) const {
        if (atom < 0) return 0;
        const auto& r = rows_[static_cast<size_t>(atom)];
        // A filled fourth slot settles the count; otherwise counting stops at the first empty
        // slot, so the rows 7, 0, 9, 0 count as 1.
        if (r[3] != 0) return 4;
        int k = 0;
        while (k < 3 && r[static_cast<size_t>(k)] != 0) ++k;
        return k;
    }
    int CountOf(int32_t serial) const { return Count(AtomOf(serial)); }
    bool Is(int32_t serial, const char* symbol) const {
        const int atom = AtomOf(serial);
        return atom >= 0 && Symbol(atom) == symbol;
    }
    // Whether the serial is in rows 1 to 4 of the atom with serial p.
    bool Lists(int32_t p, int32_t serial) const {
        const int atom = AtomOf(p);
        if (atom < 0 || serial == 0) return false;
        const auto& r = rows_[static_cast<size_t>(atom)];
        return std::find(r.begin(), r.end(), serial) != r.end();
    }
    // The first n neighbour serials of the atom (empty slots included as 0).
    std::vector<int32_t> First(int atom, int n) const {
        std::vector<int32_t> out;
        for (int r = 1; r <= n; ++r) out.push_back(Nb(atom, r));
        return out;
    }

private:
    // The molecule is held by reference and must outlive the view. Members are initialised in
    // declaration order, and AtomCount reads mol_ to size rows_, so mol_ must stay ahead of it.
    const Molecule& mol_;
    AtomSerialIndex index_;
    std::vector<std::array<int32_t, 4>> rows_;
};

// Two of the listed neighbours are "O" (every pair of the list).
bool TwoAreOxygen(const NeighbourView& v, const std::vector<int32_t>& list) {
    int n = 0;
    // Empty slots may stay in the list, since serial 0 matches no symbol.
    for (int32_t s : list) n += v.Is(s, "O");
    return n >= 2;
}

// Two of the three neighbours of the atom with serial b are "O".
bool TwoOfThreeAreOxygen(const NeighbourView& v, int32_t b) { return TwoAreOxygen(v, v.First(v.AtomOf(b), 3)); }

bool AnyNeighbourIs(const NeighbourView& v, int32_t b, int n, const char* symbol) {
    for (int32_t s : v.First(v.AtomOf(b), n))
        if (v.Is(s, symbol)) return true;
    return false;
}

// A pair of listed neighbours (p before q) where q is one of p's neighbours.
bool ThreeRing(const NeighbourView& v, const std::vector<int32_t>& list) {
    // In cyclopropane one carbon has the other two as neighbours, and the first of them lists the
    // second, which closes the ring. Only the earlier neighbour's rows are searched.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j)
            if (list[i] != 0 && v.Lists(list[i], list[j])) return true;
    return false;
}

// A pair of branch neighbours with a common neighbour other than the atom itself.
bool FourRing(const NeighbourView& v, int32_t self, const std::vector<int32_t>& list) {
    // An atom with a single neighbour cannot be part of a ring, so only neighbours with two or
    // more count as branches.
    std::vector<int32_t> branches;
    for (int32_t s : list)
        if (s != 0 && v.CountOf(s) >= 2) branches.push_back(s);
    if (branches.size() < 2 || branches.size() > 4) return false;
    // The atom itself is left out because its neighbours normally all list it, which would make
    // any two branches look like a ring.
    auto far = [&](int32_t b) {
        std::vector<int32_t> out;
        for (int32_t s : v.First(v.AtomOf(b), 4))
            if (s != 0 && s != self && v.CountOf(s) >= 2) out.push_back(s);
        return out;
    };
    for (size_t i = 0; i < branches.size(); ++i)
        for (size_t j = i + 1; j < branches.size(); ++j) {
            // In cyclobutane the two ring neighbours of C1 are C2 and C4; both list C3, so the
            // lists meet and the ring is found.
            const std::vector<int32_t> la = far(branches[i]), lb = far(branches[j]);
            for (int32_t s : la)
                if (std::find(lb.begin(), lb.end(), s) != lb.end()) return true;
        }
    return false;
}

int HydrogenType(const NeighbourView& v, int x) {
    const int32_t a = v.Nb(x, 1);
    const int atomA = v.AtomOf(a);
    if (v.Is(a, "O")) {
        // 21 is the default for H on oxygen, as in water or an alcohol. It becomes 24 when that
        // oxygen sits on a three-neighbour carbon with two oxygens, as in a carboxylic acid.
        int type = 21;
        for (int r = 1; r <= 2; ++r) {
            const int32_t b = v.Nb(atomA, r);
            if (b != 0 && v.Is(b, "C") && v.CountOf(b) == 3 && TwoOfThreeAreOxygen(v, b)) type = 24;
        }
        return type;
    }
    if (v.Is(a, "N")) {
        int type = 23;
        const int count = v.Count(atomA);
        if (count >= 4) type = 48;
        // An amide H gets 28: its nitrogen has three neighbours, one of them a three-neighbour
        // carbon bonded to oxygen. An amine H keeps 23, and four neighbours on the nitrogen give
        // 48.
        if (count == 3)
            for (int32_t b : v.First(atomA, 3))
                if (v.Is(b, "C") && v.CountOf(b) == 3 && AnyNeighbourIs(v, b, 3, "O")) type = 28;
        return type;
    }
    if (v.Is(a, "S")) return 44;
    // A carbon with two neighbours is the acetylene case; H on any other carbon falls through to
    // 5.
    if (v.Is(a, "C") && v.Count(atomA) == 2) return 124;
    return 5;
}

int CarbonType(const NeighbourView& v, int x) {
    const int32_t self = v.Serial(x);
    const int count = v.Count(x);
    if (count >= 4) {
        const std::vector<int32_t> nbs = v.First(x, 4);
        // The later test wins, so an atom in both a four-ring and a three-ring gets 22, not 56.
        int type = 1;
        if (FourRing(v, self, nbs)) type = 56;
        if (ThreeRing(v, nbs)) type = 22;
        return type;
    }
    if (count == 3) {
        const std::vector<int32_t> nbs = v.First(x, 3);
        bool carbonyl = false;
        // An oxygen counts as carbonyl only when this carbon is its sole neighbour, so the ring
        // oxygen of furan does not qualify. Carbonyl is settled before the ring types 57 and 38
        // are tried.
        for (int32_t s : nbs) carbonyl = carbonyl || (v.Is(s, "O") && v.CountOf(s) == 1);
        if (carbonyl) return FourRing(v, self, nbs) ? 58 : 3;
        int type = 2;
        if (FourRing(v, self, nbs)) type = 57;
        if (ThreeRing(v, nbs)) type = 38;
        return type;
    }
    if (count == 2) return 4;
    return 0;
}

int OxygenType(const NeighbourView& v, int x) {
    const int32_t nb1 = v.Nb(x, 1), nb2 = v.Nb(x, 2);
    const bool c1 = v.Is(nb1, "C"), c2 = v.Is(nb2, "C"), h1 = v.Is(nb1, "H"), h2 = v.Is(nb2, "H");
    const int count = v.Count(x);
    // Two carbons bonded to each other make a three-ring with the oxygen, as in an epoxide, and
    // give 49; ethers and alcohols give 6. Water matches no pair here and gets its 6 from the last
    // line.
    if (count >= 2 && ((c1 && c2) || (h1 && c2) || (c1 && h2))) return c1 && c2 && v.Lists(nb1, nb2) ? 49 : 6;
    if (count == 1 && (c1 || v.Is(nb1, "S"))) {
        const int atom1 = v.AtomOf(nb1);
        if (v.Count(atom1) != 3) return 7;
        const std::vector<int32_t> around = v.First(atom1, 3);
        static constexpr std::array<std::pair<int, int>, 3> kPairs = {{{0, 1}, {0, 2}, {1, 2}}};
        // The first pair of oxygens decides. In a carboxylate both are terminal, giving 47; in the
        // acid the hydroxyl oxygen has two neighbours, so the carbonyl oxygen gets 7.
        for (const auto& [p, q] : kPairs)
            if (v.Is(around[static_cast<size_t>(p)], "O") && v.Is(around[static_cast<size_t>(q)], "O"))
                return v.CountOf(around[static_cast<size_t>(p)]) == 1 && v.CountOf(around[static_cast<size_t>(q)]) == 1
                           ? 47
                           : 7;
        return 7;
    }
    // This gives a nitro oxygen its 7: its nitrogen has three neighbours, two of them oxygen.
    return v.Is(nb1, "N") && v.CountOf(nb1) == 3 && TwoOfThreeAreOxygen(v, nb1) ? 7 : 6;
}

int NitrogenType(const NeighbourView& v, int x) {
    const int count = v.Count(x);
    const int32_t nb1 = v.Nb(x, 1), nb2 = v.Nb(x, 2);
    const bool bothTrigonalCarbons = v.Is(nb1, "C") && v.Is(nb2, "C") && v.CountOf(nb1) == 3 && v.CountOf(nb2) == 3;
    if (count >= 4) return 39;
    if (count == 3) {
        // Later rules override earlier ones, so their order matters: a nitrogen next to a
        // three-neighbour carbon that carries oxygen ends as 9, even if 40 or 46 was set before.
        int type = 8;
        const std::vector<int32_t> nbs = v.First(x, 3);
        if (bothTrigonalCarbons) type = 40;
        if (TwoAreOxygen(v, nbs)) type = 46;
        for (int32_t s : nbs)
            if (v.Is(s, "C") && v.CountOf(s) == 3 && AnyNeighbourIs(v, s, 3, "O")) type = 9;
        return type;
    }
    // Pyridine's nitrogen lies between two three-neighbour carbons and gets 37; other
    // two-neighbour nitrogens get 9.
    if (count == 2) return bothTrigonalCarbons ? 37 : 9;
    if (count == 1) return 10;
    return 0;
}

int SulfurType(const NeighbourView& v, int x) {
    const int count = v.Count(x);
    // A sulfone has two oxygens among its four neighbours and gets 18.
    if (count >= 4) return TwoAreOxygen(v, v.First(x, 4)) ? 18 : 0;
    if (count == 3) {
        const std::vector<int32_t> nbs = v.First(x, 3);
        bool anyO = false, allC = true;
        for (int32_t s : nbs) {
            anyO = anyO || v.Is(s, "O");
            allC = allC && v.Is(s, "C");
        }
        // Oxygen is tested first, so a sulfoxide gives 17 although its other two neighbours are
        // carbon; 16 needs three carbons.
        return anyO ? 17 : allC ? 16 : 0;
    }
    if (count == 2) {
        const int32_t nb1 = v.Nb(x, 1), nb2 = v.Nb(x, 2);
        const bool c1 = v.Is(nb1, "C"), c2 = v.Is(nb2, "C");
        // Thiophene's sulfur has two three-neighbour carbons and gets 42, while thiols and other
        // thioethers get 15. A carbon and a sulfur neighbour, as in a disulfide, give 104 below.
        if ((c1 && c2) || v.Is(nb1, "H") || v.Is(nb2, "H"))
            return c1 && c2 && v.CountOf(nb1) == 3 && v.CountOf(nb2) == 3 ? 42 : 15;
        if ((c1 && v.Is(nb2, "S")) || (v.Is(nb1, "S") && c2)) return 104;
    }
    return 0;
}

// The type of one atom; -1 when its element has no rule.
int AtomType(const NeighbourView& v, int x) {
    // The symbol comparison is case-sensitive, with two spellings accepted for Cl, Br and Si.
    // Dummy atoms such as Du reach the -1.
    const std::string& e = v.Symbol(x);
    if (e == "H") return HydrogenType(v, x);
    if (e == "C") return CarbonType(v, x);
    if (e == "O") return OxygenType(v, x);
    if (e == "N") return NitrogenType(v, x);
    if (e == "F") return 11;
    if (e == "Cl" || e == "CL") return 12;
    if (e == "Br" || e == "BR") return 13;
    if (e == "I") return 14;
    if (e == "S") return SulfurType(v, x);
    if (e == "Si" || e == "SI") return 19;
    if (e == "P") return 25;
    return -1;
}

}  // namespace

std::string Mm3TypeFailureMessage(int index, const std::string& symbol) {
    return "***** Warning *****\r\nVexel failed to assign MM3 atom type to the atom #" + IntToStr(index + 1) + "." +
           "    Atom Name : " + symbol + "\r\n" +
           "If the atom name is Du, delete it. Du is dummy atom assigned to TER record of PDB.";
}

std::vector<int32_t> EvaluateMM3AtomType(const Molecule& mol, Prompts& prompts) {
    const NeighbourView view(mol);
    const int atoms = static_cast<int>(view.AtomCount());
    std::vector<int32_t> types(static_cast<size_t>(atoms), 0);
    for (int x = 0; x < atoms; ++x) {
        const int type = AtomType(view, x);
        if (type < 0) {
            prompts.Message(Mm3TypeFailureMessage(x, view.Symbol(x)));
            // Types found so far are dropped, so callers get a full list or an empty one. A
            // molecule with no atoms also gives an empty list, but without a message.
            return {};
        }
        types[static_cast<size_t>(x)] = type;
    }
    return types;
}

}  // namespace vexel
