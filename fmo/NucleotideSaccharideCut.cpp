/*
 * Finds the backbone links of nucleic acids and sugar chains by pattern and marks the two atoms of
 * each chosen bond. Both cuts run the same course: StartCut clears the last run and collects the
 * atoms to leave alone, a scan by atom serial adds each link to two parallel lists, and
 * MarkAndCheck marks links from those lists and keeps the marks if "A" and "B" balance. Serials
 * are 1-based and travel through the lists as decimal text; 0 means no atom.
 */
#include "fmo/NucleotideSaccharideCut.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <optional>
#include <unordered_set>

#include "fmo/MissingHydrogens.h"
#include "fmo/RingBonds.h"

namespace vexel {

namespace {

constexpr const char* kEscaped = "Escaped from Infinite Loop in Procedure FindGroupMember.";

// Relies on the partner rows being filled from row 1 without gaps: row n taken and row n + 1 empty
// then means n partners. At the last row there is nothing further to test.
bool HasExactly(const PartnerTable& t, int32_t s, int n) {
    return t.At(s, n) != 0 && (n >= static_cast<int>(kConRecPartners) || t.At(s, n + 1) == 0);
}

// Nine digits at most keep the value inside 32 bits. Other text, such as "12a", gives 0, which
// setMark ignores.
int32_t Serial(const std::string& text) {
    if (text.empty() || text.size() > 9) return 0;
    int32_t v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

// Step 1 of both cuts: a fresh run, and the atoms of the initial pairs that no pattern may take.
std::unordered_set<int32_t> StartCut(FmoFragmentation& f, FragmentationLists& work, bool nucleotide) {
    FmoState& fmo = f.fmo;
    fmo.preFMO_Charge.clear();
    fmo.preFMO_FragName.clear();
    fmo.preFMO_FragLayer.clear();
    fmo.preFMO_ActiveFrag.clear();
    fmo.preFMO_ActiveAtom.clear();
    fmo.preFMO_Subsystem.clear();
    work.AutoBAAList.Clear();
    work.AutoBDAList.Clear();
    if (nucleotide) work.NucleobaseCutList.Clear();
    fmo.List_InitA.Sort();
    fmo.List_InitB.Sort();
    std::unordered_set<int32_t> initial;
    for (const TStringList* l : {&fmo.List_InitA, &fmo.List_InitB})
        for (int i = 0; i < l->Count(); ++i) initial.insert(Serial((*l)[i]));
    return initial;
}

// Steps 3 and 4: the marks, the check, and on failure the marks as they were before the cut.
void MarkAndCheck(FmoFragmentation& f, FragmentationLists& work, int fragmentSize, bool nucleotide, const char* what,
                  Log& log, AutomaticCutResult& r) {
    Molecule& mol = f.mol;
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    mol.FP_Mark.resize(static_cast<size_t>(n));
    const std::vector<std::string> before = mol.FP_Mark;
    auto setMark = [&](int32_t s, const char* m) {
        if (s >= 1 && s <= n) mol.FP_Mark[static_cast<size_t>(s - 1)] = m;
    };
    const int links = std::min(work.AutoBDAList.Count(), work.AutoBAAList.Count());
    // With a fragment size above 1 the odd indices are taken: of five links, the second and the
    // fourth.
    std::vector<int> marked;
    for (int i = 0; i < links; ++i)
        if (fragmentSize <= 1 || i % 2 == 1) marked.push_back(i);
    for (int i : marked) setMark(Serial(work.AutoBDAList[i]), "A");
    for (int i : marked) setMark(Serial(work.AutoBAAList[i]), "B");
    for (int i : marked) r.Marked.push_back({Serial(work.AutoBDAList[i]), Serial(work.AutoBAAList[i])});
    // The sugar-base cuts belong to the nucleotide run alone: a saccharide run after it must not
    // mark again a base pair the user has undefined since.
    for (int i = 0; nucleotide && i + 1 < work.NucleobaseCutList.Count(); i += 2) {
        const int32_t c = Serial(work.NucleobaseCutList[i]), nb = Serial(work.NucleobaseCutList[i + 1]);
        setMark(c, "A");
        setMark(nb, "B");
        r.Marked.push_back({c, nb});
    }
    for (const std::string& m : mol.FP_Mark) {
        r.CountA += m == "A";
        r.CountB += m == "B";
    }
    // The counts cover the whole model, so a new mark over an old one can upset them. With 3 "A"
    // and 3 "B" before, a new link whose partner was an "A" gives 3 "A" and 4 "B", and the marks
    // are taken back. No marks at all count as equal and succeed.
    if (r.CountA == r.CountB) {
        log.Add("*** " + std::to_string(r.CountA) +
                (r.CountA <= 1 ? " Fractioning Point : Found" : " Fractioning Points : Found"));
        for (const std::string& line : MissingHydrogenLines(mol)) log.Add(line);
        log.Add(std::string("Automatic Definition of Fractioning Points for ") + what);
        log.Add(": Done");
        r.Succeeded = true;
    } else {
        // r.Found, r.Marked and the automatic lists keep what was tried; the marks alone go back.
        log.Add("### WARNING : Failed to Find Proper Fractioning Point ###");
        for (const std::string& line : MissingHydrogenLines(mol)) log.Add(line);
        // Earlier cuts and manual points stay: the pair lists still hold them.
        mol.FP_Mark = before;
    }
}

}  // namespace

bool IsInRingStructure(const Molecule& mol, const PartnerTable& t, int32_t a, int32_t b, Log& log) {
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    if (a < 1 || a > n || b < 1 || b > n) return false;
    // Walks outward from b one shell of bonds at a time. The first shell leaves a out, which bars
    // the bond itself; meeting a from a later atom closes a ring. In a three-membered ring the
    // first shell holds the third atom, whose partner a ends the walk.
    std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
    seen[static_cast<size_t>(b)] = 1;
    std::vector<int32_t> shell;
    for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
        const int32_t p = t.At(b, row);
        if (p != 0 && p != a && !seen[static_cast<size_t>(p)]) {
            seen[static_cast<size_t>(p)] = 1;
            shell.push_back(p);
        }
    }
    bool ring = false;
    for (int32_t layer = 0; !shell.empty(); ++layer) {
        if (layer > n + 1) {
            log.Add(kEscaped);
            return false;
        }
        std::vector<int32_t> next;
        for (int32_t x : shell)
            for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
                const int32_t p = t.At(x, row);
                if (p == 0) continue;
                if (p == a && x != b) ring = true;
                if (seen[static_cast<size_t>(p)]) continue;
                seen[static_cast<size_t>(p)] = 1;
                next.push_back(p);
            }
        if (ring) return true;
        shell = std::move(next);
    }
    return false;
}

AutomaticCutResult FragNucleotide(FmoFragmentation& f, FragmentationLists& work, const NucleotideCutOptions& options,
                                  Log& log) {
    AutomaticCutResult r;
    const Molecule& mol = f.mol;
    const std::unordered_set<int32_t> initial = StartCut(f, work, true);
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    const PartnerTable t(mol);
    // The carbon of a P-O-C bridge; 0 when neither of the first two partners is carbon, as for
    // P-O-H.
    auto carbonOf = [&](int32_t o) -> int32_t {
        if (o == 0) return 0;
        if (SymbolOf(mol, t.At(o, 1)) == "C") return t.At(o, 1);
        if (SymbolOf(mol, t.At(o, 2)) == "C") return t.At(o, 2);
        return 0;
    };
    // Tells C5', which carries two hydrogens, from C3', which carries one, so the model needs
    // explicit hydrogens.
    auto methylene = [&](int32_t c) {
        if (c == 0 || t.At(c, 4) == 0) return false;
        int h = 0;
        for (int row = 1; row <= 4; ++row) h += SymbolOf(mol, t.At(c, row)) == "H";
        return h >= 2;
    };
    for (int32_t p = 1; p <= n; ++p) {
        if (SymbolOf(mol, p) != "P" || initial.count(p) || !HasExactly(t, p, 4)) continue;
        bool allOxygen = true;
        for (int row = 1; row <= 4; ++row) allOxygen = allOxygen && SymbolOf(mol, t.At(p, row)) == "O";
        if (!allOxygen) continue;
        // An oxygen with a second partner counts as a bridge, so a protonated one is taken too;
        // carbonOf then gives 0 for it. The first two in partner order are kept.
        std::array<int32_t, 2> bridge{0, 0};
        int found = 0;
        for (int row = 1; row <= 4 && found < 2; ++row) {
            const int32_t o = t.At(p, row);
            if (t.At(o, 2) != 0) bridge[static_cast<size_t>(found++)] = o;
        }
        const int32_t oa = bridge[0], ob = bridge[1];
        const int32_t ca = carbonOf(oa), cb = carbonOf(ob);
        int32_t o = 0, c = 0;
        // The methylene side gives the C5'-O5' bond. The conventional cut takes the other bridge,
        // but falls back to the methylene side when that bridge has no carbon, as at a terminal
        // phosphate. If both sides are methylene, ca is treated as C5'.
        if (methylene(ca)) {
            if (options.Conventional && cb != 0) o = ob, c = cb;
            else o = oa, c = ca;
        } else if (methylene(cb)) {
            if (options.Conventional && ca != 0) o = oa, c = ca;
            else o = ob, c = cb;
        } else {
            continue;
        }
        work.AutoBAAList.Add(std::to_string(o));
        work.AutoBDAList.Add(std::to_string(c));
        r.Found.push_back({c, o});
    }
    if (options.BreakNucleobase) {
        for (int32_t c = 1; c <= n; ++c) {
            if (SymbolOf(mol, c) != "C" || initial.count(c) || t.At(c, 4) == 0) continue;
            std::array<std::string, 4> syms;
            int32_t nitrogen = 0;
            for (int row = 1; row <= 4; ++row) {
                syms[static_cast<size_t>(row - 1)] = SymbolOf(mol, t.At(c, row));
                if (syms[static_cast<size_t>(row - 1)] == "N") nitrogen = t.At(c, row);
            }
            // Sorting makes the test independent of partner order. A match has exactly one
            // nitrogen, so the one noted above is unambiguous.
            std::sort(syms.begin(), syms.end());
            if (syms != std::array<std::string, 4>{"C", "H", "N", "O"}) continue;
            // Stored as carbon, nitrogen, carbon, nitrogen. These pairs are not thinned by the
            // fragment size and do not enter r.Found.
            work.NucleobaseCutList.Add(std::to_string(c));
            work.NucleobaseCutList.Add(std::to_string(nitrogen));
        }
    }
    MarkAndCheck(f, work, options.FragmentSize, true, "Polynucleotide", log, r);
    return r;
}

AutomaticCutResult FragSaccharide(FmoFragmentation& f, FragmentationLists& work, int fragmentSize, Log& log) {
    AutomaticCutResult r;
    const Molecule& mol = f.mol;
    const std::unordered_set<int32_t> initial = StartCut(f, work, false);
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    const PartnerTable t(mol);
    // Two carbons and nothing else: a hydroxyl oxygen fails, so a carbon that bears one is no
    // candidate.
    auto etherOxygen = [&](int32_t o) {
        return HasExactly(t, o, 2) && SymbolOf(mol, t.At(o, 1)) == "C" && SymbolOf(mol, t.At(o, 2)) == "C";
    };
    auto distance = [&](int32_t a, int32_t b) {
        auto at = [](const std::vector<double>& v, int32_t s) {
            return static_cast<size_t>(s - 1) < v.size() ? v[static_cast<size_t>(s - 1)] : 0.0;
        };
        const double dx = at(mol.AtomX, a) - at(mol.AtomX, b), dy = at(mol.AtomY, a) - at(mol.AtomY, b),
                     dz = at(mol.AtomZ, a) - at(mol.AtomZ, b);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    };
    std::unordered_set<int32_t> usedO, usedC;
    // The ring questions of the whole run from one bridge search, made when the first
    // candidate reaches them.
    std::optional<RingBonds> rings;
    for (int32_t c = 1; c <= n; ++c) {
        if (SymbolOf(mol, c) != "C" || initial.count(c) || !HasExactly(t, c, 4)) continue;
        std::vector<int32_t> oxygens;
        for (int row = 1; row <= 4; ++row)
            if (SymbolOf(mol, t.At(c, row)) == "O") oxygens.push_back(t.At(c, row));
        if (oxygens.size() != 2 || !etherOxygen(oxygens[0]) || !etherOxygen(oxygens[1])) continue;
        if (!rings) rings.emplace(t, n);
        const bool r1 = rings->InRing(c, oxygens[0]);
        const bool r2 = rings->InRing(c, oxygens[1]);
        int32_t o = 0;
        // The ring oxygen must stay, so the oxygen outside the ring is cut. In a cyclic chain both
        // bonds can lie in rings and the longer one is cut: 1.43 against 1.40 takes the 1.43 bond,
        // a tie the second oxygen. With neither in a ring the carbon is passed over.
        if (r1 && !r2) o = oxygens[1];
        else if (r2 && !r1) o = oxygens[0];
        else if (r1 && r2) o = distance(c, oxygens[0]) > distance(c, oxygens[1]) ? oxygens[0] : oxygens[1];
        else continue;
        // An oxygen between two qualifying carbons is cut once, on the side of the lower serial,
        // since the scan goes up.
        if (usedO.count(o) || usedC.count(c)) continue;
        usedO.insert(o);
        usedC.insert(c);
        work.AutoBAAList.Add(std::to_string(o));
        work.AutoBDAList.Add(std::to_string(c));
        r.Found.push_back({c, o});
    }
    MarkAndCheck(f, work, fragmentSize, false, "Polysaccharide", log, r);
    return r;
}

}  // namespace vexel
