/*
 * Finds amino-acid residues from the bond table and element symbols, without using the names in
 * the PDB text. BuildResidueSequence searches for the carbonyl carbons of peptide bonds, writes
 * one entry per hit to the parallel TQ lists, then has Estimate name each entry from the atoms
 * that WalkSideChain collects in GroupMemberList. The name decides the entry's colour, letter and
 * visibility. ConRec, AtomSerial and AtomSymbol must be filled beforehand, and TQVertexList1 must
 * be complete before a Lookup is made, because the walk ends at the nitrogens listed there.
 */
#include "model/ResidueSequence.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "model/AtomSerialIndex.h"
#include "model/ReaderLoadEnding.h"
#include "platform/Text.h"

namespace vexel {

namespace {

// An atom's partners are the slots of its own column of ConRec, found by its serial.
class Neighbours {
public:
    // Row 0 of ConRec holds the serials and rows 1 to 8 the partners. With fewer than nine rows no
    // column is indexed, so Slot returns 0 throughout. The index is a snapshot: it goes stale if
    // ConRec is rebuilt.
    explicit Neighbours(const Molecule& mol) : mol_(mol), atoms_(mol.AtomSerial) {
        if (mol.ConRec.size() < 9) return;
        for (size_t col = 0; col < mol.ConRec[0].size(); ++col)
            if (mol.ConRec[0][col] != 0) column_.emplace(mol.ConRec[0][col], static_cast<int>(col));
    }
    // Slot k (1 to 8) of the atom, 0 when empty or when the atom has no column.
    int32_t Slot(int32_t serial, int k) const {
        const auto it = column_.find(serial);
        return it == column_.end() ? 0 : mol_.ConRec[static_cast<size_t>(k)][static_cast<size_t>(it->second)];
    }
    // A serial that is not found matches no symbol.
    bool Is(int32_t serial, const char* symbol) const {
        const int i = atoms_.Find(serial);
        return i >= 0 && static_cast<size_t>(i) < mol_.AtomSymbol.size() && mol_.AtomSymbol[i] == symbol;
    }

private:
    const Molecule& mol_;
    AtomSerialIndex atoms_;
    std::unordered_map<int32_t, int> column_;
};

struct ResidueKind {
    const char* name;
    const char* code;
    int checkBox;  // CheckBox1 .. CheckBox21 of the "TQ Representation" window
};

// The position in this table also indexes ResidueColors.TQC, so reordering the rows would change
// the colours. The check box numbers follow another order: Trp stands at position 5 but uses
// CheckBox9.
constexpr std::array<ResidueKind, 21> kKinds = {{
    {"Gly", "G", 1},  {"Ala", "A", 2},  {"Val", "V", 3},  {"Leu", "L", 4},  {"Ile", "I", 5},  {"Trp", "W", 9},
    {"Phe", "F", 8},  {"Pro", "P", 7},  {"Met", "M", 6},  {"Ser", "S", 10}, {"Thr", "T", 11}, {"Tyr", "Y", 14},
    {"Asn", "N", 12}, {"Gln", "Q", 13}, {"Cys", "C", 15}, {"Asp", "D", 19}, {"Glu", "E", 20}, {"Lys", "K", 16},
    {"Arg", "R", 17}, {"His", "H", 18}, {"Xaa", "X", 21},
}};

int KindIndex(const std::string& name) {
    for (size_t k = 0; k < kKinds.size(); ++k)
        if (name == kKinds[k].name) return static_cast<int>(k);
    // An unlisted name counts as Xaa, which must therefore stay last.
    return static_cast<int>(kKinds.size()) - 1;
}

// The scratch lists of the walk are kept sorted as text.
using TextSet = std::set<std::string>;

// What the walks look up, made once per build rather than once per residue.
struct Lookup {
    explicit Lookup(const Molecule& mol) : nb(mol), atoms(mol.AtomSerial) {
        for (const std::string& s : mol.TQVertexList1) backboneN.insert(StrToIntDef(s, 0));
    }
    Neighbours nb;
    AtomSerialIndex atoms;
    std::unordered_set<int32_t> backboneN;
};

// Spreads outward from root one bond per pass, skipping hydrogens, until no new atom turns up, a
// backbone nitrogen is reached or the path returns to the alpha carbon. Root itself is not
// collected; Estimate adds it.
void WalkSideChain(ModelContext& ctx, const Lookup& look, int alphaCarbon, int root) {
    Molecule& mol = ctx.mol;
    const Neighbours& nb = look.nb;
    const std::unordered_set<int32_t>& backboneN = look.backboneN;

    TextSet members, previous{IntToStr(root)}, front, next;
    for (int k = 1; k <= 8; ++k) {
        const int32_t p = nb.Slot(root, k);
        if (p != 0 && p != alphaCarbon && !nb.Is(p, "H")) front.insert(IntToStr(p));
    }
    // Two heavy branches at root tell Ile from Leu, whose side chains both hold four carbons.
    mol.BetaCarbonBranched = front.size() == 2;
    members = front;

    bool done = false, closed = false;
    int64_t pass = 0;
    while (true) {
        ++pass;
        next.clear();
        for (const std::string& xs : front) {
            const int32_t x = StrToIntDef(xs, 0);
            for (int k = 1; k <= 8; ++k) {
                const int32_t p = nb.Slot(x, k);
                if (p == 0 || nb.Is(p, "H")) continue;
                next.insert(IntToStr(p));
                if (x != root && p == alphaCarbon) closed = true;
            }
        }
        // Root is not in members, so previous is what keeps the first pass from stepping back onto
        // it.
        for (const std::string& s : previous) next.erase(s);
        for (const std::string& s : members) next.erase(s);
        if (next.empty()) done = true;
        if (!done && !closed) {
            members.insert(next.begin(), next.end());
            // Touching a backbone nitrogen adds that one atom and ends the walk. Proline thus
            // collects CG, CD and N, and with root CB counts 3 C and 1 N. A disulfide bridge is
            // crossed into the other cysteine up to its nitrogen: SG, SG, CB, CA, N and root give
            // 3 C, 1 N and 2 S.
            for (const std::string& ys : next) {
                const int32_t y = StrToIntDef(ys, 0);
                for (int k = 1; k <= 4 && !done; ++k) {
                    const int32_t p = nb.Slot(y, k);
                    if (p != 0 && backboneN.count(p)) {
                        members.insert(IntToStr(p));
                        done = true;
                    }
                }
                if (done) break;
            }
            previous = front;
            front = next;
        }
        if (done || closed || pass > mol.MaxAtmNum) break;
    }
    if (pass > mol.MaxAtmNum) ctx.log.Add("Escaped from Infinite Loop in Procedure FindGroupMember.");
    // After a return to the alpha carbon nothing is added, so Estimate counts root alone.
    if (!closed) {
        std::vector<int32_t> serials;
        for (const std::string& s : members) serials.push_back(StrToIntDef(s, 0));
        std::sort(serials.begin(), serials.end());
        for (const int32_t s : serials) mol.GroupMemberList.Add(IntToStr(s));
        mol.GroupMemberList.Sort();
    }
}

std::string Estimate(ModelContext& ctx, const Lookup& look, int alphaCarbon, int root) {
    Molecule& mol = ctx.mol;
    std::string name = "Xaa";
    mol.GroupMemberList.Clear();
    // BuildResidueSequence passes the alpha carbon as root when it has no side-chain carbon. The
    // counts then stay 0, and as each row below needs at least one carbon, the name remains Gly.
    if (root == alphaCarbon) {
        name = "Gly";
    } else {
        WalkSideChain(ctx, look, alphaCarbon, root);
        mol.GroupMemberList.Add(IntToStr(root));
    }
    const AtomSerialIndex& index = look.atoms;
    int nC = 0, nN = 0, nO = 0, nS = 0;
    for (const std::string& s : mol.GroupMemberList) {
        const int i = index.Find(StrToIntDef(s, 0));
        if (i < 0) continue;
        const std::string& sym = mol.AtomSymbol[i];
        if (sym == "C") ++nC;
        else if (sym == "N") ++nN;
        else if (sym == "O") ++nO;
        else if (sym == "S") ++nS;
    }
    // Element counts of the side chain with its root, hydrogens left out. A null name marks the
    // Leu/Ile row, decided by BetaCarbonBranched.
    struct Row {
        int c, n, o, s;  // -1: any
        const char* name;
    };
    static const Row rows[] = {
        {1, -1, 0, 0, "Ala"}, {1, -1, 1, 0, "Ser"}, {1, -1, -1, 1, "Cys"}, {2, 1, 1, -1, "Asn"},
        {2, 0, 2, -1, "Asp"}, {2, 0, 1, -1, "Thr"}, {3, 1, 1, -1, "Gln"},  {3, 1, 0, 0, "Pro"},
        {3, 1, 0, 2, "Cys"},  {3, 0, 2, -1, "Glu"}, {3, 0, 0, 1, "Met"},   {3, 0, 0, 0, "Val"},
        {4, 3, 0, -1, "Arg"}, {4, 2, 0, -1, "His"}, {4, 1, 0, -1, "Lys"},  {4, 0, 0, -1, nullptr},
        {7, 0, 1, -1, "Tyr"}, {7, 0, 0, -1, "Phe"}, {9, 1, 0, -1, "Trp"},
    };
    auto fits = [](int want, int have) { return want < 0 || want == have; };
    // The first fitting row wins; without one the name stays Xaa.
    for (const Row& r : rows) {
        if (fits(r.c, nC) && fits(r.n, nN) && fits(r.o, nO) && fits(r.s, nS)) {
            name = r.name ? r.name : (mol.BetaCarbonBranched ? "Ile" : "Leu");
            break;
        }
    }
    if (ctx.menu.Verbose1.Checked)
        ctx.log.Add("AlphaC = " + IntToStr(alphaCarbon) + " ### C : " + IntToStr(nC) + "   N : " + IntToStr(nN) +
                    "   O : " + IntToStr(nO) + "   S : " + IntToStr(nS) + "   ### " + name);
    return name;
}

}  // namespace

// Appends to GroupMemberList without clearing it and without adding root, unlike
// EstimateResidueName.
void FindSideChainMember(ModelContext& ctx, int alphaCarbon, int root) {
    WalkSideChain(ctx, Lookup(ctx.mol), alphaCarbon, root);
}

std::string EstimateResidueName(ModelContext& ctx, int alphaCarbon, int root) {
    return Estimate(ctx, Lookup(ctx.mol), alphaCarbon, root);
}

void BuildResidueSequence(ModelContext& ctx) {
    Molecule& mol = ctx.mol;
    // With this flag off, ResetArrays also renews the PDB name, chain and residue number tables.
    mol.PdbFieldsParsed = false;
    mol.TQVertexList1.Clear();
    mol.TQVertexList2.Clear();
    mol.TQVertexList3.Clear();
    mol.TQVertexList4.Clear();
    mol.TQSideChainRoots.Clear();

    const Neighbours nb(mol);
    if (mol.ConRec.size() >= 9) {
        // Columns stand in ascending serial order, and an atom without a column has no partners.
        for (size_t col = 0; col < mol.ConRec[0].size(); ++col) {
            const int32_t a = mol.ConRec[0][col];
            if (a == 0 || !nb.Is(a, "C")) continue;
            // Exactly three partners, as slots fill from the first: a carbonyl carbon.
            if (nb.Slot(a, 3) == 0 || nb.Slot(a, 4) != 0) continue;
            int32_t o = 0, n = 0, ca = 0;
            int others = 0;
            for (int k = 1; k <= 3; ++k) {
                const int32_t p = nb.Slot(a, k);
                if (nb.Is(p, "O") && o == 0) o = p;
                else if (nb.Is(p, "N") && n == 0) n = p;
                else if (nb.Is(p, "C") && ca == 0) ca = p;
                else ++others;
            }
            // One O, one N and one C are required, so a carboxyl group, with its two oxygens,
            // makes no entry.
            if (others != 0 || o == 0 || n == 0 || ca == 0) continue;
            // This nitrogen belongs to the following residue. It needs three partners, so a
            // backbone N without its hydrogen is passed over, while proline's has three heavy
            // ones.
            if (nb.Slot(n, 3) == 0) continue;
            const bool h1 = nb.Is(nb.Slot(n, 1), "H"), h2 = nb.Is(nb.Slot(n, 2), "H"), h3 = nb.Is(nb.Slot(n, 3), "H");
            if ((h1 && h2) || (h1 && h3) || (h2 && h3)) continue;  // a side-chain amide NH2
            // An alpha carbon has four partners, hydrogens included.
            if (nb.Slot(ca, 4) == 0) continue;
            // Both fall back to the alpha carbon itself; for sideRoot that means glycine.
            int32_t backboneN = ca, sideRoot = ca;
            for (int k = 1; k <= 4; ++k)
                if (nb.Is(nb.Slot(ca, k), "N")) {
                    backboneN = nb.Slot(ca, k);
                    break;
                }
            for (int k = 1; k <= 4; ++k) {
                const int32_t p = nb.Slot(ca, k);
                if (p != a && nb.Is(p, "C")) {
                    sideRoot = p;
                    break;
                }
            }
            // Entry j of these five lists describes one residue, so they must grow together.
            mol.TQVertexList2.Add(IntToStr(ca));
            mol.TQVertexList4.Add(IntToStr(o));
            mol.TQVertexList3.Add(IntToStr(a));
            mol.TQVertexList1.Add(IntToStr(backboneN));
            mol.TQSideChainRoots.Add(IntToStr(sideRoot));
        }
    }

    const int entries = mol.TQVertexList3.Count();
    // Below three entries the display is disabled and the three arrays are not filled.
    if (entries < 3) {
        ctx.menu.TrapezoidalQuad1.Enabled = false;
    } else {
        ctx.menu.TrapezoidalQuad1.Enabled = true;
        mol.TQColor.assign(static_cast<size_t>(entries), RGBA{});
        mol.TQResCode.assign(static_cast<size_t>(entries), 0);
        mol.TQResShown.assign(static_cast<size_t>(entries), false);
        // Made only now, because it copies the backbone nitrogens from the finished TQVertexList1.
        const Lookup look(mol);
        for (int j = 0; j < entries; ++j) {
            const std::string name =
                Estimate(ctx, look, StrToIntDef(mol.TQVertexList2[j], 0), StrToIntDef(mol.TQSideChainRoots[j], 0));
            const int k = KindIndex(name);
            const ResidueKind& kind = kKinds[static_cast<size_t>(k)];
            mol.TQColor[j] = ctx.settings.ResidueColors.TQC[static_cast<size_t>(k)];
            mol.TQResCode[j] = kind.code[0];  // the one-letter code, as its character
            mol.TQResShown[j] = ctx.session.TQRepresentationChecks[static_cast<size_t>(kind.checkBox - 1)];
        }
    }

    if (ctx.menu.Verbose1.Checked) ctx.log.Add("Phase 6: Done");
    else if (!ctx.session.QuietBuild && !mol.PathViewerActive) ctx.log.Add("Done");

    if (ctx.menu.Verbose1.Checked) {
        // Nothing above writes these three lists, so the names estimated here do not appear in the
        // saved files.
        SaveVerboseText(ctx, mol.ResSeqPDB, "ResSeqPDB_Phase6.txt");
        SaveVerboseText(ctx, mol.ResNamePDB, "ResNamePDB_Phase6.txt");
        SaveVerboseText(ctx, mol.CAPDB, "CAPDB_Phase6.txt");
    }
}

}  // namespace vexel
