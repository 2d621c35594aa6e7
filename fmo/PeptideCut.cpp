/*
 * Works out where a polypeptide can be split, from element symbols and bonded neighbours, and
 * writes the cuts as "A" and "B" marks on the molecule. FragPeptide collects amide carbonyls and
 * disulfides, settles bonded alpha carbons, completes the residue lists and then marks a subset of
 * the cuts. The helpers above it share one PartnerTable per call and take its slots as filled from
 * 1 upwards, with 0 for an empty one. The cut vectors run in parallel, so an entry erased from one
 * has to go from its partner too. New marks stay only if the counts of "A" and "B" agree.
 */
#include "fmo/PeptideCut.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "fmo/InitialFractioningPoints.h"
#include "fmo/MissingHydrogens.h"
#include "fmo/PartnerTable.h"

namespace vexel {

namespace {

// Neighbour counts as the rules read them: slot n filled, and for "exactly", slot n + 1 empty.
bool HasNeighbours(const PartnerTable& t, int32_t s, int n) { return t.At(s, n) != 0; }
// The last slot has no slot n + 1 to read, so a filled slot n is enough there. For n = 3, slot 3
// must be filled and slot 4 empty.
bool HasExactly(const PartnerTable& t, int32_t s, int n) {
    return t.At(s, n) != 0 && (n >= static_cast<int>(kConRecPartners) || t.At(s, n + 1) == 0);
}

// True when m has exactly four neighbours and the three besides c are hydrogens. If c is in none
// of slots 1 to 3, slot 4 is taken to be c without a look, so c must really be bonded to m.
bool IsMethyl4(const Molecule& mol, const PartnerTable& t, int32_t m, int32_t c) {
    if (!HasExactly(t, m, 4)) return false;
    int slotOfC = 4;
    for (int row = 1; row <= 3; ++row)
        if (t.At(m, row) == c) {
            slotOfC = row;
            break;
        }
    for (int row = 1; row <= 4; ++row)
        if (row != slotOfC && SymbolOf(mol, t.At(m, row)) != "H") return false;
    return true;
}

// named: the serial the line gives after "N = ".
bool AcetylCap(const Molecule& mol, const PartnerTable& t, int32_t c, int32_t m, int32_t named, Log& log) {
    if (!IsMethyl4(mol, t, m, c)) return false;
    log.Add("N-Term Acetyl found at Amide ( C = " + std::to_string(c) + " : N = " + std::to_string(named) + " )");
    return true;
}

// Recognises c-NH-CH3. Besides c the nitrogen may have just one carbon, which rules out proline:
// its nitrogen holds an alpha and a delta carbon, so carbons = 2.
bool AmideCap(const Molecule& mol, const PartnerTable& t, int32_t c, int32_t n, Log& log) {
    if (!HasExactly(t, n, 3)) return false;
    int slotOfC = 3;
    for (int row = 1; row <= 2; ++row)
        if (t.At(n, row) == c) {
            slotOfC = row;
            break;
        }
    int32_t m = 0;
    int carbons = 0;
    for (int row = 1; row <= 3; ++row) {
        if (row == slotOfC) continue;
        const int32_t p = t.At(n, row);
        if (SymbolOf(mol, p) == "C") {
            m = p;
            ++carbons;
        }
    }
    if (carbons != 1) return false;
    int nitrogens = 0, hydrogens = 0;
    for (int row = 1; row <= 4; ++row) {
        const std::string& sym = SymbolOf(mol, t.At(m, row));
        nitrogens += sym == "N";
        hydrogens += sym == "H";
    }
    if (nitrogens != 1 || hydrogens != 3) return false;
    log.Add("C-Term Amide found at C = " + std::to_string(c) + " : N = " + std::to_string(n));
    return true;
}

// The atoms on b's side of the bond a-b and on a's side (the rest of the model), a and b not
// counted; both 0 when b reaches a again by another path (a ring).
std::pair<int, int> SideSizes(const Molecule& mol, const PartnerTable& t, int32_t a, int32_t b, Log& log) {
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    if (a < 1 || a > n || b < 1 || b > n) return {0, 0};
    std::vector<char> seen(static_cast<size_t>(n) + 1, 0);
    seen[static_cast<size_t>(a)] = seen[static_cast<size_t>(b)] = 1;
    std::vector<int32_t> queue{b};
    int group = 0;
    for (size_t q = 0; q < queue.size(); ++q) {
        const int32_t x = queue[q];
        for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
            const int32_t p = t.At(x, row);
            if (p == 0) continue;
            if (p == a) {
                // Meeting a from b itself is just the bond being tested. Meeting it from another
                // atom means a second path, and then the bond has no two sides to compare.
                if (x == b) continue;
                log.Add("Selected atoms are in a cyclic structure or not connected.");
                log.Add("Or there is an isolated atom which has no bond to other atoms.");
                return {0, 0};
            }
            if (seen[static_cast<size_t>(p)]) continue;
            seen[static_cast<size_t>(p)] = 1;
            queue.push_back(p);
            ++group;
        }
    }
    // What the walk did not reach counts as a's side, separate molecules included. With n = 20 and
    // 5 atoms reached, the result is 5 and 20 - 2 - 5 = 13.
    return {group, n - 2 - group};
}

std::string Right(const std::string& s, int width) {
    return s.size() >= static_cast<size_t>(width) ? s : std::string(static_cast<size_t>(width) - s.size(), ' ') + s;
}

}  // namespace

bool IsNTermAcetyl(const Molecule& mol, int32_t c, int32_t m, Log& log, bool logAmideNitrogen) {
    const PartnerTable t(mol);
    int32_t named = m;
    if (logAmideNitrogen) {
        named = 0;
        for (int row = 1; row <= 3 && named == 0; ++row)
            if (SymbolOf(mol, t.At(c, row)) == "N") named = t.At(c, row);
    }
    return AcetylCap(mol, t, c, m, named, log);
}

bool IsCTermAmide(const Molecule& mol, int32_t c, int32_t n, Log& log) {
    const PartnerTable t(mol);
    return AmideCap(mol, t, c, n, log);
}

// The steps depend on their order: bonded pairs are settled while alpha and amide still match by
// position, sorting ends that match, the estimator needs AmideN filled, and the choice of cuts
// reads the residue names.
PeptideCutResult FragPeptide(FmoFragmentation& f, FragmentationLists& work, const PeptideCutOptions& options,
                             Log& log, const ResidueEstimator& estimate) {
    PeptideCutResult result;
    Molecule& mol = f.mol;
    FmoState& fmo = f.fmo;
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    const PartnerTable t(mol);
    const bool conventional = options.Conventional;

    // 1. A fresh run; a loaded definition file's values no longer apply.
    fmo.preFMO_Charge.clear();
    fmo.preFMO_FragName.clear();
    fmo.preFMO_FragLayer.clear();
    fmo.preFMO_ActiveFrag.clear();
    fmo.preFMO_ActiveAtom.clear();
    fmo.preFMO_Subsystem.clear();
    work.SSBondList.Clear();
    fmo.AlphaC.Clear();
    fmo.AmideN.Clear();
    fmo.ResidueList.Clear();
    // The elongation window's conventional cut names no RDA and leaves the FMO panel's choice.
    const bool recordRda = conventional && !work.Elongation;
    if (recordRda) work.RDA.Clear();
    fmo.List_InitA.Sort();
    fmo.List_InitB.Sort();
    std::unordered_set<int32_t> initial;
    for (const TStringList* l : {&fmo.List_InitA, &fmo.List_InitB})
        for (const std::string& e : l->Lines()) initial.insert(std::atoi(e.c_str()));
    auto isInitial = [&](int32_t s) { return initial.count(s) != 0; };
    std::vector<int32_t> bda, baa, alpha, amide;  // cut lists and AlphaC / AmideN
    std::vector<int32_t> ss;
    bool first = true;

    // 2. Backbone carbonyls and disulfides, in serial order.
    for (int32_t s = 1; s <= n; ++s) {
        const std::string& sym = SymbolOf(mol, s);
        if (sym == "C") {
            if (isInitial(s) || !HasExactly(t, s, 3)) continue;
            int32_t o = 0, nn = 0, ca = 0;
            int os = 0, ns = 0, cs = 0;
            for (int row = 1; row <= 3; ++row) {
                const int32_t p = t.At(s, row);
                const std::string& ps = SymbolOf(mol, p);
                if (ps == "O") o = p, ++os;
                else if (ps == "N") nn = p, ++ns;
                else if (ps == "C") ca = p, ++cs;
            }
            // One oxygen, one nitrogen and one carbon are required. A carboxyl carbon has os = 2
            // and fails, and so does a urea carbon with ns = 2.
            if (os != 1 || ns != 1 || cs != 1) continue;
            if (!HasNeighbours(t, nn, 3)) continue;
            int nh = 0;
            for (int row = 1; row <= 3; ++row) nh += SymbolOf(mol, t.At(nn, row)) == "H";
            // Two hydrogens mean a primary amide, as in the side chains of asparagine and
            // glutamine, where no further residue follows the nitrogen.
            if (nh >= 2) continue;
            // Both cap tests come before the lists are filled, so a capped carbonyl adds nothing
            // to them here. The alpha carbon of a residue with an amide cap can still come in at
            // step 4, through its own nitrogen.
            if (AcetylCap(mol, t, s, ca, options.AcetylLogsAmideNitrogen ? nn : ca, log)) continue;
            if (AmideCap(mol, t, s, nn, log)) continue;
            if (!HasNeighbours(t, ca, 4) || isInitial(ca)) continue;
            alpha.push_back(ca);
            amide.push_back(nn);
            // Only the first accepted carbonyl of the run is spared, after its alpha carbon and
            // nitrogen were listed. Five accepted carbonyls then give five entries in alpha and
            // amide but four cuts, and cut w belongs to alpha[w + 1].
            if (first && !options.DetachAtNTerminus) {
                first = false;
                continue;
            }
            if (conventional) {
                bda.push_back(s);
                baa.push_back(nn);
                if (recordRda) work.RDA.Add(std::to_string(o));
            } else {
                bda.push_back(ca);
                baa.push_back(s);
            }
        } else if (sym == "S" && options.BreakSS) {
            if (isInitial(s) || !HasExactly(t, s, 2)) continue;
            int32_t partner = 0;
            int sulphurs = 0;
            for (int row = 1; row <= 2; ++row)
                if (SymbolOf(mol, t.At(s, row)) == "S") partner = t.At(s, row), ++sulphurs;
            if (sulphurs != 1 || !HasExactly(t, partner, 2)) continue;
            // The scan meets the bond again from its other sulphur, and this search stops a second
            // entry. The two sulphurs of a bond stay adjacent in ss, as step 10 needs.
            if (std::find(ss.begin(), ss.end(), s) != ss.end() ||
                std::find(ss.begin(), ss.end(), partner) != ss.end())
                continue;
            ss.push_back(s);
            ss.push_back(partner);
        }
    }
    for (int32_t s : ss) work.SSBondList.Add(std::to_string(s));

    // 3. Bonded alpha carbons: one cut of each pair goes, the one on the smaller side.
    // For each position the first later position holding a bonded alpha carbon (slots 1 to 4).
    if (options.FreshContiguousBDA || !options.ContiguousBDACheck) work.ContiguousBDA.Clear();
    std::unordered_map<int32_t, std::vector<size_t>> positions;
    for (size_t i = 0; i < alpha.size(); ++i) positions[alpha[i]].push_back(i);
    for (size_t i = 0; options.ContiguousBDACheck && i + 1 < alpha.size(); ++i) {
        size_t best = alpha.size();
        for (int row = 1; row <= 4; ++row) {
            const auto it = positions.find(t.At(alpha[i], row));
            if (it == positions.end()) continue;
            const auto& v = it->second;
            // Only positions after i count, so a bonded pair is met from its earlier member and
            // not again from the later one. The position lists are filled in rising order, which
            // the binary search needs.
            const auto j = std::upper_bound(v.begin(), v.end(), i);
            if (j != v.end()) best = std::min(best, *j);
        }
        if (best < alpha.size())
            work.ContiguousBDA.Add(Right(std::to_string(alpha[i]), 10) + "     " + Right(std::to_string(alpha[best]), 10));
    }
    if (!work.ContiguousBDA.Empty()) {
        log.Add("### Warning : Contiguous BDA found ###");
        work.ContiguousBDA.SaveToFile("ContiguousBDA.txt");
        work.DeletedBDA.Clear();
        for (const std::string& line : work.ContiguousBDA.Lines()) {
            // A line is two serials right-aligned in ten columns with five blanks between, so they
            // start at 0 and 15. A shorter line gives b = 0, for which SideSizes returns zeros.
            const int32_t a = std::atoi(line.substr(0, std::min<size_t>(10, line.size())).c_str());
            const int32_t b = line.size() > 15 ? std::atoi(line.substr(15).c_str()) : 0;
            const auto [group, others] = SideSizes(mol, t, a, b, log);
            // group is the side of b. Sizes 5 and 13 drop b; equal sizes drop a, and so does a
            // ring, where both are 0.
            work.DeletedBDA.Add(std::to_string(group < others ? b : a));
        }
        log.Add("...deleting the contiguous BDA");
        // The elongation window's conventional cut and the 5.4 panel name only the alpha carbons
        // they still hold: a run repeated without a reset meets its earlier pairs again.
        const bool onlyListed = options.NamesOnlyListedDeletions || (conventional && work.Elongation);
        for (const std::string& e : work.DeletedBDA.Lines()) {
            const int32_t x = std::atoi(e.c_str());
            const auto ai = std::find(alpha.begin(), alpha.end(), x);
            if (!onlyListed || ai != alpha.end()) log.Add("BDA " + e + " and the corresponding BAA deleted");
            // alpha and amide still match by position here, so both lose the same entry. A serial
            // that an earlier line already removed is not found, and nothing is erased.
            if (ai != alpha.end()) {
                const auto pos = ai - alpha.begin();
                alpha.erase(ai);
                if (pos < static_cast<std::ptrdiff_t>(amide.size())) amide.erase(amide.begin() + pos);
            }
            // The cut of that alpha carbon, when it has one (the spared first carbonyl has none).
            const auto bi = std::find(bda.begin(), bda.end(), x);
            if (bi != bda.end() && !conventional) {
                const auto pos = bi - bda.begin();
                bda.erase(bi);
                baa.erase(baa.begin() + pos);
            }
        }
    }

    // 4. Alpha carbons without a peptide carbonyl (C-terminal residues).
    std::unordered_set<int32_t> inAlpha(alpha.begin(), alpha.end());
    const std::vector<int32_t> amideSoFar = amide;
    // The last residue has no amide carbonyl of its own, so the scan did not list its alpha
    // carbon, but the nitrogen before it is in amide. In an uncapped chain of five residues, four
    // carbonyls list four alpha carbons and the fourth nitrogen leads to the fifth.
    for (int32_t nn : amideSoFar) {
        int32_t found = 0;
        bool taken = false;
        for (int row = 1; row <= 3; ++row) {
            const int32_t p = t.At(nn, row);
            if (found == 0 && SymbolOf(mol, p) == "C" && HasNeighbours(t, p, 4)) found = p;
            // Each of the three slots is looked at, so a nitrogen with a listed alpha carbon adds
            // no other carbon. This keeps proline's delta carbon out even when its slot comes
            // first.
            taken = taken || (p != 0 && inAlpha.count(p) != 0);
        }
        if (found != 0 && !taken) {
            alpha.push_back(found);
            inAlpha.insert(found);
        }
    }
    // 5, 6. Numeric order, and the N-terminal nitrogens.
    std::stable_sort(alpha.begin(), alpha.end());
    std::unordered_set<int32_t> inAmide(amide.begin(), amide.end());
    for (int32_t ca : alpha)
        for (int row = 1; row <= 4; ++row) {
            const int32_t p = t.At(ca, row);
            if (SymbolOf(mol, p) == "N" && HasNeighbours(t, p, 3)) {
                if (inAmide.insert(p).second) amide.push_back(p);
                break;
            }
        }
    // The estimator reads the amide nitrogens, where its side-chain walks end.
    for (int32_t s : alpha) fmo.AlphaC.Add(std::to_string(s));
    for (int32_t s : amide) fmo.AmideN.Add(std::to_string(s));
    // 7. Residue names.
    for (int32_t ca : alpha) {
        // The beta carbon is the first neighbouring carbon with four neighbours of its own. A
        // carbonyl carbon has three and is passed over, so glycine leaves cb = 0. One name per
        // alpha carbon keeps ResidueList parallel to AlphaC.
        int32_t cb = 0;
        for (int row = 1; row <= 4 && cb == 0; ++row) {
            const int32_t p = t.At(ca, row);
            if (SymbolOf(mol, p) == "C" && HasNeighbours(t, p, 4)) cb = p;
        }
        std::string name;
        if (cb == 0)
            name = options.OneLetterCode ? "G" : "Gly";
        else if (estimate)
            name = estimate(ca, cb);
        else
            name = options.OneLetterCode ? "X" : "Xaa";
        fmo.ResidueList.Add(name);
    }
    // 8.
    if (options.Verbose) {
        fmo.AlphaC.SaveToFile("AlphaC.txt");
        fmo.AmideN.SaveToFile("AmideN.txt");
        fmo.ResidueList.SaveToFile("ResidueList.txt");
    }
    log.Add("Estimation of Residue : Done");

    // 9. Every k-th cut for fragments of k residues.
    const int k = std::clamp(options.FragmentSize, 1, 6);
    std::vector<size_t> marked;
    for (size_t w = 0; w < bda.size(); ++w) {
        bool mark = false;
        if (k == 1) {
            mark = true;
        } else if (k == 2) {
            mark = w % 2 == 0;
            if (mark && options.CombineGly && w < static_cast<size_t>(fmo.ResidueList.Count())) {
                const std::string& r = fmo.ResidueList[static_cast<int>(w)];
                if (r == "Gly" || r == "G") mark = false;
            }
        } else {
            // With the first carbonyl spared, cut w follows residue w + 2, so the first fragment
            // of k residues ends at w = k - 2. For k = 3 the cuts 1, 4, 7 are marked, and for k =
            // 4 the cuts 2, 6, 10.
            mark = static_cast<int>(w % static_cast<size_t>(k)) == k - 2;
        }
        if (mark) marked.push_back(w);
    }
    // Serials start at 1 and FP_Mark at 0, hence the s - 1 below. The copy is taken after the
    // resize, so a failed run still leaves n entries.
    mol.FP_Mark.resize(static_cast<size_t>(n));
    const std::vector<std::string> before = mol.FP_Mark;
    auto setMark = [&](int32_t s, const char* m) {
        if (s >= 1 && s <= n) mol.FP_Mark[static_cast<size_t>(s - 1)] = m;
    };
    // The standard cut sets every "A" before every "B", the conventional one the other way round.
    const char* firstMark = conventional ? "B" : "A";
    const char* secondMark = conventional ? "A" : "B";
    // An atom in two marked cuts keeps the mark written last. In the standard cut an atom that is
    // BDA of one and BAA of another ends as "B", which costs one "A" in the count below.
    for (size_t w : marked) setMark(conventional ? baa[w] : bda[w], firstMark);
    for (size_t w : marked) setMark(conventional ? bda[w] : baa[w], secondMark);
    // Filled before the counts are compared, so Marked holds cuts after a failed run too;
    // Succeeded tells whether the marks stand.
    for (size_t w : marked) result.Marked.push_back({bda[w], baa[w]});
    // 10. Disulfides: the lower serial "B", the higher "A".
    for (size_t i = 0; i + 1 < ss.size(); i += 2) {
        setMark(ss[i], "B");
        setMark(ss[i + 1], "A");
        result.Marked.push_back({ss[i + 1], ss[i]});
    }
    for (size_t w = 0; w < bda.size(); ++w) result.Candidates.push_back({bda[w], baa[w]});

    // 11, 12. The marks must pair up.
    for (const std::string& m : mol.FP_Mark) {
        result.CountA += m == "A";
        result.CountB += m == "B";
    }
    // Zero on both sides also passes, and the run then succeeds with 0 points in the log.
    if (result.CountA == result.CountB) {
        log.Add("*** " + std::to_string(result.CountA) +
                (result.CountA <= 1 ? " Fractioning Point : Found" : " Fractioning Points : Found"));
        for (const std::string& line : MissingHydrogenLines(mol)) log.Add(line);
        if (conventional && work.Elongation) {
            log.Add("Automatic Definition of Fractioning Points");
            log.Add("for Conventional Polypeptide");
        } else {
            log.Add("Automatic Definition of Fractioning Points for Polypeptide");
        }
        log.Add(": Done");
        result.Succeeded = true;
    } else {
        log.Add("### WARNING : Failed to Find Proper Fractioning Point ###");
        for (const std::string& line : MissingHydrogenLines(mol)) log.Add(line);
        // Earlier cuts, manual and loaded points stay: the pair lists still hold them, and the
        // next definition run would cut them without a mark to show it.
        mol.FP_Mark = before;
    }
    // 13.
    if (!work.Elongation) fmo.ConventionalPeptideCut = conventional;
    return result;
}

}  // namespace vexel
