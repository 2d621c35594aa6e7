// The simple substituents and the construction the glycosyl template files share.
#include "edit/SubstituentTemplates.h"

namespace vexel {

// The head is tried first, then the atoms in order, so a repeated name gives its first place: "H"
// in the methyl template gives 1.
int SubstituentTemplate::IndexOf(const std::string& name) const {
    if (name == HeadName) return 0;
    for (size_t k = 0; k < Atoms.size(); ++k)
        if (Atoms[k].Name == name) return static_cast<int>(k) + 1;
    return -1;
}

// atoms and coordinates run in parallel, and the pointer carries no length, so the caller must
// supply at least one coordinate row per atom. The atoms are stored before any bond line is made,
// because IndexOf searches them.
SubstituentTemplate MakeUnitTemplate(const char* headName, const std::vector<const char*>& headBonds,
                                     const std::vector<UnitAtom>& atoms, const double (*coordinates)[3]) {
    SubstituentTemplate t;
    t.HeadName = headName;
    for (size_t k = 0; k < atoms.size(); ++k)
        t.Atoms.push_back({atoms[k].Name, atoms[k].Element, {coordinates[k][0], coordinates[k][1], coordinates[k][2]}});
    auto line = [&t](int atom, const std::vector<const char*>& partners) {
        std::vector<int> l{atom};
        // Every partner must be the head's name or a listed atom's, since IndexOf's -1 would enter
        // the line as it is.
        for (const char* p : partners) l.push_back(t.IndexOf(p));
        t.BondLines.push_back(std::move(l));
    };
    line(0, headBonds);
    for (size_t k = 0; k < atoms.size(); ++k) line(static_cast<int>(k) + 1, atoms[k].BondedTo);
    return t;
}

namespace {

// The bonds arrive as numbers, so no head name is needed to look up partners.
SubstituentTemplate Simple(std::vector<TemplateAtom> atoms, std::vector<std::vector<int>> bonds) {
    return SubstituentTemplate{"", std::move(atoms), std::move(bonds)};
}

}  // namespace

// Built on the first call and kept for the program's life, so callers may hold its address. The
// hydrogens stand 120 degrees apart, about 1.04 from the axis. Each bond is listed from both ends.
const SubstituentTemplate& MethylTemplate() {
    static const SubstituentTemplate t = Simple(
        {{"H", "H", {-0.9, 0.37, -0.52}}, {"H", "H", {0.9, 0.37, -0.52}}, {"H", "H", {0, 0.37, 1.04}}},
        {{0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {3, 0}});
    return t;
}

const SubstituentTemplate& HydroxylTemplate() {
    static const SubstituentTemplate t = Simple({{"H", "H", {0.004, 0.281, -0.906}}}, {{0, 1}, {1, 0}});
    return t;
}

const SubstituentTemplate& FormylTemplate() {
    static const SubstituentTemplate t =
        Simple({{"H", "H", {-0.984, 0.497, -0.006}}, {"O", "O", {1.011, 0.665, -0.005}}}, {{0, 1, 2}, {1, 0}, {2, 0}});
    return t;
}

const SubstituentTemplate& AminoTemplate() {
    static const SubstituentTemplate t =
        Simple({{"H", "H", {0.487, 0.342, -0.8}}, {"H", "H", {0.458, 0.337, 0.822}}}, {{0, 1, 2}, {1, 0}, {2, 0}});
    return t;
}

// Both hydrogens lie in the plane z = 0, so the twist alone decides how the flat group stands
// about the bond.
const SubstituentTemplate& MethyleneTemplate() {
    static const SubstituentTemplate t =
        Simple({{"H", "H", {0.87, 0.5, 0}}, {"H", "H", {-0.87, 0.5, 0}}}, {{0, 1}, {0, 2}, {1, 0}, {2, 0}});
    return t;
}

const SubstituentTemplate& MethyneTemplate() {
    static const SubstituentTemplate t = Simple({{"H", "H", {0, 1.1, 0}}}, {{0, 1}, {1, 0}});
    return t;
}

// Hydrogen k + 5 belongs to carbon k, as in {1, 2, 5, 6} and {6, 1}. Every z is 0, so the ring is
// flat and the twist sets its plane.
const SubstituentTemplate& PhenylTemplate() {
    // para C, meta C, ortho C, ortho C, meta C, then their hydrogens; the ring is
    // head, 3, 2, 1, 5, 4. The two meta carbons are not mirror images (y 2.09 and 2.095).
    static const SubstituentTemplate t = Simple(
        {{"C", "C", {0, 2.79, 0}},
         {"C", "C", {1.21, 2.09, 0}},
         {"C", "C", {1.21, 0.697, 0}},
         {"C", "C", {-1.21, 0.697, 0}},
         {"C", "C", {-1.21, 2.095, 0}},
         {"H", "H", {0, 3.897, 0}},
         {"H", "H", {2.164, 2.645, 0}},
         {"H", "H", {2.164, 0.15, 0}},
         {"H", "H", {-2.164, 0.15, 0}},
         {"H", "H", {-2.164, 2.645, 0}}},
        {{0, 3, 4}, {1, 2, 5, 6}, {2, 1, 3, 7}, {3, 0, 2, 8}, {4, 0, 5, 9}, {5, 1, 4, 10}, {6, 1}, {7, 2}, {8, 3},
         {9, 4}, {10, 5}});
    return t;
}

}  // namespace vexel
