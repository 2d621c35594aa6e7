// The members of every fragment of a definition run and their INDAT texts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_map>

#include "fmo/FragmentDefinition.h"
#include "fmo/FragmentMemberFill.h"

namespace vexel {

namespace {

// Right-aligns v in a field of seven characters. The width is a minimum: longer text is kept whole
// and widens the field, so the column layout holds for serials of up to seven digits, or six
// behind a minus sign.
std::string Field7(const std::string& v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%7s", v.c_str());
    return buf;
}

// Text that does not start with a number gives 0, which is no atom's serial, so callers can treat
// 0 as "no atom".
int32_t Serial(const std::string& text) { return static_cast<int32_t>(std::atol(text.c_str())); }

// The first index of each item of a list.
std::unordered_map<std::string, int> FirstIndex(const TStringList& l) {
    std::unordered_map<std::string, int> m;
    // emplace leaves an existing key alone, so a repeated item keeps its lowest index.
    for (int i = 0; i < l.Count(); ++i) m.emplace(l[i], i);
    return m;
}

}  // namespace

// Writes v as seven-wide fields closed by a 0, where "a -b" stands for all serials from a to b. m
// is the position within the group being read; a number that continues a run is held back until
// the run ends. So 1 2 3 4 7 gives "1 -4 7 0", and 1 2 5 gives "1 2 5 0". An empty v gives the
// closing 0 alone.
std::string IndatText(const std::vector<int32_t>& v) {
    std::string t;
    const size_t n = v.size();
    int m = 0;
    auto plain = [&](size_t i) { t += Field7(std::to_string(v[i])); };
    auto negated = [&](size_t i) { t += Field7("-" + std::to_string(v[i])); };
    for (size_t i = 0; i < n; ++i) {
        ++m;
        // Widened to 64 bits so that the difference of two serials cannot overflow.
        const bool step = i > 0 && static_cast<long long>(v[i]) - v[i - 1] == 1;
        if (i + 1 == n) {
            // With at most two numbers in the group, nothing earlier is waiting to be written, so
            // the last number goes out as it is.
            if (m <= 2) {
                plain(i);
            } else if (!step) {
                // The held number i-1 must go out before v[i]. At m == 3 the group was only a
                // pair, so it is written plainly; a longer group closes with the negated end.
                if (m == 3) plain(i - 1);
                else negated(i - 1);
                plain(i);
            } else {
                negated(i);
            }
        } else if (m == 1) {
            plain(i);
        } else if (!step) {
            if (m == 2) {
                plain(i);
                // The second number did not continue the first, so both stand alone and the next
                // number opens a new group. For 1 3 4 5, the 3 is not tried as the start of a run
                // and the text is "1 3 4 5 0"; IndatRunsText gives "1 3 -5 0".
                m = 0;
            } else {
                if (m == 3) plain(i - 1);
                else negated(i - 1);
                plain(i);
                // v[i] is already written and counts as the first number of the next group.
                m = 1;
            }
        }
    }
    t += Field7("0");
    return t;
}

// Splits v into its longest runs of consecutive serials and shortens each run of three or more to
// its two ends: 1 3 4 5 8 9 becomes "1 3 -5 8 9 0". Unlike IndatText, it finds a run wherever it
// starts.
std::string IndatRunsText(const std::vector<int32_t>& v) {
    std::string t;
    for (size_t first = 0; first < v.size();) {
        size_t last = first;
        while (last + 1 < v.size() && static_cast<long long>(v[last + 1]) - v[last] == 1) ++last;
        // last and first are indices, so a difference of 2 means three numbers; a pair would gain
        // nothing from the range form.
        if (last - first >= 2) {
            t += Field7(std::to_string(v[first])) + Field7("-" + std::to_string(v[last]));
        } else {
            for (size_t i = first; i <= last; ++i) t += Field7(std::to_string(v[i]));
        }
        first = last + 1;
    }
    t += Field7("0");
    return t;
}

// Fills mol.FMO_Frag, sets NumFrag and returns the same count. MakeIndatTexts and the naming step
// read these results, so this has to run before them.
int FindFragmentMembers(FmoFragmentation& f, FragmentationLists& work, DomainSearch& d, const DomainSearchEnv& env) {
    Molecule& mol = f.mol;
    FmoState& fmo = f.fmo;
    Log& log = env.log;
    const int32_t n = std::max(mol.MaxAtmNum, 0);
    // 1. The slots.
    const size_t slots = work.FragmentPerDomain ? d.DomList.size() : static_cast<size_t>(fmo.List_A.Count()) + 1;
    // Drops the members of an earlier run. Without domains, each cut can add one fragment to a
    // single chain, hence one slot more than List_A has items.
    mol.FMO_Frag.assign(slots, {});
    log.Add("Length of DomList :" + std::to_string(d.DomList.size()));
    // 2.
    std::vector<char> visited(static_cast<size_t>(n) + 1, 0);
    int count = 0;
    f.session.NumFrag = 0;
    work.InvalidIFPFound = false;
    if (work.FragmentPerDomain) {
        // 3. One fragment per domain.
        count = static_cast<int>(d.DomList.size());
        // Members keep the order of the domain list here, whereas a fill returns them sorted.
        for (size_t k = 0; k < d.DomList.size(); ++k)
            for (const std::string& e : d.DomList[k].Lines()) mol.FMO_Frag[k].push_back(Serial(e));
    } else {
        // 4. One fill from every fractioning point that no earlier fill reached, away from its
        // partner. List_A and List_B are parallel here (a BDA without a partner holds a
        // placeholder, which names no atom and so excludes nothing).
        const PartnerTable t(mol);
        FragmentMemberFiller filler(t, n, fmo.List_A, fmo.List_B, work.PseudoPair1, work.PseudoPair2);
        const auto firstA = FirstIndex(fmo.List_A), firstB = FirstIndex(fmo.List_B);
        for (size_t k = 0; k < d.DomFPList.size(); ++k) {
            for (const std::string& e : d.DomFPList[k].Lines()) {
                const int32_t a = Serial(e);
                // A fragment usually holds several fractioning points; skipping those already
                // reached keeps it from being filled and counted again. The range test also
                // protects the index into visited.
                if (a < 1 || a > n || visited[static_cast<size_t>(a)]) continue;
                int32_t p = 0;
                // The partner sits at the same index in the other list. With List_A 5, 20 and
                // List_B 7, 22, item "22" is first found at index 1 of List_B, so p becomes 20 and
                // the fill leaves 20 out of its first shell. An item in both lists is treated as a
                // BDA.
                if (const auto i = firstA.find(e); i != firstA.end()) {
                    if (i->second < fmo.List_B.Count()) p = Serial(fmo.List_B[i->second]);
                } else if (const auto j = firstB.find(e); j != firstB.end()) {
                    if (j->second < fmo.List_A.Count()) p = Serial(fmo.List_A[j->second]);
                }
                if (env.verbose) log.Add("Finding Fragment Member : " + std::to_string(p) + " ==> " + e);
                const FragmentFill fill = filler.Fill(p, a, log, env.ProcessMessages);
                if (env.verbose) {
                    TStringList enc;
                    for (int32_t s : fill.EncounteredFP) enc.Add(std::to_string(s));
                    enc.SaveToFile("EncounteredFP_" + std::to_string(count) + ".txt");
                }
                // A layout that yields more fragments than prepared slots gets further slots.
                if (static_cast<size_t>(count) >= mol.FMO_Frag.size()) mol.FMO_Frag.emplace_back();
                mol.FMO_Frag[static_cast<size_t>(count)] = fill.Members;
                for (int32_t s : fill.Members)
                    if (s >= 1 && s <= n) visited[static_cast<size_t>(s)] = 1;
                for (int32_t s : fill.EncounteredFP)
                    if (s >= 1 && s <= n) visited[static_cast<size_t>(s)] = 1;
                ++count;
            }
        }
    }
    // 5. Atoms left out by every fill.
    std::vector<char> placed(static_cast<size_t>(n) + 1, 0);
    // Built from the stored fragments and not from visited, which the one-fragment-per-domain
    // branch never fills.
    for (int i = 0; i < count; ++i)
        for (int32_t s : mol.FMO_Frag[static_cast<size_t>(i)])
            if (s >= 1 && s <= n) placed[static_cast<size_t>(s)] = 1;
    for (int32_t s = 1; s <= n; ++s)
        if (!placed[static_cast<size_t>(s)])
            log.Add("WARNING :  Atom #" + std::to_string(s) + " is missing in FMO_Frag.");
    // 6 to 8.
    f.session.NumFrag = count;
    log.Add("*** Number of Fragment :  " + std::to_string(count));
    if (env.verbose) {
        TStringList out;
        for (int i = 0; i < count; ++i) {
            for (int32_t s : mol.FMO_Frag[static_cast<size_t>(i)]) out.Add(std::to_string(s));
            out.Add("**********");
        }
        out.SaveToFile("FMO_Frag.txt");
    }
    log.Add("*** Group Member in Each Fragment : Found");
    return count;
}

// Cuts the text every 56 characters, which is eight fields of seven, and indents each piece by ten
// blanks. No number is split as long as every field is exactly seven wide. The last line may be
// shorter, and empty text gives no lines.
std::vector<std::string> IndatLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size(); at += 56) lines.push_back(std::string(10, ' ') + text.substr(at, 56));
    return lines;
}

// Needs NumFrag and FMO_Frag from FindFragmentMembers. FMO_Indat gets one text per fragment, in
// the same order; FMO_IndatP is rebuilt only when partition is set and otherwise keeps its
// contents.
void MakeIndatTexts(FmoFragmentation& f, const DomainSearchEnv& env, bool partition, bool runsOfThree) {
    const Molecule& mol = f.mol;
    FmoState& fmo = f.fmo;
    const int count = std::max(f.session.NumFrag, 0);
    fmo.FMO_Indat.assign(static_cast<size_t>(count), std::string());
    for (int i = 0; i < count && static_cast<size_t>(i) < mol.FMO_Frag.size(); ++i)
        fmo.FMO_Indat[static_cast<size_t>(i)] = runsOfThree ? IndatRunsText(mol.FMO_Frag[static_cast<size_t>(i)])
                                                            : IndatText(mol.FMO_Frag[static_cast<size_t>(i)]);
    if (partition) {
        fmo.FMO_IndatP.clear();
        const size_t residues = std::min(static_cast<size_t>(mol.ResSeqPDB.Count()), mol.ResidueMembers.size());
        const std::string none = Field7("0");
        for (size_t k = 0; k < residues; ++k) {
            std::string text = IndatText(mol.ResidueMembers[k]);
            // A residue without members yields just the closing 0 and is dropped, so an index into
            // FMO_IndatP need not equal the residue index.
            if (text != none) fmo.FMO_IndatP.push_back(std::move(text));
        }
    }
    if (env.verbose) {
        TStringList out;
        for (const std::string& s : fmo.FMO_Indat) out.Add(s);
        out.SaveToFile("FMO_Indat.txt");
    }
    env.log.Add("*** $FMO Indat String : Created");
    if (env.ProcessMessages) env.ProcessMessages();
}

}  // namespace vexel
