/*
 * Turns the fractioning marks of a molecule into pairs of cut atoms and the text lines that
 * describe them. ExecuteBondFactioning empties its output lists, collects pseudo pairs from the
 * defined ones, and then compares the mark counts to choose between pairing, one fragment per
 * domain and refusal. Only the pairing branch fills the domain point lists, List_A, List_B and
 * FMOBND_List. AlignRdaWithBonds comes late in that branch, because it reads the finished
 * FMOBND_List. Atom serials travel as decimal text, so set and map lookups on the lists compare
 * strings.
 */
#include "fmo/BondFractioning.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "fmo/PartnerTable.h"

namespace vexel {

namespace {

// Two of these fields make the 20 characters that the check at the end of ExecuteBondFactioning
// expects: 12 and 34 give eight blanks, 12, eight blanks, 34.
std::string Field10(int32_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%10d", v);
    return buf;
}

// atol skips leading blanks and gives 0 for text without a number, and 0 is no valid serial here.
int32_t Serial(const std::string& text) { return static_cast<int32_t>(std::atol(text.c_str())); }

}  // namespace

void AlignRdaWithBonds(const FmoFragmentation& f, FragmentationLists& work, const PartnerTable& t) {
    std::unordered_set<int32_t> oxygens;
    // Only plain positive serials pass: 7 is kept, 007 fails the comparison and 0 fails the range
    // test.
    for (const std::string& e : work.RDA.Lines())
        if (const int32_t s = Serial(e); s >= 1 && std::to_string(s) == e) oxygens.insert(s);
    TStringList aligned;
    for (const std::string& line : f.fmo.FMOBND_List.Lines()) {
        const int32_t bda = Serial(line.substr(0, std::min<size_t>(10, line.size())));
        int32_t o = 0;
        for (int row = 1; row <= static_cast<int>(kConRecPartners) && o == 0; ++row)
            if (oxygens.count(t.At(bda, row)) != 0) o = t.At(bda, row);
        aligned.Add(o != 0 ? std::to_string(o) : kNoCarbonylOxygen);
    }
    work.RDA = std::move(aligned);
}

bool ExecuteBondFactioning(FmoFragmentation& f, FragmentationLists& work, DomainSearch& d,
                           const DomainSearchEnv& env) {
    FmoState& fmo = f.fmo;
    Molecule& mol = f.mol;
    Log& log = env.log;
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    const PartnerTable t(mol);
    // 1.
    fmo.FMOBND_List.Clear();
    // Only outputs are emptied here; Paired1, Paired2 and the List_Init lists are input to the
    // steps below.
    fmo.List_A.Clear();
    fmo.List_B.Clear();
    for (TStringList& l : d.DomFPList) l.Clear();
    work.PseudoPair1.Clear();
    work.PseudoPair2.Clear();
    work.Carboxylate_C.Clear();
    work.Carboxylate_O.Clear();

    // 2. Pseudo pairs, j ascending then k ascending, never a defined bond, each listed once.
    const int pairs = std::min(work.Paired1.Count(), work.Paired2.Count());
    std::set<std::pair<std::string, std::string>> defined;
    // Maps a BAA to all its rows in Paired2, so step 2 looks up the few neighbours of each BDA
    // instead of comparing every pair with every other.
    std::unordered_map<std::string, std::vector<int>> baaIndex;
    for (int i = 0; i < pairs; ++i) {
        defined.insert({work.Paired1[i], work.Paired2[i]});
        baaIndex[work.Paired2[i]].push_back(i);
    }
    std::set<std::pair<std::string, std::string>> pseudo;
    for (int j = 0; j < pairs; ++j) {
        std::vector<int> ks;
        const int32_t a = Serial(work.Paired1[j]);
        for (int row = 1; row <= static_cast<int>(kConRecPartners); ++row) {
            const int32_t p = t.At(a, row);
            if (p == 0) continue;
            const auto it = baaIndex.find(std::to_string(p));
            if (it != baaIndex.end()) ks.insert(ks.end(), it->second.begin(), it->second.end());
        }
        // Rows were gathered in slot order of the neighbours; sorting restores ascending k, on
        // which the order of the pseudo lists depends.
        std::sort(ks.begin(), ks.end());
        ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
        for (int k : ks) {
            if (k == j) continue;
            // With pairs 5-6 and 8-9 and an extra bond 5-9, j = 0 finds k = 1 and lists 5-9 as a
            // pseudo pair.
            const std::pair<std::string, std::string> bond{work.Paired1[j], work.Paired2[k]};
            if (defined.count(bond) != 0 || !pseudo.insert(bond).second) continue;
            work.PseudoPair1.Add(bond.first);
            work.PseudoPair2.Add(bond.second);
        }
    }
    // 3.
    if (env.verbose) {
        work.Paired1.SaveToFile("Paired1.txt");
        work.Paired2.SaveToFile("Paired2.txt");
        work.PseudoPair1.SaveToFile("PseudoPair1.txt");
        work.PseudoPair2.SaveToFile("PseudoPair2.txt");
    }
    // 4.
    auto markOf = [&](int32_t s) -> const std::string& {
        // A reference is returned, so the value for out of range serials has to outlive the call.
        static const std::string kNone;
        return (s >= 1 && static_cast<size_t>(s - 1) < mol.FP_Mark.size()) ? mol.FP_Mark[static_cast<size_t>(s - 1)]
                                                                           : kNone;
    };
    int nA = 0, nB = 0;
    for (int32_t s = 1; s <= n; ++s) {
        nA += markOf(s) == "A";
        nB += markOf(s) == "B";
    }
    const bool initialBalanced = fmo.List_InitA.Count() == fmo.List_InitB.Count();
    bool result = false;
    // Three marks A against two marks B end in the refusal below, and so do unequal initial lists,
    // even when no atom is marked.
    if (nA == nB && initialBalanced && nA > 0) {
        // 5.1 The fractioning points of each domain.
        std::unordered_set<std::string> initA(fmo.List_InitA.Lines().begin(), fmo.List_InitA.Lines().end());
        std::unordered_set<std::string> initB(fmo.List_InitB.Lines().begin(), fmo.List_InitB.Lines().end());
        for (size_t k = 0; k < d.DomList.size() && k < d.DomFPList.size(); ++k) {
            for (const std::string& e : d.DomList[k].Lines())
                if (!markOf(Serial(e)).empty()) d.DomFPList[k].Add(e);
            for (const std::string& e : d.DomList[k].Lines()) {
                if (initA.count(e) != 0) d.DomFPList[k].Add(e);
                if (initB.count(e) != 0) d.DomFPList[k].Add(e);
            }
            if (env.verbose) d.DomFPList[k].SaveToFile("DomFPList_" + std::to_string(k + 1) + ".txt");
        }
        // 5.2 The pairs: a defined pair first, else the first marked neighbour in slots 1 to 5.
        std::unordered_map<std::string, int> firstPaired;
        // emplace keeps the first row, so a BDA that appears twice in Paired1 is paired with its
        // earlier BAA.
        for (int i = 0; i < pairs; ++i) firstPaired.emplace(work.Paired1[i], i);
        for (int32_t s = 1; s <= n; ++s) {
            const std::string text = std::to_string(s);
            const auto it = firstPaired.find(text);
            if (it != firstPaired.end()) {
                const std::string& baa = work.Paired2[it->second];
                fmo.List_A.Add(text);
                fmo.List_B.Add(baa);
                fmo.FMOBND_List.Add(Field10(s) + Field10(Serial(baa)));
            } else if (markOf(s) == "A") {
                fmo.List_A.Add(text);
                int32_t partner = 0;
                for (int row = 1; row <= 5 && partner == 0; ++row) {
                    const int32_t p = t.At(s, row);
                    if (p >= 1 && !markOf(p).empty()) partner = p;
                }
                if (partner != 0) {
                    fmo.List_B.Add(std::to_string(partner));
                    fmo.FMOBND_List.Add(Field10(s) + Field10(partner));
                } else {
                    fmo.List_B.Add(kNoPartner);
                    // This line has 10 characters instead of 20, which the final check reports.
                    fmo.FMOBND_List.Add(Field10(s));
                }
            }
        }
        // 5.3
        fmo.List_A.AddStrings(fmo.List_InitA);
        // The initial points follow the pairs and get no FMOBND_List line; equal counts, tested
        // above, keep the two lists parallel.
        fmo.List_B.AddStrings(fmo.List_InitB);
        if (env.verbose) {
            fmo.FMOBND_List.SaveToFile("FMOBND_List.txt");
            fmo.List_A.SaveToFile("List_A.txt");
            fmo.List_B.SaveToFile("List_B.txt");
        }
        if (fmo.ConventionalPeptideCut && !work.Elongation) AlignRdaWithBonds(f, work, t);
        work.FragmentPerDomain = false;
        log.Add("*** Bond Fraction : Done");
        result = true;
    } else if (nA == 0 && nB == 0 && initialBalanced) {
        log.Add("");
        log.Add("### No Fractioning Point Defined ###");
        log.Add("### Thus, each fragment consists of one molecule. ###");
        log.Add("");
        work.FragmentPerDomain = true;
        result = true;
    } else {
        env.prompts.Message("*** Bond Fraction was not completed. ***");
        work.FragmentPerDomain = true;
    }
    // 8.
    bool invalid = false;
    // Outside the pairing branch the list is empty and this finds nothing. A bad line leads to a
    // warning and a saved file, even without verbose, but leaves the result as it is.
    for (const std::string& line : fmo.FMOBND_List.Lines())
        if (line.size() != 20) {
            log.Add("### WARNING : Invalid Bond Fractioning Point Found.");
            invalid = true;
        }
    if (invalid) {
        log.Add("### Check the FMOBND_List.txt");
        fmo.FMOBND_List.SaveToFile("FMOBND_List.txt");
    }
    return result;
}

}  // namespace vexel
